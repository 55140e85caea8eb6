/*
 * Implements a device context that keeps pen, brush, font, text modes, mapping and clipping state,
 * and turns each drawing call into a TDCPrimitiv handed to an exchangeable TDCAusgabe output. Form
 * snapshots the current objects and colours into a primitive, the drawing method fills in
 * geometry, and Ausgeben passes it together with the state z_ to the output, then moves it into
 * the attached recording if there is one. Coordinates in primitives stay logical, except for clip
 * regions and blit sources, which are converted to device units here. Text is measured through
 * SchriftInfo and TextBreite, and DrawText lays out prefixes, tabs, lines and word breaks before
 * drawing each piece through TextZeichnen. Measuring, recording and memory contexts differ only in
 * the output they are built on.
 */
#include "platform/kern/dc.h"
#include "platform/kern/schrift.h"
#include "platform/kern/zeichenwerte.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

int Runden(double v) {
    // Every pixel result in this file is rounded through this helper, so changing it changes all
    // mapped coordinates and text extents at once.
    return RundBegrenzt(v);
}

size_t Laenge(const char* text, int laenge) {
    // A null text counts as empty whatever length is passed.
    if (!text) {
        return 0;
    }
    // A negative length means the text is null-terminated and is measured with strlen; otherwise
    // the given count is used as is.
    return laenge < 0 ? std::strlen(text) : size_t(laenge);
}

// Output of a recording context: nothing is drawn.
class TLeereAusgabe : public TDCAusgabe {
public:
    // Keeps only the device size and resolution, so measuring and mapping work while drawing is
    // discarded.
    TLeereAusgabe(TSize g, int dpi) : groesse_(g), dpi_(dpi) {}
    TSize Geraetegroesse() const override { return groesse_; }
    int Aufloesung() const override { return dpi_; }
    void Zeichnen(const TDCZustand&, const TDCPrimitiv&) override {}

private:
    TSize groesse_;
    int dpi_;
};

// Output of a memory context without a painting backend: the selected bitmap, unchanged by
// drawing.
class TBitmapAusgabe : public TDCAusgabe {
public:
    // Both sides are raised to at least 1, so a zero or negative request still yields a 1 x 1
    // white bitmap.
    TBitmapAusgabe(int breite, int hoehe, int dpi)
        : bild_(std::max(breite, 1), std::max(hoehe, 1), TColor::White), dpi_(dpi) {}
    TSize Geraetegroesse() const override { return {bild_.Width(), bild_.Height()}; }
    int Aufloesung() const override { return dpi_; }
    void Zeichnen(const TDCZustand&, const TDCPrimitiv&) override {}
    void BildSetzen(const TBitmap& bild) override {
        // A null bitmap is replaced by a 1 x 1 white one, so the device size never drops to zero.
        bild_ = bild.IsNull() ? TBitmap(1, 1, TColor::White) : bild;
    }
    bool Ausschnitt(const TRect& geraet, TBitmap& bild) const override {
        // Normalizing first lets a rectangle given with swapped corners still copy out with
        // positive width and height.
        TRect r = geraet.Normalized();
        bild = TBitmap(r.Width(), r.Height());
        for (int y = 0; y < r.Height(); ++y) {
            for (int x = 0; x < r.Width(); ++x) {
                int qx = r.left + x, qy = r.top + y;
                // Pixels of the requested area lying outside the held bitmap are skipped and keep
                // whatever the new bitmap starts with; the copy still reports success.
                if (qx >= 0 && qy >= 0 && qx < bild_.Width() && qy < bild_.Height()) {
                    bild.SetPixel(x, y, bild_.GetPixel(qx, qy));
                }
            }
        }
        return true;
    }
    TColor Pixel(int gx, int gy) const override {
        // Off-bitmap positions answer CLR_INVALID rather than reading out of range.
        if (gx < 0 || gy < 0 || gx >= bild_.Width() || gy >= bild_.Height()) {
            return TColor(CLR_INVALID);
        }
        return bild_.GetPixel(gx, gy);
    }

private:
    TBitmap bild_;
    int dpi_;
};

TBildAusgabeFabrik& Fabrik() {
    // Function-local static so the factory starts out null until SetBildAusgabeFabrik installs
    // one.
    static TBildAusgabeFabrik f = nullptr;
    return f;
}

} // namespace

TBildAusgabeFabrik SetBildAusgabeFabrik(TBildAusgabeFabrik fabrik) {
    // Returns the previous factory, so a caller can put it back later.
    TBildAusgabeFabrik alt = Fabrik();
    Fabrik() = fabrik;
    return alt;
}

std::unique_ptr<TDCAusgabe> BildAusgabe(int breite, int hoehe, int aufloesung) {
    // With a factory installed, painting memory contexts come from it; otherwise the plain bitmap
    // output is used, which draws nothing.
    if (Fabrik()) {
        return Fabrik()(breite, hoehe, aufloesung);
    }
    return std::make_unique<TBitmapAusgabe>(breite, hoehe, aufloesung);
}

double TDCZustand::SkalaX() const {
    // A zero window extent yields scale 1.0 instead of dividing by zero.
    return fensterExt.cx ? double(viewportExt.cx) / double(fensterExt.cx) : 1.0;
}
double TDCZustand::SkalaY() const {
    return fensterExt.cy ? double(viewportExt.cy) / double(fensterExt.cy) : 1.0;
}
double TDCZustand::GeraetX(double x) const {
    // Example: window origin 10, viewport extent 2 over window extent 1, viewport origin 5:
    // logical 15 maps to (15 - 10) * 2 + 5 = 15.
    return (x - fensterOrg.x) * SkalaX() + viewportOrg.x;
}
double TDCZustand::GeraetY(double y) const {
    return (y - fensterOrg.y) * SkalaY() + viewportOrg.y;
}

bool TDCAusgabe::Ausschnitt(const TRect&, TBitmap&) const {
    // Default for outputs that cannot read back pixels; StretchBlt treats false as failure.
    return false;
}
TColor TDCAusgabe::Pixel(int, int) const {
    // Default for outputs without pixels: every position reads as CLR_INVALID.
    return TColor(CLR_INVALID);
}
void TDCAusgabe::BildSetzen(const TBitmap&) {}

