#pragma once

// An independent Glaser computation for plain build-ups (no air layers, no system materials):
// temperatures from the layer resistances, vapour pressures from the saturation formula, the
// vapour curve as the taut string below the saturation pressures (the lower convex hull of
// the points), condensate from the flow differences, evaporation with the planes held at
// saturation and the phases ending when a plane has dried.

#include <cmath>
#include <vector>

struct TLage {
    double d;      // mm
    double lambda; // W/(m·K)
    double muMin;
    double muMax;
};

struct TGlaserErgebnis {
    int fall = 2;
    int anzahl = 0;
    int erste = -1;
    int letzte = -1;
    double m_W_T = 0;
    double m_V = 0;
    bool verdunstungZuKlein = false;
    bool tauwasserZuGross = false;
    bool oberflaeche = false;
    bool erfuellt = true;
    std::vector<int> kontakte; // faces where the curve touches saturation
};

inline double PSat(double t) {
    return t >= 0 ? 288.68 * std::pow(1.098 + t / 100, 8.02)
                  : 4.689 * std::pow(1.486 + t / 100, 12.3);
}

inline double Runden3(double x) {
    return std::floor(x * 1000 + 0.5) / 1000;
}

struct TGlaserKlima {
    double ti_T = 20, te_T = -10, phi_i_T = 0.5, phi_e_T = 0.8, t_T = 1440;
    double ti_V = 12, tse_V = 12, phi_i_V = 0.7, te_V = 12, phi_e_V = 0.7, t_V = 2160;
    double grenze = 1.0;
    int bewertung = 0;
};

