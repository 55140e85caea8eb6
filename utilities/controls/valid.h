// Validators of numeric edit fields: whole numbers within a range, decimal numbers within a
// range, and decimal numbers of any size. While the user types, the field keeps a keystroke
// only if the text stays a possible number; when the dialog closes, the value is checked and
// a failure is explained to the user with a message from viruzo's string table.
#pragma once

#include "platform/qt/steuer.h"

class TQKSIntValidator : public TValidator {
public:
    TQKSIntValidator(int min, int max);
    ~TQKSIntValidator() override;
    // Range message (7607) or form message (7606), by the last IsValid.
    void Error(TWindow* owner) override;
    // Empty, or a sign or digit followed by digits; only characters below 128.
    bool IsValidInput(char* text, bool suppressFill) override;
    // A number (first character a digit, or a second character that is one) whose value
    // lies within the bounds.
    bool IsValid(const char* text) override;

    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    // 1 when the last IsValid failed by the range, 0 by the form of the text.
    int Bereichsfehler() const { return bereichsfehler_; }

private:
    int minimum_;
    int maximum_;
    int bereichsfehler_ = 0;
};

class TDoubleValidator : public TValidator {
public:
    TDoubleValidator(double min, double max);
    ~TDoubleValidator() override;
    // Range message (7608) or form message (7609), by the last IsValid.
    void Error(TWindow* owner) override;
    // Empty, or a sign, digit or decimal point followed by digits and at most one decimal
    // point; a comma counts as the point and is replaced by one.
    bool IsValidInput(char* text, bool suppressFill) override;
    bool IsValid(const char* text) override;

    double Minimum() const { return minimum_; }
    double Maximum() const { return maximum_; }
    int Bereichsfehler() const { return bereichsfehler_; }

private:
    double minimum_;
    double maximum_;
    int bereichsfehler_ = 0;
};

// The typing filter of TDoubleValidator; every value is valid and no message is shown. The
// bounds are kept but not used.
class TDoubleValidator2 : public TValidator {
public:
    TDoubleValidator2(double min, double max);
    ~TDoubleValidator2() override;
    bool IsValidInput(char* text, bool suppressFill) override;
    bool IsValid(const char* text) override;

    double Minimum() const { return minimum_; }
    double Maximum() const { return maximum_; }
    int Bereichsfehler() const { return 0; }

private:
    double minimum_;
    double maximum_;
};
