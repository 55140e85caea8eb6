// The project-data block (the KfW CO2 comparison) read with values outside their ranges: a finite
// value is set to the nearer end of its range with a notice, as a variant's value is, and every
// variant is read. The KfW figures are the same in the open project, after saving and opening
// again, and after a second round.
#include "model/dateifehler.h"
#include "model/gesamtprojekt.h"
#include "model/tests/bearbeiten_pruefung.h"
#include "model/wertebereiche.h"
#include "platform/kern/binio.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Written by the program's own writer and read by a new project.
std::unique_ptr<TGesamtProjekt> ProjektdatenRundlauf(const TGesamtProjekt& g,
                                                     const TTestVerzeichnis& dir, int* ergebnis) {
    TBinaerSchreiber s;
    EXPECT_TRUE(g.Schreiben(s));
    auto h = std::make_unique<TGesamtProjekt>(dir.Pfad());
    TBinaerLeser l(s.Daten());
    *ergebnis = h->Oeffnen(l, dir.Datei("p.pbt"));
    return h;
}

// Both sides of the comparison on the one variant, with one carrier and photovoltaics.
void KfWEinstellen(TGesamtProjekt& g, double faktor, double leistung) {
    g.KfWVariante[0] = g.KfWVariante[1] = 0;
    for (int s = 0; s < 2; ++s) {
        g.KfWEnergietraeger[s][0] = 1;
        g.KfWFaktor_f[s][0] = faktor;
        g.KfWDeckungsanteil[s][0] = 100.0;
        g.KfWPhotovoltaik[s] = 1;
        g.KfWPhotovoltaikLeistung[s] = leistung;
    }
}

struct TKfWZahlen {
    double summe[2];
    double gutschrift[2];
};

TKfWZahlen KfWZahlen(const TGesamtProjekt& g) {
    return {{g.KfWCO2[0][3], g.KfWCO2[1][3]},
            {g.KfWPhotovoltaikGutschrift[0], g.KfWPhotovoltaikGutschrift[1]}};
}

void GleicheZahlen(const TKfWZahlen& a, const TKfWZahlen& b) {
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(a.summe[s], b.summe[s]) << s;
        EXPECT_EQ(a.gutschrift[s], b.gutschrift[s]) << s;
    }
}

} // namespace

TEST(ProjektdatenGrenzwerte, WertAusserhalbDesBereichsWirdRepariertStattDasProjektAbzulehnen) {
    TTestVerzeichnis dir;
    auto g = bearbeiten::Beispielprojekt(dir.Pfad());
    ASSERT_TRUE(g) << bearbeiten::Beispielpfad();
    const int varianten = g->Projekte->GetItemsInContainer();
    KfWEinstellen(*g, 150.0, 2e6);

    int ergebnis = -1;
    auto h = ProjektdatenRundlauf(*g, dir, &ergebnis);
    ASSERT_EQ(ergebnis, 0) << AnsiNachUtf8(DateiFehlerText(h->LetzterFehler));
    EXPECT_EQ(h->Projekte->GetItemsInContainer(), varianten);
    EXPECT_EQ(h->KfWFaktor_f[0][0], 100.0);
    EXPECT_EQ(h->KfWFaktor_f[1][0], 100.0);
    EXPECT_EQ(h->KfWPhotovoltaikLeistung[0], 1e6);
    // One line per repaired value, all in the one list the program shows as one notice.
    ASSERT_EQ(h->Reparaturen.size(), 4u);
    for (int s = 0; s < 2; ++s) {
        const std::string faktor = AnsiNachUtf8(h->Reparaturen[std::size_t(s)]);
        EXPECT_EQ(faktor, "Projektdaten: CO2-Faktor 150 kg/kWh lag außerhalb von 0 bis 100 "
                          "kg/kWh und ist jetzt 100 kg/kWh.");
        const std::string leistung = AnsiNachUtf8(h->Reparaturen[std::size_t(2 + s)]);
        EXPECT_EQ(
            leistung.rfind("Projektdaten: Leistung (Photovoltaik) 2000000 kW lag außerhalb von "
                           "0 bis 1000000 kW",
                           0),
            0u)
            << leistung;
    }
}

TEST(ProjektdatenGrenzwerte, KfWZahlenBleibenNachSpeichernUndOeffnenGleich) {
    // In range (the largest power on the sample's volume, whose credit lies far below -10 000
    // kg/(m²a)) and out of range: the figures of the open project are those of the file.
    for (const double leistung : {1e6, 2e6}) {
        SCOPED_TRACE(leistung);
        TTestVerzeichnis dir;
        auto g = bearbeiten::Beispielprojekt(dir.Pfad());
        ASSERT_TRUE(g);
        KfWEinstellen(*g, leistung > 1e6 ? 150.0 : 2.5, leistung);
        ASSERT_EQ(g->KfWCO2Berechnen(), 0);
        const TKfWZahlen offen = KfWZahlen(*g);
        EXPECT_LT(offen.gutschrift[0], -1e4);

        int ergebnis = -1;
        auto h = ProjektdatenRundlauf(*g, dir, &ergebnis);
        ASSERT_EQ(ergebnis, 0) << AnsiNachUtf8(DateiFehlerText(h->LetzterFehler));
        EXPECT_TRUE(h->Reparaturen.empty());
        // The stored results as the certificate prints them, and computed again.
        GleicheZahlen(KfWZahlen(*h), offen);
        ASSERT_EQ(h->KfWCO2Berechnen(), 0);
        GleicheZahlen(KfWZahlen(*h), offen);

        auto k = ProjektdatenRundlauf(*h, dir, &ergebnis);
        ASSERT_EQ(ergebnis, 0);
        EXPECT_TRUE(k->Reparaturen.empty());
        ASSERT_EQ(k->KfWCO2Berechnen(), 0);
        GleicheZahlen(KfWZahlen(*k), offen);
    }
}
