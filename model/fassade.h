// Facade: one part of the heat-transferring envelope of a variant (to outside air, to the
// ground, to an unheated space or sunspace, a party wall) with the placed windows and
// components on it, its orientation and shading, its ground situation and sunspace, the
// curtain-wall data of an existing building and its results of the balance.
#pragma once

#include "model/beschreibung.h"
#include "model/pfenster.h"
#include "model/schluessel.h"
#include "platform/kern/binio.h"
#include "platform/kern/container.h"

#include <cstddef>
#include <cstdint>

class TPBauteil;
class TMeteorologischeDaten;

#pragma pack(push, 1)
// The 1563-byte image that the project file holds unchanged.
struct TFassadeAbbild {
    std::int16_t Nummer; // facade lists are ordered by it
    char Name[30];
    std::uint32_t ElementeZeiger; // list slot: written as 0, ignored when read
    std::uint32_t TexteZeiger;    // list slot
    std::int16_t Art; // 0 outside air, 1 ground, 2 unheated space or sunspace, 3 party wall
    std::int16_t BaumZustand;
    double H_T[2]; // [0] monthly method, [1] heating-period method
    double H_T_ohneErdreich;
    double Reserviert68[12];
    double H_T_Monat;
    double Phi_S[12];
    double Reserviert268;
    double Reserviert276;
    double Q_S;
    double Q_SHP;
    double A;
    double A_Fenster;
    double Reserviert316[2];
    double U_Mittel;
    std::int16_t Orientierung;
    double Neigung;
    double F_f;
    char Sonnenschutz1[81];
    double F_C1;
    char Sonnenschutz2[81];
    double F_C2;
    double F_S[3];
    double Winkel_hof[3];
    double Q_S_opak[14];
    double Q_S_TWD[14];
    std::uint8_t FensteranteilZaehlt;
    std::uint8_t FensteranteilAktiv;
    std::uint8_t IstFassade;
    std::uint8_t Vorhangfassade;
    std::uint8_t VerglasteFassade;
    std::uint8_t MassnahmeVorhangfassade[2];
    std::uint8_t SonderverglasungVorhangfassade;
    double U_Vorhangfassade;
    std::int16_t StatusVorhangfassade;
    double U_VorhangfassadeMax;
    std::int16_t FugenStatusErfuellt;
    std::int16_t FugenklasseErfuellt;
    std::int16_t MitHeizkoerper;
    std::int16_t Erdreich;
    std::uint8_t ErdreichMerker;
    std::int16_t Erdreichbeschaffenheit;
    char ErdreichBezeichnung[50];
    double Lambda_Erdreich;
    double rhoc_Erdreich;
    std::uint8_t Grundwasser;
    std::uint8_t RanddaemmungBreit;
    double z_Bodenplatte;
    double Umfang;
    double w_Wand;
    double D_Randdaemmung;
    double Lambda_Randdaemmung;
    double d_Randdaemmung;
    std::int16_t Windlage;
    double epsilon_Lueftung;
    double v_Wind;
    double h_Bodenplatte;
    double f_w;
    double U_WandKriechkeller;
    double R_Kriechkeller;
    double A_G;
    double A_Erdreichwand;
    double B_Strich;
    double ErdreichErgebnisse[13];
    double n_Keller;
    double V_Keller;
    double U_wKeller;
    double U_fKeller;
    std::uint8_t Trittschalldaemmung;
    std::uint8_t KellerdeckePerimeter;
    std::int16_t Nachbargebaeude;
    std::int16_t UnbeheizterRaum;
    std::int16_t Glasvorbau; // 0 single, 1 double, 2 heat-protection glazing
    std::uint8_t FensterInTrennwand;
    double V_Glasvorbau;
    double n_Glasvorbau;
    double F_S_Glasvorbau;
    double F_C_Glasvorbau;
    double A_Verglasung_Glasvorbau;
    double Rahmenanteil_Glasvorbau;
    double U_Glasvorbau;
    char GlasvorbauVerglasungText[81];
    double g_Glasvorbau;
    double A_Boden_Glasvorbau;
    double U_Boden_Glasvorbau;
    char GlasvorbauBodenText[81];
    double alpha_Boden;
    char GlasvorbauTrennwandText[81];
    double alpha_Trennwand;
    double Reserviert1519;
    double ErdreichErgebnisse2[2];
    double Reserviert1543[2];
    std::int32_t Reserviert1559;
};
#pragma pack(pop)

