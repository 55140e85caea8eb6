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
};

} // namespace

void ViruzoTexteRegistrieren() {
    StringTabelleRegistrieren(nullptr, kTexte, std::size(kTexte));
}
