// Components, lists, the base of all controls, alignment and the focus rules.
#include "platform/formulare/intern.h"

#include <QApplication>
#include <QFont>
#include <QStringDecoder>
#include <QTimer>
#include <algorithm>

namespace formulare {

namespace {

// Name of the Qt property that ties a screen window to its control as a `void*`; SteuerAnmelden
// sets it, SteuerZu and FokusSteuerZu read it, and ~TControl clears it.
const char* const kSteuer = "formulare.steuer";

// The focus watcher: one for the program, made with the first control.
bool gImVerlassen = false;
// The window that received a focus move which OnExit undid, and whether its mouse press has
// arrived yet; KlickVerworfen uses both to drop that press and its release.
QPointer<QWidget> gVerworfen;
bool gVerworfenGedrueckt = false;

// Declared ahead because FokusWaechterAnmelden connects it before its body appears.
void FokusGewechselt(QWidget* alt, QWidget* neu);

// Runs for every registered control but connects only once. Without a QApplication it returns
// before setting the flag, so a control made later tries again.
void FokusWaechterAnmelden() {
    static bool angemeldet = false;
    if (angemeldet || !qApp) {
        return;
    }
    angemeldet = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &FokusGewechselt);
}

// Marks `w`. If a press reaches KlickVerworfen before the zero-delay timer runs, the mark stays
// until that press is released. Otherwise the timer clears it, so a later real click on `w` is not
// lost.
void KlickVerwerfen(QWidget* w) {
    gVerworfen = w;
    gVerworfenGedrueckt = false;
    // A focus move by the keyboard brings no press: forget the mark once the event is done.
    QTimer::singleShot(0, qApp, [] {
        if (!gVerworfenGedrueckt) {
            gVerworfen = nullptr;
        }
    });
}

// The rule of the form's active control: leaving it runs its OnExit, which may take the focus
// back; entering one runs its OnEnter. Focus that goes to another window (a message box)
// leaves the form's active control as it is.
void FokusGewechselt(QWidget*, QWidget* neu) {
    // gImVerlassen ignores the focus changes an OnExit makes itself, since this slot is re-entered
    // while OnExit runs. During a form's takedown nothing fires. A null `neu` means the focus left
    // the program.
    if (gImVerlassen || gFormAbbau > 0 || !neu) {
        return;
    }
    // Focus inside a window that has no form (a message box), or on a form that has ended, leaves
    // the stored active control untouched.
    TForm* form = FormZu(neu);
    if (!form || !FormLebt(form)) {
        return;
    }
    // A reference, so that the assignment further down updates what the form keeps as its active
    // window.
    QPointer<QWidget>& aktiv = AktivesFenster(form);
    TWinControl* neuS = FokusSteuerZu(neu);
    TWinControl* altS = aktiv ? FokusSteuerZu(aktiv) : nullptr;
    // Both windows map up to their nearest windowed control. Focus moving between the inner
    // windows of one control therefore fires neither OnExit nor OnEnter.
    if (altS == neuS) {
        return;
    }
    if (altS && altS->OnExit) {
        gImVerlassen = true;
        altS->OnExit(altS);
        gImVerlassen = false;
        // OnExit may have closed the form; nothing of it may be touched then.
        if (!FormLebt(form)) {
            return;
        }
        QWidget* jetzt = QApplication::focusWidget();
        TWinControl* jetztS = jetzt ? FokusSteuerZu(jetzt) : nullptr;
        // Judged by where the focus is now, not by the control OnExit was meant to lose it to.
        if (jetztS == altS) {
            // The control kept the focus: the move is undone, and so is the click behind it.
            KlickVerwerfen(neu);
            return;
        }
        // OnExit sent the focus to a third control; that one is entered instead. If the focus went
        // nowhere known, the active control is cleared and no OnEnter runs.
        if (jetztS != neuS) {
            neuS = jetztS;
        }
    }
    // Stores the control's own window rather than the inner window that took the focus, so the
    // next comparison through FokusSteuerZu finds the same control.
    aktiv = neuS ? neuS->Impl()->widget : QPointer<QWidget>();
    if (neuS && neuS->OnEnter) {
        neuS->OnEnter(neuS);
    }
}

// Compares upper-cased, so case does not matter: "Courier New" becomes "COURIER NEW" and gives
// "Liberation Mono". An unlisted family is passed on unchanged.
QString Familie(const std::string& name) {
    QString n = ZuQ(name).toUpper();
    if (n.isEmpty() || n == "MS SANS SERIF" || n == "MS SHELL DLG" || n == "ARIAL") {
        return QStringLiteral("Liberation Sans");
    }
    if (n == "ARIAL NARROW") {
        return QStringLiteral("Liberation Sans Narrow");
    }
    if (n == "TIMES NEW ROMAN") {
        return QStringLiteral("Liberation Serif");
    }
    if (n == "COURIER NEW") {
        return QStringLiteral("Liberation Mono");
    }
    return ZuQ(name);
}

// A control that goes out of sight while it has the focus leaves it with its parent, as the
// window system does, and not with whichever control follows in the tab order: Enter then
// reaches the form's default button (a wizard's "Fertig" that replaces its "Weiter"), never a
// "Abbrechen" that happens to come next.
void FokusAnElternAbgeben(QWidget* w) {
    // Acts only when the focus is on `w` itself or on a window inside it.
    QWidget* fokus = QApplication::focusWidget();
    if (!w || !fokus || !(fokus == w || w->isAncestorOf(fokus))) {
        return;
    }
    // Gives the focus to the first visible ancestor, which may be the top-level window itself. If
    // it reaches a hidden top-level window, it stops without moving the focus.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (p->isVisible()) {
            p->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (p->isWindow()) {
            return;
        }
    }
}

} // namespace

