#include "platform/qt/dialog.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"
#include "utilities/controls/valid.h"
#include "utilities/zahleingabe.h"

#include <QTest>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

const TSteuerVorlage kSteuer[] = {
    {"EDIT", 101, "", 10, 10, 80, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", IDOK, "OK", 100, 10, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", IDCANCEL, "Abbruch", 100, 30, 40, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
};
const TDialogVorlage kVorlage = {
    900, "Eingabe", 0, 0, 150, 60, "MS Sans Serif", 8, WS_CAPTION, kSteuer, std::size(kSteuer)};

class TEingabeDialog : public TDialog {
public:
    explicit TEingabeDialog(char (*wert)[20] = nullptr) : TDialog(nullptr, kVorlage) {
        feld = new TEdit(this, 101, 20);
        if (wert) {
            SetTransferBuffer(*wert, sizeof *wert);
        }
    }
    TEdit* feld;
};

// Benannt: the field of a stored quantity, "lambda" from 0.00000001 to 1000000 or 0.
enum class Art { Ganz, Dezimal, Dezimal2, Benannt };

TValidator* Neu(Art art, double min, double max) {
    switch (art) {
    case Art::Ganz:
        return new TQKSIntValidator(int(min), int(max));
    case Art::Dezimal:
        return new TDoubleValidator(min, max);
    case Art::Dezimal2:
        return new TDoubleValidator2(min, max);
    case Art::Benannt:
        return new TDoubleValidator(min, max, "lambda", true);
    }
    return nullptr;
}

const char* const kFormGanz = "Eingabe-Format:\n\nVorzeichen (optional)\nZiffern";
const char* const kFormDezimal = "Eingabe-Format:\n\nVorzeichen (optional)\nVorkomma-Ziffern\n"
                                 "Komma (optional)\nNachkomma-Ziffern (optional)";
// The range messages, followed by what was typed (and a formula's value).
#define BEREICH_1_99(e) "Wert ist nicht im Bereich zwischen\n\n1 und 99\n\nEingegeben: " e
#define BEREICH_0_100(e) "Wert ist nicht im Bereich zwischen\n\n0 und 100\n\nEingegeben: " e
#define BEREICH_LAMBDA(e)                                                                          \
    "lambda: Wert ist nicht im Bereich zwischen\n\n0,00000001 und 1000000 (oder 0)\n\n"            \
    "Eingegeben: " e
#define BEREICH_MINUS(e) "Wert ist nicht im Bereich zwischen\n\n-0,5 und 0,125\n\nEingegeben: " e
#define SUBNORMAL " (zu nahe an 0, um damit zu rechnen)"
const char* const kBereich1bis99 = BEREICH_1_99("150");

struct Fall {
    Art art;
    double min, max;
    const char* eingabe; // UTF-8
    bool getippt;        // typed key by key, or set by the program
    const char* feld;    // what the field then holds
    bool gueltig;        // the close check
    const char* meldung; // the message of a failed check, or none
};

// The reasons a text that is no number is refused with (UTF-8).
#define KEINE_ZAHL(t)                                                                              \
    "\"" t "\" ist keine Zahl.\n\nErlaubt sind Ziffern, ein Dezimalkomma oder -punkt und die "     \
    "Rechenzeichen + - * / ^ ( ), ohne Einheit."
const char* const kZweiTrenner = "\"1.5,3\": Punkt und Komma zugleich sind nicht eindeutig.\n\n"
                                 "Geben Sie die Zahl ohne Tausenderpunkte ein, mit Komma oder "
                                 "Punkt als Dezimaltrennzeichen.";

// Every key typed is kept: a text that is no number is refused whole, with its reason, and
// a formula counts with its value.
const Fall kFaelle[] = {
    // Whole numbers 1 to 99.
    {Art::Ganz, 1, 99, "12a", true, "12a", false, KEINE_ZAHL("12a")},
    {Art::Ganz, 1, 99, "1-2", true, "1-2", false, BEREICH_1_99("1-2 = -1")},
    {Art::Ganz, 1, 99, "3*11", true, "3*11", true, nullptr},
    {Art::Ganz, 1, 99, "+5", true, "+5", true, nullptr},
    {Art::Ganz, 1, 99, "-", true, "-", false, "\"-\" ist keine Zahl."},
    {Art::Ganz, 1, 99, "100", true, "100", false, BEREICH_1_99("100")},
    {Art::Ganz, 1, 99, "0", true, "0", false, BEREICH_1_99("0")},
    {Art::Ganz, 1, 99, "1", true, "1", true, nullptr},
    {Art::Ganz, 1, 99, "99", true, "99", true, nullptr},
    {Art::Ganz, 1, 99, "1ä2", true, "1ä2", false, KEINE_ZAHL("1ä2")},
    {Art::Ganz, 1, 99, "5,5", true, "5,5", false, "Bitte geben Sie eine ganze Zahl ein."},
    {Art::Ganz, 1, 99, "5x", false, "5x", false, KEINE_ZAHL("5x")},
    {Art::Ganz, 1, 99, "9999999999999999999", false, "9999999999999999999", false,
     BEREICH_1_99("9999999999999999999")},
    {Art::Ganz, 1, 99, "", true, "", false, kFormGanz},
    // Decimal numbers 0 to 100: a comma stays as typed.
    {Art::Dezimal, 0, 100, "1,5", true, "1,5", true, nullptr},
    {Art::Dezimal, 0, 100, "1.5,3", true, "1.5,3", false, kZweiTrenner},
    {Art::Dezimal, 0, 100, ",5", true, ",5", true, nullptr},
    {Art::Dezimal, 0, 100, "5.", true, "5.", true, nullptr},
    {Art::Dezimal, 0, 100, "2*5,5", true, "2*5,5", true, nullptr},
    {Art::Dezimal, 0, 100, "-.5", true, "-.5", false, BEREICH_0_100("-.5")},
    {Art::Dezimal, 0, 100, "1e5", true, "1e5", false, KEINE_ZAHL("1e5")},
    {Art::Dezimal, 0, 100, "0", true, "0", true, nullptr},
    {Art::Dezimal, 0, 100, "100", true, "100", true, nullptr},
    {Art::Dezimal, 0, 100, "100,01", true, "100,01", false, BEREICH_0_100("100,01")},
    {Art::Dezimal, 0, 100, "-0,5", true, "-0,5", false, BEREICH_0_100("-0,5")},
    {Art::Dezimal, 0, 100, "", true, "", false, kFormDezimal},
    // A formula counts with its value: one no input means (subnormal) is out of every range.
    {Art::Dezimal, 0, 100, "2^-1074", true, "2^-1074", false,
     BEREICH_0_100("2^-1074 = 4,94065646e-324" SUBNORMAL)},
    {Art::Dezimal, 0, 100, "-2^-1074", true, "-2^-1074", false,
     BEREICH_0_100("-2^-1074 = 4,94065646e-324" SUBNORMAL)}, // the minus binds first
    {Art::Dezimal, 0, 100, "2^-1022", true, "2^-1022", true, nullptr},
    {Art::Dezimal, 0, 100, "0*5", true, "0*5", true, nullptr},
    {Art::Dezimal, 0, 100, "50*2,5", true, "50*2,5", false, BEREICH_0_100("50*2,5 = 125")},
    // The bounds in the message as the user writes numbers.
    {Art::Dezimal, -0.5, 0.125, "0,2", true, "0,2", false, BEREICH_MINUS("0,2")},
    {Art::Dezimal, -0.5, 0.125, "-0,5", true, "-0,5", true, nullptr},
    // The field of a stored quantity names it; its 0 means "not given".
    {Art::Benannt, 1e-8, 1e6, "0", true, "0", true, nullptr},
    {Art::Benannt, 1e-8, 1e6, "0,0", true, "0,0", true, nullptr},
    {Art::Benannt, 1e-8, 1e6, "1/10^8", true, "1/10^8", true, nullptr},
    {Art::Benannt, 1e-8, 1e6, "1/10^9", true, "1/10^9", false,
     BEREICH_LAMBDA("1/10^9 = 0,000000001")},
    {Art::Benannt, 1e-8, 1e6, "2^-1074", true, "2^-1074", false,
     BEREICH_LAMBDA("2^-1074 = 4,94065646e-324" SUBNORMAL)},
    {Art::Benannt, 1e-8, 1e6, "1000001", true, "1000001", false, BEREICH_LAMBDA("1000001")},
    {Art::Benannt, 1e-8, 1e6, "-1", true, "-1", false, BEREICH_LAMBDA("-1")},
    // Decimal numbers of any size: no check of its own.
    {Art::Dezimal2, 0, 1, "99999,9", true, "99999,9", true, nullptr},
    {Art::Dezimal2, 0, 1, "1..2", true, "1..2", true, nullptr},
    {Art::Dezimal2, 0, 1, "-", true, "-", true, nullptr},
    {Art::Dezimal2, 0, 1, "", true, "", true, nullptr},
};

} // namespace

