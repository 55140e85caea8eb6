// The project-settings wizard opened by "Einstellen" in the project window and left with
// mouse clicks: without a change the project stays "Nicht geändert" and the variant as it was;
// a value that really changed marks it "Geändert".
#include "main/shell/projekteinstellungen_neuberechnung.h"
#include "main/shell/tests/fenster_eingaben.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "model/projekt.h"
#include "platform/formulare/formular.h"
#include "platform/formulare/steuerelemente.h"
#include "platform/kern/binio.h"
#include "wizards/projekteinstellungen.h"

#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

void Klick(formulare::TControl* k) {
    QTest::mouseClick(static_cast<QWidget*>(k->Handle()), Qt::LeftButton);
}

// Runs the wizard from button 160 with this script and returns whether it was shown.
bool Einstellen(const std::function<void(TFormProjekteinstellungen&)>& skript) {
    bool gezeigt = false;
    auto alt = formulare::SetFormModalHaken([&](formulare::TForm& f) {
        gezeigt = true;
        skript(static_cast<TFormProjekteinstellungen&>(f));
    });
    QTest::mouseClick(Widget(*OffenerDialog()->ChildWithId(160)), Qt::LeftButton);
    TApplication::PumpWaitingMessages();
    formulare::SetFormModalHaken(alt);
    return gezeigt;
}

std::string Bild(const TProjekt& v) {
    TBinaerSchreiber s;
    v.Speichern(s);
    return s.Daten();
}

// The variant as the recalculation that follows the wizard leaves it with its settings as
// they are: the results of the sample file are its own.
std::string NachgerechnetesBild() {
    TProjekt kopie(*OffenesProjekt->AktuellesProjekt);
    VarianteNeuberechnen(kopie);
    return Bild(kopie);
}

} // namespace

TEST(EinstellungenOhneAenderung, SchliessenUndFertigLassenNichtGeaendert) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    ASSERT_EQ(ProjektGeaendert, 0);
    const std::string vorher = NachgerechnetesBild();
    // Closed at once, and stepped through to "Fertig" without touching a field.
    const std::vector<std::function<void(TFormProjekteinstellungen&)>> skripte = {
        [](TFormProjekteinstellungen& p) { Klick(p.BitBtnClose); },
        [](TFormProjekteinstellungen& p) {
            Klick(p.ButtonKlimaschutz);
            for (int i = 0; i < 3; ++i) {
                Klick(p.BitBtnWeiter);
            }
            Klick(p.BitBtnFertig);
            Klick(p.BitBtnClose);
        },
    };
    for (std::size_t i = 0; i < skripte.size(); ++i) {
        ASSERT_TRUE(Einstellen(skripte[i])) << i;
        EXPECT_EQ(ProjektGeaendert, 0) << i;
        EXPECT_EQ(Feldtext(&TStatusBarZeit::GeaendertFeld), "Nicht geändert") << i;
        EXPECT_TRUE(Bild(*OffenesProjekt->AktuellesProjekt) == vorher) << i;
    }
    // A real change marks the project.
    ASSERT_TRUE(Einstellen([](TFormProjekteinstellungen& p) {
        Klick(p.ButtonKlimaschutz);
        auto* feld = static_cast<QLineEdit*>(p.EditID107->Handle());
        feld->selectAll();
        QTest::keyClicks(feld, "71");
        for (int i = 0; i < 3; ++i) {
            Klick(p.BitBtnWeiter);
        }
        Klick(p.BitBtnFertig);
        Klick(p.BitBtnClose);
    }));
    EXPECT_EQ(ProjektGeaendert, 1);
    EXPECT_EQ(Feldtext(&TStatusBarZeit::GeaendertFeld), "Geändert");
    EXPECT_NEAR(OffenesProjekt->AktuellesProjekt->Klima.Phi_i_T, 0.71, 1e-12);
    ProjektGeaendert = 0;
}
