// What the user leaves on report pages: the texts of the input fields, the column widths of
// the tables and the first page number of a document, per kind of page. The component and
// window data sheets keep one record per section of a component type and per window type.
//
// Files (each behind a 512-byte header, all numbers little-endian):
//   <project>.eb<d>  component data sheets of variant d (kind 5)
//   <project>.fb<d>  window data sheets of variant d (kind 6)
//   <project>.pb<d>  all other page records of variant d (kind 7)
//   datei.pbf        column widths of windows showing catalogue data (kind 7), program folder
// Formats 1 to 3 are read; format 3 is always written. A file that cannot be read is left on
// disk untouched, the user is told and the records hold their defaults; the next successful
// save replaces the file as a whole.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TBinaerLeser;
class TBinaerSchreiber;

// Longest text of an input field: its length is stored in 16 bits.
inline constexpr std::size_t kEditfeldTextMax = 65535;
// An input field is at most one page (1260 units) high.
inline constexpr int32_t kEditfeldHoeheGroesst = 1260;
// First page numbers run from 0 to 999, as the page-numbering dialog allows.
inline constexpr int32_t kErsteSeitennummerGroesst = 999;
inline int32_t ErsteSeitennummerBegrenzt(int32_t n) {
    return n < 0 ? 0 : n > kErsteSeitennummerGroesst ? kErsteSeitennummerGroesst : n;
}

// The 512-byte header of the side files.
struct TDatenblattKopf {
    int32_t Dateiart = 5; // 5 component sheets, 6 window sheets, 7 page records
    int32_t Format = 3;
    int32_t Anzahl = 0; // records (kinds 5 and 6)

    explicit TDatenblattKopf(int32_t art = 5) : Dateiart(art) {}
    // Writes the current header: maker, product, version "5.00", kind, format 3, count.
    void Schreiben(TBinaerSchreiber& s) const;
    // False when fewer than 512 bytes remain, the kind differs or the format is not 1 to 3.
    bool Lesen(TBinaerLeser& l, int32_t erwarteteArt);
};

// One input field on a page.
struct TDatenblattEditfeld {
    int32_t Wert = 800; // carried along, read by nothing
    int32_t Hoehe = 10; // height of its block in page units
    std::string Text;   // Windows-1252, at most kEditfeldTextMax bytes

    // Sets the text, cut to kEditfeldTextMax bytes.
    void TextSetzen(std::string text);
    void Schreiben(TBinaerSchreiber& s) const;
    bool Lesen(TBinaerLeser& l);
    bool operator==(const TDatenblattEditfeld&) const = default;
};

// Column widths of one table kind, in per cent of the table's usable width.
struct TSpaltenbreiten {
    int32_t Reserviert[4] = {};
    double Breite[30];

    TSpaltenbreiten();
    // Sets the slots from `ab` on to the given widths.
    void Setzen(std::initializer_list<double> breiten, int ab = 0);
    void Schreiben(TBinaerSchreiber& s) const;
    bool Lesen(TBinaerLeser& l);
    bool operator==(const TSpaltenbreiten&) const = default;
};

// A page record: input fields, column sets and the first page number of a document that
// begins with this kind of page.
struct TSeitenDaten {
    std::vector<TDatenblattEditfeld> Felder;
    std::vector<TSpaltenbreiten> Saetze;
    int32_t ErsteSeite = 1;

    TSeitenDaten(int felder, int saetze) : Felder(felder), Saetze(saetze) {}
    void Schreiben(TBinaerSchreiber& s) const;
    bool Lesen(TBinaerLeser& l);
    // Only the input fields (format 1 of the page file).
    bool FelderLesen(TBinaerLeser& l);
    bool operator==(const TSeitenDaten&) const = default;
};

// Column widths and first page number of the component and window data sheets.
struct TBtDatenblattSpalten : TSeitenDaten {
    TBtDatenblattSpalten();
    // The standard widths of the layer table's layout in use: slots 0-10 with the moisture
    // data on, 11-21 without.
    void StandardBreitenSetzen(bool feuchteDaten);
};
struct TFnstDatenblattSpalten : TSeitenDaten {
    TFnstDatenblattSpalten();
};

// The page records of the other kinds of page.
struct TProjektDatenblattDaten : TSeitenDaten {
    TProjektDatenblattDaten();
};
struct TFassadenDatenblattDaten : TSeitenDaten {
    TFassadenDatenblattDaten();
};
struct TBauteilUeberblickDaten : TSeitenDaten {
    TBauteilUeberblickDaten();
};
struct TBauteilVerfahrenDaten : TSeitenDaten {
    TBauteilVerfahrenDaten();
};
struct TBauteilErneuernDaten : TSeitenDaten {
    TBauteilErneuernDaten();
};
struct TVolumenberechnungDaten : TSeitenDaten {
    TVolumenberechnungDaten();
};
struct TFlaechenberechnungDaten : TSeitenDaten {
    TFlaechenberechnungDaten();
};
struct TEnergieDatenblattDaten : TSeitenDaten {
    TEnergieDatenblattDaten();
};
// Mass determination, periodic transfer, temperature and Glaser comparisons share defaults.
struct TVergleichsDatenblattDaten : TSeitenDaten {
    TVergleichsDatenblattDaten();
};
using TMassenermittlungDatenblattDaten = TVergleichsDatenblattDaten;
using TPeriodenDatenblattDaten = TVergleichsDatenblattDaten;
using TTemperaturDatenblattDaten = TVergleichsDatenblattDaten;
using TGlaserVergleichsDatenblattDaten = TVergleichsDatenblattDaten;

