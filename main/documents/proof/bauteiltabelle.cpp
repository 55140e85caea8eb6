// The component overview (view 7): every placed component and window with its boundary, R and
// U against the requirement, its factor, area and part of H_T; arranged by envelope areas
// (closed by facade rows) or by component build-ups (closed by reference rows).
#include "main/documents/proof/tabellen.h"

#include "main/documents/proof/anforderungen.h"

#include "main/shell/shell_zustand.h"

#include "main/report/ansichten.h"
#include "model/bauteil.h"
#include "model/drawings/tabellentexte.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/physics/nachweis_urteil.h"
#include "model/physics/unvollstaendig.h"
#include "model/projekt.h"
#include "utilities/zahlengrenzen.h"
#include "utilities/odiruzi.h"

using namespace tabellen;

namespace {

// The table has 13 columns, and the column boundaries in Senkrechte run from 0 to 13.
constexpr int kSpalten = 13;
// The header takes rows 0 to 2 (groups, labels, units), so body rows start at row 3. The draw
// functions start counting at kKopf - 1 because each row helper advances r before it draws.
constexpr int kKopf = 3;
// These are the sum without thermal bridges, the surcharge and the sum with thermal bridges, drawn
// by Summe. BauteilTabellenSeiten reserves room for them in every piece.
constexpr int kSummenzeilen = 3;
// The four text columns (label, type, name, boundary) are left-aligned; every number column is
// right-aligned.
const int kAusrichtung[kSpalten] = {kLinks,  kLinks,  kLinks,  kLinks,  kRechts, kRechts, kRechts,
                                    kRechts, kRechts, kRechts, kRechts, kRechts, kRechts};
// The columns of H_T and its share: results of the balance, which the variant holds from an
// earlier run when the balance cannot run on its present inputs.
constexpr int kH_T = 11;
constexpr int kH_TAnteil = 12;

// True when the row's H_T may be printed; otherwise its cells read "--".
bool H_TGezeigt() {
    // The variant is fetched through Variante() rather than passed in, so that element and closing
    // rows, which are given no variant, can test it too.
    const TProjekt* v = Variante();
    return v && BilanzGelaufen(*v);
}

// This is called after a row's cells are filled and before the row is drawn. When the balance has
// not run, it overwrites the formatted H_T and share with placeholders.
void H_TVerbergen(TDatenWindow& w) {
    if (!H_TGezeigt()) {
        Zelle(w, kH_T, " -- ");
        Zelle(w, kH_TAnteil, " -- ");
    }
}

// Row 0 groups columns in merged cells (R-Werte spans columns 4 and 5, HT columns 11 and 12). Row
// 1 labels each column, and row 2 gives the units in the body font. A heavy line at y[3] parts the
// header from the body.
void Kopf(TDatenWindow& w, TDC& dc) {
    const int* y = w.Zeilen;
    Linie(w, dc, w.Stift1, y[0], 0, kSpalten);
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    struct {
        int a, b;
        const char* text;
    } const gruppen[] = {
        {0, 3, "Bauteil"}, {3, 4, "Abgrenzung zu"},  {4, 6, "R-Werte"}, {6, 8, "U-Werte"},
        {8, 9, " "},       {9, 11, "Bauteilfläche"}, {11, 13, " HT "}};
    for (const auto& g : gruppen) {
        Zelle(w, g.a, g.text);
        w.ZelleEinzeiligZeichnen(dc, g.a, g.b, 0, 1, kZentriert, 1);
    }
    Linie(w, dc, w.Stift1, y[1], 0, kSpalten);
    const char* const zeile1[kSpalten] = {
        "Bez.",    "Bauteiltyp", "Name", " ", " DIN 4108 ", "R vorh.", "EnEV",
        "U vorh.", "Faktor",     " ",    " ", " ",          " "};
    const int mitte[kSpalten] = {kZentriert, kZentriert, kZentriert, kZentriert, kZentriert,
                                 kZentriert, kZentriert, kZentriert, kZentriert, kZentriert,
                                 kZentriert, kZentriert, kZentriert};
    for (int c = 0; c < kSpalten; ++c) {
        Zelle(w, c, zeile1[c]);
    }
    w.ZeileZeichnen(dc, 1, kSpalten, 1, mitte, 1);
    Linie(w, dc, w.Stift1, y[2], 0, kSpalten);
    dc.RestoreFont();
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
    const char* const einheiten[kSpalten] = {
        " ",           " ", " ",      " ",    " [m²K/W] ", " [m²K/W] ", " [W/(m²K)] ",
        " [W/(m²K)] ", " ", " [m²] ", " [%]", " [W/K] ",   " [%] "};
    for (int c = 0; c < kSpalten; ++c) {
        Zelle(w, c, einheiten[c]);
    }
    w.ZeileZeichnen(dc, 2, kSpalten, 1, mitte, 1);
    dc.RestoreFont();
    Linie(w, dc, w.Stift1, y[2], 0, kSpalten);
    Linie(w, dc, w.Stift2, y[3], 0, kSpalten);
}

// The closing rows from row r: the sum of the rows above (the base of the share column), the
// thermal-bridge surcharge on a row of its own, and H_T with it.
void Summe(TDatenWindow& w, TDC& dc, const TProjekt& v, int r) {
    // ExponentLimit is the value at which numbers switch to exponent notation. Areas take their
    // own limit, derived from it through ExponentGrenze.
    const double grenze = double(w.Gestaltung.ExponentLimit);
    const double a = v.A_Bauteile + v.A_Fenster;
    // The method index selects which of the per-method H_T results the sums print.
    const int m = Verfahren(v);
    // This is the byte size of one cell buffer, the bound Grenzregel writes within.
    const std::size_t n = sizeof w.Zellentexte[0];
    // The narrow type column names the row, the name column what it holds.
    const char* const art[kSummenzeilen] = {"  Summe", "  Zuschlag", "  Summe"};
    const char* const namen[kSummenzeilen] = {" ohne Wärmebrücken", " Wärmebrücken",
                                              " mit Wärmebrücken"};
    // Row k prints h_T[k]: H_T without thermal bridges, then the bridge surcharge, then H_T with
    // thermal bridges.
    const double h_T[kSummenzeilen] = {v.H_T_ohneWB[m], v.H_WB[m], v.H_T[m]};
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    for (int k = 0; k < kSummenzeilen; ++k) {
        Verweis(w, r + k, TTypNummer(-5, -5));
        Zelle(w, 0, "  ");
        Zelle(w, 1, art[k]);
        Zelle(w, 2, namen[k]);
        for (int c = 3; c <= 12; ++c) {
            Zelle(w, c, " ");
        }
        // The surcharge row has no area. The two sum rows show the whole envelope area (components
        // plus windows) as 100 % of itself, or " -- " when that area is not above 0.
        if (k != 1) {
            Grenzregel(w.Zellentexte[9], n, "%3.2lf%s", a, "  ",
                       ExponentGrenze(grenze, TZahlenart::Flaeche));
            Zelle(w, 10, " " + AnteilZelle(100.0, a));
        }
        if (BilanzGelaufen(v)) {
            Grenzregel(w.Zellentexte[11], n, "%3.2lf%s", h_T[k], "  ", grenze);
        } else {
            Zelle(w, 11, " -- ");
        }
        // The shares above are of the sum without thermal bridges.
        Zelle(w, 12, k == 0 ? " " + AnteilZelle(100.0, h_T[0], BilanzGelaufen(v)) : " -- ");
        H_TVerbergen(w);
        w.ZeileZeichnen(dc, r + k, kSpalten, 1, kAusrichtung, 1);
        Linie(w, dc, w.Stift1, w.Zeilen[r + k], 0, kSpalten);
    }
    dc.RestoreFont();
    // After the loop, a heavy line above the first closing row parts the closing rows from the
    // body, and a thin line below the last one closes the table.
    Linie(w, dc, w.Stift2, w.Zeilen[r], 0, kSpalten);
    Linie(w, dc, w.Stift1, w.Zeilen[r + kSummenzeilen], 0, kSpalten);
}

void Elementzeile(TDatenWindow& w, TDC& dc, const TTypNummer& e, int& r) {
    // ZellenLeeren clears the row's cells and hands them to the formatter to fill.
    char** zellen = ZellenLeeren(w, kSpalten);
    if (!FormatBauteilDaten(OffenesProjekt, e, Bauteilarten(), zellen,
                            double(w.Gestaltung.ExponentLimit))) {
        return; // an element that is no longer there gives no row
    }
    H_TVerbergen(w);
    // r is advanced only for a row that is drawn, so on return it names the last row used. Callers
    // start at kKopf - 1, which puts the first element in row 3.
    ++r;
    // This ties the row to its element. Header-free rows such as closing and sum rows are tied to
    // TTypNummer(-5, -5) instead.
    Verweis(w, r, e);
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
    w.ZeileZeichnen(dc, r, kSpalten, 1, kAusrichtung, 0);
    dc.RestoreFont();
    Linie(w, dc, w.Stift1, w.Zeilen[r], 0, kSpalten);
}

// Draws the closing row whose cells the caller has just filled with facade or reference data, in
// the header font. A heavy line under it ends the item's group.
void Schlusszeile(TDatenWindow& w, TDC& dc, int& r) {
    H_TVerbergen(w);
    ++r;
    Verweis(w, r, TTypNummer(-5, -5));
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    w.ZeileZeichnen(dc, r, kSpalten, 1, kAusrichtung, 1);
    dc.RestoreFont();
    Linie(w, dc, w.Stift1, w.Zeilen[r], 0, kSpalten);
    Linie(w, dc, w.Stift2, w.Zeilen[r + 1], 0, kSpalten);
}

// Boundaries between column groups run from the top of the header. The others start at row 1,
// below the merged group cells of row 0. The lines of rows 0 and 1 are then drawn again over the
// verticals.
void Senkrechte(TDatenWindow& w, TDC& dc, int unten) {
    for (int g : {0, 3, 4, 6, 8, 9, 11, 13}) {
        Senkrecht(w, dc, w.Stift1, g, w.Zeilen[0], unten);
    }
    for (int g : {1, 2, 5, 7, 10, 12}) {
        Senkrecht(w, dc, w.Stift1, g, w.Zeilen[1], unten);
    }
    Linie(w, dc, w.Stift1, w.Zeilen[0], 0, kSpalten);
    Linie(w, dc, w.Stift1, w.Zeilen[1], 0, kSpalten);
}

// Whether the kind filter lets a type through.
bool Gefiltert(int art) {
    // True when the filter is on and art is not the chosen kind. Such an item then counts no rows
    // and draws none.
    return BauteilUebersichtFilterAn == 1 && art != BauteilUebersichtFilterArt;
}

// The element range of an item of a piece.
void Bereich(int i, int erste, int ende, int ersteZeile, int endZeile, int c, int& von, int& bis) {
    // Only the piece's first item starts at ersteZeile, and only its last stops at endZeile
    // (capped at c); the items between run whole. Example: c = 5, erste = 2, ende = 4, ersteZeile
    // = 3, endZeile = 2 gives item 2 rows 3 to 4 and item 3 rows 0 to 1. bis == c therefore means
    // the item ends in this piece.
    von = i == erste ? ersteZeile : 0;
    bis = i == ende - 1 ? (c > 0 ? std::min(endZeile, c) : 0) : c;
}

// Layout common to both arrangements; true when the block is to be drawn.
bool Anlegen(TDatenWindow& w, TDC& dc, int zeilen, int zeichnen) {
    // The block is laid out before the drawing test, so its row positions exist even when it is
    // not drawn.
    TabellenblockAnlegen(w, dc, kSpalten, zeilen);
    if (!Zeichnen(w, zeichnen)) {
        return false;
    }
    Kopf(w, dc);
    return true;
}

} // namespace

