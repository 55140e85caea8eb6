// The Glaser diagram sheet of one section of a component type, drawn on any device context:
// title band, the condensation-period diagram ("Winter") and the evaporation-period diagram
// ("Sommer") with saturation and vapour pressure over the equivalent air layer thickness s_d,
// layer boundaries and numbers, axes, legend and dew-point marks, the result band and, on
// request, the Glaser case line with two formula boxes. The painter computes no physics: it
// draws what the Glaser calculation stored in the section, its layers and its dew-point
// record.
#pragma once

#include "platform/kern/dc.h"

#include <memory>
#include <string>
#include <vector>

class TBtGrafikGroessen;
class TBtTextGroessen;
class TUnterlegungsGroessen;
class TRBauteil;
class TEinfachBauteil;

// Diffusion resistances of one plane or zone, 10^6 m² h Pa/kg: inside surface to the plane and
// plane to the outside surface in the condensation period, to the inside and to the outside in
// the evaporation period (from the middle of a zone).
struct TGlaserZWerte {
    double ZiT = 0;
    double ZeT = 0;
    double ZiV = 0;
    double ZeV = 0;
};

// The values the formula boxes show: pressures in Pa, the resistances, and the formatted
// durations, fluxes (g/(m² h)) and amounts (kg/m²). Filled by every paint with formulas for
// the cases it shows; a value the current case does not fill keeps its earlier content.
struct TGlaserFormelWerte {
    double piT = 0, peT = 0, piV = 0, peV = 0;
    double pswT = 0, pswV = 0;
    double psw1T = 0, psw2T = 0, psw1V = 0, psw2V = 0;
    TGlaserZWerte ZEinzel, ZEbene1, ZEbene2;
    std::string tT, tV;
    std::string gEin1T, gAus1T, gEin2T, gAus2T;
    std::string mWT, mW1T, mW2T;
    std::string tInnen1V, tInnen2V, tAussen1V, tAussen2V;
    std::string gInnen1V, gAussen1V, gInnen2V, gAussen2V;
    std::string mWV;
};

// Shared by every painter of the process; each paint sets them before the routines that read
// them.
extern int DruckSchritt;                     // pressure between two pressure ticks, Pa
extern int FormelHoehe;                      // height of the formula boxes: 0, 200 or 300
extern TGlaserFormelWerte GlaserFormelWerte; // values of the formula boxes

class TBauteilGlaser {
public:
    TBauteilGlaser(TBtGrafikGroessen* grafik, TBtTextGroessen* texte,
                   TUnterlegungsGroessen* unterlegung);
    ~TBauteilGlaser();
    TBauteilGlaser(const TBauteilGlaser&) = delete;
    TBauteilGlaser& operator=(const TBauteilGlaser&) = delete;

    // The sheet of section `bereich` of the component type inside rect. titel follows
    // "Projekt: " in the title band of a project component; umgekehrt numbers the layers from
    // the last to the first; mitFormeln adds the case line and, for the cases 3, 4 and 5, the
    // formula boxes below the diagrams. A section that does not exist draws nothing.
    void PaintGlaser(TDC& dc, TRect& rect, TRBauteil* bauteil, int bereich, const char* titel,
                     TBtGrafikGroessen* grafik, TBtTextGroessen* texte,
                     TUnterlegungsGroessen* unterlegung, int umgekehrt, int mitFormeln);

    // Lays out and outlines the two diagrams inside area.
    void GrafikRect(TDC& dc, TRect& area, TRect& winter, TRect& sommer, TSize& groesse);

    // --- Axes, headings, legend and dew-point marks ---
    // Tick count and step of the s_d axis for the total s_d (m); 0 ticks for a total that is
    // not positive.
    void Skalierung(double sd);
    // The s_d ticks of both diagrams from their origins; the tick tables grow to count + 1.
    void xEinteilung(TDC& dc, int anzahl, double schritt, double massstab, TRect& winter,
                     TRect& sommer, const int* ursprungWinter, const int* ursprungSommer,
                     std::vector<int>& stricheWinter, std::vector<int>& stricheSommer);
    void AchsenBeschriftung(TDC& dc, TRect& winter, int anzahl, double schritt, TSize& ausdehnung);
    void yAxis(TDC& dc, TRect& winter, TRect& kasten, TSize& ausdehnung);
    void xAxis(TDC& dc, TRect& winter, TRect& sommer, TSize& ausdehnung);
    void Ueberschrift(TDC& dc, TRect& winter, TRect& sommer);
    void Legende(TDC& dc, TRect& bezug, TRect& winter, TSize& bezugsGroesse,
                 TBtGrafikGroessen* grafik);
    void TaupunkteMarkieren(TDC& dc, int x, int y, int laenge, int spitze);

