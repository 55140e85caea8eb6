// The plant tables a user completes: the folder viruzo reads them from at start, the report of
// what the reading found, and the command that shows which table files are in use.
#pragma once

#include "platform/kern/wintypes.h"

#include <string>

// The suite's folder under the user's data directory ($XDG_DATA_HOME/kolviren, by default
// ~/.local/share/kolviren), in the file system's encoding.
std::string BenutzerDatenOrdner();
// The folder of the user's table files: "anlagentabellen" in the suite's data folder.
std::string AnlagentabellenOrdner();

// The shipped table files, the templates a user copies and completes: "anlagentabellen" in
// the program's data folder (share/kolviren/anlagentabellen once installed).
std::string AnlagentabellenVorlagenOrdner();

// Reads the user's table files and sets the tables in force; when the reading found faults or
// deviations, tells the user in one message (owner may be null).
void AnlagentabellenLaden(HWND owner);
// The text of the command "Anlagentabellen": which table files are in use, the folder, the
// messages of the reading, the tables that lack values with the file that holds each, and
// where the templates lie (Windows-1252).
std::string AnlagentabellenText();
// Shows that text.
void AnlagentabellenZeigen(HWND owner);
