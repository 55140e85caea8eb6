// The DIN material catalogue built from the design values of building materials in a CSV
// file (UTF-8, header row, decimal point; columns as in this folder's README.md).
#pragma once

#include "model/physics/baustoff.h"

#include <memory>
#include <string>
#include <vector>

// One material per data row that gives λ and µ, keyed (DIN catalogue, group, subgroup 0,
// running number within its group from 1 over the rows taken; the catalogue's running number
// is the position in the result), followed by the seven air layers of group 9. A row without λ or
// without µ is left out (a calculation would take the missing value as 0); its short name goes to
// *ausgelassen when given. Empty result and a reason in `fehler` when the file cannot be read or a
// row is malformed.
std::vector<std::unique_ptr<TBaustoff>>
DinBaustoffeLesen(const std::string& csv, std::string& fehler,
                  std::vector<std::string>* ausgelassen = nullptr);

// Writes bs_din.dat into the folder (created if missing). Number of materials written, or
// -1 with the reason in `fehler`; the short names (UTF-8) of the rows left out go to
// *ausgelassen when given.
int DinKatalogSchreiben(const std::string& csv, const std::string& ordner, std::string& fehler,
                        std::vector<std::string>* ausgelassen = nullptr);

// The short names and descriptions of the air layers (UTF-8), key number 3 to 9.
struct TDinLuftschicht {
    int16_t nummer;
    const char* name;         // fits the 34 characters of the name field
    const char* beschreibung; // the whole name, for the description line
};
extern const TDinLuftschicht DinLuftschichten[7];
