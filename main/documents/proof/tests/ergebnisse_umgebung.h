// Stored results for the requirement pages of the proof: a new residential building with a
// plausible balance, and seeded random results. The pages print these values as they stand.
#pragma once

#include "nachweis_umgebung.h"

#include "main/documents/proof/anforderungen.h"
#include "model/bauteil.h"
#include "model/pbauteil.h"
#include "model/waermebedarf.h"
#include "utilities/odiruzi.h"

#include <cstring>
#include <random>
#include <regex>

// A new residential building after the monthly method, every requirement met.
inline void BeispielErgebnisse(TProjekt& v) {
    ErgebnisseGehoerenZuPlatziertem(v, 320.5);
    NachweisfallSetzen(v, 0);
    v.Nutzung = 0;
    v.NormaleInnentemperatur = 1;
    v.VereinfachtesVerfahren = 0;
    v.Verfahrensindex = 0;
    v.Jahresspalte = 12;
    v.A_Bauteile = 320.5;
    v.A_Fenster = 45.25;
    v.V_e = 520.0;
    v.A_N = 166.4;
    v.f_Fenster = 0.25;
    v.Q_h[12] = 12345.67;
    v.Q_h[13] = 13001.5;
    v.Q_W = 2080.0;
    v.e_P[0] = 1.234;
    v.e_P[1] = 1.3;
    v.e_P_Anzeige = 1.234;
    v.Q_P[0] = 17801.67;
    v.Q_P[1] = 19606.0;
    v.Q_P_Flaeche[0] = 106.98;
    v.Q_P_Volumen[0] = 34.23;
    v.Q_P_Flaeche_max = 128.44;
    v.Q_P_Volumen_max = 31.5;
    v.Q_P_Reserve = 0;
    v.H_T_Strich[0] = 0.412;
    v.H_T_Strich[1] = 0.43;
    v.H_T_Strich_max = 0.618;
    v.StatusQ_P[0] = v.StatusQ_P[1] = 1;
    v.StatusH_T[0] = v.StatusH_T[1] = 1;
    v.StatusWerte[0] = v.StatusWerte[1] = 1;
    v.NachweisErfuellt = 1;
    v.AnforderungenErfuellt = 1;
    v.H_T_ohneWB[0] = 140.25;
    v.H_T[0] = 158.53;
    v.H_V[0] = 60.14;
    const double gruppen[6] = {61.2, 40.1, 22.5, 16.45, 0, 0};
    for (int g = 0; g < 6; ++g) {
        v.H_T_Gruppen[0][g] = gruppen[g];
    }
    v.Q_T_Bilanz[0] = 13250.4;
    v.Q_V_Bilanz[0] = 5012.3;
    v.Q_i_Bilanz[0] = 3402.7;
    v.Q_S_genutzt[12] = 2300.2;
    v.Q_S_opak[12] = 150.6;
    v.Q_NA[12] = -63.5;
    v.AnlagenVerfahren = 0;
    v.Beiblatt1AnlageNr = 0;
}

// Random results of a seed: values from a few hundredths up to beyond the exponent limit,
// statuses and switches anywhere in their ranges.
inline void ZufallsErgebnisse(TProjekt& v, unsigned seed) {
    ErgebnisseGehoerenZuPlatziertem(v);
    std::mt19937 z(seed);
    auto wert = [&](double bis) { return std::uniform_real_distribution<double>(0, bis)(z); };
    auto ganz = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(z); };
    auto gross = [&] { return ganz(0, 3) == 0 ? wert(400000) : wert(5000); };
    BeispielErgebnisse(v);
    v.Nutzung = int16_t(ganz(0, 2));
    v.A_Bauteile = gross();
    v.A_Fenster = wert(300);
    v.V_e = ganz(0, 5) == 0 ? 0 : gross();
    v.A_N = ganz(0, 5) == 0 ? -1 : gross();
    v.f_Fenster = wert(0.6);
    for (double* p :
         {&v.Q_h[12], &v.Q_W, &v.Q_P[0], &v.Q_T_Bilanz[0], &v.Q_V_Bilanz[0], &v.Q_i_Bilanz[0],
          &v.Q_S_genutzt[12], &v.Q_S_opak[12], &v.H_T_ohneWB[0], &v.H_T[0], &v.H_V[0]}) {
        *p = gross();
    }
    v.Q_NA[12] = -wert(3000);
    for (int g = 0; g < 6; ++g) {
        v.H_T_Gruppen[0][g] = wert(200);
    }
    v.e_P[0] = wert(3);
    v.e_P_Anzeige = wert(3);
    v.Q_P_Flaeche[0] = wert(300);
    v.Q_P_Volumen[0] = wert(100);
    v.Q_P_Flaeche_max = wert(300);
    v.Q_P_Volumen_max = wert(100);
    v.H_T_Strich[0] = wert(2);
    v.H_T_Strich_max = wert(2);
    v.Q_P_Reserve = ganz(0, 1) ? wert(20) : 0;
    v.StatusQ_P[0] = int16_t(ganz(0, 2));
    v.StatusH_T[0] = int16_t(ganz(0, 2));
    v.StatusWerte[0] = int16_t(ganz(0, 2));
    v.NachweisErfuellt = uint8_t(ganz(0, 1));
    v.AnforderungenErfuellt = uint8_t(ganz(0, 1));
    v.AnlagenVerfahren = int16_t(ganz(1, 4));
    v.BeispielanlageNr = int16_t(ganz(0, 5));
    v.Q_P_Zuschlag = wert(40) - 20;
    v.Lueftungsanlage = int16_t(ganz(0, 2));
    v.WRG_Kennwert = wert(1);
}

// The blocks of the requirement pages in a proof window of view mode 1 (no cover): the
// requirements follow the project data; the heat-demand table is the block of grid kind 2.
inline int AnforderungenBlock() {
    return 3;
}
inline int WaermebedarfBlock(TDatenWindow& w) {
    for (int i = 1; i < w.Bloecke.Anzahl(); ++i) {
        if (w.Bloecke[i].Rasterart == 2) {
            return i;
        }
    }
    return -1;
}
// The system description: the block before the heat-demand heading, when the primary-energy
// section is there.
inline int AnlagenBlock(TDatenWindow& w) {
    const int t = WaermebedarfBlock(w);
    return t > 5 ? t - 2 : -1;
}

// The text runs of one block on its page.
inline std::vector<const TDCPrimitiv*>
BlockTexte(TDatenWindow& w, const std::vector<TAnzeigeliste>& seiten, int block) {
    std::vector<const TDCPrimitiv*> t;
    if (block < 1) {
        return t;
    }
    const TBlock& b = w.Bloecke[block];
    if (b.Seite < 1 || b.Seite > int(seiten.size())) {
        return t;
    }
    for (const TDCPrimitiv* p : seiten[std::size_t(b.Seite - 1)].Texte()) {
        const int mitte = (p->rechteck.top + p->rechteck.bottom) / 2;
        if (mitte >= b.Oben && mitte <= b.Oben + b.Hoehe) {
            t.push_back(p);
        }
    }
    return t;
}

inline std::string Getrimmt(std::string t) {
    t.erase(0, t.find_first_not_of(' '));
    const auto e = t.find_last_not_of(' ');
    t.erase(e == std::string::npos ? 0 : e + 1);
    return t;
}

inline std::string Formatiert(const char* format, double wert) {
    char t[128];
    DOR_odiruzi(t, sizeof t, format, wert);
    return t;
}
