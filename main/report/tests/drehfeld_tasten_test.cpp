// The spin edits: the key table (Home the maximum, End the minimum), the scroll codes, the
// limits every value passes, the range and value accessors, and a typed number that is what
// the owner reads.
#include "main/report/drehfeld.h"

#include "platform/qt/anwendung.h"
#include "platform/qt/dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>

namespace {

// Two bordered edit controls, ids 101 and 102, that the dialog's two spin edits attach to.
const TSteuerVorlage kSteuer[] = {
    {"EDIT", 101, "", 10, 10, 40, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"EDIT", 102, "", 10, 30, 40, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
};
const TDialogVorlage kVorlage = {
    29101,   "Drehfelder",      0, 0, 100, 60, "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    kSteuer, std::size(kSteuer)};

struct TDrehDialog : TDialog {
    // The comma expression registers the template first and then passes nullptr, so the template
    // with id 29101 exists before the base constructor looks it up by that id.
    TDrehDialog() : TDialog((DialogVorlageRegistrieren(nullptr, kVorlage), nullptr), 29101) {
        ganz = new TSpinEdit(this, 101, 10);
        dezimal = new TDoubleSpinEdit(this, 102, 10);
    }
    TSpinEdit* ganz;
    TDoubleSpinEdit* dezimal;
};

// Sends only WM_KEYDOWN with lParam 0, with no key-up or character message, so each call acts as
// one key press.
void Taste(TWindow& w, UINT vk) {
    w.SendMessage(WM_KEYDOWN, vk, 0);
}

} // namespace

TEST(SpinEdit, TastenTabelleUndGrenzen) {
    TDrehDialog d;
    ASSERT_TRUE(d.Create());
    TSpinEdit& s = *d.ganz;
    s.Minimum = 4;
    s.Maximum = 8;
    s.Schritt = 1;
    s.Seitenschritt = 2;
    struct Fall {
        int von;
        UINT taste;
        int nach;
    };
    // With Minimum 4, Maximum 8, Schritt 1 and Seitenschritt 2, steps stop at the limits: {7,
    // VK_PRIOR} gives 7+2=9, limited to 8, and {5, VK_NEXT} gives 5-2=3, raised to 4. Home always
    // goes to 8 and End to 4, whatever the start.
    const Fall faelle[] = {
        {8, VK_UP, 8},   {8, VK_HOME, 8}, {8, VK_END, 4},   {6, VK_UP, 7},
        {6, VK_DOWN, 5}, {4, VK_DOWN, 4}, {4, VK_PRIOR, 6}, {7, VK_PRIOR, 8},
        {6, VK_NEXT, 4}, {5, VK_NEXT, 4}, {5, VK_HOME, 8},  {7, VK_END, 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.von << " key " << f.taste);
        // Each case starts from its own value, so no case depends on the one before.
        s.WertSetzen(f.von);
        Taste(s, f.taste);
        EXPECT_EQ(s.GetValue(), f.nach);
        // The shown text must follow the new value, not only the stored number.
        EXPECT_EQ(s.GetTextString(), std::to_string(f.nach));
    }
    // Another key is the edit's own: the value stays.
    s.WertSetzen(6);
    // VK_LEFT is not in the key table, so the edit keeps it for the caret and the value stays 6.
    Taste(s, VK_LEFT);
    EXPECT_EQ(s.GetValue(), 6);
}

TEST(SpinEdit, RollcodesWieTasten) {
    TDrehDialog d;
    ASSERT_TRUE(d.Create());
    TSpinEdit& s = *d.ganz;
    s.Minimum = 0;
    s.Maximum = 100;
    s.Schritt = 1;
    s.Seitenschritt = 10;
    struct Fall {
        UINT code;
        UINT daumen;
        int nach;
    };
    // The thumb position travels in the high word; 500 is limited to the maximum 100, and
    // SB_ENDSCROLL leaves the start value 50.
    const Fall faelle[] = {
        {SB_LINEUP, 0, 51},   {SB_LINEDOWN, 0, 49},       {SB_PAGEUP, 0, 60},
        {SB_PAGEDOWN, 0, 40}, {SB_THUMBPOSITION, 77, 77}, {SB_TOP, 0, 0},
        {SB_BOTTOM, 0, 100},  {SB_ENDSCROLL, 0, 50},      {SB_THUMBPOSITION, 500, 100}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        s.WertSetzen(50);
        // MAKEWPARAM puts the scroll code in the low word and the thumb position in the high word.
        s.SendMessage(WM_VSCROLL, MAKEWPARAM(WORD(f.code), WORD(f.daumen)), 0);
        EXPECT_EQ(s.GetValue(), f.nach);
    }
}

TEST(SpinEdit, BereichUndWert) {
    TDrehDialog d;
    ASSERT_TRUE(d.Create());
    TSpinEdit& s = *d.ganz;
    // The default range ends at 1230.
    s.SetValue(1500);
    // The default range ends at 1230, so 1500 is limited to it.
    EXPECT_EQ(s.GetTextString(), "1230");
    s.SetValue(3);
    // Narrowing the range moves the current value 3 up to the new minimum 5.
    s.SetRange(5, 10);
    EXPECT_EQ(s.GetTextString(), "5");
    s.SetValue(12);
    EXPECT_EQ(s.GetTextString(), "10");
    int lo = 0, hi = 0;
    s.GetRange(lo, hi);
    EXPECT_EQ(lo, 5);
    EXPECT_EQ(hi, 10);
    EXPECT_EQ(s.GetValue(), 10);
}

TEST(SpinEdit, GetippteZahlZaehlt) {
    TDrehDialog d;
    ASSERT_TRUE(d.Create());
    TSpinEdit& s = *d.ganz;
    s.Minimum = 1;
    s.Maximum = 60;
    s.WertSetzen(10);
    // SetText changes only the text: Wert reads the typed number within the limits, while GetValue
    // keeps 10 until the typing is taken.
    s.SetText("25");
    EXPECT_EQ(s.Wert(), 25);     // what the owner saves
    EXPECT_EQ(s.GetValue(), 10); // not yet taken
    // The step starts from the typed 25, not the stored 10, and the result 26 becomes the value.
    Taste(s, VK_UP);             // steps from the typed number
    EXPECT_EQ(s.GetValue(), 26);
    s.SetText("99");
    EXPECT_EQ(s.Wert(), 60); // limited
    // "x1" is no number, so Wert falls back to the stored 26.
    s.SetText("x1");
    EXPECT_EQ(s.Wert(), 26); // no number: the value
    s.EingabeUebernehmen();
    EXPECT_EQ(s.GetValue(), 26);
}

TEST(DoubleSpinEdit, SchritteGrenzenUndText) {
    TDrehDialog d;
    ASSERT_TRUE(d.Create());
    TDoubleSpinEdit& s = *d.dezimal;
    s.Schritt = 0.1;
    s.Seitenschritt = 1.0;
    s.Minimum = 0.0;
    s.Maximum = 200.0;
    s.WertSetzen(0.0);
    Taste(s, VK_DOWN);
    EXPECT_EQ(s.GetValue(), 0.0);
    // A step below the minimum 0 stays at 0, and the text shows a leading blank and one decimal.
    EXPECT_EQ(s.GetTextString(), " 0.0");
    s.WertSetzen(0.99);
    EXPECT_EQ(s.GetTextString(), " 1.0");
    EXPECT_DOUBLE_EQ(s.Wert(), 0.99); // the shown text is no typing: the exact value stays
    Taste(s, VK_UP);
    // 0.99 + 0.1 = 1.09 in binary floating point, hence the tolerance; the text rounds it to "
    // 1.1".
    EXPECT_NEAR(s.GetValue(), 1.09, 1e-12);
    EXPECT_EQ(s.GetTextString(), " 1.1");
    Taste(s, VK_HOME);
    EXPECT_EQ(s.GetValue(), 200.0);
    Taste(s, VK_END);
    EXPECT_EQ(s.GetValue(), 0.0);
    // After End the value is 0, so one page step of 1.0 gives 1.0.
    Taste(s, VK_PRIOR);
    EXPECT_DOUBLE_EQ(s.GetValue(), 1.0);
    // NaN is not kept: the value becomes the minimum 0.
    s.WertSetzen(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(s.GetValue(), 0.0);
    s.WertSetzen(250);
    EXPECT_EQ(s.GetValue(), 200.0);
    // Typed with a comma or a point.
    s.SetText("1,25");
    EXPECT_DOUBLE_EQ(s.Wert(), 1.25);
    s.SetText("2.5");
    EXPECT_DOUBLE_EQ(s.Wert(), 2.5);
    s.SetText("abc");
    // Text with no number gives back the current value 200.
    EXPECT_DOUBLE_EQ(s.Wert(), 200.0);
}
