// One variant of a project: the packed 9048-byte record that the project file stores and that
// the other programs of the suite read by offset, and the class that owns the element lists
// of the variant outside that record.
#pragma once

#include "model/beschreibung.h"
#include "model/dimlinie.h"
#include "model/fenster.h"
#include "model/massen.h"
#include "model/pfenster.h"
#include "model/physics/anlage_fehlwerte.h"
#include "model/physics/klima.h"
#include "model/schluessel.h"
#include "model/sommer.h"
#include "plant_tables/klima.h"
#include "platform/kern/binio.h"
#include "platform/kern/container.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

class TRBauteil;
class TPBauteil;
class TFassade;
class TBauteilDatei;
class TFensterDatei;
struct PJStruct;

#pragma pack(push, 1)

// The stored image of a variant. Arrays per calculation method hold [0] the monthly method and
// [1] the heating-period method; monthly arrays of 14 hold January to December in [0] to [11],
// the annual value in [12] and the heating-period value in [13]. Flags are bytes (0 no, 1 yes).
// Fields named Einstellung... or after a project-settings field are kept, stored and copied
// for the settings wizard only; Reserviert... fields carry nothing.
struct TProjektDaten {
    // Identity and counters.
    char Name[30];
    int16_t Variantennummer; // sort key of the project's variants
    int16_t NaechsteFensterNummer;
    int16_t NaechsteBauteilNummer;
    int16_t NaechsteSWFensterNummer;   // summer windows, set 0
    int16_t NaechsteSWFensterNummerA1; // summer windows, set 1
    int16_t BaumZustand[10];           // branches of the project tree, written by the program

    // Envelope quantities (m², m³).
    double A_Fenster;
    double A_FensterFensteranteil;
    double A_BauteileFensteranteil;
    double A_Bauteile;
    double A;
    double V_e;
    double f_Fenster;

    // Method and verdicts.
    uint8_t VereinfachtesVerfahrenGewuenscht;
    uint8_t VereinfachtesVerfahrenZulaessig;
    uint8_t VereinfachtesVerfahren;
    uint8_t SommerschutzPflicht;
    uint8_t NachweisErfuellt;
    uint8_t AnforderungenErfuellt;
    int16_t StatusFassadenU;
    int16_t StatusFugendurchlaessigkeit;
    int16_t StatusRollladenkasten;
    int16_t StatusReserve1;
    int16_t StatusReserve2;
    int16_t StatusMindestwaermeschutz;
    int16_t StatusBauteilverfahren;
    uint8_t SommerschutzErfuellt[2];
    int16_t StatusSommerschutz;
    int16_t Reserviert140[3]; // never set by the model; the proof document reads it
    int16_t Reserviert146[3]; // 0, also in copies
    int32_t MinFugenklasse;

    // Project settings.
    int16_t Baumassnahme;         // 0 to be erected, 1 existing building
    int16_t ArtBestandsmassnahme; // 0 alteration of components, 1 extension
    uint8_t BestandNachAV;
    int16_t Innentemperatur; // 0 normal, 1 low, 2 restricted requirements
    char Projekttext[50];
    int16_t Nutzung; // 0 residential, 1 office, 2 other
    int16_t EingeschraenkteGebaeudeart;
    uint8_t NormaleInnentemperatur;
    uint8_t Fertighaus;
    uint8_t WarmwasserElektrisch;
    uint8_t BisDreiVollgeschosse;
    uint8_t KleinesGebaeude;
    int16_t Heizungsart;
    int16_t Gebaeudeschwere; // 0 light, 1 heavy
    uint8_t EingabeCWirk;
    double c_wirk; // Wh/(m³ K)
    uint8_t EingabeCWirkNA;
    double c_wirkNA; // Wh/(m³ K)
    uint8_t NachruestungHeizung;
    uint8_t NachruestungBrenner;
    int16_t NachruestungKessel;
    uint8_t ErlaeuterungA_Ve_V_A_N[4];
    uint8_t ErweiterungMin30;
    uint8_t ErweiterungUeber50;
    uint8_t Einstellung254[3];
    uint8_t MassnahmeAW[6];
    uint8_t MassnahmeDachSteil[4];
    uint8_t MassnahmeDachFlach[3];
    uint8_t MassnahmeWD[5];
    uint8_t MassnahmeFenster[3];
    uint8_t MassnahmeTueren;
    uint8_t MassnahmeVorhangfassade[2];
    uint8_t Einstellung281;
    uint8_t WesentlicheAenderungBedingung;
    uint8_t AWErsetzt;
    uint8_t DachSteilErsetzt;
    uint8_t DachFlachErsetzt;
    uint8_t WDErsetzt;
    int16_t Ausgabeverfahren;
    uint8_t WaermebrueckenP6Erfuellt;
    int16_t Waermebrueckenart; // 0 surcharge 0.10, 1 surcharge 0.05, 2 detailed H_WB_Eingabe
    double H_WB_Eingabe;       // W/K, the detailed thermal-bridge loss entered
    uint8_t Dichtheitspruefung;
    uint8_t BisZweiVollgeschosse;
    uint8_t SolareGewinneOpak;
    uint8_t SolareGewinneTWD;
    uint8_t Passivhaus;
    double Passivhaus_Grenzwert;
    uint8_t Niedrigenergiehaus;
    double Niedrigenergiehaus_Prozent;

    // Certificate entries (first part).
    int16_t AusweisEnergietraegerWahl;
    char AusweisEnergietraeger[60];
    int16_t AusweisWarmwasserWahl;
    char AusweisWarmwasser[50];
    uint8_t AusweisErneuerbar;
    char AusweisErneuerbarText[50];
    double AusweisErneuerbarAnteil;

    // Boiler, plant and pipe inputs.
    uint8_t Q_P_Ausweisen;
    uint8_t KesselInbetriebnahme;
    int16_t KesselLeistung;
    int16_t KesselBrennstoff;
    uint8_t Einstellung501;
    uint8_t BesondererKessel[5];
    uint8_t KesselCE;
    uint8_t KesselNTBrennwert;
    uint8_t KesselQ_PAusnahme;
    uint8_t KesselDaemmung;
    uint8_t AnlageVorhanden[5];
    uint8_t AnlageErfuellt[6];
    uint8_t Rohrleitungen[6];

    // Way of determining e_P.
    int16_t AnlagenVerfahren;
    int16_t BeispielanlageNr;
    uint8_t eP_BereichVerlassen[2];
    uint8_t TabV_BereichVerlassen[2];
    double eP_Eingabe;
    double Q_P_Zuschlag;
    int16_t Q_P_Zielwert;
    double qP;
    double qHEP;
    double qTWP;
    double qTWHEP;
    double qLP;
    double qLHEP;
    char AnlagenBeschreibung[1000];
    int16_t q_hQuelle;
    uint8_t q_hAlternativ;
    double A_N_Eingabe;
    double q_h_Eingabe;
    int16_t BblFilter[6];
    int16_t AnlagenAuswahl;
    int32_t Beiblatt1AnlageNr;
    int16_t AusweisMindestluftwechsel;
    char AusweisLueftungsart[50];

    // Ventilation.
    int16_t Lueftungsanlage; // 0 none, 1 exhaust air, 2 supply and exhaust air
    uint8_t MitWaermerueckgewinnung;
    double AnteilLueftungsanlage; // %
    double WRG_Kennwert;
    double eta_WRG;
    uint8_t LueftungBedingungen[3];
    uint8_t LueftungBedingungen2[3];

    // Requirement items of the last calculation (0 does not apply, 1 met, 2 not met).
    int16_t AnfWaermebruecken;
    int16_t AnfFugendurchlaessigkeit;
    int16_t AnfKesselCE;
    int16_t AnfKesselNT;
    int16_t AnfKesselAusnahme;
    int16_t AnfKesselDaemmung;
    int16_t StatusKessel;
    int16_t AnfAnlage[5];
    int16_t StatusAnlage;
    int16_t AnfRohrleitungen[3];
    int16_t StatusRohrleitungen;
    int16_t AnfLueftung[6];
    uint8_t AnfLueftungAktiv;
    uint8_t HinweisBestand;
    uint8_t HinweisHeizung;
    uint8_t HinweisBrenner;
    int16_t HinweisKessel;
    uint8_t HinweisAktiv;
    uint8_t WesentlicheAenderung;

