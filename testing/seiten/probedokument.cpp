/*
 * Draws the probe document through the page engine. SeitenAusgeben makes one pass over Elemente
 * and hands each element to Element. Element wraps the element in a BlockAusgeben call with a
 * drawing lambda, and Tabelle fills a four-column table of generated numbers. Each lambda bumps
 * Gezeichnet for the current block index when called with z == 1, so tests can see which blocks
 * the draw pass reached. ProbeInhalt fills Elemente with a project title followed by repeated
 * sections.
 */
#include "testing/seiten/probedokument.h"

#include "platform/kern/text.h"

#include <cstdio>

void TProbeDokument::SeitenAusgeben(TDC& dc, TRect&, int zeichnen) {
    // Only a draw pass calls BlockLaden(1) and resets the counters to zero, one per block index
    // from 0 to LetzterBlock, so counts from an earlier pass do not carry over; std::max keeps the
    // size at zero when LetzterBlock is -1.
    if (zeichnen) {
        BlockLaden(1);
        Gezeichnet.assign(std::size_t(std::max(0, LetzterBlock + 1)), 0);
    }
    PassAnfang(dc, zeichnen);
    DokumentteilBeginnen(DokumentBlockart);
    // The page frame is drawn only in a draw pass, and only when AufAktuellerSeite() holds.
    if (zeichnen && AufAktuellerSeite()) {
        SeitenrahmenZeichnen(dc, true);
    }
    for (const TProbeElement& e : Elemente) {
        Element(dc, e, zeichnen);
    }
    PassEnde();
}

void TProbeDokument::Element(TDC& dc, const TProbeElement& e, int zeichnen) {
    // Counts only calls with z equal to 1, and grows the vector when the block index exceeds the
    // size set in SeitenAusgeben: index 7 with size 5 resizes it to 8 before the increment.
    auto merken = [this](int z) {
        if (z == 1) {
            std::size_t i = std::size_t(AktuellerBlock.Index);
            if (i >= Gezeichnet.size()) {
                Gezeichnet.resize(i + 1);
            }
            ++Gezeichnet[i];
        }
    };
    switch (e.art) {
    case TProbeElement::Titel:
        BlockAusgeben(dc, 0, zeichnen, [&](TDC& d, int z) {
            merken(z);
            TitelBlockZeichnen(d, e.text.c_str(), z);
        });
        break;
    case TProbeElement::Text:
        BlockAusgeben(dc, 0, zeichnen, [&](TDC& d, int z) {
            merken(z);
            TextBlockZeichnen(d, e.text.c_str(), z);
        });
        break;
    case TProbeElement::Hoehe:
        BlockAusgeben(dc, 0, zeichnen, [&](TDC& d, int z) {
            merken(z);
            // The height is set on every call, not only when drawing, so the measuring calls and
            // the drawing calls see the same fixed height.
            AktuellerBlock.InnenHoehe = AktuellerBlock.Hoehe = e.hoehe;
            if (z == 1) {
                d.Rectangle(AktuellerBlock.Rechteck());
                d.TextOut(AktuellerBlock.Links + 5, AktuellerBlock.Oben + 2, e.text.c_str());
            }
        });
        break;
    case TProbeElement::Tabelle:
        // A negative neueSeite takes the short BlockAusgeben overload; otherwise the long overload
        // gets the row count and neueSeite, and its lambda ignores the five extra int parameters.
        if (e.neueSeite < 0) {
            BlockAusgeben(dc, 2, zeichnen, [&](TDC& d, int z) {
                merken(z);
                Tabelle(d, e, z);
            });
            break;
        }
        BlockAusgeben(dc, e.zeilen, 0, 0, 0, 0, e.neueSeite, 2, zeichnen,
                      [&](TDC& d, int, int, int, int, int, int z) {
                          merken(z);
                          Tabelle(d, e, z);
                      });
        break;
    case TProbeElement::Projekttitel:
        BlockAusgeben(dc, 1, zeichnen, [&](TDC& d, int z) {
            merken(z);
            ProjektTitelZeichnen(d, z);
        });
        break;
    case TProbeElement::Projektdaten:
        ProjektdatenBlockAusgeben(dc, zeichnen);
        break;
    }
}

