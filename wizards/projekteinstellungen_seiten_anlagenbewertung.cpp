// Pages of the section "Anlagenbewertung nach DIN V 4701-10": the way of finding e_P, the
// Beiblatt 1 filter, the example plants, entered values and the pages of the table method.
#include "wizards/projekteinstellungen.h"

#include <string>

using namespace formulare;

namespace {

const std::vector<const char*> kTraegerLang = {
    "Heizöl EL",
    "Erdgas H",
    "Flüssiggas",
    "Steinkohle",
    "Braunkohle",
    "Nah-/Fernwärme aus KWK: Fossiler Brennstoff",
    "Nah-/Fernwärme aus KWK: Erneuerbarer Brennstoff",
    "Nah-/Fernwärme aus Heizwerken: Fossiler Brennstoff",
    "Nah-/Fernwärme aus Heizwerken: Erneuerbarer Brennstoff",
    "Strom-Mix",
    "Eigene Angabe des Primärenergiefaktors fP"};
const std::vector<const char*> kTraegerKurz = {"Heizöl EL",
                                               "Erdgas H",
                                               "Flüssiggas",
                                               "Steinkohle",
                                               "Braunkohle",
                                               "Strom-Mix",
                                               "Eigene Angabe des Primärenergiefaktors fP"};
const std::vector<const char*> kKessel = {"Konstanttemperaturkessel (alle Systemtemperaturen)",
                                          "Niedertemperaturkessel (alle Systemtemperaturen)",
                                          "Brennwertkessel 70/55°C", "Brennwertkessel 55/45°C",
                                          "Brennwertkessel 35/28°C"};

std::vector<const char*> Mit(std::vector<const char*> a, const char* b) {
    a.push_back(b);
    return a;
}

} // namespace

