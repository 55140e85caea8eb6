// Forms, their modal loop, the kit's application object, the screen and text metrics.
#include "platform/formulare/intern.h"

#include "platform/qt/aktivierung.h"
#include "platform/qt/fenster.h"
#include "platform/kern/messagebox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <map>
#include <set>

namespace formulare {

namespace {

// Name of the property on a form's top-level window that holds the TForm pointer. The constructor
// sets it, the destructor clears it, and FormZu reads it through window().
const char* const kForm = "formulare.form";
// Event type for posted messages, offset from QEvent::User so it cannot clash with Qt's own types.
// PostMessage posts it, and TFormFenster::event turns it into Perform.
const QEvent::Type kBotschaft = QEvent::Type(QEvent::User + 0x2F0);

// Registry of live forms, filled by the constructor and emptied by the destructor. FormLebt checks
// it, so a pointer taken from a window property or held by a queued lambda counts only while its
// form exists.
std::set<const TForm*>& Formen() {
    static std::set<const TForm*> f;
    return f;
}

// The modal hook installed by SetFormModalHaken. It stays empty until one is set, and ShowModal
// skips it while empty.
TFormModalHaken& ModalHaken() {
    static TFormModalHaken h;
    return h;
}

// Carries a copy of the message through Qt's queue to the form window's event handler.
struct TBotschaftEreignis : QEvent {
    explicit TBotschaftEreignis(const TMessage& m) : QEvent(kBotschaft), msg(m) {}
    TMessage msg;
};

// Where Tab can go, in the order it goes: each control that takes the focus, then the inner
// windows of a control that takes none itself (a radio group's buttons, a page control's
// tabs), then its controls in their tab order. `marke` is the control with the focus when it
// is no stop itself, so that Tab goes on from its place.
struct TTabStopp {
    QWidget* fenster;
    bool marke;
};

// Depth first: a control's own stop comes before the stops of its children. A hidden or disabled
// control is skipped together with its whole subtree, because the continue comes before the
// recursion.
void TabStoppsSammeln(const TWinControl* eltern, const TWinControl* fokus,
                      std::vector<TTabStopp>& stopps) {
    for (TWinControl* c : eltern->TabFolge()) {
        QWidget* w = c->Impl()->widget;
        if (!w || !w->isVisible() || !w->isEnabled()) {
            continue;
        }
        // Remembers the count so the code can tell whether this control added any stop.
        const std::size_t vorher = stopps.size();
        if (w->focusPolicy() & Qt::TabFocus) {
            stopps.push_back({w, false});
        } else {
            for (QWidget* k : w->findChildren<QWidget*>()) {
                // FokusSteuerZu(k) == c takes only inner windows of c itself. Windows that belong
                // to nested controls are collected when the recursion reaches those controls.
                if ((k->focusPolicy() & Qt::TabFocus) && k->isVisible() && k->isEnabled() &&
                    FokusSteuerZu(k) == c) {
                    stopps.push_back({k, false});
                }
            }
        }
        // The focused control added no stop, so a marker records its place. TabWeiter never moves
        // the focus onto a marker.
        if (c == fokus && stopps.size() == vorher) {
            stopps.push_back({w, true});
        }
        TabStoppsSammeln(c, fokus, stopps);
    }
}

// Tab and Shift+Tab on a form: the next (or previous) stop in the forms' own tab order, round
// the form. Our rule, not the window system's focus chain, which follows the order the windows
// were made in and differs between platforms.
bool TabWeiter(TForm* form, bool vor) {
    QWidget* fokus = QApplication::focusWidget();
    // A focus outside this form counts as no focus.
    TWinControl* fokusSteuer = fokus && FormZu(fokus) == form ? FokusSteuerZu(fokus) : nullptr;
    std::vector<TTabStopp> stopps;
    TabStoppsSammeln(form, fokusSteuer, stopps);
    int n = int(stopps.size());
    int hier = -1;
    for (int i = 0; i < n && fokus; ++i) {
        QWidget* s = stopps[std::size_t(i)].fenster;
        // A stop also matches when the focus lies inside it, for example in the line edit of a
        // combo box.
        if (s == fokus || s->focusProxy() == fokus || s->isAncestorOf(fokus)) {
            hier = i;
            break;
        }
    }
    // At most n steps, so the loop ends even when every stop is a marker. C++ % can give a
    // negative result, hence the + n. With n = 4, going forward from hier = 3 gives 0, and going
    // backward from hier = 0 gives ((−1) % 4 + 4) % 4 = 3. Without a current place, forward starts
    // at 0 and backward at n − 1.
    for (int schritt = 1; schritt <= n; ++schritt) {
        int i = hier < 0 ? (vor ? schritt - 1 : n - schritt)
                         : ((hier + (vor ? schritt : -schritt)) % n + n) % n;
        const TTabStopp& s = stopps[std::size_t(i)];
        if (!s.marke) {
            // When the only stop is the focused widget, the key is still taken, but the focus is
            // not set again.
            if (s.fenster != fokus) {
                s.fenster->setFocus(vor ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            }
            return true;
        }
    }
    // False when there is no stop, so focusNextPrevChild falls back to Qt's focus chain.
    return false;
}

// The window of a form: a menu bar (when the form has a menu) above the client area.
class TFormFenster : public QWidget {
public:
    // A Qt::Window with a parent is a top-level window owned by the caller's window. innen is the
    // client area that holds the controls.
    TFormFenster(QWidget* besitzer, TForm* f) : QWidget(besitzer, Qt::Window), form(f) {
        innen = new QWidget(this);
        setProperty("formulare.formfenster", true);
    }
    TForm* form;
    QWidget* innen;
    QMenuBar* leiste = nullptr;
    // A QPointer, so it turns null when its widget is deleted. ActiveControl reads it.
    QPointer<QWidget> aktiv;

    // The menu bar's height, or 0 when there is no bar or it is hidden. SetClientHeight adds it
    // and InnenAnordnen subtracts it.
    int LeistenHoehe() const {
        return leiste && !leiste->isHidden() ? leiste->sizeHint().height() : 0;
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        // Ignored so that Qt does not close the window itself. The form's own close rules hide it
        // when they allow, and without the close box nothing happens.
        e->ignore();
        form->TitelleisteSchliessen();
    }
    void showEvent(QShowEvent* e) override {
        QWidget::showEvent(e);
        // Shows and hides started by the window system (spontaneous) do not fire OnShow or OnHide.
        // Only those the program asks for do.
        if (!e->spontaneous() && form->OnShow) {
            form->OnShow(form);
        }
    }
    void hideEvent(QHideEvent* e) override {
        QWidget::hideEvent(e);
        if (!e->spontaneous() && form->OnHide) {
            form->OnHide(form);
        }
    }
    void keyPressEvent(QKeyEvent* e) override {
        // Only Enter and Escape without modifiers, or from the keypad, count as dialog keys.
        // Anything else goes to the base class.
        if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
            if (DialogTaste(form, e->key())) {
                e->accept();
                return;
            }
        }
        QWidget::keyPressEvent(e);
    }
    bool focusNextPrevChild(bool vor) override {
        // The forms' own tab order comes first. Qt's chain is used only when the form has no stop.
        return TabWeiter(form, vor) || QWidget::focusNextPrevChild(vor);
    }
    bool event(QEvent* e) override {
        if (e->type() == kBotschaft) {
            // A posted message is handled through Perform, so Dispatch sees it just as it sees a
            // direct Perform.
            form->Perform(static_cast<TBotschaftEreignis*>(e)->msg.Msg,
                          static_cast<TBotschaftEreignis*>(e)->msg.WParam,
                          static_cast<TBotschaftEreignis*>(e)->msg.LParam);
            return true;
        }
        return QWidget::event(e);
    }
};

TFormFenster* FF(const TForm* f) {
    return static_cast<TFormFenster*>(f->Impl()->widget.data());
}

TSteuerImpl* NeuesFormFenster(TForm* f) {
    // The owner is the application's Handle, read as a QWidget. TSteuerImpl gets both the window
    // and its client area.
    auto* w = new TFormFenster(static_cast<QWidget*>(Application->Handle), f);
    return new TSteuerImpl(w, w->innen);
}

// Builds the flags from nothing on each call, so all three setters pass the full current state.
// setWindowFlags hides a visible window, which is why it is shown again afterwards.
void FensterArtSetzen(TFormFenster* w, TBorderStyle rand, bool oben, bool schliessen) {
    // Only bsDialog makes a dialog window. bsSingle and bsSizeable both give a plain window.
    Qt::WindowFlags f = rand == TBorderStyle::bsDialog ? Qt::Dialog : Qt::Window;
    if (rand == TBorderStyle::bsNone) {
        f |= Qt::FramelessWindowHint;
    }
    if (oben) {
        f |= Qt::WindowStaysOnTopHint;
    }
    if (!schliessen) {
        // A customised title bar with only the title hint has no close button.
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    }
    bool sichtbar = w->isVisible();
    w->setWindowFlags(f);
    if (sichtbar) {
        w->show();
    }
}

// Searches the control tree depth first, in control order, and descends into containers in place.
// It returns the first button that is the default (or cancel) button and can take the focus.
TButton* KnopfSuchen(TWinControl* c, bool standard) {
    for (int i = 0; i < c->ControlCount(); ++i) {
        TControl* k = c->Controls(i);
        if (auto* b = dynamic_cast<TButton*>(k)) {
            if ((standard ? b->Default() : b->Cancel()) && b->CanFocus()) {
                return b;
            }
        } else if (auto* wc = dynamic_cast<TWinControl*>(k)) {
            if (TButton* b = KnopfSuchen(wc, standard)) {
                return b;
            }
        }
    }
    return nullptr;
}

// The control that has the focus when a form first shows, unless the form chose one: the first
// tab stop that is no button, else the default button. A button there would take Enter for
// itself, and the first button of a form is often "Abbrechen" or "Hilfe"; Enter belongs to
// the default button ("Weiter", "OK") or to the field the user types into.
void AnfangsfokusSetzen(QWidget* fenster) {
    // A window that already has a focus widget keeps it.
    if (fenster->focusWidget()) {
        return;
    }
    QWidget* standard = nullptr;
    // Walks Qt's focus chain from the window round until it comes back to the window.
    for (QWidget* w = fenster->nextInFocusChain(); w && w != fenster; w = w->nextInFocusChain()) {
        // isVisibleTo rather than isVisible, because Show calls this before the window is shown.
        if (!fenster->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) ||
            !w->isVisibleTo(fenster) || !w->isEnabled()) {
            continue;
        }
        // Buttons are passed over. Only the first default button is remembered as the fallback.
        if (auto* b = dynamic_cast<TButton*>(SteuerZu(w))) {
            if (b->Default() && !standard) {
                standard = w;
            }
            continue;
        }
        w->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (standard) {
        standard->setFocus(Qt::OtherFocusReason);
    }
}

// Per-form state that the rest of the form keeps private.
struct TFormZustand {
    TBorderStyle rand = TBorderStyle::bsSizeable;
    bool oben = false;
};
// Keyed by form address. The constructor inserts an entry and the destructor erases it.
std::map<const TForm*, TFormZustand>& Zustaende() {
    static std::map<const TForm*, TFormZustand> z;
    return z;
}

} // namespace

// ---- helpers of the kit -----------------------------------------------------------------------

TForm* FormZu(QWidget* w) {
    if (!w) {
        return nullptr;
    }
    // window() maps any widget inside a form to the form's top-level window.
    QVariant v = w->window()->property(kForm);
    auto* f = v.isValid() ? static_cast<TForm*>(v.value<void*>()) : nullptr;
    // A property left on the window of a form that no longer exists gives null.
    return FormLebt(f) ? f : nullptr;
}

bool FormLebt(const TForm* form) {
    return form && Formen().count(form);
}

QMenuBar* MenueLeiste(TForm* form) {
    return FF(form)->leiste;
}

QPointer<QWidget>& AktivesFenster(TForm* form) {
    return FF(form)->aktiv;
}

// Enter presses the focused button, else the default button; Escape the cancel button.
bool DialogTaste(TForm* form, int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A focused button takes Enter even when it is not the default button.
        if (auto* b = dynamic_cast<TButton*>(SteuerZu(QApplication::focusWidget()))) {
            b->Click();
            return true;
        }
        if (TButton* b = KnopfSuchen(form, true)) {
            b->Click();
            return true;
        }
    } else if (key == Qt::Key_Escape) {
        if (TButton* b = KnopfSuchen(form, false)) {
            b->Click();
            return true;
        }
    }
    // False lets the key go on to normal handling.
    return false;
}

