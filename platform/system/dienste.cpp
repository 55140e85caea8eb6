/*
 * Provides clipboard text, registered version fields answered in the shape of the window system's
 * version queries, German date formatting from a picture string, and a guard over the
 * floating-point exception flags. The clipboard calls work only with a QGuiApplication. Version
 * fields are kept per program name in a process-wide map that VersionsInfoRegistrieren fills and
 * VerQueryValue reads.
 */
#include "platform/system/dienste.h"

#include "platform/kern/text.h"
#include "platform/qt/qt_text.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <map>

bool ZwischenablageTextSetzen(const char* text) {
    // Only a QGuiApplication has a clipboard; with a plain QCoreApplication or none, nothing is
    // done. Null text empties the clipboard.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return false;
    }
    QGuiApplication::clipboard()->setText(ZuQString(text ? text : ""));
    return true;
}

std::string ZwischenablageText() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return {};
    }
    return AusQString(QGuiApplication::clipboard()->text());
}

// ---------------------------------------------------------------------------------------

namespace {

constexpr char kSprache[] = "040704e4";

// Keyed by program name, with null stored under the empty name; registering again replaces all
// fields of that program.
std::map<std::string, std::vector<std::pair<std::string, std::string>>>& Versionen() {
    static std::map<std::string, std::vector<std::pair<std::string, std::string>>> m;
    return m;
}

} // namespace

void VersionsInfoRegistrieren(const char* programm,
                              std::vector<std::pair<std::string, std::string>> felder) {
    Versionen()[programm ? programm : ""] = std::move(felder);
}

