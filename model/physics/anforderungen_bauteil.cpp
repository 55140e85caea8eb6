// Requirement checks of the elements: minimum heat protection and permitted U of a component
// type, U_w and U_g limits of a window type, the curtain wall, the variant's status words
// gathered from them, and the alteration items that the variant's elements name.

#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/pbauteil.h"
#include "model/projekt.h"
#include "utilities/runden.h"

#include <algorithm>

namespace {

// a exceeds b when both are rounded to 3 decimal places.
bool UeberschreitetGerundet(double a, double b) {
    return qks_round(a, 3) > qks_round(b, 3);
}

void StatusMischen(int16_t& status, int16_t neu) {
    if (neu == 2 || (neu == 1 && status != 2)) {
        status = neu;
    }
}

bool IstBestandsfall(int fall) {
    return fall < 8 || fall > 11;
}

} // namespace

void TRBauteil::EnEV(int fall, int verfahren, bool normal) {
    AbschnittMerker = 0;
    AbschnittWert = -1.0;
    for (TEinfachBauteil* s : Flaechenanteile) {
        s->k_wertBerechnen(R_si, R_se, Bauteilart, Erdreichart, normal, UBerechnungOption != 0);
        if (s->Flaechenheizung) {
            AbschnittMerker = 1;
        }
        if (s->TWD) {
            AbschnittWert = AbschnittWert < 0.0 ? s->g_TI : -1.0;
        }
    }
    Mittlerer_k_wertBerechnen();

    U_max = -1.0;
    R_min = -1.0;
    StatusAbschnitte = 0;
    StatusRollladenkasten = 0;
    AbschnitteErfuellt = 1;
    StatusU = 0;
    MindestwaermeschutzErfuellt = 1;
    LeichtbauRegel = 1;
    MindestwaermeschutzPruefen = 0;
    StatusMindestwaermeschutz = 0;
    int r = -1;
    bool m[27];
    for (int i = 0; i < 27; ++i) {
        m[i] = Massnahmen[i] != 0;
    }
    // Heat-loss group, factor for display, minimum resistance and requirement row of a kind.
    auto zeile = [this, &r](int16_t gruppe, double fx, double rMin, int anforderung) {
        Anforderungszeile = gruppe;
        F_x = fx;
        R_min = rMin;
        r = anforderung;
    };
    const double rAussenwand = normal ? 1.2 : 0.55;
    // Permitted U of a ceiling to a low-heated room below and of a ground-contact component.
    auto umaxUnten = [&]() { return normal ? ((m[19] || m[22]) ? 0.4 : 0.5) : -1.0; };

    switch (Bauteilart) {
    case 0:
        zeile(0, 1.0, rAussenwand, 1);
        MindestwaermeschutzPruefen = 1;
        break;
    case 1:
        zeile(0, 0.8, rAussenwand, 40);
        break;
    case 2:
        zeile(2, 0.8, 1.2, 40);
        break;
    case 3:
        zeile(2, 0.8, 1.2, 41);
        break;
    case 4:
        switch (Lage) {
        case 0:
            zeile(2, 0.8, 1.2, 40);
            LeichtbauRegel = 0;
            break;
        case 1:
            zeile(5, 1.0, 1.75, 40);
            LeichtbauRegel = 0;
            break;
        case 2:
            zeile(2, 0.8, 0.9, 40);
            break;
        case 3:
            zeile(4, 0.8, 0.9, 5);
            break;
        case 4:
            zeile(4, 0.5, 0.9, 5);
            LeichtbauRegel = 0;
            U_max = umaxUnten();
            break;
        default:
            zeile(2, 0.8, -1.0, -1);
            break;
        }
        break;
    case 5:
        zeile(3, 0.5, -1.0, 5);
        U_max = umaxUnten();
        switch (Erdreichart) {
        case 0:
            R_min = Randdaemmung ? -1.0 : 0.9;
            LeichtbauRegel = 0;
            break;
        case 1:
        case 3:
            R_min = 0.9;
            LeichtbauRegel = 0;
            break;
        case 2:
            R_min = rAussenwand;
            MindestwaermeschutzPruefen = 1;
            break;
        default:
            R_min = -1.0;
            break;
        }
        break;
    case 6:
        zeile(4, 0.5, -1.0, 5);
        R_min = Innentemperatur10 ? 0.07 : 0.25;
        LeichtbauRegel = 0;
        MindestwaermeschutzPruefen = 1;
        break;
    case 7:
        zeile(0, 0.0, -1.0, -1);
        if (NachbarbebauungUngesichert) {
            R_min = rAussenwand;
            MindestwaermeschutzPruefen = 1;
        } else {
            R_min = -1.0;
            LeichtbauRegel = 0;
        }
        break;
    case 8:
        zeile(0, 1.0, -1.0, -1);
        if (m[26]) {
            U_max = 2.9;
        }
        LeichtbauRegel = 0;
        break;
    case 9:
        zeile(0, 0.0, -1.0, -1);
        LeichtbauRegel = 0;
        break;
    default:
        break;
    }

    if (Rollladenkasten) {
        R_min = 1.0;
    }

    for (TEinfachBauteil* s : Flaechenanteile) {
        s->GefachGeprueft = 0;
        if (MindestwaermeschutzPruefen != 0 && R_min > 0.0) {
            if (Rahmenbauart) {
                if (!s->Gefach && s->U > 2.8) {
                    s->MindestschutzErfuellt = 0;
                    MindestwaermeschutzErfuellt = 0;
                    StatusMindestwaermeschutz = 3;
                }
            } else if (s->R < R_min) {
                s->MindestschutzErfuellt = 0;
                MindestwaermeschutzErfuellt = 0;
                StatusMindestwaermeschutz = 2;
            }
        }
        if (s->StatusAbschnitt == 2 || s->RollladenkastenStatus == 2) {
            AbschnitteErfuellt = 0;
        }
        StatusMischen(StatusAbschnitte, s->StatusAbschnitt);
        StatusMischen(StatusRollladenkasten, s->RollladenkastenStatus);
    }

    if (verfahren == 1) {
        // "Instead met": the measure is covered by another rule of the alteration.
        auto stattdessenErfuellt = [this]() {
            if (U_max < 0.0) {
                StatusU = 1;
            }
        };
        if (!IstBestandsfall(fall)) {
            switch (r) {
            case 1:
                U_max = normal ? 0.45 : 0.75;
                break;
            case 40:
                U_max = normal ? 0.3 : 0.4;
                break;
            case 41:
                U_max = normal ? 0.25 : 0.4;
                break;
            case 5:
                U_max = normal ? 0.5 : -1.0;
                break;
            default:
                break;
            }
        } else {
            switch (r) {
            case 1:
                if (m[3]) {
                    if (m[6]) {
                        stattdessenErfuellt();
                    } else {
                        U_max = 0.35;
                    }
                }
                if ((m[0] || m[2] || m[5]) && U_max == -1.0) {
                    U_max = 0.45;
                }
                if (m[1] || m[4]) {
                    U_max = 0.35;
                }
                if (!normal && U_max > 0.0) {
                    U_max = 0.75;
                }
                break;
            case 40:
                if (Bauteilart == 1) {
                    if (m[12] || m[10]) {
                        U_max = 0.3;
                    }
                } else {
                    if (m[7]) {
                        if (m[13]) {
                            stattdessenErfuellt();
                        } else {
                            U_max = 0.3;
                        }
                    }
                    if (m[9]) {
                        if (m[14]) {
                            stattdessenErfuellt();
                        } else {
                            U_max = 0.3;
                        }
                    }
                    if (m[11] || m[8]) {
                        U_max = 0.3;
                    }
                }
                if (!normal && U_max > 0.0) {
                    U_max = 0.4;
                }
                break;
            case 41:
                U_max = (m[15] || m[16] || m[17] || m[18]) ? 0.25 : -1.0;
                if (!normal && U_max > 0.0) {
                    U_max = 0.4;
                }
                break;
            case 5:
                U_max = -1.0;
                if (normal) {
                    if (m[21]) {
                        if (m[25]) {
                            stattdessenErfuellt();
                        } else {
                            U_max = 0.5;
                        }
                    }
                    if (m[24] || m[20] || m[23]) {
                        U_max = 0.5;
                    }
                    if (m[19] || m[22]) {
                        U_max = 0.4;
                    }
                }
                break;
            default:
                break;
            }
        }
        if (U_max > 0.0) {
            StatusU = UeberschreitetGerundet(U, U_max) ? 2 : 1;
            if (Ausnahme != 0) {
                StatusU = 1;
            }
        }
    }

    if (LeichtbauRegel != 0 && this->m < 100.0 && !Rollladenkasten) {
        R_min = 1.75;
    }

    if (Rahmenbauart) {
        bool gefach = false;
        for (TEinfachBauteil* s : Flaechenanteile) {
            if (!s->Gefach) {
                continue;
            }
            gefach = true;
            s->GefachGeprueft = 1;
            if (s->R < 1.75) {
                s->MindestschutzErfuellt = 0;
                MindestwaermeschutzErfuellt = 0;
                StatusMindestwaermeschutz = 1;
            }
        }
        if (gefach) {
            R_min = 1.0;
        }
    }

    if (R_min > 0.0 && UeberschreitetGerundet(R_min, R)) {
        MindestwaermeschutzErfuellt = 0;
    }
}

