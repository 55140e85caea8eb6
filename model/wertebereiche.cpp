#include "model/wertebereiche.h"

#include "model/bauteil.h"
#include "model/dimlinie.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/projekt.h"
#include "model/sommer.h"
#include "model/physics/baustoff.h"
#include "model/physics/einfachbauteil.h"
#include "model/physics/schicht.h"
#include "platform/kern/text.h"
#include "utilities/zahleingabe.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// One table row: the field, how many doubles it holds, its range, the name the hint gives it and
// the range as the hint writes it.
#define STOFF(feld, min, max, name, was, text)                                                     \
    TWertebereich {                                                                                \
        offsetof(TBaustoffBild, feld), 1, min, max, name, text,                                    \
            "unmögliche " was ", zulässig sind " text                                              \
    }
#define BEREICH(Bild, feld, anzahl, min, max, name, text)                                          \
    TWertebereich {                                                                                \
        offsetof(Bild, feld), anzahl, min, max, name, text,                                        \
            "unmöglicher Wert " name ", zulässig sind " text                                       \
    }
// A share stored as a fraction of 1 that the user reads and types in percent (text in percent).
#define ANTEIL(Bild, feld, anzahl, name, text)                                                     \
    TWertebereich {                                                                                \
        offsetof(Bild, feld), anzahl, 0.0, 1.0, name, text,                                        \
            "unmöglicher Wert " name ", zulässig sind " text, 100.0                                \
    }

// Bounds shared by many tables.
// m², far above any building. Areas may be negative: a take-off may subtract, and the balance
// refuses a negative element area with its own message.
constexpr double Flaeche = 1e7;
constexpr double Volumen = 1e8;          // m³
constexpr double UWert = 20.0;           // W/(m²K), above single glazing and a bare metal sheet
constexpr double TempMin = -60.0;        // °C
constexpr double TempMax = 100.0;        // °C
constexpr double Stunden = 8760.0;       // h in a year
constexpr double Schichtdicke = 99999.0; // mm, as the layer table takes it
constexpr double LambdaMin = 0.001;      // W/(m·K), see `lambda` below

// Material values of a catalogue material and of a layer alike. The conductivity is checked
// apart (see BaustoffWertFalsch and SchichtWertFalsch).
const TWertebereich baustoff[] = {
    STOFF(Rohdichte, 0.0, 1e5, "Rohdichte", "Rohdichte", "0 bis 100000 kg/m³"),
    STOFF(muMin, 0.0, 1e9, "µ", "Diffusionswiderstandszahl µ", "0 bis 1000000000"),
    STOFF(muMax, 0.0, 1e9, "µ", "Diffusionswiderstandszahl µ", "0 bis 1000000000"),
    STOFF(Dicke, 0.0, Schichtdicke, "Dicke", "Dicke", "0 bis 99999 mm"),
    STOFF(c, 0.0, 1e5, "c", "Wärmekapazität c", "0 bis 100000 J/(kg·K)"),
    STOFF(s_dWert, 0.0, 1e9, "s_d", "Diffusionswiderstandszahl (s_d)", "0 bis 1000000000 m"),
    STOFF(g_TI, 0.0, 1.0, "g_TI", "Angabe g_TI", "0 bis 1"),
    STOFF(Alpha, 0.0, 1.0, "alpha", "Angabe alpha", "0 bis 1"),
    STOFF(R_w, 0.0, 1000.0, "R_w", "Angabe R_w", "0 bis 1000 dB"),
};
// The conductivity of a material, when it has one (lambda = 0: a system material, which carries
// its resistance instead, or a material whose lambda the user has still to set; the chooser warns
// and the balance refuses such a layer). No building material conducts less than a few
// thousandths (vacuum insulation panels, about 0.004 W/(m·K); still air 0.025), so 0.001 leaves
// room for every real one and keeps out a typing slip of a few zeros, which would make the wall
// of any building pass. A system material is stored with lambda = d / R and meets the same bound.
// The upper bound lies far above any metal.
const TWertebereich lambda[] = {
    STOFF(Lambda, LambdaMin, 1e6, "lambda", "Wärmeleitfähigkeit lambda",
          "0 oder 0,001 bis 1000000 W/(m·K)"),
};

