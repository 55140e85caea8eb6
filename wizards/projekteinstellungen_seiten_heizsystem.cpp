// Pages of the section "Heizsystem nach EnEV": heating system, boilers, retrofit obligations,
// distribution, hot water and pipe insulation.
#include "wizards/projekteinstellungen.h"

using namespace formulare;

void TFormProjekteinstellungen::SeitenHeizsystemAnlegen() {
    TTabSheet* s = TabSheetHeizsystem = SeiteAnlegen("TabSheetHeizsystem", "Heizsystem");
    RGHeizsystem =
        Auswahl(s, "RGHeizsystem", "Art der Beheizung",
                {"Heizkessel", "Kraft-Wärme-Kopplung mit einem Anteil über 70 %",
                 "Erneuerbare Energien mit einem Anteil über 70 %", "Einzelfeuerstätten",
                 "Sonstige Wärmeerzeuger ohne Anforderungen",
                 "Elektrische Speicherheizung über 80 %", "Sonstige heizungstechnische Anlage"});

    s = TabSheetHeizkessel = SeiteAnlegen("TabSheetHeizkessel", "Heizkessel");
    TGroupBox* g = Gruppe(s, "Nennleistung", 96);
    RBHeizkesselKleiner4kW = Knopf(g, "RBHeizkesselKleiner4kW", "kleiner als 4 kW");
    RBHeizkesselZw4Und400kW = Knopf(g, "RBHeizkesselZw4Und400kW", "zwischen 4 kW und 400 kW");
    RBHeizkesselGroesser400kW = Knopf(g, "RBHeizkesselGroesser400kW", "größer als 400 kW");
    g = Gruppe(s, "Besondere Heizkessel", 140);
    CBBesondererHeizkessel1 =
        Kasten(g, "CBBesondererHeizkessel1", "Heizkessel für die Beheizung einzelner Räume");
    CBBesondererHeizkessel6 = Kasten(g, "CBBesondererHeizkessel6",
                                     "Heizkessel für Brennstoffe, deren Eigenschaften von "
                                     "marktüblichen Brennstoffen abweichen");
    CBBesondererHeizkessel2 =
        Kasten(g, "CBBesondererHeizkessel2", "Anlagen zur ausschließlichen Warmwasserbereitung");
    CBBesondererHeizkessel3 = Kasten(g, "CBBesondererHeizkessel3",
                                     "Küchenherde und Geräte, die hauptsächlich zur Beheizung des "
                                     "Raumes, in dem sie stehen, ausgelegt sind");
    CBBesondererHeizkessel4 = Kasten(g, "CBBesondererHeizkessel4", "Sonstige besondere Heizkessel");

    s = TabSheetNachruestung =
        SeiteAnlegen("TabSheetNachruestung", "Nachrüstung", "Nachrüstung bei bestehenden Gebäuden");
    CBHeizung1978 = Kasten(s, "CBHeizung1978", "Inbetriebnahme vor dem 1.Oktober 1978");
    CBBrenner1996 = Kasten(s, "CBBrenner1996", "Brenner nach dem 1. November 1996 erneuert");
    RGHeizkessel = Auswahl(s, "RGHeizkessel", "Art des Heizkessels",
                           {"Niedertemperatur-Heizkessel", "Brennwertkessel", "Sonstiger"});

    s = TabSheetNachruestung2 = SeiteAnlegen("TabSheetNachruestung2", "Nachruestung2",
                                             "Nachrüstung bei bestehenden Gebäuden");
    Beschriftung(s, "Heizkessel, die vor dem 1. Oktober 1978 eingebaut oder aufgestellt worden "
                    "sind, sind außer Betrieb zu nehmen.");

    s = TabSheetAnfHeizkessel =
        SeiteAnlegen("TabSheetAnfHeizkessel", "Anforderungen an Heizkessel");
    CBInbetriebnahmeVonHeizkesseln =
        Kasten(s, "CBInbetriebnahmeVonHeizkesseln", "Heizkessel werden in Betrieb genommen");
    CEKennzeichnung = Kasten(s, "CEKennzeichnung", "CE-Kennzeichnung ist vorhanden");
    CBStandardkessel1 =
        Kasten(s, "CBStandardkessel1",
               "Inbetriebnahme von Niedertemperatur-Heizkessel oder Brennwertkessel");
    CBStandardkessel2 =
        Kasten(s, "CBStandardkessel2", "Der Primärenergiebedarf überschreitet seinen Höchstwert");
    CBDaemmung = Kasten(s, "CBDaemmung", "Dämmung ist vorhanden");
    CheckBoxAnfAnPrimaerenergiebedarf =
        Kasten(s, "CheckBoxAnfAnPrimaerenergiebedarf",
               "Primärenergiebedarf trotzdem berechnen und ausgeben");

    s = TabSheetWarmwasser = SeiteAnlegen("TabSheetWarmwasser", "Warmwasser",
                                          "Verteilungseinrichtungen und Warmwasseranlagen");
    CBZentralheizungVorhanden =
        Kasten(s, "CBZentralheizungVorhanden", "Zentralheizung ist vorhanden oder wird eingebaut.");
    CBZentralheizungErfuellt =
        Kasten(s, "CBZentralheizungErfuellt",
               "    Selbsttätige Absenkung und Abschaltung nach Außentemperatur und Zeit");
    CBZentralheizungErfuellt2 =
        Kasten(s, "CBZentralheizungErfuellt2",
               "    Fernwärmeanschluss ohne Wärmeübertrager: Vorlauftemperatur geregelt");
    CBUmwaelzpumpeVorhanden =
        Kasten(s, "CBUmwaelzpumpeVorhanden", "Umwälzpumpen sind vorhanden oder werden eingebaut.");
    CBUmwaelzpumpeErfuellt =
        Kasten(s, "CBUmwaelzpumpeErfuellt", "    Selbsttätige Anpassung der elektrischen Leistung");
    CBWarmwasseranlageVorhanden = Kasten(s, "CBWarmwasseranlageVorhanden",
                                         "Zirkulationspumpen in Warmwasseranlagen sind vorhanden.");
    CBWarmwasseranlageErfuellt =
        Kasten(s, "CBWarmwasseranlageErfuellt", "    Selbsttätige Ein- und Ausschaltung");

    s = TabSheetWarmwasser2 = SeiteAnlegen("TabSheetWarmwasser2", "Warmwasser2",
                                           "Verteilungseinrichtungen und Warmwasseranlagen");
    CBWarmwasserSpeicherVorhanden =
        Kasten(s, "CBWarmwasserSpeicherVorhanden", "Warmwasserspeicher sind vorhanden.");
    CBWarmwasserSpeicherErfuellt =
        Kasten(s, "CBWarmwasserSpeicherErfuellt", "    Die Wärmeabgabe ist begrenzt.");
    CBHeizungstechnischeAnlageVorhanden =
        Kasten(s, "CBHeizungstechnischeAnlageVorhanden",
               "Heizungstechnische Anlagen mit Wasser als Wärmeträger sind vorhanden.");
    CBHeizungstechnischeAnlageErfuellt =
        Kasten(s, "CBHeizungstechnischeAnlageErfuellt",
               "    Raumweise selbsttätige Regelung der Raumtemperatur");
    CBHeizungstechnischeAnlageErfuellt2 =
        Kasten(s, "CBHeizungstechnischeAnlageErfuellt2", "    Einzelheizgeräte");

    s = TabSheetRohrleitung = SeiteAnlegen("TabSheetRohrleitung", "Rohrleitung",
                                           "Wärmedämmung von Rohrleitungen und Armaturen");
    CBAnhang5Pruefen = Kasten(s, "CBAnhang5Pruefen",
                              "Wärmeverteilungs- und Warmwasserleitungen sowie Armaturen werden "
                              "erstmalig eingebaut oder vorhandene ersetzt.");
    CBAnhang5Erfuellt = Kasten(s, "CBAnhang5Erfuellt",
                               "Die Wärmeverluste sind durch Wärmedämmung nach Tabelle 1 Anhang 5 "
                               "EnEV begrenzt.");
    CBLambdaGroesser035Vorhanden =
        Kasten(s, "CBLambdaGroesser035Vorhanden",
               "Es werden Materialien mit anderen Wärmeleitfähigkeiten als 0,035 W/mK verwendet.");
    CBLambdaGroesser035Erfuellt = Kasten(s, "CBLambdaGroesser035Erfuellt",
                                         "Die Mindestdicken der Dämmschichten sind entsprechend "
                                         "umgerechnet.");
    CBMindestdickeUnterschrittenVorhanden =
        Kasten(s, "CBMindestdickeUnterschrittenVorhanden",
               "Die Mindestdicken der Dämmschichten nach Anhang 5 Tabelle 1 sind unterschritten.");
    CBMindestdickeUnterschrittenErfuellt =
        Kasten(s, "CBMindestdickeUnterschrittenErfuellt",
               "Eine gleichwertige Begrenzung der Wärmeabgabe ist sichergestellt.");

    // Never shown; its buttons keep the fuel as the record brings it.
    s = TabSheetBrennstoff = SeiteAnlegen("TabSheetBrennstoff", "Brennstoff");
    g = Gruppe(s, "Brennstoff", 96);
    RBBrennstoffFluessig = Knopf(g, "RBBrennstoffFluessig", "flüssig");
    RBBrennstoffGasfoermig = Knopf(g, "RBBrennstoffGasfoermig", "gasförmig");
    RBSonstigerBrennstoff = Knopf(g, "RBSonstigerBrennstoff", "weder flüssig noch gasförmig");
}
