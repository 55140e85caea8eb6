/*
 * Lays out and draws the pages of a report. TSeitenSchrift keeps a font with its LOGFONT and
 * colour, and TSeitenGestaltung holds the report's fonts and margins, from which DruckRechteck
 * takes the printable rectangle. TBerichtSeiten runs the document through SeitenAusgeben in
 * passes: one with Initialisierungslauf set resets a record per block, one with zeichnen 0
 * measures each block and breaks pages, and SeiteZeichnen draws a single page. The BlockAusgeben
 * forms route their blocks through Ausgeben, which picks the work by that state. Block records are
 * found in Bloecke by index alone, so LayoutInitialisieren must run before LayoutBerechnen, and
 * both before drawing.
 */
#include "main/report/seitenwerk.h"

#include <algorithm>

#include "model/bauteil.h"
#include "model/fenster.h"
#include "model/physics/einfachbauteil.h"
#include "platform/kern/text.h"
#include "utilities/odiruzi.h"

#include <cctype>
#include <cstdio>
#include <cstring>

TSeitenSchrift::TSeitenSchrift(const char* face, int hoehe, int gewicht, int kursiv, int winkel,
                               TColor farbe)
    : Farbe(farbe) {
    // The font is built and then passed through Setzen, so that its LOGFONT and the built font
    // describe the same face.
    Setzen(TFont(face, hoehe, 0, winkel, winkel, gewicht, 0, BYTE(kursiv)).Log());
}

void TSeitenSchrift::Setzen(const LOGFONT& neu) {
    lf = neu;
    Schrift = TFont(lf);
}

TSeitenGestaltung::TSeitenGestaltung() {
    // Every report font starts from the TBtTextGroessen defaults: LOGFONT, built font and colour.
    const TBtTextGroessen vorgabe;
    for (int i = 0; i < AnzahlBerichtSchriften; ++i) {
        Schriften[i].lf = vorgabe.lf[i];
        Schriften[i].Schrift = vorgabe.Schrift[i];
        Schriften[i].Farbe = vorgabe.Farbe[i];
    }
}

const TSeitenSchrift& TSeitenGestaltung::Schrift(int schrift) const {
    // An index outside the table falls back to the Tabelle font, so callers always get a valid
    // entry.
    if (schrift < 0 || schrift >= AnzahlBerichtSchriften) {
        schrift = SchriftTabelle;
    }
    return Schriften[schrift];
}

// Compares the name byte by byte with each font key, ignoring case as std::tolower does; a null or
// unknown name gives -1.
int TSeitenGestaltung::SchriftNummer(const char* name) {
    if (!name) {
        return -1;
    }
    auto gleich = [](const std::string& a, const std::string& b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(a[i])) !=
                std::tolower(static_cast<unsigned char>(b[i]))) {
                return false;
            }
        }
        return true;
    };
    std::string n = name;
    // "Fußnote" in UTF-8 or spelt with "ss": the key is Windows-1252.
    for (const char* form : {"Fu\xC3\x9Fnote", "Fussnote"}) {
        if (gleich(n, form)) {
            n = "Fu\xDFnote";
        }
    }
    for (int i = 0; i < AnzahlBerichtSchriften; ++i) {
        if (gleich(n, TBtTextGroessen::Schluessel(i))) {
            return i;
        }
    }
    return -1;
}

// An index outside the table is ignored. The table entry and, for the seven fonts that have one,
// its named copy get the same font and colour, so code drawing through either sees the change.
void TSeitenGestaltung::SchriftSetzen(int schrift, const LOGFONT& lf, TColor farbe) {
    if (schrift < 0 || schrift >= AnzahlBerichtSchriften) {
        return;
    }
    Schriften[schrift].Setzen(lf);
    Schriften[schrift].Farbe = farbe;
    TSeitenSchrift* benannt = nullptr;
    switch (schrift) {
    case SchriftTabellenKopf:
        benannt = &TabellenKopf;
        break;
    case SchriftTabelle:
        benannt = &Tabelle;
        break;
    case SchriftTabellenKopfVertikal:
        benannt = &TabellenKopfVertikal;
        break;
    case SchriftKommentar:
        benannt = &Kommentar;
        break;
    case SchriftTitel:
        benannt = &Titel;
        break;
    case SchriftKopfzeile:
        benannt = &Kopfzeile_;
        break;
    case SchriftFusszeile:
        benannt = &Fusszeile_;
        break;
    default:
        break;
    }
    if (benannt) {
        *benannt = Schriften[schrift];
    }
}

void TBerichtSeiten::SchriftWaehlen(TDC& dc, int schrift, bool farbeSetzen) {
    const TSeitenSchrift& s = Gestaltung.Schrift(schrift);
    dc.SelectObject(s.Schrift);
    // With farbeSetzen false the context keeps its current text colour.
    if (farbeSetzen) {
        dc.SetTextColor(s.Farbe);
    }
}

