// The periodic heat-transfer page (view 11): the characteristic values of the 24-hour heat
// transfer through every section of a component type for two limiting cases of the interior,
// with a figure of each case and its legend. The values are computed while the page is laid
// out.
#include "main/documents/data_sheets/massen.h"

#include "model/bauteil.h"
#include "model/drawings/layout_einstellungen.h"
#include "model/physics/einfachbauteil.h"
#include "model/physics/heindl.h"
#include "moisture/glaser_diagramm.h"
#include "platform/kern/text.h"

#include "utilities/odiruzi.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}
std::string T(UINT nummer) {
    return LadeText(nummer);
}

// The components of the page's kind, in the plural, as the heading names them.
std::string BauteileDerArt(const TRBauteil& b) {
    if (b.Bauteilart == 5) {
        static const char* const erdreich[4] = {"Bodenplatten", "aufgeständerte Bodenplatten",
                                                "Kellerwände", "Kellerdecken"};
        return A(erdreich[b.Erdreichart >= 0 && b.Erdreichart <= 3 ? b.Erdreichart : 0]);
    }
    static const char* const arten[9] = {
        "Außenwände",           "Abseitenwände", "Steildächer",       "Flachdächer", "Decken",
        "erdberührte Bauteile", "Trennwände",    "Gebäudetrennwände", "Außentüren"};
    return A(arten[b.Bauteilart >= 0 && b.Bauteilart <= 8 ? b.Bauteilart : 0]);
}

// The heading names the kind of the component type shown; the stored text names outer walls.
std::string Ueberschrift(const TDatenWindow& w) {
    std::string t = T(8393);
    const std::string wand = A("Außenwände");
    const std::size_t p = t.rfind(wand);
    if (w.RBauteil && p != std::string::npos) {
        t.replace(p, wand.size(), BauteileDerArt(*w.RBauteil));
    }
    return t;
}

void Titel(TDatenWindow& w, TDC& dc, int zeichnen) {
    const std::string t = "\n " + Ueberschrift(w) + "\n";
    dc.SelectObject(w.Gestaltung.Titel.Schrift);
    w.TitelBlockZeichnen(dc, t.c_str(), zeichnen);
    dc.RestoreFont();
}

void Erlaeuterung(TDatenWindow& w, TDC& dc, int zeichnen) {
    const std::string t = T(8394);
    w.TextBlockZeichnen(dc, t.c_str(), zeichnen);
}

// A run of formula pieces on one line.
class TLauf {
public:
    TLauf(TDatenWindow& w, TDC& dc, TBauteilGlaser& g, int x, int y, bool zeichnen)
        : w_(w), dc_(dc), g_(g), x_(x), y_(y), zeichnen_(zeichnen) {}
    TLauf& Text(const std::string& ansi) {
        dc_.SelectObject(w_.Layout.TextGroessen.Schrift[SchriftFormel]);
        if (zeichnen_) {
            dc_.TextOut(x_, y_, ansi.c_str());
        }
        x_ += dc_.GetTextExtent(ansi.c_str()).cx;
        return *this;
    }
    TLauf& Index(const char* basis, const char* index) {
        x_ = g_.IndexMitReturn(dc_, x_, y_, basis, index, 1, zeichnen_ ? 1 : 0);
        return *this;
    }
    TLauf& Symbol(const char* basis, const char* index) {
        x_ = g_.SymIndexMitReturn(dc_, x_, y_, basis, index, 1, zeichnen_ ? 1 : 0);
        return *this;
    }

private:
    TDatenWindow& w_;
    TDC& dc_;
    TBauteilGlaser& g_;
    int x_, y_;
    bool zeichnen_;
};

void Linie(TDC& dc, int x0, int y0, int x1, int y1) {
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
}

// An arrow from (x, y0) to (x, y1) with its head at y1.
void Pfeil(TDC& dc, int x, int y0, int y1, int breite, int laenge) {
    Linie(dc, x, y0, x, y1);
    const int r = y1 > y0 ? -1 : 1;
    Linie(dc, x - breite, y1 + r * laenge, x, y1);
    Linie(dc, x + breite, y1 + r * laenge, x, y1);
}

