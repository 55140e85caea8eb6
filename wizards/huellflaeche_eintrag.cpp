// The entry of the envelope-area wizard: the start function, the record into the controls
// and the controls back into the record.
#include "wizards/huellflaeche.h"
#include "wizards/wizard_rahmen.h"

using namespace formulare;
using zodudovu::FeldSetzen;
using zodudovu::FeldText;
using zodudovu::ZahlAlsText;
using zodudovu::ZahlAusText;

namespace {

void ZahlZeigen(TEdit* e, double wert, int nachkomma) {
    e->SetText(ZahlAlsText(wert, nachkomma));
}

// An item index into a group; a value without an item selects none.
void Index(TRadioGroup* g, int16_t wert) {
    g->SetItemIndex(wert >= 0 && wert < g->Items().Count() ? wert : -1);
}

template <std::size_t N> void TextZeigen(TEdit* e, const char (&feld)[N]) {
    e->SetText(FeldText(feld, N));
}

template <std::size_t N> void TextZurueck(char (&feld)[N], const TEdit* e) {
    FeldSetzen(feld, N, e->Text());
}

// Ticks a box only when the flag is set, never clears it.
void Ankreuzen(TCheckBox* c, uint8_t wert) {
    if (wert != 0) {
        c->SetChecked(true);
    }
}

// Selects the button of the code; a code without a button selects none.
void Code(std::initializer_list<TRadioButton*> knoepfe, int16_t code) {
    int i = 0;
    for (TRadioButton* k : knoepfe) {
        if (i++ == code) {
            k->SetChecked(true);
        }
    }
}

// The code of the selected button, tested in order; the old value when none is selected.
int16_t CodeZurueck(std::initializer_list<TRadioButton*> knoepfe, int16_t alt) {
    int16_t i = 0;
    for (TRadioButton* k : knoepfe) {
        if (k->Checked()) {
            return i;
        }
        ++i;
    }
    return alt;
}

} // namespace