// Each case on the edit field of a dialog: typed key by key (or set by the program), then
// the dialog's close permission runs the check and shows its message.
TEST(Validatoren, TippfilterUndPruefungBeimSchliessen) {
    TEingabeDialog dlg;
    ASSERT_TRUE(dlg.Create());
    int nr = 0;
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << nr++ << ": " << f.eingabe);
        dlg.feld->SetValidator(Neu(f.art, f.min, f.max));
        dlg.feld->SetText("");
        std::string ansi = Utf8NachAnsi(f.eingabe);
        if (f.getippt) {
            dlg.feld->Eintippen(ansi.c_str());
        } else {
            dlg.feld->SetText(ansi.c_str());
        }
        EXPECT_EQ(dlg.feld->GetTextString(), Utf8NachAnsi(f.feld));
        TMessageBoxProtokoll boxen;
        EXPECT_EQ(dlg.CanClose(), f.gueltig);
        if (!f.meldung) {
            EXPECT_TRUE(boxen.Aufrufe().empty());
            continue;
        }
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        const TMessageBoxAufruf& box = boxen.Aufrufe()[0];
        EXPECT_EQ(box.text, Utf8NachAnsi(f.meldung));
        EXPECT_EQ(box.caption, Utf8NachAnsi("Eingabe-Prüfung"));
        EXPECT_EQ(box.type & (MB_TYPEMASK | MB_ICONMASK), UINT(MB_OK | MB_ICONEXCLAMATION));
    }
}

