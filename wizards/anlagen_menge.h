// A set over the 73 plants of DIN V 4701-10 Beiblatt 1: one flag per plant index.
//
// Plant index and plant number: 0 to 59 are the plants 1 to 60, 60 is 60a, 61 is 61, 62 is
// 61a, 63 to 72 are 62 to 71. 60a and 61a are second versions of 60 and 61 (electricity with
// the primary-energy factor 2.0), which is why the counts shown to the user leave them out
// beside their first version.
#pragma once

#include <cstdint>

#pragma pack(push, 1)

// A plain record (its layout is part of TAuswahlHA, which viruzo allocates itself). The
// elements are public and are set and read directly; every operation runs over Groesse.
class TBoolMenge {
public:
    static constexpr int AnzahlAnlagen = 73;

    // 1 when the plant of that index belongs to the set, else 0.
    uint8_t Element[AnzahlAnlagen];
    int32_t Groesse;

    // Empty: every element 0.
    TBoolMenge();
    TBoolMenge(const TBoolMenge&) = default;

    bool operator==(const TBoolMenge& andere) const;
    // Copies the elements, not the size.
    TBoolMenge& operator=(const TBoolMenge& andere);
    // Intersection, stored in this set.
    TBoolMenge& operator*(const TBoolMenge& andere);
    // Union, stored in this set.
    TBoolMenge& operator+=(const TBoolMenge& andere);
    // The complement of the other set, stored in this set (not the difference: the former
    // content of this set does not matter).
    TBoolMenge& operator-=(const TBoolMenge& andere);

    // Number of set elements.
    int Anzahl() const;
    // Anzahl without 60a beside 60 and without 61a beside 61.
    int Anzahlohne60a61a() const;
    // The element index of set element number k (from 0, in index order); 0 when there is
    // none, so an empty set is told from {0} only by Anzahl.
    int Index(int k) const;
};

#pragma pack(pop)

static_assert(sizeof(TBoolMenge) == 77, "packed layout of TBoolMenge");
