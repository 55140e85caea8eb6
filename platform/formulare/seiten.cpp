// The page control and its pages.
#include "platform/formulare/intern.h"

#include <QApplication>
#include <QEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <algorithm>

namespace formulare {

namespace {

// The outer window holds the stacked widget, which is the container of the pages, and the tab bar
// above it.
struct TSeitenImpl : TSteuerImpl {
    TSeitenImpl(QWidget* w, QStackedWidget* s, QTabBar* t)
        : TSteuerImpl(w, s), stapel(s), reiter(t) {}
    QPointer<QStackedWidget> stapel;
    QPointer<QTabBar> reiter;
    // Whether the windows still exist (they go before the page objects when a form ends).
    bool lebt() const { return widget && stapel && reiter; }
    // Pages of the visible tabs, in tab order.
    std::vector<TTabSheet*> reiterSeiten;
    // Set while the tabs are rebuilt, so the currentChanged signals this causes select no page.
    bool aufbau = false;
};

// The cast holds because every TPageControl is made with NeueSeitensteuerung.
TSeitenImpl* SI(const TPageControl* pc) {
    return static_cast<TSeitenImpl*>(pc->Impl());
}

// The page control looks again whether its active page is shown when it is shown or hidden.
class TSichtFilter : public QObject {
public:
    TSichtFilter(QObject* eltern, TPageControl* pc) : QObject(eltern), pc_(pc) {}
    // Watches the page control's own window; returns false so the event goes on.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide) {
            pc_->SichtbarkeitPruefen();
        }
        return false;
    }

private:
    TPageControl* pc_;
};

TSteuerImpl* NeueSeitensteuerung() {
    auto* w = new QWidget;
    auto* s = new QStackedWidget(w);
    s->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* t = new QTabBar(w);
    t->setDrawBase(false);
    t->setExpanding(false);
    return new TSeitenImpl(w, s, t);
}

} // namespace

// ---- TTabSheet ------------------------------------------------------------------------------

namespace {
TSteuerImpl* NeueSeite() {
    auto* w = new QWidget;
    return new TSteuerImpl(w, w);
}
} // namespace

// A page made by a page control joins it at once; the TControl constructor leaves the parenting to
// this step.
TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner, NeueSeite()) {
    if (auto* pc = dynamic_cast<TPageControl*>(AOwner)) {
        SetPageControl(pc);
    }
}

TTabSheet::~TTabSheet() {
    if (pageControl_) {
        pageControl_->SeiteEntfernen(this);
    }
}

void TTabSheet::SetCaption(const std::string& text) {
    text_ = text;
    if (pageControl_) {
        pageControl_->ReiterAufbauen();
    }
}

// Leaves the old page control before joining the new one.
void TTabSheet::SetPageControl(TPageControl* pc) {
    if (pc == pageControl_) {
        return;
    }
    if (pageControl_) {
        pageControl_->SeiteEntfernen(this);
    }
    pageControl_ = pc;
    if (pc) {
        pc->SeiteEinfuegen(this);
    }
}

// The position among all pages, hidden tabs included. With pages A (tab hidden) and B, B has
// PageIndex 1 but TabIndex 0.
int TTabSheet::PageIndex() const {
    if (!pageControl_) {
        return -1;
    }
    for (int i = 0; i < pageControl_->PageCount(); ++i) {
        if (pageControl_->Pages(i) == this) {
            return i;
        }
    }
    return -1;
}

void TTabSheet::SetPageIndex(int i) {
    if (pageControl_) {
        pageControl_->SeiteVerschieben(this, i);
    }
}

// Counts only the visible tabs before this page; a page whose tab is hidden gives -1.
int TTabSheet::TabIndex() const {
    if (!pageControl_ || !tabVisible_) {
        return -1;
    }
    int n = 0;
    for (int i = 0; i < pageControl_->PageCount(); ++i) {
        TTabSheet* s = pageControl_->Pages(i);
        if (s == this) {
            return n;
        }
        n += s->TabVisible() ? 1 : 0;
    }
    return -1;
}

