/*
 * Splits long tables into page pieces and gives the table routines their shared helpers.
 * TabellenSeitenAufteilen works from plain row counts, while the area and volume splits count rows
 * from the variant's facades, placed elements and volume items. All three take the page height,
 * logo and text height through a TZeilenbudget. In each split the running count U follows the open
 * piece p, and a new piece opens when the next item would overflow. The helpers lay out grids,
 * draw lines and fill cells. They also keep a record for each grid row of which placed element it
 * shows, both in the document state and in the window's fixed reference array.
 */
#include "main/documents/proof/tabellen.h"

#include "main/documents/nummern_index.h"

#include "main/report/formelzeichen.h"
#include "main/report/ansichten.h"
#include "main/shell/shell_zustand.h"
#include "model/drawings/tabellentexte_intern.h"
#include "model/fassade.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/physics/unvollstaendig.h"
#include "model/projekt.h"
#include "platform/kern/text.h"
#include "utilities/odiruzi.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

int BauteilUebersichtFilterArt = 0;
bool BauteilverfahrenHinweise[4] = {};

// The splitting functions take only this record, never the window itself.
TZeilenbudget ZeilenbudgetVon(const TDatenWindow& w) {
    TZeilenbudget b;
    b.Logohoehe = w.Logohoehe;
    b.LogoInclude = w.Gestaltung.LogoInclude;
    b.Plazierung = w.Gestaltung.Plazierung;
    b.TextHoehe = w.TextHoehe;
    return b;
}

// Assumes 19 page units per row. B = 35 rows per page, minus the logo rows L and minus M, the rows
// lost when the text height is below 800. C is the room for one item's rows once head, per-item
// and closing rows (h1, h2, h3) are taken off. P is the budget of a piece's running count U, which
// adds n + h2 for each item. For example, with no logo, a text height of 837 (M = 0), h1 = 2, h2 =
// 1 and h3 = 1, this gives C = 31 and P = 32.
std::vector<TTabellenStueck> TabellenSeitenAufteilen(const std::vector<int>& zeilen, int h1, int h2,
                                                     int h3, const TZeilenbudget& budget) {
    const int zeile = 19;
    const int L = budget.LogoInclude == 1 ? budget.Logohoehe / zeile + 1 : 0;
    const int M = std::max(0, (800 - budget.TextHoehe) / zeile);
    const int B = 35 - L - M;
    int C = B - h1 - h2 - h3;
    int P = B - h1 - h3;
    int U = 0;
    std::vector<TTabellenStueck> s(1);
    int p = 0;
    auto oeffnen = [&](const TTabellenStueck& t) {
        ++p;
        s.push_back(t);
    };
    for (int i = 0; i < int(zeilen.size()); ++i) {
        const int n = zeilen[std::size_t(i)];
        // Once a second piece exists, and the logo is on the first page only, C and P regain the L
        // logo rows.
        if (budget.LogoInclude == 1 && budget.Plazierung == 0 && p >= 1) {
            // The logo is on the first page only: later pieces get its rows back.
            C = B - h1 - h2 - h3 + L;
            P = B - h1 - h3 + L;
        }
        // This also keeps the divisions by C below from dividing by zero.
        if (C < 1) {
            C = 1; // a page without room still takes one row per piece
        }
        // Each item that fits on a page stays whole. If it would push U past P, the current piece
        // ends before it and a new piece starts with it. For example, P = 32, U = 28, n = 5 and h2
        // = 1 give 34, which opens {i, i+1, 0, 5, 6}.
        if (n <= C) {
            if (n <= 0) {
                continue;
            }
            U += n + h2;
            if (U <= P) {
                s[std::size_t(p)].Ende = i + 1;
                s[std::size_t(p)].EndZeile = n;
                s[std::size_t(p)].Zeilen = U;
            } else {
                s[std::size_t(p)].Ende = i;
                U = n + h2;
                oeffnen({i, i + 1, 0, n, U});
            }
            continue;
        }
        // The item is cut: what still fits goes into the current piece, then full chunks.
        const bool leer = U == 0;
        int R = C - U;
        int Q = 0, r = 0;
        if (R > 0 && R < C) {
            TTabellenStueck& t = s[std::size_t(p)];
            t.EndZeile = R;
            t.Ende = i + 1;
            t.Zeilen = U + R + h2;
            Q = (n - R) / C;
            r = (n - R) % C;
        } else {
            R = 0;
            Q = n / C;
            r = n % C;
        }
        for (int j = 0; j < Q; ++j) {
            const TTabellenStueck t{i, i + 1, j * C + R, (j + 1) * C + R, h2 + C};
            if (j == 0 && leer) {
                // An empty current piece takes the first chunk.
                s[std::size_t(p)] = t;
            } else {
                oeffnen(t);
            }
        }
        if (r > 0) {
            // A rest stays open for the following items, counting r + h2.
            U = r + h2;
            oeffnen({i, i + 1, Q * C + R, Q * C + R + r, U});
        } else {
            // With no rest, U = C + h2 equals P, so the next item with any rows opens a new piece.
            U = C + h2;
        }
    }
    return s;
}

