// The results panel of the project dialog as data: the text of every field, the verdict and
// its picture, and the list of what is not met with the element each entry points at. It is
// worked out from the variant's stored results; nothing of the proof is computed here.
#pragma once

#include "model/schluessel.h"
#include "platform/kern/wintypes.h"

#include <map>
#include <string>
#include <vector>

class TProjekt;
class TBeschreibung;

// Pictures of the verdict.
inline constexpr UINT BMP_NACHWEIS_ERFUELLT = 3123;
inline constexpr UINT BMP_NACHWEIS_NICHT_ERFUELLT = 3124;
inline constexpr UINT BMP_NACHWEIS_NICHT_GEFUEHRT = 3125;

// One entry of the drop-down list: its text and the element it names ((-1, -1) for a text
// only, (kind, number) of a placed component, (10, number) of a placed window).
struct TZusatzEintrag {
    std::string text; // Windows-1252
    TTypNummer paar;
};

struct TErgebnisTexte {
    // Text per control id (Windows-1252); a control not in the map keeps its text.
    std::map<int, std::string> felder;
    UINT bild = BMP_NACHWEIS_NICHT_GEFUEHRT;
    bool listeSichtbar = false;
    std::vector<TZusatzEintrag> eintraege;
};

// A value of the panel: above the limit in "%G" form (decimal point), above 0 with the
// separator-aware "%3.2lf", else " -- "; the unit follows a number.
std::string ErgebnisZahl(double wert, const char* einheit = "", double grenze = 9999999.0);

// Why the balance of the variant cannot run, as one line for the user (Windows-1252); empty
// when it can.
std::string BerechnungsHindernis(const TProjekt& v);

// True when the variant has something placed but its balance could not run on its present
// inputs (no area, no volume, an input the balance refuses): what its pages and the panel show of
// the balance is then "--" and the reason. A variant with nothing placed has no proof to show
// (every report command refuses it).
bool OhneBilanzwerte(const TProjekt& v);

// True when the variant's primary-energy requirement applies in result set i (0 monthly, 1
// heating period) but cannot be checked because e_P has no value: the proof is then neither
// met nor failed but not complete.
bool NachweisUnvollstaendig(const TProjekt& v, int i);
// True when the proof of result set i is not complete: the primary energy cannot be checked
// (above), or the summer heat protection must be proven and its proof has not been made.
bool NachweisOffen(const TProjekt& v, int i);
// The verdict of such a proof, naming what it lacks: "Nachweis nicht vollständig:
// Anlagenaufwandszahl e_P fehlt (Tabellenwert C.3-2b)", "Nachweis nicht vollständig:
// sommerlicher Wärmeschutz nicht nachgewiesen (kein Raum berechnet)", both joined by "; "
// (Windows-1252).
std::string UnvollstaendigText(const TProjekt& v);
// Why a required summer proof has not been made ("kein Raum nach DIN 4108-2 eingegeben"); empty
// when it is not missing.
std::string SommerschutzFehltGrund(const TProjekt& v);
// The missing summer proof as the verdict and the list of missing inputs name it:
// "sommerlicher Wärmeschutz nicht nachgewiesen (<Grund>)"; empty when it is not missing.
std::string SommerschutzFehltText(const TProjekt& v);
// The sentence of the proof pages on it: "Der Nachweis des sommerlichen Wärmeschutzes ist
// erforderlich, aber noch nicht geführt (<Grund>)."
std::string SommerschutzOffenSatz(const TProjekt& v);
// What the user can do about it (Windows-1252): on screen only (results panel, messages),
// never printed into a document.
std::string UnvollstaendigAbhilfe();

// Every field of the panel for the variant; the description gives the project number and
// the building project.
TErgebnisTexte ErgebnisseErmitteln(const TProjekt& v, const TBeschreibung& beschreibung);