// The tab bar is rebuilt to add or drop this tab.
void TTabSheet::SetTabVisible(bool v) {
    tabVisible_ = v;
    if (pageControl_) {
        pageControl_->ReiterAufbauen();
    }
}

// ---- TPageControl ---------------------------------------------------------------------------

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner, NeueSeitensteuerung()) {
    TSeitenImpl* si = SI(this);
    si->widget->installEventFilter(new TSichtFilter(si->widget, this));
    // The tab index is mapped back to a page through `reiterSeiten`.
    QObject::connect(si->reiter, &QTabBar::currentChanged, si->reiter,
                     [this](int tab) { ReiterGewaehlt(tab); });
}

// Clears each page's back link so their destructors do not call into this page control.
TPageControl::~TPageControl() {
    for (TTabSheet* s : pages_) {
        s->pageControl_ = nullptr;
    }
}

// The page is always listed, but it is placed in the stack only while the windows exist.
void TPageControl::SeiteEinfuegen(TTabSheet* page) {
    pages_.push_back(page);
    if (!SI(this)->lebt()) {
        return;
    }
    page->SetParent(this);
    SI(this)->stapel->addWidget(page->Impl()->widget);
    // The first page added becomes the active page.
    if (!active_) {
        active_ = page;
        SI(this)->stapel->setCurrentWidget(page->Impl()->widget);
    }
    ReiterAufbauen();
    SichtbarkeitPruefen();
}

void TPageControl::SeiteEntfernen(TTabSheet* page) {
    pages_.erase(std::remove(pages_.begin(), pages_.end(), page), pages_.end());
    if (gezeigt_ == page) {
        gezeigt_ = nullptr;
    }
    // Once the windows are gone only the bookkeeping is done.
    if (!SI(this)->lebt()) {
        if (active_ == page) {
            active_ = nullptr;
        }
        return;
    }
    if (QWidget* w = page->Impl()->widget) {
        SI(this)->stapel->removeWidget(w);
    }
    if (gezeigt_ == page) {
        gezeigt_ = nullptr;
    }
    // When the active page is removed, the first remaining page takes over.
    if (active_ == page) {
        active_ = nullptr;
        if (!pages_.empty()) {
            SetActivePage(pages_.front());
        }
    }
    ReiterAufbauen();
}

void TPageControl::SeiteVerschieben(TTabSheet* page, int index) {
    auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it == pages_.end()) {
        return;
    }
    pages_.erase(it);
    // The index is clamped. The active page stays the same; only the tab order changes.
    index = std::clamp(index, 0, int(pages_.size()));
    pages_.insert(pages_.begin() + index, page);
    ReiterAufbauen();
}

// Tabs are rebuilt from scratch for the pages whose tab is visible. If the active page has no tab,
// the bar's current tab is left as Qt sets it.
void TPageControl::ReiterAufbauen() {
    TSeitenImpl* si = SI(this);
    if (!si->lebt()) {
        return;
    }
    si->aufbau = true;
    while (si->reiter->count()) {
        si->reiter->removeTab(0);
    }
    si->reiterSeiten.clear();
    for (TTabSheet* s : pages_) {
        if (s->TabVisible()) {
            si->reiter->addTab(ZuQ(s->Caption()));
            si->reiterSeiten.push_back(s);
        }
    }
    auto it = std::find(si->reiterSeiten.begin(), si->reiterSeiten.end(), active_);
    if (it != si->reiterSeiten.end()) {
        si->reiter->setCurrentIndex(int(it - si->reiterSeiten.begin()));
    }
    si->aufbau = false;
    InnenAnordnen();
}

// The tab bar takes its size hint, capped to the width minus 4, and the stack fills the rest. With
// no visible tabs, the bar is hidden and the frameless stack fills the whole window.
void TPageControl::InnenAnordnen() {
    TSeitenImpl* si = SI(this);
    QWidget* w = si->widget;
    if (!si->lebt()) {
        return;
    }
    bool reiter = !si->reiterSeiten.empty();
    si->reiter->setVisible(reiter);
    int oben = 0;
    if (reiter) {
        oben = si->reiter->sizeHint().height();
        si->reiter->setGeometry(2, 0, std::min(w->width() - 4, si->reiter->sizeHint().width()),
                                oben);
        si->stapel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    } else {
        si->stapel->setFrameStyle(QFrame::NoFrame);
    }
    si->stapel->setGeometry(0, oben, w->width(), std::max(0, w->height() - oben));
}

