// Menu 100 and the tool bar: which commands are enabled with and without an open project,
// and where the project shows in the status bar.
#include "main/shell/tests/shell_umgebung.h"
#include "model/gesamtprojekt.h"
#include "platform/kern/text.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <map>

#include <gtest/gtest.h>

namespace {

const UINT kWennOffen[] = {1010, 1020, 5001,  5006, 6102,  6100, 6101, 1070, 1071, 1072,
                           1073, 1074, 11845, 1080, 1081,  1082, 1083, 1030, 1040, 2492,
                           2491, 2494, 2493,  2497, 2496,  2482, 2600, 6103, 6104, 6105,
                           6106, 6107, 1190,  2495, 11844, 1090, 1091};
const UINT kImmer[] = {1211,  999,  1000, 4000,  4005,  4010,  2520, 6500,
                       24380, 1200, 1300, 24381, 24382, 24389, 24310};

bool Frei(TViruzoRahmen& rahmen, UINT id) {
    TCommandEnabler ce(id);
    BefehlFreigabe(rahmen, ce);
    return ce.Freigegeben();
}

// Every command of the menu with its enabled state as the menu shows it when opened.
std::map<UINT, bool> MenueFreigaben(TViruzoRahmen& rahmen) {
    std::map<UINT, bool> r;
    const TMenu* menue = rahmen.GetMenu();
    for (int i = 0; i < menue->GetMenuItemCount(); ++i) {
        std::vector<bool> frei = rahmen.MenueOeffnen(i);
        TMenu* popup = menue->GetSubMenu(i);
        for (int j = 0; j < popup->GetMenuItemCount(); ++j) {
            r[popup->GetMenuItemID(j)] = frei[std::size_t(j)];
        }
    }
    return r;
}

} // namespace

// A project that cannot be opened: the while-open commands are grey, the catalogues,
// options, calculator and help still work.
TEST(HauptmenueFreigabe, OhneProjektNurDieImmerBefehle) {
    TShellUmgebung umgebung;
    TMessageBoxProtokoll boxen;
    // A file that is no project file: reported, nothing open.
    TextAlsDatei(umgebung.verzeichnis.Datei("kaputt.pbt"), "kein Projekt");
    TGestarteteShell shell(umgebung.verzeichnis.Datei("kaputt.pbt"));
    EXPECT_EQ(ProjektGeoeffnet, 0);
    for (UINT id : kWennOffen) {
        EXPECT_FALSE(Frei(shell.Rahmen(), id)) << id;
    }
    for (UINT id : kImmer) {
        EXPECT_TRUE(Frei(shell.Rahmen(), id)) << id;
    }
    std::map<UINT, bool> menue = MenueFreigaben(shell.Rahmen());
    for (UINT id : {2520u, 4000u, 6500u, 24380u}) {
        EXPECT_TRUE(menue.at(id)) << id;
    }
    for (UINT id : {1010u, 5001u, 2492u, 2600u, 6107u, 2495u}) {
        EXPECT_FALSE(menue.at(id)) << id;
    }
    // Commands that only an active report window or editor answers.
    for (UINT id : {24337u, 24340u, 24338u, 2490u, 9132u}) {
        EXPECT_FALSE(menue.at(id)) << id;
    }
    shell.app->IdleAction(0);
    EXPECT_FALSE(shell.Rahmen().GetWerkzeugleiste()->IstFreigegeben(1010));
    EXPECT_TRUE(shell.Rahmen().GetWerkzeugleiste()->IstFreigegeben(4000));
    EXPECT_EQ(StatusZeile->GetFeldText(StatusZeile->ProjektFeld), "Kein Projekt offen");
}

