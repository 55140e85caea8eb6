// Volume and area calculation (view 8, and appended to the EnEV proof): the variant's volume
// items with their variables and formula parts and the heated volume; facade by facade every
// placed element with its sub-areas, its area and the facade's area, and the envelope area.
#include "main/documents/proof/nachweis_zustand.h"
#include "main/documents/proof/tabellen.h"

#include "model/dimlinie.h"
#include "model/fassade.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/projekt.h"
#include "platform/kern/text.h"
#include "utilities/zahlengrenzen.h"
#include "utilities/odiruzi.h"

#include <cstdio>
#include <cstring>

using namespace tabellen;

namespace {

// Copies the text up to its first NUL, but never past the end of the buffer, so a text field that
// fills its whole array without a terminator still gives a bounded string.
std::string Text(const TTextString& t) {
    return std::string(t.Text, strnlen(t.Text, sizeof t.Text));
}
// The same bounded copy for any fixed char array; the array size N is the upper limit when no NUL
// is found.
template <std::size_t N> std::string Feld(const char (&f)[N]) {
    return std::string(f, strnlen(f, N));
}

// Writes the string into cell c as it stands; snprintf cuts it to the cell buffer and always
// terminates it, so long names are truncated rather than overflowing.
void Setzen(TDatenWindow& w, int c, const std::string& ansi) {
    std::snprintf(w.Zellentexte[c], sizeof w.Zellentexte[c], "%s", ansi.c_str());
}

// A zero number is shown as a single blank; otherwise, for example, 12 gives " 12".
std::string Nummer(long n) {
    if (n == 0) {
        return " ";
    }
    char t[32];
    std::snprintf(t, sizeof t, " %li", n);
    return t;
}

// ---- Volume table ---------------------------------------------------------------------------

constexpr int kVolumenSpalten = 4;
// Number, name and formula columns are left-aligned; the volume column is right-aligned so the
// decimals line up.
const int kVolumenAusrichtung[kVolumenSpalten] = {kLinks, kLinks, kLinks, kRechts};

// Two decimals with two blanks on each side, formatted through DOR_odiruzi with the format
// "%s%3.2lf%s".
std::string Wert(double w) {
    char t[64];
    DOR_odiruzi(t, sizeof t, "%s%3.2lf%s", "  ", w, "  ");
    return t;
}

// Body rows of volume items [erstes, ende).
int VolumenZeilen(const TProjekt& v, int erstes, int ende) {
    // Counts the rows the table needs for items [erstes, ende). A formula item takes BereichZeilen
    // rows and a plain item takes one. This count has to match the rows VolumenTabelleZeichnen
    // writes, or the grid and the drawn rows disagree. The container size also bounds the loop, so
    // an ende past the list is harmless.
    int n = 0;
    for (int i = erstes; i < ende && i < v.Volumen->GetItemsInContainer(); ++i) {
        const TDimVolumen& d = *(*v.Volumen)[i];
        n += d.MitFormel ? BereichZeilen(d) : 1;
    }
    return n;
}

// Lays out the grid for one piece of the volume list and, in a draw pass, fills and rules it. The
// grid is built in every pass so that layout and drawing reserve the same height.
void VolumenTabelleZeichnen(TDatenWindow& w, TDC& dc, int erstes, int ende, int zeichnen) {
    TProjekt* v = Variante();
    w.SpaltenbreitenLaden();
    w.SpaltenbreitenAusProzent(w.Prozentbreiten[1], kVolumenSpalten);
    w.SpaltenAnzahl = kVolumenSpalten;
    // The grid holds this piece's rows: head, body and sum.
    const int body = v ? VolumenZeilen(*v, erstes, ende) : 0;
    // There are four head rows (title on rows 0–1, headings on row 2, units on row 3), then the
    // body, then a sum row two rows high. For example, three plain items give 4 + 3 + 2 = 9 rows.
    const int zeilen = 4 + body + 2;
    w.ZeilenAnzahl = zeilen;
    TBlock& b = w.AktuellerBlock;
    // The grid starts at the block's top, with no inner margin.
    b.InnenOben = b.Oben;
    w.TabellenRaster(dc, zeilen, kVolumenSpalten, 0);
    // In a layout pass only the grid is needed, so the function returns here. Without a variant
    // there is nothing to fill.
    if (!Zeichnen(w, zeichnen) || !v) {
        return;
    }
    const int* y = w.Zeilen;
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    Zelle(w, 0, " Volumenberechnung ");
    w.ZelleEinzeiligZeichnen(dc, 0, 4, 0, 2, kLinks, 0);
    const char* const kopf[4] = {" Nr ", " Teilvolumen ", " Variablen + Formel ", " Volumen "};
    const int kopfAusrichtung[4] = {kLinks, kLinks, kZentriert, kZentriert};
    for (int c = 0; c < 4; ++c) {
        Zelle(w, c, kopf[c]);
    }
    w.ZeileZeichnen(dc, 2, 4, 1, kopfAusrichtung, 1);
    const char* const einheiten[4] = {" ", " ", " ", " [m³] "};
    const int mitte[4] = {kZentriert, kZentriert, kZentriert, kZentriert};
    for (int c = 0; c < 4; ++c) {
        Zelle(w, c, einheiten[c]);
    }
    w.ZeileZeichnen(dc, 3, 4, 1, mitte, 1);
    // Each SelectObject is paired with RestoreFont, so the head font does not carry over into the
    // body rows.
    dc.RestoreFont();
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
    int r = 4;
    for (int i = erstes; i < ende && i < v->Volumen->GetItemsInContainer(); ++i) {
        const TDimVolumen& d = *(*v->Volumen)[i];
        if (d.MitFormel) {
            // A formula item first gets one row per variable, with text only in the formula
            // column. Then it gets one row per formula part, and at least one such row even for an
            // empty formula, so that its number, name and value still appear. For example, 2
            // variables and 3 parts give 5 rows. The number is on each part row, the name only on
            // the first, and the volume only on the last.
            for (const TTextString* t : d.Variablen) {
                Setzen(w, 0, " ");
                Setzen(w, 1, " ");
                Setzen(w, 2, " " + Text(*t) + "  ");
                Setzen(w, 3, "  ");
                w.ZeileZeichnen(dc, r++, 4, 1, kVolumenAusrichtung, 0);
            }
            const int teile = std::max(1, d.Formel.GetItemsInContainer());
            for (int j = 0; j < teile; ++j) {
                Setzen(w, 0, Nummer(d.Nummer));
                Setzen(w, 1, j == 0 ? "  " + Feld(d.Name) + "  " : "  ");
                const std::string p =
                    j < d.Formel.GetItemsInContainer() ? Text(*d.Formel[j]) : std::string();
                Setzen(w, 2, "  " + p + "  ");
                Setzen(w, 3, j == teile - 1 ? Wert(d.Wert) : "  ");
                w.ZeileZeichnen(dc, r++, 4, 1, kVolumenAusrichtung, 0);
            }
        } else {
            // A plain item has no formula, so its value fills both the formula column and the
            // volume column.
            Setzen(w, 0, Nummer(d.Nummer));
            Setzen(w, 1, "  " + Feld(d.Name) + "  ");
            Setzen(w, 2, Wert(d.Wert));
            Setzen(w, 3, Wert(d.Wert));
            w.ZeileZeichnen(dc, r++, 4, 1, kVolumenAusrichtung, 0);
        }
    }
    dc.RestoreFont();
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    Setzen(w, 0, " ");
    Setzen(w, 1, " Summe ");
    Setzen(w, 2, "  ");
    // The sum row shows the variant's V_e and is drawn two rows high, using rows r and r+1.
    Setzen(w, 3, Wert(v->V_e));
    w.ZeileZeichnen(dc, r, 4, 2, kVolumenAusrichtung, 1);
    dc.RestoreFont();
    // Row line r+2 is the bottom of the two-row sum. Horizontal rules go on every row line except
    // 1, which is inside the title, and r+1, which is inside the sum.
    const int unten = y[r + 2];
    for (int k = 0; k <= r + 2; ++k) {
        if (k != 1 && k != r + 1) {
            Linie(w, dc, w.Stift1, y[k], 0, 4);
        }
    }
    Senkrecht(w, dc, w.Stift1, 0, y[0], unten);
    Senkrecht(w, dc, w.Stift1, 4, y[0], unten);
    for (int g = 1; g <= 3; ++g) {
        Senkrecht(w, dc, w.Stift1, g, y[2], unten);
    }
}

// ---- Area table -----------------------------------------------------------------------------

constexpr int kFlaechenSpalten = 6;
const int kFlaechenAusrichtung[kFlaechenSpalten] = {kLinks, kLinks,  kLinks,
                                                    kLinks, kRechts, kRechts};

// A common view of a placed window or component, so that one loop can render either kind.
struct TElement {
    long Nummer = 0;
    // Components and windows are numbered each on their own: a window's number carries "F",
    // so that every row of the table can be found.
    const char* Vorsilbe = "";
    std::string Name;
    double A = 0;
    // Points into the found element's Masse list. It stays valid only as long as that element
    // does.
    const TISListImp<TDimVolumen>* Bereiche = nullptr;
    bool MitEinbauten = false;
};

// Looks the element up by its type and number. It returns false, leaving el untouched, when the
// variant has no such window or component.
bool ElementSuchen(const TProjekt& v, const TTypNummer& e, TElement& el) {
    if (e.Typ == TTypNummer::Fenster) {
        const TPFenster* f = v.PFensterSuchen(e.Nummer);
        if (!f) {
            return false;
        }
        el = {f->Nummer, "F",       Feld(f->Name),
              f->A,      &f->Masse, f->Einbauten.GetItemsInContainer() > 0};
        return true;
    }
    const TPBauteil* b = v.PBauteilSuchen(e.Nummer);
    if (!b) {
        return false;
    }
    el = {b->Nummer, "", Feld(b->Name), b->A, &b->Masse, b->Einbauten.GetItemsInContainer() > 0};
    return true;
}

// The element and facade area; the exponent limit from Gestaltung.ExponentLimit is passed to
// Grenzregel.
std::string Flaeche(TDatenWindow& w, double a) {
    char t[64];
    Grenzregel(t, sizeof t, "%3.2lf%s", a, "  ",
               ExponentGrenze(double(w.Gestaltung.ExponentLimit), TZahlenart::Flaeche));
    return t;
}

// Below the exponent limit the value is shown with fixed two decimals. At or above it, %5.4G gives
// four significant digits, for example 123456.0 becomes "1.235E+05".
std::string Teilflaeche(TDatenWindow& w, double a) {
    char t[64];
    if (a < ExponentGrenze(double(w.Gestaltung.ExponentLimit), TZahlenart::Flaeche)) {
        DOR_odiruzi(t, sizeof t, "%s%3.2lf%s", "  ", a, "  ");
    } else {
        std::snprintf(t, sizeof t, "  %5.4G  ", a);
    }
    return t;
}

// A row cursor for the area table that starts at row 4, below the head. Each row records its
// element reference in every pass but is drawn only when visible, so layout and draw passes walk
// the same rows and the references stay aligned with them.
class TFlaechenZeilen {
public:
    TFlaechenZeilen(TDatenWindow& w, TDC& dc, bool sichtbar)
        : w_(w), dc_(dc), sichtbar_(sichtbar) {}

