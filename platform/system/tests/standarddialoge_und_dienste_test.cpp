// The common dialogs answered through their hook, clipboard text, version information,
// German dates and the overflow watch.
#include "platform/system/dateien.h"
#include "platform/system/dienste.h"
#include "platform/system/standarddialoge.h"
#include "platform/system/tests/system_umgebung.h"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

// A fixture whose dialog hook is removed after every test.
class Standarddialoge : public TSystemUmgebung {
protected:
    void TearDown() override {
        // The hooks installed below capture locals of the test body by reference. Clearing the
        // hook here keeps a later dialog from calling into a finished test's frame.
        SetStandardDialogHaken(nullptr);
        TSystemUmgebung::TearDown();
    }
};

} // namespace

TEST_F(Standarddialoge, DateidialogeAntwortenUeberDenHaken) {
    std::string vorhanden = Datei("haus.pro");
    TextAlsDatei(vorhanden, "x");
    std::string antwort;
    std::vector<TStandardDialog> arten;
    // Records each dialog kind. An empty antwort acts as Cancel; otherwise the name is copied, cut
    // to FileName's size.
    SetStandardDialogHaken([&](TStandardDialog art, void* daten) {
        arten.push_back(art);
        auto* d = static_cast<TOpenSaveData*>(daten);
        if (antwort.empty()) {
            return false;
        }
        std::snprintf(d->FileName, sizeof d->FileName, "%s", antwort.c_str());
        return true;
    });
    TOpenSaveData d;
    d.Flags = OFN_EXPLORER | OFN_CREATEPROMPT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY |
              OFN_OVERWRITEPROMPT;
    d.Filter = "Projekt Dateien *.pro |*.pro|Alle Dateien *.* |*.*";
    d.DefExt = "pro";
    EXPECT_FALSE(DateiOeffnenDialog(nullptr, d)) << "Cancel";
    antwort = Datei("haus");
    // "haus" has no extension, so DefExt "pro" is appended; that names the file created above, and
    // the open succeeds.
    EXPECT_TRUE(DateiOeffnenDialog(nullptr, d));
    EXPECT_STREQ(d.FileName, vorhanden.c_str()) << "the default extension is added";
    antwort = Datei("fehlt.pro");
    // OFN_FILEMUSTEXIST rejects the missing file after the hook has answered, while the save
    // dialog accepts the same name.
    EXPECT_FALSE(DateiOeffnenDialog(nullptr, d)) << "the file must exist";
    EXPECT_TRUE(DateiSpeichernDialog(nullptr, d)) << "saving may name a new file";
    EXPECT_STREQ(d.FileName, antwort.c_str());
    // A name that only the default extension would push beyond the buffer.
    antwort = "/" + std::string(MAX_PATH - 3, 'a');
    // "/" plus MAX_PATH-3 letters is MAX_PATH-2 characters, which fits with its terminator, but
    // ".pro" adds four more, so the save fails.
    EXPECT_FALSE(DateiSpeichernDialog(nullptr, d));
    // Five hook calls in all, three opens and two saves, the failed ones included.
    EXPECT_EQ(arten.size(), 5u);
    EXPECT_EQ(arten[4], TStandardDialog::Speichern);

    // Each text|pattern pair becomes "text (pattern)", and the pairs are joined by ";;". A text
    // that names "*.pro" without parentheses still gets the pattern appended.
    EXPECT_EQ(FilterUmsetzen(d.Filter), "Projekt Dateien *.pro (*.pro);;Alle Dateien *.* (*.*)");
    // A text that names its pattern already shows it once.
    EXPECT_EQ(FilterUmsetzen("Bitmap Files (*.BMP)|*.bmp|"), "Bitmap Files (*.bmp)");
    // Above, the text's "(*.BMP)" gives way to the pattern's spelling and the trailing "|" adds no
    // empty entry; here the text already in that form stays as it is.
    EXPECT_EQ(FilterUmsetzen("Projekt-Dateien (*.pbe)|*.pbe|Alle Dateien (*.*)|*.*"),
              "Projekt-Dateien (*.pbe);;Alle Dateien (*.*)");
    // A space is put between the text and its parenthesis.
    EXPECT_EQ(FilterUmsetzen("WSVO-Dateien(*.pro)|*.pro"), "WSVO-Dateien (*.pro)");
    // The ";" list becomes space-separated. The text's "(*.bmp)" names only part of it, so it
    // stays and the whole list is appended.
    EXPECT_EQ(FilterUmsetzen("Bilder (*.bmp)|*.bmp;*.png"), "Bilder (*.bmp) (*.bmp *.png)");
}

