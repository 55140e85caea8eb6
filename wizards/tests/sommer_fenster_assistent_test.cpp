// The window wizards of the summer heat protection check: the F_C tables of both rule sets,
// the page steps, the ranges of the edits, and filling and writing the records.
#include "platform/formulare/formular.h"
#include "platform/kern/hilfe.h"
#include "testing/test_hilfen.h"
#include "wizards/sommer_fenster.h"
#include "wizards/sommer_fenster_daten.h"
#include "wizards/wizard_rahmen.h"
#include "wizards/zodudovu_texte.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

using namespace formulare;
using zodudovu::A;

namespace {

// Builds a window record for either rule set; zeroing first makes every field not set here 0,
// which the memcmp checks later rely on, padding included.
template <class Daten> Daten Satz() {
    Daten d;
    std::memset(&d, 0, sizeof d);
    std::strcpy(d.Bezeichnung, "F1");
    d.g = 0.6;
    // The DIN combo later shows this value as "Unten Außenluft".
    d.Orientierung = 9;
    d.Neigung = 90;
    d.A_W = 2.5;
    std::strcpy(d.SonnenschutzText, "ohne");
    d.F_C = 1;
    return d;
}

// Runs the real entry point, but the modal hook hands the created form to the script instead of
// running a loop; the script's clicks decide the result, which the tests expect to be true after
// Fertig and false after Abbrechen.
template <class Form, class Daten>
bool Starten(Daten& d, const std::function<void(Form&)>& skript) {
    TFormModalHaken alt = SetFormModalHaken([&](TForm& f) {
        auto* form = dynamic_cast<Form*>(&f);
        // ASSERT_NE returns only from this lambda, so a form of the wrong type skips the script
        // while the entry call itself goes on.
        ASSERT_NE(form, nullptr);
        skript(*form);
    });
    bool ok;
    // Chosen at compile time by record type: TFensterWizardDaten goes to StartFenster, every other
    // type to StartFensterA1.
    if constexpr (std::is_same_v<Daten, TFensterWizardDaten>) {
        ok = StartFenster(&d, "viruzo.hlp", nullptr);
    } else {
        ok = StartFensterA1(&d, "viruzo.hlp", nullptr);
    }
    // The previous hook is restored so a later test does not run this script.
    SetFormModalHaken(alt);
    return ok;
}

// One row of an F_C table: the button caption uses a decimal comma, the edit shows a point after
// the click.
struct TFcErwartung {
    const char* knopf;
    const char* fc;   // in the edit after the click
    const char* text; // the shading text
};

} // namespace

// Both rule sets have their own table: DIN 8 rows, A1 11; DIN shows "0,80" as "0.80" while A1
// shows "0,8" as "0.8", so each row keeps its exact strings.
TEST(SommerFenster, FcTabellenBeiderRegelwerke) {
    zodudovu::TexteRegistrieren();
    const TFcErwartung din[] = {
        {"1,0", "1.0", "Ohne Sonnenschutzvorrichtung"},
        {"0,75", "0.75",
         "Innenliegend: weiß oder reflektierende Oberfläche mit geringer Transparenz"},
        {"0,80", "0.80", "Innenliegend: helle Farben und geringe Transparenz"},
        {"0,9", "0.90", "Innenliegend: dunkle Farben und höhere Transparenz"},
        {"0,25", "0.25", "Außenliegend: Jalousien und Stoffe mit geringer Transparenz"},
        {"0,40", "0.40", "Außenliegend: Jalousien, Stoffe höherer Transparenz"},
        {"0,50", "0.50", "Außenliegend: Vordächer, Loggien"},
        {"0,50", "0.50", "Außenliegend: Markisen, allgemein"},
    };
    const TFcErwartung a1[] = {
        {"1,0", "1.0", "Ohne Sonnenschutzvorrichtung"},
        {"0,75", "0.75",
         "Innenliegend: weiß oder reflektierende Oberfläche mit geringer Transparenz"},
        {"0,8", "0.8", "Innenliegend: helle Farben und geringe Transparenz"},
        {"0,9", "0.9", "Innenliegend: dunkle Farben und höhere Transparenz"},
        {"0,25", "0.25", "Außenliegend: drehbare Lamellen, hinterlüftet"},
        {"0,25", "0.25", "Außenliegend: Jalousien und Stoffe mit geringer Transparenz"},
        {"0,4", "0.4", "Außenliegend: Jalousien, allgemein"},
        {"0,3", "0.3", "Außenliegend: Rollläden, Fensterläden"},
        {"0,5", "0.5", "Außenliegend: Vordächer, Loggien"},
        {"0,4", "0.4", "Außenliegend: Markisen, oben und seitlich ventiliert"},
        {"0,5", "0.5", "Außenliegend: Markisen, allgemein"},
    };
    // The button count is checked before any index is used; Weiter moves to the page with the
    // table buttons, and Abbrechen closes the form so Starten returns.
    auto pruefen = [](TFormFensterBasis& f, const TFcErwartung* zeilen, std::size_t n) {
        ASSERT_EQ(f.FcKnoepfe.size(), n);
        f.BitBtnWeiter->Click();
        for (std::size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(f.FcKnoepfe[i]->Caption(), zeilen[i].knopf);
            f.FcKnoepfe[i]->Click();
            EXPECT_EQ(f.EditAbminderungFix->Text(), zeilen[i].fc);
            EXPECT_EQ(f.EditAbminderungFixText->Text(), A(zeilen[i].text));
        }
        f.BitBtnAbbrechen->Click();
    };
    auto d = Satz<TFensterWizardDaten>();
    Starten<TFormFenster>(d, [&](TFormFenster& f) { pruefen(f, din, std::size(din)); });
    auto e = Satz<TFensterA1WizardDaten>();
    Starten<TFormFensterA1>(e, [&](TFormFensterA1& f) { pruefen(f, a1, std::size(a1)); });
}

