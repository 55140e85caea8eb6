// Page primitives: numbers in table cells, page frame kinds with and without the logo band,
// header and footer lines, text blocks, rows and outlines.
#include "testing/seiten/probedokument.h"
#include "testing/seiten/seiten_werkzeug.h"
#include "platform/kern/text.h"
#include "utilities/odiruzi.h"

#include <gtest/gtest.h>

namespace {

// Swaps the sprintf thousands and decimal separators for the lifetime of the object. The previous
// pair is read before the new one is set, so the destructor can put it back. A test that compares
// formatted numbers keeps one alive so that the expected strings such as " 1.234,50 " hold.
class TTrenner {
public:
    TTrenner(char t, char d) : t_(GetSPRINTFTausender()), d_(GetSPRINTFDezimal()) {
        SetSPRINTFCharacters(t, d);
    }
    // If the saved thousands separator was zero, a blank is restored in its place. This avoids
    // passing a zero character back to SetSPRINTFCharacters.
    ~TTrenner() { SetSPRINTFCharacters(t_ ? t_ : ' ', d_); }

private:
    char t_, d_;
};

// Each case sets ExponentLimit, formats the value into cell 3 and compares the cell text. The
// expected strings show how the limit is applied. 99999.994 is below 100000 and stays fixed with
// two decimals. 100000 and 123456.7 switch to exponent form. -2500000 stays fixed, so a negative
// value past the limit keeps its digits. With limit 1000, the value 1000 prints as "   1000 "
// without decimals. 0.000012345 rounds to " 0,00 ".
TEST(Seitenprimitive, ZahlenWechselnAnDerExponentgrenzeInsExponentformat) {
    TTrenner trenner('.', ',');
    struct TFall {
        long grenze;
        double wert;
        const char* text;
    };
    const TFall faelle[] = {
        {100000, 99999.994, " 99.999,99 "},
        {100000, 100000, "  1E+05 "},
        {100000, 123456.7, "  1.235E+05 "},
        {100000, -2500000, " -2.500.000,00 "},
        {100000, 0, " 0,00 "},
        {1000, 999.5, " 999,50 "},
        {1000, 1000, "   1000 "},
        {100000, 0.000012345, " 0,00 "},
    };
    // One document serves all cases, since each call overwrites cell 3 and the limit is set anew
    // before it.
    TProbeDokument d;
    for (const TFall& f : faelle) {
        d.Gestaltung.ExponentLimit = f.grenze;
        // The trenner above must still be alive here, or the separators in the expected texts
        // would not match.
        d.ZahlFormatieren(3, f.wert);
        EXPECT_STREQ(d.Zellentexte[3], f.text) << f.wert;
    }
}

// Counts the frame shapes on page 1 and 2 of a two-page document.
struct TRahmenZahl {
    int rechtecke = 0, runde = 0;
    // Rectangles of the counted shapes in drawing order, so the logo band comes before the body.
    std::vector<TRect> formen;
};
// Only filled primitives drawn with a pen of the given colour are looked at. Plain and rounded
// rectangles are counted separately and their rectangles kept. Every other primitive kind is
// skipped and not stored in formen.
TRahmenZahl Rahmen(const TAnzeigeliste& l, TColor farbe) {
    TRahmenZahl z;
    for (const TDCPrimitiv* p : l.Flaechen()) {
        if (p->pen.Farbe() != farbe) {
            continue;
        }
        if (p->art == TPrimitivArt::Rechteck) {
            ++z.rechtecke;
        } else if (p->art == TPrimitivArt::RundRechteck) {
            ++z.runde;
        } else {
            continue;
        }
        z.formen.push_back(p->rechteck);
    }
    return z;
}

// Frame kinds 0 and 1 draw plain rectangles, and 2 and 3 draw rounded ones (rund = art >= 2). With
// a logo, kinds 1 and 3 split the frame into a band and a body, giving two shapes. With Plazierung
// 0 they split only on page 1, so the cases expect 2 then 1. Kinds 0 and 2 keep one shape even
// with a logo.
TEST(Seitenprimitive, RahmenartenMitUndOhneLogo) {
    const TColor rot(255, 0, 0);
    struct TFall {
        int art, logo, plazierung;
        int seite1, seite2; // shapes on page 1 and 2
    };
    const TFall faelle[] = {
        {0, 0, 1, 1, 1}, {0, 1, 1, 1, 1}, {1, 0, 1, 1, 1}, {1, 1, 1, 2, 2}, {1, 1, 0, 2, 1},
        {2, 0, 1, 1, 1}, {2, 1, 0, 1, 1}, {3, 0, 1, 1, 1}, {3, 1, 1, 2, 2}, {3, 1, 0, 2, 1},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.art << "/" << f.logo << "/" << f.plazierung);
        TProbeDokument d;
        d.Gestaltung.Rahmenart = f.art;
        d.Gestaltung.LogoInclude = f.logo;
        d.Gestaltung.Plazierung = f.plazierung;
        d.Gestaltung.Stiftdicke = 2;
        // A band height of 70 yields the split at y = 24 + 70 checked below.
        d.Logohoehe = 70;
        // Two blocks of 900 units cannot share one page, so the document always has exactly two
        // pages.
        d.Elemente = {TProbeDokument::HoehenBlock(900), TProbeDokument::HoehenBlock(900)};
        SeitenLayout(d);
        auto listen = SeitenAufzeichnen(d);
        ASSERT_EQ(listen.size(), 2u);
        for (int s = 0; s < 2; ++s) {
            TRahmenZahl z = Rahmen(listen[std::size_t(s)], rot);
            const bool rund = f.art >= 2;
            EXPECT_EQ(rund ? z.runde : z.rechtecke, s == 0 ? f.seite1 : f.seite2) << s;
            EXPECT_EQ(rund ? z.rechtecke : z.runde, 0);
            // Frame rectangle of a page without a band; the split shapes share its left, right,
            // top and bottom edges.
            const TRect seite(30, 24, 861, 1230);
            if (z.formen.size() == 1) {
                EXPECT_EQ(z.formen[0], seite);
            } else if (z.formen.size() == 2) {
                EXPECT_EQ(z.formen[0], TRect(30, 24, 861, 24 + 70));
                EXPECT_EQ(z.formen[1], TRect(30, 24 + 70, 861, 1230));
            }
        }
        // Switched off: no frame at all.
        d.Gestaltung.Seitenumrandung = 0;
        // Recorded again without a new layout, so only the switch-off of Seitenumrandung differs
        // from the pass above.
        auto ohne = SeitenAufzeichnen(d);
        EXPECT_EQ(Rahmen(ohne[0], rot).formen.size() + Rahmen(ohne[1], rot).formen.size(), 0u);
    }
}

