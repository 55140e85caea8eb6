// The keyboard of a sheet: Tab and Shift+Tab across the frame and its page, Ctrl+PgDn and
// Ctrl+PgUp, Alt with a tab's or a label's mnemonic, Escape in an edit; and the sheet as the
// screen shows it.
#include "eigenschaft_probeblatt.h"
#include "platform/qt/steuer_eigen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace probe;

namespace {

TWindow* Taste(UINT vk, UINT umschalt = 0) {
    TasteEingeben(vk, umschalt);
    TApplication::PumpWaitingMessages();
    return GetFocusPtr();
}

} // namespace

TEST(PropertyDialogTastatur, TabKreistUeberBeideEbenen) {
    TBlattMitSeiten s;
    Ausfuehren(*s.blatt, [&] {
        TWindow* streifen = s.blatt->GetPropertyTab();
        TWindow* ok = s.blatt->ChildWithId(IDOK);
        TWindow* abbrechen = s.blatt->ChildWithId(IDCANCEL);
        TWindow* hilfe = s.blatt->ChildWithId(IDHELP);
        // The strip leads the frame's order and has the focus at the start.
        ASSERT_EQ(GetFocusPtr(), streifen);
        const std::vector<TWindow*> kreis = {s.a->name_, s.a->pruefen, ok,
                                             abbrechen,  hilfe,        streifen};
        for (TWindow* erwartet : kreis) {
            EXPECT_EQ(Taste(VK_TAB), erwartet);
        }
        // Tab into an edit selects its whole text.
        EXPECT_EQ(Taste(VK_TAB), s.a->name_);
        int anfang = -1, ende = -1;
        EditAuswahl(*s.a->name_, &anfang, &ende);
        EXPECT_EQ(anfang, 0);
        EXPECT_EQ(ende, 5);
        // Shift+Tab runs the same cycle backwards.
        const std::vector<TWindow*> zurueck = {streifen, hilfe,        abbrechen,
                                               ok,       s.a->pruefen, s.a->name_};
        for (TWindow* erwartet : zurueck) {
            EXPECT_EQ(Taste(VK_TAB, UMSCHALT_SHIFT), erwartet);
        }
    });
}

TEST(PropertyDialogTastatur, StrgBildWechseltSeitenMitUmlauf) {
    TBlattMitSeiten s;
    Ausfuehren(*s.blatt, [&] {
        TPropertyTab* streifen = s.blatt->GetPropertyTab();
        ASSERT_EQ(GetFocusPtr(), streifen);
        // In the strip, Ctrl+PgDn turns one page: the strip itself leaves the key alone.
        Taste(VK_NEXT, UMSCHALT_STRG);
        EXPECT_EQ(streifen->CurrentTab, 1);
        Taste(VK_NEXT, UMSCHALT_STRG);
        EXPECT_EQ(streifen->CurrentTab, 2);
        Taste(VK_NEXT, UMSCHALT_STRG);
        EXPECT_EQ(streifen->CurrentTab, 0);
        Taste(VK_PRIOR, UMSCHALT_STRG);
        EXPECT_EQ(streifen->CurrentTab, 2);
        // Without Ctrl, the strip's own arrow keys move the selection.
        Taste(VK_RIGHT);
        EXPECT_EQ(streifen->CurrentTab, 0);
        // From inside a page too.
        EXPECT_EQ(Taste(VK_TAB), s.a->name_);
        Taste(VK_NEXT, UMSCHALT_STRG);
        EXPECT_EQ(streifen->CurrentTab, 1);
        // A page that refuses to be left stops the turn.
        s.b->verlassen = 0;
        Taste(VK_NEXT, UMSCHALT_STRG);
        EXPECT_EQ(streifen->CurrentTab, 1);
    });
}

TEST(PropertyDialogTastatur, AltMitKuerzelErreichtReiterUndBeschriftung) {
    TBlattMitSeiten s;
    Ausfuehren(*s.blatt, [&] {
        TPropertyTab* streifen = s.blatt->GetPropertyTab();
        // From the page's edit: no control of the page has K, the tab "&Klima" has.
        EXPECT_EQ(Taste(VK_TAB), s.a->name_);
        Taste('K', UMSCHALT_ALT);
        EXPECT_EQ(streifen->CurrentTab, 1);
        // From the strip: the frame's controls have no T; the tab "&Temperatur" has.
        Taste('T', UMSCHALT_ALT);
        EXPECT_EQ(streifen->CurrentTab, 2);
        Taste('A', UMSCHALT_ALT);
        EXPECT_EQ(streifen->CurrentTab, 0);
        // The label "&Name:" on the page hands the focus to its edit and selects its text.
        ASSERT_EQ(Taste(VK_TAB, UMSCHALT_SHIFT), s.blatt->ChildWithId(IDHELP));
        EXPECT_EQ(Taste('N', UMSCHALT_ALT), s.a->name_);
        int anfang = -1, ende = -1;
        EditAuswahl(*s.a->name_, &anfang, &ende);
        EXPECT_EQ(anfang, 0);
        EXPECT_EQ(ende, 5);
        // A letter that nothing has changes nothing.
        Taste('Q', UMSCHALT_ALT);
        EXPECT_EQ(streifen->CurrentTab, 0);
        EXPECT_EQ(GetFocusPtr(), s.a->name_);
    });
}

TEST(PropertyDialogTastatur, EscapeImEditBrichtDasBlattAb) {
    TBlattMitSeiten s;
    int r = Ausfuehren(*s.blatt, [&] {
        EXPECT_EQ(Taste(VK_TAB), s.a->name_);
        s.a->name_->SetText("Verworfen");
        s.Nehmen();
        Taste(VK_ESCAPE);
    });
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_TRUE(s.protokoll.empty());
    EXPECT_STREQ(s.datenA.name, "Probe");
}

TEST(PropertyDialogBild, BlattMitDreiSeiten) {
    TBlattMitSeiten s;
    Ausfuehren(*s.blatt, [&] {
        s.blatt->SelectTab(1);
        TApplication::PumpWaitingMessages();
        EXPECT_TRUE(
            FensterAlsPNG(*s.blatt, std::string(KV_TEST_AUSGABE) + "/eigenschaft_blatt_klima.png"));
        s.blatt->SelectTab(0);
        TApplication::PumpWaitingMessages();
        EXPECT_TRUE(FensterAlsPNG(*s.blatt, std::string(KV_TEST_AUSGABE) +
                                                "/eigenschaft_blatt_allgemein.png"));
        // The page lies in the page area of the strip, under the tabs.
        TPropertyTab* streifen = s.blatt->GetPropertyTab();
        TRect seite = s.a->GetWindowRect();
        TPoint lo(seite.left, seite.top);
        streifen->ScreenToClient(lo);
        EXPECT_EQ(lo, TPoint(streifen->PageRect.left, streifen->PageRect.top));
    });
}
