// The Glaser-diagram window: the Glaser sheet of one section of a component type without the
// formula boxes, drawn by the window's own painter into a rectangle sized from the screen, not
// from the window. The picture scrolls in units of 7 x 12 pixels over a range of 10 x 25 units,
// by the scroll bars and by the keyboard.
#pragma once

#include "moisture/feuchtefenster_basis.h"

#include <memory>
#include <string>

class TBauteilGlaser;
class TBtGrafikGroessen;
class TBtTextGroessen;
class TUnterlegungsGroessen;
class TScroller;

class TBauteilGlaserWindow : public TFeuchteFenster {
public:
    // The layout records go to the painter; they, the component type, the climate, the printer
    // and the list stay with the caller and must outlive the window. The project text is
    // copied.
    TBauteilGlaserWindow(TMDIClient& parent, const char* title, TPrinter* printer,
                         const char* projectText, TRBauteil* component, int section,
                         TKlima* climate, TDiagrammFensterListe* windowList,
                         TBtGrafikGroessen* grafik, TBtTextGroessen* texte,
                         TUnterlegungsGroessen* unterlegung);
    ~TBauteilGlaserWindow() override;

    void SetupWindow() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;

    void CmFilePrint();
    void CmFilePrintSetup();
    void CmFilePrintPreview();

    // The scroller of the picture (it sits on the window's surface).
    TScroller* Scroller() const;
    // The rectangle the sheet is drawn into: 2 % to 95 % of the screen's width, 2 % to 100 %
    // of its height.
    static TRect Zeichenrechteck();

    std::unique_ptr<TBauteilGlaser> BauteilGlaser;
    TDiagrammFensterListe* GlaserWindowListe;
    std::string Projektname;

protected:
    bool Find(TEreignis& e) override;
    TDiagrammFensterListe* FensterListe() const override { return GlaserWindowListe; }
    void EvKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    void EvVScroll(UINT scrollCode, UINT thumbPos, HWND ctl) override;

private:
    // Lines of 12 pixels that fit into the client area.
    long Seite() const;
};
