/*
 * Implements the tab strip of the sheets: it keeps one entry per tab (text, page, enabled flag,
 * width), lays the tabs out in one scrolling row or in stacked rows, paints them, and switches the
 * page shown beneath them. Layout runs in a fixed order: CalculateBasicTabWidths measures each tab
 * and groups tabs into rows, CalculateTabWidths stretches justified rows, AssessScroll sets the
 * arrow state and TabsRight, and RedrawDialogs moves the page windows into PageRect. Origin is the
 * first tab drawn in a single row, and RowOrder maps each screen position to a row for stacked
 * strips. SelectTab asks the dialog (CanSelectTab) and then the old page (CanLeavePage) before the
 * old page is hidden or destroyed, and only then is the new page shown and notified. The strip
 * owns the pages and deletes each one once in its destructor.
 */
#include "moisture/eigenschaft_reiter.h"

#include "moisture/eigenschaft_dialog.h"
#include "platform/kern/ressourcen.h"
#include "platform/qt/anwendung.h"
#include "platform/qt/steuer_eigen.h"
#include "platform/qt/tastatur_haken.h"

#include <algorithm>
#include <cctype>
#include <set>

// The sheets run on a window system with three-dimensional controls.
int NewShell = 1;

namespace {

// The system colours the strip draws with (the classic button-face scheme).
constexpr TColor kKnopfFlaeche(192, 192, 192);
constexpr TColor kKnopfLicht(255, 255, 255);
constexpr TColor kKnopfSchatten(128, 128, 128);
constexpr TColor kFensterRahmen(0, 0, 0);
constexpr TColor kFenster(255, 255, 255);
constexpr TColor kFensterText(0, 0, 0);
constexpr TColor kGrauText(128, 128, 128);

// Leaves the new pen selected, so a following LineTo continues in the same colour from (x2, y2),
// as Paint does with the inner shadow line.
void Linie(TDC& dc, TColor farbe, int x1, int y1, int x2, int y2) {
    dc.SelectObject(TPen(farbe));
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

// Draws a filled polygon with no outline, because the null pen is selected first.
void Flaeche(TDC& dc, const TPoint* punkte, int anzahl, TColor farbe) {
    dc.SelectStockObject(NULL_PEN);
    dc.SelectObject(TBrush(farbe));
    dc.Polygon(punkte, anzahl);
}

// A scroll arrow button: raised face, a triangle pointing left or right, grey when inactive.
TBitmap Pfeilbild(bool links, bool aktiv, int breite, int hoehe) {
    // Starts with a button face, then draws a highlight on the top row and left column, the frame
    // colour on the bottom row and right column, and a shadow one pixel inside those two edges
    // when the bitmap is larger than 2 pixels.
    TBitmap b(breite, hoehe, kKnopfFlaeche);
    for (int x = 0; x < breite; ++x) {
        b.SetPixel(x, 0, kKnopfLicht);
        b.SetPixel(x, hoehe - 1, kFensterRahmen);
        if (hoehe > 2) {
            b.SetPixel(x, hoehe - 2, kKnopfSchatten);
        }
    }
    for (int y = 0; y < hoehe; ++y) {
        b.SetPixel(0, y, kKnopfLicht);
        b.SetPixel(breite - 1, y, kFensterRahmen);
        if (breite > 2 && y > 0 && y < hoehe - 1) {
            b.SetPixel(breite - 2, y, kKnopfSchatten);
        }
    }
    TColor farbe = aktiv ? kFensterRahmen : kKnopfSchatten;
    // Draws the triangle as four columns, where column i covers 2i+1 pixels around my. For a 16×16
    // left arrow (mx = my = 7), the tip is one pixel at x 5 and the widest column, at x 8, covers
    // y 4 to 10. A right arrow mirrors this, with its tip at x 9.
    int mx = breite / 2 - 1, my = hoehe / 2 - 1;
    for (int i = 0; i < 4; ++i) {
        int x = links ? mx - 2 + i : mx + 2 - i;
        for (int y = my - i; y <= my + i; ++y) {
            // Clipping each pixel keeps very small arrow bitmaps from writing outside their
            // bounds.
            if (x >= 0 && x < breite && y >= 0 && y < hoehe) {
                b.SetPixel(x, y, farbe);
            }
        }
    }
    return b;
}

// Copies the font's logical description with only the weight changed to bold.
TFont Fett(const TFont& f) {
    LOGFONT lf = f.Log();
    lf.lfWeight = FW_BOLD;
    return TFont(lf);
}

} // namespace

// ---- Shared routines --------------------------------------------------------------------

std::string SteuerText(TWindow* w) {
    // A null window gives an empty string. A static gives its text, another TControl gives its
    // Anfangstext, and any other window gives its window text.
    if (!w) {
        return {};
    }
    if (auto* s = dynamic_cast<TStatic*>(w)) {
        return s->GetTextString();
    }
    if (auto* c = dynamic_cast<TControl*>(w)) {
        return c->Anfangstext();
    }
    return w->GetWindowTextString();
}

// Walks the tree depth first. Only windows without children get the font, and a window with
// children is descended into instead. A non-edit static with SS_NOPREFIX is skipped together with
// its subtree.
void SetSmallFontRecursive(TWindow* w) {
    if (!w) {
        return;
    }
    for (TWindow* k : w->GetChildren()) {
        auto* s = dynamic_cast<TStatic*>(k);
        if (s && !dynamic_cast<TEdit*>(k) && (s->Stil() & SS_NOPREFIX)) {
            continue;
        }
        if (k->GetChildren().empty()) {
            // The stock ANSI variable font: the sans-serif face, 13 pixels.
            DialogSchriftSetzen(*k, "Arial", 13);
        } else {
            SetSmallFontRecursive(k);
        }
    }
}

void SelectEditText(TWindow* c) {
    // Acts only on windows that report DLGC_HASSETSEL and are TEdit. The selection 0 to 0x7FFF
    // covers the whole text up to that length.
    if (c && (DialogCode(*c) & DLGC_HASSETSEL)) {
        if (auto* e = dynamic_cast<TEdit*>(c)) {
            e->SetSelection(0, 0x7FFF);
        }
    }
}

// Only the first single '&' is checked, and a doubled "&&" is skipped as a literal ampersand. For
// "Sa&ve" with key 'V' the result is 1, and for "A&&B&c" with key 'C' the result is 1. A text
// ending in '&' gives 0. The key is compared upper-case, so callers must pass it upper-cased.
int MatchesHotKey(const char* text, char key) {
    if (!text) {
        return 0;
    }
    for (const char* p = text; *p; ++p) {
        if (*p != '&') {
            continue;
        }
        if (p[1] == '&') {
            ++p;
            continue;
        }
        if (!p[1]) {
            return 0;
        }
        char c = char(std::toupper(static_cast<unsigned char>(p[1])));
        // Umlauts of Windows-1252: ä ö ü upper-case to Ä Ö Ü.
        auto u = static_cast<unsigned char>(p[1]);
        if (u == 0xE4 || u == 0xF6 || u == 0xFC) {
            c = char(u - 0x20);
        }
        return c == key ? 1 : 0;
    }
    return 0;
}

// ---- Construction -----------------------------------------------------------------------

TPropertyTab::TPropertyTab(TWindow* parent, Tab::Style style, UINT bitmap, int masked)
    : TControl(parent, StreifenId, "", 0, 0, 1, 1), Style(style), MaskedBitmaps(masked) {
    // Resizing Entries later would not invalidate anything here, since tabs hold no pointers into
    // Entries.
    Entries.reserve(11);
    // The image strip is loaded only when the style asks for images and a non-zero id is given.
    // Otherwise TabBitmaps stays null, and CalcTabWidth and DrawTab skip the images.
    if ((Style & Tab::UseTabBitmaps) && bitmap) {
        TabBitmaps = LoadBitmap(nullptr, bitmap);
    }
    // The wizard style draws no tabs, so it drops every row-shaping option.
    if (Style & Tab::WizardFrame) {
        Style &= ~(Tab::Stacked | Tab::Justified | Tab::DoubleHeight);
    }
    // Stacked rows are always justified, and Collapsing is dropped, so disabled tabs keep their
    // width in a row.
    if (Style & Tab::Stacked) {
        Style &= ~Tab::Collapsing;
        Style |= Tab::Justified;
    }
    Font = TFont::Stock(ANSI_VAR_FONT);
    BoldFont = Fett(Font);
    {
        TMessDC dc;
        dc.SelectObject(BoldFont);
        TRect r(0, 0, 0, 0);
        // DrawText with DT_CALCRECT returns the height of the sample text in the bold font without
        // drawing anything.
        TextHeight = dc.DrawText("(|&y#", 5, r, DT_CALCRECT | DT_CENTER);
    }
    // For example, with TextHeight 13 a single-height strip gets 13 + 2 + 9 = 24 pixels, and a
    // double-height strip gets 13 + 13 + 9 = 35.
    TabHeight = TextHeight + ((Style & Tab::DoubleHeight) ? TextHeight : 2) + 9;
    // Only non-wizard strips are a tab stop, which matches EvLButtonDown giving focus only outside
    // the wizard style.
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    if (!(Style & Tab::WizardFrame)) {
        Attr.Style |= WS_TABSTOP;
    }
    // Each row starts out at its own screen position, with row 0 at the front next to the page.
    for (int i = 0; i < MaxRows; ++i) {
        RowOrder[i] = i;
    }
    // No window exists yet, so these calls only store the values. The `IsWindow` checks skip the
    // relayout.
    SetFixedTabWidth(64);
    SetWideMarginWidth(6);
    TabColorChange();
}

// Gathers the distinct pages first, so a page listed under several tabs is deleted exactly once.
TPropertyTab::~TPropertyTab() {
    // Each page once, whether it stands under one tab or several, with a window or without.
    std::vector<TPropertyPage*> seiten;
    for (const TPropertyEntry& e : Entries) {
        if (e.Page && std::find(seiten.begin(), seiten.end(), e.Page) == seiten.end()) {
            seiten.push_back(e.Page);
        }
    }
    Entries.clear();
    for (TPropertyPage* p : seiten) {
        delete p;
    }
}

// Is null when the strip's parent is not a TPropertyDialog, and every caller checks for that.
TPropertyDialog* TPropertyTab::Dialog() const {
    return dynamic_cast<TPropertyDialog*>(GetParent());
}

TPropertyPage* TPropertyTab::GetPage(int tab) const {
    // Returns null for any index outside the entries, including -1.
    return Gueltig(tab) ? Entries[std::size_t(tab)].Page : nullptr;
}

void TPropertyTab::Add(const char* text, TPropertyPage* page, int enabled) {
    // Only stores the entry. Widths and rows are computed on the next layout pass (size, text
    // change or enable change).
    Entries.emplace_back(text, page, enabled);
}

void TPropertyTab::SeiteErzeugen(TPropertyPage* page) {
    // Also used by SetPageFocus to create on-demand pages, so the small-font rule applies to those
    // pages as well.
    page->Create();
    if (Style & Tab::UseSmallFont) {
        SetSmallFontRecursive(page);
    }
}

void TPropertyTab::SetupWindow() {
    // The strip's only children are the pages, which it creates itself (or on demand), so the
    // base's creation of every child is not run.
    if (!(Style & Tab::WizardFrame)) {
        TastaturFokusErlauben(*this);
    }
    // The cached client size is what the layout routines measure against until the next EvSize.
    client_ = GetClientRect().Size();
    // Only with AllowDupPages is a page repeated under several tabs parented and created just
    // once.
    std::set<TPropertyPage*> gesehen;
    for (TPropertyEntry& e : Entries) {
        TPropertyPage* p = e.Page;
        if (!p) {
            continue;
        }
        if ((Style & Tab::AllowDupPages) && gesehen.count(p)) {
            continue;
        }
        gesehen.insert(p);
        p->SetParent(this);
        // With either on-demand style the page gets no window here. SetPageFocus creates it when
        // its tab becomes current.
        if (!(Style & (Tab::CreateOnDemand | Tab::CreateOnDemandAndKeepIt))) {
            SeiteErzeugen(p);
        }
    }
    // The first visible, enabled tab becomes current directly. Unlike SelectTab, neither
    // CanSelectTab nor CanLeavePage is asked, but TabSelected and PageActivated are still called.
    for (int i = 0; i < GetEntryCount(); ++i) {
        if (IsTabVisible(i) && IsTabEnabled(i)) {
            CurrentTab = i;
            if (TPropertyDialog* d = Dialog()) {
                d->TabSelected(CurrentTab);
            }
            if (TPropertyPage* p = GetPage(CurrentTab)) {
                p->PageActivated();
            }
            break;
        }
    }
    // 0 creates and shows the current page but leaves the focus where the dialog puts it.
    SetPageFocus(0);
}

// ---- Selection --------------------------------------------------------------------------

void TPropertyTab::FensterInvalidieren(const TRect& r, bool erase) {
    // Layout code also runs before the window exists (in the constructor and the setters), so
    // invalidation is skipped then.
    if (IsWindow()) {
        InvalidateRect(r, erase);
    }
}

// The tab rectangle is grown by one pixel to the right and two downward, so the tab's right edge
// and the baseline under it are repainted too.
void TPropertyTab::TabNeuZeichnen(int tab) {
    TRect r;
    GetTabRect(r, tab, -1);
    r.right += 1;
    r.bottom += 2;
    FensterInvalidieren(r, false);
}

int TPropertyTab::SelectTab(int tab) {
    // Returns 0 for -1 or an invalid index. A click that hits no tab therefore changes nothing.
    if (tab == -1 || !Gueltig(tab)) {
        return 0;
    }
    // Reselecting the current tab only moves the focus and counts as success.
    if (tab == CurrentTab) {
        SetPageFocus(1);
        return 1;
    }
    // Every change is asked, the first one after start-up too.
    if (TPropertyDialog* d = Dialog(); d && !d->CanSelectTab(tab)) {
        return 0;
    }
    if (Gueltig(CurrentTab)) {
        if (TPropertyPage* p = GetPage(CurrentTab); p && !p->CanLeavePage()) {
            return 0;
        }
    }
    // When nothing was current yet, tab 0 stands in as the old tab for the steps that follow.
    if (CurrentTab < 0) {
        CurrentTab = 0;
    }
    int scrolled = AdjustOrigin(tab);
    TPropertyPage* alt = GetPage(CurrentTab);
    // The old page is left alone when the new tab shows the same page object.
    if (alt && alt != GetPage(tab) && alt->IsWindow()) {
        // With CreateOnDemand the page is saved and its window destroyed, and SetPageFocus creates
        // it again later. CreateOnDemandAndKeepIt and the other styles only hide the page, saving
        // it first if SaveOnClosePage is set.
        if (Style & Tab::CreateOnDemand) {
            alt->SaveData();
            alt->TDialog::Destroy(IDCANCEL);
        } else {
            if (Style & Tab::SaveOnClosePage) {
                alt->SaveData();
            }
            alt->ShowWindow(SW_HIDE);
        }
    }
    // The row holding the tab swaps places with the front row. With three rows and the tab at
    // position 2, RowOrder[0] and RowOrder[2] exchange, and both bands are repainted.
    if (Style & Tab::Stacked) {
        int p = GetTabRow(tab);
        if (p > 0) {
            std::swap(RowOrder[0], RowOrder[p]);
            for (int pos : {0, p}) {
                TRect r;
                SetRect(r, pos);
                r.bottom += 2;
                FensterInvalidieren(r, true);
            }
        }
    }
    int alterTab = CurrentTab;
    CurrentTab = tab;
    // When the origin moved, the whole band plus the arrows is repainted and the arrow state is
    // recomputed. Otherwise only the old and new tabs are redrawn.
    if (scrolled) {
        TRect r;
        GetScrollRect(r, -1);
        r.left -= 8;
        r.top = 0;
        FensterInvalidieren(r, true);
        AssessScroll();
    } else {
        TabNeuZeichnen(alterTab);
        TabNeuZeichnen(tab);
    }
    SetPageFocus(1);
    if (TPropertyDialog* d = Dialog()) {
        d->TabSelected(tab);
    }
    if (TPropertyPage* p = GetPage(tab)) {
        p->PageActivated();
    }
    return 1;
}

// Returns the window the focus was aimed at. That is the strip itself when no focus was requested
// or the page has no tab stop.
TWindow* TPropertyTab::SetPageFocus(int setFocus) {
    TPropertyPage* page = GetPage(CurrentTab);
    // An on-demand page is created only once the strip has a window, and it is placed at PageRect.
    if (page && (Style & (Tab::CreateOnDemand | Tab::CreateOnDemandAndKeepIt)) &&
        !page->IsWindow() && IsWindow()) {
        SeiteErzeugen(page);
        page->SetWindowPos(nullptr, PageRect, SWP_NOZORDER);
    }
    TWindow* ergebnis = this;
    TWindow* dlg = GetParent();
    if (setFocus && dlg && dlg->IsWindow()) {
        if (Style & Tab::FocusOnFirstControl) {
            if (TWindow* c = GetFirstControl()) {
                ergebnis = c;
            }
            // WM_NEXTDLGCTL with lParam 1 treats wParam as a window handle. Posting it lets the
            // focus move after the current message has been handled.
            dlg->PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(ergebnis->GetHandle()), 1);
        } else if (!HasFocus()) {
            dlg->PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetHandle()), 1);
        }
    }
    if (page && page->IsWindow()) {
        page->ShowWindow(SW_SHOW);
    }
    return ergebnis;
}