TEST_F(Standarddialoge, SchriftFarbeUndDrucker) {
    // Answers the font, colour and printer dialogs and cancels every other kind.
    SetStandardDialogHaken([](TStandardDialog art, void* daten) {
        switch (art) {
        case TStandardDialog::Schrift:
            static_cast<TSchriftWahl*>(daten)->familie = "Times New Roman";
            static_cast<TSchriftWahl*>(daten)->gewicht = 700;
            return true;
        case TStandardDialog::Farbe:
            *static_cast<TColor*>(daten) = TColor(1, 2, 3);
            return true;
        case TStandardDialog::Drucker:
            static_cast<TDruckerWahl*>(daten)->quer = true;
            return true;
        default:
            return false;
        }
    });
    TSchriftWahl s;
    ASSERT_TRUE(SchriftDialog(nullptr, s));
    EXPECT_EQ(s.familie, "Times New Roman");
    EXPECT_EQ(s.gewicht, 700);
    // The hook leaves hoehe untouched; it reads 14 afterwards.
    EXPECT_EQ(s.hoehe, 14);
    TColor f;
    ASSERT_TRUE(FarbDialog(nullptr, f));
    EXPECT_EQ(f, TColor(1, 2, 3));
    TDruckerWahl w;
    ASSERT_TRUE(DruckerDialog(nullptr, w));
    EXPECT_TRUE(w.quer);
}

TEST(Dienste, ZwischenablageText) {
    // Windows-1252 bytes come back unchanged. The literal is split because a hex escape takes
    // every following hex digit, and "\xFCb" would swallow the "b".
    ASSERT_TRUE(ZwischenablageTextSetzen("W\xE4rme\xFC"
                                         "bergang"));
    EXPECT_EQ(ZwischenablageText(), "W\xE4rme\xFC"
                                    "bergang");
}

TEST(Dienste, VersionsinformationWieAufDemFenstersystem) {
    // Registers the strings under the module name "viruzo". The translation read first is then
    // used to build the path to ProductVersion.
    VersionsInfoRegistrieren("viruzo",
                             {{"ProductName", "KOLVIREN"}, {"ProductVersion", "EnEV 4.00"}});
    std::string w;
    ASSERT_TRUE(VerQueryValue("viruzo", "\\VarFileInfo\\Translation", w));
    EXPECT_EQ(w, "040704e4");
    ASSERT_TRUE(
        VerQueryValue("viruzo", ("\\StringFileInfo\\" + w + "\\ProductVersion").c_str(), w));
    EXPECT_EQ(w, "EnEV 4.00");
    // A string that was not registered and a module that is unknown both fail.
    EXPECT_FALSE(VerQueryValue("viruzo", "\\StringFileInfo\\040704e4\\SpecialBuild", w));
    EXPECT_FALSE(VerQueryValue("unbekannt", "\\VarFileInfo\\Translation", w));
}

