// What the user is told when a catalogue file cannot be read or written: which file, why, and
// what the user can do about it. Every window that reads or writes a catalogue says it alike.
#pragma once

#include "model/dateifehler.h"
#include "platform/kern/wintypes.h"

#include <cstdint>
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

// How a change of a catalogue record ended that was to be saved.
enum class TKatalogAenderung {
    Gespeichert,   // the record holds the user's version
    AlsNeu,        // the user's version is a new record; the record keeps the other version
    Verworfen,     // the other program's version (or its deletion) stays; nothing written
    Fehlgeschlagen // not written; the catalogue's LetzterFehler says why
};

// The question when a record that another program changed or deleted since it was opened
// here is to be saved (Windows-1252 name). Changed: Ja overwrites the other version, Nein
// saves the user's version as a new record, Abbrechen keeps the other version. Deleted: Ja
// saves it as a new record, Nein leaves it deleted.
int KatalogKonfliktFragen(HWND owner, const char* name, bool geloescht, const std::string& caption);

// Saves a changed record through schreiben(ueberschreiben) (Aendern or the like); when
// another program changed or deleted it meanwhile, the user is asked, and the answer carried
// out: overwrite, a copy inserted as a new record (the record then takes the file's version),
// or the record takes the file's version.
template <class Datei, class Satz, class Schreiben>
TKatalogAenderung KatalogAenderungSpeichern(HWND owner, Datei& katalog, Satz* satz,
                                            const std::string& caption, Schreiben schreiben) {
    if (schreiben(false)) {
        return TKatalogAenderung::Gespeichert;
    }
    const TFehlerGrund grund = katalog.LetzterFehler.Grund;
    if (grund != TFehlerGrund::InzwischenGeaendert && grund != TFehlerGrund::InzwischenGeloescht) {
        return TKatalogAenderung::Fehlgeschlagen;
    }
    const bool geloescht = grund == TFehlerGrund::InzwischenGeloescht;
    const int antwort = KatalogKonfliktFragen(owner, satz->Name, geloescht, caption);
    if (!geloescht && antwort == IDYES) {
        return schreiben(true) ? TKatalogAenderung::Gespeichert : TKatalogAenderung::Fehlgeschlagen;
    }
    if ((geloescht && antwort == IDYES) || (!geloescht && antwort == IDNO)) {
        auto* kopie = new Satz(*satz);
        if constexpr (requires { kopie->Bauteilart; }) {
            // A component type goes into the group of its kind, as a changed kind moves it.
            kopie->Schluessel.Gruppe = std::int16_t(kopie->Bauteilart + 1);
        }
        if (!katalog.Einfuegen(kopie)) {
            delete kopie;
            return TKatalogAenderung::Fehlgeschlagen;
        }
        katalog.Verwerfen(satz);
        return TKatalogAenderung::AlsNeu;
    }
    katalog.Verwerfen(satz);
    return TKatalogAenderung::Verworfen;
}
