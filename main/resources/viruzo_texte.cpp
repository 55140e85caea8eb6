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
           "Anlagentypen\r\n\r\n\"Heizung\"\r\n\"Trinkwassererwärmung\"\r\n\"Lüftungsanlagen\"\r\n"
           "\r\naus!"},
    {7042, "Energiebedarfsausweis"},
    {7043, "Für das vorliegende Gebäude muss kein Energie- oder Wärmebedarfsausweis aufgestellt "
           "werden!"},
    {7044, "Für das vorliegende Gebäude bestehen keine Anforderungen an den "
           "Primärenergiebedarf.\r\nEs muss kein Energie- oder Wärmebedarfsausweis aufgestellt "
           "werden!"},
    {7045, "Für das vorliegende Gebäude mit geringem Volumen muss kein Energie- oder "
           "Wärmebedarfsausweis aufgestellt werden!"},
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
    // The free value is shown as well, with the file system (where it is mounted).
    {7130, "Nicht genügend Speicherkapazität verfügbar!\nSpeicherbedarf: %ld kB\nVerfügbarer "
           "Speicher auf Laufwerk %s: %ld kB."},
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

    // Material catalogue and material record dialogs
    {7269, "Baustoff einfügen"},
    {7270, "Baustoff kopieren"},
    {7271, "Baustoff ändern"},
    {7350, "Dicke"},
    {7351, "Dichte"},
    {7353, "lambda"},
    {7401, "Sie haben einen Baustoff mit µ-Werten = 0 ausgewählt.\nSetzen Sie die korrekten "
           "µ-Werte ein!"},
    {7402, "Sie haben einen Baustoff mit lambda-Wert = 0 ausgewählt.\nSetzen Sie den korrekten "
           "lambda-Wert ein!"},
    {7408, "Baustoffe auswählen"},
    {7409, "Schicht einfügen"},
    {7437, "Baustoff speichern"},
    {7438, "Baustoff wurde in Anwender-Datenbank gespeichert!"},
    {7439, "Fehler! Baustoff konnte nicht gespeichert werden!"},
    {7491, "Wählen Sie genau einen Baustoff aus, vor dem der neue Baustoff eingefügt werden "
           "soll!"},
    {7492, "Zu viele Dateien geöffnet! Baustoff wurde nicht eingefügt!"},
    {7493, "Wählen Sie genau einen Baustoff aus, den Sie kopieren wollen!"},
    {7494, "Wählen Sie genau einen Baustoff aus, den Sie ändern wollen!"},
    {7495, "Datei-Fehler"},
    {7496, "Baustoff nicht gefunden!"},
    {7500, "Baustoff löschen"},
    {7501, "Zu viele Dateien geöffnet! Baustoff wurde nicht gelöscht!"},
    {7502, "Kein Baustoff ausgewählt!"},
    {7503, "Sie haben %d Baustoff(e) ausgewählt.\nAusgewählte Baustoffe aus Datei löschen?"},
    {7506, "Datum"},
    {7507, "Baustoff-Info"},
    {7508, "Schicht einfügen nicht möglich, da kein Bauteil geöffnet ist!\nÖffnen Sie das "
           "Bauteil, das Sie bearbeiten wollen"},
    {7509, "Schicht ersetzen"},
    {7510, "Schicht ersetzen nicht möglich, da kein Bauteil geöffnet ist!\nÖffnen Sie das "
           "Bauteil, das Sie bearbeiten wollen"},
    {7511, "Schicht ersetzen/einfügen nicht möglich, da Sie %d Bauteile geöffnet haben!\n "
           "Öffnen Sie nur das zu bearbeitende Bauteil und schließen Sie alle anderen Bauteile."},
    {7512, "Sie haben %d Baustoffe ausgewählt. Fortfahren?"},
    {7513, "Dämmstoffe 1"},
    {7514, "Dämmstoffe 2"},
    {7515, "unbew. Beton"},
    {7516, "bew. Beton"},
    {7517, "Betonfertigteil"},
    {7518, "Mauerwerk"},
    {7519, "Putz, Mörtel 1"},
    {7520, "Putz, Mörtel 2"},
    {7521, "Holz"},
    {7522, "Sperrschicht"},
    {7523, "Luftschicht"},
    {7524, "keine Grafik"},
    {7525, "Baustoff - Information"},
    {7526, "Baustoff bearbeiten"},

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

    // Layout settings sheet of the report windows and its colour list
    {7654, "ColorArray muss gesetzt werden, wenn Anzahl der Items != 16"},
    {7655, "Logo-Datei nicht gefunden"},
    {7660, "Logo-Datei kann nicht geöffnet werden"},
    {8377, "Rot"},
    {8378, "Grün"},
    {8379, "Blau"},
    {8380, "Gelb"},
    {8381, "Magenta"},
    {8382, "Cyan"},
    {8383, "Hellgrün"},
    {8384, "Hellblau"},
    {8385, "Violett"},
    {8386, "Bordeaux"},
    {8387, "Creme"},
    {8388, "Hellgelb"},
    {8389, "Weiß"},
    {8390, "Grau 1"},
    {8391, "Grau 2"},
    {8392, "Schwarz"},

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
    // EnEV proof: cover, contents, headings, project data
    {7187, "Zu errichtendes Gebäude"},
    {7683, "für ein Gebäude mit normaler Innentemperatur\nbei Nachweis nach § 3 der "
           "Energieeinsparverordnung"},
    {7684, "für ein Gebäude mit niedriger Innentemperatur\nbei Nachweis nach § 4 der "
           "Energieeinsparverordnung"},
    {7685, "für ein bestehendes Gebäude mit normaler Innentemperatur\nbei Nachweis nach § 8 (3) "
           "der Energieeinsparverordnung\nBauliche Erweiterung"},
    {7686, "für ein bestehendes Gebäude mit niedriger Innentemperatur\nbei Nachweis nach § 8 (3) "
           "der Energieeinsparverordnung\nBauliche Erweiterung"},
    {7687, "für ein Gebäude mit normaler Innentemperatur\nbei Nachweis nach § 7 der "
           "Energieeinsparverordnung\nGebäude mit geringem Volumen"},
    {7688, "für ein Gebäude mit niedriger Innentemperatur\nbei Nachweis nach § 7 der "
           "Energieeinsparverordnung\nGebäude mit geringem Volumen"},
    {7689, "für ein Gebäude mit normaler Innentemperatur\nbei Nachweis nach § 7 der "
           "Energieeinsparverordnung\nGebäude mit geringem Volumen, Bauliche Erweiterung"},
    {7690, "für ein Gebäude mit niedriger Innentemperatur\nbei Nachweis nach § 7 der "
           "Energieeinsparverordnung\nGebäude mit geringem Volumen, Bauliche Erweiterung"},
    {7691, "für ein bestehendes Gebäude mit normaler Innentemperatur\nbei Nachweis nach § 8 der "
           "Energieeinsparverordnung\nÄnderung von Bauteilen"},
    {7692, "für ein bestehendes Gebäude mit niedriger Innentemperatur\nbei Nachweis nach § 8 der "
           "Energieeinsparverordnung\nÄnderung von Bauteilen"},
    {7693, "für ein bestehendes Gebäude mit normaler Innentemperatur\nbei Nachweis nach § 8 der "
           "Energieeinsparverordnung\nÄnderung von Bauteilen, Prüfung nach dem A/Ve-Verfahren"},
    {7694, "für ein bestehendes Gebäude mit niedriger Innentemperatur\nbei Nachweis nach § 8 der "
           "Energieeinsparverordnung\nÄnderung von Bauteilen, Prüfung nach dem A/Ve-Verfahren"},
    {7695, "für ein Gebäude mit eingeschränkten Anforderungen\nbei Nachweis nach § 1(2) der "
           "Energieeinsparverordnung"},
    {7696, "Vereinfachtes Verfahren"},
    {7697, "Klimabedingter Feuchteschutz nach DIN 4108-3"},
    {7706, "aufgestellt von"},
    {7707, "Dieser Nachweis umfasst die Seiten %i - %i"},
    {7708, "Ort, Datum"},
    {7709, "Unterschrift"},
    {7714, "Inhalt"},
    {7715, "Berechnungsgrundlagen"},
    {7716, "Projektdaten und Anforderungen"},
    {7717, "Primärenergiebedarf und Anlagenbewertung"},
    {7718, "Transmissionswärmebedarf"},
    {7719, "Heizwärmebedarf"},
    {7720, "Änderung von Außenbauteilen"},
    {7721, "Gebäude-Erweiterung"},
    {7722, "Nachrüstungsverpflichtungen"},
    {7723, "Aufrechterhaltung der energetischen Qualität"},
    {7724, "Zusatzanforderungen"},
    {7725, "Monatsbilanzen"},
    {7726, "Volumen und Flächen"},
    {7727, "Bauteilverfahren"},
    {7787, "Baumaßnahme"},
    {7788, "Maßnahme"},
    {7789, "Änderung von Bauteilen eines bestehenden Gebäudes"},
    {7790, "Bauliche Erweiterung des beheizten Gebäudevolumens um mindestens 30 m³"},
    {7791, "Bauliche Erweiterung des beheizten Gebäudevolumens um mehr als 50%,"},
    {7792, "d.h. es liegt eine wesentliche Änderung vor."},
    {7793, "Wohngebäude mit normaler Innentemperatur"},
    {7794, "Büro- und Verwaltungsgebäude mit normaler Innentemperatur"},
    {7795, "Sonstiges Gebäude mit normalen Innentemperaturen"},
    {7796, "Gebäude mit niedriger Innentemperatur"},
    {7797, "Gebäude mit eingeschränkter Anforderung gemäß EnEV §1(2)"},
    {7798, "Gebäudetyp"},
    {7799, "und mit überwiegender Warmwasserbereitung aus elektrischem Strom"},
    {7800, "Offene Betriebsgebäude"},
    {7801, "Unterirdische Bauten"},
    {7802, "Unterglasanlagen"},
    {7803, "Traglufthallen"},
    {7804, "Heizsystem außerhalb des Gebäudes"},
    {7805, "Tieraufzuchtsgebäude"},
    {7806, "Fertighaus"},
    {7807, "Bis drei Vollgeschosse"},
    {7808, "Volumen kleiner 100m³"},
    {7809, "Ein- oder Zweifamilienhaus nach EnEV Anh.1 2.1.3"},
    {7810, "Berechnungsverfahren"},
    {7811, "Monatsbilanzverfahren"},
    {7812, "Vereinfachtes Heizperiodenverfahren"},
    {7813, "Spezifischer Transmissionswärmebedarf"},
    {7814, "Inbetriebnahme von Heizkesseln"},
    {7815, "Wärmebrücken"},
    {7816, "Pauschale Berücksichtigung durch Erhöhung des U-Werts um 0,10 W/(m²K)"},
    {7817, "Pauschale Berücksichtigung durch Erhöhung des U-Werts um 0,05 W/(m²K)"},
    {7818, "Die Wärmebrücken werden durch genauen Nachweis berücksichtigt"},
    {7819,
     "Der spezifische jährliche Transmissionswärmebedarf der Wärmebrücken beträgt: %3.2lf W/K"},
    {7820, "Heizsystem"},
    {7821, "Heizkessel"},
    {7822, "Einzelfeuerstätte"},
    {7823, "Sonstiger Wärmeerzeuger, für den keine Regel der Technik vorliegt"},
    {7824, "Erneuerbare Energien"},
    {7825, "Kraft-Wärme-Kopplung"},
    {7826, "Elektrische Speicherheizung"},
    {7827, "Sonstige Heizungstechnische Anlagen"},
    {7828, "Der Brennstoff ist flüssig."},
    {7829, "Der Brennstoff ist gasförmig."},
    {7830, "Sonstiger Brennstoff"},
    {7831, "Die Nennwärmeleistung ist kleiner als 4 kW"},
    {7832, "Die Nennwärmeleistung ist mindestens 4 kW und höchstens 400 kW"},
    {7833, "Die Nennwärmeleistung ist größer als 400 kW"},
    {7834, "keine"},
    {7835, "Abluftanlage"},
    {7836, "Zu- und Abluftanlage"},
    {7837, "Lüftungsanlage"},
    {7838, "mit Wärmerückgewinnung"},
    {7839, "ohne Wärmerückgewinnung"},
    {7840, "Luftwechselrate"},
    {7841, "mit Dichtheitsnachweis des Gebäudes"},
    {7842, "ohne Dichtheitsnachweis des Gebäudes"},
    {7843, "Wärmerückgewinnungsgrad"},
    // Requirements, primary energy and plant assessment of the proof
    {7185, "Zu errichtendes Wohngebäude"},
    {7186, "Zu errichtendes Bürogebäude"},
    {7844, "Bei dem vorliegenden Projekt handelt es sich um ein '%s' mit 'normalen "
           "Innentemperaturen'. Es bestehen somit gemäß EnEV § 3 Anforderungen sowohl an den "
           "Jahres-Primärenergiebedarf QP als auch an den spezifischen Transmissionswärmebedarf HT "
           "(siehe folgende Tabelle). Ferner sind bei einem Fensterflächenanteil von mehr als 30%% "
           "die Bedingungen für den sommerlichen Wärmeschutz einzuhalten."},
    {7845, "Bei dem vorliegenden Projekt handelt es sich um ein '%s' mit 'normalen "
           "Innentemperaturen'. Es wird der vereinfachte Nachweis gemäß EnEV § 3 (2) 1. geführt.\n"
           "Es bestehen somit Anforderungen sowohl an den Jahres-Primärenergiebedarf QP als auch "
           "an den spezifischen Transmissionswärmebedarf HT (siehe folgende Tabelle). "},
    {7846, "Bei dem vorliegenden Projekt handelt es sich um ein '%s' mit 'niedrigen "
           "Innentemperaturen'. Es bestehen somit gemäß EnEV § 4 Anforderungen an den "
           "spezifischen Transmissionswärmebedarf (siehe folgende Tabelle)."},
    {7847, "Bei dem vorliegenden Projekt handelt es sich um eine 'Gebäudeerweiterung' mit "
           "'normalen Innentemperaturen'. Es bestehen somit gemäß EnEV § 8 (3) Anforderungen "
           "sowohl an den Jahres-Primärenergiebedarf QP als auch an den spezifischen "
           "Transmissionswärmebedarf HT (siehe folgende Tabelle). Ferner sind bei einem "
           "Fensterflächenanteil von mehr als 30% die Bedingungen für den sommerlichen "
           "Wärmeschutz einzuhalten."},
    {7848, "Bei dem vorliegenden Projekt handelt es sich um eine 'Gebäudeerweiterung' mit "
           "'niedrigen Innentemperaturen'. Es bestehen somit gemäß EnEV §8 (3) Anforderungen an "
           "den spezifischen Transmissionswärmebedarf (siehe folgende Tabelle)."},
    {7849, "Bei dem vorliegenden Projekt handelt es sich um ein '%s' mit 'normalen "
           "Innentemperaturen'. Das Gebäude wird zu mindestens 70% durch Kraft-Wärme-Kopplung "
           "beheizt. Es bestehen somit gemäß EnEV § 3 Anforderungen an den spezifischen "
           "Transmissionswärmebedarf (siehe folgende Tabelle)."},
    {7850, "Bei dem vorliegenden Projekt handelt es sich um ein '%s' mit 'normalen "
           "Innentemperaturen'. Das Gebäude wird zu mindestens 70% durch erneuerbare Energien "
           "mittels selbsttätig arbeitender Wärmeerzeuger beheizt. Es bestehen somit gemäß EnEV "
           "§ 3 Anforderungen an den spezifischen Transmissionswärmebedarf (siehe folgende "
           "Tabelle)."},
    {7851, "Bei dem vorliegenden Projekt handelt es sich um ein '%s' mit 'normalen "
           "Innentemperaturen'. Das Gebäude wird überwiegend mit Einzelfeuerstätten beheizt. Es "
           "bestehen somit gemäß EnEV § 3 Anforderungen an den spezifischen "
           "Transmissionswärmebedarf (siehe folgende Tabelle)."},
    {7852, "Bei dem vorliegenden Projekt handelt es sich um ein '%s' mit 'normalen "
           "Innentemperaturen'. Das Gebäude wird überwiegend mit sonstigen Wärmeerzeugern, für "
           "die keine Regeln der Technik vorliegen, beheizt. Es bestehen somit gemäß EnEV § 3 "
           "Anforderungen an den spezifischen Transmissionswärmebedarf (siehe folgende "
           "Tabelle)."},
    {7853, "Bei dem vorliegenden Projekt handelt es sich um eine Erweiterung des beheizten "
           "Gebäudevolumens um zusammenhängend mindestens 30 m³. Das Gebäude wird zu mindestens "
           "70% durch Kraft-Wärme-Kopplung beheizt. Es bestehen somit gemäß EnEV § 3 "
           "Anforderungen an den spezifischen Transmissionswärmebedarf (siehe folgende "
           "Tabelle)."},
    {7854, "Bei dem vorliegenden Projekt handelt es sich um eine Erweiterung des beheizten "
           "Gebäudevolumens um zusammenhängend mindestens 30 m³. Das Gebäude wird zu mindestens "
           "70% durch erneuerbare Energien mittels selbsttätig arbeitender Wärmeerzeuger "
           "beheizt. Es bestehen somit gemäß EnEV § 3 Anforderungen an den spezifischen "
           "Transmissionswärmebedarf (siehe folgende Tabelle)."},
    {7855, "Bei dem vorliegenden Projekt handelt es sich um eine Erweiterung des beheizten "
           "Gebäudevolumens um zusammenhängend mindestens 30 m³. Das Gebäude wird überwiegend "
           "mit Einzelfeuerstätten beheizt. Es bestehen somit gemäß EnEV § 3 Anforderungen an "
           "den spezifischen Transmissionswärmebedarf (siehe folgende Tabelle)."},
    {7856, "Bei dem vorliegenden Projekt handelt es sich um eine Erweiterung des beheizten "
           "Gebäudevolumens um zusammenhängend mindestens 30 m³. Das Gebäude wird überwiegend "
           "mit sonstigen Wärmeerzeugern, für welche keine Regeln der Technik vorliegen, "
           "beheizt. Es bestehen somit gemäß EnEV § 3 Anforderungen an den spezifischen "
           "Transmissionswärmebedarf (siehe folgende Tabelle)."},
    {7857, "Bei dem zu errichtenden Gebäude mit einem beheizten Gebäudevolumen, welches 100 m³ "
           "nicht übersteigt, müssen die Anforderungen des vierten Abschnittes der EnEV "
           "eingehalten werden und die Wärmedurchgangskoeffizienten der Außenbauteile dürfen die "
           "in Anhang 3 Tabelle 1 Spalte 3 genannten Werte nicht überschreiten."},
    {7858, "Bei dem zu errichtenden Gebäude mit einem beheizten Gebäudevolumen, welches 100 m³ "
           "nicht übersteigt, müssen die Anforderungen des vierten Abschnittes der EnEV "
           "eingehalten werden und die Wärmedurchgangskoeffizienten der Außenbauteile dürfen die "
           "in Anhang 3 Tabelle 1 Spalte 4 genannten Werte nicht überschreiten."},
    {7859, "Bei dem zu erweiternden Gebäude mit einem beheizten Gebäudevolumen, welches 100 m³ "
           "nicht übersteigt, müssen die Anforderungen des vierten Abschnittes der EnEV "
           "eingehalten werden und die Wärmedurchgangskoeffizienten der Außenbauteile dürfen die "
           "in Anhang 3 Tabelle 1 Spalte 3 genannten Werte nicht überschreiten."},
    {7860, "Bei dem zu erweiternden Gebäude mit einem beheizten Gebäudevolumen, welches 100 m³ "
           "nicht übersteigt, müssen die Anforderungen des vierten Abschnittes der EnEV "
           "eingehalten werden und die Wärmedurchgangskoeffizienten der Außenbauteile dürfen die "
           "in Anhang 3 Tabelle 1 Spalte 4 genannten Werte nicht überschreiten."},
    {7861, "Es bestehen weder Anforderungen an den Primärenergiebedarf noch an die "
           "Transmissionswärmeverluste.\nEs bestehen Anforderungen an die U-Werte der geänderten "
           "Bauteile gemäß EnEV Anhang 3 Tabelle 1 Spalte 3."},
    {7862, "Es bestehen weder Anforderungen an den Primärenergiebedarf noch an die "
           "Transmissionswärmeverluste.\nEs bestehen Anforderungen an die U-Werte der geänderten "
           "Bauteile gemäß EnEV Anhang 3 Tabelle 1 Spalte 4."},
    {7863, "Bestehendes Gebäude, jedoch A/Ve-Prüfung, d.h. Es bestehen Anforderungen an den "
           "Primärenergiebedarf und an die Transmissionswärmeverluste."},
    {7864, "Bestehendes Gebäude, jedoch A/Ve-Prüfung, d.h. Es bestehen Anforderungen an den "
           "Primärenergiebedarf und an die Transmissionswärmeverluste."},
    {7865, "Für den vorliegenden Gebäudetyp gilt nur § 11 der EnEV (Inbetriebnahme von "
           "Heizkesseln)."},
    {7866, "Wärmebedarf für Warmwasser"},
    {7867, "modifiz. Anlagenaufwandszahl"},
    {7869, "Primärenergiebedarf"},
    {7870, "Summe der Hüllflächen"},
    {7873, "vorhanden"},
    {7874, "zulässig"},
    {7875, "Anforderungen"},
    {7876, "Bemerkungen"},
    {7877, "Spez. Transmissionswärmebedarf"},
    {7878, "erfüllt"},
    {7879, "nicht erfüllt"},
    {7880, "keine"},
    {7881, "Die Anforderung bezüglich des Primärenergiebedarfs QP und die Anforderung an den "
           "spezifischen Transmissionswärmebedarf HT' sind erfüllt. Darüber hinaus werden noch "
           "zusätzliche Anforderungen an das Projekt gestellt. Diese sind ebenfalls alle erfüllt "
           "(siehe hierzu Abschnitt 'Zusatzanforderungen')."},
    {7882, "Die Anforderung bezüglich des Primärenergiebedarfs QP und die Anforderung an den "
           "spezifischen Transmissionswärmebedarf HT' sind erfüllt. Darüber hinaus werden noch "
           "zusätzliche Anforderungen an das Projekt gestellt. Diese sind nicht alle erfüllt "
           "(siehe hierzu Abschnitt 'Zusatzanforderungen')."},
    {7883, "Die Anforderung bezüglich des Primärenergiebedarfs QP und die Anforderung an den "
           "spezifischen Transmissionswärmebedarf HT' sind nicht erfüllt. Darüber hinaus werden "
           "noch zusätzliche Anforderungen an das Projekt gestellt. Diese sind alle erfüllt "
           "(siehe hierzu Abschnitt 'Zusatzanforderungen')."},
    {7884, "Die Anforderung bezüglich des Primärenergiebedarfs QP und die Anforderung an den "
           "spezifischen Transmissionswärmebedarf HT' sind nicht erfüllt. Darüber hinaus werden "
           "noch zusätzliche Anforderungen an das Projekt gestellt. Diese sind ebenfalls nicht "
           "alle erfüllt (siehe hierzu Abschnitt 'Zusatzanforderungen')."},
    {7885, "Die Anforderungen der Energieeinsparverordnung sind erfüllt."},
    {7886, "Die Anforderungen der Energieeinsparverordnung sind nicht erfüllt."},
    {7887, "Die Anforderung an den spezifischen Transmissionswärmebedarf HT' ist erfüllt. "
           "Darüber hinaus werden noch zusätzliche Anforderungen an das Projekt gestellt. Diese "
           "sind ebenfalls alle erfüllt (siehe hierzu Abschnitt 'Zusatzanforderungen')."},
    {7888, "Die Anforderung an den spezifischen Transmissionswärmebedarf HT' ist erfüllt. "
           "Darüber hinaus werden noch zusätzliche Anforderungen an das Projekt gestellt. Diese "
           "sind nicht alle erfüllt (siehe hierzu Abschnitt 'Zusatzanforderungen')."},
    {7889, "Die Anforderung an den spezifischen Transmissionswärmebedarf HT' ist nicht erfüllt. "
           "Darüber hinaus werden noch zusätzliche Anforderungen an das Projekt gestellt. Diese "
           "sind alle erfüllt (siehe hierzu Abschnitt 'Zusatzanforderungen')."},
    {7890, "Die Anforderung an den spezifischen Transmissionswärmebedarf HT' ist nicht erfüllt. "
           "Darüber hinaus werden noch zusätzliche Anforderungen an das Projekt gestellt. Diese "
           "sind ebenfalls nicht alle erfüllt (siehe hierzu Abschnitt 'Zusatzanforderungen')."},
    {7892,
     "Der primärenergetisch bewertete Heizenergiebedarf QP (Primärenergiebedarf) wird aus "
     "(Qh + Qw) · eP berechnet, wobei eP die primärenergiebezogene Gesamt-Anlagenaufwandszahl "
     "nach DIN V 4701-10 ist."},
    {7893, "Die primärenergiebezogene Gesamt-Anlagenaufwandszahl wurde nach dem "
           "Tabellenverfahren der DIN V 4701-10 bestimmt, siehe Anlage Formblätter "
           "\"Anlagenbewertung nach DIN V 4701-10\".\nPrimärenergiebezogene "
           "Gesamt-Anlagenaufwandszahl: eP = %3.2lf"},
    {7894, "Nach DIN V 4108-6 Kap. 5.4 modifizierte Gesamt-Anlagenaufwandszahl: eP* = %3.2lf"},
    {7895, "Anlagenbeschreibung"},
    {7896, "Primärenergiebezogene Gesamt-Anlagenaufwandszahl: eP = %3.2lf"},
    {7897, "Nach DIN V 4108-6 Kap. 5.4 modifizierte Gesamt-Anlagenaufwandszahl: eP* = %3.2lf"},
    {7898, "Die primärenergiebezogene Gesamt-Anlagenaufwandszahl wurde an das Projekt "
           "angepasst.\nSie wurde so gewählt, dass der Primärenergiebedarf um %3.2lf% vom "
           "zulässigen Primärenergiebedarf abweicht.\nDer errechnete Wert ist als Anforderung an "
           "das Anlagensystem zu interpretieren.\nPrimärenergiebezogene "
           "Gesamt-Anlagenaufwandszahl: eP = %3.2lf"},
    {7899, "Anlage %s nach Beiblatt 1 zu DIN V 4701-10: "},
    {7900, "ACHTUNG: Ausnahmeregelung: Strom mit fP=2,0 gerechnet!"},
    {7901, "Systembeschreibung"},
    {7902, "Trinkwassererwärmung"},
    {7903, "Lüftung"},
    {7904, "Heizung"},
    // The heat-demand table of the proof
    {7938, "Jahres-Heizwärmebedarf"},
    {7939, "Jahres-Transmissionswärmebedarf"},
    {7940, "Wärmeverlust H"},
    {7941, "Anteil"},
    {7942, "Wärmeverlust"},
    {7943, "Wärmebedarf"},
    {7944, "ohne Wärmebr."},
    {7945, "Transmissionswärmeverlust/-bedarf"},
    {7946, "Lüftungswärmebedarf"},
    {7947, "Nachtabschaltung"},
    {7948, "Nutzbare interne Wärmegewinne"},
    {7949, "Solare Wärmegewinne opaker Bauteile"},
    {7950, "Nutzbare solare Wärmegewinne"},
    {7951, "vorhandener spezifischer"},
    {7952, "Jahres-Transmissionswärmeverlust"},
    {7953, "max. zulässiger spezifischer"},
    {7954, "HT' zul."},
    {7955, "HT' vorh."},
    {7956, "Decke (unten Außenluft)"},
    {7891,
     "Der Jahres-Heizenergiebedarf Q eines Gebäudes setzt sich nach DIN V 4108-6 aus der Summe des "
     "Jahres-Heizwärmebedarfs Qh, des Jahreswärmebedarfs für die Warmwasserbereitung Qw, und der "
     "Wärmeverluste der Anlagentechnik für Beheizung und Warmwassererwärmung Qt zusammen unter "
     "Abzug der Energiemengen Qr, die durch regenerative Systeme erbracht werden."},
    // EnEV proof: calculation basis, plant requirements, alteration texts, verdicts
    {7730, "Folgende Normen und Verordnungen werden verwendet:"},
    {7731, "Verordnung über energiesparenden Wärmeschutz und energiesparende Anlagentechnik bei "
           "Gebäuden (Energieeinsparverordnung - EnEV) vom 16. November 2001"},
    {7732, "DIN 4108-2, Ausgabe 2001-3: Mindestanforderungen an den Wärmeschutz"},
    {7733, "DIN 4108-3, Ausgabe 2001-07: Klimabedingter Feuchteschutz"},
    {7734, "DIN V 4108-4, Ausgabe 1998-10: Wärme- und feuchteschutztechnische Kennwerte"},
    {7735, "DIN V 4108-6, Ausgabe 2000-11: Berechnung des Jahresheizwärme- und des "
           "Jahresheizenergiebedarfs"},
    {7736, "DIN V 4108-6/A1, Ausgabe 2001-8: Änderung von DIN V 4108-6:2000-11"},
    {7737,
     "DIN EN ISO 6946, Ausgabe 1996-8: Wärmedurchlasswiderstand und Wärmedurchgangskoeffizient"},
    {7738, "DIN EN ISO 10077-1, Ausgabe 2000-11: Wärmetechnisches Verhalten von Fenstern, Türen "
           "und Abschlüssen"},
    {7739, "DIN EN ISO 13370, Ausgabe 1998-10: Wärmeübertragung über das Erdreich"},
    {7740, "DIN V 4701-10, Ausgabe 2001-2: Energetische Bewertung heiz- und raumlufttechnischer "
           "Anlagen (korrigierte Fassung)"},
    {7741,
     "Die Berechnung des Heizwärme- bzw Heizenergiebedarfs erfolgt unter folgenden Annahmen:"},
    {7742, "Die Berechnung des spezifischen Transmissionswärmeverlusts erfolgt unter folgenden "
           "Annahmen:"},
    {7743, "Ausnahme Baudenkmal"},
    {7744, "Soweit bei Baudenkmälern oder sonstiger besonders erhaltenswerter Bausubstanz die "
           "Erfüllung der Anforderungen der EnEV das Erscheinungsbild beeinträchtigen oder zu "
           "einem unverhältnismäßig hohen Aufwand führen würde, lassen die nach Landesrecht "
           "zuständigen Stellen Ausnahmen zu."},
    {7745, "Ausnahme"},
    {7746, "Soweit durch andere als in der EnEV vorgesehene Maßnahmen die Ziele der EnEV im "
           "gleichen Umfang erreicht werden, lassen die nach Landesrecht zuständigen Stellen auf "
           "Antrag Ausnahmen zu. In einer Allgemeinen Verwaltungsvorschrift der Bundesregierung "
           "kann mit Zustimmung des Bundesrates bestimmt werden, unter welchen Bedingungen die "
           "Voraussetzungen nach Satz 1 als erfüllt gelten."},
    {7747,
     "Soweit das beheizte Gebäudevolumen eines zu errichtenden Gebäudes 100m³ nicht übersteigt und "
     "die Anforderungen des vierten Abschnittes der EnEV eingehalten werden, gelten die übrigen "
     "Anforderungen der EnEV als erfüllt, wenn die Wärmedurchgangskoeffizienten aller "
     "Außenbauteile die in Anhang 3 Tabelle 1 der EnEV genannten Werte nicht überschreiten. "},
    {7749,
     "Die nach Landesrecht zuständigen Stellen können auf Antrag von den Anforderungen der EnEV "
     "befreien, soweit die Anforderungen im Einzelfall wegen besonderer Umstände durch einen "
     "unangemessenen Aufwand oder in sonstiger Weise zu einer unbilligen Härte führen."},
    {7750, "Wärmeübertragende Umfassungsfläche A (EnEV, Anhang 1, 1.3)"},
    {7751, "Die wärmeübertragende Umfassungsfläche A eines Gebäudes ist nach Anhang B der DIN EN "
           "ISO 13789:1999-10, Fall 'Außenabmessung' zu ermitteln."},
    {7752, "Beheiztes Gebäudevolumen Ve (EnEV, Anhang 1, 1.3)"},
    {7753, "Das beheizte Gebäudevolumen Ve ist das Volumen, das von der wärmeübertragenden "
           "Umfassungsfläche A umschlossen wird."},
    {7754, "Beheiztes Luftvolumen V (EnEV, Anhang 1, 2.4)"},
    {7755, "Das beheizte Luftvolumen V darf vereinfachend wie folgt aus dem beheizten "
           "Gebäudevolumen Ve berechnet werden:"},
    {7756, "bei Gebäuden bis zu 3 Vollgeschossen"},
    {7757, "Gebäudenutzfläche AN (EnEV, Anhang 1, 1.3)"},
    {7758, "Die Gebäudenutzfläche AN wird bei Wohngebäuden wie folgt ermittelt:"},
    {7759, "Berücksichtigung der Wärmebrücken (EnEV, Anhang 1, 3)"},
    {7760, "Der Einfluss der Wärmebrücken ist durch Anwendung der Planungsbeispiele nach DIN 4108 "
           "Bbl. 2: 1998-08 zu begrenzen."},
    {7761, "Berücksichtigung der Wärmebrücken (EnEV, Anhang 1, 2.5)"},
    {7762, "Ohne weiteren Nachweis darf die Berücksichtigung dadurch erfolgen, dass für die "
           "gesamte wärmeübertragende Umfassungsfläche die Wärmedurchgangskoeffizienten um dU = "
           "0,10 W/(m²K) erhöht werden."},
    {7763, "Werden die Regelkonstruktionen nach einschlägigen Regeln der Technik eingehalten, darf "
           "die Berücksichtigung dadurch erfolgen, dass für die gesamte wärmeübertragende "
           "Umfassungsfläche die Wärmedurchgangskoeffizienten um dU = 0,05 W/(m²K) erhöht werden."},
    {7764, "Es wurde ein genauer Nachweis der Wärmebrücken nach DIN EN ISO 10 211-1: 1995 bzw. DIN "
           "EN ISO 10 211-2: 1998 geführt."},
    {7765, "Wirksame Wärmespeicherfähigkeit (DIN 4108-6, 6.5.2)"},
    {7766, "Das Gebäude wird als leichtes Gebäude eingestuft."},
    {7767, "Das Gebäude wird als schweres Gebäude eingestuft."},
    {7768, "Die wirksame Wärmespeicherfähigkeit zur Bestimmung des Ausnutzungsgrades solarer und "
           "interner Wärmegewinne beträgt:"},
    {7769, "beheiztes Gebäudevolumen"},
    {7770, "Die wirksame Wärmespeicherfähigkeit zur Berücksichtigung der Heizunterbrechung bei "
           "Nachtabschaltung beträgt:"},
    {7771, "Interne Wärmegewinne (EnEV, Anhang 1, Tabelle 2)"},
    {7772,
     "Die internen Wärmegewinne werden aus der Gebäudenutzfläche AN berechnet: Qi = 22 * AN."},
    {7773, "Interne Wärmegewinne (DIN V 4108-6, Anhang D, Tabelle D.3)"},
    {7774, "Die mittleren internen Brutto-Wärmegewinne Phi errechnen sich aus der mittleren "
           "internen Wärmeleistung qi und der Gebäudenutzfläche AN wie folgt: Phi = qi * AN."},
    {7775, "Bei Büro- und Verwaltungsgebäuden wird qi auf %3.1lf W/m² gesetzt."},
    {7776, "Bei dem vorliegenden Gebäude wird qi auf %3.1lf W/m² gesetzt."},
    {7777, "Warmwasserbereitung (EnEV, Anhang 1, 2.2)"},
    {7778, "Als Nutz-Wärmebedarf für die Warmwasserbereitung wird 12,5 kWh/m²a angesetzt."},
    {7779, "Dichtheit des gesamten Gebäudes (DIN V 4108-6, Anhang D, Tabelle D.1)"},
    {7780, "Dichtheit des gesamten Gebäudes (DIN V 4108-6, Anhang D, Tabelle D.3)"},
    {7781, "Es erfolgt eine Messung der Dichtheit des gesamten Gebäudes."},
    {7782, "Es erfolgt keine Messung der Dichtheit des gesamten Gebäudes."},
    {7783, "Meteorologische Daten (DIN V 4108-6, Anhang D, Tabelle D.1)"},
    {7784, "Es wird der Gradtagzahlfaktor für den mittleren Standort Deutschland verwendet."},
    {7785, "Meteorologische Daten (DIN V 4108-6, Anhang D, Tabelle D.3)"},
    {7786, "Es wird das Referenzklima Deutschland nach Tabelle D.5 verwendet."},
    {7905, "Die Beheizung des Gebäudes erfolgt überwiegend durch einen Heizkessel"},
    {7906, "Die Beheizung des Gebäudes erfolgt überwiegend durch eine Einzelfeuerstätte"},
    {7907, "Die Beheizung des Gebäudes erfolgt überwiegend durch sonstige Wärmeerzeuger, für die "
           "keine Regeln der Technik vorliegen"},
    {7908, "Die Beheizung des Gebäudes erfolgt überwiegend durch erneuerbare Energien"},
    {7909, "Die Beheizung des Gebäudes erfolgt überwiegend durch Kraft-Wärme-Kopplung"},
    {7910, "Die Beheizung des Gebäudes erfolgt überwiegend durch eine elektrische Speicherheizung"},
    {7911,
     "Die Beheizung des Gebäudes erfolgt überwiegend durch sonstige heizungstechnische Anlagen"},
    {7912, "Das Projekt muss deshalb folgende Anforderungen bezüglich des Heizsystems erfüllen:"},
    {7913, "EnEV §11(1) Heizkessel, die mit flüssigen oder gasförmigen Brennstoffen beschickt "
           "werden und deren Nennleistung mindestens 4 kW und höchstens 400 kW beträgt, dürfen zum "
           "Zwecke der Inbetriebnahme in Gebäuden nur eingebaut oder aufgestellt werden, wenn sie "
           "mit der CE-Kennzeichnung versehen sind. Satz 1 gilt auch für Heizkessel, die aus "
           "Geräten zusammengefügt werden; dabei sind die Parameter zu beachten, die sich aus der "
           "den Geräten beiliegenden EG-Konformitätserklärung ergeben. "},
    {7914, "Diese Anforderung ist erfüllt!"},
    {7915, "Diese Anforderung ist nicht erfüllt!"},
    {7916, "EnEV §11(2) Ist der Jahres-Primärenergiebedarf von Gebäuden nicht nach EnEV §3 Absatz "
           "1 begrenzt, dürfen diese Gebäude nur mit Niedertemperatur-Heizkesseln oder "
           "Brennwertkesseln ausgestattet werden."},
    {7917, "EnEV §11(2) Ausgenommen sind bestehende Gebäude mit normalen Innentemperaturen, wenn "
           "der Jahres-Primärenergiebedarf den jeweiligen Höchstwert nach Anhang 1 Tabelle 1 um "
           "nicht mehr als 40 vom Hundert überschreitet."},
    {7918, "EnEV §11(4) Heizkessel, deren Nennwärmeleistung kleiner als 4 kW oder größer als 400 "
           "kW ist, und Heizkessel nach Absatz 3 dürfen nur dann zum Zwecke der Inbetriebnahme in "
           "Gebäuden eingebaut oder aufgestellt werden, wenn sie nach anerkannten Regeln der "
           "Technik gegen Wärmeverluste gedämmt sind."},
    {7919, "Das Projekt muss keine zusätzlichen Anforderungen bezüglich des Heizsystems erfüllen"},
    {7920, "Das Projekt muss folgende Anforderungen bezüglich der Verteilungseinrichtungen und "
           "Warmwasseranlagen erfüllen:"},
    {7921,
     "EnEV §12(1) Wer Zentralheizungen in Gebäude einbaut oder einbauen lässt, muss diese mit "
     "zentralen selbsttätig wirkenden Einrichtungen zur Verringerung und Abschaltung der "
     "Wärmezufuhr sowie zur Ein- und Ausschaltung elektrischer Antriebe in Abhängigkeit von \n1. "
     "der Außentemperatur oder einer anderen geeigneten Führungsgröße und \n2. der Zeit "
     "\nausstatten. Bei Wasserheizungen, die ohne Wärmeübertrager an eine Nah- oder "
     "Fernwärmeversorgung angeschlossen sind, gilt die Vorschrift hinsichtlich der Verringerung "
     "und Abschaltung der Wärmezufuhr auch ohne entsprechende Einrichtungen erfüllt, wenn die "
     "Vorlauftemperatur des Nah- oder Fernheiznetzes in Abhängigkeit von der Außentemperatur und "
     "der Zeit durch entsprechende Einrichtungen in der zentralen Erzeugungsanlage geregelt wird."},
    {7922, "EnEV §12(3) Wer Umwälzpumpen in Heizkreisen von Zentralheizungen mit mehr als 25 kW "
           "Nennwärmeleistung erstmalig einbaut oder einbauen lässt oder vorhandene ersetzt oder "
           "ersetzen lässt, muss dafür Sorge tragen, dass diese so ausgestattet oder beschaffen "
           "sind, dass die elektrische Leistungsaufnahme dem betriebsbedingten Förderbedarf "
           "selbsttätig in mindestens drei Stufen angepasst wird, soweit sicherheitstechnische "
           "Belange des Heizkessels dem nicht entgegenstehen."},
    {7923,
     "EnEV §12(4) Wer in Warmwasseranlagen Zirkulationspumpen einbaut oder einbauen lässt, muss "
     "diese mit selbsttätig wirkenden Einrichtungen zur Ein- und Ausschaltung ausstatten."},
    {7924, "EnEV §12(6) Wer Einrichtungen, in denen Heiz- und Warmwasser gespeichert wird, "
           "erstmalig in Gebäude einbaut oder vorhandene ersetzt, muss deren Wärmeabgabe nach "
           "anerkannten Regeln der Technik begrenzen. "},
    {7925, "EnEV §12(2) Wer heizungstechnische Anlagen mit Wasser als Wärmeträger in Gebäude "
           "einbaut oder einbauen lässt, muss diese mit selbsttätig wirkenden Einrichtungen zur "
           "raumweisen Regelung der Raumtemperatur ausstatten. Dies gilt nicht für "
           "Einzelheizgeräte, die zum Betrieb mit festen oder flüssigen Brennstoffen eingerichtet "
           "sind. Mit Ausnahme von Wohngebäuden ist für Gruppen von Räumen gleicher Art und "
           "Nutzung eine Gruppenregelung zulässig. Fußbodenheizungen in Gebäuden, die vor dem "
           "Inkrafttreten der EnEV errichtet worden sind, dürfen abweichend von Satz 1 mit "
           "Einrichtungen zur raumweisen Anpassung der Wärmeleistung an die Heizlast ausgestattet "
           "werden. Soweit die in Satz 1 bis 3 geforderten Ausstattungen bei bestehenden Gebäuden "
           "nicht vorhanden sind, muss der Eigentümer sie nachrüsten. "},
    {7926,
     "Das Projekt muss folgende Anforderungen bezüglich Rohrleitungen und Armaturen erfüllen:"},
    {7927,
     "EnEV Anhang 5 1. Die Wärmeabgabe von Wärmeverteilungs- und Warmwasserleitungen sowie "
     "Armaturen ist durch Wärmedämmung nach Maßgabe der Tabelle 1 Anhang 5 EnEV zu begrenzen. "
     "Soweit sich Leitungen von Zentralheizungen nach Anhang 5 Tabelle 1 Zeilen 1 bis 4 in "
     "beheizten Räumen oder in Bauteilen zwischen beheizten Räumen eines Nutzers befinden und ihre "
     "Wärmeabgabe durch freiliegende Absperreinrichtungen beeinflusst werden kann, werden keine "
     "Anforderungen an die Mindestdicke der Dämmschicht gestellt. Dies gilt auch für "
     "Warmwasserleitungen in Wohnungen bis zum Innendurchmesser 22 mm, die weder in den "
     "Zirkulationskreislauf einbezogen noch mit elektrischer Begleitheizung ausgestattet sind. "},
    {7928, "EnEV Anhang 5 2. Bei Materialien mit anderen Wärmeleitfähigkeiten als 0,035 W/(mK) "
           "sind die Mindestdicken der Dämmschichten entsprechend umzurechnen. Für die Umrechnung "
           "und die Wärmeleitfähigkeit des Dämmaterials sind die in Regeln der Technik enthaltenen "
           "Rechenverfahren und Rechenwerte zu verwenden. "},
    {7929, "EnEV Anhang 5 3. Bei Wärmeverteilungs- und Warmwasserleitungen dürfen die "
           "Mindestdicken der Dämmschichten nach EnEV Anhang 5 Tabelle 1 insoweit vermindert "
           "werden, als eine gleichwertige Begrenzung der Wärmeabgabe auch unter Berücksichtigung "
           "der Dämmwirkung der Leitungswände sichergestellt ist. "},
    {7930, "Das Projekt muss folgende Anforderungen bezüglich der Lüftungsanlage erfüllen"},
    {7931, "Bei mechanischen Lüftungsanlagen ist die Anrechnung der Wärmerückgewinnung oder einer "
           "regelungstechnisch verminderten Luftwechselrate nur zulässig, wenn "},
    {7932, "a) die Dichtheit des Gebäudes nach Anhang 4 Nr. 2 nachgewiesen wird."},
    {7933, "b) in der Lüftungsanlage die Zuluft nicht unter Einsatz von elektrischer oder aus "
           "fossilen Brennstoffen gewonnener Energie gekühlt wird. "},
    {7934, "c) der mit Hilfe der Anlage erreichte Luftwechsel EnEV §5 Absatz 2 genügt. "},
    {7935, "Die bei der Anrechnung der Wärmerückgewinnung anzusetzenden Kennwerte der "
           "Lüftungsanlagen sind nach anerkannten Regeln der Technik zu bestimmen oder den "
           "allgemeinen bauaufsichtlichen Zulassungen der verwendeten Produkte zu entnehmen. "},
    {7936, "Lüftungsanlagen müssen mit Einrichtungen ausgestattet sein, die eine Beeinflussung der "
           "Luftvolumenströme jeder Nutzeinheit durch den Nutzer erlauben. "},
    {7937, "Es muss sichergestellt sein, dass die aus der Abluft gewonnene Wärme vorrangig vor der "
           "vom Heizsystem bereitgestellten Wärme genutzt wird. "},
    {7996, "EnEV Anhang 3 Änderung von Außenbauteilen bestehender Gebäude"},
    {7997, "EnEV §8 Erweiterung eines bestehenden Gebäudes"},
    {7998, "EnEV §9 Nachrüstungsverpflichtungen bei bestehenden Gebäuden"},
    {7999, "EnEV §10 Aufrechterhaltung der energetischen Qualität"},
    {8000, "Erneuerung von Außenwänden"},
    {8001, "Außenwände werden ersetzt bzw. erstmalig eingebaut."},
    {8002, "Bekleidungen in Form von Platten oder plattenartigen Bauteilen oder Verschalungen "
           "sowie Mauerwerks-Vorsatzschalen werden angebracht."},
    {8003,
     "Auf der Innenseite von Außenwänden werden Bekleidungen oder Verschalungen aufgebracht."},
    {8004, "Es werden Dämmschichten eingebaut."},
    {8005, "Anforderungen an Kerndämmung gilt als erfüllt, wenn der bestehende Hohlraum zwischen "
           "den Schalen vollständig mit Dämmstoff ausgefüllt wird."},
    {8006, "Bei einer bestehenden Wand mit einem Wärmedurchgangskoeffizienten größer 0,9 W/(m²K) "
           "wird der Außenputz erneuert."},
    {8007, "Es werden neue Ausfachungen in Fachwerkwände eingesetzt."},
    {8008, "Anforderungen an Außenwände"},
    {8009, "bzw."},
    {8010, "Erneuerung von Fenster, Fenstertüren und Dachflächenfenster"},
    {8011, "Das gesamte Bauteil wird ersetzt oder erstmalig eingebaut."},
    {8012, "Zusätzliche Vor- oder Innenfenster werden eingebaut."},
    {8013, "Die Verglasung wird ersetzt."},
    {8014,
     "Anforderungen an Fenster, Fenstertüren und Dachflächenfenster: \nU_w = 1,7 (a,b) bzw. U_g = "
     "1,5 (c) W/(m²K) \nmit Sonderverglasung: U_w = 2,0 (a,b) bzw. U_g = 1,6 (c) W/(m²K) "},
    {8015, "Anforderungen an Fenster, Fenstertüren und Dachflächenfenster: U_w = 2,8 (a,b) bzw. "
           "keine (c) W/(m²K)"},
    {8016, "Erneuerung von Außentüren"},
    {8017, "Außentüren werden erneuert."},
    {8018, "Anforderungen: Es dürfen nur Außentüren eingebaut werden, deren Türfläche einen "
           "Wärmedurchgangskoeffizienten von 2,9 W/(m²K) nicht überschreitet."},
    {8019, "Erneuerung von Decken, Dächer und Dachschrägen"},
    {8020, "Ein Steildach bzw. eine Abseitenwand wird ersetzt bzw. erstmalig eingebaut"},
    {8021, "Die Dachhaut bzw. außenseitige Bekleidungen oder Verschalungen werden ersetzt oder neu "
           "aufgebaut."},
    {8022, "Innenseitige Bekleidungen oder Verschalungen werden aufgebracht oder erneuert."},
    {8023, "Dämmschichten werden eingebaut."},
    {8024, "Zusätzliche Bekleidungen oder Dämmschichten an Wänden zum unbeheizten Dachraum werden "
           "eingebaut."},
    {8025, "Anforderungen an Steildächer"},
    {8026, "Ein Flachdach wird ersetzt bzw. erstmalig eingebaut"},
    {8027, "Anforderungen an Flachdächer"},
    {8028, "Erneuerung von Wänden und Decken gegen unbeheizte Räume und gegen Erdreich"},
    {8029, "Decken werden ersetzt bzw. erstmalig eingebaut."},
    {8030, "Außenseitige Bekleidungen oder Verschalungen, Feuchtigkeitssperren oder Drainagen "
           "werden angebracht oder erneuert."},
    {8031, "Innenseitige Bekleidungen oder Verschalungen werden an Wände angebracht."},
    {8032, "Fußbodenaufbauten (auf der beheizten Seite) werden aufgebaut oder erneuert."},
    {8033, "Deckenbekleidungen (auf der Kaltseite) werden angebracht."},
    {8034, "Anforderungen an Wände und Decken gegen unbeheizte Räume \nund gegen Erdreich"},
    {8035, "und"},
    {8036, "Anforderungen an Wände und Decken gegen unbeheizte Räume: keine "},
    {8037, "Erneuerung von Vorhangfassaden"},
    {8038, "Die Füllung (Verglasung oder Paneele) wird ersetzt."},
    {8039,
     "Anforderungen an Vorhangfassaden: U = 1.9 W/(m²K), bei Sonderverglasungen U = 2.3 W/(m²K)"},
    {8040,
     "Anforderungen an Vorhangfassaden: U = 3.0 W/(m²K), bei Sonderverglasungen U = 3.0 W/(m²K)"},
    {8041, "Austausch eines Heizkessels oder Umstellung einer Heizungsanlage auf einen anderen "
           "Energieträger"},
    {8042, "Wesentliche Änderung"},
    {8043, "Sie führen mehr als zwei Erneuerungsmaßnahmen in Verbindung mit dem Austausch eines "
           "Heizkessels bzw. der Umstellung der Heizungsanlage auf einen anderen Energieträger "
           "durch, d.h. es handelt sich um eine 'Wesentliche Änderung'."},
    {8044,
     "Erweiterung um 30 m³ \nBei der Erweiterung des beheizten Gebäudevolumens um zusammenhängend "
     "mindestens 30 m³ sind für den neuen Gebäudeteil die jeweiligen Vorschriften für zu "
     "errichtende  Gebäude einzuhalten. \nEin Energiebedarfsausweis ist nur unter den "
     "Voraussetzungen der EnEV §13 Absatz 2 (wesentliche Änderung) auszustellen."},
    {8045, "Erweiterung des beheizten Gebäudevolumens um mehr als 50 vom Hundert \nDas beheizte "
           "Gebäudevolumen wird um mehr als 50 vom Hundert erweitert. In diesem Falle liegt eine "
           "wesentliche Änderung vor, d.h. die Anforderungen der EnEV §13 (Ausweise über Energie- "
           "und Wärmebedarf, Energieverbrauchskennwerte) gelten entsprechend."},
    {8046, "Keine Erweiterungsmaßnahme eingegeben!"},
    {8047, "Eigentümer von Gebäuden müssen Heizkessel, die mit flüssigen oder gasförmigen "
           "Brennstoffen beschickt werden und vor dem 1. Oktober 1978 eingebaut oder aufgestellt "
           "worden sind, bis zum 31. Dezember 2006 außer Betrieb nehmen."},
    {8048, "Der Brenner des Heizkessels ist nach dem 1. November 1996 erneuert worden bzw. er "
           "wurde ertüchtigt, dass die zulässigen Abgasverlustgrenzwerte eingehalten sind. Der "
           "Heizkessel muß somit bis zum 31. Dezember 2008 außer Betrieb genommen werden."},
    {8049,
     "Der Brenner des Heizkessels ist nach dem 1. November 1996 erneuert worden bzw. er wurde "
     "ertüchtigt, dass die zulässigen Abgasverlustgrenzwerte eingehalten sind. Der Heizkessel "
     "müsste somit bis zum 31. Dezember 2008 außer Betrieb genommen werden. \nDa der vorhandene "
     "Heizkessel ein Niedertemperatur-Heizkessel ist, ist der Satz 1 nicht anzuwenden."},
    {8050, "Der Brenner des Heizkessels ist nach dem 1. November 1996 erneuert worden bzw. er "
           "wurde ertüchtigt, dass die zulässigen Abgasverlustgrenzwerte eingehalten sind. Der "
           "Heizkessel müsste somit bis zum 31. Dezember 2008 außer Betrieb genommen werden. \nDa "
           "der vorhandene Heizkessel ein Brennwertkessel ist, ist der Satz 1 nicht anzuwenden."},
    {8051, "Der Heizkessel ist vom Typ 'Heizkessel für den Betrieb mit Brennstoffen, deren "
           "Eigenschaften von den marktüblichen flüssigen und gasförmigen Brennstoffen erheblich "
           "abweichen'. Es bestehen keine Nachrüstungsverpflichtungen."},
    {8052, "Der Heizkessel ist vom Typ 'Anlage zur ausschließlichen Warmwasserbereitung'. Es "
           "bestehen keine Nachrüstungsverpflichtungen."},
    {8053, "Der Heizkessel ist vom Typ 'Küchenherde bzw. ähnliche Geräte'. Es bestehen keine "
           "Nachrüstungsverpflichtungen."},
    {8054, "Die Nennwärmeleistung der heizungstechnischen Anlage ist kleiner als 4 Kilowatt. Es "
           "bestehen keine Nachrüstungsverpflichtungen."},
    {8055, "Die Nennwärmeleistung der heizungstechnischen Anlage ist größer als 400 Kilowatt. Es "
           "bestehen keine Nachrüstungsverpflichtungen."},
    {8056, "Eigentümer von Gebäuden müssen bei heizungstechnischen Anlagen,  ungedämmte, "
           "zugängliche Wärmeverteilungs- und Warmwasserleitungen sowie Armaturen, die sich nicht "
           "in beheizten Räumen befinden, bis zum 31. Dezember 2006 nach EnEV Anhang 5 zur "
           "Begrenzung der Wärmeabgabe dämmen."},
    {8057,
     "Eigentümer von Gebäuden mit normalen Innentemperaturen müssen nicht begehbare aber "
     "zugängliche oberste Geschossdecken beheizter Räume bis zum 31. Dezember 2006 so dämmen, dass "
     "der Wärmedurchgangskoeffizient der Geschossdecke 0,30 W/(m²K) nicht überschreitet."},
    {8058,
     "Bei Wohngebäuden mit nicht mehr als zwei Wohnungen, von denen zum Zeitpunkt des "
     "Inkrafttretens der EnEV eine der Eigentümer selbst bewohnt, sind die Anforderungen nach den "
     "Absätzen 1 bis 3 nur im Falle eines Eigentümerwechsels zu erfüllen. Die Frist beträgt zwei "
     "Jahre ab dem Eigentumsübergang; sie läuft jedoch nicht vor dem 31. Dezember 2006, in den "
     "Fällen des Absatzes 1 Satz 2 nicht vor dem 31. Dezember 2008, ab."},
    {8059,
     "Außenbauteile dürfen nicht in einer Weise verändert werden, dass die energetische Qualität "
     "des Gebäudes verschlechtert wird. Das Gleiche gilt für Anlagen nach dem Abschnitt 4, soweit "
     "sie zum Nachweis der Anforderungen energieeinsparrechtlicher Vorschriften des Bundes zu "
     "berücksichtigen waren. \n\n(2) Energiebedarfssenkende Einrichtungen in Anlagen nach Absatz 1 "
     "sind betriebsbereit zu erhalten und bestimmungsgemäß zu nutzen. Satz 1 gilt als erfüllt, "
     "soweit der Einfluss einer energiebedarfssenkenden Einrichtung auf den "
     "Jahres-Primärenergiebedarf durch anlagentechnische oder bauliche Maßnahmen ausgeglichen "
     "wird. \n\n(3) Heizungs- und Warmwasseranlagen sowie raumlufttechnische Anlagen sind "
     "sachgerecht zu bedienen, zu warten und instand zu halten. Für die Wartung und Instandhaltung "
     "ist Fachkunde erforderlich. Fachkundig ist, wer die zur Wartung und Instandhaltung "
     "notwendigen Fachkenntnisse und Fertigkeiten besitzt."},
    {8300, "Nicht erfüllt"},
    {8301, "Anforderung Mindestwärmeschutz Rollladenkasten"},
    {8302, "Geforderter R-Wert des Rollladenkastens im Mittel = %3.2lf m²*K / W"},
    {8303, "Vorhandener R-Wert des Rollladenkastens = %3.2lf W/(m²*K)"},
    {8307, "Der sommerliche Wärmeschutz ist erfüllt nach DIN 4108-2 Abschnitt 8."},
    {8308, "Der sommerliche Wärmeschutz ist nicht erfüllt nach DIN 4108-2 Abschnitt 8."},
    {8309, "Der sommerliche Wärmeschutz ist erfüllt nach E DIN 4108-2/A1 Abschnitt 8."},
    {8310, "Der sommerliche Wärmeschutz ist nicht erfüllt nach E DIN 4108-2/A1 Abschnitt 8."},
    {8311, "Der sommerliche Wärmeschutz ist erfüllt nach EnEV Anhang 1 Nr. 2.9.2."},
    {8312, "Der sommerliche Wärmeschutz ist erfüllt."},
    {8313, "Der sommerliche Wärmeschutz ist nicht erfüllt."},
    {8314, "Der sommerliche Wärmeschutz ist noch nicht geprüft."},
    {8315, "Mindestwerte der Wärmedurchlasswiderstände von Bauteilen nach DIN 4108-2"},
    {8316, "Mindestens ein Bauteil erfüllt die Anforderungen nach DIN 4108-2 nicht."},
    // Component and window catalogues, their selection and info dialogs
    {7252, "Bodenplatte"},
    {7254, "Kellerdecke"},
    {7266, "Bauteilname"},
    {7268, "Bauteil einfügen"},
    {7272, "Bauteil ändern"},
    {7273, "Bauteil kopieren"},
    {7276, "Fenster kopieren"},
    {7277, "Bauteil in Datenbank speichern"},
    {7278, "Bauteil wurde in die Anwender-Datenbank gespeichert!"},
    {7328, "Fenster löschen"},
    {7352, "Fl.masse"},
    {7373, "Wärmeübergangswiderstand"},
    {7374, "Innen"},
    {7375, "Außen"},
    {7446, "Wählen Sie genau ein Bauteil aus, das Sie anzeigen wollen!"},
    {7448, "Bauteil - Info"},
    {7449, "Kein Bauteil ausgewählt!"},
    {7450, "Wählen Sie genau ein Bauteil aus, vor dem das neue Bauteil eingefügt werden soll!"},
    {7451, "Bauteilname eingeben"},
    {7453, "Wählen Sie genau ein Bauteil aus, das Sie kopieren wollen!"},
    {7454, "Bauteil kopieren nach"},
    {7455, "Wählen Sie genau ein Bauteil aus, das Sie ändern wollen!"},
    {7456, "Bauteil löschen"},
    {7457, "Sie haben %d Bauteil(e) ausgewählt.\nAusgewählte Bauteile aus Datenbank löschen?"},
    {7458, "Zu viele Dateien geöffnet! Bauteil wurde nicht gelöscht!"},
    {7459, "Bauteil umbenennen"},
    {7460, "Wählen Sie genau ein Bauteil aus, das Sie umbenennen wollen!"},
    {7461, "Neuer Bauteilname"},
    {7462, "Bauteile ausgeben"},
    {7463, "Bauteil - Datenbank"},
    {7464, "Datenbank-Bauteile"},
    {7465, "Ausgewählte Bauteile"},
    {7466, "Bauteil nicht einfügen"},
    {7467, "Decke, nach oben gegen Außenluft"},
    {7468, "Decke, nach unten gegen Außenluft"},
    {7469, "Decke unter nicht ausgebautem Dachraum"},
    {7470, "Decke, nach oben niedrig/unbeheizter Raum"},
    {7471, "Decke, nach unten niedrig/unbeheizter Raum"},
    {7472, "Wand an Erdreich"},
    {7559, "Wählen Sie genau ein Fenster aus, vor dem das neue Fenster eingefügt werden soll!"},
    {7560, "Fenstername eingeben"},
    {7562, "Wählen Sie genau ein Fenster aus, das Sie kopieren wollen!"},
    {7563, "Fenster kopieren nach"},
    {7564, "Wählen Sie genau ein Fenster aus, das Sie ändern wollen!"},
    {7568, "Zu viele Dateien geöffnet! Fenster wurde nicht gelöscht!"},
    {7569, "Kein Fenster ausgewählt!"},
    {7571, "Fenster umbenennen"},
    {7572, "Wählen Sie genau ein Fenster aus, das Sie umbenennen wollen!"},
    {7573, "Neuer Fenstername"},
    {7574, "Fenster ausgeben"},
    {7575, "g-Faktor"},
    {7576, "Fugen-Euroklasse"},
    {7577, "Wählen Sie genau ein Fenster aus, das Sie anzeigen wollen!"},
    {7578, "Fenster-Info"},
    {7579, "Fenster übernehmen"},
    {7580, "Wählen Sie genau ein Fenster aus, das Sie übernehmen wollen!"},
    {7581, "Datenbank-Fenster"},
    {7582, "Ausgewählte Fenster"},
    {7583, "Fenster nicht einfügen"},
    {7584, "Fenster - Information"},
    {7585, "Fenster bearbeiten"},

    // Summer heat protection editor and its window-to-room dialogs
    {7286, "Kopieren von \"%s\" nach \"%s\"!"},
    {7289, "Verschieben nicht möglich!\n\"%s\"gehört bereits zu \"%s\"!"},
    {7290, "Verschieben von \"%s\" nach \"%s\"!"},
    {7343, "Bitte geben Sie einen Namen ein"},
    {7344, "Name ändern"},
    {7586, "Sommerlicher Wärmeschutz muss nach EnEV geprüft werden."},
    {7587, "Sommerlicher Wärmeschutz muss nach EnEV nicht geprüft werden."},
    {7588, "Raum/Fenster"},
    {7589, "Sonneneintragskennwert S"},
    {7590, "Höchstwert S_max"},
    {7591, "Erfüllt"},
    {7592, "Raum"},
    {7593, "Ohne Sonnenschutzvorrichtung"},
    {7594, "Projektfenster einfügen"},
    {7595, "Keine Projektfenster definiert! Aktion nicht möglich!"},
    {7596, "Kopie-Name"},
    {7597, "Raum kopieren"},
    {7598, "\"%s\" löschen? Die Fenster-Daten gehen verloren!"},
    {7599, "Fehler: Fenster lässt sich nicht löschen!"},
    {7600, "Raum löschen"},
    {7601, "\"%s\" löschen? Die zugehörigen Fenster werden gelöscht!"},
    {7602, "Fehler: Raum lässt sich nicht löschen!"},
    {7603, "Löschen"},
    {7604, "Fehler bei Funktion Löschen!"},
    {7605, "Fenster verschieben"},
    {8405, "Datenblatt KfW-CO2-Nachweis"},
    {8406, "KfW-CO2-Nachweis"},
    {8407, "Der KfW-CO2-Nachweis kann nicht geführt werden!\nBei der Variante 'Vor "
           "Modernisierung' ist kein Volumen eingegeben."},
    {8408, "Der KfW-CO2-Nachweis kann nicht geführt werden!\nBei der Variante 'Nach "
           "Modernisierung' ist kein Volumen eingegeben."},
    {8409, "Der KfW-CO2-Nachweis kann nicht geführt werden!\nBei beiden Varianten ist kein "
           "Volumen eingegeben."},
    {8410, "Fenster einfügen nicht möglich. Es können höchstens 8 Fenster pro Raum definiert "
           "werden!"},
    {8411, "Fenster kopieren nicht möglich. Es können höchstens 8 Fenster pro Raum definiert "
           "werden!"},
    // A proof whose primary-energy requirement cannot be checked, and the plant tables in use
    {8450, "Nachweis nicht vollständig: Anlagenaufwandszahl e_P fehlt (%s)"},
    {8451, "So kommen Sie weiter: eine der sechs Beispielanlagen nach DIN V 4701-10 C.5 wählen, "
           "e_P aus einer getrennten Anlagenberechnung direkt eingeben (Projekt > Einstellungen, "
           "Anlagenbewertung, \"3. Direkte Eingabe\") oder die fehlenden Tabellenwerte in "
           "eigenen Tabellendateien ergänzen (Extras > Anlagentabellen)."},
    {8452, "nicht vollständig"},
    {8453, "Anlagentabellen nach DIN V 4701-10"},
    {8454, "Beim Lesen der eigenen Anlagentabellen gab es Meldungen:"},
    // Take-off dialog and formula collection
    {7101, "Flächenfunktionen"},
    {7102, "Gekrümmte Flächen"},
    {7103, "Volumenfunktionen"},
    {7104, "Eigene Funktionen"},
    {7112, "Volumen"},
    {20001, "Rechtwinkliges Dreieck"},
    {20002, "Gleichschenkliges Dreieck"},
    {20003, "Beliebiges Dreieck"},
    {20004, "Rechteck"},
    {20005, "Parallelogramm"},
    {20006, "Trapez"},
    {20007, "Kreis"},
    {20008, "Kreissektor"},
    {20009, "Kreissegment"},
    {20010, "(a * b)/2"},
    {20011, "(a * b)"},
    {20012, "pi * a^2"},
    {20013, "pi * a^2 * b / 360"},
    {20014, "a^2 * (pi * b/180 - sin(pi * b/180))/2"},
    {20015, "Trapez 2"},
    {20016, "a=2 #lange parallele Seite\r\nb=1 #kurze parallele Seite\r\nc=1 #nicht parallele "
            "Seite\r\nd=1 #nicht parallele Seite\r\ns=(a+b+c+d)/2\r\nh=2/(a-b)*sqrt((s-a)*(s-b)*(s-"
            "b-c)*(s-b-d)) #Höhe\r\n# Bedingung. b+|c-d|<a<b+c+d"},
    {20017, "a = 0      # 1. Kathetenlänge in m \r\nb = 0      # 2. Kathetenlänge in m"},
    {20018, "(a+b)*h/2"},
    {20019, "a = 0      # Basislänge in m\r\nb = 0      # Höhe bzgl. der Basis in m"},
    {20020, "Gleichschenkliges Dreieck 2"},
    {20021, "a = 0      # Länge einer beliebigen Seite in m\r\nb = 0      # Höhe bzgl. "
            "Seitenlänge in m"},
    {20022, "a=0 # gleichschenklige Seite (a=b)\r\nc=0 # Basisseite\r\n# Bedingung 2a>c"},
    {20023, "a = 0      # 1. Seitenlänge in m\r\nb = 0      # 2. Seitenlänge in m"},
    {20024, "c/4*sqrt(4*a*a-c*c)"},
    {20025, "a = 0      # Länge einer Seite in m\r\nb = 0      # Höhe bzgl. Seitenlänge in m"},
    {20026, "Beliebiges Dreieck 2"},
    {20027, "a = 0      # Seitenhalbierende parallel zu Grundseiten in m\r\nb = 0      # Höhe "
            "bzgl. Grundseite in m"},
    {20028, "a=0 # Seitenlänge\r\nb=0 # Seitenlänge\r\nc=0 # Seitenlänge\r\np=a*a+b*b-c*c"},
    {20029, "a = 0      # Radius in m"},
    {20030, "a = 0      # Radius in m\r\nb = 0      # Öffnungswinkel in Grad"},
    {20031, "1/4*sqrt(4*a*a*b*b-p*p)"},
    {20036, "Quader"},
    {20037, "a * b * c"},
    {20038, "a = 0       # 1. Kantenlänge in m \r\nb = 0      # 2. Kantenlänge in m\r\nc = 0      "
            "# 3. Kantenlänge in m"},
    {20041, "Obelisk mit rechteckigen Grundflächen"},
    {20042, "e/6 * (a * b + (a + c) * (b + d) + c * d)"},
    {20043,
     "a = 0      # 1. Seite der Grundfläche 1 in m \r\nb = 0      # 2. Seite der Grundfläche "
     "1 in m \r\nc = 0      # 1. Seite der Grundfläche 2 parallel zu a in m \r\nd = 0      # "
     "2. Seite der Grundfläche 2 parallel zu b in m \r\ne = 0      # Höhe in m"},
    {20048, "Keil"},
    {20049, "(2*a + c) * b * d / 6"},
    {20050,
     "a = 0      # 1. Seite der rechteckigen Grundfläche in m \r\nb = 0      # 2. Seite der "
     "rechteckigen Grundfläche in m\r\nc = 0      # Seite parallel zu a in m\r\nd = 0      # "
     "Höhe in m"},
    {20054, "Gerader Kreiszylinder"},
    {20055, "pi * a^2 * b"},
    {20056, "a = 0      # Grundflächenradius in m \r\nb = 0      # Höhe in m"},
    {20058, "Gerader Kreiskegel"},
    {20059, "pi * a^2 * b / 3"},
    {20060, "a = 0      # Grundflächenradius in m \r\nb = 0      # Höhe in m"},
    {20062, "Gerader Kegelstumpf"},
    {20063, "pi * c * ( a^2 + b^2 + a * b) / 3"},
    {20064, "a = 0      # Radius 1 in m \r\nb = 0      # Radius 2 in m \r\nc = 0      # Höhe in m"},
    {20067, "Kugel"},
    {20068, "4 * pi * a^3 / 3"},
    {20069, "a = 0      # Kugelradius in m"},
    {20070, "Kugelabschnitt"},
    {20071, "pi * b^2 * (3* a - b) / 3"},
    {20072, "a = 0      # Kugelradius in m \r\nb = 0      # Höhe des Kugelabschnitts in m"},
    {20074, "Kugelschicht"},
    {20075, "pi * c * (3 * a^2 + 3 * b^2 + c^2) / 6"},
    {20076, "a = 0      # Radius des Grundflächenkreises in m\r\nb = 0      # Radius des zweiten "
            "Kreises in m\r\nc = 0      # Höhe der Kugelschicht in m"},
    {20079, "Pyramide"},
    {20080, "a * b / 3"},
    {20081, "a = 0      # Grundfläche der Pyramide in m² \r\nb = 0      # Höhe in m"},
    {20083, "Pyramidenstumpf"},
    {20084, "c / 3 * ( a + b + sqrt(a * b))"},
    {20085, "a = 0      # Untere Grundfläche in m² \r\nb = 0      # Obere Grundfläche in m²\r\nc = "
            "0      # Höhe in m"},
    {20088, "Zylinder"},
    {20089, "a * b"},
    {20090, "a = 0      # Grundfläche des Zylinders in m² \r\nb = 0      # Höhe in m"},
    {20091, "Mantelfläche: Gerader Kreiszylinder"},
    {20092, "R = 0  # Radius der Grundfläche\r\nh = 0  # Höhe"},
    {20093, "2*pi*R*h"},
    {20094, "Mantelfläche: Gerager Kreiskegel"},
    {20095, "R = 0  # Radius der Grundfläche\r\nh = 0  # Höhe"},
    {20096, "pi*R*sqrt(R*R+h*h)"},
    {20097, "Mantelfläche: Gerader Kegelstumpf"},
    {20098, "R1 = 0  # Radius der Grundfläche 1 \r\nR2 = 0  # Radius der Grundfläche 2\r\nh = 0  # "
            "Höhe"},
    {20099, "pi*(R1+R2)*sqrt((R1-R2)*(R1-R2)+h*h)"},
    {20100, "Mantelfläche: Kugelabschnitt"},
    {20101, "R = 0      # Kugelradius in m \r\nh = 0      # Höhe des Kugelabschnitts in m"},
    {20102, "2*pi*R*h"},
    {20103, "Mantelfläche: Kugelschicht"},
    {20104, "R = 0      # Kugelradius in m \r\nh = 0      # Höhe der Kugelschicht in m"},
    {20105, "2*pi*R*h"},
    // Comparison pages of temperature profiles and Glaser diagrams
    {8100, "Tauwassermenge"},
    {8101, "Verdunstungsmenge"},
    {8185, "Bereich"},
    {8361, "Vergleich Temperaturverlauf im Bauteil"},
    {8362, "Temperaturverlauf im Bauteil"},
    {8363, "Vergleich Glaser - Diagramme"},
    {8364, "Sommer (dunkle Oberfläche)"},
    {8365, "Sommer (dunkle Oberfläche %2.1lf °C,  Luft %2.1lf °C)"},
    {8366, "Sommer (helle Oberfläche %2.1lf °C,  Luft %2.1lf °C)"},
    {8367, "Winter (Luft %2.1lf °C)"},
    {8368, "Wasserdampfpartialdruck"},
    {8369, "Wasserdampfsättigungsdruck"},
    {8370, "Randbedingungen"},
    {8371, "Winter"},
    {8372, "Sommer"},
    {8373, "Außenklima"},
    {8374, "Innenklima"},
    {8375, "Dauer"},
    {8376, "Stunden"},
    // The certificate after § 13
    {7868, "Anlagenaufwandszahl"},
    {7871, "Gebäudenutzfläche"},
    {7872, "Energiebedarf"},
    {8211, "Energiebedarfsausweis nach § 13 Energieeinsparverordnung"},
    {8212, "Wärmebedarfsausweis nach § 13 Energieeinsparverordnung"},
    {8213, "Objektbeschreibung"},
    {8214, "Gebäude / -teil"},
    {8215, "Nutzungsart"},
    {8216, "Wohngebäude"},
    {8217, "Büro- und Verwaltungsgebäude"},
    {8218, "PLZ, Ort"},
    {8219, "Straße, Haus-Nr."},
    {8220, "Baujahr"},
    {8221, "Jahr der baulichen Änderung"},
    {8222, "Geometrische Angaben"},
    {8223, "Bei Wohngebäuden"},
    {8224, "Wärmeübertragende Umfassungsfläche"},
    {8225, "Beheiztes Gebäudevolumen"},
    {8226, "Verhältnis"},
    {8227, "Wohnfläche (Angabe freigestellt)"},
    {8228, "Beheizung und Warmwasserbereitung"},
    {8229, "Art der Beheizung"},
    {8230, "Art der Warmwasserbereitung"},
    {8231, "Art der Nutzung erneuerbarer Energien"},
    {8232, "Anteil erneuerbarer Energien"},
    {8233, "am Heizwärmebedarf"},
    {8234, "Jahres-Primärenergiebedarf"},
    {8235, "Zulässiger Höchstwert"},
    {8236, "Berechneter Wert"},
    {8237, "keine Anforderung"},
    {8238, "Endenergiebedarf nach eingesetzten Energieträgern"},
    {8239, "Energieträger"},
    {8240, "Energiebedarf (absolut)"},
    {8241, "Endenergiebedarf bezogen auf"},
    {8242, "Nichtwohngebäude"},
    {8243, "das beheizte Gebäudevolumen"},
    {8244, "die Gebäudenutzfläche"},
    {8245, "die Wohnfläche (Angabe freigestellt)"},
    {8246, "Hinweis"},
    {8247, "Weitere energiebezogene Merkmale"},
    {8248, "Transmissionswärmeverlust"},
    {8249, "Anlagentechnik"},
    {8250, "Berechnungsblätter sind beigefügt"},
    {8251, "Die Wärmeabgabe der Wärme- und Warmwasserverteilungsleitungen wurde nach Anhang 5 EnEV "
           "begrenzt."},
    {8252, "Berücksichtigung von Wärmebrücken"},
    {8253, "pauschal mit 0,10 W/(m²K)"},
    {8254, "pauschal mit 0,05 W/(m²K) bei Verwendung von"},
    {8255, "Planungsbeispielen nach DIN 4108:1998-08 Bbl. 2"},
    {8256, "mit differenziertem Nachweis"},
    {8257, "Berechnungen sind beigefügt"},
    {8258, "Dichtheit und Lüftung"},
    {8259, "ohne Nachweis"},
    {8260, "mit Nachweis nach Anhang 4 Nr. 2 EnEV"},
    {8261, "Messprotokoll ist beigefügt"},
    {8262, "Mindestluftwechsel erfolgt durch"},
    {8263, "Fensterlüftung"},
    {8264, "mechanische Lüftung"},
    {8265, "andere Lüftungsart"},
    {8266, "Einzelnachweise, Ausnahmen und Befreiungen"},
    {8267, "Nachweise sind beigefügt"},
    {8268, "Bescheide sind beigefügt"},
    {8271,
     "-Die angegebenen Werte des Jahres-Primärenergiebedarfs und des Endenergiebedarfs sind "
     "vornehmlich für die überschlägig vergleichende Beurteilung von Gebäuden und "
     "Gebäudeentwürfen vorgesehen. Sie wurden auf der Grundlage von Planunterlagen ermittelt. "
     "Sie erlauben nur bedingt Rückschlüsse auf den tatsächlichen Energieverbrauch, weil der "
     "Berechnung dieser Werte auch normierte Randbedingungen etwa hinsichtlich des Klimas, der "
     "Heizdauer, der Innentemperaturen, des Luftwechsels, der solaren und internen "
     "Wärmegewinne und des Warmwasserbedarfs zugrunde liegen. Die normierten Randbedingungen "
     "sind für die Anlagentechnik in DIN V 4701-10: 2001-02 Nr.5 und im übrigen in DIN V "
     "4108-6: 2000-11 Anhang D festgelegt. Die Angaben beziehen sich auf Gebäude und sind nur "
     "bedingt auf einzelne Wohnungen oder Gebäudeteile übertragbar."},
    {8272,
     "-Dieses Gebäude wird zu mindestens 80 vom Hundert durch ein elektrisches "
     "Speicherheizsystem beheizt. Bei der Berechnung des Jahres-Primärenergiebedarfs darf der "
     "Primärenergiefaktor für Heizung und Lüftung und ggf. Warmwasserbereitung nach Anhang 1 "
     "Nr. 2.1.2 EnEV abweichend von DIN V 4701-10:2001-02 mit 2,0 angesetzt werden. Aus "
     "diesem Grunde darf der vorstehende, nach DIN V 4701-10:2001-02 mit einem "
     "Primärenergiefaktor 3,0 berechnete Wert den angegebenen zulässigen Höchstwert "
     "übersteigen. Der mit dem Primärenergiefaktor 2,0 berechnete Wert beträgt %3.2lf "
     "kWh/(m²a)."},
    {8273,
     "-Da dieses Gebäude eine monolithische Außenwandkonstruktion hat und mit einem "
     "Niedertemperaturkessel ausgestattet ist, dessen Systemtemperatur 55/45 °C überschreitet, "
     "wurde der für dieses Gebäude zulässige Höchstwert des Jahres-Primärenergiebedarfs nach "
     "Anhang 1 Nr. 2.1.3 EnEV um drei vom Hundert höher angesetzt."},
    {8274,
     "-Der Jahres-Primärenergiebedarf und die Anlagenaufwandszahl sind für dieses Gebäude auf "
     "Grund von §3 Absatz 3 EnEV nicht begrenzt."},
    {8275,
     "-Dieser Energiebedarfsausweis wurde aufgestellt, um anlässlich einer baulichen Änderung "
     "des Gebäudes nachzuweisen, dass der für ein gleichartiges neu zu errichtendes Gebäude "
     "zulässige Höchstwert um nicht mehr als 40 vom Hundert überschritten wird."},
    {8276,
     "Die Angaben des Transmissionswärmeverlusts sind vornehmlich zur überschlägig "
     "vergleichenden Beurteilung von Gebäuden und Gebäudeentwürfen vorgesehen. Sie wurden auf "
     "der Grundlage von Planunterlagen ermittelt. Sie erlauben nur bedingt Rückschlüsse auf den "
     "tatsächlichen Energieverbrauch, weil sich die Randbedingungen weitgehend auf normierte "
     "Werte stützen, das Klima und die Nutzung nicht einbezogen sind und die Einflüsse von "
     "Lüftung, solaren und internen Gewinnen sowie die gesamte Anlagentechnik nicht Gegenstand "
     "der Berechnungen sind. "},
    // Signature block of the certificate and the KfW confirmation
    {8269, "Name, Anschrift und Funktion des Aufstellers"},
    {8270, "Datum und Unterschrift, ggf. Stempel / Firmenzeichen"},
    // Window data sheet, mass take-off and periodic heat-transfer page
    {8125, "Gebäudehülle"},
    {8126, "Summe der zugeordneten Projektfenster"},
    {8127, "Fensterfläche"},
    {8128, "Transmission"},
    {8129, "Nutzbare solare Gewinne"},
    {8130, "Fensteraufbau"},
    {8131, "Gesamtenergiedurchlassgrad g_senkr"},
    {8132, "Fugendurchlässigkeit"},
    {8133, "Klasse"},
    {8134, "Rahmenanteil"},
    {8135, "Anteil der verglasten Flächen"},
    {8136, "U_f - Wert"},
    {8137, "Rahmenmaterialgruppe"},
    {8138, "Nutzbare QS"},
    {8139, "Orientierung"},
    {8140, "Neigung"},
    {8141, "Grad"},
    {8142, "Solar-Strahlungswert"},
    {8143, "Sonnenschutzvorrichtungen"},
    {8144, "Abminderungsfaktor"},
    {8145, "Rechenwert F_C gemäß DIN 4108-6"},
    {8146, "Teilbestrahlungsfaktoren"},
    {8147, "Winkel"},
    {8148, "Faktoren"},
    {8149, "Verbauungswinkel"},
    {8150, "Überhangswinkel"},
    {8151, "Seitenwinkel"},
    {8152, "Rechenwert F_S gemäß DIN 4108-6 Tab. D 3"},
    {8153, "Effektive Kollektorfläche"},
    {8154, "Gesamtenergiedurchlassgrad g = F_W * g_senkr"},
    {8155, "Umfangslänge der Verglasung"},
    {8292, "Massenermittlung für die einzelnen Baustoffklassen"},
    {8293, "Baustoffbezeichnung"},
    {8294, "Masse"},
    {8295, "Fall I: Temperatur im Innern konst. Dies gilt für ein sehr wärmespeicherndes "
           "Gebäudeinneres (Massivkonstrukt.) oder bei einem konditionierten Gebäude."},
    {8296, "Fall II: Wärmestrom im Innern konstant oder 0. Dies gilt für ein sehr leichtes "
           "Gebäudeinneres und konstante oder keine Heizung/Kühlung. "},
    {8297, "variabel"},
    {8298, "konstant"},
    {8299, "Index"},
    {8393, "Heindl-Kennwerte für den periodischen Wärmedurchgang durch Außenwände"},
    {8394, "Das Heindl-Verfahren berechnet die Amplitudendämpfung und die Phasenverschiebung "
           "beim periodischen Wärmedurchgang durch ein Bauteil im eingeschwungenen Zustand.\n"
           "Die Kennwerte werden für zwei Grenzfälle berechnet, um das Verhalten beim "
           "sommerlichen Wärmeschutz abzuschätzen. Die Praxis wird im allgemeinen zwischen "
           "diesen Grenzfällen liegen."},
    {8395, "außen a, innen i, Wärmestrom q"},
    {8396, "Temperaturamplitude"},
    {8397, "Dynamischer U-Wert"},
    {8398, "Temperaturamplitudendämpfung"},
    {8399, "Zugehörige Phasenverschiebung"},
    {8400, "Periodenlänge"},
    {8401, "Amplitude von"},
    {8402, "Keine Berechnung möglich, da entweder:"},
    {8403, "direkte U-Wert Eingabe"},
    {8404, "Dichte-, lambda- oder C-Wert einer Schicht = 0"},
    // Charts and monthly balances of the proof
    {7957, "Wärmebedarf / Wärmegewinne"},
    {7958, "Interne Wärmegewinne"},
    {7959, "Opake Bauteile"},
    {7960, "Solare Wärmegewinne"},
    {7961, "Wärmegewinne"},
    {7963, "Monatsbilanzen: Wärmeverluste und Wärmegewinne"},
    {7964, "Jan"},
    {7965, "Feb"},
    {7966, "März"},
    {7967, "April"},
    {7968, "Mai"},
    {7969, "Juni"},
    {7970, "Juli"},
    {7971, "Aug"},
    {7972, "Sept"},
    {7973, "Okt"},
    {7974, "Nov"},
    {7975, "Dez"},
    {7976, "Jahr"},
    {7977, "Ausnutzungsgrad der Wärmegewinne"},
    {7978, "durch Fenster"},
    {7979, "durch transparente Wärmedämmung"},
    {7980, "opaker Bauteile"},
    {7981, "Wärmeverluste und Wärmegewinne in kWh"},
    // Plant assessment sheets after DIN V 4701-10.
    {8156, "Anlagenbewertung nach DIN V 4701-10"},
    {8157, "Bezeichnung des Gebäudes oder des Gebäudeteils"},
    {8158, "Straße u. Hausnummer"},
    {8159, "Gemarkung"},
    {8160, "Flurstücknummer"},
    {8161, "Eingaben"},
    {8162, "Tage"},
    {8163, "TRINKWASSER - ERWÄRMUNG"},
    {8164, "HEIZUNG"},
    {8165, "LÜFTUNG"},
    {8166, "absoluter Bedarf"},
    {8167, "bezogener Bedarf"},
    {8168, "Übergabe"},
    {8169, "Verteilung"},
    {8170, "Speicherung"},
    {8171, "Erzeugung"},
    {8172, "Erzeuger"},
    {8173, "WÜT"},
    {8174, "L/L-WP"},
    {8175, "Heizregister"},
    {8176, "Deckungsanteil"},
    {8177, "Ergebnisse"},
    {8178, "Deckung von"},
    {8179, "WÄRME"},
    {8180, "HILFSENERGIE"},
    {8181, "PRIMÄRENERGIE"},
    {8182, "ENDENERGIE"},
    {8183, "ANLAGENAUFWANDSZAHL"},
    {8184, "TRINKWASSERERWÄRMUNG"},
    {8186, "aus DIN V 4108-6"},
    {8187, "TW-Strang"},
    {8188, "aus EnEV"},
    {8189, "Rechenvorschrift/Quelle"},
    {8190, "Dimension"},
    {8191, "Heizwärmegutschriften"},
    {8192, "Tabelle"},
    {8193, "Tabellen"},
    {8194, "oder"},
    {8195, "Endenergie"},
    {8196, "Primärenergie"},
    {8197, "Strom"},
    {8198, "HILFS-"},
    {8199, "ENERGIE"},
    {8200, "Lüftungs-Strang"},
    {8201, "WRG mit"},
    {8202, "Luftwechsel"},
    {8203, "Korrektur"},
    {8204, "Lüftungsbeitrag"},
    {8205, "am"},
    {8206, "Abschnitt"},
    {8207, "nach Abschnitt"},
    {8208, "Heiz-Strang"},
    {8209, "aus Berechnungsblatt Trinkwassererwärmung"},
    {8210, "aus Berechnungsblatt Lüftung"},
    // Component data sheets: driver captions, structure table, layer table, condensate blocks.
    {7728, "Bauteile"},
    {7729, "Fenster"},
    {8060, "Bauteil-Daten"},
    {8061, "Fenster-Daten"},
    {8062, "Projekt-Bauteil"},
    {8064, "Abgrenzung zu:"},
    {8074, "Projekt-Bauteile"},
    {8075, "Bereich %i von %i"},
    {8076, "Gesamte Gebäudehüllfläche"},
    {8077, "Anforderung an Gefachbereich nach DIN 4108-2 5.2.2 ist nicht erfüllt!"},
    {8078, "Mindestwärmeschutz nach DIN 4108-2 5.3.1 ist nicht an jeder Stelle vorhanden!"},
    {8079, "Anforderung an Rahmenbereich nichttransparenter Ausfachungen nach DIN 4108-2 5.2.2 ist "
           "nicht erfüllt!"},
    {8080, "Anforderung nach DIN 4108-2 Tab.3 ist erfüllt!"},
    {8081, "Anforderung nach DIN 4108-2 Tab.3 ist nicht erfüllt!"},
    {8082, "Anforderung nach DIN 4108-2 5.2.2 ist erfüllt!"},
    {8083, "Anforderung nach DIN 4108-2 5.2.2 ist nicht erfüllt!"},
    {8084, "min."},
    {8085, "vorh."},
    {8086, "max."},
    {8087, "Bauteilverfahren: Keine bauliche Maßnahme"},
    {8088, "Anforderung nach Bauteilverfahren gem. EnEV, Anhang 3, Tab. 1: Nicht erfüllt"},
    {8089, "Anforderung nach Bauteilverfahren gem. EnEV, Anhang 3, Tab. 1: Erfüllt"},
    {8090, "Bauteilverfahren: Ausnahme oder Befreiung nach EnEV §§ 16,17"},
    {8091, "Bauteil (kein Schichtaufbau eingegeben)"},
    {8092, "Wärmeschutz"},
    {8093, "Tauwasserschutz"},
    {8094, "Tauperiode"},
    {8095, "Verdunstungsperiode"},
    {8096, "Temperatur der Oberfläche außen"},
    {8097, "Sp"},
    {8098, "Schicht"},
    {8099, "Summe Bauteil"},
    {8102, "Wärmeübergang innen"},
    {8103, "Wärmeübergang außen"},
    {8104, "Anf. Gefachbereich"},
    {8105, "Mindestwärmeschutz"},
    {8106, "Anforderungen nach DIN 4108-3 sind erfüllt."},
    {8107, "Anforderungen nach DIN 4108-3 sind nicht geprüft."},
    {8108, "Anforderungen nach DIN 4108-3 sind nicht erfüllt."},
    {8109, "Umkehrdach: Der U-Wert ist entsprechend der Zulassung um %3.2lf W/(m²K) erhöht!"},
    {8110, "Tauwasserausfall in Verdunstungsperiode: Rechnerisch nicht berücksichtigt! (Nach DIN "
           "4108-3, A.6.3.1)"},
    {8111, "Tauwasserausfall in Verdunstungsperiode: Rechnerisch berücksichtigt ! (In Widerspruch "
           "zur DIN 4108-3, A.6.3.1)"},
    {8112, "Verdunstungsmenge ist kleiner als Tauwassermenge!"},
    {8113, "Das Bauteil ist nicht unbedenklich in Bezug auf Feuchte!"},
    {8114, "Erhebliche Tauwassermenge = %4.3lf kg/m²!\nBitte prüfen Sie, ob Tauwassermenge "
           "unbedenklich ist!"},
    {8115, "Die Tauwassermenge = %4.3lf kg/m² wird als unbedenklich eingestuft!"},
    {8116, "Die Tauwassermenge = %4.3lf kg/m² wird als bedenklich eingestuft!"},
    {8117, "Grenzwerte für Tauwasserausfall"},
    {8118, "Grenzwerte für die relativen Luftfeuchten innen, ab denen mit Tauwasserausfall an "
           "Bauteiloberflächen bzw. in Ecken zu rechnen ist."},
    {8119, "Oberfläche"},
    {8120, "Ist-Temperatur"},
    {8121, "führt zu Grenzwerten für die relative Luftfeuchte"},
    {8122, "A C H T U N G !"},
    {8123, "Ecke"},
    {8124, "Formel für Ecktemperatur"},
    {7982, "Nr"},
    {7370, "Aufgest. Bodenplatte"},
    {7253, "Kellerwand"},
    // Notices of documents that have nothing to list.
    {8420, "Die platzierten Bauteile enthalten keine Baustoffschichten; es sind keine Massen zu "
           "ermitteln."},
    {8421, "Im Projekt sind keine Räume für diesen Nachweis erfasst."},
    {8422, "Keine Mindestanforderung nach DIN 4108-2"},
};

} // namespace

void ViruzoTexteRegistrieren() {
    StringTabelleRegistrieren(nullptr, kTexte, std::size(kTexte));
}

std::span<const TStringEintrag> ViruzoTextTabelle() {
    return kTexte;
}