std::string Wert(const char* format, double v) {
    char t[64];
    DOR_odiruzi(t, sizeof t, format, v);
    return t;
}

void Figur(TDatenWindow& w, TDC& dc, TBauteilGlaser& g, int fall, int L, int T0, int h) {
    const int cx = L + 225, cy = T0 + 175;
    const int Wl = cx - 50, Wr = cx + 50, Wt = cy - 100, Wb = cy + 100;
    dc.SelectObject(w.Stift1);
    dc.Rectangle(TRect(L, T0, L + 450, T0 + 350));
    dc.Rectangle(TRect(Wl, Wt, Wr, Wb));
    Linie(dc, Wl, Wt + 30, Wl - 20, Wt + 20);
    Linie(dc, Wl - 20, Wt + 20, Wl - 120, Wt + 20);
    Linie(dc, Wl, Wb - 30, Wl - 20, Wb - 20);
    Linie(dc, Wl - 20, Wb - 20, Wl - 120, Wb - 20);
    Pfeil(dc, Wl - 50, Wt + 50, Wt + 20, 4, 5);
    Pfeil(dc, Wl - 50, Wb - 50, Wb - 20, 4, 5);
    if (fall == 1) {
        Linie(dc, Wr + 20, cy, Wr + 120, cy);
        Linie(dc, Wr + 20, cy, Wr, cy - 10);
        Linie(dc, Wr, cy - 10, Wr - 40, cy - 10);
        Linie(dc, Wr + 20, cy, Wr, cy + 10);
        Linie(dc, Wr, cy + 10, Wr - 40, cy + 10);
    } else {
        Linie(dc, Wr, cy - 10, Wr + 120, cy - 10);
        Linie(dc, Wr, cy + 10, Wr + 120, cy + 10);
    }
    const int px = fall == 1 ? Wr - 20 : Wr + 60;
    Pfeil(dc, px, cy - 25, cy - 10, 5, 6);
    Pfeil(dc, px, cy + 25, cy + 10, 5, 6);
    dc.RestorePen();

    if (fall == 1) {
        dc.SelectObject(w.Gestaltung.Titel.Schrift);
        const std::string t =
            T(7086) + ": " + std::string(w.RBauteil->Name, strnlen(w.RBauteil->Name, 30));
        const int th = dc.GetTextExtent(t.c_str()).cy;
        dc.TextOut(L + 5, T0 - th - 5, t.c_str());
    }
    dc.SelectObject(w.Layout.TextGroessen.Schrift[SchriftFormel]);
    TRect r(L + 5, T0 + 5, L + 445, T0 + 55);
    const std::string fallText = T(fall == 1 ? 8295 : 8296);
    dc.DrawText(fallText.c_str(), -1, r, DT_WORDBREAK | DT_LEFT);
    TLauf(w, dc, g, Wl - 110, Wt - h - 5, true).Index("q", "a").Text(" = " + T(8297));
    TLauf(w, dc, g, Wr + 50, Wt - h - 5, true)
        .Index("q", "i")
        .Text(" = " + T(fall == 1 ? 8297 : 8298));
    TLauf(w, dc, g, Wl - 110, Wt, true).Symbol("J", "a").Text(" : ");
    if (fall == 1) {
        TLauf(w, dc, g, Wr + 30, cy - h - 5, true).Symbol("J", "i").Text(" = " + T(8298));
        TLauf(w, dc, g, Wr + 30, cy + 5, true).Index("A", "i").Text(" = 0 ");
        TLauf(w, dc, g, Wl - 70, cy, true).Index("2 A", "a");
        TLauf(w, dc, g, cx - 10, cy - h / 2, true).Index("2 A", "o");
    } else {
        TLauf(w, dc, g, Wl - 70, cy, true).Index("2 A", "a");
        TLauf(w, dc, g, Wr + 30, cy - h - 30, true).Index("2 A", "i").Text(" = ").Index("2 A", "o");
    }
    TLauf(w, dc, g, L + 5, Wb + 5, true).Text(" " + T(8299));
    TLauf(w, dc, g, Wl - 70, Wb + 5, true).Text(" a ");
    TLauf(w, dc, g, Wl, Wb + 5, true).Text(" D ");
    TLauf(w, dc, g, Wr, Wb + 5, true).Text(" o ");
    TLauf(w, dc, g, Wr + 50, Wb + 5, true).Text(" i ");
    TLauf(w, dc, g, L, T0 + 350 - h, true)
        .Text(" " + T(8395) + ", ")
        .Text(T(7627) + " ")
        .Symbol("J", "")
        .Text(", " + T(8396) + " A ");
    dc.SetTextColor(TColor::Black);
    dc.SelectObject(w.Layout.TextGroessen.Schrift[SchriftFormel]);
}

