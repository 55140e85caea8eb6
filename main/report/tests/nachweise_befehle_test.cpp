// The project editor's commands that open report windows: the key lists from a selection of
// the proofs dialog, the proofs with their checks and the replacement of an open proof, every
// refusal message for an empty, heading, facade or window selection, the reuse of an open
// window by what it shows, and the EnEV proof of the sample project as the user sees it.
#include "main/report/ansichten.h"
#include "main/report/nachweise_befehle.h"
#include "main/shell/aenderung_melden.h"
#include "main/shell/berichtfenster_oeffnen.h"
#include "main/shell/tests/baum_umgebung.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "platform/kern/text.h"
#include "platform/qt/tastatur_haken.h"
#include "testing/seiten/seiten_werkzeug.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

TEST(NachweisSchluessel, ZeilenWerdenZuNummernDerBauteileUndFenster) {
    TBaumVariante t = BaumVariante();
    const TProjekt& v = *t.v;
    {
        // Placed elements: rows 0, 1 components, 2, 3 windows; row 9 names nothing.
        const int32_t zeilen[] = {0, 2, 3, 9};
        TNachweisSchluessel s = NachweisSchluesselBilden(v, 1, zeilen, 4);
        ASSERT_EQ(s.BauteilAnzahl, 1);
        EXPECT_EQ(s.Bauteile[0], t.aw->Nummer);
        ASSERT_EQ(s.FensterAnzahl, 2);
        EXPECT_EQ(s.Fenster[0], t.w1->Nummer);
        EXPECT_EQ(s.Fenster[1], t.w2->Nummer);
    }
    {
        // Types: rows 0-2 component types, 3, 4 window types.
        const int32_t zeilen[] = {1, 2, 4};
        TNachweisSchluessel s = NachweisSchluesselBilden(v, 0, zeilen, 3);
        ASSERT_EQ(s.BauteilAnzahl, 2);
        EXPECT_EQ(s.Bauteile[0], t.dach->TypNummer);
        EXPECT_EQ(s.Bauteile[1], t.boden->TypNummer);
        ASSERT_EQ(s.FensterAnzahl, 1);
        EXPECT_EQ(s.Fenster[0], t.f2->TypNummer);
    }
    {
        // At most 400 rows are read.
        std::vector<int32_t> viele(500, 0);
        TNachweisSchluessel s = NachweisSchluesselBilden(v, 1, viele.data(), 500);
        EXPECT_EQ(s.BauteilAnzahl, kNachweisSchluesselMax);
        EXPECT_EQ(s.FensterAnzahl, 0);
    }
}

// The sample project open in a running shell, its current variant replaced by the small test
// variant while the test runs.
class TNachweisBefehleTest : public testing::Test {
protected:
    void SetUp() override {
        shell = std::make_unique<TGestarteteShell>(ProjektKopie(u, "n.pbt"));
        ASSERT_NE(OffenesProjekt, nullptr);
        eigene = OffenesProjekt->AktuellesProjekt;
        OffenesProjekt->AktuellesProjekt = t.v.get();
        TProjekt& v = *t.v;
        v.V_e = 500;
        v.A_Fenster = 30;
        v.A_Bauteile = 270;
        d = OffenerDialog();
        ASSERT_NE(d, nullptr);
        AuswahlLeeren();
    }
    void TearDown() override {
        AusgabefensterAlleSchliessen();
        TApplication::PumpWaitingMessages();
        if (OffenesProjekt) {
            OffenesProjekt->AktuellesProjekt = eigene;
        }
        shell.reset();
    }
    void AuswahlLeeren() {
        d->RBauteil = nullptr;
        d->RFenster = nullptr;
        d->PBauteil = nullptr;
        d->PFenster = nullptr;
        d->Fassade = nullptr;
        d->Gruppe = -1;
    }
    // The proofs command with the dialog ended by `ende` after `schritte`.
    void Nachweise(const std::function<void(TLayoutDialog&)>& schritte, int ende = IDOK) {
        TModalHaken vorher = SetModalHaken([&](TDialog& dialog) {
            if (auto* l = dynamic_cast<TLayoutDialog*>(&dialog)) {
                schritte(*l);
                l->SendMessage(WM_COMMAND, UINT(ende), 0);
            }
        });
        d->NachweiseOeffnen();
        SetModalHaken(std::move(vorher));
        TApplication::PumpWaitingMessages();
    }
    // A component of the sample project whose first section has the layers the graphics need.
    TRBauteil* GlaserfaehigerTyp() const {
        for (TRBauteil* b : *eigene->Bauteile) {
            TEinfachBauteil* a =
                b->Flaechenanteile.GetItemsInContainer() ? b->Flaechenanteile[0] : nullptr;
            if (a && !a->OhneSchichten && a->AnzahlSchichten() > 0 && a->s_dSumme > 0 &&
                a->GlaserDiagrammAnzeigenMoeglich()) {
                return b;
            }
        }
        return nullptr;
    }
    static void Klick(TLayoutDialog& l, int id) {
        if (auto* b = dynamic_cast<TCheckBox*>(l.GetDlgItem(id))) {
            b->Click();
        }
    }

