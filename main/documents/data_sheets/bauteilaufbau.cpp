// The structure table at the head of every section sheet (the component or placed component,
// its boundary, U-value, area and transmission with their shares of the envelope, the section
// rows, the DIN 4108-2 and component-method verdicts and the placed components of a type), the
// cross-section drawing and the text block of a section without layers.
#include "main/documents/data_sheets/bauteildatenblatt.h"
#include "main/documents/ergebnissatz.h"
#include "main/documents/data_sheets/datenblatt_hilfen.h"

#include "main/shell/shell_zustand.h"
#include "model/anteil.h"
#include "model/bauteil.h"
#include "model/drawings/bauteilgrafik.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/physics/einfachbauteil.h"
#include "model/physics/unvollstaendig.h"
#include "model/platziert_name.h"
#include "model/projekt.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace datenblatt;

namespace {

TProjekt* Variante() {
    return ProjektGeoeffnet && OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
}

// The placed components of the type's usage list that are still in the variant.
std::vector<TPBauteil*> Platzierte(const TRBauteil& b) {
    std::vector<TPBauteil*> r;
    TProjekt* v = Variante();
    if (!v) {
        return r;
    }
    for (int i = 0; i < b.Verwendungen.GetItemsInContainer(); ++i) {
        if (TPBauteil* p = v->PBauteilSuchen(b.Verwendungen[i].Nummer)) {
            r.push_back(p);
        }
    }
    return r;
}

int Anforderungszeilen(const TDatenWindow& w) {
    if (KatalogDaten(w)) {
        return 1;
    }
    TProjekt* v = Variante();
    return v && v->WelchesVerfahren() == 1 ? 3 : 2;
}

std::string Bauteilartname(const TRBauteil& b) {
    if (b.Bauteilart == 5) {
        static const UINT erdreich[4] = {7252, 7370, 7253, 7254};
        return T(erdreich[b.Erdreichart >= 0 && b.Erdreichart <= 3 ? b.Erdreichart : 0]);
    }
    return T(UINT(7137 + (b.Bauteilart >= 0 && b.Bauteilart <= 8 ? b.Bauteilart : 0)));
}

std::string Abgrenzung(const TRBauteil& b) {
    switch (b.Bauteilart) {
    case 0:
        return T(b.Hinterlueftet ? 8066 : 8065);
    case 1:
        return T(8066);
    case 3:
        return T(8067);
    case 4: {
        static const UINT lage[5] = {8067, 8068, 8069, 8070, 8070};
        return T(lage[b.Lage >= 0 && b.Lage <= 4 ? b.Lage : 0]);
    }
    case 5:
        return T(8071);
    case 6:
        return T(8072);
    case 7:
        return T(8073);
    default:
        return T(8065);
    }
}

class TAufbau {
public:
    TAufbau(TDatenWindow& w, TDC& dc) : w_(w), dc_(dc) {}
    void Zelle(int a, int b, int zeile, int ausrichtung, const std::string& text, int spanne = 1) {
        std::snprintf(w_.Zellentexte[a], sizeof w_.Zellentexte[a], "%s", text.c_str());
        w_.ZelleEinzeiligZeichnen(dc_, a, b, zeile, spanne, ausrichtung, 1);
    }
    void Waagerecht(int zeile, int a, int b) {
        Linie(w_, dc_, w_.Spalten[a], w_.Zeilen[zeile], w_.Spalten[b], w_.Zeilen[zeile]);
    }
    void Senkrecht(int x, int z0, int z1) {
        Linie(w_, dc_, w_.Spalten[x], w_.Zeilen[z0], w_.Spalten[x], w_.Zeilen[z1]);
    }

private:
    TDatenWindow& w_;
    TDC& dc_;
};

} // namespace

int BauteilaufbauZeilenanzahl(TDatenWindow& w, TRBauteil* bauteil, TPBauteil* platziert, int n) {
    int zeilen = 4;
    if (!KatalogDaten(w)) {
        zeilen = 7 + Anforderungszeilen(w);
        if (!platziert) {
            zeilen += int(Platzierte(*bauteil).size());
        }
    }
    return n == 1 ? zeilen - 2 : zeilen;
}