const TWertebereich bauteiltyp[] = {
    BEREICH(TRBauteilAbbild, R_si, 1, 0.0, 1.0, "R_si", "0 bis 1 m²K/W"),
    BEREICH(TRBauteilAbbild, R_se, 1, 0.0, 1.0, "R_se", "0 bis 1 m²K/W"),
    BEREICH(TRBauteilAbbild, Klima.Theta_i_T, 1, TempMin, TempMax, "Theta_i,T", "-60 bis 100 °C"),
    BEREICH(TRBauteilAbbild, Klima.Theta_i_V, 1, TempMin, TempMax, "Theta_i,V", "-60 bis 100 °C"),
    BEREICH(TRBauteilAbbild, Klima.Theta_e_T, 1, TempMin, TempMax, "Theta_e,T", "-60 bis 100 °C"),
    BEREICH(TRBauteilAbbild, Klima.Theta_e_V, 1, TempMin, TempMax, "Theta_e,V", "-60 bis 100 °C"),
    BEREICH(TRBauteilAbbild, Klima.Theta_x1_T, 1, TempMin, TempMax, "Theta_x1,T", "-60 bis 100 °C"),
    BEREICH(TRBauteilAbbild, Klima.Theta_x2_T, 1, TempMin, TempMax, "Theta_x2,T", "-60 bis 100 °C"),
    BEREICH(TRBauteilAbbild, Klima.Theta_se_V, 1, TempMin, TempMax, "Theta_se,V", "-60 bis 100 °C"),
    ANTEIL(TRBauteilAbbild, Klima.Phi_i_T, 1, "phi_i,T", "0 bis 100 %"),
    ANTEIL(TRBauteilAbbild, Klima.Phi_i_V, 1, "phi_i,V", "0 bis 100 %"),
    ANTEIL(TRBauteilAbbild, Klima.Phi_e_T, 1, "phi_e,T", "0 bis 100 %"),
    ANTEIL(TRBauteilAbbild, Klima.Phi_e_V, 1, "phi_e,V", "0 bis 100 %"),
    BEREICH(TRBauteilAbbild, Klima.t_T, 1, 0.0, Stunden, "t_T", "0 bis 8760 h"),
    BEREICH(TRBauteilAbbild, Klima.t_V, 1, 0.0, Stunden, "t_V", "0 bis 8760 h"),
    BEREICH(TRBauteilAbbild, Temperaturen.Theta_0, 1, TempMin, TempMax, "Theta_0",
            "-60 bis 100 °C"),
    BEREICH(TRBauteilAbbild, Temperaturen.Theta_se_hell, 1, TempMin, TempMax, "Theta_se (hell)",
            "-60 bis 100 °C"),
    BEREICH(TRBauteilAbbild, Temperaturen.Theta_se_dunkel, 1, TempMin, TempMax, "Theta_se (dunkel)",
            "-60 bis 100 °C"),
    BEREICH(TRBauteilAbbild, Temperaturen.Theta_e_Winter, 1, TempMin, TempMax, "Theta_e (Winter)",
            "-60 bis 100 °C"),
    BEREICH(TRBauteilAbbild, Temperaturen.Theta_e_Sommer, 1, TempMin, TempMax, "Theta_e (Sommer)",
            "-60 bis 100 °C"),
    BEREICH(TRBauteilAbbild, Temperaturen.Theta_i_Winter, 1, TempMin, TempMax,
            "Innentemperatur (Winter)", "-60 bis 100 °C"),
    BEREICH(TRBauteilAbbild, Temperaturen.Theta_i_Sommer, 1, TempMin, TempMax,
            "Innentemperatur (Sommer)", "-60 bis 100 °C"),
};

const TWertebereich flaechenanteil[] = {
    BEREICH(TEinfachBauteilRest, Flaechenanteil, 1, 0.0, 100.0, "Flächenanteil", "0 bis 100 %"),
    BEREICH(TEinfachBauteilRest, g_TI, 1, 0.0, 1.0, "g_TI", "0 bis 1"),
    BEREICH(TEinfachBauteilRest, Alpha, 1, 0.0, 1.0, "alpha", "0 bis 1"),
};
// The U-value of a section entered directly (without layers).
const TWertebereich direktesU[] = {
    BEREICH(TEinfachBauteilRest, U, 1, 0.0, UWert, "U", "0 bis 20 W/(m²K)"),
};

const TWertebereich fenstertyp[] = {
    BEREICH(TRFensterAbbild, g, 1, 0.0, 1.0, "g", "0 bis 1"),
    BEREICH(TRFensterAbbild, Rahmenanteil, 1, 0.0, 100.0, "Rahmenanteil", "0 bis 100 %"),
    BEREICH(TRFensterAbbild, U_f, 1, 0.0, UWert, "U_f", "0 bis 20 W/(m²K)"),
    BEREICH(TRFensterAbbild, U_g, 1, 0.0, UWert, "U_g", "0 bis 20 W/(m²K)"),
    BEREICH(TRFensterAbbild, U_gTabelleEN10077, 1, 0.0, UWert, "U_g", "0 bis 20 W/(m²K)"),
    BEREICH(TRFensterAbbild, U_gTabelleDIN4108, 1, 0.0, UWert, "U_g", "0 bis 20 W/(m²K)"),
    ANTEIL(TRFensterAbbild, Glasanteil, 1, "Glasanteil", "0 bis 100 %"),
    BEREICH(TRFensterAbbild, Psi, 1, 0.0, 1.0, "Psi", "0 bis 1 W/(m·K)"),
    BEREICH(TRFensterAbbild, U_gMassnahme, 1, 0.0, UWert, "U_g", "0 bis 20 W/(m²K)"),
    BEREICH(TRFensterAbbild, U_w, 1, 0.0, UWert, "U_w", "0 bis 20 W/(m²K)"),
};

