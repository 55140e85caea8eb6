// A rename or a turn changes only that part of the record as its file holds it, never what an
// editor holds in its own copy; the editor's save that began before is not taken for one that
// missed another program's change, while a change of another program still is. A delete takes
// a record only in the form the user confirmed it in (as the list showed it, or as a question
// named it): one another program changed since stays, to be asked about by its present name,
// and an element deleted stays alive for the windows that hold it.
#include "model/katalog.h"
#include "model/drawings/tests/beispielwand.h"
#include "model/tests/katalog_hilfen.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A user wall of four layers.
TRBauteil* VierschichtigeWand(const char* name) {
    TRBauteil* wand = NeuesBauteil(2, 0, 0, name);
    WandRechnen(*wand->Flaechenanteile[0], *wand, Beispielwand());
    return wand;
}

TRBauteil* Finden(TBauteilDatei& d, std::int32_t id) {
    for (TRBauteil* t : d.Liste) {
        if (t->Schluessel.LaufendeNummer == id) {
            return t;
        }
    }
    return nullptr;
}

struct TImFile {
    std::string name;
    std::int16_t richtung = -1;
    int schichten = -1;
    bool da = false;
};

TImFile ImFile(const std::string& ordner, std::int32_t id) {
    TBauteilDatei d(ordner + "/programm", ordner);
    EXPECT_EQ(d.Oeffnen(2), 0);
    TImFile f;
    if (const TRBauteil* t = Finden(d, id)) {
        f.da = true;
        f.name = t->Name;
        f.richtung = t->Waermestromrichtung;
        f.schichten = t->Flaechenanteile[0]->AnzahlSchichten();
    }
    return f;
}

} // namespace

TEST(KatalogTeilaenderung, UmbenennenUndDrehenAendernNurIhrenTeilUndDerEntwurfBleibt) {
    for (const bool anderesProgramm : {false, true}) {
        SCOPED_TRACE(anderesProgramm ? "dazwischen ein anderes Programm" : "allein");
        TTestVerzeichnis dir;
        const std::string ordner = dir.Pfad();
        TBauteilDatei a(ordner + "/programm", ordner);
        ASSERT_EQ(a.Oeffnen(2), 0);
        TRBauteil* neu = VierschichtigeWand("Wand");
        ASSERT_EQ(a.Einfuegen(neu), 1) << DateiFehlerText(a.LetzterFehler);
        TRBauteil* satz = neu;
        const std::int32_t id = satz->Schluessel.LaufendeNummer;

        // An editor's own copy, one layer deleted and not saved.
        const std::string geoeffnet = a.Fassung(satz);
        TRBauteil entwurf(*satz);
        entwurf.Flaechenanteile[0]->SchichtLoeschen(1);
        const TEinfachBauteil* bereich = entwurf.Flaechenanteile[0];

        const std::int16_t gedreht = std::int16_t(satz->Waermestromrichtung ^ 2);
        ASSERT_EQ(a.Ausrichten(satz, gedreht), 1);
        ASSERT_EQ(a.Umbenennen(satz, "Neuer Name"), 1);
        // The file holds the turned and renamed type with all its layers; so does the list.
        TImFile f = ImFile(ordner, id);
        EXPECT_EQ(f.name, "Neuer Name");
        EXPECT_EQ(f.richtung, gedreht);
        EXPECT_EQ(f.schichten, 4);
        EXPECT_EQ(std::string(satz->Name), "Neuer Name");
        EXPECT_EQ(satz->Flaechenanteile[0]->AnzahlSchichten(), 4);
        // The copy is untouched: the same section, the user's layers.
        EXPECT_EQ(entwurf.Flaechenanteile[0], bereich);
        EXPECT_EQ(bereich->AnzahlSchichten(), 3);
        EXPECT_EQ(std::string(entwurf.Name), "Wand");

        if (anderesProgramm) {
            TBauteilDatei b(ordner + "/programm", ordner);
            ASSERT_EQ(b.Oeffnen(2), 0);
            TRBauteil* seiner = Finden(b, id);
            ASSERT_NE(seiner, nullptr);
            (*seiner->Flaechenanteile[0]->Schichten)[0]->Dicke = 200;
            TextKopieren(seiner->Name, sizeof seiner->Name, "Andere");
            ASSERT_EQ(b.Aendern(seiner), 1);
        }
        // The editor, having taken the new name and turn, saves its copy.
        TextKopieren(entwurf.Name, sizeof entwurf.Name, "Neuer Name");
        entwurf.Waermestromrichtung = gedreht;
        const int ergebnis = a.BauteilUebernehmen(satz, entwurf, &geoeffnet);
        f = ImFile(ordner, id);
        if (anderesProgramm) {
            // Another program's change is found, and the list shows that version.
            EXPECT_EQ(ergebnis, 0);
            EXPECT_EQ(a.LetzterFehler.Grund, TFehlerGrund::InzwischenGeaendert);
            EXPECT_EQ(f.name, "Andere");
            EXPECT_EQ(f.schichten, 4);
            EXPECT_EQ(std::string(satz->Name), "Andere");
            EXPECT_EQ(satz->Flaechenanteile[0]->AnzahlSchichten(), 4);
            EXPECT_EQ(bereich->AnzahlSchichten(), 3);
        } else {
            // Its own rename and turn are no other program's change: the copy is written as
            // it stands.
            EXPECT_EQ(ergebnis, 1);
            EXPECT_EQ(f.name, "Neuer Name");
            EXPECT_EQ(f.richtung, gedreht);
            EXPECT_EQ(f.schichten, 3);
            EXPECT_EQ(satz->Flaechenanteile[0]->AnzahlSchichten(), 3);
        }
    }
}

