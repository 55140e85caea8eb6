// "Fertig": the controls of the finished section are written into the caller's record.
#include "wizards/projekteinstellungen.h"
#include "wizards/wizard_rahmen.h"

#include <cstring>

using namespace formulare;
using zodudovu::ZahlAusText;

namespace {

// Copies the state of the wizard's controls into the shared project record when the wizard is
// finished, one section at a time. DatenApply first leaves only the Close button visible on the
// overview page. It then writes the fields of the section chosen by zodudovu::Abschnitt into the
// record that zodudovu::PJDaten points to, leaving the other sections' fields as they were. The
// unnamed-namespace helpers turn a check box into 0 or 1, an item index into int16_t, an entry's
// text into a double, a string into a fixed char array and a set of radio buttons into a code.
// Section 4's plant pages are written by AnlagenDatenApply.
uint8_t FlagLesen(const TCheckBox* c) {
    return c->Checked() ? 1 : 0;
}

// Narrows the int item index to the record's int16_t field. Whatever index the group reports for
// no selection is stored as it is.
int16_t IndexLesen(const TRadioGroup* g) {
    return int16_t(g->ItemIndex());
}

// The same narrowing for combo boxes. The overload lets the field lists below call IndexLesen
// whatever the control type.
int16_t IndexLesen(const TComboBox* c) {
    return int16_t(c->ItemIndex());
}

// The text is parsed by ZahlAusText alone, so how empty or malformed entries come out is decided
// there.
double ZahlLesen(const TEdit* e) {
    return ZahlAusText(e->Text());
}

// N is deduced from the array, so the size handed to FeldSetzen always matches the field; for
// example, it is 30 for a char[30].
template <std::size_t N> void TextSetzen(char (&feld)[N], const std::string& text) {
    zodudovu::FeldSetzen(feld, N, text);
}

// The code of the selected button; none selected keeps the field.
void CodeLesen(int16_t& feld, std::initializer_list<const TRadioButton*> knoepfe) {
    // i counts the buttons in list order and the first checked one wins. For example, with the
    // third of three buttons checked, feld becomes 2 and the loop returns at once.
    int16_t i = 0;
    for (const TRadioButton* k : knoepfe) {
        if (k->Checked()) {
            feld = i;
            return;
        }
        ++i;
    }
}

} // namespace

