// Dragging rows: within one control, and from a control in one MDI child onto a control in
// another, with the drag record, the parent's answer, the drop and the cancel.
#include "baum_test_hilfen.h"

#include "platform/qt/fenster_rahmen.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

const TSteuerVorlage kSteuerA[] = {
    {"SftTree/DLL", 120, "", 2, 2, 120, 80, WS_BORDER | WS_TABSTOP | WS_VISIBLE},
};
const TDialogVorlage kVorlageA = {
    1002, "Projekt", 0, 0, 125, 85, "MS Sans Serif", 8, 0, kSteuerA, std::size(kSteuerA)};
const TSteuerVorlage kSteuerB[] = {
    {"SftTree/DLL", 121, "", 2, 2, 120, 80, WS_BORDER | WS_TABSTOP | WS_VISIBLE},
};
const TDialogVorlage kVorlageB = {
    1008,     "Sommerlicher Wärmeschutz", 0, 0, 125, 85, "MS Sans Serif", 8, 0,
    kSteuerB, std::size(kSteuerB)};

void Fuellen(TBaumliste& b, const char* name) {
    const TBaumSpalte spalte[] = {{-1, BL_LINKS, 0, name}};
    b.SendMessage(BLM_SPALTEN_SETZEN, 1, LPARAM(spalte));
    for (int i = 0; i < 4; ++i) {
        std::string t = std::string(name) + " " + std::to_string(i);
        b.SendMessage(BLM_ZEILE_ANHAENGEN, 0, LPARAM(t.c_str()));
    }
}

TPoint Mitte(TBaumliste& b, int zeile) {
    TRect r;
    EXPECT_TRUE(b.ZellRechteck(zeile, 0, r));
    return TPoint(r.left + 30, (r.top + r.bottom) / 2);
}

std::vector<UINT> Ziehcodes(const std::vector<TMeldung>& m) {
    std::vector<UINT> r;
    for (const auto& x : m) {
        if (x.code >= BLN_ZIEHEN_BEGINN && x.code <= BLN_ZIEHEN_ABBRUCH) {
            r.push_back(x.code);
        }
    }
    return r;
}

struct TZweiFenster {
    TMDIFrame rahmen{"Rahmen", new TMDIClient};
    TProtokollDialog* dlgA = new TProtokollDialog(nullptr, kVorlageA);
    TSftTree* a = new TSftTree(dlgA, 120);
    TProtokollDialog* dlgB = new TProtokollDialog(nullptr, kVorlageB);
    TSftTree* b = new TSftTree(dlgB, 121);
    std::vector<TBaumZiehdaten> protokoll;
    int zielBeimAblegen = -2;

    TZweiFenster() {
        rahmen.Attr.W = 700;
        rahmen.Attr.H = 400;
        EXPECT_TRUE(rahmen.Create());
        auto* ka = new TMDIChild(*rahmen.GetMDIClient(), "Projekt", dlgA);
        auto* kb = new TMDIChild(*rahmen.GetMDIClient(), "Räume", dlgB);
        EXPECT_TRUE(ka->Create());
        EXPECT_TRUE(kb->Create());
        rahmen.GetMDIClient()->TileChildren();
        Fuellen(*a, "Fenster");
        Fuellen(*b, "Raum");
        Verarbeiten();
        // The project editor's answer: over the other window's tree a drop is allowed and
        // the row there is marked; elsewhere none.
        dlgA->handler = [this](int, UINT code) {
            auto* zd = reinterpret_cast<TBaumZiehdaten*>(a->SendMessage(BLM_ZIEHDATEN));
            if (code == BLN_ZIEHEN_BEGINN || code == BLN_ZIEHEN) {
                protokoll.push_back(*zd);
                if (zd->fenster == b->GetHandle()) {
                    TPoint p = zd->punkt;
                    b->ScreenToClient(p);
                    int z = int(b->SendMessage(BLM_ZEILE_BEI_PUNKT, 0, MAKELPARAM(p.x, p.y)));
                    b->SendMessage(BLM_ZIELMARKE, WPARAM(z), 1);
                    zd->erlaubt = z >= 0;
                    zd->cursor = zd->kopieren ? BL_CURSOR_KOPIEREN : BL_CURSOR_VERSCHIEBEN;
                } else {
                    b->SendMessage(BLM_ZIELMARKE, WPARAM(-1), 0);
                    zd->erlaubt = FALSE;
                    zd->cursor = BL_CURSOR_KEIN_ZIEL;
                }
            } else if (code == BLN_ABLEGEN) {
                zielBeimAblegen = int(b->SendMessage(BLM_ZIELZEILE));
                b->SendMessage(BLM_ZIELMARKE, WPARAM(-1), 0);
            } else if (code == BLN_ZIEHEN_ABBRUCH) {
                b->SendMessage(BLM_ZIELMARKE, WPARAM(-1), 0);
            }
        };
    }
    // Starts a drag of row `zeile` of tree a and moves onto row `ziel` of tree b.
    void ZiehenNach(int zeile, int ziel, UINT tasten) {
        TPoint p = Mitte(*a, zeile);
        BildschirmEingabe(*a, WM_LBUTTONDOWN, MK_LBUTTON, p);
        BildschirmEingabe(*a, WM_MOUSEMOVE, MK_LBUTTON, TPoint(p.x + 6, p.y + 2));
        ASSERT_TRUE(a->ZiehtGerade());
        BildschirmEingabe(*b, WM_MOUSEMOVE, MK_LBUTTON | tasten, Mitte(*b, ziel));
    }
};

} // namespace

