// The further requirements besides the permitted values: which items apply in each proof case,
// and how the boiler, plant, pipe, ventilation, thermal-bridge and summer settings decide each
// item, its group state and the two verdict bytes. Also the retrofit hints.
#include "model/physics/tests/zulaessig_faelle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Expected state of every item after ZusatzanforderungenBerechnen. As these tests use them, 0
// marks an item or group that does not apply, 1 one that is met and 2 one that is not, while the
// two verdict bytes hold 1 or 0.
struct TErgebnis {
    // The joint-permeability item follows the thermal-bridge item: in the tables it is 1 wherever
    // thermal bridges apply, even when nothing is declared met.
    int16_t wb, fugen;
    int16_t ce, nt, alt, daemmung, statusKessel;
    int16_t anlage[5];
    int16_t statusAnlage;
    int16_t rohr[3];
    int16_t statusRohr;
    int16_t lueftung[3]; // items 3 to 5; items 0 to 2 always end as 0
    uint8_t aktiv;
    uint8_t nachweis, anforderungen;
};

// Checks each requirement field of the project against the expectation and tags every failure with
// the branch name, so a failing field inside a loop over many cases still shows which case it came
// from.
void Vergleichen(const TProjekt& p, const TErgebnis& e, const std::string& was) {
    EXPECT_EQ(p.AnfWaermebruecken, e.wb) << was;
    EXPECT_EQ(p.AnfFugendurchlaessigkeit, e.fugen) << was;
    EXPECT_EQ(p.AnfKesselCE, e.ce) << was;
    EXPECT_EQ(p.AnfKesselNT, e.nt) << was;
    EXPECT_EQ(p.AnfKesselAusnahme, e.alt) << was;
    EXPECT_EQ(p.AnfKesselDaemmung, e.daemmung) << was;
    EXPECT_EQ(p.StatusKessel, e.statusKessel) << was;
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(p.AnfAnlage[j], e.anlage[j]) << was << ", plant item " << j;
    }
    EXPECT_EQ(p.StatusAnlage, e.statusAnlage) << was;
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(p.AnfRohrleitungen[j], e.rohr[j]) << was << ", pipe item " << j;
    }
    EXPECT_EQ(p.StatusRohrleitungen, e.statusRohr) << was;
    // Ventilation items 0 to 2 must stay 0 in every case; only items 3 to 5 are compared against
    // the expectation.
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(p.AnfLueftung[j], 0) << was << ", ventilation item " << j;
        EXPECT_EQ(p.AnfLueftung[j + 3], e.lueftung[j]) << was << ", ventilation item " << j + 3;
    }
    EXPECT_EQ(p.AnfLueftungAktiv, e.aktiv) << was;
    EXPECT_EQ(p.NachweisErfuellt, e.nachweis) << was;
    EXPECT_EQ(p.AnforderungenErfuellt, e.anforderungen) << was;
}

// A newly installed gas boiler of 4 to 400 kW, every plant part present, pipes installed, a
// ventilation system with heat recovery, and every item declared met. The verdict bytes and
// the joint-permeability item as the calculation leaves them before this step.
void AllesErfuellt(TProjekt& p) {
    p.WaermebrueckenP6Erfuellt = 1;
    // Inbetriebnahme 1 makes the boiler newly installed; the branch test sets it to 0 to switch
    // the CE item and the boiler group off.
    p.KesselInbetriebnahme = 1;
    // Leistung 1 is the band of 4 to 400 kW; the branches use 0 for below 4 kW and 2 for 450 kW,
    // where the insulation item applies instead.
    p.KesselLeistung = 1;
    p.KesselBrennstoff = 1;
    for (int j = 0; j < 5; ++j) {
        p.BesondererKessel[j] = 0;
        p.AnlageVorhanden[j] = 1;
        p.AnlageErfuellt[j] = 1;
    }
    // Slot 5 is the second way of meeting heating-plant item 4; it is left 0 so that only the
    // first way counts until a branch sets it.
    p.AnlageErfuellt[5] = 0;
    // Second way of meeting central-heating item 0, off here.
    p.ZentralheizungErfuellt2 = 0;
    p.KesselCE = 1;
    p.KesselNTBrennwert = 1;
    // No alternative condition is declared, so in the cases where it applies the alternative item
    // stays 0 because the low-temperature item is met.
    p.KesselQ_PAusnahme = 0;
    p.KesselDaemmung = 1;
    // Slot 2 says pipes are installed and slot 5 that Annex 5 is met; slots 0 and 1 are the two
    // deviations and slots 3 and 4 what answers them, all cleared here.
    for (int j = 0; j < 6; ++j) {
        p.Rohrleitungen[j] = 0;
    }
    p.Rohrleitungen[2] = 1;
    p.Rohrleitungen[5] = 1;
    // Kind 2 with heat recovery; the branches use 1 for exhaust air only and 0 for no system.
    p.Lueftungsanlage = 2;
    p.MitWaermerueckgewinnung = 1;
    for (int j = 0; j < 3; ++j) {
        p.LueftungBedingungen2[j] = 1;
    }
    // 1 is a fulfilled summer proof; the branches show that 2 clears both verdict bytes and 0
    // changes nothing.
    p.StatusSommerschutz = 1;
    // Both verdict bytes start at 1 because the calculation only ever clears them, so a 1
    // afterwards shows nothing failed.
    p.NachweisErfuellt = 1;
    p.AnforderungenErfuellt = 1;
    // Started at 0 so that a 1 afterwards proves this step set it.
    p.AnfFugendurchlaessigkeit = 0;
}

