// Damaged project files whose records read whole but do not fit together in a way the reader
// cannot repair: each is the sample project written by the program's own writer with one
// reference, number or count changed (the repairable ones are in projektdatei_reparatur_test).
// The reader refuses each with its reason; the editing operations survive the same damage
// when it reaches a variant some other way.
#include "model/dateifehler.h"
#include "model/struktur.h"
#include "model/tests/bearbeiten_pruefung.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <chrono>
#include <cstring>
#include <limits>
#include <functional>
#include <string>

namespace {

using Aenderung = std::function<void(TProjekt&)>;

TPFenster* FensterMitTraeger(TProjekt& v) {
    return v.PFenster->FirstThat([](const TPFenster& f) { return f.Traeger.Nummer != -1; });
}

TSchicht& ErsteSchicht(TProjekt& v) {
    return *(*(*v.Bauteile)[0]->Flaechenanteile[0]->Schichten)[0];
}

TTypNummer RefVon(const TPBauteil& b) {
    return TTypNummer(b.Typ->Bauteilart, b.Nummer);
}

class ProjektdateiStruktur : public ::testing::Test {
protected:
    void SetUp() override {
        g_ = bearbeiten::Beispielprojekt(dir_.Pfad());
        ASSERT_TRUE(g_) << bearbeiten::Beispielpfad();
        v_ = g_->AktuellesProjekt;
        ASSERT_EQ(bearbeiten::Fehler(*v_), "");
        ASSERT_TRUE(FensterMitTraeger(*v_)) << "das Beispiel braucht ein eingebautes Fenster";
    }

    // The bytes of the sample after the change, written by the program's writer.
    std::string Geschrieben(const Aenderung& aendern) {
        aendern(*v_);
        TBinaerSchreiber s;
        EXPECT_TRUE(g_->Schreiben(s));
        return s.Daten();
    }

    int Lesen(const std::string& daten, TGesamtProjekt& h) {
        TBinaerLeser l(daten);
        return h.Oeffnen(l, dir_.Datei("p.pbt"));
    }

