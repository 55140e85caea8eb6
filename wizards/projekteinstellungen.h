// The project-settings wizard: one page control with hidden tabs, a start page with seven
// sections, the page steps of each section, and the writing of a finished section into the
// caller's record. The pages of each section are built in their own file
// (projekteinstellungen_seiten_*.cpp); later pages and page rules add to those files.
#pragma once

#include "platform/formulare/formular.h"
#include "wizards/projekteinstellungen_daten.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zodudovu {

// The section chosen on the start page, 0 to 6; -1 until a section button was pressed.
extern int Abschnitt;
// The caller's record while the project-settings wizard is open.
extern TProjekteinstellungenDaten* PJDaten;

} // namespace zodudovu

class TFormProjekteinstellungen : public formulare::TForm {
public:
    explicit TFormProjekteinstellungen(formulare::TComponent* AOwner);
    ~TFormProjekteinstellungen() override;

    // ---- Entry: puts the record into the controls (StartPJWizard, steps 4 to 9) ----
    void DatenZeigen(const TProjekteinstellungenDaten& d);
    // ---- Writing: "Fertig" (the start page, then the section into PJDaten) ----
    void DatenApply();
    void AnlagenDatenApply(TProjekteinstellungenDaten& d);

    // ---- Buttons ----
    void AbschnittStarten(int abschnitt);
    void BitBtnWeiterClick(formulare::TObject* Sender);
    void BitBtnZurueckClick(formulare::TObject* Sender);
    void BitBtnCancelClick(formulare::TObject* Sender);
    void BitBtnFertigClick(formulare::TObject* Sender);
    void BitBtnCloseClick(formulare::TObject* Sender);
    void BitBtnHelpClick(formulare::TObject* Sender);

    // The page with this tab caption (Windows-1252), or null.
    formulare::TTabSheet* Seite(const std::string& caption) const;
    // The tab captions of the pages in page-index order.
    std::vector<std::string> SeitenFolge() const;
    // The page sequence of a section as it stands for the current measure (section 0).
    std::vector<formulare::TTabSheet*> Folge(int abschnitt) const;

    // Bounds of a numeric edit, checked when the user leaves it (wide until set).
    void GrenzenSetzen(formulare::TEdit* edit, double min, double max);
    // The bounds of an edit as they stand (min, max).
    std::pair<double, double> Grenzen(formulare::TEdit* edit) const;

    // ---- Rules of the pages: usable area, boilers, ventilation, thermal bridges, passive
    // house, significant change, reset buttons (projekteinstellungen_regeln.cpp) ----
    void RBWohngebaeudeClick(formulare::TObject* Sender);
    // The summer ways the building type allows.
    void SommerschutzWegeAnwenden();
    void RBHeizkesselZw4Und400kWClick(formulare::TObject* Sender);
    void RBHeizkesselKleiner4Groesser400kWClick(formulare::TObject* Sender);
    void TabSheetAnfHeizkesselShow(formulare::TObject* Sender);
    void CBStandardkessel1Click(formulare::TObject* Sender);
    bool Standardkessel1Freigeben();
    bool Standardkessel2Freigeben();
    void RBRaumlufttechnischeAnlageClick(formulare::TObject* Sender);
    void RBWaermebrueckenClick(formulare::TObject* Sender);
    void TabSheetWaermebrueckenShow(formulare::TObject* Sender);
    void RBPassivhausClick(formulare::TObject* Sender);
    void TabSheetPassivhausShow(formulare::TObject* Sender);
    void TabSheetAenderungShow(formulare::TObject* Sender);
    void CheckBox108Click(formulare::TObject* Sender);
    void DINStandardwerteClick(formulare::TObject* Sender);
    void StandardwerteClick(formulare::TObject* Sender);

