// The start of viruzo: the check of the command line, the program's data folder, and the
// registered message by which the project manager steers a running viruzo.
#pragma once

#include "platform/kern/wintypes.h"

#include <functional>
#include <string>

// The command line as the project manager passes it: the arguments joined by one blank.
std::string KommandozeileAus(int argc, char** argv);
// The command line of the running program (set once at start).
void KommandozeileSetzen(const std::string& zeile);
const std::string& Kommandozeile();

// Whether the program may start on this command line: the extension of the line, split like
// a path, must begin with ".pbt" (case counts; ".pbtx" passes).
bool StartPruefen(const std::string& zeile);

// The program's data folder (catalogues, global.ini) for an executable in exeOrdner: an
// installed share/kolviren beside the bin folder, else a "daten" folder next to the
// executable (the build tree), else the executable's own folder.
std::string DatenOrdnerSuchen(const std::string& exeOrdner);
// The folder and full path of the running executable.
std::string ExeOrdner();
std::string ExePfad();

// The message of the project manager: wParam 0 close, 1 to the front.
extern const UINT ProjektverwaltungNachricht;

// The program: start check (message 7080 and exit code 0 when refused), then the
// application's loop. Returns the exit code.
int OwlMain(int argc, char** argv);

// The whole program between main and its end: the platform, the program's texts, bitmaps and
// documents, then OwlMain. vorbereiten runs once the platform stands, before OwlMain (a
// program built on viruzo for its tests installs its own parts there). Returns the exit code.
int ViruzoAusfuehren(int argc, char** argv, const std::function<void()>& vorbereiten = {});