TWindow* TPropertyTab::GetFirstControl() {
    TPropertyPage* page = GetPage(CurrentTab);
    // Returns null when the current page has no window or no children.
    if (!page || !page->IsWindow() || page->GetChildren().empty()) {
        return nullptr;
    }
    // Searching forward from the last child wraps around to the page's first tab stop.
    return GetNextDlgTabItem(*page, page->GetChildren().back(), false);
}

int TPropertyTab::SelectFirstControl() {
    TWindow* c = GetFirstControl();
    if (!c) {
        return 0;
    }
    // Here the focus message goes to the page rather than the dialog, and an edit's text is then
    // selected.
    GetPage(CurrentTab)->PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(c->GetHandle()), 1);
    SelectEditText(c);
    return 1;
}

// step is +1 or -1, and the walk wraps at both ends. For example, with four tabs, current tab 3,
// step +1 and tab 0 disabled, the walk passes 0 and selects tab 1.
int TPropertyTab::SelectNext(int step) {
    int n = GetEntryCount();
    if (n == 0) {
        return 0;
    }
    int i = Gueltig(CurrentTab) ? CurrentTab : 0;
    for (int s = 0; s < n; ++s) {
        i += step;
        if (i < 0) {
            i = n - 1;
        } else if (i >= n) {
            i = 0;
        }
        // Reaching the current tab again means no other tab qualifies. The loop is also bounded by
        // n steps for the case where no tab was current.
        if (i == CurrentTab) {
            return 0;
        }
        if (IsTabVisible(i) && IsTabEnabled(i)) {
            if (!SelectTab(i)) {
                return 0;
            }
            // Paints at once, so the new tab is visible before any further key is handled.
            UpdateWindow();
            return 1;
        }
    }
    return 0;
}

