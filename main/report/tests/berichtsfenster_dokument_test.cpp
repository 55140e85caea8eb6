// The report window's document: the dispatcher lays out a stub document over pages with the
// footer's page numbers, takes the first page number from the variant's page records, lays
// out again on the project-changed message 1 and 2 only, reads the layout files only after
// their change was announced, and shows the furniture of parts whose driver is missing.
#include "main/report/tests/bericht_umgebung.h"
#include "testing/seiten/seiten_werkzeug.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The table pins the thresholds: at font 16 the window stops being maximized between widths 999
// and 1000, at font 20 between 1000 and 1001, and at font 20 the height rises from 600 to 800 only
// above width 1100.
TEST(BerichtFenstergroesse, NachSystemschriftUndBildschirmbreite) {
    struct Fall {
        int schrift, breite, w, h;
        bool max;
    };
    const Fall faelle[] = {
        {16, 999, 750, 500, true},   {16, 1000, 920, 600, false}, {18, 1280, 920, 600, false},
        {20, 1000, 830, 645, true},  {20, 1001, 920, 600, false}, {20, 1100, 920, 600, false},
        {20, 1101, 920, 800, false},
    };
    for (const Fall& f : faelle) {
        // Labels any failure with font and width, so the failing row of the table can be told
        // apart.
        SCOPED_TRACE(std::to_string(f.schrift) + "/" + std::to_string(f.breite));
        TBerichtFenstergroesse g = BerichtFenstergroesse(f.schrift, f.breite);
        EXPECT_EQ(g.Breite, f.w);
        EXPECT_EQ(g.Hoehe, f.h);
        EXPECT_EQ(g.Maximiert, f.max);
    }
}

// The expectations assume two blocks per page: five blocks give pages holding blocks 1–2, 3–4 and
// 5, so page 2 shows Block 3 and not Block 1.
TEST(BerichtDokument, StubTreiberVerteiltBloeckeMitSeitenzahlImFuss) {
    TBerichtUmgebung u;
    TStubTreiber stub{5, 400};
    SeitentreiberSetzen(TSeitentreiber::Massenermittlung, stub.Funktion());
    auto* f = u.Oeffnen(new TMassenDatenWindow(*u.client, "Massenermittlung", 3));
    EXPECT_EQ(f->Seitenanzahl, 3);
    EXPECT_TRUE(f->FehlendeTreiber.empty());
    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_EQ(seiten.size(), 3u);
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(seiten[std::size_t(s - 1)].Enthaelt("Seite " + std::to_string(s) + " von 3"));
        EXPECT_TRUE(seiten[std::size_t(s - 1)].Enthaelt("haus.pro"));
        EXPECT_TRUE(seiten[std::size_t(s - 1)].Enthaelt("Variante 1"));
    }
    EXPECT_TRUE(seiten[1].Enthaelt("Block 3"));
    EXPECT_FALSE(seiten[1].Enthaelt("Block 1"));
    EXPECT_EQ(f->Statustext[0], "Variante 1");
    // The bar shows the page drawn last, not always the first.
    EXPECT_EQ(f->Statustext[1], "Seite 3          3 / 3");
    // Status field 2 is compared with resource text 7073 as it is loaded, not with a literal.
    EXPECT_EQ(f->Statustext[2], LadeText(7073));
    u.Schliessen(f);
}

TEST(BerichtDokument, ErsteSeitennummerAusDenSeitendatenDerVariante) {
    TBerichtUmgebung u;
    TStubTreiber stub{5, 400};
    SeitentreiberSetzen(TSeitentreiber::Massenermittlung, stub.Funktion());
    auto* f = u.Oeffnen(new TMassenDatenWindow(*u.client, "Massenermittlung", 3));
    ASSERT_NE(f->Datenblaetter(), nullptr);
    // Set after the window is open and without a new layout, yet the drawn pages use it: first
    // page 7 with three pages gives 7, 8 and 9, and the total shown is 7 + 3 - 1 = 9.
    f->Datenblaetter()->PB->Massenermittlung.ErsteSeite = 7;
    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_EQ(seiten.size(), 3u);
    EXPECT_TRUE(seiten[0].Enthaelt("Seite 7 von 9"));
    EXPECT_TRUE(seiten[1].Enthaelt("Seite 8 von 9"));
    EXPECT_TRUE(seiten[2].Enthaelt("Seite 9 von 9"));
    u.Schliessen(f);
}

