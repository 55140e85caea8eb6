// Formula calculator of the area and volume take-off: statements separated by ";" or line
// breaks, "#" comments, + - * / ^, unary minus, parentheses, variables with assignment, the
// constant pi and the functions sqrt, sin, cos, tan, log and ln.
//
// Two kinds of failure are kept apart: input errors give a code with the position and line
// where they were found (GetError); invalid function arguments give a German text in the
// bound error holder (TRuntimeError), and the evaluation goes on with the value 1.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// Holder of the run-time errors of function arguments. The program owns one and binds every
// calculator to it; its state stays 1 until someone calls Reset.
class TRuntimeError {
public:
    TRuntimeError();

    // With a text: state 1 and that text as message; with a null pointer: state 0, "Ok".
    void SetError(const char* text);
    // Copies the message (Windows-1252) into the caller's buffer of `groesse` bytes, cut to
    // groesse - 1 bytes and zero-terminated.
    void GetErrorString(char* puffer, std::size_t groesse) const;
    const std::string& GetErrorString() const { return Meldung; }
    // State 0, message "Ok", standard text reloaded.
    void Reset();

    int Zustand;              // 0 no error, 1 error; read directly by the dialogs
    std::string Meldung;      // "Ok" or the error text
    std::string Standardtext; // "Kein Fehler"
};

class TCalculator {
public:
    explicit TCalculator(TRuntimeError* fehlerHalter);
    // Without a holder the calculator keeps argument errors in a holder of its own
    // (EigenerFehler), so that none is lost.
    TCalculator();
    ~TCalculator();
    TCalculator(const TCalculator&) = delete;
    TCalculator& operator=(const TCalculator&) = delete;

    // Evaluates the text from the current reading position; the value of the last statement
    // evaluated (0 when there is none). Degrees not 0: sin, cos and tan take degrees. The
    // text is never changed.
    double Calculate(const char* text, short degrees);
    // The code of the first input error (0 none); its reading position and line (from 0).
    int GetError(int* position, int* line) const;
    // Back to the start of a new text: error, positions, line and the last name; the
    // variables and the degree setting remain.
    void Reset();

    // The text of an error code from the error text table; a code without an entry gets
    // one with "unbekannte Ursache".
    std::string FehlerText(int code);
    const TRuntimeError& EigenerFehler() const { return eigenerFehler_; }

private:
    enum Token : int {
        NAME = 256,
        NUMBER,
        END,
        PLUS = '+',
        MINUS = '-',
        MUL = '*',
        DIV = '/',
        POW = '^',
        PRINT = ';',
        ASSIGN = '=',
        LP = '(',
        RP = ')'
    };
    using Funktion = double (TCalculator::*)(double);
    struct TSymbol {
        unsigned char art; // 1 variable, 0 function
        double wert;
        Funktion funktion;
    };

    Token get_token();
    double expr();
    double term();
    double factor();
    double prim();
    void SetError(const int code);
    void InitTable();
    void InitAssoc();
    double Fehlerwert() const { return double(fehlerCode_); }
    // A result that left the range of double (infinite or not a number) while its operands
    // were finite: error 2 at the current position and the error value; else the result.
    double Begrenzt(double ergebnis, double a, double b);
    TSymbol* Suchen(const std::string& name);
    void ArgumentFehler(const char* funktion);
    double Winkel(double x) const;
    double DoSqrt(double x);
    double DoSin(double x);
    double DoCos(double x);
    double DoTan(double x);
    double DoLog10(double x);
    double DoLn(double x);

    std::vector<std::pair<int, std::string>> fehlerTexte_;
    Token token_ = END;
    double zahlWert_ = 0;
    std::string name_;
    // Names compared with case; a hashed table keeps lookups fast with many variables, and its
    // elements stay where they are when others are added.
    std::unordered_map<std::string, TSymbol> symbole_;
    std::string_view eingabe_;
    int fehlerPosition_ = 0;
    int fehlerZeile_ = 0;
    int fehlerCode_ = 0;
    int position_ = 0;
    int zeile_ = 0;
    short grad_ = 0;
    double piGrad_ = 3.141592654;
    int tiefe_ = 0;
    TRuntimeError eigenerFehler_;
    TRuntimeError* fehler_;
};
