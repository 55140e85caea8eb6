// The registered message of the project manager: 0 closes the project (and ends viruzo
// when none stays open), 1 brings the project window to the front, anything else does
// nothing. It arrives at the main window like any broadcast.
#include "main/shell/tests/shell_umgebung.h"
#include "platform/system/prozess.h"

#include <gtest/gtest.h>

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
