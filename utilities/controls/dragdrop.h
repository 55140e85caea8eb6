// List entries moved with the mouse: a dialog with a source and a target list between which
// an entry is dragged, and list boxes whose entries are reordered by dragging (copied while
// Ctrl is held), with an insertion mark and automatic scrolling.
#pragma once

#include "platform/qt/dialog.h"
#include "platform/qt/steuer.h"

// Messages of the drag lists.
// To the parent of a move list: wParam 1 moved, 2 copied; lParam low word the entry's old
// index, high word the row before which it was dropped (counted before it was taken out).
inline constexpr UINT WM_LISTE_VERSCHOBEN = 2304;
// Posted by a drag dialog to itself: wParam 1; lParam low word the selected index of the
// source list, high word the index in the target list.
inline constexpr UINT WM_LISTE_ABGELEGT = 2305;
// To the parent of a move list when a press selected another entry; wParam and lParam 0.
inline constexpr UINT WM_LISTE_AUSWAHL = 2306;

// The cursors of the move lists: moving and copying.
inline constexpr int IDC_VERSCHIEBEN = 24001;
inline constexpr int IDC_KOPIEREN = 24002;

// Inverts a bar 2 pixels high and `breite` wide at row y of the list; drawn twice at the same
// row it is gone. The flag 2 suppresses the drawing.
void DrawIndicator(TListBox& liste, int y, int breite, unsigned short flags);

// A list box that passes presses and releases of the left button on to its parent (in the
// parent's client coordinates) after its own handling.
class TNotifyListBox : public TListBox {
public:
    TNotifyListBox(TWindow* parent, int id, HINSTANCE module = nullptr);
    ~TNotifyListBox() override;

protected:
    void EvLButtonDown(UINT modKeys, const TPoint& p) override;
    void EvLButtonUp(UINT modKeys, const TPoint& p) override;
};

// A dialog whose derived class sets Quelle and Ziel to two of its list boxes; an entry dragged
// from the source into the target list is reported with WM_LISTE_ABGELEGT.
class TDragDialog : public TDialog {
public:
    TDragDialog(TWindow* parent, int resId, HINSTANCE module, int quellCursor, int zielCursor,
                int keinZielCursor);
    ~TDragDialog() override;
    // rect becomes the client rectangle of the list in screen coordinates.
    void RectClientToScreen(TNotifyListBox* liste, TRect& rect);
    bool Zieht() const { return ziehen_; }

protected:
    void SetupWindow() override;
    void EvLButtonDown(UINT modKeys, const TPoint& p) override;
    void EvLButtonUp(UINT modKeys, const TPoint& p) override;
    void EvMouseMove(UINT modKeys, const TPoint& p) override;

    TNotifyListBox* Quelle = nullptr;
    TNotifyListBox* Ziel = nullptr;

private:
    // The target row under a screen point (without the entry count's limit).
    int ZielZeile(const TPoint& bildschirm) const;

    TRect quellFenster_, zielFenster_;
    TRect quellClient_, zielClient_;
    bool ziehen_ = false;
    int eintragHoehe_ = 1;
    int zielAuswahlVorher_ = -1;
    int quellCursor_, zielCursor_, keinZielCursor_;
};

// A list box whose entries are reordered by dragging them to an insertion mark between the
// entries; with Ctrl held the entry is copied. The list scrolls while the mouse is held above
// or below it.
class TMoveListBox : public TListBox {
public:
    TMoveListBox(TWindow* parent, int id, HINSTANCE module, int, bool notifyParent);
    ~TMoveListBox() override;

    // For tests: the state of a drag.
    bool Verfolgt() const { return tracking_; }
    bool Zieht() const { return dragging_; }
    bool Kopiermodus() const { return kopieren_; }
    int Markenzeile() const { return markRow_; }
    int Ziehindex() const { return dragIndex_; }

protected:
    void SetupWindow() override;
    void EvLButtonDown(UINT modKeys, const TPoint& p) override;
    void EvLButtonUp(UINT modKeys, const TPoint& p) override;
    void EvMouseMove(UINT modKeys, const TPoint& p) override;
    void EvTimer(UINT timerId) override;
    void EvCancelMode() override;
    void EvKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    void EvKeyUp(UINT key, UINT repeatCount, UINT flags) override;
    virtual void ProcessDragResult();

    // The start of every press at p: no mark, the entries counted, the focus taken, the
    // rectangles, the start zone and the point noted; false when the list is empty.
    bool DrueckenAufnehmen(const TPoint& p);
    // The press of the base class: everything up to the drag index; false when nothing
    // is to be dragged.
    bool DrueckenVorbereiten(int dragIndex);
    void MarkeSetzen(int zeile);
    void MarkeEntfernen();
    void DragBeenden(bool ergebnis);

    bool notifyParent_;
    bool kopieren_ = false;
    bool tracking_ = false;
    bool dragging_ = false;
    int entryHeight_ = 1;
    int dragIndex_ = -1;
    int markRow_ = -1;
    TRect startZone_, windowRect_, clientRect_;
    int selBefore_ = -1;
    int cursorBefore_ = 0;
    int rightMargin_ = 1;
    int visibleRows_ = 0;
    int entryCount_ = 0;
    UINT timer_ = 0;
    TPoint letzterPunkt_;
};

// A move list for a list of materials: the first and the last entry stay in place.
class TBaustoffMoveListBox : public TMoveListBox {
public:
    TBaustoffMoveListBox(TWindow* parent, int id, HINSTANCE module, int, bool notifyParent);
    ~TBaustoffMoveListBox() override;

protected:
    void EvLButtonDown(UINT modKeys, const TPoint& p) override;
    void ProcessDragResult() override;
};
