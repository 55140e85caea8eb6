/*
 * Default constructors for the element images shared by the old formats, the temperature profile
 * through a 5.00/6.00 section, and three list predicates. Each constructor calls BildNullen on its
 * image before it assigns defaults. TemperaturVerlauf derives three heat-flux densities from U,
 * writes the outer-surface values into Arbeitsschicht, then walks the layers by SchichtNr from 0
 * upward and fills each layer's Theta.
 */
#include "upgrade/records/v6_elemente.h"

#include "platform/kern/text.h"

#include <cstring>

namespace {

// False when arg is null; otherwise compares with the int16 that arg points at. R is unused, so
// the three predicates below differ only in the field they pass.
template <class R> bool NummerPasst(std::int16_t nummer, void* arg) {
    return arg && nummer == *static_cast<const std::int16_t*>(arg);
}

} // namespace

TBaustoffVersion6Bild::TBaustoffVersion6Bild() {
    BildNullen(*this);
    Schluessel = TBaustoffSchluessel();
}

TSchichtWerteAlt::TSchichtWerteAlt() {
    BildNullen(*this);
    Flaechenmasse = -1.0;
    SchichtNr = -1;
    HeindlArt = 2;
}

TEinfachBauteilVersion6Bild::TEinfachBauteilVersion6Bild() {
    BildNullen(*this);
    LoadString(nullptr, 7610, Name, sizeof Name); // "Bereich 1"
    BereichNr = -1;
    Arbeitsschicht = TSchichtVersion6Bild();
    Flaechenanteil = 100.0;
    Diffusion.Neu();
    // Left unset by the old constructor; a new section holds the initial dew-point state.
    Taupunkt.Init();
    Wert1022 = -1;
    TeilgrenzeErfuellt = 1;
    for (double& w : Werte1094) {
        w = -1.0;
    }
}

TPBauteilVersion6Bild::TPBauteilVersion6Bild() {
    BildNullen(*this);
    Nummer = -1;
    Wert2 = -1;
    TypNummer = -1;
    FassadenNummer = -1;
    Traeger = TTypNummer(-1, -1);
}

TRFensterVersion6Bild::TRFensterVersion6Bild() {
    BildNullen(*this);
    Schluessel = TFensterSchluessel();
    TypNummer = -1;
    g = 0.8;
    Fugenkoeffizient = 1.0;
    Rahmenanteil = 40.0;
    Wert128 = 1.0;
    U_w = 1.7;
}

TPFensterAltBild::TPFensterAltBild() {
    BildNullen(*this);
    TypNummer = -1;
    Nummer = -1;
    Wert8 = -1;
    FugenErfuellt = 1;
    BedingungErfuellt = 1;
    Faktor1 = 1.0;
    Faktor2 = 1.0;
    Orientierung = 2;
    Neigung = 90.0;
    FassadenNummer = -1;
    Traeger = TTypNummer(-1, -1);
    Minderungsklasse = -1;
    Minderung = 1.0;
}

TFassadeVersion6Bild::TFassadeVersion6Bild() {
    BildNullen(*this);
    Nummer = -1;
    LoadString(nullptr, 7182, Name, sizeof Name); // "unbenannt"
    Wert92 = 1.0;
    Wert100 = 1.0;
    Orientierung = 2;
    Werte118[0] = Werte118[1] = 1.0;
    Sonnenschutz2 = 1.0;
    Sonnenschutz1 = 1.0;
    Neigung = 90.0;
    Schalter[0] = Schalter[1] = Schalter[2] = 1;
}

void TEinfachBauteilVersion6::TemperaturVerlauf(TTemperatur t, double R_si, double R_se,
                                                short umkehrdach) {
    if (OhneProfil != 0) {
        return;
    }
    // Example: U 0.40, DeltaU_Umkehrdach 0.05 and umkehrdach set give u 0.35; the stored U is not
    // changed.
    const double u = U - (umkehrdach ? DeltaU_Umkehrdach : 0.0);
    // The guard of the calculation: with 1/U - R_se below 1e-6 no flux passes either.
    double g = 0.0;
    // g is the conductance from the outer surface inward, 1/(1/u − R_se): u 0.5 and R_se 0.04 give
    // r 1.96 and g ≈ 0.510.
    if (u >= 1e-6) {
        const double r = 1.0 / u - R_se;
        g = r >= 1e-6 ? 1.0 / r : 0.0;
    }
    const double q1 = (t.Theta_i_Winter - t.Theta_e_Winter) * u;
    // q2 and q3 compare the summer inside temperature with the given bright and dark outer-surface
    // temperatures, so R_se is not part of their path.
    const double q2 = (t.Theta_i_Sommer - t.Theta_se_hell) * g;
    const double q3 = (t.Theta_i_Sommer - t.Theta_se_dunkel) * g;
    const int n = Schichten.GetItemsInContainer();
    // Without layers nothing is written, not even the outer-surface values.
    if (n <= 0) {
        return;
    }
    // Winter outer surface is Theta_e plus the drop over R_se: −10 °C, R_se 0.04 and q1 20 give
    // −9.2 °C.
    Arbeitsschicht.Werte.Theta[0] = R_se * q1 + t.Theta_e_Winter;
    Arbeitsschicht.Werte.Theta[1] = t.Theta_se_hell;
    Arbeitsschicht.Werte.Theta[2] = t.Theta_se_dunkel;

    auto schicht = [this](int nr) {
        return Schichten.FirstThat(
            [nr](const TSchichtVersion6& s) { return s.Werte.SchichtNr == nr; });
    };
    // Layers are found by number, not by list position, so each step is a linear FirstThat search;
    // a missing layer 0 returns after the outer surface has already been set.
    TSchichtVersion6* vorige = schicht(0);
    if (!vorige) {
        return;
    }
    vorige->Werte.Theta[0] = t.Theta_i_Winter - R_si * q1;
    vorige->Werte.Theta[1] = t.Theta_i_Sommer - R_si * q2;
    vorige->Werte.Theta[2] = t.Theta_i_Sommer - R_si * q3;
    for (int i = 1; i < n; ++i) {
        TSchichtVersion6* s = schicht(i);
        if (!s) {
            return;
        }
        const double lambda = vorige->Baustoff.Lambda;
        const double d = vorige->Baustoff.Dicke;
        // Dicke is in mm, hence the 0.001: 240 mm at λ 0.8 gives r 0.3 and, with q1 20, a 6.0 K
        // drop to the next face.
        const double r = lambda >= 1e-6 ? d / lambda * 0.001 : d * 1000;
        for (int k = 0; k < 3; ++k) {
            s->Werte.Theta[k] = vorige->Werte.Theta[k] - r * (k == 0 ? q1 : k == 1 ? q2 : q3);
        }
        vorige = s;
    }
}

bool SchichtVersion6ListCondFunc1(const TSchichtVersion6& s, void* arg) {
    return NummerPasst<TSchichtVersion6>(s.Werte.SchichtNr, arg);
}

bool RFensterVersion6ListCondFunc1(const TRFensterVersion6& f, void* arg) {
    return NummerPasst<TRFensterVersion6>(f.TypNummer, arg);
}

bool PFensterVersion6ListCondFunc1(const TPFensterVersion6& f, void* arg) {
    return NummerPasst<TPFensterVersion6>(f.Nummer, arg);
}