const TWertebereich bauteil[] = {
    BEREICH(TPBauteilAbbild, A_Brutto, 1, -Flaeche, Flaeche, "A (brutto)",
            "-10000000 bis 10000000 m²"),
    BEREICH(TPBauteilAbbild, A, 1, -Flaeche, Flaeche, "A", "-10000000 bis 10000000 m²"),
    BEREICH(TPBauteilAbbild, F_x, 2, 0.0, 10.0, "F_x", "0 bis 10"),
    BEREICH(TPBauteilAbbild, A_TWD, 1, -Flaeche, Flaeche, "A_TWD", "-10000000 bis 10000000 m²"),
};

const TWertebereich fenster[] = {
    BEREICH(TPFensterAbbild, A_Brutto, 1, -Flaeche, Flaeche, "A (brutto)",
            "-10000000 bis 10000000 m²"),
    BEREICH(TPFensterAbbild, A, 1, -Flaeche, Flaeche, "A", "-10000000 bis 10000000 m²"),
    BEREICH(TPFensterAbbild, Neigung, 1, 0.0, 180.0, "Neigung", "0 bis 180°"),
    BEREICH(TPFensterAbbild, F_C1, 1, 0.0, 1.0, "F_C", "0 bis 1"),
    BEREICH(TPFensterAbbild, F_C2, 1, 0.0, 1.0, "F_C", "0 bis 1"),
    BEREICH(TPFensterAbbild, F_h, 1, 0.0, 1.0, "F_h", "0 bis 1"),
    BEREICH(TPFensterAbbild, F_o, 1, 0.0, 1.0, "F_o", "0 bis 1"),
    BEREICH(TPFensterAbbild, F_f, 1, 0.0, 1.0, "F_f", "0 bis 1"),
    BEREICH(TPFensterAbbild, Winkel_hof, 3, 0.0, 90.0, "Winkel alpha (Hof)", "0 bis 90°"),
    BEREICH(TPFensterAbbild, F_S, 1, 0.0, 1.0, "F_S", "0 bis 1"),
    BEREICH(TPFensterAbbild, F_C, 1, 0.0, 1.0, "F_C", "0 bis 1"),
    BEREICH(TPFensterAbbild, F_W, 1, 0.0, 1.0, "F_W", "0 bis 1"),
    BEREICH(TPFensterAbbild, l_g, 1, 0.0, 1e6, "l_g", "0 bis 1000000 m"),
    BEREICH(TPFensterAbbild, DeltaU, 1, -UWert, UWert, "DeltaU", "-20 bis 20 W/(m²K)"),
    BEREICH(TPFensterAbbild, F_x, 2, 0.0, 10.0, "F_x", "0 bis 10"),
};

