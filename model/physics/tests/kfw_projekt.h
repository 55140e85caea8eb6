// A project with two variants for the KfW CO2 comparison: state 0 is variant 0, state 1
// variant 1; no carrier rows, no collector and no photovoltaics; A_N 160 m², annual heating
// demand 24000 kWh by the monthly method (12000 kWh by the heating-period method).
#pragma once

#include "model/gesamtprojekt.h"

#include <cstdint>

struct TKfWProjekt {
    TGesamtProjekt g{"/tmp"};
    TProjekt* v[2];

    TKfWProjekt() {
        for (int i = 0; i < 2; i++) {
            v[i] = new TProjekt;
            v[i]->Variantennummer = int16_t(i);
            g.Projekte->Add(v[i]);
        }
        g.AktuellesProjekt = v[0];
        g.KfWVariante[0] = 0;
        g.KfWVariante[1] = 1;
        for (int s = 0; s < 2; s++) {
            for (int i = 0; i < 3; i++) {
                g.KfWEnergietraeger[s][i] = -1;
                g.KfWFaktor_f[s][i] = 0;
                g.KfWDeckungsanteil[s][i] = 0;
            }
            g.KfWSolarkollektor[s] = 0;
            g.KfWPhotovoltaik[s] = 0;
            v[s]->V_e = 500;
            v[s]->Jahresspalte = 12;
            v[s]->Q_h[12] = 24000;
            v[s]->Q_h[13] = 12000;
        }
    }
    // Row i of state s: carrier, its factor f and its share in %.
    void Zeile(int s, int i, int traeger, double f, double anteil) {
        g.KfWEnergietraeger[s][i] = int16_t(traeger);
        g.KfWFaktor_f[s][i] = f;
        g.KfWDeckungsanteil[s][i] = anteil;
    }
};
