// Enter on a wizard's pages, as a user drives it with mouse and keyboard: it goes on like
// "Weiter", and on the last page it finishes like "Fertig" and keeps what was typed, even when
// the page was reached by a click on "Weiter" (which then vanishes under the pointer).
#include "platform/formulare/formular.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"
#include "wizards/ausweis.h"
#include "wizards/heizung_assistent.h"
#include "wizards/huellflaeche.h"
#include "wizards/projekteinstellungen.h"
#include "wizards/sommer_fenster.h"
#include "wizards/sommer_fenster_daten.h"
#include "wizards/sommer_raum.h"
#include "wizards/sommer_raum_daten.h"
#include "wizards/tests/projekteinstellungen_umgebung.h"
#include "wizards/verschattung.h"
#include "wizards/wizard_rahmen.h"
#include "wizards/zodudovu_texte.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

using namespace formulare;

// Named, not anonymous: the fixture is a base of the test classes.
namespace eingabetaste {

QWidget* TasteFenster(TControl* c) {
    return static_cast<QWidget*>(c->Handle());
}

// The form's window becomes the active one, as when it opens on a desktop.
void FormAktivieren(TForm& f) {
    auto* w = static_cast<QWidget*>(f.Handle());
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
}

void MausKlick(TControl* c) {
    QTest::mouseClick(TasteFenster(c), Qt::LeftButton);
}

// Replaces the text of an edit by clicking into it, selecting all and typing.
void Tippen(TEdit* e, const char* text) {
    QWidget* w = TasteFenster(e);
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, text);
}

// A key where the keyboard's input goes: the focused control, else the active window.
void TasteDruecken(Qt::Key taste) {
    QWidget* ziel = QApplication::focusWidget();
    if (!ziel) {
        ziel = QApplication::activeWindow();
    }
    ASSERT_NE(ziel, nullptr);
    QTest::keyClick(ziel, taste);
}

// Runs a start function with a script for its modal form.
template <class Form>
bool MitSkript(const std::function<bool()>& start, const std::function<void(Form&)>& skript) {
    TFormModalHaken alt = SetFormModalHaken([&](TForm& f) {
        auto* form = dynamic_cast<Form*>(&f);
        ASSERT_NE(form, nullptr);
        FormAktivieren(*form);
        skript(*form);
    });
    const bool ok = start();
    SetFormModalHaken(alt);
    return ok;
}

class WizardEingabetaste : public ::testing::Test {
protected:
    void SetUp() override { zodudovu::TexteRegistrieren(); }
    void TearDown() override { zodudovu::HilfePfad = nullptr; }
};

} // namespace eingabetaste

using eingabetaste::WizardEingabetaste;
using namespace eingabetaste;

// The slab on the ground: P typed on the ground page, "Weiter" clicked, Enter on the last page
// finishes the wizard with P in the record.
TEST_F(WizardEingabetaste, HuellflaecheEnterAufDerLetztenSeiteUebernimmtP) {
    THuellflaechenDaten d;
    std::strcpy(d.Bezeichnung, "Bodenplatte");
    d.HuellflaechenTyp = 1;
    d.ErdberuehrtArt = 0;
    d.PerimeterP = 0;
    d.FlaecheA = 80;
    int letzteSeite = -1;
    const bool ok = MitSkript<TForm1>([&] { return StartWizard(&d, "viruzo.hlp", true, nullptr); },
                                      [&](TForm1& f) {
                                          // Enter goes on as "Weiter" does.
                                          TasteDruecken(Qt::Key_Return);
                                          ASSERT_EQ(f.PageControl1->ActivePageIndex(), 3);
                                          Tippen(f.Edit25, "36");
                                          MausKlick(f.BitBtnWeiter);
                                          letzteSeite = f.PageControl1->ActivePageIndex();
                                          ASSERT_TRUE(f.BitBtnFertig->Visible());
                                          ASSERT_FALSE(f.BitBtnWeiter->Visible());
                                          TasteDruecken(Qt::Key_Return);
                                      });
    EXPECT_TRUE(ok);
    EXPECT_EQ(letzteSeite, 9);
    EXPECT_DOUBLE_EQ(d.PerimeterP, 36.0);
}

// Shading: through the pages with Enter alone after a value typed on the second page.
TEST_F(WizardEingabetaste, VerschattungEnterBisZumEnde) {
    TVerschattungDaten d{};
    d.FVerbauung = 1;
    d.FUeberhang = 1;
    d.FSeitenwinkel = 1;
    d.Fc = 1;
    d.FcBeweglich = 1;
    const bool ok = MitSkript<TFormVerschattung>(
        [&] { return StartVerschattungWizard(&d, "viruzo.hlp", nullptr); },
        [&](TFormVerschattung& v) {
            Tippen(v.EditAbminderungVariabel, "0.4");
            for (int i = 0; i < 10 && v.BitBtnWeiter->Visible(); ++i) {
                MausKlick(v.BitBtnWeiter);
            }
            ASSERT_TRUE(v.BitBtnFertig->Visible());
            TasteDruecken(Qt::Key_Return);
        });
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(d.FcBeweglich, 0.4);
}

