#include "platform/kern/gdi.h"
#include "platform/kern/feld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

TPen::TPen(TColor farbe, int breite, int stil) {
    lp_.lopnStyle = UINT(stil);
    lp_.lopnWidth = {breite, 0};
    lp_.lopnColor = farbe;
}

TPen::TPen(int stockObjekt) {
    switch (stockObjekt) {
    case WHITE_PEN:
        *this = TPen(TColor::White, 0);
        break;
    case NULL_PEN:
        *this = TPen(TColor::Black, 0, PS_NULL);
        break;
    default:
        *this = TPen(TColor::Black, 0);
        break;
    }
}

bool TPen::operator==(const TPen& o) const {
    return std::memcmp(&lp_, &o.lp_, sizeof lp_) == 0;
}

TBrush::TBrush(TColor farbe) {
    lb_.lbStyle = BS_SOLID;
    lb_.lbColor = farbe;
}

TBrush::TBrush(TColor farbe, int schraffur) {
    lb_.lbStyle = BS_HATCHED;
    lb_.lbColor = farbe;
    lb_.lbHatch = schraffur;
}

TBrush TBrush::Stock(int stockObjekt) {
    switch (stockObjekt) {
    case LTGRAY_BRUSH:
        return TBrush(TColor(192, 192, 192));
    case GRAY_BRUSH:
        return TBrush(TColor(128, 128, 128));
    case DKGRAY_BRUSH:
        return TBrush(TColor(64, 64, 64));
    case BLACK_BRUSH:
        return TBrush(TColor::Black);
    case NULL_BRUSH: {
        LOGBRUSH lb{};
        lb.lbStyle = BS_NULL;
        return TBrush(lb);
    }
    default:
        return TBrush(TColor::White);
    }
}

bool TBrush::operator==(const TBrush& o) const {
    return std::memcmp(&lb_, &o.lb_, sizeof lb_) == 0;
}

TFont::TFont() : TFont("Arial", 0) {}

TFont::TFont(const LOGFONT& lf) : lf_(lf) {
    lf_.lfFaceName[LF_FACESIZE - 1] = 0;
}

TFont::TFont(const char* face, int hoehe, int breite, int escapement, int orientation, int gewicht,
             BYTE pitchAndFamily, BYTE italic, BYTE underline, BYTE strikeout, BYTE charSet) {
    lf_.lfHeight = hoehe;
    lf_.lfWidth = breite;
    lf_.lfEscapement = escapement;
    lf_.lfOrientation = orientation;
    lf_.lfWeight = gewicht;
    lf_.lfItalic = italic;
    lf_.lfUnderline = underline;
    lf_.lfStrikeOut = strikeout;
    lf_.lfCharSet = charSet;
    lf_.lfPitchAndFamily = pitchAndFamily;
    if (face) {
        FeldSetzen(lf_.lfFaceName, face);
    }
}

TFont TFont::Stock(int stockObjekt) {
    switch (stockObjekt) {
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
        return TFont("Courier New", 13, 0, 0, 0, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    case SYSTEM_FONT:
        return TFont("MS Sans Serif", 16, 0, 0, 0, FW_BOLD, VARIABLE_PITCH | FF_SWISS);
    default:
        // ANSI_VAR_FONT, DEFAULT_GUI_FONT
        return TFont("MS Sans Serif", 13, 0, 0, 0, FW_NORMAL, VARIABLE_PITCH | FF_SWISS);
    }
}

bool TFont::operator==(const TFont& o) const {
    return std::memcmp(&lf_, &o.lf_, offsetof(LOGFONT, lfFaceName)) == 0 &&
           std::strncmp(lf_.lfFaceName, o.lf_.lfFaceName, LF_FACESIZE) == 0;
}

TBitmap::TBitmap(int breite, int hoehe, TColor fuellung)
    : breite_(std::max(breite, 0)), hoehe_(std::max(hoehe, 0)),
      pixel_(std::make_shared<std::vector<COLORREF>>(size_t(breite_) * size_t(hoehe_),
                                                     COLORREF(fuellung))) {}

TColor TBitmap::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_ || !pixel_) {
        return TColor(0xFFFFFFFFu);
    }
    return (*pixel_)[size_t(y) * size_t(breite_) + size_t(x)];
}

void TBitmap::SetPixel(int x, int y, TColor c) {
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_) {
        return;
    }
    PixelSchreiben()[size_t(y) * size_t(breite_) + size_t(x)] = c;
}

