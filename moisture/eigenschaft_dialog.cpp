/*
 * Implements a tabbed property frame (TPropertyDialog) and its pages (TPropertyPage), which sit on
 * a tab strip (TPropertyTab) that the frame creates and that becomes each added page's parent.
 * When the first frame with pages is set up, it installs one thread keyboard hook and a shared
 * gray brush, and it records its strip in a process-wide list. Each frame leaves that list in
 * Abmelden, and the last one destroyed removes the hook and the brush. The hook moves the focus
 * between the strip, the page and the frame buttons on Tab and switches pages on
 * Ctrl+PageUp/PageDown. Focus moves are posted as WM_NEXTDLGCTL and carried out in Find, while
 * pages hand OK, Cancel and colour messages to their frame.
 */
#include "moisture/eigenschaft_dialog.h"

#include "platform/kern/messagebox.h"
#include "platform/qt/anwendung.h"
#include "platform/qt/steuer_eigen.h"

#include <algorithm>

namespace {

// Button-face gray of the shared brush, used both when it is created and when TabColorChange
// rebuilds it.
constexpr TColor kKnopfFlaeche(192, 192, 192);
// Posted by the set-up: the first tab stop takes the focus once the frame is shown.
constexpr UINT kErsterFokus = WM_USER + 0x7E0;
// Text colour EvCtlColor gives a disabled control.
constexpr TColor kGrauText(128, 128, 128);

// Sets at most one output: the page when w is a page, otherwise the frame when w is a frame; both
// stay null for any other window.
void FindPropertyParent(TWindow* w, TPropertyDialog*& dialog, TPropertyPage*& page) {
    dialog = nullptr;
    page = dynamic_cast<TPropertyPage*>(w);
    if (!page) {
        dialog = dynamic_cast<TPropertyDialog*>(w);
    }
}

// The window object of the focus's parent: the dialog level that holds the focus.
TWindow* GetFocusOwner(TWindow*& focus) {
    focus = GetFocusPtr();
    return focus ? focus->GetParent() : nullptr;
}

// Returns 1 when it posted a focus move itself, so the hook swallows the Tab key, and 0 to leave
// the key to the default dialog handling; forward is 1 for Tab and 0 for Shift+Tab.
int HandleTabKey(TWindow* owner, TWindow* focus, int forward) {
    TPropertyDialog* frame = nullptr;
    TPropertyPage* page = nullptr;
    FindPropertyParent(owner, frame, page);
    if (frame) {
        TPropertyTab* tab = frame->GetPropertyTab();
        if (!tab) {
            return 0;
        }
        // The stop the default handling would reach; the third argument asks for the preceding one
        // on Shift+Tab.
        TWindow* next = GetNextDlgTabItem(*frame, focus, !forward);
        TPropertyPage* current = frame->GetPageRef(-1);
        // Tab on the strip enters the current page at its first stop. Shift+Tab on the strip is
        // handled only when the preceding frame stop is the strip itself, and then falls through
        // to the case below.
        if (focus == tab) {
            if (forward) {
                return FocusControl(frame, current, GetFirstTabStop(current, 1));
            }
            if (next != tab) {
                return 0;
            }
        }
        // Shift+Tab onto the strip goes to the current page's last stop instead, so the page's
        // controls sit between the strip and the frame's own controls; Tab onto the strip is left
        // to the default.
        if (next == tab) {
            if (forward) {
                return 0;
            }
            return FocusControl(frame, current, GetFirstTabStop(current, 0));
        }
        return 0;
    }
    // At page level only the edge stops are handled: Tab on the page's last stop goes to the frame
    // stop after the strip, and Shift+Tab on its first stop goes to the strip.
    if (!page || !page->PropertyDialog) {
        return 0;
    }
    TPropertyDialog* dlg = page->PropertyDialog;
    TWindow* edge = GetFirstTabStop(page, forward ? 0 : 1);
    if (!edge || edge != focus) {
        return 0;
    }
    TPropertyTab* tab = dlg->GetPropertyTab();
    if (!tab) {
        return 0;
    }
    if (forward) {
        return FocusControl(page, dlg, GetNextDlgTabItem(*dlg, tab, false));
    }
    return FocusControl(page, dlg, tab);
}

// Relies on the WM_CTLCOLOR messages being numbered without gaps from the message box to the
// static one.
bool IstFarbNachricht(UINT msg) {
    return msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC;
}

// Posted focus moves: WM_NEXTDLGCTL with the window that takes the focus (0: none).
bool FokusNachricht(TEreignis& e) {
    if (e.msg != WM_NEXTDLGCTL) {
        return false;
    }
    // Only a post that names a window moves the focus; the empty post FocusControl sends to
    // `clear` is taken without effect. Any WM_NEXTDLGCTL counts as handled, so the default dialog
    // handling never sees one.
    if (!e.nurPruefen && e.lParam && e.wParam) {
        if (TWindow* c = TWindow::GetWindowPtr(reinterpret_cast<HWND>(e.wParam))) {
            c->SetFocus();
            SelectEditText(c);
        }
    }
    return true;
}

} // namespace

