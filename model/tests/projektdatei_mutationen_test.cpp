// A seeded mutation run over the sample project as a user's damaged or hand-edited file would
// arrive: bits flipped, counts changed, numbers changed. Every file the reader accepts is
// written back, read again, recalculated, copied and edited, and stays one the reader accepts.
#include "model/struktur.h"
#include "model/tests/bearbeiten_pruefung.h"
#include "platform/kern/binio.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace {

// Variant counts start behind the header, the variant count and the project record.
constexpr std::size_t ErsteAnzahlen = 512 + 2 + 8448;

struct TMutation {
    std::string daten;
    std::string art;
};

TMutation Mutieren(const std::string& gut, std::mt19937& z) {
    TMutation m{gut, ""};
    auto zahl = [&z](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(z);
    };
    const std::size_t n = gut.size();
    switch (zahl(4)) {
    case 0: { // one bit anywhere behind the header
        const std::size_t pos = 512 + zahl(n - 512);
        m.daten[pos] = char(m.daten[pos] ^ (1 << zahl(8)));
        m.art = "Bit bei " + std::to_string(pos);
        break;
    }
    case 1: { // a count of the first variant's lists
        const std::size_t pos = ErsteAnzahlen + 2 * zahl(12);
        int16_t a;
        std::memcpy(&a, m.daten.data() + pos, 2);
        a = int16_t(a + int(zahl(7)) - 3);
        std::memcpy(m.daten.data() + pos, &a, 2);
        m.art = "Anzahl bei " + std::to_string(pos);
        break;
    }
    case 2: { // an int16 anywhere behind the project record nudged by one
        const std::size_t pos = ErsteAnzahlen + zahl(n - ErsteAnzahlen - 1);
        int16_t a;
        std::memcpy(&a, m.daten.data() + pos, 2);
        a = int16_t(a + (zahl(2) ? 1 : -1));
        std::memcpy(m.daten.data() + pos, &a, 2);
        m.art = "Zahl +-1 bei " + std::to_string(pos);
        break;
    }
    default: { // an int16 set to a small number, as numbers and references are
        const std::size_t pos = ErsteAnzahlen + zahl(n - ErsteAnzahlen - 1);
        const int16_t a = int16_t(int(zahl(40)) - 1);
        std::memcpy(m.daten.data() + pos, &a, 2);
        m.art = "Zahl " + std::to_string(a) + " bei " + std::to_string(pos);
        break;
    }
    }
    return m;
}

// Reads, writes back and reads again; then recalculates, copies and edits, writes and reads
// once more. Every step must leave a project that the reader accepts. *angenommen tells
// whether the reader took the file.
void Durchspielen(const TMutation& m, const std::string& ordner, bool* angenommen) {
    TGesamtProjekt g(ordner);
    TBinaerLeser l(m.daten);
    *angenommen = g.Oeffnen(l, ordner + "/p.pbt") == 0;
    if (!*angenommen) {
        ASSERT_TRUE(g.Projekte->IsEmpty()) << m.art;
        ASSERT_TRUE(g.LetzterFehler.Fehlerhaft()) << m.art;
        return;
    }
    TBinaerSchreiber s;
    ASSERT_TRUE(g.Schreiben(s)) << m.art;
    {
        TGesamtProjekt h(ordner);
        TBinaerLeser l2(s.Daten());
        ASSERT_EQ(h.Oeffnen(l2, ordner + "/p.pbt"), 0) << m.art;
        TBinaerSchreiber s2;
        ASSERT_TRUE(h.Schreiben(s2)) << m.art;
        // A file once accepted keeps its bytes from then on.
        ASSERT_EQ(s2.Daten(), s.Daten()) << m.art;
    }
    TProjekt& v = *g.AktuellesProjekt;
    // A mutant may place a wall against the soil: each recalculation says so and goes on. Any
    // other notice is a fault.
    TMessageBoxProtokoll boxen;
    const auto nurErdberuehrt = [&] {
        for (const TMessageBoxAufruf& b : boxen.Aufrufe()) {
            ASSERT_EQ(b.caption, Utf8NachAnsi("Erdberührtes Bauteil")) << m.art << ": " << b.text;
        }
    };
    v.EnEV();
    if (!v.Fassaden->IsEmpty()) {
        v.FassadeKopieren((*v.Fassaden)[0]);
    }
    g.ProjektKopieren(0);
    if (!v.Bauteile->IsEmpty()) {
        v.RBauteilLoeschen((*v.Bauteile)[0]->TypNummer);
    }
    if (!v.Fenster->IsEmpty()) {
        v.RFensterLoeschen((*v.Fenster)[0]->TypNummer);
    }
    if (!v.PBauteile->IsEmpty()) {
        TPBauteil* b = (*v.PBauteile)[v.PBauteile->GetItemsInContainer() - 1];
        v.FlaecheBerechnen(b);
        v.PBauteilLoeschen(b->Nummer, 1);
    }
    if (v.Fassaden->GetItemsInContainer() > 1) {
        v.FassadeLoeschen((*v.Fassaden)[1]);
    }
    for (const TProjekt* p : *g.Projekte) {
        TDateiFehler f;
        ASSERT_TRUE(VarianteStrukturPruefen(*p, &f))
            << m.art << ": " << AnsiNachUtf8(DateiFehlerText(f));
    }
    nurErdberuehrt();
    if (::testing::Test::HasFatalFailure()) {
        return;
    }
    TBinaerSchreiber s3;
    ASSERT_TRUE(g.Schreiben(s3)) << m.art;
    TGesamtProjekt h(ordner);
    TBinaerLeser l3(s3.Daten());
    ASSERT_EQ(h.Oeffnen(l3, ordner + "/p.pbt"), 0) << m.art;
}

TEST(ProjektdateiMutationen, AngenommeneDateienBleibenBearbeitbar) {
    TTestVerzeichnis dir;
    std::string gut;
    ASSERT_TRUE(DateiInhaltLesen(bearbeiten::Beispielpfad(), gut));
    std::mt19937 z(23);
    int angenommen = 0;
    // Sized to run in well under 30 s in the sanitizer build (about 13 s measured).
    const int faelle = 3000;
    for (int i = 0; i < faelle; ++i) {
        const TMutation m = Mutieren(gut, z);
        bool an = false;
        Durchspielen(m, dir.Pfad(), &an);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        angenommen += an;
    }
    // Both kinds occur: the run is neither all refusals nor all harmless changes.
    EXPECT_GT(angenommen, faelle / 10);
    EXPECT_LT(angenommen, faelle * 9 / 10);
}

} // namespace
