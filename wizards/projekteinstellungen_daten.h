// The record that viruzo and the project-settings wizard exchange byte for byte: the settings
// of one project variant, in the layout both sides have always used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#pragma pack(push, 1)

// Texts are zero-terminated Windows-1252; flags are bytes 0 or 1; selections of radio groups
// and combo boxes are item indexes (-1: none); codes name one of several radio buttons.
// Reserviert... bytes have no control: the wizard passes them through or writes them as the
// section that owns them says.
struct TProjekteinstellungenDaten {
    // Project description (section 0, description pages).
    char Bauvorhaben[30];
    // Each of these texts takes exactly 30 bytes, so with its terminating zero it holds at most 29
    // characters; BauStrasse therefore starts at 30, right after Bauvorhaben.
    char BauStrasse[30];
    char BauOrt[30];
    char Bauherr[30];
    char Planer[30];
    char PlanerStrasse[30];
    char Datum[30];
    char Gemarkung[30];
    char Flurstueck[30];
    // Kommentar occupies bytes 270 to 1293, which is why the first number field sits at 1294.
    char Kommentar[1024];

    // Measure and building type (section 0).
    int16_t Baumassnahme;     // 0 to be erected, 1 existing building
    int16_t BestandMassnahme; // 0 components changed, 1 extension
    uint8_t AVPruefungGesamt;
    uint8_t VereinfachtesVerfahren;
    int16_t InnenTemp; // 0 normal, 1 low, 2 restricted requirements
    // This text is fixed at 50 bytes, 1302 to 1351: at most 49 characters plus the terminator.
    char SonstigerGebTyp[50];
    int16_t GebTyp;           // 0 residential, 1 office, 2 other
    int16_t BesondererGebTyp; // 0 to 5
    // With pack(1) no padding comes before this double: it starts at 1356, directly after the two
    // bytes of BesondererGebTyp at 1354, although 1356 is not a multiple of 8.
    double Nutzflaeche;
    uint8_t Fertighaus;
    uint8_t WarmwasserElektrisch;
    uint8_t EinZweifamilienhaus;
    uint8_t DreiVollgeschosse;
    uint8_t VolumenKleiner100;
    // The five one-byte flags before it end at 1368, so this two-byte field starts at the odd
    // offset 1369; the packed layout allows such offsets for every wider field.
    int16_t Heizsystem;         // section 2
    int16_t Speicherfaehigkeit; // section 1
    uint8_t EingabeCWirk;
    // CWirk follows its one-byte flag directly, at 1374; in the same way CWirkNA sits at 1383,
    // after the flag at 1382.
    double CWirk;
    uint8_t EingabeCWirkNA;
    double CWirkNA;
    uint8_t Heizung1978; // section 2
    uint8_t Brenner1996;
    int16_t KesselArt;
    // Occupies 1395 to 1398, so that Erweiterung30 lands at 1399.
    uint8_t Reserviert1395[4]; // passes through
    uint8_t Erweiterung30;     // section 0
    uint8_t Erweiterung50Prozent;
    // Three bytes, 1401 to 1403, keep the measure arrays starting at 1404.
    uint8_t Reserviert1401[3]; // section 0 writes 0
    // The measure arrays hold one flag byte per box: six for MassnahmeAW (1404 to 1409), then 4,
    // 3, 5 and 3 bytes, so MassnahmeTueren falls at 1425.
    uint8_t MassnahmeAW[6];
    uint8_t MassnahmeDachSteil[4];
    uint8_t MassnahmeDachFlach[3];
    uint8_t MassnahmeWD[5];
    uint8_t MassnahmeFenster[3];
    uint8_t MassnahmeTueren;
    uint8_t MassnahmeVorhangfassade[2];
    // This single byte fills 1428, between MassnahmeVorhangfassade (1426 and 1427) and
    // Kesselaustausch at 1429.
    uint8_t Reserviert1428; // section 0 writes 0
    uint8_t Kesselaustausch;
    uint8_t AWErsetzt;
    uint8_t DachSteilErsetzt;
    uint8_t DachFlachErsetzt;
    uint8_t WDErsetzt;

