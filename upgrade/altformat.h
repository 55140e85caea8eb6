// What the readers and steps of the old project formats share: bounded copies of texts and
// paths, the version codes that a collection reader gives for a file of another version,
// counts checked against the bytes that are left, and the reading of a collection.
#pragma once

#include "model/dateikopf.h"
#include "platform/kern/binio.h"
#include "platform/kern/container.h"
#include "platform/kern/feld.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

// ---- Texts and paths ----

// Copies a zero-terminated text of a field of quellBreite bytes into a field of zielBreite
// bytes: up to the terminator, never more than zielBreite - 1 characters, then a terminator.
// The target bytes behind it keep what they held. A source without terminator in its field is
// cut at its width.
void TextBegrenztKopieren(char* ziel, std::size_t zielBreite, const char* quelle,
                          std::size_t quellBreite);

// Copies at most n characters of the source field (n bytes wide) and fills the rest of the n
// target bytes with zeros. The target is not terminated when the source fills all n bytes: the
// byte behind the n bytes terminates it.
void TextAufgefuelltKopieren(char* ziel, const char* quelle, std::size_t n);

// Whether a path fits a zero-terminated field of `breite` bytes whole.
inline bool PfadPasst(const std::string& pfad, std::size_t breite) {
    return pfad.size() < breite;
}

// The path with the extension of its file name replaced (or added when it has none); dots in
// the folders are left alone.
std::string PfadMitErweiterung(const std::string& pfad, const std::string& erweiterung);

// Zeros a whole image; the constructors of the old images start from it.
template <class T> void BildNullen(T& t) {
    std::memset(static_cast<void*>(&t), 0, sizeof t);
}

// A text into a field of N bytes: at most N - 1 characters, the rest of the field zeros.
template <std::size_t N> void FeldSetzen(char (&feld)[N], const char* text) {
    FeldSetzen(feld, N, text ? std::string_view(text) : std::string_view());
}

// ---- Byte maps between the images of two formats ----

// How a range of a target image is filled from the source image.
enum class TBereichsRegel {
    Block,       // byte for byte
    Text,        // up to the terminator, within the width; the rest keeps the constructor's
    Aufgefuellt, // at most `laenge` characters, the rest of the range zeros
    Konstruktor, // not written
    Null,        // set to zero
};

struct TBereichsZeile {
    std::size_t ziel;   // offset in the target image
    std::size_t quelle; // offset in the source image (unused for Konstruktor and Null)
    std::size_t laenge;
    TBereichsRegel regel;
};

// A row of equal text fields: `anzahl` fields of `breite` bytes from `ziel` and `quelle` on.
struct TTextreihe {
    std::size_t ziel, quelle, breite, anzahl;
};

// The rows and one Text row per field of the text rows, sorted by the target offset.
std::vector<TBereichsZeile> BereicheMitTextreihen(std::span<const TBereichsZeile> zeilen,
                                                  std::span<const TTextreihe> reihen);

// Fills the target image from the source image by the rows.
void BereicheUebertragen(char* ziel, const char* quelle, std::span<const TBereichsZeile> zeilen);

// The rows of an embedded record, moved to its place in the target and in the source image.
std::vector<TBereichsZeile> BereicheVerschoben(std::span<const TBereichsZeile> zeilen,
                                               std::size_t ziel, std::size_t quelle);

// The rows of several maps in one, sorted by the target offset.
std::vector<TBereichsZeile>
BereicheVereinigt(std::initializer_list<std::span<const TBereichsZeile>> teile);

// Fills the image part Z of `ziel` from the image part of `quelle` by the rows.
template <class Z, class Q>
void BildUebertragen(Z& ziel, const Q& quelle, std::span<const TBereichsZeile> zeilen) {
    BereicheUebertragen(reinterpret_cast<char*>(&ziel), reinterpret_cast<const char*>(&quelle),
                        zeilen);
}

// The other way round, for building one format's defaults from the next one's: every range
// that a Block, Text or Aufgefuellt row fills goes back to its source place, byte for byte.
void BereicheZurueckholen(char* quelle, const char* ziel, std::span<const TBereichsZeile> zeilen);

// The paths that every step holds: the program folder and the project file being upgraded,
// kept whole; the fixed fields hold them as far as they fit.
class TSchrittPfade {
public:
    TSchrittPfade(const char* ordner, const char* projektPfad);

    const std::string& OrdnerPfad() const { return ordner_; }
    const std::string& ProjektPfad() const { return projektPfad_; }

    char Ordner[260] = {};
    char Projektpfad[260] = {};

private:
    std::string ordner_;
    std::string projektPfad_;
};

// The file form of a step's ConvertGesamtProjekt: the file at pfad read whole and handed to
// the step's reader form. False when there is no path or the file cannot be read.
template <class Schritt, class Ziel>
bool GesamtProjektAusDatei(Schritt& schritt, Ziel* ziel, const char* pfad) {
    TBinaerLeser leser;
    if (!pfad || !leser.DateiLesen(pfad)) {
        return false;
    }
    return schritt.ConvertGesamtProjekt(ziel, leser, pfad);
}

// ---- Versions ----