// The translation query is answered with the one fixed language code. String queries are answered
// only below that code's StringFileInfo prefix, compared without case, and the field name after it
// must match exactly.
bool VerQueryValue(const char* programm, const char* pfad, std::string& wert) {
    auto it = Versionen().find(programm ? programm : "");
    if (it == Versionen().end() || !pfad) {
        return false;
    }
    std::string p = pfad;
    if (lstrcmpi(p.c_str(), "\\VarFileInfo\\Translation") == 0) {
        wert = kSprache;
        return true;
    }
    std::string vorn = std::string("\\StringFileInfo\\") + kSprache + "\\";
    // The size test also rejects the bare prefix with no field name.
    if (p.size() <= vorn.size() || lstrcmpi(p.substr(0, vorn.size()).c_str(), vorn.c_str()) != 0) {
        return false;
    }
    std::string feld = p.substr(vorn.size());
    for (const auto& [name, inhalt] : it->second) {
        if (name == feld) {
            wert = inhalt;
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------

namespace {

// Windows-1252 texts of the German names.
const char* const kMonate[] = {"Januar", "Februar", "M\xE4rz",   "April",   "Mai",      "Juni",
                               "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
const char* const kMonateKurz[] = {"Jan", "Feb", "M\xE4r", "Apr", "Mai", "Jun",
                                   "Jul", "Aug", "Sep",    "Okt", "Nov", "Dez"};
const char* const kTage[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                             "Donnerstag", "Freitag", "Samstag"};
const char* const kTageKurz[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};

// January and February count in the year before, so the leap day falls at the year's end. For
// 2024-03-01: 2024+506-20+5+2+1 = 2518, and 2518 % 7 = 5, a Friday.
int Wochentag(int j, int m, int t) {
    // Sakamoto's method: 0 = Sunday.
    static const int v[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (m < 3) {
        j -= 1;
    }
    return (j + j / 4 - j / 100 + j / 400 + v[m - 1] + t) % 7;
}

// Checks the year range and the day within the month by the Gregorian leap rule. wDayOfWeek is not
// checked, because Formatieren works the weekday out itself.
bool Gueltig(const SYSTEMTIME& d) {
    static const int tage[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d.wMonth < 1 || d.wMonth > 12 || d.wDay < 1 || d.wYear < 1601 || d.wYear > 30827) {
        return false;
    }
    bool schalt = (d.wYear % 4 == 0 && d.wYear % 100 != 0) || d.wYear % 400 == 0;
    int max = d.wMonth == 2 ? (schalt ? 29 : 28) : tage[d.wMonth - 1];
    return d.wDay <= max;
}

// Runs of one letter choose the form: d or dd give the day, three letters the short name and four
// or more the long one; M works the same way for months. Quoted text is copied literally, '' gives
// one quote, and an unclosed quote copies the rest. Other characters are copied as they stand.
// "dddd, d. MMMM yyyy" for 2024-03-01 gives "Freitag, 1. März 2024".
std::string Formatieren(const SYSTEMTIME& d, const std::string& bild) {
    std::string aus;
    int wt = Wochentag(d.wYear, d.wMonth, d.wDay);
    for (std::size_t i = 0; i < bild.size();) {
        char c = bild[i];
        if (c == '\'') {
            std::size_t e = bild.find('\'', i + 1);
            if (e == std::string::npos) {
                aus += bild.substr(i + 1);
                break;
            }
            aus += e == i + 1 ? std::string("'") : bild.substr(i + 1, e - i - 1);
            i = e + 1;
            continue;
        }
        std::size_t n = 1;
        while (i + n < bild.size() && bild[i + n] == c) {
            ++n;
        }
        char zahl[8];
        if (c == 'd') {
            if (n == 1) {
                std::snprintf(zahl, sizeof zahl, "%d", d.wDay);
                aus += zahl;
            } else if (n == 2) {
                std::snprintf(zahl, sizeof zahl, "%02d", d.wDay);
                aus += zahl;
            } else {
                aus += n == 3 ? kTageKurz[wt] : kTage[wt];
            }
        } else if (c == 'M') {
            if (n == 1) {
                std::snprintf(zahl, sizeof zahl, "%d", d.wMonth);
                aus += zahl;
            } else if (n == 2) {
                std::snprintf(zahl, sizeof zahl, "%02d", d.wMonth);
                aus += zahl;
            } else {
                aus += n == 3 ? kMonateKurz[d.wMonth - 1] : kMonate[d.wMonth - 1];
            }
        } else if (c == 'y') {
            if (n <= 2) {
                // y and yy both use the year mod 100, y without a leading zero: 2005 gives "5" and
                // "05"; yyy or more gives the full year.
                std::snprintf(zahl, sizeof zahl, n == 1 ? "%d" : "%02d", d.wYear % 100);
            } else {
                std::snprintf(zahl, sizeof zahl, "%d", d.wYear);
            }
            aus += zahl;
        } else {
            aus.append(n, c);
        }
        i += n;
    }
    return aus;
}

} // namespace

SYSTEMTIME ZeitAus(std::time_t t) {
    std::tm tm{};
    // Converts with the process's local time zone.
    localtime_r(&t, &tm);
    SYSTEMTIME s;
    s.wYear = WORD(tm.tm_year + 1900);
    s.wMonth = WORD(tm.tm_mon + 1);
    s.wDayOfWeek = WORD(tm.tm_wday);
    s.wDay = WORD(tm.tm_mday);
    s.wHour = WORD(tm.tm_hour);
    s.wMinute = WORD(tm.tm_min);
    s.wSecond = WORD(tm.tm_sec);
    return s;
}

void GetLocalTime(SYSTEMTIME* zeit) {
    if (zeit) {
        *zeit = ZeitAus(std::time(nullptr));
    }
}

// flags only choose the default picture when bild is null. An invalid date gives 0. Size 0 asks
// for the length plus the terminator; a null or too small buffer gives 0. On success the length is
// returned without the terminator.
int GetDateFormat(DWORD flags, const SYSTEMTIME* datum, const char* bild, char* buf, int size) {
    SYSTEMTIME d;
    if (datum) {
        d = *datum;
    } else {
        GetLocalTime(&d);
    }
    if (!Gueltig(d) || size < 0) {
        return 0;
    }
    std::string b = bild ? bild : ((flags & DATE_LONGDATE) ? "dddd, d. MMMM yyyy" : "dd.MM.yyyy");
    std::string s = Formatieren(d, b);
    if (size == 0) {
        return int(s.size()) + 1;
    }
    if (!buf || int(s.size()) + 1 > size) {
        return 0;
    }
    std::memcpy(buf, s.c_str(), s.size() + 1);
    return int(s.size());
}

std::string DatumKurz(const SYSTEMTIME& datum) {
    return Gueltig(datum) ? Formatieren(datum, "dd.MM.yyyy") : std::string();
}

std::string DatumLang(const SYSTEMTIME& datum) {
    return Gueltig(datum) ? Formatieren(datum, "dddd, d. MMMM yyyy") : std::string();
}

// ---------------------------------------------------------------------------------------

namespace {
// Watches overflow, division by zero and invalid operations; underflow and inexact results are not
// watched.
constexpr int kFehler = FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID;
}

TUeberlaufWaechter::TUeberlaufWaechter() {
    // Clears only these flags, so Ueberlauf reports those raised since the guard was made.
    std::feclearexcept(kFehler);
}

bool TUeberlaufWaechter::Ueberlauf() const {
    return std::fetestexcept(kFehler) != 0;
}

bool TUeberlaufWaechter::Ueberlauf(double ergebnis) const {
    // Also catches an infinite or NaN result that raised no flag, such as one computed from an
    // input that was already infinite.
    return Ueberlauf() || !std::isfinite(ergebnis);
}
