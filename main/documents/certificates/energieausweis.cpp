// The certificate after § 13 of the regulation: the two pages of the energy demand certificate
// with the notes between them and the KfW confirmation after them, or, for buildings with low
// inside temperatures, the two pages of the heat demand certificate. The pages are forms on a
// grid of 20 equal columns; they print the variant's stored results and the certificate data.
#include "main/documents/certificates/energieausweis.h"
#include "main/report/formelzeichen.h"
#include "main/documents/ergebnissatz.h"
#include "main/documents/proof/anforderungen.h"
#include "main/documents/proof/nachweis_abschnitte.h"
#include "model/physics/nachweis_stand.h"
#include "model/physics/unvollstaendig.h"
#include "model/physics/vorlaeufig.h"

#include "main/documents/certificates/blattraster.h"
#include "main/report/formeltext.h"
#include "main/shell/anlagen_angaben.h"
#include "model/physics/nachweis_urteil.h"
#include "main/shell/shell_zustand.h"
#include "model/gesamtprojekt.h"
#include "model/projekt.h"
#include "platform/kern/text.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace blatt;

namespace {

TProjekt* Variante() {
    return OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
}

std::string S(UINT id) {
    char t[2048] = {};
    LoadString(nullptr, id, t, int(sizeof t));
    return t;
}

// The notes below the form as sentences: the texts keep the dash that marked them as items of
// a list, which a note standing alone does not print.
std::string Hinweis(UINT id) {
    std::string t = S(id);
    if (!t.empty() && t[0] == '-') {
        t.erase(0, 1);
    }
    return t;
}

// A check box in the cell that starts at column border c and row line r; ticked with a cross.
void Kasten(TDatenWindow& w, TDC& dc, int c, int r, bool haken) {
    const int x = w.Spalten[c], y = w.Zeilen[r];
    dc.MoveTo(x + 5, y + 5);
    dc.LineTo(x + 15, y + 5);
    dc.LineTo(x + 15, y + 15);
    dc.LineTo(x + 5, y + 15);
    dc.LineTo(x + 5, y + 5);
    if (haken) {
        dc.MoveTo(x + 3, y + 3);
        dc.LineTo(x + 17, y + 17);
        dc.MoveTo(x + 3, y + 17);
        dc.LineTo(x + 17, y + 3);
    }
}

// A box with its label, which begins with ten (or eleven) blanks so that it stands right of
// the box.
void Feld(TDatenWindow& w, TDC& dc, int c1, int c2, int r, const std::string& text, bool haken,
          int leer = 10) {
    Zelle(w, dc, c1, c2, r, kLinks, 0, "%s%s", std::string(std::size_t(leer), ' ').c_str(),
          text.c_str());
    Kasten(w, dc, c1, r, haken);
}

const std::string kLeer10(10, ' ');

// The form sets its cells in 16 and its longest labels one size smaller, 15, to fit their
// cells: no entered text is set smaller than that.
constexpr int kKleinsteSchrift = 15;

// An entered text (with the blank it begins with) in its shaded cell from column c1 to c2 of
// row r. A text too long for one line of the cell takes two: the cell then grows over the free
// row `frei` beside it (r + 1 or r - 1) and, with `breiter`, over the empty column after c2, a
// little short of the label that follows. Its size is never below the form's smallest; a text
// too long even for two lines is cut and ends in an ellipsis.
void Eintrag(TDatenWindow& w, TDC& dc, int c1, int c2, int r, int frei, const std::string& text,
             bool breiter = false) {
    TextKopieren(w.Zellentexte[c1], sizeof w.Zellentexte[c1], text.c_str());
    if (dc.GetTextExtent(text.c_str()).cx <= w.Spalten[c2] - w.Spalten[c1]) {
        w.ZelleEinzeiligZeichnen(dc, c1, c2, r, 1, kLinks, 1);
        return;
    }
    // A small gap to the rows above and below keeps the grown cell apart from its neighbours.
    const int luecke = 2;
    const int oben = std::min(r, frei);
    const TRect zelle(w.Spalten[c1], w.Zeilen[oben] + luecke,
                      breiter ? w.Spalten[c2 + 1] - 4 * luecke : w.Spalten[c2],
                      w.Zeilen[oben + 2] - luecke);
    w.Zellen[oben][c1] = zelle;
    if (!w.AufAktuellerSeite()) {
        return;
    }
    dc.FillRect(zelle, TBrush(w.Gestaltung.Farben[2]));
    // The blank the text begins with becomes the margin of both lines.
    std::size_t anfang = 0;
    while (anfang < text.size() && text[anfang] == ' ') {
        ++anfang;
    }
    const int rand = dc.GetTextExtent(text.substr(0, anfang).c_str()).cx;
    const TRect innen(zelle.left + rand, zelle.top, zelle.right - rand, zelle.bottom);
    w.Zelltext(dc, innen, text.c_str() + anfang, kLinks, DT_SINGLELINE | DT_VCENTER,
               kKleinsteSchrift);
}

// The volume with two decimals, or without any above 9999.9.
std::string Volumen(double ve, const char* einheit) {
    char t[64];
    DOR_odiruzi(t, ve > 9999.9 ? "%s%1.0lf%s" : "%s%3.2lf%s", " ", ve, einheit);
    return t;
}

std::string Verhaeltnis(double a, double ve) {
    char t[64];
    DOR_odiruzi(t, "%s%3.2lf%s", " ", a / ve, " 1/m ");
    return t;
}

// The geometry of the variant as far as it is formed now; "--" for what is not.
struct TGeometrieZellen {
    std::string A, V_e, AV, A_N;
};
TGeometrieZellen GeometrieZellen(const TProjekt& v, const char* volumenEinheit,
                                 const char* flaechenEinheit) {
    const TBilanzStand stand = BilanzStand(v);
    const double a = v.A_Fenster + v.A_Bauteile;
    TGeometrieZellen z{"--", "--", "--", "--"};
    char t[64];
    if (stand.Gebildet(TBilanzGroesse::Huellflaeche)) {
        DOR_odiruzi(t, "%s%3.2lf%s", " ", a, T(flaechenEinheit).c_str());
        z.A = t;
    }
    if (stand.Gebildet(TBilanzGroesse::Volumen)) {
        z.V_e = Volumen(v.V_e, T(volumenEinheit).c_str());
    }
    if (stand.Gebildet(TBilanzGroesse::AV)) {
        z.AV = Verhaeltnis(a, v.V_e);
    }
    if (stand.Gebildet(TBilanzGroesse::A_N) && v.A_N > 0) {
        DOR_odiruzi(t, "%s%3.2lf%s", " ", v.A_N, T(" m²").c_str());
        z.A_N = t;
    }
    return z;
}

// The permitted values stand where A/V_e and the use are known, also without a balance.
bool GrenzwerteGebildet(const TProjekt& v) {
    return BilanzStand(v).Gebildet(TBilanzGroesse::Grenzwerte);
}

void Objektbeschreibung(TDatenWindow& w, TDC& dc, const TProjekt& v, const TFont& fett,
                        const TFont& normal) {
    dc.SelectObject(fett);
    Zelle(w, dc, 0, 20, 1, kZentriert, 1, "%s%s", " I. ", S(8213).c_str());
    dc.SelectObject(normal);
    Zelle(w, dc, 0, 3, 3, kLinks, 0, "%s%s", " ", S(8214).c_str());
    Eintrag(w, dc, 3, 9, 3, 4, Zeile(2));
    Zelle(w, dc, 9, 12, 3, kLinks, 0, "%s%s", "      ", S(8215).c_str());
    // The kind of use on both certificates; the free text only for another kind of building.
    std::string nutzung = v.Projekttext;
    if (v.Nutzung == 0) {
        nutzung = S(8216);
    } else if (v.Nutzung == 1) {
        nutzung = S(8217);
    }
    Eintrag(w, dc, 12, 20, 3, 4, " " + nutzung);
    Zelle(w, dc, 0, 3, 5, kLinks, 0, "%s%s", " ", S(8218).c_str());
    Eintrag(w, dc, 3, 9, 5, 6, " " + std::string(Zeile(4)) + " " + Zeile(5));
    Zelle(w, dc, 9, 12, 5, kLinks, 0, "%s%s", "      ", S(8219).c_str());
    Eintrag(w, dc, 12, 20, 5, 6, " " + std::string(Zeile(3)));
    Zelle(w, dc, 0, 3, 7, kLinks, 0, "%s%s", " ", S(8220).c_str());
    Eintrag(w, dc, 3, 9, 7, 8, " " + std::string(Zeile(21)));
    Zelle(w, dc, 9, 14, 7, kLinks, 0, "%s%s", "      ", S(8221).c_str());
    Eintrag(w, dc, 14, 20, 7, 8, " " + std::string(Zeile(23)));
    dc.SelectObject(fett);
    Zelle(w, dc, 0, 20, 10, kLinks, 0, "%s%s", " ", S(8222).c_str());
    Waagerecht(w, dc, 11);
}

// A section heading in bold over the full width of row r with the rule below it; the normal
// font follows.
void Abschnittskopf(TDatenWindow& w, TDC& dc, int r, UINT text, const TFont& fett,
                    const TFont& normal) {
    dc.SelectObject(fett);
    Zelle(w, dc, 0, 20, r, kLinks, 0, "%s%s", " ", S(text).c_str());
    Waagerecht(w, dc, r + 1);
    dc.SelectObject(normal);
}

// The permitted and the computed H_T' under their headings (row r, bold) in row r + 1.
void Transmissionswerte(TDatenWindow& w, TDC& dc, const TProjekt& v, int r, const TFont& normal) {
    Zelle(w, dc, 0, 10, r, kZentriert, 0, "%s", S(8235).c_str());
    Zelle(w, dc, 10, 20, r, kZentriert, 0, "%s", S(8236).c_str());
    dc.SelectObject(normal);
    const std::string wm2k = T(" W/(m²K) ");
    if (GrenzwerteGebildet(v)) {
        Zelle(w, dc, 3, 7, r + 1, kZentriert, 1, "%3.2lf", v.H_T_Strich_max);
    } else {
        Zelle(w, dc, 3, 7, r + 1, kZentriert, 1, "--");
    }
    Zelle(w, dc, 7, 9, r + 1, kLinks, 0, "%s", wm2k.c_str());
    // A figure of an earlier run is no result of these inputs: the notes name why.
    if (BilanzGelaufen(v)) {
        Zelle(w, dc, 13, 17, r + 1, kZentriert, 1, "%3.2lf", v.H_T_Strich[Ergebnissatz(v)]);
    } else {
        Zelle(w, dc, 13, 17, r + 1, kZentriert, 1, "--");
    }
    Zelle(w, dc, 17, 20, r + 1, kLinks, 0, "%s", wm2k.c_str());
}

// Rows of the individual proofs, exceptions and exemptions and of the issuer, from row r0 (38
// on page 2 of the energy certificate, 4 on page 2 of the heat demand certificate).
void EinzelnachweiseUndAussteller(TDatenWindow& w, TDC& dc, const TProjekt& v, int r0,
                                  const TFont& fett, const TFont& normal) {
    Abschnittskopf(w, dc, r0, 8266, fett, normal);
    Feld(w, dc, 0, 7, r0 + 1, T("Einzelnachweise nach § 15 (3) "), v.AusweisEinzelnachweis != 0);
    Feld(w, dc, 7, 14, r0 + 1, T("eine Ausnahme nach § 16 EnEV "), v.AusweisAusnahme != 0);
    Feld(w, dc, 14, 20, r0 + 1, T("eine Befreiung nach § 17 EnEV "), v.AusweisBefreiung != 0);
    Zelle(w, dc, 0, 7, r0 + 2, kLinks, 0, "%s%s", kLeer10.c_str(),
          T("EnEV wurden geführt für ").c_str());
    Zelle(w, dc, 7, 14, r0 + 2, kLinks, 0, "%s%s", kLeer10.c_str(),
          "wurde zugelassen. Sie betrifft ");
    Zelle(w, dc, 14, 20, r0 + 2, kLinks, 0, "%s%s", kLeer10.c_str(), "wurde erteilt. Sie umfasst ");
    for (int i = 0; i < 3; ++i) {
        Zelle(w, dc, 1, 7, r0 + 3 + i, kLinks, 1, "%s%s", " ", v.AusweisEinzelnachweisText[i]);
        Zelle(w, dc, 8, 14, r0 + 3 + i, kLinks, 1, "%s%s", " ", v.AusweisAusnahmeText[i]);
        Zelle(w, dc, 15, 20, r0 + 3 + i, kLinks, 1, "%s%s", " ", v.AusweisBefreiungText[i]);
    }
    Feld(w, dc, 0, 7, r0 + 7, S(8267), v.AusweisEinzelnachweisBeigefuegt != 0);
    Feld(w, dc, 12, 19, r0 + 7, S(8268),
         v.AusweisAusnahmeBeigefuegt != 0 || v.AusweisBefreiungBeigefuegt != 0, 11);
    dc.SelectObject(fett);
    Waagerecht(w, dc, r0 + 9);
    Zelle(w, dc, 0, 10, r0 + 9, kLinks, 0, "%s%s", " ", S(8269).c_str());
    Zelle(w, dc, 10, 20, r0 + 9, kLinks, 0, "%s%s", " ", S(8270).c_str());
    Waagerecht(w, dc, r0 + 10);
    dc.SelectObject(normal);
    const int r = r0 + 11;
    Zelle(w, dc, 0, 10, r, kLinks, 0, "%s%s", " ", Zeile(14));
    Zelle(w, dc, 0, 10, r + 1, kLinks, 0, "%s%s", " ", Zeile(15));
    Zelle(w, dc, 0, 10, r + 2, kLinks, 0, "%s%s", " ", Zeile(16));
    Zelle(w, dc, 0, 10, r + 3, kLinks, 0, "%s%s%s%s", " ", Zeile(17), " ", Zeile(18));
    Zelle(w, dc, 0, 10, r + 4, kLinks, 0, "%s%s%s%s", " Tel. ", Zeile(19), "  Fax ", Zeile(20));
    for (int i = 0; i < 5; ++i) {
        Zelle(w, dc, 10, 20, r + i, kLinks, 1, "%s",
              " . . . . . . . . . . . . . . . . . . . . . . . . . . . ");
    }
}

// ---- Final energy by carrier -----------------------------------------------------------------

// The carriers of the plant pages' long list (the short lists map onto it).
const char* const kTraeger[11] = {"Heizöl EL",
                                  "Erdgas H",
                                  "Flüssiggas",
                                  "Steinkohle",
                                  "Braunkohle",
                                  "Nah-/Fernwärme KWK fossil",
                                  "Nah-/Fernwärme KWK erneuerbar",
                                  "Nah-/Fernwärme Heizwerk fossil",
                                  "Nah-/Fernwärme Heizwerk erneuerbar",
                                  "Strom",
                                  "Energieträger mit eigenem fP"};

// A carrier of the short lists (0-4 fuels, 5 electricity, 6 own factor) on the long list.
int LangerCode(int kurz) {
    return kurz == 5 ? 9 : kurz == 6 ? 10 : kurz;
}

// One row of the reference values: the label, the value of each carrier column (null: "--")
// and the unit.
void Bezugszeile(TDatenWindow& w, TDC& dc, int r, const std::string& label, const double* wert1,
                 const double* wert2, const char* einheit) {
    Zelle(w, dc, 4, 10, r, kLinks, 0, "%s", label.c_str());
    if (wert1) {
        Zelle(w, dc, 10, 13, r, kZentriert, 1, "%3.2lf", *wert1);
    } else {
        Zelle(w, dc, 10, 13, r, kZentriert, 1, "--");
    }
    Zelle(w, dc, 13, 15, r, kLinks, 0, "%s", T(einheit).c_str());
    if (wert2) {
        Zelle(w, dc, 15, 18, r, kZentriert, 1, "%3.2lf", *wert2);
    } else {
        Zelle(w, dc, 15, 18, r, kZentriert, 1, "--");
    }
    Zelle(w, dc, 18, 20, r, kLinks, 0, "%s", T(einheit).c_str());
}

// Rows 29 to 36: the final energy of the first two carriers, absolute and per reference
// quantity. Where the plant calculation gives no final energy the value fields stay empty and
// row 40 says why; a primary-energy value never stands here.
void Endenergiezeilen(TDatenWindow& w, TDC& dc, const TProjekt& v, const TFont& fett,
                      const TFont& normal) {
    const bool wohn = v.Nutzung == 0;
    const std::vector<TEndenergie> e = EndenergieNachTraegern(v);
    Abschnittskopf(w, dc, 29, 8238, fett, normal);
    for (int k = 0; k < 2; ++k) {
        const std::string kopf = std::size_t(k) < e.size() ? e[std::size_t(k)].Traeger
                                                           : S(8239) + (k == 0 ? " 1" : " 2");
        Zelle(w, dc, 10 + 5 * k, 15 + 5 * k, 30, kLinks, 0, "%s%s%s", " ", kopf.c_str(), " ");
    }
    Zelle(w, dc, 4, 10, 31, kLinks, 0, "%s%s", " ", S(8240).c_str());
    if (!e.empty()) {
        Zelle(w, dc, 10, 13, 31, kZentriert, 1, "%1.0lf", e[0].Q_E);
    } else {
        Zelle(w, dc, 10, 13, 31, kZentriert, 1, "--");
    }
    Zelle(w, dc, 13, 15, 31, kLinks, 0, " kWh/a ");
    if (e.size() > 1) {
        Zelle(w, dc, 15, 18, 31, kZentriert, 1, "%1.0lf", e[1].Q_E);
    } else {
        Zelle(w, dc, 15, 18, 31, kZentriert, 1, "--");
    }
    Zelle(w, dc, 18, 20, 31, kLinks, 0, " kWh/a ");
    dc.SelectObject(fett);
    Zelle(w, dc, 4, 20, 32, kLinks, 0, "%s%s", " ", S(8241).c_str());
    dc.SelectObject(normal);
    // Per m³ V_e for other buildings, per m² A_N for residential ones.
    double bezug[2] = {};
    for (std::size_t k = 0; k < 2 && k < e.size(); ++k) {
        bezug[k] = wohn ? e[k].q_E : (v.V_e > 0 ? e[k].Q_E / v.V_e : 0.0);
    }
    const double* w1 = e.empty() ? nullptr : &bezug[0];
    const double* w2 = e.size() > 1 ? &bezug[1] : nullptr;
    Zelle(w, dc, 0, 4, 34, kLinks, 0, "%s%s", " ", S(8242).c_str());
    Bezugszeile(w, dc, 34, " " + S(8243), wohn ? nullptr : w1, wohn ? nullptr : w2, " kWh/(m³a) ");
    Bezugszeile(w, dc, 36, " " + S(8244) + " AN ", wohn ? w1 : nullptr, wohn ? w2 : nullptr,
                " kWh/(m²a) ");
    const std::string hinweis = EndenergieHinweis(v);
    if (!hinweis.empty()) {
        Zelle(w, dc, 0, 20, 40, kLinks, 0, "%s%s", " ", hinweis.c_str());
    }
}

// ---- Energy demand certificate ---------------------------------------------------------------

void Seite1Zeichnen(TDatenWindow& w, TDC& dc, const TProjekt& v) {
    const TFont fett = Schmal(16, 700), normal = Schmal(16, 400);
    const int i = Ergebnissatz(v);
    const bool wohn = v.Nutzung == 0;
    const TGeometrieZellen g = GeometrieZellen(v, " m³ ", " m²");
    Objektbeschreibung(w, dc, v, fett, normal);
    dc.SelectObject(normal);
    // The label on two lines: "Wärmeübertragende" above, the rest in the value's row.
    Zelle(w, dc, 0, 10, 11, kLinks, 0, "%s", T(" Wärmeübertragende ").c_str());
    Zelle(w, dc, 10, 20, 11, kLinks, 0, "%s%s%s", " ", S(8223).c_str(), ":");
    Zelle(w, dc, 0, 5, 12, kLinks, 0, "%s", T(" Umfassungsfläche A: ").c_str());
    Zelle(w, dc, 5, 9, 12, kZentriert, 1, "%s", g.A.c_str());
    Zelle(w, dc, 0, 5, 13, kLinks, 0, "%s%s%s", " ", S(8225).c_str(), " Ve: ");
    Zelle(w, dc, 5, 9, 13, kZentriert, 1, "%s", g.V_e.c_str());
    Zelle(w, dc, 10, 15, 13, kLinks, 0, "%s%s%s", " ", S(7871).c_str(), " AN: ");
    Zelle(w, dc, 15, 20, 13, kZentriert, 1, "%s", wohn ? g.A_N.c_str() : "--");
    Zelle(w, dc, 0, 5, 14, kLinks, 0, "%s%s%s", " ", S(8226).c_str(), " A/Ve: ");
    Zelle(w, dc, 5, 9, 14, kZentriert, 1, "%s", g.AV.c_str());
    Zelle(w, dc, 10, 15, 14, kLinks, 0, "%s%s", " ", S(8227).c_str());
    Zelle(w, dc, 15, 20, 14, kZentriert, 1, "--");
    Abschnittskopf(w, dc, 16, 8228, fett, normal);
    Zelle(w, dc, 0, 5, 18, kLinks, 0, "%s%s", " ", S(8229).c_str());
    // Where the plant determines a statement, the certificate prints what the plant says.
    // The free row under the section's rule takes a second line.
    Eintrag(w, dc, 5, 9, 18, 17, " " + AusweisEnergietraegerText(v), true);
    Zelle(w, dc, 10, 15, 18, kLinks, 0, "%s%s", " ", S(8230).c_str());
    Eintrag(w, dc, 15, 20, 18, 17, " " + AusweisWarmwasserText(v));
    Zelle(w, dc, 0, 5, 19, kLinks, 0, "%s%s", " ", S(8231).c_str());
    Eintrag(w, dc, 5, 9, 19, 20, " " + AusweisErneuerbarText(v), true);
    Zelle(w, dc, 10, 15, 19, kLinks, 0, "%s%s", " ", S(8232).c_str());
    Zelle(w, dc, 15, 17, 19, kLinks, 1, "%s%3.2lf%s", " ", v.AusweisErneuerbarAnteil, " % ");
    Zelle(w, dc, 17, 20, 19, kLinks, 0, "%s%s", " ", S(8233).c_str());
    dc.SelectObject(fett);
    Zelle(w, dc, 0, 20, 21, kZentriert, 1, "%s%s", "II. ", S(7872).c_str());
    Zelle(w, dc, 0, 20, 23, kLinks, 0, "%s%s", " ", S(8234).c_str());
    Zelle(w, dc, 0, 10, 25, kZentriert, 0, "%s", S(8235).c_str());
    Zelle(w, dc, 10, 20, 25, kZentriert, 0, "%s", S(8236).c_str());
    dc.SelectObject(normal);
    const double zul = wohn ? v.Q_P_Flaeche_max : v.Q_P_Volumen_max;
    const std::string einheit = T(wohn ? " kWh/m²a" : " kWh/m³a");
    if (!GrenzwerteGebildet(v)) {
        Zelle(w, dc, 3, 8, 26, kZentriert, 1, "--");
    } else if (zul < 0.001) {
        Zelle(w, dc, 3, 8, 26, kZentriert, 1, "%s", S(8237).c_str());
    } else {
        Zelle(w, dc, 3, 8, 26, kZentriert, 1, "%3.2lf%s", zul, einheit.c_str());
    }
    // Without e_P the primary energy has no value: the computed cells say so instead of 0.
    const bool offen = NachweisUnvollstaendig(v, i);
    const double berechnet = wohn ? v.Q_P_Flaeche[i] : v.Q_P_Volumen[i];
    if (!BilanzGelaufen(v)) {
        Zelle(w, dc, 13, 17, 26, kZentriert, 1, "--");
    } else if (offen) {
        Zelle(w, dc, 13, 17, 26, kZentriert, 1, "%s", S(8452).c_str());
    } else {
        Zelle(w, dc, 13, 17, 26, kZentriert, 1, "%3.2lf%s", berechnet, einheit.c_str());
    }
    Endenergiezeilen(w, dc, v, fett, normal);
    Zelle(w, dc, 0, 20, 37, kLinks, 0, "%s%s", " ", S(8216).c_str());
    Bezugszeile(w, dc, 38, " " + S(8245), nullptr, nullptr, " kWh/(m²a) ");
    // The angle that ties "Wohngebäude" to its two reference rows.
    const int h = (w.Zeilen[38] - w.Zeilen[37]) / 2;
    dc.MoveTo(w.Spalten[3] - 10, w.Zeilen[37] + h);
    dc.LineTo(w.Spalten[4] - 10, w.Zeilen[38] + h);
    dc.MoveTo(w.Spalten[3] - 10, w.Zeilen[37] + h);
    dc.LineTo(w.Spalten[4] - 10, w.Zeilen[36] + h);
    dc.SelectObject(fett);
    Zelle(w, dc, 0, 20, 42, kLinks, 0, "%s%s%s", " ", S(8246).c_str(), ": ");
}

void Seite2Zeichnen(TDatenWindow& w, TDC& dc, const TProjekt& v) {
    const TFont fett = Schmal(16, 700), normal = Schmal(16, 400);
    const int i = Ergebnissatz(v);
    dc.SelectObject(fett);
    Zelle(w, dc, 0, 20, 1, kZentriert, 1, "%s%s", "III. ", S(8247).c_str());
    Zelle(w, dc, 0, 20, 3, kLinks, 0, "%s%s", " ", S(8248).c_str());
    Transmissionswerte(w, dc, v, 5, normal);
    Abschnittskopf(w, dc, 8, 8249, fett, normal);
    Zelle(w, dc, 0, 5, 10, kLinks, 0, "%s%s%s", " ", S(7868).c_str(), " ep ");
    if (NachweisUnvollstaendig(v, i) || !BilanzGelaufen(v)) {
        Zelle(w, dc, 5, 8, 10, kZentriert, 1, "--");
    } else {
        // The plant's own rating, also with heat recovery: the modified factor belongs to the
        // Q_h of the proof, which this page does not print.
        Zelle(w, dc, 5, 8, 10, kZentriert, 1, "%3.2lf", v.e_P[i]);
    }
    Feld(w, dc, 12, 20, 10, S(8250), v.AusweisAnlagen[0] != 0);
    Feld(w, dc, 0, 20, 13, S(8251), Anhang5Angegeben(v));
    Abschnittskopf(w, dc, 16, 8252, fett, normal);
    Feld(w, dc, 0, 7, 17, S(8253), v.Waermebrueckenart == 0);
    Feld(w, dc, 7, 14, 17, S(8254), v.Waermebrueckenart == 1);
    Feld(w, dc, 14, 20, 17, S(8256), v.Waermebrueckenart == 2);
    Zelle(w, dc, 7, 14, 18, kLinks, 0, "%s%s", kLeer10.c_str(), S(8255).c_str());
    Feld(w, dc, 14, 20, 19, S(8257), v.AusweisAnlagen[1] != 0);
    Abschnittskopf(w, dc, 22, 8258, fett, normal);
    Feld(w, dc, 0, 10, 23, S(8259), v.Dichtheitspruefung == 0);
    Feld(w, dc, 10, 20, 23, S(8260), v.Dichtheitspruefung != 0);
    Feld(w, dc, 10, 20, 24, S(8261), v.AusweisAnlagen[2] != 0);
    Abschnittskopf(w, dc, 26, 8262, fett, normal);
    const int16_t luftwechsel = AusweisMindestluftwechsel(v);
    Feld(w, dc, 0, 7, 27, S(8263), luftwechsel == 0);
    Feld(w, dc, 7, 14, 27, S(8264), luftwechsel == 1);
    Feld(w, dc, 14, 20, 27, S(8265) + ":", luftwechsel == 2);
    // The other kind's text belongs to the user's choice, not to the plant's.
    Eintrag(w, dc, 15, 20, 28, 29,
            luftwechsel == v.AusweisMindestluftwechsel ? v.AusweisLueftungsart : "");
    Abschnittskopf(w, dc, 30, 7048, fett, normal);
    const int sommer = SommerschutzKasten(v);
    Feld(w, dc, 0, 7, 31, "Nachweis nicht erforderlich, weil ", sommer == 1);
    Feld(w, dc, 7, 14, 31, "Nachweis der Begrenzung des ", sommer == 2);
    Feld(w, dc, 14, 20, 31, T("das Nichtwohngebäude ist mit "), sommer == 3);
    Zelle(w, dc, 0, 7, 32, kLinks, 0, "%s%s", kLeer10.c_str(),
          T("der Fensterflächenanteil 30 % ").c_str());
    Zelle(w, dc, 7, 14, 32, kLinks, 0, "%s%s", kLeer10.c_str(), "Sonneneintragskennwertes wurde ");
    Zelle(w, dc, 14, 20, 32, kLinks, 0, "%s%s", kLeer10.c_str(),
          "Anlagen nach Anhang 1 Nr. 2.9.2 ");
    Zelle(w, dc, 0, 7, 33, kLinks, 0, "%s%s", kLeer10.c_str(), T("nicht überschreitet. ").c_str());
    Zelle(w, dc, 7, 14, 33, kLinks, 0, "%s%s", kLeer10.c_str(), T("geführt. ").c_str());
    Zelle(w, dc, 14, 20, 33, kLinks, 0, "%s%s", kLeer10.c_str(),
          T("ausgestattet. Die innere Kühllast ").c_str());
    Zelle(w, dc, 14, 20, 34, kLinks, 0, "%s%s", kLeer10.c_str(), "wird minimiert. ");
    Feld(w, dc, 7, 20, 36, S(8257), v.AusweisAnlagen[3] != 0);
    EinzelnachweiseUndAussteller(w, dc, v, 38, fett, normal);
}

// ---- Heat demand certificate -------------------------------------------------------------------

void WaermeSeite1Zeichnen(TDatenWindow& w, TDC& dc, const TProjekt& v) {
    const TFont fett = Schmal(16, 700), normal = Schmal(16, 400);
    const TGeometrieZellen g = GeometrieZellen(v, " m³  ", " m²  ");
    Objektbeschreibung(w, dc, v, fett, normal);
    dc.SelectObject(normal);
    Zelle(w, dc, 0, 5, 12, kLinks, 0, "%s%s%s", " ", S(8224).c_str(), " A: ");
    Zelle(w, dc, 5, 9, 12, kZentriert, 1, "%s", g.A.c_str());
    Zelle(w, dc, 10, 12, 13, kRechts, 0, "%s%s%s", " ", S(8226).c_str(), " A/Ve: ");
    Zelle(w, dc, 12, 20, 13, kZentriert, 1, "%s", g.AV.c_str());
    Zelle(w, dc, 0, 5, 14, kLinks, 0, "%s%s%s", " ", S(8225).c_str(), " Ve: ");
    Zelle(w, dc, 5, 9, 14, kZentriert, 1, "%s", g.V_e.c_str());
    dc.SelectObject(fett);
    Zelle(w, dc, 0, 20, 16, kZentriert, 1, "%s%s", " II. ", S(8248).c_str());
    Transmissionswerte(w, dc, v, 18, normal);
    dc.SelectObject(fett);
    Zelle(w, dc, 0, 20, 22, kLinks, 0, "%s%s%s", " ", S(8246).c_str(), ":");
}

void WaermeSeite2Zeichnen(TDatenWindow& w, TDC& dc, const TProjekt& v) {
    const TFont fett = Schmal(16, 700), normal = Schmal(16, 400);
    dc.SelectObject(fett);
    Zelle(w, dc, 0, 20, 1, kZentriert, 1, "%s%s", " III. ", S(8247).c_str());
    EinzelnachweiseUndAussteller(w, dc, v, 4, fett, normal);
}

// One of the four form pages: the 20-column grid on every pass, the drawing on its page.
void Formblock(TDatenWindow& w, TDC& dc, int z, int zeilen,
               void (*zeichnen)(TDatenWindow&, TDC&, const TProjekt&)) {
    Raster(w, dc, zeilen, 20);
    TProjekt* v = Variante();
    if (z == 1 && v && w.AufAktuellerSeite()) {
        zeichnen(w, dc, *v);
        dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
    }
}

void Titel(TDatenWindow& w, TDC& dc, int z, UINT text) {
    dc.SelectObject(w.Gestaltung.Titel.Schrift);
    const std::string t = "\n " + S(text) + "\n";
    w.TitelBlockZeichnen(dc, t.c_str(), z);
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
}

void Textblock(TDatenWindow& w, TDC& dc, int z, const std::string& text) {
    w.TextBlockZeichnen(dc, text.c_str(), z);
    dc.SetTextColor(TColor::Black);
}

// Where the notes after page 1 stand: the measure pass takes them in order, and the first that
// does not fit on the sheet of page 1 moves with all after it behind the form's second page,
// so that the form keeps its two sheets.
struct THinweisFolge : TDokumentzustand {
    std::vector<bool> spaeter; // per note, in order
    bool ueberlauf = false;
    void PassBeginnen(int zeichnen) override {
        if (!zeichnen) {
            spaeter.clear();
            ueberlauf = false;
        }
    }
};

// A block of no height, where a note stands in the other place.
void LeererBlock(TDatenWindow& w) {
    TBlock& b = w.AktuellerBlock;
    b.InnenOben = b.InnenUnten = b.Unten = b.Oben;
    b.InnenHoehe = b.Hoehe = 0;
}

// Note k in its place after page 1 (spaeter false) or behind page 2 (true).
void Hinweisblock(TDatenWindow& w, TDC& dc, int zeichnen, std::size_t k, bool spaeter,
                  const std::string& text) {
    THinweisFolge& f = w.Dokumentzustand<THinweisFolge>();
    const bool bekannt = k < f.spaeter.size();
    // Behind page 2 the place is known when the block comes; after page 1 only a note after the
    // first that did not fit is.
    const bool leer = spaeter ? !(bekannt && f.spaeter[k]) : f.ueberlauf;
    const int neueSeite = leer ? 0 : TDatenWindow::kNeueSeiteWennVoll;
    w.BlockAusgeben(dc, 0, 0, 0, 0, 0, 0, 0, neueSeite, 0, zeichnen,
                    [&](TDC& d, int, int, int, int, int, int, int, int z) {
                        if (!spaeter && z == 0) {
                            // The measure pass decides.
                            if (!f.ueberlauf) {
                                Textblock(w, d, z, text);
                                f.ueberlauf = !w.BlockPasstAufSeite();
                            }
                            if (f.spaeter.size() <= k) {
                                f.spaeter.resize(k + 1, false);
                            }
                            f.spaeter[k] = f.ueberlauf;
                            if (f.ueberlauf) {
                                LeererBlock(w);
                            }
                            return;
                        }
                        const bool hier = k < f.spaeter.size() && f.spaeter[k] == spaeter;
                        if (hier) {
                            Textblock(w, d, z, text);
                        } else if (z == 0) {
                            LeererBlock(w);
                        }
                    });
}

} // namespace

