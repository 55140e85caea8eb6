// A component catalogue file whose component type has a layer with a value no input can give: that
// type is left out when the file is read, the notice names it with the quantity and its value,
// the other types are kept, and the file stays as it is until the catalogue is changed; the first
// save then keeps the file as it was under a backup name.
#include "model/dateifehler.h"
#include "model/tests/katalog_hilfen.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct TFall {
    const char* name;
    std::function<void(TSchicht&)> verfaelschen;
    const char* hinweis; // part of the error text; null: the file is sound
};

// The user file with a wall of one layer and, behind it, a second wall whose layer is changed.
// The change is made in the file's bytes: the writer takes no value outside its range.
std::string Datei(const std::string& ordner, const std::function<void(TSchicht&)>& aendern) {
    TBauteilDatei k(ordner);
    EXPECT_EQ(k.Oeffnen(2), 0);
    unsigned char vorher[TSchicht::BildGroesse];
    unsigned char nachher[TSchicht::BildGroesse];
    for (int nr = 0; nr < 2; ++nr) {
        TRBauteil* wand = EinschichtigeWand(nr, "Wand");
        if (nr == 1) {
            TSchicht s = *(*wand->Flaechenanteile[0]->Schichten)[0];
            s.BildSchreiben(vorher);
            aendern(s);
            s.BildSchreiben(nachher);
        }
        EXPECT_EQ(k.Einfuegen(wand), 1);
    }
    std::string inhalt = DateiAlsText(k.Pfad[1]);
    const std::size_t p = inhalt.rfind(std::string(reinterpret_cast<char*>(vorher), sizeof vorher));
    EXPECT_NE(p, std::string::npos);
    if (p != std::string::npos) {
        inhalt.replace(p, sizeof nachher, reinterpret_cast<char*>(nachher), sizeof nachher);
        TextAlsDatei(k.Pfad[1], inhalt);
    }
    return inhalt;
}

} // namespace

TEST(KatalogUnmoeglicheSchichtwerte, NurDerEintragWirdBeiseiteGelegt) {
    const TFall faelle[] = {
        {"alles möglich", [](TSchicht&) {}, nullptr},
        {"Dicke keine Zahl", [](TSchicht& s) { s.Dicke = kNaN; }, "Dicke (keine Zahl) liegt"},
        {"Dicke unter null", [](TSchicht& s) { s.Dicke = -3.27e214; }, "Dicke -3,27e+214 liegt"},
        {"Lambda unendlich", [](TSchicht& s) { s.Lambda = kInf; }, "lambda (unendlich) liegt"},
        {"Rohdichte unter null", [](TSchicht& s) { s.Rohdichte = -1e-3; }, "Rohdichte -0,001"},
        {"mu riesig", [](TSchicht& s) { s.muMax = 3.6e306; }, "µ 3,6e+306 liegt"},
        {"s_d keine Zahl", [](TSchicht& s) { s.s_dWert = kNaN; }, "s_d (keine Zahl) liegt"},
        {"Wärmekapazität über 1e9", [](TSchicht& s) { s.c = 2e9; }, "c 2e+09 liegt"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TTestVerzeichnis dir;
        const std::string inhalt = Datei(dir.Pfad(), f.verfaelschen);
        TBauteilDatei k(dir.Pfad());
        EXPECT_EQ(k.Oeffnen(2), 0);
        EXPECT_FALSE(k.Gesperrt(2));
        if (!f.hinweis) {
            EXPECT_EQ(k.Liste.GetItemsInContainer(), 2);
            EXPECT_TRUE(k.Hinweise.empty());
            continue;
        }
        EXPECT_EQ(k.Liste.GetItemsInContainer(), 1);
        EXPECT_EQ(k.Namensliste.GetItemsInContainer(), 1);
        ASSERT_EQ(k.Hinweise.size(), 1u);
        const std::string text = AnsiNachUtf8(k.Hinweise[0]);
        EXPECT_NE(text.find("bt_anw.dat, Eintrag „Wand“: Bereich 1: Schicht 1: "),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(f.hinweis), std::string::npos) << text;
        EXPECT_TRUE(DateiAlsText(dir.Datei("bt_anw.dat")) == inhalt);
        // The user changes the catalogue: the file as it was stays under a backup name.
        EXPECT_EQ(k.Speichern(2), 1);
        EXPECT_TRUE(DateiAlsText(dir.Datei("bt_anw.BAK")) == inhalt);
        TBauteilDatei neu(dir.Pfad());
        EXPECT_EQ(neu.Oeffnen(2), 0);
        EXPECT_EQ(neu.Liste.GetItemsInContainer(), 1);
        EXPECT_TRUE(neu.Hinweise.empty());
        // Saved again, no second backup is made.
        EXPECT_EQ(neu.Speichern(2), 1);
        EXPECT_FALSE(std::filesystem::exists(dir.Datei("bt_anw.100")));
    }
}
