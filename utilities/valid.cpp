#include "utilities/valid.h"

#include "platform/messagebox.h"
#include "platform/text.h"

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
    bereichsfehler_ = 0;
    if (!text || !text[0] || !SiehtNachZahlAus(text)) {
        return false;
    }
    // As atol reads it, but defined for values beyond the range of long: they are clamped
    // and so fall outside the bounds.
    long wert = std::strtol(text, nullptr, 10);
    if (wert >= minimum_ && wert <= maximum_) {
        return true;
    }
    bereichsfehler_ = 1;
    return false;
}

void TQKSIntValidator::Error(TWindow*) {
    char muster[256];
    char text[512];
    if (bereichsfehler_) {
        LoadString(nullptr, kBereichGanz, muster, sizeof muster);
        std::snprintf(text, sizeof text, muster, minimum_, maximum_);
    } else {
        LoadString(nullptr, kFormGanz, text, sizeof text);
    }
    Meldung(text);
}

// ---- TDoubleValidator -------------------------------------------------------------------

TDoubleValidator::TDoubleValidator(double min, double max) : minimum_(min), maximum_(max) {}

TDoubleValidator::~TDoubleValidator() = default;

bool TDoubleValidator::IsValidInput(char* text, bool) {
    return DezimalEingabe(text);
}

bool TDoubleValidator::IsValid(const char* text) {
    bereichsfehler_ = 0;
    if (!text || !text[0] || !SiehtNachZahlAus(text)) {
        return false;
    }
    double wert = std::strtod(text, nullptr);
    if (wert >= minimum_ && wert <= maximum_) {
        return true;
    }
    bereichsfehler_ = 1;
    return false;
}

void TDoubleValidator::Error(TWindow*) {
    char muster[256];
    char text[512];
    if (bereichsfehler_) {
        LoadString(nullptr, kBereichDezimal, muster, sizeof muster);
        std::snprintf(text, sizeof text, muster, minimum_, maximum_);
    } else {
        LoadString(nullptr, kFormDezimal, text, sizeof text);
    }
    Meldung(text);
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
