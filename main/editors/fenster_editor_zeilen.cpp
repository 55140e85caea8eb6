/*
 * Builds the rows of the placed-window list from the type's usage list and the variant. Each usage
 * whose number the variant still holds gives one row of formatted cells. Area, glazing edge, H_T
 * and, where the Q column is shown, Q are summed into a last row.
 */
#include "main/editors/fenster_editor_zeilen.h"

#include "model/fassade.h"
#include "model/fenster.h"
#include "model/pfenster.h"
#include "model/platziert_name.h"
#include "model/projekt.h"
#include "platform/kern/text.h"

#include <cstdio>

namespace {

// Formats one number into a 64-byte buffer and returns it as a string.
std::string F(const char* format, double wert) {
    char t[64];
    std::snprintf(t, sizeof t, format, wert);
    return t;
}

} // namespace

std::vector<TFensterZeile> ProjektfensterZeilen(const TRFenster& typ, const TProjekt& variante,
                                                int* anzahl) {
    std::vector<TFensterZeile> zeilen;
    // Verfahrensindex 1 selects the second H_T entry and Q_SHP; any other value selects the first
    // H_T entry and Q_S.
    const int satz = variante.Verfahrensindex == 1 ? 1 : 0;
    // With Innentemperatur 1 the Q column shows "-" in every row, the sum row included, and
    // nothing is summed.
    const bool ohneQ_S = variante.Innentemperatur == 1;
    const bool mitDeltaU = typ.U_wVerfahren == 1;
    double a = 0, lg = 0, ht = 0, qs = 0;
    for (const TTypNummer& v : typ.Verwendungen) {
        const TPFenster* pf = variante.PFensterSuchen(v.Nummer);
        // A usage whose number is not among the variant's placed windows gives no row and adds
        // nothing, so anzahl can be smaller than the usage list.
        if (!pf) {
            continue;
        }
        TFensterZeile z;
        // Placed windows of one type share its name: the number tells them apart.
        z.zellen[0] = PlatziertName(variante, *pf);
        z.zellen[1] = pf->Kurzname;
        if (const TFassade* f = variante.FassadeSuchen(pf->FassadenNummer)) {
            z.zellen[2] = f->Name;
        }
        const double q = satz == 1 ? pf->Q_SHP : pf->Q_S;
        z.zellen[3] = F("%3.2lf", pf->A);
        z.zellen[4] = F("%3.2lf", pf->l_g);
        z.zellen[5] = mitDeltaU ? F("%3.2lf", pf->DeltaU) : std::string("---");
        z.zellen[6] = F("%2.1lf", pf->H_T[satz]);
        z.zellen[7] = ohneQ_S ? std::string("-") : F("%1.0lf", q);
        a += pf->A;
        lg += pf->l_g;
        ht += pf->H_T[satz];
        if (!ohneQ_S) {
            qs += q;
        }
        zeilen.push_back(z);
    }
    if (anzahl) {
        *anzahl = int(zeilen.size());
    }
    // The sum row is always last, at index anzahl, even when no placed window was found; its name
    // is a loaded text and its columns 1, 2 and 5 stay empty.
    TFensterZeile summe;
    summe.zellen[0] = LadeText(7364);
    summe.zellen[3] = F("%3.2lf", a);
    summe.zellen[4] = F("%3.2lf", lg);
    // A surcharge belongs to its window's U_w: summed over windows it means nothing.
    summe.zellen[6] = F("%2.1lf", ht);
    summe.zellen[7] = ohneQ_S ? std::string("-") : F("%1.0lf", qs);
    zeilen.push_back(summe);
    return zeilen;
}
