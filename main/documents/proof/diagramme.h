// The graphics of the EnEV proof: the pie chart of the transmission heat loss by component
// group with the bar chart of the annual balance beside it, the project picture, and the
// monthly balance chart. What the window keeps of them between passes, the heights the layout
// reserves for them (the extent they draw), and the tick spacing of the monthly chart.
#pragma once

#include "main/report/datenwindow.h"
#include "main/report/firmenlogo.h"

#include <memory>
#include <string>

struct TDiagrammZustand : TDokumentzustand {
    // The project picture, read once per layout (at its first use after the layout passes
    // began) and drawn by every draw pass; null when the file is missing or no bitmap.
    std::unique_ptr<TFirmenLogo> ProjektGrafik;
    bool ProjektGrafikGelesen = false;

    void PassBeginnen(int zeichnen) override;
};

TDiagrammZustand& Diagrammzustand(TDatenWindow& w);

// The project picture of the layout ("ProjektGrafik.bmp" in the program folder), or null.
TFirmenLogo* ProjektGrafik(TDatenWindow& w);

// Heights the layout reserves: the extent the block draws below its top, at least `mindestens`.
int ProjektGrafikHoehe(TDatenWindow& w, int mindestens);
int WaermebilanzGrafikHoehe(TDatenWindow& w, TDC& dc, int breite, int hoehe, int art,
                            const double* anteile, int anzahl);

// True when the proof case has the bar chart of the annual balance beside the pie.
bool BilanzBalkenGezeigt(int nachweisfall, bool primaerenergieNachweis);

// The tick spacing of the monthly chart in page units for the scale u (units per kWh); 0 when
// u is beyond the table.
double MonatsbilanzTeilung(double u);
