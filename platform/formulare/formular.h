// The forms kit: page control, forms, menus, tool bar, timers, the screen and the application
// object of the kit (see steuerelemente.h for the controls and the event rules).
#pragma once

#include "platform/formulare/steuerelemente.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace formulare {

class TPageControl;

// One page of a page control. OnShow runs when the page starts being shown (it became the
// active page of a shown page control, or its page control was shown), OnHide when it stops.
class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* AOwner);
    ~TTabSheet() override;
    std::string Caption() const override { return text_; }
    void SetCaption(const std::string& text) override;

    TPageControl* PageControl() const { return pageControl_; }
    void SetPageControl(TPageControl* pc);
    // The position among the pages; setting it moves the page there.
    int PageIndex() const;
    void SetPageIndex(int i);
    // Index among the visible tabs, -1 when the tab is hidden.
    int TabIndex() const;
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool v);

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

private:
    friend class TPageControl;
    std::string text_;
    TPageControl* pageControl_ = nullptr;
    bool tabVisible_ = true;
};

class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;

    int PageCount() const { return int(pages_.size()); }
    TTabSheet* Pages(int i) const { return pages_.at(std::size_t(i)); }
    TTabSheet* ActivePage() const { return active_; }
    // Makes the page active. When the focus lies on the page left and its control refuses to
    // give it up (OnExit puts it back), the page stays. Returns whether the page is active.
    bool SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int i);
    // The page after (or before) `current` in page order, wrapping round; with checkTabVisible
    // only pages with a visible tab count.
    TTabSheet* FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const;
    void SelectNextPage(bool goForward, bool checkTabVisible = true);

    // The user chose another tab.
    TNotifyEvent OnChange;

    // Private to the kit.
    void SeiteEinfuegen(TTabSheet* page);
    void SeiteEntfernen(TTabSheet* page);
    void SeiteVerschieben(TTabSheet* page, int index);
    void ReiterAufbauen();
    void SichtbarkeitPruefen();
    void ReiterGewaehlt(int tab);

protected:
    void InnenAnordnen() override;

private:
    std::vector<TTabSheet*> pages_;
    TTabSheet* active_ = nullptr;
    TTabSheet* gezeigt_ = nullptr;
};

// Menus. A caption "-" makes a separator. Shortcuts are key texts such as "Ctrl+N" or "F1".
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& text);
    std::string ShortCut() const { return shortCut_; }
    void SetShortCut(const std::string& keys);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Checked() const { return checked_; }
    void SetChecked(bool c);
    std::string Hint;

    int Count() const { return int(items_.size()); }
    TMenuItem* Items(int i) const { return items_.at(std::size_t(i)); }
    TMenuItem* Parent() const { return parent_; }
    // Takes the item into this menu (at the end or before position i).
    void Add(TMenuItem* item);
    void Insert(int i, TMenuItem* item);
    // Takes the item at i out of the menu; the caller deletes it (or it goes with its owner).
    void Delete(int i);
    void Remove(TMenuItem* item);
    int IndexOf(const TMenuItem* item) const;
    bool IsLine() const { return caption_ == "-"; }

    // A choice as by the user (nothing when disabled).
    void Click();
    TNotifyEvent OnClick;

private:
    void Geaendert();
    friend class TMainMenu;
    std::string caption_;
    std::string shortCut_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    TMenuItem* parent_ = nullptr;
    class TMainMenu* menu_ = nullptr;
    std::vector<TMenuItem*> items_;
};

class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;
    // The top level: one item per menu of the bar.
    TMenuItem* Items() const { return items_; }

    // Private to the kit.
    void Aufbauen();
    void SetForm(TForm* form) { form_ = form; }

private:
    TMenuItem* items_;
    TForm* form_ = nullptr;
};

class TToolBar;

class TToolButton : public TControl {
public:
    explicit TToolButton(TComponent* AOwner);
    bool LoadGlyph(const std::string& pfad);
    // A separator instead of a button.
    void SetSeparator(bool s);
    // A click as by the user.
    void Click();
};

// A flat bar of picture buttons with hints; aligned to the top unless told otherwise.
class TToolBar : public TWinControl {
public:
    explicit TToolBar(TComponent* AOwner);
    void SetFlat(bool f);

protected:
    void InnenAnordnen() override;
};

// OnTimer every Interval milliseconds while Enabled. In manual mode (tests) no clock runs
// and Ausloesen delivers a tick at once.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool e);
    TNotifyEvent OnTimer;

    // One tick now, when enabled; returns whether it ran.
    bool Ausloesen();
    static void NurManuell(bool an);

