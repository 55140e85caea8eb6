// Transmission heat loss with temperature-correction factors and thermal bridges, the
// ground factors of ground-contact components, the ventilation heat loss and their sum, each
// for the monthly method [0] and the heating-period method [1].

#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/pbauteil.h"
#include "model/physics/huelle.h"
#include "model/projekt.h"
#include "plant_tables/klima.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"

#include <cstring>
#include <string>

namespace {

// Kind 5 is the ground-contact kind; the two text ids are loaded through LadeText for the
// wrong-kind message.
constexpr int ErdberuehrtArt = 5;
constexpr UINT TextErdberuehrtTitel = 7616;
constexpr UINT TextErdberuehrtMeldung = 7617;

TPBauteil* PBauteilNr(TISListImp<TPBauteil>* liste, int nummer) {
    if (liste == nullptr) {
        return nullptr;
    }
    // Returns the first element with that number, or null when the list is null or holds none.
    return liste->FirstThat([nummer](const TPBauteil& b) { return b.Nummer == nummer; });
}

TPFenster* PFensterNr(TISListImp<TPFenster>* liste, int nummer) {
    if (liste == nullptr) {
        return nullptr;
    }
    return liste->FirstThat([nummer](const TPFenster& f) { return f.Nummer == nummer; });
}

void FalscheArtMelden(const TPBauteil& b) {
    std::string text = LadeText(TextErdberuehrtMeldung);
    const std::string titel = LadeText(TextErdberuehrtTitel);
    // The name is read only up to its terminator or the array's size, so an unterminated name
    // stays within bounds.
    const std::string name(b.Name, strnlen(b.Name, sizeof b.Name));
    // Only the first %s is replaced; a text without one is shown as loaded.
    const std::size_t stelle = text.find("%s");
    if (stelle != std::string::npos) {
        text.replace(stelle, 2, name);
    }
    MessageBox(nullptr, text.c_str(), titel.c_str(), MB_OK);
}

// Factor of the band of B': below 5, 5 to 10 inclusive, above 10.
double NachBand(double bStrich, double unter5, double bis10, double ueber10) {
    // Example: B' 5 and B' 10 both fall in the middle band; 10.01 falls in the upper band.
    if (bStrich < 5.0) {
        return unter5;
    }
    if (bStrich <= 10.0) {
        return bis10;
    }
    return ueber10;
}

} // namespace

// Without a type, or for an unknown kind or ceiling position, the element's stored monthly factor
// is returned unchanged.
double PBauteilF_xNachArt(const TPBauteil& b) {
    const TRBauteil* typ = b.Typ;
    if (typ == nullptr) {
        return b.F_x[0];
    }
    switch (typ->Bauteilart) {
    case 0:
    case 2:
    case 3:
    case 8:
    case 9:
        return 1.0;
    case 1:
        return 0.8;
    case 4:
        switch (typ->Lage) {
        case 0:
        case 1:
            return 1.0;
        case 2:
            return 0.8;
        case 3:
        case 4:
            return 0.5;
        default:
            return b.F_x[0];
        }
    case 5:
        return 1.0;
    case 6:
        return 0.5;
    case 7:
        return 0.0;
    default:
        return b.F_x[0];
    }
}

namespace {
// A ceiling under an unheated roof space (kind 4, position 2).
bool UnterDachraum(const TRBauteil& typ) {
    return typ.Bauteilart == 4 && typ.Lage == 2;
}
} // namespace

void PBauteilF_xSetzen(TPBauteil& b) {
    const TRBauteil* typ = b.Typ;
    if (typ == nullptr) {
        return;
    }
    const double f = PBauteilF_xNachArt(b);
    if (typ->Bauteilart == ErdberuehrtArt) {
        // Ground-contact elements get 1.0 monthly and 0.6 for the heating period here;
        // F_xErdberuehrteBTSetzen later replaces the monthly one on a ground facade.
        b.F_x[0] = 1.0;
        b.F_x[1] = 0.6;
        return;
    }
    // A kind without a factor leaves each slot as it was.
    const bool unveraendert = (typ->Bauteilart == 4 && (typ->Lage < 0 || typ->Lage > 4)) ||
                              typ->Bauteilart < 0 || typ->Bauteilart > 9;
    if (!unveraendert) {
        b.F_x[0] = f;
        b.F_x[1] = f;
    }
}