int BereichZeilen(const TDimVolumen& b) {
    if (!b.MitFormel) {
        return 1;
    }
    // Variable rows plus formula rows, the latter at least one. Two variables and no formula parts
    // give 3.
    return b.Variablen.GetItemsInContainer() + std::max(1, b.Formel.GetItemsInContainer());
}

namespace {
using TBereiche = TISListImp<TDimVolumen>;

// A window kind is looked up among the placed windows, any other kind among the placed components.
// The result is null when the number is not found, and that counts as 0 rows.
const TBereiche* Bereiche(const TProjekt& v, const TTypNummer& e) {
    if (e.Typ == TTypNummer::Fenster) {
        const TPFenster* f = v.PFensterSuchen(e.Nummer);
        return f ? &f->Masse : nullptr;
    }
    const TPBauteil* b = v.PBauteilSuchen(e.Nummer);
    return b ? &b->Masse : nullptr;
}

// The sub-area lists of the variant's placed components and windows by their numbers, for the
// split, which asks for every element of every facade on every page drawn.
class TBereichsIndex {
public:
    explicit TBereichsIndex(const TProjekt& v)
        : bauteile_(*v.PBauteile, [](const TPBauteil& b) { return b.Nummer; }),
          fenster_(*v.PFenster, [](const TPFenster& f) { return f.Nummer; }) {}
    const TBereiche* Bereiche(const TTypNummer& e) const {
        if (e.Typ == TTypNummer::Fenster) {
            const TPFenster* f = fenster_.Suchen(e.Nummer);
            return f ? &f->Masse : nullptr;
        }
        const TPBauteil* b = bauteile_.Suchen(e.Nummer);
        return b ? &b->Masse : nullptr;
    }

private:
    TNummernIndex<TPBauteil> bauteile_;
    TNummernIndex<TPFenster> fenster_;
};

// One element row plus each sub-area's rows. With one plain sub-area and one with 2 variables and
// 1 formula part, this gives 1 + 1 + 3 = 5.
int ZeilenZaehlen(const TBereiche* m) {
    if (!m) {
        return 0;
    }
    int n = 1;
    for (const TDimVolumen* b : *m) {
        n += BereichZeilen(*b);
    }
    return n;
}
} // namespace

int FlaechenZeilenZaehlen(const TProjekt& v, const TTypNummer& element) {
    return ZeilenZaehlen(Bereiche(v, element));
}

// L counts only when the logo is on every page (Plazierung 1). B = 55 - L - M, where M is the rows
// lost below a text height of 1260. C keeps 6 of these rows for heads and is at least 2. A text
// height of 837 gives M = 22, B = 33 and C = 27. An element that fits stays whole (EndBereich -1);
// otherwise it is split between its sub-areas.
std::vector<TFlaechenStueck> FlaechenSeitenAufteilen(const TProjekt& v,
                                                     const TZeilenbudget& budget) {
    const int L = budget.LogoInclude == 1 && budget.Plazierung == 1 ? budget.Logohoehe / 19 + 1 : 0;
    const int M = std::max(0, (1260 - budget.TextHoehe) / 19);
    const int B = 55 - L - M;
    const int C = std::max(2, B - 4 - 2);
    int U = 0;
    std::vector<TFlaechenStueck> s(1);
    int p = 0;
    auto aktuell = [&]() -> TFlaechenStueck& { return s[std::size_t(p)]; };
    auto oeffnen = [&](const TFlaechenStueck& t) {
        ++p;
        s.push_back(t);
    };
    const TBereichsIndex index(v);
    const int fassaden = v.Fassaden->GetItemsInContainer();
    for (int i = 0; i < fassaden; ++i) {
        const TFassade& f = *(*v.Fassaden)[i];
        bool belegt = false;
        for (int j = 0; j < f.Elemente.GetItemsInContainer(); ++j) {
            const TTypNummer e = f.Elemente[j];
            const int r = ZeilenZaehlen(index.Bereiche(e));
            if (r <= 0) {
                continue; // an element that is not there has no rows
            }
            belegt = true;
            if (U + r <= C) {
                U += r;
                TFlaechenStueck& t = aktuell();
                t.EndFassade = i + 1;
                t.EndElement = j + 1;
                t.EndBereich = -1;
                t.Zeilen = U;
                continue;
            }
            const TBereiche& m = *index.Bereiche(e);
            // An element without sub-areas has just its own row. If that row does not fit, it
            // opens a piece of 2 rows with EndBereich 0.
            if (m.GetItemsInContainer() == 0) {
                if (U + 1 > C) {
                    U = 2;
                    oeffnen({i, i + 1, j, j + 1, 0, 0, 2});
                } else {
                    U += 1;
                    TFlaechenStueck& t = aktuell();
                    t.EndFassade = i + 1;
                    t.EndElement = j + 1;
                    t.EndBereich = 0;
                    t.Zeilen = U + 1;
                }
                continue;
            }
            // Sub-area by sub-area; the element row counts once in every piece it reaches.
            bool elementzeile = false;
            for (int k = 0; k < m.GetItemsInContainer(); ++k) {
                const int z = BereichZeilen(*m[k]);
                const int dazu = elementzeile ? 0 : 1;
                // The `U > 0` condition puts a sub-area larger than C into an empty piece, instead
                // of opening pieces without end. A new piece counts the sub-area plus the repeated
                // element row.
                if (U + z + dazu > C && U > 0) {
                    U = z + 1;
                    elementzeile = true;
                    oeffnen({i, i + 1, j, j + 1, k, k + 1, U});
                } else {
                    U += z + dazu;
                    elementzeile = true;
                    TFlaechenStueck& t = aktuell();
                    t.EndFassade = i + 1;
                    t.EndElement = j + 1;
                    t.EndBereich = k + 1;
                    t.Zeilen = U;
                }
            }
        }
        // A facade with at least one element that has rows adds its facade row to the piece where
        // the facade ends. This can take that piece past C.
        if (belegt) {
            U += 1; // the facade row
            aktuell().Zeilen = U;
        }
    }
    return s;
}

