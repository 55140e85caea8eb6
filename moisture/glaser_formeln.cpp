// The formula sheet below the Glaser diagrams: the vapour fluxes as fractions, first with
// their symbols, then with the numbers, and the condensate and evaporation amounts.
#include "model/drawings/layout_einstellungen.h"
#include "model/physics/einfachbauteil.h"
#include "moisture/glaser_diagramm.h"
#include "moisture/glaser_intern.h"

using glaser::Ansi;
using glaser::Format;
using glaser::Formelwert;
using glaser::Ganz;

namespace {

// One element of a formula line: a base with an index (position 1 subscript, 0 superscript)
// or, with symbol set, the base in the symbol font.
struct TElement {
    std::string basis;
    std::string index;
    bool symbol = false;
};

TElement E(std::string basis, std::string index = "") {
    return {std::move(basis), std::move(index), false};
}
TElement Z(const char* index) {
    return {"Z", index, true};
}

std::string Druck(double p) {
    return Formelwert("%4.0lf", p);
}

const TTaupunkt* TaupunktVon(const TEinfachBauteil* e) {
    return e ? &e->Taupunkt : nullptr;
}

} // namespace

namespace {

// Writes the elements from x on; returns the x behind the last one.
template <class Painter>
int Zeile(Painter& p, TDC& dc, int x, int y, const std::vector<TElement>& elemente, int draw) {
    for (const TElement& e : elemente) {
        x = e.symbol ? p.SymIndexMitReturn(dc, x, y, e.basis.c_str(), e.index.c_str(), 1, draw)
                     : p.IndexMitReturn(dc, x, y, e.basis.c_str(), e.index.c_str(), 1, draw);
    }
    return x;
}

} // namespace

int TBauteilGlaser::IndexMitReturn(TDC& dc, int x, int y, const char* basis, const char* index,
                                   int position, int draw) {
    const TBtTextGroessen& tg = Texte();
    basis = basis ? basis : "";
    index = index ? index : "";
    dc.SelectObject(tg.Schrift[SchriftFormel]);
    const TSize b = dc.GetTextExtent(basis);
    if (draw && *basis) {
        dc.TextOut(x, y, basis);
    }
    dc.RestoreFont();
    dc.SelectObject(tg.Schrift[SchriftFormelIndex]);
    const TSize i = *index ? dc.GetTextExtent(index) : TSize(0, 0);
    const int iy = position == 1 ? y + b.cy - Ganz(0.75 * i.cy) : y - Ganz(0.25 * i.cy);
    if (draw && *index) {
        dc.TextOut(x + b.cx, iy, index);
    }
    dc.RestoreFont();
    return x + b.cx + i.cx + 5;
}

int TBauteilGlaser::SymIndexMitReturn(TDC& dc, int x, int y, const char* basis, const char* index,
                                      int position, int draw) {
    const TBtTextGroessen& tg = Texte();
    basis = basis ? basis : "";
    index = index ? index : "";
    dc.SelectObject(tg.Schrift[SchriftFormelSymbol]);
    const TSize b = dc.GetTextExtent(basis);
    if (draw && *basis) {
        dc.TextOut(x, y, basis);
    }
    dc.RestoreFont();
    dc.SelectObject(tg.Schrift[SchriftFormelIndex]);
    const TSize i = *index ? dc.GetTextExtent(index) : TSize(0, 0);
    const int iy = position == 1 ? y + b.cy - Ganz(0.75 * i.cy) : y - Ganz(0.25 * i.cy);
    if (draw && *index) {
        dc.TextOut(x + b.cx, iy, index);
    }
    dc.RestoreFont();
    return x + b.cx + i.cx + 5;
}

// --- Numerators ---

int TBauteilGlaser::FormelTaupunktZaehler(TDC& dc, int x, int y, int fall, int welche, int,
                                          int draw) {
    std::vector<TElement> e;
    if (welche == 0) {
        e = {E("p", "i"), E("-"), E("p", fall == 3 ? "sw" : "sw1")};
    } else if (welche == 2) {
        if (fall == 4) {
            e = {E("p", "sw1"), E("-"), E("p", "sw2")};
        }
    } else {
        e = {E("p", fall == 3 ? "sw" : "sw2"), E("-"), E("p", "e")};
    }
    return Zeile(*this, dc, x, y, e, draw) - x;
}

