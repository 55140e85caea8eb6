// The certificate wizard: filling and writing the record, the "changed" mark, the pages hidden
// without normal inside temperatures, the heating and renewable rules, help topics.
#include "platform/formulare/formular.h"
#include "platform/kern/hilfe.h"
#include "testing/test_hilfen.h"
#include "wizards/ausweis.h"
#include "wizards/wizard_rahmen.h"
#include "wizards/zodudovu_texte.h"

#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

using namespace formulare;
using zodudovu::A;

namespace {

// A record with a value on each page: carrier, hot water, renewables, minimum air change, texts on
// the proof, exception and exemption pages, and a KfW choice of 2. NormaleInnentemperaturen 1
// keeps every page visible.
TEBAusweisDaten Satz() {
    TEBAusweisDaten d;
    d.AnlageWaermebruecken = 1;
    d.Energietraeger = 1;
    // The carrier text goes through A, the same conversion the expected strings in these tests
    // use.
    std::strcpy(d.EnergietraegerText, A("Erdgas").c_str());
    d.Warmwasser = 0;
    std::strcpy(d.WarmwasserText, "zentral");
    d.ErneuerbareNutzung = 1;
    std::strcpy(d.ErneuerbareText, "Solarthermie");
    d.ErneuerbareAnteil = 12.5;
    d.Mindestluftwechsel = 1;
    d.Einzelnachweis = 1;
    std::strcpy(d.EinzelnachweisText[1], "Lueftungsanlage");
    d.AusnahmeBeigefuegt = 1;
    std::strcpy(d.BefreiungText[2], "Dach");
    d.KfWBestaetigung = 2;
    d.NormaleInnentemperaturen = 1;
    return d;
}

// Runs StartEBAusweis with a script on the open form.
bool Starten(TEBAusweisDaten& d, const std::function<void(TFormEBAusweis&)>& skript) {
    // The hook is called with the form StartEBAusweis opens; a form of another type fails the test
    // there. The script must press Fertig or Abbrechen, and the old hook is put back after the
    // call so later tests see it again.
    TFormModalHaken alt = SetFormModalHaken([&](TForm& f) {
        auto* form = dynamic_cast<TFormEBAusweis*>(&f);
        ASSERT_NE(form, nullptr);
        skript(*form);
    });
    // "viruzo.hlp" is the help file each help call must name, as the help test checks.
    const bool ok = StartEBAusweis(&d, "viruzo.hlp", nullptr);
    SetFormModalHaken(alt);
    return ok;
}

// Switches the page through the page control, as a user would. Showing the AVV or
// minimum-air-change page marks the record changed.
void Zeige(TFormEBAusweis& f, TTabSheet* s) {
    f.PageControl1->SetActivePage(s);
}

} // namespace

TEST(EBAusweis, AnzeigenOhneAenderungSchreibtDieWerteZurueckUndLaesstGeaendertAus) {
    zodudovu::TexteRegistrieren();
    TEBAusweisDaten d = Satz();
    d.Geaendert = 1; // the wizard clears it once the form is filled
    const TEBAusweisDaten vorher = Satz();
    EXPECT_TRUE(Starten(d, [](TFormEBAusweis& f) {
        // The form opens on the plants page with the heating page visible.
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetAnlagen);
        EXPECT_TRUE(f.TabSheetAVV->TabVisible());
        f.BitBtnFertig->Click();
    }));
    // Fertig without any change leaves Geaendert at 0.
    EXPECT_EQ(d.Geaendert, 0);
    // Geaendert is set to 1 on both sides, so memcmp compares every other byte of the written
    // record with Satz().
    d.Geaendert = 1;
    TEBAusweisDaten erwartet = vorher;
    erwartet.Geaendert = 1;
    EXPECT_EQ(std::memcmp(&d, &erwartet, sizeof d), 0);
}

