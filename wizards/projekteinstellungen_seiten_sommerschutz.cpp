// Pages of the section "Sommerlicher Wärmeschutz".
#include "wizards/projekteinstellungen.h"

using namespace formulare;

// Builds the two summer heat protection pages: the kind of proof with a comment entry, and the
// summer climate region. DatenApply stores the selected indices in section 6 as SWNachweis and
// SWKlimaregion, so the list order here is the stored code; for example, Nicht geprüft is 5.
void TFormProjekteinstellungen::SeitenSommerschutzAnlegen() {
    TTabSheet* s = TabSheetSW1 = SeiteAnlegen("TabSheetSW1", "SW1", "Sommerlicher Wärmeschutz");
    RGSW = Auswahl(s, "RGSW", "Nachweis",
                   {"Prüfung durch Kolviren nach DIN 4108-2 : 2001-03",
                    "Prüfung durch Kolviren nach E DIN 4108-2/A1 : 2002-02",
                    "Erfüllt nach EnEV Anhang 1 Nr. 2.9.2",
                    "Erfüllt nach ingenieurmäßigem Berechnungsverfahren",
                    "Nicht erfüllt nach ingenieurmäßigem Berechnungsverfahren", "Nicht geprüft"});
    // The comment keeps 49 bytes and the terminator of its field.
    EditSWKommentar = Textfeld(s, "EditSWKommentar", "Kommentar", 49);

    s = TabSheetSW2 = SeiteAnlegen("TabSheetSW2", "SW2", "Sommer-Klimaregion");
    RGSWKlimaregion = Auswahl(s, "RGSWKlimaregion", "Klimaregion",
                              {"A sommerkühl", "B gemäßigt", "C sommerheiß"});
}
