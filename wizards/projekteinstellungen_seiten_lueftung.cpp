// Pages of the section "Lüftungsanlagen nach EnEV".
#include "wizards/projekteinstellungen.h"

using namespace formulare;

void TFormProjekteinstellungen::SeitenLueftungAnlegen() {
    TTabSheet* s = TabSheetLueftung1 =
        SeiteAnlegen("TabSheetLueftung1", "Anlage", "Lüftungsanlage nach EnEV");
    TGroupBox* g = Gruppe(s, "Lüftungsanlage", 96);
    RBKeineAnlage = Knopf(g, "RBKeineAnlage", "keine");
    RBAbluftanlage = Knopf(g, "RBAbluftanlage", "Abluftanlage");
    RBZuUndAbluftanlage = Knopf(g, "RBZuUndAbluftanlage", "Zu- und Abluftanlage");
    CBMitWaermerueckgewinnung = Kasten(s, "CBMitWaermerueckgewinnung", "mit Wärmerückgewinnung");
    RGDarstellungsvariante =
        Auswahl(s, "RGDarstellungsvariante", "Darstellung",
                {"Variante 1 (nach DIN V 4701-10)", "Variante 2 (EnEV mit DIN V 4108-6)"});
    EditNutzungsfaktor =
        Zahl(s, "EditNutzungsfaktor", "Nutzungsfaktor der Wärmerückgewinnung (Luft/Luft)");
    EditAnteilAbluftanlage =
        Zahl(s, "EditAnteilAbluftanlage", "Anteil des Gebäudevolumens mit Abluftanlage", "%");

    s = TabSheetLueftung2 = SeiteAnlegen("TabSheetLueftung2", "Lüftungsanlage",
                                         "Bedingungen für die Anrechnung der Anlage");
    CheckBox120 = Kasten(s, "CheckBox120",
                         "Dichtheit des Gebäudes muß nach EnEV Anhang 4 Nr. 2 nachgewiesen sein.");
    CheckBox118 = Kasten(s, "CheckBox118",
                         "In der Lüftungsanlage darf die Zuluft nicht unter Einsatz von "
                         "elektrischer oder aus fossilen Brennstoffen gewonnener Energie gekühlt "
                         "werden.");
    CheckBox8 =
        Kasten(s, "CheckBox8",
               "Der mit Hilfe der Anlage erreichte Luftwechsel muß EnEV § 5 Abs. 2 genügen.");
    Text = Kasten(s, "Text", "Die Wärmerückgewinnung ist nach anerkannten Regeln ermittelt.");
    CheckBox119 = Kasten(s, "CheckBox119",
                         "Die Anlage ist mit Einrichtungen ausgestattet, die "
                         "eine Beeinflussung der Luftvolumenströme erlauben.");
    CheckBoxID1041 = Kasten(s, "CheckBoxID1041", "Der Wärmebereitstellungsgrad ist nachgewiesen.");
}
