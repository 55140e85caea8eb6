// The proof case, method, certificate kind, start check, simplified method, summer protection
// duty and minimum joint class of a variant, as tables over every branch of their decisions.
#include "aufbau.h"
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/projekt.h"

#include <cstring>

#include <gtest/gtest.h>

#include <vector>

namespace {

// One variant setting for the decision tables, in the order Setzen copies it into TProjekt and the
// table comments list it.
struct TEinstellung {
    int16_t baumassnahme;
    int16_t art;
    int16_t innentemperatur;
    int16_t heizungsart;
    double v_e;
    bool klein;
    bool min30;
    bool nachAV;
};

void Setzen(TProjekt& p, const TEinstellung& e) {
    p.Baumassnahme = e.baumassnahme;
    p.ArtBestandsmassnahme = e.art;
    p.Innentemperatur = e.innentemperatur;
    p.Heizungsart = e.heizungsart;
    p.V_e = e.v_e;
    p.KleinesGebaeude = e.klein;
    p.ErweiterungMin30 = e.min30;
    p.BestandNachAV = e.nachAV;
}

} // namespace

// Rules the table pins down. Innentemperatur 2 gives case 14 whatever the measure, while 3 counts
// as normal. Baumassnahme 0 ignores Art: it gives 0, or 1 at low temperature, and 8 or 9 when the
// small flag is set and V_e is at most 100 (100.01 fails). At normal temperature without the small
// flag, heating kinds 1, 3 and 4 give 4. Baumassnahme 1 reads Art, where any Art but 0 and 1 gives
// -1, and any other Baumassnahme gives -1.
TEST(Nachweisfall, EveryBranchOfTheDecisionTree) {
    struct TFall {
        const char* was;
        TEinstellung e;
        // An extension without ErweiterungMin30 gives 12 whatever else is set. Otherwise heating
        // kinds 2 and 4 at normal temperature give 5, low temperature gives 3 (11 if small), and
        // normal gives 2 (10 if small). An alteration gives 6 or 7 with BestandNachAV and 12 or 13
        // without, chosen by temperature; the small flag and heating kind play no part.
        int fall;
    };
    // Baumassnahme, Art, Innentemperatur, Heizungsart, V_e, klein, min30, nachAV.
    const TFall faelle[] = {
        // Restricted requirements win over everything.
        {"restricted, new", {0, 0, 2, 0, 50, true, true, false}, 14},
        {"restricted, existing", {1, 0, 2, 1, 500, false, false, true}, 14},
        {"restricted, invalid measure", {7, 9, 2, 0, 500, false, true, false}, 14},
        // Building to be erected.
        {"new, normal", {0, 0, 0, 0, 500, false, true, false}, 0},
        {"new, low", {0, 0, 1, 0, 500, false, true, false}, 1},
        {"new, 90 m3 without the small flag", {0, 0, 0, 0, 90, false, true, false}, 0},
        {"new, small at exactly 100 m3", {0, 0, 0, 0, 100.0, true, true, false}, 8},
        {"new, small flag but 100.01 m3", {0, 0, 0, 0, 100.01, true, true, false}, 0},
        {"new, small, low", {0, 0, 1, 0, 80, true, true, false}, 9},
        {"new, small, specially heated", {0, 0, 0, 2, 80, true, true, false}, 8},
        {"new, CHP", {0, 0, 0, 1, 500, false, true, false}, 4},
        {"new, single-room heaters", {0, 0, 0, 3, 500, false, true, false}, 4},
        {"new, other generators", {0, 0, 0, 4, 500, false, true, false}, 4},
        {"new, heating kind 5 is not special", {0, 0, 0, 5, 500, false, true, false}, 0},
        {"new, renewable and low", {0, 0, 1, 2, 500, false, true, false}, 1},
        {"new, any extension setting ignored", {0, 1, 0, 0, 500, false, false, true}, 0},
        // Extension of an existing building.
        {"extension below 30 m3", {1, 1, 0, 0, 500, false, false, false}, 12},
        {"extension below 30 m3, low", {1, 1, 1, 0, 500, false, false, false}, 12},
        {"extension below 30 m3, small", {1, 1, 0, 2, 50, true, false, false}, 12},
        {"extension, specially heated", {1, 1, 0, 2, 500, false, true, false}, 5},
        {"extension, specially heated and small", {1, 1, 0, 4, 50, true, true, false}, 5},
        {"extension, low", {1, 1, 1, 0, 500, false, true, false}, 3},
        {"extension, low, specially heated", {1, 1, 1, 1, 500, false, true, false}, 3},
        {"extension, low, small", {1, 1, 1, 0, 60, true, true, false}, 11},
        {"extension, normal", {1, 1, 0, 0, 500, false, true, false}, 2},
        {"extension, normal, small", {1, 1, 0, 0, 60, true, true, false}, 10},
        // Alteration of components.
        {"alteration, whole building A/V", {1, 0, 0, 0, 500, false, true, true}, 6},
        {"alteration, components", {1, 0, 0, 0, 500, false, true, false}, 12},
        {"alteration, low, A/V", {1, 0, 1, 0, 500, false, true, true}, 7},
        {"alteration, low, components", {1, 0, 1, 0, 500, false, true, false}, 13},
        {"alteration, small and special count not", {1, 0, 0, 3, 50, true, false, false}, 12},
        // Outside the tree.
        {"measure 2", {2, 0, 0, 0, 500, false, true, false}, -1},
        {"measure -1", {-1, 0, 0, 0, 500, false, true, false}, -1},
        {"existing, kind 2", {1, 2, 0, 0, 500, false, true, false}, -1},
        {"existing, kind -1", {1, -1, 1, 0, 500, false, true, false}, -1},
        {"inside temperature 3 is not restricted", {0, 0, 3, 0, 500, false, true, false}, 0},
    };
    // Each case starts from a fresh TProjekt, so only the eight fields Setzen writes differ from
    // the defaults.
    for (const TFall& f : faelle) {
        TProjekt p;
        Setzen(p, f.e);
        EXPECT_EQ(p.WelcherNachweisEnEV(), f.fall) << f.was;
    }
}

