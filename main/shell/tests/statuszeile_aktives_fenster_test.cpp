// The status bar's message area names the window in front whenever another MDI child becomes
// active: a command's hint does not stay behind as if it described the window now in front.
#include "main/documents/dokumente.h"
#include "main/shell/berichtfenster_oeffnen.h"
#include "main/shell/tests/fenster_eingaben.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "platform/qt/anwendung.h"

#include <QAction>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

std::string StatusHinweis() {
    return StatusZeile ? AnsiNachUtf8(StatusZeile->GetHintText()) : "";
}

std::string StatusFensterTitel(const TWindow& f) {
    return AnsiNachUtf8(f.GetWindowTextString());
}

} // namespace

TEST(StatuszeileAktivesFenster, HinweisNenntDasFensterImVordergrund) {
    TShellUmgebung u;
    // Every page driver, as the program has them: a window without them says so in the
    // message area.
    DokumenteRegistrieren();
    TMessageBoxProtokoll boxen;
    TGestarteteShell shell(ProjektKopie(u, "status.pbt"));
    ASSERT_NE(OffenesFenster(), nullptr);
    ASSERT_NE(StatusZeile, nullptr);

    // The user highlights a command: its hint shows; clicking it opens its window, which the
    // message area then names.
    const struct {
        UINT befehl;
        const char* hinweis;
    } befehle[] = {{2492, "Zeigt die Projektdaten"}, {4010, "Bearbeitet die Bauteil-Datenbank"}};
    std::vector<TMDIChild*> fenster;
    for (const auto& b : befehle) {
        QAction* a = MenuePunkt(shell.Rahmen(), b.befehl);
        ASSERT_NE(a, nullptr) << b.befehl;
        a->hover();
        EXPECT_EQ(StatusHinweis(), b.hinweis);
        a->trigger();
        TApplication::PumpWaitingMessages();
        TMDIChild* aktiv = shell.Client().GetActiveMDIChild();
        ASSERT_NE(aktiv, nullptr) << b.befehl;
        EXPECT_FALSE(StatusFensterTitel(*aktiv).empty());
        EXPECT_EQ(StatusHinweis(), StatusFensterTitel(*aktiv)) << b.befehl;
        EXPECT_NE(StatusHinweis(), b.hinweis);
        fenster.push_back(aktiv);
    }
    ASSERT_NE(fenster[0], fenster[1]);

    // Bringing another window to the front by the window keys or by activating it: the
    // message area follows each time, the project window included.
    const TMDIChild* projekt = OffenesFenster();
    for (TMDIChild* f : {fenster[0], static_cast<TMDIChild*>(OffenesFenster()), fenster[1]}) {
        f->Aktivieren();
        TApplication::PumpWaitingMessages();
        EXPECT_EQ(StatusHinweis(), StatusFensterTitel(*f));
    }
    EXPECT_EQ(projekt, OffenesFenster());
    shell.Client().NaechstesKindAktivieren(false);
    TApplication::PumpWaitingMessages();
    ASSERT_NE(shell.Client().GetActiveMDIChild(), nullptr);
    EXPECT_EQ(StatusHinweis(), StatusFensterTitel(*shell.Client().GetActiveMDIChild()));

    // The window in front closes: the message area names the one that comes to the front.
    TMDIChild* vorn = fenster[0];
    vorn->Aktivieren();
    vorn->Schliessen();
    TApplication::PumpWaitingMessages();
    ASSERT_NE(shell.Client().GetActiveMDIChild(), nullptr);
    EXPECT_NE(shell.Client().GetActiveMDIChild(), vorn);
    EXPECT_EQ(StatusHinweis(), StatusFensterTitel(*shell.Client().GetActiveMDIChild()));
    EXPECT_TRUE(boxen.Aufrufe().empty());
}
