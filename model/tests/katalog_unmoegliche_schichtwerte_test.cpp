// A component catalogue file whose component type has a layer with a value no input can give is
// refused when it is read, as a project file with such a layer is: the file counts as damaged,
// nothing of it is kept, it is not overwritten, and the error names the value.
#include "model/dateifehler.h"
#include "model/tests/katalog_hilfen.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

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
std::string Datei(const std::string& ordner, const std::function<void(TSchicht&)>& aendern) {
    TBauteilDatei k(ordner);
    EXPECT_EQ(k.Oeffnen(2), 0);
    for (int nr = 0; nr < 2; ++nr) {
        TRBauteil* wand = EinschichtigeWand(nr, "Wand");
        if (nr == 1) {
            aendern(*(*wand->Flaechenanteile[0]->Schichten)[0]);
        }
        EXPECT_EQ(k.Einfuegen(wand), 1);
    }
    return DateiAlsText(k.Pfad[1]);
}

} // namespace

TEST(KatalogUnmoeglicheSchichtwerte, DateiWirdAlsBeschaedigtAbgelehnt) {
    const TFall faelle[] = {
        {"alles möglich", [](TSchicht&) {}, nullptr},
        {"Dicke keine Zahl", [](TSchicht& s) { s.Dicke = kNaN; }, "unmögliche Dicke"},
        {"Dicke unter null", [](TSchicht& s) { s.Dicke = -3.27e214; }, "unmögliche Dicke"},
        {"Lambda unendlich", [](TSchicht& s) { s.Lambda = kInf; }, "unmögliche Wärmeleitfähigkeit"},
        {"Rohdichte unter null", [](TSchicht& s) { s.Rohdichte = -1e-3; }, "unmögliche Rohdichte"},
        {"mu riesig", [](TSchicht& s) { s.muMax = 3.6e306; },
         "unmögliche Diffusionswiderstandszahl"},
        {"s_d keine Zahl", [](TSchicht& s) { s.s_dWert = kNaN; },
         "unmögliche Diffusionswiderstandszahl"},
        {"Wärmekapazität über 1e9", [](TSchicht& s) { s.c = 2e9; }, "unmögliche Wärmekapazität"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TTestVerzeichnis dir;
        const std::string inhalt = Datei(dir.Pfad(), f.verfaelschen);
        TBauteilDatei k(dir.Pfad());
        const int ergebnis = k.Oeffnen(2);
        if (!f.hinweis) {
            EXPECT_EQ(ergebnis, 0);
            EXPECT_EQ(k.Liste.GetItemsInContainer(), 2);
            EXPECT_FALSE(k.Gesperrt(2));
            continue;
        }
        EXPECT_EQ(ergebnis, 1);
        EXPECT_EQ(k.Liste.GetItemsInContainer(), 0);
        EXPECT_EQ(k.Namensliste.GetItemsInContainer(), 0);
        EXPECT_TRUE(k.Gesperrt(2));
        EXPECT_EQ(k.LetzterFehler.Grund, TFehlerGrund::Widerspruch);
        EXPECT_EQ(k.LetzterFehler.Satz, TSatzArt::Katalogeintrag);
        const std::string text = AnsiNachUtf8(DateiFehlerText(k.LetzterFehler));
        EXPECT_NE(text.find(f.hinweis), std::string::npos) << text;
        EXPECT_NE(text.find("Katalogeintrag"), std::string::npos) << text;
        // A locked file is not rewritten from the one good record.
        EXPECT_EQ(k.Speichern(2), 0);
        EXPECT_TRUE(DateiAlsText(dir.Datei("bt_anw.dat")) == inhalt);
    }
}
