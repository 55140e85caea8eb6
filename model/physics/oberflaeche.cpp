// Surface condensate of a section, the layer optimisation towards a target U-value and the
// conditions for showing the Glaser diagram and the temperature profile.
#include "model/physics/einfachbauteil.h"

namespace {

TSchicht* SchichtMitNummer(const TEinfachBauteil& e, int nr) {
    return e.Schichten->FirstThat([nr](const TSchicht& s) { return s.SchichtNr == nr; });
}

// Condensate (kg/m²) on a surface of temperature theta during the condensation period.
double Tauwassermenge(const TKlima& k, double theta) {
    const double theta_i = k.Theta_i_T;
    const double beta =
        1e-6 * (0.48 * theta_i + 91.0 + 0.01 * (theta_i + 246.0) * (theta_i - theta));
    const double deltaP = Saettigungsdruck(theta_i) * k.Phi_i_T - Saettigungsdruck(theta);
    return deltaP > 0 ? deltaP * beta * k.t_T : 0;
}

} // namespace

void TEinfachBauteil::OberflaechentauwassermengeBerechnen(TKlima k) {
    if (TSchicht* innen = SchichtMitNummer(*this, 0)) {
        innen->m_W[0] = Tauwassermenge(k, Theta_si);
    }
    m_W_Ecke = Tauwassermenge(k, Theta_Ecke);
}

void TEinfachBauteil::SchichtOptimieren(int schichtNr, short art, double u, short ziel, double R_si,
                                        double R_se) {
    double uZiel = 0;
    switch (ziel) {
    case 0:
        uZiel = u;
        break;
    case 1:
    case 2: {
        // Inside air at 20 °C and 70 % relative humidity, 30 K between inside and outside.
        const double theta_s = Taupunkttemperatur(0.7, 20);
        if (ziel == 1) {
            const double x = 3 * R_si * 30 / (20 - theta_s) + R_si + R_se - 3 * R_si;
            uZiel = x == 0 ? 9.999 : 1 / x;
        } else {
            // A divisor below 1e-6 counts as 1e-6: without an inside surface resistance any
            // build-up keeps the surface dry, and the layer's thickness becomes 0 below.
            uZiel = (1.0 / 30) * (20 - theta_s) / (R_si < 1e-6 ? 1e-6 : R_si);
        }
        break;
    }
    default:
        return;
    }
    TSchicht* s = SchichtMitNummer(*this, schichtNr);
    if (!s || !(uZiel > 0) || !(U > 0) || !(s->Lambda > 0)) {
        return;
    }
    const double rRest = 1 / U - 0.001 * s->Dicke / s->Lambda;
    const double rZiel = 1 / uZiel;
    if (rZiel > rRest) {
        if (art == 0) {
            s->Dicke = (rZiel - rRest) * s->Lambda * 1000;
        } else if (art == 1) {
            s->Lambda = 0.001 * s->Dicke / (rZiel - rRest);
        }
    } else {
        s->Dicke = 0;
    }
}

bool TEinfachBauteil::GlaserDiagrammAnzeigenMoeglich() const {
    if (OhneSchichten != 0 || AnzahlSchichten() == 0) {
        return false;
    }
    for (const TSchicht* s : *Schichten) {
        if (s->Schluessel.IsSystemBaustoff() && s->Schluessel.Gruppe != GruppeLuftschichten) {
            return false;
        }
    }
    return true;
}

bool TEinfachBauteil::TemperaturVerlaufAnzeigenMoeglich() const {
    return OhneSchichten == 0 && AnzahlSchichten() > 0;
}