// Button 3 ("0,9") is chosen on page 1; Fertig on page 2 writes F_C 0.9 and its text, while fields
// from page 0 keep the values from Satz.
TEST(SommerFenster, Din23SpeichertNullKommaNeunUndSeinenText) {
    zodudovu::TexteRegistrieren();
    auto d = Satz<TFensterWizardDaten>();
    EXPECT_TRUE(Starten<TFormFenster>(d, [](TFormFenster& f) {
        // On page 0 only Weiter leads on; on the last page Fertig takes its place.
        EXPECT_FALSE(f.BitBtnZurueck->Visible());
        EXPECT_FALSE(f.BitBtnFertig->Visible());
        f.BitBtnWeiter->Click();
        EXPECT_EQ(f.PageControl1->ActivePageIndex(), 1);
        EXPECT_TRUE(f.BitBtnZurueck->Visible());
        f.FcKnoepfe[3]->Click();
        f.BitBtnWeiter->Click();
        EXPECT_EQ(f.PageControl1->ActivePageIndex(), 2);
        EXPECT_FALSE(f.BitBtnWeiter->Visible());
        EXPECT_TRUE(f.BitBtnFertig->Visible());
        f.BitBtnFertig->Click();
    }));
    EXPECT_EQ(d.F_C, 0.9);
    EXPECT_EQ(std::string(d.SonnenschutzText),
              A("Innenliegend: dunkle Farben und höhere Transparenz"));
    EXPECT_STREQ(d.Bezeichnung, "F1");
    EXPECT_EQ(d.Orientierung, 9);
    EXPECT_EQ(d.A_W, 2.5);
}

// Orientierung -1 leaves the combo without a selection among its 10 items, and -1 comes back on
// save; "0,45" typed with a comma is stored as 0.45.
TEST(SommerFenster, OrientierungUndEigeneEingaben) {
    zodudovu::TexteRegistrieren();
    auto d = Satz<TFensterA1WizardDaten>();
    d.Orientierung = -1;
    d.Dachfenster = 1;
    EXPECT_TRUE(Starten<TFormFensterA1>(d, [](TFormFensterA1& f) {
        EXPECT_EQ(f.ComboBoxOrientierung->ItemIndex(), -1);
        EXPECT_EQ(f.ComboBoxOrientierung->Items().Count(), 10);
        EXPECT_TRUE(f.CheckBoxDachfenster->Checked());
        f.Editg->SetText("0,45");
        f.BitBtnWeiter->Click();
        // Text and F_C typed directly instead of chosen from the table are written back as typed.
        f.EditAbminderungFixText->SetText(A("Klappläden"));
        f.EditAbminderungFix->SetText("0,35");
        f.BitBtnWeiter->Click();
        // Two Zurück clicks from page 2 reach page 0, where Zurück is hidden and the unchecked box
        // is then saved as 0.
        f.BitBtnZurueck->Click();
        EXPECT_TRUE(f.BitBtnWeiter->Visible());
        EXPECT_FALSE(f.BitBtnFertig->Visible());
        f.BitBtnZurueck->Click();
        EXPECT_FALSE(f.BitBtnZurueck->Visible());
        f.CheckBoxDachfenster->SetChecked(false);
        f.BitBtnWeiter->Click();
        f.BitBtnWeiter->Click();
        f.BitBtnFertig->Click();
    }));
    EXPECT_EQ(d.Orientierung, -1);
    EXPECT_EQ(d.Dachfenster, 0);
    EXPECT_EQ(d.g, 0.45);
    EXPECT_EQ(d.F_C, 0.35);
    // The literal is split so the hex escape does not take the following 'd' as a further hex
    // digit.
    EXPECT_STREQ(d.SonnenschutzText, "Klappl\xe4"
                                     "den");

    auto e = Satz<TFensterWizardDaten>();
    EXPECT_TRUE(Starten<TFormFenster>(e, [](TFormFenster& f) {
        // Satz sets Orientierung 9, shown here as this text; choosing item 3 stores 3.
        EXPECT_EQ(f.ComboBoxOrientierung->Text(), A("Unten Außenluft"));
        f.ComboBoxOrientierung->Auswaehlen(3);
        f.EditRahmenanteil->SetText("0.8");
        f.BitBtnWeiter->Click();
        f.BitBtnWeiter->Click();
        f.BitBtnFertig->Click();
    }));
    EXPECT_EQ(e.Orientierung, 3);
    EXPECT_EQ(e.Rahmenanteil, 0.8);
}

