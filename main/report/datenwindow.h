// The report window: the MDI child that shows one paginated document of the open project or of
// catalogue records, lays it out again when the project changes, and prints it. Its document
// comes from its view mode (Ausgabeart): the dispatcher SeitenAusgeben runs one pass over the
// table of view modes, setting the block kind of each document part and calling the part's page
// driver. Page drivers are installed by the documents (SeitentreiberSetzen); a part whose driver
// is missing shows the page furniture alone and says so in the status bar.
//
// The window holds the source of its document, its copy of the nine layout records (read again
// only after the layout settings changed), the page state and the input-field records. The
// component and window data-sheet fields and the page records of a variant are shared by every
// project window of that variant and written back by each closing window for what it changed.
#pragma once

#include "main/report/basisdatenfenster.h"
#include "main/report/datenblatt_daten.h"
#include "main/report/layout_vorrat.h"
#include "main/report/seitenbearbeitung_zustand.h"
#include "main/report/seitenrollen_zustand.h"
#include "main/report/seitenwerk.h"
#include "platform/druck/vorschau.h"
#include "platform/qt/fenster_rahmen.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TRBauteil;
class TPBauteil;
class TRFenster;
class TPFenster;
class TEinfachBauteil;
class TProjekt;
class TDatenWindow;
class TBerichtFlaeche;
class TPrinter;
class TBauteilEdit;

// The project-changed message: wParam 0 the editor's changes are final, 1 a component's
// build-up changed, 2 values that alter no drawing.
inline constexpr UINT WM_BERICHT_PROJEKTGEAENDERT = 0x5FE;
// Commands of the report window.
inline constexpr UINT CM_BERICHT_DRUCKEN = 24337;
inline constexpr UINT CM_BERICHT_DRUCKEREINRICHTUNG = 24338;
inline constexpr UINT CM_BERICHT_VORSCHAU = 24340;
inline constexpr UINT CM_BERICHT_DRUCKEN_MENUE = 11842;

// The page drivers of the documents, one per document part of the view-mode table.
enum class TSeitentreiber : int {
    Deckblatt,
    EnEVNachweis,
    VolumenFlaechen,
    Flaechenberechnung,
    Datenblaetter,
    Massenermittlung,
    Huellflaechen,
    BauteilUebersicht,
    Perioden,
    TemperaturVergleich,
    GlaserVergleich,
    Anlagenbewertung,
    Energieausweis,
    Sommerschutz,
    SommerschutzA1,
    KfWCO2,
    Anzahl
};
// A driver gets the window, the pass's device context and the draw flag.
using TTreiberFunktion = std::function<void(TDatenWindow&, TDC&, int)>;
// Installs a driver (an empty function removes it); returns the one installed before.
TTreiberFunktion SeitentreiberSetzen(TSeitentreiber art, TTreiberFunktion f);
// The document part's name as the status bar gives it.
const char* SeitentreiberName(TSeitentreiber art);

// Source kinds of a report window.
enum : int {
    kQuelleProjekt = 0,
    kQuelleBauteil = 1,
    kQuelleFenster = 2,
    kQuelleBauteilKatalog = 3,
    kQuelleFensterKatalog = 4,
    kQuelleVergleich = 5,
};

// Size of a new report window by the system font's height and the screen's width.
struct TBerichtFenstergroesse {
    int Breite = 0;
    int Hoehe = 0;
    bool Maximiert = false;
};
TBerichtFenstergroesse BerichtFenstergroesse(int systemSchrift, int bildschirmBreite);

// The component and window data-sheet fields and the page records of one variant, shared by
// the project windows of that variant.
struct TGeteilteDatenblaetter {
    std::unique_ptr<TEBDatenblattDatenArray> EB;
    std::unique_ptr<TFensterDatenblattDatenArray> FB;
    std::unique_ptr<TFixDaten> PB;
    int Referenzen = 0;
};
// The number of project windows holding the records of the variant whose page file is this
// (0 when none does); the loads of side files so far (tests).
int DatenblattReferenzen(const std::string& seitendatei);
int DatenblattLadevorgaenge();

