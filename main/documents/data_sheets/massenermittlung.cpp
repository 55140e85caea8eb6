// The mass take-off (view 3): every material of the placed components with its total area,
// volume and mass, as the variant's take-off list holds them, in pieces of one page each.
#include "main/documents/data_sheets/massen.h"

#include "main/shell/shell_zustand.h"
#include "model/gesamtprojekt.h"
#include "model/massen.h"
#include "model/projekt.h"
#include "platform/kern/text.h"
#include "utilities/odiruzi.h"
#include "utilities/zahlengrenzen.h"

#include <algorithm>
#include <cstdio>

namespace {

TProjekt* Variante() {
    return ProjektGeoeffnet && OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
}

void Titel(TDatenWindow& w, TDC& dc, int zeichnen) {
    const std::string t = "\n " + LadeText(8292) + "\n";
    dc.SelectObject(w.Gestaltung.Titel.Schrift);
    w.TitelBlockZeichnen(dc, t.c_str(), zeichnen);
    dc.RestoreFont();
}

void Wert(TDatenWindow& w, int spalte, double wert, TZahlenart art) {
    char* z = w.Zellentexte[spalte];
    const std::size_t n = sizeof w.Zellentexte[spalte];
    if (ExponentGrenze(double(w.Gestaltung.ExponentLimit), art) > wert) {
        DOR_odiruzi(z, n, "%s%3.2lf%s", " ", wert, "  ");
    } else {
        DOR_odiruzi(z, n, "%s%5.4G%s", " ", wert, "  ");
    }
}

void Setzen(TDatenWindow& w, int spalte, const std::string& ansi) {
    std::snprintf(w.Zellentexte[spalte], sizeof w.Zellentexte[spalte], "%s", ansi.c_str());
}

void TabelleZeichnen(TDatenWindow& w, TDC& dc, const TProjekt& v, int erstes, int zeilen) {
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    const int kopf[4] = {kLinks, kZentriert, kZentriert, kZentriert};
    Setzen(w, 0, "  " + LadeText(8293));
    Setzen(w, 1, LadeText(7109));
    Setzen(w, 2, LadeText(7112));
    Setzen(w, 3, LadeText(8294));
    w.ZeileZeichnen(dc, 0, 4, 1, kopf, 1);
    Setzen(w, 0, " ");
    Setzen(w, 1, Utf8NachAnsi(" [ m² ] "));
    Setzen(w, 2, Utf8NachAnsi(" [ m³ ] "));
    Setzen(w, 3, " [ kg ] ");
    w.ZeileZeichnen(dc, 1, 4, 1, kopf, 1);
    dc.SelectObject(w.Stift1);
    dc.MoveTo(w.Spalten[0], w.Zeilen[0]);
    dc.LineTo(w.Spalten[4], w.Zeilen[0]);
    dc.MoveTo(w.Spalten[0], w.Zeilen[0]);
    dc.LineTo(w.Spalten[0], w.Zeilen[2]);
    dc.RestorePen();
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
    const int koerper[4] = {kLinks, kRechts, kRechts, kRechts};
    const TSListImp<TBaustoffSumme>& liste = *v.Massensummen;
    for (int k = 0; k < zeilen - 2; ++k) {
        const int i = erstes + k;
        if (i >= liste.GetItemsInContainer()) {
            break;
        }
        const TBaustoffSumme s = liste[i];
        Setzen(w, 0, " " + s.Name);
        Wert(w, 1, s.Flaeche, TZahlenart::Flaeche);
        Wert(w, 2, s.Volumen, TZahlenart::Volumen);
        Wert(w, 3, s.Masse, TZahlenart::Masse);
        w.ZeileZeichnen(dc, 2 + k, 4, 1, koerper, 0);
    }
    dc.RestoreFont();
}

int Stueck(TDatenWindow& w, TDC& dc, int eintraege, int erstes, int zeichnen) {
    w.SpaltenbreitenLaden();
    w.SpaltenbreitenAusProzent(w.Prozentbreiten[1], 4);
    w.SpaltenAnzahl = 4;
    w.ZeilenAnzahl = eintraege + 2;
    TBlock& b = w.AktuellerBlock;
    b.InnenOben = b.Oben;
    const bool sichtbar = zeichnen == 1 && w.AufAktuellerSeite();
    w.TabellenRaster(dc, eintraege + 2, 4, sichtbar ? 1 : 0);
    TProjekt* v = Variante();
    if (sichtbar && v) {
        TabelleZeichnen(w, dc, *v, erstes, eintraege + 2);
    }
    return b.Hoehe;
}

// New-page flag of piece i: its number, so that every later piece begins a page. The first
// piece follows the title blocks unless its rows would run past the page's bottom (a logo
// shown on the first page only is not in the row budget); then it begins a page too.
int NeueSeite(TDatenWindow& w, int i, int eintraege) {
    if (i > 0) {
        return i;
    }
    const int k = w.AktuellerBlock.Index;
    if (w.Initialisierungslauf || k < 1) {
        return 0;
    }
    const TBlock& vorher = w.Bloecke[k - 1];
    const int hoehe = (eintraege + 2) * w.Tabellenzeilenhoehe;
    return vorher.Unten + vorher.Abstand + hoehe <= w.SeitenRechteck.bottom ? 0 : 1;
}

} // namespace

int MassenZeilenProSeite(const TDatenWindow& w) {
    const bool logo = w.Gestaltung.LogoInclude == 1 && w.Gestaltung.Plazierung == 1;
    const int L = logo ? w.Logohoehe / 19 + 1 : 0;
    const int n = w.TextHoehe / 19 - L - 12;
    return n > 0 ? n : 1;
}

void MassenermittlungSeiten(TDatenWindow& w, TDC& dc, int zeichnen) {
    w.BlockAusgeben(dc, 0, zeichnen, [&w](TDC& d, int z) { Titel(w, d, z); });
    w.BlockAusgeben(dc, 1, zeichnen, [&w](TDC& d, int z) { w.ProjektTitelZeichnen(d, z); });
    w.EingabefeldAusgeben(dc, zeichnen, -1, -1);
    TProjekt* v = Variante();
    if (!v) {
        return;
    }
    const int n = MassenZeilenProSeite(w);
    const int anzahl = v->Massensummen->GetItemsInContainer();
    if (anzahl == 0) {
        // Nothing to list: say so instead of leaving the page blank below its title.
        w.BlockAusgeben(dc, 0, zeichnen, [&w](TDC& d, int z) {
            const std::string t = LadeText(8420);
            w.TextBlockZeichnen(d, t.c_str(), z);
        });
        return;
    }
    const int q = anzahl / n, r = anzahl % n;
    auto routine = [&w](TDC& d, int e, int s, int z) { return Stueck(w, d, e, s, z); };
    for (int i = 0; i < q; ++i) {
        w.BlockAusgeben(dc, n, i * n, NeueSeite(w, i, n), 2, zeichnen, routine);
    }
    if (r > 0) {
        w.BlockAusgeben(dc, r, q * n, NeueSeite(w, q, r), 2, zeichnen, routine);
    }
}