// An unknown name draws in the Tabelle font and returns false, so the caller can tell the name was
// not found.
bool TBerichtSeiten::SchriftWaehlen(TDC& dc, const char* name, bool farbeSetzen) {
    const int nummer = TSeitenGestaltung::SchriftNummer(name);
    SchriftWaehlen(dc, nummer < 0 ? int(SchriftTabelle) : nummer, farbeSetzen);
    return nummer >= 0;
}

TRect DruckRechteck(const TSeitenGestaltung& g, int seitenbreite, int seitenhoehe) {
    // Margins that leave less than a fifth of the page (a hand-edited layout file can hold
    // any) give way to the default margins, so that blocks always have room to stand in.
    const long long breite = (long long)seitenbreite - g.Links - g.Rechts;
    const long long hoehe = (long long)seitenhoehe - g.Oben - g.Unten;
    // Example: margins of 400 left and 400 right on an 891-wide page leave 91, under the 891 / 5 =
    // 178 needed, so the default margins apply. The differences are taken in long long so that
    // very large margins cannot overflow.
    if (g.Links < 0 || g.Rechts < 0 || g.Oben < 0 || g.Unten < 0 || breite < seitenbreite / 5 ||
        hoehe < seitenhoehe / 5) {
        const TSeitenGestaltung standard;
        return TRect(standard.Links, standard.Oben, seitenbreite - standard.Rechts,
                     seitenhoehe - standard.Unten);
    }
    return TRect(g.Links, g.Oben, seitenbreite - g.Rechts, seitenhoehe - g.Unten);
}

TBerichtSeiten::TBerichtSeiten() {
    // A new report starts in portrait format.
    SeitenformatSetzen(false);
}

TBerichtSeiten::~TBerichtSeiten() = default;

std::unique_ptr<TDC> TBerichtSeiten::PassDCErzeugen() {
    // Passes without a screen or printer measure on a TMessDC.
    return std::make_unique<TMessDC>();
}

// ---- Passes -------------------------------------------------------------------------------

void TBerichtSeiten::SeitenformatSetzen(bool quer) {
    // Landscape swaps width and height and has 57 scroll lines per page instead of 90; the print
    // rectangle and the text size follow the new page at once.
    Seitenbreite = quer ? 1260 : 891;
    Seitenhoehe = quer ? 891 : 1260;
    Seitenabstand = quer ? 57 : 90;
    SeitenRechteck = DruckRechteck(Gestaltung, Seitenbreite, Seitenhoehe);
    TextBreite = SeitenRechteck.right - SeitenRechteck.left;
    TextHoehe = SeitenRechteck.bottom - SeitenRechteck.top;
}

void TBerichtSeiten::Pass(int init) {
    // Runs one pass over the whole page with zeichnen 0 on a measuring context built here when
    // none is set; afterwards PassDC is empty and Initialisierungslauf is back to 0.
    bool eigenerDC = !PassDC;
    if (eigenerDC) {
        PassDC = PassDCErzeugen();
    }
    Initialisierungslauf = init;
    TRect r(0, 0, Seitenbreite, Seitenhoehe);
    SeitenAusgeben(*PassDC, r, 0);
    PassDC.reset();
    Initialisierungslauf = 0;
}

void TBerichtSeiten::LayoutInitialisieren() {
    // The initialising pass clears Bloecke and sets one record per block; BlockAnzahl stays 0
    // until PassEnde counts the blocks.
    BlockAnzahl = 0;
    Pass(1);
}

void TBerichtSeiten::LayoutBerechnen() {
    Pass(0);
}

void TBerichtSeiten::NeuAufbauen() {
    // The open input field is taken over first, then both passes run in their required order and
    // the window is repainted.
    EingabefeldUebernehmen();
    LayoutInitialisieren();
    LayoutBerechnen();
    Invalidieren();
}

void TBerichtSeiten::SeitenangabenAktualisieren() {
    // Page numbers for placeholders count from 1; the date is the local time at each call.
    Seitenangaben.AktuelleSeite = AktuelleSeite + 1;
    Seitenangaben.Seitenanzahl = Seitenanzahl;
    Seitenangaben.ErsteSeitennummer = ErsteSeitennummer;
    GetLocalTime(&Seitenangaben.Heute);
}

void TBerichtSeiten::KopfFusszeilenSetzen(const std::string texte[6], int seitenformat,
                                          int datumsformat, int dateiDatumsformat) {
    for (int i = 0; i < 6; ++i) {
        KopfzeilenDaten.Texte[i] = texte[i];
    }
    KopfzeilenDaten.Seitenformat = seitenformat;
    KopfzeilenDaten.Datumsformat = datumsformat;
    KopfzeilenDaten.DateiDatumsformat = dateiDatumsformat;
}

