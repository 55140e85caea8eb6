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
