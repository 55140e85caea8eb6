// A three-page document drawn to images and to a PDF: the display lists are the same on both
// devices, and the PDF holds each block's text on the page the page table gives it.
#include "platform/kern/text.h"
#include "testing/seiten/probedokument.h"
#include "testing/seiten/seiten_werkzeug.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

void DreiSeiten(TProbeDokument& d) {
    d.Gestaltung.Kopfzeile = 1;
    d.Gestaltung.Fusszeile = 1;
    // The checks below expect "Seite n von 3" on page n, which is what this "&[Seite]" entry
    // becomes once the pages are laid out.
    std::string texte[6] = {"Probehaus", "", "&[Datei]", "", "&[Seite]", ""};
    d.KopfFusszeilenSetzen(texte, 3, 0, 0);
    d.Angaben.Name = "Probehaus";
    d.Angaben.Strasse = "Lindenweg 4";
    d.Angaben.Plz = "01234";
    d.Angaben.Ort = "Musterstadt";
    ProbeInhalt(d, 4);
    // Layout runs last, after header, footer, address and content are set, so the page count the
    // test asserts takes all of them into account.
    SeitenLayout(d);
}

TEST(Seitenausgabe, DreiSeitenGleichAufBildUndPdf) {
    TProbeDokument d;
    DreiSeiten(d);
    ASSERT_EQ(d.Seitenanzahl, 3);
    const std::string ordner = std::string(KV_TEST_AUSGABE) + "/seiten";
    std::filesystem::create_directories(ordner);
    std::vector<TAnzeigeliste> bild, pdf;
    ASSERT_TRUE(SeitenAlsPNG(d, ordner + "/probe", 2, &bild));
    ASSERT_TRUE(SeitenAlsPDF(d, ordner + "/probe.pdf", &pdf));
    // A third recording with no output file; all three lists must give the same description for
    // each page.
    std::vector<TAnzeigeliste> aufzeichnung = SeitenAufzeichnen(d);
    ASSERT_EQ(bild.size(), 3u);
    ASSERT_EQ(pdf.size(), 3u);
    for (std::size_t s = 0; s < 3; ++s) {
        SCOPED_TRACE(s + 1);
        EXPECT_FALSE(bild[s].Texte().empty());
        EXPECT_EQ(bild[s].Beschreibung(), pdf[s].Beschreibung());
        EXPECT_EQ(bild[s].Beschreibung(), aufzeichnung[s].Beschreibung());
        EXPECT_TRUE(bild[s].Enthaelt(("Seite " + std::to_string(s + 1) + " von 3").c_str()));
    }
    // Each block's first text is in the PDF's text of the block's page, and on no other.
    for (int s = 1; s <= 3; ++s) {
        std::string text = PdfSeitenText(ordner + "/probe.pdf", s);
        // An empty result is taken to mean pdftotext is missing; GTEST_SKIP ends the whole test
        // here, so the later pages are not checked either.
        if (text.empty()) {
            GTEST_SKIP() << "pdftotext fehlt";
        }
        EXPECT_NE(text.find("Seite " + std::to_string(s) + " von 3"), std::string::npos);
        // Block i belongs to element i - 1, so the loop starts at block 1; only title elements are
        // compared.
        for (int i = 1; i < d.LetzterBlock; ++i) {
            const TBlock& b = d.Bloecke[i];
            const TProbeElement& e = d.Elemente[std::size_t(i - 1)];
            if (e.art != TProbeElement::Titel) {
                continue;
            }
            // The element text is converted from ANSI to UTF-8 to match the extracted PDF text,
            // and the appended newline means the title must be followed by a line end.
            bool hier = text.find(AnsiNachUtf8(e.text) + "\n") != std::string::npos;
            // The comparison works both ways: the title must be found on its own page and be
            // absent from every other page.
            EXPECT_EQ(hier, b.Seite == s) << e.text << " auf Seite " << b.Seite;
            if (b.Seite == s) {
                // The page table is indexed by page number from 1, and a block's index must lie
                // between its page's first and last block.
                EXPECT_GE(i, d.Seitentabelle[s].Erster);
                EXPECT_LE(i, d.Seitentabelle[s].Letzter);
            }
        }
    }
}

TEST(Seitenausgabe, QuerformatWirdQuerGezeichnet) {
    TProbeDokument d;
    // The format is set before DreiSeiten, so that function's layout already runs on the landscape
    // setting.
    d.SeitenformatSetzen(true);
    DreiSeiten(d);
    const std::string ordner = std::string(KV_TEST_AUSGABE) + "/seiten";
    std::filesystem::create_directories(ordner);
    std::vector<TAnzeigeliste> bild;
    ASSERT_TRUE(SeitenAlsPNG(d, ordner + "/quer", 1, &bild));
    ASSERT_EQ(int(bild.size()), d.Seitenanzahl);
    for (const TAnzeigeliste& l : bild) {
        for (const TDCPrimitiv* t : l.Texte()) {
            // Every text rectangle must stay within 1260 by 891 at the 1 passed to SeitenAlsPNG;
            // the area is wider than tall, so text laid out for an upright page would run past the
            // bottom bound.
            EXPECT_LE(t->rechteck.right, 1260);
            EXPECT_LE(t->rechteck.bottom, 891);
        }
    }
}

} // namespace
