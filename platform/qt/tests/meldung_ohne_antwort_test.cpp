// Nothing waits for an answer where nobody can give one. In a test a message box that no test
// scripted answers at once, a modal dialog ends with Cancel, and either names its text; in the
// strict mode (the default) it fails the test with it. A program on the offscreen platform
// writes the box's text to standard error and takes its default button, and ends a modal
// dialog with Cancel.
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/formulare/formular.h"
#include "platform/qt/dialog.h"
#include "platform/qt/messagebox_qt.h"
#include "platform/qt/start.h"
#include "testing/test_hilfen.h"
#include "testing/unerwartete_meldung.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <string>

namespace {

// A dialog with OK and Cancel.
const TDialogVorlage& ProbeVorlage() {
    static const TSteuerVorlage steuer[] = {
        {"BUTTON", IDOK, "OK", 10, 10, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
        {"BUTTON", IDCANCEL, "Abbruch", 10, 30, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    };
    static const TDialogVorlage vorlage = {
        4712, "Bauteil speichern", 0, 0, 80, 50, "MS Sans Serif", 8, WS_CAPTION, steuer, 2};
    return vorlage;
}

int Unerwartet(UINT type) {
    const bool vorher = UnerwarteteMeldungenScheitern(true);
    static int antwort;
    static UINT typ;
    static std::string titel;
    typ = type;
    titel = Utf8NachAnsi("Öffnen"); // the platform's texts are Windows-1252
    EXPECT_NONFATAL_FAILURE(antwort = MessageBox(nullptr, "Die Datei fehlt.", titel.c_str(), typ),
                            "Unerwartete Meldung „Öffnen“: Die Datei fehlt.");
    UnerwarteteMeldungenScheitern(vorher);
    return antwort;
}

} // namespace

// The hook the test main installs, in the strict mode: the test fails with caption and text,
// the box answers at once with its default button (and a question does not hang either).
TEST(MeldungOhneAntwort, UnerwarteteMeldungLaesstDenTestMitIhremTextScheitern) {
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_EQ(Unerwartet(MB_OK | MB_ICONSTOP), IDOK);
    EXPECT_EQ(Unerwartet(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2), IDNO);
    EXPECT_LT(uhr.elapsed(), 5000) << "the boxes answered without waiting";
}

// A modal dialog that no test scripted, in the strict mode: it ends at once with Cancel and the
// test fails with its caption.
TEST(MeldungOhneAntwort, UnerwarteterDialogEndetMitAbbruchUndLaesstDenTestScheitern) {
    const bool vorher = UnerwarteteMeldungenScheitern(true);
    QElapsedTimer uhr;
    uhr.start();
    static int ergebnis;
    ergebnis = -1;
    EXPECT_NONFATAL_FAILURE(
        {
            TDialog dlg(nullptr, ProbeVorlage());
            ergebnis = dlg.Execute();
        },
        "Unerwarteter Dialog „Bauteil speichern“");
    UnerwarteteMeldungenScheitern(vorher);
    EXPECT_EQ(ergebnis, IDCANCEL);
    EXPECT_LT(uhr.elapsed(), 5000) << "the dialog ended without waiting";
}

// A box a test expects is scripted: no failure, the scripted answer.
TEST(MeldungOhneAntwort, ErwarteteMeldungIstKeinFehler) {
    TMessageBoxProtokoll meldungen({IDNO});
    EXPECT_EQ(
        MessageBox(nullptr, Utf8NachAnsi("Soll sie ersetzt werden?").c_str(), "Drucken", MB_YESNO),
        IDNO);
    ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
    EXPECT_EQ(meldungen.Aufrufe()[0].caption, "Drucken");
}

// A program started on the offscreen platform: the platform's start installs the box without
// a screen, which writes one line to standard error and answers with the default button, and
// ends a modal dialog at once with Cancel, naming it there.
TEST(MeldungOhneAntwort, ProgrammOhneBildschirmSchreibtDieMeldungUndNimmtDenStandardknopf) {
    TMessageBoxHaken haken = SetMessageBoxHaken(nullptr);
    TModalHaken dialogHaken = SetModalHaken(nullptr);
    formulare::TFormModalHaken formHaken = formulare::SetFormModalHaken(nullptr);
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    PlattformStarten(argc, argv);
    testing::internal::CaptureStderr();
    const int antwort = MessageBox(nullptr, Utf8NachAnsi("Änderungen speichern?").c_str(), "viruzo",
                                   MB_YESNOCANCEL | MB_DEFBUTTON3);
    int ergebnis = -1;
    {
        TDialog dlg(nullptr, ProbeVorlage());
        ergebnis = dlg.Execute();
    }
    const std::string fehlerausgabe = testing::internal::GetCapturedStderr();
    EXPECT_EQ(antwort, IDCANCEL);
    EXPECT_EQ(ergebnis, IDCANCEL);
    EXPECT_EQ(fehlerausgabe, "Meldung „viruzo“: Änderungen speichern?\n"
                             "Dialog „Bauteil speichern“: ohne Bildschirm abgebrochen\n");
    // Tests drive the window system's box where they remove the hook (as the test main set it).
    SetMessageBoxAnzeige(QtMessageBox);
    SetMessageBoxHaken(std::move(haken));
    SetModalHaken(std::move(dialogHaken));
    formulare::SetFormModalHaken(std::move(formHaken));
}