TEST(BerichtDokument, ProjektGeaendertLegtNurBeiEinsUndZweiNeuAus) {
    TBerichtUmgebung u;
    TStubTreiber stub{5, 400};
    SeitentreiberSetzen(TSeitentreiber::Huellflaechen, stub.Funktion());
    auto* f = u.Oeffnen(new TFassadenDatenWindow(*u.client, "Hülle", 6));
    // Landscape: 891 units high, one block of 400 per page.
    EXPECT_EQ(f->Seitenbreite, 1260);
    EXPECT_EQ(f->Seitenanzahl, 5);
    // Baseline count of layout runs, so each message's cost can be measured from here.
    const int laeufe = f->Layoutlaeufe;
    // The stub now yields two blocks, but the page count changes only once a message lays out
    // again.
    stub.anzahl = 2;
    struct Fall {
        int was;
        int seiten;
        int neueLaeufe;
    };
    // What changed only shows after a message that lays out again.
    const Fall faelle[] = {{0, 5, 0}, {3, 5, 0}, {1, 2, 2}, {2, 2, 2}};
    int erwartet = laeufe;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        f->SendMessage(WM_BERICHT_PROJEKTGEAENDERT, WPARAM(fall.was), 0);
        erwartet += fall.neueLaeufe;
        EXPECT_EQ(f->Layoutlaeufe, erwartet);
        EXPECT_EQ(f->Seitenanzahl, fall.seiten);
    }
    // After the re-layout the bar is back on page 1, now of 2.
    EXPECT_EQ(f->Statustext[1], "Seite 1          1 / 2");
    u.Schliessen(f);
}

// GrafikErneuern is a flag shared by both windows: message 0 on window a clears it; with a's layer
// graphic off, message 1 on a leaves it set; message 2 on b leaves it set; message 1 on b clears
// it.
TEST(BerichtDokument, VeralteteGrafikdatenBaueNurDasErsteFensterNeu) {
    TBerichtUmgebung u;
    auto* a = u.Oeffnen(new TProjektDatenWindow(*u.client, "A", 1));
    auto* b = u.Oeffnen(new TFlaechenDatenWindow(*u.client, "B", 8));
    GrafikErneuern = 1;
    a->SendMessage(WM_BERICHT_PROJEKTGEAENDERT, 0, 0);
    EXPECT_EQ(GrafikErneuern, 0);
    GrafikErneuern = 1;
    a->SchichtgrafikEin = 0;
    a->SendMessage(WM_BERICHT_PROJEKTGEAENDERT, 1, 0);
    EXPECT_EQ(GrafikErneuern, 1);
    b->SendMessage(WM_BERICHT_PROJEKTGEAENDERT, 2, 0);
    EXPECT_EQ(GrafikErneuern, 1);
    b->SendMessage(WM_BERICHT_PROJEKTGEAENDERT, 1, 0);
    EXPECT_EQ(GrafikErneuern, 0);
    u.Schliessen(a);
    u.Schliessen(b);
}

TEST(BerichtDokument, LayoutdateienNurNachGemeldeterAenderungGelesen) {
    TBerichtUmgebung u;
    TStubTreiber stub{5, 400};
    SeitentreiberSetzen(TSeitentreiber::Massenermittlung, stub.Funktion());
    auto* f = u.Oeffnen(new TMassenDatenWindow(*u.client, "Massenermittlung", 3));
    auto* g = u.Oeffnen(new TProjektDatenWindow(*u.client, "Projekt", 1));
    // Count of layout file reads so far; the loop below must not add to it.
    const int gelesen = LayoutLesevorgaenge();
    for (int i = 0; i < 3; ++i) {
        f->ProjektGeaendert(2);
        g->ProjektGeaendert(1);
        SeitenAufzeichnen(*f);
    }
    EXPECT_EQ(LayoutLesevorgaenge(), gelesen);
    // A change on disk stays unseen until it is announced.
    TextAlsDatei(u.daten + "/global.ini", "[Seitenlayout]\r\nFusszeile=0\r\nOben=100\r\n");
    f->ProjektGeaendert(2);
    EXPECT_EQ(f->Gestaltung.Oben, 24);
    EXPECT_EQ(f->Gestaltung.Fusszeile, 1);
    // After the announcement both windows take the new values, yet the file is read only once for
    // the two of them.
    LayoutEinstellungenMelden();
    f->ProjektGeaendert(2);
    g->ProjektGeaendert(2);
    EXPECT_EQ(LayoutLesevorgaenge(), gelesen + 1);
    EXPECT_EQ(f->Gestaltung.Oben, 100);
    // The page rectangle's top follows the new top margin of 100.
    EXPECT_EQ(f->SeitenRechteck.top, 100);
    EXPECT_EQ(f->Gestaltung.Fusszeile, 0);
    EXPECT_EQ(g->Gestaltung.Oben, 100);
    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_FALSE(seiten.empty());
    // With the footer off there is no "Seite n von m" text on the page.
    EXPECT_FALSE(seiten[0].Enthaelt("von"));
    u.Schliessen(f);
    u.Schliessen(g);
}

