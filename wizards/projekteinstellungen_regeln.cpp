// Rules of the pages "Gebäudetyp" (usable area), "Heizkessel", "Anforderungen an Heizkessel",
// "Anlage" of the ventilation section, "Wärmebrücken", "Passivhaus" and "Änderung", and the
// wiring of every page rule to its controls.
#include "platform/kern/messagebox.h"
#include "wizards/projekteinstellungen.h"
#include "wizards/wizard_rahmen.h"

using namespace formulare;

namespace {

// Unchecks the box before disabling it, so a box disabled here is always unchecked too.
// Standardkessel2Freigeben depends on this: it reads Checked() of a box this helper may have
// disabled.
void Sperren(TCheckBox* c) {
    c->SetChecked(false);
    c->SetEnabled(false);
}

} // namespace

// Attaches each rule to the OnClick or OnShow of its controls. It must run after every control
// named here exists, since each assignment dereferences a control member. Many controls share one
// handler. Some of those handlers read the checked state of the buttons, others compare Sender.
void TFormProjekteinstellungen::RegelnVerbinden() {
    // Turns a handler member pointer into a callable bound to this form, so each wiring stays one
    // line. The inner lambda captures this and h by value, so it stays usable after klick returns.
    auto klick = [this](void (TFormProjekteinstellungen::*h)(TObject*)) {
        return [this, h](TObject* s) { (this->*h)(s); };
    };
    using F = TFormProjekteinstellungen;

    // Building type and inside temperature.
    for (TRadioButton* r : {RBWohngebaeude, RBBuerogebaeude, RBSonstigeGebaeude}) {
        // All three building-type buttons share one handler. It reads RBBuerogebaeude->Checked()
        // rather than Sender, so it does not matter which button fired.
        r->OnClick = klick(&F::RBWohngebaeudeClick);
    }
    RGInnenTemp->OnClick = klick(&F::RGInnenTempClick);
    TabSheetGebaeudetyp->OnShow = klick(&F::TabSheetGebaeudetypShow);
    CBVereinfachtesVerfahren->OnClick = klick(&F::CBVereinfachtesVerfahrenClick);
    TabSheetAenderung->OnShow = klick(&F::TabSheetAenderungShow);
    // Both boxes feed one rule, because the label they control needs both of them checked.
    CheckBox108->OnClick = klick(&F::CheckBox108Click);
    CBDreiAenderungen->OnClick = klick(&F::CheckBox108Click);

    // Building details.
    for (TRadioButton* r : {OhneNachweis, RadioButton20, RadioButton21}) {
        // These three buttons share a handler that, unlike the building-type one, decides by
        // Sender.
        r->OnClick = klick(&F::RBWaermebrueckenClick);
    }
    TabSheetWaermebruecken->OnShow = klick(&F::TabSheetWaermebrueckenShow);
    // CheckBox120 in the ventilation block is wired to this same handler.
    CheckBoxID117->OnClick = klick(&F::CheckBoxMessungDichtheitOnClick);
    TabSheetSpeicher->OnShow = klick(&F::TabSheetSpeicherfaehigkeitShow);
    RGLeichtesGeb->OnClick = klick(&F::RGLeichtesGebClick);
    CBEingabeCWirk->OnClick = klick(&F::CBEingabeCWirkClick);
    CBEingabeCWirkNA->OnClick = klick(&F::CBEingabeCWirkClick);
    CheckBox125->OnClick = klick(&F::RBPassivhausClick);
    ErweitertePrfungPassivhaus->OnClick = klick(&F::RBPassivhausClick);
    TabSheetPassivhaus->OnShow = klick(&F::TabSheetPassivhausShow);

    // Heating system.
    RGHeizsystem->OnClick = klick(&F::RGHeizsystemClick);
    TabSheetHeizsystem->OnShow = klick(&F::TabSheetHeizsystemShow);
    RBHeizkesselZw4Und400kW->OnClick = klick(&F::RBHeizkesselZw4Und400kWClick);
    // Boilers below 4 kW and above 400 kW share one handler, which passes the same flag as the
    // middle range.
    RBHeizkesselKleiner4kW->OnClick = klick(&F::RBHeizkesselKleiner4Groesser400kWClick);
    RBHeizkesselGroesser400kW->OnClick = klick(&F::RBHeizkesselKleiner4Groesser400kWClick);
    CBHeizung1978->OnClick = klick(&F::CBHeizung1978Click);
    CBBrenner1996->OnClick = klick(&F::CBBrenner1996Click);
    RGHeizkessel->OnClick = klick(&F::RGHeizkesselClick);
    TabSheetNachruestung->OnShow = klick(&F::TabSheetNachruestungShow);
    TabSheetAnfHeizkessel->OnShow = klick(&F::TabSheetAnfHeizkesselShow);
    CBInbetriebnahmeVonHeizkesseln->OnClick = klick(&F::CBInbetriebnahmeVonHeizkesselnClick);
    CBStandardkessel1->OnClick = klick(&F::CBStandardkessel1Click);
    CBZentralheizungVorhanden->OnClick = klick(&F::CBZentralheizungVorhandenClick);
    CBUmwaelzpumpeVorhanden->OnClick = klick(&F::CBUmwaelzpumpeVorhandenClick);
    CBWarmwasseranlageVorhanden->OnClick = klick(&F::CBWarmwasseranlageVorhandenClick);
    CBWarmwasserSpeicherVorhanden->OnClick = klick(&F::CBWarmwasserSpeicherVorhandenClick);
    CBHeizungstechnischeAnlageVorhanden->OnClick =
        klick(&F::CBHeizungstechnischeAnlageVorhandenClick);
    // Both hot-water pages run one show handler.
    TabSheetWarmwasser->OnShow = klick(&F::TabSheetWarmwasserShow);
    TabSheetWarmwasser2->OnShow = klick(&F::TabSheetWarmwasserShow);
    CBAnhang5Pruefen->OnClick = klick(&F::CBAnhang5PruefenClick);
    CBAnhang5Erfuellt->OnClick = klick(&F::CBAnhang5ErfuelltClick);
    CBLambdaGroesser035Vorhanden->OnClick = klick(&F::CBLambdaGroesser035VorhandenClick);
    CBMindestdickeUnterschrittenVorhanden->OnClick =
        klick(&F::CBMindestdickeUnterschrittenVorhandenClick);
    TabSheetRohrleitung->OnShow = klick(&F::TabSheetWaermeverlusteShow);

    // Ventilation.
    for (TRadioButton* r : {RBKeineAnlage, RBAbluftanlage, RBZuUndAbluftanlage}) {
        // The three ventilation buttons share a handler that chooses by comparing Sender with
        // RBKeineAnlage and RBZuUndAbluftanlage.
        r->OnClick = klick(&F::RBRaumlufttechnischeAnlageClick);
    }
    TabSheetLueftung1->OnShow = klick(&F::TabSheetLueftung1Show);
    CheckBox118->OnClick = klick(&F::CheckBox118Click);
    CheckBox8->OnClick = klick(&F::CheckBox118Click);
    CheckBox120->OnClick = klick(&F::CheckBoxMessungDichtheitOnClick);

    // Moisture protection.
    ButtonDINWerte->OnClick = klick(&F::DINStandardwerteClick);
    ButtonStandardwerte->OnClick = klick(&F::StandardwerteClick);
}