// The button changes come before the null check, so even without a record the wizard ends on the
// overview page with only Close showing.
void TFormProjekteinstellungen::DatenApply() {
    PageControl1->SetActivePage(TabSheetUebersicht);
    BitBtnZurueck->Hide();
    BitBtnWeiter->Hide();
    BitBtnCancel->Hide();
    BitBtnFertig->Hide();
    BitBtnClose->Show();

    // Without a record there is nowhere to write, and the state of the controls is dropped.
    TProjekteinstellungenDaten* pd = zodudovu::PJDaten;
    if (!pd) {
        return;
    }
    TProjekteinstellungenDaten& d = *pd;
    // Each case writes only the fields of its own section. An Abschnitt outside 0 to 6 writes
    // nothing.
    switch (zodudovu::Abschnitt) {
    case 0: {
        TextSetzen(d.Bauvorhaben, EditID601->Text());
        TextSetzen(d.BauStrasse, EditID602->Text());
        TextSetzen(d.BauOrt, EditID603->Text());
        TextSetzen(d.Bauherr, EditID604->Text());
        TextSetzen(d.Planer, EditID605->Text());
        TextSetzen(d.PlanerStrasse, EditID606->Text());
        TextSetzen(d.Datum, EditID607->Text());
        TextSetzen(d.Gemarkung, EditID610->Text());
        TextSetzen(d.Flurstueck, EditID611->Text());
        TextSetzen(d.Kommentar, MemoID608->Text());
        // Baumassnahme is only assigned under these checks. With neither building button checked,
        // it keeps its previous value, and BestandMassnahme likewise keeps its value unless one of
        // the two inner buttons is checked.
        if (RBZuErrichtendesGebaeude->Checked()) {
            d.Baumassnahme = 0;
        }
        // Reset first so that the A/V flag is 1 only for an existing building with both the
        // component-change button and the box checked. For example, an extension with the box
        // still ticked stores 0.
        d.AVPruefungGesamt = 0;
        d.VereinfachtesVerfahren = FlagLesen(CBVereinfachtesVerfahren);
        if (RBBestehendeGebaeude->Checked()) {
            d.Baumassnahme = 1;
            if (RBAenderungVonBauteilen->Checked()) {
                d.BestandMassnahme = 0;
                d.AVPruefungGesamt = FlagLesen(CB50ProzentAnforderung);
            }
            if (RBBaulicheErweiterung->Checked()) {
                d.BestandMassnahme = 1;
            }
        }
        d.InnenTemp = IndexLesen(RGInnenTemp);
        CodeLesen(d.GebTyp, {RBWohngebaeude, RBBuerogebaeude, RBSonstigeGebaeude});
        // Read even though the entry is hidden on its page.
        d.Nutzflaeche = ZahlLesen(EditNutzflaeche);
        TextSetzen(d.SonstigerGebTyp, EditSonstigerGebTyp->Text());
        CodeLesen(d.BesondererGebTyp,
                  {RBTieraufzuchtsGebaeude, RBOffeneBetriebsgebaeude, RBUnterirdischeBauten,
                   RBUnterglasanlagen, RBTraglufthallen, RBHeizsystemAusserhalbGebaeude});
        d.Fertighaus = FlagLesen(CBFertighaus);
        d.DreiVollgeschosse = FlagLesen(CBDreiVollgeschosse);
        d.VolumenKleiner100 = FlagLesen(CBVolumenKleiner100);
        d.WarmwasserElektrisch = FlagLesen(CBWarmwasserDezentral);
        d.EinZweifamilienhaus = FlagLesen(CBEinZweifamilienhaus);
        d.Erweiterung30 = FlagLesen(CBBaulicheErweiterung1);
        d.Erweiterung50Prozent = FlagLesen(CBBaulicheErweiterung2);
        // The 26 measure bytes up to the boiler exchange, the byte without control included.
        static_assert(offsetof(TProjekteinstellungenDaten, Kesselaustausch) + 1 -
                          offsetof(TProjekteinstellungenDaten, MassnahmeAW) ==
                      26);
        // The block is cleared before the individual writes, so any byte in it that no control
        // fills stays 0.
        std::memset(d.MassnahmeAW, 0, 26);
        // The array order decides the index: CheckBox67 is fourth and lands in MassnahmeAW[3].
        const TCheckBox* const aw[] = {CheckBox64, CheckBox65, CheckBox63,
                                       CheckBox67, CheckBox66, CheckBox68};
        for (int i = 0; i < 6; ++i) {
            d.MassnahmeAW[i] = FlagLesen(aw[i]);
        }
        d.AWErsetzt = FlagLesen(CheckBox7);
        const TCheckBox* const steil[] = {CheckBox74, CheckBox75, CheckBox76, CheckBox73};
        for (int i = 0; i < 4; ++i) {
            d.MassnahmeDachSteil[i] = FlagLesen(steil[i]);
        }
        d.DachSteilErsetzt = FlagLesen(CheckBox9);
        const TCheckBox* const flach[] = {CheckBox77, CheckBox78, CheckBox79};
        for (int i = 0; i < 3; ++i) {
            d.MassnahmeDachFlach[i] = FlagLesen(flach[i]);
        }
        d.DachFlachErsetzt = FlagLesen(CheckBox12);
        const TCheckBox* const wd[] = {CheckBox80, CheckBox81, CheckBox82, CheckBox83, CheckBox84};
        for (int i = 0; i < 5; ++i) {
            d.MassnahmeWD[i] = FlagLesen(wd[i]);
        }
        d.WDErsetzt = FlagLesen(CheckBox13);
        const TCheckBox* const fenster[] = {CheckBox70, CheckBox71, CheckBox69};
        for (int i = 0; i < 3; ++i) {
            d.MassnahmeFenster[i] = FlagLesen(fenster[i]);
        }
        d.MassnahmeTueren = FlagLesen(CheckBox72);
        d.MassnahmeVorhangfassade[0] = FlagLesen(CheckBox10);
        d.MassnahmeVorhangfassade[1] = FlagLesen(CheckBox11);
        d.Kesselaustausch = FlagLesen(CheckBox108);
        // The reserved bytes are zeroed every time this section is applied.
        std::memset(d.Reserviert1401, 0, sizeof d.Reserviert1401);
        break;
    }
    case 1:
        // Codes follow button order: monthly 0, annual 1, heating period 2. If no button is
        // checked, the old code stays.
        CodeLesen(d.Bilanzverfahren, {RBMonatsBilanz, RBJahresBilanz, RBHeizperiodenBilanz});
        d.Ausnutzungsgrad = ZahlLesen(EditAusnutzungsgrad);
        d.WaermebrueckenParagraph6 = FlagLesen(CheckBox111);
        // OhneNachweis gives code 0, RadioButton20 1 and RadioButton21 2.
        CodeLesen(d.Waermebruecken, {OhneNachweis, RadioButton20, RadioButton21});
        d.HWB = ZahlLesen(Edit17);
        d.DichtheitGemessen = FlagLesen(CheckBoxID117);
        d.ZweiVollgeschosse = FlagLesen(CheckBox96);
        d.Opak = FlagLesen(CBOpak);
        d.TWD = FlagLesen(CBTWD);
        d.ErhoehteAnforderungen = FlagLesen(CheckBox125);
        d.Unterschreitung = ZahlLesen(EditID102);
        d.Passivhaus = FlagLesen(ErweitertePrfungPassivhaus);
        d.PassivhausQh = ZahlLesen(EditID106);
        d.Speicherfaehigkeit = IndexLesen(RGLeichtesGeb);
        d.EingabeCWirk = FlagLesen(CBEingabeCWirk);
        d.CWirk = ZahlLesen(EditCWirk);
        d.EingabeCWirkNA = FlagLesen(CBEingabeCWirkNA);
        d.CWirkNA = ZahlLesen(EditCWirkNA);
        break;
    case 2: {
        d.CEKennzeichnung = 0;
        d.NTOderBrennwert = 0;
        d.HoechstwertUeberschritten = 0;
        d.Daemmung = 0;
        std::memset(d.BesondererHeizkessel, 0, sizeof d.BesondererHeizkessel);
        d.Heizung1978 = FlagLesen(CBHeizung1978);
        // Each answer is read only when the one before it is 1. With CBHeizung1978 unchecked, both
        // Brenner1996 and KesselArt become 0 whatever their controls show.
        d.Brenner1996 = d.Heizung1978 == 1 ? FlagLesen(CBBrenner1996) : 0;
        d.KesselArt = d.Brenner1996 == 1 ? IndexLesen(RGHeizkessel) : 0;
        d.InbetriebnahmeHeizkessel = FlagLesen(CBInbetriebnahmeVonHeizkesseln);
        d.Heizsystem = IndexLesen(RGHeizsystem);
        d.PrimaerenergieTrotzdem = FlagLesen(CheckBoxAnfAnPrimaerenergiebedarf);
        CodeLesen(d.Kesselleistung,
                  {RBHeizkesselKleiner4kW, RBHeizkesselZw4Und400kW, RBHeizkesselGroesser400kW});
        CodeLesen(d.Brennstoff,
                  {RBBrennstoffFluessig, RBBrennstoffGasfoermig, RBSonstigerBrennstoff});
        // The list is not in number order: index 1 is filled from CBBesondererHeizkessel6, and
        // indices 2 to 4 from boxes 2 to 4.
        const TCheckBox* const besondere[] = {CBBesondererHeizkessel1, CBBesondererHeizkessel6,
                                              CBBesondererHeizkessel2, CBBesondererHeizkessel3,
                                              CBBesondererHeizkessel4};
        for (int i = 0; i < 5; ++i) {
            d.BesondererHeizkessel[i] = FlagLesen(besondere[i]);
        }
        d.CEKennzeichnung = FlagLesen(CEKennzeichnung);
        d.NTOderBrennwert = FlagLesen(CBStandardkessel1);
        d.HoechstwertUeberschritten = FlagLesen(CBStandardkessel2);
        d.Daemmung = FlagLesen(CBDaemmung);
        d.ZentralheizungVorhanden = FlagLesen(CBZentralheizungVorhanden);
        d.UmwaelzpumpeVorhanden = FlagLesen(CBUmwaelzpumpeVorhanden);
        d.WarmwasseranlageVorhanden = FlagLesen(CBWarmwasseranlageVorhanden);
        d.WarmwasserSpeicherVorhanden = FlagLesen(CBWarmwasserSpeicherVorhanden);
        d.HeizungstechnischeAnlageVorhanden = FlagLesen(CBHeizungstechnischeAnlageVorhanden);
        d.ZentralheizungErfuellt = FlagLesen(CBZentralheizungErfuellt);
        d.UmwaelzpumpeErfuellt = FlagLesen(CBUmwaelzpumpeErfuellt);
        d.WarmwasseranlageErfuellt = FlagLesen(CBWarmwasseranlageErfuellt);
        d.WarmwasserSpeicherErfuellt = FlagLesen(CBWarmwasserSpeicherErfuellt);
        d.HeizungstechnischeAnlageErfuellt = FlagLesen(CBHeizungstechnischeAnlageErfuellt);
        d.Einzelheizgeraete = FlagLesen(CBHeizungstechnischeAnlageErfuellt2);
        d.ZentralheizungErfuellt2 = FlagLesen(CBZentralheizungErfuellt2);
        d.LambdaGroesser035 = FlagLesen(CBLambdaGroesser035Vorhanden);
        d.MindestdickeUnterschritten = FlagLesen(CBMindestdickeUnterschrittenVorhanden);
        d.Anhang5Pruefen = FlagLesen(CBAnhang5Pruefen);
        d.LambdaGroesser035Erfuellt = FlagLesen(CBLambdaGroesser035Erfuellt);
        d.MindestdickeUnterschrittenErfuellt = FlagLesen(CBMindestdickeUnterschrittenErfuellt);
        d.Anhang5Erfuellt = FlagLesen(CBAnhang5Erfuellt);
        break;
    }
    case 3: {
        // Cleared first so that any entries past the six written below stay 0.
        std::memset(d.LueftungBedingungen, 0, sizeof d.LueftungBedingungen);
        CodeLesen(d.Lueftungsanlage, {RBKeineAnlage, RBAbluftanlage, RBZuUndAbluftanlage});
        d.MitWRG = FlagLesen(CBMitWaermerueckgewinnung);
        d.Darstellungsvariante = IndexLesen(RGDarstellungsvariante);
        d.Nutzungsfaktor = ZahlLesen(EditNutzungsfaktor);
        d.AnteilAbluftanlage = ZahlLesen(EditAnteilAbluftanlage);
        // The order follows the ventilation conditions page from top to bottom, with Text as the
        // fourth entry.
        const TCheckBox* const bedingungen[] = {CheckBox120, CheckBox118, CheckBox8,
                                                Text,        CheckBox119, CheckBoxID1041};
        for (int i = 0; i < 6; ++i) {
            d.LueftungBedingungen[i] = FlagLesen(bedingungen[i]);
        }
        break;
    }
    case 4: {
        d.VerfahrenEP = IndexLesen(RGVerfahrenEP);
        d.AnlageC5 = IndexLesen(CBAnlagen);
        d.eP = ZahlLesen(EditeP);
        d.ePAnpassen = IndexLesen(RGePAnpassen);
        d.AbweichungQP = ZahlLesen(EditAbweichung_QP);
        d.qP = ZahlLesen(EditqP);
        d.qHEP = ZahlLesen(EditqHEP);
        d.qTWP = ZahlLesen(EditqTWP);
        d.qTWHEP = ZahlLesen(EditqTWHEP);
        d.qLP = ZahlLesen(EditqLP);
        d.qLHEP = ZahlLesen(EditqLHEP);
        TextSetzen(d.BeschreibungAnlage, MemoBeschreibungAnlage_eP->Text());
        d.Heizwaermebedarf = IndexLesen(RGHeizwaermebedarf);
        d.OhneNachtabschaltung = FlagLesen(CheckBoxNachtabschaltung);
        d.TabNutzflaeche = ZahlLesen(EditTabNutzflaeche);
        d.TabWaermebedarf = ZahlLesen(EditTabWaermebedarf);
        // BblFilter[0] to [5] take the indices of these six groups in this order.
        const TRadioGroup* const filter[] = {RGBblHeizsystem,   RGBblWaermeuebergabe,
                                             RGBblSolaranlagen, RGBblLueftungsanlagen,
                                             RGBblAnordnung,    RGBblTWW};
        for (int i = 0; i < 6; ++i) {
            d.BblFilter[i] = IndexLesen(filter[i]);
        }
        d.AnlagenAuswahl = IndexLesen(ComboBoxAnlagenAuswahl);
        // Copied from the form member of the same name, not from a control.
        d.BblAnlage = BblAnlage;
        // The plant settings of the same section are written last by AnlagenDatenApply.
        AnlagenDatenApply(d);
        break;
    }
    case 5:
        // The same 0/1 rule as FlagLesen, written out inline.
        d.TauwasserWarnung = kgm->Checked() ? 1 : 0;
        d.TauTi = ZahlLesen(Edit4);
        d.VerdTi = ZahlLesen(EditID114);
        d.TauTe = ZahlLesen(Edit5);
        d.VerdTe = ZahlLesen(EditID115);
        d.TauTUnbeheizt = ZahlLesen(EditID117);
        d.TauTErdreich = ZahlLesen(Edit6);
        d.VerdTWand = ZahlLesen(EditID123);
        d.VerdTDach = ZahlLesen(Edit10);
        // Per cent to a fraction by division: 70 / 100 is the 0.7 that was shown, where
        // 70 * 0.01 is not, and an untouched value must come back as it went.
        d.TauPhiI = ZahlLesen(EditID107) / 100.0;
        d.VerdPhiI = ZahlLesen(EditID116) / 100.0;
        d.TauPhiE = ZahlLesen(Edit7) / 100.0;
        d.VerdPhiE = ZahlLesen(EditID109) / 100.0;
        d.TauDauer = ZahlLesen(Edit8);
        d.VerdDauer = ZahlLesen(Edit9);
        // Stored as the entry reads it: 0 Weber, 1 Schild et al.
        if (FormelnachWeber->Checked()) {
            d.EckFormel = 0;
        } else if (FormelnachSchildetal->Checked()) {
            d.EckFormel = 1;
        }
        TextSetzen(d.KlimaKommentar, EditID130->Text());
        d.SommerTHell = ZahlLesen(Edit15);
        d.SommerTDunkel = ZahlLesen(Edit16);
        d.WinterTi = ZahlLesen(Edit11);
        d.SommerTi = ZahlLesen(Edit13);
        d.WinterTe = ZahlLesen(Edit12);
        d.SommerTe = ZahlLesen(Edit14);
        d.FuerAlleBauteile = FlagLesen(CBFuerAlleBtUebernehmen);
        break;
    case 6:
        d.SWNachweis = IndexLesen(RGSW);
        // Both indices follow the list order on the summer pages; for example, C sommerheiß is
        // stored as 2.
        d.SWKlimaregion = IndexLesen(RGSWKlimaregion);
        // At most 49 characters; the last byte is always 0.
        TextSetzen(d.SWKommentar, EditSWKommentar->Text());
        d.SWKommentar[sizeof d.SWKommentar - 1] = 0;
        break;
    default:
        break;
    }
}

