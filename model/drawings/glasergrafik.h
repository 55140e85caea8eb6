#pragma once

// The Glaser diagram over the cross-section drawing: vapour pressure and saturation vapour
// pressure at every node from the air on one side through the layer faces to the air on the
// other, against the position of the faces, with a pressure scale, a temperature scale marked
// at the saturation pressures of whole degrees, and a legend.

#include "platform/kern/container.h"
#include "platform/kern/dc.h"

#include <vector>

class TBtGrafikGroessen;

using TIntArray = TArrayAsVector<int>;

class TGlaserGrafik {
public:
    // One value per node: 0 outside air, 1 outer surface, then the layer faces inwards, the
    // last the inside air.
    TArrayAsVector<double> Dampfdruck;
    TArrayAsVector<double> SattDampfdruck;
    TArrayAsVector<double> Temperatur;

    // The graphics layout record, set by the cross-section drawing before every drawing.
    static TBtGrafikGroessen* spBtGG;

    struct TParams {
        int Count = 0;    // whole degrees marked
        int First = 0;    // first marked degree
        double Lo = 0;    // lowest node temperature
        double Hi = 0;    // highest node temperature
        double Range = 0; // saturation pressure span from Lo to Hi, at least 5 Pa
        int Start = 0;    // drawing coordinate of Lo
        int Length = 0;   // drawing length from Lo to Hi
    };

    TGlaserGrafik();
    TGlaserGrafik(const TGlaserGrafik&) = default;
    TGlaserGrafik& operator=(const TGlaserGrafik&) = default;
    ~TGlaserGrafik() = default;

    void SetTemperatur(double t) { Temperatur.Add(t); }
    void SetDampfdruck(double p) { Dampfdruck.Add(p); }
    void SetSattDampfdruck(double p) { SattDampfdruck.Add(p); }
    // The temperature of node i; 0 for an index outside the array.
    double GetTemperatur(int i) const;

    // F: frame of the cross-section drawing; B: the face coordinates in display order (y of the
    // band boundaries, x of the strip boundaries when hochkant); belegt: what the drawing has
    // already put around its layers (numbers, labels, temperatures), which the legend keeps
    // clear of.
    void Draw(TDC& dc, TRect F, const TIntArray& B, bool hochkant, bool umgekehrt, bool dampf,
              bool temperatur, const std::vector<TRect>& belegt = {});

    static void FlipDoubleArray(TArrayAsVector<double>& a);
    // Top of the pressure scale for the largest value v, with the number of ticks and their
    // step.
    int CalculateMaxY(double v, int* ticks, int* step) const;
    // Saturation vapour pressure, Pa, at t °C.
    static double F(double t);

    void CalcTempParameters(TParams& p, TArrayAsVector<double>& T, double a, double b, int c,
                            int d);
    void DrawTemperaturSkala(TDC& dc, TArrayAsVector<double>& T, double a, double b, int c, int d,
                             int y);
    void DrawTemperaturSkalaHochkant(TDC& dc, TArrayAsVector<double>& T, double a, double b, int c,
                                     int d, int x);
    void DrawSkala(TDC& dc, int x1, int x2, int y, int ticks, int step) const;
    void DrawSkalaQuer(TDC& dc, int y1, int y2, int x, int ticks, int step) const;
    void DrawArray(TDC& dc, TRect F, int achse, const TIntArray& B, const TArrayAsVector<double>& v,
                   double scale, const TPen& pen, bool hochkant, bool enden) const;
    // The legend with its origin at (x, y), moved down below any of `belegt` it would cover.
    void DrawLegende(TDC& dc, int x, int y, bool hochkant, bool dampf, bool temperatur,
                     const std::vector<TRect>& belegt = {}) const;
};

// The graphics layout record in force: the one set, or the defaults when none is.
const TBtGrafikGroessen& GrafikGroessen(const TBtGrafikGroessen* gg);