void BauteilTabelleFassadenZeichnen(TDatenWindow& w, TDC& dc, int erste, int ende, int ersteZeile,
                                    int endZeile, int zeilen, bool letztes, int zeichnen) {
    // One row is added to the count because Schlusszeile and the sums read w.Zeilen one row below
    // the last row they draw.
    if (!Anlegen(w, dc, zeilen + 1, zeichnen)) {
        return;
    }
    TProjekt* v = Variante();
    int r = kKopf - 1;
    if (v) {
        const int fassaden = v->Fassaden->GetItemsInContainer();
        // The facade count also bounds the loop, so a piece computed for more facades than the
        // variant now holds draws only the facades it has.
        for (int fi = erste; fi < ende && fi < fassaden; ++fi) {
            const TFassade f = *(*v->Fassaden)[fi];
            const int c = f.Elemente.GetItemsInContainer();
            int von = 0, bis = 0;
            Bereich(fi, erste, ende, ersteZeile, endZeile, c, von, bis);
            for (int e = von; e < bis; ++e) {
                Elementzeile(w, dc, f.Elemente[e], r);
            }
            // An item's closing row comes only on the piece that holds its last element. A facade
            // with no elements gets no closing row.
            if (c > 0 && bis == c) {
                FormatBauteilTabFassadenDaten(OffenesProjekt, f, ZellenLeeren(w, kSpalten),
                                              double(w.Gestaltung.ExponentLimit));
                Schlusszeile(w, dc, r);
            }
        }
    }
    // r moves from the last drawn row to the first free one, where the sums begin and the vertical
    // lines end.
    ++r;
    int unten = w.Zeilen[r];
    // In this arrangement only the last piece with rows carries the sums; earlier pieces end their
    // vertical lines at the last body row.
    if (letztes && v) {
        Summe(w, dc, *v, r);
        unten = w.Zeilen[r + kSummenzeilen];
    }
    Senkrechte(w, dc, unten);
}

