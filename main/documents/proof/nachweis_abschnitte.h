// The block routines and page drivers of the EnEV proof. Each block routine takes the report
// window, the pass's device context and the draw flag (0 while laying out, 1 while drawing the
// shown page), as the page engine's emitters hand them on.
#pragma once

#include "main/report/datenwindow.h"
#include "model/beschreibung.h"

#include <string>
#include <vector>

class TProjekt;
class TRFenster;
class TPFenster;
class TEinfachBauteil;

// ---- Page drivers ---------------------------------------------------------------------------
// The cover of the proof (view mode 0) and of the moisture protection document (view mode 4).
void DeckblattZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
// The proof itself: its sections by proof case, in view modes 0 and 1.
void NachweisEnEVSeiten(TDatenWindow& w, TDC& dc, int zeichnen);

// ---- Cover texts ------------------------------------------------------------------------------
std::string DeckblattTitelText();
std::string FeuchteDeckblattTitelText();
std::string DeckblattUntertitelText(int nachweisfall, bool vereinfacht);
std::string AufstellerText(const TBeschreibung& b);
std::string UnterschriftszeileText();
std::string SeitenumfangText(int ersteSeite, int seitenanzahl);

// ---- Headings, contents, definition -----------------------------------------------------------
void InhaltZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void ProjektdatenTitelZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void PrimaerenergieTitelZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void WaermebedarfTitelZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void HeizenergiebedarfDefinitionZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
// True when the heat-demand section is the transmission heat demand (heading and contents).
bool TransmissionswaermebedarfAbschnitt(const TProjekt& v);

// ---- Project data -----------------------------------------------------------------------------
// One row of the project-data table: label (with its ": ") and value; both blank for an empty
// row.
struct TProjektdatenZeile {
    std::string Bezeichnung;
    std::string Wert;
};
std::vector<TProjektdatenZeile> ProjektdatenZeilen(const TProjekt& v, const std::string& name,
                                                   const std::string& strasse,
                                                   const std::string& plzOrt);
void ProjektdatenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);

// ---- Calculation basis and plant requirements -------------------------------------------------
std::string NormenText();
// Empty when the block draws nothing.
std::string AnnahmenText(const TProjekt& v);
std::string RandbedingungenText(const TProjekt& v);
std::string HeizsystemAnforderungenText(const TProjekt& v);
std::string VerteilungAnforderungenText(const TProjekt& v);
std::string RohrleitungenAnforderungenText(const TProjekt& v);
std::string LueftungAnforderungenText(const TProjekt& v);
void BerechnungsgrundlagenTitelZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void NormenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void AnnahmenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void RandbedingungenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void ZusatzanforderungenTitelZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void HeizsystemAnforderungenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void VerteilungAnforderungenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void RohrleitungenAnforderungenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void LueftungAnforderungenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);

// ---- Alteration, extension, retrofitting, maintenance -----------------------------------------
// The alteration items (Anhang 3 numbering: 0-5 outer walls, 6-8 windows, 9 doors, 10-14 steep
// roofs, 15-18 flat roofs, 19-24 walls and ceilings against unheated rooms or the ground,
// 25-26 curtain walls) that a facade, component type or window type of the variant names.
using TAenderungsmerkmale = bool[27];
// The items set, plus the boiler replacement and the substantial alteration.
int AenderungsmassnahmenZaehlen(const TProjekt& v, const TAenderungsmerkmale& m);
// The same with the items of the variant.
int AenderungsmassnahmenZaehlen(const TProjekt& v);
// The texts of the alteration blocks; empty when the block draws nothing.
std::string AenderungAussenwaendeText(const TProjekt& v, const TAenderungsmerkmale& m);
std::string AenderungFensterText(const TProjekt& v, const TAenderungsmerkmale& m);
std::string AenderungAussentuerenText(const TProjekt& v, const TAenderungsmerkmale& m);
std::string AenderungDaecherText(const TProjekt& v, const TAenderungsmerkmale& m);
std::string AenderungWaendeDeckenText(const TProjekt& v, const TAenderungsmerkmale& m);
std::string AenderungVorhangfassadenText(const TProjekt& v, const TAenderungsmerkmale& m);
std::string ErweiterungText(const TProjekt& v);
std::string NachruestungText(const TProjekt& v);
std::string AufrechterhaltungText();
void AenderungTitelZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void AenderungAussenwaendeZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void AenderungFensterZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void AenderungAussentuerenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void AenderungDaecherZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void AenderungWaendeDeckenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void AenderungVorhangfassadenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void ErweiterungTitelZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void ErweiterungZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void NachruestungTitelZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void NachruestungZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void AufrechterhaltungTitelZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void AufrechterhaltungZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);