// With Plazierung 0 the logo band exists only on page 1, so header texts sit 70 lower there than
// on page 2. The cover mode at the end shows header and footer on page 2 only.
TEST(Seitenprimitive, KopfzeileRuecktAufSeite1UmDasLogobandUndFehltAufDeckblaettern) {
    TProbeDokument d;
    d.Gestaltung.Kopfzeile = 1;
    d.Gestaltung.Fusszeile = 1;
    d.Gestaltung.LogoInclude = 1;
    d.Gestaltung.Plazierung = 0;
    d.Logohoehe = 70;
    // The logo path does not exist on disk. The test still expects the header to move by
    // Logohoehe.
    TFirmenLogo logo("/nicht/vorhanden.bmp");
    d.FirmenLogo = &logo;
    std::string texte[6] = {"Links oben",  "Mitte oben", "Rechts oben",
                            "Links unten", "&[Seite]",   "Rechts unten"};
    // Argument 3 selects the page-number format that turns "&[Seite]" into "Seite n von m".
    d.KopfFusszeilenSetzen(texte, 3, 0, 0);
    d.Elemente = {TProbeDokument::HoehenBlock(900), TProbeDokument::HoehenBlock(900)};
    SeitenLayout(d);
    auto listen = SeitenAufzeichnen(d);
    ASSERT_EQ(listen.size(), 2u);
    const TDCPrimitiv* l1 = listen[0].TextMit("Links oben");
    const TDCPrimitiv* l2 = listen[1].TextMit("Links oben");
    ASSERT_TRUE(l1 && l2);
    // The band is 30 high; a single line is centred in it.
    EXPECT_NEAR(l1->rechteck.top - l2->rechteck.top, 70, 1);
    // The left header text starts 10 inside the frame's left edge at 30.
    EXPECT_EQ(l2->rechteck.left, 30 + 10);
    EXPECT_EQ(l1->font.Log().lfHeight, -16);
    const TDCPrimitiv* r2 = listen[1].TextMit("Rechts oben");
    ASSERT_TRUE(r2);
    EXPECT_NEAR(r2->x + r2->breite, 861 - 10, 1);
    const TDCPrimitiv* m2 = listen[1].TextMit("Mitte oben");
    ASSERT_TRUE(m2);
    // Midpoint of the free span between the left text's right edge plus 10 and the right text's
    // start minus 10. The centre text is expected there.
    const double mitte = (l2->rechteck.left + l2->breite + 10 + r2->x - 10) / 2;
    EXPECT_NEAR(m2->x + m2->breite / 2, mitte, 1);
    // Footer: bottom band, the page number in format 3.
    const TDCPrimitiv* f2 = listen[1].TextMit("Seite 2 von 2");
    ASSERT_TRUE(f2);
    // The footer must lie within the bottom 30 units above the frame bottom at 1230, with 1 unit
    // of tolerance below.
    EXPECT_GE(f2->rechteck.top, 1230 - 30);
    EXPECT_LE(f2->rechteck.bottom, 1230 + 1);
    // Drawn once per page, however many blocks the page holds.
    int anzahl = 0;
    for (const TDCPrimitiv* t : listen[1].Texte()) {
        anzahl += t->text == "Links oben";
    }
    EXPECT_EQ(anzahl, 1);
    // The documents with a cover show nothing of it on page 1.
    d.Ausgabeart = 0;
    auto deckblatt = SeitenAufzeichnen(d);
    EXPECT_FALSE(deckblatt[0].Enthaelt("Links oben"));
    EXPECT_FALSE(deckblatt[0].Enthaelt("Seite 1"));
    EXPECT_TRUE(deckblatt[1].Enthaelt("Links oben"));
}