// The input fields of the component data sheet of one section of a component type.
struct TEBDatenblattDaten {
    int32_t TypNummer = -1;
    int32_t Abschnitt = -1;
    uint8_t Reserviert1[18] = {};
    uint8_t Reserviert2[17] = {};
    TDatenblattEditfeld Feld[4];
    int32_t Reserviert3[4] = {};
    uint8_t Reserviert4[64];

    TEBDatenblattDaten();
    void Schreiben(TBinaerSchreiber& s) const;
    bool Lesen(TBinaerLeser& l);
};

// The input fields of the data sheet of one window type.
struct TBtFensterDatenblattDaten {
    int32_t FensterNummer = -1;
    TDatenblattEditfeld Feld[2];
    uint8_t Reserviert[64];

    TBtFensterDatenblattDaten();
    void Schreiben(TBinaerSchreiber& s) const;
    bool Lesen(TBinaerLeser& l);
};

// The component data-sheet records of one variant.
class TEBDatenblattDatenArray {
public:
    explicit TEBDatenblattDatenArray(std::string datei = "") : datei_(std::move(datei)) {}
    static TEBDatenblattDaten StandardDaten();
    // The first record with both keys; a default record with these keys is appended when
    // there is none. Valid until the next append.
    TEBDatenblattDaten& DatenHolen(int typNummer, int abschnitt);
    void DatenSetzen(int typNummer, int abschnitt, const TEBDatenblattDaten& d);
    // Loads the file for the given (type number, section number) pairs; with no pair
    // nothing is read. A missing file gives one default record per pair. False when the file
    // could not be read (the user has been told; the file stays; defaults as if it were
    // missing).
    bool Oeffnen(const std::vector<std::pair<int, int>>& schluessel);
    // Writes the file (format 3) when there is a record; false (and the user told) when the
    // file could not be written. The previous file then stays.
    bool Speichern() const;
    const std::vector<TEBDatenblattDaten>& Daten() const { return daten_; }
    const std::string& Datei() const { return datei_; }

private:
    std::vector<TEBDatenblattDaten> daten_;
    std::string datei_;
};

// The window data-sheet records of one variant.
class TFensterDatenblattDatenArray {
public:
    explicit TFensterDatenblattDatenArray(std::string datei = "") : datei_(std::move(datei)) {}
    static TBtFensterDatenblattDaten StandardDaten();
    TBtFensterDatenblattDaten& DatenHolen(int fensterNummer);
    void DatenSetzen(int fensterNummer, const TBtFensterDatenblattDaten& d);
    bool Oeffnen(const std::vector<int>& schluessel);
    bool Speichern() const;
    const std::vector<TBtFensterDatenblattDaten>& Daten() const { return daten_; }
    const std::string& Datei() const { return datei_; }

private:
    std::vector<TBtFensterDatenblattDaten> daten_;
    std::string datei_;
};

// All page records of one variant.
class TFixDaten {
public:
    explicit TFixDaten(std::string datei = "") : datei_(std::move(datei)) {}

    int32_t DeckblattErsteSeite = 1;
    TBtDatenblattSpalten BtSpalten;
    TFnstDatenblattSpalten FnstSpalten;
    TProjektDatenblattDaten Projekt;
    TFassadenDatenblattDaten Fassaden;
    TBauteilUeberblickDaten BauteilUeberblick;
    TBauteilVerfahrenDaten BauteilVerfahren;
    TBauteilErneuernDaten BauteilErneuern;
    TVolumenberechnungDaten Volumenberechnung;
    TFlaechenberechnungDaten Flaechenberechnung;
    TEnergieDatenblattDaten Energie;
    TMassenermittlungDatenblattDaten Massenermittlung;
    TPeriodenDatenblattDaten Perioden;
    TTemperaturDatenblattDaten Temperatur;
    TGlaserVergleichsDatenblattDaten GlaserVergleich;

    // The record whose input fields a block of this kind shows (null for kinds without),
    // and the record of its column sets and first page number.
    TSeitenDaten* FelderFuer(int blockart);
    TSeitenDaten* SpaltenFuer(int blockart);

    bool Oeffnen();
    bool Speichern() const;
    const std::string& Datei() const { return datei_; }

private:
    std::string datei_;
};

// Column widths of windows that show catalogue data or elements outside the project.
class TDateiFixDaten {
public:
    explicit TDateiFixDaten(std::string datei = "") : datei_(std::move(datei)) {}
    TBtDatenblattSpalten BtSpalten;
    TFnstDatenblattSpalten FnstSpalten;
    bool Oeffnen();
    bool Speichern() const;
    const std::string& Datei() const { return datei_; }

private:
    std::string datei_;
};

// "<folder of the project><name without extension>.eb<d>" (".fb", ".pb"); empty when the
// variant number is outside 0 to 9, which one digit cannot name.
std::string DatenblattDateiname(const std::string& projektpfad, const char* endung, int variante);