    TShellUmgebung u;
    TBaumVariante t = BaumVariante();
    std::unique_ptr<TGestarteteShell> shell;
    TProjekt* eigene = nullptr;
    TProjektDialog* d = nullptr;
};

} // namespace

TEST_F(TNachweisBefehleTest, NachweiseOeffnenUndErsetzen) {
    Nachweise([](TLayoutDialog& l) {
        // Rows 0 (wall) and 3 (second window) only; the moisture proof too.
        l.KeineAuswaehlen();
        l.ProjektListe()->AuswahlSetzen(0, true);
        l.ProjektListe()->AuswahlSetzen(3, true);
        l.AuswahlGeaendert();
        Klick(l, IDC_NW_FEUCHTE);
    });
    auto* enev = dynamic_cast<TWaermeschutzWindow*>(WaermeschutzWindow);
    auto* feuchte = dynamic_cast<TFeuchteschutzWindow*>(FeuchteschutzWindow);
    ASSERT_NE(enev, nullptr);
    ASSERT_NE(feuchte, nullptr);
    EXPECT_EQ(d->Nachweisauswahl.Anzahl, 2);
    EXPECT_EQ(enev->Ausgabeart, 0);
    EXPECT_EQ(enev->GetCaption(), LadeText(7682));
    EXPECT_EQ(feuchte->Ausgabeart, 4);
    EXPECT_EQ(feuchte->GetCaption(), LadeText(7681));
    for (TDatenWindow* f :
         {static_cast<TDatenWindow*>(enev), static_cast<TDatenWindow*>(feuchte)}) {
        ASSERT_EQ(f->AuswahlBauteileAnzahl, 1);
        EXPECT_EQ(f->AuswahlBauteile[0], t.aw->Nummer);
        ASSERT_EQ(f->AuswahlFensterAnzahl, 1);
        EXPECT_EQ(f->AuswahlFenster[0], t.w2->Nummer);
    }
    // The change notice reaches both.
    const int vorher = enev->Layoutlaeufe;
    ProjektAenderungMelden(2, 0);
    TApplication::PumpWaitingMessages();
    EXPECT_GT(enev->Layoutlaeufe, vorher);

    // A new EnEV proof replaces the open one, and the moisture window closes with it. The old
    // window is marked by its caption: the new one may be made at the address the old one left.
    enev->SetCaption("alt");
    Nachweise([](TLayoutDialog&) {});
    ASSERT_NE(WaermeschutzWindow, nullptr);
    EXPECT_EQ(WaermeschutzWindow->GetCaption(), LadeText(7682));
    EXPECT_EQ(FeuchteschutzWindow, nullptr);
    EXPECT_EQ(Ausgabefenster().size(), 1u);
    auto* neu = static_cast<TDatenWindow*>(WaermeschutzWindow);
    EXPECT_EQ(neu->AuswahlBauteileAnzahl, 2);
    EXPECT_EQ(neu->AuswahlFensterAnzahl, 2);

    // OK with neither proof: nothing opens, the open proof is gone all the same.
    Nachweise([](TLayoutDialog& l) { Klick(l, IDC_NW_ENEV); });
    EXPECT_EQ(WaermeschutzWindow, nullptr);
    EXPECT_TRUE(Ausgabefenster().empty());
    // Cancel: nothing opens either.
    Nachweise([](TLayoutDialog&) {}, IDCANCEL);
    EXPECT_EQ(WaermeschutzWindow, nullptr);
}