// ---- Conditions and texts ----------------------------------------------------------------------

bool SpeicherheizungHinweis(const TProjekt& v) {
    if (v.Heizungsart != 5) {
        return false;
    }
    return v.AnlagenVerfahren != 2 ||
           (v.StromFaktorErmaessigt != 0 && v.TW_VerteilungStraenge == 1);
}

bool KeineBegrenzungHinweis(const TProjekt& v) {
    // Limits of no geometry are not there: no statement on them.
    if (!GrenzwerteGebildet(v)) {
        return false;
    }
    return v.Nutzung == 0 ? v.Q_P_Flaeche_max < 0.001 : v.Q_P_Volumen_max < 0.001;
}

std::string KfWBestaetigungText(const TProjekt& v) {
    const int i = Ergebnissatz(v);
    const char* klasse = v.AusweisKfW == 1 ? "60 " : "40 ";
    const double qp = v.Q_P_Flaeche[i];
    // The whole proof decides, not Q_P'' alone; the reason follows the refusal.
    const TKfWHindernis hindernis = KfWHindernis(v, i);
    std::string t = hindernis != TKfWHindernis::Keines
                        ? T("\n Es kann nicht bestätigt werden, dass das zu erstellende "
                            "Wohngebäude die Kriterien des KfW-Energiesparhauses ")
                        : T("\n Es wird bestätigt, dass das zu erstellende Wohngebäude die "
                            "Kriterien des KfW-Energiesparhauses ");
    t += klasse;
    t += T("erfüllt und den Jahres-Primärenergiebedarf QP von ");
    t += klasse;
    t += T("kWh je m² Gebäudenutzfläche AN nicht überschreitet.");
    // A figure only where a balance of these inputs gave one.
    const bool wert = hindernis != TKfWHindernis::KeinWohngebaeude &&
                      hindernis != TKfWHindernis::KeineBilanz && !NachweisUnvollstaendig(v, i);
    if (wert) {
        t += T(" Der berechnete Jahres-Primärenergiebedarf beträgt konkret ");
        char zahl[64];
        DOR_odiruzi(zahl, "%3.2lf", qp);
        t += zahl;
        t += T(" kWh je m² Gebäudenutzfläche AN. Der Jahres-Primärenergiebedarf QP wurde nach "
               "der Energieeinsparverordnung vom 16. November 2001 ermittelt.");
    }
    switch (hindernis) {
    case TKfWHindernis::KeinWohngebaeude:
        t += T(" Das Gebäude ist kein Wohngebäude.");
        break;
    case TKfWHindernis::KeineBilanz:
    case TKfWHindernis::Offen:
        t += " " + BilanzFehltSatz(v);
        break;
    case TKfWHindernis::NichtErfuellt:
        t += " " + FormelzeichenSetzen(NichtErfuelltSatz(v));
        break;
    default:
        break;
    }
    if (wert && ErgebnisVorlaeufig(v)) {
        t += T(" Dieser Wert ist vorläufig: Es fehlen der Umfang P einer Bodenplatte oder die "
               "Umfangslänge ") +
             FormelzeichenSetzen("l_g") + T(" der Verglasung eines Fensters.");
    }
    t += "\n\n\n Datum und Unterschrift:";
    t += std::string(6, ' ');
    t += std::string(178, '.');
    t += " \n ";
    return t;
}

