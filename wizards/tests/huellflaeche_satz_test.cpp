// The envelope-area record through StartWizard: what the form shows of every field, what
// "Fertig" writes back, and what Cancel leaves.
#include "huellflaeche_umgebung.h"

#include <functional>

using namespace formulare;
using hftest::Satz;
using zodudovu::A;

namespace {

class HuellflaechenSatz : public hftest::HFFormTest {
protected:
    // Runs StartWizard; `skript` works on the open form, then the way of the record's kind
    // is walked to "Fertig" (or the form is cancelled).
    bool Starten(THuellflaechenDaten& d, std::function<void(TForm1&)> skript, bool fertig = true,
                 bool massnahme = false) {
        SetFormModalHaken([&](TForm& f) {
            auto* h = dynamic_cast<TForm1*>(&f);
            if (!h) {
                return;
            }
            if (skript) {
                skript(*h);
            }
            if (!fertig) {
                h->BitBtnAbbruch->Click();
                return;
            }
            for (int i = 0; i < 8 && !h->BitBtnFertig->Visible(); ++i) {
                h->BitBtnWeiter->Click();
            }
            h->BitBtnFertig->Click();
        });
        return StartWizard(&d, "viruzo.hlp", massnahme, nullptr);
    }
};

} // namespace

TEST_F(HuellflaechenSatz, FormZeigtJedesFeldInSeinemFormat) {
    THuellflaechenDaten d = Satz();
    d.LambdaErdreich = 0.12345;
    Oeffnen(d);
    EXPECT_EQ(form->Edit10->Text(), "Nordfassade");
    EXPECT_EQ(form->RadioGroupHuellflaeche->ItemIndex(), 0);
    EXPECT_EQ(form->Caption(), A("Hüllfläche zur Außenluft"));
    EXPECT_EQ(form->ComboBox1->ItemIndex(), 7);
    EXPECT_EQ(form->Edit14->Text(), "90");
    EXPECT_EQ(form->LabelF_c->Caption(), "0.30");
    EXPECT_EQ(form->LabelF_s->Caption(), "0.36");
    EXPECT_TRUE(form->CBFassade->Checked());
    EXPECT_TRUE(form->CB_Flaechenanteil->Checked());
    EXPECT_TRUE(form->CB_Flaechenanteil2->Checked());
    EXPECT_FALSE(form->CheckBox1->Checked());
    // The record's conductivity replaces the soil group's default.
    EXPECT_EQ(form->RadioGroup4->ItemIndex(), 1);
    EXPECT_EQ(form->Edit1->Text(), "0.123");
    EXPECT_EQ(form->EditWaermekapazitaet->Text(), "3.0");
    EXPECT_EQ(form->Edit25->Text(), "42.50");
    EXPECT_EQ(form->Edit3->Text(), "42.50");
    EXPECT_EQ(form->Label25->Caption(), "123.46");
    EXPECT_EQ(form->Edit5->Text(), "1.000");
    EXPECT_EQ(form->EditTiefeRD->Text(), "1.000");
    EXPECT_EQ(form->EditRRD->Text(), "0.040");
    EXPECT_EQ(form->Label23->Caption(), "0.05");
    EXPECT_EQ(form->Edit18->Text(), "30");
    EXPECT_EQ(form->Edit21->Text(), "0.5");
    EXPECT_TRUE(form->RadioButtonOhneRD->Checked());
    EXPECT_TRUE(form->RBHFUnbeheizt->Checked());
    EXPECT_TRUE(form->CheckBox3->Checked());
    EXPECT_TRUE(form->CBFensterInTrennwand->Checked());
    EXPECT_EQ(form->EditVerglasung->Text(), "Doppelverglasung");
}

