// Heating step of the plant assessment by the table method.
#include "model/physics/anlage_intern.h"
#include "plant_tables/heizung.h"

using namespace anlage_intern;

namespace {

// Expenditure factor and auxiliary energy of a boiler 0..4 from C.3-4b; klein selects the part
// for room-air-independent generators inside the envelope.
struct TKesselwerte {
    double e;
    double hilfe;
};
TKesselwerte Kessel(THeizung& tab, TNachschlag& wert, short art, bool klein) {
    if (klein) {
        return {wert(tab.GetTabC3_4b_unten(art, false), "C.3-4b"),
                wert(tab.GetTabC3_4b_unten(art, true), "C.3-4b")};
    }
    return {wert(tab.GetTabC3_4b_oben(art, false), "C.3-4b"),
            wert(tab.GetTabC3_4b_oben(art, true), "C.3-4b")};
}

} // namespace

void TProjekt::HA_Berechnen(double A_N) {
    ErgebnisseLoeschen(*this, BereichHeizung);
    Anlagenfehlwerte.TeilZuruecksetzen(TabVHeizung);
    if (!HeizungTabV) {
        return;
    }
    THeizung tab(A_N);
    TNachschlag wert(Anlagenfehlwerte, TabVHeizung);
    const double fPStrom = StromFaktor(*this, false);

    q_h_TabV = A_N > 0.01 ? Q_h_Anlage[Methode(*this)] / A_N : 0.0;

    // Transfer.
    short regelung = H_ReglerElektro;
    if (H_UebergabeArt == 0) {
        regelung = H_ReglerFrei;
    } else if (H_UebergabeArt == 1) {
        regelung = H_ReglerIntegriert;
    }
    q_H_ce = wert(tab.GetTabC3_1(H_UebergabeArt, H_UebergabeZuschlag, regelung), "C.3-1");

    if (!H_VerteilungDezentral) {
        q_H_d = wert(tab.GetTabC3_2ab(H_VerteilungInnerhalb, H_StraengeInnen, H_Systemtemperatur),
                     H_VerteilungInnerhalb == 0 ? "C.3-2a" : "C.3-2b");
    }
    if (H_Speicher) {
        q_H_s = wert(tab.GetTabC3_3(H_SpeicherAussen, H_Speicher35_28), "C.3-3");
    }

    // The credits of the other steps; one without value leaves the heat demand without value.
    const double gutschriftTW = Anlagenfehlwerte.GutschriftTWFehlt ? KeinWert : q_h_TW;
    const double gutschriftL = Anlagenfehlwerte.GutschriftLFehlt ? KeinWert : q_h_L;
    q_H = q_h_TabV - gutschriftTW - gutschriftL + q_H_ce + q_H_d + q_H_s;

    // Coverage shares: base load, peak load, solar.
    const bool zweiter = H_Erzeuger2 != 0;
    const bool elektrischerZweiter = zweiter && H_Erzeuger2Art == 5;
    if (!H_Solar) {
        a_H_g[0] = !zweiter ? 1.0 : (elektrischerZweiter ? 0.95 : 0.8);
        a_H_g[1] = !zweiter ? 0.0 : (elektrischerZweiter ? 0.05 : 0.2);
        a_H_g[2] = 0.0;
    } else {
        a_H_g[0] = !zweiter ? 0.9 : (elektrischerZweiter ? 0.85 : 0.72);
        a_H_g[1] = !zweiter ? 0.0 : (elektrischerZweiter ? 0.05 : 0.18);
        a_H_g[2] = 0.1;
    }

    // Main generator. A kind outside the list has no factor: no value rather than none.
    const short art1 = H_Erzeuger1Art;
    if (art1 >= 0 && art1 <= 4) {
        const TKesselwerte k = Kessel(tab, wert, art1, H_Erzeuger1Klein != 0);
        e_H_g[0] = k.e;
        q_H_g_HE[0] = k.hilfe;
    } else if (art1 >= 5 && art1 <= 8) {
        e_H_g[0] = wert(tab.GetTabC3_4c(art1, H_Erzeuger1Variante), "C.3-4c");
        q_H_g_HE[0] = wert(tab.GetTabC3_4cHilfsenergie(art1, H_Erzeuger1Variante), "C.3-4c");
    } else if (art1 == 9) {
        e_H_g[0] = 1.01;
        q_H_g_HE[0] = 0.0;
    } else if (art1 == 10) {
        e_H_g[0] = 1.0;
        q_H_g_HE[0] = 0.0;
    } else {
        e_H_g[0] = wert.Code(KeinWert);
        q_H_g_HE[0] = 0.0;
    }

    if (zweiter) {
        const short art2 = H_Erzeuger2Art;
        if (art2 >= 0 && art2 <= 4) {
            const TKesselwerte k = Kessel(tab, wert, art2, H_Erzeuger2Klein != 0);
            e_H_g[1] = k.e;
            q_H_g_HE[1] = k.hilfe;
        } else if (art2 == 5) {
            e_H_g[1] = 1.0;
            q_H_g_HE[1] = 0.0;
        } else {
            e_H_g[1] = wert.Code(KeinWert);
            q_H_g_HE[1] = 0.0;
        }
    }
    e_H_g[2] = 0.0;
    q_H_g_HE[2] = 0.0;

    f_P_H[0] = wert.Code(fP_VollerSatz(H_Erzeuger1Energietraeger, fPStrom, H_Erzeuger1_f_P, 1.1));
    if (zweiter) {
        f_P_H[1] = wert.Code(fP_KurzerSatz(H_Erzeuger2Energietraeger, fPStrom, H_Erzeuger2_f_P));
    }
    f_P_H[2] = 0.0;

    q_H_E = q_H_P = 0.0;
    for (int i = 0; i < 3; ++i) {
        q_H_E_i[i] = q_H * e_H_g[i] * a_H_g[i];
        q_H_P_i[i] = q_H_E_i[i] * f_P_H[i];
        q_H_E += q_H_E_i[i];
        q_H_P += q_H_P_i[i];
    }

    q_H_ce_HE = H_UebergabeHilfsenergie ? 0.5 : 0.0;
    q_H_d_HE = wert(tab.GetTabC3_2c(H_PumpeUngeregelt, H_Systemtemperatur), "C.3-2c");
    if (TW_VerteilungHalb && TrinkwasserTabV) {
        // The trace heating of the hot-water pipes counts as auxiliary energy here.
        q_H_d_HE += Anlagenfehlwerte.VerteilungTWFehlt ? KeinWert : q_TW_d;
    }
    q_H_s_HE = 0.0;
    if (H_Speicher) {
        q_H_s_HE = wert(tab.GetTabC3_3_q_sHE(), "C.3-3");
        if (H_SpeicherOhneHilfsenergie) {
            q_H_s_HE = 0.0;
        }
    }
    q_H_HE = q_H_ce_HE + q_H_d_HE + q_H_s_HE;
    for (int i = 0; i < 3; ++i) {
        q_H_g_HE_i[i] = a_H_g[i] * q_H_g_HE[i];
        q_H_HE += q_H_g_HE_i[i];
    }

    f_P_Strom_H = fPStrom;
    q_H_HE_P = q_H_HE * fPStrom;
    Q_H_E = q_H_E * A_N;
    Q_H_HE = q_H_HE * A_N;
    Q_H_P = (q_H_P + q_H_HE_P) * A_N;

    // The object's own flag also counts cells without value; out of range is only a value
    // held at the edge of a table.
    if (tab.A_N_Begrenzt || tab.Begrenzt_C3_4b) {
        TabV_BereichVerlassen[Methode(*this)] = 1;
    }
    if (ErgebnisseBereinigen(*this, BereichHeizung, Anlagenfehlwerte.OhneWert[TabVHeizung])) {
        Anlagenfehlwerte.TeilFehlt[TabVHeizung] = 1;
    }
}
