// Envelope quantities of a variant, the facade's counted areas and solar gains of opaque
// components and transparent insulation, the window results and the sunspace gains.

#include "model/physics/huelle.h"

#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/pbauteil.h"
#include "model/projekt.h"
#include "plant_tables/klima.h"

#include <cstring>

// Days of a non-leap year; every monthly energy in the balance is weighted by these counts.
const int Monatstage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

namespace {

// Kind code checked against a component's Bauteilart() and against the Traeger.Typ of components
// and windows in the party-wall test of GroessenBerechnenEnEV.
constexpr int16_t GebaeudetrennwandArt = 7;

// Floors a denominator at 1e-6; negative values are lifted too.
double MindestensKlein(double x) {
    return x < 1e-6 ? 1e-6 : x;
}

// First window whose Nummer matches; a null list gives null.
TPFenster* PFensterNr(TISListImp<TPFenster>* liste, int nummer) {
    if (liste == nullptr) {
        return nullptr;
    }
    return liste->FirstThat([nummer](const TPFenster& f) { return f.Nummer == nummer; });
}

TPBauteil* PBauteilNr(TISListImp<TPBauteil>* liste, int nummer) {
    if (liste == nullptr) {
        return nullptr;
    }
    return liste->FirstThat([nummer](const TPBauteil& b) { return b.Nummer == nummer; });
}

} // namespace

// Code 4 for a Fertighaus whatever the stored orientation, so all its surfaces read the same table
// rows and the same I_SHP class.
int WirksameOrientierung(int orientierung, bool fertighaus) {
    return fertighaus ? 4 : orientierung;
}

double EinstrahlungMonat(const TMeteorologischeDaten* klima, int orientierung, double neigung,
                         int monat) {
    // The horizontal test comes before the range test, so a surface at 15 degrees or less gets
    // horizontal irradiance even with a code outside 0..7.
    if (klima == nullptr || monat < 0 || monat > 11 || orientierung == 9) {
        return 0.0;
    }
    if (neigung <= 15.0 || orientierung == 8) {
        return klima->Klimatabelle[TMeteorologischeDaten::ZeileHorizontal][monat];
    }
    if (orientierung < 0 || orientierung > 7) {
        return 0.0;
    }
    // Table row is 4·orientation + inclination class: up to 37.5 degrees class 0, up to 52.5 class
    // 1, up to 75 class 2, steeper class 3. Example: orientation 2 at 60 degrees reads row 10.
    int klasse = 3;
    if (neigung <= 37.5) {
        klasse = 0;
    } else if (neigung <= 52.5) {
        klasse = 1;
    } else if (neigung <= 75.0) {
        klasse = 2;
    }
    return klima->Klimatabelle[4 * orientierung + klasse][monat];
}

double PFensterI_S(const TPFenster& f, const TMeteorologischeDaten* klima, int monat,
                   bool fertighaus) {
    return EinstrahlungMonat(klima, WirksameOrientierung(f.Orientierung, fertighaus), f.Neigung,
                             monat);
}

void PFensterI_SVereinfachtesVerfahrenBerechnen(TPFenster& f, bool fertighaus) {
    // Below 30 degrees the value is 225 whatever the orientation; codes outside 0..9 leave I_SHP
    // as it was.
    if (f.Neigung < 30.0) {
        f.I_SHP = 225.0;
        return;
    }
    switch (WirksameOrientierung(f.Orientierung, fertighaus)) {
    case 0:
    case 1:
    case 2:
        f.I_SHP = 270.0;
        break;
    case 3:
    case 4:
        f.I_SHP = 155.0;
        break;
    case 5:
    case 6:
    case 7:
        f.I_SHP = 100.0;
        break;
    case 8:
        f.I_SHP = 225.0;
        break;
    case 9:
        f.I_SHP = 0.0;
        break;
    default:
        break;
    }
}

