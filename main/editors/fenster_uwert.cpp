/*
 * Holds the two U_w tables as constants, copies them into an editor's TUwTabellen and reads U_w
 * from that copy. UwNachEN maps glazing kind, frame share and the chosen U_g row onto one row of
 * the EN table through kBloecke. UwNachDIN reads the DIN cell and applies the frame-share
 * corrections. The list functions give the texts for rows and columns in the same order and number
 * as the tables, so a list index can serve directly as a row or column index. PsiVorgabe picks the
 * default psi text.
 */
#include "main/editors/fenster_uwert.h"
#include "utilities/zahleingabe.h"

#include <cstdio>
#include <cstdlib>

namespace {

// EN ISO 10077-1:2000 annex F. Rows: single glazing at 30 % and 20 % frame share; double
// glazing at 30 % and at 20 % for U_g 3.3 down to 1.1; triple glazing at 30 % and at 20 % for
// U_g 2.3 down to 0.5. Columns: U_f 1.0, 1.4, 1.8, 2.2, 2.6, 3.0, 3.4, 3.8, 7.0.
constexpr double kEN[kUwEnZeilen][kUwEnSpalten] = {
    {4.3, 4.4, 4.5, 4.6, 4.8, 4.9, 5.0, 5.1, 6.1}, // single 30 %
    {4.8, 4.8, 4.9, 5.0, 5.1, 5.2, 5.2, 5.3, 5.9}, // single 20 %
    {2.7, 2.8, 2.9, 3.1, 3.2, 3.4, 3.5, 3.6, 4.4}, // double 30 %, U_g 3.3
    {2.6, 2.7, 2.8, 2.9, 3.1, 3.2, 3.3, 3.5, 4.3},
    {2.4, 2.5, 2.7, 2.8, 3.0, 3.1, 3.2, 3.3, 4.1},
    {2.3, 2.4, 2.5, 2.6, 2.8, 2.9, 3.1, 3.2, 4.0},
    {2.2, 2.3, 2.4, 2.6, 2.7, 2.8, 3.0, 3.1, 3.9},
    {2.1, 2.2, 2.3, 2.4, 2.6, 2.7, 2.8, 2.9, 3.8},
    {1.9, 2.0, 2.2, 2.3, 2.4, 2.6, 2.7, 2.8, 3.6},
    {1.8, 1.9, 2.0, 2.1, 2.3, 2.4, 2.5, 2.7, 3.5},
    {1.6, 1.8, 1.9, 2.0, 2.2, 2.3, 2.4, 2.5, 3.3},
    {1.5, 1.6, 1.7, 1.9, 2.0, 2.1, 2.3, 2.4, 3.2},
    {1.4, 1.5, 1.6, 1.7, 1.9, 2.0, 2.1, 2.2, 3.1},
    {1.2, 1.3, 1.5, 1.6, 1.7, 1.9, 2.0, 2.1, 2.9}, // double 30 %, U_g 1.1
    {2.9, 3.0, 3.1, 3.2, 3.3, 3.4, 3.4, 3.5, 4.0}, // double 20 %, U_g 3.3
    {2.8, 2.8, 2.9, 3.0, 3.1, 3.2, 3.3, 3.4, 3.9},
    {2.6, 2.7, 2.8, 2.8, 3.0, 3.0, 3.1, 3.2, 3.7},
    {2.4, 2.5, 2.6, 2.7, 2.8, 2.9, 3.0, 3.0, 3.6},
    {2.3, 2.4, 2.5, 2.6, 2.7, 2.7, 2.8, 2.9, 3.4},
    {2.1, 2.2, 2.3, 2.4, 2.5, 2.6, 2.7, 2.7, 3.3},
    {2.0, 2.1, 2.2, 2.2, 2.3, 2.4, 2.5, 2.6, 3.1},
    {1.8, 1.9, 2.0, 2.1, 2.2, 2.3, 2.3, 2.4, 3.0},
    {1.7, 1.8, 1.8, 1.9, 2.0, 2.1, 2.2, 2.3, 2.8},
    {1.5, 1.6, 1.7, 1.8, 1.9, 1.9, 2.0, 2.1, 2.6},
    {1.4, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0, 2.5},
    {1.2, 1.3, 1.4, 1.4, 1.5, 1.6, 1.7, 1.8, 2.3}, // double 20 %, U_g 1.1
    {2.0, 2.1, 2.2, 2.4, 2.5, 2.7, 2.8, 2.9, 3.7}, // triple 30 %, U_g 2.3
    {1.9, 2.0, 2.1, 2.2, 2.4, 2.5, 2.6, 2.8, 3.6},
    {1.7, 1.8, 2.0, 2.1, 2.3, 2.4, 2.5, 2.6, 3.4},
    {1.6, 1.7, 1.8, 1.9, 2.1, 2.2, 2.4, 2.5, 3.3},
    {1.5, 1.6, 1.7, 1.9, 2.0, 2.1, 2.3, 2.4, 3.2},
    {1.4, 1.5, 1.6, 1.7, 1.9, 2.0, 2.1, 2.2, 3.1},
    {1.2, 1.3, 1.5, 1.6, 1.7, 1.9, 2.0, 2.1, 2.9},
    {1.1, 1.2, 1.3, 1.4, 1.6, 1.7, 1.8, 2.0, 2.8},
    {0.9, 1.1, 1.2, 1.3, 1.5, 1.6, 1.7, 1.8, 2.6},
    {0.8, 0.9, 1.0, 1.2, 1.3, 1.4, 1.6, 1.7, 2.5}, // triple 30 %, U_g 0.5
    {2.1, 2.2, 2.3, 2.4, 2.5, 2.6, 2.6, 2.7, 3.2}, // triple 20 %, U_g 2.3
    {2.0, 2.0, 2.1, 2.2, 2.3, 2.4, 2.5, 2.6, 3.1},
    {1.8, 1.9, 2.0, 2.0, 2.2, 2.2, 2.3, 2.4, 2.9},
    {1.6, 1.7, 1.8, 1.9, 2.0, 2.1, 2.2, 2.1, 2.8}, // as published: 2.1 at U_f 3.8
    {1.5, 1.6, 1.7, 1.8, 1.9, 1.9, 2.0, 2.2, 2.6},
    {1.4, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0, 2.5},
    {1.2, 1.3, 1.4, 1.4, 1.5, 1.6, 1.7, 1.8, 2.3},
    {1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.6, 2.2},
    {0.9, 1.0, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 2.0},
    {0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.2, 1.3, 1.8}, // triple 20 %, U_g 0.5
};

// DIN V 4108-4:1998 table 2. Rows: U_g 5.8, 3.4, 3.2, then 3.0 down to 0.5 by 0.1. Columns:
// frame material groups 1, 2.1, 2.2, 2.3, 3.
constexpr double kDIN[kUwDinZeilen][kUwDinSpalten] = {
    {5.2, 5.2, 5.2, 5.2, 5.2}, // 5.8
    {2.9, 3.2, 3.3, 3.6, 4.1}, // 3.4
    {2.8, 3.0, 3.2, 3.4, 4.0}, // 3.2
    {2.6, 2.9, 3.1, 3.3, 3.8}, // 3.0
    {2.5, 2.8, 3.0, 3.2, 3.8}, {2.5, 2.7, 2.9, 3.2, 3.7}, {2.4, 2.7, 2.9, 3.1, 3.6},
    {2.3, 2.6, 2.8, 3.0, 3.6}, {2.3, 2.5, 2.7, 3.0, 3.5}, {2.2, 2.5, 2.6, 2.9, 3.4},
    {2.1, 2.4, 2.6, 2.8, 3.4}, {2.1, 2.3, 2.5, 2.7, 3.3}, {2.0, 2.3, 2.4, 2.7, 3.2},
    {1.9, 2.2, 2.4, 2.6, 3.1}, // 2.0
    {1.8, 2.1, 2.3, 2.5, 3.1}, {1.8, 2.0, 2.2, 2.5, 3.0}, {1.7, 2.0, 2.2, 2.4, 2.9},
    {1.6, 1.9, 2.1, 2.3, 2.9}, {1.6, 1.8, 2.0, 2.3, 2.8}, {1.5, 1.8, 1.9, 2.2, 2.7},
    {1.4, 1.7, 1.9, 2.1, 2.7}, {1.4, 1.6, 1.8, 2.0, 2.6}, {1.3, 1.6, 1.7, 2.0, 2.5},
    {1.2, 1.5, 1.7, 1.9, 2.4}, // 1.0
    {1.2, 1.5, 1.7, 1.9, 2.4}, {1.2, 1.4, 1.6, 1.9, 2.3}, {1.1, 1.3, 1.5, 1.8, 2.2},
    {1.0, 1.3, 1.5, 1.8, 2.2}, {1.0, 1.2, 1.4, 1.7, 2.1}, // 0.5
};

// First row of each glazing kind's block at 30 % and at 20 % frame share, and its row count.
struct TEnBlock {
    // At 30 % frame share the block's rows start at zeile30, at 20 % at zeile20; both runs have
    // zeilen rows, one per U_g of the glazing kind.
    int zeile30;
    int zeile20;
    int zeilen;
};
// Indexed by glazing kind. Single glazing has one row per frame share (rows 0 and 1), double
// glazing rows 2 to 13 and 14 to 25, triple glazing rows 26 to 35 and 36 to 45: 46 rows in all.
constexpr TEnBlock kBloecke[3] = {{0, 1, 1}, {2, 14, 12}, {26, 36, 10}};

// Writes tenths as a decimal text: 33 gives "3.3", 5 gives "0.5".
std::string Zehntel(int zehntel) {
    char t[16];
    std::snprintf(t, sizeof t, "%d.%d", zehntel / 10, zehntel % 10);
    return t;
}

} // namespace

