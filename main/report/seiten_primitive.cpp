// The drawing vocabulary of the block routines: page header and frame, text and title blocks,
// the table grid with cells, rows, numbers, outlines and heads.
#include "main/report/seitenwerk.h"
#include "main/report/kopfzeilentexte.h"

#include "main/report/formeltext.h"

#include "utilities/odiruzi.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>
#include <string>

namespace {
// Any code other than kRechts or kZentriert, unknown values included, gives DT_LEFT.
UINT Ausrichtung(int a) {
    return a == kRechts ? DT_RIGHT : a == kZentriert ? DT_CENTER : DT_LEFT;
}
// Clamps to 0..hoechstens inclusive, so a negative index becomes 0 and one past the limit becomes
// the limit. The grid routines below use it to keep row and column numbers inside the Zeilen,
// Spalten, Zellen and Kopfzellen arrays.
int Begrenzt(int wert, int hoechstens) {
    return std::clamp(wert, 0, hoechstens);
}

// A single-line cell text; "<=" and ">=" in it are set as the signs ≤ and ≥ of the symbol
// face, the formula marks of the program's own texts as their signs and subscripts.
void Einzeilig(TDC& dc, const char* text, const TRect& r, UINT form) {
    // A null text is treated as empty. Only the copy t is edited; the caller's text stays as it
    // was.
    std::string t = text ? text : "";
    if (form & DT_SINGLELINE) {
        for (const char* paar : {"<=", ">="}) {
            // Each two-character pair is replaced by a two-byte sequence, so the string length
            // does not change. The search resumes at the same position, which no longer holds the
            // pair.
            for (std::size_t k = t.find(paar); k != std::string::npos; k = t.find(paar, k)) {
                t.replace(k, 2, paar[0] == '<' ? "\x81\xA3" : "\x81\xB3");
            }
        }
    }
    // Multi-line formats, and single-line texts without formula marks, are drawn by DrawText with
    // the caller's text. Only a single-line text with marks goes through FormeltextEinzeilig, and
    // it gets the edited copy.
    if (!(form & DT_SINGLELINE) || !HatFormelzeichen(t)) {
        dc.DrawText(text, -1, r, form);
        return;
    }
    FormeltextEinzeilig(dc, t, r, form);
}
} // namespace

// ---- Page header --------------------------------------------------------------------------

bool TBerichtSeiten::LogoAufSeite(int seite) const {
    // The logo appears only when LogoInclude is 1. Plazierung 0 limits it to page 1 (seite is
    // 1-based); any other placement puts it on every page. Example: Plazierung 0 on seite 2 gives
    // false.
    return Gestaltung.LogoInclude == 1 && (Gestaltung.Plazierung != 0 || seite == 1);
}

void TBerichtSeiten::KopfzeileZeichnen(TDC& dc, int zeichnen) {
    // The furniture is placed relative to the page rectangle; it is drawn once, with the first
    // block of the shown page that this pass meets.
    if (zeichnen != 1 || !AufAktuellerSeite() || kopfGezeichnet_) {
        return;
    }
    kopfGezeichnet_ = true;
    // AktuelleSeite counts from 0; seite counts from 1, as LogoAufSeite and the first-page test
    // below expect.
    const int seite = AktuelleSeite + 1;
    // The status line and the frame are drawn only when the current block lies on a later page
    // than the block before it.
    if (AktuellerBlock.Seite > VorigerBlock.Seite) {
        SeiteInStatuszeile();
        SeitenrahmenZeichnen(dc, true);
    }
    // The logo is placed against the whole page rectangle with the configured orientation. With no
    // FirmenLogo object nothing is drawn.
    if (LogoAufSeite(seite) && FirmenLogo) {
        FirmenLogo->Positionieren(SeitenRechteck.left, SeitenRechteck.top, SeitenRechteck.right,
                                  SeitenRechteck.bottom, Gestaltung.Orientierung);
        FirmenLogo->Zeichnen(dc, Druckt);
    }
    // For Ausgabeart 0 and 4, page 1 gets no header or footer text. The frame and logo drawn above
    // still appear on it.
    if ((Ausgabeart == 0 || Ausgabeart == 4) && seite == 1) {
        return;
    }
    if (Gestaltung.Kopfzeile == 1) {
        KopfzeilenTextZeichnen(dc, zeichnen);
    }
    if (Gestaltung.Fusszeile == 1) {
        FusszeilenTextZeichnen(dc, zeichnen);
    }
}

