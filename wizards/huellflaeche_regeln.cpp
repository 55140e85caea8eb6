// The handlers of the envelope-area pages: facade and curtain wall, the nested shading and
// component-change wizards, the window-share boxes, the ground construction, soil and wind
// values, the unheated zones and the value buttons of the sunspace pages.
#include "wizards/bauteil_wizard_daten.h"
#include "wizards/huellflaeche.h"
#include "wizards/wizard_rahmen.h"
#include "wizards/zodudovu_texte.h"

#include <algorithm>

using namespace formulare;
using zodudovu::A;

// ---- Facade and curtain wall --------------------------------------------------------------

void TForm1::CBFassadeClick(TObject*) {
    if (CBFassade->Checked()) {
        CBVorhangfassade->SetEnabled(true);
    } else {
        CBVorhangfassade->SetEnabled(false);
        CBVorhangfassade->SetChecked(false);
    }
}

void TForm1::CBVorhangfassadeClick(TObject*) {
    // Ticking the curtain wall enables the glazed-facade box but also clears it, so the user must
    // tick it again. The measure button is enabled only when zodudovu::MassnahmeErlaubt is set.
    // Unticking disables and clears the whole group.
    if (CBVorhangfassade->Checked()) {
        CBVerglasteFassade->SetEnabled(true);
        CBVerglasteFassade->SetChecked(false);
        LabelVorhangfassade->SetEnabled(true);
        ButtonMassnahmeVorhangfassade->SetEnabled(zodudovu::MassnahmeErlaubt);
    } else {
        CBVerglasteFassade->SetEnabled(false);
        CBVerglasteFassade->SetChecked(false);
        LabelVorhangfassade->SetEnabled(false);
        ButtonMassnahmeVorhangfassade->SetEnabled(false);
    }
}

// Applies both box rules again whenever the page is shown, so states that were set while the page
// was hidden match the enablement rules.
void TForm1::TabSheet2Show(TObject*) {
    if (CBFassade->Checked()) {
        CBVorhangfassade->SetEnabled(true);
    } else {
        CBVorhangfassade->SetEnabled(false);
        CBVorhangfassade->SetChecked(false);
    }
    // As the box's own rule, but a ticked curtain wall keeps the glazed-facade box as it is.
    if (CBVorhangfassade->Checked()) {
        CBVerglasteFassade->SetEnabled(true);
        LabelVorhangfassade->SetEnabled(true);
        ButtonMassnahmeVorhangfassade->SetEnabled(zodudovu::MassnahmeErlaubt);
    } else {
        CBVerglasteFassade->SetEnabled(false);
        CBVerglasteFassade->SetChecked(false);
        LabelVorhangfassade->SetEnabled(false);
        ButtonMassnahmeVorhangfassade->SetEnabled(false);
    }
}

// Without data nothing can be edited, so the click does nothing.
void TForm1::ButtonMassnahmeVorhangfassadeClick(TObject*) {
    if (!daten_) {
        return;
    }
    // The four curtain-wall values travel to the component-change wizard in a
    // TBauteilAnforderungDaten. They are copied back only when the wizard returns true, so
    // cancelling leaves daten_ untouched.
    TBauteilAnforderungDaten a;
    a.VFErsetzt = daten_->VorhangfassadeMassnahme1;
    a.VFFuellung = daten_->VorhangfassadeMassnahme2;
    a.VFSonderverglasung = daten_->VorhangfassadeMassnahme3;
    a.UVorhangfassade = daten_->VorhangfassadeWert;
    if (StartBauteilAenderung(&a, 6, zodudovu::HilfePfad, formulare::Application->Handle)) {
        daten_->VorhangfassadeMassnahme1 = a.VFErsetzt;
        daten_->VorhangfassadeMassnahme2 = a.VFFuellung;
        daten_->VorhangfassadeMassnahme3 = a.VFSonderverglasung;
        daten_->VorhangfassadeWert = a.UVorhangfassade;
    }
}

