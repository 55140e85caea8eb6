/*
 * Converts between Windows-1252, the suite's text encoding, and UTF-8, and builds text services on
 * that conversion: the crossing of file names, which refuses names that cannot be mapped, a
 * locale-free German name comparison, numbered string tables and German error causes. AnsiZeichen
 * and AnsiVonUnicode are the two directions of one mapping: kSonderzeichen covers 0x80 to 0x9F,
 * and every other byte maps to the same code point. The converters and the path functions are
 * built on these two. The string tables live in one process-wide map keyed by module handle and
 * guarded by a mutex. Registration converts each text once, so lookups only copy.
 */
#include "platform/kern/text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace {

// Unicode code points of Windows-1252 0x80 to 0x9F; 0 where the byte is undefined.
constexpr char32_t kSonderzeichen[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// A byte in 0x80 to 0x9F that has a zero table entry maps to its own value, so AnsiNachUtf8 never
// drops a byte. AnsiVonUnicode has no way back for these values.
char32_t AnsiZeichen(unsigned char c) {
    if (c >= 0x80 && c < 0xA0) {
        char32_t u = kSonderzeichen[c - 0x80];
        return u ? u : char32_t(c);
    }
    return c;
}

// Encodes by code-point range. Input from AnsiZeichen stays below 0x10000, so AnsiNachUtf8 uses at
// most three bytes. Example: 0x20AC gives 0xE0|2, 0x80|0x02, 0x80|0x2C, that is E2 82 AC.
void Utf8Anhaengen(std::string& s, char32_t u) {
    if (u < 0x80) {
        s += char(u);
    } else if (u < 0x800) {
        s += char(0xC0 | (u >> 6));
        s += char(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        s += char(0xE0 | (u >> 12));
        s += char(0x80 | ((u >> 6) & 0x3F));
        s += char(0x80 | (u & 0x3F));
    } else {
        s += char(0xF0 | (u >> 18));
        s += char(0x80 | ((u >> 12) & 0x3F));
        s += char(0x80 | ((u >> 6) & 0x3F));
        s += char(0x80 | (u & 0x3F));
    }
}

// Only the table can produce bytes 0x80 to 0x9F. Zero entries cannot match, because u = 0 already
// returns in the first branch. The '?' for an unmappable character looks the same as a real '?',
// so callers that must tell them apart compare u themselves.
char AnsiVonUnicode(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        return char(u);
    }
    for (int i = 0; i < 32; ++i) {
        if (kSonderzeichen[i] == u) {
            return char(0x80 + i);
        }
    }
    return '?';
}

// Lower-cases ASCII and the Windows-1252 capitals. 0xD7 is excluded from the 0x20 shift. 0xDF lies
// outside the shifted range, so it reaches Falten unchanged.
unsigned char Klein(unsigned char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 'a';
    }
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return c + 0x20;
    }
    if (c == 0x8A || c == 0x8C || c == 0x8E) {
        return c + 0x10;
    }
    return c == 0x9F ? 0xFF : c;
}

// Folding for the name order: lower case, umlauts to their base letter.
// Returns up to two bytes (ß -> "ss").
int Falten(unsigned char c, unsigned char out[2]) {
    // Klein runs first, so the upper-case umlauts already arrive as 0xE4, 0xF6 and 0xFC, and only
    // the lower-case cases are needed.
    c = Klein(c);
    switch (c) {
    case 0xE4:
        c = 'a';
        break;
    case 0xF6:
        c = 'o';
        break;
    case 0xFC:
        c = 'u';
        break;
    case 0xDF:
        out[0] = 's';
        out[1] = 's';
        return 2;
    default:
        break;
    }
    out[0] = c;
    return 1;
}

// The folded result grows by one byte for each ß, so the folded lengths of two names can differ
// from their byte lengths.
std::vector<unsigned char> Gefaltet(const char* s) {
    std::vector<unsigned char> v;
    for (; *s; ++s) {
        unsigned char f[2];
        int n = Falten(static_cast<unsigned char>(*s), f);
        v.insert(v.end(), f, f + n);
    }
    return v;
}

struct Tabellen {
    std::mutex sperre;
    std::map<HINSTANCE, std::map<UINT, std::string>> module; // texts already Windows-1252
};

// The function-local static is created on first use, and C++ makes that first initialisation
// thread-safe.
Tabellen& AlleTabellen() {
    static Tabellen t;
    return t;
}

} // namespace

std::string AnsiNachUtf8(std::string_view ansi) {
    std::string s;
    s.reserve(ansi.size() + ansi.size() / 8);
    for (char c : ansi) {
        Utf8Anhaengen(s, AnsiZeichen(static_cast<unsigned char>(c)));
    }
    return s;
}

