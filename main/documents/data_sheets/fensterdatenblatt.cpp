/*
 * Builds the window data sheet of one window type. For a project type, a table first sets the
 * type's placed windows against the building in envelope area, window area, H_T and solar gains.
 * The construction table of the type follows, then one joint-permeability block, and for each
 * placed window a solar-gain table with an optional radiator block. FensterDatenblattAusgeben
 * fixes this order and hands each table routine to the window's BlockAusgeben, which calls it with
 * the pass flag. Each routine lays its grid with Raster, sets the block height from the grid rows
 * in every pass, and writes cells only when drawing the current page. Figures come from the open
 * project's current variant, in result set 1 or 0 by its method index.
 */
#include "main/report/formeltext.h"
#include "main/report/formelzeichen.h"
#include "main/documents/data_sheets/fensterdatenblatt.h"
#include "main/documents/proof/nachweis_abschnitte.h"
#include "main/documents/proof/tabellen.h"

#include "main/shell/shell_zustand.h"
#include "model/drawings/layout_einstellungen.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/anteil.h"
#include "model/gesamtprojekt.h"
#include "model/pfenster.h"
#include "model/platziert_name.h"
#include "model/physics/unvollstaendig.h"
#include "model/projekt.h"
#include "platform/kern/text.h"
#include "utilities/odiruzi.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

TProjekt* Variante() {
    return ProjektGeoeffnet && OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
}

// Texts written in the code are UTF-8; the page takes Windows-1252.
std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}
std::string T(UINT nummer) {
    return LadeText(nummer);
}
template <std::size_t N> std::string Feld(const char (&f)[N]) {
    return std::string(f, strnlen(f, N));
}
template <class... W> std::string Zahl(const char* format, W... werte) {
    char t[256];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    DOR_odiruzi(t, sizeof t, format, werte...);
#pragma GCC diagnostic pop
    return t;
}

// The result set the sheet shows: that of the variant's balance.
int Ergebnissatz(const TProjekt& v) {
    // Method index 1 selects set 1, any other value set 0. The set indexes H_T and chooses between
    // Q_SHP and Q_S.
    return v.Verfahrensindex == 1 ? 1 : 0;
}

// The window texts of the string table in the notation of the standards: the perpendicular
// total energy transmittance g⊥, the factor F_W and products with the multiplication dot.
std::string Formelschrift(const std::string& t) {
    return FormelzeichenSetzen(t);
}

// True when the usable solar gains of the placed windows are formed: over the heating period
// they rest on each window's input alone, over the months on the balance's utilisation.
bool FensterGewinnGebildet(const TProjekt& v, const TBilanzStand& stand) {
    // Set 1 needs the element losses and the normal inside temperature; set 0 needs the heating
    // demand.
    return Ergebnissatz(v) == 1
               ? stand.Gebildet(TBilanzGroesse::Elementverluste) && stand.NormaleTemperatur
               : stand.Gebildet(TBilanzGroesse::Heizwaermebedarf);
}

// Writing cells and rules of one block.
class TBlatt {
public:
    // Holds only references to the window and the device context, so it must not outlive either.
    // The grid it writes into is the window's current one.
    TBlatt(TDatenWindow& w, TDC& dc) : w_(w), dc_(dc) {}
    // The cell over columns a to b (inclusive) of row `zeile`, `spanne` rows high.
    void Zelle(int a, int b, int zeile, int spanne, int ausrichtung, int unterlegt,
               const std::string& text) {
        // The text goes into the text slot of column a, cut to the slot's size by snprintf. b + 1
        // is passed as the end border, so columns a to b inclusive are covered.
        std::snprintf(w_.Zellentexte[a], sizeof w_.Zellentexte[a], "%s", text.c_str());
        w_.ZelleEinzeiligZeichnen(dc_, a, b + 1, zeile, spanne, ausrichtung, unterlegt);
    }
    void Schrift(const TFont& f) { dc_.SelectObject(f); }
    void Kopf() { Schrift(w_.Gestaltung.TabellenKopf.Schrift); }
    void Tabelle() { Schrift(w_.Gestaltung.Tabelle.Schrift); }
    void Titel() { Schrift(w_.Gestaltung.Titel.Schrift); }
    void Einheiten() { Schrift(w_.Layout.TextGroessen.Schrift[SchriftEinheiten]); }
    // Rule at the top of row y from border a to border b.
    void Waagerecht(int y, int a, int b) {
        // y and the borders index the rows and columns of the last Raster call and must lie inside
        // that grid.
        dc_.SelectObject(w_.Stift1);
        dc_.MoveTo(w_.Spalten[a], w_.Zeilen[y]);
        dc_.LineTo(w_.Spalten[b], w_.Zeilen[y]);
        dc_.RestorePen();
    }
    void Senkrecht(int x, int y0, int y1) {
        dc_.SelectObject(w_.Stift1);
        dc_.MoveTo(w_.Spalten[x], w_.Zeilen[y0]);
        dc_.LineTo(w_.Spalten[x], w_.Zeilen[y1]);
        dc_.RestorePen();
    }

private:
    TDatenWindow& w_;
    TDC& dc_;
};

