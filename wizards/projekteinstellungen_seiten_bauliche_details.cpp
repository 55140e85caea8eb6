// Pages of the section "Bauliche Details": thermal bridges, air-tightness, heat storage,
// opaque parts and transparent insulation, and two pages that no sequence shows.
#include "wizards/projekteinstellungen.h"

using namespace formulare;

void TFormProjekteinstellungen::SeitenBaulicheDetailsAnlegen() {
    TTabSheet* s = TabSheetWaermebruecken = SeiteAnlegen("TabSheetWaermebruecken", "Wärmebrücken");
    CheckBox111 = Kasten(s, "CheckBox111", "Die Anforderungen von § 6 (2) EnEV sind erfüllt");
    TGroupBox* g = Gruppe(s, "Berücksichtigung der Wärmebrücken", 96);
    OhneNachweis = Knopf(g, "OhneNachweis", "ohne Nachweis: Erhöhung der U-Werte um 0,10 W/(m²K)");
    RadioButton20 = Knopf(g, "RadioButton20",
                          "bei Anwendung von Planungsbeispielen nach DIN 4108 Bbl 2: 1998-08");
    RadioButton21 = Knopf(g, "RadioButton21", "genauer Nachweis");
    Edit17 = Zahl(s, "Edit17", "Spezifischer Transmissionswärmeverlust der Wärmebrücken", "W/K");

    s = TabSheetDichtheit =
        SeiteAnlegen("TabSheetDichtheit", "Dichtheit", "Dichtheit des Gebäudes");
    CheckBoxID117 = Kasten(s, "CheckBoxID117", "Die Dichtheit des gesamten Gebäudes wird gemessen");
    CheckBox96 = Kasten(s, "CheckBox96", "Gebäude mit nicht mehr als zwei Vollgeschossen");

    s = TabSheetSpeicher =
        SeiteAnlegen("TabSheetSpeicher", "Speicherfähigkeit", "Wirksame Wärmespeicherfähigkeit");
    RGLeichtesGeb = Auswahl(s, "RGLeichtesGeb", "Bauart", {"leichtes Gebäude", "schweres Gebäude"});
    CBEingabeCWirk = Kasten(s, "CBEingabeCWirk", "Eingabe von c_wirk");
    EditCWirk = Zahl(s, "EditCWirk", "c_wirk", "Wh/(m³K) · V_e");
    CBEingabeCWirkNA = Kasten(s, "CBEingabeCWirkNA", "Eingabe von c_wirk,NA (Nachtabschaltung)");
    EditCWirkNA = Zahl(s, "EditCWirkNA", "c_wirk,NA", "Wh/(m³K) · V_e");

    s = TabSheetTWD =
        SeiteAnlegen("TabSheetTWD", "TWD", "Opake Bauteile und transparente Wärmedämmung");
    CBOpak = Kasten(s, "CBOpak", "Solare Wärmegewinne opaker Bauteile berücksichtigen");
    CBTWD = Kasten(s, "CBTWD", "Solare Wärmegewinne transparenter Wärmedämmung berücksichtigen");

    // Never shown: the record fields of these controls are written from their design state.
    s = TabSheetBilanzverfahren = SeiteAnlegen("TabSheetBilanzverfahren", "Bilanzverfahren");
    g = Gruppe(s, "Bilanzverfahren", 96);
    RBMonatsBilanz = Knopf(g, "RBMonatsBilanz", "Monatsbilanzverfahren");
    RBJahresBilanz = Knopf(g, "RBJahresBilanz", "Jahresbilanzverfahren");
    RBHeizperiodenBilanz = Knopf(g, "RBHeizperiodenBilanz", "Heizperiodenbilanzverfahren");
    EditAusnutzungsgrad = Zahl(s, "EditAusnutzungsgrad", "Mittlerer Ausnutzungsgrad", "%");
    EditAusnutzungsgrad->SetText("58");

    s = TabSheetPassivhaus = SeiteAnlegen("TabSheetPassivhaus", "Passivhaus");
    ErweitertePrfungPassivhaus =
        Kasten(s, "ErweitertePrfungPassivhaus", "Erweiterte Prüfung (Passivhaus)");
    EditID106 = Zahl(s, "EditID106", "Jahres-Heizwärmebedarf je m² Wohnfläche höchstens", "kWh");
    CheckBox125 = Kasten(s, "CheckBox125", "Erhöhte Anforderungen");
    EditID102 = Zahl(s, "EditID102", "Unterschreitung der Höchstwerte der EnEV", "%");
}
