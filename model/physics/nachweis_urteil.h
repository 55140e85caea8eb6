// The verdict of a proof that is not complete, in the words every page, the panel and the
// certificate print: what it lacks (no balance of the present inputs, e_P without a value, a
// required summer proof not made), asked of the variant as it stands.
#pragma once

#include "model/physics/unvollstaendig.h"

#include <string>

class TProjekt;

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
