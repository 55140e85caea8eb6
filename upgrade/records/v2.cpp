/*
 * Reads a 2.00 project collection from a binary file into memory. TGesamtProjektVersion2::Oeffnen
 * checks the header and reads the collection image, then reads each project through
 * TProjektVersion2::Oeffnen, handing it the component list of the last main project read so far. A
 * project owns the components it reads in full, keeping them in eigene_. It resolves a variant's
 * status-0 entries by number against the main project's list, so those entries point into another
 * project's storage. Einfuegen keeps each component list sorted; a project that fails to read
 * empties itself, and the collection keeps its previous contents.
 */
#include "upgrade/records/v2.h"

#include "model/dateikopf.h"
#include "platform/kern/text.h"

#include <algorithm>
#include <cstring>

TEinfachBauteilV2Bild::TEinfachBauteilV2Bild() {
    // BildNullen zeroes the whole packed image before the nested records get their own defaults,
    // so every field not set here reads as 0.
    BildNullen(*this);
    V1 = TEinfachBauteilVersion1Bild();
}

TBauteilVersion2Bild::TBauteilVersion2Bild() {
    BildNullen(*this);
    Schluessel = TBauteilSchluessel();
    V1 = TBauteilVersion1Bild();
}

TProjektVersion2Bild::TProjektVersion2Bild() {
    BildNullen(*this);
    LoadString(nullptr, 7618, Name, sizeof Name); // "Standardprojekt"
    Fugengrenze = 2.0;
    Werte54[0] = Werte54[1] = Werte54[2] = 1;
    Einstellungen[6] = 1;
    Klima = TKlimaVersion1_2();
    Wert164 = 20.0;
}

TGesamtProjektVersion2Daten::TGesamtProjektVersion2Daten() {
    BildNullen(*this);
}

bool TBauteilVersion2::operator==(const TBauteilVersion2& o) const {
    // Numbered components (V1.Nummer not -1) are equal by number alone, and catalogue ones by key;
    // which rule applies depends on the left side only.
    if (V1.Nummer != -1) {
        return V1.Nummer == o.V1.Nummer;
    }
    return Schluessel == o.Schluessel;
}

// Numbered components sort first by the value V12Typschluessel gives their Bauteilart, then by
// number; catalogue ones sort by key.
bool TBauteilVersion2::operator<(const TBauteilVersion2& o) const {
    if (V1.Nummer != -1) {
        const int a = altsatz::V12Typschluessel(V1.Bauteilart);
        const int b = altsatz::V12Typschluessel(o.V1.Bauteilart);
        if (a != b) {
            return a < b;
        }
        return V1.Nummer < o.V1.Nummer;
    }
    return Schluessel < o.Schluessel;
}

// With besitzt set, the pointer passes to eigene_, which frees it with the project; otherwise the
// storage must outlive this entry, as for a main project's component shared by a variant.
void TProjektVersion2::Einfuegen(TBauteilVersion2* bauteil, std::int16_t status, bool besitzt) {
    if (besitzt) {
        eigene_.emplace_back(bauteil);
    }
    // Before the first entry that is not smaller, as every sorted list of the old formats.
    auto it = std::lower_bound(
        Bauteile.begin(), Bauteile.end(), bauteil,
        [](const TBauteilStatusVersion2& e, const TBauteilVersion2* b) { return *e.Bauteil < *b; });
    Bauteile.insert(it, TBauteilStatusVersion2{bauteil, status});
}

void TProjektVersion2::Leeren() {
    Bauteile.clear();
    eigene_.clear();
    Texte1.Flush();
    Texte2.Flush();
}

