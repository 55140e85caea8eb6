/*
 * Sets the default climate of the moisture proof and resets the moisture result records of a
 * section. Each constructor zeroes its whole packed image first, then sets only the fields whose
 * start value is not zero.
 */
#include "model/physics/klima.h"

#include "platform/kern/text.h"

#include <cstring>

TKlima::TKlima() {
    std::memset(static_cast<void*>(this), 0, sizeof(TKlima));
    StandardDefinition();
}

void TKlima::StandardDefinition() {
    DiffusionsnachweisArt = 0;
    TauwasserGrenzeReduziert = 0;
    Theta_i_T = 20;
    Theta_i_V = 12;
    Theta_e_T = -10;
    Theta_e_V = 12;
    Theta_x1_T = 5;
    Theta_x2_T = -10;
    Theta_se_V = 12;
    Phi_i_T = 0.5;
    Phi_i_V = 0.7;
    Phi_e_T = 0.8;
    Phi_e_V = 0.7;
    t_T = 1440;
    t_V = 2160;
    Theta_se_V_Berechnen = 0;
    Eckformel = 1;
    std::memset(KlimaKommentar, 0, sizeof KlimaKommentar);
    // The resource text is loaded into the zeroed buffer, limited to the buffer's full size.
    LoadString(nullptr, 7612, KlimaKommentar, int(sizeof KlimaKommentar));
    std::memset(NachweisKommentar, 0, sizeof NachweisKommentar);
}

void TDiffusion::Neu() {
    std::memset(static_cast<void*>(this), 0, sizeof(TDiffusion));
    // -1 marks that neither period has a first or last condensation plane.
    ErsteTauebene[0] = ErsteTauebene[1] = -1;
    LetzteTauebene[0] = LetzteTauebene[1] = -1;
}

int16_t TDiffusion::Urteil(int i) const {
    int16_t u[5];
    // The five verdicts are read as one array from the packed bytes at VerdunstungZuKlein: 0
    // VerdunstungZuKlein, 1 TauwasserZuGross, 2 and 3 Reserve, 4 OberflaechenTauwasser. i must lie
    // in 0 to 4.
    std::memcpy(u, reinterpret_cast<const char*>(this) + offsetof(TDiffusion, VerdunstungZuKlein),
                sizeof u);
    return u[i];
}

void TDiffusion::UrteilSetzen(int i, int16_t wert) {
    int16_t u[5];
    std::memcpy(u, reinterpret_cast<const char*>(this) + offsetof(TDiffusion, VerdunstungZuKlein),
                sizeof u);
    // The whole array is written back, so the other four verdicts keep their values.
    u[i] = wert;
    std::memcpy(reinterpret_cast<char*>(this) + offsetof(TDiffusion, VerdunstungZuKlein), u,
                sizeof u);
}

void TTaupunkt::Init() {
    std::memset(static_cast<void*>(this), 0, sizeof(TTaupunkt));
    // Fall starts at 2, and -1 marks no first or last area in either period.
    Fall = 2;
    ErsteFlaeche[0] = ErsteFlaeche[1] = -1;
    LetzteFlaeche[0] = LetzteFlaeche[1] = -1;
}
