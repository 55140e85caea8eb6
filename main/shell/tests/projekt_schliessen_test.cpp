// Closing the project: without changes nothing is asked and the working copies go; "No" to
// the save question puts the side files back from their working copies; Cancel keeps
// everything open; "Yes" saves. The window's size is written when it goes, and the program
// ends with it. Deleting asks, closes the windows and then deletes the project's files.
#include "main/shell/tests/projekt_umgebung.h"
#include "platform/kern/profile.h"

#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The close command of the project dialog (Escape), then the deferred end of the window.
void Schliessen(TGestarteteShell& shell) {
    shell.Client().SendMessage(WM_COMMAND, 1030, 0);
    TApplication::PumpWaitingMessages();
}

} // namespace

TEST(ProjektSchliessen, UnveraendertOhneFrage) {
    TShellUmgebung u;
    const std::string pfad = ProjektKopie(u, "x.pbt");
    TextAlsDatei(u.verzeichnis.Datei("x.eb3"), "Seite");
    TGestarteteShell shell(pfad);
    ASSERT_TRUE(std::filesystem::exists(u.verzeichnis.Datei("x.ex3")));
    TMessageBoxProtokoll meldungen;
    OffenerDialog()->SendMessage(WM_COMMAND, IDCANCEL, 0);
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(meldungen.Aufrufe().empty());
    EXPECT_EQ(ProjektGeoeffnet, 0);
    EXPECT_EQ(OffenesProjekt, nullptr);
    EXPECT_EQ(ProjektWindow, nullptr);
    EXPECT_FALSE(std::filesystem::exists(u.verzeichnis.Datei("x.ex3")));
    EXPECT_EQ(DateiAlsText(u.verzeichnis.Datei("x.eb3")), "Seite");
    EXPECT_EQ(Feldtext(&TStatusBarZeit::ProjektFeld), "Kein Projekt offen");
    EXPECT_EQ(Feldtext(&TStatusBarZeit::VarianteFeld), "");
    EXPECT_EQ(u.enden, (std::vector<int>{0}));
}

// "No": the side files go back to their state at opening; a side file without a working
// copy (made after opening) is left alone; the project file is not written.
TEST(ProjektSchliessen, NeinStelltZusatzdateienWiederHer) {
    TShellUmgebung u;
    const std::string pfad = ProjektKopie(u, "x.pbt");
    const std::string original = DateiAlsText(pfad);
    TextAlsDatei(u.verzeichnis.Datei("x.pb0"), "beim Öffnen");
    TextAlsDatei(u.verzeichnis.Datei("x.ini"), "[alt]");
    TGestarteteShell shell(pfad);
    TextAlsDatei(u.verzeichnis.Datei("x.pb0"), "geändert");
    TextAlsDatei(u.verzeichnis.Datei("x.ini"), "[neu]");
    TextAlsDatei(u.verzeichnis.Datei("x.fb2"), "später angelegt");
    ProjektGeaendert = 1;
    TMessageBoxProtokoll meldungen({IDNO});
    Schliessen(shell);
    ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
    EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].text),
              "Projekt \"x.pbt\" wurde verändert.\nProjekt speichern?");
    EXPECT_EQ(meldungen.Aufrufe()[0].type & MB_TYPEMASK, UINT(MB_YESNOCANCEL));
    EXPECT_EQ(DateiAlsText(u.verzeichnis.Datei("x.pb0")), "beim Öffnen");
    EXPECT_EQ(DateiAlsText(u.verzeichnis.Datei("x.ini")), "[alt]");
    EXPECT_EQ(DateiAlsText(u.verzeichnis.Datei("x.fb2")), "später angelegt");
    EXPECT_FALSE(std::filesystem::exists(u.verzeichnis.Datei("x.px0")));
    EXPECT_FALSE(std::filesystem::exists(u.verzeichnis.Datei("x.ixi")));
    EXPECT_EQ(DateiAlsText(pfad), original);
    EXPECT_EQ(ProjektGeoeffnet, 0);
    EXPECT_EQ(Feldtext(&TStatusBarZeit::GeaendertFeld), "Nicht geändert");
    EXPECT_EQ(u.enden, (std::vector<int>{0}));
}

