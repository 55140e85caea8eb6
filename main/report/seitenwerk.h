// The page engine of the report windows: the documents' page drivers emit blocks, one call
// per block, and the same calls run three passes. The init pass creates the block array, the
// measure pass sizes the blocks through their routines and distributes them over pages (a
// block is never split; one that does not fit moves whole to the next page), the draw pass
// draws the blocks of the shown page. Below the passes lie the page primitives the block
// routines draw with (page header and frame, text blocks, the table grid with its cells, rows,
// outlines and heads), the column-width sets and the header and footer texts.
//
// The engine knows nothing of windows: it draws through the device context it is handed and
// measures text on the platform's reference metrics, so that a page breaks at the same block on
// the screen, in an image, in a PDF and on paper. The report window derives from it, runs the
// passes and shows the pages; its document dispatcher is SeitenAusgeben.
#pragma once

#include "main/report/firmenlogo.h"
#include "main/report/kopfzeilentexte.h"
#include "main/report/seiten_gestaltung.h"
#include "main/report/spaltenbreiten.h"
#include "platform/kern/dc.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

class TRBauteil;
class TRFenster;
class TPFenster;
class TEinfachBauteil;
class TSWRaum;

// One block of a page. Positions are page units, y downwards from the top of its page.
struct TBlock {
    int Index = 0;
    int Blockart = 0;
    int Eingabefeldnummer = -1;
    int Links = 0, Oben = 0, Rechts = 0, Unten = 0;
    int Breite = 0, Hoehe = 0;
    int Einzug = 10;
    int Abstand = 10;
    int Waehlbar = 0;
    int Rasterart = 0;
    int Seite = 1;
    int InnenLinks = 0, InnenOben = 0, InnenRechts = 0, InnenUnten = 0;
    int InnenBreite = 0, InnenHoehe = 0;
    int Reserve = 0;
    TRBauteil* Bauteil = nullptr;
    TRFenster* Fenster = nullptr;
    TEinfachBauteil* Bereich = nullptr;
    int Objektnummer = -1;
    int Bereichsnummer = -1;
    std::string Text; // text of an input field (empty: none)
    int Gedreht = 0;
    int Umgekehrt = 0;

    TRect Rechteck() const { return TRect(Links, Oben, Rechts, Unten); }
    TRect Innenrechteck() const { return TRect(InnenLinks, InnenOben, InnenRechts, InnenUnten); }
};

// First and last block of one page (inclusive). The range covers every block of the page and
// may reach beyond it: readers test each block's page.
struct TBlockSeiteStruct {
    int Erster = 0;
    int Letzter = 0;
};

// An array that grows when an index past its end is read or written.
template <class T> class TWachsendesFeld {
public:
    T& operator[](int i) {
        if (i < 0) {
            i = 0;
        }
        if (std::size_t(i) >= werte_.size()) {
            werte_.resize(std::size_t(i) + 1);
        }
        return werte_[std::size_t(i)];
    }
    int Anzahl() const { return int(werte_.size()); }
    void Leeren() { werte_.clear(); }
    const std::vector<T>& Werte() const { return werte_; }

private:
    std::vector<T> werte_;
};

// What the project title block and the cover's project table show of the project description.
struct TProjektangaben {
    std::string Name, Strasse, Plz, Ort;
    std::string Bauherr, Bauherr2, BauherrStrasse, BauherrPlz, BauherrOrt;
};

// State that a document keeps in its report window between blocks and passes (text buffer,
// contents entries, working texts, pictures, painters). A document defines its own struct
// derived from this one and reaches it with TBerichtSeiten::Dokumentzustand<T>(): it is made on
// first use, lives as long as the window, and hears PassBeginnen at the start of every pass
// (zeichnen 0 for the init and measure passes, 1 for the draw pass), where it resets what must
// not outlive a pass.
struct TDokumentzustand {
    virtual ~TDokumentzustand() = default;
    virtual void PassBeginnen(int zeichnen) { (void)zeichnen; }
};

// Keeps the font selected in a context: the font current at construction is selected again at
// destruction. The page primitives work inside one, so that after a text block, a grid or a
// table head the block goes on in the font it had chosen (TDC::RestoreFont would go back to the
// context's first font instead).
class TSchriftBehalten {
public:
    explicit TSchriftBehalten(TDC& dc) : dc_(dc), schrift_(dc.GetFont()) {}
    ~TSchriftBehalten() { dc_.SelectObject(schrift_); }
    TSchriftBehalten(const TSchriftBehalten&) = delete;
    TSchriftBehalten& operator=(const TSchriftBehalten&) = delete;

private:
    TDC& dc_;
    TFont schrift_;
};

