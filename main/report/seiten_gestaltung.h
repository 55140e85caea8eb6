// The layout values that the page engine reads while it lays out and draws report pages:
// margins and page switches, logo band, page frame, background colours, the number limit of
// fixed-point output and the fonts of the page furniture. The report window fills it from its
// layout records before every pass; until then it holds what reading missing INI sections
// gives.
#pragma once

#include "model/drawings/layout_einstellungen.h"
#include "platform/kern/gdi.h"

// A font of the report pages with its text colour.
struct TSeitenSchrift {
    LOGFONT lf{};
    TColor Farbe = TColor::Black;
    TFont Schrift;

    TSeitenSchrift() = default;
    TSeitenSchrift(const char* face, int hoehe, int gewicht, int kursiv, int winkel = 0,
                   TColor farbe = TColor::Black);
    // New description: the font object follows.
    void Setzen(const LOGFONT& neu);
};

struct TSeitenGestaltung {
    // [Seitenlayout]: margins in page units and the switches.
    int Oben = 24;
    int Unten = 30;
    int Links = 30;
    int Rechts = 30;
    int Seitenumrandung = 1;
    int Kopfzeile = 0;
    int Fusszeile = 0;
    int FeuchteDaten = 1;

    // [Logo]
    int LogoInclude = 0;
    int Plazierung = 1;
    int Orientierung = 0;

    // [Seitenrahmen]
    int Rahmenart = 0;
    TColor RahmenFarbe = TColor(255, 0, 0);
    int Stiftdicke = 1;

    // [Unterlegung]: title page, project and component heads, table heads, text blocks.
    TColor Farben[4] = {TColor(225, 225, 225), TColor(225, 225, 225), TColor(225, 225, 225),
                        TColor(225, 225, 225)};

    // [Zahlendarstellung]
    long ExponentLimit = 100000;

    // The fifteen fonts of [BauteilText] by their number (TBerichtSchrift), with their colours.
    // Block routines select them through TBerichtSeiten::SchriftWaehlen, by number or by key.
    TSeitenSchrift Schriften[AnzahlBerichtSchriften];
    TSeitenGestaltung();
    // A font by number; a number outside 0..14 gives the Tabelle font.
    const TSeitenSchrift& Schrift(int schrift) const;
    // A font by its key in [BauteilText] ("TabellenKopf", "Symbol", "Tabelle",
    // "TabellenKopfVertikal", "Einheiten", "Kommentar", "Warnung", "Fußnote" (also "Fussnote",
    // UTF-8 or Windows-1252), "Titel", "Beschriftung", "Kopfzeile", "Fusszeile", "Formel",
    // "FormelIndex", "FormelSymbol"), case-insensitive; -1 for an unknown name.
    static int SchriftNummer(const char* name);
    // Sets one of the fifteen; the named copies below follow.
    void SchriftSetzen(int schrift, const LOGFONT& lf, TColor farbe);

    // Named copies of the fonts the engine's own primitives draw with.
    TSeitenSchrift TabellenKopf{"Arial", -12, 700, 0};
    TSeitenSchrift Tabelle{"Arial", -12, 400, 0};
    TSeitenSchrift TabellenKopfVertikal{"Arial", 12, 400, 0, 900};
    TSeitenSchrift Kommentar{"Arial", -12, 400, 0};
    TSeitenSchrift Titel{"Arial", -20, 700, 1};
    TSeitenSchrift Kopfzeile_{"Arial", -16, 700, 0};
    TSeitenSchrift Fusszeile_{"Arial", -16, 700, 0};
};
