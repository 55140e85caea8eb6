#include "platform/qt/dialog.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"
#include "utilities/controls/valid.h"
#include "utilities/zahleingabe.h"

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
const char* const kBereich1bis99 = "Wert ist nicht im Bereich zwischen\n\n1 und 99";
const char* const kBereich0bis100 = "Wert ist nicht im Bereich zwischen\n\n0 und 100";
const char* const kBereichLambda =
    "lambda: Wert ist nicht im Bereich zwischen\n\n0,00000001 und 1000000 (oder 0)";
const char* const kBereichMinus = "Wert ist nicht im Bereich zwischen\n\n-0,5 und 0,125";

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
    {Art::Ganz, 1, 99, "1-2", true, "1-2", false, kBereich1bis99},
    {Art::Ganz, 1, 99, "3*11", true, "3*11", true, nullptr},
    {Art::Ganz, 1, 99, "+5", true, "+5", true, nullptr},
    {Art::Ganz, 1, 99, "-", true, "-", false, "\"-\" ist keine Zahl."},
    {Art::Ganz, 1, 99, "100", true, "100", false, kBereich1bis99},
    {Art::Ganz, 1, 99, "0", true, "0", false, kBereich1bis99},
    {Art::Ganz, 1, 99, "1", true, "1", true, nullptr},
    {Art::Ganz, 1, 99, "99", true, "99", true, nullptr},
    {Art::Ganz, 1, 99, "1ä2", true, "1ä2", false, KEINE_ZAHL("1ä2")},
    {Art::Ganz, 1, 99, "5,5", true, "5,5", false, "Bitte geben Sie eine ganze Zahl ein."},
    {Art::Ganz, 1, 99, "5x", false, "5x", false, KEINE_ZAHL("5x")},
    {Art::Ganz, 1, 99, "9999999999999999999", false, "9999999999999999999", false, kBereich1bis99},
    {Art::Ganz, 1, 99, "", true, "", false, kFormGanz},
    // Decimal numbers 0 to 100.
    {Art::Dezimal, 0, 100, "1,5", true, "1.5", true, nullptr},
    {Art::Dezimal, 0, 100, "1.5,3", true, "1.5,3", false, kZweiTrenner},
    {Art::Dezimal, 0, 100, ",5", true, ".5", true, nullptr},
    {Art::Dezimal, 0, 100, "5.", true, "5.", true, nullptr},
    {Art::Dezimal, 0, 100, "2*5,5", true, "2*5,5", true, nullptr},
    {Art::Dezimal, 0, 100, "-.5", true, "-.5", false, kBereich0bis100},
    {Art::Dezimal, 0, 100, "1e5", true, "1e5", false, KEINE_ZAHL("1e5")},
    {Art::Dezimal, 0, 100, "0", true, "0", true, nullptr},
    {Art::Dezimal, 0, 100, "100", true, "100", true, nullptr},
    {Art::Dezimal, 0, 100, "100,01", true, "100.01", false, kBereich0bis100},
    {Art::Dezimal, 0, 100, "-0,5", true, "-0.5", false, kBereich0bis100},
    {Art::Dezimal, 0, 100, "", true, "", false, kFormDezimal},
    // A formula counts with its value: one no input means (subnormal) is out of every range.
    {Art::Dezimal, 0, 100, "2^-1074", true, "2^-1074", false, kBereich0bis100},
    {Art::Dezimal, 0, 100, "-2^-1074", true, "-2^-1074", false, kBereich0bis100},
    {Art::Dezimal, 0, 100, "2^-1022", true, "2^-1022", true, nullptr},
    {Art::Dezimal, 0, 100, "0*5", true, "0*5", true, nullptr},
    // The bounds in the message as the user writes numbers.
    {Art::Dezimal, -0.5, 0.125, "0,2", true, "0.2", false, kBereichMinus},
    {Art::Dezimal, -0.5, 0.125, "-0,5", true, "-0.5", true, nullptr},
    // The field of a stored quantity names it; its 0 means "not given".
    {Art::Benannt, 1e-8, 1e6, "0", true, "0", true, nullptr},
    {Art::Benannt, 1e-8, 1e6, "0,0", true, "0.0", true, nullptr},
    {Art::Benannt, 1e-8, 1e6, "1/10^8", true, "1/10^8", true, nullptr},
    {Art::Benannt, 1e-8, 1e6, "1/10^9", true, "1/10^9", false, kBereichLambda},
    {Art::Benannt, 1e-8, 1e6, "2^-1074", true, "2^-1074", false, kBereichLambda},
    {Art::Benannt, 1e-8, 1e6, "1000001", true, "1000001", false, kBereichLambda},
    {Art::Benannt, 1e-8, 1e6, "-1", true, "-1", false, kBereichLambda},
    // Decimal numbers of any size: no check of its own.
    {Art::Dezimal2, 0, 1, "99999,9", true, "99999.9", true, nullptr},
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
