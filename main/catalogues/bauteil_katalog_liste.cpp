#include "main/catalogues/bauteil_katalog_liste.h"

#include "main/catalogues/baustoff_liste.h"
#include "main/shell/shell_zustand.h"
#include "model/bauteil.h"

#include <cstdio>
#include <cstring>

namespace {

std::string Format(const char* format, double wert) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, format, wert);
    return puffer;
}

bool ImBereich(double wert, const std::string& min, const std::string& max) {
    return KriteriumZahl(min) <= wert && wert <= KriteriumZahl(max);
}

} // namespace

bool BauteilKriterienErfuellt(const TRBauteil& b, const TBauteilKriterien& k) {
    if (k.datenbank != -1 && b.Schluessel.Datenbank != k.datenbank) {
        return false;
    }
    if (k.gruppe != 0 && b.Schluessel.Gruppe != k.gruppe) {
        return false;
    }
    if (k.nameAn) {
        const std::string name(b.Name, strnlen(b.Name, sizeof b.Name));
        if (Grossbuchstaben(name).find(Grossbuchstaben(k.name.substr(0, 30))) ==
            std::string::npos) {
            return false;
        }
    }
    if (k.uAn && !ImBereich(b.U, k.uMin, k.uMax)) {
        return false;
    }
    if (k.dickeAn && !ImBereich(b.Dicke, k.dickeMin, k.dickeMax)) {
        return false;
    }
    return true;
}

std::array<std::string, 3> BauteilZellen(const TRBauteil& b) {
    return {std::string(b.Name, strnlen(b.Name, sizeof b.Name)), Format("%4.3lf", b.U),
            Format("%1.0lf", b.Dicke)};
}

TBauteilSchluessel BauteilEinfuegeSchluessel(int gruppe,
                                             const std::vector<TBauteilSchluessel>& gezeigt) {
    TBauteilSchluessel k;
    k.Datenbank = -1;
    k.Gruppe = int16_t(gruppe);
    k.Untergruppe = 0;
    k.Nummer = gezeigt.empty() ? 0 : int16_t(gezeigt.back().Nummer + 1);
    return k;
}

void BauteilartVorgaben(TRBauteil& b, int art) {
    struct TVorgabe {
        double rsi, rse;
        int16_t richtung;
        bool dach; // evaporation-period outer surface at 20 °C
    };
    static const TVorgabe kVorgaben[9] = {
        {0.13, 0.04, 2, false}, {0.13, 0.04, 2, false}, {0.13, 0.04, 2, true},
        {0.13, 0.04, 1, true},  {0.13, 0.04, 1, true},  {0.17, 0.0, 0, false},
        {0.13, 0.13, 2, false}, {0.13, 0.13, 2, false}, {0.13, 0.04, 2, false},
    };
    if (art < 0 || art > 8) {
        return;
    }
    b.Bauteilart = int16_t(art);
    const TVorgabe& v = kVorgaben[art];
    b.R_si = v.rsi;
    b.R_se = v.rse;
    b.Waermestromrichtung = v.richtung;
    if (v.dach) {
        b.Klima.Theta_se_V = 20.0;
    }
}

std::string BauteilartName(int art) {
    return art >= 0 && art < 9 ? std::string(BauteilArtNamen[art]) : std::string();
}

std::vector<std::string> BauteilGruppenEintraege() {
    std::vector<std::string> e;
    for (int g = 0; g < 10; ++g) {
        char zeile[64];
        std::snprintf(zeile, sizeof zeile, "%2d  %s", g,
                      g == 0 ? AlleText : BauteilArtNamen[g - 1]);
        e.emplace_back(zeile);
    }
    return e;
}