// Returns copies of the recorded text primitives in recording order.
std::vector<TDCPrimitiv> TDCAufzeichnung::Texte() const {
    std::vector<TDCPrimitiv> r;
    for (const auto& p : primitive_) {
        if (p.art == TPrimitivArt::Text) {
            r.push_back(p);
        }
    }
    return r;
}

// Same filter as Texte, for line primitives.
std::vector<TDCPrimitiv> TDCAufzeichnung::Linien() const {
    std::vector<TDCPrimitiv> r;
    for (const auto& p : primitive_) {
        if (p.art == TPrimitivArt::Linie) {
            r.push_back(p);
        }
    }
    return r;
}

// One SaveDC level: the whole mapping and clip state plus everything Form and text alignment read.
struct TDC::TGespeichert {
    TDCZustand z;
    TPoint position;
    TPen pen;
    TBrush brush;
    TFont font;
    int hgModus;
    TColor hgFarbe, textFarbe;
    UINT textAusrichtung;
};

// The initial black pen of width 0, white brush and system font are also kept in pen0_, brush0_
// and font0_ as the targets of the Restore methods.
TDC::TDC(std::unique_ptr<TDCAusgabe> ausgabe)
    : ausgabe_(std::move(ausgabe)), pen_(TColor::Black, 0), pen0_(pen_), brush_(TColor::White),
      brush0_(brush_), font_(TFont::Stock(SYSTEM_FONT)), font0_(font_) {}

TDC::~TDC() = default;

void TDC::Ausgeben(TDCPrimitiv& p) {
    // The output sees the primitive before the recording moves it away, so p is left moved-from
    // and callers must not use it afterwards.
    ausgabe_->Zeichnen(z_, p);
    // The primitive is made for this one call: the recording takes it over.
    if (aufzeichnung_) {
        aufzeichnung_->Hinzufuegen(std::move(p));
    }
}

TDCPrimitiv TDC::Form(TPrimitivArt art) const {
    // Snapshot of the current pen, brush, font, text colour and background settings; later
    // SelectObject calls do not change primitives already made.
    TDCPrimitiv p;
    p.art = art;
    p.pen = pen_;
    p.brush = brush_;
    p.font = font_;
    p.farbe = textFarbe_;
    p.hgModus = hgModus_;
    p.hgFarbe = hgFarbe_;
    return p;
}

void TDC::SeitentexteSetzen(bool an, char tausender, char dezimal) {
    // When on, text drawing passes through NichtEndlicheErsetzen, DrawText stops stripping "&"
    // prefixes, and lines too wide are handed to ZahlEinpassen with these separators.
    seitentexte_ = an;
    tausender_ = tausender;
    dezimal_ = dezimal;
}

// Current position and lines.

bool TDC::MoveTo(int x, int y) {
    // Only moves the pen position; nothing is output.
    position_ = {x, y};
    return true;
}

bool TDC::MoveTo(const TPoint& p, TPoint& alt) {
    // The old position is reported before the move.
    alt = position_;
    return MoveTo(p);
}

bool TDC::GetCurrentPosition(TPoint& p) const {
    p = position_;
    return true;
}

bool TDC::LineTo(int x, int y) {
    TDCPrimitiv p = Form(TPrimitivArt::Linie);
    // The line runs from the current position in logical units; the output gets z_ to map it.
    p.punkte = {position_, TPoint(x, y)};
    // The end point becomes the new current position, so consecutive LineTo calls chain.
    position_ = {x, y};
    Ausgeben(p);
    return true;
}

// Objects.

void TDC::SelectObject(const TPen& pen) {
    pen_ = pen;
}
void TDC::SelectObject(const TBrush& brush) {
    brush_ = brush;
}
void TDC::SelectObject(const TFont& font) {
    font_ = font;
}

bool TDC::SelectStockObject(int index) {
    // Only the listed stock indices are accepted; any other index returns false and leaves pen,
    // brush and font as they were.
    switch (index) {
    case WHITE_BRUSH:
    case LTGRAY_BRUSH:
    case GRAY_BRUSH:
    case DKGRAY_BRUSH:
    case BLACK_BRUSH:
    case NULL_BRUSH:
        brush_ = TBrush::Stock(index);
        return true;
    case WHITE_PEN:
    case BLACK_PEN:
    case NULL_PEN:
        // Stock pens are built from the index itself, whereas brushes and fonts come from their
        // Stock factories.
        pen_ = TPen(index);
        return true;
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT:
        font_ = TFont::Stock(index);
        return true;
    default:
        return false;
    }
}

void TDC::RestorePen() {
    // Returns to the constructor's defaults, not to anything selected later or saved by SaveDC.
    pen_ = pen0_;
}
void TDC::RestoreBrush() {
    brush_ = brush0_;
}
void TDC::RestoreFont() {
    font_ = font0_;
}
void TDC::RestoreObjects() {
    // Restores pen, brush and font together; TMemoryDC extends this to the bitmap.
    RestorePen();
    RestoreBrush();
    RestoreFont();
}

int TDC::SaveDC() {
    // Pushes a full snapshot of the state listed in TGespeichert.
    gespeichert_.push_back(
        {z_, position_, pen_, brush_, font_, hgModus_, hgFarbe_, textFarbe_, textAusrichtung_});
    // The returned level counts from 1, matching the positive levels RestoreDC accepts.
    return int(gespeichert_.size());
}

bool TDC::RestoreDC(int stufe) {
    int n = int(gespeichert_.size());
    // Negative levels count back from the top: with three saved levels, -1 selects 3 and -3
    // selects 1; level 0 maps to 0 and is rejected.
    int ziel = stufe < 0 ? n + stufe + 1 : stufe;
    if (ziel < 1 || ziel > n) {
        return false;
    }
    const TGespeichert& g = gespeichert_[size_t(ziel - 1)];
    z_ = g.z;
    position_ = g.position;
    pen_ = g.pen;
    brush_ = g.brush;
    font_ = g.font;
    hgModus_ = g.hgModus;
    hgFarbe_ = g.hgFarbe;
    textFarbe_ = g.textFarbe;
    textAusrichtung_ = g.textAusrichtung;
    // The restored level and every level above it are dropped, so the same level cannot be
    // restored twice.
    gespeichert_.resize(size_t(ziel - 1));
    return true;
}