private:
    void Neustarten();
    struct Uhr;
    std::unique_ptr<Uhr> uhr_;
    int interval_ = 1000;
    bool enabled_ = true;
};

// The screen facts of the layer (1024 x 768, small fonts unless configured otherwise).
class TScreen {
public:
    int Width() const;
    int Height() const;
};
extern TScreen* const Screen;

// Text measuring on a form's device context. A fresh device context carries the system font,
// so TextHeight gives the character height of the system font (16 small, 20 large fonts).
class TCanvas {
public:
    int TextHeight(const std::string& text) const;
    int TextWidth(const std::string& text) const;
};

enum class TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum class TPosition { poDesigned, poScreenCenter, poOwnerFormCenter };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
enum class TFormStyle { fsNormal, fsStayOnTop };
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

// A top-level window of the kit. Its owner window is the kit application's Handle at
// creation (the caller's window); controls are placed in its client area.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner = nullptr);
    ~TForm() override;

    std::string Caption() const override { return text_; }
    void SetCaption(const std::string& text) override;
    void SetClientWidth(int w);
    void SetClientHeight(int h);
    void SetBorderStyle(TBorderStyle s);
    // Without the close box the title bar offers no close.
    void SetCloseBox(bool an);
    bool CloseBox() const { return closeBox_; }
    void SetPosition(TPosition p);
    void SetWindowState(TWindowState s);
    TWindowState WindowState() const;
    void SetFormStyle(TFormStyle s);
    void SetMenu(TMainMenu* menu);
    TMainMenu* Menu() const { return menu_; }
    TCanvas* Canvas() { return &canvas_; }
    TWinControl* ActiveControl() const;

    // Shows the form modally and returns its modal result once set (title-bar close and
    // Close give mrCancel).
    int ShowModal();
    TModalResult ModalResult() const { return modalResult_; }
    // A non-zero result ends a modal form (OnCloseQuery and OnClose may refuse).
    void SetModalResult(TModalResult r);
    bool Modal() const { return modal_; }
    // Shows the form without waiting.
    void Show();
    void Hide();
    // Closes as the title bar does: OnCloseQuery, OnClose; a modal form ends with mrCancel.
    void Close();
    // The close of the title bar (test seam for the user's click on it).
    void TitelleisteSchliessen();
    // Deletes the form once the current event has been handled.
    void Release();

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    // Messages with own numbers: Perform handles one at once, PostMessage queues it.
    LRESULT Perform(UINT msg, WPARAM wParam, LPARAM lParam);
    void PostMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    // The form of a screen window, or null.
    static TForm* AusHandle(HWND hwnd);

    // Private to the kit.
    bool SchliessenVersuchen();

protected:
    // The form's message dispatch; the base handles nothing.
    virtual void Dispatch(TMessage& message);
    void InnenAnordnen() override;

private:
    std::string text_;
    TMainMenu* menu_ = nullptr;
    TCanvas canvas_;
    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
    bool closeBox_ = true;
    void* schleife_ = nullptr;
    TWindowState zustand_ = TWindowState::wsNormal;
    TPosition position_ = TPosition::poDesigned;
};

// Test seam: runs when a form's modal loop has started (set controls, press buttons). A form
// the script leaves open ends with mrCancel, so that no test waits for a user.
using TFormModalHaken = std::function<void(TForm&)>;
TFormModalHaken SetFormModalHaken(TFormModalHaken haken);

// The kit's application object: the owner window for its forms, title, help file, the main
// form and its loop. It runs on the suite's one event loop.
class TFormularAnwendung {
public:
    // The owner window of new forms (the caller's window; null: none).
    HWND Handle = nullptr;
    std::string Title;
    std::string HelpFile;
    TForm* MainForm() const { return mainForm_; }

    template <class F> void CreateForm(F*& ref) {
        ref = new F(nullptr);
        if (!mainForm_) {
            mainForm_ = ref;
        }
    }
    void SetMainForm(TForm* f) { mainForm_ = f; }
    // Shows the main form and runs until it is closed or Terminate.
    void Run();
    void Terminate();
    void ProcessMessages();
    // A message box owned by Handle (texts Windows-1252).
    int MessageBox(const std::string& text, const std::string& caption, UINT flags);

    // Private to the kit.
    void FormEntfernt(TForm* f);
    void HauptformGeschlossen();

private:
    TForm* mainForm_ = nullptr;
    void* schleife_ = nullptr;
};
extern TFormularAnwendung* const Application;

} // namespace formulare