namespace {
// An empty text is width 0 and is not measured.
int Breite(TDC& dc, const std::string& t) {
    return t.empty() ? 0 : dc.GetTextExtent(t.c_str()).cx;
}

// `text` cut to `breite` with an ellipsis. A text that holds `behalten` (the page number) keeps
// it whole when it can: the words around it are cut instead.
std::string Gekuerzt(TDC& dc, const std::string& text, int breite, const std::string& behalten) {
    // A text that already fits is returned unchanged, even when it holds the page number.
    if (Breite(dc, text) <= breite) {
        return text;
    }
    // An empty behalten, or one the text does not contain, skips to the plain cut at the end.
    const std::size_t p = behalten.empty() ? std::string::npos : text.find(behalten);
    if (p != std::string::npos) {
        const std::string kern = behalten;
        const std::string vor = text.substr(0, p);
        const std::string nach = text.substr(p + kern.size());
        // If the number alone is wider than the room, the whole text gets the plain cut instead.
        if (Breite(dc, kern) <= breite) {
            // What follows the number goes first, then what precedes it.
            std::string t = kern + nach;
            // The part after the number loses one character from its end per try, with "..."
            // appended. Example: with nach "abcd" the tries are kern+"abcd", then kern+"abc...",
            // kern+"ab...", kern+"a...", kern+"...".
            for (std::size_t n = nach.size(); Breite(dc, t) > breite && n > 0; --n) {
                t = kern + nach.substr(0, n - 1) + "...";
            }
            // When even kern+"..." is too wide, only the number is kept. Because of the test at
            // 311 the number itself fits.
            if (Breite(dc, t) > breite) {
                t = kern;
            }
            if (vor.empty()) {
                return t;
            }
            // rest is never negative, because t fits at this point. The leading part is shortened
            // the same way. If not even "..." fits in front, the number part is returned without
            // anything before it.
            const int rest = breite - Breite(dc, t);
            for (std::size_t n = vor.size(); n > 0; --n) {
                const std::string v = vor.substr(0, n - 1) + "...";
                if (Breite(dc, v) <= rest) {
                    return v + t;
                }
            }
            return t;
        }
    }
    // Plain cut: the longest beginning plus "..." that fits. At least one character is always
    // dropped. If nothing fits, the result is an empty string.
    for (std::size_t n = text.size(); n > 0; --n) {
        std::string t = text.substr(0, n - 1) + "...";
        if (Breite(dc, t) <= breite) {
            return t;
        }
    }
    return {};
}
} // namespace

// Draws three texts in one band: left, centred and right. Each is measured in the font currently
// selected.
void TBerichtSeiten::KopfFussband(TDC& dc, const TRect& band, const std::string& l,
                                  const std::string& m, const std::string& r, int zugabe) {
    const UINT art = DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | DT_NOPREFIX;
    // Texts wider than the band share it: the one with the page number keeps its width, the
    // others are cut with an ellipsis to equal parts of what is left (a short one keeps its
    // width and leaves the rest to the others).
    const long long n =
        (long long)Seitenangaben.ErsteSeitennummer + Seitenangaben.AktuelleSeite - 1;
    // Page numbers are offset by ErsteSeitennummer. The sums are computed in long long so two ints
    // cannot overflow. Example: ErsteSeitennummer 5, AktuelleSeite 2 and Seitenanzahl 10 give n =
    // 6 and letzte = 14.
    const long long letzte =
        (long long)Seitenangaben.ErsteSeitennummer + Seitenangaben.Seitenanzahl - 1;
    // This formatted number text is used only to find which of the three texts holds the page
    // number.
    const std::string seite = SeitennummerText(KopfzeilenDaten.Seitenformat, n, letzte);
    std::string t[3] = {l, m, r};
    // The usable width is the band minus zugabe on each side, floored at 0.
    const int platz = std::max(0, band.Width() - 2 * zugabe);
    int w[3];
    int summe = 0;
    for (int i = 0; i < 3; ++i) {
        w[i] = Breite(dc, t[i]);
        summe += w[i];
    }
    // Texts are shortened only when their total width exceeds the room. Otherwise each is drawn at
    // full width.
    if (summe > platz) {
        int frei = platz;
        bool fest[3] = {false, false, false};
        for (int i = 0; i < 3; ++i) {
            // Every text that holds the page number is cut first, with all the room still free. If
            // two hold it, the second gets only what the first left.
            if (!seite.empty() && t[i].find(seite) != std::string::npos) {
                t[i] = Gekuerzt(dc, t[i], frei, seite);
                w[i] = Breite(dc, t[i]);
                frei -= w[i];
                fest[i] = true;
            }
        }
        // Water-filling of the rest among the others.
        for (int runde = 0; runde < 3; ++runde) {
            int offen = 0;
            for (int i = 0; i < 3; ++i) {
                offen += fest[i] ? 0 : 1;
            }
            if (offen == 0) {
                break;
            }
            // The share is computed from frei floored at 0, so teil is never negative.
            const int teil = std::max(0, frei) / offen;
            bool geaendert = false;
            for (int i = 0; i < 3; ++i) {
                if (!fest[i] && w[i] <= teil) {
                    fest[i] = true;
                    frei -= w[i];
                    geaendert = true;
                }
            }
            if (!geaendert) {
                for (int i = 0; i < 3; ++i) {
                    if (!fest[i]) {
                        // These texts do not contain the number, so Gekuerzt gives them the plain
                        // cut.
                        t[i] = Gekuerzt(dc, t[i], teil, seite);
                        w[i] = Breite(dc, t[i]);
                        fest[i] = true;
                    }
                }
                break;
            }
        }
    }
    // The side rectangles are as wide as their texts plus zugabe, and the middle takes what lies
    // between them. So the centre text is centred in that gap, not on the band. DT_NOCLIP lets
    // text run past its rectangle.
    const int bl = w[0] + zugabe;
    const int br = w[2] + zugabe;
    TRect links(band.left, band.top, band.left + bl, band.bottom);
    TRect rechts(band.right - br, band.top, band.right, band.bottom);
    TRect mitte(links.right, band.top, rechts.left, band.bottom);
    dc.DrawText(t[0].c_str(), -1, links, art | DT_LEFT);
    dc.DrawText(t[1].c_str(), -1, mitte, art | DT_CENTER);
    dc.DrawText(t[2].c_str(), -1, rechts, art | DT_RIGHT);
}

