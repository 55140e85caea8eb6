/*
 * Builds the rows of the project dialog's two trees from a variant and maps rows to records and
 * back. HuellLaufen and AufbauLaufen each produce the rows of one tree in display order.
 * HuellZeilen and AufbauZeilen turn those rows into texts, and AufbauAuswahl, HuellAuswahl and
 * HuellZeile count along the same walks, so a row index means the same thing in each of them.
 * AufbauZeile computes a build-up row by arithmetic instead of walking. Fixed texts come from a
 * table of Windows-1252 strings built on first use and from the string table.
 */
#include "main/shell/projekt_baeume.h"

#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/platziert_name.h"
#include "model/projekt.h"
#include "platform/kern/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Texts of the rows in Windows-1252, converted once.
struct TZeilenTexte {
    std::string fassade = Utf8NachAnsi("Fassade");
    std::string aussenluft = Utf8NachAnsi("Hüllfläche Außenluft");
    // Indexed by the facade's Erdreich value 0 to 6; the first three values share one text.
    std::string erdreich[7] = {
        Utf8NachAnsi("Bodenplatte auf Erdreich"), Utf8NachAnsi("Bodenplatte auf Erdreich"),
        Utf8NachAnsi("Bodenplatte auf Erdreich"), Utf8NachAnsi("Aufgeständerte Bodenplatte"),
        Utf8NachAnsi("Beheizter Keller"),         Utf8NachAnsi("Unbeheizter Keller"),
        Utf8NachAnsi("Teiweise beheizter Keller")};
    std::string raum[3] = {Utf8NachAnsi("Hüllfläche zu unbeheiztem Raum"),
                           Utf8NachAnsi("Hüllfläche zu niedrig beheiztem Raum"),
                           Utf8NachAnsi("Hüllfläche zu unbeheiztem Glasvorbau")};
    std::string trennwand = Utf8NachAnsi("Gebäudetrennwand");
    // Indexed by a ground component type's Erdreichart, 0 to 3.
    std::string erdbauteil[4] = {Utf8NachAnsi("Bodenplatte"),
                                 Utf8NachAnsi("Aufgeständerte Bodenplatte"),
                                 Utf8NachAnsi("Kellerwand"), Utf8NachAnsi("Kellerdecke")};
    std::string deltaU = " + DeltaU";
};

// Built on first use, so the UTF-8 conversions run once per program run rather than once per row.
const TZeilenTexte& Texte() {
    static const TZeilenTexte t;
    return t;
}

// Record names are fixed-size char arrays that need not end in a NUL; strnlen stops at the field
// size, so a full 30-byte name gives 30 characters.
std::string Name(const char* feld, std::size_t groesse) {
    return std::string(feld, strnlen(feld, groesse));
}

// The 64-byte buffer bounds the output; snprintf cuts a longer result instead of overrunning it.
std::string Zahl(const char* format, double wert) {
    char text[64];
    std::snprintf(text, sizeof text, format, wert);
    return text;
}

// Kind names from the string table: singular 7137-7145, plural 7157-7165.
const std::string& ArtName(int art) {
    static std::string namen[9];
    static bool geladen = false;
    if (!geladen) {
        for (int i = 0; i < 9; ++i) {
            namen[i] = LadeText(UINT(7137 + i));
        }
        // The table counts as loaded only when the first text came back non-empty, so a failed
        // load is retried on the next call instead of caching empty names.
        geladen = !namen[0].empty();
    }
    // Kinds outside 0 to 8 take the nearest end: -2 gives the first name and 12 the last.
    return namen[std::clamp(art, 0, 8)];
}

std::string GruppenName(int gruppe) {
    // Group 9 and above is the window header and uses text 7087, the same text as the kind cell of
    // a window row.
    return gruppe >= 9 ? LadeText(7087) : LadeText(UINT(7157 + gruppe));
}

// One row of the envelope tree and what it shows.
struct THuellEintrag {
    // One of HUELL_FASSADE, HUELL_PBAUTEIL or HUELL_PFENSTER; it tells which record type satz
    // points to, and the callers cast by it.
    int art; // HUELL_...
    void* satz;
};