TEST(Dienste, DeutscheDaten) {
    SYSTEMTIME d;
    d.wYear = 2002;
    d.wMonth = 3;
    d.wDay = 5; // a Tuesday
    // Quoted parts are copied as they stand; d, M and y give unpadded numbers, MMM and MMMM the
    // short and full German month, ddd and dddd the weekday. "d.M.y" turns 2002 into "2".
    struct Fall {
        const char* bild;
        const char* erwartet;
    } faelle[] = {
        {"dd'.' MM'.' yy", "05. 03. 02"},
        {"dd'.' MMM'.' yyyy", "05. M\xE4r. 2002"},
        {"dd'.' MMMM yyyy", "05. M\xE4rz 2002"},
        {"ddd',' dd'.' MMMM yyyy", "Di, 05. M\xE4rz 2002"},
        {"dd'.' MM'.' yyyy", "05. 03. 2002"},
        {"d.M.y", "5.3.2"},
        {"dddd", "Dienstag"},
        {"'Stand: 'dd.MM.", "Stand: 05.03."},
    };
    for (const auto& f : faelle) {
        char buf[64];
        // The return value is the length written, not counting the terminator.
        EXPECT_EQ(GetDateFormat(0, &d, f.bild, buf, sizeof buf), int(std::strlen(f.erwartet)));
        EXPECT_STREQ(buf, f.erwartet) << f.bild;
    }
    char buf[64];
    // With no picture, DATE_SHORTDATE and DATE_LONGDATE pick the German default forms.
    GetDateFormat(DATE_SHORTDATE, &d, nullptr, buf, sizeof buf);
    EXPECT_STREQ(buf, "05.03.2002");
    GetDateFormat(DATE_LONGDATE, &d, nullptr, buf, sizeof buf);
    EXPECT_STREQ(buf, "Dienstag, 5. M\xE4rz 2002");
    EXPECT_EQ(DatumKurz(d), "05.03.2002");
    d.wMonth = 12;
    d.wDay = 31;
    // 31 December 2002 is also a Tuesday.
    EXPECT_EQ(DatumLang(d), "Dienstag, 31. Dezember 2002");
    char klein[5];
    // "31.12.2002" does not fit in five bytes, so the call returns 0. With no buffer it returns
    // the size needed: 10 characters plus the terminator gives 11.
    EXPECT_EQ(GetDateFormat(DATE_SHORTDATE, &d, nullptr, klein, sizeof klein), 0);
    EXPECT_EQ(GetDateFormat(DATE_SHORTDATE, &d, nullptr, nullptr, 0), 11);
    d.wMonth = 2;
    d.wDay = 29;
    // 29 February 2002 does not exist and gives 0; the same day in 2004 formats.
    EXPECT_EQ(GetDateFormat(DATE_SHORTDATE, &d, nullptr, buf, sizeof buf), 0) << "no leap year";
    d.wYear = 2004;
    EXPECT_GT(GetDateFormat(DATE_SHORTDATE, &d, nullptr, buf, sizeof buf), 0);
}

TEST(Dienste, UeberlaufWirdErkannt) {
    // volatile keeps these operations from being worked out at compile time, so they run and raise
    // the floating-point flags that the watch reads.
    volatile double gross = DBL_MAX;
    volatile double null = 0.0;
    {
        TUeberlaufWaechter w;
        volatile double r = 2.0 * 3.0;
        // 6.0 is finite, and no flag was raised.
        EXPECT_FALSE(w.Ueberlauf(r));
    }
    {
        TUeberlaufWaechter w;
        volatile double r = gross * 10.0;
        // DBL_MAX times 10 overflows, and the watch reports it with and without the result.
        EXPECT_TRUE(w.Ueberlauf());
        EXPECT_TRUE(w.Ueberlauf(r));
    }
    {
        TUeberlaufWaechter w;
        // Dividing by zero gives infinity.
        volatile double r = 1.0 / null;
        EXPECT_TRUE(w.Ueberlauf(r));
    }
    {
        TUeberlaufWaechter w;
        // Adding null keeps the argument a runtime value; the square root of -1 is NaN.
        volatile double r = std::sqrt(-1.0 + null);
        EXPECT_TRUE(w.Ueberlauf(r));
    }
    {
        // A new watch starts clean.
        TUeberlaufWaechter w;
        // Flags raised in the blocks above do not carry into a new watch.
        EXPECT_FALSE(w.Ueberlauf(1.0));
    }
}
