/*
 * Draws the pages of the KfW CO2 building renovation certificate for the open project. The pages
 * hold a title, a table for the state before and one for the state after the modernisation,
 * optional descriptions, a confirmation of the CO2 saving, notes on incomplete balances, the
 * calculation basis and a signature block. KfWCO2Seiten hands each block to the window's
 * BlockAusgeben in a fixed order. Each block function sizes itself with Raster on every pass and
 * writes cells only when z is 1 and the block lies on the current page. The two compared variants
 * are positions in the project's list, stored in KfWVariante, and KfWCO2Urteil recomputes the
 * verdict whenever a block needs it.
 */
#include "main/report/formeltext.h"
#include "main/report/formelzeichen.h"
#include "main/documents/certificates/energieausweis.h"
#include "main/documents/proof/anforderungen.h"
#include "main/documents/certificates/blattraster.h"
#include "main/documents/certificates/sommerschutz.h"
#include "main/shell/shell_zustand.h"
#include "model/gesamtprojekt.h"
#include "model/physics/kfw_co2.h"
#include "model/physics/nachweis_stand.h"
#include "model/projekt.h"
#include "platform/kern/text.h"

#include <cstring>
#include <string>

using namespace blatt;

namespace {

// The variant at a position of the project's list; null when the list is shorter.
TProjekt* VarianteAn(int position) {
    // Rejects a negative position or one past the end of the list, so a stored position that no
    // longer fits reads as an unset variant instead of indexing out of range.
    if (!OffenesProjekt || !OffenesProjekt->Projekte || position < 0 ||
        position >= OffenesProjekt->Projekte->GetItemsInContainer()) {
        return nullptr;
    }
    return (*OffenesProjekt->Projekte)[position];
}

// Switches to the title font only for the title text and returns to the table font, so the next
// block starts in the table font.
void Titel(TDatenWindow& w, TDC& dc, int z) {
    dc.SelectObject(w.Gestaltung.Titel.Schrift);
    const std::string t = T("\n KfW-CO2-Gebäudesanierungs-Programm, Maßnahme-Paket 4\n ");
    w.TitelBlockZeichnen(dc, t.c_str(), z);
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
}

// Dash placeholders for empty value cells. Their trailing spaces match the padding appended to
// printed numbers in the same column: 12 after the factor, 7 after share and emission.
// Right-aligned dashes and numbers therefore end at the same place.
const char* kStrich12 = " --            ";
const char* kStrich7 = " --       ";

// The comparison of the two variants as they stand when the page draws.
TKfWCO2Urteil Urteil() {
    // Either pointer may be null when a stored position is unset; it is passed on to KfWCO2Urteil
    // as it is.
    const TGesamtProjekt& g = *OffenesProjekt;
    return KfWCO2Urteil(g, VarianteAn(g.KfWVariante[0]), VarianteAn(g.KfWVariante[1]));
}

// The table of one state: s 0 before, 1 after the modernisation.
void Zustand(TDatenWindow& w, TDC& dc, int z, int s) {
    // Raster runs before the early return, so the block is sized on every pass. The row count
    // equals the last row used, r + 13: 16 when r is 3, below the project box of the first table,
    // and 15 when r is 2.
    Raster(w, dc, s == 0 ? 16 : 15);
    if (z != 1 || !w.AufAktuellerSeite() || !OffenesProjekt) {
        return;
    }
    const TGesamtProjekt& g = *OffenesProjekt;
    const TFont fett = Schmal(18, 700), normal = Schmal(18, 400);
    if (s == 0) {
        Projektkasten(w, dc, true);
    }
    const int r = s == 0 ? 3 : 2;
    const TProjekt* v = VarianteAn(g.KfWVariante[s]);
    const TKfWCO2Urteil u = Urteil();
    const TKfWCO2Werte& werte = u.Werte[s];
    // Only what this state forms is printed; the reason stands below the confirmation.
    const bool volumen = v && v->V_e >= 0.01;
    // A volume below 0.01 m³ counts as none, and A_N is then dashed. Q_h and the emission column
    // also need a balance. A variant with volume but ErgebnisStand KeineBilanz shows A_N and
    // dashes for Q_h.
    const bool bilanz = volumen && ErgebnisStand(*v) != TErgebnisStand::KeineBilanz;
    dc.SelectObject(fett);
    Zelle(w, dc, 0, 8, r, kLinks, 1,
          s == 0 ? " Vor der Modernisierung " : " Nach der Modernisierung ");
    dc.SelectObject(normal);
    Zelle(w, dc, 0, 8, r + 1, kLinks, 1, " ");
    Zelle(w, dc, 0, 4, r + 2, kLinks, 1, "%s", T(" Ve beheiztes Gebäudevolumen ").c_str());
    // V_e is printed whenever a variant exists, even below the 0.01 threshold, so a zero volume
    // shows as 0.00 rather than a dash.
    if (v) {
        Zelle(w, dc, 4, 5, r + 2, kRechts, 0, "%3.2lf", v->V_e);
    } else {
        Zelle(w, dc, 4, 5, r + 2, kRechts, 0, "--");
    }
    Zelle(w, dc, 5, 8, r + 2, kLinks, 0, "%s", T(" m³ ").c_str());
    Zelle(w, dc, 0, 4, r + 3, kLinks, 1, "%s", T(" AN = 0,32 · Ve Gebäudenutzfläche ").c_str());
    if (volumen) {
        Zelle(w, dc, 4, 5, r + 3, kRechts, 0, "%3.2lf", werte.A_N);
    } else {
        Zelle(w, dc, 4, 5, r + 3, kRechts, 0, "--");
    }
    Zelle(w, dc, 5, 8, r + 3, kLinks, 0, "%s", T(" m² ").c_str());
    Zelle(w, dc, 0, 4, r + 4, kLinks, 1, "%s",
          T(" Qh (nach EnEV berechneter) Jahresheizwärmebedarf ").c_str());
    if (bilanz) {
        Zelle(w, dc, 4, 5, r + 4, kRechts, 0, "%3.2lf", werte.Q_h);
    } else {
        Zelle(w, dc, 4, 5, r + 4, kRechts, 0, "--");
    }
    Zelle(w, dc, 5, 8, r + 4, kLinks, 0, " kWh/a ");
    Zelle(w, dc, 0, 8, r + 5, kLinks, 1, " ");
    Zelle(w, dc, 0, 4, r + 6, kLinks, 1, "%s", T(" Energieträger/Heizungssystem ").c_str());
    Zelle(w, dc, 4, 5, r + 6, kZentriert, 1, " Faktor f ");
    Zelle(w, dc, 5, 6, r + 6, kLinks, 1, " Deckungsanteil ");
    Zelle(w, dc, 6, 8, r + 6, kLinks, 1, "%s", T(" Emission kg CO2/m² ").c_str());
    // The three carrier rows are r + 7 to r + 9. A negative KfWEnergietraeger entry means no
    // carrier is chosen for that slot.
    for (int j = 0; j < 3; ++j) {
        const int zeile = r + 7 + j;
        const bool bekannt = g.KfWEnergietraeger[s][j] >= 0;
        // The main row still prints its entered coverage share, while factor and emission are
        // dashed.
        if (j == 0 && !bekannt) {
            // The main carrier left unchosen: no name, no factor, said in words.
            Zelle(w, dc, 0, 4, zeile, kLinks, 1, "%s",
                  T(" Energieträger nicht gewählt (unbekannt)").c_str());
            Zelle(w, dc, 4, 5, zeile, kRechts, 0, "%s", kStrich12);
            Zelle(w, dc, 5, 6, zeile, kRechts, 0, "%2.1lf%s", g.KfWDeckungsanteil[s][j],
                  " %       ");
            Zelle(w, dc, 6, 7, zeile, kRechts, 0, "%s", kStrich7);
            Zelle(w, dc, 7, 8, zeile, kRechts, 0, " ");
            continue;
        }
        Zelle(w, dc, 0, 4, zeile, kLinks, 1, "%s%s", " ", g.KfWEnergietraegerName[s][j]);
        // An unused secondary slot prints its stored name and dashes everywhere else, including
        // the share.
        if (j > 0 && !bekannt) {
            Zelle(w, dc, 4, 5, zeile, kRechts, 0, "%s", kStrich12);
            Zelle(w, dc, 5, 6, zeile, kRechts, 0, "%s", kStrich7);
            Zelle(w, dc, 6, 7, zeile, kRechts, 0, "%s", kStrich7);
        } else {
            Zelle(w, dc, 4, 5, zeile, kRechts, 0, "%3.2lf%s", g.KfWFaktor_f[s][j], "            ");
            Zelle(w, dc, 5, 6, zeile, kRechts, 0, "%2.1lf%s", g.KfWDeckungsanteil[s][j],
                  " %       ");
            // Factor and share come from the project even without a balance; only the emission
            // column depends on bilanz.
            if (bilanz) {
                Zelle(w, dc, 6, 7, zeile, kRechts, 0, "%2.1lf%s", werte.Zeile[j], "       ");
            } else {
                Zelle(w, dc, 6, 7, zeile, kRechts, 0, "%s", kStrich7);
            }
        }
        Zelle(w, dc, 7, 8, zeile, kRechts, 0, " ");
    }
    // A deduction row without its flag: dashes in the places of the carrier rows' values, the
    // factor's with the factor's padding, so that every dash of a column stands in one place.
    auto ohne = [&](int zeile) {
        Zelle(w, dc, 0, 4, zeile, kLinks, 0, "%s", kStrich12);
        for (int c = 4; c < 7; ++c) {
            Zelle(w, dc, c, c + 1, zeile, kRechts, 0, "%s", c == 4 ? kStrich12 : kStrich7);
        }
        Zelle(w, dc, 7, 8, zeile, kRechts, 0, " ");
    };
    // The solar collector deduction is the fixed -3.0 kg CO2/m² per year named in the calculation
    // basis, and it is printed without needing a volume.
    if (g.KfWSolarkollektor[s]) {
        Zelle(w, dc, 0, 4, r + 10, kLinks, 1, " Pauschal Solarkollektor ");
        Zelle(w, dc, 4, 5, r + 10, kRechts, 0, "%s", kStrich12);
        Zelle(w, dc, 5, 6, r + 10, kRechts, 0, "%s", kStrich7);
        Zelle(w, dc, 6, 7, r + 10, kRechts, 0, "%2.1lf%s", -3.0, "       ");
        Zelle(w, dc, 7, 8, r + 10, kRechts, 0, " ");
    } else {
        ohne(r + 10);
    }
    if (g.KfWPhotovoltaik[s]) {
        Zelle(w, dc, 0, 4, r + 11, kLinks, 1, "%s%3.2lf%s", " Pauschal Photovoltaikanlage (",
              g.KfWPhotovoltaikLeistung[s], " kW peak)");
        Zelle(w, dc, 4, 5, r + 11, kRechts, 0, "%s", kStrich12);
        Zelle(w, dc, 5, 6, r + 11, kRechts, 0, "%s", kStrich7);
        // The photovoltaic credit from the verdict needs a volume but no balance.
        if (volumen) {
            Zelle(w, dc, 6, 7, r + 11, kRechts, 0, "%2.1lf%s", werte.Gutschrift, "       ");
        } else {
            Zelle(w, dc, 6, 7, r + 11, kRechts, 0, "%s", kStrich7);
        }
        Zelle(w, dc, 7, 8, r + 11, kRechts, 0, " ");
    } else {
        ohne(r + 11);
    }
    Zelle(w, dc, 0, 4, r + 12, kLinks, 1, " Summe ");
    Zelle(w, dc, 4, 5, r + 12, kRechts, 1, " ");
    // The share column of the sum row shows 100.0 % whatever shares were entered.
    Zelle(w, dc, 5, 6, r + 12, kRechts, 1, "%2.1lf%s", 100.0, " %       ");
    // The sum appears only when the verdict marks it as formed for this state; otherwise it is
    // dashed.
    if (u.SummeGebildet[s]) {
        Zelle(w, dc, 6, 7, r + 12, kRechts, 1, "%2.1lf%s", werte.Summe, "       ");
    } else {
        Zelle(w, dc, 6, 7, r + 12, kRechts, 1, "%s", kStrich7);
    }
    Zelle(w, dc, 7, 8, r + 12, kRechts, 1, " ");
    // Rules at the top of the volume row, below the heating demand row, below the carrier heading
    // and above the sum row. The frame closes at r + 13.
    for (int y : {r + 2, r + 5, r + 7, r + 12}) {
        Waagerecht(w, dc, y);
    }
    Rahmen(w, dc, r, r + 13);
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
}

void Bemerkung(TDatenWindow& w, TDC& dc, int z, int s) {
    // Surrounds the description with newlines so it stands apart from the tables. KfWCO2Seiten
    // emits this block only when the description's first character is non-zero.
    const std::string text =
        "\n" + std::string(OffenesProjekt ? OffenesProjekt->KfWBeschreibung[s] : "") + "\n";
    w.TextBlockZeichnen(dc, text.c_str(), z);
    dc.SetTextColor(TColor::Black);
}

void Bestaetigung(TDatenWindow& w, TDC& dc, int z) {
    // Six rows: the heading at row 2, the result at row 4 and, when a saving cannot be confirmed,
    // the reason at row 5.
    Raster(w, dc, 6);
    if (z != 1 || !w.AufAktuellerSeite() || !OffenesProjekt) {
        return;
    }
    dc.SelectObject(Schmal(18, 700));
    Zelle(w, dc, 0, 8, 2, kLinks, 0, "%s", T(" Bestätigung ").c_str());
    const TGesamtProjekt& g = *OffenesProjekt;
    const TKfWCO2Urteil u = Urteil();
    // A saving is stated only when the verdict names no obstacle. Otherwise KfWCO2HindernisText
    // words the reason from the verdict and both variants.
    if (u.Hindernis == TKfWCO2Hindernis::Keines) {
        Zelle(w, dc, 0, 8, 4, kLinks, 0, "%s%2.1lf%s",
              T(" Mit den Maßnahmen wird eine CO2-Einsparung von ").c_str(), u.Einsparung,
              T(" kg pro m² Gebäudenutzfläche und Jahr erreicht.").c_str());
    } else {
        Zelle(w, dc, 0, 8, 4, kLinks, 0, "%s",
              T(" Eine CO2-Einsparung kann nicht bestätigt werden.").c_str());
        dc.SelectObject(Schmal(18, 400));
        const std::string grund =
            KfWCO2HindernisText(u, VarianteAn(g.KfWVariante[0]), VarianteAn(g.KfWVariante[1]));
        Zelle(w, dc, 0, 8, 5, kLinks, 0, "%s%s", " ", grund.c_str());
    }
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
}

} // namespace

