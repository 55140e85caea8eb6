// The summer page of the project settings offers the way after Anhang 1 Nr. 2.9.2 only for a
// building that is not residential: the building type chosen with the mouse enables or
// disables that button, and a click on it while disabled chooses nothing.
#include "projekteinstellungen_umgebung.h"

#include <QImage>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

using namespace formulare;
using pjtest::PJFormTest;

namespace {

class SommerschutzWegeTest : public PJFormTest {
protected:
    QRadioButton* Weg(int i) {
        const auto knoepfe =
            static_cast<QWidget*>(form->RGSW->Handle())->findChildren<QRadioButton*>();
        return i < knoepfe.size() ? knoepfe[i] : nullptr;
    }
    void Klicken(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->height() / 2));
    }
};

} // namespace

TEST_F(SommerschutzWegeTest, AnhangNr292NurFuerNichtwohngebaeude) {
    struct TFall {
        int gebTyp; // as stored: 0 residential, 1 office, 2 other
        bool angeboten;
    };
    for (const TFall fall : {TFall{0, false}, TFall{1, true}, TFall{2, true}}) {
        SCOPED_TRACE(fall.gebTyp);
        TProjekteinstellungenDaten d = pjtest::Satz();
        d.GebTyp = int16_t(fall.gebTyp);
        d.SWNachweis = 0;
        Oeffnen(d);
        Aktivieren();
        Zeige(form->TabSheetSW1);
        ASSERT_NE(Weg(2), nullptr);
        EXPECT_EQ(Weg(2)->isEnabled(), fall.angeboten);
        Klicken(Weg(2));
        EXPECT_EQ(form->RGSW->ItemIndex(), fall.angeboten ? 2 : 0);
        delete form;
        form = nullptr;
    }
}

TEST_F(SommerschutzWegeTest, GebaeudetypMitDerMausWechseltDasAngebot) {
    TProjekteinstellungenDaten d = pjtest::Satz();
    d.GebTyp = 1;
    d.SWNachweis = 2;
    Oeffnen(d);
    Aktivieren();
    Zeige(form->TabSheetGebaeudetyp);
    Klicken(static_cast<QWidget*>(form->RBWohngebaeude->Handle()));
    ASSERT_TRUE(form->RBWohngebaeude->Checked());
    Zeige(form->TabSheetSW1);
    EXPECT_FALSE(Weg(2)->isEnabled());
    // The stored way shows as it is, and any other can be chosen instead.
    Klicken(Weg(0));
    EXPECT_EQ(form->RGSW->ItemIndex(), 0);
    Klicken(Weg(2));
    EXPECT_EQ(form->RGSW->ItemIndex(), 0);
    EXPECT_TRUE(static_cast<QWidget*>(form->Handle())
                    ->grab()
                    .toImage()
                    .save(KV_TEST_AUSGABE "/projekteinstellungen_sommer_wohngebaeude.png"));
    Zeige(form->TabSheetGebaeudetyp);
    Klicken(static_cast<QWidget*>(form->RBBuerogebaeude->Handle()));
    ASSERT_TRUE(form->RBBuerogebaeude->Checked());
    Zeige(form->TabSheetSW1);
    EXPECT_TRUE(Weg(2)->isEnabled());
    Klicken(Weg(2));
    EXPECT_EQ(form->RGSW->ItemIndex(), 2);
}