    // Structural details (section 1).
    int16_t Bilanzverfahren;
    uint8_t WaermebrueckenParagraph6;
    int16_t Waermebruecken; // 0 +0.10, 1 +0.05, 2 exact proof
    // HWB occupies 1439 to 1446; the flags DichtheitGemessen to Passivhaus then take 1447 to 1451.
    double HWB;
    uint8_t DichtheitGemessen;
    uint8_t ZweiVollgeschosse;
    uint8_t Opak;
    uint8_t TWD;
    uint8_t Passivhaus;
    double PassivhausQh;
    uint8_t ErhoehteAnforderungen;
    // Unterschreitung ends at 1468, so the heating block opens at 1469.
    double Unterschreitung;

    // Heating system (section 2).
    uint8_t PrimaerenergieTrotzdem;
    uint8_t InbetriebnahmeHeizkessel;
    int16_t Kesselleistung; // 0 < 4 kW, 1 4 to 400 kW, 2 > 400 kW
    int16_t Brennstoff;     // 0 liquid, 1 gaseous, 2 neither
    // Holds byte 1475, so the five bytes of BesondererHeizkessel run from 1476 to 1480.
    uint8_t Reserviert1475; // never written
    uint8_t BesondererHeizkessel[5];
    uint8_t CEKennzeichnung;
    uint8_t NTOderBrennwert;
    uint8_t HoechstwertUeberschritten;
    uint8_t Daemmung;
    // The five present flags take 1485 to 1489 and the five fulfilled flags 1490 to 1494 in the
    // same order, so each fulfilled flag lies five bytes after its present flag:
    // ZentralheizungVorhanden at 1485, ZentralheizungErfuellt at 1490.
    uint8_t ZentralheizungVorhanden;
    uint8_t UmwaelzpumpeVorhanden;
    uint8_t WarmwasseranlageVorhanden;
    uint8_t WarmwasserSpeicherVorhanden;
    uint8_t HeizungstechnischeAnlageVorhanden;
    uint8_t ZentralheizungErfuellt;
    uint8_t UmwaelzpumpeErfuellt;
    uint8_t WarmwasseranlageErfuellt;
    uint8_t WarmwasserSpeicherErfuellt;
    uint8_t HeizungstechnischeAnlageErfuellt;
    uint8_t Einzelheizgeraete;
    // The second central-heating flag is stored apart from the first, at 1496, after
    // Einzelheizgeraete at 1495.
    uint8_t ZentralheizungErfuellt2;
    // Six flag bytes from 1497 to 1502 close the heating block, with Anhang5Pruefen at 1499.
    uint8_t LambdaGroesser035;
    uint8_t MindestdickeUnterschritten;
    uint8_t Anhang5Pruefen;
    uint8_t LambdaGroesser035Erfuellt;
    uint8_t MindestdickeUnterschrittenErfuellt;
    uint8_t Anhang5Erfuellt;

    // Plant assessment (section 4).
    int16_t VerfahrenEP;
    int16_t AnlageC5;
    double eP;
    double AbweichungQP;
    int16_t ePAnpassen;
    // The values qP to qLHEP are doubles 8 bytes apart, from 1525 to 1565.
    double qP;
    double qHEP;
    double qTWP;
    double qTWHEP;
    double qLP;
    double qLHEP;
    // The plant description runs from 1573 to 2572; at most 999 characters fit before the
    // terminator.
    char BeschreibungAnlage[1000];
    int16_t Heizwaermebedarf;
    uint8_t OhneNachtabschaltung;
    double TabNutzflaeche;
    double TabWaermebedarf;
    // Six two-byte filters take 12 bytes, 2592 to 2603.
    int16_t BblFilter[6];
    int16_t AnlagenAuswahl;
    // The only four-byte integer of the record, at 2606 to 2609; Lueftungsanlage follows at 2610.
    int32_t BblAnlage;

