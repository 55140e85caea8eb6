#include "main/resources/viruzo_texte.h"
#include "main/shell/aufmass_dialog.h"
#include "model/dimlinie.h"
#include "model/physics/tests/bilanz_testgebaeude.h"
#include "model/platziert_name.h"
#include "model/wertebereiche.h"
#include "platform/kern/text.h"
#include "platform/qt/anwendung.h"
#include "platform/qt/tastatur_haken.h"
#include "shell_umgebung.h"
#include "testing/test_hilfen.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

TDimVolumen* Linie(TISListImp<TDimVolumen>& l, const char* name, double wert) {
    auto* d = new TDimVolumen;
    TextKopieren(d->Name, sizeof d->Name, Utf8NachAnsi(name));
    d->Nummer = std::int16_t(l.GetItemsInContainer());
    d->Wert = wert;
    l.Add(d);
    return d;
}

void Doppelklick(TSftTree& b, int zeile, int spalte) {
    TRect r;
    ASSERT_TRUE(b.ZellRechteck(zeile, spalte, r));
    TPoint p(r.left + 5, r.top + 3);
    BildschirmEingabe(b, WM_LBUTTONDOWN, MK_LBUTTON, p);
    BildschirmEingabe(b, WM_LBUTTONUP, 0, p);
    BildschirmEingabe(b, WM_LBUTTONDBLCLK, MK_LBUTTON, p);
    BildschirmEingabe(b, WM_LBUTTONUP, 0, p);
}

// The dialog shown without its modal loop over a list the test owns.
struct TAufmass {
    TAufmass(int modus, long nummer, std::vector<std::pair<const char*, double>> zeilen,
             double lg = 0.0, bool lgZeigen = false, bool lgGefordert = false,
             const std::string& abzuege = "") {
        ViruzoTexteRegistrieren();
        for (auto& [n, w] : zeilen) {
            Linie(linien, n, w);
        }
        dlg = std::make_unique<TFlaechenVolumenDialog>(nullptr, IDD_FLAECHEN_VOLUMEN, &linien,
                                                       nummer, "Haus", modus, lg, lgZeigen);
        dlg->l_gGefordert = lgGefordert;
        dlg->Abzuege = abzuege;
        EXPECT_TRUE(dlg->Create());
        dlg->ShowWindow(SW_SHOW);
        TApplication::PumpWaitingMessages();
    }
    std::vector<std::string> Spalte(int s) const {
        std::vector<std::string> t;
        for (int r = 0; r < dlg->Baum()->Zeilenzahl(); ++r) {
            t.push_back(dlg->Baum()->ZellText(r, s));
        }
        return t;
    }
    TEdit& Edit(int id) const { return *dynamic_cast<TEdit*>(dlg->ChildWithId(id)); }

    TShellUmgebung umgebung;
    TISListImp<TDimVolumen> linien;
    std::unique_ptr<TFlaechenVolumenDialog> dlg;
};

std::string A(const char* s) {
    return Utf8NachAnsi(s);
}

} // namespace

// Volume mode: caption, column titles, the sum, the formula part collapsed; a new line in a
// list of two is "Volumen 3" at position 2 and becomes current.
TEST(Aufmass, NeueZeileImVolumenmodus) {
    TAufmass t(AUFMASS_VOLUMEN, 0, {{"Keller", 100.0}, {"EG", 250.5}});
    EXPECT_EQ(t.dlg->GetCaption(), "Volumenberechnung: Haus");
    EXPECT_EQ(AnsiNachUtf8(t.dlg->Baum()->Ueberschrift(2)), "Volumen [m³]");
    EXPECT_FALSE(t.dlg->Erweitert);
    EXPECT_EQ(t.dlg->GetClientRect().Height(), t.dlg->HoeheKlein);
    EXPECT_FALSE(t.dlg->ChildWithId(109)->IsWindowVisible());
    EXPECT_EQ(t.Spalte(2), (std::vector<std::string>{"100.000", "250.500"}));
    t.dlg->Neu();
    ASSERT_EQ(t.linien.GetItemsInContainer(), 3);
    EXPECT_STREQ(t.linien[2]->Name, "Volumen 3");
    EXPECT_EQ(t.linien[2]->Nummer, 2);
    EXPECT_EQ(t.dlg->Aktuell, 2);
    EXPECT_EQ(t.dlg->Baum()->Auswahl(), 2);
    EXPECT_EQ(t.Spalte(1).back(), "Volumen 3");
}

