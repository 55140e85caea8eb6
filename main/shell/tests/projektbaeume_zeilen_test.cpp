// The rows of the project dialog's two trees and the mapping between rows and records: every
// group header stays (also an empty one between used kinds), the windows come last with the
// ΔU note, the envelope tree shows facades, items and the items placed into them with their
// areas (brackets, red cells for negative areas).
#include "main/shell/projekt_baeume.h"
#include "main/shell/tests/baum_umgebung.h"

#include <gtest/gtest.h>

namespace {

// Converts a UTF-8 literal with umlauts to the encoding the rows are compared in. ASCII-only
// expectations are compared without it.
std::string U(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

// One expected row of the component-type tree: its depth, its name cell and its value cell.
struct TErwartet {
    int ebene;
    const char* a;
    const char* b;
};

} // namespace

TEST(AufbauZeilen, GruppenBleibenFensterZuletzt) {
    TBaumVariante t = BaumVariante();
    const std::vector<TBaumZeilenText> z = AufbauZeilen(*t.v);
    // 15 rows: ten group headers (nine component kinds plus the window group) and five types. Each
    // type sits at level 1 directly below its header. A window that carries a ΔU shows it as a
    // suffix on its value; a window without one shows the plain value.
    const TErwartet erwartet[] = {
        {0, "Außenwände", ""},
        {1, "AW 1", "0.250"},
        {0, "Abseitenwände", ""},
        {0, "Steildächer", ""},
        {0, "Flachdächer", ""},
        {1, "Flachdach", "0.200"},
        {0, "Decken", ""},
        {0, "Erdberührte Bauteile", ""},
        {1, "Bodenplatte", "0.300"},
        {0, "Trennwände", ""},
        {0, "Gebäudetrennwände", ""},
        {0, "Außentüren", ""},
        {0, "Fenster", ""},
        {1, "Fenster 1", "1.400 + DeltaU"},
        {1, "Fenster 2", "1.100"},
    };
    // Asserted rather than expected, so that the loop below never reads past either array.
    ASSERT_EQ(z.size(), std::size(erwartet));
    for (std::size_t i = 0; i < z.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(z[i].ebene, erwartet[i].ebene);
        EXPECT_EQ(z[i].zellen[0], U(erwartet[i].a));
        EXPECT_EQ(z[i].zellen[1], erwartet[i].b);
        // No cell of this tree is ever marked red.
        EXPECT_EQ(z[i].rot, 0u);
    }
    // Headers carry the variant's group flags.
    t.v->BaumZustand[3] = 1;
    // Flag 3 belongs to group 3, "Flachdächer". Its header is row 4 because the wall type at row 1
    // pushes every later header down by one. Group 1's header at row 2 still reads 0.
    EXPECT_EQ(AufbauZeilen(*t.v)[4].aufgeklappt, 1);
    EXPECT_EQ(AufbauZeilen(*t.v)[2].aufgeklappt, 0);
}

TEST(AufbauZeilen, OhneBauteiltypenNeunGruppenUndFenster) {
    TBaumVariante t = BaumVariante();
    // Emptying all three type lists leaves nothing but headers.
    t.v->PBauteile->Flush();
    t.v->Bauteile->Flush();
    t.v->Fenster->Flush();
    const std::vector<TBaumZeilenText> z = AufbauZeilen(*t.v);
    // 10 = nine component groups plus the window group.
    ASSERT_EQ(z.size(), 10u);
    EXPECT_EQ(z[0].zellen[0], U("Außenwände"));
    EXPECT_EQ(z[8].zellen[0], U("Außentüren"));
    EXPECT_EQ(z[9].zellen[0], "Fenster");
    // Rows 0-8 select the empty groups 0-8, row 9 the window group.
    for (int r = 0; r < 10; ++r) {
        // With no types, row number and group number coincide, so row r selects group r.
        const TAufbauAuswahl a = AufbauAuswahl(*t.v, r);
        EXPECT_EQ(a.gruppe, r);
        EXPECT_EQ(a.bauteil, nullptr);
        // The reverse mapping gives the same numbers back.
        EXPECT_EQ(AufbauZeile(*t.v, r, AUFBAU_GRUPPE), r);
    }
    // Row 10 lies one past the last row and selects no group.
    EXPECT_EQ(AufbauAuswahl(*t.v, 10).gruppe, -1);
}

TEST(AufbauZeilen, ZeileUndAuswahlAlsTabelle) {
    TBaumVariante t = BaumVariante();
    const TProjekt& v = *t.v;
    struct TFall {
        int schluessel, art, zeile;
    };
    // Each case is checked both ways: key and kind give a row, and that row gives the selection
    // back. Worked example: group 8's header is row 11 = 8 earlier headers + the 3 component types
    // above it; group 9, the windows, follows at 12.
    const TFall faelle[] = {
        {0, AUFBAU_GRUPPE, 0},
        {1, AUFBAU_GRUPPE, 2}, // empty group between used ones: 1 + one type of kind 0
        {2, AUFBAU_GRUPPE, 3},
        {3, AUFBAU_GRUPPE, 4},
        {8, AUFBAU_GRUPPE, 11},
        {9, AUFBAU_GRUPPE, 12},
        {t.wand->TypNummer, AUFBAU_BAUTEIL, 1},
        {t.dach->TypNummer, AUFBAU_BAUTEIL, 5},
        {t.boden->TypNummer, AUFBAU_BAUTEIL, 8},
        {t.f1->TypNummer, AUFBAU_FENSTER, 13},
        {t.f2->TypNummer, AUFBAU_FENSTER, 14},
        {999, AUFBAU_BAUTEIL, -1},
        {999, AUFBAU_FENSTER, -1},
        {10, AUFBAU_GRUPPE, -1},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.schluessel << "/" << f.art);
        // Unknown type numbers (999) and a group number past 9 give -1.
        EXPECT_EQ(AufbauZeile(v, f.schluessel, f.art), f.zeile);
        if (f.zeile < 0) {
            continue;
        }
        const TAufbauAuswahl a = AufbauAuswahl(v, f.zeile);
        // Only a header row fills gruppe; component and window rows report -1.
        EXPECT_EQ(a.gruppe, f.art == AUFBAU_GRUPPE ? f.schluessel : -1);
        if (f.art == AUFBAU_BAUTEIL) {
            ASSERT_NE(a.bauteil, nullptr);
            EXPECT_EQ(a.bauteil->TypNummer, f.schluessel);
        }
        if (f.art == AUFBAU_FENSTER) {
            ASSERT_NE(a.fenster, nullptr);
            EXPECT_EQ(a.fenster->TypNummer, f.schluessel);
        }
    }
    // Row -1 and row 15 (one past the 15 rows) both select nothing.
    EXPECT_EQ(AufbauAuswahl(v, -1).gruppe, -1);
    EXPECT_EQ(AufbauAuswahl(v, 15).fenster, nullptr);
}