std::vector<TTabellenStueck> VolumenSeitenAufteilen(const TProjekt& v,
                                                    const TZeilenbudget& budget) {
    // B is the rows per page less L, M and 6 rows for head and sum, and at least 1. Unlike the
    // area split, M is not clamped at 0 here.
    const int L = budget.LogoInclude == 1 && budget.Plazierung == 1 ? budget.Logohoehe / 19 + 1 : 0;
    const int M = (1260 - budget.TextHoehe) / 19;
    const int B = std::max(1, 55 - L - M - 6);
    int U = 0;
    std::vector<TTabellenStueck> s(1);
    int p = 0;
    const int n = v.Volumen->GetItemsInContainer();
    for (int i = 0; i < n; ++i) {
        const TDimVolumen& d = *(*v.Volumen)[i];
        // An item with a formula moves whole into a new piece when its rows do not fit.
        if (d.MitFormel) {
            const int z = BereichZeilen(d);
            if (U + z <= B) {
                U += z;
                s[std::size_t(p)].Ende = i + 1;
            } else {
                s[std::size_t(p)].Ende = i;
                ++p;
                s.push_back({i, i + 1, 0, 0, 0});
                U = z;
            }
        } else if (U + 1 <= B) {
            U += 1;
            s[std::size_t(p)].Ende = i + 1;
        } else {
            // A plain item that no longer fits still closes the piece as its last row.
            s[std::size_t(p)].Ende = i + 1;
            ++p;
            s.push_back({i + 1, i + 1, 0, 0, 0});
            U = 1;
        }
    }
    // Each piece starts where the one before ended; a piece left without items (after a
    // plain item closed the list) would be a page of head and sum alone and is dropped.
    for (std::size_t k = 1; k < s.size(); ++k) {
        // Each start is set from the end of the previous piece. This replaces the starts given at
        // push_back, so the pieces cover the items without gaps.
        s[k].Erstes = s[k - 1].Ende;
    }
    // Only empty pieces at the end are dropped; the first piece always stays, even with no items.
    while (s.size() > 1 && s.back().Erstes >= s.back().Ende) {
        s.pop_back();
    }
    // The rows are recounted from each piece's actual items, because U left the plain overflow
    // item in the piece it closed.
    for (TTabellenStueck& t : s) {
        t.Zeilen = 0;
        for (int i = t.Erstes; i < t.Ende; ++i) {
            const TDimVolumen& d = *(*v.Volumen)[i];
            t.Zeilen += d.MitFormel ? BereichZeilen(d) : 1;
        }
    }
    return s;
}

