#include "main/catalogues/fenster_katalog_liste.h"

#include "main/catalogues/baustoff_liste.h"
#include "model/fenster.h"

#include <cstdio>
#include <cstring>

namespace {

std::string Text(const char* feld, std::size_t n) {
    return std::string(feld, strnlen(feld, n));
}

bool Enthaelt(const std::string& text, const std::string& gesucht) {
    return Grossbuchstaben(text).find(Grossbuchstaben(gesucht)) != std::string::npos;
}

std::string Zahl(const char* format, double wert) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, format, wert);
    return puffer;
}

} // namespace

bool FensterKriterienErfuellt(const TRFenster& f, const TFensterKriterien& k) {
    if (k.datenbank != -1 && f.Schluessel.Datenbank != k.datenbank) {
        return false;
    }
    if (k.herstellerAn) {
        const std::string gesucht = k.hersteller.substr(0, 45);
        bool gefunden = false;
        for (const auto& zeile : f.Hersteller) {
            gefunden = gefunden || Enthaelt(Text(zeile, sizeof zeile), gesucht);
        }
        if (!gefunden) {
            return false;
        }
    }
    if (k.nameAn && !Enthaelt(Text(f.Bezeichnung, sizeof f.Bezeichnung), k.name.substr(0, 30))) {
        return false;
    }
    if (k.uAn && !(f.U_w >= KriteriumZahl(k.uMin) && f.U_w <= KriteriumZahl(k.uMax))) {
        return false;
    }
    if (k.gAn && f.g > KriteriumZahl(k.gMax)) {
        return false;
    }
    if (k.fugeAn && f.Fugenklasse > KriteriumZahl(k.fugeMax)) {
        return false;
    }
    return true;
}

int FensterJahr(const TRFenster& f) {
    return uint16_t(f.Reserviert407[3]);
}

int FensterMonat(const TRFenster& f) {
    return uint16_t(f.Reserviert407[4]);
}

void FensterDatumSetzen(TRFenster& f, int jahr, int monat) {
    f.Reserviert407[3] = int16_t(uint16_t(jahr));
    f.Reserviert407[4] = int16_t(uint16_t(monat));
}

std::string FensterDatumText(int jahr, int monat) {
    if (jahr == 0) {
        return "-";
    }
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%s%d/%d", monat >= 1 && monat <= 9 ? "0" : "", monat,
                  jahr);
    return puffer;
}

std::array<std::string, 6> FensterZellen(const TRFenster& f) {
    return {Text(f.Name, sizeof f.Name),   Text(f.Hersteller[0], sizeof f.Hersteller[0]),
            Zahl("%3.2lf", f.U_w),         Zahl("%3.2lf", f.g),
            std::to_string(f.Fugenklasse), FensterDatumText(FensterJahr(f), FensterMonat(f))};
}

std::array<std::string, 4> FensterAuswahlZellen(const TRFenster& f) {
    return {Text(f.Name, sizeof f.Name), Zahl("%3.2lf", f.U_w), Zahl("%3.2lf", f.g),
            std::to_string(f.Fugenklasse)};
}

TFensterSchluessel FensterEinfuegeSchluessel(const std::vector<TFensterSchluessel>& gezeigt) {
    TFensterSchluessel k;
    k.Datenbank = -1;
    k.Gruppe = 0;
    k.Untergruppe = 0;
    k.Nummer = gezeigt.empty() ? 0 : int16_t(gezeigt.back().Nummer + 1);
    return k;
}
