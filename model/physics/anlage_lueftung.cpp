// Ventilation step of the plant assessment by the table method.
#include "model/physics/anlage_intern.h"
#include "plant_tables/heizung.h"
#include "plant_tables/lueftung.h"

using namespace anlage_intern;

void TProjekt::LA_Berechnen(double A_N) {
    ErgebnisseLoeschen(*this, BereichLueftung);
    Anlagenfehlwerte.TeilZuruecksetzen(TabVLueftung);
    if (!LueftungTabV) {
        return;
    }
    TLueftungsanlagen tab;
    TNachschlag wert(Anlagenfehlwerte, TabVLueftung);
    const double fPStrom = StromFaktor(*this, false);

    const short k = L_LuftwechselIndex;
    F_GT = 69.6;
    n_A = 0.4 + 0.1 * k;
    f_g = 1.0;

    const double q_h = A_N > 0.01 ? Q_h_Anlage[Methode(*this)] / A_N : 0.0;
    q_h_n = wert(tab.GetTabC2_4(k), "C.2-4");
    q_L_g_WUE = wert(tab.GetTabC2_3a(L_WUET, k), "C.2-3a");

    short r;
    if (L_VentilatorDC == 1) {
        r = L_WaermepumpeVariante ? 1 : 0;
    } else {
        r = L_WaermepumpeVariante ? 3 : 2;
    }
    const double rest = q_h - q_L_g_WUE + q_h_n;
    if (L_Waermepumpe) {
        q_L_g_WP = wert(tab.GetTabC2_3d(r, k, rest), "C.2-3d");
    }
    if (L_Heizregister) {
        const short zeile = L_Waermepumpe ? r : short(L_WUET + 3);
        q_L_g_HR = wert(tab.GetTabC2_3f(zeile, k, rest), "C.2-3f");
    }

    q_L_d = 0.0;
    if (L_Kanalart > 1) {
        for (short i = 0; i < 3; ++i) {
            q_L_d += wert(tab.GetTabC2_2(i, short(L_Kanalart - 2), A_N), "C.2-2") *
                     L_KanalAnteil[i] * 0.01;
        }
    }
    q_L_ce = wert(tab.GetTabC2_1(L_UebergabeOhne, L_Regelung, L_AuslaesseInnenwand), "C.2-1");
    q_h_L = q_L_g_WUE + q_L_g_WP + q_L_g_HR - q_L_d - q_L_ce - q_h_n;

    e_L_g_WP = wert(tab.GetTabC2_3e(L_WUET), "C.2-3e");
    {
        // The boiler factor of the register's heat source; its own out-of-range report is not
        // passed on. Without a register the factor is shown only, and a missing table value
        // then hides it instead of making the step fail.
        THeizung heizung(A_N);
        const double e = heizung.GetTabC3_4b_oben(L_HeizregisterErzeuger, false);
        if (L_Heizregister) {
            e_L_g_HR = wert(tab.GetTabC2_3g(L_HeizregisterErzeuger, e), "C.3-4b");
        } else if (WertVorhanden(e)) {
            e_L_g_HR = tab.GetTabC2_3g(L_HeizregisterErzeuger, e);
            if (!WertVorhanden(e_L_g_HR)) {
                e_L_g_HR = 0.0;
            }
        }
    }

    q_L_E_WP = q_L_g_WP * e_L_g_WP;
    q_L_E_HR = q_L_g_HR * e_L_g_HR;
    q_L_E = q_L_E_WP + q_L_E_HR;

    // A factor of a part that is not present is shown only; without value it shows 0.
    f_P_L_WP = fP_KurzerSatz(L_WPEnergietraeger, fPStrom, L_WP_f_P);
    f_P_L_WP = L_Waermepumpe ? wert.Code(f_P_L_WP) : (WertVorhanden(f_P_L_WP) ? f_P_L_WP : 0.0);
    f_P_L_HR = fP_KurzerSatz(L_HeizregisterEnergietraeger, fPStrom, L_Heizregister_f_P);
    f_P_L_HR = L_Heizregister ? wert.Code(f_P_L_HR) : (WertVorhanden(f_P_L_HR) ? f_P_L_HR : 0.0);
    q_L_P_WP = f_P_L_WP * q_L_E_WP;
    q_L_P_HR = f_P_L_HR * q_L_E_HR;
    q_L_P = q_L_P_WP + q_L_P_HR;

    if (L_WUET == 0) {
        q_L_HE_Ventilator = wert(tab.GetTabC2_3c(L_VentilatorAbluft, k), "C.2-3c");
    } else {
        q_L_HE_Ventilator = wert(tab.GetTabC2_3b(L_VentilatorZuAbluft, k), "C.2-3b");
    }
    q_L_HE = q_L_HE_Ventilator;
    for (int i = 0; i < 4; ++i) {
        q_L_HE_Rest[i] = 0.0;
        q_L_HE += q_L_HE_Rest[i];
    }

    f_P_Strom_L = fPStrom;
    q_L_HE_P = fPStrom * q_L_HE;
    Q_L_E = q_L_E * A_N;
    Q_L_HE = q_L_HE * A_N;
    Q_L_P = (q_L_P + q_L_HE_P) * A_N;

    // The object's own flag also counts cells without value; out of range is only a value
    // held at the edge of a table.
    if (tab.Begrenzt_C2_2 || tab.Begrenzt_C2_3d || tab.Begrenzt_C2_3f) {
        TabV_BereichVerlassen[Methode(*this)] = 1;
    }
    Anlagenfehlwerte.GutschriftLFehlt = !WertVorhanden(q_h_L);
    if (ErgebnisseBereinigen(*this, BereichLueftung, Anlagenfehlwerte.OhneWert[TabVLueftung])) {
        Anlagenfehlwerte.TeilFehlt[TabVLueftung] = 1;
    }
}
