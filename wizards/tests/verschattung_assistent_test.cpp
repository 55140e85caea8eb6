// The shading wizard: the table cells write angle and factor, the F_c table writes value and
// description, the way through the pages, help, and what Fertig and Cancel do to the record.
#include "platform/formulare/formular.h"
#include "platform/kern/hilfe.h"
#include "testing/test_hilfen.h"
#include "wizards/verschattung.h"
#include "wizards/wizard_rahmen.h"
#include "wizards/zodudovu_texte.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

using namespace formulare;
using zodudovu::A;

namespace {

// Every factor starts at 1 and the movable device at "Markise" with 0.4, so a test can tell which
// fields a page wrote and which passed through unchanged.
TVerschattungDaten Satz() {
    TVerschattungDaten d;
    std::strcpy(d.BeweglichText, "Markise");
    d.FcBeweglich = 0.4;
    std::strcpy(d.SonnenschutzText, "Ohne");
    d.Fc = 1;
    d.FVerbauung = 1;
    d.FUeberhang = 1;
    d.FSeitenwinkel = 1;
    return d;
}

// SetUp installs a hook that returns at once from any modal form; TearDown puts back the hook that
// was there before.
class Verschattung : public ::testing::Test {
protected:
    void SetUp() override {
        alt_ = SetFormModalHaken([](TForm&) {});
    }
    void TearDown() override { SetFormModalHaken(alt_); }
    // The script runs while the wizard's form is modal; the result is what the wizard returns,
    // true for Fertig and false for Cancel.
    bool Starten(TVerschattungDaten& d, std::function<void(TFormVerschattung&)> skript) {
        SetFormModalHaken([&](TForm& f) { skript(dynamic_cast<TFormVerschattung&>(f)); });
        return StartVerschattungWizard(&d, "viruzo.hlp", nullptr);
    }
    // The wizard opens on page index 1, so four clicks on Weiter reach page 5, where Fertig shows.
    static void BisFertig(TFormVerschattung& v) {
        for (int i = 0; i < 4; ++i) {
            v.BitBtnWeiter->Click();
        }
        v.BitBtnFertig->Click();
    }

private:
    TFormModalHaken alt_;
};

} // namespace

// The first index of Zellen follows the page: 0 after the first Weiter, 1 after the second, 2
// after the third.
TEST_F(Verschattung, ZelleSchreibtWinkelUndFaktor) {
    TVerschattungDaten d = Satz();
    std::string winkel, faktor;
    EXPECT_TRUE(Starten(d, [&](TFormVerschattung& v) {
        v.BitBtnWeiter->Click();
        v.Zellen[0][2][4]->Click(); // 20°, O/W at 55° northern latitude
        // Read before Fertig, to show that the cell click fills the edits themselves, with a point
        // as the decimal sign.
        winkel = v.EditVerbauungswinkel->Text();
        faktor = v.EditFVerbauung->Text();
        v.BitBtnWeiter->Click();
        v.Zellen[1][3][0]->Click(); // 60°, S at 45°
        v.BitBtnWeiter->Click();
        v.Zellen[2][1][2]->Click(); // 30°, N at 45°
        v.BitBtnWeiter->Click();
        v.BitBtnFertig->Click();
    }));
    EXPECT_EQ(winkel, "20");
    EXPECT_EQ(faktor, "0.75");
    EXPECT_DOUBLE_EQ(d.Verbauungswinkel, 20);
    EXPECT_DOUBLE_EQ(d.FVerbauung, 0.75);
    EXPECT_DOUBLE_EQ(d.Ueberhangswinkel, 60);
    EXPECT_DOUBLE_EQ(d.FUeberhang, 0.5);
    EXPECT_DOUBLE_EQ(d.Seitenwinkel, 30);
    EXPECT_DOUBLE_EQ(d.FSeitenwinkel, 1.0);
    // The movable device passes through.
    EXPECT_STREQ(d.BeweglichText, "Markise");
    EXPECT_DOUBLE_EQ(d.FcBeweglich, 0.4);
}

// The F_c buttons sit on the page the wizard opens on, so they are clicked before any Weiter.
TEST_F(Verschattung, FcTabelleSchreibtWertUndBeschreibung) {
    TVerschattungDaten d = Satz();
    EXPECT_TRUE(Starten(d, [&](TFormVerschattung& v) {
        v.FcKnoepfe[1][4]->Click();
        BisFertig(v);
    }));
    EXPECT_DOUBLE_EQ(d.Fc, 0.25);
    EXPECT_EQ(std::string(d.SonnenschutzText),
              A("Außenliegend: Jalousien, drehbare Lamellen, hinterlüftet"));
}