TEST(KatalogTeilaenderung, DrehenEinesAnderswoGeaendertenDrehtDessenFassung) {
    TTestVerzeichnis dir;
    const std::string ordner = dir.Pfad();
    TBauteilDatei a(ordner + "/programm", ordner);
    ASSERT_EQ(a.Oeffnen(2), 0);
    TRBauteil* satz = VierschichtigeWand("Wand");
    ASSERT_EQ(a.Einfuegen(satz), 1);
    const std::int32_t id = satz->Schluessel.LaufendeNummer;
    {
        TBauteilDatei b(ordner + "/programm", ordner);
        ASSERT_EQ(b.Oeffnen(2), 0);
        ASSERT_EQ(b.Umbenennen(Finden(b, id), "Andere"), 1);
    }
    const std::int16_t gedreht = std::int16_t(satz->Waermestromrichtung ^ 2);
    ASSERT_EQ(a.Ausrichten(satz, gedreht), 1);
    const TImFile f = ImFile(ordner, id);
    EXPECT_EQ(f.name, "Andere");
    EXPECT_EQ(f.richtung, gedreht);
    EXPECT_EQ(std::string(satz->Name), "Andere");

    // Deleted elsewhere: nothing written, said, and the element leaves the list alive.
    {
        TBauteilDatei b(ordner + "/programm", ordner);
        ASSERT_EQ(b.Oeffnen(2), 0);
        TISListImp<TRBauteil> weg;
        weg.OwnsElements(false);
        weg.Add(Finden(b, id));
        ASSERT_EQ(b.Loeschen(&weg, 2), 1);
    }
    EXPECT_EQ(a.Ausrichten(satz, std::int16_t(gedreht ^ 2)), 0);
    EXPECT_EQ(a.LetzterFehler.Grund, TFehlerGrund::InzwischenGeloescht);
    EXPECT_LT(a.Liste.IndexOf(satz), 0);
    EXPECT_EQ(std::string(satz->Name), "Andere");
    EXPECT_FALSE(ImFile(ordner, id).da);
}

namespace {

// Another program (a catalogue object of its own) gives the material of the running id a new
// name and lambda.
void TlAndersAendern(const std::string& ordner, std::int32_t id, const char* name, double lambda) {
    TBaustoffDatei b(ordner + "/programm", ordner);
    ASSERT_EQ(b.Oeffnen(2), 0);
    for (TBaustoff* e : b.Liste) {
        if (e->Schluessel.LaufendeNummer == id) {
            TextKopieren(e->Name, sizeof e->Name, name);
            e->Lambda = lambda;
            ASSERT_EQ(b.Aendern(e), 1);
        }
    }
}

// The names and lambdas of the user's materials as a fresh catalogue reads them.
std::vector<std::pair<std::string, double>> TlBaustoffe(const std::string& ordner) {
    TBaustoffDatei d(ordner + "/programm", ordner);
    EXPECT_EQ(d.Oeffnen(2), 0);
    std::vector<std::pair<std::string, double>> v;
    for (const TBaustoff* e : d.Liste) {
        v.emplace_back(e->Name, e->Lambda);
    }
    return v;
}

} // namespace

TEST(KatalogTeilaenderung, LoeschenEinesAnderswoGeaendertenNurAufAusdruecklichenWunsch) {
    TTestVerzeichnis dir;
    const std::string ordner = dir.Pfad();
    TBaustoffDatei a(ordner + "/programm", ordner);
    ASSERT_EQ(a.Oeffnen(2), 0);
    TBaustoff* r = NeuerBaustoff(2, 1, 0, 0, "R", 0.5);
    ASSERT_EQ(a.Einfuegen(r), 1);
    TBaustoff* s = NeuerBaustoff(2, 1, 0, 1, "S");
    ASSERT_EQ(a.Einfuegen(s), 1);
    TlAndersAendern(ordner, r->Schluessel.LaufendeNummer, "R von B", 0.7);
    TISListImp<TBaustoff> weg;
    weg.OwnsElements(false);
    weg.Add(r);
    weg.Add(s);
    // What a delete would ask about: the record as the other program saved it.
    const auto gefragt = a.AnderswoGeaendert(a.Loeschsaetze({r, s}));
    ASSERT_EQ(gefragt.size(), 1u);
    EXPECT_EQ(gefragt[0].Element, r);
    EXPECT_EQ(gefragt[0].Name, "R von B");
    // Deleted as the list shows them: S, which is as shown, goes; R stays, and the list shows
    // the other version.
    std::vector<TBaustoffDatei::TLoeschsatz> anders;
    EXPECT_EQ(a.Loeschen(a.Loeschsaetze({r, s}), 2, &anders), 0);
    EXPECT_EQ(a.LetzterFehler.Grund, TFehlerGrund::InzwischenGeaendert);
    EXPECT_EQ(a.LetzterFehler.Eintrag, "R von B");
    ASSERT_EQ(anders.size(), 1u);
    EXPECT_EQ(anders[0].Element, r);
    EXPECT_EQ(anders[0].Name, "R von B");
    EXPECT_EQ(a.Liste.GetItemsInContainer(), 1);
    EXPECT_EQ(std::string(r->Name), "R von B");
    EXPECT_DOUBLE_EQ(r->Lambda, 0.7);
    EXPECT_EQ(TlBaustoffe(ordner), (std::vector<std::pair<std::string, double>>{{"R von B", 0.7}}));
    // Told, the user deletes it in the form named; the elements stay alive for the windows.
    EXPECT_EQ(a.Loeschen(anders, 2), 1);
    EXPECT_EQ(a.Liste.GetItemsInContainer(), 0);
    EXPECT_EQ(std::string(r->Name), "R von B");
    EXPECT_EQ(std::string(s->Name), "S");
    EXPECT_TRUE(TlBaustoffe(ordner).empty());
}