static_assert(sizeof(TFassadeAbbild) == 1563);
static_assert(offsetof(TFassadeAbbild, Nummer) == 0);
static_assert(offsetof(TFassadeAbbild, Name) == 2);
static_assert(offsetof(TFassadeAbbild, ElementeZeiger) == 32);
static_assert(offsetof(TFassadeAbbild, TexteZeiger) == 36);
static_assert(offsetof(TFassadeAbbild, Art) == 40);
static_assert(offsetof(TFassadeAbbild, BaumZustand) == 42);
static_assert(offsetof(TFassadeAbbild, H_T) == 44);
static_assert(offsetof(TFassadeAbbild, H_T_ohneErdreich) == 60);
static_assert(offsetof(TFassadeAbbild, Reserviert68) == 68);
static_assert(offsetof(TFassadeAbbild, H_T_Monat) == 164);
static_assert(offsetof(TFassadeAbbild, Phi_S) == 172);
static_assert(offsetof(TFassadeAbbild, Reserviert268) == 268);
static_assert(offsetof(TFassadeAbbild, Reserviert276) == 276);
static_assert(offsetof(TFassadeAbbild, Q_S) == 284);
static_assert(offsetof(TFassadeAbbild, Q_SHP) == 292);
static_assert(offsetof(TFassadeAbbild, A) == 300);
static_assert(offsetof(TFassadeAbbild, A_Fenster) == 308);
static_assert(offsetof(TFassadeAbbild, Reserviert316) == 316);
static_assert(offsetof(TFassadeAbbild, U_Mittel) == 332);
static_assert(offsetof(TFassadeAbbild, Orientierung) == 340);
static_assert(offsetof(TFassadeAbbild, Neigung) == 342);
static_assert(offsetof(TFassadeAbbild, F_f) == 350);
static_assert(offsetof(TFassadeAbbild, Sonnenschutz1) == 358);
static_assert(offsetof(TFassadeAbbild, F_C1) == 439);
static_assert(offsetof(TFassadeAbbild, Sonnenschutz2) == 447);
static_assert(offsetof(TFassadeAbbild, F_C2) == 528);
static_assert(offsetof(TFassadeAbbild, F_S) == 536);
static_assert(offsetof(TFassadeAbbild, Winkel_hof) == 560);
static_assert(offsetof(TFassadeAbbild, Q_S_opak) == 584);
static_assert(offsetof(TFassadeAbbild, Q_S_TWD) == 696);
static_assert(offsetof(TFassadeAbbild, FensteranteilZaehlt) == 808);
static_assert(offsetof(TFassadeAbbild, FensteranteilAktiv) == 809);
static_assert(offsetof(TFassadeAbbild, IstFassade) == 810);
static_assert(offsetof(TFassadeAbbild, Vorhangfassade) == 811);
static_assert(offsetof(TFassadeAbbild, VerglasteFassade) == 812);
static_assert(offsetof(TFassadeAbbild, MassnahmeVorhangfassade) == 813);
static_assert(offsetof(TFassadeAbbild, SonderverglasungVorhangfassade) == 815);
static_assert(offsetof(TFassadeAbbild, U_Vorhangfassade) == 816);
static_assert(offsetof(TFassadeAbbild, StatusVorhangfassade) == 824);
static_assert(offsetof(TFassadeAbbild, U_VorhangfassadeMax) == 826);
static_assert(offsetof(TFassadeAbbild, FugenStatusErfuellt) == 834);
static_assert(offsetof(TFassadeAbbild, FugenklasseErfuellt) == 836);
static_assert(offsetof(TFassadeAbbild, MitHeizkoerper) == 838);
static_assert(offsetof(TFassadeAbbild, Erdreich) == 840);
static_assert(offsetof(TFassadeAbbild, ErdreichMerker) == 842);
static_assert(offsetof(TFassadeAbbild, Erdreichbeschaffenheit) == 843);
static_assert(offsetof(TFassadeAbbild, ErdreichBezeichnung) == 845);
static_assert(offsetof(TFassadeAbbild, Lambda_Erdreich) == 895);
static_assert(offsetof(TFassadeAbbild, rhoc_Erdreich) == 903);
static_assert(offsetof(TFassadeAbbild, Grundwasser) == 911);
static_assert(offsetof(TFassadeAbbild, RanddaemmungBreit) == 912);
static_assert(offsetof(TFassadeAbbild, z_Bodenplatte) == 913);
static_assert(offsetof(TFassadeAbbild, Umfang) == 921);
static_assert(offsetof(TFassadeAbbild, w_Wand) == 929);
static_assert(offsetof(TFassadeAbbild, D_Randdaemmung) == 937);
static_assert(offsetof(TFassadeAbbild, Lambda_Randdaemmung) == 945);
static_assert(offsetof(TFassadeAbbild, d_Randdaemmung) == 953);
static_assert(offsetof(TFassadeAbbild, Windlage) == 961);
static_assert(offsetof(TFassadeAbbild, epsilon_Lueftung) == 963);
static_assert(offsetof(TFassadeAbbild, v_Wind) == 971);
static_assert(offsetof(TFassadeAbbild, h_Bodenplatte) == 979);
static_assert(offsetof(TFassadeAbbild, f_w) == 987);
static_assert(offsetof(TFassadeAbbild, U_WandKriechkeller) == 995);
static_assert(offsetof(TFassadeAbbild, R_Kriechkeller) == 1003);
static_assert(offsetof(TFassadeAbbild, A_G) == 1011);
static_assert(offsetof(TFassadeAbbild, A_Erdreichwand) == 1019);
static_assert(offsetof(TFassadeAbbild, B_Strich) == 1027);
static_assert(offsetof(TFassadeAbbild, ErdreichErgebnisse) == 1035);
static_assert(offsetof(TFassadeAbbild, n_Keller) == 1139);
static_assert(offsetof(TFassadeAbbild, V_Keller) == 1147);
static_assert(offsetof(TFassadeAbbild, U_wKeller) == 1155);
static_assert(offsetof(TFassadeAbbild, U_fKeller) == 1163);
static_assert(offsetof(TFassadeAbbild, Trittschalldaemmung) == 1171);
static_assert(offsetof(TFassadeAbbild, KellerdeckePerimeter) == 1172);
static_assert(offsetof(TFassadeAbbild, Nachbargebaeude) == 1173);
static_assert(offsetof(TFassadeAbbild, UnbeheizterRaum) == 1175);
static_assert(offsetof(TFassadeAbbild, Glasvorbau) == 1177);
static_assert(offsetof(TFassadeAbbild, FensterInTrennwand) == 1179);
static_assert(offsetof(TFassadeAbbild, V_Glasvorbau) == 1180);
static_assert(offsetof(TFassadeAbbild, n_Glasvorbau) == 1188);
static_assert(offsetof(TFassadeAbbild, F_S_Glasvorbau) == 1196);
static_assert(offsetof(TFassadeAbbild, F_C_Glasvorbau) == 1204);
static_assert(offsetof(TFassadeAbbild, A_Verglasung_Glasvorbau) == 1212);
static_assert(offsetof(TFassadeAbbild, Rahmenanteil_Glasvorbau) == 1220);
static_assert(offsetof(TFassadeAbbild, U_Glasvorbau) == 1228);
static_assert(offsetof(TFassadeAbbild, GlasvorbauVerglasungText) == 1236);
static_assert(offsetof(TFassadeAbbild, g_Glasvorbau) == 1317);
static_assert(offsetof(TFassadeAbbild, A_Boden_Glasvorbau) == 1325);
static_assert(offsetof(TFassadeAbbild, U_Boden_Glasvorbau) == 1333);
static_assert(offsetof(TFassadeAbbild, GlasvorbauBodenText) == 1341);
static_assert(offsetof(TFassadeAbbild, alpha_Boden) == 1422);
static_assert(offsetof(TFassadeAbbild, GlasvorbauTrennwandText) == 1430);
static_assert(offsetof(TFassadeAbbild, alpha_Trennwand) == 1511);
static_assert(offsetof(TFassadeAbbild, Reserviert1519) == 1519);
static_assert(offsetof(TFassadeAbbild, ErdreichErgebnisse2) == 1527);
static_assert(offsetof(TFassadeAbbild, Reserviert1543) == 1543);
static_assert(offsetof(TFassadeAbbild, Reserviert1559) == 1559);