TEST(BerichtDokument, OhneTreiberNurSeitenausstattungUndHinweis) {
    TBerichtUmgebung u;
    // No driver is registered for view 15, so the window still lays out one page and lists that
    // part as missing.
    auto* f = u.Oeffnen(new TAnlagenbewertungWindow(*u.client, "Anlagen", 15));
    EXPECT_EQ(f->Seitenanzahl, 1);
    ASSERT_EQ(f->FehlendeTreiber.size(), 1u);
    EXPECT_EQ(f->FehlendeTreiber[0], TSeitentreiber::Anlagenbewertung);
    EXPECT_EQ(AnsiNachUtf8(f->Hinweistext), "Seiteninhalt noch nicht verfügbar: Anlagenbewertung");
    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_TRUE(seiten[0].Enthaelt("Seite 1 von 1"));
    // Even without content the page carries its page number and the filled page and frame.
    EXPECT_FALSE(seiten[0].Flaechen().empty()); // page and frame
    u.Schliessen(f);
}

// View 2 has no missing driver yet draws no text at all on its single page.
TEST(BerichtDokument, AnsichtZweiBleibtLeer) {
    TBerichtUmgebung u;
    auto* f = u.Oeffnen(new TEnergieDatenWindow(*u.client, "Energie", 2));
    EXPECT_EQ(f->Seitenanzahl, 1);
    EXPECT_TRUE(f->FehlendeTreiber.empty());
    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_TRUE(seiten[0].Texte().empty());
    u.Schliessen(f);
}

// Which parts the proof's view modes lay out, by the variant's volume, area and choice.
TEST(BerichtDokument, TeileDerNachweiseNachVolumenFlaecheUndAuswahl) {
    TBerichtUmgebung u;
    using S = TSeitentreiber;
    struct Fall {
        int modus;
        double ve, a;
        int auswahl;
        std::vector<S> teile;
    };
    const std::vector<Fall> faelle = {
        {0, 0, 0, 0, {S::Deckblatt, S::EnEVNachweis}},
        {0,
         500,
         300,
         1,
         {S::Deckblatt, S::EnEVNachweis, S::VolumenFlaechen, S::Flaechenberechnung,
          S::Datenblaetter}},
        {4, 500, 300, 0, {S::Deckblatt}},
        {4, 0, 0, 2, {S::Deckblatt, S::Datenblaetter}},
        {8, 0, 300, 0, {S::Flaechenberechnung}},
        {8, 500, 0, 0, {S::VolumenFlaechen}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.modus);
        // The variant's volume and area are set before opening, because they decide which parts
        // are laid out.
        u.v->V_e = fall.ve;
        u.v->A = fall.a;
        // Only the first two numbers are set; the rest of the 400 are zero, and the same array is
        // passed twice.
        int nummern[400] = {1, 2};
        // Mode 8 opens the area window; every other mode opens the proof window with the case's
        // choice.
        TDatenWindow* f =
            fall.modus == 8
                ? static_cast<TDatenWindow*>(new TFlaechenDatenWindow(*u.client, "Flächen", 8))
                : new TWaermeschutzWindow(*u.client, "Nachweis", fall.modus, fall.auswahl, 0,
                                          nummern, nummern);
        u.Oeffnen(f);
        EXPECT_EQ(f->FehlendeTreiber, fall.teile);
        // Each part begins a page, except the area part, which follows the volume part on its
        // page when it fits there.
        const bool flaechenFolgen =
            (fall.modus == 0 || fall.modus == 8) && fall.ve > 0 && fall.a > 0;
        // Worked cases: mode 0 with volume 500, area 300 and choice 1 lists five parts, minus one
        // because the area part follows the volume part, so four pages; mode 8 with volume 0 and
        // area 300 lists one part plus one, so two pages; mode 4 never subtracts.
        EXPECT_EQ(f->Seitenanzahl,
                  int(fall.teile.size()) + (fall.modus == 8 && fall.ve == 0) - flaechenFolgen);
        u.Schliessen(f);
    }
}