    // ---- Requirement pages of heating and ventilation (projekteinstellungen_anforderungen.cpp)
    void RGHeizsystemClick(formulare::TObject* Sender);
    void TabSheetHeizsystemShow(formulare::TObject* Sender);
    void CBHeizung1978Click(formulare::TObject* Sender);
    void CBBrenner1996Click(formulare::TObject* Sender);
    void RGHeizkesselClick(formulare::TObject* Sender);
    void TabSheetNachruestungShow(formulare::TObject* Sender);
    void CBInbetriebnahmeVonHeizkesselnClick(formulare::TObject* Sender);
    void CBZentralheizungVorhandenClick(formulare::TObject* Sender);
    void CBUmwaelzpumpeVorhandenClick(formulare::TObject* Sender);
    void CBWarmwasseranlageVorhandenClick(formulare::TObject* Sender);
    void CBWarmwasserSpeicherVorhandenClick(formulare::TObject* Sender);
    void CBHeizungstechnischeAnlageVorhandenClick(formulare::TObject* Sender);
    void TabSheetWarmwasserShow(formulare::TObject* Sender);
    void CBAnhang5PruefenClick(formulare::TObject* Sender);
    void CBAnhang5ErfuelltClick(formulare::TObject* Sender);
    void CBLambdaGroesser035VorhandenClick(formulare::TObject* Sender);
    void CBMindestdickeUnterschrittenVorhandenClick(formulare::TObject* Sender);
    void TabSheetWaermeverlusteShow(formulare::TObject* Sender);
    void TabSheetLueftung1Show(formulare::TObject* Sender);
    void CheckBox118Click(formulare::TObject* Sender);
    void CheckBoxMessungDichtheitOnClick(formulare::TObject* Sender);

    // ---- Building type, heat storage, simplified method (projekteinstellungen_gebaeude.cpp)
    void RGInnenTempClick(formulare::TObject* Sender);
    void TabSheetGebaeudetypShow(formulare::TObject* Sender);
    void TabSheetSpeicherfaehigkeitShow(formulare::TObject* Sender);
    void RGLeichtesGebClick(formulare::TObject* Sender);
    void CBEingabeCWirkClick(formulare::TObject* Sender);
    void CBVereinfachtesVerfahrenClick(formulare::TObject* Sender);

    // ---- Plant assessment pages: example plants, description memos, Beiblatt 1 filter and
    // choice, heat demand for eP, summary of the table method (anlagen_seiten_bewertung.cpp)
    void TabSheetAnlagenOnShow(formulare::TObject* Sender);
    void CBAnlagenOnClick(formulare::TObject* Sender);
    void TabSheetAufwandszahlenHide(formulare::TObject* Sender);
    void BeiblattAuswahlAktualisieren();
    void RGBblClick(formulare::TObject* Sender);
    void TabSheetHABeiblattShow(formulare::TObject* Sender);
    void ComboBoxAnlagenAuswahlClick(formulare::TObject* Sender);
    void RGHeizwaermebedarfClick(formulare::TObject* Sender);
    void TabSheetTabV1Show(formulare::TObject* Sender);
    void TabSheetTabVZusShow(formulare::TObject* Sender);

