// The project editor's volume command (the take-off dialog over the variant's volume lines,
// then V_e and the recalculation) and its heating-system command (the Beiblatt 1 plant chosen
// in the heating-system wizard taken into the plant settings); and the take-off dialog as the
// area service of the component and window editors.
#pragma once

#include "platform/kern/wintypes.h"

#include <cstddef>
#include <cstdint>
#include <functional>

class TWindow;
class TProjekt;
class TProjekteinstellungenUmgebung;
class TNeuberechnungSchritte;

#pragma pack(push, 1)
// The record exchanged byte for byte with the heating-system wizard.
struct THeizungsanlageDaten {
    std::int16_t ListenIndex;  // out: position in the wizard's list
    std::int32_t AnlagenIndex; // out: plant 0 to 72
    double q_Gesamt;           // in: (Q_h + Q_W) / A_N
    double q_h;                // in: Q_h / A_N
    double Q_P_zul;            // in: permitted Q_P''
    double A_N;                // in: usable floor area
};
#pragma pack(pop)
static_assert(sizeof(THeizungsanlageDaten) == 38);
static_assert(offsetof(THeizungsanlageDaten, AnlagenIndex) == 2);
static_assert(offsetof(THeizungsanlageDaten, q_Gesamt) == 6);
static_assert(offsetof(THeizungsanlageDaten, q_h) == 14);
static_assert(offsetof(THeizungsanlageDaten, Q_P_zul) == 22);
static_assert(offsetof(THeizungsanlageDaten, A_N) == 30);

// The heating-system wizard's start function as the shell reaches it: record, help file,
// parent window; true when the user accepted a plant. Installed where the wizard is linked;
// returns the one installed before.
using TAnlagenStart = std::function<bool(void* daten, const char* hilfeDatei, HWND eltern)>;
TAnlagenStart AnlagenStartSetzen(TAnlagenStart start);
// The one call of the wizard: false when none is installed.
bool AnlagenAssistentStarten(THeizungsanlageDaten& daten, const char* hilfeDatei, HWND eltern);

// The record of the wizard filled from the variant's results.
THeizungsanlageDaten HeizungsanlageDatenFuellen(const TProjekt& v);

// Command 5006 on the variant: true when the dialog ended with OK (V_e is then the sum of the
// lines and the variant recomputed). The dialog's parent is eltern.
bool VolumenBearbeiten(TProjekt& v, TWindow* eltern, TProjekteinstellungenUmgebung& umgebung,
                       TNeuberechnungSchritte& schritte);
// Command 6102: true when a plant was taken over.
bool HeizungsanlageAuswaehlen(TProjekt& v, TWindow* eltern, TProjekteinstellungenUmgebung& umgebung,
                              TNeuberechnungSchritte& schritte);

// The take-off dialog as the area-lines service of the component and window editors.
void AufmassDiensteEinrichten();
