// Pages of the section "Feuchteschutz": climate of the condensation check and the design
// temperatures.
#include "wizards/projekteinstellungen.h"

using namespace formulare;

void TFormProjekteinstellungen::SeitenFeuchteschutzAnlegen() {
    TTabSheet* s = TabSheetKlima =
        SeiteAnlegen("TabSheetKlima", "Klima", "Klimabedingter Feuchteschutz");
    // kgm and kgm1 go into group g, not straight onto the page, and they give the two threshold
    // choices for the condensate warning.
    TGroupBox* g = Gruppe(s, "Warnung bei Tauwassermasse ab", 74);
    kgm = Knopf(g, "kgm", "0.5 kg/m²");
    kgm1 = Knopf(g, "kgm1", "1.0 kg/m²");
    // The heading is not kept in a member. The trailing true is also passed to the Klima2 heading
    // and to the Verpflichtungen heading in the heating pages.
    Beschriftung(s, "Temperaturen [°C]", true);
    Edit4 = Zahl(s, "Edit4", "Tauperiode, innen", "°C");
    Edit5 = Zahl(s, "Edit5", "Tauperiode, außen", "°C");
    EditID117 = Zahl(s, "EditID117", "Tauperiode, unbeheizte Räume", "°C");
    Edit6 = Zahl(s, "Edit6", "Tauperiode, Erdreich", "°C");
    EditID114 = Zahl(s, "EditID114", "Verdunstungsperiode, innen", "°C");
    EditID115 = Zahl(s, "EditID115", "Verdunstungsperiode, außen", "°C");
    EditID123 = Zahl(s, "EditID123", "Verdunstungsperiode, Oberfläche der Wände", "°C");
    Edit10 = Zahl(s, "Edit10", "Verdunstungsperiode, Oberfläche der Dächer", "°C");
    // Limited to its field: 49 bytes and the terminator.
    EditID130 = Textfeld(s, "EditID130", "Kommentar", 49);
    Abstand(s, 6);
    ButtonDINWerte = Schaltflaeche(s, "ButtonDINWerte", "Zurücksetzen auf DIN - Werte");

    s = TabSheetKlima2 = SeiteAnlegen("TabSheetKlima2", "Klima2", "Klimabedingter Feuchteschutz");
    Beschriftung(s, "Relative Luftfeuchte [%] und Dauer [h]", true);
    EditID107 = Zahl(s, "EditID107", "Tauperiode, relative Luftfeuchte innen", "%");
    Edit7 = Zahl(s, "Edit7", "Tauperiode, relative Luftfeuchte außen", "%");
    EditID116 = Zahl(s, "EditID116", "Verdunstungsperiode, relative Luftfeuchte innen", "%");
    EditID109 = Zahl(s, "EditID109", "Verdunstungsperiode, relative Luftfeuchte außen", "%");
    Edit8 = Zahl(s, "Edit8", "Dauer der Tauperiode", "h");
    Edit9 = Zahl(s, "Edit9", "Dauer der Verdunstungsperiode", "h");
    // g is reused for the corner-temperature choice. The kgm group on the Klima page is untouched,
    // because both s and g now point at new controls.
    g = Gruppe(s, "Temperatur in Ecken", 74);
    FormelnachWeber = Knopf(g, "FormelnachWeber", "Formel nach Weber");
    FormelnachSchildetal = Knopf(g, "FormelnachSchildetal", "Formel nach Schild et al.");

    // These curve temperatures are separate from the Tauperiode values on the Klima page and have
    // their own reset button, ButtonStandardwerte, apart from ButtonDINWerte.
    s = TabSheetTemperatur =
        SeiteAnlegen("TabSheetTemperatur", "Temperatur", "Temperaturen der Temperaturverläufe");
    Edit11 = Zahl(s, "Edit11", "Winter, innen", "°C");
    Edit12 = Zahl(s, "Edit12", "Winter, außen", "°C");
    Edit13 = Zahl(s, "Edit13", "Sommer, innen", "°C");
    Edit14 = Zahl(s, "Edit14", "Sommer, außen", "°C");
    Edit15 = Zahl(s, "Edit15", "Sommer, Oberfläche hell", "°C");
    Edit16 = Zahl(s, "Edit16", "Sommer, Oberfläche dunkel", "°C");
    Abstand(s, 6);
    ButtonStandardwerte = Schaltflaeche(s, "ButtonStandardwerte", "Zurücksetzen auf Standardwerte");
}
