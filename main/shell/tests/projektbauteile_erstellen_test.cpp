// Command 101 of the project dialog in a running shell: the new-component wizard decides
// what comes next; a new envelope area runs through the installed envelope-area wizard; an
// assignment without a selection in both trees is refused.
#include "main/shell/tests/projekt_umgebung.h"
#include "platform/formulare/formular.h"
#include "testing/test_hilfen.h"
#include "wizards/bauteil_wizard.h"
#include "wizards/huellflaeche.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace formulare;

namespace {

// Each test starts a shell on a fresh copy of the sample project in its own folder. It holds the
// open project dialog and the current variant.
class ProjektbauteileErstellen : public ::testing::Test {
protected:
    void SetUp() override {
        shell = std::make_unique<TGestarteteShell>(ProjektKopie(u, "x.pbt"));
        d = OffenerDialog();
        ASSERT_NE(d, nullptr);
        v = OffenesProjekt->AktuellesProjekt;
        // Cleared so a test can tell whether the command itself marked the project changed.
        ProjektGeaendert = 0;
        // Until Skript is called, a modal form gets no clicks. The hook active before the test is
        // kept for TearDown.
        alt_ = SetFormModalHaken([](TForm&) {});
    }
    void TearDown() override {
        SetFormModalHaken(alt_);
        // The wizards' owner window goes with the shell.
        formulare::Application->Handle = nullptr;
    }
    // The choice (1 to 3, 0 cancels) and, for the envelope-area wizard, "Fertig" or cancel.
    void Skript(int knopf, bool huelleFertig) {
        // The hook this replaces is not kept. TearDown therefore still restores the one saved in
        // SetUp.
        SetFormModalHaken([knopf, huelleFertig](TForm& f) {
            if (auto* n = dynamic_cast<TFormBauteilNeu*>(&f)) {
                if (knopf == 0) {
                    n->BitBtnAbbrechen->Click();
                    return;
                }
                (knopf == 2   ? n->RadioButton2
                 : knopf == 3 ? n->RadioButton3
                              : n->RadioButton1)
                    ->SetChecked(true);
                n->BitBtnOK->Click();
            } else if (auto* h = dynamic_cast<TForm1*>(&f)) {
                if (!huelleFertig) {
                    h->BitBtnAbbruch->Click();
                    return;
                }
                // Presses Weiter until Fertig becomes visible, at most 8 times, so the loop ends
                // even if Fertig never shows.
                for (int i = 0; i < 8 && !h->BitBtnFertig->Visible(); ++i) {
                    h->BitBtnWeiter->Click();
                }
                h->BitBtnFertig->Click();
            }
        });
    }

    TShellUmgebung u;
    std::unique_ptr<TGestarteteShell> shell;
    TProjektDialog* d = nullptr;
    TProjekt* v = nullptr;

private:
    TFormModalHaken alt_;
};

} // namespace

TEST_F(ProjektbauteileErstellen, NeueHuellflaecheDurchDenWizard) {
    const int n = v->Fassaden->GetItemsInContainer();
    // First pass: new envelope area chosen, then the envelope wizard is cancelled. Second pass:
    // the choice itself is cancelled. Neither adds a facade.
    Skript(2, false);
    d->SendMessage(WM_COMMAND, 101, 0);
    EXPECT_EQ(v->Fassaden->GetItemsInContainer(), n);
    EXPECT_EQ(ProjektGeaendert, 0);
    Skript(0, true);
    d->SendMessage(WM_COMMAND, 101, 0);
    EXPECT_EQ(v->Fassaden->GetItemsInContainer(), n);
    // Only a finished envelope wizard adds one facade and marks the project changed.
    Skript(2, true);
    d->SendMessage(WM_COMMAND, 101, 0);
    ASSERT_EQ(v->Fassaden->GetItemsInContainer(), n + 1);
    EXPECT_EQ(ProjektGeaendert, 1);
}

TEST_F(ProjektbauteileErstellen, ZuordnenOhneAuswahlWirdAbgewiesen) {
    // All five selections cleared, so choice 3 (assignment) finds nothing marked in either tree.
    d->Fassade = nullptr;
    d->PBauteil = nullptr;
    d->PFenster = nullptr;
    d->RBauteil = nullptr;
    d->RFenster = nullptr;
    const int n = v->Fassaden->GetItemsInContainer();
    TMessageBoxProtokoll boxen;
    Skript(3, true);
    d->SendMessage(WM_COMMAND, 101, 0);
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(boxen.Aufrufe()[0].caption, "Projektbauteile erstellen");
    EXPECT_EQ(
        boxen.Aufrufe()[0].text.rfind(Utf8NachAnsi("Aktion nicht möglich!\nMarkieren Sie"), 0), 0u);
    EXPECT_EQ(v->Fassaden->GetItemsInContainer(), n);
    EXPECT_EQ(ProjektGeaendert, 0);
}
