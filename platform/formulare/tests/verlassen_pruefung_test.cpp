// A field whose OnExit refuses its value keeps the focus: no recursion, the click that would
// have left it is dropped, the page stays, and cancelling still closes the form.
#include "platform/formulare/tests/formular_hilfen.h"

#include "platform/kern/messagebox.h"
#include "testing/test_hilfen.h"

#include <cstdlib>

using namespace formulare;
using formulare_test::Formulartest;
using formulare_test::W;

namespace {

// A wizard page with one checked number field (0 to 100), another field, "Weiter" and a
// cancel button.
struct TPruefform {
    TForm form;
    TPageControl* seiten = new TPageControl(&form);
    TTabSheet* seite1 = new TTabSheet(seiten);
    TTabSheet* seite2 = new TTabSheet(seiten);
    TEdit* zahl = new TEdit(seite1);
    TEdit* anderes = new TEdit(seite1);
    TButton* weiter = new TButton(&form);
    TBitBtn* abbrechen = new TBitBtn(&form);
    int pruefungen = 0;
    int weiterKlicks = 0;

    TPruefform() {
        form.SetClientWidth(400);
        form.SetClientHeight(200);
        seiten->SetBounds(0, 0, 400, 150);
        zahl->SetBounds(10, 10, 100, 22);
        anderes->SetBounds(10, 50, 100, 22);
        weiter->SetBounds(200, 160, 80, 25);
        weiter->SetCaption("Weiter");
        abbrechen->SetBounds(300, 160, 90, 25);
        abbrechen->SetKind(TBitBtnKind::bkCancel);
        zahl->OnExit = [this](TObject*) {
            ++pruefungen;
            double v = std::atof(zahl->Text().c_str());
            if (zahl->Text().empty() || v < 0 || v > 100) {
                MessageBox(nullptr, "Wert ist nicht im Bereich",
                           "Eingabepr\xFC"
                           "fung",
                           MB_OK);
                zahl->SetFocus();
            }
        };
        weiter->OnClick = [this](TObject*) {
            ++weiterKlicks;
            seiten->SetActivePage(seite2);
        };
    }
};

} // namespace

TEST_F(Formulartest, VerweigertesVerlassenHoltDenFokusZurueck) {
    TMessageBoxProtokoll boxen;
    TPruefform f;
    formulare_test::Zeigen(f.form);
    f.zahl->SetFocus();
    ASSERT_TRUE(f.zahl->Focused());
    f.zahl->SetText("150");

    // Moving on to the other field: one check, one message, the focus stays.
    f.anderes->SetFocus();
    EXPECT_EQ(f.pruefungen, 1);
    EXPECT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_TRUE(f.zahl->Focused());
    EXPECT_EQ(f.form.ActiveControl(), f.zahl);

    // A click on "Weiter" moves the focus there first: refused, and the click is dropped.
    QTest::mouseClick(W(f.weiter), Qt::LeftButton);
    EXPECT_EQ(f.pruefungen, 2);
    EXPECT_EQ(f.weiterKlicks, 0);
    EXPECT_TRUE(f.zahl->Focused());
    EXPECT_EQ(f.seiten->ActivePage(), f.seite1);

    // Changing the page from code cannot leave the field either.
    EXPECT_FALSE(f.seiten->SetActivePage(f.seite2));
    EXPECT_EQ(f.pruefungen, 3);
    EXPECT_EQ(f.seiten->ActivePage(), f.seite1);

    // A good value lets the focus go and the next click through.
    f.zahl->SetText("50");
    QTest::mouseClick(W(f.weiter), Qt::LeftButton);
    EXPECT_EQ(f.pruefungen, 4);
    EXPECT_EQ(f.weiterKlicks, 1);
    EXPECT_EQ(f.seiten->ActivePage(), f.seite2);
    EXPECT_EQ(boxen.Aufrufe().size(), 3u);
}

TEST_F(Formulartest, AbbrechenSchliesstTrotzVerweigertemFeld) {
    TMessageBoxProtokoll boxen;
    TPruefform f;
    int ergebnis = -1;
    SetFormModalHaken([&](TForm& form) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(W(&form)));
        f.zahl->SetFocus();
        f.zahl->SetText("-3");
        QTest::mouseClick(W(f.abbrechen), Qt::LeftButton);
    });
    ergebnis = f.form.ShowModal();
    EXPECT_EQ(ergebnis, mrCancel);
    EXPECT_EQ(f.pruefungen, 0) << "the cancel button does not take the focus";
    EXPECT_TRUE(boxen.Aufrufe().empty());
}

TEST_F(Formulartest, EscapeUndTitelleisteSchliessenTrotzVerweigertemFeld) {
    TMessageBoxProtokoll boxen;
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "title bar");
        TPruefform f;
        SetFormModalHaken([&](TForm& form) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(W(&form)));
            f.zahl->SetFocus();
            f.zahl->SetText("x");
            if (escape) {
                QTest::keyClick(W(f.zahl), Qt::Key_Escape);
            } else {
                form.TitelleisteSchliessen();
            }
        });
        EXPECT_EQ(f.form.ShowModal(), mrCancel);
        EXPECT_EQ(f.pruefungen, 0);
    }
}
