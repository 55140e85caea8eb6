// KfW CO2 comparison of two variants of a project: the emission before and after a
// modernisation from the heating demand of each variant.
#include "model/physics/kfw_co2.h"

#include "model/gesamtprojekt.h"
#include "model/physics/nachweis_stand.h"
#include "model/wertebereiche.h"
#include "platform/kern/text.h"
#include "utilities/odiruzi.h"

#include <cstring>

namespace {

// The variant at list position i; null when the position names none.
const TProjekt* VarianteAnPosition(const TISListImp<TProjekt>* projekte, int i) {
    // Bounds are checked before indexing, so a negative or too large position gives null.
    if (!projekte || i < 0 || i >= projekte->GetItemsInContainer())
        return nullptr;
    return (*projekte)[i];
}

// A null variant counts as having no volume.
bool HatVolumen(const TProjekt* p) {
    return p && p->V_e >= 0.01;
}

std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

// „Name“ of the variant (Windows-1252).
std::string Genannt(const TProjekt* v) {
    if (!v) {
        return {};
    }
    // strnlen is bounded by the size of Name, so a name filling the whole array without a
    // terminator is still read within it.
    return A("„") + std::string(v->Name, strnlen(v->Name, sizeof v->Name)) + A("“");
}

std::string Zahl1(double x) {
    char t[64];
    // One decimal, e.g. 12.34 gives 12.3.
    DOR_odiruzi(t, "%2.1lf", x);
    return t;
}

// The saving the sheet prints with one decimal: a smaller one reads as none.
constexpr double kKleinsteEinsparung = 0.05;

} // namespace

TKfWCO2Werte KfWCO2Werte(const TGesamtProjektDaten& g, int s, const TProjekt& p) {
    TKfWCO2Werte w;
    // Only states 0 (before) and 1 (after) index the per-state inputs; any other value returns w
    // untouched.
    if (s < 0 || s > 1) {
        return w;
    }
    w.A_N = 0.32 * p.V_e;
    // Reads the year column the variant reports, 12 or 13; any other value falls back to 12.
    int spalte = p.Jahresspalte;
    if (spalte != 12 && spalte != 13)
        spalte = 12;
    w.Q_h = p.Q_h[spalte];
    // A_N and Q_h are filled even without volume, but rows, credit and sum are formed only with
    // it, which also keeps A_N above 0 for the divisions below.
    if (!HatVolumen(&p)) {
        return w;
    }
    double summe = 0;
    for (int i = 0; i < 3; i++) {
        // A row counts only with a chosen carrier. Example: Q_h = 16000, f = 0.3, share 100 %, A_N
        // = 160 give 16000 · 0.3 · 1 / 160 = 30.
        w.Zeile[i] = g.KfWEnergietraeger[s][i] >= 0
                         ? w.Q_h * g.KfWFaktor_f[s][i] * g.KfWDeckungsanteil[s][i] * 0.01 / w.A_N
                         : 0.0;
        summe += w.Zeile[i];
    }
    if (g.KfWSolarkollektor[s])
        summe -= 3.0;
    // Example: a KfWPhotovoltaikLeistung of 2 and A_N = 160 give a credit of -5.
    if (g.KfWPhotovoltaik[s]) {
        w.Gutschrift = -400.0 * g.KfWPhotovoltaikLeistung[s] / w.A_N;
        summe += w.Gutschrift;
    }
    // The sum never goes below 0.
    w.Summe = summe < 0 ? 0.0 : summe;
    return w;
}

TKfWCO2Urteil KfWCO2Urteil(const TGesamtProjektDaten& g, const TProjekt* vorher,
                           const TProjekt* nachher) {
    TKfWCO2Urteil u;
    const TProjekt* var[2] = {vorher, nachher};
    // The first reason that applies, and the state it concerns.
    auto grund = [&u](TKfWCO2Hindernis h, int s) {
        if (u.Hindernis == TKfWCO2Hindernis::Keines) {
            u.Hindernis = h;
            u.Zustand = s;
        }
    };
    // SummeGebildet needs volume, a balance and a known first carrier; a preliminary result still
    // forms a sum.
    for (int s = 0; s < 2; ++s) {
        const TProjekt* v = var[s];
        const bool bekannt = g.KfWEnergietraeger[s][0] >= 0;
        if (v) {
            u.Werte[s] = KfWCO2Werte(g, s, *v);
        }
        u.SummeGebildet[s] =
            HatVolumen(v) && ErgebnisStand(*v) != TErgebnisStand::KeineBilanz && bekannt;
    }
    // The checks run in order of priority and within each the state before comes first, so only
    // the earliest applicable reason survives; GleicheVariante and KeineEinsparung belong to no
    // single state and carry -1.
    for (int s = 0; s < 2; ++s) {
        if (!var[s]) {
            grund(TKfWCO2Hindernis::VarianteFehlt, s);
        }
    }
    if (vorher && vorher == nachher) {
        grund(TKfWCO2Hindernis::GleicheVariante, -1);
    }
    for (int s = 0; s < 2; ++s) {
        if (var[s] && !HatVolumen(var[s])) {
            grund(TKfWCO2Hindernis::KeinVolumen, s);
        }
    }
    for (int s = 0; s < 2; ++s) {
        if (var[s] && ErgebnisStand(*var[s]) == TErgebnisStand::KeineBilanz) {
            grund(TKfWCO2Hindernis::KeineBilanz, s);
        }
    }
    for (int s = 0; s < 2; ++s) {
        if (var[s] && ErgebnisStand(*var[s]) == TErgebnisStand::Vorlaeufig) {
            grund(TKfWCO2Hindernis::Vorlaeufig, s);
        }
    }
    for (int s = 0; s < 2; ++s) {
        if (g.KfWEnergietraeger[s][0] < 0) {
            grund(TKfWCO2Hindernis::TraegerUnbekannt, s);
        }
    }
    u.EinsparungGebildet = u.SummeGebildet[0] && u.SummeGebildet[1];
    if (u.EinsparungGebildet) {
        u.Einsparung = u.Werte[0].Summe - u.Werte[1].Summe;
        // Written as a negation so that a NaN saving is refused too. Example: 30.0 - 29.96 = 0.04
        // is below 0.05 and gives KeineEinsparung.
        if (!(u.Einsparung >= kKleinsteEinsparung)) {
            grund(TKfWCO2Hindernis::KeineEinsparung, -1);
        }
    }
    return u;
}

