// Which changes from code raise a click and which raise nothing: the rules the wizards fill
// their forms by.
#include "platform/formulare/tests/formular_hilfen.h"

#include <functional>
#include <memory>

using namespace formulare;
using formulare_test::Formulartest;

namespace {

// A form with one control of each kind whose events are counted.
struct TZaehlform {
    TForm form;
    TCheckBox* check = new TCheckBox(&form);
    TRadioButton* radioA = new TRadioButton(&form);
    TRadioButton* radioB = new TRadioButton(&form);
    TRadioGroup* gruppe = new TRadioGroup(&form);
    TComboBox* combo = new TComboBox(&form);
    TListBox* liste = new TListBox(&form);
    int klickCheck = 0, klickA = 0, klickB = 0, klickGruppe = 0, klickCombo = 0, aenderungCombo = 0,
        klickListe = 0;

    // The lists are filled before any handler is attached, so nothing that filling them may raise
    // reaches a counter.
    TZaehlform() {
        gruppe->Items().Assign({"eins", "zwei", "drei"});
        combo->Items().Assign({"rot", "gr\xFCn"});
        liste->Items().Assign({"a", "b"});
        // Each handler captures this, so the object must stay at one address after construction. A
        // copy or move would leave the handlers counting into the old object. This is why the test
        // creates it with make_unique.
        check->OnClick = [this](TObject*) { ++klickCheck; };
        radioA->OnClick = [this](TObject*) { ++klickA; };
        radioB->OnClick = [this](TObject*) { ++klickB; };
        gruppe->OnClick = [this](TObject*) { ++klickGruppe; };
        combo->OnClick = [this](TObject*) { ++klickCombo; };
        combo->OnChange = [this](TObject*) { ++aenderungCombo; };
        liste->OnClick = [this](TObject*) { ++klickListe; };
    }
    // The rows that expect no event at all check this sum, so a stray event from any of the seven
    // counters fails them.
    int Summe() const {
        return klickCheck + klickA + klickB + klickGruppe + klickCombo + aenderungCombo +
               klickListe;
    }
};

// One table row: bring the form to a state, act once, then read one number. That number may pack
// several counters into one value.
struct TFall {
    const char* name;
    std::function<void(TZaehlform&)> vorher; // state before (its events are not counted)
    std::function<void(TZaehlform&)> tat;
    std::function<int(const TZaehlform&)> gezaehlt; // the event that the row is about
    // The value gezaehlt must return after tat; 0 together with Summe means that no control raised
    // anything.
    int erwartet;
};

} // namespace

TEST_F(Formulartest, EreignisregelnVonProgrammgesetztenZustaenden) {
    auto nichts = [](TZaehlform&) {};
    const TFall faelle[] = {
        {"check box ticked from code", nichts, [](TZaehlform& f) { f.check->SetChecked(true); },
         [](const TZaehlform& f) { return f.klickCheck; }, 1},
        {"check box cleared from code", [](TZaehlform& f) { f.check->SetChecked(true); },
         [](TZaehlform& f) { f.check->SetChecked(false); },
         [](const TZaehlform& f) { return f.klickCheck; }, 1},
        {"check box set to its state", [](TZaehlform& f) { f.check->SetChecked(true); },
         [](TZaehlform& f) { f.check->SetChecked(true); },
         [](const TZaehlform& f) { return f.Summe(); }, 0},
        {"radio button checked from code", nichts,
         [](TZaehlform& f) { f.radioA->SetChecked(true); },
         [](const TZaehlform& f) { return f.klickA; }, 1},
        {"radio button checked again", [](TZaehlform& f) { f.radioA->SetChecked(true); },
         [](TZaehlform& f) { f.radioA->SetChecked(true); },
         [](const TZaehlform& f) { return f.Summe(); }, 0},
        {"radio button unchecked from code", [](TZaehlform& f) { f.radioA->SetChecked(true); },
         [](TZaehlform& f) { f.radioA->SetChecked(false); },
         [](const TZaehlform& f) { return f.Summe(); }, 0},
        {"neighbour checked: only its own click", [](TZaehlform& f) { f.radioA->SetChecked(true); },
         [](TZaehlform& f) { f.radioB->SetChecked(true); },
         [](const TZaehlform& f) {
             // Three facts are packed into one number. With B's click counted once, A's click not
             // raised and A now unchecked, this gives 1*10 + 0 + 0 = 10. A click from A as well
             // would give 11, and A left checked would add 100.
             return f.klickB * 10 + f.klickA + (f.radioA->Checked() ? 100 : 0);
         },
         10},
        {"radio group item from code", nichts, [](TZaehlform& f) { f.gruppe->SetItemIndex(1); },
         [](const TZaehlform& f) { return f.klickGruppe; }, 1},
        {"radio group to another item", [](TZaehlform& f) { f.gruppe->SetItemIndex(1); },
         [](TZaehlform& f) { f.gruppe->SetItemIndex(2); },
         [](const TZaehlform& f) { return f.klickGruppe; }, 1},
        {"radio group to its item", [](TZaehlform& f) { f.gruppe->SetItemIndex(1); },
         [](TZaehlform& f) { f.gruppe->SetItemIndex(1); },
         [](const TZaehlform& f) { return f.Summe(); }, 0},
        {"radio group to -1", [](TZaehlform& f) { f.gruppe->SetItemIndex(1); },
         [](TZaehlform& f) { f.gruppe->SetItemIndex(-1); },
         [](const TZaehlform& f) { return f.Summe(); }, 0},
        {"combo box item from code", nichts, [](TZaehlform& f) { f.combo->SetItemIndex(1); },
         [](const TZaehlform& f) { return f.Summe(); }, 0},
        {"combo box items replaced", [](TZaehlform& f) { f.combo->SetItemIndex(1); },
         [](TZaehlform& f) { f.combo->Items().Clear(); },
         [](const TZaehlform& f) { return f.Summe(); }, 0},
        {"combo box chosen by the user", nichts, [](TZaehlform& f) { f.combo->Auswaehlen(1); },
         [](const TZaehlform& f) { return f.klickCombo * 10 + f.aenderungCombo; }, 11},
        {"list box item from code", nichts, [](TZaehlform& f) { f.liste->SetItemIndex(1); },
         [](const TZaehlform& f) { return f.Summe(); }, 0},
        {"list box clicked by the user", nichts, [](TZaehlform& f) { f.liste->KlickAuf(0); },
         [](const TZaehlform& f) { return f.klickListe; }, 1},
    };
    // Each row gets a fresh form, so no row sees the state or counts of the one before it.
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto f = std::make_unique<TZaehlform>();
        fall.vorher(*f);
        // Everything vorher raised is cleared, so only the events caused by tat are compared.
        f->klickCheck = f->klickA = f->klickB = f->klickGruppe = f->klickCombo = f->aenderungCombo =
            f->klickListe = 0;
        fall.tat(*f);
        EXPECT_EQ(fall.gezaehlt(*f), fall.erwartet);
    }
}

