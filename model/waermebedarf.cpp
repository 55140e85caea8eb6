// Gathers the quantities of the heating-demand table from the results of the balance.
#include "model/waermebedarf.h"

#include "model/projekt.h"

double PJStruct::Zeile(int r, int i) const {
    switch (r) {
    case 0:
        return Q_T_Bilanz[i];
    case 1:
        return Q_V_Bilanz[i];
    case 2:
        return Q_i_Bilanz[i];
    case 3:
        return Q_S_genutzt[i];
    case 4:
        return Q_S_opak[i];
    default:
        return Q_NA[i];
    }
}

namespace {

// Only the transmission loss counts: row 0 is the whole demand, the others nothing.
void NurTransmission(PJStruct& s) {
    for (int i = 0; i < 2; i++) {
        s.BilanzAnteil[0][i] = 100;
        for (int r = 1; r < 6; r++)
            s.BilanzAnteil[r][i] = 0;
    }
}

} // namespace

void TProjekt::SetPjGroessen(PJStruct& s) {
    s.AV_Verhaeltnis = V_e > 0 ? (A_Bauteile + A_Fenster) / V_e : 0.0;

    for (int i = 0; i < 2; i++) {
        s.Q_T_Bilanz[i] = Q_T_Bilanz[i];
        s.Q_V_Bilanz[i] = Q_V_Bilanz[i];
        s.Q_i_Bilanz[i] = Q_i_Bilanz[i];
        s.Q_S_genutzt[i] = Q_S_genutzt[12 + i];
        s.Q_S_opak[i] = Q_S_opak[12 + i];
    }
    s.Q_NA[0] = Q_NA[12];
    s.Q_NA[1] = 0;

    for (int i = 0; i < 2; i++) {
        for (int j = 0; j < 6; j++)
            s.H_T_GruppenAnteil[i][j] =
                H_T_ohneWB[i] > 0 ? H_T_Gruppen[i][j] / H_T_ohneWB[i] * 100.0 : 0.0;
    }

    if (NormaleInnentemperatur) {
        for (int i = 0; i < 2; i++) {
            const double qh = Q_h[12 + i];
            // A method without heating demand has no shares; they are 0 rather than whatever
            // the caller's structure held before.
            for (int r = 0; r < 6; r++)
                s.BilanzAnteil[r][i] = qh > 0 ? s.Zeile(r, i) / qh * 100.0 : 0.0;
        }
    } else {
        NurTransmission(s);
    }

    const int fall = WelcherNachweisEnEV();
    if (!Q_P_Ausweisen && (fall == 4 || fall == 5))
        NurTransmission(s);
}
