// The reference source of text metrics: the face's table at one fixed pixel size, scaled
// linearly to the font's size.
#include "platform/kern/schrift.h"

#include "platform/kern/text.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace {

// Lower-cases byte by byte through std::tolower, so the result depends on the current C locale for
// bytes above 127.
std::string Klein(const char* s) {
    std::string r;
    for (; *s; ++s) {
        r += char(std::tolower(static_cast<unsigned char>(*s)));
    }
    return r;
}

bool IstSymbol(const LOGFONT& lf) {
    // One byte longer than the field, so the face name is terminated even when all LF_FACESIZE
    // bytes are used.
    char face[LF_FACESIZE + 1] = {};
    std::memcpy(face, lf.lfFaceName, LF_FACESIZE);
    return lf.lfCharSet == SYMBOL_CHARSET || Klein(face) == "symbol";
}

// The average character width as the window system reports it for these faces: the lower-case
// letters and the blank weighted by their frequency in text. The font files' own average runs
// over all their glyphs and is far wider.
double MittlereBreite(const TSchriftMasse& m) {
    // Weights for 'a' to 'z'; with the blank's 166 they add up to 1000, so dividing by 1000 gives
    // a weighted mean, and the division by 64 turns 1/64 units into reference pixels.
    static const int gewichte[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                     56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
    double summe = 166 * m.breite[' '] / 64.0;
    for (int i = 0; i < 26; ++i) {
        summe += gewichte[i] * m.breite['a' + i] / 64.0;
    }
    return summe / 1000.0;
}

const TSchriftMasse& Masse(const std::string& familie, int gewicht, bool kursiv, bool symbol) {
    // The bold threshold comes from the family's first entry in the table, or FW_SEMIBOLD (600)
    // when the family has none, so with that default a weight of 600 already selects the bold
    // face.
    int fettAb = FW_SEMIBOLD;
    for (std::size_t i = 0; i < kSchriftMasseAnzahl; ++i) {
        if (familie == kSchriftMasse[i].familie) {
            fettAb = kSchriftMasse[i].fettAb;
            break;
        }
    }
    bool fett = gewicht >= fettAb;
    const TSchriftMasse* ersatz = &kSchriftMasse[0];
    for (std::size_t i = 0; i < kSchriftMasseAnzahl; ++i) {
        const TSchriftMasse& m = kSchriftMasse[i];
        if (familie == m.familie && m.fett == fett && m.kursiv == kursiv && m.symbol == symbol) {
            return m;
        }
        // The fallback is the Liberation Sans entry with the same bold, italic and symbol flags;
        // when there is none, the table's first entry is returned.
        if (std::strcmp(m.familie, "Liberation Sans") == 0 && m.fett == fett &&
            m.kursiv == kursiv && m.symbol == symbol) {
            ersatz = &m;
        }
    }
    return *ersatz;
}

} // namespace

std::string SchriftFamilie(const LOGFONT& lf) {
    char face[LF_FACESIZE + 1] = {};
    std::memcpy(face, lf.lfFaceName, LF_FACESIZE);
    std::string f = Klein(face);
    if (f == "arial" || f == "helvetica" || f == "symbol" || f == "ms sans serif" ||
        f == "ms shell dlg" || f == "ms shell dlg 2" || f == "microsoft sans serif" ||
        f == "system" || f == "tahoma" || f.empty()) {
        // The dialog font and the symbol font's base: Arial's metrics.
        if (f.empty() && (lf.lfPitchAndFamily & 0xF0) == FF_ROMAN) {
            return "Liberation Serif";
        }
        if (f.empty() && ((lf.lfPitchAndFamily & 0xF0) == FF_MODERN ||
                          (lf.lfPitchAndFamily & 0x03) == FIXED_PITCH)) {
            return "Liberation Mono";
        }
        return "Liberation Sans";
    }
    if (f == "arial narrow" || f == "liberation sans narrow") {
        return "Liberation Sans Narrow";
    }
    if (f == "times new roman" || f == "times" || f == "liberation serif") {
        return "Liberation Serif";
    }
    if (f == "courier new" || f == "courier" || f == "fixedsys" || f == "terminal" ||
        f == "liberation mono") {
        return "Liberation Mono";
    }
    if (f == "liberation sans") {
        return "Liberation Sans";
    }
    // Any other face: the family of its kind, so that it measures the same everywhere.
    switch (lf.lfPitchAndFamily & 0xF0) {
    case FF_ROMAN:
        return "Liberation Serif";
    case FF_MODERN:
        return "Liberation Mono";
    default:
        return "Liberation Sans";
    }
}

