// Rows of the envelope table: the facade and the components and windows placed on it.
#include "model/drawings/tabellentexte.h"
#include "model/drawings/tabellentexte_intern.h"

#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/physics/unvollstaendig.h"
#include "platform/kern/text.h"

using namespace tabellentexte;

namespace {

double F_S_Produkt(const TFassade& f) {
    return f.F_S[0] * f.F_S[1] * f.F_S[2];
}

// Cells 11 to 15 of a component: its transparent insulation, when the type has exactly one
// such section (AbschnittWert is then its g value, else negative).
void TransparenteDaemmung(const TZeile& z, const TProjekt& v, const TVerfahren& vf,
                          const TFassade& fassade, const TPBauteil& b) {
    const double g = b.Typ->AbschnittWert;
    // Written as !(g >= 0) so that a NaN clears cells 11 to 15 just as a negative value does;
    // every path through this function writes all five cells, either Leer or a value.
    if (!(g >= 0)) {
        for (int i = 11; i <= 15; ++i) {
            z.Setzen(i, Leer);
        }
        return;
    }
    z.Fest(11, "%3.2lf%s", g);
    // Cell 12 of a component is the shading product of its facade, not a value of the component,
    // so all components on one facade show the same product.
    const double p = F_S_Produkt(fassade);
    if (p > 0) {
        z.Fest(12, "%3.2lf%s", p);
    } else {
        z.Setzen(12, Leer);
    }
    if (b.A_TWD > 0) {
        z.Fest(13, "%3.1lf%s", b.A_TWD);
    } else {
        z.Setzen(13, Leer);
    }
    // The gain and its base both come from the annual column j: the component's
    // transparent-insulation gain over the variant's used solar gain of that column. A base of
    // zero prints 0.0 rather than dividing.
    const double gewinn = b.Q_S_TWD[vf.j];
    if (gewinn > 0) {
        const double summe = v.Q_S_genutzt[vf.j];
        z.Fest(14, "%3.1lf%s", gewinn);
        z.Fest(15, "%3.1lf%s", summe > 0 ? gewinn / summe * 100 : 0.0);
    } else {
        z.Setzen(14, Leer);
        z.Setzen(15, Leer);
    }
}

void BauteilZeile(const TZeile& z, const TProjekt& v, const TVerfahren& vf, const TFassade& fassade,
                  const TPBauteil& b, const char (*bauteilarten)[40]) {
    const TRBauteil& typ = *b.Typ;
    BTStruct anteile;
    b.SetBTGroessen(anteile, Bezugsgroessen(v));

    // In the envelope table a component row starts with its kind name at cell 0: there is no
    // boundary-abbreviation column here.
    z.Setzen(0, "  " + BauteilartName(bauteilarten, typ.Bauteilart));
    z.Text(1, Feld(b.Name));
    // Only a facade of kind 0 gives its parts an orientation; other kinds print Leer. With
    // Fertighaus set, OrientierungsZelle prints code 4 whatever the facade holds.
    z.Setzen(2, fassade.Art == 0 ? OrientierungsZelle(fassade.Orientierung, v.Fertighaus != 0)
                                 : std::string(Leer));
    z.Groesse(3, b.A, TZahlenart::Flaeche);
    // The area share is taken of the whole envelope area, components plus windows.
    z.Anteil(4, anteile[0], v.A_Bauteile + v.A_Fenster);
    // A U-value the type's inputs do not give (a layer without λ, shares off 100 %) is none.
    if (BauteilwerteZeigbar(typ)) {
        z.Fest(5, "%4.3lf%s", typ.U);
    } else {
        z.Setzen(5, Leer);
    }
    z.Fest(6, "%3.2lf%s", b.F_x[vf.m]);
    z.Zahl(7, b.H_T[vf.m]);
    // A component's H_T share is at anteile[1 + m], right behind the area share at 0, while a
    // window's is at anteile[2 + m]: the component and window share records are laid out
    // differently, so the offsets must not be swapped.
    z.Anteil(8, anteile[1 + vf.m], v.H_T_ohneWB[vf.m], BilanzGelaufen(v));
    // The opaque gain of the heating-period method has its own slot behind the monthly one.
    const double opak = vf.m == 0 ? b.Q_S_Opak : b.Reserviert294;
    if (opak > 0) {
        z.Fest(9, "%3.1lf%s", opak);
    } else {
        z.Setzen(9, Leer);
    }
    z.Setzen(10, KeinStrahlungswert);
    // Cells 11 to 15 belong to the transparent insulation.
    TransparenteDaemmung(z, v, vf, fassade, b);
}

void FensterZeile(const TZeile& z, const TProjekt& v, const TVerfahren& vf, const TPFenster& f) {
    const TRFenster& typ = *f.Typ;
    FensterStruct anteile;
    f.SetFensterGroessen(anteile, Bezugsgroessen(v));

    // A window takes its orientation from itself and prints it whatever the facade kind, unlike a
    // component.
    z.Text(0, LadeText(7087));
    z.Text(1, Feld(f.Name));
    z.Setzen(2, OrientierungsZelle(f.Orientierung, v.Fertighaus != 0));
    z.Groesse(3, f.A, TZahlenart::Flaeche);
    z.Anteil(4, anteile[0], v.A_Bauteile + v.A_Fenster);
    // DeltaU is added to the type's U_w only when Fenster_U_wHindernis reports no obstacle, that
    // is returns an empty string.
    if (Fenster_U_wHindernis(typ).empty()) {
        z.Fest(5, "%4.3lf%s", typ.U_w + f.DeltaU);
    } else {
        z.Setzen(5, Leer);
    }
    z.Fest(6, "%3.2lf%s", f.F_x[vf.m]);
    z.Zahl(7, f.H_T[vf.m]);
    z.Anteil(8, anteile[2 + vf.m], v.H_T_ohneWB[vf.m], BilanzGelaufen(v));
    z.Setzen(9, Leer);
    z.Setzen(10, KeinStrahlungswert);
    z.Formatieren(11, "%s%3.2lf%s", " ", typ.g, " ");
    // Product of the window's three factors F_h, F_o and F_f; zero in any one prints Leer.
    const double p = f.F_h * f.F_o * f.F_f;
    if (p > 0) {
        z.Formatieren(12, "%s%3.2lf%s", " ", p, " ");
    } else {
        z.Setzen(12, Leer);
    }
    if (f.A_S > 0) {
        z.Formatieren(13, "%s%3.1lf%s", " ", f.A_S, " ");
    } else {
        z.Setzen(13, Leer);
    }
    // m picks both the gain and its base: m 0 gives Q_S, anteile[4] and Q_S_genutzt[12]; m 1 gives
    // Q_SHP, anteile[5] and Q_S_genutzt[13]. The base column follows m here, not vf.j. Without
    // NormaleInnentemperatur, cells 14 and 15 print Leer.
    const double gewinn = vf.m == 0 ? f.Q_S : f.Q_SHP;
    if (v.NormaleInnentemperatur && gewinn > 0) {
        z.Groesse(14, gewinn, TZahlenart::Energie, "%3.0lf%s");
        z.Anteil(15, anteile[4 + vf.m], v.Q_S_genutzt[vf.m == 0 ? 12 : 13], BilanzGelaufen(v));
    } else {
        z.Setzen(14, Leer);
        z.Setzen(15, Leer);
    }
}

// True when every element placed on the facade has a U-value its inputs give: only then is
// the facade's mean U-value one of them.
bool MittelUGebildet(const TProjekt& v, const TFassade& fassade) {
    // Elements are matched to the facade by FassadenNummer; an element without a type is passed
    // over. A facade with no elements counts as formed.
    for (const TPBauteil* b : *v.PBauteile) {
        if (b->FassadenNummer == fassade.Nummer && b->Typ && !BauteilwerteZeigbar(*b->Typ)) {
            return false;
        }
    }
    for (const TPFenster* f : *v.PFenster) {
        if (f->FassadenNummer == fassade.Nummer && f->Typ &&
            !Fenster_U_wHindernis(*f->Typ).empty()) {
            return false;
        }
    }
    return true;
}

} // namespace

