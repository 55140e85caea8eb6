// Start of a program or test program of the suite.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Creates the GUI application object (once), installs the GUI library's German texts so that
// its standard dialogs (print, page setup, file, colour, font) speak German, and sets
// LC_NUMERIC to "C" afterwards, since the GUI library switches it to the user's locale. Every
// number conversion inside the suite relies on the decimal point.
void PlattformStarten(int& argc, char** argv);

// True once the GUI library's German texts are installed (false where the translation package
// is missing: the standard dialogs then speak English).
bool DeutscheDialogtexteGeladen();

// Sets LC_NUMERIC to "C" again (after anything that may have changed the locale).
void NumerikFestlegen();

// A fact about the running program ("name", "value"): where it found what it needs. The test
// programs write them beside their start picture for the installation test.
void StartAngabe(const std::string& name, const std::string& wert);
const std::vector<std::pair<std::string, std::string>>& StartAngaben();

// Ends what PlattformStarten created.
void PlattformBeenden();
