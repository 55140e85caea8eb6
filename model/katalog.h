// The catalogues of reusable elements: materials, window types and component types, each in
// binary files, one file per catalogue index (DIN, maker, user, old entries; component types
// only maker and user). The shipped files (DIN, maker) are read from the program's data folder;
// the user's files (user, old entries) are read from and written to a folder of the user's own,
// so that nothing the user does writes into the program's folder. A catalogue object holds every
// element of its loaded files in one key-ordered list that owns them and, beside it, a
// name-ordered list of pointer records for the browsers.
//
// A file that exists but cannot be read whole, or that carries an older or unknown version,
// is never overwritten from what was read of it: its index is locked, and saving, inserting into or
// deleting from it fails until the index is opened again without damage. Such a file costs only
// its own elements; the other files of the catalogue stay as they were read. A record read whole
// with a value outside its range spoils only itself: it is repaired to the nearer end of the range
// where the project reader repairs it, else set aside (not loaded); either is told in Hinweise. The
// file stays as it is until the user changes that catalogue; before the first save after such a
// reading the file as it was is kept under a backup name beside it. Every save is atomic and
// reports failure; a failed save leaves the file and the catalogue as they were.
//
// Several running programs of one user may hold the same user's files. A change reaches a
// file only as the user's confirmed change of single records (insert, change, delete), each
// applied to the file as it stands then, under a lock on a lock file beside it ("*.sperre"):
// the file is read anew, the records named are inserted, replaced or taken out by running id,
// and the rest is written back as the file held it. What the lists hold otherwise (a record a
// window recomputed in place, an edit put back after a refusal) never reaches the file. A
// change of a record that another program changed or deleted since it was opened here is not
// written but told (LetzterFehler), for the user to decide. After a write the elements follow
// the file; Abgleichen lets a window follow it without a change of its own. Reading takes no
// lock: a file is only ever replaced whole by a rename. Records that share a running id in a
// file get new ids when read, and each is kept.
//
// An editor or record dialog works on its own copy of a record and hands it over at its OK
// (Aendern with the copy); every other change names its part (Umbenennen the name, Ausrichten
// the turn) and changes only that in the record as the file holds it, never with what a window
// holds. An element is never freed while the catalogue lives: one deleted or gone from its
// file leaves the lists and stays alive for the windows that still hold it.
#pragma once

#include "model/bauteil.h"
#include "model/dateifehler.h"
#include "model/fenster.h"
#include "model/physics/baustoff.h"
#include "model/schluessel.h"
#include "platform/kern/container.h"
#include "platform/kern/dateisperre.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// What sets the three catalogues apart.
struct TKatalogArt {
    int ersterIndex;               // catalogue index of the first file
    const char* dateinamen[4];     // file name of each file
    std::int16_t dateitypen[4];    // header file type of each file
    int selektor;                  // versions accepted when reading
    int (*altFormat)(const char*); // result code of a version that is not accepted
};

