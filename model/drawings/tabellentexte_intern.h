// What the rows of the envelope table and of the component table share: writing a cell, the
// number rule, the method in force, the kind text of a facade, orientation texts and the
// variant's reference quantities of the shares.
#pragma once

#include "model/anteil.h"
#include "model/fassade.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/projekt.h"
#include "utilities/odiruzi.h"
#include "utilities/zahlengrenzen.h"

#include <cstddef>
#include <cstring>
#include <string>

namespace tabellentexte {

inline constexpr const char* Leer = " -- ";
inline constexpr const char* LeerBreit = " --  ";
// The solar radiation column of the envelope table: the rows hold no value of their own, the
// cell stays blank rather than repeat "--" in every row.
inline constexpr const char* KeinStrahlungswert = " ";

// The cells of one row with their common buffer size and the threshold of the number rule.
class TZeile {
public:
    TZeile(char** zellen, std::size_t groesse, double t)
        : zellen_(zellen), groesse_(groesse), t_(t) {}

    // The text as it stands.
    void Setzen(int zelle, const std::string& text) const;
    // A blank, then the text.
    void Text(int zelle, const std::string& text) const { Setzen(zelle, " " + text); }
    // v with the fixed format (one double and one "%s" for the trailing blank) through the
    // separator-aware formatter.
    void Fest(int zelle, const char* format, double v) const;
    // v at or above the threshold with "%5.4G", below it with the fixed format; a trailing
    // blank in both cases.
    void Zahl(int zelle, double v, const char* format = "%3.2lf%s") const;
    // The same with a blank before the number.
    void ZahlMitBlank(int zelle, double v, const char* format) const;
    // An area or an energy: the threshold is raised to the decade above the largest value of
    // its kind a building produces, so that every building prints in the fixed format.
    void Groesse(int zelle, double v, TZahlenart art, const char* format = "%3.2lf%s") const;
    void GroesseMitBlank(int zelle, double v, TZahlenart art, const char* format) const;
    // A share (per cent, "%3.1lf") of the total summe by the one rule of model/anteil.h: Leer
    // when summe is no base of shares.
    void Anteil(int zelle, double prozent, double summe, bool gebildet = true) const;
    // Formats into the cell: the caller's format takes exactly the arguments given.
    template <class... A> void Formatieren(int zelle, const char* format, A... argumente) const;

    bool Gueltig() const { return zellen_ && groesse_ > 0; }
    double Schwelle() const { return t_; }

private:
    char** zellen_;
    std::size_t groesse_;
    double t_;
};

template <class... A>
void TZeile::Formatieren(int zelle, const char* format, A... argumente) const {
    if (!zellen_[zelle]) {
        return;
    }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    DOR_odiruzi(zellen_[zelle], groesse_, format, argumente...);
#pragma GCC diagnostic pop
}

// The per-method index m (0 or 1) and the annual column j (12 or 13) in force for the rows;
// the variant is only read.
struct TVerfahren {
    int m = 0;
    int j = 12;
};
TVerfahren VerfahrenDerZeilen(const TProjekt& v);

// The variant's totals that the share records refer to.
FensterBezugsgroessen Bezugsgroessen(const TProjekt& v);

// The kind text of a facade (" -- " for a kind outside the data model).
std::string FassadenArtText(const TFassade& f);
// The orientation cell: a blank and the text of an orientation code 0 to 9 (at most 30
// characters); " -- " for another code. With fertighaus every orientation counts as west, as
// in the balance.
std::string OrientierungsZelle(int orientierung, bool fertighaus);

// The current variant, null when the project holds none.
TProjekt* Variante(TGesamtProjekt* projekt);
// The placed component or window with this number, or null.
TPBauteil* PBauteilNr(const TProjekt& v, int nummer);
TPFenster* PFensterNr(const TProjekt& v, int nummer);

// The row of a placed element of the current variant: a window goes to `fenster`, any other
// element to `bauteil`, each called with the row, the variant, the method in force and the
// element. False when the variant, the cells, the element or its type is missing.
template <class FensterZeile, class BauteilZeile>
bool ElementZeile(TGesamtProjekt* projekt, const TTypNummer& element, char** zellen, double t,
                  std::size_t zellenGroesse, FensterZeile fenster, BauteilZeile bauteil) {
    const TZeile z(zellen, zellenGroesse, t);
    const TProjekt* v = Variante(projekt);
    if (!v || !z.Gueltig()) {
        return false;
    }
    const TVerfahren vf = VerfahrenDerZeilen(*v);
    if (element.Typ == TTypNummer::Fenster) {
        const TPFenster* f = PFensterNr(*v, element.Nummer);
        if (!f || !f->Typ) {
            return false;
        }
        fenster(z, *v, vf, *f);
        return true;
    }
    const TPBauteil* b = PBauteilNr(*v, element.Nummer);
    if (!b || !b->Typ) {
        return false;
    }
    bauteil(z, *v, vf, *b);
    return true;
}

// The caller's name of component kind 0 to 9 (empty for another kind); a name takes at most
// 40 bytes even when it does not end in a zero.
std::string BauteilartName(const char (*bauteilarten)[40], int art);

// A fixed text field, read up to its zero byte or its end.
template <std::size_t N> std::string Feld(const char (&feld)[N]) {
    return std::string(feld, strnlen(feld, N));
}

} // namespace tabellentexte
