// What every document stands on, seen in a real report window built by the page tool's
// workshop: the project title block and the header's project number from the description
// file, read afresh; the status bar's page after moving, and a data-sheet block's component
// and section; the fifteen fonts by name and the font a block keeps after a primitive (a table
// after a text block); the document state slot of a window; and the primitives of one block.
#include "main/report/datenwindow.h"
#include "model/bauteil.h"
#include "model/beschreibung.h"
#include "model/gesamtprojekt.h"
#include "model/physics/einfachbauteil.h"
#include "model/projekt.h"
#include "platform/kern/text.h"
#include "platform/qt/dc.h"
#include "testing/seiten/berichtsfenster_werkstatt.h"
#include "testing/seiten/seiten_werkzeug.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

void Zeile(TBeschreibung& b, int n, const char* text) {
    TextKopieren(b.Zeile[n], sizeof b.Zeile[n], Utf8NachAnsi(text).c_str());
}

// The sample's description: project number, building project with its address and the
// builder with two name lines and an address.
TBeschreibung Beispielbeschreibung() {
    TBeschreibung b;
    Zeile(b, 0, "P-2002-17");
    Zeile(b, 2, "Einfamilienhaus Meier");
    Zeile(b, 3, "Lindenstraße 4");
    Zeile(b, 4, "35390");
    Zeile(b, 5, "Gießen");
    Zeile(b, 8, "Hans Meier");
    Zeile(b, 22, "Erika Meier");
    Zeile(b, 9, "Am Anger 2");
    Zeile(b, 10, "35392");
    Zeile(b, 11, "Gießen-Wieseck");
    return b;
}

// The header shows the project number in the middle.
const char* kProjektIni = "[Seitenlayout]\r\nKopfzeile=1\r\nFusszeile=1\r\n"
                          "[Kopf/Fu\xDFzeile]\r\nTextKopfzeileM=Nr. &[Projekt]\r\n"
                          "TextFusszeileM=&[Seite]\r\n";

// A driver of the title block and the cover's project table.
void TitelTreiber(TDatenWindow& w, TDC& dc, int zeichnen) {
    w.BlockAusgeben(dc, 1, zeichnen, [&w](TDC& d, int z) { w.ProjektTitelZeichnen(d, z); });
    w.ProjektdatenBlockAusgeben(dc, zeichnen);
}

std::string U(const std::string& ansi) {
    return AnsiNachUtf8(ansi);
}

} // namespace

TEST(BerichtsfensterGrundlagen, TitelblockUndProjektnummerAusDerBeschreibungFrischGelesen) {
    TBerichtsfensterWerkstatt w(kProjektIni);
    const std::string pbe = w.projektordner + "/haus.pbe";
    w.projekt->BeschreibungPfadSetzen(pbe);
    TBeschreibung b = Beispielbeschreibung();
    ASSERT_TRUE(b.Speichern(pbe));
    TDatenWindow* f = w.Oeffnen(3, TSeitentreiber::Massenermittlung, &TitelTreiber);

    TProjektangaben p = f->Projektangaben();
    EXPECT_EQ(U(p.Name), "Einfamilienhaus Meier");
    EXPECT_EQ(U(p.Strasse), "Lindenstraße 4");
    EXPECT_EQ(p.Plz, "35390");
    EXPECT_EQ(U(p.Ort), "Gießen");
    EXPECT_EQ(p.Bauherr, "Hans Meier");
    EXPECT_EQ(p.Bauherr2, "Erika Meier");
    EXPECT_EQ(p.BauherrStrasse, "Am Anger 2");
    EXPECT_EQ(p.BauherrPlz, "35392");
    EXPECT_EQ(U(p.BauherrOrt), "Gießen-Wieseck");

    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_EQ(seiten.size(), 1u);
    const TAnzeigeliste& s = seiten[0];
    // Title block: name, street, postcode and town in one shaded row.
    TAnzeigeliste titel = BlockPrimitive(*f, 1);
    EXPECT_TRUE(titel.Enthaelt(" Einfamilienhaus Meier"));
    EXPECT_TRUE(titel.Enthaelt(Utf8NachAnsi("Lindenstraße 4")));
    EXPECT_TRUE(titel.Enthaelt(Utf8NachAnsi("35390  Gießen")));
    // Project table of the cover: both name lines of the builder and the builder's address.
    TAnzeigeliste tabelle = BlockPrimitive(*f, 2);
    for (const char* t : {" Hans Meier", " Erika Meier", " Am Anger 2", "35392  Gie"}) {
        EXPECT_TRUE(tabelle.Enthaelt(Utf8NachAnsi(t))) << t;
    }
    // "&[Projekt]" is the project number.
    EXPECT_TRUE(s.Enthaelt("Nr. P-2002-17")) << s.Beschreibung();
    // The page to look at.
    const std::string ordner = std::string(KV_TEST_AUSGABE) + "/grundlagen";
    std::filesystem::create_directories(ordner);
    EXPECT_TRUE(SeitenAlsPNG(*f, ordner + "/titel", 1));

    // Read afresh: a changed description shows at the next drawing without reopening.
    Zeile(b, 0, "P-2003-01");
    Zeile(b, 2, "Doppelhaus Schulz");
    ASSERT_TRUE(b.Speichern(pbe));
    seiten = SeitenAufzeichnen(*f);
    EXPECT_TRUE(seiten[0].Enthaelt(" Doppelhaus Schulz"));
    EXPECT_TRUE(seiten[0].Enthaelt("Nr. P-2003-01"));
    EXPECT_FALSE(seiten[0].Enthaelt("Einfamilienhaus"));
    w.Schliessen(f);
}

