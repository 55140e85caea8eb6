// Internal and solar gains, the reduction by night set-back, the monthly balance with the
// utilisation factor of the gains, the heating-period balance, Q, Q_P and the utilised
// solar gains of the elements.

#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/pbauteil.h"
#include "model/physics/huelle.h"
#include "model/projekt.h"
#include "plant_tables/klima.h"

#include <cmath>

namespace {

// Threshold of the set-back balance: values closer than this count as zero or as equal, and
// MindestensEps lifts any smaller denominator to it.
constexpr double NA_Epsilon = 0.00001;

// Floors a denominator at NA_Epsilon; negative values are replaced too, so the result is always
// positive, e.g. -3.0 becomes 0.00001.
double MindestensEps(double x) {
    return x < NA_Epsilon ? NA_Epsilon : x;
}

double AussenTemperatur(const TMeteorologischeDaten* klima, int m) {
    return klima->Klimatabelle[TMeteorologischeDaten::ZeileTemperatur][m];
}

// Utilisation factor of the gains g against the losses l with the parameter a.
double Ausnutzungsgrad(double g, double l, double a) {
    // Without losses nothing is utilised, so the factor is 0 rather than the result of a division
    // by almost zero.
    if (l < 0.000001) {
        return 0.0;
    }
    const double gamma = g / l;
    // Near gamma = 1 the general formula becomes 0/0, so its limit a/(a+1) is returned instead;
    // with a = 2 that is 0.667.
    if (gamma > 1.0 - NA_Epsilon && gamma < 1.0 + NA_Epsilon) {
        return a / (a + 1.0);
    }
    const double p = std::pow(gamma, a);
    // A gamma so large that gamma^a overflows means the gains dwarf the losses; the factor then
    // tends to 0 and is returned as 0.
    if (std::isinf(p)) {
        return 0.0;
    }
    // Example: g = 50, l = 100, a = 2 give gamma = 0.5, p = 0.25 and (1 - 0.25) / (1 - 0.125) =
    // 0.857.
    return (1.0 - p) / (1.0 - std::pow(gamma, a + 1.0));
}

} // namespace

// Monthly arrays share one index scheme: 0..11 are the months, 12 the sum of the monthly method,
// 13 the value of the heating-period method. A_N stays -1 without normal inside temperature; the
// set-back balance and Q_W_Berechnen read the A_N left here, so this must run before them.
void TProjekt::Q_i_Berechnen() {
    A_N = -1.0;
    if (!NormaleInnentemperatur) {
        for (int m = 0; m < 14; ++m) {
            Q_i[m] = 0.0;
            Q_i_genutzt[m] = 0.0;
        }
        Phi_i = 0.0;
        return;
    }
    A_N = 0.32 * V_e;
    const double q_i = Nutzung == 1 ? 6.0 : 5.0;
    // Example: V_e = 500 gives A_N = 160, Q_i[13] = 3520, Phi_i = 800 for Nutzung 0 and for
    // January Q_i = 0.024 · 800 · 31 = 595.2.
    Q_i[13] = 22.0 * A_N;
    Phi_i = q_i * A_N;
    double summe = 0.0;
    for (int m = 0; m < 12; ++m) {
        Q_i[m] = 0.024 * Phi_i * Monatstage[m];
        summe += Q_i[m];
    }
    Q_i[12] = summe;
}

// Q_S_TWD[0..11] must already hold the gains of transparent insulation; only slot 12 is reset and
// accumulated here.
void TProjekt::Q_S_Berechnen() {
    Q_S_Fenster[12] = 0.0;
    Q_S_Fenster_genutzt[12] = 0.0;
    Q_S[12] = 0.0;
    Q_S_genutzt[12] = 0.0;
    if (!NormaleInnentemperatur) {
        for (int m = 0; m < 12; ++m) {
            Q_S_Fenster[m] = 0.0;
            Q_S_Fenster_genutzt[m] = 0.0;
            Q_S[m] = 0.0;
            Q_S_genutzt[m] = 0.0;
        }
        return;
    }
    for (int m = 0; m < 12; ++m) {
        Q_S_Fenster[m] = 0.024 * Phi_S[m] * Monatstage[m];
        Q_S[m] = Q_S_Fenster[m] + Q_S_TWD[m];
        Q_S[12] += Q_S[m];
    }
}

