// Every file the program writes opens again with the same figures: each stored input quantity of
// the project at each end of its range is saved and read back unchanged and without a notice;
// just past either end, or subnormal, the save is refused with the quantity named and the file
// on the disk stays as it was. The conductivity's lower bound keeps out values no material has;
// a file of an earlier version holding one is repaired on reading with a notice.
#include "model/dateifehler.h"
#include "model/dimlinie.h"
#include "model/fassade.h"
#include "model/katalog.h"
#include "model/sommer.h"
#include "model/tests/bearbeiten_pruefung.h"
#include "model/tests/katalog_hilfen.h"
#include "model/wertebereiche.h"
#include "platform/kern/binio.h"
#include "platform/kern/text.h"
#include "utilities/zahleingabe.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace {

double WsLesen(const void* abbild, const TWertebereich& b, int i) {
    double x;
    std::memcpy(&x, static_cast<const unsigned char*>(abbild) + b.Versatz + sizeof x * i, sizeof x);
    return x;
}

void WsSetzen(void* abbild, const TWertebereich& b, int i, double x) {
    std::memcpy(static_cast<unsigned char*>(abbild) + b.Versatz + sizeof x * i, &x, sizeof x);
}

// A record of a project, found the same way in the saved and in the reopened project.
struct TWsOrt {
    const char* was;
    std::span<const TWertebereich> tabelle;
    std::function<void*(TGesamtProjekt&)> abbild;
};

TProjekt& WsV(TGesamtProjekt& g) {
    return *g.AktuellesProjekt;
}

std::vector<TWsOrt> WsOrte() {
    return {
        {"Variante", VarianteBereiche(),
         [](TGesamtProjekt& g) -> void* { return static_cast<TProjektDaten*>(&WsV(g)); }},
        {"Bauteiltyp", BauteiltypBereiche(),
         [](TGesamtProjekt& g) -> void* {
             return static_cast<TRBauteilAbbild*>((*WsV(g).Bauteile)[0]);
         }},
        {"Bereich", FlaechenanteilBereiche(),
         [](TGesamtProjekt& g) -> void* {
             return static_cast<TEinfachBauteilRest*>((*WsV(g).Bauteile)[0]->Flaechenanteile[0]);
         }},
        {"Schicht", SchichtBereiche(),
         [](TGesamtProjekt& g) -> void* {
             return static_cast<TBaustoffBild*>(
                 (*(*WsV(g).Bauteile)[0]->Flaechenanteile[0]->Schichten)[0]);
         }},
        {"Schicht lambda", std::span<const TWertebereich>(&LambdaBereich(), 1),
         [](TGesamtProjekt& g) -> void* {
             return static_cast<TBaustoffBild*>(
                 (*(*WsV(g).Bauteile)[0]->Flaechenanteile[0]->Schichten)[0]);
         }},
        {"Fenstertyp", FenstertypBereiche(),
         [](TGesamtProjekt& g) -> void* {
             return static_cast<TRFensterAbbild*>((*WsV(g).Fenster)[0]);
         }},
        {"Bauteil", BauteilBereiche(),
         [](TGesamtProjekt& g) -> void* {
             return static_cast<TPBauteilAbbild*>((*WsV(g).PBauteile)[0]);
         }},
        {"Flächenlinie eines Bauteils", FlaechenlinieBereiche(),
         [](TGesamtProjekt& g) -> void* {
             return static_cast<TDimVolumenAbbild*>((*WsV(g).PBauteile)[0]->Masse[0]);
         }},
        {"Fenster", FensterBereiche(),
         [](TGesamtProjekt& g) -> void* {
             return static_cast<TPFensterAbbild*>((*WsV(g).PFenster)[0]);
         }},
        {"Flächenlinie eines Fensters", FlaechenlinieBereiche(),
         [](TGesamtProjekt& g) -> void* {
             return static_cast<TDimVolumenAbbild*>((*WsV(g).PFenster)[0]->Masse[0]);
         }},
        {"Fassade", FassadeBereiche(),
         [](TGesamtProjekt& g) -> void* {
             return static_cast<TFassadeAbbild*>((*WsV(g).Fassaden)[0]);
         }},
        {"Sommerfenster", SommerfensterBereiche(),
         [](TGesamtProjekt& g) -> void* {
             return static_cast<TSWFensterAbbild*>((*WsV(g).SWFenster)[0]);
         }},
        {"Sommerraum", SommerraumBereiche(),
         [](TGesamtProjekt& g) -> void* {
             return static_cast<TSWRaumAbbild*>((*WsV(g).SWRaeume)[0]);
         }},
        {"Volumenlinie", MasslinieBereiche(),
         [](TGesamtProjekt& g) -> void* {
             return static_cast<TDimVolumenAbbild*>((*WsV(g).Volumen)[0]);
         }},
        {"Projektdaten", ProjektdatenBereiche(),
         [](TGesamtProjekt& g) -> void* { return static_cast<TGesamtProjektDaten*>(&g); }},
    };
}