// Coordinates.

int TDC::SetMapMode(int mode) {
    int alt = z_.mapMode;
    // Only the text, isotropic and anisotropic modes are supported; any other mode returns 0 and
    // leaves the state unchanged.
    if (mode != MM_TEXT && mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC) {
        return 0;
    }
    z_.mapMode = mode;
    if (mode == MM_TEXT) {
        // Text mode is one logical unit per device unit, so both extents are reset.
        z_.fensterExt = {1, 1};
        z_.viewportExt = {1, 1};
    } else if (mode == MM_ISOTROPIC) {
        // Entering isotropic mode immediately equalizes the current extents; anisotropic keeps
        // them as they are.
        IsotropAnpassen();
    }
    return alt;
}

bool TDC::SetWindowOrg(const TPoint& p, TPoint* alt) {
    // The old origin is reported only when a pointer is given.
    if (alt) {
        *alt = z_.fensterOrg;
    }
    z_.fensterOrg = p;
    return true;
}

bool TDC::SetViewportOrg(const TPoint& p, TPoint* alt) {
    if (alt) {
        *alt = z_.viewportOrg;
    }
    z_.viewportOrg = p;
    return true;
}

bool TDC::OffsetViewportOrg(const TPoint& d, TPoint* alt) {
    // Shifts the origin by d through SetViewportOrg, so the old value is reported the same way.
    return SetViewportOrg({z_.viewportOrg.x + d.x, z_.viewportOrg.y + d.y}, alt);
}

bool TDC::OffsetWindowOrg(const TPoint& d, TPoint* alt) {
    return SetWindowOrg({z_.fensterOrg.x + d.x, z_.fensterOrg.y + d.y}, alt);
}

// The extents count only in the two scalable modes, as in the window system.
bool TDC::SetWindowExt(const TSize& s, TSize* alt) {
    // The old extent is reported even in text mode, where the new one is then silently ignored
    // while still returning true.
    if (alt) {
        *alt = z_.fensterExt;
    }
    if (z_.mapMode == MM_TEXT) {
        return true;
    }
    // A zero component would make the scale undefined, so it is refused and the extent stays.
    if (s.cx == 0 || s.cy == 0) {
        return false;
    }
    z_.fensterExt = s;
    if (z_.mapMode == MM_ISOTROPIC) {
        IsotropAnpassen();
    }
    return true;
}

bool TDC::SetViewportExt(const TSize& s, TSize* alt) {
    if (alt) {
        *alt = z_.viewportExt;
    }
    if (z_.mapMode == MM_TEXT) {
        return true;
    }
    // Same rule as SetWindowExt: zero components are refused.
    if (s.cx == 0 || s.cy == 0) {
        return false;
    }
    z_.viewportExt = s;
    if (z_.mapMode == MM_ISOTROPIC) {
        IsotropAnpassen();
    }
    return true;
}

// Isotropic: one unit is as long across as down; the viewport extent with the larger ratio
// shrinks to the other's ratio, keeping its sign (pixels taken as square).
void TDC::IsotropAnpassen() {
    TSize& v = z_.viewportExt;
    const TSize& w = z_.fensterExt;
    // With any zero component there is no ratio to compare, so nothing changes.
    if (!w.cx || !w.cy || !v.cx || !v.cy) {
        return;
    }
    double xr = std::fabs(double(v.cx) / double(w.cx));
    double yr = std::fabs(double(v.cy) / double(w.cy));
    // Example: window 100 x 100 and viewport 400 x 200 give xr = 4 and yr = 2, so the viewport
    // width becomes 400 * 2 / 4 = 200; equal ratios change nothing.
    if (xr > yr) {
        int neu = int(std::floor(double(v.cx) * yr / xr + 0.5));
        // floor(v + 0.5) rounds half up; a result of zero becomes 1 or -1 in the old sign, so the
        // extent stays usable as a divisor.
        v.cx = neu ? neu : (v.cx >= 0 ? 1 : -1);
    } else if (yr > xr) {
        int neu = int(std::floor(double(v.cy) * xr / yr + 0.5));
        v.cy = neu ? neu : (v.cy >= 0 ? 1 : -1);
    }
}

bool TDC::LPtoDP(TPoint* punkte, int anzahl) const {
    for (int i = 0; i < anzahl; ++i) {
        // Converts in place, each point mapped and rounded separately.
        punkte[i] = {Runden(z_.GeraetX(punkte[i].x)), Runden(z_.GeraetY(punkte[i].y))};
    }
    return true;
}

bool TDC::DPtoLP(TPoint* punkte, int anzahl) const {
    // Inverse of GeraetX and GeraetY: undoes the viewport origin, divides by the scale and adds
    // the window origin.
    double sx = z_.SkalaX(), sy = z_.SkalaY();
    for (int i = 0; i < anzahl; ++i) {
        double x = (punkte[i].x - z_.viewportOrg.x) / sx + z_.fensterOrg.x;
        double y = (punkte[i].y - z_.viewportOrg.y) / sy + z_.fensterOrg.y;
        punkte[i] = {Runden(x), Runden(y)};
    }
    return true;
}

TRect TDC::LPtoDP(const TRect& r) const {
    // Only the two corners are mapped, so with a flipped axis the result can be unnormalized; the
    // clip functions normalize it.
    TPoint p[2] = {r.TopLeft(), r.BottomRight()};
    LPtoDP(p, 2);
    return {p[0], p[1]};
}

TRect TDC::DPtoLP(const TRect& r) const {
    TPoint p[2] = {r.TopLeft(), r.BottomRight()};
    DPtoLP(p, 2);
    return {p[0], p[1]};
}

