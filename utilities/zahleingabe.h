// A number typed into a cell or a field: a plain number or a formula of numbers, read with the
// formula calculator, with a comma or a point as the decimal separator. A text that is
// neither is refused with a German message, never read in part: no character is dropped.
#pragma once

#include <string>

struct TZahlEingabe {
    bool gueltig = false;
    double wert = 0.0;   // the value; -0 comes back as 0
    bool formel = false; // the text was more than a plain number
    std::string meldung; // why the text was refused (Windows-1252); empty when valid
};

// Reads the text ("10*8*5,5" gives 440, "1,5" and "1.5" give 1.5, "1,5*1,5" gives 2.25): a
// comma or a point is the decimal separator of the number it stands in. Refused: an empty
// text, letters and units ("12 m", "1e400"), a point and a comma in one number ("1.000,5",
// "1,000.5"), a number with two separators, a text the calculator cannot read, and values
// beyond +-1e300.
TZahlEingabe ZahlEingabeLesen(const std::string& text);

// The same for a whole number: a value with a fraction or beyond the 32-bit range is refused.
TZahlEingabe GanzzahlEingabeLesen(const std::string& text);

// The value of a field's text for code that reads it while it is typed or after its check:
// a valid number or formula gives its value; any other text (half typed, or one the field's
// check refuses) what strtod reads from its start.
double ZahlAusEingabe(const std::string& text);

// The value as an input text that reads back to the same value (decimal point, shortest form
// without exponent: 1e-8 gives "0.00000001"; only a value of more than 40 digits so keeps one).
std::string ZahlAlsEingabe(double wert);

// True when x is a value a field or a file may hold within min to max (both inclusive): a finite
// number inside the range that is zero or no closer to zero than the smallest normal number. A
// subnormal number ("2^-1074") is no value any input means; divided, it turns into infinities.
bool ZahlMoeglich(double x, double min, double max);

// The number as a notice writes it for the user: decimal comma, no grouping, no trailing zeros,
// up to ten significant digits ("0,00000001", "99999", "-0,5").
std::string ZahlFuerMeldung(double x);