int TPropertyTab::SelectTabByKey(char key) {
    // Key 0 (no key held) never selects a tab.
    if (key == 0) {
        return 0;
    }
    for (int i = 0; i < GetEntryCount(); ++i) {
        // Disabled tabs are skipped, and the first tab whose text matches wins.
        if (IsTabEnabled(i) && MatchesHotKey(Entries[std::size_t(i)].Text.c_str(), key)) {
            return SelectTab(i);
        }
    }
    return 0;
}

int TPropertyTab::IsTabEnabled(int tab) const {
    return Gueltig(tab) ? Entries[std::size_t(tab)].Enabled : 0;
}

int TPropertyTab::IsTabVisible(int tab) const {
    // With Collapsing a disabled tab takes no space and is not drawn. Without it every valid tab
    // is visible.
    return (Style & Tab::Collapsing) ? IsTabEnabled(tab) : (Gueltig(tab) ? 1 : 0);
}

int TPropertyTab::IsTabSelected(int tab) const {
    return tab == CurrentTab ? 1 : 0;
}

void TPropertyTab::EnableTab(int tab, int enable) {
    // Does nothing for an invalid tab or an unchanged state.
    if (!Gueltig(tab) || IsTabEnabled(tab) == enable) {
        return;
    }
    Entries[std::size_t(tab)].Enabled = enable;
    TRect r;
    GetTabRect(r, tab, -1);
    r.right += 1;
    r.bottom += 2;
    // Without Collapsing the layout is unchanged, so only this tab is repainted in its new
    // colours.
    if (!(Style & Tab::Collapsing)) {
        FensterInvalidieren(r, true);
        return;
    }
    TRect a;
    SetRect(a, -1);
    // With Collapsing the later tabs shift, so the repaint reaches the band's right edge.
    r.right = a.right;
    // A moved origin has already invalidated the whole band in AdjustOrigin.
    if (AdjustOrigin(CurrentTab)) {
        return;
    }
    AssessScroll();
    if (Style & Tab::Justified) {
        ReassessTabWidths();
    }
    FensterInvalidieren(r, true);
}