// "&[Projekt]" prints the description's first line whole, as long as its field allows: on the
// page's header, inside the page, and in the PDF's text.
TEST(BerichtsfensterGrundlagen, LangeProjektnummerImKopfGanz) {
    TBerichtsfensterWerkstatt w(kProjektIni);
    const std::string pbe = w.projektordner + "/haus.pbe";
    w.projekt->BeschreibungPfadSetzen(pbe);
    TBeschreibung b = Beispielbeschreibung();
    const std::string nummer = "P-2002-17/Los 4/Mehrfamilienhaus Nordring 12-14AB";
    ASSERT_EQ(nummer.size(), sizeof b.Zeile[0] - 1);
    Zeile(b, 0, nummer.c_str());
    ASSERT_TRUE(b.Speichern(pbe));
    TDatenWindow* f = w.Oeffnen(3, TSeitentreiber::Massenermittlung, &TitelTreiber);
    f->SeitenangabenAktualisieren();
    EXPECT_EQ(f->Seitenangaben.Projektnummer, nummer);

    const std::string ordner = std::string(KV_TEST_AUSGABE) + "/grundlagen";
    std::filesystem::create_directories(ordner);
    std::vector<TAnzeigeliste> seiten;
    ASSERT_TRUE(SeitenAlsPDF(*f, ordner + "/projektnummer.pdf", &seiten));
    ASSERT_EQ(seiten.size(), 1u);
    const TDCPrimitiv* kopf = seiten[0].TextMit("Nr. " + nummer);
    ASSERT_NE(kopf, nullptr) << seiten[0].Beschreibung();
    // In the header band above the content, within the page's width.
    const TRect r = PrimitivGrenzen(*kopf);
    EXPECT_LT(r.top, f->SeitenRechteck.top + 60);
    EXPECT_GE(r.left, f->SeitenRechteck.left);
    EXPECT_LE(r.right, f->SeitenRechteck.right);
    const std::string pdf = PdfSeitenText(ordner + "/projektnummer.pdf", 1);
    if (!pdf.empty()) {
        EXPECT_NE(pdf.find("Nr. " + nummer), std::string::npos) << pdf;
    }
    EXPECT_TRUE(SeitenAlsPNG(*f, ordner + "/projektnummer", 1));
    w.Schliessen(f);
}

// A keyword given twice in a header or footer text is printed twice on the page.
TEST(BerichtsfensterGrundlagen, DoppelterPlatzhalterAufDerSeiteZweimalErsetzt) {
    TBerichtsfensterWerkstatt w("[Seitenlayout]\r\nKopfzeile=1\r\nFusszeile=1\r\n"
                                "[Kopf/Fu\xDFzeile]\r\nSeite=2\r\n"
                                "TextKopfzeileL=&[Datei]&[Datei]\r\n"
                                "TextFusszeileR=&[Seite]-&[Seite]\r\n");
    const std::string pbe = w.projektordner + "/haus.pbe";
    w.projekt->BeschreibungPfadSetzen(pbe);
    ASSERT_TRUE(Beispielbeschreibung().Speichern(pbe));
    TDatenWindow* f = w.Oeffnen(3, TSeitentreiber::Massenermittlung, &TitelTreiber);
    const std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_EQ(seiten.size(), 1u);
    const std::string datei = w.projekt->GetFileName(1);
    ASSERT_FALSE(datei.empty());
    EXPECT_TRUE(seiten[0].Enthaelt(datei + datei)) << seiten[0].Beschreibung();
    EXPECT_TRUE(seiten[0].Enthaelt("1-1")) << seiten[0].Beschreibung();
    EXPECT_FALSE(seiten[0].Enthaelt("&[")) << seiten[0].Beschreibung();
    w.Schliessen(f);
}