std::string BilanzFehltSatz(const TProjekt& v) {
    // An input the balance refuses is named by the proof's own words; a variant without
    // volume or area by the reason the balance gives.
    const TBilanzStand stand = BilanzStand(v);
    const std::string t =
        stand.Gelaufen() ? UnvollstaendigText(v) : T("Nachweis nicht vollständig: ") + stand.Grund;
    return FormelzeichenSetzen(t) + ".";
}

namespace {

// The proof's verdict points to its own section on the additional requirements, which the
// certificate does not have: the certificate names those not met, or where all are met points
// to the proof.
std::string ZusatzVerweisErsetzen(const TProjekt& v, std::string t) {
    const std::string verweis = " (siehe hierzu Abschnitt 'Zusatzanforderungen')";
    const std::size_t k = t.find(verweis);
    if (k == std::string::npos) {
        return t;
    }
    t.erase(k, verweis.size());
    const std::vector<std::string> offen = NichtErfuellteZusatzanforderungen(v);
    if (offen.empty()) {
        t.insert(k, T(" (siehe Nachweis nach Energieeinsparverordnung, Abschnitt "
                      "'Zusatzanforderungen')"));
        return t;
    }
    std::string liste = T(" Nicht erfüllt:");
    for (std::size_t i = 0; i < offen.size(); ++i) {
        liste += (i == 0 ? " " : "; ") + offen[i];
    }
    liste += ".";
    // After the sentence the pointer closed.
    const std::size_t ende = t.find('.', k);
    t.insert(ende == std::string::npos ? t.size() : ende + 1, liste);
    return t;
}

} // namespace

