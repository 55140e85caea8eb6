// The room wizards of the summer heat protection check: the ways through the pages by
// "Anwendungsbereich", filling and writing the records of both rule sets, help topics.
#include "platform/formulare/formular.h"
#include "platform/kern/hilfe.h"
#include "testing/test_hilfen.h"
#include "wizards/sommer_raum.h"
#include "wizards/sommer_raum_daten.h"
#include "wizards/wizard_rahmen.h"
#include "wizards/zodudovu_texte.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

using namespace formulare;

namespace {

// Builds a room record with Anwendungsbereich as given, which decides the page path; everything
// not set is zero.
template <class Daten> Daten Satz(bool anwendungsbereich) {
    Daten d;
    std::memset(&d, 0, sizeof d);
    std::strcpy(d.Bezeichnung, "Kinderzimmer");
    std::strcpy(d.Beschreibung, "Sued-West");
    d.Anwendungsbereich = anwendungsbereich;
    d.Bauart = 1;
    d.GenauesVerfahren = 0;
    std::strcpy(d.Kommentar, "Simulation");
    return d;
}

// Same scheme as the window tests: the modal hook runs the script on the created form, and the
// record type picks StartRaum or StartRaumA1.
template <class Form, class Daten>
bool Starten(Daten& d, const std::function<void(Form&)>& skript) {
    TFormModalHaken alt = SetFormModalHaken([&](TForm& f) {
        auto* form = dynamic_cast<Form*>(&f);
        ASSERT_NE(form, nullptr);
        skript(*form);
    });
    bool ok;
    if constexpr (std::is_same_v<Daten, TRaumWizardDaten>) {
        ok = StartRaum(&d, "viruzo.hlp", nullptr);
    } else {
        ok = StartRaumA1(&d, "viruzo.hlp", nullptr);
    }
    SetFormModalHaken(alt);
    return ok;
}

// The pages passed from page 0 by "Weiter" to the end and back by "Zurück", with the buttons
// shown on the last page.
std::vector<int> Weg(TFormRaumBasis& f) {
    // Records the start page, then every page reached by Weiter until it hides, then by Zurück
    // until that hides; inside the area this gives 0,1,2,3,5,3,2,1,0.
    std::vector<int> weg{f.PageControl1->ActivePageIndex()};
    EXPECT_FALSE(f.BitBtnZurueck->Visible());
    while (f.BitBtnWeiter->Visible()) {
        f.BitBtnWeiter->Click();
        weg.push_back(f.PageControl1->ActivePageIndex());
        EXPECT_TRUE(f.BitBtnZurueck->Visible());
    }
    EXPECT_TRUE(f.BitBtnFertig->Visible());
    while (f.BitBtnZurueck->Visible()) {
        f.BitBtnZurueck->Click();
        weg.push_back(f.PageControl1->ActivePageIndex());
        EXPECT_TRUE(f.BitBtnWeiter->Visible());
        EXPECT_FALSE(f.BitBtnFertig->Visible());
    }
    return weg;
}

} // namespace

// For both rule sets, inside the area the path skips page 4; outside it goes 0,4,5 and back.
TEST(SommerRaum, SeitenwegNachAnwendungsbereich) {
    zodudovu::TexteRegistrieren();
    for (bool a1 : {false, true}) {
        for (bool bereich : {true, false}) {
            SCOPED_TRACE(std::string(a1 ? "A1 " : "DIN ") + (bereich ? "im" : "außerhalb"));
            const std::vector<int> erwartet = bereich ? std::vector<int>{0, 1, 2, 3, 5, 3, 2, 1, 0}
                                                      : std::vector<int>{0, 4, 5, 4, 0};
            std::vector<int> weg;
            auto skript = [&](TFormRaumBasis& f) {
                EXPECT_EQ(f.CheckBoxAnwendungsbereich->Checked(), bereich);
                weg = Weg(f);
                // The box decides when "Weiter" is pressed, not when the form was filled.
                f.CheckBoxAnwendungsbereich->SetChecked(!bereich);
                f.BitBtnWeiter->Click();
                // Toggling the box on page 0 flips the next page: a record that was inside now
                // goes to 4, one that was outside to 1.
                EXPECT_EQ(f.PageControl1->ActivePageIndex(), bereich ? 4 : 1);
                f.BitBtnAbbrechen->Click();
            };
            if (a1) {
                auto d = Satz<TRaumA1WizardDaten>(bereich);
                Starten<TFormRaumA1>(d, std::function<void(TFormRaumA1&)>(skript));
            } else {
                auto d = Satz<TRaumWizardDaten>(bereich);
                Starten<TFormRaum>(d, std::function<void(TFormRaum&)>(skript));
            }
            EXPECT_EQ(weg, erwartet);
        }
    }
}