const TWertebereich fassade[] = {
    BEREICH(TFassadeAbbild, Neigung, 1, 0.0, 180.0, "Neigung", "0 bis 180°"),
    BEREICH(TFassadeAbbild, F_f, 1, 0.0, 1.0, "F_f", "0 bis 1"),
    BEREICH(TFassadeAbbild, F_C1, 1, 0.0, 1.0, "F_C", "0 bis 1"),
    BEREICH(TFassadeAbbild, F_C2, 1, 0.0, 1.0, "F_C", "0 bis 1"),
    BEREICH(TFassadeAbbild, F_S, 3, 0.0, 1.0, "F_S", "0 bis 1"),
    BEREICH(TFassadeAbbild, Winkel_hof, 3, 0.0, 90.0, "Winkel alpha (Hof)", "0 bis 90°"),
    BEREICH(TFassadeAbbild, U_Vorhangfassade, 1, 0.0, UWert, "U (Vorhangfassade)",
            "0 bis 20 W/(m²K)"),
    BEREICH(TFassadeAbbild, Lambda_Erdreich, 1, 0.0, 100.0, "lambda (Erdreich)",
            "0 bis 100 W/(m·K)"),
    BEREICH(TFassadeAbbild, rhoc_Erdreich, 1, 0.0, 100.0, "rho·c (Erdreich)", "0 bis 100 MJ/(m³K)"),
    BEREICH(TFassadeAbbild, z_Bodenplatte, 1, 0.0, 1000.0, "z", "0 bis 1000 m"),
    BEREICH(TFassadeAbbild, Umfang, 1, 0.0, 1e6, "P", "0 bis 1000000 m"),
    BEREICH(TFassadeAbbild, w_Wand, 1, 0.0, 1000.0, "w", "0 bis 1000 m"),
    BEREICH(TFassadeAbbild, D_Randdaemmung, 1, 0.0, 1e4, "D (Randdämmung)", "0 bis 10000"),
    BEREICH(TFassadeAbbild, Lambda_Randdaemmung, 1, 0.0, 100.0, "lambda (Randdämmung)",
            "0 bis 100 W/(m·K)"),
    BEREICH(TFassadeAbbild, d_Randdaemmung, 1, 0.0, 1e4, "d (Randdämmung)", "0 bis 10000"),
    BEREICH(TFassadeAbbild, epsilon_Lueftung, 1, 0.0, 1000.0, "epsilon", "0 bis 1000"),
    BEREICH(TFassadeAbbild, v_Wind, 1, 0.0, 1000.0, "v", "0 bis 1000 m/s"),
    BEREICH(TFassadeAbbild, h_Bodenplatte, 1, 0.0, 1000.0, "h", "0 bis 1000 m"),
    BEREICH(TFassadeAbbild, f_w, 1, 0.0, 1.0, "f_w", "0 bis 1"),
    BEREICH(TFassadeAbbild, U_WandKriechkeller, 1, 0.0, UWert, "U (Wand Kriechkeller)",
            "0 bis 20 W/(m²K)"),
    BEREICH(TFassadeAbbild, R_Kriechkeller, 1, 0.0, 1e4, "R (Kriechkeller)", "0 bis 10000 m²K/W"),
    BEREICH(TFassadeAbbild, A_G, 1, -Flaeche, Flaeche, "A_G", "-10000000 bis 10000000 m²"),
    BEREICH(TFassadeAbbild, A_Erdreichwand, 1, -Flaeche, Flaeche, "A (erdberührte Wand)",
            "-10000000 bis 10000000 m²"),
    BEREICH(TFassadeAbbild, n_Keller, 1, 0.0, 1000.0, "n (Keller)", "0 bis 1000 1/h"),
    BEREICH(TFassadeAbbild, V_Keller, 1, 0.0, Volumen, "V (Keller)", "0 bis 100000000 m³"),
    BEREICH(TFassadeAbbild, U_wKeller, 1, 0.0, UWert, "U_w (Keller)", "0 bis 20 W/(m²K)"),
    BEREICH(TFassadeAbbild, U_fKeller, 1, 0.0, UWert, "U_f (Keller)", "0 bis 20 W/(m²K)"),
    BEREICH(TFassadeAbbild, V_Glasvorbau, 1, 0.0, Volumen, "V (Glasvorbau)", "0 bis 100000000 m³"),
    BEREICH(TFassadeAbbild, n_Glasvorbau, 1, 0.0, 1000.0, "n (Glasvorbau)", "0 bis 1000 1/h"),
    BEREICH(TFassadeAbbild, F_S_Glasvorbau, 1, 0.0, 1.0, "F_S (Glasvorbau)", "0 bis 1"),
    BEREICH(TFassadeAbbild, F_C_Glasvorbau, 1, 0.0, 1.0, "F_C (Glasvorbau)", "0 bis 1"),
    BEREICH(TFassadeAbbild, A_Verglasung_Glasvorbau, 1, -Flaeche, Flaeche, "A (Verglasung)",
            "-10000000 bis 10000000 m²"),
    BEREICH(TFassadeAbbild, Rahmenanteil_Glasvorbau, 1, 0.0, 100.0, "Rahmenanteil (Glasvorbau)",
            "0 bis 100 %"),
    BEREICH(TFassadeAbbild, U_Glasvorbau, 1, 0.0, UWert, "U (Glasvorbau)", "0 bis 20 W/(m²K)"),
    BEREICH(TFassadeAbbild, g_Glasvorbau, 1, 0.0, 1.0, "g (Glasvorbau)", "0 bis 1"),
    BEREICH(TFassadeAbbild, A_Boden_Glasvorbau, 1, -Flaeche, Flaeche, "A (Boden Glasvorbau)",
            "-10000000 bis 10000000 m²"),
    BEREICH(TFassadeAbbild, U_Boden_Glasvorbau, 1, 0.0, UWert, "U (Boden Glasvorbau)",
            "0 bis 20 W/(m²K)"),
    BEREICH(TFassadeAbbild, alpha_Boden, 1, 0.0, 1.0, "alpha (Boden)", "0 bis 1"),
    BEREICH(TFassadeAbbild, alpha_Trennwand, 1, 0.0, 1.0, "alpha (Trennwand)", "0 bis 1"),
};