// ---- Process-wide state -----------------------------------------------------------------

TBrush* TPropertyDialog::brushGray = nullptr;
// One hook for the thread, installed by the first frame that is set up with pages and removed in
// the destructor of a frame that finds no strip open any more.
HHOOK TPropertyDialog::KeyboardHook = nullptr;
HINSTANCE TPropertyDialog::HookInstance = nullptr;

// Holds the strips of frames between SetupWindow and Abmelden; an empty list means no frame is
// showing pages. It is built on the first call.
std::vector<TPropertyTab*>& TPropertyDialog::OpenPropertyTabs() {
    static std::vector<TPropertyTab*> offen = [] {
        std::vector<TPropertyTab*> v;
        v.reserve(6);
        return v;
    }();
    return offen;
}

// A strip missing from the list is ignored, so Abmelden can run several times (Destroy,
// CleanupWindow, destructor).
void RemoveFromOpenTabs(TPropertyTab* tab) {
    auto& v = TPropertyDialog::OpenPropertyTabs();
    auto it = std::find(v.begin(), v.end(), tab);
    if (it != v.end()) {
        v.erase(it);
    }
}

void TPropertyDialog::SetHookInstance(HINSTANCE instance) {
    HookInstance = instance;
}

// Each open strip updates its colours, and the shared brush is replaced in place, so the pointer
// brushGray stays the same.
void TPropertyDialog::TabColorChange() {
    for (TPropertyTab* t : OpenPropertyTabs()) {
        t->TabColorChange();
    }
    if (brushGray) {
        *brushGray = TBrush(kKnopfFlaeche);
    }
}

// ---- Shared functions -------------------------------------------------------------------

TWindow* GetFirstTabStop(TWindow* w, int first) {
    // first = 1 gives the first tab stop, first = 0 the stop reached going back from the first
    // child, which is the last one when the order wraps; null for no window or no children.
    if (!w || !w->IsWindow() || w->GetChildren().empty()) {
        return nullptr;
    }
    TWindow* c = GetNextDlgTabItem(*w, w->GetChildren().front(), true);
    if (first && c) {
        c = GetNextDlgTabItem(*w, c, false);
    }
    return c;
}

// The moves are posted rather than done at once, so the hook returns before the focus changes. The
// result 1 is what HandleTabKey hands the hook to swallow the key.
int FocusControl(TWindow* clear, TWindow* w, TWindow* control) {
    if (!control || !w) {
        return 0;
    }
    if (clear) {
        clear->PostMessage(WM_NEXTDLGCTL, 0, 1);
    }
    w->PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->GetHandle()), 1);
    SelectEditText(control);
    return 1;
}

// Halving by shift, e.g. a 1920-pixel screen and a 600-pixel window give x = 660; a window larger
// than the screen gets a negative position.
void CenterOnScreen(TWindow* w) {
    if (!w || !w->IsWindow()) {
        return;
    }
    TRect r = w->GetWindowRect();
    int x = (GetSystemMetrics(SM_CXSCREEN) - r.Width()) >> 1;
    int y = (GetSystemMetrics(SM_CYSCREEN) - r.Height()) >> 1;
    w->SetWindowPos(nullptr, TRect(x, y, x + r.Width(), y + r.Height()), SWP_NOSIZE | SWP_NOZORDER);
}

// Returns the lowest held key among A–Z and 0–9, whose virtual-key codes equal their upper-case
// characters, or 0 when none is down.
char GetPressedCharKey() {
    for (int vk = 0; vk < 256; ++vk) {
        if (vk == VK_MENU) {
            continue;
        }
        bool zeichen = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
        if (zeichen && (GetKeyState(vk) & 0x8000)) {
            return char(vk);
        }
    }
    return 0;
}

