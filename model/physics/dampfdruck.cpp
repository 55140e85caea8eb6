#include "model/physics/einfachbauteil.h"

#include <cmath>

namespace {

constexpr double Epsilon = 6.7e-11; // kg/(m²·h)
constexpr double ZFaktor = 1.5e6;   // m²·h·Pa/kg per m of s_d
constexpr int MaxKorrekturen = 10000;

struct TKonstanten {
    double a, b, n;
};
constexpr TKonstanten Wasser{288.68, 1.098, 8.02};
constexpr TKonstanten Eis{4.689, 1.486, 12.30};

} // namespace

double Saettigungsdruck(double theta) {
    const TKonstanten& k = theta >= 0 ? Wasser : Eis;
    const double basis = k.b + theta * 0.01;
    // Far below any climate the formula has no value; no pressure is left there.
    if (basis <= 0) {
        return 0;
    }
    return k.a * std::pow(basis, k.n);
}

double Taupunkttemperatur(double phi, double theta) {
    const TKonstanten& k = theta >= 0 ? Wasser : Eis;
    const double p = phi * Saettigungsdruck(theta);
    double theta_d = (std::pow(p / k.a, 1 / k.n) - k.b) * 100;
    if (theta >= 0 && theta_d < 0) {
        theta_d = (std::pow(p / Eis.a, 1 / Eis.n) - Eis.b) * 100;
    }
    return theta_d;
}

void TEinfachBauteil::DampfdruckKurveBerechnen(TKnotenListe& knoten, int n, int col, int a) {
    if (n < 1 || knoten.GetItemsInContainer() < n + 1) {
        return;
    }
    auto K = [&](int i) -> TSchicht& { return *knoten[i]; };
    double S = 0;
    for (int i = 0; i < n; ++i) {
        S += K(i).s_d;
    }
    for (int i = 0; i <= n; ++i) {
        K(i).m_W[col] = 0;
        K(i).TauStatus[col] = 0;
    }
    const bool begrenzen = !(a == 0 && col == 1);
    if (S <= 0) {
        return;
    }

    const double p_i = K(0).p[col];
    const double p_e = K(n).p[col];
    double vorne = 0; // s_d of the layers in front of face i
    for (int i = 1; i < n; ++i) {
        vorne += K(i - 1).s_d;
        double p = (S - vorne) * (p_i - p_e) / S + p_e;
        if (begrenzen && p > K(i).p_s[col]) {
            p = K(i).p_s[col];
        }
        K(i).p[col] = p;
    }

    // Flow leaving face 0: across the first layers that hold a diffusion resistance.
    if (K(0).s_d > 0) {
        K(0).g_aus[col] = (K(0).p[col] - K(1).p[col]) / (ZFaktor * K(0).s_d);
    } else {
        K(0).g_aus[col] = 0;
        double summe = 0;
        for (int k = 0; k < n; ++k) {
            summe += K(k).s_d;
            if (summe > 0) {
                K(0).g_aus[col] = (K(0).p[col] - K(k + 1).p[col]) / (ZFaktor * summe);
                break;
            }
        }
    }
    for (int i = 1; i < n; ++i) {
        TSchicht& vor = K(i - 1);
        TSchicht& s = K(i);
        s.g_ein[col] =
            vor.s_d <= 0 ? vor.g_aus[col] : (vor.p[col] - s.p[col]) / (ZFaktor * vor.s_d);
        s.g_aus[col] = s.s_d <= 0 ? s.g_ein[col] : (s.p[col] - K(i + 1).p[col]) / (ZFaktor * s.s_d);
    }
    K(n).g_ein[col] = K(n - 1).g_aus[col];

    if (!begrenzen) {
        return;
    }
    auto kondensiert = [&](int i) { return K(i).g_ein[col] > K(i).g_aus[col] + Epsilon; };
    for (int durchlauf = 0; durchlauf < MaxKorrekturen; ++durchlauf) {
        if (p_i >= p_e) {
            int k = -1;
            for (int i = 1; i < n && k < 0; ++i) {
                if (K(i).g_ein[col] < K(i).g_aus[col] - Epsilon) {
                    k = i;
                }
            }
            if (k < 0) {
                return;
            }
            // The outer end holds its given pressure and takes up what arrives: when no
            // interior face condenses behind k, the line runs to it.
            int q = n;
            for (int i = k + 1; i < n; ++i) {
                if (kondensiert(i)) {
                    q = i;
                    break;
                }
            }
            double sd = 0;
            for (int t = k - 1; t < q; ++t) {
                sd += K(t).s_d;
            }
            if (sd <= 0) {
                return;
            }
            const double G = (K(k - 1).p[col] - K(q).p[col]) / sd;
            K(k - 1).g_aus[col] = G / ZFaktor;
            for (int t = q - 1; t >= k; --t) {
                K(t).p[col] = K(t + 1).p[col] + K(t).s_d * G;
                K(t).g_ein[col] = K(t).g_aus[col] = G / ZFaktor;
            }
            K(q).g_ein[col] = G / ZFaktor;
        } else {
            int m = -1;
            for (int i = n - 1; i >= 1 && m < 0; --i) {
                if (K(i).g_aus[col] - Epsilon > K(i).g_ein[col]) {
                    m = i;
                }
            }
            if (m < 0) {
                return;
            }
            // Likewise the inner end when no interior face in front of m condenses.
            int j = 0;
            for (int i = m - 1; i >= 1; --i) {
                if (kondensiert(i)) {
                    j = i;
                    break;
                }
            }
            double sd = 0;
            for (int t = j; t <= m; ++t) {
                sd += K(t).s_d;
            }
            if (sd <= 0) {
                return;
            }
            const double G = (K(j).p[col] - K(m + 1).p[col]) / sd;
            K(j).g_aus[col] = G / ZFaktor;
            for (int t = j + 1; t <= m; ++t) {
                K(t).p[col] = K(t - 1).p[col] - G * K(t - 1).s_d;
                K(t).g_ein[col] = K(t).g_aus[col] = G / ZFaktor;
            }
            K(m + 1).g_ein[col] = G / ZFaktor;
        }
    }
}

