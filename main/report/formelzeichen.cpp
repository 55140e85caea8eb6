#include "main/report/formelzeichen.h"

#include "main/report/formeltext.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// Every sign the program prints, in its plain notation.
constexpr const char* kTabelle[] = {
    // Energy figures and their factors
    "A_N", "V_e", "H_T", "Q_h", "Q_w", "Q_P", "Q_tw", "e_P", "f_P", "f_P,i", "t_HP", "Q_E", "Q_H,E",
    "Q_H,P", "Q_HE,E", "Q_TW,E", "Q_TW,P", "Q_L,E", "Q_L,P", "Phi", "DeltaQil", "c_wirk", "kW_peak",
    // Heat transmission of components and windows
    "U_w", "U_W", "U_g", "U_f", "U_AW", "U_D", "U_G", "U_u", "DeltaU", "dU", "l_g", "Psi_g",
    "g_senkr", "g_total", "F_W", "F_F", "F_C", "F_S", "A_W", "A_S", "A_G", "A_AW", "A_D", "A_HF",
    "S_max", "Sum", "s_d", "p_s", "theta", "phi",
    // Plant sheets: heating
    "q_h", "q_h,TW", "q_h,L", "q_c,e", "q_h,H", "q_ce", "q_d", "q_s", "q_S", "q_E", "q_E,i", "q_P",
    "q_g,HE", "q_HE,E", "q_HE,P", "q_ce,HE", "q_d,HE", "q_s,HE", "q_h,TW,d", "q_h,TW,s", "e_g",
    "e_g,i", "alpha", "alpha_g", "alpha_g,i",
    // Plant sheets: hot water
    "q_tw", "q_TW,ce", "q_TW,d", "q_TW,s", "q_TW", "q_TW,E", "q_TW,E,i", "q_TW,P", "q_TW,g,HE",
    "q_TW,HE,E", "q_TW,HE,P", "q_TW,ce,HE", "q_TW,d,HE", "q_TW,s,HE", "e_TW,g", "e_TW,g,i",
    "alpha_TW,g", "alpha_TW,g,i",
    // Plant sheets: ventilation
    "F_GT", "n_A", "f_g", "q_L,g", "e_L,g", "q_L,g,E", "q_L,g,i", "e_L,g,i", "q_L,P", "q_L,g,E,i",
    "q_L,g,HE", "q_L,HE,E", "q_L,HE,P", "q_L,g,HE,i", "q_L,ce,HE", "q_L,d,HE", "q_L,E",
    // Component, period and condensation sheets, which set their signs in the symbol and index
    // fonts of the layout settings
    "Theta", "Theta_i", "Theta_e", "Theta_i,E", "Theta_i,O", "Thetai", "Thetae", "phii", "phie",
    "Phi_i", "lambda", "mu", "Zeta_i", "Zeta_e", "R_si", "p_sw", "p_i", "p_e", "g_i", "g_e",
    "m_W,V", "m_W,T", "t_V", "t_T", "W_V", "W_T", "A_a", "A_o", "A_i", "q_i", "q_a", "k_T", "nu_H",
    "nu_E", "eta_H", "eta_E", "vartheta", "vartheta_a", "vartheta_i"};

// Greek letters and signs by their names: the byte of the symbol face, the letter in UTF-8.
struct TGriechisch {
    const char* name;
    char symbol;
    const char* utf8;
};
constexpr TGriechisch kGriechisch[] = {
    {"Delta", 'D', "\xCE\x94"},    {"Sum", 'S', "\xCE\xA3"},    {"alpha", 'a', "\xCE\xB1"},
    {"Phi", 'F', "\xCE\xA6"},      {"phi", 'f', "\xCF\x86"},    {"Psi", 'Y', "\xCE\xA8"},
    {"theta", 'q', "\xCE\xB8"},    {"lambda", 'l', "\xCE\xBB"}, {"senkr", '^', "\xE2\x8A\xA5"},
    {"vartheta", 'J', "\xCF\x91"}, {"Theta", 'Q', "\xCE\x98"},  {"mu", 'm', "\xCE\xBC"},
    {"nu", 'n', "\xCE\xBD"},       {"eta", 'h', "\xCE\xB7"},    {"Zeta", 'Z', "\xCE\x96"},
};

// A sign written out of the usual notation: its page form and how a page reads it.
struct TSonderform {
    const char* schreibweise;
    const char* seite;
    const char* gelesen;
};
// The string table writes the surcharge for thermal bridges as "dU".
constexpr TSonderform kSonder[] = {{"dU", KV_DELTA "U", "\xCE\x94U"}};