// Writes the monthly reduction of losses by night set-back into Q_NA. All results are reset first,
// so each early return leaves zeros; the balance runs only for WelchesVerfahren() == 0, normal
// inside temperature and Nutzung 0 or 1.
void TProjekt::NachtabschaltungBerechnen() {
    for (int m = 0; m < 13; ++m) {
        Q_NA[m] = 0.0;
    }
    NachtabschaltungAktiv = 0;
    NA_a = NA_b = NA_H = NA_H_leichteBauteile = NA_H_leicht = NA_H_is = 0.0;
    NA_H_em = NA_Dauer = NA_tau1 = NA_tau2 = NA_C = NA_H_Absenk = 0.0;
    if (WelchesVerfahren() != 0 || !NormaleInnentemperatur || (Nutzung != 0 && Nutzung != 1)) {
        return;
    }
    NachtabschaltungAktiv = 1;
    NA_C = c_wirkNA * V_e;
    // Set-back hours per day: 7 for Nutzung 0, 10 for Nutzung 1.
    NA_Dauer = Nutzung == 0 ? 7.0 : 10.0;
    NA_H = H[0];
    NA_H_is = 4.0 * A_N / 0.13;

    double leicht = 0.0;
    // Loss coefficient of light layers: each layer with a surface mass below 100 adds its share
    // (percent, hence 0.01) of the component's F_x·A·U; components without a type are skipped.
    for (const TPBauteil* b : *PBauteile) {
        if (b->Typ == nullptr) {
            continue;
        }
        for (const TEinfachBauteil* s : b->Typ->Flaechenanteile) {
            if (s->Flaechenmasse < 100.0) {
                leicht += b->F_x[0] * b->A * s->Flaechenanteil * 0.01 * s->U;
            }
        }
    }
    // Windows count as light in full.
    for (const TPFenster* f : *PFenster) {
        leicht += f->H_T[0];
    }
    NA_H_leichteBauteile = leicht;
    NA_H_leicht = NA_H_leichteBauteile + H_V[0];
    // h_s is the part of H not carried by light elements; it yields NA_H_em, and with it the two
    // time constants tau1 and tau2.
    const double h_s = NA_H - NA_H_leicht;
    NA_H_em = h_s * NA_H_is / MindestensEps(NA_H_is - h_s);
    NA_a = NA_H_is / MindestensEps(NA_H_is + NA_H_em);
    NA_b = NA_H_is / MindestensEps(NA_H_is + NA_H_leicht);
    NA_tau1 = NA_a * NA_C / MindestensEps(NA_b * NA_H);
    NA_tau2 = NA_a * NA_C / MindestensEps(NA_H_em + NA_H_is);
    NA_H_Absenk = 0.17 * V + H_T[0];

    // The inside temperature of the balance is fixed; a value read with an old record does not
    // count here.
    const double ti = 19.0;
    const double t = NA_Dauer;
    for (int m = 0; m < 12; ++m) {
        const double te = AussenTemperatur(MeteorologischeDaten, m);
        const double th0 = te + (ti - te) * NA_a;
        const double ths = te + NA_H_Absenk / MindestensEps(NA_H);
        const double th1 = te + (ths - te) * NA_a;
        const double e = std::exp(-t / MindestensEps(NA_tau1));
        const double th2 = te + NA_b * e * (th0 - te);
        const double thy = t < NA_Epsilon ? th0 : te + (th2 - te) / MindestensEps(NA_b);
        // d is pushed away from zero with its sign kept, so ths equal to ti gives +0.00001 and the
        // division below stays finite.
        double d = ths - ti;
        if (d >= 0.0 && d < NA_Epsilon) {
            d = NA_Epsilon;
        } else if (d < 0.0 && d > -NA_Epsilon) {
            d = -NA_Epsilon;
        }
        const double r = (th1 - thy) * NA_b / d;
        // For r below 1 the logarithm would be negative or undefined, so the set-back phase ta is
        // 0 and thw falls back to thy.
        const double ta = r < 1.0 ? 0.0 : std::log(r) * NA_tau1;
        const double thw = ta == 0.0 ? thy : th1 + (ti - ths) / MindestensEps(NA_b);
        // Monthly reduction: the hours t and ta weighted by the temperature differences and H,
        // less the heat NA_C·NA_a released over the drop th0 - thw, times the days and 0.001.
        Q_NA[m] = (((ti - te) * t + (ti - ths) * ta) * NA_H - NA_C * NA_a * (th0 - thw)) *
                  Monatstage[m] * 0.001;
        Q_NA[12] -= Q_NA[m];
    }
}

