// The handlers of the envelope-area pages: facade and curtain wall with the nested
// component-change wizard, the nested shading wizard, the window-share boxes, the ground
// constructions, soil and wind values, the unheated zones, the sunspace value buttons and the
// bounds of the numeric edits.
#include "huellflaeche_umgebung.h"

#include "wizards/bauteil_wizard.h"
#include "wizards/verschattung.h"

#include <QImage>
#include <cstdio>

using namespace formulare;
using hftest::Satz;
using zodudovu::A;

namespace {

using HuellflaechenRegeln = hftest::HFFormTest;

} // namespace

TEST_F(HuellflaechenRegeln, FassadeUndVorhangfassade) {
    THuellflaechenDaten d = Satz();
    d.Vorhangfassade = 1;
    d.VerglasteFassade = 1;
    Oeffnen(d, true);
    // Filled: the glazed box set after the curtain wall's click.
    EXPECT_TRUE(form->CBVerglasteFassade->Checked());
    form->PageControl1->SetActivePage(form->Seiten[1]);
    EXPECT_TRUE(form->CBVerglasteFassade->Checked());
    EXPECT_TRUE(form->CBVerglasteFassade->Enabled());
    EXPECT_TRUE(form->ButtonMassnahmeVorhangfassade->Enabled());
    // Clearing the facade clears the curtain wall, whose own click clears the rest.
    form->CBFassade->SetChecked(false);
    EXPECT_FALSE(form->CBVorhangfassade->Checked());
    EXPECT_FALSE(form->CBVorhangfassade->Enabled());
    EXPECT_FALSE(form->CBVerglasteFassade->Checked());
    EXPECT_FALSE(form->CBVerglasteFassade->Enabled());
    EXPECT_FALSE(form->LabelVorhangfassade->Enabled());
    EXPECT_FALSE(form->ButtonMassnahmeVorhangfassade->Enabled());
    form->CBFassade->SetChecked(true);
    EXPECT_TRUE(form->CBVorhangfassade->Enabled());
    form->CBVorhangfassade->SetChecked(true);
    EXPECT_TRUE(form->ButtonMassnahmeVorhangfassade->Enabled());
    EXPECT_FALSE(form->CBVerglasteFassade->Checked());
    delete form;
    form = nullptr;

    // Without the measure allowed the button stays disabled whatever the boxes show.
    Oeffnen(d, false);
    form->PageControl1->SetActivePage(form->Seiten[1]);
    EXPECT_FALSE(form->ButtonMassnahmeVorhangfassade->Enabled());
    form->CBVorhangfassade->SetChecked(false);
    form->CBVorhangfassade->SetChecked(true);
    EXPECT_FALSE(form->ButtonMassnahmeVorhangfassade->Enabled());
}

// "Bauliche Maßnahme" opens the component-change wizard on "Vorhangfassaden" with the four
// values of the record; confirmed, they go into the caller's record at once.
TEST_F(HuellflaechenRegeln, MassnahmeVorhangfassadeSchreibtSofort) {
    THuellflaechenDaten d = Satz();
    d.Fassade = 1;
    d.Vorhangfassade = 1;
    d.VorhangfassadeMassnahme1 = 1;
    d.VorhangfassadeMassnahme2 = 0;
    d.VorhangfassadeMassnahme3 = 0;
    d.VorhangfassadeWert = 1.9;
    std::string seite;
    bool ersetzt = false;
    std::string u;
    SetFormModalHaken([&](TForm& f) {
        if (auto* h = dynamic_cast<TForm1*>(&f)) {
            h->BitBtnWeiter->Click();
            h->ButtonMassnahmeVorhangfassade->Click();
            h->BitBtnAbbruch->Click();
        } else if (auto* b = dynamic_cast<TFormBauteilAenderung*>(&f)) {
            seite = b->PageControl1->ActivePage()->Caption();
            ersetzt = b->Kasten(&TBauteilAnforderungDaten::VFErsetzt)->Checked();
            u = b->EditUVorhangfassade->Text();
            b->Kasten(&TBauteilAnforderungDaten::VFSonderverglasung)->SetChecked(true);
            b->EditUVorhangfassade->SetText("1,6");
            b->BitBtnOK->Click();
        }
    });
    EXPECT_FALSE(StartWizard(&d, "viruzo.hlp", true, nullptr));
    EXPECT_EQ(seite, "Vorhangfassaden");
    EXPECT_TRUE(ersetzt);
    EXPECT_EQ(u, "1.900");
    EXPECT_EQ(d.VorhangfassadeMassnahme1, 1);
    EXPECT_EQ(d.VorhangfassadeMassnahme2, 0);
    EXPECT_EQ(d.VorhangfassadeMassnahme3, 1);
    EXPECT_DOUBLE_EQ(d.VorhangfassadeWert, 1.6);
}

