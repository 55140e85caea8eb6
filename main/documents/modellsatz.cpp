#include "main/documents/modellsatz.h"

#include "main/report/formeltext.h"

#include <cctype>
#include <cstring>

namespace {

// The signs the model's sentences write, by their plain form: letter, underscore, index.
constexpr TFormelErsatz kZeichen[] = {
    {"e_P", "e" KV_TIEF("P")}, {"U_w", "U" KV_TIEF("w")},   {"U_g", "U" KV_TIEF("g")},
    {"U_f", "U" KV_TIEF("f")}, {"V_e", "V" KV_TIEF("e")},   {"Q_h", "Q" KV_TIEF("h")},
    {"Q_w", "Q" KV_TIEF("w")}, {"Q_P", "Q" KV_TIEF("P")},   {"H_T", "H" KV_TIEF("T")},
    {"A_N", "A" KV_TIEF("N")}, {"A_HF", "A" KV_TIEF("HF")}, {"l_g", "l" KV_TIEF("g")},
};

bool Wortzeichen(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Opening and closing quote of an entered name: „ “ in Windows-1252, or straight quotes.
constexpr char kAuf = '\x84';
constexpr char kZu = '\x93';

} // namespace

std::string ModellsatzSetzen(const std::string& satz) {
    std::string r;
    r.reserve(satz.size() + 16);
    std::size_t i = 0;
    while (i < satz.size()) {
        const char c = satz[i];
        // A quoted name is taken as it stands, up to its closing quote.
        if (c == kAuf || c == '"') {
            const std::size_t ende = satz.find(c == kAuf ? kZu : '"', i + 1);
            const std::size_t bis = ende == std::string::npos ? satz.size() : ende + 1;
            r.append(satz, i, bis - i);
            i = bis;
            continue;
        }
        bool gesetzt = false;
        if (i == 0 || !Wortzeichen(satz[i - 1])) {
            for (const TFormelErsatz& z : kZeichen) {
                const std::size_t n = std::strlen(z.alt);
                if (satz.compare(i, n, z.alt) == 0 &&
                    (i + n == satz.size() || !Wortzeichen(satz[i + n]))) {
                    r += z.neu;
                    i += n;
                    gesetzt = true;
                    break;
                }
            }
        }
        if (!gesetzt) {
            r += c;
            ++i;
        }
    }
    return r;
}
