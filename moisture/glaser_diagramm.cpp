/*
 * Draws the Glaser sheet of one section of a component: a title band, winter and summer diagrams
 * of pressure over the s_d axis with vapour and saturation pressure curves, a result band,
 * dew-point marks and, on request, a case line with formula boxes. PaintGlaser finds the section
 * and gathers per-layer values into the member lists S, PW, PSW, PSS, PS and DS. It fills
 * GlaserFormelWerte for the formula cases and then drives the axis helpers in a fixed order:
 * pressure ticks, Skalierung before xEinteilung, whose tick positions AchsenBeschriftung labels,
 * then yAxis, xAxis and Ueberschrift. Curves and layer numbers are drawn only when the total s_d
 * has a scale. DruckSchritt, FormelHoehe and GlaserFormelWerte live at namespace scope and are
 * rewritten by each paint.
 */
#include "moisture/glaser_diagramm.h"

#include "model/bauteil.h"
#include "model/drawings/glasergrafik.h"
#include "model/drawings/layout_einstellungen.h"
#include "moisture/glaser_intern.h"
#include "platform/kern/text.h"
#include "platform/qt/fenster.h"
#include "utilities/linien.h"
#include "utilities/odiruzi.h"

#include <cmath>
#include <cstring>

using glaser::Ansi;
using glaser::Format;
using glaser::Formelwert;
using glaser::Ganz;

// Pa between pressure ticks, set by PaintGlaser to 100, 500 or 1000; each is a fifth of the
// labelled step, as AchsenBeschriftung writes 5·j·DruckSchritt.
int DruckSchritt = 100;
// Height reserved below the sheet for the formula boxes; 0 unless formulas are wanted for cases 3,
// 4 or 5.
int FormelHoehe = 0;
// A paint writes only the fields of its case; the others keep what an earlier paint put there.
TGlaserFormelWerte GlaserFormelWerte;

