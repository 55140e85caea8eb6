// The material catalogue: the browse and edit window over the four material catalogues
// (TBaustoffDialog, template 6001) and the material selection that feeds the open component
// editor (TBaustoffWahlDialog, template 7777), both on the common material basis dialog and
// both hosted by a catalogue frame.
#pragma once

#include "main/catalogues/baustoff_liste.h"
#include "main/catalogues/katalog_fenster.h"
#include "platform/baumliste/sfttree.h"
#include "platform/kern/gdi.h"
#include "platform/qt/steuer.h"

#include <array>
#include <vector>

class TBaustoff;
class TBaustoffDatei;

inline constexpr int IDD_BAUSTOFFKATALOG = 6001;
inline constexpr int IDD_BAUSTOFFWAHL = 7777;
inline constexpr DWORD HILFE_BAUSTOFFKATALOG = 1110;
inline constexpr DWORD HILFE_BAUSTOFFWAHL = 1114;
inline constexpr int IDM_BAUSTOFFKATALOG = 29;
inline constexpr int IDM_BAUSTOFFWAHL = 33;

// Controls of both templates.
enum : int {
    IDC_BK_GRUPPEN = 110,
    IDC_BK_HERSTELLER_AN = 150,
    IDC_BK_HERSTELLER = 120,
    IDC_BK_NAME_AN = 10005,
    IDC_BK_NAME = 115,
    IDC_BK_LAMBDA_AN = 10006,
    IDC_BK_LAMBDA_MIN = 116,
    IDC_BK_LAMBDA_MAX = 121,
    IDC_BK_MU_AN = 10007,
    IDC_BK_MU_MIN = 117,
    IDC_BK_MU_MAX = 220,
    IDC_BK_DICHTE_AN = 151,
    IDC_BK_DICHTE_MIN = 127,
    IDC_BK_DICHTE_MAX = 128,
    IDC_BK_SUCHEN = IDC_KATALOG_SUCHEN,
    IDC_BK_STANDARD = 107,
    IDC_BK_ALPHABET = 108,
    IDC_BK_INFO = 111,
    IDC_BK_LISTE = 118,
    IDC_BK_DIN = 112,
    IDC_BK_QKS = 113,
    IDC_BK_ANWENDER = 114,
    IDC_BK_ALT = 101,
    IDC_BK_ALLE = 119,
    IDC_BK_EINFUEGEN = 123,
    IDC_BK_AENDERN = 124,
    IDC_BK_KOPIEREN = 126,
    IDC_BK_LOESCHEN = 125,
    IDC_BK_ERSETZEN = 122,
    IDC_BK_TEXT_IN = 574,
    IDC_BK_TEXT_SCHICHT = 575,
    IDC_BK_TEXT_AUFBAU = 106,
};

// Commands of the popup menus 29 and 33.
enum : UINT {
    CM_BK_EINFUEGEN = 12000,
    CM_BK_AENDERN = 12001,
    CM_BK_KOPIEREN = 12002,
    CM_BK_LOESCHEN = 12003,
    CM_BK_INFO = 12005,
    CM_BW_EINFUEGEN = 12101,
    CM_BW_INFO = 12102,
    CM_BW_ERSETZEN = 12103,
};

class TBaustoffBasisDialog : public TDateiDialog {
public:
    TBaustoffBasisDialog(TWindow* parent, int resId, const char* spaltenSchluessel);
    ~TBaustoffBasisDialog() override;

    void ListeFuellen() override;
    virtual bool FilterErfuellt(const TBaustoff* b);
    void AuswahlAktualisieren() override;

    // The criteria as the controls hold them now (the database as the derived class says).
    TBaustoffKriterien Kriterien() const;

    // Shown keys in row order, chosen records (not owned), the current key.
    std::vector<TBaustoffSchluessel> Angezeigt;
    std::vector<TBaustoff*> Gewaehlt;
    TBaustoffSchluessel AktuellerSchluessel;
    std::array<int, 10> Spaltenbreiten{};
    // Key of the rectangle and of the widths ("...Sp") in gebplan.ini.
    std::string RechteckSchluessel;

    void BaustoffInformationen();
    // Escape does not take the dialog out of its frame ("Schließen" closes the frame).
    void CmCancel() override {}

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;
    TBaustoffDatei* Katalog() const;
    // The column widths and the window rectangle under RechteckSchluessel.
    void EinstellungenSchreiben();

    void KriteriumHersteller();
    void KriteriumName();
    void KriteriumLambda();
    void KriteriumMu();
    void KriteriumDichte();
};

class TBaustoffDialog : public TBaustoffBasisDialog {
public:
    TBaustoffDialog(TWindow* parent, int resId);
    ~TBaustoffDialog() override;

    bool FilterErfuellt(const TBaustoff* b) override;
    int GewaehlteDatenbank() const override;
    bool CanClose() override;

    void BaustoffEinfuegen();
    void BaustoffKopieren();
    void BaustoffAendern();
    void BaustoffeLoeschen();

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;
    const std::vector<TKatalogLayout>& LayoutTabelle() const override;
    void Aendern() override { BaustoffAendern(); }

private:
    void CmHilfe();
    // Current local month and year into the material.
    static void DatumSetzen(TBaustoff& b);
};

class TBaustoffWahlDialog : public TBaustoffBasisDialog {
public:
    TBaustoffWahlDialog(TWindow* parent, int resId, const TBaustoffSchluessel* schluessel);
    ~TBaustoffWahlDialog() override;

    bool FilterErfuellt(const TBaustoff* b) override;
    int GewaehlteDatenbank() const override;
    bool CanClose() override;

    void SchichtUebernehmen(bool ersetzen);

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;
    void EvSize(UINT sizeType, const TSize& size) override;
    const std::vector<TKatalogLayout>& LayoutTabelle() const override;

private:
    void Einfuegen() { SchichtUebernehmen(false); }
    void Ersetzen() { SchichtUebernehmen(true); }
    void CmHilfe();
};

// Registers the templates 6001 and 7777 and the menus 29 and 33 (again does no harm).
void BaustoffKatalogVorlagenRegistrieren();

// Command 4000: the material catalogue raised when it is open; else an open material
// selection is asked to close (a refusal stops here) and the catalogue window is made.
TDateiWindow* BaustoffKatalogOeffnen(TMDIClient& client);
// The component editor's request: the open selection raised; else an open material catalogue
// is asked to close (a refusal stops here) and the selection window is made.
TDateiWindow* BaustoffWahlOeffnen(TMDIClient& client);
// The open material selection window, or null.
TDateiWindow* BaustoffWahlWindow();
