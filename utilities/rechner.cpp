/*
 * Evaluates calculator statements by recursive descent. get_token reads one token into token_,
 * with a number in zahlWert_ and a name in name_; expr, term, factor and prim each call it after
 * using their token, so every level finds the next token already waiting in token_. Variables and
 * functions share one table filled by the constructor, and assignments add to it. SetError keeps
 * only the first input error with its position and line, and a failing step returns that code as
 * its value. Invalid function arguments instead write a text into the bound holder and yield 1.
 */
#include "utilities/rechner.h"

#include "platform/kern/text.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>

// The degree conversion keeps its intermediate in x87 extended precision.
static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 extended format");

namespace {

// Numbers of texts passed to LadeText.
constexpr int TextKeinFehler = 7631;
constexpr int TextUnbekannteUrsache = 7632;
constexpr int TextArgumentFunktion = 7630;
constexpr int TextArgumentPotenz = 7645;

// Nesting deeper than this is refused as an input error instead of running out of stack.
constexpr int MaxTiefe = 500;

// Loading a text must not disturb the errno test of the statement being evaluated.
std::string TextLaden(int nummer) {
    int gemerkt = errno;
    std::string t = LadeText(UINT(nummer));
    errno = gemerkt;
    return t;
}

bool IstLeerraum(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}
bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}
bool IstBuchstabe(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

// ---------------------------------------------------------------------------------------------

TRuntimeError::TRuntimeError()
    : Zustand(0), Meldung("Ok"), Standardtext(TextLaden(TextKeinFehler)) {}

// Only this holder's own state changes; a calculator's input error code is kept apart from it.
void TRuntimeError::SetError(const char* text) {
    if (text) {
        Zustand = 1;
        Meldung = text;
    } else {
        Zustand = 0;
        Meldung = "Ok";
    }
}

void TRuntimeError::GetErrorString(char* puffer, std::size_t groesse) const {
    // A null pointer or an empty buffer leaves nothing to copy into.
    if (!puffer || groesse == 0) {
        return;
    }
    TextKopieren(puffer, groesse, Meldung);
}

void TRuntimeError::Reset() {
    Zustand = 0;
    Meldung = "Ok";
    Standardtext = TextLaden(TextKeinFehler);
}

// ---------------------------------------------------------------------------------------------

TCalculator::TCalculator(TRuntimeError* fehlerHalter)
    : fehler_(fehlerHalter ? fehlerHalter : &eigenerFehler_) {
    // The symbol table must be filled before the first Calculate, because prim looks up every name
    // in it.
    InitTable();
    InitAssoc();
}

TCalculator::TCalculator() : TCalculator(nullptr) {}

TCalculator::~TCalculator() = default;

void TCalculator::InitTable() {
    // The three spellings are ordinary variables with art 1, so an assignment such as "pi=3"
    // replaces the value.
    for (const char* n : {"pi", "PI", "Pi"}) {
        symbole_.emplace(n, TSymbol{1, 3.14159265359, nullptr});
    }
    // Only all-lower and all-upper spellings exist, so "Sin(1)" is an unknown name and gives error
    // 32.
    const std::pair<const char*, Funktion> funktionen[] = {
        {"sqrt", &TCalculator::DoSqrt}, {"sin", &TCalculator::DoSin},
        {"cos", &TCalculator::DoCos},   {"tan", &TCalculator::DoTan},
        {"log", &TCalculator::DoLog10}, {"ln", &TCalculator::DoLn},
        {"SQRT", &TCalculator::DoSqrt}, {"SIN", &TCalculator::DoSin},
        {"COS", &TCalculator::DoCos},   {"TAN", &TCalculator::DoTan},
        {"LOG", &TCalculator::DoLog10}, {"LN", &TCalculator::DoLn}};
    for (const auto& [n, f] : funktionen) {
        symbole_.emplace(n, TSymbol{0, 0.0, f});
    }
}

// Pairs of an error code and the number of its text; the texts are loaded once here.
void TCalculator::InitAssoc() {
    static const int eintraege[][2] = {{20, 7633}, {5, 7634},  {6, 7635},  {7, 7636},
                                       {40, 7633}, {41, 7633}, {42, 7633}, {43, 7633},
                                       {46, 7637}, {1, 7638},  {2, 7639},  {11, 7640},
                                       {12, 7641}, {32, 7642}, {30, 7643}, {31, 7644}};
    fehlerTexte_.reserve(16);
    for (const auto& e : eintraege) {
        fehlerTexte_.emplace_back(e[0], TextLaden(e[1]));
    }
}

std::string TCalculator::FehlerText(int code) {
    for (const auto& [c, t] : fehlerTexte_) {
        if (c == code) {
            return t;
        }
    }
    // A code without an entry gets the general text, which is stored so that the next lookup of
    // the same code finds it.
    fehlerTexte_.emplace_back(code, TextLaden(TextUnbekannteUrsache));
    return fehlerTexte_.back().second;
}

TCalculator::TSymbol* TCalculator::Suchen(const std::string& name) {
    auto it = symbole_.find(name);
    // The pointer stays valid while other symbols are added, because elements of an unordered_map
    // do not move on rehash.
    return it == symbole_.end() ? nullptr : &it->second;
}

double TCalculator::Begrenzt(double ergebnis, double a, double b) {
    // A non-finite operand is passed on here without an error; Calculate catches it after the
    // statement.
    if (!std::isfinite(ergebnis) && std::isfinite(a) && std::isfinite(b)) {
        SetError(2);
        // This is the code already recorded, which is 2 unless an earlier error came first.
        return Fehlerwert();
    }
    return ergebnis;
}

void TCalculator::SetError(const int code) {
    // Only the first error is kept; later ones, and their positions, are dropped until Reset.
    if (fehlerCode_ == 0) {
        fehlerCode_ = code;
        fehlerPosition_ = position_;
        fehlerZeile_ = zeile_;
    }
}

int TCalculator::GetError(int* position, int* line) const {
    if (position) {
        *position = fehlerPosition_;
    }
    if (line) {
        *line = fehlerZeile_;
    }
    return fehlerCode_;
}

void TCalculator::Reset() {
    fehlerCode_ = 0;
    fehlerPosition_ = 0;
    fehlerZeile_ = 0;
    position_ = 0;
    zeile_ = 0;
    name_.clear();
}

// ---------------------------------------------------------------------------------------------

TCalculator::Token TCalculator::get_token() {
    // The length is taken again on each call, because Calculate may bind a new text.
    const int n = int(eingabe_.size());
    if (position_ >= n) {
        return token_ = END;
    }
    // A line break is not skipped here, because it ends a statement just like ";".
    while (position_ < n && IstLeerraum(eingabe_[position_])) {
        ++position_;
    }
    if (position_ >= n) {
        return token_ = END;
    }
    const int start = position_;
    const char c = eingabe_[position_++];
    switch (c) {
    case '\n':
        ++zeile_;
        return token_ = PRINT;
    // A comment runs to the end of its line, and that line break still ends the statement; a
    // comment in the last line without a break ends the text.
    case '#':
        while (position_ < n && eingabe_[position_] != '\n') {
            ++position_;
        }
        if (position_ < n) {
            ++position_;
            ++zeile_;
            return token_ = PRINT;
        }
        return token_ = END;
    case '(':
    case ')':
    case '*':
    case '+':
    case '-':
    case '/':
    case '=':
    case '^':
    case ';':
        // These token values equal their characters, so the character itself is the token.
        return token_ = Token(c);
    default:
        break;
    }
    if (IstZiffer(c) || c == '.') {
        while (position_ < n && (IstZiffer(eingabe_[position_]) || eingabe_[position_] == '.')) {
            ++position_;
        }
        // Only the part up to a second point counts; a lone point is 0.
        const char* anfang = eingabe_.data() + start;
        const char* ende = eingabe_.data() + position_;
        double wert = 0.0;
        // Example: "1.5.2" reads 1.5 and leaves the rest unused, while a lone "." fails to parse
        // and becomes 0.
        auto [p, ec] = std::from_chars(anfang, ende, wert, std::chars_format::fixed);
        (void)p;
        if (ec == std::errc::result_out_of_range) {
            // An out-of-range result with only zeros before the point is an underflow, so the
            // value is 0 with no error; a nonzero digit there means overflow.
            bool gross = false;
            for (const char* q = anfang; q < ende && *q != '.'; ++q) {
                gross = gross || *q != '0';
            }
            wert = gross ? HUGE_VAL : 0.0;
        } else if (ec != std::errc()) {
            wert = 0.0;
        }
        zahlWert_ = wert;
        if (wert == HUGE_VAL) {
            SetError(12);
        }
        return token_ = NUMBER;
    }
    // Names start with a letter and then take letters and digits; "_" is an unknown character.
    if (IstBuchstabe(c)) {
        while (position_ < n &&
               (IstBuchstabe(eingabe_[position_]) || IstZiffer(eingabe_[position_]))) {
            ++position_;
        }
        name_.assign(eingabe_.data() + start, std::size_t(position_ - start));
        return token_ = NAME;
    }
    // An unknown character ends the statement, so that reading goes on with the next one.
    SetError(5);
    return token_ = PRINT;
}

double TCalculator::Calculate(const char* text, short degrees) {
    grad_ = degrees;
    // position_ is not reset here, so a text is read from where the last reading stopped unless
    // Reset was called.
    eingabe_ = text ? std::string_view(text) : std::string_view();
    tiefe_ = 0;
    double ergebnis = 0.0;
    // Reads the first token, since every level expects the current token to be loaded already.
    get_token();
    for (;;) {
        if (token_ == END) {
            break;
        }
        // Empty statements are skipped: "3;" and "3;;" are 3.
        if (token_ == PRINT) {
            get_token();
            continue;
        }
        // errno is cleared per statement, so that a range or domain error from pow in this
        // statement becomes error 2.
        errno = 0;
        ergebnis = expr();
        if (errno != 0 || !std::isfinite(ergebnis)) {
            SetError(2);
        }
        // Example: "3)" leaves token_ at RP, the loop ends, and error 20 follows below.
        if (token_ != PRINT) {
            break;
        }
    }
    if (token_ != END) {
        SetError(20);
    }
    return ergebnis;
}

double TCalculator::expr() {
    double links = term();
    for (;;) {
        switch (token_) {
        case PLUS:
            if (get_token() == END) {
                // A trailing operator such as "3+" reaches the end; "3+;" instead reaches prim
                // with ";" and gives error 3.
                SetError(40);
                return Fehlerwert();
            }
            {
                const double r = term();
                links = Begrenzt(links + r, links, r);
            }
            break;
        case MINUS:
            if (get_token() == END) {
                SetError(41);
                return Fehlerwert();
            }
            {
                const double r = term();
                links = Begrenzt(links - r, links, r);
            }
            break;
        default:
            return links;
        }
    }
}

double TCalculator::term() {
    double links = factor();
    for (;;) {
        switch (token_) {
        case MUL:
            if (get_token() == END) {
                SetError(42);
                return Fehlerwert();
            }
            {
                const double r = factor();
                links = Begrenzt(links * r, links, r);
            }
            break;
        case DIV: {
            if (get_token() == END) {
                SetError(43);
                return Fehlerwert();
            }
            double d = factor();
            // The divisor is checked before dividing, so "5/0" records error 1 and returns that
            // code, 1.
            if (d == 0.0) {
                SetError(1);
                return Fehlerwert();
            }
            links = Begrenzt(links / d, links, d);
            break;
        }
        default:
            return links;
        }
    }
}

double TCalculator::factor() {
    double links = prim();
    // Powers are taken from left to right: "2^3^2" is (2^3)^2 = 64. The exponent is a prim, so
    // "-2^2" is (-2)^2 = 4, and "2^-2" is 0.25.
    while (token_ == POW) {
        if (get_token() == END) {
            SetError(54);
            return Fehlerwert();
        }
        double e = prim();
        // A negative exponent must be whole: "4^-0.5" gives error 11, but "4^0.5" is 2.
        if (e < 0.0 && e != std::floor(e)) {
            SetError(11);
            return Fehlerwert();
        }
        errno = 0;
        links = std::pow(links, e);
        if (errno == ERANGE || errno == EDOM) {
            // errno stays set, so the statement also records error 2.
            fehler_->SetError(TextLaden(TextArgumentPotenz).c_str());
        }
    }
    return links;
}

double TCalculator::prim() {
    // Each prim call raises tiefe_ and lowers it on every return path. Both nested parentheses and
    // chains of unary minus pass through here.
    struct Ebene {
        int& tiefe;
        explicit Ebene(int& t) : tiefe(t) { ++tiefe; }
        ~Ebene() { --tiefe; }
    } ebene(tiefe_);
    if (tiefe_ > MaxTiefe) {
        SetError(20);
        return Fehlerwert();
    }

    switch (token_) {
    case NUMBER: {
        double v = zahlWert_;
        get_token();
        return v;
    }
    case NAME: {
        // A copy is needed, because the next get_token overwrites name_ when it reads another
        // name.
        const std::string n = name_;
        get_token();
        if (token_ == ASSIGN) {
            TSymbol* s = Suchen(n);
            if (s && s->art != 1) {
                // A function cannot take a value.
                SetError(31);
                return Fehlerwert();
            }
            if (!s) {
                // The variable exists with 0 before its right side is evaluated, so "a=a+1" with a
                // new a gives 1.
                s = &symbole_.emplace(n, TSymbol{1, 0.0, nullptr}).first->second;
            }
            get_token();
            // expr reads a further "=", so "a=b=3" sets both to 3.
            double v = expr();
            // Elements of the table stay in place when the expression adds symbols.
            s->wert = v;
            return v;
        }
        TSymbol* s = Suchen(n);
        if (!s) {
            SetError(32);
            return Fehlerwert();
        }
        if (token_ == LP) {
            // A variable followed by "(" such as "pi(2)" is error 30; a function name without "("
            // gives error 31 below.
            if (s->art != 0) {
                SetError(30);
                return Fehlerwert();
            }
            const Funktion f = s->funktion;
            if (get_token() == END) {
                SetError(20);
                return Fehlerwert();
            }
            // Empty parentheses pass the argument 0.
            double argument = 0.0;
            if (token_ != RP) {
                argument = expr();
            }
            if (token_ != RP) {
                SetError(6);
                return Fehlerwert();
            }
            get_token();
            return (this->*f)(argument);
        }
        if (s->art != 1) {
            SetError(31);
            return Fehlerwert();
        }
        return s->wert;
    }
    case MINUS:
        if (get_token() == END) {
            SetError(57);
            return Fehlerwert();
        }
        return -prim();
    case LP: {
        if (get_token() == END) {
            SetError(46);
            return Fehlerwert();
        }
        double v = expr();
        if (token_ != RP) {
            SetError(7);
            return Fehlerwert();
        }
        get_token();
        return v;
    }
    case END:
        // Only an assignment can reach the end here ("a="): an input error, never a value.
        SetError(20);
        return Fehlerwert();
    default:
        SetError(3);
        return Fehlerwert();
    }
}

// ---------------------------------------------------------------------------------------------

void TCalculator::ArgumentFehler(const char* funktion) {
    std::string text = TextLaden(TextArgumentFunktion);
    auto p = text.find("%s");
    if (p != std::string::npos) {
        text.replace(p, 2, funktion);
    }
    fehler_->SetError(text.c_str());
}

double TCalculator::Winkel(double x) const {
    if (!grad_) {
        return x;
    }
    // Degrees become radians with the product x·piGrad_ kept in long double and divided by 180
    // only at the end. Example: 30 gives about 0.5236, whose sine is 0.5.
    long double t = static_cast<long double>(x) * static_cast<long double>(piGrad_);
    return static_cast<double>(t * static_cast<long double>(1.0 / 180.0));
}

static double KleinesNull(double r) {
    // Results below 0.00001 in size become 0, so in degrees cos(90) and sin(180) give exactly 0.
    return std::fabs(r) < 0.00001 ? 0.0 : r;
}

double TCalculator::DoSqrt(double x) {
    if (x < 0.0) {
        ArgumentFehler("SQRT");
        // The value 1 lets the evaluation go on: "sqrt(-4)+1" gives 2, with the message in the
        // holder and no input error code.
        return 1.0;
    }
    return std::sqrt(x);
}

double TCalculator::DoSin(double x) {
    return KleinesNull(std::sin(Winkel(x)));
}

double TCalculator::DoCos(double x) {
    return KleinesNull(std::cos(Winkel(x)));
}

double TCalculator::DoTan(double x) {
    return KleinesNull(std::tan(Winkel(x)));
}

double TCalculator::DoLog10(double x) {
    if (x <= 0.0) {
        ArgumentFehler("LOG");
        return 1.0;
    }
    return std::log10(x);
}

double TCalculator::DoLn(double x) {
    if (x <= 0.0) {
        ArgumentFehler("LN");
        return 1.0;
    }
    return std::log(x);
}