bool FormatFassadenDaten(TGesamtProjekt* projekt, const TFassade& fassade, char** zellen, double t,
                         std::size_t zellenGroesse) {
    const TZeile z(zellen, zellenGroesse, t);
    const TProjekt* v = Variante(projekt);
    if (!v || !z.Gueltig()) {
        return false;
    }
    const TVerfahren vf = VerfahrenDerZeilen(*v);
    FassadeStruct anteile;
    fassade.SetFassGroessen(anteile, Bezugsgroessen(*v));

    z.Text(0, FassadenArtText(fassade));
    z.Text(1, Feld(fassade.Name));
    z.Setzen(2, fassade.Art == 0 ? OrientierungsZelle(fassade.Orientierung, v->Fertighaus != 0)
                                 : std::string(Leer));
    z.Groesse(3, fassade.A, TZahlenart::Flaeche);
    // The facade record holds the area share at index 1, H_T at 2 + m and the solar gain at 4 + m.
    z.Anteil(4, anteile[1], v->A_Bauteile + v->A_Fenster);
    // A mean of no area (or of none computed) is no U-value either.
    if (fassade.U_Mittel > 0 && MittelUGebildet(*v, fassade)) {
        z.Fest(5, "%4.3lf%s", fassade.U_Mittel);
    } else {
        z.Setzen(5, Leer);
    }
    // The factor column has no facade value.
    z.Setzen(6, LeerBreit);
    z.Zahl(7, fassade.H_T[vf.m]);
    z.Anteil(8, anteile[2 + vf.m], v->H_T_ohneWB[vf.m], BilanzGelaufen(*v));
    if (fassade.Q_S_opak[vf.j] > 0) {
        z.Fest(9, "%3.1lf%s", fassade.Q_S_opak[vf.j]);
    } else {
        z.Setzen(9, Leer);
    }
    z.Setzen(10, KeinStrahlungswert);
    z.Setzen(11, Leer);
    const double p = F_S_Produkt(fassade);
    // The shading product is shown only for a facade of kind 0, matching the orientation cell.
    if (fassade.Art == 0 && p > 0) {
        z.Fest(12, "%3.2lf%s", p);
    } else {
        z.Setzen(12, Leer);
    }
    z.Setzen(13, Leer);
    const double gewinn = vf.m == 0 ? fassade.Q_S : fassade.Q_SHP;
    if (v->NormaleInnentemperatur && gewinn > 0) {
        z.Groesse(14, gewinn, TZahlenart::Energie, "%3.0lf%s");
        z.Anteil(15, anteile[4 + vf.m], v->Q_S_genutzt[vf.m == 0 ? 12 : 13], BilanzGelaufen(*v));
    } else {
        z.Setzen(14, Leer);
        z.Setzen(15, Leer);
    }
    return true;
}

// fassade is a copy held by this call; the lambda captures it by reference, which holds because
// ElementZeile calls the lambda before it returns.
bool FormatFassadenBauteilDaten(TGesamtProjekt* projekt, TFassade fassade,
                                const TTypNummer& element, double t, const char (*bauteilarten)[40],
                                char** zellen, std::size_t zellenGroesse) {
    return ElementZeile(projekt, element, zellen, t, zellenGroesse, FensterZeile,
                        [&fassade, bauteilarten](const TZeile& z, const TProjekt& v,
                                                 const TVerfahren& vf, const TPBauteil& b) {
                            BauteilZeile(z, v, vf, fassade, b, bauteilarten);
                        });
}
