/*
 * Builds frame windows, toolbars, status bars, menus and an MDI desktop on Qt widgets, and routes
 * commands through a chain of windows. A command goes from the frame down to its client; in an MDI
 * frame it goes on to the active child and that child's client. The route finds which window has a
 * table entry for the command and asks it whether the command is enabled. Menus are kept as TMenu
 * data trees and built into Qt menus, and their enabled and checked states are asked along the
 * route just before they show. Closed windows are deleted later through a posted event. Each MDI
 * client's activation order decides which child comes to the front when the active one closes.
 */
#include "platform/qt/fenster_rahmen.h"

#include "platform/qt/anwendung.h"
#include "platform/qt/fenster_qt.h"
#include "platform/qt/qt_text.h"
#include "platform/kern/text.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>
#include <algorithm>
#include <map>

namespace {

// Deletes condemned window objects after the current message.
class TVerurteilte : public QObject {
public:
    // Handles only the User events posted by FensterVerurteilen and passes every other event to
    // QObject.
    bool event(QEvent* ev) override {
        if (ev->type() == QEvent::User) {
            // One at a time from the list itself: deleting a window deletes its children, and
            // a window deleted meanwhile takes itself off the list (FensterBegnadigen).
            while (!fenster.empty()) {
                TWindow* f = fenster.front();
                fenster.erase(fenster.begin());
                delete f;
            }
            // One event is posted per condemned window, but the first one empties the list, so the
            // later ones find nothing to do.
            return true;
        }
        return QObject::event(ev);
    }
    // Windows waiting for deletion. FensterVerurteilen never adds the same pointer twice, so no
    // window is deleted twice.
    std::vector<TWindow*> fenster;
};

// A single receiver, created on first use and living until the program ends.
TVerurteilte& Verurteilte() {
    static TVerurteilte v;
    return v;
}

// A menu text of the window system as Qt shows it: "&" stays the mnemonic, "\t" separates
// the shortcut text.
QString MenueText(const std::string& ansi) {
    // Only converts the text: Qt uses the same "&" and "\t" conventions, so nothing is rewritten.
    return ZuQString(ansi);
}

// Does the window have a table entry for the message? Runs nothing.
bool HatEintrag(TWindow* f, UINT msg, WPARAM w, LPARAM l);

} // namespace

// A small door into the protected Find of windows for the route.
struct TRoute {
    // Find runs on a copy flagged nurPruefen, so the caller's event and its result fields stay as
    // they were; the answer is only whether the window has an entry.
    static bool Pruefen(TWindow* f, TEreignis& e) {
        TEreignis probe = e;
        probe.nurPruefen = true;
        return Suchen(f, probe);
    }
    static bool Suchen(TWindow* f, TEreignis& e);
};

bool TRoute::Suchen(TWindow* f, TEreignis& e) {
    return f->Find(e);
}

namespace {
// Builds a bare event from msg, wParam and lParam and only probes it through TRoute::Pruefen.
bool HatEintrag(TWindow* f, UINT msg, WPARAM w, LPARAM l) {
    TEreignis e;
    e.msg = msg;
    e.wParam = w;
    e.lParam = l;
    return TRoute::Pruefen(f, e);
}
} // namespace

// Removes every occurrence of the window. A window that is not on the list changes nothing, and
// the event already posted later finds one entry fewer.
void FensterBegnadigen(TWindow* fenster) {
    auto& liste = Verurteilte().fenster;
    liste.erase(std::remove(liste.begin(), liste.end(), fenster), liste.end());
}

// A null pointer and a window that is already listed are ignored. Otherwise the window is queued
// and an event is posted, so the delete happens once the event loop gets back to it, after the
// current message has been handled.
void FensterVerurteilen(TWindow* fenster) {
    if (!fenster) {
        return;
    }
    auto& liste = Verurteilte().fenster;
    if (std::find(liste.begin(), liste.end(), fenster) != liste.end()) {
        return;
    }
    liste.push_back(fenster);
    QCoreApplication::postEvent(&Verurteilte(), new QEvent(QEvent::User));
}

// ---- Route ------------------------------------------------------------------------------

namespace {

// The windows of the route below a frame, in order.
std::vector<TWindow*> Route(TWindow& rahmen) {
    // The route runs from the innermost window out to the frame. For an MDI frame whose active
    // child has a client window it is [child's client, child, MDI client, frame]; for a plain
    // frame with a client it is [client, frame]. A window that is no TFrameWindow gives just
    // [rahmen].
    std::vector<TWindow*> r;
    auto* frame = dynamic_cast<TFrameWindow*>(&rahmen);
    TWindow* client = frame ? frame->GetClientWindow() : nullptr;
    if (auto* mdi = dynamic_cast<TMDIClient*>(client)) {
        if (TMDIChild* kind = mdi->GetActiveMDIChild()) {
            if (kind->GetClientWindow()) {
                r.push_back(kind->GetClientWindow());
            }
            r.push_back(kind);
        }
        r.push_back(mdi);
    } else if (client) {
        r.push_back(client);
    }
    r.push_back(&rahmen);
    return r;
}

} // namespace

// The route is only probed, to report whether any window on it has an entry. The command itself is
// always sent to the frame, whose EvCommand passes it down to the client first.
bool BefehlAusfuehren(TWindow& rahmen, UINT id) {
    bool gefunden = false;
    for (TWindow* f : Route(rahmen)) {
        if (HatEintrag(f, WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0)) {
            gefunden = true;
            break;
        }
    }
    rahmen.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0);
    return gefunden;
}

// The first window on the route that matches decides. An enable handler there is run directly on
// that window, and the item counts as enabled if the handler leaves it unhandled. A plain
// WM_COMMAND entry for the id also enables it. If no window matches, the enabler is marked with
// SetBehandelt(false, false).
void BefehlFreigabe(TWindow& rahmen, TCommandEnabler& ce) {
    for (TWindow* f : Route(rahmen)) {
        TEreignis e;
        e.msg = WM_COMMAND_ENABLE;
        e.lParam = reinterpret_cast<LPARAM>(&ce);
        if (TRoute::Pruefen(f, e)) {
            f->Verteilen(e);
            if (!ce.Behandelt()) {
                ce.Enable(true);
            }
            return;
        }
        if (HatEintrag(f, WM_COMMAND, MAKEWPARAM(WORD(ce.GetId()), 0), 0)) {
            ce.Enable(true);
            return;
        }
    }
    ce.SetBehandelt(false, false);
}

// ---- TMenu ------------------------------------------------------------------------------

TMenu::TMenu(const TMenu& andere) {
    for (const auto& e : andere.eintraege_) {
        Eintrag neu = e;
        if (e.popup) {
            neu.popup = std::make_shared<TMenu>(*e.popup);
        }
        eintraege_.push_back(std::move(neu));
    }
}

// The copy is built completely before the entries are replaced, and self-assignment is skipped.
TMenu& TMenu::operator=(const TMenu& andere) {
    if (this != &andere) {
        TMenu kopie(andere);
        eintraege_ = std::move(kopie.eintraege_);
    }
    return *this;
}

// A separator always gets id 0, and a null text is stored as an empty string.
void TMenu::AppendMenu(UINT flags, UINT id, const char* text) {
    eintraege_.push_back({flags, (flags & MF_SEPARATOR) ? 0u : id, text ? text : "", nullptr});
}

