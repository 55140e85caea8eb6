#include "model/physics/einfachbauteil.h"

#include "utilities/runden.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr double Epsilon = 6.7e-11;   // kg/(m²·h)
constexpr double MinKondensat = 1e-5; // kg/m² of the evaporation period that counts
constexpr int MaxPhasen = 1000;

// An entry of the combined node list of an evaporation phase: the node and the index of the
// node it stands for (a virtual middle node stands for the first node of its zone).
struct TEintrag {
    TSchicht* knoten;
    int index;
};

TKnotenListe Teilliste(const std::vector<TEintrag>& liste, int von, int bis) {
    TKnotenListe t;
    for (int i = von; i <= bis; ++i) {
        t.Add(liste[std::size_t(i)].knoten);
    }
    return t;
}

} // namespace

void TauwasserUrteilen(TDiffusion& d, int16_t grenzeReduziert) {
    if (d.m_W_T > 0.0005 && qks_round(d.m_W_T, 3) > qks_round(d.m_V, 3)) {
        d.VerdunstungZuKlein = 1;
    }
    const double grenze = grenzeReduziert != 0 ? 0.5 : 1.0;
    if (d.m_W_T > grenze) {
        d.TauwasserZuGross = 1;
    }
}

void TEinfachBauteil::TaupunkteBerechnen(TKnotenListe& knoten, short n, TDiffusion& d, int k,
                                         int saettigung) {
    d.AnzahlTauebenen[k] = 0;
    d.ErsteTauebene[k] = -1;
    d.LetzteTauebene[k] = -1;
    if (n < 1 || knoten.GetItemsInContainer() < n + 1) {
        return;
    }
    DampfdruckKurveBerechnen(knoten, n, k, saettigung);
    knoten[0]->TauStatus[k] = 0;
    int erster = -1; // first node of the current zone
    for (int i = 1; i < n; ++i) {
        TSchicht& s = *knoten[i];
        if (!(s.g_ein[k] > s.g_aus[k] + Epsilon)) {
            continue;
        }
        if (knoten[i - 1]->TauStatus[k] == 0) {
            if (d.AnzahlTauebenen[k] == 0) {
                d.ErsteTauebene[k] = int16_t(i);
            }
            d.LetzteTauebene[k] = int16_t(i);
            s.TauStatus[k] = 1;
            s.s_dTauebene = s.s_dBisAussen;
            ++d.AnzahlTauebenen[k];
            erster = i;
        } else {
            s.TauStatus[k] = -1;
            if (erster >= 0) {
                TSchicht& z = *knoten[erster];
                z.s_dTauebene = (z.s_dBisAussen + s.s_dBisAussen) / 2;
            }
        }
    }
}

void TEinfachBauteil::TauwasserBerechnen(TKnotenListe& knoten, double t, int n, int k) {
    const int letzter = std::min(n - 1, knoten.GetItemsInContainer() - 1);
    for (int i = 1; i <= letzter; ++i) {
        TSchicht& s = *knoten[i];
        s.m_W[k] = s.TauStatus[k] == 0 ? 0 : t * (s.g_ein[k] - s.g_aus[k]);
    }
}