// Called on each ground-factor request, this resets the facade's ground sums and refreshes every
// element's U_Typ from its type. Only a ground facade (Art 1) adds areas: ground kinds 0, 1 and 3
// go to A_G, kind 2 to A_Erdreichwand.
void TFassade::PerimeterBerechnen(TISListImp<TPBauteil>* pbauteile) {
    A_G = 0.0;
    A_Erdreichwand = 0.0;
    B_Strich = 0.0;
    for (int i = 0; i < 13; ++i) {
        ErdreichErgebnisse[i] = 0.0;
    }
    ErdreichErgebnisse2[0] = 0.0;
    ErdreichErgebnisse2[1] = 0.0;
    for (const TTypNummer& e : Elemente) {
        if (e.Typ == TTypNummer::Fenster) {
            continue;
        }
        TPBauteil* b = PBauteilNr(pbauteile, e.Nummer);
        if (b == nullptr || b->Typ == nullptr) {
            continue;
        }
        b->U_Typ = b->Typ->U;
        if (Art == 1 && b->Typ->Bauteilart == ErdberuehrtArt) {
            const int art = b->Typ->Erdreichart;
            if (art == 0 || art == 1 || art == 3) {
                A_G += b->A;
            } else if (art == 2) {
                A_Erdreichwand += b->A;
            }
        }
    }
    // Example: A_G 100 m² and perimeter 40 m give B' = 5. A perimeter below 0.001 gives 2000 ·
    // A_G, which puts any real floor area in the above-10 band.
    B_Strich = Umfang < 0.001 ? 2.0 * A_G * 1000.0 : 2.0 * A_G / Umfang;
}

double TFassade::F_xErdberuehrteBTSetzen(TPBauteil* b, bool normal,
                                         TISListImp<TPBauteil>* pbauteile) {
    PerimeterBerechnen(pbauteile);
    if (b == nullptr || b->Typ == nullptr) {
        // A null element gives 1.0; an element without a type keeps its monthly factor.
        return b != nullptr ? b->F_x[0] : 1.0;
    }
    const TRBauteil* typ = b->Typ;
    if (typ->Bauteilart != ErdberuehrtArt) {
        // A wrong kind shows a modal message box on every call, then falls back to the kind's
        // factor.
        FalscheArtMelden(*b);
        return PBauteilF_xNachArt(*b);
    }
    // The groundwater factor 1.15 multiplies only the three art 0 results for c 0 to 2; the other
    // tables ignore it.
    const double k = Grundwasser ? 1.15 : 1.0;
    // Each paar picks its first value for a type U below 1.0 and its second otherwise. Example: U
    // 0.8 with B' 7 in case c 0, art 0 gives 0.5 · k.
    const bool ersterWert = typ->U < 1.0;
    auto paar = [ersterWert](double a, double b2) { return ersterWert ? a : b2; };
    int c = Erdreich;
    // Codes 1 and 2 without wide edge insulation fall back to the table of code 0.
    if ((c == 1 || c == 2) && !RanddaemmungBreit) {
        c = 0;
    }
    const int art = typ->Erdreichart;
    const double bs = B_Strich;
    // Outside normal inside temperatures, codes up to 2 use this table for every ground kind; this
    // test reads the entered Erdreich, not the downgraded c.
    if (!normal && Erdreich <= 2) {
        return NachBand(bs, paar(0.55, 0.2), paar(0.5, 0.15), paar(0.35, 0.1));
    }
    if (c == 0 && art == 0) {
        return NachBand(bs, paar(0.6, 0.45), paar(0.5, 0.4), paar(0.35, 0.25)) * k;
    }
    if (c == 1 && art == 0) {
        return NachBand(bs, 0.3, 0.25, 0.2) * k;
    }
    if (c == 2 && art == 0) {
        return NachBand(bs, 0.25, 0.2, 0.15) * k;
    }
    if (c == 3 && art == 1) {
        return 0.9;
    }
    if (c == 4 && art == 0) {
        return NachBand(bs, paar(0.45, 0.3), paar(0.4, 0.25), paar(0.35, 0.2));
    }
    if (c == 4 && art == 2) {
        return paar(0.6, 0.4);
    }
    if (c == 5 && art == 3) {
        return KellerdeckePerimeter ? NachBand(bs, 0.55, 0.5, 0.45) : NachBand(bs, 0.7, 0.65, 0.55);
    }
    // Any pairing of code and ground kind not listed takes the kind's plain factor.
    return PBauteilF_xNachArt(*b);
}

