// The typing filter and the range check of every numeric wizard edit.
#include "platform/formulare/formular.h"
#include "testing/test_hilfen.h"
#include "wizards/wizard_rahmen.h"
#include "wizards/zodudovu_texte.h"
#include "platform/kern/hilfe.h"

#include <gtest/gtest.h>

using namespace formulare;

namespace {

struct TFilterFall {
    const char* eingabe;
    const char* text;
    int caret; // -1: not checked
    bool ergebnis;
};

class EingabeZeichenPruefenTest : public ::testing::Test {
protected:
    TForm form{nullptr};
    TEdit* edit = new TEdit(&form);
    void SetUp() override { edit->SetParent(&form); }
};

} // namespace

TEST_F(EingabeZeichenPruefenTest, FilterTabelle) {
    // A plain number has its comma turned into a point; every other text stays as typed.
    const TFilterFall faelle[] = {
        {"1", "1", -1, true},
        {"12", "12", -1, true},
        {"12,", "12.", 3, true},
        {"12.5", "12.5", -1, true},
        {",", ".", 1, true},
        {".", ".", -1, true},
        {".5", ".5", -1, true},
        {"-", "-", -1, true},
        {"+5", "+5", -1, true},
        {"-5,25", "-5.25", 3, true},
        {"1.2.3", "1.2.3", -1, false},
        {"1,5,3", "1,5,3", -1, false},
        {"1a", "1a", -1, false},
        {"a", "a", -1, false},
        {"x5", "x5", -1, false},
        {"10*8*5,5", "10*8*5,5", -1, false},
        {"\xE4", "\xE4", -1, false},   // an umlaut first
        {"1\xE4", "1\xE4", -1, false}, // an umlaut later
        {"12\xFC"
         "3",
         "12\xFC"
         "3",
         -1, false},
    };
    for (const TFilterFall& f : faelle) {
        edit->SetText(f.eingabe);
        bool r = zodudovu::EingabeZeichenPruefen(edit);
        EXPECT_EQ(edit->Text(), f.text) << f.eingabe;
        EXPECT_EQ(r, f.ergebnis) << f.eingabe;
        if (f.caret >= 0) {
            EXPECT_EQ(edit->SelStart(), f.caret) << f.eingabe;
        }
    }
}

// Typed one key after another, with the filter in the change handler as the wizards have it.
TEST_F(EingabeZeichenPruefenTest, TippenMitKommaGibtPunktUndCaretDahinter) {
    edit->OnChange = [this](TObject*) { zodudovu::EingabeZeichenPruefen(edit); };
    edit->SetText("1");
    edit->SetText("12");
    edit->SetText("12,");
    EXPECT_EQ(edit->Text(), "12.");
    EXPECT_EQ(edit->SelStart(), 3);
    edit->SetText("12.5");
    EXPECT_EQ(edit->Text(), "12.5");
}

// Texts longer than the original work buffer of 19 characters are handled all the same.
TEST_F(EingabeZeichenPruefenTest, LangeTexteWerdenGanzGeprueft) {
    const std::string ziffern(40, '7');
    edit->SetText(ziffern + ",5");
    EXPECT_TRUE(zodudovu::EingabeZeichenPruefen(edit));
    EXPECT_EQ(edit->Text(), ziffern + ".5");
    EXPECT_EQ(edit->SelStart(), 41);
    edit->SetText(ziffern + ".5.1");
    EXPECT_FALSE(zodudovu::EingabeZeichenPruefen(edit));
    EXPECT_EQ(edit->Text(), ziffern + ".5.1");
    edit->SetText(ziffern + "x");
    EXPECT_FALSE(zodudovu::EingabeZeichenPruefen(edit));
    EXPECT_EQ(edit->Text(), ziffern + "x");
}