std::string Utf8NachAnsi(std::string_view utf8) {
    std::string s;
    s.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The high bits of the lead byte give the length: 110xxxxx two bytes, 1110xxxx three,
        // 11110xxx four. A continuation byte, or 0xF8 and above, gives 0. Example: 0xFF >> 3 is
        // 31, not 30, so the length is 0.
        int laenge = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A bad or cut lead byte costs one '?' and moves on by one byte, so the bytes after it are
        // tried again as lead bytes.
        if (laenge == 0 || i + laenge > utf8.size()) {
            s += '?';
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte; each continuation byte then shifts in
        // six more.
        char32_t u = laenge == 1   ? c
                     : laenge == 2 ? (c & 0x1F)
                     : laenge == 3 ? (c & 0x0F)
                                   : (c & 0x07);
        bool gut = true;
        for (int k = 1; k < laenge; ++k) {
            unsigned char f = static_cast<unsigned char>(utf8[i + k]);
            if ((f & 0xC0) != 0x80) {
                gut = false;
                break;
            }
            u = (u << 6) | (f & 0x3F);
        }
        if (!gut) {
            s += '?';
            ++i;
            continue;
        }
        // A whole valid sequence becomes one byte, so 中 (three bytes) becomes a single '?'.
        s += AnsiVonUnicode(u);
        i += laenge;
    }
    return s;
}

std::string SystemPfad(std::string_view ansi) {
    return AnsiNachUtf8(ansi);
}

// Decodes like Utf8NachAnsi, but any defect refuses the whole name instead of writing '?'. ansi is
// cleared first and assigned only on success, so a refused name leaves it empty.
bool PfadAusSystem(std::string_view system, std::string& ansi) {
    ansi.clear();
    std::string s;
    s.reserve(system.size());
    std::size_t i = 0;
    while (i < system.size()) {
        unsigned char c = static_cast<unsigned char>(system[i]);
        int laenge = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (laenge == 0 || i + laenge > system.size()) {
            return false;
        }
        char32_t u = laenge == 1   ? c
                     : laenge == 2 ? (c & 0x1F)
                     : laenge == 3 ? (c & 0x0F)
                                   : (c & 0x07);
        for (int k = 1; k < laenge; ++k) {
            unsigned char f = static_cast<unsigned char>(system[i + k]);
            if ((f & 0xC0) != 0x80) {
                return false;
            }
            u = (u << 6) | (f & 0x3F);
        }
        const char a = AnsiVonUnicode(u);
        // '?' stands for what Windows-1252 cannot hold; the character itself passes.
        if (a == '?' && u != U'?') {
            return false;
        }
        // The way back must give the same name, or two names could meet in one.
        if (AnsiZeichen(static_cast<unsigned char>(a)) != u) {
            return false;
        }
        s += a;
        i += std::size_t(laenge);
    }
    ansi = std::move(s);
    return true;
}

std::string PfadNichtDarstellbarText(std::string_view system) {
    // The name as far as it can be shown, the rest as '?'.
    return Utf8NachAnsi("Der Dateiname \"") + Utf8NachAnsi(system) +
           Utf8NachAnsi("\"\nenthält Zeichen, die das Programm nicht darstellen kann.\n"
                        "Bitte wählen Sie einen anderen Namen!");
}

// Example: "/home/jürgen" passes PfadAusSystem and becomes "/home/j\xFCrgen". A name with a Greek
// letter fails that check and falls back to Utf8NachAnsi, with '?' in place of the letter.
std::string UmgebungsPfad(std::string_view system) {
    std::string ansi;
    // A folder whose name the suite cannot hold is kept as far as it can be written; it is
    // then not found, and the file functions report that as for any missing folder.
    return PfadAusSystem(system, ansi) ? ansi : Utf8NachAnsi(system);
}

// Null pointers are equal to each other and sort before any string.
int lstrcmpi(const char* a, const char* b) {
    if (!a || !b) {
        return a == b ? 0 : (a ? 1 : -1);
    }
    auto fa = Gefaltet(a);
    auto fb = Gefaltet(b);
    // If one folded name is a prefix of the other, the shorter one sorts first. Example: "Müller"
    // and "Muller" fold equal and go on to the byte tie-break, where 0xFC is above 'u' (0x75),
    // giving 1.
    auto v = std::lexicographical_compare_three_way(fa.begin(), fa.end(), fb.begin(), fb.end());
    if (v != 0) {
        return v < 0 ? -1 : 1;
    }
    // Equal after folding: names that differ only in case are equal; an umlaut and its base
    // letter ("Müller", "Muller") are told apart by byte order with case still ignored.
    for (;; ++a, ++b) {
        unsigned char ca = Klein(static_cast<unsigned char>(*a));
        unsigned char cb = Klein(static_cast<unsigned char>(*b));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
        if (!ca) {
            return 0;
        }
    }
}

