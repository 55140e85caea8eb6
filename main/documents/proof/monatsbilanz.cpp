// The last section of the proof, "Monatsbilanzen": the monthly heat balance of the variant as a
// table of the twelve months and the year, and as a chart of stacked monthly bars (losses up,
// gains down) with the curve of the monthly heating demand. Both print the stored results of
// the last EnEV calculation; the chart reserves the height it draws.
#include "main/report/formeltext.h"
#include "main/report/formelzeichen.h"
#include "main/documents/proof/diagramme.h"
#include "main/documents/proof/nachweis_abschnitte.h"
#include "main/documents/proof/nachweis_zustand.h"
#include "main/documents/proof/zeichenflaeche.h"

#include "model/projekt.h"
#include "platform/kern/text.h"
#include "platform/kern/zeichenwerte.h"
#include "utilities/odiruzi.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

void Setzen(TDatenWindow& w, int spalte, const std::string& text) {
    TextKopieren(w.Zellentexte[spalte], sizeof w.Zellentexte[spalte], text);
}

// A number and one blank; a gain of zero turned round prints as 0, not as -0.
void Zahl(TDatenWindow& w, int spalte, const char* format, double wert) {
    if (wert == 0) {
        wert = 0;
    }
    DOR_odiruzi(w.Zellentexte[spalte], sizeof w.Zellentexte[spalte], format, wert, " ");
}

std::string Beschriftung(const char* a, unsigned text, const char* b) {
    char puffer[512];
    DOR_odiruzi(puffer, sizeof puffer, "%s%s%s", a, NText(text).c_str(), b);
    return puffer;
}

} // namespace

void MonatsbilanzTitelZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    char puffer[512];
    DOR_odiruzi(puffer, sizeof puffer, "%s%s%s", "\n ", NText(7963).c_str(), "\n");
    TitelAusgeben(w, dc, puffer, zeichnen);
}

void MonatsbilanzTabelleZeichnen(TDatenWindow& w, TDC& dc, int) {
    TProjekt* v = NachweisVariante();
    if (!v) {
        return;
    }
    TSchriftBehalten behalten(dc);
    const double basis = w.TextBreite * kProzentZuRaster;
    w.ZeilenAnzahl = 50;
    w.SpaltenAnzahl = 8;
    w.Spaltenbreiten[0] = 0;
    w.Spaltenbreiten[1] = 0.3 * basis;
    for (int i = 2; i <= 8; ++i) {
        w.Spaltenbreiten[i] = 0.1 * basis;
    }
    w.AktuellerBlock.InnenOben = w.AktuellerBlock.Oben;
    w.TabellenRaster(dc, 50, 8, 0);
    for (int z = 0; z < 50; ++z) {
        for (int s = 0; s <= 8; ++s) {
            w.Zellen[z][s] = TRect();
        }
    }
    int ausrichtung[8];
    std::fill(std::begin(ausrichtung), std::end(ausrichtung), kRechts);
    ausrichtung[0] = kLinks;

    const int summe = v->Jahresspalte;
    // Rows 1 to 10 of each half: label pieces, values (null for the blank heading row), sign,
    // format. The utilisation factor of the year is the mean stored after the months.
    struct TZeile {
        const char* vor;
        unsigned text;
        const char* nach;
        const double* werte;
        double vorzeichen;
        const char* format;
    };
    const std::string dQil = FormelzeichenSetzen(" DeltaQil ");
    const TZeile zeilen[10] = {
        {" ", 7977, " ", v->eta, 1, "%3.2lf%s"},
        {" ", 7718, " QT ", v->Q_T, 1, "%3.1lf%s"},
        {" ", 7946, " QV ", v->Q_V, 1, "%3.1lf%s"},
        {" ", 7947, dQil.c_str(), v->Q_NA, -1, "%3.1lf%s"},
        {" ", 7948, " Qi ", v->Q_i_genutzt, -1, "%3.1lf%s"},
        {" ", 7950, " . . . ", nullptr, 0, nullptr},
        {" . . . ", 7978, " ", v->Q_S_Fenster_genutzt, -1, "%3.1lf%s"},
        {" . . . ", 7979, " ", v->Q_S_TWD_genutzt, -1, "%3.1lf%s"},
        {" . . . ", 7980, " ", v->Q_S_opak, -1, "%3.1lf%s"},
        {" ", 7719, " Qh ", v->Q_h, 1, "%3.1lf%s"},
    };
    for (int haelfte = 0; haelfte < 2; ++haelfte) {
        const int erste = haelfte * 12;
        const int monat0 = haelfte * 6;
        // Head row: the six months and, in the second half, the year.
        w.SchriftWaehlen(dc, "TabellenKopf");
        Setzen(w, 0, "  ");
        for (int m = 0; m < 6; ++m) {
            Setzen(w, 1 + m, Beschriftung(" ", 7964 + unsigned(monat0 + m), " "));
        }
        Setzen(w, 7, haelfte == 0 ? std::string("  ") : Beschriftung(" ", 7976, " "));
        w.ZeileZeichnen(dc, erste, 8, 1, ausrichtung, 1);
        for (int z = 0; z < 10; ++z) {
            const TZeile& r = zeilen[z];
            w.SchriftWaehlen(dc, z == 9 ? "TabellenKopf" : "Tabelle");
            Setzen(w, 0, Beschriftung(r.vor, r.text, r.nach));
            for (int m = 0; m < 6; ++m) {
                if (r.werte) {
                    Zahl(w, 1 + m, r.format, r.vorzeichen * r.werte[monat0 + m]);
                } else {
                    Setzen(w, 1 + m, " ");
                }
            }
            if (haelfte == 1) {
                // The year's amounts in whole kWh, as the heat-demand table and the
                // primary-energy chain of the proof print them.
                const char* format = r.werte == v->eta ? r.format : "%1.0lf%s";
                if (!r.werte) {
                    Setzen(w, 7, " ");
                } else if (r.werte == v->Q_NA) {
                    // The stored annual set-back already carries the sign of the months.
                    Zahl(w, 7, format, v->Q_NA[std::clamp(summe, 0, 13)]);
                } else {
                    const double jahr = r.werte == v->eta ? v->eta_Mittel : r.werte[12];
                    Zahl(w, 7, format, r.vorzeichen * jahr);
                }
            }
            w.ZeileZeichnen(dc, erste + 1 + z, 8, 1, ausrichtung, 0);
        }
    }
}

