// The drawing of the temperature-profile window. All coordinates are logical units on the
// nominal area of 720 x 600; every conversion to an integer coordinate truncates towards zero.
#include "model/bauteil.h"
#include "model/drawings/layout_einstellungen.h"
#include "model/drawings/layout_grafik.h"
#include "model/physics/einfachbauteil.h"
#include "moisture/temperatur_ansicht.h"
#include "platform/kern/text.h"
#include "platform/kern/zeichenwerte.h"
#include "utilities/linien.h"

#include "utilities/odiruzi.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

int Ganz(double v) {
    return GanzBegrenzt(v);
}

// Spans of design temperatures beyond this draw no ticks: the tick loop counts kelvins.
constexpr double kGroessteSpanne = 1000;

const TColor kBandFarbe(225, 225, 225);

TFont Fett(int hoehe) {
    return TFont("Arial", hoehe, 0, 0, 0, FW_BOLD);
}

const TBtTextGroessen& Texte(const TBtTextGroessen* t) {
    static const TBtTextGroessen vorgabe;
    return t ? *t : vorgabe;
}

const TBtGrafikGroessen& Grafik(const TBtGrafikGroessen* g) {
    static const TBtGrafikGroessen vorgabe;
    return g ? *g : vorgabe;
}

TSize Messen(TDC& dc, const std::string& text) {
    TSize s;
    dc.GetTextExtentPoint(text.c_str(), int(text.size()), s);
    return s;
}

} // namespace

void TBauteilTempWindow::Skalierung(double laenge) {
    AnzahlTeilstriche = 0;
    Teilung = 0;
    // A thickness that is not positive has no axis (the scaling below would not end).
    if (!(laenge > 0) || !std::isfinite(laenge)) {
        return;
    }
    int s = 10;
    int e = 0;
    double x = laenge;
    if (x > 100) {
        while (x >= 1000) {
            x *= 0.1;
            ++e;
        }
    } else {
        while (x <= 100) {
            x *= 10;
            ++e;
        }
    }
    if (x <= 250) {
        s = 10;
    } else if (x <= 500) {
        s = 20;
    } else if (x <= 750) {
        s = 30;
    } else {
        s = 40;
    }
    AnzahlTeilstriche = Ganz(x) / s;
    Teilung = laenge > 100 ? s * std::pow(10.0, e) : s / std::pow(10.0, e);
}

