// What the take-off dialog computes without a window: the evaluation of a dimension line's
// variable definitions and formula with the formula calculator, the error position mapped back
// into the formula edit, the texts of values and sums, and the text lists of a line.
#pragma once

#include "model/beschreibung.h"
#include "platform/kern/container.h"

#include <string>
#include <vector>

class TRuntimeError;
class TDimVolumen;
struct TWertebereich;

// How an evaluation ended, in the order in which the dialog tests it.
enum class TAuswertungsEnde {
    Ok,
    VariablenFehler, // input error in the variable definitions
    KeineFormel,     // the formula edit is empty
    Laufzeitfehler,  // invalid function argument or power (the holder's text)
    Ueberlauf,       // floating-point overflow somewhere in the evaluation
    FormelFehler,    // input error in the formula
};

struct TAuswertung {
    TAuswertungsEnde Ende = TAuswertungsEnde::Ok;
    double Wert = 0.0; // the line's value: the result, or 0 after any failure
    // Errors: the 0-based line of the edit concerned and the position in that edit's text
    // (line breaks counted as two characters, "\r\n") just behind the faulty character.
    int Zeile = 0;
    int Position = 0;
    std::string Laufzeittext; // Windows-1252
};

// Evaluates the definitions (the whole text) and then the formula lines joined without a
// separator; commas count as decimal points in both. The runtime-error holder is cleared
// first. Overflow of any floating-point operation during the two calculations ends it with
// Ueberlauf.
TAuswertung FormelAuswerten(const std::string& variablen, const std::vector<std::string>& formel,
                            bool grad, TRuntimeError& fehler);

// The edit position of a column of the joined formula: the column plus two characters for
// every line break before the line that holds the character before it; that line is zeile.
int FormelPositionAbbilden(const std::vector<std::string>& formel, int spalte, int& zeile);

// A value in a tree cell: "%G" above 9999999, else "%4.3lf" with a decimal point.
std::string ZellwertText(double wert);
// The sum and the result: the same choice, "%4.3lf" with the configured separators.
std::string SummenText(double wert);

// Text lists of a line from the lines of an edit: one record per non-empty line, numbered by
// its line index, at most 128 characters.
void TextlisteAusZeilen(const std::vector<std::string>& zeilen, TISListImp<TTextString>& liste);
// The edit text of a list: each line followed by "\r\n".
std::string TextAusListe(const TISListImp<TTextString>& liste);

// The lines of a text as an edit shows them without soft breaks ("\r\n" or "\n" end a line).
std::vector<std::string> TextZeilen(const std::string& text);

// The sum of the values of a list of lines.
double LinienSumme(const TISListImp<TDimVolumen>& linien);

// The range of a line's value (model/wertebereiche.h) and of the sum the caller takes over
// (a placed element's A, a variant's V_e), by the dialog's mode.
const TWertebereich& LinienBereich(bool flaeche);
const TWertebereich& SummenBereich(bool flaeche);

// Why a line's value is refused, or empty when its range takes it: the quantity as the value
// column names it, the value as typed (a formula with its result) and as the user reads it, with
// decimal commas, and the range (Windows-1252), e.g. "Volumen 1000000 m³ ist nicht im Bereich
// zwischen\n\n-999999,99 und 999999,99 m³!"). formel is the typed formula (shown before its
// value), empty for a plain number or a value computed in the formula part.
std::string LinienwertAblehnung(const TWertebereich& b, const std::string& formel, double wert);
