// The calculation basis of the proof (standards, assumptions, boundary conditions) and the
// plant requirements of its additional requirements (heating system, distribution and hot
// water, pipes and fittings, ventilation), each requirement with its verdict.
#include "main/documents/proof/nachweis_abschnitte.h"
#include "main/documents/proof/nachweis_zustand.h"
#include "main/report/formeltext.h"
#include "main/report/formelzeichen.h"

#include "model/projekt.h"

#include "utilities/odiruzi.h"

#include <cstdio>

namespace {

// A requirement that applies (status > 0) with its verdict: 1 fulfilled, 2 not fulfilled.
void Anforderung(std::string& t, int status, unsigned text) {
    if (status > 0) {
        t += "\n" + NText(text);
    }
    if (status == 1) {
        t += "\n" + NText(7914) + "\n";
    } else if (status == 2) {
        t += "\n" + NText(7915) + "\n";
    }
}

// A condition the user confirmed (1) or not (anything else).
void Bestaetigung(std::string& t, int wert) {
    t += "\n" + NText(wert == 1 ? 7914 : 7915) + "\n";
}

// Values inside sentences take the page's separators like every other number.
std::string Punktzahl(const char* format, double wert) {
    char b[512];
    DOR_odiruzi(b, sizeof b, format, wert);
    return b;
}

bool AnnahmenGezeichnet(const TProjekt& v) {
    const int k = v.WelcherNachweisEnEV();
    return v.Baumassnahme == 0 || k == 2 || k == 3 || k == 6 || k == 7;
}

template <class F> void VariantenText(TDatenWindow& w, TDC& dc, int zeichnen, F text) {
    if (TProjekt* v = NachweisVariante()) {
        AnforderungstextAusgeben(w, dc, text(*v), zeichnen);
    }
}

} // namespace

std::string NormenText() {
    std::string t = "\n" + NText(7730) + "\n\n" + NText(7731);
    for (unsigned id = 7732; id <= 7740; ++id) {
        t += "\n" + NText(id);
    }
    return t + "\n";
}

std::string AnnahmenText(const TProjekt& v) {
    if (!AnnahmenGezeichnet(v)) {
        return {};
    }
    const int k = v.WelcherNachweisEnEV();
    std::string t = "\n" + NText(v.Innentemperatur == 0 ? 7741 : 7742);
    if (k == 4 || k == 5) {
        t = "\n" + NText(7742);
    }
    // Exemptions claimed: listed building, other measures, small building, hardship.
    const unsigned ausnahmen[4][2] = {{7743, 7744}, {7745, 7746}, {7745, 7747}, {7748, 7749}};
    for (int i = 0; i < 4; ++i) {
        if (v.ErlaeuterungA_Ve_V_A_N[i]) {
            t += "\n\n" + NText(ausnahmen[i][0]) + "\n" + NText(ausnahmen[i][1]);
        }
    }
    for (unsigned i = 0; i < 3; ++i) {
        t += "\n\n" + NText(7750 + 2 * i) + "\n" + NText(7751 + 2 * i);
    }
    t += "   V = ";
    t += v.BisDreiVollgeschosse ? "0,76 \xB7 Ve   " + NText(7756) : std::string("0,80 \xB7 Ve ");
    if (v.Nutzung == 0) {
        t += "\n\n" + NText(7757) + "\n" + NText(7758) + "   AN = 0,32 \xB7 Ve ";
    }
    if (v.VereinfachtesVerfahren) {
        t += "\n\n" + NText(7759) + "\n" + NText(7760);
    } else {
        t += "\n\n" + NText(7761);
        if (v.Waermebrueckenart >= 0 && v.Waermebrueckenart <= 2) {
            t += "\n" + FormelzeichenSetzen(NText(7762 + unsigned(v.Waermebrueckenart)));
        }
    }
    return t + "\n";
}

