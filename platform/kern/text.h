// Texts: every char text inside the suite is Windows-1252, as in its files.
#pragma once

#include "platform/kern/wintypes.h"

#include <cstddef>
#include <string>
#include <string_view>

// Windows-1252 <-> UTF-8. A character that Windows-1252 cannot hold becomes '?';
// an invalid UTF-8 sequence becomes '?' as well.
std::string AnsiNachUtf8(std::string_view ansi);
std::string Utf8NachAnsi(std::string_view utf8);

// File names. Inside the suite a path is Windows-1252 text like every other text (records,
// lists, titles, messages); the file system holds UTF-8. These two are the one crossing:
// every function that hands a path to the system converts it with SystemPfad, and every path
// that comes from the system (a folder listing, a file dialog, the command line, the
// environment) comes in through PfadAusSystem.
std::string SystemPfad(std::string_view ansi);
// False, and ansi left empty, when the name is no valid UTF-8 or holds a character that
// Windows-1252 cannot hold: such a name is refused, never garbled.
bool PfadAusSystem(std::string_view system, std::string& ansi);
// A folder from the environment or the program's own location (never refused: such a path
// is not the user's choice).
std::string UmgebungsPfad(std::string_view system);
// The message for a file name that Windows-1252 cannot hold (Windows-1252).
std::string PfadNichtDarstellbarText(std::string_view system);
// The cause of a failed file operation for the user (Windows-1252): German texts for the
// common errno values (no such file, no permission, disk full, read-only file system and a
// few more), the system's own text for the rest.
std::string FehlerText(int fehler);

// Case-insensitive comparison of names by one fixed German rule: case is ignored, ä, ö, ü
// sort as a, o, u and ß as ss; byte order (case still ignored) breaks the remaining ties, so
// names that differ only in case are equal. Independent of the process locale.
// Result < 0, 0 or > 0 as strcmp.
int lstrcmpi(const char* a, const char* b);

// Copies a text into a fixed field of n bytes, cut to n - 1 bytes and always zero-terminated.
void TextKopieren(char* ziel, std::size_t n, std::string_view quelle);

// Forces a fixed text field read from a file to end in a zero byte.
template <std::size_t N> void TextAbschliessen(char (&feld)[N]) {
    feld[N - 1] = 0;
}

// String tables. A program registers its table of numbered texts (UTF-8 in the source) at
// start under its module handle; the null handle names the running program.
struct TStringEintrag {
    UINT nummer;
    const char* text; // UTF-8
};
void StringTabelleRegistrieren(HINSTANCE modul, const TStringEintrag* tabelle, std::size_t anzahl);
void StringTabelleEntfernen(HINSTANCE modul);

// Loads text `id` of the module's table as Windows-1252 into buf, cut to size - 1 bytes and
// zero-terminated. Returns the number of bytes copied; 0 (and an empty text) when the
// number does not exist.
int LoadString(HINSTANCE modul, UINT id, char* buf, int size);

// The whole text `id` of the running program as Windows-1252; empty when it does not exist.
std::string LadeText(UINT id);
