// Private to the platform layer: how a window object sits on its Qt widget.
#pragma once

#include "platform/qt/fenster.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>
#include <set>

// Receives the posted messages and the timers of one window object and watches the events of
// its widgets, turning them into messages.
class TFensterEmpfaenger : public QObject {
public:
    explicit TFensterEmpfaenger(TWindow* fenster) : fenster_(fenster) {}
    bool eventFilter(QObject* obj, QEvent* ev) override;
    bool event(QEvent* ev) override;

protected:
    void timerEvent(QTimerEvent* ev) override;

private:
    TWindow* fenster_;
};

struct TWindow::Impl {
    TWindow* fenster = nullptr;
    QPointer<QWidget> widget;  // the screen window
    QPointer<QWidget> eingabe; // where mouse input arrives (the viewport of scroll areas)
    std::unique_ptr<TFensterEmpfaenger> empfaenger;
    std::map<UINT, int> timer;         // our id -> Qt's timer id (0 with manual ticks, -1 at idle)
    std::set<UINT> leerlaufAusstehend; // idle ticks posted and not yet delivered
    bool imAbbau = false;
    // This event passes to the widget's own handling (it was handed back by
    // DefaultProcessing).
    QEvent* durchlassen = nullptr;
    // While the messages of a key from the screen are handled, DefaultProcessing only notes
    // that the widget's own handling is wanted.
    bool aufschieben = false;

    // Installs the widget made by ErzeugeBildschirmfenster; eingabe defaults to the widget.
    void SetzeWidget(QWidget* w, QWidget* eingabeWidget = nullptr);
    // The widget that children of this window are placed in.
    QWidget* KinderFlaeche() const;
    // Runs the widget's own handling of the event behind the message now.
    void QtVerarbeitung(TEreignis& e);
};

// The receiver of a window object: the context of its signal connections, so that none
// outlives the object.
inline QObject* Empfaenger(const TWindow* fenster) {
    return fenster->GetImpl()->empfaenger.get();
}

// The widget's parent for a window object: the parent's child area, or none.
QWidget* ElternWidget(const TWindow* fenster);

// The event behind a message that came from the screen.
struct TQtHerkunft {
    QObject* ziel;
    QEvent* ereignis;
};

// A plain widget that paints through the window's Paint.
class TFlaeche : public QWidget {
public:
    TFlaeche(TWindow* fenster, QWidget* eltern);

protected:
    void paintEvent(QPaintEvent* ev) override;

private:
    TWindow* fenster_;
};

// A plain window with scroll bars: the viewport paints through Paint, the bars send
// WM_HSCROLL and WM_VSCROLL.
class TRollFlaeche : public QAbstractScrollArea {
public:
    TRollFlaeche(TWindow* fenster, QWidget* eltern, bool waagrecht, bool senkrecht);

protected:
    void paintEvent(QPaintEvent* ev) override;
    void scrollContentsBy(int, int) override {}

private:
    TWindow* fenster_;
};

// Takes a window off the list of windows to delete after the current message (its object is
// being deleted now, by its parent or its owner).
void FensterBegnadigen(TWindow* fenster);

// Paints a window on a painter: a context on it, the scroller's origin, Paint.
void FensterMalen(TWindow& fenster, QPainter& maler, const QRect& bereich, const QSize& groesse);

// The scroll code (SB_LINEDOWN ... SB_THUMBTRACK) of an action of a Qt slider; false for an
// action that sends no scroll message.
bool RollCode(int aktion, UINT& code);

// Windows virtual key of a Qt key, and the mouse key state of buttons and modifiers.
UINT VirtuelleTaste(int qtTaste);
int QtTaste(UINT vk);
UINT MausTasten(Qt::MouseButtons tasten, Qt::KeyboardModifiers mod);