// Area mode: the number cells are "<element>.<row>", empty for element number 0; the
// glazing perimeter is shown only when asked for.
TEST(Aufmass, FlaechennummernUndUmfang) {
    {
        TAufmass t(AUFMASS_FLAECHE, 7, {{"Teil a", 1.0}, {"Teil b", 2.0}}, 4.5, true);
        EXPECT_EQ(t.dlg->GetCaption(), A("Flächenberechnung: Haus"));
        EXPECT_EQ(t.Spalte(0), (std::vector<std::string>{"7.1", "7.2"}));
        EXPECT_EQ(t.Edit(109).GetTextString(), "7");
        EXPECT_EQ(t.Edit(115).GetTextString(), "4.50");
        EXPECT_TRUE(t.dlg->ChildWithId(115)->IsWindowVisible());
        t.dlg->Neu();
        EXPECT_STREQ(t.linien[2]->Name, A("Fläche 3").c_str());
        EXPECT_EQ(t.Spalte(0).back(), "7.3");
        // The element number typed into edit 109 renumbers every row.
        t.Edit(109).SetText("12");
        EXPECT_EQ(t.dlg->Nummer, 12);
        EXPECT_EQ(t.Spalte(0), (std::vector<std::string>{"12.1", "12.2", "12.3"}));
    }
    TAufmass t(AUFMASS_FLAECHE, 0, {{"Teil a", 1.0}, {"Teil b", 2.0}});
    EXPECT_EQ(t.Spalte(0), (std::vector<std::string>{"", ""}));
    EXPECT_FALSE(t.dlg->ChildWithId(115)->IsWindowVisible());
}

// The area of a window whose type takes the glazing edge into U_w: while l_g is 0 the dialog
// asks for it and says why; typing a length into the field takes the request away, and OK
// hands the length back. A window of another type, or one with l_g, is asked nothing.
TEST(Aufmass, FensterOhneUmfangFragtNachLg) {
    const std::string frage = A("Geben Sie die Umfangslänge l_g der Verglasung ein!");
    const std::string flaeche = A("Geben Sie die Fläche inclusive");
    {
        TAufmass t(AUFMASS_FLAECHE, 3, {{"Fenster", 2.0}}, 0.0, true, true);
        EXPECT_EQ(t.dlg->HinweisAnzeige().rfind(frage, 0), 0u) << t.dlg->HinweisAnzeige();
        EXPECT_TRUE(t.dlg->ChildWithId(581)->IsWindowVisible());
        EXPECT_TRUE(FensterAlsPNG(*t.dlg, std::string(KV_TEST_AUSGABE) + "/aufmass_lg_fehlt.png"));
        auto* feld = static_cast<QWidget*>(t.Edit(115).GetHandle());
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_End);
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(feld, Qt::Key_Backspace);
        }
        QTest::keyClicks(feld, "5.6");
        TApplication::PumpWaitingMessages();
        EXPECT_EQ(t.dlg->HinweisAnzeige().rfind(flaeche, 0), 0u) << t.dlg->HinweisAnzeige();
        // Emptied again, the request is back.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(feld, Qt::Key_Backspace);
        }
        TApplication::PumpWaitingMessages();
        EXPECT_EQ(t.dlg->HinweisAnzeige().rfind(frage, 0), 0u);
        QTest::keyClicks(feld, "5.6");
        t.dlg->CmOk();
        EXPECT_DOUBLE_EQ(t.dlg->l_g, 5.6);
    }
    for (auto [lg, gefordert] : {std::pair{4.5, true}, std::pair{0.0, false}}) {
        TAufmass t(AUFMASS_FLAECHE, 3, {{"Fenster", 2.0}}, lg, true, gefordert);
        EXPECT_EQ(t.dlg->HinweisAnzeige().rfind(flaeche, 0), 0u) << lg << " " << gefordert;
    }
}

// A value cell takes numbers up to 999999.99 (the range of the line's record that the readers
// check); beyond, the range message names the quantity, the value and the limits with decimal
// commas, and the cell stays in editing.
TEST(Aufmass, WertebereichDerWertzelle) {
    TAufmass t(AUFMASS_VOLUMEN, 0, {{"EG", 1.0}});
    for (const char* eingabe : {"1000000", "-1000000"}) {
        TMessageBoxProtokoll boxen;
        Doppelklick(*t.dlg->Baum(), 0, 2);
        ASSERT_NE(t.dlg->ZellEdit, nullptr);
        t.dlg->ZellEdit->SetText(eingabe);
        EXPECT_FALSE(t.dlg->EditBeenden());
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text,
                  A((std::string("Volumen ") + eingabe +
                     " m³ ist nicht im Bereich zwischen\n\n-999999,99 und 999999,99 m³!")
                        .c_str()));
        EXPECT_EQ(boxen.Aufrufe()[0].caption, A("Eingabe-Prüfung"));
        EXPECT_TRUE(boxen.Aufrufe()[0].type & MB_TASKMODAL);
        EXPECT_NE(t.dlg->ZellEdit, nullptr);
        t.dlg->EditAbbrechen();
    }
    Doppelklick(*t.dlg->Baum(), 0, 2);
    ASSERT_NE(t.dlg->ZellEdit, nullptr);
    t.dlg->ZellEdit->SetText("999999.5");
    EXPECT_TRUE(t.dlg->EditBeenden());
    EXPECT_DOUBLE_EQ(t.linien[0]->Wert, 999999.5);
    EXPECT_EQ(t.Spalte(2), (std::vector<std::string>{"999999.500"}));
    // An empty name is refused.
    TMessageBoxProtokoll boxen;
    Doppelklick(*t.dlg->Baum(), 0, 1);
    ASSERT_NE(t.dlg->ZellEdit, nullptr);
    t.dlg->ZellEdit->SetText("");
    EXPECT_FALSE(t.dlg->EditBeenden());
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(boxen.Aufrufe()[0].text, "Geben Sie einen Namen ein!");
    t.dlg->EditAbbrechen();
}