    // ---- Table-method pages: heating, hot water, ventilation (anlagen_seiten_tabellen.cpp)
    void RGHASystemClick(formulare::TObject* Sender);
    void TabSheetHeizung1Show(formulare::TObject* Sender);
    void CheckBoxHADezentraleSystemeClick(formulare::TObject* Sender);
    void TabSheetHeizung2Show(formulare::TObject* Sender);
    void CheckBoxHASpeicherungVorhandenClick(formulare::TObject* Sender);
    void TabSheetHeizung3Show(formulare::TObject* Sender);
    void ComboBoxHAGrundlastChange(formulare::TObject* Sender);
    void CheckBoxHASpitzenlastClick(formulare::TObject* Sender);
    void ComboBoxHASpitzenlastChange(formulare::TObject* Sender);
    void ComboBoxHAEnergieGrundlastChange(formulare::TObject* Sender);
    void ComboBoxHAEnergieSpitzenlastChange(formulare::TObject* Sender);
    void TabSheetHeizung4Show(formulare::TObject* Sender);
    void RGTWWVerteilungClick(formulare::TObject* Sender);
    void TabSheetTrinkwasser1Show(formulare::TObject* Sender);
    void CheckBoxTWWSpeicherVorhandenClick(formulare::TObject* Sender);
    void RGTWWSpeicherung2Click(formulare::TObject* Sender);
    void TabSheetTrinkwasser2Show(formulare::TObject* Sender);
    void CheckBoxTWWSolarClick(formulare::TObject* Sender);
    void ComboBoxTWWGrundheizungChange(formulare::TObject* Sender);
    void TWWGrundheizungAnpassen(bool traegerVorgeben);
    void ComboBoxTWWEnergietraegerChange(formulare::TObject* Sender);
    void TabSheetTrinkwasser3Show(formulare::TObject* Sender);
    void RGLASystemClick(formulare::TObject* Sender);
    void RGLAWaermerueckgewinnungClick(formulare::TObject* Sender);
    void TabSheetLAnlagen2Show(formulare::TObject* Sender);
    void CheckBoxLAWaermepumpeClick(formulare::TObject* Sender);
    void CheckBoxLAHeizregisterClick(formulare::TObject* Sender);
    void ComboBoxLAHeizregisterClick(formulare::TObject* Sender);
    void ComboBoxLAEnergieWPChange(formulare::TObject* Sender);
    void ComboBoxLAEnergieHRChange(formulare::TObject* Sender);
    void TabSheetLAnlagen3Show(formulare::TObject* Sender);

    // ---- Help topics of the pages (projekteinstellungen_hilfe.cpp) ----
    // The help context of a page; 0 for the pages that answer with a box of their own.
    DWORD HilfeKontext(const formulare::TTabSheet* seite) const;
    // The caption of that box ("Hilfe zu ..."), empty for pages with a topic.
    std::string HilfeTitel(const formulare::TTabSheet* seite) const;

    bool MitBeschreibung = false;
    bool MitTWD = true;
    // The Beiblatt 1 plants (index 0 to 72) that pass the filter.
    std::vector<bool> BblMenge;
    int BblAnlage = 0;
    std::string MeldungText;
    std::string MeldungTitel;

    // ---- Page control, pages and buttons ----
    formulare::TPageControl* PageControl1;
    formulare::TPanel* PanelKnoepfe;
    formulare::TBitBtn* BitBtnZurueck;
    formulare::TBitBtn* BitBtnWeiter;
    formulare::TBitBtn* BitBtnCancel;
    formulare::TBitBtn* BitBtnHelp;
    formulare::TBitBtn* BitBtnFertig;
    formulare::TBitBtn* BitBtnClose;
    formulare::TBitBtn* BitBtnApply;

    formulare::TTabSheet* TabSheetUebersicht; // "Start"
    formulare::TTabSheet* TabSheetEnde;
    formulare::TCheckBox* CBFuerAlleBtUebernehmen;

    // Start page.
    formulare::TButton* ButtonProjektdaten;
    formulare::TButton* ButtonBerechnungsverfahren;
    formulare::TButton* ButtonHeizsystem;
    formulare::TButton* ButtonLueftung;
    formulare::TButton* BitBtn2;
    formulare::TButton* ButtonKlimaschutz;
    formulare::TButton* ButtonSW;
    formulare::TLabel* LabelBaulicheDetails2;