    // Ventilation (section 3).
    int16_t Lueftungsanlage; // 0 none, 1 exhaust, 2 supply and exhaust
    int16_t Darstellungsvariante;
    uint8_t MitWRG;
    // Starts at 2615, right after the MitWRG byte at 2614.
    double AnteilAbluftanlage;
    double Nutzungsfaktor;
    // Six one-byte conditions, 2631 to 2636.
    uint8_t LueftungBedingungen[6];

    // Plant block of the table method (section 4).
    uint8_t TabHeizung;
    uint8_t TabTrinkwasser;
    uint8_t TabLueftung;
    uint8_t PEFaktorStrom;
    int16_t HASystem;
    int16_t HAAnordnung;
    int16_t HARegelung1;
    int16_t HARegelung2;
    int16_t HARegelung3;
    uint8_t HALuftumwaelzung;
    uint8_t HADezentral;
    int16_t HAVerteilung;
    int16_t HAStrang;
    int16_t HASystemtemperatur;
    int16_t HAPumpe;
    uint8_t HASpeicherung;
    int16_t HASpeicher1;
    int16_t HASpeicher2;
    uint8_t HAReihenschaltung;
    int16_t HAGrundlast;
    int16_t HAHeizkreis;
    int16_t HAEnergieGrundlast;
    double HAfP;
    uint8_t GrundlastRaumluftunabh;
    uint8_t HASpitzenlast;
    int16_t HASpitzenlastErzeuger;
    int16_t HAEnergieSpitzenlast;
    double HASpitzenlastfP;
    uint8_t SpitzenlastRaumluftunabh;
    uint8_t HASolar;
    int16_t TWWVerteilung;
    int16_t TWWZirkulation;
    int16_t TWWVerteilung2;
    uint8_t TWWBegleitheizung;
    uint8_t TWWInstallationswand;
    uint8_t TWWDezentral[4];
    // Four doubles fill 32 bytes, 2709 to 2740, placing TWWSpeicher at 2741.
    double TWWDezentralAnteil[4];
    uint8_t TWWSpeicher;
    int16_t TWWSpeicherung1;
    int16_t TWWSpeicherung2;
    uint8_t TWWUmwaelzpumpe;
    int16_t TWWGrundheizung;
    int16_t TWWEnergietraeger;
    double TWWfP;
    int16_t TWWHeizkessel;
    int16_t TWWElektro1;
    int16_t TWWElektro2;
    uint8_t TWWSolar;
    int16_t TWWSolaraufstellung;
    int16_t TWWSolarZirkulation;
    uint8_t TWWSolarNachheizung;
    int16_t LASystem;
    int16_t LALuftauslass;
    int16_t LATemperaturregelung;
    int16_t LAVerteilungsverluste;
    // Three doubles take 24 bytes, 2779 to 2802.
    double LAVerteilleitungen[3];
    int16_t LALuftwechsel;
    int16_t LAWaermerueckgewinnung;
    int16_t LAAbluftanlage;
    int16_t LAZuluftanlage;
    uint8_t LAWaermepumpe;
    int16_t LAWaermepumpeArt;
    uint8_t LAWaermepumpeTWW;
    int16_t LAEnergieWP;
    double LAWPfP;
    uint8_t LAHeizregister;
    int16_t LAHeizregisterBetrieb;
    int16_t LAHeizregisterErzeuger;
    int16_t LAEnergieHR;
    double LAHRfP;

    // Climate of the moisture proof and design temperatures (section 5); humidities are
    // fractions.
    uint8_t TauwasserWarnung; // 1: warn from 0.5 kg/m²
    // TauTi to VerdDauer are fourteen doubles in 8-byte steps, from 2841 to 2945.
    double TauTi;
    double VerdTi;
    double TauTe;
    double VerdTe;
    double TauTUnbeheizt;
    double TauTErdreich;
    double VerdTWand;
    double VerdTDach;
    double TauPhiI;
    double VerdPhiI;
    double TauPhiE;
    double VerdPhiE;
    double TauDauer;
    double VerdDauer;
    int16_t EckFormel; // 0 Weber, otherwise Schild et al.
    // 50 bytes, 2955 to 3004.
    char KlimaKommentar[50];
    double Reserviert3005; // passes through
    double SommerTHell;
    double SommerTDunkel;
    double WinterTe;
    double SommerTe;
    double WinterTi;
    double SommerTi;
    uint8_t FuerAlleBauteile;
    // Although part of section 1, this double sits at 3062, after FuerAlleBauteile at 3061; its
    // place is set by the layout, not by its section.
    double Ausnutzungsgrad; // section 1