namespace tabellen {

TProjekt* Variante() {
    // Null unless a project is marked open and the open project object exists.
    return ProjektGeoeffnet && OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
}

// Emits nothing when there is no variant or the balance ran on the present inputs. Otherwise it
// emits a text block, with new-page flag 0, holding the reason set between blank lines.
void BilanzGrundAusgeben(TDatenWindow& w, TDC& dc, int zeichnen) {
    const TProjekt* v = Variante();
    const TBilanzStand stand = v ? BilanzStand(*v) : TBilanzStand();
    if (!v || stand.Gelaufen()) {
        return;
    }
    const std::string text = "\n" + FormelzeichenSetzen(stand.NichtMoeglichSatz()) + "\n";
    w.BlockAusgeben(dc, 0, zeichnen,
                    [&w, text](TDC& d, int z) { w.TextBlockZeichnen(d, text.c_str(), z); });
}

void VerweiseLeeren(TDatenWindow& w) {
    auto& z = w.Dokumentzustand<TTabellenZustand>();
    // 64 entries of (-5, -5), and every fixed window reference is cleared. Verweis grows the list
    // beyond 64 when needed.
    z.Zeilenelemente.assign(64, TTypNummer(-5, -5));
    for (TZeilenverweis& v : w.Zeilenverweise) {
        v = TZeilenverweis();
    }
}

void Verweis(TDatenWindow& w, int r, TTypNummer e) {
    // Negative rows are ignored. Rows past the list's end extend it, with (-5, -5) filling the
    // gaps. Only rows below kZeilenverweise also reach the window's fixed array, where Code takes
    // the kind.
    if (r < 0) {
        return;
    }
    auto& z = w.Dokumentzustand<TTabellenZustand>();
    if (std::size_t(r) >= z.Zeilenelemente.size()) {
        z.Zeilenelemente.resize(std::size_t(r) + 1, TTypNummer(-5, -5));
    }
    z.Zeilenelemente[std::size_t(r)] = e;
    if (r < kZeilenverweise) {
        w.Zeilenverweise[r].Nummer = e.Nummer;
        w.Zeilenverweise[r].Code = e.Typ;
    }
}

void Grenzregel(char* ziel, std::size_t groesse, const char* format, double wert,
                const char* suffix, double grenze) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // `format` must take one double and then one string (the suffix). At or above `grenze` the
    // value is printed with "%5.4G": for example, 25000000 gives "2.5E+07" followed by the suffix.
    if (wert < grenze) {
        DOR_odiruzi(ziel, groesse, format, wert, suffix);
    } else {
        std::snprintf(ziel, groesse, "%5.4G%s", wert, suffix);
    }
#pragma GCC diagnostic pop
}

void RasterVerlaengern(TDatenWindow& w, int zeilen) {
    // Grid line `zeilen` is the last one laid out. Each line after it, up to kMaxZeilenlinien,
    // adds one table-row height to the line before.
    zeilen = std::clamp(zeilen, 0, kMaxZeilenlinien);
    for (int i = zeilen + 1; i <= kMaxZeilenlinien; ++i) {
        w.Zeilen[i] = w.Zeilen[i - 1] + w.Tabellenzeilenhoehe;
    }
}

void Linie(TDatenWindow& w, TDC& dc, const TPen& stift, int y, int a, int b) {
    dc.SelectObject(stift);
    // a and b are border indices into Spalten, not coordinates. The pen is restored after the line
    // is drawn.
    dc.MoveTo(w.Spalten[a], y);
    dc.LineTo(w.Spalten[b], y);
    dc.RestorePen();
}

void Senkrecht(TDatenWindow& w, TDC& dc, const TPen& stift, int grenze, int y0, int y1) {
    dc.SelectObject(stift);
    dc.MoveTo(w.Spalten[grenze], y0);
    dc.LineTo(w.Spalten[grenze], y1);
    dc.RestorePen();
}

void Zelle(TDatenWindow& w, int c, const std::string& utf8) {
    const std::string t = Utf8NachAnsi(utf8);
    // The text is cut to the size of the cell buffer.
    std::snprintf(w.Zellentexte[c], sizeof w.Zellentexte[c], "%s", t.c_str());
}

char** ZellenLeeren(TDatenWindow& w, int spalten) {
    // One pointer array per thread, pointing into the buffers of the window `w` passed last. It is
    // refilled on each call and valid until the next call on that thread. Only the first `spalten`
    // buffers are emptied.
    static thread_local char* zeiger[20];
    for (int i = 0; i < 20; ++i) {
        zeiger[i] = w.Zellentexte[i];
        if (i < spalten) {
            w.Zellentexte[i][0] = 0;
        }
    }
    return zeiger;
}

const char (*Bauteilarten())[40] {
    // One static array, shared by all callers and recopied on each call. Names 0 to 8 are copied
    // 40 bytes each, and entry 9 is an empty string.
    static char namen[10][40];
    for (int i = 0; i < 9; ++i) {
        std::memcpy(namen[i], BauteilArtNamen[i], 40);
    }
    namen[9][0] = 0;
    return namen;
}

// Both values come from the same row-text selection: the method index m and the annual column j.
int Verfahren(const TProjekt& v) {
    return tabellentexte::VerfahrenDerZeilen(v).m;
}

int Jahresspalte(const TProjekt& v) {
    return tabellentexte::VerfahrenDerZeilen(v).j;
}

} // namespace tabellen