// An outside record passes pages 0, 4 and 5 only, yet Fertig still writes back the fields held on
// pages 1 to 3, such as A_HF and NordOrientiert.
TEST(SommerRaum, FertigSchreibtAlleFelderAuchUnbesuchterSeiten) {
    zodudovu::TexteRegistrieren();
    auto d = Satz<TRaumWizardDaten>(false);
    d.A_HF = 7.25;
    d.NordOrientiert = 1;
    d.Nachtlueftung = 1;
    // Bauart -1 shows no radio selection and is written back as -1.
    d.Bauart = -1;
    EXPECT_TRUE(Starten<TFormRaum>(d, [](TFormRaum& f) {
        EXPECT_EQ(f.EditA_HF->Text(), "7.25");
        EXPECT_EQ(f.RadioGroupBauart->ItemIndex(), -1);
        f.EditName->SetText("Bad");
        f.BitBtnWeiter->Click();
        f.RadioGroupGenaueresVerfahren->SetItemIndex(1);
        f.MemoKommentar->SetText("zu warm");
        f.BitBtnWeiter->Click();
        f.BitBtnFertig->Click();
    }));
    EXPECT_STREQ(d.Bezeichnung, "Bad");
    EXPECT_STREQ(d.Beschreibung, "Sued-West");
    EXPECT_EQ(d.Anwendungsbereich, 0);
    EXPECT_EQ(d.A_HF, 7.25);
    EXPECT_EQ(d.NordOrientiert, 1);
    EXPECT_EQ(d.Bauart, -1); // nothing chosen: -1 written back
    EXPECT_EQ(d.Nachtlueftung, 1);
    EXPECT_EQ(d.GenauesVerfahren, 1);
    EXPECT_STREQ(d.Kommentar, "zu warm");
}

// Four Weiter clicks go 0 to 1, 2, 3 and 5; page 4, where the outside test sets the method, is
// never shown, so GenauesVerfahren -1 and the untouched A_D 3 survive.
TEST(SommerRaum, A1FlaechenMitKommaUndGenauesVerfahrenMinusEins) {
    zodudovu::TexteRegistrieren();
    auto d = Satz<TRaumA1WizardDaten>(true);
    d.GenauesVerfahren = -1;
    d.A_D = 3;
    EXPECT_TRUE(Starten<TFormRaumA1>(d, [](TFormRaumA1& f) {
        f.BitBtnWeiter->Click();
        f.EditA_G->SetText("12,5");
        // The comma typed is already shown as a point in the edit, before saving.
        EXPECT_EQ(f.EditA_G->Text(), "12.5");
        f.EditA_AW->SetText("8");
        f.BitBtnWeiter->Click();
        f.RadioGroupBauart->SetItemIndex(2);
        f.BitBtnWeiter->Click();
        f.CBSonnenschutzverglasung->SetChecked(true);
        f.CheckBoxVorrichtung->SetChecked(true);
        f.BitBtnWeiter->Click();
        f.BitBtnFertig->Click();
    }));
    EXPECT_EQ(d.A_G, 12.5);
    EXPECT_EQ(d.A_AW, 8);
    EXPECT_EQ(d.A_D, 3);
    EXPECT_EQ(d.Bauart, 2);
    EXPECT_EQ(d.Sonnenschutzverglasung, 1);
    EXPECT_EQ(d.Sonnenschutzvorrichtung, 1);
    EXPECT_EQ(d.GenauesVerfahren, -1);
}

