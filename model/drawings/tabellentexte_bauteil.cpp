// Rows of the component table: placed components and windows, the facades and the summary row
// of each component or window type.
#include "model/drawings/tabellentexte.h"
#include "model/drawings/tabellentexte_intern.h"

#include "model/pfenster.h"
#include "model/physics/unvollstaendig.h"
#include "platform/kern/text.h"

using namespace tabellentexte;

namespace {

// Abbreviation and string-table number of the boundary of a component type; false for a kind
// or position outside the data model.
bool Grenze(const TRBauteil& typ, const char*& kuerzel, UINT& text) {
    switch (typ.Bauteilart) {
    case 0:
        kuerzel = " AW ";
        text = typ.Hinterlueftet ? 8066 : 8065;
        return true;
    case 1:
        kuerzel = " AW ";
        text = 8066;
        return true;
    case 2:
        kuerzel = " D ";
        text = 8065;
        return true;
    case 3:
        kuerzel = " D ";
        text = 8067;
        return true;
    case 4:
        switch (typ.Lage) {
        case 0:
            kuerzel = " D ";
            text = 8067;
            return true;
        case 1:
            kuerzel = " DL ";
            text = 8068;
            return true;
        case 2:
            kuerzel = " D ";
            text = 8069;
            return true;
        case 3:
            kuerzel = " D ";
            text = 8070;
            return true;
        case 4:
            kuerzel = " G ";
            text = 8070;
            return true;
        default:
            return false;
        }
    case 5:
        kuerzel = " G ";
        text = 8071;
        return true;
    case 6:
        kuerzel = " AB ";
        text = 8072;
        return true;
    case 7:
        kuerzel = " AB ";
        text = 8073;
        return true;
    case 8:
        // An outer door is no wall: it has the abbreviation of its own.
        kuerzel = " AT ";
        text = 8065;
        return true;
    case 9:
        kuerzel = " AW ";
        text = 8065;
        return true;
    default:
        return false;
    }
}

// An alteration of components of an existing building without the whole-building proof.
bool Bauteilaenderung(const TProjekt& v) {
    return v.Baumassnahme == 1 && v.ArtBestandsmassnahme == 0 && !v.BestandNachAV;
}

// The proof cases of the small buildings, which are proved by their components.
bool KleinesGebaeude(const TProjekt& v) {
    const int fall = v.WelcherNachweisEnEV();
    return fall >= 8 && fall <= 11;
}

// Cells 0 to 5, 7 to 9 and 11 of a component row (cell 6, 10 and 12 differ by function).
void BauteilGrundzellen(const TZeile& z, const TVerfahren& vf, const TPBauteil& b,
                        const char (*bauteilarten)[40]) {
    const TRBauteil& typ = *b.Typ;
    const char* kuerzel = nullptr;
    UINT text = 0;
    if (Grenze(typ, kuerzel, text)) {
        z.Text(0, kuerzel);
        z.Text(3, LadeText(text));
    } else {
        z.Text(0, Leer);
        z.Text(3, Leer);
    }
    z.Setzen(1, "  " + BauteilartName(bauteilarten, typ.Bauteilart));
    z.Text(2, Feld(b.Name));
    // A type whose U-value cannot be formed has neither a resistance nor a U to set against
    // the minimum: the sheets of the type name the input.
    const bool zeigbar = BauteilwerteZeigbar(typ);
    if (typ.R_min > 0) {
        z.Fest(4, "%3.2lf%s", typ.R_min);
    } else {
        z.Setzen(4, LeerBreit);
    }
    if (typ.R_min > 0 && zeigbar) {
        z.Fest(5, "%3.2lf%s", typ.U > 0.001 ? 1 / typ.U - typ.R_si - typ.R_se : 0.0);
    } else {
        z.Setzen(5, LeerBreit);
    }
    if (zeigbar) {
        z.Fest(7, "%4.3lf%s", typ.U);
    } else {
        z.Setzen(7, LeerBreit);
    }
    z.Fest(8, "%3.2lf%s", b.F_x[vf.m]);
    z.Groesse(9, b.A, TZahlenart::Flaeche);
    z.Zahl(11, b.H_T[vf.m]);
}

void BauteilZeile(const TZeile& z, const TProjekt& v, const TVerfahren& vf, const TPBauteil& b,
                  const char (*bauteilarten)[40]) {
    const TRBauteil& typ = *b.Typ;
    BTStruct anteile;
    b.SetBTGroessen(anteile, Bezugsgroessen(v));
    BauteilGrundzellen(z, vf, b, bauteilarten);

    const double u = typ.U_max > 0 && (Bauteilaenderung(v) || KleinesGebaeude(v)) ? typ.U_max : 0;
    if (u > 0 && typ.Ausnahme) {
        // Hardship case: the exemption stands where the permitted value would.
        z.Text(6, LadeText(7748) + ": \xA7\xA7"
                                   "16,17 ");
    } else if (u > 0) {
        z.Fest(6, "%3.2lf%s", u);
    } else {
        z.Setzen(6, LeerBreit);
    }
    z.Anteil(10, anteile[0], v.A_Bauteile + v.A_Fenster);
    z.Anteil(12, anteile[1 + vf.m], v.H_T_ohneWB[vf.m], BilanzGelaufen(v));
}

void FensterZeile(const TZeile& z, const TProjekt& v, const TVerfahren& vf, const TPFenster& f) {
    const TRFenster& typ = *f.Typ;
    FensterStruct anteile;
    f.SetFensterGroessen(anteile, Bezugsgroessen(v));

    z.Text(0, " F ");
    z.Text(1, LadeText(7087));
    z.Text(2, Feld(f.Name));
    z.Text(3, Leer);
    z.Setzen(4, LeerBreit);
    z.Setzen(5, LeerBreit);
    const double u_w = typ.U_w + f.DeltaU;
    // A U_w outside what a window has is no input the table can print.
    if (Fenster_U_wHindernis(typ).empty()) {
        z.Fest(7, "%4.3lf%s", u_w);
    } else {
        z.Setzen(7, LeerBreit);
    }

    const bool fensterErsetzt = typ.Massnahmen[0] || typ.Massnahmen[1];
    const bool verglasungErsetzt = typ.Massnahmen[2] != 0;
    if (KleinesGebaeude(v)) {
        z.Fest(6, "%3.2lf%s", typ.U_wMax);
    } else if (Bauteilaenderung(v) && fensterErsetzt && !verglasungErsetzt) {
        z.Fest(6, "%3.2lf%s", typ.U_wMax);
    } else if (Bauteilaenderung(v) && !fensterErsetzt && verglasungErsetzt) {
        // Only new glazing: the glazing values are compared, marked with a star.
        z.Formatieren(6, "%3.2lf%s", typ.U_gMax, "*");
        z.Formatieren(7, "%4.3lf%s", typ.U_gMassnahme, "*");
    } else if (Bauteilaenderung(v) && fensterErsetzt && verglasungErsetzt) {
        z.Formatieren(6, "%3.2lf%s%3.2lf%s", typ.U_wMax, "/", typ.U_gMax, "*");
        z.Formatieren(7, "%3.2lf%s%3.2lf%s", u_w, "/", typ.U_gMassnahme, "*");
    } else {
        z.Setzen(6, LeerBreit);
    }
    z.Fest(8, "%3.2lf%s", f.F_x[vf.m]);
    z.Groesse(9, f.A, TZahlenart::Flaeche);
    z.Anteil(10, anteile[0], v.A_Bauteile + v.A_Fenster);
    z.Zahl(11, f.H_T[vf.m]);
    z.Anteil(12, anteile[2 + vf.m], v.H_T_ohneWB[vf.m], BilanzGelaufen(v));
}

// Summary row of a type over the sums of its placed elements.
void Referenzzeile(const TZeile& z, const TProjekt& v, const TVerfahren& vf,
                   const std::string& typName, double summeA, double summeH_T) {
    z.Text(0, "");
    z.Text(1, LadeText(8063));
    z.Text(2, typName);
    z.Text(3, Leer);
    for (int i = 4; i <= 8; ++i) {
        z.Setzen(i, LeerBreit);
    }
    const double huelle = v.A_Bauteile + v.A_Fenster;
    const double h_T = v.H_T_ohneWB[vf.m];
    z.GroesseMitBlank(9, summeA, TZahlenart::Flaeche, "%s%3.2lf%s");
    z.Formatieren(10, "%s%3.1lf%s", " ", huelle > 0 ? summeA / huelle * 100 : 0.0, " ");
    z.ZahlMitBlank(11, summeH_T, "%s%3.0lf%s");
    z.Formatieren(12, "%s%3.1lf%s", " ", h_T > 0 ? summeH_T / h_T * 100 : 0.0, " ");
}

// The reference row of a type over the placed elements of its uses, which `finden` looks up
// by number in the variant. A use whose element is not in the variant adds nothing.
template <class Typ, class Finden>
bool TypReferenzzeile(TGesamtProjekt* projekt, const Typ& typ, Finden finden, char** zellen,
                      double t, std::size_t zellenGroesse) {
    const TZeile z(zellen, zellenGroesse, t);
    const TProjekt* v = Variante(projekt);
    if (!v || !z.Gueltig()) {
        return false;
    }
    const TVerfahren vf = VerfahrenDerZeilen(*v);
    double summeA = 0;
    double summeH_T = 0;
    typ.Verwendungen.ForEach([&](const TTypNummer& e) {
        if (const auto* element = finden(*v, e.Nummer)) {
            summeA += element->A;
            summeH_T += element->H_T[vf.m];
        }
    });
    Referenzzeile(z, *v, vf, Feld(typ.Name), summeA, summeH_T);
    return true;
}

} // namespace

