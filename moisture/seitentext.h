// The page state of a report window and the routines that lay running text out on its pages.
// Pages lie one below the other on one long surface: page n (from 1) covers the y range from
// (n - 1) x SeitenHoehe to n x SeitenHoehe in logical units of the context passed.
//
// The report windows keep their page geometry, page counter, scroll position and the draw and
// print switches here and read and write the fields directly; the heat-demand certificate of
// 1995 also uses the routines (page break with its rule and label, space tests, sub- and
// superscripts). The constructor sets only Projekt: every field a routine reads must have been
// set by the owner, Zeilenhoehe, TabZeilenhoehe and ZeilenProSeite positive.
#pragma once

#include "platform/kern/dc.h"
#include "platform/kern/geometrie.h"

class TGesamtProjekt;

struct TText {
    explicit TText(TGesamtProjekt* projekt);

    // Zeichnen from the scroll position: with a = ScrollPos / ZeilenProSeite (the page index
    // shown, from 0), the pages Seite = a - 2 to a + 2 are drawn, the others only laid out.
    void ScrollerPos();

    // The top rule of page Seite at 5 % of the page height, drawn whatever Zeichnen says.
    void SeitenbegrenzungOben(TDC& dc);
    // Next page: Seite + 1, its top rule and, from page 2 on, the label "Seite n" above it.
    void Seitenumbruch(TDC& dc);

    // Room on the current page (above a foot margin of 10 % of the page height): 1 or 0.
    int GenuegendPlatz();
    int GenuegendPlatzFuerText();
    int GenuegendPlatzFuerUnterschrift();
    int GenuegendPlatzFuerBereich7();

    // A word-wrapped paragraph two line gaps below the last text; a page break first when it
    // does not fit.
    void Plazieren(TDC& dc, const char* text);
    void PlazierenBold(TDC& dc, const char* text);
    // A table frame at the text position: y needs rows + 1 entries, x and widths cols + 1
    // (widths[0] unused); both arrays hold zeros afterwards.
    void Tabelle(TDC& dc, int rows, int cols, int* y, int* x, const double* widths, int grid);
    // The maker line of the first page.
    void Hersteller(TDC& dc);
    // A closed outline around rect, widened by Zeilenabstand x factor on every side.
    void ZeichneRahmen(TDC& dc, const TRect& rect, double factor, int penWidth);

    // Base texts with a subscript or superscript. They return with their base font selected.
    void IndexMitSymbolAlsBasis(TDC& dc, int x, int y, const char* base, const char* index,
                                int withEquals);
    void Index(TDC& dc, int x, int y, const char* base, const char* index, int withEquals);
    // As Index; returns the x where the line continues.
    int IndexMitReturn(TDC& dc, int x, int y, const char* base, const char* index, int withEquals);
    void Expo(TDC& dc, int x, int y, const char* base, const char* exponent);
    void LocalRectZeile1(TDC& dc, const TRect& rect, int width, const char* text1, const char* base,
                         const char* exponent, const char* text2);
    void LocalRectZeile2(TDC& dc, const TRect& rect, const char* text1, const char* base,
                         const char* exponent, const char* text2);

    // ---- State ----
    TGesamtProjekt* Projekt;
    TRect ClientRect;  // client rectangle of the owning window
    TRect TextRect;    // text placed or measured last; bottom = running position
    TSize TextGroesse; // extent of the text measured last
    TRect BlockRect;   // the certificate's block; bottom = y below the last block
    TRect Zellen[400][11];
    TRect KopfRects[2];
    int ScrollBereichX = 0; // scroll units
    int ScrollBereichY = 0; // lines
    int SeitenZuletzt = 0;  // pages of the last complete layout
    int Zeilenabstand = 0;
    int Reservezeilen = 0;
    double RandLinksAnteil = 0; // left margin as a fraction of SeitenBreite
    int RandOben = 0;
    int RandUnten = 0;
    int SeitenlinieY = 0;
    int SeitenBreite = 0;
    int SeitenHoehe = 0;
    int Seite = 0; // page being laid out, from 1
    int ZeilenProSeite = 0;
    int BenoetigteZeilen = 0;
    int ZeilenProFenster = 0;
    int ScrollPos = 0;     // vertical scroll position in lines
    int AktuelleSeite = 0; // the page a report window shows, from 0
    int Zeichnen = 0;      // 1: the routines draw; 0: they only compute positions
    int Drucken = 0;       // 1 while the owner prints or previews
    char Textpuffer[1728];
    int Zaehler[4];
    int LaufendeNummer = 0;
    int Nummern[10];
    int Kreuz1 = 0;
    int Kreuz2 = 0;
    int TabZeilenhoehe = 0;
    int TabSpalteneinheit = 0;
    int EinheitX = 0;
    int Zeilenhoehe = 0; // also the vertical scroll unit

private:
    void Absatz(TDC& dc, const char* text, bool fett);
    int Raum(int referenzY);
};

// The fonts of the routines, in logical units of the context.
TFont SeitentextSchrift(); // Arial 14
TFont SeitentextFett();    // Arial 14 bold
TFont SeitentextIndex();   // Arial 10, sub- and superscripts
TFont SeitentextSymbol();  // Symbol 14
// The maker line of the suite.
const char* SeitentextHersteller();
