/*
 * Implements dragging list entries with the mouse. TNotifyListBox forwards its presses and
 * releases to its parent. There TDragDialog follows a drag from its source list over its target
 * list, moves the target's selection with it and posts the drop. TMoveListBox runs a drag inside
 * one list in steps: a press records the entry and captures the mouse, a move out of a one-entry
 * start zone begins the drag and places an inverted insertion bar, a timer scrolls while the mouse
 * is outside, and a release or cancel ends it. The drop goes through the virtual
 * ProcessDragResult, which TBaustoffMoveListBox overrides, with the press, to keep its first and
 * last entries fixed.
 */
#include "utilities/controls/dragdrop.h"

#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"

#include <algorithm>
#include <string>

namespace {

// Id of the scroll timer; EvTimer ignores every other id.
constexpr UINT kZiehTimer = 100;
// Interval passed to SetTimer for the scroll timer.
constexpr UINT kZiehTakt = 200;
// Id of the text loaded for the message shown when SetTimer fails.
constexpr UINT kKeinTimer = 7629;
constexpr int kBalkenHoehe = 2;

} // namespace

void DrawIndicator(TListBox& liste, int y, int breite, unsigned short flags) {
    if (flags & 2) {
        return;
    }
    liste.BalkenUmkehren(y, breite, kBalkenHoehe);
}

// ---- TNotifyListBox ---------------------------------------------------------------------

TNotifyListBox::TNotifyListBox(TWindow* parent, int id, HINSTANCE module)
    : TListBox(parent, id, module) {}

TNotifyListBox::~TNotifyListBox() = default;

void TNotifyListBox::EvLButtonDown(UINT modKeys, const TPoint& p) {
    // The list's own handling runs first, so the parent sees the selection the press made. An
    // empty list forwards nothing, so a drag dialog never starts from it.
    DefaultProcessing();
    TWindow* eltern = GetParent();
    if (eltern && GetCount() > 0) {
        TPoint q = p;
        MapWindowPoints(eltern, &q, 1);
        eltern->SendMessage(WM_LBUTTONDOWN, modKeys, MAKELPARAM(q.x, q.y));
    }
}

void TNotifyListBox::EvLButtonUp(UINT modKeys, const TPoint& p) {
    DefaultProcessing();
    TWindow* eltern = GetParent();
    if (eltern && GetCount() > 0) {
        TPoint q = p;
        MapWindowPoints(eltern, &q, 1);
        eltern->SendMessage(WM_LBUTTONUP, modKeys, MAKELPARAM(q.x, q.y));
    }
}

// ---- TDragDialog ------------------------------------------------------------------------

TDragDialog::TDragDialog(TWindow* parent, int resId, HINSTANCE module, int quellCursor,
                         int zielCursor, int keinZielCursor)
    : TDialog(parent, resId, module), quellCursor_(quellCursor), zielCursor_(zielCursor),
      keinZielCursor_(keinZielCursor) {}

TDragDialog::~TDragDialog() = default;

void TDragDialog::SetupWindow() {
    TDialog::SetupWindow();
    ziehen_ = false;
}

void TDragDialog::RectClientToScreen(TNotifyListBox* liste, TRect& rect) {
    rect = liste->GetClientRect();
    TPoint lo = rect.TopLeft();
    TPoint ru = rect.BottomRight();
    liste->ClientToScreen(lo);
    liste->ClientToScreen(ru);
    rect = TRect(lo, ru);
}

// Rows have the source list's entry height. For example, with the client top at 100, height 16 and
// y 135, the row is 2.
int TDragDialog::ZielZeile(const TPoint& bildschirm) const {
    return (bildschirm.y - zielClient_.top) / eintragHoehe_;
}

void TDragDialog::EvLButtonDown(UINT, const TPoint& p) {
    // Only the source's window rectangle decides whether a drag starts. The target's prior
    // selection is kept so a drop elsewhere can restore it. The height is at least 1, so ZielZeile
    // never divides by zero.
    if (!Quelle || !Ziel) {
        DefaultProcessing();
        return;
    }
    quellFenster_ = Quelle->GetWindowRect();
    zielFenster_ = Ziel->GetWindowRect();
    zielAuswahlVorher_ = Ziel->GetSelIndex();
    eintragHoehe_ = std::max(1, Quelle->GetItemHeight(0));
    TPoint s = p;
    ClientToScreen(s);
    if (quellFenster_.Contains(s)) {
        SetCapture();
        ziehen_ = true;
    }
}

