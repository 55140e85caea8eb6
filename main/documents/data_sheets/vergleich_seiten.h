// The comparison pages of components: temperature profiles through the layers of one or two
// sections (view modes 12 and 13) and the Glaser diagrams of two sections side by side (view
// mode 14). The pages draw what the last calculation stored in the sections and their layers;
// they compute only geometry, scales and texts. Numbers carry a decimal point, except the
// condensate and evaporation amounts, which use the configured separators.
#pragma once

#include "main/report/seitenwerk.h"

#include <memory>

class TDatenWindow;
class TBauteilGlaser;
class TSchicht;

// The reference height of the graphics (a 768-pixel screen times 0.8). The header bands of the
// graphics and the boundary-condition box of the Glaser pages are parts of it, so that a page
// has the same geometry on every screen, in the preview and on paper.
inline constexpr int kVergleichBezugshoehe = 614;

// Division of the thickness axis for a total thickness in mm: the number of intervals and the
// interval in mm. A total that is not positive (or not finite) gives no intervals.
void DickenachseTeilen(double dicke, int& anzahl, double& intervall);
// Division of the s_d axis for a total s_d in m, likewise.
void SdAchseTeilen(double sd, int& anzahl, double& intervall);

// True for the layer that ends the Glaser diagram: the strongly ventilated air layer of the DIN
// catalogue.
bool StarkBelueftet(const TSchicht& s);

// Page drivers: view modes 12 and 13, and view mode 14.
void TemperaturVergleichSeiten(TDatenWindow& w, TDC& dc, int zeichnen);
void GlaserVergleichSeiten(TDatenWindow& w, TDC& dc, int zeichnen);

// The window's painter of subscripted texts, made on first use over its layout records.
struct TVergleichZustand : TDokumentzustand {
    std::unique_ptr<TBauteilGlaser> Glaser;
    // True while the block of graphics being laid out or drawn holds its layer lists below
    // the diagrams; else the lists follow in blocks of their own.
    bool ListeImBlock = true;
    TVergleichZustand();
    ~TVergleichZustand() override;
};