// "Formel >>" turns a typed value into the starting formula; two formula lines are joined
// without separator and commas are decimal points; the stored line keeps its text lists.
TEST(Aufmass, FormelZeilen) {
    TAufmass t(AUFMASS_VOLUMEN, 0, {{"EG", 12.5}});
    t.dlg->FormelAn();
    EXPECT_TRUE(t.dlg->Erweitert);
    EXPECT_EQ(t.dlg->GetClientRect().Height(), t.dlg->HoeheVoll);
    EXPECT_FALSE(t.dlg->ChildWithId(106)->IsWindowEnabled());
    EXPECT_EQ(t.Edit(101).GetTextString(), "12.500");
    EXPECT_DOUBLE_EQ(t.linien[0]->Wert, 12.5);
    EXPECT_EQ(t.linien[0]->MitFormel, 1);

    t.Edit(101).SetText("2 *\n3");
    t.dlg->Berechnen();
    EXPECT_DOUBLE_EQ(t.linien[0]->Wert, 6.0);
    EXPECT_EQ(t.Spalte(2), (std::vector<std::string>{"6.000"}));

    t.Edit(104).SetText("a = 1,5");
    t.Edit(101).SetText("a * 2");
    t.dlg->Berechnen();
    EXPECT_DOUBLE_EQ(t.linien[0]->Wert, 3.0);
    t.dlg->ZeileSpeichern();
    ASSERT_EQ(t.linien[0]->Variablen.GetItemsInContainer(), 1);
    EXPECT_STREQ(t.linien[0]->Variablen[0]->Text, "a = 1,5");
    ASSERT_EQ(t.linien[0]->Formel.GetItemsInContainer(), 1);
    EXPECT_STREQ(t.linien[0]->Formel[0]->Text, "a * 2");

    // "Formel löschen" asks, collapses and keeps the value.
    TMessageBoxProtokoll boxen({IDOK});
    t.dlg->FormelLoeschen();
    EXPECT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_FALSE(t.dlg->Erweitert);
    EXPECT_EQ(t.linien[0]->MitFormel, 0);
    EXPECT_EQ(t.linien[0]->Formel.GetItemsInContainer(), 0);
    EXPECT_DOUBLE_EQ(t.linien[0]->Wert, 3.0);
}

// Errors: the faulty character of the formula's third line is selected and its line named;
// an overflow shows its message and gives 0; no formula is an error of its own.
TEST(Aufmass, FehlerUndUeberlauf) {
    TAufmass t(AUFMASS_VOLUMEN, 0, {{"EG", 0.0}});
    t.dlg->FormelAn();
    {
        TMessageBoxProtokoll boxen;
        t.Edit(101).SetText("1 +\n2 *\n3 )");
        t.dlg->Berechnen();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text, "Formel:\nFehler in Zeile 3");
        EXPECT_EQ(boxen.Aufrufe()[0].caption, "Parser-Meldung");
        EXPECT_EQ(t.dlg->ErgebnisAnzeige(), "0");
        EXPECT_EQ(t.linien[0]->Wert, 0.0);
    }
    {
        TMessageBoxProtokoll boxen;
        t.Edit(104).SetText("x = 10000000000");
        std::string f = "x";
        for (int i = 1; i < 32; ++i) {
            f += "*x";
        }
        t.Edit(101).SetText(f.c_str());
        t.linien[0]->Wert = 5.0;
        t.dlg->Berechnen();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text, A("Überlauf bei der Berechnung"));
        EXPECT_EQ(boxen.Aufrufe()[0].caption, "Laufzeit-Fehler");
        EXPECT_EQ(boxen.Aufrufe()[0].owner, nullptr);
        EXPECT_EQ(t.linien[0]->Wert, 0.0);
        EXPECT_EQ(t.dlg->ErgebnisAnzeige(), "0");
        // Also a silent evaluation reports the overflow.
        t.dlg->Auswerten(false);
        EXPECT_EQ(boxen.Aufrufe().size(), 2u);
    }
    {
        TMessageBoxProtokoll boxen;
        t.Edit(104).SetText("a = (");
        t.Edit(101).SetText("a");
        t.dlg->Berechnen();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text, "Variablen-Definition:\nFehler in Zeile 1");
        t.Edit(104).SetText("");
        t.Edit(101).SetText("");
        t.dlg->Berechnen();
        ASSERT_EQ(boxen.Aufrufe().size(), 2u);
        EXPECT_EQ(boxen.Aufrufe()[1].text, "Keine Formel angegeben");
        // Silent evaluations of faulty input say nothing.
        t.dlg->Auswerten(false);
        EXPECT_EQ(boxen.Aufrufe().size(), 2u);
    }
}

