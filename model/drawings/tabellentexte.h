// Cell texts of the rows of the envelope table (per facade: the facade and the components and
// windows placed on it, 16 cells) and of the component table (per component or window type:
// the placed elements and a summary row, and the facade rows, 13 cells) of the proof
// document. The caller owns the cell buffers and reuses them from row to row; a row writes
// only the cells it fills, each as a zero-terminated text cut to the buffer size.
//
// Numbers: a value v at or above the threshold t (the number-display limit of the caller's
// layout) is written "%5.4G" (always with a decimal point), a value below t with the cell's
// fixed format through the separator-aware formatter. Per-method values are read at the
// method in force: the heating-period method when the variant's Ausgabeverfahren is 1, else
// the variant's Verfahrensindex. The rows never change the variant.
//
// Every row works on the project's current variant, whose balance has been run. A row that
// names a placed element or a type that is not there writes nothing and returns false.
#pragma once

#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/schluessel.h"

#include <cstddef>

// Size of each cell buffer of the proof document's table rows.
inline constexpr std::size_t TabellenZellenGroesse = 2048;

// ---- Envelope table (16 cells) ----

// The facade row.
bool FormatFassadenDaten(TGesamtProjekt* projekt, const TFassade& fassade, char** zellen, double t,
                         std::size_t zellenGroesse = TabellenZellenGroesse);
// The row of a placed component (element kind 0 to 9) or placed window (kind 10) on the
// facade. bauteilarten holds the caller's names of the component kinds 0 to 9.
bool FormatFassadenBauteilDaten(TGesamtProjekt* projekt, TFassade fassade,
                                const TTypNummer& element, double t, const char (*bauteilarten)[40],
                                char** zellen, std::size_t zellenGroesse = TabellenZellenGroesse);

// ---- Component table (13 cells) ----

// The row of a placed component (element kind 0 to 9) or placed window (kind 10).
bool FormatBauteilDaten(TGesamtProjekt* projekt, const TTypNummer& element,
                        const char (*bauteilarten)[40], char** zellen, double t,
                        std::size_t zellenGroesse = TabellenZellenGroesse);
// Cells 0 to 9 and 11 of the row of a placed component, found again by its number; the
// permitted U-value is shown only for an alteration of components of an existing building.
bool FormatRBauteilDaten(TGesamtProjekt* projekt, const TPBauteil& bauteil,
                         const char (*bauteilarten)[40], char** zellen, double t,
                         std::size_t zellenGroesse = TabellenZellenGroesse);
// The facade row.
bool FormatBauteilTabFassadenDaten(TGesamtProjekt* projekt, const TFassade& fassade, char** zellen,
                                   double t, std::size_t zellenGroesse = TabellenZellenGroesse);
// Summary rows of a type: sums of area and H_T over its placed elements and their shares.
bool FormatFensterTabReferenzDaten(TGesamtProjekt* projekt, const TRFenster& typ, char** zellen,
                                   double t, std::size_t zellenGroesse = TabellenZellenGroesse);
bool FormatBauteilTabReferenzDaten(TGesamtProjekt* projekt, const TRBauteil& typ, char** zellen,
                                   double t, std::size_t zellenGroesse = TabellenZellenGroesse);