int TDC::GetDeviceCaps(int index) const {
    // Sizes come from the output, so memory contexts report the selected bitmap and measuring
    // contexts the size given at construction.
    TSize g = ausgabe_->Geraetegroesse();
    int dpi = ausgabe_->Aufloesung();
    switch (index) {
    case HORZRES:
        return g.cx;
    case VERTRES:
        return g.cy;
    case HORZSIZE:
        // Millimetres from pixels at 25.4 mm per inch: 960 pixels at 96 dpi give 254.
        return Runden(g.cx * 25.4 / dpi);
    case VERTSIZE:
        return Runden(g.cy * 25.4 / dpi);
    case LOGPIXELSX:
    case LOGPIXELSY:
        return dpi;
    case BITSPIXEL:
        // Colour depth and planes are fixed answers, not read from the output.
        return 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return ausgabe_->Farbanzahl();
    default:
        // Indices not handled here report 0.
        return 0;
    }
}

// Modes and colours.

int TDC::SetBkMode(int mode) {
    int alt = hgModus_;
    // Anything other than transparent or opaque returns 0 and keeps the current mode.
    if (mode != TRANSPARENT && mode != OPAQUE) {
        return 0;
    }
    hgModus_ = mode;
    return alt;
}

TColor TDC::SetBkColor(TColor c) {
    TColor alt = hgFarbe_;
    hgFarbe_ = c;
    return alt;
}

TColor TDC::SetTextColor(TColor c) {
    TColor alt = textFarbe_;
    textFarbe_ = c;
    return alt;
}

UINT TDC::SetTextAlign(UINT flags) {
    UINT alt = textAusrichtung_;
    textAusrichtung_ = flags;
    return alt;
}

int TDC::SetPolyFillMode(int mode) {
    // The fill mode lives in z_, so it reaches the output with each primitive and is saved and
    // restored with the mapping state.
    int alt = z_.fuellModus;
    if (mode != ALTERNATE && mode != WINDING) {
        return 0;
    }
    z_.fuellModus = mode;
    return alt;
}

// Text.

TSize TDC::GetTextExtent(const char* text, int laenge) const {
    const TSchriftInfo& si = SchriftInfo(font_.Log());
    // Only the width depends on the text; the height is always the font's cell height, even for an
    // empty string.
    std::string_view s(text ? text : "", Laenge(text, laenge));
    TEXTMETRIC tm;
    GetTextMetrics(tm);
    return {Runden(TextBreite(si, s)), tm.tmHeight};
}

bool TDC::GetTextExtentPoint(const char* text, int laenge, TSize& s) const {
    s = GetTextExtent(text, laenge);
    return true;
}

bool TDC::GetTextMetrics(TEXTMETRIC& tm) const {
    const LOGFONT& lf = font_.Log();
    const TSchriftInfo& si = SchriftInfo(lf);
    // Clearing first leaves every field not set below at zero.
    tm = TEXTMETRIC{};
    tm.tmAscent = Runden(si.ascent);
    tm.tmDescent = Runden(si.descent);
    // The height is the sum of the separately rounded ascent and descent, so it can differ by one
    // from rounding their exact sum.
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    // Internal leading is what the cell has above the em size, clamped to zero when the em is
    // taller.
    tm.tmInternalLeading = std::max(0, tm.tmHeight - Runden(si.em));
    tm.tmExternalLeading = Runden(si.leading);
    // Average and maximum widths are kept at least 1, so the tab stops derived from the average
    // width are never zero.
    tm.tmAveCharWidth = std::max(1, Runden(si.mittlereBreite));
    tm.tmMaxCharWidth = std::max(1, Runden(si.maxBreite));
    // A font weight of 0 reports as FW_NORMAL.
    tm.tmWeight = lf.lfWeight ? lf.lfWeight : FW_NORMAL;
    tm.tmItalic = lf.lfItalic;
    tm.tmUnderlined = lf.lfUnderline;
    tm.tmStruckOut = lf.lfStrikeOut;
    tm.tmCharSet = lf.lfCharSet;
    tm.tmPitchAndFamily = lf.lfPitchAndFamily;
    return true;
}

// (x, y) is the reference point that the alignment names; the text runs along the font's
// escapement.
void TDC::TextZeichnen(double x, double y, std::string_view roh, UINT ausrichtung) {
    std::string geprueft;
    std::string_view text = roh;
    if (seitentexte_) {
        // The replaced text is held in geprueft, so the view text stays valid for the rest of the
        // call.
        geprueft = NichtEndlicheErsetzen(roh);
        text = geprueft;
    }
    const TSchriftInfo& si = SchriftInfo(font_.Log());
    double breite = TextBreite(si, text);
    TEXTMETRIC tm;
    GetTextMetrics(tm);
    TSize ext(Runden(breite), tm.tmHeight);

    double ax = 0;
    // TA_CENTER shares bits with TA_RIGHT, so centring must be tested with equality before the
    // right flag; ext.cx / 2 is integer division, e.g. 15 gives 7.
    if ((ausrichtung & TA_CENTER) == TA_CENTER) {
        ax = ext.cx / 2;
    } else if (ausrichtung & TA_RIGHT) {
        ax = ext.cx;
    }
    double ay = 0;
    // Likewise TA_BASELINE contains the TA_BOTTOM bit and is tested first; plain top alignment
    // leaves ay at 0.
    if ((ausrichtung & TA_BASELINE) == TA_BASELINE) {
        ay = tm.tmAscent;
    } else if (ausrichtung & TA_BOTTOM) {
        ay = tm.tmHeight;
    }
    int winkel = font_.Log().lfEscapement;
    // The escapement is in tenths of a degree: 900 becomes pi / 2.
    double w = winkel / 10.0 * std::numbers::pi / 180.0;
    double c = std::cos(w), s = std::sin(w);
    // Text stays upright on the device whatever the direction of the logical axes: along the
    // text (c, -s) and across it downwards (s, c) are device directions, turned into logical
    // ones by the signs of the mapping.
    double fx = z_.SkalaX() < 0 ? -1 : 1, fy = z_.SkalaY() < 0 ? -1 : 1;
    // Example: escapement 0 with positive scales gives along (1, 0) and across (0, 1); escapement
    // 900 gives along (0, -1) and across (1, 0).
    double lx = fx * c, ly = -fy * s; // along
    double qx = fx * s, qy = fy * c;  // across
    TDCPrimitiv p = Form(TPrimitivArt::Text);
    // The reference point is moved back by the alignment offsets to the cell's top-left corner;
    // with escapement 0, right alignment and width 50, p.x becomes x - 50.
    p.x = x - ax * lx - ay * qx;
    p.y = y - ax * ly - ay * qy;
    p.text = std::string(text);
    p.utf8 = TextFuerSchrift(si, text);
    p.breite = breite;
    p.ausdehnung = ext;
    p.winkel = winkel;
    // The cell's bounding box.
    double h = tm.tmHeight;
    // The four corners of the possibly turned cell: start, end of the baseline side, and both
    // moved across by the cell height.
    double ex[4] = {p.x, p.x + breite * lx, p.x + breite * lx + h * qx, p.x + h * qx};
    double ey[4] = {p.y, p.y + breite * ly, p.y + breite * ly + h * qy, p.y + h * qy};
    p.rechteck =
        TRect(Runden(*std::min_element(ex, ex + 4)), Runden(*std::min_element(ey, ey + 4)),
              Runden(*std::max_element(ex, ex + 4)), Runden(*std::max_element(ey, ey + 4)));
    Ausgeben(p);
}

