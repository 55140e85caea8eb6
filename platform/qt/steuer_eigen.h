// Controls that draw themselves through the program (owner-drawn buttons and combo boxes),
// glyph buttons, etched lines, the line interface of multi-line edits, and the small window
// services dialogs use around their controls: control colours, dialog fonts, the next tab
// item, dialog codes and scrolling a window's contents.
#pragma once

#include "platform/kern/dc.h"
#include "platform/qt/steuer.h"

#include <cstdint>
#include <string>

enum : UINT {
    WM_SETFONT = 0x0030,
    WM_GETFONT = 0x0031,
    WM_DRAWITEM = 0x002B,
    WM_MEASUREITEM = 0x002C,
    WM_GETDLGCODE = 0x0087,
    WM_CTLCOLORMSGBOX = 0x0132,
    WM_CTLCOLOREDIT = 0x0133,
    WM_CTLCOLORLISTBOX = 0x0134,
    WM_CTLCOLORBTN = 0x0135,
    WM_CTLCOLORDLG = 0x0136,
    WM_CTLCOLORSCROLLBAR = 0x0137,
    WM_CTLCOLORSTATIC = 0x0138,
};

// Owner drawing.
enum : UINT { ODT_MENU = 1, ODT_LISTBOX = 2, ODT_COMBOBOX = 3, ODT_BUTTON = 4, ODT_STATIC = 5 };
enum : UINT { ODA_DRAWENTIRE = 1, ODA_SELECT = 2, ODA_FOCUS = 4 };
enum : UINT {
    ODS_SELECTED = 0x0001,
    ODS_GRAYED = 0x0002,
    ODS_DISABLED = 0x0004,
    ODS_CHECKED = 0x0008,
    ODS_FOCUS = 0x0010,
    ODS_COMBOBOXEDIT = 0x1000,
};
inline constexpr DWORD CBS_OWNERDRAWFIXED = 0x0010;

struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0; // the entry; 0xFFFFFFFF for an empty combo
    UINT itemAction = 0;
    UINT itemState = 0;
    HWND hwndItem = nullptr;
    TDC* hDC = nullptr; // valid during the call only
    TRect rcItem;
    std::uintptr_t itemData = 0;
};

struct MEASUREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    std::uintptr_t itemData = 0;
};

// Dialog codes (WM_GETDLGCODE).
enum : UINT {
    DLGC_WANTARROWS = 0x0001,
    DLGC_WANTTAB = 0x0002,
    DLGC_WANTALLKEYS = 0x0004,
    DLGC_HASSETSEL = 0x0008,
    DLGC_DEFPUSHBUTTON = 0x0010,
    DLGC_UNDEFPUSHBUTTON = 0x0020,
    DLGC_RADIOBUTTON = 0x0040,
    DLGC_WANTCHARS = 0x0080,
    DLGC_STATIC = 0x0100,
    DLGC_BUTTON = 0x2000,
};

// The item drawing of owner-drawn controls: first the parent is asked (WM_DRAWITEM with the
// control's id and the structure; a non-zero answer means it drew), else DrawItem of the
// control, which hands the action to ODADrawEntire, ODAFocus or ODASelect.
class TOwnerDraw {
public:
    virtual ~TOwnerDraw() = default;
    virtual void DrawItem(DRAWITEMSTRUCT& dis);
    virtual void MeasureItem(MEASUREITEMSTRUCT& mis);
    virtual void ODADrawEntire(DRAWITEMSTRUCT&) {}
    virtual void ODAFocus(DRAWITEMSTRUCT&) {}
    virtual void ODASelect(DRAWITEMSTRUCT&) {}
};

class TOwnerDrawComboBox : public TComboBox, public TOwnerDraw {
public:
    TOwnerDrawComboBox(TWindow* parent, int id, int x, int y, int w, int h, int elementHoehe,
                       HINSTANCE module = nullptr);
    TOwnerDrawComboBox(TWindow* parent, int resourceId, int elementHoehe,
                       HINSTANCE module = nullptr);

    int GetElementHoehe() const { return elementHoehe_; }
    void MeasureItem(MEASUREITEMSTRUCT& mis) override;
    // Draws entry `index` into the rectangle of dc, with the state given, exactly as the open
    // list and the closed box draw it.
    void ElementZeichnen(TDC& dc, int index, const TRect& r, UINT zustand);

protected:
    void ErzeugeBildschirmfenster() override;

private:
    int elementHoehe_;
};

