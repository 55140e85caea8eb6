#include "testing/seiten/seitenguete.h"

#include "main/report/formelzeichen.h"
#include "platform/kern/text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <cctype>
#include <cstring>
#include <sstream>

namespace {

std::string Getrimmt(const std::string& t) {
    const auto a = t.find_first_not_of(" \t");
    if (a == std::string::npos) {
        return {};
    }
    return t.substr(a, t.find_last_not_of(" \t") - a + 1);
}

// The ink of a run: its cell without the leading above capitals and the descent's lower half,
// so that runs set line under line and indexes beside their letter do not count as drawn over
// each other.
TRect Kern(const TDCPrimitiv& p) {
    TRect r = p.rechteck;
    const int h = r.Height();
    r.top += h / 4;
    r.bottom -= h / 5;
    // Leading and trailing blanks take no ink.
    const std::string& t = p.text;
    const std::size_t vorne = t.find_first_not_of(' ');
    const std::size_t hinten = t.size() - 1 - t.find_last_not_of(' ');
    if (p.winkel == 0 && !t.empty() && vorne != std::string::npos && p.breite > 0) {
        const double proZeichen = p.breite / double(t.size());
        r.left += int(proZeichen * double(vorne));
        r.right -= int(proZeichen * double(hinten));
    }
    return r;
}

bool Ueberdeckt(const TRect& a, const TRect& b, int luft) {
    return std::min(a.right, b.right) - std::max(a.left, b.left) > luft &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > luft;
}

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// Words "nan" and "inf" in any case, standing alone.
bool NanOderInf(const std::string& t) {
    std::string k;
    for (char c : t) {
        k += char(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const char* w : {"nan", "inf"}) {
        for (std::size_t i = k.find(w); i != std::string::npos; i = k.find(w, i + 1)) {
            const bool vorn = i == 0 || !std::isalpha(static_cast<unsigned char>(k[i - 1]));
            const bool hinten =
                i + 3 >= k.size() || !std::isalpha(static_cast<unsigned char>(k[i + 3]));
            if (vorn && hinten) {
                return true;
            }
        }
    }
    return false;
}

// "-0", "-0,0", "-0,000" standing as a number of their own.
bool NegativeNull(const std::string& t, char dezimal) {
    for (std::size_t i = t.find("-0"); i != std::string::npos; i = t.find("-0", i + 1)) {
        if (i > 0 && (IstZiffer(t[i - 1]) || std::isalpha(static_cast<unsigned char>(t[i - 1])))) {
            continue;
        }
        std::size_t j = i + 2;
        if (j < t.size() && t[j] == dezimal) {
            ++j;
            while (j < t.size() && t[j] == '0') {
                ++j;
            }
        }
        if (j >= t.size() || (!IstZiffer(t[j]) && t[j] != dezimal)) {
            return true;
        }
    }
    return false;
}

// A section or table number ("Anhang 1, 1.3", "Tabelle C.1.2a", "Abschnitt 4.1"): no quantity.
bool Verweisnummer(const std::string& t, std::size_t anfang) {
    std::size_t i = anfang;
    if (i >= 2 && t[i - 1] == '.' && std::isalpha(static_cast<unsigned char>(t[i - 2]))) {
        return true;
    }
    while (i > 0 && t[i - 1] == ' ') {
        --i;
    }
    if (i > 0 && t[i - 1] == ',') {
        return t.rfind("Anhang", i) != std::string::npos && i - t.rfind("Anhang", i) < 14;
    }
    std::size_t w = i;
    while (w > 0 && (std::isalpha(static_cast<unsigned char>(t[w - 1])) || t[w - 1] == '.')) {
        --w;
    }
    const std::string wort = t.substr(w, i - w);
    for (const char* v : {"Abschnitt", "Kap.", "Kapitel", "Tabelle", "Tabellen", "Tab.", "Anhang",
                          "Bbl.", "Nr.", "Bild", "Ziffer", "Abs.", "Teil"}) {
        if (wort == v) {
            return true;
        }
    }
    return false;
}

// A number written with the wrong separators: a decimal point in place of the configured comma
// ("0.60", "5.0"), a group separator not followed by three digits. Section and standard
// numbers with two points or more ("5.2.2") and dates ("13.12.2026") are not numbers.
bool ZahlFalsch(const std::string& t, char tausend, char dezimal) {
    std::size_t i = 0;
    while (i < t.size()) {
        if (!IstZiffer(t[i])) {
            ++i;
            continue;
        }
        const std::size_t anfang = i;
        while (i < t.size() && (IstZiffer(t[i]) || t[i] == '.' || t[i] == ',')) {
            ++i;
        }
        std::string z = t.substr(anfang, i - anfang);
        if (Verweisnummer(t, anfang)) {
            continue;
        }
        while (!z.empty() && (z.back() == '.' || z.back() == ',')) {
            z.pop_back(); // a full stop or comma of the sentence
        }
        const auto punkte = std::count(z.begin(), z.end(), tausend);
        const auto kommas = std::count(z.begin(), z.end(), dezimal);
        if (punkte == 0 || kommas > 1) {
            if (kommas > 1) {
                return true;
            }
            continue;
        }
        // Only groups of three digits may follow a thousands separator, and no decimal
        // separator may stand before one.
        const std::size_t komma = z.find(dezimal);
        const std::string ganz = komma == std::string::npos ? z : z.substr(0, komma);
        if (std::count(z.begin() + std::ptrdiff_t(ganz.size()), z.end(), tausend) > 0) {
            return true;
        }
        bool gruppen = true;
        std::size_t p = ganz.find(tausend);
        if (p == 0 || p > 3) {
            gruppen = false;
        }
        while (gruppen && p != std::string::npos) {
            const std::size_t q = ganz.find(tausend, p + 1);
            const std::size_t laenge = (q == std::string::npos ? ganz.size() : q) - p - 1;
            gruppen = laenge == 3;
            p = q;
        }
        if (!gruppen) {
            // Dates and section numbers are no numbers of the page.
            const bool mehrteilig = punkte >= 2 && kommas == 0;
            if (!mehrteilig) {
                return true;
            }
        }
    }
    return false;
}

// A "%" left of a format ("%5.1lf", "%s"); a per-cent sign before a blank or at the end is a
// unit.
bool Formatrest(const std::string& t) {
    for (std::size_t i = t.find('%'); i != std::string::npos; i = t.find('%', i + 1)) {
        if (i + 1 < t.size() && std::strchr("0123456789.-+lsdfgGeEiux%", t[i + 1])) {
            return true;
        }
    }
    return false;
}

struct TLinie {
    int x1, y1, x2, y2;
};

std::vector<TLinie> GeradeLinien(const TAnzeigeliste& seite) {
    std::vector<TLinie> l;
    for (const TDCPrimitiv* p : seite.Linien()) {
        for (std::size_t i = 1; i < p->punkte.size(); ++i) {
            const TPoint a = p->punkte[i - 1], b = p->punkte[i];
            if (a.x == b.x || a.y == b.y) {
                l.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                             std::max(a.y, b.y)});
            }
        }
    }
    for (const TDCPrimitiv* p : seite.Flaechen()) {
        if (p->art == TPrimitivArt::Rechteck) {
            const TRect& r = p->rechteck;
            l.push_back({r.left, r.top, r.left, r.bottom});
            l.push_back({r.right, r.top, r.right, r.bottom});
            l.push_back({r.left, r.top, r.right, r.top});
            l.push_back({r.left, r.bottom, r.right, r.bottom});
        }
    }
    return l;
}

