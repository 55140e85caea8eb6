#include "platform/qt/anwendung.h"

#include "platform/qt/fenster_qt.h"
#include "platform/qt/fenster_rahmen.h"
#include "platform/qt/modal.h"
#include "platform/qt/tastatur_haken.h"
#include "platform/system/prozess.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

TApplication* gAnwendung = nullptr;

// Disabling a window (the main window while a modal loop runs) must not disable the windows it
// owns: Qt passes a parent's disabled state on to its child windows too, so that a dialog over
// the disabled main window would draw greyed and take no input. A window is disabled only by
// its own EnableWindow(false); the modal loop keeps the input away from its owner.
class TEigeneFensterFrei : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::EnabledChange && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() && w->parentWidget() && !w->isEnabled() &&
                !w->testAttribute(Qt::WA_ForceDisabled)) {
                w->setEnabled(true);
            }
        }
        return false;
    }
};

// An open menu of the suite's commands waits for input: F1 typed into it reaches the
// application as WM_ENTERIDLE from a menu, with F1 held, before the menu sees the key. That
// holds for the main window's menu bar (its commands take the main window's route, where help
// mode is answered) and for the popup menus of TrackPopupMenu (which offer the chosen command
// to the application first). Menus of the window system's own (an edit field's) are left alone.
class TMenueLeerlauf : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !qobject_cast<QMenu*>(o) || !gAnwendung) {
            return false;
        }
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_F1 ||
            !(ImHauptmenue(static_cast<QMenu*>(o)) || o->property(kBefehlsmenue).toBool())) {
            return false;
        }
        TEreignis idle;
        idle.msg = WM_ENTERIDLE;
        idle.wParam = MSGF_MENU;
        TTasteImLauf f1(VK_F1);
        return gAnwendung->ProcessAppMsg(gAnwendung->GetMainWindow(), idle);
    }

private:
    static bool ImHauptmenue(QMenu* menue) {
        TWindow* haupt = gAnwendung->GetMainWindow();
        QWidget* w = menue;
        while (qobject_cast<QMenu*>(w)) {
            w = w->parentWidget();
        }
        return haupt && haupt->GetHandle() && qobject_cast<QMenuBar*>(w) &&
               w->window() == static_cast<QWidget*>(haupt->GetHandle());
    }
};

TProzessEndeHaken& EndeHaken() {
    static TProzessEndeHaken haken;
    return haken;
}

} // namespace

struct TApplication::Impl {
    std::vector<QEventLoop*> schleifen;
    QEventLoop* hauptschleife = nullptr;
    QMetaObject::Connection leerlauf;
    TEigeneFensterFrei* fensterFrei = nullptr;
    TMenueLeerlauf* menueLeerlauf = nullptr;
    long leerlaufZaehler = 0;
    bool imLeerlauf = false;
};

TApplication::TApplication(const char* name) : name_(name ? name : ""), impl_(new Impl) {
    gAnwendung = this;
    if (auto* qapp = QCoreApplication::instance()) {
        impl_->fensterFrei = new TEigeneFensterFrei;
        qapp->installEventFilter(impl_->fensterFrei);
        impl_->menueLeerlauf = new TMenueLeerlauf;
        qapp->installEventFilter(impl_->menueLeerlauf);
    }
}

TApplication::~TApplication() {
    QObject::disconnect(impl_->leerlauf);
    if (impl_->fensterFrei) {
        if (auto* qapp = QCoreApplication::instance()) {
            qapp->removeEventFilter(impl_->fensterFrei);
            qapp->removeEventFilter(impl_->menueLeerlauf);
        }
        delete impl_->fensterFrei;
        delete impl_->menueLeerlauf;
    }
    TWindow* f = hauptfenster_;
    hauptfenster_ = nullptr;
    delete f;
    delete impl_;
    if (gAnwendung == this) {
        gAnwendung = nullptr;
    }
}

TApplication* TApplication::Aktuelle() {
    return gAnwendung;
}

void TApplication::SetMainWindow(TWindow* fenster) {
    hauptfenster_ = fenster;
}

