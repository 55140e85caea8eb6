#include "main/resources/viruzo_texte.h"
#include "main/shell/aufmass_auswertung.h"
#include "model/dimlinie.h"
#include "utilities/odiruzi.h"
#include "utilities/rechner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using E = TAuswertungsEnde;

// 32 factors of 1e10 leave the range of double.
std::string Riesig() {
    std::string f = "x";
    for (int i = 1; i < 32; ++i) {
        f += "*x";
    }
    return f;
}

} // namespace

// The worked cases: formula lines joined without separator, commas as decimal points in both
// edits, definitions used by the formula, degrees, and each way an evaluation fails.
TEST(FormelAuswerten, Faelle) {
    ViruzoTexteRegistrieren();
    struct Fall {
        const char* name;
        std::string variablen;
        std::vector<std::string> formel;
        bool grad;
        E ende;
        double wert;
    };
    const Fall faelle[] = {
        {"zwei Zeilen", "", {"2 *", "3"}, false, E::Ok, 6.0},
        {"Komma", "", {"1,5 * 2"}, false, E::Ok, 3.0},
        {"Komma in Definitionen", "a = 1,25\nb = 4", {"a * b"}, false, E::Ok, 5.0},
        {"Kommentar", "a = 2 # Seite\nb = 3", {"(a * b)/2"}, false, E::Ok, 3.0},
        {"Grad", "", {"sin(90)"}, true, E::Ok, 1.0},
        {"keine Formel", "a = 1", {}, false, E::KeineFormel, 0.0},
        {"Fehler in Definitionen", "a = 1\nb = )", {"a"}, false, E::VariablenFehler, 0.0},
        {"Fehler in Formel", "", {"2 *", "(3"}, false, E::FormelFehler, 0.0},
        {"Wurzel aus negativ", "", {"sqrt(0-4)"}, false, E::Laufzeitfehler, 0.0},
        {"Ueberlauf", "x = 10000000000", {Riesig()}, false, E::Ueberlauf, 0.0},
        {"Ueberlauf in Definitionen",
         "x = 10000000000\ny = " + Riesig(),
         {"1"},
         false,
         E::Ueberlauf,
         0.0},
    };
    for (const Fall& f : faelle) {
        TRuntimeError fehler;
        const TAuswertung a = FormelAuswerten(f.variablen, f.formel, f.grad, fehler);
        EXPECT_EQ(a.Ende, f.ende) << f.name;
        EXPECT_NEAR(a.Wert, f.wert, 1e-9) << f.name;
    }
}

// A runtime error of an earlier evaluation does not come back in the next one.
TEST(FormelAuswerten, LaufzeitfehlerWirdZurueckgesetzt) {
    ViruzoTexteRegistrieren();
    TRuntimeError fehler;
    EXPECT_EQ(FormelAuswerten("", {"ln(0)"}, false, fehler).Ende, E::Laufzeitfehler);
    EXPECT_FALSE(FormelAuswerten("", {"ln(0)"}, false, fehler).Laufzeittext.empty());
    const TAuswertung a = FormelAuswerten("", {"ln(1) + 2"}, false, fehler);
    EXPECT_EQ(a.Ende, E::Ok);
    EXPECT_DOUBLE_EQ(a.Wert, 2.0);
}

// The column of the joined formula maps back into the edit: two characters for every line
// break before the line that holds the faulty character.
TEST(FormelAuswerten, FehlerpositionUeberZeilenumbrueche) {
    const std::vector<std::string> formel = {"1 +", "2 *", "3 )"};
    struct Fall {
        int spalte;
        int zeile;
        int position;
    };
    const Fall faelle[] = {{1, 0, 1}, {3, 0, 3}, {4, 1, 6}, {6, 1, 8}, {7, 2, 11}, {9, 2, 13}};
    for (const Fall& f : faelle) {
        int zeile = -1;
        EXPECT_EQ(FormelPositionAbbilden(formel, f.spalte, zeile), f.position) << f.spalte;
        EXPECT_EQ(zeile, f.zeile) << f.spalte;
    }
    // The calculator's own report for a bracket on the third line.
    TRuntimeError fehler;
    const TAuswertung a = FormelAuswerten("", formel, false, fehler);
    ASSERT_EQ(a.Ende, E::FormelFehler);
    EXPECT_EQ(a.Zeile, 2);
    // "1 +\r\n2 *\r\n3 )": the position lies just behind the ')' (index 12).
    EXPECT_EQ(a.Position, 13);
}

TEST(FormelAuswerten, ZahlenTexte) {
    const char tausender = GetSPRINTFTausender();
    const char dezimal = GetSPRINTFDezimal();
    SetSPRINTFCharacters('.', ',');
    EXPECT_EQ(ZellwertText(12.5), "12.500");
    EXPECT_EQ(ZellwertText(12345678.0), "1.23457E+07");
    EXPECT_EQ(SummenText(1234.5), "1.234,500");
    EXPECT_EQ(SummenText(12345678.0), "1.23457E+07");
    SetSPRINTFCharacters(tausender ? tausender : ' ', dezimal);
}

// The lines of an edit become numbered records; empty lines are dropped, long ones cut.
TEST(FormelAuswerten, TextlistenAusZeilen) {
    TISListImp<TTextString> liste;
    TextlisteAusZeilen({"a = 1", "", std::string(200, 'x')}, liste);
    ASSERT_EQ(liste.GetItemsInContainer(), 2);
    EXPECT_EQ(liste[0]->Nummer, 0);
    EXPECT_EQ(liste[1]->Nummer, 2);
    EXPECT_EQ(std::string(liste[1]->Text).size(), 128u);
    EXPECT_EQ(TextAusListe(liste).substr(0, 7), "a = 1\r\n");
    EXPECT_EQ(TextZeilen("a\r\nb\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
}