TEST_F(Formulartest, RadioGruppeHaeltIndexUndAuswahlZusammen) {
    TForm form;
    auto* g = new TRadioGroup(&form);
    g->Items().Assign({"a", "b", "c"});
    // A group just filled has no item chosen.
    EXPECT_EQ(g->ItemIndex(), -1);
    g->SetItemIndex(7); // beyond the list: the last item
    EXPECT_EQ(g->ItemIndex(), 2);
    g->Items().Delete(2); // the selection follows a shorter list, without an event
    EXPECT_EQ(g->ItemIndex(), 1);
    // -1 clears the choice; the row table shows that this raises no click.
    g->SetItemIndex(-1);
    EXPECT_EQ(g->ItemIndex(), -1);
}

// A handler that sets another box from code runs that box's handler inside its own, as the
// facade boxes of the envelope wizard rely on.
TEST_F(Formulartest, KlickAusKlickhandlerLoestKetteAus) {
    TForm form;
    auto* fassade = new TCheckBox(&form);
    auto* vorhang = new TCheckBox(&form);
    auto* verglast = new TCheckBox(&form);
    // The chain rests on the rule that clearing a box from code raises its click. Clearing vorhang
    // here runs vorhang's handler inside this one, and that handler disables and clears verglast.
    fassade->OnClick = [&](TObject*) {
        vorhang->SetEnabled(fassade->Checked());
        if (!fassade->Checked()) {
            // vorhang was disabled on the line above, yet its handler must still run when it is
            // cleared from code; the expectations on verglast depend on it.
            vorhang->SetChecked(false);
        }
    };
    vorhang->OnClick = [&](TObject*) {
        verglast->SetEnabled(vorhang->Checked());
        verglast->SetChecked(false);
    };
    fassade->SetChecked(true);
    // Ticking vorhang runs its handler, which enables verglast and clears it while it is still
    // unchecked. That changes nothing, so verglast can then be ticked.
    vorhang->SetChecked(true);
    verglast->SetChecked(true);
    // The whole chain runs from this one call. fassade's handler disables and clears vorhang,
    // whose handler then disables and clears verglast.
    fassade->SetChecked(false);
    EXPECT_FALSE(vorhang->Checked());
    EXPECT_FALSE(vorhang->Enabled());
    EXPECT_FALSE(verglast->Checked());
    EXPECT_FALSE(verglast->Enabled());
}

TEST_F(Formulartest, BenutzerklickAufRadioknopfWaehltNurAus) {
    TForm form;
    // Shown and active, so the simulated mouse clicks reach a real visible window.
    formulare_test::Zeigen(form);
    auto* a = new TRadioButton(&form);
    auto* b = new TRadioButton(&form);
    a->SetBounds(10, 10, 100, 20);
    b->SetBounds(10, 40, 100, 20);
    int klicks = 0;
    a->OnClick = [&](TObject*) { ++klicks; };
    // The point lies inside the 100×20 bounds set above.
    QTest::mouseClick(formulare_test::W(a), Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_TRUE(a->Checked());
    QTest::mouseClick(formulare_test::W(a), Qt::LeftButton, {},
                      QPoint(6, 10)); // stays checked, no event
    EXPECT_TRUE(a->Checked());
    EXPECT_EQ(klicks, 1);
    // Choosing b unchecks a without raising a's click, so klicks stays at 1; b itself has no
    // handler.
    QTest::mouseClick(formulare_test::W(b), Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
    EXPECT_EQ(klicks, 1);
}
