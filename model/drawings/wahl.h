#pragma once

// Objects selected into a device context for the lifetime of a scope; the previous object is
// selected again at its end.

#include "platform/kern/dc.h"

// In a namespace of their own: the standard dialogs have a record of the same name, and two
// classes of one name with inline members would be one class to the linker.
inline namespace zeichnung {

class TStiftWahl {
public:
    TStiftWahl(TDC& dc, const TPen& pen) : dc_(dc), alt_(dc.GetPen()) { dc_.SelectObject(pen); }
    ~TStiftWahl() { dc_.SelectObject(alt_); }
    TStiftWahl(const TStiftWahl&) = delete;
    TStiftWahl& operator=(const TStiftWahl&) = delete;

private:
    TDC& dc_;
    TPen alt_;
};

class TSchriftWahl {
public:
    TSchriftWahl(TDC& dc, const TFont& font) : dc_(dc), alt_(dc.GetFont()) {
        dc_.SelectObject(font);
    }
    ~TSchriftWahl() { dc_.SelectObject(alt_); }
    TSchriftWahl(const TSchriftWahl&) = delete;
    TSchriftWahl& operator=(const TSchriftWahl&) = delete;

private:
    TDC& dc_;
    TFont alt_;
};

} // namespace zeichnung
