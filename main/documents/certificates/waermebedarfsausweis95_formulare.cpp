// The three forms of the 1995 heat-demand certificate and their blocks. Every block starts at
// the running position (bottom of TText::BlockRect), draws under the drawing rule of TText
// (a piece is drawn only while ScrollerPos leaves Zeichnen at 1; measuring and positions run
// always) and leaves the running position at its own bottom. Positions are page units of the
// tall drawing: left margin L = 75, right edge 750, usable width W = 675, line unit Z = 14.
//
// The forms have no source in the model for a few values (the permitted specific demands of
// the 1995 regulation, the equivalent coefficients of windows): they print "--" there, never a
// number that stands for none.
#include "main/documents/certificates/waermebedarfsausweis95.h"
#include "main/documents/ergebnissatz.h"

#include "model/bauteil.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/physics/unvollstaendig.h"
#include "model/projekt.h"
#include "platform/kern/text.h"

#include "utilities/odiruzi.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int L = 75;
constexpr int R = 750;
constexpr int W = 675;
constexpr int Z = 14;

int ftol(double x) {
    return int(x);
}

std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

TFont Arial(int hoehe, int gewicht = FW_NORMAL) {
    return TFont("Arial", hoehe, 0, 0, 0, gewicht, DEFAULT_PITCH, 0, 0, 0, DEFAULT_CHARSET);
}

TFont Normal() {
    return Arial(14);
}
TFont Fett() {
    return Arial(14, FW_BOLD);
}
TFont Klein() {
    return Arial(10);
}
TFont Ueberschrift() {
    return Arial(16, FW_BOLD);
}

// Numbers take the decimal and thousands separators the user set, as on every printed page.
std::string Zahl(const char* praefix, double wert) {
    char b[64];
    DOR_odiruzi(b, "%s%3.2lf", praefix, wert);
    return b;
}

std::string ZahlHinten(const char* format, double wert, const char* nachsatz) {
    char b[64];
    DOR_odiruzi(b, format, wert, nachsatz);
    return b;
}

int& Lauf(TText& t) {
    return t.BlockRect.bottom;
}

// ---- Pieces under the drawing rule --------------------------------------------------------

int Breite(TDC& dc, const TFont& f, const std::string& s) {
    dc.SelectObject(f);
    return dc.GetTextExtent(s.c_str()).cx;
}

// A text at (x, y); returns the x behind it.
int Txt(TText& t, TDC& dc, const TFont& f, int x, int y, const std::string& s) {
    dc.SelectObject(f);
    const int b = dc.GetTextExtent(s.c_str()).cx;
    t.ScrollerPos();
    if (t.Zeichnen == 1) {
        dc.TextOut(x, y, s.c_str());
    }
    return x + b;
}

void Feld(TText& t, TDC& dc, const TFont& f, TRect r, const std::string& s, UINT format) {
    dc.SelectObject(f);
    t.ScrollerPos();
    if (t.Zeichnen == 1) {
        dc.DrawText(s.c_str(), -1, r, format);
    }
}

constexpr UINT kMitte = DT_CENTER | DT_SINGLELINE | DT_VCENTER;
constexpr UINT kRechts = DT_RIGHT | DT_SINGLELINE | DT_VCENTER;
constexpr UINT kLinks = DT_LEFT | DT_SINGLELINE | DT_VCENTER;

void Stift(TDC& dc, int breite) {
    dc.SelectObject(TPen(TColor::Black, breite));
}

void Linie(TText& t, TDC& dc, int breite, int x1, int y1, int x2, int y2) {
    Stift(dc, breite);
    t.ScrollerPos();
    if (t.Zeichnen == 1) {
        dc.MoveTo(x1, y1);
        dc.LineTo(x2, y2);
    }
    Stift(dc, 1);
}

void Rahmen(TText& t, TDC& dc, int breite, int l, int o, int r, int u) {
    Stift(dc, breite);
    t.ScrollerPos();
    if (t.Zeichnen == 1) {
        dc.MoveTo(l, o);
        dc.LineTo(r, o);
        dc.LineTo(r, u);
        dc.LineTo(l, u);
        dc.LineTo(l, o);
    }
    Stift(dc, 1);
}

// An empty square of Z x Z with its top-left corner at (x, y), crossed when asked.
void Kaestchen(TText& t, TDC& dc, int x, int y, bool kreuz) {
    Rahmen(t, dc, 1, x, y, x + Z, y + Z);
    if (kreuz) {
        Linie(t, dc, 2, x, y, x + Z, y + Z);
        Linie(t, dc, 2, x, y + Z, x + Z, y);
    }
}

// A base with its subscript (and " =" when asked); returns the x where the line goes on.
int Idx(TText& t, TDC& dc, int x, int y, const char* basis, const char* index, int gleich) {
    const int b = Breite(dc, SeitentextSchrift(), basis);
    const int i = Breite(dc, SeitentextIndex(), index);
    t.ScrollerPos();
    if (t.Zeichnen == 1) {
        t.Index(dc, x, y, basis, index, gleich);
    }
    return x + b + i + t.Zeilenabstand;
}

// A base with its exponent; returns the x behind the exponent.
int Expo(TText& t, TDC& dc, int x, int y, const char* basis, const char* exponent) {
    const int b = Breite(dc, SeitentextSchrift(), basis);
    const int e = Breite(dc, SeitentextIndex(), exponent);
    t.ScrollerPos();
    if (t.Zeichnen == 1) {
        t.Expo(dc, x, y, basis, exponent);
    }
    return x + b + e;
}

// "kWh/(" m^n "a)" or a like unit from x; returns the x behind it.
int Einheit(TText& t, TDC& dc, int x, int y, const std::string& vor, const char* exponent,
            const std::string& nach) {
    x = Txt(t, dc, Normal(), x, y, vor);
    x = Expo(t, dc, x, y, "m", exponent);
    return Txt(t, dc, Normal(), x, y, nach);
}

// ---- Values of the variant ----------------------------------------------------------------

// What the form prints is asked of the balance each time it draws: a demand only of a balance
// that ran on the present inputs, the geometry as far as it is there; "--" otherwise.
struct TWerte {
    const TProjekt* v = nullptr;
    TBilanzStand stand;
    int spalte = 12;
    double A = 0, V = 0;
    double AV() const { return V > 0 ? A / V : 0; }
    bool Gebildet(TBilanzGroesse g) const { return v && stand.Gebildet(g); }
    // A demand of the balance (Q_h, Q_T, Q_V, Q_i, Q_S): only a balance of normal inside
    // temperatures forms them; the model leaves them 0 for low ones, which is no figure.
    std::string Q(const char* praefix, const double (TProjekt::*feld)[14]) const {
        return Gebildet(TBilanzGroesse::Heizwaermebedarf) ? Zahl(praefix, (v->*feld)[spalte])
                                                          : std::string(praefix) + "--";
    }
    // A demand per m³ of the heated volume: the demand and the volume must both be there.
    std::string JeVolumen(const char* praefix, const double (TProjekt::*feld)[14]) const {
        return Gebildet(TBilanzGroesse::Heizwaermebedarf) && Gebildet(TBilanzGroesse::Volumen)
                   ? Zahl(praefix, (v->*feld)[spalte] / V)
                   : std::string(praefix) + "--";
    }
    std::string Wert(const char* praefix, TBilanzGroesse g, double wert) const {
        return Gebildet(g) ? Zahl(praefix, wert) : std::string(praefix) + "--";
    }
};

TWerte Werte(const TText& t) {
    TWerte w;
    w.v = t.Projekt ? t.Projekt->AktuellesProjekt : nullptr;
    if (w.v) {
        w.spalte = (w.v->Jahresspalte >= 0 && w.v->Jahresspalte <= 13) ? w.v->Jahresspalte : 12;
        w.A = w.v->A_Bauteile + w.v->A_Fenster;
        w.V = w.v->V_e;
        w.stand = BilanzStand(*w.v);
    }
    return w;
}

// The temperature-correction factor the calculation used for the placed component.
double Fx(const TProjekt* v, const TPBauteil& b) {
    return b.F_x[Ergebnissatz(v)];
}

double Uw(const TPFenster& f) {
    return (f.Typ ? f.Typ->U_w : 0) + f.DeltaU;
}

// The component groups of the full forms: 0 outer walls, 1 roofs and top ceilings, 2 ground
// and ceilings down to unheated rooms, 3 ceilings down to outside air, 4 walls to rooms with
// low inside temperatures; -1 not listed.
int Bauteilgruppe(const TPBauteil& b) {
    if (!b.Typ) {
        return -1;
    }
    const int art = b.Typ->Bauteilart;
    const int lage = b.Typ->Lage;
    switch (art) {
    case 0:
    case 1:
    case 8:
        return 0;
    case 2:
    case 3:
        return 1;
    case 4:
        return (lage == 0 || lage == 2 || lage == 3) ? 1 : lage == 4 ? 2 : lage == 1 ? 3 : -1;
    case 5:
        return 2;
    case 6:
        return 4;
    default:
        return -1;
    }
}

// The component groups of the simplified proof: 0 outer walls, 1 roofs and ceilings to
// outside air above, 2 ground, unheated rooms and ceilings down; -1 not listed.
int Koeffizientengruppe(const TPBauteil& b) {
    if (!b.Typ) {
        return -1;
    }
    const int art = b.Typ->Bauteilart;
    const int lage = b.Typ->Lage;
    switch (art) {
    case 0:
    case 1:
    case 8:
        return 0;
    case 2:
    case 3:
        return 1;
    case 4:
        return (lage == 0 || lage == 2 || lage == 3) ? 1 : (lage == 1 || lage == 4) ? 2 : -1;
    case 5:
    case 6:
        return 2;
    default:
        return -1;
    }
}