// Copies both constant tables cell by cell into the editor's own arrays; the readers below take
// values only from that copy.
void UwTabellenInitialisieren(TUwTabellen& t) {
    for (int r = 0; r < kUwEnZeilen; ++r) {
        for (int c = 0; c < kUwEnSpalten; ++c) {
            t.EN[std::size_t(r)][std::size_t(c)] = kEN[r][c];
        }
    }
    for (int r = 0; r < kUwDinZeilen; ++r) {
        for (int c = 0; c < kUwDinSpalten; ++c) {
            t.DIN[std::size_t(r)][std::size_t(c)] = kDIN[r][c];
        }
    }
}

bool UwNachEN(const TUwTabellen& t, int verglasung, bool zwanzig, int spalte, int zeileZwei,
              int zeileDrei, double& uw) {
    if (verglasung < 0 || verglasung > 2 || spalte < 0 || spalte >= kUwEnSpalten) {
        return false;
    }
    const TEnBlock& b = kBloecke[verglasung];
    // Single glazing has one row per share, so both row arguments are ignored for it; otherwise
    // the row argument of the kind picks the U_g within the block.
    const int innen = verglasung == kEinscheiben    ? 0
                      : verglasung == kZweischeiben ? zeileZwei
                                                    : zeileDrei;
    if (innen < 0 || innen >= b.zeilen) {
        return false;
    }
    // Example: double glazing at 20 % with zeileZwei 3 (U_g 2.7) and spalte 0 (U_f 1.0) gives row
    // 14 + 3 = 17, U_w 2.4.
    const int zeile = (zwanzig ? b.zeile20 : b.zeile30) + innen;
    uw = t.EN[std::size_t(zeile)][std::size_t(spalte)];
    return true;
}