int TBauteilGlaser::CalcTaupunktZaehler(TDC& dc, int x, int y, int fall, int welche, int,
                                        int draw) {
    const TGlaserFormelWerte& w = GlaserFormelWerte;
    std::vector<TElement> e;
    if (welche == 0) {
        e = {E(Druck(w.piT)), E("-"), E(Druck(fall == 3 ? w.pswT : w.psw1T))};
    } else if (welche == 2) {
        if (fall == 4) {
            e = {E(Druck(w.psw1T)), E("-"), E(Druck(w.psw2T))};
        }
    } else {
        e = {E(Druck(fall == 3 ? w.pswT : w.psw2T)), E("-"), E(Druck(w.peT))};
    }
    return Zeile(*this, dc, x, y, e, draw) - x;
}

int TBauteilGlaser::FormelVerdunstungZaehler(TDC& dc, int x, int y, int, int welche, int draw) {
    std::vector<TElement> e;
    if (welche == 0) {
        e = {E("p", "sw"), E("-"), E("p", "i")};
    } else if (welche == 2) {
        const TTaupunkt* t = TaupunktVon(EinfachBauteil);
        const int vf = t ? t->ZweiTaupunkteFall : 0;
        if (vf == 1) {
            e = {E("p", "sw"), E("-"), E("p", "i")};
        } else if (vf == 2) {
            e = {E("p", "sw"), E("-"), E("p", "e")};
        }
    } else {
        e = {E("p", "sw"), E("-"), E("p", "e")};
    }
    return Zeile(*this, dc, x, y, e, draw) - x;
}

int TBauteilGlaser::CalcVerdunstungZaehler(TDC& dc, int x, int y, int fall, int welche, int draw) {
    const TGlaserFormelWerte& w = GlaserFormelWerte;
    const TTaupunkt* t = TaupunktVon(EinfachBauteil);
    const int vf = t ? t->ZweiTaupunkteFall : 0;
    double psw = w.pswV;
    if (fall == 4) {
        if (welche == 0) {
            psw = w.psw1V;
        } else if (welche == 1) {
            psw = w.psw2V;
        } else {
            psw = vf == 1 ? w.psw2V : w.psw1V;
        }
    }
    std::vector<TElement> e;
    if (welche == 0) {
        e = {E(Druck(psw)), E("-"), E(Druck(w.piV))};
    } else if (welche == 2) {
        if (vf == 1) {
            e = {E(Druck(psw)), E("-"), E(Druck(w.piV))};
        } else if (vf == 2) {
            e = {E(Druck(psw)), E("-"), E(Druck(w.peV))};
        }
    } else {
        e = {E(Druck(psw)), E("-"), E(Druck(w.peV))};
    }
    return Zeile(*this, dc, x, y, e, draw) - x;
}

// --- Denominators ---

int TBauteilGlaser::FormelTaupunktNenner(TDC& dc, int x, int y, int welche, int draw) {
    const std::vector<TElement> e = {E(""), Z(welche == 0 ? "i" : welche == 1 ? "e" : "z")};
    return Zeile(*this, dc, x, y, e, draw) - x;
}

int TBauteilGlaser::FormelVerdunstungNenner(TDC& dc, int x, int y, int fall, int welche, int draw) {
    std::vector<TElement> e;
    if (welche == 0) {
        if (fall == 5) {
            e = {E(""), Z("i"), E(" + 0,5 \xB7"), E(""), Z("z")};
        } else {
            e = {E(""), Z("i")};
        }
    } else if (welche == 2) {
        const TTaupunkt* t = TaupunktVon(EinfachBauteil);
        const int vf = t ? t->ZweiTaupunkteFall : 0;
        e = {E(""), Z(vf == 2 ? "e" : "i")};
    } else {
        if (fall == 5) {
            e = {E("0,5 \xB7 "), Z("z"), E(" + "), Z("e")};
        } else {
            e = {E(""), Z("e")};
        }
    }
    return Zeile(*this, dc, x, y, e, draw) - x;
}

namespace {

// The resistance in "%4.2lf" followed by "*10" with the superscript "6".
template <class Painter> int Widerstand(Painter& p, TDC& dc, int x, int y, double z, int draw) {
    const std::string wert = Formelwert("%4.2lf", z);
    int xe = p.IndexMitReturn(dc, x, y, wert.c_str(), "", 1, draw);
    xe = p.IndexMitReturn(dc, xe, y,
                          "\xB7"
                          "10",
                          "6", 0, draw);
    return xe - x;
}

} // namespace