std::string TPropertyTab::GetTabText(int tab) const {
    return Gueltig(tab) ? Entries[std::size_t(tab)].Text : std::string();
}

void TPropertyTab::SetTabText(int tab, const char* text) {
    if (!Gueltig(tab)) {
        return;
    }
    // A null text is stored as an empty string.
    Entries[std::size_t(tab)].Text = text ? text : "";
    // For stacked strips a new text can regroup the rows and change the band height. In that case
    // the pages are moved, and when the band shrinks, the strip left below the new band is
    // repainted.
    if (Style & Tab::Stacked) {
        TRect alt;
        SetRect(alt, -1);
        CalculateTabWidths();
        TRect neu;
        SetRect(neu, -1);
        if (alt.bottom != neu.bottom) {
            RedrawDialogs();
            if (neu.bottom < alt.bottom) {
                FensterInvalidieren(TRect(alt.left, neu.bottom + 1, alt.right, alt.bottom + 1),
                                    true);
            }
        }
        FensterInvalidieren(neu, true);
        return;
    }
    // The natural widths are measured before AssessScroll, so the scroll decision does not depend
    // on justified widths. CalculateTabWidths then stretches them again.
    CalculateBasicTabWidths();
    AssessScroll();
    CalculateTabWidths();
    TRect r;
    GetTabRect(r, tab, -1);
    r.right = Client().right;
    r.bottom += 2;
    FensterInvalidieren(r, true);
}

int TPropertyTab::CheckCanClose() {
    // Asks pages in tab order, including pages without a window, and a page under several tabs is
    // asked once per tab. The first refusal brings that page's tab to the front.
    for (int i = 0; i < GetEntryCount(); ++i) {
        TPropertyPage* p = GetPage(i);
        if (p && !p->CanClosePage()) {
            p->ShowOwnTab();
            return 0;
        }
    }
    return 1;
}

int TPropertyTab::SavePageData() {
    // Only pages with a window save. The loop stops at the first failing SaveData, and pages
    // before it have already saved by then.
    for (int i = 0; i < GetEntryCount(); ++i) {
        TPropertyPage* p = GetPage(i);
        if (p && p->IsWindow() && !p->SaveData()) {
            return 0;
        }
    }
    return 1;
}

void TPropertyTab::DestroyPages() {
    for (int i = 0; i < GetEntryCount(); ++i) {
        TPropertyPage* p = GetPage(i);
        if (p && p->IsWindow()) {
            // Only the windows are destroyed. The page objects stay alive until the strip's
            // destructor.
            p->TDialog::Destroy(IDCANCEL);
        }
    }
}

// ---- Messages ---------------------------------------------------------------------------

bool TPropertyTab::Find(TEreignis& e) {
    // Adding DLGC_WANTARROWS keeps the arrow keys from dialog navigation, so they reach EvKeyDown.
    // When e.nurPruefen is set, no result is written, but the message is still reported as
    // handled.
    if (e.msg == WM_GETDLGCODE) {
        if (!e.nurPruefen) {
            e.ergebnis = LRESULT(DialogCode(*this) | DLGC_WANTARROWS);
        }
        return true;
    }
    return TControl::Find(e);
}

void TPropertyTab::EvSize(UINT sizeType, const TSize& size) {
    DefaultProcessing();
    (void)sizeType;
    // Relayout in a fixed order: widths, then the arrow state, then the page positions, which
    // depend on the final row count.
    GroesseSetzen(size);
}

void TPropertyTab::GroesseSetzen(const TSize& client) {
    client_ = client;
    CalculateTabWidths();
    AssessScroll();
    RedrawDialogs();
}

void TPropertyTab::EvLButtonDown(UINT, const TPoint& point) {
    TRect r;
    // Clicks on an active arrow scroll the origin by one tab instead of selecting a tab.
    if (CanScrollLeft) {
        GetScrollRect(r, 0);
        if (r.Contains(point)) {
            NextOrigin(-1);
            return;
        }
    }
    if (CanScrollRight) {
        GetScrollRect(r, 1);
        if (r.Contains(point)) {
            NextOrigin(+1);
            return;
        }
    }
    // Other clicks in the arrow area, including the 8-pixel gap before it, are ignored.
    if (Pfeile()) {
        GetScrollRect(r, -1);
        r.left -= 8;
        r.top = 0;
        if (r.Contains(point)) {
            return;
        }
    }
    if (!(Style & Tab::WizardFrame) && !HasFocus()) {
        SetFocus();
    }
    // GetMouseTab gives -1 for empty space and for disabled tabs, and SelectTab rejects -1.
    SelectTab(GetMouseTab(point));
}

void TPropertyTab::EvRButtonDown(UINT modKeys, const TPoint& point) {
    int tab = GetMouseTab(point);
    // The click is forwarded only when a page stands under the tab. A miss (-1) gives no page.
    if (TPropertyPage* p = GetPage(tab)) {
        p->TabRButtonDown(modKeys, point);
    }
}

void TPropertyTab::EvSetFocus(HWND other) {
    TControl::EvSetFocus(other);
    // DrawTab draws the focus rectangle on the selected tab only while the strip has focus, so
    // gaining or losing focus repaints that tab.
    TabNeuZeichnen(CurrentTab);
}

void TPropertyTab::EvKillFocus(HWND other) {
    TControl::EvKillFocus(other);
    TabNeuZeichnen(CurrentTab);
}

void TPropertyTab::EvKeyDown(UINT key, UINT, UINT) {
    // Ctrl+PgUp and Ctrl+PgDn belong to the sheet's keyboard hook.
    if (GetKeyState(VK_CONTROL) & 0x8000) {
        return;
    }
    switch (key) {
    // PgUp, Left and Up all go to the previous selectable tab. PgDn, Right and Down go to the next
    // one.
    case VK_PRIOR:
    case VK_LEFT:
    case VK_UP:
        SelectNext(-1);
        return;
    case VK_NEXT:
    case VK_RIGHT:
    case VK_DOWN:
        SelectNext(+1);
        return;
    default:
        DefaultProcessing();
    }
}

