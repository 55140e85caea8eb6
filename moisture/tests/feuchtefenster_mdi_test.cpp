// Both diagram windows as MDI children of a frame of their own: maximised on a screen narrower
// than 800 pixels, else at (5, 5) with 600 x 405; in the program's list until they may close;
// and drawn on their surface as the user sees them.
#include "moisture/glaserfenster_ansicht.h"
#include "moisture/temperatur_ansicht.h"
#include "moisture/tests/feuchtefenster_fixturen.h"
#include "platform/qt/anwendung.h"
#include "platform/qt/tastatur_haken.h"

#include <gtest/gtest.h>

namespace {

class FeuchteMdi : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rahmen.Create());
        typ = TempBauteil(kWand365);
    }
    void TearDown() override {
        BildschirmSetzen(1024, 768, 16);
        for (TMDIChild* k : rahmen.GetMDIClient()->GetMDIChildren()) {
            delete k;
        }
    }
    TBauteilTempWindow* Temp(int bereich = 0) {
        return new TBauteilTempWindow(
            *rahmen.GetMDIClient(), "Temperaturverlauf in Bauteil Testwand", nullptr, &druckStatus,
            "Musterhaus", typ.get(), bereich, &typ->Klima, &typ->Temperaturen, &tempListe,
            &layout.grafik, &layout.texte);
    }
    TBauteilGlaserWindow* Glaser(int bereich = 0) {
        return new TBauteilGlaserWindow(*rahmen.GetMDIClient(), "Glaser-Diagramm: Bauteil Testwand",
                                        nullptr, "Musterhaus", typ.get(), bereich, &typ->Klima,
                                        &glaserListe, &layout.grafik, &layout.texte,
                                        &layout.unterlegung);
    }
    // The child's place in the MDI client.
    TRect Platz(TWindow& kind) {
        TRect w = kind.GetWindowRect();
        TPoint o(0, 0);
        rahmen.GetMDIClient()->ClientToScreen(o);
        return TRect(w.left - o.x, w.top - o.y, w.right - o.x, w.bottom - o.y);
    }

    TMDIFrame rahmen{"Rahmen", new TMDIClient};
    std::unique_ptr<TRBauteil> typ;
    TDiagrammFensterListe tempListe, glaserListe;
    TFensterLayout layout;
    int druckStatus = 0;
};

} // namespace

// 799 pixels wide: both open maximised over the whole client area; 800 pixels: at (5, 5) with
// 600 x 405.
TEST_F(FeuchteMdi, MaximiertUnter800Pixeln) {
    rahmen.MoveWindow(TRect(0, 0, 1000, 760));
    for (int breite : {799, 800}) {
        SCOPED_TRACE(breite);
        BildschirmSetzen(breite, 600, 16);
        TFeuchteFenster* fenster[] = {Temp(), Glaser()};
        for (TFeuchteFenster* f : fenster) {
            ASSERT_TRUE(f->Create());
            TApplication::PumpWaitingMessages();
            const bool maximiert = breite < 800;
            EXPECT_EQ((f->Attr.Style & WS_MAXIMIZE) != 0, maximiert);
            TRect p = Platz(*f);
            if (maximiert) {
                EXPECT_EQ(p.Size(), rahmen.GetMDIClient()->GetClientRect().Size());
            } else {
                EXPECT_EQ(p, TRect(5, 5, 605, 410));
            }
            delete f;
        }
    }
}

// The program appends each window after Create and finds it by component type and section; a
// window that may close leaves the list without being deleted, and a new one can open then.
TEST_F(FeuchteMdi, FensterlisteBisZumSchliessen) {
    TBauteilTempWindow* t = Temp();
    TBauteilGlaserWindow* g = Glaser();
    ASSERT_TRUE(t->Create());
    ASSERT_TRUE(g->Create());
    tempListe.Anhaengen(t);
    glaserListe.Anhaengen(g);
    EXPECT_EQ(tempListe.Suchen(*typ, 0), t);
    EXPECT_EQ(tempListe.Suchen(*typ, 1), nullptr);
    EXPECT_EQ(glaserListe.Suchen(*typ, 0), g);

    // Another type of the same number (the same type after reloading) is the same one; a
    // catalogue component matches by its key only.
    TRBauteil gleich;
    gleich.TypNummer = 0;
    EXPECT_EQ(tempListe.Suchen(gleich, 0), t);
    TRBauteil katalog;
    katalog.TypNummer = -1;
    EXPECT_EQ(tempListe.Suchen(katalog, 0), nullptr);

    ASSERT_TRUE(t->Schliessen());
    ASSERT_TRUE(g->Schliessen());
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(tempListe.Fenster().empty());
    EXPECT_TRUE(glaserListe.Fenster().empty());
    EXPECT_TRUE(rahmen.GetMDIClient()->GetMDIChildren().empty());
    EXPECT_EQ(tempListe.Suchen(*typ, 0), nullptr);
}

// Both windows as the screen shows them, saved to look at.
TEST_F(FeuchteMdi, FensterAlsBild) {
    rahmen.MoveWindow(TRect(0, 0, 1000, 760));
    TBauteilTempWindow* t = Temp();
    ASSERT_TRUE(t->Create());
    t->MoveWindow(TRect(0, 0, 760, 560));
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(FensterAlsPNG(*t, std::string(KV_TEST_AUSGABE) + "/temperaturfenster.png"));
    EXPECT_EQ(t->AnzahlSchichten, 4) << "the window painted";
    TBauteilGlaserWindow* g = Glaser();
    ASSERT_TRUE(g->Create());
    g->MoveWindow(TRect(0, 0, 980, 700));
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(FensterAlsPNG(*g, std::string(KV_TEST_AUSGABE) + "/glaserfenster.png"));
    EXPECT_NE(g->BauteilGlaser->EinfachBauteil, nullptr) << "the window painted";
}
