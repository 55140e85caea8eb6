// The heat-demand table of the proof: the envelope figures with the A/Ve box, the heat losses
// by component group, the balance of losses and gains with the annual heating demand, and the
// existing against the permitted HT' with the formula of the permitted value. The cases that
// only limit HT' get the shorter transmission table.
#include "main/report/formeltext.h"
#include "main/report/formelzeichen.h"
#include "utilities/zahlengrenzen.h"
#include "main/documents/proof/anforderungen.h"
#include "main/documents/ergebnissatz.h"
#include "main/documents/proof/nachweis_abschnitte.h"
#include "main/documents/proof/nachweis_zustand.h"

#include "model/physics/unvollstaendig.h"
#include "model/projekt.h"
#include "model/waermebedarf.h"
#include "utilities/odiruzi.h"

#include <cstdio>

namespace {

// Primary energy counts only for kinds 4 and 5 with Q_P_Ausweisen set. HTZulFormel then gives a
// formula to these cases too.
bool MitPrimaerenergie(const TProjekt& v) {
    const int k = v.WelcherNachweisEnEV();
    return (k == 4 || k == 5) && v.Q_P_Ausweisen != 0;
}

std::string F(const char* format, double wert) {
    char t[128];
    DOR_odiruzi(t, sizeof t, format, wert);
    return t;
}

// HT' or HT'max without unit: " -- " without a volume.
std::string HTWert(const TProjekt& v, double wert, long grenze) {
    if (v.V_e <= 0) {
        return " -- ";
    }
    return F(wert < double(grenze) ? "%3.2lf" : "%5.4G", wert);
}

// The same as a cell with its unit.
std::string HTZelle(const TProjekt& v, double wert, long grenze) {
    if (v.V_e <= 0) {
        return " -- ";
    }
    return ZahlZelle(wert, "%3.2lf%s", Ansi("    W/(m²K) ").c_str(), grenze);
}

// ausrichtung holds one letter per cell: R for right, C for centred, and anything else for left.
// It must be at least as long as texte, as "LLRLLLL" is for seven cells.
TTabellenzeile Zeile(std::vector<std::string> texte, const char* ausrichtung, bool unterlegt,
                     bool kopf) {
    TTabellenzeile z;
    z.Unterlegt = unterlegt;
    z.Kopfschrift = kopf;
    for (std::size_t c = 0; c < texte.size(); ++c) {
        const char a = ausrichtung[c];
        z.Zellen.push_back({texte[c], a == 'R'   ? int(kRechts)
                                      : a == 'C' ? int(kZentriert)
                                                 : int(kLinks)});
    }
    return z;
}

// The middle range of the permitted value of the normal-temperature cases.
std::pair<std::string, std::string> NormalFormel(const TProjekt& v, int k) {
    // Nutzung other than 0 with a window share above 0.3 uses 0.35 and 0.24; otherwise 0.30 and
    // 0.15, giving "0.30+0.15(Ve/A)". Heating kinds 3 and 4 bracket the formula and multiply it by
    // 0.76 inside the first part. Otherwise kind 6 gets "*1.4" as the second part.
    const bool weit = v.f_Fenster > 0.3 && v.Nutzung != 0;
    const double a = weit ? 0.35 : 0.30, b = weit ? 0.24 : 0.15;
    char t[128];
    if (v.Heizungsart == 3 || v.Heizungsart == 4) {
        DOR_odiruzi(t, sizeof t, "%s%3.2lf%s%3.2lf%s%3.2lf%s", "(", a, "+", b, "(Ve/A))", 0.76,
                    " ");
        return {t, " "};
    }
    DOR_odiruzi(t, sizeof t, "%s%3.2lf%s%3.2lf%s", "", a, "+", b, "(Ve/A)");
    return {t, k == 6 ? "*1.4" : ""};
}

// For example, (" Q'H(A/Ve>=", 1.05) gives " Q'H(A/Ve>=1.05)".
std::string Grenzformel(const char* text, double wert) {
    char t[128];
    DOR_odiruzi(t, sizeof t, "%s%3.2lf%s", text, wert, ")");
    return t;
}

} // namespace

bool TransmissionstabelleGezeigt(const TProjekt& v) {
    // Where both kinds would apply (the simplified method in a case that only limits HT'),
    // the transmission table is shown as a whole.
    return TransmissionswaermebedarfAbschnitt(v);
}