    // ---- Section 0 ----
    formulare::TTabSheet *TabSheetBeschreibung, *TabSheetBeschreibung2, *TabSheetMassnahme,
        *TabSheetGebaeudetyp, *TabSheetBesGebTyp, *TabSheetAusnahmen, *TabSheetAussenwaende,
        *TabSheetDecken, *TabSheetAnfWD, *TabSheetFenster, *TabSheetAussentueren,
        *TabSheetVorhangfassaden, *TabSheetAenderung, *TabSheetEnergQual, *TabSheetErweiterung;
    formulare::TEdit *EditID601, *EditID602, *EditID603, *EditID604, *EditID605, *EditID606,
        *EditID607, *EditID610, *EditID611;
    formulare::TMemo* MemoID608;
    formulare::TRadioButton *RBZuErrichtendesGebaeude, *RBBestehendeGebaeude,
        *RBAenderungVonBauteilen, *RBBaulicheErweiterung;
    formulare::TCheckBox *CB50ProzentAnforderung, *CBVereinfachtesVerfahren;
    formulare::TRadioGroup* RGInnenTemp;
    formulare::TRadioButton *RBWohngebaeude, *RBBuerogebaeude, *RBSonstigeGebaeude;
    formulare::TEdit *EditSonstigerGebTyp, *EditNutzflaeche;
    formulare::TLabel *LabelNutzflaeche, *LabelNutzflaecheEinheit;
    formulare::TGroupBox* GBBaulicheBesonderheiten;
    formulare::TLabel *LabelWarmwasserDezentral, *LabelEinZweifamilienhaus;
    formulare::TRadioButton *RBTieraufzuchtsGebaeude, *RBOffeneBetriebsgebaeude,
        *RBUnterirdischeBauten, *RBUnterglasanlagen, *RBTraglufthallen,
        *RBHeizsystemAusserhalbGebaeude;
    formulare::TCheckBox *CBFertighaus, *CBDreiVollgeschosse, *CBVolumenKleiner100,
        *CBWarmwasserDezentral, *CBEinZweifamilienhaus, *CBBaulicheErweiterung1,
        *CBBaulicheErweiterung2;
    formulare::TCheckBox *CheckBox7, *CheckBox64, *CheckBox65, *CheckBox63, *CheckBox67,
        *CheckBox66, *CheckBox68, *CheckBox9, *CheckBox74, *CheckBox75, *CheckBox76, *CheckBox73,
        *CheckBox12, *CheckBox77, *CheckBox78, *CheckBox79, *CheckBox13, *CheckBox80, *CheckBox81,
        *CheckBox82, *CheckBox83, *CheckBox84, *CheckBox70, *CheckBox71, *CheckBox69, *CheckBox72,
        *CheckBox10, *CheckBox11, *CheckBox108;
    formulare::TCheckBox* CBDreiAenderungen;
    formulare::TLabel* LabelWesentlicheAenderung;

    // ---- Section 1 ----
    formulare::TTabSheet *TabSheetWaermebruecken, *TabSheetDichtheit, *TabSheetSpeicher,
        *TabSheetTWD, *TabSheetBilanzverfahren, *TabSheetPassivhaus;
    formulare::TRadioButton *RBMonatsBilanz, *RBJahresBilanz, *RBHeizperiodenBilanz;
    formulare::TEdit* EditAusnutzungsgrad;
    formulare::TCheckBox* CheckBox111;
    formulare::TRadioButton *OhneNachweis, *RadioButton20, *RadioButton21;
    formulare::TEdit* Edit17;
    formulare::TLabel* LabelEdit17;
    formulare::TCheckBox *CheckBoxID117, *CheckBox96, *CBOpak, *CBTWD;
    formulare::TCheckBox *CheckBox125, *ErweitertePrfungPassivhaus;
    formulare::TEdit *EditID102, *EditID106;
    formulare::TRadioGroup* RGLeichtesGeb;
    formulare::TCheckBox *CBEingabeCWirk, *CBEingabeCWirkNA;
    formulare::TEdit *EditCWirk, *EditCWirkNA;

