#include "model/formel.h"

#include "platform/kern/text.h"

#include "model/dateikopf.h"
#include "platform/kern/binio.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* DateiName = "formel.dat";
constexpr int FormelSelektor = 31; // versions 5.00 to 7.00 and EN_1.00 to EN_4.00

bool GleichOhneGrossKlein(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return klein(x) == klein(y);
    });
}

// A version text that some release of the suite wrote; a rejected one of these is older than
// what the collection accepts, any other is newer or foreign.
bool BekannteVersion(const char* version) {
    for (const char* v : {"1.00", "2.00", "3.00", "4.00", "5.00", "6.00", "7.00", "EN_1.00",
                          "EN_2.00", "EN_3.00", "EN_4.00"}) {
        if (std::strncmp(version, v, sizeof(TDateiKopf::Version)) == 0) {
            return true;
        }
    }
    return false;
}

// Reads a zero-terminated text; false when the data end before its zero byte.
bool TextLesen(TBinaerLeser& leser, std::string& text) {
    const std::string& d = leser.Daten();
    const std::size_t anfang = leser.Position();
    const std::size_t null = d.find('\0', anfang);
    if (null == std::string::npos) {
        return false;
    }
    text.assign(d, anfang, null - anfang);
    return leser.Ueberspringen(null - anfang + 1);
}

// Writes a text up to its first zero byte and the terminating zero.
void TextSchreiben(TBinaerSchreiber& schreiber, const std::string& text) {
    schreiber.Schreibe(text.c_str(), std::strlen(text.c_str()) + 1);
}

} // namespace

TFormelSammlung::TFormelSammlung(const char* ordner) : ordner_(ordner ? ordner : "") {
    // The program folder comes without a closing separator on this system.
    if (!ordner_.empty() && ordner_.back() != '/' && ordner_.back() != '\\') {
        ordner_ += '/';
    }
    // Without a folder the collection has no place: never the current folder.
    pfad_ = ordner_.empty() ? std::string() : ordner_ + DateiName;
}

TFormelSammlung::~TFormelSammlung() = default;

// A collection copied from another system may carry its name in capitals: when the file of
// the exact name is missing, a file of that name in any case is taken.
std::string TFormelSammlung::DateiPfad() const {
    if (ordner_.empty()) {
        return {};
    }
    std::error_code ec;
    if (fs::exists(SystemPfad(pfad_), ec)) {
        return pfad_;
    }
    const fs::path ordner(SystemPfad(ordner_));
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        if (GleichOhneGrossKlein(it->path().filename().string(), DateiName)) {
            // The name matched the collection's own (plain ASCII) name.
            return ordner_ + it->path().filename().string();
        }
    }
    return pfad_;
}

int TFormelSammlung::Oeffnen() {
    const std::string pfad = DateiPfad();
    abgelehnt_ = false;
    fehler_ = TDateiFehler();
    if (pfad.empty()) {
        fehler_ = TDateiFehler::Aus(TFehlerGrund::NichtVorhanden);
        return -2;
    }
    TBinaerLeser leser;
    if (!leser.DateiLesen(pfad)) {
        std::error_code ec;
        abgelehnt_ = fs::exists(SystemPfad(pfad), ec);
        fehler_ = TDateiFehler::Aus(abgelehnt_ ? TFehlerGrund::NichtLesbar
                                               : TFehlerGrund::NichtVorhanden);
        return -2;
    }
    TDateiKopf kopf;
    const int r = kopf.Lesen(leser, DateitypFormeln, FormelSelektor);
    if (r != 1) {
        abgelehnt_ = true;
        fehler_ = TDateiFehler::Aus(r == 0                          ? TFehlerGrund::FremdeDatei
                                    : BekannteVersion(kopf.Version) ? TFehlerGrund::AeltereVersion
                                                                    : TFehlerGrund::NeuereVersion);
        return r;
    }
    while (!leser.AmEnde()) {
        TFormel f;
        if (!leser.Lies(f.Art) || !TextLesen(leser, f.Name) || !TextLesen(leser, f.Formel) ||
            !TextLesen(leser, f.Variablen)) {
            abgelehnt_ = true;
            fehler_ = TDateiFehler::Aus(TFehlerGrund::Abgeschnitten, TSatzArt::Formel);
            return 0;
        }
        // Formulas read keep the order of the file, also among equal names.
        formeln_.insert(std::upper_bound(formeln_.begin(), formeln_.end(), f), std::move(f));
    }
    return 1;
}

int TFormelSammlung::Speichern() {
    if (abgelehnt_) {
        fehler_ = TDateiFehler::Aus(TFehlerGrund::Gesperrt);
        return 0;
    }
    if (pfad_.empty()) {
        fehler_ = TDateiFehler::Aus(TFehlerGrund::KeinBenutzerordner);
        return 0;
    }
    TBinaerSchreiber schreiber;
    TDateiKopf kopf;
    kopf.Dateityp = DateitypFormeln;
    kopf.Schreiben(schreiber);
    for (const TFormel& f : formeln_) {
        schreiber.Schreibe(f.Art);
        TextSchreiben(schreiber, f.Name);
        TextSchreiben(schreiber, f.Formel);
        TextSchreiben(schreiber, f.Variablen);
    }
    int fehlernummer = 0;
    const bool gut = schreiber.Speichern(DateiPfad(), &fehlernummer);
    fehler_ = TDateiFehler::AusSpeicherfehler(gut ? 0 : fehlernummer);
    return gut ? 1 : 0;
}

int TFormelSammlung::Einfuegen(const TFormel& f) {
    auto it = formeln_.insert(std::lower_bound(formeln_.begin(), formeln_.end(), f), f);
    return int(it - formeln_.begin());
}

int TFormelSammlung::Suchen(const std::string& name) const {
    for (std::size_t i = 0; i < formeln_.size(); ++i) {
        if (formeln_[i].Name == name) {
            return int(i);
        }
    }
    return -1;
}

bool TFormelSammlung::Loeschen(const std::string& name) {
    const int i = Suchen(name);
    if (i < 0) {
        return false;
    }
    formeln_.erase(formeln_.begin() + i);
    return true;
}