void PFensterEnEV(TPFenster& f, const TMeteorologischeDaten*, int fall, int verfahren, bool normal,
                  bool fertighaus, int minFugenklasse) {
    // Verdicts start as met and DeltaU at 0, so a window without a type ends with these and with
    // zero gains.
    f.FugenStatus = 0;
    f.FugenklasseErfuellt = 1;
    f.DeltaU = 0.0;
    TRFenster* typ = f.Typ;
    if (typ == nullptr) {
        // A damaged variant: the window collects nothing and adds no loss of its own.
        f.F_S = 0.0;
        f.g_eff = 0.0;
        f.A_S = 0.0;
        f.Q_SHP = 0.0;
        return;
    }
    // The type's Berechnen runs before any of its values are read below.
    typ->Berechnen(fall, verfahren, normal);
    double fs = f.F_h * f.F_o * f.F_f;
    // Shading is capped at 0.9: F_h = F_o = F_f = 1 gives F_S = 0.9, while 0.8 · 1 · 1 stays 0.8.
    if (fs > 0.9) {
        fs = 0.9;
    }
    f.F_S = fs;
    f.g_eff = f.F_W * typ->g;
    f.A_S = f.A * f.F_S * f.F_C * typ->Glasanteil * f.g_eff;
    // DeltaU spreads the edge loss over the window area, so areas of 0.001 or less keep 0 instead
    // of a huge value.
    if (typ->U_wVerfahren == 1 && f.A > 0.001) {
        f.DeltaU = f.l_g * typ->Psi / f.A;
    }
    PFensterI_SVereinfachtesVerfahrenBerechnen(f, fertighaus);
    // Without normal inside temperature the heating-period gain is 0, though I_SHP is still set
    // above.
    f.Q_SHP = normal ? f.I_SHP * 0.567 * typ->g * f.A * 0.95 : 0.0;
    if (typ->Fugenklasse < minFugenklasse) {
        f.FugenklasseErfuellt = 0;
    }
}

double TFassade::I_S(const TMeteorologischeDaten* klima, int monat, bool fertighaus) const {
    return EinstrahlungMonat(klima, WirksameOrientierung(Orientierung, fertighaus), Neigung, monat);
}

