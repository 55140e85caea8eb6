// Helpers shared by the rows of the envelope table and of the component table.
#include "model/drawings/tabellentexte_intern.h"

#include "model/pbauteil.h"
#include "platform/kern/text.h"

#include <cstring>

namespace tabellentexte {

// A null cell pointer leaves that cell out without error; every cell is copied with the row's one
// buffer size.
void TZeile::Setzen(int zelle, const std::string& text) const {
    if (zellen_[zelle]) {
        TextKopieren(zellen_[zelle], groesse_, text);
    }
}

void TZeile::Fest(int zelle, const char* format, double v) const {
    // Fest supplies " " as the trailing string, so its format must take exactly one double, then
    // one string.
    Formatieren(zelle, format, v, " ");
}

void TZeile::Anteil(int zelle, double prozent, double summe, bool gebildet) const {
    // Prints Leer when AnteilBasis does not accept summe together with gebildet.
    if (AnteilBasis(summe, gebildet)) {
        Fest(zelle, "%3.1lf%s", prozent);
    } else {
        Setzen(zelle, Leer);
    }
}

void TZeile::Zahl(int zelle, double v, const char* format) const {
    // Example: with t_ at 1000, 12345.6 prints "1.235E+04 " by %5.4G, while 999.5 prints "999.50 "
    // by the default format.
    if (v >= t_) {
        Formatieren(zelle, "%5.4G%s", v, " ");
    } else {
        Formatieren(zelle, format, v, " ");
    }
}

void TZeile::ZahlMitBlank(int zelle, double v, const char* format) const {
    if (v >= t_) {
        Formatieren(zelle, "%s%5.4G%s", " ", v, " ");
    } else {
        // The format given here must take a string, a double and a string.
        Formatieren(zelle, format, " ", v, " ");
    }
}

void TZeile::Groesse(int zelle, double v, TZahlenart art, const char* format) const {
    // A temporary row on the same cells and size, with only the threshold raised by ExponentGrenze
    // for the kind of number.
    TZeile(zellen_, groesse_, ExponentGrenze(t_, art)).Zahl(zelle, v, format);
}

void TZeile::GroesseMitBlank(int zelle, double v, TZahlenart art, const char* format) const {
    TZeile(zellen_, groesse_, ExponentGrenze(t_, art)).ZahlMitBlank(zelle, v, format);
}

TVerfahren VerfahrenDerZeilen(const TProjekt& v) {
    // Only the value 1 asks for the heating-period method; the annual column goes with it,
    // so that no row mixes the slots of the two methods.
    if (v.Ausgabeverfahren == 1) {
        return {1, 13};
    }
    // Otherwise m and j are chosen independently: any Verfahrensindex but 1 gives m 0, any
    // Jahresspalte but 13 gives j 12.
    TVerfahren r;
    r.m = v.Verfahrensindex == 1 ? 1 : 0;
    r.j = v.Jahresspalte == 13 ? 13 : 12;
    return r;
}

FensterBezugsgroessen Bezugsgroessen(const TProjekt& v) {
    FensterBezugsgroessen b;
    b.A_Bauteile = v.A_Bauteile;
    b.A_Fenster = v.A_Fenster;
    b.H_T_ohneWB[0] = v.H_T_ohneWB[0];
    b.H_T_ohneWB[1] = v.H_T_ohneWB[1];
    // The used solar gains of columns 12 and 13 become the annual and heating-period bases.
    b.Q_S_genutzt_Jahr = v.Q_S_genutzt[12];
    b.Q_S_genutzt_Heizzeit = v.Q_S_genutzt[13];
    return b;
}

std::string FassadenArtText(const TFassade& f) {
    UINT nummer = 0;
    switch (f.Art) {
    case 0:
        // Text numbers by kind: Erdreich below 3 gives 7244, 3 to 6 give 7245 to 7248 (Erdreich 5
        // gives 7247); UnbeheizterRaum 0 to 2 gives 7249 to 7251. Any other value leaves nummer 0
        // and the text Leer.
        nummer = f.IstFassade ? 7242 : 7307;
        break;
    case 1:
        if (f.Erdreich < 3) {
            nummer = 7244;
        } else if (f.Erdreich <= 6) {
            nummer = UINT(7245 + (f.Erdreich - 3));
        }
        break;
    case 2:
        if (f.UnbeheizterRaum >= 0 && f.UnbeheizterRaum <= 2) {
            nummer = UINT(7249 + f.UnbeheizterRaum);
        }
        break;
    case 3:
        nummer = 7144;
        break;
    default:
        break;
    }
    return nummer ? LadeText(nummer) : std::string(Leer);
}

std::string OrientierungsZelle(int orientierung, bool fertighaus) {
    if (fertighaus) {
        // Fertighaus replaces the code before the range check, so even an out-of-range orientation
        // prints code 4.
        orientierung = 4;
    }
    if (orientierung < 0 || orientierung > 9) {
        return Leer;
    }
    // Example: orientation 3 loads string 7531 into the zeroed 31-byte buffer, and the cell gets a
    // blank in front of it.
    char text[31] = {};
    LoadString(nullptr, UINT(7528 + orientierung), text, sizeof text);
    return std::string(" ") + text;
}

TProjekt* Variante(TGesamtProjekt* projekt) {
    return projekt ? projekt->AktuellesProjekt : nullptr;
}

TPBauteil* PBauteilNr(const TProjekt& v, int nummer) {
    return v.PBauteile
               ? v.PBauteile->FirstThat([nummer](const TPBauteil& b) { return b.Nummer == nummer; })
               : nullptr;
}

TPFenster* PFensterNr(const TProjekt& v, int nummer) {
    return v.PFenster
               ? v.PFenster->FirstThat([nummer](const TPFenster& f) { return f.Nummer == nummer; })
               : nullptr;
}

std::string BauteilartName(const char (*bauteilarten)[40], int art) {
    if (!bauteilarten || art < 0 || art > 9) {
        return {};
    }
    // strnlen stops at 40 bytes, so a name without a terminating zero is not read past its row.
    return std::string(bauteilarten[art], strnlen(bauteilarten[art], 40));
}

} // namespace tabellentexte