void TBerichtSeiten::KopfFusszeilenAufbereiten(bool katalog) {
    SeitenangabenAktualisieren();
    // Header left, centre, right, then footer left, centre, right: the order of the six texts
    // given to KopfFusszeilenSetzen.
    std::string* ziel[6] = {&KopfzeileL, &KopfzeileM, &KopfzeileR,
                            &FusszeileL, &FusszeileM, &FusszeileR};
    for (int i = 0; i < 6; ++i) {
        *ziel[i] = KopfzeilenDaten.Texte[i];
        PlatzhalterErsetzen(*ziel[i], Seitenangaben, KopfzeilenDaten, katalog);
    }
}

void TBerichtSeiten::SeiteZeichnen(TDC& dc, int seite) {
    // seite counts from 1, AktuelleSeite from 0.
    AktuelleSeite = seite - 1;
    Initialisierungslauf = 0;
    KopfFusszeilenAufbereiten(BtAusDatei || FnstAusDatei || BtListeAusDatei || FnstListeAusDatei);
    dc.SelectObject(Gestaltung.Tabelle.Schrift);
    dc.FillRect(TRect(0, 0, Seitenbreite, Seitenhoehe), TBrush(TColor::White));
    TRect r(0, 0, Seitenbreite, Seitenhoehe);
    // On paper the pass ends with the page's last block: the blocks after it lie on later
    // pages, so that printing a document does not walk all of it again for every page. The
    // context is left as it was before the pass. (The screen runs the whole pass: its status
    // bar names every part whose page content is missing.)
    if (Druckt) {
        const int stand = dc.SaveDC();
        // While this flag is set, Ausgeben throws TSeitenende at the first block of a later page.
        // Saving and restoring the context puts back whatever the interrupted block had selected,
        // since the throw leaves its drawing routine midway.
        seitenendeAbbrechen_ = true;
        try {
            SeitenAusgeben(dc, r, 1);
        } catch (const TSeitenende&) {
        }
        seitenendeAbbrechen_ = false;
        dc.RestoreDC(stand);
    } else {
        SeitenAusgeben(dc, r, 1);
    }
    dc.RestoreFont();
}

void TBerichtSeiten::PassAnfang(TDC& dc, int zeichnen) {
    // The print rectangle is taken anew on every pass, so changed margins reach measuring and
    // drawing alike.
    SeitenRechteck = DruckRechteck(Gestaltung, Seitenbreite, Seitenhoehe);
    TextBreite = SeitenRechteck.right - SeitenRechteck.left;
    TextHoehe = SeitenRechteck.bottom - SeitenRechteck.top;
    AktuellerBlock.Index = 0;
    NeueSeiteOffen = 0;
    kopfGezeichnet_ = false;
    Kopfzeilenanzahl = 0;
    ZwischenzeilenAnzahl = 0;
    for (auto& z : dokumentzustaende_) {
        z.second->PassBeginnen(zeichnen);
    }
    // Texts on pages are drawn as given, and numbers print only where they fit and only as
    // numbers; the same on every pass, so that measuring and drawing agree.
    dc.SeitentexteSetzen(true, GetSPRINTFTausender(), GetSPRINTFDezimal());
    // Only the initialising pass clears Bloecke and sets record 0, which block 1 reads as its
    // previous block for its page and placement.
    if (Initialisierungslauf) {
        BlockInitialisieren(0);
    } else {
        dc.SetBkMode(TRANSPARENT);
    }
    AktuellerBlock.Index = 1;
}

void TBerichtSeiten::PassEnde() {
    // Ausgeben leaves the index one past the last block: blocks 1 to 3 end with Index 4, so
    // LetzterBlock is 4 and BlockAnzahl 5. Seitenanzahl is the page of the record last held.
    LetzterBlock = AktuellerBlock.Index;
    BlockAnzahl = AktuellerBlock.Index + 1;
    Seitenanzahl = AktuellerBlock.Seite;
    AktuellerBlock.Unten = SeitenRechteck.top + 40;
}

void TBerichtSeiten::DokumentteilBeginnen(int blockart, bool eingabefelderWeiter) {
    Blockart = blockart;
    // Input-field numbering restarts at 0 for the new part unless eingabefelderWeiter is set.
    if (!eingabefelderWeiter) {
        AktuellerBlock.Eingabefeldnummer = 0;
    }
}

// ---- Blocks -------------------------------------------------------------------------------