void TRFenster::Berechnen(int fall, int verfahren, bool normal) {
    StatusU_w = 0;
    StatusU_g = 0;
    U_wMax = -1.0;
    U_gMax = -1.0;
    Glasanteil = 1.0 - Rahmenanteil * 0.01;
    if (verfahren != 1) {
        return;
    }
    const double grenze = !normal ? 2.8 : (Sonderverglasung ? 2.0 : 1.7);
    if (!IstBestandsfall(fall)) {
        StatusU_w = 1;
        U_wMax = grenze;
        if (U_w > grenze) {
            StatusU_w = 2;
        }
        return;
    }
    if (Massnahmen[0] || Massnahmen[1]) {
        StatusU_w = 1;
        U_wMax = grenze;
        if (UeberschreitetGerundet(U_w, grenze)) {
            StatusU_w = 2;
        }
    }
    if (Massnahmen[2] && normal) {
        StatusU_g = 1;
        U_gMax = Sonderverglasung ? 1.6 : 1.5;
        if (UeberschreitetGerundet(U_gMassnahme, U_gMax)) {
            StatusU_g = 2;
        }
    }
}

void TProjekt::AnforderungBauteilePruefen() {
    const int verfahren = WelchesVerfahren();
    for (const TPBauteil* b : *PBauteile) {
        const TRBauteil* t = b->Typ;
        if (t == nullptr) {
            continue;
        }
        if (verfahren == 0) {
            StatusMischen(StatusMindestwaermeschutz, 1);
            if (t->MindestwaermeschutzErfuellt == 0) {
                StatusMindestwaermeschutz = 2;
                NachweisErfuellt = 0;
                AnforderungenErfuellt = 0;
            }
            if (t->StatusRollladenkasten == 2) {
                StatusRollladenkasten = 2;
                NachweisErfuellt = 0;
                AnforderungenErfuellt = 0;
            } else if (t->StatusRollladenkasten == 1) {
                StatusMischen(StatusRollladenkasten, 1);
            }
        } else if (verfahren == 1 && t->StatusU == 2) {
            StatusBauteilverfahren = 2;
            NachweisErfuellt = 0;
            AnforderungenErfuellt = 0;
        }
    }
}