// The header band is 30 units high at the page top, inset 10 at each side, with zugabe 10. It
// moves down by Logohoehe when the logo is on this page.
void TBerichtSeiten::KopfzeilenTextZeichnen(TDC& dc, int zeichnen) {
    (void)zeichnen;
    int oben = SeitenRechteck.top;
    if (LogoAufSeite(AktuelleSeite + 1) && FirmenLogo) {
        oben += Logohoehe;
    }
    TRect band(SeitenRechteck.left + 10, oben, SeitenRechteck.right - 10, oben + 30);
    TSchriftBehalten behalten(dc);
    dc.SelectObject(Gestaltung.Kopfzeile_.Schrift);
    dc.SetTextColor(Gestaltung.Kopfzeile_.Farbe);
    KopfFussband(dc, band, KopfzeileL, KopfzeileM, KopfzeileR, 10);
    dc.SetTextColor(TColor::Black);
}

// The footer band is the bottom 30 units of the page, with no zugabe. It is placed the same way
// whether or not a logo is shown.
void TBerichtSeiten::FusszeilenTextZeichnen(TDC& dc, int zeichnen) {
    (void)zeichnen;
    TRect band(SeitenRechteck.left + 10, SeitenRechteck.bottom - 30, SeitenRechteck.right - 10,
               SeitenRechteck.bottom);
    TSchriftBehalten behalten(dc);
    dc.SelectObject(Gestaltung.Fusszeile_.Schrift);
    dc.SetTextColor(Gestaltung.Fusszeile_.Farbe);
    KopfFussband(dc, band, FusszeileL, FusszeileM, FusszeileR, 0);
    dc.SetTextColor(TColor::Black);
}

// Rahmenart 2 and 3 draw rounded corners (25 by 25). Rahmenart 1 and 3 split the frame into a logo
// box of Logohoehe and the rest of the page, but only on pages that show the logo. Any other value
// draws one plain rectangle.
void TBerichtSeiten::SeitenrahmenZeichnen(TDC& dc, bool zeichnen) {
    if (!zeichnen || Gestaltung.Seitenumrandung != 1) {
        return;
    }
    dc.SelectObject(TPen(Gestaltung.RahmenFarbe, Gestaltung.Stiftdicke, PS_SOLID));
    const TRect& s = SeitenRechteck;
    const int art = Gestaltung.Rahmenart;
    const bool rund = art == 2 || art == 3;
    const bool geteilt = (art == 1 || art == 3) && LogoAufSeite(AktuelleSeite + 1);
    auto rahmen = [&](const TRect& r) {
        if (rund) {
            dc.RoundRect(r, TPoint(25, 25));
        } else {
            dc.Rectangle(r);
        }
    };
    if (geteilt) {
        rahmen(TRect(s.left, s.top, s.right, s.top + Logohoehe));
        rahmen(TRect(s.left, s.top + Logohoehe, s.right, s.bottom));
    } else {
        rahmen(s);
    }
    dc.RestorePen();
}

// ---- Text blocks --------------------------------------------------------------------------

namespace {
// The text with a line break put into every word wider than `breite`, where the word reaches
// that width.
std::string WoerterTeilen(TDC& dc, const std::string& text, int breite) {
    // A width of 0 or less returns the text unchanged.
    if (breite <= 0) {
        return text;
    }
    std::string r;
    r.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // Words are separated by space, CR or LF. Each separator is copied after its word, so only
        // the inserted breaks change the text. When no separator is left, e is the text size,
        // which ends the loop.
        const std::size_t ende = text.find_first_of(" \r\n", i);
        const std::size_t e = ende == std::string::npos ? text.size() : ende;
        std::string wort = text.substr(i, e - i);
        // n is the longest prefix that fits, but at least one character even if that one is wider,
        // so every pass makes progress. Example: with room for 5 characters, a 12-character word
        // becomes 5, a break, 5, a break, then 2.
        while (!wort.empty() && dc.GetTextExtent(wort.c_str()).cx > breite) {
            std::size_t n = 1;
            while (n < wort.size() && dc.GetTextExtent(wort.c_str(), int(n + 1)).cx <= breite) {
                ++n;
            }
            r += wort.substr(0, n) + "\n";
            wort.erase(0, n);
        }
        r += wort;
        if (e < text.size()) {
            r += text[e];
        }
        i = e + 1;
    }
    return r;
}

// The rectangle the text takes broken into lines of the width of `innen`, from its top-left.
TRect Textmass(TDC& dc, const std::string& text, const TRect& innen) {
    // DT_CALCRECT only measures. A word wider than the rectangle can make the result wider than
    // innen, and TextBlockZeichnen checks for that.
    TRect r = innen;
    dc.DrawText(text.c_str(), -1, r, DT_WORDBREAK | DT_LEFT | DT_CALCRECT | DT_NOPREFIX);
    return r;
}