LRESULT PropdlgKbdProc(int code, WPARAM wParam, LPARAM lParam) {
    HHOOK hook = TPropertyDialog::KeyboardHook;
    // Negative codes must be passed on untouched, and HC_NOREMOVE is only a peek at a message that
    // is still queued, so neither is acted on.
    if (code < 0 || code == HC_NOREMOVE) {
        return CallNextHookEx(hook, code, wParam, lParam);
    }
    LRESULT result = 0;
    auto unten = [](int vk) { return (GetKeyState(vk) & 0x8000) != 0; };
    if (wParam == VK_TAB) {
        // Acts only while Tab is down and Alt is up, so Alt+Tab is left alone; Shift turns the
        // move backwards.
        if (unten(VK_TAB) && !unten(VK_MENU)) {
            int forward = unten(VK_SHIFT) ? 0 : 1;
            TWindow* focus = nullptr;
            if (TWindow* owner = GetFocusOwner(focus)) {
                result = HandleTabKey(owner, focus, forward);
            }
        }
    } else if (unten(VK_CONTROL) && (unten(VK_PRIOR) || unten(VK_NEXT))) {
        // Ctrl+PageDown selects the next page and Ctrl+PageUp the previous one, whether the focus
        // is on a page or on the frame itself.
        TWindow* focus = nullptr;
        if (TWindow* owner = GetFocusOwner(focus)) {
            TPropertyDialog* frame = nullptr;
            TPropertyPage* page = nullptr;
            FindPropertyParent(owner, frame, page);
            if (page) {
                frame = page->PropertyDialog;
            }
            if (frame) {
                if (unten(VK_NEXT)) {
                    frame->SelectNext();
                } else {
                    frame->SelectPrevious();
                }
            }
        }
    }
    // The next hook always runs, but only this hook's own result is returned; a non-zero result
    // keeps the key from the window.
    CallNextHookEx(hook, code, wParam, lParam);
    return result;
}

// ---- TPropertyDialog --------------------------------------------------------------------

TPropertyDialog::TPropertyDialog(TWindow* parent, int resId, Tab::Style style, HINSTANCE module)
    : TDialog(parent, resId, module), Style(style) {
    // The strip exists from construction on, so pages can be added before the frame's window is
    // created.
    PropertyTab = new TPropertyTab(this, style, 0, 0);
}

TPropertyDialog::TPropertyDialog(TWindow* parent, const TDialogVorlage& vorlage, Tab::Style style)
    : TDialog(parent, vorlage), Style(style) {
    PropertyTab = new TPropertyTab(this, style, 0, 0);
}

TPropertyDialog::TPropertyDialog(TWindow* parent, int resId, Tab::Style style, UINT bitmapId,
                                 int masked, HINSTANCE module)
    : TDialog(parent, resId, module), Style(style | Tab::UseTabBitmaps) {
    // The bitmap form adds UseTabBitmaps to the style, and the strip gets that widened style.
    PropertyTab = new TPropertyTab(this, Style, bitmapId, masked);
}

TPropertyDialog::~TPropertyDialog() {
    Abmelden();
    // The hook and brush go only when this frame had a strip and no strip of another frame is
    // still listed after Abmelden.
    if (PropertyTab && OpenPropertyTabs().empty() && KeyboardHook) {
        UnhookWindowsHookEx(KeyboardHook);
        KeyboardHook = nullptr;
        delete brushGray;
        brushGray = nullptr;
    }
    // The strip deletes the pages, each once, before the window tree goes.
    delete PropertyTab;
    PropertyTab = nullptr;
}

void TPropertyDialog::Abmelden() {
    if (PropertyTab) {
        PropertyTab->DestroyPages();
        RemoveFromOpenTabs(PropertyTab);
    }
}

void TPropertyDialog::Add(const char* text, TPropertyPage* page, int enabled) {
    if (!PropertyTab || !page) {
        return;
    }
    // The page's TabIndex is the position it is appended at; a null page or a frame without strip
    // is ignored.
    page->PropertyDialog = this;
    page->TabIndex = PropertyTab->GetEntryCount();
    // The strip is the page's parent from here on, so that no other window creates it.
    page->SetParent(PropertyTab);
    PropertyTab->Add(text, page, enabled);
}

int TPropertyDialog::GetEntryCount() const {
    return PropertyTab ? PropertyTab->GetEntryCount() : 0;
}

