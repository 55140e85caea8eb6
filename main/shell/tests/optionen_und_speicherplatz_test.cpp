// The options dialog: set up from the shell state, stored on OK only; afterwards the bars
// follow and the autosave timer of the open project starts or stops. The free-space warning.
#include "main/shell/optionen.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "platform/kern/profile.h"

#include <gtest/gtest.h>

namespace {

// While it lives, any options dialog that opens has the four values it was set up with recorded,
// its status bar, autosave and interval set, and the given button's command sent to it. Other
// dialogs pass through untouched, and the destructor puts the previous hook back.
class TOptionenAntwort {
public:
    TOptionenAntwort(bool status, bool auto_, int intervall, int knopf)
        : vorher_(SetModalHaken([=, this](TDialog& d) {
              auto* o = dynamic_cast<TOptionenDialog*>(&d);
              if (!o) {
                  return;
              }
              geoeffnet = true;
              // The order is status bar, toolbar, autosave, interval. The toolbar box is only
              // read, never set.
              vorher = {o->Statuszeile->GetCheck(), o->Symbolleiste->GetCheck(),
                        o->Automatisch->GetCheck(), UINT(o->Intervall->Wert())};
              o->Statuszeile->SetCheck(status ? BF_CHECKED : BF_UNCHECKED);
              o->Automatisch->SetCheck(auto_ ? BF_CHECKED : BF_UNCHECKED);
              o->Intervall->WertSetzen(intervall);
              d.SendMessage(WM_COMMAND, knopf, 0);
          })) {}
    ~TOptionenAntwort() { SetModalHaken(std::move(vorher_)); }
    bool geoeffnet = false;
    std::vector<UINT> vorher;

private:
    TModalHaken vorher_;
};

} // namespace

TEST(Optionen, OkSchreibtUndSchaltetZeitgeber) {
    TShellUmgebung u;
    u.Gebplan("[Einstellungen]\nStatuszeile=1\nSymbolleiste=0\n[Speichern]\nAuto=0\nIntervall=7\n");
    // Switched back off at the end of the test.
    TimerNurManuell(true);
    {
        TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
        TProjektDialog* d = OffenerDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->TimerLaeuft(ID_AUTOSAVE_TIMER));
        {
            TOptionenAntwort antwort(false, true, 12, IDOK);
            shell.Client().SendMessage(WM_COMMAND, 2520, 0);
            ASSERT_TRUE(antwort.geoeffnet);
            // These match the ini written above: Statuszeile=1 shows checked, Symbolleiste=0 and
            // Auto=0 show unchecked, and Intervall=7 shows 7.
            EXPECT_EQ(antwort.vorher,
                      (std::vector<UINT>{BF_CHECKED, BF_UNCHECKED, BF_UNCHECKED, 7}));
        }
        EXPECT_EQ(StatuszeileAn, 0);
        EXPECT_EQ(AutoSpeichern, 1);
        EXPECT_EQ(SpeicherIntervall, 12);
        char wert[9] = {};
        // Reads the value back from the ini, which shows that OK stored it and did not only change
        // the variables.
        GetPrivateProfileString("Speichern", "Intervall", "", wert, sizeof wert, kGebplanIni);
        EXPECT_STREQ(wert, "12");
        EXPECT_TRUE(d->TimerLaeuft(ID_AUTOSAVE_TIMER));
        EXPECT_FALSE(shell.Rahmen().GetStatusleiste()->IsWindowVisible());
        // Cancel changes nothing; switching autosave off stops the timer.
        {
            TOptionenAntwort antwort(true, false, 3, IDCANCEL);
            shell.Client().SendMessage(WM_COMMAND, 2520, 0);
        }
        EXPECT_TRUE(d->TimerLaeuft(ID_AUTOSAVE_TIMER));
        EXPECT_EQ(SpeicherIntervall, 12);
        {
            // OK with autosave off and the interval left at 12 is what stops the timer.
            TOptionenAntwort antwort(false, false, 12, IDOK);
            shell.Client().SendMessage(WM_COMMAND, 2520, 0);
        }
        EXPECT_FALSE(d->TimerLaeuft(ID_AUTOSAVE_TIMER));
    }
    TimerNurManuell(false);
}

TEST(Optionen, SpinEditGrenzen) {
    TShellUmgebung u;
    TOptionenDialog d(nullptr);
    d.Intervall->WertSetzen(0);
    // A value of 0 is raised to 1. From 59, one page step ends at 60.
    EXPECT_EQ(d.Intervall->Wert(), 1);
    d.Intervall->WertSetzen(59);
    d.Intervall->Stufen(d.Intervall->Seitenschritt);
    EXPECT_EQ(d.Intervall->Wert(), 60);
}

TEST(Speicherplatz, WarnungMitBenoetigtUndFrei) {
    TShellUmgebung u;
    EXPECT_EQ(AnsiNachUtf8(SpeicherplatzText(5000, "/home", 4000)),
              "Nicht genügend Speicherkapazität verfügbar!\nSpeicherbedarf: 5 kB\nVerfügbarer "
              "Speicher auf Laufwerk /home: 4 kB.");
    // A long name of the file system is not cut off, nor is what follows it.
    const std::string lang = "/mnt/" + std::string(300, 'x');
    // ": 4 kB." is 7 characters, so this suffix must be the whole long name followed by it.
    EXPECT_EQ(SpeicherplatzText(5000, lang, 4000)
                  .substr(SpeicherplatzText(5000, lang, 4000).size() - lang.size() - 7),
              lang + ": 4 kB.");
    TMessageBoxProtokoll meldungen;
    // 1000 bytes gives 1 and shows no box; the huge request gives 0 and shows the single box
    // checked below, captioned with the operation's name.
    EXPECT_EQ(SpeicherplatzPruefen(1000, "Fenster ändern"), 1);
    EXPECT_EQ(SpeicherplatzPruefen(0x7FFFFFFFFFFFFFFL, "Fenster ändern"), 0);
    ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
    EXPECT_EQ(meldungen.Aufrufe()[0].caption, "Fenster ändern");
    // The file system of the user's catalogues, where the check's bytes are written.
    EXPECT_NE(meldungen.Aufrufe()[0].text.find(
                  "Laufwerk " + EinhaengepunktLautTabelle(BenutzerDatenVerzeichnis()) + ": "),
              std::string::npos)
        << meldungen.Aufrufe()[0].text;
    EXPECT_EQ(meldungen.Aufrufe()[0].type & MB_TASKMODAL, UINT(MB_TASKMODAL));
}
