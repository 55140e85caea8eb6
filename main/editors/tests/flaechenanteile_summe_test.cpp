// The area sections dialog: the share sum that lets it close, new and copied sections with
// their default names and shares, the in-place checks (a name longer than the field is cut),
// deleting with renumbering, the editor taking the sections over, and a picture.
#include "dialog_skript.h"
#include "editor_umgebung.h"
#include "main/editors/flaechenanteile.h"
#include "platform/qt/tastatur_haken.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

TEinfachBauteil* Abschnitt(int nummer, const char* name, double anteil) {
    auto* b = new TEinfachBauteil;
    b->BereichNr = int16_t(nummer);
    TextKopieren(b->Name, sizeof b->Name, name);
    b->Flaechenanteil = anteil;
    return b;
}

// Runs the dialog over the shares and presses OK once; the result of Execute.
int MitAnteilenOk(std::initializer_list<double> anteile, TMessageBoxProtokoll& /*boxen*/) {
    TDialogSkript skript;
    skript.skripte[IDD_FLAECHENBEREICHE] = [](TDialog& d) { Ok(d); };
    TBauteilFlaechenBereicheDialog dlg(nullptr, IDD_FLAECHENBEREICHE);
    int n = 0;
    for (double a : anteile) {
        dlg.Bereiche.Add(Abschnitt(n, "B", a));
        ++n;
    }
    dlg.Auswahl = 0;
    return dlg.Execute();
}

} // namespace

TEST(FlaechenBereicheDialog, SchliesstNurBeiHundertProzent) {
    TEditorUmgebung u;
    struct Fall {
        std::initializer_list<double> anteile;
        int ergebnis;
    };
    const Fall faelle[] = {{{50, 49.96}, IDOK},
                           {{60, 40.04}, IDOK},
                           {{100}, IDOK},
                           {{50, 49.9}, IDCANCEL},
                           {{100.1}, IDCANCEL}};
    for (const Fall& f : faelle) {
        TMessageBoxProtokoll boxen;
        EXPECT_EQ(MitAnteilenOk(f.anteile, boxen), f.ergebnis);
        if (f.ergebnis == IDOK) {
            EXPECT_TRUE(boxen.Aufrufe().empty());
        } else {
            ASSERT_EQ(boxen.Aufrufe().size(), 1u);
            EXPECT_EQ(boxen.Aufrufe()[0].text, Ansi("Die Prozentsumme der Anteile ist nicht 100%"));
            EXPECT_EQ(boxen.Aufrufe()[0].caption, Ansi("Flächenbereiche schließen"));
        }
    }
}

TEST(FlaechenBereicheDialog, NeuKopierenUndLoeschen) {
    TEditorUmgebung u;
    TMessageBoxProtokoll boxen({IDOK});
    TDialogSkript skript;
    std::vector<std::string> vorgaben;
    skript.skripte[IDD_ANTEILAENDERN] = [&](TDialog& d) {
        vorgaben.push_back(EditVon(d, IDC_AA_NAME)->GetTextString() + "|" +
                           EditVon(d, IDC_AA_ANTEIL)->GetTextString() + "|" + d.GetCaption());
        Ok(d);
    };
    TBauteilFlaechenBereicheDialog dlg(nullptr, IDD_FLAECHENBEREICHE);
    dlg.Create();
    // An empty list: OK and the row buttons are off until a section exists.
    EXPECT_FALSE(dlg.ChildWithId(IDOK)->IsWindowEnabled());
    dlg.Neu();
    EXPECT_TRUE(dlg.ChildWithId(IDOK)->IsWindowEnabled());
    dlg.Neu();
    dlg.Baum()->CaretSetzen(0);
    dlg.Kopieren();
    ASSERT_EQ(vorgaben.size(), 3u);
    EXPECT_EQ(vorgaben[0], Ansi("Bereich 1|100.00|Flächenbereich neu"));
    EXPECT_EQ(vorgaben[1], Ansi("Bereich 2|0.00|Flächenbereich neu"));
    EXPECT_EQ(vorgaben[2], Ansi("Bereich 3|0.00|Kopierter Flächenbereich"));
    ASSERT_EQ(dlg.Bereiche.GetItemsInContainer(), 3);
    EXPECT_EQ(dlg.Geaendert, 1);
    EXPECT_EQ(dlg.Baum()->Zeilenzahl(), 3);
    EXPECT_EQ(EditVon(dlg, IDC_FB_SUMME)->GetTextString(), "100.00");

    // Deleting section 1 of three renumbers section 2 to 1.
    dlg.Baum()->CaretSetzen(1);
    dlg.Loeschen();
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(boxen.Aufrufe()[0].text,
              Ansi("Bereich Bereich 2 löschen.\nAlle Bereichs-Daten gehen verloren!"));
    ASSERT_EQ(dlg.Bereiche.GetItemsInContainer(), 2);
    EXPECT_EQ(dlg.Bereiche[1]->BereichNr, 1);
    EXPECT_STREQ(dlg.Bereiche[1]->Name, "Bereich 3");

    // Deleting the last one switches OK off: only Abbruch leaves.
    dlg.Baum()->CaretSetzen(0);
    dlg.Loeschen();
    dlg.Baum()->CaretSetzen(0);
    dlg.Loeschen();
    EXPECT_TRUE(dlg.Bereiche.IsEmpty());
    EXPECT_FALSE(dlg.ChildWithId(IDOK)->IsWindowEnabled());
    EXPECT_EQ(EditVon(dlg, IDC_FB_SUMME)->GetTextString(), "");
}

