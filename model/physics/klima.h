#pragma once

// The climate of the moisture proof, the temperatures of the temperature profiles and the two
// moisture result records of a section. Packed images, embedded in stored records.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// Climate of the moisture proof; [T] condensation period, [V] evaporation period.
struct TKlima {
    int16_t DiffusionsnachweisArt;    // 0 compute, 1 fulfilled without calculation, 2 none
    int16_t TauwasserGrenzeReduziert; // non-zero: warning limit 0.5 kg/m² instead of 1.0
    double Theta_i_T;
    double Theta_i_V;
    double Theta_e_T;
    double Theta_e_V;
    double Theta_x1_T;
    double Theta_x2_T;
    double Theta_se_V; // outer surface temperature of the evaporation period when entered
    double Phi_i_T;
    double Phi_i_V;
    double Phi_e_T;
    double Phi_e_V;
    double t_T;                   // h
    double t_V;                   // h
    int16_t Theta_se_V_Berechnen; // non-zero: the outer surface temperature follows Theta_e_V
    int16_t Eckformel;            // 0 corner formula after Weber, non-zero after Schild et al.
    char KlimaKommentar[50];
    char NachweisKommentar[50];

    // The standard climate of the moisture proof.
    TKlima();
    void StandardDefinition();
};

// Temperatures of the winter and summer profiles, °C.
struct TTemperatur {
    double Theta_0 = 12;
    double Theta_se_hell = 25;
    double Theta_se_dunkel = 65;
    double Theta_e_Winter = -10;
    double Theta_e_Sommer = 12;
    double Theta_i_Winter = 20;
    double Theta_i_Sommer = 20;
};

// Moisture results of a section.
struct TDiffusion {
    double U_maxOberflaeche; // -1.0 when not computable
    double m_V;              // evaporable mass, kg/m²
    double m_W_T;            // condensate mass of the condensation period, kg/m²
    int16_t AnzahlTauebenen[2];
    int16_t ErsteTauebene[2];
    int16_t LetzteTauebene[2];
    // The five verdicts below form one array (Urteile()).
    int16_t VerdunstungZuKlein;
    int16_t TauwasserZuGross;
    int16_t Reserve[2];
    int16_t OberflaechenTauwasser;

    TDiffusion() { Neu(); }
    void Neu();
    int16_t Urteil(int i) const;
    void UrteilSetzen(int i, int16_t wert);
};

// Values of the condensation formulas shown with the Glaser diagram.
struct TTaupunkt {
    int16_t Fall; // case code 0 to 7
    int16_t ErsteFlaeche[2];
    int16_t LetzteFlaeche[2];
    int16_t Art[2]; // 1 plane, 2 zone
    double Z_i[2];
    double Z_e[2];
    double Z_iMitte[2];
    double Z_eMitte[2];
    double g_ein_T[2];
    double g_aus_T[2];
    double p_s_V[2];
    double g_ein_V[2];
    double g_aus_V[2];
    double t_V_innen[2];
    double t_V_aussen[2];
    double m_W_T[2];
    double Z_zwischen;
    int16_t ZweiTaupunkteFall;

    TTaupunkt() { Init(); }
    void Init();
};

#pragma pack(pop)

static_assert(sizeof(TKlima) == 212);
static_assert(offsetof(TKlima, DiffusionsnachweisArt) == 0);
static_assert(offsetof(TKlima, TauwasserGrenzeReduziert) == 2);
static_assert(offsetof(TKlima, Theta_i_T) == 4);
static_assert(offsetof(TKlima, Theta_i_V) == 12);
static_assert(offsetof(TKlima, Theta_e_T) == 20);
static_assert(offsetof(TKlima, Theta_e_V) == 28);
static_assert(offsetof(TKlima, Theta_x1_T) == 36);
static_assert(offsetof(TKlima, Theta_x2_T) == 44);
static_assert(offsetof(TKlima, Theta_se_V) == 52);
static_assert(offsetof(TKlima, Phi_i_T) == 60);
static_assert(offsetof(TKlima, Phi_i_V) == 68);
static_assert(offsetof(TKlima, Phi_e_T) == 76);
static_assert(offsetof(TKlima, Phi_e_V) == 84);
static_assert(offsetof(TKlima, t_T) == 92);
static_assert(offsetof(TKlima, t_V) == 100);
static_assert(offsetof(TKlima, Theta_se_V_Berechnen) == 108);
static_assert(offsetof(TKlima, Eckformel) == 110);
static_assert(offsetof(TKlima, KlimaKommentar) == 112);
static_assert(offsetof(TKlima, NachweisKommentar) == 162);

static_assert(sizeof(TTemperatur) == 56);
static_assert(offsetof(TTemperatur, Theta_0) == 0);
static_assert(offsetof(TTemperatur, Theta_se_hell) == 8);
static_assert(offsetof(TTemperatur, Theta_se_dunkel) == 16);
static_assert(offsetof(TTemperatur, Theta_e_Winter) == 24);
static_assert(offsetof(TTemperatur, Theta_e_Sommer) == 32);
static_assert(offsetof(TTemperatur, Theta_i_Winter) == 40);
static_assert(offsetof(TTemperatur, Theta_i_Sommer) == 48);

static_assert(sizeof(TDiffusion) == 46);
static_assert(offsetof(TDiffusion, U_maxOberflaeche) == 0);
static_assert(offsetof(TDiffusion, m_V) == 8);
static_assert(offsetof(TDiffusion, m_W_T) == 16);
static_assert(offsetof(TDiffusion, AnzahlTauebenen) == 24);
static_assert(offsetof(TDiffusion, ErsteTauebene) == 28);
static_assert(offsetof(TDiffusion, LetzteTauebene) == 32);
static_assert(offsetof(TDiffusion, VerdunstungZuKlein) == 36);
static_assert(offsetof(TDiffusion, TauwasserZuGross) == 38);
static_assert(offsetof(TDiffusion, Reserve) == 40);
static_assert(offsetof(TDiffusion, OberflaechenTauwasser) == 44);

static_assert(sizeof(TTaupunkt) == 216);
static_assert(offsetof(TTaupunkt, Fall) == 0);
static_assert(offsetof(TTaupunkt, ErsteFlaeche) == 2);
static_assert(offsetof(TTaupunkt, LetzteFlaeche) == 6);
static_assert(offsetof(TTaupunkt, Art) == 10);
static_assert(offsetof(TTaupunkt, Z_i) == 14);
static_assert(offsetof(TTaupunkt, Z_e) == 30);
static_assert(offsetof(TTaupunkt, Z_iMitte) == 46);
static_assert(offsetof(TTaupunkt, Z_eMitte) == 62);
static_assert(offsetof(TTaupunkt, g_ein_T) == 78);
static_assert(offsetof(TTaupunkt, g_aus_T) == 94);
static_assert(offsetof(TTaupunkt, p_s_V) == 110);
static_assert(offsetof(TTaupunkt, g_ein_V) == 126);
static_assert(offsetof(TTaupunkt, g_aus_V) == 142);
static_assert(offsetof(TTaupunkt, t_V_innen) == 158);
static_assert(offsetof(TTaupunkt, t_V_aussen) == 174);
static_assert(offsetof(TTaupunkt, m_W_T) == 190);
static_assert(offsetof(TTaupunkt, Z_zwischen) == 206);
static_assert(offsetof(TTaupunkt, ZweiTaupunkteFall) == 214);