TEST(Seitenprimitive, TextblockMisstSichUmbrichtUndWirdUnterlegtUndUmrandet) {
    TProbeDokument d;
    std::string lang;
    for (int i = 0; i < 60; ++i) {
        lang += "Wort" + std::to_string(i) + " ";
    }
    d.Elemente = {TProbeDokument::TextBlock("Eine Zeile"), TProbeDokument::TextBlock(lang),
                  TProbeDokument::TitelBlock("Titel")};
    SeitenLayout(d);
    // Block indices run one above the Elemente indices, so Bloecke[1] is the first element.
    const TBlock& kurz = d.Bloecke[1];
    const TBlock& lang_ = d.Bloecke[2];
    EXPECT_GT(kurz.Hoehe, 10);
    // Sixty words cannot fit on one line, so the wrapped block must be at least three single lines
    // high.
    EXPECT_GE(lang_.Hoehe, 3 * kurz.Hoehe);
    EXPECT_GT(d.Bloecke[3].Hoehe, kurz.Hoehe); // 20-unit title font
    auto listen = SeitenAufzeichnen(d);
    const TAnzeigeliste& l = listen[0];
    // Filled with background colour 4 over the block's rectangle.
    bool gefuellt = false;
    for (const TDCPrimitiv* p : l.Flaechen()) {
        // The fill must cover exactly the block rectangle with grey 225, not a shrunken or padded
        // one.
        gefuellt |= p->art == TPrimitivArt::Fuellen && p->rechteck == lang_.Rechteck() &&
                    p->brush.Farbe() == TColor(225, 225, 225);
    }
    EXPECT_TRUE(gefuellt);
    // Every wrapped line starts 5 inside the block and stays inside it.
    for (const TDCPrimitiv* t : l.Texte()) {
        // rfind with position 0 only matches at the start, so this selects wrapped lines that
        // begin with "Wort".
        if (t->text.rfind("Wort", 0) == 0) {
            EXPECT_NEAR(t->x, lang_.Links + 5, 0.5);
            EXPECT_LE(t->x + t->breite, lang_.Rechts - 5 + 0.5);
        }
    }
    const TDCPrimitiv* titel = l.TextMit("Titel");
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->font.Log().lfHeight, -20);
    EXPECT_TRUE(titel->font.Log().lfItalic);
}

