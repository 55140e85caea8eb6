// A placed window dragged from the project window's envelope tree, in another MDI child, onto
// a room of the summer editor: the editor's tree marks the room under the cursor, and the drop
// adds the window to that room with the placed window's data.
#include "main/shell/projekt_fenster.h"
#include "sommer_umgebung.h"

#include <gtest/gtest.h>

namespace {

TPoint Mitte(TBaumliste& b, int zeile) {
    TRect r;
    EXPECT_TRUE(b.ZellRechteck(zeile, 0, r));
    return TPoint(r.left + 30, (r.top + r.bottom) / 2);
}

} // namespace

TEST(SommerEditorAblage, ProjektfensterAusDerHuelle) {
    TSommerWelt w;
    auto* projekt = new TProjektDialog(nullptr);
    auto* kind = new TMDIChild(*w.rahmen.GetMDIClient(), "Projekt", projekt);
    ASSERT_TRUE(kind->Create());
    w.rahmen.GetMDIClient()->TileChildren();
    w.p.fassade->BaumZustand = 1;
    projekt->HuellflaechenBaumFuellen();
    Verarbeiten();
    TSftTree& huelle = *projekt->HuellBaum();
    // Row 0 the facade, rows 1 and 2 its placed windows.
    ASSERT_GE(huelle.Zeilenzahl(), 3);
    TSftTree& raeume = w.baum();
    w.p.pf[1]->A = 3.25;
    std::strcpy(w.p.pf[1]->Name, "Fenster Sued");

    const TPoint p = Mitte(huelle, 2);
    BildschirmEingabe(huelle, WM_LBUTTONDOWN, MK_LBUTTON, p);
    BildschirmEingabe(huelle, WM_MOUSEMOVE, MK_LBUTTON, TPoint(p.x + 6, p.y + 2));
    ASSERT_TRUE(huelle.ZiehtGerade());
    ASSERT_EQ(projekt->PFenster, w.p.pf[1]);
    // Over the room "Schlafen" of the summer editor: the drop is allowed and the row marked.
    BildschirmEingabe(raeume, WM_MOUSEMOVE, MK_LBUTTON, Mitte(raeume, 3));
    EXPECT_EQ(huelle.GetCursorId(), BL_CURSOR_VERSCHIEBEN);
    EXPECT_EQ(raeume.Zielzeile(), 3);
    BildschirmEingabe(raeume, WM_LBUTTONUP, 0, Mitte(raeume, 3));
    Verarbeiten();

    ASSERT_EQ(w.schlafen->Fenster.GetItemsInContainer(), 2);
    TSWFenster* neu = w.d().Fenster;
    ASSERT_NE(neu, nullptr);
    EXPECT_STREQ(neu->Name, "Fenster Sued");
    EXPECT_DOUBLE_EQ(neu->A, 3.25);
    EXPECT_EQ(neu->RaumNummer, w.schlafen->Nummer);
    EXPECT_EQ(w.schlafen->BaumZustand, 1);
    EXPECT_EQ(w.Zelle(5, 0), "Fenster Sued");
    EXPECT_EQ(raeume.Zielzeile(), -1);
    EXPECT_EQ(w.u.meldungen.back(), std::make_pair(2, 0));
    // The envelope itself is unchanged.
    EXPECT_EQ(w.p.v->PFenster->GetItemsInContainer(), 2);

    // Without a placed window selected (the facade dragged) the summer tree refuses.
    const TPoint q = Mitte(huelle, 0);
    BildschirmEingabe(huelle, WM_LBUTTONDOWN, MK_LBUTTON, q);
    BildschirmEingabe(huelle, WM_MOUSEMOVE, MK_LBUTTON, TPoint(q.x + 6, q.y + 2));
    BildschirmEingabe(raeume, WM_MOUSEMOVE, MK_LBUTTON, Mitte(raeume, 0));
    EXPECT_EQ(huelle.GetCursorId(), BL_CURSOR_KEIN_ZIEL);
    BildschirmEingabe(raeume, WM_LBUTTONUP, 0, Mitte(raeume, 0));
    EXPECT_EQ(w.wohnen->Fenster.GetItemsInContainer(), 2);
    EXPECT_EQ(w.p.v->SWFenster->GetItemsInContainer(), 4);
    w.Bild("sommereditor_mit_projekt.png");
    // The project child goes with the frame: its close permission would close the project.
}
