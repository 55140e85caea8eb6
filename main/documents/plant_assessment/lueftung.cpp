// The ventilation sheet: the table-method assessment of the ventilation plant with its three
// generators (heat recovery, air-to-air heat pump, heating coil), its auxiliary energy and the
// annual end and primary energy.
#include "main/documents/plant_assessment/anlagenblatt.h"
#include "main/documents/plant_assessment/anlagenpfeile.h"
#include "main/shell/shell_zustand.h"
#include "model/gesamtprojekt.h"
#include "model/physics/anlage_fehlwerte.h"

#include <string>
#include <vector>

using namespace anlagenblatt;

namespace {

// Entries 0..16 of the width table as fractions of the scaled print width.
const double kLueftungBreiten[17] = {0.07,  0.07, 0.25,  0.07, 0.07,  0.015, 0.07,  0.015, 0.08,
                                     0.015, 0.07, 0.015, 0.07, 0.015, 0.08,  0.015, 0.07};

// Texts written upward at a point in the font of vertical table heads.
struct TSenkrecht {
    // spalte is the column whose left border anchors the text; dx and dy are added to X(spalte)
    // and to the y passed to Senkrecht.
    int spalte, dx, dy;
    std::string text;
};

// Writes each text at X(spalte)+dx, y+dy in the TabellenKopfVertikal font chosen through the
// window. It then restores the font and reselects the sheet's regular font, so the cells that
// follow are not drawn in the vertical head font.
void Senkrecht(TFormblatt& b, int y, const std::vector<TSenkrecht>& texte) {
    b.dc.RestoreFont();
    b.w.SchriftWaehlen(b.dc, "TabellenKopfVertikal", false);
    for (const TSenkrecht& t : texte) {
        b.dc.TextOut(b.X(t.spalte) + t.dx, y + t.dy, t.text.c_str(), -1);
    }
    b.dc.RestoreFont();
    b.Normal();
}

void LueftungZeichnen(TDatenWindow& w, TDC& dc, const TProjekt& v) {
    TFormblatt b(w, dc, v);
    // E is the last border of the 16 columns; a cell from 16 to E has no width.
    const int E = 16;
    const std::string einheit = A(" [kWh/m²a] "), kwhm2a = A(" kWh/m²a "), kwhm2 = A(" kWh/m² "),
                      tab = " " + S(8192), abschnitt = " " + S(8206);
    // Writes two head rows over generator columns 3, 5 and 7, with the generator label above each
    // name; the third name is passed in. Columns 4 and 6 stay blank as operator columns.
    auto erzeuger = [&b](int r, const std::string& heizregister) {
        b.L(0, 3, r, " ");
        b.C(3, 4, r, S(8172));
        b.C(4, 5, r, " ");
        b.C(5, 6, r, S(8172));
        b.C(6, 7, r, " ");
        b.C(7, 8, r, S(8172));
        b.L(8, 16, r, " ");
        b.L(0, 3, r + 1, " ");
        b.C(3, 4, r + 1, S(8201));
        b.C(4, 5, r + 1, " ");
        b.C(5, 6, r + 1, S(8174));
        b.C(6, 7, r + 1, " ");
        b.C(7, 8, r + 1, heizregister);
        b.L(8, 16, r + 1, " ");
    };

    // Head: area, degree-hour factor, air change and f_g.
    b.LF(0, 3, 0, " " + S(8165));
    b.L(3, 7, 0, " ");
    b.F(7, 9, 0, " A_N ");
    b.L(9, 10, 0, b.Nutzflaeche("%3.2lf"));
    b.L(10, 12, 0, A(" [m²] "));
    b.L(12, E, 0, " " + S(8186));
    b.L(0, 3, 1, " " + S(8185) + ": ");
    b.L(3, 7, 1, " ");
    b.F(7, 9, 1, " F_GT ");
    b.L(9, 10, 1, ANLAGENWERT(b, "%3.2lf", F_GT));
    b.L(10, 12, 1, " [KKh/a] ");
    b.L(12, E, 1, tab + " 5.2 " + S(8194) + " DIN 4108-6 ");
    b.L(0, 3, 2, " " + S(8200) + ": ");
    b.L(3, 7, 2, " ");
    b.F(7, 9, 2, " n_A ");
    b.L(9, 10, 2, ANLAGENWERT(b, "%2.1lf", n_A));
    b.L(10, 12, 2, " [1/h] ");
    b.L(12, E, 2, " ");
    b.L(0, 3, 3, " ");
    b.L(3, 7, 3, " ");
    b.F(7, 9, 3, " f_g ");
    b.L(9, 10, 3, ANLAGENWERT(b, "%2.1lf", f_g));
    b.L(10, 12, 3, " [ - ] ");
    b.L(12, E, 3, tab + " 5.2-3 ");
    b.Leer(4);
    b.Leer(5);

    // Heat (WE).
    b.LF(0, E, 6, " " + S(8179) + " (WE)");
    b.L(0, 3, 7, " ");
    b.C(3, 8, 7, " ");
    b.C(8, 9, 7, " ");
    b.L(9, E, 7, " ");
    // In the heat part, the third generator's name is string-table text 8175; the auxiliary part
    // passes a literal instead.
    erzeuger(8, S(8175));
    b.L(0, 1, 10, " ");
    b.L(1, 2, 10, " " + S(8189));
    b.C(2, 3, 10, " " + S(8190));
    b.C(3, 4, 10, " " + S(8173));
    b.L(4, E, 10, " ");
    const std::string tabelle = " (" + S(8192);
    // Vertical heads stand over the narrow columns 9, 11, 13 and 15, which hold the four values
    // subtracted in row 11, with their table references.
    Senkrecht(b, b.Y(10),
              {{9, 15, 0, S(8169)},
               {9, 30, 10, tabelle + " C.2-2) "},
               {11, 15, 0, S(8168)},
               {11, 30, 10, tabelle + " C.2-1) "},
               {13, 5, 5, S(8202)},
               {13, 20, 0, S(8203)},
               {13, 35, 10, tabelle + " C.2-4) "},
               {15, 15, 10, S(8204)},
               {15, 30, 0, "   " + S(8205) + " Q'h "}});
    b.F(0, 1, 11, " q_L,g ");
    b.L(1, 2, 11, abschnitt + " C.2.3.1 ");
    b.C(2, 3, 11, einheit);
    // Row 11 writes value i at border 3 + 2i and its operator at 4 + 2i. The three generator terms
    // are added, q_L_d, q_L_ce and q_h_n are subtracted, and q_h_L follows the equals sign. For
    // example, i = 3 puts q_L_d at 9..10, after the minus at 8..9.
    const std::size_t waerme[7] = {
        offsetof(TProjektDaten, q_L_g_WUE), offsetof(TProjektDaten, q_L_g_WP),
        offsetof(TProjektDaten, q_L_g_HR),  offsetof(TProjektDaten, q_L_d),
        offsetof(TProjektDaten, q_L_ce),    offsetof(TProjektDaten, q_h_n),
        offsetof(TProjektDaten, q_h_L)};
    const char* operatoren[6] = {" + ", " + ", " - ", " - ", " - ", " = "};
    for (int i = 0; i < 7; ++i) {
        b.C(3 + 2 * i, 4 + 2 * i, 11, b.Wert("%3.2lf", waerme[i]));
        if (i < 6) {
            b.C(4 + 2 * i, 5 + 2 * i, 11, operatoren[i]);
        }
    }
    b.L(16, E, 11, " ");
    b.F(0, 1, 12, " e_L,g ");
    b.L(1, 2, 12, abschnitt + " C.2.3.1 ");
    b.C(2, 3, 12, " [-] ");
    b.C(3, 4, 12, Zahl("%3.2lf", 0.0)); // heat recovery has no expenditure factor
    b.C(4, 5, 12, "");
    b.C(5, 6, 12, ANLAGENWERT(b, "%3.2lf", e_L_g_WP));
    b.C(6, 7, 12, "");
    b.C(7, 8, 12, ANLAGENWERT(b, "%3.2lf", e_L_g_HR));
    b.L(8, 9, 12, " ");
    b.L(9, E, 12, " ");
    for (int r = 13; r <= 18; ++r) {
        b.Leer(r);
        if (r == 16) {
            const std::string e = einheit;
            Senkrecht(b, b.Y(16) - 5,
                      {{9, 15, 0, "    qL,d "},
                       {9, 30, 0, e},
                       {11, 15, 0, "    qL,ce "},
                       {11, 30, 0, e},
                       {13, 15, 0, "    qh,n "},
                       {13, 30, 0, e},
                       {15, 15, 0, "    qh,L "},
                       {15, 30, 0, e}});
        }
    }
    // Only columns 5 and 7 get arrows down to row 19; the first generator column has no end energy
    // there, and its cells from 3 to 5 are blank.
    for (int c : {5, 7}) {
        b.Linie(b.M(c), b.Y(13), b.M(c), b.Y(19));
        b.Spitze(b.M(c), b.Y(19));
    }
    b.F(0, 1, 19, " q_L,g,E ");
    b.F(1, 2, 19, " q_L,g,i \xB7 e_L,g,i ");
    b.C(2, 3, 19, einheit);
    b.C(3, 5, 19, " ");
    b.C(5, 6, 19, ANLAGENWERT(b, "%3.2lf", q_L_E_WP));
    b.C(6, 7, 19, " + ");
    b.C(7, 8, 19, ANLAGENWERT(b, "%3.2lf", q_L_E_HR));
    // The total, with its unit and label, fills the cell from border 8 to the edge; the box around
    // it starts at border 9.
    b.C(8, E, 19, ANLAGENWERT(b, "%3.2lf", q_L_E) + kwhm2 + S(8195));
    b.F(0, 1, 20, " f_P ");
    b.L(1, 2, 20, tab + " C.4-1 ");
    b.C(2, 3, 20, " [-] ");
    b.C(3, 5, 20, " ");
    b.C(5, 6, 20, ANLAGENWERT(b, "%2.1lf", f_P_L_WP));
    b.C(6, 7, 20, " ");
    b.C(7, 8, 20, ANLAGENWERT(b, "%2.1lf", f_P_L_HR));
    b.C(8, E, 20, " ");
    b.F(0, 1, 21, " q_L,P ");
    b.F(1, 2, 21, " q_L,g,E,i \xB7 f_P,i ");
    b.C(2, 3, 21, einheit);
    b.C(3, 5, 21, " ");
    b.C(5, 6, 21, ANLAGENWERT(b, "%2.1lf", q_L_P_WP));
    b.C(6, 7, 21, " + ");
    b.C(7, 8, 21, ANLAGENWERT(b, "%2.1lf", q_L_P_HR));
    b.C(8, E, 21, ANLAGENWERT(b, "%2.1lf", q_L_P) + kwhm2 + S(8196));
    b.Leer(22);
    b.Leer(23);

    // Auxiliary energy (HE).
    b.LF(0, E, 24, " " + S(8180) + " (HE)");
    b.Leer(25);
    erzeuger(26, " Heizregister ");
    b.L(0, 1, 28, " ");
    b.L(1, 2, 28, " " + S(8189));
    b.C(2, 3, 28, S(8190));
    b.C(3, 4, 28, S(8173));
    b.L(4, E, 28, " ");
    b.F(0, 1, 29, " q_L,g,HE ");
    b.L(1, 2, 29, abschnitt + " C.2.3.1 ");
    b.C(2, 3, 29, einheit);
    // The fan value and entries 0 and 1 of q_L_HE_Rest stand in the three generator columns;
    // entries 2 and 3 follow in rows 33 and 34.
    b.C(3, 4, 29, ANLAGENWERT(b, "%3.2lf", q_L_HE_Ventilator));
    b.C(4, 5, 29, " + ");
    b.C(5, 6, 29, ANLAGENWERT(b, "%3.2lf", q_L_HE_Rest[0]));
    b.C(6, 7, 29, " + ");
    b.C(7, 8, 29, ANLAGENWERT(b, "%3.2lf", q_L_HE_Rest[1]));
    b.L(8, E, 29, " ");
    for (int r : {30, 31, 32}) {
        b.Leer(r);
    }
    Sammeln(b, 30, 33, 3, 5, 7);
    const std::string einheitWeit = A(" [ kWh/m²a ] ");
    struct THilfsenergie {
        int r;
        const char* index;
        const char* abschnitt;
        std::size_t o;
    };
    const THilfsenergie hilfe[2] = {
        {33, "L,ce,HE ", " C.2-1 ", offsetof(TProjektDaten, q_L_HE_Rest[2])},
        {34, "L,d,HE ", " C.2-2 ", offsetof(TProjektDaten, q_L_HE_Rest[3])},
    };
    // Each row shows its value only in column 5; the operator columns around it stay blank.
    for (const THilfsenergie& z : hilfe) {
        b.F(0, 1, z.r, std::string(" q_") + z.index);
        b.L(1, 2, z.r, abschnitt + z.abschnitt);
        b.C(2, 3, z.r, einheitWeit);
        b.C(3, 5, z.r, " ");
        b.C(5, 6, z.r, b.Wert("%3.2lf", z.o));
        b.C(6, 8, z.r, " ");
        b.L(8, E, z.r, " ");
    }
    b.Leer(35);
    // A single arrow in column 5 leads from row 35 to the auxiliary total in row 36.
    b.Linie(b.M(5), b.Y(35), b.M(5), b.Y(36));
    b.Spitze(b.M(5), b.Y(36));
    b.F(0, 1, 36, " q_L,HE,E ");
    b.F(1, 2, 36, " Sum(q_L,g,HE,i + q_L,ce,HE + q_L,d,HE)");
    b.C(2, 3, 36, einheit);
    b.C(3, 5, 36, " ");
    b.C(5, 6, 36, ANLAGENWERT(b, "%3.2lf", q_L_HE));
    b.C(6, 8, 36, " ");
    // The boxed total shows q_L_HE with one decimal, while column 5 shows two.
    b.C(8, E, 36, ANLAGENWERT(b, "%2.1lf", q_L_HE) + kwhm2a + S(8195));
    b.F(0, 1, 37, " f_P ");
    b.L(1, 2, 37, tab + " C.4-1 ");
    b.C(2, 3, 37, " [-] ");
    b.C(3, 5, 37, " ");
    b.C(5, 6, 37, ANLAGENWERT(b, "%3.2lf", f_P_Strom_L));
    b.C(6, 8, 37, " ");
    b.L(8, E, 37, " ");
    b.F(0, 1, 38, " q_L,HE,P ");
    b.F(1, 2, 38, " Sum q_L,HE,E \xB7 f_P ");
    b.C(2, 3, 38, einheit);
    b.C(3, 5, 38, " ");
    b.C(5, 6, 38, ANLAGENWERT(b, "%3.2lf", q_L_HE_P));
    b.C(6, 8, 38, " ");
    b.C(8, E, 38, ANLAGENWERT(b, "%2.1lf", q_L_HE_P) + kwhm2a + S(8196));
    b.Leer(39);

    // The annual values.
    b.F(0, 1, 40, " Q_L,E ");
    b.F(1, 2, 40, " Sum q_L,E \xB7 A_N ");
    b.L(2, 3, 40, " ");
    b.L(3, 5, 40, " " + S(8179));
    b.C(5, 6, 40, ANLAGENWERT(b, "%1.0lf", Q_L_E));
    b.C(6, 8, 40, " kWh/a ");
    b.C(8, 9, 40, " ");
    b.LF(9, E, 40, " " + S(8182));
    // Rows 41 and 42 share two-row cells for the auxiliary total; row 42 only adds the label
    // S(8199) under S(8198).
    b.L(0, 1, 41, " ", 2);
    b.F(1, 2, 41, " Sum q_L,HE,E \xB7 A_N ", 2);
    b.L(2, 3, 41, " ", 2);
    b.L(3, 5, 41, " " + S(8198));
    b.C(5, 6, 41, ANLAGENWERT(b, "%1.0lf", Q_L_HE), 2);
    b.C(6, 8, 41, " kWh/a ", 2);
    b.L(8, E, 41, " ", 2);
    b.L(0, 1, 42, " ");
    b.L(1, 2, 42, " ");
    b.L(2, 3, 42, " ");
    b.L(3, 5, 42, " " + S(8199));
    b.L(5, 6, 42, " ");
    b.L(6, 8, 42, " ");
    b.L(8, E, 42, " ");
    b.Leer(43);
    b.F(0, 1, 44, " Q_L,P ");
    b.F(1, 2, 44, " (Sum q_L,P + Sum q_L,HE,P) \xB7 A_N ");
    b.L(2, 3, 44, " ");
    b.L(3, 5, 44, " ");
    b.C(5, 6, 44, ANLAGENWERT(b, "%1.0lf", Q_L_P));
    b.C(6, 8, 44, " kWh/a ");
    b.C(8, 9, 44, " ");
    b.LF(9, E, 44, " " + S(8181));
    // Row 47 names why table values were lacking, and only when the ventilation part has such a
    // reason.
    Fehlgrund(b, TabVLueftung, 47);

    // Rules and boxes.
    b.Kasten(0, 3, 1, 3);
    b.Kasten(0, 8, 6, 22);
    b.dc.MoveTo(b.X(8), b.Y(6));
    b.dc.LineTo(b.X(E), b.Y(6));
    b.dc.LineTo(b.X(E), b.Y(12));
    b.dc.LineTo(b.X(8), b.Y(12));
    for (int c = 9; c <= 16; ++c) {
        b.V(c, 6, 16);
    }
    for (int c : {9, 11, 13, 15}) {
        b.H(16, c, c + 1);
    }
    b.H(11, 8, E);
    for (int r : {8, 11, 12, 13, 19, 20, 21}) {
        b.H(r, 0, 8);
    }
    b.Kasten(0, 8, 24, 39);
    for (int r : {26, 29, 30}) {
        b.H(r, 0, 8);
    }
    // Rows 33 to 38 are ruled only across the label columns 0 to 3 and value column 5.
    for (int r = 33; r <= 38; ++r) {
        b.H(r, 0, 3);
        b.H(r, 5, 6);
    }
    // The head box is split at border 12, between the values and their references.
    b.Kasten(7, E, 0, 4);
    b.V(12, 0, 4);
    for (auto [r1, r2] :
         {std::pair{19, 20}, std::pair{21, 22}, std::pair{36, 37}, std::pair{38, 39}}) {
        b.Kasten(9, E, r1, r2);
    }
    b.Kasten(5, 8, 40, 43);
    b.H(41, 5, 8);
    b.Kasten(5, 8, 44, 45);
    // These are the vertical rules of the value rows; borders 4 and 7 are ruled only in rows where
    // the generator columns hold values.
    for (int c : {1, 2, 3, 5, 6}) {
        b.V(c, 11, 13);
        b.V(c, 19, 22);
        b.V(c, 29, 30);
        b.V(c, 33, 35);
        b.V(c, 36, 39);
    }
    b.V(4, 11, 13);
    b.V(4, 29, 30);
    for (auto [r1, r2] : {std::pair{11, 13}, std::pair{19, 22}, std::pair{29, 30}}) {
        b.V(7, r1, r2);
    }
}

} // namespace

namespace anlagenblatt {

// The grid of 50 rows and 16 columns is set on every pass. Drawing happens only when zeichnen is
// 1, a current variant exists, and the block is on the shown page.
void BerechnungsblattLueftung(TDatenWindow& w, TDC& dc, int zeichnen) {
    BlattRaster(w, dc, 50, 16, kLueftungBreiten);
    const TProjekt* v = OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
    if (zeichnen == 1 && v && w.AufAktuellerSeite()) {
        LueftungZeichnen(w, dc, *v);
    }
}

} // namespace anlagenblatt
