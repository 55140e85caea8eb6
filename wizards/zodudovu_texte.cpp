#include "wizards/zodudovu_texte.h"

#include "platform/kern/text.h"

#include <iterator>
#include <vector>

namespace zodudovu {

namespace {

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

    // Comment of the climate after the reset to DIN values.
    {259, "Randbedingungen nach DIN 4108-3"},

    // Heating-system selection: the description headings, the list entry and the e_P line.
    {239, "ACHTUNG: Ausnahmeregelung: Strom mit fP=2,0 gerechnet!"},
    {240, "Trinkwarmwasserbereitung:"},
    {241, "Lüftung:"},
    {242, "Heizung:"},
    {257, "Anlage"},
    {258, "Anlagenaufwandszahl eP = "},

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
};

char modulKennung;
bool registriert = false;

} // namespace

HINSTANCE Modul() {
    return &modulKennung;
}

void TexteRegistrieren() {
    if (!registriert) {
        StringTabelleRegistrieren(Modul(), kTexte, std::size(kTexte));
        registriert = true;
    }
}

std::string Text(UINT id) {
    TexteRegistrieren();
    // The longest text of the table fits with room to spare.
    std::vector<char> puffer(2048);
    int n = LoadString(Modul(), id, puffer.data(), int(puffer.size()));
    return std::string(puffer.data(), std::size_t(n));
}

} // namespace zodudovu