// The orientation groups of the windows: 0 north (north, north-west, north-east), 1 south
// (south, south-east, south-west), 2 west, 3 east. Windows inclined less than 15 degrees
// count as west, as do windows facing no side (horizontal or down to outside air).
int Fenstergruppe(const TPFenster& f) {
    if (f.Neigung < 15.0) {
        return 2;
    }
    switch (f.Orientierung) {
    case 7:
    case 5:
    case 6:
        return 0;
    case 0:
    case 1:
    case 2:
        return 1;
    case 3:
        return 3;
    default:
        return 2;
    }
}

struct TGruppen {
    std::vector<const TPBauteil*> bauteile[5];
    std::vector<const TPFenster*> fenster[4];
    int Zeilen() const {
        std::size_t n = 0;
        for (const auto& g : bauteile) {
            n += g.size();
        }
        for (const auto& g : fenster) {
            n += g.size();
        }
        return int(n);
    }
};

TGruppen Gruppieren(const TProjekt* v, int (*gruppe)(const TPBauteil&)) {
    TGruppen g;
    if (!v) {
        return g;
    }
    if (v->PBauteile) {
        for (const TPBauteil* b : *v->PBauteile) {
            const int n = b ? gruppe(*b) : -1;
            if (n >= 0 && n < 5) {
                g.bauteile[n].push_back(b);
            }
        }
    }
    if (v->PFenster) {
        for (const TPFenster* f : *v->PFenster) {
            if (f) {
                g.fenster[Fenstergruppe(*f)].push_back(f);
            }
        }
    }
    return g;
}

// ---- Shared blocks ------------------------------------------------------------------------

