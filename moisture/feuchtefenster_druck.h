// Printing and preview of the two diagram windows. Each prints as one page that shows the
// whole window: the printout calls the window's own Paint on the printer's context, with the
// screen mapped uniformly onto the page and the window origin 100 units up. The preview is a
// modal frame over the MDI client with one or two page panes of that printout.
#pragma once

#include "platform/druck/vorschau.h"

#include <functional>

class TFeuchteFenster;
class TBauteilTempWindow;
class TBauteilGlaserWindow;

// The page of a diagram window. The page range for the print dialog comes from the kind
// below; which pages exist is read from the printer's set-up data of the running job.
class TFeuchtePrintOut : public TPrintout {
public:
    bool HasPage(int page) override;
    void PrintPage(int page, TRect& rect, unsigned flags) override;

    TFeuchteFenster* DiagramWindow;
    int ScaleToPage;
    TPrinter* Printer;
    int MappingMode = MM_ISOTROPIC;

    // The mapping of the last page while the window drew it (for tests).
    TAbbildungsStand Abbildung;

protected:
    TFeuchtePrintOut(TPrinter* printer, const char* title, TFeuchteFenster* window, int scale);
    // Around the window's Paint.
    virtual void VorDemMalen() {}
    virtual void NachDemMalen() {}
};

class TBauteilTempPrintOut : public TFeuchtePrintOut {
public:
    TBauteilTempPrintOut(TPrinter* printer, const char* title, TBauteilTempWindow* window,
                         int scale);
    // Pages 0 to 1, page 1 selected.
    void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;

protected:
    // The window draws for the printer while its Druckausgabe is 1.
    void VorDemMalen() override;
    void NachDemMalen() override;

private:
    TBauteilTempWindow* fenster_;
};

class TBauteilGlaserPrintOut : public TFeuchtePrintOut {
public:
    TBauteilGlaserPrintOut(TPrinter* printer, const char* title, TBauteilGlaserWindow* window,
                           int scale);
    // Pages 0 to 1, no selection.
    void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
};

// The preview frames: the bar with previous and next page, one and two pages and the page
// text, a page pane on the printout of the window kind titled "Druckvorschau", the page range
// set to 1 to 1. Closing the caption ends the modal loop.
class PreviewTempWindow : public TVorschauFenster {
public:
    PreviewTempWindow(TWindow* parent, TPrinter* printer, TBauteilTempWindow* window,
                      const char* title, TLayoutWindow* client);
    TBauteilTempWindow* DiagramWindow;
};

class PreviewGlaserWindow : public TVorschauFenster {
public:
    PreviewGlaserWindow(TWindow* parent, TPrinter* printer, TBauteilGlaserWindow* window,
                        const char* title, TLayoutWindow* client);
    TBauteilGlaserWindow* DiagramWindow;
};

// Runs the preview frame modally over the window's MDI client, destroys and deletes it.
void DiagrammVorschauAusfuehren(TFeuchteFenster& fenster, TVorschauFenster* vorschau);

// Test seam: called with the preview frame once it is shown, before its modal loop runs (a
// test looks at it and posts WM_CLOSE to end it). Returns the previous hook.
using TDiagrammVorschauHaken = std::function<void(TVorschauFenster&)>;
TDiagrammVorschauHaken SetDiagrammVorschauHaken(TDiagrammVorschauHaken haken);