TEST(BerichtsfensterGrundlagen, KatalogfensterZeigtKeineProjektangaben) {
    TBerichtsfensterWerkstatt w(kProjektIni);
    const std::string pbe = w.projektordner + "/haus.pbe";
    w.projekt->BeschreibungPfadSetzen(pbe);
    ASSERT_TRUE(Beispielbeschreibung().Speichern(pbe));
    TDatenWindow* f = w.Oeffnen(
        new TDatenWindow(*w.client, "Katalog", 9, 0, static_cast<TRBauteil* const*>(nullptr)));
    EXPECT_TRUE(f->Katalogfenster());
    EXPECT_TRUE(f->Projektangaben().Name.empty());
    f->SeitenangabenAktualisieren();
    EXPECT_TRUE(f->Seitenangaben.Projektnummer.empty());
    w.Schliessen(f);
}

namespace {

// `anzahl` blocks of 400 units: two per page.
TTreiberFunktion Bloecke(int anzahl) {
    return [anzahl](TDatenWindow& w, TDC& dc, int zeichnen) {
        for (int i = 0; i < anzahl; ++i) {
            w.BlockAusgeben(dc, 0, zeichnen, [&w, i](TDC& d, int z) {
                w.AktuellerBlock.InnenHoehe = w.AktuellerBlock.Hoehe = 400;
                if (z == 1) {
                    std::string t = "Block " + std::to_string(i + 1);
                    d.TextOut(w.AktuellerBlock.Links + 10, w.AktuellerBlock.Oben + 10, t.c_str());
                }
            });
        }
    };
}

} // namespace

TEST(BerichtsfensterGrundlagen, StatuszeileZeigtDieGezeigteSeite) {
    TBerichtsfensterWerkstatt w;
    TDatenWindow* f = w.Oeffnen(3, TSeitentreiber::Massenermittlung, Bloecke(12));
    ASSERT_EQ(f->Seitenanzahl, 6);
    // After the layout the bar shows the first page with the new count.
    EXPECT_EQ(f->Statustext[1], "Seite 1          1 / 6");
    f->SeiteZeigen(5);
    TBerichtsfensterWerkstatt::Verarbeiten();
    EXPECT_EQ(f->AktuelleSeite, 4);
    // The page area paints page 5: the bar says so and keeps saying so after the pass.
    TAufzeichnungsDC dc(TSize(f->Seitenbreite, f->Seitenhoehe));
    TRect r;
    f->Paint(dc, false, r);
    EXPECT_EQ(f->Statustext[1], "Seite 5          5 / 6");
    EXPECT_TRUE(dc.Aufzeichnung().Primitive().size() > 0);
    // A new layout keeps the shown page in the bar.
    f->LayoutInitialisieren();
    f->LayoutBerechnen();
    EXPECT_EQ(f->Statustext[1], "Seite 5          5 / 6");
    w.Schliessen(f);
}

TEST(BerichtsfensterGrundlagen, DatenblattblockNenntBauteilUndFlaechenbereich) {
    TBerichtsfensterWerkstatt w;
    auto* b = new TRBauteil;
    std::strcpy(b->Name, "Au\xDF"
                         "enwand mit einem sehr langen Namen ohne Ende");
    b->FlaechenanteilNeu();
    b->FlaechenanteilNeu();
    w.v->BauteilNeu(b);
    TRBauteil* bauteil = b;
    TTreiberFunktion treiber = [bauteil](TDatenWindow& f, TDC& dc, int zeichnen) {
        const int n = bauteil->Flaechenanteile.GetItemsInContainer();
        for (int i = 0; i < n; ++i) {
            f.BlockAusgeben(dc, bauteil, bauteil->Flaechenanteile[i], i, n, 0, zeichnen,
                            [&f](TDC&, TEinfachBauteil*, int) {
                                f.AktuellerBlock.InnenHoehe = f.AktuellerBlock.Hoehe = 700;
                            });
        }
    };
    TDatenWindow* f = w.Oeffnen(3, TSeitentreiber::Massenermittlung, treiber);
    ASSERT_EQ(f->Seitenanzahl, 2);
    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    // The last page drawn shows the second section; the name is cut to 31 characters.
    EXPECT_EQ(f->Statustext[0], std::string(bauteil->Name, strnlen(bauteil->Name, 31)));
    EXPECT_LE(f->Statustext[0].size(), 31u);
    EXPECT_EQ(f->Statustext[0].rfind("Au\xDF"
                                     "enwand mit",
                                     0),
              0u);
    EXPECT_EQ(f->Statustext[2], Utf8NachAnsi(" Flächenbereich 2 / 2"));
    EXPECT_EQ(f->Statustext[1], "Seite 2          2 / 2");
    f->AktuelleSeite = 0;
    TAufzeichnungsDC dc(TSize(f->Seitenbreite, f->Seitenhoehe));
    TRect r;
    f->Paint(dc, false, r);
    EXPECT_EQ(f->Statustext[2], Utf8NachAnsi(" Flächenbereich 1 / 2"));
    w.Schliessen(f);
}

