// F1 on a highlighted item of a popup menu (the envelope tree's facade menu, the report
// window's menu and its submenu): the item's help topic is shown, its command does not run,
// the menu closes and help mode is over. Keys and clicks are real events.
#include "main/report/berichtsbefehle_dienste.h"
#include "main/shell/berichtfenster_oeffnen.h"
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
    explicit TF1ImMenue(std::vector<UINT> befehle) : befehle_(std::move(befehle)) {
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
            if (!a->menu() && Gesucht(a)) {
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

TEST(KontextmenueHilfe, F1ImMenueDesBerichtsfenstersUndSeinemUntermenue) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    TWindow* bericht = BerichtfensterOeffnen(shell.Client(), 2492);
    ASSERT_NE(bericht, nullptr);
    TApplication::PumpWaitingMessages();
    auto* kind = dynamic_cast<TMDIChild*>(bericht);
    ASSERT_NE(kind, nullptr);
    TWindow* flaeche = kind->GetClientWindow();
    ASSERT_NE(flaeche, nullptr);
    // A right click on the page area, as the window system delivers it.
    auto rechtsKlick = [flaeche] {
        BildschirmEingabe(*flaeche, WM_RBUTTONDOWN, MK_RBUTTON, TPoint(60, 60));
        BildschirmEingabe(*flaeche, WM_RBUTTONUP, 0, TPoint(60, 60));
        TApplication::PumpWaitingMessages();
    };
    // An item of the menu itself (each opens a dialog) and one of the submenu "Grafik
    // bearbeiten".
    const std::vector<UINT> dialogbefehle{CM_GEHE_ZU_SEITE, CM_SEITENNUMMERIERUNG, 9132};
    const std::vector<UINT> grafikbefehle{CM_BAUTEILGRAFIK, CM_GLASERGRAFIK, CM_TEMPERATURGRAFIK,
                                          CM_UM_90_DREHEN, CM_SCHICHTEN_UMKEHREN};
    UINT dialogbefehl = 0;
    for (const std::vector<UINT>* befehle : {&dialogbefehle, &grafikbefehle}) {
        const std::size_t hilfen = u.hilfe.size();
        TMessageBoxProtokoll boxen;
        TDialogZaehler dialoge;
        TF1ImMenue f1(*befehle);
        rechtsKlick();
        SCOPED_TRACE(f1.befehl);
        ASSERT_NE(f1.befehl, 0u);
        if (befehle == &dialogbefehle) {
            dialogbefehl = f1.befehl;
        }
        EXPECT_FALSE(f1.offenGeblieben);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        ASSERT_EQ(u.hilfe.size(), hilfen + 1);
        EXPECT_EQ(u.hilfe.back().befehl, UINT(HELP_CONTEXT));
        EXPECT_EQ(u.hilfe.back().daten, DWORD(f1.befehl));
        EXPECT_EQ(dialoge.anzahl, 0);
        EXPECT_TRUE(boxen.Aufrufe().empty());
        EXPECT_FALSE(shell.app->HilfeModus);
    }
    // Without F1 the menu's command runs as before and opens its dialog.
    {
        TDialogZaehler dialoge;
        TMessageBoxProtokoll boxen;
        QTimer::singleShot(50, [dialogbefehl] {
            if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : m->actions()) {
                    if (a->data().toUInt() == dialogbefehl) {
                        m->setActiveAction(a);
                        QTest::keyClick(m, Qt::Key_Return);
                        return;
                    }
                }
                QTest::keyClick(m, Qt::Key_Escape);
            }
        });
        rechtsKlick();
        EXPECT_EQ(dialoge.anzahl + int(boxen.Aufrufe().size()), 1) << dialogbefehl;
    }
    kind->Schliessen();
    TApplication::PumpWaitingMessages();
}