TPropertyPage* TPropertyDialog::GetPageRef(int tab) const {
    if (!PropertyTab) {
        return nullptr;
    }
    // -1 stands for the current tab.
    return PropertyTab->GetPage(tab == -1 ? PropertyTab->CurrentTab : tab);
}

TPropertyPage* TPropertyDialog::FirstPageThat(int (*test)(TPropertyPage*, void*),
                                              void* args) const {
    // The count is read again on each pass; empty slots are skipped.
    for (int i = 0; i < GetEntryCount(); ++i) {
        if (TPropertyPage* p = GetPageRef(i); p && test(p, args)) {
            return p;
        }
    }
    return nullptr;
}

void TPropertyDialog::ForEachPage(void (*action)(TPropertyPage*, void*), void* args) const {
    for (int i = 0; i < GetEntryCount(); ++i) {
        if (TPropertyPage* p = GetPageRef(i)) {
            action(p, args);
        }
    }
}

void TPropertyDialog::SendMsgToEachPage(UINT msg, WPARAM wParam, LPARAM lParam) {
    for (int i = 0; i < GetEntryCount(); ++i) {
        // Pages whose windows do not exist are skipped.
        if (TPropertyPage* p = GetPageRef(i); p && p->IsWindow()) {
            p->SendMessage(msg, wParam, lParam);
        }
    }
}

int TPropertyDialog::SelectTab(int tab) {
    return PropertyTab ? PropertyTab->SelectTab(tab) : 0;
}

int TPropertyDialog::SelectNext() {
    return PropertyTab ? PropertyTab->SelectNext(1) : 0;
}

int TPropertyDialog::SelectPrevious() {
    return PropertyTab ? PropertyTab->SelectNext(-1) : 0;
}

// Empty hook for derived frames; CanSelectTab below allows every change.
void TPropertyDialog::TabSelected(int) {}

int TPropertyDialog::CanSelectTab(int) {
    return 1;
}

void TPropertyDialog::SetActiveColor(TColor color) {
    if (PropertyTab) {
        PropertyTab->SetActiveColor(color);
    }
}

void TPropertyDialog::SetFixedTabWidth(int width) {
    if (PropertyTab) {
        PropertyTab->SetFixedTabWidth(width);
    }
}

void TPropertyDialog::SetWideMarginWidth(int width) {
    if (PropertyTab) {
        PropertyTab->SetWideMarginWidth(width);
    }
}

// Base set-up first, so the controls exist before the font changes and before the strip is sized
// against the OK button.
void TPropertyDialog::SetupWindow() {
    TDialog::SetupWindow();
    if (Style & Tab::UseSmallFont) {
        SetSmallFontRecursive(this);
    }
    if (GetEntryCount() != 0) {
        if (OpenPropertyTabs().empty()) {
            if (!brushGray) {
                brushGray = new TBrush(kKnopfFlaeche);
            }
            if (!HookInstance) {
                HookInstance = GetModule();
            }
            if (!KeyboardHook) {
                KeyboardHook = SetWindowsHookEx(WH_KEYBOARD, PropdlgKbdProc, HookInstance,
                                                GetCurrentThreadId());
            }
        }
        // Listed after the check above, so only a frame that finds the list empty installs the
        // brush and hook.
        OpenPropertyTabs().push_back(PropertyTab);
        SizeTabWnd(GetClientRect());
        // Moves the focus to the first stop at once if the frame is visible, else by the posted
        // kErsterFokus.
        MoveTabsAfterControl(nullptr, 1);
        if (Style & Tab::FocusOnFirstControl) {
            PropertyTab->SetPageFocus(1);
        }
    } else if (PropertyTab) {
        // Without pages the frame is a plain dialog.
        RemoveFromOpenTabs(PropertyTab);
        PropertyTab->Destroy();
        delete PropertyTab;
        PropertyTab = nullptr;
    }
    if (Style & Tab::CenterDialog) {
        CenterOnScreen(this);
    }
}

void TPropertyDialog::CleanupWindow() {
    Abmelden();
    TDialog::CleanupWindow();
}

