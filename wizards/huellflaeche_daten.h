// The record that viruzo and the envelope-area wizard exchange byte for byte: the name, kind,
// orientation and the kind-specific data of one envelope area (ground, unheated cellar,
// sunspace, neighbouring building), and the wizard's start function.
#pragma once

#include "wizards/verschattung_daten.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#pragma pack(push, 1)
// Texts are zero-terminated Windows-1252; flags are bytes 0 or 1; selections are item indexes
// (-1 none); codes name one of several radio buttons.
struct THuellflaechenDaten {
    THuellflaechenDaten() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

    char Bezeichnung[30];
    std::int16_t HuellflaechenTyp; // 0 outside air, 1 ground, 2 (low-)unheated rooms, 3 party wall
    std::int16_t Orientierung;     // 0 Süd ... 7 Nord, 8 Horizontal, 9 Unten Außenluft
    double Neigung;                // degrees
    TVerschattungDaten Verschattung;
    std::uint8_t Flaechenanteil; // counts in the window-area share of the building
    std::uint8_t Fassade;
    std::uint8_t Vorhangfassade;
    std::uint8_t VerglasteFassade;
    std::uint8_t VorhangfassadeMassnahme1; // VFErsetzt of the component-change record
    std::uint8_t VorhangfassadeMassnahme2; // VFFuellung
    std::uint8_t VorhangfassadeMassnahme3; // VFSonderverglasung
    double VorhangfassadeWert;             // UVorhangfassade
    std::uint8_t FensterUebernehmen;       // apply to the windows already assigned
    std::int16_t ErdberuehrtArt;           // 0 to 6, see the ground construction page
    std::int16_t ErdreichKategorie;
    char ErdreichBezeichnung[50];
    double LambdaErdreich;
    double WaermekapazitaetErdreich;
    std::uint8_t Grundwasser;
    std::uint8_t BreiteRanddaemmung2m;
    double TiefeZ;
    double PerimeterP;
    double WanddickeW;
    double RanddaemmungBreite;
    double RanddaemmungLambda;
    double RanddaemmungDicke;
    std::int16_t WindLage; // 0 sheltered, 1 middle, 2 exposed
    double OeffnungsflaecheEpsilon;
    double Windgeschwindigkeit;
    double HoeheH;
    double Windschutzfaktor;
    double UKriechkellerWand;
    double RKriechkellerBoden;
    double FlaecheA; // shown only
    double KellerLuftwechsel;
    double KellerVolumen;
    double KellerUw;
    double KellerUf;
    std::uint8_t Trittschalldaemmung;
    std::uint8_t Perimeterdaemmung;
    std::int16_t Nachbargebaeude;
    std::int16_t UnbeheiztArt; // 0 unheated room, 1 low-heated room, 2 unheated sunspace
    std::int16_t GlasvorbauVerglasung;
    std::uint8_t FensterInTrennwand;
    double GlasvorbauVolumen;
    double GlasvorbauLuftwechsel;
    double GlasvorbauVerschattung;
    double GlasvorbauSonnenschutz;
    double GlasvorbauFlaeche;
    double GlasvorbauRahmenanteil;
    double GlasvorbauU;
    char VerglasungText[81];
    double gVerglasung;
    double BodenFlaeche;
    double BodenU;
    char BodenflaecheText[81];
    double AlphaBodenflaeche;
    char TrennwandText[81];
    double AlphaTrennwand;
};
#pragma pack(pop)

