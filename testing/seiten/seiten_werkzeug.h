// Test tool of the report pages: lays out a document headless and draws its pages into a
// recording (the display list), into PNG images and into one PDF file. Tests assert on the
// display lists; the images are for looking at.
#pragma once

#include "main/report/seitenwerk.h"
#include "platform/kern/dc.h"

#include <string>
#include <vector>

// What was drawn on one page, in page units.
struct TAnzeigeliste {
    std::vector<TDCPrimitiv> primitive;

    std::vector<const TDCPrimitiv*> Texte() const;
    std::vector<const TDCPrimitiv*> Linien() const;   // lines and polylines
    std::vector<const TDCPrimitiv*> Flaechen() const; // fills, rectangles, round rectangles
    // The first text run whose text contains the piece; null when there is none.
    const TDCPrimitiv* TextMit(const std::string& stueck) const;
    bool Enthaelt(const std::string& stueck) const { return TextMit(stueck) != nullptr; }
    // One line per primitive: kind by name ("Linie", "Text", ...), position, font, colours,
    // text. Equal lists give equal texts.
    std::string Beschreibung() const;
};

// The name of a primitive kind as the text dumps give it.
const char* PrimitivName(TPrimitivArt art);
// The bounds of a primitive: its points for lines, polylines and polygons, else its rectangle.
TRect PrimitivGrenzen(const TDCPrimitiv& p);
// The primitives of a page list whose bounds lie inside the rectangle (with `toleranz` units
// to spare on every side).
TAnzeigeliste PrimitiveIn(const TAnzeigeliste& seite, const TRect& r, int toleranz = 2);
// The primitives of block i of a laid-out document: its page is drawn into a recording and the
// primitives inside the block's outer and inner rectangles are returned (the page frame,
// header and footer, and the other blocks are left out). The shown page is put back.
TAnzeigeliste BlockPrimitive(TBerichtSeiten& dok, int block);

// Init and measure pass on the reference metrics.
void SeitenLayout(TBerichtSeiten& dok);
// Draw pass of every page into a recording.
std::vector<TAnzeigeliste> SeitenAufzeichnen(TBerichtSeiten& dok);
// Every page as "<praefix>-<seite>.png" at the given scale (image pixels per page unit),
// with the display list of each page. False when a file could not be written.
bool SeitenAlsPNG(TBerichtSeiten& dok, const std::string& praefix, int skala,
                  std::vector<TAnzeigeliste>* listen = nullptr);
// Every page into one PDF file, with the display list of each page.
bool SeitenAlsPDF(TBerichtSeiten& dok, const std::string& pfad,
                  std::vector<TAnzeigeliste>* listen = nullptr);
// The text of one page (from 1) of a PDF file, as pdftotext gives it; empty when the tool is
// missing.
std::string PdfSeitenText(const std::string& pfad, int seite);
// The text of pages 1 to `seiten` of a PDF file as one flowing text: every run of white space
// (line and page breaks included) becomes one blank. Empty when the tool is missing.
std::string PdfFliesstext(const std::string& pfad, int seiten);
// The text runs of every page, or of page `seite` (from 1), in drawing order.
std::vector<std::string> SeitenTexte(const std::vector<TAnzeigeliste>& seiten, int seite = 0);
// The text with every run of blanks, tabs and line breaks as one blank, and none in front.
std::string LeerraumFalten(const std::string& text);
// The text runs of all pages as one flowing text, as the program wrote them (Windows-1252):
// runs joined by a blank, then LeerraumFalten, so that a sentence broken over lines reads as
// one.
std::string SeitenFliesstext(const std::vector<TAnzeigeliste>& seiten);
// True when one text run is exactly `text`.
bool HatText(const std::vector<std::string>& texte, const std::string& text);
