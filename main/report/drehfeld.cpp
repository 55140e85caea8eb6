/*
 * Spin edits for a whole number and for a decimal number. Each keeps a value held within
 * Minimum..Maximum, shows it as text and reads typed text back. The shared template base turns
 * arrow, page, Home and End keys and scroll codes into a new value and passes it to WertSetzen on
 * Selbst(). Wert prefers parsed typed text and falls back to the stored value. SetupWindow writes
 * the stored value, so a value set before the window exists still shows.
 */
#include "main/report/drehfeld.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The text without blanks around it.
std::string Getrimmt(std::string t) {
    // Text that is empty or only blanks gives an empty string, which both parsers reject.
    const auto a = t.find_first_not_of(" \t");
    if (a == std::string::npos) {
        return {};
    }
    const auto b = t.find_last_not_of(" \t");
    return t.substr(a, b - a + 1);
}

// The new value for a key of the table; false for keys the edit handles itself.
template <class T>
bool TastenWert(UINT key, T wert, T schritt, T seitenschritt, T minimum, T maximum, T& neu) {
    // Up and Page Up raise the value, and Home gives the maximum. The result may leave the range,
    // because only WertSetzen clamps it.
    switch (key) {
    case VK_UP:
        neu = wert + schritt;
        return true;
    case VK_DOWN:
        neu = wert - schritt;
        return true;
    case VK_PRIOR:
        neu = wert + seitenschritt;
        return true;
    case VK_NEXT:
        neu = wert - seitenschritt;
        return true;
    case VK_END:
        neu = minimum;
        return true;
    case VK_HOME:
        neu = maximum;
        return true;
    default:
        return false;
    }
}

// The new value for a scroll code; false for codes that change nothing.
template <class T>
bool RollWert(UINT code, UINT daumen, T wert, T schritt, T seitenschritt, T minimum, T maximum,
              T& neu) {
    switch (code) {
    case SB_LINEUP:
        neu = wert + schritt;
        return true;
    case SB_LINEDOWN:
        neu = wert - schritt;
        return true;
    case SB_PAGEUP:
        neu = wert + seitenschritt;
        return true;
    case SB_PAGEDOWN:
        neu = wert - seitenschritt;
        return true;
    case SB_THUMBPOSITION:
        // The thumb position is taken as given, with no clamping here.
        neu = T(int(daumen));
        return true;
    case SB_TOP:
        neu = minimum;
        return true;
    case SB_BOTTOM:
        neu = maximum;
        return true;
    default:
        return false;
    }
}

} // namespace

// ---- TSpinEdit --------------------------------------------------------------------------

TSpinEdit::TSpinEdit(TWindow* parent, int resourceId, UINT textLimit, HINSTANCE module)
    : TDrehfeldBasis(parent, resourceId, textLimit, module) {}

void TSpinEdit::WertSetzen(int wert) {
    // If Minimum exceeds Maximum, the second test wins and the value becomes Maximum.
    if (wert < Minimum) {
        wert = Minimum;
    }
    if (wert > Maximum) {
        wert = Maximum;
    }
    wert_ = wert;
    // Before the window exists, only wert_ changes. SetupWindow writes the text later.
    if (IsWindow()) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", wert_);
        SetText(text);
    }
}

bool TSpinEdit::getippt(int& zahl) const {
    if (!IsWindow()) {
        return false;
    }
    const std::string t = Getrimmt(GetTextString());
    if (t.empty()) {
        return false;
    }
    long v = 0;
    auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Trailing characters reject the whole text, so "12a" fails and Wert keeps the stored value.
    if (fehler != std::errc() || ende != t.data() + t.size()) {
        return false;
    }
    // Example: with a range of 0..100, a typed "250" gives 100 and "-5" gives 0.
    zahl = v < Minimum ? Minimum : (v > Maximum ? Maximum : int(v));
    return true;
}

void TSpinEdit::SetRange(int minimum, int maximum) {
    Minimum = minimum;
    Maximum = maximum;
    // A new range clamps the current value again and refreshes the text.
    WertSetzen(wert_);
}

