// Drawing objects of the window system: pens, brushes, fonts, bitmaps and regions, with the
// constants and logical records (LOGPEN, LOGBRUSH, LOGFONT) the suite's code stores and reads.
// Objects are values: a device context keeps a copy of what is selected into it.
#pragma once

#include "platform/kern/geometrie.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Pen styles.
enum : int {
    PS_SOLID = 0,
    PS_DASH = 1,
    PS_DOT = 2,
    PS_DASHDOT = 3,
    PS_DASHDOTDOT = 4,
    PS_NULL = 5,
    PS_INSIDEFRAME = 6,
};

// Brush styles and hatch kinds.
enum : int {
    BS_SOLID = 0,
    BS_NULL = 1,
    BS_HOLLOW = 1,
    BS_HATCHED = 2,
};
enum : int {
    HS_HORIZONTAL = 0,
    HS_VERTICAL = 1,
    HS_FDIAGONAL = 2,
    HS_BDIAGONAL = 3,
    HS_CROSS = 4,
    HS_DIAGCROSS = 5,
};

// Font weights, character sets, pitch and family.
enum : int {
    FW_DONTCARE = 0,
    FW_THIN = 100,
    FW_LIGHT = 300,
    FW_NORMAL = 400,
    FW_MEDIUM = 500,
    FW_SEMIBOLD = 600,
    FW_BOLD = 700,
    FW_HEAVY = 900,
};
enum : int {
    ANSI_CHARSET = 0,
    DEFAULT_CHARSET = 1,
    SYMBOL_CHARSET = 2,
};
enum : int {
    DEFAULT_PITCH = 0,
    FIXED_PITCH = 1,
    VARIABLE_PITCH = 2,
    FF_DONTCARE = 0x00,
    FF_ROMAN = 0x10,
    FF_SWISS = 0x20,
    FF_MODERN = 0x30,
};

// Stock objects.
enum : int {
    WHITE_BRUSH = 0,
    LTGRAY_BRUSH = 1,
    GRAY_BRUSH = 2,
    DKGRAY_BRUSH = 3,
    BLACK_BRUSH = 4,
    NULL_BRUSH = 5,
    HOLLOW_BRUSH = 5,
    WHITE_PEN = 6,
    BLACK_PEN = 7,
    NULL_PEN = 8,
    OEM_FIXED_FONT = 10,
    ANSI_FIXED_FONT = 11,
    ANSI_VAR_FONT = 12,
    SYSTEM_FONT = 13,
    DEFAULT_GUI_FONT = 17,
};

// Background modes, fill modes, mapping modes.
enum : int {
    TRANSPARENT = 1,
    OPAQUE = 2,
};
enum : int {
    ALTERNATE = 1,
    WINDING = 2,
};
enum : int {
    MM_TEXT = 1,
    MM_ANISOTROPIC = 8,
    MM_ISOTROPIC = 7,
};

// Text alignment of TextOut.
enum : UINT {
    TA_NOUPDATECP = 0,
    TA_UPDATECP = 1,
    TA_LEFT = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_TOP = 0,
    TA_BOTTOM = 8,
    TA_BASELINE = 24,
};

// DrawText formats.
enum : UINT {
    DT_TOP = 0x0000,
    DT_LEFT = 0x0000,
    DT_CENTER = 0x0001,
    DT_RIGHT = 0x0002,
    DT_VCENTER = 0x0004,
    DT_BOTTOM = 0x0008,
    DT_WORDBREAK = 0x0010,
    DT_SINGLELINE = 0x0020,
    DT_EXPANDTABS = 0x0040,
    DT_NOCLIP = 0x0100,
    DT_EXTERNALLEADING = 0x0200,
    DT_CALCRECT = 0x0400,
    DT_NOPREFIX = 0x0800,
};

// Region types, also the results of the clipping calls.
enum : int {
    ERROR = 0,
    NULLREGION = 1,
    SIMPLEREGION = 2,
    COMPLEXREGION = 3,
};

// Ways of combining a region with the clip region.
enum : int {
    RGN_AND = 1,
    RGN_OR = 2,
    RGN_DIFF = 4,
    RGN_COPY = 5,
};

// Device capabilities.
enum : int {
    HORZSIZE = 4,
    VERTSIZE = 6,
    HORZRES = 8,
    VERTRES = 10,
    BITSPIXEL = 12,
    PLANES = 14,
    NUMCOLORS = 24,
    LOGPIXELSX = 88,
    LOGPIXELSY = 90,
};

// Raster operations of BitBlt.
enum : DWORD {
    SRCCOPY = 0x00CC0020,
    SRCPAINT = 0x00EE0086,
    SRCAND = 0x008800C6,
    SRCINVERT = 0x00660046,
    BLACKNESS = 0x00000042,
    WHITENESS = 0x00FF0062,
};

enum : int {
    LF_FACESIZE = 32,
};