// Needs Q_i, Q_S, Q_NA and Q_S_opak from the earlier steps. Three variants are filled side by
// side: Q_l/Q_h with H_V and set-back, Q_l2/Q_h2 with the air change h_v0 and set-back, Q_l3/Q_h3
// with h_v0 and no set-back; eta, eta2 and eta3 go with them.
void TProjekt::Q_h_Berechnen() {
    for (int i = 0; i < 2; ++i) {
        Q_T_Bilanz[i] = Q_V_Bilanz[i] = Q_i_Bilanz[i] = Q_S_Bilanz[i] = 0.0;
    }
    if (!NormaleInnentemperatur) {
        for (int m = 0; m < 14; ++m) {
            Q_V[m] = Q_T[m] = Q_S_opak[m] = Q_S_TWD[m] = 0.0;
            Q_l[m] = Q_h[m] = Q_l2[m] = Q_h2[m] = Q_l3[m] = Q_h3[m] = 0.0;
        }
        return;
    }

    // Heating-period method.
    Q_T[13] = 69.6 * 0.95 * H_T[1];
    Q_V[13] = 69.6 * 0.95 * H_V[1];
    Q_l[13] = Q_l2[13] = Q_V[13] + Q_T[13];
    Q_l3[13] = 69.6 * (H_T[1] + H_V[1]);
    Q_h[13] = Q_h2[13] = Q_l[13] - (0.95 * Q_i[13] + Q_S[13]);
    Q_h3[13] = Q_l3[13] - (0.95 * Q_i[13] + Q_S[13]);
    Q_i_genutzt[13] = 0.95 * Q_i[13];
    Q_S_genutzt[13] = Q_S[13];
    Q_T_Bilanz[1] = Q_T[13];
    Q_V_Bilanz[1] = Q_V[13];
    Q_i_Bilanz[1] = 0.95 * Q_i[13];
    Q_S_Bilanz[1] = Q_S[13];

    // Monthly sums start at 0 before the loop adds to them.
    Q_l[12] = Q_h[12] = Q_l2[12] = Q_h2[12] = Q_l3[12] = Q_h3[12] = 0.0;
    Q_V[12] = Q_T[12] = Q_i_genutzt[12] = Q_S_TWD_genutzt[12] = 0.0;
    Q_S_Fenster_genutzt[12] = Q_S_genutzt[12] = 0.0;

    // Without a loss coefficient a1 would divide by zero, so the monthly method stops with zero
    // losses and factors; the heating-period values above remain.
    if (H[0] < 0.0001) {
        for (int m = 0; m < 12; ++m) {
            Q_l[m] = eta[m] = Q_h[m] = 0.0;
            Q_l2[m] = eta2[m] = Q_h2[m] = 0.0;
            Q_l3[m] = eta3[m] = Q_h3[m] = 0.0;
        }
        return;
    }

    // Monthly method.
    theta_i = 19.0;
    // Example: n0 = 0.7 and V = 400 give h_v0 = 0.34 · 0.7 · 400 = 95.2.
    const double n0 = Dichtheitspruefung ? 0.6 : 0.7;
    const double h_v0 = 0.34 * n0 * V;
    const double a1 = 1.0 + c_wirk * V_e * 0.0625 / H[0];
    const double a2 = 1.0 + c_wirk * V_e * 0.0625 / (H_T[0] + h_v0);
    for (int m = 0; m < 12; ++m) {
        const double h =
            (theta_i - AussenTemperatur(MeteorologischeDaten, m)) * 0.024 * Monatstage[m];
        Q_V[m] = h * H_V[0];
        Q_T[m] = h * H_T[0];
        Q_V[12] += Q_V[m];
        Q_T[12] += Q_T[m];

        Q_l[m] = Q_V[m] + Q_T[m] - Q_NA[m] - Q_S_opak[m];
        // Negative losses use up the opaque gain first and then cut the set-back reduction, so Q_l
        // ends at 0. Example: Q_V + Q_T = 100, Q_NA = 120, Q_S_opak = 10 give Q_l = -30 and r =
        // -20, so Q_S_opak becomes 0 and Q_NA 100; with Q_NA = 80 and Q_S_opak = 30, Q_l = -10 and
        // Q_S_opak drops to 20.
        if (Q_l[m] < 0.0) {
            const double r = Q_l[m] + Q_S_opak[m];
            if (r < 0.0) {
                // The set-back reduction alone exceeds the losses: the opaque gain is used up
                // and the reduction is cut to the losses.
                Q_S_opak[12] -= Q_S_opak[m];
                Q_S_opak[m] = 0.0;
                Q_NA[m] += r;
                Q_NA[12] -= r;
            } else {
                Q_S_opak[m] += Q_l[m];
                Q_S_opak[12] += Q_l[m];
            }
            Q_l[m] = 0.0;
        }
        Q_l[12] += Q_l[m];

        // The other two variants are clamped at 0 without touching Q_NA or Q_S_opak.
        Q_l2[m] = h * h_v0 + Q_T[m] - Q_NA[m] - Q_S_opak[m];
        if (Q_l2[m] < 0.0) {
            Q_l2[m] = 0.0;
        }
        Q_l3[m] = h * h_v0 + Q_T[m] - Q_S_opak[m];
        if (Q_l3[m] < 0.0) {
            Q_l3[m] = 0.0;
        }
        Q_l2[12] += Q_l2[m];
        Q_l3[12] += Q_l3[m];

        const double g = Q_S[m] + Q_i[m];
        // Negative gains count as fully utilised.
        if (g < 0.0) {
            eta[m] = eta2[m] = eta3[m] = 1.0;
        } else {
            eta[m] = Ausnutzungsgrad(g, Q_l[m], a1);
            eta2[m] = Ausnutzungsgrad(g, Q_l2[m], a2);
            eta3[m] = Ausnutzungsgrad(g, Q_l3[m], a2);
        }

        Q_i_genutzt[m] = eta[m] * Q_i[m];
        Q_S_TWD_genutzt[m] = eta[m] * Q_S_TWD[m];
        Q_S_Fenster_genutzt[m] = eta[m] * Q_S_Fenster[m];
        Q_S_genutzt[m] = eta[m] * Q_S[m];

        Q_h[m] = Q_l[m] - (Q_S_genutzt[m] + Q_i_genutzt[m]);
        Q_h2[m] = Q_l2[m] - (eta2[m] * Q_S[m] + eta2[m] * Q_i[m]);
        Q_h3[m] = Q_l3[m] - (eta3[m] * Q_S[m] + eta3[m] * Q_i[m]);

        // Only months with a demand enter the year sum of Q_h, and Q_T_Bilanz[0] and Q_V_Bilanz[0]
        // take the losses of those months alone, while utilised gains are summed over all twelve.
        if (Q_h[m] >= 0.0) {
            Q_h[12] += Q_h[m];
            Q_T_Bilanz[0] += Q_T[m];
            Q_V_Bilanz[0] += Q_V[m];
        }
        if (Q_h2[m] > 0.0) {
            Q_h2[12] += Q_h2[m];
        }
        if (Q_h3[m] > 0.0) {
            Q_h3[12] += Q_h3[m];
        }
        Q_i_Bilanz[0] += Q_i_genutzt[m];
        Q_i_genutzt[12] += Q_i_genutzt[m];
        Q_S_Bilanz[0] += Q_S_genutzt[m];
        Q_S_genutzt[12] += Q_S_genutzt[m];
        Q_S_TWD_genutzt[12] += Q_S_TWD_genutzt[m];
        Q_S_Fenster_genutzt[12] += Q_S_Fenster_genutzt[m];
    }
    const double gewinne = Q_i[12] + Q_S[12];
    // Share of all gains utilised over the year; 0 when there are no gains.
    eta_Mittel = gewinne > 0.0 ? (Q_i_genutzt[12] + Q_S_genutzt[12]) / gewinne : 0.0;
}