void TApplication::InitMainWindow() {}

void TApplication::InitInstance() {
    InitMainWindow();
    if (hauptfenster_) {
        hauptfenster_->Create();
        hauptfenster_->ShowWindow(nCmdShow);
    }
}

bool TApplication::IdleAction(long) {
    // The buttons of the main window's tool bar follow their commands' enablers.
    if (auto* rahmen = dynamic_cast<TFrameWindow*>(hauptfenster_)) {
        if (TControlBar* leiste = rahmen->GetWerkzeugleiste(); leiste && leiste->IsWindow()) {
            leiste->Aktualisieren(*rahmen);
        }
    }
    return false;
}

bool TApplication::ProcessAppMsg(TWindow*, TEreignis&) {
    return false;
}

bool TApplication::CanClose() {
    return !hauptfenster_ || hauptfenster_->CanClose();
}

int TApplication::Run() {
    InitInstance();
    // Idle: whenever the loop is about to wait for new events.
    if (auto* d = QAbstractEventDispatcher::instance()) {
        impl_->leerlauf = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, [this] {
            if (impl_->imLeerlauf) {
                return;
            }
            impl_->imLeerlauf = true;
            bool weiter = IdleAction(impl_->leerlaufZaehler++);
            impl_->imLeerlauf = false;
            // A parent that started this program may wait until it is ready for input.
            ProzessBereitMelden();
            if (weiter) {
                QTimer::singleShot(0, [] {});
            } else {
                impl_->leerlaufZaehler = 0;
            }
        });
    }
    QEventLoop schleife;
    impl_->hauptschleife = &schleife;
    int code = 0;
    if (!hauptfenster_ || hauptfenster_->IsWindow()) {
        code = schleife.exec();
    }
    impl_->hauptschleife = nullptr;
    QObject::disconnect(impl_->leerlauf);
    return code;
}

void TApplication::Beenden(int code) {
    if (impl_->hauptschleife) {
        impl_->hauptschleife->exit(code);
    }
}

void PostQuitMessage(int code) {
    if (gAnwendung) {
        gAnwendung->Beenden(code);
    } else {
        QCoreApplication::exit(code);
    }
}

int TApplication::BeginModal(TWindow* fenster) {
    TWindow* haupt = hauptfenster_;
    bool sperren = haupt && haupt != fenster && haupt->IsWindow() && haupt->IsWindowEnabled();
    if (sperren) {
        haupt->EnableWindow(false);
    }
    QEventLoop schleife;
    impl_->schleifen.push_back(&schleife);
    int code = schleife.exec();
    impl_->schleifen.pop_back();
    if (sperren && haupt == hauptfenster_ && haupt->IsWindow()) {
        haupt->EnableWindow(true);
    }
    return code;
}

void TApplication::EndModal(int code) {
    if (!impl_->schleifen.empty()) {
        impl_->schleifen.back()->exit(code);
    }
}

int TApplication::ModalTiefe() const {
    return int(impl_->schleifen.size());
}

void TApplication::PumpWaitingMessages() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TApplication::Condemn(TWindow* fenster) {
    if (!fenster) {
        return;
    }
    if (fenster == hauptfenster_) {
        hauptfenster_ = nullptr;
    }
    FensterVerurteilen(fenster);
}

TProzessEndeHaken SetProzessEndeHaken(TProzessEndeHaken haken) {
    TProzessEndeHaken alt = std::move(EndeHaken());
    EndeHaken() = std::move(haken);
    return alt;
}

bool ModalesFensterOffen() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) &&
           QApplication::activeModalWidget() != nullptr;
}

void ProzessBeenden(int code) {
    if (EndeHaken()) {
        EndeHaken()(code);
        return;
    }
    std::fflush(nullptr);
    // No destructors run: the message socket is removed here.
    BusDateiEntfernen();
    std::_Exit(code);
}

bool MenueEintragWaehlen() {
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menue || !menue->activeAction()) {
        return false;
    }
    QCoreApplication::postEvent(menue,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    return true;
}