void TDragDialog::EvMouseMove(UINT, const TPoint& p) {
    if (!ziehen_) {
        DefaultProcessing();
        return;
    }
    TPoint s = p;
    ClientToScreen(s);
    // Both client rectangles are recomputed on every move from the lists' current screen
    // positions.
    RectClientToScreen(Quelle, quellClient_);
    RectClientToScreen(Ziel, zielClient_);
    if (zielClient_.Contains(s)) {
        SetCursor(zielCursor_);
        // The selection follows the mouse only when the target has two entries or more, and it is
        // capped at the last index. For example, top index 0, row 5 and 4 entries select index 3.
        int n = Ziel->GetCount() - 1;
        if (n > 0) {
            Ziel->SetSelIndex(std::min(n, Ziel->GetTopIndex() + ZielZeile(s)));
        }
    } else if (quellClient_.Contains(s)) {
        SetCursor(quellCursor_);
    } else {
        SetCursor(keinZielCursor_);
    }
}

void TDragDialog::EvLButtonUp(UINT modKeys, const TPoint& p) {
    if (!ziehen_) {
        DefaultProcessing();
        return;
    }
    // Capture and the drag flag go first, so the release ends the drag whatever happens next.
    ReleaseCapture();
    ziehen_ = false;
    TPoint s = p;
    ClientToScreen(s);
    RectClientToScreen(Quelle, quellClient_);
    RectClientToScreen(Ziel, zielClient_);
    if (zielClient_.Contains(s)) {
        // The row is computed again from the release point with the same cap, so a one-entry
        // target reports row 0. A target with no selection gets no report.
        if (Ziel->GetSelIndex() >= 0) {
            int ziel = std::min(Ziel->GetCount() - 1, Ziel->GetTopIndex() + ZielZeile(s));
            PostMessage(WM_LISTE_ABGELEGT, 1, MAKELPARAM(Quelle->GetSelIndex(), ziel));
        }
    } else {
        // Any release outside the target, including one over the source, puts back the selection
        // noted at the press.
        Ziel->SetSelIndex(zielAuswahlVorher_);
    }
    // The source list also receives the release.
    Quelle->SendMessage(WM_LBUTTONUP, modKeys, MAKELPARAM(p.x, p.y));
    SetCursor(IDC_ARROW);
}

// ---- TMoveListBox -----------------------------------------------------------------------

TMoveListBox::TMoveListBox(TWindow* parent, int id, HINSTANCE module, int, bool notifyParent)
    : TListBox(parent, id, module), notifyParent_(notifyParent) {}

TMoveListBox::~TMoveListBox() {
    if (tracking_ && GetCapture() == this) {
        ReleaseCapture();
    }
}

void TMoveListBox::SetupWindow() {
    TListBox::SetupWindow();
    tracking_ = false;
    dragging_ = false;
    // Fixed once at setup and at least 1, because every row and index computation divides by it.
    entryHeight_ = std::max(1, GetItemHeight(0));
}

bool TMoveListBox::DrueckenVorbereiten(int dragIndex) {
    // A press below the last entry has no entry to drag.
    if (dragIndex < 0 || dragIndex >= entryCount_) {
        return false;
    }
    dragIndex_ = dragIndex;
    selBefore_ = GetSelIndex();
    SetSelIndex(dragIndex_);
    // When not every entry fits, the bar stops VScrollBreite() plus one pixel short of the right
    // edge; otherwise it stops one pixel short.
    rightMargin_ = visibleRows_ < entryCount_ ? VScrollBreite() + 1 : 1;
    timer_ = SetTimer(kZiehTimer, kZiehTakt);
    if (!timer_) {
        std::string text = LadeText(kKeinTimer);
        // The loaded text is used as both message and caption. The press then ends without capture
        // or tracking, though the pressed entry stays selected.
        MessageBox(nullptr, text.c_str(), text.c_str(), MB_OK);
        return false;
    }
    SetCapture();
    tracking_ = true;
    return true;
}

bool TMoveListBox::DrueckenAufnehmen(const TPoint& p) {
    markRow_ = -1;
    entryCount_ = GetCount();
    if (entryCount_ <= 0) {
        return false;
    }
    SetFocus();
    windowRect_ = GetWindowRect();
    clientRect_ = GetClientRect();
    // A band one entry high, centred on the press. With height 16 and y 24 it spans 16 to 32, and
    // the drag begins only outside it.
    startZone_ =
        TRect(clientRect_.left, p.y - entryHeight_ / 2, clientRect_.right, p.y + entryHeight_ / 2);
    letzterPunkt_ = p;
    return true;
}