// ---- TForm ----------------------------------------------------------------------------------

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, NeuesFormFenster(this)) {
    // Registered before the property is set, so FormZu finds the form as soon as the property is
    // there.
    Formen().insert(this);
    Zustaende()[this] = {};
    FF(this)->setProperty(kForm, QVariant::fromValue<void*>(this));
    SetFont(TFont());
    SetClientWidth(400);
    SetClientHeight(300);
}

TForm::~TForm() {
    // Unregistered first, so that during teardown FormLebt is false for this address and the
    // pending Release and modal lambdas do nothing.
    Formen().erase(this);
    Zustaende().erase(this);
    if (Application->MainForm() == this) {
        Application->SetMainForm(nullptr);
    }
    // A form deleted inside its own modal loop ends that loop with mrCancel.
    if (auto* l = static_cast<QEventLoop*>(schleife_)) {
        l->exit(mrCancel);
    }
    // The windows go now, quietly: the handlers may refer to things already gone.
    if (QWidget* w = Impl()->widget) {
        ++gFormAbbau;
        // Cleared so that FormZu gives null for any widget still reached while the window is
        // deleted.
        w->setProperty(kForm, QVariant());
        delete w;
        --gFormAbbau;
    }
}

void TForm::SetCaption(const std::string& text) {
    text_ = text;
    FF(this)->setWindowTitle(ZuQ(text));
}

