/*
 * Computes a layered component's U-value from its layers and surface resistances, caps the
 * resistance from a weakly ventilated air layer outward, and adds the inverted-roof surcharge. It
 * also finds the inverted roof's sealing layer that this surcharge counts up to, interpolates a
 * U-value limit over area mass, and gives the surface resistances for each component kind and
 * position.
 */
#include "model/physics/einfachbauteil.h"
#include "model/physics/uebergang.h"

namespace {

// A layer's resistance d / λ (d in mm), with λ held at 1e-6 or above. The layer's own λ is
// left as entered, so that a λ of 0 stays visible (and the balance refuses it).
double Widerstand(const TSchicht& s) {
    // Example: 200 mm at λ 0.04 gives 200 / 0.04 · 0.001 = 5 m²K/W; at λ 0 it gives 200000 m²K/W,
    // so U drops to nearly 0.
    return s.Dicke / (s.Lambda < 1e-6 ? 1e-6 : s.Lambda) * 0.001;
}

} // namespace

void TEinfachBauteil::k_wertBerechnen(double R_si, double R_se, int, int, int, bool Umkehrdach) {
    StatusAbschnitt = 0;
    RollladenkastenStatus = 0;
    MindestschutzErfuellt = 1;
    Gesamtdicke = 0;
    // A type without layers keeps R, U and the other results as they stand; only the statuses and
    // the thickness are reset.
    if (OhneSchichten != 0) {
        return;
    }
    R = 0;
    Flaechenmasse = 0;
    GefachGeprueft = 0;
    R_Rollladenkasten = 0;
    IndexSchwachBelueftet = -1;
    R_abSchwachBelueftet = 0;
    DeltaU_SchwachBelueftet = 0;
    TWD = 0;
    U_e = 0;
    double R_T = R_si;
    double R_u = R_si;
    const int k = Umkehrdach ? UmkehrdachSchichtAbdichtung() : -1;

    // Each layer starts at -1, so layers outside a strongly ventilated air layer keep -1 as their
    // area mass instead of a stale value.
    for (TSchicht* s : *Schichten) {
        s->Flaechenmasse = -1.0;
    }
    int j = 0;
    for (TSchicht* s : *Schichten) {
        Gesamtdicke += s->Dicke;
        const int art = s->Schluessel.IsLuftschichtNachEN6946();
        // Only the first weakly ventilated layer is recorded; R_abSchwachBelueftet then sums it
        // and every layer outside it.
        if (art >= 7 && art <= 9 && IndexSchwachBelueftet == -1) {
            IndexSchwachBelueftet = int16_t(j);
        }
        if (art == 3) {
            // A strongly ventilated air layer: it and everything outside it do not count.
            break;
        }
        const double R_j = Widerstand(*s);
        R_T += R_j;
        R += R_j;
        s->Flaechenmasse = s->Rohdichte * s->Dicke * 0.001;
        Flaechenmasse += s->Flaechenmasse;
        // k is the SchichtNr returned by UmkehrdachSchichtAbdichtung, compared here with the
        // running index j; with k = -1 nothing is added.
        if (Umkehrdach && j <= k) {
            R_u += R_j;
        }
        if (IndexSchwachBelueftet != -1) {
            R_abSchwachBelueftet += R_j;
        }
        // A transparent-insulation layer restarts U_e, so U_e sums that layer and every layer
        // outside it; a second such layer restarts it again.
        if (s->Schluessel.Gruppe == GruppeTransparenteDaemmung) {
            U_e = 0;
            TWD = 1;
            g_TI = s->g_TI;
            Alpha = s->Alpha;
            LangwelligeAbstrahlung = s->LangwelligeAbstrahlung;
        }
        if (TWD) {
            U_e += R_j;
        }
        if (s->Schluessel.Gruppe == GruppeRollladenkaesten) {
            R_Rollladenkasten = R_j;
            // Once any roller-shutter-box layer is below 1 m²K/W the status stays 2;
            // R_Rollladenkasten holds the last such layer's resistance.
            if (RollladenkastenStatus != 2) {
                RollladenkastenStatus = R_j >= 1.0 ? 1 : 2;
            }
        }
        ++j;
    }

    R_T += R_se;
    if (TWD) {
        U_e += R_se;
        U_e = U_e > 0 ? 1 / U_e : 100000;
    }
    U = R_T >= 1e-6 ? 1 / R_T : 100000;

    // Example: 0.4 m²K/W from the weak layer outward counts as 0.15, so R_T loses 0.25, and
    // DeltaU_SchwachBelueftet is the resulting rise of U.
    if (IndexSchwachBelueftet != -1 && R_abSchwachBelueftet > 0.15) {
        R_T = R_T - R_abSchwachBelueftet + 0.15;
        R = R - R_abSchwachBelueftet + 0.15;
        const double U2 = R_T < 1e-6 ? 100000 : 1 / R_T;
        DeltaU_SchwachBelueftet = U2 - U;
        U = U2;
    }

    if (Umkehrdach) {
        // R_T here may already hold the weak-layer cap. Example: R_u 0.3 of R_T 4 gives r 0.075,
        // so 0.05 is added; r 0.2 adds 0.03; above 0.5 adds nothing unless R_u is under 0.1.
        const double r = R_T > 1e-6 ? R_u / R_T : 1.0;
        double dU = 0;
        if (r < 0.1) {
            dU = 0.05;
        } else if (r <= 0.5) {
            dU = 0.03;
        }
        if (R_u < 0.1) {
            dU = 0.05;
        }
        DeltaU_Umkehrdach = dU;
        U += dU;
    } else {
        DeltaU_Umkehrdach = 0;
    }
}