// A row dragged from the tree of one MDI child onto the tree of another: the source reports
// position, window and copy key, shows the cursor the parent answers, and the drop follows
// where the parent allowed it.
TEST(BaumlisteZiehen, InEinAnderesMdiKind) {
    TZweiFenster f;
    f.ZiehenNach(1, 2, MK_CONTROL);
    ASSERT_EQ(f.protokoll.size(), 2u);
    // First move, still over the source.
    EXPECT_EQ(f.protokoll[0].fenster, f.a->GetHandle());
    EXPECT_EQ(f.protokoll[0].zeile, 1);
    EXPECT_EQ(f.protokoll[0].quellzeile, 1);
    EXPECT_EQ(f.protokoll[0].kopieren, FALSE);
    // Second, over the other window's tree with Ctrl held.
    const TBaumZiehdaten& ueber = f.protokoll[1];
    EXPECT_EQ(ueber.fenster, f.b->GetHandle());
    EXPECT_EQ(ueber.zeile, -1);
    EXPECT_EQ(ueber.kopieren, TRUE);
    TPoint erwartet = Mitte(*f.b, 2);
    f.b->ClientToScreen(erwartet);
    EXPECT_EQ(ueber.punkt, erwartet);
    EXPECT_EQ(f.a->GetCursorId(), BL_CURSOR_KOPIEREN);
    EXPECT_EQ(f.b->Zielzeile(), 2);
    // Without Ctrl the cursor says move.
    BildschirmEingabe(*f.b, WM_MOUSEMOVE, MK_LBUTTON, Mitte(*f.b, 3));
    EXPECT_EQ(f.a->GetCursorId(), BL_CURSOR_VERSCHIEBEN);
    EXPECT_EQ(f.b->Zielzeile(), 3);

    BildschirmEingabe(*f.b, WM_LBUTTONUP, 0, Mitte(*f.b, 3));
    EXPECT_FALSE(f.a->ZiehtGerade());
    EXPECT_EQ(Ziehcodes(f.dlgA->meldungen),
              (std::vector<UINT>{BLN_ZIEHEN_BEGINN, BLN_ZIEHEN, BLN_ZIEHEN, BLN_ABLEGEN}));
    EXPECT_EQ(f.zielBeimAblegen, 3);
    EXPECT_EQ(f.b->Zielzeile(), -1);
    EXPECT_EQ(f.a->SendMessage(BLM_MELDUNGSZEILE), 1);
    EXPECT_EQ(TWindow::GetCapture(), nullptr);
    EXPECT_TRUE(Ziehcodes(f.dlgB->meldungen).empty());
}

// Escape ends the drag with its own code; no drop follows.
TEST(BaumlisteZiehen, EscapeBrichtAb) {
    TZweiFenster f;
    f.ZiehenNach(0, 1, 0);
    EXPECT_EQ(f.b->Zielzeile(), 1);
    QTest::keyClick(WidgetVon(*f.a), Qt::Key_Escape);
    EXPECT_FALSE(f.a->ZiehtGerade());
    EXPECT_EQ(Ziehcodes(f.dlgA->meldungen),
              (std::vector<UINT>{BLN_ZIEHEN_BEGINN, BLN_ZIEHEN, BLN_ZIEHEN_ABBRUCH}));
    EXPECT_EQ(f.b->Zielzeile(), -1);
    // The button released afterwards drops nothing.
    BildschirmEingabe(*f.a, WM_LBUTTONUP, 0, Mitte(*f.a, 0));
    EXPECT_EQ(f.dlgA->meldungen.back().code, BLN_ZIEHEN_ABBRUCH);
    EXPECT_EQ(f.zielBeimAblegen, -2);
}

