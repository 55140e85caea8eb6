// The formula signs of the model's sentences as the pages set them, and the program's own texts
// whose wording follows the rules it computes with.
#include "main/report/formelzeichen.h"
#include "main/report/formeltext.h"
#include "nachweis_umgebung.h"

#include "model/fenster.h"
#include "model/physics/unvollstaendig.h"
#include "platform/kern/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

// A sentence written in UTF-8 with each lowered index in braces, as the page gets it.
std::string Gesetzt(const char* utf8) {
    std::string t = A(utf8);
    for (char& c : t) {
        c = c == '{' ? kFormelTief : c == '}' ? kFormelTiefEnde : c;
    }
    return t;
}

TEST(Modellsatz, SetztJedesFormelzeichenMitTiefemIndex) {
    const struct {
        const char* satz; // UTF-8
        const char* gesetzt;
    } faelle[] = {
        {"U_w des Fenstertyps „F1“ fehlt", "U{w} des Fenstertyps „F1“ fehlt"},
        {"beheiztes Gebäudevolumen V_e ist keine Zahl",
         "beheiztes Gebäudevolumen V{e} ist keine Zahl"},
        {"Nachweis nicht vollständig: Anlagenaufwandszahl e_P fehlt (Tabellenwert C.3-2b)",
         "Nachweis nicht vollständig: Anlagenaufwandszahl e{P} fehlt (Tabellenwert "
         "C.3-2b)"},
        {"e_P nicht verfügbar; Q_h, l_g und A_HF.", "e{P} nicht verfügbar; Q{h}, l{g} und A{HF}."},
        // Entered names print as typed, inside either quotes; a sign inside a word is none.
        {"Schicht 3 des Bauteils „U_w e_P“ ohne Wärmeleitfähigkeit",
         "Schicht 3 des Bauteils „U_w e_P“ ohne Wärmeleitfähigkeit"},
        {"Fenster \"V_e\" ohne l_g", "Fenster \"V_e\" ohne l{g}"},
        {"KV_e_Pumpe AU_w U_wert", "KV_e_Pumpe AU_w U_wert"},
        {"", ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(FormelzeichenSetzen(A(f.satz)), Gesetzt(f.gesetzt)) << f.satz;
    }
}

// The sentences the model writes for the inputs that stop the balance read without an
// underscore once set: "Uw", "Ve".
TEST(Modellsatz, HindernisseDesModellsLesenOhneUnterstrich) {
    TRFenster f;
    std::snprintf(f.Name, sizeof f.Name, "%s", "F_1");
    f.U_w = 0.05;
    const std::string fenster = Fenster_U_wHindernis(f);
    const std::string volumen = VolumenHindernis(std::nan(""));
    ASSERT_EQ(fenster.rfind("U_w ", 0), 0u);
    ASSERT_EQ(volumen.rfind(A("beheiztes Gebäudevolumen V_e "), 0), 0u);
    EXPECT_EQ(
        FormeltextOhneZeichen(FormelzeichenSetzen(fenster)).rfind(A("Uw des Fenstertyps „F_1“"), 0),
        0u);
    EXPECT_EQ(FormeltextOhneZeichen(FormelzeichenSetzen(volumen)),
              A("beheiztes Gebäudevolumen Ve ist keine Zahl"));
}

// Texts of the string table whose wording states a rule or a formula of the program.
TEST(Seitentexte, FolgenDenRegelnDesProgramms) {
    const struct {
        unsigned id;
        const char* enthaelt; // UTF-8
        const char* nicht;
    } faelle[] = {
        // The summer proof is required above 30 % window share, as the model decides.
        {7844, "Fensterflächenanteil von mehr als 30%% die Bedingungen", "30%% und mehr"},
        {7847, "Fensterflächenanteil von mehr als 30% die Bedingungen", "und mehr"},
        // Q_P as the product with the sign, Qw as the text of the plant assessment writes it.
        {7892, "(Qh + Qw) · eP berechnet", "QW"},
    };
    for (const auto& f : faelle) {
        const std::string t = NText(f.id);
        EXPECT_NE(t.find(A(f.enthaelt)), std::string::npos) << f.id << ": " << AnsiNachUtf8(t);
        EXPECT_EQ(t.find(A(f.nicht)), std::string::npos) << f.id;
    }
    TProjekt v;
    v.NormaleInnentemperatur = 1;
    v.f_Fenster = 0.30;
    EXPECT_FALSE(v.IstSommerlicherWaermeschutzZuPruefen());
    v.f_Fenster = 0.301;
    EXPECT_TRUE(v.IstSommerlicherWaermeschutzZuPruefen());
}

} // namespace
