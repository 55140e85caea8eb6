// The commands that open report windows: their checks stop with the messages of the table,
// an open window is raised instead of opened twice; and an in-place edit of a name refuses an
// empty name.
#include "main/shell/aenderung_melden.h"
#include "main/shell/berichtfenster_oeffnen.h"
#include "main/shell/tests/baum_umgebung.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "platform/qt/steuer.h"

#include <gtest/gtest.h>

namespace {

int gGemacht = 0;

class TTestBericht : public TMDIChild {
public:
    TTestBericht(TMDIClient& c, const char* titel, int ansicht)
        : TMDIChild(c, titel), Ansicht(ansicht), Titel(titel) {
        ++gGemacht;
    }
    ~TTestBericht() override { FensterAustragen(this); }
    int Ansicht;
    std::string Titel;
};

// The sample project open in a running shell, its current variant replaced by the small test
// variant while the test runs; every report command makes a TTestBericht.
class TBerichtTest : public testing::Test {
protected:
    void SetUp() override {
        shell = std::make_unique<TGestarteteShell>(ProjektKopie(u, "x.pbt"));
        ASSERT_NE(OffenesProjekt, nullptr);
        eigene = OffenesProjekt->AktuellesProjekt;
        OffenesProjekt->AktuellesProjekt = t.v.get();
        for (UINT b : {2492u, 2491u, 2494u, 2493u, 2497u, 2496u, 6105u, 6106u}) {
            BerichtFabrikSetzen(b, [](TMDIClient& c, const char* titel, int ansicht) {
                return new TTestBericht(c, titel, ansicht);
            });
        }
        gGemacht = 0;
    }
    void TearDown() override {
        for (UINT b : {2492u, 2491u, 2494u, 2493u, 2497u, 2496u, 6105u, 6106u}) {
            BerichtFabrikSetzen(b, nullptr);
        }
        for (TWindow** f : {&ProjektDatenWindow, &AnlagenbewertungWindow, &FlaechenDatenWindow}) {
            if (auto* k = dynamic_cast<TMDIChild*>(*f)) {
                k->Schliessen();
            }
        }
        TApplication::PumpWaitingMessages();
        if (OffenesProjekt) {
            OffenesProjekt->AktuellesProjekt = eigene;
        }
        shell.reset();
    }
    TWindow* Befehl(UINT b) { return BerichtfensterOeffnen(shell->Client(), b); }

    TShellUmgebung u;
    TBaumVariante t = BaumVariante();
    std::unique_ptr<TGestarteteShell> shell;
    TProjekt* eigene = nullptr;
};

std::string Text(UINT n) {
    return LadeText(n);
}

} // namespace

TEST_F(TBerichtTest, ProjektDatenblattPruefungen) {
    TProjekt& v = *t.v;
    v.V_e = 500;
    v.A_Fenster = 30;
    v.A_Bauteile = 270;
    ASSERT_EQ(v.WelchesVerfahren(), 0);
    {
        // Nothing placed.
        TBaumVariante leer = BaumVariante();
        leer.v->PBauteile->Flush();
        leer.v->PFenster->Flush();
        OffenesProjekt->AktuellesProjekt = leer.v.get();
        TMessageBoxProtokoll mb;
        EXPECT_EQ(Befehl(2492), nullptr);
        ASSERT_EQ(mb.Aufrufe().size(), 1u);
        // The sentence every page and the results panel give.
        EXPECT_EQ(mb.Aufrufe()[0].text,
                  Utf8NachAnsi("Berechnung nicht möglich: Keine Projekt-Bauteile angelegt!"));
        EXPECT_EQ(mb.Aufrufe()[0].caption, Utf8NachAnsi("Projekt-Datenblatt anzeigen"));
        EXPECT_EQ(mb.Aufrufe()[0].owner, nullptr);
        OffenesProjekt->AktuellesProjekt = t.v.get();
    }
    {
        // No volume: what is missing is named.
        v.V_e = 0;
        TMessageBoxProtokoll mb;
        EXPECT_EQ(Befehl(2492), nullptr);
        ASSERT_EQ(mb.Aufrufe().size(), 1u);
        EXPECT_EQ(mb.Aufrufe()[0].text, Utf8NachAnsi("Berechnung nicht möglich: Kein beheiztes "
                                                     "Gebäudevolumen eingegeben!"));
        EXPECT_EQ(gGemacht, 0);
        EXPECT_EQ(ProjektDatenWindow, nullptr);
    }
    {
        // A placed component below 0 m² (an opening larger than its wall): refused with the
        // element named, and no data sheet of figures that do not belong to the input.
        v.V_e = 500;
        t.aw->A = -46;
        TMessageBoxProtokoll mb;
        EXPECT_EQ(Befehl(2492), nullptr);
        ASSERT_EQ(mb.Aufrufe().size(), 1u);
        EXPECT_EQ(mb.Aufrufe()[0].text, Utf8NachAnsi("Berechnung nicht möglich: Die Fläche von "
                                                     "\"Wand Nord\" ist kleiner als 0 m²!"));
        EXPECT_EQ(ProjektDatenWindow, nullptr);
        t.aw->A = 17;
    }
    {
        // Out of the table's range: a warning, and the window opens all the same.
        v.V_e = 500;
        v.AnlagenVerfahren = 2;
        v.TabV_BereichVerlassen[0] = 1;
        TMessageBoxProtokoll mb;
        TWindow* f = Befehl(2492);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(mb.Aufrufe().size(), 1u);
        EXPECT_EQ(mb.Aufrufe()[0].caption, Text(7026));
        EXPECT_EQ(mb.Aufrufe()[0].text, Text(7029));
        EXPECT_EQ(f, ProjektDatenWindow);
        EXPECT_EQ(static_cast<TTestBericht*>(f)->Ansicht, 1);
        EXPECT_EQ(static_cast<TTestBericht*>(f)->Titel, Text(7030));
    }
    // A second request raises the open window.
    TMessageBoxProtokoll mb;
    EXPECT_EQ(Befehl(2492), ProjektDatenWindow);
    EXPECT_EQ(gGemacht, 1);
}

