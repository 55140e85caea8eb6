// Edits that step a number: TSpinEdit for whole numbers, TDoubleSpinEdit for decimals. The
// arrow keys step by Schritt, the page keys by Seitenschritt, Home goes to the maximum and End
// to the minimum, and the scroll messages of a spin button do the same; every new value is
// limited to Minimum .. Maximum and shown in the edit ("%d", "%4.1f").
//
// The user may also type a number. Wert() gives the number as it stands in the edit, so that
// what was typed is what the owner saves; a key or scroll message starts from the typed
// number too. Text that is no number leaves the value as it was.
#pragma once

#include "platform/qt/steuer.h"

// What both edits share: the range and steps, the value as it stands in the edit, the steps
// of keys and scroll messages. `D` is the edit itself, which sets a value (WertSetzen) and
// reads a typed number (getippt) in its own way.
template <class T, class D> class TDrehfeldBasis : public TEdit {
public:
    TDrehfeldBasis(TWindow* parent, int resourceId, UINT textLimit, HINSTANCE module)
        : TEdit(parent, resourceId, textLimit, module) {}

    T Schritt = T(1);
    T Seitenschritt = T(10);
    T Minimum = T(0);
    T Maximum = T(1230);

    // The number in the edit (typed or set), limited to the range; the value when the text
    // holds no number.
    T Wert() const;
    // Steps by `anzahl` from Wert().
    void Stufen(T anzahl);
    // A typed number becomes the value (nothing happens for text that is no number).
    void EingabeUebernehmen();

    // The scroll message of a spin button and the key table; each takes the focus.
    void EvVScroll(UINT code, UINT thumbPos, HWND ctl) override;
    void EvKeyDown(UINT key, UINT repeatCount, UINT flags) override;

protected:
    void SetupWindow() override;

    T wert_ = T(0);

private:
    D& Selbst() { return static_cast<D&>(*this); }
    const D& Selbst() const { return static_cast<const D&>(*this); }
};

class TSpinEdit : public TDrehfeldBasis<int, TSpinEdit> {
public:
    TSpinEdit(TWindow* parent, int resourceId, UINT textLimit, HINSTANCE module = nullptr);

    // The value limited to the range (first raised to the minimum, then lowered to the
    // maximum), written into the edit as "%d".
    void WertSetzen(int wert);

    virtual void SetRange(int minimum, int maximum);
    virtual void GetRange(int& minimum, int& maximum) const;
    virtual void SetValue(int wert);
    // The value last set or stepped.
    virtual int GetValue() const { return wert_; }

private:
    friend class TDrehfeldBasis<int, TSpinEdit>;
    bool getippt(int& zahl) const;
};

class TDoubleSpinEdit : public TDrehfeldBasis<double, TDoubleSpinEdit> {
public:
    TDoubleSpinEdit(TWindow* parent, int resourceId, UINT textLimit, HINSTANCE module = nullptr);

    // A value that is not at least the minimum (also one that is no number) becomes the
    // minimum, one above the maximum the maximum; shown with "%4.1f". Wert() reads the number
    // as typed (a decimal point or comma), and the value itself while the edit shows it
    // unchanged, so that a value finer than the one decimal shown survives untouched.
    void WertSetzen(double wert);
    double GetValue() const { return wert_; }

    // The text the edit shows for a value.
    static std::string Text(double wert);

private:
    friend class TDrehfeldBasis<double, TDoubleSpinEdit>;
    bool getippt(double& zahl) const;
};

// Both are made once, in drehfeld.cpp.
extern template class TDrehfeldBasis<int, TSpinEdit>;
extern template class TDrehfeldBasis<double, TDoubleSpinEdit>;
