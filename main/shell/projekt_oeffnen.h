// The shell's side of the project's life: opening the file named by the client's file-name
// buffer with an answer to every result of the reader, creating a new project, the upgrade of
// older project files with the user's consent and a backup copy, the working copies of the
// side files, and closing and deleting the project.
#pragma once

#include <string>

class rarezevORARuzori;
struct TDateiFehler;

// Opens the project of the client's file-name buffer; a missing file starts a new project of
// that path. Returns the reader's result (0 open; -1 opening abandoned). An autosave copy the
// user chose to drop goes only once the file has opened; a refused file leaves it, named in the
// refusal.
int ProjektOeffnen(rarezevORARuzori& client);
// A new project with six envelope areas, its project window, and the project settings.
void ProjektNeu(rarezevORARuzori& client);
// Opens the project, then takes the working copies of its side files.
void ArbeitskopienAnlegen(rarezevORARuzori& client);
// The question before an upgrade; 1 on Yes, else the program ends (0 is returned when the
// end was intercepted).
int KonvertierenFragen(rarezevORARuzori& client, int code);
// The backup copy "<name>.BAK" of the file before an upgrade, byte for byte. 1 when made,
// else the program ends (0 is returned when the end was intercepted).
int SicherungskopieAnlegen(rarezevORARuzori& client, const std::string& pfad);
// The notice after an upgrade from a WSVO format.
void KonvertierungsHinweis(rarezevORARuzori& client);
// Writes the description file next to the project and tells the project manager.
bool BeschreibungSchreiben(rarezevORARuzori& client);
// Creates the project editor dialog and the project window for the open project.
void ProjektfensterAnlegen(rarezevORARuzori& client, const std::string& titel);

// The message of a project file that cannot be opened (Windows-1252): "Projekt-Datei kann
// nicht geöffnet werden!", the reason the reader found, and the backup copies of the project
// that exist: its ".BAK" beside it and an autosave copy in the temporary folder `tempOrdner`.
std::string ProjektNichtGeoeffnetText(const std::string& pfad, const TDateiFehler& fehler,
                                      const std::string& tempOrdner);

// The version name shown for a reader result 2 to 11 ("WSVO 1.0" ... "EnEV 3.0").
const char* VersionsName(int code);
