// The whole balance of a variant: the steps of the envelope, heat loss, gains, heating
// demand, plant and requirements in their fixed order, with the verdicts the driver keeps
// itself.
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/physics/anlage_fehlwerte.h"
#include "model/projekt.h"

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

    if (const int start = CanStartEnEV(); start != 0) {
        if (start >= 4) {
            // Input the balance refuses: nothing of it may stand as a verdict. The requirements
            // of the balance are neither met nor failed but cannot be checked until the input
            // is mended (NachweisHindernis names it).
            NachweisErfuellt = 0;
            if (WelchesVerfahren() == 0) {
                const int fall = WelcherNachweisEnEV();
                const bool q_p = fall == 0 || fall == 2 || fall == 6 ||
                                 ((fall == 4 || fall == 5) && Q_P_Ausweisen);
                for (int k = 0; k < 2; k++) {
                    StatusQ_P[k] = q_p ? StatusNichtPruefbar : 0;
                    StatusH_T[k] = StatusNichtPruefbar;
                    StatusWerte[k] = StatusNichtPruefbar;
                }
            }
            return;
        }
        // Entered heating-demand values let the plant be assessed without geometry; the
        // balance results of the last full run stay.
        if (q_hQuelle == 2 && AnlagenVerfahren <= 2)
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
