// Tab through every page of every wizard with real key presses: from the last field of a page
// Tab reaches the button that goes on ("Weiter", "Fertig", "OK", "Anzeigen"), then "Zurück",
// and only then the buttons that leave or help, each showing its focus frame when reached;
// one more Tab is back on the page. A value typed, Tab and Enter go on with the value kept,
// never into "Abbrechen".
#include "platform/formulare/formular.h"
#include "testing/test_hilfen.h"
#include "wizards/ausweis.h"
#include "wizards/bauteil_wizard.h"
#include "wizards/heizung_assistent.h"
#include "wizards/huellflaeche.h"
#include "wizards/kfw.h"
#include "wizards/projekteinstellungen.h"
#include "wizards/sommer_fenster.h"
#include "wizards/sommer_fenster_daten.h"
#include "wizards/sommer_raum.h"
#include "wizards/sommer_raum_daten.h"
#include "wizards/tests/huellflaeche_umgebung.h"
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
#include <map>
#include <string>
#include <vector>

using namespace formulare;

namespace tabfolge {

QWidget* Q(const TControl* c) {
    return static_cast<QWidget*>(c->Handle());
}

void TabfolgeFormAktivieren(TForm& f) {
    auto* w = Q(&f);
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
}

void Taste(Qt::Key taste, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* ziel = QApplication::focusWidget();
    if (!ziel) {
        ziel = QApplication::activeWindow();
    }
    ASSERT_NE(ziel, nullptr);
    QTest::keyClick(ziel, taste, mod);
}

// The buttons of a form's button row in the order Tab must reach them after the page.
std::vector<TControl*> Knopfreihe(TForm& f) {
    if (auto* x = dynamic_cast<TForm1*>(&f)) {
        return {x->BitBtnWeiter, x->BitBtnFertig, x->BitBtnZurueck, x->BitBtnAbbruch,
                x->BitBtnHilfe};
    }
    if (auto* x = dynamic_cast<TFormVerschattung*>(&f)) {
        return {x->BitBtnWeiter,      x->BitBtnFertig,    x->BitBtnZurueck,
                x->BitBtnUebernehmen, x->BitBtnAbbrechen, x->BitBtnHilfe};
    }
    if (auto* x = dynamic_cast<TFormAnlage*>(&f)) {
        return {x->BitBtnWeiter, x->BitBtnFertig, x->BitBtnZurueck, x->BitBtnAbbruch,
                x->BitBtnHilfe};
    }
    if (auto* x = dynamic_cast<TFormProjekteinstellungen*>(&f)) {
        return {x->BitBtnWeiter, x->BitBtnFertig, x->BitBtnZurueck, x->BitBtnApply,
                x->BitBtnCancel, x->BitBtnClose,  x->BitBtnHelp};
    }
    if (auto* x = dynamic_cast<TFormRaumBasis*>(&f)) {
        return {x->BitBtnWeiter, x->BitBtnFertig, x->BitBtnZurueck, x->BitBtnAbbrechen,
                x->BitBtnHilfe};
    }
    if (auto* x = dynamic_cast<TFormFensterBasis*>(&f)) {
        return {x->BitBtnWeiter, x->BitBtnFertig, x->BitBtnZurueck, x->BitBtnAbbrechen,
                x->BitBtnHilfe};
    }
    if (auto* x = dynamic_cast<TFormKfWCO2*>(&f)) {
        return {x->BitBtnFertig, x->BitBtnAbbrechen, x->BitBtnHelp};
    }
    if (auto* x = dynamic_cast<TFormKfWCO2Zusatz*>(&f)) {
        return {x->BitBtnFertig, x->BitBtnAbbrechen, x->BitBtnHelp};
    }
    if (auto* x = dynamic_cast<TFormEBAusweis*>(&f)) {
        return {x->BitBtnFertig, x->BitBtnAbbrechen, x->BitBtnHilfe};
    }
    if (auto* x = dynamic_cast<TFormBauteilAenderung*>(&f)) {
        return {x->BitBtnOK, x->BitBtnAbbrechen, x->BitBtnHilfe};
    }
    if (auto* x = dynamic_cast<TFormBauteilNeu*>(&f)) {
        return {x->BitBtnOK, x->BitBtnAbbrechen, x->BitBtnHilfe};
    }
    ADD_FAILURE() << "a wizard form the test does not know: " << f.Name;
    return {};
}

// The summer forms carry no name of their own.
std::string Formname(TForm& f) {
    if (dynamic_cast<TFormRaumA1*>(&f)) {
        return "FormRaumA1";
    }
    if (dynamic_cast<TFormRaum*>(&f)) {
        return "FormRaum";
    }
    if (dynamic_cast<TFormFensterA1*>(&f)) {
        return "FormFensterA1";
    }
    if (dynamic_cast<TFormFenster*>(&f)) {
        return "FormFenster";
    }
    return f.Name;
}

TPageControl* Seitensteuerung(TWinControl& w) {
    for (int i = 0; i < w.ControlCount(); ++i) {
        if (auto* pc = dynamic_cast<TPageControl*>(w.Controls(i))) {
            return pc;
        }
    }
    return nullptr;
}

// One round of Tab from the first button that shows: the buttons that show, in their order,
// then the page's controls, then the first button again. Shift+Tab from there goes back to
// the page's last control.
void RundePruefen(TForm& f, const std::string& wo) {
    SCOPED_TRACE(wo);
    std::vector<QWidget*> knoepfe;
    std::vector<TControl*> knopfSteuer;
    for (TControl* k : Knopfreihe(f)) {
        if (k->Showing() && k->Enabled()) {
            knoepfe.push_back(Q(k));
            knopfSteuer.push_back(k);
        }
    }
    // The button Tab reached shows its focus frame, and only that one.
    auto rahmenPruefen = [&] {
        for (std::size_t i = 0; i < knoepfe.size(); ++i) {
            EXPECT_EQ(FokusRahmenSichtbar(knopfSteuer[i]),
                      QApplication::focusWidget() == knoepfe[i])
                << "focus frame of button " << i;
        }
    };
    ASSERT_FALSE(knoepfe.empty());
    knoepfe.front()->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), knoepfe.front());

    std::vector<QWidget*> runde{knoepfe.front()};
    rahmenPruefen();
    for (int i = 0; i < 200; ++i) {
        Taste(Qt::Key_Tab);
        rahmenPruefen();
        if (QApplication::focusWidget() == knoepfe.front()) {
            break;
        }
        runde.push_back(QApplication::focusWidget());
    }
    ASSERT_EQ(QApplication::focusWidget(), knoepfe.front())
        << "Tab never came round, it stays in a "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                        : "(none)");
    ASSERT_GE(runde.size(), knoepfe.size());
    for (std::size_t i = 0; i < knoepfe.size(); ++i) {
        EXPECT_EQ(runde[i], knoepfe[i]) << "button " << i << " of the row out of order";
    }
    std::vector<QWidget*> seite(runde.begin() + std::ptrdiff_t(knoepfe.size()), runde.end());
    for (QWidget* w : seite) {
        EXPECT_EQ(std::find(knoepfe.begin(), knoepfe.end(), w), knoepfe.end())
            << "a button reached twice";
        EXPECT_TRUE(Q(&f)->isAncestorOf(w));
    }
    if (!seite.empty()) {
        // Back from the button that goes on: the page's last control.
        Taste(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), seite.back());
    }
}