// Alignment codes of the cell writers.
enum : int { kLinks = 0, kRechts = 1, kZentriert = 2 };

inline constexpr double kProzentZuRaster = 0.1945945945945946; // 36/37 of the width, in units of 5
inline constexpr int kMaxSpalten = 20; // the certificate forms divide the width in 20
inline constexpr int kMaxZellzeilen = 100;
inline constexpr int kMaxZeilenlinien = 200;

// The rectangle inside the page's margins. Margins that leave less than a fifth of the page
// in either direction are replaced by the default margins.
TRect DruckRechteck(const TSeitenGestaltung& g, int seitenbreite, int seitenhoehe);

class TBerichtSeiten {
public:
    using TBlockRoutine = std::function<void(TDC&, int)>;

    TBerichtSeiten();
    virtual ~TBerichtSeiten();
    TBerichtSeiten(const TBerichtSeiten&) = delete;
    TBerichtSeiten& operator=(const TBerichtSeiten&) = delete;

    // ---- Document dispatcher and hooks of the report window ------------------------------
    // One pass over the whole document: draw 0 in the init and measure passes, 1 in the draw
    // pass of the page AktuelleSeite + 1. It starts with PassAnfang, sets the block kind of
    // every document part with DokumentteilBeginnen, runs the page drivers and ends with
    // PassEnde.
    virtual void SeitenAusgeben(TDC& dc, TRect& rect, int zeichnen) = 0;
    // The status bar's page, component and section texts.
    virtual void SeiteInStatuszeile() {}
    virtual void BauteilInStatuszeile(TRBauteil*) {}
    virtual void FlaechenbereichInStatuszeile(const std::string&) {}
    // " Flächenbereich i / n" (i = index + 1) through the hook above.
    void FlaechenbereichInStatuszeile(int index, int anzahl);
    // The project description, read afresh.
    virtual TProjektangaben Projektangaben() { return {}; }
    // The context the init and measure passes measure on.
    virtual std::unique_ptr<TDC> PassDCErzeugen();
    // Stored column-width sets of a block kind (see spaltenbreiten.h); the engine's own store
    // unless the window keeps them elsewhere.
    virtual TSpaltensaetze GespeicherteSpaltensaetze(int blockart);
    // True when the proof's heat-demand table uses its second form (the variant's switch off).
    virtual bool ZweiteBedarfsform() { return false; }
    // Rebuild: the open input-field editor's text back into its block and records.
    virtual void EingabefeldUebernehmen() {}
    // The whole client area needs painting.
    virtual void Invalidieren() {}
    // Page data of the header and footer texts (file path, file name, project number,
    // variant, today), refreshed before every expansion.
    virtual void SeitenangabenAktualisieren();

    // ---- Document state ---------------------------------------------------------------------
    // The window's state of document kind T (see TDokumentzustand), made on first use.
    template <class T> T& Dokumentzustand() {
        for (auto& [art, zustand] : dokumentzustaende_) {
            if (art == std::type_index(typeid(T))) {
                return static_cast<T&>(*zustand);
            }
        }
        dokumentzustaende_.emplace_back(std::type_index(typeid(T)), std::make_unique<T>());
        return static_cast<T&>(*dokumentzustaende_.back().second);
    }

    // ---- Passes ---------------------------------------------------------------------------
    void LayoutInitialisieren();
    void LayoutBerechnen();
    void NeuAufbauen();
    // Draw pass of one page (from 1) on a page-sized context in page units: white page,
    // the Tabelle font, transparent text background, the header texts expanded for the page.
    void SeiteZeichnen(TDC& dc, int seite);

    // Steps of the dispatcher at the start and end of every pass, and before each part.
    void PassAnfang(TDC& dc, int zeichnen);
    void PassEnde();
    void DokumentteilBeginnen(int blockart, bool eingabefelderWeiter = false);
    // The page format: portrait 891 x 1260 or landscape 1260 x 891.
    void SeitenformatSetzen(bool quer);