namespace {

// Stroke argument for DrawLineToXY on every curve segment; Legende passes the same 10.
constexpr unsigned kKurvenStrich = 10;
// The pressure axis never goes beyond this top, whatever a damaged record holds.
constexpr double kDruckGrenze = 1.0e6;

// All other fields are zero, which LOGFONT reads as default weight and width and ANSI_CHARSET;
// winkel is in tenths of a degree, so 900 gives text running upward.
void SchriftBeschreiben(LOGFONT& lf, LONG hoehe, LONG winkel) {
    std::memset(&lf, 0, sizeof lf);
    lf.lfHeight = hoehe;
    lf.lfEscapement = winkel;
    lf.lfOrientation = winkel;
    lf.lfPitchAndFamily = FF_SWISS | DEFAULT_PITCH;
    std::strcpy(lf.lfFaceName, "Arial");
}

void Linie(TDC& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

// The layer of the DIN catalogue behind which nothing takes part in the diffusion
// calculation: the strongly ventilated air layer.
bool StarkBelueftet(const TSchicht& s) {
    return s.Schluessel.Datenbank == 0 && s.Schluessel.Gruppe == 9 && s.Schluessel.Nummer == 3;
}

// Maps TTaupunkt::Fall to the case line; 1, 6 and 7 name why no formulas follow. Any other number
// gives an empty text, so the case line holds only spaces. The strings contain umlauts and are
// passed through Ansi by the caller.
const char* FallText(int fall) {
    switch (fall) {
    case 1:
        return " Formelausgabe nicht möglich, da Tauwasser in Verdunstungsperiode anfällt ";
    case 2:
        return " Kein Tauwasserausfall ";
    case 3:
        return " Tauwasserausfall in einem Taupunkt ";
    case 4:
        return " Tauwasserausfall in zwei Taupunkten ";
    case 5:
        return " Tauwasserausfall in einem Bereich ";
    case 6:
        return " Formelausgabe nicht möglich, da mehr als zwei Taupunkte auftreten ";
    case 7:
        return " Formelausgabe nicht möglich, da Tauwasser in einem Taupunkt und zusätzlich in "
               "einem Bereich auftritt";
    default:
        return "";
    }
}

// The brace order must follow the members of TGlaserZWerte: Z_i, Z_e, Z_iMitte and Z_eMitte of
// entry i, which is 0 or 1.
TGlaserZWerte ZWerte(const TTaupunkt& t, int i) {
    return {t.Z_i[i], t.Z_e[i], t.Z_iMitte[i], t.Z_eMitte[i]};
}

} // namespace

// The two fonts are built once: 10 high at 900 tenths of a degree for tick values, 12 high and
// upright for units and layer numbers. Texte falls back to a default when the text record is null.
TBauteilGlaser::TBauteilGlaser(TBtGrafikGroessen* grafik, TBtTextGroessen* texte,
                               TUnterlegungsGroessen* unterlegung)
    : BtGrafikGroessen(grafik), BtTextGroessen(texte), UnterlegungsGroessen(unterlegung) {
    SchriftBeschreiben(lfSenkrecht, 10, 900);
    SchriftSenkrecht = std::make_unique<TFont>(lfSenkrecht);
    SchriftBeschreiben(lfWaagerecht, 12, 0);
    SchriftWaagerecht = std::make_unique<TFont>(lfWaagerecht);
}

TBauteilGlaser::~TBauteilGlaser() = default;

// A function-local static default, so the returned reference outlives the call.
const TBtTextGroessen& TBauteilGlaser::Texte() const {
    static const TBtTextGroessen vorgabe;
    return BtTextGroessen ? *BtTextGroessen : vorgabe;
}

const TBtGrafikGroessen& TBauteilGlaser::Grafik(const TBtGrafikGroessen* g) const {
    return GrafikGroessen(g);
}

// Places the two diagrams at fractions of area: each 30 % wide and 50 % high, starting 20 % down;
// winter 15 % in from the left, summer 15 % after winter, leaving 10 % at the right. For a 1000 ×
// 600 area at the origin: winter 150–450 × 120–420, summer 600–900. Both frames are drawn with the
// selected pen.
void TBauteilGlaser::GrafikRect(TDC& dc, TRect& area, TRect& winter, TRect& sommer, TSize&) {
    const double w = area.right - area.left;
    const double h = area.bottom - area.top;
    winter.left = Ganz(area.left + 0.15 * w);
    winter.top = Ganz(area.top + 0.2 * h);
    winter.right = Ganz(winter.left + 0.3 * w);
    winter.bottom = Ganz(winter.top + 0.5 * h);
    dc.Rectangle(winter);
    sommer.left = Ganz(winter.right + 0.15 * w);
    sommer.top = winter.top;
    sommer.right = Ganz(sommer.left + 0.3 * w);
    sommer.bottom = winter.bottom;
    dc.Rectangle(sommer);
}

// Paints the sheet of section bereich into rect. Null text and background records fall back to
// function-local defaults. Nothing is drawn when the section is missing; with no drawn layers only
// the case line can appear. umgekehrt reverses the layer numbers, mitFormeln adds the case line
// and, for cases 3 to 5, the formula boxes.
void TBauteilGlaser::PaintGlaser(TDC& dc, TRect& rect, TRBauteil* bauteil, int bereich,
                                 const char* titel, TBtGrafikGroessen* grafik,
                                 TBtTextGroessen* texte, TUnterlegungsGroessen* unterlegung,
                                 int umgekehrt, int mitFormeln) {
    static const TBtTextGroessen textVorgabe;
    // Without a background record the bands take the light grey the settings start with.
    static const TUnterlegungsGroessen unterlegungVorgabe = [] {
        TUnterlegungsGroessen u;
        for (TColor& c : u.Farben) {
            c = TColor(225, 225, 225);
        }
        return u;
    }();
    const TBtGrafikGroessen& gg = Grafik(grafik);
    const TBtTextGroessen& tg = texte ? *texte : textVorgabe;
    const TUnterlegungsGroessen& ug = unterlegung ? *unterlegung : unterlegungVorgabe;

    // The section first: a component type edited while its diagram is open may have lost it,
    // and then the sheet stays empty.
    int16_t nummer = int16_t(bereich);
    EinfachBauteil = nullptr;
    if (bauteil) {
        // EinfachBauteil stays null when bauteil is null or no section passes EBListCondFunc1 with
        // this number.
        EinfachBauteil = bauteil->Flaechenanteile.FirstThat(
            [&](const TEinfachBauteil& e) { return EBListCondFunc1(e, &nummer); });
    }
    // Cleared before the early return, so a missing section leaves no layers, lists or formula
    // height from an earlier paint.
    FormelHoehe = 0;
    AnzahlSchichten = 0;
    S.clear();
    PW.clear();
    PSW.clear();
    PSS.clear();
    PS.clear();
    DS.clear();
    if (!EinfachBauteil) {
        return;
    }
    TEinfachBauteil& eb = *EinfachBauteil;
    const TTaupunkt& tp = eb.Taupunkt;
    const int fall = tp.Fall;

    dc.SelectObject(tg.Schrift[SchriftTabellenKopf]);
    const TPen p2(TColor::Black, 2);
    const TPen p1(TColor::Black, 1);

    // Band heights and legend distances come from the screen, not from rect: H is 80 % of the
    // screen height. On a 1920 × 1080 screen H is 864, the title band 43 units high and the result
    // band 86.
    const int W = GetSystemMetrics(SM_CXSCREEN);
    const int H = Ganz(0.8 * GetSystemMetrics(SM_CYSCREEN));
    TSize bezugsGroesse(W, H);

    // Case 4 needs room for two planes; for other cases FormelHoehe stays 0 and only the 30-unit
    // case line is added.
    if (mitFormeln) {
        if (fall == 4) {
            FormelHoehe = 300;
        } else if (fall == 3 || fall == 5) {
            FormelHoehe = 200;
        }
    }

    // Drawn layers: those in front of a strongly ventilated air layer.
    std::vector<const TSchicht*> schichten;
    // The walk stops at the first missing or strongly ventilated layer; layers after it are not
    // drawn even if ordinary.
    for (int i = 0; i < eb.AnzahlSchichten(); ++i) {
        const TSchicht* s = eb.Schicht(i);
        if (!s || StarkBelueftet(*s)) {
            break;
        }
        schichten.push_back(s);
    }
    const int n = int(schichten.size());
    AnzahlSchichten = n;

    const int L = rect.left, R = rect.right, T = rect.top;
    // B is the sheet's bottom above the 30-unit case line and the formula boxes.
    const int B = mitFormeln ? rect.bottom - FormelHoehe - 30 : rect.bottom - FormelHoehe;
    const int M = Ganz(L + 0.5 * (R - L));
    const int T2 = Ganz(T + 0.05 * H);
    const int B2 = Ganz(B - 0.1 * H);

    // Without drawn layers the whole sheet body is skipped.
    if (n >= 1) {
        const TSchicht& aussen = eb.AussenKnoten;
        TGlaserFormelWerte& fw = GlaserFormelWerte;

        // Formula numbers of the cases the sheet explains.
        if (fall == 3 || fall == 4 || fall == 5) {
            for (int j = 0; j < n; ++j) {
                const TSchicht& s = *schichten[std::size_t(j)];
                if (j == 0) {
                    fw.piT = s.p[0];
                    fw.piV = s.p[1];
                }
                if (fall == 3 && j == tp.ErsteFlaeche[0]) {
                    fw.pswT = s.p_s[0];
                    fw.pswV = s.p_s[1];
                    fw.ZEinzel = ZWerte(tp, 0);
                }
                if (fall == 4) {
                    if (j == tp.ErsteFlaeche[0]) {
                        fw.psw1T = s.p_s[0];
                        fw.psw1V = s.p_s[1];
                        fw.ZEbene1 = ZWerte(tp, 0);
                    }
                    if (j == tp.ErsteFlaeche[1]) {
                        fw.psw2T = s.p_s[0];
                        fw.psw2V = s.p_s[1];
                        fw.ZEbene2 = ZWerte(tp, 1);
                    }
                }
                // In case 5 the zone runs from ErsteFlaeche[0] to LetzteFlaeche[0]; its summer
                // saturation pressure comes from the dew-point record, not from a layer.
                if (fall == 5) {
                    if (j == tp.ErsteFlaeche[0]) {
                        fw.psw1T = s.p_s[0];
                        fw.pswV = tp.p_s_V[0];
                        fw.ZEbene1 = ZWerte(tp, 0);
                    }
                    if (j == tp.LetzteFlaeche[0]) {
                        fw.psw2T = s.p_s[0];
                    }
                }
            }
        }

        // S gets one s_d per drawn layer, the pressure lists one entry per boundary, n + 1 with
        // the outer node, matching the n + 1 boundary positions the curves run through.
        for (const TSchicht* s : schichten) {
            S.push_back(s->s_d);
            PW.push_back(s->p[0]);
            PSW.push_back(s->p_s[0]);
            PSS.push_back(s->p_s[1]);
        }
        PW.push_back(aussen.p[0]);
        PSW.push_back(aussen.p_s[0]);
        PSS.push_back(aussen.p_s[1]);
        fw.peT = aussen.p[0];
        fw.peV = aussen.p[1];

        // The evaporation-period curve gets an extra point at the middle of every condensation
        // zone, at the saturation pressure of the temperature interpolated over s_d. The walk
        // through a zone ends at the outer surface at the latest.
        for (int i = 0; i < n; ++i) {
            const TSchicht* akt = schichten[std::size_t(i)];
            PS.push_back(akt->p[1]);
            DS.push_back(akt->s_dBisAussen);
            const double m = akt->s_dTauebene;
            // A zone starts at a layer with winter dew status 1 whose plane lies nearer the
            // outside than its inner surface, that is whose s_d to the outside exceeds
            // s_dTauebene.
            if (!(akt->TauStatus[0] == 1 && m < akt->s_dBisAussen)) {
                continue;
            }
            while (akt->s_dBisAussen > m) {
                const TSchicht* vor = akt;
                const bool amEnde = i + 1 >= n;
                // Layers passed here are consumed: ++i moves the outer loop on, so after the walk
                // it resumes behind the last layer pushed and each layer point is pushed once.
                akt = amEnde ? &aussen : schichten[std::size_t(++i)];
                const double dsAkt = amEnde ? 0.0 : akt->s_dBisAussen;
                if (dsAkt <= m || amEnde) {
                    // Linear interpolation of the summer temperature over s_d between the layers
                    // before and after the plane: with s_d 3.0 at 10, 1.0 at 4 and the plane at
                    // 2.0, theta = 10 + 1 · (−6) / 2 = 7. Equal s_d values keep the earlier
                    // temperature instead of dividing by zero.
                    const double nenner = vor->s_dBisAussen - dsAkt;
                    double theta = vor->Theta[1];
                    if (nenner != 0) {
                        theta += (vor->s_dBisAussen - m) * (akt->Theta[1] - vor->Theta[1]) / nenner;
                    }
                    PS.push_back(Saettigungsdruck(theta));
                    DS.push_back(m);
                }
                if (amEnde) {
                    break;
                }
                PS.push_back(akt->p[1]);
                DS.push_back(akt->s_dBisAussen);
            }
        }
        // The outer node closes the list at s_d 0, so DS falls from the inner value to 0 and the
        // summer curve is placed by DS[0] − DS[l].
        PS.push_back(aussen.p[1]);
        DS.push_back(0);

        // Bands and frames.
        dc.SetBkMode(TRANSPARENT);
        // Colour 2 of the background record fills title and result bands.
        const TBrush hintergrund(ug.Farben[2]);
        const TRect titelLinks(L, T, M, T2), titelRechts(M, T, R, T2);
        const TRect ergebnisLinks(L, B2, M, B), ergebnisRechts(M, B2, R, B);
        dc.FillRect(titelLinks, hintergrund);
        dc.FillRect(titelRechts, hintergrund);
        dc.FillRect(ergebnisLinks, hintergrund);
        dc.FillRect(ergebnisRechts, hintergrund);

        std::string links;
        // bauteil is not null here, as a section is only found through it. With a type number of 0
        // or more the left title is string resource 7062, up to 29 characters, with the title;
        // otherwise text 7646.
        if (bauteil->TypNummer >= 0) {
            char projekt[30];
            LoadString(nullptr, 7062, projekt, sizeof projekt);
            links = std::string(projekt) + ": " + (titel ? titel : "");
        } else {
            links = LadeText(7646);
        }
        dc.DrawText(links.c_str(), -1, titelLinks, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        // Name is read up to its first zero or its array length, so a name filling the whole array
        // still ends.
        const std::string name(bauteil->Name, strnlen(bauteil->Name, sizeof bauteil->Name));
        const std::string rechts =
            Format("%s%s%s%i", " Bauteil: ", name.c_str(), ",      Bereich: ", bereich + 1);
        dc.DrawText(rechts.c_str(), -1, titelRechts, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);

        TextGroesse = dc.GetTextExtent(" ");
        const int cy = TextGroesse.cy;
        // With condensation in the evaporation period the results move to the top of the band to
        // make room for two note lines at 2 and 3 line heights; otherwise they are centred
        // vertically.
        const int y = eb.TauwasserInVerdunstung == 0 ? B2 + (B - B2) / 2 - cy / 2 : B2 + cy;
        char wert[64];
        const std::string einheit = Ansi(" kg/m²");
        int x = L + 10;
        // Each IndexMitReturn call returns the x after its text, chaining the pieces of one line;
        // the final unit's return is not needed.
        x = IndexMitReturn(dc, x, y, " Tauwassermenge m", "W,T", 1, 1);
        x = IndexMitReturn(dc, x, y, " = ", "", 1, 1);
        // wert, 64 bytes, receives the amount with three decimals between spaces.
        DOR_odiruzi(wert, "%s%5.3lf%s", " ", eb.Diffusion.m_W_T, " ");
        x = IndexMitReturn(dc, x, y, wert, "", 1, 1);
        IndexMitReturn(dc, x, y, einheit.c_str(), "", 1, 1);
        x = M + 10;
        x = IndexMitReturn(dc, x, y, " Verdunstungsmenge m", "W,V", 1, 1);
        x = IndexMitReturn(dc, x, y, " = ", "", 1, 1);
        DOR_odiruzi(wert, "%s%5.3lf%s", " ", eb.Diffusion.m_V, " ");
        x = IndexMitReturn(dc, x, y, wert, "", 1, 1);
        IndexMitReturn(dc, x, y, einheit.c_str(), "", 1, 1);
        // The notes go in the right half, under the evaporation amount.
        if (eb.TauwasserInVerdunstung != 0) {
            const bool beruecksichtigt = bauteil->TauwasserVerdunstungBeruecksichtigen != 0;
            const std::string z1 =
                Ansi(beruecksichtigt ? " Tauwasserausfall: Rechnerisch berücksichtigt ! "
                                     : " Tauwasserausfall: Rechnerisch nicht berücksichtigt ! ");
            const std::string z2 = beruecksichtigt ? " (In Widerspruch zur DIN 4108-3, A.6.3.1)"
                                                   : " (nach DIN 4108-3, A.6.3.1)";
            IndexMitReturn(dc, M + 10, B2 + 2 * cy, z1.c_str(), "", 1, 1);
            IndexMitReturn(dc, M + 10, B2 + 3 * cy, z2.c_str(), "", 1, 1);
        }

        // Frames two wide: title band with its middle divider, result band with its divider, and
        // the outer sides from T to B; each LineTo continues from the previous end.
        dc.SelectObject(p2);
        Linie(dc, L, T, R, T);
        dc.LineTo(R, T2);
        dc.LineTo(L, T2);
        dc.LineTo(L, T);
        Linie(dc, M, T, M, T2);
        Linie(dc, L, B2, R, B2);
        dc.LineTo(R, B);
        dc.LineTo(L, B);
        dc.LineTo(L, B2);
        Linie(dc, M, B2, M, B);
        Linie(dc, L, T, L, B);
        Linie(dc, R, T, R, B);

        // Diagrams, axes and pressure ticks.
        dc.SelectObject(p1);
        TRect flaeche(L, T, R, B);
        // GrafikRect also draws both diagram frames with the one-wide pen.
        GrafikRect(dc, flaeche, DiagrammWinter, DiagrammSommer, bezugsGroesse);
        DiagrammBreite = DiagrammWinter.right - DiagrammWinter.left;
        DiagrammHoehe = DiagrammWinter.bottom - DiagrammWinter.top;
        GrenzenWinterX.assign(std::size_t(n) + 1, 0);
        GrenzenSommerX.assign(std::size_t(n) + 1, 0);
        GrenzenWinterX[0] = DiagrammWinter.left;
        GrenzenSommerX[0] = DiagrammSommer.left;
        // Left edge of the summer diagram, where its vapour pressure curve starts.
        const double x0 = DiagrammSommer.left;

        // Only saturation pressures set the axis top; vapour pressures above it are clamped by
        // yDruck.
        double pmax = 0;
        for (const std::vector<double>* liste : {&PSW, &PSS}) {
            for (double p : *liste) {
                if (p > pmax) {
                    pmax = p;
                }
            }
        }
        // The axis top is at least 2500 Pa and at most kDruckGrenze; the int conversion drops
        // fractions.
        const int oben = pmax < 2500 ? 2500 : int(std::min(pmax, kDruckGrenze));
        EinheitX = Ganz(0.01 * DiagrammBreite);
        EinheitY = Ganz(0.01 * DiagrammHoehe);
        int stufe;
        // stufe is always five pressure ticks, so labels every fifth tick are whole stufen.
        // DruckMax is one stufe above the last whole stufe at or below oben, so the highest
        // saturation pressure stays below the top. Example: 3200 Pa gives stufe 500, 6 labelled
        // stufen, DruckMax 3500 and 35 ticks.
        if (oben >= 50000) {
            stufe = 5000;
            DruckSchritt = 1000;
        } else if (oben >= 10000) {
            stufe = 2500;
            DruckSchritt = 500;
        } else {
            stufe = 500;
            DruckSchritt = 100;
        }
        AnzahlDruckstufen = oben / stufe;
        DruckMax = (AnzahlDruckstufen + 1) * stufe;
        AnzahlDruckTeilstriche = DruckMax / DruckSchritt;
        TeilstricheY.assign(std::size_t(AnzahlDruckTeilstriche) + 1, 0);
        // Both diagrams share top and bottom, so the second pass writes the same y values; index 0
        // stays 0 as the bottom gets no tick. Every fifth tick is 4 units long, the others 2,
        // drawn out to the left.
        for (TRect* d : {&DiagrammWinter, &DiagrammSommer}) {
            for (int i = 1; i <= AnzahlDruckTeilstriche; ++i) {
                const int yt = d->bottom - (d->bottom - d->top) * i / AnzahlDruckTeilstriche;
                TeilstricheY[std::size_t(i)] = yt;
                const int laenge = i % 5 == 0 ? 4 * EinheitX : 2 * EinheitX;
                Linie(dc, d->left - laenge, yt, d->left, yt);
            }
        }

        // A total s_d that is not positive leaves the s_d axis empty: no scale, no layers, no
        // curves.
        const bool mitSkala = eb.s_dSumme > 0 && eb.s_dSumme < 1.0e12;
        // Skalierung itself refuses only non-finite or non-positive totals; above 1e12 it still
        // sets ticks, but xMassstab 0 puts them all at the origin.
        Skalierung(eb.s_dSumme);
        // Pixels per unit s_d, so the total spans the diagram width: width 300 and total 2.5 give
        // 120.
        xMassstab = mitSkala ? DiagrammBreite / eb.s_dSumme : 0;
        // Needs Skalierung's results; it fills TeilstricheWinterX and TeilstricheSommerX, which
        // AchsenBeschriftung reads next, and takes the left boundaries as origins.
        xEinteilung(dc, AnzahlTeilstriche, Teilung, xMassstab, DiagrammWinter, DiagrammSommer,
                    &GrenzenWinterX[0], &GrenzenSommerX[0], TeilstricheWinterX, TeilstricheSommerX);
        AchsenBeschriftung(dc, DiagrammWinter, AnzahlTeilstriche, Teilung, TextGroesse);
        // TextRect is the scratch box for the pressure labels and the p caption.
        yAxis(dc, DiagrammWinter, TextRect, TextGroesse);
        xAxis(dc, DiagrammWinter, DiagrammSommer, TextGroesse);
        Ueberschrift(dc, DiagrammWinter, DiagrammSommer);

        // Layer boundaries, layer numbers and curves.
        dc.SelectObject(p1);
        Linie(dc, GrenzenWinterX[0], DiagrammWinter.top, GrenzenWinterX[0], DiagrammWinter.bottom);
        dc.RestoreFont();
        dc.SelectObject(*SchriftWaagerecht);

        // Fills boundaries 1 to n of one diagram and writes the layer numbers above it. Each
        // boundary is the previous one plus the layer's s_d times xMassstab, kept inside the
        // diagram; the last is set to the right edge, whose line the frame already draws. Each
        // number aims at its layer's middle and is pushed right past the previous number, except
        // the first and last; if they still collide, BeschriftungVerteilen spreads them and marks
        // skipped ones kAusgelassen. With umgekehrt the first layer gets number n.
        auto grenzenUndNummern = [&](const TRect& d, std::vector<int>& grenzen) {
            double xVor = 0;
            int breiteVor = 0;
            std::vector<std::string> texte;
            std::vector<int> wunsch, x, breite;
            for (int k = 1; k <= n; ++k) {
                const bool letzte = k == n;
                const double mitte = WertBegrenzt(xMassstab * S[std::size_t(k - 1)] * 0.5 +
                                                      grenzen[std::size_t(k - 1)],
                                                  d.left, d.right);
                if (letzte) {
                    grenzen[std::size_t(k)] = d.right;
                } else {
                    grenzen[std::size_t(k)] = GanzZwischen(xMassstab * S[std::size_t(k - 1)] +
                                                               grenzen[std::size_t(k - 1)],
                                                           d.left, d.right);
                    Linie(dc, grenzen[std::size_t(k)], d.top, grenzen[std::size_t(k)], d.bottom);
                }
                double xk = mitte;
                if (!letzte && k > 1 && xVor + breiteVor > xk) {
                    xk = xVor + breiteVor;
                }
                const int nummerK = umgekehrt ? n - k + 1 : k;
                texte.push_back(Format("%d", nummerK));
                TextGroesse = dc.GetTextExtent(texte.back().c_str());
                wunsch.push_back(Ganz(mitte));
                x.push_back(Ganz(xk));
                breite.push_back(TextGroesse.cx);
                xVor = xk;
                breiteVor = TextGroesse.cx;
            }
            // Many thin layers: the numbers are spread over the diagram's width, and where
            // they do not all fit only every few layers is numbered.
            if (!BeschriftungPasst(x, breite, d.left, d.right)) {
                x = BeschriftungVerteilen(wunsch, breite, d.left, d.right, 2);
            }
            for (std::size_t i = 0; i < texte.size(); ++i) {
                if (x[i] != kAusgelassen) {
                    // All numbers use the last measured height, placed that height plus one unit
                    // above the top edge.
                    dc.TextOut(x[i], d.top - (TextGroesse.cy + EinheitY), texte[i].c_str());
                }
            }
        };
        // Maps pressure to y with DruckMax at the top edge and 0 at the bottom: with DruckMax
        // 3000, height 300 and top 120, 1500 Pa lands at 120 + 150 = 270.
        auto yDruck = [&](double p, const TRect& d) {
            // Pressures beyond the axis (a damaged record) stay at its top or bottom.
            const double q = WertBegrenzt(p, 0, DruckMax);
            return Ganz((DruckMax - q) * (double(DiagrammHoehe) / DruckMax) + d.top);
        };
        // Joins n + 1 points at the given boundaries; werte needs at least n + 1 entries, as PW,
        // PSW and PSS have.
        auto kurve = [&](const TPen& stift, const std::vector<int>& grenzen,
                         const std::vector<double>& werte, const TRect& d) {
            dc.SelectObject(stift);
            dc.MoveTo(grenzen[0], yDruck(werte[0], d));
            for (int k = 1; k <= n; ++k) {
                DrawLineToXY(dc, grenzen[std::size_t(k)], yDruck(werte[std::size_t(k)], d),
                             kKurvenStrich);
            }
            dc.RestorePen();
        };

        // The winter boundaries must be set before its curves, which read them.
        if (mitSkala) {
            grenzenUndNummern(DiagrammWinter, GrenzenWinterX);
            kurve(gg.StiftDampf, GrenzenWinterX, PW, DiagrammWinter);
            kurve(gg.StiftSattdampf, GrenzenWinterX, PSW, DiagrammWinter);
        }

        dc.SelectObject(p1);
        Linie(dc, GrenzenSommerX[0], DiagrammSommer.top, GrenzenSommerX[0], DiagrammSommer.bottom);
        if (mitSkala) {
            grenzenUndNummern(DiagrammSommer, GrenzenSommerX);
        }
        dc.RestoreFont();
        dc.RestorePen();

        // The summer vapour pressure curve takes x from DS, the distance in s_d from the inner
        // surface, not from the boundaries, so the extra points of condensation zones fall at
        // their planes.
        if (mitSkala) {
            dc.SelectObject(gg.StiftDampf);
            dc.MoveTo(Ganz(x0), yDruck(PS[0], DiagrammSommer));
            for (std::size_t l = 1; l < PS.size(); ++l) {
                DrawLineToXY(dc,
                             GanzZwischen((DS[0] - DS[l]) * xMassstab + x0, DiagrammSommer.left,
                                          DiagrammSommer.right),
                             yDruck(PS[l], DiagrammSommer), kKurvenStrich);
            }
            dc.RestorePen();
            kurve(gg.StiftSattdampf, GrenzenSommerX, PSS, DiagrammSommer);
        }

        dc.SelectObject(p1);
        // The samples sit above the left result band, 5 % of H above its top.
        TRect legendeBezug = ergebnisLinks;
        Legende(dc, legendeBezug, DiagrammWinter, bezugsGroesse, grafik);
        dc.RestorePen();

        if (mitSkala) {
            dc.SelectObject(p1);
            for (const TSchicht* s : schichten) {
                if (s->TauStatus[0] == 1) {
                    // s_dTauebene counts from the outside, so the total minus it is the distance
                    // from the inner surface: total 2.5, plane 1.0 and 120 per unit put the mark
                    // 180 right of the left edge. The arrow is 30 long with a 7-unit head,
                    // starting two units below the top.
                    TaupunkteMarkieren(dc,
                                       GanzZwischen(DiagrammWinter.left +
                                                        (eb.s_dSumme - s->s_dTauebene) * xMassstab,
                                                    DiagrammWinter.left, DiagrammWinter.right),
                                       DiagrammWinter.top + 2 * EinheitY, 30, 7);
                }
            }
            dc.RestorePen();
        }
    }

    // Case line and formula boxes.
    dc.RestoreFont();
    if (mitFormeln) {
        // The case line fills the 30 units that B left below it.
        const TRect zeile(L, B, R, B + 30);
        dc.Rectangle(zeile);
        dc.SelectObject(tg.Schrift[SchriftTitel]);
        const std::string text = Ansi((std::string(" ") + FallText(fall)).c_str());
        dc.DrawText(text.c_str(), -1, zeile, DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX);

        // Without drawn layers the formula numbers were not taken from this section: no boxes.
        if (n >= 1 && (fall == 3 || fall == 4 || fall == 5)) {
            TGlaserFormelWerte& fw = GlaserFormelWerte;
            const TKlima& k = bauteil->Klima;
            // Formelwert turns each number into text; flux values are scaled by 1000, and the
            // inner evaporation flux also has its sign flipped.
            fw.tT = Formelwert("%3.0lf", k.t_T);
            fw.gEin1T = Formelwert("%4.3lf", tp.g_ein_T[0] * 1000);
            fw.gAus1T = Formelwert("%4.3lf", tp.g_aus_T[0] * 1000);
            fw.gInnen1V = Formelwert("%4.3lf", tp.g_ein_V[0] * -1000);
            fw.gAussen1V = Formelwert("%4.3lf", tp.g_aus_V[0] * 1000);
            fw.mWV = Formelwert("%4.3lf", eb.Diffusion.m_V);
            // Case 4 takes per-plane amounts and temperatures for its two planes; cases 3 and 5
            // take the section totals and the climate's summer temperature.
            if (fall == 4) {
                fw.gEin2T = Formelwert("%4.3lf", tp.g_ein_T[1] * 1000);
                fw.gAus2T = Formelwert("%4.3lf", tp.g_aus_T[1] * 1000);
                fw.mW1T = Formelwert("%4.3lf", tp.m_W_T[0]);
                fw.mW2T = Formelwert("%4.3lf", tp.m_W_T[1]);
                fw.tInnen1V = Formelwert("%3.0lf", tp.t_V_innen[0]);
                fw.tInnen2V = Formelwert("%3.0lf", tp.t_V_innen[1]);
                fw.tAussen1V = Formelwert("%3.0lf", tp.t_V_aussen[0]);
                fw.tAussen2V = Formelwert("%3.0lf", tp.t_V_aussen[1]);
                fw.gInnen2V = Formelwert("%4.3lf", tp.g_ein_V[1] * -1000);
                fw.gAussen2V = Formelwert("%4.3lf", tp.g_aus_V[1] * 1000);
            } else {
                fw.mWT = Formelwert("%4.3lf", eb.Diffusion.m_W_T);
                fw.tV = Formelwert("%3.0lf", k.t_V);
            }

            // Each half of the width gets a frame; FormelRect covers the left half of it, and
            // FormelDiffusion gets the half's number, 1 or 2. With L 0, M 500 and R 1000 the rects
            // span 0–250 and 500–750.
            const int y1 = B + 30, y2 = B + 30 + FormelHoehe;
            dc.Rectangle(L, y1, M, y2);
            FormelRect = TRect(L, y1, Ganz(L + 0.5 * (M - L)), y2);
            FormelDiffusion(dc, FormelRect, 1, fall);
            dc.Rectangle(M, y1, R, y2);
            FormelRect = TRect(M, y1, Ganz(M + 0.5 * (R - M)), y2);
            FormelDiffusion(dc, FormelRect, 2, fall);
        }
        dc.RestoreFont();
    }
    dc.RestorePen();
}