// A line of the take-off added to the first placed component and window when they have none.
void WsFlaechenlinienAnlegen(TProjekt& v) {
    for (TISListImp<TDimVolumen>* masse : {&(*v.PBauteile)[0]->Masse, &(*v.PFenster)[0]->Masse})
        if (masse->IsEmpty()) {
            auto* d = new TDimVolumen;
            TextKopieren(d->Name, sizeof d->Name, Utf8NachAnsi("Fläche 1"));
            d->Wert = 12.5;
            masse->Add(d);
        }
}

} // namespace

TEST(WertebereicheSpeichern, JedeGrenzeOeffnetWiederUndJenseitsWirdNichtGespeichert) {
    TTestVerzeichnis dir;
    auto g = bearbeiten::Beispielprojekt(dir.Pfad());
    ASSERT_TRUE(g);
    WsFlaechenlinienAnlegen(WsV(*g));
    const std::string datei = dir.Datei("haus.pro");
    ASSERT_TRUE(g->Speichern(datei.c_str())) << AnsiNachUtf8(DateiFehlerText(g->LetzterFehler));
    int faelle = 0;
    for (const TWsOrt& o : WsOrte()) {
        for (const TWertebereich& b : o.tabelle) {
            for (int i = 0; i < b.Anzahl; ++i) {
                void* abbild = o.abbild(*g);
                const double alt = WsLesen(abbild, b, i);
                const double d = std::max(std::fabs(b.Max - b.Min) * 1e-9, 1e-9);
                // Each end of the range is saved and comes back as it was, with no notice.
                for (double x : {b.Min, b.Max}) {
                    SCOPED_TRACE(std::string(o.was) + " " + b.Name + " = " + std::to_string(x));
                    ++faelle;
                    WsSetzen(abbild, b, i, x);
                    ASSERT_TRUE(g->Speichern(datei.c_str()))
                        << AnsiNachUtf8(DateiFehlerText(g->LetzterFehler));
                    TGesamtProjekt h(dir.Pfad());
                    ASSERT_EQ(h.Oeffnen(datei), 0)
                        << AnsiNachUtf8(DateiFehlerText(h.LetzterFehler));
                    EXPECT_TRUE(h.Reparaturen.empty());
                    EXPECT_EQ(WsLesen(o.abbild(h), b, i), x);
                }
                // Just past an end, or too close to 0 to be a value: not saved, the file stays.
                WsSetzen(abbild, b, i, alt);
                ASSERT_TRUE(g->Speichern(datei.c_str()));
                const std::string vorher = DateiAlsText(datei);
                for (double x : {b.Min - d, b.Max + d, 5e-324, -5e-324}) {
                    SCOPED_TRACE(std::string(o.was) + " " + b.Name + " = " + std::to_string(x));
                    ++faelle;
                    WsSetzen(abbild, b, i, x);
                    EXPECT_FALSE(g->Speichern(datei.c_str()));
                    EXPECT_EQ(g->LetzterFehler.Grund, TFehlerGrund::WertUnmoeglich);
                    const std::string text = AnsiNachUtf8(DateiFehlerText(g->LetzterFehler));
                    // The quantity's range, whether the reader would refuse the value or put it
                    // right (the next test tells the two apart).
                    EXPECT_NE(text.find(b.Bereich), std::string::npos) << text;
                    EXPECT_TRUE(DateiAlsText(datei) == vorher);
                }
                WsSetzen(abbild, b, i, alt);
            }
        }
    }
    EXPECT_GT(faelle, 900);
}

