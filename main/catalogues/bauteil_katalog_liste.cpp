/*
 * Decides whether a component type passes a browser's search criteria, builds the text cells of
 * its result row, and sets up a new type from its kind. The group list's entries and the kind
 * names come from the shell's name table. None of it touches a window, so the dialogs pass in what
 * their controls hold.
 */
#include "main/catalogues/bauteil_katalog_liste.h"

#include "main/catalogues/katalog_regeln.h"
#include "main/shell/shell_zustand.h"
#include "model/bauteil.h"
#include "model/physics/unvollstaendig.h"

#include <cstdio>
#include <cstring>

// Each check runs only when its criterion is on, and the first one that fails returns false. With
// every criterion off, datenbank -1 and gruppe 0, any type passes.
bool BauteilKriterienErfuellt(const TRBauteil& b, const TBauteilKriterien& k) {
    if (k.datenbank != -1 && b.Schluessel.Datenbank != k.datenbank) {
        return false;
    }
    if (k.gruppe != 0 && b.Schluessel.Gruppe != k.gruppe) {
        return false;
    }
    // Only the first 30 characters of the typed name are searched for in the type's name.
    if (k.nameAn && !TextEnthaelt(FeldText(b.Name, sizeof b.Name), k.name.substr(0, 30))) {
        return false;
    }
    if (k.uAn && !KriteriumImBereich(b.U, k.uMin, k.uMax)) {
        return false;
    }
    if (k.dickeAn && !KriteriumImBereich(b.Dicke, k.dickeMin, k.dickeMax)) {
        return false;
    }
    return true;
}

std::array<std::string, 3> BauteilZellen(const TRBauteil& b) {
    // A U-value formed over a gap in the inputs is no value of the type.
    return {FeldText(b.Name, sizeof b.Name),
            BauteilwerteZeigbar(b) ? ZahlFormat("%4.3lf", b.U) : std::string("--"),
            ZahlFormat("%1.0lf", b.Dicke)};
}

TBauteilSchluessel BauteilEinfuegeSchluessel(int gruppe,
                                             const std::vector<TBauteilSchluessel>& gezeigt) {
    return KatalogEinfuegeSchluessel(gruppe, gezeigt);
}

void BauteilartVorgaben(TRBauteil& b, int art) {
    struct TVorgabe {
        double rsi, rse;
        int16_t richtung;
        bool dach; // evaporation-period outer surface at 20 °C
    };
    // There is one row per kind 0 to 8, indexed directly by art.
    static const TVorgabe kVorgaben[9] = {
        {0.13, 0.04, 2, false}, {0.13, 0.04, 2, false}, {0.13, 0.04, 2, true},
        {0.13, 0.04, 1, true},  {0.13, 0.04, 1, true},  {0.17, 0.0, 0, false},
        {0.13, 0.13, 2, false}, {0.13, 0.13, 2, false}, {0.13, 0.04, 2, false},
    };
    if (art < 0 || art > 8) {
        return;
    }
    // The kind is stored only after the range check, so a value outside 0 to 8 leaves b untouched.
    b.Bauteilart = int16_t(art);
    const TVorgabe& v = kVorgaben[art];
    b.R_si = v.rsi;
    b.R_se = v.rse;
    b.Waermestromrichtung = v.richtung;
    // For example, art 3 gives R_si 0.13, R_se 0.04 and direction 1, and sets Theta_se_V to 20.0.
    // Art 5 gives 0.17, 0.0 and direction 0, and leaves Theta_se_V as it was.
    if (v.dach) {
        b.Klima.Theta_se_V = 20.0;
    }
}

std::string BauteilartName(int art) {
    return art >= 0 && art < 9 ? std::string(BauteilArtNamen[art]) : std::string();
}

std::vector<std::string> BauteilGruppenEintraege() {
    std::vector<std::string> e;
    // Row 0 is AlleText and row g above it names kind g-1. So row 3 reads " 3  " followed by the
    // name of kind 2, which keeps the group equal to the kind + 1.
    for (int g = 0; g < 10; ++g) {
        char zeile[64];
        std::snprintf(zeile, sizeof zeile, "%2d  %s", g,
                      g == 0 ? AlleText : BauteilArtNamen[g - 1]);
        e.emplace_back(zeile);
    }
    return e;
}
