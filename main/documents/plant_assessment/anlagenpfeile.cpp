/*
 * Draws the arrow groups that link the generator columns of the calculation sheets, and the line
 * that says why table values are missing. Every position comes from the sheet's grid through X, Y
 * and M, so the sheet must set its grid before these are called.
 */
#include "main/documents/plant_assessment/anlagenpfeile.h"

#include "model/physics/anlage_fehlwerte.h"

namespace anlagenblatt {

void Auffaechern(TFormblatt& b, int rt, int rb, int mitte) {
    const int yt = b.Y(rt), yb = b.Y(rb), m = b.M(mitte);
    b.Linie(m, yt, m, yb);
    b.Spitze(m, yb);
    for (int c : {mitte - 1, mitte + 1}) {
        const int mc = b.M(c);
        // Each side arrow bends 8 units above row line rb, so its head meets the line vertically
        // like the middle one.
        b.Linie(m, yt, mc, yb - 8);
        b.Linie(mc, yb - 8, mc, yb);
        b.Spitze(mc, yb);
    }
}

void Geradeaus(TFormblatt& b, int rt, int rb) {
    for (int c : {9, 8, 10}) {
        b.Linie(b.M(c), b.Y(rt), b.M(c), b.Y(rb));
        b.Spitze(b.M(c), b.Y(rb));
    }
}

void Sammeln(TFormblatt& b, int rt, int rb, int links, int mitte, int rechts) {
    const int yt = b.Y(rt), yb = b.Y(rb), m = b.M(mitte);
    b.Linie(b.M(links), yt, m, yb - 8);
    b.Linie(m, yb - 8, m, yb);
    b.Linie(m, yt, m, yb);
    b.Spitze(m, yb);
    b.Linie(b.M(rechts), yt, m, yb - 8);
    b.Linie(m, yb - 8, m, yb);
}

void Fehlgrund(TFormblatt& b, int teil, int r) {
    const std::string grund = TabVTeilText(b.v.Anlagenfehlwerte, teil);
    if (!grund.empty()) {
        b.L(0, b.w.SpaltenAnzahl, r, " " + std::string(kNichtVerfuegbar) + " = " + grund);
    }
}

} // namespace anlagenblatt