TEST(HuellZeilen, EbenenKlammernUndRoteZellen) {
    TBaumVariante t = BaumVariante();
    const std::vector<TBaumZeilenText> z = HuellZeilen(*t.v);
    struct TZeile {
        int ebene;
        const char* name;
        const char* kurz;
        const char* typ;
        const char* flaeche;
        unsigned rot;
    };
    // Facades are at level 0, their components at level 1, and a window placed into a component at
    // level 2 below it. rot is a bit mask over cells: the negative window and facade rows here
    // expect bit 2, while the component row built further down expects bit 3.
    const TZeile erwartet[] = {
        {0, "Nord", "", "Fassade", "20.00", 0},
        {1, "Wand Nord", "W1", "Außenwand", "17.00", 0}, // expanded: the net area
        {2, "Fenster Nord", "", "Fenster", "(3.00)", 0}, // not counted: brackets
        {1, "Fenster minus", "", "Fenster", "-1.00", 1u << 2},
        {0, "Boden", "", "Bodenplatte auf Erdreich", "-5.00", 1u << 2},
        {1, "Platte", "", "Bodenplatte", "12.00", 0},
    };
    ASSERT_EQ(z.size(), std::size(erwartet));
    for (std::size_t i = 0; i < z.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(z[i].ebene, erwartet[i].ebene);
        EXPECT_EQ(z[i].zellen[0], erwartet[i].name);
        EXPECT_EQ(z[i].zellen[1], erwartet[i].kurz);
        // The type texts contain umlauts ("Außenwand"), so only this cell goes through U.
        EXPECT_EQ(z[i].zellen[2], U(erwartet[i].typ));
        EXPECT_EQ(z[i].zellen[3], erwartet[i].flaeche);
        EXPECT_EQ(z[i].rot, erwartet[i].rot);
    }
    // Collapsed, the wall shows its gross area; a negative area of a component is red in its
    // area cell.
    t.aw->BaumZustand = 0;
    // A negative gross area, so that the collapsed row must both show it and mark it red.
    t.aw->A_Brutto = -2;
    const TBaumZeilenText w = PBauteilZeile(*t.aw, 1);
    EXPECT_EQ(w.zellen[3], "-2.00");
    EXPECT_EQ(w.rot, 1u << 3);
}