    void Zeile(TTypNummer verweis, int unterlegt) {
        Verweis(w_, r_, verweis);
        if (sichtbar_) {
            w_.ZeileZeichnen(dc_, r_, kFlaechenSpalten, 1, kFlaechenAusrichtung, unterlegt);
            // The rule is drawn at row line r_, the top edge of the row just written.
            Linie(w_, dc_, w_.Stift1, w_.Zeilen[r_], 0, kFlaechenSpalten);
        }
        ++r_;
    }
    int R() const { return r_; }
    void Weiter(int n) { r_ += n; }

private:
    TDatenWindow& w_;
    TDC& dc_;
    bool sichtbar_;
    int r_ = 4;
};

void FlaechenKopf(TDatenWindow& w, TDC& dc) {
    const int* y = w.Zeilen;
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    Zelle(w, 0, "  Gebäudehüllflächen ");
    w.ZelleEinzeiligZeichnen(dc, 0, 2, 0, 2, kLinks, 0);
    Zelle(w, 2, " Flächenberechnung ");
    w.ZelleEinzeiligZeichnen(dc, 2, 5, 0, 2, kLinks, 0);
    Linie(w, dc, w.Stift1, y[0], 0, kFlaechenSpalten);
    const char* const kopf[6] = {
        "  Nr ", "  Bauteilname ", " Teilflächen ", " Variablen + Formel ", " Fläche ", " Fläche "};
    const int ausrichtung[6] = {kLinks, kLinks, kLinks, kZentriert, kZentriert, kZentriert};
    for (int c = 0; c < 6; ++c) {
        Zelle(w, c, kopf[c]);
    }
    w.ZeileZeichnen(dc, 2, 6, 1, ausrichtung, 1);
    Linie(w, dc, w.Stift1, y[2], 0, kFlaechenSpalten);
    const char* const einheiten[6] = {" ", " ", " ", " ", " [m²] ", " [m²] "};
    const int mitte[6] = {kZentriert, kZentriert, kZentriert, kZentriert, kZentriert, kZentriert};
    for (int c = 0; c < 6; ++c) {
        Zelle(w, c, einheiten[c]);
    }
    w.ZeileZeichnen(dc, 3, 6, 1, mitte, 1);
    dc.RestoreFont();
    Linie(w, dc, w.Stift1, y[3], 0, kFlaechenSpalten);
    Linie(w, dc, w.Stift2, y[4], 0, kFlaechenSpalten);
}

} // namespace