// A layout file with every number at the ends of the int range: the values are limited when
// read, margins to the largest that keeps the pages' text within them, and the window lays out
// and draws its pages with header and footer.
TEST(BerichtDokument, LayoutwerteAmRandDesZahlbereichsGebenSeiten) {
    TBerichtUmgebung u;
    TStubTreiber stub{5, 400};
    SeitentreiberSetzen(TSeitentreiber::Massenermittlung, stub.Funktion());
    // The largest and smallest 32-bit int, as text, for every numeric key below.
    const std::string gross = "2147483647", klein = "-2147483648";
    TextAlsDatei(u.daten + "/global.ini",
                 "[Seitenlayout]\r\nOben=" + gross + "\r\nUnten=" + klein + "\r\nLinks=" + gross +
                     "\r\nRechts=" + gross + "\r\nKopfzeile=1\r\nFusszeile=1\r\n" +
                     "[Kopf/Fu\xDFzeile]\r\nSeite=" + gross + "\r\nDatum=" + klein +
                     "\r\nTextKopfzeileL=Kopf\r\nTextFusszeileR=Fuss\r\n" +
                     "[Seitenrahmen]\r\nRahmenart=" + gross + "\r\nStiftdicke=" + gross +
                     "\r\n[Logo]\r\nOrientierung=" + klein + "\r\n[BauteilText]\r\nKopfzeile=" +
                     gross + ",0,0,0,700,0,0,0,0,0,0,0,0,Arial,0,0,0\r\nFusszeile=" + klein +
                     ",0,0,0,700,0,0,0,0,0,0,0,0,Arial,0,0,0\r\n");
    LayoutEinstellungenMelden();
    auto* f = u.Oeffnen(new TMassenDatenWindow(*u.client, "Massenermittlung", 3));
    // Top is limited to the largest margin allowed, and the negative bottom margin to 0.
    EXPECT_EQ(f->Gestaltung.Oben, TBtSeitenGroessen::kRandGroesst);
    EXPECT_EQ(f->Gestaltung.Unten, 0);
    const int r = TBtSeitenGroessen::kRandGroesst, q = TBtSeitenGroessen::kRandQuerGroesst;
    // The rectangle is built from the limited margins q and r: the right edge is 891 less what
    // remains of kRaenderQuerGroesst after q.
    EXPECT_EQ(f->SeitenRechteck,
              TRect(q, r, 891 - (TBtSeitenGroessen::kRaenderQuerGroesst - q), 1260));
    // Five blocks give between one and five pages, whatever room the margins leave.
    EXPECT_GE(f->Seitenanzahl, 1);
    EXPECT_LE(f->Seitenanzahl, 5);
    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_FALSE(seiten.empty());
    EXPECT_TRUE(seiten[0].Enthaelt("Block 1"));
    EXPECT_TRUE(seiten[0].Enthaelt("Kopf"));
    EXPECT_TRUE(seiten[0].Enthaelt("Fuss"));
    u.Schliessen(f);
}

// A logo file of 30000 x 30000 pixels (sparse on disk): refused before its pixels are read,
// the user is told once, and the pages are laid out without a logo band.
TEST(BerichtDokument, UebergrossesLogoWirdAbgelehntUndGemeldet) {
    TBerichtUmgebung u;
    TStubTreiber stub{2, 200};
    SeitentreiberSetzen(TSeitentreiber::Massenermittlung, stub.Funktion());
    const std::string logo = u.daten + "/logo.bmp";
    std::string kopf(54, '\0');
    // Writes v little-endian into the four bytes from offset o.
    auto u32 = [&](std::size_t o, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            kopf[o + i] = char((v >> (8 * i)) & 0xFF);
        }
    };
    // A BMP header: "BM", pixel data at 54, a 40-byte info header, 30000 by 30000 pixels, one
    // plane, 24 bits per pixel.
    kopf[0] = 'B';
    kopf[1] = 'M';
    u32(10, 54);
    u32(14, 40);
    u32(18, 30000);
    u32(22, 30000);
    kopf[26] = 1;
    kopf[28] = 24;
    TextAlsDatei(logo, kopf);
    // Each row is 30000 × 3 = 90000 bytes with no padding, so the file gets its full size of pixel
    // data without any pixel being written.
    std::filesystem::resize_file(logo, 54 + 90000ull * 30000);
    TextAlsDatei(u.daten + "/global.ini",
                 "[Logo]\r\nLogoInclude=1\r\nLogoFilename=" + logo + "\r\n");
    LayoutEinstellungenMelden();
    // Records the message boxes shown from here on, so the single warning can be counted.
    TMessageBoxProtokoll meldungen;
    auto* f = u.Oeffnen(new TMassenDatenWindow(*u.client, "Massenermittlung", 3));
    ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
    EXPECT_NE(AnsiNachUtf8(meldungen.Aufrufe()[0].text).find("30000 x 30000 Bildpunkten zu groß"),
              std::string::npos);
    EXPECT_EQ(f->Logohoehe, 0);
    EXPECT_EQ(f->FirmenLogo, nullptr);
    // A new layout does not warn again; the count stays at one.
    f->ProjektGeaendert(2);
    EXPECT_EQ(meldungen.Aufrufe().size(), 1u);
    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_FALSE(seiten.empty());
    EXPECT_TRUE(seiten[0].Enthaelt("Block 1"));
    u.Schliessen(f);
}

} // namespace
