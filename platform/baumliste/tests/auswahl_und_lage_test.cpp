// Selection by index, caret, first shown row, scrolling, cell rectangles and hit tests.
#include "baum_test_hilfen.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

const TSteuerVorlage kSteuer[] = {
    {"SftTree/DLL", 200, "", 5, 5, 150, 80, WS_BORDER | WS_TABSTOP | WS_VISIBLE},
};
const TDialogVorlage kVorlage = {
    6005, "Katalog", 0, 0, 160, 90, "MS Sans Serif", 8, WS_CAPTION, kSteuer, std::size(kSteuer)};

struct TKatalog {
    TProtokollDialog dlg{nullptr, kVorlage};
    TSftTree* liste = new TSftTree(&dlg, 200);
    explicit TKatalog(int zeilen = 5) {
        dlg.Create();
        const TBaumSpalte spalten[] = {{80, BL_LINKS, 0, "Name"}, {-1, BL_RECHTS, 0, "Wert"}};
        liste->SendMessage(BLM_SPALTEN_SETZEN, 2, LPARAM(spalten));
        for (int i = 0; i < zeilen; ++i) {
            std::string t = "Zeile " + std::to_string(i) + "\t" + std::to_string(i * 10);
            liste->SendMessage(BLM_ZEILE_ANHAENGEN, 0, LPARAM(t.c_str()));
        }
        Verarbeiten();
    }
};

} // namespace

// SetSelIndexes: count 0 sends nothing, a missing index is not counted, -1 is one message
// for all rows whose answer comes back.
TEST(BaumlisteAuswahl, SetSelIndexesTabelle) {
    TKatalog k;
    TSftTree& t = *k.liste;
    t.SendMessage(BLM_MEHRFACHAUSWAHL, 3);
    struct TFall {
        std::vector<int> indizes;
        int anzahl;
        bool an;
        int erwartet;
        std::vector<int> danach;
    };
    const TFall faelle[] = {
        {{}, 0, true, 0, {}},
        {{1, 7, 3}, 3, true, 2, {1, 3}},
        {{4}, 1, true, 1, {1, 3, 4}},
        {{3}, 1, false, 1, {1, 4}},
        {{}, -1, true, 5, {0, 1, 2, 3, 4}},
        {{}, -1, false, 5, {}},
        {{0, -5}, 2, true, 1, {0}},
    };
    for (const TFall& f : faelle) {
        std::vector<int> ind = f.indizes;
        EXPECT_EQ(t.SetSelIndexes(ind.data(), f.anzahl, f.an), f.erwartet) << f.anzahl;
        EXPECT_EQ(t.AusgewaehlteZeilen(), f.danach);
    }
    EXPECT_EQ(t.SetSelIndexes(nullptr, 3, true), 0);

    // The selected rows by message, ascending, cut to the caller's count.
    int ind[] = {4, 2};
    t.SetSelIndexes(ind, 2, true);
    EXPECT_EQ(t.SendMessage(BLM_AUSWAHL_ANZAHL), 3);
    int rows[2] = {-9, -9};
    EXPECT_EQ(t.SendMessage(BLM_AUSWAHL_LISTE, 2, LPARAM(rows)), 2);
    EXPECT_EQ(rows[0], 0);
    EXPECT_EQ(rows[1], 2);
}

// In one-row selection, selecting a row replaces the selection; all rows cannot be selected.
TEST(BaumlisteAuswahl, EinzelauswahlUndCaret) {
    TKatalog k;
    TSftTree& t = *k.liste;
    EXPECT_EQ(t.SendMessage(BLM_AUSWAHL), -1);
    EXPECT_EQ(t.SendMessage(BLM_AUSWAEHLEN, 2), 2);
    EXPECT_EQ(t.SendMessage(BLM_AUSWAEHLEN, 9), -1);
    EXPECT_EQ(t.SendMessage(BLM_AUSWAHL), 2);
    EXPECT_EQ(t.SendMessage(BLM_CARET_LESEN), 2);
    EXPECT_EQ(t.SendMessage(BLM_AUSWAHL_SETZEN, 1, 3), 3);
    EXPECT_EQ(t.AusgewaehlteZeilen(), (std::vector<int>{3}));
    EXPECT_EQ(t.SendMessage(BLM_AUSWAHL_SETZEN, 1, -1), -1);
    EXPECT_EQ(t.SendMessage(BLM_CARET_SETZEN, 1), 1);
    EXPECT_EQ(t.SendMessage(BLM_CARET_LESEN), 1);
    EXPECT_EQ(t.SendMessage(BLM_AUSWAHL), 3);
    // Programmed changes tell the parent nothing.
    for (const TMeldung& m : k.dlg.meldungen) {
        EXPECT_EQ(m.code, BLN_FOKUS);
    }
}

