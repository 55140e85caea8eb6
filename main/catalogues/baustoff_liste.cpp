/*
 * Decides, without any window, whether a material passes the browser criteria and how its list row
 * reads. It also maps hatch patterns between list positions and graphics numbers, and holds the
 * number formats of the record dialogs. DatenbankErfuellt and BaustoffKriterienErfuellt are
 * separate tests that a caller combines. BaustoffR and SystemLambda are inverses over the same
 * thickness.
 */
#include "main/catalogues/baustoff_liste.h"

#include "platform/kern/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

bool DatenbankErfuellt(const TBaustoff& b, const TBaustoffKriterien& k) {
    return k.datenbank < 0 || b.Schluessel.Datenbank == k.datenbank;
}

// The tests run in order and stop at the first failing one; a switched-off criterion always
// passes. Group 0 lets every group through.
bool BaustoffKriterienErfuellt(const TBaustoff& b, const TBaustoffKriterien& k) {
    if (k.gruppe != 0 && b.Schluessel.Gruppe != k.gruppe) {
        return false;
    }
    if (k.herstellerAn) {
        // Only the first 45 characters of the search text count. The material passes if any one of
        // its maker lines contains that text.
        const std::string gesucht = k.hersteller.substr(0, 45);
        bool gefunden = false;
        for (const auto& zeile : b.Hersteller) {
            gefunden = gefunden || TextEnthaelt(FeldText(zeile, sizeof zeile), gesucht);
        }
        if (!gefunden) {
            return false;
        }
    }
    if (k.nameAn && !TextEnthaelt(FeldText(b.Name, sizeof b.Name), k.name.substr(0, 35))) {
        return false;
    }
    if (k.lambdaAn && !KriteriumImBereich(b.Lambda, k.lambdaMin, k.lambdaMax)) {
        return false;
    }
    // The material's whole µ range must lie inside the entered bounds. For example, µ 5 to 10
    // passes for bounds 1 to 20 but fails for 6 to 20.
    if (k.muAn && !(b.muMin >= KriteriumZahl(k.muMin) && b.muMax <= KriteriumZahl(k.muMax))) {
        return false;
    }
    if (k.dichteAn && !KriteriumImBereich(b.Rohdichte, k.dichteMin, k.dichteMax)) {
        return false;
    }
    return true;
}

double BaustoffR(const TBaustoff& b) {
    // The thickness is in mm. For example, 240 mm at lambda 0.8 gives 0.24 / 0.8 = 0.3; without
    // lambda, 240 mm gives 2400.
    return b.Lambda > 0 ? b.Dicke * 0.001 / b.Lambda : b.Dicke * 0.001 * 10000;
}

std::array<std::string, 10> BaustoffZellen(const TBaustoff& b) {
    // System materials show "-" for lambda, µ and c. Materials with a direct s_d show "-" only for
    // the two µ cells.
    const bool system = b.Schluessel.IsSystemBaustoff();
    const bool sd = b.s_dDirekt != 0;
    std::array<std::string, 10> z;
    z[0] = FeldText(b.Name, sizeof b.Name);
    z[1] = FeldText(b.Hersteller[0], sizeof b.Hersteller[0]);
    z[2] = ZahlFormat("%1.0lf", b.Dicke);
    z[3] = ZahlFormat("%1.0lf", b.Rohdichte);
    z[4] = system ? "-" : ZahlFormat("%4.3lf", b.Lambda);
    z[5] = ZahlFormat("%4.3lf", BaustoffR(b));
    z[6] = system || sd ? "-" : ZahlFormat("%1.0lf", b.muMin);
    z[7] = system || sd ? "-" : ZahlFormat("%1.0lf", b.muMax);
    z[8] = system ? "-" : ZahlFormat("%1.0lf", b.c);
    z[9] = b.DatumText();
    return z;
}

TBaustoffSchluessel EinfuegeSchluessel(int gruppe,
                                       const std::vector<TBaustoffSchluessel>& gezeigt) {
    return KatalogEinfuegeSchluessel(gruppe, gezeigt);
}

namespace {

struct TSchraffur {
    UINT text;
    int16_t nummer;
};
// The list entries in order; the last is the default pattern, which has no text in the string
// table (text 0: named "Standardschraffur" here).
const TSchraffur kSchraffuren[kSchraffurEintraege] = {
    {7513, 5},  {7514, 14}, {7515, 15}, {7516, 4},  {7517, 17}, {7518, 16}, {7519, 1},
    {7520, 13}, {7521, 6},  {7522, 7},  {7523, 18}, {7524, 9},  {0, 19},
};
// List index of the graphics numbers 0 to 19.
const int kSchraffurIndex[20] = {12, 6,  12, 12, 3, 0, 8, 9, 12, 11,
                                 5,  12, 12, 7,  1, 2, 5, 4, 10, 12};

} // namespace

// Round trip: graphics number 14 maps to list index 1, and SchraffurNummer(1) gives back 14.
int SchraffurIndex(int nummer) {
    return nummer >= 0 && nummer < 20 ? kSchraffurIndex[nummer] : 12;
}

int16_t SchraffurNummer(int index) {
    return index >= 0 && index < kSchraffurEintraege ? kSchraffuren[index].nummer : 19;
}

std::string SchraffurName(int index) {
    if (index < 0 || index >= kSchraffurEintraege) {
        return std::string();
    }
    const UINT text = kSchraffuren[index].text;
    return text ? LadeText(text) : Utf8NachAnsi("Standardschraffur");
}

std::string ZahlText(double wert) {
    // For example, 123.4 gives "123", 12.34 gives "12.3" and 1.234 gives "1.23".
    const int stellen = wert >= 100 ? 0 : wert >= 10 ? 1 : 2;
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%1.*lf", stellen, wert);
    return puffer;
}

// Inverse of BaustoffR: 240 mm with R 0.3 gives lambda 0.8.
double SystemLambda(double dicke, double R) {
    return R > 0 ? dicke * 0.001 / R : dicke * 0.001 * 10000;
}