std::string NichtErfuelltSatz(const TProjekt& v) {
    // The proof's closing verdict, and for summer rooms that fail the proof's sentence on them.
    std::string t = ZusatzVerweisErsetzen(v, AnforderungenUrteilText(v));
    if (SommerschutzStand(v) == TSommerstand::NichtErfuellt) {
        t += " " + SommerschutzUrteilSatz(v);
    }
    return t;
}

bool UnvollstaendigHinweisGezeigt(const TProjekt& v) {
    const int i = Ergebnissatz(v);
    return !BilanzGelaufen(v) || NachweisOffen(v, i) || !NachweisErfuellt(v, i);
}

std::string UnvollstaendigHinweis(const TProjekt& v) {
    // What is missing, then each requirement not met, in the proof's words; the ways on are
    // shown on screen, never printed into the client's certificate.
    if (!BilanzGelaufen(v)) {
        return "\n " + BilanzFehltSatz(v) + "\n";
    }
    return "\n " + FormelzeichenSetzen(NichtErfuelltSatz(v)) + "\n";
}

std::string UmfangFehltZeilen(const TProjekt& v) {
    std::string t;
    const std::string gruende = UmfangFehltText(v);
    std::size_t anfang = 0;
    while (anfang < gruende.size()) {
        std::size_t ende = gruende.find('\n', anfang);
        if (ende == std::string::npos) {
            ende = gruende.size();
        }
        t += " " + gruende.substr(anfang, ende - anfang) + "\n";
        anfang = ende + 1;
    }
    return t;
}

