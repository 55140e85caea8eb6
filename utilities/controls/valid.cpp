#include "utilities/controls/valid.h"

#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "utilities/zahleingabe.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

constexpr UINT kFormGanz = 7606;
constexpr UINT kBereichGanz = 7607;
constexpr UINT kBereichDezimal = 7608;
constexpr UINT kFormDezimal = 7609;
constexpr UINT kTitel = 7106;

// The validators' box: over the active window when it is one of the program's own, else
// without owner and task-modal.
void Meldung(const char* text) {
    char titel[64];
    LoadString(nullptr, kTitel, titel, sizeof titel);
    TWindow* aktiv = GetActiveWindowPtr();
    if (aktiv) {
        MessageBox(aktiv->GetHandle(), text, titel, MB_OK | MB_ICONEXCLAMATION);
    } else {
        MessageBox(nullptr, text, titel, MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    }
}

// The line of a range message that shows what was typed, as typed, and for a formula its value
// with a decimal comma; a value too near 0 to compute with says so, since it lies between the
// bounds as written (Windows-1252).
std::string EingabeZeile(const char* text, const TZahlEingabe& e) {
    std::string zeile = "\n\nEingegeben: " + std::string(text);
    if (e.formel) {
        zeile += " = " + ZahlFuerMeldung(e.wert);
    }
    if (e.wert != 0.0 && std::fabs(e.wert) < DBL_MIN) {
        zeile += Utf8NachAnsi(" (zu nahe an 0, um damit zu rechnen)");
    }
    return zeile;
}

// Whether the text is a number or a formula whose value lies in [minimum, maximum]; a value
// outside sets bereichsfehler, so that the box names the range, and a text that is no number
// leaves the reason in `meldung` (empty for an empty text, which gets the form message).
template <class T>
bool ZahlImBereich(const char* text, T minimum, T maximum, bool ganz, int& bereichsfehler,
                   std::string& meldung) {
    bereichsfehler = 0;
    meldung.clear();
    if (!text || !text[0]) {
        return false;
    }
    const TZahlEingabe e = ZahlEingabeLesen(text);
    if (!e.gueltig) {
        meldung = e.meldung;
        return false;
    }
    if (ganz && e.wert != std::trunc(e.wert)) {
        meldung = Utf8NachAnsi("Bitte geben Sie eine ganze Zahl ein.");
        return false;
    }
    if (ZahlMoeglich(e.wert, double(minimum), double(maximum))) {
        return true;
    }
    bereichsfehler = 1;
    meldung = EingabeZeile(text, e);
    return false;
}

// The box of a refused entry: after a range error the range (the text's pattern takes the
// minimum and the maximum), after a text that is no number its reason, else the expected form.
template <class T>
void FehlerMelden(int bereichsfehler, const std::string& meldung, UINT bereichText, UINT formText,
                  T minimum, T maximum) {
    char muster[256];
    char text[512];
    if (bereichsfehler) {
        LoadString(nullptr, bereichText, muster, sizeof muster);
        std::snprintf(text, sizeof text, muster, minimum, maximum);
        Meldung((text + meldung).c_str());
        return;
    } else if (!meldung.empty()) {
        std::snprintf(text, sizeof text, "%s", meldung.c_str());
    } else {
        LoadString(nullptr, formText, text, sizeof text);
    }
    Meldung(text);
}

// The decimal range message: string 7608 with the bounds as the user writes them (decimal
// comma), after the field's name when it has one.
std::string DezimalBereichsmeldung(const std::string& name, double minimum, double maximum) {
    char muster[256];
    LoadString(nullptr, kBereichDezimal, muster, sizeof muster);
    std::string text = muster;
    for (double grenze : {minimum, maximum}) {
        const std::size_t p = text.find("%3.2lf");
        if (p != std::string::npos) {
            text.replace(p, 6, ZahlFuerMeldung(grenze));
        }
    }
    return name.empty() ? text : name + ": " + text;
}

// The field's text once it is checked: a formula, or a number written with a decimal comma,
// is shown as its value in the form every reader of the field takes (decimal point, no
// exponent); anything else as typed. A value that form cannot hold (one so near 0 that it
// would need an exponent) keeps the text, which the check then refuses by its value.
std::string AlsWert(const char* text) {
    const std::string getippt = text ? text : "";
    const TZahlEingabe e = ZahlEingabeLesen(getippt);
    if (!e.gueltig || (!e.formel && getippt.find(',') == std::string::npos)) {
        return getippt;
    }
    const std::string wert = ZahlAlsEingabe(e.wert);
    return ZahlEingabeLesen(wert).gueltig ? wert : getippt;
}

} // namespace

