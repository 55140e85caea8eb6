// Text and number rules that the material, component and window browsers share: the search
// in upper case, the numbers of the criteria, the formatting of cells and the insert key of
// the empty row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Upper case of a Windows-1252 text, umlauts included (ß stays).
std::string Grossbuchstaben(std::string_view ansi);
// A criterion's number: a decimal number with a point; a text that is no number is 0.
double KriteriumZahl(const std::string& text);

// Whether the text holds the searched text, both in upper case.
bool TextEnthaelt(std::string_view text, std::string_view gesucht);
// Whether the value lies between the criterion numbers min and max (both included).
bool KriteriumImBereich(double wert, const std::string& min, const std::string& max);
// A number in a printf format such as "%4.3lf".
std::string ZahlFormat(const char* format, double wert);
// The text of a fixed field up to its first zero byte (at most n bytes).
std::string FeldText(const char* feld, std::size_t n);

// The key of the empty insert row: catalogue -1, the group given, subgroup 0 and the number
// after the last shown key (0 when nothing is shown).
template <class Schluessel>
Schluessel KatalogEinfuegeSchluessel(int gruppe, const std::vector<Schluessel>& gezeigt) {
    Schluessel k;
    k.Datenbank = -1;
    k.Gruppe = int16_t(gruppe);
    k.Untergruppe = 0;
    k.Nummer = gezeigt.empty() ? 0 : int16_t(gezeigt.back().Nummer + 1);
    return k;
}