// The popup pointer is taken over by a shared_ptr, so the menu owns it from here on. The id is the
// same all-bits-set value GetMenuItemID returns for an invalid position.
void TMenu::AppendPopup(const char* text, TMenu* popup) {
    eintraege_.push_back({MF_POPUP, 0xFFFFFFFFu, text ? text : "", std::shared_ptr<TMenu>(popup)});
}

// Positions out of range give all bits set rather than a valid id.
UINT TMenu::GetMenuItemID(int pos) const {
    if (pos < 0 || pos >= GetMenuItemCount()) {
        return 0xFFFFFFFFu;
    }
    return eintraege_[std::size_t(pos)].id;
}

// Returns null both for a position out of range and for an entry without a popup.
TMenu* TMenu::GetSubMenu(int pos) const {
    if (pos < 0 || pos >= GetMenuItemCount()) {
        return nullptr;
    }
    return eintraege_[std::size_t(pos)].popup.get();
}

std::string TMenu::GetMenuString(int pos) const {
    if (pos < 0 || pos >= GetMenuItemCount()) {
        return "";
    }
    return eintraege_[std::size_t(pos)].text;
}

// Out of range all bits are set, so any flag test on the result comes out true; callers stay
// within GetMenuItemCount.
UINT TMenu::GetMenuState(int pos) const {
    if (pos < 0 || pos >= GetMenuItemCount()) {
        return 0xFFFFFFFFu;
    }
    return eintraege_[std::size_t(pos)].flags;
}

// Enabling clears both MF_GRAYED and MF_DISABLED, while disabling sets only MF_GRAYED. A position
// out of range is ignored.
void TMenu::EnableMenuItem(int pos, bool an) {
    if (pos >= 0 && pos < GetMenuItemCount()) {
        UINT& f = eintraege_[std::size_t(pos)].flags;
        f = an ? (f & ~UINT(MF_GRAYED | MF_DISABLED)) : (f | MF_GRAYED);
    }
}

void TMenu::CheckMenuItem(int pos, bool an) {
    if (pos >= 0 && pos < GetMenuItemCount()) {
        UINT& f = eintraege_[std::size_t(pos)].flags;
        f = an ? (f | MF_CHECKED) : (f & ~UINT(MF_CHECKED));
    }
}

// ---- TControlBar ------------------------------------------------------------------------

TControlBar::TControlBar(TWindow* parent, int id) : TWindow(parent) {
    // A visible child of the frame; its widget is created later in ErzeugeBildschirmfenster.
    Attr.Id = id;
    Attr.Style = WS_CHILD | WS_VISIBLE;
}

void TControlBar::ButtonEinfuegen(UINT befehl, const char* text) {
    // Without a text, the command's string is loaded by its number through LadeText.
    gadgets_.push_back({befehl, text ? text : LadeText(befehl), 0});
}

void TControlBar::TrennerEinfuegen(int breite) {
    // A separator has command 0, and its third member is the width; buttons keep 0 there, which is
    // how the other methods tell the two apart.
    gadgets_.push_back({0, "", breite});
}

// Creates one QAction per button, whose data holds the command number; Aktualisieren and Klicken
// find actions by that number later. The parent frame is looked up when the action is triggered,
// not when it is built.
void TControlBar::ErzeugeBildschirmfenster() {
    auto* leiste = new QToolBar(ElternWidget(this));
    leiste->setMovable(false);
    for (const auto& g : gadgets_) {
        if (g.trenner) {
            leiste->addSeparator();
            continue;
        }
        // The hint is the command's string; the first line serves as the button's label.
        std::string text = g.text.substr(0, g.text.find('\n'));
        QAction* a = leiste->addAction(ZuQString(text));
        a->setData(g.befehl);
        a->setToolTip(ZuQString(text));
        UINT befehl = g.befehl;
        QObject::connect(a, &QAction::triggered, Empfaenger(this), [this, befehl] {
            TWindow* rahmen = GetParent();
            if (rahmen) {
                BefehlAusfuehren(*rahmen, befehl);
            }
        });
    }
    GetImpl()->SetzeWidget(leiste);
}

// The enabled state is stored in each gadget even when the toolbar has no widget yet, so
// IstFreigegeben answers before creation. Every action carrying the command's number is updated.
void TControlBar::Aktualisieren(TWindow& rahmen) {
    auto* leiste =
        IsWindow() ? static_cast<QToolBar*>(static_cast<QWidget*>(GetHandle())) : nullptr;
    for (auto& g : gadgets_) {
        if (g.trenner) {
            continue;
        }
        TCommandEnabler ce(g.befehl);
        BefehlFreigabe(rahmen, ce);
        g.frei = ce.Freigegeben();
        if (leiste) {
            for (QAction* a : leiste->actions()) {
                if (a->data().toUInt() == g.befehl) {
                    a->setEnabled(g.frei);
                }
            }
        }
    }
}

// The first button with the command decides; an unknown command counts as disabled.
bool TControlBar::IstFreigegeben(UINT befehl) const {
    for (const auto& g : gadgets_) {
        if (!g.trenner && g.befehl == befehl) {
            return g.frei;
        }
    }
    return false;
}

// Triggers the first enabled action for the command, which runs it through BefehlAusfuehren. It
// gives false when there is no widget yet or no such enabled action exists.
bool TControlBar::Klicken(UINT befehl) {
    if (!IsWindow()) {
        return false;
    }
    auto* leiste = static_cast<QToolBar*>(static_cast<QWidget*>(GetHandle()));
    for (QAction* a : leiste->actions()) {
        if (!a->isSeparator() && a->data().toUInt() == befehl && a->isEnabled()) {
            a->trigger();
            return true;
        }
    }
    return false;
}

int TControlBar::AnzahlButtons() const {
    // Counts only gadgets whose separator width is 0.
    return int(std::count_if(gadgets_.begin(), gadgets_.end(),
                             [](const Gadget& g) { return g.trenner == 0; }));
}

// ---- TStatusBar -------------------------------------------------------------------------

namespace {

// A field is as wide as its number of average characters, and wider when its text needs
// more: the text is always read whole.
void FeldbreiteSetzen(QLabel& l, int zeichen) {
    // The label's size hint is never below its minimum width: the width of the text before.
    l.setMinimumWidth(0);
    // For example, 10 characters at an average width of 7 give 70 pixels; if the text needs 90,
    // the field becomes 90 pixels wide.
    l.setFixedWidth(std::max(l.fontMetrics().averageCharWidth() * zeichen, l.sizeHint().width()));
}

} // namespace

// A visible child of the frame; its labels are created in ErzeugeBildschirmfenster.
TStatusBar::TStatusBar(TWindow* parent, int id) : TWindow(parent) {
    Attr.Id = id;
    Attr.Style = WS_CHILD | WS_VISIBLE;
}

// Returns the new field's zero-based index, which is the number SetFeldText and GetFeldText
// expect.
int TStatusBar::FeldEinfuegen(int zeichen, Ausrichtung a) {
    felder_.push_back({zeichen, a, ""});
    return int(felder_.size()) - 1;
}

