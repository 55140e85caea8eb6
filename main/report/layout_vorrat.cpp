/*
 * Keeps one shared, read-only set of the nine layout records per file choice and open project
 * path, so that repeated layout passes read the INI files only once. LayoutSatzHolen looks the set
 * up in a process-wide store and reads it on a miss. The first call of LayoutSatzHolen or
 * LayoutEinstellungenMelden also hooks a bus receiver. On the registered settings message that
 * receiver clears the store. LayoutEinstellungenMelden clears the local store, then broadcasts
 * that message, so every listening program reads again on its next pass.
 */
#include "main/report/layout_vorrat.h"

#include "platform/system/prozess.h"

#include <map>
#include <utility>

namespace {

struct TVorrat {
    // Keyed by the file choice and the project path the choice was made for.
    std::map<std::pair<bool, std::string>, std::shared_ptr<const TLayoutSatz>> saetze;
    // Counts reads from the files only, not cache hits. It is never reset, not even when the store
    // is cleared.
    int lesevorgaenge = 0;
    // Guards EmpfaengerAnmelden, so the bus receiver is added at most once per process.
    bool empfaengerAngemeldet = false;
};

TVorrat& Vorrat() {
    // Function-local static: it is built on the first call and shared by every function in this
    // file.
    static TVorrat v;
    return v;
}

void EmpfaengerAnmelden() {
    TVorrat& v = Vorrat();
    if (v.empfaengerAngemeldet) {
        return;
    }
    // Set before the receiver is added, so a repeated call returns early even while the first one
    // is still running.
    v.empfaengerAngemeldet = true;
    const UINT nachricht = LayoutNachricht();
    // The receiver answers only the layout message; every other message passes through with 0 and
    // leaves the store untouched.
    BusEmpfaengerHinzufuegen([nachricht](UINT msg, WPARAM, LPARAM) -> LRESULT {
        if (msg == nachricht) {
            LayoutVorratVerwerfen();
        }
        return 0;
    });
}

// Copies one slot's colour and font from the text records into a page font, by the same index in
// both arrays of t.
void SchriftUebernehmen(TSeitenSchrift& ziel, const TBtTextGroessen& t, int schrift) {
    ziel.Farbe = t.Farbe[schrift];
    ziel.Setzen(t.lf[schrift]);
}

} // namespace

void TLayoutSatz::Lesen(bool projekt) {
    // Every record is read with false as its first argument; only the project flag varies between
    // project and catalogue windows.
    GrafikGroessen.Lesen(false, projekt);
    TextGroessen.Lesen(false, projekt);
    SeitenGroessen.Lesen(false, projekt);
    KopfzeileGroessen.Lesen(false, projekt);
    LogoGroessen.Lesen(false, projekt);
    AdressGroessen.Lesen(false, projekt);
    UnterlegungsGroessen.Lesen(false, projekt);
    RahmenGroessen.Lesen(false, projekt);
    ZahlenGroessen.Lesen(false, projekt);
}

void TLayoutSatz::GestaltungFuellen(TSeitenGestaltung& g) const {
    const TBtSeitenGroessen& s = SeitenGroessen;
    g.Oben = s.Oben;
    g.Unten = s.Unten;
    g.Links = s.Links;
    g.Rechts = s.Rechts;
    g.Seitenumrandung = s.Seitenumrandung;
    g.Kopfzeile = s.Kopfzeile;
    g.Fusszeile = s.Fusszeile;
    g.FeuchteDaten = s.FeuchteDaten;
    g.LogoInclude = LogoGroessen.LogoInclude;
    g.Plazierung = LogoGroessen.Plazierung;
    g.Orientierung = LogoGroessen.Orientierung;
    g.Rahmenart = RahmenGroessen.Rahmenart;
    g.RahmenFarbe = RahmenGroessen.Farbe;
    g.Stiftdicke = RahmenGroessen.Stiftdicke;
    // Copies all four background colours one by one.
    for (int i = 0; i < 4; ++i) {
        g.Farben[i] = UnterlegungsGroessen.Farben[i];
    }
    g.ExponentLimit = ZahlenGroessen.ExponentLimit;
    const TBtTextGroessen& t = TextGroessen;
    // Sets each report font by index first; the named table, comment, title, header and footer
    // fonts are then copied again from their own slots.
    for (int i = 0; i < AnzahlBerichtSchriften; ++i) {
        g.SchriftSetzen(i, t.lf[i], t.Farbe[i]);
    }
    SchriftUebernehmen(g.TabellenKopf, t, SchriftTabellenKopf);
    SchriftUebernehmen(g.Tabelle, t, SchriftTabelle);
    SchriftUebernehmen(g.TabellenKopfVertikal, t, SchriftTabellenKopfVertikal);
    SchriftUebernehmen(g.Kommentar, t, SchriftKommentar);
    SchriftUebernehmen(g.Titel, t, SchriftTitel);
    SchriftUebernehmen(g.Kopfzeile_, t, SchriftKopfzeile);
    SchriftUebernehmen(g.Fusszeile_, t, SchriftFusszeile);
}

std::shared_ptr<const TLayoutSatz> LayoutSatzHolen(bool projekt) {
    EmpfaengerAnmelden();
    TVorrat& v = Vorrat();
    // The project path is part of the key. The same choice made after another project is opened
    // misses the cache and reads that project's files.
    auto schluessel = std::make_pair(projekt, TIniEinstellungenGroessen::Projektpfad());
    auto it = v.saetze.find(schluessel);
    if (it != v.saetze.end()) {
        return it->second;
    }
    auto satz = std::make_shared<TLayoutSatz>();
    satz->Lesen(projekt);
    ++v.lesevorgaenge;
    // The store and the caller share the set. Clearing the store later leaves a caller's pointer
    // valid, still holding the old values, until that caller lets go of it.
    v.saetze[schluessel] = satz;
    return satz;
}

void LayoutVorratVerwerfen() {
    Vorrat().saetze.clear();
}

UINT LayoutNachricht() {
    // RegisterWindowMessage returns the same number in every process for the same string, which
    // lets the programs agree on it; the static registers it only once.
    static const UINT nachricht = RegisterWindowMessage("KV_LAYOUTEINSTELLUNGEN_GEAENDERT");
    return nachricht;
}

void LayoutEinstellungenMelden() {
    EmpfaengerAnmelden();
    // The own copies go first, so that a receiver that lays out at once reads the new files.
    LayoutVorratVerwerfen();
    // A SendMessage to HWND_BROADCAST returns only after the top-level windows have handled the
    // message.
    SendMessage(HWND_BROADCAST, LayoutNachricht(), 0, 0);
}

int LayoutLesevorgaenge() {
    return Vorrat().lesevorgaenge;
}