bool FormatBauteilDaten(TGesamtProjekt* projekt, const TTypNummer& element,
                        const char (*bauteilarten)[40], char** zellen, double t,
                        std::size_t zellenGroesse) {
    return ElementZeile(
        projekt, element, zellen, t, zellenGroesse, FensterZeile,
        [bauteilarten](const TZeile& z, const TProjekt& v, const TVerfahren& vf,
                       const TPBauteil& b) { BauteilZeile(z, v, vf, b, bauteilarten); });
}

bool FormatRBauteilDaten(TGesamtProjekt* projekt, const TPBauteil& bauteil,
                         const char (*bauteilarten)[40], char** zellen, double t,
                         std::size_t zellenGroesse) {
    const TZeile z(zellen, zellenGroesse, t);
    const TProjekt* v = Variante(projekt);
    if (!v || !z.Gueltig()) {
        return false;
    }
    const TPBauteil* b = PBauteilNr(*v, bauteil.Nummer);
    if (!b || !b->Typ || b->Typ->Bauteilart == TTypNummer::Fenster) {
        return false;
    }
    const TVerfahren vf = VerfahrenDerZeilen(*v);
    BauteilGrundzellen(z, vf, *b, bauteilarten);
    const double u = b->Typ->U_max > 0 && Bauteilaenderung(*v) ? b->Typ->U_max : 0;
    if (u > 0) {
        z.Fest(6, "%3.2lf%s", u);
    } else {
        z.Setzen(6, LeerBreit);
    }
    return true;
}