class TOwnerDrawButton : public TButton, public TOwnerDraw {
public:
    TOwnerDrawButton(TWindow* parent, int id, int x, int y, int w, int h,
                     HINSTANCE module = nullptr);
    TOwnerDrawButton(TWindow* parent, int resourceId, HINSTANCE module = nullptr);
    void Zeichnen(TDC& dc, const TRect& r, UINT zustand);

protected:
    void ErzeugeBildschirmfenster() override;
};

// A push button with a bitmap of the program's resources beside its text.
class TGlyphButton : public TButton {
public:
    TGlyphButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                 UINT bitmapNummer, HINSTANCE module = nullptr);
    TGlyphButton(TWindow* parent, int resourceId, UINT bitmapNummer, HINSTANCE module = nullptr);
    UINT GetBitmapNummer() const { return bitmap_; }
    // Shows another bitmap of the module.
    void SetBitmapNummer(UINT bitmapNummer);

protected:
    void ErzeugeBildschirmfenster() override;

private:
    void BildSetzen();
    UINT bitmap_;
};

// An etched line or frame (the shaded separators of the dialogs): SS_ETCHEDHORZ,
// SS_ETCHEDVERT or SS_ETCHEDFRAME.
class TEtchedLine : public TControl {
public:
    TEtchedLine(TWindow* parent, int id, int x, int y, int w, int h, DWORD art,
                HINSTANCE module = nullptr);
    TEtchedLine(TWindow* parent, int resourceId, HINSTANCE module = nullptr);

protected:
    void ErzeugeBildschirmfenster() override;
};

// The line interface of a multi-line edit. Lines are the lines as shown (a long paragraph
// wraps into several); character positions count a hard line break as two characters
// ("\r\n"), as the window system's edit does. A single-line edit has one line.
int EditZeilenzahl(const TEdit& edit);
// The position of the first character of the line; -1 past the last line. zeile -1: the
// line with the caret.
int EditZeilenIndex(const TEdit& edit, int zeile);
// The line holding the character position (past the end: the last line).
int EditZeileVonPosition(const TEdit& edit, int position);
// The length of the line holding the position.
int EditZeilenLaenge(const TEdit& edit, int position);
// Copies the line (Windows-1252, cut to size - 1, zero-terminated); returns the length copied.
int EditZeileHolen(const TEdit& edit, int zeile, char* buf, int size);
// Selects from the start of line `von` to the end of line `bis`.
void EditZeilenWaehlen(TEdit& edit, int von, int bis);
// The selection as character positions.
void EditAuswahl(const TEdit& edit, int* start, int* ende);

// Control colours: the answer to WM_CTLCOLOR... that a window gives for a control. A window
// sets it per type; the control's text and background follow it.
struct TSteuerFarben {
    TColor text = TColor(0, 0, 0);
    TColor hintergrund = TColor(0xC0, 0xC0, 0xC0);
};
// Asks the parent of the control (WM_CTLCOLORBTN etc. by the control's kind; lParam points to
// a TSteuerFarben the handler may fill; a non-zero answer means "use it") and applies it.
bool SteuerFarbenAnwenden(TControl& steuer);
UINT SteuerFarbenNachricht(const TControl& steuer);

// Sets the font of the window and all its children (as WM_SETFONT to each would).
void DialogSchriftSetzen(TWindow& fenster, const char* familie, int pixelHoehe, bool fett = false);
// Sets the font of one window (a control) from a font description: the face as the page
// drawing maps it, |lfHeight| pixels high, weight and slant of the description.
void SteuerSchriftSetzen(TWindow& fenster, const TFont& schrift);
std::string SchriftFamilie(const TWindow& fenster);
bool SchriftFett(const TWindow& fenster);
bool SchriftKursiv(const TWindow& fenster);
int SchriftPixelHoehe(const TWindow& fenster);

// The next (or previous) enabled, visible child with a tab stop after `steuer` in the
// dialog's order, wrapping; null when there is none.
TWindow* GetNextDlgTabItem(TWindow& dialog, TWindow* steuer, bool zurueck);
// The dialog code of a control by its kind.
UINT DialogCode(const TWindow& steuer);

// Moves the window's contents by (dx, dy) pixels and marks the uncovered strip for painting.
void ScrollWindow(TWindow& fenster, int dx, int dy);