// The height is counted from the top of innen, not from the top of the measured rectangle.
int Texthoehe(TDC& dc, const std::string& text, const TRect& innen) {
    return Textmass(dc, text, innen).bottom - innen.top;
}
} // namespace

// The block height is computed in every pass; the block is drawn only on the drawing pass, and
// only on the page being shown. The inner area is indented 5 units left and right and starts at
// the block top.
void TBerichtSeiten::TextBlockZeichnen(TDC& dc, const char* text, int zeichnen) {
    TSchriftBehalten behalten(dc);
    dc.SelectObject(Gestaltung.Kommentar.Schrift);
    TBlock& b = AktuellerBlock;
    b.InnenOben = b.Oben;
    b.InnenLinks = b.Links + 5;
    b.InnenRechts = b.Rechts - 5;
    TRect innen = b.Innenrechteck();
    // The program's formula texts carry marks for signs and indexes and are short; any other
    // text, a user's comment above all, is cut where it would not fit one page.
    const bool formel = HatFormelzeichen(text ? text : "");
    std::string t;
    if (formel) {
        // FormeltextUmbrochen called with false is used here only for its returned height. It is
        // called again with true at 562 to draw.
        innen.bottom = innen.top + FormeltextUmbrochen(dc, text, innen, false);
    } else {
        // Measured once as it stands: only a line wider than the block (one that holds a word
        // wider than the block) makes the words be broken and the text measured again.
        t = text ? text : "";
        const TRect mass = Textmass(dc, t, innen);
        int hoehe = mass.bottom - innen.top;
        if (mass.Width() > innen.Width()) {
            t = WoerterTeilen(dc, t, innen.Width());
            hoehe = Texthoehe(dc, t, innen);
        }
        // GroessteBlockhoehe is the height limit for one block.
        const int hoechstens = GroessteBlockhoehe();
        if (hoehe > hoechstens) {
            // The longest beginning, ended at a line or word, that fits with the note below it.
            const std::string hinweis = "\n[... Text gek\xFCrzt: er passt nicht auf eine Seite]";
            // Binary search on the prefix length. gut is taken as fitting and schlecht as not
            // fitting, until they are adjacent. A text of 1000 characters takes about ten height
            // measurements.
            std::size_t gut = 0, schlecht = t.size();
            while (schlecht - gut > 1) {
                const std::size_t m = (gut + schlecht) / 2;
                if (Texthoehe(dc, t.substr(0, m) + hinweis, innen) <= hoechstens) {
                    gut = m;
                } else {
                    schlecht = m;
                }
            }
            // The cut moves back to the last space or line break at or before gut, so no word is
            // split. If there is none, or it is at position 0, the cut stays at gut.
            std::size_t ende = t.find_last_of(" \r\n", gut);
            if (ende == std::string::npos || ende == 0) {
                ende = gut;
            }
            t = t.substr(0, ende) + hinweis;
            hoehe = Texthoehe(dc, t, innen);
        }
        innen.bottom = innen.top + hoehe;
    }
    // There is no bottom margin: the block ends where its text ends, and Hoehe is counted from
    // Oben.
    b.InnenUnten = innen.bottom;
    b.InnenRechts = b.Rechts - 5;
    b.Unten = b.InnenUnten;
    b.InnenHoehe = b.InnenUnten - b.Oben;
    b.Hoehe = b.InnenHoehe;
    // Background colour 3 of [Unterlegung] (text blocks) is filled first, then the text, then the
    // outline drawn as four lines.
    if (zeichnen == 1 && AufAktuellerSeite()) {
        dc.FillRect(b.Rechteck(), TBrush(Gestaltung.Farben[3]));
        if (formel) {
            FormeltextUmbrochen(dc, text, b.Innenrechteck(), true);
        } else {
            dc.DrawText(t.c_str(), -1, b.Innenrechteck(), DT_WORDBREAK | DT_LEFT | DT_NOPREFIX);
        }
        dc.MoveTo(b.Links, b.Oben);
        dc.LineTo(b.Rechts, b.Oben);
        dc.LineTo(b.Rechts, b.Unten);
        dc.LineTo(b.Links, b.Unten);
        dc.LineTo(b.Links, b.Oben);
    }
}

// The Kommentar font is replaced by the title font for one call and then put back. The text colour
// is reset to black afterwards.
void TBerichtSeiten::TitelBlockZeichnen(TDC& dc, const char* text, int zeichnen) {
    // The text block with the title's font and colour.
    TSeitenSchrift kommentar = Gestaltung.Kommentar;
    Gestaltung.Kommentar = Gestaltung.Titel;
    dc.SetTextColor(Gestaltung.Titel.Farbe);
    TextBlockZeichnen(dc, text, zeichnen);
    Gestaltung.Kommentar = kommentar;
    dc.SetTextColor(TColor::Black);
}

// ---- Table grid ---------------------------------------------------------------------------

int TBerichtSeiten::ZiehzonenSatz() const {
    // Rasterart 1..5 selects sets 0..4. Every other value, negative and above 5 included, shares
    // set 1 with kind 2.
    int art = AktuellerBlock.Rasterart;
    if (art < 1 || art > 5) {
        return 1; // kinds 0 and 2 share a set
    }
    return art - 1;
}

