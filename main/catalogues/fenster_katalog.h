// The window catalogue: the browse and edit window over the four window catalogues
// (TFensterDialog, template 6003, hosted by a catalogue frame), the modal choice of one window
// type for the window editor (TFensterWahlDialog, 7766) and the modal collection of window
// types for the project (TFensterEinfuegenDialog, 7767), all on the common window basis dialog.
#pragma once

#include "main/catalogues/fenster_katalog_liste.h"
#include "main/catalogues/katalog_fenster.h"
#include "platform/baumliste/sfttree.h"
#include "platform/kern/gdi.h"
#include "platform/qt/steuer.h"

#include <array>
#include <vector>

class TRFenster;
class TFensterDatei;

inline constexpr int IDD_FENSTERKATALOG = 6003;
inline constexpr int IDD_FENSTERWAHL = 7766;
inline constexpr int IDD_FENSTEREINFUEGEN = 7767;
inline constexpr DWORD HILFE_FENSTERKATALOG = 1118;
inline constexpr DWORD HILFE_FENSTERWAHL = 1119;
inline constexpr DWORD HILFE_FENSTEREINFUEGEN = 1137;
inline constexpr int IDM_FENSTERKATALOG = 36;
inline constexpr int IDM_FENSTERWAHL = 33;
inline constexpr int IDM_FENSTEREINFUEGEN = 34;
inline constexpr int IDM_FENSTEREINFUEGEN_ZURUECK = 35;

enum : int {
    IDC_FK_HERSTELLER_AN = 10008,
    IDC_FK_HERSTELLER = 127,
    IDC_FK_NAME_AN = 10005,
    IDC_FK_NAME = 115,
    IDC_FK_U_AN = 10006,
    IDC_FK_U_MIN = 116,
    IDC_FK_U_MAX = 121,
    IDC_FK_G_AN = 10007,
    IDC_FK_G_MAX = 220,
    IDC_FK_FUGE_AN = 10009,
    IDC_FK_FUGE_MAX = 130,
    IDC_FK_SUCHEN = IDC_KATALOG_SUCHEN,
    IDC_FK_STANDARD = 107,
    IDC_FK_ALPHABET = 108,
    IDC_FK_INFO = 111,
    IDC_FK_LISTE = 200,
    IDC_FK_AUSWAHL = 201,
    IDC_FK_DIN = 112,
    IDC_FK_QKS = 113,
    IDC_FK_ANWENDER = 114,
    IDC_FK_ALT = 101,
    IDC_FK_ALLE = 110,
    IDC_FK_EINFUEGEN = 123,
    IDC_FK_AENDERN = 124,
    IDC_FK_KOPIEREN = 126,
    IDC_FK_LOESCHEN = 125,
    IDC_FK_NAME_AENDERN = 120,
    IDC_FK_AUSGABE = 110,
    IDC_FK_NEHMEN = 118,
    IDC_FK_ZURUECK = 119,
};

enum : UINT {
    CM_FK_EINFUEGEN = 12000,
    CM_FK_AENDERN = 12001,
    CM_FK_KOPIEREN = 12002,
    CM_FK_LOESCHEN = 12003,
    CM_FK_NAME = 12004,
    CM_FK_INFO = 12005,
    CM_FK_DATENBLATT = 12006,
    CM_FW_EINFUEGEN = 12101,
    CM_FW_INFO = 12102,
    CM_FW_ERSETZEN = 12103,
    CM_FW_AUFHEBEN = 12201,
    CM_FK_HAUPT_DATENBLATT = 2490,
};

class TFensterBasisDialog : public TDateiDialog {
public:
    TFensterBasisDialog(TWindow* parent, int resId);
    ~TFensterBasisDialog() override;

    void ListeFuellen() override;
    virtual bool FilterErfuellt(const TRFenster* f);
    void AuswahlAktualisieren() override;

    TFensterKriterien Kriterien() const;
    // Exactly one window: one chosen and not two rows selected.
    bool GenauEines() const;

    std::vector<TFensterSchluessel> Angezeigt;
    std::vector<TRFenster*> Gewaehlt;
    // The current key; the choice dialog writes into its caller's key.
    TFensterSchluessel* AktuellerSchluessel;

    void FensterInformationen();
    void Datenblatt();

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;
    TFensterDatei* Katalog() const;
    void KriteriumHersteller();
    void KriteriumName();
    void KriteriumU();
    void KriteriumG();
    void KriteriumFuge();

    TFensterSchluessel eigenerSchluessel_;
};

class TFensterDialog : public TFensterBasisDialog {
public:
    TFensterDialog(TWindow* parent, int resId);
    ~TFensterDialog() override;

    bool FilterErfuellt(const TRFenster* f) override;
    int GewaehlteDatenbank() const override;
    bool CanClose() override;

    void FensterEinfuegen();
    void FensterAendern();
    void FensterKopieren();
    void FensterLoeschen();
    void FensterUmbenennen();
    void FensterAusgeben();

    std::array<int, 6> Spaltenbreiten{};
    // Escape does nothing ("Schließen" closes the frame).
    void CmCancel() override {}

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;
    const std::vector<TKatalogLayout>& LayoutTabelle() const override;
    void Aendern() override { FensterAendern(); }

private:
    void EditorOeffnen(TRFenster* f);
    void CmHilfe();
};

class TFensterWahlDialog : public TFensterBasisDialog {
public:
    TFensterWahlDialog(TWindow* parent, int resId, TFensterSchluessel* schluessel);
    ~TFensterWahlDialog() override;

    bool FilterErfuellt(const TRFenster* f) override;
    int GewaehlteDatenbank() const override;
    bool CanClose() override;

    // "OK", a double click or "Einfügen": ends with IDOK when exactly one window is chosen.
    virtual void Uebernehmen();
    std::array<int, 4> Spaltenbreiten{};

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;
    const std::vector<TKatalogLayout>& LayoutTabelle() const override;
    void CmOk() override { Uebernehmen(); }

private:
    void CmHilfe();
    void CeErsetzen(TCommandEnabler& ce);
};

class TFensterEinfuegenDialog : public TFensterWahlDialog {
public:
    TFensterEinfuegenDialog(TWindow* parent, int resId);
    ~TFensterEinfuegenDialog() override;

    // The keys to insert, one per row of list 201 in row order; the dialog's result.
    std::vector<TFensterSchluessel> Einfuegeschluessel;
    TSftTree* Auswahlliste() const { return auswahl_; }
    void Hinzufuegen();
    void Entfernen();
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
    TFensterSchluessel schluessel_;
    TSftTree* auswahl_;
    TMenu menueListe_;
    TMenu menueAuswahl_;
};

// Registers the templates 6003, 7766 and 7767 and the menus 33 to 36.
void FensterKatalogVorlagenRegistrieren();

// Command 4005: the window catalogue raised when it is open, else made.
TDateiWindow* FensterKatalogOeffnen(TMDIClient& client);
TDateiWindow* FensterKatalogRahmen();
// The window editor's choice of one catalogue window: true with its key.
bool FensterWaehlen(TWindow* eltern, TFensterSchluessel& schluessel);
// The project's collection of catalogue windows: true on OK with the keys in row order.
bool FensterSammeln(TWindow* eltern, std::vector<TFensterSchluessel>& schluessel);