TEST(EBAusweis, AbbrechenLiefertFalse) {
    zodudovu::TexteRegistrieren();
    TEBAusweisDaten d = Satz();
    EXPECT_FALSE(Starten(d, [](TFormEBAusweis& f) {
        // A box is ticked before cancelling: false comes back, and checkbox 0 is not written to
        // AnlageAnlagentechnik.
        f.CheckBoxAnlagen[0]->SetChecked(true);
        f.BitBtnAbbrechen->Click();
    }));
    // The mark of a change is written at once; everything else stays.
    EXPECT_EQ(d.Geaendert, 1);
    EXPECT_EQ(d.AnlageAnlagentechnik, 0);
}

TEST(EBAusweis, JedeAenderungUndZweiSeitenSetzenGeaendert) {
    zodudovu::TexteRegistrieren();
    // A name for the trace and one action on the open form.
    struct TFall {
        const char* name;
        std::function<void(TFormEBAusweis&)> tun;
    };
    // Six kinds of change: a ticked box, a typed text, a KfW choice, showing the heating page,
    // showing the minimum-air-change page and a carrier choice.
    const TFall faelle[] = {
        {"Anlage", [](TFormEBAusweis& f) { f.CheckBoxAnlagen[3]->SetChecked(true); }},
        {"Text", [](TFormEBAusweis& f) { f.EditNachweis[2][0]->SetText("x"); }},
        {"KfW", [](TFormEBAusweis& f) { f.RGKfW->SetItemIndex(0); }},
        {"Beheizung gezeigt", [](TFormEBAusweis& f) { Zeige(f, f.TabSheetAVV); }},
        {"Mindestluftwechsel gezeigt", [](TFormEBAusweis& f) { Zeige(f, f.TabSheetMindestLW); }},
        {"Energieträger", [](TFormEBAusweis& f) { f.ComboBoxAVVEnergietraeger->Auswaehlen(2); }},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TEBAusweisDaten d = Satz();
        // Each case starts from a fresh record. Geaendert reads 0 once the form is open, so the 1
        // after Fertig comes from the action.
        EXPECT_TRUE(Starten(d, [&](TFormEBAusweis& f) {
            EXPECT_EQ(d.Geaendert, 0);
            fall.tun(f);
            f.BitBtnFertig->Click();
        }));
        EXPECT_EQ(d.Geaendert, 1);
    }
    // Other pages shown without a change leave it clear.
    TEBAusweisDaten d = Satz();
    // Five pages are visited in turn, and none of them marks a change by being shown.
    EXPECT_TRUE(Starten(d, [](TFormEBAusweis& f) {
        for (TTabSheet* s : {f.TabSheetEinzelnachweise, f.TabSheetAusnahmen, f.TabSheetBefreiungen,
                             f.TabSheetKfW, f.TabSheetAnlagen}) {
            Zeige(f, s);
        }
        f.BitBtnFertig->Click();
    }));
    EXPECT_EQ(d.Geaendert, 0);
}

TEST(EBAusweis, OhneNormaleInnentemperaturenNurDieDreiNachweisseiten) {
    zodudovu::TexteRegistrieren();
    TEBAusweisDaten d = Satz();
    // Without normal inside temperatures, only the proof, exception and exemption pages show, and
    // the form opens on the first of them.
    d.NormaleInnentemperaturen = 0;
    const TEBAusweisDaten vorher = d;
    EXPECT_TRUE(Starten(d, [](TFormEBAusweis& f) {
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetEinzelnachweise);
        EXPECT_FALSE(f.TabSheetAnlagen->TabVisible());
        EXPECT_FALSE(f.TabSheetAVV->TabVisible());
        EXPECT_FALSE(f.TabSheetMindestLW->TabVisible());
        EXPECT_FALSE(f.TabSheetKfW->TabVisible());
        EXPECT_TRUE(f.TabSheetAusnahmen->TabVisible());
        EXPECT_TRUE(f.TabSheetBefreiungen->TabVisible());
        // The tabs the user can reach, one after another.
        std::vector<TTabSheet*> erreicht;
        // Three steps of SelectNextPage visit each visible page once, skip the hidden ones and
        // wrap back to the first.
        for (int i = 0; i < 3; ++i) {
            erreicht.push_back(f.PageControl1->ActivePage());
            f.PageControl1->SelectNextPage(true, true);
        }
        EXPECT_EQ(erreicht, (std::vector<TTabSheet*>{f.TabSheetEinzelnachweise, f.TabSheetAusnahmen,
                                                     f.TabSheetBefreiungen}));
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetEinzelnachweise);
        f.EditNachweis[0][0]->SetText("Fenster");
        f.BitBtnFertig->Click();
    }));
    // The values of the hidden pages go back unchanged.
    EXPECT_STREQ(d.EinzelnachweisText[0], "Fenster");
    // After the one typed text is cleared and Geaendert is reset, every byte must equal the record
    // from before, so the typed text is the only difference.
    std::memset(d.EinzelnachweisText[0], 0, sizeof d.EinzelnachweisText[0]);
    d.Geaendert = 0;
    EXPECT_EQ(std::memcmp(&d, &vorher, sizeof d), 0);
}