TEST(WertImBereich, BereichsTabelle) {
    struct TFall {
        const char* text;
        double min, max;
        bool ergebnis;
        int meldung; // 0 none, 1 format, 2 range, 3 the reason the text is no number
    };
    const TFall faelle[] = {
        {"", 0, 100, false, 1},      {"-5", -40, 100, true, 0},      {"100", 0, 100, true, 0},
        {"0", 0, 100, true, 0},      {"100.01", 0, 100, false, 2},   {"-0.01", 0, 100, false, 2},
        {".5", 0, 1, true, 0},       {"+5", 0, 10, true, 0},         {"5x", 0, 10, false, 3},
        {"-", 0, 100, false, 3},     {"x5", 0, 100, false, 3},       {"--5", -10, 10, true, 0},
        {"-41", -40, 100, false, 2}, {"10*8*5,5", 0, 1000, true, 0}, {"10*8*5,5", 0, 100, false, 2},
        {"12 m", 0, 100, false, 3},  {"1.000,5", 0, 9999, false, 3}, {"1,000.5", 0, 9999, false, 3},
        {"1e400", 0, 100, false, 3}, {"-0", 0, 100, true, 0},
    };
    for (const TFall& f : faelle) {
        TMessageBoxProtokoll protokoll;
        EXPECT_EQ(zodudovu::WertImBereich(f.text, f.min, f.max), f.ergebnis) << f.text;
        if (f.meldung == 0) {
            EXPECT_TRUE(protokoll.Aufrufe().empty()) << f.text;
            continue;
        }
        ASSERT_EQ(protokoll.Aufrufe().size(), 1u) << f.text;
        const TMessageBoxAufruf& a = protokoll.Aufrufe()[0];
        EXPECT_EQ(a.caption, zodudovu::A("Eingabeprüfung"));
        EXPECT_EQ(a.type, UINT(MB_OK));
        if (f.meldung == 1) {
            EXPECT_EQ(a.text, zodudovu::Text(116)) << f.text;
        } else if (f.meldung == 3) {
            EXPECT_NE(a.text.find(f.text), std::string::npos) << a.text;
        } else {
            EXPECT_NE(a.text.find("zwischen"), std::string::npos) << f.text;
        }
    }
}

TEST(WertImBereich, BereichsmeldungNenntDieGrenzenMitDezimalkomma) {
    TMessageBoxProtokoll protokoll;
    EXPECT_FALSE(zodudovu::WertImBereich("100.01", 0, 100));
    ASSERT_EQ(protokoll.Aufrufe().size(), 1u);
    EXPECT_EQ(protokoll.Aufrufe()[0].text, "Wert ist nicht im Bereich zwischen\n\n0 und 100");
    EXPECT_FALSE(zodudovu::WertImBereich("-41", -40, 99.5));
    EXPECT_EQ(protokoll.Aufrufe()[1].text, "Wert ist nicht im Bereich zwischen\n\n-40 und 99,5");
    // A formula counts with its value; a subnormal one is none.
    EXPECT_FALSE(zodudovu::WertImBereich("2^-1074", 0, 100));
    EXPECT_EQ(protokoll.Aufrufe().size(), 3u);
    EXPECT_TRUE(zodudovu::WertImBereich("2^-1022", 0, 100));
    EXPECT_TRUE(zodudovu::WertImBereich("0*7", 0, 100));
    EXPECT_EQ(protokoll.Aufrufe().size(), 3u);
}

TEST(ZahlAusText, LaengsteFuehrendeZahl) {
    EXPECT_DOUBLE_EQ(zodudovu::ZahlAusText("12.5"), 12.5);
    EXPECT_DOUBLE_EQ(zodudovu::ZahlAusText("5x"), 5);
    EXPECT_DOUBLE_EQ(zodudovu::ZahlAusText("abc"), 0);
    EXPECT_DOUBLE_EQ(zodudovu::ZahlAusText(""), 0);
    EXPECT_DOUBLE_EQ(zodudovu::ZahlAusText("-.5"), -0.5);
    EXPECT_DOUBLE_EQ(zodudovu::ZahlAusText("1e3"), 1000);
    EXPECT_DOUBLE_EQ(zodudovu::ZahlAusText("1e"), 1);
    EXPECT_DOUBLE_EQ(zodudovu::ZahlAusText("-"), 0);
    EXPECT_EQ(zodudovu::ZahlAlsText(0.5 * 100, 0), "50");
    EXPECT_EQ(zodudovu::ZahlAlsText(12.345, 2), "12.35");
    EXPECT_EQ(zodudovu::ZahlAlsText(2.0, 1), "2.0");
}

TEST(HilfeKnopf, OhneThemaMeldungSonstWinHelp) {
    static const char pfad[] = "viruzo.hlp";
    zodudovu::StartVorbereiten(pfad, nullptr);
    {
        TMessageBoxProtokoll protokoll;
        zodudovu::HilfeZeigen(0);
        ASSERT_EQ(protokoll.Aufrufe().size(), 1u);
        EXPECT_EQ(protokoll.Aufrufe()[0].text, "Kein Hilfethema vorhanden!");
        EXPECT_EQ(protokoll.Aufrufe()[0].caption, "Hilfe");
    }
    std::vector<THilfeAufruf> aufrufe;
    THilfeHaken alt = SetHilfeHaken([&](const THilfeAufruf& a) {
        aufrufe.push_back(a);
        return true;
    });
    zodudovu::HilfeZeigen(4711);
    SetHilfeHaken(alt);
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].datei, "viruzo.hlp");
    EXPECT_EQ(aufrufe[0].befehl, UINT(HELP_CONTEXT));
    EXPECT_EQ(aufrufe[0].daten, DWORD(4711));
}