// "Verschattung" confirmed and the envelope-area wizard cancelled: the caller's record holds
// the new shading values already, and the labels show F_c and F_s.
TEST_F(HuellflaechenRegeln, VerschattungSchreibtSofortUndZeigtFaktoren) {
    THuellflaechenDaten d = Satz();
    std::string fc, fs;
    SetFormModalHaken([&](TForm& f) {
        if (auto* h = dynamic_cast<TForm1*>(&f)) {
            h->BitBtnWeiter->Click();
            h->BitBtn1->Click();
            fc = h->LabelF_c->Caption();
            fs = h->LabelF_s->Caption();
            h->BitBtnAbbruch->Click();
        } else if (auto* v = dynamic_cast<TFormVerschattung*>(&f)) {
            v->FcKnoepfe[1][4]->Click(); // 0,25
            v->Zellen[0][2][4]->Click(); // 20° O/W at 55°: 0.75
            v->EditFUeberhang->SetText("1");
            v->EditFSeitenwinkel->SetText("0.8");
            for (int i = 0; i < 4; ++i) {
                v->BitBtnWeiter->Click();
            }
            v->BitBtnFertig->Click();
        }
    });
    EXPECT_FALSE(StartWizard(&d, "viruzo.hlp", false, nullptr));
    EXPECT_DOUBLE_EQ(d.Verschattung.Fc, 0.25);
    EXPECT_DOUBLE_EQ(d.Verschattung.FVerbauung, 0.75);
    EXPECT_DOUBLE_EQ(d.Verschattung.Verbauungswinkel, 20);
    EXPECT_STREQ(d.Verschattung.BeweglichText, "Markise");
    EXPECT_EQ(fc, "0.25");
    EXPECT_EQ(fs, "0.60");
}

TEST_F(HuellflaechenRegeln, FensteranteilSpiegeltSichNurAusserhalbDesLadens) {
    THuellflaechenDaten d = Satz();
    d.Flaechenanteil = 0;
    Oeffnen(d);
    form->CB_Flaechenanteil->SetChecked(true);
    EXPECT_TRUE(form->CB_Flaechenanteil2->Checked());
    form->CB_Flaechenanteil2->SetChecked(false);
    EXPECT_FALSE(form->CB_Flaechenanteil->Checked());
    zodudovu::HuellDatenLaden = true;
    form->CB_Flaechenanteil->SetChecked(true);
    EXPECT_FALSE(form->CB_Flaechenanteil2->Checked());
    zodudovu::HuellDatenLaden = false;
}

