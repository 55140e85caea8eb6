// The two text blocks after the Glaser diagram of a section sheet: the limits of surface and
// corner condensation with the corner formula, and the warning text about the Glaser result.
#include "main/documents/data_sheets/bauteildatenblatt.h"
#include "main/documents/data_sheets/datenblatt_hilfen.h"

#include "model/bauteil.h"
#include "model/physics/einfachbauteil.h"
#include "moisture/glaser_diagramm.h"

#include <string>

using namespace datenblatt;

namespace {

// Condensate on the inner surface: that of the first layer (0 without layers).
double OberflaechenTauwasser(const TEinfachBauteil& e) {
    const TSchicht* s = e.AnzahlSchichten() > 0 ? e.Schicht(0) : nullptr;
    return s ? s->m_W[0] : 0.0;
}

} // namespace

// Lays out the condensation-limits block and sets its bottom and height. The same steps run
// whether or not anything is drawn, and y advances either way, so a measuring pass gives the same
// block size as a drawing pass.
void TauwasserGrenzwerteZeichnen(TDatenWindow& w, TDC& dc, TRBauteil* bauteil,
                                 TEinfachBauteil* bereich, int zeichnen) {
    // Without a component or section, the block's geometry is left untouched.
    if (!bauteil || !bereich) {
        return;
    }
    TSchriftBehalten behalten(dc);
    TBauteilGlaser& g = DatenblattGlaser(w);
    TBlock& b = w.AktuellerBlock;
    const int x0 = b.Links + 10;
    int y = b.Oben + 10;
    // Output happens only when zeichnen is 1 and the block is on the current page; otherwise z is
    // 0 for the Glaser text helpers and TextOut/DrawText are skipped.
    const bool sichtbar = zeichnen == 1 && w.AufAktuellerSeite();
    const int z = sichtbar ? 1 : 0;
    // Title and explanation.
    w.SchriftWaehlen(dc, SchriftTitel);
    const std::string titel = T(8117);
    // c is the title font's line height, measured before the font switch, and every later vertical
    // step is a multiple of it. For example, with c = 20 the title and the explanation each move y
    // down by 40.
    const int c = dc.GetTextExtent(titel.c_str()).cy;
    if (sichtbar) {
        dc.TextOut(x0, y, titel.c_str());
    }
    y += 2 * c;
    w.SchriftWaehlen(dc, SchriftFormel);
    if (sichtbar) {
        const std::string erklaerung = T(8118);
        dc.DrawText(erklaerung.c_str(), -1, TRect(x0, y, b.Rechts - 10, y + 2 * c), DT_WORDBREAK);
    }
    y += 2 * c;
    dc.SetTextColor(TColor::Black);
    // The lambdas capture y by reference, so each call writes on the current line. Each returns
    // the x after its text, which lets a line be built by chaining.
    auto text = [&](int x, const std::string& t) {
        return g.IndexMitReturn(dc, x, y, t.c_str(), "", 1, z);
    };
    auto sym = [&](int x, const char* t, const char* index, int position = 1) {
        return g.SymIndexMitReturn(dc, x, y, t, index, position, z);
    };
    // One limit line puts the location label at x0 and the rest from x0 + 100. The relative
    // humidity is multiplied by 100, so 0.8 prints as "80".
    auto grenzzeile = [&](UINT ort, const char* index, double theta, double phi) {
        text(x0, T(ort) + ": ");
        int x = text(x0 + 100, " " + T(8120) + " ");
        x = sym(x, "Q", index);
        x = text(x, " = ");
        x = text(x, " " + Klar("%3.1lf", theta));
        x = text(x, A("°C "));
        x = text(x, T(8121));
        x = sym(x, "F", "i");
        x = text(x, " = ");
        x = text(x, " " + Klar("%3.0lf", phi * 100));
        text(x, "% ");
    };
    // Moves y down one line first, so the condensate amount appears under the limit line it
    // belongs to.
    auto achtung = [&](double menge) {
        y += c;
        text(x0, T(8122) + " ");
        int x = text(x0 + 100, T(8100) + " = ");
        x = text(x, " " + Klar("%3.1lf", menge));
        text(x, A(" kg/m² "));
    };
    grenzzeile(8119, "i,O", bereich->Theta_si, bereich->Phi_maxOberflaeche);
    if (OberflaechenTauwasser(*bereich) > 0) {
        achtung(OberflaechenTauwasser(*bereich));
    }
    y += c;
    grenzzeile(8123, "i,E", bereich->Theta_Ecke, bereich->Phi_maxEcke);
    if (bereich->m_W_Ecke > 0) {
        achtung(bereich->m_W_Ecke);
    }
    y += 2 * c;
    // The corner formula.
    int x = text(x0, T(8124) + " ");
    x = sym(x, "Q", "i,E");
    x = text(x, " :");
    x = sym(x + 50, "Q", "i,E");
    x = text(x, " = ");
    x = sym(x, "Q", "i");
    // An Eckformel of 0 selects the first written formula; any other value selects the second.
    if (bauteil->Klima.Eckformel == 0) {
        x = text(x, " - 0,27 \xB7 U \xB7 (");
        x = sym(x, "Q", "i");
        x = text(x, " - ");
        x = sym(x, "Q", "e");
        text(x, ")      [°C] ");
    } else {
        x = text(x, " - (");
        x = sym(x, "Q", "i");
        x = text(x, " - ");
        x = sym(x, "Q", "e");
        x = text(x, " ) \xB7 ( R ");
        x = g.IndexMitReturn(dc, x, y, " + 3 \xB7 R", "si", 1, z);
        x = g.IndexMitReturn(dc, x, y, " )", "-1", 0, z);
        x = g.IndexMitReturn(dc, x, y, " \xB7 3 \xB7 R", "si", 1, z);
        text(x, A("      [°C] "));
    }
    // The block ends two lines below the last text line, and the outer and inner bottom and height
    // are set to the same values.
    const int unten = y + 2 * c;
    b.Unten = b.InnenUnten = unten;
    b.Hoehe = b.InnenHoehe = unten - b.Oben;
    dc.SetTextColor(TColor::Black);
}