    // ---- Section 2 ----
    formulare::TTabSheet *TabSheetHeizsystem, *TabSheetHeizkessel, *TabSheetNachruestung,
        *TabSheetNachruestung2, *TabSheetAnfHeizkessel, *TabSheetWarmwasser, *TabSheetWarmwasser2,
        *TabSheetRohrleitung, *TabSheetBrennstoff;
    formulare::TRadioGroup *RGHeizsystem, *RGHeizkessel;
    formulare::TCheckBox *CBHeizung1978, *CBBrenner1996, *CBInbetriebnahmeVonHeizkesseln,
        *CheckBoxAnfAnPrimaerenergiebedarf;
    formulare::TRadioButton *RBHeizkesselKleiner4kW, *RBHeizkesselZw4Und400kW,
        *RBHeizkesselGroesser400kW, *RBBrennstoffFluessig, *RBBrennstoffGasfoermig,
        *RBSonstigerBrennstoff;
    formulare::TLabel *LabelAnfAnPrimaerenergiebedarf, *LabelBrenner1996, *LabelNachruestung2005v1,
        *LabelNachruestung2005v2, *LabelNachruestung2008, *LabelKeineNachruestung,
        *LabelPar11Erfuellt, *LabelNachruestung2005v3;
    formulare::TGroupBox* GBInbetriebnahmeVonHeizkesseln;
    formulare::TLabel *LabelCEKennzeichnung, *LabelDaemmung, *LabelStandardkessel,
        *LabelStandardkessel2, *Label140;
    formulare::TLabel *LabelZentralheizung, *LabelZentralheizung2, *LabelUmwaelzpumpe,
        *LabelWarmwasseranlage, *LabelWarmwasserSpeicher, *LabelHeizungstechnischeAnlage;
    formulare::TLabel *LabelAnhang5Erfuellt, *LabelLambdaGroesser035Vorhanden,
        *LabelMindestdickeUnterschrittenVorhanden, *LabelMindestdicke;
    // Shown while nothing is stated on the pipe page: the certificate then affirms nothing.
    formulare::TLabel* LabelAnhang5Offen;
    formulare::TCheckBox *CBBesondererHeizkessel1, *CBBesondererHeizkessel6,
        *CBBesondererHeizkessel2, *CBBesondererHeizkessel3, *CBBesondererHeizkessel4;
    formulare::TCheckBox *CEKennzeichnung, *CBStandardkessel1, *CBStandardkessel2, *CBDaemmung;
    formulare::TCheckBox *CBZentralheizungVorhanden, *CBUmwaelzpumpeVorhanden,
        *CBWarmwasseranlageVorhanden, *CBWarmwasserSpeicherVorhanden,
        *CBHeizungstechnischeAnlageVorhanden, *CBZentralheizungErfuellt, *CBUmwaelzpumpeErfuellt,
        *CBWarmwasseranlageErfuellt, *CBWarmwasserSpeicherErfuellt,
        *CBHeizungstechnischeAnlageErfuellt, *CBHeizungstechnischeAnlageErfuellt2,
        *CBZentralheizungErfuellt2;
    formulare::TCheckBox *CBLambdaGroesser035Vorhanden, *CBMindestdickeUnterschrittenVorhanden,
        *CBAnhang5Pruefen, *CBLambdaGroesser035Erfuellt, *CBMindestdickeUnterschrittenErfuellt,
        *CBAnhang5Erfuellt;

    // ---- Section 3 ----
    formulare::TTabSheet *TabSheetLueftung1, *TabSheetLueftung2;
    formulare::TRadioButton *RBKeineAnlage, *RBAbluftanlage, *RBZuUndAbluftanlage;
    formulare::TCheckBox* CBMitWaermerueckgewinnung;
    formulare::TRadioGroup* RGDarstellungsvariante;
    formulare::TEdit *EditNutzungsfaktor, *EditAnteilAbluftanlage;
    formulare::TCheckBox *CheckBox120, *CheckBox118, *CheckBox8, *Text, *CheckBox119,
        *CheckBoxID1041;
    formulare::TLabel *LabelAnlagenluftwechsel, *LabelHinweisLA, *LabelNutzungsfaktor,
        *LabelAnteilAbluftanlage, *LabelAnteilAbluftanlageProzent;
    formulare::TGroupBox *GBAnlagenaufwandszahl, *GBEinstellungen;
    formulare::TLabel *LabelLABedingung1, *LabelLABedingung2;

