// What every wizard of zodudovu shares: the module state, the owner window of the forms, the
// help button, the reading and showing of numbers, and the input checks of numeric edits.
#pragma once

#include "platform/formulare/steuerelemente.h"
#include "platform/kern/wintypes.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace zodudovu {

// The help file the caller passed to the last start function (the caller's buffer).
extern const char* HilfePfad;
// Set while a start function puts its record into the controls: handlers that would change
// other controls as a side effect do only their page bookkeeping then.
extern bool DatenLaden;

// Steps 1 and 2 of every start function: keeps the help path and makes a non-null parent the
// owner window of the forms.
void StartVorbereiten(const char* hilfePfad, void* parent);

// The keyboard's way through a wizard's button row: after the last control of the page, Tab
// reaches the buttons in the order given (the one that goes on first, then "Zurück", and only
// then those that leave or help), so that Tab and Enter after a field go on. Null entries are
// skipped.
void KnopfreiheOrdnen(formulare::TWinControl* reihe,
                      std::initializer_list<formulare::TWinControl*> knoepfe);

// The help button: the topic `kontext` of the help file, or, with 0, the notice that the page
// has no topic.
void HilfeZeigen(DWORD kontext);

// The value of a formula of numbers; otherwise the longest leading decimal number of the text
// (sign, digits, point, digits, exponent), 0 when the text does not begin with one.
// Independent of the process locale.
double ZahlAusText(const std::string& text);
// A double as a C format "%<w>.<n>lf" shows it, with a decimal point.
std::string ZahlAlsText(double wert, int nachkomma);
// A fixed text field as a string: up to its first zero byte, never past the field.
std::string FeldText(const char* feld, std::size_t groesse);
// A string into a fixed text field: cut to groesse - 1 bytes and zero-terminated.
void FeldSetzen(char* feld, std::size_t groesse, const std::string& text);

// The typing filter of a numeric edit: in a plain number (sign, digits, one separator) a
// comma becomes a point and the caret stands behind it; true for such a text. Any other text
// (a formula, letters) is left exactly as typed and gives false: no character is dropped.
bool EingabeZeichenPruefen(formulare::TEdit* edit);
// True when the text is a number or a formula of numbers (read by the formula calculator)
// whose value lies within [min, max]; otherwise shows why (the format, the reason the text is
// no number, or the range, after the quantity's name `groesse` when given) and gives false.
bool WertImBereich(const std::string& text, double min, double max,
                   const std::string& groesse = {});
// The check on leaving a numeric edit: WertImBereich, and a valid formula replaced by its
// value in the edit.
bool ZahlFeldPruefen(formulare::TEdit* edit, double min, double max,
                     const std::string& groesse = {});
// The input message: the format of a number, or with `bereich` the range min to max (after
// the quantity's name `groesse`, Windows-1252, when given).
void EingabeFehlerMelden(bool bereich, double min, double max, const std::string& groesse = {});

// Windows-1252 from UTF-8 source text.
std::string A(const char* utf8);
// The same for each item of a list.
std::vector<std::string> Texte(const std::vector<const char*>& utf8);

} // namespace zodudovu