// Row lines lie Tabellenzeilenhoehe apart from InnenOben. Column line i adds Spalteneinheit times
// Spaltenbreiten[i], truncated to int; entry 0 is not read. Example: Spalteneinheit 2.0 and
// Spaltenbreiten[1] 40 put Spalten[1] at InnenLinks + 80.
void TBerichtSeiten::RasterBerechnen(int zeilen, int spalten) {
    zeilen = Begrenzt(zeilen, kMaxZeilenlinien);
    spalten = Begrenzt(spalten, kMaxSpalten);
    TBlock& b = AktuellerBlock;
    Zeilen[0] = b.InnenOben;
    for (int i = 1; i <= zeilen; ++i) {
        Zeilen[i] = Zeilen[i - 1] + Tabellenzeilenhoehe;
    }
    Spalten[0] = b.InnenLinks;
    TRect* zonen = Ziehzonen[ZiehzonenSatz()];
    // All 21 drag zones of the set are cleared, so zones left from a wider earlier grid disappear.
    // Zone 0 always stays empty.
    for (int i = 0; i < 21; ++i) {
        zonen[i] = TRect();
    }
    // InnenUnten must be set before the loop, because each zone spans the grid from InnenOben to
    // InnenUnten.
    b.InnenUnten = Zeilen[zeilen];
    for (int i = 1; i <= spalten; ++i) {
        Spalten[i] = int(Spalten[i - 1] + Spalteneinheit * Spaltenbreiten[i]);
        zonen[i] = TRect(Spalten[i] - 3, b.InnenOben, Spalten[i] + 3, b.InnenUnten);
    }
    b.InnenRechts = b.Rechts;
    b.InnenHoehe = b.InnenUnten - b.InnenOben;
    b.Hoehe = b.InnenHoehe;
}

// Computes the grid every call. In edit mode, for Rasterart other than 0, it draws a filled
// triangle 6 units wide and high above each column line, pointing down at the top row line. Lines
// are drawn only when linien is 1.
void TBerichtSeiten::TabellenRaster(TDC& dc, int zeilen, int spalten, int linien) {
    zeilen = Begrenzt(zeilen, kMaxZeilenlinien);
    spalten = Begrenzt(spalten, kMaxSpalten);
    TSchriftBehalten behalten(dc);
    dc.SelectObject(Gestaltung.Tabelle.Schrift);
    RasterBerechnen(zeilen, spalten);
    if (Bearbeiten && AktuellerBlock.Rasterart != 0) {
        dc.SelectObject(TPen(TColor::Black, 1));
        dc.SelectObject(TBrush(TColor::Black));
        for (int i = 0; i <= spalten; ++i) {
            TPoint dreieck[3] = {TPoint(Spalten[i] - 3, Zeilen[0] - 6),
                                 TPoint(Spalten[i] + 3, Zeilen[0] - 6),
                                 TPoint(Spalten[i], Zeilen[0])};
            dc.Polygon(dreieck, 3);
        }
        dc.RestoreBrush();
        dc.RestorePen();
    }
    if (linien == 1) {
        RasterlinienZeichnen(dc, zeilen, spalten);
    }
}

// Reads Zeilen and Spalten, so RasterBerechnen must run first. Each row line spans all columns,
// and each column line spans all rows.
void TBerichtSeiten::RasterlinienZeichnen(TDC& dc, int zeilen, int spalten) {
    zeilen = Begrenzt(zeilen, kMaxZeilenlinien);
    spalten = Begrenzt(spalten, kMaxSpalten);
    dc.SelectObject(Stift1);
    for (int i = 0; i <= zeilen; ++i) {
        dc.MoveTo(Spalten[0], Zeilen[i]);
        dc.LineTo(Spalten[spalten], Zeilen[i]);
    }
    for (int i = 0; i <= spalten; ++i) {
        dc.MoveTo(Spalten[i], Zeilen[0]);
        dc.LineTo(Spalten[i], Zeilen[zeilen]);
    }
    dc.RestorePen();
}