TEST_F(TNachweisBefehleTest, NachweisWirdVerweigert) {
    {
        // No volume: what is missing, in the words of the pages and the results panel.
        t.v->V_e = 0;
        TMessageBoxProtokoll mb;
        Nachweise([](TLayoutDialog&) {});
        ASSERT_EQ(mb.Aufrufe().size(), 1u);
        EXPECT_EQ(mb.Aufrufe()[0].text, Utf8NachAnsi("Berechnung nicht möglich: Kein beheiztes "
                                                     "Gebäudevolumen eingegeben!"));
        EXPECT_EQ(mb.Aufrufe()[0].caption, LadeText(7663));
        EXPECT_EQ(mb.Aufrufe()[0].owner, d->GetHandle());
        EXPECT_EQ(WaermeschutzWindow, nullptr);
        t.v->V_e = 500;
    }
    {
        // Windows but no components: the EnEV proof opens, the moisture proof is refused.
        t.v->PBauteile->Flush();
        TMessageBoxProtokoll mb;
        Nachweise([](TLayoutDialog& l) { Klick(l, IDC_NW_FEUCHTE); });
        ASSERT_EQ(mb.Aufrufe().size(), 1u);
        EXPECT_EQ(mb.Aufrufe()[0].text, LadeText(7662));
        EXPECT_EQ(mb.Aufrufe()[0].caption, LadeText(7661));
        EXPECT_NE(WaermeschutzWindow, nullptr);
        EXPECT_EQ(FeuchteschutzWindow, nullptr);
    }
    {
        // Nothing placed at all.
        t.v->PFenster->Flush();
        TMessageBoxProtokoll mb;
        Nachweise([](TLayoutDialog&) {});
        ASSERT_EQ(mb.Aufrufe().size(), 1u);
        EXPECT_EQ(mb.Aufrufe()[0].text,
                  Utf8NachAnsi("Berechnung nicht möglich: Keine Projekt-Bauteile angelegt!"));
        EXPECT_EQ(mb.Aufrufe()[0].caption, LadeText(7663));
        EXPECT_EQ(WaermeschutzWindow, nullptr);
    }
}

TEST_F(TNachweisBefehleTest, HinweiseVorDemDialog) {
    // A small building's option with a volume above 100 m³, and e_P out of its table: both
    // are told, and the dialog runs all the same.
    t.v->KleinesGebaeude = 1;
    t.v->NormaleInnentemperatur = 1;
    t.v->AnlagenVerfahren = 2;
    t.v->TabV_BereichVerlassen[0] = 1;
    TMessageBoxProtokoll mb;
    bool gelaufen = false;
    Nachweise([&](TLayoutDialog&) { gelaufen = true; }, IDCANCEL);
    EXPECT_TRUE(gelaufen);
    ASSERT_EQ(mb.Aufrufe().size(), 2u);
    EXPECT_EQ(mb.Aufrufe()[0].caption, LadeText(7678));
    EXPECT_EQ(mb.Aufrufe()[0].text, LadeText(7679));
    EXPECT_EQ(mb.Aufrufe()[1].caption, LadeText(7026));
    EXPECT_EQ(mb.Aufrufe()[1].text, LadeText(7029));
}