// The user confirms the delete of X and Y, X as the question named it after another program
// changed it; before the delete runs, the other program changes one of them once more. What
// the user confirmed goes; the record changed since stays in its new form and is returned to
// be asked about by its present name.
TEST(KatalogTeilaenderung, LoeschenNimmtNurWasDerBenutzerBestaetigteMit) {
    struct TFall {
        const char* name;
        bool xVorDerFrage;                // X changed before the question, which named it
        bool xNachDerFrage;               // X changed again after the question
        bool yNachDerFrage;               // Y changed after the question
        std::vector<std::string> gefragt; // present names of the records that stay
        std::vector<std::pair<std::string, double>> danach;
    };
    const TFall faelle[] = {
        {"Y nach der Frage", true, false, true, {"Y neu"}, {{"Y neu", 0.9}}},
        {"X nach der Frage", true, true, false, {"X zweimal"}, {{"X zweimal", 0.8}}},
        {"beide nach der Frage",
         true,
         true,
         true,
         {"X zweimal", "Y neu"},
         {{"X zweimal", 0.8}, {"Y neu", 0.9}}},
        {"nichts dazwischen", true, false, false, {}, {}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TTestVerzeichnis dir;
        const std::string ordner = dir.Pfad();
        TBaustoffDatei a(ordner + "/programm", ordner);
        ASSERT_EQ(a.Oeffnen(2), 0);
        TBaustoff* x = NeuerBaustoff(2, 1, 0, 0, "X", 0.5);
        ASSERT_EQ(a.Einfuegen(x), 1);
        TBaustoff* y = NeuerBaustoff(2, 1, 0, 1, "Y", 0.6);
        ASSERT_EQ(a.Einfuegen(y), 1);
        const std::int32_t xId = x->Schluessel.LaufendeNummer;
        const std::int32_t yId = y->Schluessel.LaufendeNummer;

        // The list shows X and Y; the user chooses both.
        std::vector<TBaustoffDatei::TLoeschsatz> saetze = a.Loeschsaetze({x, y});
        if (f.xVorDerFrage) {
            TlAndersAendern(ordner, xId, "X anders", 0.7);
        }
        // The question names X as the other program saved it; "Ja" confirms that form.
        const auto gefragt = a.AnderswoGeaendert(saetze);
        ASSERT_EQ(gefragt.size(), 1u);
        EXPECT_EQ(gefragt[0].Name, "X anders");
        saetze[0].Fassung = gefragt[0].Fassung;
        // Meanwhile the other program again.
        if (f.xNachDerFrage) {
            TlAndersAendern(ordner, xId, "X zweimal", 0.8);
        }
        if (f.yNachDerFrage) {
            TlAndersAendern(ordner, yId, "Y neu", 0.9);
        }
        std::vector<TBaustoffDatei::TLoeschsatz> anders;
        const int ergebnis = a.Loeschen(saetze, 2, &anders);
        std::vector<std::string> namen;
        for (const auto& l : anders) {
            namen.push_back(l.Name);
        }
        EXPECT_EQ(namen, f.gefragt);
        EXPECT_EQ(ergebnis, f.gefragt.empty() ? 1 : 0);
        EXPECT_EQ(TlBaustoffe(ordner), f.danach);
        // The list shows what stays, in its present form.
        std::vector<std::pair<std::string, double>> liste;
        for (const TBaustoff* e : a.Liste) {
            liste.emplace_back(e->Name, e->Lambda);
        }
        EXPECT_EQ(liste, f.danach);
        if (anders.empty()) {
            continue;
        }
        // Asked again and confirmed in the form named, they go.
        EXPECT_EQ(a.Loeschen(anders, 2), 1);
        EXPECT_TRUE(TlBaustoffe(ordner).empty());
        EXPECT_EQ(a.Liste.GetItemsInContainer(), 0);
    }
}
