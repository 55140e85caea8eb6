// Hot-water step of the plant assessment by the table method.
#include "model/physics/anlage_intern.h"
#include "plant_tables/trinkwarmwasser.h"

using namespace anlage_intern;

void TProjekt::TWW_Berechnen(double A_N) {
    ErgebnisseLoeschen(*this, BereichTrinkwasser);
    Anlagenfehlwerte.TeilZuruecksetzen(TabVTrinkwasser);
    if (!TrinkwasserTabV) {
        return;
    }
    TTrinkwarmwasser tab(A_N);
    TNachschlag wert(Anlagenfehlwerte, TabVTrinkwasser);
    const double fPStrom = StromFaktor(*this, true);

    q_tw = (NormaleInnentemperatur && Nutzung == 0) ? 12.5 : 0.0;
    q_TW_ce = 0.0;
    q_TW_ce_HE = 0.0;

    // Distribution.
    if (TW_VerteilungStraenge == 0) {
        const bool zirkulation = TW_OhneZirkulation == 0;
        const bool aussen = TW_VerteilungInnerhalb == 0;
        q_TW_d = wert(tab.GetTabC1_2a(true, zirkulation, aussen), "C.1-2a");
        q_h_TW_d = wert(tab.GetTabC1_2a(false, zirkulation, aussen), "C.1-2a");
        q_TW_d_HE = wert(tab.GetTabC1_2b(zirkulation), "C.1-2b");
        if (TW_VerteilungAbzug) {
            q_TW_d -= 0.5;
            q_h_TW_d -= 0.13;
        }
        if (TW_VerteilungHalb) {
            q_TW_d *= 0.5;
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            if (!TW_Strang[i]) {
                continue;
            }
            q_TW_d += wert(tab.GetTabC1_2c(i, 0), "C.1-2c") * TW_StrangAnteil[i] * 0.01;
            q_h_TW_d += wert(tab.GetTabC1_2c(i, 1), "C.1-2c") * TW_StrangAnteil[i] * 0.01;
        }
        q_TW_d_HE = 0.0;
    }

    // Storage.
    if (TW_Speicher) {
        const bool aussen = TW_SpeicherAussen != 0;
        q_TW_s = wert(tab.GetTabC1_3a(true, aussen, TW_SpeicherArt), "C.1-3a");
        q_h_TW_s = wert(tab.GetTabC1_3a(false, aussen, TW_SpeicherArt), "C.1-3a");
        q_TW_s_HE = wert(tab.GetTabC1_3b(TW_SpeicherArt), "C.1-3b");
        if (TW_SpeicherArt == 0 && TW_PumpeImErzeuger) {
            q_TW_s_HE = 0.0;
        }
    }

    q_TW = q_tw + q_TW_ce + q_TW_d + q_TW_s;
    q_h_TW = q_h_TW_d + q_h_TW_s;

    // Coverage shares: main generator, solar, electric supplement.
    if (TW_Solar) {
        a_TW_g[1] = wert(tab.GetTabC1_4a(TW_SolarKlein == 0, TW_SolarVariante != 0), "C.1-4a");
        if (TW_SolarZuschlag && A_N <= 200) {
            a_TW_g[1] += 0.01;
        }
    }
    const bool ergaenzung = TW_ErzeugerArt == 4 || TW_ErzeugerArt == 5;
    const double f = ergaenzung ? 0.95 : 1.0;
    a_TW_g[0] = (1.0 - a_TW_g[1]) * f;
    a_TW_g[2] = 1.0 - a_TW_g[1] - a_TW_g[0];

    e_TW_g[1] = 0.0;
    f_P_TW[1] = 0.0;
    q_TW_g_HE[1] = TW_Solar ? 1.0 : 0.0;
    q_TW_g_HE[2] = 0.0;
    e_TW_g[2] = ergaenzung ? 1.0 : 0.0;
    f_P_TW[2] = ergaenzung ? fPStrom : 0.0;

    switch (TW_ErzeugerArt) {
    case 0:
        e_TW_g[0] = wert(tab.GetTabC1_4b(TW_KesselArt, true), "C.1-4b");
        q_TW_g_HE[0] = wert(tab.GetTabC1_4b(TW_KesselArt, false), "C.1-4b");
        break;
    case 1:
    case 2:
        e_TW_g[0] = 1.14;
        q_TW_g_HE[0] = 0.4;
        break;
    case 3:
    case 4:
        e_TW_g[0] = wert(tab.GetTabC1_4d(TW_WaermepumpeArt + 2, true), "C.1-4d");
        q_TW_g_HE[0] = wert(tab.GetTabC1_4d(TW_WaermepumpeArt + 2, false), "C.1-4d");
        break;
    case 5:
        e_TW_g[0] = wert(tab.GetTabC1_4d(TW_TrinkwasserWPArt + 6, true), "C.1-4d");
        q_TW_g_HE[0] = wert(tab.GetTabC1_4d(TW_TrinkwasserWPArt + 6, false), "C.1-4d");
        break;
    case 9:
        e_TW_g[0] = 1.22;
        q_TW_g_HE[0] = 0.0;
        break;
    default:
        e_TW_g[0] = 1.0;
        q_TW_g_HE[0] = 0.0;
        break;
    }
    // A code above the set would count the hot water without primary energy: no value instead.
    f_P_TW[0] = wert.Code(fP_VollerSatz(TW_Energietraeger, fPStrom, TW_f_P, KeinWert));

    q_TW_HE = q_TW_ce_HE + q_TW_d_HE + q_TW_s_HE;
    q_TW_E = q_TW_P = 0.0;
    for (int i = 0; i < 3; ++i) {
        q_TW_E_i[i] = q_TW * e_TW_g[i] * a_TW_g[i];
        q_TW_P_i[i] = q_TW_E_i[i] * f_P_TW[i];
        q_TW_g_HE_i[i] = a_TW_g[i] * q_TW_g_HE[i];
        q_TW_E += q_TW_E_i[i];
        q_TW_P += q_TW_P_i[i];
        q_TW_HE += q_TW_g_HE_i[i];
    }

    f_P_Strom_TW = fPStrom;
    q_TW_HE_P = fPStrom * q_TW_HE;
    Q_TW_E = q_TW_E * A_N;
    Q_TW_HE = q_TW_HE * A_N;
    Q_TW_P = (q_TW_P + q_TW_HE_P) * A_N;

    // The object's own flag also counts cells without value; out of range is only a value
    // held at the edge of a table.
    if (tab.A_N_Begrenzt || tab.Begrenzt_C1_2a || tab.Begrenzt_C1_4a || tab.Begrenzt_C1_4b) {
        TabV_BereichVerlassen[Methode(*this)] = 1;
    }
    // The heating step takes these over; it must know when they had no value.
    Anlagenfehlwerte.GutschriftTWFehlt = !WertVorhanden(q_h_TW);
    Anlagenfehlwerte.VerteilungTWFehlt = !WertVorhanden(q_TW_d);
    if (ErgebnisseBereinigen(*this, BereichTrinkwasser,
                             Anlagenfehlwerte.OhneWert[TabVTrinkwasser])) {
        Anlagenfehlwerte.TeilFehlt[TabVTrinkwasser] = 1;
    }
}