// The order is: reset the variant's sums, then for each facade set each element's factors, its H_T
// and bridge surcharge, and add them to facade and variant totals. Then add the thermal bridges
// and form H_T' for both methods.
void TProjekt::H_T_Phi_S_Berechnen() {
    for (int i = 0; i < 2; ++i) {
        H_T[i] = 0.0;
        H_WB_Zuschlag[i] = 0.0;
        for (int j = 0; j < 6; ++j) {
            H_T_Gruppen[i][j] = 0.0;
        }
    }
    H_T_ohneErdreich = 0.0;
    H_T_Reserve = 0.0;
    Q_S[13] = 0.0;
    for (int m = 0; m < 12; ++m) {
        H_T_Reserve12[m] = 0.0;
    }
    H_T_Summe = 0.0;
    for (int m = 0; m < 13; ++m) {
        Phi_S[m] = 0.0;
        Q_S_opak[m] = 0.0;
        Q_S_TWD[m] = 0.0;
    }
    double deltaU_WB = 0.0;
    // Any other kind adds no monthly surcharge; the heating-period surcharge is always 0.05
    // W/(m²K) per m².
    if (Waermebrueckenart == 0) {
        deltaU_WB = 0.10;
    } else if (Waermebrueckenart == 1) {
        deltaU_WB = 0.05;
    }
    const int fall = WelcherNachweisEnEV();
    const int verfahren = WelchesVerfahren();
    const bool normal = NormaleInnentemperatur != 0;
    const bool fertighaus = Fertighaus != 0;

    for (TFassade* fs : *Fassaden) {
        TFassade& f = *fs;
        f.H_T[0] = f.H_T[1] = 0.0;
        f.H_T_ohneErdreich = 0.0;
        f.H_T_Monat = 0.0;
        f.Q_SHP = 0.0;
        f.Reserviert268 = 0.0;
        for (int m = 0; m < 12; ++m) {
            f.Phi_S[m] = 0.0;
            f.Reserviert68[m] = 0.0;
            // The facade's opaque and TWD gains are summed as they stand; this method does not
            // recompute or reset them.
            Q_S_opak[m] += f.Q_S_opak[m];
            Q_S_TWD[m] += f.Q_S_TWD[m];
        }
        Q_S_opak[12] += f.Q_S_opak[12];
        Q_S_TWD[12] += f.Q_S_TWD[12];

        // For a glazed annex the annex's own gains replace its windows' gains, which the window
        // loop then skips.
        const bool glasvorbau = f.Art == 2 && f.UnbeheizterRaum == 2;
        double faktor = 1.0;
        if (f.Art == 2) {
            if (f.UnbeheizterRaum == 0) {
                faktor = 0.5;
            } else if (f.UnbeheizterRaum == 1) {
                faktor = 0.35;
            } else if (f.UnbeheizterRaum == 2) {
                f.SolareGewinneGlasvorbau(PFenster, PBauteile, MeteorologischeDaten, fertighaus);
                for (int m = 0; m < 12; ++m) {
                    Phi_S[m] += f.Phi_S[m];
                }
                if (f.Glasvorbau == 0) {
                    faktor = 0.7;
                } else if (f.Glasvorbau == 1) {
                    faktor = 0.6;
                } else if (f.Glasvorbau == 2) {
                    faktor = 0.5;
                }
            }
        } else if (f.Art == 3) {
            if (f.Nachbargebaeude == 0) {
                faktor = 0.0;
            } else if (f.Nachbargebaeude == 1) {
                faktor = 0.35;
            } else if (f.Nachbargebaeude == 2) {
                faktor = 0.5;
            }
        }
        // Glazed curtain facades and facades against a neighbour with factor 0 get no bridge
        // surcharge.
        const bool ohneZuschlag =
            (f.Art == 0 && f.IstFassade && f.Vorhangfassade && f.VerglasteFassade) ||
            (f.Art == 3 && f.Nachbargebaeude == 0);

        for (const TTypNummer& e : f.Elemente) {
            double ht[2] = {0.0, 0.0};
            double flaeche = 0.0;
            int spalte = 1;
            bool ohneErdreich = true;
            if (e.Typ == TTypNummer::Fenster) {
                TPFenster* w = PFensterNr(PFenster, e.Nummer);
                if (w == nullptr) {
                    continue;
                }
                // Windows on outside facades count fully; elsewhere the monthly factor is the
                // facade's, and the heating-period factor is always 1.0.
                w->F_x[0] = f.Art == 0 ? 1.0 : faktor;
                w->F_x[1] = 1.0;
                // This must run before DeltaU, Q_SHP and A_S are read below, since they are taken
                // from the window after this call.
                PFensterEnEV(*w, MeteorologischeDaten, fall, verfahren, normal, fertighaus,
                             MinFugenklasse);
                // A window without a type counts only its DeltaU. Example: F_x 0.5, A 2 m² and u
                // 1.3 give H_T 1.3 W/K.
                const double u = (w->Typ != nullptr ? w->Typ->U_w : 0.0) + w->DeltaU;
                for (int i = 0; i < 2; ++i) {
                    w->H_T[i] = w->F_x[i] * w->A * u;
                    ht[i] = w->H_T[i];
                }
                flaeche = w->A;
                const double zuschlag[2] = {ohneZuschlag ? 0.0 : flaeche * deltaU_WB,
                                            ohneZuschlag ? 0.0 : flaeche * 0.05};
                w->H_WB[0] = zuschlag[0];
                w->H_WB[1] = zuschlag[1];
                f.Q_SHP += w->Q_SHP;
                Q_S[13] += w->Q_SHP;
                if (!glasvorbau) {
                    for (int m = 0; m < 12; ++m) {
                        const double phi =
                            PFensterI_S(*w, MeteorologischeDaten, m, fertighaus) * w->A_S;
                        f.Phi_S[m] += phi;
                        Phi_S[m] += phi;
                        Phi_S[12] += phi;
                    }
                }
                for (int i = 0; i < 2; ++i) {
                    H_WB_Zuschlag[i] += zuschlag[i];
                }
            } else {
                TPBauteil* b = PBauteilNr(PBauteile, e.Nummer);
                if (b == nullptr || b->Typ == nullptr) {
                    continue;
                }
                const TRBauteil* typ = b->Typ;
                // The kind's factors are set first; the facade overrides follow. Art 3 sets both
                // slots, Art 2 only the monthly one, and Art 1 sets 0.6 and then the ground table.
                PBauteilF_xSetzen(*b);
                if (f.Art == 3) {
                    b->F_x[0] = b->F_x[1] = faktor;
                } else if (f.Art == 2 && f.UnbeheizterRaum >= 0 && f.UnbeheizterRaum <= 2 &&
                           !(f.UnbeheizterRaum == 0 && UnterDachraum(*typ))) {
                    // A ceiling under an unheated roof space keeps the factor of its position:
                    // the roof space has its own, not that of an unheated room.
                    b->F_x[0] = faktor;
                } else if (f.Art == 1) {
                    b->F_x[1] = 0.6;
                    b->F_x[0] = f.F_xErdberuehrteBTSetzen(b, normal, PBauteile);
                }
                for (int i = 0; i < 2; ++i) {
                    b->H_T[i] = b->F_x[i] * b->A * typ->U;
                    // Section-based types add their extra loss H_TZusatz on top of F_x · A · U.
                    if (typ->AbschnittMerker) {
                        b->H_T[i] += b->H_TZusatz[i];
                    }
                    ht[i] = b->H_T[i];
                }
                flaeche = b->A;
                const double zuschlag[2] = {ohneZuschlag ? 0.0 : flaeche * deltaU_WB,
                                            ohneZuschlag ? 0.0 : flaeche * 0.05};
                b->H_WB[0] = zuschlag[0];
                b->H_WB[1] = zuschlag[1];
                for (int i = 0; i < 2; ++i) {
                    H_WB_Zuschlag[i] += zuschlag[i];
                }
                // Windows go to column 1, components to their requirement row; values outside 0 to
                // 5 reach no group but still reach H_T.
                spalte = typ->Anforderungszeile;
                ohneErdreich = typ->Bauteilart != ErdberuehrtArt;
            }
            for (int i = 0; i < 2; ++i) {
                f.H_T[i] += ht[i];
                H_T[i] += ht[i];
                if (spalte >= 0 && spalte < 6) {
                    H_T_Gruppen[i][spalte] += ht[i];
                }
            }
            // H_T_Summe, the facade's monthly value and the sums without ground use the monthly
            // method only.
            H_T_Summe += ht[0];
            f.H_T_Monat += ht[0];
            if (ohneErdreich) {
                H_T_ohneErdreich += ht[0];
                f.H_T_ohneErdreich += ht[0];
            }
        }
    }

    H_T_ohneWB[0] = H_T[0];
    H_T_ohneWB[1] = H_T[1];
    // An entered bridge loss replaces the surcharge only for the monthly method; the
    // heating-period method always keeps the surcharge.
    if (Waermebrueckenart == 2) {
        H_T[0] += H_WB_Eingabe;
        H_WB[0] = H_WB_Eingabe;
    } else {
        H_T[0] += H_WB_Zuschlag[0];
        H_WB[0] = H_WB_Zuschlag[0];
    }
    H_T[1] += H_WB_Zuschlag[1];
    H_WB[1] = H_WB_Zuschlag[1];

    const double aStrich = A_Bauteile + A_Fenster;
    for (int i = 0; i < 2; ++i) {
        // Example: H_T 150 W/K over 500 m² gives H_T' 0.3. With no area the value is 0, not a
        // division by zero.
        H_T_Strich[i] = aStrich > 0.0 ? H_T[i] / aStrich : 0.0;
    }
}

