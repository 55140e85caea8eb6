// Format 3.00: records written and read back, the orders of components, windows and the
// catalogue name lists, the facade numbers filled in after reading, the small house read.

#include "upgrade/records/v3.h"
#include "upgrade/tests/altformat_schreiber.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace altformat;

// A material record with no text lines writes exactly 334 bytes, and Speicherbedarf must agree
// with what Speichern actually wrote; one text line grows both by 131, to 465.
TEST(V3Baustoff, SchreibenUndLesenMit334Bytes) {
    TBaustoffVersion3 b;
    b.Schluessel.Datenbank = 2;
    b.Schluessel.Gruppe = 5;
    b.Schluessel.Nummer = 3;
    std::strcpy(b.Name, "Holzwolle");
    b.Lambda = 0.09;
    b.Rohdichte = 400;
    b.Gruppe2 = 7;
    TBinaerSchreiber w;
    ASSERT_TRUE(b.Speichern(w));
    EXPECT_EQ(w.Daten().size(), 334u);
    EXPECT_EQ(Speicherbedarf(b), 334);

    // The second write must include the added line, so the size check below covers the text block
    // as well as the fixed part.
    b.Texte.Add(new TTextString(Textzeile(0, "eine Zeile")));
    TBinaerSchreiber w2;
    b.Speichern(w2);
    EXPECT_EQ(w2.Daten().size(), 334u + 131u);
    EXPECT_EQ(Speicherbedarf(b), 465);

    // Reading the written bytes back must give a record equal to the source, text line included,
    // with Oeffnen returning 0.
    TBinaerLeser r(w2.Daten());
    TBaustoffVersion3 z;
    ASSERT_EQ(z.Oeffnen(r), 0);
    EXPECT_TRUE(z == b);
    EXPECT_STREQ(z.Name, "Holzwolle");
    EXPECT_EQ(z.Gruppe2, 7);
    EXPECT_EQ(z.Lambda, 0.09);
    ASSERT_EQ(z.Texte.GetItemsInContainer(), 1);
    EXPECT_STREQ(z.Texte[0]->Text, "eine Zeile");
    // An empty input returns 1 and a stream cut after 100 bytes returns -1, so no data and a
    // damaged record give different codes.
    TBinaerLeser leer{std::string()};
    EXPECT_EQ(z.Oeffnen(leer), 1);
    TBinaerLeser kurz(w2.Daten().substr(0, 100));
    EXPECT_EQ(z.Oeffnen(kurz), -1);
}

// A component built by the test writer with two wall sections is read, written and read again; the
// second read must use up the stream and give a byte-identical image.
TEST(V3Bauteil, SchreibenUndLesenMitAbschnittenUndMassen) {
    TBinaerLeser r(Bauteil3(5, 4, 5, 2, 120, {Wandabschnitt34(3), Wandabschnitt34(3)}));
    TBauteilVersion3 b;
    ASSERT_EQ(b.Oeffnen(r), 0);
    TBinaerSchreiber w;
    ASSERT_TRUE(b.Speichern(w));
    TBinaerLeser r2(w.Daten());
    TBauteilVersion3 z;
    ASSERT_EQ(z.Oeffnen(r2), 0);
    // AmEnde shows that Speichern wrote nothing the reader leaves unread.
    EXPECT_TRUE(r2.AmEnde());
    // memcmp over the whole image struct also compares bytes that no named field covers, so the
    // round trip has to keep every byte.
    EXPECT_EQ(0, std::memcmp(&z.Abbild(), &b.Abbild(), sizeof(TBauteilVersion3Bild)));
    ASSERT_EQ(z.Flaechenanteile.GetItemsInContainer(), 2);
    const TEinfachBauteilV3& e = *z.Flaechenanteile[0];
    ASSERT_EQ(e.Schichten.GetItemsInContainer(), 2);
    EXPECT_EQ(e.Schichten[0]->Werte.SchichtNr, 0); // stored 1, 0
    EXPECT_STREQ(e.Schichten[0]->Baustoff.Name, "Mauerziegel");

    // An empty component still writes 6 + 340 bytes and an empty window 4 + 501, which fixes the
    // size of both records even when they hold nothing.
    TBauteilVersion3 leer;
    TBinaerSchreiber w3;
    leer.Speichern(w3);
    EXPECT_EQ(w3.Daten().size(), 6u + 340u);

    TFensterVersion3 f;
    TBinaerSchreiber w4;
    f.Speichern(w4);
    EXPECT_EQ(w4.Daten().size(), 4u + 501u);
}