void BauteilTabelleAufbautenZeichnen(TDatenWindow& w, TDC& dc, int erste, int ende, int ersteZeile,
                                     int endZeile, int zeilen, int zeichnen) {
    if (!Anlegen(w, dc, zeilen + 1, zeichnen)) {
        return;
    }
    TProjekt* v = Variante();
    int r = kKopf - 1;
    if (v) {
        const int bauteile = v->Bauteile->GetItemsInContainer();
        const int fenster = v->Fenster->GetItemsInContainer();
        // One index runs over the components and then the windows. For example, with 4 components,
        // i = 5 is window 1.
        for (int i = erste; i < ende && i < bauteile + fenster; ++i) {
            const TRBauteil* b = i < bauteile ? (*v->Bauteile)[i] : nullptr;
            const TRFenster* f = i < bauteile ? nullptr : (*v->Fenster)[i - bauteile];
            const int art = b ? b->Bauteilart : TTypNummer::Fenster;
            const TSListImp<TTypNummer>& verwendungen = b ? b->Verwendungen : f->Verwendungen;
            const int c = Gefiltert(art) ? 0 : verwendungen.GetItemsInContainer();
            int von = 0, bis = 0;
            Bereich(i, erste, ende, ersteZeile, endZeile, c, von, bis);
            for (int e = von; e < bis; ++e) {
                // Each usage is drawn with its type set to the item's kind, which is the window
                // kind for windows.
                TTypNummer t = verwendungen[e];
                t.Typ = int16_t(art);
                Elementzeile(w, dc, t, r);
            }
            if (c > 0 && bis == c) {
                const double grenze = double(w.Gestaltung.ExponentLimit);
                if (b) {
                    FormatBauteilTabReferenzDaten(OffenesProjekt, *b, ZellenLeeren(w, kSpalten),
                                                  grenze);
                } else {
                    FormatFensterTabReferenzDaten(OffenesProjekt, *f, ZellenLeeren(w, kSpalten),
                                                  grenze);
                }
                Schlusszeile(w, dc, r);
            }
        }
    }
    ++r;
    int unten = w.Zeilen[r];
    // In this arrangement every piece closes with the sums, unlike the facade arrangement.
    if (v) {
        Summe(w, dc, *v, r);
        unten = w.Zeilen[r + kSummenzeilen];
    }
    Senkrechte(w, dc, unten);
}