// Clicks and keys select with notifications; Ctrl and Shift extend in extended selection.
TEST(BaumlisteAuswahl, KlickUndTastenMelden) {
    TKatalog k;
    TSftTree& t = *k.liste;
    t.SendMessage(BLM_MEHRFACHAUSWAHL, 3);
    TRect r;
    ASSERT_TRUE(t.ZellRechteck(1, 0, r));
    BildschirmEingabe(t, WM_LBUTTONDOWN, MK_LBUTTON, TPoint(r.left + 10, r.top + 3));
    BildschirmEingabe(t, WM_LBUTTONUP, 0, TPoint(r.left + 10, r.top + 3));
    ASSERT_TRUE(t.ZellRechteck(3, 1, r));
    BildschirmEingabe(t, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, TPoint(r.left + 10, r.top + 3));
    BildschirmEingabe(t, WM_LBUTTONUP, MK_SHIFT, TPoint(r.left + 10, r.top + 3));
    EXPECT_EQ(t.AusgewaehlteZeilen(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(t.SendMessage(BLM_KLICKSPALTE), 1);
    EXPECT_EQ(t.SendMessage(BLM_KLICKSPALTE_2), 1);
    EXPECT_EQ(t.Caret(), 3);
    k.dlg.meldungen.clear();
    QTest::keyClick(WidgetVon(t), Qt::Key_Down);
    EXPECT_EQ(t.AusgewaehlteZeilen(), (std::vector<int>{4}));
    QTest::keyClick(WidgetVon(t), Qt::Key_Return);
    QTest::keyClick(WidgetVon(t), Qt::Key_F2);
    EXPECT_EQ(k.dlg.meldungen,
              (std::vector<TMeldung>{
                  {200, BLN_AUSWAHL}, {200, BLN_ZEILE_AKTIVIERT}, {200, BLN_ZELLE_DOPPELKLICK}}));
    EXPECT_EQ(t.SendMessage(BLM_MELDUNGSZEILE), 4);

    // Double click on a cell asks for an edit; a right click selects and asks for a menu.
    k.dlg.meldungen.clear();
    ASSERT_TRUE(t.ZellRechteck(0, 1, r));
    TPoint p(r.left + 5, r.top + 3);
    BildschirmEingabe(t, WM_LBUTTONDBLCLK, MK_LBUTTON, p);
    BildschirmEingabe(t, WM_RBUTTONDOWN, MK_RBUTTON, TPoint(p.x, p.y + t.Zeilenhoehe()));
    EXPECT_EQ(k.dlg.meldungen,
              (std::vector<TMeldung>{
                  {200, BLN_ZELLE_DOPPELKLICK}, {200, BLN_AUSWAHL}, {200, BLN_KONTEXT_MAUS}}));
    EXPECT_EQ(t.Auswahl(), 1);
}

// First shown row, scrolling a row into view, cell rectangles of shown and hidden rows, and
// the row and column under a point.
TEST(BaumlisteAuswahl, ObersteZeileRollenUndZellrechteck) {
    TKatalog k(40);
    TSftTree& t = *k.liste;
    int h = t.Zeilenhoehe();
    EXPECT_EQ(t.SendMessage(BLM_OBERSTE_LESEN), 0);
    EXPECT_EQ(t.SendMessage(BLM_OBERSTE_SETZEN, 10), 0);
    EXPECT_EQ(t.SendMessage(BLM_OBERSTE_LESEN), 10);
    EXPECT_EQ(t.SendMessage(BLM_OBERSTE_SETZEN, 99), -1);
    // Past the end the first row stops where the last row fills the bottom.
    t.SendMessage(BLM_OBERSTE_SETZEN, 39);
    int unten = int(t.SendMessage(BLM_OBERSTE_LESEN));
    EXPECT_LT(unten, 39);
    EXPECT_GT(unten, 25);

    int spalte = 0;
    auto* r = reinterpret_cast<const TRect*>(t.SendMessage(BLM_ZELLRECHTECK, 2, LPARAM(&spalte)));
    EXPECT_EQ(r, nullptr);
    t.SendMessage(BLM_ZEILE_ZEIGEN, 2);
    EXPECT_EQ(t.SendMessage(BLM_OBERSTE_LESEN), 2);
    r = reinterpret_cast<const TRect*>(t.SendMessage(BLM_ZELLRECHTECK, 3, LPARAM(&spalte)));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Height(), h);
    EXPECT_EQ(r->Width(), 80);
    TPoint mitte((r->left + r->right) / 2, (r->top + r->bottom) / 2);
    EXPECT_EQ(t.SendMessage(BLM_ZEILE_BEI_PUNKT, 0, MAKELPARAM(mitte.x, mitte.y)), 3);
    EXPECT_EQ(t.SendMessage(BLM_SPALTE_BEI_PUNKT, 0, MAKELPARAM(mitte.x, mitte.y)), 0);
    EXPECT_EQ(t.SendMessage(BLM_SPALTE_BEI_PUNKT, 0, MAKELPARAM(r->right + 5, mitte.y)), 1);
    // Over the heading no row.
    EXPECT_EQ(t.SendMessage(BLM_ZEILE_BEI_PUNKT, 0, MAKELPARAM(mitte.x, 3)), -1);
    // Scrolling down to row 30 puts it at the bottom.
    t.SendMessage(BLM_ZEILE_ZEIGEN, 30);
    spalte = 1;
    r = reinterpret_cast<const TRect*>(t.SendMessage(BLM_ZELLRECHTECK, 30, LPARAM(&spalte)));
    ASSERT_NE(r, nullptr);
    EXPECT_LE(r->bottom, t.GetClientRect().bottom);
    EXPECT_EQ(reinterpret_cast<const TRect*>(t.SendMessage(BLM_ZELLRECHTECK, 30, 0)), nullptr);
}

// Columns: the last one fills the rest; fitting to the contents widens to the longest text.
TEST(BaumlisteAuswahl, SpaltenbreitenUndAnpassen) {
    TKatalog k;
    TSftTree& t = *k.liste;
    std::vector<int> b = t.Spaltenbreiten();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0], 80);
    EXPECT_GT(b[1], 100);
    t.SendMessage(BLM_ZEILE_ANHAENGEN, 0, LPARAM("Eine sehr lange Bezeichnung eines Baustoffs"));
    t.SendMessage(BLM_SPALTEN_ANPASSEN, WPARAM(-1));
    EXPECT_GT(t.Spaltenbreiten()[0], 200);
    // Wider than the control: the filling column keeps a small width and a bar appears.
    EXPECT_GE(t.Spaltenbreiten()[1], 8);
    t.SendMessage(BLM_SPALTE_ZEIGEN, 1);
    TRect r;
    ASSERT_TRUE(t.ZellRechteck(0, 1, r));
    EXPECT_LE(r.right, t.GetClientRect().right);
}