std::string VorlaeufigHinweis(const TProjekt& v) {
    // The proof's sentences under its verdict, one per missing value, each on its own line.
    return "\n " + T("Die berechneten Werte dieses Ausweises sind vorläufig.") + "\n" +
           UmfangFehltZeilen(v);
}

int SommerschutzKasten(const TProjekt& v) {
    switch (SommerschutzStand(v)) {
    case TSommerstand::NichtErforderlich:
        // The window share is known only of an envelope with its areas.
        return BilanzStand(v).Gebildet(TBilanzGroesse::Huellflaeche) ? 1 : 0;
    case TSommerstand::Offen:
        // No room computed: no proof was made, and the form has no box for that.
        return 0;
    case TSommerstand::NichtErfuellt:
        // The boxes read as a proof that succeeded; the notes state the failure.
        return 0;
    default:
        break;
    }
    const int art = v.SommerschutzNachweis;
    if (art == 2) {
        return 3;
    }
    return art < 4 ? 2 : 0;
}

std::string SpeicherheizungText(const TProjekt& v) {
    std::string hinweis = Hinweis(8272);
    if (!BilanzGelaufen(v)) {
        // No value of these inputs to state.
        if (const std::size_t k = hinweis.find("%3.2lf"); k != std::string::npos) {
            hinweis.replace(k, 6, "--");
        }
        return "\n" + hinweis + "\n";
    }
    char t[2048];
    DOR_odiruzi(t, hinweis.c_str(), v.Q_P_Flaeche[Ergebnissatz(v)]);
    return "\n" + std::string(t) + "\n";
}

