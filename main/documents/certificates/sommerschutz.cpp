/*
 * Draws the summer heat protection sheets for the current project variant, room by room, after DIN
 * 4108-2 or after its draft A1. A TNorm value carries that choice and selects the room and window
 * lists and the texts. Seiten starts a new page for each room and passes its blocks to
 * BlockAusgeben: the header, optional remarks, the window table with the solar input value S, and
 * the S_max table with the verdict. A negative S_vorh marks a check that lacked data; the window
 * table then ends with a notice and the S_max block is left out. Each block sizes itself with
 * Raster on every pass and draws only when z is 1 and it lies on the current page.
 */
#include "main/report/formeltext.h"
#include "main/report/formelzeichen.h"
#include "main/documents/certificates/sommerschutz.h"

#include "main/documents/certificates/blattraster.h"
#include "main/shell/shell_zustand.h"
#include "model/gesamtprojekt.h"
#include "model/projekt.h"
#include "model/sommer.h"
#include "platform/kern/text.h"

#include <string>

using namespace blatt;

namespace {

// Both standards share the sheets; these are their differences.
struct TNorm {
    // True for the A1 draft. It decides the lists, headings, base value and whether the
    // window-area row appears.
    bool A1;
    TISListImp<TSWRaum>* TSWRaeume(TProjekt* v) const { return A1 ? v->SWRaeumeA1 : v->SWRaeume; }
    TISListImp<TSWFenster>* Fenster(TProjekt* v) const {
        return A1 ? v->SWFensterA1 : v->SWFenster;
    }
};

// The sheets describe the project's current variant; the result is null when no project is open.
TProjekt* Variante() {
    return OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
}

const char* Orientierung(int code) {
    // Built once on first use. Codes 0 to 9 index the table, and any other code prints a blank
    // cell.
    static const std::string texte[] = {
        T(" Süd "),        T(" Süd-Ost "),         T(" Süd-West "), T(" Ost "),
        T(" West "),       T(" Nord-West "),       T(" Nord-Ost "), T(" Nord "),
        T(" Horizontal "), T(" Unten Außenluft "),
    };
    return code >= 0 && code <= 9 ? texte[code].c_str() : " ";
}

// A proof that can be made by the sheet's method (the room's flag); otherwise a more precise
// method was used.
bool Nachweisbar(const TSWRaum& r) {
    return r.NachweisA1 != 0;
}

// The windows of the room, at most eight, looked up in the set's window list.
std::vector<TSWFenster*> RaumFenster(TSWRaum& r, TISListImp<TSWFenster>* liste) {
    std::vector<TSWFenster*> f;
    if (!liste) {
        return f;
    }
    // A window reference whose number is not found in the list is skipped, and the loop stops
    // after eight windows have been found. Fensterzahl and Fenstertabelle both call this, so the
    // rows reserved and the rows drawn agree.
    for (int i = 0; i < r.Fenster.GetItemsInContainer() && f.size() < 8; ++i) {
        int16_t nummer = r.Fenster[i].Nummer;
        if (TSWFenster* s = liste->FirstThat(
                [&nummer](const TSWFenster& x) { return SWFensterListCondFunc1(x, &nummer); })) {
            f.push_back(s);
        }
    }
    return f;
}

void Titel(TDatenWindow& w, TDC& dc, int z, bool a1) {
    dc.SelectObject(w.Gestaltung.Titel.Schrift);
    const std::string t = a1 ? T("\n Sommerlicher Wärmeschutz nach E DIN 4108-2/A1 \n")
                             : T("\n Sommerlicher Wärmeschutz nach DIN 4108-2 \n");
    w.TitelBlockZeichnen(dc, t.c_str(), z);
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
}

void Raumkopf(TDatenWindow& w, TDC& dc, TSWRaum* r, int z, bool a1) {
    Raster(w, dc, 7);
    if (z != 1 || !r || !w.AufAktuellerSeite()) {
        return;
    }
    TProjekt* v = Variante();
    // Without a variant, region 1 is assumed: region B for A1, the normal region for DIN 4108-2.
    const int region = v ? v->SommerKlimaregion : 1;
    Projektkasten(w, dc, false);
    dc.SelectObject(Schmal(18, 400));
    if (a1) {
        static const char* regionen[] = {
            " Klimaregion A: sommerkühl, max. mittlere monatl. Außentemperatur <= 16,5°C",
            " Klimaregion B: gemäßigt, max. mittlere monatl. Außentemperatur > 16,5°C und < 18°C",
            " Klimaregion C: sommerheiß, max. mittlere monatl. Außentemperatur >= 18°C ",
        };
        Zelle(w, dc, 0, 2, 3, kLinks, 0, " Sommer-Klimaregion: ");
        Zelle(w, dc, 2, 8, 3, kLinks, 0, "%s",
              region >= 0 && region <= 2 ? T(regionen[region]).c_str() : " ");
    } else {
        Zelle(w, dc, 0, 2, 3, kLinks, 0, " Klimaregion: ");
        // Under DIN 4108-2 only region 2 counts as elevated load; regions 0 and 1 both print the
        // normal text.
        const char* text =
            region == 2 ? "Gebiet mit erhöhter sommerlicher Belastung, max. mittlere monatl. "
                          "Außentemperatur > 18°C"
                        : "Gebiet mit normaler sommerlicher Belastung, max. mittlere monatl. "
                          "Außentemperatur < 18°C";
        Zelle(w, dc, 2, 8, 3, kLinks, 0, "%s%s", " ", T(text).c_str());
    }
    dc.SelectObject(Schmal(18, 700));
    Zelle(w, dc, 0, 2, 4, kLinks, 0, " Raum/Raumbereich: ");
    Zelle(w, dc, 2, 8, 4, kLinks, 0, "%s%s", " ", r->Name);
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
}

// Mirrors the conditions in Bemerkungen, so the remarks block is emitted only when it has text.
// The precise-method comment counts only for a room that cannot be proven on the sheet.
bool MitBemerkungen(const TSWRaum& r) {
    return r.Kommentar[0] != 0 || (!Nachweisbar(r) && r.KommentarGenau[0] != 0);
}

void Bemerkungen(TDatenWindow& w, TDC& dc, TSWRaum* r, int z) {
    std::string text;
    if (r && r->Kommentar[0]) {
        text += "\n" + std::string(r->Kommentar) + "\n";
    }
    if (r && !Nachweisbar(*r) && r->KommentarGenau[0]) {
        text += "\n" + std::string(r->KommentarGenau) + "\n";
    }
    w.TextBlockZeichnen(dc, text.c_str(), z);
    dc.SetTextColor(TColor::Black);
}

// Used before drawing to reserve rows. The count is zero without a room or a variant.
int Fensterzahl(TSWRaum* r, const TNorm& norm) {
    TProjekt* v = Variante();
    return r && v ? int(RaumFenster(*r, norm.Fenster(v)).size()) : 0;
}

void Fenstertabelle(TDatenWindow& w, TDC& dc, TSWRaum* r, int z, const TNorm& norm) {
    const int n0 = Fensterzahl(r, norm);
    // Each window takes two rows, one for its data and one for its sun protection device. Up to
    // ten fixed rows are added: rows before t, t itself, two heading rows, the sum, a blank and
    // the S row. Example: three windows with t = 4 give 16 rows, and the S row falls at t + 5 + 6
    // = 15.
    Raster(w, dc, 2 * n0 + 10);
    if (z != 1 || !r || !w.AufAktuellerSeite()) {
        return;
    }
    TProjekt* v = Variante();
    const std::vector<TSWFenster*> fenster = RaumFenster(*r, norm.Fenster(v));
    const int n = int(fenster.size());
    const TFont fett = Schmal(18, 700), normal = Schmal(18, 400);
    dc.SelectObject(fett);
    // t is the row of the windows heading. It is 4 for A1 after the area table or the refusal, 3
    // for DIN 4108-2 after the A_HF line, and 4 after its refusal.
    int t = 0;
    const bool nachweisbar = Nachweisbar(*r);
    if (norm.A1) {
        if (nachweisbar) {
            Zelle(w, dc, 0, 2, 1, kZentriert, 1,
                  (T(" Nettogrundfläche ") + FormelzeichenSetzen("A_G ")).c_str());
            Zelle(w, dc, 2, 4, 1, kZentriert, 1,
                  (T(" Außenwandfläche ") + FormelzeichenSetzen("A_AW ")).c_str());
            Zelle(w, dc, 4, 6, 1, kZentriert, 1,
                  (T(" Dachfläche ") + FormelzeichenSetzen("A_D")).c_str());
            Zelle(w, dc, 6, 8, 1, kZentriert, 1, " Bemerkungen ");
            dc.SelectObject(normal);
            const std::string m2 = T(" m² ");
            Zelle(w, dc, 0, 2, 2, kZentriert, 0, "%3.2lf%s", r->A_G_A1, m2.c_str());
            Zelle(w, dc, 2, 4, 2, kZentriert, 0, "%3.2lf%s", r->A_Wand_A1, m2.c_str());
            Zelle(w, dc, 4, 6, 2, kZentriert, 0, "%3.2lf%s", r->A_Dach_A1, m2.c_str());
            Zelle(w, dc, 6, 8, 2, kRechts, 0, " ");
            Rahmen(w, dc, 1, 3);
            for (int c : {2, 4, 6}) {
                Senkrecht(w, dc, c, 1, 3);
            }
            Zelle(w, dc, 0, 8, 3, kLinks, 0, " ");
            // With missing data the block ends after the areas and the notice, with no window
            // table and no S row.
            if (FehlendeDaten(*r)) {
                Zelle(w, dc, 0, 8, 4, kLinks, 0,
                      T(" Fehlende Daten: Nachweis kann für diesen Raum nicht geführt werden!")
                          .c_str());
                dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
                return;
            }
        } else {
            Zelle(w, dc, 0, 8, 1, kLinks, 0,
                  T("Der Nachweis für den Raum kann nicht nach DIN 4108-2/A1 geführt werden.")
                      .c_str());
        }
        t = 4;
    } else if (nachweisbar) {
        Zelle(w, dc, 0, 8, 1, kLinks, 0, "%s%3.2lf%s",
              (T(" Außenwandfläche des Raumes (inkl. Fensterfläche) der Hauptfassade: ") +
               FormelzeichenSetzen("A_HF =  "))
                  .c_str(),
              r->A_HF, T(" m² ").c_str());
        Zelle(w, dc, 0, 8, 2, kLinks, 0, " ");
        if (FehlendeDaten(*r)) {
            Zelle(
                w, dc, 0, 8, 3, kLinks, 0,
                T(" Fehlende Daten: Nachweis kann für diesen Raum nicht geführt werden!").c_str());
            dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
            return;
        }
        t = 3;
    } else {
        Zelle(w, dc, 0, 8, 1, kLinks, 0,
              T("Der Nachweis für den Raum kann nicht nach DIN 4108-2 geführt werden.").c_str());
        t = 4;
    }
    dc.SelectObject(fett);
    Zelle(w, dc, 0, 8, t, kLinks, 0, T(" Zugehörige Fenster ").c_str());
    // Eight column heads. For DIN 4108-2, columns 3 and 7 continue in the second heading row with
    // F_F, matching the extra Glasanteil factor in the product.
    const std::string kopf1[8] = {" Bezeichnung ",
                                  " Orientierung ",
                                  " Neigung ",
                                  norm.A1 ? " Dachfenster " : " Abminderungs- ",
                                  T(" Fläche ") + FormelzeichenSetzen("A_W "),
                                  " g-Faktor ",
                                  FormelzeichenSetzen(" F_C "),
                                  norm.A1 ? FormelzeichenSetzen(" A_W \xB7 g \xB7 F_C ")
                                          : FormelzeichenSetzen(" A_W \xB7 g \xB7 ")};
    for (int c = 0; c < 8; ++c) {
        Zelle(w, dc, c, c + 1, t + 1, kZentriert, 1, "%s", kopf1[c].c_str());
    }
    for (int c = 0; c < 8; ++c) {
        if (!norm.A1 && c == 3) {
            Zelle(w, dc, 3, 4, t + 2, kZentriert, 1, FormelzeichenSetzen(" Faktor F_F ").c_str());
        } else if (!norm.A1 && c == 7) {
            Zelle(w, dc, 7, 8, t + 2, kZentriert, 1, FormelzeichenSetzen(" F_C \xB7 F_F ").c_str());
        } else {
            Zelle(w, dc, c, c + 1, t + 2, kLinks, 1, " ");
        }
    }
    dc.SelectObject(normal);
    double summeA = 0, summeProdukt = 0;
    const std::string grad = T("° "), m2 = T(" m² ");
    for (int k = 0; k < n; ++k) {
        const TSWFenster& f = *fenster[std::size_t(k)];
        const int zeile = t + 3 + 2 * k;
        // A1 multiplies area, g and F_C; DIN 4108-2 also multiplies the Glasanteil shown in the
        // F_F column. Example: A 2.00, g 0.60 and F_C 0.50 give 0.600, and with a Glasanteil of
        // 0.70 they give 0.420.
        const double produkt = norm.A1 ? f.A * f.g * f.F_C : f.A * f.g * f.F_C * f.Glasanteil;
        summeA += f.A;
        summeProdukt += produkt;
        // The name stands over both rows of its window: a long one takes two lines in the
        // table's font rather than one in a smaller size.
        DOR_odiruzi(w.Zellentexte[0], "%s%s", " ", f.Name);
        w.ZelleAusgeben(dc, 0, 1, zeile, 2, kLinks, 0, 2, DT_SINGLELINE | DT_VCENTER);
        Zelle(w, dc, 1, 2, zeile, kLinks, 0, "%s", Orientierung(f.Orientierung));
        Zelle(w, dc, 2, 3, zeile, kRechts, 0, "%3.2lf%s", f.Neigung, grad.c_str());
        if (norm.A1) {
            Zelle(w, dc, 3, 4, zeile, kRechts, 0, "%s", f.Dachfenster ? " ja " : " nein ");
        } else {
            Zelle(w, dc, 3, 4, zeile, kRechts, 0, "%3.2lf%s", f.Glasanteil, " ");
        }
        Zelle(w, dc, 4, 5, zeile, kRechts, 0, "%3.2lf%s", f.A, m2.c_str());
        Zelle(w, dc, 5, 6, zeile, kRechts, 0, "%3.2lf%s", f.g, " ");
        Zelle(w, dc, 6, 7, zeile, kRechts, 0, "%3.2lf%s", f.F_C, " ");
        Zelle(w, dc, 7, 8, zeile, kRechts, 0, "%4.3lf%s", produkt, " ");
        Zelle(w, dc, 1, 8, zeile + 1, kLinks, 0, "%s%s",
              " Sonnenschutzvorrichtung: ", f.Sonnenschutz);
    }
    // The sum row follows the last device row. With no windows it lands directly below the
    // heading, at t + 3.
    const int summe = t + 3 + 2 * n;
    Zelle(w, dc, 0, 1, summe, kLinks, 1, " Summe");
    Zelle(w, dc, 1, 4, summe, kLinks, 1, " ");
    Zelle(w, dc, 4, 5, summe, kRechts, 1, "%3.2lf%s", summeA, m2.c_str());
    Zelle(w, dc, 5, 7, summe, kLinks, 1, " ");
    Zelle(w, dc, 7, 8, summe, kRechts, 1, "%4.3lf%s", summeProdukt, " ");
    // Rules: the frame, below the head and below every data and device row, the columns over
    // the head, the data rows and the sum row.
    Rahmen(w, dc, t + 1, t + 4 + 2 * n);
    Waagerecht(w, dc, t + 3);
    // An even y - t marks the line between a window's data row t + 3 + 2k and its device row. An
    // odd y gets a full rule below the device row.
    for (int y = t + 4; y <= t + 3 + 2 * n; ++y) {
        if ((y - t) % 2 == 0) {
            // Between a window's two rows, beside its name.
            dc.MoveTo(w.Spalten[1], w.Zeilen[y]);
            dc.LineTo(w.Spalten[w.SpaltenAnzahl], w.Zeilen[y]);
        } else {
            Waagerecht(w, dc, y);
        }
    }
    // Column separators run through the heading and the data rows but skip the device rows, whose
    // text spans columns 1 to 8. Only the boundary of column 1 runs through both rows of each
    // window, keeping the name cell closed.
    for (int c = 0; c <= 7; ++c) {
        Senkrecht(w, dc, c, t + 1, t + 4);
        for (int j = 0; j < n; ++j) {
            Senkrecht(w, dc, c, t + 5 + 2 * j, t + 6 + 2 * j);
        }
    }
    for (int j = 0; j < n; ++j) {
        Senkrecht(w, dc, 1, t + 3 + 2 * j, t + 5 + 2 * j);
    }
    Zelle(w, dc, 0, 8, t + 4 + 2 * n, kLinks, 0, "  ");
    // S is printed only for a room provable on the sheet; for other rooms the table lists the
    // windows without a result.
    if (nachweisbar) {
        dc.SelectObject(fett);
        Zelle(w, dc, 0, 8, t + 5 + 2 * n, kLinks, 0, "%s%4.3lf",
              FormelzeichenSetzen(
                  norm.A1 ? " Sonneneintragskennwert S = Sum(A_W \xB7 g \xB7 F_C) / A_G = "
                          : " Sonneneintragskennwert S = Sum(A_W \xB7 g \xB7 F_C) \xB7 (F_F / 0,7) "
                            "/ A_HF = ")
                  .c_str(),
              r->S_vorh);
    }
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
}

// The S_max table and the verdict. A room whose check lacked data has neither: its window
// block says so, and a verdict on values that were never computed would be wrong.
void Hoechstwert(TDatenWindow& w, TDC& dc, TSWRaum* r, int z, const TNorm& norm) {
    // Sixteen rows hold the longest case. With DIN 4108-2 and its area-fraction row, the sum falls
    // at row 11, the comparison at 13 and the closing sentence at 15.
    Raster(w, dc, 16);
    if (z != 1 || !r || !w.AufAktuellerSeite()) {
        return;
    }
    TProjekt* v = Variante();
    const int region = v ? v->SommerKlimaregion : 1;
    const TFont fett = Schmal(18, 700), normal = Schmal(18, 400);
    dc.SelectObject(fett);
    if (!Nachweisbar(*r)) {
        // For a room proven by a more precise method, NachweisArt 0 reads as fulfilled and any
        // other value as not fulfilled. No S_max table follows.
        const std::string ende =
            r->NachweisArt == 0
                ? T("' sind nach einem genaueren Berechnungsverfahren erfüllt. ")
                : T("' sind nach einem genaueren Berechnungsverfahren nicht erfüllt. ");
        Zelle(w, dc, 0, 8, 0, kLinks, 0, "%s%s%s", T(" Die Anforderungen für den Raum '").c_str(),
              r->Name, ende.c_str());
        dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
        return;
    }
    Zelle(w, dc, 0, 8, 1, kLinks, 0,
          (T(" Sonneneintrags-Höchstwert ") + FormelzeichenSetzen("S_max ")).c_str());
    dc.SelectObject(normal);
    auto zeile = [&](int nr, const char* a, const std::string& b, const char* wertFormat,
                     double wert) {
        // A label with formula marks is already in the page's code page.
        Zelle(w, dc, 0, 2, nr, kLinks, 0, "%s", HatFormelzeichen(a) ? a : T(a).c_str());
        Zelle(w, dc, 2, 5, nr, kLinks, 0, "%s", b.c_str());
        if (wertFormat) {
            Zelle(w, dc, 5, 6, nr, kRechts, 0, wertFormat, wert);
        }
        Zelle(w, dc, 6, 8, nr, kRechts, 0, " ");
    };
    const char* basis = norm.A1 ? " 0,120 " : " 0,180 ";
    Zelle(w, dc, 0, 2, 2, kLinks, 0, " Basiswert ");
    Zelle(w, dc, 2, 5, 2, kLinks, 0, "  ");
    Zelle(w, dc, 5, 6, 2, kRechts, 0, "%s", basis);
    Zelle(w, dc, 6, 8, 2, kRechts, 0, " ");
    Zelle(w, dc, 0, 2, 3, kLinks, 0, "%s", T(" Zuschlagswerte für ").c_str());
    Zelle(w, dc, 2, 5, 3, kLinks, 0, "  ");
    Zelle(w, dc, 5, 8, 3, kLinks, 0, "  ");
    std::string klima;
    if (norm.A1) {
        static const char* k[] = {" Klimaregion A ", " Klimaregion B ", " Klimaregion C "};
        klima = region >= 0 && region <= 2 ? k[region] : " ";
    } else {
        klima = region == 2 ? " Erhöhte sommerliche Belastung " : " Normale sommerliche Belastung ";
    }
    // Rows 4 to 9 list the six supplements S_x[0] to S_x[5], with their reason in the middle
    // column.
    zeile(4, "  ", T(klima.c_str()), "%4.3lf", r->S_x[0]);
    static const char* bauart[] = {" schwere Bauart ", " leichte Bauart ",
                                   " extrem leichte Bauart "};
    zeile(5, "  ", r->Bauart >= 0 && r->Bauart <= 2 ? bauart[r->Bauart] : " ", "%4.3lf", r->S_x[1]);
    zeile(6, "  ", T(r->Nachtlueftung ? " Erhöhte Nachtlüftung " : " Keine erhöhte Nachtlüftung "),
          "%4.3lf", r->S_x[2]);
    std::string schutz = " Keine Sonnenschutzverglasung ";
    // A sun protection device (Option2[1]) takes precedence over solar control glazing
    // (Option2[0]) when both are set.
    if (r->Option2[1]) {
        schutz = FormelzeichenSetzen(" Sonnenschutzvorrichtung: g_total < 0,4");
    } else if (r->Option2[0]) {
        schutz = " Sonnenschutzverglasung mit g <= 0,4";
    }
    zeile(7, "  ", schutz, "%4.3lf", r->S_x[3]);
    zeile(8, "  ", T(" Fensterneigung < 60°"), "%4.3lf", r->S_x[4]);
    zeile(9, "  ", " Orientierung ", "%4.3lf", r->S_x[5]);
    int letzte = 10;
    if (!norm.A1) {
        // The fraction is stored as a share of one and printed as a percentage without decimals,
        // so 0.354 prints as 35%.
        char anteil[128];
        DOR_odiruzi(anteil, "%s%1.0lf%s", T(" Fensterflächenanteil f = ").c_str(),
                    r->Zwischenwerte[6] * 100, "% ");
        zeile(10, "  ", anteil, "%4.3lf", r->S_x[6]);
        letzte = 11;
    }
    // The sum row lands on row 10 for A1 and row 11 otherwise. The frame, the rules and the
    // verdict rows are all placed relative to letzte.
    zeile(letzte, FormelzeichenSetzen(" Summe = S_max ").c_str(), "  ", "%4.3lf", r->S_max);
    Rahmen(w, dc, 2, letzte + 1);
    for (int y = 3; y <= letzte; ++y) {
        Waagerecht(w, dc, y);
    }
    Senkrecht(w, dc, 2, 2, letzte + 1);
    Senkrecht(w, dc, 5, 2, letzte + 1);
    Zelle(w, dc, 0, 8, letzte + 1, kLinks, 0, "  ");
    dc.SelectObject(fett);
    // The comparison line is worked out here from S_vorh and S_max, while the closing sentence
    // below uses the stored Erfuellt flag.
    if (r->S_vorh <= r->S_max) {
        Zelle(w, dc, 0, 8, letzte + 2, kLinks, 0, "%s%4.3lf%s%4.3lf",
              (FormelzeichenSetzen(" Bedingung S <= S_max") + T(" ist erfüllt, da ")).c_str(),
              r->S_vorh, " <= ", r->S_max);
    } else {
        Zelle(w, dc, 0, 8, letzte + 2, kLinks, 0, "%s%4.3lf%s%4.3lf",
              (FormelzeichenSetzen(" Bedingung S <= S_max") + T(" ist nicht erfüllt, da ")).c_str(),
              r->S_vorh, " > ", r->S_max);
    }
    std::string ende;
    if (norm.A1) {
        ende = r->Erfuellt ? T("' nach E DIN 4108-2/A1 sind erfüllt ")
                           : T("' nach E DIN 4108-2/A1 sind nicht erfüllt ");
    } else {
        ende = r->Erfuellt ? T("' nach DIN 4108-2 sind erfüllt. ")
                           : T("' nach DIN 4108-2 sind nicht erfüllt. ");
    }
    Zelle(w, dc, 0, 8, letzte + 4, kLinks, 0, "%s%s%s",
          T(" Die Anforderungen für den Raum '").c_str(), r->Name, ende.c_str());
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
}

void Seiten(TDatenWindow& w, TDC& dc, int zeichnen, const TNorm& norm) {
    w.BlockAusgeben(dc, 0, zeichnen, [&](TDC& d, int z) { Titel(w, d, z, norm.A1); });
    TProjekt* v = Variante();
    TISListImp<TSWRaum>* raeume = v ? norm.TSWRaeume(v) : nullptr;
    // A missing variant and an empty room list are treated alike.
    if (!raeume || raeume->GetItemsInContainer() == 0) {
        // A title alone would leave the reader guessing: say why the sheet is empty.
        w.BlockAusgeben(dc, 0, zeichnen, [&w](TDC& d, int z) {
            const std::string t = LadeText(8421);
            w.TextBlockZeichnen(d, t.c_str(), z);
        });
        return;
    }
    for (int i = 0; i < raeume->GetItemsInContainer(); ++i) {
        TSWRaum* r = (*raeume)[i];
        // Every room after the first begins a new page, so each room's sheet starts at the top.
        if (i > 0) {
            w.NeueSeite();
        }
        w.BlockAusgeben(dc, r, zeichnen,
                        [&](TDC& d, TSWRaum* x, int z) { Raumkopf(w, d, x, z, norm.A1); });
        if (MitBemerkungen(*r)) {
            w.BlockAusgeben(dc, r, zeichnen,
                            [&](TDC& d, TSWRaum* x, int z) { Bemerkungen(w, d, x, z); });
        }
        w.BlockAusgeben(dc, r, zeichnen,
                        [&](TDC& d, TSWRaum* x, int z) { Fenstertabelle(w, d, x, z, norm); });
        // Leaves out the S_max block for a provable room with missing data, matching the early
        // return in Fenstertabelle. Rooms proven by another method still get the block for their
        // verdict sentence.
        if (!(Nachweisbar(*r) && FehlendeDaten(*r))) {
            w.BlockAusgeben(dc, r, zeichnen,
                            [&](TDC& d, TSWRaum* x, int z) { Hoechstwert(w, d, x, z, norm); });
        }
    }
}

} // namespace

// A negative S_vorh marks a room whose check could not be computed.
bool FehlendeDaten(const TSWRaum& r) {
    return r.S_vorh < 0;
}

void SommerschutzSeiten(TDatenWindow& w, TDC& dc, int zeichnen) {
    // Reads the room and window lists without the A1 suffix.
    Seiten(w, dc, zeichnen, TNorm{false});
}

void SommerschutzA1Seiten(TDatenWindow& w, TDC& dc, int zeichnen) {
    // Reads the A1 room and window lists and uses the A1 texts and base value.
    Seiten(w, dc, zeichnen, TNorm{true});
}