    // ---- Blocks ---------------------------------------------------------------------------
    void BlockInitialisieren(int index);
    void BlockLaden(int index);
    void VorigenBlockLaden(int index);
    void NaechstenBlockLaden(int index);
    void BlockSpeichern(int index, int waehlbar, int raster);
    bool BlockPasstAufSeite() const;
    // The height the current block may have so that it fits a page of its own (the fit test
    // moves a block to the next page, never splits it). Blocks that grow with their content
    // keep within it.
    int GroessteBlockhoehe() const;
    void NeueSeite();
    void DirektBlockAnlegen();
    // True while the current block lies on the shown page.
    bool AufAktuellerSeite() const { return AktuellerBlock.Seite == AktuelleSeite + 1; }

    // Emitters. The routine gets the device context first and the draw flag last. The
    // emitters with a new-page flag start the next page before the block when the flag is
    // above 0 and place it below the previous block when it is 0; with kNeueSeiteWennVoll the
    // block follows on the current page only when the measure pass finds that it fits there.
    static constexpr int kNeueSeiteWennVoll = -1;
    void BlockAusgeben(TDC& dc, int raster, int zeichnen, const TBlockRoutine& routine);
    void BlockAusgeben(TDC& dc, int a, int b, int c, int d, int e, int neueSeite, int raster,
                       int zeichnen,
                       const std::function<void(TDC&, int, int, int, int, int, int)>& routine);
    void BlockAusgeben(TDC& dc, int a, int b, int neueSeite, int raster, int zeichnen,
                       const std::function<int(TDC&, int, int, int)>& routine);
    void
    BlockAusgeben(TDC& dc, int a, int b, int c, int d, int e, int f, int g, int neueSeite,
                  int raster, int zeichnen,
                  const std::function<void(TDC&, int, int, int, int, int, int, int, int)>& routine);
    void BlockAusgeben(TDC& dc, TRBauteil* bauteil, TEinfachBauteil* bereich, int bereichIndex,
                       int bereichAnzahl, int raster, int zeichnen,
                       const std::function<void(TDC&, TEinfachBauteil*, int)>& routine);
    void BlockAusgeben(TDC& dc, TRBauteil* bauteil, TEinfachBauteil* bereich, int bereichIndex,
                       int bereichAnzahl, int raster, int zeichnen,
                       const std::function<void(TDC&, TRBauteil*, TEinfachBauteil*, int)>& routine);
    void BlockAusgeben(TDC& dc, TRFenster* fenster, TPFenster* platziert, int raster, int zeichnen,
                       const std::function<void(TDC&, TRFenster*, TPFenster*, int)>& routine);
    void BlockAusgeben(TDC& dc, TRBauteil* bauteil1, TEinfachBauteil* bereich1, TRBauteil* bauteil2,
                       TEinfachBauteil* bereich2, int bereichIndex, int bereichAnzahl, int raster,
                       int zeichnen,
                       const std::function<void(TDC&, TRBauteil*, TEinfachBauteil*, TRBauteil*,
                                                TEinfachBauteil*, int)>& routine);
    void BlockAusgeben(TDC& dc, TSWRaum* raum, int zeichnen,
                       const std::function<void(TDC&, TSWRaum*, int)>& routine);
    void ProjektdatenBlockAusgeben(TDC& dc, int zeichnen);

    // Routines of the engine's own blocks.
    void ProjektTitelZeichnen(TDC& dc, int zeichnen);
    void ProjektdatenTabelleZeichnen(TDC& dc, int zeichnen);

    // ---- Fonts ------------------------------------------------------------------------------
    // The font rule of the block routines: every block starts drawing in the Tabelle font
    // with black text;
    // the page primitives below select the font they need while they work and leave the font
    // the block had chosen. A block chooses one of the fifteen report fonts by number
    // (TBerichtSchrift of layout_einstellungen.h) or by its key in [BauteilText] ("Tabelle",
    // "TabellenKopf", "Kommentar", "Titel", "Fußnote", ...; see TSeitenGestaltung::SchriftNummer);
    // with farbeSetzen the text colour becomes the font's colour. An unknown name selects the
    // Tabelle font; the result is false then.
    void SchriftWaehlen(TDC& dc, int schrift, bool farbeSetzen = true);
    bool SchriftWaehlen(TDC& dc, const char* name, bool farbeSetzen = true);

