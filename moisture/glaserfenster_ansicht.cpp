#include "moisture/glaserfenster_ansicht.h"

#include "moisture/feuchtefenster_druck.h"
#include "moisture/glaser_diagramm.h"
#include "platform/druck/druck.h"
#include "platform/qt/fenster_scroller.h"

namespace {

// The horizontal names of the scroll codes to the ends.
constexpr UINT SB_LEFT = SB_TOP;
constexpr UINT SB_RIGHT = SB_BOTTOM;

} // namespace

TBauteilGlaserWindow::TBauteilGlaserWindow(TMDIClient& parent, const char* title, TPrinter* printer,
                                           const char* projectText, TRBauteil* component,
                                           int section, TKlima* climate,
                                           TDiagrammFensterListe* windowList,
                                           TBtGrafikGroessen* grafik, TBtTextGroessen* texte,
                                           TUnterlegungsGroessen* unterlegung)
    : TFeuchteFenster(parent, title, printer, component, section, climate, true),
      BauteilGlaser(std::make_unique<TBauteilGlaser>(grafik, texte, unterlegung)),
      GlaserWindowListe(windowList), Projektname(projectText ? projectText : "") {
    // Units and ranges are set by every paint.
    new TScroller(GetFlaeche(), 0, 0, 0, 0);
}

TBauteilGlaserWindow::~TBauteilGlaserWindow() {
    Destroy(0);
}

void TBauteilGlaserWindow::SetupWindow() {
    TFeuchteFenster::SetupWindow();
}

TScroller* TBauteilGlaserWindow::Scroller() const {
    return GetFlaeche()->GetScroller();
}

TRect TBauteilGlaserWindow::Zeichenrechteck() {
    const int cx = GetSystemMetrics(SM_CXSCREEN);
    const int cy = GetSystemMetrics(SM_CYSCREEN);
    return TRect(int(0.02 * cx), int(0.02 * cy), int(0.95 * cx), cy);
}

void TBauteilGlaserWindow::Paint(TDC& dc, bool, TRect&) {
    if (TScroller* s = Scroller()) {
        s->SetUnits(7, 12);
        s->SetRange(10, 25);
    }
    TRect r = Zeichenrechteck();
    BauteilGlaser->PaintGlaser(dc, r, Bauteil, Bereich, Projektname.c_str(),
                               BauteilGlaser->BtGrafikGroessen, BauteilGlaser->BtTextGroessen,
                               BauteilGlaser->UnterlegungsGroessen, 0, 0);
}

long TBauteilGlaserWindow::Seite() const {
    return GetFlaeche()->GetClientRect().Height() / 12;
}

void TBauteilGlaserWindow::EvVScroll(UINT scrollCode, UINT thumbPos, HWND) {
    TScroller* s = Scroller();
    if (!s) {
        return;
    }
    const long seite = Seite();
    const long x = s->XPos;
    const long y = s->YPos;
    switch (scrollCode) {
    case SB_LINEUP:
        s->ScrollTo(x, y - 2);
        break;
    case SB_LINEDOWN:
        s->ScrollTo(x, y + 2);
        break;
    case SB_PAGEUP:
        s->ScrollTo(x, y - seite);
        break;
    case SB_PAGEDOWN:
        s->ScrollTo(x, y + seite);
        break;
    case SB_THUMBTRACK:
        s->ScrollTo(0, long(thumbPos));
        break;
    default:
        // Thumb position, top, bottom and the end of scrolling change nothing.
        break;
    }
}

void TBauteilGlaserWindow::EvKeyDown(UINT key, UINT, UINT) {
    TScroller* s = Scroller();
    if (!s) {
        return;
    }
    const long seite = Seite();
    const long x = s->XPos;
    const long y = s->YPos;
    const bool strg = GetKeyState(VK_CONTROL) < 0;
    switch (key) {
    case VK_PRIOR:
        s->ScrollTo(x, y - seite);
        break;
    case VK_NEXT:
    case VK_F6:
    case VK_F7:
        s->ScrollTo(x, y + seite);
        break;
    case VK_UP:
        s->ScrollTo(x, y - 2);
        break;
    case VK_DOWN:
    case VK_SCROLL:
        s->ScrollTo(x, y + 2);
        break;
    case VK_LEFT:
        s->ScrollTo(x - 2, y);
        break;
    case VK_RIGHT:
        s->ScrollTo(x + 2, y);
        break;
    case VK_HOME:
        if (strg) {
            s->VScroll(SB_TOP, 1);
        } else {
            s->HScroll(SB_LEFT, 1);
        }
        break;
    case VK_END:
        if (strg) {
            s->VScroll(SB_BOTTOM, 1);
        } else {
            s->HScroll(SB_RIGHT, 1);
        }
        break;
    default:
        break;
    }
}

bool TBauteilGlaserWindow::Find(TEreignis& e) {
    static const TAntworten<TBauteilGlaserWindow> tabelle =
        TAntworten<TBauteilGlaserWindow>()
            .Befehl(24337, &TBauteilGlaserWindow::CmFilePrint)
            .Befehl(24338, &TBauteilGlaserWindow::CmFilePrintSetup)
            .Befehl(24340, &TBauteilGlaserWindow::CmFilePrintPreview);
    return tabelle.Suchen(this, e) || TFeuchteFenster::Find(e);
}

// ---- Print commands ---------------------------------------------------------------------

void TBauteilGlaserWindow::CmFilePrint() {
    TPrinter* drucker = DruckerBereitstellen();
    if (!drucker) {
        return;
    }
    TBauteilGlaserPrintOut printout(drucker, GetCaption().c_str(), this, 1);
    drucker->Print(this, printout, true);
}

void TBauteilGlaserWindow::CmFilePrintSetup() {
    if (TPrinter* drucker = DruckerBereitstellen()) {
        drucker->Setup(this);
    }
}

void TBauteilGlaserWindow::CmFilePrintPreview() {
    TPrinter* drucker = DruckerBereitstellen();
    if (!drucker) {
        return;
    }
    DiagrammVorschauAusfuehren(*this, new PreviewGlaserWindow(GetParent(), drucker, this,
                                                              "Druckvorschau", new TLayoutWindow));
}