// Tested only as greater than zero, so nested takedowns can each add and remove one.
int gFormAbbau = 0;

// ---- helpers ----------------------------------------------------------------------------

bool AnsiDarstellbar(const QString& s) {
    // Windows-1252 holds U+0000..U+007F, U+00A0..U+00FF and 27 characters of 0x80..0x9F.
    static const char16_t kZusatz[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018,
                                       0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
                                       0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    // Checks each UTF-16 unit. ASCII and U+00A0..U+00FF pass at once; any other unit passes only
    // if it is listed. An empty text gives true.
    for (QChar c : s) {
        char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            continue;
        }
        if (std::find(std::begin(kZusatz), std::end(kZusatz), u) == std::end(kZusatz)) {
            return false;
        }
    }
    return true;
}

// One per UTF-16 unit, with each '\n' counting two to match the CR LF that TStrings::Text joins
// with: "ab\ncd" gives 6.
int AnsiLaenge(const QString& s) {
    int n = 0;
    for (QChar c : s) {
        n += c == QLatin1Char('\n') ? 2 : 1;
    }
    return n;
}

// The sign of Height is dropped and at least one pixel is kept: -13 gives 13 px, 0 gives 1 px.
QFont SchriftAus(const TFont& f) {
    QFont q(Familie(f.Name));
    q.setPixelSize(std::max(1, std::abs(f.Height)));
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    return q;
}

void SteuerAnmelden(QWidget* w, TControl* c) {
    // Registering the watcher here means the first control made brings it up.
    w->setProperty(kSteuer, QVariant::fromValue<void*>(c));
    FokusWaechterAnmelden();
}

// Climbs parent windows until one is registered. The top-level window's own property is still read
// before the loop stops there, so a form's window finds the form.
TControl* SteuerZu(QWidget* w) {
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        QVariant v = w->property(kSteuer);
        if (v.isValid() && v.value<void*>()) {
            return static_cast<TControl*>(v.value<void*>());
        }
        if (w->isWindow()) {
            break;
        }
    }
    return nullptr;
}

// Unlike SteuerZu, it passes over registered controls that are not windowed (labels, tool buttons)
// and keeps climbing, so focus maps to the windowed control that holds it.
TWinControl* FokusSteuerZu(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        QVariant v = w->property(kSteuer);
        if (v.isValid() && v.value<void*>()) {
            if (auto* wc = dynamic_cast<TWinControl*>(static_cast<TControl*>(v.value<void*>()))) {
                return wc;
            }
        }
        if (w->isWindow()) {
            break;
        }
    }
    return nullptr;
}