const TWertebereich sommerfenster[] = {
    BEREICH(TSWFensterAbbild, g, 1, 0.0, 1.0, "g", "0 bis 1"),
    BEREICH(TSWFensterAbbild, Neigung, 1, 0.0, 180.0, "Neigung", "0 bis 180°"),
    ANTEIL(TSWFensterAbbild, Glasanteil, 1, "Glasanteil", "0 bis 100 %"),
    BEREICH(TSWFensterAbbild, A, 1, -Flaeche, Flaeche, "A", "-10000000 bis 10000000 m²"),
    BEREICH(TSWFensterAbbild, F_C, 1, 0.0, 1.0, "F_C", "0 bis 1"),
};

const TWertebereich sommerraum[] = {
    BEREICH(TSWRaumAbbild, A_G_A1, 1, -Flaeche, Flaeche, "A_G", "-10000000 bis 10000000 m²"),
    BEREICH(TSWRaumAbbild, A_Wand_A1, 1, -Flaeche, Flaeche, "A (Wand)",
            "-10000000 bis 10000000 m²"),
    BEREICH(TSWRaumAbbild, A_Dach_A1, 1, -Flaeche, Flaeche, "A (Dach)",
            "-10000000 bis 10000000 m²"),
    BEREICH(TSWRaumAbbild, A_HF, 1, -Flaeche, Flaeche, "A_HF", "-10000000 bis 10000000 m²"),
};

const TWertebereich variante[] = {
    BEREICH(TProjektDaten, c_wirk, 1, 0.0, 1000.0, "c_wirk", "0 bis 1000 Wh/(m³K)"),
    BEREICH(TProjektDaten, c_wirkNA, 1, 0.0, 1000.0, "c_wirk", "0 bis 1000 Wh/(m³K)"),
    BEREICH(TProjektDaten, H_WB_Eingabe, 1, -1e7, 1e7, "H_WB", "-10000000 bis 10000000 W/K"),
    BEREICH(TProjektDaten, Passivhaus_Grenzwert, 1, 0.0, 1e4, "Grenzwert (Passivhaus)",
            "0 bis 10000"),
    BEREICH(TProjektDaten, Niedrigenergiehaus_Prozent, 1, 0.0, 1000.0,
            "Anteil (Niedrigenergiehaus)", "0 bis 1000 %"),
    BEREICH(TProjektDaten, AusweisErneuerbarAnteil, 1, 0.0, 100.0, "Anteil erneuerbarer Energien",
            "0 bis 100 %"),
    BEREICH(TProjektDaten, eP_Eingabe, 1, -1.0, 100.0, "e_P", "-1 bis 100"),
    BEREICH(TProjektDaten, Q_P_Zuschlag, 1, -100.0, 1000.0, "Zuschlag auf Q_P", "-100 bis 1000 %"),
    BEREICH(TProjektDaten, A_N_Eingabe, 1, -Flaeche, Flaeche, "A_N", "-10000000 bis 10000000 m²"),
    BEREICH(TProjektDaten, q_h_Eingabe, 1, 0.0, 1e5, "q_h", "0 bis 100000 kWh/(m²a)"),
    BEREICH(TProjektDaten, AnteilLueftungsanlage, 1, 0.0, 100.0, "Anteil der Lüftungsanlage",
            "0 bis 100 %"),
    BEREICH(TProjektDaten, WRG_Kennwert, 1, -1.0, 100.0, "Kennwert der Wärmerückgewinnung",
            "-1 bis 100"),
    BEREICH(TProjektDaten, eta_WRG, 1, 0.0, 1.0, "eta_WRG", "0 bis 1"),
    // The sum of the volume lines; below 0 when they subtract more than they add, which the
    // balance refuses with its own message.
    BEREICH(TProjektDaten, V_e, 1, -Volumen, Volumen, "V_e", "-100000000 bis 100000000 m³"),
};

// The value of one line of the take-off dialog, typed into its cell or computed from its formula:
// what the cell takes. Lines may subtract; their sum is the variant's V_e or the placed
// element's A, which their own ranges bound.
constexpr double Masslinie = 999999.99;
const TWertebereich masslinie[] = {
    BEREICH(TDimVolumenAbbild, Wert, 1, -Masslinie, Masslinie, "Volumen",
            "-999999,99 bis 999999,99 m³"),
};
const TWertebereich flaechenlinie[] = {
    BEREICH(TDimVolumenAbbild, Wert, 1, -Masslinie, Masslinie, "Fläche",
            "-999999,99 bis 999999,99 m²"),
};