// The method is 0 for cases 0 to 7, 1 for cases 8 to 13, 2 for case 14 and -1 outside the tree.
// The certificate kind is 3 for the normal-temperature cases 0, 2 and 6, 4 for the low-temperature
// cases 1, 3 and 7, 2 for the small cases 8 to 11, and 0 for cases 13 and 14.
TEST(Nachweisfall, MethodAndCertificateKindOfEveryCase) {
    // One setting per case; the certificate kind with and without the two flags that change
    // it (Q_P_Ausweisen for cases 4 and 5, WesentlicheAenderung for case 12).
    struct TFall {
        TEinstellung e;
        int fall, verfahren, ausweisOhne, ausweisMit;
    };
    const TFall faelle[] = {
        {{0, 0, 0, 0, 500, false, true, false}, 0, 0, 3, 3},
        {{0, 0, 1, 0, 500, false, true, false}, 1, 0, 4, 4},
        {{1, 1, 0, 0, 500, false, true, false}, 2, 0, 3, 3},
        {{1, 1, 1, 0, 500, false, true, false}, 3, 0, 4, 4},
        {{0, 0, 0, 1, 500, false, true, false}, 4, 0, 1, 3},
        {{1, 1, 0, 2, 500, false, true, false}, 5, 0, 1, 3},
        {{1, 0, 0, 0, 500, false, true, true}, 6, 0, 3, 3},
        {{1, 0, 1, 0, 500, false, true, true}, 7, 0, 4, 4},
        {{0, 0, 0, 0, 80, true, true, false}, 8, 1, 2, 2},
        {{0, 0, 1, 0, 80, true, true, false}, 9, 1, 2, 2},
        {{1, 1, 0, 0, 60, true, true, false}, 10, 1, 2, 2},
        {{1, 1, 1, 0, 60, true, true, false}, 11, 1, 2, 2},
        {{1, 0, 0, 0, 500, false, true, false}, 12, 1, 0, 5},
        {{1, 0, 1, 0, 500, false, true, false}, 13, 1, 0, 0},
        {{0, 0, 2, 0, 500, false, true, false}, 14, 2, 0, 0},
        {{3, 0, 0, 0, 500, false, true, false}, -1, -1, -1, -1},
    };
    for (const TFall& f : faelle) {
        TProjekt p;
        Setzen(p, f.e);
        // ASSERT rather than EXPECT: a setting that misses its case would make the method and
        // certificate checks compare against the wrong row.
        ASSERT_EQ(p.WelcherNachweisEnEV(), f.fall);
        EXPECT_EQ(p.WelchesVerfahren(), f.verfahren) << "case " << f.fall;
        // Both flags are cleared together here and set together below, so each row holds the kind
        // with neither flag and with both.
        p.Q_P_Ausweisen = 0;
        p.WesentlicheAenderung = 0;
        EXPECT_EQ(p.WelcherEnergiebedarfsausweis(), f.ausweisOhne) << "case " << f.fall;
        p.Q_P_Ausweisen = 1;
        p.WesentlicheAenderung = 1;
        EXPECT_EQ(p.WelcherEnergiebedarfsausweis(), f.ausweisMit) << "case " << f.fall;
    }
}

