// Stored physical quantities with values no input gives: every quantity of the range tables, in
// the project file and in the material, window and component catalogues, is set to NaN, +inf,
// -inf, a subnormal number, -1e308 and 1e308 in a file written by the program's own writer. The
// reader refuses each file as damaged and names the kind of record, the record and the quantity.
// A value that is merely outside its range is repaired with a notice.
#include "model/dateifehler.h"
#include "model/dimlinie.h"
#include "model/fassade.h"
#include "model/katalog.h"
#include "model/sommer.h"
#include "model/tests/bearbeiten_pruefung.h"
#include "model/tests/katalog_hilfen.h"
#include "model/wertebereiche.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <type_traits>
#include <limits>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

const double Unmoeglich[] = {kNaN, kInf, -kInf, 5e-324, -1e308, 1e308};
// A value inside every range that no record of the tests holds otherwise.
constexpr double Platzhalter = 0.123456789;

std::string Text(const TDateiFehler& f) {
    return AnsiNachUtf8(DateiFehlerText(f));
}

// Writes x into the i-th double of a table row of a record image; gives the old value.
double Setzen(void* abbild, const TWertebereich& b, int i, double x) {
    auto* ort = static_cast<unsigned char*>(abbild) + b.Versatz + std::size_t(i) * sizeof(double);
    double alt;
    std::memcpy(&alt, ort, sizeof alt);
    std::memcpy(ort, &x, sizeof x);
    return alt;
}

std::string NameVon(const char* name, std::size_t n) {
    return AnsiNachUtf8(std::string(name, strnlen(name, n)));
}

class WertebereicheProjekt : public ::testing::Test {
protected:
    void SetUp() override {
        g_ = bearbeiten::Beispielprojekt(dir_.Pfad());
        ASSERT_TRUE(g_) << bearbeiten::Beispielpfad();
        v_ = g_->AktuellesProjekt;
    }

    // The sample written with the change, then read by a second project.
    int Lesen(TGesamtProjekt& h) {
        TBinaerSchreiber s;
        EXPECT_TRUE(g_->Schreiben(s));
        TBinaerLeser l(s.Daten());
        return h.Oeffnen(l, dir_.Datei("p.pbt"));
    }

    TTestVerzeichnis dir_;
    std::unique_ptr<TGesamtProjekt> g_;
    TProjekt* v_ = nullptr;
};

struct TSatz {
    const char* was;
    void* abbild;
    std::span<const TWertebereich> tabelle;
    TSatzArt satz;
    std::string name; // of the record, as the error names it; empty where it names none
};