// Swallows the press on the marked window and notes it. The release clears the mark and is
// swallowed only if that press was seen, so a lone release goes through.
bool KlickVerworfen(QWidget* w, bool loslassen) {
    if (!gVerworfen || gVerworfen != w) {
        return false;
    }
    if (!loslassen) {
        gVerworfenGedrueckt = true;
        return true;
    }
    bool war = gVerworfenGedrueckt;
    gVerworfen = nullptr;
    gVerworfenGedrueckt = false;
    return war;
}

// ---- TComponent ---------------------------------------------------------------------------

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner) {
    // Joining the owner's list makes the owner delete this component and lets FindComponent reach
    // it.
    if (owner_) {
        owner_->components_.push_back(this);
    }
}

TComponent::~TComponent() {
    // Owned components go first, the last made first.
    while (!components_.empty()) {
        TComponent* c = components_.back();
        delete c;
    }
    if (owner_) {
        auto& v = owner_->components_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

// Searches direct children first, then descends into each child in order; the first match wins,
// and null means none.
TComponent* TComponent::FindComponent(const std::string& name) const {
    for (TComponent* c : components_) {
        if (c->Name == name) {
            return c;
        }
    }
    for (TComponent* c : components_) {
        if (TComponent* t = c->FindComponent(name)) {
            return t;
        }
    }
    return nullptr;
}

// ---- TStrings -------------------------------------------------------------------------------

int TStrings::Add(const std::string& s) {
    // Goes through the virtual Insert, so each list type stores it its own way. It returns the old
    // count, which is the new line's index.
    int i = Count();
    Insert(i, s);
    return i;
}

// Exact, case-sensitive comparison; -1 when absent.
int TStrings::IndexOf(const std::string& s) const {
    for (int i = 0; i < Count(); ++i) {
        if (Get(i) == s) {
            return i;
        }
    }
    return -1;
}

// Lines are joined with CR LF and no trailing break, so {"a","b"} gives "a\r\nb" and an empty list
// gives "".
std::string TStrings::Text() const {
    std::string r;
    for (int i = 0; i < Count(); ++i) {
        if (i) {
            r += "\r\n";
        }
        r += Get(i);
    }
    return r;
}

// CR, LF and a CR LF pair each end one line: "a\r\nb\n" gives {"a","b"}. A blank middle line
// survives ("a\n\nb" gives three), but a final break adds no empty line.
void TStrings::SetText(const std::string& text) {
    std::vector<std::string> zeilen;
    std::string z;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            zeilen.push_back(z);
            z.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            z += c;
        }
    }
    if (!z.empty()) {
        zeilen.push_back(z);
    }
    Assign(zeilen);
}

// Rebuilds through Clear and Add, so any list type's own storage rules apply.
void TStrings::Assign(const std::vector<std::string>& zeilen) {
    Clear();
    for (const std::string& z : zeilen) {
        Add(z);
    }
}

// An index out of range gives an empty string rather than failing.
std::string TStringList::Get(int i) const {
    return i >= 0 && i < Count() ? zeilen_[std::size_t(i)] : std::string();
}

// An index out of range is ignored.
void TStringList::Put(int i, const std::string& s) {
    if (i >= 0 && i < Count()) {
        zeilen_[std::size_t(i)] = s;
    }
}

// The index is clamped, so -5 puts the line first and any index past the end appends it.
void TStringList::Insert(int i, const std::string& s) {
    i = std::clamp(i, 0, Count());
    zeilen_.insert(zeilen_.begin() + i, s);
}

void TStringList::Delete(int i) {
    if (i >= 0 && i < Count()) {
        zeilen_.erase(zeilen_.begin() + i);
    }
}

// ---- TControl -------------------------------------------------------------------------------

TControl::TControl(TComponent* AOwner, TSteuerImpl* impl) : TComponent(AOwner), impl_(impl) {
    // The window is tagged before parenting, so lookups and the focus watcher can find this
    // control from then on.
    SteuerAnmelden(impl_->widget, this);
    // A control made by a container goes into it; forms are windows of their own.
    auto* eltern = dynamic_cast<TWinControl*>(AOwner);
    // Pages are placed by their page control through SetPageControl, and windows marked as form
    // windows stay top-level.
    if (eltern && !dynamic_cast<TPageControl*>(AOwner) &&
        !impl_->widget->property("formulare.formfenster").toBool()) {
        SetParent(eltern);
    }
}

