// The heating-system wizard without its form: the record exchanged with viruzo, the e_P band
// and the search of the Beiblatt 1 plants by band and criteria.
#pragma once

#include "wizards/anlagen_auswahl.h"
#include "wizards/anlagen_menge.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#pragma pack(push, 1)

// Exchanged byte for byte with viruzo's project editor. The in fields describe the building,
// the out fields the chosen plant (written only when the wizard ends with "Fertig").
struct TAnlageWizardDaten {
    int16_t ListenIndex;  // out: position of the plant in the selection list
    int32_t AnlagenIndex; // out: plant index 0 to 72
    double q_Gesamt;      // in: (Q_h + Q_W) / A_N in kWh/(m²a), 0 without building data
    double q_h;           // in: Q_h / A_N in kWh/(m²a)
    double Q_P_zul;       // in: permitted Q''_P in kWh/(m²a)
    double A_N;           // in: useful floor area in m²
};

#pragma pack(pop)

static_assert(sizeof(TAnlageWizardDaten) == 38, "packed layout of TAnlageWizardDaten");
static_assert(offsetof(TAnlageWizardDaten, AnlagenIndex) == 2, "read by viruzo");
static_assert(offsetof(TAnlageWizardDaten, A_N) == 30, "written by viruzo");

namespace zodudovu {

// The band of e_P a plant must meet: ePMin <= e_P <= ePMax.
struct TePBand {
    double ePMax = 10.0;
    double ePMin = 0.0;
};

// The band for the requirement (item of the requirement group: 0 the permitted Q''_P, 1 the
// KfW house 60, 2 the KfW house 40) and the band width in percent. Without building data
// (q_Gesamt <= 0.001) the band stays 10.0 to 0.0.
TePBand ePGrenzenBerechnen(const TAnlageWizardDaten& daten, int anforderung, double bandProzent);

// The result of one search over the 73 plants.
struct TAnlagenSuche {
    // e_P of every plant for this building; KeinWert where the tables hold no value.
    double eP[TBoolMenge::AnzahlAnlagen];
    // How many percent e_P lies below ePMax; KeinWert where e_P has no value.
    double Abweichung[TBoolMenge::AnzahlAnlagen];
    // The plants whose e_P lies within the band.
    TBoolMenge ImBand;
    // The plants whose e_P the tables do not give: they cannot be judged against the band,
    // so they are neither counted as within it nor dropped, but kept apart.
    TBoolMenge OhneWert;
    // ImBand and OhneWert narrowed by the criteria.
    TBoolMenge Gefunden;
    TBoolMenge GefundenOhneWert;
};

// The count line: the number of plants within the band, and when some plants have no table
// value, "n Anlagen im Bereich, m ohne Tabellenwert". Windows-1252.
std::string AnzahlText(const TBoolMenge& imBand, const TBoolMenge& ohneWert);

// The entries of the selection list in list order: first the plants with a value within the
// band, then those without a table value.
std::vector<int> ListenReihenfolge(const TAnlagenSuche& suche);

// Computes e_P of every plant (q_h and A_N of the record) and the two sets. `items` are the
// selected items of the six criteria groups (0 "alle").
void AnlagenSuchen(const TAnlageWizardDaten& daten, const TePBand& band,
                   const int items[AnzahlKriterien], TAnlagenSuche& suche);

// e_P or a deviation as "%3.2lf" shows it; "nicht verfügbar" for a value the tables do not
// give. Windows-1252.
std::string WertOderNichtVerfuegbar(double wert);

// The lines the wizard shows for the chosen plant: the warning of 60a and 61a, its e_P and
// the deviation (KeinWert: not available), then the three descriptions.
std::vector<std::string> AnlagenBeschreibung(int anlage, double eP, double abweichung);

} // namespace zodudovu
