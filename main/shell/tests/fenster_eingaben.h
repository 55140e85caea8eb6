// Driving the running viruzo as a user does: menu items of the main window, the real message
// boxes answered by clicks on their buttons, title-bar buttons and keys of MDI children.
#pragma once

#include "platform/baumliste/sfttree.h"
#include "platform/kern/messagebox.h"
#include "platform/qt/anwendung.h"
#include "platform/qt/fenster.h"
#include "platform/qt/fenster_rahmen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

inline QWidget* Widget(const TWindow& w) {
    return static_cast<QWidget*>(w.GetHandle());
}

// A left click on the control, as the user gives it.
inline void Klicken(TWindow& w) {
    QTest::mouseClick(Widget(w), Qt::LeftButton);
    TApplication::PumpWaitingMessages();
}

// A double click into the cell of the list, as the screen shows it.
inline void DoppelKlick(TSftTree& b, int zeile, int spalte) {
    TRect r;
    ASSERT_TRUE(b.ZellRechteck(zeile, spalte, r)) << zeile << "/" << spalte;
    const TPoint p(r.left + 5, r.top + 3);
    BildschirmEingabe(b, WM_LBUTTONDOWN, MK_LBUTTON, p);
    BildschirmEingabe(b, WM_LBUTTONUP, 0, p);
    BildschirmEingabe(b, WM_LBUTTONDBLCLK, MK_LBUTTON, p);
    BildschirmEingabe(b, WM_LBUTTONUP, 0, p);
    TApplication::PumpWaitingMessages();
}

// The item of the main window's menu bar with this command, its menu opened as the user
// opens it (the items take their enabled state then); null when there is none.
inline QAction* MenuePunkt(TWindow& rahmen, UINT befehl) {
    auto* haupt = qobject_cast<QMainWindow*>(Widget(rahmen));
    if (!haupt) {
        return nullptr;
    }
    for (QAction* oben : haupt->menuBar()->actions()) {
        QMenu* menue = oben->menu();
        if (!menue) {
            continue;
        }
        emit menue->aboutToShow();
        for (QAction* a : menue->actions()) {
            if (!a->isSeparator() && !a->menu() && a->data().toUInt() == befehl) {
                return a;
            }
        }
    }
    return nullptr;
}

// Chooses the item of the main window's menu bar with this command, as a click on it does.
// False when no enabled item carries the command.
inline bool MenuePunktWaehlen(TWindow& rahmen, UINT befehl) {
    QAction* a = MenuePunkt(rahmen, befehl);
    if (!a || !a->isEnabled()) {
        return false;
    }
    a->trigger();
    return true;
}

// While it lives, message boxes are shown as the program shows them and answered by a mouse
// click on the button with the next text of the list; a box beyond the list is answered with
// Escape. The texts of the boxes (UTF-8) are kept.
class TBoxKlicker {
public:
    explicit TBoxKlicker(std::deque<std::string> knoepfe) : knoepfe_(std::move(knoepfe)) {
        vorher_ = SetMessageBoxHaken(TMessageBoxHaken());
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Pruefen(); });
        timer_.start();
    }
    ~TBoxKlicker() { SetMessageBoxHaken(std::move(vorher_)); }
    TBoxKlicker(const TBoxKlicker&) = delete;
    TBoxKlicker& operator=(const TBoxKlicker&) = delete;

    std::vector<std::string> texte;

private:
    void Pruefen() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("kv_beantwortet").toBool()) {
            return;
        }
        box->setProperty("kv_beantwortet", true);
        texte.push_back(box->text().toStdString());
        if (knoepfe_.empty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        // "<Enter>": the key where the box's keyboard input goes, as a user presses it.
        if (knoepfe_.front() == "<Enter>") {
            knoepfe_.pop_front();
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
            return;
        }
        const QString gesucht = QString::fromStdString(knoepfe_.front());
        knoepfe_.pop_front();
        for (QAbstractButton* k : box->buttons()) {
            if (k->text() == gesucht) {
                QTest::mouseClick(k, Qt::LeftButton);
                return;
            }
        }
        QTest::keyClick(box, Qt::Key_Escape);
    }

    std::deque<std::string> knoepfe_;
    TMessageBoxHaken vorher_;
    QTimer timer_;
};

// The middle of a title-bar button of an MDI child, in the coordinates of its frame.
inline QPoint TitelKnopf(QMdiSubWindow* sub, QStyle::SubControl knopf) {
    QStyleOptionTitleBar opt;
    opt.initFrom(sub);
    opt.subControls = QStyle::SC_All;
    opt.titleBarFlags = sub->windowFlags();
    opt.titleBarState = sub->windowState();
    opt.text = sub->windowTitle();
    const int h = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sub);
    opt.rect = QRect(0, 0, sub->width(), h);
    return sub->style()->subControlRect(QStyle::CC_TitleBar, &opt, knopf, sub).center();
}

// A click on a title-bar button of an MDI child (the pointer moves there first).
inline void TitelKnopfKlicken(TMDIChild& kind, QStyle::SubControl knopf) {
    auto* sub = static_cast<QMdiSubWindow*>(kind.GetHandle());
    const QPoint p = TitelKnopf(sub, knopf);
    // The pointer comes over the button first: the frame marks the button it is over.
    QMouseEvent ueber(QEvent::MouseMove, QPointF(p), QPointF(sub->mapToGlobal(p)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(sub, &ueber);
    QTest::mouseClick(sub, Qt::LeftButton, {}, p);
    TApplication::PumpWaitingMessages();
}
