// The printable description of the plant chosen for the table method: hot water, ventilation
// and heating in words, composed from the plant block of a project-settings record. The proof
// document and the plant sheets build one object, fill the plant block and read the text at
// the object's address.
#pragma once

#include "wizards/projekteinstellungen_daten.h"

#include <string>
#include <type_traits>

class TAnlageTabV {
public:
    static constexpr int Groesse = 5000;

    // Empty text.
    TAnlageTabV();
    // Replaces the text by the description of the record's plant block (nothing else of the
    // record is read). The text is cut to its first 4999 bytes.
    void Beschreibung(TProjekteinstellungenDaten daten);
    // Puts a composed text into the buffer, cut to 4999 bytes and zero-terminated.
    void TextSetzen(const std::string& text);

    // Windows-1252, lines separated by CR LF, zero-terminated.
    char Text[Groesse];
};

static_assert(sizeof(TAnlageTabV) == TAnlageTabV::Groesse, "the text is the whole object");
static_assert(std::is_standard_layout_v<TAnlageTabV>, "callers read the text at the object");

namespace zodudovu {

// The whole description of the plant block, uncut (Windows-1252, CR LF between lines).
std::string AnlageTabVText(const TProjekteinstellungenDaten& d);

} // namespace zodudovu