// The hint label gets stretch 1 and fills the space on the left; the fields sit on the right in
// the order they were inserted. The object names "hinweis" and "feld0", "feld1" and so on are how
// the setters find the labels again.
void TStatusBar::ErzeugeBildschirmfenster() {
    auto* leiste = new QStatusBar(ElternWidget(this));
    leiste->setSizeGripEnabled(false);
    auto* hinweis = new QLabel(leiste);
    hinweis->setObjectName(QStringLiteral("hinweis"));
    hinweis->setFrameShape(QFrame::Panel);
    hinweis->setFrameShadow(QFrame::Sunken);
    leiste->addWidget(hinweis, 1);
    for (std::size_t i = 0; i < felder_.size(); ++i) {
        auto* l = new QLabel(ZuQString(felder_[i].text), leiste);
        l->setObjectName(QStringLiteral("feld%1").arg(i));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        FeldbreiteSetzen(*l, felder_[i].zeichen);
        // Mitte centres and Rechts aligns right; any other value aligns left.
        l->setAlignment(felder_[i].ausrichtung == Mitte    ? Qt::AlignHCenter
                        : felder_[i].ausrichtung == Rechts ? Qt::AlignRight
                                                           : Qt::AlignLeft);
        leiste->addPermanentWidget(l);
    }
    GetImpl()->SetzeWidget(leiste);
}

// An index out of range is ignored. The text is stored in any case, so a field set before creation
// shows it when its label is built, and the width is recomputed because the new text may need
// more.
void TStatusBar::SetFeldText(int feld, const char* text) {
    if (feld < 0 || feld >= int(felder_.size())) {
        return;
    }
    felder_[std::size_t(feld)].text = text ? text : "";
    if (IsWindow()) {
        auto* w = static_cast<QWidget*>(GetHandle());
        if (auto* l = w->findChild<QLabel*>(QStringLiteral("feld%1").arg(feld))) {
            l->setText(ZuQString(felder_[std::size_t(feld)].text));
            FeldbreiteSetzen(*l, felder_[std::size_t(feld)].zeichen);
        }
    }
}

std::string TStatusBar::GetFeldText(int feld) const {
    if (feld < 0 || feld >= int(felder_.size())) {
        return "";
    }
    return felder_[std::size_t(feld)].text;
}

// A null text clears the hint. The label is updated only once the status bar has its widget.
void TStatusBar::SetHintText(const char* text) {
    hint_ = text ? text : "";
    if (IsWindow()) {
        auto* w = static_cast<QWidget*>(GetHandle());
        if (auto* l = w->findChild<QLabel*>(QStringLiteral("hinweis"))) {
            l->setText(ZuQString(hint_));
        }
    }
}

std::string TStatusBar::GetHintText() const {
    return hint_;
}

// ---- TFrameWindow -----------------------------------------------------------------------

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd, bool,
                           HINSTANCE module)
    : TWindow(parent, title, module), client_(clientWnd) {
    // A framed top-level window with a caption, system menu and sizing border.
    Attr.Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE;
    // The client is only parented here; its window is created later, and SetupWindow makes it the
    // central widget.
    if (client_) {
        client_->SetParent(this);
    }
}

// Before the frame has a window, only the pointer and parent are set. Afterwards the client is
// created at once and becomes the central widget.
void TFrameWindow::SetClientWindow(TWindow* client) {
    client_ = client;
    if (client_) {
        client_->SetParent(this);
        if (IsWindow()) {
            client_->Create();
            static_cast<QMainWindow*>(GetHandle())
                ->setCentralWidget(static_cast<QWidget*>(client_->GetHandle()));
        }
    }
}

// Keeps a deep copy, so the caller's menu may go away. Without a window yet, SetupWindow builds
// the Qt menu later.
void TFrameWindow::AssignMenu(const TMenu& menue) {
    menue_ = std::make_unique<TMenu>(menue);
    if (IsWindow()) {
        MenueAufbauen();
    }
}

// Once the frame has its window, the toolbar is created at once and docked at the top.
void TFrameWindow::SetWerkzeugleiste(TControlBar* leiste) {
    werkzeug_ = leiste;
    if (leiste) {
        leiste->SetParent(this);
        if (IsWindow()) {
            leiste->Create();
            static_cast<QMainWindow*>(GetHandle())
                ->addToolBar(Qt::TopToolBarArea, static_cast<QToolBar*>(leiste->GetHandle()));
        }
    }
}

// Same order as for the toolbar: parent first, then the widget, and it is attached only once the
// frame exists.
void TFrameWindow::SetStatusleiste(TStatusBar* leiste) {
    status_ = leiste;
    if (leiste) {
        leiste->SetParent(this);
        if (IsWindow()) {
            leiste->Create();
            static_cast<QMainWindow*>(GetHandle())
                ->setStatusBar(static_cast<QStatusBar*>(leiste->GetHandle()));
        }
    }
}

void TFrameWindow::LeisteZeigen(int id, bool an) {
    // Only id 32040 selects the status bar and only 32041 the toolbar. Any other id, or a bar that
    // was never set, does nothing.
    TWindow* leiste = id == 32040   ? static_cast<TWindow*>(status_)
                      : id == 32041 ? static_cast<TWindow*>(werkzeug_)
                                    : nullptr;
    if (leiste) {
        leiste->ShowWindow(an ? SW_SHOW : SW_HIDE);
    }
}

// Only the main window is made here; client, bars and menu are attached in SetupWindow.
void TFrameWindow::ErzeugeBildschirmfenster() {
    auto* w = new QMainWindow(ElternWidget(this));
    GetImpl()->SetzeWidget(w);
}

// Attaches whichever parts already have their windows and then builds the menu bar. Parts set
// later go through their own setters instead.
void TFrameWindow::SetupWindow() {
    TWindow::SetupWindow();
    auto* w = static_cast<QMainWindow*>(GetHandle());
    if (client_ && client_->IsWindow()) {
        w->setCentralWidget(static_cast<QWidget*>(client_->GetHandle()));
    }
    if (werkzeug_ && werkzeug_->IsWindow()) {
        w->addToolBar(Qt::TopToolBarArea, static_cast<QToolBar*>(werkzeug_->GetHandle()));
    }
    if (status_ && status_->IsWindow()) {
        w->setStatusBar(static_cast<QStatusBar*>(status_->GetHandle()));
    }
    if (menue_) {
        MenueAufbauen();
    }
}