const TSchriftInfo& SchriftInfo(const LOGFONT& lf) {
    static std::mutex sperre;
    static std::map<std::string, TSchriftInfo> zwischenspeicher;
    LOGFONT schluesselLf = lf;
    schluesselLf.lfFaceName[LF_FACESIZE - 1] = 0;
    // The cache key is the raw bytes of the LOGFONT. The last face byte is zeroed so a face
    // without a terminator still gives a bounded key.
    std::string schluessel(reinterpret_cast<const char*>(&schluesselLf), sizeof schluesselLf);
    std::lock_guard lock(sperre);
    auto it = zwischenspeicher.find(schluessel);
    if (it != zwischenspeicher.end()) {
        return it->second;
    }
    TSchriftInfo si;
    si.symbol = IstSymbol(lf);
    // Zero or negative weights count as FW_NORMAL; others are clamped to 100 to 900.
    int gewicht = lf.lfWeight <= 0 ? FW_NORMAL : std::clamp(int(lf.lfWeight), 100, 900);
    const TSchriftMasse& m = Masse(SchriftFamilie(lf), gewicht, lf.lfItalic != 0, si.symbol);
    si.masse = &m;
    double ascent = m.ascent / 64.0, descent = m.descent / 64.0;
    double zelle = ascent + descent;
    // Negative: character height; positive: cell height; zero: a default height of 12 units.
    double em = lf.lfHeight < 0   ? -double(lf.lfHeight)
                : lf.lfHeight > 0 ? double(lf.lfHeight) * kReferenzPixel / zelle
                                  : 12.0;
    si.em = em;
    // With em 16 the factor is 16 / 512 = 0.03125 logical units per reference pixel.
    si.faktor = em / kReferenzPixel;
    si.ascentRef = ascent;
    si.ascent = ascent * si.faktor;
    si.descent = descent * si.faktor;
    si.leading = std::max(0.0, m.leading / 64.0 * si.faktor);
    si.mittlereBreite = MittlereBreite(m) * si.faktor;
    si.maxBreite = m.maxBreite / 64.0 * si.faktor;
    // A requested width stretches only the horizontal measures; TextBreite applies the same
    // dehnung.
    if (lf.lfWidth > 0 && si.mittlereBreite > 0) {
        si.dehnung = double(lf.lfWidth) / si.mittlereBreite;
        si.mittlereBreite *= si.dehnung;
        si.maxBreite *= si.dehnung;
    }
    // The returned reference stays valid because std::map nodes never move and no entry is ever
    // erased.
    return zwischenspeicher.emplace(schluessel, si).first->second;
}

std::string TextFuerSchrift(const TSchriftInfo& si, std::string_view ansi) {
    return si.symbol ? SymbolTextNachUtf8(ansi) : AnsiNachUtf8(ansi);
}

double TextBreite(const TSchriftInfo& si, std::string_view ansi) {
    long summe = 0;
    for (char c : ansi) {
        // The sum stays in 1/64 reference pixels until the end. For example, three bytes of width
        // 1024 give 3072 / 64 = 48 reference pixels, which is 1.5 units at factor 0.03125.
        summe += si.masse->breite[static_cast<unsigned char>(c)];
    }
    return summe / 64.0 * si.faktor * si.dehnung;
}
