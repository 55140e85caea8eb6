// The whole balance of a variant: which steps run for which settings, what stays of an
// earlier run when the balance cannot run (nothing), and the e_P that is shown.
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/fassade.h"
#include "model/pfenster.h"
#include "model/physics/anlage_fehlwerte.h"
#include "model/physics/unvollstaendig.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace {

// No area of any placed component or window.
void FlaechenNullSetzen(TProjekt& v) {
    for (TPBauteil* b : *v.PBauteile) {
        b->A = 0;
    }
    for (TPFenster* f : *v.PFenster) {
        f->A = 0;
    }
}

std::string Beispielpfad() {
    return (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "examples" /
            "einfamilienhaus.pbt")
        .lexically_normal()
        .string();
}

class EnEVTreiber : public ::testing::Test {
protected:
    void SetUp() override {
        g_ = std::make_unique<TGesamtProjekt>(dir_.Pfad());
        ASSERT_EQ(g_->Oeffnen(Beispielpfad()), 0);
        v_ = g_->AktuellesProjekt;
    }
    // Marks in the results that only the balance steps overwrite.
    void Markieren(TProjekt& v) {
        v.H_T[0] = v.H_T[1] = 12345;
        v.Q_h[12] = v.Q_h[13] = 777;
        v.Q_P[0] = 4444;
        v.e_P[0] = v.e_P[1] = 9.5;
        v.e_P_Anzeige = 8.5;
        v.StatusFassadenU = v.StatusRollladenkasten = v.StatusMindestwaermeschutz = 2;
        v.StatusBauteilverfahren = v.StatusReserve1 = v.StatusReserve2 = 2;
        v.StatusQ_P[0] = v.StatusH_T[1] = v.StatusWerte[0] = 2;
    }
    TTestVerzeichnis dir_;
    std::unique_ptr<TGesamtProjekt> g_;
    TProjekt* v_ = nullptr;
};

TEST_F(EnEVTreiber, OhneLueftungsanlageIstDasAngezeigteE_PDasDerAnlage) {
    Markieren(*v_);
    v_->EnEV();
    EXPECT_NE(v_->H_T[0], 12345);
    EXPECT_NE(v_->Q_h[12], 777);
    EXPECT_GT(v_->e_P[0], 1.0);
    EXPECT_EQ(v_->e_P_Anzeige, v_->e_P[0]);
    EXPECT_DOUBLE_EQ(v_->Q_P[0], v_->Q[0] * v_->e_P[0]);
    EXPECT_EQ(v_->StatusReserve1, 0);
    EXPECT_EQ(v_->StatusReserve2, 0);
    EXPECT_EQ(v_->StatusBauteilverfahren, 0);
}

TEST_F(EnEVTreiber, MitLueftungsanlageZaehltQ_PDesErstenDurchgangs) {
    // Supply and exhaust air with heat recovery: the second pass counts the recovery in the
    // heating demand, so its Q differs from the one the plant assessment was based on.
    v_->Lueftungsanlage = 2;
    v_->MitWaermerueckgewinnung = 1;
    v_->eta_WRG = 0.8;
    v_->WRG_Kennwert = 0.8;
    v_->EnEV();
    ASSERT_GT(v_->Q[0], 0.001);
    EXPECT_DOUBLE_EQ(v_->e_P_Anzeige, v_->Q_P[0] / v_->Q[0]);
    // Q_P and e_P belong to the first pass, Q to the second.
    EXPECT_GT(v_->e_P_Anzeige, v_->e_P[0] * 1.01);

    // Without normal inside temperatures there is no first pass.
    v_->NormaleInnentemperatur = 0;
    v_->EnEV();
    EXPECT_EQ(v_->e_P_Anzeige, v_->e_P[0]);
}

TEST_F(EnEVTreiber, SonderfallInnentemperaturRechnetDieBilanzTrotzdem) {
    v_->Innentemperatur = 2;
    ASSERT_EQ(v_->WelcherNachweisEnEV(), 14);
    ASSERT_EQ(v_->WelchesVerfahren(), 2);
    ASSERT_EQ(v_->CanStartEnEV(), 0);
    Markieren(*v_);
    v_->EnEV();
    EXPECT_NE(v_->H_T[0], 12345);
    EXPECT_NE(v_->Q_h[12], 777);
    EXPECT_NE(v_->e_P_Anzeige, 8.5);
}

TEST_F(EnEVTreiber, BauteilverfahrenSetztSeinenStatus) {
    v_->Baumassnahme = 1;
    v_->ArtBestandsmassnahme = 0;
    v_->BestandNachAV = 0;
    ASSERT_EQ(v_->WelchesVerfahren(), 1);
    v_->EnEV();
    EXPECT_GE(v_->StatusBauteilverfahren, 1);
}

