// The reference source of text metrics: fonts at one fixed pixel size, without hinting or
// kerning, so that widths are linear in the size and the same on every device.
#include "platform/qt/dc.h"
#include "platform/qt/dc_intern.h"
#include "platform/qt/qt_text.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

#include <cctype>
#include <cstring>
#include <map>
#include <string>

namespace {

std::string Klein(const char* s) {
    std::string r;
    for (; *s; ++s) {
        r += char(std::tolower(static_cast<unsigned char>(*s)));
    }
    return r;
}

bool IstSymbol(const LOGFONT& lf) {
    return lf.lfCharSet == SYMBOL_CHARSET || Klein(lf.lfFaceName) == "symbol";
}

// The average character width as the window system reports it for these faces: the lower-case
// letters and the blank weighted by their frequency in text. The font files' own average runs
// over all their glyphs and is far wider.
double MittlereBreite(const QFontMetricsF& fm) {
    static const int gewichte[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                     56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
    double summe = 166 * fm.horizontalAdvance(QChar(' '));
    for (int i = 0; i < 26; ++i) {
        summe += gewichte[i] * fm.horizontalAdvance(QChar('a' + i));
    }
    return summe / 1000.0;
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
    if (f == "arial narrow") {
        return "Liberation Sans Narrow";
    }
    if (f == "times new roman" || f == "times") {
        return "Liberation Serif";
    }
    if (f == "courier new" || f == "courier" || f == "fixedsys" || f == "terminal") {
        return "Liberation Mono";
    }
    static const QStringList vorhanden = QFontDatabase::families();
    if (vorhanden.contains(QString::fromLatin1(face), Qt::CaseInsensitive)) {
        return face;
    }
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
    // Never freed: Qt fonts must not outlive the GUI object at program end.
    static auto& zwischenspeicher = *new std::map<std::string, TSchriftInfo>;
    LOGFONT schluesselLf = lf;
    schluesselLf.lfFaceName[LF_FACESIZE - 1] = 0;
    std::string schluessel(reinterpret_cast<const char*>(&schluesselLf), sizeof schluesselLf);
    auto it = zwischenspeicher.find(schluessel);
    if (it != zwischenspeicher.end()) {
        return it->second;
    }
    TSchriftInfo si;
    si.symbol = IstSymbol(lf);
    QFont f(QString::fromStdString(SchriftFamilie(lf)));
    f.setPixelSize(kReferenzPixel);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
    int gewicht = lf.lfWeight <= 0 ? FW_NORMAL : std::clamp(int(lf.lfWeight), 100, 900);
    f.setWeight(QFont::Weight(gewicht));
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);
    if (si.symbol) {
        // Greek letters must come from the face itself or a fallback, never as boxes.
        f.setStyleStrategy(QFont::PreferOutline);
    }
    si.font = f;
    si.metrik = std::make_shared<QFontMetricsF>(f);
    const QFontMetricsF& fm = *si.metrik;
    double zelle = fm.ascent() + fm.descent();
    // Negative: character height; positive: cell height; zero: a default height of 12 units.
    double em = lf.lfHeight < 0   ? -double(lf.lfHeight)
                : lf.lfHeight > 0 ? double(lf.lfHeight) * kReferenzPixel / zelle
                                  : 12.0;
    si.em = em;
    si.faktor = em / kReferenzPixel;
    si.ascentRef = fm.ascent();
    si.ascent = fm.ascent() * si.faktor;
    si.descent = fm.descent() * si.faktor;
    si.leading = std::max(0.0, fm.leading() * si.faktor);
    si.mittlereBreite = MittlereBreite(fm) * si.faktor;
    si.maxBreite = fm.maxWidth() * si.faktor;
    if (lf.lfWidth > 0 && si.mittlereBreite > 0) {
        si.dehnung = double(lf.lfWidth) / si.mittlereBreite;
        si.mittlereBreite *= si.dehnung;
        si.maxBreite *= si.dehnung;
    }
    return zwischenspeicher.emplace(schluessel, si).first->second;
}

QString TextFuerSchrift(const TSchriftInfo& si, std::string_view ansi) {
    if (si.symbol) {
        return QString::fromStdString(SymbolTextNachUtf8(ansi));
    }
    return ZuQString(ansi);
}

double TextBreite(const TSchriftInfo& si, const QString& text) {
    return si.metrik->horizontalAdvance(text) * si.faktor * si.dehnung;
}