void TProbeDokument::Tabelle(TDC& dc, const TProbeElement& e, int zeichnen) {
    const int spalten = 4;
    // Four column widths come from Prozentbreiten[1]; the row count adds two for the two-row head,
    // so 12 data rows give ZeilenAnzahl 14.
    SpaltenbreitenLaden();
    SpaltenbreitenAusProzent(Prozentbreiten[1], spalten);
    ZeilenAnzahl = e.zeilen + 2;
    SpaltenAnzahl = spalten;
    AktuellerBlock.InnenOben = AktuellerBlock.Oben;
    TabellenRaster(dc, ZeilenAnzahl, spalten, 0);
    // The grid is laid in every pass; only a draw pass on the current page goes on to paint the
    // head, the rows and the rules.
    if (zeichnen != 1 || !AufAktuellerSeite()) {
        return;
    }
    // Texts of the pages are Windows-1252.
    char kopf1[4][20] = {}, kopf2[4][20] = {};
    // Head texts go through Utf8NachAnsi and are copied into 20-byte cells, two head rows of four
    // columns for TabellenkopfZeichnen.
    const char* k1[4] = {"Bauteil", "Fläche", "U-Wert", "Verlust"};
    const char* k2[4] = {"", "m²", "W/(m²K)", "W/K"};
    for (int i = 0; i < 4; ++i) {
        TextKopieren(kopf1[i], 20, Utf8NachAnsi(k1[i]));
        TextKopieren(kopf2[i], 20, Utf8NachAnsi(k2[i]));
    }
    TabellenkopfZeichnen(dc, 2, spalten, kopf1, kopf2);
    const int ausrichtung[4] = {kLinks, kRechts, kRechts, kRechts};
    dc.SelectObject(Gestaltung.Tabelle.Schrift);
    for (int r = 0; r < e.zeilen; ++r) {
        // Values derive from e.wert. With wert 12.5, row 0 gives 12.5, 0.0125 and 468.75 for
        // columns 1 to 3 before ZahlFormatieren; row 1 first adds 1111.11, giving 1123.61.
        double w = e.wert + 1111.11 * r;
        std::snprintf(Zellentexte[0], sizeof Zellentexte[0], " Zeile %d", r + 1);
        ZahlFormatieren(1, w);
        ZahlFormatieren(2, w / 1000.0);
        ZahlFormatieren(3, w * 37.5);
        // Data rows start at table row 2, below the two head rows; r % 2 makes the last argument
        // alternate between 0 and 1.
        ZeileZeichnen(dc, r + 2, spalten, 1, ausrichtung, r % 2);
    }
    RasterlinienZeichnen(dc, ZeilenAnzahl, spalten);
    // Pairs with the SelectObject of the table font above.
    dc.RestoreFont();
}

// After one project title, each section adds five elements: a title, a paragraph, a 12-row table,
// the paragraph twice and an 8-row table, so abschnitte = 3 gives 16 elements. Both tables use
// neueSeite -1.
void ProbeInhalt(TProbeDokument& d, int abschnitte) {
    const std::string absatz = Utf8NachAnsi(
        "Der Nachweis der Wärmedämmung folgt den Angaben des Projekts. Bauteile, deren "
        "Wärmedurchgangskoeffizient die Anforderung überschreitet, sind gesondert "
        "ausgewiesen; die Flächen sind aus den Maßen der Zeichnung ermittelt.");
    TProbeElement titel;
    titel.art = TProbeElement::Projekttitel;
    d.Elemente.push_back(titel);
    for (int i = 0; i < abschnitte; ++i) {
        char t[64];
        std::snprintf(t, sizeof t, "Abschnitt %d", i + 1);
        d.Elemente.push_back(TProbeDokument::TitelBlock(t));
        d.Elemente.push_back(TProbeDokument::TextBlock(absatz));
        d.Elemente.push_back(TProbeDokument::TabellenStueck(12, -1, 12.5 + i));
        d.Elemente.push_back(TProbeDokument::TextBlock(absatz + " " + absatz));
        d.Elemente.push_back(TProbeDokument::TabellenStueck(8, -1, 99990.0 + i));
    }
}