// ---- Verdicts ---------------------------------------------------------------------------------
std::string SommerlicherWaermeschutzText(const TProjekt& v);
// Its sentence on the summer heat protection alone ("Der sommerliche Wärmeschutz ist nicht
// erfüllt nach DIN 4108-2 Abschnitt 8." and the like).
std::string SommerschutzUrteilSatz(const TProjekt& v);
std::string MindestwaermeschutzText();
void SommerlicherWaermeschutzZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void MindestwaermeschutzZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);

// Blocks of the data sheets: a text and whether it is drawn in the warning colour.
struct TUrteilstext {
    std::string Text;
    bool Warnung = false;
};
// Minimum thermal protection of a roller-shutter box (status 1 fulfilled, R in m²K/W).
TUrteilstext RollladenkastenText(int status, double r);
// Radiator in front of a window: 0 fulfilled, 1 U-value too high, 2 covering missing, 3 both.
TUrteilstext HeizkoerperText(int status);
// The radiator status of a placed window from its window type's U-value (with the window's
// surcharge) and whether the radiator has its covering.
int HeizkoerperStatus(const TRFenster& typ, const TPFenster& fenster);
// Joint permeability of a window type against the class the variant requires.
TUrteilstext FugendurchlaessigkeitText(bool erfuellt, int mindestens, int vorhanden);
// The block routines of the data sheets (component section; window type and placed window).
void RollladenkastenAnforderungZeichnen(TDatenWindow& w, TDC& dc, TEinfachBauteil* bereich,
                                        int zeichnen);
void HeizkoerperAnforderungZeichnen(TDatenWindow& w, TDC& dc, TRFenster* typ, TPFenster* fenster,
                                    int zeichnen);
void FugendurchlaessigkeitZeichnen(TDatenWindow& w, TDC& dc, TRFenster* typ, TPFenster* fenster,
                                   int zeichnen);

// ---- Sections of their own files (requirements, system description, tables, charts) ---------
// The requirements block after the project data.
void AnforderungenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
// The project picture in the primary-energy section (direct block of at least 350 units; see
// diagramme.h for the picture and the heights the layout reserves).
void ProjektGrafikZeichnen(TDatenWindow& w, TDC& dc, int breite, int hoehe, int art,
                           const double* werte, int anzahl, int zeichnen);
void AnlagenbeschreibungZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
// The heat-demand table (grid kind 2).
void WaermebedarfTabelleZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
// The pie chart of the transmission heat loss by component group, with the bar chart of the
// annual balance beside it (direct block as high as the chart draws).
void WaermebilanzGrafikZeichnen(TDatenWindow& w, TDC& dc, int breite, int hoehe, int art,
                                const double* anteile, int anzahl, int zeichnen);
void MonatsbilanzTitelZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void MonatsbilanzTabelleZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
void MonatsbilanzGrafikZeichnen(TDatenWindow& w, TDC& dc, int zeichnen);
// The component-method pages of the small-volume and alteration cases.
void BauteilverfahrenSeiten(TDatenWindow& w, TDC& dc, int zeichnen);