// The sheet of volumes and areas names the one that is missing, and both only when both are.
TEST_F(TBerichtTest, FlaechenblattNenntWasFehlt) {
    struct TFall {
        double v_e, a_Fenster, a_Bauteile;
        const char* satz; // UTF-8
    };
    const TFall faelle[] = {
        {0, 30, 270, "Kein beheiztes Gebäudevolumen eingegeben!"},
        {500, 0, 0, "Keine Bauteilflächen eingegeben!"},
        {0, 0, 0, "Kein Gebäudevolumen und keine Bauteilflächen eingegeben!"},
        {-5, 30, 270, "Das beheizte Gebäudevolumen ist kleiner als 0 m³!"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.satz);
        TProjekt& v = *t.v;
        v.V_e = f.v_e;
        v.A_Fenster = f.a_Fenster;
        v.A_Bauteile = f.a_Bauteile;
        TMessageBoxProtokoll mb;
        EXPECT_EQ(Befehl(2493), nullptr);
        ASSERT_EQ(mb.Aufrufe().size(), 1u);
        EXPECT_EQ(AnsiNachUtf8(mb.Aufrufe()[0].text),
                  std::string(f.satz) + "\n\nDas Datenblatt kann nicht geöffnet werden.");
        EXPECT_EQ(mb.Aufrufe()[0].caption, Text(7035));
        EXPECT_EQ(mb.Aufrufe()[0].owner, shell->Client().GetHandle());
    }
}

TEST_F(TBerichtTest, AnlagenbewertungPruefungen) {
    TProjekt& v = *t.v;
    // A variant whose balance can run: the sheets print its heating demand.
    v.V_e = 500;
    v.A_Fenster = 30;
    v.A_Bauteile = 270;
    struct TFall {
        int innen, verfahren;
        uint8_t heizung, wasser, lueftung;
        UINT meldung; // 0: the window opens
    };
    const TFall faelle[] = {
        {1, 2, 1, 1, 1, 7039},
        {0, 0, 1, 1, 1, 7040},
        {0, 2, 0, 0, 0, 7041},
        {0, 2, 0, 1, 0, 0}, // only hot water chosen
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        v.Innentemperatur = int16_t(f.innen);
        v.AnlagenVerfahren = int16_t(f.verfahren);
        v.HeizungTabV = f.heizung;
        v.TrinkwasserTabV = f.wasser;
        v.LueftungTabV = f.lueftung;
        TMessageBoxProtokoll mb;
        TWindow* fenster = Befehl(2496);
        if (f.meldung) {
            EXPECT_EQ(fenster, nullptr);
            ASSERT_EQ(mb.Aufrufe().size(), 1u);
            EXPECT_EQ(mb.Aufrufe()[0].text, Text(f.meldung));
            EXPECT_EQ(mb.Aufrufe()[0].caption, Text(7038));
        } else {
            ASSERT_NE(fenster, nullptr);
            EXPECT_TRUE(mb.Aufrufe().empty());
            EXPECT_EQ(static_cast<TTestBericht*>(fenster)->Ansicht, 15);
            EXPECT_EQ(Befehl(2496), fenster);
            EXPECT_EQ(gGemacht, 1);
        }
    }
}

