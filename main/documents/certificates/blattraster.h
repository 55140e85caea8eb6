// The sheet grid of the summer heat protection sheets and the KfW confirmation: eight equal
// columns over the print width, one-line cells written through the number formatter, and the
// "Arial Narrow" fonts the sheets draw with.
#pragma once

#include "main/report/datenwindow.h"
#include "platform/kern/gdi.h"

#include <string>

namespace blatt {

// "Arial Narrow", cell height h, normal (400) or bold (700).
TFont Schmal(int hoehe, int gewicht);

// Sets up a grid of `spalten` equal columns (8 on the sheets, 20 on the certificate) with
// `zeilen` rows and no grid lines; the block's height follows.
void Raster(TDatenWindow& w, TDC& dc, int zeilen, int spalten = 8);

// One cell from column c1 to c2 in row `zeile`: the formatted text, on one line, vertically
// centred, aligned kLinks, kRechts or kZentriert, on the cell colour when shaded.
template <class... A>
void Zelle(TDatenWindow& w, TDC& dc, int c1, int c2, int zeile, int ausrichtung, int unterlegt,
           const char* format, A... werte);

// Lines between grid points: horizontal across the table (X0 .. Xn) at row line r, a
// rectangle from row line r1 to r2, a vertical line at column c from row line r1 to r2.
void Waagerecht(TDatenWindow& w, TDC& dc, int r);
void Rahmen(TDatenWindow& w, TDC& dc, int r1, int r2);
void Senkrecht(TDatenWindow& w, TDC& dc, int c, int r1, int r2);

// A text in the page's Windows-1252 from a UTF-8 literal.
std::string T(const char* utf8);

// The open project's description line n (empty without a project).
const char* Zeile(int n);

// The project box of the sheets: " Projekt:" in row 0, the building project, the street and
// the town in row 1, framed, an empty row 2. `unterLinie` draws the rule below row 0.
void Projektkasten(TDatenWindow& w, TDC& dc, bool unterLinie);

} // namespace blatt

// ---- Implementation of the template ----------------------------------------------------------

#include "utilities/odiruzi.h"

template <class... A>
void blatt::Zelle(TDatenWindow& w, TDC& dc, int c1, int c2, int zeile, int ausrichtung,
                  int unterlegt, const char* format, A... werte) {
    DOR_odiruzi(w.Zellentexte[c1], format, werte...);
    w.ZelleEinzeiligZeichnen(dc, c1, c2, zeile, 1, ausrichtung, unterlegt);
}
