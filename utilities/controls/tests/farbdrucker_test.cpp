/*
 * Checks that IsColorPrinter reports no colour printer when StandardDrucker finds no default
 * printer, even after device entries are written to win.ini.
 */
#include "utilities/controls/farbdrucker.h"

#include "platform/druck/drucker.h"
#include "platform/kern/profile.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

TEST(Farbdrucker, OhneDruckerKeineFarbe) {
    TTestVerzeichnis verzeichnis;
    std::string vorher = WindowsVerzeichnis();
    // An empty test directory stands in as the Windows directory, so that win.ini starts without a
    // device entry.
    WindowsVerzeichnisSetzen(verzeichnis.Pfad());
    TDruckerInfo info;
    EXPECT_FALSE(StandardDrucker(info));
    // nullptr checks before any entry is written; the later entries each overwrite the device
    // line.
    const char* eintraege[] = {nullptr, "Farbdrucker,treiber", "Farbdrucker,treiber,LPT1:"};
    for (const char* e : eintraege) {
        if (e) {
            ASSERT_TRUE(WritePrivateProfileString("windows", "device", e, "win.ini"));
        }
        EXPECT_FALSE(IsColorPrinter()) << (e ? e : "(kein Eintrag)");
    }
    // Restored so that later tests see the previous directory.
    WindowsVerzeichnisSetzen(vorher);
}