// A version that a collection reader recognises, with the number of characters compared and
// the code it returns for it.
struct TAlteVersion {
    const char* text;
    std::size_t laenge;
    int code;
};

// The versions that the collection reader of class number n (2 to 10: "2.00" to "7.00",
// "EN_1.00" to "EN_3.00") recognises, in the order of comparison; empty for another n.
std::span<const TAlteVersion> ErkannteVersionen(int sammlungsnummer);

// The code of the first recognised version that the header's version text begins with; 1 when
// none does.
int AlteVersionErkennen(const char* version, std::span<const TAlteVersion> erkannt);

// Header selector of the collection reader of class number n (2 to 10); 0 for another n.
int SammlungSelektor(int sammlungsnummer);

// ---- Counts ----

// Reads n int16 counts. False when they are not there whole or one of them is negative: an
// old writer never wrote a negative count, so one means damage.
bool AnzahlenLesen(TBinaerLeser& leser, std::int16_t* anzahlen, int n);

// Whether `anzahl` records of at least `mindestGroesse` bytes each can still follow.
inline bool AnzahlPasst(const TBinaerLeser& leser, int anzahl, std::size_t mindestGroesse) {
    return anzahl >= 0 && std::size_t(anzahl) * mindestGroesse <= leser.Rest();
}

// ---- Lists ----

// The sorted list of the old formats: a new element goes before the first element that is not
// smaller, so that of elements with equal keys the one inserted last stands first. Owns its
// elements like the current model's list, whose insertion puts it behind them.
template <class T> class TAltListe : public TISListImp<T> {
public:
    int Add(T* p) {
        auto it = std::lower_bound(this->v_.begin(), this->v_.end(), p,
                                   [](const T* a, const T* b) { return *a < *b; });
        auto index = it - this->v_.begin();
        this->v_.insert(it, p);
        return int(index);
    }
};

struct TTextString;

namespace altsatz {

// Reads n text lines of 131 raw bytes each into the list of an old format, each terminated
// within its field. False when n lines cannot fit or one is not there whole; the lines read
// before stay in the list, for the caller to discard.
bool ZeilenLesen(TBinaerLeser& leser, int n, TAltListe<TTextString>& liste);

// A copy of every line of the source, inserted into the list of an old format.
void ZeilenKopieren(TAltListe<TTextString>& ziel, const TISListImp<TTextString>& quelle);

} // namespace altsatz

// Reads n records into the list of an old format (at most as many as the bytes left can hold,
// each at least `mindestGroesse` bytes); each record read whole passes through `gelesen`
// before it is inserted. False at the first record that is not read whole, or when n records
// cannot fit; the records read before stay in the list, for the caller to discard.
template <class T, class F>
bool AltDatensaetzeLesen(TBinaerLeser& leser, int n, std::size_t mindestGroesse,
                         TAltListe<T>& liste, F gelesen) {
    if (!AnzahlPasst(leser, n, mindestGroesse)) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        auto r = std::make_unique<T>();
        if (r->Oeffnen(leser) != 0) {
            return false;
        }
        gelesen(*r);
        liste.Add(r.release());
    }
    return true;
}

// ---- Collections ----

// Reads the collection part of a project file of format 2.00 or later: the header, the int16
// number of projects, the collection image, then each project. Result 0 read, 1 the header is
// rejected, the version is unknown, or anything is short, negative or damaged, 2 to 10 the
// code of another recognised version. The collection changes only on 0; on every other result
// its project list is emptied.
//
// Sammlung needs: the image type `Bild` it derives from, `static constexpr int Nummer`,
// `TAltListe<Projekt>* Projekte`, `Projekt* AktuellesProjekt` and `void NachDemLesen(pfad)`
// (paths the reader sets). Projekt needs `int Oeffnen(TBinaerLeser&)` (0 read).
template <class Sammlung, class Projekt>
int SammlungLesen(TBinaerLeser& leser, Sammlung& s, const std::string& pfad) {
    s.Projekte->Flush();
    s.AktuellesProjekt = nullptr;

    TDateiKopf kopf;
    switch (kopf.Lesen(leser, DateitypProjekt, SammlungSelektor(Sammlung::Nummer))) {
    case 1:
        break;
    case -1:
        return AlteVersionErkennen(kopf.Version, ErkannteVersionen(Sammlung::Nummer));
    default:
        return 1;
    }

    std::int16_t anzahl = 0;
    typename Sammlung::Bild bild;
    if (!AnzahlenLesen(leser, &anzahl, 1) || !leser.Lies(&bild, sizeof bild)) {
        return 1;
    }
    auto projekte = std::make_unique<TAltListe<Projekt>>();
    Projekt* erstes = nullptr;
    for (int i = 0; i < anzahl; ++i) {
        auto p = std::make_unique<Projekt>();
        if (p->Oeffnen(leser) != 0) {
            return 1;
        }
        if (!erstes) {
            erstes = p.get();
        }
        projekte->Add(p.release());
    }

    static_cast<typename Sammlung::Bild&>(s) = bild;
    delete s.Projekte;
    s.Projekte = projekte.release();
    s.AktuellesProjekt = erstes;
    s.NachDemLesen(pfad);
    return 0;
}