    // Plant of the table method.
    uint8_t HeizungTabV;
    uint8_t TrinkwasserTabV;
    uint8_t LueftungTabV;
    uint8_t StromFaktorErmaessigt;
    int16_t H_UebergabeArt;
    int16_t H_UebergabeZuschlag;
    int16_t H_ReglerFrei;
    int16_t H_ReglerIntegriert;
    int16_t H_ReglerElektro;
    uint8_t H_UebergabeHilfsenergie;
    uint8_t H_VerteilungDezentral;
    int16_t H_VerteilungInnerhalb;
    int16_t H_StraengeInnen;
    int16_t H_Systemtemperatur;
    int16_t H_PumpeUngeregelt;
    uint8_t H_Speicher;
    int16_t H_Speicher35_28;
    int16_t H_SpeicherAussen;
    uint8_t H_SpeicherOhneHilfsenergie;
    int16_t H_Erzeuger1Art;
    int16_t H_Erzeuger1Variante;
    int16_t H_Erzeuger1Energietraeger;
    double H_Erzeuger1_f_P;
    uint8_t H_Erzeuger1Klein;
    uint8_t H_Erzeuger2;
    int16_t H_Erzeuger2Art;
    double H_Erzeuger2_f_P;
    int16_t H_Erzeuger2Energietraeger;
    uint8_t H_Erzeuger2Klein;
    uint8_t H_Solar;
    int16_t TW_VerteilungStraenge;
    int16_t TW_OhneZirkulation;
    int16_t TW_VerteilungInnerhalb;
    uint8_t TW_VerteilungHalb;
    uint8_t TW_VerteilungAbzug;
    uint8_t TW_Strang[4];
    double TW_StrangAnteil[4];
    uint8_t TW_Speicher;
    int16_t TW_SpeicherAussen;
    int16_t TW_SpeicherArt;
    uint8_t TW_PumpeImErzeuger;
    int16_t TW_ErzeugerArt;
    int16_t TW_Energietraeger;
    double TW_f_P;
    int16_t TW_KesselArt;
    int16_t TW_WaermepumpeArt;
    int16_t TW_TrinkwasserWPArt;
    uint8_t TW_Solar;
    int16_t TW_SolarVariante;
    int16_t TW_SolarKlein;
    uint8_t TW_SolarZuschlag;
    int16_t L_UebergabeOhne;
    int16_t L_AuslaesseInnenwand;
    int16_t L_Regelung;
    int16_t L_Kanalart;
    double L_KanalAnteil[3];
    int16_t L_LuftwechselIndex;
    int16_t L_WUET;
    int16_t L_VentilatorAbluft;
    int16_t L_VentilatorZuAbluft;
    uint8_t L_Waermepumpe;
    int16_t L_VentilatorDC;
    uint8_t L_WaermepumpeVariante;
    int16_t L_WPEnergietraeger;
    double L_WP_f_P;
    uint8_t L_Heizregister;
    int16_t L_HeizregisterBetrieb;
    int16_t L_HeizregisterErzeuger;
    int16_t L_HeizregisterEnergietraeger;
    double L_Heizregister_f_P;
    char TabVTexte[17][120]; // slot 0 unused

    // Moisture climate, design temperatures and summer heat protection.
    TKlima Klima;
    TTemperatur Temperaturen;
    double Theta_se_V_2;
    int16_t SommerschutzNachweis;
    char SommerschutzText[50];
    int16_t SommerKlimaregion;

    // Slots of the owned objects: written as 0, ignored when read.
    uint32_t MeteorologischeDatenZeiger;
    uint32_t BauteileZeiger;
    uint32_t PBauteileZeiger;
    uint32_t FensterZeiger;
    uint32_t PFensterZeiger;
    uint32_t TypNummernZeiger;
    uint32_t ZusatztexteZeiger;
    uint32_t KommentarZeiger;
    uint32_t FassadenZeiger;
    uint32_t SWFensterA1Zeiger;
    uint32_t SWRaeumeZeiger;
    uint32_t SWFensterZeiger;
    uint32_t SWRaeumeA1Zeiger;
    uint32_t VolumenZeiger;
    uint32_t MassensummenZeiger;

    int32_t Verfahrensindex; // 0 monthly, 1 heating-period method
    int32_t Jahresspalte;    // 12 or 13

    // Results of the balance (W/K, kWh).
    double H_T_ohneWB[2];
    double H_T[2];
    double H_WB_Zuschlag[2];
    double H_WB[2];
    double H_V[2];
    double H[2];
    double Q_i[14];
    double Q_i_genutzt[14];
    double Phi_S[14];
    double Q_S_TWD[14];
    double Q_S_TWD_genutzt[14];
    double Q_S_Fenster[14];
    double Q_S_Fenster_genutzt[14];
    double Q_S[14];
    double Q_S_genutzt[14];
    double Q_S_opak[14];
    double Q_l[14];
    double Q_V[14];
    double Q_h[14];
    double eta2[14];
    double eta3[14];
    double Q_l2[14];
    double Q_h2[14];
    double Q_l3[14];
    double Q_h3[14];
    double Q_h_Anlage[2];
    double Q_T[14];
    double Q_W;
    double Q[2];
    double Q_WRG;
    double Q_P[2];
    double e_P[2];
    double eta[12];
    double eta_Mittel;
    double Reserviert6939;
    double Q_P_Flaeche[2];
    double Q_P_Volumen[2];
    double H_T_Strich[2];
    double Q_P_Flaeche_max;
    double Q_P_Reserve;
    double Q_P_Volumen_max;
    double H_T_Strich_max;
    int16_t StatusQ_P[2];
    int16_t StatusH_T[2];
    int16_t StatusWerte[2];
    double H_T_Gruppen[2][6];
    double Q_T_Bilanz[2];
    double Q_V_Bilanz[2];
    double Q_i_Bilanz[2];
    double Q_S_Bilanz[2];
    uint8_t Reserviert7199[16]; // never set by the model; zero

    // Night set-back.
    double Q_NA[14];
    uint8_t NachtabschaltungAktiv;
    double NA_a;
    double NA_b;
    double NA_H;
    double NA_H_leichteBauteile;
    double NA_H_leicht;
    double NA_H_is;
    double NA_H_em;
    double NA_Dauer;
    double NA_tau1;
    double NA_tau2;
    double NA_C;
    double NA_H_Absenk;
    double H_T_ohneErdreich;
    double H_T_Reserve;
    double H_T_Reserve12[12];
    double H_T_Summe;
    double Reserviert7544[2];
    double V;
    double A_N; // -1 while no balance is drawn up
    double Nutzflaeche;
    double n;
    double theta_i;
    double Phi_i;
    double e_P_Anzeige;
    uint8_t EinZweifamilienhausNT;
    uint8_t ZentralheizungErfuellt2;

    // Results of the table method: totals and heating.
    double Q_E_TabV;
    double Q_HE_TabV;
    double Q_P_TabV;
    double e_P_TabV[2];
    double q_h_TabV;
    double q_H_ce;
    double q_H_d;
    double q_H_s;
    double q_H;
    double a_H_g[3];
    double e_H_g[3];
    double q_H_E_i[3];
    double f_P_H[3];
    double q_H_P_i[3];
    double q_H_E;
    double q_H_P;
    double q_H_ce_HE;
    double q_H_d_HE;
    double q_H_s_HE;
    double q_H_g_HE[3];
    double q_H_g_HE_i[3];
    double q_H_HE;
    double f_P_Strom_H;
    double q_H_HE_P;
    double Q_H_E;
    double Q_H_HE;
    double Q_H_P;

    // Hot water.
    double q_tw;
    double q_TW_ce;
    double q_TW_d;
    double q_TW_s;
    double q_TW;
    double q_h_TW_d;
    double q_h_TW_s;
    double q_h_TW;
    double a_TW_g[3];
    double e_TW_g[3];
    double q_TW_E_i[3];
    double f_P_TW[3];
    double q_TW_P_i[3];
    double q_TW_E;
    double q_TW_P;
    double q_TW_ce_HE;
    double q_TW_d_HE;
    double q_TW_s_HE;
    double q_TW_g_HE[3];
    double q_TW_g_HE_i[3];
    double q_TW_HE;
    double f_P_Strom_TW;
    double q_TW_HE_P;
    double Q_TW_E;
    double Q_TW_HE;
    double Q_TW_P;

    // Ventilation.
    double F_GT;
    double n_A;
    double f_g;
    double q_L_g_WUE;
    double q_L_g_WP;
    double q_L_g_HR;
    double q_L_d;
    double q_L_ce;
    double q_h_n;
    double q_h_L;
    double e_L_g_WP;
    double e_L_g_HR;
    double q_L_E_WP;
    double q_L_E_HR;
    double q_L_E;
    double f_P_L_WP;
    double f_P_L_HR;
    double q_L_P_WP;
    double q_L_P_HR;
    double q_L_P;
    double q_L_HE_Ventilator;
    double q_L_HE_Rest[4];
    double q_L_HE;
    double f_P_Strom_L;
    double q_L_HE_P;
    double Q_L_E;
    double Q_L_HE;
    double Q_L_P;

