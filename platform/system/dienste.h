// Small services of the operating system: clipboard text, the programs' version information,
// German dates, and the floating-point overflow check around a calculation. Texts are
// Windows-1252.
#pragma once

#include "platform/kern/wintypes.h"

#include <ctime>
#include <string>
#include <utility>
#include <vector>

// Clipboard text; an empty text when the clipboard holds none.
bool ZwischenablageTextSetzen(const char* text);
std::string ZwischenablageText();

// Version information: each program registers its table of string fields (ProductName,
// ProductVersion, LegalCopyright …) under its name; the query follows the window system's
// paths: "\VarFileInfo\Translation" gives "040704e4" (German, Windows-1252), and
// "\StringFileInfo\040704e4\<field>" the field. False for an unknown program, path or field.
void VersionsInfoRegistrieren(const char* programm,
                              std::vector<std::pair<std::string, std::string>> felder);
bool VerQueryValue(const char* programm, const char* pfad, std::string& wert);

// Dates.
struct SYSTEMTIME {
    WORD wYear = 0;
    WORD wMonth = 0;     // 1..12
    WORD wDayOfWeek = 0; // 0 = Sunday
    WORD wDay = 0;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;
};
void GetLocalTime(SYSTEMTIME* zeit);
SYSTEMTIME ZeitAus(std::time_t t); // local time
enum : DWORD { DATE_SHORTDATE = 0x0001, DATE_LONGDATE = 0x0002 };
// Formats the date by a picture (d, dd, ddd, dddd, M, MM, MMM, MMMM, y, yy, yyyy, text in
// single quotes) with German names as the window system has them ("Mär", "Dezember", "Mo",
// "Sonntag"). With no picture: DATE_SHORTDATE "dd.MM.yyyy", DATE_LONGDATE
// "dddd, d. MMMM yyyy". Returns the length written without the zero, or the size needed when
// size is 0; 0 when the buffer is too small or the date invalid.
int GetDateFormat(DWORD flags, const SYSTEMTIME* datum, const char* bild, char* buf, int size);
std::string DatumKurz(const SYSTEMTIME& datum);
std::string DatumLang(const SYSTEMTIME& datum);

// Floating-point overflow of a calculation: the watch clears the flags when it starts; after
// the calculation Ueberlauf says whether an overflow, a division by zero or an invalid
// operation happened (the flags of the processor), or the result is not finite.
class TUeberlaufWaechter {
public:
    TUeberlaufWaechter();
    bool Ueberlauf() const;
    bool Ueberlauf(double ergebnis) const;
};