// The range message stands only where e_P was taken from the edge of a table: a Beiblatt 1
// plant with a value below the table's area tells it, one without any value never does,
// whatever its area.
TEST_F(TNachweisBefehleTest, BereichsmeldungNurFuerEinenWertVomTabellenrand) {
    struct TFall {
        const char* was;
        int32_t anlage;
        double a_n;
        bool meldung;
    };
    const TFall faelle[] = {
        {"Anlage 4 unter 100 m²", 3, 50, true},
        {"Anlage 4 im Raster", 3, 150, false},
        {"Anlage 2 ohne Wert unter 100 m²", 1, 50, false},
        {"Anlage 2 ohne Wert im Raster", 1, 150, false},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        TProjekt& v = *t.v;
        v.NormaleInnentemperatur = 1;
        v.KleinesGebaeude = 0;
        v.AnlagenVerfahren = 0;
        v.Beiblatt1AnlageNr = f.anlage;
        v.q_hQuelle = 2;
        v.q_h_Eingabe = 60;
        v.A_N_Eingabe = f.a_n;
        v.eP_Bestimmen();
        TMessageBoxProtokoll mb;
        Nachweise([](TLayoutDialog&) {}, IDCANCEL);
        int bereich = 0;
        for (const auto& a : mb.Aufrufe()) {
            bereich += a.caption == LadeText(7026) ? 1 : 0;
        }
        EXPECT_EQ(bereich, f.meldung ? 1 : 0);
    }
}

