// What the user is told when a catalogue file cannot be read or written: which file, why, and
// what the user can do about it. Every window that reads or writes a catalogue says it alike.
#pragma once

#include "model/dateifehler.h"
#include "platform/kern/text.h"
#include "platform/kern/wintypes.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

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
// here is to be saved; name is the record as the other program saved it (Windows-1252). neu
// names the new record the user's version becomes, where that differs from the user's own
// name (empty otherwise). Changed: Ja overwrites the other version, Nein saves the user's
// version as a new record, Abbrechen keeps the other version. Deleted: Ja saves it as a new
// record, Nein leaves it deleted.
int KatalogKonfliktFragen(HWND owner, const char* name, bool geloescht, const std::string& caption,
                          const std::string& neu = {});

// The question when records to be deleted were changed by another program since they were
// read here; namen are the records as the other program saved them (Windows-1252). Ja deletes
// them all the same, Nein keeps them.
int KatalogLoeschkonfliktFragen(HWND owner, const std::vector<std::string>& namen,
                                const std::string& caption);

// A name for the user's version saved as a new record that no record of the catalogue index
// has: the name itself when free, else "<name> (Kopie)", "<name> (Kopie 2)" …, the name cut so
// that the whole fits the record's field (Windows-1252).
template <class Datei, class Satz>
std::string FreierKatalogname(const Datei& katalog, const Satz& satz, int datenbank) {
    const std::string name(satz.Name, strnlen(satz.Name, sizeof satz.Name));
    auto vergeben = [&](const std::string& n) {
        for (const Satz* e : katalog.Liste) {
            if (e->Schluessel.Datenbank == datenbank &&
                std::string(e->Name, strnlen(e->Name, sizeof e->Name)) == n) {
                return true;
            }
        }
        return false;
    };
    if (!vergeben(name)) {
        return name;
    }
    for (int i = 1; i < 1000; ++i) {
        const std::string zusatz = i == 1 ? " (Kopie)" : " (Kopie " + std::to_string(i) + ")";
        const std::size_t platz = sizeof satz.Name - 1;
        const std::string n =
            name.substr(0, platz > zusatz.size() ? platz - zusatz.size() : 0) + zusatz;
        if (!vergeben(n)) {
            return n;
        }
    }
    return name;
}

// Saves the user's version entwurf (an editor's own copy) of the catalogue's record satz
// through schreiben(ueberschreiben) (Aendern or the like); when another program changed or
// deleted the record meanwhile, the user is asked, naming the record as the other program
// saved it, and the answer carried out: overwrite, the user's version inserted as a new record
// under a name of its own (the record keeps the file's version), or the record keeps the
// file's version. satz itself is never given the user's version here: the catalogue writes it
// into its record only once the file holds it.
template <class Datei, class Satz, class Schreiben>
TKatalogAenderung KatalogAenderungSpeichern(HWND owner, Datei& katalog, Satz* satz,
                                            const Satz& entwurf, const std::string& caption,
                                            Schreiben schreiben) {
    if (schreiben(false)) {
        return TKatalogAenderung::Gespeichert;
    }
    const TFehlerGrund grund = katalog.LetzterFehler.Grund;
    if (grund != TFehlerGrund::InzwischenGeaendert && grund != TFehlerGrund::InzwischenGeloescht) {
        return TKatalogAenderung::Fehlgeschlagen;
    }
    const bool geloescht = grund == TFehlerGrund::InzwischenGeloescht;
    auto kopie = std::make_unique<Satz>(entwurf);
    kopie->Schluessel = satz->Schluessel;
    if constexpr (requires { kopie->Bauteilart; }) {
        // A component type goes into the group of its kind, as a changed kind moves it.
        kopie->Schluessel.Gruppe = std::int16_t(kopie->Bauteilart + 1);
    }
    // Two records of one name could not be told apart in the lists.
    const std::string name = FreierKatalogname(katalog, *kopie, kopie->Schluessel.Datenbank);
    const bool umbenannt =
        name != std::string(kopie->Name, strnlen(kopie->Name, sizeof kopie->Name));
    // The catalogue's record holds what the other program saved (its name), or, deleted,
    // what it held last.
    const int antwort =
        KatalogKonfliktFragen(owner, satz->Name, geloescht, caption, umbenannt ? name : "");
    if (!geloescht && antwort == IDYES) {
        return schreiben(true) ? TKatalogAenderung::Gespeichert : TKatalogAenderung::Fehlgeschlagen;
    }
    if ((geloescht && antwort == IDYES) || (!geloescht && antwort == IDNO)) {
        TextKopieren(kopie->Name, sizeof kopie->Name, name.c_str());
        if (!katalog.Einfuegen(kopie.get())) {
            return TKatalogAenderung::Fehlgeschlagen;
        }
        kopie.release();
        katalog.Verwerfen(satz);
        return TKatalogAenderung::AlsNeu;
    }
    katalog.Verwerfen(satz);
    return TKatalogAenderung::Verworfen;
}