bool TDC::TextOut(int x, int y, const char* text, int laenge) {
    std::string_view s(text ? text : "", Laenge(text, laenge));
    // With TA_UPDATECP the x and y arguments are ignored and the text starts at the current
    // position.
    if (textAusrichtung_ & TA_UPDATECP) {
        TSize ext = GetTextExtent(s.data(), int(s.size()));
        TextZeichnen(position_.x, position_.y, s, textAusrichtung_);
        // Centred text leaves the current position where it was.
        if ((textAusrichtung_ & TA_CENTER) == TA_CENTER) {
        } else if (textAusrichtung_ & TA_RIGHT) {
            // Right-aligned text moves the position left by its width, left-aligned text right by
            // it.
            position_.x -= ext.cx;
        } else {
            position_.x += ext.cx;
        }
        return true;
    }
    // Without TA_UPDATECP the current position is left untouched.
    TextZeichnen(x, y, s, textAusrichtung_);
    return true;
}

namespace {

// "&&" is one "&", "&x" shows x (the mnemonic is not underlined on pages).
std::string OhnePraefix(std::string_view s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        // An "&" followed by any character is skipped and that character kept, so "A&&B" becomes
        // "A&B".
        if (s[i] == '&' && i + 1 < s.size()) {
            ++i;
        } else if (s[i] == '&') {
            // A lone "&" at the very end is dropped.
            continue;
        }
        r += s[i];
    }
    return r;
}

} // namespace

