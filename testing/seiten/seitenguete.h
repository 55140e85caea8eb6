// Quality of printed pages, read from their display lists: what a consultant could not hand to a
// client. Each finding names the page, the text run and what is wrong with it.
#pragma once

#include "testing/seiten/seiten_werkzeug.h"

#include <string>
#include <vector>

struct TSeitenbefund {
    int seite = 0; // from 1
    std::string art;
    std::string text; // the run (UTF-8 for messages)
};

struct TGueteRahmen {
    TRect seite; // the page frame; every text run lies inside it
    char tausend = '.';
    char dezimal = ',';
    // The header and footer bands (texts there are not page content).
    int kopfBis = 0;
    int fussAb = 0;
};

// The page frame and bands of a laid-out document, with the separators it prints.
TGueteRahmen GueteRahmen(const TBerichtSeiten& dok);

// Findings of one page:
//  "ausserhalb": a text run beyond the page frame;
//  "ueberlappt": two text runs drawn over each other;
//  "linie": a text run crossed by a straight rule (a cell border it runs over, a rule through
//           it);
//  "zeichen": a format left over ("%5.1lf"), "&[", "-999", a negative zero, "nan", "inf" in a run;
//  "zahl": a number that does not read with the document's separators;
//  "leer": no content below the page's header.
std::vector<TSeitenbefund> SeitePruefen(const TAnzeigeliste& seite, int nummer,
                                        const TGueteRahmen& rahmen);
// Every page of a document.
std::vector<TSeitenbefund> SeitenPruefen(const std::vector<TAnzeigeliste>& seiten,
                                         const TGueteRahmen& rahmen);
// One line per finding.
std::string BefundeText(const std::vector<TSeitenbefund>& befunde);

// The lines of a page as read: text runs whose vertical centres lie within half a run's height
// of the line's first run, joined left to right as drawn (UTF-8, Greek letters of the symbol
// face as such).
std::vector<std::string> SeitenZeilen(const TAnzeigeliste& seite);

// True when a line of one of the pages (SeitenZeilen) holds the UTF-8 piece.
bool ZeileEnthaelt(const std::vector<TAnzeigeliste>& seiten, const std::string& utf8);

// The lines of all pages (SeitenZeilen) as one flowing text in UTF-8, joined by a blank, then
// LeerraumFalten: a sentence broken over lines reads as one.
std::string ZeilenFliesstext(const std::vector<TAnzeigeliste>& seiten);

// The program's formula texts in plain-letter stand-ins where the pages set signs, indexes and
// units ("DeltaQil", "Summe(", "Psi_g", "e_P", "[W/(m*K)]", "W/m²K", ...), any index written
// with an underscore after a letter, a "*" written for a product within a text run ("(Qh +
// Qw)*eP", "0,76 * Ve"; a footnote star is none), formula marks that reached a page undrawn, and
// signs set on the page (a letter with its lowered index, a Greek letter of the symbol face with
// the letters run on to it) that the sign table of main/report/formelzeichen.h does not hold:
// "schreibweise" findings, one per line and stand-in. Entered texts may hold such words; the
// check is for documents whose entered texts do not.
std::vector<TSeitenbefund> SchreibweisenPruefen(const std::vector<TAnzeigeliste>& seiten);

// The height of the smallest text run with ink on the pages (its extent, page units); 0 where
// there is none. A page set in a font smaller than its document's others is hard to read.
int KleinsteTexthoehe(const std::vector<TAnzeigeliste>& seiten);

// A quantity of the model a document prints, by its name for the findings.
struct TGedruckteGroesse {
    std::string name;
    double wert = 0;
};
// The quantities that read in more than one rounding on the pages of one document ("1,7868" on
// one page, "1,79" on the next): "rundung" findings, one per quantity. A number counts as the
// quantity's when it is the value rounded to 0 to 4 decimals (with or without thousands dots)
// and has at least three significant digits, so that short numbers of other quantities do not
// count.
std::vector<TSeitenbefund> RundungenPruefen(const std::vector<TAnzeigeliste>& seiten,
                                            const std::vector<TGedruckteGroesse>& groessen);