// ---- Building type: the usable area ----

void TFormProjekteinstellungen::RBWohngebaeudeClick(TObject*) {
    // Only office buildings enter a usable area; the three controls stay hidden all the same.
    const bool buero = RBBuerogebaeude->Checked();
    // Each call sets the enabled state from the office button alone. Example: residential checked
    // gives buero false, so all three controls are disabled.
    LabelNutzflaeche->SetEnabled(buero);
    LabelNutzflaecheEinheit->SetEnabled(buero);
    EditNutzflaeche->SetEnabled(buero);
    // The building type also decides the summer-protection options, so that rule is rerun on every
    // building-type click.
    SommerschutzWegeAnwenden();
}

// Item 2 of RGSW is enabled when the residential button is unchecked and disabled when it is
// checked. Only the enabled state is touched here.
void TFormProjekteinstellungen::SommerschutzWegeAnwenden() {
    // The equipment after Anhang 1 Nr. 2.9.2 is a way for non-residential buildings only.
    RGSW->SetItemEnabled(2, !RBWohngebaeude->Checked());
}

// ---- Boilers ----

void TFormProjekteinstellungen::HeizkesselGroesseAnwenden(bool groesser400WieKleiner4) {
    // The middle range 4 to 400 kW opens the CE marking and unchecks and disables the insulation
    // box.
    if (RBHeizkesselZw4Und400kW->Checked()) {
        CEKennzeichnung->SetEnabled(true);
        LabelCEKennzeichnung->SetEnabled(true);
        Sperren(CBDaemmung);
        LabelDaemmung->SetEnabled(true);
        Label140->SetEnabled(true);
    } else if (RBHeizkesselKleiner4kW->Checked() ||
               (groesser400WieKleiner4 && RBHeizkesselGroesser400kW->Checked())) {
        // This branch handles boilers below 4 kW, and also above 400 kW when the flag is true. The
        // CE marking is cleared and locked, and the insulation box is opened instead. With neither
        // branch taken, for example above 400 kW with the flag false, every control keeps its
        // state.
        Sperren(CEKennzeichnung);
        LabelCEKennzeichnung->SetEnabled(false);
        CBDaemmung->SetEnabled(true);
        LabelDaemmung->SetEnabled(true);
        Label140->SetEnabled(false);
    }
}