int TEinfachBauteil::UmkehrdachSchichtAbdichtung() {
    const int n = Schichten->GetItemsInContainer();
    int daemmung = -1;
    // Searches from the last layer inward for the first layer with λ below 0.1 and d/λ above 0.25;
    // a λ of 0 or less counts as r = 1 and so qualifies.
    for (int i = n - 1; i >= 0 && daemmung < 0; --i) {
        const TSchicht* s = (*Schichten)[i];
        const double r = s->Lambda <= 0 ? 1.0 : s->Dicke / s->Lambda * 0.001;
        if (s->Lambda < 0.1 && r > 0.25) {
            daemmung = i;
        }
    }
    // Searches inward from that layer for the first layer with d · μmin · 0.001 above 10. Without
    // a qualifying insulation layer, daemmung stays -1, the loop does not run, and -1 is returned.
    for (int i = daemmung - 1; i >= 0; --i) {
        const TSchicht* s = (*Schichten)[i];
        if (s->Dicke * s->muMin * 0.001 > 10) {
            return s->SchichtNr;
        }
    }
    return -1;
}

double InterpolationDINTabelle2(double m, double R_si, double R_se, bool erhoeht) {
    // Negative or NaN m and anything above 300 give -1.
    if (m > 300 || !(m >= 0)) {
        return -1.0;
    }
    static constexpr double ms[] = {0, 20, 50, 100, 150, 200, 300};
    static constexpr double rs[] = {1.75, 1.4, 1.1, 0.8, 0.65, 0.6, 0.55};
    int i = 0;
    // Example: m = 75 stops at i = 2, so r_min = 1.1 + (0.8 − 1.1) / 50 · 25 = 0.95. At m = 300, i
    // ends at 5, giving 0.55.
    while (i < 5 && m >= ms[i + 1]) {
        ++i;
    }
    double r_min = rs[i] + (rs[i + 1] - rs[i]) / (ms[i + 1] - ms[i]) * (m - ms[i]);
    if (erhoeht) {
        r_min *= 1.1;
    }
    const double t = r_min + R_si + R_se;
    return t > 1e-6 ? 1 / t : 100000;
}

bool Uebergangswiderstaende(int16_t art, int16_t deckenLage, int16_t erdreichLage,
                            bool hinterlueftet, TUebergangswiderstaende& w) {
    // The ventilated outer resistance applies only where a case passes aussen; other cases use
    // fixed values.
    const double aussen = hinterlueftet ? 0.08 : 0.04;
    auto setze = [&](double rsi, double rse, int16_t orientierung) {
        w.R_si = rsi;
        w.R_se = rse;
        w.Orientierung = orientierung;
        return true;
    };
    switch (art) {
    case 0:
        return setze(0.13, aussen, 2);
    case 1:
        return setze(0.13, 0.08, 2);
    case 2:
        return setze(0.10, aussen, 2);
    case 3:
        return setze(0.10, aussen, 1);
    case 4:
        switch (deckenLage) {
        case 0:
            return setze(0.10, aussen, 1);
        case 1:
            return setze(0.17, aussen, 0);
        case 2:
            return setze(0.13, 0.08, 1);
        case 3:
            return setze(0.10, 0.10, 1);
        case 4:
            return setze(0.17, 0.17, 0);
        }
        // An unknown ceiling or ground position returns false, and w is left unchanged.
        return false;
    case 5:
        switch (erdreichLage) {
        case 0:
            return setze(0.17, 0.0, 0);
        case 1:
            return setze(0.17, 0.04, 0);
        case 2:
            return setze(0.13, 0.0, 2);
        case 3:
            return setze(0.17, 0.17, 0);
        }
        return false;
    case 6:
    case 7:
        return setze(0.13, 0.13, 2);
    case 8:
    case 9:
        return setze(0.13, 0.04, 2);
    }
    return false;
}
