// The editors a catalogue window opens with "Ändern", driven with mouse and keys: the editor
// comes up in front of the catalogue and stays open and in front while the user works in it;
// after its OK the catalogue's list shows the stored value at once; and a catalogue record's
// edit leaves the open project's change mark as it was.
#include "bauteil_katalog_umgebung.h"
#include "model/gesamtprojekt.h"
#include "platform/qt/steuer.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QWidget* KatalogWidget(TWindow* w) {
    return static_cast<QWidget*>(w->GetHandle());
}

void KatalogKlick(TWindow* w) {
    QWidget* q = KatalogWidget(w);
    ASSERT_NE(q, nullptr);
    QTest::mouseClick(q, Qt::LeftButton, {}, q->rect().center());
    Verarbeiten();
}

// A click into the first column of a row of a catalogue list.
void ZeileKlicken(TSftTree& l, int zeile) {
    TRect r;
    ASSERT_TRUE(l.ZellRechteck(zeile, 0, r));
    QTest::mouseClick(KatalogWidget(&l), Qt::LeftButton, {}, QPoint(r.left + 20, r.top + 4));
    Verarbeiten();
}

// The fixture catalogues in an MDI frame, with the catalogue services of the shell and an
// open, unchanged project.
struct TKatalogMitProjekt : TKatalogeUmgebung {
    TKatalogMitProjekt() {
        KatalogDiensteEinrichten();
        OffenesProjekt = new TGesamtProjekt(u.verzeichnis.Pfad());
        ProjektGeoeffnet = 1;
        ProjektGeaendert = 0;
    }
    ~TKatalogMitProjekt() {
        delete OffenesProjekt;
        OffenesProjekt = nullptr;
        ProjektGeoeffnet = 0;
    }
    TWindow* Aktiv() { return Client().GetActiveMDIChild(); }
};

} // namespace

TEST(KatalogEditor, FensterEditorVorneUndListeNachOk) {
    TKatalogMitProjekt k;
    TDateiWindow* rahmen = FensterKatalogOeffnen(k.Client());
    Verarbeiten();
    auto* dlg = dynamic_cast<TFensterDialog*>(rahmen->Dialog);
    ASSERT_NE(dlg, nullptr);
    KatalogKlick(dlg->Steuer(IDC_FK_ANWENDER));
    TSftTree& liste = *dlg->Liste();
    ASSERT_EQ(liste.ZellText(0, 0), "Fenster A");
    ZeileKlicken(liste, 0);
    KatalogKlick(dlg->Steuer(IDC_FK_AENDERN));

    // In front of the catalogue, which stays open behind it.
    ASSERT_EQ(FensterWindows.size(), 1u);
    auto* editor = static_cast<TFensterWindow*>(FensterWindows[0]);
    EXPECT_EQ(k.Aktiv(), editor);
    EXPECT_TRUE(KatalogWidget(editor)->isVisible());
    EXPECT_EQ(FensterKatalogOffen, 1);

    // The user works in it: U_W typed into its field.
    QWidget* uw = KatalogWidget(editor->Dialog->Steuer(IDC_FE_UW));
    QTest::mouseClick(uw, Qt::LeftButton, {}, uw->rect().center());
    QTest::keyClick(uw, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(uw, "1.10");
    Verarbeiten();
    ASSERT_EQ(FensterWindows.size(), 1u);
    EXPECT_EQ(k.Aktiv(), editor);
    EXPECT_EQ(FensterKatalogOffen, 1);

    {
        TMessageBoxProtokoll still;
        KatalogKlick(editor->Dialog->Steuer(IDOK));
        EXPECT_TRUE(still.Aufrufe().empty());
    }
    EXPECT_TRUE(FensterWindows.empty());
    // The list shows the stored value without "Suchen", and the file holds it.
    EXPECT_EQ(liste.ZellText(0, 0), "Fenster A");
    EXPECT_EQ(liste.ZellText(0, 2), "1.10");
    TFensterDatei datei(k.u.verzeichnis.Pfad());
    datei.Oeffnen(2);
    ASSERT_GE(datei.Liste.GetItemsInContainer(), 1);
    EXPECT_DOUBLE_EQ(datei.Liste[0]->U_w, 1.1);
    // The catalogue is no part of the project.
    EXPECT_EQ(ProjektGeaendert, 0);
}

TEST(KatalogEditor, BauteilEditorVorneUndProjektUnveraendert) {
    TKatalogMitProjekt k;
    TDateiWindow* rahmen = BauteilKatalogOeffnen(k.Client());
    Verarbeiten();
    auto* dlg = dynamic_cast<TBauteilDateiDialog*>(rahmen->Dialog);
    ASSERT_NE(dlg, nullptr);
    KatalogKlick(dlg->Steuer(IDC_BTK_ANWENDER));
    TSftTree& liste = *dlg->Liste();
    ASSERT_GT(liste.Zeilenzahl(), 1);
    const std::string name = liste.ZellText(0, 0);
    ZeileKlicken(liste, 0);
    KatalogKlick(dlg->Steuer(IDC_BTK_AENDERN));

    ASSERT_EQ(BauteilWindows.size(), 1u);
    auto* editor = static_cast<TBauteilWindow*>(BauteilWindows[0]);
    EXPECT_EQ(k.Aktiv(), editor);
    EXPECT_EQ(editor->Dialog->Bauteil->Name, name);

    // A click into its layer list keeps it open and in front.
    KatalogKlick(editor->Dialog->Schichtbaum());
    ASSERT_EQ(BauteilWindows.size(), 1u);
    EXPECT_EQ(k.Aktiv(), editor);
    EXPECT_EQ(BauteilKatalogOffen, 1);

    {
        TMessageBoxProtokoll still;
        KatalogKlick(editor->Dialog->Steuer(IDOK));
    }
    EXPECT_TRUE(BauteilWindows.empty());
    EXPECT_EQ(liste.ZellText(0, 0), name);
    EXPECT_EQ(ProjektGeaendert, 0);
}