// Rows of the envelope tree in order, as the filling writes them.
template <class F> void HuellLaufen(const TProjekt& v, F&& zeile) {
    // Emits the row of one placed item if its record exists and returns the list of items placed
    // into it. A Typ above 8 means a window, anything else a component. A record that cannot be
    // found yields no row and null.
    auto element = [&](const TTypNummer& t, int ebene) {
        if (t.Typ > 8) {
            if (TPFenster* f = v.PFensterSuchen(t.Nummer)) {
                zeile(THuellEintrag{HUELL_PFENSTER, f}, ebene);
                return &f->Einbauten;
            }
        } else if (TPBauteil* b = v.PBauteilSuchen(t.Nummer)) {
            zeile(THuellEintrag{HUELL_PBAUTEIL, b}, ebene);
            return &b->Einbauten;
        }
        return static_cast<TSListImp<TTypNummer>*>(nullptr);
    };
    // Number of the item's host; -1 marks an item placed directly on the facade. A record that
    // cannot be found gives 0, so that item is skipped at the facade level.
    auto traeger = [&](const TTypNummer& t) {
        if (t.Typ > 8) {
            const TPFenster* f = v.PFensterSuchen(t.Nummer);
            return f ? int(f->Traeger.Nummer) : 0;
        }
        const TPBauteil* b = v.PBauteilSuchen(t.Nummer);
        return b ? int(b->Traeger.Nummer) : 0;
    };
    // Rows are emitted whatever the fold state, so a row index does not change when a facade or an
    // item is folded.
    for (TFassade* f : *v.Fassaden) {
        zeile(THuellEintrag{HUELL_FASSADE, f}, 0);
        for (int i = 0; i < f->Elemente.GetItemsInContainer(); ++i) {
            const TTypNummer t = f->Elemente[i];
            // Items with a host are listed under that host, not at the facade's level.
            if (traeger(t) != -1) {
                continue;
            }
            const TSListImp<TTypNummer>* unter = element(t, 1);
            if (!unter) {
                continue;
            }
            // Only two levels are walked: the list returned for a level-2 item is ignored, so
            // items inside it get no rows.
            for (int k = 0; k < unter->GetItemsInContainer(); ++k) {
                element((*unter)[k], 2);
            }
        }
    }
}

// One row of the build-up tree.
struct TAufbauEintrag {
    int gruppe = -1;
    TRBauteil* bauteil = nullptr;
    TRFenster* fenster = nullptr;
};

template <class F> void AufbauLaufen(const TProjekt& v, F&& zeile) {
    // Headers are emitted before each component, covering every group up to that component's group
    // that has not appeared yet. Groups 0, 0, 2 give H0, b, b, H1, H2, b.
    int naechste = 0; // the next group whose header is still to come
    for (TRBauteil* b : *v.Bauteile) {
        const int g = AufbauGruppe(b->Bauteilart);
        for (; naechste <= g; ++naechste) {
            zeile(TAufbauEintrag{naechste, nullptr, nullptr});
        }
        zeile(TAufbauEintrag{-1, b, nullptr});
    }
    // The remaining headers follow, up to header 9, which heads the window types. Groups that no
    // component reached still show an empty header.
    for (; naechste <= 9; ++naechste) {
        zeile(TAufbauEintrag{naechste, nullptr, nullptr});
    }
    for (TRFenster* f : *v.Fenster) {
        zeile(TAufbauEintrag{-1, nullptr, f});
    }
}

} // namespace

// The group is the kind itself, clamped to 0 to 8, so kind 11 falls in group 8.
int AufbauGruppe(int bauteilart) {
    return std::clamp(bauteilart, 0, 8);
}

std::string PBauteilFlaecheText(const TPBauteil& b, bool& negativ) {
    // An expanded row shows the net area A and a collapsed one the gross area A_Brutto.
    // HuellZeileAufklappen rewrites the cell when the state flips.
    const double a = b.BaumZustand ? b.A : b.A_Brutto;
    negativ = a < 0;
    std::string text = Zahl("%3.2lf", a);
    return b.InHuellflaeche ? text : "(" + text + ")";
}

std::string PFensterFlaecheText(const TPFenster& f, bool& negativ) {
    const double a = f.BaumZustand ? f.A : f.A_Brutto;
    negativ = a < 0;
    std::string text = Zahl("%3.2lf", a);
    return f.InHuellflaeche ? text : "(" + text + ")";
}