TEST_F(TNachweisBefehleTest, JedeVerweigerungMitIhrerMeldung) {
    struct Fall {
        const char* name;
        std::function<void(TProjektDialog&, TBaumVariante&)> waehlen;
        std::function<TWindow*(TProjektDialog&)> befehl;
        UINT text;
        UINT titel;
    };
    auto nichts = [](TProjektDialog&, TBaumVariante&) {};
    auto oberbegriff = [](TProjektDialog& d, TBaumVariante&) { d.Gruppe = 2; };
    auto fassade = [](TProjektDialog& d, TBaumVariante& t) { d.Fassade = t.nord; };
    auto fenstertyp = [](TProjektDialog& d, TBaumVariante& t) { d.RFenster = t.f1; };
    auto pfenster = [](TProjektDialog& d, TBaumVariante& t) { d.PFenster = t.w1; };
    auto aufbau = [](auto f) {
        return [f](TProjektDialog& d, TBaumVariante& t) {
            d.HuellAktiv = false;
            f(d, t);
        };
    };
    auto huelle = [](auto f) {
        return [f](TProjektDialog& d, TBaumVariante& t) {
            d.HuellAktiv = true;
            f(d, t);
        };
    };
    auto blattA = [](TProjektDialog& d) { return d.DatenblattAufbauOeffnen(); };
    auto blattP = [](TProjektDialog& d) { return d.DatenblattProjektOeffnen(); };
    auto periodeA = [](TProjektDialog& d) { return d.PeriodenOeffnen(false); };
    auto periodeP = [](TProjektDialog& d) { return d.PeriodenOeffnen(true); };
    auto tempA = [](TProjektDialog& d) { return d.TemperaturverlaufOeffnen(false); };
    auto tempP = [](TProjektDialog& d) { return d.TemperaturverlaufOeffnen(true); };
    auto grafik = [](TProjektDialog& d) { return d.GrafikOeffnen(false); };
    auto glaser = [](TProjektDialog& d) { return d.GrafikOeffnen(true); };
    const Fall faelle[] = {
        {"Datenblatt Aufbau leer", nichts, blattA, 7284, 7664},
        {"Datenblatt Aufbau Oberbegriff", oberbegriff, blattA, 7665, 7445},
        {"Datenblatt Projekt leer", nichts, blattP, 7666, 7664},
        {"Datenblatt Projekt Fassade", fassade, blattP, 7667, 7445},
        {"Perioden Aufbau ohne Typ", fenstertyp, periodeA, 7668, 7445},
        {"Perioden Projekt ohne Bauteil", pfenster, periodeP, 7669, 7445},
        {"Temperatur Aufbau leer", nichts, tempA, 7284, 7133},
        {"Temperatur Aufbau Fenster", fenstertyp, tempA, 7670, 7133},
        {"Temperatur Aufbau Oberbegriff", oberbegriff, tempA, 7671, 7133},
        {"Temperatur Projekt leer", nichts, tempP, 7666, 7133},
        {"Temperatur Projekt Fenster", pfenster, tempP, 7670, 7133},
        {"Temperatur Projekt Fassade", fassade, tempP, 7672, 7133},
        {"Grafik Projekt Fenster", huelle(pfenster), grafik, 7670, 7133},
        {"Grafik Projekt Fassade", huelle(fassade), grafik, 7672, 7133},
        {"Grafik Projekt leer", huelle(nichts), grafik, 7666, 7133},
        {"Grafik Aufbau Fenster", aufbau(fenstertyp), grafik, 7670, 7133},
        {"Grafik Aufbau Oberbegriff", aufbau(oberbegriff), grafik, 7671, 7133},
        {"Grafik Aufbau leer", aufbau(nichts), grafik, 7284, 7133},
        {"Glaser Projekt Fenster", huelle(pfenster), glaser, 7675, 7430},
        {"Glaser Projekt Fassade", huelle(fassade), glaser, 7676, 7430},
        {"Glaser Projekt leer", huelle(nichts), glaser, 7666, 7430},
        {"Glaser Aufbau Fenster", aufbau(fenstertyp), glaser, 7675, 7430},
        {"Glaser Aufbau Oberbegriff", aufbau(oberbegriff), glaser, 7677, 7430},
        {"Glaser Aufbau leer", aufbau(nichts), glaser, 7284, 7430},
        // The test types have no layers: the graphics refuse, the report only warns.
        {"Grafik ohne Schichten",
         aufbau([](TProjektDialog& d, TBaumVariante& t) { d.RBauteil = t.wand; }), grafik, 7425,
         7133},
        {"Glaser ohne Schichten",
         huelle([](TProjektDialog& d, TBaumVariante& t) { d.PBauteil = t.aw; }), glaser, 7425,
         7430},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        AuswahlLeeren();
        f.waehlen(*d, t);
        TMessageBoxProtokoll mb;
        EXPECT_EQ(f.befehl(*d), nullptr);
        ASSERT_EQ(mb.Aufrufe().size(), 1u);
        EXPECT_EQ(mb.Aufrufe()[0].text, LadeText(f.text));
        EXPECT_EQ(mb.Aufrufe()[0].caption, LadeText(f.titel));
        EXPECT_EQ(mb.Aufrufe()[0].owner, d->GetHandle());
        EXPECT_TRUE(Ausgabefenster().empty());
    }
}