// A dragged border of the transmission table moves the columns of its own width set.
bool TDatenWindow::ZweiteBedarfsform() {
    const TProjekt* v = NachweisVariante();
    return v && TransmissionstabelleGezeigt(*v);
}

// Returns the formula as two parts for two adjacent cells. The A/Ve limits are tested before the
// middle range, so an A/Ve of exactly 0.2 or 1.05 gives the limit text.
std::pair<std::string, std::string> HTZulFormel(const TProjekt& v, double ave) {
    const int k = v.WelcherNachweisEnEV();
    if (TransmissionstabelleGezeigt(v)) {
        const bool normal = k == 4 || k == 5;
        if (ave >= 1.05) {
            return {Grenzformel(" Q'H(A/Ve>=", 1.05), " "};
        }
        if (ave <= 0.2) {
            return {Grenzformel(" Q'H(A/Ve<=", 0.2), " "};
        }
        if (normal) {
            return NormalFormel(v, k);
        }
        char t[128];
        // Kind 7 brackets 0.53+0.1(Ve/A) and multiplies it by 1.4; the other kinds use it bare.
        if (k == 7) {
            DOR_odiruzi(t, sizeof t, "%s%3.2lf%s%3.2lf%s", "(", 0.53, "+", 0.1, "(Ve/A))");
            return {t, "*1.4"};
        }
        DOR_odiruzi(t, sizeof t, "%s%3.2lf%s%3.2lf%s", "", 0.53, "+", 0.1, "(Ve/A)");
        return {t, ""};
    }
    // Outside the transmission table, only kinds 0, 2 and 6, or the primary-energy cases, get a
    // formula; all others get blank cells.
    if (!(k == 0 || k == 2 || k == 6 || MitPrimaerenergie(v))) {
        return {" ", " "};
    }
    if (ave >= 1.05) {
        return {Grenzformel(" Q''H(A/Ve>=", 1.05), " "};
    }
    if (ave <= 0.2) {
        return {Grenzformel(" Q''H(A/Ve<=", 0.2), " "};
    }
    return NormalFormel(v, k);
}