// A rule that runs through the ink of a text: a vertical one between its first and last
// letter over its middle, a horizontal one through its middle band.
bool LinieDurch(const TLinie& l, const TRect& k) {
    const int luft = 2;
    if (l.x1 == l.x2) {
        const int mitte = (k.top + k.bottom) / 2;
        return l.x1 > k.left + luft && l.x1 < k.right - luft && l.y1 <= mitte && l.y2 >= mitte;
    }
    return l.y1 > k.top + luft && l.y1 < k.bottom - luft && l.x1 < k.right - luft &&
           l.x2 > k.left + luft;
}

bool IstBuchstabe(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A letter, an underscore and a letter or digit ("e_P", "q_TW"): an index written in plain
// letters. Empty when the line has none.
std::string Indexersatz(const std::string& zeile) {
    for (std::size_t i = zeile.find('_'); i != std::string::npos; i = zeile.find('_', i + 1)) {
        if (i > 0 && i + 1 < zeile.size() && IstBuchstabe(zeile[i - 1]) &&
            (IstBuchstabe(zeile[i + 1]) || IstZiffer(zeile[i + 1]))) {
            std::size_t a = i - 1;
            while (a > 0 && IstBuchstabe(zeile[a - 1])) {
                --a;
            }
            std::size_t e = i + 1;
            while (e < zeile.size() && (IstBuchstabe(zeile[e]) || IstZiffer(zeile[e]))) {
                ++e;
            }
            return zeile.substr(a, e - a);
        }
    }
    return {};
}

// A "*" standing for a product: between two operands (a letter, digit or bracket on each
// side), either with no blank on both sides ("4*6") or with blanks on both ("0,76 * Ve"). A
// footnote mark ("1,50*", "*) nach ...") is none. Empty when the line has none.
std::string Malstern(const std::string& zeile) {
    auto operand = [](char c, bool links) {
        return IstBuchstabe(c) || IstZiffer(c) || c == (links ? ')' : '(');
    };
    for (std::size_t i = zeile.find('*'); i != std::string::npos; i = zeile.find('*', i + 1)) {
        std::size_t l = i, r = i + 1;
        while (l > 0 && zeile[l - 1] == ' ') {
            --l;
        }
        while (r < zeile.size() && zeile[r] == ' ') {
            ++r;
        }
        if (l == 0 || r >= zeile.size() || !operand(zeile[l - 1], true) ||
            !operand(zeile[r], false)) {
            continue;
        }
        const bool blankLinks = l<i, blankRechts = r> i + 1;
        if (blankLinks == blankRechts) {
            const std::size_t a = l > 6 ? l - 6 : 0;
            return zeile.substr(a, std::min(zeile.size(), r + 6) - a);
        }
    }
    return {};
}

} // namespace

