#include "plant_tables/beispielanlagen.h"

#include "plant_tables/tabellendaten.h"
#include "plant_tables/tabellensicht.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>

using namespace kvanlage_intern;

static_assert(offsetof(TBeispielanlagen, q_hBegrenzt) == 1 + 396 * 8);
static_assert(offsetof(TAnlagenBeiblatt1, q_hBegrenzt) == 1 + 4380 * 8);

namespace {

// A_N grids of the example plants.
constexpr double RasterKlein[11] = {100, 120, 150, 170, 200, 250, 300, 350, 400, 450, 500};
constexpr double RasterAnlage2[8] = {100, 150, 200, 300, 500, 750, 1000, 3000};
// A_N grid of the Beiblatt 1 plants; a plant uses its first AnzahlWerte points.
constexpr double RasterBeiblatt[10] = {100, 150, 200, 300, 500, 1000, 1500, 2500, 5000, 10000};

struct TEPWert {
    double wert = KeinWert;
    bool qBegrenzt = false;
    bool aBegrenzt = false;
};

// The q_h rows of every plant's table: 40, 50, ... 90 kWh/(m²a).
constexpr double kQ_hErste = 40.0;
constexpr double kQ_hLetzte = 90.0;

// The A_N grid of example plant `anlage` and its number of points; null for no plant.
const double* BeispielRaster(int anlage, int& n) {
    if (anlage < 0 || anlage >= TBeispielanlagen::AnzahlAnlagen) {
        n = 0;
        return nullptr;
    }
    if (anlage <= 1) {
        n = 11;
        return FlaechenRaster;
    }
    if (anlage == 2) {
        n = 8;
        return RasterAnlage2;
    }
    n = 11;
    return RasterKlein;
}

// Bilinear lookup in one plant's table of 6 q_h rows (40, 50, ... 90) whose columns follow
// the grid raster[0..n-1]; outside the grid the edge holds and is reported.
TEPWert EPInterpolieren(const TTabellenSicht& t, const double* raster, int n, double q_h,
                        double A_N) {
    TEPWert e;
    if (!WertVorhanden(q_h) || !WertVorhanden(A_N)) {
        return e;
    }
    // Row r holds q_h = 40 + 10·r; q_h = 90 falls into the bracket 80..90.
    int r = 0;
    if (q_h < kQ_hErste) {
        e.qBegrenzt = true;
    } else if (q_h > kQ_hLetzte) {
        r = 5;
        e.qBegrenzt = true;
    } else {
        for (double grenze : {50.0, 60.0, 70.0, 80.0}) {
            if (q_h >= grenze) {
                ++r;
            }
        }
    }
    int c = 0;
    double unten = raster[0], oben = raster[1];
    for (int k = 1; k <= n - 2; ++k) {
        if (A_N >= raster[k]) {
            c = k;
            unten = raster[k];
            oben = raster[k + 1];
        }
    }
    if (A_N < raster[0]) {
        c = 0;
        e.aBegrenzt = true;
    } else if (A_N > oben) {
        c = n - 1;
        e.aBegrenzt = true;
    }
    const double qUnten = kQ_hErste + 10.0 * r;
    auto spaltenwert = [&](int spalte) {
        if (e.qBegrenzt) {
            return Zellwert(t.Zelle(r, spalte));
        }
        return Interpolieren(q_h, qUnten, qUnten + 10.0, t.Zelle(r, spalte),
                             t.Zelle(r + 1, spalte));
    };
    if (e.aBegrenzt) {
        e.wert = spaltenwert(c);
    } else {
        e.wert = Interpolieren(A_N, unten, oben, spaltenwert(c), spaltenwert(c + 1));
    }
    return e;
}

// e_P of plant `anlage` of an object of either plant class: the view of the plant's table of
// 6 q_h rows goes to `nachschlagen`; the object's flags then describe this call.
template <class Anlagen, class F> double EPNachschlagen(Anlagen& o, int anlage, F nachschlagen) {
    o.BereichVerlassen = o.q_hBegrenzt = o.A_NBegrenzt = 0;
    if (anlage < 0 || anlage >= Anlagen::AnzahlAnlagen) {
        o.BereichVerlassen = 1;
        return KeinWert;
    }
    constexpr int spalten = int(sizeof(Anlagen::ePTabelle[0][0]) / sizeof(double));
    const TTabellenSicht t(reinterpret_cast<const unsigned char*>(&o) +
                               offsetof(Anlagen, ePTabelle) + sizeof(double) * 6 * spalten * anlage,
                           6, spalten);
    const TEPWert e = nachschlagen(t);
    o.q_hBegrenzt = e.qBegrenzt;
    o.A_NBegrenzt = e.aBegrenzt;
    o.BereichVerlassen = e.qBegrenzt || e.aBegrenzt || !WertVorhanden(e.wert);
    return e.wert;
}

} // namespace