LRESULT TPropertyTab::EvCommand(UINT id, HWND ctl, UINT notifyCode) {
    // Commands without a control window go to the dialog, which offers them to the current page
    // first.
    if (!ctl) {
        if (TPropertyDialog* d = Dialog()) {
            return d->EvCommand(id, ctl, notifyCode);
        }
    }
    return TControl::EvCommand(id, ctl, notifyCode);
}

// ---- Geometry ---------------------------------------------------------------------------

int TPropertyTab::CalcTabWidth(TDC& dc, int tab) {
    // With FixedWidth every tab gets the same width and the text is not measured.
    if (Style & Tab::FixedWidth) {
        return FixedTabWidth;
    }
    const std::string& text = Entries[std::size_t(tab)].Text;
    // Measures in bold, which is the font the selected tab is drawn in, so selecting a tab never
    // makes its text wider than the tab.
    dc.SelectObject(BoldFont);
    // Only double-height strips wrap, and only texts containing a space or a carriage return.
    bool umbrechen = (Style & Tab::DoubleHeight) && text.find_first_of(" \r") != std::string::npos;
    int textBreite = 0;
    if (umbrechen) {
        // Wider in steps of 8 until the text needs fewer than three lines.
        for (int w = FixedTabWidth;; w += 8) {
            TRect r(0, 0, w, TextHeight);
            int h = dc.DrawText(text.c_str(), -1, r, DT_CALCRECT | DT_WORDBREAK);
            // For example, with TextHeight 13, a width is accepted once the wrapped text is under
            // 39 pixels high, which means two lines at most. The 4096 limit ends the loop for text
            // that never fits.
            if (h < 3 * TextHeight || w > 4096) {
                textBreite = r.Width();
                break;
            }
        }
    } else {
        TRect r(0, 0, FixedTabWidth, TextHeight);
        dc.DrawText(text.c_str(), -1, r, DT_CALCRECT);
        textBreite = r.Width();
    }
    // For example, a 40-pixel text gives 49, or 61 with WideMargins of 6. Either is raised to the
    // 64-pixel minimum, while a 70-pixel text gives 79 or 91.
    int breite = textBreite + 9;
    if (Style & Tab::WideMargins) {
        breite += 2 * WideMarginWidth;
    }
    if ((Style & Tab::UseTabBitmaps) && !TabBitmaps.IsNull() && GetEntryCount() > 0) {
        // The image strip holds one equal column per entry.
        breite += TabBitmaps.Width() / GetEntryCount() + 12;
    }
    return std::max(breite, FixedTabWidth);
}

void TPropertyTab::CalculateBasicTabWidths() {
    TMessDC dc;
    int n = GetEntryCount();
    for (int i = 0; i < n; ++i) {
        Entries[std::size_t(i)].Width = CalcTabWidth(dc, i);
    }
    // A single row holds all the tabs. With no entries this gives the empty row {0, -1}.
    if (!(Style & Tab::Stacked)) {
        RowCount = 1;
        Rows[0] = {0, n - 1};
        return;
    }
    TRect a;
    SetRect(a, -1);
    RowCount = 0;
    int i = 0;
    // Rows are filled greedily from the band's left edge. For example, on a 300-pixel band with
    // widths 100, 120 and 90, tabs 0 and 1 fill row 0 (x reaches 310 at tab 2), and tab 2 starts
    // row 1.
    while (i < n) {
        if (RowCount == MaxRows) {
            // No room for further rows: the last one takes the rest.
            Rows[MaxRows - 1].LastTab = n - 1;
            break;
        }
        TRow& row = Rows[RowCount];
        // Each row starts with at least its first tab, so even a tab wider than the band forms its
        // own row and the loop advances.
        row = {i, i};
        int x = a.left;
        for (int j = i; j < n; ++j) {
            // Hidden tabs join the current row without taking width.
            if (!IsTabVisible(j)) {
                row.LastTab = j;
                continue;
            }
            x += Entries[std::size_t(j)].Width;
            if (x >= a.right) {
                break;
            }
            row.LastTab = j;
        }
        ++RowCount;
        i = row.LastTab + 1;
    }
    if (RowCount == 0) {
        RowCount = 1;
        Rows[0] = {0, -1};
    }
}

void TPropertyTab::CalculateTabWidths() {
    TRect a;
    SetRect(a, -1);
    // Skips layout while the band is narrower than 2 pixels, for example before the first size is
    // known.
    if (a.Width() < 2) {
        return;
    }
    CalculateBasicTabWidths();
    // Only justified strips are stretched. A single row showing scroll arrows keeps its natural
    // widths.
    if (!(Style & Tab::Justified) || (!(Style & Tab::Stacked) && Pfeile())) {
        return;
    }
    for (int r = 0; r < RowCount; ++r) {
        int summe = 0, anzahl = 0;
        for (int i = Rows[r].FirstTab; i <= Rows[r].LastTab; ++i) {
            if (IsTabVisible(i)) {
                summe += Entries[std::size_t(i)].Width;
                ++anzahl;
            }
        }
        int rest = a.Width() - summe;
        // A row wider than the band stops the pass, and any rows after it keep their natural
        // widths.
        if (rest < 0) {
            return;
        }
        for (int i = Rows[r].FirstTab; i <= Rows[r].LastTab && rest && anzahl; ++i) {
            if (!IsTabVisible(i)) {
                continue;
            }
            // Each visible tab takes the remainder divided by the tabs still left, so the rounding
            // goes to later tabs. For example, spreading 100 pixels over three tabs gives 33, 33
            // and 34.
            int mehr = rest / anzahl;
            Entries[std::size_t(i)].Width += mehr;
            rest -= mehr;
            --anzahl;
        }
    }
}

void TPropertyTab::ReassessTabWidths() {
    // Only justified strips are relaid here, with the whole band repainted.
    if (!(Style & Tab::Justified)) {
        return;
    }
    CalculateTabWidths();
    TRect r;
    SetRect(r, -1);
    r.right += 1;
    r.bottom += 2;
    FensterInvalidieren(r, true);
}

void TPropertyTab::SetRect(TRect& rect, int position) {
    rect = Client();
    // -1 gives the whole band of all rows. A row position p counts from the bottom. With TabHeight
    // 24 and three rows, position 0 is y 48 to 71 and position 2 is y 0 to 23.
    if (position < 0) {
        rect.top = 0;
        rect.bottom = TabHeight * RowCount - 1;
    } else {
        rect.top = (RowCount - position - 1) * TabHeight;
        rect.bottom = rect.top + TabHeight - 1;
    }
    // When arrows are shown, the band stops 8 pixels before them.
    if (Pfeile()) {
        TRect s;
        GetScrollRect(s, -1);
        rect.right = s.left - 8;
    }
}

