// The settings that the start-up reads from gebplan.ini: the switches, the autosave interval
// and their effect on the bars of the main window.
#include "main/shell/tests/shell_umgebung.h"

#include <gtest/gtest.h>

// Blanks around a value are not part of it, as the profile reads it.
TEST(GebplanEinstellungen, SchalterSindNurEinsOderTrue) {
    struct Fall {
        const char* wert;
        int an;
    };
    // Only "1" and "true" in any letter case count as on. "01" and "yes" give 0, so the value is
    // compared as text, not read as a number.
    const Fall faelle[] = {
        {"1", 1},  {"True", 1}, {"TRUE", 1},  {"true", 1}, {"yes", 0}, {"0", 0},  {"01", 0},
        {" 1", 1}, {"1 ", 1},   {"truex", 0}, {"tru", 0},  {"", 0},    {"ja", 0},
    };
    for (const Fall& f : faelle) {
        TShellUmgebung umgebung;
        // The same value goes to both keys, one under [Drucker] and one under [Einstellungen], so
        // BandingLesen and OptionenLesen are each checked against it.
        umgebung.Gebplan(std::string("[Drucker]\nBanding=") + f.wert +
                         "\n[Einstellungen]\nStatuszeile=" + f.wert + "\n");
        BandingLesen();
        OptionenLesen();
        EXPECT_EQ(Banding, f.an) << f.wert;
        EXPECT_EQ(StatuszeileAn, f.an) << f.wert;
    }
}

// With no gebplan.ini, both bars are shown, banding and autosave are off, and the interval is 1.
TEST(GebplanEinstellungen, OhneDateiStandardwerte) {
    TShellUmgebung umgebung;
    BandingLesen();
    OptionenLesen();
    EXPECT_EQ(Banding, 0);
    EXPECT_EQ(StatuszeileAn, 1);
    EXPECT_EQ(SymbolleisteAn, 1);
    EXPECT_EQ(AutoSpeichern, 0);
    EXPECT_EQ(SpeicherIntervall, 1);
}

TEST(GebplanEinstellungen, IntervallEndetZwischenNullUndSechzig) {
    struct Fall {
        const char* wert;
        int intervall;
    };
    // The interval is capped at 60: "61", "999999999999" and "-3" all give 60. Leading digits are
    // read, so "12abc" gives 12, and "abc" with no digits gives 0.
    const Fall faelle[] = {{"5", 5},   {"60", 60},    {"61", 60}, {"999999999999", 60},
                           {"-3", 60}, {"12abc", 12}, {"abc", 0}, {"0", 0}};
    for (const Fall& f : faelle) {
        TShellUmgebung umgebung;
        umgebung.Gebplan(std::string("[Speichern]\nAuto=1\nIntervall=") + f.wert + "\n");
        OptionenLesen();
        EXPECT_EQ(SpeicherIntervall, f.intervall) << f.wert;
        EXPECT_EQ(AutoSpeichern, 1);
    }
}

TEST(GebplanEinstellungen, SchreibenUndWiederLesen) {
    TShellUmgebung umgebung;
    StatuszeileAn = 0;
    SymbolleisteAn = 1;
    AutoSpeichern = 1;
    SpeicherIntervall = 15;
    ASSERT_TRUE(OptionenSchreiben());
    // The values are overwritten before reading, so the checks below prove they come from the
    // written file and not from memory.
    StatuszeileAn = SymbolleisteAn = AutoSpeichern = 9;
    SpeicherIntervall = 0;
    OptionenLesen();
    EXPECT_EQ(StatuszeileAn, 0);
    EXPECT_EQ(SymbolleisteAn, 1);
    EXPECT_EQ(AutoSpeichern, 1);
    EXPECT_EQ(SpeicherIntervall, 15);
}

// Statuszeile=0 hides the status bar right after the start; Symbolleiste=0 the tool bar.
TEST(GebplanEinstellungen, LeistenNachDemStart) {
    struct Fall {
        const char* ini;
        bool status;
        bool werkzeug;
    };
    // "TRUE" keeps the status bar visible like "1" does, and an empty file leaves both bars
    // visible.
    const Fall faelle[] = {
        {"[Einstellungen]\nStatuszeile=0\n", false, true},
        {"[Einstellungen]\nStatuszeile=TRUE\nSymbolleiste=0\n", true, false},
        {"", true, true},
    };
    for (const Fall& f : faelle) {
        TShellUmgebung umgebung;
        // The file is set before the shell starts, because the bars follow the settings read at
        // start-up.
        umgebung.Gebplan(f.ini);
        TGestarteteShell shell(BeispielProjekt());
        EXPECT_EQ(shell.Rahmen().GetStatusleiste()->IsWindowVisible(), f.status) << f.ini;
        EXPECT_EQ(shell.Rahmen().GetWerkzeugleiste()->IsWindowVisible(), f.werkzeug) << f.ini;
    }
}
