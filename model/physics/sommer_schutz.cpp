// Summer heat protection of the rooms of a variant: the solar input value S of each room
// against its permitted value, by the rules of set 0 (DIN 4108-2) or of set 1 (the amendment
// E DIN 4108-2/A1), and the variant's verdict from the rooms of the set it proves with.
#include "model/physics/nachweis_stand.h"
#include "model/projekt.h"
#include "model/sommer.h"

namespace {

constexpr double KeinNachweis = -1.0;

// The window of the set that a room's reference names; null when the set holds none (the
// reference is then skipped as if it were absent).
const TSWFenster* FensterDerReferenz(const TISListImp<TSWFenster>* liste, int16_t nummer) {
    if (!liste) {
        return nullptr;
    }
    return liste->FirstThat([nummer](const TSWFenster& f) { return f.Nummer == nummer; });
}

bool NachNorden(int16_t orientierung) {
    return orientierung == 5 || orientierung == 6 || orientierung == 7 || orientierung == 9;
}

} // namespace

void TSWRaum::SWBerechnen(short Klimaregion, TISListImp<TSWFenster>* Fensterliste, bool A1) {
    for (int i = 0; i < 7; ++i) {
        S_x[i] = 0.0;
    }
    Erfuellt = 1;

    if (!NachweisA1) {
        S_vorh = KeinNachweis;
        if (NachweisArt == 1) {
            Erfuellt = 0;
        }
        return;
    }

    if (A1) {
        if (A_G_A1 < 0.001) {
            S_vorh = KeinNachweis;
            return;
        }
        double s = 0.0;
        double fensterflaeche = 0.0;
        double wand = A_Wand_A1;
        double dach = A_Dach_A1;
        double geneigt = 0.0;
        double nord = 0.0;
        for (const TTypNummer& ref : Fenster) {
            const TSWFenster* f = FensterDerReferenz(Fensterliste, ref.Nummer);
            if (!f) {
                continue;
            }
            const double a = f->A;
            fensterflaeche += a;
            if (f->Dachfenster) {
                dach -= a;
            } else {
                wand -= a;
            }
            if (f->Neigung <= 60.0) {
                geneigt += a;
            } else if (NachNorden(f->Orientierung)) {
                nord += a;
            }
            s += a * f->g * f->F_C;
        }
        const double f = (0.3 * wand + fensterflaeche + 0.1 * dach) / A_G_A1;
        S_vorh = s / A_G_A1;
        Zwischenwerte[0] = fensterflaeche;
        Zwischenwerte[1] = wand;
        Zwischenwerte[2] = dach;
        Zwischenwerte[3] = f;
        Zwischenwerte[4] = geneigt / A_G_A1;
        Zwischenwerte[5] = fensterflaeche > 0.001 ? nord / fensterflaeche : 0.0;

        S_x[0] = Klimaregion == 1 ? -0.01 : Klimaregion == 2 ? -0.025 : 0.0;
        switch (Bauart) {
        case 0:
            S_x[1] = 0.14 * f - 0.098;
            break;
        case 1:
            S_x[1] = 0.125 * f - 0.098;
            break;
        case 2:
            S_x[1] = 0.07 * f - 0.089;
            break;
        default:
            break;
        }
        if (Nachtlueftung) {
            S_x[2] = Bauart == 0 ? 0.03 : (Bauart == 1 || Bauart == 2) ? 0.02 : 0.0;
        }
        if (Option2[0] || Option2[1]) {
            S_x[3] = 0.03;
        }
        S_x[4] = -0.12 * Zwischenwerte[4];
        S_x[5] = 0.1 * Zwischenwerte[5];
        double smax = 0.12;
        for (int i = 0; i < 6; ++i) {
            smax += S_x[i];
        }
        S_max = smax;
    } else {
        if (A_HF < 0.001) {
            S_vorh = KeinNachweis;
            return;
        }
        double s = 0.0;
        double fensterflaeche = 0.0;
        double geneigt = 0.0;
        for (const TTypNummer& ref : Fenster) {
            const TSWFenster* f = FensterDerReferenz(Fensterliste, ref.Nummer);
            if (!f) {
                continue;
            }
            const double a = f->A;
            fensterflaeche += a;
            if (f->Neigung <= 60.0) {
                geneigt += a;
            }
            s += a * f->g * f->F_C * f->Glasanteil;
        }
        S_vorh = s / A_HF * 1.4285714285714286; // divided by the reference value 0.7
        Zwischenwerte[0] = fensterflaeche;
        Zwischenwerte[6] = fensterflaeche / A_HF;
        Zwischenwerte[4] = geneigt / A_HF;

        S_x[0] = Klimaregion == 2 ? -0.04 : 0.0;
        S_x[1] = Bauart == 1 ? -0.03 : Bauart == 2 ? -0.1 : 0.0;
        if (Nachtlueftung) {
            S_x[2] = Bauart == 0 ? 0.05 : (Bauart == 1 || Bauart == 2) ? 0.03 : 0.0;
        }
        if (Option2[0] || Option2[1]) {
            S_x[3] = 0.04;
        }
        S_x[4] = -0.12 * Zwischenwerte[4];
        if (Option1) {
            S_x[5] = 0.1;
        }
        if (Zwischenwerte[6] > 0.65) {
            S_x[6] = -0.04;
        }
        double smax = 0.18;
        for (int i = 0; i < 7; ++i) {
            smax += S_x[i];
        }
        S_max = smax;
    }

    // Unrounded; a value that is not a number never counts as fulfilled.
    if (!(S_vorh <= S_max)) {
        Erfuellt = 0;
    }
}

