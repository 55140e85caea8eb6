/*
 * Implements printing and preview of the diagram windows. A printout's PrintPage puts the window's
 * own Paint between two hooks, first mapping the screen onto the page when ScaleToPage is 1. The
 * temperature printout uses those hooks to set the window's Druckausgabe flag for the length of
 * the paint. Each preview frame builds a printout for its window and a page kind with one page.
 * DiagrammVorschauAusfuehren creates the frame, calls a replaceable hook, runs the frame modally,
 * and then destroys and deletes it.
 */
#include "moisture/feuchtefenster_druck.h"

#include "moisture/glaserfenster_ansicht.h"
#include "moisture/temperatur_ansicht.h"
#include "platform/kern/text.h"
#include "platform/qt/anwendung.h"

#include <string>

namespace {

TDiagrammVorschauHaken& VorschauHaken() {
    // A function-local static is built on first use, so a hook can be set before anything else
    // here runs; it starts empty, so by default no hook is called.
    static TDiagrammVorschauHaken haken;
    return haken;
}

// A text of the program's string table as read into a buffer of 30 characters.
std::string Text30(UINT nummer) {
    char puffer[30];
    // The buffer holds at most 29 characters and the terminator; longer table texts are cut.
    LoadString(nullptr, nummer, puffer, sizeof puffer);
    return puffer;
}

// The diagrams' kind of preview, with the program's word for "page".
TVorschauArt DiagrammArt() {
    TVorschauArt art;
    art.seitenwort = Text30(7084);
    // One page, matching the single page every diagram prints.
    art.maxSeite = 1;
    return art;
}

} // namespace

// ---- Printouts --------------------------------------------------------------------------

TFeuchtePrintOut::TFeuchtePrintOut(TPrinter* printer, const char* title, TFeuchteFenster* window,
                                   int scale)
    : TPrintout(title), DiagramWindow(window), ScaleToPage(scale), Printer(printer) {
    MappingMode = MM_ISOTROPIC;
}

bool TFeuchtePrintOut::HasPage(int page) {
    if (!Printer) {
        // Without a printer only page 1 exists.
        return page == 1;
    }
    const TPrintDialog::TData& d = Printer->GetSetup();
    // Otherwise a page exists when it lies within the set-up's MinPage..MaxPage, both ends
    // included; with 1..1 only page 1 passes.
    return page >= d.MinPage && page <= d.MaxPage;
}

void TFeuchtePrintOut::PrintPage(int, TRect& rect, unsigned) {
    // The before hook runs even when there is no context or window, so it always pairs with the
    // after hook below and the temperature window's flag is reset.
    VorDemMalen();
    if (DC && DiagramWindow) {
        TDC& dc = *DC;
        if (ScaleToPage == 1) {
            // The window draws as if its client area were the whole screen, scaled uniformly
            // onto the page, 100 units lower than on the screen. The origins stay as set.
            const TSize bildschirm(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
            // The mapping in force before is returned and restored after the paint, so the context
            // is not left scaled.
            TAbbildungsStand alt = BildschirmAufSeite(dc, PageSize, bildschirm, TPoint(0, -100));
            // Recorded after the mapping is set, so it holds the mapping the window painted under.
            Abbildung = AbbildungMerken(dc);
            DiagramWindow->Paint(dc, false, rect);
            AbbildungZurueck(dc, alt, false);
        } else {
            Abbildung = AbbildungMerken(dc);
            DiagramWindow->Paint(dc, false, rect);
        }
    }
    NachDemMalen();
}

TBauteilTempPrintOut::TBauteilTempPrintOut(TPrinter* printer, const char* title,
                                           TBauteilTempWindow* window, int scale)
    : TFeuchtePrintOut(printer, title, window, scale), fenster_(window) {}

void TBauteilTempPrintOut::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage,
                                         int& selToPage) {
    minPage = 0;
    maxPage = 1;
    selFromPage = 1;
    selToPage = 1;
}

void TBauteilTempPrintOut::VorDemMalen() {
    if (fenster_) {
        fenster_->Druckausgabe = 1;
    }
}

void TBauteilTempPrintOut::NachDemMalen() {
    if (fenster_) {
        fenster_->Druckausgabe = 0;
    }
}

TBauteilGlaserPrintOut::TBauteilGlaserPrintOut(TPrinter* printer, const char* title,
                                               TBauteilGlaserWindow* window, int scale)
    : TFeuchtePrintOut(printer, title, window, scale) {}

void TBauteilGlaserPrintOut::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage,
                                           int& selToPage) {
    minPage = 0;
    maxPage = 1;
    selFromPage = 0;
    selToPage = 0;
}

// ---- Preview frames ---------------------------------------------------------------------

PreviewTempWindow::PreviewTempWindow(TWindow* parent, TPrinter* printer, TBauteilTempWindow* window,
                                     const char* title, TLayoutWindow* client)
    : TVorschauFenster(parent, *printer,
                       new TBauteilTempPrintOut(printer, Text30(7083).c_str(), window, 1), title,
                       client, DiagrammArt()),
      DiagramWindow(window) {}

PreviewGlaserWindow::PreviewGlaserWindow(TWindow* parent, TPrinter* printer,
                                         TBauteilGlaserWindow* window, const char* title,
                                         TLayoutWindow* client)
    : TVorschauFenster(parent, *printer,
                       new TBauteilGlaserPrintOut(printer, Text30(7083).c_str(), window, 1), title,
                       client, DiagrammArt()),
      DiagramWindow(window) {}

void DiagrammVorschauAusfuehren(TFeuchteFenster& fenster, TVorschauFenster* vorschau) {
    TApplication* app = fenster.GetApplication();
    // If there is no application or Create fails, the modal loop is skipped, but the frame is
    // still destroyed and deleted: this function owns it in every case. The pointer is used
    // without a null check.
    if (app && vorschau->Create()) {
        if (VorschauHaken()) {
            VorschauHaken()(*vorschau);
        }
        app->BeginModal(vorschau);
    }
    vorschau->Destroy(0);
    delete vorschau;
}

TDiagrammVorschauHaken SetDiagrammVorschauHaken(TDiagrammVorschauHaken haken) {
    // The old hook is moved out before the new one is stored; passing an empty function turns the
    // hook off.
    TDiagrammVorschauHaken alt = std::move(VorschauHaken());
    VorschauHaken() = std::move(haken);
    return alt;
}