TBaumZeilenText HuellflaecheZeile(const TFassade& f) {
    const TZeilenTexte& t = Texte();
    TBaumZeilenText z;
    z.ebene = 0;
    z.zellen[0] = Name(f.Name, sizeof f.Name);
    switch (f.Art) {
    case 0:
        z.zellen[2] = f.IstFassade ? t.fassade : t.aussenluft;
        break;
    case 1:
        if (f.Erdreich <= 6) {
            // Erdreich values below 0 use the first text; values above 6 leave the kind cell
            // empty.
            z.zellen[2] = t.erdreich[std::max<int>(f.Erdreich, 0)];
        }
        break;
    case 2:
        if (f.UnbeheizterRaum >= 0 && f.UnbeheizterRaum <= 2) {
            z.zellen[2] = t.raum[f.UnbeheizterRaum];
        }
        break;
    case 3:
        z.zellen[2] = t.trennwand;
        break;
    default:
        break;
    }
    z.zellen[3] = Zahl("%3.2lf", f.A);
    if (f.A < 0) {
        z.rot |= 1u << 2;
    }
    // Facade rows always carry a fold state of 0 or 1, which ZeilenSchreiben applies once the rows
    // below exist.
    z.aufgeklappt = f.BaumZustand ? 1 : 0;
    return z;
}

TBaumZeilenText PBauteilZeile(const TPBauteil& b, int ebene, const TProjekt* v) {
    TBaumZeilenText z;
    z.ebene = ebene;
    // With the variant, the name comes from PlatziertName; without it, the raw record name is
    // shown.
    z.zellen[0] = v ? PlatziertName(*v, b) : Name(b.Name, sizeof b.Name);
    z.zellen[1] = Name(b.Kurzname, sizeof b.Kurzname);
    if (b.Typ) {
        // Ground components (kind 5) show the ground-contact subtype instead of the kind name; a
        // subtype outside 0 to 3 leaves the cell empty.
        if (b.Typ->Bauteilart == 5) {
            if (b.Typ->Erdreichart >= 0 && b.Typ->Erdreichart <= 3) {
                z.zellen[2] = Texte().erdbauteil[b.Typ->Erdreichart];
            }
        } else {
            z.zellen[2] = ArtName(b.Typ->Bauteilart);
        }
    }
    bool negativ = false;
    z.zellen[3] = PBauteilFlaecheText(b, negativ);
    if (negativ) {
        z.rot |= 1u << 3;
    }
    z.aufgeklappt = b.BaumZustand ? 1 : 0;
    return z;
}

TBaumZeilenText PFensterZeile(const TPFenster& f, int ebene, const TProjekt* v) {
    TBaumZeilenText z;
    z.ebene = ebene;
    z.zellen[0] = v ? PlatziertName(*v, f) : Name(f.Name, sizeof f.Name);
    z.zellen[1] = Name(f.Kurzname, sizeof f.Kurzname);
    z.zellen[2] = LadeText(7087);
    bool negativ = false;
    z.zellen[3] = PFensterFlaecheText(f, negativ);
    if (negativ) {
        z.rot |= 1u << 2;
    }
    z.aufgeklappt = f.BaumZustand ? 1 : 0;
    return z;
}

std::vector<TBaumZeilenText> AufbauZeilen(const TProjekt& v) {
    std::vector<TBaumZeilenText> zeilen;
    AufbauLaufen(v, [&](const TAufbauEintrag& e) {
        TBaumZeilenText z;
        if (e.gruppe >= 0) {
            z.ebene = 0;
            z.zellen[0] = GruppenName(e.gruppe);
            // Only group headers keep a fold state, read from the variant's BaumZustand entry for
            // groups 0 to 9; type rows leave aufgeklappt at -1.
            z.aufgeklappt = v.BaumZustand[e.gruppe] ? 1 : 0;
        } else if (e.bauteil) {
            z.ebene = 1;
            z.zellen[0] = Name(e.bauteil->Name, sizeof e.bauteil->Name);
            z.zellen[1] = Zahl("%4.3lf", e.bauteil->U);
        } else {
            z.ebene = 1;
            z.zellen[0] = Name(e.fenster->Name, sizeof e.fenster->Name);
            z.zellen[1] = Zahl("%4.3lf", e.fenster->U_w);
            if (e.fenster->U_wVerfahren == 1) {
                z.zellen[1] += Texte().deltaU;
            }
        }
        zeilen.push_back(std::move(z));
    });
    return zeilen;
}

