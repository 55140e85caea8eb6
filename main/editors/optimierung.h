// The layer optimisation (dialog 5002 "Schicht optimieren"): one layer of the current section
// gets the thickness or the thermal conductivity that reaches a U-value, or that keeps the
// corner or the inner surface free of condensate. The result changes the edited type or goes
// into a copy that joins the project under a new name.
#pragma once

#include "platform/qt/dialog.h"

#include <cstddef>
#include <cstdint>
#include <string>

class TEinfachBauteil;

inline constexpr int IDD_OPTIMIERUNG = 5002;
inline constexpr DWORD HILFE_OPTIMIERUNG = 1169;

enum : int {
    IDC_OP_SCHICHTEN = 102,
    IDC_OP_UWERT = 104,
    IDC_OP_ECKE = 105,
    IDC_OP_OBERFLAECHE = 106,
    IDC_OP_UEBERNEHMEN = 108,
    IDC_OP_SPEICHERN = 109,
    IDC_OP_ZIEL = 110,
    IDC_OP_NAME = 112,
    IDC_OP_DICKE = 114,
    IDC_OP_LAMBDA = 115,
};

#pragma pack(push, 1)
struct TBauteilOptimierungBild {
    std::int16_t Schichtdicke;        // radio 114
    std::int16_t Lambda;              // radio 115
    std::uint32_t SchichtenSlot;      // combo 102 (its list travels in Schichten)
    std::int16_t UWert;               // radio 104
    std::int16_t Ecke;                // radio 105
    std::int16_t Oberflaeche;         // radio 106
    char Ziel[20];                    // edit 110
    std::int16_t Optimieren;          // radio 108
    std::int16_t OptimierenSpeichern; // radio 109
    char Name[45];                    // edit 112
};
#pragma pack(pop)
static_assert(sizeof(TBauteilOptimierungBild) == 83);

// The transfer record of the dialog and, beside it, the list of the layer combo box.
struct TBauteilOptimierungStruct {
    TBauteilOptimierungBild Bild{};
    TListenDaten Schichten;
};

// The record as the editor fills it for layer row r of the section: thickness, entry r - 1,
// the U-value target at the section's U-value, in place, and the new name "Optimiert: "
// with the first 18 characters of the type's name.
void OptimierungFuellen(TBauteilOptimierungStruct& d, const TEinfachBauteil& bereich, int zeile,
                        const char* typName);

class TBTOptimierungDialog : public TDialog {
public:
    TBTOptimierungDialog(TWindow* parent, int resId, TBauteilOptimierungStruct* daten);

    void ZielFreigeben();
    void NameFreigeben();
    void CmHilfe();

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;
};

// The template (again does no harm).
void OptimierungVorlageRegistrieren();