class TDatenWindow : public didodazOVODezad, public TBerichtSeiten {
public:
    // Project: view mode, chosen components and windows (numbers; arrays of up to 400 read
    // only when their count is at least 1).
    TDatenWindow(TMDIClient& client, const char* titel, int ausgabeart, int bauteilAnzahl,
                 int fensterAnzahl, const int* bauteile, const int* fenster);
    // Catalogue lists of component or window types.
    TDatenWindow(TMDIClient& client, const char* titel, int ausgabeart, int anzahl,
                 TRBauteil* const* liste);
    TDatenWindow(TMDIClient& client, const char* titel, int ausgabeart, int anzahl,
                 TRFenster* const* liste);
    // One component type (with its placed component or null): view mode 5.
    TDatenWindow(TMDIClient& client, const char* titel, TRBauteil* bauteil, TPBauteil* platziert);
    // One component type with a view mode.
    TDatenWindow(TMDIClient& client, const char* titel, TRBauteil* bauteil, int ausgabeart);
    // One window type (with its placed window or null): view mode 5.
    TDatenWindow(TMDIClient& client, const char* titel, TRFenster* fenster, TPFenster* platziert);
    // A comparison of components and sections.
    TDatenWindow(TMDIClient& client, const char* titel, TRBauteil* bauteil1,
                 TEinfachBauteil* bereich1, TRBauteil* bauteil2, TEinfachBauteil* bereich2,
                 int ausgabeart);
    ~TDatenWindow() override;

    // ---- Source -----------------------------------------------------------------------------
    int Datenquelle = kQuelleProjekt;
    TMDIClient* Client = nullptr;
    TRBauteil* RBauteil = nullptr;
    TPBauteil* PBauteil = nullptr;
    TRFenster* RFenster = nullptr;
    TPFenster* PFenster = nullptr;
    std::vector<TRBauteil*> KatalogBauteile;
    std::vector<TRFenster*> KatalogFenster;
    TRBauteil* VergleichBauteil1 = nullptr;
    TEinfachBauteil* VergleichBereich1 = nullptr;
    TRBauteil* VergleichBauteil2 = nullptr;
    TEinfachBauteil* VergleichBereich2 = nullptr;
    std::array<int, 400> AuswahlBauteile{};
    int AuswahlBauteileAnzahl = 0;
    std::array<int, 400> AuswahlFenster{};
    int AuswahlFensterAnzahl = 0;

    // A window of catalogue component types draws copies of them that it owns, recomputed
    // from their inputs: showing a record, and every value a page computes, leaves the
    // catalogue's record as its file holds it. A copy is taken anew when its record changed
    // (an editor, another program's change taken over), and the pages are laid out again.
    // The catalogue record a drawn record stands for (the record itself when it is no copy).
    TRBauteil* Katalogsatz(TRBauteil* gezeigt) const;

    // True for a window of catalogue data.
    bool Katalogfenster() const {
        return BtAusDatei || FnstAusDatei || BtListeAusDatei || FnstListeAusDatei;
    }
    // The source records are looked up again before every pass: a record that left the
    // variant or the catalogue since the window was opened is dropped (its pointer becomes
    // null, a list loses it), so that the document is drawn without it.
    void QuelleAbgleichen();

    // ---- Input fields -----------------------------------------------------------------------
    int EBGeaendert = 0, FBGeaendert = 0, PBGeaendert = 0, PBFGeaendert = 0;
    std::unique_ptr<TDateiFixDaten> DateiFixDaten; // catalogue windows only
    TEBDatenblattDaten EBArbeitsdaten;
    TBtFensterDatenblattDaten FBArbeitsdaten;
    // The shared records of a project window (null in a catalogue window).
    TGeteilteDatenblaetter* Datenblaetter() const { return datenblaetter_; }
    // For every component type of the current variant and each of its sections (type
    // number, section number); for every window type its number.
    void DatenblattSchluesselSammeln(std::vector<std::pair<int, int>>& bauteile,
                                     std::vector<int>& fenster, int& bauteilAnzahl,
                                     int& fensterAnzahl) const;

    // ---- Layout records and values of every pass ----------------------------------------------
    TLayoutSatz Layout;
    TColor Unterlegung1, Unterlegung3, Unterlegung4;
    TColor Hintergrundfarbe = TColor::White;
    int SchichtgrafikEin = 1, KopfzeileEin = 0, FusszeileEin = 0;
    // Re-reads nothing unless the layout settings changed since the last pass.
    void LayoutAbgleichen();

    // ---- Page state -------------------------------------------------------------------------
    TPoint Ursprung;
    int Druckversatz = 0;
    int Zeilenhoehe = 14;
    int Spaltenschritt = 5;
    int SichtbareZeilen = 0;
    TSize Rollbereich;
    TRect Clientrechteck;

    // ---- Status bar texts of the last pass --------------------------------------------------
    // First, second and third text of the main window's status bar as this window last set
    // them; the bar itself is written only while this window is the active child. Every pass
    // begins with the variant's name and the change state; the draw pass then shows the page
    // drawn, and the measure pass ends with the shown page and the new page count.
    std::string Statustext[3];
    // The parts of the document whose page driver is missing, in the order of the pass.
    std::vector<TSeitentreiber> FehlendeTreiber;
    std::string Hinweistext;

