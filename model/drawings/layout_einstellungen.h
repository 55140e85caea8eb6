// The layout records of the report pages besides the page and graphics records of
// layout_grafik.h: header and footer texts, number format, company logo, address lines, page
// frame, background colours and the fifteen fonts of the pages. Each reads and writes one
// section of the layout INI files chosen as TIniEinstellungenGroessen describes.
#pragma once

#include "model/drawings/layout_grafik.h"

// Section [Kopf/Fußzeile]: the header and footer texts and the formats of their
// placeholders (index 0 to 4 each). Texts read at most 99 characters.
class TBtKopfzeileGroessen : public TIniEinstellungenGroessen {
public:
    int Seite = 0;
    int Datum = 0;
    int DateiDatum = 0;
    char TextKopfzeileL[101] = {};
    char TextFusszeileL[101] = {};
    char TextKopfzeileM[101] = {};
    char TextFusszeileM[101] = {};
    char TextKopfzeileR[101] = {};
    char TextFusszeileR[101] = {};

    void Lesen(bool global, bool projekt) override;
    bool Schreiben(bool global, bool projekt) override;
};

// Section [Zahlendarstellung]: the separators of the number formatter (one character each)
// and the limit from which numbers in tables are printed in exponential form.
class TZahlenDarstellungGroessen : public TIniEinstellungenGroessen {
public:
    char sThousand[2] = {};
    char sDecimal[2] = {};
    long ExponentLimit = 100000;

    void Lesen(bool global, bool projekt) override;
    bool Schreiben(bool global, bool projekt) override;
    // Hands the separators to the number formatter.
    void Anwenden() const;
};

// Section [Logo]: whether, where and which company logo is drawn.
class TLogoGroessen : public TIniEinstellungenGroessen {
public:
    int LogoInclude = 0;
    int Plazierung = 1;   // 0 on the first page only, any other value on every page
    int Orientierung = 0; // 0 left, 1 centred, 2 right
    char LogoFilename[260] = {};

    void Lesen(bool global, bool projekt) override;
    bool Schreiben(bool global, bool projekt) override;
};

// Section [Adresse]: five address lines of at most 79 characters.
class TAdressGroessen : public TIniEinstellungenGroessen {
public:
    char Zeile[5][80] = {};

    void Lesen(bool global, bool projekt) override;
    bool Schreiben(bool global, bool projekt) override;
};

// Section [Seitenrahmen]: the kind of page frame (0 rectangle, 1 rectangle with logo band,
// 2 rounded, 3 rounded with logo band), its colour and pen width.
class TRahmenGroessen : public TIniEinstellungenGroessen {
public:
    int Rahmenart = 0;
    TColor Farbe = TColor(0);
    int Stiftdicke = 1;

    void Lesen(bool global, bool projekt) override;
    bool Schreiben(bool global, bool projekt) override;
};

// Section [Unterlegung]: the background colours of the title page, of project and component
// heads, of table and graphic heads, and of text blocks.
class TUnterlegungsGroessen : public TIniEinstellungenGroessen {
public:
    TColor Farben[4] = {TColor(0), TColor(0), TColor(0), TColor(0)};

    void Lesen(bool global, bool projekt) override;
    bool Schreiben(bool global, bool projekt) override;
};

// The fifteen fonts of the report pages, in the order of their keys in [BauteilText].
enum TBerichtSchrift : int {
    SchriftTabellenKopf = 0,
    SchriftSymbol, // the table head font with the face "Symbol"
    SchriftTabelle,
    SchriftTabellenKopfVertikal, // turned by 90°, reading upwards
    SchriftEinheiten,
    SchriftKommentar,
    SchriftWarnung,
    SchriftFussnote,
    SchriftTitel,
    SchriftBeschriftung,
    SchriftKopfzeile,
    SchriftFusszeile,
    SchriftFormel,
    SchriftFormelIndex,  // the formula font, 4 units smaller
    SchriftFormelSymbol, // the formula font with the face "Symbol"
    AnzahlBerichtSchriften
};

// Section [BauteilText]: the fonts of the pages with their text colours and the background
// colour of tables. The symbol font takes the colour of the table heads, the formula index
// and symbol fonts the colour of the formula font.
class TBtTextGroessen : public TIniEinstellungenGroessen {
public:
    LOGFONT lf[AnzahlBerichtSchriften];
    TFont Schrift[AnzahlBerichtSchriften];
    TColor Farbe[AnzahlBerichtSchriften];
    TColor TabellenHintergrund = TColor(225, 225, 225);

    // The largest font height (either sign) and width reading and the layout dialog accept,
    // in page units (72 points).
    static constexpr int kSchrifthoeheGroesst = 96;

    TBtTextGroessen();

    // Limits a font description read from a file: height to kSchrifthoeheGroesst, angles to
    // one turn, weight to 0 .. 1000; the width is the face's own (0).
    static void SchriftBegrenzen(LOGFONT& lf);
    // What the pages are laid out for, the one bound of a font that reading, writing and the
    // layout dialog apply: SchriftBegrenzen, and the font's own angle (the vertical table
    // heads upright, every other font level). A width or angle the pages do not plan for
    // would set text beside or off the page.
    static void SchriftVorgeben(int schrift, LOGFONT& lf);

    // The INI key of a font.
    static const char* Schluessel(int schrift);

    // Replaces a font's description and rebuilds the font.
    void SchriftSetzen(int schrift, const LOGFONT* neu);
    void TabellenKopfSetzen(const LOGFONT* l) { SchriftSetzen(SchriftTabellenKopf, l); }
    void SymbolSetzen(const LOGFONT* l) { SchriftSetzen(SchriftSymbol, l); }
    void TabelleSetzen(const LOGFONT* l) { SchriftSetzen(SchriftTabelle, l); }
    void TabellenKopfVertikalSetzen(const LOGFONT* l) {
        SchriftSetzen(SchriftTabellenKopfVertikal, l);
    }
    void EinheitenSetzen(const LOGFONT* l) { SchriftSetzen(SchriftEinheiten, l); }
    void KommentarSetzen(const LOGFONT* l) { SchriftSetzen(SchriftKommentar, l); }
    void WarnungSetzen(const LOGFONT* l) { SchriftSetzen(SchriftWarnung, l); }
    void FussnoteSetzen(const LOGFONT* l) { SchriftSetzen(SchriftFussnote, l); }
    void TitelSetzen(const LOGFONT* l) { SchriftSetzen(SchriftTitel, l); }
    void BeschriftungSetzen(const LOGFONT* l) { SchriftSetzen(SchriftBeschriftung, l); }
    void KopfzeileSetzen(const LOGFONT* l) { SchriftSetzen(SchriftKopfzeile, l); }
    void FusszeileSetzen(const LOGFONT* l) { SchriftSetzen(SchriftFusszeile, l); }
    void FormelSetzen(const LOGFONT* l) { SchriftSetzen(SchriftFormel, l); }
    void FormelIndexSetzen(const LOGFONT* l) { SchriftSetzen(SchriftFormelIndex, l); }
    void FormelSymbolSetzen(const LOGFONT* l) { SchriftSetzen(SchriftFormelSymbol, l); }

    // The derived fonts from their bases: the symbol font from the table head font, the
    // formula index and symbol fonts from the formula font.
    void AbgeleiteteBilden();

    // The INI value of a font description with a colour.
    static std::string VorgabeBilden(const LOGFONT* lf, TColor farbe);

    void Lesen(bool global, bool projekt) override;
    bool Schreiben(bool global, bool projekt) override;
};