// Deleting line 0 of three asks, makes the new line 0 current and renumbers the positions;
// deleting the last line leaves the dialog empty.
TEST(Aufmass, LoeschenNummeriertUm) {
    TAufmass t(AUFMASS_VOLUMEN, 0, {{"a", 1.0}, {"b", 2.0}, {"c", 3.0}});
    {
        TMessageBoxProtokoll boxen({IDOK});
        t.dlg->Loeschen();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text, "Markiertes Volumen wird " + A("gelöscht"));
        EXPECT_EQ(boxen.Aufrufe()[0].caption, A("Volumen löschen"));
    }
    ASSERT_EQ(t.linien.GetItemsInContainer(), 2);
    EXPECT_STREQ(t.linien[0]->Name, "b");
    EXPECT_EQ(t.linien[0]->Nummer, 0);
    EXPECT_EQ(t.linien[1]->Nummer, 1);
    EXPECT_EQ(t.dlg->Aktuell, 0);
    EXPECT_EQ(t.Spalte(1), (std::vector<std::string>{"b", "c"}));
    {
        TMessageBoxProtokoll boxen({IDCANCEL});
        t.dlg->Loeschen();
        EXPECT_EQ(t.linien.GetItemsInContainer(), 2);
    }
    TMessageBoxProtokoll boxen({IDOK, IDOK});
    t.dlg->Loeschen();
    t.dlg->Loeschen();
    EXPECT_TRUE(t.linien.IsEmpty());
    EXPECT_EQ(t.dlg->Aktuell, -1);
    for (int id : {105, 124, 106, 102, 108}) {
        EXPECT_FALSE(t.dlg->ChildWithId(id)->IsWindowEnabled()) << id;
    }
    t.dlg->Neu();
    EXPECT_STREQ(t.linien[0]->Name, "Volumen 1");
    EXPECT_TRUE(t.dlg->ChildWithId(106)->IsWindowEnabled());
}

TEST(Aufmass, Bild) {
    TAufmass t(AUFMASS_FLAECHE, 7, {{"Wand links", 12.25}, {"Giebel", 8.0}}, 3.2, true);
    t.dlg->Neu();
    t.dlg->FormelAn();
    t.Edit(104).SetText(A("a = 4 # Breite\nb = 2,5 # Höhe").c_str());
    t.Edit(101).SetText("a * b");
    t.dlg->Berechnen();
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(FensterAlsPNG(*t.dlg, std::string(KV_TEST_AUSGABE) + "/aufmass_dialog.png"));
}

// Lines may subtract an opening, but OK with a sum below 0 is refused with its message, the
// dialog stays open and the caller gets nothing; after the correction OK closes it.
TEST(Aufmass, EineSummeUnterNullWirdBeiOkAbgelehnt) {
    struct Fall {
        int modus;
        const char* meldung;
    };
    for (const Fall& f :
         {Fall{AUFMASS_FLAECHE, "Die Summe der Flächen ist kleiner als 0 m²!\nKorrigieren Sie "
                                "die Eingabe!"},
          Fall{AUFMASS_VOLUMEN, "Die Summe der Volumen ist kleiner als 0 m³!\nKorrigieren Sie "
                                "die Eingabe!"}}) {
        TAufmass t(f.modus, 3, {{"Wand", 60.0}});
        t.dlg->Neu();
        Doppelklick(*t.dlg->Baum(), 1, 2);
        ASSERT_NE(t.dlg->ZellEdit, nullptr);
        t.dlg->ZellEdit->SetText("-100");
        ASSERT_TRUE(t.dlg->EditBeenden());
        EXPECT_EQ(t.dlg->SummenAnzeige().rfind("-40", 0), 0u) << t.dlg->SummenAnzeige();

        TWindow* ok = t.dlg->ChildWithId(IDOK);
        ASSERT_NE(ok, nullptr);
        const TPoint mitte(ok->GetClientRect().Width() / 2, ok->GetClientRect().Height() / 2);
        {
            TMessageBoxProtokoll boxen;
            BildschirmEingabe(*ok, WM_LBUTTONDOWN, MK_LBUTTON, mitte);
            BildschirmEingabe(*ok, WM_LBUTTONUP, 0, mitte);
            TApplication::PumpWaitingMessages();
            ASSERT_EQ(boxen.Aufrufe().size(), 1u);
            EXPECT_EQ(boxen.Aufrufe()[0].text, A(f.meldung));
            EXPECT_EQ(boxen.Aufrufe()[0].caption, A("Eingabe-Prüfung"));
        }
        EXPECT_TRUE(t.dlg->GetHandle() != nullptr && t.dlg->IsWindowVisible());

        // The opening made smaller: the sum 10 is taken.
        Doppelklick(*t.dlg->Baum(), 1, 2);
        ASSERT_NE(t.dlg->ZellEdit, nullptr);
        t.dlg->ZellEdit->SetText("-50");
        ASSERT_TRUE(t.dlg->EditBeenden());
        TMessageBoxProtokoll boxen;
        BildschirmEingabe(*ok, WM_LBUTTONDOWN, MK_LBUTTON, mitte);
        BildschirmEingabe(*ok, WM_LBUTTONUP, 0, mitte);
        TApplication::PumpWaitingMessages();
        EXPECT_TRUE(boxen.Aufrufe().empty());
        EXPECT_DOUBLE_EQ(t.linien[1]->Wert, -50.0);
    }
}

