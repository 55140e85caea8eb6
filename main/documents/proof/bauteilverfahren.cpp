// The component method of the EnEV proof for alterations of an existing building: every
// altered component, curtain wall and window with its measure after Anhang 3 Tabelle 1, its
// U-value against the maximum and the verdict; tables in pieces of 40 rows.
#include "main/documents/proof/tabellen.h"

#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/physics/unvollstaendig.h"
#include "model/projekt.h"
#include "utilities/odiruzi.h"

#include <cstdio>
#include <cstring>

using namespace tabellen;

namespace {

constexpr int kSpalten = 6;
constexpr int kStueck = 40;
const int kAusrichtung[kSpalten] = {kLinks, kLinks, kZentriert, kZentriert, kZentriert, kZentriert};

// Codes of the alteration items (the window items 6 to 8 are printed from the window type).
const char* const kCodes[27] = {" 1a",   " 1b",   " 1c",   " 1d",   " 1e",   " 1f",   "",
                                "",      "",      " 3",    " 4.1a", " 4.1b", " 4.1c", " 4.1d",
                                " 4.1e", " 4.2a", " 4.2b", " 4.2c", " 4.2d", " 5a",   " 5b",
                                " 5c",   " 5d",   " 5e",   " 5f",   " 6a",   " 6b"};

// Measures of a component type that carry a note marker.
constexpr int kKerndaemmung = 6;
constexpr int kSparren1 = 13;
constexpr int kSparren2 = 14;
constexpr int kFussboden = 25;

const char* const kHinweise[4] = {
    "*) Werte beziehen sich ausschließlich auf die Fenster-Verglasung",
    "1) Mehrschaliges Mauerwerk mit Kerndämmung: Bestehender Hohlraum wird vollständig mit "
    "Dämmstoff ausgefüllt",
    "2) Zwischensparrendämmung: Maximal mögliche Dämmschicht wird eingebaut",
    "3) Fußbodenaufbau: Maximal mögliche Dämmstoffdicke wird eingebaut, die keine Anpassung der "
    "Türhöhen erfordert"};

bool KleinesVolumen(const TProjekt& v) {
    const int fall = v.WelcherNachweisEnEV();
    return fall >= 8 && fall <= 11;
}

std::string Zahl(const char* format, double wert) {
    char t[64];
    DOR_odiruzi(t, sizeof t, format, wert);
    return t;
}

std::string Zahl(const char* format, double wert, const char* s) {
    char t[64];
    DOR_odiruzi(t, sizeof t, format, wert, s);
    return t;
}

void Setzen(TDatenWindow& w, int c, const std::string& ansi) {
    std::snprintf(w.Zellentexte[c], sizeof w.Zellentexte[c], "%s", ansi.c_str());
}

// The texts of one component row; sets the note flags of its markers.
void BauteilTexte(TDatenWindow& w, const TProjekt& v, const TRBauteil& t) {
    bool f[27];
    t.FilterAenderungBauteile(f);
    Zelle(w, 5, " keine Anf. ");
    if (t.StatusU == 1) {
        Zelle(w, 5, " ja ");
    } else if (t.StatusU == 2) {
        Zelle(w, 5, " nein ");
    }
    if (t.Bauteilart == 5) {
        const char* const erdreich[4] = {" Bodenplatte", " Aufgest. Bodenplatte", " Kellerwand",
                                         " Kellerdecke"};
        Zelle(w, 0,
              t.Erdreichart >= 0 && t.Erdreichart <= 3 ? erdreich[t.Erdreichart]
                                                       : " Erdberührtes Bauteil");
    } else {
        Setzen(w, 0, " " + std::string(Bauteilarten()[std::clamp<int>(t.Bauteilart, 0, 9)]));
    }
    Setzen(w, 1, " " + std::string(t.Name, strnlen(t.Name, sizeof t.Name)));
    if (KleinesVolumen(v)) {
        Zelle(w, 2, "Volumen < 100 m³");
    } else {
        std::string m;
        for (int i = 0; i < 27; ++i) {
            if (!f[i] || i == 6 || i == 7 || i == 8) {
                continue;
            }
            m += kCodes[i];
            if (i == 3 && t.Massnahmen[kKerndaemmung]) {
                m += " 1)";
                BauteilverfahrenHinweise[1] = true;
            } else if ((i == 11 && t.Massnahmen[kSparren1]) ||
                       (i == 13 && t.Massnahmen[kSparren2])) {
                m += " 2)";
                BauteilverfahrenHinweise[2] = true;
            } else if (i == 22 && t.Massnahmen[kFussboden]) {
                m += " 3)";
                BauteilverfahrenHinweise[3] = true;
            }
        }
        Setzen(w, 2, m.empty() ? " keine " : m);
    }
    // A U-value that cannot be formed is neither shown nor judged against the maximum.
    const bool zeigbar = BauteilwerteZeigbar(t);
    Setzen(w, 3, zeigbar ? Zahl("%3.2lf", t.U) : std::string(" -- "));
    if (!zeigbar && !t.Ausnahme && t.StatusU != 0) {
        Zelle(w, 5, " nicht vollständig ");
    }
    if (t.Ausnahme) {
        Zelle(w, 4, " Härtefall: §§16,17 ");
    } else if (t.U_max >= 0) {
        Setzen(w, 4, Zahl("%3.2lf", t.U_max));
    } else {
        Zelle(w, 4, " -- ");
    }
}

void FassadenTexte(TDatenWindow& w, const TFassade& f) {
    bool m[27];
    f.FilterAenderungBauteile(m);
    Zelle(w, 5, " keine Anf. ");
    if (f.StatusVorhangfassade == 1) {
        Zelle(w, 5, "ja");
    } else if (f.StatusVorhangfassade == 2) {
        Zelle(w, 5, "nein");
    }
    Zelle(w, 0, " Vorhangfassade");
    Setzen(w, 1, " " + std::string(f.Name, strnlen(f.Name, sizeof f.Name)));
    std::string c = std::string(m[25] ? " 6a" : "") + (m[26] ? " 6b" : "");
    Setzen(w, 2, c.empty() ? " keine " : c);
    Setzen(w, 3, Zahl("%3.2lf", f.U_Vorhangfassade));
    if (f.U_VorhangfassadeMax >= 0) {
        Setzen(w, 4, Zahl("%3.2lf", f.U_VorhangfassadeMax));
    } else {
        Zelle(w, 4, " -- ");
    }
}

void FensterTexte(TDatenWindow& w, const TProjekt& v, const TPFenster& p, const TRFenster& t) {
    const bool s1 = t.Massnahmen[0] != 0, s2 = t.Massnahmen[1] != 0, g = t.Massnahmen[2] != 0;
    Zelle(w, 0, " Fenster");
    Setzen(w, 1, " " + std::string(t.Name, strnlen(t.Name, sizeof t.Name)));
    bool fallA = g && !s1 && !s2;
    bool fallB = (s1 || s2) && !g;
    const bool fallC = (s1 || s2) && g;
    if (KleinesVolumen(v)) {
        Zelle(w, 2, "Volumen < 100 m³ ");
        fallA = false;
        fallB = true;
    } else {
        std::string c = std::string(s1 ? " 2a" : "") + (s2 ? " 2b" : "") + (g ? " 2c" : "");
        Setzen(w, 2, c.empty() ? " keine " : c);
    }
    const double u = t.U_w + p.DeltaU;
    Setzen(w, 3, Zahl("%3.2lf", u));
    Zelle(w, 4, " -- ");
    Zelle(w, 5, " keine Anf. ");
    const std::string fensterUrteil = u > t.U_wMax ? "nein" : "ja";
    const std::string glasUrteil = t.U_gMassnahme > t.U_gMax ? "nein" : "ja";
    if (fallB && !fallC) {
        Setzen(w, 5, fensterUrteil);
        Setzen(w, 4, " " + Zahl("%3.2lf", t.U_wMax) + " ");
    } else if (fallA) {
        BauteilverfahrenHinweise[0] = true;
        Setzen(w, 5, " " + glasUrteil);
        Setzen(w, 3, Zahl("%3.2lf%s", t.U_gMassnahme, "*"));
        Setzen(w, 4, " " + Zahl("%3.2lf", t.U_gMax) + "*");
    } else if (fallC && !KleinesVolumen(v)) {
        BauteilverfahrenHinweise[0] = true;
        Setzen(w, 3, Zahl("%3.2lf%s", u, "/") + Zahl("%3.2lf%s", t.U_gMassnahme, "*"));
        Setzen(w, 4, " " + Zahl("%3.2lf", t.U_wMax) + " / " + Zahl("%3.2lf", t.U_gMax) + "* ");
        Setzen(w, 5, fensterUrteil + " / " + " " + glasUrteil);
    }
}

void Titel(TDatenWindow& w, TDC& dc, int zeichnen) {
    w.SpaltenbreitenLaden();
    w.SpaltenbreitenAusProzent(w.Prozentbreiten[0], 3);
    w.SpaltenAnzahl = 3;
    w.ZeilenAnzahl = 2;
    w.AktuellerBlock.InnenOben = w.AktuellerBlock.Oben;
    w.TabellenRaster(dc, 2, 3, 0);
    if (!Zeichnen(w, zeichnen)) {
        return;
    }
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    Zelle(w, 0, " Bauteilverfahren (nach EnEV, Anhang 3, Tabelle 1)");
    w.ZelleEinzeiligZeichnen(dc, 0, 3, 0, 1, kLinks, 1);
    Zelle(w, 0, " Liste der Bauteile");
    w.ZelleEinzeiligZeichnen(dc, 0, 3, 1, 1, kLinks, 1);
    dc.RestoreFont();
    dc.SelectObject(w.Stift1);
    w.TabellenRahmenZeichnen(dc);
    dc.RestorePen();
}

enum class TTabelle { Bauteile, Fassaden, Fenster };

// The altered curtain walls of the variant in facade-list order.
std::vector<const TFassade*> Vorhangfassaden(const TProjekt& v) {
    std::vector<const TFassade*> l;
    for (const TFassade* f : *v.Fassaden) {
        if (f->Vorhangfassade) {
            l.push_back(f);
        }
    }
    return l;
}

// One piece: `zeilen` rows from item `erstes`. Returns the block height.
int Stueck(TDatenWindow& w, TDC& dc, TTabelle art, int zeilen, int erstes, int zeichnen) {
    TBlock& b = w.AktuellerBlock;
    w.SpaltenbreitenLaden();
    w.SpaltenbreitenAusProzent(w.Prozentbreiten[1], kSpalten);
    w.SpaltenAnzahl = kSpalten;
    const bool sichtbar = Zeichnen(w, zeichnen);
    b.InnenOben = b.Oben;
    w.TabellenRaster(dc, 2, kSpalten, sichtbar ? 1 : 0);
    if (sichtbar) {
        static const char titel1[kSpalten][20] = {"Typ",    "Name",       "Ma\xDFnahme",
                                                  "U-Wert", "max U-Wert", "Anf.erf\xFCllt"};
        static const char titel2[kSpalten][20] = {"-", "-", "-", "[W/(m\xB2K)]", "[W/(m\xB2K)]",
                                                  "-"};
        w.TabellenkopfZeichnen(dc, 2, kSpalten, titel1, titel2);
    }
    const int kopfUnten = w.Zeilen[2];
    b.InnenOben = kopfUnten;
    w.TabellenRaster(dc, zeilen, kSpalten, sichtbar ? 1 : 0);
    w.ZeilenAnzahl = zeilen;
    int unten = w.Zeilen[zeilen];
    TProjekt* v = Variante();
    if (v) {
        // The row texts are made in every pass, so that the notes they mark are known when
        // the window table is measured.
        if (art == TTabelle::Bauteile && erstes == 0) {
            BauteilverfahrenHinweise[1] = BauteilverfahrenHinweise[2] =
                BauteilverfahrenHinweise[3] = false;
        }
        if (art == TTabelle::Fenster && erstes == 0) {
            BauteilverfahrenHinweise[0] = false;
        }
        const std::vector<const TFassade*> fassaden = Vorhangfassaden(*v);
        dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
        for (int k = 0; k < zeilen; ++k) {
            const int i = erstes + k;
            for (int c = 0; c < kSpalten; ++c) {
                w.Zellentexte[c][0] = 0;
            }
            bool da = false;
            if (art == TTabelle::Bauteile && i < v->PBauteile->GetItemsInContainer()) {
                const TPBauteil* p = (*v->PBauteile)[i];
                if (p->Typ) {
                    BauteilTexte(w, *v, *p->Typ);
                    da = true;
                }
            } else if (art == TTabelle::Fassaden && i < int(fassaden.size())) {
                FassadenTexte(w, *fassaden[std::size_t(i)]);
                da = true;
            } else if (art == TTabelle::Fenster && i < v->PFenster->GetItemsInContainer()) {
                const TPFenster* p = (*v->PFenster)[i];
                if (p->Typ) {
                    FensterTexte(w, *v, *p, *p->Typ);
                    da = true;
                }
            }
            if (da && sichtbar) {
                w.ZeileZeichnen(dc, k, kSpalten, 1, kAusrichtung, 0);
            }
        }
        dc.RestoreFont();
    }
    if (art == TTabelle::Fenster) {
        dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
        for (int h = 0; h < 4; ++h) {
            if (!BauteilverfahrenHinweise[h]) {
                continue;
            }
            if (sichtbar) {
                const std::string t = Utf8NachAnsi(kHinweise[h]);
                dc.TextOut(b.Links, unten, t.c_str());
            }
            unten += 20;
        }
        dc.RestoreFont();
    }
    b.InnenOben = b.Oben;
    b.InnenUnten = b.Unten = unten;
    b.InnenHoehe = b.Hoehe = unten - b.Oben;
    return b.Hoehe;
}

// New-page flag of a piece: its number, so that later pieces begin pages; a first piece that
// does not fit below the block before it begins a page too, instead of running past the
// page's bottom.
int NeueSeite(TDatenWindow& w, TTabelle art, int j, int zeilen) {
    if (j > 0) {
        return j;
    }
    int hoehe = (2 + zeilen) * w.Tabellenzeilenhoehe;
    if (art == TTabelle::Fenster) {
        for (bool h : BauteilverfahrenHinweise) {
            hoehe += h ? 20 : 0;
        }
    }
    const int i = w.AktuellerBlock.Index;
    if (w.Initialisierungslauf || i < 1) {
        return 0;
    }
    const TBlock& vorher = w.Bloecke[i - 1];
    return vorher.Unten + vorher.Abstand + hoehe <= w.SeitenRechteck.bottom ? 0 : 1;
}

void Tabelle(TDatenWindow& w, TDC& dc, int zeichnen, TTabelle art, int anzahl) {
    const int q = anzahl / kStueck, r = anzahl % kStueck;
    auto routine = [&w, art](TDC& d, int zeilen, int erstes, int z) {
        return Stueck(w, d, art, zeilen, erstes, z);
    };
    for (int j = 0; j < q; ++j) {
        w.BlockAusgeben(dc, kStueck, j * kStueck, NeueSeite(w, art, j, kStueck), 2, zeichnen,
                        routine);
    }
    if (r > 0) {
        w.BlockAusgeben(dc, r, q * kStueck, NeueSeite(w, art, q, r), 2, zeichnen, routine);
    }
}

} // namespace

void BauteilverfahrenSeiten(TDatenWindow& w, TDC& dc, int zeichnen) {
    w.BlockAusgeben(dc, 1, zeichnen, [&w](TDC& d, int z) { w.ProjektTitelZeichnen(d, z); });
    w.EingabefeldAusgeben(dc, zeichnen, -1, -1);
    w.BlockAusgeben(dc, 1, zeichnen, [&w](TDC& d, int z) { Titel(w, d, z); });
    TProjekt* v = Variante();
    if (v) {
        Tabelle(w, dc, zeichnen, TTabelle::Bauteile, v->PBauteile->GetItemsInContainer());
        Tabelle(w, dc, zeichnen, TTabelle::Fassaden, int(Vorhangfassaden(*v).size()));
        Tabelle(w, dc, zeichnen, TTabelle::Fenster, v->PFenster->GetItemsInContainer());
    }
    w.EingabefeldAusgeben(dc, zeichnen, -1, -1);
}
