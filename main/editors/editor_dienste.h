// What the component editor asks of the rest of viruzo: the catalogue dialogs, the wizard and
// the dimension-line dialog that other parts of the program provide, the free-space check, the
// notice that the project changed, and the flag that tells the report windows to rebuild their
// component drawings. The shell installs the functions it has; a service that is not installed
// answers as a cancelled dialog (or, for the free-space check, that there is room). The
// editor's own dialogs (direct U-value and the others) run unless a replacement is installed.
#pragma once

#include "platform/kern/wintypes.h"

#include <functional>
#include <string>

class TWindow;
class TBaustoff;
class TBauteilDialog;
class TRBauteil;
class TRFenster;
class TDimVolumen;
struct TBauteilAnforderungDaten;
template <class T> class TISListImp;

// The private message that tells every open view that the project changed: wParam what
// changed (0 the editor's changes are final, 1 the build-up of a component type, 2 values
// that alter no drawing), lParam 1 when a window editor sent it, else 0.
inline constexpr UINT WM_PROJEKTAENDERUNG = 0x5FE;

// The values of the direct U-value dialog of a section.
struct TUWertDirektDaten {
    double U = 0;
    double R = 0;
    double Flaechenmasse = 0;
    char Kommentar[100] = {};
    double R_si = 0; // shown only
    double R_se = 0; // shown only
};

struct TEditorDienste {
    // The material group dialog: the chosen group's index (0 to 12), or -1 when cancelled.
    std::function<int(TWindow* eltern)> BaustoffgruppeWaehlen;
    // The material record dialog over a copy (the system materials' dialog when system is
    // true); true when the user confirmed it, the copy then holding the new values.
    std::function<bool(TWindow* eltern, TBaustoff& kopie, bool system)> BaustoffBearbeiten;
    // Opens the material chooser for the editor (it later calls SchichtenEinfuegen or
    // SchichtErsetzen), or brings the open one to the top.
    std::function<void(TBauteilDialog& editor)> BaustoffwahlOeffnen;
    // Replaces the editor's direct U-value dialog (dialog 18) when installed; true on OK.
    std::function<bool(TWindow* eltern, TUWertDirektDaten& daten)> UWertDirekt;
    // The component-change wizard on the page given; true when the user accepted it, the
    // record then holding the new values.
    std::function<bool(TWindow* eltern, TBauteilAnforderungDaten& daten, int seite)>
        BauteilAenderung;
    // The dimension-line dialog of the shell (5006, mode 2) over a list the caller owns, with
    // the placed component's name, what is deducted from its area (Windows-1252) and its
    // formula setting, which the dialog may change; true on OK.
    std::function<bool(TWindow* eltern, TISListImp<TDimVolumen>& zeilen, const char* name,
                       const std::string& abzuege, int& einstellung)>
        Flaechen;
    // Posts the project-changed message to every open view.
    std::function<void(int was, int quelle)> AenderungMelden;
    // 1 when the program's drive has that many bytes free, else shows why not and gives 0.
    std::function<int(long bytes, const char* titel)> SpeicherplatzPruefen;
    // An editor stored a catalogue record: the open catalogue windows show it at once.
    std::function<void()> KatalogGeaendert;
};

// The one set of services of the program.
TEditorDienste& EditorDienste();

// The project-changed notice through the installed broadcast; without one, the message is
// posted to the open component editors.
void EditorAenderungMelden(int was, int quelle = 0);

// Set by the editors when a component's layers, kind, climate or sections changed or changes
// were discarded; the first report window that rebuilds the component drawings clears it.
extern int GrafikErneuern;

// Tells the open catalogue windows that an editor stored a record, when the service is
// installed.
void EditorKatalogGeaendert();

// Every open editor of a catalogue type follows what its record's name and turn became (a
// rename or turn here, another program's change read in); its own copy keeps the user's work.
void KatalogEditorenFolgen();

// Whether the type is an open editor's own copy of a catalogue record: the windows the editor
// opened show it as a catalogue record while the editor is open.
bool KatalogEntwurfOffen(const TRBauteil* typ);
bool KatalogEntwurfOffen(const TRFenster* typ);
// Closes the windows that show an editor's own copy (opened from the editor); called when the
// copy goes with its editor.
void EntwurfFensterSchliessen(const void* entwurf);

// The open project is marked modified and the status bar says "Geändert".
void ProjektAlsGeaendertMarkieren();
