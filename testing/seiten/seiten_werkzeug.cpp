/*
 * Turns a laid-out TBerichtSeiten into display lists and files, and queries them. Each page is
 * drawn by SeiteZeichnen into a recording DC, an image DC or a PDF DC. The recorded primitives
 * become a TAnzeigeliste, which the kind filters, PrimitivGrenzen, PrimitiveIn and BlockPrimitive
 * work on. The layout must run first, for example through SeitenLayout, so that Seitenanzahl, the
 * page size and the block rectangles are set. The text helpers read back either the recorded runs
 * or, through the external pdftotext tool, a written PDF.
 */
#include "testing/seiten/seiten_werkzeug.h"

#include "platform/qt/dc.h"

#include <cctype>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>

// The pointers point into primitive, so they stay valid only while this list is left unchanged.
std::vector<const TDCPrimitiv*> TAnzeigeliste::Texte() const {
    std::vector<const TDCPrimitiv*> v;
    for (const auto& p : primitive) {
        if (p.art == TPrimitivArt::Text) {
            v.push_back(&p);
        }
    }
    return v;
}

std::vector<const TDCPrimitiv*> TAnzeigeliste::Linien() const {
    std::vector<const TDCPrimitiv*> v;
    for (const auto& p : primitive) {
        if (p.art == TPrimitivArt::Linie || p.art == TPrimitivArt::Polylinie) {
            v.push_back(&p);
        }
    }
    return v;
}

// Ellipses, arcs, chords, pies, pixels, images and focus marks fall into none of the three
// filters.
std::vector<const TDCPrimitiv*> TAnzeigeliste::Flaechen() const {
    std::vector<const TDCPrimitiv*> v;
    for (const auto& p : primitive) {
        if (p.art == TPrimitivArt::Fuellen || p.art == TPrimitivArt::Rechteck ||
            p.art == TPrimitivArt::RundRechteck || p.art == TPrimitivArt::Polygon) {
            v.push_back(&p);
        }
    }
    return v;
}

// A substring match taken in drawing order; an empty piece matches the first text run.
const TDCPrimitiv* TAnzeigeliste::TextMit(const std::string& stueck) const {
    for (const auto& p : primitive) {
        if (p.art == TPrimitivArt::Text && p.text.find(stueck) != std::string::npos) {
            return &p;
        }
    }
    return nullptr;
}

// Colours are written as COLORREF numbers. Text runs also add their position, width, face name,
// height, weight, an "i" for italic, escapement, colour and the quoted text.
std::string TAnzeigeliste::Beschreibung() const {
    std::ostringstream o;
    for (const auto& p : primitive) {
        o << PrimitivName(p.art) << " [" << p.rechteck.left << ',' << p.rechteck.top << ','
          << p.rechteck.right << ',' << p.rechteck.bottom << ']';
        for (const auto& q : p.punkte) {
            o << ' ' << q.x << ',' << q.y;
        }
        o << " pen " << p.pen.Breite() << '/' << COLORREF(p.pen.Farbe()) << " brush "
          << COLORREF(p.brush.Farbe());
        if (p.art == TPrimitivArt::Text) {
            const LOGFONT& lf = p.font.Log();
            char xy[64];
            std::snprintf(xy, sizeof xy, " at %.2f,%.2f w %.2f", p.x, p.y, p.breite);
            o << xy << " font " << lf.lfFaceName << ' ' << lf.lfHeight << ' ' << lf.lfWeight
              << (lf.lfItalic ? "i" : "") << " esc " << p.winkel << " colour " << COLORREF(p.farbe)
              << " \"" << p.text << '"';
        }
        o << '\n';
    }
    return o.str();
}

const char* PrimitivName(TPrimitivArt art) {
    switch (art) {
    case TPrimitivArt::Linie:
        return "Linie";
    case TPrimitivArt::Polylinie:
        return "Polylinie";
    case TPrimitivArt::Rechteck:
        return "Rechteck";
    case TPrimitivArt::RundRechteck:
        return "RundRechteck";
    case TPrimitivArt::Fuellen:
        return "Fuellen";
    case TPrimitivArt::Ellipse:
        return "Ellipse";
    case TPrimitivArt::Bogen:
        return "Bogen";
    case TPrimitivArt::Sehne:
        return "Sehne";
    case TPrimitivArt::Torte:
        return "Torte";
    case TPrimitivArt::Polygon:
        return "Polygon";
    case TPrimitivArt::Pixel:
        return "Pixel";
    case TPrimitivArt::Text:
        return "Text";
    case TPrimitivArt::Bild:
        return "Bild";
    case TPrimitivArt::Fokus:
        return "Fokus";
    }
    // Reached only for a value outside the listed kinds.
    return "?";
}

