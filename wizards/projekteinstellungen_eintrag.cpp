// The entry of the project-settings wizard: the start function and the showing of the record
// in the controls.
#include "wizards/projekteinstellungen.h"
#include "wizards/wizard_rahmen.h"

using namespace formulare;
using zodudovu::FeldText;
using zodudovu::ZahlAlsText;

namespace {

// Any nonzero byte checks the box and zero unchecks it, so the box always ends up matching the
// record, whatever state it had before.
void FlagZeigen(TCheckBox* c, uint8_t wert) {
    c->SetChecked(wert != 0);
}

// The number of decimals is passed through to ZahlAlsText: most values use 2, the fP factors use
// 1, and the climate values use 0.
void ZahlZeigen(TEdit* e, double wert, int nachkomma) {
    e->SetText(ZahlAlsText(wert, nachkomma));
}

// N is deduced from the array itself, so FeldText always gets the whole buffer size. Passing a
// plain pointer instead of a char array will not compile.
template <std::size_t N> void TextZeigen(TEdit* e, const char (&feld)[N]) {
    e->SetText(FeldText(feld, N));
}

// Selects the button of the code; a code without a button selects none.
void CodeZeigen(std::initializer_list<TRadioButton*> knoepfe, int16_t code) {
    // Buttons are counted from 0 in list order, and only the button whose position equals code
    // gets checked. For example, code 1 with three buttons checks the second one. A negative code,
    // or one at or past the list length, checks nothing. This function never unchecks a button, so
    // callers that need a clean state clear the buttons first.
    int i = 0;
    for (TRadioButton* k : knoepfe) {
        // The post-increment compares the old value of i, so the first button is tested against 0.
        if (i++ == code) {
            k->SetChecked(true);
        }
    }
}

} // namespace