const std::vector<COLORREF>& TBitmap::Pixel() const {
    static const std::vector<COLORREF> leer;
    return pixel_ ? *pixel_ : leer;
}

std::vector<COLORREF>& TBitmap::PixelSchreiben() {
    if (!pixel_) {
        pixel_ = std::make_shared<std::vector<COLORREF>>();
    } else if (pixel_.use_count() > 1) {
        pixel_ = std::make_shared<std::vector<COLORREF>>(*pixel_);
    }
    return *pixel_;
}

TRegion::TRegion(const TRect& r) {
    TRect n = r.Normalized();
    if (!n.IsEmpty()) {
        rechtecke_.push_back(n);
    }
}

TRegion TRegion::Polygon(const TPoint* punkte, int anzahl, int fuellModus) {
    TRegion r;
    if (!punkte || anzahl < 3) {
        return r;
    }
    LONG oben = punkte[0].y, unten = punkte[0].y;
    for (int i = 1; i < anzahl; ++i) {
        oben = std::min(oben, punkte[i].y);
        unten = std::max(unten, punkte[i].y);
    }
    // One row of pixels at a time: where the edges cross the row's centre line.
    for (LONG y = oben; y < unten; ++y) {
        double mitte = y + 0.5;
        std::vector<std::pair<double, int>> schnitte;
        for (int i = 0; i < anzahl; ++i) {
            const TPoint& a = punkte[i];
            const TPoint& b = punkte[(i + 1) % anzahl];
            if ((a.y <= mitte) == (b.y <= mitte)) {
                continue;
            }
            double x = a.x + (mitte - a.y) * double(b.x - a.x) / double(b.y - a.y);
            schnitte.emplace_back(x, b.y > a.y ? 1 : -1);
        }
        std::sort(schnitte.begin(), schnitte.end());
        int windung = 0;
        for (size_t k = 0; k + 1 < schnitte.size(); ++k) {
            windung += schnitte[k].second;
            bool innen = fuellModus == WINDING ? windung != 0 : (k % 2) == 0;
            if (!innen) {
                continue;
            }
            LONG x0 = LONG(std::ceil(schnitte[k].first - 0.5));
            LONG x1 = LONG(std::ceil(schnitte[k + 1].first - 0.5));
            if (x0 < x1) {
                r |= TRect(x0, y, x1, y + 1);
            }
        }
    }
    return r;
}