// Choices are made on two pages first, so the check covers a cancel after real changes.
TEST_F(Verschattung, AbbruchLaesstDenSatz) {
    TVerschattungDaten d = Satz();
    const TVerschattungDaten vorher = d;
    EXPECT_FALSE(Starten(d, [&](TFormVerschattung& v) {
        v.FcKnoepfe[1][1]->Click();
        v.BitBtnWeiter->Click();
        v.Zellen[0][4][5]->Click();
        v.BitBtnAbbrechen->Click();
    }));
    // memcmp compares every byte, padding included; vorher is a copy of d, so equal bytes mean
    // nothing was written.
    EXPECT_EQ(std::memcmp(&d, &vorher, sizeof d), 0);
    // Closing by the title bar is tried on the same record and must act as Cancel does.
    EXPECT_FALSE(Starten(d, [&](TFormVerschattung& v) { v.TitelleisteSchliessen(); }));
    EXPECT_EQ(std::memcmp(&d, &vorher, sizeof d), 0);
}

// Each Help click on a page with a topic reaches the hook with that page's context.
TEST_F(Verschattung, SeitenKnoepfeUndHilfe) {
    std::vector<DWORD> kontexte;
    THilfeHaken alt = SetHilfeHaken([&](const THilfeAufruf& a) {
        kontexte.push_back(a.daten);
        return true;
    });
    TVerschattungDaten d = Satz();
    std::vector<int> seiten;
    std::vector<bool> zurueck;
    Starten(d, [&](TFormVerschattung& v) {
        seiten.push_back(v.PageControl1->ActivePageIndex());
        zurueck.push_back(v.BitBtnZurueck->Visible());
        v.BitBtnHilfe->Click();
        for (int i = 0; i < 4; ++i) {
            v.BitBtnWeiter->Click();
            seiten.push_back(v.PageControl1->ActivePageIndex());
            zurueck.push_back(v.BitBtnZurueck->Visible());
            v.BitBtnHilfe->Click();
        }
        EXPECT_TRUE(v.BitBtnFertig->Visible());
        EXPECT_FALSE(v.BitBtnWeiter->Visible());
        EXPECT_FALSE(v.BitBtnUebernehmen->Visible());
        for (int i = 0; i < 4; ++i) {
            v.BitBtnZurueck->Click();
        }
        EXPECT_EQ(v.PageControl1->ActivePageIndex(), 1);
        EXPECT_FALSE(v.BitBtnZurueck->Visible());
        EXPECT_FALSE(v.BitBtnFertig->Visible());
        // The movable-device page has no topic.
        v.PageControl1->SetActivePage(v.Seiten[0]);
        TMessageBoxProtokoll boxen;
        v.BitBtnHilfe->Click();
        EXPECT_EQ(boxen.Aufrufe().size(), 1u);
        v.BitBtnAbbrechen->Click();
    });
    // Five pages, index 1 to 5; Zurück is hidden only on the first.
    EXPECT_EQ(seiten, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(zurueck, (std::vector<bool>{false, true, true, true, true}));
    // One context per Help click on pages 1 to 5, in that order; page 0 adds none.
    EXPECT_EQ(kontexte, (std::vector<DWORD>{1326, 1327, 1328, 1329, 1383}));
    SetHilfeHaken(alt);
}

// The window is made active so that moving focus between edits really leaves the edit and triggers
// its check.
TEST_F(Verschattung, FaktorUeberEinsWirdGemeldet) {
    auto* v = new TFormVerschattung(nullptr);
    v->Show();
    auto* w = static_cast<QWidget*>(v->Handle());
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    v->BitBtnWeiter->Click();
    v->EditFVerbauung->SetFocus();
    // 1.5 lies outside 0 to 1, so leaving the field shows one message and keeps the focus in it.
    v->EditFVerbauung->SetText("1,5");
    {
        TMessageBoxProtokoll boxen;
        v->EditVerbauungswinkel->SetFocus();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text, "Wert ist nicht im Bereich zwischen\n\n0 und 1");
        EXPECT_TRUE(v->EditFVerbauung->Focused());
    }
    // With 1, the upper bound, leaving the field is allowed.
    v->EditFVerbauung->SetText("1");
    v->EditVerbauungswinkel->SetFocus();
    EXPECT_TRUE(v->EditVerbauungswinkel->Focused());
    delete v;
}

// DatenZeigen fills the form from the record without starting the wizard; the pictures go to the
// test output folder.
TEST_F(Verschattung, SeitenAlsBild) {
    auto* v = new TFormVerschattung(nullptr);
    v->DatenZeigen(Satz());
    v->Show();
    auto* w = static_cast<QWidget*>(v->Handle());
    EXPECT_TRUE(w->grab().toImage().save(KV_TEST_AUSGABE "/verschattung_fc.png"));
    v->BitBtnWeiter->Click();
    v->Zellen[0][2][4]->Click();
    EXPECT_TRUE(w->grab().toImage().save(KV_TEST_AUSGABE "/verschattung_verbauung.png"));
    delete v;
}
