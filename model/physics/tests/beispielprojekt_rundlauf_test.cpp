// The sample house: read, recomputed, saved and read again it keeps its verdicts, status
// words and results, and its figures lie where a new detached house of its kind lies.
#include "model/gesamtprojekt.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

// Resolves the sample file from this source file's compile-time location, three directories up and
// into examples; lexically_normal only folds the ".." parts without touching the filesystem, so
// the test needs the source tree at that path.
std::string Beispielpfad() {
    return (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "examples" /
            "einfamilienhaus.pbt")
        .lexically_normal()
        .string();
}

// Compares the complete byte images, padding included, so two projects count as equal only when
// every byte matches, not just every field.
bool GleichesAbbild(const TProjektDaten& a, const TProjektDaten& b) {
    return std::memcmp(&a, &b, sizeof(TProjektDaten)) == 0;
}

// Offset of the first byte in which the images differ, -1 when none.
long ErsterUnterschied(const TProjektDaten& a, const TProjektDaten& b) {
    // Walks both images byte by byte so that a failing expectation reports the offset where they
    // first part, which the plain comparison cannot.
    const auto* x = reinterpret_cast<const unsigned char*>(&a);
    const auto* y = reinterpret_cast<const unsigned char*>(&b);
    for (std::size_t i = 0; i < sizeof(TProjektDaten); i++)
        if (x[i] != y[i])
            return long(i);
    return -1;
}

TEST(Beispielprojekt, NeuBerechnetGespeichertUndGelesenBleibtGleich) {
    TTestVerzeichnis dir;
    TGesamtProjekt g(dir.Pfad());
    ASSERT_EQ(g.Oeffnen(Beispielpfad()), 0) << Beispielpfad();
    TProjekt& v = *g.AktuellesProjekt;
    // Recomputed before saving, so the copy on disk carries fresh results that the reread project
    // can be compared against.
    v.Neuberechnen();

    ASSERT_TRUE(g.SpeichernAls(dir.Datei("kopie.pbt")));
    TGesamtProjekt h(dir.Pfad());
    ASSERT_EQ(h.Oeffnen(dir.Datei("kopie.pbt")), 0);
    TProjekt& w = *h.AktuellesProjekt;
    // Compared before w recomputes: what was read must already equal what was saved; the next
    // lines then require that recomputing the read copy changes no byte.
    EXPECT_TRUE(GleichesAbbild(v.Abbild(), w.Abbild()));
    w.Neuberechnen();
    EXPECT_EQ(ErsterUnterschied(v.Abbild(), w.Abbild()), -1);
    EXPECT_EQ(w.PBauteile->GetItemsInContainer(), v.PBauteile->GetItemsInContainer());
    EXPECT_EQ(w.PFenster->GetItemsInContainer(), v.PFenster->GetItemsInContainer());
}

TEST(Beispielprojekt, KennwerteEinesNeuenEinfamilienhauses) {
    TTestVerzeichnis dir;
    TGesamtProjekt g(dir.Pfad());
    ASSERT_EQ(g.Oeffnen(Beispielpfad()), 0);
    TProjekt& v = *g.AktuellesProjekt;
    v.Neuberechnen();
    // Verfahrensindex picks the column of the per-method arrays that the range and status checks
    // read.
    const int k = v.Verfahrensindex;
    struct Bereich {
        const char* name;
        double wert, min, max;
    } bereiche[] = {
        {"A_N", v.A_N, 140, 165},
        {"A/V_e", v.A / v.V_e, 0.7, 0.9},
        {"H_T'", v.H_T_Strich[k], 0.2, 0.45},
        {"H_T' zulaessig", v.H_T_Strich_max, 0.4, 0.6},
        {"Q_P''", v.Q_P_Flaeche[k], 70, 130},
        {"Q_P'' zulaessig", v.Q_P_Flaeche_max, 100, 135},
        {"e_P", v.e_P[k], 1.0, 2.0},
        {"q_h", v.Q_h[v.Jahresspalte] / v.A_N, 30, 80},
    };
    for (const Bereich& b : bereiche) {
        EXPECT_GE(b.wert, b.min) << b.name;
        EXPECT_LE(b.wert, b.max) << b.name;
    }
    // Beyond the plausible ranges, each figure must also keep its own limit.
    EXPECT_LE(v.H_T_Strich[k], v.H_T_Strich_max);
    EXPECT_LE(v.Q_P_Flaeche[k], v.Q_P_Flaeche_max);
    EXPECT_EQ(v.NachweisErfuellt, 1);
    EXPECT_EQ(v.StatusQ_P[k], 1);
    EXPECT_EQ(v.StatusH_T[k], 1);
    EXPECT_EQ(v.CanStartEnEV(), 0);
}

} // namespace