TEST_F(TNachweisBefehleTest, ZweiterBefehlHebtDasOffeneFenster) {
    auto zweimal = [&](const char* name, const std::function<TWindow*()>& befehl,
                       const TFensterListe& liste) -> TWindow* {
        SCOPED_TRACE(name);
        TMessageBoxProtokoll mb;
        TWindow* erstes = befehl();
        if (!erstes) {
            ADD_FAILURE() << "kein Fenster";
            return nullptr;
        }
        EXPECT_EQ(befehl(), erstes);
        EXPECT_EQ(std::count(liste.begin(), liste.end(), erstes), 1);
        return erstes;
    };
    d->RBauteil = t.wand;
    TWindow* typblatt = zweimal(
        "Datenblatt Typ", [&] { return d->DatenblattAufbauOeffnen(); }, BauteilDatenWindows);
    ASSERT_NE(typblatt, nullptr);
    EXPECT_EQ(typblatt->GetCaption(), "Bauteil-Daten AW 1");
    AuswahlLeeren();
    d->PBauteil = t.aw;
    // The placed component's sheet is another window than its type's.
    TWindow* elementblatt = zweimal(
        "Datenblatt Element", [&] { return d->DatenblattProjektOeffnen(); }, BauteilDatenWindows);
    ASSERT_NE(elementblatt, nullptr);
    EXPECT_NE(elementblatt, typblatt);
    AuswahlLeeren();
    d->PFenster = t.w1;
    zweimal(
        "Datenblatt Fenster", [&] { return d->DatenblattProjektOeffnen(); }, FensterDatenWindows);
    AuswahlLeeren();
    d->RBauteil = t.dach;
    TWindow* perioden = zweimal(
        "Perioden", [&] { return d->PeriodenOeffnen(false); }, PeriodenDatenWindows);
    ASSERT_NE(perioden, nullptr);
    EXPECT_EQ(perioden->GetCaption(), Utf8NachAnsi("Periodischer Wärmeübergang Flachdach"));
    // The temperature report of a placed component makes its type the selected one.
    AuswahlLeeren();
    d->PBauteil = t.aw;
    TWindow* vergleich = zweimal(
        "Temperaturverlauf", [&] { return d->TemperaturverlaufOeffnen(true); },
        VergleichDatenWindows);
    ASSERT_NE(vergleich, nullptr);
    EXPECT_EQ(d->RBauteil, t.wand);
    EXPECT_EQ(vergleich->GetCaption(), "Temperaturverlauf: AW 1");
    EXPECT_EQ(static_cast<TDatenWindow*>(vergleich)->Ausgabeart, 12);
    // The same from the build-up tree finds it too (after the warning that the test type has
    // no layers, as the report gives it).
    AuswahlLeeren();
    d->RBauteil = t.wand;
    TMessageBoxProtokoll mb;
    EXPECT_EQ(d->TemperaturverlaufOeffnen(false), vergleich);
    ASSERT_EQ(mb.Aufrufe().size(), 1u);
    EXPECT_EQ(mb.Aufrufe()[0].text, LadeText(7425));
    EXPECT_EQ(Ausgabefenster().size(), 5u);
}

// The graphics of a real component of the sample project, opened through the editor's
// command ids, raised by a second command, closed with the project's report windows.
TEST_F(TNachweisBefehleTest, GrafikenEinesBauteilsDesBeispielprojekts) {
    OffenesProjekt->AktuellesProjekt = eigene;
    TRBauteil* typ = GlaserfaehigerTyp();
    ASSERT_NE(typ, nullptr);
    d->HuellAktiv = false;
    d->RBauteil = typ;
    TMessageBoxProtokoll mb({IDOK, IDOK, IDOK, IDOK});
    d->SendMessage(WM_COMMAND, 2000, 0);
    d->SendMessage(WM_COMMAND, 2010, 0);
    ASSERT_EQ(BauteilTempWindows.size(), 1u);
    ASSERT_EQ(BauteilGlaserWindows.size(), 1u);
    EXPECT_EQ(BauteilTempWindows[0]->GetCaption(),
              "Temperaturverlauf in Bauteil " + std::string(typ->Name));
    d->SendMessage(WM_COMMAND, 2000, 0);
    d->SendMessage(WM_COMMAND, 2010, 0);
    EXPECT_EQ(BauteilTempWindows.size(), 1u);
    EXPECT_EQ(BauteilGlaserWindows.size(), 1u);
    d->AusgabefensterSchliessen();
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(BauteilTempWindows.empty());
    EXPECT_TRUE(BauteilGlaserWindows.empty());
    EXPECT_FALSE(d->AusgabefensterOffen());
}