const TWertebereich projektdaten[] = {
    BEREICH(TGesamtProjektDaten, KfWFaktor_f, 6, 0.0, KfWFaktorMax, "CO2-Faktor",
            "0 bis 100 kg/kWh"),
    BEREICH(TGesamtProjektDaten, KfWDeckungsanteil, 6, 0.0, KfWAnteilMax, "Deckungsanteil",
            "0 bis 100 %"),
    BEREICH(TGesamtProjektDaten, KfWPhotovoltaikLeistung, 2, 0.0, KfWLeistungMax,
            "Leistung (Photovoltaik)", "0 bis 1000000 kW"),
    // Computed as -400 kg/kW times the power over A_N = 0.32 V_e: up to 1e6 kW on the smallest
    // volume the comparison takes (0.01 m³) gives -1.25e11.
    BEREICH(TGesamtProjektDaten, KfWPhotovoltaikGutschrift, 2, -1e12, 1e4,
            "Gutschrift (Photovoltaik)", "-1000000000000 bis 10000 kg/(m²a)"),
};

#undef ANTEIL
#undef BEREICH
#undef STOFF

} // namespace

bool WertReparierbar(double x) {
    return WertMoeglich(x, -ReparaturGrenze, ReparaturGrenze);
}

bool WertMoeglich(double x, double min, double max) {
    // The same test as the input fields': zero is a value, anything closer to it than the
    // smallest normal number is not.
    return ZahlMoeglich(x, min, max);
}

const TWertebereich* BereichVon(std::span<const TWertebereich> tabelle, std::size_t versatz) {
    for (const TWertebereich& b : tabelle)
        if (b.Versatz == versatz)
            return &b;
    return nullptr;
}

const TWertebereich& LambdaBereich() {
    return lambda[0];
}

std::string BereichEinheit(const TWertebereich& b) {
    const std::string text = b.Bereich;
    const std::size_t bis = text.rfind(" bis ");
    if (bis == std::string::npos)
        return "";
    const std::size_t ende = text.find_first_not_of("0123456789,-", bis + 5);
    return ende == std::string::npos ? "" : text.substr(ende);
}

const char* WerteFalsch(const void* abbild, std::span<const TWertebereich> tabelle,
                        TWertFund* fund) {
    const auto* bytes = static_cast<const unsigned char*>(abbild);
    for (const TWertebereich& b : tabelle)
        for (int i = 0; i < b.Anzahl; ++i) {
            double x;
            std::memcpy(&x, bytes + b.Versatz + std::size_t(i) * sizeof(double), sizeof x);
            if (WertMoeglich(x, b.Min, b.Max))
                continue;
            if (fund) {
                fund->Zeile = &b;
                fund->Wert = x;
                // What the readers repair (WerteBegrenzen, LambdaBegrenzen): the material
                // values of a layer are refused, but for a conductivity below its lower bound.
                if (tabelle.data() == baustoff)
                    fund->Reparierbar = false;
                else if (tabelle.data() == lambda)
                    fund->Reparierbar = x > 0.0 && x < LambdaMin && WertReparierbar(x);
                else
                    fund->Reparierbar = WertReparierbar(x);
            }
            return b.Hinweis;
        }
    return nullptr;
}

std::span<const TWertebereich> BaustoffBereiche() {
    return baustoff;
}
std::span<const TWertebereich> SchichtBereiche() {
    return baustoff;
}
std::span<const TWertebereich> BauteiltypBereiche() {
    return bauteiltyp;
}
std::span<const TWertebereich> FlaechenanteilBereiche() {
    return flaechenanteil;
}
std::span<const TWertebereich> DirektesUBereiche() {
    return direktesU;
}
std::span<const TWertebereich> FenstertypBereiche() {
    return fenstertyp;
}
std::span<const TWertebereich> BauteilBereiche() {
    return bauteil;
}
std::span<const TWertebereich> FensterBereiche() {
    return fenster;
}
std::span<const TWertebereich> FassadeBereiche() {
    return fassade;
}
std::span<const TWertebereich> SommerfensterBereiche() {
    return sommerfenster;
}
std::span<const TWertebereich> SommerraumBereiche() {
    return sommerraum;
}
std::span<const TWertebereich> VarianteBereiche() {
    return variante;
}
std::span<const TWertebereich> MasslinieBereiche() {
    return masslinie;
}
std::span<const TWertebereich> FlaechenlinieBereiche() {
    return flaechenlinie;
}
std::span<const TWertebereich> ProjektdatenBereiche() {
    return projektdaten;
}