void TFormProjekteinstellungen::RBHeizkesselZw4Und400kWClick(TObject*) {
    HeizkesselGroesseAnwenden(true);
}

// Serves both the below-4 kW and the above-400 kW buttons. With the flag true, both take the
// second branch of HeizkesselGroesseAnwenden.
void TFormProjekteinstellungen::RBHeizkesselKleiner4Groesser400kWClick(TObject*) {
    HeizkesselGroesseAnwenden(true);
}

// Rebuilds every enabled state of the page from the current inputs each time the page appears,
// since inputs on other pages may have changed meanwhile.
void TFormProjekteinstellungen::TabSheetAnfHeizkesselShow(TObject*) {
    GBInbetriebnahmeVonHeizkesseln->SetVisible(CBInbetriebnahmeVonHeizkesseln->Checked());

    // Counts the checked boxes among the five listed special-boiler boxes. Only whether the count
    // is zero is used below.
    int besondere = 0;
    for (TCheckBox* c : {CBBesondererHeizkessel1, CBBesondererHeizkessel2, CBBesondererHeizkessel3,
                         CBBesondererHeizkessel4, CBBesondererHeizkessel6}) {
        besondere += c->Checked() ? 1 : 0;
    }
    const bool mittel = RBHeizkesselZw4Und400kW->Checked();

    // The CE marking is open only for a 4–400 kW boiler whose fuel is not RBSonstigerBrennstoff
    // and with no special boiler. Example: one special boiler checked gives besondere = 1, so the
    // CE marking is unchecked and locked.
    if (mittel && !RBSonstigerBrennstoff->Checked() && besondere == 0) {
        CEKennzeichnung->SetEnabled(true);
        LabelCEKennzeichnung->SetEnabled(true);
    } else {
        Sperren(CEKennzeichnung);
        LabelCEKennzeichnung->SetEnabled(false);
    }

    // The insulation rule ignores the fuel. A 4–400 kW boiler without special boilers locks the
    // insulation box, and every other case opens it.
    if (mittel && besondere == 0) {
        Sperren(CBDaemmung);
        LabelDaemmung->SetEnabled(false);
    } else {
        CBDaemmung->SetEnabled(true);
        LabelDaemmung->SetEnabled(true);
    }

    if (Standardkessel1Freigeben()) {
        LabelStandardkessel->SetEnabled(true);
        CBStandardkessel1->SetEnabled(true);
    } else {
        LabelStandardkessel->SetEnabled(false);
        Sperren(CBStandardkessel1);
    }
    // Called directly, so that the second standard-boiler box follows the state just given to the
    // first. This must come after the block above, because Standardkessel2Freigeben reads
    // CBStandardkessel1's enabled and checked state.
    CBStandardkessel1Click(CBStandardkessel1);
}

void TFormProjekteinstellungen::CBStandardkessel1Click(TObject*) {
    // Box 2 and its label follow Standardkessel2Freigeben. When it is false, the box is also
    // unchecked.
    if (Standardkessel2Freigeben()) {
        CBStandardkessel2->SetEnabled(true);
        LabelStandardkessel2->SetEnabled(true);
    } else {
        Sperren(CBStandardkessel2);
        LabelStandardkessel2->SetEnabled(false);
    }
}

// The tests run in order and the first one that matches decides. Example: inside temperature item
// 0, volume box unchecked, heating system 3, a 4–400 kW boiler and a fuel other than
// RBSonstigerBrennstoff returns true at the third test. An ItemIndex of -1 (nothing chosen) passes
// the first test without matching.
bool TFormProjekteinstellungen::Standardkessel1Freigeben() {
    // The primary energy demand is not limited: one of the two boiler conditions is asked for.
    const int innen = RGInnenTemp->ItemIndex();
    if (innen == 2 || innen == 1) {
        return true;
    }
    if (CBVolumenKleiner100->Checked()) {
        return true;
    }
    const int heizsystem = RGHeizsystem->ItemIndex();
    // Heating-system items 1 to 4 inclusive count here; item 0 and any item from 5 up do not.
    if (heizsystem >= 1 && heizsystem <= 4 && RBHeizkesselZw4Und400kW->Checked() &&
        !RBSonstigerBrennstoff->Checked()) {
        return true;
    }
    // When the extension button is checked, its box alone decides and the method returns. The
    // component-change test below is reached only when the extension button is off.
    if (RBBaulicheErweiterung->Checked()) {
        return !CBBaulicheErweiterung1->Checked();
    }
    if (RBAenderungVonBauteilen->Checked()) {
        return !CB50ProzentAnforderung->Checked();
    }
    return false;
}