std::string RandbedingungenText(const TProjekt& v) {
    const int k = v.WelcherNachweisEnEV();
    if (!AnnahmenGezeichnet(v) || k == 4 || k == 5 || v.Innentemperatur != 0) {
        return {};
    }
    const bool S = v.VereinfachtesVerfahren != 0;
    std::string t;
    if (!S) {
        t += "\n" + NText(7765) + "\n";
        if (v.Gebaeudeschwere == 0) {
            t += NText(7766);
        } else if (v.Gebaeudeschwere == 1) {
            t += NText(7767);
        }
        const std::string ve = "\xB7 Ve (" + NText(7769) + ").";
        t += "\n" + NText(7768) + FormelzeichenSetzen("\nc_wirk =") +
             Punktzahl(" %3.2lf ", v.c_wirk) + ve;
        t += "\n" + NText(7770) + FormelzeichenSetzen("\nc_wirk =") +
             Punktzahl(" %3.2lf ", v.c_wirkNA) + ve;
    }
    t += "\n\n";
    if (S) {
        t += NText(7771) + "\n" + FormelzeichenSetzen(NText(7772));
    } else {
        t += NText(7773) + "\n" + FormelzeichenSetzen(NText(7774)) + "\n";
        t += v.Nutzung == 1 ? Punktzahl(NText(7775).c_str(), 6.0)
                            : Punktzahl(NText(7776).c_str(), 5.0);
    }
    if (v.Nutzung == 0) {
        t += "\n\n" + NText(7777) + "\n" + NText(7778);
    }
    t += "\n\n" + NText(S ? 7779 : 7780) + "\n" + NText(v.Dichtheitspruefung ? 7781 : 7782);
    t += "\n\n";
    t += S ? NText(7783) + "\n" + NText(7784) : NText(7785) + "\n" + NText(7786);
    return t + "\n";
}

std::string HeizsystemAnforderungenText(const TProjekt& v) {
    static const unsigned erzeuger[7] = {7905, 7909, 7908, 7906, 7907, 7910, 7911};
    std::string t = "\n";
    if (v.Heizungsart >= 0 && v.Heizungsart <= 6) {
        t += NText(erzeuger[v.Heizungsart]);
    }
    if (v.KesselInbetriebnahme) {
        t += ".\n" + NText(7912) + "\n";
        Anforderung(t, v.AnfKesselCE, 7913);
        Anforderung(t, v.AnfKesselNT, 7916);
        Anforderung(t, v.AnfKesselAusnahme, 7917);
        Anforderung(t, v.AnfKesselDaemmung, 7918);
    } else {
        t += ".\n" + NText(7919) + "\n";
    }
    return t + "\n";
}

std::string VerteilungAnforderungenText(const TProjekt& v) {
    std::string t = "\n" + NText(7920) + "\n";
    for (unsigned i = 0; i < 5; ++i) {
        Anforderung(t, v.AnfAnlage[i], 7921 + i);
    }
    return t;
}

std::string RohrleitungenAnforderungenText(const TProjekt& v) {
    std::string t = "\n" + NText(7926) + "\n";
    for (unsigned i = 0; i < 3; ++i) {
        Anforderung(t, v.AnfRohrleitungen[i], 7927 + i);
    }
    return t;
}

std::string LueftungAnforderungenText(const TProjekt& v) {
    std::string t = "\n" + NText(7930) + ": \n\n" + NText(7931) + "\n" + NText(7932);
    Bestaetigung(t, v.LueftungBedingungen[0]);
    t += "\n" + NText(7933);
    Bestaetigung(t, v.LueftungBedingungen[1]);
    t += "\n" + NText(7934);
    Bestaetigung(t, v.LueftungBedingungen[2]);
    for (unsigned i = 0; i < 3; ++i) {
        Anforderung(t, v.AnfLueftung[3 + i], 7935 + i);
    }
    return t;
}

void BerechnungsgrundlagenTitelZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    TitelpufferAusgeben(w, dc, "\n" + NText(7715) + "\n", zeichnen);
}

void ZusatzanforderungenTitelZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    TitelpufferAusgeben(w, dc, "\n " + NText(7724) + "\n", zeichnen);
}

void NormenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    AnforderungstextAusgeben(w, dc, NormenText(), zeichnen);
}

void AnnahmenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    VariantenText(w, dc, zeichnen, AnnahmenText);
}

void RandbedingungenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    VariantenText(w, dc, zeichnen, RandbedingungenText);
}

void HeizsystemAnforderungenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    VariantenText(w, dc, zeichnen, HeizsystemAnforderungenText);
}

void VerteilungAnforderungenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    VariantenText(w, dc, zeichnen, VerteilungAnforderungenText);
}

void RohrleitungenAnforderungenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    VariantenText(w, dc, zeichnen, RohrleitungenAnforderungenText);
}

void LueftungAnforderungenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    VariantenText(w, dc, zeichnen, LueftungAnforderungenText);
}
