/*
 * Gives location, fuel and heating-system records their defaults, copies them field by field,
 * orders locations and fuels by name, and works out the heating system's heat price.
 */
#include "upgrade/records/heizung.h"

#include "upgrade/altformat.h"

#include <cstring>

namespace {

// 40 is the length of both Name fields, so a name that fills its field without a terminator is
// still compared only within it.
int NamenVergleichen(const char* a, const char* b) {
    return std::strncmp(a, b, 40);
}

} // namespace

TOrt::TOrt() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    std::strcpy(Name, "Nach W\xe4rmeschutzverordnung");
    Wert = 3500.0;
    Merker = 1;
}

TOrt& TOrt::operator=(const TOrt& o) {
    if (this != &o) {
        TextBegrenztKopieren(Name, sizeof Name, o.Name, sizeof o.Name);
        Wert = o.Wert;
        Merker = o.Merker;
    }
    return *this;
}

bool TOrt::operator==(const TOrt& o) const {
    return NamenVergleichen(Name, o.Name) == 0;
}

bool TOrt::operator<(const TOrt& o) const {
    return NamenVergleichen(Name, o.Name) < 0;
}

TBrennstoff::TBrennstoff() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    std::strcpy(Name, "Heiz\xf6l EL");
    Energieinhalt1 = 9.0;
    Energieinhalt2 = 11.0;
    std::strcpy(Einheit, "Liter");
    Wert = 0.27;
    Merker = 1;
}

TBrennstoff& TBrennstoff::operator=(const TBrennstoff& o) {
    if (this != &o) {
        TextBegrenztKopieren(Name, sizeof Name, o.Name, sizeof o.Name);
        Energieinhalt1 = o.Energieinhalt1;
        Energieinhalt2 = o.Energieinhalt2;
        TextBegrenztKopieren(Einheit, sizeof Einheit, o.Einheit, sizeof o.Einheit);
        Preis = o.Preis;
        Wert = o.Wert;
        Merker = o.Merker;
    }
    return *this;
}

bool TBrennstoff::operator==(const TBrennstoff& o) const {
    return NamenVergleichen(Name, o.Name) == 0;
}

bool TBrennstoff::operator<(const TBrennstoff& o) const {
    return NamenVergleichen(Name, o.Name) < 0;
}

THeizsystem::THeizsystem() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    std::strcpy(Name, "Standardheizung");
    ErsterEnergieinhalt = 1;
    Wirkungsgrad = 90.0;
    // Assigned after the memset, so the fuel holds its own defaults, price 0 among them.
    Brennstoff = TBrennstoff();
    // Never set by the old constructor; nothing reads it before PreisBerechnen.
    Waermepreis = 0.0;
}

void THeizsystem::PreisBerechnen() {
    // Example: price 0.80, first content 9.0 and efficiency 90 give 0.80 / 9.0 / 90 × 100 ≈ 0.099.
    const double e =
        ErsterEnergieinhalt != 0 ? Brennstoff.Energieinhalt1 : Brennstoff.Energieinhalt2;
    if (e > 0 && Wirkungsgrad > 0) {
        Waermepreis = Brennstoff.Preis / e / Wirkungsgrad * 100;
    } else {
        // This branch also keeps the divisions away from zero.
        Waermepreis = 100000.0;
    }
}

TJahresverbrauch::TJahresverbrauch() {
    for (double& w : Werte) {
        w = -1.0;
    }
}