// The Glaser command on a component with condensate: in contact with the soil (a slab on the
// ground, a basement wall) it gives only the note that the method does not apply there, and
// no warning or verdict, and neither the diagram nor the temperature profile opens (they would
// be drawn with outside air on the soil side); elsewhere (a raised slab too) the warnings as
// before and both windows open.
TEST_F(TNachweisBefehleTest, GlaserImErdreichNurHinweis) {
    OffenesProjekt->AktuellesProjekt = eigene;
    TRBauteil* typ = GlaserfaehigerTyp();
    ASSERT_NE(typ, nullptr);
    TEinfachBauteil* b = typ->Flaechenanteile[0];
    struct Fall {
        int16_t art, erdreich;
        bool anwendbar;
    };
    const Fall faelle[] = {{5, 0, false}, {5, 2, false}, {5, 1, true}, {0, 0, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.art) + "/" + std::to_string(f.erdreich));
        typ->Bauteilart = f.art;
        typ->Erdreichart = f.erdreich;
        b->Diffusion.VerdunstungZuKlein = true;
        b->Diffusion.m_W_T = 0.25;
        b->Diffusion.OberflaechenTauwasser = true;
        b->TauwasserInVerdunstung = false;
        AuswahlLeeren();
        d->HuellAktiv = false;
        d->RBauteil = typ;
        TMessageBoxProtokoll mb;
        d->SendMessage(WM_COMMAND, 2010, 0);
        TApplication::PumpWaitingMessages();
        EXPECT_EQ(BauteilGlaserWindows.size(), f.anwendbar ? 1u : 0u);
        std::vector<std::string> texte;
        for (const TMessageBoxAufruf& a : mb.Aufrufe()) {
            EXPECT_EQ(a.caption, LadeText(7433));
            texte.push_back(a.text);
        }
        if (f.anwendbar) {
            ASSERT_EQ(texte.size(), 3u);
            EXPECT_EQ(texte[0], LadeText(7434));
            EXPECT_EQ(texte[2], LadeText(7435));
        } else {
            EXPECT_EQ(texte, std::vector<std::string>{Utf8NachAnsi(
                                 "Glaser-Verfahren für erdberührte Bauteile nicht anwendbar.")});
        }
        {
            TMessageBoxProtokoll temperatur;
            d->SendMessage(WM_COMMAND, 2000, 0);
            TApplication::PumpWaitingMessages();
            EXPECT_EQ(BauteilTempWindows.size(), f.anwendbar ? 1u : 0u);
            EXPECT_EQ(temperatur.Aufrufe().size(), f.anwendbar ? 0u : 1u);
        }
        d->AusgabefensterSchliessen();
        TApplication::PumpWaitingMessages();
    }
}

// The EnEV proof of the sample project from the main menu's command, as the user sees it.
TEST_F(TNachweisBefehleTest, EnEVNachweisDesBeispielprojekts) {
    OffenesProjekt->AktuellesProjekt = eigene;
    TModalHaken vorher = SetModalHaken([](TDialog& dialog) {
        if (dynamic_cast<TLayoutDialog*>(&dialog)) {
            dialog.SendMessage(WM_COMMAND, IDOK, 0);
        }
    });
    TMessageBoxProtokoll mb({IDOK, IDOK, IDOK});
    TWindow* f = BerichtfensterOeffnen(shell->Client(), 1190);
    SetModalHaken(std::move(vorher));
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f, WaermeschutzWindow);
    auto* nachweis = static_cast<TDatenWindow*>(f);
    EXPECT_EQ(nachweis->AuswahlBauteileAnzahl, eigene->PBauteile->GetItemsInContainer());
    EXPECT_EQ(nachweis->AuswahlFensterAnzahl, eigene->PFenster->GetItemsInContainer());
    auto* rahmen = static_cast<QWidget*>(shell->Rahmen().GetHandle());
    rahmen->resize(1024, 740);
    nachweis->Aktivieren();
    nachweis->MoveWindow(TRect(0, 0, 960, 640), true);
    TApplication::PumpWaitingMessages();
    const std::string ordner = std::string(KV_TEST_AUSGABE) + "/nachweise";
    std::filesystem::create_directories(ordner);
    EXPECT_TRUE(FensterAlsPNG(shell->Rahmen(), ordner + "/enev_nachweis_fenster.png"));
    std::vector<TAnzeigeliste> listen;
    ASSERT_TRUE(SeitenAlsPNG(*nachweis, ordner + "/enev_nachweis", 1, &listen));
    ASSERT_FALSE(listen.empty());
}