// Every page of the form, then a nested form where there is one.
void AlleSeitenPruefen(TForm& f, std::map<std::string, int>& seiten) {
    TabfolgeFormAktivieren(f);
    const std::string name = Formname(f);
    TPageControl* pc = Seitensteuerung(f);
    if (!pc) {
        RundePruefen(f, name);
        ++seiten[name];
        return;
    }
    for (int i = 0; i < pc->PageCount(); ++i) {
        pc->SetActivePage(pc->Pages(i));
        QApplication::processEvents();
        if (pc->ActivePage() != pc->Pages(i)) {
            continue;
        }
        RundePruefen(f, name + " page " + std::to_string(i) + " " + pc->Pages(i)->Name);
        ++seiten[name];
    }
    if (auto* k = dynamic_cast<TFormKfWCO2*>(&f)) {
        pc->SetActivePage(k->TabSheetPaket4);
        QApplication::processEvents();
        QTest::mouseClick(Q(k->ButtonZusatz[0]), Qt::LeftButton);
    }
}

class WizardTabfolge : public ::testing::Test {
protected:
    void SetUp() override { zodudovu::TexteRegistrieren(); }
    void TearDown() override { zodudovu::HilfePfad = nullptr; }
};

} // namespace tabfolge

using namespace tabfolge;

