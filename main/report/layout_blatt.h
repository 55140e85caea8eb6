// The layout settings sheet of the report windows ("Einstellungen", dialog 4040): nine pages,
// each holding its own copy of one layout record, read from the layout INI files when the
// sheet is built and written back when the user confirms. The sheet asks every page before
// any page writes (the logo file is checked then), so that a refused OK or a Cancel leaves
// every file as it was. "Als Standard übernehmen" makes every page write "global.ini" as
// well; "Standardeinstellungen" reads every page's record again from "global.ini" alone.
#pragma once

#include "main/report/drehfeld.h"
#include "main/report/farbkombi.h"
#include "model/drawings/layout_einstellungen.h"
#include "moisture/eigenschaft_dialog.h"

#include <cstddef>
#include <cstdint>
#include <string>

class TDatenWindow;
struct TKopfzeileData;
class TKopfzeileDialog;

// Dialog ids of the sheet and its pages.
enum : int {
    IDD_EINSTELLUNGEN = 4040,
    IDD_SEITE_EINRICHTEN = 4443,
    IDD_TEXT_EINSTELLUNGEN = 4446,
    IDD_UNTERLEGUNG = 4447,
    IDD_RAHMEN = 4448,
    IDD_GRAFIK_EINSTELLUNGEN = 4449,
    IDD_ZAHLENFORMAT = 4451,
    IDD_LOGO_EINSTELLUNGEN = 4453,
    IDD_ADRESSE = 4455,
    IDD_KOPFZEILE = 4457,
};
inline constexpr UINT CM_EINSTELLUNGEN = 9132;
inline constexpr DWORD HILFE_EINSTELLUNGEN = 1150;
inline constexpr DWORD HILFE_ADRESSE = 1109;

// Centimetres per page unit down and across the page, fixed by the report window set up
// last: 29.7 / 1260 and 21 / 891 upright, 21 / 891 and 29.7 / 1260 across.
void CmFaktorenSetzen(bool quer);
double CmProEinheitRunter();
double CmProEinheitQuer();

#pragma pack(push, 1)
// The logo page's transfer record: the file name, the include box 109, the placement radios
// 105 and 1111 and the orientation radios 102, 103, 104.
struct TLogoTransfer {
    char Datei[260];
    std::uint16_t Einbinden;
    std::uint16_t ErsteSeite;
    std::uint16_t AlleSeiten;
    std::uint16_t Links;
    std::uint16_t Zentriert;
    std::uint16_t Rechts;
};
#pragma pack(pop)
static_assert(sizeof(TLogoTransfer) == 272);
static_assert(offsetof(TLogoTransfer, Einbinden) == 260);
// The record filled from a logo record, as the settings command does.
TLogoTransfer LogoTransferAus(const TLogoGroessen& g);

// ---- The base page ----------------------------------------------------------------------

class TEinstellungenProperty : public TPropertyPage {
public:
    TEinstellungenProperty(int resId, bool katalog);

    // Fills the controls from the record copy (nothing while the page has no window).
    virtual void DatenAnzeigen() = 0;
    // The record copy of the page.
    virtual TIniEinstellungenGroessen& Groessen() = 0;
    // Also write "global.ini" on saving.
    bool AlsStandard = false;
    // The calling window shows catalogue data: the page reads and writes "datei.ini".
    bool Katalog = false;

    // With AlsStandard "global.ini" first, then the window's own file. False, after telling
    // the user, when a file could not be written.
    bool GroessenSpeichern(TIniEinstellungenGroessen* g);
    // Reads the record copy again from "global.ini" alone and shows it.
    virtual void StandardLaden();

protected:
    void SetupWindow() override;
};

// ---- Owner-drawn previews ---------------------------------------------------------------

// A sample text in a font and colour on a background.
class TTextODButton : public TOwnerDrawButton {
public:
    TTextODButton(TWindow* parent, int resourceId);
    LOGFONT Schrift{};
    TColor Textfarbe = TColor(0, 0, 0);
    TColor Hintergrund = TColor(255, 255, 255);
    TRect Zuletzt;
    void ODADrawEntire(DRAWITEMSTRUCT& dis) override;
    void Neuzeichnen();
};

// A sample line in a pen (mode 0) or a page frame of a kind (mode 1).
class TGrafikODButton : public TOwnerDrawButton {
public:
    TGrafikODButton(TWindow* parent, int resourceId);
    TColor Hintergrund = TColor(255, 255, 255);
    TColor Stiftfarbe = TColor(0, 0, 0);
    LOGPEN Stift{PS_SOLID, {1, 1}, 0};
    int Modus = 0;
    int Rahmenart = 0;
    TRect Zuletzt;
    void ODADrawEntire(DRAWITEMSTRUCT& dis) override;
    void Neuzeichnen();
};

