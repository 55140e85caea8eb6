/*
 * Holds the wizards' user-visible texts as a table of numeric ids and strings and makes them
 * loadable by id through LoadString. The module handle is the address of a file-local char, so it
 * is fixed for the whole run and distinct from every other object's address. TexteRegistrieren
 * hands the table to the platform's string-table registry under that handle once, and a flag makes
 * later calls do nothing. Text calls TexteRegistrieren itself before every load, so a text can be
 * fetched even if no start function has registered the table yet.
 */
#include "wizards/zodudovu_texte.h"

#include "platform/kern/text.h"

#include <iterator>
#include <vector>

namespace zodudovu {

namespace {

// Each entry pairs a resource id with its text, and Text looks the text up by that id through
// LoadString. The entries are not in ascending id order: 118 and 201 to 214 stand far below their
// neighbours, and 220 is absent. Different ids may hold the same text, as 102 and 112 or 339 and
// 364 do, so an id, not a text, names an entry. Texts marked as loaded printf-style write "%%" for
// one percent sign, and 117 expects two double arguments, min and max, for its "%3.2f" fields.
// Line breaks are mostly "\n", but 103 uses "\r\n".
const TStringEintrag kTexte[] = {
    // The thermal-bridge choice against the simplified method.
    {101, "Bei dem Vereinfachten Verfahren ist der Einfluss der Wärmebrücken durch Anwendung der "
          "Planungsbeispiele nach DIN 4109 Bbl 2 zu begrenzen.\nMit der gewählten Einstellung der "
          "Wärmebrücken kann das vereinfachte Verfahren nicht mehr angewendet werden! Die "
          "Einstellung für das Vereinfachte Verfahren wird geändert!\n"},
    {102, "Vereinfachtes Verfahren"},
    // Messages of the project-settings wizard's page steps.
    {103, "Es gibt keine Anlage, die die eingestellten Auswahlkriterien erfüllt!\r\nÄndern Sie "
          "die Einstellungen, bis mindestens eine Anlage gefunden wird."},
    {104, "Ausgewählte Anlagen"},
    {105, "Sie haben keine heiz- oder raumlufttechnische Anlage ausgewählt. Die "
          "Anlagenaufwandszahl wird gleich null gesetzt!"},
    {106, "Warnung"},
    {107, "Die Summe der Anteile ist ungleich 100%%!"},
    {108, "Anteil an Nutzfläche"},
    {109, "Die Summe der Verteilleitungen ist ungleich 100%%!"},
    {110, "Anteil an Verteilleitungen"},

    // Ticking the simplified method.
    {111, "Bei dem Vereinfachten Verfahren ist der Einfluss der Wärmebrücken durch Anwendung der "
          "Planungsbeispiele nach DIN 4109 Bbl 2 zu begrenzen.\nDie Einstellung der Wärmebrücken "
          "wird entsprechend geändert!"},
    {112, "Vereinfachtes Verfahren"},

    // Help button and input checks of every wizard.
    {113, "Kein Hilfethema vorhanden!"},
    {114, "Hilfe"},
    {115, "Eingabeprüfung"},
    {116, "Eingabe-Format:\n\n Vorzeichen (optional) \n Vorkomma-Ziffern \n Komma (optional) \n "
          "Nachkomma-Ziffern (optional)"},
    {117, "Wert ist nicht im Bereich zwischen\n\n%3.2f und %3.2f"},

    // Captions of the envelope-area wizard.
    {215, "Hüllfläche zur Außenluft"},
    {216, "Hüllfläche für erdberührte Bauteile"},
    {217, "Bodenplatte auf Erdreich ohne Randdämmung"},
    {218, "Hüllfläche zu niedrig/unbeheizten Räumen"},
    {219, "Gebäudetrennwand"},
    {221, "Bodenplatte auf Erdreich"},
    // Glazing kinds of a sunspace.
    {222, "Einfachverglasung"},
    {223, "Doppelverglasung"},
    {224, "Wärmeschutzverglasung"},
    {225, "Dreifachverglasung normal"},
    {226, "Dreifachverglasung (mit 2-fach selektiver Beschichtung)"},
    {227, "Sonnenschutzverglasung"},
    {228, "Transparente Wärmedämmung"},
    {229, "Absorb. opake Dämmschicht mit einfacher Glasabdeckung"},
    // Surfaces of the sunspace floor and partition wall.
    {230, "Verputzte Oberfläche, heller Anstrich"},
    {231, "Verputzte Oberfläche, gedeckter Anstrich"},
    {232, "Verputzte Oberfläche, dunkler Anstrich"},
    {233, "Klinkermauerwerk"},
    {234, "Helles Sichtmauerwerk"},
    {235, "Ziegelrotes Dach"},
    {236, "Dach mit dunkler Oberfläche"},
    {237, "Dach: Metall"},
    {238, "Dach: Bitumendachbahn"},
    // Sun-protection devices of the shading wizard.
    {243, "Ohne Sonnenschutzvorrichtung"},
    {244, "Innenliegend: weiß oder reflektierende Oberfläche mit geringer Transparenz"},
    {245, "Innenliegend: helle Farben und geringe Transparenz"},
    {246, "Innenliegend: dunkle Farben und höhere Transparenz"},
    {247, "Außenliegend: Jalousien, drehbare Lamellen, hinterlüftet"},
    {248, "Außenliegend: Jalousien, Rollläden, Fensterläden"},
    {249, "Außenliegend: Vordächer, Loggien"},
    {250, "Außenliegend: Markisen, oben und seitlich ventiliert"},
    {251, "Außenliegend: Markisen, allgemein"},

    // Comment of the climate after the reset to DIN values.
    {259, "Randbedingungen nach DIN 4108-3"},

    // Heating-system selection: the description headings, the list entry and the e_P line.
    {239, "ACHTUNG: Ausnahmeregelung: Strom mit fP=2,0 gerechnet!"},
    {240, "Trinkwarmwasserbereitung:"},
    {241, "Lüftung:"},
    {242, "Heizung:"},
    {257, "Anlage "},
    {258, "Anlagenaufwandszahl eP = "},

    // Certificate wizard: hot water and "no renewables" (the heating kinds are 201 to 211).
    {212, "zentral"},
    {213, "dezentral"},
    {214, "keine"},
    // KfW CO2 wizard: the shares of the carriers (loaded printf-style).
    {118, "Die Summe der Deckungsanteile ist ungleich 100%%!"},
    // Fixed shading devices of the summer window wizards.
    {252, "Außenliegend: drehbare Lamellen, hinterlüftet"},
    {253, "Außenliegend: Jalousien und Stoffe mit geringer Transparenz"},
    {254, "Außenliegend: Jalousien, allgemein"},
    {255, "Außenliegend: Rollläden, Fensterläden"},
    {256, "Außenliegend: Jalousien, Stoffe höherer Transparenz"},

    // Short texts of the Beiblatt 1 plants.
    {301, "NT-Kessel"},
    {302, "Brennwert-Kessel"},
    {303, "Wärmepumpe"},
    {304, "Elektroheizung"},
    {305, "Fern- und Nahwärme"},
    {306, "zentrale TWW"},
    {307, "dezentrale TWW"},
    {308, "Solaranlage"},
    {309, "Abluftanlage"},
    {310, "Zu-/Abluftanlage mit WRG"},
    {311, "Lüftungsanlage mit WP"},
    // Phrases of the plant descriptions (loaded printf-style: "%%" is one "%").
    {312, "keine mechanische Lüftungsanlage"},
    {313, "gebäudezentrale Versorgung"},
    {314, "mit Zirkulation"},
    {315, "Verteilung innerhalb der thermischen Hülle"},
    {316, "indirekt beheizter Speicher"},
    {317, "Aufstellung innerhalb der thermischen Hülle"},
    {318, "Niedertemperatur-Kessel mit Erdgas/Heizöl EL betrieben"},
    {319, "ohne Zirkulation"},
    {320, "wohnungszentrales System"},
    {321, "Kombi-Kessel Niedertemperatur mit Erdgas/Heizöl EL betrieben"},
    {322, "Verteilung außerhalb der thermischen Hülle"},
    {323, "Aufstellung außerhalb der thermischen Hülle"},
    {324, "bivalenter Solarspeicher"},
    {325, "mit solarer Trinkwarmwasserbereitung"},
    {326, "dezentrales System"},
    {327, "Elektro-Kleinspeicher"},
    {328, "Elektro-Durchlauferhitzer"},
    {329, "Brennwert-Kessel mit Erdgas/Heizöl EL betrieben"},
    {330, "Kombi-Kessel Brennwert mit Erdgas/Heizöl EL betrieben"},
    {331, "Heizungswärmepumpe Wasser/Wasser mit Strom betrieben"},
    {332, "Heizungswärmepumpe Erdreich/Wasser mit Strom betrieben"},
    {333, "Heizungswärmepumpe Luft/Wasser mit Strom betrieben"},
    {334, "Spitzenlast: Elektroheizstab"},
    {335, "Heizungswärmepumpe Abluft/Wasser mit Strom betrieben"},
    {336, "Trinkwasserwärmepumpe Abluft/Wasser mit WRG 60%% mit Strom betrieben"},
    {337, "Nah- und Fernwärme aus KWK (fossiler Brennstoff)"},
    {338, "freie Heizflächen (z.B. Heizkörper)"},
    {339, "überwiegende Anordnung im Außenwandbereich"},
    {340, "P-Regler mit Auslegungsproportionalitätsbereich Xp=2K"},
    {341, "70/55°C-Auslegung"},
    {342, "zentrales System"},
    {343, "horizontale Verteilung innerhalb der thermischen Hülle"},
    {344, "Strangleitungen innenliegend"},
    {345, "geregelte Pumpe"},
    {346, "Niedertemperaturkessel (Aufstellung in der thermischen Hülle) mit Erdgas/Heizöl EL "
          "betrieben"},
    {347, "horizontale Verteilung außerhalb der thermischen Hülle"},
    {348, "Brennwertkessel (Aufstellung außerhalb der thermischen Hülle) mit Erdgas/Heizöl EL "
          "betrieben"},
    {349, "55/45°C-Auslegung"},
    {350, "mit elektronischer Regeleinrichtung mit Optimierungsfunktion"},
    {351, "integrierte Heizflächen (z.B. Fußbodenheizung)"},
    {352, "Einzelraumregelung mit Zweipunktregler Schaltdifferenz Xp=2K"},
    {353, "35/28°C-Auslegung"},
    {354, "Brennwertkessel (Aufstellung in der thermischen Hülle) mit Erdgas/Heizöl EL betrieben"},
    {355, "mit solarer Heizungsunterstützung"},
    {356, "Pufferspeicher vorhanden"},
    {357, "Elektrowärmepumpe Wasser/Wasser"},
    {358, "Elektrowärmepumpe Luft/Wasser"},
    {359, "elektrischer Heizer"},
    {360, "Elektrowärmepumpe Abluft/Wasser (ohne WRG)"},
    {361, "Elektrowärmepumpe Erdreich/Wasser"},
    {362, "Niedertemperaturkessel (Aufstellung außerhalb der thermischen Hülle) mit Erdgas/Heizöl "
          "EL betrieben"},
    {363, "Elektrospeicherheizung"},
    {364, "überwiegende Anordnung im Außenwandbereich"},
    {365, "mit Einzelraumregelung"},
    {366, "zentrale Abluftanlage"},
    {367, "Anlagenluftwechsel n=0,4 1/h"},
    {368, "Gleichstromventilator (DC)"},
    {369,
     "zentrale Zu/Abluftanlage mit Verlegung der Verteilleitungen innerhalb der thermischen Hülle"},
    {370, "mit Wärmerückgewinnung durch Wärmeübertrager (Wärmebereitstellungsgrad 60%%)"},
    {371, "mit Wärmerückgewinnung durch Wärmeübertrager (Wärmebereitstellungsgrad 80%%)"},
    {372, "mit Wärmepumpe zur Trinkwarmwasserbereitung"},
    {373, "Luftauslässe überwiegend im Außenwandbereich angeordnet"},
    {374, "ohne Einzelraumregelung, mit zentraler Vorregelung"},
    {375, "mit Zuluft/Abluft Wärmepumpe"},
    {376, "zentrale Zu/Abluftanlage mit Verlegung der Verteilleitungen außerhalb der thermischen "
          "Hülle im Dach"},
    {377, "zentrale Zu/Abluftanlage mit Verlegung der Verteilleitungen außerhalb der thermischen "
          "Hülle im Keller"},
    // Energy carriers of the plant descriptions.
    {201, "Heizöl"},
    {202, "Erdgas"},
    {203, "Flüssiggas"},
    {204, "Steinkohle"},
    {205, "Braunkohle"},
    {206, "Nah-/Fernwärme aus KWK: Fossiler Brennstoff"},
    {207, "Nah-/Fernwärme aus KWK: Erneuerbarer Brennstoff"},
    {208, "Nah-/Fernwärme aus Heizwerken: Fossiler Brennstoff"},
    {209, "Nah-/Fernwärme aus Heizwerken: Erneuerbarer Brennstoff"},
    {210, "Erneuerbare Energien"},
    {211, "Strom-Mix"},
    // Phrases of the table-method plant description.
    {401, "nicht berücksichtigt"},
    {402, "gebäudezentrale Verteilung"},
    {403, "Verteilung außerhalb thermischer Hülle"},
    {404, "Verteilung innerhalb thermischer Hülle"},
    {405, "elektrisch betriebene Rohrbegleitheizungen vorhanden"},
    {406, "Stichleitungen werden von einer gemeinsamen Installationswand in benachbarte Räume "
          "geführt"},
    {407, "dezentrale oder wohnungszentrale Verteilung"},
    {408, "1 Raum, 1 Zapfstelle"},
    {409, "1 Raum, mehrere Zapfstellen"},
    {410, "2 Räume mit gemeinsamer Installationswand"},
    {411, "wohnungszentrale Versorgung"},
    {412, "kein Speicher vorhanden"},
    {413, "Speicherung innerhalb der thermischen Hülle"},
    {414, "Speicherung außerhalb der thermischen Hülle"},
    {415, "indirekt beheizter Speicher"},
    {416, "Elektro-Nachtspeicher"},
    {417, "Elektro-Tagespeicher"},
    {418, "1 Elektro Kleinspeicher je 80 m²"},
    {419, "Bivalenter Solarspeicher"},
    {420, "Gasbeheizter Trinkwasserspeicher"},
    {421, "Umwälzpumpe ist ein fester Bestandteil des Wärmeerzeugers"},
    {422, "Grundheizung:"},
    {423, "Gas/Ölkessel"},
    {424, "Fern- und Nahwärme"},
    {425, "Dezentrale KWK"},
    {426, "El. Heizungs-Wärmepumpe (ohne elektrischer Ergänzungsheizung)"},
    {427, "El. Heizungs-Wärmepumpe (mit elektrischer Ergänzungsheizung)"},
    {428, "Elektro Trinkwasser-Wärmepumpe"},
    {429, "Elektro Tagesspeicher (wohnungszentral)"},
    {430, "Durchlauferhitzer ohne dezentralen Kleinspeicher"},
    {431, "Durchlauferhitzer und dezentraler Kleinspeicher"},
    {432, "Gas-Speicherwassererwärmer"},
    {433, "Aufstellung innerhalb der thermischen Hülle (Speicher und Verteilleitungen)"},
    {434, "Aufstellung außerhalb der thermischen Hülle (Speicher und Verteilleitungen)"},
    {435, "Solarspeicher mit elektrischer Nachheizung des Bereitschaftsteils (Heizstab)"},
    {436, "Solare Trinkwassererwärmung vorhanden:"},
    {437, "Konstanttemperaturkessel"},
    {438, "Niedertemperaturkessel"},
    {439, "Brennwertkessel"},
    {440, "Kombikessel NT"},
    {441, "Kombikessel Brennwert"},
    {442, "Heizungswärmepumpe: Wasser/Wasser"},
    {443, "Heizungswärmepumpe: Erdreich/Wasser"},
    {444, "Heizungswärmepumpe: Luft/Wasser"},
    {445, "Heizungswärmepumpe: Abluft/Wasser"},
    {446, "Trinkwasserwärmepumpe: Abluft"},
    {447, "Trinkwasserwärmepumpe: Abluft/Zuluft ohne WÜT"},
    {448, "Trinkwasserwärmepumpe: Abluft/Zuluft mit WÜT n'_WRG = 0,6"},
    {449, "Trinkwasserwärmepumpe: Abluft/Zuluft mit WÜT n'_WRG = 0,8"},
    {450, "Trinkwasserwärmepumpe: Kellerluft"},
    {451, "Energieträger:"},
    {452, "Lufttemperaturen > 20°C"},
    {453, "Lufttemperaturen < 20°C"},
    {454, "Anordnung der Luftauslässe überwiegend im Außenwandbereich"},
    {455, "Anordnung der Luftauslässe überwiegend im Innenwandbereich"},
    {456, "Einzelraumregelung"},
    {457, "ohne Einzelraumregelung, mit zentraler Vorregelung"},
    {458, "ohne Einzelraumregelung, ohne zentraler Vorregelung"},
    {459, "ohne Wärmeerzeuger"},
    {460, "dezentrale Lüftungsgeräte"},
    {461, "Wärmerückgewinnung durch WÜT, Wärmebereitstellungsgrad 0,6"},
    {462, "Wärmerückgewinnung durch WÜT, Wärmebereitstellungsgrad 0,8"},
    {463, "Zuluft/Abluft-Wärmepumpe ohne WÜT, AC_Ventilatoren"},
    {464, "Zuluft/Abluft-Wärmepumpe, Wärmebereitstellungsgrad 0,6, AC_Ventilatoren"},
    {465, "Zuluft/Abluft-Wärmepumpe, Wärmebereitstellungsgrad 0,6, DC_Ventilatoren"},
    {466, "Heizregister, Auslegungstemperatur 35°C"},
    {467, "Heizregister, Auslegungstemperatur 45°C"},
    {468, "Verteilleitungen außerhalb der thermischen Hülle im Dach"},
    {469, "Verteilleitungen außerhalb der thermischen Hülle im Keller"},
    {470, "Verteilleitungen innerhalb der thermischen Hülle"},
    {471, "Anlagenluftwechsel"},
    {472, "ohne Wärmerückgewinnung durch Wärmeübertrager"},
    {473, "mit Wärmerückgewinnung durch Wärmeübertrager, Wärmebereitstellungsgrad 0,6"},
    {474, "mit Wärmerückgewinnung durch Wärmeübertrager, Wärmebereitstellungsgrad 0,8"},
    {475, "mit AC-Ventilator"},
    {476, "mit DC-Ventilator"},
    {477, "mit AC-Ventilator und mit Abluft/Wasser-WP"},
    {478, "mit DC-Ventilator und mit Abluft/Wasser-WP"},
    {479, "zentral, Wärmebereitstellungsgrad 0,6 und AC-Ventilatoren"},
    {480, "zentral, Wärmebereitstellungsgrad 0,6 und DC-Ventilatoren"},
    {481, "zentral, Wärmebereitstellungsgrad 0,8 und DC-Ventilatoren"},
    {482, "zentral, Wärmebereitstellungsgrad 0,6 und AC-Ventilatoren mit Abluft/Zuluft-WP"},
    {483, "zentral, Wärmebereitstellungsgrad 0,6 und DC-Ventilatoren mit Abluft/Zuluft-WP"},
    {484, "zentral, Wärmebereitstellungsgrad 0,8 und AC-Ventilatoren mit Abluft/Zuluft-WP"},
    {485, "zentral, Wärmebereitstellungsgrad 0,8 und DC-Ventilatoren mit Abluft/Zuluft-WP"},
    {486, "dezentral, Wärmebereitstellungsgrad 0,6"},
    {487, "Zuluft/Abluft Wärmepumpe vorhanden"},
    {488, "ohne Wärmeübertrager, AC-Ventilatoren"},
    {489, "Wärmebereitstellungsgrad 0,6, DC-Ventilatoren"},
    {490, "Nutzung der Wärmepumpe zur Trinkwassererwärmung"},
    {491, "Energieträger der Wärmepumpe:"},
    {492, "Heizregister vorhanden"},
    {493, "Betrieb des Heizregisters in Kombination mit Wärmepumpe"},
    {494, "Betrieb des Heizregisters in Kombination ausschließlich mit einem Wärmeübertrager"},
    {495, "Beheizung des Zuluft-Heizregisters durch:"},
    {496, "Konstanttemperaturkessel"},
    {497, "Niedertemperaturkessel"},
    {498, "Brenwertkessel 70/55°C"},
    {499, "Brenwertkessel 55/45°C"},
    {500, "Brenwertkessel 35/28°C"},
    {501, "Elektro-Heizstab"},
    {502, "Energieträger des Heizregisters:"},
    {503, "Wasserheizung: Freie Heizflächen"},
    {504, "Wasserheizung: Integrierte Heizflächen"},
    {505, "Elektroheizung: Direktheizung"},
    {506, "Elektroheizung: Speicherheizung"},
    {507, "Überwiegende Anordnung der Heizflächen im Außenwandbereich"},
    {508, "Überwiegende Anordnung der Heizflächen im Innenwandbereich"},
    {509, "P-Regler mit Auslegungsproportionalbereich: 2 Kelvin"},
    {510, "P-Regler mit Auslegungsproportionalbereich: 1 Kelvin"},
    {511, "elektronische Regeleinrichtung"},
    {512, "elektronische Regeleinrichtung mit Optimierungsfunktion"},
    {513, "Einzelraumregelung mit Zweipunktregler Schaltdifferenz 2 Kelvin"},
    {514, "Einzelraumregelung mit Zweipunktregler Schaltdifferenz 1 Kelvin"},
    {515, "Einzelraumregelung"},
    {516, "System mit Ventilator zur Luftumwälzung"},
    {517, "Dezentrales Heizleitungssystem"},
    {518, "Horizontale Verteilung außerhalb der thermischen Hülle"},
    {519, "Horizontale Verteilung innerhalb der thermischen Hülle"},
    {520, "Verteilungsstränge außenliegend"},
    {521, "Verteilungsstränge innenliegend"},
    {522, "Systemtemperatur 90/70°C; Spreizung 20°C"},
    {523, "Systemtemperatur 70/55°C; Spreizung 15°C"},
    {524, "Systemtemperatur 55/45°C; Spreizung 10°C"},
    {525, "Systemtemperatur 35/28°C; Spreizung 7°C"},
    {526, "Pumpe geregelt"},
    {527, "Pumpe ungeregelt"},
    {528, "Speicherung vorhanden"},
    {529, "Systemtemperatur 55/45°C"},
    {530, "Systemtemperatur 35/28°C"},
    {531, "Aufstellung der Speicherung innerhalb der thermischen Hülle"},
    {532, "Aufstellung der Speicherung außerhalb der thermischen Hülle"},
    {533, "Reihenschaltung des Pufferspeichers im Verteilnetz"},
    {534, "Brennwertkessel 70/55°C"},
    {535, "Brennwertkessel 55/45°C"},
    {536, "Brennwertkessel 35/28°C"},
    {537, "Raumluftunabhängiger Wärmeerzeuger innerhalb der wärmegedämmten Hülle"},
    {538, "Heizkreistemperatur 55/45°C"},
    {539, "Heizkreistemperatur 55/28°C"},
    {540, "Spitzenlast-Wärmeerzeuger:"},
    {541, "elektrische Heizer"},
    {542, "Solare Heizungsunterstützung"},
};

// Only the address of this char is used, as the module handle that Modul returns; its value is
// never read or written. Because it has static storage, the address is the same on every call for
// the life of the program, so registration and every later LoadString refer to the same table.
char modulKennung;
// False until the first TexteRegistrieren has handed the table to the registry; after that it
// stays true and keeps the table from being registered a second time.
bool registriert = false;

} // namespace

// Gives the one handle under which kTexte is registered; the registration and each load must use
// this same value, or LoadString would search a different module's texts.
HINSTANCE Modul() {
    // The address of the file-local char serves as the handle, so no module has to be looked up.
    return &modulKennung;
}

// Can be called any number of times; the first call registers the table and every later call
// returns at once. Text calls it before each load, so explicit calls only make sure registration
// happens early.
void TexteRegistrieren() {
    // The check and the assignment below are plain reads and writes of a bool, with nothing else
    // guarding them.
    if (!registriert) {
        // std::size gives the number of entries of the array, so the registry receives the table's
        // exact length and adding or removing an entry needs no separate count.
        StringTabelleRegistrieren(Modul(), kTexte, std::size(kTexte));
        // Set only after the registry call has returned, so the next call of this function skips
        // registration.
        registriert = true;
    }
}

// Loads into a fixed local buffer and copies out just the characters LoadString reports. An id
// that is not in the table gives the count 0 and so an empty string, which is also what an entry
// with an empty text would give. Each call allocates its own buffer and returns an independent
// string.
std::string Text(UINT id) {
    // Registration comes first so that a lookup made before any start function has run still finds
    // the table instead of returning empty.
    TexteRegistrieren();
    // The longest text of the table fits with room to spare.
    std::vector<char> puffer(2048);
    // Following the Windows LoadString convention, the text is copied into puffer and cut to fit
    // with its terminating zero. The return value counts the characters written without that zero,
    // so n lies between 0 and puffer.size() - 1.
    int n = LoadString(Modul(), id, puffer.data(), int(puffer.size()));
    // The string is built from exactly n characters, not from a search for the zero byte, so
    // neither the terminator nor the unused rest of the buffer becomes part of the result.
    return std::string(puffer.data(), std::size_t(n));
}

} // namespace zodudovu