// The summer wizards of both rule sets: the name typed on the first page, Enter on every page.
TEST_F(WizardEingabetaste, SommerAssistentenEnterBisZumEnde) {
    auto pruefen = [](auto& daten, auto start, auto* formTyp) {
        using Form = std::remove_pointer_t<decltype(formTyp)>;
        std::memset(&daten, 0, sizeof daten);
        if constexpr (requires { daten.Anwendungsbereich; }) {
            daten.Anwendungsbereich = 1;
        }
        int seiten = 0;
        const bool ok =
            MitSkript<Form>([&] { return start(&daten, "viruzo.hlp", nullptr); },
                            [&](Form& f) {
                                Tippen(f.EditName, "Kinderzimmer");
                                for (; seiten < 10 && f.BitBtnWeiter->Visible(); ++seiten) {
                                    TasteDruecken(Qt::Key_Return);
                                }
                                ASSERT_TRUE(f.BitBtnFertig->Visible());
                                TasteDruecken(Qt::Key_Return);
                            });
        EXPECT_TRUE(ok);
        EXPECT_GT(seiten, 0);
        EXPECT_STREQ(daten.Bezeichnung, "Kinderzimmer");
    };
    TRaumWizardDaten raum;
    pruefen(raum, StartRaum, static_cast<TFormRaum*>(nullptr));
    TRaumA1WizardDaten raumA1;
    pruefen(raumA1, StartRaumA1, static_cast<TFormRaumA1*>(nullptr));
    TFensterWizardDaten fenster;
    pruefen(fenster, StartFenster, static_cast<TFormFenster*>(nullptr));
    TFensterA1WizardDaten fensterA1;
    pruefen(fensterA1, StartFensterA1, static_cast<TFormFensterA1*>(nullptr));
}

// The heating system: the pages clicked through, Enter on the last page takes the plant shown.
TEST_F(WizardEingabetaste, HeizungEnterAufDerLetztenSeiteUebernimmtDieAnlage) {
    TAnlageWizardDaten d;
    std::memset(&d, 0, sizeof d);
    d.ListenIndex = -7;
    d.AnlagenIndex = 4711;
    d.q_Gesamt = 100;
    d.q_h = 40;
    d.Q_P_zul = 187;
    d.A_N = 100;
    int gewaehlt = -1;
    const bool ok =
        MitSkript<TFormAnlage>([&] { return StartAnlagen(&d, "viruzo.hlp", nullptr); },
                               [&](TFormAnlage& f) {
                                   for (int i = 0; i < 10 && f.BitBtnWeiter->Visible(); ++i) {
                                       MausKlick(f.BitBtnWeiter);
                                   }
                                   ASSERT_TRUE(f.BitBtnFertig->Visible());
                                   gewaehlt = f.GewaehlteAnlage;
                                   TasteDruecken(Qt::Key_Return);
                               });
    EXPECT_TRUE(ok);
    EXPECT_EQ(d.AnlagenIndex, gewaehlt);
}

// Project settings: a section's last page takes the section with Enter; the form stays open
// for the other sections.
TEST_F(WizardEingabetaste, ProjekteinstellungenEnterUebernimmtDenAbschnitt) {
    TProjekteinstellungenDaten d = pjtest::Satz();
    bool offenNachEnter = false;
    EXPECT_TRUE(MitSkript<TFormProjekteinstellungen>(
        [&] { return StartPJWizard(&d, "viruzo.hlp", false, true, nullptr); },
        [&](TFormProjekteinstellungen& p) {
            MausKlick(p.ButtonKlimaschutz);
            Tippen(p.EditID107, "70");
            for (int i = 0; i < 10 && p.BitBtnWeiter->Visible(); ++i) {
                MausKlick(p.BitBtnWeiter);
            }
            ASSERT_TRUE(p.BitBtnFertig->Visible());
            TasteDruecken(Qt::Key_Return);
            offenNachEnter = static_cast<QWidget*>(p.Handle())->isVisible();
            p.BitBtnClose->Click();
        }));
    EXPECT_TRUE(offenNachEnter);
    EXPECT_NEAR(d.TauPhiI, 0.7, 1e-12);
}

// The certificate data: a single form with tabs and "Anzeigen" as its default button; Enter in
// the field just typed takes the record.
TEST_F(WizardEingabetaste, AusweisEnterImFeldUebernimmt) {
    TEBAusweisDaten d;
    d.Einzelnachweis = 1;
    bool ok =
        MitSkript<TFormEBAusweis>([&] { return StartEBAusweis(&d, "viruzo.hlp", nullptr); },
                                  [&](TFormEBAusweis& f) {
                                      f.PageControl1->SetActivePage(f.TabSheetEinzelnachweise);
                                      Tippen(f.EditNachweis[0][0], "Fenster");
                                      TasteDruecken(Qt::Key_Return);
                                  });
    EXPECT_TRUE(ok);
    EXPECT_STREQ(d.EinzelnachweisText[0], "Fenster");
}