// The same parts present, and nothing declared met.
void NichtsErfuellt(TProjekt& p) {
    // Starts from the all-met inputs, so the verdict bytes are still 1 on entry and any 0
    // afterwards comes from the calculation.
    AllesErfuellt(p);
    p.WaermebrueckenP6Erfuellt = 0;
    p.KesselCE = 0;
    p.KesselNTBrennwert = 0;
    p.KesselDaemmung = 0;
    for (int j = 0; j < 5; ++j) {
        p.AnlageErfuellt[j] = 0;
    }
    // Slot 2 stays 1, so the pipe item still applies and now fails.
    p.Rohrleitungen[5] = 0;
    for (int j = 0; j < 3; ++j) {
        p.LueftungBedingungen2[j] = 0;
    }
}

// A negative case number stands for a project outside the decision tree, which WelcherNachweisEnEV
// reports as -1.
void FallOderAusserhalb(TProjekt& p, int fall) {
    if (fall < 0) {
        FallSetzen(p, 0);
        p.Baumassnahme = 3; // outside the decision tree
    } else {
        FallSetzen(p, fall);
    }
}

} // namespace

TEST(Zusatzanforderungen, WhichItemsApplyInEachProofCase) {
    // The case table: thermal bridges and joint permeability; the boiler's low-temperature
    // item and its alternative condition; the ventilation items; plant and pipe items off.
    struct TFall {
        int fall;
        bool wb, nt, alt, lueftung, anlageAus;
    };
    // Each row runs twice below, once with all items met and once with none; in the -1 row no
    // boiler, thermal-bridge or ventilation item applies.
    const TFall faelle[] = {
        {0, true, false, false, true, false},   {1, true, true, false, false, false},
        {2, true, false, false, true, false},   {3, true, true, false, false, false},
        {4, true, true, false, true, false},    {5, true, true, true, true, false},
        {6, false, false, false, false, false}, {7, false, true, false, false, false},
        {8, false, true, false, false, false},  {9, false, true, false, false, false},
        {10, false, true, true, false, false},  {11, false, true, false, false, false},
        {12, false, true, true, false, false},  {13, false, true, false, false, false},
        {14, false, true, false, false, true},  {-1, false, false, false, false, false},
    };
    for (const TFall& f : faelle) {
        // Boiler items apply in every case inside the tree.
        const bool kessel = f.fall >= 0;
        // The pipe item applies in every case except 14.
        const bool rohre = f.fall != 14;
        // Plant items and their group state are 1 when met, or 0 in case 14, the only row where
        // they are off.
        const int16_t a = f.anlageAus ? 0 : 1;
        {
            TProjekt p;
            FallOderAusserhalb(p, f.fall);
            // Guards the case setup itself, so a wrong case number fails here rather than as
            // mismatches in many fields.
            ASSERT_EQ(p.WelcherNachweisEnEV(), f.fall);
            AllesErfuellt(p);
            p.ZusatzanforderungenBerechnen();
            const int16_t l = f.lueftung ? 1 : 0;
            // With everything met each applicable item is 1; for example case 5 gives nt 1 while
            // alt stays 0, and both verdict bytes stay 1.
            const TErgebnis e{int16_t(f.wb ? 1 : 0),
                              int16_t(f.wb ? 1 : 0),
                              int16_t(kessel ? 1 : 0),
                              int16_t(f.nt ? 1 : 0),
                              0, // met by the low-temperature boiler
                              0, // a standard boiler of 4 to 400 kW
                              int16_t(kessel ? 1 : 0),
                              {a, a, a, a, a},
                              a,
                              {0, 0, int16_t(rohre ? 1 : 0)},
                              int16_t(rohre ? 1 : 0),
                              {l, l, l},
                              uint8_t(l),
                              1,
                              1};
            Vergleichen(p, e, "all met, case " + std::to_string(f.fall));
        }
        {
            TProjekt p;
            FallOderAusserhalb(p, f.fall);
            NichtsErfuellt(p);
            p.ZusatzanforderungenBerechnen();
            // Unmet items become 2, except where the plant or ventilation items do not apply.
            const int16_t n = f.anlageAus ? 0 : 2;
            const int16_t l = f.lueftung ? 2 : 0;
            // The joint-permeability item is still 1, the alternative item fails only in cases 5,
            // 10 and 12 where it applies, insulation stays 0 for a standard boiler, the
            // ventilation activity flag stays 1 although its items fail, and both verdicts are
            // cleared.
            const TErgebnis e{int16_t(f.wb ? 2 : 0),
                              int16_t(f.wb ? 1 : 0),
                              int16_t(kessel ? 2 : 0),
                              int16_t(f.nt ? 2 : 0),
                              int16_t(f.alt ? 2 : 0),
                              0,
                              int16_t(kessel ? 2 : 0),
                              {n, n, n, n, n},
                              n,
                              {0, 0, int16_t(rohre ? 2 : 0)},
                              int16_t(rohre ? 2 : 0),
                              {l, l, l},
                              uint8_t(f.lueftung ? 1 : 0),
                              0,
                              0};
            Vergleichen(p, e, "nothing met, case " + std::to_string(f.fall));
        }
    }
}

