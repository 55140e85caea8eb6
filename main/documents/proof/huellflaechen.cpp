// The envelope table (view 6): facade by facade every placed component and window with its
// share of the envelope area, its part of H_T and its solar gains; each facade closed by its
// facade row, the table by the row of the whole envelope.
#include "main/documents/proof/tabellen.h"

#include "main/shell/shell_zustand.h"

#include "model/drawings/tabellentexte.h"
#include "model/fassade.h"
#include "model/physics/unvollstaendig.h"
#include "model/projekt.h"
#include "utilities/zahlengrenzen.h"
#include "utilities/odiruzi.h"

#include <cstdio>
#include <cstring>

using namespace tabellen;

namespace {

constexpr int kSpalten = 16;
constexpr int kKopf = 10;
constexpr int kSummenzeilen = 3;
// The column of the solar radiation values: it holds a value only in rows the model fills, and
// is left out of a table where no row has one.
constexpr int kStrahlungswert = 10;

bool OhneWert(const char* t) {
    return std::strspn(t, " ") == std::strlen(t);
}

// True when a row of the variant's envelope table has a solar radiation value.
bool StrahlungswertGezeigt(TDatenWindow& w, const TProjekt& v, double grenze) {
    for (const TFassade* f : *v.Fassaden) {
        for (int e = 0; e < f->Elemente.GetItemsInContainer(); ++e) {
            char** zellen = ZellenLeeren(w, kSpalten);
            if (FormatFassadenBauteilDaten(OffenesProjekt, *f, f->Elemente[e], grenze,
                                           Bauteilarten(), zellen) &&
                !OhneWert(zellen[kStrahlungswert])) {
                return true;
            }
        }
        char** zellen = ZellenLeeren(w, kSpalten);
        if (FormatFassadenDaten(OffenesProjekt, *f, zellen, grenze) &&
            !OhneWert(zellen[kStrahlungswert])) {
            return true;
        }
    }
    return false;
}
// The columns that hold results of the balance: H_T with its share, the opaque and the used
// solar gains with their share. When the balance cannot run on the variant's present inputs, the
// variant still holds them from an earlier run: they read "--".
constexpr int kBilanzspalten[] = {7, 8, 9, 14, 15};

void BilanzwerteVerbergen(TDatenWindow& w) {
    const TProjekt* v = Variante();
    if (v && BilanzGelaufen(*v)) {
        return;
    }
    for (int c : kBilanzspalten) {
        Zelle(w, c, " -- ");
    }
}

const int kAusrichtung[kSpalten] = {kLinks,  kLinks,  kZentriert, kRechts, kRechts, kRechts,
                                    kRechts, kRechts, kRechts,    kRechts, kRechts, kRechts,
                                    kRechts, kRechts, kRechts,    kRechts};

const char* const kSenkrecht[kSpalten] = {"Bauteiltyp",
                                          "Name",
                                          "Orientierung",
                                          "Fläche",
                                          "Anteil",
                                          "U-Wert",
                                          "Faktor",
                                          "Spalten(4·6·7)",
                                          "Anteil",
                                          "Solare Gewinne opaker Bt",
                                          "Solar-Strahlungswert",
                                          "Energiedurchlassgrad g",
                                          "Teilbestrahlungsfaktor",
                                          "Effektive Kollektorfläche",
                                          " ",
                                          "Anteil"};
const char* const kEinheiten[kSpalten] = {
    " ",    " ",         " ",           " [m²] ", " [%] ", " [W/(m²K)] ", " ",         " [W/K] ",
    " [%]", " [kWh/a] ", " [kWh/m²a] ", " ",      " ",     " [m²] ",      " [kWh/a] ", " [%] "};

void Kopf(TDatenWindow& w, TDC& dc, bool strahlung) {
    const int* y = w.Zeilen;
    Linie(w, dc, w.Stift1, y[0], 0, kSpalten);
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    Zelle(w, 0, "  Gebäudehüllflächen");
    w.ZelleEinzeiligZeichnen(dc, 0, 3, 0, 1, kLinks, 0);
    Zelle(w, 3, " Transmissionswärmebedarf");
    w.ZelleEinzeiligZeichnen(dc, 3, 9, 0, 1, kLinks, 0);
    Zelle(w, 10, " Nutzbare solare Wärmegewinne");
    w.ZelleEinzeiligZeichnen(dc, 10, 16, 0, 1, kLinks, 0);
    dc.RestoreFont();
    Linie(w, dc, w.Stift1, y[0], 0, kSpalten);

    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
    const int mitte[kSpalten] = {kZentriert, kZentriert, kZentriert, kZentriert,
                                 kZentriert, kZentriert, kZentriert, kZentriert,
                                 kZentriert, kZentriert, kZentriert, kZentriert,
                                 kZentriert, kZentriert, kZentriert, kZentriert};
    // The columns are numbered as printed: a column left out takes no number.
    for (int c = 0, nummer = 1; c < kSpalten; ++c) {
        if (!strahlung && c == kStrahlungswert) {
            std::snprintf(w.Zellentexte[c], sizeof w.Zellentexte[c], " ");
        } else {
            std::snprintf(w.Zellentexte[c], sizeof w.Zellentexte[c], " %d ", nummer++);
        }
    }
    w.ZeileZeichnen(dc, 1, kSpalten, 1, mitte, 1);
    dc.RestoreFont();
    Linie(w, dc, w.Stift1, y[1], 0, kSpalten);

    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    struct {
        int a, b, ausrichtung;
        const char* text;
    } const gruppen[] = {{0, 3, kLinks, " "},         {3, 5, kZentriert, "Bauteil"},
                         {5, 7, kLinks, " "},         {7, 9, kZentriert, " HT "},
                         {9, 11, kZentriert, " "},    {11, 14, kLinks, " "},
                         {14, 16, kZentriert, " QS "}};
    for (const auto& g : gruppen) {
        Zelle(w, g.a, g.text);
        w.ZelleEinzeiligZeichnen(dc, g.a, g.b, 2, 2, g.ausrichtung, 1);
    }
    dc.RestoreFont();
    Linie(w, dc, w.Stift1, y[2], 0, kSpalten);
    Linie(w, dc, w.Stift1, y[4], 0, kSpalten);

    dc.SelectObject(w.Gestaltung.TabellenKopfVertikal.Schrift);
    for (int c = 0; c < kSpalten; ++c) {
        Zelle(w, c, !strahlung && c == kStrahlungswert ? " " : std::string(" ") + kSenkrecht[c]);
    }
    w.ZeileTextAusgeben(dc, 4, kSpalten, 5, mitte, 1);
    dc.RestoreFont();
    Linie(w, dc, w.Stift1, y[9], 0, kSpalten);

    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
    for (int c = 0; c < kSpalten; ++c) {
        Zelle(w, c, !strahlung && c == kStrahlungswert ? " " : kEinheiten[c]);
    }
    w.ZeileZeichnen(dc, 9, kSpalten, 1, mitte, 1);
    dc.RestoreFont();
    Linie(w, dc, w.Stift1, y[9], 0, kSpalten);
    Linie(w, dc, w.Stift2, y[10], 0, kSpalten);
}

void KopfSenkrechte(TDatenWindow& w, TDC& dc, int unten) {
    const int* y = w.Zeilen;
    for (int g = 0; g <= kSpalten; ++g) {
        if (g == 0 || g == kSpalten) {
            Senkrecht(w, dc, w.Stift1, g, y[0], unten);
        } else if (g == 3 || g == 9 || g == 10) {
            Senkrecht(w, dc, w.Stift1, g, y[0], y[10]);
        } else if (g == 4 || g == 8 || g == 15) {
            Senkrecht(w, dc, w.Stift1, g, y[4], y[10]);
        } else {
            Senkrecht(w, dc, w.Stift1, g, y[1], y[10]);
        }
    }
    Linie(w, dc, w.Stift1, y[4], 3, 5);
    Linie(w, dc, w.Stift1, y[4], 7, 9);
    Linie(w, dc, w.Stift1, y[4], 14, 16);
}

// The closing rows after row r: the H_T of the rows above (the base of their shares), the
// thermal-bridge surcharge on a row of its own, and the whole envelope with H_T including it.
void Summe(TDatenWindow& w, TDC& dc, const TProjekt& v, int& r, bool strahlung) {
    const double grenze = double(w.Gestaltung.ExponentLimit);
    const int m = Verfahren(v);
    const int j = Jahresspalte(v);
    const double a = v.A_Bauteile + v.A_Fenster;
    const double opak = v.Q_S_opak[j];
    const double q_S = v.Q_S_genutzt[j];
    const bool wohnen = v.Nutzung == 0;
    const int erste = r + 1;
    r += kSummenzeilen;
    auto z = [&](int c) -> char* { return w.Zellentexte[c]; };
    const std::size_t n = sizeof w.Zellentexte[0];
    const char* const namen[kSummenzeilen] = {" Summe ohne Wärmebrücken", " Wärmebrücken",
                                              " Gesamte Hüllfläche"};
    const double h_T[kSummenzeilen] = {v.H_T_ohneWB[m], v.H_WB[m], v.H_T[m]};
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    for (int k = 0; k < kSummenzeilen; ++k) {
        const int zeile = erste + k;
        const bool gesamt = k == kSummenzeilen - 1;
        Verweis(w, zeile, TTypNummer(-5, -5));
        for (int c = 0; c < kSpalten; ++c) {
            Zelle(w, c, c == 0 ? namen[k] : !strahlung && c == kStrahlungswert ? " " : " -- ");
        }
        if (gesamt) {
            Grenzregel(z(3), n, "%3.2lf%s", a, " ", ExponentGrenze(grenze, TZahlenart::Flaeche));
            if (a > 0) {
                DOR_odiruzi(z(4), n, "%3.0lf%s", 100.0, " ");
            }
        }
        Grenzregel(z(7), n, "%3.2lf%s", h_T[k], " ", grenze);
        // The shares of the rows above are of the sum without thermal bridges.
        if (k == 0 && h_T[0] > 0) {
            DOR_odiruzi(z(8), n, "%3.0lf%s", 100.0, " ");
        }
        if (gesamt) {
            if (opak > 0) {
                DOR_odiruzi(z(9), n, "%3.1lf%s", opak, " ");
            }
            if (wohnen) {
                Grenzregel(z(14), n, "%3.0lf%s", q_S, " ",
                           ExponentGrenze(grenze, TZahlenart::Energie));
                if (q_S > 0) {
                    DOR_odiruzi(z(15), n, "%3.0lf%s", 100.0, " ");
                }
            }
        }
        BilanzwerteVerbergen(w);
        w.ZeileZeichnen(dc, zeile, kSpalten, 1, kAusrichtung, 1);
        Linie(w, dc, w.Stift1, w.Zeilen[zeile], 0, kSpalten);
        for (int g = 0; g < kSpalten; ++g) {
            Senkrecht(w, dc, w.Stift1, g, w.Zeilen[zeile], w.Zeilen[zeile + 1]);
        }
    }
    dc.RestoreFont();
    Linie(w, dc, w.Stift2, w.Zeilen[erste], 0, kSpalten);
}

} // namespace

