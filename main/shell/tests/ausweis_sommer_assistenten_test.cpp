// The room and window wizards of zodudovu as the summer-protection editor starts them through
// its service: the records cross between viruzo and zodudovu and come back into the model.
#include "main/editors/sommer_wizard.h"
#include "main/shell/ausweis_assistenten.h"
#include "model/sommer.h"
#include "platform/formulare/formular.h"
#include "platform/kern/text.h"
#include "wizards/sommer_fenster.h"
#include "wizards/sommer_raum.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace formulare;

namespace {

// Fixture that saves the summer services, hooks modal forms and registers the wizards; TearDown
// puts back the hook first and then the saved services.
class SommerAssistenten : public testing::Test {
protected:
    void SetUp() override {
        vorher_ = SommerDienste();
        // An empty script stays the modal hook until a test sets its own; the hook it replaces is
        // kept for TearDown.
        haken_ = SetFormModalHaken([](TForm&) {});
        SommerWizardsEinrichten();
    }
    void TearDown() override {
        SetFormModalHaken(haken_);
        SommerDienste() = vorher_;
    }
    // The returned earlier hook is dropped here, since haken_ already holds the one TearDown
    // restores.
    void Skript(TFormModalHaken h) { SetFormModalHaken(std::move(h)); }

private:
    TSommerDienste vorher_;
    TFormModalHaken haken_;
};

} // namespace

TEST_F(SommerAssistenten, RaumNachBeidenRegelwerken) {
    // The flag selects the form class (TFormRaumA1 or TFormRaum) and the field that receives the
    // area (A_G_A1 or A_HF).
    for (bool a1 : {false, true}) {
        SCOPED_TRACE(a1);
        TSWRaum raum;
        std::strcpy(raum.Name, "Buero");
        raum.NachweisA1 = 1;
        raum.Bauart = 0;
        // The script first checks that the record reached the form, then changes the name, the
        // area and the Bauart while paging on with Weiter up to Fertig.
        Skript([a1](TForm& f) {
            auto* r = dynamic_cast<TFormRaumBasis*>(&f);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->A1, a1);
            EXPECT_EQ(r->EditName->Text(), "Buero");
            EXPECT_EQ(r->RadioGroupBauart->ItemIndex(), 0);
            r->EditName->SetText("Atelier");
            r->BitBtnWeiter->Click();
            if (a1) {
                // The decimal comma is given as typed; the record must then hold 20.5.
                dynamic_cast<TFormRaumA1*>(r)->EditA_G->SetText("20,5");
            } else {
                dynamic_cast<TFormRaum*>(r)->EditA_HF->SetText("20,5");
            }
            r->BitBtnWeiter->Click();
            r->RadioGroupBauart->SetItemIndex(2);
            r->BitBtnWeiter->Click();
            r->BitBtnWeiter->Click();
            r->BitBtnFertig->Click();
        });
        // True after Fertig, with the form's values written back into raum.
        EXPECT_TRUE(RaumWizardStarten(raum, a1, nullptr));
        EXPECT_STREQ(raum.Name, "Atelier");
        EXPECT_EQ(raum.Bauart, 2);
        EXPECT_EQ(a1 ? raum.A_G_A1 : raum.A_HF, 20.5);
    }
}

TEST_F(SommerAssistenten, FensterUndAbbruch) {
    TSWFenster fenster;
    std::strcpy(fenster.Name, "F3");
    fenster.Orientierung = 7;
    Skript([](TForm& f) {
        auto* w = dynamic_cast<TFormFenster*>(&f);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->ComboBoxOrientierung->Text(), "Nord");
        w->BitBtnWeiter->Click();
        // The fourth F_C button must give F_C 0.9 and the sun-protection text checked below.
        w->FcKnoepfe[3]->Click();
        w->BitBtnWeiter->Click();
        w->BitBtnFertig->Click();
    });
    EXPECT_TRUE(FensterWizardStarten(fenster, false, nullptr));
    EXPECT_EQ(fenster.F_C, 0.9);
    // Sonnenschutz holds ANSI text, so the UTF-8 literal is converted before comparing.
    EXPECT_EQ(std::string(fenster.Sonnenschutz),
              Utf8NachAnsi("Innenliegend: dunkle Farben und höhere Transparenz"));

    Skript([](TForm& f) {
        auto* w = dynamic_cast<TFormFensterA1*>(&f);
        ASSERT_NE(w, nullptr);
        w->CheckBoxDachfenster->SetChecked(true);
        w->BitBtnAbbrechen->Click();
    });
    // Taken before the cancelled run, to show that cancelling leaves the record unchanged.
    const std::uint8_t dach = fenster.Dachfenster;
    EXPECT_FALSE(FensterWizardStarten(fenster, true, nullptr));
    EXPECT_EQ(fenster.Dachfenster, dach);
}