// Outside normal inside temperatures both H_V and Q_WRG stay 0 and V is not updated. Otherwise the
// heating-period value is 0.19 · V_e, or 0.163 · V_e with an airtightness test, which also lowers
// n0 from 0.7 to 0.6.
void TProjekt::H_V_Berechnen(bool mitAnlage) {
    Q_WRG = 0.0;
    if (!NormaleInnentemperatur) {
        H_V[0] = H_V[1] = 0.0;
        return;
    }
    V = (BisDreiVollgeschosse ? 0.76 : 0.8) * V_e;
    double n0 = 0.7;
    H_V[1] = 0.19 * V_e;
    if (Dichtheitspruefung) {
        H_V[1] = 0.163 * V_e;
        n0 = 0.6;
    }
    const double beta = AnteilLueftungsanlage;
    // beta is a per-cent share of the system. Example: beta 50, n0 0.7 and nA 0.55 give (27.5 +
    // 35) · 0.01 = 0.625.
    auto mischen = [beta, n0](double nA) { return (beta * nA + (100.0 - beta) * n0) * 0.01; };
    const bool bedingungen =
        LueftungBedingungen[0] && LueftungBedingungen[1] && LueftungBedingungen[2];

    // This path sets only H_V[0]; n and theta_i keep their earlier values, and Q_WRG stays 0.
    if (mitAnlage) {
        double nn = n0;
        if (Lueftungsanlage != 0 && bedingungen) {
            double nA = n0;
            if (Lueftungsanlage == 1) {
                nA = 0.55;
            } else if (Lueftungsanlage == 2) {
                nA = 0.6;
            }
            nn = mischen(nA);
        }
        H_V[0] = 0.34 * nn * V;
        return;
    }
    if (Lueftungsanlage == 0) {
        n = n0;
    } else {
        // With a system whose conditions are not all met, the fixed rates 0.6 or 0.7 apply rather
        // than n0.
        n = LueftungBedingungen[0] ? 0.6 : 0.7;
        if (bedingungen) {
            double nA = 0.7;
            if (Lueftungsanlage == 1) {
                nA = 0.55;
            } else if (Lueftungsanlage == 2) {
                nA = 0.6;
            }
            n = mischen(nA);
            if (WRG_Kennwert > 0.0) {
                if (Lueftungsanlage == 2) {
                    // For system type 2 with heat recovery, the mixed rate uses (1 − eta) · 0.4 +
                    // 0.2; eta 0.8 gives 0.28.
                    n = mischen((1.0 - eta_WRG) * 0.4 + 0.2);
                }
                theta_i = 19.0;
                // The recovered heat counts only the six months with indices 0 to 2 and 9 to 11,
                // each weighted by its days and its difference from 19 °C.
                static const int heizmonate[6] = {0, 1, 2, 9, 10, 11};
                double summe = 0.0;
                for (int m : heizmonate) {
                    const double thetaE =
                        MeteorologischeDaten
                            ->Klimatabelle[TMeteorologischeDaten::ZeileTemperatur][m];
                    summe += (19.0 - thetaE) * Monatstage[m];
                }
                Q_WRG = summe * 0.4 * eta_WRG * beta * 0.01 * V * 0.34 * 0.024;
            }
        }
    }
    H_V[0] = 0.34 * n * V;
}

// Both H_T_Phi_S_Berechnen and H_V_Berechnen must run first, since each slot adds their current
// values.
void TProjekt::H_Berechnen() {
    for (int i = 0; i < 2; ++i) {
        H[i] = H_T[i] + H_V[i];
    }
}