// Draws one piece s of the area table: a range of facades, elements and sub-areas that the page
// split chose. The sum row is added only when letztes is set.
void FlaechenberechnungZeichnen(TDatenWindow& w, TDC& dc, const TFlaechenStueck& s, bool letztes,
                                int zeichnen) {
    w.SpaltenbreitenLaden();
    w.SpaltenbreitenAusProzent(w.Prozentbreiten[1], kFlaechenSpalten);
    w.SpaltenAnzahl = kFlaechenSpalten;
    VerweiseLeeren(w);
    // The piece's body rows, plus 4 head rows, 2 for the sum, and 1 more; for example, 10 body
    // rows give a grid of 17.
    const int zeilen = s.Zeilen + 4 + 2 + 1;
    w.ZeilenAnzahl = zeilen;
    TBlock& b = w.AktuellerBlock;
    b.InnenOben = b.Oben;
    w.TabellenRaster(dc, zeilen, kFlaechenSpalten, 0);
    RasterVerlaengern(w, zeilen);
    // Evaluated once. The row loop still runs in a layout pass so that Verweis records a reference
    // for every row.
    const bool sichtbar = Zeichnen(w, zeichnen);
    TProjekt* v = Variante();
    // The grid is laid out even without a variant, so the block keeps its height.
    if (!v) {
        return;
    }
    if (sichtbar) {
        FlaechenKopf(w, dc);
    }
    TFlaechenZeilen z(w, dc, sichtbar);
    const int fassaden = v->Fassaden->GetItemsInContainer();
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
    for (int fi = s.ErsteFassade; fi < s.EndFassade && fi < fassaden; ++fi) {
        const TFassade f = *(*v->Fassaden)[fi];
        const int c = f.Elemente.GetItemsInContainer();
        // The first facade of the piece starts at ErstesElement, and the last ends at EndElement
        // (capped at its element count); facades in between are taken whole. For example, with
        // facades 2 to 4, ErstesElement 5 and EndElement 3, facade 2 runs from element 5 to its
        // end and facade 3 covers elements 0 to 2.
        const int von = fi == s.ErsteFassade ? s.ErstesElement : 0;
        const int bis = fi == s.EndFassade - 1 ? std::min(s.EndElement, c) : c;
        // Set only when at least one element is found, so a facade whose elements are all gone
        // gets no facade row.
        bool belegt = false;
        for (int j = von; j < bis; ++j) {
            dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
            const TTypNummer e = f.Elemente[j];
            TElement el;
            if (!ElementSuchen(*v, e, el)) {
                continue; // an element that is no longer there gives no rows
            }
            belegt = true;
            const int anzahl = el.Bereiche->GetItemsInContainer();
            int kVon = 0, kBis = anzahl;
            // The sub-area range is narrowed only for the piece's first and last element. A value
            // of -1 means the whole list; for example, EndBereich 2 on an element with 5 areas
            // keeps areas 0 and 1.
            if (fi == s.ErsteFassade && j == von && s.ErsterBereich > -1) {
                kVon = s.ErsterBereich;
            }
            if (fi == s.EndFassade - 1 && j == bis - 1 && s.EndBereich > -1) {
                kBis = std::min(anzahl, s.EndBereich);
            }
            char nr[64];
            for (int k = kVon; k < kBis; ++k) {
                const TDimVolumen& d = *(*el.Bereiche)[k];
                // An element number of 0 gives a blank. Otherwise the sub-area number joins
                // prefix, number and position, for example " F7 - 2" for the second area of window
                // 7.
                if (el.Nummer == 0) {
                    std::snprintf(nr, sizeof nr, " ");
                } else {
                    std::snprintf(nr, sizeof nr, " %s%li - %i", el.Vorsilbe, el.Nummer, k + 1);
                }
                if (d.MitFormel) {
                    for (const TTextString* t : d.Variablen) {
                        for (int cc = 0; cc < 3; ++cc) {
                            Setzen(w, cc, " ");
                        }
                        Setzen(w, 3, " " + Text(*t) + "  ");
                        Setzen(w, 4, "  ");
                        Setzen(w, 5, "  ");
                        z.Zeile(e, 0);
                    }
                    const int teile = std::max(1, d.Formel.GetItemsInContainer());
                    for (int p = 0; p < teile; ++p) {
                        Setzen(w, 0, p == 0 ? nr : " ");
                        Setzen(w, 1, " ");
                        Setzen(w, 2, p == 0 ? "  " + Feld(d.Name) + "  " : "  ");
                        const std::string t =
                            p < d.Formel.GetItemsInContainer() ? Text(*d.Formel[p]) : std::string();
                        Setzen(w, 3, "  " + t + "  ");
                        // The sub-area value goes only on the last part row, the same way the
                        // volume table places its value.
                        Setzen(w, 4, p == teile - 1 ? Teilflaeche(w, d.Wert) : "  ");
                        Setzen(w, 5, "  ");
                        z.Zeile(e, 0);
                    }
                } else {
                    Setzen(w, 0, nr);
                    Setzen(w, 1, " ");
                    Setzen(w, 2, "  " + Feld(d.Name) + "  ");
                    Setzen(w, 3, Teilflaeche(w, d.Wert));
                    Setzen(w, 4, Teilflaeche(w, d.Wert));
                    Setzen(w, 5, "  ");
                    z.Zeile(e, 0);
                }
            }
            // The element row.
            Setzen(w, 0,
                   el.Nummer == 0 ? std::string(" ")
                                  : " " + std::string(el.Vorsilbe) + std::to_string(el.Nummer));
            // The element row follows its sub-areas and is shaded (unterlegt 1). Its area is in
            // the last column.
            Setzen(w, 1, "  " + el.Name);
            Setzen(w, 2, " ");
            if (el.MitEinbauten) {
                Zelle(w, 3, " abzüglich aller untergeordneten Bauteile ");
            } else {
                Setzen(w, 3, " ");
            }
            Setzen(w, 4, "  ");
            Setzen(w, 5, Flaeche(w, el.A));
            // A negative area is drawn in the warning colour. The colour is set back to black
            // right after the row, so the next rows are not tinted.
            if (el.A < 0 && sichtbar) {
                dc.SetTextColor(w.Layout.TextGroessen.Farbe[SchriftWarnung]);
            }
            z.Zeile(e, 1);
            if (sichtbar) {
                dc.SetTextColor(TColor::Black);
            }
        }
        if (belegt) {
            dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
            Setzen(w, 0, "  ");
            Setzen(w, 1, "  " + Feld(f.Name));
            for (int cc = 2; cc <= 4; ++cc) {
                Setzen(w, cc, " ");
            }
            Setzen(w, 5, Flaeche(w, f.A));
            // The cursor before the facade row is saved, so the second pen can rule line r+1, just
            // below that row.
            const int r = z.R();
            // Facade and sum rows belong to no element and take the reference (-5, -5).
            z.Zeile(TTypNummer(-5, -5), 1);
            if (sichtbar) {
                Linie(w, dc, w.Stift2, w.Zeilen[r + 1], 0, kFlaechenSpalten);
            }
            dc.RestoreFont();
        }
    }
    dc.RestoreFont();
    int r = z.R();
    // Only the last piece carries the sum of component and window areas. Both of its rows get the
    // (-5, -5) reference even in a layout pass, and r moves past them so that the bottom rule
    // falls under the sum.
    if (letztes) {
        Verweis(w, r, TTypNummer(-5, -5));
        Verweis(w, r + 1, TTypNummer(-5, -5));
        if (sichtbar) {
            dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
            Setzen(w, 0, "  ");
            Setzen(w, 1, "  Summe ");
            for (int cc = 2; cc <= 4; ++cc) {
                Setzen(w, cc, " ");
            }
            Setzen(w, 5, Flaeche(w, v->A_Bauteile + v->A_Fenster));
            w.ZeileZeichnen(dc, r, kFlaechenSpalten, 2, kFlaechenAusrichtung, 1);
            dc.RestoreFont();
            Linie(w, dc, w.Stift2, w.Zeilen[r], 0, kFlaechenSpalten);
        }
        r += 2;
    }
    if (!sichtbar) {
        return;
    }
    const int unten = w.Zeilen[r];
    Linie(w, dc, w.Stift1, unten, 0, kFlaechenSpalten);
    for (int g : {0, 2, 6}) {
        Senkrecht(w, dc, w.Stift1, g, w.Zeilen[0], unten);
    }
    for (int g : {1, 3, 4, 5}) {
        Senkrecht(w, dc, w.Stift1, g, w.Zeilen[2], unten);
    }
}

