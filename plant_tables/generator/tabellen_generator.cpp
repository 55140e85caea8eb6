// Build-time generator of the constant tables of kvanlage.
//
//   kvanlage_tabellen <csv file> <output .cpp> <array name> <rows> <columns> <label columns>
//
// The CSV file holds comment lines starting with '#', one header line and then one line per
// table row: first the label columns (kept only for the reader of the file), then the values.
// A value is a decimal number or "?" for a cell whose value is not known; "?" becomes the
// marker WertUnbekannt. Any other text, a missing or surplus cell or a missing or surplus row
// stops the build with a message naming the file and line.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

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

bool Zahl(const char* text, long& wert) {
    const char* ende = text + std::char_traits<char>::length(text);
    const auto [p, fehler] = std::from_chars(text, ende, wert);
    return fehler == std::errc() && p == ende;
}

// The C++ text of one cell, or an empty string when the cell is not a valid value.
std::string Zellentext(const std::string& feld) {
    if (feld == "?") {
        return "WertUnbekannt";
    }
    double wert = 0;
    const char* anfang = feld.data();
    const char* ende = anfang + feld.size();
    const auto [p, fehler] = std::from_chars(anfang, ende, wert);
    if (feld.empty() || fehler != std::errc() || p != ende || !std::isfinite(wert)) {
        return {};
    }
    char puffer[64];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, wert);
    std::string text(puffer, ergebnis.ptr);
    if (text.find_first_of(".e") == std::string::npos) {
        text += ".0";
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::cerr << "usage: kvanlage_tabellen <csv> <out.cpp> <name> <rows> <columns> "
                     "<label columns>\n";
        return 2;
    }
    const std::string csv = argv[1];
    const std::string ausgabe = argv[2];
    const std::string name = argv[3];
    long zeilen = 0, spalten = 0, kennspalten = 0;
    if (!Zahl(argv[4], zeilen) || !Zahl(argv[5], spalten) || !Zahl(argv[6], kennspalten) ||
        zeilen < 1 || spalten < 1 || kennspalten < 0) {
        std::cerr << "kvanlage_tabellen: invalid shape for " << name << "\n";
        return 2;
    }

    std::ifstream ein(csv);
    if (!ein) {
        std::cerr << csv << ": cannot be read\n";
        return 1;
    }
    std::ostringstream werte;
    std::string zeile;
    long nummer = 0;
    long gelesen = 0;
    bool kopfGelesen = false;
    while (std::getline(ein, zeile)) {
        ++nummer;
        if (!zeile.empty() && zeile.back() == '\r') {
            zeile.pop_back();
        }
        if (Getrimmt(zeile).empty() || Getrimmt(zeile)[0] == '#') {
            continue;
        }
        if (!kopfGelesen) {
            kopfGelesen = true;
            continue;
        }
        const auto felder = Zerlegen(zeile);
        if (static_cast<long>(felder.size()) != kennspalten + spalten) {
            std::cerr << csv << ":" << nummer << ": " << felder.size() << " cells, expected "
                      << kennspalten + spalten << " (" << kennspalten << " labels and " << spalten
                      << " values)\n";
            return 1;
        }
        if (gelesen == zeilen) {
            std::cerr << csv << ":" << nummer << ": more than " << zeilen << " rows\n";
            return 1;
        }
        werte << "   ";
        for (long s = 0; s < spalten; ++s) {
            const std::string& feld = felder[kennspalten + s];
            const std::string text = Zellentext(feld);
            if (text.empty()) {
                std::cerr << csv << ":" << nummer << ": cell " << kennspalten + s + 1 << " \""
                          << feld << "\" is neither a number nor ?\n";
                return 1;
            }
            werte << " " << text << ",";
        }
        werte << " //";
        for (long k = 0; k < kennspalten; ++k) {
            // A backslash at the end of a line comment would swallow the next row.
            std::string kennung = felder[k];
            for (char& c : kennung) {
                if (c == '\\') {
                    c = '/';
                }
            }
            werte << " " << kennung;
        }
        werte << "\n";
        ++gelesen;
    }
    if (gelesen != zeilen) {
        std::cerr << csv << ": " << gelesen << " rows, expected " << zeilen << "\n";
        return 1;
    }

    std::ostringstream text;
    text << "// Generated by kvanlage_tabellen from " << csv << ".\n"
         << "// Change the CSV file and rebuild; edits here are overwritten.\n"
         << "#include \"plant_tables/tabellendaten.h\"\n\n"
         << "namespace kvanlage_daten {\n\n"
         << "static_assert(sizeof(" << name << ") == " << zeilen * spalten
         << " * sizeof(double), \"shape of " << name << " differs from its CSV file\");\n\n"
         << "const double " << name << "[" << zeilen * spalten << "] = {\n"
         << werte.str() << "};\n\n"
         << "} // namespace kvanlage_daten\n";

    std::ofstream aus(ausgabe, std::ios::trunc);
    aus << text.str();
    aus.close();
    if (!aus) {
        std::cerr << ausgabe << ": cannot be written\n";
        return 1;
    }
    return 0;
}