void Legende(TDatenWindow& w, TDC& dc, TBauteilGlaser& g, int fall, int L, int T0, int h) {
    const int x = L + 450;
    auto zeile = [&](int k) { return TLauf(w, dc, g, x, T0 + k * h, true); };
    if (fall == 1) {
        zeile(0).Text(" " + T(8397)).Index(" k", "T").Text(A(" [W/(m²K)] "));
        zeile(1).Text(" " + T(8398)).Symbol(" n", "E");
        zeile(2).Text(" " + T(8399)).Symbol(" h", "E").Text(" [h] ");
        zeile(3).Text(" " + T(8400) + " T = 24 h ");
        zeile(5).Symbol(" n", "E").Index(" = A", "a").Index(" / A", "o");
        zeile(6).Index(" k", "T").Text(" = " + T(8401) + " ").Index("q", "i").Index(" / A", "a");
    } else {
        zeile(0).Text(" " + T(8398)).Symbol(" n", "H");
        zeile(1).Text(" " + T(8399)).Symbol(" h", "H").Text(" [h] ");
        zeile(2).Text(" " + T(8400) + " T = 24 h ");
        zeile(4).Symbol(" n", "H").Index(" = A", "a").Index(" / A", "i");
    }
}

void FallZeichnen(TDatenWindow& w, TDC& dc, int fall, int zeichnen) {
    TBlock& b = w.AktuellerBlock;
    const int L = b.Links;
    const int T0 = b.Oben + (fall == 1 ? 40 : 0);
    int unten = T0 + 350;
    TRBauteil* bt = w.RBauteil;
    dc.SelectObject(w.Layout.TextGroessen.Schrift[SchriftFormel]);
    const int h = dc.GetTextExtent(" TextSize ").cy;
    const bool sichtbar = zeichnen == 1 && w.AufAktuellerSeite() && bt;
    TBauteilGlaser glaser(&w.Layout.GrafikGroessen, &w.Layout.TextGroessen,
                          &w.Layout.UnterlegungsGroessen);
    if (sichtbar) {
        Figur(w, dc, glaser, fall, L, T0, h);
        Legende(w, dc, glaser, fall, L, T0, h);
    }
    if (bt) {
        const int anzahl = bt->Flaechenanteile.GetItemsInContainer();
        for (int s = 0; s < anzahl; ++s) {
            TEinfachBauteil& e = *bt->Flaechenanteile[s];
            e.WaermespeicherBerechnen(24.0, bt->R_si, bt->R_se);
            // A section without layers leaves no values of its own.
            const bool berechnet = e.HeindlBerechnet == 1 && e.AnzahlSchichten() > 0;
            // Below the legend's rows (seven in the first case, five in the second), four rows
            // a section.
            const int ys = T0 + (fall == 1 ? 8 : 6) * h + 4 * h * s;
            const int x = L + 450;
            if (sichtbar) {
                if (anzahl > 1) {
                    char nr[16];
                    std::snprintf(nr, sizeof nr, "%i", s + 1);
                    TLauf(w, dc, glaser, x, ys, true)
                        .Text(" " + T(8185) + " ")
                        .Text(nr)
                        .Text(": ")
                        .Text(std::string(e.Name, strnlen(e.Name, sizeof e.Name)));
                }
                if (berechnet && fall == 1) {
                    TLauf(w, dc, glaser, x, ys + h, true)
                        .Index(" k", "T")
                        .Text(" = ")
                        .Text(" " + Wert("%4.3lf", e.U_dyn) + " ")
                        .Text(A("W/(m²K) "));
                    TLauf(w, dc, glaser, x, ys + 2 * h, true)
                        .Symbol(" n", "E")
                        .Text(" = ")
                        .Text(" " + Wert("%3.1lf", e.DaempfungI) + " ")
                        .Text(" ");
                    TLauf(w, dc, glaser, x, ys + 3 * h, true)
                        .Symbol(" h", "E")
                        .Text(" = ")
                        .Text(" " + Wert("%3.1lf", e.PhasenverschiebungI) + " ")
                        .Text("h ");
                } else if (berechnet) {
                    TLauf(w, dc, glaser, x, ys + h, true)
                        .Symbol(" n", "H")
                        .Text(" = ")
                        .Text(" " + Wert("%3.1lf", e.DaempfungII) + " ")
                        .Text(" ");
                    TLauf(w, dc, glaser, x, ys + 2 * h, true)
                        .Symbol(" h", "H")
                        .Text(" = ")
                        .Text(" " + Wert("%3.1lf", e.PhasenverschiebungII) + " ")
                        .Text("h ");
                } else if (e.HeindlBerechnet == kHeindlVersagt) {
                    TLauf(w, dc, glaser, x, ys + h, true).Text(A(" Keine Berechnung möglich:"));
                    TLauf(w, dc, glaser, x, ys + 2 * h, true)
                        .Text(A(" - Wärmeleitfähigkeit einer Schicht"));
                    TLauf(w, dc, glaser, x, ys + 3 * h, true)
                        .Text(A("   zu klein für das Verfahren"));
                } else {
                    TLauf(w, dc, glaser, x, ys + h, true).Text(" " + T(8402));
                    TLauf(w, dc, glaser, x, ys + 2 * h, true).Text(" - " + T(8403));
                    // The conductivity with its sign, not spelled "lambda".
                    const std::string grund = T(8404);
                    const std::size_t l = grund.find("lambda");
                    TLauf lauf(w, dc, glaser, x, ys + 3 * h, true);
                    if (l == std::string::npos) {
                        lauf.Text(" - " + grund);
                    } else {
                        lauf.Text(" - " + grund.substr(0, l))
                            .Symbol("l", "")
                            .Text(grund.substr(l + 6));
                    }
                }
            }
            if (ys + 3 * h > unten) {
                unten = ys + 4 * h;
            }
        }
    }
    dc.RestoreFont();
    b.InnenOben = b.Oben;
    b.InnenUnten = b.Unten = unten;
    b.InnenHoehe = b.Hoehe = unten - b.Oben;
}

} // namespace

void HeindlSeiten(TDatenWindow& w, TDC& dc, int zeichnen) {
    w.BlockAusgeben(dc, 0, zeichnen, [&w](TDC& d, int z) { Titel(w, d, z); });
    w.BlockAusgeben(dc, 0, zeichnen, [&w](TDC& d, int z) { Erlaeuterung(w, d, z); });
    if (!w.BtAusDatei && !w.BtListeAusDatei) {
        w.BlockAusgeben(dc, 1, zeichnen, [&w](TDC& d, int z) { w.ProjektTitelZeichnen(d, z); });
    }
    w.EingabefeldAusgeben(dc, zeichnen, -1, -1);
    w.BlockAusgeben(dc, 3, zeichnen, [&w](TDC& d, int z) { FallZeichnen(w, d, 1, z); });
    w.EingabefeldAusgeben(dc, zeichnen, -1, -1);
    w.BlockAusgeben(dc, 3, zeichnen, [&w](TDC& d, int z) { FallZeichnen(w, d, 2, z); });
}