// "Fertig" without changes: every field comes back as the formats of the fill leave it;
// FlaecheA is never written, the edge insulation of kind 0 keeps its values, and the window
// take-over is always written.
TEST_F(HuellflaechenSatz, FertigOhneAenderungSchreibtJedesFeldZurueck) {
    THuellflaechenDaten d = Satz();
    d.LambdaErdreich = 0.12345;
    d.Neigung = 44.6;
    d.FensterUebernehmen = 1;
    d.FlaecheA = 123.456;
    d.RanddaemmungDicke = 0.06789;
    const THuellflaechenDaten vorher = d;
    EXPECT_TRUE(Starten(d, nullptr));
    THuellflaechenDaten erwartet = vorher;
    erwartet.LambdaErdreich = 0.123;
    erwartet.Neigung = 45;
    erwartet.FensterUebernehmen = 0;
    EXPECT_EQ(std::memcmp(&d, &erwartet, sizeof d), 0);
    EXPECT_DOUBLE_EQ(d.FlaecheA, 123.456);
    EXPECT_DOUBLE_EQ(d.RanddaemmungDicke, 0.06789);
}

TEST_F(HuellflaechenSatz, AbbruchLaesstDenSatzUndGibtFalse) {
    THuellflaechenDaten d = Satz();
    const THuellflaechenDaten vorher = d;
    EXPECT_FALSE(Starten(
        d,
        [](TForm1& f) {
            f.Edit10->SetText("anders");
            f.RadioGroupHuellflaeche->SetItemIndex(3);
        },
        false));
    EXPECT_EQ(std::memcmp(&d, &vorher, sizeof d), 0);
    // The title bar's close is a cancel too.
    EXPECT_FALSE(Starten(
        d, [](TForm1& f) { f.TitelleisteSchliessen(); }, false));
    EXPECT_EQ(std::memcmp(&d, &vorher, sizeof d), 0);
}

TEST_F(HuellflaechenSatz, WindschutzfaktorFolgtDerLage) {
    struct TFall {
        int16_t lage;
        double vorher;
        double erwartet;
    };
    const TFall faelle[] = {
        {0, 0.7, 0.02}, {1, 0.7, 0.05}, {2, 0.7, 0.10}, {-1, 0.7, 0.7}, {5, 0.3, 0.3}};
    for (const TFall& f : faelle) {
        THuellflaechenDaten d = Satz();
        d.WindLage = f.lage;
        d.Windschutzfaktor = f.vorher;
        EXPECT_TRUE(Starten(d, nullptr));
        EXPECT_DOUBLE_EQ(d.Windschutzfaktor, f.erwartet) << f.lage;
    }
    // A position chosen in the form.
    THuellflaechenDaten d = Satz();
    EXPECT_TRUE(Starten(d, [](TForm1& f) { f.RadioGroup5->SetItemIndex(2); }));
    EXPECT_EQ(d.WindLage, 2);
    EXPECT_DOUBLE_EQ(d.Windschutzfaktor, 0.10);
}

// The edge-insulation triple comes from the page of the chosen kind: horizontal (1) from
// Edit5 to Edit7, vertical (2) from the three RD edits; the other kinds keep it.
TEST_F(HuellflaechenSatz, RanddaemmungNachArt) {
    struct TFall {
        int16_t art;
        double breite, lambda, dicke;
    };
    const TFall faelle[] = {{0, 1.0, 0.04, 0.06}, {1, 2.5, 0.035, 0.08}, {2, 0.75, 0.045, 0.1},
                            {3, 1.0, 0.04, 0.06}, {4, 1.0, 0.04, 0.06},  {5, 1.0, 0.04, 0.06},
                            {6, 1.0, 0.04, 0.06}};
    for (const TFall& f : faelle) {
        THuellflaechenDaten d = Satz();
        d.HuellflaechenTyp = 1;
        d.ErdberuehrtArt = f.art;
        EXPECT_TRUE(Starten(d, [](TForm1& h) {
            h.Edit5->SetText("2.5");
            h.Edit6->SetText("0.035");
            h.Edit7->SetText("0,08");
            h.EditTiefeRD->SetText("0.75");
            h.EditRRD->SetText("0.045");
            h.EditDickeRD->SetText("0.1");
        }));
        EXPECT_EQ(d.ErdberuehrtArt, f.art);
        EXPECT_DOUBLE_EQ(d.RanddaemmungBreite, f.breite) << f.art;
        EXPECT_DOUBLE_EQ(d.RanddaemmungLambda, f.lambda) << f.art;
        EXPECT_DOUBLE_EQ(d.RanddaemmungDicke, f.dicke) << f.art;
    }
}

