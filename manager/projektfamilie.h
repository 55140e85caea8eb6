// The files of one project: a description, a data file, a sound file and the side files that
// viruzo keeps beside them, all with one base name (folder and name without extension) in one
// folder. The side files come singly ("<base>.ini") or numbered with one digit 0 to 9
// ("<base>.pb0" .. "<base>.pb9").
#pragma once

#include <string>

namespace verwaltung {

// The side files of one extension (with its dot, ".ini", ".pb").
enum class TZusatzArt { einzeln, nummeriert };

// The path without its extension (a path without one stays as it is).
std::string DateiBasis(const std::string& pfad);
// The folder of a path (without the '/' at its end), "." for a name without folder.
std::string DateiOrdner(const std::string& pfad);
// The name of a path without folder and extension.
std::string DateiStamm(const std::string& pfad);

// Copies "<alt><endung>" (numbered: each digit) to "<neu><endung>", replacing what is there.
// A missing source or a failed copy is skipped.
void ZusatzDateienKopieren(const std::string& neu, const std::string& alt, TZusatzArt art,
                           const std::string& endung);

// Deletes "<basis><endung>" (numbered: each digit that exists). Single: true when the file is
// not there or was deleted. Numbered: the first deletion that fails ends the loop with false.
bool ZusatzDateienLoeschen(const std::string& basis, const std::string& endung, TZusatzArt art);

} // namespace verwaltung