// Takes this control out of both of the parent's lists so the parent never holds a stale pointer.
TControl::~TControl() {
    if (parent_) {
        auto& v = parent_->controls_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        auto& t = parent_->tabFolge_;
        t.erase(std::remove(t.begin(), t.end(), this), t.end());
    }
    if (impl_->widget) {
        // The tag is cleared before deletion, so a focus change raised while the window dies does
        // not lead back to this half-destroyed control.
        impl_->widget->setProperty(kSteuer, QVariant());
        // The QPointer is null if Qt already deleted the window together with its parent; then
        // nothing is deleted twice.
        delete impl_->widget.data();
    }
}

void TControl::SetParent(TWinControl* parent) {
    // Re-parenting to the same parent, or to itself, does nothing.
    if (parent == parent_ || parent == this) {
        return;
    }
    TWinControl* alt = parent_;
    if (alt) {
        auto& v = alt->controls_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        auto& t = alt->tabFolge_;
        t.erase(std::remove(t.begin(), t.end(), this), t.end());
    }
    parent_ = parent;
    QWidget* w = impl_->widget;
    if (parent_) {
        parent_->controls_.push_back(this);
        if (w) {
            // The position is saved and restored around the reparenting.
            QPoint pos = w->pos();
            w->setParent(parent_->Impl()->behaelter);
            w->move(pos);
            // The pages of a page control are shown by the page control alone.
            if (!dynamic_cast<TPageControl*>(parent_)) {
                // Qt leaves a reparented window hidden, so the control's own visibility is applied
                // again.
                w->setVisible(visible_);
            }
        }
        // The new parent lays out around the newcomer, and the old parent closes the gap it
        // leaves.
        parent_->Realign();
    } else if (w) {
        // Without a parent the window becomes a top-level window of its own.
        w->setParent(nullptr);
    }
    if (alt) {
        alt->Realign();
    }
}

// Starts with this control, so a form returns itself; otherwise it returns the nearest form up the
// parent chain.
TForm* TControl::ParentForm() const {
    const TControl* c = this;
    while (c) {
        if (auto* f = dynamic_cast<const TForm*>(c)) {
            return const_cast<TForm*>(f);
        }
        c = c->parent_;
    }
    return nullptr;
}

// Every geometry getter gives 0 once the window is gone.
int TControl::Left() const {
    return impl_->widget ? impl_->widget->x() : 0;
}
int TControl::Top() const {
    return impl_->widget ? impl_->widget->y() : 0;
}
int TControl::Width() const {
    return impl_->widget ? impl_->widget->width() : 0;
}
int TControl::Height() const {
    return impl_->widget ? impl_->widget->height() : 0;
}
// Each single setter goes through SetBounds so the label fitting and realignment run as well.
void TControl::SetLeft(int x) {
    SetBounds(x, Top(), Width(), Height());
}
void TControl::SetTop(int y) {
    SetBounds(Left(), y, Width(), Height());
}
void TControl::SetWidth(int w) {
    SetBounds(Left(), Top(), w, Height());
}
void TControl::SetHeight(int h) {
    SetBounds(Left(), Top(), Width(), h);
}

// Negative sizes become 0.
void TControl::SetBounds(int x, int y, int w, int h) {
    if (QWidget* q = impl_->widget) {
        q->setGeometry(x, y, std::max(0, w), std::max(0, h));
    }
    // A label is never cut below its text.
    if (auto* l = dynamic_cast<TLabel*>(this)) {
        l->HoeheEinpassen();
    }
    // For an aligned control, the parent's Realign runs next and may override what was just set.
    // An alTop control keeps its new height but gets the parent's position and width.
    if (parent_ && align_ != TAlign::alNone) {
        parent_->Realign();
    }
    // A container lays its own children out for the new size straight away.
    if (auto* wc = dynamic_cast<TWinControl*>(this)) {
        wc->Realign();
    }
}