TEST(Seitenprimitive, ZeileMitSpanne2MachtDenBlock38HochUndUmrissBisZurSpanne) {
    // Outputs a single block in the order the pass needs: PassAnfang, then
    // DokumentteilBeginnen(1), then block 1 drawn by ProjektTitelZeichnen, then PassEnde.
    class TDok : public TProbeDokument {
    public:
        void SeitenAusgeben(TDC& dc, TRect&, int zeichnen) override {
            PassAnfang(dc, zeichnen);
            DokumentteilBeginnen(1);
            BlockAusgeben(dc, 1, zeichnen, [&](TDC& d, int z) { ProjektTitelZeichnen(d, z); });
            PassEnde();
        }
    } d;
    d.Angaben.Name = "Haus am See";
    d.Angaben.Strasse = "Uferweg 3";
    d.Angaben.Plz = "12345";
    d.Angaben.Ort = "Seedorf";
    SeitenLayout(d);
    // Two table rows of 19 units each.
    EXPECT_EQ(d.Bloecke[1].Hoehe, 38);
    auto listen = SeitenAufzeichnen(d);
    const TAnzeigeliste& l = listen[0];
    const TDCPrimitiv* name = l.TextMit(" Haus am See");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->font.Log().lfWeight, 700);
    EXPECT_TRUE(l.Enthaelt("12345  Seedorf"));
    // The text is centred in the two-row cell.
    EXPECT_NEAR(name->rechteck.top + name->rechteck.bottom, 2 * (74 + 19), 2);
    // Outline: a closed path from the table's top left, 38 units high.
    const TBlock& b = d.Bloecke[1];
    int waagrecht = 0;
    // Counts segments of the outline paths that run along the block's bottom edge. Exactly one
    // must exist, so the outline closes once at row span 2.
    for (const TDCPrimitiv* p : l.Linien()) {
        for (std::size_t i = 1; i < p->punkte.size(); ++i) {
            if (p->punkte[i].y == b.Oben + 38 && p->punkte[i - 1].y == b.Oben + 38) {
                ++waagrecht;
            }
        }
    }
    EXPECT_EQ(waagrecht, 1);
}

TEST(Seitenprimitive, TabellenkopfUndZellenUnterlegtMitFarbe3) {
    TProbeDokument d;
    // Index 2 is the third colour, the one the test name calls colour 3.
    d.Gestaltung.Farben[2] = TColor(200, 220, 240);
    d.Elemente = {TProbeDokument::TabellenStueck(3, 0, 1234.5)};
    TTrenner trenner('.', ',');
    SeitenLayout(d);
    auto listen = SeitenAufzeichnen(d);
    const TAnzeigeliste& l = listen[0];
    // Recorded texts are ANSI, so the UTF-8 literal is converted before lookup; the same holds for
    // the other umlaut texts.
    const TDCPrimitiv* kopf = l.TextMit(Utf8NachAnsi("Fläche"));
    ASSERT_TRUE(kopf);
    EXPECT_EQ(kopf->font.Log().lfWeight, 700);
    int unterlegt = 0;
    for (const TDCPrimitiv* p : l.Flaechen()) {
        unterlegt += p->art == TPrimitivArt::Fuellen && p->brush.Farbe() == TColor(200, 220, 240);
    }
    EXPECT_EQ(unterlegt, 2 + 4); // two head bands, the four cells of the shaded row
    EXPECT_TRUE(l.Enthaelt(" 1.234,50 "));
    // Numbers are right-aligned in their cells.
    const TDCPrimitiv* zahl = l.TextMit(" 1.234,50 ");
    // The number's right edge must reach the column boundary Spalten[2] within 1 unit.
    EXPECT_NEAR(zahl->x + zahl->breite, d.Spalten[2], 1);
}

} // namespace

