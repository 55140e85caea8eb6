// Tab on a form follows the kit's own order, the same on every platform: depth first through
// the controls in their tab order, a container's controls after it, hidden and disabled ones
// passed by, a radio group's buttons one by one, and a memo left by Tab like any field.
// TabOrder moves a control among those of its parent.
#include "platform/formulare/tests/formular_hilfen.h"

#include <string>
#include <vector>

using namespace formulare;
using formulare_test::Formulartest;
using formulare_test::W;
using formulare_test::Zeigen;

namespace {

// A button row made before the fields (as the wizards make theirs), then the fields.
struct TTabform {
    TForm form;
    TPanel* reihe = new TPanel(&form);
    TButton* abbrechen = new TButton(&form);
    TButton* weiter = new TButton(&form);
    TPanel* feld = new TPanel(&form);
    TEdit* name = new TEdit(&form);
    TRadioGroup* art = new TRadioGroup(&form);
    TMemo* notiz = new TMemo(&form);
    TEdit* versteckt = new TEdit(&form);
    TEdit* gesperrt = new TEdit(&form);
    TEdit* letztes = new TEdit(&form);

    TTabform() {
        form.SetClientWidth(400);
        form.SetClientHeight(300);
        reihe->SetParent(&form);
        reihe->SetBounds(0, 250, 400, 50);
        abbrechen->SetParent(reihe);
        abbrechen->SetBounds(10, 10, 90, 25);
        abbrechen->SetCaption("Abbrechen");
        weiter->SetParent(reihe);
        weiter->SetBounds(300, 10, 90, 25);
        weiter->SetCaption("Weiter");
        feld->SetParent(&form);
        feld->SetBounds(0, 0, 400, 250);
        for (TWinControl* c :
             std::vector<TWinControl*>{name, art, notiz, versteckt, gesperrt, letztes}) {
            c->SetParent(feld);
        }
        name->SetBounds(10, 10, 100, 22);
        art->SetBounds(10, 40, 200, 80);
        art->Items().Add("eins");
        art->Items().Add("zwei");
        notiz->SetBounds(10, 130, 200, 50);
        versteckt->SetBounds(10, 190, 50, 22);
        versteckt->Hide();
        gesperrt->SetBounds(70, 190, 50, 22);
        gesperrt->SetEnabled(false);
        letztes->SetBounds(130, 190, 50, 22);
    }
};

// The windows Tab visits from the focus on, once round (at most n presses).
std::vector<QWidget*> Runde(Qt::KeyboardModifiers mod, int n) {
    std::vector<QWidget*> r;
    QWidget* start = QApplication::focusWidget();
    for (int i = 0; i < n; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, mod);
        if (QApplication::focusWidget() == start) {
            break;
        }
        r.push_back(QApplication::focusWidget());
    }
    return r;
}

} // namespace

TEST_F(Formulartest, TabFolgtDerTabReihenfolgeDerSteuerelemente) {
    TTabform t;
    // The row behind the fields, "Weiter" before "Abbrechen".
    t.reihe->SetTabOrder(99);
    t.weiter->SetTabOrder(0);
    EXPECT_EQ(t.reihe->TabOrder(), 1);
    EXPECT_EQ(t.weiter->TabOrder(), 0);
    EXPECT_EQ(t.abbrechen->TabOrder(), 1);
    Zeigen(t.form);

    const QList<QWidget*> knoepfe = W(t.art)->findChildren<QWidget*>();
    ASSERT_EQ(knoepfe.size(), 2);
    t.name->SetFocus();
    const std::vector<QWidget*> vor = Runde(Qt::NoModifier, 20);
    const std::vector<QWidget*> erwartet{knoepfe[0],   knoepfe[1],  W(t.notiz),
                                         W(t.letztes), W(t.weiter), W(t.abbrechen)};
    EXPECT_EQ(vor, erwartet);
    EXPECT_EQ(QApplication::focusWidget(), W(t.name));

    // Shift+Tab: the same round backwards.
    t.weiter->SetFocus();
    const std::vector<QWidget*> zurueck = Runde(Qt::ShiftModifier, 20);
    const std::vector<QWidget*> rueckwaerts{W(t.letztes), W(t.notiz), knoepfe[1],
                                            knoepfe[0],   W(t.name),  W(t.abbrechen)};
    EXPECT_EQ(zurueck, rueckwaerts);

    // A control put into a parent later comes last there.
    auto* neu = new TEdit(&t.form);
    neu->SetParent(t.feld);
    neu->SetBounds(200, 190, 50, 22);
    EXPECT_EQ(neu->TabOrder(), 6);
    t.letztes->SetFocus();
    QTest::keyClick(W(t.letztes), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), W(neu));
    QTest::keyClick(W(neu), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), W(t.weiter));
}