void BauteilaufbauTabelle(TDatenWindow& w, TDC& dc, int i, int n, TRBauteil* bauteil,
                          TPBauteil* platziert, TEinfachBauteil* bereich, int zeichnen) {
    if (!bauteil || !bereich) {
        return;
    }
    TSchriftBehalten behalten(dc);
    const int zeilen = BauteilaufbauZeilenanzahl(w, bauteil, platziert, n);
    w.SpaltenbreitenLaden();
    w.SpaltenbreitenAusProzent(w.Prozentbreiten[0], 7);
    w.SpaltenAnzahl = 7;
    w.ZeilenAnzahl = zeilen;
    w.AktuellerBlock.InnenOben = w.AktuellerBlock.Oben;
    w.TabellenRaster(dc, zeilen, 7, 0);
    if (zeichnen != 1 || !w.AufAktuellerSeite()) {
        return;
    }
    TAufbau z(w, dc);
    const int kopf = SchriftTabellenKopf;
    auto kopfschrift = [&] { w.SchriftWaehlen(dc, kopf); };
    auto titelschrift = [&] { w.SchriftWaehlen(dc, SchriftTitel); };
    const std::string name = Feld(bauteil->Name);
    if (KatalogDaten(w)) {
        kopfschrift();
        z.Zelle(0, 1, 0, kLinks, " " + T(8063), 2);
        titelschrift();
        z.Zelle(1, 2, 0, kLinks, " " + name, 2);
        kopfschrift();
        z.Zelle(2, 7, 0, kZentriert, "", 2);
        if (n > 1) {
            z.Zelle(1, 2, 2, kLinks, " " + Feld(bereich->Name) + " ");
        }
        // The head (and the section row) framed; the footnote row stays open.
        const int unten = n > 1 ? 3 : 2;
        z.Senkrecht(0, 0, unten);
        z.Senkrecht(7, 0, unten);
        z.Waagerecht(0, 0, 7);
        for (int r = 2; r <= unten; ++r) {
            z.Waagerecht(r, 0, 7);
        }
        return;
    }
    TProjekt* v = Variante();
    const int m = Ergebnissatz(v);
    const double Ah = v ? v->A_Bauteile + v->A_Fenster : 0.0;
    const double HT_gesamt = v ? v->H_T_ohneWB[m] : 0.0;
    // The building's H_T is a result of the balance: of a balance that could not run on these
    // inputs no sheet shows it. The component's own H_T rests on its input alone, the envelope
    // area on the areas being there.
    const TBilanzStand stand = v ? BilanzStand(*v) : TBilanzStand();
    const bool bilanz = v && stand.Gelaufen();
    const bool elemente = v && stand.Gebildet(TBilanzGroesse::Elementverluste);
    const bool flaeche = v && stand.Gebildet(TBilanzGroesse::Huellflaeche);
    auto zelle = [](const std::string& anteil) {
        return anteil == "--" ? std::string(" -- ") : " " + anteil + "  ";
    };
    auto htAnteil = [&](double ht) {
        return zelle(AnteilText(ht, HT_gesamt, bilanz && elemente, "%3.2lf"));
    };
    auto aAnteil = [&](double a) { return zelle(AnteilText(a, Ah, flaeche, "%3.2lf")); };
    const TProjektangaben p = w.Projektangaben();
    kopfschrift();
    z.Zelle(0, 2, 0, kLinks, " " + p.Name);
    z.Zelle(2, 4, 0, kLinks, " " + p.Strasse);
    z.Zelle(4, 7, 0, kLinks, " " + p.Plz + "  " + p.Ort);
    if (platziert) {
        z.Zelle(0, 1, 1, kLinks, " " + T(8062));
        titelschrift();
        TProjekt* v = Variante();
        z.Zelle(1, 2, 1, kLinks, " " + (v ? PlatziertName(*v, *platziert) : Feld(platziert->Name)));
    } else {
        z.Zelle(0, 1, 1, kLinks, " " + T(8063));
        titelschrift();
        z.Zelle(1, 2, 1, kLinks, " " + name);
    }
    kopfschrift();
    z.Zelle(2, 3, 1, kZentriert, T(7180));
    z.Zelle(3, 5, 1, kZentriert, T(7109));
    z.Zelle(5, 7, 1, kZentriert, platziert ? "HT" : " HT ");
    z.Zelle(0, 1, 2, kLinks, " " + Bauteilartname(*bauteil) + " ");
    z.Zelle(1, 2, 2, kLinks, " " + T(8064) + " " + Abgrenzung(*bauteil) + " ");
    z.Zelle(2, 3, 2, kZentriert, A(" [W/(m²K)] "));
    z.Zelle(3, 4, 2, kZentriert, A(" [m²] "));
    z.Zelle(4, 5, 2, kZentriert, " [%] ");
    z.Zelle(5, 6, 2, kZentriert, " [W/K] ");
    z.Zelle(6, 7, 2, kZentriert, " [%] ");
    // Value row.
    double Ac = 0, HT = 0;
    if (platziert) {
        Ac = platziert->A;
        HT = platziert->H_T[m];
    } else {
        for (TPBauteil* q : Platzierte(*bauteil)) {
            Ac += q->A;
            HT += q->H_T[m];
        }
    }
    const int spanne = n > 1 ? 3 : 1;
    titelschrift();
    z.Zelle(0, 1, 3, kLinks, platziert ? "   " + Feld(platziert->Kurzname) : "", spanne);
    kopfschrift();
    z.Zelle(1, 2, 3, kLinks, platziert ? " " : " " + T(8074));
    titelschrift();
    // A type whose U-value its inputs cannot give shows none (model/physics/unvollstaendig.h).
    const bool ohneU = !BauteilwerteZeigbar(*bauteil);
    z.Zelle(2, 3, 3, kRechts, ohneU ? " -- " : Zahl("%s%4.3lf%s", " ", bauteil->U, "  "));
    kopfschrift();
    z.Zelle(3, 4, 3, kRechts, Begrenzt(w, "%3.2lf", Ac) + "  ");
    z.Zelle(4, 5, 3, kRechts, aAnteil(Ac));
    if (!elemente) {
        z.Zelle(5, 6, 3, kRechts, " --  ");
    } else if (platziert) {
        z.Zelle(5, 6, 3, kRechts,
                HT < double(w.Gestaltung.ExponentLimit)
                    ? Zahl("%s%3.2lf%s%3.2lf%s", " (", platziert->F_x[m], ")  ", HT, "  ")
                    : Zahl("%s%3.2lf%s", " (", platziert->F_x[m], ")  ") +
                          Klar("%5.4G%s", HT, "  "));
    } else {
        z.Zelle(5, 6, 3, kRechts, Begrenzt(w, "%3.2lf", HT) + "  ");
    }
    z.Zelle(6, 7, 3, kRechts, htAnteil(HT));
    int r = 4;
    if (n > 1) {
        z.Zelle(1, 2, 4, kLinks, " " + Feld(bereich->Name) + " ");
        for (int c = 2; c < 7; ++c) {
            z.Zelle(c, c + 1, 4, kLinks, "");
        }
        const double anteil = bereich->Flaechenanteil;
        const double Ai = Ac * anteil * 0.01;
        const double HTi = bauteil->U > 0 ? HT * bereich->U * anteil * 0.01 / bauteil->U : 0.0;
        z.Zelle(1, 2, 5, kLinks,
                "  " + Klar(T(8075).c_str(), i + 1, n) + " :          " + Zahl("%3.2lf", anteil) +
                    " % ");
        z.Zelle(2, 3, 5, kRechts, ohneU ? " -- " : Zahl("%s%4.3lf%s", " ", bereich->U, "  "));
        z.Zelle(3, 4, 5, kRechts, Begrenzt(w, "%3.2lf", Ai) + "  ");
        z.Zelle(4, 5, 5, kRechts, aAnteil(Ai));
        z.Zelle(5, 6, 5, kRechts,
                !elemente ? std::string(" --  ")
                          : (platziert ? Zahl("%s%3.2lf%s", " (", platziert->F_x[0], ")  ") : "") +
                                Begrenzt(w, "%3.2lf", HTi) + "  ");
        z.Zelle(6, 7, 5, kRechts, htAnteil(HTi));
        r = 6;
    }
    const int huelle = r;
    // H_T of the envelope here is that without thermal bridges, the base of the shares.
    z.Zelle(0, 2, r, kLinks, " " + T(8076) + ", HT " + T(7944));
    z.Zelle(2, 3, r, kRechts, "");
    z.Zelle(3, 4, r, kRechts, flaeche ? Begrenzt(w, "%3.2lf", Ah) + "  " : " --  ");
    z.Zelle(4, 5, r, kRechts, aAnteil(Ah));
    z.Zelle(5, 6, r, kRechts, bilanz ? Begrenzt(w, "%3.2lf", HT_gesamt) + "  " : " --  ");
    z.Zelle(6, 7, r, kRechts, htAnteil(HT_gesamt));
    ++r;
    // DIN 4108-2 row.
    const bool erfuellt = bauteil->MindestwaermeschutzErfuellt != 0;
    // The mark refers to the footnote below the block, printed only with a footnote code.
    const int fussnote = bauteil->StatusMindestwaermeschutz;
    const std::string marke = fussnote >= 1 && fussnote <= 3 ? " * " : " ";
    std::string urteil;
    if (bauteil->R_min < 0) {
        // No minimum applies: no verdict without figures to back it.
        urteil = T(8422) + " ";
    } else if (bauteil->m >= 100 && bauteil->Rahmenbauart == 0 && bauteil->Rollladenkasten == 0) {
        urteil = T(erfuellt ? 8080 : 8081) + marke;
    } else {
        urteil = T(erfuellt ? 8082 : 8083) + marke;
    }
    dc.SetTextColor(erfuellt || bauteil->R_min < 0 ? TColor::Black : Warnfarbe(w));
    if (ohneU) {
        // Without a resistance of its own the type can be judged by no minimum: the row names
        // the input that keeps it from being formed.
        dc.SetTextColor(Warnfarbe(w));
        z.Zelle(0, 7, r, kLinks, A(" Nicht vollständig: ") + UWertHindernis(*bauteil));
    } else if (bauteil->R_min >= 0) {
        z.Zelle(0, 3, r, kLinks, " " + urteil);
        const bool zuWenig = bauteil->R_min > bauteil->R;
        dc.SetTextColor(zuWenig ? Warnfarbe(w) : TColor::Black);
        z.Zelle(3, 7, r, kLinks,
                Zahl("%s%s%s%4.3lf%s%s%s%4.3lf%s", " ", T(8084).c_str(), " R  = ", bauteil->R_min,
                     zuWenig ? "   >   " : "   <=   ", T(8085).c_str(), " R = ", bauteil->R,
                     A(" m²K/W    ").c_str()));
    } else {
        z.Zelle(0, 3, r, kLinks, " " + urteil);
        dc.SetTextColor(TColor::Black);
        z.Zelle(3, 7, r, kLinks,
                Zahl("%s%s%s%4.3lf%s", " ", T(8085).c_str(), " R = ", bauteil->R,
                     A(" m²K/W    ").c_str()));
    }
    dc.SetTextColor(TColor::Black);
    if (v && v->WelchesVerfahren() == 1) {
        ++r;
        std::string t;
        switch (bauteil->StatusU) {
        case 0:
            t = T(8087);
            break;
        case 2:
            t = T(8088);
            dc.SetTextColor(Warnfarbe(w));
            break;
        default:
            t = T(8089);
            break;
        }
        if (bauteil->Ausnahme) {
            t += T(8090);
        } else if (ohneU && bauteil->StatusU != 0) {
            // A U-value that cannot be formed meets no maximum and fails none.
            const std::string erfuellt = T(8089);
            t = erfuellt.substr(0, erfuellt.rfind(": ") + 2) + T(8452);
            dc.SetTextColor(Warnfarbe(w));
        }
        z.Zelle(0, 4, r, kLinks, " " + t);
        dc.SetTextColor(TColor::Black);
        z.Zelle(4, 7, r, kLinks,
                bauteil->StatusU == 0 || bauteil->Ausnahme
                    ? ""
                    : Zahl("%s%s%s%4.3lf%s", " ", T(8086).c_str(), " U = ", bauteil->U_max,
                           A(" W/(m²K) ").c_str()));
    }
    const int letzteAnforderung = r;
    // Placed components of a type.
    if (!platziert) {
        ++r;
        TProjekt* v = Variante();
        for (TPBauteil* q : Platzierte(*bauteil)) {
            z.Zelle(0, 1, r, kLinks, " " + Feld(q->Kurzname));
            // By the name the lists give it: components of one name on one facade carry their
            // number there.
            z.Zelle(1, 3, r, kLinks, " " + PlatziertName(*v, *q));
            z.Zelle(3, 4, r, kRechts, Zahl("%3.2lf%s", q->A, "  "));
            z.Zelle(4, 5, r, kRechts, aAnteil(q->A));
            z.Zelle(5, 6, r, kRechts,
                    !elemente ? std::string(" -- ")
                    : q->H_T[0] < double(w.Gestaltung.ExponentLimit)
                        ? Zahl("%s%3.2lf%s%3.2lf%s", " (F=", q->F_x[m], ")  ", q->H_T[m], " ")
                        : Zahl("%s%3.2lf%s", " (F=", q->F_x[m], ")  ") + Klar("%5.4G ", q->H_T[m]));
            z.Zelle(6, 7, r, kRechts, htAnteil(q->H_T[m]));
            z.Waagerecht(r, 0, 7);
            z.Waagerecht(r + 1, 0, 7);
            for (int x : {0, 1, 3, 4, 5, 6, 7}) {
                z.Senkrecht(x, r, r + 1);
            }
            ++r;
        }
    }
    // Rules.
    const int ende = std::min(letzteAnforderung + 1, zeilen);
    z.Senkrecht(0, 0, ende);
    z.Senkrecht(7, 0, ende);
    for (int k = 0; k <= ende; ++k) {
        if (k == 2 || (n > 1 && k == 5)) {
            continue;
        }
        if (n > 1 && k == 4) {
            z.Waagerecht(k, 1, 7);
            continue;
        }
        z.Waagerecht(k, 0, 7);
    }
    for (int x : {2, 3, 5}) {
        z.Senkrecht(x, 1, huelle + 1);
    }
    for (int x : {4, 6}) {
        z.Senkrecht(x, 3, huelle + 1);
    }
    z.Senkrecht(1, 3, n > 1 ? 6 : 4);
    z.Senkrecht(1, 1, 3);
    // Footnote, one text height above the block's bottom.
    w.SchriftWaehlen(dc, SchriftFussnote);
    const int code = bauteil->StatusMindestwaermeschutz;
    std::string fuss = " ";
    if (code >= 1 && code <= 3) {
        fuss = "* " + T(UINT(8076 + code));
        dc.SetTextColor(Warnfarbe(w));
    } else {
        dc.SetTextColor(TColor::Black);
    }
    const int t = dc.GetTextExtent("Ag").cy;
    dc.TextOut(w.AktuellerBlock.Links, w.AktuellerBlock.Unten - t, fuss.c_str());
    dc.SetTextColor(TColor::Black);
}