// When the text does not fit as it is, each size from the full one down to the lower bound is
// tried. At each size, one line is tried (except at full size, where it already failed), then
// wrapping. The first that fits is drawn, and the original font is selected again.
void TBerichtSeiten::Zelltext(TDC& dc, const TRect& r, const char* text, int ausrichtung, UINT art,
                              int kleinste) {
    // A text wider than its cell (or, word-wrapped, taller) is set on two lines where the cell
    // has the room, else in a smaller size of its font, rather than cut at the cell's border:
    // a name or a label is never shortened unless the smallest size it may take is given and
    // it does not fit even so.
    const UINT form = art | Ausrichtung(ausrichtung) | DT_NOPREFIX;
    const TFont schrift = dc.GetFont();
    LOGFONT lf = schrift.Log();
    // LOGFONT heights may be negative (character height) or positive (cell height). The absolute
    // value is stepped down, and 698 keeps the original sign.
    const int hoehe = std::abs(lf.lfHeight);
    // The height the text takes with the format, or -1 when it does not fit.
    const auto belegt = [&](const char* t, UINT f) {
        if ((f & DT_SINGLELINE) && HatFormelzeichen(t ? t : "")) {
            return FormeltextBreite(dc, t) > r.Width() ? -1 : dc.GetTextExtent("X").cy;
        }
        TRect m(r.left, r.top, r.right, r.top);
        dc.DrawText(t, -1, m, f | DT_CALCRECT);
        if (m.Width() > r.Width()) {
            return -1;
        }
        const int zeile = dc.GetTextExtent("X").cy;
        return (f & DT_SINGLELINE) || m.Height() <= std::max(r.Height(), zeile) ? m.Height() : -1;
    };
    // Null or empty texts, a zero font height, and texts that fit are drawn at once in the current
    // font.
    if (!text || !*text || hoehe == 0 || belegt(text, form) >= 0) {
        Einzeilig(dc, text, r, form);
        return;
    }
    // Wrapping is tried only for single-line requests that contain a space and no formula marks.
    // The wrap format drops the single-line and vertical flags, adds word breaks and keeps the
    // horizontal alignment.
    const bool umbrechbar =
        (art & DT_SINGLELINE) && std::strchr(text, ' ') && !HatFormelzeichen(text);
    const UINT umbruch = (form & ~UINT(DT_SINGLELINE | DT_VCENTER | DT_BOTTOM)) | DT_WORDBREAK;
    // Two lines, vertically centred in the cell, when they fit.
    const auto zweizeilig = [&](const char* t) {
        // The wrapped text is centred vertically by moving the top down half the spare height.
        // Example: a cell 30 high and text 20 high start 5 lower.
        const int h = umbrechbar ? belegt(t, umbruch) : -1;
        if (h < 0 || h > r.Height()) {
            return false;
        }
        TRect mitte = r;
        mitte.top += (r.Height() - h) / 2;
        dc.DrawText(t, -1, mitte, umbruch);
        return true;
    };
    // Without kleinste the bound is three fifths of the height, at least 1. Example: 12 gives 7,
    // so sizes 12 down to 7 are tried. A given kleinste above the full height is capped at it.
    const int untergrenze = kleinste > 0 ? std::min(hoehe, kleinste) : std::max(1, hoehe * 3 / 5);
    for (int h = hoehe; h >= untergrenze; --h) {
        lf.lfHeight = lf.lfHeight < 0 ? -h : h;
        // A new font is selected for each size; every return below selects the saved font again
        // first.
        dc.SelectObject(TFont(lf));
        if (h < hoehe && belegt(text, form) >= 0) {
            Einzeilig(dc, text, r, form);
            dc.SelectObject(schrift);
            return;
        }
        if (zweizeilig(text)) {
            dc.SelectObject(schrift);
            return;
        }
    }
    // Only a given kleinste allows cutting. Otherwise the text is drawn at 738 in the smallest
    // size tried, which is still selected from the loop.
    if (kleinste > 0) {
        // The longest beginning that fits in the smallest size, with the ellipsis that shows
        // the cut.
        const std::string ganz = text;
        // Trailing spaces are dropped before the marker is appended, so it follows the last
        // visible character.
        const auto gekuerzt = [&ganz](std::size_t n) {
            std::string t = ganz.substr(0, n);
            while (!t.empty() && t.back() == ' ') {
                t.pop_back();
            }
            return t + "\x85";
        };
        const auto passt = [&](std::size_t n) {
            const std::string t = gekuerzt(n);
            const int h = umbrechbar ? belegt(t.c_str(), umbruch) : -1;
            return belegt(t.c_str(), form) >= 0 || (h >= 0 && h <= r.Height());
        };
        // Binary search for the longest beginning that fits, as one line or wrapped. gut starts at
        // 0, taken as fitting, so at worst only the marker remains.
        std::size_t gut = 0, schlecht = ganz.size();
        while (schlecht - gut > 1) {
            const std::size_t n = (gut + schlecht) / 2;
            (passt(n) ? gut : schlecht) = n;
        }
        const std::string t = gekuerzt(gut);
        // The cut text is drawn on one line when it fits that way. Otherwise wrapping is tried,
        // and if that also fails it is drawn on one line anyway.
        if (belegt(t.c_str(), form) >= 0 || !zweizeilig(t.c_str())) {
            Einzeilig(dc, t.c_str(), r, form);
        }
        dc.SelectObject(schrift);
        return;
    }
    Einzeilig(dc, text, r, form);
    dc.SelectObject(schrift);
}

// The cell runs from column line c1 to c2 and from row line zeile to zeile+spanne, inset by rand
// on every side. Its rectangle is stored in Zellen[zeile][c1] even off the shown page, so Umriss
// finds the same geometry in every pass. The text comes from Zellentexte[c1].
void TBerichtSeiten::ZelleAusgeben(TDC& dc, int c1, int c2, int zeile, int spanne, int ausrichtung,
                                   int unterlegt, int rand, UINT art) {
    c1 = Begrenzt(c1, kMaxSpalten);
    c2 = Begrenzt(c2, kMaxSpalten);
    zeile = Begrenzt(zeile, kMaxZellzeilen - 1);
    int unten = Begrenzt(zeile + spanne, kMaxZeilenlinien);
    TRect r(Spalten[c1] + rand, Zeilen[zeile] + rand, Spalten[c2] - rand, Zeilen[unten] - rand);
    Zellen[zeile][c1] = r;
    if (!AufAktuellerSeite()) {
        return;
    }
    if (unterlegt == 1) {
        dc.FillRect(r, TBrush(Gestaltung.Farben[2]));
    }
    Zelltext(dc, r, Zellentexte[c1], ausrichtung, art);
}