// A balance that cannot run leaves nothing of the run before it: no figure of the variant or of
// its elements and facades, no verdict of met; the requirements of the balance cannot be
// checked, and the model names why. What rests on the geometry alone is formed from the
// present geometry: A_N of the volume, the permitted values of A/V_e; without it, neither.
TEST_F(EnEVTreiber, OhneBilanzBleibtNichtsDesLetztenLaufs) {
    struct Fall {
        const char* was;
        std::function<void(TProjekt&)> aendern;
        int start;
        const char* grund;    // BilanzStand().Grund (UTF-8)
        bool a_N, grenzwerte; // formed
    };
    const Fall faelle[] = {
        {"keine Fläche", FlaechenNullSetzen, 2, "keine Bauteilflächen eingegeben", true, false},
        {"kein Volumen", [](TProjekt& v) { v.V_e = 0; }, 3,
         "kein beheiztes Gebäudevolumen eingegeben", false, false},
        {"weder Volumen noch Fläche",
         [](TProjekt& v) {
             v.V_e = 0;
             FlaechenNullSetzen(v);
         },
         2, "kein Gebäudevolumen und keine Bauteilflächen eingegeben", false, false},
        {"Fenster U_w 0,05", [](TProjekt& v) { (*v.PFenster)[0]->Typ->U_w = 0.05; }, 8,
         "U_w des Fenstertyps „", true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_EQ(g_->Oeffnen(Beispielpfad()), 0);
        v_ = g_->AktuellesProjekt;
        v_->Neuberechnen();
        ASSERT_TRUE(BilanzGelaufen(*v_));
        ASSERT_GT(v_->H_T[0], 0.0);
        const double grenze = v_->H_T_Strich_max;
        const double grenzeQ_P = v_->Q_P_Flaeche_max;
        ASSERT_GT(grenzeQ_P, 0.0);
        // Each window's loss of the run, which its own input gives also without the volume.
        std::vector<double> fensterH_T;
        for (const TPFenster* p : *v_->PFenster) {
            fensterH_T.push_back(p->H_T[0]);
        }
        f.aendern(*v_);
        Markieren(*v_);
        v_->EnEV();
        EXPECT_EQ(v_->CanStartEnEV(), f.start);
        EXPECT_FALSE(BilanzGelaufen(*v_));
        EXPECT_EQ(AnsiNachUtf8(BilanzStand(*v_).Grund).rfind(f.grund, 0), 0u)
            << AnsiNachUtf8(BilanzStand(*v_).Grund);
        // No figure of the run before.
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(v_->H_T[k], 0.0);
            EXPECT_EQ(v_->H_T_Strich[k], 0.0);
            EXPECT_EQ(v_->Q_P[k], 0.0);
            EXPECT_EQ(v_->Q_P_Flaeche[k], 0.0);
            EXPECT_EQ(v_->Q[k], 0.0);
            EXPECT_EQ(v_->e_P[k], 0.0);
        }
        EXPECT_EQ(v_->Q_h[12], 0.0);
        EXPECT_EQ(v_->Q_h[13], 0.0);
        EXPECT_EQ(v_->Q_W, 0.0);
        EXPECT_EQ(v_->e_P_Anzeige, 0.0);
        // A_N of the volume as it stands, never a marker while the volume is there.
        EXPECT_EQ(v_->A_N, f.a_N ? 0.32 * v_->V_e : -1.0);
        // The elements' own losses as their input gives them: without the volume as with it,
        // of areas of 0 m² none, of a window type without a usable U_w none at all; the sums of
        // the facades are the balance's.
        const TBilanzStand s = BilanzStand(*v_);
        EXPECT_EQ(s.Gebildet(TBilanzGroesse::Elementverluste), f.start == 2 || f.start == 3);
        const bool flaechen = f.start == 3;
        for (const TPBauteil* b : *v_->PBauteile) {
            EXPECT_EQ(b->H_T[0] > 0.0, flaechen && b->A > 0) << b->Name;
        }
        for (std::size_t i = 0; i < fensterH_T.size(); ++i) {
            const TPFenster* p = (*v_->PFenster)[int(i)];
            EXPECT_EQ(p->H_T[0], flaechen ? fensterH_T[i] : 0.0) << p->Name;
            // The months' usable gain rests on the balance.
            EXPECT_EQ(p->Q_S, 0.0) << p->Name;
        }
        for (const TFassade* fa : *v_->Fassaden) {
            EXPECT_EQ(fa->H_T[0], 0.0);
        }
        // Neither met nor failed.
        EXPECT_EQ(v_->NachweisErfuellt, 0);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(v_->StatusQ_P[k], StatusNichtPruefbar);
            EXPECT_EQ(v_->StatusH_T[k], StatusNichtPruefbar);
            EXPECT_EQ(v_->StatusWerte[k], StatusNichtPruefbar);
        }
        // The verdict words of the run are reset all the same.
        EXPECT_EQ(v_->StatusFassadenU, 0);
        EXPECT_EQ(v_->StatusRollladenkasten, 0);
        EXPECT_EQ(v_->StatusBauteilverfahren, 0);
        // The permitted values of the geometry as it stands: those of the unchanged geometry,
        // or none at all, never the earlier geometry's.
        EXPECT_EQ(v_->H_T_Strich_max, f.grenzwerte ? grenze : 0.0);
        EXPECT_EQ(v_->Q_P_Flaeche_max, f.grenzwerte ? grenzeQ_P : 0.0);
        const TBilanzStand stand = BilanzStand(*v_);
        EXPECT_EQ(stand.Gebildet(TBilanzGroesse::A_N), f.a_N);
        EXPECT_EQ(stand.Gebildet(TBilanzGroesse::Grenzwerte), f.grenzwerte);
        EXPECT_FALSE(stand.Gebildet(TBilanzGroesse::Ergebnisse));
        EXPECT_EQ(stand.Warum(TBilanzGroesse::Ergebnisse), stand.Grund);
    }
}