int TBauteilGlaser::CalcTaupunktNenner(TDC& dc, int x, int y, int fall, int welche, int, int draw) {
    const TGlaserFormelWerte& w = GlaserFormelWerte;
    double z;
    if (welche == 0) {
        z = fall == 3 ? w.ZEinzel.ZiT : w.ZEbene1.ZiT;
    } else if (welche == 2) {
        const TTaupunkt* t = TaupunktVon(EinfachBauteil);
        z = t ? t->Z_zwischen : 0;
    } else {
        z = fall == 3 ? w.ZEinzel.ZeT : fall == 4 ? w.ZEbene2.ZeT : w.ZEbene1.ZeT;
    }
    return Widerstand(*this, dc, x, y, z, draw);
}

int TBauteilGlaser::CalcVerdunstungNenner(TDC& dc, int x, int y, int fall, int welche, int draw) {
    const TGlaserFormelWerte& w = GlaserFormelWerte;
    double z;
    if (welche == 0) {
        z = fall == 3 ? w.ZEinzel.ZiV : w.ZEbene1.ZiV;
    } else if (welche == 2) {
        const TTaupunkt* t = TaupunktVon(EinfachBauteil);
        const int vf = t ? t->ZweiTaupunkteFall : 0;
        z = vf == 2 ? w.ZEbene1.ZeV : w.ZEbene2.ZiV;
    } else {
        z = fall == 3 ? w.ZEinzel.ZeV : fall == 4 ? w.ZEbene2.ZeV : w.ZEbene1.ZeV;
    }
    return Widerstand(*this, dc, x, y, z, draw);
}

// --- Fraction lines ---

namespace {

const char* FlussIndex(int welche, bool verdunstung) {
    if (welche == 0) {
        return "i";
    }
    if (welche == 1) {
        return "e";
    }
    return verdunstung ? "zus" : "z";
}

} // namespace

int TBauteilGlaser::FormelTaupunkt(TDC& dc, int x, int y, TSize groesse, int fall, int welche,
                                   int draw) {
    const int cy = groesse.cy;
    const int yl = Ganz(y - cy * 0.5);
    int x1 = IndexMitReturn(dc, x, yl, "g", FlussIndex(welche, false), 1, draw);
    x1 = IndexMitReturn(dc, x1, yl, " = ", "", 1, draw);
    const int wz = FormelTaupunktZaehler(dc, x1, y - cy, fall, welche, draw, 0);
    FormelTaupunktZaehler(dc, x1 + 10, y - cy, fall, welche, draw, 1);
    const int laenge = wz + 20;
    if (draw) {
        dc.MoveTo(x1, y);
        dc.LineTo(x1 + laenge, y);
    }
    const int wn = FormelTaupunktNenner(dc, x1, y, welche, 0);
    FormelTaupunktNenner(dc, Ganz(x1 + (laenge - wn) * 0.5), y, welche, draw);
    return x1 + laenge;
}

int TBauteilGlaser::FormelVerdunstung(TDC& dc, int x, int y, TSize groesse, int fall, int welche) {
    const int cy = groesse.cy;
    const int yl = Ganz(y - cy * 0.5);
    int x1 = IndexMitReturn(dc, x, yl, "g", FlussIndex(welche, true), 1, 1);
    x1 = IndexMitReturn(dc, x1, yl, " = ", "", 1, 1);
    const int wz = FormelVerdunstungZaehler(dc, x1, y - cy, fall, welche, 0);
    const int wn = FormelVerdunstungNenner(dc, x1, y, fall, welche, 0);
    int laenge;
    if (fall == 5) {
        // The zone's denominator is the wider part: the numerator is centred over it.
        laenge = wn + 20;
        FormelVerdunstungZaehler(dc, Ganz(x1 + (laenge - wz) * 0.5), y - cy, fall, welche, 1);
    } else {
        laenge = wz + 20;
        FormelVerdunstungZaehler(dc, x1 + 10, y - cy, fall, welche, 1);
    }
    dc.MoveTo(x1, y);
    dc.LineTo(x1 + laenge, y);
    FormelVerdunstungNenner(dc, Ganz(x1 + (laenge - wn) * 0.5), y, fall, welche, 1);
    return x1 + laenge;
}

