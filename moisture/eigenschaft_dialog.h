// The frame of every tabbed dialog and the base of its pages. The frame's template holds the
// buttons OK (1), Cancel (2) and Help (9); the frame makes a tab strip, the host adds pages
// with a tab text each, runs the frame with Execute and reads its pages' transfer records
// when it returns IDOK. The host deletes only the frame: the strip deletes each page once.
//
// OK asks every page before any page saves: first CanClosePage of each page (the first that
// refuses is brought to the front), then the close permission of the frame, its pages and
// their controls (validators), and only when all agree SaveData of every page that has a
// window. A page that may refuse does so in CanClosePage or CanClose, so that a refused OK or
// a later Cancel leaves nothing written.
//
// While at least one frame with pages is open, the module keeps one keyboard hook of the
// thread (Tab and Shift+Tab across the frame and its page, Ctrl+PgUp and Ctrl+PgDn turn the
// pages), one button-face brush and the registry of the open tab strips.
#pragma once

#include "moisture/eigenschaft_reiter.h"
#include "platform/qt/dialog.h"
#include "platform/qt/tastatur_haken.h"

#include <string>
#include <vector>

class TPropertyDialog : public TDialog {
public:
    TPropertyDialog(TWindow* parent, int resId, Tab::Style style, HINSTANCE module = nullptr);
    TPropertyDialog(TWindow* parent, const TDialogVorlage& vorlage, Tab::Style style);
    // With tab images: bitmapId of the running program, masked as for TPropertyTab.
    TPropertyDialog(TWindow* parent, int resId, Tab::Style style, UINT bitmapId, int masked,
                    HINSTANCE module = nullptr);
    ~TPropertyDialog() override;

    virtual void Add(const char* text, TPropertyPage* page, int enabled = 1);

    int GetEntryCount() const;
    // tab -1: the current tab.
    TPropertyPage* GetPageRef(int tab) const;
    TPropertyPage* FirstPageThat(int (*test)(TPropertyPage*, void*), void* args) const;
    void ForEachPage(void (*action)(TPropertyPage*, void*), void* args) const;
    void SendMsgToEachPage(UINT msg, WPARAM wParam, LPARAM lParam);

    virtual int SelectTab(int tab);
    virtual int SelectNext();
    virtual int SelectPrevious();
    // Told after a tab became current (also the first tab at set-up).
    virtual void TabSelected(int tab);
    // Asked before another tab is selected; 0 vetoes.
    virtual int CanSelectTab(int tab);

    void SetActiveColor(TColor color);
    void SetFixedTabWidth(int width);
    void SetWideMarginWidth(int width);
    virtual void AdjustMargin(TRect& r);
    void SizeTabWnd(TRect r);
    void MoveTabsAfterControl(TWindow* after, int focusFirst);

    void CmOk() override;
    void CmCancel() override;
    virtual void CmHelp();
    virtual void CloseAction(int id);
    void Destroy(int retVal = IDCANCEL) override;

    // Commands without a control are offered to the current page first.
    LRESULT EvCommand(UINT id, HWND ctl, UINT notifyCode) override;
    LRESULT EvSysCommand(WPARAM cmd, LPARAM lParam);
    // The control colours of the sheet and its pages: the button face behind buttons,
    // statics, scroll bars and dialogs; lParam points to the TSteuerFarben to fill.
    LRESULT EvCtlColor(UINT msg, WPARAM ctl, LPARAM farben);

    TPropertyTab* GetPropertyTab() const { return PropertyTab; }
    Tab::Style GetStyle() const { return Style; }

    static void SetHookInstance(HINSTANCE instance);
    static void TabColorChange();

    // Process-wide state of the module's sheets.
    static TBrush* brushGray;
    static std::vector<TPropertyTab*>& OpenPropertyTabs();
    static HHOOK KeyboardHook;
    static HINSTANCE HookInstance;

protected:
    bool Find(TEreignis& e) override;
    void SetupWindow() override;
    void CleanupWindow() override;
    void EvSize(UINT sizeType, const TSize& size) override;

    TPropertyTab* PropertyTab = nullptr;
    Tab::Style Style;

private:
    void Abmelden();
    bool geprueft_ = false;
};

class TPropertyPage : public TDialog {
public:
    TPropertyPage(int resId, HINSTANCE module = nullptr);
    TPropertyPage(const TDialogVorlage& vorlage);
    TPropertyPage(TPropertyDialog* dialog, int resId, HINSTANCE module = nullptr);

    // Tab operations through the strip; tab -1 is the page's own.
    virtual int SelectTab(int tab = -1);
    virtual int SelectNext();
    virtual int SelectPrevious();
    void EnableTab(int tab, int enable);
    int IsTabEnabled(int tab = -1) const;
    std::string GetTabText(int tab = -1) const;
    void SetTabText(int tab, const char* text);

    virtual void PageActivated() {}
    virtual int CanLeavePage() { return 1; }
    virtual int CanClosePage() { return 1; }
    virtual void ShowOwnTab() { SelectTab(-1); }
    virtual void TabRButtonDown(UINT, const TPoint&) {}
    // Copies the controls into the page's transfer record.
    virtual int SaveData();
    virtual void CallHelp() {}

    // The first window with a frame above the sheet (the sheet itself).
    TWindow* GetParentWindow() const;
    int MessageBox(const char* text, const char* caption, UINT type);
    int CheckHotKey(TDialog* scope);

    void CmOk() override;
    void CmCancel() override;

    int TabIndex = 0;
    TPropertyDialog* PropertyDialog = nullptr;

protected:
    bool Find(TEreignis& e) override;

private:
    TPropertyTab* Streifen() const;
};

// The keyboard hook of the sheets.
LRESULT PropdlgKbdProc(int code, WPARAM wParam, LPARAM lParam);
// The letter or digit key held down now, upper-cased; 0 when none.
char GetPressedCharKey();
// 0 when control is null; else moves the focus to control (after the current key), the
// window `clear` losing its own focus item, and selects an edit's text.
int FocusControl(TWindow* clear, TWindow* w, TWindow* control);
// w's first tab stop (first non-zero) or its last one; null when there is none.
TWindow* GetFirstTabStop(TWindow* w, int first);
void CenterOnScreen(TWindow* w);
void RemoveFromOpenTabs(TPropertyTab* tab);