// Text with tabs and without word breaks: every line is measured once, piece by piece between
// its tabs, and each piece is drawn at its tab stop (stops every eight average characters from
// the line's start). Pieces right of a clipping rectangle are not drawn at all, so that a long
// run of tabs costs no more than measuring it.
int TDC::TabTextZeichnen(const std::string& s, TRect& r, UINT format, const TEXTMETRIC& tm) {
    struct TStueck {
        long long x;
        std::string_view text;
    };
    struct TZeile {
        std::vector<TStueck> stuecke;
        long long breite = 0;
    };
    // The stop width is eight average characters; e.g. average width 7 gives stops every 56.
    const long long stopp = 8 * std::max(1, int(tm.tmAveCharWidth));
    std::vector<TZeile> zeilen(1);
    const bool eineZeile = (format & DT_SINGLELINE) != 0;
    size_t anfang = 0; // start of the piece being read
    // Records the piece since anfang at the line's width so far and adds its measured width; empty
    // pieces, such as between two tabs, are not stored.
    auto stueckEnde = [&](size_t ende) {
        TZeile& z = zeilen.back();
        if (ende > anfang) {
            std::string_view t(s.data() + anfang, ende - anfang);
            z.stuecke.push_back({z.breite, t});
            z.breite += GetTextExtent(t.data(), int(t.size())).cx;
        }
    };
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\t') {
            stueckEnde(i);
            // Moves to the next multiple of the stop strictly beyond the current width: 30 goes to
            // 56, and exactly 56 goes on to 112.
            zeilen.back().breite = (zeilen.back().breite / stopp + 1) * stopp;
            anfang = i + 1;
        } else if (c == '\r' || c == '\n') {
            stueckEnde(i);
            // A CR LF pair counts as one break.
            if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
                ++i;
            }
            anfang = i + 1;
            // On a single line a break only ends the piece; the text after it continues at the
            // same width on the same line.
            if (!eineZeile) {
                zeilen.emplace_back();
            }
        }
    }
    // The trailing piece after the last tab or break is recorded here.
    stueckEnde(s.size());

    const int zeilenHoehe =
        tm.tmHeight + ((format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
    if (format & DT_CALCRECT) {
        long long maxBreite = 0;
        for (const TZeile& z : zeilen) {
            maxBreite = std::max(maxBreite, z.breite);
        }
        // The width is capped at INT_MAX / 2 so a very long run of tabs cannot overflow the int
        // addition.
        r.right = r.left + int(std::min<long long>(maxBreite, INT_MAX / 2));
        r.bottom = r.top + int(zeilen.size()) * zeilenHoehe;
        return r.Height();
    }
    int y = r.top;
    if (eineZeile) {
        // Vertical centring and bottom alignment apply only to single-line text, as in the general
        // path.
        if (format & DT_VCENTER) {
            y = r.top + (r.Height() - zeilenHoehe) / 2;
        } else if (format & DT_BOTTOM) {
            y = r.bottom - zeilenHoehe;
        }
    }
    const bool clip = !(format & DT_NOCLIP);
    // Only the clip fields of this copy are put back afterwards, undoing the IntersectClipRect
    // below.
    TDCZustand gesichert = z_;
    if (clip) {
        IntersectClipRect(r);
    }
    for (const TZeile& z : zeilen) {
        long long x = r.left;
        if (format & DT_CENTER) {
            x = r.left + (r.Width() - z.breite) / 2;
        } else if (format & DT_RIGHT) {
            x = r.right - z.breite;
        }
        for (const TStueck& st : z.stuecke) {
            // Pieces in a line have rising offsets, so once one starts at or past the right edge
            // every later one does too.
            if (clip && x + st.x >= r.right) {
                break;
            }
            // Each piece is drawn top-left aligned at its stop, regardless of the context's text
            // alignment.
            TextZeichnen(double(x + st.x), y, st.text, TA_LEFT | TA_TOP);
        }
        y += zeilenHoehe;
    }
    if (clip) {
        z_.clipAktiv = gesichert.clipAktiv;
        z_.clip = gesichert.clip;
    }
    // Returns the height of all lines drawn, or the same height computed with DT_CALCRECT.
    return y - r.top;
}

int TDC::DrawText(const char* text, int laenge, const TRect& r, UINT format) {
    // Works on a copy with DT_CALCRECT removed, so the caller's constant rectangle is never
    // changed and the text is always drawn.
    TRect kopie = r;
    return DrawText(text, laenge, kopie, format & ~UINT(DT_CALCRECT));
}

int TDC::DrawText(const char* text, int laenge, TRect& r, UINT format) {
    std::string s(text ? text : "", Laenge(text, laenge));
    // Prefix stripping is skipped whenever page texts are on, even without DT_NOPREFIX.
    if (!(format & DT_NOPREFIX) && !seitentexte_) {
        s = OhnePraefix(s);
    }
    if (seitentexte_) {
        s = NichtEndlicheErsetzen(s);
    }
    TEXTMETRIC tm;
    GetTextMetrics(tm);
    // Tab text without word breaking goes to TabTextZeichnen; text with word breaking has its tabs
    // turned into blanks below instead.
    if ((format & DT_EXPANDTABS) && !(format & DT_WORDBREAK) && s.find('\t') != std::string::npos) {
        return TabTextZeichnen(s, r, format, tm);
    }
    if (format & DT_EXPANDTABS) {
        // Tab stops every eight average characters, counted from the start of each line. The
        // width so far is carried along and only the text since the last stop is measured,
        // so that expanding stays linear in the text.
        const int stopp = 8 * std::max(1, int(tm.tmAveCharWidth));
        const int blank = GetTextExtent(" ").cx;
        std::string t;
        t.reserve(s.size());
        long long w = 0;
        size_t gemessen = 0; // t up to here is counted in w
        for (char c : s) {
            if (c == '\t') {
                w += GetTextExtent(t.data() + gemessen, int(t.size() - gemessen)).cx;
                const long long ziel = (w / stopp + 1) * stopp;
                // Blanks up to the stop; a face without a blank's width gets one blank.
                const long long n =
                    std::max<long long>(1, blank > 0 ? (ziel - w + blank - 1) / blank : 1);
                t.append(size_t(n), ' ');
                // The carried width becomes 30 + 28 = 58, past the stop, so the next tab from here
                // aims at 112.
                w += n * std::max(0, blank);
                gemessen = t.size();
            } else if (c == '\r' || c == '\n') {
                t += c;
                // A line break starts counting again from zero for the next line.
                w = 0;
                gemessen = t.size();
            } else {
                t += c;
            }
        }
        s = std::move(t);
    }
    // Each line's width as GetTextExtent gives it, with the font looked up once for the whole
    // text rather than once for every word the line breaking tries.
    const TSchriftInfo& si = SchriftInfo(font_.Log());
    auto breite = [&si](const std::string& z) { return Runden(TextBreite(si, z)); };

    std::vector<std::string> zeilen;
    if (format & DT_SINGLELINE) {
        std::string z;
        for (char c : s) {
            // In single-line mode breaks are removed without putting anything in their place.
            if (c != '\r' && c != '\n') {
                z += c;
            }
        }
        zeilen.push_back(z);
    } else {
        std::vector<std::string> absaetze;
        std::string a;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '\r' || s[i] == '\n') {
                // Each CR, LF or CR LF pair ends a paragraph; text ending in a break yields an
                // empty last paragraph.
                absaetze.push_back(a);
                a.clear();
                if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
                    ++i;
                }
            } else {
                a += s[i];
            }
        }
        // The last paragraph is always pushed, so even empty text gives one line.
        absaetze.push_back(a);
        for (const std::string& abs : absaetze) {
            if (!(format & DT_WORDBREAK)) {
                zeilen.push_back(abs);
                continue;
            }
            // Break at blanks; a word longer than the line stays whole on a line of its own.
            std::string zeile;
            size_t i = 0;
            bool erstes = true;
            // erstes makes an empty paragraph still run once and so produce one empty line.
            while (i < abs.size() || erstes) {
                size_t anfang = i;
                while (i < abs.size() && abs[i] == ' ') {
                    ++i;
                }
                size_t wortAnfang = i;
                while (i < abs.size() && abs[i] != ' ') {
                    ++i;
                }
                std::string blanks = abs.substr(anfang, wortAnfang - anfang);
                std::string wort = abs.substr(wortAnfang, i - wortAnfang);
                std::string probe = zeile + blanks + wort;
                // The blanks and the next word join the line if it still fits the rectangle's
                // width, and always on the first word or an empty line; otherwise the line is
                // closed and the word starts the next one, its leading blanks dropped.
                if (erstes || breite(probe) <= r.Width() || zeile.empty()) {
                    zeile = probe;
                } else {
                    zeilen.push_back(zeile);
                    zeile = wort;
                }
                erstes = false;
            }
            // Blanks at the end of a line take no room.
            while (!zeile.empty() && zeile.back() == ' ') {
                zeile.pop_back();
            }
            zeilen.push_back(zeile);
        }
    }

    int zeilenHoehe = tm.tmHeight + ((format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
    // Every line, empty ones included, takes a full line height.
    int hoehe = int(zeilen.size()) * zeilenHoehe;
    if (format & DT_CALCRECT) {
        int maxBreite = 0;
        for (const std::string& z : zeilen) {
            maxBreite = std::max(maxBreite, breite(z));
        }
        // With DT_CALCRECT only the right and bottom edges change and nothing is drawn.
        r.right = r.left + maxBreite;
        r.bottom = r.top + hoehe;
        return hoehe;
    }

    int y = r.top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER) {
            y = r.top + (r.Height() - zeilenHoehe) / 2;
        } else if (format & DT_BOTTOM) {
            y = r.bottom - zeilenHoehe;
        }
    }
    bool clip = !(format & DT_NOCLIP);
    // As in TabTextZeichnen, only the clip fields are restored afterwards.
    TDCZustand gesichert = z_;
    if (clip) {
        IntersectClipRect(r);
    }
    for (std::string z : zeilen) {
        if (seitentexte_ && breite(z) > r.Width()) {
            // A line too wide for the rectangle is handed to ZahlEinpassen with a width of at
            // least 0, measured with the same lambda.
            z = ZahlEinpassen(z, std::max(0, r.Width()), tausender_, dezimal_, breite);
        }
        int w = breite(z);
        int x = r.left;
        if (format & DT_CENTER) {
            x = r.left + (r.Width() - w) / 2;
        } else if (format & DT_RIGHT) {
            x = r.right - w;
        }
        // Empty lines are not drawn but still move y down by one line.
        if (!z.empty()) {
            TextZeichnen(x, y, z, TA_LEFT | TA_TOP);
        }
        y += zeilenHoehe;
    }
    if (clip) {
        z_.clipAktiv = gesichert.clipAktiv;
        z_.clip = gesichert.clip;
    }
    return (y - r.top);
}

