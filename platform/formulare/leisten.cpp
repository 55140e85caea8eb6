// Main menu, tool bar and timers of the forms kit.
#include "platform/formulare/intern.h"

#include <QAction>
#include <QFrame>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace formulare {

// ---- TMenuItem ------------------------------------------------------------------------------

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

// Child items are detached, not deleted; this item leaves its parent, which rebuilds the menu bar.
TMenuItem::~TMenuItem() {
    for (TMenuItem* k : items_) {
        k->parent_ = nullptr;
    }
    if (parent_) {
        parent_->Remove(this);
    }
}

// Each setter ends in Geaendert, so any change rebuilds the whole menu bar.
void TMenuItem::SetCaption(const std::string& text) {
    caption_ = text;
    Geaendert();
}

void TMenuItem::SetShortCut(const std::string& keys) {
    shortCut_ = keys;
    Geaendert();
}

void TMenuItem::SetEnabled(bool e) {
    enabled_ = e;
    Geaendert();
}

void TMenuItem::SetVisible(bool v) {
    visible_ = v;
    Geaendert();
}

void TMenuItem::SetChecked(bool c) {
    checked_ = c;
    Geaendert();
}

void TMenuItem::Add(TMenuItem* item) {
    Insert(Count(), item);
}

// Null or the item itself is ignored. An item already in a menu leaves it first, and the index is
// clamped against the count after that removal.
void TMenuItem::Insert(int i, TMenuItem* item) {
    if (!item || item == this) {
        return;
    }
    if (item->parent_) {
        item->parent_->Remove(item);
    }
    items_.insert(items_.begin() + std::clamp(i, 0, Count()), item);
    item->parent_ = this;
    Geaendert();
}

void TMenuItem::Delete(int i) {
    if (i >= 0 && i < Count()) {
        Remove(items_[std::size_t(i)]);
    }
}

// The item is only detached, not freed; an item not in this menu is ignored.
void TMenuItem::Remove(TMenuItem* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) {
        return;
    }
    items_.erase(it);
    item->parent_ = nullptr;
    Geaendert();
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : int(it - items_.begin());
}

// Disabled items ignore clicks, even when Click is called directly.
void TMenuItem::Click() {
    if (enabled_ && OnClick) {
        OnClick(this);
    }
}

// Only the root item held by a TMainMenu has `menu_`, so changes to a tree that is not attached to
// a main menu rebuild nothing.
void TMenuItem::Geaendert() {
    const TMenuItem* wurzel = this;
    while (wurzel->parent_) {
        wurzel = wurzel->parent_;
    }
    if (wurzel->menu_) {
        wurzel->menu_->Aufbauen();
    }
}

// ---- TMainMenu ------------------------------------------------------------------------------

TMainMenu::TMainMenu(TComponent* AOwner) : TComponent(AOwner), items_(new TMenuItem(this)) {
    // The root item is owned as a component and goes with the main menu.
    items_->menu_ = this;
}

TMainMenu::~TMainMenu() {
    // The link is cut first, so the root item, deleted afterwards by ~TComponent, does not rebuild
    // through a dying menu.
    items_->menu_ = nullptr;
}

namespace {

// Recurses: items with children become submenus, lines become separators and the rest become
// actions. Hidden items and their subtrees are left out.
void MenueFuellen(QMenu* m, const TMenuItem* item) {
    for (int i = 0; i < item->Count(); ++i) {
        TMenuItem* k = item->Items(i);
        if (!k->Visible()) {
            continue;
        }
        if (k->IsLine()) {
            m->addSeparator();
        } else if (k->Count() > 0) {
            QMenu* u = m->addMenu(ZuQ(k->Caption()));
            u->setEnabled(k->Enabled());
            MenueFuellen(u, k);
        } else {
            QAction* a = m->addAction(ZuQ(k->Caption()));
            if (!k->ShortCut().empty()) {
                a->setShortcut(QKeySequence(QString::fromStdString(k->ShortCut())));
            }
            a->setEnabled(k->Enabled());
            // Checkable only while checked, so an unchecked item shows no check mark.
            a->setCheckable(k->Checked());
            a->setChecked(k->Checked());
            a->setStatusTip(ZuQ(k->Hint));
            // Captures the item pointer; the action is rebuilt together with the bar after every
            // change.
            QObject::connect(a, &QAction::triggered, a, [k] { k->Click(); });
        }
    }
}

} // namespace

// The bar is built anew after every change; the old menus go once their event is done.
void TMainMenu::Aufbauen() {
    // Builds only for a live form whose Menu() is this one.
    if (!FormLebt(form_) || form_->Menu() != this) {
        return;
    }
    QMenuBar* leiste = MenueLeiste(form_);
    if (!leiste) {
        return;
    }
    // clear() takes away the actions only. Menus parented to the bar are deleted later, because
    // the rebuild may run inside a slot of one of their actions.
    leiste->clear();
    for (QMenu* alt : leiste->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
        alt->deleteLater();
    }
    for (int i = 0; i < items_->Count(); ++i) {
        TMenuItem* k = items_->Items(i);
        if (!k->Visible()) {
            continue;
        }
        // A top-level item with no children is a plain action on the bar, without a shortcut.
        if (k->Count() == 0) {
            QAction* a = leiste->addAction(ZuQ(k->Caption()));
            a->setEnabled(k->Enabled());
            QObject::connect(a, &QAction::triggered, a, [k] { k->Click(); });
            continue;
        }
        auto* m = new QMenu(ZuQ(k->Caption()), leiste);
        m->setEnabled(k->Enabled());
        MenueFuellen(m, k);
        leiste->addMenu(m);
    }
}