TEST(Zusatzanforderungen, BranchesOfBoilerPlantPipesVentilationAndSummer) {
    // A branch starts from all-met inputs for its case, applies its own input change, and edits
    // the all-met expectation only where the result should differ.
    struct TZweig {
        const char* was;
        int fall;
        void (*eingabe)(TProjekt&);
        void (*erwartet)(TErgebnis&);
    };
    const TZweig zweige[] = {
        // Boilers.
        {"boiler not newly installed", 0, [](TProjekt& p) { p.KesselInbetriebnahme = 0; },
         [](TErgebnis& e) { e.ce = e.statusKessel = 0; }},
        {"CE marking missing", 0, [](TProjekt& p) { p.KesselCE = 0; },
         [](TErgebnis& e) {
             // A missing CE marking fails the boiler group and clears both verdict bytes.
             e.ce = e.statusKessel = 2;
             e.nachweis = e.anforderungen = 0;
         }},
        {"low-temperature or condensing boiler", 5, [](TProjekt&) {}, [](TErgebnis&) {}},
        {"alternative condition instead of a low-temperature boiler", 5,
         [](TProjekt& p) {
             // In case 5 the alternative condition applies, so declaring it instead of a
             // low-temperature boiler still meets the boiler group.
             p.KesselNTBrennwert = 0;
             p.KesselQ_PAusnahme = 1;
         },
         [](TErgebnis& e) {
             e.nt = 0; // met the other way
             e.alt = 1;
         }},
        {"neither low-temperature boiler nor alternative", 5,
         [](TProjekt& p) { p.KesselNTBrennwert = 0; },
         [](TErgebnis& e) {
             // Without either, the low-temperature item, the alternative item and the boiler group
             // all fail.
             e.nt = e.alt = e.statusKessel = 2;
             e.nachweis = e.anforderungen = 0;
         }},
        {"alternative declared where it does not apply", 1,
         [](TProjekt& p) {
             // Case 1 has no alternative item in the table, so declaring it does not rescue the
             // missing low-temperature boiler.
             p.KesselNTBrennwert = 0;
             p.KesselQ_PAusnahme = 1;
         },
         [](TErgebnis& e) {
             e.nt = e.statusKessel = 2;
             // Case 1 has no ventilation items, unlike the case-0 baseline.
             e.lueftung[0] = e.lueftung[1] = e.lueftung[2] = 0;
             e.aktiv = 0;
             e.nachweis = e.anforderungen = 0;
         }},
        {"alteration of components with the alternative", 12,
         [](TProjekt& p) {
             // Case 12 accepts the alternative but lies outside the thermal-bridge and ventilation
             // cases, so those items drop to 0 while both verdicts hold.
             p.KesselNTBrennwert = 0;
             p.KesselQ_PAusnahme = 1;
         },
         [](TErgebnis& e) {
             e.wb = e.fugen = 0;
             e.nt = 0;
             e.alt = 1;
             e.lueftung[0] = e.lueftung[1] = e.lueftung[2] = 0;
             e.aktiv = 0;
         }},
        {"boiler of 450 kW, insulated", 5, [](TProjekt& p) { p.KesselLeistung = 2; },
         [](TErgebnis& e) {
             // Above 400 kW the CE and low-temperature items do not apply and the insulation item
             // does.
             e.ce = e.nt = 0;
             e.daemmung = 1;
         }},
        {"boiler of 450 kW, not insulated", 5,
         [](TProjekt& p) {
             p.KesselLeistung = 2;
             p.KesselDaemmung = 0;
             p.KesselCE = 0; // not asked of a boiler of this size
         },
         [](TErgebnis& e) {
             // The unmet insulation item alone fails the group and clears the verdicts.
             e.ce = e.nt = 0;
             e.daemmung = e.statusKessel = 2;
             e.nachweis = e.anforderungen = 0;
         }},
        {"boiler below 4 kW", 0, [](TProjekt& p) { p.KesselLeistung = 0; },
         [](TErgebnis& e) {
             // Below 4 kW only the CE item drops and insulation is asked instead; case 0 has no
             // low-temperature item anyway.
             e.ce = 0;
             e.daemmung = 1;
         }},
        {"boiler for other fuels", 5, [](TProjekt& p) { p.KesselBrennstoff = 2; },
         [](TErgebnis& e) { e.ce = e.nt = e.statusKessel = 0; }},
        {"special boiler, insulated", 5, [](TProjekt& p) { p.BesondererKessel[3] = 1; },
         [](TErgebnis& e) {
             // Setting a slot of BesondererKessel drops the CE item, keeps the low-temperature
             // item and adds the insulation item.
             e.ce = 0;
             e.nt = e.daemmung = 1;
         }},
        {"special boiler, not insulated", 0,
         [](TProjekt& p) {
             p.BesondererKessel[0] = 1;
             p.KesselDaemmung = 0;
         },
         [](TErgebnis& e) {
             e.ce = 0;
             e.daemmung = e.statusKessel = 2;
             e.nachweis = e.anforderungen = 0;
         }},
        // Controls, pumps, hot water and heating plant.
        {"no plant part present", 0,
         [](TProjekt& p) {
             // With no plant part present every plant item and the plant group drop to 0.
             for (int j = 0; j < 5; ++j) {
                 p.AnlageVorhanden[j] = 0;
                 p.AnlageErfuellt[j] = 0;
             }
         },
         [](TErgebnis& e) {
             for (int j = 0; j < 5; ++j) {
                 e.anlage[j] = 0;
             }
             e.statusAnlage = 0;
         }},
        {"central heating met the district-heating way", 0,
         [](TProjekt& p) {
             // Central-heating item 0 is met by its second flag alone, so nothing changes.
             p.AnlageErfuellt[0] = 0;
             p.ZentralheizungErfuellt2 = 1;
         },
         [](TErgebnis&) {}},
        {"central heating met neither way", 0, [](TProjekt& p) { p.AnlageErfuellt[0] = 0; },
         [](TErgebnis& e) {
             // Without either way, item 0 and the plant group fail.
             e.anlage[0] = e.statusAnlage = 2;
             e.nachweis = e.anforderungen = 0;
         }},
        {"heating plant met the second way", 0,
         [](TProjekt& p) {
             // Heating-plant item 4 is met through slot 5 when slot 4 is cleared.
             p.AnlageErfuellt[4] = 0;
             p.AnlageErfuellt[5] = 1;
         },
         [](TErgebnis&) {}},
        {"pump without three stages", 0, [](TProjekt& p) { p.AnlageErfuellt[1] = 0; },
         [](TErgebnis& e) {
             // Plant item 1 fails on its own and takes the group and both verdicts with it.
             e.anlage[1] = e.statusAnlage = 2;
             e.nachweis = e.anforderungen = 0;
         }},
        {"no storage; hot-water plant not met", 0,
         [](TProjekt& p) {
             // Item 3 follows its presence flag and drops to 0, while hot-water item 2 still
             // applies and fails.
             p.AnlageVorhanden[3] = 0;
             p.AnlageErfuellt[3] = 0;
             p.AnlageErfuellt[2] = 0;
         },
         [](TErgebnis& e) {
             e.anlage[3] = 0;
             e.anlage[2] = e.statusAnlage = 2;
             e.nachweis = e.anforderungen = 0;
         }},
        // Pipes.
        {"no pipes installed", 0, [](TProjekt& p) { p.Rohrleitungen[2] = 0; },
         [](TErgebnis& e) { e.rohr[2] = e.statusRohr = 0; }},
        {"Annex 5 met wins over the deviations", 0,
         [](TProjekt& p) { p.Rohrleitungen[0] = p.Rohrleitungen[1] = 1; }, [](TErgebnis&) {}},
        {"neither Annex 5 nor a deviation", 0, [](TProjekt& p) { p.Rohrleitungen[5] = 0; },
         [](TErgebnis& e) {
             // With Annex 5 not met and no deviation declared, pipe item 2 fails.
             e.rohr[2] = e.statusRohr = 2;
             e.nachweis = e.anforderungen = 0;
         }},
        {"other conductivity, thicknesses converted", 0,
         [](TProjekt& p) {
             // Deviation 0 answered by slot 3 adds pipe item 0 as met, and item 2 counts as met
             // through it.
             p.Rohrleitungen[5] = 0;
             p.Rohrleitungen[0] = p.Rohrleitungen[3] = 1;
         },
         [](TErgebnis& e) { e.rohr[0] = 1; }},
        {"thinner insulation without equivalent limitation", 0,
         [](TProjekt& p) {
             p.Rohrleitungen[5] = 0;
             p.Rohrleitungen[1] = 1;
             p.Rohrleitungen[3] = 1; // answers the other deviation only
         },
         [](TErgebnis& e) {
             // Deviation 1 needs slot 4; slot 3 leaves it unanswered, so item 1 and the group fail
             // while item 2 stays 1.
             e.rohr[1] = e.statusRohr = 2;
             e.nachweis = e.anforderungen = 0;
         }},
        {"both deviations answered", 0,
         [](TProjekt& p) {
             p.Rohrleitungen[5] = 0;
             // Slots 3 and 4 answer both deviations, so items 0 and 1 apply and are met.
             for (int j : {0, 1, 3, 4}) {
                 p.Rohrleitungen[j] = 1;
             }
         },
         [](TErgebnis& e) { e.rohr[0] = e.rohr[1] = 1; }},
        // Ventilation systems.
        {"no ventilation system", 0, [](TProjekt& p) { p.Lueftungsanlage = 0; },
         [](TErgebnis& e) {
             // Without a system the three ventilation items and the activity flag drop to 0.
             e.lueftung[0] = e.lueftung[1] = e.lueftung[2] = 0;
             e.aktiv = 0;
         }},
        {"exhaust air without heat recovery or conditions", 0,
         [](TProjekt& p) {
             // Exhaust air without heat recovery fails only ventilation item 4; items 3 and 5 stay
             // met although their conditions are cleared.
             p.Lueftungsanlage = 1;
             p.MitWaermerueckgewinnung = 0;
             for (int j = 0; j < 3; ++j) {
                 p.LueftungBedingungen2[j] = 0;
             }
         },
         [](TErgebnis& e) {
             e.lueftung[1] = 2;
             e.nachweis = e.anforderungen = 0;
         }},
        {"heat recovery, first condition missing", 4,
         [](TProjekt& p) { p.LueftungBedingungen2[0] = 0; },
         [](TErgebnis& e) {
             // Case 4 is a ventilation case; clearing condition 0 fails item 3.
             e.lueftung[0] = 2;
             e.nachweis = e.anforderungen = 0;
         }},
        {"heat recovery, third condition missing", 2,
         [](TProjekt& p) { p.LueftungBedingungen2[2] = 0; },
         [](TErgebnis& e) {
             // Case 2 likewise, with condition 2 against item 5.
             e.lueftung[2] = 2;
             e.nachweis = e.anforderungen = 0;
         }},
        // Thermal bridges and summer heat protection.
        {"thermal bridges not executed as required", 3,
         [](TProjekt& p) { p.WaermebrueckenP6Erfuellt = 0; },
         [](TErgebnis& e) {
             // Case 3 has thermal bridges and a low-temperature item but no ventilation; the
             // joint-permeability item stays 1 while the thermal-bridge item fails.
             e.wb = 2;
             e.nt = 1;
             e.lueftung[0] = e.lueftung[1] = e.lueftung[2] = 0;
             e.aktiv = 0;
             e.nachweis = e.anforderungen = 0;
         }},
        {"summer heat protection not fulfilled", 0, [](TProjekt& p) { p.StatusSommerschutz = 2; },
         [](TErgebnis& e) { e.nachweis = e.anforderungen = 0; }},
        {"summer proof not required", 0, [](TProjekt& p) { p.StatusSommerschutz = 0; },
         [](TErgebnis&) {}},
        {"verdict bytes are only ever cleared", 0, [](TProjekt& p) { p.NachweisErfuellt = 0; },
         [](TErgebnis& e) { e.nachweis = 0; }},
    };
    for (const TZweig& z : zweige) {
        TProjekt p;
        FallSetzen(p, z.fall);
        ASSERT_EQ(p.WelcherNachweisEnEV(), z.fall) << z.was;
        // The all-met inputs come after FallSetzen, as in the first test, and the branch change
        // after those, so a branch overrides only what it names.
        AllesErfuellt(p);
        z.eingabe(p);
        p.ZusatzanforderungenBerechnen();
        // What every case with all items met gives in case 0.
        TErgebnis e{1, 1, 1, 0, 0, 0, 1, {1, 1, 1, 1, 1}, 1, {0, 0, 1}, 1, {1, 1, 1}, 1, 1, 1};
        // Cases 0, 2 and 6 are the only rows of the case table without a low-temperature item.
        if (z.fall != 0 && z.fall != 2 && z.fall != 6) {
            e.nt = 1; // the low-temperature item applies and is met
        }
        // The branch edits the baseline last, so its values win.
        z.erwartet(e);
        Vergleichen(p, e, z.was);
    }
}