// Shapes.

bool TDC::Rectangle(int l, int t, int r, int b) {
    TDCPrimitiv p = Form(TPrimitivArt::Rechteck);
    // Corners given in either order are normalized before output.
    p.rechteck = TRect(l, t, r, b).Normalized();
    Ausgeben(p);
    return true;
}

bool TDC::RoundRect(const TRect& r, const TPoint& ecke) {
    TDCPrimitiv p = Form(TPrimitivArt::RundRechteck);
    p.rechteck = r.Normalized();
    // The corner size travels as the primitive's only point.
    p.punkte = {ecke};
    Ausgeben(p);
    return true;
}

bool TDC::FillRect(const TRect& r, const TBrush& brush) {
    TDCPrimitiv p = Form(TPrimitivArt::Fuellen);
    p.rechteck = r.Normalized();
    // Uses the given brush and no pen, ignoring the selected ones.
    p.brush = brush;
    p.pen = TPen(NULL_PEN);
    Ausgeben(p);
    return true;
}

bool TDC::FrameRect(const TRect& r, const TBrush& brush) {
    TRect n = r.Normalized();
    // An empty normalized rectangle draws nothing and returns false.
    if (n.IsEmpty()) {
        return false;
    }
    // One device pixel wide, in the brush's colour.
    TPen alt = pen_;
    TBrush altB = brush_;
    // The selected pen and brush are swapped only around the Rectangle call and put back right
    // after.
    pen_ = TPen(brush.Farbe(), 0);
    brush_ = TBrush::Stock(NULL_BRUSH);
    Rectangle(n);
    pen_ = alt;
    brush_ = altB;
    return true;
}

bool TDC::DrawFocusRect(const TRect& r) {
    TDCPrimitiv p = Form(TPrimitivArt::Fokus);
    p.rechteck = r.Normalized();
    // An empty rectangle outputs nothing and returns false.
    if (p.rechteck.IsEmpty()) {
        return false;
    }
    Ausgeben(p);
    return true;
}

bool TDC::Ellipse(int l, int t, int r, int b) {
    TDCPrimitiv p = Form(TPrimitivArt::Ellipse);
    p.rechteck = TRect(l, t, r, b).Normalized();
    Ausgeben(p);
    return true;
}

bool TDC::Arc(const TRect& r, const TPoint& start, const TPoint& ende) {
    TDCPrimitiv p = Form(TPrimitivArt::Bogen);
    p.rechteck = r.Normalized();
    // Start and end points are passed on unchanged for the output to interpret; the same holds for
    // Chord and Pie.
    p.punkte = {start, ende};
    Ausgeben(p);
    return true;
}

bool TDC::Chord(const TRect& r, const TPoint& start, const TPoint& ende) {
    TDCPrimitiv p = Form(TPrimitivArt::Sehne);
    p.rechteck = r.Normalized();
    p.punkte = {start, ende};
    Ausgeben(p);
    return true;
}

bool TDC::Pie(const TRect& r, const TPoint& start, const TPoint& ende) {
    TDCPrimitiv p = Form(TPrimitivArt::Torte);
    p.rechteck = r.Normalized();
    p.punkte = {start, ende};
    Ausgeben(p);
    return true;
}

bool TDC::Polygon(const TPoint* punkte, int anzahl) {
    // Fewer than two points, or a null array, output nothing and return false.
    if (!punkte || anzahl < 2) {
        return false;
    }
    TDCPrimitiv p = Form(TPrimitivArt::Polygon);
    p.punkte.assign(punkte, punkte + anzahl);
    Ausgeben(p);
    return true;
}

bool TDC::Polyline(const TPoint* punkte, int anzahl) {
    // Same check as Polygon: at least two points are needed.
    if (!punkte || anzahl < 2) {
        return false;
    }
    TDCPrimitiv p = Form(TPrimitivArt::Polylinie);
    p.punkte.assign(punkte, punkte + anzahl);
    Ausgeben(p);
    return true;
}

TColor TDC::SetPixel(int x, int y, TColor c) {
    TDCPrimitiv p = Form(TPrimitivArt::Pixel);
    p.punkte = {TPoint(x, y)};
    // The pixel's colour replaces the text colour that Form copied into the primitive.
    p.farbe = c;
    Ausgeben(p);
    // Returns the requested colour, not what the output actually set.
    return c;
}

TColor TDC::GetPixel(int x, int y) const {
    TPoint p(x, y);
    // The position is mapped to device units before asking the output, which may answer
    // CLR_INVALID.
    LPtoDP(&p);
    return ausgabe_->Pixel(p.x, p.y);
}

// Bitmaps.

