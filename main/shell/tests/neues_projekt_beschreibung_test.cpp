// A new project started beside a description that an older project manager left with the rest
// of longer texts behind its fields: the project takes the texts, and the project file saved
// holds nothing behind them.
#include "main/shell/projekteinstellungen.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "model/beschreibung.h"

#include <gtest/gtest.h>

TEST(NeuesProjekt, ProjektdateiTraegtNichtsHinterDenTextenDerBeschreibung) {
    TShellUmgebung u;
    const std::string pbe = u.verzeichnis.Datei("weber.pbe");
    TBeschreibung b;
    b.ZeileSetzen(2, "Neubau Weber");
    ASSERT_TRUE(b.Speichern(pbe));
    // Each text with what stood behind it, and where it stands in the record.
    const std::pair<std::size_t, std::string> reste[] = {
        {8 * 50, std::string("Familie Weber\0Sommer", 20)},
        {19 * 50, std::string("0561 777\0"
                              "540",
                              12)},
        {1250, std::string("neu\0spielprojekt", 16)}};
    std::string d = DateiAlsText(pbe);
    for (const auto& [stelle, text] : reste) {
        d.replace(512 + stelle, text.size(), text);
    }
    TextAlsDatei(pbe, d);

    TProjekteinstellungenHaken vorher = SetProjekteinstellungenHaken([](TProjektDialog&) {});
    {
        TGestarteteShell shell(u.verzeichnis.Datei("weber.pbt"));
        ASSERT_NE(OffenerDialog(), nullptr);
        // The results panel reads the description as the project shows it.
        OffenerDialog()->ErgebnisseAnzeigen();
        EXPECT_STREQ(OffenesProjekt->Beschreibung.Zeile[8], "Familie Weber");
        shell.Client().SendMessage(WM_COMMAND, 1010, 0); // "Speichern"
        TApplication::PumpWaitingMessages();
        EXPECT_EQ(ProjektGeaendert, 0);
    }
    SetProjekteinstellungenHaken(std::move(vorher));

    const std::string pbt = DateiAlsText(u.verzeichnis.Datei("weber.pbt"));
    for (const auto& rest : reste) {
        EXPECT_EQ(pbt.find(rest.second), std::string::npos) << rest.first;
    }
    TBeschreibung erwartet;
    erwartet.ZeileSetzen(2, "Neubau Weber");
    erwartet.ZeileSetzen(8, "Familie Weber");
    erwartet.ZeileSetzen(19, "0561 777");
    erwartet.TextSetzen("neu");
    // The record behind header (512), variant count (2) and the two paths (520).
    ASSERT_GT(pbt.size(), 1034u + sizeof erwartet);
    EXPECT_TRUE(pbt.substr(1034, sizeof erwartet) ==
                std::string(reinterpret_cast<const char*>(&erwartet), sizeof erwartet));
}