    // Certificate entries (second part).
    uint8_t AusweisAnlagen[4];
    uint8_t AusweisEinzelnachweis;
    char AusweisEinzelnachweisText[3][50];
    uint8_t AusweisEinzelnachweisBeigefuegt;
    uint8_t AusweisAusnahme;
    char AusweisAusnahmeText[3][50];
    uint8_t AusweisAusnahmeBeigefuegt;
    uint8_t AusweisBefreiung;
    char AusweisBefreiungText[3][50];
    uint8_t AusweisBefreiungBeigefuegt;
    int16_t AusweisKfW; // 0 none, 1 Energiesparhaus 60, 2 Energiesparhaus 40
    uint8_t Reserviert8984[64];

    // Zeros the whole image, then sets the values of a new variant; texts come from the
    // running program's string table.
    TProjektDaten();

    // Forces every text field (also those of the climate) to end in a zero byte.
    void TexteAbschliessen();
};

#pragma pack(pop)

// One variant: the image and the objects it owns. The lists keep their records sorted by the
// records' numbers and delete them with the variant.
class TProjekt : public TProjektDaten {
public:
    TProjekt();
    // Deep copy: new records in new lists, the placed windows linked to the copied window
    // types; the reference climate is built anew. Reserved fields stay zero.
    TProjekt(const TProjekt& o);
    TProjekt& operator=(const TProjekt&) = delete;
    ~TProjekt();

    // Variants are ordered and equal by their numbers alone.
    bool operator<(const TProjekt& o) const { return Variantennummer < o.Variantennummer; }
    bool operator==(const TProjekt& o) const { return Variantennummer == o.Variantennummer; }

    const TProjektDaten& Abbild() const { return *this; }

    // Reads the 9048 image bytes over the record; the owned lists stay as they are. False when
    // fewer bytes remain (the record is then unchanged). The pointer slots become 0, every
    // text ends in a zero byte, and a method index outside 0 and 1 becomes 0 with its annual
    // column, so that no stored value can index past a result array.
    bool AbbildLesen(TBinaerLeser& leser);
    // Writes the 9048 image bytes with every pointer slot 0.
    void AbbildSchreiben(TBinaerSchreiber& schreiber) const;

    // Proof case 0 to 14 from the settings, -1 for settings outside the decision tree.
    int WelcherNachweisEnEV() const;
    // 0 balance (cases 0 to 7), 1 component method (8 to 13), 2 boiler rules only (14), -1.
    int WelchesVerfahren() const;
    // Kind of the energy certificate for the proof case; -1 outside the decision tree.
    int WelcherEnergiebedarfsausweis() const;
    // 0 when the balance can run; 1 nothing placed, 2 no envelope area, 3 no volume, 4 and
    // above an input the balance refuses (UnzulaessigeEingabe names it).
    int CanStartEnEV() const;
    // The first input the balance refuses: 4 a placed component, window or glazed facade
    // whose area is below 0; for the type of a placed component (see UWertHindernisSuchen) 5 a
    // layer of some thickness without a thermal conductivity, 6 section shares that do not add
    // up to 100 %, 7 a section without layers and without a U-value; 8 a placed window whose
    // type's U_w is missing or below U_wMindestens; 9 a heated volume that is no number or
    // outside its range; 0 none. name gets the element's name (Windows-1252): the placed element
    // or facade for 4, the component type for 5 to 7, the window type for 8; baustoff the
    // material for 5; grund the whole reason as the proof names it (model/physics/
    // unvollstaendig.h).
    int UnzulaessigeEingabe(std::string* name = nullptr, std::string* baustoff = nullptr,
                            std::string* grund = nullptr) const;
    // Sets VereinfachtesVerfahrenZulaessig, VereinfachtesVerfahren, Verfahrensindex and
    // Jahresspalte.
    void IstVereinfachtesVerfahrenMoeglich();
    // Sets SommerschutzPflicht and returns it.
    bool IstSommerlicherWaermeschutzZuPruefen();
    // Sets MinFugenklasse: 3 unless the building has at most two full storeys and no
    // ventilation system, then 2.
    void MinFugenklasseBerechnen();
    // True when every component type has its moisture proof fulfilled (as its last run left
    // it), false at the first that has not; true without component types. Computes nothing.
    bool FeuchteBerechnen() const;

    // ---- Plant assessment by the table method and e_P (model/physics/anlage_*.cpp,
    // ep_bestimmen.cpp) ----
    // Fills e_P by the way chosen in AnlagenVerfahren. Where e_P has no value (an invalid
    // plant number, a table value that is not known), e_P holds 0, StatusQ_P of that method
    // is StatusNichtPruefbar and Anlagenfehlwerte says why.
    void eP_Bestimmen();
    // The table method over the area A_N: hot water, ventilation, heating, texts, sums, e_P.
    void TabVBerechnen(double A_N);
    void TWW_Berechnen(double A_N);
    void LA_Berechnen(double A_N);
    void HA_Berechnen(double A_N);
    void TabVStringsBerechnen();
    // e_P that makes the primary energy meet the target of Q_P_Zielwert, from the permitted
    // values computed first for e_P = 1.
    void eP_AusZielwert();
    // False when e_P of the method k (0 monthly, 1 heating period) has no value.
    bool eP_Verfuegbar(int k) const;
    // Availability of e_P and of the table-method steps; not part of the stored image, set
    // anew by every e_P determination.
    TAnlagenFehlwerte Anlagenfehlwerte;
    // Sets Anlagenfehlwerte as an e_P determination of the variant as it stands would, and
    // leaves every stored field as it was: after reading, the reasons are there again.
    void AnlagenfehlwerteErmitteln();
    // ---- end of the plant assessment ----

    // ---- Variant block in the project file (model/variante.cpp) ----
    // Twelve int16 counts, the image, then the records of the twelve lists. Result 0 read,
    // 1 no data left at the start, -1 short, negative count or inconsistent (a placed
    // component or window whose type number names no type). The variant is replaced only
    // when the whole block was read; otherwise it stays as it was. After reading, the
    // placed elements point at their types and TypNummern is rebuilt.
    int Oeffnen(TBinaerLeser& leser);
    // False when a list is too long for its count or a record fails; the block is then not
    // to be used.
    bool Speichern(TBinaerSchreiber& schreiber) const;

    // ---- Mass take-off and storage estimate (model/physics/massen.cpp) ----
    // Rebuilds Massensummen: one line per layer material name over all placed components.
    void Massenermittlung();
    // Estimated bytes of the variant in the project file.
    int Speicherbedarf() const;

    // ---- Summer heat protection (model/physics/sommer_schutz.cpp) ----
    // Computes every room of both room sets and sets SommerschutzErfuellt, SommerschutzPflicht
    // and StatusSommerschutz.
    void SommerlicherWaermeschutzNachDIN();

    // ---- Permitted values and additional requirements (model/physics/zulaessige_werte.cpp,
    // anforderung_zusatz.cpp) ----
    // The permitted Q_P'', Q_P' and H_T' of the proof case and the H_T' verdicts of the cases
    // that compare only H_T'; with pruefen also the values Q_P'' and Q_P' and the verdicts of
    // the cases 0, 2 and 6. A method whose e_P has no value fails its primary-energy
    // comparison.
    void ZulaessigeWerteBerechnen(bool pruefen);
    // Which further requirements apply in the proof case and whether the settings meet them.
    void ZusatzanforderungenBerechnen();
    // The retrofit hints of an existing building.
    void ZusatzInfosSetzen();
    // Stricter requirements: none are defined; kept as the last step of the calculation.
    void ErhoehteAnforderungenBerechnen();
    // ---- end of summer heat protection and permitted values ----

    // ---- Envelope, heat loss, gains, heating demand and element requirements
    // (model/physics/huelle.cpp, waermeverlust.cpp, heizwaerme.cpp,
    // anforderungen_bauteil.cpp) ----
    // A_Bauteile, A_Fenster, the window-share areas, f_Fenster and A from the placed elements.
    void UmfassungsflaecheBerechnen();
    // H_T of both methods with thermal bridges and temperature-correction factors, and the
    // monthly solar heat flows through the windows and sunspaces.
    void H_T_Phi_S_Berechnen();
    // H_V of both methods; mitAnlage counts the ventilation system without heat recovery.
    void H_V_Berechnen(bool mitAnlage);
    void H_Berechnen();
    void Q_i_Berechnen();
    void Q_S_Berechnen();
    void NachtabschaltungBerechnen();
    void Q_h_Berechnen();
    void Q_W_Berechnen();
    void Q_Berechnen();
    void Q_P_Berechnen();
    void Q_S_PFensterBerechnen();
    void Q_S_TWDBerechnen();
    void Q_S_FassadenBerechnen();
    void AnforderungBauteilePruefen();
    void AnforderungFensterPruefen();
    void AnforderungFassadePruefen();
    // The 27 alteration items that some facade, component type or window type of the variant
    // names.
    void FilterAenderungBauteile(bool (&f)[27]) const;
    // ---- end of envelope, heat loss, gains and element requirements ----