namespace {

// The window menu of an MDI frame is the popup with the command that cascades the children;
// below its own items it lists the open children, the active one checked.
constexpr UINT kKaskadeBefehl = 24361;
// Children shown in the window menu with mnemonics &1 to &9; if there are more, they are reached
// through a selection dialog.
constexpr int kKinderImMenue = 9;
// Property name that marks the actions KinderEintragen adds, so they can be removed before the
// next show and are skipped when enabling.
constexpr const char* kKindEintrag = "kvKindEintrag";

// Looks only at plain items; separators and popups never count as the cascade command.
bool IstFenstermenue(TMenu* m) {
    for (int i = 0; i < m->GetMenuItemCount(); ++i) {
        if (!(m->GetMenuState(i) & (MF_SEPARATOR | MF_POPUP)) &&
            m->GetMenuItemID(i) == kKaskadeBefehl) {
            return true;
        }
    }
    return false;
}

// A minimised child is restored first, so the activation can be seen, and the inner widget gets
// focus so keys go to the document.
void KindAktivieren(TMDIChild* kind) {
    auto* sub = static_cast<QMdiSubWindow*>(kind->GetHandle());
    if (sub->isMinimized()) {
        sub->showNormal();
    }
    kind->Aktivieren();
    if (QWidget* innen = sub->widget()) {
        innen->setFocus();
    }
}

// Removes the entries of the last showing first, so opening the menu repeatedly does not pile them
// up. Nothing is added, not even the separator, while there are no children.
void KinderEintragen(TMDIClient* client, QMenu* ziel) {
    for (QAction* a : ziel->actions()) {
        if (a->property(kKindEintrag).toBool()) {
            ziel->removeAction(a);
            delete a;
        }
    }
    std::vector<TMDIChild*> kinder = client->GetMDIChildren();
    if (kinder.empty()) {
        return;
    }
    QAction* trenner = ziel->addSeparator();
    trenner->setProperty(kKindEintrag, true);
    TMDIChild* aktiv = client->GetActiveMDIChild();
    for (std::size_t i = 0; i < kinder.size() && i < std::size_t(kKinderImMenue); ++i) {
        // Ampersands in titles are doubled so Qt shows them literally: a title "A&B" as child 1
        // gives "&1 A&&B", shown as "1 A&B" with 1 as the mnemonic.
        QString titel = ZuQString(kinder[i]->GetWindowTextString()).replace('&', "&&");
        QAction* a = ziel->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(titel));
        a->setProperty(kKindEintrag, true);
        a->setCheckable(true);
        a->setChecked(kinder[i] == aktiv);
        TMDIChild* kind = kinder[i];
        // The captured child is activated only if it is still among the client's living children
        // when the entry is chosen.
        QObject::connect(a, &QAction::triggered, Empfaenger(client), [client, kind] {
            for (TMDIChild* k : client->GetMDIChildren()) {
                if (k == kind) {
                    KindAktivieren(kind);
                }
            }
        });
    }
    if (kinder.size() > std::size_t(kKinderImMenue)) {
        QAction* a = ziel->addAction(QString::fromUtf8("&Weitere Fenster..."));
        a->setProperty(kKindEintrag, true);
        // Lists every child's title in a non-editable list, starting at the first. Cancelling
        // leaves ok false and selects nothing. With duplicate titles, indexOf picks the first
        // child carrying that title.
        QObject::connect(a, &QAction::triggered, Empfaenger(client), [client] {
            QStringList titel;
            std::vector<TMDIChild*> alle = client->GetMDIChildren();
            for (TMDIChild* k : alle) {
                titel << ZuQString(k->GetWindowTextString());
            }
            bool ok = false;
            QString wahl = QInputDialog::getItem(
                static_cast<QWidget*>(client->GetHandle()), QString::fromUtf8("Fenster auswählen"),
                QString::fromUtf8("&Fenster auswählen:"), titel, 0, false, &ok);
            int i = ok ? int(titel.indexOf(wahl)) : -1;
            if (i >= 0 && i < int(alle.size())) {
                KindAktivieren(alle[std::size_t(i)]);
            }
        });
    }
}

// Fills a Qt menu recursively from a TMenu. Each plain item runs its command on the frame when
// triggered and puts its command string into the status bar's hint when hovered. The enabled and
// checked states are not set here: they are asked along the route each time the menu is about to
// show.
void PopupAufbauen(TFrameWindow* rahmen, QMenu* ziel, TMenu* quelle) {
    for (int i = 0; i < quelle->GetMenuItemCount(); ++i) {
        UINT flags = quelle->GetMenuState(i);
        if (flags & MF_SEPARATOR) {
            ziel->addSeparator();
            continue;
        }
        if (TMenu* sub = quelle->GetSubMenu(i)) {
            QMenu* m = ziel->addMenu(MenueText(quelle->GetMenuString(i)));
            PopupAufbauen(rahmen, m, sub);
            continue;
        }
        std::string text = quelle->GetMenuString(i);
        std::size_t tab = text.find('\t');
        // The label is the text before the tab. For "&Open\tCtrl+O", "Ctrl+O" is appended only as
        // display text, with no key sequence, so Qt binds no keys.
        QAction* a = ziel->addAction(MenueText(text.substr(0, tab)));
        if (tab != std::string::npos) {
            // The shortcut text is shown only; the keys are the frame's business.
            a->setText(MenueText(text.substr(0, tab)) + QLatin1Char('\t') +
                       ZuQString(text.substr(tab + 1)));
        }
        UINT id = quelle->GetMenuItemID(i);
        a->setData(id);
        QObject::connect(a, &QAction::triggered, Empfaenger(rahmen),
                         [rahmen, id] { BefehlAusfuehren(*rahmen, id); });
        // The hint of the highlighted item is the string of its command's number.
        QObject::connect(a, &QAction::hovered, Empfaenger(rahmen), [rahmen, id] {
            if (TStatusBar* status = rahmen->GetStatusleiste()) {
                status->SetHintText(LadeText(id).c_str());
            }
        });
    }
    // Whether this is the window menu is decided once, when the menu is built.
    auto* mdi = dynamic_cast<TMDIFrame*>(rahmen);
    const bool fenstermenue = mdi && IstFenstermenue(quelle);
    QObject::connect(
        ziel, &QMenu::aboutToShow, Empfaenger(rahmen), [rahmen, ziel, mdi, fenstermenue] {
            if (fenstermenue && mdi->GetMDIClient()) {
                KinderEintragen(mdi->GetMDIClient(), ziel);
            }
            for (QAction* a : ziel->actions()) {
                // Separators, submenu entries and child entries are skipped; the child entries
                // already got their checks from KinderEintragen.
                if (a->isSeparator() || a->menu() || a->property(kKindEintrag).toBool()) {
                    continue;
                }
                TCommandEnabler ce(a->data().toUInt());
                BefehlFreigabe(*rahmen, ce);
                a->setEnabled(ce.Freigegeben());
                // A negative Haken() leaves the check untouched, 1 sets it, and any other value
                // clears it.
                if (ce.Haken() >= 0) {
                    a->setCheckable(true);
                    a->setChecked(ce.Haken() == 1);
                }
            }
        });
}

} // namespace

// Clears and rebuilds the whole menu bar. Plain top-level items become bar actions that run their
// command without any enabling update, and top-level separators are dropped.
void TFrameWindow::MenueAufbauen() {
    auto* w = static_cast<QMainWindow*>(GetHandle());
    QMenuBar* leiste = w->menuBar();
    leiste->clear();
    for (int i = 0; i < menue_->GetMenuItemCount(); ++i) {
        if (TMenu* sub = menue_->GetSubMenu(i)) {
            QMenu* m = leiste->addMenu(MenueText(menue_->GetMenuString(i)));
            PopupAufbauen(this, m, sub);
        } else if (!(menue_->GetMenuState(i) & MF_SEPARATOR)) {
            QAction* a = leiste->addAction(MenueText(menue_->GetMenuString(i)));
            UINT id = menue_->GetMenuItemID(i);
            QObject::connect(a, &QAction::triggered, Empfaenger(this),
                             [this, id] { BefehlAusfuehren(*this, id); });
        }
    }
}