// One piece: facades [erste, ende), element rows [ersteZeile ...) of the first facade and up
// to endZeile of the last; `zeilen` grid rows; the sum row when `letztes`.
void HuellflaechenTabelleZeichnen(TDatenWindow& w, TDC& dc, int erste, int ende, int ersteZeile,
                                  int endZeile, int zeilen, bool letztes, int zeichnen) {
    TabellenblockAnlegen(w, dc, kSpalten, zeilen);
    if (!Zeichnen(w, zeichnen)) {
        return;
    }
    TProjekt* v = Variante();
    const double grenze = double(w.Gestaltung.ExponentLimit);
    const bool strahlung = v && StrahlungswertGezeigt(w, *v, grenze);
    if (!strahlung) {
        // The column left out gives its width to the opaque gains before it.
        w.Spaltenbreiten[kStrahlungswert] += w.Spaltenbreiten[kStrahlungswert + 1];
        w.Spaltenbreiten[kStrahlungswert + 1] = 0;
        w.TabellenRaster(dc, zeilen, kSpalten, 0);
        RasterVerlaengern(w, zeilen);
    }
    Kopf(w, dc, strahlung);
    int r = kKopf - 1;
    if (v) {
        const int fassaden = v->Fassaden->GetItemsInContainer();
        for (int fi = erste; fi < ende && fi < fassaden; ++fi) {
            const TFassade f = *(*v->Fassaden)[fi];
            const int c = f.Elemente.GetItemsInContainer();
            const int start = fi == erste ? ersteZeile : 0;
            const int stop = fi == ende - 1 ? (c > 0 ? std::min(endZeile, c) : 0) : c;
            dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
            for (int e = start; e < stop; ++e) {
                char** zellen = ZellenLeeren(w, kSpalten);
                // An element that is no longer there gives no row.
                if (!FormatFassadenBauteilDaten(OffenesProjekt, f, f.Elemente[e], grenze,
                                                Bauteilarten(), zellen)) {
                    continue;
                }
                BilanzwerteVerbergen(w);
                ++r;
                Verweis(w, r, f.Elemente[e]);
                w.ZeileZeichnen(dc, r, kSpalten, 1, kAusrichtung, 0);
                for (int g = 0; g <= kSpalten; ++g) {
                    Senkrecht(w, dc, w.Stift1, g, w.Zeilen[r], w.Zeilen[r + 1]);
                }
                Linie(w, dc, w.Stift1, w.Zeilen[r], 0, kSpalten);
            }
            dc.RestoreFont();
            // The facade's total closes its last row, on the page where that row stands.
            if (c > 0 && stop == c) {
                ++r;
                Verweis(w, r, TTypNummer(-5, -5));
                dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
                FormatFassadenDaten(OffenesProjekt, f, ZellenLeeren(w, kSpalten), grenze);
                BilanzwerteVerbergen(w);
                w.ZeileZeichnen(dc, r, kSpalten, 1, kAusrichtung, 1);
                dc.RestoreFont();
                for (int g = 0; g <= kSpalten; ++g) {
                    Senkrecht(w, dc, w.Stift1, g, w.Zeilen[r], w.Zeilen[r + 1]);
                }
                Linie(w, dc, w.Stift1, w.Zeilen[r], 0, kSpalten);
                if (f.Art == 2 && f.IstFassade) {
                    // The blank row after a facade to an unheated space.
                    ++r;
                    Verweis(w, r, TTypNummer(-5, -5));
                    dc.SelectObject(w.Gestaltung.Kommentar.Schrift);
                    Zelle(w, 0, "  ");
                    w.ZelleEinzeiligZeichnen(dc, 0, kSpalten, r, 1, kLinks, 1);
                    dc.RestoreFont();
                    Linie(w, dc, w.Stift1, w.Zeilen[r], 0, kSpalten);
                }
                Linie(w, dc, w.Stift2, w.Zeilen[r + 1], 0, kSpalten);
            }
        }
        if (letztes) {
            Summe(w, dc, *v, r, strahlung);
        }
    }
    const int unten = w.Zeilen[r + 1];
    Linie(w, dc, w.Stift1, unten, 0, kSpalten);
    KopfSenkrechte(w, dc, unten);
}