void TFassade::GroessenBerechnenEnEV(TISListImp<TPBauteil>* pbauteile,
                                     TISListImp<TPFenster>* pfenster,
                                     const TMeteorologischeDaten* klima, int fall, int verfahren,
                                     int normal, int fertighaus, int minFugenklasse, bool opak,
                                     bool twd) {
    // All facade results are reset first, and each component's below, so a repeated call does not
    // add on top of an earlier one.
    A = 0.0;
    A_Fenster = 0.0;
    Reserviert316[0] = 0.0;
    Reserviert316[1] = 0.0;
    U_Mittel = 0.0;
    for (int m = 0; m < 14; ++m) {
        Q_S_opak[m] = 0.0;
        Q_S_TWD[m] = 0.0;
    }
    FugenStatusErfuellt = 1;
    MitHeizkoerper = 0;
    FugenklasseErfuellt = 1;

    // Art 1 and 3 never count towards the window share; other kinds follow FensteranteilZaehlt.
    FensteranteilAktiv = (Art == 1 || Art == 3) ? 0 : FensteranteilZaehlt;
    // F_f scales the subtracted term with the factor 40 in the gains below: 1 up to 45 degrees,
    // 0.5 steeper.
    F_f = Neigung <= 45.0 ? 1.0 : 0.5;
    const bool fertig = fertighaus != 0;

    // An element on a party wall or in a party-wall component leaves the envelope when the
    // balance has no normal temperatures or the neighbour is a building of the same kind.
    const bool trennwandZaehltNicht = normal == 0 || (Art == 3 && Nachbargebaeude == 0);
    // Product of the facade's three shading factors, used only for transparent insulation.
    const double fsProdukt = F_S[0] * F_S[1] * F_S[2];

    double summeUA = 0.0;
    for (const TTypNummer& e : Elemente) {
        if (e.Typ == TTypNummer::Fenster) {
            TPFenster* f = PFensterNr(pfenster, e.Nummer);
            if (f == nullptr) {
                continue;
            }
            // Each window of the facade is computed here, so its area, U_w and verdicts read below
            // are current.
            PFensterEnEV(*f, klima, fall, verfahren, normal != 0, fertig, minFugenklasse);
            f->InHuellflaeche = 1;
            if (f->Traeger.Typ == GebaeudetrennwandArt && trennwandZaehltNicht) {
                f->InHuellflaeche = 0;
            }
            if (f->InHuellflaeche) {
                A_Fenster += f->A;
            }
            if (f->Typ != nullptr) {
                summeUA += f->A * f->Typ->U_w;
            }
            if (f->Heizkoerper != 0) {
                MitHeizkoerper = 1;
            }
            if (f->FugenStatus != 0) {
                FugenStatusErfuellt = 0;
            }
            if (f->FugenklasseErfuellt == 0) {
                FugenklasseErfuellt = 0;
            }
            continue;
        }
        // Elements of any other type are looked up as placed components.
        TPBauteil* b = PBauteilNr(pbauteile, e.Nummer);
        if (b == nullptr) {
            continue;
        }
        b->A_TWD = 0.0;
        for (int m = 0; m < 14; ++m) {
            b->Q_S_TWD[m] = 0.0;
        }
        b->Q_S_Opak = 0.0;
        const TRBauteil* typ = b->Typ;
        b->InHuellflaeche = 1;
        if ((b->Bauteilart() == GebaeudetrennwandArt || b->Traeger.Typ == GebaeudetrennwandArt) &&
            trennwandZaehltNicht) {
            b->InHuellflaeche = 0;
        }
        if (b->InHuellflaeche) {
            A += b->A;
        }
        if (typ == nullptr) {
            continue;
        }
        // A component without a type still adds its area above but nothing to the U·A sum.
        summeUA += typ->U * b->A;
        // Solar gains of components come only when requested, only on a facade with Art 0 and only
        // for components inside the envelope.
        if (!(opak || twd) || Art != 0 || !b->InHuellflaeche) {
            continue;
        }

        // Absorption of the outer surface: 0.8 when dark, else 0.5.
        const double alpha = typ->AussenflaecheDunkel ? 0.8 : 0.5;
        // ohneTWD stays true when twd is off or no layer carries transparent insulation; the
        // opaque gain is then taken for the whole component with its overall U, otherwise layer by
        // layer for the layers without insulation.
        bool ohneTWD = true;
        if (twd) {
            for (const TEinfachBauteil* s : typ->Flaechenanteile) {
                if (s->TWD) {
                    ohneTWD = false;
                }
            }
        }
        for (const TEinfachBauteil* s : typ->Flaechenanteile) {
            const double anteil = s->Flaechenanteil * 0.01;
            if (s->TWD && twd) {
                // Effective collecting area of the insulated layer: its share of the area times
                // shading, absorption, g_TI and the ratio U / U_e.
                const double a_ti =
                    b->A * anteil * fsProdukt * s->Alpha * s->g_TI * s->U / MindestensKlein(s->U_e);
                b->A_TWD += a_ti;
                for (int m = 0; m < 12; ++m) {
                    const double d = Monatstage[m];
                    const double g = I_S(klima, m, fertig) * a_ti * 0.024 * d;
                    double l = 0.0;
                    // The subtracted term is skipped when the layer marks LangwelligeAbstrahlung.
                    if (!s->LangwelligeAbstrahlung) {
                        l = F_f * s->U * b->A * anteil * typ->R_se * 40.0 * 0.024 * d;
                    }
                    Q_S_TWD[m] += g - l;
                    b->Q_S_TWD[m] += g - l;
                }
            } else if (opak && !ohneTWD) {
                for (int m = 0; m < 12; ++m) {
                    const double q = s->U * b->A * anteil * typ->R_se *
                                     (I_S(klima, m, fertig) * alpha - F_f * 40.0) * 0.024 *
                                     Monatstage[m];
                    Q_S_opak[m] += q;
                    b->Q_S_Opak += q;
                }
            }
        }
        // Example: U = 0.3, A = 10, R_se = 0.04, I = 50, alpha = 0.5, F_f = 1 give 0.12 · (25 -
        // 40) · 0.024 · 31 = -1.34 for January, so a month with weak irradiance yields a negative
        // gain.
        if (opak && ohneTWD) {
            for (int m = 0; m < 12; ++m) {
                const double q = typ->U * b->A * typ->R_se *
                                 (I_S(klima, m, fertig) * alpha - F_f * 40.0) * 0.024 *
                                 Monatstage[m];
                Q_S_opak[m] += q;
                b->Q_S_Opak += q;
            }
        }
    }

    // A now covers in-envelope components and windows; U_Mittel stays 0 when it is empty.
    A += A_Fenster;
    if (A > 0.0) {
        U_Mittel = summeUA / A;
    }
    double opakJahr = 0.0;
    double twdJahr = 0.0;
    for (int m = 0; m < 12; ++m) {
        opakJahr += Q_S_opak[m];
        twdJahr += Q_S_TWD[m];
    }
    // Slot 12 holds the year sums; slot 13 stays at the 0 set at the start.
    Q_S_opak[12] = opakJahr;
    Q_S_TWD[12] = twdJahr;
}