// ---- Shading ------------------------------------------------------------------------------

void TForm1::VerschattungZeigen(const TVerschattungDaten& v) {
    // The F_s label shows the product of the three partial factors, to two decimals. For example
    // 0.9, 0.8 and 1.0 give 0.72.
    LabelF_c->SetCaption(zodudovu::ZahlAlsText(v.Fc, 2));
    LabelF_s->SetCaption(zodudovu::ZahlAlsText(v.FVerbauung * v.FUeberhang * v.FSeitenwinkel, 2));
}

// Without data there is no shading to edit, so the click is ignored.
void TForm1::BitBtn1Click(TObject*) {
    if (!daten_) {
        return;
    }
    // Field by field; the texts as zero-terminated strings within their fields.
    const TVerschattungDaten& q = daten_->Verschattung;
    // The wizard edits this separate copy. daten_->Verschattung is replaced only when the wizard
    // succeeds, and the labels are then refreshed from the accepted values.
    TVerschattungDaten v;
    zodudovu::FeldSetzen(v.BeweglichText, sizeof v.BeweglichText,
                         zodudovu::FeldText(q.BeweglichText, sizeof q.BeweglichText));
    v.FcBeweglich = q.FcBeweglich;
    zodudovu::FeldSetzen(v.SonnenschutzText, sizeof v.SonnenschutzText,
                         zodudovu::FeldText(q.SonnenschutzText, sizeof q.SonnenschutzText));
    v.Fc = q.Fc;
    v.FVerbauung = q.FVerbauung;
    v.FUeberhang = q.FUeberhang;
    v.FSeitenwinkel = q.FSeitenwinkel;
    v.Verbauungswinkel = q.Verbauungswinkel;
    v.Ueberhangswinkel = q.Ueberhangswinkel;
    v.Seitenwinkel = q.Seitenwinkel;
    if (!StartVerschattungWizard(&v, zodudovu::HilfePfad, formulare::Application->Handle)) {
        return;
    }
    daten_->Verschattung = v;
    VerschattungZeigen(v);
}

// ---- Window-share boxes -------------------------------------------------------------------

void TForm1::CB_FlaechenanteilClick(TObject*) {
    // The two window-share boxes mirror each other on every click, except while
    // zodudovu::HuellDatenLaden is set. During loading each box keeps the state it was given.
    if (!zodudovu::HuellDatenLaden) {
        CB_Flaechenanteil2->SetChecked(CB_Flaechenanteil->Checked());
    }
}

void TForm1::CB_Flaechenanteil2Click(TObject*) {
    if (!zodudovu::HuellDatenLaden) {
        CB_Flaechenanteil->SetChecked(CB_Flaechenanteil2->Checked());
    }
}

// ---- Ground construction ------------------------------------------------------------------

void TForm1::BilderErdberuehrtVerbergen() {
    // Hides all six pictures and captions, so that after a choice exactly one image and its label
    // are visible.
    for (TControl* c : std::initializer_list<TControl*>{ImageBP, ImageWRD, ImageSRD, ImageKK,
                                                        ImageBK, ImageUBK, LabelBP, LabelWRD,
                                                        LabelSRD, LabelKK, LabelBK, LabelUBK}) {
        c->Hide();
    }
}

// The three slab buttons get the window title Text(221), a space and their own caption. Every
// other button uses its caption alone.
void TForm1::KonstruktionsTitel(TRadioButton* knopf) {
    if (knopf == RadioButtonOhneRD || knopf == RadioButtonMitWaagerechterRD ||
        knopf == RadioButtonMitSenkrechterRD) {
        SetCaption(zodudovu::Text(221) + " " + knopf->Caption());
    } else {
        SetCaption(knopf->Caption());
    }
}