int TBauteilGlaser::CalcTaupunkt(TDC& dc, int x, int y, TSize groesse, int fall, int welche,
                                 int draw) {
    const int cy = groesse.cy;
    const int x1 = IndexMitReturn(dc, x, Ganz(y - cy * 0.5), " = ", "", 1, draw);
    const int wz = CalcTaupunktZaehler(dc, x1, y - cy, fall, welche, draw, 0);
    CalcTaupunktZaehler(dc, x1 + 10, y - cy, fall, welche, draw, 1);
    const int laenge = wz + 20;
    if (draw) {
        dc.MoveTo(x1, y);
        dc.LineTo(x1 + laenge, y);
    }
    const int wn = CalcTaupunktNenner(dc, x1, y, fall, welche, draw, 0);
    CalcTaupunktNenner(dc, Ganz(x1 + (laenge - wn) * 0.5), y, fall, welche, draw, 1);
    return 0;
}

int TBauteilGlaser::CalcVerdunstung(TDC& dc, int x, int y, TSize groesse, int fall, int welche) {
    const int cy = groesse.cy;
    const int x1 = IndexMitReturn(dc, x, Ganz(y - cy * 0.5), " = ", "", 1, 1);
    const int wz = CalcVerdunstungZaehler(dc, x1, y - cy, fall, welche, 0);
    CalcVerdunstungZaehler(dc, x1 + 10, y - cy, fall, welche, 1);
    const int laenge = wz + 20;
    dc.MoveTo(x1, y);
    dc.LineTo(x1 + laenge, y);
    const int wn = CalcVerdunstungNenner(dc, x1, y, fall, welche, 0);
    CalcVerdunstungNenner(dc, Ganz(x1 + (laenge - wn) * 0.5), y, fall, welche, 1);
    return 0;
}

// --- One box ---

namespace {

// An element of an amount line: a base with an index, the superscript "*10^-3", or an
// advance of the x by 10.
struct TMengenElement {
    enum Art { Text, Hoch, Vor } art;
    std::string basis;
    std::string index;
};

TMengenElement T(std::string basis, std::string index = "") {
    return {TMengenElement::Text, std::move(basis), std::move(index)};
}
const TMengenElement kVor{TMengenElement::Vor, "", ""};
const TMengenElement kMal10HochMinus3{TMengenElement::Hoch,
                                      "\xB7"
                                      "10",
                                      "-3"};

} // namespace