// ---- TQKSIntValidator -------------------------------------------------------------------

TQKSIntValidator::TQKSIntValidator(int min, int max) : minimum_(min), maximum_(max) {}

TQKSIntValidator::TQKSIntValidator(int min, int max, std::string name)
    : minimum_(min), maximum_(max), name_(std::move(name)) {}

TQKSIntValidator::~TQKSIntValidator() = default;

bool TQKSIntValidator::IsValidInput(char*, bool) {
    // Every key is kept: the close check reads the text whole or explains why it cannot.
    return true;
}

bool TQKSIntValidator::IsValid(const char* text) {
    return ZahlImBereich(text, minimum_, maximum_, true, bereichsfehler_, meldung_);
}

std::string TQKSIntValidator::Eingabetext(const char* text) {
    // A text the check refuses stays as typed, so that its message shows what was typed.
    return IsValid(text) ? AlsWert(text) : std::string(text ? text : "");
}

void TQKSIntValidator::Error(TWindow*) {
    if (bereichsfehler_ && !name_.empty()) {
        char muster[256];
        char text[512];
        LoadString(nullptr, kBereichGanz, muster, sizeof muster);
        std::snprintf(text, sizeof text, muster, minimum_, maximum_);
        Meldung((name_ + ": " + text + meldung_).c_str());
        return;
    }
    FehlerMelden(bereichsfehler_, meldung_, kBereichGanz, kFormGanz, minimum_, maximum_);
}

// ---- TDoubleValidator -------------------------------------------------------------------

TDoubleValidator::TDoubleValidator(double min, double max) : minimum_(min), maximum_(max) {}

TDoubleValidator::TDoubleValidator(double min, double max, std::string name, bool nullErlaubt)
    : minimum_(min), maximum_(max), name_(std::move(name)), nullErlaubt_(nullErlaubt) {}

TDoubleValidator::~TDoubleValidator() = default;

bool TDoubleValidator::WertGueltig(double wert) const {
    return (nullErlaubt_ && wert == 0.0) || ZahlMoeglich(wert, minimum_, maximum_);
}

std::string TDoubleValidator::Bereichsmeldung() const {
    std::string text = DezimalBereichsmeldung(name_, minimum_, maximum_);
    return nullErlaubt_ ? text + Utf8NachAnsi(" (oder 0)") : text;
}

bool TDoubleValidator::IsValidInput(char*, bool) {
    // Every key is kept as typed, a decimal comma too: "1,5*1,5" is read whole at the check.
    return true;
}

bool TDoubleValidator::IsValid(const char* text) {
    if (ZahlImBereich(text, minimum_, maximum_, false, bereichsfehler_, meldung_)) {
        return true;
    }
    if (bereichsfehler_ && nullErlaubt_ && ZahlEingabeLesen(text).wert == 0.0) {
        bereichsfehler_ = 0;
        return true;
    }
    return false;
}

std::string TDoubleValidator::Eingabetext(const char* text) {
    // A text the check refuses stays as typed ("2,5" beyond the range stays "2,5"), so that
    // its message shows what was typed.
    return IsValid(text) ? AlsWert(text) : std::string(text ? text : "");
}

void TDoubleValidator::Error(TWindow*) {
    if (bereichsfehler_) {
        Meldung((Bereichsmeldung() + meldung_).c_str());
        return;
    }
    FehlerMelden(bereichsfehler_, meldung_, kBereichDezimal, kFormDezimal, minimum_, maximum_);
}

// ---- TDoubleValidator2 ------------------------------------------------------------------

TDoubleValidator2::TDoubleValidator2(double min, double max) : minimum_(min), maximum_(max) {}

TDoubleValidator2::~TDoubleValidator2() = default;

bool TDoubleValidator2::IsValidInput(char*, bool) {
    return true;
}

bool TDoubleValidator2::IsValid(const char*) {
    return true;
}

std::string TDoubleValidator2::Eingabetext(const char* text) {
    return AlsWert(text);
}