// Codes: 1 when nothing is placed, 2 when A_Bauteile + A_Fenster is below 0.01, 3 when V_e is
// below 0.01, otherwise 0. The area check wins over the volume check, so a variant missing both
// gives 2. The sum 0.005 + 0.004 = 0.009 fails, while 0.01 passes.
TEST(Nachweisfall, CanStartEnEVAnswersWhatIsMissing) {
    struct TFall {
        const char* was;
        int16_t baumassnahme, innentemperatur;
        bool klein;
        bool platziert;
        double a_bauteile, a_fenster, v_e;
        int soll;
    };
    // The component method (small flag, V_e 50) needs something placed but no area. Case 14
    // (Innentemperatur 2) needs nothing at all. Baumassnahme 5, outside the tree, still needs
    // something placed.
    const TFall faelle[] = {
        {"balance, complete", 0, 0, false, true, 100, 20, 500, 0},
        {"balance, nothing placed", 0, 0, false, false, 100, 20, 500, 1},
        {"balance, no area", 0, 0, false, true, 0, 0, 500, 2},
        {"balance, area just below 0.01", 0, 0, false, true, 0.005, 0.004, 500, 2},
        {"balance, area 0.01", 0, 0, false, true, 0.01, 0, 500, 0},
        {"balance, no volume", 0, 0, false, true, 100, 20, 0, 3},
        {"balance, volume just below 0.01", 0, 0, false, true, 100, 20, 0.0099, 3},
        {"balance, neither area nor volume", 0, 0, false, true, 0, 0, 0, 2},
        {"component method, no area", 0, 0, true, true, 0, 0, 50, 0},
        {"component method, nothing placed", 0, 0, true, false, 0, 0, 50, 1},
        {"boiler rules only, nothing placed", 0, 2, false, false, 0, 0, 0, 0},
        {"outside the tree, something placed", 5, 0, false, true, 0, 0, 0, 0},
        {"outside the tree, nothing placed", 5, 0, false, false, 0, 0, 0, 1},
    };
    for (const TFall& f : faelle) {
        TProjekt p;
        p.Baumassnahme = f.baumassnahme;
        p.Innentemperatur = f.innentemperatur;
        p.KleinesGebaeude = f.klein;
        p.V_e = f.v_e;
        p.A_Bauteile = f.a_bauteile;
        p.A_Fenster = f.a_fenster;
        // One placed window is enough for the variant to count as having something placed.
        if (f.platziert) {
            p.PFenster->Add(new TPFenster);
        }
        EXPECT_EQ(p.CanStartEnEV(), f.soll) << f.was;
    }
}