// One part of a sign (its letters or its index) for the page, the panel and the reading.
void Teil(std::string_view teil, std::string& seite, std::string& anzeige, std::string& gelesen) {
    std::size_t i = 0;
    while (i < teil.size()) {
        bool griechisch = false;
        for (const TGriechisch& g : kGriechisch) {
            const std::size_t n = std::strlen(g.name);
            if (teil.substr(i, n) == g.name) {
                seite += kFormelSymbol;
                seite += g.symbol;
                anzeige += g.name;
                gelesen += g.utf8;
                i += n;
                griechisch = true;
                break;
            }
        }
        if (!griechisch) {
            seite += teil[i];
            anzeige += teil[i];
            gelesen += teil[i];
            ++i;
        }
    }
}

TFormelzeichen Zeichen(std::string_view schreibweise) {
    TFormelzeichen z;
    z.schreibweise = schreibweise;
    for (const TSonderform& s : kSonder) {
        if (schreibweise == s.schreibweise) {
            z.seite = s.seite;
            z.anzeige = s.schreibweise;
            z.gelesen = s.gelesen;
            return z;
        }
    }
    const std::size_t strich = schreibweise.find('_');
    Teil(schreibweise.substr(0, strich), z.seite, z.anzeige, z.gelesen);
    if (strich != std::string_view::npos) {
        z.seite += kFormelTief;
        z.gelesen += '_';
        Teil(schreibweise.substr(strich + 1), z.seite, z.anzeige, z.gelesen);
        z.seite += kFormelTiefEnde;
    }
    return z;
}

bool Wortzeichen(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// A sign ends where no letter, digit, underscore or further index part (",TW") follows.
bool Zeichenende(std::string_view text, std::size_t i) {
    if (i >= text.size()) {
        return true;
    }
    if (Wortzeichen(text[i])) {
        return false;
    }
    return !(text[i] == ',' && i + 1 < text.size() && Wortzeichen(text[i + 1]));
}

// An operand beside a product sign: a letter, a digit or a bracket facing it.
bool Operand(char c, bool links) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == (links ? ')' : '(');
}

// Opening and closing quote of an entered name: „ “ in Windows-1252, or straight quotes.
constexpr char kAuf = '\x84';
constexpr char kZu = '\x93';

} // namespace

const std::vector<TFormelzeichen>& Formelzeichen() {
    static const std::vector<TFormelzeichen> tabelle = [] {
        std::vector<TFormelzeichen> t;
        for (const char* s : kTabelle) {
            t.push_back(Zeichen(s));
        }
        std::stable_sort(t.begin(), t.end(), [](const TFormelzeichen& a, const TFormelzeichen& b) {
            return a.schreibweise.size() > b.schreibweise.size();
        });
        return t;
    }();
    return tabelle;
}

bool FormelzeichenBekannt(std::string_view gelesen) {
    const auto& t = Formelzeichen();
    return std::any_of(t.begin(), t.end(),
                       [&](const TFormelzeichen& z) { return z.gelesen == gelesen; });
}

std::string FormelzeichenSetzen(std::string_view text, TZeichenziel ziel) {
    const std::vector<TFormelzeichen>& tabelle = Formelzeichen();
    std::string r;
    r.reserve(text.size() + 16);
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // A quoted name is taken as it stands, up to its closing quote.
        if (c == kAuf || c == '"') {
            const std::size_t ende = text.find(c == kAuf ? kZu : '"', i + 1);
            const std::size_t bis = ende == std::string_view::npos ? text.size() : ende + 1;
            r.append(text.substr(i, bis - i));
            i = bis;
            continue;
        }
        if (c == '*' && i > 0 && text[i - 1] == ' ' && i + 1 < text.size() && text[i + 1] == ' ' &&
            i > 1 && Operand(text[i - 2], true) && i + 2 < text.size() &&
            Operand(text[i + 2], false)) {
            r += '\xB7';
            ++i;
            continue;
        }
        const TFormelzeichen* gefunden = nullptr;
        if (i == 0 || !Wortzeichen(text[i - 1])) {
            for (const TFormelzeichen& z : tabelle) {
                if (text.substr(i, z.schreibweise.size()) == z.schreibweise &&
                    Zeichenende(text, i + z.schreibweise.size())) {
                    gefunden = &z;
                    break;
                }
            }
        }
        if (gefunden) {
            r += ziel == TZeichenziel::Seite ? gefunden->seite : gefunden->anzeige;
            i += gefunden->schreibweise.size();
        } else {
            r += c;
            ++i;
        }
    }
    return r;
}