    // ---- Page primitives ------------------------------------------------------------------
    void KopfzeileZeichnen(TDC& dc, int zeichnen);
    void KopfzeilenTextZeichnen(TDC& dc, int zeichnen);
    void FusszeilenTextZeichnen(TDC& dc, int zeichnen);
    void SeitenrahmenZeichnen(TDC& dc, bool zeichnen);
    // A text block: the text broken into lines of the block's width (a word wider than the
    // block is broken too). A text that would not fit one page is cut after the last line that
    // fits, and the block ends with a note that the text was cut.
    void TextBlockZeichnen(TDC& dc, const char* text, int zeichnen);
    void TitelBlockZeichnen(TDC& dc, const char* text, int zeichnen);
    void TabellenRaster(TDC& dc, int zeilen, int spalten, int linien);
    void RasterBerechnen(int zeilen, int spalten);
    void RasterlinienZeichnen(TDC& dc, int zeilen, int spalten);
    void ZelleZeichnen(TDC& dc, int ersteSpalte, int endGrenze, int zeile, int spanne,
                       int ausrichtung, int unterlegt);
    // A text in the rectangle of a cell (DrawText format `art`, alignment kLinks ...): a text
    // too wide for the cell is wrapped or set smaller, never cut at the border. `kleinste`
    // (font height, 0 for 3/5 of the font's) is the smallest size it may be set in; a text that
    // does not fit even in that size is shortened and ends in an ellipsis ("\x85").
    void Zelltext(TDC& dc, const TRect& r, const char* text, int ausrichtung, UINT art,
                  int kleinste = 0);
    void ZelleEinzeiligZeichnen(TDC& dc, int ersteSpalte, int endGrenze, int zeile, int spanne,
                                int ausrichtung, int unterlegt);
    void ZeileZeichnen(TDC& dc, int zeile, int spalten, int spanne, const int ausrichtung[],
                       int unterlegt);
    void ZeileTextAusgeben(TDC& dc, int zeile, int spalten, int spanne, const int ausrichtung[],
                           int unterlegt);
    // Places the cell from column c1 to c2 `rand` inside its grid lines and, on the current
    // page, shades it and writes its text.
    void ZelleAusgeben(TDC& dc, int c1, int c2, int zeile, int spanne, int ausrichtung,
                       int unterlegt, int rand, UINT art);
    // Places the cells of a row, lets the block end below them and, on the current page,
    // shades them and has `text` write each cell's text.
    template <class F>
    void ZeileDurchgehen(TDC& dc, int zeile, int spalten, int spanne, int unterlegt, F text);
    void ZahlFormatieren(int spalte, double wert);
    void TabellenRahmenZeichnen(TDC& dc);
    void TabellenRahmenOhneLetzteZeileZeichnen(TDC& dc);
    void TabellenRahmenBisZeileZeichnen(TDC& dc, int zeile);
    void TabellenkopfZeichnen(TDC& dc, int kopfzeilen, int spalten, const char titel1[][20],
                              const char titel2[][20]);
    void HinterlegteKopfzeileAusgeben(TDC& dc, int spalten, int zeile, const int x[], const int y[],
                                      const TBrush& brush, const char titel[][20]);
    void KopfzellenBerechnen(int spalten, int zeile, const int x[], const int y[]);
    void KopfzeileHinterlegen(TDC& dc, int spalten, int zeile, const TBrush& brush);
    void KopfzellenBeschriften(TDC& dc, int spalten, int zeile, const char titel[][20]);
    // Widths 1..n of a table from per-cent values: share x usable width x 36/37 in grid units.
    void SpaltenbreitenAusProzent(const double* prozent, int spalten);

    // ---- Column widths --------------------------------------------------------------------
    void SpaltenbreitenLaden();
    void SpaltenbreitenSpeichern();
    void SpaltenbreitenStandard();
    // End of a border drag: the hit block (-1 none), the dragged border k (right border of
    // column k, 0 none) and the zone's final left edge in page units.
    void SpaltenbreiteUebernehmen(int trefferBlock, int grenze, int zoneLinks);

    // ---- Header and footer texts ----------------------------------------------------------
    void KopfFusszeilenAufbereiten(bool katalog);
    // The record's six texts and formats, expanded for the shown page.
    void KopfFusszeilenSetzen(const std::string texte[6], int seitenformat, int datumsformat,
                              int dateiDatumsformat);

    // ---- State ----------------------------------------------------------------------------
    // Page text object: page size, shown page (index from 0), page count, printing.
    int Seitenbreite = 891;
    int Seitenhoehe = 1260;
    int Seitenabstand = 90;
    int AktuelleSeite = 0;
    int Seitenanzahl = 40;
    bool Druckt = false;
    int Tabellenzeilenhoehe = 19;
    int Spalteneinheit = 5;

    TSeitenGestaltung Gestaltung;
    TFirmenLogo* FirmenLogo = nullptr; // not owned; Logohoehe is its band height
    int Logohoehe = 0;