void BauteilTabellenSeiten(TDatenWindow& w, TDC& dc, int zeichnen) {
    // Output order is the project title, the balance basis, the table pieces and finally the input
    // field.
    w.BlockAusgeben(dc, 1, zeichnen, [&w](TDC& d, int z) { w.ProjektTitelZeichnen(d, z); });
    BilanzGrundAusgeben(w, dc, zeichnen);
    TProjekt* v = Variante();
    const bool nachHuelle = BauteilUebersichtNachHuelle != 0;
    std::vector<int> zeilen;
    // Each item's row count is the number of its facade's elements, or the number of usages of a
    // component or window (0 when filtered out). The split also receives the header and sum row
    // counts and the page's row budget.
    if (v && nachHuelle) {
        for (const TFassade* f : *v->Fassaden) {
            zeilen.push_back(f->Elemente.GetItemsInContainer());
        }
    } else if (v) {
        for (const TRBauteil* b : *v->Bauteile) {
            zeilen.push_back(Gefiltert(b->Bauteilart) ? 0 : b->Verwendungen.GetItemsInContainer());
        }
        for (const TRFenster* f : *v->Fenster) {
            zeilen.push_back(
                Gefiltert(TTypNummer::Fenster) ? 0 : f->Verwendungen.GetItemsInContainer());
        }
    }
    auto& zustand = w.Dokumentzustand<TTabellenZustand>();
    // The pieces are stored in the document state, and this function works from a copy of them.
    zustand.Stuecke = TabellenSeitenAufteilen(zeilen, kKopf, 1, kSummenzeilen, ZeilenbudgetVon(w));
    const std::vector<TTabellenStueck> stuecke = zustand.Stuecke;
    // letztes marks the last piece that has items and rows. The facade arrangement prints the sums
    // only there.
    int letztes = -1;
    for (int k = 0; k < int(stuecke.size()); ++k) {
        if (stuecke[std::size_t(k)].Erstes != stuecke[std::size_t(k)].Ende &&
            stuecke[std::size_t(k)].Zeilen > 0) {
            letztes = k;
        }
    }
    auto ausgeben = [&](const TTabellenStueck& s, int n, int k, bool letzt) {
        if (nachHuelle) {
            w.BlockAusgeben(dc, s.Erstes, s.Ende, s.ErsteZeile, s.EndZeile, n, k, 2, zeichnen,
                            [&w, letzt](TDC& d, int a, int b, int c, int e, int m, int z) {
                                BauteilTabelleFassadenZeichnen(w, d, a, b, c, e, m, letzt, z);
                            });
        } else {
            w.BlockAusgeben(dc, s.Erstes, s.Ende, s.ErsteZeile, s.EndZeile, n, k, 2, zeichnen,
                            [&w](TDC& d, int a, int b, int c, int e, int m, int z) {
                                BauteilTabelleAufbautenZeichnen(w, d, a, b, c, e, m, z);
                            });
        }
    };
    // When no piece has rows, an empty table of header and sum rows is still drawn.
    if (letztes < 0) {
        ausgeben(TTabellenStueck{}, kKopf + kSummenzeilen, 0, true);
    }
    for (int k = 0; k < int(stuecke.size()); ++k) {
        const TTabellenStueck& s = stuecke[std::size_t(k)];
        if (s.Erstes == s.Ende || s.Zeilen <= 0) {
            continue;
        }
        // Each piece's block height counts its body rows plus the header and sum rows.
        ausgeben(s, s.Zeilen + kKopf + kSummenzeilen, k, k == letztes);
    }
    w.EingabefeldAusgeben(dc, zeichnen, -1, -1);
}
