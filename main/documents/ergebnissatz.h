// Which stored result a document prints, where the variant holds one per balance method.
#pragma once

#include "model/projekt.h"

// The element of a result pair that the balance in force selects: 0 the monthly balance, 1 the
// simplified heating-period balance.
inline int Ergebnissatz(const TProjekt& v) {
    return v.Verfahrensindex == 1 ? 1 : 0;
}
inline int Ergebnissatz(const TProjekt* v) {
    return v ? Ergebnissatz(*v) : 0;
}

// The column of the annual value in the monthly result arrays: 12 the year's sum of the monthly
// balance, 13 the heating period.
inline int Summenspalte(const TProjekt& v) {
    return v.Jahresspalte == 13 ? 13 : 12;
}

// The plant expenditure factor Q_P of result set `satz` was computed with, related to the
// Q_h + Q_W the documents print. With a ventilation system the plant is assessed with the
// heating demand it assumes itself, while the documents print the demand with the heat
// recovery counted: the factor printed is then Q_P / (Q_h + Q_W), so that e_P · (Q_h + Q_W)
// gives the printed Q_P on every document. The balance keeps that factor of the monthly
// method (e_P_Anzeige); the heating-period method's is formed here alike.
// AufwandszahlModifiziert tells when that factor is the modified e_P* rather than the plant's
// own e_P (e_P[satz], the rating of the plant that the certificate prints).
inline bool AufwandszahlModifiziert(const TProjekt& v) {
    return v.NormaleInnentemperatur != 0 && v.Lueftungsanlage != 0;
}
inline double Aufwandszahl(const TProjekt& v, int satz) {
    const bool lueftung = AufwandszahlModifiziert(v);
    if (satz != 1) {
        return lueftung ? v.e_P_Anzeige : v.e_P[0];
    }
    const double q = v.Q_h[13] + v.Q_W;
    return lueftung && q > 0.001 ? v.Q_P[1] / q : v.e_P[1];
}

// The heating demand the plant's own e_P was applied to: with a ventilation system the demand
// without the heat recovery counted, so that e_P · (this + Q_W) gives Q_P; otherwise the
// printed Q_h itself.
inline double HeizwaermeOhneWRG(const TProjekt& v, int satz) {
    const int s = satz == 1 ? 1 : 0;
    const double q_h = v.Q_h[s == 1 ? 13 : Summenspalte(v)];
    if (!AufwandszahlModifiziert(v) || !(v.e_P[s] > 0.0)) {
        return q_h;
    }
    return v.Q_P[s] / v.e_P[s] - v.Q_W;
}
