#pragma once

// The material hatches of the cross-section drawing: one object per layer, which knows the
// layer's rectangle in logical units and draws its pattern as a horizontal band (Draw) or as
// an upright strip (DrawHochkant). Patterns may run past the rectangle along the layer, some
// also across it by a few units; the caller clips.
//
// Hatches that scatter marks draw them from a generator seeded with the object's seed and
// thickness, so that every drawing of one layer (screen, preview, print) looks the same.

#include "platform/kern/dc.h"
#include "platform/kern/wintypes.h"

#include <cstdint>
#include <string>
#include <vector>

class TBaustoffGrafik {
public:
    std::string Bezeichnung; // material name (Windows-1252)
    int32_t iDicke = 0;      // layer thickness, mm
    int32_t iGrafikSize = 0; // drawn size across the layer
    int32_t iTop = 0, iBottom = 0, iLeft = 0, iRight = 0;
    int32_t iReserve1 = 0, iReserve2 = 0; // copied, never read
    bool bLaengsstruktur = false;         // copied, never read
    int32_t iBahn = 0;                    // 1 for the sheet hatches (staggered when adjacent)
    bool bFesteGroesse = false;
    int32_t iFesteGroesse = 0;
    // Seed of the scattered marks; the drawing sets it from the layer and the section.
    uint32_t uZufallsKeim = 0;

    // Stagger of the membrane segments, set by the cross-section drawing.
    static bool bSchutzbahnVersetzen;

    TBaustoffGrafik() = default;
    explicit TBaustoffGrafik(int dicke) : iDicke(dicke) {}
    TBaustoffGrafik(const TBaustoffGrafik&) = default;
    TBaustoffGrafik& operator=(const TBaustoffGrafik&) = default;
    virtual ~TBaustoffGrafik() = default;

    bool operator==(const TBaustoffGrafik& g) const { return iDicke == g.iDicke; }

    // The fixed size when there is one, else the drawn size but at least 3.
    int CalcGrafikSize() const;
    void SetPosition(int x, int y, int h, int w);

    // `r` is not read; `inst` is the module holding the bulk-fill tile; `geraet` says dc is a
    // real device (screen, printer) rather than an off-screen bitmap.
    virtual void Draw(TDC& dc, TRect r, HINSTANCE inst, bool geraet) = 0;
    virtual void DrawHochkant(TDC& dc, TRect r, HINSTANCE inst, bool geraet) = 0;
    // The two long edges of the layer in black; a width above 1 with a pen of its own.
    void DrawBegrenzung(TDC& dc, int width, bool upright) const;

protected:
    int Breite() const { return iRight - iLeft; }
    int Hoehe() const { return iBottom - iTop; }
    uint32_t Keim() const { return uZufallsKeim * 2654435761u ^ uint32_t(iDicke) * 40503u; }
};

#define KV_BAUSTOFFGRAFIK_KLASSE(Name)                                                             \
    explicit Name(int dicke);                                                                      \
    Name(const Name&) = default;                                                                   \
    Name& operator=(const Name&) = default;                                                        \
    ~Name() override = default;                                                                    \
    void Draw(TDC& dc, TRect r, HINSTANCE inst, bool geraet) override;                             \
    void DrawHochkant(TDC& dc, TRect r, HINSTANCE inst, bool geraet) override;

// No hatch: the boundary lines alone.
class TDefaultGrafik : public TBaustoffGrafik {
public:
    KV_BAUSTOFFGRAFIK_KLASSE(TDefaultGrafik)
};

class TLuftschichtGrafik : public TBaustoffGrafik {
public:
    KV_BAUSTOFFGRAFIK_KLASSE(TLuftschichtGrafik)
};

// Plaster: groups of three diagonals 10 apart, one group every 60.
class TPutzGrafik : public TBaustoffGrafik {
public:
    KV_BAUSTOFFGRAFIK_KLASSE(TPutzGrafik)
};

