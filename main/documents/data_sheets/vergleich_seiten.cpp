#include "main/documents/data_sheets/vergleich_seiten.h"
#include "main/documents/data_sheets/datenblatt_hilfen.h"

#include "main/report/datenwindow.h"
#include "main/report/formeltext.h"
#include "main/report/formelzeichen.h"
#include "model/bauteil.h"
#include "model/physics/einfachbauteil.h"
#include "moisture/glaser_diagramm.h"
#include "platform/kern/text.h"
#include "platform/kern/zeichenwerte.h"
#include "utilities/linien.h"
#include "utilities/odiruzi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Caps the loops that normalise an axis total; a finite double leaves them long before.
constexpr int kHoechstSchritte = 400;

const TColor kBandGrau(225, 225, 225);

std::string Text(UINT id) {
    char t[512] = {};
    LoadString(nullptr, id, t, int(sizeof t));
    return t;
}

// Literal texts of this file are UTF-8; the pages draw Windows-1252.
std::string Ansi(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

// Numbers of the diagrams with the page's separators, as in the tables beside them.
template <class... A> std::string Format(const char* format, A... a) {
    char t[256];
    DOR_odiruzi(t, sizeof t, format, a...);
    return t;
}

int Ganz(double x) {
    return GanzBegrenzt(x);
}

// The temperatures a diagram's scale reaches: a damaged record's value stops here.
constexpr double kTemperaturGrenze = 1000;
// The pressure axis of the Glaser diagrams ends here at the highest.
constexpr double kDruckGrenze = 1.0e6;

int Texthoehe(TDC& dc, const std::string& t) {
    return dc.GetTextExtent(t.c_str()).cy;
}

int Textbreite(TDC& dc, const std::string& t) {
    return dc.GetTextExtent(t.c_str()).cx;
}

void Linie(TDC& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

void Umriss(TDC& dc, const TRect& r) {
    dc.MoveTo(r.left, r.top);
    dc.LineTo(r.right, r.top);
    dc.LineTo(r.right, r.bottom);
    dc.LineTo(r.left, r.bottom);
    dc.LineTo(r.left, r.top);
}

void Einzeilig(TDC& dc, const std::string& t, const TRect& r, UINT ausrichtung) {
    FormeltextEinzeilig(dc, t, r, DT_SINGLELINE | DT_VCENTER | ausrichtung);
}

TSchicht* Schicht(TEinfachBauteil* e, int i) {
    return e ? e->Schicht(i) : nullptr;
}

int Schichtanzahl(const TEinfachBauteil* e) {
    return e ? e->AnzahlSchichten() : 0;
}

int Bereichsanzahl(const TRBauteil* b) {
    return b ? b->Flaechenanteile.GetItemsInContainer() : 0;
}

std::string BereichsText(const TRBauteil* b, const TEinfachBauteil* e, const char* ende) {
    if (Bereichsanzahl(b) > 1 && e) {
        return " " + Text(8185) + " " + std::string(e->Name) + ende;
    }
    return " ";
}

// The document's component pair: the comparison window's first component, or the one
// component of a window opened for a single type.
TRBauteil* ErstesBauteil(TDatenWindow& w) {
    return w.Datenquelle == kQuelleVergleich ? w.VergleichBauteil1 : w.RBauteil;
}

// A component that belongs to no project (a catalogue type) has no project title block.
bool OhneProjekt(TDatenWindow& w) {
    TRBauteil* b = ErstesBauteil(w);
    return w.BtAusDatei || (b && b->TypNummer < 0);
}

void Ueberschrift(TDatenWindow& w, TDC& dc, int zeichnen, UINT text) {
    dc.SelectObject(w.Gestaltung.Titel.Schrift);
    const std::string t = "\n " + Text(text) + "\n";
    w.TitelBlockZeichnen(dc, t.c_str(), zeichnen);
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
}

void Kopfbloecke(TDatenWindow& w, TDC& dc, int zeichnen, UINT titel) {
    w.BlockAusgeben(dc, 0, zeichnen, [&](TDC& d, int z) { Ueberschrift(w, d, z, titel); });
    if (!OhneProjekt(w)) {
        w.BlockAusgeben(dc, 1, zeichnen, [&](TDC& d, int z) { w.ProjektTitelZeichnen(d, z); });
    }
    w.EingabefeldAusgeben(dc, zeichnen, -1, -1);
}

void BlockEnde(TDatenWindow& w, int unten) {
    TBlock& b = w.AktuellerBlock;
    b.Unten = b.InnenUnten = unten;
    b.Hoehe = b.InnenHoehe = unten - b.Oben;
}

// The layer lists below the diagrams are set in the table font, one layer a row. Where the
// rows do not fit the page below the diagrams, the diagrams keep their own height and the lists
// follow in blocks of their own (see Schichtlisten), so that no list is set smaller and no
// diagram leaves the page of its title.
int ListenschriftWaehlen(TDatenWindow& w, TDC& dc) {
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
    return Texthoehe(dc, "5");
}

int Listenzeile(TDatenWindow& w, TDC& dc) {
    TSchriftBehalten behalten(dc);
    return ListenschriftWaehlen(w, dc);
}

// True when the layer lists (`liste` units) fit inside the block `block` of the graphics
// (`ohne` units without them) on the page where it stands: in what the page leaves below the
// block before it, or on a page of its own where the graphics do not fit there. The block
// before is read from the block array, so that the graphics and the lists' own blocks decide
// alike in every pass.
bool ListenImBlock(TDatenWindow& w, int block, int ohne, int liste) {
    if (block < 1) {
        return true;
    }
    const int hier = w.SeitenRechteck.bottom - 60 - w.Bloecke[block - 1].Unten;
    const int platz = ohne <= hier ? hier : w.GroessteBlockhoehe();
    return ohne + liste <= platz;
}

// ---- Temperature profiles ----------------------------------------------------------------

struct TProfil {
    const TPen* stift;
    TColor farbe;
    const char* buchstabe;
};

TProfil Profil(TDatenWindow& w, int p) {
    const TBtGrafikGroessen& g = w.Layout.GrafikGroessen;
    switch (p) {
    case 1:
        return {&g.StiftTemperaturSHO, g.TemperaturSHOFarbe, " b "};
    case 2:
        return {&g.StiftTemperaturSDO, g.TemperaturSDOFarbe, " c "};
    default:
        return {&g.StiftTemperaturW, g.TemperaturWFarbe, " a "};
    }
}

// The thickness axis below D: ticks from the first layer border x0 on, a value every fifth.
void Dickenachse(TDatenWindow& w, TDC& dc, const TRect& D, int x0, double s, double sx, int c) {
    const int h1 = (D.bottom - D.top) / 100;
    int n = 0;
    double f = 0;
    DickenachseTeilen(s, n, f);
    // Layers without thickness have no thickness axis. The unit follows the last value.
    int einheit = D.right + 5;
    for (int j = 0; n > 0 && j <= n; ++j) {
        const int xj = GanzZwischen(x0 + j * f * sx, D.left, D.right);
        Linie(dc, xj, D.bottom, xj, D.bottom + 2 * h1);
        if (j % 5 == 0) {
            const std::string wert = Format("%3.2lf", j * f * 0.001);
            const int halb = Textbreite(dc, wert) / 2;
            Einzeilig(dc, wert,
                      TRect(xj - halb, D.bottom + 2 * h1, xj + halb, D.bottom + 2 * h1 + c),
                      DT_CENTER);
            einheit = std::max(einheit, xj + halb + 2);
        }
    }
    if (n > 0) {
        const int b = Textbreite(dc, " [m] ");
        Einzeilig(dc, " [m] ",
                  TRect(einheit, D.bottom + 2 * h1, einheit + b, D.bottom + 2 * h1 + c), DT_LEFT);
    }
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
}

// Layer boundaries, numbers and list, both axes and the curve of profile p inside D. Without
// mitKurve (a component against the soil, whose profile would be that of outside air on the
// soil side) the diagram keeps the layers and the thickness axis and says why it has no curve.
void Temperaturkurve(TDatenWindow& w, TDC& dc, int p, int m, TRBauteil* b, TEinfachBauteil* e,
                     const TRect& D, const TPen& rahmen, const TPen& kurve, bool mitKurve) {
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
    const int c = Texthoehe(dc, "5");
    dc.SelectObject(rahmen);
    const int breite = D.right - D.left;
    const int hoehe = D.bottom - D.top;
    const int w1 = breite / 100;
    const int h1 = hoehe / 100;
    if (m <= 0 || !b || !e) {
        return;
    }
    std::vector<double> dicke(std::size_t(m) + 1, 0.0);
    std::vector<double> theta(std::size_t(m) + 1, 0.0);
    double s = 0;
    for (int i = 1; i <= m; ++i) {
        const TSchicht* sch = Schicht(e, i - 1);
        const double d = sch ? sch->Dicke : 0;
        dicke[std::size_t(i)] = d;
        theta[std::size_t(i) - 1] = sch ? sch->Theta_Verlauf[p] : 0;
        s += d;
        // The three curves share one diagram: its texts are written with the first.
        if (p == 0 && w.Dokumentzustand<TVergleichZustand>().ListeImBlock) {
            const int zeile = ListenschriftWaehlen(w, dc);
            const int y = D.bottom + h1 + (i + 1) * zeile;
            const std::string name = std::to_string(i) + "     " + (sch ? sch->Name : "");
            dc.TextOut(D.left, y, name.c_str());
            const std::string wert = " " + Format("%4.3lf", d * 0.001) + " " + " m ";
            dc.TextOut(D.right, y, wert.c_str());
            dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
        }
    }
    theta[std::size_t(m)] = e->AussenKnoten.Theta_Verlauf[p];
    const TTemperatur& t = b->Temperaturen;
    const double innen = p == 0 ? t.Theta_i_Winter : t.Theta_i_Sommer;
    const double aussen = p == 0 ? t.Theta_e_Winter : t.Theta_e_Sommer;
    const double sx = s > 0 ? double(breite) / s : 0.0;

    std::vector<int> x(std::size_t(m) + 1, D.left);
    double lauf = D.left;
    for (int k = 1; k <= m; ++k) {
        lauf += dicke[std::size_t(k)] * sx;
        x[std::size_t(k)] = GanzZwischen(lauf, D.left, D.right);
    }
    if (s > 0) {
        x[std::size_t(m)] = D.right;
    }
    Linie(dc, x[0], D.top, x[0], D.bottom);
    for (int k = 1; k < m; ++k) {
        Linie(dc, x[std::size_t(k)], D.top, x[std::size_t(k)], D.bottom);
    }
    if (p == 0 && m > 0) {
        // Each number begins over the middle of its layer; where thin layers leave them no
        // room they are spread over the diagram and thinned out.
        std::vector<int> wunsch, breite;
        for (int k = 1; k <= m; ++k) {
            const int b = Textbreite(dc, std::to_string(k));
            breite.push_back(b);
            wunsch.push_back(GanzZwischen(x[std::size_t(k) - 1] + 0.5 * dicke[std::size_t(k)] * sx,
                                          D.left, D.right));
        }
        const std::vector<int> xn = BeschriftungVerteilen(wunsch, breite, D.left, D.right, 2);
        for (int k = 1; k <= m; ++k) {
            if (xn[std::size_t(k) - 1] != kAusgelassen) {
                dc.TextOut(xn[std::size_t(k) - 1], D.top - (c + h1), std::to_string(k).c_str());
            }
        }
    }

    if (!mitKurve) {
        // The note in the middle of the diagram, on white, so that no layer border runs
        // through it.
        dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
        const std::string hinweis = datenblatt::TemperaturverlaufNichtDargestellt();
        const int rand = std::max(2, breite / 20);
        TRect r(D.left + rand, 0, D.right - rand, 0);
        dc.DrawText(hinweis.c_str(), -1, r, DT_CALCRECT | DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
        const int th = r.bottom - r.top;
        r = TRect(D.left + rand, D.top + (hoehe - th) / 2, D.right - rand,
                  D.top + (hoehe - th) / 2 + th);
        dc.FillRect(TRect(r.left - 4, r.top - 4, r.right + 4, r.bottom + 4), TBrush(TColor::White));
        dc.DrawText(hinweis.c_str(), -1, r, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
        dc.SelectObject(rahmen);
        Dickenachse(w, dc, D, x[0], s, sx, c);
        return;
    }
    dc.SelectObject(kurve);
    auto grad = [](double v) {
        return int(WertBegrenzt(v, -kTemperaturGrenze, kTemperaturGrenze));
    };
    const int q = grad(std::max(t.Theta_se_hell, t.Theta_se_dunkel)) / 10;
    const int r = grad(std::min(t.Theta_e_Winter, t.Theta_i_Winter)) / 10;
    const int tmax = 10 * (q + 1);
    const int tmin = 10 * (r - 1);
    const double sy = tmax - tmin > 0 ? double(D.top - D.bottom) / double(tmax - tmin) : 0.0;
    auto y = [&](double th) { return D.bottom + Ganz((WertBegrenzt(th, tmin, tmax) - tmin) * sy); };

    const TProfil profil = Profil(w, p);
    dc.MoveTo(x[0] - 20, y(innen));
    DrawLineToXY(dc, x[0] - 15, y(innen), 10);
    for (int k = 0; k <= m; ++k) {
        DrawLineToXY(dc, x[std::size_t(k)], y(theta[std::size_t(k)]), 10);
    }
    dc.SetTextColor(profil.farbe);
    dc.TextOut(D.right, y(theta[std::size_t(m)]) - Texthoehe(dc, profil.buchstabe),
               profil.buchstabe);
    if (p == 0) {
        const std::string oberflaeche = " " + Format("%2.1lf", theta[0]) + " ";
        dc.SetTextColor(w.Layout.GrafikGroessen.TemperaturWFarbe);
        dc.TextOut(D.left - Textbreite(dc, oberflaeche), y(theta[0]), oberflaeche.c_str());
    }
    dc.SetTextColor(TColor::Black);
    DrawLineToXY(dc, x[std::size_t(m)] + 15, y(aussen), 10);
    DrawLineToXY(dc, x[std::size_t(m)] + 20, y(aussen), 10);
    dc.SelectObject(TPen(TColor::Black, 1));
    if (p != 0) {
        dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
        return; // the axes are drawn with the first curve
    }

    // Temperature axis.
    const int intervalle = (tmax - tmin) / 10;
    for (int j = 0; j < intervalle; ++j) {
        const int yj = D.bottom + Ganz(10.0 * j * sy);
        Linie(dc, D.left - 2 * w1, yj, D.left, yj);
    }
    Linie(dc, D.left - 2 * w1, D.top, D.left, D.top);
    const int xl = D.left - 10 * w1;
    int letzteLinks = xl;
    for (int j = 0; j <= intervalle; ++j) {
        const int th = tmin + 10 * j;
        const int yj = D.bottom + Ganz(10.0 * j * sy);
        const std::string label = " " + Format("%3.1lf", double(th)) + "  ";
        const int tb = Textbreite(dc, label.substr(0, 5));
        const int links = xl - tb - (th >= 0 ? 8 : 16) * w1;
        Einzeilig(dc, label, TRect(links, yj - c / 2 - h1, xl, yj + c / 2 + h1), DT_RIGHT);
        letzteLinks = links;
        if (th == 0) {
            dc.SelectObject(TPen(TColor::Black, 1, PS_DOT));
            Linie(dc, D.left - 20, yj, D.right + 20, yj);
            dc.SelectObject(rahmen);
        }
    }
    Einzeilig(dc, Ansi(" [°C] "), TRect(letzteLinks, D.top - 4 * c - h1, xl - 5, D.top + c + h1),
              DT_RIGHT);

    Dickenachse(w, dc, D, x[0], s, sx, c);
}

// One graphic in A: header band with name and section, diagram, three curves. Returns the
// text height of the band that places the layer list.
void TemperaturEinzelgrafik(TDatenWindow& w, TDC& dc, TRect& A, int unten, TRBauteil* b,
                            TEinfachBauteil* e, bool nameZeigen, TRect& D, bool rechts) {
    const TPen schwarz(TColor::Black, 1);
    dc.SelectObject(schwarz);
    const int band = A.top + Ganz(0.05 * kVergleichBezugshoehe);
    const int mitte = A.left + Ganz(0.5 * (A.right - A.left));
    Linie(dc, A.left, A.top, A.right, A.top);
    Linie(dc, A.left, band, A.right, band);
    Linie(dc, mitte, A.top, mitte, band);
    const int aw = A.right - A.left;
    if (!rechts) {
        const int ah = A.bottom - A.top;
        D = TRect(A.left + Ganz(0.2 * aw), A.top + Ganz(0.2 * ah), A.right - Ganz(0.2 * aw),
                  A.bottom - Ganz(0.2 * ah));
    } else {
        D.left = A.left + Ganz(0.2 * aw);
        D.right = A.right - Ganz(0.2 * aw);
    }
    Umriss(dc, D);
    dc.SetTextColor(TColor::Black);
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    const TRect name(A.left, A.top, mitte, band);
    if (nameZeigen && b) {
        dc.FillRect(name, TBrush(kBandGrau));
        Einzeilig(dc, " " + std::string(b->Name), name, DT_LEFT);
    }
    const TRect bereich(mitte, A.top, A.right, band);
    dc.FillRect(bereich, TBrush(kBandGrau));
    Einzeilig(dc, BereichsText(b, e, ""), bereich, DT_LEFT);
    dc.SelectObject(schwarz);
    if (unten >= 0) {
        A.bottom = unten;
    }
    Linie(dc, A.left, A.top, A.left, A.bottom);
    Linie(dc, A.left, A.bottom, A.right, A.bottom);
    Linie(dc, A.right, A.bottom, A.right, A.top);
    Linie(dc, A.left, A.top, A.right, A.top);
    const int m = Schichtanzahl(e);
    const TBtGrafikGroessen& g = w.Layout.GrafikGroessen;
    const bool kurven = !b || b->GlaserNachweisAnwendbar();
    Temperaturkurve(w, dc, 0, m, b, e, D, schwarz, g.StiftTemperaturW, kurven);
    if (kurven) {
        Temperaturkurve(w, dc, 1, m, b, e, D, schwarz, g.StiftTemperaturSHO, true);
        Temperaturkurve(w, dc, 2, m, b, e, D, schwarz, g.StiftTemperaturSDO, true);
    }
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
    dc.SetTextColor(TColor::Black);
    const int c = Texthoehe(dc, " ");
    dc.TextOut(D.left - 20, D.top - 3 * c, (" " + Text(7624) + " ").c_str());
    dc.TextOut(D.right, D.top - 3 * c, (" " + Text(7623) + " ").c_str());
}

// The heights of a row of temperature graphics: the block without the layer lists and what the
// lists add inside its frame.
struct TListenhoehen {
    int ohne = 0;
    int liste = 0;
};

TListenhoehen TemperaturHoehen(TDatenWindow& w, TDC& dc, TRBauteil* b1, TEinfachBauteil* e1,
                               TEinfachBauteil* e2) {
    TSchriftBehalten behalten(dc);
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    const int c = Texthoehe(dc, BereichsText(b1, e1, ""));
    const int H = w.TextHoehe;
    const int ah = Ganz(0.5 * H);
    const int dUnten = Ganz(0.02 * H) + ah - Ganz(0.2 * ah);
    const int m = std::max(Schichtanzahl(e1), Schichtanzahl(e2));
    return {dUnten + 8 * c, m * std::min(Listenzeile(w, dc), c)};
}

// The graphics of one block: sets the block's bottom and returns the bottom of the layer list
// (where the legend begins).
int TemperaturGrafik(TDatenWindow& w, TDC& dc, TRect A, TRBauteil* b1, TEinfachBauteil* e1,
                     TRBauteil* b2, TEinfachBauteil* e2, bool zeichnen) {
    // The height of the section cell's text places the layer list below the diagram.
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    const int c = Texthoehe(dc, BereichsText(b1, e1, ""));
    const int ah = A.bottom - A.top;
    const int dUnten = A.bottom - Ganz(0.2 * ah);
    const int m = std::max(Schichtanzahl(e1), Schichtanzahl(e2));
    const TListenhoehen h = TemperaturHoehen(w, dc, b1, e1, e2);
    const bool innen = ListenImBlock(w, w.AktuellerBlock.Index, h.ohne, h.liste);
    w.Dokumentzustand<TVergleichZustand>().ListeImBlock = innen;
    const int zeile = Listenzeile(w, dc);
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    const int unten = dUnten + 4 * c + (innen ? m * std::min(zeile, c) : 0);
    if (zeichnen) {
        TRect D;
        TRect links = A;
        TemperaturEinzelgrafik(w, dc, links, unten, b1, e1, true, D, false);
        if (e2) {
            TRect rechts(A.right, A.top, w.AktuellerBlock.Rechts, unten);
            TemperaturEinzelgrafik(w, dc, rechts, unten, b2, e2, b2 && b2->TypNummer >= 0, D, true);
        }
    }
    BlockEnde(w, unten + 4 * c);
    return unten;
}

void TemperaturverlaufBlock(TDatenWindow& w, TDC& dc, TRBauteil* b1, TEinfachBauteil* e1,
                            TRBauteil* b2, TEinfachBauteil* e2, int zeichnen) {
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    dc.SetBkMode(TRANSPARENT);
    const TBlock& blk = w.AktuellerBlock;
    const int H = w.TextHoehe;
    const int L = blk.Links;
    const int oben = blk.Oben + Ganz(0.02 * H);
    TRect A(L, oben, L + Ganz(0.5 * (blk.Rechts - blk.Links)), oben + Ganz(0.5 * H));
    const int B = TemperaturGrafik(w, dc, A, b1, e1, b2, e2, zeichnen == 1);
    if (zeichnen != 1 || !b1) {
        dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
        return;
    }
    // The legend names the design temperatures of the curves drawn: none of a component
    // against the soil, whose diagram has no curve.
    auto mitKurven = [](const TRBauteil* b, const TEinfachBauteil* e) {
        return b && e && b->GlaserNachweisAnwendbar();
    };
    const TRBauteil* bezug = mitKurven(b1, e1) ? b1 : mitKurven(b2, e2) ? b2 : nullptr;
    if (!bezug) {
        dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
        return;
    }
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
    const int h = Texthoehe(dc, " " + Text(8364));
    const TTemperatur& t = bezug->Temperaturen;
    const struct {
        int profil;
        std::string text;
    } zeilen[3] = {
        {2, " c - " + Format(Text(8365).c_str(), t.Theta_se_dunkel, t.Theta_e_Sommer)},
        {1, " b - " + Format(Text(8366).c_str(), t.Theta_se_hell, t.Theta_e_Sommer)},
        {0, " a - " + Format(Text(8367).c_str(), t.Theta_e_Winter)},
    };
    for (int k = 1; k <= 3; ++k) {
        const TProfil p = Profil(w, zeilen[k - 1].profil);
        dc.SelectObject(*p.stift);
        dc.MoveTo(L, B + Ganz((k + 0.5) * h));
        DrawLineToXY(dc, L + 60, B + Ganz((k + 0.5) * h), 10);
        dc.SetTextColor(p.farbe);
        dc.TextOut(L + 70, B + k * h, zeilen[k - 1].text.c_str());
    }
    dc.SetTextColor(TColor::Black);
    dc.SelectObject(TPen(TColor::Black, 1));
}

// ---- Glaser diagrams ---------------------------------------------------------------------

int Glaserschichten(TEinfachBauteil* e) {
    const int m = Schichtanzahl(e);
    for (int i = 0; i < m; ++i) {
        if (const TSchicht* s = Schicht(e, i); s && StarkBelueftet(*s)) {
            return i;
        }
    }
    return m;
}

void GlaserDiagramm(TDatenWindow& w, TDC& dc, TRBauteil* b, TEinfachBauteil* e, const TRect& D,
                    const TPen& rahmen) {
    (void)b;
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    const int n = Glaserschichten(e);
    if (n <= 0) {
        return;
    }
    const int breite = D.right - D.left;
    const int hoehe = D.bottom - D.top;
    const int zeile = ListenschriftWaehlen(w, dc);
    for (int k = 1; k <= n && w.Dokumentzustand<TVergleichZustand>().ListeImBlock; ++k) {
        const TSchicht* s = Schicht(e, k - 1);
        const int y = D.bottom + 5 + (k + 1) * zeile;
        dc.TextOut(D.left, y, (std::to_string(k) + "     " + s->Name).c_str());
        dc.TextOut(D.right, y, (" " + Format("%4.3lf", s->s_d) + " " + " m ").c_str());
    }
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
    // Pressures at the faces 0 .. n: face k - 1 the inside face of layer k, face n the outer
    // surface.
    std::vector<double> ps(std::size_t(n) + 1), pp(std::size_t(n) + 1);
    double pmax = 0;
    for (int k = 0; k <= n; ++k) {
        const TSchicht* s = k < n ? Schicht(e, k) : &e->AussenKnoten;
        ps[std::size_t(k)] = s->p_s[0];
        pp[std::size_t(k)] = s->p[0];
        pmax = std::max({pmax, s->p_s[0], s->p_s[1]});
    }
    const int P = pmax < 2500 ? 2500 : Ganz(std::min(pmax, kDruckGrenze));
    int schritt = 5000, fein = 1000;
    if (P < 10000) {
        schritt = 500;
        fein = 100;
    } else if (P < 50000) {
        schritt = 2500;
        fein = 500;
    }
    const int q = P / schritt;
    const int ptop = (q + 1) * schritt;
    const int N = ptop / fein;
    std::vector<int> yi(std::size_t(N) + 1, D.bottom);
    for (int i = 1; i <= N; ++i) {
        yi[std::size_t(i)] = D.bottom - int((long long)hoehe * i / N);
        const int laenge = i % 5 == 0 ? Ganz(0.04 * breite) : Ganz(0.02 * breite);
        Linie(dc, D.left - laenge, yi[std::size_t(i)], D.left, yi[std::size_t(i)]);
    }

    // s_d axis: a section without diffusion resistance has none.
    const double gesamt = e->s_dSumme;
    int M = 0;
    double f = 0;
    SdAchseTeilen(gesamt, M, f);
    const double sx = gesamt > 0 && std::isfinite(gesamt) ? double(breite) / gesamt : 0.0;
    for (int j = 0; j <= M; ++j) {
        const int xj = D.left + Ganz(j * f * sx);
        Linie(dc, xj, D.bottom, xj, D.bottom + 5);
    }
    for (int j = 0; j < M; ++j) {
        const int xj = D.left + Ganz(j * f * sx);
        std::string label;
        if (f < 1) {
            if (j % 3 == 0) {
                label = Format("%4.2lf", j * f);
            }
        } else {
            const int jede = f <= 1000 ? 2 : (f <= 1000000 ? 3 : 4);
            if (j % jede == 0) {
                label = Format("%4li", long(j * f));
            }
        }
        if (!label.empty()) {
            dc.TextOut(xj - Textbreite(dc, label) / 2, D.bottom + 10, label.c_str());
        }
    }
    TBauteilGlaser& glaser = *w.Dokumentzustand<TVergleichZustand>().Glaser;
    if (M > 0) {
        const int x = glaser.IndexMitReturn(dc, D.right + 10, D.bottom + 5, " s", "d", 1, 1);
        glaser.IndexMitReturn(dc, x, D.bottom + 5, " in m ", "", 1, 1);
    }
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
    for (int m = 1; m <= q; ++m) {
        const std::string label = Format("%d", m * schritt);
        const int t = Textbreite(dc, label.substr(0, 5));
        const int ch = Texthoehe(dc, label);
        const int y = yi[std::size_t(std::min(5 * m, N))];
        Einzeilig(dc, label,
                  TRect(D.left - Ganz(1.5 * t) - Ganz(0.06 * breite),
                        y - ch / 2 - Ganz(0.01 * hoehe), D.left - Ganz(0.06 * breite),
                        y + ch / 2 + Ganz(0.01 * hoehe)),
                  DT_RIGHT);
    }
    dc.SelectObject(TPen(TColor::Black, 1));
    const TSize pa = dc.GetTextExtent("[Pa]");
    Einzeilig(dc, "[Pa]",
              TRect(D.left - pa.cx - 25, D.top, D.left - Ganz(0.01 * breite), D.top + pa.cy),
              DT_CENTER);
    dc.SelectObject(rahmen);
    Linie(dc, D.left, D.top, D.left, D.bottom);
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);

    // Layer boundaries and numbers.
    std::vector<int> x(std::size_t(n) + 1, D.left);
    for (int k = 1; k < n; ++k) {
        x[std::size_t(k)] =
            GanzZwischen(x[std::size_t(k) - 1] + Schicht(e, k - 1)->s_d * sx, D.left, D.right);
        Linie(dc, x[std::size_t(k)], D.top, x[std::size_t(k)], D.bottom);
    }
    x[std::size_t(n)] = D.right;
    // The numbers over the middle of their layers, each pushed past the one before in its row.
    // Many thin layers push them past the diagram: they then take further rows above it.
    const TSize g = dc.GetTextExtent("10");
    auto legen = [&](int reihen) {
        std::vector<int> xm(std::size_t(n) + 1, D.left);
        for (int k = 1; k <= n; ++k) {
            xm[std::size_t(k)] = GanzZwischen(
                x[std::size_t(k) - 1] + 0.5 * Schicht(e, k - 1)->s_d * sx, D.left, D.right);
            const int vor = k - reihen;
            const int breite = dc.GetTextExtent(vor < 10 ? "1" : "10").cx;
            if (vor >= 1 && k < n && xm[std::size_t(vor)] + breite > xm[std::size_t(k)]) {
                xm[std::size_t(k)] = xm[std::size_t(vor)] + breite;
            }
        }
        return xm;
    };
    int reihen = 1;
    std::vector<int> xm = legen(reihen);
    while (reihen < 4 && *std::max_element(xm.begin(), xm.end()) > D.right) {
        xm = legen(++reihen);
    }
    // Where even four rows leave numbers beyond the diagram, one row spread over its width
    // numbers every few layers.
    std::vector<int> breiten, mitten;
    bool passt = true;
    for (int k = 1; k <= n; ++k) {
        breiten.push_back(Textbreite(dc, std::to_string(k)));
        mitten.push_back(GanzZwischen(x[std::size_t(k) - 1] + 0.5 * Schicht(e, k - 1)->s_d * sx,
                                      D.left, D.right));
        passt = passt && xm[std::size_t(k)] + breiten.back() <= D.right;
    }
    // The last number stays at its layer: it must not run into the one before it in its row.
    if (n > reihen &&
        xm[std::size_t(n - reihen)] + breiten[std::size_t(n - reihen - 1)] > xm[std::size_t(n)]) {
        passt = false;
    }
    std::vector<int> xs(xm.begin() + 1, xm.end());
    if (!passt) {
        reihen = 1;
        xs = BeschriftungVerteilen(mitten, breiten, D.left, D.right, 2);
    }
    for (int k = 1; k <= n; ++k) {
        if (xs[std::size_t(k) - 1] == kAusgelassen) {
            continue;
        }
        const std::string nummer = std::to_string(k);
        const int reihe = (k - 1) % reihen;
        dc.TextOut(xs[std::size_t(k) - 1], D.top - (g.cy + Ganz(0.01 * hoehe)) - reihe * g.cy,
                   nummer.c_str());
    }

    const double sy = double(hoehe) / ptop;
    auto Y = [&](double p) { return D.top + Ganz((ptop - WertBegrenzt(p, 0, ptop)) * sy); };
    const TBtGrafikGroessen& gg = w.Layout.GrafikGroessen;
    // The letters stand at the start of their lines; where the lines begin close together,
    // the partial pressure's stands below the saturation pressure's.
    const int buchstabenhoehe = Texthoehe(dc, " a ");
    const int ya = Y(ps[0]) - 10;
    const int yb = std::max(Y(pp[0]) - 10, ya + buchstabenhoehe);
    auto linie = [&](const TPen& stift, const std::vector<double>& werte, const char* buchstabe,
                     TColor farbe, int yBuchstabe) {
        dc.SelectObject(stift);
        dc.MoveTo(x[0], Y(werte[0]));
        dc.SetTextColor(farbe);
        dc.TextOut(D.left + 5, yBuchstabe, buchstabe);
        dc.SetTextColor(TColor::Black);
        dc.MoveTo(x[0], Y(werte[0]));
        for (int k = 1; k <= n; ++k) {
            DrawLineToXY(dc, x[std::size_t(k)], Y(werte[std::size_t(k)]), 10);
        }
    };
    linie(gg.StiftDampf, pp, " b ", gg.DampfdruckFarbe, yb);
    linie(gg.StiftSattdampf, ps, " a ", gg.SattdampfFarbe, ya);
    dc.SelectObject(TPen(TColor::Black, 1));
}

std::string Klima(double temperatur, double feuchte) {
    return std::string(FormelzeichenSetzen(" theta / phi: ")) + Format("%1.0lf", temperatur) +
           Ansi("°C / ") + Format("%1.0lf", feuchte * 100) + "% ";
}

// The height of the boundary-condition box below each graphic.
constexpr int kKastenhoehe = int(0.2 * kVergleichBezugshoehe);

void GlaserGrafik(TDatenWindow& w, TDC& dc, TRBauteil* b, TEinfachBauteil* e, const TRect& A,
                  bool zeichnen) {
    dc.SelectObject(w.Layout.TextGroessen.Schrift[SchriftFormel]);
    const int v = Texthoehe(dc, " 0,000 ");
    const TRect K(A.left, A.bottom, A.right, A.bottom + kKastenhoehe);
    BlockEnde(w, K.bottom + 4 * v);
    if (!zeichnen) {
        return;
    }
    const TPen schwarz(TColor::Black, 1);
    dc.SelectObject(schwarz);
    const int band = A.top + Ganz(0.05 * kVergleichBezugshoehe);
    Linie(dc, A.left, A.top, A.right, A.top);
    Linie(dc, A.left, band, A.right, band);
    Linie(dc, A.right, A.top, A.right, band);
    const int aw = A.right - A.left;
    const int ah = A.bottom - A.top;
    // The layer list below the diagram ends above the boundary-condition box: a long list
    // takes room from the diagram.
    const int liste = w.Dokumentzustand<TVergleichZustand>().ListeImBlock
                          ? (Glaserschichten(e) + 2) * Listenzeile(w, dc) + 10
                          : 0;
    const int dUnten = std::min(A.bottom - Ganz(0.2 * ah), A.bottom - liste);
    const TRect D(A.left + Ganz(0.2 * aw), A.top + Ganz(0.2 * ah), A.right - Ganz(0.2 * aw),
                  std::max(dUnten, A.top + Ganz(0.2 * ah) + 50));
    Umriss(dc, D);
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
    dc.SetTextColor(TColor::Black);
    const int c = Texthoehe(dc, " String ");
    dc.TextOut(D.left - 40, D.top - 3 * c, (" " + Text(7624) + " ").c_str());
    dc.TextOut(D.right, D.top - 3 * c, (" " + Text(7623) + " ").c_str());
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    const TRect bandRect(A.left, A.top, A.right, band);
    dc.FillRect(bandRect, TBrush(kBandGrau));
    if (b) {
        Einzeilig(dc, " " + std::string(b->Name), bandRect, DT_LEFT);
    }
    Einzeilig(dc, BereichsText(b, e, "  "), bandRect, DT_RIGHT);

    dc.FillRect(K, TBrush(w.Layout.UnterlegungsGroessen.Farben[2]));
    dc.SelectObject(w.Layout.TextGroessen.Schrift[SchriftFussnote]);
    const std::string rand = " " + Text(8370) + " ";
    const TSize tr = dc.GetTextExtent(rand.c_str());
    const int t = tr.cx, r = tr.cy;
    const int x0 = K.left + 10;
    auto zeile = [&](int nr, int x, const std::string& text) {
        const int y = K.top + 5 + (nr - 1) * r;
        Einzeilig(dc, text, TRect(x, y, K.right, y + r), DT_LEFT);
    };
    // The amounts of a component in contact with the soil are those of outside air: neither
    // they, the climate they come from, their headings nor the diagram are shown, a note says
    // why.
    const bool anwendbar = !b || b->GlaserNachweisAnwendbar();
    if (anwendbar) {
        zeile(1, x0, rand);
    }
    if (b && anwendbar) {
        zeile(2, x0 + t + 60, " " + Text(8371) + " ");
        zeile(2, x0 + 2 * t + 60, " " + Text(8372) + " ");
        const TKlima& k = b->Klima;
        zeile(3, x0, " " + Text(8373) + " ");
        zeile(3, x0 + t + 30, Klima(k.Theta_e_T, k.Phi_e_T));
        zeile(3, x0 + 2 * t + 40, Klima(k.Theta_e_V, k.Phi_e_V));
        zeile(4, x0, " " + Text(8374) + " ");
        zeile(4, x0 + t + 30, Klima(k.Theta_i_T, k.Phi_i_T));
        zeile(4, x0 + 2 * t + 40, Klima(k.Theta_i_V, k.Phi_i_V));
        zeile(5, x0, " " + Text(8375) + " ");
        zeile(5, x0 + t + 40, " " + Format("%1.0lf", k.t_T) + " " + Text(8376) + " ");
        zeile(5, x0 + 2 * t + 50, " " + Format("%1.0lf", k.t_V) + " " + Text(8376) + " ");
    }
    TBauteilGlaser& glaser = *w.Dokumentzustand<TVergleichZustand>().Glaser;
    const int y6 = K.top + 5 + 5 * r + 5;
    if (anwendbar) {
        glaser.IndexMitReturn(dc, x0, y6, (" " + Text(8100) + " W").c_str(), "T", 1, 1);
    }
    if (e && anwendbar) {
        char wert[64];
        dc.SelectObject(w.Layout.TextGroessen.Schrift[SchriftFormel]);
        DOR_odiruzi(wert, "%5.3lf", e->Diffusion.m_W_T);
        Einzeilig(dc, " " + std::string(wert) + Ansi(" kg/m² "),
                  TRect(x0 + 50, y6, A.right - 140, y6 + v), DT_RIGHT);
    }
    if (anwendbar) {
        glaser.IndexMitReturn(dc, x0, y6 + v, (" " + Text(8101) + " W").c_str(), "V", 1, 1);
    }
    if (e && anwendbar) {
        char wert[64];
        dc.SelectObject(w.Layout.TextGroessen.Schrift[SchriftFormel]);
        DOR_odiruzi(wert, "%5.3lf", e->Diffusion.m_V);
        Einzeilig(dc, " " + std::string(wert) + Ansi(" kg/m²     "),
                  TRect(x0 + 50, y6 + v, A.right - 10, y6 + 2 * v), DT_RIGHT);
    }
    if (e && anwendbar) {
        GlaserDiagramm(w, dc, b, e, D, schwarz);
    } else if (e) {
        dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
        const TRect mitte(D.left, D.top + (D.bottom - D.top) / 3, D.right, D.bottom);
        dc.DrawText(datenblatt::GlaserNichtAnwendbar().c_str(), -1, mitte,
                    DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    }
    dc.SelectObject(schwarz);
    Umriss(dc, A);
    Linie(dc, K.left, K.top, K.left, K.bottom);
    Linie(dc, K.left, K.bottom, K.right, K.bottom);
    Linie(dc, K.right, K.bottom, K.right, K.top);
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
}

// The heights of the Glaser graphics' block: without the layer lists and what the lists add
// inside the frames.
TListenhoehen GlaserHoehen(TDatenWindow& w, TDC& dc, TEinfachBauteil* e1, TEinfachBauteil* e2) {
    TSchriftBehalten behalten(dc);
    const int H = w.TextHoehe;
    dc.SelectObject(w.Layout.TextGroessen.Schrift[SchriftFormel]);
    const int v = Texthoehe(dc, " 0,000 ");
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    const int c = Texthoehe(dc, " String ");
    const int nmax = std::max(Schichtanzahl(e1), Schichtanzahl(e2));
    return {Ganz(0.02 * H) + Ganz(0.5 * H) + kKastenhoehe + 4 * v,
            nmax * std::min(c, Listenzeile(w, dc))};
}

void GlaserBlock(TDatenWindow& w, TDC& dc, TRBauteil* b1, TEinfachBauteil* e1, TRBauteil* b2,
                 TEinfachBauteil* e2, int zeichnen) {
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    dc.SetBkMode(TRANSPARENT);
    const int nmax = std::max(Schichtanzahl(e1), Schichtanzahl(e2));
    const int c = Texthoehe(dc, " String ");
    const TBlock& blk = w.AktuellerBlock;
    const int H = w.TextHoehe;
    const int L = blk.Links;
    const int oben = blk.Oben + Ganz(0.02 * H);
    // The layer lists grow the graphics where the page has room for them; else they follow
    // in blocks of their own.
    const TListenhoehen hoehen = GlaserHoehen(w, dc, e1, e2);
    const bool innen = ListenImBlock(w, blk.Index, hoehen.ohne, hoehen.liste);
    w.Dokumentzustand<TVergleichZustand>().ListeImBlock = innen;
    const int zeile = innen ? std::min(c, Listenzeile(w, dc)) : 0;
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    TRect A(L, oben, L + Ganz(0.5 * (blk.Rechts - blk.Links)), oben + Ganz(0.5 * H) + nmax * zeile);
    const bool z = zeichnen == 1;
    GlaserGrafik(w, dc, b1, e1, A, z);
    const int unten = w.AktuellerBlock.Unten;
    TRect A2(A.right, A.top, blk.Rechts, A.bottom);
    GlaserGrafik(w, dc, b2, e2, A2, z);
    BlockEnde(w, std::max(unten, w.AktuellerBlock.Unten));
    if (!z) {
        dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
        return;
    }
    // The legend below the boundary-condition boxes.
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
    const int h = Texthoehe(dc, " " + Text(8368) + " ");
    const int basis = A.bottom + kKastenhoehe + 10;
    const TBtGrafikGroessen& g = w.Layout.GrafikGroessen;
    dc.SelectObject(g.StiftSattdampf);
    dc.MoveTo(L, basis + Ganz(0.5 * h));
    DrawLineToXY(dc, L + 60, basis + Ganz(0.5 * h), 10);
    dc.SetTextColor(g.SattdampfFarbe);
    dc.TextOut(L + 70, basis, (" a - " + Text(8369) + " ").c_str());
    dc.SelectObject(g.StiftDampf);
    dc.MoveTo(L, basis + Ganz(1.5 * h));
    DrawLineToXY(dc, L + 60, basis + Ganz(1.5 * h), 10);
    dc.SetTextColor(g.DampfdruckFarbe);
    dc.TextOut(L + 70, basis + h, (" b - " + Text(8368) + " ").c_str());
    dc.SetTextColor(TColor::Black);
    dc.SelectObject(TPen(TColor::Black, 1));
}

// ---- Layer lists of their own ---------------------------------------------------------------

// The rows of a section's list: the layers of the temperature profile, or those the Glaser
// diagram considers.
int Listenzeilen(TEinfachBauteil* e, bool glaser) {
    return glaser ? (e ? Glaserschichten(e) : 0) : Schichtanzahl(e);
}

// The text whole where it fits `breite` units, else cut and ended with "...".
std::string Passend(TDC& dc, const std::string& t, int breite) {
    if (Textbreite(dc, t) <= breite) {
        return t;
    }
    std::string k = t;
    while (!k.empty() && Textbreite(dc, k + "...") > breite) {
        k.pop_back();
    }
    return k + "...";
}

struct TListenblock {
    TRBauteil* b1;
    TEinfachBauteil* e1;
    TRBauteil* b2;
    TEinfachBauteil* e2;
    bool glaser;
    int grafik; // the block of the graphics
};

int Listenkopf(TDatenWindow& w, TDC& dc) {
    TSchriftBehalten behalten(dc);
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    return Texthoehe(dc, " String ") + 4;
}

// True when the lists stand inside the graphics' frames (their own blocks stay empty).
bool ListenInnen(TDatenWindow& w, TDC& dc, const TListenblock& l) {
    const TListenhoehen h =
        l.glaser ? GlaserHoehen(w, dc, l.e1, l.e2) : TemperaturHoehen(w, dc, l.b1, l.e1, l.e2);
    return ListenImBlock(w, l.grafik, h.ohne, h.liste);
}

// Rows von .. bis - 1 of both lists, each in its graphic's half of the page, a row as inside the
// frame: number and material on the left, the thickness or s_d on the right; the first rows
// under a heading with component and section.
void SchichtlistenBlock(TDatenWindow& w, TDC& dc, const TListenblock& l, int von, int bis,
                        int zeichnen) {
    TBlock& blk = w.AktuellerBlock;
    if (ListenInnen(w, dc, l)) {
        BlockEnde(w, blk.Oben);
        return;
    }
    const int kopf = von == 0 ? Listenkopf(w, dc) : 0;
    const int zeile = Listenzeile(w, dc);
    BlockEnde(w, blk.Oben + kopf + (bis - von) * zeile + 4);
    if (zeichnen != 1) {
        return;
    }
    dc.SetTextColor(TColor::Black);
    const int mitte = blk.Links + Ganz(0.5 * (blk.Rechts - blk.Links));
    const struct {
        TRBauteil* b;
        TEinfachBauteil* e;
        int links, rechts;
    } haelften[2] = {{l.b1, l.e1, blk.Links, mitte}, {l.b2, l.e2, mitte, blk.Rechts}};
    for (const auto& h : haelften) {
        if (!h.e) {
            continue;
        }
        const int x0 = h.links + 10;
        const int x1 = h.rechts - 10;
        int y = blk.Oben;
        if (kopf > 0) {
            dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
            const std::string name =
                " " + std::string(h.b ? h.b->Name : "") + BereichsText(h.b, h.e, "");
            dc.TextOut(x0, y, Passend(dc, name, x1 - x0).c_str());
            y += kopf;
        }
        ListenschriftWaehlen(w, dc);
        const int n = Listenzeilen(h.e, l.glaser);
        const int nummernbreite = Textbreite(dc, std::to_string(std::max(n, 1)));
        for (int k = von; k < bis && k < n; ++k) {
            const TSchicht* sch = Schicht(h.e, k);
            const double wert = sch ? (l.glaser ? sch->s_d : sch->Dicke * 0.001) : 0.0;
            const std::string zahl = " " + Format("%4.3lf", wert) + " " + " m ";
            const int zb = Textbreite(dc, zahl);
            // The numbers right-aligned in a column of their own, the names after them.
            const std::string nummer = std::to_string(k + 1);
            const int xn = x0 + nummernbreite - Textbreite(dc, nummer);
            const int xs = x0 + nummernbreite + Textbreite(dc, "   ");
            const int yk = y + (k - von) * zeile;
            dc.TextOut(xn, yk, nummer.c_str());
            dc.TextOut(xs, yk, Passend(dc, sch ? sch->Name : "", x1 - zb - xs - 4).c_str());
            dc.TextOut(x1 - zb, yk, zahl.c_str());
        }
    }
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
}

// The lists' own blocks after the graphics' block: as many as a page needs for the longest
// list, a whole page of rows each; empty where the lists stand inside the graphics.
void Schichtlisten(TDatenWindow& w, TDC& dc, int zeichnen, const TListenblock& l) {
    const int n = std::max(Listenzeilen(l.e1, l.glaser), Listenzeilen(l.e2, l.glaser));
    const int zeile = std::max(1, Listenzeile(w, dc));
    const int jeBlock = std::max(1, (w.GroessteBlockhoehe() - Listenkopf(w, dc) - 4) / zeile);
    for (int von = 0; von < n; von += jeBlock) {
        const int bis = std::min(n, von + jeBlock);
        w.BlockAusgeben(dc, l.b1, l.e1, l.b2, l.e2, 0, 1, 0, zeichnen,
                        [&](TDC& d, TRBauteil*, TEinfachBauteil*, TRBauteil*, TEinfachBauteil*,
                            int z) { SchichtlistenBlock(w, d, l, von, bis, z); });
    }
}

} // namespace

// ---- Axis divisions ----------------------------------------------------------------------

void DickenachseTeilen(double L, int& anzahl, double& intervall) {
    anzahl = 0;
    intervall = 0;
    if (!(L > 0) || !std::isfinite(L)) {
        return;
    }
    int e = 0;
    const bool geteilt = L > 100;
    if (geteilt) {
        while (L >= 1000 && e < kHoechstSchritte) {
            L /= 10;
            ++e;
        }
    } else {
        while (L <= 100 && e < kHoechstSchritte) {
            L *= 10;
            ++e;
        }
    }
    const int u = L <= 250 ? 10 : L <= 500 ? 20 : L <= 750 ? 30 : 40;
    anzahl = int(L) / u;
    intervall = geteilt ? u * std::pow(10.0, e) : u / std::pow(10.0, e);
}

void SdAchseTeilen(double X, int& anzahl, double& intervall) {
    anzahl = 0;
    intervall = 0;
    if (!(X > 0) || !std::isfinite(X)) {
        return;
    }
    int e = 0;
    const bool geteilt = X > 10;
    if (geteilt) {
        while (X >= 100 && e < kHoechstSchritte) {
            X /= 10;
            ++e;
        }
    } else {
        while (X <= 10 && e < kHoechstSchritte) {
            X *= 10;
            ++e;
        }
    }
    const int u = X <= 25 ? 1 : X <= 50 ? 2 : X <= 75 ? 3 : 4;
    anzahl = int(X) / u;
    intervall = geteilt ? u * std::pow(10.0, e) : u / std::pow(10.0, e);
}

bool StarkBelueftet(const TSchicht& s) {
    return s.Schluessel.Datenbank == 0 && s.Schluessel.Gruppe == 9 && s.Schluessel.Nummer == 3;
}

TVergleichZustand::TVergleichZustand() = default;
TVergleichZustand::~TVergleichZustand() = default;

// ---- Page drivers ------------------------------------------------------------------------

namespace {
TVergleichZustand& Zustand(TDatenWindow& w) {
    TVergleichZustand& z = w.Dokumentzustand<TVergleichZustand>();
    if (!z.Glaser) {
        z.Glaser = std::make_unique<TBauteilGlaser>(
            &w.Layout.GrafikGroessen, &w.Layout.TextGroessen, &w.Layout.UnterlegungsGroessen);
    }
    return z;
}
} // namespace

void TemperaturVergleichSeiten(TDatenWindow& w, TDC& dc, int zeichnen) {
    Zustand(w);
    const bool einBauteil = w.Ausgabeart == 12;
    Kopfbloecke(w, dc, zeichnen, einBauteil ? 8362 : 8361);
    auto block = [&](TDC& d, TRBauteil* b1, TEinfachBauteil* e1, TRBauteil* b2, TEinfachBauteil* e2,
                     int z) { TemperaturverlaufBlock(w, d, b1, e1, b2, e2, z); };
    TRBauteil* b = ErstesBauteil(w);
    // A row of graphics and the lists of its layers where they do not fit inside.
    auto zeile = [&](TRBauteil* b1, TEinfachBauteil* e1, TRBauteil* b2, TEinfachBauteil* e2,
                     int n) {
        const int grafik = w.AktuellerBlock.Index;
        w.BlockAusgeben(dc, b1, e1, b2, e2, 0, n, 0, zeichnen, block);
        Schichtlisten(w, dc, zeichnen, {b1, e1, b2, e2, false, grafik});
    };
    if (einBauteil) {
        const int n = Bereichsanzahl(b);
        for (int k = 0; k + 1 < n; k += 2) {
            zeile(b, b->Flaechenanteile[k], b, b->Flaechenanteile[k + 1], n);
        }
        if (n % 2 == 1) {
            zeile(b, b->Flaechenanteile[n - 1], nullptr, nullptr, n);
        }
    } else if (b && w.VergleichBereich1) {
        zeile(b, w.VergleichBereich1, w.VergleichBauteil2,
              w.VergleichBauteil2 ? w.VergleichBereich2 : nullptr, 1);
    }
    w.EingabefeldAusgeben(dc, zeichnen, -1, -1);
}

void GlaserVergleichSeiten(TDatenWindow& w, TDC& dc, int zeichnen) {
    Zustand(w);
    Kopfbloecke(w, dc, zeichnen, 8363);
    TRBauteil* b1 = ErstesBauteil(w);
    // Both components and sections are needed; a pair that left the project is not drawn.
    if (b1 && w.VergleichBereich1 && w.VergleichBauteil2 && w.VergleichBereich2) {
        const int grafik = w.AktuellerBlock.Index;
        w.BlockAusgeben(dc, b1, w.VergleichBereich1, w.VergleichBauteil2, w.VergleichBereich2, 0, 1,
                        0, zeichnen,
                        [&](TDC& d, TRBauteil* a, TEinfachBauteil* e, TRBauteil* b,
                            TEinfachBauteil* f, int z) { GlaserBlock(w, d, a, e, b, f, z); });
        Schichtlisten(
            w, dc, zeichnen,
            {b1, w.VergleichBereich1, w.VergleichBauteil2, w.VergleichBereich2, true, grafik});
    }
    w.EingabefeldAusgeben(dc, zeichnen, -1, -1);
}
