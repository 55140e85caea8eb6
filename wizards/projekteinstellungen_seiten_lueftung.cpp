// Pages of the section "Lüftungsanlagen nach EnEV".
#include "wizards/projekteinstellungen.h"

using namespace formulare;

// Builds the two ventilation pages and keeps each created control in a form member, which
// DatenApply reads in section 3. The first page holds the choice of system as three radio buttons
// in one group, a heat-recovery box, fixed notes, a display-variant group and two numeric entries.
// The second page lists six condition boxes, with two explanatory labels between them. Knopf,
// Kasten, Auswahl and Zahl are given the control name, but Beschriftung and Gruppe are not, so
// those members get their Name set right after creation.
void TFormProjekteinstellungen::SeitenLueftungAnlegen() {
    TTabSheet* s = TabSheetLueftung1 =
        SeiteAnlegen("TabSheetLueftung1", "Anlage", "Lüftungsanlage nach EnEV");
    TGroupBox* g = Gruppe(s, "Lüftungsanlage", 96);
    // DatenApply turns these three buttons into Lueftungsanlage by their order: keine 0,
    // Abluftanlage 1, Zu- und Abluftanlage 2. If none is checked, the stored value stays as it
    // was.
    RBKeineAnlage = Knopf(g, "RBKeineAnlage", "keine");
    RBAbluftanlage = Knopf(g, "RBAbluftanlage", "Abluftanlage");
    RBZuUndAbluftanlage = Knopf(g, "RBZuUndAbluftanlage", "Zu- und Abluftanlage");
    CBMitWaermerueckgewinnung = Kasten(s, "CBMitWaermerueckgewinnung", "mit Wärmerückgewinnung");
    LabelAnlagenluftwechsel = Beschriftung(s, "Es wird nach DIN V 4701-10 4.1 immer mit einem "
                                              "Anlagenluftwechsel von 0,4 1/h gerechnet.");
    LabelAnlagenluftwechsel->Name = "LabelAnlagenluftwechsel";
    LabelHinweisLA = Beschriftung(s, "Die Lüftungsanlage geht in die Anlagenaufwandszahl eP ein.");
    LabelHinweisLA->Name = "LabelHinweisLA";
    g = GBAnlagenaufwandszahl = Gruppe(s, "Anlagenaufwandszahl eP", 86);
    g->Name = "GBAnlagenaufwandszahl";
    // The index of the chosen item is stored as Darstellungsvariante, so Variante 1 is 0 and
    // Variante 2 is 1.
    RGDarstellungsvariante =
        Auswahl(g, "RGDarstellungsvariante", "Darstellung",
                {"Variante 1 (nach DIN V 4701-10)", "Variante 2 (EnEV mit DIN V 4108-6)"}, 2);
    g = GBEinstellungen = Gruppe(s, "Einstellungen", 80);
    g->Name = "GBEinstellungen";
    // Zahl hands back the label it creates through the pointer argument, which is how
    // LabelNutzungsfaktor has a value before its Name is set.
    EditNutzungsfaktor =
        Zahl(g, "EditNutzungsfaktor", "Nutzungsfaktor der Wärmerückgewinnung (Luft/Luft)", "",
             &LabelNutzungsfaktor);
    LabelNutzungsfaktor->Name = "LabelNutzungsfaktor";
    EditAnteilAbluftanlage =
        Zahl(g, "EditAnteilAbluftanlage", "Anteil des Gebäudevolumens mit Abluftanlage", "%",
             &LabelAnteilAbluftanlage, &LabelAnteilAbluftanlageProzent);
    LabelAnteilAbluftanlage->Name = "LabelAnteilAbluftanlage";

    s = TabSheetLueftung2 = SeiteAnlegen("TabSheetLueftung2", "Lüftungsanlage",
                                         "Bedingungen für die Anrechnung der Anlage");
    // DatenApply reads the six boxes of this page into LueftungBedingungen[0] to [5] in the order
    // they are created here, from CheckBox120 to CheckBoxID1041.
    CheckBox120 = Kasten(s, "CheckBox120",
                         "Dichtheit des Gebäudes muß nach EnEV Anhang 4 Nr. 2 nachgewiesen sein.");
    CheckBox118 =
        Kasten(s, "CheckBox118",
               "In der Lüftungsanlage darf die Zuluft nicht unter Einsatz von elektrischer");
    // This unnamed continuation only carries the second half of the CheckBox118 text and is kept
    // in no member.
    Fortsetzung(s, "", "oder aus fossilen Brennstoffen gewonnener Energie gekühlt werden.");
    CheckBox8 =
        Kasten(s, "CheckBox8",
               "Der mit Hilfe der Anlage erreichte Luftwechsel muß EnEV § 5 Abs. 2 genügen.");
    Abstand(s, 6);
    LabelLABedingung1 = Beschriftung(
        s, "Mindestens eine der drei Anforderungen ist nicht erfüllt. Die Lüftungsanlage darf "
           "nicht berücksichtigt werden. Die Anlagenaufwandszahl eP muss ohne Lüftungsanlage "
           "bestimmt werden. ");
    LabelLABedingung1->Name = "LabelLABedingung1";
    LabelLABedingung2 = Beschriftung(
        s, "Ändern Sie ggf. in diesem Assistenten unter dem Titel \"Anlagenbewertung...\" den Wert "
           "eP ab, da sonst der Nachweis nicht korrekt geführt werden kann.");
    LabelLABedingung2->Name = "LabelLABedingung2";
    Abstand(s, 10);
    // The member called Text is a check box like the others, and it is the fourth condition
    // DatenApply reads.
    Text = Kasten(s, "Text", "Die Wärmerückgewinnung ist nach anerkannten Regeln ermittelt.");
    CheckBox119 = Kasten(s, "CheckBox119",
                         "Die Anlage ist mit Einrichtungen ausgestattet, die "
                         "eine Beeinflussung der Luftvolumenströme erlauben.");
    CheckBoxID1041 = Kasten(s, "CheckBoxID1041", "Der Wärmebereitstellungsgrad ist nachgewiesen.");
}