    // ---- Section 4 ----
    formulare::TTabSheet *TabSheetErlaeuterungEP, *TabSheetAufwandszahlen01, *TabSheetTabV1,
        *TabSheetHABeiblatt, *TabSheetHABeiblatt2, *TabSheetAufwandszahlen02,
        *TabSheetAufwandszahlen03, *TabSheetTabellenverfahren, *TabSheetHeizung1, *TabSheetHeizung2,
        *TabSheetHeizung3, *TabSheetHeizung4, *TabSheetTrinkwasser1, *TabSheetTrinkwasser2,
        *TabSheetTrinkwasser3, *TabSheetLAnlagen1, *TabSheetLAnlagen2, *TabSheetLAnlagen3,
        *TabSheetTabVZus, *TabSheetAufwandszahlen05, *TabSheetAufwandszahlen04,
        *TabSheetStandardProjekt;
    formulare::TRadioGroup *RGVerfahrenEP, *RGePAnpassen, *RGHeizwaermebedarf;
    formulare::TComboBox *CBAnlagen, *ComboBoxAnlagenAuswahl;
    formulare::TEdit *EditeP, *EditAbweichung_QP, *EditqP, *EditqHEP, *EditqTWP, *EditqTWHEP,
        *EditqLP, *EditqLHEP, *EditTabNutzflaeche, *EditTabWaermebedarf;
    formulare::TMemo *MemoBeschreibungAnlage_eP, *MemoBeschreibungAnlage_qP;
    formulare::TCheckBox* CheckBoxNachtabschaltung;
    formulare::TRadioGroup *RGBblHeizsystem, *RGBblWaermeuebergabe, *RGBblSolaranlagen,
        *RGBblLueftungsanlagen, *RGBblAnordnung, *RGBblTWW;
    // Table method.
    formulare::TCheckBox *CheckBoxHeizungsanlage, *CheckBoxTrinkwasser, *CheckBoxLueftungsanlage,
        *CheckBoxPEFaktorStrom;
    formulare::TRadioGroup *RGHASystem, *RGHAAnordnung, *RGHARegelung1, *RGHARegelung2,
        *RGHARegelung3, *RGHAVerteilung, *RGHAStrang, *RGHASystemtemperatur, *RGHAPumpe,
        *RGHASpeicher1, *RGHASpeicher2;
    formulare::TCheckBox *CheckBoxHALuftumwaelzung, *CheckBoxHADezentraleSysteme,
        *CheckBoxHASpeicherungVorhanden, *CheckBoxHAReihenschaltung,
        *CheckBoxGrundlastRaumluftunabh, *CheckBoxHASpitzenlast, *CheckBoxSpitzenlastRaumluftunabh,
        *CheckBoxHASolar;
    formulare::TComboBox *ComboBoxHAGrundlast, *ComboBoxHAHeizkreis, *ComboBoxHAEnergieGrundlast,
        *ComboBoxHASpitzenlast, *ComboBoxHAEnergieSpitzenlast;
    formulare::TEdit *Edit_HA_fP, *Edit_HASpitzenlast_fP;
    formulare::TRadioGroup *RGTWWVerteilung, *RGTWWZirkulation, *RGTWWVerteilung2,
        *RGTWWSpeicherung1, *RGTWWSpeicherung2, *RGTWWSolaraufstellung, *RGTWWSolarZirkulation;
    formulare::TCheckBox *CheckBoxTWWBegleitheizung, *CheckBoxTWWInstallationswand,
        *CheckBoxTWWDezentral1, *CheckBoxTWWDezentral2, *CheckBoxTWWDezentral3,
        *CheckBoxTWWDezentral4, *CheckBoxTWWSpeicherVorhanden, *CheckBoxTWWUmwaelzpumpe,
        *CheckBoxTWWSolar, *CheckBoxTWWSolarNachheizung;
    formulare::TEdit *EditTWWDezentral1, *EditTWWDezentral2, *EditTWWDezentral3, *EditTWWDezentral4,
        *Edit_TWW_fP;
    formulare::TComboBox *ComboBoxTWWGrundheizung, *ComboBoxTWWEnergietraeger,
        *ComboBoxTWWHeizkessel, *ComboBoxTWWElektro1, *ComboBoxTWWElektro2;
    formulare::TRadioGroup *RGLASystem, *RGLALuftauslass, *RGLATemperaturregelung,
        *RGLAWaermerueckgewinnung, *RGLAWaermepumpe, *RGLAHeizregister2;
    formulare::TComboBox *CBLAVerteilungsverluste, *ComboBoxLALuftwechsel, *ComboBoxLAAbluftanlage,
        *ComboBoxLAZuluftanlage, *ComboBoxLAEnergieWP, *ComboBoxLAHeizregister,
        *ComboBoxLAEnergieHR;
    formulare::TEdit *EditLAVerteilleitungen1, *EditLAVerteilleitungen2, *EditLAVerteilleitungen3,
        *Edit_LA1_fP, *Edit_LA2_fP;
    formulare::TCheckBox *CheckBoxLAWaermepumpe, *CheckBoxLAWaermepumpe2, *CheckBoxLAHeizregister;
    // Descriptions of the six example plants (one shown at a time), the Beiblatt 1 count and
    // plant description, the summary of the table method.
    formulare::TRichEdit *RichEditAnlage1, *RichEditAnlage2, *RichEditAnlage3, *RichEditAnlage4,
        *RichEditAnlage5, *RichEditAnlage6;
    formulare::TLabel* LabelAnzahlAnlagenBeiblatt1;
    formulare::TRichEdit *RichEditTWW, *RichEditTabV;
    formulare::TGroupBox *GroupBoxNachtabschaltung, *GroupBoxDirekteEingabe;
    formulare::TGroupBox *GroupBoxTWWZentral, *GroupBoxTWWDezentral;
    formulare::TLabel *Label331, *Label332, *Label333, *Label334;
    formulare::TLabel *LabelHAHeizkreis, *LabelHASpitzenlast, *LabelHAEnergieSpitzenlast, *Label445,
        *LabelTWWHeizkessel, *LabelLAEnergieWP, *Label447, *LabelLAHeizregister, *LabelLAEnergieHR,
        *Label448;

