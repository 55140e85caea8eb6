/*
 * Reads, judges and writes the fixed 512-byte header record. Lesen copies the raw bytes over the
 * object, terminates its four texts, and then checks maker, product and file type in that order.
 * For a nonzero selector it calls VersionAkzeptiert, which looks up the selector's set of versions
 * in Selektoren and compares the stored version text against each. Schreiben writes the record
 * bytes unchanged.
 */
#include "model/dateikopf.h"

#include "platform/kern/binio.h"
#include "platform/kern/text.h"

#include <cstring>
#include <initializer_list>

namespace {

// Format versions, oldest first.
const char* const Versionen[] = {"1.00", "2.00",    "3.00",    "4.00",    "5.00",   "6.00",
                                 "7.00", "EN_1.00", "EN_2.00", "EN_3.00", "EN_4.00"};
// Each enumerator is an index into Versionen, so the two must keep the same order; a new version
// goes at the same place in both.
enum { V1, V2, V3, V4, V5, V6, V7, EN1, EN2, EN3, EN4 };

struct TSelektor {
    int nummer;
    std::initializer_list<int> versionen;
};

// For example, selector 8 accepts "4.00" and "5.00", and selector 31 accepts "5.00" through
// "EN_4.00". Numbers with no entry here fall through to acceptance in VersionAkzeptiert.
const TSelektor Selektoren[] = {
    {1, {V1}},
    {2, {V2}},
    {3, {V1, V2}},
    {4, {V3}},
    {5, {V4}},
    {7, {V5}},
    {8, {V4, V5}},
    {9, {V6}},
    {10, {V4, V5, V6}},
    {11, {V5, V6}},
    {12, {V7}},
    {13, {V5, V6, V7}},
    {14, {EN1}},
    {15, {V7, EN1}},
    {16, {V5, V6, V7, EN1}},
    {17, {EN2}},
    {18, {EN1, EN2}},
    {19, {V7, EN1, EN2}},
    {20, {V5, V6, V7, EN1, EN2}},
    {21, {EN3}},
    {22, {EN2, EN3}},
    {23, {EN1, EN2, EN3}},
    {24, {V7, EN1, EN2, EN3}},
    {25, {V5, V6, V7, EN1, EN2, EN3}},
    {26, {EN4}},
    {27, {EN3, EN4}},
    {28, {EN2, EN3, EN4}},
    {29, {EN1, EN2, EN3, EN4}},
    {30, {V7, EN1, EN2, EN3, EN4}},
    {31, {V5, V6, V7, EN1, EN2, EN3, EN4}},
};

// A prefix test: the field may hold more bytes after the known text, so "EN_1.00" followed by a
// trailing byte still matches "EN_1.00".
bool BeginntMit(const char* feld, std::size_t feldBreite, const char* text) {
    const std::size_t n = std::strlen(text);
    return n <= feldBreite && std::strncmp(feld, text, n) == 0;
}

} // namespace

TDateiKopf::TDateiKopf() {
    TextKopieren(Hersteller, sizeof Hersteller, DateiHersteller);
    TextKopieren(Produkt, sizeof Produkt, DateiProdukt);
    TextKopieren(Version, sizeof Version, AktuelleDateiVersion);
}

// The first entry with the selector's number decides the result. It gives false when none of its
// versions match; if no entry has that number, the result is true.
bool VersionAkzeptiert(const char* version, int selektor) {
    for (const TSelektor& s : Selektoren) {
        if (s.nummer != selektor)
            continue;
        for (int v : s.versionen) {
            if (BeginntMit(version, sizeof(TDateiKopf::Version), Versionen[v]))
                return true;
        }
        return false;
    }
    return true;
}

int TDateiKopf::Lesen(TBinaerLeser& leser, int typ, int selektor) {
    // A header shorter than its record is no data file of the suite; the reader is left at
    // the end of the data as a file read would leave it.
    if (leser.Rest() < sizeof(TDateiKopf)) {
        // Moving to the end makes later reads of this reader find no data, as after a short file.
        leser.Setzen(leser.Groesse());
        return 0;
    }
    leser.Lies(this, sizeof(TDateiKopf));
    TextAbschliessen(Hersteller);
    TextAbschliessen(Produkt);
    TextAbschliessen(Version);
    TextAbschliessen(Freitext);

    // Only the constant's own length is compared, so bytes after it in the field are not checked.
    if (std::memcmp(Hersteller, DateiHersteller, std::strlen(DateiHersteller)) != 0)
        return 0;
    if (std::memcmp(Produkt, DateiProdukt, std::strlen(DateiProdukt)) != 0)
        return 0;
    if (Dateityp != typ)
        return 0;
    // Selector 0 skips the version table entirely.
    if (selektor == 0)
        return 1;
    return VersionAkzeptiert(Version, selektor) ? 1 : -1;
}

int TDateiKopf::Schreiben(TBinaerSchreiber& schreiber) const {
    // Writes bytes past each text's terminator as they stand; the constructor's zero-filled fields
    // keep them empty.
    schreiber.Schreibe(this, sizeof(TDateiKopf));
    return 1;
}
