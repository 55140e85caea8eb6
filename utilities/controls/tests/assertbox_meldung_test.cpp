#include "testing/test_hilfen.h"
#include "utilities/controls/assertbox.h"

#include <csignal>
#include <gtest/gtest.h>
#include <string>

// The text names file and line; Retry and Ignore both return to the caller.
TEST(AssertBox, MeldungUndWeiterBeiWiederholenUndIgnorieren) {
    TMessageBoxProtokoll boxen({IDRETRY, IDIGNORE});
    dbassert("a.cpp", 12);
    dbassert("b.cpp", 7);
    ASSERT_EQ(boxen.Aufrufe().size(), 2u);
    EXPECT_EQ(boxen.Aufrufe()[0].text, "assertion failed! File: a.cpp Zeile: 12");
    EXPECT_EQ(boxen.Aufrufe()[0].caption, "Assert-Box");
    EXPECT_EQ(boxen.Aufrufe()[0].owner, nullptr);
    EXPECT_EQ(boxen.Aufrufe()[0].type, UINT(MB_ABORTRETRYIGNORE | MB_ICONEXCLAMATION));
    EXPECT_EQ(boxen.Aufrufe()[1].text, "assertion failed! File: b.cpp Zeile: 7");
}

// A long file name is cut at 79 characters instead of running past the text's buffer.
TEST(AssertBox, LangerDateinameWirdAbgeschnitten) {
    TMessageBoxProtokoll boxen({IDIGNORE});
    std::string lang(200, 'x');
    dbassert(lang.c_str(), 345);
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    std::string erwartet = "assertion failed! File: " + lang;
    EXPECT_EQ(boxen.Aufrufe()[0].text, erwartet.substr(0, 79));
}

TEST(AssertBoxDeathTest, AbbrechenBeendetDenProzess) {
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            TMessageBoxProtokoll boxen({IDABORT});
            dbassert("c.cpp", 1);
        },
        testing::KilledBySignal(SIGABRT), "");
}