TEST(V3Ordnung, BauteileFensterUndNamenslisten) {
    TBauteilVersion3 a, b;
    a.Bauteilart = 2;
    a.Nummer = 1;
    b.Bauteilart = 0;
    b.Nummer = 7;
    EXPECT_TRUE(b < a); // by type first
    EXPECT_FALSE(a < b);
    // Two components that differ only in the key group are ordered by that group.
    TBauteilVersion3 ohne1, ohne2;
    ohne1.Schluessel.Gruppe = 3;
    ohne2.Schluessel.Gruppe = 2;
    EXPECT_TRUE(ohne2 < ohne1);

    // A numbered window differs from one that is only keyed, but once both carry number 4 they are
    // equal although their keys differ, so a set number decides.
    TFensterVersion3 f4, fohne;
    f4.Nummer = 4;
    fohne.Schluessel.Gruppe = 1;
    EXPECT_FALSE(f4 == fohne);
    fohne.Nummer = 4;
    EXPECT_TRUE(f4 == fohne);

    // Names without regard to case; equal names by key.
    TBauteilVersion3 x, y;
    std::strcpy(x.Name, "aussenwand");
    std::strcpy(y.Name, "Dach");
    // Plain strcmp would put "Dach" first, because 'D' sorts below 'a' in ASCII.
    EXPECT_TRUE(TBTZeigerVersion3(&x) < TBTZeigerVersion3(&y));
    std::strcpy(y.Name, "AUSSENWAND");
    x.Schluessel.Nummer = 2;
    y.Schluessel.Nummer = 1;
    EXPECT_TRUE(TBTZeigerVersion3(&y) < TBTZeigerVersion3(&x));

    TFensterVersion3 g1, g2;
    std::strcpy(g1.Bezeichnung, "holzfenster");
    std::strcpy(g2.Bezeichnung, "Holzfenster");
    g1.Schluessel.Nummer = 9;
    g2.Schluessel.Nummer = 8;
    // Checking both directions shows the order is strict: the two names equal apart from case are
    // not taken as equal, and key number 8 comes before 9.
    EXPECT_TRUE((TFensterZeigerVersion3{&g2} < TFensterZeigerVersion3{&g1}));
    EXPECT_FALSE((TFensterZeigerVersion3{&g1} < TFensterZeigerVersion3{&g2}));
}

namespace {

// Reads a whole 3.00 file; a failure shows through EXPECT rather than ASSERT, so the caller still
// gets the object back.
std::unique_ptr<TGesamtProjektVersion3> Lesen(const std::string& datei) {
    auto g = std::make_unique<TGesamtProjektVersion3>();
    TBinaerLeser r(datei);
    EXPECT_EQ(g->Oeffnen(r, "/tmp/haus.pro"), 0);
    return g;
}

} // namespace

