#include "plant_tables/lueftung.h"

#include "plant_tables/tabellendaten.h"
#include "plant_tables/tabellensicht.h"

#include <cstddef>
#include <cstring>

using namespace kvanlage_intern;

static_assert(offsetof(TLueftungsanlagen, TabC2_1) == 4);
static_assert(offsetof(TLueftungsanlagen, TabC2_4) == 4 + 534 * 8);

namespace {

// Area grid of C.2-2 (its columns).
constexpr double C2_2Raster[5] = {100, 150, 200, 300, 500};
// Grid of the remaining heat demand of C.2-3d and C.2-3f, falling.
constexpr double QRaster[8] = {80, 70, 60, 50, 40, 30, 20, 15};

} // namespace

TLueftungsanlagen::TLueftungsanlagen() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    KV_TABELLE_KOPIEREN(TLueftungsanlagen, TabC2_1);
    KV_TABELLE_KOPIEREN(TLueftungsanlagen, TabC2_2);
    KV_TABELLE_KOPIEREN(TLueftungsanlagen, TabC2_3a);
    KV_TABELLE_KOPIEREN(TLueftungsanlagen, TabC2_3b);
    KV_TABELLE_KOPIEREN(TLueftungsanlagen, TabC2_3c);
    KV_TABELLE_KOPIEREN(TLueftungsanlagen, TabC2_3d);
    KV_TABELLE_KOPIEREN(TLueftungsanlagen, WertC2_3e);
    KV_TABELLE_KOPIEREN(TLueftungsanlagen, TabC2_3f);
    KV_TABELLE_KOPIEREN(TLueftungsanlagen, WertC2_3g);
    KV_TABELLE_KOPIEREN(TLueftungsanlagen, TabC2_4);
}

double TLueftungsanlagen::Ergebnis(double wert) {
    if (!WertVorhanden(wert)) {
        BereichVerlassen = 1;
    }
    return wert;
}

double TLueftungsanlagen::GetTabC2_1(short a, short b, short c) {
    const TTabellenSicht t(&TabC2_1, 7, 1);
    if (a == 1) {
        return Ergebnis(Zellwert(t.Zelle(6, 0)));
    }
    if (b < 0 || b > 2) {
        return Ergebnis(KeinWert);
    }
    return Ergebnis(Zellwert(t.Zelle(b + (c == 1 ? 3 : 0), 0)));
}

// The bracket is found on every call from the A_N passed; the flag reports any call that was
// held at an end of the grid.
double TLueftungsanlagen::GetTabC2_2(short a, short b, double A_N) {
    if (a < 0 || a > 2 || b < 0 || b > 6 || !WertVorhanden(A_N)) {
        return Ergebnis(KeinWert);
    }
    const TTabellenSicht t(&TabC2_2, 21, 5);
    const int zeile = a * 7 + b;
    int k = 0;
    double unten = C2_2Raster[0], oben = C2_2Raster[1];
    for (int g = 1; g <= 3; ++g) {
        if (A_N >= C2_2Raster[g]) {
            k = g;
            unten = C2_2Raster[g];
            oben = C2_2Raster[g + 1];
        }
    }
    bool begrenzt = false;
    if (A_N < C2_2Raster[0]) {
        k = 0;
        begrenzt = true;
    } else if (A_N > oben) {
        k = 4;
        begrenzt = true;
    }
    if (begrenzt) {
        Begrenzt_C2_2 = BereichVerlassen = 1;
        return Ergebnis(Zellwert(t.Zelle(zeile, k)));
    }
    return Ergebnis(Interpolieren(A_N, unten, oben, t.Zelle(zeile, k), t.Zelle(zeile, k + 1)));
}

double TLueftungsanlagen::GetTabC2_3a(short a, short b) {
    if (a == 0) {
        return 0.0;
    }
    if (a < 1 || a > 2 || b < 0 || b > 6) {
        return Ergebnis(KeinWert);
    }
    return Ergebnis(Zellwert(TTabellenSicht(&TabC2_3a, 2, 7).Zelle(a - 1, b)));
}

