// A drawing surface for the graphics of the proof that either draws on a context or only
// measures: every shape and text widens the extent of what was (or would have been) drawn, so
// that the layout can reserve exactly what the draw pass puts on the page.
#pragma once

#include "main/report/formeltext.h"
#include "platform/kern/dc.h"

#include <algorithm>
#include <climits>

class TZeichenflaeche {
public:
    TZeichenflaeche(TDC& dc, bool zeichnen) : dc_(dc), zeichnen_(zeichnen) {}

    TDC& DC() { return dc_; }
    bool Zeichnet() const { return zeichnen_; }

    // The extent so far (empty when nothing was drawn).
    bool Leer() const { return links_ > rechts_; }
    TRect Ausdehnung() const { return Leer() ? TRect() : TRect(links_, oben_, rechts_, unten_); }

    void Umfassen(int x, int y) {
        links_ = std::min(links_, x);
        rechts_ = std::max(rechts_, x);
        oben_ = std::min(oben_, y);
        unten_ = std::max(unten_, y);
    }
    void Umfassen(const TRect& r) {
        Umfassen(std::min(r.left, r.right), std::min(r.top, r.bottom));
        Umfassen(std::max(r.left, r.right), std::max(r.top, r.bottom));
    }

    void Linie(int x1, int y1, int x2, int y2) {
        Umfassen(x1, y1);
        Umfassen(x2, y2);
        if (zeichnen_) {
            dc_.MoveTo(x1, y1);
            dc_.LineTo(x2, y2);
        }
    }
    // A polyline through the points with the current pen.
    void Zug(const TPoint* p, int n) {
        for (int i = 0; i < n; ++i) {
            Umfassen(p[i].x, p[i].y);
        }
        if (zeichnen_ && n > 1) {
            dc_.MoveTo(p[0]);
            for (int i = 1; i < n; ++i) {
                dc_.LineTo(p[i]);
            }
        }
    }
    // A polygon filled with the colour, without outline.
    void Fuellen(const TPoint* p, int n, TColor farbe) {
        for (int i = 0; i < n; ++i) {
            Umfassen(p[i].x, p[i].y);
        }
        if (zeichnen_) {
            dc_.SelectObject(TPen(farbe, 1, PS_NULL));
            dc_.SelectObject(TBrush(farbe));
            dc_.Polygon(p, n);
            dc_.RestoreBrush();
            dc_.RestorePen();
        }
    }
    void Fuellen(const TRect& r, TColor farbe) {
        Umfassen(r);
        if (zeichnen_) {
            dc_.FillRect(r, TBrush(farbe));
        }
    }
    // A rectangle outlined with the current pen and filled with the brush.
    void Rechteck(const TRect& r, const TBrush& brush) {
        Umfassen(r);
        if (zeichnen_) {
            dc_.SelectObject(brush);
            dc_.Rectangle(r);
            dc_.RestoreBrush();
        }
    }
    void Ellipse(const TRect& r) {
        Umfassen(r);
        if (zeichnen_) {
            dc_.Ellipse(r);
        }
    }
    void Bogen(const TRect& r, const TPoint& a, const TPoint& b) {
        Umfassen(r);
        if (zeichnen_) {
            dc_.Arc(r, a, b);
        }
    }
    void Torte(const TRect& r, const TPoint& a, const TPoint& b) {
        Umfassen(r);
        if (zeichnen_) {
            dc_.Pie(r, a, b);
        }
    }
    // Text with its cell's top-left at (x, y), in the selected font; formula marks of the
    // program's texts are set as their signs.
    void Text(int x, int y, const char* text) {
        TSize s = dc_.GetTextExtent(text);
        const bool formel = HatFormelzeichen(text);
        if (formel) {
            s.cx = FormeltextBreite(dc_, text);
        }
        Umfassen(TRect(x, y, x + s.cx, y + s.cy));
        if (zeichnen_ && formel) {
            FormeltextAusgeben(dc_, x, y, text);
        } else if (zeichnen_) {
            dc_.TextOut(x, y, text);
        }
    }
    // Text of a font turned to run upward: it begins at (x, y) and its cell lies right of x.
    void TextAufwaerts(int x, int y, const char* text) {
        const TSize s = dc_.GetTextExtent(text);
        Umfassen(TRect(x, y - s.cx, x + s.cy, y));
        if (zeichnen_) {
            dc_.TextOut(x, y, text);
        }
    }
    // Text into a rectangle (clipped to it).
    void TextIn(const char* text, const TRect& r, UINT format) {
        Umfassen(r);
        if (zeichnen_) {
            dc_.DrawText(text, -1, r, format);
        }
    }

private:
    TDC& dc_;
    bool zeichnen_;
    int links_ = INT_MAX, oben_ = INT_MAX, rechts_ = INT_MIN, unten_ = INT_MIN;
};