void TForm::SetClientWidth(int w) {
    TFormFenster* f = FF(this);
    f->resize(std::max(0, w), f->height());
    InnenAnordnen();
}

void TForm::SetClientHeight(int h) {
    TFormFenster* f = FF(this);
    // The window is the client height plus the bar. For example, a client height of 300 with a
    // 24-pixel bar gives a 324-pixel window.
    f->resize(f->width(), std::max(0, h) + f->LeistenHoehe());
    InnenAnordnen();
}

void TForm::InnenAnordnen() {
    TFormFenster* f = FF(this);
    int mh = f->LeistenHoehe();
    if (f->leiste) {
        f->leiste->setGeometry(0, 0, f->width(), mh);
    }
    // The client area starts below the bar. Realign runs only when its geometry really changed.
    QRect soll(0, mh, f->width(), std::max(0, f->height() - mh));
    if (f->innen->geometry() != soll) {
        f->innen->setGeometry(soll);
        Realign();
    }
}

void TForm::SetBorderStyle(TBorderStyle s) {
    // Stored so that later calls of SetCloseBox and SetFormStyle rebuild the flags with it.
    Zustaende()[this].rand = s;
    FensterArtSetzen(FF(this), s, Zustaende()[this].oben, closeBox_);
}

void TForm::SetCloseBox(bool an) {
    closeBox_ = an;
    FensterArtSetzen(FF(this), Zustaende()[this].rand, Zustaende()[this].oben, an);
}