// ---- Pages --------------------------------------------------------------------------------

// "Seite einrichten": margins in centimetres and the switches of the pages.
class TSeiteEinrichtenDialog : public TEinstellungenProperty {
public:
    TSeiteEinrichtenDialog(int resId, bool katalog);
    TBtSeitenGroessen Seite;
    TDoubleSpinEdit* Raender[4]; // 4101 Oben, 4102 Unten, 4103 Links, 4104 Rechts
    TCheckBox *Umrandung, *Kopfzeile, *Fusszeile, *Schichtgrafik, *Temperaturgrafik, *Feuchte,
        *Glasergrafik, *Glaserformeln, *Eingabefelder;

    void DatenAnzeigen() override;
    TIniEinstellungenGroessen& Groessen() override { return Seite; }
    int SaveData() override;

    // Page units of a margin and centimetres, by direction (oben/unten down, links/rechts
    // across).
    static double InCm(int einheiten, bool senkrecht);
    static int InEinheiten(double cm, bool senkrecht);

protected:
    bool Find(TEreignis& e) override;

private:
    void Schalter(TCheckBox* box, int& feld);
    void CmUmrandung() { Schalter(Umrandung, Seite.Seitenumrandung); }
    void CmKopfzeile() { Schalter(Kopfzeile, Seite.Kopfzeile); }
    void CmFusszeile() { Schalter(Fusszeile, Seite.Fusszeile); }
    void CmTemperaturgrafik() { Schalter(Temperaturgrafik, Seite.Temperaturgrafik); }
    void CmEingabefelder() { Schalter(Eingabefelder, Seite.Eingabefelder); }
    void CmGlaserformeln() { Schalter(Glaserformeln, Seite.Glaserformeln); }
    void CmSchichtgrafik();
    void CmFeuchte();
    void CmGlasergrafik();
};

// "Logo": whether, where and which bitmap is put on the pages.
class TLogoEinstellungenDialog : public TEinstellungenProperty {
public:
    TLogoEinstellungenDialog(int resId, bool katalog, TLogoTransfer* transfer);
    TLogoGroessen Logo;
    TCheckBox* Einbinden;
    TButton* Durchsuchen;
    TEdit* Datei;
    TRadioButton *ErsteSeite, *AlleSeiten, *Links, *Zentriert, *Rechts;
    int Include = 0, Plazierung = 0, Orientierung = 0;

    void DatenAnzeigen() override;
    TIniEinstellungenGroessen& Groessen() override { return Logo; }
    void StandardLaden() override;
    // A checked include box with a file name that names no file: the message, and the sheet
    // stays open.
    int CanClosePage() override;
    int SaveData() override;

protected:
    bool Find(TEreignis& e) override;

private:
    void CmEinbinden();
    void CmDurchsuchen();
    bool zeigeDatei_ = true;
};

// "Zahlenformat": the separators and the exponent limit.
class TZahlenFormatDialog : public TEinstellungenProperty {
public:
    TZahlenFormatDialog(int resId, bool katalog);
    TZahlenDarstellungGroessen Zahlen;
    TEdit *Dezimal, *Tausender, *Vorschau;
    TSpinEdit* Exponent;
    std::string Dezimalzeichen, Tausenderzeichen;

    void DatenAnzeigen() override;
    TIniEinstellungenGroessen& Groessen() override { return Zahlen; }
    void StandardLaden() override;
    int SaveData() override;
    std::string VorschauText() const;

protected:
    bool Find(TEreignis& e) override;

private:
    void EnDezimal();
    void EnTausender();
};

// The address lines: built by the sheet but shown by no tab.
class TAdresseDialog : public TEinstellungenProperty {
public:
    TAdresseDialog(int resId, bool katalog);
    TAdressGroessen Adresse;
    TEdit* Zeilen[5];

    void DatenAnzeigen() override;
    TIniEinstellungenGroessen& Groessen() override { return Adresse; }
    int SaveData() override;
    void CallHelp() override;
};

// "Text": the fonts and colours of twelve kinds of text.
class TTextEinstellungenDialog : public TEinstellungenProperty {
public:
    TTextEinstellungenDialog(int resId, bool katalog);
    TBtTextGroessen Texte;
    TListBox* Liste;
    TTextODButton* Vorschau;
    LOGFONT Schriften[12];
    TColor Farben[12];
    int Aktuell = 0;

