/*
 * Reads and writes the fixed-size description record behind a file header, and moves lists of
 * numbered text lines between binary streams and lists. The record's bytes go to and come from the
 * stream as they lie in memory, so every text field passes through TexteAbschliessen on both
 * sides: on the copy that is written, and on the record read before it replaces the current one.
 * Oeffnen checks the header before Lesen, and Speichern writes the header first.
 */
#include "model/beschreibung.h"

#include "model/dateikopf.h"
#include "platform/kern/binio.h"
#include "platform/kern/text.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// The text up to its first zero (the last byte at most) stays; every byte behind it is zero.
template <std::size_t N> void FeldBereinigen(char (&feld)[N]) {
    // Scans at most N - 1 bytes, so l is at most N - 1 and the memset always zeroes at least the
    // last byte; e.g. N = 50 with no zero in the field gives l = 49 and clears byte 49 only.
    const std::size_t l = strnlen(feld, N - 1);
    std::memset(feld + l, 0, N - l);
}

template <std::size_t N> void FeldSetzen(char (&feld)[N], std::string_view text) {
    // Clearing the whole field first leaves nothing of an earlier, longer text behind the copied
    // one.
    std::memset(feld, 0, N);
    TextKopieren(feld, N, text);
}

} // namespace

void TBeschreibung::TexteAbschliessen() {
    for (auto& zeile : Zeile)
        FeldBereinigen(zeile);
    FeldBereinigen(Text);
}

void TBeschreibung::ZeileSetzen(int n, std::string_view text) {
    // Out-of-range line numbers are ignored without notice, so n = 25 or -1 changes nothing.
    if (n >= 0 && n < int(std::size(Zeile)))
        FeldSetzen(Zeile[n], text);
}

void TBeschreibung::TextSetzen(std::string_view text) {
    FeldSetzen(Text, text);
}

bool TBeschreibung::Lesen(TBinaerLeser& leser) {
    // Reading into a separate record keeps *this untouched when the stream runs short.
    TBeschreibung gelesen;
    if (!leser.Lies(&gelesen, sizeof gelesen))
        return false;
    gelesen.TexteAbschliessen();
    *this = gelesen;
    return true;
}

int TBeschreibung::Oeffnen(const std::string& pfad, TDateiFehler* fehler) {
    TBinaerLeser leser;
    if (!leser.DateiLesen(pfad)) {
        std::error_code f;
        // A file that exists but cannot be read is told apart from a missing one; the error_code
        // overload keeps exists from throwing, and when it fails the file counts as missing.
        FehlerMelden(fehler, TDateiFehler::Aus(std::filesystem::exists(pfad, f)
                                                   ? TFehlerGrund::NichtLesbar
                                                   : TFehlerGrund::NichtVorhanden));
        return 1;
    }
    TDateiKopf kopf;
    // Any result of the header check other than 1 is reported as a foreign file.
    if (kopf.Lesen(leser, DateitypBeschreibung, 0) != 1) {
        FehlerMelden(fehler, TDateiFehler::Aus(TFehlerGrund::FremdeDatei));
        return 1;
    }
    if (!Lesen(leser)) {
        FehlerMelden(fehler,
                     TDateiFehler::Aus(TFehlerGrund::Abgeschnitten, TSatzArt::Beschreibung));
        return 1;
    }
    FehlerMelden(fehler, TDateiFehler());
    return 0;
}

bool TBeschreibung::Speichern(const std::string& pfad, TDateiFehler* fehler) const {
    TDateiKopf kopf;
    kopf.Dateityp = DateitypBeschreibung;
    TBinaerSchreiber schreiber;
    kopf.Schreiben(schreiber);
    // The const record cannot be cleaned in place, so a copy is terminated and written.
    TBeschreibung bild = *this;
    bild.TexteAbschliessen();
    schreiber.Schreibe(&bild, sizeof bild);
    int fehlernummer = 0;
    // fehlernummer is only looked at when the save failed; a success reports Keiner.
    const bool gut = schreiber.Speichern(pfad, &fehlernummer);
    FehlerMelden(fehler, TDateiFehler::AusSpeicherfehler(gut ? 0 : fehlernummer));
    return gut;
}

bool AddTextStringToList(TBinaerLeser& leser, const int n, TISListImp<TTextString>* liste) {
    if (!liste || n < 0)
        return false;
    for (int i = 0; i < n; ++i) {
        // Each line is allocated separately and handed to the list by Add; a line that fails to
        // read is freed here instead.
        auto zeile = new TTextString;
        if (!leser.Lies(zeile, sizeof(TTextString))) {
            delete zeile;
            return false;
        }
        TextAbschliessen(zeile->Text);
        liste->Add(zeile);
    }
    return true;
}

bool WriteTextStringListToFile(TBinaerSchreiber& schreiber, const int n,
                               const TISListImp<TTextString>* liste) {
    // A count of zero succeeds even without a list; otherwise the list must hold at least n lines
    // before anything is written.
    if (n < 0 || (n > 0 && (!liste || liste->GetItemsInContainer() < n)))
        return false;
    for (int i = 0; i < n; ++i)
        schreiber.Schreibe((*liste)[i], sizeof(TTextString));
    return true;
}

void InitTextListe(TISListImp<TTextString>* ziel, const TISListImp<TTextString>* quelle) {
    if (!ziel || !quelle)
        return;
    for (int i = 0; i < quelle->GetItemsInContainer(); ++i)
        ziel->Add(new TTextString(*(*quelle)[i]));
}
