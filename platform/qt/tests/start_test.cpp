/*
 * Checks that numbers still print and parse with a point once the GUI object exists, and that a
 * message box protocol object answers message boxes from its queued replies and records each
 * call's text and caption.
 */
#include "platform/kern/messagebox.h"
#include "platform/qt/start.h"
#include "testing/test_hilfen.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

// The GUI object exists in every test program and the number format is still "C".
TEST(Start, NumerikBleibtNachDemStartBeimPunkt) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", 1.5);
    EXPECT_STREQ(buf, "1.50");
    EXPECT_EQ(std::strtod("2.25", nullptr), 2.25);
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

TEST(MeldungsFenster, HakenProtokolliertUndAntwortet) {
    TMessageBoxProtokoll protokoll({IDNO});
    EXPECT_EQ(MessageBox(nullptr, "Speichern?", "Frage", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
    // With the one queued answer used up, the test expects IDCANCEL, the second button, which
    // MB_DEFBUTTON2 marks as the default.
    EXPECT_EQ(MessageBox(nullptr, "Weiter", "Hinweis", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
    ASSERT_EQ(protokoll.Aufrufe().size(), 2u);
    EXPECT_EQ(protokoll.Aufrufe()[0].text, "Speichern?");
    EXPECT_EQ(protokoll.Aufrufe()[1].caption, "Hinweis");
}