    TTestVerzeichnis dir_;
    std::unique_ptr<TGesamtProjekt> g_;
    TProjekt* v_ = nullptr;
};

struct TFall {
    const char* name;
    Aenderung aendern;
    TSatzArt satz;
};

// Each case changes one reference or number of the written sample.
const TFall Faelle[] = {
    {"Fenster ist sein eigener Traeger",
     [](TProjekt& v) {
         TPFenster* f = FensterMitTraeger(v);
         f->Traeger = TTypNummer(TTypNummer::Fenster, f->Nummer);
     },
     TSatzArt::Unbekannt},
    {"Fenster und Wand tragen einander",
     [](TProjekt& v) {
         TPFenster* f = FensterMitTraeger(v);
         v.PBauteilSuchen(f->Traeger.Nummer)->Traeger = TTypNummer(TTypNummer::Fenster, f->Nummer);
     },
     TSatzArt::Unbekannt},
    // A type of another kind: the facade and host references still carry the old kind.
    {"Bauteil nennt einen Typ einer anderen Art",
     [](TProjekt& v) {
         TPBauteil* b = (*v.PBauteile)[0];
         for (const TRBauteil* t : *v.Bauteile)
             if (t->Bauteilart != b->Typ->Bauteilart) {
                 b->TypNummer = t->TypNummer;
                 break;
             }
     },
     TSatzArt::Fassade},
    {"Einbau doppelt in der Liste seines Traegers",
     [](TProjekt& v) {
         TPFenster* f = FensterMitTraeger(v);
         v.PBauteilSuchen(f->Traeger.Nummer)
             ->Einbauten.Add(TTypNummer(TTypNummer::Fenster, f->Nummer));
     },
     TSatzArt::Unbekannt},
    {"Fassade nennt ein fehlendes Element",
     [](TProjekt& v) {
         TFassade* f = (*v.Fassaden)[0];
         const TTypNummer e = f->Elemente[0];
         f->Elemente.Detach(e);
         f->Elemente.Add(TTypNummer(e.Typ, int16_t(v.NaechsteBauteilNummer - 1)));
     },
     TSatzArt::Fassade},
    {"Bauteilnummer doppelt",
     [](TProjekt& v) { (*v.PBauteile)[1]->Nummer = (*v.PBauteile)[0]->Nummer; }, TSatzArt::Bauteil},
    {"Fensternummer doppelt",
     [](TProjekt& v) { (*v.PFenster)[1]->Nummer = (*v.PFenster)[0]->Nummer; }, TSatzArt::Fenster},
    {"Fassaden nicht durchnummeriert", [](TProjekt& v) { (*v.Fassaden)[0]->Nummer = -1; },
     TSatzArt::Fassade},
    {"Bauteiltyp der Art Fenster",
     [](TProjekt& v) { (*v.Bauteile)[0]->Bauteilart = TTypNummer::Fenster; }, TSatzArt::Bauteiltyp},
    // Layer values no input gives (a record shifted by a wrong count reads so).
    {"Schichtdicke weit unter null", [](TProjekt& v) { ErsteSchicht(v).Dicke = -3.27e214; },
     TSatzArt::Bauteiltyp},
    {"Schichtdicke keine Zahl",
     [](TProjekt& v) { ErsteSchicht(v).Dicke = std::numeric_limits<double>::quiet_NaN(); },
     TSatzArt::Bauteiltyp},
    {"Lambda unendlich",
     [](TProjekt& v) { ErsteSchicht(v).Lambda = std::numeric_limits<double>::infinity(); },
     TSatzArt::Bauteiltyp},
    {"Rohdichte unter null", [](TProjekt& v) { ErsteSchicht(v).Rohdichte = -1e-3; },
     TSatzArt::Bauteiltyp},
    {"mu riesig", [](TProjekt& v) { ErsteSchicht(v).muMax = 3.6e306; }, TSatzArt::Bauteiltyp},
    {"Sommerraum nennt ein fehlendes Fenster",
     [](TProjekt& v) {
         (*v.SWRaeume)[0]->Fenster.Add(TTypNummer(0, int16_t(v.NaechsteSWFensterNummer + 5)));
     },
     TSatzArt::Sommerraum},
};

TEST_F(ProjektdateiStruktur, JederWiderspruchWirdMitGrundAbgelehnt) {
    for (const TFall& fall : Faelle) {
        SCOPED_TRACE(fall.name);
        auto g = bearbeiten::Beispielprojekt(dir_.Pfad());
        ASSERT_TRUE(g);
        g_ = std::move(g);
        v_ = g_->AktuellesProjekt;
        const std::string daten = Geschrieben(fall.aendern);

        TGesamtProjekt h(dir_.Pfad());
        EXPECT_EQ(Lesen(daten, h), 1);
        EXPECT_EQ(h.LetzterFehler.Grund, TFehlerGrund::Widerspruch);
        EXPECT_EQ(h.LetzterFehler.Satz, fall.satz);
        EXPECT_EQ(h.LetzterFehler.Variante, 0);
        // Nothing half-read stays behind.
        EXPECT_EQ(h.Projekte->GetItemsInContainer(), 0);
        EXPECT_EQ(h.AktuellesProjekt, nullptr);
        const std::string text = AnsiNachUtf8(DateiFehlerText(h.LetzterFehler));
        EXPECT_EQ(text.rfind("Die Datei ist beschädigt: ", 0), 0u) << text;
        // The variant by its name, as the user knows it.
        const std::string name(v_->Name, strnlen(v_->Name, sizeof v_->Name));
        EXPECT_NE(text.find("in Variante „" + AnsiNachUtf8(name) + "“."), std::string::npos)
            << text;
    }
}

// The sample as written passes; the checker used by the editing tests agrees with the reader.
TEST_F(ProjektdateiStruktur, BeispielIstStimmig) {
    TDateiFehler f;
    EXPECT_TRUE(VarianteStrukturPruefen(*v_, &f)) << AnsiNachUtf8(DateiFehlerText(f));
    EXPECT_EQ(g_->LetzterFehler.Grund, TFehlerGrund::Keiner);
}

// A count changed in the written file: the records re-align and the file is refused, as
// truncated or as inconsistent, with the kind of record where it showed.
TEST_F(ProjektdateiStruktur, GeaenderteAnzahlWirdAbgelehnt) {
    const std::string gut = Geschrieben([](TProjekt&) {});
    // Header, variant count, project record, then the twelve counts of the first variant.
    const std::size_t anzahlen = 512 + 2 + 8448;
    for (int liste = 0; liste < 12; ++liste) {
        for (int16_t delta : {int16_t(1), int16_t(-1)}) {
            std::string d = gut;
            int16_t n;
            std::memcpy(&n, d.data() + anzahlen + 2 * liste, 2);
            if (n + delta < 0)
                continue;
            n = int16_t(n + delta);
            std::memcpy(d.data() + anzahlen + 2 * liste, &n, 2);
            TGesamtProjekt h(dir_.Pfad());
            SCOPED_TRACE("Liste " + std::to_string(liste) + " " + std::to_string(delta));
            EXPECT_EQ(Lesen(d, h), 1);
            EXPECT_TRUE(h.LetzterFehler.Grund == TFehlerGrund::Abgeschnitten ||
                        h.LetzterFehler.Grund == TFehlerGrund::Widerspruch);
            EXPECT_FALSE(DateiFehlerText(h.LetzterFehler).empty());
        }
    }
}

TEST_F(ProjektdateiStruktur, GrundeDesLesersAmDateikopf) {
    const std::string gut = Geschrieben([](TProjekt&) {});
    struct {
        std::string daten;
        int ergebnis;
        TFehlerGrund grund;
    } faelle[] = {
        {gut.substr(0, 300), 1, TFehlerGrund::FremdeDatei},
        {gut.substr(0, 600), 1, TFehlerGrund::Abgeschnitten},
        {gut + "x", 1, TFehlerGrund::Widerspruch},
        {gut.substr(0, gut.size() - 3), 1, TFehlerGrund::Abgeschnitten},
    };
    for (auto& f : faelle) {
        TGesamtProjekt h(dir_.Pfad());
        EXPECT_EQ(Lesen(f.daten, h), f.ergebnis);
        EXPECT_EQ(h.LetzterFehler.Grund, f.grund) << f.daten.size();
    }
    // Versions: an older one must be converted, an unknown one is newer than this program.
    for (auto [version, ergebnis, grund] :
         {std::tuple{"7.00", 8, TFehlerGrund::AeltereVersion},
          std::tuple{"EN_9.00", 1, TFehlerGrund::NeuereVersion}}) {
        std::string d = gut;
        std::memset(d.data() + 80, 0, 10);
        std::memcpy(d.data() + 80, version, std::strlen(version));
        TGesamtProjekt h(dir_.Pfad());
        EXPECT_EQ(Lesen(d, h), ergebnis) << version;
        EXPECT_EQ(h.LetzterFehler.Grund, grund) << version;
    }
    TGesamtProjekt h(dir_.Pfad());
    EXPECT_EQ(h.Oeffnen(dir_.Datei("fehlt.pbt")), 1);
    EXPECT_EQ(h.LetzterFehler.Grund, TFehlerGrund::NichtVorhanden);
}

TEST_F(ProjektdateiStruktur, SpeicherfehlerNennenIhrenGrund) {
    EXPECT_FALSE(g_->Speichern((dir_.Pfad() + "/fehlt/p.pbt").c_str()));
    EXPECT_EQ(g_->LetzterFehler.Grund, TFehlerGrund::OrdnerFehlt);
    EXPECT_EQ(AnsiNachUtf8(DateiFehlerText(g_->LetzterFehler)),
              "Die Datei kann nicht gespeichert werden: der Ordner ist nicht vorhanden.");
    EXPECT_TRUE(g_->Speichern(dir_.Datei("p.pbt").c_str()));
    EXPECT_EQ(g_->LetzterFehler.Grund, TFehlerGrund::Keiner);
    const struct {
        int nummer;
        TFehlerGrund grund;
    } abbildung[] = {
        {ENOSPC, TFehlerGrund::KeinPlatz},         {EDQUOT, TFehlerGrund::KeinPlatz},
        {EACCES, TFehlerGrund::KeineBerechtigung}, {EROFS, TFehlerGrund::KeineBerechtigung},
        {ENOENT, TFehlerGrund::OrdnerFehlt},       {EIO, TFehlerGrund::SchreibFehler}};
    for (const auto& a : abbildung) {
        EXPECT_EQ(TDateiFehler::AusSpeicherfehler(a.nummer).Grund, a.grund) << a.nummer;
        EXPECT_FALSE(DateiFehlerText(TDateiFehler::AusSpeicherfehler(a.nummer)).empty());
    }
    // A loop of symbolic links as the project path: the save fails and says why.
    std::filesystem::create_symlink("b.pbt", dir_.Datei("a.pbt"));
    std::filesystem::create_symlink("a.pbt", dir_.Datei("b.pbt"));
    EXPECT_FALSE(g_->Speichern(dir_.Datei("a.pbt").c_str()));
    EXPECT_EQ(g_->LetzterFehler.Grund, TFehlerGrund::SchreibFehler);
    EXPECT_EQ(AnsiNachUtf8(DateiFehlerText(g_->LetzterFehler)),
              "Die Datei kann nicht gespeichert werden. Der Pfad enthält eine Schleife "
              "symbolischer Verknüpfungen.");
    EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(dir_.Datei("a.pbt"))));
}

