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

class TSpinEdit : public TEdit {
public:
    TSpinEdit(TWindow* parent, int resourceId, UINT textLimit, HINSTANCE module = nullptr);

    int Schritt = 1;
    int Seitenschritt = 10;
    int Minimum = 0;
    int Maximum = 1230;

    // The value limited to the range (first raised to the minimum, then lowered to the
    // maximum), written into the edit as "%d".
    void WertSetzen(int wert);
    // The number in the edit (typed or set), limited to the range; the value when the text
    // holds no whole number.
    int Wert() const;
    // Steps by `anzahl` from Wert().
    void Stufen(int anzahl);
    // A typed number becomes the value (nothing happens for text that is no number).
    void EingabeUebernehmen();

    virtual void SetRange(int minimum, int maximum);
    virtual void GetRange(int& minimum, int& maximum) const;
    virtual void SetValue(int wert);
    // The value last set or stepped.
    virtual int GetValue() const { return wert_; }

    // The scroll message of a spin button and the key table; each takes the focus.
    void EvVScroll(UINT code, UINT thumbPos, HWND ctl) override;
    void EvKeyDown(UINT key, UINT repeatCount, UINT flags) override;

protected:
    void SetupWindow() override;

private:
    bool getippt(int& zahl) const;
    int wert_ = 0;
};

class TDoubleSpinEdit : public TEdit {
public:
    TDoubleSpinEdit(TWindow* parent, int resourceId, UINT textLimit, HINSTANCE module = nullptr);

    double Schritt = 1.0;
    double Seitenschritt = 10.0;
    double Minimum = 0.0;
    double Maximum = 1230.0;

    // A value that is not at least the minimum (also one that is no number) becomes the
    // minimum, one above the maximum the maximum; shown with "%4.1f".
    void WertSetzen(double wert);
    // The number in the edit as typed (a decimal point or comma), limited to the range; the
    // value itself while the edit shows it unchanged, so that a value finer than the one
    // decimal shown survives untouched.
    double Wert() const;
    double GetValue() const { return wert_; }
    void Stufen(double anzahl);
    void EingabeUebernehmen();

    void EvVScroll(UINT code, UINT thumbPos, HWND ctl) override;
    void EvKeyDown(UINT key, UINT repeatCount, UINT flags) override;

    // The text the edit shows for a value.
    static std::string Text(double wert);

protected:
    void SetupWindow() override;

private:
    bool getippt(double& zahl) const;
    double wert_ = 0.0;
};