std::vector<TEndenergie> EndenergieNachTraegern(const TProjekt& v) {
    if (v.AnlagenVerfahren != 2 || v.NormaleInnentemperatur == 0 || !(v.Q_E_TabV > 0) ||
        !BilanzGelaufen(v)) {
        return {};
    }
    // The area the table method was computed over.
    const double a = v.q_hQuelle == 2 ? v.A_N_Eingabe : v.A_N;
    double q[11] = {};
    auto dazu = [&q](int code, double wert) {
        if (code >= 0 && code <= 10 && wert > 0) {
            q[code] += wert;
        }
    };
    if (v.HeizungTabV) {
        dazu(v.H_Erzeuger1Energietraeger, v.q_H_E_i[0]);
        dazu(LangerCode(v.H_Erzeuger2Energietraeger), v.q_H_E_i[1]);
    }
    if (v.TrinkwasserTabV) {
        dazu(v.TW_Energietraeger, v.q_TW_E_i[0]);
        dazu(9, v.q_TW_E_i[2]); // the electric supplement
    }
    if (v.LueftungTabV) {
        dazu(LangerCode(v.L_WPEnergietraeger), v.q_L_E_WP);
        dazu(LangerCode(v.L_HeizregisterEnergietraeger), v.q_L_E_HR);
    }
    std::vector<TEndenergie> e;
    for (int c = 0; c <= 10; ++c) {
        if (q[c] > 0) {
            e.push_back({T(kTraeger[c]), q[c], q[c] * a});
        }
    }
    std::stable_sort(e.begin(), e.end(),
                     [](const TEndenergie& x, const TEndenergie& y) { return x.Q_E > y.Q_E; });
    return e;
}

