// The questions a sheet asks before it changes a page or closes, in their order; what a
// refusal keeps; the registry, hook and brush that the open sheets share; and that every page
// object is deleted once.
#include "eigenschaft_probeblatt.h"

#include "platform/kern/hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace probe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(PropertyDialogVeto, WechselUndOkInDerReihenfolgeDerFragen) {
    TBlattMitSeiten s;
    int r = Ausfuehren(*s.blatt, [&] {
        // Set-up selects the first tab and tells the dialog and the page.
        EXPECT_THAT(s.Nehmen(), ElementsAre("TabSelected 0", "PageActivated A"));
        EXPECT_TRUE(s.a->IsWindowVisible());
        EXPECT_FALSE(s.b->IsWindowVisible());

        // The very first change is asked too; a refusing page keeps its tab.
        s.a->verlassen = 0;
        EXPECT_EQ(s.blatt->SelectTab(1), 0);
        EXPECT_THAT(s.Nehmen(), ElementsAre("CanSelectTab 1", "CanLeavePage A"));
        EXPECT_EQ(s.blatt->GetPropertyTab()->CurrentTab, 0);
        // The dialog's veto comes first and stops the question to the page.
        s.a->verlassen = 1;
        s.blatt->auswahlErlaubt = 0;
        EXPECT_EQ(s.blatt->SelectNext(), 0);
        EXPECT_THAT(s.Nehmen(), ElementsAre("CanSelectTab 1"));
        s.blatt->auswahlErlaubt = 1;

        EXPECT_EQ(s.blatt->SelectTab(2), 1);
        EXPECT_THAT(s.Nehmen(), ElementsAre("CanSelectTab 2", "CanLeavePage A", "TabSelected 2",
                                            "PageActivated C"));
        EXPECT_FALSE(s.a->IsWindowVisible());
        EXPECT_TRUE(s.c->IsWindowVisible());
        // Selecting the current tab asks nobody.
        EXPECT_EQ(s.blatt->SelectTab(2), 1);
        EXPECT_THAT(s.protokoll, IsEmpty());

        // OK: the first page that refuses to close comes to the front, nothing is saved.
        s.b->schliessen = 0;
        s.blatt->SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_THAT(s.Nehmen(), ElementsAre("CanClosePage A", "CanClosePage B", "CanSelectTab 1",
                                            "CanLeavePage C", "TabSelected 1", "PageActivated B"));
        EXPECT_EQ(s.blatt->GetPropertyTab()->CurrentTab, 1);
        EXPECT_TRUE(s.b->IsWindowVisible());
        EXPECT_TRUE(s.blatt->IsWindow());

        // A page's close permission is asked before any page saves.
        s.b->schliessen = 1;
        s.c->fensterSchliessen = false;
        s.a->name_->SetText("Ge\xE4ndert");
        s.blatt->SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_THAT(s.Nehmen(), ElementsAre("CanClosePage A", "CanClosePage B", "CanClosePage C",
                                            "CanClose A", "CanClose B", "CanClose C"));
        EXPECT_STREQ(s.datenA.name, "Probe");

        // All agree: every page saves in tab order, then the sheet ends with OK.
        s.c->fensterSchliessen = true;
        s.blatt->SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_THAT(s.Nehmen(), ElementsAre("CanClosePage A", "CanClosePage B", "CanClosePage C",
                                            "CanClose A", "CanClose B", "CanClose C", "SaveData A",
                                            "SaveData B", "SaveData C"));
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_STREQ(s.datenA.name, "Ge\xE4ndert");
    EXPECT_EQ(s.datenA.pruefen, 1);
}

TEST(PropertyDialogVeto, AbbruchSpeichertNichts) {
    TBlattMitSeiten s;
    int r = Ausfuehren(*s.blatt, [&] {
        s.a->name_->SetText("Verworfen");
        s.blatt->SelectTab(1);
        s.b->innen->SetText("99");
        s.Nehmen();
        // The page's own Cancel goes to the frame.
        s.b->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_THAT(s.protokoll, IsEmpty());
    EXPECT_STREQ(s.datenA.name, "Probe");
    EXPECT_STREQ(s.datenB.innen, "20");
}

TEST(PropertyDialogVeto, SeitenOkUndHilfeLaufenUeberDenRahmen) {
    TBlattMitSeiten s;
    THilfeHaken alt = SetHilfeHaken([](const THilfeAufruf&) { return false; });
    int r = Ausfuehren(*s.blatt, [&] {
        s.blatt->SelectTab(2);
        s.Nehmen();
        static_cast<TButton*>(s.blatt->ChildWithId(IDHELP))->Click();
        EXPECT_THAT(s.Nehmen(), ElementsAre("CallHelp C"));
        // A page that refuses to save keeps the sheet open.
        s.b->speichern = 0;
        s.c->SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(s.blatt->IsWindow());
        s.b->speichern = 1;
        s.Nehmen();
        s.c->SendMessage(WM_COMMAND, IDOK, 0);
    });
    SetHilfeHaken(alt);
    EXPECT_EQ(r, IDOK);
}

TEST(PropertyDialogVeto, KeineSeitenEinfacherDialog) {
    TProtokoll p;
    TProbeBlatt blatt(p);
    int r = Ausfuehren(blatt, [&] {
        EXPECT_EQ(blatt.GetPropertyTab(), nullptr);
        EXPECT_EQ(blatt.GetEntryCount(), 0);
        EXPECT_EQ(blatt.SelectNext(), 0);
        EXPECT_EQ(TastaturHakenAnzahl(), 0);
        blatt.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(r, IDOK);
}

TEST(PropertyDialogRegistratur, ZweiBlaetterTeilenHakenUndPinsel) {
    ASSERT_EQ(TastaturHakenAnzahl(), 0);
    ASSERT_EQ(TPropertyDialog::brushGray, nullptr);
    {
        TBlattMitSeiten erstes;
        int r = Ausfuehren(*erstes.blatt, [&] {
            EXPECT_EQ(TastaturHakenAnzahl(), 1);
            ASSERT_NE(TPropertyDialog::brushGray, nullptr);
            TBrush* pinsel = TPropertyDialog::brushGray;
            EXPECT_EQ(TPropertyDialog::OpenPropertyTabs().size(), 1u);
            // A second sheet opened from the first shares hook and brush.
            {
                TBlattMitSeiten zweites(Tab::SingleHeight, kRahmen2);
                int r2 = Ausfuehren(*zweites.blatt, [&] {
                    EXPECT_EQ(TastaturHakenAnzahl(), 1);
                    EXPECT_EQ(TPropertyDialog::brushGray, pinsel);
                    EXPECT_EQ(TPropertyDialog::OpenPropertyTabs().size(), 2u);
                    zweites.blatt->SendMessage(WM_COMMAND, IDCANCEL, 0);
                });
                EXPECT_EQ(r2, IDCANCEL);
                EXPECT_EQ(TPropertyDialog::OpenPropertyTabs().size(), 1u);
            }
            // Its end leaves the first sheet's hook and brush in place.
            EXPECT_EQ(TastaturHakenAnzahl(), 1);
            EXPECT_EQ(TPropertyDialog::brushGray, pinsel);
            erstes.blatt->SendMessage(WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(r, IDOK);
        EXPECT_TRUE(TPropertyDialog::OpenPropertyTabs().empty());
    }
    // The last sheet's destruction removes both.
    EXPECT_EQ(TastaturHakenAnzahl(), 0);
    EXPECT_EQ(TPropertyDialog::brushGray, nullptr);
    EXPECT_EQ(TPropertyDialog::KeyboardHook, nullptr);

    // A sheet opened afterwards installs them anew.
    {
        TBlattMitSeiten drittes;
        Ausfuehren(*drittes.blatt, [&] {
            EXPECT_EQ(TastaturHakenAnzahl(), 1);
            EXPECT_NE(TPropertyDialog::brushGray, nullptr);
        });
    }
    EXPECT_EQ(TastaturHakenAnzahl(), 0);
    EXPECT_EQ(TPropertyDialog::brushGray, nullptr);
}

TEST(PropertyDialogLebensdauer, JedeSeiteGenauEinmalGeloescht) {
    struct Fall {
        Tab::Style stil;
        bool ausfuehren;
    };
    const Fall faelle[] = {
        {Tab::SingleHeight, true},
        {Tab::AllowDupPages, true},
        {Tab::CreateOnDemand, true},
        {Tab::CreateOnDemandAndKeepIt | Tab::AllowDupPages, true},
        // Never run: the pages never had a window.
        {Tab::SingleHeight, false},
    };
    for (const Fall& f : faelle) {
        TProtokoll p;
        TDatenA datenA{};
        int geloescht = 0;
        auto* blatt = new TProbeBlatt(p, f.stil);
        auto* a = new TSeiteA(p, datenA, &geloescht);
        auto* c = new TProbeSeite(kSeiteC, "C", p, &geloescht);
        blatt->Add("Eins", a, 1);
        // With duplicate pages one page object stands under two tabs.
        blatt->Add("Zwei", (f.stil & Tab::AllowDupPages) ? static_cast<TPropertyPage*>(a) : c, 1);
        blatt->Add("Drei", c, 1);
        if (f.ausfuehren) {
            Ausfuehren(*blatt, [&] {
                if (f.stil & Tab::AllowDupPages) {
                    // Switching between two tabs of one page leaves it shown and unsaved.
                    p.clear();
                    EXPECT_EQ(blatt->SelectTab(1), 1);
                    EXPECT_TRUE(a->IsWindowVisible());
                    EXPECT_THAT(p, ElementsAre("CanSelectTab 1", "CanLeavePage A", "TabSelected 1",
                                               "PageActivated A"));
                }
                if (f.stil & Tab::CreateOnDemand) {
                    // The page never shown has no window; OK asks it but does not save it.
                    EXPECT_FALSE(c->IsWindow());
                    p.clear();
                    blatt->SendMessage(WM_COMMAND, IDOK, 0);
                    EXPECT_THAT(p, ElementsAre("CanClosePage A", "CanClosePage C", "CanClosePage C",
                                               "CanClose A", "SaveData A"));
                }
            });
        }
        delete blatt;
        EXPECT_EQ(geloescht, 2) << "Stil " << f.stil;
    }
}

TEST(PropertyDialogLebensdauer, BeiBedarfGespeichertUndZerstoert) {
    TBlattMitSeiten s(Tab::CreateOnDemand);
    Ausfuehren(*s.blatt, [&] {
        EXPECT_TRUE(s.a->IsWindow());
        EXPECT_FALSE(s.b->IsWindow());
        s.a->name_->SetText("Weiter");
        s.Nehmen();
        ASSERT_EQ(s.blatt->SelectTab(1), 1);
        // The page left is saved and loses its window; the new one is made now.
        EXPECT_THAT(s.Nehmen(), ElementsAre("CanSelectTab 1", "CanLeavePage A", "SaveData A",
                                            "TabSelected 1", "PageActivated B"));
        EXPECT_FALSE(s.a->IsWindow());
        EXPECT_TRUE(s.b->IsWindow());
        EXPECT_TRUE(s.b->IsWindowVisible());
        TRect seite = s.blatt->GetPropertyTab()->PageRect;
        TRect lage = s.b->GetWindowRect();
        EXPECT_EQ(lage.Width(), seite.Width());
    });
    EXPECT_STREQ(s.datenA.name, "Weiter");
}

TEST(PropertyDialogLebensdauer, NoMdiCloseUndKnopfRechts) {
    TBlattMitSeiten s(Tab::NoMDIClose | Tab::ButtonsOnRight);
    int r = Ausfuehren(*s.blatt, [&] {
        s.blatt->SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(s.blatt->IsWindow());
        EXPECT_THAT(s.protokoll, ElementsAre("TabSelected 0", "PageActivated A"));
        // With the buttons on the right, the tab area ends 8 pixels left of OK.
        TWindow* ok = s.blatt->ChildWithId(IDOK);
        TRect w = ok->GetWindowRect();
        TPoint lo(w.left, w.top);
        s.blatt->ScreenToClient(lo);
        TRect streifen = s.blatt->GetPropertyTab()->GetWindowRect();
        TPoint rechts(streifen.right, streifen.top);
        s.blatt->ScreenToClient(rechts);
        EXPECT_EQ(rechts.x, lo.x - 8);
    });
    EXPECT_EQ(r, IDCANCEL);
}