// Builds every row as text for WaermebedarfTabelleZeichnen. The title, three envelope rows, three
// head rows, the HT row and six group rows make rows 0 to 13. The transmission table adds four
// rows, 18 in all. Otherwise the balance and HT' rows give 24 rows, or 22 with the simplified
// method.
std::vector<TTabellenzeile> WaermebedarfZeilen(const TProjekt& v, const PJStruct& pj, long grenze) {
    const int k = v.WelcherNachweisEnEV();
    const bool T = TransmissionstabelleGezeigt(v);
    const bool S = v.VereinfachtesVerfahren != 0;
    // i selects the result set for all per-set arrays, while Q_NA and Q_h use the sum column q.
    const int i = Ergebnissatz(v);
    const int q = Summenspalte(v);
    auto N = [&](double wert, const char* format, const char* einheit) {
        return ZahlZelle(wert, format, einheit, grenze);
    };
    // Energies print in the German format up to the largest a building produces.
    const long energiegrenze = long(ExponentGrenze(double(grenze), TZahlenart::Energie));
    auto E = [&](double wert, const char* format, const char* einheit) {
        return ZahlZelle(wert, format, einheit, energiegrenze);
    };
    auto Nneg = [&](double wert, const char* format) {
        return ZahlZelle(wert, format, " ", energiegrenze, true);
    };
    auto name = [](unsigned id) { return " " + NText(id); };
    const bool bilanz = BilanzGelaufen(v);
    std::vector<TTabellenzeile> z;

    TTabellenzeile titel;
    titel.Zellen.push_back({" " + NText(T ? 7939 : 7938), kLinks});
    titel.Unterlegt = true;
    z.push_back(titel);

    std::string an = " -- ";
    // The usable area is shown only for Nutzung 0; other uses print " -- ".
    if (v.Nutzung == 0) {
        an = (v.A_N < double(grenze) && v.A_N < 0) ? std::string(" -- ")
                                                   : N(v.A_N, "%3.2lf%s", Ansi(" m² ").c_str());
    }
    // Rows 1 to 3 leave columns 3 to 6 blank because the A/Ve box is drawn over them after row 2.
    z.push_back(
        Zeile({" A ", name(7870) + " ",
               N(v.A_Bauteile + v.A_Fenster, "%3.2lf%s", Ansi(" m² ").c_str()), " ", " ", " ", " "},
              "LLRLLLL", false, true));
    z.push_back(Zeile(
        {" Ve ", name(7769) + " ", N(v.V_e, "%3.2lf%s", Ansi(" m³ ").c_str()), " ", " ", " ", " "},
        "LLRLLLL", false, true));
    z.push_back(Zeile({" AN ", name(7871) + " ", an, " ", " ", " ", " "}, "LLRLLLL", false, true));
    z.push_back(Zeile({" ", " ", NText(7940), NText(7941), NText(7942), NText(7943), NText(7941)},
                      "LLCCCCC", true, true));
    z.push_back(Zeile({" ", " ", NText(7944), " ", " H ", " Q ", " "}, "LLCCCCC", true, true));
    z.push_back(Zeile({" ", " ", " [W/K] ", " [%] ", " [W/K] ", " [kWh/a] ", " [%] "}, "LLCCCCC",
                      true, true));
    // Row 7: the HT share is always 100 % of H_T_ohneWB, and the group shares below are measured
    // against the same value.
    z.push_back(
        Zeile({v.Innentemperatur == 0 ? " HT / QT " : " HT ", name(7945),
               N(v.H_T_ohneWB[i], "%3.2lf%s", " "), AnteilZelle(100.0, v.H_T_ohneWB[i], bilanz),
               N(v.H_T[i], "%3.2lf%s", " "), E(pj.Zeile(0, i), "%1.0lf%s", " "),
               N(pj.BilanzAnteil[0][i], "%3.1lf%s", " ")},
              "LLRRCRR", false, false));
    static const char* const symbole[6] = {" W ", " F ", " D ", " G ", " AB ", " DL "};
    static const unsigned namen[6] = {7157, 7087, 7059, 7054, 7143, 7956};
    // Rows 8 to 13, one for each component group, in the fixed order of symbole and namen.
    for (int g = 0; g < 6; ++g) {
        z.push_back(
            Zeile({symbole[g], name(namen[g]), N(v.H_T_Gruppen[i][g], "%2.1lf%s", "            "),
                   AnteilZelle(pj.H_T_GruppenAnteil[i][g], v.H_T_ohneWB[i], bilanz), " ", " ", " "},
                  "LRRRLLR", false, false));
    }

    if (T) {
        // For kinds other than 4 and 5, the values move one column to the right and the second
        // formula part takes column 4.
        const bool spalte4 = !(k == 4 || k == 5);
        const std::string ht = HTZelle(v, v.H_T_Strich[i], grenze);
        const std::string htMax = HTZelle(v, v.H_T_Strich_max, grenze);
        auto [f2, f3] = HTZulFormel(v, pj.AV_Verhaeltnis);
        const char* a = "LLRRCRR";
        z.push_back(Zeile({" " + NText(7955), name(7951), " ", " ", " ", " ", " "}, a, true, true));
        z.push_back(Zeile(
            {" ", name(7939), " HT / A    =  ", spalte4 ? " " : ht, spalte4 ? ht : " ", " ", " "},
            a, true, true));
        z.push_back(Zeile({" " + NText(7954), name(7953), " ", " ", " ", " ", " "}, a, true, true));
        z.push_back(
            Zeile({" ", name(7939), f2, spalte4 ? f3 : htMax, spalte4 ? htMax : " ", " ", " "}, a,
                  true, true));
        return z;
    }

    // The balance of losses and gains.
    const char* a = "LLRRCRR";
    // With Nutzung 2, the internal-gain row shows " -- " instead of a value.
    const bool sonstige = v.Nutzung == 2;
    z.push_back(
        Zeile({" QV ", name(7946), " ", " ", N(v.H_V[i], "%2.1lf%s", " "),
               E(pj.Zeile(1, i), "%1.0lf%s", " "), N(pj.BilanzAnteil[1][i], "%3.1lf%s", " ")},
              a, false, false));
    // The simplified method omits the DeltaQil and QSopak rows, which makes the table two rows
    // shorter.
    if (!S) {
        z.push_back(Zeile({FormelzeichenSetzen(" DeltaQil "), name(7947), " ", " ", " ",
                           sonstige ? " -- " : E(v.Q_NA[q], "%1.0lf%s", " "),
                           sonstige ? " -- " : N(pj.BilanzAnteil[5][i], "%3.1lf%s", " ")},
                          a, false, false));
    }
    z.push_back(Zeile({" Qi ", name(7948), " ", " ", " ", Nneg(pj.Zeile(2, i), "%1.0lf%s"),
                       Nneg(pj.BilanzAnteil[2][i], "%3.1lf%s")},
                      a, false, false));
    if (!S) {
        z.push_back(Zeile({" QSopak ", name(7949), " ", " ", " ", Nneg(pj.Zeile(4, i), "%1.0lf%s"),
                           Nneg(pj.BilanzAnteil[4][i], "%3.1lf%s")},
                          a, false, false));
    }
    z.push_back(Zeile({" QS ", name(7950), " ", " ", " ", Nneg(pj.Zeile(3, i), "%1.0lf%s"),
                       Nneg(pj.BilanzAnteil[3][i], "%3.1lf%s")},
                      a, false, false));

    // The annual heating demand and HT'.
    auto [f2, f3] = HTZulFormel(v, pj.AV_Verhaeltnis);
    // Row QH starts the closing block. Its share again goes through AnteilZelle against Q_h
    // itself.
    z.push_back(Zeile({" QH ", name(7938), " ", " ", " ", E(v.Q_h[q], "%1.0lf%s", " "),
                       AnteilZelle(100.0, v.Q_h[q], bilanz)},
                      "LLRRCRR", true, true));
    z.push_back(Zeile({" HT' vorh.", name(7951), " ", " ", " ", " ", " "}, "LLRRCCL", true, true));
    z.push_back(Zeile({" ", name(7952), " HT / A ", " ", " = ", HTWert(v, v.H_T_Strich[i], grenze),
                       Ansi(" W/(m²K) ")},
                      "LLRRCCL", true, true));
    z.push_back(
        Zeile({" " + NText(7954), name(7953), " ", " ", " ", " ", " "}, "LLRRCCL", true, true));
    z.push_back(Zeile(
        {" ", name(7952), f2, f3, " = ", HTWert(v, v.H_T_Strich_max, grenze), Ansi(" W/(m²K) ")},
        "LLRLCCL", true, true));
    return z;
}

