/*
 * Turns a section and its placed components into the text and colours of the editor's tree rows,
 * and holds the cell rules the editor applies. The layer tree has row 0 for the inner surface
 * resistance, rows 1 to n for layers, n + 1 for the outer surface resistance and n + 2 for the
 * sums, with the twelve columns of kTitel. The editor calls ZelleEditierbar before opening a cell.
 * On commit it calls ZellEingabePruefen, which uses ZellBereich, and then ZellwertAnwenden on a
 * copy of the layer.
 */
#include "main/editors/schichtbaum.h"

#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/pbauteil.h"
#include "model/platziert_name.h"
#include "model/projekt.h"
#include "model/wertebereiche.h"
#include "model/physics/baustoff.h"
#include "platform/kern/text.h"
#include "utilities/zahleingabe.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

// Output longer than 127 characters is cut off.
std::string F(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string F(const char* format, ...) {
    char puffer[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(puffer, sizeof puffer, format, args);
    va_end(args);
    return puffer;
}

struct TTitel {
    const char* name;
    const char* einheit;
};
// One entry per column, with column 5 holding R and columns 10 and 11 the condensate masses.
const TTitel kTitel[kSchichtSpalten] = {
    {"Baustoff", "Baustoff"}, {"Dicke", "[mm]"}, {"Dichte", "[kg/m³]"}, {"Fl.masse", "[kg/m²]"},
    {"lambda", "[W/mK]"},     {"R", "[m²K/W]"},  {"µ_min", "[ - ]"},    {"µ_max", "[ - ]"},
    {"s_d", "[ m ]"},         {"C", "[J/kgK]"},  {"m_W,T", "[kg/m²]"},  {"m_W,V", "[kg/m²]"},
};

// An m_W_T below -1999 marks that no Glaser result exists, and the mass columns then show "-".
bool GlaserErgebnis(const TEinfachBauteil& eb) {
    return !(eb.Diffusion.m_W_T < -1999);
}

// The thickness is in mm, so 240 mm with lambda 0.8 gives 0.3. A lambda of 1e-6 or less counts as
// 1e-6 W/mK, so 240 mm gives 240000.
double SchichtR(const TBaustoff& m) {
    return m.Lambda > 1e-6 ? m.Dicke * 0.001 / m.Lambda : m.Dicke * 0.001 * 1000000;
}

// Twelve empty cells, so every index below kSchichtSpalten can be written.
TBaumZeileninhalt LeereZeile() {
    TBaumZeileninhalt z;
    z.zellen.resize(kSchichtSpalten);
    return z;
}

} // namespace

std::string SchichtSpaltenTitel(int spalte, bool einheiten) {
    if (spalte < 0 || spalte >= kSchichtSpalten) {
        return {};
    }
    // Column 0 always shows its name, even in unit mode.
    return Utf8NachAnsi(einheiten && spalte > 0 ? kTitel[spalte].einheit : kTitel[spalte].name);
}

std::string DickeText(double wert) {
    // Fewer decimals for larger values: 150 gives "150", 12.5 gives "12.5" and 3.14159 gives
    // "3.14".
    const int stellen = wert >= 100 ? 0 : wert >= 10 ? 1 : 2;
    return F("%1.*lf", stellen, wert);
}

// Builds n + 3 rows in the layout given at the top: inner surface row, layers, outer surface row
// and sum row.
std::vector<TBaumZeileninhalt> SchichtbaumZeilen(const TRBauteil& typ, const TEinfachBauteil& eb) {
    std::vector<TBaumZeileninhalt> zeilen;
    const std::string uebergang = Utf8NachAnsi("Wärmeübergangswiderstand");
    const bool direkt = eb.OhneSchichten != 0;
    const bool glaser = GlaserErgebnis(eb);

    TBaumZeileninhalt innen = LeereZeile();
    innen.kopf = "Innen";
    innen.zellen[0].text = uebergang;
    innen.zellen[5].text = F("%4.3lf", typ.R_si);
    zeilen.push_back(innen);

    const int n = eb.AnzahlSchichten();
    for (int i = 0; i < n; ++i) {
        const TSchicht& s = *eb.Schicht(i);
        TBaumZeileninhalt z = LeereZeile();
        auto& c = z.zellen;
        const bool system = s.Schluessel.IsSystemBaustoff();
        c[0].text = s.Name;
        c[1].text = DickeText(s.Dicke);
        c[2].text = F("%1.0lf", s.Rohdichte);
        // A surface mass of -1 is shown as "-".
        c[3].text = s.Flaechenmasse == -1 ? std::string("-") : F("%1.0lf", s.Flaechenmasse);
        c[4].text = F("%4.3lf", s.Lambda);
        c[5].text = F("%4.3lf", SchichtR(s));
        // System materials have no diffusion or heat capacity data, so columns 6 to 11 show "-".
        if (system) {
            for (int k = 6; k <= 11; ++k) {
                c[k].text = "-";
            }
        } else {
            if (s.s_dDirekt) {
                c[6].text = c[7].text = "-";
                c[8].text = DickeText(s.s_dWert);
            } else {
                c[6].text = F("%1.0lf", s.muMin);
                c[7].text = F("%1.0lf", s.muMax);
                c[8].text = DickeText(s.s_d);
            }
            c[9].text = F("%1.0lf", s.c);
            if (glaser) {
                c[10].text = F("%4.3lf", s.m_W[0]);
                c[11].text = F("%4.3lf", s.m_V);
            } else {
                c[10].text = c[11].text = "-";
            }
        }
        // Grey marks the µ-value that is not used: both in direct U mode, otherwise the one
        // muObererWert does not select.
        if (direkt) {
            c[6].textfarbe = c[7].textfarbe = kGrau;
        } else if (s.muObererWert) {
            c[6].textfarbe = kGrau;
            c[7].textfarbe = kSchwarz;
        } else {
            c[6].textfarbe = kSchwarz;
            c[7].textfarbe = kGrau;
        }
        zeilen.push_back(z);
    }

    TBaumZeileninhalt aussen = LeereZeile();
    aussen.kopf = Utf8NachAnsi("Außen");
    aussen.zellen[0].text = uebergang;
    aussen.zellen[5].text = F("%4.3lf", typ.R_se);
    zeilen.push_back(aussen);

    TBaumZeileninhalt summe = LeereZeile();
    summe.kopf = "Summe";
    auto& c = summe.zellen;
    c[1].text = F("%1.0lf", eb.Gesamtdicke);
    c[3].text = F("%1.0lf", eb.Flaechenmasse);
    // Total R is 1/U, and a U below 1e-6 shows 1000000.
    c[5].text = F("%4.3lf", eb.U < 1e-6 ? 1000000.0 : 1.0 / eb.U);
    c[9].text = "-";
    if (glaser) {
        const double sd = eb.s_dSumme;
        // Two decimals below 100, one below 1000, none above.
        c[8].text = F("%1.*lf", sd < 100 ? 2 : sd < 1000 ? 1 : 0, sd);
        c[10].text = F("%4.3lf", eb.Diffusion.m_W_T);
        c[11].text = F("%4.3lf", eb.Diffusion.m_V);
    } else {
        c[8].text = c[10].text = c[11].text = "-";
    }
    for (auto& zelle : c) {
        zelle.hintergrund = kSummenfarbe;
    }
    zeilen.push_back(summe);
    return zeilen;
}

std::string BereichEintrag(const TEinfachBauteil& eb, int position) {
    // position is 0-based, so position 0 with a 60 % share gives "1 (60%)".
    return F("%d (%.0lf%%)", position + 1, eb.Flaechenanteil);
}

std::vector<TBaumZeileninhalt> ProjektbauteilZeilen(const TRBauteil& typ, const TProjekt& variante,
                                                    int* anzahl) {
    std::vector<TBaumZeileninhalt> zeilen;
    // Verfahrensindex 1 reads the second H_T entry, and every other value reads the first.
    const int idx = variante.Verfahrensindex == 1 ? 1 : 0;
    const bool heizung = typ.AbschnittMerker != 0;
    double a = 0, h = 0, fh = 0;
    for (const TTypNummer& v : typ.Verwendungen) {
        const TPBauteil* pb = variante.PBauteilSuchen(v.Nummer);
        // Uses that no longer match a placed component are skipped, and they are not counted
        // either.
        if (!pb) {
            continue;
        }
        TBaumZeileninhalt z;
        z.zellen.resize(6);
        // Placed components of one type share its name: the number tells them apart.
        z.zellen[0].text = PlatziertName(variante, *pb);
        z.zellen[1].text = pb->Kurzname;
        const TISListImp<TFassade>* fassaden = variante.Fassaden;
        // The facade name is filled only for an index inside the facade list; otherwise the cell
        // stays empty.
        if (fassaden && pb->FassadenNummer >= 0 &&
            pb->FassadenNummer < fassaden->GetItemsInContainer()) {
            z.zellen[2].text = (*fassaden)[pb->FassadenNummer]->Name;
        }
        z.zellen[3].text = F("%3.2lf", pb->A);
        z.zellen[4].text = F("%2.1lf", pb->H_T[idx]);
        z.zellen[5].text = heizung ? F("%2.1lf", pb->H_TZusatz[idx]) : std::string(" -- ");
        a += pb->A;
        h += pb->H_T[idx];
        fh += pb->H_TZusatz[idx];
        zeilen.push_back(z);
    }
    // The count excludes the sum row.
    if (anzahl) {
        *anzahl = int(zeilen.size());
    }
    TBaumZeileninhalt summe;
    summe.zellen.resize(6);
    summe.zellen[0].text = "Summe";
    summe.zellen[3].text = F("%3.2lf", a);
    summe.zellen[4].text = F("%2.1lf", h);
    summe.zellen[5].text = heizung ? F("%2.1lf", fh) : std::string(" -- ");
    for (auto& zelle : summe.zellen) {
        zelle.hintergrund = kSummenfarbe;
    }
    zeilen.push_back(summe);
    return zeilen;
}

TSchichtKnoepfe SchichtKnoepfe(int r, int n) {
    // Returns three flags: all false for the sum row, only the second for the inner surface row,
    // and the third false on the outer surface row.
    if (r == n + 2) {
        return {false, false, false};
    }
    if (r == 0) {
        return {false, true, false};
    }
    return {true, true, r != n + 1};
}

bool ZelleEditierbar(const TEinfachBauteil& eb, int zeile, int spalte) {
    const int n = eb.AnzahlSchichten();
    if (zeile < 0 || zeile > n + 1 || spalte < 0 || spalte >= kSchichtSpalten) {
        return false;
    }
    // Surface mass and the two condensate masses are computed and never edited.
    if (spalte == 3 || spalte == 10 || spalte == 11) {
        return false;
    }
    if (zeile == 0 || zeile == n + 1) {
        return spalte == 5;
    }
    const TSchicht& s = *eb.Schicht(zeile - 1);
    // For system materials only the name, thickness and density can be edited, plus R unless the
    // layer is an air layer.
    if (s.Schluessel.IsSystemBaustoff()) {
        if (spalte == 4 || (spalte >= 6 && spalte <= 9)) {
            return false;
        }
        return !(spalte == 5 && s.Schluessel.IsLuftschichtNachEN6946() > 0);
    }
    // Ordinary layers edit lambda, not R. Either the µ-values or s_d is open, depending on
    // s_dDirekt.
    if (spalte == 5) {
        return false;
    }
    if ((spalte == 6 || spalte == 7) && s.s_dDirekt) {
        return false;
    }
    return !(spalte == 8 && !s.s_dDirekt);
}

TZellBereich ZellBereich(int spalte) {
    // The stored material values take the ranges the readers check; R (column 5) is not stored
    // but turned into lambda.
    auto stoff = [](std::size_t feld) {
        const TWertebereich* b = BereichVon(SchichtBereiche(), feld);
        return TZellBereich{b->Min, b->Max};
    };
    switch (spalte) {
    case 1:
        return stoff(offsetof(TBaustoffBild, Dicke));
    case 2:
        return stoff(offsetof(TBaustoffBild, Rohdichte));
    case 4:
        return {LambdaBereich().Min, LambdaBereich().Max};
    case 5:
        return {0, 9999};
    case 6:
        return stoff(offsetof(TBaustoffBild, muMin));
    case 7:
        return stoff(offsetof(TBaustoffBild, muMax));
    case 8:
        return stoff(offsetof(TBaustoffBild, s_dWert));
    case 9:
        return stoff(offsetof(TBaustoffBild, c));
    default:
        // Column 0 and any column not listed fall back to 0 to 99999.
        return {0, 99999};
    }
}

bool ZellEingabePruefen(int spalte, const std::string& text, double& wert, std::string& meldung) {
    const std::string t = text.substr(0, 80);
    if (spalte == 0) {
        if (t.empty()) {
            meldung = "Geben Sie einen Namen ein!";
            return false;
        }
        return true;
    }
    const TZellBereich b = ZellBereich(spalte);
    // A formula counts with its value; a text that is no number is refused with its reason.
    const TZahlEingabe eingabe = ZahlEingabeLesen(t);
    if (!eingabe.gueltig) {
        meldung = AnsiNachUtf8(eingabe.meldung);
        return false;
    }
    wert = eingabe.wert;
    // A thermal conductivity of 0 gives no resistance to compute: a layer needs one above 0.
    if (spalte == 4 && wert == 0.0) {
        meldung = "Der lambda-Wert muss größer als 0 sein!\nSetzen Sie den korrekten "
                  "lambda-Wert ein!";
        return false;
    }
    if (!ZahlMoeglich(wert, b.min, b.max)) {
        meldung = "Wert ist nicht im Bereich zwischen\n\n" + ZahlFuerMeldung(b.min) + " und " +
                  ZahlFuerMeldung(b.max) + "!";
        return false;
    }
    if (spalte == 4 && !(wert > 0)) {
        meldung = "Der lambda-Wert muss größer als 0 sein!\nSetzen Sie den korrekten "
                  "lambda-Wert ein!";
        return false;
    }
    return true;
}

void ZellwertAnwenden(TBaustoff& m, int spalte, double wert, const std::string& text) {
    switch (spalte) {
    case 0:
        // Names are cut to 34 characters, whatever the edit allowed.
        TextKopieren(m.Name, sizeof m.Name, text.substr(0, 34));
        break;
    case 1:
        if (m.Schluessel.IsLuftschichtNachEN6946() > 0) {
            m.LuftschichtdickeAendern(wert);
        } else if (m.Schluessel.IsSystemBaustoff()) {
            // A system material keeps its R when the thickness changes, and lambda follows. For
            // example, R = 0.18 and 50 mm give lambda = 0.05 / 0.18 ≈ 0.278.
            double r = SchichtR(m);
            if (r < 0.0001) {
                r = 0.0001;
            }
            m.Dicke = wert;
            m.Lambda = m.Dicke * 0.001 / r;
        } else {
            m.Dicke = wert;
        }
        break;
    case 2:
        m.Rohdichte = wert;
        break;
    case 4:
        m.Lambda = wert;
        break;
    case 5: {
        // R is stored as lambda from the current thickness, so 100 mm with R = 2 gives lambda
        // 0.05. R is floored at 0.0001.
        const double r = wert < 0.0001 ? 0.0001 : wert;
        m.Lambda = m.Dicke * 0.001 / r;
        break;
    }
    case 6:
        m.muMin = wert;
        break;
    case 7:
        m.muMax = wert;
        break;
    case 8:
        m.s_dWert = wert;
        break;
    case 9:
        m.c = wert;
        break;
    default:
        break;
    }
}

int16_t GrafiknummerNachGruppe(int gruppe) {
    // Four groups get a different picture number; every other group uses its own number.
    switch (gruppe) {
    case 2:
        return 15;
    case 4:
        return 16;
    case 10:
        return 4;
    case 13:
        return 5;
    default:
        return int16_t(gruppe);
    }
}