TGueteRahmen GueteRahmen(const TBerichtSeiten& dok) {
    TGueteRahmen r;
    r.seite = dok.SeitenRechteck;
    r.kopfBis = dok.SeitenRechteck.top + 30;
    r.fussAb = dok.SeitenRechteck.bottom - 30;
    return r;
}

std::vector<TSeitenbefund> SeitePruefen(const TAnzeigeliste& seite, int nummer,
                                        const TGueteRahmen& rahmen) {
    std::vector<TSeitenbefund> b;
    auto melden = [&](const char* art, const std::string& text) {
        b.push_back({nummer, art, AnsiNachUtf8(text)});
    };
    std::vector<const TDCPrimitiv*> texte;
    for (const TDCPrimitiv* p : seite.Texte()) {
        if (!Getrimmt(p->text).empty()) {
            texte.push_back(p);
        }
    }
    const std::vector<TLinie> linien = GeradeLinien(seite);
    int inhalt = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const TDCPrimitiv& p = *texte[i];
        const TRect k = Kern(p);
        const TRect& s = rahmen.seite;
        if (k.left < s.left - 1 || k.right > s.right + 1 || k.top < s.top - 1 ||
            k.bottom > s.bottom + 1) {
            melden("ausserhalb", p.text);
        }
        if (p.rechteck.top >= rahmen.kopfBis && p.rechteck.bottom <= rahmen.fussAb) {
            ++inhalt;
        }
        for (std::size_t j = i + 1; j < texte.size(); ++j) {
            if (Ueberdeckt(k, Kern(*texte[j]), 1)) {
                melden("ueberlappt", p.text + " | " + texte[j]->text);
            }
        }
        if (p.winkel == 0) {
            for (const TLinie& l : linien) {
                if (LinieDurch(l, k)) {
                    melden("linie", p.text);
                    break;
                }
            }
        }
        const std::string& t = p.text;
        if (Formatrest(t) || t.find("&[") != std::string::npos ||
            t.find("-999") != std::string::npos || NegativeNull(t, rahmen.dezimal) ||
            NanOderInf(t)) {
            melden("zeichen", t);
        }
        if (ZahlFalsch(t, rahmen.tausend, rahmen.dezimal)) {
            melden("zahl", t);
        }
    }
    if (inhalt < 2) {
        melden("leer", "");
    }
    return b;
}