// e_P from the target primary energy: one recalculation gives the e_P whose primary energy is
// exactly the permitted value, for a variant never calculated and after its volume changed.
TEST_F(EnEVTreiber, E_PAusDemZielwertStimmtNachEinemLauf) {
    v_->AnlagenVerfahren = 4;
    v_->Q_P_Zielwert = 0;
    v_->Q_P_Zuschlag = 0;
    v_->Q_P_Flaeche_max = v_->Q_P_Volumen_max = 0;
    v_->e_P[0] = v_->e_P[1] = 0;

    double vorher = 0;
    for (double faktor : {1.0, 0.8}) {
        SCOPED_TRACE(faktor);
        v_->V_e *= faktor;
        v_->Neuberechnen();
        const int k = v_->Verfahrensindex;
        ASSERT_GT(v_->Q_P_Flaeche_max, 0.0);
        EXPECT_NE(v_->Q_P_Flaeche_max, vorher);
        EXPECT_GT(v_->e_P[k], 0.0);
        EXPECT_NEAR(v_->Q_P_Flaeche[k], v_->Q_P_Flaeche_max, 1e-9);
        EXPECT_EQ(v_->StatusQ_P[k], 1);
        EXPECT_EQ(v_->NachweisErfuellt, 1);
        vorher = v_->Q_P_Flaeche_max;
    }
}

TEST(EnEVTreiberOhneGeometrie, EingegebenerHeizwaermebedarfBestimmtNurE_P) {
    struct Fall {
        int quelle, verfahren;
        bool eP_bestimmt;
    } faelle[] = {{2, 0, true}, {2, 3, false}, {0, 0, false}, {2, 2, true}};
    for (const Fall& f : faelle) {
        TProjekt v;
        v.q_hQuelle = int16_t(f.quelle);
        v.AnlagenVerfahren = int16_t(f.verfahren);
        v.Beiblatt1AnlageNr = 0;
        v.A_N_Eingabe = 150;
        v.q_h_Eingabe = 60;
        v.eP_Eingabe = 1.2;
        v.e_P[0] = 9.5;
        v.H_T[0] = 12345;
        v.EnEV();
        EXPECT_EQ(v.CanStartEnEV(), 1);
        // Nothing of a balance stays; the plant is assessed from the entered demand alone.
        EXPECT_EQ(v.H_T[0], 0.0) << f.quelle << " " << f.verfahren;
        EXPECT_EQ(v.Q_h_Anlage[0] == 60.0 * 150, f.eP_bestimmt) << f.quelle << " " << f.verfahren;
    }
}

TEST(EnEVTreiberOhneGeometrie, WesentlicheAenderung) {
    struct Fall {
        int ueber50, bedingung, erwartet;
    } faelle[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    for (const Fall& f : faelle) {
        TProjekt v;
        v.WesentlicheAenderung = uint8_t(1 - f.erwartet);
        v.ErweiterungUeber50 = uint8_t(f.ueber50);
        v.WesentlicheAenderungBedingung = uint8_t(f.bedingung);
        v.EnEV();
        EXPECT_EQ(v.WesentlicheAenderung, f.erwartet) << f.ueber50 << f.bedingung;
    }
}

} // namespace