void TEinfachBauteil::VerdunstungBerechnen(TKnotenListe& knoten, TDiffusion& d, double& t, short n,
                                           int saettigung) {
    if (n < 1 || knoten.GetItemsInContainer() < n + 1) {
        t = 0;
        return;
    }
    auto K = [&](int i) -> TSchicht& { return *knoten[i]; };
    for (int i = 0; i < n; ++i) {
        K(i).TauStatus[1] = 0;
        K(i).m_W[1] = 0;
    }
    auto kondensatVerbuchen = [&]() {
        for (int i = 0; i < n; ++i) {
            TSchicht& s = K(i);
            d.m_V -= s.m_W[1];
            s.m_V -= s.m_W[1];
            if (s.m_W[1] > MinKondensat) {
                TauwasserInVerdunstung = 1;
            }
        }
    };

    if (d.AnzahlTauebenen[0] <= 0) {
        TaupunkteBerechnen(knoten, n, d, 1, saettigung);
        TauwasserBerechnen(knoten, t, n, 1);
        kondensatVerbuchen();
        t = 0;
        return;
    }

    const int f = d.ErsteTauebene[0];
    const int l = d.LetzteTauebene[0];
    d.AnzahlTauebenen[1] = 0;
    d.ErsteTauebene[1] = -1;
    d.LetzteTauebene[1] = -1;
    if (f < 1 || f >= n || l < f || l >= n) {
        t = 0;
        return;
    }
    const bool zweiEbenen = l != f;

    // The middle of a zone: a virtual node that splits layer k, or node k + 1 when the middle
    // falls on it. The split layer holds its warm-side part while the phase is computed.
    struct TMitte {
        bool zone = false;
        int k = -1;                       // layer that holds the middle
        bool aufKnoten = false;           // the middle falls on node k + 1
        std::unique_ptr<TSchicht> knoten; // the virtual node
        double s_dAlt = 0;
    };
    auto mitteBilden = [&](int z, TMitte& m) {
        TSchicht& Z = K(z);
        if (Z.s_dTauebene == Z.s_dBisAussen) {
            return;
        }
        m.zone = true;
        const double mitte = Z.s_dTauebene;
        int k = z;
        while (k + 1 < n && K(k + 1).s_dBisAussen > mitte) {
            ++k;
        }
        m.k = k;
        TSchicht& A = K(k);
        TSchicht& B = K(k + 1);
        if (B.s_dBisAussen == mitte) {
            m.aufKnoten = true;
            return;
        }
        m.knoten = std::make_unique<TSchicht>();
        TSchicht& V = *m.knoten;
        V.s_d = mitte - B.s_dBisAussen;
        V.s_dBisAussen = mitte;
        V.s_dTauebene = mitte;
        V.Theta[1] =
            A.s_d <= 0 ? A.Theta[1]
                       : A.Theta[1] + (B.Theta[1] - A.Theta[1]) * (A.s_dBisAussen - mitte) / A.s_d;
        V.p_s[1] = Saettigungsdruck(V.Theta[1]);
        V.p[1] = V.p_s[1];
        m.s_dAlt = A.s_d;
        A.s_d = A.s_dBisAussen - mitte;
    };
    TMitte m1, m2;
    mitteBilden(f, m1);
    if (zweiEbenen) {
        mitteBilden(l, m2);
    }

    // The combined list: every node once, the virtual nodes behind the layers they split.
    std::vector<TEintrag> liste;
    int pos1 = -1, pos2 = -1; // entries of the first and the last plane
    for (int i = 0; i <= n; ++i) {
        liste.push_back({&K(i), i});
        for (TMitte* m : {&m1, &m2}) {
            if (m->knoten && m->k == i) {
                liste.push_back({m->knoten.get(), m == &m1 ? f : l});
            }
        }
    }
    auto eintragDerEbene = [&](int ebene, const TMitte& m) {
        const TSchicht* ziel = m.zone ? (m.aufKnoten ? &K(m.k + 1) : m.knoten.get()) : &K(ebene);
        for (std::size_t i = 0; i < liste.size(); ++i) {
            if (liste[i].knoten == ziel) {
                return int(i);
            }
        }
        return -1;
    };
    pos1 = eintragDerEbene(f, m1);
    pos2 = zweiEbenen ? eintragDerEbene(l, m2) : pos1;
    const int letzter = int(liste.size()) - 1;

    // Planes found in a part of the combined list count for the next phase under the index of
    // the node they lie on.
    auto ebenenUebernehmen = [&](const TDiffusion& lokal, const TKnotenListe& teil) {
        if (lokal.AnzahlTauebenen[1] <= 0) {
            return;
        }
        int erste = -1, letzte = -1;
        for (const TEintrag& e : liste) {
            if (e.knoten == teil[lokal.ErsteTauebene[1]]) {
                erste = e.index;
            }
            if (e.knoten == teil[lokal.LetzteTauebene[1]]) {
                letzte = e.index;
            }
        }
        d.AnzahlTauebenen[1] = int16_t(d.AnzahlTauebenen[1] + lokal.AnzahlTauebenen[1]);
        if (d.ErsteTauebene[1] == -1) {
            d.ErsteTauebene[1] = int16_t(erste);
        }
        d.LetzteTauebene[1] = int16_t(letzte);
    };

    TSchicht& P1 = *liste[std::size_t(pos1)].knoten;
    TSchicht& P2 = *liste[std::size_t(pos2)].knoten;
    P1.p[1] = P1.p_s[1];
    P2.p[1] = P2.p_s[1];

    // Inner part: from the inside to the first plane.
    {
        TKnotenListe teil = Teilliste(liste, 0, pos1);
        TDiffusion lokal;
        TaupunkteBerechnen(teil, short(pos1), lokal, 1, saettigung);
        ebenenUebernehmen(lokal, teil);
    }
    // Outer part: from the last plane to the outside.
    {
        TKnotenListe teil = Teilliste(liste, pos2, letzter);
        TDiffusion lokal;
        TaupunkteBerechnen(teil, short(letzter - pos2), lokal, 1, saettigung);
        ebenenUebernehmen(lokal, teil);
    }
    // Middle part: between the planes, both held at saturation.
    if (d.AnzahlTauebenen[0] > 1 && pos2 > pos1) {
        for (int i = pos1; i <= pos2; ++i) {
            TSchicht& s = *liste[std::size_t(i)].knoten;
            s.p[1] = s.p_s[1];
        }
        TKnotenListe teil = Teilliste(liste, pos1, pos2);
        TDiffusion lokal;
        TaupunkteBerechnen(teil, short(pos2 - pos1), lokal, 1, saettigung);
        ebenenUebernehmen(lokal, teil);
    }

    // Rates of the planes; a zone's plane node shows the flow leaving its middle.
    const double r1 = P1.g_aus[1] - P1.g_ein[1];
    const double r2 = P2.g_aus[1] - P2.g_ein[1];
    if (m1.zone) {
        K(f).g_aus[1] = P1.g_aus[1];
    }
    if (zweiEbenen && m2.zone) {
        K(l).g_aus[1] = P2.g_aus[1];
    }

    // Length of the phase: until a plane has dried or the time is used up.
    double dt = 0;
    double t1 = 0;
    bool trocken1 = false, trocken2 = false;
    if (r1 > Epsilon) {
        t1 = K(f).m_W[0] / r1;
        dt = t1;
        trocken1 = true;
    }
    if (zweiEbenen && r2 > Epsilon) {
        const double t2 = K(l).m_W[0] / r2;
        if (dt > 0 && t2 <= dt) {
            dt = t2;
            trocken2 = true;
            trocken1 = t1 == t2;
        }
    }
    if (dt <= 0 || t < dt) {
        dt = t;
        trocken1 = trocken2 = false;
    }
    t -= dt;

    d.m_V += r1 * dt;
    K(f).m_V += r1 * dt;
    if (zweiEbenen) {
        d.m_V += r2 * dt;
        K(l).m_V += r2 * dt;
    }
    K(f).t_V_innen += dt;
    K(l).t_V_aussen += dt;

    // Condensate formed during the phase.
    {
        TKnotenListe alle = Teilliste(liste, 0, letzter);
        TauwasserBerechnen(alle, dt, letzter, 1);
        kondensatVerbuchen();
    }

    // Planes still wet carry their rest into the next phase.
    auto nassBleiben = [&](int i) {
        TSchicht& s = K(i);
        s.m_W[1] += s.m_W[0] - (s.g_aus[1] - s.g_ein[1]) * dt;
        if (s.TauStatus[1] == 0) {
            s.TauStatus[1] = 1;
            ++d.AnzahlTauebenen[1];
        }
        d.ErsteTauebene[1] =
            int16_t(d.ErsteTauebene[1] == -1 ? i : std::min<int>(d.ErsteTauebene[1], i));
        d.LetzteTauebene[1] =
            int16_t(d.LetzteTauebene[1] == -1 ? i : std::max<int>(d.LetzteTauebene[1], i));
    };
    if (!trocken1) {
        nassBleiben(f);
    }
    if (zweiEbenen && !trocken2) {
        nassBleiben(l);
    }

    if (d.AnzahlTauebenen[1] == 0) {
        d.m_V += r1 * t;
        K(f).m_V += r1 * t;
        K(f).t_V_innen += t;
        K(f).t_V_aussen += t;
        t = 0;
    }

    for (TMitte* m : {&m1, &m2}) {
        if (m->knoten) {
            K(m->k).s_d = m->s_dAlt;
        }
    }
}

