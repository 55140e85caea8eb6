/*
 * Implements the placed window: defaults for a new window, copies that own their dimension lines,
 * ordering for sorted lists, and reading and writing of the record. Reading reports an empty
 * reader as 1, apart from damage. The shares for data sheets are each taken against a quantity of
 * the variant.
 */
#include "model/pfenster.h"
#include "model/anteil.h"

#include "model/fenster.h"
#include "model/platziert_datei.h"
#include "platform/kern/text.h"

#include <cstring>

namespace {
// Resource id loaded into both shading texts of a new window.
constexpr unsigned TextOhneSonnenschutz = 7611;

// Unnumbered windows compare by the keys of their types; a missing type counts as the
// smallest key of all, and two missing types as equal keys.
int TypenVergleichen(const TRFenster* a, const TRFenster* b) {
    if (!a || !b) {
        // When exactly one type is missing, the missing side is smaller, e.g. a null and b set
        // give 0 - 1 = -1.
        return (a ? 1 : 0) - (b ? 1 : 0);
    }
    if (a->Schluessel == b->Schluessel) {
        return 0;
    }
    return a->Schluessel < b->Schluessel ? -1 : 1;
}
} // namespace

TPFenster::TPFenster() {
    // Only the image part is zeroed before the defaults below; Typ and the lists keep their own
    // initialisers.
    std::memset(static_cast<void*>(static_cast<TPFensterAbbild*>(this)), 0,
                sizeof(TPFensterAbbild));
    TypNummer = -1;
    Nummer = -1;
    Reserviert8 = -1;
    FugenklasseErfuellt = 1;
    Orientierung = 4;
    Neigung = 90.0;
    FassadenNummer = -1;
    Traeger = TTypNummer(-1, -1);
    InHuellflaeche = 1;
    // Each shading text starts as the same resource string, with its reduction factor at 1.0;
    // LoadString cuts the text to the buffer size.
    LoadString(nullptr, TextOhneSonnenschutz, Sonnenschutz1, sizeof Sonnenschutz1);
    F_C1 = 1.0;
    LoadString(nullptr, TextOhneSonnenschutz, Sonnenschutz2, sizeof Sonnenschutz2);
    F_C2 = 1.0;
    F_h = 0.9;
    F_o = 1.0;
    F_f = 1.0;
    F_S = 0.9;
    F_C = 1.0;
    F_W = 0.9;
    F_x[0] = 1.0;
    F_x[1] = 1.0;
}

TPFenster::TPFenster(const TPFenster& o) : TPFensterAbbild(o), Typ(o.Typ), Einbauten(o.Einbauten) {
    // The list slots copied with the image are reset to 0, and Masse gets its own copy of each
    // dimension line.
    MasseZeiger = 0;
    EinbautenZeiger = 0;
    for (const TDimVolumen* d : o.Masse) {
        Masse.Add(new TDimVolumen(*d));
    }
}

TPFenster& TPFenster::operator=(const TPFenster& o) {
    if (this == &o) {
        return *this;
    }
    static_cast<TPFensterAbbild&>(*this) = o;
    MasseZeiger = 0;
    EinbautenZeiger = 0;
    Typ = o.Typ;
    Einbauten = o.Einbauten;
    // Masse is emptied before the copies are added, so the old lines do not remain beside o's.
    Masse.Flush();
    for (const TDimVolumen* d : o.Masse) {
        Masse.Add(new TDimVolumen(*d));
    }
    return *this;
}

bool TPFenster::operator==(const TPFenster& o) const {
    if (Nummer != -1) {
        return Nummer == o.Nummer;
    }
    return TypenVergleichen(Typ, o.Typ) == 0;
}

bool TPFenster::operator<(const TPFenster& o) const {
    // Numbered windows order by number alone, with no grouping by kind as placed components have.
    if (Nummer != -1) {
        return Nummer < o.Nummer;
    }
    return TypenVergleichen(Typ, o.Typ) < 0;
}

int TPFenster::Oeffnen(TBinaerLeser& leser) {
    // Lists and Typ are cleared before the end check, so even a result of 1 leaves an empty window
    // without type.
    Masse.Flush();
    Einbauten.Flush();
    Typ = nullptr;
    // Nothing to read at all gives 1, kept apart from -1 for a record that is cut short or
    // inconsistent.
    if (leser.AmEnde()) {
        return 1;
    }
    const bool gut = PlatziertLesen<TPFensterAbbild>(leser, *this, [this] {
        TextAbschliessen(Name);
        TextAbschliessen(Kurzname);
        TextAbschliessen(Sonnenschutz1);
        TextAbschliessen(Sonnenschutz2);
    });
    return gut ? 0 : -1;
}

bool TPFenster::Speichern(TBinaerSchreiber& schreiber) const {
    return PlatziertSchreiben<TPFensterAbbild>(schreiber, *this);
}

int TPFenster::Speicherbedarf() const {
    // The 476-byte image plus 2, plus 56 per dimension line, with a fifth added; e.g. one line
    // gives (56 + 478) * 1.2 = 640.8, truncated to 640.
    return int((Masse.GetItemsInContainer() * 56 + 478) * 1.2);
}

void TPFenster::SetFensterGroessen(FensterStruct& s, const FensterBezugsgroessen& bezug) const {
    auto anteil = [](double wert, double bezugswert) { return Anteil(wert, bezugswert); };
    // s[0] and s[1] both take A: against the whole envelope area and against the window area
    // alone.
    s[0] = anteil(A, bezug.A_Bauteile + bezug.A_Fenster);
    s[1] = anteil(A, bezug.A_Fenster);
    for (int i = 0; i < 2; ++i) {
        s[2 + i] = anteil(H_T[i], bezug.H_T_ohneWB[i]);
    }
    // [4] takes the monthly gain Q_S against its annual reference, and [5] takes the
    // heating-period gain Q_SHP against the heating-period reference.
    s[4] = anteil(Q_S, bezug.Q_S_genutzt_Jahr);
    s[5] = anteil(Q_SHP, bezug.Q_S_genutzt_Heizzeit);
}

bool PFensterListCondFunc1(const TPFenster& f, void* arg) {
    // A null arg matches nothing; otherwise the window matches only when its Nummer equals the
    // int16 that arg points to.
    return arg && f.Nummer == *static_cast<const std::int16_t*>(arg);
}
