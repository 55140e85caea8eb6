// The one decision of the KfW CO2 comparison: a saving is confirmed only above zero, from final
// figures of two different variants with known carriers; every other pair names its reason.
#include "model/gesamtprojekt.h"
#include "model/physics/kfw_co2.h"
#include "model/physics/nachweis_stand.h"
#include "model/physics/tests/bilanz_testgebaeude.h"
#include "model/physics/tests/kfw_projekt.h"
#include "model/physics/unvollstaendig.h"
#include "platform/kern/text.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Two variants with a placed wall each, so that their stored Q_h is that of a balance of their
// inputs; A_N 160 m², one carrier with f 0.3 at 100 % in both states.
struct TPaar : TKfWProjekt {
    TPaar() {
        for (int i = 0; i < 2; i++) {
            std::snprintf(v[i]->Name, sizeof v[i]->Name, "%s", i == 0 ? "Bestand" : "Saniert");
            TestPBauteil(*v[i], 90, TestTyp(*v[i], 90, 0, 0.35), 100.0,
                         TestFassade(*v[i], 90, 1, 0, 90.0));
            v[i]->A_Bauteile = 100.0;
            Zeile(i, 0, 12, 0.3, 100);
        }
        v[0]->Q_h[12] = 24000; // 45 kg/m²a
        v[1]->Q_h[12] = 12000; // 22,5 kg/m²a
    }
    const TProjekt* Variante(int s) const {
        const int i = g.KfWVariante[s];
        return i >= 0 && i < g.Projekte->GetItemsInContainer() ? (*g.Projekte)[i] : nullptr;
    }
    TKfWCO2Urteil Urteil() const { return KfWCO2Urteil(g, Variante(0), Variante(1)); }
};

} // namespace

TEST(KfWCO2Urteil, NurEineEinsparungUeberNullAusEndgueltigenWertenBekannterTraeger) {
    struct TFall {
        const char* was;
        std::function<void(TPaar&)> aendern;
        TKfWCO2Hindernis hindernis;
        int zustand;
        bool summe0, summe1;
        const char* grund; // a piece of the reason (UTF-8)
    };
    using H = TKfWCO2Hindernis;
    const TFall faelle[] = {
        {"Einsparung", [](TPaar&) {}, H::Keines, -1, true, true, ""},
        {"Anstieg", [](TPaar& p) { p.v[1]->Q_h[12] = 36000; }, H::KeineEinsparung, -1, true, true,
         "Mit den Maßnahmen steigt die CO2-Emission um 22,5 kg pro m² Gebäudenutzfläche"},
        {"gleiche Emission", [](TPaar& p) { p.v[1]->Q_h[12] = 24000; }, H::KeineEinsparung, -1,
         true, true, "keine CO2-Einsparung von mindestens 0,1 kg"},
        {"Einsparung unter einer Stelle", [](TPaar& p) { p.v[1]->Q_h[12] = 23990; },
         H::KeineEinsparung, -1, true, true, "keine CO2-Einsparung von mindestens 0,1 kg"},
        {"Variante mit sich selbst", [](TPaar& p) { p.g.KfWVariante[1] = 0; }, H::GleicheVariante,
         -1, true, true, "dieselbe Variante „Bestand“"},
        {"Träger vorher unbekannt", [](TPaar& p) { p.g.KfWEnergietraeger[0][0] = -1; },
         H::TraegerUnbekannt, 0, false, true,
         "Der Energieträger vor der Modernisierung ist nicht gewählt"},
        {"Träger nachher unbekannt", [](TPaar& p) { p.g.KfWEnergietraeger[1][0] = -1; },
         H::TraegerUnbekannt, 1, true, false,
         "Der Energieträger nach der Modernisierung ist nicht gewählt"},
        {"keine Bilanz nachher", [](TPaar& p) { p.v[1]->A_Bauteile = 0; }, H::KeineBilanz, 1, true,
         false, "Für die Variante „Saniert“ (nach der Modernisierung) liegt keine Bilanz"},
        {"kein Volumen vorher", [](TPaar& p) { p.v[0]->V_e = 0; }, H::KeinVolumen, 0, false, true,
         "Bei der Variante „Bestand“ (vor der Modernisierung) ist kein Volumen"},
        {"keine Variante nachher", [](TPaar& p) { p.g.KfWVariante[1] = 7; }, H::VarianteFehlt, 1,
         true, false, "Dem Zustand nach der Modernisierung ist keine Projekt-Variante"},
        // The first reason that applies is named: the unknown carrier before the rise.
        {"Anstieg und unbekannter Träger",
         [](TPaar& p) {
             p.v[1]->Q_h[12] = 36000;
             p.g.KfWEnergietraeger[1][0] = -1;
         },
         H::TraegerUnbekannt, 1, true, false, "nach der Modernisierung ist nicht gewählt"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        TPaar p;
        ASSERT_TRUE(BilanzGelaufen(*p.v[0]));
        ASSERT_TRUE(BilanzGelaufen(*p.v[1]));
        f.aendern(p);
        const TKfWCO2Urteil u = p.Urteil();
        EXPECT_EQ(u.Hindernis, f.hindernis);
        EXPECT_EQ(u.Zustand, f.zustand);
        EXPECT_EQ(u.SummeGebildet[0], f.summe0);
        EXPECT_EQ(u.SummeGebildet[1], f.summe1);
        EXPECT_EQ(u.EinsparungGebildet, f.summe0 && f.summe1);
        const std::string grund = KfWCO2HindernisText(u, p.Variante(0), p.Variante(1));
        if (f.hindernis == H::Keines) {
            EXPECT_TRUE(grund.empty());
            EXPECT_NEAR(u.Einsparung, 22.5, 1e-9);
        } else {
            EXPECT_NE(grund.find(Utf8NachAnsi(f.grund)), std::string::npos) << AnsiNachUtf8(grund);
        }
        // The decision and the stored figures come from one computation.
        if (u.EinsparungGebildet && p.g.KfWCO2Berechnen() == 0) {
            EXPECT_DOUBLE_EQ(p.g.KfWCO2[0][3], u.Werte[0].Summe);
            EXPECT_DOUBLE_EQ(p.g.KfWCO2[1][3], u.Werte[1].Summe);
            EXPECT_DOUBLE_EQ(p.g.KfWCO2Einsparung, u.Einsparung);
        }
    }
}
