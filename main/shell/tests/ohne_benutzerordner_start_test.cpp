// viruzo started by a user without a home folder whose private stand-in in the temporary
// folder is refused (the temporary folder not writable): the start says that the user's data
// cannot be kept, the user's catalogues are not taken from the program's folder, an insert is
// refused with that reason, and nothing is written into the current folder or the program's.
#include "main/shell/katalog_start.h"
#include "main/shell/tests/shell_umgebung.h"
#include "model/katalog.h"
#include "model/tests/katalog_hilfen.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "testing/prozess_hilfen.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

} // namespace

TEST(OhneBenutzerordnerStart, NichtsImArbeitsordnerUndKatalogeVerweigertMitGrund) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs to run as a user the user database does not know";
    }
    TShellUmgebung u;
    ASSERT_EQ(::chmod(u.verzeichnis.Pfad().c_str(), 0755), 0);
    const std::string arbeit = u.verzeichnis.Datei("arbeit");
    const std::string tmp = u.verzeichnis.Datei("tmp");
    fs::create_directory(arbeit);
    fs::create_directory(tmp);
    ASSERT_EQ(::chmod(arbeit.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(tmp.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(u.daten.c_str(), 0777), 0);
    // The sample project, copied before TMPDIR changes, readable for the other user.
    const std::string projekt = BeispielProjekt();
    ASSERT_EQ(::chmod(fs::path(projekt).parent_path().c_str(), 0755), 0);
    const int ausgang = OhneHeim(arbeit, tmp, [&] {
        int ergebnis = 0;
        {
            TMessageBoxProtokoll boxen;
            TGestarteteShell shell(projekt);
            bool gesagt = false;
            for (const auto& a : boxen.Aufrufe()) {
                gesagt = gesagt || AnsiNachUtf8(a.text).find("können nicht gespeichert werden") !=
                                       std::string::npos;
            }
            if (!gesagt) {
                ergebnis = 10;
            } else if (!BauteilKatalog || !BauteilKatalog->Pfad[1].empty() ||
                       !BaustoffKatalog->Pfad[2].empty() || !FensterKatalog->Pfad[2].empty()) {
                ergebnis = 11;
            } else {
                TRBauteil* t = EinschichtigeWand(0, "Wand");
                if (BauteilKatalog->Einfuegen(t) != 0 ||
                    BauteilKatalog->LetzterFehler.Grund != TFehlerGrund::KeinBenutzerordner) {
                    ergebnis = 12;
                }
                delete t;
            }
        }
        // A box or dialog nobody expected in the child fails the test here.
        return ergebnis != 0 ? ergebnis : ::testing::Test::HasFailure() ? 20 : 0;
    });
    EXPECT_EQ(ausgang, 0);
    EXPECT_TRUE(fs::is_empty(arbeit));
    EXPECT_TRUE(fs::is_empty(tmp));
    for (const char* n : {"bs_anw.dat", "bt_anw.dat", "fnst_anw.dat", "formel.dat", "datei.ini"}) {
        EXPECT_FALSE(fs::exists(u.daten + "/" + n)) << n;
    }
}