    // ---- Whole balance, table quantities and editing operations (model/physics/enev.cpp,
    // model/waermebedarf.cpp, model/bearbeiten.cpp) ----
    // The whole balance of the variant with its verdicts and status words; the caller has
    // brought the types, windows and facades up to date before.
    void EnEV();
    // Everything in one call: the moisture proof, U-values and requirement checks of every
    // component type, the joint class, every placed window and facade, then the balance.
    void Neuberechnen();
    // The quantities of the heating-demand table.
    void SetPjGroessen(PJStruct& s);

    // Types, new or from a catalogue.
    int BauteilNeu(TRBauteil* b);
    int FensterNeu(TRFenster* f);
    int BauteilEinfuegen(const TBauteilSchluessel* s, TBauteilDatei* datei, TFassade* fassade);
    int FensterEinfuegen(const TFensterSchluessel* s, TFensterDatei* datei, TFassade* fassade);
    int BauteilUebernehmen(TRBauteil* b);
    int BauteilUmbenennen(char* name, int nummer);
    int RBauteilLoeschen(int nummer);
    int RFensterLoeschen(int nummer);
    TPBauteil* FirstPBauteil(TRBauteil* b);
    TPFenster* FirstPFenster(TRFenster* f);
    void PBauteileNeuBerechnen(TRBauteil* b);
    void PFensterNeuBerechnen(TRFenster* f, int enev, int fassade);

    // Placed elements; recalc asks for the recomputation at the end.
    TPBauteil* PBauteilNeu(TRBauteil* b, TFassade* fassade, int recalc);
    TPFenster* PFensterNeu(TRFenster* f, TFassade* fassade, int recalc);
    void PBauteilEinfuegen(TPBauteil* b, TFassade* fassade, int recalc);
    void PFensterEinfuegen(TPFenster* f, TFassade* fassade, int recalc);
    TPBauteil* PBauteilKopieren(TPBauteil* quelle, TFassade* fassade, int recalc);
    TPFenster* PFensterKopieren(TPFenster* quelle, TFassade* fassade, int recalc);
    // Copies into a host: the host component when given, else the host window.
    void PBauteilKopieren(TPBauteil* quelle, TPBauteil* traegerB, TPFenster* traegerF);
    void PFensterKopieren(TPFenster* quelle, TPBauteil* traegerB, TPFenster* traegerF);
    int PBauteilLoeschen(short nummer, int recalc);
    int PFensterLoeschen(short nummer, int recalc);
    void FlaecheBerechnen(TPBauteil* b);
    void FlaecheBerechnen(TPFenster* f);

    // Facades.
    void FassadenAktualisieren(TTypNummer alt, TTypNummer neu);
    TFassade* BauteilAusFassadeLoeschen(TTypNummer t);
    void FassadeNummerInBauteileSetzen(TFassade* f);
    void FassadeLoeschen(TFassade* f);
    void FassadeVerschieben(TFassade* f, short neu);
    TFassade* FassadeKopieren(TFassade* f);

    // Rooms and windows of the summer heat protection; a1 selects set 1.
    TSWFenster* SWFensterNeu(TSWRaum* raum, bool a1, TPFenster* quelle);
    bool SWFensterLoeschen(short nummer, bool a1);
    void SWFensterKopieren(TSWFenster* f, TSWRaum* raum, bool a1);
    bool SWFensterVerschieben(TSWFenster* f, TSWRaum* raum, bool a1);
    bool SWRaumLoeschen(short nummer, bool a1);
    void SWRRaumNummerInSWRFensterSetzen(TSWRaum* raum, bool a1);
    void SWRaumVerschieben(TSWRaum* raum, short neu, bool a1);
    TSWRaum* SWRaumKopieren(TSWRaum* raum, bool a1);

    // Lookups by number; null when there is none.
    TPBauteil* PBauteilSuchen(int nummer) const;
    TPFenster* PFensterSuchen(int nummer) const;
    TRBauteil* RBauteilSuchen(int nummer) const;
    TRFenster* RFensterSuchen(int nummer) const;
    TFassade* FassadeSuchen(int nummer) const;
    // ---- end of balance, table quantities and editing operations ----

    // The owned objects; never null while the variant lives.
    TMeteorologischeDaten* MeteorologischeDaten = nullptr;
    TISListImp<TRBauteil>* Bauteile = nullptr;
    TISListImp<TPBauteil>* PBauteile = nullptr;
    TISListImp<TRFenster>* Fenster = nullptr;
    TISListImp<TPFenster>* PFenster = nullptr;
    TSListImp<TTypNummer>* TypNummern = nullptr; // (kind, number) of every type; not stored
    TISListImp<TTextString>* Zusatztexte = nullptr;
    TISListImp<TTextString>* Kommentar = nullptr;
    TISListImp<TFassade>* Fassaden = nullptr;
    TISListImp<TSWFenster>* SWFensterA1 = nullptr;
    TISListImp<TSWRaum>* SWRaeume = nullptr;
    TISListImp<TSWFenster>* SWFenster = nullptr;
    TISListImp<TSWRaum>* SWRaeumeA1 = nullptr;
    TISListImp<TDimVolumen>* Volumen = nullptr;
    TSListImp<TBaustoffSumme>* Massensummen = nullptr; // computed, not stored

private:
    // The lists of component types, placed components and facades are created, copied and
    // deleted in projekt_listen.cpp, the one place that sees those records whole.
    void ElementlistenAnlegen();
    void ElementlistenKopieren(const TProjekt& o);
    void ElementlistenLoeschen();
};