// Released where the parent refused: the drag ends without a drop. WM_CANCELMODE from the
// parent's handler ends it at once.
TEST(BaumlisteZiehen, VerweigertUndCancelMode) {
    TZweiFenster f;
    TPoint p = Mitte(*f.a, 2);
    BildschirmEingabe(*f.a, WM_LBUTTONDOWN, MK_LBUTTON, p);
    BildschirmEingabe(*f.a, WM_MOUSEMOVE, MK_LBUTTON, TPoint(p.x, p.y + 5));
    EXPECT_EQ(f.a->GetCursorId(), BL_CURSOR_KEIN_ZIEL);
    BildschirmEingabe(*f.a, WM_LBUTTONUP, 0, TPoint(p.x, p.y + 5));
    EXPECT_EQ(Ziehcodes(f.dlgA->meldungen),
              (std::vector<UINT>{BLN_ZIEHEN_BEGINN, BLN_ZIEHEN_ABBRUCH}));

    f.dlgA->meldungen.clear();
    auto vorher = f.dlgA->handler;
    f.dlgA->handler = [&f](int, UINT code) {
        if (code == BLN_ZIEHEN_BEGINN) {
            f.a->SendMessage(WM_CANCELMODE);
        }
    };
    BildschirmEingabe(*f.a, WM_LBUTTONDOWN, MK_LBUTTON, p);
    BildschirmEingabe(*f.a, WM_MOUSEMOVE, MK_LBUTTON, TPoint(p.x, p.y + 5));
    EXPECT_FALSE(f.a->ZiehtGerade());
    BildschirmEingabe(*f.a, WM_MOUSEMOVE, MK_LBUTTON, TPoint(p.x, p.y + 9));
    EXPECT_EQ(Ziehcodes(f.dlgA->meldungen),
              (std::vector<UINT>{BLN_ZIEHEN_BEGINN, BLN_ZIEHEN_ABBRUCH}));
}

// Within one control: where the parent allows the drop the control marks the row under the
// cursor itself; at the drop the parent reads it, and afterwards the mark is gone.
TEST(BaumlisteZiehen, InnerhalbEinerListe) {
    TZweiFenster f;
    int zielBeimAblegen = -2;
    f.dlgA->handler = [&](int, UINT code) {
        auto* zd = reinterpret_cast<TBaumZiehdaten*>(f.a->SendMessage(BLM_ZIEHDATEN));
        if (code == BLN_ZIEHEN_BEGINN || code == BLN_ZIEHEN) {
            zd->erlaubt = zd->fenster == f.a->GetHandle();
            zd->cursor = zd->erlaubt ? BL_CURSOR_VERSCHIEBEN : BL_CURSOR_KEIN_ZIEL;
        } else if (code == BLN_ABLEGEN) {
            zielBeimAblegen = int(f.a->SendMessage(BLM_ZIELZEILE));
        }
    };
    TPoint p = Mitte(*f.a, 0);
    BildschirmEingabe(*f.a, WM_LBUTTONDOWN, MK_LBUTTON, p);
    BildschirmEingabe(*f.a, WM_MOUSEMOVE, MK_LBUTTON, TPoint(p.x + 8, p.y));
    EXPECT_EQ(f.a->Zielzeile(), 0);
    BildschirmEingabe(*f.a, WM_MOUSEMOVE, MK_LBUTTON, Mitte(*f.a, 3));
    EXPECT_EQ(f.a->Zielzeile(), 3);
    // Over the other tree the mark goes.
    BildschirmEingabe(*f.b, WM_MOUSEMOVE, MK_LBUTTON, Mitte(*f.b, 0));
    EXPECT_EQ(f.a->Zielzeile(), -1);
    BildschirmEingabe(*f.a, WM_MOUSEMOVE, MK_LBUTTON, Mitte(*f.a, 2));
    BildschirmEingabe(*f.a, WM_LBUTTONUP, 0, Mitte(*f.a, 2));
    EXPECT_EQ(zielBeimAblegen, 2);
    EXPECT_EQ(f.a->Zielzeile(), -1);
    EXPECT_EQ(f.dlgA->meldungen.back().code, BLN_ABLEGEN);
}