    // The font of the record bound to each list entry.
    static int SchriftVonEintrag(int eintrag);

    void DatenAnzeigen() override;
    TIniEinstellungenGroessen& Groessen() override { return Texte; }
    int SaveData() override;
    void EintragZeigen(int eintrag);
    void CmSchriftart();

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;

private:
    void LbnSelchange();
};

// "Unterlegung": the four background colours.
class TUnterlegungDialog : public TEinstellungenProperty {
public:
    TUnterlegungDialog(int resId, bool katalog);
    TUnterlegungsGroessen Unterlegung;
    TListBox* Liste;
    TColorComboBox* Farbe;
    TTextODButton* Vorschau;
    TColor Farben[4];
    int Aktuell = 0;

    void DatenAnzeigen() override;
    TIniEinstellungenGroessen& Groessen() override { return Unterlegung; }
    int SaveData() override;
    void EintragWaehlen(int eintrag);
    void FarbeGewaehlt();

protected:
    bool Find(TEreignis& e) override;

private:
    void LbnSelchange();
};

// "Grafik": colours and pens of the five curves.
class TGrafikEinstellungenDialog : public TEinstellungenProperty {
public:
    TGrafikEinstellungenDialog(int resId, bool katalog);
    TBtGrafikGroessen Grafik;
    TListBox* Liste;
    TColorComboBox* Farbe;
    TLinesComboBox* Linie;
    TGrafikODButton* Vorschau;
    TColor Farben[5]; // by curve: 0 winter, 1 summer light, 2 summer dark, 3 vapour, 4 saturation
    LOGPEN Stifte[5];
    int Aktuell = 0; // list entry

    // The curve of a list entry.
    static int KurveVonEintrag(int eintrag);

    void DatenAnzeigen() override;
    TIniEinstellungenGroessen& Groessen() override { return Grafik; }
    int SaveData() override;
    void EintragWaehlen(int eintrag);
    void FarbeGewaehlt();
    void LinieGewaehlt();

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;

private:
    void LbnSelchange();
};

// "Rahmen": kind, colour and pen width of the page frame.
class TRahmenDialog : public TEinstellungenProperty {
public:
    TRahmenDialog(int resId, bool katalog);
    TRahmenGroessen Rahmen;
    TComboBox* Art;
    TColorComboBox* Farbe;
    TSpinEdit* Dicke;
    TGrafikODButton* Vorschau;
    TColor Rahmenfarbe;
    int Rahmenart = 0;

    void DatenAnzeigen() override;
    TIniEinstellungenGroessen& Groessen() override { return Rahmen; }
    int SaveData() override;

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;

private:
    void ArtGewaehlt();
    void FarbeGewaehlt();
    void DickeGeaendert();
};

// ---- The sheet ------------------------------------------------------------------------------

class TEinstellungenPropertyDialog : public TPropertyDialog {
public:
    TEinstellungenPropertyDialog(TWindow* parent, int resId, void* logoTransfer,
                                 TKopfzeileData* kopfzeile, bool katalog,
                                 Tab::Style style = Tab::SingleHeight, HINSTANCE module = nullptr);
    ~TEinstellungenPropertyDialog() override;

    bool Katalog;
    TGrafikEinstellungenDialog* Grafik;
    TUnterlegungDialog* Unterlegung;
    TRahmenDialog* Rahmen;
    TTextEinstellungenDialog* Text;
    TSeiteEinrichtenDialog* Seite;
    TKopfzeileDialog* Kopfzeile;
    TZahlenFormatDialog* Zahlen;
    TLogoEinstellungenDialog* Logo;
    TAdresseDialog* Adresse;

    // The nine pages in the order they were built.
    TEinstellungenProperty* Seiten(int i) const;
    static constexpr int kSeiten = 9;

    // Adds the tabs in the order of the settings command.
    void ReiterHinzufuegen();

    void CmAlsStandard();
    void CmStandardeinstellungen();
    void CmHelp() override;
    void AdjustMargin(TRect& r) override;

protected:
    bool Find(TEreignis& e) override;
};

// The command "Einstellungen" of a report window: runs the sheet; after OK the separators go
// to the number formatter, the window's logo and header texts follow, the layout files are
// announced as changed and every open view is told to lay out again. True after OK.
bool EinstellungenBearbeiten(TDatenWindow& w);

// Registers the templates of the sheet and its pages.
void LayoutBlattVorlagenRegistrieren();