// Every field at the offset at which the other programs of the suite read it.
static_assert(sizeof(TProjektDaten) == 9048);
static_assert(std::is_trivially_copyable_v<TProjektDaten>);
static_assert(offsetof(TProjektDaten, Name) == 0);
static_assert(offsetof(TProjektDaten, Variantennummer) == 30);
static_assert(offsetof(TProjektDaten, NaechsteFensterNummer) == 32);
static_assert(offsetof(TProjektDaten, NaechsteBauteilNummer) == 34);
static_assert(offsetof(TProjektDaten, NaechsteSWFensterNummer) == 36);
static_assert(offsetof(TProjektDaten, NaechsteSWFensterNummerA1) == 38);
static_assert(offsetof(TProjektDaten, BaumZustand) == 40);
static_assert(offsetof(TProjektDaten, A_Fenster) == 60);
static_assert(offsetof(TProjektDaten, A_FensterFensteranteil) == 68);
static_assert(offsetof(TProjektDaten, A_BauteileFensteranteil) == 76);
static_assert(offsetof(TProjektDaten, A_Bauteile) == 84);
static_assert(offsetof(TProjektDaten, A) == 92);
static_assert(offsetof(TProjektDaten, V_e) == 100);
static_assert(offsetof(TProjektDaten, f_Fenster) == 108);
static_assert(offsetof(TProjektDaten, VereinfachtesVerfahrenGewuenscht) == 116);
static_assert(offsetof(TProjektDaten, VereinfachtesVerfahrenZulaessig) == 117);
static_assert(offsetof(TProjektDaten, VereinfachtesVerfahren) == 118);
static_assert(offsetof(TProjektDaten, SommerschutzPflicht) == 119);
static_assert(offsetof(TProjektDaten, NachweisErfuellt) == 120);
static_assert(offsetof(TProjektDaten, AnforderungenErfuellt) == 121);
static_assert(offsetof(TProjektDaten, StatusFassadenU) == 122);
static_assert(offsetof(TProjektDaten, StatusFugendurchlaessigkeit) == 124);
static_assert(offsetof(TProjektDaten, StatusRollladenkasten) == 126);
static_assert(offsetof(TProjektDaten, StatusReserve1) == 128);
static_assert(offsetof(TProjektDaten, StatusReserve2) == 130);
static_assert(offsetof(TProjektDaten, StatusMindestwaermeschutz) == 132);
static_assert(offsetof(TProjektDaten, StatusBauteilverfahren) == 134);
static_assert(offsetof(TProjektDaten, SommerschutzErfuellt) == 136);
static_assert(offsetof(TProjektDaten, SommerschutzErfuellt) + 1 == 137);
static_assert(offsetof(TProjektDaten, StatusSommerschutz) == 138);
static_assert(offsetof(TProjektDaten, Reserviert140) == 140);
static_assert(offsetof(TProjektDaten, Reserviert146) == 146);
static_assert(offsetof(TProjektDaten, MinFugenklasse) == 152);
static_assert(offsetof(TProjektDaten, Baumassnahme) == 156);
static_assert(offsetof(TProjektDaten, ArtBestandsmassnahme) == 158);
static_assert(offsetof(TProjektDaten, BestandNachAV) == 160);
static_assert(offsetof(TProjektDaten, Innentemperatur) == 161);
static_assert(offsetof(TProjektDaten, Projekttext) == 163);
static_assert(offsetof(TProjektDaten, Nutzung) == 213);
static_assert(offsetof(TProjektDaten, EingeschraenkteGebaeudeart) == 215);
static_assert(offsetof(TProjektDaten, NormaleInnentemperatur) == 217);
static_assert(offsetof(TProjektDaten, Fertighaus) == 218);
static_assert(offsetof(TProjektDaten, WarmwasserElektrisch) == 219);
static_assert(offsetof(TProjektDaten, BisDreiVollgeschosse) == 220);
static_assert(offsetof(TProjektDaten, KleinesGebaeude) == 221);
static_assert(offsetof(TProjektDaten, Heizungsart) == 222);
static_assert(offsetof(TProjektDaten, Gebaeudeschwere) == 224);
static_assert(offsetof(TProjektDaten, EingabeCWirk) == 226);
static_assert(offsetof(TProjektDaten, c_wirk) == 227);
static_assert(offsetof(TProjektDaten, EingabeCWirkNA) == 235);
static_assert(offsetof(TProjektDaten, c_wirkNA) == 236);
static_assert(offsetof(TProjektDaten, NachruestungHeizung) == 244);
static_assert(offsetof(TProjektDaten, NachruestungBrenner) == 245);
static_assert(offsetof(TProjektDaten, NachruestungKessel) == 246);
static_assert(offsetof(TProjektDaten, ErlaeuterungA_Ve_V_A_N) == 248);
static_assert(offsetof(TProjektDaten, ErweiterungMin30) == 252);
static_assert(offsetof(TProjektDaten, ErweiterungUeber50) == 253);
static_assert(offsetof(TProjektDaten, Einstellung254) == 254);
static_assert(offsetof(TProjektDaten, MassnahmeAW) == 257);
static_assert(offsetof(TProjektDaten, MassnahmeDachSteil) == 263);
static_assert(offsetof(TProjektDaten, MassnahmeDachFlach) == 267);
static_assert(offsetof(TProjektDaten, MassnahmeWD) == 270);
static_assert(offsetof(TProjektDaten, MassnahmeFenster) == 275);
static_assert(offsetof(TProjektDaten, MassnahmeTueren) == 278);
static_assert(offsetof(TProjektDaten, MassnahmeVorhangfassade) == 279);
static_assert(offsetof(TProjektDaten, Einstellung281) == 281);
static_assert(offsetof(TProjektDaten, WesentlicheAenderungBedingung) == 282);
static_assert(offsetof(TProjektDaten, AWErsetzt) == 283);
static_assert(offsetof(TProjektDaten, DachSteilErsetzt) == 284);
static_assert(offsetof(TProjektDaten, DachFlachErsetzt) == 285);
static_assert(offsetof(TProjektDaten, WDErsetzt) == 286);
static_assert(offsetof(TProjektDaten, Ausgabeverfahren) == 287);
static_assert(offsetof(TProjektDaten, WaermebrueckenP6Erfuellt) == 289);
static_assert(offsetof(TProjektDaten, Waermebrueckenart) == 290);
static_assert(offsetof(TProjektDaten, H_WB_Eingabe) == 292);
static_assert(offsetof(TProjektDaten, Dichtheitspruefung) == 300);
static_assert(offsetof(TProjektDaten, BisZweiVollgeschosse) == 301);
static_assert(offsetof(TProjektDaten, SolareGewinneOpak) == 302);
static_assert(offsetof(TProjektDaten, SolareGewinneTWD) == 303);
static_assert(offsetof(TProjektDaten, Passivhaus) == 304);
static_assert(offsetof(TProjektDaten, Passivhaus_Grenzwert) == 305);
static_assert(offsetof(TProjektDaten, Niedrigenergiehaus) == 313);
static_assert(offsetof(TProjektDaten, Niedrigenergiehaus_Prozent) == 314);
static_assert(offsetof(TProjektDaten, AusweisEnergietraegerWahl) == 322);
static_assert(offsetof(TProjektDaten, AusweisEnergietraeger) == 324);
static_assert(offsetof(TProjektDaten, AusweisWarmwasserWahl) == 384);
static_assert(offsetof(TProjektDaten, AusweisWarmwasser) == 386);
static_assert(offsetof(TProjektDaten, AusweisErneuerbar) == 436);
static_assert(offsetof(TProjektDaten, AusweisErneuerbarText) == 437);
static_assert(offsetof(TProjektDaten, AusweisErneuerbarAnteil) == 487);
static_assert(offsetof(TProjektDaten, Q_P_Ausweisen) == 495);
static_assert(offsetof(TProjektDaten, KesselInbetriebnahme) == 496);
static_assert(offsetof(TProjektDaten, KesselLeistung) == 497);
static_assert(offsetof(TProjektDaten, KesselBrennstoff) == 499);
static_assert(offsetof(TProjektDaten, Einstellung501) == 501);
static_assert(offsetof(TProjektDaten, BesondererKessel) == 502);
static_assert(offsetof(TProjektDaten, BesondererKessel) + 1 == 503);
static_assert(offsetof(TProjektDaten, BesondererKessel) + 2 == 504);
static_assert(offsetof(TProjektDaten, BesondererKessel) + 3 == 505);
static_assert(offsetof(TProjektDaten, KesselCE) == 507);
static_assert(offsetof(TProjektDaten, KesselNTBrennwert) == 508);
static_assert(offsetof(TProjektDaten, KesselQ_PAusnahme) == 509);
static_assert(offsetof(TProjektDaten, KesselDaemmung) == 510);
static_assert(offsetof(TProjektDaten, AnlageVorhanden) == 511);
static_assert(offsetof(TProjektDaten, AnlageErfuellt) == 516);
static_assert(offsetof(TProjektDaten, Rohrleitungen) == 522);
static_assert(offsetof(TProjektDaten, AnlagenVerfahren) == 528);
static_assert(offsetof(TProjektDaten, BeispielanlageNr) == 530);
static_assert(offsetof(TProjektDaten, eP_BereichVerlassen) == 532);
static_assert(offsetof(TProjektDaten, TabV_BereichVerlassen) == 534);
static_assert(offsetof(TProjektDaten, eP_Eingabe) == 536);
static_assert(offsetof(TProjektDaten, Q_P_Zuschlag) == 544);
static_assert(offsetof(TProjektDaten, Q_P_Zielwert) == 552);
static_assert(offsetof(TProjektDaten, qP) == 554);
static_assert(offsetof(TProjektDaten, qHEP) == 562);
static_assert(offsetof(TProjektDaten, qTWP) == 570);
static_assert(offsetof(TProjektDaten, qTWHEP) == 578);
static_assert(offsetof(TProjektDaten, qLP) == 586);
static_assert(offsetof(TProjektDaten, qLHEP) == 594);
static_assert(offsetof(TProjektDaten, AnlagenBeschreibung) == 602);
static_assert(offsetof(TProjektDaten, q_hQuelle) == 1602);
static_assert(offsetof(TProjektDaten, q_hAlternativ) == 1604);
static_assert(offsetof(TProjektDaten, A_N_Eingabe) == 1605);
static_assert(offsetof(TProjektDaten, q_h_Eingabe) == 1613);
static_assert(offsetof(TProjektDaten, BblFilter) == 1621);
static_assert(offsetof(TProjektDaten, AnlagenAuswahl) == 1633);
static_assert(offsetof(TProjektDaten, Beiblatt1AnlageNr) == 1635);
static_assert(offsetof(TProjektDaten, AusweisMindestluftwechsel) == 1639);
static_assert(offsetof(TProjektDaten, AusweisLueftungsart) == 1641);
static_assert(offsetof(TProjektDaten, Lueftungsanlage) == 1691);
static_assert(offsetof(TProjektDaten, MitWaermerueckgewinnung) == 1693);
static_assert(offsetof(TProjektDaten, AnteilLueftungsanlage) == 1694);
static_assert(offsetof(TProjektDaten, WRG_Kennwert) == 1702);
static_assert(offsetof(TProjektDaten, eta_WRG) == 1710);
static_assert(offsetof(TProjektDaten, LueftungBedingungen) == 1718);
static_assert(offsetof(TProjektDaten, LueftungBedingungen2) == 1721);
static_assert(offsetof(TProjektDaten, AnfWaermebruecken) == 1724);
static_assert(offsetof(TProjektDaten, AnfFugendurchlaessigkeit) == 1726);
static_assert(offsetof(TProjektDaten, AnfKesselCE) == 1728);
static_assert(offsetof(TProjektDaten, AnfKesselNT) == 1730);
static_assert(offsetof(TProjektDaten, AnfKesselAusnahme) == 1732);
static_assert(offsetof(TProjektDaten, AnfKesselDaemmung) == 1734);
static_assert(offsetof(TProjektDaten, StatusKessel) == 1736);
static_assert(offsetof(TProjektDaten, AnfAnlage) == 1738);
static_assert(offsetof(TProjektDaten, StatusAnlage) == 1748);
static_assert(offsetof(TProjektDaten, AnfRohrleitungen) == 1750);
static_assert(offsetof(TProjektDaten, StatusRohrleitungen) == 1756);
static_assert(offsetof(TProjektDaten, AnfLueftung) == 1758);
static_assert(offsetof(TProjektDaten, AnfLueftung) + 3 * sizeof(int16_t) == 1764);
static_assert(offsetof(TProjektDaten, AnfLueftungAktiv) == 1770);
static_assert(offsetof(TProjektDaten, HinweisBestand) == 1771);
static_assert(offsetof(TProjektDaten, HinweisHeizung) == 1772);
static_assert(offsetof(TProjektDaten, HinweisBrenner) == 1773);
static_assert(offsetof(TProjektDaten, HinweisKessel) == 1774);
static_assert(offsetof(TProjektDaten, HinweisAktiv) == 1776);
static_assert(offsetof(TProjektDaten, WesentlicheAenderung) == 1777);
static_assert(offsetof(TProjektDaten, HeizungTabV) == 1778);
static_assert(offsetof(TProjektDaten, TrinkwasserTabV) == 1779);
static_assert(offsetof(TProjektDaten, LueftungTabV) == 1780);
static_assert(offsetof(TProjektDaten, StromFaktorErmaessigt) == 1781);
static_assert(offsetof(TProjektDaten, H_UebergabeArt) == 1782);
static_assert(offsetof(TProjektDaten, H_UebergabeZuschlag) == 1784);
static_assert(offsetof(TProjektDaten, H_ReglerFrei) == 1786);
static_assert(offsetof(TProjektDaten, H_ReglerIntegriert) == 1788);
static_assert(offsetof(TProjektDaten, H_ReglerElektro) == 1790);
static_assert(offsetof(TProjektDaten, H_UebergabeHilfsenergie) == 1792);
static_assert(offsetof(TProjektDaten, H_VerteilungDezentral) == 1793);
static_assert(offsetof(TProjektDaten, H_VerteilungInnerhalb) == 1794);
static_assert(offsetof(TProjektDaten, H_StraengeInnen) == 1796);
static_assert(offsetof(TProjektDaten, H_Systemtemperatur) == 1798);
static_assert(offsetof(TProjektDaten, H_PumpeUngeregelt) == 1800);
static_assert(offsetof(TProjektDaten, H_Speicher) == 1802);
static_assert(offsetof(TProjektDaten, H_Speicher35_28) == 1803);
static_assert(offsetof(TProjektDaten, H_SpeicherAussen) == 1805);
static_assert(offsetof(TProjektDaten, H_SpeicherOhneHilfsenergie) == 1807);
static_assert(offsetof(TProjektDaten, H_Erzeuger1Art) == 1808);
static_assert(offsetof(TProjektDaten, H_Erzeuger1Variante) == 1810);
static_assert(offsetof(TProjektDaten, H_Erzeuger1Energietraeger) == 1812);
static_assert(offsetof(TProjektDaten, H_Erzeuger1_f_P) == 1814);
static_assert(offsetof(TProjektDaten, H_Erzeuger1Klein) == 1822);
static_assert(offsetof(TProjektDaten, H_Erzeuger2) == 1823);
static_assert(offsetof(TProjektDaten, H_Erzeuger2Art) == 1824);
static_assert(offsetof(TProjektDaten, H_Erzeuger2_f_P) == 1826);
static_assert(offsetof(TProjektDaten, H_Erzeuger2Energietraeger) == 1834);
static_assert(offsetof(TProjektDaten, H_Erzeuger2Klein) == 1836);
static_assert(offsetof(TProjektDaten, H_Solar) == 1837);
static_assert(offsetof(TProjektDaten, TW_VerteilungStraenge) == 1838);
static_assert(offsetof(TProjektDaten, TW_OhneZirkulation) == 1840);
static_assert(offsetof(TProjektDaten, TW_VerteilungInnerhalb) == 1842);
static_assert(offsetof(TProjektDaten, TW_VerteilungHalb) == 1844);
static_assert(offsetof(TProjektDaten, TW_VerteilungAbzug) == 1845);
static_assert(offsetof(TProjektDaten, TW_Strang) == 1846);
static_assert(offsetof(TProjektDaten, TW_StrangAnteil) == 1850);
static_assert(offsetof(TProjektDaten, TW_Speicher) == 1882);
static_assert(offsetof(TProjektDaten, TW_SpeicherAussen) == 1883);
static_assert(offsetof(TProjektDaten, TW_SpeicherArt) == 1885);
static_assert(offsetof(TProjektDaten, TW_PumpeImErzeuger) == 1887);
static_assert(offsetof(TProjektDaten, TW_ErzeugerArt) == 1888);
static_assert(offsetof(TProjektDaten, TW_Energietraeger) == 1890);
static_assert(offsetof(TProjektDaten, TW_f_P) == 1892);
static_assert(offsetof(TProjektDaten, TW_KesselArt) == 1900);
static_assert(offsetof(TProjektDaten, TW_WaermepumpeArt) == 1902);
static_assert(offsetof(TProjektDaten, TW_TrinkwasserWPArt) == 1904);
static_assert(offsetof(TProjektDaten, TW_Solar) == 1906);
static_assert(offsetof(TProjektDaten, TW_SolarVariante) == 1907);
static_assert(offsetof(TProjektDaten, TW_SolarKlein) == 1909);
static_assert(offsetof(TProjektDaten, TW_SolarZuschlag) == 1911);
static_assert(offsetof(TProjektDaten, L_UebergabeOhne) == 1912);
static_assert(offsetof(TProjektDaten, L_AuslaesseInnenwand) == 1914);
static_assert(offsetof(TProjektDaten, L_Regelung) == 1916);
static_assert(offsetof(TProjektDaten, L_Kanalart) == 1918);
static_assert(offsetof(TProjektDaten, L_KanalAnteil) == 1920);
static_assert(offsetof(TProjektDaten, L_LuftwechselIndex) == 1944);
static_assert(offsetof(TProjektDaten, L_WUET) == 1946);
static_assert(offsetof(TProjektDaten, L_VentilatorAbluft) == 1948);
static_assert(offsetof(TProjektDaten, L_VentilatorZuAbluft) == 1950);
static_assert(offsetof(TProjektDaten, L_Waermepumpe) == 1952);
static_assert(offsetof(TProjektDaten, L_VentilatorDC) == 1953);
static_assert(offsetof(TProjektDaten, L_WaermepumpeVariante) == 1955);
static_assert(offsetof(TProjektDaten, L_WPEnergietraeger) == 1956);
static_assert(offsetof(TProjektDaten, L_WP_f_P) == 1958);
static_assert(offsetof(TProjektDaten, L_Heizregister) == 1966);
static_assert(offsetof(TProjektDaten, L_HeizregisterBetrieb) == 1967);
static_assert(offsetof(TProjektDaten, L_HeizregisterErzeuger) == 1969);
static_assert(offsetof(TProjektDaten, L_HeizregisterEnergietraeger) == 1971);
static_assert(offsetof(TProjektDaten, L_Heizregister_f_P) == 1973);
static_assert(offsetof(TProjektDaten, TabVTexte) == 1981);
static_assert(offsetof(TProjektDaten, Klima) == 4021);
static_assert(offsetof(TProjektDaten, Klima) + offsetof(TKlima, TauwasserGrenzeReduziert) == 4023);
static_assert(offsetof(TProjektDaten, Klima) + offsetof(TKlima, Theta_i_T) == 4025);
static_assert(offsetof(TProjektDaten, Klima) + offsetof(TKlima, Theta_e_T) == 4041);
static_assert(offsetof(TProjektDaten, Klima) + offsetof(TKlima, Theta_x1_T) == 4057);
static_assert(offsetof(TProjektDaten, Klima) + offsetof(TKlima, Eckformel) == 4131);
static_assert(offsetof(TProjektDaten, Klima) + offsetof(TKlima, KlimaKommentar) == 4133);
static_assert(offsetof(TProjektDaten, Temperaturen) == 4233);
static_assert(offsetof(TProjektDaten, Temperaturen) + offsetof(TTemperatur, Theta_se_hell) == 4241);
static_assert(offsetof(TProjektDaten, Temperaturen) + offsetof(TTemperatur, Theta_i_Sommer) ==
              4281);
