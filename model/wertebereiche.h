// The ranges of the stored physical input quantities, one table per kind of record. Every
// reader of the suite (project file, material, component and window catalogues) checks the
// records it reads against them, so that a damaged or foreign value never reaches a
// calculation or a page. Stored results are not listed: they are computed again after reading.
//
// A value is possible when it is a finite number inside its range and not subnormal (a
// subnormal number is no value any input gives; it only turns into infinities when divided).
// The ranges are what the input dialogs accept, and where a dialog takes any number, the
// physical range with room to spare.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

struct TBaustoffBild;
class TRBauteil;
struct TRFensterAbbild;
struct TPBauteilAbbild;
struct TPFensterAbbild;
struct TFassadeAbbild;
struct TSWFensterAbbild;
struct TSWRaumAbbild;
struct TProjektDaten;
struct TDimVolumenAbbild;
struct TGesamtProjektDaten;

// One quantity of a record image: `Anzahl` doubles from byte `Versatz` on, each within
// `Min` to `Max`. `Hinweis` names the quantity and its range (UTF-8), as the hint of a file error.
struct TWertebereich {
    std::size_t Versatz;
    int Anzahl;
    double Min;
    double Max;
    const char* Name;    // the quantity as the documents write it, e.g. "R_si"
    const char* Bereich; // the range as the user reads it, e.g. "0 bis 1 m²K/W"
    const char* Hinweis; // "unmöglicher Wert R_si, zulässig sind 0 bis 1 m²K/W"
    // The factor from the stored value to the value the user reads and types: 100 for a share
    // stored as a fraction and shown in percent, else 1. `Bereich` is in the user's unit.
    double Anzeige = 1.0;
};

// The row of `tabelle` for the quantity stored at byte `versatz` of its record image (the first
// double of a row holding several); null when the table has none.
const TWertebereich* BereichVon(std::span<const TWertebereich> tabelle, std::size_t versatz);

// The conductivity of a material or layer: 0 (not given) or within this row's range.
const TWertebereich& LambdaBereich();
// The unit of a row as `Bereich` writes it behind its upper bound (" W/(m²K)", " %", "°", or
// empty), to write a value of the row in the user's unit.
std::string BereichEinheit(const TWertebereich& b);

// True when x is finite, not subnormal and inside min to max.
bool WertMoeglich(double x, double min, double max);

// A value beyond this bound (in either direction) is no input of any dialog, only damage; a
// value within it but outside its quantity's range may have been typed where a dialog did not
// check it, and is repaired (WerteBegrenzen).
constexpr double ReparaturGrenze = 1e9;
// True when x is finite, not subnormal and within ±ReparaturGrenze.
bool WertReparierbar(double x);

// Where a check found a value outside its range: the row, the value as stored, and whether the
// readers would put it right (set it to the nearer end of its range, with a notice) instead of
// refusing the file.
struct TWertFund {
    const TWertebereich* Zeile = nullptr;
    double Wert = 0.0;
    bool Reparierbar = false;
};

// The hint of the first quantity of the record image outside its range; null when all fit.
// With `fund`, also its row and value.
const char* WerteFalsch(const void* abbild, std::span<const TWertebereich> tabelle,
                        TWertFund* fund = nullptr);

// The bounds of the KfW CO2 statements of the project data, which the KfW wizard's fields take
// as well.
constexpr double KfWFaktorMax = 100.0; // emission factor f, kg CO2 per kWh
constexpr double KfWAnteilMax = 100.0; // coverage share, %
constexpr double KfWLeistungMax = 1e6; // peak power of a photovoltaic plant, kW

