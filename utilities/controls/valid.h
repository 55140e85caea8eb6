// Validators of numeric edit fields: whole numbers within a range, decimal numbers within a
// range, and decimal numbers of any size. While the user types, every keystroke is kept as
// typed, a decimal comma too; when the field is left or the dialog closes, the text is read as
// a number or a formula of numbers ("10*8*5,5", "1,5*1,5"), a formula or a number with a
// decimal comma is replaced by its value (decimal point), and a text that is neither, or a
// value out of range, is explained to the user.
#pragma once

#include "platform/qt/steuer.h"

#include <string>

class TQKSIntValidator : public TValidator {
public:
    TQKSIntValidator(int min, int max);
    // A named field: the range message begins with its name.
    TQKSIntValidator(int min, int max, std::string name);
    ~TQKSIntValidator() override;
    // Range message (7607) with the text as typed (and a formula's value), the reason a text
    // is no number, or the form message (7606).
    void Error(TWindow* owner) override;
    // Keeps every key.
    bool IsValidInput(char* text, bool suppressFill) override;
    // A whole number or a formula with a whole value within the bounds.
    bool IsValid(const char* text) override;
    std::string Eingabetext(const char* text) override;

    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    // 1 when the last IsValid failed by the range, 0 by the form of the text.
    int Bereichsfehler() const { return bereichsfehler_; }

private:
    int minimum_;
    int maximum_;
    std::string name_;
    int bereichsfehler_ = 0;
    std::string meldung_;
};

class TDoubleValidator : public TValidator {
public:
    TDoubleValidator(double min, double max);
    // A field of a stored quantity: the range message begins with the quantity's name, and with
    // nullErlaubt a 0 ("not given") is valid besides the range.
    TDoubleValidator(double min, double max, std::string name, bool nullErlaubt = false);
    ~TDoubleValidator() override;
    // Range message (7608, the bounds with a decimal comma, after the field's name, then the
    // text as typed and a formula's value), the reason a text is no number, or the form
    // message (7609).
    void Error(TWindow* owner) override;
    // Keeps every key.
    bool IsValidInput(char* text, bool suppressFill) override;
    bool IsValid(const char* text) override;
    std::string Eingabetext(const char* text) override;

    double Minimum() const { return minimum_; }
    double Maximum() const { return maximum_; }
    const std::string& Name() const { return name_; }
    bool NullErlaubt() const { return nullErlaubt_; }
    int Bereichsfehler() const { return bereichsfehler_; }
    // Whether a value (typed, or computed from other fields) is one this field accepts: finite,
    // not subnormal, within the bounds or 0 where 0 is allowed.
    bool WertGueltig(double wert) const;
    // The range message for this field (Windows-1252).
    std::string Bereichsmeldung() const;

private:
    double minimum_;
    double maximum_;
    std::string name_;
    bool nullErlaubt_ = false;
    int bereichsfehler_ = 0;
    std::string meldung_;
};

// The typing filter of TDoubleValidator; every value is valid and no message is shown. The
// bounds are kept but not used.
class TDoubleValidator2 : public TValidator {
public:
    TDoubleValidator2(double min, double max);
    ~TDoubleValidator2() override;
    bool IsValidInput(char* text, bool suppressFill) override;
    bool IsValid(const char* text) override;
    std::string Eingabetext(const char* text) override;

    double Minimum() const { return minimum_; }
    double Maximum() const { return maximum_; }
    int Bereichsfehler() const { return 0; }

private:
    double minimum_;
    double maximum_;
};