// Updates the flags of the popup at pos through the route without using Qt, and returns one value
// per item. Separators and submenus report true. With no menu or an invalid position the result is
// empty.
std::vector<bool> TFrameWindow::MenueOeffnen(int pos) {
    std::vector<bool> frei;
    TMenu* popup = menue_ ? menue_->GetSubMenu(pos) : nullptr;
    if (!popup) {
        return frei;
    }
    for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
        UINT id = popup->GetMenuItemID(i);
        if ((popup->GetMenuState(i) & (MF_SEPARATOR | MF_POPUP))) {
            frei.push_back(true);
            continue;
        }
        TCommandEnabler ce(id);
        BefehlFreigabe(*this, ce);
        popup->EnableMenuItem(i, ce.Freigegeben());
        if (ce.Haken() >= 0) {
            popup->CheckMenuItem(i, ce.Haken() == 1);
        }
        frei.push_back(ce.Freigegeben());
    }
    return frei;
}

bool TFrameWindow::BefehlWeiterleiten(TEreignis& e) {
    // Only forwards to the base class.
    return TWindow::BefehlWeiterleiten(e);
}

bool TFrameWindow::UnterBefehlWeiterleiten(TEreignis& e) {
    // Without a client window nothing is passed down and the result is false.
    return client_ && client_->BefehlWeiterleiten(e);
}

// Only commands without a control handle, that is from menus and toolbars, are first offered to
// the client through the event now being handled. If the client takes one, its result is returned;
// anything else goes to the base handler.
LRESULT TFrameWindow::EvCommand(UINT id, HWND ctl, UINT notifyCode) {
    if (!ctl) {
        TEreignis* e = AktuellesEreignis();
        if (e && UnterBefehlWeiterleiten(*e)) {
            return e->ergebnis;
        }
    }
    return TWindow::EvCommand(id, ctl, notifyCode);
}

// ---- TMDIClient -------------------------------------------------------------------------

namespace {

// Sees the keys of every widget in the frame's window before the toolkit's shortcuts and
// hands the window keys of the MDI desktop to the client.
class TMdiTasten : public QObject {
public:
    // Parented to the area, so the filter is deleted together with it.
    TMdiTasten(QMdiArea* bereich, TMDIClient* client) : QObject(bereich), client_(client) {}
    // Installed on the whole application, so it sees every widget's events; only widgets whose
    // top-level window is the area's window are considered.
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() != QEvent::ShortcutOverride && ev->type() != QEvent::KeyPress) {
            return false;
        }
        auto* w = qobject_cast<QWidget*>(obj);
        auto* bereich = static_cast<QMdiArea*>(parent());
        if (!w || w->window() != bereich->window()) {
            return false;
        }
        auto* ke = static_cast<QKeyEvent*>(ev);
        UINT taste = 0;
        // Only F4, F6 and Tab are mapped to window-system key codes; every other key passes
        // untouched.
        switch (ke->key()) {
        case Qt::Key_F4:
            taste = VK_F4;
            break;
        case Qt::Key_F6:
            taste = VK_F6;
            break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            taste = VK_TAB;
            break;
        default:
            return false;
        }
        const Qt::KeyboardModifiers m = ke->modifiers();
        const bool strg = m & Qt::ControlModifier;
        // Qt reports Shift+Tab as Backtab, so Backtab counts as shifted even without the modifier.
        const bool umschalt = (m & Qt::ShiftModifier) || ke->key() == Qt::Key_Backtab;
        const bool alt = m & Qt::AltModifier;
        // Accepting a ShortcutOverride makes Qt deliver the key as a KeyPress instead of firing a
        // shortcut. That press then reaches MdiTaste, whose answer decides whether the key is
        // consumed.
        if (ev->type() == QEvent::ShortcutOverride) {
            // Ours: no shortcut of the toolkit may take the key first.
            if (strg && !alt) {
                ev->accept();
                return true;
            }
            return false;
        }
        return client_->MdiTaste(taste, strg, umschalt, alt);
    }

private:
    TMDIClient* client_;
};

} // namespace

// Ctrl+F4 closes the active child and counts as handled even when there is none; Ctrl+Shift+F4 is
// not handled. Ctrl+Tab and Ctrl+F6 move forward and, with Shift, backward. Any Alt or a missing
// Ctrl leaves the key alone.
bool TMDIClient::MdiTaste(UINT taste, bool strg, bool umschalt, bool alt) {
    if (!strg || alt) {
        return false;
    }
    switch (taste) {
    case VK_F4:
        if (!umschalt) {
            if (TMDIChild* kind = GetActiveMDIChild()) {
                kind->Schliessen();
            }
            return true;
        }
        return false;
    case VK_TAB:
    case VK_F6:
        NaechstesKindAktivieren(umschalt);
        return true;
    default:
        return false;
    }
}

// Cycles only through visible children, in GetMDIChildren order. With n=3 and the active child at
// index 2, forward gives (2+1)%3=0 and backward (2+2)%3=1. With no active visible child, forward
// starts at 0 and backward at n-1.
void TMDIClient::NaechstesKindAktivieren(bool rueckwaerts) {
    std::vector<TMDIChild*> kinder;
    for (TMDIChild* k : GetMDIChildren()) {
        if (k->IsWindowVisible()) {
            kinder.push_back(k);
        }
    }
    if (kinder.empty()) {
        return;
    }
    const auto it = std::find(kinder.begin(), kinder.end(), GetActiveMDIChild());
    const int n = int(kinder.size());
    int i = it == kinder.end() ? (rueckwaerts ? n - 1 : 0) : int(it - kinder.begin());
    if (it != kinder.end()) {
        i = (i + (rueckwaerts ? n - 1 : 1)) % n;
    }
    kinder[std::size_t(i)]->Aktivieren();
    kinder[std::size_t(i)]->SetFocus();
}

namespace {

// The children of each client in the order they were last active: a child that goes gives the
// front back to the one the user worked in before it (a catalogue after the editor it opened),
// whatever was raised in between.
std::map<const TMDIClient*, std::vector<TMDIChild*>>& Aktivierungsfolge() {
    // Keyed by client; a client's list is created at its first activation, and its last element is
    // the most recently active child.
    static std::map<const TMDIClient*, std::vector<TMDIChild*>> folge;
    return folge;
}

// Removes the child from every client's list, so no pointer to a closed or destroyed child stays
// behind.
void AusFolgeNehmen(const TMDIChild* kind) {
    for (auto& [client, folge] : Aktivierungsfolge()) {
        std::erase(folge, kind);
    }
}

} // namespace

// Created without a parent; the frame's constructor or SetClientWindow parents it.
TMDIClient::TMDIClient(HINSTANCE module) : TWindow(nullptr, nullptr, module) {
    Attr.Style = WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE;
}

void TMDIClient::ErzeugeBildschirmfenster() {
    auto* bereich = new QMdiArea(ElternWidget(this));
    // Children that reach beyond the client are scrolled to, as in the window system; without
    // the bars the area would grow to the children's minimum sizes, the frame with it.
    bereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    bereich->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The stored COLORREF is split into red, green and blue for Qt.
    bereich->setBackground(
        QColor(GetRValue(hintergrund_), GetGValue(hintergrund_), GetBValue(hintergrund_)));
    QObject::connect(
        bereich, &QMdiArea::subWindowActivated, Empfaenger(this), [this](QMdiSubWindow* sub) {
            // Qt may report no subwindow; the widget is mapped back to its TMDIChild, and anything
            // else counts as none.
            TMDIChild* neu = sub ? dynamic_cast<TMDIChild*>(TWindow::GetWindowPtr(sub)) : nullptr;
            AktivesKindSetzen(neu);
        });
    // After the area's own filter, so that this one sees the keys first.
    qApp->installEventFilter(new TMdiTasten(bereich, this));
    GetImpl()->SetzeWidget(bereich, bereich->viewport());
}

