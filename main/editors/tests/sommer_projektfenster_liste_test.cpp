// The list of placed windows the summer editor offers for a room: windows of one type carry
// one name, so each entry says which window it is (facade, number among those of its name,
// area), and the one the user picks by keys is the one the room gets.
#include "model/platziert_name.h"
#include "sommer_umgebung.h"

#include <QComboBox>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>

namespace {

QWidget* SommerWidget(TWindow* f) {
    return f ? static_cast<QWidget*>(f->GetHandle()) : nullptr;
}

} // namespace

TEST(SommerProjektfensterListe, FensterEinesTypsUnterscheidbarUndRichtigZugeordnet) {
    TSommerWelt w;
    // A third window of the type, of the first one's size: only its number sets it apart.
    TPFenster* dritter = w.p.FensterPlatzieren(2.0, 4.0);
    dritter->F_C2 = 0.5;
    // As the windows of a house often read: one name for all.
    for (TPFenster* f : {w.p.pf[0], w.p.pf[1], dritter}) {
        std::strcpy(f->Name, "Kunststofffenster 3-fach WSG");
    }
    const std::vector<std::string> erwartet = {
        "Kunststofffenster 3-fach WSG (Südfassade, Nr. 1, 2,00 m²)",
        "Kunststofffenster 3-fach WSG (Südfassade, Nr. 2, 3,00 m²)",
        "Kunststofffenster 3-fach WSG (Südfassade, Nr. 3, 2,00 m²)",
    };

    TDialogSkript skript;
    std::vector<std::string> eintraege;
    skript.skripte[IDD_PFENSTER_RAUM] = [&](TDialog& dlg) {
        auto* liste = static_cast<TComboBox*>(dlg.GetDlgItem(IDC_FR_FENSTER));
        for (int i = 0; i < liste->GetCount(); ++i) {
            eintraege.push_back(Utf8(liste->GetStringText(i)));
        }
        // The user picks the third window and the second room by keys, then clicks OK.
        QWidget* fenster = SommerWidget(liste);
        ASSERT_NE(fenster, nullptr);
        QTest::keyClick(fenster, Qt::Key_Down);
        QTest::keyClick(fenster, Qt::Key_Down);
        QTest::keyClick(SommerWidget(dlg.GetDlgItem(IDC_FR_RAEUME)), Qt::Key_Down);
        TApplication::PumpWaitingMessages();
        QImage bild = SommerWidget(&dlg)->grab().toImage();
        EXPECT_TRUE(bild.save(QString(KV_TEST_AUSGABE) + "/sommer_projektfenster_liste.png"));
        QTest::mouseClick(SommerWidget(dlg.GetDlgItem(IDOK)), Qt::LeftButton);
    };
    const int vorher = w.schlafen->Fenster.GetItemsInContainer();
    QTest::mouseClick(SommerWidget(w.d().GetDlgItem(IDC_SW_PROJEKTFENSTER)), Qt::LeftButton);
    Verarbeiten();

    ASSERT_EQ(skript.geoeffnet, std::vector<int>{IDD_PFENSTER_RAUM});
    EXPECT_EQ(eintraege, erwartet);
    // The list's lines are the model's names of the placed windows.
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        EXPECT_EQ(eintraege[i], Utf8(PlatziertBezeichnung(*w.p.v, *(*w.p.v->PFenster)[int(i)])));
    }
    ASSERT_EQ(w.schlafen->Fenster.GetItemsInContainer(), vorher + 1);
    const TSWFenster* neu = w.d().Fenster;
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->RaumNummer, w.schlafen->Nummer);
    EXPECT_DOUBLE_EQ(neu->A, 2.0);
    EXPECT_DOUBLE_EQ(neu->F_C, 0.5);
}

// Three placed windows of one type taken into one room: the room's tree shows three different
// lines, each read whole in the name column as the editor shows it; renaming one in place
// starts from its own name.
TEST(SommerProjektfensterListe, DreiGleichnamigeFensterImBaumUnterscheidbar) {
    TSommerWelt w;
    TPFenster* dritter = w.p.FensterPlatzieren(2.0, 4.0);
    std::vector<TPFenster*> platziert = {w.p.pf[0], w.p.pf[1], dritter};
    for (TPFenster* f : platziert) {
        std::strcpy(f->Name, "Kunststofffenster 3-fach WSG");
    }
    const int vorher = w.schlafen->Fenster.GetItemsInContainer();
    for (TPFenster* f : platziert) {
        ASSERT_NE(w.p.v->SWFensterNeu(w.schlafen, false, f), nullptr);
    }
    w.d().Aktualisieren();
    Verarbeiten();
    ASSERT_EQ(w.schlafen->Fenster.GetItemsInContainer(), vorher + 3);
    TSftTree& baum = w.baum();
    const int raum = w.d().ZeileSuchen(w.schlafen->Nummer, 0);
    ASSERT_GE(raum, 0);
    baum.Aufklappen(raum, true);
    Verarbeiten();
    std::vector<std::string> zeilen;
    const int breite = static_cast<QWidget*>(baum.GetHandle())->width();
    for (int z = raum + 1 + vorher; z < raum + 1 + vorher + 3; ++z) {
        zeilen.push_back(w.Zelle(z, 0));
        EXPECT_TRUE(baum.ZelltextGanz(z, 0)) << w.Zelle(z, 0);
        TRect r;
        ASSERT_TRUE(baum.ZellRechteck(z, 0, r));
        EXPECT_LE(r.right, breite);
    }
    EXPECT_EQ(zeilen, (std::vector<std::string>{
                          "Kunststofffenster 3-fach WSG (Nr. 1, 2,00 m²)",
                          "Kunststofffenster 3-fach WSG (Nr. 2, 3,00 m²)",
                          "Kunststofffenster 3-fach WSG (Nr. 3, 2,00 m²)",
                      }));
    w.Bild("sommer_baum_drei_fenster.png");
    // F2 on the second of them: the edit holds the window's own name.
    w.Waehlen(raum + 1 + vorher + 1);
    QTest::keyClick(static_cast<QWidget*>(baum.GetHandle()), Qt::Key_F2);
    Verarbeiten();
    ASSERT_NE(w.d().EditFeld, nullptr);
    EXPECT_EQ(w.d().EditFeld->GetTextString(), "Kunststofffenster 3-fach WSG");
    w.d().EvEditAbbruch();
}