TRect PrimitivGrenzen(const TDCPrimitiv& p) {
    const bool punkte = p.art == TPrimitivArt::Linie || p.art == TPrimitivArt::Polylinie ||
                        p.art == TPrimitivArt::Polygon || p.art == TPrimitivArt::Pixel;
    // Only point-based kinds that have at least one point use their points: a polyline through
    // (10,5) and (2,9) gets the bounds [2,5,10,9]. Every other kind uses rechteck.
    if (!punkte || p.punkte.empty()) {
        return p.rechteck;
    }
    TRect r(p.punkte[0].x, p.punkte[0].y, p.punkte[0].x, p.punkte[0].y);
    for (const TPoint& q : p.punkte) {
        r.left = std::min(r.left, q.x);
        r.top = std::min(r.top, q.y);
        r.right = std::max(r.right, q.x);
        r.bottom = std::max(r.bottom, q.y);
    }
    return r;
}

TAnzeigeliste PrimitiveIn(const TAnzeigeliste& seite, const TRect& r, int toleranz) {
    TAnzeigeliste l;
    for (const auto& p : seite.primitive) {
        const TRect g = PrimitivGrenzen(p);
        // Containment, not overlap: all four edges must lie within r widened by toleranz. With r =
        // [100,50,200,80] and toleranz 2, the bounds [99,50,201,81] pass and [97,50,150,60] do
        // not.
        if (g.left >= r.left - toleranz && g.right <= r.right + toleranz &&
            g.top >= r.top - toleranz && g.bottom <= r.bottom + toleranz) {
            l.primitive.push_back(p);
        }
    }
    return l;
}

TAnzeigeliste BlockPrimitive(TBerichtSeiten& dok, int block) {
    // An out-of-range block index gives an empty list. AktuelleSeite is saved and restored around
    // SeiteZeichnen so that the caller's current page is kept.
    if (block < 0 || block >= dok.Bloecke.Anzahl()) {
        return {};
    }
    const TBlock b = dok.Bloecke[block];
    const int vorher = dok.AktuelleSeite;
    TAufzeichnungsDC dc(TSize(dok.Seitenbreite, dok.Seitenhoehe));
    dok.SeiteZeichnen(dc, b.Seite);
    dok.AktuelleSeite = vorher;
    TAnzeigeliste seite;
    seite.primitive = dc.Aufzeichnung().Primitive();
    TRect r = b.Rechteck();
    const TRect innen = b.Innenrechteck();
    // The search area is the union of the outer and inner rectangles; the inner one is taken only
    // when it has a positive width and height.
    if (innen.right > innen.left && innen.bottom > innen.top) {
        r.left = std::min(r.left, innen.left);
        r.top = std::min(r.top, innen.top);
        r.right = std::max(r.right, innen.right);
        r.bottom = std::max(r.bottom, innen.bottom);
    }
    return PrimitiveIn(seite, r);
}

void SeitenLayout(TBerichtSeiten& dok) {
    dok.LayoutInitialisieren();
    dok.LayoutBerechnen();
}

namespace {
TAnzeigeliste Liste(const TDCAufzeichnung& a) {
    TAnzeigeliste l;
    l.primitive = a.Primitive();
    return l;
}
} // namespace

std::vector<TAnzeigeliste> SeitenAufzeichnen(TBerichtSeiten& dok) {
    std::vector<TAnzeigeliste> listen;
    // Pages are numbered from 1 and each gets its own recording DC of the page size, so list index
    // 0 holds page 1.
    for (int s = 1; s <= dok.Seitenanzahl; ++s) {
        TAufzeichnungsDC dc(TSize(dok.Seitenbreite, dok.Seitenhoehe));
        dok.SeiteZeichnen(dc, s);
        listen.push_back(Liste(dc.Aufzeichnung()));
    }
    return listen;
}

bool SeitenAlsPNG(TBerichtSeiten& dok, const std::string& praefix, int skala,
                  std::vector<TAnzeigeliste>* listen) {
    // Scales below 1 become 1. The anisotropic mapping keeps the page's logical units while the
    // bitmap holds skala pixels per unit: a page 2100 units wide at skala 2 is 4200 pixels wide.
    skala = std::max(1, skala);
    bool ok = true;
    for (int s = 1; s <= dok.Seitenanzahl; ++s) {
        TBildDC dc(dok.Seitenbreite * skala, dok.Seitenhoehe * skala);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(TSize(dok.Seitenbreite, dok.Seitenhoehe));
        dc.SetViewportExt(TSize(dok.Seitenbreite * skala, dok.Seitenhoehe * skala));
        TDCAufzeichnung a;
        // Recording is switched on only around SeiteZeichnen and off again before the list is
        // copied.
        dc.Aufzeichnen(&a);
        dok.SeiteZeichnen(dc, s);
        dc.Aufzeichnen(nullptr);
        if (listen) {
            listen->push_back(Liste(a));
        }
        // Writing goes on after a failed page, because the call stands before && ok; one failure
        // is enough to make ok false. The files are named praefix-1.png, praefix-2.png and so on.
        ok = dc.SpeichernPNG(praefix + "-" + std::to_string(s) + ".png") && ok;
    }
    return ok;
}

