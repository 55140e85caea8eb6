#include "wizards/anlagen_menge.h"

#include <algorithm>

namespace {

// The count of a set copied from a foreign image may be anything: never run past the elements.
int Grenze(int32_t groesse) {
    return std::clamp<int32_t>(groesse, 0, TBoolMenge::AnzahlAnlagen);
}

} // namespace

TBoolMenge::TBoolMenge() : Groesse(AnzahlAnlagen) {
    std::fill(Element, Element + AnzahlAnlagen, uint8_t(0));
}

bool TBoolMenge::operator==(const TBoolMenge& andere) const {
    const int n = Grenze(Groesse);
    for (int i = 0; i < n; ++i) {
        if (Element[i] != andere.Element[i]) {
            return false;
        }
    }
    return true;
}

TBoolMenge& TBoolMenge::operator=(const TBoolMenge& andere) {
    if (&andere != this) {
        const int n = Grenze(Groesse);
        for (int i = 0; i < n; ++i) {
            Element[i] = andere.Element[i];
        }
    }
    return *this;
}

TBoolMenge& TBoolMenge::operator*(const TBoolMenge& andere) {
    const int n = Grenze(Groesse);
    for (int i = 0; i < n; ++i) {
        Element[i] = (Element[i] != 0 && andere.Element[i] != 0) ? 1 : 0;
    }
    return *this;
}

TBoolMenge& TBoolMenge::operator+=(const TBoolMenge& andere) {
    const int n = Grenze(Groesse);
    for (int i = 0; i < n; ++i) {
        Element[i] = (Element[i] != 0 || andere.Element[i] != 0) ? 1 : 0;
    }
    return *this;
}

TBoolMenge& TBoolMenge::operator-=(const TBoolMenge& andere) {
    const int n = Grenze(Groesse);
    for (int i = 0; i < n; ++i) {
        Element[i] = andere.Element[i] == 0 ? 1 : 0;
    }
    return *this;
}

int TBoolMenge::Anzahl() const {
    const int n = Grenze(Groesse);
    return int(std::count_if(Element, Element + n, [](uint8_t e) { return e != 0; }));
}

int TBoolMenge::Anzahlohne60a61a() const {
    int n = Anzahl();
    if (Grenze(Groesse) == AnzahlAnlagen) {
        if (Element[59] != 0 && Element[60] != 0) {
            --n;
        }
        if (Element[61] != 0 && Element[62] != 0) {
            --n;
        }
    }
    return n;
}

int TBoolMenge::Index(int k) const {
    // The counter is compared after every element, set or not; a negative k therefore meets
    // it only at element 0 (k = -1) or never, and both give 0.
    int zaehler = -1;
    const int n = Grenze(Groesse);
    for (int i = 0; i < n; ++i) {
        if (Element[i] != 0) {
            ++zaehler;
        }
        if (zaehler == k) {
            return i;
        }
    }
    return 0;
}