int TPropertyTab::GetTabRow(int tab) const {
    // Returns the screen position (the index into RowOrder) of the tab's row, not the row number.
    // -1 means no row holds the tab.
    for (int p = 0; p < RowCount; ++p) {
        const TRow& row = Rows[RowOrder[p]];
        if (row.FirstTab <= tab && tab <= row.LastTab) {
            return p;
        }
    }
    return -1;
}

// origin -1 means the current Origin. The result is the tab's visibility, and 0 also when the tab
// lies before the origin or in no row.
int TPropertyTab::GetTabRect(TRect& rect, int tab, int origin) {
    SetRect(rect, -1);
    if (origin == -1) {
        origin = Origin;
    }
    int erster = origin, letzter = GetEntryCount() - 1;
    if (Style & Tab::Stacked) {
        int p = GetTabRow(tab);
        if (p == -1) {
            return 0;
        }
        erster = Rows[RowOrder[p]].FirstTab;
        letzter = Rows[RowOrder[p]].LastTab;
        // For stacked strips the rectangle is that of the row's band, but one pixel taller than
        // SetRect's.
        rect.top = (RowCount - 1 - p) * TabHeight;
        rect.bottom = rect.top + TabHeight;
    }
    for (int i = erster; i <= letzter; ++i) {
        if (i == tab) {
            // For example, with origin 1 and widths 80, 70 and 90, tab 2 starts at x 70 and ends
            // at x 159.
            rect.right = rect.left + Entries[std::size_t(i)].Width - 1;
            return IsTabVisible(tab);
        }
        if (IsTabVisible(i)) {
            rect.left += Entries[std::size_t(i)].Width;
        }
    }
    return 0;
}

int TPropertyTab::GetMouseTab(const TPoint& point) {
    // Tabs before Origin are not drawn, so they cannot be hit.
    for (int i = Origin; i < GetEntryCount(); ++i) {
        TRect r;
        if (IsTabVisible(i) && GetTabRect(r, i, -1) && r.Contains(point)) {
            // Hitting a disabled tab, which is only visible without Collapsing, counts as no hit.
            return IsTabEnabled(i) ? i : -1;
        }
    }
    return -1;
}

// With fitOnly 0 the result is the last index. Otherwise it is the last tab from Origin whose
// right edge lies within TabsRight. No entries gives 0.
int TPropertyTab::GetLastTab(int fitOnly) {
    int n = GetEntryCount();
    if (n == 0) {
        return 0;
    }
    if (!fitOnly) {
        return n - 1;
    }
    int letzter = 0;
    for (int i = Origin; i < n; ++i) {
        TRect r;
        if (GetTabRect(r, i, -1) && r.right <= TabsRight) {
            letzter = i;
        }
    }
    return letzter;
}

void TPropertyTab::GetScrollRect(TRect& rect, int which) const {
    // For example, with cx = cy = 17 and a client right edge of 300, the right arrow is x 283 to
    // 300, the left one is 267 to 283, and the pair (-1) is 267 to 300. The left arrow is one
    // pixel narrower, matching the cx - 1 bitmap.
    int cx = GetSystemMetrics(SM_CXVSCROLL);
    int cy = GetSystemMetrics(SM_CYHSCROLL);
    rect = Client();
    rect.bottom = TabHeight;
    rect.top = rect.bottom - cy;
    rect.left = rect.right - cx;
    if (which == 1) {
        return;
    }
    if (which == 0) {
        rect.right = rect.left;
    }
    rect.left -= cx - 1;
}

int TPropertyTab::AssessScroll() {
    // Stacked strips never scroll, and their tabs may use the full width.
    if (Style & Tab::Stacked) {
        TabsRight = Client().right;
        return 0;
    }
    int altLinks = CanScrollLeft, altRechts = CanScrollRight;
    CanScrollLeft = Origin > 0;
    int ende = Client().right;
    // Once the strip can scroll left, the limit for scrolling right is the band edge before the
    // arrows.
    if (CanScrollLeft) {
        TRect a;
        SetRect(a, -1);
        ende = a.right;
    }
    CanScrollRight = 0;
    int letzter = GetEntryCount() - 1;
    if (letzter >= Origin && letzter >= 0) {
        TRect r;
        GetTabRect(r, letzter, -1);
        CanScrollRight = r.right > ende;
    }
    TRect pfeile;
    GetScrollRect(pfeile, -1);
    TabsRight = Pfeile() ? pfeile.left - 8 : Client().right;
    if (Pfeile()) {
        int cx = GetSystemMetrics(SM_CXVSCROLL), cy = GetSystemMetrics(SM_CYHSCROLL);
        // An arrow bitmap is rebuilt when its state changed or it does not exist yet. Without
        // arrows both are cleared.
        if (CanScrollLeft != altLinks || CanScrollRight || LeftArrow.IsNull()) {
            LeftArrow = Pfeilbild(true, CanScrollLeft, cx - 1, cy);
        }
        if (CanScrollRight != altRechts || CanScrollLeft || RightArrow.IsNull()) {
            RightArrow = Pfeilbild(false, CanScrollRight, cx, cy);
        }
    } else {
        LeftArrow = TBitmap();
        RightArrow = TBitmap();
    }
    // A change in either flag repaints the arrow area and re-justifies, because CalculateTabWidths
    // stretches a single row only while no arrows are shown.
    if (CanScrollLeft != altLinks || CanScrollRight != altRechts) {
        TRect r = pfeile;
        r.left -= 8;
        r.top = 0;
        FensterInvalidieren(r, true);
        ReassessTabWidths();
    }
    return Pfeile() ? 1 : 0;
}

int TPropertyTab::AdjustOrigin(int tab) {
    int alt = Origin;
    // Moving left jumps the origin to the tab. Moving right advances it one tab at a time until
    // the tab ends before TabsRight. For example, with widths of 100, TabsRight 250, origin 0 and
    // tab 2, the right edge is 299, the origin becomes 1, the right edge becomes 199, and the loop
    // stops.
    if (tab < Origin) {
        Origin = tab;
    } else {
        TRect r;
        while (Origin < tab && GetTabRect(r, tab, -1) && r.right >= TabsRight) {
            ++Origin;
        }
    }
    // Returns 1 only when the origin moved, after invalidating the band without erasing it.
    if (Origin == alt) {
        return 0;
    }
    TRect a;
    SetRect(a, -1);
    a.right += 1;
    a.bottom += 2;
    FensterInvalidieren(a, false);
    return 1;
}

void TPropertyTab::NextOrigin(int step) {
    int letzter = GetLastTab(0);
    int o = Origin + step;
    // Steps past disabled tabs and clamps to 0 and the last index, accepting those two ends even
    // when they are disabled. For example, with origin 2, step -1 and tab 1 disabled, the origin
    // becomes 0.
    for (;;) {
        if (o >= letzter) {
            o = letzter;
            break;
        }
        if (o <= 0) {
            o = 0;
            break;
        }
        if (IsTabEnabled(o)) {
            break;
        }
        o += step;
    }
    if (o == Origin) {
        return;
    }
    TRect a;
    SetRect(a, -1);
    a.bottom += 2;
    FensterInvalidieren(a, true);
    Origin = o;
    AssessScroll();
    if (IsWindow()) {
        UpdateWindow();
    }
}