int TProjektVersion2::Oeffnen(TBinaerLeser& leser,
                              const std::vector<TBauteilStatusVersion2>* haupt) {
    // Clears first, so a failed read leaves an empty project rather than leftovers of an earlier
    // one.
    Leeren();
    if (leser.AmEnde()) {
        return 1;
    }
    std::int16_t n[3];
    TProjektVersion2Bild bild;
    if (!AnzahlenLesen(leser, n, 3) || !leser.Lies(&bild, sizeof bild)) {
        return -1;
    }
    // The list pointers read from the file have no meaning in memory, so they are zeroed before
    // the image is taken over.
    std::memset(bild.ListenZeiger, 0, sizeof bild.ListenZeiger);
    TextAbschliessen(bild.Name);
    for (auto& t : bild.Texte) {
        TextAbschliessen(t);
    }
    static_cast<TProjektVersion2Bild&>(*this) = bild;
    // A shared entry takes at least its status and number.
    bool gut = AnzahlPasst(leser, n[0], 4);
    for (int i = 0; gut && i < n[0]; ++i) {
        std::int16_t status = 0;
        gut = leser.Lies(status);
        if (!gut) {
            break;
        }
        // The main project (Variante 0) and every entry with a non-zero status carry a full
        // component record; only a variant's status-0 entry is stored as a bare number.
        if (Variante == 0 || status != 0) {
            auto b = std::make_unique<TBauteilVersion2>();
            gut = b->Oeffnen(leser) == 0;
            if (gut) {
                Einfuegen(b.release(), status, true);
            }
            continue;
        }
        std::int16_t nummer = 0;
        gut = leser.Lies(nummer);
        // A failed read ends the loop through gut; with no main list, the number is read and
        // dropped.
        if (!gut || !haupt) {
            continue;
        }
        // A number the main project does not hold names nothing: the entry is left out.
        auto it = std::find_if(haupt->begin(), haupt->end(),
                               [nummer](const auto& e) { return e.Bauteil->V1.Nummer == nummer; });
        if (it != haupt->end()) {
            Einfuegen(it->Bauteil, 0, false);
        }
    }
    gut = gut && altsatz::ZeilenLesen(leser, n[1], Texte1) &&
          altsatz::ZeilenLesen(leser, n[2], Texte2);
    if (!gut) {
        Leeren();
        return -1;
    }
    return 0;
}

TGesamtProjektVersion2::TGesamtProjektVersion2(const std::string&) {}

int TGesamtProjektVersion2::Oeffnen(TBinaerLeser& leser, const std::string& pfad) {
    TDateiKopf kopf;
    // 1 means a file of this format; for -1 AlteVersionErkennen decides the code from the version
    // read; anything else is rejected.
    switch (kopf.Lesen(leser, DateitypProjekt, SammlungSelektor(2))) {
    case 1:
        break;
    case -1:
        return AlteVersionErkennen(kopf.Version, ErkannteVersionen(2));
    default:
        return 1;
    }
    std::int16_t anzahl = 0;
    TGesamtProjektVersion2Daten bild;
    if (!AnzahlenLesen(leser, &anzahl, 1) || !leser.Lies(&bild, sizeof bild)) {
        return 1;
    }
    auto projekte = std::make_unique<TAltListe<TProjektVersion2>>();
    TProjektVersion2* erstes = nullptr;
    const TProjektVersion2* haupt = nullptr;
    // haupt follows the last project with Variante 0 read so far; projects read before any main
    // project get no list.
    for (int i = 0; i < anzahl; ++i) {
        auto p = std::make_unique<TProjektVersion2>();
        if (p->Oeffnen(leser, haupt ? &haupt->Bauteile : nullptr) != 0) {
            return 1;
        }
        if (!erstes) {
            erstes = p.get();
        }
        if (p->Variante == 0) {
            haupt = p.get();
        }
        projekte->Add(p.release());
    }
    // The image, path and list are taken over only after every project has been read, so an early
    // return leaves the collection unchanged.
    static_cast<TGesamtProjektVersion2Daten&>(*this) = bild;
    ProjekteZeiger = AktuellesProjektZeiger = 0;
    TextKopieren(ProjektDatei, sizeof ProjektDatei, pfad);
    delete Projekte;
    Projekte = projekte.release();
    // AktuellesProjekt is the first project read, or null when the file holds none.
    AktuellesProjekt = erstes;
    return 0;
}

int TGesamtProjektVersion2::Oeffnen(const std::string& pfad) {
    TBinaerLeser leser;
    if (!leser.DateiLesen(pfad)) {
        return 1;
    }
    return Oeffnen(leser, pfad);
}