const char* BaustoffWertFalsch(const TBaustoffBild& b, TWertFund* fund) {
    if (const char* h = WerteFalsch(&b, baustoff, fund))
        return h;
    return b.Lambda == 0.0 ? nullptr : WerteFalsch(&b, lambda, fund);
}

const char* SchichtWertFalsch(const TBaustoffBild& s, TWertFund* fund) {
    return BaustoffWertFalsch(s, fund);
}

const char* BauteiltypWertFalsch(const TRBauteil& t, TWertFund* fund) {
    if (const char* h = WerteFalsch(&t.Abbild(), bauteiltyp, fund))
        return h;
    for (const TEinfachBauteil* e : t.Flaechenanteile) {
        const TEinfachBauteilRest& rest = *e;
        if (const char* h = WerteFalsch(&rest, flaechenanteil, fund))
            return h;
        if (e->OhneSchichten)
            if (const char* h = WerteFalsch(&rest, direktesU, fund))
                return h;
        for (const TSchicht* s : *e->Schichten)
            if (const char* h = SchichtWertFalsch(*s, fund))
                return h;
    }
    return nullptr;
}

const char* FenstertypWertFalsch(const TRFensterAbbild& f, TWertFund* fund) {
    return WerteFalsch(&f, fenstertyp, fund);
}
const char* BauteilWertFalsch(const TPBauteilAbbild& b, TWertFund* fund) {
    return WerteFalsch(&b, bauteil, fund);
}
const char* FensterWertFalsch(const TPFensterAbbild& f, TWertFund* fund) {
    return WerteFalsch(&f, fenster, fund);
}
const char* FassadeWertFalsch(const TFassadeAbbild& f, TWertFund* fund) {
    return WerteFalsch(&f, fassade, fund);
}
const char* SommerfensterWertFalsch(const TSWFensterAbbild& f, TWertFund* fund) {
    return WerteFalsch(&f, sommerfenster, fund);
}
const char* SommerraumWertFalsch(const TSWRaumAbbild& r, TWertFund* fund) {
    return WerteFalsch(&r, sommerraum, fund);
}
const char* VarianteWertFalsch(const TProjektDaten& v, TWertFund* fund) {
    return WerteFalsch(&v, variante, fund);
}
const char* MasslinieWertFalsch(const TDimVolumenAbbild& m, TWertFund* fund) {
    return WerteFalsch(&m, masslinie, fund);
}
const char* FlaechenlinieWertFalsch(const TDimVolumenAbbild& m, TWertFund* fund) {
    return WerteFalsch(&m, flaechenlinie, fund);
}
const char* ProjektdatenWertFalsch(const TGesamtProjektDaten& p, TWertFund* fund) {
    return WerteFalsch(&p, projektdaten, fund);
}

namespace {

// A number as the notice writes it: up to six significant digits, decimal comma.
std::string Zahl(double x) {
    char puffer[40];
    std::snprintf(puffer, sizeof puffer, "%.6g", x);
    std::string t = puffer;
    for (char& c : t)
        if (c == '.')
            c = ',';
    return t;
}

// A value read from a file as a notice names it: a number, or what it is when it is none.
std::string GelesenerWert(double x) {
    if (std::isnan(x))
        return "(keine Zahl)";
    if (std::isinf(x))
        return x > 0 ? "(unendlich)" : "(minus unendlich)";
    return Zahl(x);
}

// The first value of the image outside its range, as BaustoffWertFalschText words it (UTF-8).
std::string FalschText(const void* abbild, std::span<const TWertebereich> tabelle) {
    const auto* bytes = static_cast<const unsigned char*>(abbild);
    for (const TWertebereich& b : tabelle)
        for (int i = 0; i < b.Anzahl; ++i) {
            double x;
            std::memcpy(&x, bytes + b.Versatz + std::size_t(i) * sizeof(double), sizeof x);
            if (WertMoeglich(x, b.Min, b.Max))
                continue;
            // A subnormal number may lie between the bounds as written: it is refused for
            // being too near 0, and the notice says so.
            if (std::isfinite(x) && x != 0.0 && std::fabs(x) < DBL_MIN && x >= b.Min && x <= b.Max)
                return std::string(b.Name) + " " + GelesenerWert(x) +
                       " ist zu nahe an 0, um damit zu rechnen (zulässig sind " + b.Bereich + ")";
            return std::string(b.Name) + " " + GelesenerWert(x) + " liegt außerhalb von " +
                   b.Bereich;
        }
    return {};
}

std::string BaustoffFalschText(const TBaustoffBild& b) {
    std::string t = FalschText(&b, baustoff);
    if (t.empty() && b.Lambda != 0.0)
        t = FalschText(&b, lambda);
    return t;
}

} // namespace