// For a wizard frame, the strip grows by 2 px on the left, right and bottom, and its top moves up
// by the tab height. For example, a 400×300 client with tab height 20 gives (-2,-20,402,302).
// Otherwise the strip is inset by 8 px to (8,8,392,292), and both are then cut at the OK button.
void TPropertyDialog::SizeTabWnd(TRect r) {
    if (!PropertyTab) {
        return;
    }
    if (PropertyTab->Style & Tab::WizardFrame) {
        r.left -= 2;
        r.right += 2;
        r.bottom += 2;
        r.top -= PropertyTab->TabHeight;
    } else {
        r.Inflate(-8, -8);
    }
    AdjustMargin(r);
    PropertyTab->SetWindowPos(nullptr, r, SWP_NOZORDER);
    PropertyTab->GroesseSetzen(r.Size());
    PropertyTab->Invalidate(true);
}

// The OK button's top-left in client coordinates ends the strip 8 px to its left, or 6 px above
// it: an OK top at y = 270 gives a bottom of 264. Without an OK button the rectangle stays.
void TPropertyDialog::AdjustMargin(TRect& r) {
    TWindow* ok = ChildWithId(IDOK);
    if (!ok || !ok->IsWindow() || !PropertyTab) {
        return;
    }
    TRect w = ok->GetWindowRect();
    TPoint lo(w.left, w.top);
    ScreenToClient(lo);
    if (PropertyTab->Style & Tab::ButtonsOnRight) {
        r.right = lo.x - 8;
    } else {
        r.bottom = lo.y - 6;
    }
}

void TPropertyDialog::EvSize(UINT sizeType, const TSize& size) {
    TDialog::EvSize(sizeType, size);
    // A minimized frame has no client area to fit the strip to.
    if (sizeType != SIZE_MINIMIZED && PropertyTab && (PropertyTab->Style & Tab::AutoTabResize)) {
        SizeTabWnd(GetClientRect());
    }
}

void TPropertyDialog::MoveTabsAfterControl(TWindow*, int focusFirst) {
    // The strip is the frame's first child, so it leads the frame's tab order. Controls count
    // as tab stops only when shown, so the focus moves once the frame is on the screen.
    if (focusFirst) {
        if (IsWindowVisible()) {
            FocusControl(nullptr, this, GetFirstTabStop(this, 1));
        } else {
            PostMessage(kErsterFokus);
        }
    }
}

void TPropertyDialog::CmOk() {
    // With NoMDIClose, OK does nothing here nor in CloseAction.
    if (Style & Tab::NoMDIClose) {
        return;
    }
    if (PropertyTab) {
        if (!PropertyTab->CheckCanClose()) {
            return;
        }
        // Every page and control is asked before any page writes its data.
        if (!CanClose()) {
            return;
        }
        if (!PropertyTab->SavePageData()) {
            return;
        }
        // Tells CloseAction that CanClose has already run, so it is not asked twice, and is
        // cleared so a later close checks again.
        geprueft_ = true;
        CloseAction(IDOK);
        geprueft_ = false;
        return;
    }
    CloseAction(IDOK);
}

void TPropertyDialog::CmCancel() {
    CloseAction(IDCANCEL);
}

void TPropertyDialog::CmHelp() {
    if (TPropertyPage* p = GetPageRef(-1)) {
        p->CallHelp();
    }
}

void TPropertyDialog::CloseAction(int id) {
    if (Style & Tab::NoMDIClose) {
        return;
    }
    // OK reads the controls into their transfer data before the window goes; ids other than OK and
    // Cancel close through CloseWindow.
    if (id == IDOK) {
        if (!geprueft_ && !CanClose()) {
            return;
        }
        TransferData(TTransferDirection::tdGetData);
        Destroy(IDOK);
    } else if (id == IDCANCEL) {
        TDialog::CmCancel();
    } else {
        CloseWindow(id);
    }
}

void TPropertyDialog::Destroy(int retVal) {
    // Unregistering first lets the strip destroy its pages before the window tree is torn down.
    Abmelden();
    TDialog::Destroy(retVal);
}

LRESULT TPropertyDialog::EvCommand(UINT id, HWND ctl, UINT notifyCode) {
    // Only commands without a control and above IDCANCEL are offered to the current page, so OK
    // and Cancel stay with the frame. The probe asks the page without running anything, and the
    // command is sent to it only when it would take it.
    if (!ctl && id > 2 && PropertyTab) {
        if (TPropertyPage* p = GetPageRef(-1)) {
            TEreignis probe;
            probe.msg = WM_COMMAND;
            probe.wParam = MAKEWPARAM(WORD(id), WORD(notifyCode));
            probe.nurPruefen = true;
            if (p->BefehlWeiterleiten(probe)) {
                return p->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), WORD(notifyCode)), 0);
            }
        }
    }
    return TDialog::EvCommand(id, ctl, notifyCode);
}

