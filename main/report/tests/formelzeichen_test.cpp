// The one table of formula signs and the function that sets them for the pages and the results
// panel: every sign of the table reads as itself on a page and without an underscore in the
// panel; names in quotes, signs inside words and signs the table does not hold stay as written.
#include "main/report/formeltext.h"
#include "main/report/formelzeichen.h"
#include "platform/kern/text.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A text written in UTF-8 with each lowered index in braces and each Greek letter of the symbol
// face after a backslash, as the page gets it.
std::string Markiert(const char* utf8) {
    std::string t = Utf8NachAnsi(utf8);
    std::string r;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '{') {
            r += kFormelTief;
        } else if (c == '}') {
            r += kFormelTiefEnde;
        } else if (c == '\\' && i + 1 < t.size()) {
            r += kFormelSymbol;
            r += t[++i];
        } else {
            r += c;
        }
    }
    return r;
}

TEST(Formelzeichen, SetztDieZeichenFuerSeiteUndAnzeige) {
    const struct {
        const char* text; // UTF-8
        const char* seite;
        const char* anzeige;
    } faelle[] = {
        {"Vorläufiges Ergebnis, l_g fehlt:", "Vorläufiges Ergebnis, l{g} fehlt:",
         "Vorläufiges Ergebnis, lg fehlt:"},
        {"Anlagenaufwandszahl e_P nicht verfügbar", "Anlagenaufwandszahl e{P} nicht verfügbar",
         "Anlagenaufwandszahl eP nicht verfügbar"},
        {"Raum ohne Wandfläche A_HF der Hauptfassade",
         "Raum ohne Wandfläche A{HF} der Hauptfassade",
         "Raum ohne Wandfläche AHF der Hauptfassade"},
        {"e_P nicht verfügbar; Q_h, l_g und A_HF.", "e{P} nicht verfügbar; Q{h}, l{g} und A{HF}.",
         "eP nicht verfügbar; Qh, lg und AHF."},
        {"H_T' nicht erfüllt", "H{T}' nicht erfüllt", "HT' nicht erfüllt"},
        // Greek letters, indexes of several parts, the product dot.
        {" Sum q · (e_g,i · alpha_g,i)", " \\S q · (e{g,i} · \\a{g,i})",
         " Sum q · (eg,i · alphag,i)"},
        {" alpha · q_g,HE ", " \\a · q{g,HE} ", " alpha · qg,HE "},
        {"+ Sum(alpha_TW,g · q_TW,g,HE))", "+ \\S(\\a{TW,g} · q{TW,g,HE}))",
         "+ Sum(alphaTW,g · qTW,g,HE))"},
        {"DeltaU = l_g · Psi_g / A_W", "\\DU = l{g} · \\Y{g} / A{W}", "DeltaU = lg · Psig / AW"},
        {"um dU = 0,10 W/(m²K)", "um \\DU = 0,10 W/(m²K)", "um dU = 0,10 W/(m²K)"},
        {"g = F_W * g_senkr", "g = F{W} · g{\\^}", "g = FW · gsenkr"},
        {"Phi = qi * AN.", "\\F = qi · AN.", "Phi = qi · AN."},
        {"CO2/kW_peak pro Jahr", "CO2/kW{peak} pro Jahr", "CO2/kWpeak pro Jahr"},
        // Entered names print as typed, inside either quotes; a sign inside a word is none.
        {"Schicht 3 des Bauteils „U_w e_P“ ohne Wert", "Schicht 3 des Bauteils „U_w e_P“ ohne Wert",
         "Schicht 3 des Bauteils „U_w e_P“ ohne Wert"},
        {"Fenster \"V_e\" ohne l_g", "Fenster \"V_e\" ohne l{g}", "Fenster \"V_e\" ohne lg"},
        {"KV_e_Pumpe AU_w U_wert Summe alphabet", "KV_e_Pumpe AU_w U_wert Summe alphabet",
         "KV_e_Pumpe AU_w U_wert Summe alphabet"},
        // A sign the table does not hold keeps its underscore for the page check to find; an
        // index part after a comma belongs to the sign.
        {"q_X,Y und q_h,Z", "q_X,Y und q_h,Z", "q_X,Y und q_h,Z"},
        {"e_P, U_w", "e{P}, U{w}", "eP, Uw"},
        // A footnote star or a star without operands is no product.
        {"eP* und 3 *", "eP* und 3 *", "eP* und 3 *"},
        {"", "", ""},
    };
    for (const auto& f : faelle) {
        const std::string text = Utf8NachAnsi(f.text);
        EXPECT_EQ(FormelzeichenSetzen(text), Markiert(f.seite)) << f.text;
        EXPECT_EQ(FormelzeichenSetzen(text, TZeichenziel::Anzeige), Utf8NachAnsi(f.anzeige))
            << f.text;
    }
}

// Each sign of the table is set by its own notation (no shorter one takes it first), its page
// form carries no underscore, its panel form no mark, and its reading is found again.
TEST(Formelzeichen, JedesZeichenDerTabelleWirdAusSeinerSchreibweiseGesetzt) {
    std::set<std::string> schreibweisen;
    ASSERT_FALSE(Formelzeichen().empty());
    for (const TFormelzeichen& z : Formelzeichen()) {
        SCOPED_TRACE(z.schreibweise);
        EXPECT_TRUE(schreibweisen.insert(z.schreibweise).second);
        EXPECT_EQ(FormelzeichenSetzen(z.schreibweise), z.seite);
        EXPECT_EQ(FormelzeichenSetzen(" " + z.schreibweise + ","), " " + z.seite + ",");
        EXPECT_EQ(FormelzeichenSetzen(z.schreibweise, TZeichenziel::Anzeige), z.anzeige);
        EXPECT_EQ(FormeltextOhneZeichen(z.seite).find('_'), std::string::npos);
        EXPECT_FALSE(HatFormelzeichen(z.anzeige));
        EXPECT_EQ(z.anzeige.find('_'), std::string::npos);
        EXPECT_TRUE(FormelzeichenBekannt(z.gelesen));
    }
    EXPECT_TRUE(FormelzeichenBekannt("A_HF"));
    EXPECT_TRUE(FormelzeichenBekannt("\xCE\xB1_g,i")); // α_g,i
    EXPECT_TRUE(FormelzeichenBekannt("\xCE\x94U"));    // ΔU
    EXPECT_FALSE(FormelzeichenBekannt("q_X,Y"));
    EXPECT_FALSE(FormelzeichenBekannt("\xCE\xB2")); // β
}

} // namespace