// The refusal at saving names the quantity, the record and the variant.
TEST(WertebereicheSpeichern, AblehnungNenntGroesseSatzUndVariante) {
    TTestVerzeichnis dir;
    auto g = bearbeiten::Beispielprojekt(dir.Pfad());
    ASSERT_TRUE(g);
    TDimVolumen& linie = *(*WsV(*g).Volumen)[0];
    linie.Wert = 5e-324;
    WsV(*g).V_e = 5e-324;
    EXPECT_FALSE(g->Speichern(dir.Datei("haus.pro").c_str()));
    const std::string text = AnsiNachUtf8(DateiFehlerText(g->LetzterFehler));
    EXPECT_EQ(text, "Die Datei wurde nicht geschrieben, denn sie ließe sich nicht wieder öffnen: "
                    "unmöglicher Wert V_e, zulässig sind -100000000 bis 100000000 m³ (in den "
                    "Daten der Variante „" +
                        AnsiNachUtf8(WsV(*g).Name) +
                        "“). Korrigieren Sie den Wert und speichern Sie erneut.");
    WsV(*g).V_e = 300;
    EXPECT_FALSE(g->Speichern(dir.Datei("haus.pro").c_str()));
    const std::string linienText = AnsiNachUtf8(DateiFehlerText(g->LetzterFehler));
    EXPECT_NE(linienText.find("unmöglicher Wert Volumen, zulässig sind -999999,99 bis 999999,99 "
                              "m³ (in einer Maßlinie „" +
                              AnsiNachUtf8(linie.Name) + "“"),
              std::string::npos)
        << linienText;
    EXPECT_FALSE(std::filesystem::exists(dir.Datei("haus.pro")));
}

// A refused save says what the reader would do with the value: one it would put right (with a
// notice) is named with its value and range, to be corrected; only one it would refuse is said
// to keep the file from opening again. Each claim is held to the reader of the bytes the save
// would have written.
TEST(WertebereicheSpeichern, AblehnungNenntWertUndBereichOderDassDieDateiNichtMehrAufgeht) {
    TTestVerzeichnis dir;
    auto g = bearbeiten::Beispielprojekt(dir.Pfad());
    ASSERT_TRUE(g);
    WsFlaechenlinienAnlegen(WsV(*g));
    const std::string datei = dir.Datei("haus.pro");
    int repariert = 0, abgelehnt = 0;
    for (const TWsOrt& o : WsOrte()) {
        for (const TWertebereich& b : o.tabelle) {
            void* abbild = o.abbild(*g);
            const double alt = WsLesen(abbild, b, 0);
            for (double x : {b.Max + 1.0, b.Min - 1.0, 2e9, std::nan("")}) {
                SCOPED_TRACE(std::string(o.was) + " " + b.Name + " = " + std::to_string(x));
                WsSetzen(abbild, b, 0, x);
                EXPECT_FALSE(g->Speichern(datei.c_str()));
                const std::string text = AnsiNachUtf8(DateiFehlerText(g->LetzterFehler));
                TBinaerSchreiber w;
                ASSERT_TRUE(g->Schreiben(w));
                TBinaerLeser l(w.Daten());
                TGesamtProjekt h(dir.Pfad());
                if (h.Oeffnen(l, datei) == 0) {
                    ++repariert;
                    EXPECT_FALSE(h.Reparaturen.empty());
                    const std::string wert = ZahlFuerMeldung(x * b.Anzeige) + BereichEinheit(b);
                    EXPECT_EQ(
                        text.rfind("Die Datei wurde nicht geschrieben: " + std::string(b.Name) +
                                       " " + wert + " liegt außerhalb von " + b.Bereich,
                                   0),
                        0u)
                        << text;
                } else {
                    ++abgelehnt;
                    EXPECT_EQ(text.rfind("Die Datei wurde nicht geschrieben, denn sie ließe sich "
                                         "nicht wieder öffnen: ",
                                         0),
                              0u)
                        << text;
                }
                EXPECT_NE(text.find("Korrigieren Sie den Wert und speichern Sie erneut."),
                          std::string::npos)
                    << text;
            }
            WsSetzen(abbild, b, 0, alt);
        }
    }
    EXPECT_GT(repariert, 100);
    EXPECT_GT(abgelehnt, 100);
}