// Writes the section 4 plant settings in three blocks: heating (HA), drinking water (TWW) and
// ventilation (LA). Each field comes from one control, and nothing is cleared beforehand, so every
// field listed here is overwritten on each call.
void TFormProjekteinstellungen::AnlagenDatenApply(TProjekteinstellungenDaten& d) {
    // All the fields below are written whatever these three flags hold.
    d.TabHeizung = FlagLesen(CheckBoxHeizungsanlage);
    d.TabTrinkwasser = FlagLesen(CheckBoxTrinkwasser);
    d.TabLueftung = FlagLesen(CheckBoxLueftungsanlage);
    d.PEFaktorStrom = FlagLesen(CheckBoxPEFaktorStrom);
    d.HASystem = IndexLesen(RGHASystem);
    d.HAAnordnung = IndexLesen(RGHAAnordnung);
    d.HARegelung1 = IndexLesen(RGHARegelung1);
    d.HARegelung2 = IndexLesen(RGHARegelung2);
    d.HARegelung3 = IndexLesen(RGHARegelung3);
    d.HALuftumwaelzung = FlagLesen(CheckBoxHALuftumwaelzung);
    d.HADezentral = FlagLesen(CheckBoxHADezentraleSysteme);
    d.HAVerteilung = IndexLesen(RGHAVerteilung);
    d.HAStrang = IndexLesen(RGHAStrang);
    d.HASystemtemperatur = IndexLesen(RGHASystemtemperatur);
    d.HAPumpe = IndexLesen(RGHAPumpe);
    d.HASpeicherung = FlagLesen(CheckBoxHASpeicherungVorhanden);
    d.HASpeicher1 = IndexLesen(RGHASpeicher1);
    d.HASpeicher2 = IndexLesen(RGHASpeicher2);
    d.HAReihenschaltung = FlagLesen(CheckBoxHAReihenschaltung);
    d.HAGrundlast = IndexLesen(ComboBoxHAGrundlast);
    d.HAHeizkreis = IndexLesen(ComboBoxHAHeizkreis);
    d.GrundlastRaumluftunabh = FlagLesen(CheckBoxGrundlastRaumluftunabh);
    d.HAEnergieGrundlast = IndexLesen(ComboBoxHAEnergieGrundlast);
    // Primary energy factors are parsed from their entries, while energy carriers and generators
    // are stored as combo box indices.
    d.HAfP = ZahlLesen(Edit_HA_fP);
    d.HASpitzenlast = FlagLesen(CheckBoxHASpitzenlast);
    d.HASpitzenlastErzeuger = IndexLesen(ComboBoxHASpitzenlast);
    d.SpitzenlastRaumluftunabh = FlagLesen(CheckBoxSpitzenlastRaumluftunabh);
    d.HAEnergieSpitzenlast = IndexLesen(ComboBoxHAEnergieSpitzenlast);
    d.HASpitzenlastfP = ZahlLesen(Edit_HASpitzenlast_fP);
    d.HASolar = FlagLesen(CheckBoxHASolar);

    d.TWWVerteilung = IndexLesen(RGTWWVerteilung);
    d.TWWZirkulation = IndexLesen(RGTWWZirkulation);
    d.TWWVerteilung2 = IndexLesen(RGTWWVerteilung2);
    d.TWWBegleitheizung = FlagLesen(CheckBoxTWWBegleitheizung);
    d.TWWInstallationswand = FlagLesen(CheckBoxTWWInstallationswand);
    // kaesten and anteile pair by index: TWWDezentral[i] and TWWDezentralAnteil[i] come from the
    // i-th box and the i-th entry. The share is read even when its box is unchecked.
    const TCheckBox* const kaesten[] = {CheckBoxTWWDezentral1, CheckBoxTWWDezentral2,
                                        CheckBoxTWWDezentral3, CheckBoxTWWDezentral4};
    const TEdit* const anteile[] = {EditTWWDezentral1, EditTWWDezentral2, EditTWWDezentral3,
                                    EditTWWDezentral4};
    for (int i = 0; i < 4; ++i) {
        d.TWWDezentral[i] = FlagLesen(kaesten[i]);
    }
    for (int i = 0; i < 4; ++i) {
        d.TWWDezentralAnteil[i] = ZahlLesen(anteile[i]);
    }
    d.TWWSpeicher = FlagLesen(CheckBoxTWWSpeicherVorhanden);
    d.TWWSpeicherung1 = IndexLesen(RGTWWSpeicherung1);
    d.TWWSpeicherung2 = IndexLesen(RGTWWSpeicherung2);
    d.TWWUmwaelzpumpe = FlagLesen(CheckBoxTWWUmwaelzpumpe);
    d.TWWGrundheizung = IndexLesen(ComboBoxTWWGrundheizung);
    d.TWWEnergietraeger = IndexLesen(ComboBoxTWWEnergietraeger);
    d.TWWfP = ZahlLesen(Edit_TWW_fP);
    d.TWWHeizkessel = IndexLesen(ComboBoxTWWHeizkessel);
    d.TWWElektro1 = IndexLesen(ComboBoxTWWElektro1);
    d.TWWElektro2 = IndexLesen(ComboBoxTWWElektro2);
    d.TWWSolar = FlagLesen(CheckBoxTWWSolar);
    d.TWWSolaraufstellung = IndexLesen(RGTWWSolaraufstellung);
    d.TWWSolarZirkulation = IndexLesen(RGTWWSolarZirkulation);
    d.TWWSolarNachheizung = FlagLesen(CheckBoxTWWSolarNachheizung);

    // In the ventilation block, LAVerteilungsverluste is an item index, and the three pipe entries
    // fill LAVerteilleitungen[0] to [2] in order.
    d.LASystem = IndexLesen(RGLASystem);
    d.LALuftauslass = IndexLesen(RGLALuftauslass);
    d.LATemperaturregelung = IndexLesen(RGLATemperaturregelung);
    d.LAVerteilungsverluste = IndexLesen(CBLAVerteilungsverluste);
    d.LAVerteilleitungen[0] = ZahlLesen(EditLAVerteilleitungen1);
    d.LAVerteilleitungen[1] = ZahlLesen(EditLAVerteilleitungen2);
    d.LAVerteilleitungen[2] = ZahlLesen(EditLAVerteilleitungen3);
    d.LALuftwechsel = IndexLesen(ComboBoxLALuftwechsel);
    d.LAWaermerueckgewinnung = IndexLesen(RGLAWaermerueckgewinnung);
    d.LAAbluftanlage = IndexLesen(ComboBoxLAAbluftanlage);
    d.LAZuluftanlage = IndexLesen(ComboBoxLAZuluftanlage);
    d.LAWaermepumpe = FlagLesen(CheckBoxLAWaermepumpe);
    d.LAWaermepumpeArt = IndexLesen(RGLAWaermepumpe);
    d.LAWaermepumpeTWW = FlagLesen(CheckBoxLAWaermepumpe2);
    d.LAEnergieWP = IndexLesen(ComboBoxLAEnergieWP);
    d.LAWPfP = ZahlLesen(Edit_LA1_fP);
    d.LAHeizregister = FlagLesen(CheckBoxLAHeizregister);
    d.LAHeizregisterBetrieb = IndexLesen(RGLAHeizregister2);
    d.LAHeizregisterErzeuger = IndexLesen(ComboBoxLAHeizregister);
    d.LAEnergieHR = IndexLesen(ComboBoxLAEnergieHR);
    d.LAHRfP = ZahlLesen(Edit_LA2_fP);
}
