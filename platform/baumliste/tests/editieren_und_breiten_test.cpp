// The parent's in-place edit over a cell, ended by Enter, Escape or the focus leaving it;
// and column widths stored in an INI file and read back.
#include "baum_test_hilfen.h"

#include "platform/kern/profile.h"
#include "testing/test_hilfen.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace {

const TSteuerVorlage kSteuer[] = {
    {"SftTree/DLL", 111, "", 5, 5, 200, 90, WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"EDIT", 101, "", 5, 100, 100, 12, WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", IDOK, "OK", 150, 100, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
};
const TDialogVorlage kVorlage = {
    5006,    "Flächenermittlung", 0, 0, 210, 120, "MS Sans Serif", 8, WS_CAPTION,
    kSteuer, std::size(kSteuer)};

// A dialog that edits the cells of its tree list in place as the editors do: an edit 500
// over the cell on the edit request, taken on 15, dropped on 14.
class TZellDialog : public TProtokollDialog {
public:
    TZellDialog() : TProtokollDialog(nullptr, kVorlage) {
        baum = new TSftTree(this, 111);
        handler = [this](int, UINT code) {
            if (code == BLN_ZELLE_DOPPELKLICK) {
                Beginnen();
            } else if (code == BLN_EDIT_ENDE) {
                ergebnisse.push_back("übernommen: " + edit->GetTextString());
                baum->ZellTextSetzen(zeile, spalte, edit->GetTextString().c_str());
                Beenden();
            } else if (code == BLN_EDIT_ABBRUCH) {
                ergebnisse.push_back("verworfen");
                Beenden();
            }
        };
    }
    void Beginnen() {
        zeile = baum->Caret();
        spalte = int(baum->SendMessage(BLM_KLICKSPALTE));
        auto* r = reinterpret_cast<const TRect*>(
            baum->SendMessage(BLM_ZELLRECHTECK, WPARAM(zeile), LPARAM(&spalte)));
        ASSERT_NE(r, nullptr);
        baum->SendMessage(BLM_EDITIEREN, 2);
        edit = new TEdit(baum, 500, baum->ZellText(zeile, spalte).c_str(), r->left, r->top,
                         r->Width(), r->Height() + 4, 80);
        edit->Create();
        edit->SetFocus();
    }
    void Beenden() {
        edit->Destroy();
        delete edit;
        edit = nullptr;
        baum->SendMessage(BLM_EDITIEREN, 0);
    }
    TSftTree* baum;
    TEdit* edit = nullptr;
    int zeile = -1, spalte = -1;
    std::vector<std::string> ergebnisse;
};

QWidget* EditWidget(TEdit& e) {
    return WidgetVon(e);
}

void Doppelklick(TSftTree& b, int zeile, int spalte) {
    TRect r;
    ASSERT_TRUE(b.ZellRechteck(zeile, spalte, r));
    TPoint p(r.left + 20, r.top + 3);
    BildschirmEingabe(b, WM_LBUTTONDOWN, MK_LBUTTON, p);
    BildschirmEingabe(b, WM_LBUTTONUP, 0, p);
    BildschirmEingabe(b, WM_LBUTTONDBLCLK, MK_LBUTTON, p);
    BildschirmEingabe(b, WM_LBUTTONUP, 0, p);
}

} // namespace