    // Summer heat protection (section 6).
    int16_t SWNachweis;
    // Occupies 3072 to 3121; SWKlimaregion then takes the last two bytes, 3122 and 3123.
    char SWKommentar[50];
    int16_t SWKlimaregion;
};

#pragma pack(pop)

// The size is the sum of all fields with no padding: the last field starts at 3122 and takes two
// bytes, giving 3124. Adding, removing or resizing a field, or dropping pack(1), stops the build
// here.
static_assert(sizeof(TProjekteinstellungenDaten) == 3124);
// Trivially copyable types may be copied as raw bytes, for example with memcpy, which a
// byte-for-byte exchange relies on.
static_assert(std::is_trivially_copyable_v<TProjekteinstellungenDaten>);
// Each use compares offsetof with the expected byte position; #feld turns the field name into the
// assertion message, so a failing build names the misplaced field.
#define KV_PE_OFFSET(feld, wert)                                                                   \
    static_assert(offsetof(TProjekteinstellungenDaten, feld) == (wert), #feld)
KV_PE_OFFSET(Bauvorhaben, 0);
KV_PE_OFFSET(BauStrasse, 30);
KV_PE_OFFSET(BauOrt, 60);
KV_PE_OFFSET(Bauherr, 90);
KV_PE_OFFSET(Planer, 120);
KV_PE_OFFSET(PlanerStrasse, 150);
KV_PE_OFFSET(Datum, 180);
KV_PE_OFFSET(Gemarkung, 210);
KV_PE_OFFSET(Flurstueck, 240);
KV_PE_OFFSET(Kommentar, 270);
// 1294 = 270 + 1024, the end of Kommentar.
KV_PE_OFFSET(Baumassnahme, 1294);
KV_PE_OFFSET(BestandMassnahme, 1296);
KV_PE_OFFSET(AVPruefungGesamt, 1298);
KV_PE_OFFSET(VereinfachtesVerfahren, 1299);
KV_PE_OFFSET(InnenTemp, 1300);
KV_PE_OFFSET(SonstigerGebTyp, 1302);
KV_PE_OFFSET(GebTyp, 1352);
KV_PE_OFFSET(BesondererGebTyp, 1354);
// 1356 = 1354 + 2: no padding even before a double.
KV_PE_OFFSET(Nutzflaeche, 1356);
KV_PE_OFFSET(Fertighaus, 1364);
KV_PE_OFFSET(WarmwasserElektrisch, 1365);
KV_PE_OFFSET(EinZweifamilienhaus, 1366);
KV_PE_OFFSET(DreiVollgeschosse, 1367);
KV_PE_OFFSET(VolumenKleiner100, 1368);
KV_PE_OFFSET(Heizsystem, 1369);
KV_PE_OFFSET(Speicherfaehigkeit, 1371);
KV_PE_OFFSET(EingabeCWirk, 1373);
KV_PE_OFFSET(CWirk, 1374);
KV_PE_OFFSET(EingabeCWirkNA, 1382);
KV_PE_OFFSET(CWirkNA, 1383);
KV_PE_OFFSET(Heizung1978, 1391);
KV_PE_OFFSET(Brenner1996, 1392);
// 1393 = 1392 + 1, another odd offset of a two-byte field.
KV_PE_OFFSET(KesselArt, 1393);
KV_PE_OFFSET(Reserviert1395, 1395);
KV_PE_OFFSET(Erweiterung30, 1399);
KV_PE_OFFSET(Erweiterung50Prozent, 1400);
KV_PE_OFFSET(Reserviert1401, 1401);
// 1404 = 1401 + 3.
KV_PE_OFFSET(MassnahmeAW, 1404);
KV_PE_OFFSET(MassnahmeDachSteil, 1410);
KV_PE_OFFSET(MassnahmeDachFlach, 1414);
KV_PE_OFFSET(MassnahmeWD, 1417);
KV_PE_OFFSET(MassnahmeFenster, 1422);
KV_PE_OFFSET(MassnahmeTueren, 1425);
KV_PE_OFFSET(MassnahmeVorhangfassade, 1426);
KV_PE_OFFSET(Reserviert1428, 1428);
KV_PE_OFFSET(Kesselaustausch, 1429);
KV_PE_OFFSET(AWErsetzt, 1430);
KV_PE_OFFSET(DachSteilErsetzt, 1431);
KV_PE_OFFSET(DachFlachErsetzt, 1432);
KV_PE_OFFSET(WDErsetzt, 1433);
KV_PE_OFFSET(Bilanzverfahren, 1434);
KV_PE_OFFSET(WaermebrueckenParagraph6, 1436);
KV_PE_OFFSET(Waermebruecken, 1437);
KV_PE_OFFSET(HWB, 1439);
KV_PE_OFFSET(DichtheitGemessen, 1447);
KV_PE_OFFSET(ZweiVollgeschosse, 1448);
KV_PE_OFFSET(Opak, 1449);
KV_PE_OFFSET(TWD, 1450);
KV_PE_OFFSET(Passivhaus, 1451);
KV_PE_OFFSET(PassivhausQh, 1452);
KV_PE_OFFSET(ErhoehteAnforderungen, 1460);
KV_PE_OFFSET(Unterschreitung, 1461);
// 1469 = 1461 + 8, the end of the double Unterschreitung.
KV_PE_OFFSET(PrimaerenergieTrotzdem, 1469);
KV_PE_OFFSET(InbetriebnahmeHeizkessel, 1470);
KV_PE_OFFSET(Kesselleistung, 1471);
KV_PE_OFFSET(Brennstoff, 1473);
KV_PE_OFFSET(Reserviert1475, 1475);
KV_PE_OFFSET(BesondererHeizkessel, 1476);
KV_PE_OFFSET(CEKennzeichnung, 1481);
KV_PE_OFFSET(NTOderBrennwert, 1482);
KV_PE_OFFSET(HoechstwertUeberschritten, 1483);
KV_PE_OFFSET(Daemmung, 1484);
KV_PE_OFFSET(ZentralheizungVorhanden, 1485);
// Only the ends of the run of present flags are checked; the three flags between fit exactly into
// 1486 to 1488 because each is one byte.
KV_PE_OFFSET(HeizungstechnischeAnlageVorhanden, 1489);
KV_PE_OFFSET(ZentralheizungErfuellt, 1490);
// Einzelheizgeraete at 1495 confirms that the five fulfilled flags fill 1490 to 1494.
KV_PE_OFFSET(Einzelheizgeraete, 1495);
KV_PE_OFFSET(ZentralheizungErfuellt2, 1496);
KV_PE_OFFSET(LambdaGroesser035, 1497);
// With LambdaGroesser035 at 1497, this offset leaves room for exactly four one-byte flags between
// them.
KV_PE_OFFSET(Anhang5Erfuellt, 1502);
KV_PE_OFFSET(VerfahrenEP, 1503);
KV_PE_OFFSET(AnlageC5, 1505);
KV_PE_OFFSET(eP, 1507);
KV_PE_OFFSET(AbweichungQP, 1515);
KV_PE_OFFSET(ePAnpassen, 1523);
KV_PE_OFFSET(qP, 1525);
KV_PE_OFFSET(qHEP, 1533);
KV_PE_OFFSET(qTWP, 1541);
KV_PE_OFFSET(qTWHEP, 1549);
KV_PE_OFFSET(qLP, 1557);
KV_PE_OFFSET(qLHEP, 1565);
KV_PE_OFFSET(BeschreibungAnlage, 1573);
// 2573 = 1573 + 1000.
KV_PE_OFFSET(Heizwaermebedarf, 2573);
KV_PE_OFFSET(OhneNachtabschaltung, 2575);
KV_PE_OFFSET(TabNutzflaeche, 2576);
KV_PE_OFFSET(TabWaermebedarf, 2584);
KV_PE_OFFSET(BblFilter, 2592);
KV_PE_OFFSET(AnlagenAuswahl, 2604);
KV_PE_OFFSET(BblAnlage, 2606);
// 2610 = 2606 + 4.
KV_PE_OFFSET(Lueftungsanlage, 2610);
KV_PE_OFFSET(Darstellungsvariante, 2612);
KV_PE_OFFSET(MitWRG, 2614);
KV_PE_OFFSET(AnteilAbluftanlage, 2615);
KV_PE_OFFSET(Nutzungsfaktor, 2623);
KV_PE_OFFSET(LueftungBedingungen, 2631);
KV_PE_OFFSET(TabHeizung, 2637);
KV_PE_OFFSET(TabTrinkwasser, 2638);
KV_PE_OFFSET(TabLueftung, 2639);
KV_PE_OFFSET(PEFaktorStrom, 2640);
KV_PE_OFFSET(HASystem, 2641);
KV_PE_OFFSET(HAAnordnung, 2643);
KV_PE_OFFSET(HARegelung1, 2645);
KV_PE_OFFSET(HARegelung2, 2647);
KV_PE_OFFSET(HARegelung3, 2649);
KV_PE_OFFSET(HALuftumwaelzung, 2651);
KV_PE_OFFSET(HADezentral, 2652);
KV_PE_OFFSET(HAVerteilung, 2653);
KV_PE_OFFSET(HAStrang, 2655);
KV_PE_OFFSET(HASystemtemperatur, 2657);
KV_PE_OFFSET(HAPumpe, 2659);
KV_PE_OFFSET(HASpeicherung, 2661);
KV_PE_OFFSET(HASpeicher1, 2662);
KV_PE_OFFSET(HASpeicher2, 2664);
KV_PE_OFFSET(HAReihenschaltung, 2666);
KV_PE_OFFSET(HAGrundlast, 2667);
KV_PE_OFFSET(HAHeizkreis, 2669);
KV_PE_OFFSET(HAEnergieGrundlast, 2671);
KV_PE_OFFSET(HAfP, 2673);
KV_PE_OFFSET(GrundlastRaumluftunabh, 2681);
KV_PE_OFFSET(HASpitzenlast, 2682);
KV_PE_OFFSET(HASpitzenlastErzeuger, 2683);
KV_PE_OFFSET(HAEnergieSpitzenlast, 2685);
KV_PE_OFFSET(HASpitzenlastfP, 2687);
KV_PE_OFFSET(SpitzenlastRaumluftunabh, 2695);
KV_PE_OFFSET(HASolar, 2696);
KV_PE_OFFSET(TWWVerteilung, 2697);
KV_PE_OFFSET(TWWZirkulation, 2699);
KV_PE_OFFSET(TWWVerteilung2, 2701);
KV_PE_OFFSET(TWWBegleitheizung, 2703);
KV_PE_OFFSET(TWWInstallationswand, 2704);
KV_PE_OFFSET(TWWDezentral, 2705);
KV_PE_OFFSET(TWWDezentralAnteil, 2709);
// 2741 = 2709 + 32.
KV_PE_OFFSET(TWWSpeicher, 2741);
KV_PE_OFFSET(TWWSpeicherung1, 2742);
KV_PE_OFFSET(TWWSpeicherung2, 2744);
KV_PE_OFFSET(TWWUmwaelzpumpe, 2746);
KV_PE_OFFSET(TWWGrundheizung, 2747);
KV_PE_OFFSET(TWWEnergietraeger, 2749);
KV_PE_OFFSET(TWWfP, 2751);
KV_PE_OFFSET(TWWHeizkessel, 2759);
KV_PE_OFFSET(TWWElektro1, 2761);
KV_PE_OFFSET(TWWElektro2, 2763);
KV_PE_OFFSET(TWWSolar, 2765);
KV_PE_OFFSET(TWWSolaraufstellung, 2766);
KV_PE_OFFSET(TWWSolarZirkulation, 2768);
KV_PE_OFFSET(TWWSolarNachheizung, 2770);
KV_PE_OFFSET(LASystem, 2771);
KV_PE_OFFSET(LALuftauslass, 2773);
KV_PE_OFFSET(LATemperaturregelung, 2775);
KV_PE_OFFSET(LAVerteilungsverluste, 2777);
KV_PE_OFFSET(LAVerteilleitungen, 2779);
// 2803 = 2779 + 24.
KV_PE_OFFSET(LALuftwechsel, 2803);
KV_PE_OFFSET(LAWaermerueckgewinnung, 2805);
KV_PE_OFFSET(LAAbluftanlage, 2807);
KV_PE_OFFSET(LAZuluftanlage, 2809);
KV_PE_OFFSET(LAWaermepumpe, 2811);
KV_PE_OFFSET(LAWaermepumpeArt, 2812);
KV_PE_OFFSET(LAWaermepumpeTWW, 2814);
KV_PE_OFFSET(LAEnergieWP, 2815);
KV_PE_OFFSET(LAWPfP, 2817);
KV_PE_OFFSET(LAHeizregister, 2825);
KV_PE_OFFSET(LAHeizregisterBetrieb, 2826);
KV_PE_OFFSET(LAHeizregisterErzeuger, 2828);
KV_PE_OFFSET(LAEnergieHR, 2830);
KV_PE_OFFSET(LAHRfP, 2832);
KV_PE_OFFSET(TauwasserWarnung, 2840);
KV_PE_OFFSET(TauTi, 2841);
KV_PE_OFFSET(VerdTi, 2849);
KV_PE_OFFSET(TauTe, 2857);
KV_PE_OFFSET(VerdTe, 2865);
KV_PE_OFFSET(TauTUnbeheizt, 2873);
KV_PE_OFFSET(TauTErdreich, 2881);
KV_PE_OFFSET(VerdTWand, 2889);
KV_PE_OFFSET(VerdTDach, 2897);
KV_PE_OFFSET(TauPhiI, 2905);
KV_PE_OFFSET(VerdPhiI, 2913);
KV_PE_OFFSET(TauPhiE, 2921);
KV_PE_OFFSET(VerdPhiE, 2929);
KV_PE_OFFSET(TauDauer, 2937);
KV_PE_OFFSET(VerdDauer, 2945);
KV_PE_OFFSET(EckFormel, 2953);
KV_PE_OFFSET(KlimaKommentar, 2955);
// 3005 = 2955 + 50.
KV_PE_OFFSET(Reserviert3005, 3005);
KV_PE_OFFSET(SommerTHell, 3013);
KV_PE_OFFSET(SommerTDunkel, 3021);
KV_PE_OFFSET(WinterTe, 3029);
KV_PE_OFFSET(SommerTe, 3037);
KV_PE_OFFSET(WinterTi, 3045);
KV_PE_OFFSET(SommerTi, 3053);
KV_PE_OFFSET(FuerAlleBauteile, 3061);
KV_PE_OFFSET(Ausnutzungsgrad, 3062);
KV_PE_OFFSET(SWNachweis, 3070);
KV_PE_OFFSET(SWKommentar, 3072);
// 3122 = 3072 + 50; the two bytes of this field bring the total to the 3124 of the size check.
KV_PE_OFFSET(SWKlimaregion, 3122);
#undef KV_PE_OFFSET

// The project-settings wizard: shows the record; every section the user finishes with
// "Fertig" is written into it at once. Always true. `parent` is the caller's window handle
// (null leaves the owner window as it was); `hilfePfad` must stay valid while the wizard runs.
bool StartPJWizard(TProjekteinstellungenDaten* daten, const char* hilfePfad, bool mitBeschreibung,
                   bool mitTWD, void* parent);