void TForm::SetFormStyle(TFormStyle s) {
    Zustaende()[this].oben = s == TFormStyle::fsStayOnTop;
    FensterArtSetzen(FF(this), Zustaende()[this].rand, Zustaende()[this].oben, closeBox_);
}

void TForm::SetPosition(TPosition p) {
    // Only stored; Show applies it.
    position_ = p;
}

void TForm::SetWindowState(TWindowState s) {
    zustand_ = s;
    TFormFenster* f = FF(this);
    // A hidden form only records the state. Show applies wsMaximized when it shows the form.
    if (f->isVisible()) {
        if (s == TWindowState::wsMaximized) {
            f->showMaximized();
        } else if (s == TWindowState::wsMinimized) {
            f->showMinimized();
        } else {
            f->showNormal();
        }
    }
}

TWindowState TForm::WindowState() const {
    return zustand_;
}

void TForm::SetMenu(TMainMenu* menu) {
    menu_ = menu;
    TFormFenster* f = FF(this);
    // Read before the bar appears or goes, so the client area keeps its height and the window
    // grows or shrinks by the bar's height.
    int h = ClientHeight();
    if (menu && !f->leiste) {
        f->leiste = new QMenuBar(f);
        // A non-native bar stays inside the window, where LeistenHoehe counts it.
        f->leiste->setNativeMenuBar(false);
    }
    if (f->leiste) {
        // When the menu is removed, the bar is hidden rather than deleted, so LeistenHoehe gives
        // 0.
        f->leiste->setVisible(menu != nullptr);
    }
    if (menu) {
        menu->SetForm(this);
        menu->Aufbauen();
    }
    SetClientHeight(h);
}