// Cancels after 0 to 4 Weiter clicks, the last reaching page 5; edits made on page 0 and page 1
// must not reach the record.
TEST(SommerRaum, AbbrechenAufJederSeiteLaesstDenSatz) {
    zodudovu::TexteRegistrieren();
    for (int seiten = 0; seiten < 5; ++seiten) {
        SCOPED_TRACE(seiten);
        auto d = Satz<TRaumA1WizardDaten>(true);
        // A byte after the comment's terminator is set so the memcmp also proves that bytes behind
        // the texts are not overwritten.
        d.Kommentar[2046] = 'x'; // bytes behind the texts stay as they were
        const auto vorher = d;
        EXPECT_FALSE(Starten<TFormRaumA1>(d, [&](TFormRaumA1& f) {
            f.EditName->SetText("anders");
            f.EditA_G->SetText("99");
            for (int i = 0; i < seiten; ++i) {
                f.BitBtnWeiter->Click();
            }
            f.BitBtnAbbrechen->Click();
        }));
        EXPECT_EQ(std::memcmp(&d, &vorher, sizeof d), 0);
    }
}

// Help on page 0, then on each page reached by Weiter: inside gives 1, 2, 3, 5, and back on page 0
// the outside pass gives 4, 5; so 7 topics, with page 5's topic twice.
TEST(SommerRaum, HilfeJeSeite) {
    zodudovu::TexteRegistrieren();
    std::vector<DWORD> themen;
    SetHilfeHaken([&](const THilfeAufruf& a) {
        themen.push_back(a.daten);
        return true;
    });
    auto hilfe = [](TFormRaumBasis& f) {
        f.BitBtnHilfe->Click();
        for (bool bereich : {true, false}) {
            f.CheckBoxAnwendungsbereich->SetChecked(bereich);
            while (f.BitBtnWeiter->Visible()) {
                f.BitBtnWeiter->Click();
                f.BitBtnHilfe->Click();
            }
            while (f.BitBtnZurueck->Visible()) {
                f.BitBtnZurueck->Click();
            }
        }
    };
    auto din = Satz<TRaumWizardDaten>(true);
    Starten<TFormRaum>(din, std::function<void(TFormRaum&)>(hilfe));
    // The box is set on page 0 before each pass, since both Zurück loops end there.
    EXPECT_EQ(themen, (std::vector<DWORD>{1569, 1570, 1571, 1572, 1574, 1573, 1574}));
    themen.clear();
    auto a1 = Satz<TRaumA1WizardDaten>(true);
    Starten<TFormRaumA1>(a1, std::function<void(TFormRaumA1&)>(hilfe));
    EXPECT_EQ(themen, (std::vector<DWORD>{1580, 1581, 1582, 1583, 1585, 1584, 1585}));
    SetHilfeHaken(nullptr);
}

// All six pages are grabbed as images, including page 4, which the inside path never shows.
TEST(SommerRaum, SeitenAlsBild) {
    zodudovu::TexteRegistrieren();
    auto bilder = [](TFormRaumBasis& f) {
        auto* w = static_cast<QWidget*>(f.Handle());
        for (int i = 0; i < 6; ++i) {
            f.PageControl1->SetActivePage(f.Seiten[std::size_t(i)]);
            QApplication::processEvents();
            EXPECT_TRUE(w->grab().toImage().save(QString(KV_TEST_AUSGABE "/sommer_raum_") +
                                                 (f.A1 ? "a1_" : "din_") + QString::number(i) +
                                                 ".png"));
        }
    };
    auto din = Satz<TRaumWizardDaten>(true);
    Starten<TFormRaum>(din, std::function<void(TFormRaum&)>(bilder));
    auto a1 = Satz<TRaumA1WizardDaten>(true);
    Starten<TFormRaumA1>(a1, std::function<void(TFormRaumA1&)>(bilder));
}
