// A keyboard user sees where the focus is in a wizard: Tab from the page's last field to
// "Weiter" (and on the last page to "Fertig") changes the button on the screen, although it
// carries the default frame all the time; the next Tab takes the frame to "Zurück" or
// "Abbrechen".
#include "platform/formulare/formular.h"
#include "testing/test_hilfen.h"
#include "wizards/sommer_fenster.h"
#include "wizards/sommer_fenster_daten.h"
#include "wizards/sommer_raum.h"
#include "wizards/sommer_raum_daten.h"
#include "wizards/wizard_rahmen.h"
#include "wizards/zodudovu_texte.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

using namespace formulare;

namespace fokusrahmen {

QWidget* RahmenFenster(const TControl* c) {
    return static_cast<QWidget*>(c->Handle());
}

void RahmenTaste(Qt::Key taste, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* ziel = QApplication::focusWidget();
    if (!ziel) {
        ziel = QApplication::activeWindow();
    }
    ASSERT_NE(ziel, nullptr);
    QTest::keyClick(ziel, taste, mod);
}

// Tab until the focus is on the button (at most 40 presses); the button as it looked just
// before, and whether Tab reached it.
bool TabBis(TControl* knopf, QImage& vorher) {
    for (int i = 0; i < 40; ++i) {
        vorher = RahmenFenster(knopf)->grab().toImage();
        RahmenTaste(Qt::Key_Tab);
        if (QApplication::focusWidget() == RahmenFenster(knopf)) {
            return true;
        }
    }
    return false;
}

// On the page shown: Tab from the page to the button that goes on shows its frame, which
// the next Tab takes on to the next button of the row.
template <class Form> void SeitePruefen(Form& f, TBitBtn* geht, const std::string& png) {
    SCOPED_TRACE(png);
    ASSERT_TRUE(geht->Showing());
    ASSERT_TRUE(geht->Default());
    QImage ohne;
    ASSERT_TRUE(TabBis(geht, ohne));
    EXPECT_TRUE(FokusRahmenSichtbar(geht));
    const QImage mit = RahmenFenster(geht)->grab().toImage();
    EXPECT_NE(mit, ohne) << "Tab to the button changed nothing on the screen";
    EXPECT_TRUE(RahmenFenster(&f)->grab().save(
        QString::fromStdString(std::string(KV_TEST_AUSGABE) + "/" + png)));
    RahmenTaste(Qt::Key_Tab);
    EXPECT_FALSE(FokusRahmenSichtbar(geht));
    EXPECT_EQ(RahmenFenster(geht)->grab().toImage(), ohne);
    TControl* naechster = nullptr;
    for (TBitBtn* k : {f.BitBtnZurueck, f.BitBtnAbbrechen}) {
        if (QApplication::focusWidget() == RahmenFenster(k)) {
            naechster = k;
        }
    }
    ASSERT_NE(naechster, nullptr);
    EXPECT_TRUE(FokusRahmenSichtbar(naechster));
}

template <class Form, class Daten, class Start>
void WizardPruefen(Daten& daten, Start start, const std::string& name) {
    SCOPED_TRACE(name);
    bool gelaufen = false;
    TFormModalHaken alt = SetFormModalHaken([&](TForm& form) {
        auto& f = dynamic_cast<Form&>(form);
        auto* w = RahmenFenster(&f);
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
        f.EditName->SetFocus();
        QTest::keyClicks(RahmenFenster(f.EditName), "Bad");
        SeitePruefen(f, f.BitBtnWeiter, name + "_weiter_fokus.png");
        // On to the last page by the mouse, then Tab to "Fertig".
        for (int i = 0; i < 10 && f.BitBtnWeiter->Visible(); ++i) {
            QTest::mouseClick(RahmenFenster(f.BitBtnWeiter), Qt::LeftButton);
        }
        SeitePruefen(f, f.BitBtnFertig, name + "_fertig_fokus.png");
        gelaufen = true;
        f.BitBtnAbbrechen->Click();
    });
    start(&daten, "viruzo.hlp", nullptr);
    SetFormModalHaken(alt);
    EXPECT_TRUE(gelaufen);
}

class WizardFokusrahmen : public ::testing::Test {
protected:
    void SetUp() override { zodudovu::TexteRegistrieren(); }
    void TearDown() override { zodudovu::HilfePfad = nullptr; }
};

} // namespace fokusrahmen

using namespace fokusrahmen;

TEST_F(WizardFokusrahmen, TabAufWeiterUndFertigIstZuSehen) {
    TMessageBoxProtokoll meldungen;
    TRaumWizardDaten raum{};
    WizardPruefen<TFormRaum>(raum, StartRaum, "raum");
    TFensterWizardDaten fenster{};
    WizardPruefen<TFormFenster>(fenster, StartFenster, "fenster");
    EXPECT_TRUE(meldungen.Aufrufe().empty());
}