// Grid of a block: `satz` 0 or 1 the width set, from `oben` down.
void Raster(TDatenWindow& w, TDC& dc, int satz, int zeilen, int spalten, int oben) {
    // Column widths come from percentage set satz, scaled to the given column count. Cell
    // rectangles are cleared for up to kMaxZellzeilen rows and 20 columns. The window has one
    // grid, so each call replaces the previous one, and row borders must be read before the next
    // call.
    w.SpaltenbreitenLaden();
    w.SpaltenbreitenAusProzent(w.Prozentbreiten[satz], spalten);
    w.SpaltenAnzahl = spalten;
    w.ZeilenAnzahl = zeilen;
    for (int r = 0; r < zeilen && r < kMaxZellzeilen; ++r) {
        for (int c = 0; c < 20; ++c) {
            w.Zellen[r][c] = TRect();
        }
    }
    w.AktuellerBlock.InnenOben = oben;
    w.TabellenRaster(dc, zeilen, spalten, 0);
}

void BlockHoehe(TDatenWindow& w, int unten) {
    TBlock& b = w.AktuellerBlock;
    // Inner and outer measures are made equal, e.g. Oben 100 and unten 340 give a height of 240.
    b.InnenOben = b.Oben;
    b.InnenUnten = b.Unten = unten;
    b.InnenHoehe = b.Hoehe = unten - b.Oben;
}

void FensterMerken(TDatenWindow& w, TRFenster* typ) {
    w.AktuellerBlock.Fenster = typ;
    // Without a type the block carries object number -1.
    w.AktuellerBlock.Objektnummer = typ ? typ->TypNummer : -1;
}

// ---- Project windows of the type --------------------------------------------------------------