std::vector<TBaumZeilenText> HuellZeilen(const TProjekt& v) {
    std::vector<TBaumZeilenText> zeilen;
    HuellLaufen(v, [&](const THuellEintrag& e, int ebene) {
        switch (e.art) {
        case HUELL_FASSADE:
            // The casts follow the art that HuellLaufen set; any art other than facade or
            // component is taken as a window.
            zeilen.push_back(HuellflaecheZeile(*static_cast<TFassade*>(e.satz)));
            break;
        case HUELL_PBAUTEIL:
            zeilen.push_back(PBauteilZeile(*static_cast<TPBauteil*>(e.satz), ebene, &v));
            break;
        default:
            zeilen.push_back(PFensterZeile(*static_cast<TPFenster*>(e.satz), ebene, &v));
            break;
        }
    });
    return zeilen;
}

int AufbauZeile(const TProjekt& v, int schluessel, int art) {
    const int anzahl = v.Bauteile->GetItemsInContainer();
    switch (art) {
    case AUFBAU_GRUPPE: {
        // Keys 0 to 9 only; 9 is the window header.
        if (schluessel < 0 || schluessel > 9) {
            return -1;
        }
        int davor = 0;
        for (TRBauteil* b : *v.Bauteile) {
            davor += AufbauGruppe(b->Bauteilart) < schluessel ? 1 : 0;
        }
        // A header's row is its group number plus the components in lower groups, which matches
        // AufbauLaufen when Bauteile is ordered by group. Groups 0, 0, 2 with key 2 give 2 + 2 =
        // 4: H0, b, b, H1, then H2.
        return schluessel + davor;
    }
    case AUFBAU_BAUTEIL:
        for (int p = 0; p < anzahl; ++p) {
            const TRBauteil* b = (*v.Bauteile)[p];
            if (b->TypNummer == schluessel) {
                // A component at list position p in group g comes after g + 1 headers and p
                // components, so it sits at row g + p + 1. Position 2 in group 2 gives row 5.
                return AufbauGruppe(b->Bauteilart) + p + 1;
            }
        }
        return -1;
    case AUFBAU_FENSTER:
        for (int j = 0; j < v.Fenster->GetItemsInContainer(); ++j) {
            if ((*v.Fenster)[j]->TypNummer == schluessel) {
                // Windows follow all components and the ten headers, so with 3 components the
                // first window is row 13.
                return anzahl + 10 + j;
            }
        }
        return -1;
    default:
        return -1;
    }
}

TAufbauAuswahl AufbauAuswahl(const TProjekt& v, int zeile) {
    TAufbauAuswahl a;
    if (zeile < 0) {
        return a;
    }
    int nr = 0;
    AufbauLaufen(v, [&](const TAufbauEintrag& e) {
        // Every row of the walk is counted; a row past the end leaves all fields at their empty
        // defaults.
        if (nr++ == zeile) {
            a.gruppe = e.gruppe;
            a.bauteil = e.bauteil;
            a.fenster = e.fenster;
        }
    });
    return a;
}

int HuellZeile(const TProjekt& v, int nummer, int art) {
    int nr = 0;
    int gefunden = -1;
    HuellLaufen(v, [&](const THuellEintrag& e, int) {
        // Only the first match is kept, but the counter still runs to the end of the walk.
        if (gefunden < 0 && e.art == art) {
            const int n = art == HUELL_FASSADE    ? static_cast<TFassade*>(e.satz)->Nummer
                          : art == HUELL_PBAUTEIL ? static_cast<TPBauteil*>(e.satz)->Nummer
                                                  : static_cast<TPFenster*>(e.satz)->Nummer;
            if (n == nummer) {
                gefunden = nr;
            }
        }
        ++nr;
    });
    return gefunden;
}

THuellAuswahl HuellAuswahl(const TProjekt& v, int zeile) {
    THuellAuswahl a;
    if (zeile < 0) {
        return a;
    }
    int nr = 0;
    HuellLaufen(v, [&](const THuellEintrag& e, int) {
        // A negative or too large row sets no pointer; an existing row sets exactly one.
        if (nr++ != zeile) {
            return;
        }
        switch (e.art) {
        case HUELL_FASSADE:
            a.fassade = static_cast<TFassade*>(e.satz);
            break;
        case HUELL_PBAUTEIL:
            a.bauteil = static_cast<TPBauteil*>(e.satz);
            break;
        default:
            a.fenster = static_cast<TPFenster*>(e.satz);
            break;
        }
    });
    return a;
}