void TPropertyTab::RedrawDialogs() {
    TRect c = Client();
    // The page area is the client area below all tab rows, kept off the frame lines that Paint
    // draws.
    PageRect = TRect(1, TabHeight * RowCount + 1, c.right - 2, c.bottom - 2);
    std::set<TPropertyPage*> bewegt;
    for (const TPropertyEntry& e : Entries) {
        // insert().second makes each created page move once, even when it stands under several
        // tabs.
        if (e.Page && e.Page->IsWindow() && bewegt.insert(e.Page).second) {
            e.Page->SetWindowPos(nullptr, PageRect, SWP_NOZORDER);
        }
    }
}

// ---- Colours ----------------------------------------------------------------------------

void TPropertyTab::TabColorChange() {
    // NewShell is set to 1 in this file, which selects the three-dimensional button colours. The
    // other branch draws flat black and white.
    if (NewShell) {
        HighlightColor = kKnopfLicht;
        FaceColor = kKnopfFlaeche;
        ShadowColor = kKnopfSchatten;
    } else {
        HighlightColor = kFensterRahmen;
        FaceColor = kFenster;
        ShadowColor = kFensterRahmen;
    }
    FrameColor = kFensterRahmen;
    if (IsWindow()) {
        Invalidate(true);
    }
}

void TPropertyTab::SetActiveColor(TColor color) {
    ActiveColor = color;
    TRect r;
    // Only the current tab is repainted, since ActiveColor fills only the selected tab under
    // ColorActive.
    if (IsWindow() && GetTabRect(r, CurrentTab, -1)) {
        InvalidateRect(r, true);
    }
}

void TPropertyTab::SetFixedTabWidth(int width) {
    // 0 restores the default width of 64.
    FixedTabWidth = width ? width : 64;
    if (IsWindow()) {
        CalculateTabWidths();
        TRect r;
        SetRect(r, -1);
        InvalidateRect(r, true);
    }
}

void TPropertyTab::SetWideMarginWidth(int width) {
    WideMarginWidth = width;
    if (IsWindow()) {
        CalculateTabWidths();
        TRect r;
        SetRect(r, -1);
        InvalidateRect(r, true);
    }
}

// ---- Painting ---------------------------------------------------------------------------

void TPropertyTab::Paint(TDC& dc, bool, TRect& rect) {
    // The wizard style draws only the etched line at the bottom, with no tabs or page frame.
    if (Style & Tab::WizardFrame) {
        DrawWizardFrame(dc);
        return;
    }
    TRect c = Client();
    // f is the frame of the page area, below the first band of TabHeight.
    TRect f(c.left, c.top + TabHeight, c.right - 1, c.bottom - 1);
    int stufe = dc.SaveDC();
    TRect pfeile;
    GetScrollRect(pfeile, -1);
    if (Pfeile() && !(rect & pfeile).IsEmpty()) {
        TRect l, r;
        GetScrollRect(l, 0);
        GetScrollRect(r, 1);
        if (!LeftArrow.IsNull()) {
            dc.DrawBitmap(l, LeftArrow);
        }
        if (!RightArrow.IsNull()) {
            dc.DrawBitmap(r, RightArrow);
        }
        Linie(dc, HighlightColor, pfeile.left - 8, TabHeight, c.right, TabHeight);
        // The filled gap before the arrows is removed from the clip, so the tab painting that
        // follows can reach at most 4 pixels before the arrows.
        dc.ExcludeClipRect(pfeile);
        dc.FillRect(TRect(pfeile.left - 8, 0, c.right, TabHeight), TBrush(FaceColor));
        dc.ExcludeClipRect(TRect(pfeile.left - 4, 0, c.right, TabHeight));
    }
    // The page frame: highlight on the left, frame colour on the bottom and right, a shadow line
    // inside those two edges, then the face fill.
    if (!(rect & TRect(f.left, f.top, f.right + 1, f.bottom + 1)).IsEmpty()) {
        Linie(dc, HighlightColor, f.left, TabHeight, f.left, f.bottom);
        dc.SelectObject(TPen(FrameColor));
        dc.LineTo(f.right, f.bottom);
        dc.LineTo(f.right, TabHeight);
        TRect i(f.left + 1, f.top + 1, f.right - 1, f.bottom - 1);
        Linie(dc, ShadowColor, i.left, i.bottom, i.right, i.bottom);
        dc.LineTo(i.right, TabHeight);
        dc.FillRect(i, TBrush(FaceColor));
    }
    TRect band;
    SetRect(band, -1);
    band.bottom += 2;
    // The band is grown by two pixels so the baselines under the tabs are painted too.
    if (!(rect & band).IsEmpty()) {
        if (Style & Tab::Stacked) {
            DrawStackedTabs(dc);
        } else {
            DrawTabs(dc);
        }
    }
    dc.RestoreDC(stufe);
    dc.RestoreObjects();
}

void TPropertyTab::DrawTabs(TDC& dc) {
    int x = 0;
    TRect a;
    SetRect(a, -1);
    // Tabs before Origin are skipped by starting there, and drawing stops once x passes TabsRight.
    for (int tab = Origin; tab < GetEntryCount(); ++tab) {
        if (!IsTabVisible(tab)) {
            continue;
        }
        if (x > TabsRight) {
            break;
        }
        int x0 = x;
        DrawTab(dc, x, tab, 0, 1);
        // Unselected tabs get the page frame's highlight line beneath them. The selected tab has
        // no line there, so it stays open towards the page.
        if (!IsTabSelected(tab)) {
            Linie(dc, HighlightColor, x0, TabHeight, x, TabHeight);
            Linie(dc, FaceColor, x0, TabHeight - 1, x, TabHeight - 1);
        }
    }
    // The band to the right of the last tab gets the same baseline and a face fill.
    if (x < a.right) {
        Linie(dc, HighlightColor, x, TabHeight, a.right, TabHeight);
        dc.FillRect(TRect(x, a.top, a.right, a.bottom + 1), TBrush(FaceColor));
    }
}

void TPropertyTab::DrawStackedTabs(TDC& dc) {
    // Drawing starts with the front row (position 0) in the bottom band and moves upward. Only
    // that row touches the page and gets baselines.
    int y = (RowCount - 1) * TabHeight;
    for (int p = 0; p < RowCount; ++p) {
        const TRow& row = Rows[RowOrder[p]];
        int x = 0;
        for (int tab = row.FirstTab; tab <= row.LastTab; ++tab) {
            int x0 = x;
            DrawTab(dc, x, tab, y, p == 0 ? 1 : 0);
            if (p == 0 && !IsTabSelected(tab)) {
                Linie(dc, HighlightColor, x0, y + TabHeight, x, y + TabHeight);
                Linie(dc, FaceColor, x0, y + TabHeight - 1, x, y + TabHeight - 1);
            }
        }
        y -= TabHeight;
    }
}

