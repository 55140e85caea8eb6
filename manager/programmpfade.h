// Where the project manager finds things: its own folder, the working folder of its file
// dialogs, the programs it starts and the argument it was started with; and the switch of the
// automatic update check.
//
// The working folder and the program paths are settings of the user ("kvverwalt.ini" in the
// suite's settings folder, section [Programme], keys Arbeitsordner, KOLVIREN and DORNVELT).
// Without a setting:
// - the working folder is the folder "projekte" in the user's documents (made when missing);
// - viruzo is the program "viruzo" beside kvverwalt (an installation) or in the build tree's
//   folder "main" beside kvverwalt's folder;
// - the sound-insulation program is not part of the suite and has no default.
// A program path stays empty when no such file exists; its start then fails with its message.
#pragma once

#include <string>
#include <vector>

struct TProgrammPfade {
    // kvverwalt's folder with a '/' at the end.
    std::string ProgrammOrdner;
    // Initial folder of every file dialog; follows the folder the user last chose.
    std::string Arbeitsordner;
    std::string Viruzo;
    std::string Schallschutz;
    // The arguments of the start, joined by blanks.
    std::string StartArgument;
    // The sample project's file (.pbt) shipped with the suite, read-only: beside the program
    // data of an installation (share/kolviren/beispiel) or of the build tree
    // (main/daten/beispiel); empty when there is none.
    std::string Beispiel;
};

// The program-wide paths (set once at start, Arbeitsordner later by the file dialogs).
TProgrammPfade& Pfade();

// The settings file and its section.
inline constexpr const char* EinstellungsDatei = "kvverwalt.ini";
inline constexpr const char* EinstellungsAbschnitt = "Programme";

// Sets the paths for a kvverwalt in exeOrdner started with these arguments.
void ProgrammPfadeSetzen(const std::string& exeOrdner, const std::string& startArgument);

// The shipped sample project for a kvverwalt in exeOrdner (see TProgrammPfade::Beispiel).
std::string BeispielSuchen(const std::string& exeOrdner);

// A copy of the sample project (its .pbt and .pbe) in the folder `ordner`, the user's to
// change; the shipped files are only read. The copy's .pbe; empty when a file of that name is
// there already (nothing is overwritten) or the copy failed (nothing half written stays).
std::string BeispielKopieren(const std::string& beispiel, const std::string& ordner);

// The settings key that records that the sample was copied once for this user.
inline constexpr const char* BeispielSchluessel = "Beispielprojekt";

// The arguments of the command line (without the program name) joined by blanks.
std::string StartArgumentAus(int argc, char** argv);

// The folder of the running program file.
std::string ExeOrdner();

// The user's documents folder (XDG_DOCUMENTS_DIR, else "Dokumente" or "Documents" in the home
// folder when present, else the home folder).
std::string DokumentenOrdner();

// The registry key of the update switch.
inline constexpr const char* AktualisierungSchluessel = "Software\\QKS\\Gebplanik\\UPDATE140";

// The switch of the automatic update check: false exactly when the value "Daten1" begins with
// "0".
bool AktualisierungEin();
// The update check at start. No updater belongs to the suite and none is ever started by
// itself: it does nothing and shows nothing.
void AktualisierungStarten();
// The menu command "Upgrade Assistent": tells that no update assistant is installed.
void UpgradeAssistentStarten();