TEST(HauptmenueFreigabe, MitDemBeispielprojektAlleBefehle) {
    TShellUmgebung umgebung;
    TMessageBoxProtokoll boxen;
    TGestarteteShell shell(BeispielProjekt());
    EXPECT_TRUE(boxen.Aufrufe().empty());
    ASSERT_EQ(ProjektGeoeffnet, 1);
    ASSERT_NE(OffenesProjekt, nullptr);
    EXPECT_EQ(ProjektGeaendert, 0);
    EXPECT_EQ(ProjektUnbenannt, 0);
    for (UINT id : kWennOffen) {
        // "Name kopieren" and "Temperaturverlauf" follow the selection of the project
        // dialog's trees: a group header is selected after opening.
        if (id == 11845 || id == 11844) {
            continue;
        }
        EXPECT_TRUE(Frei(shell.Rahmen(), id)) << id;
    }
    EXPECT_EQ(StatusZeile->GetFeldText(StatusZeile->ProjektFeld), "Projekt: einfamilienhaus.pbt");
    EXPECT_EQ(StatusZeile->GetFeldText(StatusZeile->VarianteFeld),
              OffenesProjekt->AktuellesProjekt->Name);
    EXPECT_EQ(AnsiNachUtf8(StatusZeile->GetFeldText(StatusZeile->GeaendertFeld)), "Nicht geändert");
}

// A file that is no project: one message that says why, and nothing stays open.
TEST(HauptmenueFreigabe, UnlesbaresProjektMeldetDenGrund) {
    TShellUmgebung umgebung;
    const std::string pfad = umgebung.verzeichnis.Datei("kaputt.pbt");
    TextAlsDatei(pfad, std::string(600, 'x'));
    TMessageBoxProtokoll boxen;
    TGestarteteShell shell(pfad);
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].text),
              "Projekt-Datei kann nicht geöffnet werden!\n\n" + pfad +
                  "\nDie Datei ist keine Datei dieses Programms oder von anderer Art.");
    EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].caption), "Projekt-Datei öffnen");
    EXPECT_EQ(ProjektGeoeffnet, 0);
    EXPECT_EQ(OffenesProjekt, nullptr);
}

// The tool bar's order, with its doubled separators.
TEST(HauptmenueFreigabe, SymbolleisteInDerReihenfolge) {
    std::vector<UINT> knoepfe;
    int trenner = 0;
    for (int i = 0; i < kSymbolleisteAnzahl; ++i) {
        if (kSymbolleiste[i]) {
            knoepfe.push_back(kSymbolleiste[i]);
        } else {
            ++trenner;
        }
    }
    EXPECT_EQ(knoepfe, (std::vector<UINT>{1211, 1010, 24337, 24340, 5001, 5006, 1190, 3030, 4010,
                                          4000, 4005, 2495, 24380}));
    EXPECT_EQ(trenner, 9);
}

// Commands with a message of their own.
TEST(HauptmenueFreigabe, MeldungsBefehle) {
    TShellUmgebung umgebung;
    TGestarteteShell shell(BeispielProjekt());
    struct Fall {
        UINT befehl;
        const char* text;
        const char* caption;
    };
    const Fall faelle[] = {
        {1090, "Sommerlicher Wärmeschutz noch nicht implementiert!", "Info"},
        {1091, "Flächenheizung noch nicht implementiert!", "Info"},
        {1200, "Projektdaten werden ausgedruckt", "Projekt drucken"},
        {1300, "Projekt wird geschlossen", "Projekt schließen"},
    };
    for (const Fall& f : faelle) {
        TMessageBoxProtokoll boxen;
        BefehlAusfuehren(shell.Rahmen(), f.befehl);
        ASSERT_EQ(boxen.Aufrufe().size(), 1u) << f.befehl;
        EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].text), f.text);
        EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].caption), f.caption);
    }
}

