// The table documents of the report windows: the envelope table (view 6), the component
// overview (view 7), the volume and area calculation (view 8, and appended to the EnEV proof)
// and the component-method tables of the proof. Long tables are cut into page pieces; each
// piece is one block with its own table head, emitted with its piece number as the new-page
// flag, so that the first piece follows on the current page and every later one begins a page.
#pragma once

#include "main/report/datenwindow.h"
#include "model/schluessel.h"

#include <string>
#include <vector>

class TProjekt;

// One page piece of a table: items [Erstes, Ende), the first row of its first item, the end row
// (exclusive) of its last item, and its body rows.
struct TTabellenStueck {
    int Erstes = 0;
    int Ende = 0;
    int ErsteZeile = 0;
    int EndZeile = 0;
    int Zeilen = 0;
};

// What the row budget of a page depends on.
struct TZeilenbudget {
    int Logohoehe = 0;   // height of the logo band, page units
    int LogoInclude = 0; // 1: a logo is printed
    int Plazierung = 1;  // 0: the logo only on the first page
    int TextHoehe = 837; // printable height of a page
};
TZeilenbudget ZeilenbudgetVon(const TDatenWindow& w);

// Cuts a table of items with the given rows each (head rows, rows added per item, closing
// rows) into page pieces. Items without rows are passed over; an item longer than a page is
// cut into full chunks. The result has at least one piece.
std::vector<TTabellenStueck> TabellenSeitenAufteilen(const std::vector<int>& zeilen, int kopf,
                                                     int proElement, int abschluss,
                                                     const TZeilenbudget& budget);

// One piece of the area calculation: facades, elements of the first and last facade and
// sub-areas of the first and last element (-1: the whole element).
struct TFlaechenStueck {
    int ErsteFassade = 0, EndFassade = 0;
    int ErstesElement = 0, EndElement = 0;
    int ErsterBereich = 0, EndBereich = 0;
    int Zeilen = 0;
};
std::vector<TFlaechenStueck> FlaechenSeitenAufteilen(const TProjekt& v,
                                                     const TZeilenbudget& budget);
// One piece of the volume table: volume items [Erstes, Ende) and its body rows.
std::vector<TTabellenStueck> VolumenSeitenAufteilen(const TProjekt& v, const TZeilenbudget& budget);

// Rows of an element of the area calculation (a placed component, or a placed window for
// kind 10): its sub-area rows and its element row; 0 when the element is missing.
int FlaechenZeilenZaehlen(const TProjekt& v, const TTypNummer& element);
// Rows of one sub-area: 1 without formula, else its variables and formula parts (at least 1).
int BereichZeilen(const class TDimVolumen& bereich);

// State of the table documents in their report window.
struct TTabellenZustand : TDokumentzustand {
    // Per grid row of the last table block laid out: the placed element it shows, (-5, -5)
    // for rows that show none.
    std::vector<TTypNummer> Zeilenelemente;
    // Pieces of the last pass (tests and the page-count checks).
    std::vector<TTabellenStueck> Stuecke;
    std::vector<TFlaechenStueck> Flaechenstuecke;
};

// The kind filter of the component overview by build-ups: with BauteilUebersichtFilterAn
// (ansichten.h) 1 only the types of this component kind are listed (10: window types).
extern int BauteilUebersichtFilterArt;
// Notes of the component-method window table: *) glazing values, 1) cavity insulation,
// 2) rafter insulation, 3) floor insulation.
extern bool BauteilverfahrenHinweise[4];

// Page drivers.
void HuellflaechenSeiten(TDatenWindow& w, TDC& dc, int zeichnen);
void BauteilTabellenSeiten(TDatenWindow& w, TDC& dc, int zeichnen);
void VolumenFlaechenSeiten(TDatenWindow& w, TDC& dc, int zeichnen);
void FlaechenberechnungSeiten(TDatenWindow& w, TDC& dc, int zeichnen);
// The component-method pages inside the EnEV proof (block kind 9): title, input field, the
// heading and the tables of placed components, altered curtain walls and placed windows.
void BauteilverfahrenSeiten(TDatenWindow& w, TDC& dc, int zeichnen);

// ---- Shared by the table routines (tabellen_gemeinsam.cpp) ----------------------------------
namespace tabellen {
// The report window's variant, null when no project is open.
TProjekt* Variante();
// Under the title of a table of the balance's figures: why its cells of results read "--"
// ("Berechnung nicht möglich: Kein beheiztes Gebäudevolumen eingegeben!"), asked each time
// the table is laid out; nothing while the balance ran on the present inputs.
void BilanzGrundAusgeben(TDatenWindow& w, TDC& dc, int zeichnen);
// A row reference of grid row r of the block being laid out.
void Verweis(TDatenWindow& w, int r, TTypNummer element);
// Sets every row reference to (-5, -5).
void VerweiseLeeren(TDatenWindow& w);
// A value with format `format` and the suffix through the separator-aware formatter below
// the window's number limit, else "%5.4G" with the same suffix.
void Grenzregel(char* ziel, std::size_t groesse, const char* format, double wert,
                const char* suffix, double grenze);
// Grid lines below the last of `zeilen` rows, for rows drawn past the reserved height.
void RasterVerlaengern(TDatenWindow& w, int zeilen);
// Horizontal rule at y from border a to border b, with the pen.
void Linie(TDatenWindow& w, TDC& dc, const TPen& stift, int y, int a, int b);
// Vertical line at border x from y0 to y1.
void Senkrecht(TDatenWindow& w, TDC& dc, const TPen& stift, int grenze, int y0, int y1);
// Text into cell c (Windows-1252 from UTF-8).
void Zelle(TDatenWindow& w, int c, const std::string& utf8);
// Cell pointers of the model's row-text functions; every cell cleared first.
char** ZellenLeeren(TDatenWindow& w, int spalten);
// The component-kind names 0 to 9 of the rows (kind 9 has none).
const char (*Bauteilarten())[40];
// The per-method index of the rows (0 or 1) and the annual column (12 or 13).
int Verfahren(const TProjekt& v);
int Jahresspalte(const TProjekt& v);
// The block lies on the page being drawn in the draw pass.
inline bool Zeichnen(TDatenWindow& w, int zeichnen) {
    return zeichnen == 1 && w.AufAktuellerSeite();
}
// Lays out the current block as a table of `spalten` columns (the widths of the second percent
// set) and `zeilen` grid rows, the row references cleared and the grid lines carried on below
// the last row.
inline void TabellenblockAnlegen(TDatenWindow& w, TDC& dc, int spalten, int zeilen) {
    w.SpaltenbreitenLaden();
    w.SpaltenbreitenAusProzent(w.Prozentbreiten[1], spalten);
    w.SpaltenAnzahl = spalten;
    w.ZeilenAnzahl = zeilen;
    VerweiseLeeren(w);
    TBlock& b = w.AktuellerBlock;
    b.InnenOben = b.Oben;
    w.TabellenRaster(dc, zeilen, spalten, 0);
    RasterVerlaengern(w, zeilen);
}
} // namespace tabellen