TEST(EBAusweis, OhneErneuerbareKeineUndNull) {
    zodudovu::TexteRegistrieren();
    TEBAusweisDaten d = Satz();
    EXPECT_TRUE(Starten(d, [](TFormEBAusweis& f) {
        Zeige(f, f.TabSheetAVV);
        // With renewables in use, the percent field is enabled and the text field shows the stored
        // name.
        EXPECT_TRUE(f.EditAVVProzent->Enabled());
        EXPECT_EQ(f.EditAVVErneuerbar->Text(), "Solarthermie");
        // Unticking use disables the name, the share label, the percent field and its label.
        f.CheckBoxAVVNutzung->SetChecked(false);
        EXPECT_FALSE(f.EditAVVErneuerbar->Enabled());
        EXPECT_FALSE(f.LabelAVVAnteil->Enabled());
        EXPECT_FALSE(f.EditAVVProzent->Enabled());
        EXPECT_FALSE(f.LabelAVVProzent->Enabled());
        f.BitBtnFertig->Click();
    }));
    // Unticked use writes 0, the text "keine" and a share of 0.0, replacing "Solarthermie" and
    // 12.5.
    EXPECT_EQ(d.ErneuerbareNutzung, 0);
    EXPECT_STREQ(d.ErneuerbareText, "keine");
    EXPECT_EQ(d.ErneuerbareAnteil, 0.0);

    // A record without renewables shows "keine" as soon as the page is shown.
    d = Satz();
    d.ErneuerbareNutzung = 0;
    EXPECT_TRUE(Starten(d, [](TFormEBAusweis& f) {
        Zeige(f, f.TabSheetAVV);
        EXPECT_EQ(f.EditAVVErneuerbar->Text(), "keine");
        // The share is shown to two decimals with a point.
        EXPECT_EQ(f.EditAVVProzent->Text(), "0.00");
        f.BitBtnFertig->Click();
    }));
    EXPECT_STREQ(d.ErneuerbareText, "keine");
}

TEST(EBAusweis, EnergietraegerUndWarmwasserSetzenIhreTexte) {
    zodudovu::TexteRegistrieren();
    TEBAusweisDaten d = Satz();
    EXPECT_TRUE(Starten(d, [](TFormEBAusweis& f) {
        Zeige(f, f.TabSheetAVV);
        // There are twelve carriers. The free text field shows only for index 11 and starts empty;
        // picking a listed carrier hides it again and fills it with that carrier's name.
        EXPECT_EQ(f.ComboBoxAVVEnergietraeger->Items().Count(), 12);
        EXPECT_FALSE(f.EditAVVEnergietraeger->Visible());
        f.ComboBoxAVVEnergietraeger->Auswaehlen(11);
        EXPECT_TRUE(f.EditAVVEnergietraeger->Visible());
        EXPECT_EQ(f.EditAVVEnergietraeger->Text(), "");
        f.ComboBoxAVVEnergietraeger->Auswaehlen(0);
        EXPECT_FALSE(f.EditAVVEnergietraeger->Visible());
        EXPECT_EQ(f.EditAVVEnergietraeger->Text(), A("Heizöl"));
        // Index 8 is written with its listed name. Hot-water index 1 writes "dezentral" with the
        // free field hidden.
        f.ComboBoxAVVEnergietraeger->Auswaehlen(8);
        f.ComboBoxAVVWarmwasser->Auswaehlen(1);
        EXPECT_FALSE(f.EditAVVWarmwasser->Visible());
        f.BitBtnFertig->Click();
    }));
    EXPECT_EQ(d.Energietraeger, 8);
    EXPECT_EQ(std::string(d.EnergietraegerText),
              A("Nah-/Fernwärme aus Heizwerken: Erneuerbarer Brennstoff"));
    EXPECT_EQ(d.Warmwasser, 1);
    EXPECT_STREQ(d.WarmwasserText, "dezentral");

    d = Satz();
    EXPECT_TRUE(Starten(d, [](TFormEBAusweis& f) {
        Zeige(f, f.TabSheetAVV);
        // Hot-water index 2 shows an empty free field, and the typed text becomes WarmwasserText.
        f.ComboBoxAVVWarmwasser->Auswaehlen(2);
        EXPECT_TRUE(f.EditAVVWarmwasser->Visible());
        EXPECT_EQ(f.EditAVVWarmwasser->Text(), "");
        f.EditAVVWarmwasser->SetText("Durchlauferhitzer");
        f.BitBtnFertig->Click();
    }));
    EXPECT_EQ(d.Warmwasser, 2);
    EXPECT_STREQ(d.WarmwasserText, "Durchlauferhitzer");
}