// Only radio buttons are handled. Any other sender is ignored.
void TForm1::RadioButtonOnClick(TObject* Sender) {
    auto* knopf = dynamic_cast<TRadioButton*>(Sender);
    if (!knopf) {
        return;
    }
    KonstruktionsTitel(knopf);
    // One row per construction button: the image and label to show, and whether each of the three
    // option boxes is allowed.
    struct TRegel {
        TRadioButton* knopf;
        TImage* bild;
        TLabel* label;
        bool grundwasser;
        bool perimeter;
        bool breite;
    };
    // For example, MitWaagerechterRD enables groundwater and wide edge insulation, and disables
    // and clears the perimeter-insulation box.
    const TRegel regeln[] = {
        {RadioButtonOhneRD, ImageBP, LabelBP, true, false, false},
        {RadioButtonMitWaagerechterRD, ImageWRD, LabelWRD, true, false, true},
        {RadioButtonMitSenkrechterRD, ImageSRD, LabelSRD, true, false, true},
        {RadioButtonAufgestaenderteBP, ImageKK, LabelKK, false, false, false},
        {RadioButtonBeheizterKeller, ImageBK, LabelBK, false, false, false},
        {RadioButtonUnbeheizterKeller, ImageUBK, LabelUBK, false, true, false},
    };
    for (const TRegel& r : regeln) {
        if (r.knopf != knopf) {
            continue;
        }
        BilderErdberuehrtVerbergen();
        r.bild->Show();
        r.label->Show();
        // Disabling a box also unticks it, so an option that does not apply to the chosen
        // construction is never stored as ticked.
        auto kasten = [](TCheckBox* c, bool an) {
            c->SetEnabled(an);
            if (!an) {
                c->SetChecked(false);
            }
        };
        kasten(CBGrundwasser, r.grundwasser);
        kasten(CBKellerdeckeMitPerimeterdaemmung, r.perimeter);
        kasten(CBBreiteRanddaemmung, r.breite);
    }
}

// Sets the same enablement as the click table from the checked button and updates the title. It
// does not untick boxes or switch pictures.
void TForm1::TabSheetErdberuehrteBauteileShow(TObject*) {
    const bool platte = RadioButtonOhneRD->Checked() || RadioButtonMitWaagerechterRD->Checked() ||
                        RadioButtonMitSenkrechterRD->Checked();
    CBGrundwasser->SetEnabled(platte);
    CBBreiteRanddaemmung->SetEnabled(RadioButtonMitWaagerechterRD->Checked() ||
                                     RadioButtonMitSenkrechterRD->Checked());
    CBKellerdeckeMitPerimeterdaemmung->SetEnabled(RadioButtonUnbeheizterKeller->Checked());
    for (TRadioButton* r :
         {RadioButtonOhneRD, RadioButtonMitWaagerechterRD, RadioButtonMitSenkrechterRD,
          RadioButtonAufgestaenderteBP, RadioButtonBeheizterKeller, RadioButtonUnbeheizterKeller}) {
        if (r->Checked()) {
            KonstruktionsTitel(r);
        }
    }
}

// ---- Soil and wind ------------------------------------------------------------------------

void TForm1::RadioGroupOnClick(TObject* Sender) {
    // The item index picks the value from the group's table. When nothing is selected or the index
    // is beyond the table, 0 is shown instead.
    if (Sender == RadioGroup4) {
        static const double kLambda[] = {2.0, 1.5, 2.0, 3.5, 2.0};
        const int i = RadioGroup4->ItemIndex();
        Edit1->SetText(zodudovu::ZahlAlsText(i >= 0 && i < 5 ? kLambda[i] : 0.0, 1));
    } else if (Sender == RadioGroup5) {
        static const double kFw[] = {0.02, 0.05, 0.10};
        const int i = RadioGroup5->ItemIndex();
        Label23->SetCaption(zodudovu::ZahlAlsText(i >= 0 && i < 3 ? kFw[i] : 0.0, 2));
    }
}

