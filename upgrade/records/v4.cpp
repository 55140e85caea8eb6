/*
 * Default values for the 4.00 records, list predicates that match a layer, component type, placed
 * component or facade by number, the transmission values of a placed component, and the 4.00
 * variant reader with its facade bookkeeping. Each constructor first passes itself to BildNullen
 * and then sets only the fields whose default differs from that state. Oeffnen needs the base
 * reader to have filled PBauteile and Fassaden before it links them, and TypNummerErsetzen edits
 * the facade lists that reading built.
 */
#include "upgrade/records/v4.h"

#include "platform/kern/text.h"
#include "platform/kern/feld.h"

#include <cmath>
#include <cstring>

// The two periods get their temperatures, humidities and durations; t_T plus t_V is 1440 + 2160 =
// 3600.
TKlimaVersion4::TKlimaVersion4() {
    BildNullen(*this);
    Theta_i_T = 20.0;
    Theta_i_V = 12.0;
    Theta_e_T = -10.0;
    Theta_e_V = 12.0;
    Wert34 = 5.0;
    Theta_x_V = 12.0;
    Phi_i_T = 0.5;
    Phi_i_V = 0.7;
    Phi_e_T = 0.8;
    Phi_e_V = 0.7;
    t_T = 1440.0;
    t_V = 2160.0;
    FeldSetzen(KlimaKommentar, "Randbedingungen nach DIN 4108 Teil 3");
}

TBaustoffVersion4Bild::TBaustoffVersion4Bild() {
    BildNullen(*this);
    Schluessel = TBaustoffSchluessel();
}

TSchichtWerteVersion4::TSchichtWerteVersion4() {
    BildNullen(*this);
    // Flaechenmasse and SchichtNr start at -1 rather than 0, so a fresh layer is told apart from
    // layer number 0.
    Flaechenmasse = -1.0;
    SchichtNr = -1;
}

TEinfachBauteilVersion4Bild::TEinfachBauteilVersion4Bild() {
    BildNullen(*this);
    LoadString(nullptr, 7610, Name, sizeof Name); // "Bereich 1"
    BereichNr = -1;
    Arbeitsschicht.Baustoff = TBaustoffVersion4Bild();
    Arbeitsschicht.Werte = TSchichtWerteVersion4();
    Flaechenanteil = 100.0;
    Diffusion.Neu();
    // Left unset by the old constructor; a new section holds the initial dew-point state.
    Taupunkt.Init();
    Wert932 = -1;
    TeilgrenzeErfuellt = 1;
}

TRBauteilVersion4Bild::TRBauteilVersion4Bild() {
    BildNullen(*this);
    Schluessel = TBauteilSchluessel();
    LoadString(nullptr, 7182, Name, sizeof Name); // "unbenannt"
    TypNummer = -1;
    // Only entries 2, 3, 4, 5 and 7 of the nine status words start at 1; the others keep the state
    // BildNullen left.
    for (int i : {2, 3, 4, 5, 7}) {
        Status48[i] = 1;
    }
    R_si = 0.13;
    R_se = 0.04;
    Klima = TKlimaVersion4();
    // All four limits start at -1.0.
    for (double& g : Grenzwerte) {
        g = -1.0;
    }
    MindestschutzPruefen = 1;
}

TProjektVersion4Daten::TProjektVersion4Daten() {
    BildNullen(*this);
    LoadString(nullptr, 7618, Name, sizeof Name); // "Standardprojekt"
    Fugenkoeffizient = 2.0;
    for (int i : {7, 8, 9, 10, 11}) { // 74 to 82
        Werte60[i] = 1;
    }
    NormaleTemperaturen = 1;
    NurVolumen = 1;
    Klima = TKlimaVersion4();
    Wert302 = 20.0;
    Werte854[0] = 1;
}

// A null arg matches nothing; otherwise arg must point at an int16 layer number, which is compared
// with SchichtNr.
bool SchichtVersion4ListCondFunc1(const TSchichtVersion4& s, void* arg) {
    return arg && s.Werte.SchichtNr == *static_cast<const std::int16_t*>(arg);
}

bool RBTListCondFunc1Version4(const TRBauteilVersion4& b, void* arg) {
    return TypNummerGleich(b, arg);
}

bool PBTListCondFunc1Version4(const TPBauteilVersion4& b, void* arg) {
    return NummerGleich(b, arg);
}

bool Fassade6ListCondFunc1(const TFassadeVersion6& f, void* arg) {
    return NummerGleich(f, arg);
}

void WSVO(TPBauteilVersion4* p, int normal) {
    if (!p || !p->Typ) {
        return;
    }
    const TRBauteilVersion4& t = *p->Typ;
    const double a = p->A_Bilanz;
    double f = t.Faktor;
    // Only for Bauteilart 4 below normal temperatures and with no layer of group 5 does the area
    // set the factor: A = 1000 gives 2.33 / 10 = 0.233, while up to A = 100 the type's own Faktor
    // stays and from 8000 on it is 0.12.
    if (t.Bauteilart == 4 && !normal) {
        bool gruppe5 = false;
        for (const TEinfachBauteilVersion4* e : t.Flaechenanteile) {
            for (const TSchichtVersion4* s : e->Schichten) {
                gruppe5 = gruppe5 || s->Baustoff.Schluessel.Gruppe == 5;
            }
        }
        if (!gruppe5) {
            if (a > 100 && a < 8000) {
                f = 2.33 / std::cbrt(a);
            } else if (a >= 8000) {
                f = 0.12;
            }
        }
    }
    p->Faktor = f;
    // Example: F = 0.5, A = 20 and U = 0.4 at normal temperatures give 0.5 · 20 · 0.4 · 84 = 336.
    p->Transmission = f * a * t.U * (normal ? 84 : 30);
}

int TProjektVersion4::Oeffnen(TBinaerLeser& leser) {
    const int r = TProjektVersion4Basis::Oeffnen(leser);
    // A failed base read is returned as it is, before any facade is touched.
    if (r != 0) {
        return r;
    }
    for (const TPBauteilVersion4* p : PBauteile) {
        if (!p->Typ) {
            continue;
        }
        const std::int16_t nr = p->FassadenNummer;
        TFassadeVersion6* f =
            Fassaden.FirstThat([nr](const TFassadeVersion6& x) { return x.Nummer == nr; });
        if (!f) {
            continue;
        }
        const TTypNummer e(p->Typ->Bauteilart, p->Nummer);
        // HasMember keeps each kind-and-number pair at most once per facade, also when the file
        // already holds it.
        if (!f->Elemente.HasMember(e)) {
            f->Elemente.Add(e);
        }
    }
    return 0;
}

void TProjektVersion4::TypNummerErsetzen(TTypNummer alt, TTypNummer neu) {
    for (TFassadeVersion6* f : Fassaden) {
        // Returns after the first facade whose list held alt, so any later facade holding it keeps
        // the old entry.
        if (f->Elemente.Detach(alt)) {
            f->Elemente.Add(neu);
            return;
        }
    }
}