TWinControl* TForm::ActiveControl() const {
    QWidget* w = FF(this)->aktiv;
    return w ? FokusSteuerZu(w) : nullptr;
}

void TForm::Show() {
    TFormFenster* f = FF(this);
    if (position_ == TPosition::poScreenCenter) {
        // For example, a 1024 x 768 screen and a 400 x 324 window put the window at (312, 222).
        f->move((Screen->Width() - f->width()) / 2, (Screen->Height() - f->height()) / 2);
    } else if (position_ == TPosition::poOwnerFormCenter && f->parentWidget()) {
        QWidget* b = f->parentWidget()->window();
        f->move(b->x() + (b->width() - f->width()) / 2, b->y() + (b->height() - f->height()) / 2);
    }
    // Runs before showing, while the window has no focus widget yet.
    AnfangsfokusSetzen(f);
    if (zustand_ == TWindowState::wsMaximized) {
        f->showMaximized();
    } else {
        f->show();
    }
    f->raise();
    f->activateWindow();
}

void TForm::Hide() {
    FF(this)->hide();
}

int TForm::ShowModal() {
    TFormFenster* f = FF(this);
    // Reset so that a result left over from an earlier run does not end this one at once.
    modalResult_ = mrNone;
    modal_ = true;
    TAktivesFenster vorher(f->parentWidget());
    f->setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop schleife;
    // Points at the loop on this stack frame, valid only while exec runs. SetModalResult, the hook
    // lambdas and the destructor test it.
    schleife_ = &schleife;
    if (TFormModalHaken haken = ModalHaken()) {
        // Queued, so the hook runs once the loop is running. The inner check is queued after
        // anything the hook queued, so a result the script sets closes the form first, clears
        // schleife_, and makes this check return at once.
        QMetaObject::invokeMethod(
            f,
            [this, f, haken] {
                haken(*this);
                // A form the script leaves open ends with mrCancel.
                QMetaObject::invokeMethod(
                    f,
                    [this] {
                        if (!schleife_) {
                            return;
                        }
                        // A script that set no result gives mrCancel.
                        if (modalResult_ == mrNone) {
                            modalResult_ = mrCancel;
                        }
                        // A refused close is forced anyway: the form is hidden with mrCancel, so
                        // no test is left waiting.
                        if (!SchliessenVersuchen()) {
                            modalResult_ = mrCancel;
                            FF(this)->hide();
                        }
                        auto* l = static_cast<QEventLoop*>(schleife_);
                        schleife_ = nullptr;
                        l->exit();
                    },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }
    schleife.exec();
    schleife_ = nullptr;
    modal_ = false;
    // The form may have been deleted inside the loop. Its window is touched only if it still
    // lives.
    if (FormLebt(this)) {
        f->hide();
        f->setWindowModality(Qt::NonModal);
    }
    vorher.Wiederherstellen();
    return modalResult_;
}

// Like the window system's modal loop, the form looks at its result once the current event
// has been handled, so that a handler may still take the result back.
void TForm::SetModalResult(TModalResult r) {
    modalResult_ = r;
    // Outside a modal loop, or with mrNone, the result is only stored.
    if (!modal_ || r == mrNone || !schleife_) {
        return;
    }
    // Queued so the result is examined after the current event. A handler that sets it back to
    // mrNone meanwhile cancels the close.
    QMetaObject::invokeMethod(
        FF(this),
        [this] {
            if (!schleife_ || modalResult_ == mrNone) {
                return;
            }
            if (!SchliessenVersuchen()) {
                // A refused close resets the result, so the loop goes on.
                modalResult_ = mrNone;
                return;
            }
            auto* l = static_cast<QEventLoop*>(schleife_);
            // Cleared before exit, so a later queued check finds no loop and does nothing.
            schleife_ = nullptr;
            l->exit();
        },
        Qt::QueuedConnection);
}

bool TForm::SchliessenVersuchen() {
    bool darf = true;
    if (OnCloseQuery) {
        OnCloseQuery(this, darf);
    }
    if (!darf) {
        return false;
    }
    // The default action is caFree for the non-modal main form and caHide for every other form.
    // OnClose may change it. caNone refuses the close, and caMinimize is handled here like caHide.
    bool haupt = !modal_ && Application->MainForm() == this;
    TCloseAction a = haupt ? TCloseAction::caFree : TCloseAction::caHide;
    if (OnClose) {
        OnClose(this, a);
    }
    if (a == TCloseAction::caNone) {
        return false;
    }
    FF(this)->hide();
    // Closing the main form ends the application's loop instead of releasing the form.
    if (haupt) {
        Application->HauptformGeschlossen();
    } else if (!modal_ && a == TCloseAction::caFree) {
        Release();
    }
    return true;
}

void TForm::Close() {
    if (modal_) {
        // A modal form closes through its modal result, so the close query runs after the current
        // event.
        SetModalResult(mrCancel);
    } else {
        SchliessenVersuchen();
    }
}

void TForm::TitelleisteSchliessen() {
    if (closeBox_) {
        Close();
    }
}

void TForm::Release() {
    // The form is known by its window, not by its address: a form deleted meanwhile and a new
    // one made at the same address must not be taken for it.
    QPointer<QWidget> fenster(Impl()->widget);
    // A zero timeout runs the lambda once the current event has been handled. It deletes the form
    // only while the same window and the registry entry both still exist.
    QTimer::singleShot(0, qApp, [this, fenster] {
        if (fenster && FormLebt(this) && Impl()->widget == fenster.data()) {
            delete this;
        }
    });
}

LRESULT TForm::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Result stays 0 unless Dispatch sets it.
    TMessage m{msg, wParam, lParam, 0};
    Dispatch(m);
    return m.Result;
}

void TForm::PostMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Qt's queue owns the posted event and deletes it after delivery to TFormFenster::event.
    QCoreApplication::postEvent(FF(this), new TBotschaftEreignis(TMessage{msg, wParam, lParam, 0}));
}

TForm* TForm::AusHandle(HWND hwnd) {
    return FormZu(static_cast<QWidget*>(hwnd));
}

// The base handles nothing, so Perform returns 0 here.
void TForm::Dispatch(TMessage&) {}

TFormModalHaken SetFormModalHaken(TFormModalHaken haken) {
    // Returns the previous hook so a test can put it back.
    TFormModalHaken alt = std::move(ModalHaken());
    ModalHaken() = std::move(haken);
    return alt;
}

// ---- TScreen, TCanvas -------------------------------------------------------------------------

int TScreen::Width() const {
    return GetSystemMetrics(SM_CXSCREEN);
}

int TScreen::Height() const {
    return GetSystemMetrics(SM_CYSCREEN);
}

namespace {
TScreen gBildschirm;
TFormularAnwendung gAnwendung;
} // namespace

TScreen* const Screen = &gBildschirm;
// Fixed pointers to the single screen and application objects above.
TFormularAnwendung* const Application = &gAnwendung;

int TCanvas::TextHeight(const std::string&) const {
    // The text is ignored: every text has the height of the system font.
    return SystemSchriftHoehe();
}

int TCanvas::TextWidth(const std::string& text) const {
    QFont f(QStringLiteral("Liberation Sans"));
    // The system font's character cell is about 13/16 of its height in type size.
    f.setPixelSize(std::max(1, SystemSchriftHoehe() * 13 / 16));
    return QFontMetrics(f).horizontalAdvance(ZuQ(text));
}

// ---- TFormularAnwendung -----------------------------------------------------------------------

void TFormularAnwendung::Run() {
    // Without a main form, Run returns at once and runs no loop.
    if (!mainForm_) {
        return;
    }
    mainForm_->Show();
    QEventLoop schleife;
    // Terminate ends this loop. Outside Run, Terminate finds no loop and does nothing.
    schleife_ = &schleife;
    schleife.exec();
    schleife_ = nullptr;
}

void TFormularAnwendung::Terminate() {
    if (auto* l = static_cast<QEventLoop*>(schleife_)) {
        l->exit(0);
    }
}

void TFormularAnwendung::HauptformGeschlossen() {
    Terminate();
}

void TFormularAnwendung::FormEntfernt(TForm* f) {
    // The pointer is cleared only when the removed form is the main form.
    if (mainForm_ == f) {
        mainForm_ = nullptr;
    }
}

void TFormularAnwendung::ProcessMessages() {
    // One pass over the pending events, without waiting for new ones.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int TFormularAnwendung::MessageBox(const std::string& text, const std::string& caption,
                                   UINT flags) {
    // The box is owned by Handle, and the texts are passed on as C strings.
    return ::MessageBox(Handle, text.c_str(), caption.c_str(), flags);
}

} // namespace formulare