// The volume cell takes what is typed into it key by key and confirmed with Enter: a formula
// counts with its value (as "Formel >>" gives it), any other text that is no number is
// refused with its reason and the cell keeps its old value; no character is dropped.
TEST(Aufmass, WertzelleRechnetOderLehntAb) {
    // Every key stays as typed, a decimal comma too; a comma or a point is the separator of the
    // number it stands in.
    struct TFall {
        const char* getippt;
        const char* steht;
        bool gueltig;
        double wert;
        const char* zelle;
    } const faelle[] = {
        {"10*8*5,5", "10*8*5,5", true, 440.0, "440.000"},
        {"1.000,5", "1.000,5", false, 0, ""},
        {"1,000.5", "1,000.5", false, 0, ""},
        {"1,5*1,5", "1,5*1,5", true, 2.25, "2.250"},
        {"(2,5+3,5)*2", "(2,5+3,5)*2", true, 12.0, "12.000"},
        {"12 m", "12 m", false, 0, ""},
        {"", "", false, 0, ""},
        {"-0", "-0", true, 0.0, "0.000"},
        {"1e400", "1e400", false, 0, ""},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        TAufmass t(AUFMASS_VOLUMEN, 0, {{"EG", 7.0}});
        Doppelklick(*t.dlg->Baum(), 0, 2);
        ASSERT_NE(t.dlg->ZellEdit, nullptr);
        auto* feld = static_cast<QWidget*>(t.dlg->ZellEdit->GetHandle());
        QTest::keyClick(feld, Qt::Key_End);
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(feld, Qt::Key_Backspace);
        }
        QTest::keyClicks(feld, f.getippt);
        EXPECT_EQ(t.dlg->ZellEdit->GetTextString(), f.steht);
        TMessageBoxProtokoll boxen;
        QTest::keyClick(feld, Qt::Key_Return);
        TApplication::PumpWaitingMessages();
        if (f.gueltig) {
            EXPECT_TRUE(boxen.Aufrufe().empty());
            EXPECT_EQ(t.dlg->ZellEdit, nullptr);
            EXPECT_DOUBLE_EQ(t.linien[0]->Wert, f.wert);
            EXPECT_FALSE(std::signbit(t.linien[0]->Wert));
            EXPECT_EQ(t.Spalte(2), std::vector<std::string>{f.zelle});
        } else {
            ASSERT_EQ(boxen.Aufrufe().size(), 1u);
            EXPECT_EQ(boxen.Aufrufe()[0].caption, A("Eingabe-Prüfung"));
            EXPECT_NE(t.dlg->ZellEdit, nullptr);
            EXPECT_DOUBLE_EQ(t.linien[0]->Wert, 7.0);
            t.dlg->EditAbbrechen();
            EXPECT_EQ(t.Spalte(2), std::vector<std::string>{"7.000"});
        }
    }
}

