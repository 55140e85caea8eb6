// The DIN material catalogue built from the design values of building materials in a CSV
// file (UTF-8, header row, decimal point; columns as in this folder's README.md).
#pragma once

#include "model/physics/baustoff.h"

#include <memory>
#include <string>
#include <vector>

// Where the values of one shipped material come from (UTF-8, as the data row gives them). They
// travel beside the catalogue in a file of their own, never in the description a client reads.
struct TDinQuelle {
    int16_t gruppe = 0;
    int16_t nummer = 0;
    std::string kurzname;
    std::string normBezug;
    std::string quelle;
    std::string gegenquelle;
    std::string hinweis;
};

// The description a client reads: the material's full German name, with the signs that the
// catalogue's character set lacks written out. False when a sign is left that it cannot hold.
bool DinBeschreibung(const std::string& nameUtf8, std::string& ansi);

// One material per data row that gives λ and µ, keyed (DIN catalogue, group, subgroup 0,
// running number within its group from 1 over the rows taken; the catalogue's running number
// is the position in the result), followed by the seven air layers of group 9. A row without λ or
// without µ is left out (a calculation would take the missing value as 0); its short name goes to
// *ausgelassen when given. The sources of each material taken go to *quellen when given. Empty
// result and a reason in `fehler` when the file cannot be read or a row is malformed.
std::vector<std::unique_ptr<TBaustoff>>
DinBaustoffeLesen(const std::string& csv, std::string& fehler,
                  std::vector<std::string>* ausgelassen = nullptr,
                  std::vector<TDinQuelle>* quellen = nullptr);

// The name of the sources file beside the DIN material catalogue.
inline constexpr const char* kDinQuellenDatei = "bs_din_quellen.csv";

// Writes bs_din.dat and, beside it, the sources of its materials (kDinQuellenDatei: UTF-8,
// header row, one row per material with its key) into the folder (created if missing). Number
// of materials written, or -1 with the reason in `fehler`; the short names (UTF-8) of the rows
// left out go to *ausgelassen when given.
int DinKatalogSchreiben(const std::string& csv, const std::string& ordner, std::string& fehler,
                        std::vector<std::string>* ausgelassen = nullptr);

// The short names and descriptions of the air layers (UTF-8), key number 3 to 9.
struct TDinLuftschicht {
    int16_t nummer;
    const char* name;         // fits the 34 characters of the name field
    const char* beschreibung; // the whole name, for the description line
};
extern const TDinLuftschicht DinLuftschichten[7];