// The simplified method is allowed only for Nutzung 0 at normal temperature in a building not
// flagged small, with a window share of at most 0.30 (0.3001 already fails). Among existing
// buildings it is allowed only for extensions and whole-building A/V alterations. Even when
// allowed, it is used only if wanted.
TEST(Nachweisfall, SimplifiedMethodAndSummerProtectionDuty) {
    struct TFall {
        const char* was;
        int16_t baumassnahme, art;
        bool nachAV;
        int16_t nutzung;
        bool normal, klein, gewuenscht;
        double f_fenster;
        bool zulaessig, vereinfacht, sommer;
    };
    const TFall faelle[] = {
        {"new residential, wanted", 0, 0, false, 0, true, false, true, 0.2, true, true, false},
        {"new residential, not wanted", 0, 0, false, 0, true, false, false, 0.2, true, false,
         false},
        {"window share 0.30 exactly", 0, 0, false, 0, true, false, true, 0.30, true, true, false},
        {"window share 0.3001", 0, 0, false, 0, true, false, true, 0.3001, false, false, true},
        {"office building", 0, 0, false, 1, true, false, true, 0.2, false, false, false},
        {"other building", 0, 0, false, 2, true, false, true, 0.5, false, false, true},
        {"low inside temperature", 0, 0, false, 0, false, false, true, 0.5, false, false, false},
        {"small building, large share", 0, 0, false, 0, true, true, true, 0.5, false, false, false},
        {"alteration of components", 1, 0, false, 0, true, false, true, 0.5, false, false, false},
        {"alteration, whole building", 1, 0, true, 0, true, false, true, 0.2, true, true, false},
        {"alteration, whole building, share", 1, 0, true, 0, true, false, true, 0.4, false, false,
         false},
        {"extension", 1, 1, false, 0, true, false, true, 0.2, true, true, false},
        {"extension, large share", 1, 1, false, 0, true, false, false, 0.31, false, false, true},
    };
    for (const TFall& f : faelle) {
        TProjekt p;
        p.Baumassnahme = f.baumassnahme;
        p.ArtBestandsmassnahme = f.art;
        p.BestandNachAV = f.nachAV;
        p.Nutzung = f.nutzung;
        p.NormaleInnentemperatur = f.normal;
        p.KleinesGebaeude = f.klein;
        p.VereinfachtesVerfahrenGewuenscht = f.gewuenscht;
        p.f_Fenster = f.f_fenster;
        // Stale results of an earlier run must not survive.
        p.VereinfachtesVerfahrenZulaessig = 1;
        p.VereinfachtesVerfahren = 1;
        p.Verfahrensindex = 1;
        p.Jahresspalte = 13;
        p.SommerschutzPflicht = 1;

        // The call writes all four result fields, so each preset of 1 or 13 above has to be
        // replaced whenever the method is not used.
        p.IstVereinfachtesVerfahrenMoeglich();
        EXPECT_EQ(p.VereinfachtesVerfahrenZulaessig, f.zulaessig) << f.was;
        EXPECT_EQ(p.VereinfachtesVerfahren, f.vereinfacht) << f.was;
        EXPECT_EQ(p.Verfahrensindex, f.vereinfacht ? 1 : 0) << f.was;
        // Jahresspalte is 13 with the simplified method and 12 otherwise.
        EXPECT_EQ(p.Jahresspalte, f.vereinfacht ? 13 : 12) << f.was;
        EXPECT_EQ(p.IstSommerlicherWaermeschutzZuPruefen(), f.sommer) << f.was;
        // The answer is also stored in SommerschutzPflicht. In the table the check is required for
        // Nutzung 0 new builds and extensions above a window share of 0.30, and for Nutzung 2 at
        // 0.5. It is never required for low temperature, small buildings or alterations.
        EXPECT_EQ(p.SommerschutzPflicht, f.sommer) << f.was;
    }
}

TEST(Nachweisfall, MinimumJointClass) {
    struct TFall {
        bool zweiGeschosse;
        int16_t lueftung;
        int32_t klasse;
    };
    const TFall faelle[] = {{true, 0, 2}, {false, 0, 3}, {true, 1, 3},
                            {true, 2, 3}, {false, 2, 3}, {true, -1, 3}};
    for (const TFall& f : faelle) {
        TProjekt p;
        p.MinFugenklasse = 0;
        p.BisZweiVollgeschosse = f.zweiGeschosse;
        p.Lueftungsanlage = f.lueftung;
        // The class is 2 only with up to two full storeys and Lueftungsanlage 0; every other
        // pairing, including -1, gives 3. The preset 0 shows that the call overwrites the field.
        p.MinFugenklasseBerechnen();
        EXPECT_EQ(p.MinFugenklasse, f.klasse) << f.zweiGeschosse << " " << f.lueftung;
    }
}

TEST(Nachweisfall, FeuchteschutzDerVarianteAusDenBauteiltypen) {
    struct TFall {
        const char* was;
        std::vector<int16_t> erfuellt; // FeuchteErfuellt of each component type in list order
        bool soll;
    };
    const TFall faelle[] = {
        {"no component types", {}, true},
        {"one passing", {1}, true},
        {"one failing, one passing", {0, 1}, false},
        {"passing, then failing", {1, 0}, false},
        {"any non-zero counts as fulfilled", {1, -1, 2}, true},
    };
    for (const TFall& f : faelle) {
        TProjekt p;
        int16_t nummer = 0;
        // Type numbers run 1, 2, 3 in list order.
        for (int16_t e : f.erfuellt) {
            auto* b = new TRBauteil;
            b->TypNummer = ++nummer;
            b->FeuchteErfuellt = e;
            p.Bauteile->Add(b);
        }
        // True only when every type has a non-zero FeuchteErfuellt, so an empty list passes and a
        // single 0 anywhere fails.
        EXPECT_EQ(p.FeuchteBerechnen(), f.soll) << f.was;
    }
}