// Builds the notes for the compared variants. A variant without a balance gets the sentence from
// BilanzFehltSatz. A provisional one gets a fixed sentence followed by UmfangFehltZeilen. Any
// other state adds nothing. The result is empty when no note applies and otherwise starts with a
// newline. KfWCO2Seiten uses the empty case to leave out the Vorbehalt block.
std::string KfWCO2Vorbehalt() {
    if (!OffenesProjekt) {
        return {};
    }
    std::string t;
    for (int s = 0; s < 2; ++s) {
        const TProjekt* v = VarianteAn(OffenesProjekt->KfWVariante[s]);
        // A variant compared with itself is named once.
        if (!v || (s == 1 && v == VarianteAn(OffenesProjekt->KfWVariante[0]))) {
            continue;
        }
        const std::string name =
            T("Variante „") + std::string(v->Name, strnlen(v->Name, sizeof v->Name)) + T("“: ");
        switch (ErgebnisStand(*v)) {
        case TErgebnisStand::KeineBilanz:
            t += " " + name + BilanzFehltSatz(*v) + "\n";
            break;
        case TErgebnisStand::Vorlaeufig:
            t += " " + name + T("Die berechneten Werte sind vorläufig.") + "\n" +
                 UmfangFehltZeilen(*v);
            break;
        default:
            break;
        }
    }
    return t.empty() ? t : "\n" + t;
}