// Returns an empty string when none of the three flags is set, which the caller uses to skip the
// block. Otherwise the text starts with a newline and adds the evaporation, amount and surface
// parts in that order.
std::string TauwasserBewertungText(const TEinfachBauteil& e) {
    const TDiffusion& d = e.Diffusion;
    if (!d.VerdunstungZuKlein && !d.TauwasserZuGross && !d.OberflaechenTauwasser) {
        return {};
    }
    std::string t = "\n";
    if (d.VerdunstungZuKlein) {
        t += T(8112) + "\n" + T(8113) + "\n";
    }
    if (d.TauwasserZuGross) {
        // Ratings 1 and 2 add the amount text and, on a new line, the stored comment. Any other
        // rating adds only text 8114 with the amount.
        switch (e.TauwasserBewertung) {
        case 1:
            t += Zahl(T(8115).c_str(), d.m_W_T) + "\n" + Feld(e.TauwasserKommentar);
            break;
        case 2:
            t += Zahl(T(8116).c_str(), d.m_W_T) + "\n" + Feld(e.TauwasserKommentar);
            break;
        default:
            t += Zahl(T(8114).c_str(), d.m_W_T);
            break;
        }
    }
    if (d.OberflaechenTauwasser) {
        t += Klar("%s%s%s%3.1lf%s", T(7435).c_str(), "   --->     ", (T(8100) + " = ").c_str(),
                  OberflaechenTauwasser(e), A(" kg/m² \n").c_str());
    }
    return t;
}

void TauwasserBewertungZeichnen(TDatenWindow& w, TDC& dc, TEinfachBauteil* bereich, int zeichnen) {
    if (!bereich) {
        return;
    }
    const std::string t = TauwasserBewertungText(*bereich);
    if (t.empty()) {
        return;
    }
    // Colour is set to the warning colour only for this block and reset to black afterwards, so
    // later blocks draw in black.
    dc.SetTextColor(Warnfarbe(w));
    w.TextBlockZeichnen(dc, t.c_str(), zeichnen);
    dc.SetTextColor(TColor::Black);
}
