// Inputs that keep a result from being computed at all: a layer without a thermal conductivity,
// section shares that do not make up the component, a U-value below any a building has, a heated
// volume that is no number. Unlike a provisional result (vorlaeufig.h), nothing is computed from
// them: the component's U-value and the balance are not complete until the input is mended, and
// every text here names that input, so that no verdict stands without its reason.
#pragma once

#include <string>

class TProjekt;
class TRBauteil;
class TRFenster;

// The lowest U-value of a component type (W/(m²K)) that a building has: 0.01 is a resistance of
// 100 m²K/W, four metres of the best insulation. Below it the value is no input but a gap.
inline constexpr double UWertMindestens = 0.01;
// The lowest U_w of a window type (W/(m²K)); the best windows built are near 0.5.
inline constexpr double U_wMindestens = 0.1;
// How far the section shares of a component type may stray from 100 % (the section dialog
// closes only within 0.05; older files carry rounded shares).
inline constexpr double AnteilSpielraum = 0.5;

// Why the U-value of a component type cannot be computed, with the code of
// TProjekt::UnzulaessigeEingabe (5 a layer of some thickness without a thermal conductivity, 6
// section shares that do not add up to 100 %, 7 a section without layers whose U-value is
// missing or below UWertMindestens); Code 0 and empty texts when it can.
struct TUWertHindernis {
    int Code = 0;
    std::string Text; // Windows-1252, e.g. "Schicht 3 des Bauteils „Wand“ ohne Wärmeleitfähigkeit"
    std::string Baustoff; // the material of the layer (code 5), Windows-1252
};
TUWertHindernis UWertHindernisSuchen(const TRBauteil& t);
// Its text alone; empty when the U-value can be computed.
std::string UWertHindernis(const TRBauteil& t);
// True when the type's results that rest on its U-value may be shown: its resistance R, the
// verdict on minimum heat protection, and the Glaser values, amounts and verdict of DIN 4108-3.
// While UWertHindernis names an input, what the type holds was formed from that gap (a layer
// without λ counts with λ = 0,000001 W/(mK)): every sheet names the input instead.
bool BauteilwerteZeigbar(const TRBauteil& t);

// "U_w des Fenstertyps „F1“ fehlt" and the like (Windows-1252): why the window type's U_w
// cannot be used; empty when it lies within U_wMindestens and 20 W/(m²K).
std::string Fenster_U_wHindernis(const TRFenster& t);

// True when the heated volume is a number within the range the project file keeps.
bool VolumenMoeglich(double v_e);
// "beheiztes Gebäudevolumen V_e ist keine Zahl" and the like (Windows-1252); empty when
// VolumenMoeglich.
std::string VolumenHindernis(double v_e);

// The input that keeps the balance of the variant from running, named for the user
// (Windows-1252), when CanStartEnEV refuses its inputs (4 and above); empty otherwise. The
// requirements of such a variant are then neither met nor failed but not checkable.
std::string NachweisHindernis(const TProjekt& v);

// The quantities of the balance a page, the panel or a report command shows.
enum class TBilanzGroesse {
    Volumen,      // the heated volume V_e
    Huellflaeche, // the envelope area A
    AV,           // A/V_e
    A_N,          // the floor area A_N = 0,32 V_e (normal inside temperatures only)
    Grenzwerte,   // the permitted Q_P and H_T' (of A/V_e and the use)
    Ergebnisse,   // what the balance computes: H_T, H_T', Q_h, Q_P, e_P
    // The transmission heat loss H_T of each placed element (and a window's gain over the
    // heating period): its area, U-value and position give it, the volume does not. Formed
    // whenever every element's input can be used, also without volume or area.
    Elementverluste,
    // The heating demand and its parts (Q_h, Q_T, Q_V, Q_i, Q_S): only a balance of normal
    // inside temperatures forms them.
    Heizwaermebedarf,
    // The plant assessment's results: of the balance, or of the entered heating demand.
    Anlagenwerte,
};

// What is formed of the variant's balance as it stands, and why the rest is not. Each page,
// the panel and each report command asks BilanzStand when it draws or opens, never a stored
// marker: A_N -1 and figures of an earlier run are no values of these inputs.
struct TBilanzStand {
    int Start = 0;             // TProjekt::CanStartEnEV
    bool VolumenFehlt = false; // no heated volume (V_e below 0,01 m³ or no number)
    bool FlaecheFehlt = false; // no element area
    bool VolumenNegativ = false;
    bool GeometrieGebildet = false; // A and V_e are both there
    bool NormaleTemperatur = false;
    bool AVVerfahren = false; // the proof takes the A/V_e method (limits of A/V_e)
    // The plant is assessed from the entered heating demand, without the balance.
    bool AnlageAusEingabe = false;
    std::string VolumenText; // why V_e is missing (Windows-1252); empty when it is there
    // Why the balance does not run (Windows-1252), as a sentence ("Kein beheiztes
    // Gebäudevolumen eingegeben!") and as the clause a verdict ends in ("kein beheiztes
    // Gebäudevolumen eingegeben"); both empty when it ran.
    std::string Satz;
    std::string Grund;

    bool Gelaufen() const { return Start == 0; }
    bool Gebildet(TBilanzGroesse g) const;
    // Why g is not formed, as a clause (Windows-1252); empty when it is.
    std::string Warum(TBilanzGroesse g) const;
    // The missing volume and area as one sentence (Windows-1252, "Keine Bauteilflächen
    // eingegeben!", "Kein Gebäudevolumen und keine Bauteilflächen eingegeben!"), naming only
    // what is missing; empty when both are there.
    std::string GeometrieFehltSatz() const;
    // The one sentence that says the balance does not run, as every page, the results panel,
    // the plant sheets and the report commands print it (Windows-1252, signs unset):
    // "Berechnung nicht möglich: Kein beheiztes Gebäudevolumen eingegeben!"; empty when it ran.
    std::string NichtMoeglichSatz() const;
};
TBilanzStand BilanzStand(const TProjekt& v);

// True when the variant's last balance ran on its present inputs (CanStartEnEV answers 0), so
// that its stored results are results of these inputs: BilanzStand(v).Gelaufen().
bool BilanzGelaufen(const TProjekt& v);

// True when the variant's primary-energy requirement applies in result set i (0 monthly, 1
// heating period) but cannot be checked because e_P has no value: the proof is then neither
// met nor failed but not complete.
bool NachweisUnvollstaendig(const TProjekt& v, int i);
