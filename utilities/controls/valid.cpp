#include "utilities/controls/valid.h"

#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr UINT kFormGanz = 7606;
constexpr UINT kBereichGanz = 7607;
constexpr UINT kBereichDezimal = 7608;
constexpr UINT kFormDezimal = 7609;
constexpr UINT kTitel = 7106;

bool Ziffer(char c) {
    return c >= '0' && c <= '9';
}

bool Unter128(char c) {
    return static_cast<unsigned char>(c) < 128;
}

// The text is a number when it starts with a digit or its second character is one.
bool SiehtNachZahlAus(const char* text) {
    return Ziffer(text[0]) || (text[1] != 0 && Ziffer(text[1]));
}

bool DezimalEingabe(char* text) {
    if (!text || !text[0]) {
        return true;
    }
    bool punkt = false;
    for (char* p = text; *p; ++p) {
        char c = *p;
        if (!Unter128(c)) {
            return false;
        }
        if (c == '.' || c == ',') {
            if (punkt) {
                return false;
            }
            punkt = true;
            *p = '.';
            continue;
        }
        if (Ziffer(c)) {
            continue;
        }
        if (p == text && (c == '+' || c == '-')) {
            continue;
        }
        return false;
    }
    return true;
}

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

// Whether the text is a number that `lesen` reads into [minimum, maximum]; a number outside
// sets bereichsfehler, so that the box names the range.
template <class T, class Lesen>
bool ZahlImBereich(const char* text, Lesen lesen, T minimum, T maximum, int& bereichsfehler) {
    bereichsfehler = 0;
    if (!text || !text[0] || !SiehtNachZahlAus(text)) {
        return false;
    }
    const auto wert = lesen(text);
    if (wert >= minimum && wert <= maximum) {
        return true;
    }
    bereichsfehler = 1;
    return false;
}

// The box of a refused entry: after a range error the range (the text's pattern takes the
// minimum and the maximum), else the expected form.
template <class T>
void FehlerMelden(int bereichsfehler, UINT bereichText, UINT formText, T minimum, T maximum) {
    char muster[256];
    char text[512];
    if (bereichsfehler) {
        LoadString(nullptr, bereichText, muster, sizeof muster);
        std::snprintf(text, sizeof text, muster, minimum, maximum);
    } else {
        LoadString(nullptr, formText, text, sizeof text);
    }
    Meldung(text);
}

} // namespace

// ---- TQKSIntValidator -------------------------------------------------------------------

TQKSIntValidator::TQKSIntValidator(int min, int max) : minimum_(min), maximum_(max) {}

TQKSIntValidator::~TQKSIntValidator() = default;

bool TQKSIntValidator::IsValidInput(char* text, bool) {
    if (!text || !text[0]) {
        return true;
    }
    for (const char* p = text; *p; ++p) {
        if (!Unter128(*p)) {
            return false;
        }
        if (Ziffer(*p) || (p == text && (*p == '+' || *p == '-'))) {
            continue;
        }
        return false;
    }
    return true;
}

bool TQKSIntValidator::IsValid(const char* text) {
    // As atol reads it, but defined for values beyond the range of long: they are clamped
    // and so fall outside the bounds.
    return ZahlImBereich(
        text, [](const char* t) { return std::strtol(t, nullptr, 10); }, minimum_, maximum_,
        bereichsfehler_);
}

void TQKSIntValidator::Error(TWindow*) {
    FehlerMelden(bereichsfehler_, kBereichGanz, kFormGanz, minimum_, maximum_);
}

// ---- TDoubleValidator -------------------------------------------------------------------

TDoubleValidator::TDoubleValidator(double min, double max) : minimum_(min), maximum_(max) {}

TDoubleValidator::~TDoubleValidator() = default;

bool TDoubleValidator::IsValidInput(char* text, bool) {
    return DezimalEingabe(text);
}

bool TDoubleValidator::IsValid(const char* text) {
    return ZahlImBereich(
        text, [](const char* t) { return std::strtod(t, nullptr); }, minimum_, maximum_,
        bereichsfehler_);
}

void TDoubleValidator::Error(TWindow*) {
    FehlerMelden(bereichsfehler_, kBereichDezimal, kFormDezimal, minimum_, maximum_);
}

// ---- TDoubleValidator2 ------------------------------------------------------------------

TDoubleValidator2::TDoubleValidator2(double min, double max) : minimum_(min), maximum_(max) {}

TDoubleValidator2::~TDoubleValidator2() = default;

bool TDoubleValidator2::IsValidInput(char* text, bool) {
    return DezimalEingabe(text);
}

bool TDoubleValidator2::IsValid(const char*) {
    return true;
}