    // ---- Passes, refresh, printing ----------------------------------------------------------
    void SeitenAusgeben(TDC& dc, TRect& rect, int zeichnen) override;
    void SeiteVorbereiten(TDC& dc, int zeichnen);
    // The handler of the project-changed message.
    LRESULT ProjektGeaendert(WPARAM was, LPARAM = 0);
    void BauteilGrafikDatenNeu();
    // Draws the page AktuelleSeite of the screen into the context at the scroll origin.
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    // Prints pages 1 to Seitenanzahl on the printer (with the print dialog when gefragt).
    bool Drucken(TPrinter& drucker, bool gefragt);
    // Shows page p (from 1) on the screen.
    void SeiteZeigen(int seite);
    // How many passes ran since the window was made (tests).
    int Layoutlaeufe = 0;

    bool CanClose() override;

    // ---- Hooks of the page engine -----------------------------------------------------------
    // The status bar while the window draws (each writes its text into Statustext and, while
    // this window is the active child and does not print, into the bar): the shown page with
    // the page count into the second text, a data-sheet block's component name (at most 31
    // characters) into the first and its section (" Flächenbereich i / n") into the third.
    void SeiteInStatuszeile() override;
    void BauteilInStatuszeile(TRBauteil* bauteil) override;
    void FlaechenbereichInStatuszeile(const std::string& text) override;
    using TBerichtSeiten::FlaechenbereichInStatuszeile;
    TProjektangaben Projektangaben() override;
    TSpaltensaetze GespeicherteSpaltensaetze(int blockart) override;
    void Invalidieren() override;
    void SeitenangabenAktualisieren() override;
    // The proof's heat-demand table is the transmission table (defined with the table).
    bool ZweiteBedarfsform() override;

    // The page area inside the child.
    TBerichtFlaeche* Flaeche() const { return flaeche_; }
    void FlaecheGescrollt(long zeile);

    // ---- Input fields on the page (eingabefeld_*.cpp) -------------------------------------
    TBauteilEdit* OffenesEingabefeld = nullptr; // the open editor, null when none is open
    TBauteilEdit* FeldEdit = nullptr;           // the window's one editor, a page-area child
    int EditBlock = -1;                         // the input-field block being typed
    void EingabefeldAusgeben(TDC& dc, int seite, int schluessel1, int schluessel2);
    void EingabefeldTextLaden();
    void EingabefeldTextSpeichern();
    void EingabefeldZeichnen(TDC& dc, int zeichnen);
    void EingabefeldTextZeichnen(TDC& dc, int index);
    void EingabefeldOeffnen();
    void EingabefeldUebernehmen(int index);
    void EingabefeldUebernehmen() override;
    // Takes the open editor's text back, removes its screen window and forgets it.
    void EingabefeldSchliessen();
    // The open editor's lines changed: the field grows or shrinks with them.
    void EingabefeldAnpassen();
    void GrafikAusrichtungUebernehmen();
    void BlockZurueckschreiben(int index);

    // ---- Page editing and mouse (seitenbearbeitung_*.cpp) ---------------------------------
    TSeitenbearbeitung Seitenedit;
    TZeilenverweis Zeilenverweise[kZeilenverweise];
    TRect HeisseRechtecke[10];
    // Points of the page area's client and of the shown page.
    TPoint Seitenpunkt(const TPoint& client) const;
    TPoint Clientpunkt(const TPoint& seite) const;
    void BlockTreffer(const TPoint& client);
    int EingabefeldGriffTreffer(const TPoint& client);
    void SeitenrandZiehen(const TPoint& client);
    void SpaltengrenzeZiehen(const TPoint& client);
    void SeiteneditRahmenZeichnen(TDC& dc);
    // Page-edit overlay and drag feedback, drawn after the page.
    void SeitenbearbeitungZeichnen(TDC& dc);
    void EvLButtonDown(UINT keys, const TPoint& p) override;
    void EvMouseMove(UINT keys, const TPoint& p) override;
    void EvLButtonUp(UINT keys, const TPoint& p) override;
    void EvLButtonDblClk(UINT keys, const TPoint& p) override;
    void EvRButtonDown(UINT keys, const TPoint& p) override;

    // ---- Scrolling (seitenrollen_*.cpp) ----------------------------------------------------
    TSeitenRollen Rollen;
    void RollenAusfuehren(const std::function<void(TSeitenRollen&, int H, int W)>& schritt);
    void EvKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    void EvVScroll(UINT code, UINT thumbPos, HWND ctl) override;
    void EvHScroll(UINT code, UINT thumbPos, HWND ctl) override;
    // Messages of the page area that the report window handles (mouse, keys, scroll bars,
    // the editor's notifications); false for the others.
    bool FlaecheEreignis(TEreignis& e);

