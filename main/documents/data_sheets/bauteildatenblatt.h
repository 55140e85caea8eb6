// The component data sheet: for every section of a component type the structure table, the
// cross-section drawing, the layer table, the Glaser diagram and the condensate blocks, and the
// driver of the data-sheet documents (the items chosen for the proof, one component or window
// type, the catalogue lists). The window data sheet itself is fensterdatenblatt.h.
#pragma once

#include "main/report/datenwindow.h"

#include <memory>
#include <string>

class TRBauteil;
class TPBauteil;
class TEinfachBauteil;
class TBauteilGlaser;
class TBauteilGrafik;

// What the data sheets keep in their report window: the window's Glaser painter, made on first
// use over the window's layout records.
struct TDatenblattZustand : TDokumentzustand {
    std::unique_ptr<TBauteilGlaser> Glaser;
    TDatenblattZustand();
    ~TDatenblattZustand() override;
};
TBauteilGlaser& DatenblattGlaser(TDatenWindow& w);

// ---- Page drivers -----------------------------------------------------------------------------
// The data sheets of the window's source: chosen project items (view modes 0 and 4), one
// component or window type (5), the catalogue lists (9, 10).
void DatenblattSeiten(TDatenWindow& w, TDC& dc, int zeichnen);
// The sheets of every section of one component type; `platziert` the placed component whose
// sheet it is, or null for the type.
void BauteilDatenblattSeiten(TDatenWindow& w, TDC& dc, TRBauteil* bauteil, TPBauteil* platziert,
                             int zeichnen);

// ---- Decisions of the section sheet -------------------------------------------------------------
// True when a layer of the section is a system material outside the air layers (group 9).
bool HatSystemschicht(const TEinfachBauteil& e);
// Sum of the layers' s_d.
double SdSumme(const TEinfachBauteil& e);
// Height of the Glaser block: 650, more for the cases with formula boxes when they are shown.
int GlaserBlockhoehe(const TEinfachBauteil& e, bool formeln);
// True for a window showing catalogue data (no project values).
bool KatalogDaten(const TDatenWindow& w);

// ---- Block routines -----------------------------------------------------------------------------
// Structure table of section i of n.
void BauteilaufbauTabelle(TDatenWindow& w, TDC& dc, int i, int n, TRBauteil* bauteil,
                          TPBauteil* platziert, TEinfachBauteil* bereich, int zeichnen);
// Rows the structure table needs (its last row holds the footnote).
int BauteilaufbauZeilenanzahl(TDatenWindow& w, TRBauteil* bauteil, TPBauteil* platziert, int n);
// The cross-section drawing of the section inside the current block; of a component against
// the soil without the temperatures and pressures of the outside-air climate.
void QuerschnittsgrafikZeichnen(TDatenWindow& w, TDC& dc, const TRBauteil* bauteil,
                                TEinfachBauteil* bereich, bool systemschicht, int zeichnen);
// Height of the current block that the cross-section drawing needs: at least `mindestens`,
// more where its numbers, labels, temperatures or legend reach further down (many thin layers).
int QuerschnittsgrafikHoehe(TDatenWindow& w, const TRBauteil* bauteil, TEinfachBauteil* bereich,
                            bool systemschicht, int mindestens);
// Text block of a section whose U-value is entered without layers.
std::string BereichOhneSchichtenText(const TEinfachBauteil& e);
void BereichOhneSchichtenZeichnen(TDatenWindow& w, TDC& dc, TEinfachBauteil* bereich, int zeichnen);
// The layer table of the section (L layers).
void SchichtTabelle(TDatenWindow& w, TDC& dc, TRBauteil* bauteil, TEinfachBauteil* bereich, int L,
                    int zeichnen);
// The limits of surface and corner condensation.
void TauwasserGrenzwerteZeichnen(TDatenWindow& w, TDC& dc, TRBauteil* bauteil,
                                 TEinfachBauteil* bereich, int zeichnen);
// The evaluation text of the Glaser result (Windows-1252); empty when no flag is set.
std::string TauwasserBewertungText(const TEinfachBauteil& e);
void TauwasserBewertungZeichnen(TDatenWindow& w, TDC& dc, TEinfachBauteil* bereich, int zeichnen);