TEST(EBAusweis, AndereLueftungsartNurBeiEintragDrei) {
    zodudovu::TexteRegistrieren();
    TEBAusweisDaten d = Satz();
    // Entry 2, the third, shows the field for another ventilation kind, filled with the stored
    // text.
    d.Mindestluftwechsel = 2;
    std::strcpy(d.AndereLueftungsart, "Schacht");
    EXPECT_TRUE(Starten(d, [](TFormEBAusweis& f) {
        Zeige(f, f.TabSheetMindestLW);
        EXPECT_TRUE(f.EditAndereLueftungsart->Visible());
        EXPECT_EQ(f.EditAndereLueftungsart->Text(), "Schacht");
        // Choosing entry 0 hides that field, and Fertig writes an empty text for it.
        f.RGMindestluftwechsel->SetItemIndex(0);
        EXPECT_FALSE(f.EditAndereLueftungsart->Visible());
        f.BitBtnFertig->Click();
    }));
    EXPECT_EQ(d.Mindestluftwechsel, 0);
    EXPECT_STREQ(d.AndereLueftungsart, "");
}

TEST(EBAusweis, VollerTextUndDasLetzteByteDesFeldes) {
    zodudovu::TexteRegistrieren();
    TEBAusweisDaten d = Satz();
    const std::string lang49(49, 'a');
    const std::string lang59(59, 'b');
    // Index 49 of the exception text and index 59 of the carrier text are set to 0, so each
    // terminator sits at that byte.
    d.AusnahmeText[0][49] = 0;
    d.EnergietraegerText[59] = 0;
    EXPECT_TRUE(Starten(d, [&](TFormEBAusweis& f) {
        // The edits keep at most 49 and 59 characters, and those whole texts come back in the
        // record after Fertig.
        f.EditNachweis[1][0]->SetText(lang49 + "zzz");
        EXPECT_EQ(f.EditNachweis[1][0]->Text(), lang49);
        f.EditAVVEnergietraeger->SetText(lang59 + "zzz");
        EXPECT_EQ(f.EditAVVEnergietraeger->Text(), lang59);
        f.BitBtnFertig->Click();
    }));
    EXPECT_EQ(std::string(d.AusnahmeText[0]), lang49);
    EXPECT_EQ(std::string(d.EnergietraegerText), lang59);
}