void TEinfachBauteil::TaupunktAusgabeAktualisieren(TKnotenListe knoten, TKlima, int a) {
    TTaupunkt& T = Taupunkt;
    const TDiffusion& D = Diffusion;
    T.Init();
    if (a != 0 && TauwasserInVerdunstung != 0) {
        T.Fall = 1;
        return;
    }
    const int c = D.AnzahlTauebenen[0];
    if (c <= 0) {
        T.Fall = 2;
        return;
    }
    if (c > 2) {
        T.Fall = 6;
        return;
    }
    T.ErsteFlaeche[0] = D.ErsteTauebene[0];
    if (c == 2) {
        T.Fall = 4;
        T.ErsteFlaeche[1] = D.LetzteTauebene[0];
    }
    const int anzahl = knoten.GetItemsInContainer();
    auto Z = [](double sd) { return 1.5 * sd; };
    for (int i = 0; i < c; ++i) {
        const int b = T.ErsteFlaeche[i];
        if (b < 0 || b >= anzahl) {
            continue;
        }
        int e = b;
        while (e + 1 < anzahl && knoten[e + 1]->TauStatus[0] != 0) {
            ++e;
        }
        T.LetzteFlaeche[i] = int16_t(e);
        const TSchicht& B = *knoten[b];
        const TSchicht& E = *knoten[e];
        T.Z_i[i] = Z(s_dSumme - B.s_dBisAussen);
        T.Z_e[i] = Z(E.s_dBisAussen);
        T.g_ein_T[i] = B.g_ein[0];
        T.g_aus_T[i] = E.g_aus[0];
        T.p_s_V[i] = B.p_s[1];
        T.g_ein_V[i] = B.g_ein[1];
        T.g_aus_V[i] = B.g_aus[1];
        T.t_V_innen[i] = B.t_V_innen;
        T.t_V_aussen[i] = B.t_V_aussen;
        T.m_W_T[i] = B.m_W[0];
        if (b == e) {
            T.Art[i] = 1;
            if (c == 1) {
                T.Fall = 3;
            }
            T.Z_iMitte[i] = Z(s_dSumme - B.s_dBisAussen);
            T.Z_eMitte[i] = Z(B.s_dBisAussen);
        } else {
            T.Art[i] = 2;
            T.Fall = c == 1 ? 5 : 7;
            T.Z_iMitte[i] = Z(s_dSumme - B.s_dTauebene);
            T.Z_eMitte[i] = Z(B.s_dTauebene);
        }
    }
    if (c == 2) {
        T.Z_zwischen = Z(s_dSumme) - T.Z_i[0] - T.Z_e[1];
        int16_t fall = 0;
        if (T.t_V_aussen[0] == 0) {
            fall = 1;
        }
        if (T.t_V_innen[1] == 0) {
            fall = 2;
        }
        if (T.t_V_aussen[0] == 0 && T.t_V_innen[1] == 0) {
            fall = 0;
        }
        T.ZweiTaupunkteFall = fall;
    }
}
