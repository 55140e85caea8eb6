// An EN_3.00 file cut at every byte offset: the upgrade fails cleanly, never crashes, and the
// file on disk stays as it was.
#include "upgrade/kette.h"
#include "upgrade/steps/convert_en4.h"
#include "upgrade/tests/altformat_schreiber.h"

#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

namespace {

TEST(En3Abgeschnitten, JedeSchnittstelleScheitertSauber) {
    // Two variants, with numbers 1 and 0.
    const std::string voll = altformat::EN3Datei({altformat::EN3Haus(1), altformat::EN3Haus(0)});
    {
        // The whole file converts, so every failure below is caused by the cut alone.
        TGesamtProjekt ziel("/p");
        TBinaerLeser l(voll);
        ASSERT_TRUE(TConvert_InENV4("/p", "/p/a.pro").ConvertGesamtProjekt(&ziel, l, "/p/a.pro"));
    }
    // n covers every prefix length from empty to one byte short of the whole file.
    for (std::size_t n = 0; n < voll.size(); ++n) {
        TGesamtProjekt ziel("/p");
        TBinaerLeser l(voll.substr(0, n));
        const bool gut =
            TConvert_InENV4("/p", "/p/a.pro").ConvertGesamtProjekt(&ziel, l, "/p/a.pro");
        ASSERT_FALSE(gut) << "abgeschnitten nach " << n << " Bytes";
        ASSERT_EQ(ziel.Projekte->GetItemsInContainer(), 0);
    }
}

TEST(En3Abgeschnitten, DateiBleibtUnveraendert) {
    TTestVerzeichnis dir;
    const std::string voll = altformat::EN3Datei({altformat::EN3Haus(0)});
    const std::string pfad = dir.Datei("haus.pro");
    // Every 97th prefix goes through the full chain with code 11, and afterwards the file on disk
    // must still hold exactly the cut bytes.
    for (std::size_t n = 0; n < voll.size(); n += 97) {
        const std::string teil = voll.substr(0, n);
        TextAlsDatei(pfad, teil);
        TGesamtProjekt ziel(dir.Pfad());
        ASSERT_FALSE(ProjektUmwandeln(pfad, 11, dir.Pfad(), ziel)) << n;
        ASSERT_EQ(DateiAlsText(pfad), teil) << n;
    }
}

} // namespace