// Without a balance of the present inputs, the sheets made of its figures do not open: the
// envelope table (heat losses and gains) and the plant sheets, unless the plant is assessed
// from an entered heating demand. The message is the project data sheet's.
TEST_F(TBerichtTest, OhneBilanzKeinBlattAusIhrenWerten) {
    TProjekt& v = *t.v;
    v.V_e = 0;
    v.A_Fenster = 30;
    v.A_Bauteile = 270;
    v.Innentemperatur = 0;
    v.AnlagenVerfahren = 2;
    v.TrinkwasserTabV = 1;
    ASSERT_EQ(v.CanStartEnEV(), 3);
    // What is missing, in the words of the pages and the results panel.
    const std::string meldung =
        Utf8NachAnsi("Berechnung nicht möglich: Kein beheiztes Gebäudevolumen eingegeben!");
    struct TFall {
        UINT befehl, titel;
    };
    for (const TFall f : {TFall{2491, 7032}, TFall{2496, 7038}}) {
        SCOPED_TRACE(f.befehl);
        TMessageBoxProtokoll mb;
        EXPECT_EQ(Befehl(f.befehl), nullptr);
        ASSERT_EQ(mb.Aufrufe().size(), 1u);
        EXPECT_EQ(mb.Aufrufe()[0].text, meldung);
        EXPECT_EQ(mb.Aufrufe()[0].caption, Text(f.titel));
    }
    EXPECT_EQ(gGemacht, 0);
    // The component overview lists the components whatever the balance.
    {
        TMessageBoxProtokoll mb;
        auto* uebersicht = dynamic_cast<TMDIChild*>(Befehl(2494));
        ASSERT_NE(uebersicht, nullptr);
        EXPECT_TRUE(mb.Aufrufe().empty());
        uebersicht->Schliessen();
    }
    // An entered heating demand: the plant sheets need no balance.
    v.q_hQuelle = 2;
    TMessageBoxProtokoll mb;
    EXPECT_NE(Befehl(2496), nullptr);
    EXPECT_TRUE(mb.Aufrufe().empty());
}

TEST_F(TBerichtTest, KontextHilfeNachFenster) {
    TMessageBoxProtokoll mb;
    t.v->V_e = 500;
    t.v->A_Fenster = 30;
    TWindow* f = Befehl(2492);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(KontextHilfeNummer(f), 1139);
    EXPECT_EQ(KontextHilfeNummer(ProjektWindow), 1120);
    EXPECT_EQ(KontextHilfeNummer(nullptr), 0);
}

TEST_F(TBerichtTest, LeererNameWirdAbgelehnt) {
    TProjektDialog* d = OffenerDialog();
    ASSERT_NE(d, nullptr);
    OffenesProjekt->AktuellesProjekt = eigene;
    d->Aktualisieren();
    // The first facade's name cell.
    d->HuellZeileAktuell = 0;
    d->HuellAuswahlLesen();
    ASSERT_NE(d->Fassade, nullptr);
    d->EditFeld = new TEdit(d->HuellBaum(), 500, "", 0, 0, 80, 20, 80);
    d->EditFeld->Create();
    d->EditHuell = true;
    d->EditZeile = 0;
    d->EditSpalte = 0;
    ProjektGeaendert = 0;
    {
        TMessageBoxProtokoll mb;
        EXPECT_FALSE(d->EditierenBeenden());
        ASSERT_EQ(mb.Aufrufe().size(), 1u);
        EXPECT_EQ(mb.Aufrufe()[0].text, "Bitte geben Sie einen Namen ein");
        EXPECT_EQ(mb.Aufrufe()[0].caption, Utf8NachAnsi("Name ändern"));
        EXPECT_NE(d->EditFeld, nullptr);
        EXPECT_EQ(ProjektGeaendert, 0);
    }
    d->EditFeld->SetWindowText("Nordseite");
    EXPECT_TRUE(d->EditierenBeenden());
    EXPECT_EQ(d->EditFeld, nullptr);
    EXPECT_STREQ(d->Fassade->Name, "Nordseite");
    EXPECT_EQ(d->HuellBaum()->ZellText(0, 0), "Nordseite");
    EXPECT_EQ(ProjektGeaendert, 1);
}
