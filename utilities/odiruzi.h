#pragma once

// A printf engine whose fixed-point conversion writes numbers the way the user reads them:
// with a settable decimal separator and the integer digits grouped in threes by a settable
// thousands separator. The two separators are settings of the whole process.

#include <cstdarg>
#include <cstddef>

// Sets both separators. A blank thousands separator switches grouping off. A decimal
// separator that is no printable character (letter, digit, punctuation, blank) becomes ","
// when the thousands argument is "." and "." otherwise. Initially "." and ",".
void SetSPRINTFCharacters(const char thousands, const char decimal);

// The current separators (0: no grouping).
char GetSPRINTFTausender();
char GetSPRINTFDezimal();

// Formats into buffer, which holds groesse bytes; nothing is written behind them, and the
// text always ends in a zero byte (a text too long is cut). Returns the number of characters
// in the buffer without the zero, or -1 with errno EINVAL for a null format, a null or empty
// buffer, or an "L" size modifier (not available); the buffer then holds what came before.
// Differences from the standard printf:
//  - f writes the decimal separator and groups the integer digits (fill zeros included);
//    e, E, g and G keep the point; the process locale plays no part;
//  - "l" and "q" are 32-bit long; "." without digits means no precision for the integer and
//    string conversions; the "0" flag fills also with a precision; "%#x" of 0 is "0x0";
//  - an unknown conversion character writes nothing and takes no argument;
//  - a null string writes "(null)" (nothing with a precision up to 5), a null pointer "(nil)".
int DOR_odiruzi(char* buffer, std::size_t groesse, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// The same for a buffer whose size the compiler knows.
template <std::size_t N, class... Argumente>
int DOR_odiruzi(char (&buffer)[N], const char* format, Argumente... argumente) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    return DOR_odiruzi(buffer, N, format, argumente...);
#pragma GCC diagnostic pop
}

// The same with an argument list.
int QKS_vsprintf(unsigned char* buffer, std::size_t groesse, const char* format, va_list argumente);