void ProjektfensterTabelleZeichnen(TDatenWindow& w, TDC& dc, TRFenster* typ, int zeichnen) {
    // typ is dereferenced without a check; the caller returns on a null type first.
    FensterMerken(w, typ);
    TBlock& b = w.AktuellerBlock;
    // Only project types, with non-negative numbers, get the two address rows: grid A is 4 rows
    // high with them and 2 without.
    const bool mitAdresse = typ->TypNummer >= 0;
    const int zeilenA = mitAdresse ? 4 : 2;
    Raster(w, dc, 0, zeilenA, 9, b.Oben);
    // The measure pass only lays the grids and sets the height; cells are written only when
    // drawing the current page.
    const bool sichtbar = zeichnen == 1 && w.AufAktuellerSeite();
    TBlatt z(w, dc);
    if (sichtbar) {
        int r = 0;
        z.Kopf();
        if (mitAdresse) {
            const TProjektangaben p = w.Projektangaben();
            z.Zelle(0, 0, 0, 2, kLinks, 1, " " + p.Name);
            z.Zelle(1, 2, 0, 2, kLinks, 1, " " + p.Strasse);
            z.Zelle(3, 8, 0, 2, kLinks, 1, " " + p.Plz + "  " + p.Ort);
            r = 2;
        }
        z.Titel();
        z.Zelle(0, 0, r, 2, kLinks, 1, " " + Feld(typ->Name));
        z.Kopf();
        z.Zelle(1, 8, r, 2, kLinks, 1, " " + Feld(typ->Bezeichnung));
        z.Waagerecht(0, 0, 9);
        z.Waagerecht(2, 0, 9);
        z.Senkrecht(0, 0, zeilenA);
        z.Senkrecht(9, 0, zeilenA);
    }
    // Grid B below grid A.
    Raster(w, dc, 0, 7, 9, w.Zeilen[zeilenA]);
    const int unten = w.Zeilen[7];
    if (sichtbar) {
        TProjekt* v = Variante();
        if (v) {
            const int m = Ergebnissatz(*v);
            const TFenstersummen s = ProjektfensterSummieren(*v, *typ, m);
            const TBilanzStand stand = BilanzStand(*v);
            // The envelope area exists only for project types; otherwise it stays 0.
            const double huelle = mitAdresse ? v->A_Bauteile + v->A_Fenster : 0.0;
            // One basis per row: the windows' H_T carries no thermal-bridge surcharge and their
            // Q_S is the utilised gain, so the building's values are taken alike, of the result
            // set the sums are of.
            const double h_T = v->H_T_ohneWB[m];
            // Column 13 when the variant's annual column is 13, otherwise column 12.
            const double q_S = v->Q_S_genutzt[v->Jahresspalte == 13 ? 13 : 12];
            const bool bilanz = v->NormaleInnentemperatur != 0;
            // A construction measure of any kind but 1 blanks the building's columns; only the
            // window sums of rows 1 to 3 remain.
            const bool aenderung = v->Baumassnahme != 0 && v->ArtBestandsmassnahme != 1;
            // What each figure needs: the envelope area, the balance for the building's H_T and
            // Q_S, the windows' own input for theirs (FensterGewinnGebildet).
            const bool gebildet[4] = {mitAdresse && stand.Gebildet(TBilanzGroesse::Huellflaeche),
                                      true, stand.Gebildet(TBilanzGroesse::Ergebnisse),
                                      stand.Gebildet(TBilanzGroesse::Heizwaermebedarf)};
            const bool summeGebildet[4] = {true, true,
                                           stand.Gebildet(TBilanzGroesse::Elementverluste),
                                           FensterGewinnGebildet(*v, stand)};
            z.Kopf();
            z.Zelle(0, 0, 0, 2, kLinks, 1, " ");
            z.Zelle(1, 4, 0, 2, kLinks, 1, " " + T(8125));
            z.Zelle(5, 8, 0, 2, kLinks, 1, " " + T(8126));
            const std::string labels[4] = {
                " " + T(7109) + " A ", " " + T(8127) + FormelzeichenSetzen(" A_W "),
                " " + T(8128) + " HT " + T(7944) + " ", " " + T(8129) + " QS  "};
            const std::string einheit[4] = {A(" m² "), A(" m² "), " W/K ", " kWh/a "};
            const double werte[4] = {huelle, v->A_Fenster, h_T, q_S};
            const double summen[4] = {s.A, s.A, s.H_T, s.Q_S};
            for (int i = 0; i < 4; ++i) {
                const int r = 2 + i;
                // The annual gains in whole kWh, as the balance and the proof print them; a
                // figure the input does not give reads "--" (the sheet says why below).
                auto zahl = [&](int spalte, double wert, bool da) {
                    if (!da) {
                        std::snprintf(w.Zellentexte[spalte], sizeof w.Zellentexte[spalte], " -- ");
                    } else if (i == 3 && wert < double(w.Gestaltung.ExponentLimit)) {
                        DOR_odiruzi(w.Zellentexte[spalte], sizeof w.Zellentexte[spalte],
                                    "%s%1.0lf%s", " ", wert, " ");
                    } else {
                        w.ZahlFormatieren(spalte, wert);
                    }
                };
                z.Zelle(0, 0, r, 1, kLinks, 1, labels[i]);
                // Without a heat balance the Q_S row stays empty.
                const bool leer = (i == 3 && !bilanz);
                if (aenderung || leer) {
                    for (int c = 1; c <= 8; ++c) {
                        // Odd columns, the value columns, read "--" right-aligned; even columns,
                        // the units, stay blank.
                        z.Zelle(c, c, r, 1, c % 2 ? kRechts : kLinks, 0, c % 2 ? " -- " : " ");
                    }
                    // With a construction measure the window sum still shows in rows 1 to 3, but
                    // not in the envelope row 0 nor in an empty Q_S row.
                    if (aenderung && !leer && i > 0) {
                        zahl(5, summen[i], summeGebildet[i]);
                        w.ZelleEinzeiligZeichnen(dc, 5, 6, r, 1, kRechts, 0);
                        z.Zelle(6, 6, r, 1, kLinks, 0, einheit[i]);
                    }
                    continue;
                }
                zahl(1, werte[i], gebildet[i]);
                w.ZelleEinzeiligZeichnen(dc, 1, 2, r, 1, kRechts, 0);
                z.Zelle(2, 2, r, 1, kLinks, 0, einheit[i]);
                // The building's own row is its share of itself: none of a total of nothing.
                z.Zelle(3, 3, r, 1, kRechts, 0,
                        " " + AnteilText(werte[i], werte[i], gebildet[i], "%3.2lf") + " ");
                z.Zelle(4, 4, r, 1, kLinks, 0, " % ");
                zahl(5, summen[i], summeGebildet[i]);
                w.ZelleEinzeiligZeichnen(dc, 5, 6, r, 1, kRechts, 0);
                z.Zelle(6, 6, r, 1, kLinks, 0, einheit[i]);
                // The share of the window sum in the building's value is printed only when both
                // figures are formed.
                z.Zelle(7, 7, r, 1, kRechts, 0,
                        AnteilText(summen[i], werte[i], gebildet[i] && summeGebildet[i], "%3.2lf") +
                            " ");
                z.Zelle(8, 8, r, 1, kLinks, 0, " % ");
            }
            z.Waagerecht(0, 0, 9);
            z.Waagerecht(2, 0, 9);
            z.Waagerecht(6, 0, 9);
            z.Senkrecht(0, 0, 6);
            z.Senkrecht(9, 0, 6);
            // With a construction measure, the rules of columns 1 and 5 stop at border 5 and a
            // rule closes the table there.
            const int ende = aenderung ? 5 : 6;
            if (aenderung) {
                z.Waagerecht(5, 0, 9);
            }
            z.Senkrecht(1, 0, ende);
            z.Senkrecht(5, 0, ende);
        }
        // The font is restored even when no variant is open.
        dc.RestoreFont();
    }
    // Set in every pass, so the measure pass knows the height without drawing.
    BlockHoehe(w, unten);
}