// Help: the contents command and the context help record their call; a call that showed
// nothing leaves the "help used" flags clear.
TEST(HauptmenueFreigabe, HilfeBefehle) {
    TShellUmgebung umgebung;
    TGestarteteShell shell(BeispielProjekt());
    BefehlAusfuehren(shell.Rahmen(), 24381);
    BefehlAusfuehren(shell.Rahmen(), 24380);
    ASSERT_EQ(umgebung.hilfe.size(), 2u);
    EXPECT_EQ(umgebung.hilfe[0].befehl, UINT(HELP_FINDER));
    EXPECT_EQ(umgebung.hilfe[0].datei, umgebung.daten + "/qks_viruzo.hlp");
    EXPECT_FALSE(shell.app->HilfeBenutzt);
    EXPECT_FALSE(shell.Client().KontextHilfeBenutzt);
    umgebung.hilfeAntwort = true;
    BefehlAusfuehren(shell.Rahmen(), 24382);
    EXPECT_EQ(umgebung.hilfe.back().befehl, UINT(HELP_HELPONHELP));
    EXPECT_TRUE(shell.app->HilfeBenutzt);
    // In help mode a command gives its topic and does not run.
    shell.app->HilfeModus = true;
    TMessageBoxProtokoll boxen;
    BefehlAusfuehren(shell.Rahmen(), 1200);
    EXPECT_TRUE(boxen.Aufrufe().empty());
    EXPECT_EQ(umgebung.hilfe.back().befehl, UINT(HELP_CONTEXT));
    EXPECT_EQ(umgebung.hilfe.back().daten, DWORD(1200));
    EXPECT_FALSE(shell.app->HilfeModus);
}

// F1 on a highlighted item of an open menu: the item's help topic is shown and its command
// does not run (the project data window stays closed); the menu is gone, help mode is over.
TEST(HauptmenueFreigabe, F1AufMenueeintragZeigtHilfeStattBefehl) {
    TShellUmgebung umgebung;
    TGestarteteShell shell(BeispielProjekt());
    auto* haupt = static_cast<QMainWindow*>(shell.Rahmen().GetHandle());
    QMenu* menue = nullptr;
    QAction* eintrag = nullptr;
    for (QAction* a : haupt->menuBar()->actions()) {
        if (QMenu* m = a->menu()) {
            for (QAction* b : m->actions()) {
                if (!b->menu() && b->data().toUInt() == 2492) {
                    menue = m;
                    eintrag = b;
                }
            }
        }
    }
    ASSERT_NE(eintrag, nullptr);
    const std::size_t kinder = shell.Client().GetMDIChildren().size();
    menue->popup(QPoint(20, 20));
    TApplication::PumpWaitingMessages();
    ASSERT_TRUE(menue->isVisible());
    ASSERT_TRUE(eintrag->isEnabled());
    menue->setActiveAction(eintrag);
    TMessageBoxProtokoll boxen;
    QTest::keyClick(menue, Qt::Key_F1);
    TApplication::PumpWaitingMessages();
    LeerlaufAbwarten();
    ASSERT_FALSE(umgebung.hilfe.empty());
    EXPECT_EQ(umgebung.hilfe.back().befehl, UINT(HELP_CONTEXT));
    EXPECT_EQ(umgebung.hilfe.back().daten, DWORD(2492));
    EXPECT_EQ(umgebung.hilfe.back().datei, umgebung.daten + "/qks_viruzo.hlp");
    EXPECT_EQ(shell.Client().GetMDIChildren().size(), kinder);
    EXPECT_TRUE(boxen.Aufrufe().empty());
    EXPECT_FALSE(menue->isVisible());
    EXPECT_FALSE(shell.app->HilfeModus);
    // Without F1 a key in the menu is the menu's own: no help.
    const std::size_t hilfen = umgebung.hilfe.size();
    menue->popup(QPoint(20, 20));
    TApplication::PumpWaitingMessages();
    QTest::keyClick(menue, Qt::Key_Escape);
    TApplication::PumpWaitingMessages();
    EXPECT_EQ(umgebung.hilfe.size(), hilfen);
    EXPECT_FALSE(shell.app->HilfeModus);
}