bool SeitenAlsPDF(TBerichtSeiten& dok, const std::string& pfad,
                  std::vector<TAnzeigeliste>* listen) {
    TPdfDC dc(pfad, TSize(dok.Seitenbreite, dok.Seitenhoehe));
    // If the PDF DC is not Ok, no page is drawn and false is returned at once.
    if (!dc.Ok()) {
        return false;
    }
    bool ok = true;
    for (int s = 1; s <= dok.Seitenanzahl; ++s) {
        // NeueSeite is called only before page 2 and the pages after it.
        if (s > 1) {
            ok = dc.NeueSeite() && ok;
        }
        TDCAufzeichnung a;
        dc.Aufzeichnen(&a);
        dok.SeiteZeichnen(dc, s);
        dc.Aufzeichnen(nullptr);
        if (listen) {
            listen->push_back(Liste(a));
        }
    }
    // Beenden runs even when a page failed, and its result is combined with the page results.
    return dc.Beenden() && ok;
}

std::string PdfSeitenText(const std::string& pfad, int seite) {
    std::string zitiert;
    for (char c : pfad) {
        // The path goes inside single quotes for the shell; each quote inside it becomes '\''
        // which closes the quoting, adds an escaped quote and opens it again.
        zitiert += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    std::string befehl = "pdftotext -q -enc UTF-8 -f " + std::to_string(seite) + " -l " +
                         std::to_string(seite) + " '" + zitiert + "' - 2>/dev/null";
    // stderr is discarded by the command, pclose closes the pipe when p leaves scope, and a failed
    // popen gives an empty string.
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(befehl.c_str(), "r"), pclose);
    if (!p) {
        return {};
    }
    std::string text;
    char puffer[4096];
    std::size_t n;
    // Reads the whole output in 4096-byte chunks until fread returns 0.
    while ((n = std::fread(puffer, 1, sizeof puffer, p.get())) > 0) {
        text.append(puffer, n);
    }
    return text;
}

std::string PdfFliesstext(const std::string& pfad, int seiten) {
    std::string flach;
    // Each page takes its own pdftotext call. White space, including the page ends, collapses to
    // one blank and leading white space is dropped, but a trailing blank can remain.
    for (int s = 1; s <= seiten; ++s) {
        for (char c : PdfSeitenText(pfad, s)) {
            if (std::isspace(static_cast<unsigned char>(c))) {
                if (!flach.empty() && flach.back() != ' ') {
                    flach += ' ';
                }
            } else {
                flach += c;
            }
        }
    }
    return flach;
}

std::vector<std::string> SeitenTexte(const std::vector<TAnzeigeliste>& seiten, int seite) {
    std::vector<std::string> t;
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        // seite 0 takes all pages; any other value keeps only list index seite - 1, and a page
        // beyond the list gives an empty result.
        if (seite && int(s) + 1 != seite) {
            continue;
        }
        for (const TDCPrimitiv* p : seiten[s].Texte()) {
            t.push_back(p->text);
        }
    }
    return t;
}

std::string LeerraumFalten(const std::string& text) {
    std::string flach;
    for (char c : text) {
        // Only blank, newline, carriage return and tab count here, unlike the isspace test in
        // PdfFliesstext; a trailing blank can remain.
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            if (!flach.empty() && flach.back() != ' ') {
                flach += ' ';
            }
        } else {
            flach += c;
        }
    }
    return flach;
}

std::string SeitenFliesstext(const std::vector<TAnzeigeliste>& seiten) {
    std::string text;
    for (const std::string& t : SeitenTexte(seiten)) {
        // A blank follows each run before folding, so the runs "Seite" and "1" become "Seite 1 "
        // with the trailing blank kept.
        text += t + " ";
    }
    return LeerraumFalten(text);
}

bool HatText(const std::vector<std::string>& texte, const std::string& text) {
    // A whole-string comparison, unlike TAnzeigeliste::Enthaelt, which matches a piece.
    return std::find(texte.begin(), texte.end(), text) != texte.end();
}