TEST_F(HuellflaechenRegeln, KonstruktionenSchaltenBilderUndKaesten) {
    struct TFall {
        TRadioButton* TForm1::*knopf;
        TImage* TForm1::*bild;
        bool grundwasser, perimeter, breite;
    };
    const TFall faelle[] = {
        {&TForm1::RadioButtonOhneRD, &TForm1::ImageBP, true, false, false},
        {&TForm1::RadioButtonMitWaagerechterRD, &TForm1::ImageWRD, true, false, true},
        {&TForm1::RadioButtonMitSenkrechterRD, &TForm1::ImageSRD, true, false, true},
        {&TForm1::RadioButtonAufgestaenderteBP, &TForm1::ImageKK, false, false, false},
        {&TForm1::RadioButtonBeheizterKeller, &TForm1::ImageBK, false, false, false},
        {&TForm1::RadioButtonUnbeheizterKeller, &TForm1::ImageUBK, false, true, false},
    };
    THuellflaechenDaten d = Satz();
    d.HuellflaechenTyp = 1;
    d.ErdberuehrtArt = -1;
    Oeffnen(d);
    form->PageControl1->SetActivePage(form->Seiten[3]);
    for (const TFall& f : faelle) {
        // Every box ticked and enabled first, so that clearing shows.
        for (TCheckBox* c : {form->CBGrundwasser, form->CBKellerdeckeMitPerimeterdaemmung,
                             form->CBBreiteRanddaemmung}) {
            c->SetEnabled(true);
            c->SetChecked(true);
        }
        (form->*f.knopf)->SetChecked(true);
        const std::string name = (form->*f.knopf)->Name;
        for (TImage* i : {form->ImageBP, form->ImageWRD, form->ImageSRD, form->ImageKK,
                          form->ImageBK, form->ImageUBK}) {
            EXPECT_EQ(i->Visible(), i == form->*f.bild) << name << " " << i->Name;
        }
        EXPECT_EQ(form->CBGrundwasser->Enabled(), f.grundwasser) << name;
        EXPECT_EQ(form->CBGrundwasser->Checked(), f.grundwasser) << name;
        EXPECT_EQ(form->CBKellerdeckeMitPerimeterdaemmung->Enabled(), f.perimeter) << name;
        EXPECT_EQ(form->CBKellerdeckeMitPerimeterdaemmung->Checked(), f.perimeter) << name;
        EXPECT_EQ(form->CBBreiteRanddaemmung->Enabled(), f.breite) << name;
        EXPECT_EQ(form->CBBreiteRanddaemmung->Checked(), f.breite) << name;
    }
}

TEST_F(HuellflaechenRegeln, ErdreichUndWindWerte) {
    Oeffnen(Satz());
    const char* lambda[] = {"2.0", "1.5", "2.0", "3.5", "2.0"};
    for (int i = 4; i >= 0; --i) {
        form->RadioGroup4->SetItemIndex(i);
        EXPECT_EQ(form->Edit1->Text(), lambda[i]) << i;
    }
    const char* fw[] = {"0.02", "0.05", "0.10"};
    for (int i : {2, 0, 1}) {
        form->RadioGroup5->SetItemIndex(i);
        EXPECT_EQ(form->Label23->Caption(), fw[i]) << i;
    }
}

TEST_F(HuellflaechenRegeln, UnbeheizteZonen) {
    THuellflaechenDaten d = Satz();
    d.HuellflaechenTyp = 2;
    d.UnbeheiztArt = 1;
    Oeffnen(d);
    form->PageControl1->SetActivePage(form->Seiten[15]);
    EXPECT_FALSE(form->CBKellerdecke->Enabled());
    form->RBHFUnbeheizt->SetChecked(true);
    EXPECT_TRUE(form->CBKellerdecke->Enabled());
    EXPECT_FALSE(form->CBPerimeterdaemmung->Enabled());
    form->CBKellerdecke->SetChecked(true);
    EXPECT_TRUE(form->CBPerimeterdaemmung->Enabled());
    form->CBPerimeterdaemmung->SetChecked(true);
    form->RBHFGlasvorbau->SetChecked(true);
    EXPECT_FALSE(form->CBKellerdecke->Checked());
    EXPECT_FALSE(form->CBKellerdecke->Enabled());
    EXPECT_FALSE(form->CBPerimeterdaemmung->Checked());
    EXPECT_FALSE(form->CBPerimeterdaemmung->Enabled());
}