TEST(HuellZeilen, FassadenartenImTypfeld) {
    TBaumVariante t = BaumVariante();
    struct TFall {
        int art, unterart;
        uint8_t fassade;
        const char* text;
    };
    // For Art 0, IstFassade separates a facade from an envelope area to outside air. Art 1 and Art
    // 2 take their text from a sub-kind. The sub-kinds 7 (Art 1) and 3 (Art 2), and Art 4, give an
    // empty cell.
    const TFall faelle[] = {
        {0, 0, 1, "Fassade"},
        {0, 0, 0, "Hüllfläche Außenluft"},
        {1, -1, 0, "Bodenplatte auf Erdreich"},
        {1, 3, 0, "Aufgeständerte Bodenplatte"},
        {1, 6, 0, "Teiweise beheizter Keller"},
        {1, 7, 0, ""},
        {2, 2, 0, "Hüllfläche zu unbeheiztem Glasvorbau"},
        {2, 3, 0, ""},
        {3, 0, 0, "Gebäudetrennwand"},
        {4, 0, 0, ""},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.text);
        // A default facade with only the four fields below set.
        TFassade x;
        x.Art = int16_t(f.art);
        // Both sub-kind fields get the same value, so one case table serves the ground and the
        // unheated-room kinds, whichever of the two the row reads.
        x.Erdreich = int16_t(f.unterart);
        x.UnbeheizterRaum = int16_t(f.unterart);
        x.IstFassade = f.fassade;
        EXPECT_EQ(HuellflaecheZeile(x).zellen[2], U(f.text));
    }
}

TEST(HuellZeilen, ZeileUndAuswahlAlsTabelle) {
    TBaumVariante t = BaumVariante();
    const TProjekt& v = *t.v;
    struct TFall {
        int nummer, art, zeile;
    };
    // Facade 1 at row 4 = row of facade 0, plus its wall, plus the two windows listed under it.
    // Facade number 7 does not exist, and neither does component 999.
    const TFall faelle[] = {
        {0, HUELL_FASSADE, 0},
        {1, HUELL_FASSADE, 4}, // 1 + the three entries of the first facade
        {t.aw->Nummer, HUELL_PBAUTEIL, 1},
        {t.w1->Nummer, HUELL_PFENSTER, 2}, // below its host
        {t.w2->Nummer, HUELL_PFENSTER, 3},
        {t.platte->Nummer, HUELL_PBAUTEIL, 5},
        {7, HUELL_FASSADE, -1},
        {999, HUELL_PBAUTEIL, -1},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.nummer << "/" << f.art);
        EXPECT_EQ(HuellZeile(v, f.nummer, f.art), f.zeile);
        if (f.zeile < 0) {
            continue;
        }
        const THuellAuswahl a = HuellAuswahl(v, f.zeile);
        // Exactly one of the three pointers is set, matching the row's kind.
        EXPECT_EQ(a.fassade != nullptr, f.art == HUELL_FASSADE);
        EXPECT_EQ(a.bauteil != nullptr, f.art == HUELL_PBAUTEIL);
        EXPECT_EQ(a.fenster != nullptr, f.art == HUELL_PFENSTER);
    }
    // Row 6 is one past the six rows, so nothing is selected.
    const THuellAuswahl leer = HuellAuswahl(v, 6);
    EXPECT_FALSE(leer.fassade || leer.bauteil || leer.fenster);
    EXPECT_FALSE(HuellAuswahl(v, -1).fassade);
}