template <class T, class Z, int N> class TKatalogDatei {
public:
    TKatalogDatei(const TKatalogDatei&) = delete;
    TKatalogDatei& operator=(const TKatalogDatei&) = delete;
    ~TKatalogDatei();

    // Loads the file of one catalogue index and adds its elements to the lists.
    // 0 read, or no file of that name (records outside their ranges repaired or set aside, each
    // told in Hinweise); 1 the file exists but cannot be read, is of another kind, carries an
    // unknown version or is damaged (nothing of it is kept, the index is locked, and the other
    // indexes keep their elements); 2 to 9 an older format, which the caller converts and opens
    // again (the index stays locked until then).
    int Oeffnen(int index);
    // Replaces the file of the index by every element of that index in list order: for a
    // catalogue built or converted whole, never for a change of a running program's records
    // (Einfuegen, Aendern, Loeschen). 1 saved; 0 not saved (invalid or locked index, a record
    // that cannot be written, or the file cannot be written), the previous file stays.
    int Speichern(int index);
    // Inserts a new element into the catalogue of its key: the elements of the same catalogue,
    // group and subgroup from its number on move up by one, it gets the catalogue's next
    // running id and the file is saved. 1: the catalogue owns the element. 0: nothing changed
    // (numbers, counter, lists, the file); the element is in no list and the caller still
    // owns it.
    int Einfuegen(T* element);
    // A record to be deleted: the catalogue's element and the form of its record the user
    // confirmed the delete of (what the list showed, its Fassung, or what a question named).
    // Returned for a record changed elsewhere: the form and the name (Windows-1252) its file
    // holds now.
    struct TLoeschsatz {
        T* Element = nullptr;
        std::string Fassung;
        std::string Name;
    };
    // The elements of this catalogue among elemente, each with its Fassung: what the lists
    // show of them.
    std::vector<TLoeschsatz> Loeschsaetze(const std::vector<T*>& elemente) const;
    // Deletes the records (those of elements of this catalogue, each once) whose record in the
    // file as it stands still has the form the user confirmed, and rewrites the file of index
    // and of every other index that lost one. A record whose file form differs (WieGesehen) is
    // not deleted: it is returned in anders with the form and name the file holds now, for the
    // user to be asked about, and its element follows the file; a record already gone is gone.
    // The elements deleted leave the lists but stay alive until the catalogue ends, as a window
    // may still hold one. 1 every record gone; 0 not: LetzterFehler InzwischenGeaendert when
    // records differed (the others are deleted), else nothing removed and every file as before.
    int Loeschen(const std::vector<TLoeschsatz>& saetze, int index,
                 std::vector<TLoeschsatz>* anders = nullptr);
    // The same for the listed elements as the lists show them (Loeschsaetze); the caller's
    // list is not touched and must not delete them.
    int Loeschen(const TISListImp<T>* liste, int index);
    // Those of the records whose file record differs from the form confirmed, with the form
    // and name the file holds now: what a delete asks about before it runs, by the comparison
    // the delete makes again under the lock.
    std::vector<TLoeschsatz> AnderswoGeaendert(const std::vector<TLoeschsatz>& saetze);
    // Whether a record read from the file has the form gesehen, or the form a change of part
    // of it made here since (Umbenennen, Ausrichten) led to from there: not changed elsewhere.
    bool WieGesehen(const T& satz, const std::string& gesehen) const;

    // The stored form of the element's record as this catalogue last took it from its file or
    // wrote it there; empty when the catalogue does not hold the element. An editor keeps it
    // when it opens a record, so that its save can tell a change made elsewhere meanwhile.
    std::string Fassung(const T* element) const;
    // Writes the element's present form over its record in the file as it stands now (found
    // by running id); no other record is touched. When the file's record differs from
    // geoeffnet (the Fassung when the change began; the element's own when null) or is gone,
    // nothing is written and 0 returned with LetzterFehler InzwischenGeaendert or
    // InzwischenGeloescht, unless ueberschreiben (a deleted record is put back under its id).
    // A change this catalogue made of part of the record since (Umbenennen, Ausrichten) is no
    // other program's. 1 written; the element is then listed with its record's form.
    int Aendern(T* element, const std::string* geoeffnet = nullptr, bool ueberschreiben = false);
    // The same with the form of fassung, an editor's own copy of the element's record (its
    // key is the element's): the element takes that form only once the file holds it, and
    // otherwise follows the file.
    int Aendern(T* element, const T& fassung, const std::string* geoeffnet = nullptr,
                bool ueberschreiben = false);
    // Gives the element's record in the file as it stands the new name (Windows-1252) and
    // changes nothing else of it; the element then holds that record. 0 with LetzterFehler
    // InzwischenGeloescht when another program deleted it.
    int Umbenennen(T* element, const char* name);
    // The element takes the form its record has in the file now (the user keeps what another
    // program saved); one whose record is gone leaves the lists but stays alive. False when
    // the record is gone or the file cannot be read.
    bool Verwerfen(T* element);

    // Whether the file of the index was found damaged or outdated and is kept from being
    // overwritten.
    bool Gesperrt(int index) const;

    // For a user without a folder for own data: the user's files have no place (their Pfad is
    // empty), are not read, and every change of them is refused with that reason. Called
    // before the files are opened.
    void OhneBenutzerordner();

    // The elements of the user's files follow their files where another catalogue object
    // (another running program) wrote them since this one last read or wrote them. True when
    // an element was added, changed or taken out. An element taken out stays alive until the
    // catalogue ends, as a window may still hold it; it is in no list.
    bool Abgleichen();

    // Why the last Oeffnen, Speichern, Einfuegen or Loeschen did not succeed; Grund Keiner
    // after a success.
    TDateiFehler LetzterFehler;
    // What the readings repaired or set aside, one line per record (Windows-1252): the file,
    // the record, the quantity and its value. Oeffnen adds to it; the caller empties it.
    std::vector<std::string> Hinweise;

    // Scratch element, created and deleted with the catalogue.
    T* Element = nullptr;
    // Every element of every loaded file, in the order of the element.
    TISListImp<T> Liste;
    // The same elements by name, then key; does not own them.
    TSListImp<Z> Namensliste;
    // Folder followed by the file name of each catalogue index: the program's folder for the
    // shipped files, the user's folder for the user's and the old entries.
    std::string Pfad[N];
    // Running-id counter of each catalogue file; -1 until its file is opened or when the file
    // never had an element inserted.
    std::int32_t Zaehler[N];

protected:
    // The shipped files in ordner, the user's in benutzerOrdner (ordner when empty).
    TKatalogDatei(const std::string& ordner, const std::string& benutzerOrdner,
                  const TKatalogArt& art);

    // Applies a change of part of the element's record (aendern(record)) to its record in the
    // file as it stands; the element then holds that record. The form the record had before
    // is noted as leading to the form after, so that an editor's save that began before is
    // not taken for one that missed another program's change. 0 with LetzterFehler
    // InzwischenGeloescht when the record is gone.
    template <class F> int Teilweise(T* element, F aendern);
    // Applies one confirmed change to the slot's file as it stands: under the lock the file is
    // read anew, aendern(records, counter) changes the records read (false: refused, with
    // LetzterFehler set), they are written, and geschrieben() lets the changed elements take
    // their place; then every element follows the file. 1 written; 0 not (the file as before).
    template <class F, class G> int Anwenden(int slot, F aendern, G geschrieben);
    // Puts the new record into the records of a file at its number: the records of the same
    // catalogue, group and subgroup from that number on move up by one; it gets the next
    // running id of zaehler.
    void Einreihen(std::vector<T*>& datei, std::int32_t& zaehler, T* neu);
    // Finds the record of the running id in the records of a file (stelle; datei.size() when
    // gone) and, unless ueberschreiben, whether it is still as erwartet; false with
    // LetzterFehler InzwischenGeaendert or InzwischenGeloescht when not.
    bool Vergleichen(const std::vector<T*>& datei, std::int32_t id, const std::string& erwartet,
                     bool ueberschreiben, std::size_t& stelle);
    // Lists a written element (again) with its record's form.
    void Aufnehmen(T* element);
    // By slot and running id: the form of each record as the file held it when last read or
    // written here, and the element's own form then (what tells an element changed here
    // since; a record written is read back as a reader gets it).
    std::map<std::int32_t, std::string> basis_[N];
    std::map<std::int32_t, std::string> eigen_[N];
    // By slot and running id: the forms a change of part of a record here (Teilweise) led
    // from one to the other.
    std::map<std::int32_t, std::map<std::string, std::string>> teilweise_[N];
    // Elements that another program deleted from their file, kept alive for the windows.
    TISListImp<T> entfernt_;
    // The elements Aufnehmen listed during the last write.
    std::vector<T*> aufgenommen_;

    // Slot of a catalogue index in Pfad and Zaehler, -1 when the catalogue has no such index.
    int Slot(int index) const;
    // Takes the elements out of the name list (by identity).
    void AusNamenslisteNehmen(const std::vector<T*>& elemente);

private:
    // Reads the file of the slot. -1 no such file; 0 read (records outside their ranges
    // repaired or left out, told in hinweise); 1 unreadable, foreign or damaged; 2 to 9 an
    // older format. On failure nothing is kept and LetzterFehler says why.
    int Lesen(int slot, std::vector<T*>& gelesen, std::int32_t& zaehler,
              std::vector<std::string>& hinweise);
    // Whether the slot's file is one of the user's, changed under the lock.
    bool Anwenderdatei(int slot) const;
    std::string SperrPfad(int slot) const;
    // With the write count generation: when the file changed since it was last read or written
    // here, the slot's elements follow it. A record changed in the file is taken over where
    // the element still has the form it came from (else an edit is under way, and its save
    // finds the change); an element whose record is gone leaves the lists (kept alive); a new
    // record is added. False, the slot locked, when the file cannot be read now.
    bool Nachlesen(int slot, std::uint64_t generation, bool* geaendert = nullptr);
    // Notes the slot's file as read or written: its state then, the write count and every
    // record of the index as the file holds it.
    void Gelesen(int slot, const TDateiStand& stand, std::uint64_t generation,
                 const std::vector<T*>& elemente);
    // The index's elements in list order, leaving out those in ohne.
    std::vector<T*> ElementeVon(int index, const std::vector<T*>& ohne = {}) const;
    // Writes the file of the index from the lists (the lock, where one is needed, is held).
    int Schreiben(int index);
    // The elements of the slot follow the records of its file (taken over; see Nachlesen).
    void Folgen(int slot, std::vector<T*>& datei, std::int32_t zaehler, const TDateiStand& stand,
                std::uint64_t generation, bool* geaendert);
    // Takes the lock of a user's file for a change, waiting briefly; false with LetzterFehler
    // set when another program holds it or it cannot be taken.
    bool SperreNehmen(int slot, std::unique_ptr<TDateiSperre>& sperre);

    // The file form of the slot with the counter and the records. False when a record cannot
    // be written, or, with pruefung given, when a record holds a value the reader would not take
    // back as it is (*pruefung then names the record and the quantity).
    bool Inhalt(int slot, std::int32_t zaehler, const std::vector<T*>& saetze, std::string& daten,
                TDateiFehler* pruefung = nullptr) const;

    // Before the first write of a file whose reading repaired or set aside records: the file
    // as it was goes to a free backup name beside it. False (nothing may be written) when that
    // fails.
    bool VorSchreibenSichern(int slot);

    const TKatalogArt& art_;
    // The user's folder when it was given apart from the program's; made when first written to.
    std::string benutzerOrdner_;
    bool gesperrt_[N] = {};
    // The file of the slot differs from what the catalogue holds of it (repaired or set-aside
    // records) and has not been backed up yet.
    bool abweichend_[N] = {};
    // The state of each file when last read or written here, the lock's write count then, and
    // by running id the file form each element was last taken from or written as: a record of
    // the file whose form differs was changed elsewhere since.
    TDateiStand stand_[N];
    std::uint64_t generation_[N] = {};
};