    // ---- Section 5 ----
    formulare::TTabSheet *TabSheetKlima, *TabSheetKlima2, *TabSheetTemperatur;
    formulare::TRadioButton *kgm, *kgm1, *FormelnachWeber, *FormelnachSchildetal;
    formulare::TEdit *Edit4, *EditID114, *Edit5, *EditID115, *EditID117, *Edit6, *EditID123,
        *Edit10, *EditID107, *EditID116, *Edit7, *EditID109, *Edit8, *Edit9, *EditID130, *Edit15,
        *Edit16, *Edit11, *Edit13, *Edit12, *Edit14;
    formulare::TButton *ButtonDINWerte, *ButtonStandardwerte;

    // ---- Section 6 ----
    formulare::TTabSheet *TabSheetSW1, *TabSheetSW2;
    formulare::TRadioGroup *RGSW, *RGSWKlimaregion;
    formulare::TEdit* EditSWKommentar;

private:
    // Building the pages, one function per section (one file each).
    void StartseiteAnlegen();
    void SeitenProjektdatenAnlegen();
    void SeitenBaulicheDetailsAnlegen();
    void SeitenHeizsystemAnlegen();
    void SeitenLueftungAnlegen();
    void SeitenAnlagenbewertungAnlegen();
    // The plant pages' rules on their controls.
    void AnlagenRegelnVerbinden();
    // Marks the choices of the table-method pages whose table the tables in force cannot give
    // (wholly or in part), as the plant lists mark their plants.
    void TabellenwerteMarkieren();
    void SeitenFeuchteschutzAnlegen();
    void SeitenSommerschutzAnlegen();
    // The page rules on their controls, and the bounds of every numeric edit.
    void RegelnVerbinden();
    void GrenzenAllerFelder();
    // The boiler-size rule for the selected size (section start and clicks).
    void HeizkesselGroesseAnwenden(bool groesser400WieKleiner4);
    // Rules shared by several handlers.
    void RohrleitungAbweichungenSperren();
    void NachruestungOhneAltkessel();
    bool AusgenommenerKessel() const;
    void ErfuelltPaar(formulare::TCheckBox* vorhanden,
                      std::initializer_list<formulare::TControl*> abhaengige);
    void GebaeudeBesonderheiten();

