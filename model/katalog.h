// The catalogues of reusable elements: materials, window types and component types, each in
// binary files in one folder, one file per catalogue index (DIN, maker, user, old entries;
// component types only maker and user). A catalogue object holds every element of its loaded
// files in one key-ordered list that owns them and, beside it, a name-ordered list of
// pointer records for the browsers.
//
// A file that exists but cannot be read whole, or that carries an older or unknown version,
// is never overwritten from what was read of it: its index is locked, and saving, inserting into or
// deleting from it fails until the index is opened again without damage. Every save is atomic and
// reports failure; a failed save leaves the file and the catalogue as they were.
#pragma once

#include "model/bauteil.h"
#include "model/dateifehler.h"
#include "model/fenster.h"
#include "model/physics/baustoff.h"
#include "model/schluessel.h"
#include "platform/kern/container.h"

#include <cstdint>
#include <string>
#include <vector>

// What sets the three catalogues apart.
struct TKatalogArt {
    int ersterIndex;               // catalogue index of the first file
    const char* dateinamen[4];     // file name of each file
    std::int16_t dateitypen[4];    // header file type of each file
    int selektor;                  // versions accepted when reading
    bool schadenLeertAlles;        // a damaged file empties the whole catalogue (materials)
    int (*altFormat)(const char*); // result code of a version that is not accepted
};

template <class T, class Z, int N> class TKatalogDatei {
public:
    TKatalogDatei(const TKatalogDatei&) = delete;
    TKatalogDatei& operator=(const TKatalogDatei&) = delete;
    ~TKatalogDatei();

    // Loads the file of one catalogue index and adds its elements to the lists.
    // 0 read, or no file of that name; 1 the file exists but cannot be read, is of another
    // kind, carries an unknown version or is damaged (nothing of it is kept, and the index is
    // locked); 2 to 9 an older format, which the caller converts and opens again (the index
    // stays locked until then).
    int Oeffnen(int index);
    // Rewrites the file of the index with every element of that index in list order.
    // 1 saved; 0 not saved (invalid or locked index, a record that cannot be written, or the
    // file cannot be written), the previous file stays.
    int Speichern(int index);
    // Inserts a new element into the catalogue of its key: the elements of the same catalogue,
    // group and subgroup from its number on move up by one, it gets the catalogue's next
    // running id and the file is saved. 1: the catalogue owns the element. 0: nothing changed
    // (numbers, counter, lists, the file); the element is in no list and the caller still
    // owns it.
    int Einfuegen(T* element);
    // Deletes the listed elements (those of this catalogue; the caller's list is not touched
    // and must not delete them) and rewrites the file of index and of every other index that
    // lost an element. 1 done; 0 nothing removed and every file as before.
    int Loeschen(const TISListImp<T>* liste, int index);

    // Whether the file of the index was found damaged or outdated and is kept from being
    // overwritten.
    bool Gesperrt(int index) const;

    // Why the last Oeffnen, Speichern, Einfuegen or Loeschen did not succeed; Grund Keiner
    // after a success.
    TDateiFehler LetzterFehler;

    // Scratch element, created and deleted with the catalogue.
    T* Element = nullptr;
    // Every element of every loaded file, in the order of the element.
    TISListImp<T> Liste;
    // The same elements by name, then key; does not own them.
    TSListImp<Z> Namensliste;
    // Folder followed by the file name of each catalogue index.
    std::string Pfad[N];
    // Running-id counter of each catalogue file; -1 until its file is opened or when the file
    // never had an element inserted.
    std::int32_t Zaehler[N];

protected:
    TKatalogDatei(const std::string& ordner, const TKatalogArt& art);

    // Slot of a catalogue index in Pfad and Zaehler, -1 when the catalogue has no such index.
    int Slot(int index) const;
    // Takes the elements out of the name list (by identity).
    void AusNamenslisteNehmen(const std::vector<T*>& elemente);

private:
    // The file form of the index, leaving out the elements in ohne. False when a record cannot
    // be written.
    bool Inhalt(int index, const std::vector<T*>& ohne, std::string& daten) const;

    const TKatalogArt& art_;
    bool gesperrt_[N] = {};
};

class TBaustoffDatei : public TKatalogDatei<TBaustoff, TBSZeiger, 4> {
public:
    explicit TBaustoffDatei(const std::string& ordner);
};

class TFensterDatei : public TKatalogDatei<TRFenster, TRFensterZeiger, 4> {
public:
    explicit TFensterDatei(const std::string& ordner);
};

// Component types: catalogue indexes 1 (maker) and 2 (user) in slots 0 and 1.
class TBauteilDatei : public TKatalogDatei<TRBauteil, TBTZeiger, 2> {
public:
    explicit TBauteilDatei(const std::string& ordner);

    // Takes back an edited component type of the catalogue: its group becomes its kind + 1
    // and it is inserted anew (renumbered, a new running id, its file saved). On failure it
    // stays in the catalogue with its former key.
    int BauteilUebernehmen(TRBauteil* typ);
};

// Reads from the catalogue file at pfad the record with the key into ziel, without building a
// catalogue. 1 found; 0 not found or no such file (ziel holds the last record read); -1 the
// file cannot be read, is not a current catalogue file of the key's kind, or is damaged.
int KatalogEintragOeffnen(TBaustoff& ziel, const TBaustoffSchluessel& schluessel,
                          const std::string& pfad);
int KatalogEintragOeffnen(TRFenster& ziel, const TFensterSchluessel& schluessel,
                          const std::string& pfad);
