// The page driver of the plant assessment, its title, the plant description and the overview
// sheet with the inputs, the system description and the results of the whole plant.
#include "main/documents/certificates/blattraster.h"
#include "main/documents/ergebnissatz.h"
#include "main/documents/plant_assessment/anlagenblatt.h"
#include "main/shell/projekteinstellungen_austausch.h"
#include "main/shell/shell_zustand.h"
#include "model/gesamtprojekt.h"
#include "model/physics/anlage_fehlwerte.h"
#include "wizards/anlagen_tabv_beschreibung.h"

#include <algorithm>
#include <memory>

using namespace anlagenblatt;

namespace {

TProjekt* Variante() {
    return OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
}

} // namespace

UINT AnlagenblaetterFehlen(const TProjekt& v) {
    if (v.Innentemperatur != 0) {
        return 7039;
    }
    if (v.AnlagenVerfahren != 2) {
        return 7040;
    }
    if (!v.HeizungTabV && !v.TrinkwasserTabV && !v.LueftungTabV) {
        return 7041;
    }
    return 0;
}

void AnlagenbewertungSeiten(TDatenWindow& w, TDC& dc, int zeichnen) {
    auto block = [&](void (*routine)(TDatenWindow&, TDC&, int)) {
        w.BlockAusgeben(dc, 0, zeichnen, [&w, routine](TDC& d, int z) { routine(w, d, z); });
    };
    block(&Titel);
    // Whatever path lays the sheets out (a window left open while the plant changed, a
    // print): a plant without table-method results gets the reason instead of zeros.
    // A table method without any part keeps its overview, where the absent parts read "-".
    const TProjekt* v = Variante();
    const UINT fehlt = v ? AnlagenblaetterFehlen(*v) : 0;
    if (fehlt == 7039 || fehlt == 7040) {
        std::string text = "\n" + S(fehlt) + "\n";
        std::replace(text.begin(), text.end(), '\r', ' ');
        w.BlockAusgeben(dc, 0, zeichnen, [&w, text](TDC& d, int z) {
            w.TextBlockZeichnen(d, text.c_str(), z);
            d.SetTextColor(TColor::Black);
        });
        return;
    }
    // Without results of the present inputs the sheets read " -- ": the reason stands first.
    if (const std::string grund = v ? AnlagenwerteGrund(*v) : std::string(); !grund.empty()) {
        const std::string text = "\n" + grund + "\n";
        w.BlockAusgeben(dc, 0, zeichnen,
                        [&w, text](TDC& d, int z) { w.TextBlockZeichnen(d, text.c_str(), z); });
    }
    w.EingabefeldAusgeben(dc, zeichnen, -1, -1);
    block(&Systembeschreibung);
    w.NeueSeite();
    block(&Uebersichtsblatt);
    if (!v) {
        return;
    }
    if (v->TrinkwasserTabV) {
        block(&BerechnungsblattTrinkwasser);
    }
    if (v->LueftungTabV) {
        block(&BerechnungsblattLueftung);
    }
    if (v->HeizungTabV) {
        block(&BerechnungsblattHeizung);
    }
}

