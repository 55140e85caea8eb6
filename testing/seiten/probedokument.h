// A synthetic report document for tests and benchmarks of the page engine: a sequence of
// title, text, fixed-height and table blocks, laid out and drawn like any document.
#pragma once

#include "main/report/seitenwerk.h"

#include <string>
#include <vector>

struct TProbeElement {
    enum TArt { Titel, Text, Hoehe, Tabelle, Projekttitel, Projektdaten };
    TArt art = Text;
    std::string text;  // title and text blocks; label of a fixed-height block
    int hoehe = 0;     // fixed-height blocks
    int zeilen = 0;    // table pieces: data rows below a two-row head
    int neueSeite = 0; // table pieces: > 0 begins the next page; < 0 moves whole by the fit test
    double wert = 0;   // table pieces: the first row's number, each further row + 1111.11
};

class TProbeDokument : public TBerichtSeiten {
public:
    std::vector<TProbeElement> Elemente;
    int DokumentBlockart = 3;
    TProjektangaben Angaben;
    // Counts how often the draw pass called a routine, per block index.
    std::vector<int> Gezeichnet;

    // A document without a cover page unless told otherwise.
    TProbeDokument() { Ausgabeart = 3; }

    void SeitenAusgeben(TDC& dc, TRect& rect, int zeichnen) override;
    TProjektangaben Projektangaben() override { return Angaben; }

    // Layout in one go: init and measure pass.
    void Layout() {
        LayoutInitialisieren();
        LayoutBerechnen();
    }

    static TProbeElement TitelBlock(std::string t) { return {TProbeElement::Titel, std::move(t)}; }
    static TProbeElement TextBlock(std::string t) { return {TProbeElement::Text, std::move(t)}; }
    static TProbeElement HoehenBlock(int h, std::string t = {}) {
        return {TProbeElement::Hoehe, std::move(t), h};
    }
    static TProbeElement TabellenStueck(int zeilen, int neueSeite, double wert = 1.5) {
        return {TProbeElement::Tabelle, {}, 0, zeilen, neueSeite, wert};
    }

private:
    void Element(TDC& dc, const TProbeElement& e, int zeichnen);
    void Tabelle(TDC& dc, const TProbeElement& e, int zeichnen);
};

// A document of n pages' worth of mixed blocks: titles, paragraphs and table pieces.
void ProbeInhalt(TProbeDokument& d, int abschnitte);