// ---- The same damage reaching a variant without the reader ----

// A placed component whose type is not the one whose usage list holds it: deleting its type
// deletes it too, so that nothing points at the deleted type.
TEST_F(ProjektdateiStruktur, TypLoeschenFindetJedesElementDasAufIhnZeigt) {
    TPBauteil* b = (*v_->PBauteile)[0];
    // A second type of the same kind, so that the list order of the elements holds.
    auto* anderer = new TRBauteil(*b->Typ);
    anderer->Verwendungen.Flush();
    v_->BauteilNeu(anderer);
    b->Typ = anderer; // the old type's usage list still names it, the new one does not
    b->TypNummer = anderer->TypNummer;
    const int16_t nummer = b->Nummer;
    EXPECT_EQ(v_->RBauteilLoeschen(anderer->TypNummer), 1);
    EXPECT_EQ(v_->PBauteilSuchen(nummer), nullptr);
    for (const TPBauteil* p : *v_->PBauteile)
        EXPECT_NE(p->Typ, nullptr);
    // Recalculation and deleting the facades read no freed type.
    v_->EnEV();
    while (!v_->Fassaden->IsEmpty())
        v_->FassadeLoeschen((*v_->Fassaden)[0]);
}

TEST_F(ProjektdateiStruktur, FensterTypLoeschenFindetJedesFenster) {
    ASSERT_GE(v_->Fenster->GetItemsInContainer(), 2);
    TPFenster* f = (*v_->PFenster)[0];
    TRFenster* anderer = f->Typ == (*v_->Fenster)[0] ? (*v_->Fenster)[1] : (*v_->Fenster)[0];
    f->Typ = anderer;
    f->TypNummer = anderer->TypNummer;
    const int16_t nummer = f->Nummer;
    EXPECT_EQ(v_->RFensterLoeschen(anderer->TypNummer), 1);
    EXPECT_EQ(v_->PFensterSuchen(nummer), nullptr);
    v_->EnEV();
    while (!v_->Fassaden->IsEmpty())
        v_->FassadeLoeschen((*v_->Fassaden)[0]);
}