// True only if box 1 is enabled but unchecked, the building is existing and inside-temperature
// item 0 is chosen. A box locked by Sperren is unchecked, but it already fails the first test.
bool TFormProjekteinstellungen::Standardkessel2Freigeben() {
    return CBStandardkessel1->Enabled() && !CBStandardkessel1->Checked() &&
           RBBestehendeGebaeude->Checked() && RGInnenTemp->ItemIndex() == 0;
}

// ---- Ventilation ----

void TFormProjekteinstellungen::RBRaumlufttechnischeAnlageClick(TObject* Sender) {
    // Decided by Sender, not by which button is checked. Any Sender other than RBKeineAnlage,
    // nullptr included, takes the plant path and enables all ten controls.
    const bool anlage = Sender != RBKeineAnlage;
    for (TControl* c : std::initializer_list<TControl*>{
             LabelAnlagenluftwechsel, LabelHinweisLA, LabelNutzungsfaktor, EditNutzungsfaktor,
             LabelAnteilAbluftanlage, LabelAnteilAbluftanlageProzent, EditAnteilAbluftanlage,
             RGDarstellungsvariante, GBAnlagenaufwandszahl, GBEinstellungen}) {
        c->SetEnabled(anlage);
    }
    // Heat recovery can be set only for the supply-and-exhaust plant. For any other Sender the box
    // is cleared and locked.
    if (Sender == RBZuUndAbluftanlage) {
        CBMitWaermerueckgewinnung->SetEnabled(true);
    } else {
        Sperren(CBMitWaermerueckgewinnung);
    }
}

// ---- Thermal bridges ----

void TFormProjekteinstellungen::RBWaermebrueckenClick(TObject* Sender) {
    // Asks only when the choice without proof or RadioButton21 meets a checked simplified method.
    // While zodudovu::DatenLaden is true, no box is shown and the click is applied as it comes.
    if ((Sender == OhneNachweis || Sender == RadioButton21) &&
        CBVereinfachtesVerfahren->Checked() && !zodudovu::DatenLaden) {
        // OK gives up the simplified method and falls through to set Edit17 from Sender. Any other
        // answer puts the choice back on RadioButton20, locks Edit17 and returns early.
        if (Meldung(101, 102, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK) {
            CBVereinfachtesVerfahren->SetChecked(false);
        } else {
            RadioButton20->SetChecked(true);
            Edit17->SetEnabled(false);
            return;
        }
    }
    // Edit17 is enabled only for RadioButton21. Example: RadioButton20 disables it.
    Edit17->SetEnabled(Sender == RadioButton21);
}

// A page that appears does not run the click handler, so Edit17 is restated here from
// RadioButton21's checked state.
void TFormProjekteinstellungen::TabSheetWaermebrueckenShow(TObject*) {
    Edit17->SetEnabled(RadioButton21->Checked());
}

// ---- Passive house (a page no sequence shows) ----

void TFormProjekteinstellungen::RBPassivhausClick(TObject*) {
    // Each edit follows its own box, independently of the other. The handler ignores its argument.
    EditID102->SetEnabled(CheckBox125->Checked());
    EditID106->SetEnabled(ErweitertePrfungPassivhaus->Checked());
}

// Sender is passed on, but RBPassivhausClick ignores it, so any Sender gives the same result.
void TFormProjekteinstellungen::TabSheetPassivhausShow(TObject* Sender) {
    RBPassivhausClick(Sender);
}

// ---- Significant change ----

void TFormProjekteinstellungen::TabSheetAenderungShow(TObject*) {
    // The replaced components and every measure of the component pages; the curtain walls do
    // not count.
    int n = 0;
    // Counts checked boxes among the 26 listed.
    for (TCheckBox* c :
         {CheckBox7,  CheckBox9,  CheckBox12, CheckBox13, CheckBox63, CheckBox64, CheckBox65,
          CheckBox66, CheckBox67, CheckBox68, CheckBox69, CheckBox70, CheckBox71, CheckBox72,
          CheckBox73, CheckBox74, CheckBox75, CheckBox76, CheckBox77, CheckBox78, CheckBox79,
          CheckBox80, CheckBox81, CheckBox82, CheckBox83, CheckBox84}) {
        n += c->Checked() ? 1 : 0;
    }
    // Rewritten on every show of the page, so a manual change to CBDreiAenderungen lasts only
    // until the page is shown again. Example: two boxes checked gives n = 2, so it is unchecked
    // and the label hides.
    CBDreiAenderungen->SetChecked(n >= 3);
    // Called directly so the label follows the box just set.
    CheckBox108Click(CheckBox108);
}

// The label is visible only while both boxes are checked.
void TFormProjekteinstellungen::CheckBox108Click(TObject*) {
    LabelWesentlicheAenderung->SetVisible(CheckBox108->Checked() && CBDreiAenderungen->Checked());
}
