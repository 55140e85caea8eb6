#pragma once

// Catalogue keys, element references and the name-list records of the catalogues. The keys
// and references are embedded in stored records and written as they stand: their layouts
// are file formats.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// The common 12-byte image of the three key classes. The template parameter only keeps the
// three classes apart, so that a material key is never compared with a window key.
template <class Art> struct TKatalogSchluessel {
    int16_t Datenbank = -1;      // 0 DIN, 1 maker, 2 user, 3 old entries ("BAK")
    int16_t Gruppe = -1;         // for component types the component kind + 1
    int16_t Untergruppe = -1;    //
    int16_t Nummer = -1;         // position inside catalogue, group and subgroup
    int32_t LaufendeNummer = -1; // running id from the counter of the catalogue file

    // The running id takes no part in equality.
    bool operator==(const TKatalogSchluessel& o) const {
        return Datenbank == o.Datenbank && Gruppe == o.Gruppe && Untergruppe == o.Untergruppe &&
               Nummer == o.Nummer;
    }
    // Group, subgroup, catalogue, number: within one group and subgroup the DIN entries come
    // before the maker's, those before the user's, those before the old entries.
    bool operator<(const TKatalogSchluessel& o) const {
        if (Gruppe != o.Gruppe)
            return Gruppe < o.Gruppe;
        if (Untergruppe != o.Untergruppe)
            return Untergruppe < o.Untergruppe;
        if (Datenbank != o.Datenbank)
            return Datenbank < o.Datenbank;
        return Nummer < o.Nummer;
    }
};

struct TBaustoffSchluessel : TKatalogSchluessel<TBaustoffSchluessel> {
    // Groups 9 to 13 hold the system materials (air layers and the like).
    bool IsSystemBaustoff() const;
    // The air-layer kind (3 to 9) of a DIN air layer of group 9, else 0.
    int16_t IsLuftschichtNachEN6946() const;
    // A weakly ventilated DIN air layer (group 9, numbers 7 to 9).
    bool IsSchwachBeluefteteLuftschichtNachEN6946() const;
};

struct TFensterSchluessel : TKatalogSchluessel<TFensterSchluessel> {};

// Component types use the catalogues 1 and 2 only.
struct TBauteilSchluessel : TKatalogSchluessel<TBauteilSchluessel> {};

// Reference to a placed element: kind 0 to 9 the component kind of a component type, 10 a
// window; the number of the placed element.
struct TTypNummer {
    static constexpr int16_t Fenster = 10;

    int16_t Typ = 0;
    int16_t Nummer = 0;

    TTypNummer() = default;
    TTypNummer(int16_t typ, int16_t nummer) : Typ(typ), Nummer(nummer) {}

    bool operator==(const TTypNummer& o) const { return Typ == o.Typ && Nummer == o.Nummer; }
    bool operator<(const TTypNummer& o) const {
        if (Typ != o.Typ)
            return Typ < o.Typ;
        return Nummer < o.Nummer;
    }
};

#pragma pack(pop)

static_assert(sizeof(TBaustoffSchluessel) == 12);
static_assert(sizeof(TFensterSchluessel) == 12);
static_assert(sizeof(TBauteilSchluessel) == 12);
static_assert(offsetof(TBaustoffSchluessel, Datenbank) == 0);
static_assert(offsetof(TBaustoffSchluessel, Gruppe) == 2);
static_assert(offsetof(TBaustoffSchluessel, Untergruppe) == 4);
static_assert(offsetof(TBaustoffSchluessel, Nummer) == 6);
static_assert(offsetof(TBaustoffSchluessel, LaufendeNummer) == 8);
static_assert(sizeof(TTypNummer) == 4);
static_assert(offsetof(TTypNummer, Typ) == 0);
static_assert(offsetof(TTypNummer, Nummer) == 2);

// Name-order comparison of two element names: case-insensitive by the suite's fixed German
// rule. Result < 0, 0 or > 0.
int NamenVergleichen(const char* a, const char* b);

// A record of a catalogue's name list: one pointer to an element that the catalogue owns.
// The element has `Schluessel` (its key) and `Name` (zero-terminated, at offset 12 of every
// catalogue record) and its own operator==.
template <class Element> struct TNamensZeiger {
    Element* Zeiger = nullptr;

    TNamensZeiger() = default;
    explicit TNamensZeiger(Element* e) : Zeiger(e) {}

    // Equality is the element's own.
    bool operator==(const TNamensZeiger& o) const {
        if (!Zeiger || !o.Zeiger)
            return Zeiger == o.Zeiger;
        return *Zeiger == *o.Zeiger;
    }
    // By name without regard to case; equal names are ordered by key. An empty record sorts
    // in front of every element.
    bool operator<(const TNamensZeiger& o) const {
        if (!Zeiger || !o.Zeiger)
            return !Zeiger && o.Zeiger;
        const int v = NamenVergleichen(Zeiger->Name, o.Zeiger->Name);
        if (v != 0)
            return v < 0;
        return Zeiger->Schluessel < o.Zeiger->Schluessel;
    }
};

class TBaustoff;
class TRFenster;
class TRBauteil;
using TBSZeiger = TNamensZeiger<TBaustoff>;       // material name list
using TRFensterZeiger = TNamensZeiger<TRFenster>; // window-type name list
using TBTZeiger = TNamensZeiger<TRBauteil>;       // component-type name list