TEST(ProjektSchliessen, AbbruchLaesstAllesOffen) {
    TShellUmgebung u;
    const std::string pfad = ProjektKopie(u, "x.pbt");
    TextAlsDatei(u.verzeichnis.Datei("x.pb0"), "Seite");
    TGestarteteShell shell(pfad);
    ProjektGeaendert = 1;
    {
        TMessageBoxProtokoll meldungen({IDCANCEL});
        Schliessen(shell);
        EXPECT_EQ(meldungen.Aufrufe().size(), 1u);
    }
    EXPECT_EQ(ProjektGeoeffnet, 1);
    EXPECT_NE(OffenesProjekt, nullptr);
    EXPECT_NE(OffenesFenster(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(u.verzeichnis.Datei("x.px0")));
    EXPECT_TRUE(u.enden.empty());
    ProjektGeaendert = 0;
}

TEST(ProjektSchliessen, JaSpeichert) {
    TShellUmgebung u;
    const std::string pfad = ProjektKopie(u, "x.pbt");
    TGestarteteShell shell(pfad);
    std::strcpy(OffenesProjekt->AktuellesProjekt->Name, "Gespeichert");
    ProjektGeaendert = 1;
    TMessageBoxProtokoll meldungen({IDYES});
    Schliessen(shell);
    EXPECT_EQ(ProjektGeoeffnet, 0);
    TGesamtProjekt p(ProgrammPfad);
    ASSERT_EQ(p.Oeffnen(pfad), 0);
    EXPECT_STREQ(p.AktuellesProjekt->Name, "Gespeichert");
}

// A save that fails keeps the project open and modified.
TEST(ProjektSchliessen, MisslungenesSpeichernHaeltOffen) {
    TShellUmgebung u;
    const std::string pfad = ProjektKopie(u, "x.pbt");
    if (::geteuid() == 0) {
        GTEST_SKIP() << "als root lässt sich der Ordner nicht sperren";
    }
    TGestarteteShell shell(pfad);
    ProjektGeaendert = 1;
    ::chmod(u.verzeichnis.Pfad().c_str(), 0500);
    {
        TMessageBoxProtokoll meldungen({IDYES});
        Schliessen(shell);
        EXPECT_EQ(meldungen.Aufrufe().size(), 2u);
    }
    ::chmod(u.verzeichnis.Pfad().c_str(), 0700);
    EXPECT_EQ(ProjektGeoeffnet, 1);
    EXPECT_EQ(ProjektGeaendert, 1);
    EXPECT_NE(OffenesFenster(), nullptr);
    EXPECT_TRUE(u.enden.empty());
    ProjektGeaendert = 0;
}

TEST(ProjektSchliessen, FenstergroesseBeimZerstoeren) {
    TShellUmgebung u;
    u.Gebplan("[Einstellungen]\nProjektWindowX=0\nProjektWindowY=700\n");
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    ASSERT_NE(OffenesFenster(), nullptr);
    // A stored 0 for either key gives the default size.
    EXPECT_EQ(OffenesFenster()->Breite(), 780);
    EXPECT_EQ(OffenesFenster()->Hoehe(), 480);
    OffenesFenster()->MoveWindow(TRect(0, 0, 820, 510));
    Schliessen(shell);
    EXPECT_EQ(GetPrivateProfileInt("Einstellungen", "ProjektWindowX", -1, kGebplanIni), 820u);
    EXPECT_EQ(GetPrivateProfileInt("Einstellungen", "ProjektWindowY", -1, kGebplanIni), 510u);
    char sp[29] = {};
    GetPrivateProfileString("Einstellungen", "ProjektWindowSpRBt", "", sp, sizeof sp, kGebplanIni);
    EXPECT_STRNE(sp, "");
}

// Deleting: asked first; after OK the windows close without the save question and the
// project file, its side files and working copies are gone.
TEST(ProjektSchliessen, LoeschenFragtSchliesstUndLoescht) {
    TShellUmgebung u;
    const std::string pfad = ProjektKopie(u, "x.pbt");
    TextAlsDatei(u.verzeichnis.Datei("x.pb0"), "Seite");
    TGestarteteShell shell(pfad);
    ProjektGeaendert = 1;
    {
        TMessageBoxProtokoll meldungen({IDCANCEL});
        shell.Client().SendMessage(WM_COMMAND, 1040, 0);
        ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
        EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].text),
                  "Projekt x.pbt wird gelöscht!\nAlle Projektdaten gehen verloren!");
        EXPECT_TRUE(std::filesystem::exists(pfad));
        EXPECT_TRUE(std::filesystem::exists(u.verzeichnis.Datei("x.pb0")));
        EXPECT_EQ(ProjektGeoeffnet, 1);
    }
    TMessageBoxProtokoll meldungen({IDOK});
    shell.Client().SendMessage(WM_COMMAND, 1040, 0);
    TApplication::PumpWaitingMessages();
    EXPECT_EQ(meldungen.Aufrufe().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(pfad));
    EXPECT_FALSE(std::filesystem::exists(u.verzeichnis.Datei("x.pb0")));
    EXPECT_FALSE(std::filesystem::exists(u.verzeichnis.Datei("x.px0")));
    EXPECT_EQ(ProjektGeoeffnet, 0);
    EXPECT_EQ(u.enden, (std::vector<int>{0}));
}