inline TGlaserErgebnis GlaserNachrechnen(const std::vector<TLage>& lagen, const TGlaserKlima& k,
                                         double R_si, double R_se) {
    const int n = int(lagen.size());
    const double Z = 1.5e6;
    std::vector<double> R(n);
    double R_T = R_si + R_se;
    for (int i = 0; i < n; ++i) {
        R[i] = lagen[i].d / lagen[i].lambda * 0.001;
        R_T += R[i];
    }
    const double U = 1 / R_T;
    const double K = 1 / (R_T - R_se);
    // Temperatures of the faces 0 .. n in both periods.
    std::vector<double> tT(n + 1), tV(n + 1);
    const double qT = (k.ti_T - k.te_T) * U, qV = (k.ti_V - k.tse_V) * K;
    tT[0] = k.ti_T - R_si * qT;
    tV[0] = k.ti_V - R_si * qV;
    for (int i = 0; i < n; ++i) {
        tT[i + 1] = tT[i] - R[i] * qT;
        tV[i + 1] = tV[i] - R[i] * qV;
    }
    tT[n] = k.te_T + R_se * qT;
    tV[n] = k.tse_V;

    // The first insulation layer; the layers beyond it count with their upper µ.
    int daemmung = n;
    for (int i = 0; i < n && daemmung == n; ++i) {
        if (lagen[i].lambda < 0.1 && R[i] > 0.25) {
            daemmung = i;
        }
    }
    std::vector<double> x(n + 1, 0.0); // s_d coordinate from the inside
    for (int i = 0; i < n; ++i) {
        const double mu = i > daemmung ? lagen[i].muMax : lagen[i].muMin;
        x[i + 1] = x[i] + 0.001 * lagen[i].d * mu;
    }
    const double X = x[n];

    // Condensation period: the taut string below the saturation pressures.
    std::vector<double> p(n + 1);
    p[0] = std::min(PSat(k.ti_T) * k.phi_i_T, PSat(tT[0]));
    p[n] = std::min(PSat(k.te_T) * k.phi_e_T, PSat(tT[n]));
    for (int i = 1; i < n; ++i) {
        p[i] = PSat(tT[i]);
    }
    std::vector<int> huelle;
    for (int i = 0; i <= n; ++i) {
        while (huelle.size() >= 2) {
            const int a = huelle[huelle.size() - 2], b = huelle.back();
            const double kreuz = (x[b] - x[a]) * (p[i] - p[a]) - (p[b] - p[a]) * (x[i] - x[a]);
            if (kreuz <= 0) {
                huelle.pop_back();
            } else {
                break;
            }
        }
        huelle.push_back(i);
    }
    TGlaserErgebnis e;
    e.kontakte.assign(huelle.begin() + 1, huelle.end() - 1);

    // Planes and zones: runs of adjacent contact faces.
    struct TEbene {
        int erste, letzte;
        double masse; // condensate of the plane (of its first face for the phases)
        double masseErste;
    };
    std::vector<TEbene> ebenen;
    auto fluss = [&](int a, int b) { return (p[a] - p[b]) / (Z * (x[b] - x[a])); };
    for (std::size_t h = 1; h + 1 < huelle.size(); ++h) {
        const int i = huelle[h];
        const double m = k.t_T * (fluss(huelle[h - 1], i) - fluss(i, huelle[h + 1]));
        if (!ebenen.empty() && ebenen.back().letzte == i - 1) {
            ebenen.back().letzte = i;
            ebenen.back().masse += m;
        } else {
            ebenen.push_back({i, i, m, m});
        }
        e.m_W_T += m;
    }
    e.anzahl = int(ebenen.size());
    if (!ebenen.empty()) {
        e.erste = ebenen.front().erste;
        e.letzte = ebenen.back().erste;
    }

    // Evaporation period: a plane at saturation, a zone at its middle.
    const double piV = PSat(k.ti_V) * k.phi_i_V, peV = PSat(k.te_V) * k.phi_e_V;
    auto lage = [&](const TEbene& eb, double& xs, double& psw) {
        xs = (x[eb.erste] + x[eb.letzte]) / 2;
        int j = eb.erste;
        while (x[j + 1] < xs) {
            ++j;
        }
        const double tv =
            x[j + 1] > x[j] ? tV[j] + (tV[j + 1] - tV[j]) * (xs - x[j]) / (x[j + 1] - x[j]) : tV[j];
        psw = PSat(tv);
    };
    auto einzeln = [&](double xs, double psw) {
        return (psw - piV) / (Z * xs) + (psw - peV) / (Z * (X - xs));
    };
    if (ebenen.size() == 1) {
        double xs, psw;
        lage(ebenen[0], xs, psw);
        e.m_V = einzeln(xs, psw) * k.t_V;
    } else if (ebenen.size() == 2) {
        double x1, p1, x2, p2;
        lage(ebenen[0], x1, p1);
        lage(ebenen[1], x2, p2);
        const double zw = (p1 - p2) / (Z * (x2 - x1));
        const double r1 = (p1 - piV) / (Z * x1) + zw;
        const double r2 = (p2 - peV) / (Z * (X - x2)) - zw;
        const double t1 = ebenen[0].masseErste / r1, t2 = ebenen[1].masseErste / r2;
        const double dt = std::min({t1, t2, k.t_V});
        e.m_V = (r1 + r2) * dt;
        if (dt < k.t_V) {
            e.m_V += (t1 <= t2 ? einzeln(x2, p2) : einzeln(x1, p1)) * (k.t_V - dt);
        }
    }

    e.fall = 2;
    if (ebenen.size() == 1) {
        e.fall = ebenen[0].erste == ebenen[0].letzte ? 3 : 5;
    } else if (ebenen.size() == 2) {
        const bool zone =
            ebenen[0].erste != ebenen[0].letzte || ebenen[1].erste != ebenen[1].letzte;
        e.fall = zone ? 7 : 4;
    } else if (ebenen.size() > 2) {
        e.fall = 6;
    }
    e.verdunstungZuKlein = e.m_W_T > 0.0005 && Runden3(e.m_W_T) > Runden3(e.m_V);
    e.tauwasserZuGross = e.m_W_T > k.grenze;
    // Surface: the largest U without condensate on the inside surface.
    const double pd = k.phi_i_T * PSat(k.ti_T);
    const double tau = k.ti_T >= 0 && (std::pow(pd / 288.68, 1 / 8.02) - 1.098) >= 0
                           ? (std::pow(pd / 288.68, 1 / 8.02) - 1.098) * 100
                           : (std::pow(pd / 4.689, 1 / 12.3) - 1.486) * 100;
    e.oberflaeche = (k.ti_T - tau) / R_si / (k.ti_T - k.te_T) < U;
    e.erfuellt =
        !e.verdunstungZuKlein && !e.oberflaeche && !(e.tauwasserZuGross && k.bewertung != 1);
    return e;
}
