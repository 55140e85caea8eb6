// Two small transfer-record dialogs that no command opens: the summer heat protection
// statement (dialog 1246) and the attachments of the energy certificate (dialog 6).
#pragma once

#include "platform/qt/dialog.h"

#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr int IDD_SOMMERLICHER_WSCH = 1246;
inline constexpr int IDD_ENERGIEBEDARFSAUSWEIS = 6;
inline constexpr DWORD HILFE_SOMMERLICHER_WSCH = 1171;
inline constexpr DWORD HILFE_ENERGIEBEDARFSAUSWEIS = 1412;

#pragma pack(push, 1)
struct TSommerlicherWschDaten {
    char Fensterflaechenanteil[32]; // read-only edit 110
    char Text[70];                  // read-only edit 113
    std::uint16_t NichtGeprueft;    // radio 105
    std::uint16_t ErfuelltDIN;      // radio 101
    std::uint16_t ErfuelltEnEV;     // radio 102
    std::uint16_t NichtErfuellt;    // radio 103
    char Kommentar[50];             // edit 104
};
struct TEnergiebedarfsausweisDaten {
    std::uint16_t Anlagentechnik;           // check box 101
    std::uint16_t Waermebruecken;           // check box 102
    std::uint16_t Dichtheit;                // check box 103
    std::uint16_t SommerlicherWaermeschutz; // check box 104
};
#pragma pack(pop)
static_assert(sizeof(TSommerlicherWschDaten) == 160);
static_assert(offsetof(TSommerlicherWschDaten, NichtGeprueft) == 102);
static_assert(offsetof(TSommerlicherWschDaten, Kommentar) == 110);
static_assert(sizeof(TEnergiebedarfsausweisDaten) == 8);

class TSommerlicherWschDialog : public TDialog {
public:
    TSommerlicherWschDialog(TWindow* parent, int resId, void* transferRecord);
    void SetHilfeDatei(const std::string& pfad) { hilfeDatei_ = pfad; }
    void CmHilfe();

protected:
    bool Find(TEreignis& e) override;

private:
    std::string hilfeDatei_;
};

class TEnergiebedarfsausweisDialog : public TDialog {
public:
    TEnergiebedarfsausweisDialog(TWindow* parent, int resId, void* transferRecord);
    void SetHilfeDatei(const std::string& pfad) { hilfeDatei_ = pfad; }
    void CmHilfe();
    void EvAnlage();
    // 1 once one of the four boxes was clicked.
    int Geaendert = 0;

protected:
    bool Find(TEreignis& e) override;

private:
    std::string hilfeDatei_;
};
