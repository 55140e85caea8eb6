// The component-change wizard opens on the caller's page and writes every flag back on OK;
// the new-component wizard always starts with the first choice.
#include "platform/formulare/formular.h"
#include "platform/kern/hilfe.h"
#include "testing/test_hilfen.h"
#include "wizards/bauteil_wizard.h"
#include "wizards/wizard_rahmen.h"

#include <QImage>
#include <QWidget>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

using namespace formulare;
using zodudovu::A;

namespace {

class BauteilAenderung : public ::testing::Test {
protected:
    void SetUp() override {
        alt_ = SetFormModalHaken([](TForm&) {});
    }
    void TearDown() override { SetFormModalHaken(alt_); }

private:
    TFormModalHaken alt_;
};

} // namespace

TEST_F(BauteilAenderung, SeiteNachNummer) {
    const char* seiten[] = {"Außenwände", "Decken",     "Decken2",        "Anf W+D",
                            "Fenster",    "Außentüren", "Vorhangfassaden"};
    for (int nummer = -1; nummer <= 9; ++nummer) {
        TBauteilAnforderungDaten d;
        std::string seite;
        SetFormModalHaken([&](TForm& f) {
            seite = dynamic_cast<TFormBauteilAenderung&>(f).PageControl1->ActivePage()->Caption();
        });
        EXPECT_FALSE(StartBauteilAenderung(&d, nummer, "viruzo.hlp", nullptr));
        const char* erwartet = nummer >= 0 && nummer <= 6 ? seiten[nummer] : "Außentüren";
        EXPECT_EQ(seite, A(erwartet)) << nummer;
    }
}

// Opened on "Fenster", OK writes all 41 flags and both U-values, also those of other pages.
TEST_F(BauteilAenderung, OKSchreibtAlleSeitenZurueck) {
    TBauteilAnforderungDaten d;
    auto* bytes = reinterpret_cast<std::uint8_t*>(&d);
    for (int i : {0, 5, 12, 18, 25, 37, 39}) {
        bytes[i] = 1;
    }
    d.UVerglasung = 1.1;
    d.UVorhangfassade = 1.456789;
    SetFormModalHaken([&](TForm& f) {
        auto& b = dynamic_cast<TFormBauteilAenderung&>(f);
        b.Kasten(&TBauteilAnforderungDaten::FensterVerglasung)->SetChecked(true);
        b.Kasten(&TBauteilAnforderungDaten::AWAusfachung)->SetChecked(false);
        b.EditUVerglasung->SetText("0,9");
        b.BitBtnOK->Click();
    });
    EXPECT_TRUE(StartBauteilAenderung(&d, 4, "viruzo.hlp", nullptr));
    for (int i = 0; i < 29; ++i) {
        const bool an = i == 0 || i == 12 || i == 18 || i == 25 || i == 28;
        EXPECT_EQ(bytes[i], an ? 1 : 0) << i;
    }
    EXPECT_EQ(d.TuerenErneuert, 1);
    EXPECT_EQ(d.VFErsetzt, 0);
    EXPECT_EQ(d.VFFuellung, 1);
    EXPECT_EQ(d.VFSonderverglasung, 0);
    EXPECT_DOUBLE_EQ(d.UVerglasung, 0.9);
    // The U-value as the field shows it.
    EXPECT_DOUBLE_EQ(d.UVorhangfassade, 1.457);
}

TEST_F(BauteilAenderung, AbbruchLaesstDenSatz) {
    TBauteilAnforderungDaten d;
    d.AWErsetzt = 1;
    const TBauteilAnforderungDaten vorher = d;
    SetFormModalHaken([&](TForm& f) {
        auto& b = dynamic_cast<TFormBauteilAenderung&>(f);
        b.Kasten(&TBauteilAnforderungDaten::AWErsetzt)->SetChecked(false);
        b.BitBtnAbbrechen->Click();
    });
    EXPECT_FALSE(StartBauteilAenderung(&d, 0, "viruzo.hlp", nullptr));
    EXPECT_EQ(std::memcmp(&d, &vorher, sizeof d), 0);
}

TEST_F(BauteilAenderung, HilfeNachPosition) {
    std::vector<DWORD> kontexte;
    THilfeHaken alt = SetHilfeHaken([&](const THilfeAufruf& a) {
        kontexte.push_back(a.daten);
        return true;
    });
    // The caller's numbers 0 to 6 in the order of the pages' positions.
    for (int nummer : {0, 6, 1, 2, 3, 4, 5}) {
        TBauteilAnforderungDaten d;
        SetFormModalHaken([&](TForm& f) {
            auto& b = dynamic_cast<TFormBauteilAenderung&>(f);
            b.BitBtnHilfe->Click();
            b.HilfeButtonOnClick(b.BitBtnOK); // another sender does nothing
        });
        StartBauteilAenderung(&d, nummer, "viruzo.hlp", nullptr);
    }
    EXPECT_EQ(kontexte, (std::vector<DWORD>{1364, 1375, 1365, 1365, 1366, 1372, 1368}));
    SetHilfeHaken(alt);
}

TEST_F(BauteilAenderung, NeuesBauteilBeginntMitAufbauten) {
    struct TFall {
        int knopf;
        bool ok;
        std::int32_t erwartet;
    };
    const TFall faelle[] = {{1, true, 0}, {2, true, 1}, {3, true, 2}, {3, false, 7}};
    for (const TFall& f : faelle) {
        TBauteilNeuDaten d;
        d.Auswahl = 7;
        bool erster = false;
        SetFormModalHaken([&](TForm& form) {
            auto& n = dynamic_cast<TFormBauteilNeu&>(form);
            erster = n.RadioButton1->Checked();
            (f.knopf == 2   ? n.RadioButton2
             : f.knopf == 3 ? n.RadioButton3
                            : n.RadioButton1)
                ->SetChecked(true);
            (f.ok ? n.BitBtnOK : n.BitBtnAbbrechen)->Click();
        });
        EXPECT_EQ(StartBauteilNeu(&d, "viruzo.hlp", nullptr), f.ok);
        EXPECT_TRUE(erster);
        EXPECT_EQ(d.Auswahl, f.erwartet);
    }
}

TEST_F(BauteilAenderung, FormenAlsBild) {
    auto* b = new TFormBauteilAenderung(nullptr);
    b->SeiteWaehlen(1);
    b->Show();
    EXPECT_TRUE(static_cast<QWidget*>(b->Handle())
                    ->grab()
                    .toImage()
                    .save(KV_TEST_AUSGABE "/bauteil_aenderung_decken.png"));
    delete b;
    auto* n = new TFormBauteilNeu(nullptr);
    n->Show();
    EXPECT_TRUE(static_cast<QWidget*>(n->Handle())
                    ->grab()
                    .toImage()
                    .save(KV_TEST_AUSGABE "/bauteil_neu.png"));
    delete n;
}
