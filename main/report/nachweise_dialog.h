// The proofs dialog (444, "Nachweise - Dialog"): which proofs of the current variant to show
// (the EnEV proof, the moisture proof) and for which components, chosen in one of two lists:
// the placed components and windows, or the component and window types. The method of the
// variant is only displayed. The dialog always opens with the EnEV proof on, the moisture proof
// off and every placed element selected; the list kind it ends with stays in the shell state
// (NachweisListenart) for the proof windows.
#pragma once

#include "platform/baumliste/sfttree.h"
#include "platform/qt/dialog.h"

#include <array>
#include <cstdint>
#include <functional>

class TProjekt;
class TRBauteil;
class TRFenster;
class TPBauteil;
class TCheckBox;
class TRadioButton;
class TButton;
class TCommandEnabler;

inline constexpr int IDD_NACHWEISE = 444;
enum : int {
    IDC_NW_ENEV = 114,
    IDC_NW_AVE = 113,
    IDC_NW_VEREINFACHT = 101,
    IDC_NW_BAUTEILVERFAHREN = 115,
    IDC_NW_EINGESCHRAENKT = 102,
    IDC_NW_FEUCHTE = 107,
    IDC_NW_AUSGEWAEHLTE = 120,
    IDC_NW_BEDENKLICHE = 122,
    IDC_NW_PROJEKTBAUTEILE = 111,
    IDC_NW_AUFBAUTEN = 112,
    IDC_NW_LISTE_PROJEKT = 117,
    IDC_NW_LISTE_AUFBAU = 118,
    IDC_NW_ALLE = 109,
    IDC_NW_KEINE = 110,
    IDC_NW_INFO = 108,
};
// The popup menu of the lists and its commands.
inline constexpr int IDM_NACHWEIS = 6511;
enum : UINT { CM_NW_INFO = 401, CM_NW_ALLE = 402, CM_NW_KEINE = 403 };
// Help topic of the dialog.
inline constexpr DWORD kNachweisHilfe = 1151;
// Row numbers the selection list holds.
inline constexpr int kNachweisAuswahlMax = 200;

// The transfer record: one state (1 on) per check box and radio button in this order.
#pragma pack(push, 1)
struct TNachweisTransfer {
    uint16_t EnEV = 0;
    uint16_t Feuchte = 0;
    uint16_t AVeVerfahren = 0;
    uint16_t Vereinfacht = 0;
    uint16_t Bauteilverfahren = 0;
    uint16_t Eingeschraenkt = 0;
    uint16_t Ausgewaehlte = 0;
    uint16_t Bedenkliche = 0;
    uint16_t Projektbauteile = 0;
    uint16_t Aufbauten = 0;
};
#pragma pack(pop)
static_assert(sizeof(TNachweisTransfer) == 20);

// The information dialogs of a component type or a window type (one of the two set): modal,
// result 2 when closed with cancel. The catalogue part installs them; without them nothing
// is shown and the answer is 1.
using TNachweisInfo = std::function<int(TWindow* eltern, TRBauteil* bauteil, TRFenster* fenster)>;
TNachweisInfo NachweisInfoSetzen(TNachweisInfo info);

void NachweisDialogVorlageRegistrieren();

class TLayoutDialog : public TDialog {
public:
    TLayoutDialog(TWindow* parent, TProjekt& variante, TNachweisTransfer* transfer,
                  int resId = IDD_NACHWEISE);
    ~TLayoutDialog() override;

    // The rows of the visible list, and its selected rows in row order (-1 after the last).
    int Zeilenzahl = 0;
    std::array<int32_t, kNachweisAuswahlMax> Auswahl{};
    int AuswahlAnzahl = 0;
    // The placed component picked by ProjektbauteilWaehlen.
    TPBauteil* GewaehltesPBauteil = nullptr;

    TSftTree* ProjektListe() const { return projektListe_; }
    TSftTree* AufbauListe() const { return aufbauListe_; }
    // List 117 for list kind 1, else 118.
    TSftTree* SichtbareListe() const;
    bool IstAn(int id) const;
    bool IstFrei(int id) const;

    // The dialog's operations, as its buttons, menu and notifications run them.
    void VerfahrenZeigen();
    void ListenFuellen();
    void AlleAuswaehlen();
    void KeineAuswaehlen();
    void EnEVGeklickt();
    void FeuchteGeklickt();
    void AusgewaehlteGeklickt();
    void BedenklicheGeklickt();
    void ProjektbauteileGeklickt();
    void AufbautenGeklickt();
    void AuswahlGeaendert();
    void Kontextmenue();
    void Information();
    void Hilfe();
    // The placed component of row `zeile` of the project-component list; a warning for a
    // negative row.
    void ProjektbauteilWaehlen(int zeile);

protected:
    bool Find(TEreignis& e) override;
    void SetupWindow() override;

private:
    void AuswahlLesen();
    void Setzen(int id, bool an);
    void Freigeben(int id, bool an);
    void ListenartSetzen(int art);
    void CeInfo(TCommandEnabler& ce);
    void Nichts() {}

    TProjekt& v_;
    TCheckBox* enev_;
    TCheckBox* feuchte_;
    TRadioButton* ave_;
    TRadioButton* vereinfacht_;
    TRadioButton* bauteilverfahren_;
    TRadioButton* eingeschraenkt_;
    TRadioButton* ausgewaehlte_;
    TRadioButton* bedenkliche_;
    TRadioButton* projektbauteile_;
    TRadioButton* aufbauten_;
    TSftTree* projektListe_;
    TSftTree* aufbauListe_;
    TButton* info_;
};