    // Measure buttons of the page "Maßnahme".
    void RBZuErrichtendesGebaeudeClick(formulare::TObject* Sender);
    void RBBestehendeGebaeudeClick(formulare::TObject* Sender);
    void RBAenderungVonBauteilenClick(formulare::TObject* Sender);
    void RBBaulicheErweiterungClick(formulare::TObject* Sender);

    // Page steps.
    void Zeige(formulare::TTabSheet* seite);
    void Startzustand();
    void Abschnittszustand();
    void Endschritt();
    void Rueckschritt(formulare::TTabSheet* seite);
    void IndexeSetzen(const std::vector<formulare::TTabSheet*>& folge);
    // The sequence of section 0 for the selected measure; empty without one.
    std::vector<formulare::TTabSheet*> FolgeProjektdaten() const;
    // The sequence of section 0 for a measure: 0 new building, 1 changed components,
    // 2 extension.
    std::vector<formulare::TTabSheet*> FolgeMassnahme(int art) const;
    bool InnenTempEingeschraenkt() const;
    // A message of the page steps from zodudovu's strings; returns the box's answer.
    int Meldung(UINT text, UINT titel, UINT art);

    // Building blocks of the pages: every control goes below the one placed before it on
    // the same parent.
public:
    formulare::TTabSheet* SeiteAnlegen(const char* name, const char* caption,
                                       const char* titel = nullptr);
    formulare::TLabel* Beschriftung(formulare::TWinControl* p, const char* text, bool fett = false);
    formulare::TCheckBox* Kasten(formulare::TWinControl* p, const char* name, const char* text);
    // A push button of a page.
    formulare::TButton* Schaltflaeche(formulare::TWinControl* p, const char* name,
                                      const char* text);
    // A label that continues the caption of the check box above it, indented to its text.
    formulare::TLabel* Fortsetzung(formulare::TWinControl* p, const char* name, const char* text);
    formulare::TRadioButton* Knopf(formulare::TWinControl* p, const char* name, const char* text);
    formulare::TGroupBox* Gruppe(formulare::TWinControl* p, const char* text, int hoehe);
    formulare::TPanel* Feld(formulare::TWinControl* p, int hoehe);
    formulare::TRadioGroup* Auswahl(formulare::TWinControl* p, const char* name, const char* text,
                                    std::vector<const char*> items, int spalten = 1);
    formulare::TComboBox* Liste(formulare::TWinControl* p, const char* name, const char* text,
                                std::vector<const char*> items);
    // A numeric edit with its label and unit: the typing filter and the range check on leave.
    // The label and the unit label go to `beschriftung` and `einheitLabel` when asked for.
    formulare::TEdit* Zahl(formulare::TWinControl* p, const char* name, const char* text,
                           const char* einheit = "", formulare::TLabel** beschriftung = nullptr,
                           formulare::TLabel** einheitLabel = nullptr);
    // A text edit limited to `maxLaenge` bytes (Windows-1252).
    formulare::TEdit* Textfeld(formulare::TWinControl* p, const char* name, const char* text,
                               int maxLaenge);
    formulare::TMemo* Memo(formulare::TWinControl* p, const char* name, int maxLaenge, int hoehe);
    void Abstand(formulare::TWinControl* p, int pixel);

private:
    int& Y(formulare::TWinControl* p);
    std::vector<formulare::TTabSheet*> seiten_;
    std::map<formulare::TWinControl*, int> y_;
    std::map<formulare::TEdit*, std::pair<double, double>> grenzen_;
};