// ---- Fonts ----------------------------------------------------------------------------------

TEST(BerichtsSchriften, FuenfzehnSchriftenUnterIhrenNamen) {
    for (int i = 0; i < AnzahlBerichtSchriften; ++i) {
        EXPECT_EQ(TSeitenGestaltung::SchriftNummer(TBtTextGroessen::Schluessel(i)), i) << i;
    }
    EXPECT_EQ(TSeitenGestaltung::SchriftNummer("Fußnote"), int(SchriftFussnote));
    EXPECT_EQ(TSeitenGestaltung::SchriftNummer("Fussnote"), int(SchriftFussnote));
    EXPECT_EQ(TSeitenGestaltung::SchriftNummer("tabellenkopf"), int(SchriftTabellenKopf));
    EXPECT_EQ(TSeitenGestaltung::SchriftNummer("Überschrift"), -1);
    EXPECT_EQ(TSeitenGestaltung::SchriftNummer(nullptr), -1);
    // The defaults are those of the layout record: the footnote red, bold italic, 10 high.
    TSeitenGestaltung g;
    EXPECT_EQ(g.Schrift(SchriftFussnote).lf.lfHeight, -10);
    EXPECT_EQ(g.Schrift(SchriftFussnote).Farbe, TColor(255, 0, 0));
    EXPECT_STREQ(g.Schrift(SchriftFormelSymbol).lf.lfFaceName, "Symbol");
    EXPECT_EQ(&g.Schrift(99), &g.Schriften[SchriftTabelle]);
}

namespace {

std::string Schriftwert(const char* face, int hoehe, int gewicht, TColor farbe) {
    LOGFONT lf{};
    lf.lfHeight = hoehe;
    lf.lfWeight = gewicht;
    TextKopieren(lf.lfFaceName, sizeof lf.lfFaceName, face);
    return TBtTextGroessen::VorgabeBilden(&lf, farbe);
}

// Kommentar, Tabelle, Fußnote and Formel, each of its own height.
std::string SchriftenIni() {
    return std::string("[BauteilText]\r\n") +
           "Kommentar=" + Schriftwert("Courier New", -20, 700, TColor(0, 0, 128)) + "\r\n" +
           "Tabelle=" + Schriftwert("Arial", -13, 400, TColor(0, 0, 0)) + "\r\n" +
           "Fu\xDFnote=" + Schriftwert("Arial", -9, 700, TColor(255, 0, 0)) + "\r\n" +
           "Formel=" + Schriftwert("Times New Roman", -15, 400, TColor(0, 128, 0)) + "\r\n";
}

} // namespace