// ---- Low-heated and unheated zones --------------------------------------------------------

void TForm1::RBHFNiedrigBeheiztClick(TObject*) {
    // Both the low-heated and the sunspace choice disable and clear the cellar-ceiling and
    // perimeter boxes.
    if (RBHFNiedrigBeheizt->Checked() || RBHFGlasvorbau->Checked()) {
        CBKellerdecke->SetChecked(false);
        CBKellerdecke->SetEnabled(false);
        CBPerimeterdaemmung->SetChecked(false);
        CBPerimeterdaemmung->SetEnabled(false);
    }
}

// Only the cellar-ceiling box is enabled here. The perimeter box waits until the cellar ceiling is
// ticked.
void TForm1::RBHFUnbeheiztClick(TObject*) {
    if (RBHFUnbeheizt->Checked()) {
        CBKellerdecke->SetEnabled(true);
    }
}

// Perimeter insulation is available only while the cellar-ceiling box is ticked. Unticking clears
// it first.
void TForm1::CBKellerdeckeClick(TObject*) {
    if (CBKellerdecke->Checked()) {
        CBPerimeterdaemmung->SetEnabled(true);
    } else {
        CBPerimeterdaemmung->SetChecked(false);
        CBPerimeterdaemmung->SetEnabled(false);
    }
}

// On showing the page, an unheated zone enables both boxes without checking whether the cellar
// ceiling is ticked. Any other zone disables and clears both.
void TForm1::TabSheetHFUnbeheiztShow(TObject*) {
    if (RBHFUnbeheizt->Checked()) {
        CBKellerdecke->SetEnabled(true);
        CBPerimeterdaemmung->SetEnabled(true);
    } else {
        CBKellerdecke->SetChecked(false);
        CBKellerdecke->SetEnabled(false);
        CBPerimeterdaemmung->SetChecked(false);
        CBPerimeterdaemmung->SetEnabled(false);
    }
}

// ---- Sunspace value buttons ---------------------------------------------------------------

void TForm1::GVerglasungOnClick(TObject* Sender) {
    static const char* const kG[] = {"0,87", "0,75", "0,60", "0,65",
                                     "0,45", "0,35", "0,50", "0,10"};
    auto* b = dynamic_cast<TButton*>(Sender);
    // The button's Tag selects the value and the text. Tags outside 0..7 are ignored. For example,
    // Tag 3 sets "0,65" and text 225.
    if (!b || b->Tag < 0 || b->Tag >= 8) {
        return;
    }
    EditgVerglasung->SetText(kG[b->Tag]);
    EditVerglasung->SetText(zodudovu::Text(UINT(222 + b->Tag)));
}

namespace {

// Shared by the floor-area and partition-wall buttons. Its nine entries match the Tag bound of 9
// in both handlers.
const char* const kAlpha[] = {"0,4", "0,6", "0,8", "0,8", "0,6", "0,6", "0,8", "0,2", "0,6"};

} // namespace

// For example, Tag 2 writes "0,8" into the value field and Text(232) into the description field.
void TForm1::AlphaBodenflaecheOnClick(TObject* Sender) {
    auto* b = dynamic_cast<TButton*>(Sender);
    if (!b || b->Tag < 0 || b->Tag >= 9) {
        return;
    }
    EditAlphaBodenflaeche->SetText(kAlpha[b->Tag]);
    EditBodenflaeche->SetText(zodudovu::Text(UINT(230 + b->Tag)));
}

void TForm1::AlphaTrennwandOnClick(TObject* Sender) {
    auto* b = dynamic_cast<TButton*>(Sender);
    if (!b || b->Tag < 0 || b->Tag >= 9) {
        return;
    }
    EditAlphaTrennwand->SetText(kAlpha[b->Tag]);
    EditTrennwand->SetText(zodudovu::Text(UINT(230 + b->Tag)));
}
