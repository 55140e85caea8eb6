// Pages of the section "Heizsystem nach EnEV": heating system, boilers, retrofit obligations,
// boilers put into operation, distribution, hot water and pipe insulation.
#include "wizards/projekteinstellungen.h"

using namespace formulare;

namespace {

// A box that depends on the one above it: indented by one step.
void Einruecken(TControl* c) {
    // Moves the control 20 to the right and narrows it by 20, so its right edge stays in place:
    // Left 8, Width 300 becomes Left 28, Width 280, with the right edge at 308 both times. It
    // reads the current bounds, so it must run after the control has them, and a second call
    // indents by 40.
    c->SetBounds(c->Left() + 20, c->Top(), c->Width() - 20, c->Height());
}

} // namespace

// Creates nine pages in a fixed order. s holds the current page and g the current group box, and
// the lambdas below capture both by reference, so where their controls go depends on those
// variables at the moment of each call.
void TFormProjekteinstellungen::SeitenHeizsystemAnlegen() {
    TTabSheet* s = TabSheetHeizsystem = SeiteAnlegen("TabSheetHeizsystem", "Heizsystem");
    // Seven choices; unlike RGLeichtesGeb and RGHeizkessel, no trailing count is passed here.
    RGHeizsystem = Auswahl(
        s, "RGHeizsystem", "Gebäude wird überwiegend beheizt durch . . .",
        {"Heizkessel", "Wärme aus Kraft - Wärme - Kopplung (mehr als 70%)",
         "erneuerbare Energien mittels selbsttätig arbeitender Wärmeerzeuger (mehr als "
         "70%)",
         "Einzelfeuerstätten für einzelne Räume oder Raumgruppen",
         "sonstige Wärmeerzeuger, für die keine Regeln der Technik vorliegen",
         "elektrische Speicherheizsysteme (mehr als 80%)", "sonstige heizungstechnische Anlage"});
    LabelAnfAnPrimaerenergiebedarf =
        Beschriftung(s, "Es bestehen keine Anforderungen an den Jahres-Primärenergiebedarf.");
    // Beschriftung takes no name, so Name is set in a second step; the same two steps are used for
    // LabelNachruestung2005v3, Label140 and LabelAnhang5Offen.
    LabelAnfAnPrimaerenergiebedarf->Name = "LabelAnfAnPrimaerenergiebedarf";
    CheckBoxAnfAnPrimaerenergiebedarf =
        Kasten(s, "CheckBoxAnfAnPrimaerenergiebedarf",
               "Primärenergiebedarf trotzdem berechnen und in den Nachweisen ausgeben");

    s = TabSheetHeizkessel = SeiteAnlegen("TabSheetHeizkessel", "Heizkessel");
    // The middle button covers the 4 kW to 400 kW range that the CE label on the AnfHeizkessel
    // page repeats.
    TGroupBox* g = Gruppe(s, "Nennleistung", 96);
    RBHeizkesselKleiner4kW = Knopf(g, "RBHeizkesselKleiner4kW", "kleiner als 4 kW");
    RBHeizkesselZw4Und400kW = Knopf(g, "RBHeizkesselZw4Und400kW", "zwischen 4 kW und 400 kW");
    RBHeizkesselGroesser400kW = Knopf(g, "RBHeizkesselGroesser400kW", "größer als 400 kW");
    g = Gruppe(s, "Besondere Heizkessel", 170);
    // The member numbers run 1, 6, 2, 3, 4 in creation order, so a box's number does not tell
    // where in this sequence it was created.
    CBBesondererHeizkessel1 =
        Kasten(g, "CBBesondererHeizkessel1", "einzeln produzierte Heizkessel");
    // The text ends in a space and goes on in the continuation below; only the box is kept,
    // because that continuation has an empty name and its result is dropped.
    CBBesondererHeizkessel6 =
        Kasten(g, "CBBesondererHeizkessel6",
               "Heizkessel, die für den Betrieb mit Brennstoffen ausgelegt sind, deren ");
    Fortsetzung(g, "",
                "Eigenschaften von den marktüblichen flüssigen und gasförmigen Brennstoffen "
                "erheblich abweichen");
    CBBesondererHeizkessel2 =
        Kasten(g, "CBBesondererHeizkessel2", "Anlagen zur ausschließlichen Warmwasserbereitung");
    CBBesondererHeizkessel3 = Kasten(g, "CBBesondererHeizkessel3",
                                     "Küchenherde und Geräte, die hauptsächlich zur Beheizung des "
                                     "Raumes, ");
    Fortsetzung(g, "",
                "in dem sie eingebaut oder aufgestellt sind, ausgelegt sind, daneben aber auch "
                "Warmwasser liefern");
    CBBesondererHeizkessel4 = Kasten(g, "CBBesondererHeizkessel4",
                                     "Geräte mit einer Nennwärmeleistung von weniger als 6 kW zur "
                                     "Versorgung eines Wasserspeichers mit Schwerkraftumlauf");

    s = TabSheetNachruestung =
        SeiteAnlegen("TabSheetNachruestung", "Nachrüstung", "Nachrüstung bei bestehenden Gebäuden");
    CBHeizung1978 = Kasten(s, "CBHeizung1978", "Inbetriebnahme vor dem 1.Oktober 1978");
    CBBrenner1996 =
        Kasten(s, "CBBrenner1996",
               "Brenner wurde nach dem 1.November 1996 erneuert oder soweit ertüchtigt,");
    // Unlike most continuations in this file, this one is named and stored in a member,
    // LabelBrenner1996.
    LabelBrenner1996 = Fortsetzung(s, "LabelBrenner1996",
                                   "dass die zulässigen Abgasverlustgrenzwerte eingehalten sind");
    Abstand(s, 4);
    RGHeizkessel = Auswahl(s, "RGHeizkessel", "Heizkessel",
                           {"Niedertemperatur-Heizkessel", "Brennwertkessel", "Sonstiger"}, 3);
    Beschriftung(s, "Verpflichtungen", true);
    // Creates a label on whatever page s holds at the moment of the call, since s is captured by
    // reference, and names it. Every call below runs while s is TabSheetNachruestung; a call made
    // after s moves on would put the label on a later page.
    auto zeile = [&](const char* name, const char* text) {
        TLabel* l = Beschriftung(s, text);
        l->Name = name;
        return l;
    };
    // All five obligation lines are created here without any condition; this method does not
    // choose among them.
    LabelNachruestung2005v1 = zeile("LabelNachruestung2005v1",
                                    "-- Heizkessel müssen bis zum 31. Dezember 2006 außer Betrieb "
                                    "genommen werden.");
    LabelNachruestung2005v2 =
        zeile("LabelNachruestung2005v2",
              "-- Ungedämmte, zugängliche Wärmeverteilungs- und Warmwasserleitungen sowie "
              "Armaturen, die sich nicht in beheizten Räumen befinden, müssen bis zum 31. "
              "Dezember 2006 nach EnEV Anhang 5 zur Begrenzung der Wärmeabgabe gedämmt werden.");
    LabelNachruestung2008 = zeile("LabelNachruestung2008",
                                  "-- Heizkessel müssen bis zum 31. Dezember 2008 außer Betrieb "
                                  "genommen werden.");
    LabelKeineNachruestung =
        zeile("LabelKeineNachruestung",
              "-- Es bestehen für die Anlagen keine Nachrüstungsverpflichtungen.");
    LabelPar11Erfuellt = zeile("LabelPar11Erfuellt",
                               "-- Die vorhandenen Heizkessel müssen nicht außer Betrieb genommen "
                               "werden.");

    s = TabSheetNachruestung2 = SeiteAnlegen("TabSheetNachruestung2", "Nachruestung2",
                                             "Nachrüstung bei bestehenden Gebäuden");
    // zeile is not used for this line; the label is created and named in two separate steps on the
    // new page.
    LabelNachruestung2005v3 =
        Beschriftung(s, "-- Ungedämmte, nicht begehbare, aber zugängliche oberste Geschossdecken "
                        "beheizter Räume müssen bis zum 31. Dezember 2006 so gedämmt werden, dass "
                        "der Wärmedurchgangskoeffizient 0,30 W/(m²K) nicht überschreitet.");
    LabelNachruestung2005v3->Name = "LabelNachruestung2005v3";

    s = TabSheetAnfHeizkessel =
        SeiteAnlegen("TabSheetAnfHeizkessel", "Anforderungen an Heizkessel");
    CBInbetriebnahmeVonHeizkesseln =
        Kasten(s, "CBInbetriebnahmeVonHeizkesseln", "Inbetriebnahme von Heizkesseln");
    // The group is stored in a member and named by hand, because Gruppe takes no name.
    g = GBInbetriebnahmeVonHeizkesseln =
        Gruppe(s, "Anforderungen an die Inbetriebnahme von Heizkesseln", 236);
    g->Name = "GBInbetriebnahmeVonHeizkesseln";
    // Captures g by reference, so each explanation goes into whatever group g holds at the call.
    // All calls come before g is set again on the Brennstoff page, so every explanation lands in
    // GBInbetriebnahmeVonHeizkesseln.
    auto erklaerung = [&](const char* name, const char* text) {
        TLabel* l = Fortsetzung(g, name, text);
        return l;
    };
    // CEKennzeichnung and CBDaemmung each come before their explanation.
    CEKennzeichnung = Kasten(g, "CEKennzeichnung", "CE-Kennzeichnung vorhanden");
    LabelCEKennzeichnung = erklaerung(
        "LabelCEKennzeichnung",
        "Heizkessel von 4 kW bis 400 kW für flüssige oder gasförmige Brennstoffe müssen die "
        "CE-Kennzeichnung tragen.");
    CBDaemmung = Kasten(g, "CBDaemmung", "Dämmung vorhanden");
    LabelDaemmung =
        erklaerung("LabelDaemmung", "Heizkessel außerhalb dieses Leistungsbereichs und besondere "
                                    "Heizkessel sind gegen Wärmeverluste gedämmt.");
    Abstand(g, 6);
    // This explanation comes before its box CBStandardkessel1, the reverse order of the CE and
    // Dämmung pairs above.
    LabelStandardkessel = erklaerung("LabelStandardkessel",
                                     "Der Jahres-Primärenergiebedarf ist nicht begrenzt: es dürfen "
                                     "nur Niedertemperatur-Heizkessel oder Brennwertkessel in "
                                     "Betrieb genommen werden.");
    CBStandardkessel1 =
        Kasten(g, "CBStandardkessel1",
               "Inbetriebnahme von Niedertemperatur-Heizkessel oder Brennwertkessel");
    Abstand(g, 6);
    CBStandardkessel2 =
        Kasten(g, "CBStandardkessel2",
               "Jahres-Primärenergiebedarf überschreitet den jeweiligen Höchstwert");
    LabelStandardkessel2 =
        erklaerung("LabelStandardkessel2", "In bestehenden Gebäuden mit normalen Innentemperaturen "
                                           "gilt dann die Anforderung an die Art des Heizkessels.");

    s = TabSheetWarmwasser = SeiteAnlegen("TabSheetWarmwasser", "Warmwasser",
                                          "Verteilungseinrichtungen und Warmwasseranlagen");
    // A fulfilled box with the label that continues it, both indented under their present box.
    auto erfuellt = [&](TTabSheet* seite, const char* name, const char* text, TLabel** label,
                        const char* labelName, const char* fortsetzung) {
        TCheckBox* c = Kasten(seite, name, text);
        Einruecken(c);
        if (label) {
            *label = Fortsetzung(seite, labelName, fortsetzung);
            Einruecken(*label);
        }
        return c;
    };
    // The Vorhanden box itself is not indented, while the fulfilled boxes that follow it through
    // erfuellt are indented by 20, which puts them visually under it.
    CBZentralheizungVorhanden =
        Kasten(s, "CBZentralheizungVorhanden", "Zentralheizung ist vorhanden oder wird eingebaut.");
    CBZentralheizungErfuellt =
        erfuellt(s, "CBZentralheizungErfuellt",
                 "Die Zentralheizung ist mit zentralen selbsttätig wirkenden Einrichtungen zur "
                 "Verringerung und",
                 &LabelZentralheizung, "LabelZentralheizung",
                 "Abschaltung der Wärmezufuhr nach der Außentemperatur und der Zeit ausgestattet.");
    // A second fulfilled box under the same Vorhanden box, also with its own stored continuation
    // label.
    CBZentralheizungErfuellt2 =
        erfuellt(s, "CBZentralheizungErfuellt2",
                 "Bei Wasserheizungen mit Fernwärmeanschluss ohne Wärmeübertrager wird die",
                 &LabelZentralheizung2, "LabelZentralheizung2",
                 "Vorlauftemperatur selbsttätig nach der Außentemperatur und der Zeit geregelt.");
    Abstand(s, 8);
    CBUmwaelzpumpeVorhanden = Kasten(s, "CBUmwaelzpumpeVorhanden",
                                     "Umwälzpumpen in Heizkreisen von Zentralheizungen mit mehr "
                                     "als 25 kW");
    // This continuation is neither stored nor indented, unlike the continuations that erfuellt
    // creates.
    Fortsetzung(s, "", "Nennwärmeleistung werden eingebaut oder ersetzt.");
    CBUmwaelzpumpeErfuellt =
        erfuellt(s, "CBUmwaelzpumpeErfuellt",
                 "Die elektrische Leistungsaufnahme der Pumpen wird dem betriebsbedingten",
                 &LabelUmwaelzpumpe, "LabelUmwaelzpumpe",
                 "Förderbedarf selbsttätig in mindestens drei Stufen angepasst.");
    Abstand(s, 8);
    CBWarmwasseranlageVorhanden = Kasten(s, "CBWarmwasseranlageVorhanden",
                                         "Warmwasseranlagen mit Zirkulationspumpen werden "
                                         "eingebaut.");
    CBWarmwasseranlageErfuellt = erfuellt(
        s, "CBWarmwasseranlageErfuellt",
        "Die Zirkulationspumpen sind mit selbsttätig wirkenden Einrichtungen zur",
        &LabelWarmwasseranlage, "LabelWarmwasseranlage", "Ein- und Ausschaltung ausgestattet.");

    s = TabSheetWarmwasser2 = SeiteAnlegen("TabSheetWarmwasser2", "Warmwasser2",
                                           "Verteilungseinrichtungen und Warmwasseranlagen");
    CBWarmwasserSpeicherVorhanden =
        Kasten(s, "CBWarmwasserSpeicherVorhanden",
               "Einrichtungen, in denen Heiz- oder Warmwasser gespeichert wird, sind");
    Fortsetzung(s, "", "vorhanden oder werden eingebaut.");
    CBWarmwasserSpeicherErfuellt =
        erfuellt(s, "CBWarmwasserSpeicherErfuellt",
                 "Die Einrichtungen sind nach Maßgabe von Anhang 5 EnEV gegen",
                 &LabelWarmwasserSpeicher, "LabelWarmwasserSpeicher", "Wärmeverluste gedämmt.");
    Abstand(s, 8);
    CBHeizungstechnischeAnlageVorhanden =
        Kasten(s, "CBHeizungstechnischeAnlageVorhanden",
               "Heizungstechnische Anlage mit Wasser als Wärmeträger ist vorhanden oder");
    Fortsetzung(s, "", "wird eingebaut.");
    CBHeizungstechnischeAnlageErfuellt =
        erfuellt(s, "CBHeizungstechnischeAnlageErfuellt",
                 "Die Anlage ist mit selbsttätig wirkenden Einrichtungen zur raumweisen",
                 &LabelHeizungstechnischeAnlage, "LabelHeizungstechnischeAnlage",
                 "Regelung der Raumtemperatur ausgestattet.");
    // Passes nullptr, so only the indented box is made and the two empty strings are ignored.
    CBHeizungstechnischeAnlageErfuellt2 = erfuellt(
        s, "CBHeizungstechnischeAnlageErfuellt2",
        "Einzelheizgeräte zum Betrieb mit festen oder flüssigen Brennstoffen.", nullptr, "", "");
    Abstand(s, 8);
    // The text ends in a space, and Name is set afterwards because Beschriftung takes no name.
    Label140 = Beschriftung(s, "Für die unterste Anforderung rechts ist mit Ausnahme von "
                               "Wohngebäuden für Gruppen von Räumen gleicher Art und Nutzung eine "
                               "Gruppenregelung zulässig. ");
    Label140->Name = "Label140";

    s = TabSheetRohrleitung = SeiteAnlegen("TabSheetRohrleitung", "Rohrleitung",
                                           "Wärmedämmung von Rohrleitungen und Armaturen");
    CBAnhang5Pruefen = Kasten(s, "CBAnhang5Pruefen",
                              "Wärmeverteilungs- und Warmwasserleitungen sowie Armaturen werden");
    Fortsetzung(s, "", "erstmalig eingebaut oder vorhandene ersetzt.");
    Abstand(s, 6);
    // This box and its label are made with plain Kasten and Fortsetzung, so they stay at full
    // width, unlike the indented boxes under LambdaGroesser035 and MindestdickeUnterschritten.
    CBAnhang5Erfuellt = Kasten(s, "CBAnhang5Erfuellt",
                               "Die Wärmeverluste von Leitungen und Armaturen sind durch Wärme-");
    LabelAnhang5Erfuellt = Fortsetzung(
        s, "LabelAnhang5Erfuellt", "dämmung nach Maßgabe der Tabelle 1 Anhang 5 EnEV begrenzt.");
    Abstand(s, 6);
    CBLambdaGroesser035Vorhanden =
        Kasten(s, "CBLambdaGroesser035Vorhanden",
               "Es werden Materialien mit anderen Wärmeleitfähigkeiten als 0,035 W/mK ");
    LabelLambdaGroesser035Vorhanden =
        Fortsetzung(s, "LabelLambdaGroesser035Vorhanden", "verwendet. ");
    // Only the indented box is made here; the text above it continues in
    // LabelLambdaGroesser035Vorhanden, which is stored in a member.
    CBLambdaGroesser035Erfuellt = erfuellt(
        s, "CBLambdaGroesser035Erfuellt",
        "Die Mindestdicken der Dämmschichten sind entsprechend umgerechnet.", nullptr, "", "");
    Abstand(s, 6);
    CBMindestdickeUnterschrittenVorhanden =
        Kasten(s, "CBMindestdickeUnterschrittenVorhanden",
               "Die Mindestdicken der Dämmschichten der Rohrleitungen nach Anhang 5");
    LabelMindestdickeUnterschrittenVorhanden = Fortsetzung(
        s, "LabelMindestdickeUnterschrittenVorhanden", "Tabelle 1 EnEV sind unterschritten. ");
    // This fulfilled box keeps its continuation in LabelMindestdicke, while the Vorhanden text
    // above continues in LabelMindestdickeUnterschrittenVorhanden.
    CBMindestdickeUnterschrittenErfuellt =
        erfuellt(s, "CBMindestdickeUnterschrittenErfuellt",
                 "Unter Berücksichtigung der Dämmwirkung der Leitungswände wird",
                 &LabelMindestdicke, "LabelMindestdicke",
                 "jedoch eine gleichwertige Begrenzung der Wärmeabgabe sichergestellt.");
    Abstand(s, 10);
    // Named by hand afterwards, like the other stored Beschriftung labels.
    LabelAnhang5Offen = Beschriftung(s, "Keine Angabe: Solange hier nichts angegeben ist, "
                                        "bestätigt der Energiebedarfsausweis die Begrenzung der "
                                        "Wärmeabgabe nach Anhang 5 EnEV nicht.");
    LabelAnhang5Offen->Name = "LabelAnhang5Offen";

    // Never shown; its buttons keep the fuel as the record brings it.
    s = TabSheetBrennstoff = SeiteAnlegen("TabSheetBrennstoff", "Brennstoff");
    // g moves to a new group on the last page. erklaerung, which captures g, is not called after
    // this point, so its labels stay in the AnfHeizkessel group.
    g = Gruppe(s, "Brennstoff", 96);
    // The three fuel buttons share this group, and none of them is set checked here.
    RBBrennstoffFluessig = Knopf(g, "RBBrennstoffFluessig", "flüssig");
    RBBrennstoffGasfoermig = Knopf(g, "RBBrennstoffGasfoermig", "gasförmig");
    RBSonstigerBrennstoff = Knopf(g, "RBSonstigerBrennstoff", "weder flüssig noch gasförmig");
}