// Enter in the edit reports "taken", Escape "not taken"; neither reaches the dialog (it stays
// open), and the edit lies exactly over the cell.
TEST(BaumlisteEditieren, EnterUebernimmtEscapeVerwirft) {
    TZellDialog dlg;
    ASSERT_TRUE(dlg.Create());
    const TBaumSpalte spalten[] = {{75, BL_LINKS, 0, "Nummer"}, {-1, BL_LINKS, 0, "Name"}};
    dlg.baum->SendMessage(BLM_SPALTEN_SETZEN, 2, LPARAM(spalten));
    dlg.baum->SendMessage(BLM_ZEILE_ANHAENGEN, 0, LPARAM("1\tWohnen"));
    dlg.baum->SendMessage(BLM_ZEILE_ANHAENGEN, 0, LPARAM("2\tKochen"));
    Verarbeiten();

    Doppelklick(*dlg.baum, 1, 1);
    ASSERT_NE(dlg.edit, nullptr);
    TRect zelle;
    dlg.baum->ZellRechteck(1, 1, zelle);
    QRect lage = EditWidget(*dlg.edit)->geometry();
    EXPECT_EQ(lage.topLeft(), QPoint(zelle.left, zelle.top));
    EXPECT_EQ(lage.height(), zelle.Height() + 4);
    EXPECT_EQ(dlg.edit->GetTextString(), "Kochen");
    static_cast<QLineEdit*>(EditWidget(*dlg.edit))->setText("Essen");
    QTest::keyClick(EditWidget(*dlg.edit), Qt::Key_Return);
    EXPECT_EQ(dlg.edit, nullptr);
    EXPECT_EQ(dlg.baum->ZellText(1, 1), "Essen");

    Doppelklick(*dlg.baum, 0, 0);
    ASSERT_NE(dlg.edit, nullptr);
    static_cast<QLineEdit*>(EditWidget(*dlg.edit))->setText("99");
    QTest::keyClick(EditWidget(*dlg.edit), Qt::Key_Escape);
    EXPECT_EQ(dlg.edit, nullptr);
    EXPECT_EQ(dlg.baum->ZellText(0, 0), "1");
    EXPECT_EQ(dlg.ergebnisse, (std::vector<std::string>{"übernommen: Essen", "verworfen"}));
    EXPECT_TRUE(dlg.IsWindow());
    EXPECT_FALSE(dlg.baum->Editiert());
    std::vector<UINT> codes;
    for (const auto& m : dlg.meldungen) {
        if (m.code == BLN_EDIT_ENDE || m.code == BLN_EDIT_ABBRUCH) {
            codes.push_back(m.code);
        }
    }
    EXPECT_EQ(codes, (std::vector<UINT>{BLN_EDIT_ENDE, BLN_EDIT_ABBRUCH}));
}

// The focus moving from the edit to another control ends the edit as taken.
TEST(BaumlisteEditieren, FokusverlustUebernimmt) {
    TZellDialog dlg;
    ASSERT_TRUE(dlg.Create());
    QWidget* fenster = WidgetVon(dlg);
    fenster->activateWindow();
    QApplication::setActiveWindow(fenster);
    const TBaumSpalte spalte[] = {{-1, BL_LINKS, 0, "Name"}};
    dlg.baum->SendMessage(BLM_SPALTEN_SETZEN, 1, LPARAM(spalte));
    dlg.baum->SendMessage(BLM_ZEILE_ANHAENGEN, 0, LPARAM("Wohnen"));
    Verarbeiten();
    Doppelklick(*dlg.baum, 0, 0);
    ASSERT_NE(dlg.edit, nullptr);
    ASSERT_TRUE(EditWidget(*dlg.edit)->hasFocus());
    static_cast<QLineEdit*>(EditWidget(*dlg.edit))->setText("Schlafen");
    dlg.ChildWithId(101)->SetFocus();
    EXPECT_EQ(dlg.edit, nullptr);
    EXPECT_EQ(dlg.ergebnisse, (std::vector<std::string>{"übernommen: Schlafen"}));
    EXPECT_EQ(dlg.baum->ZellText(0, 0), "Schlafen");
}

// Widths read from the control, written to an INI value and set again from it on the next
// opening; the filling column is not stored.
TEST(BaumlisteSpalten, BreitenUeberIniDatei) {
    TTestVerzeichnis dir;
    std::string ini = dir.Datei("gebplan.ini");
    const TBaumSpalte vorlage[] = {{150, BL_LINKS, 0, "Raum/Fenster"},
                                   {150, BL_RECHTS, 0, "S"},
                                   {150, BL_RECHTS, 0, "S_max"},
                                   {-1, BL_MITTE, 0, "Erfüllt"}};
    {
        TZellDialog dlg;
        ASSERT_TRUE(dlg.Create());
        dlg.baum->SendMessage(BLM_SPALTEN_SETZEN, 4, LPARAM(vorlage));
        dlg.baum->SpaltenbreiteSetzen(0, 80);
        dlg.baum->SpaltenbreiteSetzen(1, 50);
        dlg.baum->SpaltenbreiteSetzen(2, 41);
        const TBaumSpalte* gelesen = nullptr;
        ASSERT_EQ(dlg.baum->SendMessage(BLM_SPALTEN_LESEN, 0, LPARAM(&gelesen)), 4);
        std::string wert;
        for (int i = 0; i < 3; ++i) {
            wert += (i ? "," : "") + std::to_string(gelesen[i].breite);
        }
        EXPECT_EQ(wert, "80,50,41");
        ASSERT_TRUE(
            WritePrivateProfileString("Einstellungen", "SWWindowSp", wert.c_str(), ini.c_str()));
    }
    char puffer[30] = {};
    GetPrivateProfileString("Einstellungen", "SWWindowSp", "150,150,150", puffer, sizeof puffer,
                            ini.c_str());
    int b[3] = {};
    ASSERT_EQ(std::sscanf(puffer, "%d,%d,%d", &b[0], &b[1], &b[2]), 3);
    TBaumSpalte spalten[4] = {vorlage[0], vorlage[1], vorlage[2], vorlage[3]};
    for (int i = 0; i < 3; ++i) {
        spalten[i].breite = b[i];
    }
    TZellDialog dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.baum->SendMessage(BLM_SPALTEN_SETZEN, 4, LPARAM(spalten));
    std::vector<int> breiten = dlg.baum->Spaltenbreiten();
    EXPECT_EQ(std::vector<int>(breiten.begin(), breiten.begin() + 3),
              (std::vector<int>{80, 50, 41}));
    // The last column fills what is left inside the control's border.
    EXPECT_EQ(breiten[3], dlg.baum->GetClientRect().Width() - 2 - (80 + 50 + 41));
}