LRESULT TPropertyDialog::EvSysCommand(WPARAM cmd, LPARAM) {
    // Alt+key: returns 1 when the current page found a tab or control for the key.
    if ((cmd & 0xFFF0) == SC_KEYMENU && PropertyTab) {
        if (TPropertyPage* p = GetPageRef(-1); p && p->CheckHotKey(nullptr)) {
            return 1;
        }
    }
    return 0;
}

LRESULT TPropertyDialog::EvCtlColor(UINT msg, WPARAM ctl, LPARAM farben) {
    // Colours are set only under NewShell with the shared brush, and only for messages from
    // WM_CTLCOLORBTN on, so message boxes, edit and list boxes keep their defaults; farben points
    // to the TSteuerFarben to fill.
    if (!NewShell || !brushGray || msg < WM_CTLCOLORBTN || !farben) {
        return 0;
    }
    auto* f = reinterpret_cast<TSteuerFarben*>(farben);
    TWindow* c = TWindow::GetWindowPtr(reinterpret_cast<HWND>(ctl));
    f->text = (!c || c->IsWindowEnabled()) ? TColor::Black : kGrauText;
    f->hintergrund = brushGray->Farbe();
    return 1;
}

bool TPropertyDialog::Find(TEreignis& e) {
    // With nurPruefen set, each branch only reports whether it would take the message.
    if (FokusNachricht(e)) {
        return true;
    }
    if (e.msg == kErsterFokus) {
        if (!e.nurPruefen) {
            FocusControl(nullptr, this, GetFirstTabStop(this, 1));
        }
        return true;
    }
    if (e.msg == WM_SYSCOMMAND) {
        if (!e.nurPruefen) {
            e.ergebnis = EvSysCommand(e.wParam, e.lParam);
        }
        return true;
    }
    if (IstFarbNachricht(e.msg)) {
        if (e.nurPruefen) {
            return true;
        }
        e.ergebnis = EvCtlColor(e.msg, e.wParam, e.lParam);
        // A colour message counts as handled only when EvCtlColor filled in the colours.
        return e.ergebnis != 0;
    }
    // Menu commands and their enablers reach the current page first.
    bool befehl = (e.msg == WM_COMMAND && e.lParam == 0 && LOWORD(e.wParam) > 2) ||
                  e.msg == WM_COMMAND_ENABLE;
    if (befehl && PropertyTab) {
        if (TPropertyPage* p = GetPageRef(-1); p && p->BefehlWeiterleiten(e)) {
            return true;
        }
    }
    // IDHELP from a menu or button (notify code 0) opens the current page's help.
    if (e.msg == WM_COMMAND && HIWORD(e.wParam) == 0 && LOWORD(e.wParam) == IDHELP) {
        if (!e.nurPruefen) {
            CmHelp();
        }
        return true;
    }
    return TDialog::Find(e);
}

// ---- TPropertyPage ----------------------------------------------------------------------

TPropertyPage::TPropertyPage(int resId, HINSTANCE module) : TDialog(nullptr, resId, module) {
    // A page is a child window with no parent until Add makes the strip its parent.
    Attr.Style = WS_CHILD;
}

TPropertyPage::TPropertyPage(const TDialogVorlage& vorlage) : TDialog(nullptr, vorlage) {
    Attr.Style = WS_CHILD;
}

TPropertyPage::TPropertyPage(TPropertyDialog* dialog, int resId, HINSTANCE module)
    : TDialog(dialog, resId, module) {
    Attr.Style = WS_CHILD;
}

TPropertyTab* TPropertyPage::Streifen() const {
    // Null before the page is added to a frame.
    return dynamic_cast<TPropertyTab*>(GetParent());
}

int TPropertyPage::SelectTab(int tab) {
    TPropertyTab* s = Streifen();
    // Here and below, -1 stands for this page's own tab.
    return s ? s->SelectTab(tab == -1 ? TabIndex : tab) : 0;
}

int TPropertyPage::SelectNext() {
    TPropertyTab* s = Streifen();
    return s ? s->SelectNext(1) : 0;
}

int TPropertyPage::SelectPrevious() {
    TPropertyTab* s = Streifen();
    return s ? s->SelectNext(-1) : 0;
}

