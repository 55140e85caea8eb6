// KfW CO2 comparison of two variants of a project: the emission before and after a
// modernisation from the stored heating demand of each variant.
#include "model/gesamtprojekt.h"
#include "model/wertebereiche.h"

namespace {

// The variant at list position i; null when the position names none.
const TProjekt* VarianteAnPosition(const TISListImp<TProjekt>* projekte, int i) {
    if (!projekte || i < 0 || i >= projekte->GetItemsInContainer())
        return nullptr;
    return (*projekte)[i];
}

bool HatVolumen(const TProjekt* p) {
    return p && p->V_e >= 0.01;
}

} // namespace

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

    for (int s = 0; s < 2; s++) {
        const TProjekt& p = *var[s];
        const double A_N = 0.32 * p.V_e;
        int spalte = p.Jahresspalte;
        if (spalte != 12 && spalte != 13)
            spalte = 12;
        const double Q_h = p.Q_h[spalte];
        double summe = 0;
        for (int i = 0; i < 3; i++) {
            KfWCO2[s][i] = KfWEnergietraeger[s][i] >= 0
                               ? Q_h * KfWFaktor_f[s][i] * KfWDeckungsanteil[s][i] * 0.01 / A_N
                               : 0.0;
            summe += KfWCO2[s][i];
        }
        if (KfWSolarkollektor[s])
            summe -= 3.0;
        if (KfWPhotovoltaik[s]) {
            KfWPhotovoltaikGutschrift[s] = -400.0 * KfWPhotovoltaikLeistung[s] / A_N;
            summe += KfWPhotovoltaikGutschrift[s];
        } else {
            KfWPhotovoltaikGutschrift[s] = 0;
        }
        KfWCO2[s][3] = summe < 0 ? 0.0 : summe;
    }
    KfWCO2Einsparung = KfWCO2[0][3] - KfWCO2[1][3];
    return 0;
}