// ---- Construction of the type -----------------------------------------------------------------

void FensteraufbauTabelleZeichnen(TDatenWindow& w, TDC& dc, TRFenster* typ, int zeichnen) {
    FensterMerken(w, typ);
    TBlock& b = w.AktuellerBlock;
    // The height is set before the early return, so the measure pass gets it as well.
    Raster(w, dc, 1, 8, 11, b.Oben);
    BlockHoehe(w, w.Zeilen[8]);
    if (zeichnen != 1 || !w.AufAktuellerSeite()) {
        return;
    }
    const TRFenster& t = *typ;
    TBlatt z(w, dc);
    auto zahl = [](double d) { return Zahl("%s%3.2lf%s", " ", d, " "); };
    z.Kopf();
    z.Zelle(0, 10, 0, 1, kLinks, 1, "  " + T(8130) + "  " + Feld(t.Name));
    z.Tabelle();
    z.Zelle(0, 6, 1, 1, kLinks, 1, " ");
    z.Kopf();
    z.Zelle(7, 8, 1, 1, kZentriert, 1, std::string(" ") + FormelzeichenSetzen(" U_g "));
    z.Zelle(9, 10, 1, 1, kZentriert, 1, std::string(" ") + FormelzeichenSetzen(" U_W "));
    z.Tabelle();
    z.Zelle(0, 0, 2, 1, kLinks, 0, " ");
    z.Zelle(2, 3, 2, 1, kLinks, 1, "  " + Formelschrift(T(8131)));
    z.Zelle(4, 5, 2, 1, kLinks, 0, zahl(t.g));
    z.Zelle(6, 6, 2, 1, kLinks, 0, std::string(" ") + " -- ");
    z.Zelle(7, 8, 2, 1, kZentriert, 1, " " + A(" [ W/(m²K) ] "));
    z.Zelle(9, 10, 2, 1, kZentriert, 1, " " + A(" [ W/(m²K) ] "));
    // Rows 3 to 7: label, value, unit.
    auto zeile = [&](int r, const std::string& label, const std::string& wert,
                     const std::string& einheit) {
        z.Tabelle();
        z.Zelle(0, 1, r, 1, kLinks, 0, " ");
        z.Zelle(2, 3, r, 1, kLinks, 1, label);
        z.Zelle(4, 5, r, 1, kLinks, 0, wert);
        z.Einheiten();
        z.Zelle(6, 6, r, 1, kLinks, 0, einheit);
        z.Tabelle();
    };
    // The joint class is printed as a whole number.
    zeile(3, "  " + T(8132), Zahl("%s%d%s", " ", int(t.Fugenklasse), " "), "  " + T(8133));
    z.Zelle(7, 10, 3, 1, kLinks, 0, " ");
    zeile(4, "  " + T(8134) + FormelzeichenSetzen(" (1 - F_F) "), zahl(t.Rahmenanteil),
          std::string(" ") + " % ");
    // Method 0 shows "--" for U_g, and methods 1 to 3 show the entered value, the EN 10077 table
    // value or the DIN 4108 table value. For example, method 2 prints ug[2]. Any other value
    // leaves the cell undrawn.
    const int verfahren = t.U_wVerfahren;
    const double ug[4] = {0, t.U_g, t.U_gTabelleEN10077, t.U_gTabelleDIN4108};
    if (verfahren == 0) {
        z.Zelle(7, 8, 4, 1, kZentriert, 0, " -- ");
    } else if (verfahren >= 1 && verfahren <= 3) {
        z.Zelle(7, 8, 4, 1, kZentriert, 0, zahl(ug[verfahren]));
    }
    z.Zelle(9, 10, 4, 1, kZentriert, 0, zahl(t.U_w));
    // The glass share is stored as a fraction, e.g. 0.7 prints 70.00 %.
    zeile(5, "  " + T(8135) + FormelzeichenSetzen(" F_F "), zahl(t.Glasanteil * 100),
          std::string(" ") + " % ");
    z.Zelle(7, 8, 5, 1, kZentriert, 0, " ");
    z.Zelle(9, 10, 5, 1, kZentriert, 0, " ");
    const std::string wm2k = std::string(" ") + A(" W/(m²K) ");
    if (verfahren == 0) {
        zeile(6, "  " + Formelschrift(T(8136)), " -- ", wm2k);
    } else if (verfahren == 1) {
        zeile(6, "  " + Formelschrift(T(8136)), zahl(t.U_f), wm2k);
        // Under method 1 the U_W column notes that DeltaU is added.
        z.Zelle(9, 10, 6, 1, kZentriert, 0, std::string(" ") + FormelzeichenSetzen(" + DeltaU "));
    } else if (verfahren == 2) {
        const char* const liste[9] = {" 1.00 ", " 1.40 ", " 1.80 ", " 2.20 ", " 2.60 ",
                                      " 3.00 ", " 3.40 ", " 3.80 ", " 7.00 "};
        // An index outside 0 to 8 reads "--".
        const int i = t.TabelleEN10077_Uf;
        zeile(6, "  " + Formelschrift(T(8136)), i >= 0 && i <= 8 ? liste[i] : " -- ", wm2k);
    } else if (verfahren == 3) {
        const char* const gruppen[5] = {" 1 ", " 2.1 ", " 2.2 ", " 2.3 ", " 3 "};
        // Method 3 shows the frame group from index 0 to 4, with no unit.
        const int i = t.TabelleDIN4108_Rahmen;
        zeile(6, "  " + T(8137), i >= 0 && i <= 4 ? gruppen[i] : " -- ", " ");
    }
    // Psi_g is shown for method 1 only.
    zeile(7, std::string(" ") + FormelzeichenSetzen(" Psi_g "),
          verfahren == 1 ? zahl(t.Psi) : std::string(" ") + " -- " + " ",
          std::string(" ") + A(" W/(m·K) "));
    z.Zelle(7, 10, 7, 1, kLinks, 0, " ");
    z.Senkrecht(0, 0, 8);
    z.Senkrecht(11, 0, 8);
    // The inner column rules start at row 2, below the two header rows; rule 3 separates the
    // header of the U columns.
    for (int x : {2, 4, 6, 7, 9}) {
        z.Senkrecht(x, 2, 8);
    }
    z.Waagerecht(0, 0, 11);
    z.Waagerecht(2, 0, 11);
    z.Waagerecht(8, 0, 11);
    z.Waagerecht(3, 7, 11);
    dc.RestoreFont();
}