// Outputs the title block and the contents entry, then splits the volume list into pieces by the
// window's row budget. It stores the pieces in the table state and outputs one block per piece,
// each of which draws its item range [Erstes, Ende).
void VolumenFlaechenSeiten(TDatenWindow& w, TDC& dc, int zeichnen) {
    w.BlockAusgeben(dc, 1, zeichnen, [&w](TDC& d, int z) { w.ProjektTitelZeichnen(d, z); });
    auto& zustand = w.Dokumentzustand<TTabellenZustand>();
    // In the proof (view mode 0) the volumes and areas follow its sections on the contents page.
    InhaltEintragen(w, NText(7726), zeichnen);
    TProjekt* v = Variante();
    if (!v) {
        return;
    }
    zustand.Stuecke = VolumenSeitenAufteilen(*v, ZeilenbudgetVon(w));
    // The loop runs over a copy, so it does not depend on zustand.Stuecke staying unchanged while
    // blocks are output.
    const std::vector<TTabellenStueck> stuecke = zustand.Stuecke;
    for (int k = 0; k < int(stuecke.size()); ++k) {
        const TTabellenStueck& s = stuecke[std::size_t(k)];
        w.BlockAusgeben(dc, s.Erstes, s.Ende, 0, 0, 0, k, 2, zeichnen,
                        [&w](TDC& d, int a, int b, int, int, int, int z) {
                            VolumenTabelleZeichnen(w, d, a, b, z);
                        });
    }
}