// The value cell of both modes typed key by key at and beyond the ends of its range, as plain
// numbers and as formulas: it takes exactly what the reader of the line's record takes, and a
// refusal names the quantity, the typed formula and its value, and the range in the mode's unit.
TEST(Aufmass, WertzelleNimmtGenauDenBereichDesLesers) {
    struct TFall {
        const char* getippt;
        bool an;
        double wert;         // when taken
        const char* meldung; // when refused (UTF-8)
    } const faelle[] = {
        {"999999,99", true, 999999.99, nullptr},
        {"-999999,99", true, -999999.99, nullptr},
        {"1000000-1", true, 999999.0, nullptr},
        {"0*5", true, 0.0, nullptr},
        {"1000000", false, 0,
         "%s 1000000 %s ist nicht im Bereich zwischen\n\n-999999,99 und "
         "999999,99 %s!"},
        {"999999+1", false, 0,
         "%s 999999+1 = 1000000 %s ist nicht im Bereich zwischen\n\n"
         "-999999,99 und 999999,99 %s!"},
        {"2^-1074", false, 0,
         "%s 2^-1074 = 4,94065646e-324 %s liegt so nahe an 0, dass damit "
         "nicht gerechnet werden kann.\n\nGeben Sie 0 oder einen Wert "
         "zwischen -999999,99 und 999999,99 %s ein!"},
        // The calculator reads it as (-2)^-1074.
        {"-2^-1074", false, 0,
         "%s -2^-1074 = 4,94065646e-324 %s liegt so nahe an 0, dass damit "
         "nicht gerechnet werden kann.\n\nGeben Sie 0 oder einen Wert "
         "zwischen -999999,99 und 999999,99 %s ein!"},
    };
    for (const int modus : {AUFMASS_VOLUMEN, AUFMASS_FLAECHE}) {
        const bool flaeche = modus == AUFMASS_FLAECHE;
        const char* groesse = flaeche ? "Fläche" : "Volumen";
        const char* einheit = flaeche ? "m²" : "m³";
        for (const TFall& f : faelle) {
            SCOPED_TRACE(std::string(groesse) + ": " + f.getippt);
            TAufmass t(modus, 3, {{"EG", 7.0}});
            Doppelklick(*t.dlg->Baum(), 0, 2);
            ASSERT_NE(t.dlg->ZellEdit, nullptr);
            auto* feld = static_cast<QWidget*>(t.dlg->ZellEdit->GetHandle());
            QTest::keyClick(feld, Qt::Key_End);
            for (int i = 0; i < 10; ++i) {
                QTest::keyClick(feld, Qt::Key_Backspace);
            }
            QTest::keyClicks(feld, f.getippt);
            TMessageBoxProtokoll boxen;
            QTest::keyClick(feld, Qt::Key_Return);
            TApplication::PumpWaitingMessages();
            if (f.an) {
                EXPECT_TRUE(boxen.Aufrufe().empty());
                EXPECT_EQ(t.dlg->ZellEdit, nullptr);
                EXPECT_DOUBLE_EQ(t.linien[0]->Wert, f.wert);
                EXPECT_EQ(flaeche ? FlaechenlinieWertFalsch(*t.linien[0])
                                  : MasslinieWertFalsch(*t.linien[0]),
                          nullptr);
                continue;
            }
            ASSERT_EQ(boxen.Aufrufe().size(), 1u);
            char erwartet[400];
            std::snprintf(erwartet, sizeof erwartet, f.meldung, groesse, einheit, einheit);
            EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].text), erwartet);
            EXPECT_EQ(boxen.Aufrufe()[0].caption, A("Eingabe-Prüfung"));
            EXPECT_NE(t.dlg->ZellEdit, nullptr);
            EXPECT_DOUBLE_EQ(t.linien[0]->Wert, 7.0);
            t.dlg->EditAbbrechen();
        }
    }
}

// A formula whose result lies outside the line's range gives 0, as a failed evaluation does,
// and says why every time, also when nobody asked for the evaluation.
TEST(Aufmass, FormelergebnisAusserhalbDesBereichsGibtNull) {
    TAufmass t(AUFMASS_VOLUMEN, 0, {{"EG", 5.0}});
    t.dlg->FormelAn();
    TMessageBoxProtokoll boxen;
    t.Edit(101).SetText("10^7");
    t.dlg->Berechnen();
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].text),
              "Volumen 10000000 m³ ist nicht im Bereich zwischen\n\n-999999,99 und 999999,99 m³!");
    EXPECT_EQ(boxen.Aufrufe()[0].caption, "Laufzeit-Fehler");
    EXPECT_EQ(t.linien[0]->Wert, 0.0);
    EXPECT_EQ(t.dlg->ErgebnisAnzeige(), "0");
    t.dlg->Auswerten(false);
    EXPECT_EQ(boxen.Aufrufe().size(), 2u);
    t.Edit(101).SetText("999999,99");
    t.dlg->Berechnen();
    EXPECT_EQ(boxen.Aufrufe().size(), 2u);
    EXPECT_DOUBLE_EQ(t.linien[0]->Wert, 999999.99);
}