void TBerichtSeiten::BlockInitialisieren(int index) {
    // A fresh record spans the print rectangle less 10 units on each side and is 5 units high on
    // page 1; index 0 first empties the whole table.
    if (index == 0) {
        Bloecke.Leeren();
    }
    TBlock& b = AktuellerBlock;
    b.Links = SeitenRechteck.left + 10;
    b.Rechts = SeitenRechteck.right - 10;
    b.Oben = SeitenRechteck.top;
    b.Unten = b.Oben + 5;
    b.InnenLinks = b.Links;
    b.InnenRechts = b.Rechts;
    b.InnenOben = b.Oben;
    b.InnenUnten = b.Unten;
    b.Breite = b.InnenBreite = b.Rechts - b.Links;
    b.Hoehe = b.InnenHoehe = b.Unten - b.Oben;
    b.Seite = 1;
    Bloecke[index] = b;
}

void TBerichtSeiten::BlockLaden(int index) {
    AktuellerBlock = Bloecke[index];
}

void TBerichtSeiten::VorigenBlockLaden(int index) {
    // Reads the record before index, so index must be at least 1; block 1 reads the start record.
    VorigerBlock = Bloecke[index - 1];
}

void TBerichtSeiten::NaechstenBlockLaden(int index) {
    NaechsterBlock = Bloecke[index + 1];
}

bool TBerichtSeiten::BlockPasstAufSeite() const {
    // A block fits when it ends at least 60 units above the print rectangle's bottom after the
    // previous block: with bottom 1200 and the previous block ending at 900 there is room for 240,
    // so a block 250 high breaks the page.
    return SeitenRechteck.bottom - VorigerBlock.Unten - 60 >= AktuellerBlock.Hoehe;
}

int TBerichtSeiten::GroessteBlockhoehe() const {
    // The top a block takes on a new page (see BlockSpeichern), the logo counted wherever it
    // may stand, and the bottom of the fit test.
    int oben = SeitenRechteck.top + AktuellerBlock.Abstand + 40;
    if (Gestaltung.LogoInclude != 0) {
        oben += Logohoehe;
    }
    // Example: top 60, Abstand 10 and no logo give 110; with bottom 1200 the largest block is 1200
    // - 60 - 110 = 1030.
    return std::max(0, SeitenRechteck.bottom - 60 - oben);
}

void TBerichtSeiten::NeueSeite() {
    // Only marks the break: the next BlockSpeichern places the block at the top of the following
    // page.
    NeueSeiteOffen = 1;
    AktuellerBlock.Seite = VorigerBlock.Seite + 1;
}

void TBerichtSeiten::BlockSpeichern(int index, int waehlbar, int raster) {
    TBlock& b = AktuellerBlock;
    const TSeitenGestaltung& g = Gestaltung;
    int versatz = b.Abstand + 40;
    // The logo's height is added on every new page when Plazierung is non-zero, else only for
    // block 1.
    if (g.LogoInclude != 0 && (g.Plazierung != 0 || b.Index == 1)) {
        versatz += Logohoehe;
    }
    if (NeueSeiteOffen) {
        b.Oben = SeitenRechteck.top + versatz;
        b.Seite = VorigerBlock.Seite + 1;
        NeueSeiteOffen = 0;
        // The page table learns of the break where the block is placed, so that a break
        // asked for between two document parts closes the page after its true last block.
        if (VorigerBlock.Seite == 1) {
            Seitentabelle.Leeren();
            Seitentabelle[1] = {0, 0};
        }
        Seitentabelle[VorigerBlock.Seite].Letzter = VorigerBlock.Index;
        // Example: a break after block 7 on page 1 sets page 1's Letzter to 7 and starts page 2's
        // entry at block 8, its Letzter taken from LetzterBlock until the next break sets it.
        Seitentabelle[b.Seite] = {b.Index, LetzterBlock};
    } else if (b.Index == 1) {
        b.Oben = SeitenRechteck.top + versatz;
        b.Seite = VorigerBlock.Seite;
    } else {
        b.Oben = VorigerBlock.Unten + b.Abstand;
        b.Seite = VorigerBlock.Seite;
    }
    // Outer and inner edges coincide: the block spans the print rectangle less Einzug on each side
    // and is InnenHoehe high.
    b.Links = SeitenRechteck.left + b.Einzug;
    b.InnenLinks = b.Links;
    b.InnenOben = b.Oben;
    b.InnenUnten = b.InnenOben + b.InnenHoehe;
    b.Unten = b.InnenUnten;
    b.InnenRechts = SeitenRechteck.right - b.Einzug;
    b.Rechts = b.InnenRechts;
    b.Hoehe = b.InnenHoehe;
    b.Breite = b.Rechts - b.Links;
    b.InnenBreite = b.Breite;
    b.Waehlbar = waehlbar;
    b.Rasterart = raster;
    b.Blockart = Blockart;
    Bloecke[index] = b;
}

void TBerichtSeiten::DirektBlockAnlegen() {
    // Sets up and places the current block at once, not selectable and with raster 0.
    AktuellerBlock.Blockart = Blockart;
    BlockInitialisieren(AktuellerBlock.Index);
    BlockSpeichern(AktuellerBlock.Index, 0, 0);
}

