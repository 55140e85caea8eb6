// The upgrade of catalogue files of older versions: the old file is read where it lies, every
// record is carried through the element steps to the current record, the new catalogue file is
// written to a temporary file, the old file is moved to a free backup name (nothing is ever
// replaced), the new file takes its place and the catalogue loads it. A failure at any point
// leaves the old file under its own name.
#pragma once

#include "model/katalog.h"

#include <cstddef>
#include <string>

// The outcome that the caller words its notice by.
enum class TKatalogUmwandlung {
    Fertig,      // converted; the extension of the backup is in the caller's buffer
    NichtsZuTun, // no file of that index, or an index the member does not handle: nothing touched
    Fehlgeschlagen, // the old file stays under its own name (or, if it could not be put back,
                    // under the backup name in the buffer); the catalogue has nothing of it
};

// The first free backup name of `pfad`: its extension replaced by "BAK", else by 100, 101, ...
// up to 999. A name counts as taken when anything exists under it, a hidden file, a directory
// or a link (even a dangling one). The extension goes into ext (n bytes). False when none is
// free or the buffer is too small.
bool SicherungsnameSuchen(const std::string& pfad, char* ext, std::size_t n,
                          std::string& sicherung);

// Moves a file to a name that must not exist yet; never replaces anything. False when the
// target exists or the move fails.
bool OhneErsetzenUmbenennen(const std::string& von, const std::string& nach);

// What viruzo calls for a catalogue file whose reader reported the old-version code `code`
// (2 to 9): the member for the kind and code, with the catalogue files in `ordner`.
// NichtsZuTun when no member handles the code.
TKatalogUmwandlung BaustoffKatalogUmwandeln(TBaustoffDatei& katalog, int code, int index,
                                            const std::string& ordner, char* ext, std::size_t n);
TKatalogUmwandlung FensterKatalogUmwandeln(TFensterDatei& katalog, int code, int index,
                                           const std::string& ordner, char* ext, std::size_t n);
TKatalogUmwandlung BauteilKatalogUmwandeln(TBauteilDatei& katalog, int code, int index,
                                           const std::string& ordner, char* ext, std::size_t n);
