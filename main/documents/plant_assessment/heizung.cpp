// The heating sheet: the table-method assessment of the heating plant from the heat demand
// through the credits of the hot-water and ventilation parts, the losses and up to three
// generators, its auxiliary energy and the annual end and primary energy.
#include "main/documents/plant_assessment/anlagenblatt.h"
#include "main/documents/ergebnissatz.h"
#include "main/documents/plant_assessment/anlagenpfeile.h"
#include "main/shell/shell_zustand.h"
#include "model/gesamtprojekt.h"
#include "model/physics/anlage_fehlwerte.h"

using namespace anlagenblatt;

namespace {

// Entries 0..19 of the width table as fractions of the scaled print width.
const double kHeizungBreiten[20] = {0.07, 0.09, 0.01, 0.07, 0.07, 0.07, 0.07, 0.02, 0.07, 0.07,
                                    0.07, 0.07, 0.01, 0.05, 0.05, 0.04, 0.04, 0.05, 0.01, 0.07};

// The generator values of one step are stored as consecutive doubles, so generator i of a field
// lies kD·i bytes after the first; with 8-byte doubles, the third (i = 2) is 16 bytes on.
constexpr std::size_t kD = sizeof(double);

void HeizungZeichnen(TDatenWindow& w, TDC& dc, const TProjekt& v) {
    TFormblatt b(w, dc, v);
    // E is the last border of the 19 columns, so a cell that ends at E reaches the right edge.
    const int E = 19;
    const std::string einheit = A(" [kWh/m²a] "), kwhm2a = A(" kWh/m²a "), tab = " " + S(8192);
    // This is the index of the result set; the head's heat demand is read from Q_h_Anlage at this
    // index, not through an image offset.
    const int m = Ergebnissatz(v);
    // Writes generators 1 to 3 of a field into columns 8, 9 and 10, each through Wert, so each
    // generator can show n. v. on its own.
    auto drei = [&b](int r, const char* format, std::size_t o) {
        for (int i = 0; i < 3; ++i) {
            b.C(8 + i, 9 + i, r, b.Wert(format, o + kD * std::size_t(i)));
        }
    };
    // A single value in column 9 with the operator in column 8.
    auto wert = [&b](int r, const char* format, std::size_t o, const char* op = " ") {
        b.C(8, 9, r, op);
        b.C(9, 10, r, b.Wert(format, o));
    };
    // Blank cells from border 10 to the right edge keep the cells of rows without a result; the
    // last cell, from 19 to 19, has no width.
    auto rechtsLeer = [&b](int r) {
        b.L(10, 11, r, " ");
        b.L(11, 12, r, " ");
        b.L(12, 13, r, " ");
        b.C(13, 14, r, " ");
        b.L(14, 16, r, " ");
        b.L(16, 19, r, " ");
        b.L(19, 19, r, " ");
    };
    // Writes two head rows over the generator columns, with the generator label above the numbers
    // 1 to 3 and blank cells to the left and right.
    auto erzeugerKopf = [&b](int r) {
        static const char* nummern[3] = {" 1 ", " 2 ", " 3 "};
        for (int r2 : {r, r + 1}) {
            b.L(0, 1, r2, " ");
            b.L(1, 6, r2, " ");
            b.L(6, 8, r2, " ");
            b.L(11, 19, r2, " ");
        }
        for (int i = 0; i < 3; ++i) {
            b.C(8 + i, 9 + i, r, S(8172));
            b.C(8 + i, 9 + i, r + 1, nummern[i]);
        }
    };
    // The share row of the three generators is used in both the heat part and the auxiliary part
    // (rows 16 and 32).
    auto anteile = [&](int r) {
        b.F(0, 1, r, " alpha_g ");
        b.L(1, 6, r, tab + " C.3-4a ");
        b.C(6, 8, r, " [-] ");
        drei(r, "%3.2lf", offsetof(TProjektDaten, a_H_g));
        b.L(11, E, r, " ");
    };
    auto quelleKopf = [&](int r) {
        b.L(0, 1, r, " ");
        b.L(1, 6, r, " " + S(8189));
        b.C(6, 8, r, S(8190));
        b.L(8, 11, r, " ");
        b.L(11, E, r, " ");
    };

    // Head: the heat demand, the area and the specific demand.
    b.LF(0, 5, 0, " " + S(8164));
    b.L(5, 12, 0, " ");
    b.F(12, 13, 0, " Q_h ");
    // Because fehlt is false, this value never reads n. v.; it still reads " -- " while
    // WerteGebildet is false.
    b.L(13, 14, 0, b.Wert("%1.0lf", v.Q_h_Anlage[m], false));
    b.L(14, 16, 0, " [kWh/a] ");
    b.L(16, 19, 0, " " + S(8207) + " 4.1 ");
    b.L(19, E, 0, " ");
    b.L(0, 5, 1, " " + S(8185) + ": ");
    b.L(5, 12, 1, " ");
    b.F(12, 13, 1, " A_N ");
    b.L(13, 14, 1, b.Nutzflaeche("%3.2lf"));
    b.L(14, 16, 1, A(" [m²] "));
    b.L(16, 19, 1, " " + S(8186));
    b.L(19, E, 1, " ");
    b.L(0, 5, 2, " " + S(8208) + ": ");
    b.L(5, 12, 2, " ");
    b.F(12, 13, 2, " q_h ");
    b.L(13, 14, 2, ANLAGENWERT(b, "%2.1lf", q_h_TabV));
    b.L(14, 16, 2, einheit);
    b.L(16, 19, 2, " ");
    b.L(19, E, 2, " ");
    b.Leer(3);

    // Heat (WE).
    b.LF(0, E, 4, " " + S(8179) + " (WE) ");
    quelleKopf(5);
    // One summand row: its row, the index appended to q_, the source text, the operator printed
    // before the value, and the field's offset.
    struct TZeile {
        int r;
        const char* index;
        std::string quelle;
        const char* op;
        std::size_t o;
    };
    const TZeile waerme[6] = {
        {6, "h ", " " + S(8207) + " 4.1 ", " ", offsetof(TProjektDaten, q_h_TabV)},
        {7, "h,TW ", " " + S(8209), " ", offsetof(TProjektDaten, q_h_TW)},
        {8, "h,L ", " " + S(8210), " - ", offsetof(TProjektDaten, q_h_L)},
        {9, "c,e ", tab + " C.3-1 ", " ", offsetof(TProjektDaten, q_H_ce)},
        {10, "d ", tab + " C.3-2a,b " + S(8194) + " d ", " + ", offsetof(TProjektDaten, q_H_d)},
        {11, "s ", tab + " C.3-3 ", " ", offsetof(TProjektDaten, q_H_s)},
    };
    for (const TZeile& z : waerme) {
        b.F(0, 1, z.r, std::string(" q_") + z.index);
        b.L(1, 6, z.r, z.quelle);
        b.C(6, 8, z.r, einheit);
        wert(z.r, "%3.2lf", z.o, z.op);
        // Rows 6 and 7 end in plain blanks: row 6 in one cell from border 11 to the edge, row 7
        // split at border 12. From row 8 on, the rows use rechtsLeer.
        if (z.r < 8) {
            b.L(10, 11, z.r, " ");
            b.L(11, z.r == 6 ? E : 12, z.r, " ");
            if (z.r == 7) {
                b.L(12, E, z.r, " ");
            }
        } else {
            rechtsLeer(z.r);
        }
    }
    // The sum row shows the stored q_H; it does not add the rows above.
    b.F(0, 1, 12, " Sum ");
    b.F(1, 6, 12, " (q_h - q_h,TW - q_h,L + q_ce + q_d + q_S)");
    b.C(6, 8, 12, einheit);
    wert(12, "%3.2lf", offsetof(TProjektDaten, q_H));
    rechtsLeer(12);
    b.Leer(13);
    // Arrows fan out from the sum in column 9 to the three generator columns under the head in
    // rows 14 and 15.
    Auffaechern(b, 13, 14);
    erzeugerKopf(14);
    anteile(16);
    b.F(0, 1, 17, " e_g ");
    b.L(1, 6, 17, tab + " C.3-4b,c,d " + S(8194) + " e ");
    b.C(6, 8, 17, " [-] ");
    drei(17, "%3.2lf", offsetof(TProjektDaten, e_H_g));
    b.L(11, E, 17, " ");
    b.Leer(18);
    // Each generator column runs straight down to its end energy in row 19.
    Geradeaus(b, 18, 19);
    b.F(0, 1, 19, " q_E ");
    b.F(1, 6, 19, " Sum q \xB7 (e_g,i \xB7 alpha_g,i)");
    b.C(6, 8, 19, einheit);
    drei(19, "%2.1lf", offsetof(TProjektDaten, q_H_E_i));
    // The end-energy total, with its unit and label, fills the cell from border 11 to the edge.
    // The box drawn later around borders 12 to 19 encloses it.
    b.C(11, E, 19, ANLAGENWERT(b, "%2.1lf", q_H_E) + kwhm2a + S(8195));
    b.F(0, 1, 20, " f_P ");
    b.L(1, 6, 20, tab + " C.4-1 ");
    b.C(6, 8, 20, " [-] ");
    drei(20, "%2.1lf", offsetof(TProjektDaten, f_P_H));
    b.L(11, E, 20, " ");
    b.F(0, 1, 21, " q_P ");
    b.F(1, 6, 21, " Sum q_E,i \xB7 f_P,i ");
    b.C(6, 8, 21, einheit);
    drei(21, "%2.1lf", offsetof(TProjektDaten, q_H_P_i));
    b.C(11, E, 21, ANLAGENWERT(b, "%2.1lf", q_H_P) + kwhm2a + S(8196));
    b.Leer(22);
    b.Leer(23);

    // Auxiliary energy (HE).
    b.LF(0, E, 24, " " + S(8180) + " (HE) ");
    quelleKopf(25);
    const TZeile hilfe[3] = {
        {26, "ce,HE ", tab + " C.3-1 ", " ", offsetof(TProjektDaten, q_H_ce_HE)},
        {27, "d,HE ", tab + " C.3-2c ", " + ", offsetof(TProjektDaten, q_H_d_HE)},
        {28, "s,HE ", tab + " C.3-3 ", " ", offsetof(TProjektDaten, q_H_s_HE)},
    };
    for (const TZeile& z : hilfe) {
        b.F(0, 1, z.r, std::string(" q_") + z.index);
        b.L(1, 6, z.r, z.quelle);
        b.C(6, 8, z.r, einheit);
        wert(z.r, "%3.2lf", z.o, z.op);
        b.L(10, 11, z.r, " ");
        b.L(11, E, z.r, " ");
    }
    b.Leer(29);
    // The auxiliary sum in column 9 fans out to the generator head in rows 30 and 31, as in the
    // heat part.
    Auffaechern(b, 29, 30);
    erzeugerKopf(30);
    anteile(32);
    b.F(0, 1, 33, " q_g,HE ");
    b.L(1, 6, 33, tab + " C.3-4b-e ");
    b.C(6, 8, 33, einheit);
    drei(33, "%3.2lf", offsetof(TProjektDaten, q_H_g_HE));
    b.L(11, E, 33, " ");
    b.F(0, 1, 34, " alpha \xB7 q_g,HE ");
    b.L(1, 6, 34, " ");
    b.C(6, 8, 34, einheit);
    drei(34, "%3.2lf", offsetof(TProjektDaten, q_H_g_HE_i));
    b.L(11, E, 34, " ");
    b.Leer(35);
    // The three generator columns join in column 9 and end on the total auxiliary energy in row
    // 36.
    Sammeln(b, 35, 36);
    b.F(0, 1, 36, " Sum q_HE,E ");
    b.F(1, 6, 36, " q_ce,HE + q_d,HE + q_s,HE + Sum(alpha_g \xB7 q_g,HE)");
    b.C(6, 8, 36, einheit);
    wert(36, "%3.2lf", offsetof(TProjektDaten, q_H_HE));
    b.L(10, 11, 36, " ");
    // The boxed total repeats q_H_HE with one decimal, while column 9 shows two.
    b.C(11, E, 36, ANLAGENWERT(b, "%2.1lf", q_H_HE) + kwhm2a + S(8195));
    b.F(0, 1, 37, " f_P ");
    b.L(1, 6, 37, " Tabelle C.4-1 ");
    b.C(6, 8, 37, " [-] ");
    wert(37, "%2.1lf", offsetof(TProjektDaten, f_P_Strom_H));
    b.L(10, 11, 37, " ");
    b.L(11, E, 37, " ");
    b.F(0, 1, 38, " q_HE,P ");
    b.F(1, 6, 38, " Sum q_HE,E \xB7 f_P ");
    b.C(6, 8, 38, einheit);
    wert(38, "%2.1lf", offsetof(TProjektDaten, q_H_HE_P));
    b.L(10, 11, 38, " ");
    b.C(11, E, 38, ANLAGENWERT(b, "%2.1lf", q_H_HE_P) + kwhm2a + S(8196));
    b.Leer(39);

    // The annual values.
    b.F(0, 1, 40, " Q_H,E ");
    b.F(1, 6, 40, " Sum q_E \xB7 A_N ");
    b.L(6, 8, 40, " ");
    b.L(8, 9, 40, " " + S(8179));
    b.C(9, 10, 40, ANLAGENWERT(b, "%1.0lf", Q_H_E));
    b.C(10, 11, 40, " kWh/a ");
    b.C(11, 12, 40, " ");
    b.LF(12, E, 40, " " + S(8182));
    // Rows 41 and 42 share two-row cells for the auxiliary total; row 42 only adds the label
    // S(8199) under S(8198) in column 8.
    b.L(0, 1, 41, " ", 2);
    b.F(1, 6, 41, " Sum Q_HE,E \xB7 A_N ", 2);
    b.L(6, 8, 41, " ", 2);
    b.L(8, 9, 41, " " + S(8198));
    b.C(9, 10, 41, ANLAGENWERT(b, "%1.0lf", Q_H_HE), 2);
    b.C(10, 11, 41, " kWh/a ", 2);
    b.L(11, E, 41, " ", 2);
    b.L(0, 1, 42, " ");
    b.L(1, 6, 42, " ");
    b.L(6, 8, 42, " ");
    b.L(8, 9, 42, " " + S(8199));
    b.L(9, 10, 42, " ");
    b.L(10, 11, 42, " ");
    b.L(11, E, 42, " ");
    b.Leer(43);
    b.F(0, 1, 44, " Q_H,P ");
    b.F(1, 6, 44, " (Sum q_P + Sum q_HE,P) \xB7 A_N ");
    b.L(6, 8, 44, " ");
    b.L(8, 9, 44, " ");
    b.C(9, 10, 44, ANLAGENWERT(b, "%1.0lf", Q_H_P));
    b.C(10, 11, 44, " kWh/a ");
    b.C(11, 12, 44, " ");
    b.LF(12, E, 44, " " + S(8181));
    // Row 47 names why table values were lacking, and only when the heating part has such a
    // reason.
    Fehlgrund(b, TabVHeizung, 47);

    // Rules and boxes.
    b.Kasten(0, 7, 1, 3);
    b.Kasten(0, 11, 4, 22);
    b.H(6, 0, 11);
    for (int r : {7, 9, 12}) {
        b.H(r, 0, 10);
    }
    for (int r : {8, 10, 11, 13}) {
        b.H(r, 0, 8);
    }
    // Value column 9 gets a rule at every row line from 7 to 13.
    for (int r = 7; r <= 13; ++r) {
        b.H(r, 9, 10);
    }
    b.H(14, 8, 11);
    for (int r = 16; r <= 21; ++r) {
        b.H(r, 0, 11);
    }
    b.Kasten(0, 11, 24, 39);
    b.H(26, 0, 11);
    for (int r : {27, 28, 29}) {
        b.H(r, 0, 8);
        b.H(r, 9, 10);
    }
    b.H(30, 8, 11);
    for (int r = 32; r <= 35; ++r) {
        b.H(r, 0, 11);
    }
    for (int r : {36, 37, 38}) {
        b.H(r, 0, 8);
        b.H(r, 9, 10);
    }
    b.Kasten(12, 19, 0, 3);
    b.V(16, 0, 3);
    // These are the boxes around the four totals on the right, in rows 19, 21, 36 and 38.
    for (auto [r1, r2] :
         {std::pair{19, 20}, std::pair{21, 22}, std::pair{36, 37}, std::pair{38, 39}}) {
        b.Kasten(12, 19, r1, r2);
    }
    b.Kasten(9, 11, 40, 43);
    b.H(41, 9, 11);
    b.Kasten(9, 11, 44, 45);
    // These are the vertical rules of the summand and result rows. The generator rows get theirs
    // below: columns 8 to 10 over the head and share rows, borders 1 and 6 over the share rows.
    for (int c : {1, 6, 8, 9, 10}) {
        b.V(c, 6, 13);
        b.V(c, 19, 22);
        b.V(c, 26, 29);
        b.V(c, 36, 39);
    }
    for (int c : {1, 6}) {
        b.V(c, 16, 18);
        b.V(c, 32, 35);
    }
    for (int c : {8, 9, 10}) {
        b.V(c, 14, 18);
        b.V(c, 30, 35);
    }
}

} // namespace

namespace anlagenblatt {

// The grid is set on every pass, so the block's size is always known. Drawing happens only when
// zeichnen is 1, an open project has a current variant, and the block lies on the shown page.
void BerechnungsblattHeizung(TDatenWindow& w, TDC& dc, int zeichnen) {
    BlattRaster(w, dc, 50, 19, kHeizungBreiten);
    const TProjekt* v = OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
    if (zeichnen == 1 && v && w.AufAktuellerSeite()) {
        HeizungZeichnen(w, dc, *v);
    }
}

} // namespace anlagenblatt
