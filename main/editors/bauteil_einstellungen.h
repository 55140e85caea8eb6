// The type settings of a component type (dialog 1210 "Bauteil-Einstellungen"): kind and
// position with their surface-resistance presets, the options the requirements depend on, the
// exception of an existing building and the description. The dialog works on a copy that the
// caller owns; after every choice it stores its controls into the copy, recomputes the
// requirements and shows the minimum thermal resistance.
#pragma once

#include "model/beschreibung.h"
#include "platform/kern/container.h"
#include "platform/qt/dialog.h"

#include <array>
#include <cstdint>
#include <string>

class TRBauteil;
class TProjekt;

inline constexpr int IDD_BAUTEILTYP = 1210;
inline constexpr DWORD HILFE_BAUTEILTYP = 1103;

enum : int {
    IDC_BTT_RSI = 104,
    IDC_BTT_RSE = 129,
    IDC_BTT_MASSNAHME = 106,
    IDC_BTT_BESCHREIBUNG = 209,
    IDC_BTT_AUSNAHMEGRUPPE = 201,
    IDC_BTT_RMIN = 200,
    IDC_BTT_HINTERLUEFTET = 113,
    IDC_BTT_DUNKEL = 102,
    IDC_BTT_RANDDAEMMUNG = 110,
    IDC_BTT_NACHBAR = 112,
    IDC_BTT_AUSNAHME = 107,
    IDC_BTT_UMKEHRDACH = 101,
    IDC_BTT_INNEN10 = 140,
    IDC_BTT_RAHMENBAU = 139,
    IDC_BTT_ROLLLADEN = 242,
};

// Radio buttons by index: kinds 0 to 9, ceiling positions 10 to 14, ground positions 15 to 18.
extern const std::array<int, 10> kArtKnoepfe;
extern const std::array<int, 5> kDeckenKnoepfe;
extern const std::array<int, 4> kErdreichKnoepfe;

// What a choice enters: Rsi and Rse as the edits show them ("%4.3lf") and the heat-flow code.
struct TTypVoreinstellung {
    std::string R_si;
    std::string R_se;
    std::int16_t Orientierung = 2;
};
// The presets of kind art (not 4 and 5, whose presets follow their position); rear-ventilated
// raises Rse to 0.080 where outside air lies beyond.
TTypVoreinstellung ArtVoreinstellung(int art, bool hinterlueftet);
TTypVoreinstellung DeckenVoreinstellung(int lage, bool hinterlueftet);
// ausArtWahl: the basement ceiling entered by choosing the kind keeps a horizontal code (2);
// clicking the position itself gives 0.
TTypVoreinstellung ErdreichVoreinstellung(int lage, bool ausArtWahl);

// The page of the component-change wizard for a kind and ceiling position.
int AenderungsSeite(int art, int deckenLage);

// The description lines as one text (soft breaks left out) and back in numbered pieces of
// 127 characters.
std::string BeschreibungText(const TISListImp<TTextString>& zeilen);
void BeschreibungStuecke(const std::string& text, TISListImp<TTextString>& zeilen);

class TBauteilTypDialog : public TDialog {
public:
    TBauteilTypDialog(TWindow* parent, int resId, TRBauteil* typ);
    ~TBauteilTypDialog() override;

    TRBauteil* Bauteil; // the caller's copy

    void CmOk() override;
    void CmHilfe();
    void ArtGewaehlt();
    void DeckeGewaehlt();
    void ErdreichGewaehlt();
    void AnforderungAnzeigen();
    void BauteilSpeichern();
    void BaulicheMassnahme();

    // The radio button, check box or other control of the id.
    TCheckBox* Knopf(int id) const;
    std::string Text(int id) const;

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;

private:
    TProjekt* Variante() const;
    bool ProjektTyp() const;
    int GewaehlteArt() const; // first checked of kinds 0 to 8, -1 none
    void MassnahmeSetzen();
    void HinterlueftetSetzen();
    void Voreinstellen(const TTypVoreinstellung& v);
    void RminZeigen();
    // Unchecked and disabled, or enabled and checked from the byte.
    void Schalter(int id, bool verfuegbar, bool gesetzt);
};

// The dialog's template (again does no harm).
void BauteilTypVorlageRegistrieren();
