// Where each requirement of a variant stands after its last balance, as every statement on
// screen and on paper takes it: the primary energy and the specific transmission heat loss of a
// result set, and the summer heat protection. Nothing is computed here; the stands are read
// from the verdicts the balance stored.
#pragma once

#include <string>
#include <vector>

class TProjekt;
class TPBauteil;
class TPFenster;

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

// Why a certificate cannot confirm the criteria of a KfW-Energiesparhaus; Keines when it can.
// The reasons in the order they are named: the first that applies is the one given.
enum class TKfWHindernis {
    Keines,
    KeinWohngebaeude, // the programme confirms residential buildings only
    KeineBilanz,      // no balance ran on the present inputs
    Offen,            // the proof is not complete
    NichtErfuellt,    // a requirement of the proof is not met
    Vorlaeufig,       // the figures are provisional
    UeberGrenze,      // Q_P'' above the limit of the class
};
struct TKfWLage {
    bool Wohngebaeude = false;
    bool BilanzGelaufen = false;
    bool NachweisOffen = false;
    bool NachweisErfuellt = false; // every requirement the proof checks is met
    bool Vorlaeufig = false;
    bool UnterGrenze = false; // Q_P'' at most the limit of the class
};
TKfWHindernis KfWHindernis(const TKfWLage& lage);

// The limit of Q_P'' of a KfW class (1 Energiesparhaus 60, any other 40), kWh/(m²a).
double KfWGrenze(int klasse);
// True when every requirement the proof of result set i checks is met: the primary energy,
// H_T', the summer heat protection and the additional requirements; false while one is open.
bool NachweisErfuellt(const TProjekt& v, int i);
// The confirmation of the variant's requested class (AusweisKfW) for result set i.
TKfWHindernis KfWHindernis(const TProjekt& v, int i);
// True when the certificate carries the KfW block: a class is requested for a residential
// building. The programme confirms no other, so a request stored for one (a house later used
// otherwise, an older file) asks for nothing.
bool KfWBestaetigungAngefragt(const TProjekt& v);

// One additional requirement the balance found not met: the requirement with its rule, named
// for a reader who has not the proof at hand (Windows-1252), and the placed components and
// windows that fail it (none for a requirement of the plant). The panel and the certificate
// both word it from here.
struct TZusatzMangel {
    std::string Text;
    std::vector<const TPBauteil*> Bauteile;
    std::vector<const TPFenster*> Fenster;
};
// Every one not met, in the order of the rules; empty when every one that applies is met.
std::vector<TZusatzMangel> ZusatzMaengel(const TProjekt& v);

// The same as sentences for the certificate (Windows-1252): the requirement with its rule and,
// where components or windows fail it, the names of their types.
std::vector<std::string> NichtErfuellteZusatzanforderungen(const TProjekt& v);

// How the stored figures of a variant stand for a document that takes them over: results of a
// balance of the present inputs, such results that are provisional (vorlaeufig.h), or none.
enum class TErgebnisStand { Endgueltig, Vorlaeufig, KeineBilanz };
TErgebnisStand ErgebnisStand(const TProjekt& v);