// Every wizard form, every page: the same round of Tab.
TEST_F(WizardTabfolge, TabVomLetztenFeldErreichtDenWeg) {
    std::map<std::string, int> seiten;
    TMessageBoxProtokoll meldungen;
    TFormModalHaken alt = SetFormModalHaken([&](TForm& f) { AlleSeitenPruefen(f, seiten); });

    THuellflaechenDaten huelle = hftest::Satz();
    StartWizard(&huelle, "viruzo.hlp", true, nullptr);
    TVerschattungDaten verschattung = huelle.Verschattung;
    StartVerschattungWizard(&verschattung, "viruzo.hlp", nullptr);
    TAnlageWizardDaten anlage;
    std::memset(&anlage, 0, sizeof anlage);
    anlage.q_Gesamt = 100;
    anlage.q_h = 40;
    anlage.Q_P_zul = 187;
    anlage.A_N = 100;
    StartAnlagen(&anlage, "viruzo.hlp", nullptr);
    TProjekteinstellungenDaten pj = pjtest::Satz();
    StartPJWizard(&pj, "viruzo.hlp", false, true, nullptr);
    TRaumWizardDaten raum{};
    StartRaum(&raum, "viruzo.hlp", nullptr);
    TRaumA1WizardDaten raumA1{};
    raumA1.Anwendungsbereich = 1;
    StartRaumA1(&raumA1, "viruzo.hlp", nullptr);
    TFensterWizardDaten fenster{};
    StartFenster(&fenster, "viruzo.hlp", nullptr);
    TFensterA1WizardDaten fensterA1{};
    StartFensterA1(&fensterA1, "viruzo.hlp", nullptr);
    TKfWCO2Daten kfw;
    StartKfWCO2(&kfw, "viruzo.hlp", nullptr);
    TEBAusweisDaten ausweis;
    StartEBAusweis(&ausweis, "viruzo.hlp", nullptr);
    TBauteilAnforderungDaten aenderung{};
    StartBauteilAenderung(&aenderung, 0, "viruzo.hlp", nullptr);
    TBauteilNeuDaten neu{};
    StartBauteilNeu(&neu, "viruzo.hlp", nullptr);

    SetFormModalHaken(alt);
    EXPECT_TRUE(meldungen.Aufrufe().empty()) << "no field refused to be left";
    // Each form was there with all its pages.
    for (const char* name :
         {"Form1", "FormVerschattung", "FormAnlage", "FormProjekteinstellungen", "FormRaum",
          "FormRaumA1", "FormFenster", "FormFensterA1", "FormKfWCO2", "FormKfWCO2Zusatz",
          "FormEBAusweis", "FormBauteilAenderung", "FormBauteilNeu"}) {
        EXPECT_GT(seiten[name], 0) << name;
    }
    EXPECT_GE(seiten["Form1"], 10);
    EXPECT_GE(seiten["FormProjekteinstellungen"], 20);
}