// The client area is the inner container when there is one, otherwise the window itself.
int TControl::ClientWidth() const {
    QWidget* b = impl_->behaelter ? impl_->behaelter : impl_->widget;
    return b ? b->width() : 0;
}

int TControl::ClientHeight() const {
    QWidget* b = impl_->behaelter ? impl_->behaelter : impl_->widget;
    return b ? b->height() : 0;
}

// The focus is handed up before hiding, so it does not pass to whatever control follows in the tab
// order.
void TControl::SetVisible(bool v) {
    if (v == visible_) {
        return;
    }
    visible_ = v;
    if (!v) {
        FokusAnElternAbgeben(impl_->widget);
    }
    // Without a parent only the flag is stored; SetParent applies it later. Inside a page control,
    // the page control decides what is shown.
    if (impl_->widget && parent_ && !dynamic_cast<TPageControl*>(parent_)) {
        impl_->widget->setVisible(v);
    }
    if (parent_ && align_ != TAlign::alNone) {
        parent_->Realign();
    }
}

// Qt's isVisible is false while any ancestor is hidden, so this can be false while Visible() is
// true.
bool TControl::Showing() const {
    return impl_->widget && impl_->widget->isVisible();
}

void TControl::SetEnabled(bool e) {
    enabled_ = e;
    if (impl_->widget) {
        impl_->widget->setEnabled(e);
    }
}

void TControl::SetAlign(TAlign a) {
    align_ = a;
    if (parent_) {
        parent_->Realign();
    }
}

void TControl::SetFont(const TFont& f) {
    font_ = f;
    fontGesetzt_ = true;
    if (impl_->widget) {
        impl_->widget->setFont(SchriftAus(f));
    }
}

void TControl::SetHint(const std::string& hint) {
    hint_ = hint;
    if (impl_->widget) {
        // ShowHint is read only here; a later change of ShowHint shows up only after SetHint runs
        // again.
        impl_->widget->setToolTip(ShowHint ? ZuQ(hint) : QString());
    }
}

std::string TControl::Caption() const {
    return {};
}

void TControl::SetCaption(const std::string&) {}

// Returns the screen window itself; null once it is gone.
HWND TControl::Handle() const {
    return impl_->widget.data();
}

void TControl::Click() {
    if (OnClick) {
        OnClick(this);
    }
}

void TControl::DblClick() {
    if (OnDblClick) {
        OnDblClick(this);
    }
}

// ---- TWinControl ----------------------------------------------------------------------------

namespace {

// Lays out the children again whenever the control's window changes its size.
class TAusrichtFilter : public QObject {
public:
    // The widget owns the filter as its QObject parent, so the filter goes away with the widget.
    TAusrichtFilter(QObject* eltern, TWinControl* s) : QObject(eltern), s_(s) {}
    bool eventFilter(QObject*, QEvent* e) override {
        // Returns false, so the resize still reaches the widget. Nothing is laid out while a form
        // is being taken down.
        if (e->type() == QEvent::Resize && gFormAbbau == 0) {
            s_->Realign();
        }
        return false;
    }

private:
    TWinControl* s_;
};

} // namespace

// The inner container gets a filter of its own when it differs from the outer window, since its
// size is what Realign works from.
TWinControl::TWinControl(TComponent* AOwner, TSteuerImpl* impl) : TControl(AOwner, impl) {
    QWidget* w = Impl()->widget;
    w->installEventFilter(new TAusrichtFilter(w, this));
    QWidget* b = Impl()->behaelter;
    if (b && b != w) {
        b->installEventFilter(new TAusrichtFilter(b, this));
    }
}

// The children are destroyed after this window's lists are gone. Clearing their parent_ keeps
// their destructors from touching those lists; ~TControl then deletes this window and, through Qt
// parenting, theirs too.
TWinControl::~TWinControl() {
    for (TControl* c : controls_) {
        c->parent_ = nullptr;
    }
}

void TWinControl::SetFocus() {
    if (QWidget* w = Impl()->widget) {
        w->setFocus(Qt::OtherFocusReason);
    }
}