void TBerichtSeiten::ZelleZeichnen(TDC& dc, int c1, int c2, int zeile, int spanne, int ausrichtung,
                                   int unterlegt) {
    // Word-wrapped cell text with a 5-unit inset. The single-line variant below has no inset and
    // is centred vertically.
    ZelleAusgeben(dc, c1, c2, zeile, spanne, ausrichtung, unterlegt, 5, DT_WORDBREAK);
}

void TBerichtSeiten::ZelleEinzeiligZeichnen(TDC& dc, int c1, int c2, int zeile, int spanne,
                                            int ausrichtung, int unterlegt) {
    ZelleAusgeben(dc, c1, c2, zeile, spanne, ausrichtung, unterlegt, 0, DT_SINGLELINE | DT_VCENTER);
}

// Column i runs from line i to line i+1. Each cell is stored, and the block's bottom and height
// are moved to it on every pass. The fill and the text callback run only on the shown page.
template <class F>
void TBerichtSeiten::ZeileDurchgehen(TDC& dc, int zeile, int spalten, int spanne, int unterlegt,
                                     F text) {
    spalten = Begrenzt(spalten, kMaxSpalten);
    zeile = Begrenzt(zeile, kMaxZellzeilen - 1);
    int unten = Begrenzt(zeile + spanne, kMaxZeilenlinien);
    TBlock& b = AktuellerBlock;
    const bool sichtbar = AufAktuellerSeite();
    for (int i = 0; i < spalten; ++i) {
        TRect r(Spalten[i], Zeilen[zeile], Spalten[i + 1], Zeilen[unten]);
        Zellen[zeile][i] = r;
        b.InnenUnten = r.bottom;
        b.InnenHoehe = b.InnenUnten - b.InnenOben;
        b.Hoehe = b.InnenHoehe;
        if (!sichtbar) {
            continue;
        }
        if (unterlegt == 1) {
            dc.FillRect(r, TBrush(Gestaltung.Farben[2]));
        }
        text(r, i);
    }
}

void TBerichtSeiten::ZeileZeichnen(TDC& dc, int zeile, int spalten, int spanne,
                                   const int ausrichtung[], int unterlegt) {
    ZeileDurchgehen(dc, zeile, spalten, spanne, unterlegt, [&](const TRect& r, int i) {
        Zelltext(dc, r, Zellentexte[i], ausrichtung[i], DT_SINGLELINE | DT_VCENTER);
    });
}

// The texts go out with TextOut at the bottom edge of each cell, without any shrinking or
// wrapping.
void TBerichtSeiten::ZeileTextAusgeben(TDC& dc, int zeile, int spalten, int spanne,
                                       const int ausrichtung[], int unterlegt) {
    ZeileDurchgehen(dc, zeile, spalten, spanne, unterlegt, [&](const TRect& r, int i) {
        int x = r.left;
        if (ausrichtung[i] == kRechts) {
            x = r.right;
        } else if (ausrichtung[i] == kZentriert) {
            x = (r.left + r.right) / 2 - dc.GetTextExtent(Zellentexte[i]).cy / 2;
        }
        dc.TextOut(x, r.bottom, Zellentexte[i]);
    });
}

// The column is clamped to 0..19. Values below ExponentLimit use fixed two-decimal output with a
// space on each side. Larger values use %5.4G after two spaces: 250000 becomes "  2.5E+05 ".
// Negative values always take the fixed path.
void TBerichtSeiten::ZahlFormatieren(int spalte, double wert) {
    spalte = Begrenzt(spalte, 19);
    char* ziel = Zellentexte[spalte];
    if (wert < double(Gestaltung.ExponentLimit)) {
        DOR_odiruzi(ziel, sizeof Zellentexte[spalte], "%s%3.2lf%s", " ", wert, " ");
    } else {
        std::snprintf(ziel, sizeof Zellentexte[spalte], "  %5.4G ", wert);
    }
}

// ---- Outlines and heads -------------------------------------------------------------------

void TBerichtSeiten::Umriss(TDC& dc, int k) {
    // Reads the cell rectangles that ZelleAusgeben and ZeileDurchgehen stored. The outline runs
    // from the top-left of the first cell to the right edge of the last column of row 0 and the
    // bottom of row k. With no columns nothing is drawn.
    int spalten = Begrenzt(SpaltenAnzahl, kMaxSpalten);
    if (spalten < 1) {
        return;
    }
    k = Begrenzt(k, kMaxZellzeilen - 1);
    const TRect& a = Zellen[0][0];
    int rechts = Zellen[0][spalten - 1].right;
    int unten = Zellen[k][0].bottom;
    dc.MoveTo(a.left, a.top);
    dc.LineTo(rechts, a.top);
    dc.LineTo(rechts, unten);
    dc.LineTo(a.left, unten);
    dc.LineTo(a.left, a.top);
}