namespace {

void Vorbehalt(TDatenWindow& w, TDC& dc, int z) {
    w.TextBlockZeichnen(dc, KfWCO2Vorbehalt().c_str(), z);
    dc.SetTextColor(TColor::Black);
}

// The height of the signature block, measured on a copy of the current block.
int UnterschriftenHoehe(TDatenWindow& w, TDC& dc) {
    // Raster reshapes the current block, so a copy is kept and put back afterwards. The 10 rows
    // match those of Unterschriften, so the measured height is the height the signature block will
    // take.
    const auto block = w.AktuellerBlock;
    Raster(w, dc, 10);
    const int hoehe = w.AktuellerBlock.Hoehe;
    w.AktuellerBlock = block;
    return hoehe;
}

void Berechnungsgrundlagen(TDatenWindow& w, TDC& dc, int z) {
    const std::string text = FormelzeichenSetzen(
        T("\nBerechnungsgrundlagen\n"
          "Die Berechnung der CO2-Emissionen erfolgt nach Anlage B des "
          "KfW-CO2-Gebäudesanierungs-Programms. Der Jahresheizwärmebedarf wird nach EnEV "
          "berechnet.\n"
          "Die CO2-Emissionen E für ein System berechnen sich nach der Formel: E = Qh/AN · f "
          "· Deckungsanteil. Die Summe der Systeme ergibt die Gesamt-CO2-Emission.\n"
          "Bei Einsatz eines Solarkollektors zur Warmwasserbereitung kann die CO2-Emission "
          "pauschal um 3 kg/m²a reduziert werden, bei einer Photovoltaik-Anlage um 400 kg "
          "CO2/kW_peak pro Jahr.\n"));
    w.TextBlockZeichnen(dc, text.c_str(), z);
    dc.SetTextColor(TColor::Black);
    // The signature block follows the calculation basis on its page: when the basis fits
    // below the previous block but the signatures would not fit below the basis, the basis
    // begins the next page, so that the signatures never stand alone there.
    if (z == 0 && !w.Initialisierungslauf && w.BlockPasstAufSeite()) {
        // Example: a page bottom at 3000 and a previous block ending at 2140 leave 800 free after
        // the 60 margin. A basis of 500 including its spacing leaves 300, so a signature block of
        // 350 forces the new page.
        const int frei = w.SeitenRechteck.bottom - w.VorigerBlock.Unten - 60;
        const int basis = w.AktuellerBlock.Abstand + w.AktuellerBlock.Hoehe;
        if (frei - basis < UnterschriftenHoehe(w, dc)) {
            w.NeueSeite();
        }
    }
}

void Unterschriften(TDatenWindow& w, TDC& dc, int z) {
    Raster(w, dc, 10);
    if (z != 1 || !w.AufAktuellerSeite()) {
        return;
    }
    // Zero-filled, so the cells print nothing if no text is loaded into them.
    char aufsteller[256] = {}, datum[256] = {};
    LoadString(nullptr, 8269, aufsteller, int(sizeof aufsteller));
    LoadString(nullptr, 8270, datum, int(sizeof datum));
    dc.SelectObject(Schmal(16, 700));
    Waagerecht(w, dc, 2);
    Zelle(w, dc, 0, 3, 2, kLinks, 0, "%s%s", " ", aufsteller);
    Zelle(w, dc, 3, 8, 2, kLinks, 0, "%s%s", " ", datum);
    Waagerecht(w, dc, 3);
    Zelle(w, dc, 0, 8, 3, kLinks, 0, " ");
    dc.SelectObject(Schmal(16, 400));
    // Dotted lines in the right-hand columns, beside the five address rows, are left to be filled
    // in by hand.
    const char* punkte = " . . . . . . . . . . . . . . . . . . . . . . . . . . . ";
    Zelle(w, dc, 0, 3, 4, kLinks, 1, "%s%s", " ", Zeile(14));
    Zelle(w, dc, 0, 3, 5, kLinks, 1, "%s%s", " ", Zeile(15));
    Zelle(w, dc, 0, 3, 6, kLinks, 1, "%s%s", " ", Zeile(16));
    Zelle(w, dc, 0, 3, 7, kLinks, 1, "%s%s%s%s", " ", Zeile(17), " ", Zeile(18));
    Zelle(w, dc, 0, 3, 8, kLinks, 1, "%s%s%s%s", " Tel. ", Zeile(19), "  Fax ", Zeile(20));
    for (int zeile = 4; zeile <= 8; ++zeile) {
        Zelle(w, dc, 3, 8, zeile, kLinks, 1, "%s", punkte);
    }
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
}

} // namespace

