// The popup menus of the editors open at the mouse cursor: a right click on the tree of the
// component editor, the area sections dialog and the summer editor, with the cursor over a
// row.
#include "main/editors/flaechenanteile.h"
#include "platform/baumliste/sfttree.h"
#include "platform/qt/fenster_rahmen.h"
#include "sommer_umgebung.h"

#include <QCursor>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Moves the cursor over the row and clicks the right button there; the menu's hook chooses
// nothing. The cursor's screen position, and in `geoeffnet` whether a menu opened.
QPoint RechtsklickAufZeile(TSftTree& baum, int zeile, bool& geoeffnet) {
    // Reset first so that a click that opens no menu reports false; the hook below can only set it
    // to true.
    geoeffnet = false;
    // The hook stands in for showing the menu. Returning 0 chooses no command, so the click
    // changes nothing in the editor. The hook that was set before is kept so it can be put back.
    TPopupHaken vorher = SetPopupHaken([&](const TMenu&, const std::vector<bool>&) -> UINT {
        geoeffnet = true;
        return 0;
    });
    TRect r;
    EXPECT_TRUE(baum.ZellRechteck(zeile, 0, r));
    // A point 13 to the right of and 4 below the cell's top left corner, inside the first cell of
    // the row, so the click hits that row and not a border.
    QPoint innen(r.left + 13, r.top + 4);
    auto* w = static_cast<QWidget*>(baum.GetHandle());
    // The cursor is moved before the click, so QCursor::pos() afterwards is the point where the
    // menu is expected to open.
    QTest::mouseMove(w, innen);
    QTest::mouseClick(w, Qt::RightButton, {}, innen);
    // Queued events must run while this hook is still set, or the popup request would reach the
    // previous hook.
    Verarbeiten();
    // The previous hook is put back so that later clicks and tests are not answered by this one.
    SetPopupHaken(std::move(vorher));
    return QCursor::pos();
}

void AmZeiger(const QPoint& maus) {
    // The last popup position may differ from the cursor by at most 2 pixels on each axis.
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
    // The layers are shown first so that the tree has a row 1 to click.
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
        // Two sections of 50 each give the tree a row 1 to click.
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
        // Destroyed inside this block, while the environment u still exists.
        dlg.Destroy();
    }
    {
        TSommerWelt w;
        bool geoeffnet = false;
        // Row 1 of the summer editor's tree, which TSommerWelt provides.
        QPoint maus = RechtsklickAufZeile(*w.d().Baum(), 1, geoeffnet);
        EXPECT_TRUE(geoeffnet);
        AmZeiger(maus);
    }
}

// The layer tree's popup offers the section's temperature profile and Glaser diagram: chosen
// there, each opens its window in the frame.
TEST(EditorPopupLage, TemperaturverlaufUndGlaserAusDemSchichtmenue) {
    TEditorUmgebung u;
    TProjektMitWand p(u.verzeichnis.Pfad());
    p.wand->Flaechenanteile[0]->Berechnungen(p.wand->Klima, p.wand->Temperaturen, 0.13, 0.04, 0, 0,
                                             false, 1, 0, 1);
    TMDIFrame rahmen("viruzo", new TMDIClient);
    rahmen.Attr.W = 1024;
    rahmen.Attr.H = 740;
    rahmen.Create();
    rahmen.ShowWindow(SW_SHOW);
    TBauteilWindow* f = BauteilEditorOeffnen(*rahmen.GetMDIClient(), p.wand, nullptr, 1);
    ASSERT_NE(f, nullptr);
    TBauteilDialog& e = *f->Dialog;
    e.WerteAnzeigen(1, 1, 0, 2);
    e.SchichtenAnzeigen();
    Verarbeiten();
    // Four OK answers are ready in case message boxes appear; the check after the loop requires
    // that none did.
    TMessageBoxProtokoll boxen({IDOK, IDOK, IDOK, IDOK});
    TDialogSkript skript;

    struct TFall {
        UINT befehl;
        const char* eintrag;
        const char* titel;
        const char* bild;
    };
    const TFall faelle[] = {
        {12305, "Temperaturverlauf im Bauteil", "Temperaturverlauf in Bauteil Testwand",
         "/bauteileditor_temperaturverlauf.png"},
        {12306, "Glaser-Diagramm", "Glaser-Diagramm: Bauteil Testwand",
         "/bauteileditor_glaser.png"},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.titel);
        std::vector<std::string> eintraege;
        bool frei = false;
        // This hook records every entry's text and whether the case's command is enabled (f holds
        // one flag per item position), then returns that command as if the user had chosen it.
        TPopupHaken vorher = SetPopupHaken([&](const TMenu& m, const std::vector<bool>& f) {
            for (int i = 0; i < m.GetMenuItemCount(); ++i) {
                eintraege.push_back(m.GetMenuString(i));
                if (m.GetMenuItemID(i) == fall.befehl) {
                    frei = f[std::size_t(i)];
                }
            }
            return fall.befehl;
        });
        TRect r;
        ASSERT_TRUE(e.Schichtbaum()->ZellRechteck(1, 0, r));
        auto* w = static_cast<QWidget*>(e.Schichtbaum()->GetHandle());
        QTest::mouseMove(w, QPoint(r.left + 10, r.top + 3));
        QTest::mouseClick(w, Qt::RightButton, {}, QPoint(r.left + 10, r.top + 3));
        Verarbeiten();
        SetPopupHaken(std::move(vorher));
        EXPECT_TRUE(frei);
        EXPECT_NE(std::find(eintraege.begin(), eintraege.end(), fall.eintrag), eintraege.end());
        TMDIChild* neu = nullptr;
        for (TMDIChild* k : rahmen.GetMDIClient()->GetMDIChildren()) {
            // The new window is found by its caption. If several windows match, the last one found
            // is used.
            if (k->GetCaption() == fall.titel) {
                neu = k;
            }
        }
        ASSERT_NE(neu, nullptr);
        // Each window gets the same size before its image is taken.
        neu->MoveWindow(TRect(0, 0, 900, 640));
        Verarbeiten();
        QImage bild = static_cast<QWidget*>(neu->GetHandle())->grab().toImage();
        // The image is saved to the test output folder. The test checks only that the save
        // succeeds, not what the image contains.
        EXPECT_TRUE(bild.save(QString(KV_TEST_AUSGABE) + fall.bild));
    }
    // An empty log shows that neither menu command raised a message box.
    EXPECT_TRUE(boxen.Aufrufe().empty());
    // The windows opened from the menu are closed first; the editor frame f closes last.
    for (TMDIChild* k : rahmen.GetMDIClient()->GetMDIChildren()) {
        if (k != f) {
            k->Schliessen();
        }
    }
    e.Geaendert = 0;
    f->Schliessen();
    Verarbeiten();
}
