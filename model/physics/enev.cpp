// The whole balance of a variant: the steps of the envelope, heat loss, gains, heating
// demand, plant and requirements in their fixed order, with the verdicts the driver keeps
// itself.
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/physics/anlage_fehlwerte.h"
#include "model/physics/unvollstaendig.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/projekt.h"

#include <cstddef>
#include <cstring>

namespace {

// The records are packed: their fields are cleared bytewise from their offsets.
#define KV_LEEREN(satz, Typ, feld)                                                                 \
    std::memset(reinterpret_cast<char*>(static_cast<Typ*>(&(satz))) + offsetof(Typ, feld), 0,      \
                sizeof(Typ::feld))

// The results of a balance, of the variant and of its placed elements and facades: what an
// earlier run left must not pass for a result of inputs that cannot be balanced. With
// `elementeBehalten` the losses each element has of its own input stay (just formed).
void BilanzErgebnisseVerwerfen(TProjekt& v, bool elementeBehalten) {
    using D = TProjektDaten;
    KV_LEEREN(v, D, H_T_ohneWB);
    KV_LEEREN(v, D, H_T);
    KV_LEEREN(v, D, H_WB_Zuschlag);
    KV_LEEREN(v, D, H_WB);
    KV_LEEREN(v, D, H_V);
    KV_LEEREN(v, D, H);
    KV_LEEREN(v, D, Q_i);
    KV_LEEREN(v, D, Q_i_genutzt);
    KV_LEEREN(v, D, Phi_S);
    KV_LEEREN(v, D, Q_S_TWD);
    KV_LEEREN(v, D, Q_S_TWD_genutzt);
    KV_LEEREN(v, D, Q_S_Fenster);
    KV_LEEREN(v, D, Q_S_Fenster_genutzt);
    KV_LEEREN(v, D, Q_S);
    KV_LEEREN(v, D, Q_S_genutzt);
    KV_LEEREN(v, D, Q_S_opak);
    KV_LEEREN(v, D, Q_l);
    KV_LEEREN(v, D, Q_V);
    KV_LEEREN(v, D, Q_h);
    KV_LEEREN(v, D, eta2);
    KV_LEEREN(v, D, eta3);
    KV_LEEREN(v, D, Q_l2);
    KV_LEEREN(v, D, Q_h2);
    KV_LEEREN(v, D, Q_l3);
    KV_LEEREN(v, D, Q_h3);
    KV_LEEREN(v, D, Q_h_Anlage);
    KV_LEEREN(v, D, Q_T);
    KV_LEEREN(v, D, Q);
    KV_LEEREN(v, D, Q_P);
    KV_LEEREN(v, D, e_P);
    KV_LEEREN(v, D, eta);
    KV_LEEREN(v, D, Q_P_Flaeche);
    KV_LEEREN(v, D, Q_P_Volumen);
    KV_LEEREN(v, D, H_T_Strich);
    KV_LEEREN(v, D, H_T_Gruppen);
    KV_LEEREN(v, D, Q_T_Bilanz);
    KV_LEEREN(v, D, Q_V_Bilanz);
    KV_LEEREN(v, D, Q_i_Bilanz);
    KV_LEEREN(v, D, Q_S_Bilanz);
    KV_LEEREN(v, D, Q_NA);
    v.Q_W = v.Q_WRG = v.eta_Mittel = 0.0;
    v.H_T_ohneErdreich = v.H_T_Summe = v.Phi_i = v.e_P_Anzeige = 0.0;
    v.NachtabschaltungAktiv = 0;
    v.A_N = -1.0;
    for (TPBauteil* b : *v.PBauteile) {
        if (!elementeBehalten) {
            KV_LEEREN(*b, TPBauteilAbbild, H_T);
            KV_LEEREN(*b, TPBauteilAbbild, H_WB);
        }
    }
    for (TPFenster* f : *v.PFenster) {
        if (!elementeBehalten) {
            KV_LEEREN(*f, TPFensterAbbild, H_T);
            KV_LEEREN(*f, TPFensterAbbild, H_WB);
            KV_LEEREN(*f, TPFensterAbbild, Q_SHP);
        }
        // The months' usable gain rests on the utilisation of the balance.
        KV_LEEREN(*f, TPFensterAbbild, Q_S);
    }
    for (TFassade* f : *v.Fassaden) {
        KV_LEEREN(*f, TFassadeAbbild, H_T);
        KV_LEEREN(*f, TFassadeAbbild, Phi_S);
        KV_LEEREN(*f, TFassadeAbbild, Q_S);
        KV_LEEREN(*f, TFassadeAbbild, Q_SHP);
        f->H_T_ohneErdreich = f->H_T_Monat = 0.0;
    }
}

#undef KV_LEEREN

} // namespace