TEST(BerichtsSchriften, TabelleNachTextblockInDerTabellenschrift) {
    TBerichtsfensterWerkstatt w(SchriftenIni());
    TTreiberFunktion treiber = [](TDatenWindow& f, TDC& dc, int zeichnen) {
        f.BlockAusgeben(dc, 0, zeichnen, [&f](TDC& d, int z) {
            f.TextBlockZeichnen(d, "Ein Absatz vor der Tabelle.", z);
            // The table below the text, in the same block.
            f.AktuellerBlock.InnenOben = f.AktuellerBlock.Unten + 10;
            f.AktuellerBlock.InnenLinks = f.AktuellerBlock.Links;
            for (int c = 0; c <= 2; ++c) {
                f.Spaltenbreiten[c] = c == 0 ? 0 : 40;
            }
            f.TabellenRaster(d, 2, 2, 1);
            std::strcpy(f.Zellentexte[0], "Zelle A");
            std::strcpy(f.Zellentexte[1], "Zelle B");
            const int links[2] = {kLinks, kLinks};
            f.ZeileZeichnen(d, 1, 2, 1, links, 0);
            // A footnote by name, then the table's head: the footnote stays.
            f.SchriftWaehlen(d, "Fußnote");
            d.TextOut(f.AktuellerBlock.Links, f.Zeilen[2] + 5, "Anmerkung");
            const char titel[2][20] = {"Kopf A", "Kopf B"};
            f.TabellenkopfZeichnen(d, 1, 2, titel, nullptr);
            d.TextOut(f.AktuellerBlock.Links, f.Zeilen[2] + 25, "Noch eine");
            d.SetTextColor(TColor::Black);
            // The block ends below all of it.
            f.AktuellerBlock.InnenHoehe = f.AktuellerBlock.Hoehe = 200;
        });
        // The next block starts in the Tabelle font whatever the last one chose.
        f.BlockAusgeben(dc, 0, zeichnen, [&f](TDC& d, int z) {
            f.SchriftWaehlen(d, SchriftFormel);
            f.AktuellerBlock.InnenHoehe = f.AktuellerBlock.Hoehe = 40;
            if (z == 1) {
                d.TextOut(f.AktuellerBlock.Links, f.AktuellerBlock.Oben, "Formel");
            }
        });
        f.BlockAusgeben(dc, 0, zeichnen, [&f](TDC& d, int z) {
            f.AktuellerBlock.InnenHoehe = f.AktuellerBlock.Hoehe = 40;
            if (z == 1) {
                d.TextOut(f.AktuellerBlock.Links, f.AktuellerBlock.Oben, "Danach");
            }
        });
    };
    TDatenWindow* f = w.Oeffnen(3, TSeitentreiber::Massenermittlung, treiber);
    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_EQ(seiten.size(), 1u);
    const TAnzeigeliste& s = seiten[0];
    const std::string ordner = std::string(KV_TEST_AUSGABE) + "/grundlagen";
    std::filesystem::create_directories(ordner);
    EXPECT_TRUE(SeitenAlsPNG(*f, ordner + "/schriften", 1));
    auto hoehe = [&](const char* text) {
        const TDCPrimitiv* p = s.TextMit(text);
        EXPECT_NE(p, nullptr) << text;
        return p ? p->font.Log().lfHeight : 0;
    };
    EXPECT_EQ(hoehe("Ein Absatz"), -20); // Kommentar
    EXPECT_EQ(hoehe("Zelle A"), -13);    // Tabelle, after the text block
    EXPECT_EQ(hoehe("Zelle B"), -13);
    EXPECT_EQ(hoehe("Anmerkung"), -9); // Fußnote by name
    EXPECT_EQ(hoehe("Noch eine"), -9); // still the footnote after the table head
    EXPECT_EQ(s.TextMit("Anmerkung")->farbe, TColor(255, 0, 0));
    EXPECT_EQ(hoehe("Formel"), -15);
    EXPECT_EQ(hoehe("Danach"), -13);
    EXPECT_EQ(s.TextMit("Danach")->farbe, TColor::Black);
    // The primitives of block 1 are the text block and the table, not the second block.
    TAnzeigeliste b1 = BlockPrimitive(*f, 1);
    EXPECT_TRUE(b1.Enthaelt("Ein Absatz"));
    EXPECT_TRUE(b1.Enthaelt("Zelle B"));
    EXPECT_FALSE(b1.Enthaelt("Danach"));
    EXPECT_NE(b1.Beschreibung().find("Text ["), std::string::npos);
    EXPECT_NE(b1.Beschreibung().find("Linie ["), std::string::npos);
    w.Schliessen(f);
}

// ---- Document state -------------------------------------------------------------------------

namespace {

struct TZaehlzustand : TDokumentzustand {
    static int gemacht;
    std::vector<int> paesse;
    int eintraege = 0;
    TZaehlzustand() { ++gemacht; }
    void PassBeginnen(int zeichnen) override {
        paesse.push_back(zeichnen);
        eintraege = 0; // what must not outlive a pass
    }
};
int TZaehlzustand::gemacht = 0;

struct TAndererZustand : TDokumentzustand {
    std::string text = "leer";
};

} // namespace