namespace anlagenblatt {

void Titel(TDatenWindow& w, TDC& dc, int zeichnen) {
    TSchriftBehalten behalten(dc);
    w.SchriftWaehlen(dc, "Titel");
    const std::string t = "\n " + S(8156) + "\n";
    w.TitelBlockZeichnen(dc, t.c_str(), zeichnen);
}

void Systembeschreibung(TDatenWindow& w, TDC& dc, int zeichnen) {
    // Only the plant block of the record is filled; the rest stays zero.
    auto satz = std::make_unique<TProjekteinstellungenDaten>();
    auto text = std::make_unique<TAnlageTabV>();
    if (const TProjekt* v = Variante()) {
        TabVDatenKopieren(satz.get(), v);
    }
    text->Beschreibung(*satz);
    const std::string block = "\n" + S(7901) + ":\n\n" + text->Text + "\n";
    w.TextBlockZeichnen(dc, block.c_str(), zeichnen);
    dc.SetTextColor(TColor::Black);
}

namespace {

// Entries 0..13 of the width table as fractions of the scaled print width.
const double kUebersichtBreiten[14] = {0.09, 0.11, 0.02, 0.09, 0.09, 0.09, 0.03,
                                       0.09, 0.09, 0.09, 0.03, 0.09, 0.09, 0.09};

void UebersichtsblattZeichnen(TDatenWindow& w, TDC& dc, const TProjekt& v) {
    TFormblatt b(w, dc, v);
    const int E = 13;
    const std::string kwha = " kWh/a ", kwhm2a = A(" kWh/m²a ");
    using blatt::Zeile;

    // I. Inputs.
    b.L(0, E, 0, " ");
    b.L(0, 6, 1, " " + S(8157) + ":");
    b.L(6, E, 1, Zeile(2));
    b.L(0, E, 2, " ");
    b.L(0, 1, 3, " " + S(7712) + ":");
    b.L(1, 6, 3, std::string(Zeile(4)) + " " + Zeile(5));
    b.L(6, 10, 3, " " + S(8158) + ":");
    b.L(10, E, 3, Zeile(3));
    b.L(0, E, 4, " ");
    b.L(0, 1, 5, " " + S(8159) + ":");
    b.L(1, 6, 5, Zeile(6));
    b.L(6, 10, 5, " " + S(8160) + ":");
    b.L(10, E, 5, Zeile(7));
    b.L(0, E, 6, " ");
    b.L(0, E, 7, " ");
    b.LF(0, 3, 8, " I. " + S(8161));
    b.LF(3, E, 8, " ");
    const bool direkt = v.q_hQuelle == 2;
    b.L(0, 2, 9, " ");
    b.F(2, 3, 9, " A_N ");
    b.C(3, 4, 9, b.Nutzflaeche("%3.2lf"));
    b.L(4, 5, 9, A(" m² "));
    b.L(5, 6, 9, " ");
    b.F(6, E, 9, " t_HP ");
    b.C(7, 8, 9, "185");
    b.L(8, 9, 9, " " + S(8162));
    b.L(9, E, 9, " ");
    b.L(0, E, 10, " ");
    b.Fett();
    b.L(0, 3, 11, " ");
    b.C(3, 5, 11, S(8163));
    b.L(5, 7, 11, " ");
    b.C(7, 9, 11, S(8164));
    b.L(9, 11, 11, " ");
    b.C(11, 13, 11, S(8165));
    b.L(0, 3, 12, " ");
    b.C(3, 5, 12, " ");
    b.L(5, E, 12, " ");
    b.Normal();
    b.L(0, E, 13, " ");

    // The demands: Q_tw is q_tw times the entered area when the demand is entered directly.
    const double a = NutzflaecheDerBewertung(v);
    const std::string qtw = direkt ? b.Wert("%1.0lf", v.q_tw * a, ANLAGENFEHLT(b, q_tw))
                                   : b.Wert("%1.0lf", v.Q_W, false);
    const int m = Ergebnissatz(v);
    b.C(0, 1, 14, S(8166), 2);
    b.L(1, 2, 14, " ", 2);
    b.F(2, 3, 14, " Q_tw ", 2);
    b.C(3, 4, 14, qtw, 2);
    b.L(4, 5, 14, kwha, 2);
    b.L(5, 6, 14, " ", 2);
    b.F(6, 7, 14, " Q_h ", 2);
    b.C(7, 8, 14, b.Wert("%1.0lf", v.Q_h_Anlage[m], false), 2);
    b.L(8, 9, 14, kwha, 2);
    b.L(9, E, 14, " ");
    b.C(0, 1, 15, " ");
    b.L(1, E, 15, " ");
    b.C(0, 1, 16, S(8167), 2);
    b.L(1, 2, 16, " ", 2);
    b.F(2, 3, 16, " q_tw ", 2);
    b.C(3, 4, 16, ANLAGENWERT(b, "%2.1lf", q_tw), 2);
    b.L(4, 5, 16, kwhm2a, 2);
    b.L(5, 6, 16, " ", 2);
    b.F(6, 7, 16, " q_h ", 2);
    b.C(7, 8, 16, ANLAGENWERT(b, "%3.2lf", q_h_TabV), 2);
    b.L(8, 9, 16, kwhm2a, 2);
    b.L(9, E, 16, " ", 2);
    b.C(0, 1, 17, " ");
    b.L(1, E, 17, " ");
    b.L(0, E, 18, " ");

    // II. System description.
    b.LF(0, E, 19, " II. " + S(7901));
    b.L(0, E, 20, " ");
    auto text = [&v](int k) { return std::string(v.TabVTexte[k], strnlen(v.TabVTexte[k], 120)); };
    const int zeilen[3] = {21, 23, 25};
    const unsigned titel[3] = {8168, 8169, 8170};
    for (int i = 0; i < 3; ++i) {
        const int r = zeilen[i];
        const std::string zwischen = i == 0 ? "" : " ";
        b.C(0, 1, r, S(titel[i]), 2);
        b.L(1, 2, r, zwischen, 2);
        b.Umbruch(2, 5, r, text(i == 2 ? 6 : 3 * i));
        b.L(5, 6, r, zwischen, 2);
        b.Umbruch(6, 9, r, text(i == 2 ? 7 : 3 * i + 1));
        b.L(9, 10, r, zwischen, 2);
        if (i < 2) {
            b.Umbruch(10, E, r, text(3 * i + 2));
        } else {
            b.L(10, E, r, " ", 2);
        }
        b.L(0, E, r + 1, " ");
    }
    b.L(0, E, 27, " ");
    b.C(0, 1, 28, S(8171));
    b.L(1, 2, 28, " ");
    for (int c : {2, 3, 4, 6, 7, 8, 10, 11, 12}) {
        b.C(c, c + 1, 28, S(8172));
    }
    b.L(5, 6, 28, " ");
    b.L(9, 10, 28, " ");
    b.L(0, 1, 29, " ");
    b.L(1, 2, 29, " ");
    const char* nummern[3] = {" 1 ", " 2 ", " 3 "};
    for (int i = 0; i < 3; ++i) {
        b.C(2 + i, 3 + i, 29, nummern[i]);
        b.C(6 + i, 7 + i, 29, nummern[i]);
    }
    b.L(5, 6, 29, " ");
    b.L(9, 10, 29, " ");
    b.C(10, 11, 29, S(8173));
    b.C(11, 12, 29, S(8174));
    b.C(12, E, 29, S(8175));
    b.C(0, 1, 30, S(8176), 2);
    b.L(1, 2, 30, " ", 2);
    for (int i = 0; i < 3; ++i) {
        b.C(2 + i, 3 + i, 30,
            b.Wert("%3.2lf", offsetof(TProjektDaten, a_TW_g) + sizeof(double) * i), 2);
        b.C(6 + i, 7 + i, 30, b.Wert("%3.2lf", offsetof(TProjektDaten, a_H_g) + sizeof(double) * i),
            2);
    }
    b.L(5, 6, 30, " ", 2);
    for (int c : {9, 10, 11, 12}) {
        b.L(c, c + 1, 30, " ", 2);
    }
    b.C(0, 1, 31, " ");
    b.L(1, E, 31, " ");
    b.C(0, 1, 32, S(8172), 2);
    b.L(1, 2, 32, " ", 2);
    for (int i = 0; i < 3; ++i) {
        b.Umbruch(2 + i, 3 + i, 32, text(8 + i));
        b.Umbruch(6 + i, 7 + i, 32, text(11 + i));
        b.Umbruch(10 + i, 11 + i, 32, text(14 + i));
    }
    b.L(5, 6, 32, " ", 2);
    b.L(9, 10, 32, " ", 2);
    b.L(0, E, 33, " ");
    b.L(0, E, 34, " ");

    // III. Results.
    b.LF(0, E, 35, " III. " + S(8177));
    b.L(0, E, 36, " ");
    const std::string deckung = "  " + S(8178) + " Q";
    b.F(0, 1, 37, deckung + "_h", 2);
    b.L(1, 2, 37, " ", 2);
    b.F(2, 3, 37, " q_h,TW ", 2);
    b.C(3, 4, 37, ANLAGENWERT(b, "%2.1lf", q_h_TW), 2);
    b.L(4, 5, 37, kwhm2a, 2);
    b.L(5, 6, 37, " ", 2);
    b.F(6, 7, 37, " q_h,H ", 2);
    const bool hFehlt =
        ANLAGENFEHLT(b, q_h_TabV) || ANLAGENFEHLT(b, q_h_TW) || ANLAGENFEHLT(b, q_h_L);
    b.C(7, 8, 37, b.Wert("%2.1lf", v.q_h_TabV - v.q_h_TW - v.q_h_L, hFehlt), 2);
    b.L(8, 9, 37, kwhm2a, 2);
    b.L(9, 10, 37, " ", 2);
    b.F(10, 11, 37, " q_h,L ", 2);
    b.C(11, 12, 37, ANLAGENWERT(b, "%2.1lf", q_h_L), 2);
    b.L(12, E, 37, kwhm2a, 2);
    b.L(0, E, 38, " ");
    b.L(0, E, 39, " ");
    // Heat, auxiliary energy and primary energy per plant part.
    struct TErgebniszeile {
        int r;
        unsigned titel;
        const char* tw;
        const char* h;
        const char* l;
        std::size_t o[3];
        int spanne;
    };
    const TErgebniszeile ergebnisse[3] = {
        {40,
         8179,
         "TW,E ",
         "H,E ",
         "L,E ",
         {offsetof(TProjektDaten, Q_TW_E), offsetof(TProjektDaten, Q_H_E),
          offsetof(TProjektDaten, Q_L_E)},
         1},
        {41,
         8180,
         nullptr,
         nullptr,
         nullptr,
         {offsetof(TProjektDaten, Q_TW_HE), offsetof(TProjektDaten, Q_H_HE),
          offsetof(TProjektDaten, Q_L_HE)},
         2},
        {44,
         8181,
         "TW,P ",
         "H,P ",
         "L,P ",
         {offsetof(TProjektDaten, Q_TW_P), offsetof(TProjektDaten, Q_H_P),
          offsetof(TProjektDaten, Q_L_P)},
         2},
    };
    for (const TErgebniszeile& z : ergebnisse) {
        const int s = z.spanne;
        b.C(0, 1, z.r, S(z.titel), s);
        const char* indizes[3] = {z.tw, z.h, z.l};
        for (int i = 0; i < 3; ++i) {
            const int c = 2 + 4 * i;
            b.L(c - 1, c, z.r, " ", s);
            if (indizes[i]) {
                b.F(c, c + 1, z.r, std::string(" Q_") + indizes[i], s);
            } else {
                b.L(c, c + 1, z.r, " ", s);
            }
            b.C(c + 1, c + 2, z.r, b.Wert("%1.0lf", z.o[i]), s);
            b.L(c + 2, i == 2 ? E : c + 3, z.r, kwha, s);
        }
        if (z.r == 41) {
            b.C(0, 1, 42, " ");
            b.L(1, E, 42, " ");
            b.L(0, E, 43, " ");
        }
    }
    b.C(0, 1, 45, " ");
    b.L(1, E, 45, " ");
    b.L(0, E, 46, " ");

    // The summation strokes from the hot-water and the ventilation column to the totals.
    b.Linie(b.X(4), b.Y(46), b.X(8), b.Y(47));
    b.Linie(b.X(12), b.Y(46), b.X(8), b.Y(47));

    b.LF(0, 3, 47, " ");
    b.LF(3, 5, 47, " " + S(8182));
    b.LF(5, 6, 47, " ");
    b.F(6, 7, 47, " Q_E ");
    b.C(7, 8, 47, ANLAGENWERT(b, "%1.0lf", Q_E_TabV));
    b.L(8, 9, 47, kwha);
    b.LF(9, E, 47, "    " + S(8179));
    b.L(0, 7, 48, " ");
    b.C(7, 8, 48, ANLAGENWERT(b, "%1.0lf", Q_HE_TabV));
    b.L(8, 9, 48, kwha);
    b.LF(9, E, 48, "    " + S(8180));
    b.LF(0, E, 49, " ");
    b.LF(0, 3, 50, " ");
    b.LF(3, 5, 50, " " + S(8181));
    b.LF(5, 6, 50, " ");
    b.F(6, 7, 50, " Q_P ");
    b.C(7, 8, 50, ANLAGENWERT(b, "%1.0lf", Q_P_TabV));
    b.L(8, 9, 50, kwha);
    b.LF(9, E, 50, "    " + S(8181));
    b.LF(0, E, 51, " ");
    b.LF(0, 3, 52, " ", 2);
    b.LF(3, 5, 52, " " + S(8183), 2);
    b.LF(5, 6, 52, " ", 2);
    b.F(6, 7, 52, " e_P ", 2);
    b.C(7, 8, 52,
        b.Wert("%3.2lf", offsetof(TProjektDaten, e_P_TabV) + sizeof(double) * std::size_t(m)), 2);
    b.L(8, 9, 52, " [-] ", 2);
    b.L(9, E, 52, " ", 2);
    b.L(0, 3, 53, " ");
    b.LF(3, 6, 53, " ");
    b.LF(6, E, 53, " ");
    b.L(0, E, 54, " ");
    // Why values are missing, one line per plant part that lacks some.
    int r = 55;
    for (int teil : {TabVTrinkwasser, TabVLueftung, TabVHeizung}) {
        const std::string grund = TabVTeilText(v.Anlagenfehlwerte, teil);
        if (!grund.empty() && r < 60) {
            static const unsigned namen[3] = {8184, 8165, 8164};
            b.L(0, E, r++,
                " " + std::string(kNichtVerfuegbar) + " " + S(namen[teil]) + ": " + grund);
        }
    }

    // The form rules.
    b.H(2, 5, 13);
    for (int r2 : {4, 6}) {
        b.H(r2, 1, 5);
        b.H(r2, 8, 13);
    }
    b.Kasten(3, 5, 9, 10);
    b.Kasten(7, 9, 9, 10);
    for (auto [c1, c2] : {std::pair{0, 1}, std::pair{3, 5}, std::pair{7, 9}}) {
        for (int r2 : {14, 16, 18}) {
            b.H(r2, c1, c2);
        }
        b.V(c1, 14, 18);
        b.V(c2, 14, 18);
    }
    for (auto [c1, c2] : {std::pair{0, 1}, std::pair{2, 5}, std::pair{6, 9}}) {
        for (int r2 : {21, 23, 25, 27}) {
            b.H(r2, c1, c2);
        }
        b.V(c1, 21, 27);
        b.V(c2, 21, 27);
    }
    for (int r2 : {21, 23, 25}) {
        b.H(r2, 10, 13);
    }
    b.V(10, 21, 25);
    b.V(13, 21, 25);
    for (int c = 0; c <= 13; ++c) {
        b.V(c, 28, 34);
    }
    for (auto [c1, c2] : {std::pair{0, 1}, std::pair{2, 5}, std::pair{6, 9}}) {
        for (int r2 : {28, 30, 32, 34}) {
            b.H(r2, c1, c2);
        }
    }
    for (int r2 : {28, 30, 34}) {
        b.H(r2, 10, 13);
    }
    for (auto [c1, c2] : {std::pair{0, 1}, std::pair{3, 5}, std::pair{7, 9}, std::pair{11, 13}}) {
        for (int r2 : {37, 39, 40, 41, 43, 44, 46}) {
            b.H(r2, c1, c2);
        }
    }
    for (int c : {0, 1, 3, 5, 7, 9, 11, 13}) {
        b.V(c, 37, 39);
        b.V(c, 40, 43);
        b.V(c, 44, 46);
    }
    for (int r2 : {47, 48, 49, 50, 51, 52, 54}) {
        b.H(r2, 7, 9);
    }
    for (int c : {7, 9}) {
        b.V(c, 47, 49);
        b.V(c, 50, 51);
        b.V(c, 52, 54);
    }
}

} // namespace

void Uebersichtsblatt(TDatenWindow& w, TDC& dc, int zeichnen) {
    BlattRaster(w, dc, 60, 13, kUebersichtBreiten);
    const TProjekt* v = Variante();
    if (zeichnen == 1 && v && w.AufAktuellerSeite()) {
        UebersichtsblattZeichnen(w, dc, *v);
    }
}

} // namespace anlagenblatt
