// The side files of a project beside its project file: the data-sheet field files
// "<base>.pb0" ... ".fb9", the layout settings "<base>.ini", and their working copies
// ".px", ".ex", ".fx" with the digit and ".ixi", which hold the state at opening or at the
// last save.
#pragma once

#include <string>

// The path without its extension (folder and name).
std::string DateiBasis(const std::string& pfad);
// The path with its extension replaced (ext without the dot).
std::string ErweiterungErsetzen(const std::string& pfad, const std::string& ext);

// Copies every existing side file of the base to its working copy; all four sets are
// attempted. False when one copy failed.
bool ArbeitskopienNehmen(const std::string& basis);
// Deletes the working copies; false when one could not be deleted.
bool ArbeitskopienLoeschen(const std::string& basis);
// Puts every side file that has a working copy back from it. Side files without a copy stay
// as they are. False when one could not be put back.
bool ZusatzdateienWiederherstellen(const std::string& basis);
// Deletes the side files (".pb", ".eb", ".fb" with digits, ".ini"); false on a failure.
bool ZusatzdateienLoeschen(const std::string& basis);
// Copies the side files of one base to another with the same extensions.
bool ZusatzdateienKopieren(const std::string& von, const std::string& nach);