void TPropertyTab::DrawTab(TDC& dc, int& x, int tab, int y, int frontRow) {
    const TPropertyEntry& e = Entries[std::size_t(tab)];
    int w = e.Width;
    int s = IsTabSelected(tab) ? 1 : 0;
    // The selected tab is one pixel wider to the left and uses the full height, while the others
    // are lowered by 2 pixels. For example, with TabHeight 24, x 0 and w 64, an unselected tab
    // spans l 1 to r 64 and t 2 to bo 22, and the selected one spans l 0, t 0 to bo 24.
    int lift = s ? 0 : 2;
    int l = x + 1 - s, r = x + w, t = y + lift, bo = y + TabHeight - lift;
    TRect k(l + 1, t + 1, r - 2, y + TabHeight + frontRow);

    bool zerrissen = false;
    TRect ausgenommen;
    if (Pfeile()) {
        TRect pfeile;
        GetScrollRect(pfeile, -1);
        int ek = pfeile.left - 8;
        // A tab that runs into the arrow area is cut off with a zigzag edge, and the area past it
        // is removed from the clip.
        if (k.right > ek) {
            int drittel = (TabHeight - t) / 3;
            TPoint zack[] = {{ek + 1, t},
                             {ek + 2, t + drittel},
                             {ek, t + 2 * drittel},
                             {ek + 2, TabHeight - 2},
                             {ek + 1, TabHeight}};
            dc.SelectObject(TPen(ShadowColor));
            dc.Polyline(zack, 5);
            ausgenommen = TRect(ek, t, Client().right, TabHeight);
            dc.ExcludeClipRect(ausgenommen);
            zerrissen = true;
        }
    }
    bool aktivFarbe = (Style & Tab::ColorActive) && s;
    dc.FillRect(k, TBrush(aktivFarbe ? ActiveColor : FaceColor));

    // Outline: highlight up the left side and along the top with a 4-pixel bevel, shadow down the
    // right bevel, and the frame colour as the outermost right line.
    dc.SelectObject(TPen(HighlightColor));
    dc.MoveTo(l, bo);
    dc.LineTo(l, t + 4);
    dc.LineTo(l + 4, t);
    dc.LineTo(r - 4, t);

    dc.SelectObject(TPen(aktivFarbe ? HighlightColor : ShadowColor));
    dc.MoveTo(r - 4, t + 1);
    dc.LineTo(r - 2, t + 3);
    dc.LineTo(r - 2, bo + 1);

    Linie(dc, FrameColor, r - 1, t + 4, r - 1, bo + 1);

    // The corners outside the bevel are filled with the face colour. For an unselected tab, the
    // lowered area above it and its left column are filled as well.
    if (s) {
        TPoint links[] = {{l, t + 4}, {l, t}, {l + 4, t}};
        TPoint rechts[] = {{r, t + 4}, {r, t}, {r - 4, t}};
        Flaeche(dc, links, 3, FaceColor);
        Flaeche(dc, rechts, 3, FaceColor);
    } else {
        Linie(dc, FaceColor, x, y, x, y + TabHeight);
        TPoint oben[] = {{l, t + 4}, {l + 4, t}, {r - 4, t}, {r, t + 4}, {r, y}, {l, y}};
        Flaeche(dc, oben, 6, FaceColor);
    }

    dc.SelectStockObject(BLACK_PEN);
    int stufe = dc.SaveDC();
    TPoint innen[] = {{l + 1, bo + 1}, {l + 1, t + 4}, {l + 4, t + 1},
                      {r - 4, t + 1},  {r - 2, t + 3}, {r - 2, bo + 1}};
    TPoint geraet[6];
    std::copy(std::begin(innen), std::end(innen), geraet);
    // Clip regions use device coordinates, so the inner outline is converted before the text is
    // clipped to it.
    dc.LPtoDP(geraet, 6);
    dc.ExtSelectClipRgn(TRegion::Polygon(geraet, 6, ALTERNATE), RGN_AND);
    if (zerrissen) {
        dc.ExcludeClipRect(ausgenommen);
    }
    dc.SelectObject(s ? BoldFont : Font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(e.Enabled ? kFensterText : kGrauText);
    TRect q(l + 3, t + 3, r - 4, y + TabHeight);
    TRect mass = q;
    int hoehe = dc.DrawText(e.Text.c_str(), -1, mass, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
    // Double-height tabs wrap only when the measured text is clearly taller than one line (more
    // than TextHeight + 4).
    if ((Style & Tab::DoubleHeight) && hoehe > TextHeight + 4) {
        format = DT_WORDBREAK | DT_CENTER;
    }
    TRect textRect = q;
    if ((Style & Tab::UseTabBitmaps) && !TabBitmaps.IsNull() && GetEntryCount() > 0) {
        int bw = TabBitmaps.Width() / GetEntryCount();
        // In masked mode, the lower half of the strip is the mask for the upper half.
        int bh = MaskedBitmaps ? TabBitmaps.Height() / 2 : TabBitmaps.Height();
        int links = q.left + 6;
        int oben = q.top + (q.Height() - bh) / 2;
        TBitmap bild(bw, bh);
        for (int yy = 0; yy < bh; ++yy) {
            for (int xx = 0; xx < bw; ++xx) {
                TColor c = TabBitmaps.GetPixel(tab * bw + xx, yy);
                if (MaskedBitmaps) {
                    // White in the mask lets the tab's face show through.
                    TColor m = TabBitmaps.GetPixel(tab * bw + xx, yy + bh);
                    if (m == TColor::White) {
                        c = aktivFarbe ? ActiveColor : FaceColor;
                    }
                }
                bild.SetPixel(xx, yy, c);
            }
        }
        dc.DrawBitmap(TRect(links, oben, links + bw, oben + bh), bild);
        // The text starts to the right of the image, matching the extra width CalcTabWidth
        // reserved.
        textRect.left += bw + 12;
    }
    dc.DrawText(e.Text.c_str(), -1, textRect, format);
    if (s && HasFocus()) {
        dc.DrawFocusRect(q);
    }
    dc.RestoreDC(stufe);
    // x moves on by the tab's width, so DrawTabs and DrawStackedTabs can place the next tab.
    x += w;
}

void TPropertyTab::DrawWizardFrame(TDC& dc) {
    TRect c = Client();
    dc.FillRect(TRect(c.left, c.bottom - 2, c.right, c.bottom), TBrush(FaceColor));
    // Two lines inset 12 pixels from each side, shadow above highlight, form an etched separator.
    Linie(dc, HighlightColor, 12, c.bottom - 1, c.right - 12, c.bottom - 1);
    Linie(dc, ShadowColor, 12, c.bottom - 2, c.right - 12, c.bottom - 2);
}