void TBauteilTempWindow::Paint(TDC& dc, bool, TRect&) {
    const TBtTextGroessen& texte = Texte(BtTextGroessen);
    const TFont& kopf = texte.Schrift[SchriftTabellenKopf];
    const TFont& tabelle = texte.Schrift[SchriftTabelle];

    // 1. The section and its layers.
    dc.SelectObject(kopf);
    EinfachBauteil = nullptr;
    if (Bauteil) {
        int16_t nr = int16_t(Bereich);
        EinfachBauteil = Bauteil->Flaechenanteile.FirstThat(
            [&](const TEinfachBauteil& e) { return EBListCondFunc1(e, &nr); });
    }
    AnzahlSchichten = EinfachBauteil ? EinfachBauteil->AnzahlSchichten() : 0;
    const int n = AnzahlSchichten;
    if (n <= 0) {
        // A section without layers, or one deleted while the window is open: nothing to draw.
        dc.RestoreFont();
        return;
    }

    // 2. Thicknesses and temperatures by layer number; the outer surface last.
    std::vector<double> d(n, 0.0), T(n + 1, 0.0), X(n + 1, 0.0), Y(n + 1, 0.0);
    double L = 0;
    for (int i = 0; i < n; ++i) {
        const TSchicht* s = EinfachBauteil->Schicht(i);
        d[i] = s ? s->Dicke : 0.0;
        T[i] = s ? s->Theta_Verlauf[0] : 0.0;
        L += d[i];
    }
    T[n] = EinfachBauteil->AussenKnoten.Theta_Verlauf[0];

    // 3.
    dc.SetBkMode(TRANSPARENT);

    // 4. Title band with the project and the component cells.
    const TRect rahmen = kRahmen;
    const int bandUnten = Ganz(rahmen.top + 0.05 * Ganz(0.8 * GetSystemMetrics(SM_CYSCREEN)));
    const int mitte = Ganz(rahmen.left + 0.5 * rahmen.Width());
    const TRect projektZelle(rahmen.left, rahmen.top, mitte, bandUnten);
    const TRect bauteilZelle(mitte, rahmen.top, rahmen.right, bandUnten);
    if (Bauteil->TypNummer >= 0) {
        dc.FillRect(projektZelle, TBrush(kBandFarbe));
        char text[64];
        std::snprintf(text, sizeof text, "%s%s", " Projekt: ", Projektname);
        dc.DrawText(text, -1, projektZelle, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    dc.FillRect(bauteilZelle, TBrush(kBandFarbe));
    {
        char name[sizeof Bauteil->Name + 1];
        TextKopieren(name, sizeof name,
                     std::string_view(Bauteil->Name, strnlen(Bauteil->Name, sizeof Bauteil->Name)));
        char text[128];
        std::snprintf(text, sizeof text, "%s%s%s%i", " Bauteil: ", name,
                      ",      Bereich: ", EinfachBauteil->BereichNr + 1);
        dc.DrawText(text, -1, bauteilZelle, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }

    // 5. Frame and band lines.
    dc.SelectObject(TPen(TColor::Black, 2));
    dc.MoveTo(rahmen.left, rahmen.top);
    dc.LineTo(rahmen.left, rahmen.bottom);
    dc.LineTo(rahmen.right, rahmen.bottom);
    dc.LineTo(rahmen.right, rahmen.top);
    dc.LineTo(rahmen.left, rahmen.top);
    dc.MoveTo(rahmen.left, rahmen.top);
    dc.LineTo(rahmen.right, rahmen.top);
    dc.MoveTo(rahmen.left, bandUnten);
    dc.LineTo(rahmen.right, bandUnten);
    dc.MoveTo(mitte, rahmen.top);
    dc.LineTo(mitte, bandUnten);

    // 6. The diagram: the frame shrunk by 20 % on every side.
    dc.SelectObject(TPen(TColor::Black, 1));
    DiagrammRect = TRect(
        Ganz(rahmen.left + 0.2 * rahmen.Width()), Ganz(rahmen.top + 0.2 * rahmen.Height()),
        Ganz(rahmen.right - 0.2 * rahmen.Width()), Ganz(rahmen.bottom - 0.2 * rahmen.Height()));
    const TRect D = DiagrammRect;
    const int W = D.Width();
    const int H = D.Height();
    const int pw = Ganz(0.01 * W);
    const int ph = Ganz(0.01 * H);
    dc.Rectangle(D);

    // 7. Scales.
    const double ti = Temperatur ? Temperatur->Theta_i_Winter : 20.0;
    const double te = Temperatur ? Temperatur->Theta_e_Winter : -10.0;
    const double dT = std::fabs(ti - te);
    const bool spanne = dT > 0 && dT <= kGroessteSpanne;
    xMassstab = L > 0 && std::isfinite(W / L) ? W / L : 0.0;
    if (dT > 0) {
        yMassstab = 0.75 * H / dT;
    }
    const double yMass = spanne ? yMassstab : 0.0;

    // 8. The inner face.
    X[0] = D.left;
    dc.MoveTo(Ganz(X[0]), D.top);
    dc.LineTo(Ganz(X[0]), D.bottom);
    dc.RestoreFont();
    dc.SelectObject(tabelle);

    // 9. Layer boundaries and layer numbers.
    // Each number begins over the middle of its layer; where thin layers leave no room they
    // are spread over the diagram and only every few layers is numbered.
    std::vector<int> wunsch, breite;
    for (int i = 1; i <= n; ++i) {
        X[i] = X[i - 1] + d[i - 1] * xMassstab;
        if (i < n) {
            dc.MoveTo(GanzZwischen(X[i], D.left, D.right), D.top);
            dc.LineTo(GanzZwischen(X[i], D.left, D.right), D.bottom);
        }
        TextGroesse = Messen(dc, std::to_string(i));
        wunsch.push_back(GanzZwischen(X[i - 1] + 0.5 * d[i - 1] * xMassstab, D.left, D.right));
        breite.push_back(TextGroesse.cx);
    }
    std::vector<int> xn = wunsch;
    if (!BeschriftungPasst(xn, breite, D.left, D.right + (breite.empty() ? 0 : breite.back()))) {
        xn = BeschriftungVerteilen(wunsch, breite, D.left, D.right, 2);
    }
    for (int i = 1; i <= n; ++i) {
        if (xn[std::size_t(i - 1)] != kAusgelassen) {
            dc.TextOut(xn[std::size_t(i - 1)], D.top - TextGroesse.cy - ph,
                       std::to_string(i).c_str());
        }
    }

    // 10. The levels of the two air temperatures: the higher one above.
    dc.RestoreFont();
    dc.SelectObject(Grafik(BtGrafikGroessen).StiftTemperaturW);
    const int oben = Ganz(D.top + 0.125 * H);
    const int unten = Ganz(D.bottom - 0.125 * H);
    int yi = ti > te ? oben : unten;
    int ye = ti > te ? unten : oben;
    if (!spanne) {
        // Equal (or senseless) design temperatures: one level in the middle.
        yi = ye = D.top + H / 2;
    }

    // 11. The curve: air, surface, layer boundaries, surface, air.
    dc.MoveTo(Ganz(X[0] - 10), yi);
    DrawLineToXY(dc, Ganz(X[0] - 5), yi, 10);
    for (int i = 0; i <= n; ++i) {
        Y[i] = yi + (ti - T[i]) * yMass;
        // A temperature beyond the design temperatures (a layer without conductivity) stays
        // at the edge of the diagram.
        DrawLineToXY(dc, GanzZwischen(X[i], D.left, D.right), GanzZwischen(Y[i], D.top, D.bottom),
                     10);
    }
    DrawLineToXY(dc, GanzZwischen(X[n], D.left, D.right) + 5, ye, 10);
    DrawLineToXY(dc, GanzZwischen(X[n], D.left, D.right) + 10, ye, 10);
    dc.RestorePen();

    // 12. Temperature ticks, every 5 K on whole multiples of 5 for a whole θe.
    const int r = spanne ? int(std::trunc(std::fmod(std::fabs(te), 5.0))) : 0;
    std::vector<int> ty;
    if (spanne) {
        for (int k = 0; k <= dT; ++k) {
            ty.push_back(Ganz(ye - double((r + k) * (ye - yi)) / dT));
            if (k % 5 == 0) {
                dc.MoveTo(D.left - 2 * pw, ty[k]);
                dc.LineTo(D.left, ty[k]);
            }
        }
    } else {
        ty.push_back(yi);
        dc.MoveTo(D.left - 2 * pw, yi);
        dc.LineTo(D.left, yi);
    }

    // 13. to 15. The thickness axis.
    if (L > 0) {
        Skalierung(L);
    } else {
        AnzahlTeilstriche = 0;
        Teilung = 0;
    }
    const int c = AnzahlTeilstriche;
    const double s = Teilung;
    std::vector<int> xt(c + 1);
    for (int k = 0; k <= c; ++k) {
        // A thickness near nothing (a damaged record) gives no scale: the ticks stay on the
        // diagram.
        xt[k] = GanzZwischen(X[0] + k * xMassstab * s, D.left, D.right);
        dc.MoveTo(xt[k], D.bottom);
        dc.LineTo(xt[k], D.bottom + 2 * ph);
    }
    dc.SelectObject(tabelle);
    bool beschriftet = false;
    if (L > 0) {
        for (int k = 0; k <= c; k += 5) {
            char wert[32];
            DOR_odiruzi(wert, sizeof wert, "%3.2lf", k * s / 1000);
            TextGroesse = Messen(dc, wert);
            const int cx = TextGroesse.cx;
            const int cy = TextGroesse.cy;
            TextRect = TRect(xt[k] - cx / 2 - pw, D.bottom + 3 * ph, xt[k] + cx / 2 + pw,
                             D.bottom + 3 * ph + cy);
            dc.DrawText(wert, -1, TextRect, DT_CENTER | DT_NOPREFIX);
            beschriftet = true;
        }
    }

    // 16. The unit behind the last label, or behind the diagram when that ends further right.
    dc.RestoreFont();
    dc.SelectObject(kopf);
    {
        const int rechts = beschriftet ? std::max<int>(TextRect.right, D.right) : D.right;
        TextGroesse = Messen(dc, "[m]");
        dc.TextOut(rechts + pw, D.bottom + 2 * ph, "[m]");
    }
    dc.RestoreFont();

    // 17.
    TRect diagramm = D;
    Ueberschrift(dc, diagramm);

    // 18. Temperature labels at every second tick.
    TextRect.right = D.left - 8 * pw;
    dc.SelectObject(tabelle);
    const int labels = spanne ? Ganz(dT) / 10 : 0;
    for (int j = 0; j <= labels; ++j) {
        const double t = !spanne ? te : ti > te ? te + r + 10 * j : te - r - 10 * j;
        char wert[32];
        DOR_odiruzi(wert, sizeof wert, "%3.1lf", t);
        TextGroesse = Messen(dc, wert);
        const int cx = TextGroesse.cx;
        const int cy = TextGroesse.cy;
        const int y = ty[10 * j];
        TextRect = TRect(D.left - cx - 8 * pw, y - cy / 2 - ph, D.left - 8 * pw, y + cy / 2 + ph);
        dc.DrawText(wert, -1, TextRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    dc.RestoreFont();

    // 19. Captions and arrows.
    yAxisBeschriftung(dc, diagramm);
    PaintArrow_y(dc, diagramm);
    xAxisBeschriftung(dc, diagramm);
    PaintArrow_x(dc, diagramm);
}

void TBauteilTempWindow::Ueberschrift(TDC& dc, TRect& D) {
    const int pw = Ganz(0.01 * D.Width());
    dc.SelectObject(Fett(14));
    const std::string innen = "Innen";
    TextGroesse = Messen(dc, innen);
    TextRect = TRect(D.left - 15 * pw - TextGroesse.cx, D.top - 5 * pw, D.left - 15 * pw,
                     D.top - 5 * pw + TextGroesse.cy);
    dc.DrawText(innen.c_str(), -1, TextRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    const std::string aussen = Utf8NachAnsi("Außen");
    TextGroesse = Messen(dc, aussen);
    TextRect = TRect(D.right + 10 * pw, D.top - 5 * pw, D.right + 10 * pw + TextGroesse.cx,
                     D.top - 5 * pw + TextGroesse.cy);
    dc.DrawText(aussen.c_str(), -1, TextRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.RestoreFont();
}

void TBauteilTempWindow::xAxisBeschriftung(TDC& dc, TRect& D) {
    dc.SelectObject(Fett(Druckausgabe ? 12 : 14));
    const char* text = " Schichtdicke d ";
    TextGroesse = Messen(dc, text);
    dc.TextOut(D.left + D.Width() / 2 - TextGroesse.cx / 2, D.bottom + 3 * TextGroesse.cy, text);
    dc.RestoreFont();
}

void TBauteilTempWindow::yAxisBeschriftung(TDC& dc, TRect& D) {
    const int pw = Ganz(0.01 * D.Width());
    dc.SelectObject(Fett(14));
    const std::string einheit = Utf8NachAnsi("[°C]");
    TextGroesse = Messen(dc, einheit);
    TextRect.left = D.left - TextGroesse.cx - 5 * pw;
    TextRect.top = D.top;
    TextRect.bottom = D.top + TextGroesse.cy;
    // The rectangle is narrower than the text: the unit stands centred on it, unclipped.
    dc.DrawText(einheit.c_str(), -1, TextRect,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
    TextGroesse = Messen(dc, "T");
    TextRect.left = TextRect.left - TextGroesse.cx - 13 * pw;
    TextRect.top = Ganz(D.top + 0.25 * D.Height());
    TextRect.bottom = Ganz(D.bottom - 0.25 * D.Height());
    dc.DrawText("T", -1, TextRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.RestoreFont();
}

void TBauteilTempWindow::PaintArrow_y(TDC& dc, TRect& D) {
    const int pw = Ganz(0.01 * D.Width());
    const int ph = Ganz(0.01 * D.Height());
    PfeilLaenge = 20 * ph;
    SpitzenLaenge = 3 * ph;
    SpitzenBreite = 3 * pw;
    PfeilX = TextRect.left + (TextRect.right - TextRect.left) / 2;
    PfeilY = Ganz(D.top + 0.35 * D.Height());
    dc.SelectObject(TPen(TColor::Black, 2));
    const TPoint spitze(PfeilX, PfeilY - PfeilLaenge);
    dc.MoveTo(PfeilX, PfeilY);
    dc.LineTo(spitze);
    dc.LineTo(PfeilX + SpitzenBreite, PfeilY - PfeilLaenge + SpitzenLaenge);
    dc.MoveTo(spitze);
    dc.LineTo(PfeilX - SpitzenBreite, PfeilY - PfeilLaenge + SpitzenLaenge);
    dc.RestorePen();
}

void TBauteilTempWindow::PaintArrow_x(TDC& dc, TRect& D) {
    const int pw = Ganz(0.01 * D.Width());
    const int ph = Ganz(0.01 * D.Height());
    PfeilLaenge = 20 * pw;
    SpitzenLaenge = 2 * pw;
    SpitzenBreite = 2 * ph;
    PfeilX = D.right - PfeilLaenge;
    const int cy = TextGroesse.cy;
    PfeilY = D.bottom + 2 * cy + 3 * ph + cy / 2;
    dc.SelectObject(TPen(TColor::Black, 2));
    const TPoint spitze(PfeilX + PfeilLaenge, PfeilY);
    dc.MoveTo(PfeilX, PfeilY);
    dc.LineTo(spitze);
    dc.LineTo(spitze.x - SpitzenLaenge, PfeilY - SpitzenBreite);
    dc.MoveTo(spitze);
    dc.LineTo(spitze.x - SpitzenLaenge, PfeilY + SpitzenBreite);
    dc.RestorePen();
}
