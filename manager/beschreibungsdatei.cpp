#include "manager/beschreibungsdatei.h"

#include "platform/kern/binio.h"
#include "platform/kern/text.h"

#include <cstring>
#include <fstream>

namespace verwaltung {

void DateiKopfInit(TDateiKopf& kopf) {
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
    kopf = k;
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
    return k.Dateityp == DateitypProjekt ? -2 : 0;
}

void DateiKopfSchreiben(const TDateiKopf& kopf, TBinaerSchreiber& datei) {
    datei.Schreibe(kopf);
}

void BeschreibungInit(TBeschreibung& satz) {
    for (auto& z : satz.Zeile) {
        z[0] = 0;
    }
    satz.Kommentar[0] = 0;
    satz.Jahr = 2000;
    satz.Monat = 1;
    satz.Tag = 1;
}

int BeschreibungOeffnen(TBeschreibung& satz, const std::string& pfad) {
    // Only header and record are of interest; a longer file is not read further.
    std::ifstream f(SystemPfad(pfad), std::ios::binary);
    if (!f) {
        return 1;
    }
    std::string daten(sizeof(TDateiKopf) + sizeof(TBeschreibung), '\0');
    f.read(daten.data(), std::streamsize(daten.size()));
    daten.resize(std::size_t(f.gcount()));
    TBinaerLeser leser(std::move(daten));
    TDateiKopf kopf;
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
    for (auto& z : neu.Zeile) {
        TextAbschliessen(z);
    }
    TextAbschliessen(neu.Kommentar);
    satz = neu;
    return 0;
}

bool BeschreibungSpeichern(const TBeschreibung& satz, const std::string& pfad, int* fehlernummer) {
    TDateiKopf kopf;
    DateiKopfInit(kopf);
    TBinaerSchreiber s;
    DateiKopfSchreiben(kopf, s);
    s.Schreibe(satz);
    return s.Speichern(pfad, fehlernummer);
}

} // namespace verwaltung
