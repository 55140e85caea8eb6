// The room and window wizards of the summer heat protection, as the summer editor calls them:
// the four records that travel byte for byte between viruzo and the wizards' library, the
// copies between them and the rooms and windows of the model, and the service through which
// the editor starts a wizard. The shell installs the wizards it has; a wizard that is not
// installed answers as a cancelled one.
#pragma once

#include "platform/kern/wintypes.h"
#include "wizards/sommer_fenster_daten.h"
#include "wizards/sommer_raum_daten.h"

#include <cstddef>
#include <cstdint>
#include <functional>

class TSWRaum;
class TSWFenster;

// The four records are the wizards' own (zodudovu), checked there byte for byte.

// Each wizard gets its record, the path of viruzo's help file and the parent window; true
// when the user accepted, the record then holding the new values.
struct TSommerDienste {
    std::function<bool(TRaumWizardDaten* daten, const char* hilfe, HWND eltern)> StartRaum;
    std::function<bool(TRaumA1WizardDaten* daten, const char* hilfe, HWND eltern)> StartRaumA1;
    std::function<bool(TFensterWizardDaten* daten, const char* hilfe, HWND eltern)> StartFenster;
    std::function<bool(TFensterA1WizardDaten* daten, const char* hilfe, HWND eltern)>
        StartFensterA1;
};

// The one set of services of the program.
TSommerDienste& SommerDienste();

// The records from a room or window and back. The copies back write only the fields the
// wizard edits; texts end in a zero byte.
void RaumInDaten(const TSWRaum& raum, TRaumWizardDaten& d);
void DatenInRaum(const TRaumWizardDaten& d, TSWRaum& raum);
void RaumInDaten(const TSWRaum& raum, TRaumA1WizardDaten& d);
void DatenInRaum(const TRaumA1WizardDaten& d, TSWRaum& raum);
void FensterInDaten(const TSWFenster& f, TFensterWizardDaten& d);
void DatenInFenster(const TFensterWizardDaten& d, TSWFenster& f);
void FensterInDaten(const TSWFenster& f, TFensterA1WizardDaten& d);
void DatenInFenster(const TFensterA1WizardDaten& d, TSWFenster& f);

// Runs the room wizard of the rule set (a1 false: DIN 4108-2) over the room: the record is
// filled from it and copied back only when the wizard returns true. Without an installed
// wizard nothing changes and the result is false.
bool RaumWizardStarten(TSWRaum& raum, bool a1, HWND eltern);
// The same for a window.
bool FensterWizardStarten(TSWFenster& fenster, bool a1, HWND eltern);
// The fields a window wizard edits, from one window to another.
void WizardFelderKopieren(const TSWFenster& von, TSWFenster& nach, bool a1);