// Nothing is written when ziel is null or n is zero. Windows-1252 uses one byte per character, so
// cutting by bytes always cuts at whole characters.
void TextKopieren(char* ziel, std::size_t n, std::string_view quelle) {
    if (!ziel || n == 0) {
        return;
    }
    std::size_t k = std::min(n - 1, quelle.size());
    std::memcpy(ziel, quelle.data(), k);
    ziel[k] = 0;
}

// Registering the same module again adds to its table, and a number that is already present takes
// the new text. Each text is converted to Windows-1252 here once, so LoadString and LadeText copy
// without converting.
void StringTabelleRegistrieren(HINSTANCE modul, const TStringEintrag* tabelle, std::size_t anzahl) {
    auto& t = AlleTabellen();
    std::lock_guard lock(t.sperre);
    auto& m = t.module[modul];
    for (std::size_t i = 0; i < anzahl; ++i) {
        m[tabelle[i].nummer] = Utf8NachAnsi(tabelle[i].text);
    }
}

void StringTabelleEntfernen(HINSTANCE modul) {
    auto& t = AlleTabellen();
    std::lock_guard lock(t.sperre);
    t.module.erase(modul);
}

// Returns null when either the module or the number is unknown; otherwise it points at the stored
// Windows-1252 text, which the callers copy at once.
static const std::string* Suchen(HINSTANCE modul, UINT id) {
    auto& t = AlleTabellen();
    std::lock_guard lock(t.sperre);
    auto m = t.module.find(modul);
    if (m == t.module.end()) {
        return nullptr;
    }
    auto e = m->second.find(id);
    return e == m->second.end() ? nullptr : &e->second;
}

// Returns min(text length, size - 1). Example: number 7616 with size 5 copies "Erdb" and returns
// 4. An unknown number writes an empty string and returns 0.
int LoadString(HINSTANCE modul, UINT id, char* buf, int size) {
    if (!buf || size <= 0) {
        return 0;
    }
    const std::string* s = Suchen(modul, id);
    if (!s) {
        buf[0] = 0;
        return 0;
    }
    TextKopieren(buf, std::size_t(size), *s);
    return int(std::min<std::size_t>(s->size(), std::size_t(size - 1)));
}

// Looks only in the table of the null handle, which names the running program.
std::string LadeText(UINT id) {
    const std::string* s = Suchen(nullptr, id);
    return s ? *s : std::string();
}

std::string FehlerText(int fehler) {
    const char* text = nullptr;
    // Several errno values share one text: EACCES and EPERM, ENOSPC and EDQUOT, EBUSY and ETXTBSY.
    // The texts are written in UTF-8 and converted on return, like every output of this layer.
    switch (fehler) {
    case ENOENT:
        text = "Die Datei oder der Ordner ist nicht vorhanden.";
        break;
    case ENOTDIR:
        text = "Ein Teil des Pfades ist kein Ordner.";
        break;
    case EACCES:
    case EPERM:
        text = "Die Berechtigung für diesen Zugriff fehlt.";
        break;
    case ENOSPC:
    case EDQUOT:
        text = "Auf dem Datenträger ist kein Platz mehr.";
        break;
    case EFBIG:
        text = "Die Datei wird zu groß.";
        break;
    case EROFS:
        text = "Der Datenträger ist schreibgeschützt.";
        break;
    case ELOOP:
        text = "Der Pfad enthält eine Schleife symbolischer Verknüpfungen.";
        break;
    case ENAMETOOLONG:
        text = "Der Dateiname ist zu lang.";
        break;
    case EISDIR:
        text = "Der Pfad ist ein Ordner.";
        break;
    case EEXIST:
        text = "Die Datei ist bereits vorhanden.";
        break;
    case EBUSY:
    case ETXTBSY:
        text = "Die Datei wird gerade benutzt.";
        break;
    case EWOULDBLOCK:
        text = "Die Datei wird gerade von einem anderen laufenden Programm geändert.";
        break;
    case ENOLCK:
        text = "Auf diesem Datenträger können Dateien nicht gesperrt werden.";
        break;
    case EIO:
        text = "Beim Lesen oder Schreiben des Datenträgers ist ein Fehler aufgetreten.";
        break;
    default:
        break;
    }
    if (text) {
        return Utf8NachAnsi(text);
    }
    // The system's text in English, with the number so that it can be looked up.
    const char* system = strerrordesc_np(fehler);
    return Utf8NachAnsi(std::string(system ? system : "Unbekannter Fehler") + " (" +
                        std::to_string(fehler) + ")");
}