static_assert(sizeof(THuellflaechenDaten) == 842);
static_assert(std::is_trivially_copyable_v<THuellflaechenDaten>);
#define KV_HF_OFFSET(feld, wert) static_assert(offsetof(THuellflaechenDaten, feld) == (wert), #feld)
KV_HF_OFFSET(HuellflaechenTyp, 30);
KV_HF_OFFSET(Orientierung, 32);
KV_HF_OFFSET(Neigung, 34);
KV_HF_OFFSET(Verschattung, 42);
KV_HF_OFFSET(Flaechenanteil, 268);
KV_HF_OFFSET(Fassade, 269);
KV_HF_OFFSET(Vorhangfassade, 270);
KV_HF_OFFSET(VerglasteFassade, 271);
KV_HF_OFFSET(VorhangfassadeMassnahme1, 272);
KV_HF_OFFSET(VorhangfassadeMassnahme3, 274);
KV_HF_OFFSET(VorhangfassadeWert, 275);
KV_HF_OFFSET(FensterUebernehmen, 283);
KV_HF_OFFSET(ErdberuehrtArt, 284);
KV_HF_OFFSET(ErdreichKategorie, 286);
KV_HF_OFFSET(ErdreichBezeichnung, 288);
KV_HF_OFFSET(LambdaErdreich, 338);
KV_HF_OFFSET(WaermekapazitaetErdreich, 346);
KV_HF_OFFSET(Grundwasser, 354);
KV_HF_OFFSET(BreiteRanddaemmung2m, 355);
KV_HF_OFFSET(TiefeZ, 356);
KV_HF_OFFSET(PerimeterP, 364);
KV_HF_OFFSET(WanddickeW, 372);
KV_HF_OFFSET(RanddaemmungBreite, 380);
KV_HF_OFFSET(RanddaemmungLambda, 388);
KV_HF_OFFSET(RanddaemmungDicke, 396);
KV_HF_OFFSET(WindLage, 404);
KV_HF_OFFSET(OeffnungsflaecheEpsilon, 406);
KV_HF_OFFSET(Windgeschwindigkeit, 414);
KV_HF_OFFSET(HoeheH, 422);
KV_HF_OFFSET(Windschutzfaktor, 430);
KV_HF_OFFSET(UKriechkellerWand, 438);
KV_HF_OFFSET(RKriechkellerBoden, 446);
KV_HF_OFFSET(FlaecheA, 454);
KV_HF_OFFSET(KellerLuftwechsel, 462);
KV_HF_OFFSET(KellerVolumen, 470);
KV_HF_OFFSET(KellerUw, 478);
KV_HF_OFFSET(KellerUf, 486);
KV_HF_OFFSET(Trittschalldaemmung, 494);
KV_HF_OFFSET(Perimeterdaemmung, 495);
KV_HF_OFFSET(Nachbargebaeude, 496);
KV_HF_OFFSET(UnbeheiztArt, 498);
KV_HF_OFFSET(GlasvorbauVerglasung, 500);
KV_HF_OFFSET(FensterInTrennwand, 502);
KV_HF_OFFSET(GlasvorbauVolumen, 503);
KV_HF_OFFSET(GlasvorbauLuftwechsel, 511);
KV_HF_OFFSET(GlasvorbauVerschattung, 519);
KV_HF_OFFSET(GlasvorbauSonnenschutz, 527);
KV_HF_OFFSET(GlasvorbauFlaeche, 535);
KV_HF_OFFSET(GlasvorbauRahmenanteil, 543);
KV_HF_OFFSET(GlasvorbauU, 551);
KV_HF_OFFSET(VerglasungText, 559);
KV_HF_OFFSET(gVerglasung, 640);
KV_HF_OFFSET(BodenFlaeche, 648);
KV_HF_OFFSET(BodenU, 656);
KV_HF_OFFSET(BodenflaecheText, 664);
KV_HF_OFFSET(AlphaBodenflaeche, 745);
KV_HF_OFFSET(TrennwandText, 753);
KV_HF_OFFSET(AlphaTrennwand, 834);
#undef KV_HF_OFFSET

// The envelope-area wizard: shows the record; on "Fertig" the controls are written back and
// the result is true, otherwise false. What the shading and curtain-wall buttons accept is
// written into the record at once, also when the wizard is then cancelled. `massnahmeErlaubt`
// enables the curtain-wall measure (an existing building without extension); `parent` is the
// caller's window handle (null leaves the owner window as it was); `hilfePfad` must stay valid
// while the wizard runs.
bool StartWizard(THuellflaechenDaten* daten, const char* hilfePfad, bool massnahmeErlaubt,
                 void* parent);
