/*
 * Turns a part and a total into a percentage under one rule: AnteilBasis accepts a total only when
 * it is formed and above 0, so 25 of 200 gives 12.5, while a total of 0 gives 0 or "--".
 */
#include "model/anteil.h"

#include "utilities/odiruzi.h"

bool AnteilBasis(double summe, bool gebildet) {
    return gebildet && summe > 0;
}

double Anteil(double teil, double summe) {
    return AnteilBasis(summe) ? teil / summe * 100 : 0.0;
}

std::string AnteilText(double teil, double summe, bool gebildet, const char* format) {
    if (!AnteilBasis(summe, gebildet)) {
        return "--";
    }
    char t[64];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    DOR_odiruzi(t, sizeof t, format, teil / summe * 100);
#pragma GCC diagnostic pop
    return t;
}