// The window must be active so focus moves are real and leaving EditNeigung runs its range check:
// 95 lies outside 0 to 90, gives one box and keeps focus, while 45 lets focus move on.
TEST(SommerFenster, NeigungUeberNeunzigHaeltDenFokus) {
    zodudovu::TexteRegistrieren();
    auto d = Satz<TFensterWizardDaten>();
    TMessageBoxProtokoll boxen;
    Starten<TFormFenster>(d, [](TFormFenster& f) {
        auto* w = static_cast<QWidget*>(f.Handle());
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
        f.EditNeigung->SetFocus();
        f.EditNeigung->SetText("95");
        f.Editg->SetFocus();
        EXPECT_TRUE(f.EditNeigung->Focused());
        f.EditNeigung->SetText("45");
        f.Editg->SetFocus();
        EXPECT_TRUE(f.Editg->Focused());
        f.BitBtnAbbrechen->Click();
    });
    // Exactly one box: the second focus move, with 45, must not raise another.
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(boxen.Aufrufe()[0].text, A("Wert ist nicht im Bereich zwischen\n\n0 und 90"));
}

// A table button fills the edits, but Abbrechen must leave the whole record byte for byte as
// before, and the entry returns false.
TEST(SommerFenster, AbbrechenNachTabellenknopfLaesstDenSatz) {
    zodudovu::TexteRegistrieren();
    auto d = Satz<TFensterWizardDaten>();
    const auto vorher = d;
    EXPECT_FALSE(Starten<TFormFenster>(d, [](TFormFenster& f) {
        f.BitBtnWeiter->Click();
        f.FcKnoepfe[4]->Click();
        f.BitBtnAbbrechen->Click();
    }));
    EXPECT_EQ(std::memcmp(&d, &vorher, sizeof d), 0);
}

// The hook returns true; each form gets help and Weiter three times, so three topics per form, DIN
// first, then A1.
TEST(SommerFenster, HilfeJeSeite) {
    zodudovu::TexteRegistrieren();
    std::vector<DWORD> themen;
    SetHilfeHaken([&](const THilfeAufruf& a) {
        themen.push_back(a.daten);
        return true;
    });
    // One lambda written against the shared base serves both form types.
    auto hilfe = [](TFormFensterBasis& f) {
        for (int i = 0; i < 3; ++i) {
            f.BitBtnHilfe->Click();
            f.BitBtnWeiter->Click();
        }
    };
    auto d = Satz<TFensterWizardDaten>();
    Starten<TFormFenster>(d, std::function<void(TFormFenster&)>(hilfe));
    auto e = Satz<TFensterA1WizardDaten>();
    Starten<TFormFensterA1>(e, std::function<void(TFormFensterA1&)>(hilfe));
    SetHilfeHaken(nullptr);
    EXPECT_EQ(themen, (std::vector<DWORD>{1576, 1577, 1578, 1587, 1588, 1589}));
}

// Each of the three pages is made active and saved as a PNG named by rule set and page index;
// processEvents lets the page paint before the grab.
TEST(SommerFenster, SeitenAlsBild) {
    zodudovu::TexteRegistrieren();
    auto bilder = [](TFormFensterBasis& f) {
        auto* w = static_cast<QWidget*>(f.Handle());
        for (int i = 0; i < 3; ++i) {
            f.PageControl1->SetActivePage(f.Seiten[std::size_t(i)]);
            QApplication::processEvents();
            EXPECT_TRUE(w->grab().toImage().save(QString(KV_TEST_AUSGABE "/sommer_fenster_") +
                                                 (f.A1 ? "a1_" : "din_") + QString::number(i) +
                                                 ".png"));
        }
    };
    auto d = Satz<TFensterWizardDaten>();
    Starten<TFormFenster>(d, std::function<void(TFormFenster&)>(bilder));
    auto e = Satz<TFensterA1WizardDaten>();
    Starten<TFormFensterA1>(e, std::function<void(TFormFensterA1&)>(bilder));
}
