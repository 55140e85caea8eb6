// The main-menu commands that open windows of the project: the report windows with their
// checks, the summer room lists, the catalogue browsers, and the context help by the active
// window. A window that is open already is brought to the top instead of opened twice.
//
// The window classes belong to the report, editor and catalogue parts of the program; each
// installs the function that makes its window for a command (BerichtFabrikSetzen; the report
// views with AnsichtenAlsBerichtFabrikenSetzen when the client is built). A command without a
// maker runs its checks and opens nothing.
#pragma once

#include "platform/kern/wintypes.h"

#include <functional>

class TWindow;
class TMDIClient;
class TProjekt;

// Makes the window of a command: the client, its title (Windows-1252) and its view mode. The
// window is created on screen by the caller.
using TBerichtFabrik = std::function<TWindow*(TMDIClient& client, const char* titel, int ansicht)>;
// Installs the maker of command befehl; returns the one installed before.
TBerichtFabrik BerichtFabrikSetzen(UINT befehl, TBerichtFabrik fabrik);

// Commands 2492, 2491, 2494, 2493, 2497, 2496, 6105, 6106, and 2600 and 6107 with their
// wizards (ausweis_befehle.h): the checks with their messages,
// then the open window raised or a new one made and stored in its field of the shell state.
// Returns the window shown, or null when a check stopped the command or nothing could be made.
// Command 1190 runs the project editor's proofs (TProjektDialog::NachweiseOeffnen) and returns
// the proof window then open, or the moisture window, or null.
TWindow* BerichtfensterOeffnen(TMDIClient& client, UINT befehl);
// The check of every command whose document prints results of the balance is
// BilanzVorhandenOderMelden (main/report/bilanz_melden.h).

// Commands 6103 and 6104 (summer room lists) and 4000, 4005, 4010 (catalogue browsers): the
// open window raised, else a new one made.
TWindow* ListenfensterOeffnen(TMDIClient& client, UINT befehl);

// The help context of a window: the project window, a report window of the shell state or a
// window of the lists; 0 for any other window (the help's contents are shown then).
int KontextHilfeNummer(const TWindow* aktiv);