// OK with a value outside the range keeps the dialog open; the corrected value closes it
// and reaches the record.
TEST(Validatoren, OkMitFehlerBleibtOffen) {
    char wert[20] = "7";
    TMessageBoxProtokoll boxen;
    TModalHaken vorher = SetModalHaken([](TDialog& d) {
        auto& dlg = static_cast<TEingabeDialog&>(d);
        EXPECT_EQ(dlg.feld->GetTextString(), "7");
        dlg.feld->SetText("");
        dlg.feld->Eintippen("150");
        static_cast<TButton*>(dlg.ChildWithId(IDOK))->Click();
        EXPECT_TRUE(dlg.IsWindow());
        dlg.feld->SetText("");
        dlg.feld->Eintippen("15");
        static_cast<TButton*>(dlg.ChildWithId(IDOK))->Click();
    });
    TEingabeDialog dlg(&wert);
    dlg.feld->SetValidator(new TQKSIntValidator(1, 99));
    EXPECT_EQ(dlg.Execute(), IDOK);
    SetModalHaken(std::move(vorher));
    EXPECT_STREQ(wert, "15");
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(boxen.Aufrufe()[0].text, kBereich1bis99);
}

// A formula typed into a field is shown as its value once the field is checked, and that
// value reaches the record.
TEST(Validatoren, FormelWirdZumWert) {
    char wert[20] = "7";
    TModalHaken vorher = SetModalHaken([](TDialog& d) {
        auto& dlg = static_cast<TEingabeDialog&>(d);
        dlg.feld->SetText("");
        dlg.feld->Eintippen("10*8*5,5");
        EXPECT_EQ(dlg.feld->GetTextString(), "10*8*5,5");
        static_cast<TButton*>(dlg.ChildWithId(IDOK))->Click();
    });
    TEingabeDialog dlg(&wert);
    dlg.feld->SetValidator(new TDoubleValidator(0, 1000));
    EXPECT_EQ(dlg.Execute(), IDOK);
    SetModalHaken(std::move(vorher));
    EXPECT_STREQ(wert, "440");
}

// A formula whose value would not fit into the field (19 characters here) stays as typed
// rather than being cut to another number; a value that fits is shown without exponent.
TEST(Validatoren, FormelDerenWertNichtPasstBleibt) {
    TEingabeDialog dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.feld->SetValidator(new TDoubleValidator(0, 1000));
    const struct {
        const char* eingabe;
        const char* feld;
    } faelle[] = {{"1/10^8", "0.00000001"},
                  {"1/10^30", "1/10^30"},
                  {"1/3", "0.3333333333333333"},
                  {"2*4", "8"}};
    for (const auto& f : faelle) {
        dlg.feld->SetText("");
        dlg.feld->Eintippen(f.eingabe);
        EXPECT_TRUE(dlg.CanClose()) << f.eingabe;
        EXPECT_EQ(dlg.feld->GetTextString(), f.feld);
        EXPECT_EQ(ZahlAusEingabe(dlg.feld->GetTextString()), ZahlAusEingabe(f.eingabe));
    }
}