// A cell chosen by one click takes what is typed, as a table of numbers does: the first key
// opens the cell's edit with that key, the next keys go on there, Enter takes the value. A
// number cell of an area line takes no typing, so the keys go to the value; a sign is typed,
// not taken as a request to fold the row.
TEST(Aufmass, EinKlickUndTippenSchreibtInDieZelle) {
    struct TFall {
        const char* was;
        int modus;
        int spalte; // the cell clicked
        const char* tasten;
        int zielspalte;
        const char* zelle;
        double wert;
        const char* name;
    } const faelle[] = {
        {"Volumen", AUFMASS_VOLUMEN, 2, "12,5", 2, "12.500", 12.5, "EG"},
        {"Volumen abgezogen", AUFMASS_VOLUMEN, 2, "-2,5", 2, "-2.500", -2.5, "EG"},
        {"Name", AUFMASS_VOLUMEN, 1, "Dach", 1, "Dach", 7.0, "Dach"},
        {"Fläche", AUFMASS_FLAECHE, 2, "3*2", 2, "6.000", 6.0, "EG"},
        {"Nummer der Fläche", AUFMASS_FLAECHE, 0, "4", 2, "4.000", 4.0, "EG"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAufmass t(f.modus, 5, {{"Keller", 1.0}, {"EG", 7.0}});
        TSftTree& baum = *t.dlg->Baum();
        auto* widget = static_cast<QWidget*>(baum.GetHandle());
        TRect r;
        ASSERT_TRUE(baum.ZellRechteck(1, f.spalte, r));
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(r.left + 5, r.top + 3));
        TApplication::PumpWaitingMessages();
        ASSERT_EQ(t.dlg->Aktuell, 1);
        ASSERT_EQ(t.dlg->ZellEdit, nullptr);
        // The keys go where the focus is, as the user's do.
        const std::string tasten = f.tasten;
        for (char c : tasten) {
            QWidget* fokus = QApplication::focusWidget();
            ASSERT_NE(fokus, nullptr);
            QTest::keyClicks(fokus, QString(QChar(c)));
            TApplication::PumpWaitingMessages();
            ASSERT_NE(t.dlg->ZellEdit, nullptr) << c;
        }
        EXPECT_EQ(t.dlg->EditSpalte, f.zielspalte);
        EXPECT_EQ(t.dlg->ZellEdit->GetTextString(), tasten);
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(t.dlg->ZellEdit->GetHandle()));
        TMessageBoxProtokoll boxen;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        TApplication::PumpWaitingMessages();
        EXPECT_TRUE(boxen.Aufrufe().empty());
        EXPECT_EQ(t.dlg->ZellEdit, nullptr);
        EXPECT_EQ(t.Spalte(f.zielspalte)[1], f.zelle);
        EXPECT_DOUBLE_EQ(t.linien[1]->Wert, f.wert);
        EXPECT_STREQ(t.linien[1]->Name, f.name);
        EXPECT_DOUBLE_EQ(t.linien[0]->Wert, 1.0);
    }
}

// The value of a line computed from its formula takes no typing: the keys go to the formula,
// where the value is made, each of them, the first too, behind the formula's last character;
// "Berechnen" then gives the line the value of the longer formula.
TEST(Aufmass, TippenAufFormelwertFuehrtZurFormel) {
    struct TFall {
        const char* was;
        int modus;
        const char* formel; // the line's stored formula ("" none)
        double wert;
        const char* tasten;
        std::vector<std::string> zeilen; // the formula afterwards
        double neu;
        const char* zelle;
    } const faelle[] = {
        {"Fläche", AUFMASS_FLAECHE, "10*5,5", 55.0, "*2", {"10*5,5*2"}, 110.0, "110.000"},
        {"Volumen", AUFMASS_VOLUMEN, "10*5,5", 55.0, "+1,5", {"10*5,5+1,5"}, 56.5, "56.500"},
        {"Formel leer", AUFMASS_VOLUMEN, "", 7.0, "9", {"9"}, 9.0, "9.000"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAufmass t(f.modus, 5, {{"Keller", 1.0}, {"EG", f.wert}});
        t.linien[1]->MitFormel = 1;
        if (*f.formel) {
            TextlisteAusZeilen({f.formel}, t.linien[1]->Formel);
        }
        TSftTree& baum = *t.dlg->Baum();
        TRect r;
        ASSERT_TRUE(baum.ZellRechteck(1, 2, r));
        QTest::mouseClick(static_cast<QWidget*>(baum.GetHandle()), Qt::LeftButton, Qt::NoModifier,
                          QPoint(r.left + 5, r.top + 3));
        TApplication::PumpWaitingMessages();
        ASSERT_EQ(t.dlg->Aktuell, 1);
        ASSERT_TRUE(t.dlg->Erweitert);
        // The keys go where the focus is, as the user's do.
        for (char c : std::string(f.tasten)) {
            QWidget* fokus = QApplication::focusWidget();
            ASSERT_NE(fokus, nullptr);
            QTest::keyClicks(fokus, QString(QChar(c)));
            TApplication::PumpWaitingMessages();
            EXPECT_EQ(t.dlg->ZellEdit, nullptr) << c;
            EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(t.Edit(101).GetHandle()))
                << c;
        }
        EXPECT_EQ(t.dlg->EditZeilen(101), f.zeilen);
        // Typing alone changes no value.
        EXPECT_DOUBLE_EQ(t.linien[1]->Wert, f.wert);
        TMessageBoxProtokoll boxen;
        QTest::mouseClick(static_cast<QWidget*>(t.dlg->ChildWithId(102)->GetHandle()),
                          Qt::LeftButton);
        TApplication::PumpWaitingMessages();
        EXPECT_TRUE(boxen.Aufrufe().empty());
        EXPECT_DOUBLE_EQ(t.linien[1]->Wert, f.neu);
        EXPECT_EQ(t.Spalte(2)[1], f.zelle);
        EXPECT_DOUBLE_EQ(t.linien[0]->Wert, 1.0);
        t.dlg->ZeileSpeichern();
        ASSERT_EQ(t.linien[1]->Formel.GetItemsInContainer(), 1);
        EXPECT_EQ(t.linien[1]->Formel[0]->Text, f.zeilen[0]);
    }
}