// Shares in per cent of a facade that the facade data sheet shows: [0] window area of the
// facade area, [1] facade area of the envelope area, [2 + i] of the variant's H_T without
// thermal bridges, [4] and [5] of the used solar gains of the two methods.
struct FassadeStruct {
    double Wert[6] = {};
    double& operator[](int i) { return Wert[i]; }
    double operator[](int i) const { return Wert[i]; }
};

class TFassade : public TFassadeAbbild {
public:
    TFassade();
    TFassade(const TFassade& o);
    TFassade& operator=(const TFassade& o);
    ~TFassade() = default;

    // By number.
    bool operator==(const TFassade& o) const { return Nummer == o.Nummer; }
    bool operator<(const TFassade& o) const { return Nummer < o.Nummer; }

    // Position of the first entry of Elemente equal to e (same kind and number), or -1.
    int GetIndex(TTypNummer e) const;

    // Record form: int16 count of Elemente entries, int16 count of description lines, the
    // image, the entries (4 bytes each), the lines (131 bytes each). Result 0 read, 1 no data
    // left at the start, -1 incomplete or inconsistent (lists read so far are discarded).
    int Oeffnen(TBinaerLeser& leser);
    // Writes the record form. Result: the number of description lines; -1 when a list holds
    // more entries than a count can say (nothing is written then).
    int Speichern(TBinaerSchreiber& schreiber) const;
    int Speicherbedarf() const;