std::string KfWCO2HindernisText(const TKfWCO2Urteil& u, const TProjekt* vorher,
                                const TProjekt* nachher) {
    // Zustand -1 selects the state before, so the state-free reasons read the first variant and
    // its text.
    const int s = u.Zustand < 0 ? 0 : u.Zustand;
    const TProjekt* v = s == 0 ? vorher : nachher;
    const std::string zustand = A(s == 0 ? "vor der Modernisierung" : "nach der Modernisierung");
    switch (u.Hindernis) {
    case TKfWCO2Hindernis::Keines:
        return {};
    case TKfWCO2Hindernis::VarianteFehlt:
        return A("Dem Zustand ") + zustand + A(" ist keine Projekt-Variante zugewiesen.");
    case TKfWCO2Hindernis::GleicheVariante:
        return A("Vor und nach der Modernisierung ist dieselbe Variante ") + Genannt(vorher) +
               A(" gewählt: Es wird nichts verglichen.");
    case TKfWCO2Hindernis::KeinVolumen:
        return A("Bei der Variante ") + Genannt(v) + " (" + zustand +
               A(") ist kein Volumen eingegeben.");
    case TKfWCO2Hindernis::KeineBilanz:
        return A("Für die Variante ") + Genannt(v) + " (" + zustand +
               A(") liegt keine Bilanz der aktuellen Eingaben vor.");
    case TKfWCO2Hindernis::Vorlaeufig:
        return A("Die berechneten Werte der Variante ") + Genannt(v) + " (" + zustand +
               A(") sind vorläufig.");
    case TKfWCO2Hindernis::TraegerUnbekannt:
        return A("Der Energieträger ") + zustand +
               A(" ist nicht gewählt: Seine CO2-Emission ist unbekannt.");
    case TKfWCO2Hindernis::KeineEinsparung:
        // A rise of at least 0.05 is reported with its amount, e.g. a saving of -1.23 prints as
        // 1.2; a smaller change gets the minimum message.
        if (u.Einsparung <= -kKleinsteEinsparung) {
            return A("Mit den Maßnahmen steigt die CO2-Emission um ") + Zahl1(-u.Einsparung) +
                   A(" kg pro m² Gebäudenutzfläche und Jahr.");
        }
        return A("Mit den Maßnahmen wird keine CO2-Einsparung von mindestens ") + Zahl1(0.1) +
               A(" kg pro m² Gebäudenutzfläche und Jahr erreicht.");
    }
    // Reached only for a value outside the listed reasons.
    return {};
}

// Returns 3 when neither variant has volume, 1 or 2 when only the first or the second lacks it,
// and 0 after the values are stored.
int TGesamtProjekt::KfWCO2Berechnen() {
    // The inputs as the project file keeps them: a value outside its range counts with the
    // nearer end of it, as it will after the project is saved and opened again.
    WerteBegrenzen(static_cast<TGesamtProjektDaten*>(this), ProjektdatenBereiche(), "", nullptr);
    const TProjekt* var[2] = {VarianteAnPosition(Projekte, KfWVariante[0]),
                              VarianteAnPosition(Projekte, KfWVariante[1])};
    // A position that names no variant counts as a variant without volume, so that the
    // caller's message applies and nothing is read from outside the list.
    const bool ok0 = HatVolumen(var[0]);
    const bool ok1 = HatVolumen(var[1]);
    if (!ok0 && !ok1)
        return 3;
    if (!ok0)
        return 1;
    if (!ok1)
        return 2;

    // Rows go to KfWCO2[s][0..2] and the sum to slot 3.
    for (int s = 0; s < 2; s++) {
        const TKfWCO2Werte w = KfWCO2Werte(*this, s, *var[s]);
        for (int i = 0; i < 3; i++) {
            KfWCO2[s][i] = w.Zeile[i];
        }
        KfWPhotovoltaikGutschrift[s] = w.Gutschrift;
        KfWCO2[s][3] = w.Summe;
    }
    // The saving is stored as computed, negative included, without the threshold that KfWCO2Urteil
    // applies.
    KfWCO2Einsparung = KfWCO2[0][3] - KfWCO2[1][3];
    return 0;
}