void TPropertyPage::EnableTab(int tab, int enable) {
    if (TPropertyTab* s = Streifen()) {
        s->EnableTab(tab == -1 ? TabIndex : tab, enable);
    }
}

int TPropertyPage::IsTabEnabled(int tab) const {
    TPropertyTab* s = Streifen();
    return s ? s->IsTabEnabled(tab == -1 ? TabIndex : tab) : 0;
}

std::string TPropertyPage::GetTabText(int tab) const {
    TPropertyTab* s = Streifen();
    return s ? s->GetTabText(tab == -1 ? TabIndex : tab) : std::string();
}

void TPropertyPage::SetTabText(int tab, const char* text) {
    if (TPropertyTab* s = Streifen()) {
        s->SetTabText(tab == -1 ? TabIndex : tab, text);
    }
}

int TPropertyPage::SaveData() {
    // Reads the controls and accepts; a derived page can refuse by returning 0.
    TransferData(TTransferDirection::tdGetData);
    return 1;
}

TWindow* TPropertyPage::GetParentWindow() const {
    // The first window upwards from the frame that has a border or dialog frame owns the page's
    // message boxes; null when the page has no frame.
    for (TWindow* w = PropertyDialog; w; w = w->GetParent()) {
        if (w->Attr.Style & (WS_BORDER | WS_DLGFRAME)) {
            return w;
        }
    }
    return nullptr;
}

int TPropertyPage::MessageBox(const char* text, const char* caption, UINT type) {
    TWindow* owner = GetParentWindow();
    return ::MessageBox(owner ? owner->GetHandle() : nullptr, text, caption, type);
}

int TPropertyPage::CheckHotKey(TDialog* scope) {
    char key = GetPressedCharKey();
    // The strip is tried first, so a tab whose text carries the key wins over any control; then
    // the controls of `scope`, or of the page when none is given, are searched in child order.
    if (TPropertyTab* s = Streifen(); s && s->SelectTabByKey(key)) {
        return 1;
    }
    TWindow* bereich = scope ? static_cast<TWindow*>(scope) : this;
    if (key == 0) {
        return 0;
    }
    for (TWindow* k : bereich->GetChildren()) {
        // Only the first 100 characters of a control's text are matched.
        std::string text = SteuerText(k).substr(0, 100);
        if (!k->IsWindow() || !k->IsWindowEnabled() || !MatchesHotKey(text.c_str(), key)) {
            continue;
        }
        TWindow* ziel = k;
        DWORD stil = k->Attr.Style;
        if (auto* c = dynamic_cast<TControl*>(k)) {
            stil |= c->Stil();
        }
        if (!(stil & WS_TABSTOP)) {
            // A label hands on to the control after it.
            ziel = GetNextDlgTabItem(*bereich, k, false);
        }
        if (!ziel) {
            return 0;
        }
        // Buttons and check boxes are also clicked, as their mnemonic would do in a plain dialog.
        if (auto* b = dynamic_cast<TButton*>(ziel)) {
            b->SetFocus();
            b->Click();
        } else if (auto* c = dynamic_cast<TCheckBox*>(ziel)) {
            c->SetFocus();
            c->Click();
        } else {
            ziel->SetFocus();
        }
        SelectEditText(ziel);
        return 1;
    }
    return 0;
}

void TPropertyPage::CmOk() {
    if (PropertyDialog) {
        // OK and Cancel pressed on a page close the whole frame.
        PropertyDialog->SendMessage(WM_COMMAND, IDOK, 0);
    }
}

void TPropertyPage::CmCancel() {
    if (PropertyDialog) {
        PropertyDialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
    }
}

bool TPropertyPage::Find(TEreignis& e) {
    if (FokusNachricht(e)) {
        return true;
    }
    if (e.msg == WM_SYSCOMMAND) {
        if (e.nurPruefen) {
            return true;
        }
        e.ergebnis = 0;
        // Alt+key is searched over the controls of the whole frame; any other system command gives
        // 0.
        if ((e.wParam & 0xFFF0) == SC_KEYMENU) {
            e.ergebnis = CheckHotKey(PropertyDialog);
        }
        return true;
    }
    if (IstFarbNachricht(e.msg) && PropertyDialog) {
        if (e.nurPruefen) {
            return true;
        }
        e.ergebnis = PropertyDialog->EvCtlColor(e.msg, e.wParam, e.lParam);
        return e.ergebnis != 0;
    }
    return TDialog::Find(e);
}