TEST(V3Lesen, KleinesHaus) {
    TGesamtProjektVersion3 s;
    TBinaerLeser r(Datei3({Haus3(1), Haus3(0)}));
    ASSERT_EQ(s.Oeffnen(r, "/tmp/haus.pro"), 0);
    EXPECT_STREQ(s.ProjektDatei, "/tmp/haus.pro");
    ASSERT_EQ(s.Projekte->GetItemsInContainer(), 2);
    EXPECT_EQ(s.AktuellesProjekt->Variantennummer, 1); // the first one read
    // The list puts variant 0 first although the file stores it second, while AktuellesProjekt
    // keeps the first one read.
    const TProjektVersion3& p = *(*s.Projekte)[0];
    EXPECT_EQ(p.Variantennummer, 0);
    EXPECT_EQ(p.HeizVolumen, 500.0);
    EXPECT_STREQ(p.Texte[2], "Projekttext 0/2");
    ASSERT_EQ(p.Bauteile.GetItemsInContainer(), 2);
    EXPECT_EQ(p.Bauteile[0]->Nummer, 1);
    EXPECT_EQ(p.Bauteile[1]->Bauteilart, 5);
    EXPECT_EQ(p.Bauteile[0]->Texte.GetItemsInContainer(), 1);
    EXPECT_STREQ(p.Bauteile[0]->Klima.KlimaKommentar, "Randbedingungen nach DIN 4108 Teil 3");
    ASSERT_EQ(p.Fenster.GetItemsInContainer(), 1);
    EXPECT_EQ(p.Fenster[0]->Masse.GetItemsInContainer(), 1);
    EXPECT_EQ(p.Fassaden[0]->Elemente.GetItemsInContainer(), 3);
    EXPECT_EQ(p.Volumen.GetItemsInContainer(), 1);

    // Other versions and damage.
    TGesamtProjektVersion3 a;
    // A 2.00 header returns 3, and a 3.00 header built with the extra argument 4 returns 1, so
    // both fail before any project data is read.
    TBinaerLeser zwei(Kopf("2.00") + I16(0));
    EXPECT_EQ(a.Oeffnen(zwei, "x"), 3);
    TBinaerLeser fremd(Kopf("3.00", 4) + I16(0));
    EXPECT_EQ(a.Oeffnen(fremd, "x"), 1);
    // A header, a zero 16-bit value and 88 zero bytes read with 0 but give no current project, so
    // a file with no variants is valid.
    TBinaerLeser leer(Kopf("3.00") + I16(0) + std::string(88, '\0'));
    EXPECT_EQ(a.Oeffnen(leer, "x"), 0);
    EXPECT_EQ(a.AktuellesProjekt, nullptr);
    // Cuts at 600 bytes, at 1772 bytes (520 + 88 + 12 + 852 + 300) and one byte short of the end
    // must all return 1 and leave Projekte empty, so a partial read keeps nothing.
    const std::string voll = Datei3({Haus3(0)});
    for (std::size_t n :
         {std::size_t(600), std::size_t(520 + 88 + 12 + 852 + 300), voll.size() - 1}) {
        TBinaerLeser k(voll.substr(0, n));
        EXPECT_EQ(a.Oeffnen(k, "x"), 1) << n;
        EXPECT_EQ(a.Projekte->GetItemsInContainer(), 0);
    }
}

TEST(V3Lesen, FassadennummernNachDemLesen) {
    struct TFall {
        const char* was;
        int ersteFassade;            // facade number of the first component, or none
        std::vector<double> fenster; // facade values of the windows
        // Whether reading replaces the stored facade numbers with ones taken from the facade
        // element lists.
        bool erneuert;
    };
    // Stored numbers stay only when the first component has one (3) or some window holds -1.0.
    // Otherwise component 5 gets facade 4 and component 6 facade 8, from the lists below, and
    // window 2 gets facade 4 through its entry (10, 2).
    const TFall faelle[] = {
        {"erstes Bauteil nummeriert", 3, {}, false},
        {"erstes Bauteil ohne Nummer", -1, {}, true},
        {"nur Fenster, alle 1.0", -2, {1.0, 1.0}, true},
        {"nur Fenster, eines -1.0", -2, {1.0, -1.0}, false},
        {"nichts", -2, {}, true},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        TVariante3 v(0);
        // -2 means no components at all, so only the windows can decide whether the numbers are
        // renewed.
        if (f.ersteFassade != -2) {
            v.bauteile = {Bauteil3(5, 0, 0, f.ersteFassade, 10, {}), Bauteil3(6, 0, 0, -1, 10, {})};
        }
        int n = 2;
        for (double d : f.fenster) {
            // Windows are numbered 2, 3 and so on, so window 2 is the one that facade 4 names with
            // kind 10.
            v.fenster.push_back(Fenster3(n++, 1, 1.4, 0.6, 1, d));
        }
        v.fassaden = {Fassade3(4, 1, {TTypNummer(0, 5), TTypNummer(10, 2)}),
                      Fassade3(8, 1, {TTypNummer(0, 6)})};
        const auto g = Lesen(Datei3({v}));
        const TProjektVersion3& p = *(*g->Projekte)[0];
        // The checks run only when the item exists; in the cases without components or windows,
        // BauteilSuchen or FensterSuchen returns null and the check is skipped.
        if (TBauteilVersion3* b = p.BauteilSuchen(5)) {
            EXPECT_EQ(b->FassadenNummer, f.erneuert ? 4 : f.ersteFassade);
            EXPECT_EQ(p.BauteilSuchen(6)->FassadenNummer, f.erneuert ? 8 : -1);
        }
        if (TFensterVersion3* w = p.FensterSuchen(2)) {
            EXPECT_EQ(w->FassadenNummer, f.erneuert ? 4.0 : f.fenster[0]);
        }
    }
}
