/*
 * Implements the placed component: defaults for a new one, copies that own their dimension lines,
 * ordering for sorted lists, and reading and writing of the record. The image is copied as a
 * block. Typ and the two lists are handled apart from it, because the image's slots for them hold
 * no usable pointers. Reading clears the lists and Typ first, so the type has to be linked again
 * afterwards.
 */
#include "model/pbauteil.h"
#include "model/anteil.h"

#include "model/bauteil.h"
#include "model/platziert_datei.h"
#include "platform/kern/text.h"

#include <cstring>

namespace {
// Keys of the types of two unnumbered components; a missing type is the smallest key of all
// and two missing types count as equal keys.
int TypenVergleichen(const TRBauteil* a, const TRBauteil* b) {
    // When exactly one type is missing, the result is -1 or 1 by which side it is on, e.g. a null
    // and b set give 0 - 1 = -1.
    if (!a || !b) {
        return (a ? 1 : 0) - (b ? 1 : 0);
    }
    if (a->Schluessel == b->Schluessel) {
        return 0;
    }
    return a->Schluessel < b->Schluessel ? -1 : 1;
}
} // namespace

TPBauteil::TPBauteil() {
    // Only the image part is zeroed before the defaults below; Typ and the lists keep their own
    // initialisers.
    std::memset(static_cast<void*>(static_cast<TPBauteilAbbild*>(this)), 0,
                sizeof(TPBauteilAbbild));
    Nummer = -1;
    TypNummer = -1;
    FassadenNummer = -1;
    Traeger = TTypNummer(-1, -1);
    InHuellflaeche = 1;
    F_x[0] = 1.0;
    F_x[1] = 1.0;
}

TPBauteil::TPBauteil(const TPBauteil& o) : TPBauteilAbbild(o), Typ(o.Typ) {
    ListenKopieren(o);
}

TPBauteil& TPBauteil::operator=(const TPBauteil& o) {
    if (this == &o) {
        return *this;
    }
    static_cast<TPBauteilAbbild&>(*this) = o;
    Typ = o.Typ;
    // Both lists are emptied first because ListenKopieren only adds to them; otherwise o's
    // dimension lines would be appended to the old ones.
    Masse.Flush();
    Einbauten.Flush();
    ListenKopieren(o);
    return *this;
}

void TPBauteil::ListenKopieren(const TPBauteil& o) {
    // The slots copied with o's image are reset to 0, so that they never carry o's values.
    TypZeiger = 0;
    MasseZeiger = 0;
    EinbautenZeiger = 0;
    Einbauten = o.Einbauten;
    // Each dimension line is copied anew, so the two components own separate lines.
    for (const TDimVolumen* d : o.Masse) {
        Masse.Add(new TDimVolumen(*d));
    }
}

int TPBauteil::Bauteilart() const {
    return Typ ? Typ->Bauteilart : -1;
}

bool TPBauteil::operator==(const TPBauteil& o) const {
    if (Nummer != -1) {
        return Nummer == o.Nummer;
    }
    return TypenVergleichen(Typ, o.Typ) == 0;
}

bool TPBauteil::operator<(const TPBauteil& o) const {
    // Numbered components are grouped by kind first; a component whose type is missing has kind -1
    // and comes before every kind.
    if (Nummer != -1) {
        const int art = Bauteilart();
        const int andereArt = o.Bauteilart();
        if (art != andereArt) {
            return art < andereArt;
        }
        return Nummer < o.Nummer;
    }
    return TypenVergleichen(Typ, o.Typ) < 0;
}

int TPBauteil::Oeffnen(TBinaerLeser& leser) {
    Masse.Flush();
    Einbauten.Flush();
    // Cleared before reading, so that a failed read leaves no lines of an earlier record and no
    // type link.
    Typ = nullptr;
    const bool gut = PlatziertLesen<TPBauteilAbbild>(leser, *this, [this] {
        TextAbschliessen(Name);
        TextAbschliessen(Kurzname);
    });
    return gut ? 0 : -1;
}

bool TPBauteil::Speichern(TBinaerSchreiber& schreiber) const {
    return PlatziertSchreiben<TPBauteilAbbild>(schreiber, *this);
}

int TPBauteil::Speicherbedarf() const {
    // The 302-byte image plus 56 per dimension line, with a fifth added; e.g. 2 lines give (112 +
    // 302) * 1.2 = 496.8, truncated to 496.
    return int((Masse.GetItemsInContainer() * 56 + 302) * 1.2);
}

void TPBauteil::SetBTGroessen(BTStruct& s, const FensterBezugsgroessen& bezug) const {
    auto anteil = [](double wert, double bezugswert) { return Anteil(wert, bezugswert); };
    s[0] = anteil(A, bezug.A_Bauteile + bezug.A_Fenster);
    for (int i = 0; i < 2; ++i) {
        s[1 + i] = anteil(H_T[i], bezug.H_T_ohneWB[i]);
    }
}

bool PBTListCondFunc1(const TPBauteil& b, void* arg) {
    // A null arg matches nothing.
    return arg && b.Nummer == *static_cast<const std::int16_t*>(arg);
}