bool TDC::BitBlt(int x, int y, int w, int h, const TDC& quelle, int qx, int qy, DWORD rop) {
    // A copy is a stretch with equal source and destination sizes.
    return StretchBlt(x, y, w, h, quelle, qx, qy, w, h, rop);
}

bool TDC::StretchBlt(int x, int y, int w, int h, const TDC& quelle, int qx, int qy, int qw, int qh,
                     DWORD rop) {
    // The source rectangle is mapped through the source context's own mapping to its device
    // pixels; the destination stays logical.
    TRect q = quelle.LPtoDP(TRect(qx, qy, qx + qw, qy + qh)).Normalized();
    TDCPrimitiv p = Form(TPrimitivArt::Bild);
    p.rechteck = TRect(x, y, x + w, y + h);
    p.rop = rop;
    // BLACKNESS and WHITENESS need no source pixels; any other raster operation fails if the
    // source output cannot provide the area.
    if (rop != BLACKNESS && rop != WHITENESS) {
        if (!quelle.Ausgabe().Ausschnitt(q, p.bild)) {
            return false;
        }
        // The source area is the whole extracted bitmap, starting at its origin.
        p.quelle = TRect(0, 0, p.bild.Width(), p.bild.Height());
    }
    Ausgeben(p);
    return true;
}

bool TDC::DrawBitmap(const TRect& ziel, const TBitmap& bild) {
    // A null bitmap outputs nothing and returns false.
    if (bild.IsNull()) {
        return false;
    }
    TDCPrimitiv p = Form(TPrimitivArt::Bild);
    p.rechteck = ziel;
    p.bild = bild;
    p.quelle = TRect(0, 0, bild.Width(), bild.Height());
    Ausgeben(p);
    return true;
}

// Clipping.

TRegion TDC::GeraeteRegion() const {
    TSize g = ausgabe_->Geraetegroesse();
    // The whole device surface in device units, the base for every clip operation.
    return TRegion(TRect(0, 0, g.cx, g.cy));
}

int TDC::SelectClipRgn(const TRegion& region) {
    TRegion r = region;
    // The region is in device units and is cut to the device surface before it is selected.
    r &= GeraeteRegion();
    z_.clip = r;
    z_.clipAktiv = true;
    return r.Art();
}

int TDC::SelectClipRgn(std::nullptr_t) {
    z_.clip = TRegion();
    z_.clipAktiv = false;
    // Clearing the clip reports the kind of the full device region.
    return GeraeteRegion().Art();
}

int TDC::ExtSelectClipRgn(const TRegion& region, int modus) {
    // With no clip active, operations start from the full device region.
    TRegion basis = z_.clipAktiv ? z_.clip : GeraeteRegion();
    switch (modus) {
    case RGN_AND:
        basis &= region;
        break;
    case RGN_OR:
        // OR and DIFF are applied one rectangle of the region at a time.
        for (const TRect& r : region.Rechtecke()) {
            basis |= r;
        }
        break;
    case RGN_DIFF:
        for (const TRect& r : region.Rechtecke()) {
            basis -= r;
        }
        break;
    case RGN_COPY:
        basis = region;
        break;
    default:
        // An unknown mode returns ERROR and leaves the clip unchanged.
        return ERROR;
    }
    // The result goes through SelectClipRgn, so it is cut to the device surface again.
    return SelectClipRgn(basis);
}

int TDC::IntersectClipRect(const TRect& logisch) {
    TRegion basis = z_.clipAktiv ? z_.clip : GeraeteRegion();
    // Unlike the region functions, the rectangle here is logical and is mapped and normalized
    // first.
    basis &= TRegion(LPtoDP(logisch).Normalized());
    z_.clip = basis;
    z_.clipAktiv = true;
    return basis.Art();
}

int TDC::ExcludeClipRect(const TRect& logisch) {
    TRegion basis = z_.clipAktiv ? z_.clip : GeraeteRegion();
    // The mapped rectangle is subtracted from the current clip or the whole device.
    basis -= LPtoDP(logisch).Normalized();
    z_.clip = basis;
    z_.clipAktiv = true;
    return basis.Art();
}

int TDC::GetClipBox(TRect& logisch) const {
    TRegion r = z_.clipAktiv ? z_.clip : GeraeteRegion();
    // The clip's bounding box is mapped back to logical units and normalized.
    logisch = DPtoLP(r.Umriss()).Normalized();
    return r.Art();
}

TMessDC::TMessDC(TSize geraet, int aufloesung)
    : TDC(std::make_unique<TLeereAusgabe>(geraet, aufloesung)) {}

TAufzeichnungsDC::TAufzeichnungsDC(TSize geraet, int aufloesung)
    : TDC(std::make_unique<TLeereAusgabe>(geraet, aufloesung)) {
    // From here every primitive drawn is kept in this context's own recording.
    Aufzeichnen(&aufzeichnung_);
}

// Memory context: a 1 x 1 bitmap until one is selected.

TMemoryDC::TMemoryDC() : TDC(BildAusgabe(1, 1, 96)) {}

TMemoryDC::TMemoryDC(const TDC& kompatibel)
    : TDC(BildAusgabe(1, 1, kompatibel.GetDeviceCaps(LOGPIXELSY))) {}

void TMemoryDC::SelectObject(const TBitmap& bitmap) {
    // The output decides what to do with the bitmap; the base output ignores it, the plain bitmap
    // output replaces its image.
    Ausgabe().BildSetzen(bitmap);
}

void TMemoryDC::RestoreBitmap() {
    // Goes back to a 1 x 1 white bitmap rather than to any earlier selection.
    Ausgabe().BildSetzen(TBitmap(1, 1, TColor::White));
}

void TMemoryDC::RestoreObjects() {
    TDC::RestoreObjects();
    // Besides pen, brush and font, the selected bitmap is reset too.
    RestoreBitmap();
}

TBitmap TMemoryDC::Bitmap() const {
    TBitmap b;
    TSize g = Ausgabe().Geraetegroesse();
    // Copies out the whole device area; if the output cannot provide it, the default bitmap is
    // returned.
    Ausgabe().Ausschnitt(TRect(0, 0, g.cx, g.cy), b);
    return b;
}