// Does nothing if the child is already active. The new child moves to the end of the activation
// order, while null leaves the order alone. aktiv_ changes before WM_MDIACTIVATE goes out (wParam
// the old handle, lParam the new), so handlers already see the new active child. The old child is
// told only while it still has a window.
void TMDIClient::AktivesKindSetzen(TMDIChild* neu) {
    TMDIChild* alt = aktiv_;
    if (alt == neu) {
        return;
    }
    aktiv_ = neu;
    if (neu) {
        std::vector<TMDIChild*>& folge = Aktivierungsfolge()[this];
        std::erase(folge, neu);
        folge.push_back(neu);
    }
    HWND hAlt = alt ? alt->GetHandle() : nullptr;
    HWND hNeu = neu ? neu->GetHandle() : nullptr;
    if (alt && alt->IsWindow()) {
        alt->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hAlt),
                         reinterpret_cast<LPARAM>(hNeu));
    }
    if (neu) {
        neu->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hAlt),
                         reinterpret_cast<LPARAM>(hNeu));
    }
    AktivesKindGewechselt(neu);
}

// Stored for a later creation, and applied at once if the area already exists.
void TMDIClient::SetBkgndColor(COLORREF farbe) {
    hintergrund_ = farbe;
    if (IsWindow()) {
        static_cast<QMdiArea*>(GetHandle())
            ->setBackground(QColor(GetRValue(farbe), GetGValue(farbe), GetBValue(farbe)));
    }
}

TMDIChild* TMDIClient::GetActiveMDIChild() const {
    return aktiv_;
}

// Only TMDIChild children with a live window are listed. This matters because deletion is
// deferred, so destroyed children may still be among the children.
std::vector<TMDIChild*> TMDIClient::GetMDIChildren() const {
    std::vector<TMDIChild*> r;
    for (TWindow* k : GetChildren()) {
        if (auto* c = dynamic_cast<TMDIChild*>(k); c && c->IsWindow()) {
            r.push_back(c);
        }
    }
    return r;
}

// Returns false as soon as one child refuses, and children closed before that stay closed. The
// pointers in gefragt are only compared, never dereferenced.
bool TMDIClient::CloseChildren() {
    // A child that closes may close or delete others (the project window takes its report
    // windows with it): the next child is looked up afresh among the living ones each time,
    // and a child is asked at most once.
    std::vector<const TMDIChild*> gefragt;
    for (;;) {
        TMDIChild* naechstes = nullptr;
        for (TMDIChild* c : GetMDIChildren()) {
            if (std::find(gefragt.begin(), gefragt.end(), c) == gefragt.end()) {
                naechstes = c;
                break;
            }
        }
        if (!naechstes) {
            return true;
        }
        gefragt.push_back(naechstes);
        if (!naechstes->Schliessen()) {
            return false;
        }
    }
}

// Does nothing before the area exists; the same holds for TileChildren.
void TMDIClient::CascadeChildren() {
    if (IsWindow()) {
        static_cast<QMdiArea*>(GetHandle())->cascadeSubWindows();
    }
}

void TMDIClient::TileChildren() {
    if (IsWindow()) {
        static_cast<QMdiArea*>(GetHandle())->tileSubWindows();
    }
}

void TMDIClient::ArrangeIcons() {
    // Arranging icons tiles the children.
    TileChildren();
}

// The active child gets the command first, then the client's own table.
bool TMDIClient::BefehlWeiterleiten(TEreignis& e) {
    if (TMDIChild* kind = GetActiveMDIChild()) {
        if (kind->BefehlWeiterleiten(e)) {
            return true;
        }
    }
    return TWindow::BefehlWeiterleiten(e);
}

// ---- TMDIFrame --------------------------------------------------------------------------

TMDIFrame::TMDIFrame(const char* title, TMDIClient* client, HINSTANCE module)
    : TFrameWindow(nullptr, title, client, false, module) {}

TMDIClient* TMDIFrame::GetMDIClient() const {
    // Null if the client window is not an MDI client.
    return dynamic_cast<TMDIClient*>(GetClientWindow());
}

// ---- TMDIChild --------------------------------------------------------------------------

TMDIChild::TMDIChild(TMDIClient& parent, const char* title, TWindow* clientWnd, bool,
                     HINSTANCE module)
    : TWindow(&parent, title, module), client_(clientWnd) {
    // The parent is the MDI client; the client window is parented now and attached in SetupWindow.
    Attr.Style = WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE;
    if (client_) {
        client_->SetParent(this);
    }
}

// Clears the activation order and the client's active pointer directly, without sending
// WM_MDIACTIVATE.
TMDIChild::~TMDIChild() {
    AusFolgeNehmen(this);
    if (auto* c = GetMDIClient(); c && c->aktiv_ == this) {
        c->aktiv_ = nullptr;
    }
}

// Like the frame's setter, but the client becomes the subwindow's widget.
void TMDIChild::SetClientWindow(TWindow* client) {
    client_ = client;
    if (client_) {
        client_->SetParent(this);
        if (IsWindow()) {
            client_->Create();
            static_cast<QMdiSubWindow*>(GetHandle())
                ->setWidget(static_cast<QWidget*>(client_->GetHandle()));
        }
    }
}

// Null when the parent is not an MDI client.
TMDIClient* TMDIChild::GetMDIClient() const {
    return dynamic_cast<TMDIClient*>(GetParent());
}

namespace {

// The title bar and the border of an MDI child are its frame's, not its client area: the
// mouse there goes to the frame's own buttons (close, minimise, maximise), moving and sizing,
// and never reaches the window's mouse messages, which may take it for a click on a page.
class TRahmenMaus : public QObject {
public:
    using QObject::QObject;
    // Looks only at mouse presses, releases, double clicks and moves on the subwindow. The inside
    // is the inner widget's geometry, or the contents rectangle without one, and a minimised child
    // is frame throughout. A press in the title bar at y=5 above an inside starting at y=25 sets
    // ziehen_, so a drag across the inside stays with the frame until release.
    bool eventFilter(QObject* obj, QEvent* ev) override {
        switch (ev->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            break;
        default:
            return false;
        }
        auto* sub = qobject_cast<QMdiSubWindow*>(obj);
        if (!sub) {
            return false;
        }
        const QPoint p = static_cast<QMouseEvent*>(ev)->position().toPoint();
        const QRect innen = sub->widget() ? sub->widget()->geometry() : sub->contentsRect();
        // A press on the frame keeps the mouse the frame's until it is released (moving or
        // sizing the window may pass the pointer over its inside).
        const bool rahmen = ziehen_ || !innen.contains(p) || sub->isMinimized();
        if (ev->type() == QEvent::MouseButtonPress || ev->type() == QEvent::MouseButtonDblClick) {
            ziehen_ = rahmen;
        } else if (ev->type() == QEvent::MouseButtonRelease) {
            ziehen_ = false;
        }
        if (!rahmen) {
            return false;
        }
        // Straight to the frame, past the window's own filter.
        static_cast<QObject*>(sub)->event(ev);
        // Returning true stops the event before any other filter or handler of the window can see
        // it.
        return true;
    }

private:
    // Set by a press or double click on the frame and cleared by any release.
    bool ziehen_ = false;
};

} // namespace