// Copies every field of the record into its control, and the record is only read. StartPJWizard
// calls this with zodudovu::DatenLaden set, so handlers that test that flag, such as
// RGLeichtesGebClick and CBVereinfachtesVerfahrenClick, return at once while the record is being
// shown.
void TFormProjekteinstellungen::DatenZeigen(const TProjekteinstellungenDaten& d) {
    TextZeigen(EditID601, d.Bauvorhaben);
    TextZeigen(EditID602, d.BauStrasse);
    TextZeigen(EditID603, d.BauOrt);
    TextZeigen(EditID604, d.Bauherr);
    TextZeigen(EditID605, d.Planer);
    TextZeigen(EditID606, d.PlanerStrasse);
    TextZeigen(EditID607, d.Datum);
    TextZeigen(EditID610, d.Gemarkung);
    TextZeigen(EditID611, d.Flurstueck);
    // The memo takes the full size of the Kommentar buffer, just as TextZeigen does for the edits.
    MemoID608->SetText(FeldText(d.Kommentar, sizeof d.Kommentar));

    // Baumassnahme 0 selects a new building and 1 an existing one. Any other value checks neither
    // button and leaves the sub-options untouched.
    if (d.Baumassnahme == 0) {
        RBZuErrichtendesGebaeude->SetChecked(true);
    } else if (d.Baumassnahme == 1) {
        // The two kinds of work on an existing building are enabled only on this branch.
        RBBestehendeGebaeude->SetChecked(true);
        RBAenderungVonBauteilen->SetEnabled(true);
        RBBaulicheErweiterung->SetEnabled(true);
        // Only BestandMassnahme 0 enables the 50 percent box and shows AVPruefungGesamt. Value 1
        // disables the box without touching its check mark, and any other value changes neither.
        if (d.BestandMassnahme == 0) {
            CB50ProzentAnforderung->SetEnabled(true);
            RBAenderungVonBauteilen->SetChecked(true);
            FlagZeigen(CB50ProzentAnforderung, d.AVPruefungGesamt);
        } else if (d.BestandMassnahme == 1) {
            RBBaulicheErweiterung->SetChecked(true);
            CB50ProzentAnforderung->SetEnabled(false);
        }
    }
    FlagZeigen(CBVereinfachtesVerfahren, d.VereinfachtesVerfahren);
    // InnenTemp becomes the item index directly. GebaeudeBesonderheiten treats 0, 1 and 2 as
    // distinct cases and ignores any other index.
    RGInnenTemp->SetItemIndex(d.InnenTemp);
    EditSonstigerGebTyp->SetText(FeldText(d.SonstigerGebTyp, sizeof d.SonstigerGebTyp));
    // The three building-type buttons are cleared first because CodeZeigen only sets a button. A
    // GebTyp outside 0 to 2 therefore leaves all three unchecked.
    RBWohngebaeude->SetChecked(false);
    RBBuerogebaeude->SetChecked(false);
    RBSonstigeGebaeude->SetChecked(false);
    CodeZeigen({RBWohngebaeude, RBBuerogebaeude, RBSonstigeGebaeude}, d.GebTyp);
    // These six buttons are not cleared beforehand, so a BesondererGebTyp outside 0 to 5 leaves
    // them exactly as they were.
    CodeZeigen({RBTieraufzuchtsGebaeude, RBOffeneBetriebsgebaeude, RBUnterirdischeBauten,
                RBUnterglasanlagen, RBTraglufthallen, RBHeizsystemAusserhalbGebaeude},
               d.BesondererGebTyp);
    ZahlZeigen(EditNutzflaeche, d.Nutzflaeche, 2);
    FlagZeigen(CBFertighaus, d.Fertighaus);
    FlagZeigen(CBWarmwasserDezentral, d.WarmwasserElektrisch);
    FlagZeigen(CBEinZweifamilienhaus, d.EinZweifamilienhaus);
    FlagZeigen(CBDreiVollgeschosse, d.DreiVollgeschosse);
    FlagZeigen(CBVolumenKleiner100, d.VolumenKleiner100);
    RGHeizsystem->SetItemIndex(d.Heizsystem);
    RGLeichtesGeb->SetItemIndex(d.Speicherfaehigkeit);
    FlagZeigen(CBEingabeCWirk, d.EingabeCWirk);
    ZahlZeigen(EditCWirk, d.CWirk, 2);
    FlagZeigen(CBEingabeCWirkNA, d.EingabeCWirkNA);
    ZahlZeigen(EditCWirkNA, d.CWirkNA, 2);
    FlagZeigen(CBHeizung1978, d.Heizung1978);
    FlagZeigen(CBBrenner1996, d.Brenner1996);
    RGHeizkessel->SetItemIndex(d.KesselArt);
    FlagZeigen(CBBaulicheErweiterung1, d.Erweiterung30);
    FlagZeigen(CBBaulicheErweiterung2, d.Erweiterung50Prozent);
    {
        // Each array maps a record index to a box, and the box order does not follow the box
        // numbering. For example, MassnahmeAW[2] goes to CheckBox63. Every loop bound must equal
        // both the array length and the length of the matching record array.
        TCheckBox* const aw[] = {CheckBox64, CheckBox65, CheckBox63,
                                 CheckBox67, CheckBox66, CheckBox68};
        for (int i = 0; i < 6; ++i) {
            FlagZeigen(aw[i], d.MassnahmeAW[i]);
        }
        TCheckBox* const steil[] = {CheckBox74, CheckBox75, CheckBox76, CheckBox73};
        for (int i = 0; i < 4; ++i) {
            FlagZeigen(steil[i], d.MassnahmeDachSteil[i]);
        }
        TCheckBox* const flach[] = {CheckBox77, CheckBox78, CheckBox79};
        for (int i = 0; i < 3; ++i) {
            FlagZeigen(flach[i], d.MassnahmeDachFlach[i]);
        }
        TCheckBox* const wd[] = {CheckBox80, CheckBox81, CheckBox82, CheckBox83, CheckBox84};
        for (int i = 0; i < 5; ++i) {
            FlagZeigen(wd[i], d.MassnahmeWD[i]);
        }
        TCheckBox* const fenster[] = {CheckBox70, CheckBox71, CheckBox69};
        for (int i = 0; i < 3; ++i) {
            FlagZeigen(fenster[i], d.MassnahmeFenster[i]);
        }
    }
    FlagZeigen(CheckBox72, d.MassnahmeTueren);
    // The two façade flags are shown one by one, in index order.
    FlagZeigen(CheckBox10, d.MassnahmeVorhangfassade[0]);
    FlagZeigen(CheckBox11, d.MassnahmeVorhangfassade[1]);
    FlagZeigen(CheckBox108, d.Kesselaustausch);
    FlagZeigen(CheckBox7, d.AWErsetzt);
    FlagZeigen(CheckBox9, d.DachSteilErsetzt);
    FlagZeigen(CheckBox12, d.DachFlachErsetzt);
    FlagZeigen(CheckBox13, d.WDErsetzt);

    FlagZeigen(CheckBox111, d.WaermebrueckenParagraph6);
    // Waermebruecken 1 selects RadioButton20. That same value 1 is what makes
    // CBVereinfachtesVerfahrenClick skip its question.
    CodeZeigen({OhneNachweis, RadioButton20, RadioButton21}, d.Waermebruecken);
    ZahlZeigen(Edit17, d.HWB, 2);
    FlagZeigen(CheckBoxID117, d.DichtheitGemessen);
    FlagZeigen(CheckBox96, d.ZweiVollgeschosse);
    FlagZeigen(CBOpak, d.Opak);
    FlagZeigen(CBTWD, d.TWD);
    FlagZeigen(ErweitertePrfungPassivhaus, d.Passivhaus);
    ZahlZeigen(EditID106, d.PassivhausQh, 2);
    ZahlZeigen(EditID102, d.Unterschreitung, 2);

    FlagZeigen(CheckBoxAnfAnPrimaerenergiebedarf, d.PrimaerenergieTrotzdem);
    FlagZeigen(CBInbetriebnahmeVonHeizkesseln, d.InbetriebnahmeHeizkessel);
    CodeZeigen({RBHeizkesselKleiner4kW, RBHeizkesselZw4Und400kW, RBHeizkesselGroesser400kW},
               d.Kesselleistung);
    CodeZeigen({RBBrennstoffFluessig, RBBrennstoffGasfoermig, RBSonstigerBrennstoff}, d.Brennstoff);
    {
        // The record's five flags land on boxes 1, 6, 2, 3 and 4, in that order.
        TCheckBox* const besondere[] = {CBBesondererHeizkessel1, CBBesondererHeizkessel6,
                                        CBBesondererHeizkessel2, CBBesondererHeizkessel3,
                                        CBBesondererHeizkessel4};
        for (int i = 0; i < 5; ++i) {
            FlagZeigen(besondere[i], d.BesondererHeizkessel[i]);
        }
    }
    FlagZeigen(CEKennzeichnung, d.CEKennzeichnung);
    FlagZeigen(CBStandardkessel1, d.NTOderBrennwert);
    FlagZeigen(CBStandardkessel2, d.HoechstwertUeberschritten);
    FlagZeigen(CBDaemmung, d.Daemmung);
    FlagZeigen(CBZentralheizungVorhanden, d.ZentralheizungVorhanden);
    FlagZeigen(CBUmwaelzpumpeVorhanden, d.UmwaelzpumpeVorhanden);
    FlagZeigen(CBWarmwasseranlageVorhanden, d.WarmwasseranlageVorhanden);
    FlagZeigen(CBWarmwasserSpeicherVorhanden, d.WarmwasserSpeicherVorhanden);
    FlagZeigen(CBHeizungstechnischeAnlageVorhanden, d.HeizungstechnischeAnlageVorhanden);
    FlagZeigen(CBZentralheizungErfuellt, d.ZentralheizungErfuellt);
    FlagZeigen(CBUmwaelzpumpeErfuellt, d.UmwaelzpumpeErfuellt);
    FlagZeigen(CBWarmwasseranlageErfuellt, d.WarmwasseranlageErfuellt);
    FlagZeigen(CBWarmwasserSpeicherErfuellt, d.WarmwasserSpeicherErfuellt);
    FlagZeigen(CBHeizungstechnischeAnlageErfuellt, d.HeizungstechnischeAnlageErfuellt);
    FlagZeigen(CBHeizungstechnischeAnlageErfuellt2, d.Einzelheizgeraete);
    FlagZeigen(CBZentralheizungErfuellt2, d.ZentralheizungErfuellt2);
    FlagZeigen(CBLambdaGroesser035Vorhanden, d.LambdaGroesser035);
    FlagZeigen(CBMindestdickeUnterschrittenVorhanden, d.MindestdickeUnterschritten);
    FlagZeigen(CBAnhang5Pruefen, d.Anhang5Pruefen);
    FlagZeigen(CBLambdaGroesser035Erfuellt, d.LambdaGroesser035Erfuellt);
    FlagZeigen(CBMindestdickeUnterschrittenErfuellt, d.MindestdickeUnterschrittenErfuellt);
    FlagZeigen(CBAnhang5Erfuellt, d.Anhang5Erfuellt);

    RGVerfahrenEP->SetItemIndex(d.VerfahrenEP);
    // Despite the CB prefix, this control is set through an item index, not a check mark.
    CBAnlagen->SetItemIndex(d.AnlageC5);
    ZahlZeigen(EditeP, d.eP, 2);
    ZahlZeigen(EditAbweichung_QP, d.AbweichungQP, 2);
    RGePAnpassen->SetItemIndex(d.ePAnpassen);
    ZahlZeigen(EditqP, d.qP, 2);
    ZahlZeigen(EditqHEP, d.qHEP, 2);
    ZahlZeigen(EditqTWP, d.qTWP, 2);
    ZahlZeigen(EditqTWHEP, d.qTWHEP, 2);
    ZahlZeigen(EditqLP, d.qLP, 2);
    ZahlZeigen(EditqLHEP, d.qLHEP, 2);
    // Both memos show the same BeschreibungAnlage buffer.
    MemoBeschreibungAnlage_eP->SetText(FeldText(d.BeschreibungAnlage, sizeof d.BeschreibungAnlage));
    MemoBeschreibungAnlage_qP->SetText(FeldText(d.BeschreibungAnlage, sizeof d.BeschreibungAnlage));
    RGHeizwaermebedarf->SetItemIndex(d.Heizwaermebedarf);
    FlagZeigen(CheckBoxNachtabschaltung, d.OhneNachtabschaltung);
    ZahlZeigen(EditTabNutzflaeche, d.TabNutzflaeche, 2);
    ZahlZeigen(EditTabWaermebedarf, d.TabWaermebedarf, 2);
    {
        // BblFilter[i] sets the item index of the i-th group in this list, so the record order has
        // to follow this array.
        TRadioGroup* const filter[] = {RGBblHeizsystem,   RGBblWaermeuebergabe,
                                       RGBblSolaranlagen, RGBblLueftungsanlagen,
                                       RGBblAnordnung,    RGBblTWW};
        for (int i = 0; i < 6; ++i) {
            filter[i]->SetItemIndex(d.BblFilter[i]);
        }
    }
    ComboBoxAnlagenAuswahl->SetItemIndex(d.AnlagenAuswahl);
    // BblAnlage is copied into a form member rather than into a control.
    BblAnlage = d.BblAnlage;

    // As with the building type, the three buttons are cleared first so that a Lueftungsanlage
    // outside 0 to 2 leaves none selected.
    RBKeineAnlage->SetChecked(false);
    RBAbluftanlage->SetChecked(false);
    RBZuUndAbluftanlage->SetChecked(false);
    CodeZeigen({RBKeineAnlage, RBAbluftanlage, RBZuUndAbluftanlage}, d.Lueftungsanlage);
    RGDarstellungsvariante->SetItemIndex(d.Darstellungsvariante);
    FlagZeigen(CBMitWaermerueckgewinnung, d.MitWRG);
    ZahlZeigen(EditAnteilAbluftanlage, d.AnteilAbluftanlage, 2);
    ZahlZeigen(EditNutzungsfaktor, d.Nutzungsfaktor, 2);
    {
        // The fourth entry, Text, is used as a check box here and receives LueftungBedingungen[3].
        TCheckBox* const bedingungen[] = {CheckBox120, CheckBox118, CheckBox8,
                                          Text,        CheckBox119, CheckBoxID1041};
        for (int i = 0; i < 6; ++i) {
            FlagZeigen(bedingungen[i], d.LueftungBedingungen[i]);
        }
    }

    // Plant block of the table method.
    FlagZeigen(CheckBoxHeizungsanlage, d.TabHeizung);
    FlagZeigen(CheckBoxTrinkwasser, d.TabTrinkwasser);
    FlagZeigen(CheckBoxLueftungsanlage, d.TabLueftung);
    FlagZeigen(CheckBoxPEFaktorStrom, d.PEFaktorStrom);
    RGHASystem->SetItemIndex(d.HASystem);
    RGHAAnordnung->SetItemIndex(d.HAAnordnung);
    RGHARegelung1->SetItemIndex(d.HARegelung1);
    RGHARegelung2->SetItemIndex(d.HARegelung2);
    RGHARegelung3->SetItemIndex(d.HARegelung3);
    FlagZeigen(CheckBoxHALuftumwaelzung, d.HALuftumwaelzung);
    FlagZeigen(CheckBoxHADezentraleSysteme, d.HADezentral);
    RGHAVerteilung->SetItemIndex(d.HAVerteilung);
    RGHAStrang->SetItemIndex(d.HAStrang);
    RGHASystemtemperatur->SetItemIndex(d.HASystemtemperatur);
    RGHAPumpe->SetItemIndex(d.HAPumpe);
    FlagZeigen(CheckBoxHASpeicherungVorhanden, d.HASpeicherung);
    RGHASpeicher1->SetItemIndex(d.HASpeicher1);
    RGHASpeicher2->SetItemIndex(d.HASpeicher2);
    FlagZeigen(CheckBoxHAReihenschaltung, d.HAReihenschaltung);
    ComboBoxHAGrundlast->SetItemIndex(d.HAGrundlast);
    ComboBoxHAHeizkreis->SetItemIndex(d.HAHeizkreis);
    ComboBoxHAEnergieGrundlast->SetItemIndex(d.HAEnergieGrundlast);
    // fP factors are shown with one decimal, for example 1.1 as "1.1".
    ZahlZeigen(Edit_HA_fP, d.HAfP, 1);
    FlagZeigen(CheckBoxGrundlastRaumluftunabh, d.GrundlastRaumluftunabh);
    FlagZeigen(CheckBoxHASpitzenlast, d.HASpitzenlast);
    ComboBoxHASpitzenlast->SetItemIndex(d.HASpitzenlastErzeuger);
    ComboBoxHAEnergieSpitzenlast->SetItemIndex(d.HAEnergieSpitzenlast);
    ZahlZeigen(Edit_HASpitzenlast_fP, d.HASpitzenlastfP, 1);
    FlagZeigen(CheckBoxSpitzenlastRaumluftunabh, d.SpitzenlastRaumluftunabh);
    FlagZeigen(CheckBoxHASolar, d.HASolar);
    RGTWWVerteilung->SetItemIndex(d.TWWVerteilung);
    RGTWWZirkulation->SetItemIndex(d.TWWZirkulation);
    RGTWWVerteilung2->SetItemIndex(d.TWWVerteilung2);
    FlagZeigen(CheckBoxTWWBegleitheizung, d.TWWBegleitheizung);
    FlagZeigen(CheckBoxTWWInstallationswand, d.TWWInstallationswand);
    {
        TCheckBox* const kaesten[] = {CheckBoxTWWDezentral1, CheckBoxTWWDezentral2,
                                      CheckBoxTWWDezentral3, CheckBoxTWWDezentral4};
        TEdit* const anteile[] = {EditTWWDezentral1, EditTWWDezentral2, EditTWWDezentral3,
                                  EditTWWDezentral4};
        // The check boxes and the share edits are filled in two passes over the same four indexes.
        // TWWDezentral[i] and TWWDezentralAnteil[i] belong to the same box i.
        for (int i = 0; i < 4; ++i) {
            FlagZeigen(kaesten[i], d.TWWDezentral[i]);
        }
        for (int i = 0; i < 4; ++i) {
            ZahlZeigen(anteile[i], d.TWWDezentralAnteil[i], 2);
        }
    }
    FlagZeigen(CheckBoxTWWSpeicherVorhanden, d.TWWSpeicher);
    RGTWWSpeicherung1->SetItemIndex(d.TWWSpeicherung1);
    RGTWWSpeicherung2->SetItemIndex(d.TWWSpeicherung2);
    FlagZeigen(CheckBoxTWWUmwaelzpumpe, d.TWWUmwaelzpumpe);
    ComboBoxTWWGrundheizung->SetItemIndex(d.TWWGrundheizung);
    ComboBoxTWWEnergietraeger->SetItemIndex(d.TWWEnergietraeger);
    ZahlZeigen(Edit_TWW_fP, d.TWWfP, 1);
    ComboBoxTWWHeizkessel->SetItemIndex(d.TWWHeizkessel);
    ComboBoxTWWElektro1->SetItemIndex(d.TWWElektro1);
    ComboBoxTWWElektro2->SetItemIndex(d.TWWElektro2);
    FlagZeigen(CheckBoxTWWSolar, d.TWWSolar);
    RGTWWSolaraufstellung->SetItemIndex(d.TWWSolaraufstellung);
    RGTWWSolarZirkulation->SetItemIndex(d.TWWSolarZirkulation);
    FlagZeigen(CheckBoxTWWSolarNachheizung, d.TWWSolarNachheizung);
    RGLASystem->SetItemIndex(d.LASystem);
    RGLALuftauslass->SetItemIndex(d.LALuftauslass);
    RGLATemperaturregelung->SetItemIndex(d.LATemperaturregelung);
    CBLAVerteilungsverluste->SetItemIndex(d.LAVerteilungsverluste);
    // The three distribution-line values are taken from LAVerteilleitungen[0] to [2].
    ZahlZeigen(EditLAVerteilleitungen1, d.LAVerteilleitungen[0], 2);
    ZahlZeigen(EditLAVerteilleitungen2, d.LAVerteilleitungen[1], 2);
    ZahlZeigen(EditLAVerteilleitungen3, d.LAVerteilleitungen[2], 2);
    ComboBoxLALuftwechsel->SetItemIndex(d.LALuftwechsel);
    RGLAWaermerueckgewinnung->SetItemIndex(d.LAWaermerueckgewinnung);
    ComboBoxLAAbluftanlage->SetItemIndex(d.LAAbluftanlage);
    ComboBoxLAZuluftanlage->SetItemIndex(d.LAZuluftanlage);
    FlagZeigen(CheckBoxLAWaermepumpe, d.LAWaermepumpe);
    RGLAWaermepumpe->SetItemIndex(d.LAWaermepumpeArt);
    FlagZeigen(CheckBoxLAWaermepumpe2, d.LAWaermepumpeTWW);
    ComboBoxLAEnergieWP->SetItemIndex(d.LAEnergieWP);
    ZahlZeigen(Edit_LA1_fP, d.LAWPfP, 1);
    FlagZeigen(CheckBoxLAHeizregister, d.LAHeizregister);
    RGLAHeizregister2->SetItemIndex(d.LAHeizregisterBetrieb);
    ComboBoxLAHeizregister->SetItemIndex(d.LAHeizregisterErzeuger);
    ComboBoxLAEnergieHR->SetItemIndex(d.LAEnergieHR);
    ZahlZeigen(Edit_LA2_fP, d.LAHRfP, 1);

    // Climate: humidities are fractions shown in per cent.
    if (d.TauwasserWarnung == 1) {
        // Only a TauwasserWarnung of exactly 1 selects kgm. Every other value selects kgm1, so one
        // of the two buttons is always checked.
        kgm->SetChecked(true);
    } else {
        kgm1->SetChecked(true);
    }
    // Temperatures and durations are shown without decimals.
    ZahlZeigen(Edit4, d.TauTi, 0);
    ZahlZeigen(EditID114, d.VerdTi, 0);
    ZahlZeigen(Edit5, d.TauTe, 0);
    ZahlZeigen(EditID115, d.VerdTe, 0);
    ZahlZeigen(EditID117, d.TauTUnbeheizt, 0);
    ZahlZeigen(Edit6, d.TauTErdreich, 0);
    ZahlZeigen(EditID123, d.VerdTWand, 0);
    ZahlZeigen(Edit10, d.VerdTDach, 0);
    // Humidities are stored as fractions and shown as whole per cent. For example, 0.5 becomes 50,
    // which fits the edit's 0 to 100 bound.
    ZahlZeigen(EditID107, d.TauPhiI * 100, 0);
    ZahlZeigen(EditID116, d.VerdPhiI * 100, 0);
    ZahlZeigen(Edit7, d.TauPhiE * 100, 0);
    ZahlZeigen(EditID109, d.VerdPhiE * 100, 0);
    ZahlZeigen(Edit8, d.TauDauer, 0);
    ZahlZeigen(Edit9, d.VerdDauer, 0);
    // Any nonzero EckFormel selects the Schild formula, and only zero selects Weber.
    if (d.EckFormel != 0) {
        FormelnachSchildetal->SetChecked(true);
    } else {
        FormelnachWeber->SetChecked(true);
    }
    TextZeigen(EditID130, d.KlimaKommentar);
    ZahlZeigen(Edit15, d.SommerTHell, 0);
    ZahlZeigen(Edit16, d.SommerTDunkel, 0);
    ZahlZeigen(Edit12, d.WinterTe, 0);
    ZahlZeigen(Edit14, d.SommerTe, 0);
    ZahlZeigen(Edit11, d.WinterTi, 0);
    ZahlZeigen(Edit13, d.SommerTi, 0);

    // RGSW receives the record's choice before SommerschutzWegeAnwenden runs. The comment and the
    // climate region are filled in after that call.
    RGSW->SetItemIndex(d.SWNachweis);
    SommerschutzWegeAnwenden();
    TextZeigen(EditSWKommentar, d.SWKommentar);
    RGSWKlimaregion->SetItemIndex(d.SWKlimaregion);
}