// The tables, per kind of record.
std::span<const TWertebereich> BaustoffBereiche(); // catalogue material
std::span<const TWertebereich> SchichtBereiche();  // layer of a component type
std::span<const TWertebereich> BauteiltypBereiche();
std::span<const TWertebereich> FlaechenanteilBereiche(); // section of a component type
std::span<const TWertebereich> DirektesUBereiche();      // U of a section entered without layers
std::span<const TWertebereich> FenstertypBereiche();
std::span<const TWertebereich> BauteilBereiche(); // placed component
std::span<const TWertebereich> FensterBereiche(); // placed window
std::span<const TWertebereich> FassadeBereiche();
std::span<const TWertebereich> SommerfensterBereiche();
std::span<const TWertebereich> SommerraumBereiche();
std::span<const TWertebereich> VarianteBereiche();
std::span<const TWertebereich> MasslinieBereiche();     // a line of the variant's volume
std::span<const TWertebereich> FlaechenlinieBereiche(); // a line of a placed element's area
std::span<const TWertebereich> ProjektdatenBereiche();

// The checks per record; each gives the hint of the first impossible value or null, and with
// `fund` its row and value.
// A catalogue material needs a conductivity above 0; a layer may have none only when it has
// no thickness either.
const char* BaustoffWertFalsch(const TBaustoffBild& b, TWertFund* fund = nullptr);
const char* SchichtWertFalsch(const TBaustoffBild& s, TWertFund* fund = nullptr);
// The type's own values, those of its sections and those of their layers.
const char* BauteiltypWertFalsch(const TRBauteil& t, TWertFund* fund = nullptr);
const char* FenstertypWertFalsch(const TRFensterAbbild& f, TWertFund* fund = nullptr);
const char* BauteilWertFalsch(const TPBauteilAbbild& b, TWertFund* fund = nullptr);
const char* FensterWertFalsch(const TPFensterAbbild& f, TWertFund* fund = nullptr);
const char* FassadeWertFalsch(const TFassadeAbbild& f, TWertFund* fund = nullptr);
const char* SommerfensterWertFalsch(const TSWFensterAbbild& f, TWertFund* fund = nullptr);
const char* SommerraumWertFalsch(const TSWRaumAbbild& r, TWertFund* fund = nullptr);
const char* VarianteWertFalsch(const TProjektDaten& v, TWertFund* fund = nullptr);
const char* MasslinieWertFalsch(const TDimVolumenAbbild& m, TWertFund* fund = nullptr);
const char* FlaechenlinieWertFalsch(const TDimVolumenAbbild& m, TWertFund* fund = nullptr);
const char* ProjektdatenWertFalsch(const TGesamtProjektDaten& p, TWertFund* fund = nullptr);

// Sets every repairable value (WertReparierbar) of the record image that lies outside its range
// to the nearer end of the range; a value that is no number, infinite, subnormal or beyond
// ReparaturGrenze is left for the check to refuse, since no value can be told from it. Each change
// adds one line (Windows-1252) to *meldungen, beginning with `wo` (Windows-1252, e.g. "Bauteiltyp
// „Wand“"). True when anything was changed.
bool WerteBegrenzen(void* abbild, std::span<const TWertebereich> tabelle, const std::string& wo,
                    std::vector<std::string>* meldungen);
// The conductivity of a material or layer that lies above 0 but below its range (an earlier
// version took values down to 0.00000001) is set to the lower bound, with a line as above; any
// other value is left for the check. True when it was changed.
bool LambdaBegrenzen(TBaustoffBild& b, const std::string& wo, std::vector<std::string>* meldungen);
// The same for a component type and its sections; of the material values of its layers only the
// conductivity is repaired (LambdaBegrenzen), the others are left for the check.
bool BauteiltypWerteBegrenzen(TRBauteil& t, const std::string& wo,
                              std::vector<std::string>* meldungen);

// The first value of the record outside its range as a notice names it (Windows-1252), with
// the value as it was read: "lambda 1e+10 liegt außerhalb von 0 oder 0,001 bis 1000000
// W/(m·K)"; empty when every value fits. For a component type the section and layer come
// first ("Bereich 1, Schicht 2: ...").
std::string BaustoffWertFalschText(const TBaustoffBild& b);
std::string FenstertypWertFalschText(const TRFensterAbbild& f);
std::string BauteiltypWertFalschText(const TRBauteil& t);