// The one question of what is formed: for each way the balance stops, which quantities stand,
// why the others do not, and the sentence naming the missing volume or area.
TEST(BilanzStand, GebildetUndWarumJeZustand) {
    using G = TBilanzGroesse;
    struct TFall {
        const char* was;
        std::function<void(TProjekt&)> aendern;
        int start;
        bool volumen, flaeche, av, a_N, grenzwerte;
        const char* satz;         // TBilanzStand::Satz (UTF-8), its beginning
        const char* geometrie;    // GeometrieFehltSatz (UTF-8)
        const char* warumGrenzen; // Warum(Grenzwerte) (UTF-8), its beginning
    };
    const TFall faelle[] = {
        {"gelaufen", [](TProjekt&) {}, 0, true, true, true, true, true, "", "", ""},
        {"kein Volumen", [](TProjekt& v) { v.V_e = 0; }, 3, false, true, false, false, false,
         "Kein beheiztes Gebäudevolumen eingegeben!", "Kein beheiztes Gebäudevolumen eingegeben!",
         "kein beheiztes Gebäudevolumen eingegeben"},
        {"Volumen unter 0", [](TProjekt& v) { v.V_e = -5; }, 3, false, true, false, false, false,
         "Das beheizte Gebäudevolumen ist kleiner als 0 m³!",
         "Das beheizte Gebäudevolumen ist kleiner als 0 m³!",
         "beheiztes Gebäudevolumen kleiner als 0 m³"},
        {"keine Fläche", FlaechenNullSetzen, 2, true, false, false, true, false,
         "Keine Bauteilflächen eingegeben!", "Keine Bauteilflächen eingegeben!",
         "keine Bauteilflächen eingegeben"},
        {"weder noch",
         [](TProjekt& v) {
             v.V_e = 0;
             FlaechenNullSetzen(v);
         },
         2, false, false, false, false, false,
         "Kein Gebäudevolumen und keine Bauteilflächen eingegeben!",
         "Kein Gebäudevolumen und keine Bauteilflächen eingegeben!",
         "kein Gebäudevolumen und keine Bauteilflächen eingegeben"},
        {"nichts platziert",
         [](TProjekt& v) {
             v.PBauteile->Flush();
             v.PFenster->Flush();
         },
         1, true, false, false, true, false, "Keine Projekt-Bauteile angelegt!",
         "Keine Bauteilflächen eingegeben!", "keine Projekt-Bauteile angelegt"},
        {"Fläche unter 0", [](TProjekt& v) { (*v.PBauteile)[0]->A = -46; }, 4, true, false, false,
         true, false, "Die Fläche von \"", "", "Fläche von „"},
        {"U_w 0,05", [](TProjekt& v) { (*v.PFenster)[0]->Typ->U_w = 0.05; }, 8, true, true, true,
         true, true, "U_w des Fenstertyps „", "", ""},
    };
    TTestVerzeichnis dir;
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        auto g = std::make_unique<TGesamtProjekt>(dir.Pfad());
        ASSERT_EQ(g->Oeffnen(Beispielpfad()), 0);
        TProjekt& v = *g->AktuellesProjekt;
        f.aendern(v);
        v.Neuberechnen();
        const TBilanzStand s = BilanzStand(v);
        EXPECT_EQ(s.Start, f.start);
        EXPECT_EQ(s.Gelaufen(), f.start == 0);
        EXPECT_EQ(s.Gebildet(G::Volumen), f.volumen);
        EXPECT_EQ(s.Gebildet(G::Huellflaeche), f.flaeche);
        EXPECT_EQ(s.Gebildet(G::AV), f.av);
        EXPECT_EQ(s.Gebildet(G::A_N), f.a_N);
        EXPECT_EQ(s.Gebildet(G::Grenzwerte), f.grenzwerte);
        EXPECT_EQ(s.Gebildet(G::Ergebnisse), f.start == 0);
        // A quantity formed has no reason; one that is not has one.
        for (G gr : {G::Volumen, G::Huellflaeche, G::AV, G::A_N, G::Grenzwerte, G::Ergebnisse}) {
            EXPECT_EQ(s.Warum(gr).empty(), s.Gebildet(gr)) << int(gr);
        }
        EXPECT_EQ(AnsiNachUtf8(s.Satz).rfind(f.satz, 0), 0u) << AnsiNachUtf8(s.Satz);
        EXPECT_EQ(s.Satz.empty(), f.start == 0);
        EXPECT_EQ(AnsiNachUtf8(s.GeometrieFehltSatz()), f.geometrie);
        EXPECT_EQ(AnsiNachUtf8(s.Warum(G::Grenzwerte)).rfind(f.warumGrenzen, 0), 0u)
            << AnsiNachUtf8(s.Warum(G::Grenzwerte));
        // The model's stored A_N and permitted values agree with what is formed.
        EXPECT_EQ(v.A_N > 0, f.a_N);
        EXPECT_EQ(v.H_T_Strich_max > 0, f.grenzwerte);
    }
}