// ---- Emitters -----------------------------------------------------------------------------

void TBerichtSeiten::Ausgeben(TDC& dc, const TAusgabeweise& w, int zeichnen,
                              const std::function<void(int)>& routine,
                              const std::function<void()>& verweise,
                              const std::function<void()>& vorZeichnen) {
    // Does one block's share of the current pass and moves the index on. Every pass must emit the
    // same blocks in the same order, since a block's record is found only by its index.
    const int i = AktuellerBlock.Index;
    if (Initialisierungslauf) {
        // Initialising pass: a fresh record, into which verweise writes the block's references
        // before it is stored again.
        if (w.blockartImInit) {
            AktuellerBlock.Blockart = Blockart;
        }
        BlockInitialisieren(i);
        if (verweise) {
            verweise();
            Bloecke[i] = AktuellerBlock;
        }
    } else if (!zeichnen) {
        // Measuring pass: the record is read with its predecessor; with seiteVorMessen it starts
        // on the previous block's page before the routine measures with 0.
        VorigenBlockLaden(i);
        BlockLaden(i);
        if (w.seiteVorMessen) {
            AktuellerBlock.Seite = VorigerBlock.Seite;
        }
        if (verweise) {
            verweise();
        }
        routine(0);
        // The break comes from the fit test or, without it, from neueSeite > 0 alone.
        if (w.passtTest ? !BlockPasstAufSeite() : w.neueSeite > 0) {
            NeueSeite();
        }
        BlockSpeichern(i, w.waehlbar, w.raster);
        if (w.seitentabelle) {
            // Page 1's entry then runs from block 1 to this block.
            Seitentabelle[1] = {1, i};
        }
    } else {
        // Printing a page: a block whose measured page lies beyond the current one ends the page;
        // the bounds keep records that the last passes did not set out of the test.
        if (seitenendeAbbrechen_ && i < Bloecke.Anzahl() && i < BlockAnzahl &&
            Bloecke[i].Seite > AktuelleSeite + 1) {
            throw TSeitenende{};
        }
        VorigenBlockLaden(i);
        BlockLaden(i);
        // The header is offered to every block; only blocks on the shown page run the routine.
        KopfzeileZeichnen(dc, zeichnen);
        if (AufAktuellerSeite()) {
            // Every block begins in the Tabelle font with black text (see SchriftWaehlen).
            dc.SelectObject(Gestaltung.Tabelle.Schrift);
            dc.SetTextColor(TColor::Black);
            if (vorZeichnen) {
                vorZeichnen();
            }
            routine(zeichnen);
        }
    }
    // The index advances in all three cases, also for blocks off the shown page, so block numbers
    // agree from pass to pass.
    AktuellerBlock.Index = i + 1;
}

void TBerichtSeiten::BlockAusgeben(TDC& dc, int raster, int zeichnen,
                                   const TBlockRoutine& routine) {
    TAusgabeweise w;
    w.raster = raster;
    w.seitentabelle = true;
    // Only raster and the page-1 entry of the page table are set; the rest keeps the TAusgabeweise
    // defaults.
    Ausgeben(dc, w, zeichnen, [&](int z) { routine(dc, z); });
}

void TBerichtSeiten::BlockAusgeben(
    TDC& dc, int a, int b, int c, int d, int e, int neueSeite, int raster, int zeichnen,
    const std::function<void(TDC&, int, int, int, int, int, int)>& routine) {
    TAusgabeweise w;
    // No fit test: the page breaks only when neueSeite > 0.
    w.passtTest = false;
    w.neueSeite = neueSeite;
    w.raster = raster;
    Ausgeben(dc, w, zeichnen, [&](int z) { routine(dc, a, b, c, d, e, z); });
}

void TBerichtSeiten::BlockAusgeben(TDC& dc, int a, int b, int neueSeite, int raster, int zeichnen,
                                   const std::function<int(TDC&, int, int, int)>& routine) {
    TAusgabeweise w;
    w.passtTest = false;
    w.neueSeite = neueSeite;
    w.raster = raster;
    // As the form above, but the block is measured on its own stored page, the initialising pass
    // does not set Blockart, and the routine's result is not used.
    w.seiteVorMessen = false;
    w.blockartImInit = false;
    Ausgeben(dc, w, zeichnen, [&](int z) { (void)routine(dc, a, b, z); });
}

void TBerichtSeiten::BlockAusgeben(
    TDC& dc, int a, int b, int c, int d, int e, int f, int g, int neueSeite, int raster,
    int zeichnen,
    const std::function<void(TDC&, int, int, int, int, int, int, int, int)>& routine) {
    TAusgabeweise w;
    // kNeueSeiteWennVoll leaves the break to the fit test; any other value breaks only when above
    // 0.
    w.passtTest = neueSeite == kNeueSeiteWennVoll;
    w.neueSeite = neueSeite;
    w.raster = raster;
    Ausgeben(dc, w, zeichnen, [&](int z) { routine(dc, a, b, c, d, e, f, g, z); });
}