namespace {

// The block kind of the volume part of a document.
constexpr int kBlockartVolumen = 10;

// The block before the current one is the volume table's last piece.
bool FolgtVolumentabelle(TDatenWindow& w) {
    // True only when the current block index is above 1, the previous block exists, and that block
    // is of the volume kind.
    const int i = w.AktuellerBlock.Index;
    return i > 1 && i - 1 < w.Bloecke.Anzahl() && w.Bloecke[i - 1].Blockart == kBlockartVolumen;
}

} // namespace

void FlaechenberechnungSeiten(TDatenWindow& w, TDC& dc, int zeichnen) {
    // Behind the volume table (which carries the project title) the area table follows on the
    // same page when its first piece fits below it; otherwise it begins the next page.
    const bool folgt = FolgtVolumentabelle(w);
    if (!folgt) {
        w.BlockAusgeben(dc, 1, zeichnen, [&w](TDC& d, int z) { w.ProjektTitelZeichnen(d, z); });
    }
    TProjekt* v = Variante();
    auto& zustand = w.Dokumentzustand<TTabellenZustand>();
    zustand.Flaechenstuecke.clear();
    if (v) {
        zustand.Flaechenstuecke = FlaechenSeitenAufteilen(*v, ZeilenbudgetVon(w));
    }
    const std::vector<TFlaechenStueck> stuecke = zustand.Flaechenstuecke;
    // Finds the last piece that has facades and rows; that piece carries the sum. Other empty
    // pieces are skipped. If no piece has content, letztes stays -1, every piece is skipped, and
    // no sum is drawn.
    int letztes = -1;
    for (int k = 0; k < int(stuecke.size()); ++k) {
        const TFlaechenStueck& s = stuecke[std::size_t(k)];
        if (s.ErsteFassade != s.EndFassade && s.Zeilen > 0) {
            letztes = k;
        }
    }
    bool erstes = true;
    for (int k = 0; k < int(stuecke.size()); ++k) {
        const TFlaechenStueck& s = stuecke[std::size_t(k)];
        if (k != letztes && (s.ErsteFassade == s.EndFassade || s.Zeilen <= 0)) {
            continue;
        }
        const bool letzt = k == letztes;
        // The first piece output after the volume table asks for a new page only when the current
        // one is full. Every other piece passes its index k.
        const int neueSeite = folgt && erstes ? TDatenWindow::kNeueSeiteWennVoll : k;
        erstes = false;
        w.BlockAusgeben(dc, s.ErsteFassade, s.EndFassade, s.ErstesElement, s.EndElement,
                        s.ErsterBereich, s.EndBereich, s.Zeilen + 4 + 2, neueSeite, 2, zeichnen,
                        [&w, s, letzt](TDC& d, int, int, int, int, int, int, int, int z) {
                            FlaechenberechnungZeichnen(w, d, s, letzt, z);
                        });
    }
    w.EingabefeldAusgeben(dc, zeichnen, -1, -1);
}
