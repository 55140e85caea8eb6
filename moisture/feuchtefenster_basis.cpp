/*
 * Implements the shared diagram window: a list that tracks open windows without owning them, a
 * client surface that hands painting to its window, and the MDI child itself. The window builds
 * its surface in the constructor and installs it as its client. When the surface scrolls, it
 * forwards keys and its own vertical scrolling to the window. Closing takes the window out of its
 * kind's list, and printing makes a printer on first need and keeps it.
 */
#include "moisture/feuchtefenster_basis.h"

#include "model/bauteil.h"
#include "platform/druck/druck.h"
#include "platform/qt/anwendung.h"

#include <algorithm>

// ---- The list of open windows -----------------------------------------------------------

void TDiagrammFensterListe::Anhaengen(TFeuchteFenster* fenster) {
    // Null and already listed windows are ignored, so appending the same window twice still leaves
    // one entry.
    if (fenster && std::find(fenster_.begin(), fenster_.end(), fenster) == fenster_.end()) {
        fenster_.push_back(fenster);
    }
}

TFeuchteFenster* TDiagrammFensterListe::Suchen(const TRBauteil& bauteil, int bereich) const {
    for (TFeuchteFenster* f : fenster_) {
        // Windows with no component, or showing another section, never match.
        if (!f->Bauteil || f->Bereich != bereich) {
            continue;
        }
        const TRBauteil& b = *f->Bauteil;
        // Example: a search for type 3 matches any window of type 3 whatever its key; a search
        // with a negative type and key K matches only a window whose type is also negative and
        // whose key is K.
        bool gleich = bauteil.TypNummer >= 0
                          ? b.TypNummer == bauteil.TypNummer
                          : b.TypNummer < 0 && b.Schluessel == bauteil.Schluessel;
        if (gleich) {
            return f;
        }
    }
    return nullptr;
}

bool TDiagrammFensterListe::Abloesen(const TFeuchteFenster* fenster) {
    auto it = std::find(fenster_.begin(), fenster_.end(), fenster);
    if (it == fenster_.end()) {
        return false;
    }
    fenster_.erase(it);
    return true;
}

// ---- The surface ------------------------------------------------------------------------

TFeuchteFlaeche::TFeuchteFlaeche(TFeuchteFenster& fenster, bool rollbar)
    : TWindow(nullptr), fenster_(fenster), rollbar_(rollbar) {
    Attr.Style = WS_CHILD | WS_VISIBLE;
    if (rollbar) {
        Attr.Style |= WS_VSCROLL | WS_HSCROLL;
    }
}

void TFeuchteFlaeche::Paint(TDC& dc, bool erase, TRect& bereich) {
    fenster_.Paint(dc, erase, bereich);
}

void TFeuchteFlaeche::EvKeyDown(UINT key, UINT repeatCount, UINT flags) {
    if (!rollbar_) {
        TWindow::EvKeyDown(key, repeatCount, flags);
        return;
    }
    // With scroll bars the window handles every key; the repeat count goes into the low word of
    // lParam and the flags into the high word.
    fenster_.SendMessage(WM_KEYDOWN, key, MAKELPARAM(int(repeatCount), int(flags)));
}

void TFeuchteFlaeche::EvVScroll(UINT code, UINT thumbPos, HWND ctl) {
    if (!rollbar_ || ctl) {
        TWindow::EvVScroll(code, thumbPos, ctl);
        return;
    }
    // Only the surface's own scroll bar (no control handle) is forwarded; the code and thumb
    // position are packed into wParam, so the thumb is cut to 16 bits.
    fenster_.SendMessage(WM_VSCROLL, MAKEWPARAM(WORD(code), WORD(thumbPos)), 0);
}

// ---- The window -------------------------------------------------------------------------

TFeuchteFenster::TFeuchteFenster(TMDIClient& parent, const char* title, TPrinter* drucker,
                                 TRBauteil* bauteil, int bereich, TKlima* klima, bool rollbar)
    : TMDIChild(parent, title), Bereich(bereich), Bauteil(bauteil), Klima(klima), Drucker(drucker) {
    Attr.X = 5;
    Attr.Y = 5;
    Attr.W = 600;
    Attr.H = 405;
    if (GetSystemMetrics(SM_CXSCREEN) < 800) {
        Attr.Style |= WS_MAXIMIZE;
    }
    if (rollbar) {
        Attr.Style |= WS_VSCROLL | WS_HSCROLL;
    }
    flaeche_ = new TFeuchteFlaeche(*this, rollbar);
    SetClientWindow(flaeche_);
}

TFeuchteFenster::~TFeuchteFenster() {
    Destroy(0);
}

bool TFeuchteFenster::CanClose() {
    if (!TMDIChild::CanClose()) {
        return false;
    }
    if (TDiagrammFensterListe* liste = FensterListe()) {
        // The window leaves the list only after the base agrees to close, so a window whose close
        // is refused can still be found by Suchen.
        liste->Abloesen(this);
    }
    return true;
}

void TFeuchteFenster::EvSize(UINT sizeType, const TSize& size) {
    TMDIChild::EvSize(sizeType, size);
    // Both the frame and the surface are invalidated with erasing, so the whole diagram is drawn
    // again at the new size.
    Invalidate(true);
    flaeche_->Invalidate(true);
}

TPrinter* TFeuchteFenster::DruckerBereitstellen() {
    if (!GetApplication()) {
        return nullptr;
    }
    if (!Drucker) {
        // The first print command without a given printer makes one here; later calls reuse it,
        // and the unique_ptr frees it with the window.
        eigenerDrucker_ = std::make_unique<TPrinter>();
        Drucker = eigenerDrucker_.get();
    }
    return Drucker;
}
