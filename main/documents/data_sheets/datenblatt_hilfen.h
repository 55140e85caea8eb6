// Small helpers of the component data-sheet blocks: texts, numbers through the formatter with
// the configured separators, single-line cells in a rectangle and rules.
#pragma once

#include "main/report/datenwindow.h"
#include "model/bauteil.h"
#include "model/physics/unvollstaendig.h"
#include "platform/kern/text.h"
#include "utilities/odiruzi.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace datenblatt {

// Texts written in the code are UTF-8; the page takes Windows-1252.
inline std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}
inline std::string T(UINT nummer) {
    return LadeText(nummer);
}
template <std::size_t N> std::string Feld(const char (&f)[N]) {
    return std::string(f, strnlen(f, N));
}
// Fixed-point numbers with the configured separators.
template <class... W> std::string Zahl(const char* format, W... werte) {
    char t[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    DOR_odiruzi(t, sizeof t, format, werte...);
#pragma GCC diagnostic pop
    return t;
}
// Texts with numbers inside: the page's separators as well, so that no decimal point stands
// beside the commas of the tables.
template <class... W> std::string Klar(const char* format, W... werte) {
    char t[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    DOR_odiruzi(t, sizeof t, format, werte...);
#pragma GCC diagnostic pop
    return t;
}
// A fixed format below the exponent limit, "%5.4G" (plain) from it on.
inline std::string Begrenzt(const TDatenWindow& w, const char* format, double wert) {
    if (wert < double(w.Gestaltung.ExponentLimit)) {
        return Zahl(format, wert);
    }
    return Klar("%5.4G", wert);
}

// One single-line cell, vertically centred and clipped, optionally shaded.
inline void Zelle(TDatenWindow& w, TDC& dc, const TRect& r, const std::string& text,
                  int ausrichtung, bool unterlegt = false) {
    if (unterlegt) {
        dc.FillRect(r, TBrush(w.Gestaltung.Farben[2]));
    }
    w.Zelltext(dc, r, text.c_str(), ausrichtung, DT_SINGLELINE | DT_VCENTER);
}
inline void Linie(TDatenWindow& w, TDC& dc, int x1, int y1, int x2, int y2) {
    dc.SelectObject(w.Stift1);
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
    dc.RestorePen();
}
inline TColor Warnfarbe(const TDatenWindow& w) {
    return w.Gestaltung.Schrift(SchriftWarnung).Farbe;
}
// What stands in place of the Glaser results of a component in contact with the soil: the
// method's amounts come from the climate of outside air and prove nothing there.
inline std::string GlaserNichtAnwendbar() {
    return A("Glaser-Verfahren für erdberührte Bauteile nicht anwendbar.");
}
// What the temperature pages show in place of the curves of a component in contact with the
// soil: the curves run between the design temperatures of inside and outside air, and the
// soil side does not stand in outside air.
inline std::string TemperaturverlaufNichtDargestellt() {
    return A("Kein Temperaturverlauf: die Bemessungstemperaturen der Außenluft gelten nicht "
             "für erdberührte Bauteile.");
}
// True when the temperatures and the Glaser values of the type may be drawn: not for a
// component against the soil, nor for a type whose U-value cannot be formed (its temperatures
// would fall across the gap, model/physics/unvollstaendig.h).
inline bool GlaserwerteZeigbar(const TRBauteil& b) {
    return b.GlaserNachweisAnwendbar() && BauteilwerteZeigbar(b);
}

} // namespace datenblatt