namespace {

TEST(Seitenprimitive, ProjektdatenDesDeckblattsMitZweiterBauherrenzeile) {
    for (bool zweite : {false, true}) {
        SCOPED_TRACE(zweite);
        TProbeDokument d;
        TProbeElement e;
        e.art = TProbeElement::Projektdaten;
        d.Elemente = {e, TProbeDokument::HoehenBlock(20)};
        d.Angaben.Name = "Haus am See";
        d.Angaben.Bauherr = "Familie Berg";
        d.Angaben.Bauherr2 = zweite ? "z. Hd. Frau Berg" : "";
        d.Angaben.BauherrStrasse = "Bergweg 1";
        d.Angaben.BauherrPlz = "54321";
        d.Angaben.BauherrOrt = "Bergheim";
        d.Angaben.Strasse = "Hochstr. 9";
        d.Angaben.Plz = "35390";
        d.Angaben.Ort = Utf8NachAnsi("Gießen");
        SeitenLayout(d);
        // The table begins 50 below the block's top; the block is the table's 30 rows high.
        EXPECT_EQ(d.Bloecke[1].Hoehe, 570);
        EXPECT_EQ(d.Bloecke[1].Waehlbar, 1);
        // The next block follows 10 units below the end of the project block, which starts at 74.
        EXPECT_EQ(d.Bloecke[2].Oben, 74 + 570 + 10);
        auto listen = SeitenAufzeichnen(d);
        const TAnzeigeliste& l = listen[0];
        const TDCPrimitiv* bauvorhaben = l.TextMit("Bauvorhaben");
        const TDCPrimitiv* ort = l.TextMit("54321  Bergheim");
        const TDCPrimitiv* bauherr = l.TextMit("Familie Berg");
        ASSERT_TRUE(bauvorhaben && ort && bauherr);
        EXPECT_EQ(bauvorhaben->font.Log().lfHeight, -20);
        // Row 2 of a table that starts 50 below the block's top, two rows high.
        EXPECT_NEAR(bauvorhaben->rechteck.top + bauvorhaben->rechteck.bottom,
                    2 * (74 + 50 + 3 * 19), 2);
        // A second client line moves the town row's midpoint from 15 * 19 to 17 * 19 below the
        // table top.
        const int zeile = zweite ? 16 : 14;
        EXPECT_NEAR(ort->rechteck.top + ort->rechteck.bottom, 2 * (74 + 50 + (zeile + 1) * 19), 2);
        EXPECT_TRUE(l.Enthaelt(Utf8NachAnsi("Straße")));
        // The second client line is printed only when it is set, with one leading blank.
        EXPECT_EQ(l.Enthaelt(" z. Hd. Frau Berg"), zweite);
        // The values of the third column begin alike: at the same place, after the same
        // blanks, postcode and town as well as the name and the street.
        auto blanks = [](const std::string& t) { return t.find_first_not_of(' '); };
        for (const char* wert : {"Hochstr. 9", "35390  Gießen", "Bergweg 1", "54321  Bergheim"}) {
            const TDCPrimitiv* p = l.TextMit(Utf8NachAnsi(wert));
            ASSERT_TRUE(p) << wert;
            EXPECT_EQ(p->x, bauherr->x) << wert;
            EXPECT_EQ(blanks(p->text), blanks(bauherr->text)) << wert;
        }
    }
}

// The rebuild takes an open editor's text back before both layout passes and repaints.
TEST(Seitenprimitive, NeuAufbauenUebernimmtDasEingabefeldUndZeichnetNeu) {
    // Records the order in which the rebuild calls its hooks, so the sequence can be compared as a
    // whole.
    struct TDok : TProbeDokument {
        std::vector<std::string> ablauf;
        void EingabefeldUebernehmen() override { ablauf.push_back("Eingabefeld"); }
        void Invalidieren() override { ablauf.push_back("Invalidieren"); }
        void SeitenAusgeben(TDC& dc, TRect& r, int z) override {
            // Initialisierungslauf tells the first layout pass from the measuring pass.
            ablauf.push_back(Initialisierungslauf ? "Init" : "Messen");
            TProbeDokument::SeitenAusgeben(dc, r, z);
        }
    } d;
    d.Elemente = {TProbeDokument::HoehenBlock(20)};
    d.NeuAufbauen();
    EXPECT_EQ(d.ablauf,
              (std::vector<std::string>{"Eingabefeld", "Init", "Messen", "Invalidieren"}));
    EXPECT_EQ(d.Seitenanzahl, 1);
    // One element is expected to give three blocks in total.
    EXPECT_EQ(d.BlockAnzahl, 3);
    // After the rebuild, no pass device context may remain set.
    EXPECT_FALSE(d.PassDC);
}

} // namespace