TEST(Zusatzanforderungen, RetrofitHintsOfAnExistingBuilding) {
    struct TFall {
        const char* was;
        int16_t baumassnahme, innentemperatur;
        uint8_t bestand, aktiv, heizung, brenner;
        int16_t kessel;
    };
    // Only an existing building (Baumassnahme 1) with inside temperature 0 or 1 gets hints, which
    // copy the Nachruestung inputs; temperature 2 or a building to be erected clears all five.
    const TFall faelle[] = {
        {"existing, normal", 1, 0, 1, 1, 1, 1, 2},
        {"existing, low", 1, 1, 1, 1, 1, 1, 2},
        {"existing, restricted requirements", 1, 2, 0, 0, 0, 0, 0},
        {"to be erected", 0, 0, 0, 0, 0, 0, 0},
    };
    for (const TFall& f : faelle) {
        TProjekt p;
        p.Baumassnahme = f.baumassnahme;
        p.Innentemperatur = f.innentemperatur;
        p.NachruestungHeizung = 1;
        p.NachruestungBrenner = 1;
        p.NachruestungKessel = 2;
        // Every hint starts at 7 so that each row proves ZusatzInfosSetzen writes all five,
        // including when it clears them.
        p.HinweisBestand = p.HinweisAktiv = p.HinweisHeizung = p.HinweisBrenner = 7;
        p.HinweisKessel = 7;
        p.ZusatzInfosSetzen();
        EXPECT_EQ(p.HinweisBestand, f.bestand) << f.was;
        EXPECT_EQ(p.HinweisAktiv, f.aktiv) << f.was;
        EXPECT_EQ(p.HinweisHeizung, f.heizung) << f.was;
        EXPECT_EQ(p.HinweisBrenner, f.brenner) << f.was;
        EXPECT_EQ(p.HinweisKessel, f.kessel) << f.was;
    }
}
