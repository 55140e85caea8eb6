#include "plant_tables/heizung.h"

#include "plant_tables/tabellendaten.h"
#include "plant_tables/tabellensicht.h"

#include <cstddef>
#include <cstring>

using namespace kvanlage_intern;

static_assert(offsetof(THeizung, A_N) == 3);
static_assert(offsetof(THeizung, A_N_Index) == 27);
static_assert(offsetof(THeizung, TabC3_2a) == 31);
static_assert(offsetof(THeizung, TabC3_4c) == 31 + (3 * 88 + 55 + 66 + 30) * 8);

THeizung::THeizung(double a_n) {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    FlaechenKlammerSetzen(*this, a_n);

    KV_TABELLE_KOPIEREN(THeizung, TabC3_2a);
    KV_TABELLE_KOPIEREN(THeizung, TabC3_2b);
    KV_TABELLE_KOPIEREN(THeizung, TabC3_2c);
    KV_TABELLE_KOPIEREN(THeizung, TabC3_3);
    KV_TABELLE_KOPIEREN(THeizung, TabC3_4b);
    KV_TABELLE_KOPIEREN(THeizung, TabC3_4bUnten);
    KV_TABELLE_KOPIEREN(THeizung, TabC3_4c);
}

double THeizung::Ergebnis(double wert) {
    if (!WertVorhanden(wert)) {
        BereichVerlassen = 1;
    }
    return wert;
}

double THeizung::FlaechenWert(const void* tabelle, int spalten, int spalte) const {
    return FlaechenWertNachKlammer(*this, tabelle, spalten, spalte);
}

double THeizung::GetTabC3_1(short art, short a, short regelung) {
    const double zuschlag = (a == 1 && art != 1) ? 1.1 : 0.0;
    switch (art) {
    case 0:
    case 1:
        switch (regelung) {
        case 0:
            return 3.3 + zuschlag;
        case 1:
            return 1.1 + zuschlag;
        case 2:
            return 0.7 + zuschlag;
        case 3:
            return 0.4 + zuschlag;
        default:
            return 0.0;
        }
    case 2:
        return 0.7 + zuschlag;
    case 3:
        return 4.4 + zuschlag;
    default:
        return 0.0;
    }
}

double THeizung::GetTabC3_2ab(short tabelle, short a, short b) {
    if (a < 0 || a > 1 || b < 0 || b > 3) {
        return Ergebnis(KeinWert);
    }
    const void* t = tabelle == 0 ? static_cast<const void*>(&TabC3_2a) : &TabC3_2b;
    return Ergebnis(FlaechenWert(t, 8, a * 4 + b));
}

double THeizung::GetTabC3_2c(short a, short b) {
    if (a < 0 || a > 1 || b < 0 || b > 3) {
        return Ergebnis(KeinWert);
    }
    return Ergebnis(FlaechenWert(&TabC3_2c, 8, a * 4 + b));
}

double THeizung::GetTabC3_3(short a, short b) {
    if (a < 0 || a > 1 || b < 0 || b > 1) {
        return Ergebnis(KeinWert);
    }
    return Ergebnis(FlaechenWert(&TabC3_3, 5, a * 2 + b));
}

double THeizung::GetTabC3_3_q_sHE() {
    return Ergebnis(FlaechenWert(&TabC3_3, 5, 4));
}

double THeizung::GetTabC3_4b_oben(short erzeuger, bool alternativ) {
    if (erzeuger > 4) {
        return 0.0;
    }
    if (erzeuger < 0) {
        return Ergebnis(KeinWert);
    }
    return Ergebnis(FlaechenWert(&TabC3_4b, 6, alternativ ? 5 : erzeuger));
}

// Tabulated only up to 500 m²: above, the 500 m² row holds. Below 100 m² the 100 m² row holds,
// as for the plain lookups.
double THeizung::GetTabC3_4b_unten(short erzeuger, bool alternativ) {
    if (erzeuger > 4) {
        return 0.0;
    }
    if (erzeuger < 0 || !WertVorhanden(A_N) || A_N_Index < 0 || A_N_Index > 10) {
        return Ergebnis(KeinWert);
    }
    const TTabellenSicht t(&TabC3_4bUnten, 5, 6);
    const int spalte = alternativ ? 5 : erzeuger;
    if (A_N > FlaechenRaster[4]) {
        Begrenzt_C3_4b = 1;
        BereichVerlassen = 1;
        return Ergebnis(Zellwert(t.Zelle(4, spalte)));
    }
    if (A_N < FlaechenRaster[0]) {
        return Ergebnis(Zellwert(t.Zelle(0, spalte)));
    }
    return Ergebnis(Interpolieren(A_N, A_N_Unten, A_N_Oben, t.Zelle(A_N_Index, spalte),
                                  t.Zelle(A_N_Index + 1, spalte)));
}

double THeizung::GetTabC3_4c(short erzeuger, short b) {
    if (b < 0 || b > 1) {
        return Ergebnis(KeinWert);
    }
    if (erzeuger < 5 || erzeuger > 8) {
        return 0.0;
    }
    return Ergebnis(Zellwert(TTabellenSicht(&TabC3_4c, 4, 2).Zelle(erzeuger - 5, b)));
}

double THeizung::GetTabC3_4cHilfsenergie(short erzeuger, short b) {
    if (b < 0 || b > 1) {
        return Ergebnis(KeinWert);
    }
    const int k = (erzeuger - 5) * 2 + b;
    if (erzeuger < 5 || erzeuger > 8 || k >= 4) {
        return 0.0;
    }
    const double v = FlaechenPotenz(A_N);
    return Ergebnis((k < 2 ? 3.2 : 1.9) * v);
}