// Header and footer texts of the longest length the dialog accepts (99 characters): they are
// cut with "..." to share the band, the page number "Seite n von m" stays whole wherever it
// stands in its text, and nothing runs over the print area or over another text.
TEST(Seitenprimitive, LangeKopfUndFusszeilenBehaltenDieSeitenzahl) {
    const std::string fuell(99, 'W');
    // 91 characters plus the 8 of "&[Seite]" give 99, the maximum length.
    const std::string mitSeite = std::string(91, 'W') + "&[Seite]";
    // 9 plus 90 characters give 99, with the page-number placeholder at the front.
    const std::string seiteVorn = "&[Seite] " + std::string(90, 'W');
    struct TFall {
        const char* name;
        std::string texte[6];
    };
    const TFall faelle[] = {
        {"rechts am Ende", {fuell, fuell, fuell, fuell, fuell, mitSeite}},
        {"rechts vorn", {"", "", "", "", "", seiteVorn}},
        {"mitte", {fuell, mitSeite, fuell, fuell, mitSeite, fuell}},
        {"links", {mitSeite, "", fuell, mitSeite, fuell, ""}},
        {"ohne Seitenzahl", {fuell, fuell, fuell, fuell, fuell, fuell}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TProbeDokument d;
        d.Gestaltung.Kopfzeile = 1;
        d.Gestaltung.Fusszeile = 1;
        // The case's const texts are copied into a non-const array for the call.
        std::string texte[6];
        for (int i = 0; i < 6; ++i) {
            texte[i] = f.texte[i];
        }
        d.KopfFusszeilenSetzen(texte, 3, 0, 0);
        // Content for at least two pages, so the "von m" part of the page number is tested with m
        // > 1.
        ProbeInhalt(d, 4);
        SeitenLayout(d);
        ASSERT_GE(d.Seitenanzahl, 2);
        const auto listen = SeitenAufzeichnen(d);
        const TRect a = d.SeitenRechteck;
        for (std::size_t s = 0; s < listen.size(); ++s) {
            const std::string seite =
                "Seite " + std::to_string(s + 1) + " von " + std::to_string(d.Seitenanzahl);
            int mitNummer = 0;
            std::vector<const TDCPrimitiv*> band;
            for (const TDCPrimitiv* t : listen[s].Texte()) {
                // Only band texts are checked: filler runs of W or text carrying a page number.
                if (t->text.find("WWW") == std::string::npos &&
                    t->text.find("Seite") == std::string::npos) {
                    continue;
                }
                band.push_back(t);
                mitNummer += t->text.find(seite) != std::string::npos ? 1 : 0;
                EXPECT_GE(t->x, a.left) << t->text;
                EXPECT_LE(t->x + t->breite, a.right + 0.5) << t->text;
            }
            // The "mitte" and "links" cases put the placeholder in both header and footer, so two
            // texts per page must carry the number.
            const int erwartet = std::string(f.name) == "ohne Seitenzahl" ? 0
                                 : std::string(f.name) == "mitte" || std::string(f.name) == "links"
                                     ? 2
                                     : 1;
            EXPECT_EQ(mitNummer, erwartet) << "Seite " << s + 1;
            // Runs of one band do not overlap.
            for (std::size_t i = 0; i < band.size(); ++i) {
                for (std::size_t j = i + 1; j < band.size(); ++j) {
                    const TDCPrimitiv& p = *band[i];
                    const TDCPrimitiv& q = *band[j];
                    // Texts on different baselines, such as header against footer, are not
                    // compared for overlap.
                    if (p.y != q.y) {
                        continue;
                    }
                    EXPECT_TRUE(p.x + p.breite <= q.x + 0.5 || q.x + q.breite <= p.x + 0.5)
                        << p.text << " | " << q.text;
                }
            }
            // Without a page number, the six 99-character texts cannot all fit, so at least one
            // must be cut with "...".
            if (erwartet == 0) {
                bool gekuerzt = false;
                for (const TDCPrimitiv* t : band) {
                    gekuerzt = gekuerzt || t->text.find("...") != std::string::npos;
                }
                EXPECT_TRUE(gekuerzt);
            }
        }
    }
}
