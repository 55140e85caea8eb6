// What the user is told when a catalogue file cannot be read or written: which file, why, and
// what the user can do about it. Every window that reads or writes a catalogue says it alike.
#pragma once

#include "model/dateifehler.h"
#include "platform/kern/wintypes.h"

#include <string>

class TBaustoffDatei;
class TFensterDatei;
class TBauteilDatei;

// The lines behind a message (Windows-1252): the file, the cause the catalogue found and what
// the user can do. A shipped file (of the installation) is to be installed anew; the user's own
// file can be replaced or moved aside. Without a known cause only the file is named.
std::string KatalogDateiHinweis(const std::string& pfad, const TDateiFehler& fehler,
                                bool geliefert = false);

// The text of a failed catalogue save: the editor's text (its guess of too many open files
// left out once the cause is known), then the file, cause and remedy. Windows-1252.
std::string KatalogSpeicherfehlerText(const std::string& text, const std::string& pfad,
                                      const TDateiFehler& fehler);
// Shows it; caption and text in Windows-1252.
int KatalogSpeicherfehlerMelden(HWND owner, const std::string& text, const std::string& caption,
                                const std::string& pfad, const TDateiFehler& fehler,
                                UINT icon = MB_ICONWARNING);

// The file of a catalogue index (0 DIN, 1 maker, 2 user, 3 old entries); empty without a
// catalogue or such an index.
std::string KatalogDatei(const TBaustoffDatei* katalog, int index);
std::string KatalogDatei(const TFensterDatei* katalog, int index);
std::string KatalogDatei(const TBauteilDatei* katalog, int index);
// The user's file of each catalogue, the one its editors insert into.
template <class K> std::string AnwenderDatei(const K* katalog) {
    return KatalogDatei(katalog, 2);
}