void TEinfachBauteil::FeuchteBerechnen(TKlima k, double R_si, int tauwasserVerdunstung) {
    TDiffusion& D = Diffusion;
    for (int i = 0; i < 5; ++i) {
        D.UrteilSetzen(i, 0);
    }
    D.m_W_T = -2000.0;
    D.m_V = -1000.0;
    FeuchteschutzErfuellt = 1;
    Taupunkt.Init();
    // A flag of an earlier run must not outlive a run that does not reach the evaporation
    // period.
    TauwasserInVerdunstung = 0;

    const double p_s_i = Saettigungsdruck(k.Theta_i_T);
    Phi_maxOberflaeche = p_s_i > 0 ? Saettigungsdruck(Theta_si) / p_s_i : 0;
    Phi_maxEcke = p_s_i > 0 ? Saettigungsdruck(Theta_Ecke) / p_s_i : 0;

    if (OhneSchichten != 0) {
        Taupunkt.Fall = 0;
        return;
    }
    const int n = Schichten->GetItemsInContainer();
    if (n > 0) {
        // The nodes: the layers in their order, then the outer surface.
        TKnotenListe knoten(n + 2);
        for (int i = 0; i < n; ++i) {
            knoten.Add((*Schichten)[i]);
        }
        knoten.Add(&AussenKnoten);
        auto K = [&](int i) -> TSchicht& { return *knoten[i]; };
        for (int i = 0; i <= n; ++i) {
            K(i).p_s[0] = Saettigungsdruck(K(i).Theta[0]);
            K(i).p_s[1] = Saettigungsdruck(K(i).Theta[1]);
        }
        auto randdruck = [](TSchicht& s, int col, double p) { s.p[col] = std::min(p, s.p_s[col]); };
        randdruck(K(0), 0, Saettigungsdruck(k.Theta_i_T) * k.Phi_i_T);
        randdruck(K(0), 1, Saettigungsdruck(k.Theta_i_V) * k.Phi_i_V);
        randdruck(K(n), 0, Saettigungsdruck(k.Theta_e_T) * k.Phi_e_T);
        randdruck(K(n), 1, Saettigungsdruck(k.Theta_e_V) * k.Phi_e_V);

        bool rechnen = k.DiffusionsnachweisArt == 0;
        for (int i = 0; i < n && rechnen; ++i) {
            const TBaustoffSchluessel& s = K(i).Schluessel;
            if (s.IsSystemBaustoff() && s.Gruppe != GruppeLuftschichten) {
                rechnen = false;
            }
        }
        if (!rechnen) {
            for (int i = 0; i <= n; ++i) {
                K(i).p[0] = K(i).p[1] = 0;
            }
            Taupunkt.Fall = 0;
            return;
        }

        const double d_tau = k.Theta_i_T - Taupunkttemperatur(k.Phi_i_T, k.Theta_i_T);
        if (k.Theta_i_T <= k.Theta_e_T || R_si <= 0) {
            D.U_maxOberflaeche = -1.0;
        } else {
            D.U_maxOberflaeche = d_tau / R_si / (k.Theta_i_T - k.Theta_e_T);
            if (D.U_maxOberflaeche < U) {
                D.OberflaechenTauwasser = 1;
            }
        }

        // A strongly ventilated air layer: it and everything outside it carry the outside
        // values; its inner face acts as the outer surface.
        int n2 = n;
        for (int i = 0; i < n; ++i) {
            if (K(i).Schluessel.IsLuftschichtNachEN6946() == 3) {
                n2 = i;
                break;
            }
        }
        for (int i = n2; i < n; ++i) {
            TSchicht& s = K(i);
            for (int c = 0; c < 2; ++c) {
                s.p_s[c] = AussenKnoten.p_s[c];
                s.p[c] = AussenKnoten.p[c];
            }
            s.s_d = s.s_dBisAussen = s.s_dTauebene = 0;
            s.g_ein[0] = s.g_aus[0] = s.m_W[0] = 0;
            s.TauStatus[0] = 0;
        }

        int daemmung = n;
        for (int i = 0; i < n2; ++i) {
            const TSchicht& s = K(i);
            const double r = s.Lambda > 0 ? 0.001 * s.Dicke / s.Lambda : 1.0;
            if (s.Lambda < 0.1 && r > 0.25) {
                daemmung = i;
                break;
            }
        }
        s_dSumme = 0;
        for (int i = 0; i < n2; ++i) {
            TSchicht& s = K(i);
            const bool oben = i > daemmung;
            s.mu = oben ? s.muMax : s.muMin;
            s.muObererWert = oben ? 1 : 0;
            s.s_d = s.s_dDirekt == 0 ? 0.001 * s.Dicke * s.mu : s.s_dWert;
            s_dSumme += s.s_d;
        }
        double davor = 0;
        for (int i = 0; i < n2; ++i) {
            TSchicht& s = K(i);
            s.s_dBisAussen = s_dSumme - davor;
            davor += s.s_d;
            s.m_V = s.t_V_innen = s.t_V_aussen = 0;
        }
        AussenKnoten.s_d = AussenKnoten.s_dBisAussen = AussenKnoten.s_dTauebene = 0;
        AussenKnoten.SchichtNr = int16_t(n);

        D.m_W_T = 0;
        D.m_V = 0;
        if (s_dSumme > 0) {
            const short nG = short(n2);
            TaupunkteBerechnen(knoten, nG, D, 0, 1);
            TauwasserBerechnen(knoten, k.t_T, nG, 0);
            D.m_W_T = 0;
            for (int i = 0; i < nG; ++i) {
                D.m_W_T += K(i).m_W[0];
            }

            auto verdunstungZuruecksetzen = [&]() {
                D.m_V = 0;
                for (int i = 0; i < nG; ++i) {
                    K(i).m_V = K(i).t_V_innen = K(i).t_V_aussen = 0;
                }
            };
            verdunstungZuruecksetzen();
            TauwasserInVerdunstung = 0;
            double t = k.t_V;
            if (tauwasserVerdunstung == 0) {
                VerdunstungBerechnen(knoten, D, t, nG, 1);
                if (TauwasserInVerdunstung) {
                    // Condensate of the evaporation period is not counted: the period again,
                    // with the curve left straight.
                    verdunstungZuruecksetzen();
                    t = k.t_V;
                    VerdunstungBerechnen(knoten, D, t, nG, 0);
                    TauwasserInVerdunstung = 1;
                }
            } else {
                VerdunstungBerechnen(knoten, D, t, nG, 1);
                if (D.AnzahlTauebenen[1] > 0) {
                    TauwasserInVerdunstung = 1;
                }
            }

            if (t > 0.0001) {
                // Further phases on copies: the planes still wet with what they still hold.
                std::vector<std::unique_ptr<TSchicht>> kopien;
                TKnotenListe kk(n + 2);
                for (int i = 0; i <= n; ++i) {
                    kopien.push_back(std::make_unique<TSchicht>(K(i)));
                    kk.Add(kopien.back().get());
                }
                TDiffusion dk = D;
                for (int phase = 0; phase < MaxPhasen && t > 0.0001; ++phase) {
                    for (auto& s : kopien) {
                        s->m_W[0] = s->m_W[1];
                    }
                    dk.AnzahlTauebenen[0] = dk.AnzahlTauebenen[1];
                    dk.ErsteTauebene[0] = dk.ErsteTauebene[1];
                    dk.LetzteTauebene[0] = dk.LetzteTauebene[1];
                    VerdunstungBerechnen(kk, dk, t, nG, tauwasserVerdunstung);
                    D.m_V = dk.m_V;
                }
                for (int i = 0; i <= nG; ++i) {
                    K(i).m_V = kopien[std::size_t(i)]->m_V;
                    K(i).t_V_innen = kopien[std::size_t(i)]->t_V_innen;
                    K(i).t_V_aussen = kopien[std::size_t(i)]->t_V_aussen;
                }
            }

            TauwasserUrteilen(D, k.TauwasserGrenzeReduziert);
        }
        TaupunktAusgabeAktualisieren(knoten, k, tauwasserVerdunstung);
    } else {
        Taupunkt.Fall = 2;
    }

    for (int i = 0; i < 5; ++i) {
        if (D.Urteil(i) == 0) {
            continue;
        }
        // A considerable condensate mass that the user judged harmless does not fail the proof.
        const bool tauwasserZuGross = i == 1;
        if (!(tauwasserZuGross && TauwasserBewertung == 1)) {
            FeuchteschutzErfuellt = 0;
        }
    }
}