std::vector<TSeitenbefund> SeitenPruefen(const std::vector<TAnzeigeliste>& seiten,
                                         const TGueteRahmen& rahmen) {
    std::vector<TSeitenbefund> alle;
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        auto b = SeitePruefen(seiten[i], int(i) + 1, rahmen);
        alle.insert(alle.end(), b.begin(), b.end());
    }
    return alle;
}

std::vector<std::string> SeitenZeilen(const TAnzeigeliste& seite) {
    std::vector<const TDCPrimitiv*> laeufe;
    for (const TDCPrimitiv* p : seite.Texte()) {
        if (p->winkel == 0) {
            laeufe.push_back(p);
        }
    }
    auto mitte = [](const TDCPrimitiv* p) { return (p->rechteck.top + p->rechteck.bottom) / 2; };
    std::stable_sort(laeufe.begin(), laeufe.end(), [&](const TDCPrimitiv* a, const TDCPrimitiv* b) {
        return mitte(a) < mitte(b);
    });
    std::vector<std::string> zeilen;
    std::size_t i = 0;
    while (i < laeufe.size()) {
        const int y = mitte(laeufe[i]);
        const int toleranz = std::max(1, laeufe[i]->rechteck.Height() / 2);
        std::size_t k = i;
        while (k < laeufe.size() && mitte(laeufe[k]) - y <= toleranz) {
            ++k;
        }
        std::vector<const TDCPrimitiv*> zeile(laeufe.begin() + long(i), laeufe.begin() + long(k));
        std::stable_sort(zeile.begin(), zeile.end(),
                         [](const TDCPrimitiv* a, const TDCPrimitiv* b) { return a->x < b->x; });
        std::string t;
        for (const TDCPrimitiv* p : zeile) {
            t += p->utf8.empty() ? AnsiNachUtf8(p->text) : p->utf8;
        }
        zeilen.push_back(t);
        i = k;
    }
    return zeilen;
}