// Input the balance refuses, whatever the sums say: an element whose area comes out below 0
// (its loss would be a gain), and a layer of some thickness without a thermal conductivity.
TEST(Nachweisfall, CanStartEnEVRefusesNegativeAreasAndLambdaZero) {
    // A new building whose area and volume pass the basic start checks, so only the elements added
    // per case can cause a refusal.
    auto variante = [](TProjekt& p) {
        p.Baumassnahme = 0;
        p.Innentemperatur = 0;
        p.V_e = 500;
        p.A_Bauteile = 100;
        p.A_Fenster = 20;
    };
    struct TFall {
        const char* was;
        double wand, fenster, fassade;
        int soll;
        const char* name;
    };
    // Code 4 comes with the name of the element whose area is below 0; each kind of element has
    // its own name, so the expected name shows which list was read.
    const TFall faelle[] = {
        {"all areas at least 0", 60, 0, 0, 0, ""},
        {"wall of -46 m2", -46, 0, 0, 4, "Wand"},
        {"window of -1 m2", 60, -1, 0, 4, "Fenster"},
        {"glazed facade of -0.5 m2", 60, 0, -0.5, 4, "Nord"},
    };
    for (const TFall& f : faelle) {
        TProjekt p;
        variante(p);
        auto* b = new TPBauteil;
        std::strcpy(b->Name, "Wand");
        // Only A carries the negative value while A_Brutto stays at 0 or above, so the refusal
        // comes from the net area.
        b->A_Brutto = std::max(f.wand, 0.0);
        b->A = f.wand;
        p.PBauteile->Add(b);
        auto* w = new TPFenster;
        std::strcpy(w->Name, "Fenster");
        w->A = f.fenster;
        p.PFenster->Add(w);
        auto* fa = new TFassade;
        std::strcpy(fa->Name, "Nord");
        fa->IstFassade = 1;
        fa->VerglasteFassade = 1;
        fa->A = f.fassade;
        p.Fassaden->Add(fa);
        std::string name;
        EXPECT_EQ(p.CanStartEnEV(), f.soll) << f.was;
        EXPECT_EQ(p.UnzulaessigeEingabe(&name), f.soll) << f.was;
        // Without a refusal the name stays empty.
        EXPECT_EQ(name, f.soll ? f.name : "") << f.was;
        // The component method uses the areas as well.
        p.KleinesGebaeude = 1;
        p.V_e = 50;
        EXPECT_EQ(p.CanStartEnEV(), f.soll) << f.was;
    }

    // A layer of 0.2 mm with λ 0 in the type of a placed component: refused, and the layer
    // keeps its λ of 0 after the U-value was computed. A layer of no thickness does not count.
    for (const double dicke : {0.2, 0.0}) {
        TProjekt p;
        variante(p);
        auto* typ = new TRBauteil;
        std::strcpy(typ->Name, "Dach");
        auto* e = new TEinfachBauteil;
        e->Flaechenanteil = 100;
        // The second layer has λ 0 and the thickness of the loop; the first layer is sound.
        AufbauSetzen(*e, {{200, 0.04, 30}, {dicke, 0.0, 1000}});
        std::strcpy(e->Schicht(1)->Name, "Folie");
        e->k_wertBerechnen(typ->R_si, typ->R_se, 0, 0, 0, false);
        EXPECT_EQ(e->Schicht(1)->Lambda, 0.0);
        typ->Flaechenanteile.Add(e);
        p.Bauteile->Add(typ);
        auto* b = new TPBauteil;
        b->A_Brutto = b->A = 80;
        b->Typ = typ;
        p.PBauteile->Add(b);
        std::string name, baustoff;
        // Code 5 only for a layer thicker than 0; at 0 mm the λ of 0 is passed over and the
        // variant may start.
        const int soll = dicke > 0 ? 5 : 0;
        EXPECT_EQ(p.CanStartEnEV(), soll) << dicke;
        EXPECT_EQ(p.UnzulaessigeEingabe(&name, &baustoff), soll) << dicke;
        if (soll) {
            EXPECT_EQ(name, "Dach");
            EXPECT_EQ(baustoff, "Folie");
            // The balance does not run and leaves no verdict behind.
            p.NachweisErfuellt = 1;
            p.EnEV();
            EXPECT_EQ(p.NachweisErfuellt, 0);
        }
        b->Typ = nullptr;
    }
}