static_assert(offsetof(TProjektDaten, Theta_se_V_2) == 4289);
static_assert(offsetof(TProjektDaten, SommerschutzNachweis) == 4297);
static_assert(offsetof(TProjektDaten, SommerschutzText) == 4299);
static_assert(offsetof(TProjektDaten, SommerKlimaregion) == 4349);
static_assert(offsetof(TProjektDaten, MeteorologischeDatenZeiger) == 4351);
static_assert(offsetof(TProjektDaten, BauteileZeiger) == 4355);
static_assert(offsetof(TProjektDaten, PBauteileZeiger) == 4359);
static_assert(offsetof(TProjektDaten, FensterZeiger) == 4363);
static_assert(offsetof(TProjektDaten, PFensterZeiger) == 4367);
static_assert(offsetof(TProjektDaten, TypNummernZeiger) == 4371);
static_assert(offsetof(TProjektDaten, ZusatztexteZeiger) == 4375);
static_assert(offsetof(TProjektDaten, KommentarZeiger) == 4379);
static_assert(offsetof(TProjektDaten, FassadenZeiger) == 4383);
static_assert(offsetof(TProjektDaten, SWFensterA1Zeiger) == 4387);
static_assert(offsetof(TProjektDaten, SWRaeumeZeiger) == 4391);
static_assert(offsetof(TProjektDaten, SWFensterZeiger) == 4395);
static_assert(offsetof(TProjektDaten, SWRaeumeA1Zeiger) == 4399);
static_assert(offsetof(TProjektDaten, VolumenZeiger) == 4403);
static_assert(offsetof(TProjektDaten, MassensummenZeiger) == 4407);
static_assert(offsetof(TProjektDaten, Verfahrensindex) == 4411);
static_assert(offsetof(TProjektDaten, Jahresspalte) == 4415);
static_assert(offsetof(TProjektDaten, H_T_ohneWB) == 4419);
static_assert(offsetof(TProjektDaten, H_T) == 4435);
static_assert(offsetof(TProjektDaten, H_WB_Zuschlag) == 4451);
static_assert(offsetof(TProjektDaten, H_WB) == 4467);
static_assert(offsetof(TProjektDaten, H_V) == 4483);
static_assert(offsetof(TProjektDaten, H) == 4499);
static_assert(offsetof(TProjektDaten, Q_i) == 4515);
static_assert(offsetof(TProjektDaten, Q_i_genutzt) == 4627);
static_assert(offsetof(TProjektDaten, Phi_S) == 4739);
static_assert(offsetof(TProjektDaten, Q_S_TWD) == 4851);
static_assert(offsetof(TProjektDaten, Q_S_TWD_genutzt) == 4963);
static_assert(offsetof(TProjektDaten, Q_S_Fenster) == 5075);
static_assert(offsetof(TProjektDaten, Q_S_Fenster_genutzt) == 5187);
static_assert(offsetof(TProjektDaten, Q_S) == 5299);
static_assert(offsetof(TProjektDaten, Q_S_genutzt) == 5411);
static_assert(offsetof(TProjektDaten, Q_S_genutzt) + 12 * sizeof(double) == 5507);
static_assert(offsetof(TProjektDaten, Q_S_opak) == 5523);
static_assert(offsetof(TProjektDaten, Q_S_opak) + 12 * sizeof(double) == 5619);
static_assert(offsetof(TProjektDaten, Q_l) == 5635);
static_assert(offsetof(TProjektDaten, Q_V) == 5747);
static_assert(offsetof(TProjektDaten, Q_h) == 5859);
static_assert(offsetof(TProjektDaten, eta2) == 5971);
static_assert(offsetof(TProjektDaten, eta3) == 6083);
static_assert(offsetof(TProjektDaten, Q_l2) == 6195);
static_assert(offsetof(TProjektDaten, Q_h2) == 6307);
static_assert(offsetof(TProjektDaten, Q_l3) == 6419);
static_assert(offsetof(TProjektDaten, Q_h3) == 6531);
static_assert(offsetof(TProjektDaten, Q_h_Anlage) == 6643);
static_assert(offsetof(TProjektDaten, Q_T) == 6659);
static_assert(offsetof(TProjektDaten, Q_W) == 6771);
static_assert(offsetof(TProjektDaten, Q) == 6779);
static_assert(offsetof(TProjektDaten, Q_WRG) == 6795);
static_assert(offsetof(TProjektDaten, Q_P) == 6803);
static_assert(offsetof(TProjektDaten, e_P) == 6819);
static_assert(offsetof(TProjektDaten, eta) == 6835);
static_assert(offsetof(TProjektDaten, eta_Mittel) == 6931);
static_assert(offsetof(TProjektDaten, Reserviert6939) == 6939);
static_assert(offsetof(TProjektDaten, Q_P_Flaeche) == 6947);
static_assert(offsetof(TProjektDaten, Q_P_Volumen) == 6963);
static_assert(offsetof(TProjektDaten, H_T_Strich) == 6979);
static_assert(offsetof(TProjektDaten, Q_P_Flaeche_max) == 6995);
static_assert(offsetof(TProjektDaten, Q_P_Reserve) == 7003);
static_assert(offsetof(TProjektDaten, Q_P_Volumen_max) == 7011);
static_assert(offsetof(TProjektDaten, H_T_Strich_max) == 7019);
static_assert(offsetof(TProjektDaten, StatusQ_P) == 7027);
static_assert(offsetof(TProjektDaten, StatusH_T) == 7031);
static_assert(offsetof(TProjektDaten, StatusWerte) == 7035);
static_assert(offsetof(TProjektDaten, H_T_Gruppen) == 7039);
static_assert(offsetof(TProjektDaten, Q_T_Bilanz) == 7135);
static_assert(offsetof(TProjektDaten, Q_V_Bilanz) == 7151);
static_assert(offsetof(TProjektDaten, Q_i_Bilanz) == 7167);
static_assert(offsetof(TProjektDaten, Q_S_Bilanz) == 7183);
static_assert(offsetof(TProjektDaten, Reserviert7199) == 7199);
static_assert(offsetof(TProjektDaten, Q_NA) == 7215);
static_assert(offsetof(TProjektDaten, NachtabschaltungAktiv) == 7327);
static_assert(offsetof(TProjektDaten, NA_a) == 7328);
static_assert(offsetof(TProjektDaten, NA_b) == 7336);
static_assert(offsetof(TProjektDaten, NA_H) == 7344);
static_assert(offsetof(TProjektDaten, NA_H_leichteBauteile) == 7352);
static_assert(offsetof(TProjektDaten, NA_H_leicht) == 7360);
static_assert(offsetof(TProjektDaten, NA_H_is) == 7368);
static_assert(offsetof(TProjektDaten, NA_H_em) == 7376);
static_assert(offsetof(TProjektDaten, NA_Dauer) == 7384);
static_assert(offsetof(TProjektDaten, NA_tau1) == 7392);
static_assert(offsetof(TProjektDaten, NA_tau2) == 7400);
static_assert(offsetof(TProjektDaten, NA_C) == 7408);
static_assert(offsetof(TProjektDaten, NA_H_Absenk) == 7416);
static_assert(offsetof(TProjektDaten, H_T_ohneErdreich) == 7424);
static_assert(offsetof(TProjektDaten, H_T_Reserve) == 7432);
static_assert(offsetof(TProjektDaten, H_T_Reserve12) == 7440);
static_assert(offsetof(TProjektDaten, H_T_Summe) == 7536);
static_assert(offsetof(TProjektDaten, Reserviert7544) == 7544);
static_assert(offsetof(TProjektDaten, V) == 7560);
static_assert(offsetof(TProjektDaten, A_N) == 7568);
static_assert(offsetof(TProjektDaten, Nutzflaeche) == 7576);
static_assert(offsetof(TProjektDaten, n) == 7584);
static_assert(offsetof(TProjektDaten, theta_i) == 7592);
static_assert(offsetof(TProjektDaten, Phi_i) == 7600);
static_assert(offsetof(TProjektDaten, e_P_Anzeige) == 7608);
static_assert(offsetof(TProjektDaten, EinZweifamilienhausNT) == 7616);
static_assert(offsetof(TProjektDaten, ZentralheizungErfuellt2) == 7617);
static_assert(offsetof(TProjektDaten, Q_E_TabV) == 7618);
static_assert(offsetof(TProjektDaten, Q_HE_TabV) == 7626);
static_assert(offsetof(TProjektDaten, Q_P_TabV) == 7634);
static_assert(offsetof(TProjektDaten, e_P_TabV) == 7642);
static_assert(offsetof(TProjektDaten, q_h_TabV) == 7658);
static_assert(offsetof(TProjektDaten, q_H_ce) == 7666);
static_assert(offsetof(TProjektDaten, q_H_d) == 7674);
static_assert(offsetof(TProjektDaten, q_H_s) == 7682);
static_assert(offsetof(TProjektDaten, q_H) == 7690);
static_assert(offsetof(TProjektDaten, a_H_g) == 7698);
static_assert(offsetof(TProjektDaten, e_H_g) == 7722);
static_assert(offsetof(TProjektDaten, q_H_E_i) == 7746);
static_assert(offsetof(TProjektDaten, f_P_H) == 7770);
static_assert(offsetof(TProjektDaten, q_H_P_i) == 7794);
static_assert(offsetof(TProjektDaten, q_H_E) == 7818);
static_assert(offsetof(TProjektDaten, q_H_P) == 7826);
static_assert(offsetof(TProjektDaten, q_H_ce_HE) == 7834);
static_assert(offsetof(TProjektDaten, q_H_d_HE) == 7842);
static_assert(offsetof(TProjektDaten, q_H_s_HE) == 7850);
static_assert(offsetof(TProjektDaten, q_H_g_HE) == 7858);
static_assert(offsetof(TProjektDaten, q_H_g_HE_i) == 7882);
static_assert(offsetof(TProjektDaten, q_H_HE) == 7906);
static_assert(offsetof(TProjektDaten, f_P_Strom_H) == 7914);
static_assert(offsetof(TProjektDaten, q_H_HE_P) == 7922);
static_assert(offsetof(TProjektDaten, Q_H_E) == 7930);
static_assert(offsetof(TProjektDaten, Q_H_HE) == 7938);
static_assert(offsetof(TProjektDaten, Q_H_P) == 7946);
static_assert(offsetof(TProjektDaten, q_tw) == 7954);
static_assert(offsetof(TProjektDaten, q_TW_ce) == 7962);
static_assert(offsetof(TProjektDaten, q_TW_d) == 7970);
static_assert(offsetof(TProjektDaten, q_TW_s) == 7978);
static_assert(offsetof(TProjektDaten, q_TW) == 7986);
static_assert(offsetof(TProjektDaten, q_h_TW_d) == 7994);
static_assert(offsetof(TProjektDaten, q_h_TW_s) == 8002);
static_assert(offsetof(TProjektDaten, q_h_TW) == 8010);
static_assert(offsetof(TProjektDaten, a_TW_g) == 8018);
static_assert(offsetof(TProjektDaten, e_TW_g) == 8042);
static_assert(offsetof(TProjektDaten, q_TW_E_i) == 8066);
static_assert(offsetof(TProjektDaten, f_P_TW) == 8090);
static_assert(offsetof(TProjektDaten, q_TW_P_i) == 8114);
static_assert(offsetof(TProjektDaten, q_TW_E) == 8138);
static_assert(offsetof(TProjektDaten, q_TW_P) == 8146);
static_assert(offsetof(TProjektDaten, q_TW_ce_HE) == 8154);
static_assert(offsetof(TProjektDaten, q_TW_d_HE) == 8162);
static_assert(offsetof(TProjektDaten, q_TW_s_HE) == 8170);
static_assert(offsetof(TProjektDaten, q_TW_g_HE) == 8178);
static_assert(offsetof(TProjektDaten, q_TW_g_HE_i) == 8202);
static_assert(offsetof(TProjektDaten, q_TW_HE) == 8226);
static_assert(offsetof(TProjektDaten, f_P_Strom_TW) == 8234);
static_assert(offsetof(TProjektDaten, q_TW_HE_P) == 8242);
static_assert(offsetof(TProjektDaten, Q_TW_E) == 8250);
static_assert(offsetof(TProjektDaten, Q_TW_HE) == 8258);
static_assert(offsetof(TProjektDaten, Q_TW_P) == 8266);
static_assert(offsetof(TProjektDaten, F_GT) == 8274);
static_assert(offsetof(TProjektDaten, n_A) == 8282);
static_assert(offsetof(TProjektDaten, f_g) == 8290);
static_assert(offsetof(TProjektDaten, q_L_g_WUE) == 8298);
static_assert(offsetof(TProjektDaten, q_L_g_WP) == 8306);
static_assert(offsetof(TProjektDaten, q_L_g_HR) == 8314);
static_assert(offsetof(TProjektDaten, q_L_d) == 8322);
static_assert(offsetof(TProjektDaten, q_L_ce) == 8330);
static_assert(offsetof(TProjektDaten, q_h_n) == 8338);
static_assert(offsetof(TProjektDaten, q_h_L) == 8346);
static_assert(offsetof(TProjektDaten, e_L_g_WP) == 8354);
static_assert(offsetof(TProjektDaten, e_L_g_HR) == 8362);
static_assert(offsetof(TProjektDaten, q_L_E_WP) == 8370);
static_assert(offsetof(TProjektDaten, q_L_E_HR) == 8378);
static_assert(offsetof(TProjektDaten, q_L_E) == 8386);
static_assert(offsetof(TProjektDaten, f_P_L_WP) == 8394);
static_assert(offsetof(TProjektDaten, f_P_L_HR) == 8402);
static_assert(offsetof(TProjektDaten, q_L_P_WP) == 8410);
static_assert(offsetof(TProjektDaten, q_L_P_HR) == 8418);
static_assert(offsetof(TProjektDaten, q_L_P) == 8426);
static_assert(offsetof(TProjektDaten, q_L_HE_Ventilator) == 8434);
static_assert(offsetof(TProjektDaten, q_L_HE_Rest) == 8442);
static_assert(offsetof(TProjektDaten, q_L_HE) == 8474);
static_assert(offsetof(TProjektDaten, f_P_Strom_L) == 8482);
static_assert(offsetof(TProjektDaten, q_L_HE_P) == 8490);
static_assert(offsetof(TProjektDaten, Q_L_E) == 8498);
static_assert(offsetof(TProjektDaten, Q_L_HE) == 8506);
static_assert(offsetof(TProjektDaten, Q_L_P) == 8514);
static_assert(offsetof(TProjektDaten, AusweisAnlagen) == 8522);
static_assert(offsetof(TProjektDaten, AusweisEinzelnachweis) == 8526);
static_assert(offsetof(TProjektDaten, AusweisEinzelnachweisText) == 8527);
static_assert(offsetof(TProjektDaten, AusweisEinzelnachweisText) + 50 == 8577);
static_assert(offsetof(TProjektDaten, AusweisEinzelnachweisText) + 100 == 8627);
static_assert(offsetof(TProjektDaten, AusweisEinzelnachweisBeigefuegt) == 8677);
static_assert(offsetof(TProjektDaten, AusweisAusnahme) == 8678);
static_assert(offsetof(TProjektDaten, AusweisAusnahmeText) == 8679);
static_assert(offsetof(TProjektDaten, AusweisAusnahmeText) + 50 == 8729);
static_assert(offsetof(TProjektDaten, AusweisAusnahmeText) + 100 == 8779);
static_assert(offsetof(TProjektDaten, AusweisAusnahmeBeigefuegt) == 8829);
static_assert(offsetof(TProjektDaten, AusweisBefreiung) == 8830);
static_assert(offsetof(TProjektDaten, AusweisBefreiungText) == 8831);
static_assert(offsetof(TProjektDaten, AusweisBefreiungText) + 50 == 8881);
static_assert(offsetof(TProjektDaten, AusweisBefreiungText) + 100 == 8931);
static_assert(offsetof(TProjektDaten, AusweisBefreiungBeigefuegt) == 8981);
static_assert(offsetof(TProjektDaten, AusweisKfW) == 8982);
static_assert(offsetof(TProjektDaten, Reserviert8984) == 8984);
static_assert(offsetof(TProjektDaten, Reserviert8984) + 64 == 9048);