void TMDIChild::ErzeugeBildschirmfenster() {
    // Created without a parent and added to the area below. It is not deleted on close, because
    // its deletion goes through FensterVerurteilen.
    auto* sub = new QMdiSubWindow();
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    // Inside the area the child is no top-level window; its title is set here.
    sub->setWindowTitle(ZuQString(GetCaption()));
    GetImpl()->SetzeWidget(sub);
    // Installed last, so it sees the mouse first.
    sub->installEventFilter(new TRahmenMaus(sub));
    // The window keys are the client's (TMDIClient::MdiTaste): the toolkit's own keys of the
    // child's system menu, which differ between platforms, are taken away.
    if (QMenu* menue = sub->systemMenu()) {
        for (QAction* a : menue->actions()) {
            // Empties the shortcuts of every action in the system menu.
            a->setShortcuts({});
        }
    }
    if (TMDIClient* c = GetMDIClient(); c && c->IsWindow()) {
        static_cast<QMdiArea*>(c->GetHandle())->addSubWindow(sub);
        // The title bar took its icon when the child had no parent yet: without an icon of
        // its own the child shows the one it inherits now, the frame's.
        QEvent symbol(QEvent::WindowIconChange);
        QCoreApplication::sendEvent(sub, &symbol);
    }
}

// The client's size is read before it is put into the subwindow. With a client of 400x300 and
// margins of 4, 24, 4 and 4, a child without its own size becomes 408x328.
void TMDIChild::SetupWindow() {
    TWindow::SetupWindow();
    if (client_ && client_->IsWindow()) {
        auto* sub = static_cast<QMdiSubWindow*>(GetHandle());
        auto* innen = static_cast<QWidget*>(client_->GetHandle());
        QSize groesse = innen->size();
        sub->setWidget(innen);
        // Without a size of its own the child fits around its client window.
        if (Attr.W <= 0 || Attr.H <= 0) {
            QMargins m = sub->contentsMargins();
            sub->resize(groesse.width() + m.left() + m.right(),
                        groesse.height() + m.top() + m.bottom());
        }
    }
    // A child is never made bigger than the client it sits in (a size restored from a larger
    // frame), and starts inside it.
    if (TMDIClient* c = GetMDIClient(); c && c->IsWindow()) {
        auto* sub = static_cast<QMdiSubWindow*>(GetHandle());
        auto* bereich = static_cast<QMdiArea*>(c->GetHandle());
        QSize platz = bereich->viewport()->size();
        if (bereich->isVisible() && platz.width() > 0 && platz.height() > 0) {
            QRect g = sub->geometry();
            g.setSize(g.size().boundedTo(platz));
            g.moveLeft(std::clamp(g.left(), 0, platz.width() - g.width()));
            g.moveTop(std::clamp(g.top(), 0, platz.height() - g.height()));
            sub->setGeometry(g);
        }
    }
}

// If the area has already reported the activation, the second AktivesKindSetzen call returns at
// once because the child is unchanged.
void TMDIChild::Aktivieren() {
    TMDIClient* c = GetMDIClient();
    if (IsWindow() && c && c->IsWindow()) {
        static_cast<QMdiArea*>(c->GetHandle())
            ->setActiveSubWindow(static_cast<QMdiSubWindow*>(GetHandle()));
        // Without a visible screen the area may not report it: the client knows it anyway.
        c->AktivesKindSetzen(this);
    }
}

bool TMDIChild::IstAktiv() const {
    TMDIClient* c = GetMDIClient();
    return c && c->GetActiveMDIChild() == this;
}

// Uses the geometry the child has when neither minimised nor maximised, falling back to the
// current one. QRect's right is inclusive, so left 10 with width 100 gives right 109, stored as
// 110.
TRect TMDIChild::GetNormalRect() const {
    if (!IsWindow()) {
        return TRect();
    }
    QRect r = static_cast<QWidget*>(GetHandle())->normalGeometry();
    if (!r.isValid()) {
        r = static_cast<QWidget*>(GetHandle())->geometry();
    }
    return TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

// The child's client window comes first, then the child's own table.
bool TMDIChild::BefehlWeiterleiten(TEreignis& e) {
    if (client_ && client_->BefehlWeiterleiten(e)) {
        return true;
    }
    return TWindow::BefehlWeiterleiten(e);
}

// A child without a window counts as closed, and CanClose may veto. If it was active, the active
// child is cleared first. The next child is the one active before it if it is still in the area,
// otherwise the topmost, maximised if this one was. Destroy takes the window down, and the object
// itself is deleted only later, so this method and its callers return first.
bool TMDIChild::Schliessen() {
    if (!IsWindow()) {
        return true;
    }
    if (!CanClose()) {
        return false;
    }
    TMDIClient* c = GetMDIClient();
    const bool warAktiv = c && c->aktiv_ == this;
    if (warAktiv) {
        c->AktivesKindSetzen(nullptr);
    }
    if (c && c->IsWindow()) {
        auto* bereich = static_cast<QMdiArea*>(c->GetHandle());
        auto* sub = static_cast<QMdiSubWindow*>(GetHandle());
        // As in the window system: the active child's going activates the next one, which
        // is maximised when the children were (the area itself would restore it).
        const bool maximiert = sub->isMaximized();
        // The child active before this one, looked up before the area activates one of its
        // own choosing while this one goes.
        AusFolgeNehmen(this);
        TMDIChild* vorher = nullptr;
        // A copy, so activations further down cannot change the list while it is searched from its
        // newest end.
        const std::vector<TMDIChild*> folge = Aktivierungsfolge()[c];
        for (auto it = folge.rbegin(); it != folge.rend() && !vorher; ++it) {
            if ((*it)->IsWindow() && (*it)->GetMDIClient() == c) {
                vorher = *it;
            }
        }
        bereich->removeSubWindow(sub);
        // In stacking order the last subwindow is the topmost one.
        QList<QMdiSubWindow*> rest = bereich->subWindowList(QMdiArea::StackingOrder);
        if (warAktiv && !rest.isEmpty()) {
            QMdiSubWindow* naechstes = rest.last();
            if (vorher && rest.contains(static_cast<QMdiSubWindow*>(vorher->GetHandle()))) {
                naechstes = static_cast<QMdiSubWindow*>(vorher->GetHandle());
            }
            if (maximiert) {
                naechstes->showMaximized();
            }
            if (auto* k = dynamic_cast<TMDIChild*>(TWindow::GetWindowPtr(naechstes))) {
                k->Aktivieren();
            }
        }
    }
    Destroy();
    FensterVerurteilen(this);
    return true;
}

// Goes through Schliessen, so CanClose can veto; the argument is ignored.
void TMDIChild::CloseWindow(int) {
    Schliessen();
}

// Same path as CloseWindow.
void TMDIChild::EvClose() {
    Schliessen();
}

// ---- Menus as data, popup menus -----------------------------------------------------------

namespace {

// Only points at the caller's array, which must stay alive for every later LoadMenu.
struct TMenueEintraege {
    const TMenueVorlage* eintraege;
    std::size_t anzahl;
};

// Menu templates keyed by module and id.
std::map<std::pair<HINSTANCE, int>, TMenueEintraege>& Menues() {
    static std::map<std::pair<HINSTANCE, int>, TMenueEintraege> m;
    return m;
}

// An empty hook means TrackPopupMenu shows a real Qt menu.
TPopupHaken& PopupHaken() {
    static TPopupHaken h;
    return h;
}

// Turns a flat list of depth-tagged entries into a tree and returns the index of the first entry
// shallower than tiefe. For [File popup 0, Open 1, Exit 1, Edit popup 0, Copy 1], File's recursion
// starts at 1, takes Open and Exit, and returns 3 at Edit. Texts are converted from UTF-8 with
// Utf8NachAnsi.
std::size_t MenueAufbauen(TMenu& ziel, const TMenueVorlage* e, std::size_t n, std::size_t i,
                          int tiefe) {
    while (i < n && e[i].tiefe >= tiefe) {
        if (e[i].tiefe > tiefe) {
            // Items deeper than a popup allows: skipped rather than misplaced.
            ++i;
            continue;
        }
        std::string text = Utf8NachAnsi(e[i].text ? e[i].text : "");
        if (e[i].flags & MF_POPUP) {
            auto* sub = new TMenu;
            std::size_t j = MenueAufbauen(*sub, e, n, i + 1, tiefe + 1);
            ziel.AppendPopup(text.c_str(), sub);
            i = j;
        } else {
            ziel.AppendMenu(e[i].flags, e[i].id, text.c_str());
            ++i;
        }
    }
    return i;
}

// The enabled state of each item of a popup along the owner's route; the popup keeps it.
std::vector<bool> Freigaben(TMenu& popup, TWindow& owner) {
    std::vector<bool> frei;
    for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
        UINT flags = popup.GetMenuState(i);
        if (flags & (MF_SEPARATOR | MF_POPUP)) {
            frei.push_back(!(flags & MF_SEPARATOR));
            continue;
        }
        TCommandEnabler ce(popup.GetMenuItemID(i));
        BefehlFreigabe(owner, ce);
        popup.EnableMenuItem(i, ce.Freigegeben());
        if (ce.Haken() >= 0) {
            popup.CheckMenuItem(i, ce.Haken() == 1);
        }
        frei.push_back(ce.Freigegeben());
    }
    return frei;
}

// Searches submenus recursively, and the first plain item with the id decides by its greyed or
// disabled flags.
bool IstWaehlbar(const TMenu& popup, UINT id) {
    for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
        UINT flags = popup.GetMenuState(i);
        if (TMenu* sub = popup.GetSubMenu(i)) {
            if (IstWaehlbar(*sub, id)) {
                return true;
            }
        } else if (!(flags & MF_SEPARATOR) && popup.GetMenuItemID(i) == id) {
            return !(flags & (MF_GRAYED | MF_DISABLED));
        }
    }
    return false;
}