// A character typed on the caret row is told to the parent with its text (a sign on a row
// without rows below it too); Ctrl with a key and the arrow keys are not.
TEST(BaumlisteAuswahl, GetippteZeichenMelden) {
    TKatalog k;
    TSftTree& t = *k.liste;
    struct TFall {
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
        const char* text; // nullptr: no notification
    } const faelle[] = {
        {Qt::Key_7, Qt::NoModifier, "7"},          {Qt::Key_Minus, Qt::NoModifier, "-"},
        {Qt::Key_Comma, Qt::NoModifier, ","},      {Qt::Key_A, Qt::NoModifier, "a"},
        {Qt::Key_C, Qt::ControlModifier, nullptr}, {Qt::Key_Down, Qt::NoModifier, nullptr},
    };
    for (const TFall& f : faelle) {
        k.dlg.meldungen.clear();
        t.Auswaehlen(2);
        QTest::keyClick(WidgetVon(t), f.taste, f.mit);
        const bool zeichen = !k.dlg.meldungen.empty() && k.dlg.meldungen[0].code == BLN_ZEICHEN;
        EXPECT_EQ(zeichen, f.text != nullptr) << int(f.taste);
        if (f.text) {
            EXPECT_EQ(t.Getippt(), f.text);
            EXPECT_EQ(t.Meldungszeile(), 2);
        }
    }
}

// A column widened to its texts keeps a wider width; each text is whole once widened.
TEST(BaumlisteAuswahl, SpalteAufweitenUndZelltextGanz) {
    TKatalog k(3);
    TSftTree& t = *k.liste;
    const std::string lang = "Holzfenster 3-fach WSG (Nr. 3)";
    t.ZellTextSetzen(1, 0, lang.c_str());
    EXPECT_TRUE(t.ZelltextGanz(0, 0));
    EXPECT_FALSE(t.ZelltextGanz(1, 0));
    t.SpalteAufweiten(0);
    EXPECT_TRUE(t.ZelltextGanz(1, 0));
    const int breit = t.Spaltenbreiten()[0];
    EXPECT_GT(breit, 80);
    t.ZellTextSetzen(1, 0, "kurz");
    t.SpalteAufweiten(0);
    EXPECT_EQ(t.Spaltenbreiten()[0], breit);
}
