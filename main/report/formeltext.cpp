/*
 * Splits a marked text into runs of equal face and lowering, then measures or draws run by run.
 * StueckSchrift selects each run's font and gives its baseline drop. FormeltextBreite and
 * FormeltextAusgeben sum the widths or draw along x, and the single-line and wrapping routines
 * build their placement on those two. Each measuring or drawing routine reselects the font that
 * was selected on entry before it returns, so callers keep their font.
 */
#include "main/report/formeltext.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

TFont Symbolschrift(const TFont& schrift) {
    LOGFONT lf = schrift.Log();
    std::strcpy(lf.lfFaceName, "Symbol");
    lf.lfCharSet = SYMBOL_CHARSET;
    return TFont(lf);
}

// The subscript size: seven tenths of the font's height.
TFont Tiefschrift(const TFont& schrift, bool symbol) {
    LOGFONT lf = schrift.Log();
    // Integer scaling keeps the sign of a negative height (-20 gives -14); a result of 0 would ask
    // GDI for its default size, so the original height is kept instead.
    lf.lfHeight = lf.lfHeight * 7 / 10;
    if (lf.lfHeight == 0) {
        lf.lfHeight = schrift.Log().lfHeight;
    }
    if (symbol) {
        std::strcpy(lf.lfFaceName, "Symbol");
        lf.lfCharSet = SYMBOL_CHARSET;
    }
    return TFont(lf);
}

// Selects the piece's face and returns the lowering of its baseline.
int StueckSchrift(TDC& dc, const TFont& schrift, const TFormelStueck& s) {
    if (s.tief) {
        // The drop is measured against the "X" height of the font selected when this is called;
        // with heights 16 and 11 it is 16 - 11 + 16/8 = 7.
        const int hoehe = dc.GetTextExtent("X").cy;
        dc.SelectObject(Tiefschrift(schrift, s.symbol));
        return hoehe - dc.GetTextExtent("X").cy + hoehe / 8;
    }
    dc.SelectObject(s.symbol ? Symbolschrift(schrift) : schrift);
    return 0;
}

} // namespace

bool HatFormelzeichen(std::string_view text) {
    // One look at each byte (find_first_of searches the text once per mark).
    for (const char c : text) {
        if (c == kFormelSymbol || c == kFormelTief || c == kFormelTiefEnde) {
            return true;
        }
    }
    return false;
}

std::vector<TFormelStueck> FormelStuecke(std::string_view text) {
    std::vector<TFormelStueck> stuecke;
    bool tief = false;
    auto anhaengen = [&](char c, bool symbol) {
        // A new run starts only when the symbol or lowering state changes, so a symbol mark
        // followed by D and then U gives the symbol run "D" and the plain run "U".
        if (stuecke.empty() || stuecke.back().symbol != symbol || stuecke.back().tief != tief) {
            stuecke.push_back({std::string(), symbol, tief});
        }
        stuecke.back().text += c;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Marks never enter a run; a lowering left open lasts to the end of the text.
        if (c == kFormelTief) {
            tief = true;
        } else if (c == kFormelTiefEnde) {
            tief = false;
        } else if (c == kFormelSymbol) {
            // A symbol mark as the last byte has nothing to apply to and is dropped.
            if (i + 1 < text.size()) {
                anhaengen(text[++i], true);
            }
        } else {
            anhaengen(c, false);
        }
    }
    return stuecke;
}

std::string FormeltextOhneZeichen(std::string_view text) {
    std::string r;
    for (const TFormelStueck& s : FormelStuecke(text)) {
        r += s.text;
    }
    return r;
}

int FormeltextBreite(TDC& dc, std::string_view text) {
    const TFont schrift = dc.GetFont();
    int breite = 0;
    for (const TFormelStueck& s : FormelStuecke(text)) {
        StueckSchrift(dc, schrift, s);
        breite += dc.GetTextExtent(s.text.c_str(), int(s.text.size())).cx;
    }
    dc.SelectObject(schrift);
    return breite;
}

int FormeltextAusgeben(TDC& dc, int x, int y, std::string_view text) {
    const TFont schrift = dc.GetFont();
    for (const TFormelStueck& s : FormelStuecke(text)) {
        const int tiefer = StueckSchrift(dc, schrift, s);
        dc.TextOut(x, y + tiefer, s.text.c_str(), int(s.text.size()));
        x += dc.GetTextExtent(s.text.c_str(), int(s.text.size())).cx;
    }
    dc.SelectObject(schrift);
    return x;
}

void FormeltextEinzeilig(TDC& dc, std::string_view text, const TRect& r, UINT form) {
    if (!HatFormelzeichen(text)) {
        const std::string t(text);
        dc.DrawText(t.c_str(), -1, r, form | DT_SINGLELINE);
        return;
    }
    const int breite = FormeltextBreite(dc, text);
    // The line height is the "X" extent of the selected font.
    const int zeile = dc.GetTextExtent("X").cy;
    int x = r.left;
    // Without a horizontal flag the text starts at the left edge; with one, a text wider than the
    // rectangle starts left of it.
    if (form & DT_RIGHT) {
        x = r.right - breite;
    } else if (form & DT_CENTER) {
        x = r.left + (r.Width() - breite) / 2;
    }
    int y = r.top;
    if (form & DT_VCENTER) {
        y = r.top + (r.Height() - zeile) / 2;
    } else if (form & DT_BOTTOM) {
        y = r.bottom - zeile;
    }
    FormeltextAusgeben(dc, x, y, text);
}

int FormeltextUmbrochen(TDC& dc, std::string_view text, const TRect& r, bool zeichnen) {
    const int zeile = dc.GetTextExtent("X").cy;
    const int leer = FormeltextBreite(dc, " ");
    int y = r.top;
    std::size_t anfang = 0;
    // The <= lets a text ending in a line break, or an empty text, still produce a last, empty
    // paragraph.
    while (anfang <= text.size()) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string_view::npos) {
            ende = text.size();
        }
        std::string_view absatz = text.substr(anfang, ende - anfang);
        if (!absatz.empty() && absatz.back() == '\r') {
            absatz.remove_suffix(1);
        }
        // Words of the paragraph, set greedily; a word wider than the line stands alone.
        std::string zeilentext;
        int breite = 0;
        auto ausgeben = [&]() {
            if (zeichnen) {
                FormeltextAusgeben(dc, r.left, y, zeilentext);
            }
            y += zeile;
            zeilentext.clear();
            breite = 0;
        };
        std::size_t i = 0;
        bool belegt = false;
        // Words are cut at single spaces, so two spaces in a row give an empty word that still
        // costs one space width.
        while (i <= absatz.size()) {
            std::size_t k = absatz.find(' ', i);
            if (k == std::string_view::npos) {
                k = absatz.size();
            }
            const std::string_view wort = absatz.substr(i, k - i);
            const int w = FormeltextBreite(dc, wort);
            // The first word of a line is never moved, which is how a word wider than the line
            // stands alone.
            if (belegt && breite + leer + w > r.Width()) {
                ausgeben();
                belegt = false;
            }
            if (belegt) {
                zeilentext += ' ';
                breite += leer;
            }
            zeilentext += wort;
            breite += w;
            belegt = true;
            i = k + 1;
        }
        // Each paragraph ends with a line output, even an empty one, so it always takes at least
        // one line height.
        ausgeben();
        anfang = ende + 1;
    }
    // With zeichnen false nothing is drawn and only this height is computed.
    return y - r.top;
}
