#include "main/resources/viruzo_texte.h"

#include "platform/kern/text.h"

#include <iterator>

namespace {

const TStringEintrag kTexte[] = {
    // Formula calculator, validators and list boxes
    {7106, "Eingabe-Prüfung"},
    {7606, "Eingabe-Format:\n\nVorzeichen (optional)\nZiffern"},
    {7607, "Wert ist nicht im Bereich zwischen\n\n%d und %d"},
    {7608, "Wert ist nicht im Bereich zwischen\n\n%3.2lf und %3.2lf"},
    {7609, "Eingabe-Format:\n\nVorzeichen (optional)\nVorkomma-Ziffern\nKomma (optional)\n"
           "Nachkomma-Ziffern (optional)"},
    {7629, "Kein Windows Timer mehr verfügbar"},
    {7630, "Ungültiges Argument in Funktion %s"},
    {7631, "Kein Fehler"},
    {7632, "unbekannte Ursache"},
    {7633, "Eingabefehler"},
    {7634, "unbekanntes Zeichen"},
    {7635, ") erwartet, Funktion"},
    {7636, ") erwartet"},
    {7637, "keine Fortsetzung nach ("},
    {7638, "Division durch 0"},
    {7639, "Überlauf"},
    {7640, "negativer, nicht ganzzahliger Exponent"},
    {7641, "zu große/kleine Zahl in der Eingabe"},
    {7642, "Name nicht definiert"},
    {7643, "Eingabefehler Funktionsdefinition"},
    {7644, "keine Variable"},
    {7645, "Ungültiges Argument in Potenz-Funktion (^) "},
    {7646, "Bauteil aus Bauteildatenbank"},

    // Climate frame and page text of the moisture library
    {7083, "Druckvorschau"},
    {7084, "Seite"},
    {7421, "Diffusionsnachweis führen"},
    {7422, "Klimabedingungen"},
    {7423, "Temperaturverlauf"},
    {7647, "Warnung"},
    {7648, "Mindestens ein Temperaturwert liegt nicht im Bereich -20°C bis +30°C. Die "
           "zugrundeliegenden Formeln sind nicht zugelassen und nur näherungsweise gültig!\n"
           "Fortfahren?"},
    {7649, "Temperaturdaten übernehmen"},
    {7650, "Die Temperaturdaten aller Bauteile werden geändert!\nFortfahren?"},

    // Project model
    {7182, "unbenannt"},
    {7610, "Bereich 1"},
    {7611, "Ohne Sonnenschutzvorrichtungen"},
    {7612, "Randbedingungen nach DIN 4108-3"},
    {7613, "Wärmeschutzverglasung"},
    {7614, "gedeckter Anstrich"},
    {7615, "heller Anstrich"},
    {7616, "Erdberührtes Bauteil"},
    {7617, "Das Projektbauteil \"%s\" muss vom Typ \"Erdberührtes Bauteil\" sein! Ändern Sie den "
           "Typ des Bauteils."},
    {7618, "Standardprojekt"},
    {7619, "Erdgas"},
    {7620, "zentral"},
    {7621, "keine"},
    {7622, "Variante %d"},

    // Drawings and table texts
    {7623, "außen"},
    {7624, "innen"},
    {7625, "Probleme mit Windows-Resourcen\nBitte schließen Sie andere Anwendungen und\n"
           "versuchen Sie es danach erneut"},
    {7626, "Sättigungsdampfdruck / Temperatur"},
    {7627, "Temperatur"},
    {7628, "Dampfdruck"},
    {7087, "Fenster"},
    {7144, "Gebäudetrennwand"},
    {7242, "Fassade"},
    {7307, "Hüllfläche"},
    {7244, "Bodenplatte auf Erdreich"},
    {7245, "Aufgeständerte Bodenplatte"},
    {7246, "Beheizter Keller"},
    {7247, "Unbeheizter Keller"},
    {7248, "Teiweise beheizter Keller"},
    {7249, "Hüllfläche zu unbeheiztem Raum"},
    {7250, "Hüllfläche zu niedrig beheiztem Raum"},
    {7251, "Hüllfläche zu unbeheiztem Glasvorbau"},
    {7528, "Süd"},
    {7529, "Süd-Ost"},
    {7530, "Süd-West"},
    {7531, "Ost"},
    {7532, "West"},
    {7533, "Nord-West"},
    {7534, "Nord-Ost"},
    {7535, "Nord"},
    {7536, "Horizontal"},
    {7537, "Unten Außenluft"},
    {7748, "Härtefall"},
    {8063, "Bauteilaufbau"},
    {8065, "Außenluft"},
    {8066, "Außenluft (Hinterlüftet)"},
    {8067, "Außenluft nach oben"},
    {8068, "Außenluft nach unten"},
    {8069, "nicht ausgebauter Dachraum"},
    {8070, "niedrig/unbeheizter Raum"},
    {8071, "Erdreich"},
    {8072, "unbeheizter Raum"},
    {8073, "Nachbargebäude"},

    // Shell: start, status bar, messages of the main menu's commands
    {7001, "Projekt schließen"},
    {7004, "Info"},
    // Input-field files of the report pages
    {7651, "Datenblatt-Daten: Öffnen gescheitert"},
    {7652, "Fehler beim Speichern der Datenblatt-Daten"},
    {7653, "Fensterdatenblatt: Öffnen gescheitert"},
    {7014, "Projekt-Datei öffnen"},
    {7016, "Fehler bei Projekt öffnen:\n- Zu viele Dateien offen oder\n- Falsches Datei-Format!"},
    {7017, "Projekt-Datei kann nicht geöffnet werden!"},
    {7018, "Projekt drucken"},
    {7019, "Projektdaten werden ausgedruckt"},
    {7020, "Projekt wird geschlossen"},
    {7021, "Fehler"},
    {7022, "Laden des Taschenrechners nicht erfolgreich"},

    // Windows the shell opens and their checks
    {7023, "Projekt-Datenblatt anzeigen"},
    {7024, "Keine Projekt-Bauteile angelegt!\n\nBerechnung konnte nicht durchgeführt werden!"},
    {7025, "Werte fehlen!\nVolumen = %3.2lf m³\nAußenfläche = %3.2lf m²\nBerechnung konnte "
           "nicht durchgeführt werden!"},
    {7026, "Primärenergiebezogene Anlagenaufwandszahl eP"},
    {7027, "Die Anlagenaufwandszahl eP der Anlage nach DIN V 4701-10 Beiblatt 1 liegt außerhalb "
           "des Tabellenbereichs!\nEs wurden die Werte am Rand des Tabellenbereichs verwendet."},
    {7028, "Die Anlagenaufwandszahl eP der Beispielanlage liegt außerhalb des "
           "Tabellenbereichs!\nEs wurden die Werte am Rand des Tabellenbereichs verwendet."},
    {7029, "Bei der Berechnung nach dem Tabellenverfahren der DIN V 4701-10 wurde der "
           "Tabellenbereich verlassen!\nEs wurden die Werte am Rand des Tabellenbereichs "
           "verwendet."},
    {7030, "Projekt-Datenblatt"},
    {7031, "Kein Gebäudevolumen und keine Bauteilflächen eingegeben!\n\nDas Datenblatt kann "
           "nicht geöffnet werden."},
    {7032, "Hüllflächen-Datenblatt"},
    {7033, "Keine Bauteile vorhanden!\n\nDas Datenblatt kann nicht geöffnet werden."},
    {7034, "Bauteil-Übersicht"},
    {7035, "Volumen - und Flächendatenblatt"},
    {7036, "Kein Gebäudevolumen und keine Bauteilflächen eingegeben!\n\nDas Datenblatt kann "
           "nicht geöffnet werden."},
    {7037, "Massenermittlung"},
    {7038, "Anlagenbewertung nach DIN V 4701-10"},
    {7039, "Die Datenblätter stehen nur bei Gebäuden mit normalen Innentemperaturen zur "
           "Verfügung!"},
    {7040, "Die Datenblätter stehen nur bei der Berechnung nach dem Tabellenverfahren der DIN V "
           "4701-10 Anhang C.1 - C.3 zur Verfügung!"},
    {7041, "Die Datenblätter können nicht angezeigt werden. \r\nWählen Sie unter Projekt | "
           "Einstellungen | Anlagenbewertung mindestens eine der drei "
           "Anlagentypen\r\n\r\n\"Heizung\"\r\n\"Trinkwassererwärmung\"\r\n\"Lüftungsanlagen\"\r\n\r\naus!"},
    {7046, "Datenblatt anzeigen nicht möglich!"},
    {7047, "Bauteilvergleich-Datenblatt"},
    {7048, "Sommerlicher Wärmeschutz"},
    {7049, "Datenblatt kann nicht angezeigt werden, da keine Räume definiert sind!"},
    {7050, "Sommerlicher Wärmeschutz nach DIN 4108-2"},
    {7051, "Sommerlicher Wärmeschutz nach E DIN 4108-2/A1"},
    {7060, "Projekt: unbenannt.pro"},
    {7061, "Geändert"},
    {7062, "Projekt"},
    {7063, "Fenster-Datenbank"},
    {7064, "Baustoff-Datenbank"},
    {7065, "Bauteil-Datenbank"},
    {7066, "TrueType Schriftarten nicht voreingestellt"},
    {7067, "Arial Font nicht installiert"},
    {7073, "Nicht geändert"},
    {7074, "Kein Projekt offen"},
    {7076, "Name"},
    // Opening, creating, upgrading, closing and deleting the project; options and autosave
    {7003, "Kein Windows Zeitgeber verfügbar, automatisches Speichern ist nicht aktiv!"},
    {7005, "Projekt \"%s\" schließen?"},
    {7006, "Sicherungskopien der Datenblatt-Dateien konnten nicht angelegt werden."},
    {7007, "Sicherungskopie erstellen"},
    {7008, "Sicherungskopie kann nicht erstellt werden! Ändern Sie mit Hilfe des Dateimanagers "
           "die Erweiterung .bak der zu konvertierenden Projektdatei."},
    {7009, "Eine Sicherungskopie der Projekt-Datei wird unter \"%s\" gespeichert!"},
    {7010, "Eine Datei mit dem Namen \"%s\" existiert bereits. Datei überschreiben?"},
    {7011, "Fehler beim Erstellen der Sicherungskopie! Projekt-Datei kann nicht konvertiert "
           "werden."},
    {7012, "Projektkonvertierung"},
    {7013, "Sie haben ein Projekt zur Wärmeschutzverordnung (WSVO) in ein Projekt zur "
           "Energieeinsparverordnung (EnEV) konvertiert. \nDa die EnEV umfangreicher als die "
           "WSVO ist, sollten Sie alle Projekt-, Hüllflächen- und Bauteileinstellungen auf "
           "Richtigkeit und Vollständigkeit prüfen."},
    {7015, "Das Programm benötigt die Projekt-Datei in der Version %s.\nDie Projekt-Datei liegt "
           "in der Version %s vor. Wollen Sie die Datei jetzt konvertieren?"},
    {7052, "Fehler beim Öffnen der Temporärdatei"},
    {7053, "überschreiben?"},
    {7054, "Grundfläche"},
    {7055, "Fassade Nord"},
    {7056, "Fassade West"},
    {7057, "Fassade Süd"},
    {7058, "Fassade Ost"},
    {7059, "Dach"},
    {7070, "Projekt löschen"},
    {7071, "Projekt %s wird gelöscht!\nAlle Projektdaten gehen verloren!"},
    {7072, "Datenblatt-Dateien konnten nicht gelöscht werden"},
    // The free value is shown as well.
    {7130, "Nicht genügend Speicherkapazität verfügbar!\nSpeicherbedarf: %ld kB\nVerfügbarer "
           "Speicher auf Laufwerk %c: %ld kB."},
    // Column headings of the project window's trees
    {7109, "Fläche"},
    {7132, "Typ"},
    {7177, "Gebäudehüllflächen"},
    {7178, "Kurzname"},
    {7179, "Bauteilaufbauten"},
    {7180, "U-Wert"},
    {7080, "Dieses Programm läßt sich nicht direkt starten!\nProgramm wird geschlossen!"},
    {7081, "Programmaufruf"},

    // Catalogue files at start-up
    {7085, "Baustoff"},
    {7086, "Bauteil"},
    {7088, "Klima"},
    {7089, "Hersteller"},
    {7090, "Anwender"},
    {7091, "Fehler bei %s öffnen"},
    {7092, "- Zu viele Dateien offen oder\n- Falsches Datei-Format"},
    {7093, "%s steht nicht zur Verfügung!"},

    // Component kinds, singular and plural; material groups
    {7137, "Außenwand"},
    {7138, "Abseitenwand"},
    {7139, "Steildach"},
    {7140, "Flachdach"},
    {7141, "Decke"},
    {7142, "Erdberührte Bauteile"},
    {7143, "Trennwand"},
    {7145, "Außentür"},
    {7157, "Außenwände"},
    {7158, "Abseitenwände"},
    {7159, "Steildächer"},
    {7160, "Flachdächer"},
    {7161, "Decken"},
    {7162, "Erdberührte Bauteile"},
    {7163, "Trennwände"},
    {7164, "Gebäudetrennwände"},
    {7165, "Außentüren"},
    {7367, "Nicht geprüft"},
    {7368, "Unbedenklich"},
    {7369, "Bedenklich"},
    {7379, "Alle"},
    {7380, "Putze, Estriche, Mörtel"},
    {7381, "Großformatige Bauteile"},
    {7382, "Bauplatten"},
    {7383, "Mauerwerk"},
    {7384, "Wärmedämmstoffe"},
    {7385, "Holz und Holzwerkstoffe"},
    {7386, "Beläge, Abdichtstoffe"},
    {7387, "Sonstige Stoffe"},
    {7388, "Luftschichten"},
    {7389, "Decken"},
    {7390, "Rollladenkästen"},
    {7391, "Sonstige Konstruktionen"},
    {7392, "Transparente Wärmedämmung"},

    // Window editor and the window maker data
    {7274, "Fenster ändern"},
    {7275, "Fenster einfügen"},
    {7279, "Fenstername"},
    {7280, "Fenster in Fenster-Datenbank speichern"},
    {7281, "Fenster in Datenbank speichern"},
    {7282, "Fenster wurde in die Anwender-Datenbank gespeichert!"},
    {7319, "Fensteraufbau %s"},
    {7359, "Zu viele Dateien geöffnet! Änderungen wurden nicht gespeichert!"},
    {7364, "Summe"},
    {7527, "Projektfenster"},
    {7538, "Datenbank-Fenster %s"},
    {7539, "Fenster schließen"},
    {7540, "Maximal zulässiger U-Wert : %3.2lf W/m²K. Tatsächlicher U-Wert des Fensters \"%s\": "
           "%3.2lf W/m²K. Die Anforderungen der EnEV sind nicht erfüllt! Fensterwerte übernehmen?"},
    {7541, "Die Anforderung an die Fugendurchlasskoeffizienten wird überschritten!\nFenster "
           "trotzdem übernehmen?"},
    {7542, "Fenster \"%s\" wurde verändert. Änderungen in %s übernehmen?"},
    {7543, "Fenster \"%s\" wurde verändert. Änderungen in Fenster-Datenbank übernehmen?"},
    {7544, "Fenster speichern"},
    {7545, "Einscheibenverglasung"},
    {7546, "unbeschichtete Zweischeiben-Isolierverglasung"},
    {7547, "unbeschichtete Dreischeiben-Isolierverglasung"},
    {7548, "Zweischeiben-Isoliervergl., niedr. Emissionsgr."},
    {7549, "Dreischeiben-Isoliervergl., 2 Beschicht, niedr. Emissionsgr."},
    {7550, "Holz- und Kunststoffrahmen"},
    {7551, "Metallrahmen mit wärmetechnischer Trennung"},
    {7552, "Metallrahmen ohne wärmetechnischer Trennung"},
    {7553, "Zweischeiben-Isolierverglasung"},
    {7554, "Dreischeiben-Isolierverglasung"},
    {7555, "Fenster nicht gefunden!"},
    {7556, "Falsches Dateiformat!"},
    {7557, "Fenster-Daten %s"},
    {7558, "Fenster: %s"},
    {7561, "Zu viele Dateien geöffnet! Fenster wurde nicht eingefügt!"},

    // Hints of the main menu's commands and tool buttons
    {1010, "Speichert das Projekt"},
    {1190, "Zeigt die Nachweise des Projekts"},
    {1211, "Holt die Projektverwaltung in den Vordergrund"},
    {2482, "Vergleicht die Aufbauten zweier Bauteile"},
    {2491, "Zeigt die Hüllflächendaten"},
    {2492, "Zeigt die Projektdaten"},
    {2493, "Zeigt die Volumen- und Flächendaten"},
    {2494, "Zeigt die Übersicht der Bauteile"},
    {2495, "Holt das Projektfenster in den Vordergrund"},
    {2496, "Zeigt die Anlagenbewertung nach DIN V 4701-10"},
    {2497, "Zeigt die Massenermittlung"},
    {2520, "Stellt die Programmoptionen ein"},
    {2600, "Bearbeitet den Energiebedarfsausweis"},
    {3030, "Speichert den Aufbau in der Anwender-Datenbank"},
    {4000, "Bearbeitet die Baustoff-Datenbank"},
    {4005, "Bearbeitet die Fenster-Datenbank"},
    {4010, "Bearbeitet die Bauteil-Datenbank"},
    {5001, "Bearbeitet die Projekteinstellungen"},
    {5006, "Ermittelt Volumen und Flächen"},
    {6100, "Verwaltet die Varianten des Projekts"},
    {6102, "Wählt die Heizungsanlage aus"},
    {6107, "Bearbeitet den KfW-CO2-Nachweis"},
    {6500, "Startet den Taschenrechner"},
    {24310, "Beendet das Programm"},
    {24337, "Druckt das aktive Fenster"},
    {24340, "Zeigt die Druckvorschau des aktiven Fensters"},
    {24380, "Hilfe zum aktiven Fenster"},
    {24381, "Zeigt den Inhalt der Hilfe"},
    {24389, "Zeigt Programmversion und Copyright"},
    {22001, "Version"},

    // Cover page: project data table
    {7710, "Bauvorhaben"},
    {7711, "Straße"},
    {7712, "Ort"},
    {7713, "Bauherr"},

    // Component editor: area sections, saving a type into the catalogue
    {7128, "Geben Sie einen Namen ein!"},
    {7452, "Zu viele Dateien geöffnet! Bauteil wurde nicht eingefügt!"},
    {7473, "Bezeichnung"},
    {7474, "Gefachbereich"},
    {7475, "ja"},
    {7476, "nein"},
    {7477, "Flächenbereiche schließen"},
    {7478, "Die Prozentsumme der Anteile ist nicht 100%"},
    {7479, "Bauteil - Bereich löschen"},
    {7480, "Bereich %s löschen.\nAlle Bereichs-Daten gehen verloren!"},
    {7481, "Bereich %d"},
    {7482, "Flächenbereich neu"},
    {7483, "Kopierter Flächenbereich"},
    {7484, "Flächenbereich ändern"},
    {7485, "Kein Flächenbereich definiert."},
    {7486, "Flächenbereich löschen"},
    {7487, "Alle Flächenbereiche sind gelöscht!"},
    {7488, "Wert ist nicht im Bereich zwischen -999 und 999!"},
    {7489, "Wert ist nicht im Bereich zwischen 0 und 100!"},
    {7490, "Geben Sie entweder '%s' oder '%s' ein!"},

    // The project editor's proofs dialog and its commands that open report windows
    {7133, "Temperaturverlauf anzeigen"},
    {7284, "Kein Bauteil- / Fensteraufbau vorhanden!"},
    {7424, "Kein Schichtaufbau!\n\n Keine weiteren Daten verfügbar!"},
    {7425, "Keine Bauteil - Schichten angelegt!"},
    {7426, "Bauteildicke ist 0!"},
    {7429, "Temperaturverlauf in Bauteil %s"},
    {7430, "Glaser - Diagramm anzeigen"},
    {7431, "Äquivalente Luftschichtdicke ist 0!"},
    {7432, "Inhomogene Schicht im Bauteil! Keine Diffusionsberechnung möglich!"},
    {7433, "Glaser-Diagramm"},
    {7434, "Verdunstungsmenge ist kleiner als Tauwassermenge!\nDas Bauteil ist nicht "
           "unbedenklich in Bezug auf Feuchte!"},
    {7435, "Tauwasserausfall an der Innenoberfläche des Bauteils!"},
    {7436, "Glaser-Diagramm: Bauteil %s"},
    {7440, "Bauteil-Daten %s"},
    {7441, "Periodischer Wärmeübergang %s"},
    {7442, "Temperaturverlauf: %s"},
    {7445, "Datenblatt anzeigen"},
    {7447, "Erhebliche Tauwassermenge = %4.3lf kg/m²!\nBitte prüfen Sie, ob Tauwassermenge "
           "unbedenklich ist!"},
    {7656, "Bauteil öffnen"},
    {7657, "Kein Projekt-Bauteil vorhanden!"},
    {7661, "Feuchteschutznachweis für alle Bauteile"},
    {7662, "Keine Projekt-Bauteile angelegt!\n\nBerechnung konnte nicht durchgeführt werden!"},
    {7663, "Nachweis nach Energieeinsparverordnung anzeigen"},
    {7664, "Datenblatt öffnen"},
    {7665, "Datenblatt anzeigen nicht möglich.\nSie haben einen Oberbegriff ausgewählt. Wählen "
           "Sie einen Bauteilaufbau oder ein Fenster aus!"},
    {7666, "Keine Projekt-Bauteile / Fenster vorhanden!"},
    {7667, "Datenblatt anzeigen nicht möglich.\nSie haben eine Fassade ausgewählt. Wählen Sie "
           "ein Bauteil oder ein Fenster aus!"},
    {7668, "Datenblatt anzeigen nicht möglich.\nWählen Sie einen Bauteilaufbau aus!"},
    {7669, "Datenblatt anzeigen nicht möglich.\nWählen Sie ein Bauteil aus!"},
    {7670, "Sie haben ein Fenster ausgewählt!\n\nTemperaturverlauf läßt sich nicht anzeigen"},
    {7671, "Temperatur anzeigen nicht möglich.\nSie haben einen Oberbegriff ausgewählt. Wählen "
           "Sie einen Bauteilaufbau aus!"},
    {7672, "Temperaturverlauf anzeigen nicht möglich.\nSie haben eine Fassade ausgewählt. "
           "Wählen Sie ein Bauteil aus!"},
    {7673, "Die Tauwassermenge = %4.3lf kg/m²!\n wird als unbedenklich eingestuft!\n "
           "Begründung: %s"},
    {7674, "Die Tauwassermenge = %4.3lf kg/m²!\n wird als bedenklich eingestuft!\n Begründung: "
           "%s"},
    {7675, "Sie haben ein Fenster ausgewählt!\n\nGlaser-Diagramm läßt sich nicht anzeigen"},
    {7676, "Glaser-Diagramm anzeigen nicht möglich.\nSie haben eine Fassade ausgewählt. Wählen "
           "Sie ein Bauteil oder ein Fenster aus!"},
    {7677, "Glaser-Diagramm anzeigen nicht möglich.\nSie haben einen Oberbegriff ausgewählt. "
           "Wählen Sie ein Bauteil oder ein Fenster aus!"},
    {7678, "Gebäude mit geringem Volumen"},
    {7679, "Sie haben die Option für ein Gebäude mit geringem Volumen eingestellt, um den "
           "Nachweis nach § 7 EnEV (Bauteilverfahren) zu führen.\nDa Sie ein Volumen über "
           "100 m³ eingegeben haben, wird der Nachweis nach dem Bilanzierungsverfahren nach § 3 "
           "EnEV geführt!"},
    {7680, "Fertigbauteil!\n\nKeine weiteren Daten verfügbar!"},
    {7681, "Klimabedingter Feuchteschutz"},
    {7682, "Nachweis nach Energieeinsparverordnung"},
};

} // namespace

void ViruzoTexteRegistrieren() {
    StringTabelleRegistrieren(nullptr, kTexte, std::size(kTexte));
}