void HuellflaechenSeiten(TDatenWindow& w, TDC& dc, int zeichnen) {
    w.BlockAusgeben(dc, 1, zeichnen, [&w](TDC& d, int z) { w.ProjektTitelZeichnen(d, z); });
    BilanzGrundAusgeben(w, dc, zeichnen);
    TProjekt* v = Variante();
    std::vector<int> zeilen;
    if (v) {
        for (const TFassade* f : *v->Fassaden) {
            zeilen.push_back(f->Elemente.GetItemsInContainer());
        }
    }
    auto& zustand = w.Dokumentzustand<TTabellenZustand>();
    zustand.Stuecke = TabellenSeitenAufteilen(zeilen, kKopf, 2, kSummenzeilen, ZeilenbudgetVon(w));
    const std::vector<TTabellenStueck> stuecke = zustand.Stuecke;
    // The sum closes the last piece that is drawn.
    int letztes = -1;
    for (int k = 0; k < int(stuecke.size()); ++k) {
        const TTabellenStueck& s = stuecke[std::size_t(k)];
        if (s.Erstes != s.Ende && s.Zeilen > 0) {
            letztes = k;
        }
    }
    if (letztes < 0) {
        // No rows: the head and the sum.
        w.BlockAusgeben(dc, 0, 0, 0, 0, kKopf + kSummenzeilen, 0, 2, zeichnen,
                        [&w](TDC& d, int a, int b, int c, int e, int n, int z) {
                            HuellflaechenTabelleZeichnen(w, d, a, b, c, e, n, true, z);
                        });
    }
    for (int k = 0; k < int(stuecke.size()); ++k) {
        const TTabellenStueck& s = stuecke[std::size_t(k)];
        if (s.Erstes == s.Ende || s.Zeilen <= 0) {
            continue;
        }
        const bool letzt = k == letztes;
        w.BlockAusgeben(dc, s.Erstes, s.Ende, s.ErsteZeile, s.EndZeile,
                        s.Zeilen + kKopf + kSummenzeilen, k, 2, zeichnen,
                        [&w, letzt](TDC& d, int a, int b, int c, int e, int n, int z) {
                            HuellflaechenTabelleZeichnen(w, d, a, b, c, e, n, letzt, z);
                        });
    }
    w.EingabefeldAusgeben(dc, zeichnen, -1, -1);
}