bool FormatBauteilTabFassadenDaten(TGesamtProjekt* projekt, const TFassade& fassade, char** zellen,
                                   double t, std::size_t zellenGroesse) {
    const TZeile z(zellen, zellenGroesse, t);
    const TProjekt* v = Variante(projekt);
    if (!v || !z.Gueltig()) {
        return false;
    }
    const TVerfahren vf = VerfahrenDerZeilen(*v);
    FassadeStruct anteile;
    fassade.SetFassGroessen(anteile, Bezugsgroessen(*v));

    z.Setzen(0, " ");
    z.Text(1, FassadenArtText(fassade));
    z.Text(2, Feld(fassade.Name));
    z.Text(3, Leer);
    for (int i = 4; i <= 8; ++i) {
        z.Setzen(i, LeerBreit);
    }
    z.Groesse(9, fassade.A, TZahlenart::Flaeche);
    z.Anteil(10, anteile[1], v->A_Bauteile + v->A_Fenster);
    z.Zahl(11, fassade.H_T[vf.m]);
    z.Anteil(12, anteile[2 + vf.m], v->H_T_ohneWB[vf.m], BilanzGelaufen(*v));
    return true;
}

bool FormatFensterTabReferenzDaten(TGesamtProjekt* projekt, const TRFenster& typ, char** zellen,
                                   double t, std::size_t zellenGroesse) {
    return TypReferenzzeile(projekt, typ, PFensterNr, zellen, t, zellenGroesse);
}

bool FormatBauteilTabReferenzDaten(TGesamtProjekt* projekt, const TRBauteil& typ, char** zellen,
                                   double t, std::size_t zellenGroesse) {
    return TypReferenzzeile(projekt, typ, PBauteilNr, zellen, t, zellenGroesse);
}