// The take-off of a wall with windows in it and windows placed directly under its facade: below
// the request to enter the area the dialog names the windows deducted and those that are not,
// whole within its box, and the formula part starts below the box.
TEST(Aufmass, FlaecheNenntAbgezogeneUndNichtAbgezogeneFenster) {
    auto v = TestVariante(500.0);
    TFassade* sued = TestFassade(*v, 0, 0, 0, 90.0);
    TextKopieren(sued->Name, sizeof sued->Name, A("Süd"));
    TRBauteil* typ = TestTyp(*v, 0, 0, 0.3);
    TPBauteil* wand = TestPBauteil(*v, 0, typ, 60.0, sued);
    TextKopieren(wand->Name, sizeof wand->Name, A("Außenwand KS WDVS"));
    TRFenster* ftyp = TestFensterTyp(*v, 0, 1.3, 0.6, 30.0);
    for (int i = 0; i < 7; ++i) {
        TPFenster* f = TestPFenster(*v, int16_t(i), ftyp, 2.25, sued);
        TextKopieren(f->Name, sizeof f->Name, "Holzfenster 3-fach WSG");
        TextKopieren(f->Kurzname, sizeof f->Kurzname, "F" + std::to_string(i + 1));
        // Three in the wall, four placed on the facade itself.
        if (i < 3) {
            f->Traeger = TTypNummer(0, 0);
            wand->Einbauten.Add(TTypNummer(TTypNummer::Fenster, int16_t(i)));
        }
    }
    const std::string abzuege = AbzugHinweis(*v, *wand);
    TAufmass t(AUFMASS_FLAECHE, 4, {{"Wand", 60.0}}, 0.0, false, false, abzuege);
    const std::string hinweis = t.dlg->HinweisAnzeige();
    EXPECT_EQ(hinweis.rfind(A("Geben Sie die Fläche inclusive der Flächen der zugeordneten "
                              "Unter-Bauteile ein!\n"),
                            0),
              0u)
        << hinweis;
    const std::size_t nicht = hinweis.find("Nicht abgezogen");
    ASSERT_NE(nicht, std::string::npos);
    for (int i = 0; i < 7; ++i) {
        // Named as in the lists, without the facade they all lie on.
        std::string eintrag = PlatziertBezeichnung(*v, *(*v->PFenster)[i]);
        eintrag.erase(eintrag.find(A("Süd, ")), A("Süd, ").size());
        const std::size_t stelle = hinweis.find(eintrag);
        if (i < 3) {
            EXPECT_LT(stelle, nicht) << i;
        } else if (PlatziertNummer(*v, *(*v->PFenster)[i]) <= 3) {
            // Of the four on the facade, the first three are named and the last is counted.
            EXPECT_TRUE(stelle != std::string::npos && stelle > nicht) << i;
        }
    }
    EXPECT_NE(hinweis.find(" und 1 weitere."), std::string::npos);
    auto* box = dynamic_cast<TStatic*>(t.dlg->ChildWithId(581));
    ASSERT_NE(box, nullptr);
    auto* feld = static_cast<QWidget*>(box->GetHandle());
    EXPECT_LE(box->TextHoehe(feld->width()), feld->height()) << hinweis;
    auto* gruppe = static_cast<QWidget*>(t.dlg->ChildWithId(582)->GetHandle());
    EXPECT_LE(feld->geometry().bottom(), gruppe->geometry().bottom());
    EXPECT_GT(static_cast<QWidget*>(t.dlg->ChildWithId(400)->GetHandle())->geometry().top(),
              gruppe->geometry().bottom());
    EXPECT_EQ(t.dlg->GetClientRect().Height(), t.dlg->HoeheKlein);
    EXPECT_TRUE(FensterAlsPNG(*t.dlg, std::string(KV_TEST_AUSGABE) + "/aufmass_abzuege.png"));
    t.dlg->FormelAn();
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(
        FensterAlsPNG(*t.dlg, std::string(KV_TEST_AUSGABE) + "/aufmass_abzuege_formel.png"));
}