namespace {

// The drawing of the section at the current block, on any context.
void Querschnitt(TDatenWindow& w, TDC& dc, TBauteilGrafik& g, const TRBauteil* bauteil,
                 bool systemschicht) {
    TSchriftBehalten behalten(dc);
    const TBlock& b = w.AktuellerBlock;
    // 10 below the block's top: the temperature scale stands above the strips.
    g.SetPosition(b.Links + 10, b.Oben + 10);
    // A component against the soil has no temperatures or pressures of its own: the section's
    // values are those of outside air; those of a type whose U-value cannot be formed fall
    // across the gap.
    g.bOhneKlimawerte = bauteil && !GlaserwerteZeigbar(*bauteil);
    g.PrepareDraw(dc, TRect(0, 0, w.Seitenbreite, w.Seitenhoehe), nullptr, b.Gedreht != 0,
                  b.Umgekehrt != 0, true, &w.Layout.GrafikGroessen, &w.Layout.SeitenGroessen,
                  systemschicht);
    dc.SetTextColor(TColor::Black);
}

} // namespace

void QuerschnittsgrafikZeichnen(TDatenWindow& w, TDC& dc, const TRBauteil* bauteil,
                                TEinfachBauteil* bereich, bool systemschicht, int zeichnen) {
    if (!bereich || zeichnen != 1 || !w.AufAktuellerSeite()) {
        return;
    }
    auto* g = dynamic_cast<TBauteilGrafik*>(bereich->Grafik);
    if (!g) {
        return;
    }
    Querschnitt(w, dc, *g, bauteil, systemschicht);
}