void TForm1::DatenZeigen(const THuellflaechenDaten& d) {
    TextZeigen(Edit10, d.Bezeichnung);
    Index(RadioGroupHuellflaeche, d.HuellflaechenTyp);
    Ankreuzen(CBFassade, d.Fassade);
    Ankreuzen(CBVorhangfassade, d.Vorhangfassade);
    // After the curtain wall, whose click clears it.
    Ankreuzen(CBVerglasteFassade, d.VerglasteFassade);
    CB_Flaechenanteil->SetChecked(d.Flaechenanteil != 0);
    CB_Flaechenanteil2->SetChecked(d.Flaechenanteil != 0);
    ComboBox1->SetItemIndex(
        d.Orientierung >= 0 && d.Orientierung < ComboBox1->Items().Count() ? d.Orientierung : -1);
    ZahlZeigen(Edit14, d.Neigung, 0);
    VerschattungZeigen(d.Verschattung);
    Index(RadioGroup2, d.Nachbargebaeude);
    Code({RBHFUnbeheizt, RBHFNiedrigBeheizt, RBHFGlasvorbau}, d.UnbeheiztArt);
    Code({RadioButtonOhneRD, RadioButtonMitWaagerechterRD, RadioButtonMitSenkrechterRD,
          RadioButtonAufgestaenderteBP, RadioButtonBeheizterKeller, RadioButtonUnbeheizterKeller,
          RadioButtonTeilweiseBeheizterKeller},
         d.ErdberuehrtArt);
    // After the construction buttons, whose clicks clear and disable these boxes.
    if (d.ErdberuehrtArt <= 2) {
        Ankreuzen(CBGrundwasser, d.Grundwasser);
    }
    Ankreuzen(CBBreiteRanddaemmung, d.BreiteRanddaemmung2m);
    Ankreuzen(CBKellerdeckeMitPerimeterdaemmung, d.Perimeterdaemmung);
    ZahlZeigen(Edit25, d.PerimeterP, 2);
    // The soil group writes its default conductivity, which the record's value replaces.
    Index(RadioGroup4, d.ErdreichKategorie);
    TextZeigen(Edit24, d.ErdreichBezeichnung);
    ZahlZeigen(Edit1, d.LambdaErdreich, 3);
    ZahlZeigen(EditWaermekapazitaet, d.WaermekapazitaetErdreich, 1);
    Label25->SetCaption(ZahlAlsText(d.FlaecheA, 2));
    ZahlZeigen(Edit3, d.PerimeterP, 2);
    ZahlZeigen(Edit4, d.WanddickeW, 3);
    ZahlZeigen(EditTiefeDerBodenplatte, d.TiefeZ, 3);
    ZahlZeigen(EditUmfangDerBodenplatte, d.OeffnungsflaecheEpsilon, 3);
    ZahlZeigen(EditHoeheDerBodenplatte, d.HoeheH, 3);
    ZahlZeigen(Edit5, d.RanddaemmungBreite, 3);
    ZahlZeigen(Edit6, d.RanddaemmungLambda, 3);
    ZahlZeigen(Edit7, d.RanddaemmungDicke, 3);
    ZahlZeigen(EditTiefeRD, d.RanddaemmungBreite, 3);
    ZahlZeigen(EditRRD, d.RanddaemmungLambda, 3);
    ZahlZeigen(EditDickeRD, d.RanddaemmungDicke, 3);
    ZahlZeigen(Edit2, d.KellerLuftwechsel, 2);
    ZahlZeigen(Edit11, d.KellerVolumen, 2);
    ZahlZeigen(Edit15, d.KellerUw, 3);
    ZahlZeigen(Edit19, d.KellerUf, 3);
    CheckBox2->SetChecked(d.Perimeterdaemmung != 0);
    CheckBox3->SetChecked(d.Trittschalldaemmung != 0);
    Index(RadioGroup5, d.WindLage);
    ZahlZeigen(EditMittlereWindGeschwindigkeit, d.Windgeschwindigkeit, 3);
    ZahlZeigen(Edit8, d.UKriechkellerWand, 3);
    ZahlZeigen(Edit9, d.RKriechkellerBoden, 3);
    Index(RadioGroup1, d.GlasvorbauVerglasung);
    CBFensterInTrennwand->SetChecked(d.FensterInTrennwand == 1);
    ZahlZeigen(Edit20, d.GlasvorbauVolumen, 2);
    ZahlZeigen(Edit21, d.GlasvorbauLuftwechsel, 1);
    ZahlZeigen(Edit22, d.GlasvorbauVerschattung, 2);
    ZahlZeigen(Edit23, d.GlasvorbauSonnenschutz, 2);
    ZahlZeigen(Edit16, d.GlasvorbauFlaeche, 2);
    ZahlZeigen(Edit18, d.GlasvorbauRahmenanteil, 0);
    ZahlZeigen(Edit17, d.GlasvorbauU, 3);
    TextZeigen(EditVerglasung, d.VerglasungText);
    ZahlZeigen(EditgVerglasung, d.gVerglasung, 2);
    ZahlZeigen(Edit12, d.BodenFlaeche, 2);
    ZahlZeigen(Edit13, d.BodenU, 3);
    TextZeigen(EditBodenflaeche, d.BodenflaecheText);
    ZahlZeigen(EditAlphaBodenflaeche, d.AlphaBodenflaeche, 2);
    TextZeigen(EditTrennwand, d.TrennwandText);
    ZahlZeigen(EditAlphaTrennwand, d.AlphaTrennwand, 2);
}

