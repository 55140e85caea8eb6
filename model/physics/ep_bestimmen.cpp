// The plant expenditure factor e_P of a variant by one of five ways, and the table method that
// is one of them.
#include "model/physics/anlage_intern.h"
#include "model/physics/ep_randlage.h"
#include "plant_tables/beispielanlagen.h"

#include <cmath>
#include <memory>

using namespace anlage_intern;

namespace {

// The area the plant's e_P is looked up with: the entered one where the heating demand is
// entered per m², A_N otherwise.
double AnlagenFlaeche(const TProjekt& p) {
    return p.q_hQuelle == 2 ? p.A_N_Eingabe : p.A_N;
}

// The specific heating demand of result set k as the lookup takes it.
double AnlagenHeizwaermebedarf(const TProjekt& p, int k, double a) {
    return a > 0.1 ? p.Q_h_Anlage[k] / a : 0.0;
}

// e_P of a ready-made plant (Beiblatt 1 or example plant) for both calculation methods.
template <class TAnlagen>
bool FertigeAnlage(TProjekt& p, TAnlagen& anlagen, int nr, double a, TEPFehlgrund ungueltig,
                   TEPFehlgrund wertFehlt) {
    bool alle = true;
    for (int k = 0; k < 2; ++k) {
        const double q_h = AnlagenHeizwaermebedarf(p, k, a);
        const double e = anlagen.ePBerechnen(nr, q_h, a);
        // Out of range only where a value was taken from the edge of the table: a plant without
        // a value has had nothing clamped.
        p.eP_BereichVerlassen[k] =
            WertVorhanden(e) && (anlagen.q_hBegrenzt || anlagen.A_NBegrenzt) ? 1 : 0;
        if (WertVorhanden(e)) {
            p.e_P[k] = e;
            continue;
        }
        // Never -1 or a made-up number: no value, and the requirement cannot be checked.
        alle = false;
        p.e_P[k] = 0.0;
        p.Anlagenfehlwerte.eP_Fehlt[k] = 1;
        p.Anlagenfehlwerte.eP_Grund =
            (nr < 0 || nr >= TAnlagen::AnzahlAnlagen) ? ungueltig : wertFehlt;
    }
    return alle;
}

} // namespace

TEPRandlage EPRandlage(const TProjekt& v, int i) {
    TEPRandlage r;
    if (i < 0 || i > 1 || (v.AnlagenVerfahren != 0 && v.AnlagenVerfahren != 1) ||
        !v.eP_Verfuegbar(i)) {
        return r;
    }
    const bool beiblatt = v.AnlagenVerfahren == 0;
    r.A_NBereich = beiblatt ? TAnlagenBeiblatt1::A_NBereich(v.Beiblatt1AnlageNr)
                            : TBeispielanlagen::A_NBereich(v.BeispielanlageNr);
    r.q_hBereich = beiblatt ? TAnlagenBeiblatt1::q_hBereich() : TBeispielanlagen::q_hBereich();
    if (!(r.A_NBereich.bis > 0)) {
        return r;
    }
    r.Anlage = true;
    r.A_N = AnlagenFlaeche(v);
    r.q_h = AnlagenHeizwaermebedarf(v, i, r.A_N);
    // Which input lay outside, where the lookup that gave e_P reported holding one at the edge.
    if (v.eP_BereichVerlassen[i]) {
        r.A_NAussen = r.A_N < r.A_NBereich.von || r.A_N > r.A_NBereich.bis;
        r.q_hAussen = r.q_h < r.q_hBereich.von || r.q_h > r.q_hBereich.bis;
    }
    return r;
}

bool TProjekt::eP_Verfuegbar(int k) const {
    if (k < 0 || k > 1) {
        return false;
    }
    return !Anlagenfehlwerte.eP_Fehlt[k];
}