TEST_F(HuellflaechenRegeln, WertknoepfeDesGlasvorbaus) {
    Oeffnen(Satz());
    const char* g[] = {"0.87", "0.75", "0.60", "0.65", "0.45", "0.35", "0.50", "0.10"};
    for (int i = 0; i < 8; ++i) {
        form->SBGVerglasung[std::size_t(i)]->Click();
        EXPECT_EQ(form->EditgVerglasung->Text(), g[i]) << i;
        EXPECT_EQ(form->EditVerglasung->Text(), zodudovu::Text(UINT(222 + i))) << i;
    }
    EXPECT_EQ(form->EditVerglasung->Text(),
              A("Absorb. opake Dämmschicht mit einfacher Glasabdeckung"));
    const char* alpha[] = {"0.4", "0.6", "0.8", "0.8", "0.6", "0.6", "0.8", "0.2", "0.6"};
    for (int i = 0; i < 9; ++i) {
        form->SBAlphaBodenflaeche[std::size_t(i)]->Click();
        EXPECT_EQ(form->EditAlphaBodenflaeche->Text(), alpha[i]) << i;
        EXPECT_EQ(form->EditBodenflaeche->Text(), zodudovu::Text(UINT(230 + i))) << i;
        form->SBAlphaTrennwand[std::size_t(i)]->Click();
        EXPECT_EQ(form->EditAlphaTrennwand->Text(), alpha[i]) << i;
        EXPECT_EQ(form->EditTrennwand->Text(), zodudovu::Text(UINT(230 + i))) << i;
    }
    EXPECT_EQ(form->EditTrennwand->Text(), A("Dach: Bitumendachbahn"));
}

// Every numeric edit refuses to be left with a value above its bound and lets the bound pass.
TEST_F(HuellflaechenRegeln, GrenzenDerZahlfelder) {
    const std::pair<const char*, double> grenzen[] = {
        {"Edit22", 1},
        {"Edit23", 1},
        {"EditgVerglasung", 1},
        {"EditAlphaBodenflaeche", 1},
        {"EditAlphaTrennwand", 1},
        {"Edit1", 10},
        {"EditWaermekapazitaet", 10},
        {"Edit4", 10},
        {"Edit5", 10},
        {"Edit6", 10},
        {"Edit7", 10},
        {"EditTiefeRD", 10},
        {"EditRRD", 10},
        {"EditDickeRD", 10},
        {"Edit8", 10},
        {"Edit9", 10},
        {"Edit17", 10},
        {"Edit15", 10},
        {"Edit19", 10},
        {"Edit13", 10},
        {"Edit14", 90},
        {"EditTiefeDerBodenplatte", 100},
        {"EditUmfangDerBodenplatte", 100},
        {"EditHoeheDerBodenplatte", 100},
        {"EditMittlereWindGeschwindigkeit", 100},
        {"Edit21", 100},
        {"Edit18", 100},
        {"Edit2", 100},
        {"Edit3", 10000},
        {"Edit20", 10000},
        {"Edit16", 10000},
        {"Edit25", 99999},
        {"Edit11", 999999},
        {"Edit12", 999999},
    };
    Oeffnen(Satz());
    ASSERT_EQ(form->ZahlFelder().size(), std::size(grenzen));
    Aktivieren();
    for (auto [name, max] : grenzen) {
        auto* edit = dynamic_cast<TEdit*>(form->FindComponent(name));
        ASSERT_NE(edit, nullptr) << name;
        TTabSheet* seite = nullptr;
        for (TWinControl* p = edit->Parent(); p && !seite; p = p->Parent()) {
            seite = dynamic_cast<TTabSheet*>(p);
        }
        form->PageControl1->SetActivePage(seite);
        edit->Show();
        edit->SetFocus();
        char zu[32];
        std::snprintf(zu, sizeof zu, "%.1f", max + (max >= 10000 ? 1 : 0.5));
        edit->SetText(zu);
        {
            TMessageBoxProtokoll boxen;
            form->BitBtnHilfe->SetFocus();
            EXPECT_TRUE(edit->Focused()) << name;
            ASSERT_EQ(boxen.Aufrufe().size(), 1u) << name;
            EXPECT_EQ(boxen.Aufrufe()[0].text.substr(0, 34), "Wert ist nicht im Bereich zwischen")
                << name;
        }
        char gut[32];
        std::snprintf(gut, sizeof gut, "%.1f", max);
        edit->SetText(gut);
        TMessageBoxProtokoll boxen;
        form->BitBtnHilfe->SetFocus();
        EXPECT_FALSE(edit->Focused()) << name;
        EXPECT_TRUE(boxen.Aufrufe().empty()) << name;
    }
}
