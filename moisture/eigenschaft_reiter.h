// The tab strip of the tabbed property sheets: a control that draws its own tabs (one scrolled
// row or several stacked rows, chamfered corners, the page frame below), is the parent window
// of all pages, shows one page at a time, and asks the dialog and the pages before every
// change of the selection and before the sheet closes.
#pragma once

#include "platform/kern/dc.h"
#include "platform/qt/steuer.h"

#include <cstdint>
#include <string>
#include <vector>

class TPropertyPage;
class TPropertyDialog;

namespace Tab {
using Style = std::uint32_t;
inline constexpr Style SingleHeight = 0;
inline constexpr Style VariableWidth = 0;
inline constexpr Style DoubleHeight = 0x1;
inline constexpr Style FixedWidth = 0x2;
inline constexpr Style ColorActive = 0x4;
inline constexpr Style Collapsing = 0x8;
inline constexpr Style Justified = 0x10;
inline constexpr Style Stacked = 0x20;
inline constexpr Style AllowDupPages = 0x40;
inline constexpr Style CreateOnDemand = 0x80;
inline constexpr Style WideMargins = 0x100;
inline constexpr Style AutoTabResize = 0x200;
inline constexpr Style ButtonsOnRight = 0x400;
inline constexpr Style UseSmallFont = 0x800;
inline constexpr Style SaveOnClosePage = 0x1000;
inline constexpr Style NoMDIClose = 0x2000;
inline constexpr Style WizardFrame = 0x4000;
inline constexpr Style UseTabBitmaps = 0x8000;
inline constexpr Style CenterDialog = 0x10000;
inline constexpr Style CreateOnDemandAndKeepIt = 0x20000;
inline constexpr Style FocusOnFirstControl = 0x40000;
} // namespace Tab

// One tab. The page is not owned by the entry.
class TPropertyEntry {
public:
    TPropertyEntry() = default;
    TPropertyEntry(const char* text, TPropertyPage* page, int enabled)
        : Text(text ? text : ""), Page(page), Enabled(enabled) {}
    // Entries are never searched by value.
    bool operator==(const TPropertyEntry&) const { return false; }

    std::string Text; // Windows-1252; "&" marks the mnemonic, "&&" is an ampersand
    TPropertyPage* Page = nullptr;
    std::int32_t Width = 0;
    std::int32_t Enabled = 0;
};

// "Going on": whether the window system of the sheets is a new shell (3-D colours).
extern int NewShell;

// Shared by the strip, the dialog and the page.
// Gives every child of w (recursively) the small dialog font, except statics with
// SS_NOPREFIX and what lies inside them.
void SetSmallFontRecursive(TWindow* w);
// Selects the whole text of an edit control.
void SelectEditText(TWindow* c);
// 1 when the text's mnemonic (the letter after the first single "&") is key, upper-cased.
int MatchesHotKey(const char* text, char key);
// The text a control shows (Windows-1252, with its "&").
std::string SteuerText(TWindow* w);

class TPropertyTab : public TControl {
public:
    // The control id of every strip.
    static constexpr int StreifenId = 29000;
    static constexpr int MaxRows = 20;

    // bitmap: number of the tab image bitmap of the running program (with UseTabBitmaps);
    // masked: the images stand above their masks.
    TPropertyTab(TWindow* parent, Tab::Style style, UINT bitmap = 0, int masked = 0);
    ~TPropertyTab() override;

    static const char* GetClassName() { return "tbProperty"; }

    void Add(const char* text, TPropertyPage* page, int enabled);
    int GetEntryCount() const { return int(Entries.size()); }
    TPropertyPage* GetPage(int tab) const;

    int SelectTab(int tab);
    int SelectNext(int step);
    int SelectTabByKey(char key);
    int IsTabEnabled(int tab) const;
    int IsTabVisible(int tab) const;
    int IsTabSelected(int tab) const;
    void EnableTab(int tab, int enable);
    std::string GetTabText(int tab) const;
    void SetTabText(int tab, const char* text);
    // The window that gets the focus: the strip, or with FocusOnFirstControl the first
    // control of the page.
    TWindow* SetPageFocus(int setFocus);
    TWindow* GetFirstControl();
    int SelectFirstControl();
    int SavePageData();
    int CheckCanClose();
    void DestroyPages();

    // Geometry (client coordinates of the strip, pixels).
    int CalcTabWidth(TDC& dc, int tab);
    void CalculateBasicTabWidths();
    void CalculateTabWidths();
    void ReassessTabWidths();
    void SetRect(TRect& rect, int position);
    int GetTabRow(int tab) const;
    int GetTabRect(TRect& rect, int tab, int origin = -1);
    int GetMouseTab(const TPoint& point);
    int GetLastTab(int fitOnly);
    void GetScrollRect(TRect& rect, int which) const;
    int AssessScroll();
    int AdjustOrigin(int tab);
    void NextOrigin(int step);
    void RedrawDialogs();
    // What WM_SIZE does with the new client size (also for a strip without a window).
    void GroesseSetzen(const TSize& client);

    void TabColorChange();
    void SetActiveColor(TColor color);
    void SetFixedTabWidth(int width);
    void SetWideMarginWidth(int width);

    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void DrawTabs(TDC& dc);
    void DrawStackedTabs(TDC& dc);
    void DrawTab(TDC& dc, int& x, int tab, int y, int frontRow);
    void DrawWizardFrame(TDC& dc);

    // State, read by the dialog, the pages and tests.
    struct TRow {
        int FirstTab = 0;
        int LastTab = -1;
    };
    std::vector<TPropertyEntry> Entries;
    TFont Font;
    TFont BoldFont;
    TColor ActiveColor = TColor::White;
    int CurrentTab = 0;
    Tab::Style Style = 0;
    int TabHeight = 0;
    int TextHeight = 0;
    int FixedTabWidth = 64;
    int WideMarginWidth = 6;
    TRect PageRect;
    int RowCount = 1;
    TRow Rows[MaxRows];
    int RowOrder[MaxRows];
    int Origin = 0;
    int CanScrollLeft = 0;
    int CanScrollRight = 0;
    int TabsRight = 0;
    TBitmap LeftArrow, RightArrow;
    TColor HighlightColor, FaceColor, ShadowColor, FrameColor;
    TBitmap TabBitmaps;
    int MaskedBitmaps = 0;

protected:
    bool Find(TEreignis& e) override;
    void SetupWindow() override;
    void EvSize(UINT sizeType, const TSize& size) override;
    void EvLButtonDown(UINT modKeys, const TPoint& point) override;
    void EvRButtonDown(UINT modKeys, const TPoint& point) override;
    void EvSetFocus(HWND other) override;
    void EvKillFocus(HWND other) override;
    void EvKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    LRESULT EvCommand(UINT id, HWND ctl, UINT notifyCode) override;

private:
    TPropertyDialog* Dialog() const;
    TRect Client() const { return TRect(0, 0, client_.cx, client_.cy); }
    bool Gueltig(int tab) const { return tab >= 0 && tab < int(Entries.size()); }
    bool Pfeile() const { return CanScrollLeft || CanScrollRight; }
    void TabNeuZeichnen(int tab);
    void FensterInvalidieren(const TRect& r, bool erase);
    void SeiteErzeugen(TPropertyPage* page);
    TSize client_;
};
