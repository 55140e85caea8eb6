// The help topic of every page of the project-settings form. Six pages have no topic and
// answer with a box of their own.
#include "wizards/projekteinstellungen.h"
#include "wizards/wizard_rahmen.h"

using namespace formulare;

namespace {

using F = TFormProjekteinstellungen;
using TSeite = TTabSheet* F::*;

// Pairs a page with its help context number. The page is held as a pointer to the form's member
// rather than as the page object, so the table can be a constant that exists before any form does.
// Each lookup then reads that member from the form it is asked on.
struct TThema {
    TSeite seite;
    DWORD kontext;
};

// Only the first match counts in the search, so order matters only for repeated pages. Numbers may
// repeat: both retrofit pages share 1283 and both hot-water pages share 1286.
const TThema kThemen[] = {
    {&F::TabSheetUebersicht, 1260},
    {&F::TabSheetMassnahme, 1262},
    {&F::TabSheetErweiterung, 1272},
    {&F::TabSheetGebaeudetyp, 1263},
    {&F::TabSheetBesGebTyp, 1274},
    {&F::TabSheetAusnahmen, 1273},
    {&F::TabSheetAussenwaende, 1264},
    {&F::TabSheetDecken, 1265},
    {&F::TabSheetAnfWD, 1266},
    {&F::TabSheetFenster, 1267},
    {&F::TabSheetAussentueren, 1268},
    {&F::TabSheetVorhangfassaden, 1269},
    {&F::TabSheetAenderung, 1270},
    {&F::TabSheetEnergQual, 1271},
    {&F::TabSheetWaermebruecken, 1276},
    {&F::TabSheetDichtheit, 1277},
    {&F::TabSheetSpeicher, 1278},
    {&F::TabSheetTWD, 1352},
    {&F::TabSheetHeizsystem, 1280},
    {&F::TabSheetHeizkessel, 1282},
    {&F::TabSheetNachruestung, 1283},
    {&F::TabSheetNachruestung2, 1283},
    {&F::TabSheetAnfHeizkessel, 1284},
    {&F::TabSheetWarmwasser, 1286},
    {&F::TabSheetWarmwasser2, 1286},
    {&F::TabSheetRohrleitung, 1287},
    {&F::TabSheetLueftung1, 1289},
    {&F::TabSheetLueftung2, 1290},
    {&F::TabSheetTabV1, 1535},
    {&F::TabSheetHABeiblatt, 1537},
    {&F::TabSheetHABeiblatt2, 1538},
    {&F::TabSheetErlaeuterungEP, 1485},
    {&F::TabSheetAufwandszahlen01, 1355},
    {&F::TabSheetAufwandszahlen02, 1539},
    {&F::TabSheetAufwandszahlen03, 1357},
    {&F::TabSheetAufwandszahlen04, 1358},
    {&F::TabSheetAufwandszahlen05, 1499},
    {&F::TabSheetTabellenverfahren, 1488},
    {&F::TabSheetHeizung1, 1489},
    {&F::TabSheetHeizung2, 1490},
    {&F::TabSheetHeizung3, 1491},
    {&F::TabSheetHeizung4, 1492},
    {&F::TabSheetTrinkwasser1, 1493},
    {&F::TabSheetTrinkwasser2, 1494},
    {&F::TabSheetTrinkwasser3, 1495},
    {&F::TabSheetLAnlagen1, 1496},
    {&F::TabSheetLAnlagen2, 1497},
    {&F::TabSheetLAnlagen3, 1498},
    {&F::TabSheetTabVZus, 1590},
    {&F::TabSheetKlima, 1292},
    {&F::TabSheetKlima2, 1293},
    {&F::TabSheetTemperatur, 1166},
    {&F::TabSheetSW1, 1563},
    {&F::TabSheetSW2, 1564},
    {&F::TabSheetEnde, 1351},
};

// Uses the same member-pointer scheme as TThema, but holds a title text instead of a context
// number, for pages that answer with a box of their own.
struct TOhneThema {
    TSeite seite;
    const char* titel;
};

const TOhneThema kOhneThema[] = {
    {&F::TabSheetBrennstoff, "Hilfe zu Brennstoffen"},
    {&F::TabSheetStandardProjekt, "Hilfe zu StandardProjekt"},
    {&F::TabSheetBilanzverfahren, "Hilfe zu Bilanzverfahren"},
    {&F::TabSheetPassivhaus, "Hilfe zu Passivhaus"},
    {&F::TabSheetBeschreibung, "Hilfe zu PjBeschreibung"},
    {&F::TabSheetBeschreibung2, "Hilfe zu PjBeschreibung2"},
};

} // namespace

// Linear search over kThemen that compares each member's current value with seite and returns the
// first hit. Any page not listed, including all pages of kOhneThema, yields 0.
DWORD TFormProjekteinstellungen::HilfeKontext(const TTabSheet* seite) const {
    for (const TThema& t : kThemen) {
        if (this->*t.seite == seite) {
            return t.kontext;
        }
    }
    return 0;
}

// Gives the listed title through zodudovu::A for a page of kOhneThema, and an empty string for any
// other page. Every title in the table is a non-empty literal, so an empty result means the page
// has no box of its own.
std::string TFormProjekteinstellungen::HilfeTitel(const TTabSheet* seite) const {
    for (const TOhneThema& t : kOhneThema) {
        if (this->*t.seite == seite) {
            return zodudovu::A(t.titel);
        }
    }
    return {};
}