// The hidden construction 6 (partly heated cellar) is selected on entry and written back;
// codes without a button select none and come back unchanged.
TEST_F(HuellflaechenSatz, VerdeckteKonstruktionUndCodesOhneKnopf) {
    THuellflaechenDaten d = Satz();
    d.HuellflaechenTyp = 1;
    d.ErdberuehrtArt = 6;
    Oeffnen(d);
    EXPECT_TRUE(form->RadioButtonTeilweiseBeheizterKeller->Checked());
    for (TRadioButton* r : {form->RadioButtonOhneRD, form->RadioButtonMitWaagerechterRD,
                            form->RadioButtonMitSenkrechterRD, form->RadioButtonAufgestaenderteBP,
                            form->RadioButtonBeheizterKeller, form->RadioButtonUnbeheizterKeller}) {
        EXPECT_FALSE(r->Checked()) << r->Name;
    }
    EXPECT_TRUE(Starten(d, nullptr));
    EXPECT_EQ(d.ErdberuehrtArt, 6);

    THuellflaechenDaten e = Satz();
    e.ErdberuehrtArt = 9;
    e.UnbeheiztArt = -3;
    EXPECT_TRUE(Starten(e, nullptr));
    EXPECT_EQ(e.ErdberuehrtArt, 9);
    EXPECT_EQ(e.UnbeheiztArt, -3);
}

// Flowing ground water is shown only for the slab constructions; a cellar clears it.
TEST_F(HuellflaechenSatz, GrundwasserNurBeiBodenplatten) {
    for (int16_t art : {0, 1, 2, 3, 4, 5}) {
        THuellflaechenDaten d = Satz();
        d.HuellflaechenTyp = 1;
        d.ErdberuehrtArt = art;
        d.Grundwasser = 1;
        EXPECT_TRUE(Starten(d, nullptr));
        EXPECT_EQ(d.Grundwasser, art <= 2 ? 1 : 0) << art;
    }
}

// Everything typed on the pages of a sunspace comes back, the texts within their fields.
TEST_F(HuellflaechenSatz, EingabenUndTexteImRahmenIhrerFelder) {
    THuellflaechenDaten d = Satz();
    d.HuellflaechenTyp = 2;
    d.UnbeheiztArt = 2;
    const std::string lang(200, 'x');
    EXPECT_TRUE(Starten(d, [&](TForm1& f) {
        f.Edit10->SetText("Glasvorbau Süd mit einem sehr langen Namen");
        f.Edit24->SetText(lang);
        f.EditVerglasung->SetText(lang);
        f.EditBodenflaeche->SetText(lang);
        f.EditTrennwand->SetText(lang);
        f.Edit20->SetText("75,5");
        f.CheckBox1->SetChecked(true);
        f.CBFensterInTrennwand->SetChecked(false);
    }));
    EXPECT_EQ(std::strlen(d.Bezeichnung), 29u);
    EXPECT_EQ(std::strlen(d.ErdreichBezeichnung), 49u);
    EXPECT_EQ(std::strlen(d.VerglasungText), 80u);
    EXPECT_EQ(std::strlen(d.BodenflaecheText), 80u);
    EXPECT_EQ(std::strlen(d.TrennwandText), 80u);
    EXPECT_DOUBLE_EQ(d.GlasvorbauVolumen, 75.5);
    EXPECT_EQ(d.FensterUebernehmen, 1);
    EXPECT_EQ(d.FensterInTrennwand, 0);
    EXPECT_EQ(d.UnbeheiztArt, 2);
}