bool UwNachDIN(const TUwTabellen& t, int zeile, int spalte, double f, double U_g, double& uw) {
    if (zeile < 0 || zeile >= kUwDinZeilen || spalte < 0 || spalte >= kUwDinSpalten) {
        return false;
    }
    double wert = t.DIN[std::size_t(zeile)][std::size_t(spalte)];
    // Example: row 3 (U_g 3.0) in column 4 holds 3.8. With f 10 it becomes 3.3, with f 4 it
    // becomes the U_g passed in, whatever the table holds. Above 15 % the table value stands.
    if (f <= 15.0) {
        if (spalte == 4 && zeile != 0) {
            wert -= 0.5;
        }
        if (f <= 5.0) {
            wert = U_g;
        }
    }
    uw = wert;
    return true;
}

const char* PsiVorgabe(int a, int b) {
    // Glazing kind 0 gets "0.00" whatever the frame kind.
    if (a == 0) {
        return "0.00";
    }
    static const char* const kZweiDrei[3] = {"0.04", "0.06", "0.00"};
    static const char* const kBeschichtet[3] = {"0.06", "0.08", "0.02"};
    // A frame kind outside 0 to 2 falls back to the first entry. Kinds 1 and 2 read the first
    // array and every other kind the second, so kind 3 with frame kind 1 gives "0.08".
    const int r = b >= 0 && b <= 2 ? b : 0;
    return a == 1 || a == 2 ? kZweiDrei[r] : kBeschichtet[r];
}

std::vector<std::string> DinRahmenListe() {
    return {"1", "2.1", "2.2", "2.3", "3"};
}

std::vector<std::string> DinUgListe() {
    // Three fixed rows, then 3.0 down to 0.5 in steps of 0.1: 29 texts, one per DIN table row.
    std::vector<std::string> l = {"5.8", "3.4", "3.2"};
    for (int z = 30; z >= 5; --z) {
        l.push_back(Zehntel(z));
    }
    return l;
}

std::vector<std::string> EnUfListe() {
    return {"1.0", "1.4", "1.8", "2.2", "2.6", "3.0", "3.4", "3.8", "7.0"};
}

std::vector<std::string> EnUgListe(int verglasung) {
    std::vector<std::string> l;
    // Double glazing gives 3.3 down to 1.1 in steps of 0.2 (12 texts) and triple glazing 2.3 down
    // to 0.5 (10 texts), the row counts of their EN blocks; an unknown kind gives an empty list.
    if (verglasung == kEinscheiben) {
        l.push_back("5.7");
    } else if (verglasung == kZweischeiben) {
        for (int z = 33; z >= 11; z -= 2) {
            l.push_back(Zehntel(z));
        }
    } else if (verglasung == kDreischeiben) {
        for (int z = 23; z >= 5; z -= 2) {
            l.push_back(Zehntel(z));
        }
    }
    return l;
}

double ZahlAusText(const std::string& text) {
    return ZahlAusEingabe(text);
}