void TProjekt::AnforderungFensterPruefen() {
    if (WelchesVerfahren() != 1) {
        return;
    }
    for (const TPFenster* f : *PFenster) {
        const TRFenster* t = f->Typ;
        if (t == nullptr) {
            continue;
        }
        const bool ugVerfehlt = t->StatusU_g == 2;
        const bool uwVerfehlt = t->StatusU_w != 0 && t->U_w + f->DeltaU > t->U_wMax;
        if (ugVerfehlt || uwVerfehlt) {
            StatusBauteilverfahren = 2;
            NachweisErfuellt = 0;
            AnforderungenErfuellt = 0;
        }
    }
}

void TProjekt::AnforderungFassadePruefen() {
    if (!PFenster->IsEmpty()) {
        StatusFugendurchlaessigkeit = 1;
        AnfFugendurchlaessigkeit = 1;
    }
    const int verfahren = WelchesVerfahren();
    const bool normal = NormaleInnentemperatur != 0;
    for (TFassade* f : *Fassaden) {
        f->StatusVorhangfassade = 0;
        f->U_VorhangfassadeMax = -1.0;
        if (verfahren == 0 && StatusFugendurchlaessigkeit != 0) {
            if (f->FugenklasseErfuellt == 0) {
                StatusFugendurchlaessigkeit = 2;
                AnfFugendurchlaessigkeit = 2;
                NachweisErfuellt = 0;
                AnforderungenErfuellt = 0;
            } else {
                StatusMischen(StatusFugendurchlaessigkeit, 1);
                StatusMischen(AnfFugendurchlaessigkeit, 1);
            }
        }
        if (verfahren == 1 && f->Vorhangfassade) {
            const bool massnahme = f->MassnahmeVorhangfassade[0] || f->MassnahmeVorhangfassade[1];
            double grenze = -1.0;
            if (massnahme) {
                grenze = normal ? 1.9 : 3.0;
            }
            if (f->SonderverglasungVorhangfassade) {
                grenze = normal ? 2.3 : 3.0;
            }
            if (grenze > 0.0) {
                f->U_VorhangfassadeMax = grenze;
                if (f->U_Vorhangfassade > grenze) {
                    f->StatusVorhangfassade = 2;
                    StatusFassadenU = 2;
                    StatusBauteilverfahren = 2;
                    NachweisErfuellt = 0;
                    AnforderungenErfuellt = 0;
                } else {
                    f->StatusVorhangfassade = 1;
                    StatusMischen(StatusFassadenU, 1);
                }
            }
        }
    }
}

