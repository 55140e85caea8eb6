// Pages of the section "Allgemeine Projektdaten": description, measure, building type,
// special building types, exceptions and the component measures of an existing building.
#include "wizards/projekteinstellungen.h"

using namespace formulare;

// Builds the pages for the general project data: the free-text description, the kind of building
// measure, the building type and special building types, and one page per component group of an
// existing building with boxes for the planned measures. Each control is kept in a form member,
// and DatenApply copies them into the record in its section 0, mostly by button order or check
// state. The four measure buttons get click handlers that forward to member methods of the form.
// One page is created empty, and another carries only a note.
void TFormProjekteinstellungen::SeitenProjektdatenAnlegen() {
    TTabSheet* s = TabSheetBeschreibung =
        SeiteAnlegen("TabSheetBeschreibung", "Beschreibung", "Projektbeschreibung");
    // The description texts fit their record fields with the terminator.
    EditID601 = Textfeld(s, "EditID601", "Bauvorhaben", 29);
    EditID602 = Textfeld(s, "EditID602", "Straße, Hausnummer", 29);
    EditID603 = Textfeld(s, "EditID603", "Ort", 29);
    EditID604 = Textfeld(s, "EditID604", "Bauherr", 29);
    EditID605 = Textfeld(s, "EditID605", "Architekt/ Planer/ Gutachter/ Sachver- ständiger", 29);
    EditID606 = Textfeld(s, "EditID606", "Straße, Hausnummer", 29);
    EditID607 = Textfeld(s, "EditID607", "Datum", 29);

    s = TabSheetBeschreibung2 =
        SeiteAnlegen("TabSheetBeschreibung2", "Beschreibung2", "Projektbeschreibung");
    EditID610 = Textfeld(s, "EditID610", "Gemarkung", 29);
    EditID611 = Textfeld(s, "EditID611", "Flurstücknr.", 29);
    Beschriftung(s, "Kommentar");
    // DatenApply copies the memo's text into the record's Kommentar field.
    MemoID608 = Memo(s, "MemoID608", 1000, 200);

    s = TabSheetMassnahme = SeiteAnlegen("TabSheetMassnahme", "Maßnahme", "Baumaßnahme");
    TGroupBox* g = Gruppe(s, "Baumaßnahme", 134);
    // DatenApply stores Baumassnahme as 0 for this button and 1 for the next one. With neither
    // checked, the stored value is left as it was.
    RBZuErrichtendesGebaeude = Knopf(g, "RBZuErrichtendesGebaeude", "Zu errichtendes Gebäude");
    RBBestehendeGebaeude = Knopf(g, "RBBestehendeGebaeude", "Bestehendes Gebäude");
    // The second pair is a group of its own inside the first.
    TPanel* zweite = Feld(g, 72);
    // In the inner panel, this button gives BestandMassnahme 0 and RBBaulicheErweiterung gives 1,
    // but only while Bestehendes Gebäude is checked.
    RBAenderungVonBauteilen = Knopf(zweite, "RBAenderungVonBauteilen",
                                    "Ersatz, erstmaliger Einbau oder Erneuerung von Bauteilen");
    CB50ProzentAnforderung = Kasten(zweite, "CB50ProzentAnforderung",
                                    "Prüfung des gesamten Gebäudes nach dem A/V-Verfahren");
    // Moved 20 to the right so that it reads as part of the button above. DatenApply takes its
    // value into AVPruefungGesamt only when that button is checked, and stores 0 otherwise.
    CB50ProzentAnforderung->SetLeft(CB50ProzentAnforderung->Left() + 20);
    RBBaulicheErweiterung = Knopf(zweite, "RBBaulicheErweiterung",
                                  "Bauliche Erweiterung des beheizten Gebäudevolumens");
    // Read into VereinfachtesVerfahren whichever measure is chosen.
    CBVereinfachtesVerfahren =
        Kasten(s, "CBVereinfachtesVerfahren",
               "Nachweis nach dem vereinfachten Verfahren führen, falls zulässig");
    // The lambdas capture this and only forward the sender to the matching handler method of the
    // form.
    RBZuErrichtendesGebaeude->OnClick = [this](TObject* o) { RBZuErrichtendesGebaeudeClick(o); };
    RBBestehendeGebaeude->OnClick = [this](TObject* o) { RBBestehendeGebaeudeClick(o); };
    RBAenderungVonBauteilen->OnClick = [this](TObject* o) { RBAenderungVonBauteilenClick(o); };
    RBBaulicheErweiterung->OnClick = [this](TObject* o) { RBBaulicheErweiterungClick(o); };

    s = TabSheetGebaeudetyp = SeiteAnlegen("TabSheetGebaeudetyp", "Gebäudetyp");
    // The index of the chosen item is stored as InnenTemp: normal 0, low 1, restricted
    // requirements 2.
    RGInnenTemp = Auswahl(s, "RGInnenTemp", "Gebäude",
                          {"mit normaler Innentemperatur", "mit niedriger Innentemperatur",
                           "mit eingeschränkten Anforderungen"},
                          3);
    g = GBBaulicheBesonderheiten = Gruppe(s, "Bauliche Besonderheiten", 172);
    g->Name = "GBBaulicheBesonderheiten";
    // Each box of this group goes to its own flag in the record. For example,
    // CBWarmwasserDezentral goes to WarmwasserElektrisch.
    CBFertighaus =
        Kasten(g, "CBFertighaus", "Fertighaus oder vergleichbares Gebäude (EnEV Anhang 1, 2.6)");
    CBDreiVollgeschosse =
        Kasten(g, "CBDreiVollgeschosse", "Gebäude bis zu 3 Vollgeschossen (EnEV Anhang 1, 2.4)");
    CBVolumenKleiner100 = Kasten(g, "CBVolumenKleiner100", "Gebäudevolumen <= 100 m³ (EnEV § 7)");
    CBWarmwasserDezentral =
        Kasten(g, "CBWarmwasserDezentral",
               "Wohngebäude mit überwiegender Warmwasserbereitung aus elektrischem");
    // Unlike the unnamed continuations elsewhere, this one is named and kept in a member, as is
    // the one for the two-family house below.
    LabelWarmwasserDezentral =
        Fortsetzung(g, "LabelWarmwasserDezentral", "Strom (EnEV Anh. 1, Tab. 1, Spalte 3)");
    CBEinZweifamilienhaus =
        Kasten(g, "CBEinZweifamilienhaus",
               "Ein- oder Zweifamilienhaus mit Niedertemperaturkessel, dessen Systemtem-");
    LabelEinZweifamilienhaus = Fortsetzung(
        g, "LabelEinZweifamilienhaus",
        "peratur 55/45 °C überschreitet und mit monolithischer Außenwandkonstruktion (EnEV "
        "Anh. 1, 2.1.3)");
    g = Gruppe(s, "Gebäudetyp", 96);
    // Stored as GebTyp by button order, Wohngebäude 0 to Sonstiger 2. The text of the entry below
    // goes to SonstigerGebTyp whichever button is chosen.
    RBWohngebaeude = Knopf(g, "RBWohngebaeude", "Wohngebäude");
    RBBuerogebaeude = Knopf(g, "RBBuerogebaeude", "Büro- und Verwaltungsgebäude");
    RBSonstigeGebaeude = Knopf(g, "RBSonstigeGebaeude", "Sonstiger Gebäudetyp");
    EditSonstigerGebTyp = Textfeld(s, "EditSonstigerGebTyp", "Sonstiger Gebäudetyp", 49);
    // The usable area is carried through the form but not shown.
    EditNutzflaeche = Zahl(s, "EditNutzflaeche", "Gebäude-Nutzfläche", "m²", &LabelNutzflaeche,
                           &LabelNutzflaecheEinheit);
    LabelNutzflaeche->Name = "LabelNutzflaeche";
    LabelNutzflaecheEinheit->Name = "LabelNutzflaecheEinheit";
    // Label, entry and unit are all hidden, yet DatenApply still parses the entry's text into
    // Nutzflaeche.
    LabelNutzflaeche->Hide();
    EditNutzflaeche->Hide();
    LabelNutzflaecheEinheit->Hide();

    s = TabSheetBesGebTyp =
        SeiteAnlegen("TabSheetBesGebTyp", "Bes Geb-Typ", "Besondere Gebäudetypen");
    g = Gruppe(s, "Gebäude mit eingeschränkten Anforderungen", 160);
    // DatenApply stores BesondererGebTyp as the position of the checked button, 0 for the first
    // through 5 for RBHeizsystemAusserhalbGebaeude. With none checked, the value stays.
    RBTieraufzuchtsGebaeude = Knopf(g, "RBTieraufzuchtsGebaeude",
                                    "Betriebsgebäude für Zucht, Haltung oder Aufzucht von Tieren");
    RBOffeneBetriebsgebaeude =
        Knopf(g, "RBOffeneBetriebsgebaeude", "Betriebsgebäude, die lange offen gehalten werden");
    RBUnterirdischeBauten = Knopf(g, "RBUnterirdischeBauten", "Unterirdische Bauten");
    RBUnterglasanlagen = Knopf(g, "RBUnterglasanlagen", "Unterglasanlagen und Kulturräume");
    RBTraglufthallen = Knopf(g, "RBTraglufthallen", "Traglufthallen, Zelte und Behelfsbauten");
    RBHeizsystemAusserhalbGebaeude =
        Knopf(g, "RBHeizsystemAusserhalbGebaeude",
              "Heizungstechnische Anlagenteile befinden sich außerhalb des Gebäudes");

    // This page is only created; no control is placed on it.
    s = TabSheetAusnahmen = SeiteAnlegen("TabSheetAusnahmen", "Ausnahmen", "Ausnahmen, Härtefälle");

    s = TabSheetAussenwaende = SeiteAnlegen("TabSheetAussenwaende", "Außenwände");
    // CheckBox7 fills AWErsetzt, and the six boxes below fill MassnahmeAW[0] to [5] in the order
    // they appear here, so CheckBox67 lands in MassnahmeAW[3].
    CheckBox7 = Kasten(s, "CheckBox7", "Außenwände werden ersetzt bzw. erstmalig eingebaut");
    Abstand(s, 6);
    CheckBox64 = Kasten(s, "CheckBox64",
                        "Bekleidungen in Form von Platten oder Verschalungen "
                        "werden auf der Außenseite angebracht");
    CheckBox65 = Kasten(s, "CheckBox65", "Bekleidungen werden auf der Innenseite angebracht");
    CheckBox63 = Kasten(s, "CheckBox63", "Dämmschichten werden eingebaut");
    CheckBox67 =
        Kasten(s, "CheckBox67", "Der Außenputz einer Wand mit U > 0,9 W/(m²K) wird erneuert");
    CheckBox66 = Kasten(s, "CheckBox66", "Ausfachungen von Fachwerkwänden werden erneuert");
    CheckBox68 = Kasten(s, "CheckBox68", "Hohlräume werden mit Dämmstoff verfüllt (Kerndämmung)");

    s = TabSheetDecken = SeiteAnlegen("TabSheetDecken", "Decken", "Dächer und Decken");
    // CheckBox9 and CheckBox12 fill DachSteilErsetzt and DachFlachErsetzt. The boxes in each group
    // fill MassnahmeDachSteil and MassnahmeDachFlach in creation order, with CheckBox73 as the
    // fourth steep-roof entry.
    CheckBox9 = Kasten(s, "CheckBox9", "Steildächer werden ersetzt oder erstmalig eingebaut");
    g = Gruppe(s, "Steildach", 110);
    CheckBox74 = Kasten(g, "CheckBox74", "Die Dachhaut wird ersetzt");
    CheckBox75 = Kasten(g, "CheckBox75", "Innenseitige Bekleidungen werden erneuert");
    CheckBox76 = Kasten(g, "CheckBox76", "Dämmschichten werden eingebaut");
    CheckBox73 = Kasten(g, "CheckBox73", "Zusätzliche Bekleidungen werden angebracht");
    CheckBox12 = Kasten(s, "CheckBox12", "Flachdächer werden ersetzt oder erstmalig eingebaut");
    g = Gruppe(s, "Flachdach", 88);
    CheckBox77 = Kasten(g, "CheckBox77", "Die Dachhaut wird ersetzt");
    CheckBox78 = Kasten(g, "CheckBox78", "Innenseitige Bekleidungen werden erneuert");
    CheckBox79 = Kasten(g, "CheckBox79", "Dämmschichten werden eingebaut");

    s = TabSheetAnfWD = SeiteAnlegen("TabSheetAnfWD", "Anf W+D",
                                     "Wände und Decken gegen unbeheizte Räume oder Erdreich");
    // CheckBox13 becomes WDErsetzt, and the five boxes below become MassnahmeWD[0] to [4].
    CheckBox13 = Kasten(s, "CheckBox13", "Decken und Wände werden ersetzt");
    Abstand(s, 6);
    CheckBox80 = Kasten(s, "CheckBox80", "Außenseitige Bekleidungen werden angebracht");
    CheckBox81 =
        Kasten(s, "CheckBox81", "Fußbodenaufbauten auf der beheizten Seite werden erneuert");
    CheckBox82 = Kasten(s, "CheckBox82", "Deckenbekleidungen auf der Kaltseite werden angebracht");
    CheckBox83 = Kasten(s, "CheckBox83", "Innenseitige Bekleidungen werden erneuert");
    CheckBox84 = Kasten(s, "CheckBox84", "Dämmschichten werden eingebaut");

    s = TabSheetFenster = SeiteAnlegen("TabSheetFenster", "Fenster");
    // The three boxes go to MassnahmeFenster in this order, so CheckBox69 is index 2.
    CheckBox70 =
        Kasten(s, "CheckBox70", "Das gesamte Bauteil wird ersetzt oder erstmalig eingebaut");
    CheckBox71 = Kasten(s, "CheckBox71", "Zusätzliche Vor- oder Innenfenster werden eingebaut");
    CheckBox69 = Kasten(s, "CheckBox69", "Die Verglasung wird ersetzt");

    s = TabSheetAussentueren = SeiteAnlegen("TabSheetAussentueren", "Außentüren");
    CheckBox72 = Kasten(s, "CheckBox72", "Außentüren werden erneuert");

    s = TabSheetVorhangfassaden = SeiteAnlegen("TabSheetVorhangfassaden", "Vorhangfassaden");
    CheckBox10 = Kasten(s, "CheckBox10", "Das gesamte Bauteil wird ersetzt");
    CheckBox11 = Kasten(s, "CheckBox11", "Die Füllung (Verglasung oder Paneele) wird ersetzt");

    s = TabSheetAenderung = SeiteAnlegen("TabSheetAenderung", "Änderung", "Wesentliche Änderung");
    // Stored as Kesselaustausch, which closes the block of measure bytes that DatenApply clears
    // and refills.
    CheckBox108 = Kasten(s, "CheckBox108",
                         "Es erfolgt ein Austausch eines Heizkessels oder die Umstellung der");
    Fortsetzung(s, "", "Heizungsanlage auf einen anderen Energieträger.");
    Abstand(s, 6);
    CBDreiAenderungen =
        Kasten(s, "CBDreiAenderungen",
               "Mindestens drei der vorausgegengenen Bauteiländerungen werden durchgeführt.");
    // Ticked by the page itself from the measures of the pages before.
    CBDreiAenderungen->SetEnabled(false);
    Abstand(s, 12);
    // It starts hidden, so the page first shows only the two boxes.
    LabelWesentlicheAenderung = Beschriftung(
        s, "Die Bedingungen für das Vorliegen einer wesentlichen Änderung sind erfüllt!", true);
    LabelWesentlicheAenderung->Name = "LabelWesentlicheAenderung";
    LabelWesentlicheAenderung->Hide();

    s = TabSheetEnergQual =
        SeiteAnlegen("TabSheetEnergQual", "Energ. Qual", "Energetische Qualität");
    Beschriftung(s, "Die energetische Qualität des Gebäudes wird mit den Einstellungen dieses "
                    "Abschnitts nachgewiesen.");

    s = TabSheetErweiterung =
        SeiteAnlegen("TabSheetErweiterung", "Erweiterung", "Bauliche Erweiterung");
    // Stored as Erweiterung30 and Erweiterung50Prozent.
    CBBaulicheErweiterung1 =
        Kasten(s, "CBBaulicheErweiterung1",
               "Das beheizte Gebäudevolumen wird um mindestens 30 m³ zusammenhängend erweitert");
    CBBaulicheErweiterung2 = Kasten(s, "CBBaulicheErweiterung2",
                                    "Das beheizte Gebäudevolumen wird um mehr als 50 % erweitert");
}