void TFormProjekteinstellungen::SeitenAnlagenbewertungAnlegen() {
    TTabSheet* s = TabSheetErlaeuterungEP =
        SeiteAnlegen("TabSheetErlaeuterungEP", "Primärenergiebezogene Anlagenaufwandszahl eP");
    Beschriftung(s, "Die Anlagenaufwandszahl eP beschreibt das Verhältnis der von der Anlage "
                    "aufgenommenen Primärenergie zu der von ihr abgegebenen Nutzwärme. Auf den "
                    "folgenden Seiten wählen Sie, wie eP nach DIN V 4701-10 ermittelt wird.");

    s = TabSheetAufwandszahlen01 = SeiteAnlegen("TabSheetAufwandszahlen01", "Aufwandszahlen01",
                                                "Ermittlung der Anlagenaufwandszahl eP");
    RGVerfahrenEP =
        Auswahl(s, "RGVerfahrenEP", "Verfahren",
                {"1a. Diagrammverfahren - 71 vordefinierte Anlagen nach Bbl. 1 zu DIN V 4701-10",
                 "1b. Diagrammverfahren - 6 vordefinierte Anlagen nach  DIN V 4701-10 C.5",
                 "2. Tabellenverfahren - Ermittlung von Kennzahlen", "3. Direkte Eingabe",
                 "4. Anlagenaufwandszahl anpassen"});

    s = TabSheetTabV1 = SeiteAnlegen("TabSheetTabV1", "TabV1", "Heizwärmebedarf für eP");
    RGHeizwaermebedarf = Auswahl(s, "RGHeizwaermebedarf", "Heizwärmebedarf",
                                 {"nach den gewählten Einstellungen (Standardeinstellung)",
                                  "immer nach dem vereinfachten Verfahren, Heizperiode = 185 d/a",
                                  "direkte Eingabe von Nutzfläche und Jahres-Heizwärmebedarf"});
    CheckBoxNachtabschaltung =
        Kasten(s, "CheckBoxNachtabschaltung",
               "Nachtabschaltung zur Berechnung von eP nicht berücksichtigen");
    EditTabNutzflaeche = Zahl(s, "EditTabNutzflaeche", "Nutzfläche A_N", "m²");
    EditTabWaermebedarf =
        Zahl(s, "EditTabWaermebedarf", "Spezifischer Jahres-Heizwärmebedarf", "kWh/(m²a)");

    s = TabSheetHABeiblatt =
        SeiteAnlegen("TabSheetHABeiblatt", "HABeiblatt", "Anlagen nach Beiblatt 1");
    RGBblHeizsystem = Auswahl(s, "RGBblHeizsystem", "Heizsystem",
                              {"alle", "Gas/Öl: Niedertemperatur-Kessel", "Gas/Öl: Brennwertkessel",
                               "Strom: Wärmepumpe", "Strom: Elektroheizung", "Fern- und Nahwärme"},
                              3);
    RGBblWaermeuebergabe =
        Auswahl(s, "RGBblWaermeuebergabe", "Wärmeübergabe an den Raum",
                {"alle", "freie Heizflächen (z.B. Heizkörper)",
                 "integrierte Heizflächen (z.B. Fußbodenhzg)", "Elektroheizung", "Lüftungsheizung"},
                3);
    RGBblSolaranlagen = Auswahl(s, "RGBblSolaranlagen", "Solaranlagen",
                                {"alle", "ohne solare Unterstützung",
                                 "solare Unterstützung der Trinkwarmwasserbereitung",
                                 "solare Unterstützung der Trinkwarmwasserbereitung und Heizung"},
                                2);
    RGBblLueftungsanlagen =
        Auswahl(s, "RGBblLueftungsanlagen", "Lüftungsanlagen",
                {"alle", "ohne Lüftungsanlage", "Abluftanlage mit/ohne Wärmepumpe",
                 "Zu-/Abluftanlage ausschließlich mit Wärmerückgewinnung",
                 "Zu-/Abluftanlage mit Wärmepumpe und ggf. mit Wärmerückgewinnung"},
                2);
    RGBblAnordnung = Auswahl(s, "RGBblAnordnung", "Anordnung der zentralen Komponenten",
                             {"alle", "überwiegend außerhalb der thermisch gedämmten Hülle",
                              "überwiegend innerhalb der thermisch gedämmten Hülle"},
                             3);
    RGBblTWW = Auswahl(s, "RGBblTWW", "Trinkwarmwasser", {"alle", "zentral", "dezentral"}, 3);

    s = TabSheetHABeiblatt2 =
        SeiteAnlegen("TabSheetHABeiblatt2", "HABeiblatt2", "Auswahl der Anlage nach Beiblatt 1");
    ComboBoxAnlagenAuswahl = Liste(s, "ComboBoxAnlagenAuswahl", "Anlage", {});
    {
        // Every plant of Beiblatt 1 passes the filter "alle".
        std::vector<std::string> anlagen;
        for (int i = 0; i < 73; ++i) {
            std::string nr = i < 60    ? std::to_string(i + 1)
                             : i == 60 ? "60a"
                             : i == 61 ? "61"
                             : i == 62 ? "61a"
                                       : std::to_string(i - 1);
            anlagen.push_back("Anlage" + nr);
        }
        ComboBoxAnlagenAuswahl->Items().Assign(anlagen);
    }

    s = TabSheetAufwandszahlen02 = SeiteAnlegen("TabSheetAufwandszahlen02", "Aufwandszahlen02",
                                                "Anlagen nach DIN V 4701-10 C.5");
    CBAnlagen =
        Liste(s, "CBAnlagen", "Anlage",
              {"Anlage 1 - Niedertemperaturkessel mit gebäudezentraler Trinkwassererwärmung",
               "Anlage 2 - Brennwertkessel mit gebäudezentraler Trinkwassererwärmung",
               "Anlage 3 - Brennwertkessel und solar unterstützte Trinkwassererwärmung",
               "Anlage 4 - Brennwertkessel und Lüftungsanlage mit Wärmerückgewinnung",
               "Anlage 5 - Wärmepumpe mit gebäudezentraler Trinkwassererwärmung",
               "Anlage 6 - Dezentrale elektrische Direktheizung mit Lüftungsanlage, dezentrale "
               "Trinkwassererwärmung"});

    s = TabSheetAufwandszahlen03 =
        SeiteAnlegen("TabSheetAufwandszahlen03", "Aufwandszahlen03", "Direkte Eingabe von eP");
    EditeP = Zahl(s, "EditeP", "Anlagenaufwandszahl eP");
    Beschriftung(s, "Beschreibung der Anlage");
    MemoBeschreibungAnlage_eP = Memo(s, "MemoBeschreibungAnlage_eP", 999, 200);

    s = TabSheetAufwandszahlen04 = SeiteAnlegen("TabSheetAufwandszahlen04", "Aufwandszahlen04",
                                                "Direkte Eingabe der Primärenergie");
    EditqP = Zahl(s, "EditqP", "Heizung: Primärenergie", "kWh/(m²a)");
    EditqHEP = Zahl(s, "EditqHEP", "Heizung: Hilfsenergie (primär)", "kWh/(m²a)");
    EditqTWP = Zahl(s, "EditqTWP", "Trinkwarmwasser: Primärenergie", "kWh/(m²a)");
    EditqTWHEP = Zahl(s, "EditqTWHEP", "Trinkwarmwasser: Hilfsenergie (primär)", "kWh/(m²a)");
    EditqLP = Zahl(s, "EditqLP", "Lüftung: Primärenergie", "kWh/(m²a)");
    EditqLHEP = Zahl(s, "EditqLHEP", "Lüftung: Hilfsenergie (primär)", "kWh/(m²a)");
    MemoBeschreibungAnlage_qP = Memo(s, "MemoBeschreibungAnlage_qP", 999, 120);

    s = TabSheetAufwandszahlen05 = SeiteAnlegen("TabSheetAufwandszahlen05", "Aufwandszahlen05",
                                                "Anlagenaufwandszahl anpassen");
    RGePAnpassen = Auswahl(s, "RGePAnpassen", "Anpassen",
                           {"Höchstwert genau einhalten", "60 kWh/m²", "40 kWh/m²"});
    EditAbweichung_QP =
        Zahl(s, "EditAbweichung_QP", "Prozentuale Abweichung vom Anforderungswert", "%");

    s = TabSheetTabellenverfahren = SeiteAnlegen("TabSheetTabellenverfahren", "Tabellenverfahren");
    CheckBoxHeizungsanlage = Kasten(s, "CheckBoxHeizungsanlage", "Heizungsanlage");
    CheckBoxTrinkwasser = Kasten(s, "CheckBoxTrinkwasser", "Anlage zurTrinkwassererwärmung");
    CheckBoxLueftungsanlage = Kasten(s, "CheckBoxLueftungsanlage", "Wohnungslüftungsanlage");
    Abstand(s, 8);
    CheckBoxPEFaktorStrom =
        Kasten(s, "CheckBoxPEFaktorStrom",
               "Diese Regelung anwenden, wenn die Voraussetzungen dafür gegeben sind.");

    s = TabSheetHeizung1 = SeiteAnlegen("TabSheetHeizung1", "Heizung1", "Heizung: Übergabe");
    RGHASystem = Auswahl(s, "RGHASystem", "Heizungssystem",
                         {"Wasserheizung: Freie Heizflächen",
                          "Wasserheizung: Integrierte Heizflächen (z.B. Fußbodenheizung)",
                          "Elektroheizung: Direktheizung", "Elektroheizung: Speicherheizung"});
    RGHAAnordnung = Auswahl(s, "RGHAAnordnung", "Anordnung",
                            {"... im Außenwandbereich", "... im Innenwandbereich"}, 2);
    CheckBoxHALuftumwaelzung =
        Kasten(s, "CheckBoxHALuftumwaelzung", "System mit Ventilator zur Luftumwälzung");
    RGHARegelung1 = Auswahl(s, "RGHARegelung1", "Regelung",
                            {"P-Regler mit Auslegungsproportionalbereich: 2 Kelvin",
                             "P-Regler mit Auslegungsproportionalbereich: 1 Kelvin",
                             "elektronische Regeleinrichtung",
                             "elektronische Regeleinrichtung mit Optimierungsfunktion"});
    // The three control groups share one place; the heating system chooses the one shown.
    const int yRegelung = RGHARegelung1->Top();
    RGHARegelung2 = Auswahl(s, "RGHARegelung2", "Regelung",
                            {"Einzelraumregelung mit Zweipunktregler Schaltdifferenz 2 Kelvin",
                             "Einzelraumregelung mit Zweipunktregler Schaltdifferenz 1 Kelvin",
                             "elektronische Regeleinrichtung",
                             "elektronische Regeleinrichtung mit Optimierungsfunktion"});
    RGHARegelung2->SetTop(yRegelung);
    RGHARegelung2->Hide();
    RGHARegelung3 = Auswahl(s, "RGHARegelung3", "Regelung", {"Einzelraumregelung"});
    RGHARegelung3->SetTop(yRegelung);
    RGHARegelung3->Hide();

    s = TabSheetHeizung2 = SeiteAnlegen("TabSheetHeizung2", "Heizung2", "Heizung: Verteilung");
    CheckBoxHADezentraleSysteme =
        Kasten(s, "CheckBoxHADezentraleSysteme", "Dezentrales Heizleitungssystem");
    RGHAVerteilung =
        Auswahl(s, "RGHAVerteilung", "Horizontale Verteilung",
                {"... außerhalb der thermischen Hülle", "... innerhalb der thermischen Hülle"}, 2);
    RGHAStrang = Auswahl(s, "RGHAStrang", "Stränge", {"... außenliegend", "... innenliegend"}, 2);
    RGHAPumpe = Auswahl(s, "RGHAPumpe", "Pumpe", {"geregelt", "ungeregelt"}, 2);
    RGHASystemtemperatur = Auswahl(s, "RGHASystemtemperatur", "Systemtemperatur",
                                   {"Systemtemperatur 90/70°C     Spreizung 20 K",
                                    "Systemtemperatur 70/55°C     Spreizung 15 K",
                                    "Systemtemperatur 55/45°C     Spreizung 10 K",
                                    "Systemtemperatur 35/28°C     Spreizung 7 K"});

    s = TabSheetHeizung3 = SeiteAnlegen("TabSheetHeizung3", "Heizung3", "Heizung: Speicherung");
    CheckBoxHASpeicherungVorhanden =
        Kasten(s, "CheckBoxHASpeicherungVorhanden",
               "Speicherung vorhanden (z.B. Pufferspeicher bei Wärmepumpenanlagen)");
    RGHASpeicher1 = Auswahl(s, "RGHASpeicher1", "Temperatur", {"55/45° C", "35/28° C"}, 2);
    RGHASpeicher2 =
        Auswahl(s, "RGHASpeicher2", "Aufstellung",
                {"... innerhalb der thermischen Hülle", "... außerhalb der thermischen Hülle"}, 2);
    CheckBoxHAReihenschaltung = Kasten(s, "CheckBoxHAReihenschaltung",
                                       "Reihenschaltung des Pufferspeichers im Verteilnetz");

    s = TabSheetHeizung4 = SeiteAnlegen("TabSheetHeizung4", "Heizung4", "Heizung: Erzeugung");
    ComboBoxHAGrundlast = Liste(s, "ComboBoxHAGrundlast", "Grundlast-Wärmeerzeuger",
                                Mit(Mit(Mit(Mit(Mit(Mit(kKessel, "Elektrowärmepumpe Wasser/Wasser"),
                                                    "Elektrowärmepumpe Erdreich/Wasser"),
                                                "Elektrowärmepumpe Luft/Wasser"),
                                            "Elektrowärmepumpe Abluft/Wasser (ohne WRG)"),
                                        "Fern- oder Nahwärme"),
                                    "Elektroheizung"));
    CheckBoxGrundlastRaumluftunabh =
        Kasten(s, "CheckBoxGrundlastRaumluftunabh",
               "Raumluftunabhängiger Wärmeerzeuger innerhalb der wärmegedämmten Hülle");
    ComboBoxHAEnergieGrundlast =
        Liste(s, "ComboBoxHAEnergieGrundlast", "Energieträger", kTraegerLang);
    ComboBoxHAHeizkreis =
        Liste(s, "ComboBoxHAHeizkreis", "Heizkreistemperaturen bei Elektrowärmepumpen",
              {"55/45°C", "35/28°C"});
    Edit_HA_fP = Zahl(s, "Edit_HA_fP", "fP");
    CheckBoxHASpitzenlast =
        Kasten(s, "CheckBoxHASpitzenlast", "Spitzenlast-Wärmeerzeuger vorhanden");
    ComboBoxHASpitzenlast =
        Liste(s, "ComboBoxHASpitzenlast", "", Mit(kKessel, "elektrische Heizer"));
    CheckBoxSpitzenlastRaumluftunabh =
        Kasten(s, "CheckBoxSpitzenlastRaumluftunabh",
               "Raumluftunabhängiger Wärmeerzeuger innerhalb der wärmegedämmten Hülle");
    ComboBoxHAEnergieSpitzenlast = Liste(s, "ComboBoxHAEnergieSpitzenlast", "", kTraegerKurz);
    Edit_HASpitzenlast_fP = Zahl(s, "Edit_HASpitzenlast_fP", "fP");
    CheckBoxHASolar = Kasten(s, "CheckBoxHASolar", "Solare Heizungsunterstützung vorhanden");

    s = TabSheetTrinkwasser1 =
        SeiteAnlegen("TabSheetTrinkwasser1", "Trinkwasser1", "Trinkwarmwasser: Verteilung");
    RGTWWVerteilung = Auswahl(
        s, "RGTWWVerteilung", "Versorgung",
        {"Gebäudezentrale Trinkwarmwasserversorgung", "Dezentrale oder wohnungszentrale Systeme"},
        2);
    RGTWWZirkulation =
        Auswahl(s, "RGTWWZirkulation", "Zirkulation", {"mit Zirkulation", "ohne Zirkulation"}, 2);
    RGTWWVerteilung2 = Auswahl(
        s, "RGTWWVerteilung2", "Verteilung",
        {"Verteilung außerhalb thermischer Hülle", "Verteilung innerhalb thermischer Hülle"}, 2);
    CheckBoxTWWBegleitheizung = Kasten(s, "CheckBoxTWWBegleitheizung",
                                       "Elektrisch betriebene Rohrbegleitheizungen vorhanden");
    CheckBoxTWWInstallationswand =
        Kasten(s, "CheckBoxTWWInstallationswand",
               "Stichleitungen werden von einer gemeinsamen Installationswand in benachbarte "
               "Räume geführt");
    CheckBoxTWWDezentral1 =
        Kasten(s, "CheckBoxTWWDezentral1", "1 Raum, 1 Zapfstelle (z.B. Untertischgerät)");
    EditTWWDezentral1 = Zahl(s, "EditTWWDezentral1", "    Anteil an der Nutzfläche", "%");
    CheckBoxTWWDezentral2 =
        Kasten(s, "CheckBoxTWWDezentral2", "1 Raum, mehrere Zapfstellen (z.B. Badezimmer)");
    EditTWWDezentral2 = Zahl(s, "EditTWWDezentral2", "    Anteil an der Nutzfläche", "%");
    CheckBoxTWWDezentral3 =
        Kasten(s, "CheckBoxTWWDezentral3", "2 Räume mit gemeinsamer Installationswand");
    EditTWWDezentral3 = Zahl(s, "EditTWWDezentral3", "    Anteil an der Nutzfläche", "%");
    CheckBoxTWWDezentral4 =
        Kasten(s, "CheckBoxTWWDezentral4", "Wohnungszentrale Trinkwarmwasser-Versorgung");
    EditTWWDezentral4 = Zahl(s, "EditTWWDezentral4", "    Anteil an der Nutzfläche", "%");

    s = TabSheetTrinkwasser2 =
        SeiteAnlegen("TabSheetTrinkwasser2", "Trinkwasser2", "Trinkwarmwasser: Speicherung");
    CheckBoxTWWSpeicherVorhanden = Kasten(s, "CheckBoxTWWSpeicherVorhanden", "Speicher vorhanden");
    RGTWWSpeicherung1 = Auswahl(s, "RGTWWSpeicherung1", "Aufstellung",
                                {"Aufstellung innerhalb der thermischen Hülle",
                                 "Aufstellung außerhalb der thermischen Hülle"});
    RGTWWSpeicherung2 = Auswahl(s, "RGTWWSpeicherung2", "Speicher",
                                {"Indirekt beheizter Speicher", "Elektro-Nachtspeicher",
                                 "Elektro-Tagesspeicher", "1 Elektro Kleinspeicher je 80 m²",
                                 "Bivalenter Solarspeicher", "Gasbeheizter Trinkwasserspeicher"},
                                2);
    CheckBoxTWWUmwaelzpumpe = Kasten(s, "CheckBoxTWWUmwaelzpumpe",
                                     "Umwälzpumpe ist ein fester Bestandteil des Wärmeerzeugers");

    s = TabSheetTrinkwasser3 =
        SeiteAnlegen("TabSheetTrinkwasser3", "Trinkwasser3", "Trinkwarmwasser: Erzeugung");
    CheckBoxTWWSolar = Kasten(s, "CheckBoxTWWSolar", "Solare Trinkwassererwärmung vorhanden");
    RGTWWSolaraufstellung =
        Auswahl(s, "RGTWWSolaraufstellung", "Aufstellung",
                {"innerhalb der thermischen Hülle (Speicher und Verteilleitungen)",
                 "außerhalb der thermischen Hülle (Speicher und Verteilleitungen)"});
    RGTWWSolarZirkulation = Auswahl(s, "RGTWWSolarZirkulation", "Zirkulation",
                                    {"mit Zirkulation", "ohne Zirkulation"}, 2);
    CheckBoxTWWSolarNachheizung =
        Kasten(s, "CheckBoxTWWSolarNachheizung",
               "Solarspeicher mit elektrischer Nachheizung des Bereitschaftsteils (Heizstab)");
    ComboBoxTWWGrundheizung =
        Liste(s, "ComboBoxTWWGrundheizung", "Grundheizung",
              {"Gas/Ölkessel", "Fern- und Nahwärme", "Dezentrale KWK",
               "El. Heizungs-Wärmepumpe (ohne elektrische Ergänzungsheizung)",
               "El. Heizungs-Wärmepumpe (mit elektrische Ergänzungsheizung)",
               "Elektro-Trinkwasser-Wärmepumpe", "Elektro-Tagesspeicher (Wohnungszentral)",
               "Durchlauferhitzer ohne dezentralen Kleinspeicher",
               "Durchlauferhitzer und dezentraler Kleinspeicher", "Gas-Speicherwassererwärmer"});
    ComboBoxTWWHeizkessel =
        Liste(s, "ComboBoxTWWHeizkessel", "Verfeinerte Auswahl",
              {"Konstanttemperaturkessel (Öl und Gas)", "Niedertemperaturkessel", "Brennwertkessel",
               "Kombikessel NT", "Kombikessel Brennwert"});
    // The three refinements share one place.
    const int yVerfeinert = ComboBoxTWWHeizkessel->Top();
    ComboBoxTWWElektro1 =
        Liste(s, "ComboBoxTWWElektro1", "",
              {"Heizungswärmepumpe: Wasser/Wasser", "Heizungswärmepumpe: Erdreich/Wasser",
               "Heizungswärmepumpe: Luft/Wasser", "Heizungswärmepumpe: Abluft/Wasser"});
    ComboBoxTWWElektro1->SetTop(yVerfeinert);
    ComboBoxTWWElektro1->Hide();
    ComboBoxTWWElektro2 =
        Liste(s, "ComboBoxTWWElektro2", "",
              {"Trinkwasserwärmepumpe: Abluft", "Trinkwasserwärmepumpe: Abluft/Zuluft ohne WÜT",
               "Trinkwasserwärmepumpe: Abluft/Zuluft mit WÜT, n'_WRG = 0,6",
               "Trinkwasserwärmepumpe: Abluft/Zuluft mit WÜT, n'_WRG = 0,8",
               "Trinkwasserwärmepumpe: Kellerluft"});
    ComboBoxTWWElektro2->SetTop(yVerfeinert);
    ComboBoxTWWElektro2->Hide();
    Abstand(s, -56);
    ComboBoxTWWEnergietraeger =
        Liste(s, "ComboBoxTWWEnergietraeger", "Energieträger der Grundheizung", kTraegerLang);
    Edit_TWW_fP = Zahl(s, "Edit_TWW_fP", "fP");

    s = TabSheetLAnlagen1 =
        SeiteAnlegen("TabSheetLAnlagen1", "LAnlagen1", "Wohnungslüftung: Übergabe und Verteilung");
    RGLASystem = Auswahl(s, "RGLASystem", "System",
                         {"Wohnungslüftungsanlagen mit Lufttemperaturen > 20°C",
                          "Wohnungslüftungsanlagen mit Lufttemperaturen < 20°C"});
    RGLALuftauslass = Auswahl(s, "RGLALuftauslass", "Luftauslässe",
                              {"Anordnung der Luftauslässe überwiegend im Außenwandbereich",
                               "Anordnung der Luftauslässe überwiegend im Innenwandbereich"});
    RGLATemperaturregelung =
        Auswahl(s, "RGLATemperaturregelung", "Temperaturregelung",
                {"mit Einzelraumregelung", "ohne Einzelraumregelung, mit zentraler Vorregelung",
                 "ohne Einzelraumregelung, ohne zentraler Vorregelung"});
    CBLAVerteilungsverluste = Liste(
        s, "CBLAVerteilungsverluste", "Wärmeerzeuger für die Verteilungsverluste",
        {"ohne Wärmeerzeuger", "dezentrale Lüftungsgeräte",
         "Wärmerückgewinnung durch WÜT, Wärmebereitstellungsgrad 0,6",
         "Wärmerückgewinnung durch WÜT, Wärmebereitstellungsgrad 0,8",
         "Zuluft/Abluft-Wärmepumpe ohne WÜT, AC-Ventilatoren",
         "Zuluft/Abluft-Wärmepumpe, Wärmebereitstellungsgrad 0,6, AC-Ventilatoren",
         "Zuluft/Abluft-Wärmepumpe, Wärmebereitstellungsgrad 0,6, DC-Ventilatoren",
         "Heizregister, Auslegungstemperatur 35°C", "Heizregister, Auslegungstemperatur 45°C"});
    EditLAVerteilleitungen1 =
        Zahl(s, "EditLAVerteilleitungen1", "Leitungen außerhalb der Hülle im Dach", "%");
    EditLAVerteilleitungen2 =
        Zahl(s, "EditLAVerteilleitungen2", "Leitungen außerhalb der Hülle im Keller", "%");
    EditLAVerteilleitungen3 =
        Zahl(s, "EditLAVerteilleitungen3", "Leitungen innerhalb der Hülle", "%");

    s = TabSheetLAnlagen2 =
        SeiteAnlegen("TabSheetLAnlagen2", "LAnlagen2", "Wohnungslüftung: Erzeugung");
    RGLAWaermerueckgewinnung =
        Auswahl(s, "RGLAWaermerueckgewinnung", "Wärmerückgewinnung",
                {"ohne Wärmerückgewinnung durch Wärmeübertrager",
                 "mit Wärmerückgewinnung durch Wärmeübertrager, Wärmebereitstellungsgrad 0,6",
                 "mit Wärmerückgewinnung durch Wärmeübertrager, Wärmebereitstellungsgrad 0,8"});
    ComboBoxLAAbluftanlage = Liste(s, "ComboBoxLAAbluftanlage", "Abluftanlage",
                                   {"mit AC-Ventilator", "mit DC-Ventilator",
                                    "mit AC-Ventilator und mit Abluft/Wasser-WP",
                                    "mit DC-Ventilator und mit Abluft/Wasser-WP"});
    ComboBoxLAZuluftanlage =
        Liste(s, "ComboBoxLAZuluftanlage", "Zu-/Abluftanlage",
              {"Zentral, Wärmebereitstellungsgrad 0,6 und  AC-Ventilatoren",
               "Zentral, Wärmebereitstellungsgrad 0,6 und  DC-Ventilatoren",
               "Zentral, Wärmebereitstellungsgrad 0,8 und  DC-Ventilatoren",
               "Zentral, Wärmebereitstellungsgrad 0,6 und  AC-Ventilatoren, mit Abluft/Zuluft-WP",
               "Zentral, Wärmebereitstellungsgrad 0,6 und  DC-Ventilatoren, mit Abluft/Zuluft-WP",
               "Zentral, Wärmebereitstellungsgrad 0,8 und  AC-Ventilatoren, mit Abluft/Zuluft-WP",
               "Zentral, Wärmebereitstellungsgrad 0,8 und  DC-Ventilatoren, mit Abluft/Zuluft-WP",
               "Dezentral, Wärmebereitstellungsgrad 0,6"});
    ComboBoxLALuftwechsel = Liste(s, "ComboBoxLALuftwechsel", "Luftwechsel [1/h]",
                                  {"0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "1,0"});

    s = TabSheetLAnlagen3 = SeiteAnlegen("TabSheetLAnlagen3", "LAnlagen3",
                                         "Wohnungslüftung: Wärmepumpe und Heizregister");
    CheckBoxLAWaermepumpe =
        Kasten(s, "CheckBoxLAWaermepumpe", "Zuluft-/Abluft Wärmepumpe vorhanden");
    RGLAWaermepumpe =
        Auswahl(s, "RGLAWaermepumpe", "Wärmepumpe",
                {"ohne Wärmeübertrager, AC-Ventilatoren", "0,6 - DC-Ventilatoren"}, 2);
    CheckBoxLAWaermepumpe2 =
        Kasten(s, "CheckBoxLAWaermepumpe2", "Nutzung der Wärmepumpe zur Trinkwassererwärmung");
    ComboBoxLAEnergieWP = Liste(s, "ComboBoxLAEnergieWP", "Energieträger", kTraegerKurz);
    Edit_LA1_fP = Zahl(s, "Edit_LA1_fP", "fP");
    CheckBoxLAHeizregister = Kasten(s, "CheckBoxLAHeizregister", "Heizregister vorhanden");
    RGLAHeizregister2 =
        Auswahl(s, "RGLAHeizregister2", "Heizregister",
                {"... mit Wärmepumpe", "... ausschließlich mit einem Wärmeübertrager"}, 2);
    ComboBoxLAHeizregister =
        Liste(s, "ComboBoxLAHeizregister", "Wärmeerzeuger", Mit(kKessel, "Elektro-Heizstab"));
    ComboBoxLAEnergieHR = Liste(s, "ComboBoxLAEnergieHR", "Energieträger", kTraegerKurz);
    Edit_LA2_fP = Zahl(s, "Edit_LA2_fP", "fP");

    s = TabSheetTabVZus =
        SeiteAnlegen("TabSheetTabVZus", "TabVZus", "Tabellenverfahren: Zusammenfassung");
    Beschriftung(s, "Die Anlage wird mit den eingegebenen Kennwerten nach DIN V 4701-10 "
                    "bewertet.");

    s = TabSheetStandardProjekt = SeiteAnlegen("TabSheetStandardProjekt", "StandardProjekt");
}