// Widths from a hand-edited settings file at the ends of the int range: each column is cut to
// 0 .. 16384 pixels, the list lays out and paints.
TEST(BaumlisteSpalten, BreitenAusserhalbDesBereichsWerdenBegrenzt) {
    const TBaumSpalte spalten[] = {{INT_MAX, BL_LINKS, 0, "A"},
                                   {INT_MIN, BL_RECHTS, 0, "B"},
                                   {INT_MAX, BL_RECHTS, 0, "C"},
                                   {-1, BL_MITTE, 0, "D"}};
    TZellDialog dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.baum->SendMessage(BLM_SPALTEN_SETZEN, 4, LPARAM(spalten));
    dlg.baum->SendMessage(BLM_ZEILENKOPF_BREITE, WPARAM(INT_MAX), 0);
    std::vector<int> breiten = dlg.baum->Spaltenbreiten();
    EXPECT_EQ(std::vector<int>(breiten.begin(), breiten.begin() + 3),
              (std::vector<int>{16384, 0, 16384}));
    dlg.baum->SpaltenbreiteSetzen(1, INT_MAX);
    EXPECT_EQ(dlg.baum->Spaltenbreiten()[1], 16384);
    dlg.baum->UpdateWindow();
}

namespace {

// Rows of a name, a short name and a number, the number in column `zahlenspalte` (1 or 2).
void ZahlenzeilenEinfuegen(TSftTree& baum, int zahlenspalte) {
    const char* const zeilen[][3] = {{"Holzfenster 3-fach WSG (Nr. 1)", "H", "80.00"},
                                     {"Holzfenster 3-fach WSG (Nr. 2)", "", "1234567.89"},
                                     {"Wand", "W", "--"}};
    for (const auto& z : zeilen) {
        const std::string text = std::string(z[0]) + "\t" + z[zahlenspalte == 1 ? 2 : 1] + "\t" +
                                 z[zahlenspalte == 1 ? 1 : 2];
        baum.ZeileEinfuegen(-1, text.c_str());
    }
}

// Drags the right edge of a column's heading by dx pixels, as the user widens or narrows it.
void KopfkanteZiehen(TSftTree& baum, int spalte, int dx) {
    auto* kopf = WidgetVon(baum)->findChild<QHeaderView*>();
    ASSERT_NE(kopf, nullptr);
    const int abschnitt = spalte + 1;
    const QPoint kante(kopf->sectionViewportPosition(abschnitt) + kopf->sectionSize(abschnitt) - 1,
                       kopf->height() / 2);
    QTest::mousePress(kopf->viewport(), Qt::LeftButton, Qt::NoModifier, kante);
    QTest::mouseMove(kopf->viewport(), kante + QPoint(dx / 2, 0));
    QTest::mouseMove(kopf->viewport(), kante + QPoint(dx, 0));
    QTest::mouseRelease(kopf->viewport(), Qt::LeftButton, Qt::NoModifier, kante + QPoint(dx, 0));
    Verarbeiten();
}

} // namespace