void TMoveListBox::EvLButtonDown(UINT, const TPoint& p) {
    if (!DrueckenAufnehmen(p)) {
        return;
    }
    // Top index plus whole rows below the client top. For example, top index 2, height 16 and y 40
    // give index 4. The visible row count also counts only whole rows.
    int index = GetTopIndex() + (p.y - clientRect_.top) / entryHeight_;
    visibleRows_ = clientRect_.Height() / entryHeight_;
    DrueckenVorbereiten(index);
}

void TMoveListBox::MarkeSetzen(int zeile) {
    // markRow_ holds the bar's pixel y (row times entry height), not an entry index, and -1 when
    // no bar is drawn.
    markRow_ = zeile;
    DrawIndicator(*this, zeile, windowRect_.Width() - rightMargin_, 0);
}

void TMoveListBox::MarkeEntfernen() {
    if (markRow_ >= 0) {
        // Drawing the inverted bar again at the same place erases it.
        DrawIndicator(*this, markRow_, windowRect_.Width() - rightMargin_, 0);
    }
    markRow_ = -1;
}

void TMoveListBox::EvMouseMove(UINT, const TPoint& p) {
    // Saved before the tracking check so the scroll timer acts on the latest position.
    letzterPunkt_ = p;
    if (!tracking_) {
        DefaultProcessing();
        return;
    }
    if (!dragging_ && (p.y < startZone_.top || p.y > startZone_.bottom)) {
        dragging_ = true;
        cursorBefore_ = GetCursorId();
    }
    if (!dragging_) {
        return;
    }
    SetCursor(kopieren_ ? IDC_KOPIEREN : IDC_VERSCHIEBEN);
    if (p.y > clientRect_.top && p.y < clientRect_.bottom) {
        // The row is taken from y itself. For example, with height 16, y 49 gives row 3 with rest
        // 1 and moves the bar to 48, while y 58 (rest 10) leaves the bar where it was. A row equal
        // to the entry count places the bar after the last entry.
        int zeile = p.y / entryHeight_;
        int rest = p.y - zeile * entryHeight_;
        // In the upper half of an entry the mark goes before it; in the lower half it stays.
        if (rest < entryHeight_ / 2 && zeile * entryHeight_ != markRow_ && zeile <= entryCount_) {
            MarkeEntfernen();
            MarkeSetzen(zeile * entryHeight_);
        }
    }
}

void TMoveListBox::EvTimer(UINT timerId) {
    if (timerId != kZiehTimer || !dragging_) {
        DefaultProcessing();
        return;
    }
    int oben = GetTopIndex();
    // Each tick scrolls one entry. Above the list the bar goes to the top edge; below it the bar
    // goes to the bottom edge of the visible rows, before the first hidden entry.
    if (letzterPunkt_.y < clientRect_.top && oben > 0) {
        SetTopIndex(oben - 1);
        MarkeEntfernen();
        MarkeSetzen(0);
    } else if (letzterPunkt_.y > clientRect_.bottom && oben + visibleRows_ < entryCount_) {
        SetTopIndex(oben + 1);
        MarkeEntfernen();
        MarkeSetzen(visibleRows_ * entryHeight_);
    }
}

void TMoveListBox::DragBeenden(bool ergebnis) {
    KillTimer(kZiehTimer);
    timer_ = 0;
    if (GetCapture() == this) {
        ReleaseCapture();
    }
    tracking_ = false;
    SetCursor(IDC_ARROW);
    // A press that never left the start zone has no drag, so a release only leaves the selection
    // the press made.
    if (dragging_) {
        if (ergebnis) {
            ProcessDragResult();
        } else {
            MarkeEntfernen();
        }
        dragging_ = false;
    }
}

void TMoveListBox::EvLButtonUp(UINT, const TPoint& p) {
    letzterPunkt_ = p;
    if (!tracking_) {
        DefaultProcessing();
        return;
    }
    // Sent when the press selected an entry other than the one selected before, whether or not a
    // drag followed.
    if (dragIndex_ != selBefore_) {
        if (TWindow* eltern = GetParent()) {
            eltern->SendMessage(WM_LISTE_AUSWAHL, 0, 0);
        }
    }
    DragBeenden(true);
}

