#include "platform/kern/zeichenwerte.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

int GanzBegrenzt(double v) {
    if (!(v == v)) {
        return 0;
    }
    return int(std::clamp(v, -kKoordinatenGrenze, kKoordinatenGrenze));
}

int RundBegrenzt(double v) {
    if (!(v == v)) {
        return 0;
    }
    return int(std::floor(std::clamp(v, -kKoordinatenGrenze, kKoordinatenGrenze) + 0.5));
}

double WertBegrenzt(double v, double unten, double oben) {
    if (!(v == v)) {
        return unten;
    }
    return std::clamp(v, unten, oben);
}

int GanzZwischen(double v, int a, int b) {
    return GanzBegrenzt(WertBegrenzt(v, std::min(a, b), std::max(a, b)));
}

bool StreckeImRechteck(double x0, double y0, double x1, double y1, double l, double t, double r,
                       double b, double& t0, double& t1) {
    t0 = 0;
    t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    // Liang-Barsky: each edge cuts the parameter range from one side.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - l, r - x0, y0 - t, b - y0};
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(p[i]) || !std::isfinite(q[i])) {
            return false;
        }
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const double u = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, u);
        } else {
            t1 = std::min(t1, u);
        }
        if (t0 > t1) {
            return false;
        }
    }
    return true;
}

namespace {

bool Buchstabe(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80 ||
           c == '_';
}

} // namespace

std::string NichtEndlicheErsetzen(std::string_view text) {
    std::string r;
    r.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const bool wortAnfang = i == 0 || !Buchstabe(text[i - 1]);
        if (wortAnfang && i + 3 <= text.size() &&
            (i + 3 == text.size() || !Buchstabe(text[i + 3]))) {
            const std::string_view w = text.substr(i, 3);
            if (w == "nan" || w == "NAN" || w == "inf" || w == "INF") {
                // The sign printf puts before it belongs to the mark.
                if (!r.empty() && (r.back() == '-' || r.back() == '+')) {
                    r.pop_back();
                }
                r += "--";
                i += 3;
                continue;
            }
        }
        r += text[i];
        ++i;
    }
    return r;
}

namespace {

std::string_view Getrimmt(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

// The length of the printed number at the start of s (sign, digits with separators, an
// exponent); 0 when s begins with none.
size_t Zahllaenge(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        ++i;
    }
    bool ziffer = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            ziffer = true;
        } else if (c != '.' && c != ',') {
            break;
        }
    }
    if (!ziffer) {
        return 0;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '-' || s[j] == '+')) {
            ++j;
        }
        const size_t anfang = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            ++j;
        }
        if (j > anfang) {
            i = j;
        }
    }
    return i;
}

} // namespace

bool IstZahltext(std::string_view text) {
    std::string_view s = Getrimmt(text);
    return !s.empty() && Zahllaenge(s) == s.size();
}

std::string ZahlEinpassen(std::string_view text, int breite, char tausender, char dezimal,
                          const std::function<int(const std::string&)>& messen) {
    const std::string ganz(text);
    // The number with a unit after it ("m²", "kWh/a"): the number is refitted, the unit stays.
    const std::string_view t = Getrimmt(text);
    const size_t laenge = Zahllaenge(t);
    const std::string_view zahl = t.substr(0, laenge);
    const std::string einheit(t.substr(laenge));
    const bool einheitOhneZiffer =
        einheit.size() <= 12 &&
        std::none_of(einheit.begin(), einheit.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Numbers of a sound calculation keep their layout, also where a cell is a little narrow;
    // what runs to ten digits and beyond comes from values beyond any building.
    const auto ziffern =
        std::count_if(zahl.begin(), zahl.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (laenge == 0 || !einheitOhneZiffer || ziffern < 10 || messen(ganz) <= breite) {
        return ganz;
    }
    // Back to the value: thousands separators out, the decimal separator as a point.
    std::string c;
    for (char z : zahl) {
        if (z == tausender && tausender != dezimal) {
            continue;
        }
        c += z == dezimal ? '.' : z;
    }
    const double wert = std::strtod(c.c_str(), nullptr);
    if (std::isfinite(wert)) {
        for (int stellen = 3; stellen >= 0; --stellen) {
            char t[64];
            std::snprintf(t, sizeof t, "%.*E", stellen, wert);
            std::string e = t;
            std::replace(e.begin(), e.end(), '.', dezimal);
            e += einheit;
            if (messen(e) <= breite) {
                return e;
            }
        }
    }
    std::string mark = "#";
    while (mark.size() < 12 && messen(mark + "#") <= breite) {
        mark += '#';
    }
    return messen(mark) <= breite ? mark : std::string();
}

std::vector<int> BeschriftungVerteilen(const std::vector<int>& wunsch,
                                       const std::vector<int>& breite, int von, int bis,
                                       int abstand) {
    const int n = int(std::min(wunsch.size(), breite.size()));
    std::vector<int> x(wunsch.size(), kAusgelassen);
    if (n == 0) {
        return x;
    }
    const long long platz = (long long)bis - von;
    for (int s = 1; s <= n; ++s) {
        std::vector<int> wahl;
        for (int i = 0; i < n; i += s) {
            wahl.push_back(i);
        }
        if (wahl.back() != n - 1) {
            // The last label takes the place of the one before it when they would stand
            // closer than s.
            if (wahl.size() > 1 && n - 1 - wahl.back() < s) {
                wahl.back() = n - 1;
            } else {
                wahl.push_back(n - 1);
            }
        }
        long long summe = (long long)abstand * (long long)(wahl.size() - 1);
        for (int i : wahl) {
            summe += std::max(0, breite[std::size_t(i)]);
        }
        if (summe > platz && s < n) {
            continue;
        }
        // Each at its wish, pushed right by the one before it, then left by the one after it
        // and the end of the range.
        std::vector<long long> p(wahl.size());
        for (std::size_t j = 0; j < wahl.size(); ++j) {
            const int i = wahl[j];
            long long v = std::clamp<long long>(wunsch[std::size_t(i)], von, bis);
            if (j > 0) {
                v = std::max(v, p[j - 1] + std::max(0, breite[std::size_t(wahl[j - 1])]) + abstand);
            }
            p[j] = v;
        }
        long long grenze = bis;
        for (std::size_t j = wahl.size(); j-- > 0;) {
            const long long b = std::max(0, breite[std::size_t(wahl[j])]);
            p[j] = std::min(p[j], grenze - b);
            grenze = p[j] - abstand;
        }
        for (std::size_t j = 0; j < wahl.size(); ++j) {
            x[std::size_t(wahl[j])] = int(std::clamp<long long>(p[j], von, bis));
        }
        return x;
    }
    return x;
}

bool BeschriftungPasst(const std::vector<int>& x, const std::vector<int>& breite, int von,
                       int bis) {
    long long ende = (long long)von;
    const std::size_t n = std::min(x.size(), breite.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (x[i] == kAusgelassen) {
            continue;
        }
        if (x[i] < ende || (long long)x[i] + breite[i] > bis) {
            return false;
        }
        ende = (long long)x[i] + breite[i];
    }
    return true;
}