namespace {
std::string BereichText(int index, int anzahl) {
    // The area index is shown from 1: index 0 of 3 reads 1 / 3.
    char t[64];
    std::snprintf(t, sizeof t,
                  " Fl\xE4"
                  "chenbereich %d / %d",
                  index + 1, anzahl);
    return t;
}
} // namespace

void TBerichtSeiten::FlaechenbereichInStatuszeile(int index, int anzahl) {
    FlaechenbereichInStatuszeile(BereichText(index, anzahl));
}

void TBerichtSeiten::BlockAusgeben(
    TDC& dc, TRBauteil* bauteil, TEinfachBauteil* bereich, int bereichIndex, int bereichAnzahl,
    int raster, int zeichnen, const std::function<void(TDC&, TEinfachBauteil*, int)>& routine) {
    // Adapts a routine that needs no component to the form below.
    BlockAusgeben(dc, bauteil, bereich, bereichIndex, bereichAnzahl, raster, zeichnen,
                  [&](TDC& d, TRBauteil*, TEinfachBauteil* s, int z) { routine(d, s, z); });
}

void TBerichtSeiten::BlockAusgeben(
    TDC& dc, TRBauteil* bauteil, TEinfachBauteil* bereich, int bereichIndex, int bereichAnzahl,
    int raster, int zeichnen,
    const std::function<void(TDC&, TRBauteil*, TEinfachBauteil*, int)>& routine) {
    TAusgabeweise w;
    w.raster = raster;
    BauteilBlockAusgeben(dc, w, bauteil, bereich, bereichIndex, bereichAnzahl, zeichnen,
                         [&](int z) { routine(dc, bauteil, bereich, z); });
}

void TBerichtSeiten::BauteilBlockAusgeben(TDC& dc, TAusgabeweise w, TRBauteil* bauteil,
                                          TEinfachBauteil* bereich, int bereichIndex,
                                          int bereichAnzahl, int zeichnen,
                                          const std::function<void(int)>& routine) {
    // The block remembers its component and area with their numbers, -1 where either is null.
    auto verweise = [&] {
        AktuellerBlock.Bauteil = bauteil;
        AktuellerBlock.Bereich = bereich;
        AktuellerBlock.Objektnummer = bauteil ? bauteil->TypNummer : -1;
        AktuellerBlock.Bereichsnummer = bereich ? bereich->BereichNr : -1;
    };
    // The status line names the component and area just before a block on the shown page is drawn.
    auto status = [&] {
        BauteilInStatuszeile(bauteil);
        FlaechenbereichInStatuszeile(bereichIndex, bereichAnzahl);
    };
    Ausgeben(dc, w, zeichnen, routine, verweise, status);
}

void TBerichtSeiten::BlockAusgeben(
    TDC& dc, TRFenster* fenster, TPFenster* platziert, int raster, int zeichnen,
    const std::function<void(TDC&, TRFenster*, TPFenster*, int)>& routine) {
    // Window blocks are left out entirely while window data come from a file; the index does not
    // advance for them.
    if (FnstAusDatei || FnstListeAusDatei) {
        return;
    }
    TAusgabeweise w;
    w.raster = raster;
    auto verweise = [&] {
        AktuellerBlock.Fenster = fenster;
        AktuellerBlock.Objektnummer = fenster ? fenster->TypNummer : -1;
    };
    Ausgeben(
        dc, w, zeichnen, [&](int z) { routine(dc, fenster, platziert, z); }, verweise);
}

void TBerichtSeiten::BlockAusgeben(
    TDC& dc, TRBauteil* bauteil1, TEinfachBauteil* bereich1, TRBauteil* bauteil2,
    TEinfachBauteil* bereich2, int bereichIndex, int bereichAnzahl, int raster, int zeichnen,
    const std::function<void(TDC&, TRBauteil*, TEinfachBauteil*, TRBauteil*, TEinfachBauteil*,
                             int)>& routine) {
    TAusgabeweise w;
    w.raster = raster;
    w.seitentabelle = true;
    // Only the first component and area are recorded on the block and named in the status line;
    // both pairs reach the routine.
    BauteilBlockAusgeben(dc, w, bauteil1, bereich1, bereichIndex, bereichAnzahl, zeichnen,
                         [&](int z) { routine(dc, bauteil1, bereich1, bauteil2, bereich2, z); });
}

void TBerichtSeiten::BlockAusgeben(TDC& dc, TSWRaum* raum, int zeichnen,
                                   const std::function<void(TDC&, TSWRaum*, int)>& routine) {
    TAusgabeweise w;
    Ausgeben(dc, w, zeichnen, [&](int z) { routine(dc, raum, z); });
}

