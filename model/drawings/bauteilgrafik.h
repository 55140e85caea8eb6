#pragma once

// The cross-section drawing of a component section: the layers as hatched bands (horizontal
// drawing, innermost at the top) or strips (upright drawing, innermost at the left), scaled to
// their thicknesses, with the temperatures at the faces, an axis with face markers, the layer
// numbers, the material labels, the thicknesses and the Glaser diagram. Reversing puts the
// outermost layer first.

#include "model/drawings/baustoffgrafik.h"
#include "model/drawings/glasergrafik.h"
#include "model/physics/bauteilgrafik_basis.h"
#include "model/physics/klima.h"
#include "platform/kern/dc.h"

#include <memory>
#include <vector>

class TBtGrafikGroessen;
class TBtSeitenGroessen;
class TEinfachBauteil;
class TRBauteil;

class TBauteilGrafik : public TBauteilGrafikBasis {
public:
    bool bReserve = true; // copied, never read
    bool bGlaserGrafik = true;
    bool bTemperaturGrafik = true;
    // The section's temperatures and pressures come from a climate that does not describe it
    // (a component against the soil computed with outside air): the drawing shows the layers,
    // their numbers, labels and thicknesses, but no face temperatures and no curves. Set by the
    // caller before each PrepareDraw.
    bool bOhneKlimawerte = false;
    // The layer graphics in layer order, innermost first.
    std::vector<std::unique_ptr<TBaustoffGrafik>> Baustoffgrafiken;
    bool bHatGlaser = false;
    int32_t iTextGroesse = 14;
    TIntArray NummerPos;
    // Upright drawings: the row of each number's balloon below the section (0 the first); many
    // thin layers take two rows, so that the balloons stay within the drawing.
    std::vector<int> NummerReihe;
    TIntArray BeschriftungPos;
    // What the annotations of the drawing in progress cover: number balloons, labels, side
    // texts, thicknesses and temperature boxes. The Glaser diagram's legend keeps clear of it.
    std::vector<TRect> Belegt;
    double Theta_i = 0, Theta_e = 0;
    double p_s_i = 0, p_s_e = 0;
    double p_i = 0, p_e = 0;
    int32_t iX = 0, iY = 0;
    int32_t iX0 = 20, iY0 = 50;
    int32_t iBasisBreite = 270;
    int32_t iBandBreite = 270;
    int32_t iStreifenHoehe = 220;
    bool bUmgekehrt = false;
    TGlaserGrafik* pGlaser = nullptr; // owned

    // Layout records of the drawing in progress; valid while PrepareDraw runs.
    static TBtGrafikGroessen* spBtGG;
    static TBtSeitenGroessen* spBtSG;

    TBauteilGrafik() = default;
    // Copies the settings, sizes, positions and the diagram, not the layers nor the climate:
    // the copy draws nothing until it is rebuilt.
    TBauteilGrafik(const TBauteilGrafik& g);
    TBauteilGrafik& operator=(const TBauteilGrafik&) = delete;
    ~TBauteilGrafik() override;

    bool operator==(const TBauteilGrafik&) const { return true; }

    TBauteilGrafikBasis* Kopieren() const override { return new TBauteilGrafik(*this); }
    void Neuaufbauen(TEinfachBauteil* abschnitt, TRBauteil* typ) override;

    void Close();
    void SetBauteilKlimaDaten(TRBauteil* t);
    void SetBauteilKlimaDaten(const TKlima& k);
    // Class index of a material graphics number.
    static int SetBaustoffGrafikKlasse(int nr);
    // The hatch object of a class index.
    static std::unique_ptr<TBaustoffGrafik> NeueBaustoffGrafik(int klasse, int dicke);
    void Init(TEinfachBauteil* s);
    void SetPosition(int x, int y);
    double ScaleSize(int total) const;
    int GetTotalActSize() const;
    void ResetClipping(TDC& dc) const;
    int DoClipping(TDC& dc, int x1, int y1, int x2, int y2, bool convert) const;

    // Lays out and draws everything. hochkant: upright drawing; umgekehrt: outside first;
    // direkt: straight into dc with a clip region per layer, else through an off-screen
    // bitmap; origin: its left and top are taken from the layer rectangles before they become
    // clip regions; inst: the module with the hatches' bitmap; ohneGlaser: no vapour-pressure
    // diagram whatever the page layout says.
    void PrepareDraw(TDC& dc, TRect origin, HINSTANCE inst, bool hochkant, bool umgekehrt,
                     bool direkt, TBtGrafikGroessen* gg, TBtSeitenGroessen* sg, bool ohneGlaser);

    // Annotations.
    void DrawSkala(TDC& dc, TRect F, int total, bool direkt, bool hochkant);
    // Label middles along one axis as they are, or, where labels of `hoehe` would overlap or
    // run beyond [oben, unten], spread over it with every few left out (kAusgelassen).
    static std::vector<int> Verteilt(const std::vector<int>& mitten, int oben, int unten,
                                     int hoehe);
    void y_PositionBestimmen(TDC& dc, int total, int off, bool hochkant);
    void Achse(TDC& dc, TPoint p, TPoint q, int off, bool hochkant);
    void Numerierung(TDC& dc, TPoint p, int off, bool seiten);
    void Beschriftung(TDC& dc, TPoint q, int yEnde, int off, bool hochkant);
    // verteilen: labels that do not fit the height are spread over it, every few left out.
    void yPosBeschriftungBestimmen(int yOben, int yUnten, int off, int textHoehe,
                                   bool verteilen = false);
    void Bemassung(TDC& dc, TPoint p, int off, bool hochkant);
    void DrawTextWithCircle(TDC& dc, int x, int y, const char* text);
    void DrawTemperatur(TDC& dc, int dx, int dy);
    void DrawTemperaturHochkant(TDC& dc, int dx, int dy);
    void DrawTemperaturRectangle(TDC& dc, const char* text, int x, int y, const TPen& pen);
    void CalcObTemperaturZeichnen(TIntArray& flag);

    // The layers in display order: list order, or reversed when bUmgekehrt.
    std::vector<TBaustoffGrafik*> Anzeigefolge() const;
    // Node index of the face drawn at the near edge of display position i, of the far edge of
    // the last layer, and of the air before and after the layers.
    int KnotenVorne(int i) const;
    int KnotenHintenLetzte() const;
    int KnotenLuftVorher() const;
    int KnotenLuftNachher() const;

protected:
    // Selects a layer's clip region; a separate step so that a failing region can be shown.
    virtual int ClipRegionWaehlen(TDC& dc, const TRegion& r) const;
    // The off-screen context of the bitmap mode, before the layers are drawn into it.
    virtual void BitmapKontextBereit(TDC&) {}

private:
    double Temperatur(int knoten) const;
    int Anzahl() const { return int(Baustoffgrafiken.size()); }
};