TEST_F(WertebereicheProjekt, JedeGroesseMitUnmoeglichemWertWirdAbgelehnt) {
    TProjekt& v = *v_;
    ASSERT_FALSE(v.Bauteile->IsEmpty());
    ASSERT_FALSE(v.Fenster->IsEmpty());
    ASSERT_FALSE(v.PBauteile->IsEmpty());
    ASSERT_FALSE(v.PFenster->IsEmpty());
    ASSERT_FALSE(v.Fassaden->IsEmpty());
    ASSERT_FALSE(v.SWFenster->IsEmpty());
    ASSERT_FALSE(v.SWRaeume->IsEmpty());
    ASSERT_FALSE(v.Volumen->IsEmpty());
    TRBauteil& typ = *(*v.Bauteile)[0];
    TEinfachBauteil& bereich = *typ.Flaechenanteile[0];
    ASSERT_FALSE(bereich.Schichten->IsEmpty());
    TSchicht& schicht = *(*bereich.Schichten)[0];
    TRFenster& ftyp = *(*v.Fenster)[0];
    TPBauteil& pb = *(*v.PBauteile)[0];
    TPFenster& pf = *(*v.PFenster)[0];
    TFassade& fa = *(*v.Fassaden)[0];
    TSWFenster& sw = *(*v.SWFenster)[0];
    TSWRaum& raum = *(*v.SWRaeume)[0];
    TDimVolumen& linie = *(*v.Volumen)[0];
    const std::string typName = NameVon(typ.Name, sizeof typ.Name);
    const TSatz saetze[] = {
        {"Variante", static_cast<TProjektDaten*>(&v), VarianteBereiche(), TSatzArt::Variante, ""},
        {"Bauteiltyp", static_cast<TRBauteilAbbild*>(&typ), BauteiltypBereiche(),
         TSatzArt::Bauteiltyp, typName},
        {"Bereich", static_cast<TEinfachBauteilRest*>(&bereich), FlaechenanteilBereiche(),
         TSatzArt::Bauteiltyp, typName},
        {"Schicht", static_cast<TBaustoffBild*>(&schicht), SchichtBereiche(), TSatzArt::Bauteiltyp,
         typName},
        {"Fenstertyp", static_cast<TRFensterAbbild*>(&ftyp), FenstertypBereiche(),
         TSatzArt::Fenstertyp, NameVon(ftyp.Name, sizeof ftyp.Name)},
        {"Bauteil", static_cast<TPBauteilAbbild*>(&pb), BauteilBereiche(), TSatzArt::Bauteil,
         NameVon(pb.Name, sizeof pb.Name)},
        {"Fenster", static_cast<TPFensterAbbild*>(&pf), FensterBereiche(), TSatzArt::Fenster,
         NameVon(pf.Name, sizeof pf.Name)},
        {"Fassade", static_cast<TFassadeAbbild*>(&fa), FassadeBereiche(), TSatzArt::Fassade,
         NameVon(fa.Name, sizeof fa.Name)},
        {"Sommerfenster", static_cast<TSWFensterAbbild*>(&sw), SommerfensterBereiche(),
         TSatzArt::Sommerfenster, NameVon(sw.Name, sizeof sw.Name)},
        {"Sommerraum", static_cast<TSWRaumAbbild*>(&raum), SommerraumBereiche(),
         TSatzArt::Sommerraum, NameVon(raum.Name, sizeof raum.Name)},
        {"Maßlinie", static_cast<TDimVolumenAbbild*>(&linie), MasslinieBereiche(),
         TSatzArt::Masslinie, NameVon(linie.Name, sizeof linie.Name)},
        {"Projektdaten", static_cast<TGesamtProjektDaten*>(g_.get()), ProjektdatenBereiche(),
         TSatzArt::Projektdaten, ""},
    };
    int faelle = 0;
    for (const TSatz& s : saetze) {
        ASSERT_FALSE(s.tabelle.empty()) << s.was;
        for (const TWertebereich& b : s.tabelle) {
            for (int i = 0; i < b.Anzahl; ++i) {
                for (double x : Unmoeglich) {
                    SCOPED_TRACE(std::string(s.was) + " " + b.Name + "[" + std::to_string(i) +
                                 "] = " + std::to_string(x));
                    const double alt = Setzen(s.abbild, b, i, x);
                    TGesamtProjekt h(dir_.Pfad());
                    const int ergebnis = Lesen(h);
                    Setzen(s.abbild, b, i, alt);
                    ++faelle;
                    ASSERT_EQ(ergebnis, 1);
                    EXPECT_EQ(h.LetzterFehler.Grund, TFehlerGrund::Widerspruch);
                    EXPECT_EQ(h.LetzterFehler.Satz, s.satz);
                    EXPECT_EQ(h.Projekte->GetItemsInContainer(), 0);
                    const std::string text = Text(h.LetzterFehler);
                    EXPECT_EQ(text.rfind("Die Datei ist beschädigt: ", 0), 0u) << text;
                    EXPECT_NE(text.find(b.Hinweis), std::string::npos) << text;
                    if (!s.name.empty()) {
                        EXPECT_NE(text.find("„" + s.name + "“"), std::string::npos) << text;
                    }
                    // The variant by its name once its head was read, else by its place.
                    if (s.satz == TSatzArt::Variante) {
                        EXPECT_NE(text.find("in der 1. Variante."), std::string::npos) << text;
                    } else if (s.satz != TSatzArt::Projektdaten) {
                        EXPECT_NE(text.find("in Variante „" +
                                            AnsiNachUtf8(NameVon(v.Name, sizeof v.Name)) + "“."),
                                  std::string::npos)
                            << text;
                    }
                }
            }
        }
    }
    EXPECT_GT(faelle, 600);
    // The sample itself, back to its values, still reads.
    TGesamtProjekt h(dir_.Pfad());
    EXPECT_EQ(Lesen(h), 0) << Text(h.LetzterFehler);
    EXPECT_TRUE(h.Reparaturen.empty());
}

