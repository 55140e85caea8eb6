// The lock between running programs: a second holder, in this program or in another one, waits
// until the first lets go and gives up after its waiting time; the write count survives in the
// lock file.
#include "platform/kern/dateisperre.h"
#include "testing/test_hilfen.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(DateiSperre, ZweiterHalterWartetBisDerErsteLoslaesst) {
    TTestVerzeichnis dir;
    const std::string pfad = dir.Datei("daten.dat.sperre");
    {
        TDateiSperre erste(pfad);
        ASSERT_TRUE(erste.Gehalten());
        TDateiSperre zweite(pfad, 50);
        EXPECT_FALSE(zweite.Gehalten());
        EXPECT_EQ(zweite.Fehlernummer(), EWOULDBLOCK);
    }
    TDateiSperre dritte(pfad, 50);
    EXPECT_TRUE(dritte.Gehalten());
}

TEST(DateiSperre, GiltZwischenProzessen) {
    TTestVerzeichnis dir;
    const std::string pfad = dir.Datei("daten.dat.sperre");
    int hin[2];
    ASSERT_EQ(::pipe(hin), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // The child holds the lock until the parent has tried it.
        TDateiSperre s(pfad);
        char c = s.Gehalten() ? 'j' : 'n';
        (void)!::write(hin[1], &c, 1);
        ::usleep(300000);
        ::_exit(s.Gehalten() ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(::read(hin[0], &c, 1), 1);
    ASSERT_EQ(c, 'j');
    EXPECT_FALSE(TDateiSperre(pfad, 20).Gehalten());
    // Waits for the child's release.
    TDateiSperre wartet(pfad, 5000);
    EXPECT_TRUE(wartet.Gehalten());
    int status = 0;
    ::waitpid(kind, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(hin[0]);
    ::close(hin[1]);
}

TEST(DateiSperre, GenerationZaehltUeberHalterHinweg) {
    TTestVerzeichnis dir;
    const std::string pfad = dir.Datei("daten.dat.sperre");
    {
        TDateiSperre s(pfad);
        EXPECT_EQ(s.Generation(), 0u);
        EXPECT_TRUE(s.GenerationErhoehen());
        EXPECT_TRUE(s.GenerationErhoehen());
    }
    TDateiSperre s(pfad);
    EXPECT_EQ(s.Generation(), 2u);
}

TEST(DateiSperre, OhneSchreibbarenOrdnerNichtGehalten) {
    TDateiSperre s("/proc/gibt/es/nicht.sperre", 10);
    EXPECT_FALSE(s.Gehalten());
    EXPECT_NE(s.Fehlernummer(), 0);
    EXPECT_EQ(s.Generation(), 0u);
}