TEST(EBAusweis, ProzentfeldPruefungUndHilfeJeSeite) {
    zodudovu::TexteRegistrieren();
    std::vector<DWORD> themen;
    // Records each help call's context number and checks both the command and the file passed to
    // StartEBAusweis.
    SetHilfeHaken([&](const THilfeAufruf& a) {
        EXPECT_EQ(a.befehl, UINT(HELP_CONTEXT));
        EXPECT_EQ(a.datei, "viruzo.hlp");
        themen.push_back(a.daten);
        return true;
    });
    TEBAusweisDaten d = Satz();
    EXPECT_TRUE(Starten(d, [](TFormEBAusweis& f) {
        // One help click per page in page order, so the list holds one topic per page; the test
        // expects seven.
        for (int i = 0; i < f.PageControl1->PageCount(); ++i) {
            Zeige(f, f.PageControl1->Pages(i));
            f.BitBtnHilfe->Click();
        }
        Zeige(f, f.TabSheetAVV);
        // Nothing typed is dropped: a text that is no number stays as it is (leaving the
        // field explains it); a comma in a number becomes the point.
        f.EditAVVProzent->SetText("1,5a");
        EXPECT_EQ(f.EditAVVProzent->Text(), "1,5a");
        f.EditAVVProzent->SetText("1,5");
        // Both texts stay in the field, but the one with a comma turns into "1.5", which Fertig
        // writes as 1.5.
        EXPECT_EQ(f.EditAVVProzent->Text(), "1.5");
        f.BitBtnFertig->Click();
    }));
    SetHilfeHaken(nullptr);
    EXPECT_EQ(themen, (std::vector<DWORD>{1542, 1543, 1483, 1544, 1545, 1546, 1547}));
    EXPECT_EQ(d.ErneuerbareAnteil, 1.5);
}

TEST(EBAusweis, SeitenAlsBild) {
    zodudovu::TexteRegistrieren();
    TEBAusweisDaten d = Satz();
    Starten(d, [](TFormEBAusweis& f) {
        // The form's window is the widget the page images are grabbed from.
        auto* w = static_cast<QWidget*>(f.Handle());
        const char* namen[] = {"anlagen",   "beheizung",   "luftwechsel", "einzelnachweise",
                               "ausnahmen", "befreiungen", "kfw"};
        for (int i = 0; i < 7; ++i) {
            Zeige(f, f.PageControl1->Pages(i));
            // processEvents lets the shown page be laid out and painted before the grab. Each
            // image goes to KV_TEST_AUSGABE under the page name, in page order.
            QApplication::processEvents();
            EXPECT_TRUE(
                w->grab().toImage().save(QString(KV_TEST_AUSGABE "/ausweis_") + namen[i] + ".png"));
        }
    });
}

// The KfW page belongs to residential buildings: for another building its tab is not there to
// click, every tab the mouse reaches is another page, and a request stored before (a house
// later used as an office, an older file) is not written back: the record holds none, and the
// change is marked so that it is saved. A house keeps its request.
TEST(EBAusweis, KfWSeiteNurFuerWohngebaeude) {
    zodudovu::TexteRegistrieren();
    // Runs the same clicks on a house and on another building.
    for (const bool wohnen : {true, false}) {
        SCOPED_TRACE(wohnen ? "Wohngebaeude" : "Nichtwohngebaeude");
        TEBAusweisDaten d = Satz();
        d.Nichtwohngebaeude = wohnen ? 0 : 1;
        const TEBAusweisDaten vorher = d;
        EXPECT_TRUE(Starten(d, [&](TFormEBAusweis& f) {
            auto* fenster = static_cast<QWidget*>(f.Handle());
            fenster->show();
            // Clicks each visible tab at its centre with the mouse and notes whether any of them
            // made the KfW page active.
            auto* reiter = fenster->findChild<QTabBar*>();
            ASSERT_NE(reiter, nullptr);
            bool kfw = false;
            for (int i = 0; i < reiter->count(); ++i) {
                if (!reiter->isTabVisible(i)) {
                    continue;
                }
                QTest::mouseClick(reiter, Qt::LeftButton, Qt::NoModifier,
                                  reiter->tabRect(i).center());
                kfw = kfw || f.PageControl1->ActivePage() == f.TabSheetKfW;
            }
            EXPECT_EQ(kfw, wohnen);
            EXPECT_EQ(f.TabSheetKfW->TabVisible(), wohnen);
            auto* fertig = static_cast<QWidget*>(f.BitBtnFertig->Handle());
            // Fertig is pressed with a real mouse click rather than through Click.
            QTest::mouseClick(fertig, Qt::LeftButton, Qt::NoModifier, fertig->rect().center());
        }));
        // Satz() stores 2, so the house must read 2 again and the other building 0.
        EXPECT_EQ(d.KfWBestaetigung, wohnen ? vorher.KfWBestaetigung : 0);
        if (!wohnen) {
            EXPECT_EQ(d.Geaendert, 1);
        }
    }
}

