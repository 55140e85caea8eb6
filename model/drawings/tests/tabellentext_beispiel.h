// A computed variant for the table-text tests: one facade facing south with two placed
// components of one component type and one placed window, the results of the balance set
// directly. Cell buffers that the rows write into, and the kind names of the caller.
#pragma once

#include "model/bauteil.h"
#include "model/drawings/tabellentexte.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/projekt.h"
#include "utilities/odiruzi.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>

namespace tabellenbeispiel {

// Windows-1252 texts of the rows.
inline const std::string Aussen = "Au\xdf"
                                  "en";
inline const std::string Sued = "S\xfc"
                                "d";

// The caller's names of the component kinds 0 to 9.
inline const char Bauteilarten[10][40] = {"Wand gegen Au\xdf"
                                          "enluft",
                                          "Wand hinterl\xfc"
                                          "ftet",
                                          "Dach",
                                          "Flachdach",
                                          "Decke",
                                          "Bodenplatte",
                                          "Wand zu unbeheizt",
                                          "Gebaeudetrennwand",
                                          "Tuer",
                                          "Vorhangfassade"};

// Cell buffers of one table row, each set to "alt" so that a test sees which cells a row
// wrote.
struct TZellen {
    static constexpr int Anzahl = 16;
    // Each cell holds TabellenZellenGroesse bytes, zeroed before the constructor writes alt into
    // it.
    std::array<std::array<char, TabellenZellenGroesse>, Anzahl> puffer{};
    // The row functions take char**, so the struct keeps a pointer to each buffer, and Zellen
    // hands out this array.
    std::array<char*, Anzahl> zeiger{};

    TZellen() {
        for (int i = 0; i < Anzahl; ++i) {
            zeiger[i] = puffer[i].data();
            std::strcpy(zeiger[i], "alt");
        }
    }
    char** Zellen() { return zeiger.data(); }
    // Returns a copy up to the first terminator, so a check sees exactly what the row wrote, or
    // the alt left in place.
    std::string operator[](int i) const { return puffer[i].data(); }
};

// Builds one variant with one facade, two placed walls of one type and one window. The raw
// pointers let tests change each object after it has been added to the variant's lists.
struct TBeispiel {
    std::unique_ptr<TGesamtProjekt> projekt;
    TProjekt* v = nullptr;
    TRBauteil* wandtyp = nullptr;
    TPBauteil* wand = nullptr;
    TPBauteil* wand2 = nullptr;
    TRFenster* fenstertyp = nullptr;
    TPFenster* fenster = nullptr;
    TFassade* fassade = nullptr;

