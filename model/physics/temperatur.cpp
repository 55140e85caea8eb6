/*
 * Computes the temperature at each layer face by stepping outward from the inside air. Each face
 * is the previous face minus the previous layer's resistance times the heat flux density. Index
 * [0] holds the condensation period, [1] the evaporation period, and Theta_Verlauf holds the three
 * profile cases. Both methods work from the U-value with its DeltaU terms removed.
 * TemperaturSchichten stops at the first strongly ventilated layer and gives every face beyond it
 * the outside values.
 */
#include "model/physics/einfachbauteil.h"

namespace {

double Widerstand(const TSchicht& s) {
    // Thickness in mm gives a resistance in m²K/W, e.g. 175 mm at 0.99 gives 0.1768. A Lambda
    // below 1e-6 takes the other branch, so the division never runs on zero.
    return s.Lambda < 1e-6 ? s.Dicke * 1000 : s.Dicke / s.Lambda * 0.001;
}

bool StarkBelueftet(const TSchicht& s) {
    return s.Schluessel.IsLuftschichtNachEN6946() == 3;
}

// U-value from the inside air to the outer surface; 0 where the rest after R_se is (nearly)
// nothing, so that a degenerate build-up never divides by zero or turns the flux round.
double K_Wert(double U_T, double R_se) {
    // Example: U_T 0.5 and R_se 0.04 give r = 1.96, so K = 0.510.
    if (U_T < 1e-6) {
        return 0;
    }
    const double r = 1 / U_T - R_se;
    return r < 1e-6 ? 0 : 1 / r;
}

} // namespace

double TEinfachBauteil::U_ohneKorrekturen(short Umkehrdach) const {
    double u = U;
    // Each DeltaU term is removed only when its case applies.
    if (Umkehrdach != 0) {
        u -= DeltaU_Umkehrdach;
    }
    if (IndexSchwachBelueftet != -1) {
        u -= DeltaU_SchwachBelueftet;
    }
    return u;
}

void TEinfachBauteil::TemperaturSchichten(TKlima k, double R_si, double R_se, short Umkehrdach) {
    const double U_T = U_ohneKorrekturen(Umkehrdach);
    const double K = K_Wert(U_T, R_se);
    const double dT = k.Theta_i_T - k.Theta_e_T;
    const double q_T = dT * U_T;

    if (k.Eckformel == 0) {
        // Example: U_T 0.5 and dT 30 give 20 - 4.05 = 15.95 °C.
        Theta_Ecke = k.Theta_i_T - 0.27 * U_T * dT;
    } else if (U_T > 0) {
        // r is 1/U_T - R_se + 2·R_si. With U_T 0.5, R_si 0.13 and R_se 0.04, r is 2.22 and the
        // corner is 20 - 30/2.22·0.39 = 14.73 °C.
        const double r = 1 / U_T - R_se - R_si + 3 * R_si;
        Theta_Ecke = r > 0 ? k.Theta_i_T - dT / r * 3 * R_si : k.Theta_e_T;
    } else {
        Theta_Ecke = k.Theta_i_T;
    }

    if (OhneSchichten != 0) {
        Theta_si = k.Theta_i_T - R_si * q_T;
        return;
    }
    // When the outer surface temperature of the evaporation period is entered, the flux runs from
    // inside air to that surface, so K is used instead of U_T.
    const bool seEingegeben = k.Theta_se_V_Berechnen == 0;
    const double q_V =
        seEingegeben ? (k.Theta_i_V - k.Theta_se_V) * K : (k.Theta_i_V - k.Theta_e_V) * U_T;
    const int n = Schichten->GetItemsInContainer();
    if (n == 0) {
        return;
    }
    TSchicht* s0 = (*Schichten)[0];
    s0->Theta[0] = k.Theta_i_T - R_si * q_T;
    s0->Theta[1] = k.Theta_i_V - R_si * q_V;
    Theta_si = s0->Theta[0];
    // The outer node lies R_se·q above the outside air.
    AussenKnoten.Theta[0] = k.Theta_e_T + R_se * q_T;
    AussenKnoten.Theta[1] = seEingegeben ? k.Theta_se_V : k.Theta_e_V + R_se * q_V;

    auto aussenSetzen = [&](int ab, double tT, double tV) {
        for (int j = ab; j < n; ++j) {
            (*Schichten)[j]->Theta[0] = tT;
            (*Schichten)[j]->Theta[1] = tV;
        }
        AussenKnoten.Theta[0] = tT;
        AussenKnoten.Theta[1] = tV;
    };
    if (StarkBelueftet(*s0)) {
        aussenSetzen(1, k.Theta_e_T, k.Theta_e_V);
        return;
    }
    for (int i = 1; i < n; ++i) {
        const TSchicht* vor = (*Schichten)[i - 1];
        TSchicht* s = (*Schichten)[i];
        const double r = Widerstand(*vor);
        // Face i is the inner face of layer i, so it drops by the resistance of layer i-1.
        s->Theta[0] = vor->Theta[0] - r * q_T;
        s->Theta[1] = vor->Theta[1] - r * q_V;
        if (StarkBelueftet(*s)) {
            aussenSetzen(i + 1, k.Theta_e_T, seEingegeben ? k.Theta_se_V : k.Theta_e_V);
            return;
        }
    }
}

void TEinfachBauteil::TemperaturVerlauf(TTemperatur t, double R_si, double R_se, short Umkehrdach) {
    if (OhneSchichten != 0) {
        return;
    }
    const double U_T = U_ohneKorrekturen(Umkehrdach);
    const double K = K_Wert(U_T, R_se);
    // The summer cases start from given outer surface temperatures, so their flux uses K.
    const double q[3] = {(t.Theta_i_Winter - t.Theta_e_Winter) * U_T,
                         (t.Theta_i_Sommer - t.Theta_se_hell) * K,
                         (t.Theta_i_Sommer - t.Theta_se_dunkel) * K};
    const int n = Schichten->GetItemsInContainer();
    if (n == 0) {
        return;
    }
    AussenKnoten.Theta_Verlauf[0] = t.Theta_e_Winter + R_se * q[0];
    AussenKnoten.Theta_Verlauf[1] = t.Theta_se_hell;
    AussenKnoten.Theta_Verlauf[2] = t.Theta_se_dunkel;
    TSchicht* s0 = (*Schichten)[0];
    s0->Theta_Verlauf[0] = t.Theta_i_Winter - R_si * q[0];
    s0->Theta_Verlauf[1] = t.Theta_i_Sommer - R_si * q[1];
    s0->Theta_Verlauf[2] = t.Theta_i_Sommer - R_si * q[2];
    for (int i = 1; i < n; ++i) {
        const TSchicht* vor = (*Schichten)[i - 1];
        TSchicht* s = (*Schichten)[i];
        const double r = Widerstand(*vor);
        for (int c = 0; c < 3; ++c) {
            s->Theta_Verlauf[c] = vor->Theta_Verlauf[c] - r * q[c];
        }
    }
}
