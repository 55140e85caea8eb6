// The registered message of the project manager: 0 closes the project (and ends viruzo
// when none stays open), 1 brings the project window to the front, anything else does
// nothing. It arrives at the main window like any broadcast.
#include "main/shell/tests/shell_umgebung.h"
#include "platform/system/prozess.h"

#include <gtest/gtest.h>

namespace {

// A child that stands for the project window; it may refuse to close.
class TProjektFensterStellvertreter : public TMDIChild {
public:
    TProjektFensterStellvertreter(TMDIClient& c, bool* darf)
        : TMDIChild(c, "Projekt"), darf_(darf) {}
    bool CanClose() override { return *darf_; }

private:
    bool* darf_;
};

} // namespace

TEST(ProjektverwaltungNachricht, SchliessenBeendetViruzo) {
    TShellUmgebung umgebung;
    TGestarteteShell shell(BeispielProjekt());
    ASSERT_EQ(ProjektGeoeffnet, 1);
    bool darf = true;
    auto* fenster = new TProjektFensterStellvertreter(shell.Client(), &darf);
    fenster->Create();
    ProjektWindow = fenster;
    EXPECT_EQ(shell.Rahmen().SendMessage(ProjektverwaltungNachricht, 0, 0), 0);
    TApplication::PumpWaitingMessages();
    ProjektWindow = nullptr;
    EXPECT_EQ(ProjektGeoeffnet, 0);
    EXPECT_EQ(OffenesProjekt, nullptr);
    EXPECT_EQ(umgebung.enden, (std::vector<int>{0}));
}

// The user keeps the project open (the window refuses to close): viruzo keeps running.
TEST(ProjektverwaltungNachricht, AbgelehntesSchliessenLaesstViruzoLaufen) {
    TShellUmgebung umgebung;
    TGestarteteShell shell(BeispielProjekt());
    bool darf = false;
    auto* fenster = new TProjektFensterStellvertreter(shell.Client(), &darf);
    fenster->Create();
    ProjektWindow = fenster;
    ProjektGeaendert = 1;
    shell.Rahmen().SendMessage(ProjektverwaltungNachricht, 0, 0);
    EXPECT_EQ(ProjektGeoeffnet, 1);
    EXPECT_NE(OffenesProjekt, nullptr);
    EXPECT_TRUE(umgebung.enden.empty());
    darf = true;
    ProjektWindow = nullptr;
}

TEST(ProjektverwaltungNachricht, VorneUndUnbekannteWerte) {
    TShellUmgebung umgebung;
    TGestarteteShell shell(BeispielProjekt());
    bool darf = true;
    auto* projekt = new TProjektFensterStellvertreter(shell.Client(), &darf);
    projekt->Create();
    auto* anderes = new TMDIChild(shell.Client(), "Bericht");
    anderes->Create();
    anderes->Aktivieren();
    TApplication::PumpWaitingMessages();
    ASSERT_EQ(shell.Client().GetActiveMDIChild(), anderes);
    ProjektWindow = projekt;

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
    ProjektWindow = nullptr;
}

// The message number is the one the project manager registers under the same name.
TEST(ProjektverwaltungNachricht, NummerNachName) {
    EXPECT_EQ(ProjektverwaltungNachricht,
              RegisterWindowMessage("QKS_SENDERPROJEKTVERWALTUNG_AN_ENEV"));
    EXPECT_GE(ProjektverwaltungNachricht, 0xC000u);
}
