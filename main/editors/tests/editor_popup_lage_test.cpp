// The popup menus of the editors open at the mouse cursor: a right click on the tree of the
// component editor, the area sections dialog and the summer editor, with the cursor over a
// row.
#include "main/editors/flaechenanteile.h"
#include "platform/baumliste/sfttree.h"
#include "platform/qt/fenster_rahmen.h"
#include "sommer_umgebung.h"

#include <QCursor>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Moves the cursor over the row and clicks the right button there; the menu's hook chooses
// nothing. The cursor's screen position, and in `geoeffnet` whether a menu opened.
QPoint RechtsklickAufZeile(TSftTree& baum, int zeile, bool& geoeffnet) {
    geoeffnet = false;
    TPopupHaken vorher = SetPopupHaken([&](const TMenu&, const std::vector<bool>&) -> UINT {
        geoeffnet = true;
        return 0;
    });
    TRect r;
    EXPECT_TRUE(baum.ZellRechteck(zeile, 0, r));
    QPoint innen(r.left + 13, r.top + 4);
    auto* w = static_cast<QWidget*>(baum.GetHandle());
    QTest::mouseMove(w, innen);
    QTest::mouseClick(w, Qt::RightButton, {}, innen);
    Verarbeiten();
    SetPopupHaken(std::move(vorher));
    return QCursor::pos();
}

void AmZeiger(const QPoint& maus) {
    TPoint p = LetztePopupLage();
    EXPECT_LE(std::abs(p.x - maus.x()), 2) << p.x << " " << maus.x();
    EXPECT_LE(std::abs(p.y - maus.y()), 2) << p.y << " " << maus.y();
}

} // namespace

TEST(EditorPopupLage, BauteilEditorSchichtbaum) {
    TEditorUmgebung u;
    std::unique_ptr<TRBauteil> typ{Testwand()};
    TBauteilDialog dlg(nullptr, IDD_BAUTEIL, typ.get(), 0, nullptr);
    dlg.ProjektBauteil = 0;
    dlg.Create();
    dlg.ShowWindow(SW_SHOW);
    dlg.Neuberechnen(1, 0, 2);
    dlg.SchichtenAnzeigen();
    Verarbeiten();
    bool geoeffnet = false;
    QPoint maus = RechtsklickAufZeile(*dlg.Schichtbaum(), 1, geoeffnet);
    EXPECT_TRUE(geoeffnet);
    AmZeiger(maus);
}

TEST(EditorPopupLage, FlaechenbereicheUndSommerEditor) {
    {
        TEditorUmgebung u;
        TBauteilFlaechenBereicheDialog dlg(nullptr, IDD_FLAECHENBEREICHE);
        for (int i = 0; i < 2; ++i) {
            auto* b = new TEinfachBauteil;
            b->BereichNr = int16_t(i);
            TextKopieren(b->Name, sizeof b->Name, i ? "Gefach" : "Holz");
            b->Flaechenanteil = 50;
            dlg.Bereiche.Add(b);
        }
        dlg.Auswahl = 0;
        dlg.Create();
        dlg.ShowWindow(SW_SHOW);
        Verarbeiten();
        bool geoeffnet = false;
        QPoint maus = RechtsklickAufZeile(*dlg.Baum(), 1, geoeffnet);
        EXPECT_TRUE(geoeffnet);
        AmZeiger(maus);
        dlg.Destroy();
    }
    {
        TSommerWelt w;
        bool geoeffnet = false;
        QPoint maus = RechtsklickAufZeile(*w.d().Baum(), 1, geoeffnet);
        EXPECT_TRUE(geoeffnet);
        AmZeiger(maus);
    }
}