TEST(Dokumentzustand, BeimErstenGebrauchGemachtEinerJeArtUndJederPassBeginntIhn) {
    TBerichtsfensterWerkstatt w;
    TZaehlzustand::gemacht = 0;
    TTreiberFunktion treiber = [](TDatenWindow& f, TDC& dc, int zeichnen) {
        TZaehlzustand& z = f.Dokumentzustand<TZaehlzustand>();
        for (int i = 0; i < 3; ++i) {
            f.BlockAusgeben(dc, 0, zeichnen, [&z, &f](TDC&, int) {
                ++z.eintraege;
                f.AktuellerBlock.InnenHoehe = f.AktuellerBlock.Hoehe = 20;
            });
        }
    };
    TDatenWindow* f = w.Oeffnen(3, TSeitentreiber::Massenermittlung, treiber);
    // Made in the init pass by the driver: it heard the measure pass and then the draw
    // passes of the window's painting, if any.
    EXPECT_EQ(TZaehlzustand::gemacht, 1);
    TZaehlzustand& z = f->Dokumentzustand<TZaehlzustand>();
    EXPECT_EQ(TZaehlzustand::gemacht, 1);
    ASSERT_FALSE(z.paesse.empty());
    EXPECT_EQ(z.paesse[0], 0);
    for (std::size_t i = 1; i < z.paesse.size(); ++i) {
        EXPECT_EQ(z.paesse[i], 1);
    }
    EXPECT_EQ(z.eintraege, 3);
    z.paesse.clear();
    SeitenAufzeichnen(*f);
    EXPECT_EQ(z.paesse, std::vector<int>({1}));
    EXPECT_EQ(z.eintraege, 3); // reset at the start of the draw pass
    // One slot per type; the types do not share.
    TAndererZustand& a = f->Dokumentzustand<TAndererZustand>();
    a.text = "gesetzt";
    EXPECT_EQ(f->Dokumentzustand<TAndererZustand>().text, "gesetzt");
    EXPECT_EQ(&f->Dokumentzustand<TZaehlzustand>(), &z);
    f->LayoutInitialisieren();
    f->LayoutBerechnen();
    EXPECT_EQ(z.paesse, std::vector<int>({1, 0, 0}));
    // Each window has its own.
    TDatenWindow* g = w.Oeffnen(new TDatenWindow(*w.client, "Zweites", 3, 0, 0, nullptr, nullptr));
    EXPECT_EQ(TZaehlzustand::gemacht, 2);
    EXPECT_NE(&g->Dokumentzustand<TZaehlzustand>(), &z);
    EXPECT_EQ(g->Dokumentzustand<TAndererZustand>().text, "leer");
    w.Schliessen(g);
    w.Schliessen(f);
}

// ---- Grid state of blocks that compute their own rows ---------------------------------------

TEST(Rasterzustand, KopfUndHalbzeilenGeltenEinenPass) {
    TBerichtsfensterWerkstatt w;
    std::vector<int> gesehen;
    TTreiberFunktion treiber = [&gesehen](TDatenWindow& f, TDC& dc, int zeichnen) {
        f.BlockAusgeben(dc, 1, zeichnen, [&f, &gesehen](TDC& d, int z) {
            // What the pass before left is gone.
            gesehen.push_back(f.Kopfzeilenanzahl + f.ZwischenzeilenAnzahl);
            for (int c = 0; c <= 2; ++c) {
                f.Spaltenbreiten[c] = c == 0 ? 0 : 30;
            }
            f.AktuellerBlock.InnenOben = f.AktuellerBlock.Oben;
            f.TabellenRaster(d, 6, 2, z == 1 ? 1 : 0);
            // Two head rows, then half rows centred on the body's row lines.
            f.Kopfzeilenanzahl = 2;
            for (int k = 0; k <= 2; ++k) {
                f.KopfzeilenY[k] = f.Zeilen[k];
            }
            f.ZwischenzeilenAnzahl = 0;
            for (int r = 2; r <= 6; ++r) {
                f.ZwischenzeilenY[f.ZwischenzeilenAnzahl++] = f.Zeilen[r] - 9;
            }
        });
    };
    TDatenWindow* f = w.Oeffnen(3, TSeitentreiber::Massenermittlung, treiber);
    SeitenAufzeichnen(*f);
    ASSERT_FALSE(gesehen.empty());
    for (int n : gesehen) {
        EXPECT_EQ(n, 0);
    }
    EXPECT_EQ(f->Kopfzeilenanzahl, 2);
    EXPECT_EQ(f->KopfzeilenY[2] - f->KopfzeilenY[0], 2 * f->Tabellenzeilenhoehe);
    EXPECT_EQ(f->ZwischenzeilenAnzahl, 5);
    w.Schliessen(f);
}
