// The window menu of an MDI frame (the popup with the cascade command) lists the open children
// below its own items, checks the active one, and activates the one the user chooses.
#include "platform/kern/text.h"
#include "platform/qt/anwendung.h"
#include "platform/qt/fenster_rahmen.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TMenu Menue() {
    TMenu menue;
    auto* datei = new TMenu;
    datei->AppendMenu(MF_STRING, 500, "&Neu");
    menue.AppendPopup("&Datei", datei);
    auto* fenster = new TMenu;
    fenster->AppendMenu(MF_STRING, 24361, Utf8NachAnsi("Ü&berlappend").c_str());
    fenster->AppendMenu(MF_STRING, 24362, "&Nebeneinander");
    menue.AppendPopup("&Fenster", fenster);
    return menue;
}

QMenu* Popup(TMDIFrame& rahmen, int pos) {
    auto* w = static_cast<QMainWindow*>(rahmen.GetHandle());
    return w->menuBar()->actions().at(pos)->menu();
}

// Opens the popup of the menu bar as the user does, by a click on its title.
QMenu* Oeffnen(TMDIFrame& rahmen, int pos) {
    auto* leiste = static_cast<QMainWindow*>(rahmen.GetHandle())->menuBar();
    QAction* titel = leiste->actions().at(pos);
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(titel).center());
    QApplication::processEvents();
    return titel->menu();
}

std::vector<std::string> Eintraege(QMenu* m) {
    std::vector<std::string> r;
    for (QAction* a : m->actions()) {
        r.push_back(a->isSeparator() ? "-"
                                     : a->text().toStdString() + (a->isChecked() ? " *" : ""));
    }
    return r;
}

} // namespace

TEST(FensterMenue, ListetDieKinderUndAktiviertDasGewaehlte) {
    TMDIFrame rahmen("Rahmen", new TMDIClient);
    rahmen.AssignMenu(Menue());
    rahmen.Attr.W = 800;
    rahmen.Attr.H = 600;
    ASSERT_TRUE(rahmen.Create());
    rahmen.ShowWindow(SW_SHOW);
    TMDIClient& client = *rahmen.GetMDIClient();

    // No children: the menu has its own items only.
    QMenu* m = Oeffnen(rahmen, 1);
    ASSERT_TRUE(m->isVisible());
    EXPECT_EQ(Eintraege(m), (std::vector<std::string>{"Ü&berlappend", "&Nebeneinander"}));
    m->close();

    std::vector<TMDIChild*> kinder;
    for (const char* t : {"Projekt", "Bericht & Co", "Editor"}) {
        auto* k = new TMDIChild(client, t);
        k->Create();
        k->Aktivieren();
        kinder.push_back(k);
    }
    QApplication::processEvents();
    m = Oeffnen(rahmen, 1);
    EXPECT_EQ(Eintraege(m),
              (std::vector<std::string>{"Ü&berlappend", "&Nebeneinander", "-", "&1 Projekt",
                                        "&2 Bericht && Co", "&3 Editor *"}));

    // The user clicks the first child's entry: it becomes the active child.
    QAction* erster = m->actions().at(3);
    QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(erster).center());
    QApplication::processEvents();
    EXPECT_EQ(client.GetActiveMDIChild(), kinder[0]);

    // A child closed: the list follows the next time the menu opens.
    kinder[1]->Schliessen();
    QApplication::processEvents();
    m = Oeffnen(rahmen, 1);
    EXPECT_EQ(Eintraege(m), (std::vector<std::string>{"Ü&berlappend", "&Nebeneinander", "-",
                                                      "&1 Projekt *", "&2 Editor"}));
    m->close();
    // Other popups list no windows.
    EXPECT_EQ(Eintraege(Popup(rahmen, 0)), (std::vector<std::string>{"&Neu"}));
}