// Plaster as scattered dots, one per 30 square units.
class TPutzGrafik2 : public TBaustoffGrafik {
public:
    KV_BAUSTOFFGRAFIK_KLASSE(TPutzGrafik2)
    void DrawBoth(TDC& dc);
};

// Reinforced concrete: diagonals every 10, dashed and solid by turns.
class TBetonGrafik : public TBaustoffGrafik {
public:
    KV_BAUSTOFFGRAFIK_KLASSE(TBetonGrafik)
};

class TUnbewehrterBetonGrafik : public TBaustoffGrafik {
public:
    KV_BAUSTOFFGRAFIK_KLASSE(TUnbewehrterBetonGrafik)
};

class TMauerwerkGrafik : public TBaustoffGrafik {
public:
    KV_BAUSTOFFGRAFIK_KLASSE(TMauerwerkGrafik)
};

// Precast concrete: a grid of 7 units.
class TBetonfertigteilGrafik : public TBaustoffGrafik {
public:
    KV_BAUSTOFFGRAFIK_KLASSE(TBetonfertigteilGrafik)
};

// Soft insulation: loops of slanted lines and half arcs.
class TDaemmstoffGrafik : public TBaustoffGrafik {
public:
    KV_BAUSTOFFGRAFIK_KLASSE(TDaemmstoffGrafik)
};

// Rigid insulation: a honeycomb of hexagons, clipped to the layer.
class THDaemmstoffGrafik : public TBaustoffGrafik {
public:
    KV_BAUSTOFFGRAFIK_KLASSE(THDaemmstoffGrafik)
    void DoDraw(TDC& dc, TRect r, HINSTANCE inst, bool geraet);
};

// Wood along the grain: wavy lines with varied wave number and phase.
class THolzLaengsGrafik : public TBaustoffGrafik {
public:
    struct Parameters {
        double Spacing = 0;
        double WaveNumber = 0;
        double PhaseStep = 0;
    };
    struct RandomValues {
        double WaveNumber = 0;
        double Phase = 0;
        double Position = 0;
    };

    std::vector<double> RandomK;
    std::vector<double> RandomPhase;
    std::vector<double> RandomAmplitude; // filled, not read
    std::vector<int> RandomSign;
    bool bRandomCalculated = false;

    KV_BAUSTOFFGRAFIK_KLASSE(THolzLaengsGrafik)

    // Layer size across and along the grain; returns the line count.
    int CalcParameters(int quer, int laengs, Parameters& p);
    void CalcRandomNumberArrays(unsigned n);
    void CalcRandomArguments(int i, int basis, const Parameters& p, RandomValues& r);
};

// Membrane: black segments of 24 with gaps of 24.
class TSchutzbahnGrafik : public TBaustoffGrafik {
public:
    int32_t iSegmentLaenge = 24;
    KV_BAUSTOFFGRAFIK_KLASSE(TSchutzbahnGrafik)
};

// Insulating sheet: one black band.
class TDaemmschichtGrafik : public TBaustoffGrafik {
public:
    int32_t iSegmentLaenge = 24;
    KV_BAUSTOFFGRAFIK_KLASSE(TDaemmschichtGrafik)
};

// Sand: scattered small filled and hollow ellipses.
class TSandGrafik : public TBaustoffGrafik {
public:
    std::vector<int> RandomX, RandomY, RandomWidth, RandomHeight, RandomFill;
    bool bRandomCalculated = false;

    KV_BAUSTOFFGRAFIK_KLASSE(TSandGrafik)
    void CalcRandomNumberArrays(unsigned n);
};

// Bulk fill: rows of the pebble tile, each row shifted at random.
class TSchuettungGrafik : public TBaustoffGrafik {
public:
    std::vector<int> RandomOffset;
    bool bRandomCalculated = false;
    int32_t iTileWidth = 16;
    int32_t iTileHeight = 8;

    KV_BAUSTOFFGRAFIK_KLASSE(TSchuettungGrafik)

private:
    void Offsets(unsigned n, int modul);
    void Kacheln(TDC& dc, HINSTANCE inst, bool hochkant);
};

#undef KV_BAUSTOFFGRAFIK_KLASSE
