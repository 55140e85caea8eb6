// Points, sizes, rectangles and colours as the window system knows them: 32-bit logical
// coordinates, rectangles as left, top, right, bottom (right and bottom exclusive), colours
// in the layout 0x00BBGGRR.
#pragma once

#include "platform/kern/wintypes.h"

#include <algorithm>
#include <cstdint>

using COLORREF = std::uint32_t;

// Red goes in the low byte, green in bits 8 to 15 and blue in bits 16 to 23. Each component is
// masked to 8 bits, so RGB(256, 0, 0) has red 0 and RGB(-1, 0, 0) has red 0xFF. For example,
// RGB(0x12, 0x34, 0x56) is 0x00563412.
constexpr COLORREF RGB(int r, int g, int b) {
    return COLORREF(r & 0xFF) | (COLORREF(g & 0xFF) << 8) | (COLORREF(b & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF c) {
    return int(c & 0xFF);
}
constexpr int GetGValue(COLORREF c) {
    return int((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c) {
    return int((c >> 16) & 0xFF);
}

struct TSize {
    LONG cx = 0;
    LONG cy = 0;
    constexpr TSize() = default;
    constexpr TSize(LONG x, LONG y) : cx(x), cy(y) {}
    constexpr bool operator==(const TSize&) const = default;
};

struct TPoint {
    LONG x = 0;
    LONG y = 0;
    constexpr TPoint() = default;
    constexpr TPoint(LONG x_, LONG y_) : x(x_), y(y_) {}
    constexpr bool operator==(const TPoint&) const = default;
    constexpr TPoint operator+(const TSize& s) const { return {x + s.cx, y + s.cy}; }
    constexpr TPoint operator-(const TSize& s) const { return {x - s.cx, y - s.cy}; }
    // The difference of two points is a TSize, which the + and - operators take to move a point
    // back.
    constexpr TSize operator-(const TPoint& p) const { return {x - p.x, y - p.y}; }
    constexpr TPoint& Offset(LONG dx, LONG dy) {
        x += dx;
        y += dy;
        return *this;
    }
};

struct TRect {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
    constexpr TRect() = default;
    constexpr TRect(LONG l, LONG t, LONG r, LONG b) : left(l), top(t), right(r), bottom(b) {}
    constexpr TRect(const TPoint& lt, const TPoint& rb)
        : left(lt.x), top(lt.y), right(rb.x), bottom(rb.y) {}
    constexpr TRect(const TPoint& lt, const TSize& s)
        : left(lt.x), top(lt.y), right(lt.x + s.cx), bottom(lt.y + s.cy) {}
    constexpr bool operator==(const TRect&) const = default;

    constexpr LONG Width() const { return right - left; }
    constexpr LONG Height() const { return bottom - top; }
    constexpr TSize Size() const { return {Width(), Height()}; }
    constexpr TPoint TopLeft() const { return {left, top}; }
    constexpr TPoint BottomRight() const { return {right, bottom}; }
    // A rectangle is empty when its width or height is zero or negative. So one with right < left
    // counts as empty, even though Normalized would give it area.
    constexpr bool IsEmpty() const { return left >= right || top >= bottom; }
    // Only all four sides being zero counts as null; TRect(5, 5, 5, 5) is empty but not null.
    constexpr bool IsNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Right and bottom are exclusive: TRect(0, 0, 10, 10) contains (9, 9) but not (10, 10).
    constexpr bool Contains(const TPoint& p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    constexpr TRect& Offset(LONG dx, LONG dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
        return *this;
    }
    // Moves each side outward by dx or dy, so the width grows by 2*dx; negative values shrink the
    // rectangle.
    constexpr TRect& Inflate(LONG dx, LONG dy) {
        left -= dx;
        right += dx;
        top -= dy;
        bottom += dy;
        return *this;
    }
    // Left <= right and top <= bottom.
    constexpr TRect Normalized() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right),
                std::max(top, bottom)};
    }
    // Intersection; empty rectangles give an empty (all zero) result.
    constexpr TRect operator&(const TRect& o) const {
        // For example, (0,0,10,10) & (5,5,20,20) gives (5,5,10,10). Rectangles that only touch,
        // such as (0,0,10,10) & (10,0,20,10), give (10,0,10,10), which is empty and so becomes all
        // zero.
        TRect r(std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom));
        return r.IsEmpty() ? TRect() : r;
    }
    // Gives the bounding box, not the exact union, and an empty operand is ignored. For example,
    // (0,0,2,2) | (5,5,6,6) gives (0,0,6,6), which also covers area in neither rectangle.
    constexpr TRect operator|(const TRect& o) const {
        if (IsEmpty()) {
            return o;
        }
        if (o.IsEmpty()) {
            return *this;
        }
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
};

class TColor {
public:
    constexpr TColor() = default;
    // Both this constructor and the conversion operator are implicit, so a TColor and a COLORREF
    // pass for each other, and equality compares the raw value.
    constexpr TColor(COLORREF c) : wert_(c) {}
    constexpr TColor(int r, int g, int b) : wert_(RGB(r, g, b)) {}
    constexpr operator COLORREF() const { return wert_; }
    constexpr COLORREF GetValue() const { return wert_; }
    constexpr int Red() const { return GetRValue(wert_); }
    constexpr int Green() const { return GetGValue(wert_); }
    constexpr int Blue() const { return GetBValue(wert_); }
    constexpr bool operator==(const TColor&) const = default;

    static const TColor Black, White, LtGray, Gray, LtRed, LtGreen, LtBlue, LtYellow, LtCyan,
        LtMagenta;

private:
    COLORREF wert_ = 0;
};

// The channels go through RGB, so LtRed is 0x000000FF and LtBlue is 0x00FF0000.
inline constexpr TColor TColor::Black{0, 0, 0};
inline constexpr TColor TColor::White{255, 255, 255};
inline constexpr TColor TColor::LtGray{192, 192, 192};
inline constexpr TColor TColor::Gray{128, 128, 128};
inline constexpr TColor TColor::LtRed{255, 0, 0};
inline constexpr TColor TColor::LtGreen{0, 255, 0};
inline constexpr TColor TColor::LtBlue{0, 0, 255};
inline constexpr TColor TColor::LtYellow{255, 255, 0};
inline constexpr TColor TColor::LtCyan{0, 255, 255};
inline constexpr TColor TColor::LtMagenta{255, 0, 255};