void WBAusweisTitel(TText& t, TDC& dc, const char* untertitel) {
    Feld(t, dc, Arial(-20), TRect(L, 2 * Z, R, 4 * Z),
         A("Wärmebedarfsausweis nach § 12 Wärmeschutzverordnung"), kMitte);
    const std::string text = A(untertitel);
    TRect r(L, 5 * Z, R, 5 * Z);
    dc.SelectObject(Fett());
    dc.DrawText(text.c_str(), -1, r, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
    r.left = L;
    r.right = R;
    Feld(t, dc, Fett(), r, text, DT_CENTER | DT_WORDBREAK);
    Lauf(t) = r.bottom;
}

const char* Beschreibungszeile(const TText& t, int n) {
    return t.Projekt ? t.Projekt->Beschreibung.Zeile[n] : "";
}

// The identification of the building. The captions take the description lines that hold
// what they name: the designation, the town, the street and house number, the cadastral
// district and the plot number.
void WBAusweisGebaeude(TText& t, TDC& dc) {
    if (t.Projekt) {
        const std::string pfad = t.Projekt->BeschreibungPfad();
        if (!pfad.empty()) {
            t.Projekt->Beschreibung.Oeffnen(pfad);
        }
    }
    const int T = Lauf(t);
    const int y1 = T + 2 * Z, y2 = T + 4 * Z, y3 = T + 6 * Z, y4 = T + 8 * Z;
    Rahmen(t, dc, 1, L, y1, R, y4);
    Linie(t, dc, 1, L, y2, R, y2);
    Linie(t, dc, 1, L, y3, R, y3);
    Lauf(t) = y4;

    const int mitte = R / 2;
    auto label = [&](int x, int y, const char* text) {
        Feld(t, dc, Klein(), TRect(x, y, R, y + Z), "  " + A(text), DT_LEFT | DT_SINGLELINE);
    };
    auto wert = [&](int x, int y, int blanks, const char* zeile, UINT format) {
        Feld(t, dc, Fett(), TRect(x, y, R, y + 2 * Z),
             std::string(std::size_t(blanks), ' ') + zeile, format);
    };
    label(L, y1, "Bezeichnung des Gebäudes oder des Gebäudeteils");
    wert(L, y1, 14, Beschreibungszeile(t, 0), kMitte);
    label(L, y2, "Ort");
    wert(L, y2, 14, Beschreibungszeile(t, 5), kLinks);
    label(mitte, y2, "Straße und Hausnummer");
    wert(mitte, y2, 49, Beschreibungszeile(t, 3), kLinks);
    label(L, y3, "Gemarkung");
    wert(L, y3, 24, Beschreibungszeile(t, 6), kLinks);
    label(mitte, y3, "Flurstücknummer");
    wert(mitte, y3, 30, Beschreibungszeile(t, 7), kLinks);
}

void WBAusweisAussteller(TText& t, TDC& dc) {
    const int T = Lauf(t) + 2 * Z;
    const int o = T + 5 * Z, u = T + 15 * Z;
    const int m = L + ftol(W / 2);
    Rahmen(t, dc, 1, L, o, m, u);
    Rahmen(t, dc, 1, m, o, R, u);
    Txt(t, dc, Normal(), L, o + Z / 2,
        A("  Name und Anschrift der Aufstellerin / des Aufstellers"));
    Txt(t, dc, Normal(), m, o + Z / 2, A("  Datum der Ausfertigung und Unterschrift"));
    Linie(t, dc, 1, L, o + 2 * Z, m, o + 2 * Z);
    Linie(t, dc, 1, m, o + 2 * Z, R, o + 2 * Z);
    Lauf(t) = T + 10 * Z;
}

// The issuer block three quarters down the current page.
void Ausstellerblock(TText& t, TDC& dc) {
    Lauf(t) = t.Seite * t.SeitenHoehe - t.SeitenHoehe / 4;
    WBAusweisAussteller(t, dc);
}

// A text word-wrapped between L and 750 in the rectangle's height.
void Absatz(TText& t, TDC& dc, const TFont& f, int oben, int unten, const char* utf8) {
    Feld(t, dc, f, TRect(L, oben, R, unten), A(utf8), DT_LEFT | DT_WORDBREAK);
}

// ---- Form for normal inside temperatures --------------------------------------------------

// A value field of 6 Z behind a label: underline and value, both centred on one line.
void Wertfeld(TText& t, TDC& dc, int x, int y, const std::string* wert) {
    dc.SelectObject(Normal());
    const int h = dc.GetTextExtent("A").cy;
    const TRect r(x, y, x + 6 * Z, y + h);
    Feld(t, dc, Normal(), r, " ________________ ", kMitte);
    if (wert) {
        Feld(t, dc, Fett(), r, *wert, kMitte);
    }
}

void WBAusweisHeizwaermebedarf(TText& t, TDC& dc) {
    const TWerte w = Werte(t);
    const int w1 = ftol(0.3 * W), w2 = ftol(0.35 * W);
    const int X2 = L + w1, X3 = X2 + w2, X4 = X3 + w2;
    const int T = Lauf(t) + 2 * Z, B = T + 4 * Z, U = T + 16 * Z;
    Lauf(t) = U;
    Feld(t, dc, Ueberschrift(), TRect(L, T - ftol(1.5 * Z), R, T), A("I. Jahres-Heizwärmebedarf"),
         DT_LEFT | DT_SINGLELINE);
    Rahmen(t, dc, 3, L, T, X4, U);
    Linie(t, dc, 2, L, B, X4, B);
    Linie(t, dc, 2, X2, T, X2, U);
    Linie(t, dc, 2, X3, T, X3, U);
    Feld(t, dc, Normal(), TRect(L, T, X2, B), " \nA/V", DT_CENTER);
    Feld(t, dc, Fett(), TRect(X2, T, X3, B), A("\nMaximal zulässiger"), DT_CENTER);
    Feld(t, dc, Normal(), TRect(X2, T, X3, B), A("\n\nJahres-Heizwärmebedarf"), DT_CENTER);
    Feld(t, dc, Fett(), TRect(X3, T, X4, B), "\nBerechneter", DT_CENTER);
    Feld(t, dc, Normal(), TRect(X3, T, X4, B), A("\n\nJahres-Heizwärmebedarf"), DT_CENTER);

    // Column 1: the envelope, the volume and their ratio.
    Txt(t, dc, Normal(), L + Z, B + Z, A("( Wärmeübertr. Umfassungsfläche"));
    int x = Txt(t, dc, Normal(), L + Z, B + 3 * Z, "A = ");
    std::string wert = w.Wert("  ", TBilanzGroesse::Huellflaeche, w.A);
    Wertfeld(t, dc, x, B + 3 * Z, &wert);
    Expo(t, dc, x + 6 * Z + Z, B + 3 * Z, "m", "2");
    Txt(t, dc, Normal(), L + Z, B + 5 * Z, "Beheiztes Bauwerksvolumen");
    x = Txt(t, dc, Normal(), L + Z, B + 7 * Z, "V = ");
    wert = w.Wert("  ", TBilanzGroesse::Volumen, w.V);
    Wertfeld(t, dc, x, B + 7 * Z, &wert);
    const int e = Expo(t, dc, x + 6 * Z + Z, B + 7 * Z, "m", "3");
    Txt(t, dc, Normal(), std::max(e, x + 6 * Z + 2 * Z), B + 7 * Z, " )");
    x = Txt(t, dc, Normal(), L + ftol(0.2 * w1), B + 10 * Z, "A/V = ");
    wert = w.Wert("  ", TBilanzGroesse::AV, w.AV());
    Wertfeld(t, dc, x, B + 10 * Z, &wert);
    Txt(t, dc, Normal(), x + 6 * Z + Z, B + 10 * Z, "1/m");

    // Column 2: the permitted demand, which the model does not hold.
    const std::string platzhalter = "  --";
    auto spalte = [&](int X, const char* index) {
        int x2 = Idx(t, dc, X + Z, B + 2 * Z, "Q'", index, 1);
        Wertfeld(t, dc, x2, B + 2 * Z, &platzhalter);
        Einheit(t, dc, x2 + 7 * Z, B + 2 * Z, "kWh/(", "3", "a)");
        Feld(t, dc, Fett(), TRect(X, B + 5 * Z, X + w2, B + 6 * Z), "oder", kMitte);
        x2 = Idx(t, dc, X + Z, B + 8 * Z, "Q''", index, 1);
        Wertfeld(t, dc, x2, B + 8 * Z, nullptr);
        Einheit(t, dc, x2 + 7 * Z, B + 8 * Z, "kWh/(", "2", "a)");
    };
    spalte(X2, "Hzul");
    spalte(X3, "H");
}

void WBAusweisFlaechenbezug(TText& t, TDC& dc) {
    const int T = Lauf(t) + 2 * Z;
    Rahmen(t, dc, 1, L, T, R, T + 16 * Z);
    Lauf(t) = T + 16 * Z;
    int x = Txt(t, dc, Normal(), L, T + Z, A("     Dem flächenbezogenen Wert "));
    x = Idx(t, dc, x, T + Z, "Q''", "H", 0);
    Txt(t, dc, Normal(), x, T + Z,
        A("des Jahres-Heizwärmebedarfs liegt eine aus dem Gebäudevolumen abgeleitete"));
    x = Txt(t, dc, Normal(), L, T + 3 * Z, A("     Fläche ( Gebäudenutzfläche "));
    x = Idx(t, dc, x, T + 3 * Z, "A", "N", 0);
    Txt(t, dc, Normal(), x, T + 3 * Z, ") zugrunde.");
    Txt(t, dc, Normal(), L, T + 5 * Z, "     Folgende Angabe ist freigestellt:");
    Txt(t, dc, Normal(), L, T + 7 * Z, "     Umgerechnet auf die");
    const int xl = L + 3 * Z;
    Kaestchen(t, dc, L + Z, T + 8 * Z, false);
    Txt(t, dc, Normal(), xl, T + 8 * Z, A(" Wohnfläche nach § 44 Abs. 1 II. BV"));
    x = Txt(t, dc, Normal(), xl, T + 9 * Z, " - nur bei Wohnnutzung -   A* = ____________ ");
    Expo(t, dc, x, T + 9 * Z, "m", "2");
    const int xr = L + ftol(W / 2) + 2 * Z;
    Kaestchen(t, dc, xr - 2 * Z, T + 8 * Z, false);
    Txt(t, dc, Normal(), xr, T + 8 * Z, A(" Hauptnutzfläche nach DIN 277"));
    x = Txt(t, dc, Normal(), xr, T + 9 * Z, " - bei anderen Nutzungen -   A* = ____________ ");
    Expo(t, dc, x, T + 9 * Z, "m", "2");
    Txt(t, dc, Normal(), L, T + 11 * Z, A("     ergibt sich ein Jahres-Heizwärmebedarf von"));
    x = Idx(t, dc, L + ftol(0.3 * W), T + 13 * Z, "Q**", "H", 1);
    x = Idx(t, dc, x, T + 13 * Z, "Q", "H", 0);
    Einheit(t, dc, x, T + 13 * Z, " / A* = _____________________________ kWh/(", "2", "a)");
}

void WBAusweisHinweiseNormal(TText& t, TDC& dc) {
    const int T = Lauf(t) + 2 * Z;
    Lauf(t) = T + 12 * Z;
    Txt(t, dc, Fett(), L, T, A("Hinweise zu den Grundlagen dieses Wärmebedarfsausweises:"));
    Absatz(t, dc, Normal(), T + 2 * Z, T + 12 * Z,
           "Die vorstehenden Werte des Jahres-Heizwärmebedarfs geben vorrangig Anhaltspunkte für "
           "die vergleichende Beurteilung der energetischen Qualität von Gebäuden. Diese Werte "
           "werden unter einheitlichen Randbedingungen ermittelt, die durch die "
           "Wärmeschutzverordnung vorgegeben sind (z.B. meteorologische Daten, bestimmte "
           "Annahmen über nutzbare interne Wärmegewinne und den Luftwechsel). Insoweit, wegen des "
           "nicht einbezogenen Wirkungsgrades der Heizungsanlage und wegen der im Einzelfall "
           "unterschiedlichen Nutzergewohnheiten kann der tatsächliche Heizenergieverbrauch aus "
           "dem Jahres-Heizwärmebedarf nur bedingt abgeleitet werden. \n Die vorstehenden Werte "
           "des Jahres-Heizwärmebedarfs können darüberhinaus nur dann zutreffen, wenn die "
           "Dichtheitsanforderungen und die übrigen Anforderungen der Wärmeschutzverordnung "
           "erfüllt werden.");
    Linie(t, dc, 2, L, T + 12 * Z, R, T + 12 * Z);
}

// A framed value box with the symbol 3 Z before it and the unit Z behind it.
void Wertkasten(TText& t, TDC& dc, int l, int o, int r, int u, const std::string& wert,
                const char* basis, const char* index, const char* einheit,
                const char* exponent = nullptr) {
    Rahmen(t, dc, 1, l, o, r, u);
    Feld(t, dc, Fett(), TRect(l, o, r, u), wert, kMitte);
    Idx(t, dc, l - 3 * Z, o + Z / 2, basis, index, 1);
    if (exponent) {
        Expo(t, dc, r + Z, o + Z / 2, einheit, exponent);
    } else {
        Txt(t, dc, Normal(), r + Z, o + Z / 2, einheit);
    }
}

void WBAusweisWeitereMerkmale(TText& t, TDC& dc) {
    const TWerte w = Werte(t);
    const int T = Lauf(t) + Z;
    Lauf(t) = T + 20 * Z;
    auto y = [&](double n) { return T + ftol(n * Z); };
    Feld(t, dc, Ueberschrift(), TRect(L, T, R, y(1.5)), "II. Weitere energiebezogene Merkmale",
         DT_LEFT | DT_SINGLELINE);
    Txt(t, dc, Normal(), L + 15 * Z, y(2.5), A("Jahres-Heizwärmebedarf (insgesamt)"));
    Wertkasten(t, dc, L + 18 * Z, y(4), L + 28 * Z, y(6), w.Q("  ", &TProjekt::Q_h), "Q", "H",
               "kWh/a");
    Txt(t, dc, Ueberschrift(), L, y(7), A("Darin sind berücksichtigt:"));
    const int rechts = R - ftol(W / 2) - 5 * Z;
    Txt(t, dc, Normal(), L, y(9.5), A("Transmissionswärmebedarf"));
    Txt(t, dc, Normal(), rechts, y(9.5), A("Nutzbare interne Wärmegewinne"));
    Wertkasten(t, dc, L + 3 * Z, y(11), L + 13 * Z, y(13), w.Q("  ", &TProjekt::Q_T), "Q", "T",
               "kWh/a");
    const int xi = L + ftol(W / 2) - 2 * Z;
    Wertkasten(t, dc, xi, y(11), xi + 10 * Z, y(13), w.Q("  ", &TProjekt::Q_i), "Q", "I", "kWh/a");
    Txt(t, dc, Normal(), L, y(14), A("Lüftungswärmebedarf"));
    Txt(t, dc, Normal(), rechts, y(14), A("Nutzbare solare Wärmegewinne"));
    Wertkasten(t, dc, L + 3 * Z, y(15.5), L + 13 * Z, y(17.5), w.Q("  ", &TProjekt::Q_V), "Q", "L",
               "kWh/a");
    const int xs = L + ftol(W / 2);
    const bool qs = w.Gebildet(TBilanzGroesse::Ergebnisse) && (w.v->Q_S)[w.spalte] > 0;
    Wertkasten(t, dc, xs, y(15.5), xs + 10 * Z, y(17.5), w.Q("  ", &TProjekt::Q_S), "Q", "S",
               "kWh/a");
    Kaestchen(t, dc, xs - 5 * Z, y(15.5) + Z / 2, qs);
    int x = xs + 10 * Z + 4 * Z;
    Kaestchen(t, dc, x, y(15.5) + Z / 2, false);
    x = Txt(t, dc, Normal(), x + 2 * Z, y(15.5) + Z / 2, "in ");
    x = Idx(t, dc, x, y(15.5) + Z / 2, "Q", "T", 0);
    Txt(t, dc, Normal(), x, y(15.5) + Z / 2, " enthalten");

    Txt(t, dc, Normal(), L, y(18.5), A("Gebäudenutzfläche"));
    const int xa = ftol(0.35 * R);
    Feld(t, dc, Normal(), TRect(L, y(19.5), xa, y(20.5)), A("nach Wärmeschutzverordnung"),
         DT_RIGHT | DT_SINGLELINE);
    const int ka = xa + ftol(2.5 * Z);
    Rahmen(t, dc, 1, ka, y(19), ka + 4 * Z, y(21));
    Feld(t, dc, Fett(), TRect(ka, y(19), ka + 4 * Z, y(21)),
         w.Wert("  ", TBilanzGroesse::Volumen, 0.32 * w.V), kMitte);
    Idx(t, dc, xa, y(19.5), "A", "N", 1);
    const int xm = ka + 4 * Z + Z;
    Expo(t, dc, xm, y(19.5), "m", "2");
    const int xl = xm + 4 * Z;
    Txt(t, dc, Normal(), xl, y(19.5), "Anrechenbares Luftvolumen");
    const int xv = xl + 12 * Z;
    Idx(t, dc, xv, y(19.5), "V", "L", 1);
    const int kv = xv + ftol(2.5 * Z);
    Rahmen(t, dc, 1, kv, y(19), kv + 4 * Z, y(21));
    Feld(t, dc, Fett(), TRect(kv, y(19), kv + 4 * Z, y(21)),
         w.Wert("  ", TBilanzGroesse::Volumen, 0.8 * w.V), kMitte);
    Expo(t, dc, kv + 4 * Z + Z, y(19.5), "m", "3");
}

// ---- Component table of the form for normal inside temperatures ---------------------------

constexpr int kNormalSpalten = 7;
const int kNormalBreiten[kNormalSpalten + 1] = {0,
                                                ftol(0.05 * W),
                                                ftol(0.35 * W),
                                                ftol(0.20 * W),
                                                ftol(0.10 * W),
                                                ftol(0.10 * W),
                                                ftol(0.10 * W),
                                                ftol(0.10 * W)};

int SpaltenX(const int* breiten, int k) {
    int x = L;
    for (int i = 1; i < k; ++i) {
        x += breiten[i];
    }
    return x;
}

void WBAusweisBauteiltabelleKopf(TText& t, TDC& dc) {
    const int T = Lauf(t) + 2 * Z, U = T + 10 * Z;
    Lauf(t) = U;
    const int* b = kNormalBreiten;
    Linie(t, dc, 2, L, T, L, U);
    for (int k = 1; k <= kNormalSpalten; ++k) {
        const int l = SpaltenX(b, k), r = l + b[k];
        Linie(t, dc, 2, l, T, r, T);
        Linie(t, dc, 2, r, T, r, U);
        Linie(t, dc, 2, l, U, r, U);
    }
    auto zelle = [&](int k, int oben, int unten, const char* text) {
        const int l = SpaltenX(b, k);
        Feld(t, dc, Normal(), TRect(l, oben, l + b[k], unten), A(text), DT_CENTER);
    };
    zelle(1, T, U, "\n\n\n\n Lfd. \n Nr.");
    zelle(2, T, U, "\n\n\n\n Teilfläche");
    zelle(3, T, U, "\n\n\n Benennung/ Orientierung \n der Teilflächen");
    int c = SpaltenX(b, 4);
    int x = Txt(t, dc, Normal(), c, T + 4 * Z, A("   Fläche "));
    Idx(t, dc, x, T + 4 * Z, "A", "i", 0);
    x = Txt(t, dc, Normal(), c + Z, T + 8 * Z, "[");
    x = Expo(t, dc, x, T + 8 * Z, "  m", "2");
    Txt(t, dc, Normal(), x, T + 8 * Z, "]");
    zelle(5, T, T + 5 * Z, "\n\n Wärme- \n durch- \n gangsko- \n");
    c = SpaltenX(b, 5);
    x = Txt(t, dc, Normal(), c, T + 5 * Z, "    effizient ");
    Idx(t, dc, x, T + 5 * Z, "k", "i", 0);
    Einheit(t, dc, c + Z / 2, T + 8 * Z, "[W/(", "2", "K)]");
    zelle(6, T, T + 5 * Z, "\n\n Gesamt- \n energie- \n durchlass- \n");
    c = SpaltenX(b, 6);
    x = Txt(t, dc, Normal(), c, T + 5 * Z, "    grad ");
    Idx(t, dc, x, T + 5 * Z, "g", "i", 0);
    zelle(6, T + 8 * Z, U, "[-]");
    zelle(7, T, U,
          "\n\n Faktor zur \n Berück- \n sichtigung \n bauteilspe- \n zif. Tempe- \n raturdiffe- "
          "\n renzen 1)");
}

// The cell grid of a group section: row j, column k of TText::Zellen; row 0 the start line.
void Raster(TText& t, TDC& dc, int zeilen, const int* breiten, int spalten,
            const std::vector<int>& ohneBoden, bool schlusslinie = true) {
    const int oben = Lauf(t);
    zeilen = std::min(zeilen, 399);
    for (int j = 0; j <= zeilen; ++j) {
        for (int k = 0; k <= spalten; ++k) {
            t.Zellen[j][k] = TRect(L, oben, L, oben);
        }
    }
    for (int j = 1; j <= zeilen; ++j) {
        for (int k = 1; k <= spalten; ++k) {
            TRect& c = t.Zellen[j][k];
            c.left = t.Zellen[j][k - 1].right;
            c.right = c.left + breiten[k];
            c.top = t.Zellen[j - 1][k].bottom;
            c.bottom = c.top + 2 * Z;
            Linie(t, dc, 2, c.right, c.top, c.right, c.bottom);
            if (std::find(ohneBoden.begin(), ohneBoden.end(), k) == ohneBoden.end()) {
                Linie(t, dc, 1, c.left, c.bottom, c.right, c.bottom);
            }
        }
    }
    const int unten = t.Zellen[zeilen][1].bottom;
    Linie(t, dc, 2, L, oben, L, unten);
    if (schlusslinie) {
        Linie(t, dc, 2, L, unten, SpaltenX(breiten, spalten + 1), unten);
    }
    Lauf(t) = unten;
}

void WBAusweisGruppenraster(TText& t, TDC& dc, int zeilen, int gruppe) {
    std::vector<int> ohne = gruppe == 0    ? std::vector<int>{2, 6}
                            : gruppe >= 10 ? std::vector<int>{2}
                                           : std::vector<int>{2, 6, 7};
    Raster(t, dc, zeilen, kNormalBreiten, kNormalSpalten, ohne);
}

// Top of a group heading: row 1 for one row, else half a line above the middle row.
int Titeloben(const TText& t, int zeilen, int spalte) {
    return zeilen <= 1 ? t.Zellen[1][spalte].top : t.Zellen[zeilen / 2 + 1][spalte].top - Z / 2;
}

const char* const kOrientierung[4] = {"Nord  ", "Süd  ", "West  ", "Ost  "};

void WBAusweisGruppentitel(TText& t, TDC& dc, int zeilen, int gruppe) {
    struct TTitel {
        const char* index;
        const char* text;
        double fx; // the factor printed beside the title, 0 for none
    };
    static const TTitel titel[5] = {
        {"W", ": Außenwände", 0.0},
        {"D", ": Dach - und \n   Dachdeckenflächen", 0.80},
        {"G", ": unterer Gebäudeabschluß \n   einschließlich erdberührter Flächen", 0.50},
        {"DL", ": Decken nach unten \n   gegen Außenluft", 1.00},
        {"AB", ": abgr. Flächen zu Gebäudeteilen \n   mit niedriger Innentemperatur", 0.50},
    };
    const bool fenster = gruppe >= 10;
    const TTitel& g = fenster ? TTitel{"F",
                                       gruppe == 10 ? ": Fenster \n   Fenstertüren und Außentüren"
                                                    : ": Fenster \n    Fenstertüren und Außentüren",
                                       0.0}
                              : titel[gruppe];
    const int y = Titeloben(t, zeilen, 2);
    const int c = t.Zellen[1][2].left;
    Idx(t, dc, c + Z, y, "A", g.index, 0);
    Feld(t, dc, Normal(), TRect(c + 3 * Z, y, t.Zellen[1][2].right, y + 4 * Z), A(g.text), 0);
    if (g.fx > 0) {
        const TRect& s = t.Zellen[1][7];
        Feld(t, dc, Normal(), TRect(s.left, y + Z / 2, s.right, y + Z / 2 + Z), Zahl("", g.fx),
             DT_CENTER | DT_SINGLELINE);
    }
    if (fenster) {
        const TRect& s = t.Zellen[1][2];
        Feld(t, dc, Fett(), TRect(s.left, s.top, s.right, s.top + Z + 2),
             A(kOrientierung[gruppe - 10]), DT_RIGHT | DT_SINGLELINE);
    }
}

void WBAusweisBauteilZeile(TText& t, TDC& dc, const TPBauteil* b, int zeile, int gruppe) {
    const TProjekt* v = Werte(t).v;
    ++t.LaufendeNummer;
    char n[32];
    std::snprintf(n, sizeof n, "%u%s", unsigned(t.LaufendeNummer), " ");
    const TRect* z = t.Zellen[zeile];
    Feld(t, dc, Normal(), z[1], n, kRechts);
    Feld(t, dc, Normal(), z[3], "  " + std::string(b->Name, strnlen(b->Name, sizeof b->Name)),
         kLinks);
    Feld(t, dc, Normal(), z[4], ZahlHinten("%3.2lf%s", b->A, "  "), kRechts);
    Feld(t, dc, Normal(), z[5], ZahlHinten("%3.2lf%s", b->Typ ? b->Typ->U : 0, "  "), kRechts);
    if (gruppe == 0) {
        Feld(t, dc, Normal(), z[7], ZahlHinten("%2.2lf%s", Fx(v, *b), "  "), kMitte);
    }
}

void WBAusweisFensterZeile(TText& t, TDC& dc, const TPFenster* f, int zeile) {
    ++t.LaufendeNummer;
    char n[32];
    std::snprintf(n, sizeof n, "%u%s", unsigned(t.LaufendeNummer), " ");
    const TRect* z = t.Zellen[zeile];
    Feld(t, dc, Normal(), z[1], n, kRechts);
    Feld(t, dc, Normal(), z[3], "  " + std::string(f->Name, strnlen(f->Name, sizeof f->Name)),
         kLinks);
    Feld(t, dc, Normal(), z[4], ZahlHinten("%3.2lf%s", f->A, "  "), kRechts);
    Feld(t, dc, Normal(), z[5], ZahlHinten("%3.2lf%s", Uw(*f), "  "), kRechts);
    Feld(t, dc, Normal(), z[6], ZahlHinten("%3.2lf%s", f->Typ ? f->Typ->g : 0, "  "), kRechts);
    Feld(t, dc, Normal(), z[7], " --  ", kMitte);
}

// The paging of the component tables: the group sections in order, each as grid, heading and
// rows, with at most `kapazitaet(t)` rows on a page under the table header.
struct TTabellenart {
    void (*kopf)(TText&, TDC&);
    void (*raster)(TText&, TDC&, int, int);
    void (*titel)(TText&, TDC&, int, int);
    void (*bauteil)(TText&, TDC&, const TPBauteil*, int, int);
    void (*fenster)(TText&, TDC&, const TPFenster*, int);
    int (*kapazitaet)(const TText&);
};

void Seitenumbruch(TText& t, TDC& dc) {
    t.Seitenumbruch(dc);
}

template <class E, class F>
void Abschnitt(TText& t, TDC& dc, const TTabellenart& art, int& zaehler, int gruppe,
               const std::vector<E>& zeilen, F zeile) {
    const int m = int(zeilen.size());
    if (m == 0) {
        return;
    }
    auto stueck = [&](int von, int anzahl) {
        art.raster(t, dc, anzahl, gruppe);
        art.titel(t, dc, anzahl, gruppe);
        for (int i = 0; i < anzahl; ++i) {
            zeile(zeilen[std::size_t(von + i)], i + 1);
        }
    };
    int kap = art.kapazitaet(t);
    if (m < kap) {
        if (zaehler + m >= kap) {
            Seitenumbruch(t, dc);
            art.kopf(t, dc);
            zaehler = m;
        } else {
            zaehler += m;
        }
        stueck(0, m);
        return;
    }
    int erledigt = std::max(0, kap - zaehler);
    if (erledigt > 0) {
        stueck(0, erledigt);
    }
    zaehler = kap;
    while (erledigt < m) {
        Seitenumbruch(t, dc);
        art.kopf(t, dc);
        kap = art.kapazitaet(t);
        const int n = std::min(m - erledigt, kap);
        stueck(erledigt, n);
        erledigt += n;
        zaehler = n;
    }
}

void Komponententabelle(TText& t, TDC& dc, const TTabellenart& art, const TGruppen& g) {
    if (g.Zeilen() >= 400) {
        return;
    }
    art.kopf(t, dc);
    int zaehler = 0;
    for (int n = 0; n < 5; ++n) {
        Abschnitt(t, dc, art, zaehler, n, g.bauteile[n],
                  [&](const TPBauteil* b, int z) { art.bauteil(t, dc, b, z, n); });
    }
    for (int n = 0; n < 4; ++n) {
        Abschnitt(t, dc, art, zaehler, 10 + n, g.fenster[n],
                  [&](const TPFenster* f, int z) { art.fenster(t, dc, f, z); });
    }
}

void WBAusweisBauteiltabelle(TText& t, TDC& dc) {
    t.LaufendeNummer = 0;
    std::fill(std::begin(t.Nummern), std::end(t.Nummern), 0);
    t.Kreuz1 = 0;
    static const TTabellenart art{WBAusweisBauteiltabelleKopf, WBAusweisGruppenraster,
                                  WBAusweisGruppentitel,       WBAusweisBauteilZeile,
                                  WBAusweisFensterZeile,       [](const TText&) { return 30; }};
    Komponententabelle(t, dc, art, Gruppieren(Werte(t).v, Bauteilgruppe));
}

void WBAusweisMassnahmen(TText& t, TDC& dc) {
    const TWerte w = Werte(t);
    const int T = Lauf(t) + 4 * Z;
    Lauf(t) = T + 12 * Z;
    Txt(t, dc, Normal(), L, T - 2 * Z,
        A("Bei der Ermittlung des Jahres-Heizwärmebedarfs wurden berücksichtigt:"));
    const int l1 = L + 2 * Z, r1 = l1 + ftol(W / 2);
    const int l2 = r1 + 2 * Z;
    const int h1 = ftol(0.4 * 12 * Z);
    auto text = [&](int l, int r, int o, int u, const char* s, bool kreuz) {
        Feld(t, dc, Normal(), TRect(l, o, r, u), A(s), DT_LEFT);
        Kaestchen(t, dc, l - 2 * Z, o - Z / 2, kreuz);
    };
    text(l1, r1, T, T + h1,
         "geschlossener, nicht beheizter Glasvorbau mit \nEinfachverglasung / Isolier- oder Doppel "
         "- \nverglasung / Wärmeschutzverglasung 2) bei \nden Flächen",
         t.Kreuz1 != 0);
    text(l2, R, T, T + h1,
         "mechanisch betriebene Lüftungsanlage mit \nWärmerückgewinnung (mit oder ohne Wärme- "
         "\npumpe), Wärmerückgewinnungsgrad der \nAnlage",
         t.Kreuz2 != 0);
    const int bo = T + h1 + Z, bu = bo + 2 * Z;
    Rahmen(t, dc, 1, l1, bo, r1 - 3 * Z, bu);
    Rahmen(t, dc, 1, l2, bo, R, bu);
    if (t.Kreuz1) {
        std::string nummern = " ";
        bool erste = true;
        for (int n : t.Nummern) {
            if (n != 0) {
                nummern += (erste ? "" : ", ") + std::to_string(unsigned(n));
                erste = false;
            }
        }
        Feld(t, dc, Fett(), TRect(l1, bo, r1 - 3 * Z, bu), nummern, kMitte);
    }
    Txt(t, dc, Normal(), l1, bo + Z / 2, "  (lfd. Nr.) : ");
    t.ScrollerPos();
    if (t.Zeichnen == 1) {
        t.IndexMitSymbolAlsBasis(dc, l2 + Z, bo + Z / 2, "h", "W", 1);
    }
    Txt(t, dc, Normal(), R - 2 * Z, bo + Z / 2, "%");
    const int o2 = bu + Z;
    text(l1, r1, o2, T + 12 * Z,
         "erhöhte Werte für die nutzbare interne Wärme \nwegen ausschließlicher Nutzung als Büro- "
         "oder \nVerwaltungsgebäude",
         w.v && w.v->Innentemperatur == 0 && w.v->Nutzung == 1);
    text(l2, R, o2, T + 12 * Z, "mechanisch betriebene Lüftungsanlage ohne \nWärmerückgewinnung",
         false);
}

void WBAusweisFussnoten(TText& t, TDC& dc) {
    const int T = Lauf(t) + 2 * Z;
    Lauf(t) = T + 2 * Z;
    Linie(t, dc, 2, L, T, L + 12 * Z, T);
    Txt(t, dc, Klein(), L, T + Z,
        A("1) Bei geschlossenen, nicht beheizten Glasvorbauten sind für die Außenbauteile im "
          "Bereich dieser Vorbauten auch die angesetzten Abminderungsfaktoren anzugeben"));
    Txt(t, dc, Klein(), L, T + 2 * Z, "2) Nichtzutreffendes bitte streichen");
}

// ---- Form of the simplified proof ---------------------------------------------------------

const int kKoeffBreiten[5] = {0, ftol(0.45 * W), ftol(0.25 * W), ftol(0.15 * W), ftol(0.15 * W)};

void WBAusweisKoeffizientenEinleitung(TText& t, TDC& dc) {
    const int T = Lauf(t) + 2 * Z;
    Feld(t, dc, Fett(), TRect(L, T, R, T + 2 * Z),
         A("I. Wärmedurchgangskoeffizienten der Außenbauteile"), DT_LEFT | DT_SINGLELINE);
    const std::string text =
        A("Für das Gebäude wurde aufgrund von § 3 Abs. 1 Satz 2 der Wärmeschutzverordnung der "
          "vereinfachte Nachweis nach Anlage 1 Ziffer 7 geführt:");
    TRect r(L, T + 3 * Z, R, T + 3 * Z);
    dc.SelectObject(Normal());
    dc.DrawText(text.c_str(), -1, r, DT_CALCRECT | DT_WORDBREAK);
    r.right = R;
    Feld(t, dc, Normal(), r, text, DT_LEFT | DT_WORDBREAK);
    Lauf(t) = r.bottom;
}

// The frame of a coefficient header: left border; top rule, right border and bottom rule of
// each column, the border between columns 3 and 4 thin and over the top 3 Z only.
void Koeffizientenrahmen(TText& t, TDC& dc, int T, int U, bool ersteOhneBoden) {
    const int* b = kKoeffBreiten;
    Linie(t, dc, 2, L, T, L, U);
    for (int k = 1; k <= 4; ++k) {
        const int l = SpaltenX(b, k), r = l + b[k];
        Linie(t, dc, 2, l, T, r, T);
        if (k == 3) {
            Linie(t, dc, 1, r, T, r, T + 3 * Z);
        } else {
            Linie(t, dc, 2, r, T, r, U);
        }
        if (!(k == 1 && ersteOhneBoden)) {
            Linie(t, dc, 2, l, U, r, U);
        }
    }
}

void WBAusweisKoeffizientenKopf(TText& t, TDC& dc) {
    const int T = Lauf(t) + 2 * Z, U = T + 6 * Z;
    Lauf(t) = U;
    const int* b = kKoeffBreiten;
    Koeffizientenrahmen(t, dc, T, U, false);
    const int c2 = SpaltenX(b, 2), c3 = SpaltenX(b, 3), c4 = SpaltenX(b, 4);
    Feld(t, dc, Normal(), TRect(L, T, c2, U), A("\n\n\n Teilfläche"), DT_CENTER);
    Feld(t, dc, Normal(), TRect(c2, T, c3, U), A("\n\n Benennung/ Orientierung \n der Teilflächen"),
         DT_CENTER);
    Feld(t, dc, Fett(), TRect(c3, T, c4, U), A("\n maximal \n zulässiger "), DT_CENTER);
    Feld(t, dc, Fett(), TRect(c4, T, R, U), "\n vorhandener ", DT_CENTER);
    const int y = T + ftol(3.2 * Z);
    const int x = Txt(t, dc, Normal(), c3 + 2 * Z, y, A("Wärmedurchgangskoeffizient "));
    Idx(t, dc, x, y, "k", "i", 0);
    Einheit(t, dc, c3 + 6 * Z, y + 16, "[W/(", "2", "K)]");
}

void WBAusweisFensterKopf(TText& t, TDC& dc) {
    const int T = Lauf(t), U = T + 7 * Z;
    Lauf(t) = U;
    const int* b = kKoeffBreiten;
    Koeffizientenrahmen(t, dc, T, U, true);
    const int c2 = SpaltenX(b, 2), c3 = SpaltenX(b, 3), c4 = SpaltenX(b, 4);
    const int teilung = c2 + ftol(0.7 * b[2]);
    t.KopfRects[0] = TRect(c2, T, teilung, U);
    t.KopfRects[1] = TRect(teilung, T, c3, U);
    Linie(t, dc, 1, teilung, T, teilung, U);
    Feld(t, dc, Normal(), t.KopfRects[0], A("\n Benennung/ \n Orientierung \n der Teilflächen"),
         DT_CENTER);
    Feld(t, dc, Normal(), t.KopfRects[1], A("\n\n Fläche"), DT_CENTER);
    int x = Txt(t, dc, Normal(), teilung + ftol(0.4 * Z), T + 4 * Z, "[");
    x = Expo(t, dc, x, T + 4 * Z, "  m", "2");
    Txt(t, dc, Normal(), x, T + 4 * Z, "]");
    Feld(t, dc, Fett(), TRect(c3, T, c4, U), A("\n maximal \n zulässiger "), DT_CENTER);
    Feld(t, dc, Fett(), TRect(c4, T, R, U), "\n vorhandener ", DT_CENTER);
    Txt(t, dc, Normal(), c3 + 5 * Z, T + 3 * Z, A("äquivalenter "));
    x = Txt(t, dc, Normal(), c3 + ftol(1.5 * Z), T + 4 * Z, A("Wärmedurchgangskoeffizient "));
    Idx(t, dc, x + Z / 3, T + 4 * Z, "k", "Feq", 0);
    Einheit(t, dc, c3 + 6 * Z, T + 4 * Z + ftol(1.1 * Z), "[W/(", "2", "K)]");
}

void WBAusweisKoeffizientenraster(TText& t, TDC& dc, int zeilen, int gruppe) {
    const int oben = Lauf(t);
    Raster(t, dc, zeilen, kKoeffBreiten, 4, {1, 3}, gruppe != 10);
    if (gruppe == 10) {
        const int teilung = t.KopfRects[0].right;
        Linie(t, dc, 1, teilung, t.KopfRects[0].top, teilung, Lauf(t));
    }
    (void)oben;
}

void WBAusweisKoeffizientengruppe(TText& t, TDC& dc, int zeilen, int gruppe) {
    static const char* const texte[3] = {
        " Außenwände",
        "Decken unter nicht ausgebauten Dachräumen \n und Decken (einschließlich Dachschrägen), \n "
        "die Räume nach oben und unten \n gegen Außenluft abgrenzen",
        "Kellerdecken, Wände und Decken \n gegen unbeheizte Räume \n sowie Decken und Wände, \n "
        "die "
        "an das Erdreich grenzen"};
    static const double maximal[3] = {0.50, 0.22, 0.35};
    const int y = Titeloben(t, zeilen, 1);
    const TRect& c1 = t.Zellen[1][1];
    Feld(t, dc, Normal(), TRect(c1.left + 3 * Z, y, c1.right, y + 5 * Z), A(texte[gruppe]), 0);
    const TRect& c3 = t.Zellen[1][3];
    const int ym = y + (gruppe == 0 ? Z / 2 : 2 * Z);
    Feld(t, dc, Fett(), TRect(c3.left, ym, c3.right, ym + Z + 2), Zahl("", maximal[gruppe]),
         DT_CENTER | DT_SINGLELINE);
}

void WBAusweisFenstergruppe(TText& t, TDC& dc, int zeilen, int) {
    const int y = Titeloben(t, zeilen, 1);
    const TRect& c1 = t.Zellen[1][1];
    Idx(t, dc, c1.left + Z, y, "A", "F", 0);
    Feld(t, dc, Normal(), TRect(c1.left + 3 * Z, y, t.Zellen[1][2].right, y + 4 * Z),
         A(": Außen liegende Fenster \n    Fenstertüren \n    sowie Dachfenster"), 0);
}

void WBAusweisKoeffizientZeile(TText& t, TDC& dc, const TPBauteil* b, int zeile, int) {
    const TRect* z = t.Zellen[zeile];
    Feld(t, dc, Normal(), z[2], "  " + std::string(b->Name, strnlen(b->Name, sizeof b->Name)),
         kLinks);
    Feld(t, dc, Normal(), z[4], ZahlHinten("%3.2lf%s", b->Typ ? b->Typ->U : 0, "  "), kRechts);
}

void WBAusweisFensterKoeffizientZeile(TText& t, TDC& dc, const TPFenster* f, int zeile) {
    const TRect* z = t.Zellen[zeile];
    const char* label = nullptr;
    const bool steil = f->Neigung >= 15.0;
    if (f->Orientierung == 7) {
        label = t.Zaehler[0]++ == 0 ? "Nord    " : nullptr;
    } else if (f->Orientierung == 0 && steil) {
        label = t.Zaehler[1]++ == 0 ? "Süd    " : nullptr;
    } else if (f->Orientierung == 4 || !steil) {
        label = t.Zaehler[2]++ == 0 ? "West    " : nullptr;
    } else if (f->Orientierung == 3) {
        label = t.Zaehler[3]++ == 0 ? "Ost    " : nullptr;
    }
    if (label) {
        Feld(t, dc, Fett(), z[1], A(label), kRechts);
    }
    const int teilung = t.KopfRects[0].right;
    Feld(t, dc, Normal(), TRect(teilung, z[2].top, z[2].right, z[2].bottom),
         ZahlHinten("%3.2lf%s", f->A, "  "), kRechts);
    Feld(t, dc, Normal(), TRect(z[2].left, z[2].top, teilung, z[2].bottom),
         "  " + std::string(f->Name, strnlen(f->Name, sizeof f->Name)), kLinks);
    Feld(t, dc, Normal(), z[4], " --  ", kRechts);
}

void WBAusweisMittlererKoeffizient(TText& t, TDC& dc) {
    const int T = Lauf(t), U = T + ftol(4.5 * Z);
    Lauf(t) = U;
    const int* b = kKoeffBreiten;
    Linie(t, dc, 2, L, T, L, U);
    for (int k = 1; k <= 4; ++k) {
        const int l = SpaltenX(b, k), r = l + b[k];
        if (k > 1) {
            Linie(t, dc, 2, l, T, r, T);
        }
        Linie(t, dc, 2, r, T, r, U);
        Linie(t, dc, 2, l, U, r, U);
    }
    const int c2 = SpaltenX(b, 2), c3 = SpaltenX(b, 3), c4 = SpaltenX(b, 4);
    Feld(t, dc, Normal(), TRect(c2, T, c3, U),
         A(" \n mittlerer äquivalenter \n Wärmedurchgangskoeffizient"), DT_CENTER);
    Idx(t, dc, c2 + 4 * Z, T + 3 * Z, "k", "m,Feq", 0);
    Feld(t, dc, Fett(), TRect(c3, T, c4, U), "\n\n 0,7", DT_CENTER);
    Feld(t, dc, Normal(), TRect(c4, T, R, U), "\n\n--", DT_CENTER);
}

void WBAusweisKoeffiziententabelle(TText& t, TDC& dc) {
    const TGruppen g = Gruppieren(Werte(t).v, Koeffizientengruppe);
    std::vector<const TPFenster*> fenster;
    for (const auto& gruppe : g.fenster) {
        fenster.insert(fenster.end(), gruppe.rbegin(), gruppe.rend());
    }
    if (g.Zeilen() >= 400) {
        return;
    }
    constexpr int kap = 28;
    auto raster = [](TText& tt, TDC& d, int zeilen, int gruppe) {
        if (gruppe == 1 || gruppe == 2) {
            zeilen = std::max(zeilen, 3);
        }
        WBAusweisKoeffizientenraster(tt, d, zeilen, gruppe);
    };
    static void (*const rasterFn)(TText&, TDC&, int, int) = raster;
    static const TTabellenart art{
        WBAusweisKoeffizientenKopf,       rasterFn,
        WBAusweisKoeffizientengruppe,     WBAusweisKoeffizientZeile,
        WBAusweisFensterKoeffizientZeile, [](const TText&) { return kap; }};
    WBAusweisKoeffizientenKopf(t, dc);
    int zaehler = 0;
    for (int n = 0; n < 3; ++n) {
        Abschnitt(t, dc, art, zaehler, n, g.bauteile[n],
                  [&](const TPBauteil* b, int z) { WBAusweisKoeffizientZeile(t, dc, b, z, n); });
    }
    std::fill(std::begin(t.Zaehler), std::end(t.Zaehler), 0);
    const int n = int(fenster.size());
    auto stueck = [&](int von, int anzahl) {
        WBAusweisFensterKopf(t, dc);
        WBAusweisKoeffizientenraster(t, dc, anzahl, 10);
        WBAusweisFenstergruppe(t, dc, anzahl, 10);
        for (int i = 0; i < anzahl; ++i) {
            WBAusweisFensterKoeffizientZeile(t, dc, fenster[std::size_t(von + i)], i + 1);
        }
    };
    if (n > 0 && n < kap) {
        if (zaehler + n >= kap) {
            Seitenumbruch(t, dc);
            WBAusweisKoeffizientenKopf(t, dc);
        }
        stueck(0, n);
    } else if (n >= kap) {
        int erledigt = std::max(0, kap - zaehler);
        if (erledigt > 0) {
            stueck(0, erledigt);
        }
        while (erledigt < n) {
            Linie(t, dc, 2, L, Lauf(t), R, Lauf(t));
            Seitenumbruch(t, dc);
            WBAusweisKoeffizientenKopf(t, dc);
            const int m = std::min(n - erledigt, kap);
            stueck(erledigt, m);
            erledigt += m;
        }
    }
    WBAusweisMittlererKoeffizient(t, dc);
}

void WBAusweisHeizwaermebedarfFrei(TText& t, TDC& dc) {
    const TWerte w = Werte(t);
    const int w1 = ftol(0.4 * W), w2 = ftol(0.6 * W);
    const int X2 = L + w1, X3 = X2 + w2;
    const int T = Lauf(t) + 4 * Z, B = T + 4 * Z, U = T + 16 * Z;
    Lauf(t) = U;
    Txt(t, dc, Normal(), L, T - 3 * Z, "Die folgenden Angaben sind freigestellt:");
    Feld(t, dc, Ueberschrift(), TRect(L, T - ftol(1.5 * Z), R, T), A("II. Jahres-Heizwärmebedarf"),
         DT_LEFT | DT_SINGLELINE);
    Rahmen(t, dc, 3, L, T, X3, U);
    Linie(t, dc, 2, L, B, X3, B);
    Linie(t, dc, 2, X2, T, X2, U);
    Idx(t, dc, L + 8 * Z, T + 2 * Z, "A/V", "vorh", 0);
    Feld(t, dc, Normal(), TRect(X2, T, X3, B),
         A("\nMaximal zulässiger Jahres-Heizwärmebedarf \nentsprechend Anlage 1 Tabelle 1 der "
           "Wärmeschutzverordnung"),
         DT_CENTER);
    auto wert = [&](int l, int r, int y, const std::string& s, UINT format) {
        Feld(t, dc, Fett(), TRect(l, y, r, y + Z + 2), s, format | DT_SINGLELINE);
    };
    Txt(t, dc, Normal(), L + Z, B + Z, A("( Wärmeübertr. Umfassungsfläche"));
    Feld(t, dc, Normal(), TRect(L + Z, B + 3 * Z, L + Z + ftol(0.5 * w1), B + 4 * Z + 2),
         "A = __________________ ", DT_LEFT | DT_SINGLELINE);
    Expo(t, dc, L + Z + ftol(0.5 * w1), B + 3 * Z, "m", "2");
    wert(L + 3 * Z, L + 8 * Z, B + 3 * Z, w.Wert("  ", TBilanzGroesse::Huellflaeche, w.A),
         DT_CENTER);
    Txt(t, dc, Normal(), L + Z, B + 5 * Z, "Beheiztes Bauwerksvolumen");
    int x = Txt(t, dc, Normal(), L + Z, B + 7 * Z, "V = __________________ ");
    x = Expo(t, dc, x, B + 7 * Z, "m", "3");
    Txt(t, dc, Normal(), x, B + 7 * Z, ")");
    wert(L + 3 * Z, L + 8 * Z, B + 7 * Z, w.Wert("  ", TBilanzGroesse::Volumen, w.V), DT_CENTER);
    x = Txt(t, dc, Normal(), L + ftol(0.2 * w1), B + 10 * Z, "A/V = ________________ ");
    Txt(t, dc, Normal(), x, B + 10 * Z, "1/m");
    wert(L + 5 * Z, L + 10 * Z, B + 10 * Z,
         w.Gebildet(TBilanzGroesse::AV) ? Zahl("  ", w.AV()) : "    **** ", DT_CENTER);

    const std::string zul = w.V > 0 ? std::string("  --") : "          ***   ";
    auto zeile = [&](int y, const char* basis, const char* exponent) {
        Idx(t, dc, X2 + 8 * Z, y, basis, "Hzul", 0);
        Einheit(t, dc, X2 + 10 * Z, y, "= ________________ kWh/(", exponent, "a)");
        wert(X2 + 10 * Z, X2 + 15 * Z, y, zul, DT_RIGHT);
    };
    zeile(B + 2 * Z, "Q'", "3");
    Feld(t, dc, Fett(), TRect(X2, B + 5 * Z, X3, B + 6 * Z + 2), "oder", DT_CENTER | DT_SINGLELINE);
    zeile(B + 8 * Z, "Q''", "2");
}

void WBAusweisHinweiseVereinfacht(TText& t, TDC& dc) {
    const int T = Lauf(t) + 4 * Z, U = T + 14 * Z;
    Lauf(t) = U;
    Rahmen(t, dc, 2, L, T, R, U);
    const TRect innen(L + Z / 2, T, R - Z / 2, U);
    Feld(t, dc, Fett(), innen, " \n Hinweis zu vorstehend angegebenen Werten:", DT_LEFT);
    Feld(t, dc, Normal(), innen,
         A(" \n\n\n Die vorstehenden Werte des Jahres-Heizwärmebedarfs geben vorrangig "
           "Anhaltspunkte für die vergleichende Beurteilung der energetischen Qualität von "
           "Gebäuden. Diese Werte werden unter einheitlichen Randbedingungen ermittelt, die durch "
           "die Wärmeschutzverordnung vorgegeben sind (z.B. meteorologische Daten, bestimmte "
           "Annahmen über nutzbare interne Wärmegewinne und den Luftwechsel). Insoweit, wegen des "
           "nicht einbezogenen Wirkungsgrades der Heizungsanlage und wegen der im Einzelfall "
           "unterschiedlichen Nutzergewohnheiten kann der tatsächliche Heizenergieverbrauch aus "
           "dem Jahres-Heizwärmebedarf nur bedingt abgeleitet werden \n Die vorstehenden Werte "
           "des Jahres-Heizwärmebedarfs können darüberhinaus nur dann zutreffen, wenn die "
           "Dichtheitsanforderungen und die übrigen Anforderungen der Wärmeschutzverordnung "
           "erfüllt werden."),
         DT_LEFT | DT_WORDBREAK);
}

// ---- Form for low inside temperatures -----------------------------------------------------

void WBAusweisTransmissionswaermebedarf(TText& t, TDC& dc) {
    const TWerte w = Werte(t);
    const int T = Lauf(t) + 3 * Z;
    Lauf(t) = T + 6 * Z;
    Txt(t, dc, Fett(), L, T - 2 * Z, A("I. Jahres-Transmissionwärmebedarf"));
    static const char* const labels[3] = {"Wärmeübertragende Umfassungsfläche",
                                          "Beheiztes Bauwerksvolumen",
                                          "Jahres-Transmissionswärmebedarf (insgesamt)"};
    const int kl = L + ftol(W / 2);
    for (int i = 0; i < 3; ++i) {
        const int y = T + 2 * Z * i;
        Feld(t, dc, Normal(), TRect(L, y, kl, y + Z + 4), A(labels[i]), DT_LEFT | DT_SINGLELINE);
        const int o = y - Z / 2;
        Rahmen(t, dc, 1, kl, o, R, o + 2 * Z);
        const int x0 = kl + Z, y0 = o + Z / 2;
        if (i < 2) {
            const TRect ursprung(x0, y0, R, y0 + Z);
            t.ScrollerPos();
            t.LocalRectZeile1(dc, ursprung, 10 * Z,
                              i == 0 ? "A   =                   " : "V   =                   ", "m",
                              i == 0 ? "2" : "3", "");
            Feld(t, dc, Fett(), TRect(kl + Z, y0, kl + 11 * Z, y0 + Z + 2),
                 w.Wert(std::string(16, ' ').c_str(),
                        i == 0 ? TBilanzGroesse::Huellflaeche : TBilanzGroesse::Volumen,
                        i == 0 ? w.A : w.V),
                 kMitte);
        } else {
            Idx(t, dc, x0, y0, "Q", "T", 0);
            Feld(t, dc, Normal(), TRect(kl + 2 * Z, y0, R, y0 + Z + 2),
                 " =                                         kWh/a ", DT_LEFT | DT_SINGLELINE);
            Feld(t, dc, Fett(), TRect(kl + 2 * Z, y0, R, y0 + Z + 2),
                 w.Q(std::string(17, ' ').c_str(), &TProjekt::Q_T), DT_LEFT | DT_SINGLELINE);
        }
    }
}

void WBAusweisTransmissionVergleich(TText& t, TDC& dc) {
    const TWerte w = Werte(t);
    const int T = Lauf(t), U = T + 6 * Z;
    Lauf(t) = U;
    const int x1 = L + ftol(0.2 * W), x2 = x1 + ftol(0.4 * W);
    Rahmen(t, dc, 2, L, T, R, U);
    Linie(t, dc, 2, x1, T, x1, U);
    Linie(t, dc, 2, x2, T, x2, U);
    Linie(t, dc, 2, x1, T + 3 * Z, R, T + 3 * Z);
    Feld(t, dc, Normal(), TRect(L, T, x1, T + 3 * Z), "\n A/V", DT_CENTER);
    Txt(t, dc, Normal(), L + 2 * Z, T + 4 * Z, " ___________");
    if (w.v) {
        Feld(t, dc, Fett(), TRect(L + 2 * Z, T + 4 * Z, L + 7 * Z, T + 5 * Z + 2),
             w.Wert("   ", TBilanzGroesse::AV, w.AV()), kMitte);
    }
    Txt(t, dc, Normal(), L + 7 * Z, T + 4 * Z, "1/m");
    // The permitted specific demand has no source in the model; the computed one is Q_T / V.
    auto spalte = [&](int l, int r, const char* kopf, const char* index, const std::string& wert) {
        Feld(t, dc, Fett(), TRect(l, T + Z / 2, r, T + Z / 2 + Z + 2), kopf,
             DT_CENTER | DT_SINGLELINE);
        Feld(t, dc, Normal(), TRect(l, T + Z / 2 + Z, r, T + Z / 2 + 2 * Z + 2),
             A("Jahres-Transmissionswärmebedarf"), DT_CENTER | DT_SINGLELINE);
        Idx(t, dc, l + Z, T + 4 * Z, "Q'", index, 0);
        const int xe = Einheit(t, dc, l + 3 * Z, T + 4 * Z, "= ________________ kWh/(", "3", "a)");
        const int xu = l + 3 * Z + Breite(dc, Normal(), "= ________________ kWh/(");
        Feld(t, dc, Fett(), TRect(l + 3 * Z, T + 4 * Z, xu, T + 5 * Z + 2), wert, kMitte);
        (void)xe;
    };
    spalte(x1, x2, A("Maximal zulässiger").c_str(), "Tzul", "   --");
    spalte(x2, R, "Berechneter", "T", w.JeVolumen("   ", &TProjekt::Q_T));
}

void WBAusweisHinweiseNiedrig(TText& t, TDC& dc) {
    const int T = Lauf(t) + 2 * Z;
    Lauf(t) = T + 12 * Z;
    Txt(t, dc, Fett(), L, T, A("Hinweise zu den Grundlagen dieses Wärmebedarfsausweises:"));
    Absatz(t, dc, Normal(), T + 2 * Z, T + 11 * Z,
           "Die vorstehenden Werte des Jahres-Transmissionswärmebedarfs geben vorrangig "
           "Anhaltspunkte für die vergleichende Beurteilung der energetischen Qualität von "
           "Gebäuden. Diese Werte werden unter einheitlichen Randbedingungen ermittelt, die durch "
           "die Wärmeschutzverordnung vorgegeben sind (z.B. meteorologische Daten). Insoweit, "
           "wegen nicht einbezogener weiterer energetischer Einflußgrößen und wegen der im "
           "Einzelfall unterschiedlichen Nutzergewohnheiten kann der tatsächliche "
           "Heizenergieverbrauch aus dem Jahres-Transmissionswärmebedarf nur bedingt abgeleitet "
           "werden. \n\n Die vorstehenden Werte des Jahres-Transmissionswärmebedarfs treffen "
           "darüberhinaus nur zu, wenn die Dichtheitsanforderungen und die übrigen Anforderungen "
           "der Wärmeschutzverordnung erfüllt werden.");
    Txt(t, dc, Fett(), L, T + 11 * Z, "II. Weitere energiebezogene Merkmale");
}

const int kNiedrigBreiten[5] = {0, ftol(0.4 * W), ftol(0.2 * W), ftol(0.2 * W), ftol(0.2 * W)};

void WBAusweisNiedrigKopf(TText& t, TDC& dc) {
    const int T = Lauf(t) + 2 * Z, U = T + 5 * Z;
    Lauf(t) = U;
    const int* b = kNiedrigBreiten;
    Linie(t, dc, 2, L, T, L, U);
    for (int k = 1; k <= 4; ++k) {
        const int l = SpaltenX(b, k), r = l + b[k];
        Linie(t, dc, 2, l, T, r, T);
        Linie(t, dc, 2, r, T, r, U);
        Linie(t, dc, 2, l, U, r, U);
    }
    const int c2 = SpaltenX(b, 2), c3 = SpaltenX(b, 3), c4 = SpaltenX(b, 4);
    Feld(t, dc, Normal(), TRect(L, T, c2, U), A("\n\n Teilfläche"), DT_CENTER);
    int x = Txt(t, dc, Normal(), c2 + 2 * Z, T + 2 * Z, A("   Fläche "));
    Idx(t, dc, x, T + 2 * Z, "A", "i", 0);
    const int y = T + ftol(3.5 * Z);
    x = Txt(t, dc, Normal(), c2 + 3 * Z, y, "[");
    x = Expo(t, dc, x, y, "  m", "2");
    Txt(t, dc, Normal(), x, y, "]");
    Feld(t, dc, Normal(), TRect(c3 + Z, T, c4, U), A("\n Wärmedurchgangs- \n"), DT_CENTER);
    x = Txt(t, dc, Normal(), c3 + 2 * Z, T + 2 * Z, "    koeffizient ");
    Idx(t, dc, x, T + 2 * Z, "k", "i", 0);
    Einheit(t, dc, c3 + 3 * Z, y, "[W/(", "2", "K)]");
    Feld(t, dc, Normal(), TRect(c4, T, R, U),
         A("\n Faktor zur Berücksich- \n tigung bauteilspezifischer \n Temperaturdifferenzen  "),
         DT_CENTER);
}

void WBAusweisNiedrigRaster(TText& t, TDC& dc, int zeilen, int gruppe) {
    std::vector<int> ohne =
        (gruppe == 0 || gruppe == 2) ? std::vector<int>{1} : std::vector<int>{1, 4};
    Raster(t, dc, zeilen, kNiedrigBreiten, 4, ohne);
}

void WBAusweisNiedrigGruppe(TText& t, TDC& dc, int zeilen, int gruppe) {
    struct TTitel {
        const char* index;
        const char* text;
        double fx; // the factor printed beside the title, 0 for none
    };
    static const TTitel titel[5] = {
        {"W", ": Außenwände", 0.0},
        {"D", ": Dach - und \n    Dachdeckenflächen", 0.8},
        {"G", ": unterer Gebäudeabschluß \n    einschließlich erdberührter Flächen", 0.0},
        {"DL", ": Decken nach unten \n    gegen Außenluft", 1.0},
        {"AB", ": abgr. Flächen zu Gebäudeteilen \n    mit niedriger Innentemperatur", 0.5},
    };
    const bool fenster = gruppe >= 10;
    const TTitel g =
        fenster ? TTitel{"F", ": Fenster \n    Fenstertüren und Außentüren", 1.0} : titel[gruppe];
    const int y = Titeloben(t, zeilen, 1);
    const TRect& c1 = t.Zellen[1][1];
    Idx(t, dc, c1.left + Z, y, "A", g.index, 0);
    const int rechts = (fenster || gruppe == 2) ? t.Zellen[1][2].right : c1.right;
    Feld(t, dc, Normal(), TRect(c1.left + 3 * Z, y, rechts, y + 4 * Z), A(g.text), 0);
    if (g.fx > 0) {
        const TRect& s = t.Zellen[1][4];
        Feld(t, dc, Normal(), TRect(s.left, y + Z / 2, s.right, y + Z / 2 + Z + 2),
             ZahlHinten("%2.1lf%s", g.fx, ""), DT_CENTER | DT_SINGLELINE);
    }
    if (fenster) {
        Feld(t, dc, Fett(), TRect(c1.left, c1.top, c1.right, c1.top + Z + 2),
             A(kOrientierung[gruppe - 10]), DT_RIGHT | DT_SINGLELINE);
    }
}

void WBAusweisNiedrigBauteilZeile(TText& t, TDC& dc, const TPBauteil* b, int zeile, int gruppe) {
    const TProjekt* v = Werte(t).v;
    const TRect* z = t.Zellen[zeile];
    Feld(t, dc, Normal(), z[2], ZahlHinten("%3.2lf%s", b->A, "  "), kRechts);
    Feld(t, dc, Normal(), z[3], ZahlHinten("%3.2lf%s", b->Typ ? b->Typ->U : 0, "  "), kRechts);
    if (gruppe == 0 || gruppe == 2) {
        Feld(t, dc, Normal(), z[4], ZahlHinten("%2.2lf%s", Fx(v, *b), "  "), kMitte);
    }
}

void WBAusweisNiedrigFensterZeile(TText& t, TDC& dc, const TPFenster* f, int zeile) {
    const TRect* z = t.Zellen[zeile];
    Feld(t, dc, Normal(), z[2], ZahlHinten("%3.2lf%s", f->A, "  "), kRechts);
    Feld(t, dc, Normal(), z[3], ZahlHinten("%3.2lf%s", Uw(*f), "  "), kRechts);
}

void WBAusweisNiedrigTabelle(TText& t, TDC& dc) {
    static const TTabellenart art{WBAusweisNiedrigKopf, WBAusweisNiedrigRaster,
                                  WBAusweisNiedrigGruppe, WBAusweisNiedrigBauteilZeile,
                                  WBAusweisNiedrigFensterZeile,
                                  // The table's first page holds 15 rows, every later one 30.
                                  [](const TText& tt) { return tt.Seite == 1 ? 15 : 30; }};
    Komponententabelle(t, dc, art, Gruppieren(Werte(t).v, Bauteilgruppe));
}

} // namespace