    // Fills the shares; a share whose reference is not greater than 0 is 0.
    void SetFassGroessen(FassadeStruct& s, const FensterBezugsgroessen& bezug) const;

    // ---- Envelope quantities, solar gains and ground factors (model/physics/huelle.cpp,
    // waermeverlust.cpp, anforderungen_bauteil.cpp) ----
    // Counted areas, mean U, opaque and transparent-insulation gains of the facade and the
    // window results of its elements. With fertighaus the facade and its windows count as
    // facing west; the orientations entered stay as they are.
    void GroessenBerechnenEnEV(TISListImp<TPBauteil>* pbauteile, TISListImp<TPFenster>* pfenster,
                               const TMeteorologischeDaten* klima, int fall, int verfahren,
                               int normal, int fertighaus, int minFugenklasse, bool opak, bool twd);
    // Mean irradiance of the month (W/m²) on the facade.
    double I_S(const TMeteorologischeDaten* klima, int monat, bool fertighaus = false) const;
    // Phi_S of a sunspace facade whose partition wall holds windows.
    void SolareGewinneGlasvorbau(TISListImp<TPFenster>* pfenster, TISListImp<TPBauteil>* pbauteile,
                                 const TMeteorologischeDaten* klima, bool fertighaus = false);
    // B' and the ground areas of the facade; copies each component type's U to U_Typ.
    void PerimeterBerechnen(TISListImp<TPBauteil>* pbauteile);
    // Monthly F_x of a ground-contact component on this ground facade (runs
    // PerimeterBerechnen first); a component of another kind gets a message box and the
    // factor of its kind.
    double F_xErdberuehrteBTSetzen(TPBauteil* b, bool normal, TISListImp<TPBauteil>* pbauteile);
    void FilterAenderungBauteile(bool (&f)[27]) const;
    // ---- end ----

    const TFassadeAbbild& Abbild() const { return *this; }

    // The placed windows (kind 10) and components (their component kind) on the facade.
    TSListImp<TTypNummer> Elemente;
    TISListImp<TTextString> Texte;

private:
    void ListenKopieren(const TFassade& o);
};

// Finds a facade by number: arg points to an int16.
bool FassadeListCondFunc1(const TFassade& f, void* arg);