TBeispielanlagen::TBeispielanlagen() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    static_assert(sizeof(kvanlage_daten::EPBeispielanlagen) == sizeof ePTabelle);
    std::memcpy(reinterpret_cast<unsigned char*>(this) + offsetof(TBeispielanlagen, ePTabelle),
                WirksameTabelle(kvanlage_daten::EPBeispielanlagen),
                sizeof(kvanlage_daten::EPBeispielanlagen));
}

double TBeispielanlagen::ePBerechnen(int anlage, double q_h, double A_N) {
    return EPNachschlagen(*this, anlage, [&](const TTabellenSicht& t) {
        int n = 0;
        const double* raster = BeispielRaster(anlage, n);
        return EPInterpolieren(t, raster, n, q_h, A_N);
    });
}

TTabellenbereich TBeispielanlagen::A_NBereich(int anlage) {
    int n = 0;
    const double* raster = BeispielRaster(anlage, n);
    return raster ? TTabellenbereich{raster[0], raster[n - 1]} : TTabellenbereich{};
}

TTabellenbereich TBeispielanlagen::q_hBereich() {
    return {kQ_hErste, kQ_hLetzte};
}

TTabellenbereich TAnlagenBeiblatt1::A_NBereich(int anlage) {
    const int n = AnzahlWerte(anlage);
    return n > 0 ? TTabellenbereich{RasterBeiblatt[0], RasterBeiblatt[n - 1]} : TTabellenbereich{};
}

TTabellenbereich TAnlagenBeiblatt1::q_hBereich() {
    return {kQ_hErste, kQ_hLetzte};
}

TAnlagenBeiblatt1::TAnlagenBeiblatt1() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    static_assert(sizeof(kvanlage_daten::EPBeiblatt1) == sizeof ePTabelle);
    std::memcpy(reinterpret_cast<unsigned char*>(this) + offsetof(TAnlagenBeiblatt1, ePTabelle),
                WirksameTabelle(kvanlage_daten::EPBeiblatt1), sizeof(kvanlage_daten::EPBeiblatt1));
}

const char* TAnlagenBeiblatt1::Anlagennummer(int anlage) {
    static const char* const nummern[AnzahlAnlagen] = {
        "1",   "2",  "3",   "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14", "15",
        "16",  "17", "18",  "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30",
        "31",  "32", "33",  "34", "35", "36", "37", "38", "39", "40", "41", "42", "43", "44", "45",
        "46",  "47", "48",  "49", "50", "51", "52", "53", "54", "55", "56", "57", "58", "59", "60",
        "60a", "61", "61a", "62", "63", "64", "65", "66", "67", "68", "69", "70", "71"};
    if (anlage < 0 || anlage >= AnzahlAnlagen) {
        return nullptr;
    }
    return nummern[anlage];
}

int TAnlagenBeiblatt1::AnzahlWerte(int anlage) {
    if (anlage < 0 || anlage >= AnzahlAnlagen) {
        return 0;
    }
    // The "a" plants (indexes 60 and 62) have five values like every plant not listed below.
    if (anlage == 60 || anlage == 62) {
        return 5;
    }
    const int nummer = anlage < 60 ? anlage + 1 : anlage == 61 ? 61 : anlage - 1;
    switch (nummer) {
    case 4:
    case 6:
    case 14:
    case 16:
    case 23:
    case 26:
    case 43:
    case 45:
    case 50:
    case 52:
    case 54:
    case 58:
    case 59:
    case 64:
    case 65:
    case 66:
    case 67:
        return 10;
    case 10:
    case 41:
    case 42:
        return 8;
    default:
        return 5;
    }
}

int TAnlagenBeiblatt1::Wertestand(int anlage) const {
    const int n = AnzahlWerte(anlage);
    if (n == 0) {
        return TabelleOhneWerte;
    }
    const TTabellenSicht t = Sicht(this,
                                   offsetof(TAnlagenBeiblatt1, ePTabelle) +
                                       std::size_t(anlage) * 6 * 10 * sizeof(double),
                                   6, 10);
    double zellen[6 * 10];
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < n; ++c) {
            zellen[r * n + c] = t.Zelle(r, c);
        }
    }
    return Zellenstand(zellen, std::size_t(6 * n));
}

double TAnlagenBeiblatt1::ePBerechnen(int anlage, double q_h, double A_N) {
    return EPNachschlagen(*this, anlage, [&](const TTabellenSicht& t) {
        return EPInterpolieren(t, RasterBeiblatt, AnzahlWerte(anlage), q_h, A_N);
    });
}