void TForm1::DatenLesen(THuellflaechenDaten& d) const {
    TextZurueck(d.Bezeichnung, Edit10);
    d.HuellflaechenTyp = int16_t(RadioGroupHuellflaeche->ItemIndex());
    d.Orientierung = int16_t(ComboBox1->ItemIndex());
    d.Neigung = ZahlAusText(Edit14->Text());
    d.Flaechenanteil = CB_Flaechenanteil->Checked() ? 1 : 0;
    d.Fassade = CBFassade->Checked() ? 1 : 0;
    d.Vorhangfassade = CBVorhangfassade->Checked() ? 1 : 0;
    d.VerglasteFassade = CBVerglasteFassade->Checked() ? 1 : 0;
    d.FensterUebernehmen = CheckBox1->Checked() ? 1 : 0;
    d.ErdberuehrtArt =
        CodeZurueck({RadioButtonOhneRD, RadioButtonMitWaagerechterRD, RadioButtonMitSenkrechterRD,
                     RadioButtonAufgestaenderteBP, RadioButtonBeheizterKeller,
                     RadioButtonUnbeheizterKeller, RadioButtonTeilweiseBeheizterKeller},
                    d.ErdberuehrtArt);
    d.ErdreichKategorie = int16_t(RadioGroup4->ItemIndex());
    TextZurueck(d.ErdreichBezeichnung, Edit24);
    d.LambdaErdreich = ZahlAusText(Edit1->Text());
    d.WaermekapazitaetErdreich = ZahlAusText(EditWaermekapazitaet->Text());
    d.Grundwasser = CBGrundwasser->Checked() ? 1 : 0;
    d.BreiteRanddaemmung2m = CBBreiteRanddaemmung->Checked() ? 1 : 0;
    d.TiefeZ = ZahlAusText(EditTiefeDerBodenplatte->Text());
    d.PerimeterP = ZahlAusText(Edit25->Text());
    d.WanddickeW = ZahlAusText(Edit4->Text());
    // The edge insulation from the page of its kind; the other kinds keep the caller's values.
    if (d.ErdberuehrtArt == 1) {
        d.RanddaemmungBreite = ZahlAusText(Edit5->Text());
        d.RanddaemmungLambda = ZahlAusText(Edit6->Text());
        d.RanddaemmungDicke = ZahlAusText(Edit7->Text());
    } else if (d.ErdberuehrtArt == 2) {
        d.RanddaemmungBreite = ZahlAusText(EditTiefeRD->Text());
        d.RanddaemmungLambda = ZahlAusText(EditRRD->Text());
        d.RanddaemmungDicke = ZahlAusText(EditDickeRD->Text());
    }
    d.WindLage = int16_t(RadioGroup5->ItemIndex());
    d.OeffnungsflaecheEpsilon = ZahlAusText(EditUmfangDerBodenplatte->Text());
    d.Windgeschwindigkeit = ZahlAusText(EditMittlereWindGeschwindigkeit->Text());
    d.HoeheH = ZahlAusText(EditHoeheDerBodenplatte->Text());
    static const double kFw[] = {0.02, 0.05, 0.10};
    if (d.WindLage >= 0 && d.WindLage <= 2) {
        d.Windschutzfaktor = kFw[d.WindLage];
    }
    d.UKriechkellerWand = ZahlAusText(Edit8->Text());
    d.RKriechkellerBoden = ZahlAusText(Edit9->Text());
    d.KellerLuftwechsel = ZahlAusText(Edit2->Text());
    d.KellerVolumen = ZahlAusText(Edit11->Text());
    d.KellerUw = ZahlAusText(Edit15->Text());
    d.KellerUf = ZahlAusText(Edit19->Text());
    d.Trittschalldaemmung = CheckBox3->Checked() ? 1 : 0;
    d.Perimeterdaemmung = CBKellerdeckeMitPerimeterdaemmung->Checked() ? 1 : 0;
    d.Nachbargebaeude = int16_t(RadioGroup2->ItemIndex());
    d.UnbeheiztArt =
        CodeZurueck({RBHFUnbeheizt, RBHFNiedrigBeheizt, RBHFGlasvorbau}, d.UnbeheiztArt);
    d.GlasvorbauVerglasung = int16_t(RadioGroup1->ItemIndex());
    d.FensterInTrennwand = CBFensterInTrennwand->Checked() ? 1 : 0;
    d.GlasvorbauVolumen = ZahlAusText(Edit20->Text());
    d.GlasvorbauLuftwechsel = ZahlAusText(Edit21->Text());
    d.GlasvorbauVerschattung = ZahlAusText(Edit22->Text());
    d.GlasvorbauSonnenschutz = ZahlAusText(Edit23->Text());
    d.GlasvorbauFlaeche = ZahlAusText(Edit16->Text());
    d.GlasvorbauRahmenanteil = ZahlAusText(Edit18->Text());
    d.GlasvorbauU = ZahlAusText(Edit17->Text());
    TextZurueck(d.VerglasungText, EditVerglasung);
    d.gVerglasung = ZahlAusText(EditgVerglasung->Text());
    d.BodenFlaeche = ZahlAusText(Edit12->Text());
    d.BodenU = ZahlAusText(Edit13->Text());
    TextZurueck(d.BodenflaecheText, EditBodenflaeche);
    d.AlphaBodenflaeche = ZahlAusText(EditAlphaBodenflaeche->Text());
    TextZurueck(d.TrennwandText, EditTrennwand);
    d.AlphaTrennwand = ZahlAusText(EditAlphaTrennwand->Text());
}

bool StartWizard(THuellflaechenDaten* daten, const char* hilfePfad, bool massnahmeErlaubt,
                 void* parent) {
    zodudovu::HuellDatenLaden = true;
    zodudovu::StartVorbereiten(hilfePfad, parent);
    zodudovu::MassnahmeErlaubt = massnahmeErlaubt;
    auto* form = new TForm1(nullptr);
    form->SetDaten(daten);
    if (daten) {
        form->DatenZeigen(*daten);
    }
    zodudovu::HuellDatenLaden = false;
    const bool ok = form->ShowModal() == mrOk;
    if (ok && daten) {
        form->DatenLesen(*daten);
    }
    delete form;
    return ok;
}
