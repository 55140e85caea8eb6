// F1 on a highlighted item of a popup menu (the envelope tree's facade menu, the build-up
// tree's menu): the item's help topic is shown, its command does not run, the menu closes and
// help mode is over. Keys and clicks are real events.
#include "main/shell/projekt_fenster.h"
#include "main/shell/tests/fenster_eingaben.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "platform/baumliste/sfttree.h"
#include "platform/qt/dialog.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Once a popup menu is open: opens the submenu path to the first enabled item of one of the
// commands `befehle`, highlights it and types F1 into its menu. A menu still open half a
// second later is closed with Escape (and noted), so that a fault cannot hang the test.
class TF1ImMenue {
public:
    // No commands: any enabled item; imUntermenue: only an item inside a submenu.
    explicit TF1ImMenue(std::vector<UINT> befehle, bool imUntermenue = false)
        : befehle_(std::move(befehle)), imUntermenue_(imUntermenue) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Schritt(); });
        timer_.start();
    }
    UINT befehl = 0; // the command F1 was typed on
    bool offenGeblieben = false;

private:
    void Schritt() {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menue || !menue->isVisible()) {
            return;
        }
        if (!wurzel_) {
            wurzel_ = menue;
        }
        if (befehl) {
            if (++warten_ > 100) {
                offenGeblieben = true;
                QTest::keyClick(menue, Qt::Key_Escape);
            }
            return;
        }
        for (QAction* a : menue->actions()) {
            if (a->menu() && a->isEnabled() && Enthaelt(a->menu())) {
                // Into the submenu that holds the item, as the user does with the arrow keys.
                menue->setActiveAction(a);
                QTest::keyClick(menue, Qt::Key_Right);
                return;
            }
            if (!a->menu() && Gesucht(a) && (!imUntermenue_ || menue != wurzel_)) {
                befehl = a->data().toUInt();
                menue->setActiveAction(a);
                QTest::keyClick(menue, Qt::Key_F1);
                return;
            }
        }
        if (++warten_ > 100) {
            QTest::keyClick(menue, Qt::Key_Escape);
        }
    }
    bool Gesucht(QAction* a) const {
        return a->isEnabled() &&
               std::find(befehle_.begin(), befehle_.end(), a->data().toUInt()) != befehle_.end();
    }
    bool Enthaelt(QMenu* m) const {
        for (QAction* a : m->actions()) {
            if ((a->menu() && Enthaelt(a->menu())) || (!a->menu() && Gesucht(a))) {
                return true;
            }
        }
        return false;
    }

    std::vector<UINT> befehle_;
    bool imUntermenue_;
    QMenu* wurzel_ = nullptr;
    int warten_ = 0;
    QTimer timer_;
};

// Counts the dialogs that open (a command that ran would show one).
class TDialogZaehler {
public:
    TDialogZaehler() {
        vorher_ = SetModalHaken([this](TDialog& d) {
            ++anzahl;
            d.Destroy(IDCANCEL);
        });
    }
    ~TDialogZaehler() { SetModalHaken(std::move(vorher_)); }
    int anzahl = 0;

private:
    TModalHaken vorher_;
};

} // namespace

TEST(KontextmenueHilfe, F1AufFassadenmenueZeigtHilfeStattBefehl) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    TProjektDialog& d = *OffenerDialog();
    TSftTree& baum = *d.HuellBaum();
    const int zeilen = baum.Zeilenzahl();
    TRect r;
    ASSERT_TRUE(baum.ZellRechteck(0, 0, r));
    TMessageBoxProtokoll boxen;
    TDialogZaehler dialoge;
    TF1ImMenue f1({12000}); // "Neu": a new facade
    QTest::mouseClick(Widget(baum), Qt::RightButton, Qt::NoModifier,
                      QPoint(r.left + 30, r.top + 3));
    TApplication::PumpWaitingMessages();
    ASSERT_NE(d.Fassade, nullptr);
    EXPECT_EQ(f1.befehl, 12000u);
    EXPECT_FALSE(f1.offenGeblieben);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_FALSE(u.hilfe.empty());
    EXPECT_EQ(u.hilfe.back().befehl, UINT(HELP_CONTEXT));
    EXPECT_EQ(u.hilfe.back().daten, DWORD(12000));
    EXPECT_EQ(baum.Zeilenzahl(), zeilen);
    EXPECT_EQ(dialoge.anzahl, 0);
    EXPECT_TRUE(boxen.Aufrufe().empty());
    EXPECT_FALSE(shell.app->HilfeModus);
    EXPECT_EQ(ProjektGeaendert, 0);
}

// The build-up tree's menu: an item of the menu and, twice in a row, help mode ends each time.
TEST(KontextmenueHilfe, F1AufAufbaumenueZeigtHilfeStattBefehl) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    TProjektDialog& d = *OffenerDialog();
    TSftTree& baum = *d.AufbauBaum();
    const int zeilen = baum.Zeilenzahl();
    TRect r;
    ASSERT_TRUE(baum.ZellRechteck(0, 0, r));
    for (int runde = 0; runde < 2; ++runde) {
        SCOPED_TRACE(runde);
        const std::size_t hilfen = u.hilfe.size();
        TMessageBoxProtokoll boxen;
        TDialogZaehler dialoge;
        TF1ImMenue f1({12200}); // "Neu": a new component type
        QTest::mouseClick(Widget(baum), Qt::RightButton, Qt::NoModifier,
                          QPoint(r.left + 30, r.top + 3));
        TApplication::PumpWaitingMessages();
        EXPECT_EQ(f1.befehl, 12200u);
        EXPECT_FALSE(f1.offenGeblieben);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        ASSERT_EQ(u.hilfe.size(), hilfen + 1);
        EXPECT_EQ(u.hilfe.back().daten, DWORD(12200));
        EXPECT_EQ(baum.Zeilenzahl(), zeilen);
        EXPECT_EQ(dialoge.anzahl, 0);
        EXPECT_TRUE(boxen.Aufrufe().empty());
        EXPECT_FALSE(shell.app->HilfeModus);
    }
}