void TBerichtSeiten::TabellenRahmenZeichnen(TDC& dc) {
    // The outline covers every row. The next routine stops one row earlier. A count that gives a
    // negative row is clamped to row 0.
    Umriss(dc, ZeilenAnzahl - 1);
}

void TBerichtSeiten::TabellenRahmenOhneLetzteZeileZeichnen(TDC& dc) {
    Umriss(dc, ZeilenAnzahl - 2);
}

void TBerichtSeiten::TabellenRahmenBisZeileZeichnen(TDC& dc, int zeile) {
    Umriss(dc, zeile);
}

// Needs spalten+1 entries in x and at least zeile+2 in y, since each cell reaches the next line.
void TBerichtSeiten::KopfzellenBerechnen(int spalten, int zeile, const int x[], const int y[]) {
    spalten = Begrenzt(spalten, kMaxSpalten);
    zeile = Begrenzt(zeile, kMaxZellzeilen - 1);
    for (int i = 0; i < spalten; ++i) {
        Kopfzellen[zeile][i] = TRect(x[i], y[zeile], x[i + 1], y[zeile + 1]);
    }
}

// Fills one band from the left of the first header cell to the right of the last.
void TBerichtSeiten::KopfzeileHinterlegen(TDC& dc, int spalten, int zeile, const TBrush& brush) {
    spalten = Begrenzt(spalten, kMaxSpalten);
    zeile = Begrenzt(zeile, kMaxZellzeilen - 1);
    if (spalten < 1) {
        return;
    }
    const TRect& a = Kopfzellen[zeile][0];
    const TRect& e = Kopfzellen[zeile][spalten - 1];
    dc.FillRect(TRect(a.left, a.top, e.right, a.bottom), brush);
}

// Titles are fixed 20-character fields that need not end in a terminator. Each is copied into a
// 21-byte buffer that adds one.
void TBerichtSeiten::KopfzellenBeschriften(TDC& dc, int spalten, int zeile,
                                           const char titel[][20]) {
    spalten = Begrenzt(spalten, kMaxSpalten);
    zeile = Begrenzt(zeile, kMaxZellzeilen - 1);
    for (int i = 0; i < spalten; ++i) {
        char t[21];
        std::memcpy(t, titel[i], 20);
        t[20] = 0;
        Zelltext(dc, Kopfzellen[zeile][i], t, kZentriert, DT_SINGLELINE | DT_VCENTER);
    }
}

void TBerichtSeiten::HinterlegteKopfzeileAusgeben(TDC& dc, int spalten, int zeile, const int x[],
                                                  const int y[], const TBrush& brush,
                                                  const char titel[][20]) {
    KopfzellenBerechnen(spalten, zeile, x, y);
    KopfzeileHinterlegen(dc, spalten, zeile, brush);
    KopfzellenBeschriften(dc, spalten, zeile, titel);
}

// At most two head rows. Each title array is optional. The head cells are rebuilt from the grid
// lines, so RasterBerechnen must run first. Afterwards the inner bottom of the block is the last
// head line, and the head grid is drawn over the fills with Stift1.
void TBerichtSeiten::TabellenkopfZeichnen(TDC& dc, int kopfzeilen, int spalten,
                                          const char titel1[][20], const char titel2[][20]) {
    kopfzeilen = Begrenzt(kopfzeilen, 2);
    spalten = Begrenzt(spalten, kMaxSpalten);
    for (int r = 0; r < kopfzeilen; ++r) {
        for (int c = 0; c <= spalten; ++c) {
            Kopfzellen[r][c] = TRect();
        }
    }
    TSchriftBehalten behalten(dc);
    dc.SelectObject(Gestaltung.TabellenKopf.Schrift);
    TBrush brush(Gestaltung.Farben[2]);
    if (titel1) {
        HinterlegteKopfzeileAusgeben(dc, spalten, 0, Spalten, Zeilen, brush, titel1);
    }
    if (titel2) {
        HinterlegteKopfzeileAusgeben(dc, spalten, 1, Spalten, Zeilen, brush, titel2);
    }
    AktuellerBlock.InnenUnten = Zeilen[kopfzeilen];
    dc.SelectObject(Stift1);
    for (int i = 0; i <= kopfzeilen; ++i) {
        dc.MoveTo(Spalten[0], Zeilen[i]);
        dc.LineTo(Spalten[spalten], Zeilen[i]);
    }
    for (int i = 0; i <= spalten; ++i) {
        dc.MoveTo(Spalten[i], Zeilen[0]);
        dc.LineTo(Spalten[i], Zeilen[kopfzeilen]);
    }
    dc.RestorePen();
}

// Entry i uses prozent[i] for i from 1, and prozent[0] is not read. Example: 25 percent of a
// TextBreite of 600 gives 150 times kProzentZuRaster.
void TBerichtSeiten::SpaltenbreitenAusProzent(const double* prozent, int spalten) {
    spalten = Begrenzt(spalten, kMaxSpalten);
    Spaltenbreiten[0] = 0;
    for (int i = 1; i <= spalten; ++i) {
        Spaltenbreiten[i] = 0.01 * prozent[i] * TextBreite * kProzentZuRaster;
    }
}
