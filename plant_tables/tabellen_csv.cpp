#include "plant_tables/tabellen_csv.h"

#include "plant_tables/tabellenwert.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <system_error>

namespace kvanlage_csv {

namespace {

std::string Getrimmt(const std::string& s) {
    const auto anfang = s.find_first_not_of(" \t");
    if (anfang == std::string::npos) {
        return {};
    }
    const auto ende = s.find_last_not_of(" \t");
    return s.substr(anfang, ende - anfang + 1);
}

std::vector<std::string> Zerlegen(const std::string& zeile) {
    std::vector<std::string> felder;
    std::string feld;
    std::istringstream ein(zeile);
    while (std::getline(ein, feld, ',')) {
        felder.push_back(Getrimmt(feld));
    }
    if (!zeile.empty() && zeile.back() == ',') {
        felder.emplace_back();
    }
    return felder;
}

} // namespace

bool ZellwertLesen(const std::string& feld, double& wert) {
    if (feld == "?") {
        wert = WertUnbekannt;
        return true;
    }
    const char* anfang = feld.data();
    const char* ende = anfang + feld.size();
    double w = 0;
    const auto [p, fehler] = std::from_chars(anfang, ende, w);
    if (feld.empty() || fehler != std::errc() || p != ende || !std::isfinite(w)) {
        return false;
    }
    wert = w;
    return true;
}

bool CsvTabelleLesen(std::istream& ein, long zeilen, long spalten, long kennspalten,
                     TCsvTabelle& tabelle, TCsvFehler& fehler) {
    tabelle = TCsvTabelle();
    std::string zeile;
    long nummer = 0;
    bool kopfGelesen = false;
    while (std::getline(ein, zeile)) {
        ++nummer;
        if (!zeile.empty() && zeile.back() == '\r') {
            zeile.pop_back();
        }
        const std::string getrimmt = Getrimmt(zeile);
        if (getrimmt.empty() || getrimmt[0] == '#') {
            continue;
        }
        if (!kopfGelesen) {
            kopfGelesen = true;
            continue;
        }
        const auto felder = Zerlegen(zeile);
        if (static_cast<long>(felder.size()) != kennspalten + spalten) {
            fehler = {nummer, std::to_string(felder.size()) +
                                  (felder.size() == 1 ? " Zelle" : " Zellen") + ", erwartet " +
                                  std::to_string(kennspalten + spalten) + " (" +
                                  std::to_string(kennspalten) +
                                  (kennspalten == 1 ? " Kennspalte und " : " Kennspalten und ") +
                                  std::to_string(spalten) + (spalten == 1 ? " Wert)" : " Werte)")};
            return false;
        }
        const long gelesen = static_cast<long>(tabelle.Dateizeilen.size());
        if (gelesen == zeilen) {
            fehler = {nummer, "mehr als " + std::to_string(zeilen) + " Tabellenzeilen"};
            return false;
        }
        for (long s = 0; s < spalten; ++s) {
            const std::string& feld = felder[kennspalten + s];
            double wert = 0;
            if (!ZellwertLesen(feld, wert)) {
                fehler = {nummer, "Zelle " + std::to_string(kennspalten + s + 1) + " \"" + feld +
                                      "\" ist weder eine Zahl (mit Dezimalpunkt) noch ?"};
                return false;
            }
            tabelle.Werte.push_back(wert);
        }
        std::string kennung;
        for (long k = 0; k < kennspalten; ++k) {
            kennung += (k ? " " : "") + felder[k];
        }
        tabelle.Kennungen.push_back(kennung);
        tabelle.Dateizeilen.push_back(nummer);
    }
    const long gelesen = static_cast<long>(tabelle.Dateizeilen.size());
    if (gelesen != zeilen) {
        fehler = {0,
                  std::to_string(gelesen) + " Tabellenzeilen, erwartet " + std::to_string(zeilen)};
        return false;
    }
    return true;
}

} // namespace kvanlage_csv
