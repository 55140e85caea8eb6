// The room and window wizards of the summer heat protection, as the summer editor calls them:
// the four records that travel byte for byte between viruzo and the wizards' library, the
// copies between them and the rooms and windows of the model, and the service through which
// the editor starts a wizard. The shell installs the wizards it has; a wizard that is not
// installed answers as a cancelled one.
#pragma once

#include "platform/kern/wintypes.h"

#include <cstddef>
#include <cstdint>
#include <functional>

class TSWRaum;
class TSWFenster;

#pragma pack(push, 1)
// A room after DIN 4108-2.
struct TRaumWizardDaten {
    char Bezeichnung[30];
    char Beschreibung[2047];
    std::uint8_t Anwendungsbereich;
    double A_HF;
    std::uint8_t NordOrientiert;
    std::int16_t Bauart;
    std::uint8_t Nachtlueftung;
    std::uint8_t Sonnenschutzverglasung;
    std::uint8_t Sonnenschutzvorrichtung;
    std::int16_t GenauesVerfahren;
    char Kommentar[2047];
};

// A room after E DIN 4108-2/A1.
struct TRaumA1WizardDaten {
    char Bezeichnung[30];
    char Beschreibung[2047];
    std::uint8_t Anwendungsbereich;
    double A_G;
    double A_AW;
    double A_D;
    std::int16_t Bauart;
    std::uint8_t Nachtlueftung;
    std::uint8_t Sonnenschutzverglasung;
    std::uint8_t Sonnenschutzvorrichtung;
    std::int16_t GenauesVerfahren;
    char Kommentar[2047];
};

// A window after DIN 4108-2.
struct TFensterWizardDaten {
    char Bezeichnung[30];
    double g;
    std::int16_t Orientierung;
    double Neigung;
    double Rahmenanteil; // reduction factor of the frame
    double A_W;
    char SonnenschutzText[81];
    double F_C;
};

// A window after E DIN 4108-2/A1.
struct TFensterA1WizardDaten {
    char Bezeichnung[30];
    double g;
    std::int16_t Orientierung;
    double Neigung;
    std::uint8_t Dachfenster;
    double A_W;
    char SonnenschutzText[81];
    double F_C;
};
#pragma pack(pop)

static_assert(sizeof(TRaumWizardDaten) == 4141);
static_assert(offsetof(TRaumWizardDaten, Anwendungsbereich) == 2077);
static_assert(offsetof(TRaumWizardDaten, A_HF) == 2078);
static_assert(offsetof(TRaumWizardDaten, NordOrientiert) == 2086);
static_assert(offsetof(TRaumWizardDaten, Bauart) == 2087);
static_assert(offsetof(TRaumWizardDaten, Nachtlueftung) == 2089);
static_assert(offsetof(TRaumWizardDaten, GenauesVerfahren) == 2092);
static_assert(offsetof(TRaumWizardDaten, Kommentar) == 2094);
static_assert(sizeof(TRaumA1WizardDaten) == 4156);
static_assert(offsetof(TRaumA1WizardDaten, A_G) == 2078);
static_assert(offsetof(TRaumA1WizardDaten, A_AW) == 2086);
static_assert(offsetof(TRaumA1WizardDaten, A_D) == 2094);
static_assert(offsetof(TRaumA1WizardDaten, Bauart) == 2102);
static_assert(offsetof(TRaumA1WizardDaten, Nachtlueftung) == 2104);
static_assert(offsetof(TRaumA1WizardDaten, GenauesVerfahren) == 2107);
static_assert(offsetof(TRaumA1WizardDaten, Kommentar) == 2109);
static_assert(sizeof(TFensterWizardDaten) == 153);
static_assert(offsetof(TFensterWizardDaten, Orientierung) == 38);
static_assert(offsetof(TFensterWizardDaten, Neigung) == 40);
static_assert(offsetof(TFensterWizardDaten, Rahmenanteil) == 48);
static_assert(offsetof(TFensterWizardDaten, A_W) == 56);
static_assert(offsetof(TFensterWizardDaten, SonnenschutzText) == 64);
static_assert(offsetof(TFensterWizardDaten, F_C) == 145);
static_assert(sizeof(TFensterA1WizardDaten) == 146);
static_assert(offsetof(TFensterA1WizardDaten, Dachfenster) == 48);
static_assert(offsetof(TFensterA1WizardDaten, A_W) == 49);
static_assert(offsetof(TFensterA1WizardDaten, SonnenschutzText) == 57);
static_assert(offsetof(TFensterA1WizardDaten, F_C) == 138);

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