// ---- Solar gains of one placed window -----------------------------------------------------------

// The last row of the table.
int SolarLetzteZeile(const TProjekt* v, const TRFenster& t) {
    // The simplified method shows rows up to 4 only. Otherwise the table ends at row 18, or at row
    // 19 when method 1 adds the U_W row.
    if (v && v->VereinfachtesVerfahren) {
        return 4;
    }
    return t.U_wVerfahren == 1 ? 19 : 18;
}

void SolareGewinneTabelleZeichnen(TDatenWindow& w, TDC& dc, TRFenster* typ, TPFenster* p,
                                  int zeichnen) {
    TBlock& b = w.AktuellerBlock;
    TProjekt* v = Variante();
    const TRFenster& t = *typ;
    const int letzte = SolarLetzteZeile(v, t);
    // The grid always has 20 rows, but the block ends at Zeilen[letzte + 1], so rows past the last
    // are cut off.
    Raster(w, dc, 1, 20, 11, b.Oben);
    BlockHoehe(w, w.Zeilen[letzte + 1]);
    // Without a variant or a placed window nothing is drawn, though the height is still set.
    if (zeichnen != 1 || !w.AufAktuellerSeite() || !v || !p) {
        return;
    }
    const int m = Ergebnissatz(*v);
    const bool bilanz = v->NormaleInnentemperatur != 0;
    TBlatt z(w, dc);
    // The facade by its number; a window whose facade is gone names none.
    const TFassade* fa = v->FassadeSuchen(p->FassadenNummer);
    std::string fassade = " ";
    if (fa) {
        // Kind-2 entries marked as facades take label 7242; all others take 7307.
        const UINT label = fa->Art == 2 && fa->IstFassade ? 7242 : 7307;
        fassade = "  " + T(label) + ":    " + Feld(fa->Name);
    }
    z.Kopf();
    // The window by the name the lists give it: windows of one name on one facade carry their
    // number there.
    z.Zelle(0, 4, 0, 1, kLinks, 1, "  " + T(7527) + "  " + PlatziertName(*v, *p));
    z.Zelle(5, 10, 0, 1, kLinks, 1, fassade);
    z.Zelle(0, 1, 1, 1, kLinks, 1,
            Zahl("%s%s%12.2lf%s", " ", FormelzeichenSetzen(" A_W: ").c_str(), p->A,
                 A("  m² ").c_str()));
    // The window's own loss needs only its input; its gain over the months needs the balance.
    const TBilanzStand stand = BilanzStand(*v);
    z.Zelle(
        2, 4, 1, 1, kLinks, 1,
        stand.Gebildet(TBilanzGroesse::Elementverluste)
            ? Zahl("%s%s%12.2lf%s", " ", FormelzeichenSetzen(" H_T: ").c_str(), p->H_T[m], " W/K ")
            : " " + FormelzeichenSetzen(" H_T: ") + "          -- W/K ");
    std::string gewinn = " ";
    // With a heat balance the gain shows the value of the result set when formed, and dashes when
    // not; without a balance the cell stays blank.
    if (bilanz && FensterGewinnGebildet(*v, stand)) {
        gewinn = Zahl("%s%s%s%12.0lf%s", "  ", T(8138).c_str(), ": ", m == 1 ? p->Q_SHP : p->Q_S,
                      " kWh/a ");
    } else if (bilanz) {
        gewinn = "  " + T(8138) + ":           -- kWh/a ";
    }
    z.Zelle(5, 10, 1, 1, kLinks, 1, gewinn);
    z.Titel();
    // The second name spans rows 2 to 8, or to the last row of a shorter table.
    z.Zelle(0, 1, 2, std::min(7, letzte - 1), kLinks, 0, " " + Feld(p->Kurzname));
    z.Tabelle();
    auto zeile = [&](int r, const std::string& label, const std::string& wert) {
        z.Zelle(2, 4, r, 1, kLinks, 1, label);
        z.Zelle(5, 8, r, 1, kZentriert, 0, wert);
        // From row 9 on, the first two columns lie below the name cell and are blanked one row at
        // a time.
        if (r >= 9) {
            z.Zelle(0, 1, r, 1, kLinks, 0, " ");
        }
    };
    const int o = p->Orientierung;
    // Orientations 0 to 9 map to the texts 7528 to 7537; any other reads "--".
    zeile(2, " " + T(8139), o >= 0 && o <= 9 ? T(UINT(7528 + o)) : std::string(" -- "));
    z.Zelle(9, 9, 2, 1, kLinks, 0, std::string(" ") + " -- ");
    z.Zelle(10, 10, 2, 1, kLinks, 0, " ");
    zeile(3, " " + T(8140), Zahl("%s%3.2lf%s", " ", p->Neigung, " "));
    z.Einheiten();
    z.Zelle(9, 9, 3, 1, kLinks, 0, "  " + T(8141));
    z.Tabelle();
    z.Zelle(10, 10, 3, 1, kZentriert, 0, " ");
    // The irradiation is a value of the simplified method only; under the monthly balance and
    // without a heat balance its value and unit cells stay blank, as in the envelope table.
    if (bilanz && v->VereinfachtesVerfahren) {
        char t1[32];
        std::snprintf(t1, sizeof t1, "%1.0lf", p->I_SHP);
        zeile(4, " " + T(8142), t1);
        z.Einheiten();
        z.Zelle(9, 10, 4, 1, kLinks, 0, std::string(" ") + A(" kWh/(m²·a) "));
        z.Tabelle();
    } else {
        zeile(4, " " + T(8142), " ");
        z.Zelle(9, 10, 4, 1, kLinks, 0, " ");
    }
    // Rows 5 to 19 exist only outside the simplified method.
    if (letzte > 4) {
        auto f2 = [](double d) { return Zahl("%3.2lf", d); };
        z.Kopf();
        z.Zelle(2, 4, 5, 1, kLinks, 1, " " + T(8143));
        z.Zelle(5, 8, 5, 1, kZentriert, 1, T(8144));
        z.Zelle(9, 10, 5, 1, kLinks, 0, " ");
        z.Tabelle();
        zeile(6, " " + Feld(p->Sonnenschutz2), f2(p->F_C2));
        zeile(7, " " + Formelschrift(T(8145)), f2(p->F_C));
        z.Kopf();
        z.Zelle(2, 4, 8, 1, kLinks, 1, " " + T(8146));
        z.Zelle(5, 6, 8, 1, kZentriert, 1, T(8147));
        z.Zelle(7, 8, 8, 1, kZentriert, 1, T(8148));
        z.Tabelle();
        const UINT winkel[3] = {8149, 8150, 8151};
        const double faktoren[3] = {p->F_h, p->F_o, p->F_f};
        for (int i = 0; i < 3; ++i) {
            // Rows 9 to 11 take the three angles with their factors F_h, F_o and F_f, in that
            // order.
            const int r = 9 + i;
            z.Zelle(0, 1, r, 1, kLinks, 0, " ");
            z.Zelle(2, 4, r, 1, kLinks, 1, " " + T(winkel[i]));
            z.Zelle(5, 6, r, 1, kZentriert, 0,
                    Zahl("%2.0lf%s", p->Winkel_hof[i], A("°   ").c_str()));
            z.Zelle(7, 8, r, 1, kZentriert, 0, f2(faktoren[i]));
        }
        zeile(12, " " + Formelschrift(T(8152)), f2(p->F_S));
        zeile(13, " " + T(8144) + FormelzeichenSetzen(" F_W"), f2(p->F_W));
        zeile(14, " " + Formelschrift(T(8154)), f2(p->g_eff));
        // The value and unit columns of rows 15 to 18 are blanked first; the calls below then fill
        // some of them.
        for (int r = 15; r <= 18; ++r) {
            z.Zelle(5, 10, r, 1, kLinks, 0, " ");
        }
        zeile(15, " " + T(8153) + FormelzeichenSetzen(" A_S"), f2(p->A_S));
        z.Zelle(9, 10, 15, 1, kLinks, 0, A(" m² "));
        z.Zelle(0, 1, 16, 1, kLinks, 0, " ");
        z.Zelle(2, 4, 16, 1, kLinks, 1,
                FormelzeichenSetzen(" A_S = A_W \xB7 F_S \xB7 F_C \xB7 F_F \xB7 g "));
        zeile(17, " " + T(8155) + FormelzeichenSetzen(" l_g"), f2(p->l_g));
        z.Zelle(9, 10, 17, 1, kLinks, 0, " m ");
        zeile(18, FormelzeichenSetzen(" DeltaU = l_g \xB7 Psi_g / A_W "),
              t.U_wVerfahren == 1 ? f2(p->DeltaU) : " -- ");
        z.Zelle(9, 10, 18, 1, kLinks, 0, A(" W/(m²K) "));
        if (t.U_wVerfahren == 1) {
            // Shows the window's U_w with the surcharge, e.g. 1.30 + 0.05 = 1.35.
            zeile(19, FormelzeichenSetzen(" U_W "), f2(t.U_w + p->DeltaU));
            z.Zelle(9, 10, 19, 1, kLinks, 0, A(" W/(m²K) "));
        }
    }
    const int u = letzte + 1;
    z.Senkrecht(0, 0, u);
    z.Senkrecht(11, 0, u);
    for (int x : {2, 5, 9}) {
        z.Senkrecht(x, 2, u);
    }
    z.Waagerecht(0, 0, 11);
    z.Waagerecht(2, 0, 11);
    z.Waagerecht(u, 0, 11);
    for (int y : {5, 8, 12, 15, 17}) {
        // Each inner rule is drawn only when it lies above the bottom border, so a simplified
        // table with u = 5 gets none of them.
        if (y < u) {
            z.Waagerecht(y, 2, 9);
        }
    }
    for (int y : {6, 9}) {
        if (y < u) {
            z.Waagerecht(y, 5, 9);
        }
    }
    dc.RestoreFont();
}