void TRBauteil::FilterAenderungBauteile(bool (&f)[27]) const {
    std::fill(std::begin(f), std::end(f), false);
    auto setzen = [&f](int item, int massnahme, const uint8_t* m) {
        if (m[massnahme]) {
            f[item] = true;
        }
    };
    uint8_t m[27];
    for (int i = 0; i < 27; ++i) {
        m[i] = Massnahmen[i];
    }
    const bool deckeOben = Bauteilart == 4 && Lage >= 0 && Lage <= 2;
    const bool deckeUnten = Bauteilart == 4 && (Lage == 3 || Lage == 4);
    if (Bauteilart == 0) {
        for (int i = 0; i <= 5; ++i) {
            setzen(i, i, m);
        }
    } else if (Bauteilart == 8) {
        setzen(9, 26, m);
    } else if (Bauteilart == 2 || deckeOben) {
        setzen(10, 11, m);
        setzen(11, 7, m);
        setzen(12, 8, m);
        setzen(13, 9, m);
    } else if (Bauteilart == 1) {
        setzen(10, 12, m);
        setzen(14, 10, m);
    } else if (Bauteilart == 3) {
        setzen(15, 18, m);
        setzen(16, 15, m);
        setzen(17, 16, m);
        setzen(18, 17, m);
    } else if (deckeUnten || Bauteilart == 5 || Bauteilart == 6) {
        setzen(19, 24, m);
        for (int i = 0; i <= 4; ++i) {
            setzen(20 + i, 19 + i, m);
        }
    }
}

void TRFenster::FilterAenderungBauteile(bool (&f)[27]) const {
    std::fill(std::begin(f), std::end(f), false);
    for (int i = 0; i < 3; ++i) {
        if (Massnahmen[i]) {
            f[6 + i] = true;
        }
    }
}

void TFassade::FilterAenderungBauteile(bool (&f)[27]) const {
    std::fill(std::begin(f), std::end(f), false);
    if (Art == 0 && Vorhangfassade) {
        f[25] = MassnahmeVorhangfassade[0] != 0;
        f[26] = MassnahmeVorhangfassade[1] != 0;
    }
}

void TProjekt::FilterAenderungBauteile(bool (&f)[27]) const {
    std::fill(std::begin(f), std::end(f), false);
    bool e[27];
    auto dazu = [&f, &e](int von, int bis) {
        for (int i = von; i <= bis; ++i) {
            f[i] = f[i] || e[i];
        }
    };
    for (const TFassade* fa : *Fassaden) {
        fa->FilterAenderungBauteile(e);
        dazu(25, 26);
    }
    for (const TPBauteil* b : *PBauteile) {
        if (b->Typ != nullptr) {
            b->Typ->FilterAenderungBauteile(e);
            dazu(0, 26);
        }
    }
    for (const TPFenster* w : *PFenster) {
        if (w->Typ != nullptr) {
            w->Typ->FilterAenderungBauteile(e);
            dazu(6, 8);
        }
    }
}