class TBaustoffDatei : public TKatalogDatei<TBaustoff, TBSZeiger, 4> {
public:
    explicit TBaustoffDatei(const std::string& ordner, const std::string& benutzerOrdner = {});
};

class TFensterDatei : public TKatalogDatei<TRFenster, TRFensterZeiger, 4> {
public:
    explicit TFensterDatei(const std::string& ordner, const std::string& benutzerOrdner = {});
};

// Component types: catalogue indexes 1 (maker) and 2 (user) in slots 0 and 1.
class TBauteilDatei : public TKatalogDatei<TRBauteil, TBTZeiger, 2> {
public:
    explicit TBauteilDatei(const std::string& ordner, const std::string& benutzerOrdner = {});

    // Takes back an edited component type of the catalogue as Aendern does; when its kind
    // changed it moves to the group of the kind (kind + 1) with a new number and running id,
    // in the same write. On failure it stays in the catalogue with its former key.
    int BauteilUebernehmen(TRBauteil* typ, const std::string* geoeffnet = nullptr,
                           bool ueberschreiben = false);
    // The same with the form of fassung, an editor's own copy of the type (see Aendern).
    int BauteilUebernehmen(TRBauteil* typ, const TRBauteil& fassung,
                           const std::string* geoeffnet = nullptr, bool ueberschreiben = false);
    // Gives the type's record in the file as it stands the heat-flow direction (the turn and
    // the order of its layers, Waermestromrichtung) and changes nothing else of it; the type
    // then holds that record. 0 as Umbenennen.
    int Ausrichten(TRBauteil* typ, std::int16_t waermestromrichtung);
};