int TRegion::Art() const {
    if (rechtecke_.empty()) {
        return NULLREGION;
    }
    return rechtecke_.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

TRect TRegion::Umriss() const {
    TRect u;
    for (const TRect& r : rechtecke_) {
        u = u | r;
    }
    return u;
}

bool TRegion::Enthaelt(const TPoint& p) const {
    for (const TRect& r : rechtecke_) {
        if (r.Contains(p)) {
            return true;
        }
    }
    return false;
}

TRegion& TRegion::operator&=(const TRegion& o) {
    std::vector<TRect> neu;
    for (const TRect& a : rechtecke_) {
        for (const TRect& b : o.rechtecke_) {
            TRect s = a & b;
            if (!s.IsEmpty()) {
                neu.push_back(s);
            }
        }
    }
    rechtecke_ = std::move(neu);
    Vereinfachen();
    return *this;
}

TRegion& TRegion::operator-=(const TRect& rr) {
    TRect r = rr.Normalized();
    std::vector<TRect> neu;
    for (const TRect& a : rechtecke_) {
        TRect s = a & r;
        if (s.IsEmpty()) {
            neu.push_back(a);
            continue;
        }
        // Up to four pieces: the band above, the band below, and left and right of the hole.
        if (a.top < s.top) {
            neu.emplace_back(a.left, a.top, a.right, s.top);
        }
        if (s.bottom < a.bottom) {
            neu.emplace_back(a.left, s.bottom, a.right, a.bottom);
        }
        if (a.left < s.left) {
            neu.emplace_back(a.left, s.top, s.left, s.bottom);
        }
        if (s.right < a.right) {
            neu.emplace_back(s.right, s.top, a.right, s.bottom);
        }
    }
    rechtecke_ = std::move(neu);
    Vereinfachen();
    return *this;
}

TRegion& TRegion::operator|=(const TRect& rr) {
    TRect r = rr.Normalized();
    if (r.IsEmpty()) {
        return *this;
    }
    *this -= r;
    rechtecke_.push_back(r);
    Vereinfachen();
    return *this;
}

// Joins rectangles that together form a rectangle, so that a region that covers a rectangle
// reports itself as simple.
void TRegion::Vereinfachen() {
    bool geaendert = true;
    while (geaendert) {
        geaendert = false;
        for (size_t i = 0; i < rechtecke_.size() && !geaendert; ++i) {
            for (size_t j = i + 1; j < rechtecke_.size() && !geaendert; ++j) {
                TRect& a = rechtecke_[i];
                const TRect& b = rechtecke_[j];
                bool waagrecht = a.top == b.top && a.bottom == b.bottom &&
                                 (a.right == b.left || b.right == a.left);
                bool senkrecht = a.left == b.left && a.right == b.right &&
                                 (a.bottom == b.top || b.bottom == a.top);
                if (waagrecht || senkrecht) {
                    a = a | b;
                    rechtecke_.erase(rechtecke_.begin() + std::ptrdiff_t(j));
                    geaendert = true;
                }
            }
        }
    }
}

std::string SymbolTextNachUtf8(std::string_view symbolText) {
    // The Latin letters of the symbol encoding, A to Z and a to z.
    static const char16_t gross[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι',
                                       u'ϑ', u'Κ', u'Λ', u'Μ', u'Ν', u'Ο', u'Π', u'Θ', u'Ρ',
                                       u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
    static const char16_t klein[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι',
                                       u'ϕ', u'κ', u'λ', u'μ', u'ν', u'ο', u'π', u'θ', u'ρ',
                                       u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
    std::string s;
    for (char c : symbolText) {
        auto b = static_cast<unsigned char>(c);
        char16_t u = b;
        if (b >= 'A' && b <= 'Z') {
            u = gross[b - 'A'];
        } else if (b >= 'a' && b <= 'z') {
            u = klein[b - 'a'];
        } else {
            switch (b) {
            case 0x22:
                u = u'∀';
                break;
            case 0x24:
                u = u'∃';
                break;
            case 0x27:
                u = u'∋';
                break;
            case 0x2A:
                u = u'∗';
                break;
            case 0x2D:
                u = u'−';
                break;
            case 0x40:
                u = u'≅';
                break;
            case 0x5C:
                u = u'∴';
                break;
            case 0x5E:
                u = u'⊥';
                break;
            case 0x60:
                u = u'‾';
                break;
            case 0x7E:
                u = u'∼';
                break;
            case 0xA2:
                u = u'′';
                break;
            case 0xA3:
                u = u'≤';
                break;
            case 0xA5:
                u = u'∞';
                break;
            case 0xAE:
                u = u'←';
                break;
            case 0xAD:
                u = u'↑';
                break;
            case 0xAF:
                u = u'↓';
                break;
            case 0xAB:
                u = u'↔';
                break;
            case 0xB0:
                u = u'°';
                break;
            case 0xB1:
                u = u'±';
                break;
            case 0xB2:
                u = u'″';
                break;
            case 0xB3:
                u = u'≥';
                break;
            case 0xB4:
                u = u'×';
                break;
            case 0xB5:
                u = u'∝';
                break;
            case 0xB6:
                u = u'∂';
                break;
            case 0xB7:
                u = u'•';
                break;
            case 0xB8:
                u = u'÷';
                break;
            case 0xB9:
                u = u'≠';
                break;
            case 0xBA:
                u = u'≡';
                break;
            case 0xBB:
                u = u'≈';
                break;
            case 0xBC:
                u = u'…';
                break;
            case 0xC5:
                u = u'⊕';
                break;
            case 0xD1:
                u = u'∇';
                break;
            case 0xD5:
                u = u'∏';
                break;
            case 0xD6:
                u = u'√';
                break;
            case 0xD7:
                u = u'⋅';
                break;
            case 0xE5:
                u = u'∑';
                break;
            case 0xF2:
                u = u'∫';
                break;
            default:
                if (b >= 0x80) {
                    u = u'?';
                }
                break;
            }
        }
        if (u < 0x80) {
            s += char(u);
        } else if (u < 0x800) {
            s += char(0xC0 | (u >> 6));
            s += char(0x80 | (u & 0x3F));
        } else {
            s += char(0xE0 | (u >> 12));
            s += char(0x80 | ((u >> 6) & 0x3F));
            s += char(0x80 | (u & 0x3F));
        }
    }
    return s;
}
