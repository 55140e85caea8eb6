#include "main/catalogues/baustoff_liste.h"

#include "platform/kern/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

std::string Grossbuchstaben(std::string_view ansi) {
    std::string g(ansi);
    for (char& c : g) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 'a' && u <= 'z') {
            c = char(u - 0x20);
        } else if (u >= 0xE0 && u <= 0xFE && u != 0xF7) {
            c = char(u - 0x20);
        } else if (u == 0x9A || u == 0x9C || u == 0x9E) {
            c = char(u - 0x10);
        } else if (u == 0xFF) {
            c = char(0x9F);
        }
    }
    return g;
}

double KriteriumZahl(const std::string& text) {
    // strtod of the C locale: the program keeps LC_NUMERIC at "C".
    return std::strtod(text.c_str(), nullptr);
}

namespace {

bool Enthaelt(std::string_view text, const std::string& gesucht) {
    return Grossbuchstaben(text).find(Grossbuchstaben(gesucht)) != std::string::npos;
}

bool ImBereich(double wert, const std::string& min, const std::string& max) {
    return KriteriumZahl(min) <= wert && wert <= KriteriumZahl(max);
}

std::string Format(const char* format, double wert) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, format, wert);
    return puffer;
}

} // namespace

bool DatenbankErfuellt(const TBaustoff& b, const TBaustoffKriterien& k) {
    return k.datenbank < 0 || b.Schluessel.Datenbank == k.datenbank;
}

bool BaustoffKriterienErfuellt(const TBaustoff& b, const TBaustoffKriterien& k) {
    if (k.gruppe != 0 && b.Schluessel.Gruppe != k.gruppe) {
        return false;
    }
    if (k.herstellerAn) {
        const std::string gesucht = k.hersteller.substr(0, 45);
        bool gefunden = false;
        for (const auto& zeile : b.Hersteller) {
            gefunden = gefunden ||
                       Enthaelt(std::string_view(zeile, strnlen(zeile, sizeof zeile)), gesucht);
        }
        if (!gefunden) {
            return false;
        }
    }
    if (k.nameAn &&
        !Enthaelt(std::string_view(b.Name, strnlen(b.Name, sizeof b.Name)), k.name.substr(0, 35))) {
        return false;
    }
    if (k.lambdaAn && !ImBereich(b.Lambda, k.lambdaMin, k.lambdaMax)) {
        return false;
    }
    if (k.muAn && !(b.muMin >= KriteriumZahl(k.muMin) && b.muMax <= KriteriumZahl(k.muMax))) {
        return false;
    }
    if (k.dichteAn && !ImBereich(b.Rohdichte, k.dichteMin, k.dichteMax)) {
        return false;
    }
    return true;
}

double BaustoffR(const TBaustoff& b) {
    return b.Lambda > 0 ? b.Dicke * 0.001 / b.Lambda : b.Dicke * 0.001 * 10000;
}

std::array<std::string, 10> BaustoffZellen(const TBaustoff& b) {
    const bool system = b.Schluessel.IsSystemBaustoff();
    const bool sd = b.s_dDirekt != 0;
    std::array<std::string, 10> z;
    z[0] = std::string(b.Name, strnlen(b.Name, sizeof b.Name));
    z[1] = std::string(b.Hersteller[0], strnlen(b.Hersteller[0], sizeof b.Hersteller[0]));
    z[2] = Format("%1.0lf", b.Dicke);
    z[3] = Format("%1.0lf", b.Rohdichte);
    z[4] = system ? "-" : Format("%4.3lf", b.Lambda);
    z[5] = Format("%4.3lf", BaustoffR(b));
    z[6] = system || sd ? "-" : Format("%1.0lf", b.muMin);
    z[7] = system || sd ? "-" : Format("%1.0lf", b.muMax);
    z[8] = system ? "-" : Format("%1.0lf", b.c);
    z[9] = b.DatumText();
    return z;
}

TBaustoffSchluessel EinfuegeSchluessel(int gruppe,
                                       const std::vector<TBaustoffSchluessel>& gezeigt) {
    TBaustoffSchluessel k;
    k.Datenbank = -1;
    k.Gruppe = int16_t(gruppe);
    k.Untergruppe = 0;
    k.Nummer = gezeigt.empty() ? 0 : int16_t(gezeigt.back().Nummer + 1);
    return k;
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
    const int stellen = wert >= 100 ? 0 : wert >= 10 ? 1 : 2;
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%1.*lf", stellen, wert);
    return puffer;
}

double SystemLambda(double dicke, double R) {
    return R > 0 ? dicke * 0.001 / R : dicke * 0.001 * 10000;
}