// An office confirmed at once with the mouse: a request left in the record is cleared and the
// clearing marked as a change to be saved; without a request nothing is marked.
TEST(EBAusweis, BueroBestaetigtSpeichertKeineKfWAnfrage) {
    zodudovu::TexteRegistrieren();
    // An office is tried with stored requests 2, 1 and 0.
    for (const std::int16_t gespeichert : {std::int16_t(2), std::int16_t(1), std::int16_t(0)}) {
        SCOPED_TRACE(gespeichert);
        TEBAusweisDaten d = Satz();
        d.Nichtwohngebaeude = 1;
        d.KfWBestaetigung = gespeichert;
        EXPECT_TRUE(Starten(d, [&](TFormEBAusweis& f) {
            auto* fenster = static_cast<QWidget*>(f.Handle());
            fenster->show();
            EXPECT_FALSE(f.TabSheetKfW->TabVisible());
            auto* fertig = static_cast<QWidget*>(f.BitBtnFertig->Handle());
            QTest::mouseClick(fertig, Qt::LeftButton, Qt::NoModifier, fertig->rect().center());
        }));
        EXPECT_EQ(d.KfWBestaetigung, 0);
        // Geaendert follows whether a non-zero request had to be cleared: 2 and 1 give 1, and 0
        // gives 0.
        EXPECT_EQ(d.Geaendert, gespeichert != 0 ? 1 : 0);
    }
}

// On a house the request is the user's: the radio button of no confirmation clicked with the
// mouse clears it, and the button of Energiesparhaus 60 pressed with the space bar sets it.
TEST(EBAusweis, KfWAnfrageMitMausUndTastaturWaehlen) {
    zodudovu::TexteRegistrieren();
    struct TFall {
        const char* name;
        std::int16_t vorher;
        std::int16_t erwartet;
        bool maus; // else the space bar on the focused button
    };
    // The expected value is also the index of the radio button: button 0 is no confirmation, and
    // button 1 is Energiesparhaus 60.
    const TFall faelle[] = {
        {"Maus: keine", 2, 0, true},
        {"Leertaste: Energiesparhaus 60", 2, 1, false},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TEBAusweisDaten d = Satz();
        d.KfWBestaetigung = fall.vorher;
        EXPECT_TRUE(Starten(d, [&](TFormEBAusweis& f) {
            auto* fenster = static_cast<QWidget*>(f.Handle());
            fenster->show();
            Zeige(f, f.TabSheetKfW);
            QApplication::processEvents();
            auto* gruppe = static_cast<QWidget*>(f.RGKfW->Handle());
            const QList<QRadioButton*> knoepfe = gruppe->findChildren<QRadioButton*>();
            // The group must hold three radio buttons, indexed in the order findChildren returns
            // them.
            ASSERT_EQ(knoepfe.size(), 3);
            QWidget* k = knoepfe[fall.erwartet];
            if (fall.maus) {
                // The click lands 6 pixels from the left edge, at half height.
                QTest::mouseClick(k, Qt::LeftButton, Qt::NoModifier, QPoint(6, k->height() / 2));
            } else {
                // The button gets focus first so that the space key reaches it.
                k->setFocus();
                QTest::keyClick(k, Qt::Key_Space);
            }
            EXPECT_EQ(f.RGKfW->ItemIndex(), fall.erwartet);
            auto* fertig = static_cast<QWidget*>(f.BitBtnFertig->Handle());
            QTest::mouseClick(fertig, Qt::LeftButton, Qt::NoModifier, fertig->rect().center());
        }));
        EXPECT_EQ(d.KfWBestaetigung, fall.erwartet);
        // A mouse choice and a key choice both mark the record changed, since each result differs
        // from the stored 2.
        EXPECT_EQ(d.Geaendert, 1);
    }
}