void TBerichtSeiten::ProjektdatenBlockAusgeben(TDC& dc, int zeichnen) {
    TAusgabeweise w;
    // Unlike the other forms here, this block is marked selectable.
    w.waehlbar = 1;
    Ausgeben(dc, w, zeichnen, [&](int z) { ProjektdatenTabelleZeichnen(dc, z); });
}

// ---- The engine's own blocks --------------------------------------------------------------

void TBerichtSeiten::ProjektTitelZeichnen(TDC& dc, int zeichnen) {
    SpaltenbreitenLaden();
    // Columns 1 to 3 take their widths from set 0, as percentages of the text width in raster
    // units; column 0 has no width.
    Spaltenbreiten[0] = 0;
    for (int i = 1; i <= 3; ++i) {
        Spaltenbreiten[i] = 0.01 * Prozentbreiten[0][i] * (TextBreite * kProzentZuRaster);
    }
    ZeilenAnzahl = 2;
    SpaltenAnzahl = 3;
    AktuellerBlock.InnenOben = AktuellerBlock.Oben;
    TabellenRaster(dc, 2, 3, 0);
    // Without name and address there is no bar: an empty shaded bar says nothing.
    const TProjektangaben p = Projektangaben();
    if ((p.Name + p.Strasse + p.Plz + p.Ort).find_first_not_of(' ') == std::string::npos) {
        // The block shrinks to zero height in every pass, so it takes no room and the next block
        // follows right after it.
        TBlock& b = AktuellerBlock;
        b.InnenUnten = b.Unten = b.InnenOben;
        b.InnenHoehe = b.Hoehe = 0;
        return;
    }
    // Cells are filled and drawn only on the drawing call and only for the shown page.
    if (zeichnen != 1 || !AufAktuellerSeite()) {
        return;
    }
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 20; ++c) {
            Zellen[r][c] = TRect();
        }
    }
    TSchriftBehalten behalten(dc);
    dc.SelectObject(Gestaltung.TabellenKopf.Schrift);
    // The name starts one blank in; postcode and town are two blanks apart.
    std::snprintf(Zellentexte[0], sizeof Zellentexte[0], " %s", p.Name.c_str());
    std::snprintf(Zellentexte[1], sizeof Zellentexte[1], "%s", p.Strasse.c_str());
    std::snprintf(Zellentexte[2], sizeof Zellentexte[2], "%s  %s", p.Plz.c_str(), p.Ort.c_str());
    const int links[3] = {kLinks, kLinks, kLinks};
    ZeileZeichnen(dc, 0, 3, 2, links, 1);
    TabellenRahmenOhneLetzteZeileZeichnen(dc);
}

void TBerichtSeiten::ProjektdatenTabelleZeichnen(TDC& dc, int zeichnen) {
    TProjektangaben p = Projektangaben();
    double s = TextBreite * kProzentZuRaster;
    // Columns 1 to 3 take 10, 20 and 70 per cent of the text width; columns 0, 4 and 5 stay empty.
    const double breiten[6] = {0, 0.1 * s, 0.2 * s, 0.7 * s, 0, 0};
    for (int i = 0; i < 6; ++i) {
        Spaltenbreiten[i] = breiten[i];
    }
    ZeilenAnzahl = 30;
    SpaltenAnzahl = 5;
    AktuellerBlock.InnenOben = AktuellerBlock.Oben + 50;
    TabellenRaster(dc, 30, 5, 0);
    // The table begins 50 units below the block's top; the block keeps the table's height.
    if (zeichnen != 1) {
        return;
    }
    // Nothing is drawn while measuring; the routine is reached only for blocks on the shown page,
    // so no page check is needed here.
    dc.SelectObject(Stift1);
    TSchriftBehalten behalten(dc);
    dc.SelectObject(Gestaltung.Titel.Schrift);
    const int links[5] = {kLinks, kLinks, kLinks, kLinks, kLinks};
    // Each call fills a whole row with left-aligned text and a blank fourth and empty fifth cell.
    auto zeile = [&](int r, int spanne, const char* c1, const char* c2, const std::string& c3) {
        std::snprintf(Zellentexte[0], sizeof Zellentexte[0], "%s", c1);
        std::snprintf(Zellentexte[1], sizeof Zellentexte[1], "%s", c2);
        std::snprintf(Zellentexte[2], sizeof Zellentexte[2], "%s", c3.c_str());
        std::strcpy(Zellentexte[3], " ");
        std::strcpy(Zellentexte[4], "");
        ZeileZeichnen(dc, r, 5, spanne, links, 0);
    };
    zeile(0, 1, " ", " ", " ");
    const std::string bauvorhaben = LadeText(7710), strasse = LadeText(7711), ort = LadeText(7712),
                      bauherr = LadeText(7713);
    zeile(2, 2, " ", bauvorhaben.c_str(), " " + p.Name);
    zeile(4, 2, " ", strasse.c_str(), " " + p.Strasse);
    // Postcode and town begin one blank into their column, as the values of the other rows.
    zeile(6, 2, " ", ort.c_str(), " " + p.Plz + "  " + p.Ort);
    zeile(10, 2, " ", bauherr.c_str(), " " + p.Bauherr);
    // A second client line pushes the rows below it down by two: without it street and town sit in
    // rows 12 and 14, with it in 14 and 16.
    int r = 12;
    if (!p.Bauherr2.empty()) {
        zeile(r, 2, " ", " ", " " + p.Bauherr2);
        r += 2;
    }
    zeile(r, 2, " ", strasse.c_str(), " " + p.BauherrStrasse);
    zeile(r + 2, 2, " ", ort.c_str(), " " + p.BauherrPlz + "  " + p.BauherrOrt);
    dc.RestorePen();
}