#pragma pack(push, 1)
struct POINT {
    LONG x;
    LONG y;
};
struct LOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;
    COLORREF lopnColor;
};
struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    LONG lbHatch;
};
struct LOGFONT {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};
#pragma pack(pop)
static_assert(sizeof(LOGPEN) == 16);
static_assert(sizeof(LOGBRUSH) == 12);
static_assert(sizeof(LOGFONT) == 60);
static_assert(offsetof(LOGFONT, lfFaceName) == 28);

struct TEXTMETRIC {
    LONG tmHeight = 0;
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmInternalLeading = 0;
    LONG tmExternalLeading = 0;
    LONG tmAveCharWidth = 0;
    LONG tmMaxCharWidth = 0;
    LONG tmWeight = 0;
    BYTE tmItalic = 0;
    BYTE tmUnderlined = 0;
    BYTE tmStruckOut = 0;
    BYTE tmCharSet = 0;
    BYTE tmPitchAndFamily = 0;
};

// A pen. Width 0 draws one device pixel wide; wider pens are logical units.
class TPen {
public:
    TPen() : TPen(TColor::Black, 1) {}
    explicit TPen(TColor farbe, int breite = 1, int stil = PS_SOLID);
    explicit TPen(const LOGPEN& lp) : lp_(lp) {}
    explicit TPen(int stockObjekt);
    bool GetObject(LOGPEN& lp) const {
        lp = lp_;
        return true;
    }
    const LOGPEN& Log() const { return lp_; }
    int Stil() const { return int(lp_.lopnStyle); }
    int Breite() const { return lp_.lopnWidth.x; }
    TColor Farbe() const { return lp_.lopnColor; }
    bool operator==(const TPen& o) const;

private:
    LOGPEN lp_{};
};

// A brush: solid, hollow or hatched. Hatches are drawn as lines 8 logical units apart, so that
// they look the same on screen and paper.
class TBrush {
public:
    TBrush() : TBrush(TColor::White) {}
    explicit TBrush(TColor farbe);
    TBrush(TColor farbe, int schraffur);
    explicit TBrush(const LOGBRUSH& lb) : lb_(lb) {}
    static TBrush Stock(int stockObjekt);
    bool GetObject(LOGBRUSH& lb) const {
        lb = lb_;
        return true;
    }
    const LOGBRUSH& Log() const { return lb_; }
    int Stil() const { return int(lb_.lbStyle); }
    TColor Farbe() const { return lb_.lbColor; }
    int Schraffur() const { return lb_.lbHatch; }
    bool operator==(const TBrush& o) const;

private:
    LOGBRUSH lb_{};
};

// A font described by a LOGFONT. Heights are logical units of the device context it is used
// on: negative is the character (em) height, positive the cell height, 0 a default height.
class TFont {
public:
    TFont();
    explicit TFont(const LOGFONT& lf);
    TFont(const char* face, int hoehe, int breite = 0, int escapement = 0, int orientation = 0,
          int gewicht = FW_NORMAL, BYTE pitchAndFamily = DEFAULT_PITCH | FF_DONTCARE,
          BYTE italic = 0, BYTE underline = 0, BYTE strikeout = 0, BYTE charSet = DEFAULT_CHARSET);
    static TFont Stock(int stockObjekt);
    bool GetObject(LOGFONT& lf) const {
        lf = lf_;
        return true;
    }
    const LOGFONT& Log() const { return lf_; }
    bool operator==(const TFont& o) const;

private:
    LOGFONT lf_{};
};

// A bitmap: 32-bit pixels (0x00RRGGBB in memory order of the platform), width x height.
class TBitmap {
public:
    TBitmap() = default;
    TBitmap(int breite, int hoehe, TColor fuellung = TColor::White);
    int Width() const { return breite_; }
    int Height() const { return hoehe_; }
    bool IsNull() const { return breite_ <= 0 || hoehe_ <= 0; }
    TColor GetPixel(int x, int y) const;
    void SetPixel(int x, int y, TColor c);
    // Rows top to bottom, COLORREF per pixel. Shared between copies until written.
    const std::vector<COLORREF>& Pixel() const;
    std::vector<COLORREF>& PixelSchreiben();

private:
    int breite_ = 0;
    int hoehe_ = 0;
    std::shared_ptr<std::vector<COLORREF>> pixel_;
};

// A region of device units as a set of disjoint rectangles.
class TRegion {
public:
    TRegion() = default;
    explicit TRegion(const TRect& r);
    // The pixels whose centres lie inside the polygon (device units), by the fill rule
    // ALTERNATE or WINDING.
    static TRegion Polygon(const TPoint* punkte, int anzahl, int fuellModus = 1);
    const std::vector<TRect>& Rechtecke() const { return rechtecke_; }
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int Art() const;
    TRect Umriss() const;
    bool Enthaelt(const TPoint& p) const;
    TRegion& operator&=(const TRegion& o);
    TRegion& operator-=(const TRect& r);
    TRegion& operator|=(const TRect& r);

private:
    void Vereinfachen();
    std::vector<TRect> rechtecke_;
};

// Symbol-font text as Unicode (UTF-8): Latin letters become Greek, the operators their signs.
std::string SymbolTextNachUtf8(std::string_view symbolText);