    // ---- Commands (berichtsbefehle_*.cpp) ---------------------------------------------------
    void SeiteBearbeitenUmschalten();
    bool BefehlSuchen(TEreignis& e);

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;

private:
    void Einrichten();
    void Grundeinrichtung(const char* titel);
    void Teil(TDC& dc, int zeichnen, int blockart, TSeitentreiber treiber, bool rahmen,
              bool neueSeite, bool eingabefelderWeiter = false);
    void TreiberAufrufen(TDC& dc, int zeichnen, TSeitentreiber treiber);
    void StatuszeileSchreiben();
    void CmDrucken();
    void CmDruckereinrichtung();
    void CmVorschau();
    void CeDrucken(TCommandEnabler& ce);
    void RollbereichSetzen();
    TProjekt* Variante() const;

    TGeteilteDatenblaetter* datenblaetter_ = nullptr;
    std::string datenblattSchluessel_;
    std::shared_ptr<const TLayoutSatz> layoutStand_;
    std::unique_ptr<TFirmenLogo> logo_;
    std::string logoDatei_;
    TBerichtFlaeche* flaeche_ = nullptr;
    // Keys of the source records, to find them again.
    int bauteilNummer_ = -1, fensterNummer_ = -1, vergleich2Nummer_ = -1;
    // The copy drawn for a catalogue record (null stays null), made or taken anew.
    TRBauteil* Gezeigt(TRBauteil* quelle);
    struct TKopie;
    std::vector<std::unique_ptr<TKopie>> kopien_;
    // Copies taken anew, kept while the window lives: blocks may still point into them.
    std::vector<std::unique_ptr<TKopie>> abgeloest_;
    bool kopieErneuert_ = false;
};

// The printer of the report windows, made at its first use.
TPrinter& BerichtDrucker();
// The printer when it has been made, else null.
TPrinter* BerichtDruckerWennDa();
// After a change of the system's default printer: when the printer exists and its device,
// driver or port differ from the default's (or the default cannot be read, or the printer is
// in error), a new printer for the default takes its place. True when it was replaced.
bool BerichtDruckerStandardFolgen();
// The printer goes (at the program's end).
void BerichtDruckerFreigeben();
// The PDF file proposed when a report is printed: "<project> <title>.pdf" in the project's
// folder (all Windows-1252; the result is the system's path), so that each document of a
// project gets a file of its own. Signs no file name may hold become "_". Empty without a
// project name or folder: the printer then proposes the title in the user's documents.
std::string PdfDateiVorschlag(const std::string& projektOrdner, const std::string& projektName,
                              const std::string& titel);

// One page of a report window on the printer: the page stretched over the printable area,
// separately in x and y. Pages are those of the printer data's MinPage to MaxPage.
class TGebplanPrintout : public TPrintout {
public:
    TGebplanPrintout(TPrinter* printer, const char* title, TDatenWindow* window, int scale = 1);
    void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
    void BeginPrinting() override;
    bool HasPage(int page) override;
    void PrintPage(int page, TRect& rect, unsigned flags) override;

private:
    TDatenWindow* window_;
    TPrinter* printer_;
    int scale_;
};

// The preview of a report window over the MDI client, with print and close buttons.
class TGebplanPreviewWindow : public TVorschauFenster {
public:
    TGebplanPreviewWindow(TWindow* parent, TPrinter& printer, TDatenWindow* window,
                          const char* title, TLayoutWindow* client);
    TDatenWindow* Fenster() const { return window_; }

protected:
    // The report window prints (with the print dialog); then the preview ends.
    void Drucken() override;

private:
    TDatenWindow* window_;
};

// [Drucker] Banding of "gebplan.ini": "1" or "true" in any case.
bool BandingEinstellung();
// 1 while a report window prints or shows its preview.
extern int BerichtDruckAktiv;
// Test seam: runs once the preview is on the screen, before its modal loop; it may press the
// bar's buttons and post WM_CLOSE. Returns the previous hook.
using TBerichtVorschauHaken = std::function<void(TGebplanPreviewWindow&)>;
TBerichtVorschauHaken SetBerichtVorschauHaken(TBerichtVorschauHaken haken);

// The edit lock of the report windows: 1 while no report window is in page-edit mode. (The
// flag that component drawings are stale is the editors' GrafikErneuern.)
extern int Bearbeitungssperre;