// Ignored during a rebuild and for an index outside the visible tabs, such as -1 when the bar
// empties.
void TPageControl::ReiterGewaehlt(int tab) {
    TSeitenImpl* si = SI(this);
    if (si->aufbau || tab < 0 || tab >= int(si->reiterSeiten.size())) {
        return;
    }
    TTabSheet* s = si->reiterSeiten[std::size_t(tab)];
    if (s == active_) {
        return;
    }
    // OnChange fires only for a change made by choosing a tab. A refused change rebuilds the tabs,
    // so the bar points at the active page again.
    if (SetActivePage(s)) {
        if (OnChange) {
            OnChange(this);
        }
    } else {
        ReiterAufbauen();
    }
}

// The same page gives true and a page of another control gives false. A null page clears
// `active_`, but the stack keeps its current widget.
bool TPageControl::SetActivePage(TTabSheet* page) {
    if (page == active_) {
        return true;
    }
    if (page && page->PageControl() != this) {
        return false;
    }
    TSeitenImpl* si = SI(this);
    if (!si->lebt()) {
        return false;
    }
    // The control that has the focus on the page left must give it up first.
    QWidget* fokus = QApplication::focusWidget();
    if (active_ && fokus && active_->Impl()->widget &&
        active_->Impl()->widget->isAncestorOf(fokus)) {
        si->widget->setFocus(Qt::OtherFocusReason);
        QWidget* jetzt = QApplication::focusWidget();
        if (jetzt && active_->Impl()->widget->isAncestorOf(jetzt)) {
            return false;
        }
    }
    active_ = page;
    if (page) {
        si->stapel->setCurrentWidget(page->Impl()->widget);
    }
    ReiterAufbauen();
    SichtbarkeitPruefen();
    return true;
}

int TPageControl::ActivePageIndex() const {
    return active_ ? active_->PageIndex() : -1;
}

void TPageControl::SetActivePageIndex(int i) {
    if (i >= 0 && i < PageCount()) {
        SetActivePage(pages_[std::size_t(i)]);
    }
}

// Searches in a circle from the page after `current`. With no current page, or one not found, the
// first step lands on page 0 going forward or on the last page going back. If only `current`
// qualifies, it returns `current` itself.
TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool goForward,
                                      bool checkTabVisible) const {
    int n = PageCount();
    if (!n) {
        return nullptr;
    }
    int start = current ? current->PageIndex() : -1;
    if (start < 0) {
        start = goForward ? n - 1 : 0;
    }
    int i = start;
    for (int k = 0; k < n; ++k) {
        i = goForward ? (i + 1) % n : (i + n - 1) % n;
        TTabSheet* s = pages_[std::size_t(i)];
        if (!checkTabVisible || s->TabVisible()) {
            return s;
        }
    }
    return nullptr;
}

void TPageControl::SelectNextPage(bool goForward, bool checkTabVisible) {
    // Only a different page is activated.
    if (TTabSheet* s = FindNextPage(active_, goForward, checkTabVisible); s && s != active_) {
        SetActivePage(s);
    }
}

// The page shown is the active page while the page control is shown. A change hides the
// page left first, then shows the page entered.
void TPageControl::SichtbarkeitPruefen() {
    if (!SI(this)->lebt() || gFormAbbau > 0) {
        return;
    }
    QWidget* w = Impl()->widget;
    // isVisible is false while any ancestor is hidden, so a page control on a hidden form shows no
    // page.
    TTabSheet* soll = w && w->isVisible() ? active_ : nullptr;
    if (soll == gezeigt_) {
        return;
    }
    TTabSheet* alt = gezeigt_;
    gezeigt_ = soll;
    if (alt && alt->OnHide) {
        alt->OnHide(alt);
    }
    // OnHide may have changed the shown page through a nested call; then this OnShow is skipped.
    if (soll && soll == gezeigt_ && soll->OnShow) {
        soll->OnShow(soll);
    }
}

} // namespace formulare