// Focus on a window inside a windowed child maps to that child, so a container is not Focused()
// while one of its children has the focus.
bool TWinControl::Focused() const {
    QWidget* f = QApplication::focusWidget();
    return f && FokusSteuerZu(f) == this;
}

// False while any ancestor is hidden, as isVisible considers the whole chain.
bool TWinControl::CanFocus() const {
    QWidget* w = Impl()->widget;
    return w && w->isVisible() && w->isEnabled();
}

// Keeps the stored order of entries that are still children, then appends windowed children not
// yet in it, in `controls_` order. For example, stored {B} with children {A, B, label} gives {B,
// A}. The result is stored back.
std::vector<TWinControl*> TWinControl::TabFolge() const {
    std::vector<TWinControl*> folge;
    for (TWinControl* c : tabFolge_) {
        if (std::find(controls_.begin(), controls_.end(), c) != controls_.end()) {
            folge.push_back(c);
        }
    }
    for (TControl* c : controls_) {
        auto* wc = dynamic_cast<TWinControl*>(c);
        if (wc && std::find(folge.begin(), folge.end(), wc) == folge.end()) {
            folge.push_back(wc);
        }
    }
    tabFolge_ = folge;
    return folge;
}

// -1 when there is no parent.
int TWinControl::TabOrder() const {
    if (!Parent()) {
        return -1;
    }
    const std::vector<TWinControl*> folge = Parent()->TabFolge();
    auto it = std::find(folge.begin(), folge.end(), this);
    return it == folge.end() ? -1 : int(it - folge.begin());
}

// The position is clamped: 99 with three siblings puts this control last.
void TWinControl::SetTabOrder(int n) {
    TWinControl* p = Parent();
    if (!p) {
        return;
    }
    std::vector<TWinControl*> folge = p->TabFolge();
    folge.erase(std::remove(folge.begin(), folge.end(), this), folge.end());
    n = std::clamp(n, 0, int(folge.size()));
    folge.insert(folge.begin() + n, this);
    p->tabFolge_ = folge;
}

// The window system's rule of alignment: top, bottom, left and right controls take their
// strips of what is left, in their order, and the client control takes the rest.
void TWinControl::Realign() {
    // Without an inner container only InnenAnordnen runs.
    QWidget* b = Impl()->behaelter;
    if (b) {
        // `rest` shrinks as strips are taken. In a 200×100 container, an alTop of height 20 leaves
        // y 20..99. An alBottom of height 10 then sits at y 99+1-10 = 90, since QRect's bottom is
        // inclusive, and leaves 20..89. An alClient gets (0, 20, 200, 70).
        QRect rest(0, 0, b->width(), b->height());
        const TAlign reihe[] = {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight,
                                TAlign::alClient};
        for (TAlign a : reihe) {
            // Within one kind, the order of `controls_` decides which strip lies outermost.
            for (TControl* c : controls_) {
                QWidget* w = c->Impl()->widget;
                if (c->Align() != a || !c->Visible() || !w) {
                    continue;
                }
                switch (a) {
                case TAlign::alTop:
                    w->setGeometry(rest.left(), rest.top(), rest.width(), w->height());
                    rest.setTop(rest.top() + w->height());
                    break;
                case TAlign::alBottom:
                    w->setGeometry(rest.left(), rest.bottom() + 1 - w->height(), rest.width(),
                                   w->height());
                    rest.setBottom(rest.bottom() - w->height());
                    break;
                case TAlign::alLeft:
                    w->setGeometry(rest.left(), rest.top(), w->width(), rest.height());
                    rest.setLeft(rest.left() + w->width());
                    break;
                case TAlign::alRight:
                    w->setGeometry(rest.right() + 1 - w->width(), rest.top(), w->width(),
                                   rest.height());
                    rest.setRight(rest.right() - w->width());
                    break;
                case TAlign::alClient:
                    w->setGeometry(rest);
                    break;
                case TAlign::alNone:
                    break;
                }
                // A hidden window gets its resize only when shown: lay out its inside now.
                if (auto* wc = dynamic_cast<TWinControl*>(c)) {
                    wc->Realign();
                }
            }
        }
    }
    // The hook for a control's own layout; it runs even without an inner container.
    InnenAnordnen();
}

} // namespace formulare