void TProjekt::EnEV() {
    NachweisErfuellt = 1;
    AnforderungenErfuellt = 1;
    StatusFassadenU = 0;
    StatusFugendurchlaessigkeit = 0;
    StatusRollladenkasten = 0;
    StatusReserve1 = 0;
    StatusReserve2 = 0;
    StatusMindestwaermeschutz = 0;
    StatusBauteilverfahren = 0;
    AnfFugendurchlaessigkeit = 0;

    UmfassungsflaecheBerechnen();
    IstVereinfachtesVerfahrenMoeglich();
    SommerlicherWaermeschutzNachDIN();

    if (WelchesVerfahren() == 1)
        StatusBauteilverfahren = 1;

    for (int k = 0; k < 2; k++) {
        StatusQ_P[k] = 0;
        StatusH_T[k] = 0;
        StatusWerte[k] = 0;
    }

    ZusatzanforderungenBerechnen();
    ZusatzInfosSetzen();

    WesentlicheAenderung = (ErweiterungUeber50 || WesentlicheAenderungBedingung) ? 1 : 0;

    MinFugenklasseBerechnen();

    if (CanStartEnEV() != 0) {
        // Missing geometry or an input the balance refuses: nothing of an earlier run may
        // stand as a result of these inputs, and no requirement of the balance as met. The
        // requirements are neither met nor failed but cannot be checked until the input is
        // there (BilanzStand names it). What rests on the geometry alone is formed all the
        // same: A_N of the volume, and the permitted values of A/V_e and the use; without
        // the geometry they are not there either.
        const TBilanzStand stand = BilanzStand(*this);
        // Each element's loss needs no volume: formed of its own input, it is what the sheets
        // of the element print; the sums stay results of the balance.
        const bool elemente = stand.Gebildet(TBilanzGroesse::Elementverluste);
        if (elemente) {
            H_T_Phi_S_Berechnen();
        }
        BilanzErgebnisseVerwerfen(*this, elemente);
        if (stand.Gebildet(TBilanzGroesse::A_N)) {
            A_N = 0.32 * V_e;
        }
        if (stand.Gebildet(TBilanzGroesse::Grenzwerte)) {
            ZulaessigeWerteBerechnen(false);
        } else {
            Q_P_Flaeche_max = Q_P_Volumen_max = H_T_Strich_max = Q_P_Reserve = 0.0;
        }
        NachweisErfuellt = 0;
        if (WelchesVerfahren() == 0) {
            const int fall = WelcherNachweisEnEV();
            const bool q_p =
                fall == 0 || fall == 2 || fall == 6 || ((fall == 4 || fall == 5) && Q_P_Ausweisen);
            for (int k = 0; k < 2; k++) {
                StatusQ_P[k] = q_p ? StatusNichtPruefbar : 0;
                StatusH_T[k] = StatusNichtPruefbar;
                StatusWerte[k] = StatusNichtPruefbar;
            }
        }
        // Entered heating-demand values let the plant be assessed without geometry.
        if (stand.AnlageAusEingabe)
            eP_Bestimmen();
        return;
    }

    H_T_Phi_S_Berechnen();

    const bool ersterDurchgang = NormaleInnentemperatur && Lueftungsanlage != 0;
    if (ersterDurchgang) {
        // The ventilation system as the plant assessment assumes it: its Q_P counts.
        H_V_Berechnen(true);
        H_Berechnen();
        Q_i_Berechnen();
        Q_S_Berechnen();
        NachtabschaltungBerechnen();
        Q_h_Berechnen();
        Q_W_Berechnen();
        Q_Berechnen();
        eP_Bestimmen();
        Q_P_Berechnen();
    }

    // With the heat recovery counted in the heating demand.
    H_V_Berechnen(false);
    H_Berechnen();
    Q_i_Berechnen();
    Q_S_Berechnen();
    NachtabschaltungBerechnen();
    Q_h_Berechnen();
    Q_W_Berechnen();
    Q_Berechnen();

    if (!ersterDurchgang) {
        eP_Bestimmen();
        Q_P_Berechnen();
        e_P_Anzeige = e_P[0];
    } else {
        e_P_Anzeige = Q[0] > 0.001 ? Q_P[0] / Q[0] : e_P[0];
    }

    ZulaessigeWerteBerechnen(true);
    Q_S_PFensterBerechnen();
    Q_S_TWDBerechnen();
    Q_S_FassadenBerechnen();
    AnforderungBauteilePruefen();
    AnforderungFensterPruefen();
    AnforderungFassadePruefen();
    ErhoehteAnforderungenBerechnen();
}

void TProjekt::Neuberechnen() {
    IstVereinfachtesVerfahrenMoeglich();
    const int fall = WelcherNachweisEnEV();
    const int verfahren = WelchesVerfahren();
    const bool normal = NormaleInnentemperatur != 0;
    for (TRBauteil* b : *Bauteile)
        b->Neuberechnen(fall, verfahren, normal);
    MinFugenklasseBerechnen();
    for (TRFenster* f : *Fenster)
        PFensterNeuBerechnen(f, 1, 0);
    for (TFassade* f : *Fassaden)
        f->GroessenBerechnenEnEV(PBauteile, PFenster, MeteorologischeDaten, fall, verfahren,
                                 NormaleInnentemperatur, Fertighaus, MinFugenklasse,
                                 SolareGewinneOpak != 0, SolareGewinneTWD != 0);
    EnEV();
}
