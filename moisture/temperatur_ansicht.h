// The temperature-profile window: the winter temperature curve through one section of a
// component type, drawn over the section's layer strips with a thickness axis in metres and a
// temperature axis in °C, on a fixed nominal area of 720 x 600 units whatever the window's
// size. It draws what the last recalculation stored in the section and its layers and
// computes none of it.
#pragma once

#include "moisture/feuchtefenster_basis.h"

class TEinfachBauteil;
class TBtGrafikGroessen;
class TBtTextGroessen;
struct TTemperatur;

class TBauteilTempWindow : public TFeuchteFenster {
public:
    // The project name is cut to 29 characters; the component type, climate, temperatures,
    // printer, printing flag, list and layout records stay with the caller and must outlive
    // the window.
    TBauteilTempWindow(TMDIClient& parent, const char* title, TPrinter* printer, int* druckStatus,
                       const char* projektname, TRBauteil* bauteil, int bereich, TKlima* klima,
                       TTemperatur* temperatur, TDiagrammFensterListe* tempWindowListe,
                       TBtGrafikGroessen* grafik, TBtTextGroessen* texte);
    ~TBauteilTempWindow() override;

    void SetupWindow() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;

    // Step count and step (mm) of the thickness axis for a total thickness in mm; no steps
    // for a thickness that is not positive.
    void Skalierung(double laenge);

    void CmFilePrint();
    void CmFilePrintSetup();
    void CmFilePrintPreview();

    // Section found at the last paint; null before the first paint and when the section no
    // longer exists.
    TEinfachBauteil* EinfachBauteil = nullptr;
    TTemperatur* Temperatur;
    // 1 while the printout draws the window (for printing or a preview page), else 0.
    int Druckausgabe = 0;
    // The program's printing flag: 1 during the print and preview commands.
    int* DruckStatus;
    TDiagrammFensterListe* TempWindowListe;
    char Projektname[30];
    TBtGrafikGroessen* BtGrafikGroessen;
    TBtTextGroessen* BtTextGroessen;

    // Working values of the last paint, handed from one drawing step to the next.
    int AnzahlSchichten = 0;
    TSize TextGroesse;
    TRect TextRect;
    TRect DiagrammRect;
    int AnzahlTeilstriche = 0;
    double Teilung = 0;
    double xMassstab = 0;
    double yMassstab = 0;
    int PfeilX = 0, PfeilY = 0;
    int PfeilLaenge = 0, SpitzenLaenge = 0, SpitzenBreite = 0;

    // The fixed frame of the drawing: 10 %, 2 %, 70 % and 60 % of 720 x 600.
    static constexpr TRect kRahmen{72, 12, 503, 359};

protected:
    bool Find(TEreignis& e) override;
    TDiagrammFensterListe* FensterListe() const override { return TempWindowListe; }

    void Ueberschrift(TDC& dc, TRect& diagramm);
    void xAxisBeschriftung(TDC& dc, TRect& diagramm);
    void yAxisBeschriftung(TDC& dc, TRect& diagramm);
    void PaintArrow_y(TDC& dc, TRect& diagramm);
    void PaintArrow_x(TDC& dc, TRect& diagramm);
};