void TProjekt::eP_Bestimmen() {
    Anlagenfehlwerte.eP_Zuruecksetzen();
    // The plant tables are large: keep them off the stack.
    auto beispiele = std::make_unique<TBeispielanlagen>();
    auto beiblatt1 = std::make_unique<TAnlagenBeiblatt1>();

    const double a = AnlagenFlaeche(*this);
    const TProjektDaten& d = *this;
    switch (q_hQuelle) {
    case 1:
        Q_h_Anlage[0] = Q_h_Anlage[1] = q_hAlternativ ? d.Q_h3[13] : d.Q_h2[13];
        break;
    case 2:
        Q_h_Anlage[0] = Q_h_Anlage[1] = q_h_Eingabe * A_N_Eingabe;
        break;
    case 0:
        if (q_hAlternativ) {
            Q_h_Anlage[0] = d.Q_h3[12];
            Q_h_Anlage[1] = d.Q_h3[13];
            break;
        }
        [[fallthrough]];
    default:
        Q_h_Anlage[0] = d.Q_h2[12];
        Q_h_Anlage[1] = d.Q_h2[13];
        break;
    }

    switch (AnlagenVerfahren) {
    case 0:
        FertigeAnlage(*this, *beiblatt1, Beiblatt1AnlageNr, a, EPBeiblatt1AnlageUngueltig,
                      EPBeiblatt1WertFehlt);
        break;
    case 1:
        FertigeAnlage(*this, *beispiele, BeispielanlageNr, a, EPBeispielanlageUngueltig,
                      EPBeispielanlageWertFehlt);
        break;
    case 2:
        TabVBerechnen(a);
        e_P[0] = e_P_TabV[0];
        e_P[1] = e_P_TabV[1];
        if (Anlagenfehlwerte.TeilFehlt[0] || Anlagenfehlwerte.TeilFehlt[1] ||
            Anlagenfehlwerte.TeilFehlt[2]) {
            Anlagenfehlwerte.eP_Fehlt[0] = Anlagenfehlwerte.eP_Fehlt[1] = 1;
            Anlagenfehlwerte.eP_Grund = EPTabellenverfahrenWertFehlt;
        }
        break;
    case 3:
        // An entered value is taken as it stands, also 0; a negative value or one that is
        // not a number (a damaged file) gives no e_P.
        if (std::isfinite(eP_Eingabe) && eP_Eingabe >= 0.0) {
            e_P[0] = e_P[1] = eP_Eingabe;
        } else {
            e_P[0] = e_P[1] = 0.0;
            Anlagenfehlwerte.eP_Fehlt[0] = Anlagenfehlwerte.eP_Fehlt[1] = 1;
            Anlagenfehlwerte.eP_Grund = EPEingabeUngueltig;
        }
        break;
    case 4:
        eP_AusZielwert();
        break;
    default:
        // A way outside the five (a damaged file) must not leave an old e_P standing.
        e_P[0] = e_P[1] = 0.0;
        Anlagenfehlwerte.eP_Fehlt[0] = Anlagenfehlwerte.eP_Fehlt[1] = 1;
        Anlagenfehlwerte.eP_Grund = EPVerfahrenUnbekannt;
        break;
    }

    // Until the comparison runs, no verdict of an earlier e_P may stand.
    for (int k = 0; k < 2; ++k) {
        if (Anlagenfehlwerte.eP_Fehlt[k]) {
            StatusQ_P[k] = StatusNichtPruefbar;
        }
    }
}

// The target comes from the permitted values, computed here for e_P = 1 from the variant as it
// stands: limits left by an earlier run would be those of another A/V_e.
void TProjekt::eP_AusZielwert() {
    e_P[0] = e_P[1] = 1.0;
    ZulaessigeWerteBerechnen(false);
    const int fall = WelcherNachweisEnEV();
    const bool mitZiel =
        fall == 0 || fall == 2 || fall == 6 || ((fall == 4 || fall == 5) && Q_P_Ausweisen);
    if (!mitZiel) {
        return;
    }
    double ziel;
    if (Q_P_Flaeche_max > 0.001) {
        ziel = Q_P_Zielwert == 1   ? 60.0 * A_N
               : Q_P_Zielwert == 2 ? 40.0 * A_N
                                   : Q_P_Flaeche_max * A_N;
    } else {
        ziel = Q_P_Zielwert == 1   ? 19.2 * V_e
               : Q_P_Zielwert == 2 ? 12.8 * V_e
                                   : Q_P_Volumen_max * V_e;
    }
    const double primaer = (0.01 * Q_P_Zuschlag + 1.0) * ziel;

    Q[1] = Q_h[13] + Q_W;
    if (Q[1] > 0.001) {
        e_P[1] = primaer / Q[1];
    }
    if (Q[0] > 0.001) {
        e_P[0] = primaer / Q[0];
    }
    for (int k = 0; k < 2; ++k) {
        if (!std::isfinite(e_P[k])) {
            e_P[k] = 0.0;
            Anlagenfehlwerte.eP_Fehlt[k] = 1;
            Anlagenfehlwerte.eP_Grund = EPZielwertUngueltig;
        }
    }
}

void TProjekt::AnlagenfehlwerteErmitteln() {
    const TProjektDaten gespeichert = *this;
    eP_Bestimmen();
    static_cast<TProjektDaten&>(*this) = gespeichert;
}

void TProjekt::TabVBerechnen(double A_N) {
    Q_E_TabV = Q_HE_TabV = Q_P_TabV = 0.0;
    e_P_TabV[0] = e_P_TabV[1] = 0.0;
    TabV_BereichVerlassen[0] = TabV_BereichVerlassen[1] = 0;

    TWW_Berechnen(A_N);
    LA_Berechnen(A_N);
    HA_Berechnen(A_N);
    TabVStringsBerechnen();

    const TAnlagenFehlwerte& f = Anlagenfehlwerte;
    const bool fehlt = f.TeilFehlt[0] || f.TeilFehlt[1] || f.TeilFehlt[2];
    if (!fehlt) {
        Q_E_TabV = Q_TW_E + Q_L_E + Q_H_E;
        Q_HE_TabV = Q_TW_HE + Q_L_HE + Q_H_HE;
        Q_P_TabV = Q_TW_P + Q_L_P + Q_H_P;
    }

    Q[0] = Q_h[12] + Q_W;
    Q[1] = Q_h[13] + Q_W;

    const double x = q_tw * A_N + Q_h_Anlage[Methode(*this)];
    if (!fehlt && x > 0.001) {
        e_P_TabV[0] = e_P_TabV[1] = Q_P_TabV / x;
    }
}