// Both passes reserve the same grid. Only zeichnen == 1 fills it with text and lines.
void WaermebedarfTabelleZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    TProjekt* v = NachweisVariante();
    if (!v) {
        return;
    }
    const int k = v->WelcherNachweisEnEV();
    const bool T = TransmissionstabelleGezeigt(*v);
    // Outside the transmission table, kinds 0 to 7 or the simplified method are required;
    // otherwise nothing is reserved.
    if (!T && !((k >= 0 && k <= 7) || v->VereinfachtesVerfahren != 0)) {
        return;
    }
    TBlock& b = w.AktuellerBlock;
    // The grid is fixed at 18 or 24 rows, matching the longest row count of each table.
    const int raster = T ? 18 : 24;
    w.SpaltenbreitenLaden();
    w.Spaltenbreiten[0] = 0;
    // Columns 1 to 7 take percentages of the text width from Prozentbreiten row 1. The normal
    // table reads entries 1 to 7 and the transmission table reads entries 8 to 14.
    for (int c = 1; c <= 7; ++c) {
        w.Spaltenbreiten[c] =
            w.Prozentbreiten[1][c + (T ? 7 : 0)] * 0.01 * w.TextBreite * kProzentZuRaster;
    }
    w.ZeilenAnzahl = raster;
    w.SpaltenAnzahl = 7;
    b.InnenOben = b.Oben;
    w.TabellenRaster(dc, raster, 7, 0);
    if (zeichnen != 1) {
        return;
    }

    PJStruct pj;
    v->SetPjGroessen(pj);
    // Cell rectangles are cleared up to the grid or kMaxZellzeilen, whichever is smaller.
    for (int r = 0; r <= raster && r < kMaxZellzeilen; ++r) {
        for (int c = 0; c <= 7; ++c) {
            w.Zellen[r][c] = TRect();
        }
    }
    const long grenze = w.Gestaltung.ExponentLimit;
    const std::vector<TTabellenzeile> zeilen = WaermebedarfZeilen(*v, pj, grenze);
    const int R = int(zeilen.size());
    const bool sichtbar = w.AufAktuellerSeite();
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    for (int r = 0; r < R; ++r) {
        const TTabellenzeile& z = zeilen[std::size_t(r)];
        // The title spans all seven columns on one line.
        if (r == 0) {
            std::snprintf(w.Zellentexte[0], sizeof w.Zellentexte[0], "%s",
                          z.Zellen[0].Text.c_str());
            w.ZelleEinzeiligZeichnen(dc, 0, 7, 0, 1, kLinks, 1);
            continue;
        }
        dc.SelectObject(z.Kopfschrift ? w.Gestaltung.TabellenKopf.Schrift
                                      : w.Gestaltung.Tabelle.Schrift);
        int ausrichtung[7] = {};
        for (int c = 0; c < 7; ++c) {
            std::snprintf(w.Zellentexte[c], sizeof w.Zellentexte[c], "%s",
                          z.Zellen[std::size_t(c)].Text.c_str());
            ausrichtung[c] = z.Zellen[std::size_t(c)].Ausrichtung;
        }
        w.ZeileZeichnen(dc, r, 7, 1, ausrichtung, z.Unterlegt ? 1 : 0);
        // The box spans rows 1 to 3 (Zeilen[1] to Zeilen[4]) and columns 3 to 6. It is stored in
        // Zellen[2][4] and drawn after those rows so that it covers their blank cells.
        if (r == 2) {
            // The A/Ve box over rows 1 to 3 and columns 3 to 6, with its raised unit.
            const TRect kasten(w.Spalten[3], w.Zeilen[1], w.Spalten[7], w.Zeilen[4]);
            w.Zellen[2][4] = kasten;
            if (sichtbar) {
                dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
                const std::string ave = AVeText(*v, pj.AV_Verhaeltnis, grenze);
                dc.FillRect(kasten, TBrush(w.Gestaltung.Farben[2]));
                dc.DrawText(ave.c_str(), -1, kasten, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
                const int x = (kasten.left + kasten.right) / 2;
                const int y = (kasten.top + kasten.bottom) / 2;
                // The unit of A/Ve as every page and screen writes it.
                dc.TextOut(x + 40, y - 8, "1/m");
            }
        }
    }

    if (sichtbar) {
        // Lines: under the title, the column heads, the groups and the balance; thick under
        // the envelope figures and under the last loss or gain row.
        const int C = 7;
        // K counts the closing rows from the end. With the full balance, R = 24 and K = 5: the
        // thick line falls under row 18 (QS), rows 19 and 21 get no line, and the vertical lines
        // stop at Zeilen[19]. In the transmission table, R = 18 and K = 4 put the thick line under
        // row 13, the last group.
        const int K = T ? 4 : 5;
        const int* x = w.Spalten;
        const int* y = w.Zeilen;
        auto linie = [&](int x1, int y1, int x2, int y2) {
            dc.MoveTo(x1, y1);
            dc.LineTo(x2, y2);
        };
        for (int r = 0; r < R; ++r) {
            dc.SelectObject(w.Stift1);
            if (r == 0) {
                linie(x[0], y[1], x[C], y[1]);
            }
            if (r == K) {
                linie(x[2], y[K + 1], x[C], y[K + 1]);
            }
            dc.RestorePen();
            // Rows 0 to 2 lie in the envelope block, and row 4 (and row 5 outside the transmission
            // table) lie in the head rows. These skip their own line; the title and head lines are
            // drawn separately above.
            const bool ohne = r == 0 || r == 1 || r == 2 || r == 4 || (r == 5 && !T) ||
                              r == R - K || r == R - K + 2;
            if (!ohne) {
                dc.SelectObject(r == 3 || r == R - K - 1 ? w.Stift2 : w.Stift1);
                linie(x[0], y[r + 1], x[C], y[r + 1]);
                dc.RestorePen();
            }
        }
        dc.SelectObject(w.Stift1);
        const int bis = y[R - K];
        // Vertical lines run from below the envelope rows, except column 3, which starts at row 1
        // to border the A/Ve box.
        if (T) {
            linie(x[2], y[4], x[2], bis);
            linie(x[4], y[4], x[4], bis);
            linie(x[3], y[1], x[3], bis);
        } else {
            for (int c : {0, 2, 4, 5, 6}) {
                linie(x[c], y[4], x[c], bis);
            }
            linie(x[3], y[1], x[3], bis);
        }
        // The frame.
        dc.MoveTo(x[0], y[0]);
        dc.LineTo(x[C], y[0]);
        dc.LineTo(x[C], y[R]);
        dc.LineTo(x[0], y[R]);
        dc.LineTo(x[0], y[0]);
        dc.RestorePen();
    }
    // Restores the font that the head and table rows selected.
    dc.RestoreFont();
}
