// Pages of the section "Bauliche Details": thermal bridges, air-tightness, heat storage,
// opaque parts and transparent insulation, and two pages that no sequence shows.
#include "wizards/projekteinstellungen.h"

using namespace formulare;

// Every page below is built the same way: s is set to the new page, which is also stored in its
// member, and each later call adds to s until s is set to the next page.
void TFormProjekteinstellungen::SeitenBaulicheDetailsAnlegen() {
    TTabSheet* s = TabSheetWaermebruecken = SeiteAnlegen("TabSheetWaermebruecken", "Wärmebrücken");
    CheckBox111 = Kasten(s, "CheckBox111", "Die Anforderungen von § 6 (2) EnEV sind erfüllt");
    // g holds the group just made; the three buttons and the continuation line go into it, while
    // Edit17 below is added to the page s, outside the group.
    TGroupBox* g = Gruppe(s, "Berücksichtigung der Wärmebrücken", 112);
    OhneNachweis = Knopf(g, "OhneNachweis", "ohne Nachweis: Erhöhung der U-Werte um 0,10 W/(m²K)");
    RadioButton20 = Knopf(g, "RadioButton20",
                          "bei Anwendung von Planungsbeispielen nach DIN 4108 Bbl 2: 1998-08");
    // The text ends in a space because the sentence goes on in the continuation line below; that
    // continuation gets an empty name and the label it returns is not kept.
    RadioButton21 =
        Knopf(g, "RadioButton21", "Genauer Nachweis nach DIN V 4108-6: 2000-11 in Verbindung mit ");
    Fortsetzung(g, "", "weiteren anerkannten Regeln der Technik");
    // This is the only Zahl call in these pages that also passes the address of a label member,
    // LabelEdit17; every other Zahl call passes name, caption and unit only.
    Edit17 =
        Zahl(s, "Edit17", "Spezifischer jährlicher Transmissionswärmebedarf durch Wärmebrücken",
             "W/K", &LabelEdit17);

    s = TabSheetDichtheit =
        SeiteAnlegen("TabSheetDichtheit", "Dichtheit", "Dichtheit des Gebäudes");
    CheckBoxID117 =
        Kasten(s, "CheckBoxID117", "Es erfolgt eine Messung der Dichtheit des gesamten Gebäudes.");
    CheckBox96 = Kasten(s, "CheckBox96", "Gebäude mit nicht mehr als zwei Vollgeschossen");

    s = TabSheetSpeicher =
        SeiteAnlegen("TabSheetSpeicher", "Speicherfähigkeit", "Wirksame Wärmespeicherfähigkeit");
    // The trailing number matches the count of choices here (2), as it does for RGHeizkessel (3).
    RGLeichtesGeb = Auswahl(s, "RGLeichtesGeb", "Wirksame Wärmespeicherfähigkeit . . . ",
                            {"Leichtes Gebäude", "Schweres Gebäude"}, 2);
    g = Gruppe(s, ". . . zur Bestimmung des Ausnutzungsgrades", 80);
    CBEingabeCWirk = Kasten(g, "CBEingabeCWirk", "Eingabe von c_wirk");
    EditCWirk = Zahl(g, "EditCWirk", "c_wirk", "* V_e");
    // Setting g again starts the second group. CBEingabeCWirk and EditCWirk stay in the first
    // group, which is no longer reachable through g.
    g = Gruppe(s, ". . . bei Nachtabschaltung", 80);
    CBEingabeCWirkNA = Kasten(g, "CBEingabeCWirkNA", "Eingabe von c_wirk,NA");
    EditCWirkNA = Zahl(g, "EditCWirkNA", "c_wirk,NA", "* V_e");

    s = TabSheetTWD =
        SeiteAnlegen("TabSheetTWD", "TWD", "Opake Bauteile und transparente Wärmedämmung");
    CBOpak = Kasten(s, "CBOpak", "Solare Wärmegewinne opaker Bauteile berücksichtigen");
    CBTWD = Kasten(s, "CBTWD", "Solare Wärmegewinne transparenter Wärmedämmung berücksichtigen");

    // Never shown: the record fields of these controls are written from their design state.
    s = TabSheetBilanzverfahren = SeiteAnlegen("TabSheetBilanzverfahren", "Bilanzverfahren");
    g = Gruppe(s, "Bilanzverfahren", 96);
    // The three buttons share group g, and none of them is set checked here.
    RBMonatsBilanz = Knopf(g, "RBMonatsBilanz", "Monatsbilanzverfahren");
    RBJahresBilanz = Knopf(g, "RBJahresBilanz", "Jahresbilanzverfahren");
    RBHeizperiodenBilanz = Knopf(g, "RBHeizperiodenBilanz", "Heizperiodenbilanzverfahren");
    EditAusnutzungsgrad = Zahl(s, "EditAusnutzungsgrad", "Mittlerer Ausnutzungsgrad", "%");
    // This is set after creation, so the field starts with 58 in place of whatever text Zahl
    // leaves in it.
    EditAusnutzungsgrad->SetText("58");

    s = TabSheetPassivhaus = SeiteAnlegen("TabSheetPassivhaus", "Passivhaus");
    ErweitertePrfungPassivhaus =
        Kasten(s, "ErweitertePrfungPassivhaus", "Erweiterte Prüfung (Passivhaus):");
    EditID106 = Zahl(s, "EditID106", "Jahres-Heizwärmebedarf je m² Wohnfläche höchstens", "kWh");
    CheckBox125 = Kasten(s, "CheckBox125", "Erhöhte Anforderungen");
    EditID102 = Zahl(s, "EditID102", "Unterschreitung der Höchstwerte der EnEV", "%");
}
