// The requirement blocks of the EnEV proof: the requirements with primary energy and plant
// assessment after the project data, the heat-demand table and the system description. The
// blocks print the results the calculation stored in the variant; the functions below build
// their texts and cells, so that what a page shows can be checked without drawing it.
#pragma once

#include "main/report/datenwindow.h"

#include <string>
#include <vector>

class TProjekt;
struct PJStruct;

// ---- Number texts -----------------------------------------------------------------------------
// A table value: the fixed-point format (ending in "%s" for the unit) below the exponent
// limit, "%5.4G%s" at or above it. The limit is tested with the value itself, the value
// printed is its negative when `negativ` is set.
std::string ZahlZelle(double wert, const char* format, const char* einheit, long grenze,
                      bool negativ = false);
// The share of a part in a total as the tables print it ("100,0 " for the total's own row):
// " -- " when the total is no base of shares, because it is not above 0 or because it is a
// result of a balance that did not run (`gebildet` false).
std::string AnteilZelle(double prozent, double summe, bool gebildet = true);
// A stored text with its conversions filled in: "%s" takes the next text, a fixed-point
// conversion ("%3.2lf" and the like) the next number through the number formatter, "%%"
// prints one per-cent sign, and any other per-cent sign prints as it stands.
std::string TextEinsetzen(const std::string& vorlage, const std::vector<std::string>& texte,
                          const std::vector<double>& zahlen);
// The value a reader takes from an annual amount printed in whole kWh ("%5.4G" at or above
// the limit), and the unit of its last printed digit.
double GedruckterWert(double wert, long grenze);
double EinheitLetzteStelle(double wert, long grenze);
// The fewest decimals (2 to 4) of `faktor` whose product with the printed `summe` lies within
// the last printed digit of `ergebnis`; -1 when none do.
int FaktorStellen(double faktor, double summe, double ergebnis, long grenze);
// The decimals a plant expenditure factor takes everywhere on the proof: those of its formula
// line in the primary-energy table (FaktorStellen, 3 where no few digits reproduce Q_P).
// `eigene`: the plant's own e_P, else the factor printed beside Q_h (e_P* when modified).
int AufwandszahlStellen(const TProjekt& v, bool eigene, long grenze);
// What a value of the plant assessment prints when e_P has no value.
std::string NichtVerfuegbarText();

// A text with a raised index (a unit such as m with -1): the text in the base font at (x, y),
// the index in the index font after it, raised by a fifth of its height.
void HochgestelltZeichnen(TDC& dc, int x, int y, const TFont& basis, const TFont& index,
                          const char* text, const char* hoch);

// ---- Requirements -----------------------------------------------------------------------------
// One cell of a table row with its alignment (kLinks, kRechts, kZentriert).
struct TTabellenzelle {
    std::string Text;
    int Ausrichtung = kLinks;
};
struct TTabellenzeile {
    std::vector<TTabellenzelle> Zellen;
    bool Unterlegt = false;
    bool Kopfschrift = true; // TabellenKopf, else Tabelle
};

// The paragraph that names the proof case (empty for settings outside the proof cases).
std::string AnforderungenFallText(const TProjekt& v);
// True when the primary-energy chain table is drawn, and when the comparison table is.
bool PrimaerenergieTabelleGezeigt(const TProjekt& v);
bool VergleichstabelleGezeigt(const TProjekt& v);
// The four rows of the primary-energy chain (Qh, Qw, eP, QP).
std::vector<TTabellenzeile> PrimaerenergieZeilen(const TProjekt& v, long grenze);
// Rows 0 to 8 of the comparison table (six cells each; the second has no width).
std::vector<TTabellenzeile> VergleichZeilen(const TProjekt& v, long grenze);
// The text of the merged A/Ve cell.
std::string AVeText(const TProjekt& v, double ave, long grenze);
// The closing verdict: for each requirement whether it is met, not met, provisionally so, or
// cannot be checked (with what the proof lacks first), then the additional requirements.
std::string AnforderungenUrteilText(const TProjekt& v);
// A verdict sentence as it reads while the variant's results are provisional: "vorläufig"
// after its first "ist" or "sind"; unchanged when the results are final.
std::string Vorlaeufig(const TProjekt& v, std::string urteil);
// The sentence under the verdict for every ground facade that lacks its perimeter and every
// placed window that lacks its glazing edge length (empty when none does): the figures are
// provisional.
std::string UmfangFehltText(const TProjekt& v);

// ---- Heat-demand table ------------------------------------------------------------------------
// True when the variant's heat-demand section shows the transmission table (18 rows), false
// for the heat-demand table (24 rows, 22 with the simplified method).
bool TransmissionstabelleGezeigt(const TProjekt& v);
// Every row of the table from row 0 (the title) down, seven cells each.
std::vector<TTabellenzeile> WaermebedarfZeilen(const TProjekt& v, const PJStruct& pj, long grenze);
// The two formula cells of the permitted HT' (columns 2 and 3 of the last row).
std::pair<std::string, std::string> HTZulFormel(const TProjekt& v, double ave);

// ---- System description -----------------------------------------------------------------------
// The text above the table: how QP is formed and the plant by the variant's plant method.
std::string AnlagenbeschreibungText(const TProjekt& v, long grenze = 100000);
// The number of a Beiblatt 1 plant by its index ("1" to "60", "60a", "61", "61a", "62" ...).
std::string Beiblatt1Nummer(int index);
// Where the fixed description of an example plant or a Beiblatt 1 plant and the project's
// ventilation differ: which ventilation the tabulated e_P stands for and which the heat demand
// was computed with (empty when they agree, and for the other plant methods).
std::string BeispielanlageAbweichung(const TProjekt& v);
// For a ready-made plant (Beiblatt 1 or example plant) whose A_N or q_h lies outside the span of
// its table: which input, the span, and that e_P is the value at the table's edge (empty when
// both lie inside, and for the other plant methods).
std::string EPRandlageText(const TProjekt& v);
// The rows of the example-plant table (method 1), four cells each; empty for other methods.
std::vector<std::vector<std::string>> BeispielanlageZeilen(const TProjekt& v, long grenze = 100000);