std::string EndenergieHinweis(const TProjekt& v) {
    const std::vector<TEndenergie> e = EndenergieNachTraegern(v);
    if (e.size() > 2) {
        // The form has two carrier columns: the others with their numbers below them.
        std::string t = T("Weitere Energieträger:");
        for (std::size_t k = 2; k < e.size(); ++k) {
            char wert[160];
            DOR_odiruzi(wert, "%s%s%s%1.0lf%s%3.2lf%s", k > 2 ? "; " : " ", e[k].Traeger.c_str(),
                        " ", e[k].Q_E, " kWh/a, ", e[k].q_E, T(" kWh/(m²a)").c_str());
            t += wert;
        }
        return t;
    }
    if (!e.empty() || !BilanzGelaufen(v)) {
        // Without a balance the notes say why nothing was computed.
        return {};
    }
    if (v.AnlagenVerfahren == 2) {
        return T("Der Endenergiebedarf wurde nicht ermittelt: der Anlagenbewertung fehlen "
                 "Tabellenwerte.");
    }
    return T("Der Endenergiebedarf wurde nicht ermittelt: die Anlage ist nur durch ihre "
             "Anlagenaufwandszahl beschrieben.");
}

void EnergiebedarfsausweisSeiten(TDatenWindow& w, TDC& dc, int zeichnen) {
    TProjekt* v = Variante();
    if (!v) {
        return;
    }
    const int art = v->WelcherEnergiebedarfsausweis();
    auto block = [&](auto routine) {
        w.BlockAusgeben(dc, 0, zeichnen, [&](TDC& d, int z) { routine(d, z); });
    };
    if (art == 3 || art == 5) {
        block([&](TDC& d, int z) { Titel(w, d, z, 8211); });
        w.EingabefeldAusgeben(dc, zeichnen, -1, -1);
        block([&](TDC& d, int z) { Formblock(w, d, z, 43, Seite1Zeichnen); });
        // The notes in their order; each stands after page 1 or, where the sheet is full,
        // behind page 2.
        std::vector<std::string> hinweise;
        if (UnvollstaendigHinweisGezeigt(*v)) {
            hinweise.push_back(UnvollstaendigHinweis(*v));
        }
        if (ErgebnisVorlaeufig(*v)) {
            hinweise.push_back(VorlaeufigHinweis(*v));
        }
        hinweise.push_back("\n" + Hinweis(8271) + "\n");
        if (SpeicherheizungHinweis(*v)) {
            hinweise.push_back(SpeicherheizungText(*v));
        }
        if (v->EinZweifamilienhausNT) {
            hinweise.push_back("\n" + Hinweis(8273) + "\n");
        }
        if (KeineBegrenzungHinweis(*v)) {
            hinweise.push_back("\n" + Hinweis(8274));
        }
        if (v->WelcherNachweisEnEV() == 6) {
            hinweise.push_back("\n" + Hinweis(8275));
        }
        for (std::size_t k = 0; k < hinweise.size(); ++k) {
            Hinweisblock(w, dc, zeichnen, k, false, hinweise[k]);
        }
        block([&](TDC& d, int z) { Formblock(w, d, z, 55, Seite2Zeichnen); });
        if (KfWBestaetigungAngefragt(*v)) {
            block([&](TDC& d, int z) { Textblock(w, d, z, KfWBestaetigungText(*v)); });
        }
        for (std::size_t k = 0; k < hinweise.size(); ++k) {
            Hinweisblock(w, dc, zeichnen, k, true, hinweise[k]);
        }
    } else if (art == 4) {
        block([&](TDC& d, int z) { Titel(w, d, z, 8212); });
        w.EingabefeldAusgeben(dc, zeichnen, -1, -1);
        block([&](TDC& d, int z) { Formblock(w, d, z, 23, WaermeSeite1Zeichnen); });
        if (!BilanzGelaufen(*v)) {
            block([&](TDC& d, int z) { Textblock(w, d, z, UnvollstaendigHinweis(*v)); });
        }
        block([&](TDC& d, int z) { Textblock(w, d, z, S(8276)); });
        block([&](TDC& d, int z) { Formblock(w, d, z, 23, WaermeSeite2Zeichnen); });
    }
}