int QuerschnittsgrafikHoehe(TDatenWindow& w, const TRBauteil* bauteil, TEinfachBauteil* bereich,
                            bool systemschicht, int mindestens) {
    auto* g = bereich ? dynamic_cast<TBauteilGrafik*>(bereich->Grafik) : nullptr;
    if (!g) {
        return mindestens;
    }
    // Drawn once without output: texts and their metrics are in page units whatever the
    // device, so the recording reaches as far down as the page will.
    TAufzeichnungsDC probe(TSize(w.Seitenbreite, w.Seitenhoehe));
    Querschnitt(w, probe, *g, bauteil, systemschicht);
    const int oben = w.AktuellerBlock.Oben;
    int unten = oben;
    for (const TDCPrimitiv& p : probe.Aufzeichnung().Primitive()) {
        // Texts, circles and boxes; hatch lines run past their layer and are clipped to it.
        if (p.art == TPrimitivArt::Text || p.art == TPrimitivArt::Ellipse ||
            p.art == TPrimitivArt::Rechteck) {
            unten = std::max(unten, int(p.rechteck.bottom));
        }
    }
    return std::max(mindestens, unten - oben + 4);
}

std::string BereichOhneSchichtenText(const TEinfachBauteil& e) {
    return Zahl("%s%s%s%s%s%4.3lf%s%s", "\n ", T(8091).c_str(), ":          ", T(7180).c_str(),
                " = ", e.U, A("  W/(m²K) \n ").c_str(), Feld(e.Kommentar).c_str());
}

void BereichOhneSchichtenZeichnen(TDatenWindow& w, TDC& dc, TEinfachBauteil* bereich,
                                  int zeichnen) {
    if (!bereich) {
        return;
    }
    w.TextBlockZeichnen(dc, BereichOhneSchichtenText(*bereich).c_str(), zeichnen);
}
