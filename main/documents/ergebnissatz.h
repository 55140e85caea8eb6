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
