#include "utilities/profilwerte.h"
#include "platform/kern/feld.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Splits at commas in place and skips empty fields, as strtok does, without its hidden state.
class TTeile {
public:
    explicit TTeile(char* text) : pos_(text) {}
    char* Naechstes() {
        if (!pos_) {
            return nullptr;
        }
        while (*pos_ == ',') {
            ++pos_;
        }
        if (*pos_ == 0) {
            pos_ = nullptr;
            return nullptr;
        }
        char* anfang = pos_;
        while (*pos_ && *pos_ != ',') {
            ++pos_;
        }
        if (*pos_ == ',') {
            *pos_++ = 0;
        } else {
            pos_ = nullptr;
        }
        return anfang;
    }

private:
    char* pos_;
};

// A signed decimal number as atol reads it (white space, sign, digits up to the first other
// character), wrapped to 32 bits so that the unsigned form of a negative value reads back as
// that value.
std::int32_t Zahl(const char* s) {
    while (std::isspace(static_cast<unsigned char>(*s))) {
        ++s;
    }
    bool negativ = false;
    if (*s == '+' || *s == '-') {
        negativ = *s == '-';
        ++s;
    }
    std::uint64_t wert = 0;
    while (std::isdigit(static_cast<unsigned char>(*s))) {
        wert = wert * 10 + std::uint64_t(*s - '0');
        if (wert > 0xFFFFFFFFull) {
            // Beyond every 32-bit form: the low 32 bits, as the wrap of an endless number.
            wert &= 0xFFFFFFFFull;
        }
        ++s;
    }
    std::uint32_t u = std::uint32_t(wert);
    if (negativ) {
        u = 0u - u;
    }
    return std::int32_t(u);
}

std::uint32_t U(long v) {
    return static_cast<std::uint32_t>(v);
}

template <typename T>
void ListeSchreiben(char* text, size_t groesse, const T* values, unsigned count) {
    if (!text || groesse == 0) {
        return;
    }
    text[0] = 0;
    size_t n = 0;
    for (unsigned i = 0; i < count && n + 1 < groesse; ++i) {
        int r = std::snprintf(text + n, groesse - n, i ? ",%lu" : "%lu",
                              static_cast<unsigned long>(U(long(values[i]))));
        if (r < 0) {
            break;
        }
        n += size_t(r);
    }
}

template <typename T> void ListeLesen(char* text, T* values, unsigned count) {
    TTeile teile(text);
    for (unsigned i = 0; i < count; ++i) {
        char* t = teile.Naechstes();
        if (!t) {
            for (unsigned j = 0; j < count; ++j) {
                values[j] = 0;
            }
            return;
        }
        values[i] = T(Zahl(t));
    }
}

} // namespace

void ProfileMakeIntegers(char* text, const int* values, unsigned count) {
    ListeSchreiben(text, size_t(count) * 11 + 1, values, count);
}

void ProfileMakeIntegers(char* text, size_t groesse, const int* values, unsigned count) {
    ListeSchreiben(text, groesse, values, count);
}

void ProfileMakeLongIntegers(char* text, const long* values, unsigned count) {
    ListeSchreiben(text, size_t(count) * 11 + 1, values, count);
}

void ProfileMakeLongIntegers(char* text, size_t groesse, const long* values, unsigned count) {
    ListeSchreiben(text, groesse, values, count);
}

void ProfileMakeRectangle(char* text, const TRect& r) {
    std::snprintf(text, kProfilWertLaenge, "%u,%u,%u,%u", U(r.left), U(r.top), U(r.right),
                  U(r.bottom));
}

void ProfileMakeColors(char* text, const TColor farbe) {
    std::snprintf(text, kProfilWertLaenge, "%u,%u,%u", unsigned(farbe.Red()),
                  unsigned(farbe.Green()), unsigned(farbe.Blue()));
}