double TLueftungsanlagen::GetTabC2_3b(short a, short b) {
    if (a < 0 || a > 7 || b < 0 || b > 6) {
        return Ergebnis(KeinWert);
    }
    return Ergebnis(Zellwert(TTabellenSicht(&TabC2_3b, 8, 7).Zelle(a, b)));
}

double TLueftungsanlagen::GetTabC2_3c(short a, short b) {
    if (a < 0 || a > 3 || b < 0 || b > 6) {
        return Ergebnis(KeinWert);
    }
    return Ergebnis(Zellwert(TTabellenSicht(&TabC2_3c, 4, 7).Zelle(a, b)));
}

// Column g holds q = QRaster[g]; q in (QRaster[g + 1], QRaster[g]] is interpolated from column
// g towards column g + 1. Above 80 the first column holds, below 15 the last (begrenzt set).
// An even b selects row a·4 + b/2, an odd b the mean of that row and the next.
double TLueftungsanlagen::QWert(const void* tabelle, int gruppen, short a, short b, double q,
                                bool& begrenzt) {
    begrenzt = false;
    if (a < 0 || a >= gruppen || b < 0 || b > 6 || !WertVorhanden(q)) {
        return KeinWert;
    }
    const TTabellenSicht t(tabelle, gruppen * 4, 8);
    int g = 0;
    for (int s = 1; s <= 6; ++s) {
        if (q <= QRaster[s]) {
            g = s;
        }
    }
    if (q > QRaster[0]) {
        g = 0;
        begrenzt = true;
    } else if (q < QRaster[g + 1]) {
        g = 7;
        begrenzt = true;
    }
    auto zeilenwert = [&](int zeile) {
        if (begrenzt) {
            return Zellwert(t.Zelle(zeile, g));
        }
        return Interpolieren(q, QRaster[g], QRaster[g + 1], t.Zelle(zeile, g),
                             t.Zelle(zeile, g + 1));
    };
    const int h = b / 2;
    const int zeile = a * 4 + h;
    if (b % 2 == 0) {
        return zeilenwert(zeile);
    }
    const double w0 = zeilenwert(zeile);
    const double w1 = zeilenwert(zeile + 1);
    if (!WertVorhanden(w0) || !WertVorhanden(w1)) {
        return KeinWert;
    }
    return (w0 + w1) * 0.5;
}

double TLueftungsanlagen::GetTabC2_3d(short a, short b, double q) {
    bool begrenzt = false;
    const double wert = QWert(&TabC2_3d, 4, a, b, q, begrenzt);
    if (begrenzt) {
        Begrenzt_C2_3d = BereichVerlassen = 1;
    }
    return Ergebnis(wert);
}

double TLueftungsanlagen::GetTabC2_3f(short a, short b, double q) {
    bool begrenzt = false;
    const double wert = QWert(&TabC2_3f, 6, a, b, q, begrenzt);
    if (begrenzt) {
        Begrenzt_C2_3f = BereichVerlassen = 1;
    }
    return Ergebnis(wert);
}

double TLueftungsanlagen::GetTabC2_3e(short a) {
    return Ergebnis(Zellwert(TTabellenSicht(&WertC2_3e, 2, 1).Zelle(a <= 1 ? 0 : 1, 0)));
}

double TLueftungsanlagen::GetTabC2_3g(short a, double x) {
    const TTabellenSicht t(&WertC2_3g, 2, 1);
    if (a == 5) {
        return Ergebnis(Zellwert(t.Zelle(0, 0)));
    }
    return Ergebnis(Zellwert(t.Zelle(1, 0)) * x);
}

double TLueftungsanlagen::GetTabC2_4(short i) {
    if (i < 0 || i > 6) {
        return Ergebnis(KeinWert);
    }
    return Ergebnis(Zellwert(TTabellenSicht(&TabC2_4, 7, 1).Zelle(i, 0)));
}
