// What the EnEV proof keeps in its report window between blocks and passes: the text buffer of
// the headings and cover blocks, the text of the text blocks, the description read for this
// pass, and the contents entries.
//
// Contents entries are written right after each section's heading in every pass; the contents
// page is drawn before the sections and shows the entries of the last complete measure pass.
// The entries of a pass are dropped at the start of the next one, so that a section that left
// the document never lingers on the contents page with an old page number.
#pragma once

#include "main/report/datenwindow.h"
#include "model/beschreibung.h"

#include <string>
#include <vector>

class TProjekt;

struct TInhaltseintrag {
    std::string Titel; // Windows-1252
    // Page of the section's heading in the document (from 1). The contents page adds the
    // document's first page number when it draws, so that the number printed follows the
    // first page number of the draw pass even on the very first layout.
    int Seite = 0;
};

struct TNachweisZustand : TDokumentzustand {
    std::string Textpuffer;       // headings and cover blocks
    std::string Anforderungstext; // text blocks
    // Contents entries written in the running pass, and those of the last complete measure
    // pass (what the contents page prints).
    std::vector<TInhaltseintrag> Inhalt;
    std::vector<TInhaltseintrag> InhaltGezeigt;
    bool Messlauf = false; // the running pass measures (set by the writers of entries)
    // The project description, read once per pass.
    TBeschreibung Beschreibung;
    bool BeschreibungGelesen = false;

    void PassBeginnen(int zeichnen) override;
};

TNachweisZustand& Nachweiszustand(TDatenWindow& w);

// Adds a contents entry with the page of the block emitted last (the section's heading); call
// it in every pass with the pass's draw flag.
void InhaltEintragen(TDatenWindow& w, const std::string& titel, int zeichnen);

// The current variant of the open project (null when no project is open).
TProjekt* NachweisVariante();

// The project description as last saved (the project's copy when its file cannot be read).
const TBeschreibung& NachweisBeschreibung(TDatenWindow& w);

// A text block: the text drawn in the comment font over the block's width, then black text.
void TextAusgeben(TDatenWindow& w, TDC& dc, const std::string& text, int zeichnen);
// A heading block: the text in the title font and colour.
void TitelAusgeben(TDatenWindow& w, TDC& dc, const std::string& text, int zeichnen);
// A text block whose text the window keeps as its requirement text; an empty text makes no
// block.
void AnforderungstextAusgeben(TDatenWindow& w, TDC& dc, const std::string& text, int zeichnen);
// A heading block whose text the window keeps in its text buffer.
void TitelpufferAusgeben(TDatenWindow& w, TDC& dc, const std::string& text, int zeichnen);

// A string of the string table (Windows-1252).
std::string NText(unsigned id);
// A UTF-8 literal in the system's encoding.
std::string Ansi(const char* utf8);
