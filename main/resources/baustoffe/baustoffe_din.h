// The DIN material catalogue built from the design values of building materials in a CSV
// file (UTF-8, header row, decimal point; columns as in this folder's README.md).
#pragma once

#include "model/physics/baustoff.h"

#include <memory>
#include <string>
#include <vector>

// One material per data row, keyed (DIN catalogue, group, subgroup 0, running number within
// its group from 1), followed by the seven air layers of group 9. Empty result and a reason
// in `fehler` when the file cannot be read or a row is malformed.
std::vector<std::unique_ptr<TBaustoff>> DinBaustoffeLesen(const std::string& csv,
                                                          std::string& fehler);

// Writes bs_din.dat into the folder (created if missing). Number of materials written, or
// -1 with the reason in `fehler`.
int DinKatalogSchreiben(const std::string& csv, const std::string& ordner, std::string& fehler);