std::string BaustoffWertFalschText(const TBaustoffBild& b) {
    return Utf8NachAnsi(BaustoffFalschText(b));
}

std::string FenstertypWertFalschText(const TRFensterAbbild& f) {
    return Utf8NachAnsi(FalschText(&f, fenstertyp));
}

std::string BauteiltypWertFalschText(const TRBauteil& t) {
    std::string text = FalschText(&t.Abbild(), bauteiltyp);
    int bereich = 0;
    for (const TEinfachBauteil* e : t.Flaechenanteile) {
        if (!text.empty())
            break;
        ++bereich;
        const std::string wo = "Bereich " + std::to_string(bereich) + ": ";
        const TEinfachBauteilRest& rest = *e;
        text = FalschText(&rest, flaechenanteil);
        if (text.empty() && e->OhneSchichten)
            text = FalschText(&rest, direktesU);
        int schicht = 0;
        for (const TSchicht* s : *e->Schichten) {
            if (!text.empty())
                break;
            ++schicht;
            const std::string f = BaustoffFalschText(*s);
            if (!f.empty())
                text = "Schicht " + std::to_string(schicht) + ": " + f;
        }
        if (!text.empty())
            text = wo + text;
    }
    return Utf8NachAnsi(text);
}

bool WerteBegrenzen(void* abbild, std::span<const TWertebereich> tabelle, const std::string& wo,
                    std::vector<std::string>* meldungen) {
    auto* bytes = static_cast<unsigned char*>(abbild);
    bool geaendert = false;
    for (const TWertebereich& b : tabelle)
        for (int i = 0; i < b.Anzahl; ++i) {
            unsigned char* ort = bytes + b.Versatz + std::size_t(i) * sizeof(double);
            double x;
            std::memcpy(&x, ort, sizeof x);
            if (!WertReparierbar(x) || WertMoeglich(x, b.Min, b.Max))
                continue;
            const double neu = x < b.Min ? b.Min : b.Max;
            std::memcpy(ort, &neu, sizeof neu);
            geaendert = true;
            if (meldungen)
                // In the user's unit, as the range is written, and as the user writes a number.
                meldungen->push_back(
                    wo + ": " +
                    Utf8NachAnsi(std::string(b.Name) + " " + ZahlFuerMeldung(x * b.Anzeige) +
                                 BereichEinheit(b) + " lag außerhalb von " + b.Bereich +
                                 " und ist jetzt " + ZahlFuerMeldung(neu * b.Anzeige) +
                                 BereichEinheit(b) + "."));
        }
    return geaendert;
}

bool LambdaBegrenzen(TBaustoffBild& b, const std::string& wo, std::vector<std::string>* meldungen) {
    // Only a positive value below the bound: 0 means "not given", and a negative or no number
    // is damage, which the check refuses.
    if (!(b.Lambda > 0.0 && b.Lambda < LambdaMin) || !WertReparierbar(b.Lambda))
        return false;
    return WerteBegrenzen(&b, lambda, wo, meldungen);
}

bool BauteiltypWerteBegrenzen(TRBauteil& t, const std::string& wo,
                              std::vector<std::string>* meldungen) {
    bool geaendert = WerteBegrenzen(static_cast<TRBauteilAbbild*>(&t), bauteiltyp, wo, meldungen);
    int bereich = 0;
    for (TEinfachBauteil* e : t.Flaechenanteile) {
        ++bereich;
        const std::string woBereich = wo + ", Bereich " + std::to_string(bereich);
        TEinfachBauteilRest& rest = *e;
        geaendert = WerteBegrenzen(&rest, flaechenanteil, woBereich, meldungen) || geaendert;
        if (e->OhneSchichten)
            geaendert = WerteBegrenzen(&rest, direktesU, woBereich, meldungen) || geaendert;
        // The material values of a layer are not repaired (a layer with an impossible one is
        // refused, as a catalogue refuses it), but for a conductivity below the lower bound.
        int schicht = 0;
        for (TSchicht* s : *e->Schichten) {
            ++schicht;
            geaendert = LambdaBegrenzen(*s, woBereich + ", Schicht " + std::to_string(schicht),
                                        meldungen) ||
                        geaendert;
        }
    }
    // The reader computed the temperature profiles from the values as they were.
    if (geaendert)
        for (TEinfachBauteil* e : t.Flaechenanteile)
            e->TemperaturVerlauf(t.Temperaturen, t.R_si, t.R_se, 0);
    return geaendert;
}
