// Where each requirement of a variant stands after its last balance, as every statement on
// screen and on paper takes it: the primary energy and the specific transmission heat loss of a
// result set, and the summer heat protection. Nothing is computed here; the stands are read
// from the verdicts the balance stored.
#pragma once

class TProjekt;

enum class TAnforderungsstand {
    Keine,         // no requirement in this proof case
    Erfuellt,      // met
    NichtErfuellt, // not met
    NichtPruefbar, // applies, but a value it needs is missing: neither met nor failed
};

// The primary-energy requirement of result set i (0 monthly, 1 heating period).
TAnforderungsstand PrimaerenergieStand(const TProjekt& v, int i);
// The requirement on H_T' of result set i.
TAnforderungsstand TransmissionStand(const TProjekt& v, int i);

// Status of the summer heat protection (StatusSommerschutz) when its proof is required and
// to be made with the rooms of a set, but no room of that set has been computed: no proof has
// been made, so it is neither met nor failed.
inline constexpr short StatusSommerschutzOffen = 3;

enum class TSommerstand {
    NichtErforderlich,
    Erfuellt,
    NichtErfuellt,
    Offen, // required, and not yet made with the rooms of the chosen set
};
TSommerstand SommerschutzStand(const TProjekt& v);