// A right-aligned or centred column holds numbers and never shows part of one: a width set or
// read too small, the room the columns before the filling column leave it and the user's drag
// of its heading leave it as wide as its widest number needs. A text column keeps the width it
// was given; without rows a number column has its own width again.
TEST(BaumlisteSpalten, ZahlenspaltenZeigenJedeZahlGanz) {
    struct TFall {
        const char* name;
        std::array<TBaumSpalte, 3> spalten;
        int zahlenspalte;
    };
    const TFall faelle[] = {
        {"feste Zahlenspalte",
         {{{60, BL_LINKS, 0, "Name"}, {12, BL_RECHTS, 0, "Flaeche"}, {-1, BL_LINKS, 0, "Typ"}}},
         1},
        {"mittig",
         {{{60, BL_LINKS, 0, "Name"}, {5, BL_MITTE, 0, "Wert"}, {-1, BL_LINKS, 0, "Typ"}}},
         1},
        {"Füllspalte nach breiten Spalten",
         {{{250, BL_LINKS, 0, "Name"}, {64, BL_LINKS, 0, "Kurz"}, {-1, BL_RECHTS, 0, "A [m2]"}}},
         2},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TZellDialog dlg;
        ASSERT_TRUE(dlg.Create());
        dlg.baum->SpaltenSetzen(f.spalten.data(), 3);
        ZahlenzeilenEinfuegen(*dlg.baum, f.zahlenspalte);
        Verarbeiten();
        const int s = f.zahlenspalte;
        for (int z = 0; z < dlg.baum->Zeilenzahl(); ++z) {
            EXPECT_TRUE(dlg.baum->ZelltextGanz(z, s)) << z << " " << dlg.baum->ZellText(z, s);
        }
        // The text column keeps its given width and cuts the names.
        EXPECT_EQ(dlg.baum->Spaltenbreiten()[0], f.spalten[0].breite);
        // The whole number is in view once the column is scrolled to.
        dlg.baum->SpalteZeigen(s);
        TRect r;
        ASSERT_TRUE(dlg.baum->ZellRechteck(1, s, r));
        EXPECT_LE(r.right, WidgetVon(*dlg.baum)->width());
        EXPECT_GE(r.left, 0);

        // A wider number widens the column; without rows it has its given width again.
        const int vorher = dlg.baum->Spaltenbreiten()[std::size_t(s)];
        dlg.baum->ZellTextSetzen(2, s, "98765432101.25");
        EXPECT_GT(dlg.baum->Spaltenbreiten()[std::size_t(s)], vorher);
        EXPECT_TRUE(dlg.baum->ZelltextGanz(2, s));
        if (s == 2) {
            continue;
        }
        dlg.baum->AlleLoeschen();
        EXPECT_EQ(dlg.baum->Spaltenbreiten()[std::size_t(s)], f.spalten[std::size_t(s)].breite);
        // The user narrows the number column by its heading: it stays whole.
        ZahlenzeilenEinfuegen(*dlg.baum, f.zahlenspalte);
        Verarbeiten();
        KopfkanteZiehen(*dlg.baum, s, -30);
        EXPECT_EQ(dlg.baum->Spaltenbreiten()[std::size_t(s)], vorher);
        EXPECT_TRUE(dlg.baum->ZelltextGanz(1, s));
    }
}

// The user's drag of a heading's edge still narrows a text column and widens a number column.
TEST(BaumlisteSpalten, KopfkanteZiehenAendertDieBreite) {
    TZellDialog dlg;
    ASSERT_TRUE(dlg.Create());
    const TBaumSpalte spalten[] = {
        {120, BL_LINKS, 0, "Name"}, {60, BL_RECHTS, 0, "Flaeche"}, {-1, BL_LINKS, 0, "Typ"}};
    dlg.baum->SpaltenSetzen(spalten, 3);
    ZahlenzeilenEinfuegen(*dlg.baum, 1);
    Verarbeiten();
    KopfkanteZiehen(*dlg.baum, 0, -40);
    EXPECT_EQ(dlg.baum->Spaltenbreiten()[0], 80);
    const int zahl = dlg.baum->Spaltenbreiten()[1];
    KopfkanteZiehen(*dlg.baum, 1, 20);
    EXPECT_EQ(dlg.baum->Spaltenbreiten()[1], zahl + 20);
    // The names cut by the narrowed column end in an ellipsis.
    EXPECT_FALSE(dlg.baum->ZelltextGanz(0, 0));
    const QImage bild = WidgetVon(*dlg.baum)->grab().toImage();
    EXPECT_TRUE(bild.scaled(bild.size() * 3)
                    .save(QString(KV_TEST_AUSGABE) + "/baumliste_zahlenspalten.png"));
}