// U_w 25 in a window type: the reader would set it to 20 with a notice; the save names the
// value, its range, the window type and the variant.
TEST(WertebereicheSpeichern, FenstertypMitUwJenseitsDesBereichs) {
    TTestVerzeichnis dir;
    auto g = bearbeiten::Beispielprojekt(dir.Pfad());
    ASSERT_TRUE(g);
    TRFenster& typ = *(*WsV(*g).Fenster)[0];
    typ.U_w = 25.0;
    EXPECT_FALSE(g->Speichern(dir.Datei("haus.pro").c_str()));
    EXPECT_EQ(g->LetzterFehler.Grund, TFehlerGrund::WertUnmoeglich);
    EXPECT_EQ(AnsiNachUtf8(DateiFehlerText(g->LetzterFehler)),
              "Die Datei wurde nicht geschrieben: U_w 25 W/(m²K) liegt außerhalb von 0 bis 20 "
              "W/(m²K) (in einem Fenstertyp „" +
                  AnsiNachUtf8(typ.Name) + "“ der Variante „" + AnsiNachUtf8(WsV(*g).Name) +
                  "“). Korrigieren Sie den Wert und speichern Sie erneut.");
    EXPECT_FALSE(std::filesystem::exists(dir.Datei("haus.pro")));
}

// lambda 0,00001 W/(m·K), as an earlier version took it: a layer of a project and a material of
// a catalogue are raised to the lower bound on reading, with a notice; the catalogue's writer
// refuses to store it.
TEST(WertebereicheSpeichern, LambdaUnterDerGrenzeWirdBeimLesenRepariert) {
    EXPECT_EQ(LambdaBereich().Min, 0.001);
    TTestVerzeichnis dir;
    auto g = bearbeiten::Beispielprojekt(dir.Pfad());
    ASSERT_TRUE(g);
    TRBauteil& typ = *(*WsV(*g).Bauteile)[0];
    TSchicht& schicht = *(*typ.Flaechenanteile[0]->Schichten)[0];
    schicht.Lambda = 0.00001;
    EXPECT_FALSE(g->Speichern(dir.Datei("haus.pro").c_str()));
    TBinaerSchreiber s;
    ASSERT_TRUE(g->Schreiben(s));
    TGesamtProjekt h(dir.Pfad());
    TBinaerLeser l(s.Daten());
    ASSERT_EQ(h.Oeffnen(l, dir.Datei("haus.pro")), 0);
    ASSERT_EQ(h.Reparaturen.size(), 1u);
    EXPECT_EQ(AnsiNachUtf8(h.Reparaturen[0]),
              "Variante „" + AnsiNachUtf8(WsV(*g).Name) + "“: Bauteiltyp „" +
                  AnsiNachUtf8(typ.Name) +
                  "“, Bereich 1, Schicht 1: lambda 0,00001 W/(m·K) lag außerhalb von 0 oder 0,001 "
                  "bis 1000000 W/(m·K) und ist jetzt 0,001 W/(m·K).");
    EXPECT_EQ((*(*(*WsV(h).Bauteile)[0]->Flaechenanteile[0]->Schichten)[0]).Lambda, 0.001);

    TBaustoffDatei k(dir.Pfad());
    EXPECT_EQ(k.Oeffnen(2), 0);
    TBaustoff* stoff = NeuerBaustoff(2, 1, 0, 0, "Stoff 0,00001");
    stoff->Lambda = 0.00001;
    EXPECT_EQ(k.Einfuegen(stoff), 0);
    EXPECT_EQ(k.LetzterFehler.Grund, TFehlerGrund::WertUnmoeglich);
    const std::string text = AnsiNachUtf8(DateiFehlerText(k.LetzterFehler));
    EXPECT_NE(text.find("Wärmeleitfähigkeit lambda, zulässig sind 0 oder 0,001"), std::string::npos)
        << text;
    EXPECT_NE(text.find("„Stoff 0,00001“"), std::string::npos) << text;
    stoff->Lambda = 0.4321;
    ASSERT_EQ(k.Einfuegen(stoff), 1);
    ASSERT_TRUE(DoubleErsetzen(k.Pfad[2], 0.4321, 0.00001));
    TBaustoffDatei neu(dir.Pfad());
    EXPECT_EQ(neu.Oeffnen(2), 0);
    ASSERT_EQ(neu.Liste.GetItemsInContainer(), 1);
    EXPECT_EQ(neu.Liste[0]->Lambda, 0.001);
    ASSERT_EQ(neu.Hinweise.size(), 1u);
    EXPECT_EQ(AnsiNachUtf8(neu.Hinweise[0]),
              "bs_anw.dat, Eintrag „Stoff 0,00001“: lambda 0,00001 W/(m·K) lag außerhalb von 0 "
              "oder 0,001 bis 1000000 W/(m·K) und ist jetzt 0,001 W/(m·K).");
}