// Reads from the catalogue file at pfad the record with the key into ziel, without building a
// catalogue. 1 found (repaired as the catalogue repairs it); 0 not found or no such file (ziel
// holds the last record read); -1 the file cannot be read, is not a current catalogue file of
// the key's kind, or is damaged, or the record has a value the catalogue sets aside.
int KatalogEintragOeffnen(TBaustoff& ziel, const TBaustoffSchluessel& schluessel,
                          const std::string& pfad);
int KatalogEintragOeffnen(TRFenster& ziel, const TFensterSchluessel& schluessel,
                          const std::string& pfad);

// The user's catalogue files (user and old entries of every kind) by name.
std::vector<std::string> AnwenderKatalogDateien();

// The takeover of the user's files (catalogues and the like) that an earlier version kept in
// the program's folder: each of the named files found there that was never taken over is
// copied into the user's folder (made when missing) and noted there, so that it is taken over
// once only; the program's folder is left as it is. A copy is whole or not there: it is
// written under a temporary name and renamed when complete, and only a complete copy is
// noted. A file whose name the user's folder already holds is not copied over it, unless it
// is a catalogue copy an earlier takeover cut short, which is copied anew. Nothing happens
// when both folders are the same.
struct TDateiUebernahme {
    std::vector<std::string> Uebernommen; // file names copied
    std::vector<std::string> Vorhanden;   // not copied: the user's folder has a file of the name
    std::vector<std::string>
        Fehlgeschlagen;               // not copied: the copy failed (tried at the next start)
    std::vector<std::string> Ersetzt; // a copy cut short before, copied anew
};
TDateiUebernahme BenutzerDateienUebernehmen(const std::string& programmOrdner,
                                            const std::string& benutzerOrdner,
                                            const std::vector<std::string>& namen);