TEST(FlaechenBereicheDialog, ZellenPruefung) {
    TEditorUmgebung u;
    struct Fall {
        int spalte;
        const char* text;
        const char* fehler; // UTF-8, empty when accepted
    } const faelle[] = {
        {0, "", "Geben Sie einen Namen ein!"},
        {0, "Gefach", ""},
        {1, "-1000", "Wert ist nicht im Bereich zwischen -999 und 999!"},
        {1, "-999", ""},
        {2, "Ja", "Geben Sie entweder 'ja' oder 'nein' ein!"},
        {2, "nein", ""},
        {3, "100.5", "Wert ist nicht im Bereich zwischen 0 und 100!"},
        {3, "0", ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(BereichZelleFehler(f.spalte, f.text), Ansi(f.fehler))
            << f.spalte << " " << f.text;
    }
}

TEST(FlaechenBereicheDialog, LangerNameWirdAufDasFeldGekuerzt) {
    TEditorUmgebung u;
    TBauteilFlaechenBereicheDialog dlg(nullptr, IDD_FLAECHENBEREICHE);
    dlg.Bereiche.Add(Abschnitt(0, "Gefach", 80));
    dlg.Bereiche.Add(Abschnitt(1, "Rippe", 20));
    dlg.Create();
    dlg.ShowWindow(SW_SHOW);
    TSftTree& b = *dlg.Baum();
    b.CaretSetzen(1);
    b.SendMessage(BLM_SPALTE_WAEHLEN, 0);
    // The double click on column 0 of row 1 opens the edit over the cell.
    TRect r;
    ASSERT_TRUE(b.ZellRechteck(1, 0, r));
    BildschirmEingabe(b, WM_LBUTTONDOWN, MK_LBUTTON, TPoint(r.left + 5, r.top + 3));
    BildschirmEingabe(b, WM_LBUTTONUP, 0, TPoint(r.left + 5, r.top + 3));
    BildschirmEingabe(b, WM_LBUTTONDBLCLK, MK_LBUTTON, TPoint(r.left + 5, r.top + 3));
    BildschirmEingabe(b, WM_LBUTTONUP, 0, TPoint(r.left + 5, r.top + 3));
    ASSERT_NE(dlg.ZellEdit, nullptr);
    const std::string lang(60, 'R');
    dlg.ZellEdit->SetText(lang.c_str());
    EXPECT_TRUE(dlg.EditBeenden());
    EXPECT_EQ(dlg.ZellEdit, nullptr);
    EXPECT_EQ(std::string(dlg.Bereiche[1]->Name), std::string(29, 'R'));
    EXPECT_EQ(b.ZellText(1, 0), std::string(29, 'R'));
    EXPECT_EQ(dlg.Geaendert, 1);
}

TEST(FlaechenBereicheDialog, EditorUebernimmtDieBereiche) {
    TEditorUmgebung u;
    std::unique_ptr<TRBauteil> typ(Testwand());
    TBauteilDialog editor(nullptr, IDD_BAUTEIL, typ.get(), 0, nullptr);
    editor.Create();
    TDialogSkript skript;
    int aufruf = 0;
    skript.skripte[IDD_ANTEILAENDERN] = [&](TDialog& d) {
        // The change takes 30 %; the copy keeps the 70 % it is offered.
        if (aufruf++ == 0) {
            EditVon(d, IDC_AA_ANTEIL)->SetText("30");
        }
        Ok(d);
    };
    skript.skripte[IDD_FLAECHENBEREICHE] = [](TDialog& d) {
        auto& f = static_cast<TBauteilFlaechenBereicheDialog&>(d);
        f.Baum()->CaretSetzen(0);
        f.Aendern();
        f.Kopieren();
        Ok(d);
    };
    editor.BereicheBearbeiten();
    ASSERT_EQ(typ->Flaechenanteile.GetItemsInContainer(), 2);
    EXPECT_DOUBLE_EQ(typ->Flaechenanteile[0]->Flaechenanteil, 30);
    EXPECT_DOUBLE_EQ(typ->Flaechenanteile[1]->Flaechenanteil, 70);
    // Copies with their layers, their U-values computed.
    EXPECT_EQ(typ->Flaechenanteile[1]->AnzahlSchichten(), 4);
    EXPECT_GT(typ->Flaechenanteile[1]->U, 0);
    auto* combo = static_cast<TComboBox*>(editor.Steuer(IDC_BT_BEREICHWAHL));
    EXPECT_EQ(combo->GetCount(), 2);
    EXPECT_EQ(editor.Geaendert, 1);
    EXPECT_EQ(GrafikErneuern, 1);
    EXPECT_EQ(u.meldungen.back(), std::make_pair(1, 0));
}

TEST(FlaechenBereicheDialog, Bild) {
    TEditorUmgebung u;
    TBauteilFlaechenBereicheDialog dlg(nullptr, IDD_FLAECHENBEREICHE);
    auto* gefach = Abschnitt(0, "Gefach", 87.5);
    gefach->Gefach = 1;
    gefach->AbstandReferenzlinie = 0;
    dlg.Bereiche.Add(gefach);
    auto* rippe = Abschnitt(1, "Rippe", 12.5);
    rippe->AbstandReferenzlinie = 20;
    dlg.Bereiche.Add(rippe);
    dlg.Auswahl = 0;
    dlg.Create();
    dlg.ShowWindow(SW_SHOW);
    TApplication::PumpWaitingMessages();
    EXPECT_EQ(dlg.Baum()->ZellText(0, 2), "ja");
    EXPECT_EQ(dlg.Baum()->ZellText(1, 1), "20.0");
    EXPECT_EQ(dlg.Baum()->ZellText(1, 3), "12.50");
    EXPECT_TRUE(FensterAlsPNG(dlg, std::string(KV_TEST_AUSGABE) + "/flaechenbereiche.png"));
}

// The number cells of the section table typed as a German consultant types them, key by key
// after a double click on the cell, ended with Enter: the cell keeps every key as typed (a
// decimal comma too, also in a formula) and the section takes the value a German reader means.
TEST(FlaechenBereicheDialog, ZahlzellenMitDezimalkomma) {
    TEditorUmgebung u;
    TBauteilFlaechenBereicheDialog dlg(nullptr, IDD_FLAECHENBEREICHE);
    dlg.Bereiche.Add(Abschnitt(0, "Gefach", 80));
    dlg.Bereiche.Add(Abschnitt(1, "Rippe", 20));
    dlg.Create();
    dlg.ShowWindow(SW_SHOW);
    TSftTree& b = *dlg.Baum();
    const struct {
        const char* text;
        double wert;
    } eingaben[] = {{"1,5*1,5", 2.25},
                    {"2,25", 2.25},
                    {"10*5,5", 55.0},
                    {"1.5*1.5", 2.25},
                    {"(2,5+3,5)*2", 12.0}};
    // Column 1: the distance to the reference line; column 3: the share in percent.
    for (int spalte : {1, 3}) {
        for (const auto& e : eingaben) {
            SCOPED_TRACE(testing::Message() << spalte << ": " << e.text);
            TRect r;
            ASSERT_TRUE(b.ZellRechteck(1, spalte, r));
            const TPoint p(r.left + 5, r.top + 3);
            BildschirmEingabe(b, WM_LBUTTONDOWN, MK_LBUTTON, p);
            BildschirmEingabe(b, WM_LBUTTONUP, 0, p);
            BildschirmEingabe(b, WM_LBUTTONDBLCLK, MK_LBUTTON, p);
            BildschirmEingabe(b, WM_LBUTTONUP, 0, p);
            ASSERT_NE(dlg.ZellEdit, nullptr);
            auto* feld = static_cast<QWidget*>(dlg.ZellEdit->GetHandle());
            QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(feld, e.text);
            EXPECT_EQ(dlg.ZellEdit->GetTextString(), e.text);
            TMessageBoxProtokoll boxen;
            QTest::keyClick(feld, Qt::Key_Return);
            TApplication::PumpWaitingMessages();
            EXPECT_TRUE(boxen.Aufrufe().empty());
            EXPECT_EQ(dlg.ZellEdit, nullptr);
            const TEinfachBauteil& bereich = *dlg.Bereiche[1];
            EXPECT_DOUBLE_EQ(spalte == 1 ? bereich.AbstandReferenzlinie : bereich.Flaechenanteil,
                             e.wert);
        }
    }
}