// Blocks are emitted in a fixed order, and each description follows its own state table. The notes
// block is added only when KfWCO2Vorbehalt returns text, so no empty block takes up space.
void KfWCO2Seiten(TDatenWindow& w, TDC& dc, int zeichnen) {
    w.BlockAusgeben(dc, 0, zeichnen, [&](TDC& d, int z) { Titel(w, d, z); });
    w.BlockAusgeben(dc, 0, zeichnen, [&](TDC& d, int z) { Zustand(w, d, z, 0); });
    const bool vorher = OffenesProjekt && OffenesProjekt->KfWBeschreibung[0][0];
    const bool nachher = OffenesProjekt && OffenesProjekt->KfWBeschreibung[1][0];
    if (vorher) {
        w.BlockAusgeben(dc, 0, zeichnen, [&](TDC& d, int z) { Bemerkung(w, d, z, 0); });
    }
    w.BlockAusgeben(dc, 0, zeichnen, [&](TDC& d, int z) { Zustand(w, d, z, 1); });
    if (nachher) {
        w.BlockAusgeben(dc, 0, zeichnen, [&](TDC& d, int z) { Bemerkung(w, d, z, 1); });
    }
    w.BlockAusgeben(dc, 0, zeichnen, [&](TDC& d, int z) { Bestaetigung(w, d, z); });
    if (!KfWCO2Vorbehalt().empty()) {
        w.BlockAusgeben(dc, 0, zeichnen, [&](TDC& d, int z) { Vorbehalt(w, d, z); });
    }
    w.BlockAusgeben(dc, 0, zeichnen, [&](TDC& d, int z) { Berechnungsgrundlagen(w, d, z); });
    w.BlockAusgeben(dc, 0, zeichnen, [&](TDC& d, int z) { Unterschriften(w, d, z); });
}
