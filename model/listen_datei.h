// Reading and writing the lists that a record owns outside its image: the int16 counts at the
// head of the record, lists of fixed-size entries (such as TTypNummer) and lists of owned
// records that read and write themselves.
#pragma once

#include "platform/kern/binio.h"
#include "platform/kern/container.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <type_traits>

// Writes the counts as int16 one after the other. When one of them is more than an int16 can
// say, nothing is written and the result is false.
inline bool AnzahlenSchreiben(TBinaerSchreiber& schreiber, std::initializer_list<int> anzahlen) {
    for (int n : anzahlen) {
        if (n > std::numeric_limits<std::int16_t>::max()) {
            return false;
        }
    }
    for (int n : anzahlen) {
        schreiber.Schreibe(std::int16_t(n));
    }
    return true;
}

// Reads n entries of the list's fixed size; each one passes through `anpassen` before it is
// added. False at the first entry that is not there whole; the entries read before it stay in
// the list, for the caller to discard.
template <class T, class F>
bool EintraegeLesen(TBinaerLeser& leser, int n, TSListImp<T>& liste, F anpassen) {
    static_assert(std::is_trivially_copyable_v<T>);
    for (int i = 0; i < n; ++i) {
        T eintrag;
        if (!leser.Lies(&eintrag, sizeof eintrag)) {
            return false;
        }
        anpassen(eintrag);
        liste.Add(eintrag);
    }
    return true;
}

template <class T> bool EintraegeLesen(TBinaerLeser& leser, int n, TSListImp<T>& liste) {
    return EintraegeLesen(leser, n, liste, [](T&) {});
}

template <class T> void EintraegeSchreiben(TBinaerSchreiber& schreiber, const TSListImp<T>& liste) {
    static_assert(std::is_trivially_copyable_v<T>);
    for (const T& eintrag : liste) {
        schreiber.Schreibe(&eintrag, sizeof eintrag);
    }
}

// Whether a record read itself whole: records answer either true or 0 for success.
template <class T> bool DatensatzGelesen(T& r, TBinaerLeser& leser) {
    if constexpr (std::is_same_v<decltype(r.Oeffnen(leser)), bool>) {
        return r.Oeffnen(leser);
    } else {
        return r.Oeffnen(leser) == 0;
    }
}

// Whether a record wrote itself: records answer either a flag or a number that is negative on
// failure.
template <class T> bool DatensatzGeschrieben(const T& r, TBinaerSchreiber& schreiber) {
    if constexpr (std::is_same_v<decltype(r.Speichern(schreiber)), bool>) {
        return r.Speichern(schreiber);
    } else {
        return r.Speichern(schreiber) >= 0;
    }
}

// Reads n records into the owning list; each record read whole passes through `gelesen`
// before it is added. False at the first record that is not read whole: that record is
// deleted, the ones read before it stay in the list, for the caller to discard.
template <class T, class F>
bool DatensaetzeLesen(TBinaerLeser& leser, int n, TISListImp<T>& liste, F gelesen) {
    for (int i = 0; i < n; ++i) {
        auto r = std::make_unique<T>();
        if (!DatensatzGelesen(*r, leser)) {
            return false;
        }
        gelesen(*r);
        liste.Add(r.release());
    }
    return true;
}

template <class T> bool DatensaetzeLesen(TBinaerLeser& leser, int n, TISListImp<T>& liste) {
    return DatensaetzeLesen(leser, n, liste, [](T&) {});
}

// Writes every record of the list, also after one has failed; false when one of them failed.
template <class T>
bool DatensaetzeSchreiben(TBinaerSchreiber& schreiber, const TISListImp<T>& liste) {
    bool gut = true;
    for (const T* r : liste) {
        gut = DatensatzGeschrieben(*r, schreiber) && gut;
    }
    return gut;
}