// Hosts in a circle: the area update and the deletion of an inner element end.
TEST_F(ProjektdateiStruktur, TraegerImKreisHaengenNicht) {
    TPFenster* f = FensterMitTraeger(*v_);
    TPBauteil* wand = v_->PBauteilSuchen(f->Traeger.Nummer);
    wand->Traeger = TTypNummer(TTypNummer::Fenster, f->Nummer);
    f->Einbauten.Add(RefVon(*wand));
    v_->FlaecheBerechnen(f);
    v_->FlaecheBerechnen(wand);
    f->Traeger = TTypNummer(TTypNummer::Fenster, f->Nummer); // its own host
    v_->FlaecheBerechnen(f);
    EXPECT_EQ(v_->PFensterLoeschen(f->Nummer, 1), 1);
    v_->EnEV();
}

// A component listed twice among its inner elements, and lists that lead back to the
// component: copying its facade copies every element once.
TEST_F(ProjektdateiStruktur, KopieBesuchtJedesElementEinmal) {
    TPFenster* f = FensterMitTraeger(*v_);
    TPBauteil* wand = v_->PBauteilSuchen(f->Traeger.Nummer);
    TFassade* fassade = v_->FassadeSuchen(wand->FassadenNummer);
    const int vorher = fassade->Elemente.GetItemsInContainer();
    wand->Einbauten.Add(TTypNummer(TTypNummer::Fenster, f->Nummer));
    wand->Einbauten.Add(TTypNummer(TTypNummer::Fenster, f->Nummer));
    f->Einbauten.Add(RefVon(*wand)); // back to the wall
    const int elemente = v_->PBauteile->GetItemsInContainer() + v_->PFenster->GetItemsInContainer();
    TFassade* kopie = v_->FassadeKopieren(fassade);
    ASSERT_TRUE(kopie);
    EXPECT_LE(kopie->Elemente.GetItemsInContainer(), vorher);
    EXPECT_LE(v_->PBauteile->GetItemsInContainer() + v_->PFenster->GetItemsInContainer(),
              elemente + vorher);
}

} // namespace