// Reads A_N, so it runs after Q_i_Berechnen; without normal temperature A_N is -1 and the
// condition keeps Q_W at 0.
void TProjekt::Q_W_Berechnen() {
    Q_W = (NormaleInnentemperatur && Nutzung == 0) ? 12.5 * A_N : 0.0;
}

void TProjekt::Q_Berechnen() {
    if (!NormaleInnentemperatur) {
        for (int i = 0; i < 2; ++i) {
            Q[i] = e_P[i] = Q_P[i] = 0.0;
        }
        return;
    }
    Q[0] = Q_h[12] + Q_W;
}

// Q[0] must already be set by Q_Berechnen; Q[1] is formed here from the heating-period demand.
void TProjekt::Q_P_Berechnen() {
    Q[1] = Q_h[13] + Q_W;
    Q_P[1] = Q[1] * e_P[1];
    Q_P[0] = Q[0] * e_P[0];
}

// Utilised solar gain of each window over the year: irradiance times the collecting area A_S from
// PFensterEnEV times the month's eta, so it runs after Q_h_Berechnen.
void TProjekt::Q_S_PFensterBerechnen() {
    const bool fertighaus = Fertighaus != 0;
    for (TPFenster* f : *PFenster) {
        double summe = 0.0;
        for (int m = 0; m < 12; ++m) {
            summe += PFensterI_S(*f, MeteorologischeDaten, m, fertighaus) * f->A_S * eta[m] *
                     0.024 * Monatstage[m];
        }
        f->Q_S = summe;
    }
}

// Slot 12 of each component's Q_S_TWD becomes the eta-weighted sum of months 0..11, replacing its
// earlier content.
void TProjekt::Q_S_TWDBerechnen() {
    for (TPBauteil* b : *PBauteile) {
        double summe = 0.0;
        for (int m = 0; m < 12; ++m) {
            summe += b->Q_S_TWD[m] * eta[m];
        }
        b->Q_S_TWD[12] = summe;
    }
}

// Phi_S of a facade comes from SolareGewinneGlasvorbau; each facade is reset to 0 first, which is
// all it gets without normal temperature.
void TProjekt::Q_S_FassadenBerechnen() {
    for (TFassade* f : *Fassaden) {
        f->Q_S = 0.0;
        if (!NormaleInnentemperatur) {
            continue;
        }
        double summe = 0.0;
        for (int m = 0; m < 12; ++m) {
            summe += f->Phi_S[m] * 0.024 * Monatstage[m] * eta[m] + f->Q_S_TWD[m] * eta[m];
        }
        f->Q_S = summe;
    }
}