// A value typed into a field, Tab and Enter: the wizard goes on (or finishes) with the value,
// in each wizard where a page ends with a field.
TEST_F(WizardTabfolge, TippenTabEnterBehaeltDenWert) {
    // The slab on the ground: P on its page, then Tab, Enter.
    {
        THuellflaechenDaten d;
        std::strcpy(d.Bezeichnung, "Bodenplatte");
        d.HuellflaechenTyp = 1;
        d.ErdberuehrtArt = 0;
        d.FlaecheA = 80;
        int seiteVorher = -1, seiteNachher = -1;
        bool offen = false;
        TFormModalHaken alt = SetFormModalHaken([&](TForm& form) {
            auto& f = dynamic_cast<TForm1&>(form);
            TabfolgeFormAktivieren(f);
            Taste(Qt::Key_Return);
            seiteVorher = f.PageControl1->ActivePageIndex();
            QWidget* p = Q(f.Edit25);
            QTest::mouseClick(p, Qt::LeftButton);
            QTest::keyClick(p, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(p, "36");
            Taste(Qt::Key_Tab);
            Taste(Qt::Key_Return);
            seiteNachher = f.PageControl1->ActivePageIndex();
            offen = Q(&f)->isVisible();
            for (int i = 0; i < 10 && f.BitBtnWeiter->Visible(); ++i) {
                QTest::mouseClick(Q(f.BitBtnWeiter), Qt::LeftButton);
            }
            QTest::mouseClick(Q(f.BitBtnFertig), Qt::LeftButton);
        });
        EXPECT_TRUE(StartWizard(&d, "viruzo.hlp", true, nullptr));
        SetFormModalHaken(alt);
        EXPECT_TRUE(offen);
        EXPECT_EQ(seiteVorher, 3);
        EXPECT_GT(seiteNachher, seiteVorher);
        EXPECT_DOUBLE_EQ(d.PerimeterP, 36.0);
    }

    // The summer wizards: the name typed on the first page, Tab off the page, Enter, then Enter
    // to the end.
    auto sommer = [](auto& daten, auto start, auto* formTyp) {
        using Form = std::remove_pointer_t<decltype(formTyp)>;
        std::memset(&daten, 0, sizeof daten);
        if constexpr (requires { daten.Anwendungsbereich; }) {
            daten.Anwendungsbereich = 1;
        }
        int seite = -1;
        TFormModalHaken alt = SetFormModalHaken([&](TForm& form) {
            auto& f = dynamic_cast<Form&>(form);
            TabfolgeFormAktivieren(f);
            QWidget* e = Q(f.EditName);
            QTest::mouseClick(e, Qt::LeftButton);
            QTest::keyClicks(e, "Bad");
            // Tab past the page's further fields (a room's description): the first stop after
            // the page is "Weiter".
            QWidget* blatt = Q(f.PageControl1->ActivePage());
            for (int i = 0; i < 30 && blatt->isAncestorOf(QApplication::focusWidget()); ++i) {
                Taste(Qt::Key_Tab);
            }
            EXPECT_EQ(QApplication::focusWidget(), Q(f.BitBtnWeiter));
            Taste(Qt::Key_Return);
            seite = f.PageControl1->ActivePageIndex();
            for (int i = 0; i < 10 && f.BitBtnWeiter->Visible(); ++i) {
                Taste(Qt::Key_Return);
            }
            Taste(Qt::Key_Return);
        });
        EXPECT_TRUE(start(&daten, "viruzo.hlp", nullptr));
        SetFormModalHaken(alt);
        EXPECT_GT(seite, 0);
        EXPECT_STREQ(daten.Bezeichnung, "Bad");
    };
    TRaumWizardDaten raum;
    sommer(raum, StartRaum, static_cast<TFormRaum*>(nullptr));
    TRaumA1WizardDaten raumA1;
    sommer(raumA1, StartRaumA1, static_cast<TFormRaumA1*>(nullptr));
    TFensterWizardDaten fenster;
    sommer(fenster, StartFenster, static_cast<TFormFenster*>(nullptr));
    TFensterA1WizardDaten fensterA1;
    sommer(fensterA1, StartFensterA1, static_cast<TFormFensterA1*>(nullptr));
}
