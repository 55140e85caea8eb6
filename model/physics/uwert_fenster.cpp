/*
 * Area-weighted window U_w from frame share, frame and glazing.
 */
#include "model/physics/uwert_fenster.h"

double UwAusRahmenUndGlas(double f, double U_f, double U_g) {
    return (f * U_f + (100.0 - f) * U_g) * 0.01;
}
