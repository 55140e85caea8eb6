/*
 * Decides whether a window type passes a browser's search criteria and turns it into the text of
 * its list rows: the filter tests each criterion whose switch is on and stops at the first
 * failure, the date helpers read and write the entry year and month in two reserved slots, and the
 * cell builders feed the result list and the insert list.
 */
#include "main/catalogues/fenster_katalog_liste.h"

#include "main/catalogues/katalog_regeln.h"
#include "model/fenster.h"

#include <cstdio>
#include <cstring>

bool FensterKriterienErfuellt(const TRFenster& f, const TFensterKriterien& k) {
    if (k.datenbank != -1 && f.Schluessel.Datenbank != k.datenbank) {
        return false;
    }
    if (k.herstellerAn) {
        // The maker text is cut to 45 characters and the name text to 30 before searching; the
        // loop goes on after a hit, but the short-circuit skips every later search.
        const std::string gesucht = k.hersteller.substr(0, 45);
        bool gefunden = false;
        for (const auto& zeile : f.Hersteller) {
            gefunden = gefunden || TextEnthaelt(FeldText(zeile, sizeof zeile), gesucht);
        }
        if (!gefunden) {
            return false;
        }
    }
    if (k.nameAn &&
        !TextEnthaelt(FeldText(f.Bezeichnung, sizeof f.Bezeichnung), k.name.substr(0, 30))) {
        return false;
    }
    if (k.uAn && !KriteriumImBereich(f.U_w, k.uMin, k.uMax)) {
        return false;
    }
    // Only a g above the maximum fails, so a g equal to it passes; the joint class below follows
    // the same rule.
    if (k.gAn && f.g > KriteriumZahl(k.gMax)) {
        return false;
    }
    if (k.fugeAn && f.Fugenklasse > KriteriumZahl(k.fugeMax)) {
        return false;
    }
    return true;
}

int FensterJahr(const TRFenster& f) {
    // Read through uint16_t, so a slot holding a negative int16_t comes back as 32768 .. 65535,
    // not below zero.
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
    // Without a year the month is ignored; otherwise only months 1 to 9 get a leading zero, so 12
    // and 2005 give "12/2005".
    if (jahr == 0) {
        return "-";
    }
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%s%d/%d", monat >= 1 && monat <= 9 ? "0" : "", monat,
                  jahr);
    return puffer;
}

std::array<std::string, 6> FensterZellen(const TRFenster& f) {
    return {FeldText(f.Name, sizeof f.Name), FeldText(f.Hersteller[0], sizeof f.Hersteller[0]),
            ZahlFormat("%3.2lf", f.U_w),     ZahlFormat("%3.2lf", f.g),
            std::to_string(f.Fugenklasse),   FensterDatumText(FensterJahr(f), FensterMonat(f))};
}

std::array<std::string, 4> FensterAuswahlZellen(const TRFenster& f) {
    return {FeldText(f.Name, sizeof f.Name), ZahlFormat("%3.2lf", f.U_w), ZahlFormat("%3.2lf", f.g),
            std::to_string(f.Fugenklasse)};
}

TFensterSchluessel FensterEinfuegeSchluessel(const std::vector<TFensterSchluessel>& gezeigt) {
    return KatalogEinfuegeSchluessel(0, gezeigt);
}