// The faults as they were met, named one by one, so that the tables cannot lose them.
TEST_F(WertebereicheProjekt, GemeldeteFaelleWerdenAbgelehnt) {
    struct TFall {
        const char* name;
        std::function<void(TProjekt&)> aendern;
        const char* groesse; // part of the error text
    };
    const TFall faelle[] = {
        {"R_si NaN", [](TProjekt& v) { (*v.Bauteile)[0]->R_si = kNaN; }, "R_si"},
        {"R_se -inf", [](TProjekt& v) { (*v.Bauteile)[0]->R_se = -kInf; }, "R_se"},
        {"U_w 1e308", [](TProjekt& v) { (*v.Fenster)[0]->U_w = 1e308; }, "U_w"},
        {"Innentemperatur NaN",
         [](TProjekt& v) { (*v.Bauteile)[0]->Temperaturen.Theta_i_Winter = kNaN; },
         "Innentemperatur"},
        {"Sommerfenster Neigung NaN", [](TProjekt& v) { (*v.SWFenster)[0]->Neigung = kNaN; },
         "Neigung"},
        {"Theta_e,V NaN", [](TProjekt& v) { (*v.Bauteile)[0]->Klima.Theta_e_V = kNaN; },
         "Theta_e,V"},
        {"Hofwinkel NaN", [](TProjekt& v) { (*v.PFenster)[0]->Winkel_hof[1] = kNaN; }, "Hof"},
        {"F_x -1e308", [](TProjekt& v) { (*v.PBauteile)[0]->F_x[0] = -1e308; }, "F_x"},
        {"Schichtdicke subnormal",
         [](TProjekt& v) {
             (*(*(*v.Bauteile)[0]->Flaechenanteile[0]->Schichten)[0]).Dicke = 5e-324;
         },
         "Dicke"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto g = bearbeiten::Beispielprojekt(dir_.Pfad());
        ASSERT_TRUE(g);
        g_ = std::move(g);
        v_ = g_->AktuellesProjekt;
        f.aendern(*v_);
        TGesamtProjekt h(dir_.Pfad());
        ASSERT_EQ(Lesen(h), 1);
        const std::string text = Text(h.LetzterFehler);
        EXPECT_NE(text.find(f.groesse), std::string::npos) << text;
        EXPECT_NE(text.find("unmögliche"), std::string::npos) << text;
    }
}

// A finite value outside its range but within what a field could have taken is set to the
// nearer end of the range, and the notice says so; the repaired project then reads cleanly.
TEST_F(WertebereicheProjekt, WertAusserhalbDesBereichsWirdMitHinweisRepariert) {
    TRBauteil& typ = *(*v_->Bauteile)[0];
    typ.R_si = 5;
    // A share stored as a fraction is written in percent, as the user types it.
    typ.Klima.Phi_i_T = 5;
    (*v_->PFenster)[0]->F_C = -0.5;
    TGesamtProjekt h(dir_.Pfad());
    ASSERT_EQ(Lesen(h), 0) << Text(h.LetzterFehler);
    ASSERT_EQ(h.Reparaturen.size(), 3u);
    const std::string r0 = AnsiNachUtf8(h.Reparaturen[0]);
    const std::string r1 = AnsiNachUtf8(h.Reparaturen[1]);
    const std::string r2 = AnsiNachUtf8(h.Reparaturen[2]);
    EXPECT_NE(r0.find("Bauteiltyp „" + NameVon(typ.Name, sizeof typ.Name) + "“"), std::string::npos)
        << r0;
    EXPECT_NE(r0.find("R_si 5 m²K/W lag außerhalb von 0 bis 1 m²K/W und ist jetzt 1 m²K/W."),
              std::string::npos)
        << r0;
    EXPECT_NE(r1.find("phi_i,T 500 % lag außerhalb von 0 bis 100 % und ist jetzt 100 %."),
              std::string::npos)
        << r1;
    EXPECT_NE(r2.find("F_C -0,5 lag außerhalb von 0 bis 1 und ist jetzt 0."), std::string::npos)
        << r2;
    TProjekt& w = *h.AktuellesProjekt;
    EXPECT_EQ((*w.Bauteile)[0]->R_si, 1.0);
    EXPECT_EQ((*w.PFenster)[0]->F_C, 0.0);
    // Written again, the repaired project reads without a notice and keeps its bytes.
    TBinaerSchreiber s;
    ASSERT_TRUE(h.Schreiben(s));
    TGesamtProjekt k(dir_.Pfad());
    TBinaerLeser l(s.Daten());
    ASSERT_EQ(k.Oeffnen(l, dir_.Datei("p.pbt")), 0);
    EXPECT_TRUE(k.Reparaturen.empty());
    TBinaerSchreiber s2;
    ASSERT_TRUE(k.Schreiben(s2));
    EXPECT_TRUE(s2.Daten() == s.Daten());
}

// A catalogue file with one sound entry and one entry whose quantity is changed to a value no
// input gives: the file opens with the sound entry, the other is left out and named with its
// quantity in the notice, and the file stays as it is on disk.
template <class Datei, class T>
void KatalogPruefen(const char* art, const std::function<T*(int nr, const char* name)>& neu,
                    const std::function<void*(T&)>& abbild, std::span<const TWertebereich> tabelle,
                    int index) {
    int faelle = 0;
    for (const TWertebereich& b : tabelle)
        for (int i = 0; i < b.Anzahl; ++i)
            for (double x : Unmoeglich) {
                SCOPED_TRACE(std::string(art) + " " + b.Name + " = " + std::to_string(x));
                TTestVerzeichnis dir;
                std::string pfad;
                {
                    Datei k(dir.Pfad());
                    ASSERT_EQ(k.Oeffnen(index), 0);
                    ASSERT_EQ(k.Einfuegen(neu(1, "gut")), 1);
                    // Stored with a possible value, which the file's bytes then change: the
                    // writer takes no value outside its range.
                    T* falsch = neu(2, "Eintrag mit Fehler");
                    Setzen(abbild(*falsch), b, i, Platzhalter);
                    ASSERT_EQ(k.Einfuegen(falsch), 1);
                    pfad = k.Pfad[index - (index >= 1 && std::is_same_v<T, TRBauteil> ? 1 : 0)];
                }
                ASSERT_TRUE(DoubleErsetzen(pfad, Platzhalter, x));
                const std::string vorher = DateiAlsText(pfad);
                Datei k(dir.Pfad());
                ++faelle;
                EXPECT_EQ(k.Oeffnen(index), 0);
                ASSERT_EQ(k.Liste.GetItemsInContainer(), 1);
                EXPECT_STREQ(k.Liste[0]->Name, "gut");
                EXPECT_FALSE(k.Gesperrt(index));
                ASSERT_EQ(k.Hinweise.size(), 1u);
                const std::string text = AnsiNachUtf8(k.Hinweise[0]);
                EXPECT_NE(text.find(", Eintrag „Eintrag mit Fehler“: "), std::string::npos) << text;
                EXPECT_NE(text.find(std::string(b.Name) + " "), std::string::npos) << text;
                EXPECT_NE(text.find("der Eintrag wird nicht verwendet"), std::string::npos) << text;
                EXPECT_EQ(DateiAlsText(pfad), vorher);
            }
    EXPECT_GT(faelle, 0);
}

TBaustoff* GuterBaustoff(int nr, const char* name) {
    TBaustoff* b = NeuerBaustoff(2, 1, 0, nr, name);
    b->Rohdichte = 1800;
    b->Lambda = 0.99;
    b->muMin = 5;
    b->muMax = 10;
    b->c = 1000;
    b->Dicke = 175;
    return b;
}

TEST(WertebereicheKatalog, BaustoffkatalogLaesstUnmoeglicheWerteAus) {
    std::vector<TWertebereich> tabelle(BaustoffBereiche().begin(), BaustoffBereiche().end());
    // The conductivity, apart from the other values because 0 is allowed.
    TWertebereich lambda = tabelle.front();
    lambda.Versatz = offsetof(TBaustoffBild, Lambda);
    lambda.Name = "lambda";
    lambda.Hinweis = "unmögliche Wärmeleitfähigkeit lambda";
    tabelle.push_back(lambda);
    KatalogPruefen<TBaustoffDatei, TBaustoff>(
        "Baustoff", GuterBaustoff,
        [](TBaustoff& b) -> void* { return static_cast<TBaustoffBild*>(&b); }, tabelle, 2);
}

TEST(WertebereicheKatalog, FensterkatalogLaesstUnmoeglicheWerteAus) {
    KatalogPruefen<TFensterDatei, TRFenster>(
        "Fenster", [](int nr, const char* name) { return NeuesFenster(2, 1, 0, nr, name); },
        [](TRFenster& f) -> void* { return static_cast<TRFensterAbbild*>(&f); },
        FenstertypBereiche(), 2);
}

TEST(WertebereicheKatalog, BauteilkatalogLaesstUnmoeglicheWerteAus) {
    KatalogPruefen<TBauteilDatei, TRBauteil>(
        "Bauteiltyp", EinschichtigeWand,
        [](TRBauteil& t) -> void* { return static_cast<TRBauteilAbbild*>(&t); },
        BauteiltypBereiche(), 2);
    KatalogPruefen<TBauteilDatei, TRBauteil>(
        "Bereich", EinschichtigeWand,
        [](TRBauteil& t) -> void* {
            return static_cast<TEinfachBauteilRest*>(t.Flaechenanteile[0]);
        },
        FlaechenanteilBereiche(), 2);
    KatalogPruefen<TBauteilDatei, TRBauteil>(
        "Schicht", EinschichtigeWand,
        [](TRBauteil& t) -> void* {
            return static_cast<TBaustoffBild*>((*t.Flaechenanteile[0]->Schichten)[0]);
        },
        SchichtBereiche(), 2);
    // A section whose U-value is entered directly.
    TWertebereich u{offsetof(TEinfachBauteilRest, U), 1, 0, 20, "U", "", "unmöglicher Wert U"};
    KatalogPruefen<TBauteilDatei, TRBauteil>(
        "direktes U",
        [](int nr, const char* name) {
            TRBauteil* t = NeuesBauteil(2, 0, nr, name);
            t->Flaechenanteile[0]->OhneSchichten = 1;
            t->Flaechenanteile[0]->U = 0.3;
            return t;
        },
        [](TRBauteil& t) -> void* {
            return static_cast<TEinfachBauteilRest*>(t.Flaechenanteile[0]);
        },
        std::span<const TWertebereich>(&u, 1), 2);
}

// The faults of the component catalogue as met: λ subnormal with a thickness, a thickness of
// 1e9 mm; such a type is left out. λ 1e-9, below the lower bound, is raised to it with a notice
// (an earlier version took values down to 1e-8). λ = 0 without a thickness (a system material)
// stays readable.
TEST(WertebereicheKatalog, SchichtwerteDerGemeldetenFaelle) {
    struct TFall {
        double lambda;
        double dicke;
        int typen;            // types read
        std::size_t hinweise; // notices
    };
    const TFall faelle[] = {
        {1e-9, 175, 1, 1},   {5e-324, 175, 0, 1}, {0.99, 1e9, 0, 1},
        {0.04, 10000, 1, 0}, {0.0, 0.0, 1, 0},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.lambda) + " " + std::to_string(f.dicke));
        TTestVerzeichnis dir;
        std::string pfad;
        {
            TBauteilDatei k(dir.Pfad());
            ASSERT_EQ(k.Oeffnen(2), 0);
            TRBauteil* t = EinschichtigeWand(1, "Wand");
            TSchicht& s = *(*t->Flaechenanteile[0]->Schichten)[0];
            // Written with possible values, which the file's bytes then change.
            s.Lambda = Platzhalter;
            s.Dicke = 1234.5;
            ASSERT_EQ(k.Einfuegen(t), 1);
            pfad = k.Pfad[1];
        }
        ASSERT_TRUE(DoubleErsetzen(pfad, Platzhalter, f.lambda));
        ASSERT_TRUE(DoubleErsetzen(pfad, 1234.5, f.dicke));
        // A layer no input gives costs only its component type.
        TBauteilDatei k(dir.Pfad());
        EXPECT_EQ(k.Oeffnen(2), 0) << Text(k.LetzterFehler);
        EXPECT_EQ(k.Liste.GetItemsInContainer(), f.typen);
        EXPECT_EQ(k.Hinweise.size(), f.hinweise);
        if (f.typen == 1 && f.lambda != 0.0) {
            EXPECT_EQ((*k.Liste[0]->Flaechenanteile[0]->Schichten)[0]->Lambda,
                      std::max(f.lambda, LambdaBereich().Min));
        }
    }
}

} // namespace

// A value too near 0 to compute with lies between the bounds as written: the notice says why it
// is refused instead of calling it outside them.
TEST(WertebereicheText, SubnormalHeisstZuNaheAnNull) {
    const struct {
        double g;
        const char* teil;
    } faelle[] = {{5e-324, "g 4,94066e-324 ist zu nahe an 0, um damit zu rechnen (zulässig sind "
                           "0 bis 1)"},
                  {-5e-324, "g -4,94066e-324 liegt außerhalb von 0 bis 1"},
                  {1.5, "g 1,5 liegt außerhalb von 0 bis 1"}};
    for (const auto& f : faelle) {
        TRFensterAbbild fenster{};
        fenster.g = f.g;
        EXPECT_EQ(AnsiNachUtf8(FenstertypWertFalschText(fenster)), f.teil);
    }
}