    TRect SeitenRechteck;
    int TextBreite = 0;
    int TextHoehe = 0;

    int Ausgabeart = 0;
    bool BtAusDatei = false, FnstAusDatei = false, BtListeAusDatei = false,
         FnstListeAusDatei = false;
    bool Bearbeiten = false; // page-edit mode

    int Blockart = 0;
    int Initialisierungslauf = 0;
    int NeueSeiteOffen = 0;
    int LetzterBlock = 0;
    int BlockAnzahl = 0;
    std::unique_ptr<TDC> PassDC;

    TBlock AktuellerBlock, VorigerBlock, NaechsterBlock;
    TWachsendesFeld<TBlock> Bloecke;
    TWachsendesFeld<TBlockSeiteStruct> Seitentabelle;

    // Table state of the block routines.
    char Zellentexte[kMaxSpalten + 1][2048] = {};
    int Spalten[60] = {};
    int Zeilen[kMaxZeilenlinien + 1] = {};
    double Spaltenbreiten[60] = {};
    TRect Zellen[kMaxZellzeilen][kMaxSpalten + 1];
    TRect Kopfzellen[kMaxZellzeilen][kMaxSpalten + 1];
    int ZeilenAnzahl = 0;
    int SpaltenAnzahl = 0;
    // Head rows and half rows of grids that a block computes itself (tables with several
    // head rows, layer tables whose rows are split into half rows centred on the borders):
    // the number of head rows, the y of each head-row line (KopfzeilenY[0] the table's top,
    // [Kopfzeilenanzahl] the bottom of the head) and the y of each half-row line. The engine
    // only keeps them (they are reset at the start of every pass); a block writes them after
    // its grid and reads them while it draws its rows.
    int Kopfzeilenanzahl = 0;
    int KopfzeilenY[kMaxZeilenlinien + 1] = {};
    int ZwischenzeilenAnzahl = 0;
    int ZwischenzeilenY[kMaxZeilenlinien + 1] = {};
    TRect Ziehzonen[5][21];
    // Working column-width sets W1..W5 (index 0..4), per cent by column 1..20 (slot 0 unused).
    double Prozentbreiten[5][21] = {};
    TSpaltenbreitenVorrat Spaltenvorrat; // the engine's own stored sets

    TPen Stift1{TColor::Black, 1};
    TPen Stift2{TColor::Black, 2};

    // Header and footer.
    TKopfzeileData KopfzeilenDaten;
    TSeitenangaben Seitenangaben;
    std::string KopfzeileL, KopfzeileM, KopfzeileR, FusszeileL, FusszeileM, FusszeileR;
    int ErsteSeitennummer = 1;

private:
    struct TAusgabeweise {
        bool passtTest = true;      // fit test, else the caller's new-page value
        int neueSeite = 0;          // > 0: the block begins the next page (see the emitters)
        int raster = 0;             // grid kind stored in the block
        int waehlbar = 0;           // selectable
        bool seitentabelle = false; // records page-table entry 1
        bool seiteVorMessen = true; // the block takes the previous page before measuring
        bool blockartImInit = true; // the init pass copies the block kind
    };
    void Ausgeben(TDC& dc, const TAusgabeweise& w, int zeichnen,
                  const std::function<void(int)>& routine,
                  const std::function<void()>& verweise = {},
                  const std::function<void()>& vorZeichnen = {});
    // A block about one area of a component: the block refers to the component and the area,
    // and the status bar names both before the block is drawn.
    void BauteilBlockAusgeben(TDC& dc, TAusgabeweise w, TRBauteil* bauteil,
                              TEinfachBauteil* bereich, int bereichIndex, int bereichAnzahl,
                              int zeichnen, const std::function<void(int)>& routine);
    void Pass(int init);
    bool LogoAufSeite(int seite) const;
    void KopfFussband(TDC& dc, const TRect& band, const std::string& l, const std::string& m,
                      const std::string& r, int zugabe);
    void Umriss(TDC& dc, int letzteZeile);
    int ZiehzonenSatz() const;

    bool kopfGezeichnet_ = false; // the furniture of the shown page is drawn in this pass
    // The draw pass of a printed page stops at the first block of a later page.
    struct TSeitenende {};
    bool seitenendeAbbrechen_ = false;
    std::vector<std::pair<std::type_index, std::unique_ptr<TDokumentzustand>>> dokumentzustaende_;
};