void TMoveListBox::EvCancelMode() {
    if (tracking_) {
        DragBeenden(false);
        MarkeEntfernen();
    }
    DefaultProcessing();
}

void TMoveListBox::EvKeyDown(UINT key, UINT, UINT) {
    if (key == VK_CONTROL) {
        kopieren_ = true;
        if (dragging_) {
            // The cursor shown before copying is noted so that releasing Ctrl can bring it back.
            cursorBefore_ = GetCursorId();
            SetCursor(IDC_KOPIEREN);
        }
    }
    DefaultProcessing();
}

void TMoveListBox::EvKeyUp(UINT key, UINT, UINT) {
    if (key == VK_CONTROL) {
        kopieren_ = false;
        if (dragging_) {
            SetCursor(cursorBefore_);
        }
    }
    DefaultProcessing();
}

void TMoveListBox::ProcessDragResult() {
    int marke = markRow_;
    MarkeEntfernen();
    if (marke < 0) {
        return;
    }
    int oben = GetTopIndex();
    // Never beyond the end: an insertion there would fail after the entry was taken out.
    int r = std::min(marke / entryHeight_ + oben, GetCount());
    if (r - 1 == dragIndex_) {
        return;
    }
    if (notifyParent_) {
        if (TWindow* eltern = GetParent()) {
            eltern->PostMessage(WM_LISTE_VERSCHOBEN, kopieren_ ? 2 : 1, MAKELPARAM(dragIndex_, r));
        }
    }
    std::string text = GetStringText(dragIndex_);
    int ziel = r;
    if (!kopieren_) {
        DeleteString(dragIndex_);
        // Taking the entry out shifts a later target up by one; a copy leaves everything in place.
        ziel = r - 1 > dragIndex_ ? r - 1 : r;
    }
    InsertString(text.c_str(), ziel);
    SetSelIndex(ziel);
    // Restoring the top index keeps the view from jumping after the delete and insert.
    SetTopIndex(oben);
}

// ---- TBaustoffMoveListBox ---------------------------------------------------------------

TBaustoffMoveListBox::TBaustoffMoveListBox(TWindow* parent, int id, HINSTANCE module, int x,
                                           bool notifyParent)
    : TMoveListBox(parent, id, module, x, notifyParent) {}

TBaustoffMoveListBox::~TBaustoffMoveListBox() = default;

void TBaustoffMoveListBox::EvLButtonDown(UINT, const TPoint& p) {
    if (!DrueckenAufnehmen(p)) {
        return;
    }
    TPoint s = p;
    ClientToScreen(s);
    // Unlike the base class, the row is measured from the window's top edge in screen coordinates,
    // and the visible rows from the window height.
    int index = GetTopIndex() + (s.y - windowRect_.top) / entryHeight_;
    visibleRows_ = windowRect_.Height() / entryHeight_;
    // The first and the last material stay where they are: a press only selects them.
    if (index == 0 || index == entryCount_ - 1) {
        // Returning before DrueckenVorbereiten means no capture or tracking, so these entries can
        // never be moved.
        SetSelIndex(index);
        return;
    }
    DrueckenVorbereiten(index);
}

void TBaustoffMoveListBox::ProcessDragResult() {
    int marke = markRow_;
    MarkeEntfernen();
    if (marke < 0) {
        return;
    }
    int oben = GetTopIndex();
    int r = marke / entryHeight_ + oben;
    // Without a cap: a mark before the first entry (r 0) or after the last (r equal to the count)
    // is dropped, as is a mark directly before the dragged entry itself.
    if (r <= 0 || r >= GetCount() || r == dragIndex_) {
        return;
    }
    // The report gives the row before it was adjusted. For example, with In,A,B,Out and drag 1 to
    // r 3: A is taken out, r becomes 2, giving In,B,A,Out, and (1, 1, 3) is reported.
    int gemeldet = r;
    std::string text = GetStringText(dragIndex_);
    if (!kopieren_) {
        DeleteString(dragIndex_);
        if (r > dragIndex_) {
            --r;
        }
    }
    InsertString(text.c_str(), r);
    SetSelIndex(r);
    SetTopIndex(oben);
    if (notifyParent_) {
        if (TWindow* eltern = GetParent()) {
            // Unlike the base class, the report is sent synchronously and only after the list has
            // changed.
            eltern->SendMessage(WM_LISTE_VERSCHOBEN, kopieren_ ? 2 : 1,
                                MAKELPARAM(dragIndex_, gemeldet));
        }
    }
}
