/*
 * Reads and writes a project description file as one fixed header followed by one fixed record,
 * passed as raw bytes through TBinaerLeser and TBinaerSchreiber. Opening loads only the first
 * header-plus-record bytes into memory, judges the header with DateiKopfLesen and takes the record
 * only when it is complete. Saving builds a fresh header whose version comes from SchreibVersion,
 * cleans a copy of the record and hands both to the writer's Speichern. Text fields are
 * zero-filled behind their end on both paths.
 */
#include "manager/beschreibungsdatei.h"

#include "platform/kern/binio.h"
#include "platform/kern/text.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>

namespace verwaltung {

void DateiKopfInit(TDateiKopf& kopf) {
    // Value-initialising zeroes every byte, Freitext included, before the identifying texts are
    // copied in.
    kopf = TDateiKopf();
    TextKopieren(kopf.Hersteller, sizeof(kopf.Hersteller), KopfHersteller);
    TextKopieren(kopf.Produkt, sizeof(kopf.Produkt), KopfProdukt);
    TextKopieren(kopf.Version, sizeof(kopf.Version), KopfVersion);
    kopf.Dateityp = DateitypBeschreibung;
}

int DateiKopfLesen(TDateiKopf& kopf, TBinaerLeser& datei, int typ, int selektor) {
    TDateiKopf k;
    if (!datei.Lies(k)) {
        return 0;
    }
    // The header is handed back even when it is judged foreign below.
    kopf = k;
    // Only the first 27 and 15 bytes are compared, so whatever follows them in the fields is
    // ignored.
    if (std::memcmp(k.Hersteller, KopfHersteller, 27) != 0 ||
        std::memcmp(k.Produkt, KopfProdukt, 15) != 0) {
        return 0;
    }
    if (k.Dateityp == typ) {
        if (selektor == 1 && std::memcmp(k.Version, KopfVersion, 4) != 0) {
            return -1;
        }
        return 1;
    }
    // Returning -2 lets the caller tell a project data file apart from an unknown file.
    return k.Dateityp == DateitypProjekt ? -2 : 0;
}

void DateiKopfSchreiben(const TDateiKopf& kopf, TBinaerSchreiber& datei) {
    datei.Schreibe(kopf);
}

void BeschreibungInit(TBeschreibung& satz) {
    std::memset(satz.Zeile, 0, sizeof satz.Zeile);
    std::memset(satz.Kommentar, 0, sizeof satz.Kommentar);
    satz.Jahr = 2000;
    satz.Monat = 1;
    satz.Tag = 1;
}

namespace {

void FeldBereinigen(char* feld, std::size_t n) {
    // Zeroes from the text end to the field end, cutting a text with no zero in its first n - 1
    // bytes: with n = 50 and 50 non-zero bytes, l = 49 and byte 49 becomes 0.
    const std::size_t l = strnlen(feld, n - 1);
    std::memset(feld + l, 0, n - l);
}

// The rank of a version text: the plain ones ("1.00" .. "7.00") before the "EN_" ones, by their
// number within each; -1 for a text of neither form.
long VersionsRang(const std::string& v) {
    // Examples: "1.00" gives 100, "7.00" 700 and "EN_1.00" 1000100, while "1.0", "12345.00" and
    // "v1.00" each give -1.
    const bool en = v.rfind("EN_", 0) == 0;
    long haupt = 0, neben = 0;
    std::size_t i = en ? 3 : 0, ziffern = 0;
    for (; i < v.size() && std::isdigit(static_cast<unsigned char>(v[i])) && ziffern < 4;
         ++i, ++ziffern) {
        haupt = haupt * 10 + (v[i] - '0');
    }
    if (ziffern == 0 || i >= v.size() || v[i] != '.') {
        return -1;
    }
    for (++i, ziffern = 0; i < v.size() && ziffern < 2; ++i, ++ziffern) {
        if (!std::isdigit(static_cast<unsigned char>(v[i]))) {
            return -1;
        }
        neben = neben * 10 + (v[i] - '0');
    }
    if (ziffern != 2 || i != v.size()) {
        return -1;
    }
    return (en ? 1000000L : 0L) + haupt * 100 + neben;
}

} // namespace

void TexteBereinigen(TBeschreibung& satz) {
    for (auto& z : satz.Zeile) {
        FeldBereinigen(z, sizeof z);
    }
    FeldBereinigen(satz.Kommentar, sizeof satz.Kommentar);
}

void FeldSetzen(char* feld, std::size_t n, const std::string& text) {
    if (!feld || n == 0) {
        return;
    }
    std::memset(feld, 0, n);
    std::memcpy(feld, text.data(), std::min(text.size(), n - 1));
}

std::string SchreibVersion(const std::string& gelesen) {
    // An empty or malformed read version ranks -1 and yields KopfVersion; "EN_1.00" outranks
    // "1.00" and is kept.
    return VersionsRang(gelesen) > VersionsRang(KopfVersion) ? gelesen : std::string(KopfVersion);
}

int BeschreibungOeffnen(TBeschreibung& satz, const std::string& pfad, std::string* version) {
    // Only header and record are of interest; a longer file is not read further.
    std::ifstream f(SystemPfad(pfad), std::ios::binary);
    if (!f) {
        return 1;
    }
    // The buffer holds at most one header and one record, and gcount shrinks it to what the file
    // had, so a short file fails in the reader instead of reading zero padding.
    std::string daten(sizeof(TDateiKopf) + sizeof(TBeschreibung), '\0');
    f.read(daten.data(), std::streamsize(daten.size()));
    daten.resize(std::size_t(f.gcount()));
    TBinaerLeser leser(std::move(daten));
    TDateiKopf kopf;
    // Selector 0 skips the version check, so -1 never comes back here.
    int r = DateiKopfLesen(kopf, leser, DateitypBeschreibung, 0);
    if (r == -2) {
        return 3;
    }
    if (r != 1) {
        return 1;
    }
    // A short record is unreadable: nothing of it is taken, so that no bytes of the
    // description held before mix into this one.
    TBeschreibung neu;
    if (!leser.Lies(neu)) {
        return 1;
    }
    TexteBereinigen(neu);
    satz = neu;
    if (version) {
        *version = std::string(kopf.Version, strnlen(kopf.Version, sizeof kopf.Version));
    }
    return 0;
}

bool BeschreibungSpeichern(const TBeschreibung& satz, const std::string& pfad, int* fehlernummer,
                           const std::string& version) {
    TDateiKopf kopf;
    DateiKopfInit(kopf);
    FeldSetzen(kopf.Version, sizeof kopf.Version, SchreibVersion(version));
    // The caller's record stays untouched; only this copy is cleaned.
    TBeschreibung bild = satz;
    TexteBereinigen(bild);
    TBinaerSchreiber s;
    DateiKopfSchreiben(kopf, s);
    s.Schreibe(bild);
    // The writer collects everything in memory, and nothing is handed on for the file before this
    // call.
    return s.Speichern(pfad, fehlernummer);
}

} // namespace verwaltung