    // --- Formula sheet ---
    // Base text in the formula font with a sub- (position 1) or superscript index; returns the
    // x behind the index plus 5. draw 0 only measures.
    int IndexMitReturn(TDC& dc, int x, int y, const char* basis, const char* index, int position,
                       int draw);
    // The same with the base in the formula symbol font.
    int SymIndexMitReturn(TDC& dc, int x, int y, const char* basis, const char* index, int position,
                          int draw);
    int FormelTaupunktZaehler(TDC& dc, int x, int y, int fall, int welche, int, int draw);
    int FormelTaupunktNenner(TDC& dc, int x, int y, int welche, int draw);
    int FormelVerdunstungZaehler(TDC& dc, int x, int y, int fall, int welche, int draw);
    int FormelVerdunstungNenner(TDC& dc, int x, int y, int fall, int welche, int draw);
    int CalcTaupunktZaehler(TDC& dc, int x, int y, int fall, int welche, int, int draw);
    int CalcTaupunktNenner(TDC& dc, int x, int y, int fall, int welche, int, int draw);
    int CalcVerdunstungZaehler(TDC& dc, int x, int y, int fall, int welche, int draw);
    int CalcVerdunstungNenner(TDC& dc, int x, int y, int fall, int welche, int draw);
    int FormelTaupunkt(TDC& dc, int x, int y, TSize groesse, int fall, int welche, int draw);
    int FormelVerdunstung(TDC& dc, int x, int y, TSize groesse, int fall, int welche);
    int CalcTaupunkt(TDC& dc, int x, int y, TSize groesse, int fall, int welche, int draw);
    int CalcVerdunstung(TDC& dc, int x, int y, TSize groesse, int fall, int welche);
    // One formula box: period 1 the condensation period, any other the evaporation period.
    void FormelDiffusion(TDC& dc, TRect kasten, int periode, int fall);

    // Values of the last paint.
    TEinfachBauteil* EinfachBauteil = nullptr;
    TBtGrafikGroessen* BtGrafikGroessen;
    TBtTextGroessen* BtTextGroessen;
    TUnterlegungsGroessen* UnterlegungsGroessen;
    LOGFONT lfSenkrecht;
    std::unique_ptr<TFont> SchriftSenkrecht; // Arial 10, text running upwards
    LOGFONT lfWaagerecht;
    std::unique_ptr<TFont> SchriftWaagerecht; // Arial 12, the layer numbers
    TRect DiagrammWinter;
    TRect DiagrammSommer;
    TRect FormelRect;
    double DiagrammBreite = 0;
    double DiagrammHoehe = 0;
    TSize TextGroesse;
    TRect TextRect;
    int AnzahlTeilstriche = 0;
    double Teilung = 0;
    int EinheitX = 0;
    int EinheitY = 0;
    double xMassstab = 0;
    // x of the layer boundaries: element 0 the left edge, element n the right edge.
    std::vector<int> GrenzenWinterX;
    std::vector<int> GrenzenSommerX;
    // x of the s_d ticks, elements 0 to AnzahlTeilstriche.
    std::vector<int> TeilstricheWinterX;
    std::vector<int> TeilstricheSommerX;
    // y of the pressure ticks, elements 1 to AnzahlDruckTeilstriche.
    std::vector<int> TeilstricheY;
    int AnzahlDruckstufen = 0;
    int DruckMax = 0;
    int AnzahlDruckTeilstriche = 0;
    int PfeilX = 0;
    int PfeilY = 0;
    int PfeilLaenge = 0;
    int SpitzenLaenge = 0;

    // Working lists of the last paint: s_d of each drawn layer; vapour and saturation
    // pressures of the condensation period and the saturation pressure of the evaporation
    // period at the layer boundaries and the outer surface; the vapour pressure of the
    // evaporation period with the zone middles inserted and the s_d of each of its points to
    // the outer surface.
    std::vector<double> S, PW, PSW, PSS, PS, DS;
    int AnzahlSchichten = 0; // drawn layers

private:
    const TBtTextGroessen& Texte() const;
    const TBtGrafikGroessen& Grafik(const TBtGrafikGroessen* g) const;
};