bool ZeileEnthaelt(const std::vector<TAnzeigeliste>& seiten, const std::string& utf8) {
    for (const TAnzeigeliste& s : seiten) {
        for (const std::string& z : SeitenZeilen(s)) {
            if (z.find(utf8) != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

std::string ZeilenFliesstext(const std::vector<TAnzeigeliste>& seiten) {
    std::string text;
    for (const TAnzeigeliste& s : seiten) {
        for (const std::string& z : SeitenZeilen(s)) {
            text += z + " ";
        }
    }
    return LeerraumFalten(text);
}

namespace {

bool Symbolschrift(const TDCPrimitiv& p) {
    return std::strcmp(p.font.Log().lfFaceName, "Symbol") == 0;
}

std::string Gelesen(const TDCPrimitiv& p) {
    return p.utf8.empty() ? AnsiNachUtf8(p.text) : p.utf8;
}

// True when run b is set as the index of run a: right behind it, smaller and lower.
bool IstIndex(const TDCPrimitiv& a, const TDCPrimitiv& b) {
    const int ha = std::abs(a.font.Log().lfHeight), hb = std::abs(b.font.Log().lfHeight);
    return a.winkel == 0 && b.winkel == 0 && std::fabs(b.x - (a.x + a.breite)) <= 1.5 && hb < ha &&
           b.y > a.y;
}

// A Greek capital or small letter (UTF-8 lead byte CE or CF).
bool Griechisch(const std::string& utf8, std::size_t i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    return (c == 0xCE || c == 0xCF) && i + 1 < utf8.size();
}

// The signs a page sets (a letter with a lowered index, a Greek letter of the symbol face with
// the letters run on to it) that the sign table does not hold: one finding each.
void FremdeZeichen(const TAnzeigeliste& seite, int nummer, std::vector<TSeitenbefund>& befunde) {
    std::vector<const TDCPrimitiv*> laeufe;
    for (const TDCPrimitiv* p : seite.Texte()) {
        if (p->winkel == 0) {
            laeufe.push_back(p);
        }
    }
    auto melden = [&](const std::string& zeichen, const TDCPrimitiv& p) {
        if (!FormelzeichenBekannt(zeichen)) {
            befunde.push_back(
                {nummer, "schreibweise",
                 "Zeichen " + zeichen + " nicht aus der Zeichentabelle in: " + Gelesen(p)});
        }
    };
    for (std::size_t i = 0; i < laeufe.size(); ++i) {
        const TDCPrimitiv& p = *laeufe[i];
        const TDCPrimitiv* davor = i > 0 ? laeufe[i - 1] : nullptr;
        const TDCPrimitiv* danach = i + 1 < laeufe.size() ? laeufe[i + 1] : nullptr;
        const bool index = davor && IstIndex(*davor, p);
        if (index) {
            // The letters the index belongs to: the Greek letter of a symbol run, else the
            // letters that end the run before it.
            const std::string vorn = Gelesen(*davor);
            std::string basis;
            if (Symbolschrift(*davor)) {
                basis = vorn.size() >= 2 ? vorn.substr(vorn.size() - 2) : vorn;
            } else {
                std::size_t a = vorn.size();
                while (a > 0 && std::isalpha(static_cast<unsigned char>(vorn[a - 1]))) {
                    --a;
                }
                basis = vorn.substr(a);
            }
            melden(basis + "_" + Getrimmt(Gelesen(p)), p);
            continue;
        }
        if (!Symbolschrift(p)) {
            continue;
        }
        // A Greek letter not followed by an index: with the letters that run on to it in the
        // next run ("ΔU", "ΔQil").
        const std::string t = Gelesen(p);
        for (std::size_t k = 0; k < t.size(); ++k) {
            if (!Griechisch(t, k)) {
                continue;
            }
            std::string zeichen = t.substr(k, 2);
            const bool letztes = k + 2 >= t.size();
            if (letztes && danach && IstIndex(p, *danach)) {
                break;
            }
            if (letztes && danach && !Symbolschrift(*danach) &&
                std::fabs(danach->x - (p.x + p.breite)) <= 1.5) {
                const std::string weiter = Gelesen(*danach);
                std::size_t e = 0;
                while (e < weiter.size() && std::isalpha(static_cast<unsigned char>(weiter[e]))) {
                    ++e;
                }
                zeichen += weiter.substr(0, e);
            }
            melden(zeichen, p);
            ++k;
        }
    }
}

} // namespace

std::vector<TSeitenbefund> SchreibweisenPruefen(const std::vector<TAnzeigeliste>& seiten) {
    static const char* const kErsatz[] = {
        "DeltaQil", "Delta U", "DeltaU", "Summe(", "Phi =", "T / Phi", "S aqg", "aqg,HE",
        "g_senkr",  "F_f",     "F_F",    "Psi_g",  "U_W",   "U_g",     "A_W",   "A_S",
        "l_g",      "F_W",     "F_C",    "F_S",    "A_G",   "A_HF",    "S_max", "S-max",
        "c_wirk",   "W/(m*K)", "m²*K/W", "m*K",    "m²*a",  "s_d",     "p_s",   "_peak",
        "U_w",      "e_P",     "Q_h",    "lambda", "dU =",  "Psi /",   "W/m²K"};
    std::vector<TSeitenbefund> befunde;
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        for (const TDCPrimitiv* p : seiten[s].Texte()) {
            if (p->text.find_first_of("\x81\x8D\x8F") != std::string::npos) {
                befunde.push_back({int(s) + 1, "schreibweise", "Formelmarke in: " + p->utf8});
            }
            // A product is read within its run: a label ending in a footnote star ("eP*") may
            // stand right before the number of the next run.
            const std::string lauf = p->utf8.empty() ? AnsiNachUtf8(p->text) : p->utf8;
            if (const std::string m = Malstern(lauf); !m.empty()) {
                befunde.push_back({int(s) + 1, "schreibweise", m + " in: " + lauf});
            }
        }
        FremdeZeichen(seiten[s], int(s) + 1, befunde);
        for (const std::string& zeile : SeitenZeilen(seiten[s])) {
            bool gefunden = false;
            for (const char* e : kErsatz) {
                if (zeile.find(e) != std::string::npos) {
                    befunde.push_back(
                        {int(s) + 1, "schreibweise", std::string(e) + " in: " + zeile});
                    gefunden = true;
                }
            }
            if (const std::string i = Indexersatz(zeile); !gefunden && !i.empty()) {
                befunde.push_back({int(s) + 1, "schreibweise", i + " in: " + zeile});
            }
        }
    }
    return befunde;
}

std::string BefundeText(const std::vector<TSeitenbefund>& befunde) {
    std::ostringstream o;
    for (const auto& b : befunde) {
        o << "Seite " << b.seite << ' ' << b.art << ": \"" << b.text << "\"\n";
    }
    return o.str();
}

int KleinsteTexthoehe(const std::vector<TAnzeigeliste>& seiten) {
    int kleinste = 0;
    for (const TAnzeigeliste& s : seiten) {
        for (const TDCPrimitiv* p : s.Texte()) {
            if (Getrimmt(p->text).empty() || p->ausdehnung.cy <= 0) {
                continue;
            }
            if (kleinste == 0 || p->ausdehnung.cy < kleinste) {
                kleinste = p->ausdehnung.cy;
            }
        }
    }
    return kleinste;
}

namespace {

// The numbers of a line as written: digits with dots and commas between them.
std::vector<std::string> Zahlwoerter(const std::string& zeile) {
    std::vector<std::string> w;
    std::size_t i = 0;
    while (i < zeile.size()) {
        if (!IstZiffer(zeile[i])) {
            ++i;
            continue;
        }
        const bool davorZahl = i > 0 && (zeile[i - 1] == '.' || zeile[i - 1] == ',');
        std::size_t e = i;
        while (e < zeile.size() &&
               (IstZiffer(zeile[e]) || ((zeile[e] == '.' || zeile[e] == ',') &&
                                        e + 1 < zeile.size() && IstZiffer(zeile[e + 1])))) {
            ++e;
        }
        if (!davorZahl) {
            w.push_back(zeile.substr(i, e - i));
        }
        i = e;
    }
    return w;
}

// The value rounded to `stellen` decimals as the pages write it, without and with thousands
// dots.
std::pair<std::string, std::string> Gerundet(double wert, int stellen) {
    char t[64];
    std::snprintf(t, sizeof t, "%.*f", stellen, wert);
    std::string ohne = t;
    const std::size_t punkt = ohne.find('.');
    if (punkt != std::string::npos) {
        ohne[punkt] = ',';
    }
    const std::size_t ende = punkt == std::string::npos ? ohne.size() : punkt;
    std::string mit = ohne.substr(ende);
    const std::size_t anfang = ohne[0] == '-' ? 1 : 0;
    for (std::size_t k = ende, n = 0; k > anfang; --k, ++n) {
        if (n > 0 && n % 3 == 0) {
            mit.insert(0, 1, '.');
        }
        mit.insert(0, 1, ohne[k - 1]);
    }
    if (anfang) {
        mit.insert(0, 1, '-');
    }
    return {ohne, mit};
}

int Ziffernzahl(const std::string& zahl) {
    int n = 0;
    bool fuehrend = true;
    for (char c : zahl) {
        if (!IstZiffer(c)) {
            continue;
        }
        if (fuehrend && c == '0') {
            continue;
        }
        fuehrend = false;
        ++n;
    }
    return n;
}

} // namespace

std::vector<TSeitenbefund> RundungenPruefen(const std::vector<TAnzeigeliste>& seiten,
                                            const std::vector<TGedruckteGroesse>& groessen) {
    // Each number of the document with the first page it stands on.
    std::map<std::string, int> zahlen;
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        for (const std::string& zeile : SeitenZeilen(seiten[s])) {
            for (const std::string& z : Zahlwoerter(zeile)) {
                zahlen.emplace(z, int(s) + 1);
            }
        }
    }
    std::vector<TSeitenbefund> befunde;
    for (const TGedruckteGroesse& g : groessen) {
        std::map<int, std::string> gefunden; // decimals -> number as written
        int seite = 0;
        for (int stellen = 0; stellen <= 4; ++stellen) {
            const auto [ohne, mit] = Gerundet(g.wert, stellen);
            if (Ziffernzahl(ohne) < 3) {
                continue;
            }
            for (const std::string& z : {ohne, mit}) {
                if (auto it = zahlen.find(z); it != zahlen.end()) {
                    gefunden[stellen] = z;
                    seite = it->second;
                }
            }
        }
        if (gefunden.size() > 1) {
            std::string t = g.name + ":";
            for (const auto& [stellen, z] : gefunden) {
                t += " " + z;
            }
            befunde.push_back({seite, "rundung", t});
        }
    }
    return befunde;
}
