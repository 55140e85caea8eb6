// The registered message of the project manager: 0 closes the project (and ends viruzo
// when none stays open), 1 brings the project window to the front, anything else does
// nothing. It arrives at the main window like any broadcast.
#include "main/shell/tests/shell_umgebung.h"
#include "platform/kern/text.h"
#include "platform/qt/modal.h"
#include "platform/system/prozess.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

TEST(ProjektverwaltungNachricht, SchliessenBeendetViruzo) {
    TShellUmgebung umgebung;
    TGestarteteShell shell(BeispielProjekt());
    ASSERT_EQ(ProjektGeoeffnet, 1);
    ASSERT_NE(ProjektWindow, nullptr);
    EXPECT_EQ(shell.Rahmen().SendMessage(ProjektverwaltungNachricht, 0, 0), 0);
    EXPECT_EQ(ProjektGeoeffnet, 0);
    EXPECT_EQ(OffenesProjekt, nullptr);
    // The program ends in the handler (the going project window would end it too).
    ASSERT_FALSE(umgebung.enden.empty());
    EXPECT_EQ(umgebung.enden.front(), 0);
    TApplication::PumpWaitingMessages();
    EXPECT_EQ(ProjektWindow, nullptr);
}

// The user keeps the modified project open (Cancel at the save question): viruzo keeps
// running.
TEST(ProjektverwaltungNachricht, AbgelehntesSchliessenLaesstViruzoLaufen) {
    TShellUmgebung umgebung;
    TGestarteteShell shell(BeispielProjekt());
    ProjektGeaendert = 1;
    {
        TMessageBoxProtokoll antwort({IDCANCEL});
        shell.Rahmen().SendMessage(ProjektverwaltungNachricht, 0, 0);
        EXPECT_EQ(antwort.Aufrufe().size(), 1u);
    }
    EXPECT_EQ(ProjektGeoeffnet, 1);
    EXPECT_NE(OffenesProjekt, nullptr);
    EXPECT_NE(ProjektWindow, nullptr);
    EXPECT_TRUE(umgebung.enden.empty());
    ProjektGeaendert = 0;
}

// A close request while a dialog or wizard is open (here a modal window): the project stays
// open with its unapplied inputs, the user learns why, the answer is 0 and viruzo runs on.
// Once the dialog is closed the same request closes the project.
TEST(ProjektverwaltungNachricht, SchliessenWaehrendEinesDialogsBleibtOffen) {
    TShellUmgebung umgebung;
    TGestarteteShell shell(BeispielProjekt());
    auto dialog = std::make_unique<QWidget>();
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    TApplication::PumpWaitingMessages();
    ASSERT_TRUE(ModalesFensterOffen());
    {
        TMessageBoxProtokoll meldungen({IDOK});
        EXPECT_EQ(shell.Rahmen().SendMessage(ProjektverwaltungNachricht, 0, 0), 0);
        ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
        EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].text),
                  "Das Projekt kann nicht geschlossen werden, solange ein Dialog geöffnet ist. "
                  "Bitte schließen Sie zuerst den Dialog.");
    }
    EXPECT_EQ(ProjektGeoeffnet, 1);
    EXPECT_NE(OffenesProjekt, nullptr);
    EXPECT_TRUE(umgebung.enden.empty());
    dialog.reset();
    TApplication::PumpWaitingMessages();
    EXPECT_FALSE(ModalesFensterOffen());
    shell.Rahmen().SendMessage(ProjektverwaltungNachricht, 0, 0);
    EXPECT_EQ(ProjektGeoeffnet, 0);
    ASSERT_FALSE(umgebung.enden.empty());
}

TEST(ProjektverwaltungNachricht, VorneUndUnbekannteWerte) {
    TShellUmgebung umgebung;
    TGestarteteShell shell(BeispielProjekt());
    auto* projekt = dynamic_cast<TMDIChild*>(ProjektWindow);
    ASSERT_NE(projekt, nullptr);
    auto* anderes = new TMDIChild(shell.Client(), "Bericht");
    anderes->Create();
    anderes->Aktivieren();
    TApplication::PumpWaitingMessages();
    ASSERT_EQ(shell.Client().GetActiveMDIChild(), anderes);

    for (WPARAM w : {WPARAM(5), WPARAM(2), WPARAM(0xFFFF)}) {
        EXPECT_EQ(shell.Rahmen().SendMessage(ProjektverwaltungNachricht, w, 0), 0);
        TApplication::PumpWaitingMessages();
        EXPECT_EQ(shell.Client().GetActiveMDIChild(), anderes) << w;
        EXPECT_EQ(ProjektGeoeffnet, 1);
        EXPECT_TRUE(umgebung.enden.empty());
    }
    shell.Rahmen().SendMessage(ProjektverwaltungNachricht, 1, 0);
    TApplication::PumpWaitingMessages();
    EXPECT_EQ(shell.Client().GetActiveMDIChild(), projekt);
    EXPECT_EQ(ProjektGeoeffnet, 1);
}

// The message number is the one the project manager registers under the same name.
TEST(ProjektverwaltungNachricht, NummerNachName) {
    EXPECT_EQ(ProjektverwaltungNachricht,
              RegisterWindowMessage("QKS_SENDERPROJEKTVERWALTUNG_AN_ENEV"));
    EXPECT_GE(ProjektverwaltungNachricht, 0xC000u);
}