// What a German consultant types into every kind of number cell, key by key: the field keeps
// each key as typed (no comma turns into a point on the way), the check takes the value a
// German reader means and shows it in the form every reader of the field takes.
TEST(Validatoren, DezimalkommaBleibtWieGetipptUndZaehlt) {
    TEingabeDialog dlg;
    ASSERT_TRUE(dlg.Create());
    auto* feld = static_cast<QWidget*>(dlg.feld->GetHandle());
    ASSERT_NE(feld, nullptr);
    const struct {
        const char* text;
        double wert;
        const char* danach; // the field once checked
    } eingaben[] = {
        {"1,5*1,5", 2.25, "2.25"}, {"2,25", 2.25, "2.25"},      {"10*5,5", 55.0, "55"},
        {"1.5*1.5", 2.25, "2.25"}, {"(2,5+3,5)*2", 12.0, "12"}, {"1.5*1,5", 2.25, "2.25"},
        {"2.25", 2.25, "2.25"},    {"0,5/2", 0.25, "0.25"},
    };
    for (Art art : {Art::Dezimal, Art::Dezimal2, Art::Benannt}) {
        for (const auto& e : eingaben) {
            SCOPED_TRACE(testing::Message() << int(art) << ": " << e.text);
            dlg.feld->SetValidator(Neu(art, 0, 1000));
            dlg.feld->SetText("");
            feld->setFocus();
            QTest::keyClicks(feld, e.text);
            EXPECT_EQ(dlg.feld->GetTextString(), e.text);
            EXPECT_DOUBLE_EQ(ZahlAusEingabe(dlg.feld->GetTextString()), e.wert);
            TMessageBoxProtokoll boxen;
            EXPECT_TRUE(dlg.CanClose());
            EXPECT_TRUE(boxen.Aufrufe().empty());
            EXPECT_EQ(dlg.feld->GetTextString(), e.danach);
            EXPECT_DOUBLE_EQ(ZahlAusEingabe(dlg.feld->GetTextString()), e.wert);
        }
    }
}

// The value reaches the record in the form its readers take, whether typed with a comma or
// as a formula of decimal-comma numbers.
TEST(Validatoren, DezimalkommaErreichtDenDatensatz) {
    for (const char* getippt : {"1,5*1,5", "2,25"}) {
        char wert[20] = "7";
        TModalHaken vorher = SetModalHaken([getippt](TDialog& d) {
            auto& dlg = static_cast<TEingabeDialog&>(d);
            auto* feld = static_cast<QWidget*>(dlg.feld->GetHandle());
            QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(feld, getippt);
            EXPECT_EQ(dlg.feld->GetTextString(), getippt);
            QTest::keyClick(feld, Qt::Key_Return);
        });
        TEingabeDialog dlg(&wert);
        dlg.feld->SetValidator(new TDoubleValidator(0, 1000));
        EXPECT_EQ(dlg.Execute(), IDOK) << getippt;
        SetModalHaken(std::move(vorher));
        EXPECT_STREQ(wert, "2.25") << getippt;
    }
}

// A field left with a text its check refuses keeps the text as typed, so that the refusal at
// closing shows what was typed; a text it takes is shown in the form its readers take.
TEST(Validatoren, AbgelehnterTextBleibtBeimVerlassenWieGetippt) {
    const struct {
        Art art;
        const char* text;
        const char* danach; // the field once left
    } faelle[] = {
        {Art::Dezimal, "2,5", "2,5"},   {Art::Dezimal, "1+1,5", "1+1,5"},
        {Art::Dezimal, "-0,5", "-0,5"}, {Art::Dezimal, "1,5", "1.5"},
        {Art::Dezimal, "0,5*2", "1"},   {Art::Benannt, "2,5", "2,5"},
        {Art::Benannt, "0", "0"},       {Art::Ganz, "1+2", "3"},
        {Art::Ganz, "2+1", "3"},        {Art::Ganz, "5+1", "5+1"},
        {Art::Dezimal2, "2,5", "2.5"},
    };
    TEingabeDialog dlg;
    ASSERT_TRUE(dlg.Create());
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << int(f.art) << ": " << f.text);
        dlg.feld->SetValidator(Neu(f.art, 0, 5));
        if (f.art != Art::Ganz && f.art != Art::Dezimal2) {
            // Range 0 to 2 for the decimal fields, so that 2,5 is refused.
            dlg.feld->SetValidator(f.art == Art::Benannt ? new TDoubleValidator(0.5, 2, "x", true)
                                                         : new TDoubleValidator(0, 2));
        }
        dlg.feld->SetText(f.text);
        dlg.feld->SendMessage(WM_KILLFOCUS, 0, 0);
        EXPECT_EQ(dlg.feld->GetTextString(), f.danach);
    }
}
