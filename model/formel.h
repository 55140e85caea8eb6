// The user's own area and volume formulas: the formula collection in the file "formel.dat"
// of the program folder, the 512-byte data-file header (type 13) followed by the formulas as
// zero-terminated texts.
#pragma once

#include "model/dateifehler.h"

#include <string>
#include <utility>
#include <vector>

// One named formula. Texts are Windows-1252 bytes and hold no zero byte.
class TFormel {
public:
    TFormel() = default;
    TFormel(std::string name, std::string formel, std::string variablen, char art = '0')
        : Name(std::move(name)), Formel(std::move(formel)), Variablen(std::move(variablen)),
          Art(art) {}

    // Equality and order by name, compared byte by byte with case.
    bool operator==(const TFormel& o) const { return Name == o.Name; }
    bool operator<(const TFormel& o) const { return Name < o.Name; }

    std::string Name;      // key of the collection
    std::string Formel;    // formula text
    std::string Variablen; // variable definitions
    char Art = '0';        // '0' radians, '1' degrees
};

class TFormelSammlung {
public:
    // The collection file "formel.dat" in that folder (a missing separator is added). Without
    // a folder (empty or null: the user has no folder for own data) there is no file: nothing
    // is read, and saving is refused (KeinBenutzerordner).
    explicit TFormelSammlung(const char* ordner);
    ~TFormelSammlung();
    TFormelSammlung(const TFormelSammlung&) = delete;
    TFormelSammlung& operator=(const TFormelSammlung&) = delete;

    // Reads the file and adds its formulas to those already held:
    //  1 read; 0 not a formula file, or a damaged formula (the formulas before it stay);
    // -1 a header of a version not accepted; -2 no file or not readable.
    int Oeffnen();
    // Writes the header and every formula in name order, atomically: 1 written; 0 the file
    // could not be written (the old file stays), or the file was rejected on reading and is
    // kept untouched.
    int Speichern();

    // True when the last Oeffnen found a file that it could not take completely; such a file
    // is never overwritten.
    bool DateiAbgelehnt() const { return abgelehnt_; }
    const std::string& Pfad() const { return pfad_; }
    // Why the last Oeffnen or Speichern did not succeed; Grund Keiner after a success.
    const TDateiFehler& LetzterFehler() const { return fehler_; }

    // The list in name order.
    int Anzahl() const { return int(formeln_.size()); }
    const TFormel& operator[](int i) const { return formeln_[std::size_t(i)]; }
    // Inserts before the formulas of equal name; the index where it went.
    int Einfuegen(const TFormel& f);
    // Index of the first formula of that name, or -1.
    int Suchen(const std::string& name) const;
    // Removes the first formula of that name; false when there is none.
    bool Loeschen(const std::string& name);
    void Leeren() { formeln_.clear(); }

private:
    std::string DateiPfad() const;

    std::vector<TFormel> formeln_;
    std::string ordner_;
    std::string pfad_;
    bool abgelehnt_ = false;
    TDateiFehler fehler_;
};