// The record pointer is published in zodudovu::PJDaten so handlers such as
// CBVereinfachtesVerfahrenClick can write into it while the dialog is open. daten may be null: the
// form then keeps its designed values, and those handlers check the pointer before using it. The
// function returns true on every path, whatever the dialog result.
bool StartPJWizard(TProjekteinstellungenDaten* daten, const char* hilfePfad, bool mitBeschreibung,
                   bool mitTWD, void* parent) {
    zodudovu::PJDaten = daten;
    zodudovu::StartVorbereiten(hilfePfad, parent);
    // The form is created without an owner, so it is deleted explicitly once the modal run ends.
    auto* form = new TFormProjekteinstellungen(nullptr);
    // DatenLaden is set after the form exists and cleared before ShowModal. Handlers fired while
    // the record is shown therefore see true, and handlers fired by the user see false.
    zodudovu::DatenLaden = true;
    form->MitBeschreibung = mitBeschreibung;
    form->MitTWD = mitTWD;
    // Without TWD the caption names only thermal bridges, airtightness and storage capacity.
    if (!mitTWD) {
        form->LabelBaulicheDetails2->SetCaption(
            zodudovu::A("Wärmebrücken, Dichtheit des Gebäudes, wirksame Wärmespeicherfähigkeit"));
    }
    form->PageControl1->SetActivePage(form->TabSheetUebersicht);
    // With a null record no control is filled.
    if (daten) {
        form->DatenZeigen(*daten);
    }
    zodudovu::DatenLaden = false;
    // ShowModal blocks until the dialog closes, and its result is not used.
    form->ShowModal();
    delete form;
    // PJDaten is reset after the form is gone so that no handler state still points at the
    // caller's record once this returns.
    zodudovu::PJDaten = nullptr;
    return true;
}