// ---- TToolBar, TToolButton ------------------------------------------------------------------

namespace {

// The frame is both the window and the container of the buttons.
TSteuerImpl* NeueLeiste() {
    auto* w = new QFrame;
    return new TSteuerImpl(w, w);
}

} // namespace

TToolBar::TToolBar(TComponent* AOwner) : TWinControl(AOwner, NeueLeiste()) {
    // A tool bar starts 29 pixels tall and docked at the top.
    SetHeight(29);
    SetAlign(TAlign::alTop);
}

// Only the buttons present now change; buttons added later keep the auto-raise their constructor
// sets.
void TToolBar::SetFlat(bool f) {
    for (int i = 0; i < ControlCount(); ++i) {
        if (auto* k = qobject_cast<QToolButton*>(Controls(i)->Impl()->widget.data())) {
            k->setAutoRaise(f);
        }
    }
}

// The buttons stand side by side from the left, in the order they were made.
void TToolBar::InnenAnordnen() {
    // A separator takes 8 pixels; a button takes its size hint, but at least 23. For a bar 29
    // tall, a button whose hint is 30 wide gets (x, 2, 30, 25), and the next starts at x+30.
    int x = 2;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        QWidget* w = c->Impl()->widget;
        if (!w || !c->Visible()) {
            continue;
        }
        bool trenner = w->property("formulare.trenner").toBool();
        int breite = trenner ? 8 : std::max(23, w->sizeHint().width());
        w->setGeometry(x, 2, breite, std::max(0, Height() - 4));
        x += breite;
    }
}

// NoFocus keeps a click on the button from moving the focus, so the form's active control sees no
// OnExit.
TToolButton::TToolButton(TComponent* AOwner) : TControl(AOwner, new TSteuerImpl(new QToolButton)) {
    auto* k = static_cast<QToolButton*>(Impl()->widget.data());
    k->setAutoRaise(true);
    k->setFocusPolicy(Qt::NoFocus);
    QObject::connect(k, &QToolButton::clicked, k, [this] { Click(); });
    // Lays the bar out again now that the button is fully set up.
    if (Parent()) {
        Parent()->Realign();
    }
}

// False when the image cannot be loaded; the icon keeps the image's own size.
bool TToolButton::LoadGlyph(const std::string& pfad) {
    auto* k = qobject_cast<QToolButton*>(Impl()->widget.data());
    QPixmap p;
    if (!k || !p.load(ZuQ(pfad))) {
        return false;
    }
    k->setIcon(QIcon(p));
    k->setIconSize(p.size());
    return true;
}

// A separator is disabled and loses its icon; the bar's layout gives it 8 pixels.
void TToolButton::SetSeparator(bool s) {
    auto* k = qobject_cast<QToolButton*>(Impl()->widget.data());
    if (k) {
        k->setProperty("formulare.trenner", s);
        k->setEnabled(!s);
        k->setAutoRaise(true);
        k->setIcon(QIcon());
    }
    if (Parent()) {
        Parent()->Realign();
    }
}

// Hidden or disabled buttons ignore clicks, even when Click is called directly.
void TToolButton::Click() {
    if (!Visible() || !Enabled()) {
        return;
    }
    TControl::Click();
}

// ---- TTimer ---------------------------------------------------------------------------------

namespace {
// Program-wide. Setting it stops no running timer; each one follows it at its next Neustarten.
bool gNurManuell = false;
} // namespace

struct TTimer::Uhr {
    QTimer zeit;
};

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), uhr_(new Uhr) {
    // The timeout checks enabled_ again before calling OnTimer.
    QObject::connect(&uhr_->zeit, &QTimer::timeout, &uhr_->zeit, [this] {
        if (enabled_ && OnTimer) {
            OnTimer(this);
        }
    });
    // A new timer starts at once if its default settings allow it.
    Neustarten();
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(int ms) {
    interval_ = ms;
    Neustarten();
}

void TTimer::SetEnabled(bool e) {
    enabled_ = e;
    Neustarten();
}

// Stopping first restarts the full interval after any change; an interval of zero or less never
// runs.
void TTimer::Neustarten() {
    uhr_->zeit.stop();
    if (enabled_ && interval_ > 0 && !gNurManuell) {
        uhr_->zeit.start(interval_);
    }
}

// Fires whether or not gNurManuell is set. It is false when disabled or without an interval, and
// true even without an OnTimer.
bool TTimer::Ausloesen() {
    if (!enabled_ || interval_ <= 0) {
        return false;
    }
    if (OnTimer) {
        OnTimer(this);
    }
    return true;
}

void TTimer::NurManuell(bool an) {
    gNurManuell = an;
}

} // namespace formulare