double MonatsbilanzTeilung(double u) {
    static const struct {
        double bis;
        double faktor;
    } stufen[] = {{0.001, 100000}, {0.005, 20000}, {0.01, 10000}, {0.05, 2000}, {0.1, 1000},
                  {1, 100},        {10, 10},       {100, 1},      {1000, 0.1},  {10000, 0.01}};
    for (const auto& s : stufen) {
        if (u <= s.bis) {
            return s.faktor * u;
        }
    }
    return 0;
}

namespace {

const TColor kQh(255, 0, 0), kQT(192, 220, 192), kQV(64, 128, 128), kQi(128, 255, 128),
    kQS(255, 255, 128), kNA(0, 0, 255);

// The chart below the block's top T; returns the extent drawn (or measured).
TRect Monatsgrafik(TDatenWindow& w, TZeichenflaeche& f, const TProjekt& v) {
    TDC& dc = f.DC();
    TSchriftBehalten behalten(dc);
    w.SchriftWaehlen(dc, "TabellenKopf");
    const int L = w.AktuellerBlock.Links, T = w.AktuellerBlock.Oben;
    constexpr int W = 650, H = 200;
    const int x0 = L + 50, y0 = T + H + 50;
    f.Linie(x0, y0, x0 + W, y0);
    char puffer[512];
    for (int m = 0; m < 12; ++m) {
        const int xm = x0 + 50 * (m + 1);
        f.Linie(xm, y0 - 10, xm, y0 + 10);
        DOR_odiruzi(puffer, sizeof puffer, "%s%s%s", " ", NText(7964 + unsigned(m)).c_str(), " ");
        f.Text(xm - dc.GetTextExtent(puffer).cx / 2, y0 - H, puffer);
    }
    double lmax = 0, gmax = 0;
    for (int m = 0; m < 12; ++m) {
        lmax = std::max(lmax, v.Q_T[m] + v.Q_V[m]);
        gmax = std::max(gmax, (v.Q_S_genutzt[m] + v.Q_S_opak[m]) + v.Q_i_genutzt[m] + v.Q_NA[m]);
    }
    const double M = std::max(lmax, gmax);
    // Months of more than a thousand million kWh come from a damaged record: no scale, no bars.
    constexpr double kGroessterMonatswert = 1.0e9;
    const double u = M > 0 && M < kGroessterMonatswert ? (H - 30) / M : 0;
    const double teilung = MonatsbilanzTeilung(u);
    double k = 1.0;
    int D = 170;
    if (0.5 * M >= gmax) {
        k = 0.5;
        D = 85;
    } else if (0.67 * M >= gmax) {
        k = 0.67;
        D = 113;
    }
    const int unten = y0 + int(200 * k);
    f.Linie(x0, y0, x0, T + 50);
    f.Linie(x0, y0, x0, unten);
    std::snprintf(puffer, sizeof puffer, "%s", " kWh ");
    f.Text(x0 - dc.GetTextExtent(puffer).cx - 10, y0 - H - 20, puffer);

    std::string marke = "0";
    auto strich = [&](int yn, double wert) {
        f.Linie(x0 - 5, yn, x0 + 5, yn);
        if (u > 0) {
            DOR_odiruzi(puffer, sizeof puffer, "%2.0lf", wert);
            marke = puffer;
        }
        const TSize e = dc.GetTextExtent(marke.c_str());
        f.Text(x0 - 5 - (e.cx + 10), yn - e.cy / 2, marke.c_str());
    };
    // The zero of the value axis, where losses and gains part.
    strich(y0, 0.0);
    for (int n = 1; n <= 30 && n * teilung < 200; ++n) {
        strich(GanzBegrenzt(y0 - n * teilung), u > 0 ? n * teilung / u : 0);
    }
    for (int n = 1; n <= 30 && n * teilung < D; ++n) {
        strich(GanzBegrenzt(y0 + n * teilung), u > 0 ? -n * teilung / u : 0);
    }

    TPoint vorher;
    for (int m = 0; m < 12; ++m) {
        const int xm = x0 + 50 * (m + 1);
        auto segment = [&](int von, int bis, TColor farbe) {
            f.Rechteck(TRect(xm - 10, std::min(von, bis), xm + 10, std::max(von, bis)),
                       TBrush(farbe));
        };
        // A month's value beyond the chart (a damaged record) ends at the chart's edge.
        auto y = [&](double wert) { return GanzZwischen(wert, T + 50, unten); };
        const int a = y(y0 - v.Q_T[m] * u);
        segment(y0, a, kQT);
        segment(a, y(a - v.Q_V[m] * u), kQV);
        const int c = y(y0 + v.Q_NA[m] * u);
        segment(y0, c, kNA);
        const int d = y(c + v.Q_i_genutzt[m] * u);
        segment(c, d, kQi);
        segment(d, y(d + (v.Q_S_genutzt[m] + v.Q_S_opak[m]) * u), kQS);
        const TPoint p(xm, y(y0 - v.Q_h[m] * u));
        if (m >= 1) {
            if (f.Zeichnet()) {
                dc.SelectObject(w.Stift2);
            }
            f.Linie(vorher.x, vorher.y, p.x, p.y);
            if (f.Zeichnet()) {
                dc.SelectObject(w.Stift1);
            }
        }
        f.Rechteck(TRect(xm - 2, p.y - 2, xm + 2, p.y + 2), TBrush(kQh));
        vorher = p;
    }

    // Legend.
    const int yL = unten;
    auto eintrag = [&](int x, int y, unsigned text, const char* zeichen) {
        DOR_odiruzi(puffer, sizeof puffer, "%s%s%s", " ", NText(text).c_str(), zeichen);
        f.Text(x, y, puffer);
    };
    if (f.Zeichnet()) {
        dc.SelectObject(w.Stift2);
    }
    f.Linie(x0 + 230, yL + 10, x0 + 250, yL + 10);
    if (f.Zeichnet()) {
        dc.SelectObject(w.Stift1);
    }
    eintrag(x0, yL, 7719, " Qh");
    f.Fuellen(TRect(x0 + 230, yL + 25, x0 + 250, yL + 45), kQT);
    eintrag(x0, yL + 25, 7718, " QT");
    f.Fuellen(TRect(x0 + 230, yL + 50, x0 + 250, yL + 70), kQV);
    eintrag(x0, yL + 50, 7946, " QV");
    DOR_odiruzi(puffer, sizeof puffer, "%s%s", " ", NText(7981).c_str());
    f.Text(x0, yL + 75, puffer);
    f.Fuellen(TRect(x0 + 600, yL, x0 + 620, yL + 20), kQi);
    eintrag(x0 + 300, yL, 7948, " Qi");
    f.Fuellen(TRect(x0 + 600, yL + 25, x0 + 620, yL + 45), kQS);
    eintrag(x0 + 300, yL + 25, 7950, " QS");
    f.Fuellen(TRect(x0 + 600, yL + 50, x0 + 620, yL + 70), kNA);
    eintrag(x0 + 300, yL + 50, 7947, FormelzeichenSetzen(" DeltaQil").c_str());
    return f.Ausdehnung();
}

} // namespace

void MonatsbilanzGrafikZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    TProjekt* v = NachweisVariante();
    if (!v) {
        return;
    }
    TZeichenflaeche f(dc, zeichnen == 1 && w.AufAktuellerSeite());
    const TRect e = Monatsgrafik(w, f, *v);
    // The block reserves what the chart draws, so that the page engine's fit test can move it
    // to a page of its own.
    TBlock& b = w.AktuellerBlock;
    b.InnenOben = b.Oben;
    b.InnenHoehe = b.Hoehe = std::max(5, int(e.bottom - b.Oben + 1));
    b.InnenUnten = b.Unten = b.Oben + b.Hoehe;
}
