// The layer table of a component section: the surface resistances, the layers with their
// thermal and vapour values, on half-shifted rows the temperature and pressures of the Glaser
// method at every interface, the sums, the U-value, the condensate amounts and the verdicts.
#include "main/report/formeltext.h"
#include "main/report/formelzeichen.h"
#include "main/documents/data_sheets/bauteildatenblatt.h"
#include "main/documents/data_sheets/datenblatt_hilfen.h"
#include "main/report/spaltenbreiten.h"

#include "model/bauteil.h"
#include "model/physics/einfachbauteil.h"
#include "model/physics/unvollstaendig.h"

#include <algorithm>
#include <utility>
#include <cstring>
#include <string>
#include <vector>

using namespace datenblatt;

namespace {

bool Feuchte(const TDatenWindow& w) {
    return w.Gestaltung.FeuchteDaten == 1;
}

// The grid's lines fill the engine's row arrays; the model's layer limit keeps them inside.
static_assert(kMaxSchichten + 6 <= kMaxZeilenlinien, "layer table rows beyond the row arrays");

// The height of the table with rows of height h and the two text lines below it.
// The head keeps the rows of the page's tables (its climate lines half rows of them): with many
// layers only the rows of the body become lower, so that no text of the head is set smaller.
int Kopfzeile(const TDatenWindow& w) {
    return w.Tabellenzeilenhoehe;
}
int Kopfhalbzeile(const TDatenWindow& w) {
    return int(0.5 * w.Tabellenzeilenhoehe);
}

int Tabellenhoehe(int h, int L, int kopf, int halbzeile) {
    return kopf + 3 * halbzeile + 3 * kopf + 2 * int(1.5 * h) + (L + 4) * h + 2 * h;
}

// The row height: that of the page's tables, or less where a section of many layers would not
// fit one page with it.
int Zeilenhoehe(const TDatenWindow& w, int L) {
    int h = w.Tabellenzeilenhoehe;
    const int hoechstens = w.GroessteBlockhoehe();
    while (h > 8 && Tabellenhoehe(h, L, Kopfzeile(w), Kopfhalbzeile(w)) > hoechstens) {
        --h;
    }
    return h;
}

void HalbzeilenSchrift(TDC& dc, int halbzeile);

// A font of the page, set smaller where the rows are lower than the page's tables (with the
// text's usual distance to the rules).
void Schrift(TDatenWindow& w, TDC& dc, int schrift) {
    w.SchriftWaehlen(dc, schrift);
    const int h = w.ZwischenzeilenY[1] - w.ZwischenzeilenY[0];
    if (h > 0 && h < w.Tabellenzeilenhoehe) {
        HalbzeilenSchrift(dc, std::max(4, h - (w.Tabellenzeilenhoehe - w.Zeilenhoehe)));
    }
}

// True when the head names the climate of the Glaser method: with moisture data, for a
// component that does not stand against the soil.
bool MitKlima(const TDatenWindow& w, const TRBauteil& bauteil) {
    return Feuchte(w) && bauteil.GlaserNachweisAnwendbar();
}

// Borders: Q the head rows (KopfzeilenY), S the body rows (Zeilen), P the half rows centred on
// the layer borders (ZwischenzeilenY), X the columns (Spalten). A head without climate lines
// has no room for them.
void Raster(TDatenWindow& w, TDC& dc, int L, bool klima) {
    TBlock& b = w.AktuellerBlock;
    w.Kopfzeilenanzahl = 7;
    w.SpaltenbreitenLaden();
    double prozent[21] = {};
    const std::vector<double> ohne = SpaltenbreitenVorgabe(4, 1, false);
    for (int i = 1; i <= 11; ++i) {
        prozent[i] = w.Prozentbreiten[1][i];
        // Without moisture data the moisture columns have no width.
        if (!Feuchte(w) && i <= int(ohne.size())) {
            prozent[i] = ohne[std::size_t(i - 1)];
        }
    }
    w.SpaltenbreitenAusProzent(prozent, 11);
    b.InnenOben = b.Oben;
    w.TabellenRaster(dc, L + 6, 11, 0);
    const int h = Zeilenhoehe(w, L);
    int* Q = w.KopfzeilenY;
    Q[0] = b.Oben;
    Q[1] = Q[0] + Kopfzeile(w);
    for (int i = 2; i <= 4; ++i) {
        Q[i] = Q[i - 1] + (klima ? Kopfhalbzeile(w) : 0);
    }
    for (int i = 5; i <= 7; ++i) {
        Q[i] = Q[i - 1] + Kopfzeile(w);
    }
    int* S = w.Zeilen;
    S[0] = Q[7];
    S[1] = int(S[0] + 1.5 * h);
    for (int i = 2; i <= L + 1; ++i) {
        S[i] = S[i - 1] + h;
    }
    S[L + 2] = int(S[L + 1] + 1.5 * h);
    for (int i = L + 3; i <= L + 6; ++i) {
        S[i] = S[i - 1] + h;
    }
    w.ZeilenAnzahl = L + 6;
    w.SpaltenAnzahl = 11;
    w.ZwischenzeilenAnzahl = L + 3;
    for (int k = 0; k <= L + 3; ++k) {
        w.ZwischenzeilenY[k] = Q[7] + k * h;
    }
    b.InnenUnten = b.Unten = S[L + 6];
    b.InnenHoehe = b.Hoehe = S[L + 6] - Q[0];
    b.InnenRechts = b.Rechts = w.Spalten[11];
}

TRect Kopfzelle(TDatenWindow& w, int a, int c, int zeile) {
    TRect r(w.Spalten[a], w.KopfzeilenY[zeile], w.Spalten[c], w.KopfzeilenY[zeile + 1]);
    if (zeile < kMaxZellzeilen && a <= kMaxSpalten) {
        w.Kopfzellen[zeile][a] = r;
    }
    return r;
}
TRect Koerperzelle(TDatenWindow& w, int a, int c, int zeile, int spanne = 1) {
    TRect r(w.Spalten[a], w.Zeilen[zeile], w.Spalten[c], w.Zeilen[zeile + spanne]);
    if (zeile < kMaxZellzeilen && a <= kMaxSpalten) {
        w.Zellen[zeile][a] = r;
    }
    return r;
}
TRect Halbzelle(TDatenWindow& w, int a, int k) {
    return TRect(w.Spalten[a], w.ZwischenzeilenY[k], w.Spalten[a + 1], w.ZwischenzeilenY[k + 1]);
}

// The climate lines of the head stand in half rows: a font taller than the half row is set
// smaller so that the lines keep apart and off the rules.
void HalbzeilenSchrift(TDC& dc, int halbzeile) {
    LOGFONT lf = dc.GetFont().Log();
    const int hoehe = dc.GetTextExtent("Ag").cy;
    if (hoehe <= halbzeile || lf.lfHeight == 0) {
        return;
    }
    const int neu = std::max(1, std::abs(lf.lfHeight) * halbzeile / hoehe);
    lf.lfHeight = lf.lfHeight < 0 ? -neu : neu;
    dc.SelectObject(TFont(lf));
}

// Runs of the cell's face and of the symbol face (Greek letters) one behind the other, left
// aligned and vertically centred in r.
void Formelzelle(TDC& dc, const TRect& r,
                 std::initializer_list<std::pair<bool, std::string>> teile) {
    const TFont schrift = dc.GetFont();
    LOGFONT lf = schrift.Log();
    std::strcpy(lf.lfFaceName, "Symbol");
    lf.lfCharSet = SYMBOL_CHARSET;
    const TFont symbol(lf);
    const int y = r.top + (r.Height() - dc.GetTextExtent("Ag").cy) / 2;
    int x = r.left;
    for (const auto& [griechisch, text] : teile) {
        dc.SelectObject(griechisch ? symbol : schrift);
        dc.TextOut(x, y, text.c_str());
        x += dc.GetTextExtent(text.c_str()).cx;
    }
    dc.SelectObject(schrift);
}

void Linien(TDatenWindow& w, TDC& dc, int L) {
    const TBlock& b = w.AktuellerBlock;
    const int* X = w.Spalten;
    const int* S = w.Zeilen;
    const int* P = w.ZwischenzeilenY;
    dc.FillRect(TRect(b.InnenLinks, b.InnenOben, b.InnenRechts, b.InnenUnten),
                TBrush(TColor::White));
    Linie(w, dc, X[0], b.Oben, X[0], S[L + 6]);
    Linie(w, dc, X[0], S[L + 6], X[11], S[L + 6]);
    Linie(w, dc, X[11], b.Oben, X[11], S[L + 6]);
    for (int i = 1; i <= L + 1; ++i) {
        Linie(w, dc, X[0], S[i], X[8], S[i]);
    }
    Linie(w, dc, X[0], S[L + 2], X[11], S[L + 2]);
    for (int i = 1; i <= 10; ++i) {
        Linie(w, dc, X[i], S[0], X[i], S[i == 6 ? L + 5 : L + 3]);
    }
    for (int k = 1; k <= L + 2; ++k) {
        Linie(w, dc, X[8], P[k], X[11], P[k]);
    }
    Linie(w, dc, X[0], S[L + 3], X[11], S[L + 3]);
    Linie(w, dc, X[6], S[L + 4], X[11], S[L + 4]);
    Linie(w, dc, X[0], S[L + 5], X[11], S[L + 5]);
}

void Kopf(TDatenWindow& w, TDC& dc, TRBauteil* bauteil) {
    const TKlima& k = bauteil->Klima;
    const bool feuchte = Feuchte(w);
    const int* X = w.Spalten;
    const int* Q = w.KopfzeilenY;
    w.SchriftWaehlen(dc, SchriftTabellenKopf);
    Zelle(w, dc, Kopfzelle(w, 0, 4, 0), T(7086), kZentriert, true);
    Zelle(w, dc, Kopfzelle(w, 4, 6, 0), T(8092), kZentriert, true);
    Zelle(w, dc, Kopfzelle(w, 6, 11, 0), feuchte ? T(8093) : "", kZentriert, true);
    // The climate of the Glaser method is that of outside air; a component against the soil
    // does not stand in it, so its head names no climate.
    if (MitKlima(w, *bauteil)) {
        w.SchriftWaehlen(dc, SchriftFussnote);
        HalbzeilenSchrift(dc, Q[2] - Q[1]);
        auto periode = [&](int zeile, UINT titel, double t, double te, double ti, double pe,
                           double pi) {
            Zelle(w, dc, Kopfzelle(w, 3, 5, zeile), " " + T(titel) + "  = ", kLinks);
            Zelle(w, dc, Kopfzelle(w, 5, 6, zeile), Zahl("%1.0lf%s", t, " h "), kLinks);
            // Θ and φ in the symbol face.
            Formelzelle(dc, Kopfzelle(w, 6, 8, zeile),
                        {{false, " "},
                         {true, "Q"},
                         {false, "e / "},
                         {true, "Q"},
                         {false, Zahl("%s%1.0lf%s%1.0lf%s", "i = ", te, A(" °C / ").c_str(), ti,
                                      A(" °C ").c_str())}});
            Formelzelle(
                dc, Kopfzelle(w, 8, 11, zeile),
                {{false, " "},
                 {true, "f"},
                 {false, "e / "},
                 {true, "f"},
                 {false, Zahl("%s%1.0lf%s%1.0lf%s", "i = ", pe * 100, " % / ", pi * 100, " % ")}});
        };
        periode(1, 8094, k.t_T, k.Theta_e_T, k.Theta_i_T, k.Phi_e_T, k.Phi_i_T);
        periode(2, 8095, k.t_V, k.Theta_e_V, k.Theta_i_V, k.Phi_e_V, k.Phi_i_V);
        Zelle(w, dc, Kopfzelle(w, 0, 3, 3), " " + Feld(k.KlimaKommentar), kLinks);
        if (k.Theta_se_V_Berechnen == 0) {
            Zelle(w, dc, Kopfzelle(w, 3, 6, 3), " " + T(8096) + "  = ", kLinks);
            Zelle(w, dc, Kopfzelle(w, 6, 7, 3), Zahl("%1.0lf%s", k.Theta_se_V, A(" °C ").c_str()),
                  kRechts);
        }
    }
    static const char* const nummern[11] = {nullptr,
                                            "1",
                                            "2",
                                            "3",
                                            "4",
                                            "5(2:4)",
                                            "6",
                                            "7(2\xB7"
                                            "6)",
                                            "8",
                                            "9",
                                            "10"};
    w.SchriftWaehlen(dc, SchriftTabellenKopf);
    for (int c = 0; c < 11; ++c) {
        std::string t = c == 0 ? T(8097) : nummern[c];
        if (c == 8 && !feuchte) {
            t = "6";
        }
        Zelle(w, dc, Kopfzelle(w, c, c + 1, 4), t, kZentriert, true);
    }
    const std::string symbole[11] = {T(7982), T(8098),
                                     "d",     T(7352),
                                     "l",     "R",
                                     "m",     FormelzeichenSetzen("s_d"),
                                     "Q",     FormelzeichenSetzen("p_s"),
                                     "p"};
    for (int c = 0; c < 11; ++c) {
        const bool symbol = c == 4 || c == 6 || c == 8;
        w.SchriftWaehlen(dc, symbol ? SchriftSymbol : SchriftTabellenKopf);
        Zelle(w, dc, Kopfzelle(w, c, c + 1, 5), symbole[c], kZentriert, true);
    }
    const char* const einheiten[11] = {"-", "-",   "[mm]", "[kg/m²]", "[W/(m·K)]", "[m²·K/W]",
                                       "-", "[m]", "[°C]", "[Pa]",    "[Pa]"};
    w.SchriftWaehlen(dc, SchriftEinheiten);
    for (int c = 0; c < 11; ++c) {
        Zelle(w, dc, Kopfzelle(w, c, c + 1, 6), A(einheiten[c]), kZentriert, true);
    }
    // Rules of the head.
    for (int q : {0, 1, 4, 5, 6, 7}) {
        Linie(w, dc, X[0], Q[q], X[11], Q[q]);
    }
    if (MitKlima(w, *bauteil)) {
        Linie(w, dc, X[3], Q[2], X[11], Q[2]);
    }
    for (int x : {0, 4, 11}) {
        Linie(w, dc, X[x], Q[0], X[x], Q[1]);
    }
    if (feuchte) {
        Linie(w, dc, X[6], Q[0], X[6], Q[1]);
    }
    for (int x = 0; x <= 11; ++x) {
        Linie(w, dc, X[x], Q[4], X[x], Q[7]);
    }
    Schrift(w, dc, SchriftTabelle);
}

// Row B0 (a = -1) or B(L + 1) (a = L) of a surface resistance.
void Waermeuebergang(TDatenWindow& w, TDC& dc, int a, UINT titel, double R, int L) {
    const int zeile = a < 0 ? 0 : L + 1;
    const std::string texte[8] = {"-", T(titel), "-", "-", "-", Zahl("%3.2lf", R), "-", "-"};
    for (int c = 0; c < 8; ++c) {
        Zelle(w, dc, Koerperzelle(w, c, c + 1, zeile), texte[c], kZentriert);
    }
}

// Interface values of one half row: temperature, saturation and partial pressure.
void Grenzwerte(TDatenWindow& w, TDC& dc, int k, double theta, double ps, double p) {
    Zelle(w, dc, Halbzelle(w, 8, k), Zahl("%2.1lf", theta), kZentriert);
    Zelle(w, dc, Halbzelle(w, 9, k), Zahl("%1.0lf", ps), kZentriert);
    Zelle(w, dc, Halbzelle(w, 10, k), p == 0 ? " - " : Zahl("%1.0lf", p), kZentriert);
}
void Luftwerte(TDatenWindow& w, TDC& dc, int k, double theta, double phi) {
    const double ps = Saettigungsdruck(theta);
    Grenzwerte(w, dc, k, theta, ps, phi * ps);
}
void Knotenwerte(TDatenWindow& w, TDC& dc, int k, const TSchicht& s) {
    Grenzwerte(w, dc, k, s.Theta[0], s.p_s[0], s.p[0]);
}

bool SystemOhneLuft(const TSchicht& s) {
    return s.Schluessel.IsSystemBaustoff() && s.Schluessel.Gruppe != GruppeLuftschichten;
}

// The verdicts below the table: minimum heat protection (of the cavity or the component) and
// DIN 4108-3, for a type whose U-value could be formed.
void Urteile(TDatenWindow& w, TDC& dc, int L, const TRBauteil& bauteil, const TEinfachBauteil& e,
             bool glaser) {
    const TKlima& k = bauteil.Klima;
    const double W_T = e.Diffusion.m_W_T;
    std::string anforderung = " ";
    bool angefordert = false;
    if (e.GefachGeprueft) {
        anforderung =
            Zahl("%s%s%s%s%s%s%s%4.3lf%s%4.3lf%s", " ", T(8104).c_str(), ": ", T(8084).c_str(),
                 " R / ", T(8085).c_str(), " R = ", 1.750, " / ", e.R, A(" m²K/W    ").c_str());
        angefordert = true;
    } else if (bauteil.MindestwaermeschutzPruefen) {
        anforderung = Zahl("%s%s%s%s%s%s%s%4.3lf%s%4.3lf%s", " ", T(8105).c_str(), ": ",
                           T(8084).c_str(), " R / ", T(8085).c_str(), " R = ", bauteil.R_min, " / ",
                           e.R, A(" m²K/W    ").c_str());
        angefordert = true;
    }
    dc.SetTextColor(angefordert && e.MindestschutzErfuellt == 0 ? Warnfarbe(w) : TColor::Black);
    Zelle(w, dc, Koerperzelle(w, 0, 5, L + 5), anforderung, kLinks);
    dc.SetTextColor(TColor::Black);
    if (Feuchte(w)) {
        std::string urteil;
        bool warnung = false;
        if (!glaser) {
            urteil = std::string(18, ' ') + GlaserNichtAnwendbar();
        } else if (W_T < -1999) {
            urteil = std::string(18, ' ') + T(k.DiffusionsnachweisArt == 1 ? 8106 : 8107);
        } else if (e.FeuchteschutzErfuellt) {
            urteil = std::string(30, ' ') + T(8106);
        } else {
            urteil = std::string(18, ' ') + T(8108);
            warnung = true;
        }
        dc.SetTextColor(warnung ? Warnfarbe(w) : TColor::Black);
        Zelle(w, dc, Koerperzelle(w, 4, 11, L + 5), urteil, kLinks);
        dc.SetTextColor(TColor::Black);
    }
}

void Zeilen(TDatenWindow& w, TDC& dc, int L, TRBauteil* bauteil, TEinfachBauteil* e) {
    const bool umgekehrt = w.AktuellerBlock.Umgekehrt != 0;
    const bool feuchte = Feuchte(w);
    const TKlima& k = bauteil->Klima;
    std::vector<TSchicht*> schichten;
    for (int i = 0; i < L; ++i) {
        schichten.push_back(e->Schicht(i));
    }
    Schrift(w, dc, SchriftTabelle);
    for (int i = 1; i <= L; ++i) {
        const TSchicht* s = schichten[std::size_t(umgekehrt ? L - i : i - 1)];
        if (!s) {
            continue;
        }
        const double d = s->Dicke;
        // A layer of some thickness without a conductivity has no resistance to show.
        const bool ohneLambda = !(s->Lambda > 0.000001);
        const double R = ohneLambda ? 0.0 : 0.001 * d / s->Lambda;
        const bool system = SystemOhneLuft(*s);
        const std::string texte[8] = {
            Klar("%i", i),
            " " + Feld(s->Name),
            // Thicknesses in one rounding down the column and in the sum.
            Begrenzt(w, "%5.1lf", d),
            s->Flaechenmasse >= 0 ? Begrenzt(w, "%4.1lf", s->Flaechenmasse) : " -- ",
            Begrenzt(w, "%4.3lf", s->Lambda),
            ohneLambda && d > 0 ? std::string(" -- ") : Begrenzt(w, "%3.2lf", R),
            system ? " - " : Begrenzt(w, "%1.0lf", s->mu),
            system ? " - " : Begrenzt(w, "%3.2lf", s->s_d),
        };
        for (int c = 0; c < 8; ++c) {
            Zelle(w, dc, Koerperzelle(w, c, c + 1, i), texte[c], c == 1 ? kLinks : kZentriert);
        }
    }
    // Interfaces, half-shifted onto the layer borders. A component against the soil has no
    // values there: they would be those of outside air on the soil side; nor has a type whose
    // U-value cannot be formed: its temperatures would fall across the gap.
    auto schicht = [&](int n) -> const TSchicht* {
        return n >= 0 && n < L ? schichten[std::size_t(n)] : nullptr;
    };
    const bool zeigbar = BauteilwerteZeigbar(*bauteil);
    if (!GlaserwerteZeigbar(*bauteil)) {
        for (int kk = 0; kk <= L + 2; ++kk) {
            for (int c = 8; c <= 10; ++c) {
                Zelle(w, dc, Halbzelle(w, c, kk), " - ", kZentriert);
            }
        }
    } else if (!umgekehrt) {
        Luftwerte(w, dc, 0, k.Theta_i_T, k.Phi_i_T);
        for (int kk = 1; kk <= L; ++kk) {
            if (const TSchicht* s = schicht(kk - 1)) {
                Knotenwerte(w, dc, kk, *s);
            }
        }
        Knotenwerte(w, dc, L + 1, e->AussenKnoten);
        Luftwerte(w, dc, L + 2, k.Theta_e_T, k.Phi_e_T);
    } else {
        Luftwerte(w, dc, 0, k.Theta_e_T, k.Phi_e_T);
        if (feuchte) {
            Knotenwerte(w, dc, 1, e->AussenKnoten);
        }
        for (int kk = 2; kk <= L + 1; ++kk) {
            if (const TSchicht* s = schicht(L + 1 - kk)) {
                Knotenwerte(w, dc, kk, *s);
            }
        }
        Luftwerte(w, dc, L + 2, k.Theta_i_T, k.Phi_i_T);
    }
    // Sum row.
    Schrift(w, dc, SchriftTabellenKopf);
    const std::string summe[8] = {
        " - ",
        " " + T(8099),
        Begrenzt(w, "%5.1lf", e->Gesamtdicke),
        Begrenzt(w, "%5.1lf", e->Flaechenmasse),
        " - ",
        e->U > 0 && zeigbar ? Zahl("%3.2lf", 1 / e->U) : " -- ",
        " - ",
        Begrenzt(w, "%3.2lf", e->s_dSumme),
    };
    for (int c = 0; c < 8; ++c) {
        Zelle(w, dc, Koerperzelle(w, c, c + 1, L + 2), summe[c], c == 1 ? kLinks : kZentriert);
    }
    // U-value and the amounts.
    const int* X = w.Spalten;
    const int* S = w.Zeilen;
    auto kasten = [&](const TRect& r) {
        dc.FillRect(r, TBrush(w.Gestaltung.Farben[2]));
        Linie(w, dc, r.left, r.top, r.right, r.top);
        Linie(w, dc, r.right, r.top, r.right, r.bottom);
        Linie(w, dc, r.right, r.bottom, r.left, r.bottom);
        Linie(w, dc, r.left, r.bottom, r.left, r.top);
    };
    const TRect u = Koerperzelle(w, 0, 3, L + 3, 2);
    kasten(u);
    // A type whose U-value its inputs cannot give shows none (model/physics/unvollstaendig.h).
    Zelle(w, dc, u,
          zeigbar ? Zahl("%s%4.3lf%s", " U  = ", e->U, A(" W/(m²K) ").c_str())
                  : A(" U  nicht vollständig "),
          kZentriert);
    const int rechts = feuchte ? 6 : 11;
    kasten(TRect(X[3], S[L + 3], X[rechts], S[L + 4]));
    kasten(TRect(X[3], S[L + 4], X[rechts], S[L + 5]));
    const double W_T = e->Diffusion.m_W_T;
    const double W_V = e->Diffusion.m_V;
    // Amounts and verdicts of a type whose U-value cannot be formed would be those of the gap.
    const bool glaser = GlaserwerteZeigbar(*bauteil);
    if (feuchte) {
        Zelle(w, dc, Koerperzelle(w, 6, 9, L + 3), "   " + T(8100) + ":  ", kLinks);
        Zelle(w, dc, Koerperzelle(w, 9, 11, L + 3),
              !glaser || W_T < -1999 ? " - " : Zahl("%s%4.3lf%s", " ", W_T, A(" kg/m² ").c_str()),
              kLinks);
        Zelle(w, dc, Koerperzelle(w, 6, 9, L + 4), "   " + T(8101) + ":  ", kLinks);
        Zelle(w, dc, Koerperzelle(w, 9, 11, L + 4),
              !glaser || W_V < -999 ? " - " : Zahl("%s%4.3lf%s", " ", W_V, A(" kg/m² ").c_str()),
              kLinks);
    }
    // Verdicts. A type whose U-value cannot be formed is judged by neither requirement: the row
    // names the input instead.
    if (!zeigbar) {
        dc.SetTextColor(Warnfarbe(w));
        Zelle(w, dc, Koerperzelle(w, 0, 11, L + 5),
              A(" Nicht vollständig: ") + UWertHindernis(*bauteil), kLinks);
    } else {
        Urteile(w, dc, L, *bauteil, *e, glaser);
    }
    dc.SetTextColor(TColor::Black);
    // Footnotes below the table.
    Schrift(w, dc, SchriftFussnote);
    dc.SetTextColor(TColor::Black);
    const int t = dc.GetTextExtent("Ag").cy;
    if (e->TauwasserInVerdunstung && feuchte && glaser) {
        const std::string n = " " + T(bauteil->TauwasserVerdunstungBeruecksichtigen ? 8111 : 8110);
        dc.TextOut(X[0], S[L + 6], n.c_str());
    }
    if (bauteil->UBerechnungOption) {
        const std::string n = " " + Klar(T(8109).c_str(), e->DeltaU_Umkehrdach);
        // Below the evaporation-period note when that condensate arose.
        dc.TextOut(X[0], S[L + 6] + (e->TauwasserInVerdunstung && glaser ? t : 0), n.c_str());
    }
}

} // namespace

void SchichtTabelle(TDatenWindow& w, TDC& dc, TRBauteil* bauteil, TEinfachBauteil* bereich, int L,
                    int zeichnen) {
    if (!bauteil || !bereich) {
        return;
    }
    L = std::clamp(L, 0, kMaxSchichten);
    Raster(w, dc, L, MitKlima(w, *bauteil));
    if (zeichnen != 1 || !w.AufAktuellerSeite()) {
        return;
    }
    TSchriftBehalten behalten(dc);
    Linien(w, dc, L);
    Kopf(w, dc, bauteil);
    Schrift(w, dc, SchriftTabelle);
    const bool umgekehrt = w.AktuellerBlock.Umgekehrt != 0;
    Waermeuebergang(w, dc, -1, umgekehrt ? 8103 : 8102, umgekehrt ? bauteil->R_se : bauteil->R_si,
                    L);
    Zeilen(w, dc, L, bauteil, bereich);
    Schrift(w, dc, SchriftTabelle);
    Waermeuebergang(w, dc, L, umgekehrt ? 8102 : 8103, umgekehrt ? bauteil->R_si : bauteil->R_se,
                    L);
    dc.SetTextColor(TColor::Black);
}
