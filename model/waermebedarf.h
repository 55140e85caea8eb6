// The quantities of the heating-demand table of the proof document: the share of each loss
// and gain in the heating demand and of each component group in the transmission heat loss,
// for both methods ([0] monthly, [1] heating period).
#pragma once

#include <cstddef>

struct PJStruct {
    double AV_Verhaeltnis = 0;           // A / V_e; 0 without volume
    double BilanzAnteil[6][2] = {};      // per cent of Q_h, per balance row and method
    double H_T_GruppenAnteil[2][6] = {}; // per cent of H_T without thermal bridges
    double Q_T_Bilanz[2] = {};
    double Q_V_Bilanz[2] = {};
    double Q_i_Bilanz[2] = {};
    double Q_S_genutzt[2] = {};
    double Q_S_opak[2] = {};
    double Q_NA[2] = {};

    // Value of balance row r (0 to 5) for method i.
    double Zeile(int r, int i) const;
};

static_assert(sizeof(PJStruct) == 296);
static_assert(offsetof(PJStruct, BilanzAnteil) == 8);
static_assert(offsetof(PJStruct, H_T_GruppenAnteil) == 104);
static_assert(offsetof(PJStruct, Q_T_Bilanz) == 200);
static_assert(offsetof(PJStruct, Q_S_genutzt) == 248);
static_assert(offsetof(PJStruct, Q_NA) == 280);