void TBauteilGlaser::FormelDiffusion(TDC& dc, TRect kasten, int periode, int fall) {
    TGlaserFormelWerte& w = GlaserFormelWerte;
    const TTaupunkt* t = TaupunktVon(EinfachBauteil);
    const int sektionFall = t ? t->Fall : fall;
    const int vf = t ? t->ZweiTaupunkteFall : 0;

    const int x0 = kasten.left + 20;
    dc.SelectObject(Texte().Schrift[SchriftFormel]);
    const TSize a = dc.GetTextExtent("A");
    dc.RestoreFont();
    const int cy = a.cy;
    int y = kasten.top + 2 * cy;
    dc.SelectObject(TPen(TColor::Black, 1));

    auto flussZeile = [&](int welche) {
        if (periode == 1) {
            const int xe = FormelTaupunkt(dc, x0, y, a, fall, welche, 1);
            CalcTaupunkt(dc, xe, y, a, fall, welche, 1);
        } else {
            const int xe = FormelVerdunstung(dc, x0, y, a, fall, welche);
            CalcVerdunstung(dc, xe, y, a, fall, welche);
        }
    };

    // The additional flux of two planes in the evaporation period is computed here, in
    // g/(m² h) from Pa over 10^6 m² h Pa/kg.
    if (periode != 1 && sektionFall == 4) {
        if (vf == 1) {
            w.gInnen2V = Formelwert("%4.3lf", (w.psw2V - w.piV) / w.ZEbene2.ZiV * 0.001);
        } else if (vf == 2) {
            w.gAussen1V = Formelwert("%4.3lf", (w.psw1V - w.peV) / w.ZEbene1.ZeV * 0.001);
        }
    }

    flussZeile(0);
    if (sektionFall == 4 && (periode == 1 || vf != 0)) {
        y += 3 * cy;
        flussZeile(2);
    }
    y += 3 * cy;
    flussZeile(1);

    y += 3 * cy;
    const std::string einheit = Ansi(" kg/m²");
    // One amount line from xStart; the unit follows the last element when mitEinheit.
    auto mengenZeile = [&](int xStart, const std::vector<TMengenElement>& elemente,
                           bool mitEinheit) {
        int x = xStart;
        for (const TMengenElement& e : elemente) {
            if (e.art == TMengenElement::Vor) {
                x += 10;
            } else {
                x = IndexMitReturn(dc, x, y, e.basis.c_str(), e.index.c_str(),
                                   e.art == TMengenElement::Hoch ? 0 : 1, 1);
            }
        }
        if (mitEinheit) {
            dc.SelectObject(Texte().Schrift[SchriftFormel]);
            dc.TextOut(x, y, einheit.c_str());
            dc.RestoreFont();
        }
        y += 2 * cy;
    };

    if (periode == 1) {
        if (fall == 4) {
            mengenZeile(x0,
                        {T("m", "W,T1"), T(" = "), kVor, T("t", "T"), T("\xB7 ( g", "i"),
                         T("- g", "z"), T(")")},
                        false);
            mengenZeile(x0 + 10,
                        {T(" ="), kVor, T(w.tT), T("\xB7 ( "), T(w.gEin1T), T("-"), T(w.gAus1T),
                         T(")"), kMal10HochMinus3, T(" = "), kVor, T(w.mW1T)},
                        true);
            mengenZeile(x0,
                        {T("m", "W,T2"), T(" = "), kVor, T("t", "T"), T("\xB7 ( g", "z"),
                         T("- g", "e"), T(")")},
                        false);
            mengenZeile(x0 + 10,
                        {T(" ="), kVor, T(w.tT), T("\xB7 ( "), T(w.gEin2T), T("-"), T(w.gAus2T),
                         T(")"), kMal10HochMinus3, T(" = "), kVor, T(w.mW2T)},
                        true);
        } else {
            mengenZeile(x0,
                        {T("m", "W,T"), T(" = "), kVor, T("t", "T"), T("\xB7 ( g", "i"),
                         T("- g", "e"), T(")")},
                        false);
            mengenZeile(x0 + 10,
                        {T(" ="), kVor, T(w.tT), T("\xB7 ( "), T(w.gEin1T), T("-"), T(w.gAus1T),
                         T(")"), kMal10HochMinus3, T(" = "), kVor, T(w.mWT)},
                        true);
        }
    } else if (fall == 4) {
        std::vector<TMengenElement> z1 = {T("m", "W,V"),   T(" ="),          kVor,
                                          T("t", "i"),     T("\xB7 g", "i"), T("+ t", "e"),
                                          T("\xB7 g", "e")};
        std::vector<TMengenElement> z2 = {
            T(" = ("), kVor, T(w.tInnen1V),  T("\xB7 "), T(w.gInnen1V),
            T("+"),    kVor, T(w.tAussen2V), T("\xB7 "), T(w.gAussen2V)};
        if (vf == 1 || vf == 2) {
            z1.push_back(T("+ t", "zus"));
            z1.push_back(T("\xB7 g", "zus"));
            z2.push_back(T("+"));
            z2.push_back(kVor);
            z2.push_back(T(vf == 1 ? w.tInnen2V : w.tAussen1V));
            z2.push_back(T("\xB7 "));
            z2.push_back(T(vf == 1 ? w.gInnen2V : w.gAussen1V));
        }
        z2.push_back(T(")"));
        z2.push_back(kMal10HochMinus3);
        mengenZeile(x0, z1, false);
        mengenZeile(x0 + 10, z2, false);
        mengenZeile(x0 + 10, {T(" = "), kVor, T(w.mWV)}, true);
    } else {
        mengenZeile(
            x0,
            {T("m", "W,V"), T(" ="), kVor, T("t", "V"), T("\xB7 ( g", "i"), T("+ g", "e"), T(")")},
            false);
        mengenZeile(x0 + 10,
                    {T(" ="), kVor, T(w.tV), T("\xB7 ( "), T(w.gInnen1V), T("+"), T(w.gAussen1V),
                     T(")"), kMal10HochMinus3, T(" = "), kVor, T(w.mWV)},
                    true);
    }
    dc.RestoreFont();
    dc.RestorePen();
}