// Reads the states Freigaben has just written into the flags. The shortcut text after the tab is
// dropped, and only checked items become checkable.
void QtMenueFuellen(QMenu* ziel, TMenu& quelle, TWindow& owner) {
    // A menu of the suite's commands: F1 in it asks for the highlighted command's help.
    ziel->setProperty(kBefehlsmenue, true);
    for (int i = 0; i < quelle.GetMenuItemCount(); ++i) {
        UINT flags = quelle.GetMenuState(i);
        if (flags & MF_SEPARATOR) {
            ziel->addSeparator();
        } else if (TMenu* sub = quelle.GetSubMenu(i)) {
            Freigaben(*sub, owner);
            QtMenueFuellen(ziel->addMenu(MenueText(quelle.GetMenuString(i))), *sub, owner);
        } else {
            std::string text = quelle.GetMenuString(i);
            QAction* a = ziel->addAction(MenueText(text.substr(0, text.find('\t'))));
            a->setData(quelle.GetMenuItemID(i));
            a->setEnabled(!(flags & (MF_GRAYED | MF_DISABLED)));
            if (flags & MF_CHECKED) {
                a->setCheckable(true);
                a->setChecked(true);
            }
        }
    }
}

} // namespace

void MenueVorlageRegistrieren(HINSTANCE modul, int id, const TMenueVorlage* eintraege,
                              std::size_t anzahl) {
    // A second registration under the same module and id replaces the first.
    Menues()[{modul, id}] = {eintraege, anzahl};
}

// An unknown id returns false and leaves the menu unchanged.
bool LoadMenu(HINSTANCE modul, int id, TMenu& menue) {
    auto it = Menues().find({modul, id});
    if (it == Menues().end()) {
        return false;
    }
    // Reset first, so no old entries remain before the template is built.
    menue = TMenu();
    MenueAufbauen(menue, it->second.eintraege, it->second.anzahl, 0, 0);
    return true;
}

// Returns the previous hook so the caller can put it back; an empty hook restores the Qt menu.
TPopupHaken SetPopupHaken(TPopupHaken haken) {
    TPopupHaken alt = std::move(PopupHaken());
    PopupHaken() = std::move(haken);
    return alt;
}

namespace {
// The screen position of the last TrackPopupMenu call.
TPoint& PopupLage() {
    static TPoint lage;
    return lage;
}
} // namespace

TPoint LetztePopupLage() {
    return PopupLage();
}

// Records the position and writes the enabled states into the popup. Then either the hook chooses,
// and a greyed or unknown choice becomes 0, or a modal Qt menu does. The application sees the
// command first and may take it. Otherwise the owner gets WM_COMMAND unless TPM_RETURNCMD asks
// only for the id. The result is the chosen id, or 0 when nothing was chosen or the application
// took it.
UINT TrackPopupMenu(TMenu& popup, UINT flags, const TPoint& bildschirm, TWindow& owner) {
    PopupLage() = bildschirm;
    std::vector<bool> frei = Freigaben(popup, owner);
    UINT gewaehlt = 0;
    if (PopupHaken()) {
        gewaehlt = PopupHaken()(popup, frei);
        // A greyed item cannot be chosen.
        if (gewaehlt && !IstWaehlbar(popup, gewaehlt)) {
            gewaehlt = 0;
        }
    } else {
        // The menu lives on the stack, parented to the owner's widget if the owner has one.
        QMenu menue(owner.IsWindow() ? static_cast<QWidget*>(owner.GetHandle()) : nullptr);
        QtMenueFuellen(&menue, popup, owner);
        // exec blocks until an item is chosen or the menu is dismissed; dismissing it leaves 0.
        if (QAction* a = menue.exec(QPoint(bildschirm.x, bildschirm.y))) {
            gewaehlt = a->data().toUInt();
        }
    }
    // The chosen command passes the application first, as a menu command: in help mode it
    // shows its help topic there and does not run.
    if (TApplication* app = owner.GetApplication(); gewaehlt && app) {
        TEreignis befehl;
        befehl.msg = WM_COMMAND;
        befehl.wParam = MAKEWPARAM(WORD(gewaehlt), 0);
        if (app->ProcessAppMsg(&owner, befehl)) {
            return 0;
        }
    }
    // With TPM_RETURNCMD the command is not run here; the caller handles the returned id.
    if (gewaehlt && !(flags & TPM_RETURNCMD)) {
        owner.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(gewaehlt), 0), 0);
    }
    return gewaehlt;
}
