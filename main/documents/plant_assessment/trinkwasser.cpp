// The hot-water sheet: the table-method assessment of the drinking-water heating with its heat
// part (WE), its auxiliary-energy part (HE) and the annual end and primary energy.
#include "main/documents/plant_assessment/anlagenblatt.h"
#include "main/documents/plant_assessment/anlagenpfeile.h"
#include "main/shell/shell_zustand.h"
#include "model/gesamtprojekt.h"
#include "model/physics/anlage_fehlwerte.h"

using namespace anlagenblatt;

namespace {

// Entries 0..19 of the width table as fractions of the scaled print width.
const double kTrinkwasserBreiten[20] = {0.07, 0.09, 0.01, 0.07, 0.07, 0.07, 0.07, 0.02, 0.07, 0.07,
                                        0.07, 0.07, 0.01, 0.05, 0.05, 0.04, 0.04, 0.05, 0.03, 0.07};

// Step between the three per-generator doubles of an array field: drei reads the doubles at o, o +
// kD and o + 2·kD, so a field like a_TW_g must hold three consecutive doubles.
constexpr std::size_t kD = sizeof(double);

// Draws the hot-water sheet row by row into the grid BlattRaster set up, rows 0 to 45, then lays
// the boxes and rules over it; every value comes from the stored table-method results, and nothing
// here computes them.
void TrinkwasserZeichnen(TDatenWindow& w, TDC& dc, const TProjekt& v) {
    TFormblatt b(w, dc, v);
    // Right edge of the last column, so cells ending at E run to the sheet's right border.
    const int E = 19;
    const std::string einheit = A(" [kWh/m²a] "), kwhm2a = A(" kWh/m²a "), tab = " " + S(8192);
    // Only used for the demand in row 0 when q_hQuelle is 2: with q_tw 12.5 and an entered area of
    // 200, row 0 prints 2500 instead of the stored Q_W.
    const double a = NutzflaecheDerBewertung(v);
    // The three generator values of a row, in columns 8, 9 and 10.
    auto drei = [&b](int r, const char* format, std::size_t o) {
        // Generator i sits in column 8 + i, so generators 1 to 3 fill columns 8, 9 and 10.
        for (int i = 0; i < 3; ++i) {
            b.C(8 + i, 9 + i, r, b.Wert(format, o + kD * std::size_t(i)));
        }
    };
    // Single-value rows put the operator in column 8 and the value in column 9, leaving column 10
    // blank; " + " on the distribution rows marks them as summed with the row below.
    auto wert = [&b](int r, const char* format, std::size_t o, const char* op = " ") {
        b.C(8, 9, r, op);
        b.C(9, 10, r, b.Wert(format, o));
        b.L(10, 11, r, " ");
    };
    // Header over rows r and r + 1, so rows r - 1, r and r + 1 are taken by the connector and the
    // head, and anteile comes at r + 2.
    auto erzeugerKopf = [&b](int r) {
        for (int r2 : {r, r + 1}) {
            b.L(0, 1, r2, " ");
            b.L(1, 6, r2, " ");
            b.L(6, 8, r2, " ");
            b.L(11, 19, r2, " ");
        }
        for (int i = 0; i < 3; ++i) {
            static const char* nummern[3] = {" 1 ", " 2 ", " 3 "};
            // Row r carries the same heading over each generator column; row r + 1 numbers them 1
            // to 3.
            b.C(8 + i, 9 + i, r, S(8172));
            b.C(8 + i, 9 + i, r + 1, nummern[i]);
        }
    };
    auto anteile = [&](int r) {
        b.F(0, 1, r, " alpha_TW,g ");
        b.L(1, 6, r, tab + " C.1-4a ");
        b.C(6, 8, r, " [-] ");
        drei(r, "%3.2lf", offsetof(TProjektDaten, a_TW_g));
        b.L(11, E, r, " ");
    };

    // Head: the demand, the area and the specific demand.
    b.LF(0, 5, 0, " " + S(8184));
    b.LF(5, 12, 0, " ");
    b.F(12, 13, 0, " Q_tw ");
    // Only the q_hQuelle == 2 branch can show "n. v." (through q_tw's flag); the stored Q_W is
    // passed with false and always prints as a number.
    b.L(13, 14, 0,
        v.q_hQuelle == 2 ? b.Wert("%1.0lf", v.q_tw * a, ANLAGENFEHLT(b, q_tw))
                         : b.Wert("%1.0lf", v.Q_W, false));
    b.L(14, 16, 0, " [kWh/a] ");
    b.L(16, 19, 0, " qw \xB7 AN ");
    b.L(19, E, 0, " ");
    b.L(0, 5, 1, " " + S(8185) + ": ");
    b.L(5, 12, 1, " ");
    b.F(12, 13, 1, " A_N ");
    b.L(13, 14, 1, b.Nutzflaeche("%3.2lf"));
    b.L(14, 16, 1, A(" [m²] "));
    b.L(16, 19, 1, " " + S(8186));
    b.L(19, E, 1, " ");
    b.L(0, 5, 2, " " + S(8187) + ": ");
    b.L(5, 12, 2, " ");
    b.F(12, 13, 2, " q_tw ");
    b.L(13, 14, 2, ANLAGENWERT(b, "%2.1lf", q_tw));
    b.L(14, 16, 2, einheit);
    b.L(16, 19, 2, " " + S(8188));
    b.L(19, E, 2, " ");
    b.Leer(3);

    // Heat (WE).
    b.LF(0, E, 4, " " + S(8179) + " (WE)");
    b.L(0, 1, 5, " ");
    b.L(1, 6, 5, " " + S(8189));
    b.C(6, 8, 5, " " + S(8190));
    b.L(8, 11, 5, " ");
    b.L(11, E, 5, " ");
    b.F(0, 1, 6, " q_tw ");
    b.L(1, 6, 6, " " + S(8188));
    b.C(6, 8, 6, einheit);
    // Values read by offset print "n. v." where the table method flagged them as having no table
    // value, as q_TW,s does when table C.1-3a is missing.
    wert(6, "%3.2lf", offsetof(TProjektDaten, q_tw));
    b.L(11, E, 6, " ");
    b.F(0, 1, 7, " q_TW,ce ");
    b.L(1, 6, 7, tab + " C.1-1 ");
    b.C(6, 8, 7, einheit);
    wert(7, "%3.2lf", offsetof(TProjektDaten, q_TW_ce));
    b.L(11, 12, 7, " ");
    b.L(12, E, 7, " " + S(8191));
    // Losses of distribution and storage with their heating credits.
    struct TVerlust {
        int r;
        const char* index;
        std::string quelle;
        const char* op;
        std::size_t verlust;
        const char* gutschrift;
        std::size_t gutschriftWert;
        const char* tabelle;
    };
    const TVerlust verluste[2] = {
        {8, "TW,d ", " " + S(8193) + " C.1-2a " + S(8009) + " C.1-2c ", " + ",
         offsetof(TProjektDaten, q_TW_d), "h,TW,d ", offsetof(TProjektDaten, q_h_TW_d), " C.1-2a "},
        {9, "TW,s ", tab + " C.1-3a ", " ", offsetof(TProjektDaten, q_TW_s), "h,TW,s ",
         offsetof(TProjektDaten, q_h_TW_s), " C.1-3a "},
    };
    // Row 8 is distribution, row 9 storage; each puts the loss in columns 8 to 10 and its heating
    // credit in columns 12 to 19, and row 10 sums both columns.
    for (const TVerlust& z : verluste) {
        b.F(0, 1, z.r, std::string(" q_") + z.index);
        b.L(1, 6, z.r, z.quelle);
        b.C(6, 8, z.r, einheit);
        wert(z.r, "%3.2lf", z.verlust, z.op);
        b.L(11, 12, z.r, " ");
        b.F(12, 13, z.r, std::string(" q_") + z.gutschrift);
        b.C(13, 14, z.r, b.Wert("%3.2lf", z.gutschriftWert));
        b.L(14, 16, z.r, einheit);
        b.L(16, 19, z.r, tab + z.tabelle);
        b.L(19, E, z.r, " ");
    }
    b.F(0, 1, 10, " Sum ");
    // In formula cells, the text after an underscore is set as a lowered index and "Sum" and
    // "alpha" become the Σ and α signs; the \xB7 is the middle dot of the text face.
    b.F(1, 6, 10, " q_tw + q_TW,ce + q_TW,d + q_TW,s");
    b.C(6, 8, 10, einheit);
    b.L(8, 9, 10, " ");
    b.C(9, 10, 10, ANLAGENWERT(b, "%3.2lf", q_TW));
    b.L(10, 11, 10, " ");
    b.L(11, 12, 10, " ");
    b.F(12, 13, 10, " q_h,TW ");
    b.C(13, 14, 10, ANLAGENWERT(b, "%3.2lf", q_h_TW));
    b.L(14, 16, 10, einheit);
    b.F(16, 19, 10, " Sum q_h,TW,d + q_h,TW,s ");
    b.L(19, E, 10, " ");
    b.Leer(11);
    Auffaechern(b, 11, 12);
    erzeugerKopf(12);
    anteile(14);
    b.F(0, 1, 15, " e_TW,g ");
    b.L(1, 6, 15, tab + " C.1-4b,c,d,e " + S(8194) + " f ");
    b.C(6, 8, 15, " [-] ");
    drei(15, "%3.2lf", offsetof(TProjektDaten, e_TW_g));
    b.L(11, E, 15, " ");
    b.Leer(16);
    Geradeaus(b, 16, 17);
    b.F(0, 1, 17, " q_TW,E ");
    b.F(1, 6, 17, " Sum q_TW \xB7 (e_TW,g,i \xB7 alpha_TW,g,i)");
    b.C(6, 8, 17, einheit);
    drei(17, "%2.1lf", offsetof(TProjektDaten, q_TW_E_i));
    // Columns 11 to E carry the total of the three generators with its unit, beside the
    // per-generator values of the same row.
    b.C(11, E, 17, ANLAGENWERT(b, "%2.1lf", q_TW_E) + kwhm2a + S(8195));
    b.F(0, 1, 18, " f_P,i ");
    b.L(1, 6, 18, tab + " C.4-1 ");
    b.C(6, 8, 18, " [-] ");
    drei(18, "%2.1lf", offsetof(TProjektDaten, f_P_TW));
    b.L(11, E, 18, " ");
    b.F(0, 1, 19, " q_TW,P ");
    b.F(1, 6, 19, " Sum q_TW,E,i \xB7 f_P,i ");
    b.C(6, 8, 19, einheit);
    drei(19, "%2.1lf", offsetof(TProjektDaten, q_TW_P_i));
    b.C(11, E, 19, ANLAGENWERT(b, "%2.1lf", q_TW_P) + kwhm2a + S(8196));
    b.Leer(20);
    b.Leer(21);

    // Auxiliary energy (HE).
    b.LF(0, E, 22, " " + S(8180) + " (HE)");
    b.L(0, 1, 23, " (" + S(8197) + ")");
    b.L(1, 6, 23, " " + S(8189));
    b.C(6, 8, 23, " " + S(8190));
    b.L(8, 11, 23, " ");
    b.L(11, E, 23, " ");
    struct THilfsenergie {
        int r;
        const char* index;
        const char* tabelle;
        const char* op;
        std::size_t o;
    };
    // Only the distribution row carries " + "; the other two rows leave the operator column blank.
    const THilfsenergie hilfe[3] = {
        {24, "TW,ce,HE ", " C.1-1 ", " ", offsetof(TProjektDaten, q_TW_ce_HE)},
        {25, "TW,d,HE ", " C.1-2b ", " + ", offsetof(TProjektDaten, q_TW_d_HE)},
        {26, "TW,s,HE ", " C.1-3b ", " ", offsetof(TProjektDaten, q_TW_s_HE)},
    };
    for (const THilfsenergie& z : hilfe) {
        b.F(0, 1, z.r, std::string(" q_") + z.index);
        b.L(1, 6, z.r, tab + z.tabelle);
        b.C(6, 8, z.r, einheit);
        wert(z.r, "%3.2lf", z.o, z.op);
        b.L(11, E, z.r, " ");
    }
    b.Leer(27);
    Auffaechern(b, 27, 28);
    erzeugerKopf(28);
    anteile(30);
    // Row 31 holds the generator auxiliary energies and row 32 the per-generator products that row
    // 34 sums, so q_TW,g,HE is written in row 31 and again inside the sum formula.
    b.F(0, 1, 31, " q_TW,g,HE ");
    b.L(1, 6, 31, tab + " C.1-4b,c,d,e " + S(8194) + " f ");
    b.C(6, 8, 31, einheit);
    drei(31, "%3.2lf", offsetof(TProjektDaten, q_TW_g_HE));
    b.L(11, E, 31, " ");
    b.L(0, 1, 32, " ");
    b.L(1, 6, 32, " ");
    b.C(6, 8, 32, einheit);
    drei(32, "%3.2lf", offsetof(TProjektDaten, q_TW_g_HE_i));
    b.L(11, E, 32, " ");
    b.Leer(33);
    Sammeln(b, 33, 34);
    b.F(0, 1, 34, " Sum q_TW,HE,E ");
    b.F(1, 6, 34, " q_TW,ce,HE + q_TW,d,HE + q_TW,s,HE + Sum(alpha \xB7 q_TW,g,HE)");
    b.C(6, 8, 34, einheit);
    wert(34, "%3.2lf", offsetof(TProjektDaten, q_TW_HE));
    b.C(11, E, 34, ANLAGENWERT(b, "%2.1lf", q_TW_HE) + kwhm2a + S(8195));
    b.F(0, 1, 35, " f_P ");
    b.L(1, 6, 35, tab + " C.4-1 ");
    b.C(6, 8, 35, " [-] ");
    wert(35, "%2.1lf", offsetof(TProjektDaten, f_P_Strom_TW));
    b.L(11, E, 35, " ");
    b.F(0, 1, 36, " q_TW,HE,P ");
    b.F(1, 6, 36, " Sum q_TW,HE,E \xB7 f_P ");
    b.C(6, 8, 36, einheit);
    wert(36, "%2.1lf", offsetof(TProjektDaten, q_TW_HE_P));
    b.C(11, E, 36, ANLAGENWERT(b, "%2.1lf", q_TW_HE_P) + kwhm2a + S(8196));
    b.Leer(37);

    // The annual values.
    b.F(0, 1, 38, " Q_TW,E ");
    b.F(1, 6, 38, " Sum q_TW,E \xB7 A_N ");
    b.L(6, 8, 38, " ");
    b.L(8, 9, 38, S(8179));
    b.C(9, 10, 38, ANLAGENWERT(b, "%1.0lf", Q_TW_E));
    b.C(10, 11, 38, " kWh/a ");
    b.C(11, 12, 38, " ");
    b.LF(12, E, 38, " " + S(8182));
    // Row 39 passes 2 as an extra argument to every cell except the label in column 8, so that
    // label is styled like row 40's.
    b.L(0, 1, 39, " ", 2);
    b.F(1, 6, 39, " Sum q_TW,HE,E \xB7 A_N ", 2);
    b.L(6, 8, 39, " ", 2);
    b.L(8, 9, 39, " " + S(8198));
    b.C(9, 10, 39, ANLAGENWERT(b, "%1.0lf", Q_TW_HE), 2);
    b.C(10, 11, 39, " kWh/a ", 2);
    b.L(11, E, 39, " ", 2);
    b.L(0, 1, 40, " ");
    b.L(1, 6, 40, " ");
    b.L(6, 8, 40, " ");
    // Row 40 carries only the second line of the label in column 8; every other cell is blank, so
    // the label's two lines fill rows 39 and 40.
    b.L(8, 9, 40, " " + S(8199));
    b.L(9, 10, 40, " ");
    b.L(10, 11, 40, " ");
    b.L(11, E, 40, " ");
    b.Leer(41);
    b.F(0, 1, 42, " Q_TW,P ");
    b.F(1, 6, 42, " (Sum q_TW,P + Sum q_TW,HE,P) \xB7 A_N ");
    b.L(6, 8, 42, " ");
    b.L(8, 9, 42, " ");
    b.C(9, 10, 42, ANLAGENWERT(b, "%1.0lf", Q_TW_P));
    b.C(10, 11, 42, " kWh/a ");
    b.C(11, 12, 42, " ");
    b.LF(12, E, 42, " " + S(8181));
    // Row 45 names the missing table for the hot-water part, for example "nicht verfügbar:
    // Tabellenwert C.1-3a fehlt".
    Fehlgrund(b, TabVTrinkwasser, 45);

    // Rules and boxes.
    b.Kasten(0, 7, 1, 3);
    // The heat block spans rows 4 to 20 and the auxiliary-energy block rows 22 to 37, each over
    // columns 0 to 11; the rules and boxes are drawn after the text so they fit the cells already
    // laid out.
    b.Kasten(0, 11, 4, 20);
    b.Kasten(0, 11, 22, 37);
    for (auto [r1, r2] : {std::pair{0, 3}, std::pair{8, 11}, std::pair{17, 18}, std::pair{19, 20},
                          std::pair{34, 35}, std::pair{36, 37}}) {
        b.Kasten(12, 19, r1, r2);
    }
    b.Kasten(9, 11, 38, 41);
    // Splits the annual box into the end-energy row 38 and the auxiliary-energy rows 39 and 40.
    b.H(39, 9, 11);
    b.Kasten(9, 11, 42, 43);
    b.H(6, 0, 11);
    for (int r : {7, 8, 9, 10, 11}) {
        // The rule skips column 8, where the operator sits, and column 10, so a " + " between two
        // rows is not crossed by a line.
        b.H(r, 0, 8);
        b.H(r, 9, 10);
    }
    b.H(12, 8, 11);
    for (int r : {14, 15, 16, 17, 18, 19}) {
        b.H(r, 0, 11);
    }
    b.H(24, 0, 11);
    for (int r : {25, 26, 27}) {
        b.H(r, 0, 8);
        b.H(r, 9, 10);
    }
    b.H(28, 8, 11);
    for (int r : {30, 31, 32, 33}) {
        b.H(r, 0, 11);
    }
    for (int r : {34, 35, 36}) {
        b.H(r, 0, 8);
        b.H(r, 9, 10);
    }
    b.V(16, 0, 3);
    b.V(16, 8, 11);
    b.V(13, 8, 11);
    for (int c : {1, 6, 8, 9, 10}) {
        b.V(c, 6, 11);
        b.V(c, 17, 20);
        b.V(c, 24, 27);
        b.V(c, 34, 37);
    }
    for (int c : {1, 6}) {
        b.V(c, 14, 16);
        b.V(c, 30, 33);
    }
    for (int c : {8, 9, 10}) {
        b.V(c, 12, 16);
        b.V(c, 28, 33);
    }
}

} // namespace

namespace anlagenblatt {

void BerechnungsblattTrinkwasser(TDatenWindow& w, TDC& dc, int zeichnen) {
    // The 50-row, 19-column grid is laid out on every call, also when nothing is drawn, so each
    // pass reserves the full sheet and it takes a page of its own.
    BlattRaster(w, dc, 50, 19, kTrinkwasserBreiten);
    const TProjekt* v = OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
    // Nothing is drawn without an open project, outside the page being drawn, or for any zeichnen
    // other than 1.
    if (zeichnen == 1 && v && w.AufAktuellerSeite()) {
        TrinkwasserZeichnen(w, dc, *v);
    }
}

} // namespace anlagenblatt
