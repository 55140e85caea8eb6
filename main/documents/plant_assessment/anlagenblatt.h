// The DIN V 4701-10 plant assessment of the report window (view mode 15): the title, the plant
// description, the overview sheet and one calculation sheet per plant part of the variant
// (hot water, ventilation, heating). The sheets are fixed forms on a table grid of their own;
// they print the results of the table method stored in the current variant.
#pragma once

#include "main/report/datenwindow.h"
#include "model/projekt.h"
#include "platform/kern/gdi.h"

#include <cstddef>
#include <string>

// The page driver of view mode 15.
void AnlagenbewertungSeiten(TDatenWindow& w, TDC& dc, int zeichnen);
// Why the variant has no sheets, as the number of the text that says so: buildings with low
// inside temperatures, a plant not assessed by the table method (an example or Beiblatt plant,
// an entered e_P), or a table method without any of its three parts; 0 when it has them.
UINT AnlagenblaetterFehlen(const TProjekt& v);

namespace anlagenblatt {

// Writes a formula into the cell from border c1 to c2 of row `zeile` (spanning `spanne` rows):
// the text in the plain notation of the sign table (main/report/formelzeichen.h), its letters
// in "Arial Narrow" 14 (Greek letters in the symbol face of that size), each index behind its
// letter in "Arial Narrow" 12, lowered by 0.4 of the letters' height. The text is not clipped
// to the cell. The cell's rectangle is recorded on every call; the text is drawn only on the
// shown page. Afterwards the letters' font is selected. `unterlegt` 1 fills the cell first.
void IndexZelleZeichnen(TDatenWindow& w, TDC& dc, const std::string& formel, int c1, int c2,
                        int zeile, int spanne = 1, int unterlegt = 0);

// The text a value cell shows for a table-method result the tables could not give.
inline constexpr const char* kNichtVerfuegbar = "n. v.";

// Drawing aid of the sheets: cells, formula cells, values and rules on the block's grid.
class TFormblatt {
public:
    TFormblatt(TDatenWindow& w, TDC& dc, const TProjekt& v);
    ~TFormblatt();
    TFormblatt(const TFormblatt&) = delete;
    TFormblatt& operator=(const TFormblatt&) = delete;

    // One-line cell, vertically centred (kLinks, kZentriert, kRechts), regular or bold.
    void L(int c1, int c2, int r, const std::string& text, int spanne = 1);
    void C(int c1, int c2, int r, const std::string& text, int spanne = 1);
    void LF(int c1, int c2, int r, const std::string& text, int spanne = 1);
    void CF(int c1, int c2, int r, const std::string& text, int spanne = 1);
    // Word-wrapped cell of two rows, 5 units inside its borders.
    void Umbruch(int c1, int c2, int r, const std::string& text);
    // A row of blank cells over the whole width.
    void Leer(int r);
    // Formula cell, the formula in the plain notation of the sign table.
    void F(int c1, int c2, int r, const std::string& formel, int spanne = 1);

    // The stored result at byte `offset` of the variant's image (see ANLAGENWERT) formatted
    // through the number formatter, or "n. v." when the table method had no value for it.
    std::string Wert(const char* format, std::size_t offset) const;
    // A value computed by the sheet from stored results: "n. v." when one of them had none,
    // " -- " while the plant has no assessment of the present inputs (WerteGebildet).
    std::string Wert(const char* format, double wert, bool fehlt) const;
    // The floor area the plant is assessed over, " -- " while it is not formed.
    std::string Nutzflaeche(const char* format) const;
    // AnlagenwerteGebildet of the sheet's variant.
    bool WerteGebildet() const;
    // The stored double at byte `offset` of the image, and whether the table method had no
    // value for it.
    double Zahlwert(std::size_t offset) const;
    bool Fehlt(std::size_t offset) const;
    // True when a step of the table method lacked a value (the totals then have none).
    bool TeilFehlt() const;

    int X(int c) const;
    int Y(int r) const;
    int M(int c) const { return (X(c) + X(c + 1)) / 2; }
    void Linie(int x1, int y1, int x2, int y2);
    // Horizontal rule at row line r from border c1 to c2; vertical rule at border c from row
    // line r1 to r2; box from border c1 to c2 and row line r1 to r2.
    void H(int r, int c1, int c2);
    void V(int c, int r1, int r2);
    void Kasten(int c1, int c2, int r1, int r2);
    // Arrow head with its tip at (x, y), pointing down.
    void Spitze(int x, int y);

    void Fett();
    void Normal();

    TDatenWindow& w;
    TDC& dc;
    const TProjekt& v;

private:
    void Zelle(int c1, int c2, int r, int ausrichtung, const std::string& text, int spanne);
    TFont normal_, fett_;
    TSchriftBehalten schrift_;
};

// A stored result of the variant's image by its field name, e.g. ANLAGENWERT(b, "%3.2lf", q_tw)
// or a_TW_g[1]; the fields are unaligned members of the packed image.
#define ANLAGENWERT(blatt, format, feld) (blatt).Wert(format, offsetof(TProjektDaten, feld))
#define ANLAGENFEHLT(blatt, feld) (blatt).Fehlt(offsetof(TProjektDaten, feld))
#define ANLAGENZAHL(blatt, feld) (blatt).Zahlwert(offsetof(TProjektDaten, feld))

// True when the sheets' results belong to the present inputs: the balance ran on them, or the
// heating demand is entered and the plant assessed from it. Asked each time a sheet draws;
// otherwise every result reads " -- " and the pages say why (AnlagenwerteGrund).
bool AnlagenwerteGebildet(const TProjekt& v);
// "Berechnung nicht möglich: Kein beheiztes Gebäudevolumen eingegeben!" (Windows-1252); empty
// when AnlagenwerteGebildet.
std::string AnlagenwerteGrund(const TProjekt& v);

// The string-table text `id` (Windows-1252).
std::string S(unsigned id);
// A UTF-8 literal in the page's Windows-1252.
std::string A(const char* utf8);
// A number through the configured number formatter.
std::string Zahl(const char* format, double wert);

// Sets up a sheet grid: `spalten` columns whose entries 0..spalten of the width table are the
// given fractions of the scaled print width, `zeilen` rows, no grid lines.
void BlattRaster(TDatenWindow& w, TDC& dc, int zeilen, int spalten, const double* anteile);

// The useful floor area and annual hot-water demand the sheets print: the entered values when
// the heat demand is entered directly (source 2), else the variant's.
double NutzflaecheDerBewertung(const TProjekt& v);

// The blocks of the document (block routines: grid on every pass, drawing on the shown page).
void Titel(TDatenWindow& w, TDC& dc, int zeichnen);
void Systembeschreibung(TDatenWindow& w, TDC& dc, int zeichnen);
void Uebersichtsblatt(TDatenWindow& w, TDC& dc, int zeichnen);
void BerechnungsblattTrinkwasser(TDatenWindow& w, TDC& dc, int zeichnen);
void BerechnungsblattLueftung(TDatenWindow& w, TDC& dc, int zeichnen);
void BerechnungsblattHeizung(TDatenWindow& w, TDC& dc, int zeichnen);

} // namespace anlagenblatt