// ---- The page sequences -------------------------------------------------------------------

void TWaermeBedarfsAusweisWindow::AusweisNormal(TDC& dc) {
    TText& t = Text();
    WBAusweisTitel(t, dc,
                   "für ein Gebäude mit normalen Innentemperaturen \nbei Nachweis nach Anlage 1 "
                   "Ziffer 1 und 6 Wärmeschutzverordnung");
    WBAusweisGebaeude(t, dc);
    WBAusweisHeizwaermebedarf(t, dc);
    WBAusweisFlaechenbezug(t, dc);
    WBAusweisHinweiseNormal(t, dc);
    WBAusweisWeitereMerkmale(t, dc);
    t.Seitenumbruch(dc);
    WBAusweisBauteiltabelle(t, dc);
    t.Kreuz2 = 0;
    if (!t.GenuegendPlatzFuerBereich7()) {
        t.Seitenumbruch(dc);
    }
    WBAusweisMassnahmen(t, dc);
    WBAusweisFussnoten(t, dc);
    if (!t.GenuegendPlatzFuerUnterschrift()) {
        t.Seitenumbruch(dc);
    }
    Ausstellerblock(t, dc);
}

void TWaermeBedarfsAusweisWindow::AusweisVereinfacht(TDC& dc) {
    TText& t = Text();
    WBAusweisTitel(t, dc,
                   "für ein Gebäude mit normalen Innentemperaturen \nbei vereinfachtem Nachweis "
                   "nach Anlage 1 Ziffer 7 Wärmeschutzverordnung");
    WBAusweisGebaeude(t, dc);
    WBAusweisKoeffizientenEinleitung(t, dc);
    WBAusweisKoeffiziententabelle(t, dc);
    t.Seitenumbruch(dc);
    WBAusweisHeizwaermebedarfFrei(t, dc);
    WBAusweisHinweiseVereinfacht(t, dc);
    Ausstellerblock(t, dc);
}

void TWaermeBedarfsAusweisWindow::AusweisNiedrig(TDC& dc) {
    TText& t = Text();
    WBAusweisTitel(t, dc, "für ein Gebäude mit niedrigen Innentemperaturen \n");
    WBAusweisGebaeude(t, dc);
    WBAusweisTransmissionswaermebedarf(t, dc);
    WBAusweisTransmissionVergleich(t, dc);
    WBAusweisHinweiseNiedrig(t, dc);
    WBAusweisNiedrigTabelle(t, dc);
    if (!t.GenuegendPlatzFuerUnterschrift()) {
        t.Seitenumbruch(dc);
    }
    Ausstellerblock(t, dc);
}