namespace {

// True when the room carries a verdict of its own: computed (S_vorh set), or outside the
// scope of the simplified check, where its entry says how it is proven.
bool RaumBeurteilt(const TSWRaum& r) {
    return !r.NachweisA1 || r.S_vorh >= 0.0;
}

} // namespace

void TProjekt::SommerlicherWaermeschutzNachDIN() {
    SommerschutzErfuellt[0] = 1;
    SommerschutzErfuellt[1] = 1;
    // Per set: every room of it has a verdict, and it has at least one room.
    bool beurteilt[2] = {false, false};
    if (SWRaeume) {
        beurteilt[0] = SWRaeume->GetItemsInContainer() > 0;
        for (TSWRaum* raum : *SWRaeume) {
            raum->SWBerechnen(SommerKlimaregion, SWFenster, false);
            if (!raum->Erfuellt) {
                SommerschutzErfuellt[0] = 0;
            }
            beurteilt[0] = beurteilt[0] && RaumBeurteilt(*raum);
        }
    }
    if (SWRaeumeA1) {
        beurteilt[1] = SWRaeumeA1->GetItemsInContainer() > 0;
        for (TSWRaum* raum : *SWRaeumeA1) {
            raum->SWBerechnen(SommerKlimaregion, SWFensterA1, true);
            if (!raum->Erfuellt) {
                SommerschutzErfuellt[1] = 0;
            }
            beurteilt[1] = beurteilt[1] && RaumBeurteilt(*raum);
        }
    }

    StatusSommerschutz = 0;
    if (!IstSommerlicherWaermeschutzZuPruefen()) {
        return;
    }
    StatusSommerschutz = 1;
    // A set without rooms, or with a room that could not be computed (no floor area), has
    // made no proof: the requirement stays open unless a computed room already fails it.
    switch (SommerschutzNachweis) {
    case 0:
    case 1: {
        const int satz = SommerschutzNachweis;
        if (!SommerschutzErfuellt[satz]) {
            StatusSommerschutz = 2;
        } else if (!beurteilt[satz]) {
            StatusSommerschutz = StatusSommerschutzOffen;
        }
        break;
    }
    case 4:
        StatusSommerschutz = 2;
        break;
    case 5:
        // "noch nicht geprüft": no proof made, so neither met nor failed.
        StatusSommerschutz = StatusSommerschutzOffen;
        break;
    case 2:
        // Equipment after Anhang 1 Nr. 2.9.2 proves a non-residential building only.
        if (Nutzung == 0) {
            StatusSommerschutz = StatusSommerschutzOffen;
        }
        break;
    default:
        break;
    }
}