// The placed window of a usage entry, null when it is gone.
TPFenster* PlatziertesFenster(const TProjekt& v, const TTypNummer& e) {
    // Looked up by the usage entry's number; null when no placed window has it.
    return v.PFensterSuchen(e.Nummer);
}

} // namespace

TFenstersummen ProjektfensterSummieren(const TProjekt& v, const TRFenster& typ, int m) {
    TFenstersummen s;
    // Any result set but 1 is treated as 0. Usages whose placed window is missing add nothing, and
    // each other placed window adds its area, H_T[m] and Q_SHP or Q_S.
    m = m == 1 ? 1 : 0;
    for (int i = 0; i < typ.Verwendungen.GetItemsInContainer(); ++i) {
        const TPFenster* p = PlatziertesFenster(v, typ.Verwendungen[i]);
        if (!p) {
            continue;
        }
        s.A += p->A;
        s.H_T += p->H_T[m];
        s.Q_S += m == 1 ? p->Q_SHP : p->Q_S;
    }
    return s;
}

void FensterDatenblattAusgeben(TDatenWindow& w, TDC& dc, int zeichnen, TRFenster* typ,
                               TPFenster* platziert) {
    // A null placed window becomes an empty selection, which shows all placed windows of the type.
    FensterDatenblattAusgeben(w, dc, zeichnen, typ,
                              platziert ? std::vector<TPFenster*>{platziert}
                                        : std::vector<TPFenster*>{});
}