void TFassade::SolareGewinneGlasvorbau(TISListImp<TPFenster>* pfenster,
                                       TISListImp<TPBauteil>* pbauteile,
                                       const TMeteorologischeDaten* klima, bool fertighaus) {
    // Without a window in the party wall Phi_S is left as it was.
    if (!FensterInTrennwand) {
        return;
    }
    double summeUAR = 0.0;
    double direkt[12] = {};
    for (const TTypNummer& e : Elemente) {
        if (e.Typ == TTypNummer::Fenster) {
            const TPFenster* f = PFensterNr(pfenster, e.Nummer);
            if (f == nullptr || f->Typ == nullptr) {
                continue;
            }
            // Direct gain factor per window: glazed share (Rahmenanteil in percent) times area,
            // F_C2, F_W and g.
            const double faktor =
                (1.0 - f->Typ->Rahmenanteil * 0.01) * f->A * f->F_C2 * f->F_W * f->Typ->g;
            for (int m = 0; m < 12; ++m) {
                direkt[m] += faktor * PFensterI_S(*f, klima, m, fertighaus);
            }
            continue;
        }
        const TPBauteil* b = PBauteilNr(pbauteile, e.Nummer);
        if (b == nullptr || b->Typ == nullptr) {
            continue;
        }
        summeUAR += b->A * b->Typ->U * b->Typ->R_se;
    }
    // b by Glasvorbau: 0.7 for 0, 0.6 for 1, 0.5 otherwise; c takes the share 1 - b.
    double b = 0.5;
    if (Glasvorbau == 0) {
        b = 0.7;
    } else if (Glasvorbau == 1) {
        b = 0.6;
    }
    const double v = (1.0 - Rahmenanteil_Glasvorbau * 0.01) * F_S_Glasvorbau * F_C_Glasvorbau *
                     0.9 * g_Glasvorbau;
    for (int m = 0; m < 12; ++m) {
        const double im = I_S(klima, m, fertighaus);
        // With no climate both irradiances are 0 and Phi_S becomes 0.
        const double ih =
            klima != nullptr ? klima->Klimatabelle[TMeteorologischeDaten::ZeileHorizontal][m] : 0.0;
        const double a = (im * summeUAR * alpha_Trennwand + direkt[m]) * v;
        const double c = (alpha_Boden * A_Boden_Glasvorbau * ih - im * summeUAR * alpha_Trennwand) *
                         (1.0 - b) * v;
        Phi_S[m] = a + c;
    }
}

// Reads InHuellflaeche and FensteranteilAktiv, which GroessenBerechnenEnEV sets, so it runs after
// the facades are computed.
void TProjekt::UmfassungsflaecheBerechnen() {
    double aBauteile = 0.0;
    double aFenster = 0.0;
    double aBauteileAnteil = 0.0;
    double aFensterAnteil = 0.0;
    // Looks up the facade by number for each element; an element whose facade is not found does
    // not count towards the window share.
    auto fensteranteilAktiv = [this](int fassadenNummer) {
        const TFassade* f = Fassaden->FirstThat(
            [fassadenNummer](const TFassade& x) { return x.Nummer == fassadenNummer; });
        return f != nullptr && f->FensteranteilAktiv != 0;
    };
    for (const TPBauteil* b : *PBauteile) {
        if (b->InHuellflaeche) {
            aBauteile += b->A;
        }
        if (fensteranteilAktiv(b->FassadenNummer)) {
            aBauteileAnteil += b->A;
        }
    }
    for (const TPFenster* f : *PFenster) {
        if (f->InHuellflaeche) {
            aFenster += f->A;
        }
        if (fensteranteilAktiv(f->FassadenNummer)) {
            aFensterAnteil += f->A;
        }
    }
    A_Bauteile = aBauteile;
    A_Fenster = aFenster;
    A_BauteileFensteranteil = aBauteileAnteil;
    A_FensterFensteranteil = aFensterAnteil;
    const double summe = aBauteileAnteil + aFensterAnteil;
    // Example: 60 m² of windows and 240 m² of components on counting facades give f_Fenster = 0.2;
    // a total of 0.001 or less gives 0.
    f_Fenster = summe > 0.001 ? aFensterAnteil / summe : 0.0;
    double a = aBauteile + aFenster;
    // Glazed facades come off the envelope area with their full A, which includes their windows.
    for (const TFassade* f : *Fassaden) {
        if (f->IstFassade && f->VerglasteFassade) {
            a -= f->A;
        }
    }
    A = a;
}