void TSpinEdit::GetRange(int& minimum, int& maximum) const {
    minimum = Minimum;
    maximum = Maximum;
}

void TSpinEdit::SetValue(int wert) {
    WertSetzen(wert);
}

// ---- TDoubleSpinEdit --------------------------------------------------------------------

TDoubleSpinEdit::TDoubleSpinEdit(TWindow* parent, int resourceId, UINT textLimit, HINSTANCE module)
    : TDrehfeldBasis(parent, resourceId, textLimit, module) {}

std::string TDoubleSpinEdit::Text(double wert) {
    char text[64];
    // One decimal place is shown, so 3.14159 becomes " 3.1".
    std::snprintf(text, sizeof text, "%4.1f", wert);
    return text;
}

void TDoubleSpinEdit::WertSetzen(double wert) {
    // Written so that a NaN fails the first test.
    if (!(wert >= Minimum)) {
        wert = Minimum;
    }
    if (wert > Maximum) {
        wert = Maximum;
    }
    wert_ = wert;
    if (IsWindow()) {
        SetText(Text(wert_).c_str());
    }
}

bool TDoubleSpinEdit::getippt(double& zahl) const {
    if (!IsWindow()) {
        return false;
    }
    const std::string roh = GetTextString();
    // Without this check, Wert would return the rounded shown text (3.1) in place of the stored
    // 3.14159.
    if (roh == Text(wert_)) {
        return false; // unchanged since it was set
    }
    std::string t = Getrimmt(roh);
    // A comma counts as the decimal point, so "2,5" reads as 2.5.
    for (char& c : t) {
        if (c == ',') {
            c = '.';
        }
    }
    if (t.empty()) {
        return false;
    }
    double v = 0;
    auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The isfinite test rejects "inf" and "nan", which from_chars would accept.
    if (fehler != std::errc() || ende != t.data() + t.size() || !std::isfinite(v)) {
        return false;
    }
    zahl = !(v >= Minimum) ? Minimum : (v > Maximum ? Maximum : v);
    return true;
}

// ---- What both edits share ---------------------------------------------------------------

template <class T, class D> T TDrehfeldBasis<T, D>::Wert() const {
    T zahl = wert_;
    // getippt leaves zahl untouched when it fails, so the stored value is returned.
    Selbst().getippt(zahl);
    return zahl;
}

template <class T, class D> void TDrehfeldBasis<T, D>::EingabeUebernehmen() {
    T zahl = 0;
    if (Selbst().getippt(zahl)) {
        Selbst().WertSetzen(zahl);
    }
}

template <class T, class D> void TDrehfeldBasis<T, D>::Stufen(T anzahl) {
    // Stepping starts from Wert, so typed text that is not yet committed is the base.
    Selbst().WertSetzen(Wert() + anzahl);
}

template <class T, class D> void TDrehfeldBasis<T, D>::SetupWindow() {
    TEdit::SetupWindow();
    Selbst().WertSetzen(wert_);
}

template <class T, class D> void TDrehfeldBasis<T, D>::EvVScroll(UINT code, UINT thumbPos, HWND) {
    T neu = 0;
    if (RollWert(code, thumbPos, Wert(), Schritt, Seitenschritt, Minimum, Maximum, neu)) {
        Selbst().WertSetzen(neu);
    }
    // Scrolling moves the focus to the edit, so that keys then go to it.
    if (!HasFocus()) {
        SetFocus();
    }
}

template <class T, class D>
void TDrehfeldBasis<T, D>::EvKeyDown(UINT key, UINT repeatCount, UINT flags) {
    T neu = 0;
    if (!TastenWert(key, Wert(), Schritt, Seitenschritt, Minimum, Maximum, neu)) {
        // Keys outside the table, such as Left and Right, keep the edit's normal handling.
        TEdit::EvKeyDown(key, repeatCount, flags);
        return;
    }
    Selbst().WertSetzen(neu);
    if (!HasFocus()) {
        SetFocus();
    }
}

// These explicit instantiations make the template members defined in this file available for both
// edits.
template class TDrehfeldBasis<int, TSpinEdit>;
template class TDrehfeldBasis<double, TDoubleSpinEdit>;