    TBeispiel() {
        projekt = std::make_unique<TGesamtProjekt>("/nicht/gespeichert");
        v = new TProjekt;
        projekt->Projekte->Add(v);
        // The row functions find the variant through AktuellesProjekt; the missing-elements test
        // clears it to make them fail.
        projekt->AktuellesProjekt = v;

        // An alteration of components of an existing building, monthly method in force.
        v->Baumassnahme = 1;
        v->ArtBestandsmassnahme = 0;
        v->BestandNachAV = 0;
        // A NormaleInnentemperatur of 0 turns the solar cells into placeholders. Verfahrensindex 0
        // with Jahresspalte 12 selects the values at index 0 and column 12; the method test
        // switches to 1 and 13.
        v->NormaleInnentemperatur = 1;
        v->Ausgabeverfahren = 0;
        v->Verfahrensindex = 0;
        v->Jahresspalte = 12;
        // The golden shares fit the sum of these two areas, 3000: the wall's 456.78 is 15.2 % of
        // it and the facade's 999.99 is 33.3 %.
        v->A_Bauteile = 2500;
        v->A_Fenster = 500;
        // Reference values of the other shares: the facade's H_T[0] of 12345.6 against 20000 gives
        // 61,7 %, and its Q_S of 876.4 against Q_S_genutzt[12] of 5000 gives 17,5 %.
        v->H_T_ohneWB[0] = 20000;
        v->H_T_ohneWB[1] = 25000;
        v->Q_S_genutzt[12] = 5000;
        v->Q_S_genutzt[13] = 4000;

        wandtyp = new TRBauteil;
        wandtyp->TypNummer = 1;
        wandtyp->Bauteilart = 0;
        std::strcpy(wandtyp->Name, ("Au\xdf"
                                    "enwand Typ A"));
        wandtyp->U = 0.3456;
        wandtyp->U_max = 0.35;
        // The component row shows U and R_min as 0,346 and 1,20. Its 2,72 matches 1/0.3456 minus
        // R_si and R_se: 2.894 − 0.17.
        wandtyp->R_min = 1.2;
        wandtyp->R_si = 0.13;
        wandtyp->R_se = 0.04;
        wandtyp->AbschnittWert = 0.6;
        v->Bauteile->Add(wandtyp);

        // Placed walls 4 and 5: their H_T[0] values of 157.86 and 42.14 add up to the type's sum
        // of 200, and their areas of 456.78 and 543.21 add up to 999.99.
        wand = Bauteil(4,
                       "Au\xdf"
                       "enwand Nord",
                       456.78, 157.86, 290.5);
        wand->Q_S_Opak = 45.67;
        wand->Reserviert294 = 54.32; // the opaque gain of the heating-period method
        wand->A_TWD = 12.34;
        wand->Q_S_TWD[12] = 250;
        wand2 = Bauteil(5, "Giebel", 543.21, 42.14, 60.2);

        fenstertyp = new TRFenster;
        fenstertyp->TypNummer = 0;
        std::strcpy(fenstertyp->Name, "Holzfenster");
        fenstertyp->U_w = 1.3;
        fenstertyp->g = 0.6;
        fenstertyp->U_wMax = 1.7;
        fenstertyp->U_gMax = 1.1;
        fenstertyp->U_gMassnahme = 1.2;
        // With this flag set, the example's alteration settings make the window row show the
        // permitted 1,70.
        fenstertyp->Massnahmen[1] = 1;
        v->Fenster->Add(fenstertyp);

        fenster = new TPFenster;
        fenster->Nummer = 2;
        fenster->TypNummer = 0;
        fenster->Typ = fenstertyp;
        std::strcpy(fenster->Name, ("Fenster " + Sued).c_str());
        fenster->A = 2345.6;
        fenster->DeltaU = 0.1;
        fenster->Orientierung = 0;
        fenster->F_x[0] = 1;
        fenster->F_x[1] = 1;
        // Written rounded to a whole number, as 3284.
        fenster->H_T[0] = 3283.84;
        fenster->H_T[1] = 3500;
        fenster->F_h = 0.9;
        fenster->F_o = 0.8;
        fenster->F_f = 1;
        fenster->A_S = 1234.5;
        fenster->Q_S = 876.4;
        fenster->Q_SHP = 800.2;
        // The use entry lets the window type's summary row find this window.
        fenstertyp->Verwendungen.Add(TTypNummer(TTypNummer::Fenster, 2));
        v->PFenster->Add(fenster);

        fassade = new TFassade;
        fassade->Nummer = 0;
        fassade->Art = 0;
        fassade->IstFassade = 1;
        std::strcpy(fassade->Name, (Sued + "fassade").c_str());
        fassade->Orientierung = 0;
        fassade->A = 999.99;
        fassade->U_Mittel = 0.4567;
        fassade->H_T[0] = 12345.6;
        fassade->H_T[1] = 13000;
        fassade->Q_S_opak[12] = 1234.56;
        fassade->Q_S_opak[13] = 1100;
        fassade->F_S[0] = 0.9;
        fassade->F_S[1] = 0.8;
        fassade->F_S[2] = 0.5;
        fassade->Q_S = 876.4;
        fassade->Q_SHP = 2100;
        // The facade's element list: walls 4 and 5 and window 2.
        fassade->Elemente.Add(TTypNummer(0, 4));
        fassade->Elemente.Add(TTypNummer(0, 5));
        fassade->Elemente.Add(TTypNummer(TTypNummer::Fenster, 2));
        v->Fassaden->Add(fassade);
    }

    // Creates a placed wall of wandtyp and adds it to the variant, recording its use under the
    // type's current kind and the given number. It needs v and wandtyp to be set already.
    TPBauteil* Bauteil(int nummer, const char* name, double a, double h_T0, double h_T1) {
        auto* b = new TPBauteil;
        b->Nummer = int16_t(nummer);
        b->TypNummer = wandtyp->TypNummer;
        b->Typ = wandtyp;
        std::strcpy(b->Name, name);
        b->A = a;
        b->F_x[0] = 1;
        b->F_x[1] = 1;
        b->H_T[0] = h_T0;
        b->H_T[1] = h_T1;
        wandtyp->Verwendungen.Add(TTypNummer(wandtyp->Bauteilart, int16_t(nummer)));
        v->PBauteile->Add(b);
        return b;
    }
};

// Sets the separators for the life of the object; the defaults come back at its end.
class TTrennzeichen {
public:
    TTrennzeichen(char tausender, char dezimal) { SetSPRINTFCharacters(tausender, dezimal); }
    // Restores the fixed pair '.' and ',', not whatever setting was in force before the object was
    // made.
    ~TTrennzeichen() { SetSPRINTFCharacters('.', ','); }
};

} // namespace tabellenbeispiel