// ---- Column widths ------------------------------------------------------------------------

TSpaltensaetze TBerichtSeiten::GespeicherteSpaltensaetze(int blockart) {
    // Each block kind has its own sets, with another choice when FeuchteDaten is 1.
    return Spaltenvorrat.Saetze(blockart, Gestaltung.FeuchteDaten == 1);
}

void TBerichtSeiten::SpaltenbreitenLaden() {
    TSpaltensaetze s = GespeicherteSpaltensaetze(AktuellerBlock.Blockart);
    for (int w = 0; w < 5; ++w) {
        // Stored column c goes to Prozentbreiten index c + 1, so column 0 never takes a stored
        // width; at most 20 columns are taken.
        for (int c = 0; c < s.anzahl[w] && c < 20; ++c) {
            Prozentbreiten[w][c + 1] = s.satz[w][c];
        }
    }
}

void TBerichtSeiten::SpaltenbreitenSpeichern() {
    TSpaltensaetze s = GespeicherteSpaltensaetze(AktuellerBlock.Blockart);
    // The reverse of SpaltenbreitenLaden, over the same columns.
    for (int w = 0; w < 5; ++w) {
        for (int c = 0; c < s.anzahl[w] && c < 20; ++c) {
            s.satz[w][c] = Prozentbreiten[w][c + 1];
        }
    }
}

void TBerichtSeiten::SpaltenbreitenStandard() {
    const int art = AktuellerBlock.Blockart;
    TSpaltensaetze s = GespeicherteSpaltensaetze(art);
    for (int w = 0; w < 5; ++w) {
        // Sets without storage are skipped; the defaults fill columns 1 to 20, and columns beyond
        // their count become 0.
        if (!s.satz[w]) {
            continue;
        }
        std::vector<double> v = SpaltenbreitenVorgabe(art, w, Gestaltung.FeuchteDaten == 1);
        for (int c = 1; c <= 20; ++c) {
            Prozentbreiten[w][c] = c <= int(v.size()) ? v[std::size_t(c - 1)] : 0.0;
        }
    }
    SpaltenbreitenSpeichern();
}

void TBerichtSeiten::SpaltenbreiteUebernehmen(int trefferBlock, int grenze, int zoneLinks) {
    // Nothing changes for block 0 or border 0, but the widths are stored in either case.
    if (trefferBlock > 0 && grenze > 0) {
        BlockLaden(trefferBlock);
        int satz = AktuellerBlock.Rasterart;
        // Rasterart picks the width set, 1 to 5; other values change nothing.
        if (satz >= 1 && satz <= 5) {
            double* w = Prozentbreiten[satz - 1];
            // The proof's heat-demand table in its second form keeps its columns from entry 8.
            int versatz =
                (AktuellerBlock.Blockart == 1 && satz == 2 && ZweiteBedarfsform()) ? 7 : 0;
            if (grenze + versatz <= 20) {
                double s = TextBreite * kProzentZuRaster;
                // Example with s = 100: a border zone starting at 317 with a print left of 10
                // gives d = 320 - 20 = 300; earlier columns of 20 and 30 per cent take 5 x (20 +
                // 30) = 250, leaving 50, so the column becomes 10 units and is stored as 10 per
                // cent.
                double d = (zoneLinks + 3) - SeitenRechteck.left - 10;
                double belegt = 0;
                for (int i = 1; i < grenze; ++i) {
                    belegt += 5 * 0.01 * w[i + versatz] * s;
                }
                // A border dragged to within 5 units of the earlier columns, or left of them,
                // leaves the column a width of 1.
                double breite = d - belegt > 5 ? (d - belegt) / 5 : 1;
                if (s > 0) {
                    w[grenze + versatz] = breite * 100 / s;
                }
            }
        }
    }
    // The sets are written back even when the drag changed nothing.
    SpaltenbreitenSpeichern();
}