void ProfileMakeFont(char* text, const TFont font, const TColor farbe) {
    LOGFONT lf{};
    font.GetObject(lf);
    char face[LF_FACESIZE] = {};
    std::memcpy(face, lf.lfFaceName, LF_FACESIZE - 1);
    std::snprintf(text, kProfilWertLaenge, "%d,%d,%d,%d,%d,%u,%u,%u,%u,%u,%u,%u,%u,%s,%u,%u,%u",
                  int(lf.lfHeight), int(lf.lfWidth), int(lf.lfEscapement), int(lf.lfOrientation),
                  int(lf.lfWeight), unsigned(lf.lfItalic), unsigned(lf.lfUnderline),
                  unsigned(lf.lfStrikeOut), unsigned(lf.lfCharSet), unsigned(lf.lfOutPrecision),
                  unsigned(lf.lfClipPrecision), unsigned(lf.lfQuality),
                  unsigned(lf.lfPitchAndFamily), face, unsigned(farbe.Red()),
                  unsigned(farbe.Green()), unsigned(farbe.Blue()));
}

void ProfileMakeLine(char* text, const TPen pen) {
    LOGPEN lp{};
    pen.GetObject(lp);
    std::snprintf(text, kProfilWertLaenge, "%u,%u", U(lp.lopnWidth.x), unsigned(lp.lopnStyle));
}

void ProfileParseIntegers(char* text, int* values, unsigned count) {
    ListeLesen(text, values, count);
}

void ProfileParseLongIntegers(char* text, long* values, unsigned count) {
    ListeLesen(text, values, count);
}

void ProfileParseRectangle(char* text, TRect& r) {
    int v[4];
    ListeLesen(text, v, 4);
    r = TRect(v[0], v[1], v[2], v[3]);
}

void ProfileParseColors(char* text, int* red, int* green, int* blue) {
    int v[3];
    ListeLesen(text, v, 3);
    *red = v[0];
    *green = v[1];
    *blue = v[2];
}

void ProfileParseLine(char* text, LOGPEN* pen) {
    int v[2];
    ListeLesen(text, v, 2);
    pen->lopnWidth.x = v[0];
    pen->lopnStyle = UINT(v[1]);
    pen->lopnColor = 0;
}

void ProfileParseFont(char* text, LOGFONT* font, unsigned long* colour) {
    std::memset(font, 0, sizeof *font);
    *colour = 0;
    TTeile teile(text);
    auto fehlt = [&] {
        font->lfHeight = 10;
        font->lfWeight = 0;
        font->lfItalic = 0;
        std::memset(font->lfFaceName, 0, sizeof font->lfFaceName);
        std::strcpy(font->lfFaceName, "Arial");
        *colour = 0;
    };
    LONG* lang[5] = {&font->lfHeight, &font->lfWidth, &font->lfEscapement, &font->lfOrientation,
                     &font->lfWeight};
    BYTE* kurz[8] = {&font->lfItalic,  &font->lfUnderline,     &font->lfStrikeOut,
                     &font->lfCharSet, &font->lfOutPrecision,  &font->lfClipPrecision,
                     &font->lfQuality, &font->lfPitchAndFamily};
    for (LONG* f : lang) {
        char* t = teile.Naechstes();
        if (!t) {
            return fehlt();
        }
        *f = Zahl(t);
    }
    for (BYTE* f : kurz) {
        char* t = teile.Naechstes();
        if (!t) {
            return fehlt();
        }
        *f = BYTE(Zahl(t) & 0xFF);
    }
    char* face = teile.Naechstes();
    if (!face) {
        return fehlt();
    }
    while (std::isspace(static_cast<unsigned char>(*face))) {
        ++face;
    }
    // The face is cut to its field; a longer name in a hand-edited file must not overflow.
    FeldSetzen(font->lfFaceName, face);
    std::uint32_t rgb[3];
    for (auto& c : rgb) {
        char* t = teile.Naechstes();
        if (!t) {
            return fehlt();
        }
        c = std::uint32_t(Zahl(t)) & 0xFF;
    }
    *colour = rgb[0] + rgb[1] * 256 + rgb[2] * 65536;
}
