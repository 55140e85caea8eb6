// The component catalogue: the browse and edit window over the maker's and the user's
// component types (TBauteilDateiDialog, template 6004, hosted by a catalogue frame) and the
// modal choice of catalogue types for the project (TBauteilWahlDialog, template 6005), both on
// the common component basis dialog.
#pragma once

#include "main/catalogues/bauteil_katalog_liste.h"
#include "main/catalogues/katalog_fenster.h"
#include "platform/baumliste/sfttree.h"
#include "platform/kern/gdi.h"
#include "platform/qt/steuer.h"

#include <array>
#include <vector>

class TRBauteil;
class TBauteilDatei;

inline constexpr int IDD_BAUTEILKATALOG = 6004;
inline constexpr int IDD_BAUTEILWAHL = 6005;
inline constexpr DWORD HILFE_BAUTEILKATALOG = 1111;
inline constexpr DWORD HILFE_BAUTEILWAHL = 1122;
inline constexpr int IDM_BAUTEILKATALOG = 28;
inline constexpr int IDM_BAUTEILWAHL = 34;
inline constexpr int IDM_BAUTEILWAHL_ZURUECK = 35;

enum : int {
    IDC_BTK_GRUPPEN = 110,
    IDC_BTK_NAME_AN = 10005,
    IDC_BTK_NAME = 115,
    IDC_BTK_U_AN = 10006,
    IDC_BTK_U_MIN = 116,
    IDC_BTK_U_MAX = 121,
    IDC_BTK_DICKE_AN = 10007,
    IDC_BTK_DICKE_MIN = 117,
    IDC_BTK_DICKE_MAX = 220,
    IDC_BTK_STANDARD = 107,
    IDC_BTK_ALPHABET = 108,
    IDC_BTK_SUCHEN = IDC_KATALOG_SUCHEN,
    IDC_BTK_INFO = 111,
    IDC_BTK_LISTE = 200,
    IDC_BTK_AUSWAHL = 201,
    IDC_BTK_HERSTELLER = 112,
    IDC_BTK_ANWENDER = 114,
    IDC_BTK_ALLE = 124,
    IDC_BTK_EINFUEGEN = 123,
    IDC_BTK_AENDERN = 124,
    IDC_BTK_KOPIEREN = 126,
    IDC_BTK_LOESCHEN = 125,
    IDC_BTK_UMBENENNEN = 120,
    IDC_BTK_AUSGABE = 113,
    IDC_BTK_NEHMEN = 118,
    IDC_BTK_ZURUECK = 119,
};

enum : UINT {
    CM_BTK_EINFUEGEN = 12000,
    CM_BTK_AENDERN = 12001,
    CM_BTK_KOPIEREN = 12002,
    CM_BTK_LOESCHEN = 12003,
    CM_BTK_NAME = 12004,
    CM_BTK_INFO = 12005,
    CM_BTK_DATENBLATT = 12006,
    CM_BTK_TEMPERATURVERLAUF = 11845,
    CM_BTK_PERIODISCH = 11844,
    CM_BTW_AUSWAEHLEN = 12101,
    CM_BTW_INFO = 12102,
    CM_BTW_AUFHEBEN = 12201,
    // The main menu's commands that reach the active catalogue window.
    CM_DATENBLATT = 2490,
    CM_TEMPERATURVERLAUF = 2481,
    CM_PERIODISCH = 2498,
};

class TBauteilBasisDialog : public TDateiDialog {
public:
    TBauteilBasisDialog(TWindow* parent, int resId);
    ~TBauteilBasisDialog() override;

    void ListeFuellen() override;
    virtual bool FilterErfuellt(const TRBauteil* b);
    void AuswahlAktualisieren() override;

    TBauteilKriterien Kriterien() const;
    // Exactly one component: one chosen and not two rows selected.
    bool GenauEines() const;

    // Shown keys in row order, chosen types (not owned), the current key.
    std::vector<TBauteilSchluessel> Angezeigt;
    std::vector<TRBauteil*> Gewaehlt;
    TBauteilSchluessel AktuellerSchluessel;

    // The info dialog for each chosen type until one ends with "Schließen".
    void BauteilInformationen();

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;
    TBauteilDatei* Katalog() const;

    void KriteriumName();
    void KriteriumU();
    void KriteriumDicke();
};

class TBauteilDateiDialog : public TBauteilBasisDialog {
public:
    TBauteilDateiDialog(TWindow* parent, int resId);
    ~TBauteilDateiDialog() override;

    bool FilterErfuellt(const TRBauteil* b) override;
    int GewaehlteDatenbank() const override;
    bool CanClose() override;

    void BauteilEinfuegen();
    void BauteilAendern();
    void BauteilKopieren();
    void BauteileLoeschen();
    void BauteilUmbenennen();
    void BauteileAusgeben();
    void Datenblatt();
    void WaermeuebergangPeriodisch();
    void Temperaturverlaeufe();

    std::array<int, 3> Spaltenbreiten{};
    // Escape does nothing ("Schließen" closes the frame).
    void CmCancel() override {}

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;
    const std::vector<TKatalogLayout>& LayoutTabelle() const override;
    void Aendern() override { BauteilAendern(); }

private:
    // Opens the editor of the catalogue type or raises the open one.
    void EditorOeffnen(TRBauteil* b);
    void CmHilfe();
    TMDIClient* MdiClient() const;
};

class TBauteilWahlDialog : public TBauteilBasisDialog {
public:
    TBauteilWahlDialog(TWindow* parent, int resId);
    ~TBauteilWahlDialog() override;

    bool FilterErfuellt(const TRBauteil* b) override;
    int GewaehlteDatenbank() const override;
    bool CanClose() override;

    // The keys to insert, one per row of list 201 in row order; the dialog's result.
    std::vector<TBauteilSchluessel> Einfuegeschluessel;
    std::array<int, 2> Spaltenbreiten{};

    TSftTree* Auswahlliste() const { return auswahl_; }
    void Nehmen();
    void Zurueckgeben();
    // The drag of rows of list 200 (the tree list's notifications).
    void Ziehen();
    void Ablegen();
    void ZiehenEnde();

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;
    const std::vector<TKatalogLayout>& LayoutTabelle() const override;

private:
    void MenueListe();
    void MenueAuswahl();
    void CmHilfe();
    TSftTree* auswahl_;
    TMenu menueZurueck_;
};

// Registers the templates 6004 and 6005 and the menus 28, 34 and 35 (again does no harm).
void BauteilKatalogVorlagenRegistrieren();

// Command 4010: the component catalogue raised when it is open, else made.
TDateiWindow* BauteilKatalogOeffnen(TMDIClient& client);
// The open component catalogue window, or null.
TDateiWindow* BauteilKatalogRahmen();
// The modal choice of catalogue types for the project: true on OK with the keys in row order.
bool BauteileWaehlen(TWindow* eltern, std::vector<TBauteilSchluessel>& schluessel);