void FensterDatenblattAusgeben(TDatenWindow& w, TDC& dc, int zeichnen, TRFenster* typ,
                               const std::vector<TPFenster*>& auswahl) {
    if (!typ) {
        return; // a window type that is gone has no sheet
    }
    // A type counts as catalogue when it was loaded from file, loaded in a list, or has a negative
    // type number.
    const bool katalog = w.FnstAusDatei || w.FnstListeAusDatei || typ->TypNummer < 0;
    TProjekt* v = Variante();
    if (!katalog) {
        // The project windows stay on the current page, below what is there.
        w.BlockAusgeben(dc, 0, 0, 0, 0, 0, 0, 1, zeichnen,
                        [&w, typ](TDC& d, int, int, int, int, int, int z) {
                            ProjektfensterTabelleZeichnen(w, d, typ, z);
                        });
        // Why the figures of the balance read "--".
        tabellen::BilanzGrundAusgeben(w, dc, zeichnen);
    }
    w.BlockAusgeben(dc, 2, zeichnen,
                    [&w, typ](TDC& d, int z) { FensteraufbauTabelleZeichnen(w, d, typ, z); });
    // Catalogue types, and types without an open variant, end after the construction table.
    if (katalog || !v) {
        return;
    }
    // One joint-permeability block, for the first placed window that misses the class.
    for (int i = 0; i < typ->Verwendungen.GetItemsInContainer(); ++i) {
        TPFenster* p = PlatziertesFenster(*v, typ->Verwendungen[i]);
        if (p && p->FugenklasseErfuellt == 0) {
            w.BlockAusgeben(dc, typ, p, 0, zeichnen,
                            [&w](TDC& d, TRFenster* f, TPFenster* pf, int z) {
                                FugendurchlaessigkeitZeichnen(w, d, f, pf, z);
                            });
            break;
        }
    }
    w.EingabefeldAusgeben(dc, zeichnen, typ->TypNummer, 1);
    // p is dereferenced here, so every entry must be non-null; the driver only collects found
    // windows. The radiator requirement follows only when Heizkoerper is above 0.
    auto solar = [&](TPFenster* p) {
        w.BlockAusgeben(dc, typ, p, 2, zeichnen, [&w](TDC& d, TRFenster* f, TPFenster* pf, int z) {
            SolareGewinneTabelleZeichnen(w, d, f, pf, z);
        });
        if (p->Heizkoerper > 0) {
            w.BlockAusgeben(dc, typ, p, 0, zeichnen,
                            [&w](TDC& d, TRFenster* f, TPFenster* pf, int z) {
                                HeizkoerperAnforderungZeichnen(w, d, f, pf, z);
                            });
        }
    };
    // A selection shows just its own windows in its order; otherwise every existing placed window
    // of the type is shown, in the order of its usages.
    if (!auswahl.empty()) {
        for (TPFenster* p : auswahl) {
            solar(p);
        }
    } else {
        for (int i = 0; i < typ->Verwendungen.GetItemsInContainer(); ++i) {
            if (TPFenster* p = PlatziertesFenster(*v, typ->Verwendungen[i])) {
                solar(p);
            }
        }
    }
    // A second input field under the same type number closes the placed-window blocks, matching
    // the one before them.
    w.EingabefeldAusgeben(dc, zeichnen, typ->TypNummer, 1);
}
