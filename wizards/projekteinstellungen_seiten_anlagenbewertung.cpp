// Pages of the section "Anlagenbewertung nach DIN V 4701-10": the way of finding e_P, the
// Beiblatt 1 filter, the example plants, entered values and the pages of the table method.
#include "wizards/projekteinstellungen.h"
#include "wizards/wizard_rahmen.h"
#include "plant_tables/beispielanlagen.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

using namespace formulare;
using zodudovu::A;

namespace {

// Eleven carriers, indexed by position, with the own-fP entry last. kTraegerKurz drops the four
// district-heat entries, so one index names different carriers in the two lists. Example: index 5
// is fossil KWK district heat here but Strom-Mix there.
const std::vector<const char*> kTraegerLang = {
    "Heizöl EL",
    "Erdgas H",
    "Flüssiggas",
    "Steinkohle",
    "Braunkohle",
    "Nah-/Fernwärme aus KWK: Fossiler Brennstoff",
    "Nah-/Fernwärme aus KWK: Erneuerbarer Brennstoff",
    "Nah-/Fernwärme aus Heizwerken: Fossiler Brennstoff",
    "Nah-/Fernwärme aus Heizwerken: Erneuerbarer Brennstoff",
    "Strom-Mix",
    "Eigene Angabe des Primärenergiefaktors fP"};
const std::vector<const char*> kTraegerKurz = {"Heizöl EL",
                                               "Erdgas H",
                                               "Flüssiggas",
                                               "Steinkohle",
                                               "Braunkohle",
                                               "Strom-Mix",
                                               "Eigene Angabe des Primärenergiefaktors fP"};
// The head of several lists built with Mit. The boilers keep indices 0 to 4 in each list built
// from it, and the added entries start at 5.
const std::vector<const char*> kKessel = {"Konstanttemperaturkessel (alle Systemtemperaturen)",
                                          "Niedertemperaturkessel (alle Systemtemperaturen)",
                                          "Brennwertkessel 70/55°C", "Brennwertkessel 55/45°C",
                                          "Brennwertkessel 35/28°C"};

// A whole number with points between the thousands: "10.000".
std::string Ganzzahl(double x) {
    // std::lround rounds halves away from zero before the digits are grouped, so 2.5 becomes "3".
    std::string t = std::to_string(std::lround(x));
    // Inserts from the right end leftwards in steps of three. Each insert lands left of the digits
    // already grouped, so the positions still to come stay valid. Example: 1234567 has size 7,
    // gets points at 4 then 1, and becomes 1.234.567. 10000 gets one point at 2 and becomes
    // 10.000. 999 gets none.
    for (int i = int(t.size()) - 3; i > 0; i -= 3) {
        t.insert(std::size_t(i), ".");
    }
    return t;
}

// What the example plants' tables span (UTF-8), read from the tables the program looks e_P up
// in: plants whose tables span the same areas share a line.
std::string BeispielanlagenBereichText() {
    // The heat-demand range comes first. The area ranges of the plants follow, one line per
    // distinct range.
    const TTabellenbereich q = TBeispielanlagen::q_hBereich();
    std::string t = "eP ist definiert für einen spezifischen Heizwärmebedarf von " +
                    Ganzzahl(q.von) + " bis " + Ganzzahl(q.bis) +
                    " kWh/(m²a) und für eine Nutzfläche von";
    // One distinct area range with the 1-based numbers of the plants that share it.
    struct TGruppe {
        TTabellenbereich a;
        std::vector<int> anlagen;
    };
    std::vector<TGruppe> gruppen;
    for (int k = 0; k < TBeispielanlagen::AnzahlAnlagen; ++k) {
        const TTabellenbereich a = TBeispielanlagen::A_NBereich(k);
        // Ranges are grouped only when both von and bis compare exactly equal. Groups keep the
        // order in which their ranges first appear.
        auto g = std::find_if(gruppen.begin(), gruppen.end(), [&](const TGruppe& x) {
            return x.a.von == a.von && x.a.bis == a.bis;
        });
        if (g == gruppen.end()) {
            // Stores k + 1 so the text counts plants from 1, as in "Anlage 1".
            gruppen.push_back({a, {k + 1}});
        } else {
            g->anlagen.push_back(k + 1);
        }
    }
    // With AnzahlAnlagen at 0 no group exists, and the text ends right after the words on the
    // usable area.
    for (std::size_t i = 0; i < gruppen.size(); ++i) {
        const TGruppe& g = gruppen[i];
        t += "\n" + Ganzzahl(g.a.von) + " bis " + Ganzzahl(g.a.bis) + " m² (" +
             (g.anlagen.size() == 1 ? "Anlage " : "Anlagen ");
        for (std::size_t k = 0; k < g.anlagen.size(); ++k) {
            if (k > 0) {
                // Joins the numbers with commas and " und " before the last. Example: {1, 2, 5}
                // becomes "Anlagen 1, 2 und 5", while a lone {6} becomes "Anlage 6".
                t += k + 1 == g.anlagen.size() ? " und " : ", ";
            }
            t += std::to_string(g.anlagen[k]);
        }
        // Every group line but the last ends with "),", and the last ends with ").".
        t += i + 1 == gruppen.size() ? ")." : "),";
    }
    return t;
}

// Width of the wide controls of a page.
constexpr int kBreiteSeite = 640;

// Takes the list by value and returns the extended copy, so the constant lists are never changed.
// Nested calls append in order from the innermost outwards.
std::vector<const char*> Mit(std::vector<const char*> a, const char* b) {
    a.push_back(b);
    return a;
}

// The six example plants: title, then heating, hot water and ventilation by stage.
struct TBeispielanlage {
    const char* titel;
    const char* heizung[4];  // Übergabe, Speicherung, Verteilung, Erzeugung
    const char* tww[3];      // Speicherung, Verteilung, Erzeugung
    const char* lueftung[3]; // Übergabe, Verteilung, Erzeugung
};

// Entry k is plant k + 1, in the same order as the items of CBAnlagen and the members
// RichEditAnlage1 to RichEditAnlage6. A "-" marks a stage the plant does not have. Plant 6's title
// carries a line break, while its list item stays on one line.
const TBeispielanlage kBeispielanlagen[6] = {
    {"Anlage 1 - Niedertemperaturkessel mit gebäudezentraler Trinkwassererwärmung",
     {"Radiatoren mit Thermostatventil 1K", "-",
      "max. Vorlauf-/Rücklauftemp. 70°C/55°C, horiz. Verteilung außerhalb der thermischen "
      "Hülle, vertikale Stränge innenliegend, geregelte Pumpe",
      "Niedertemperaturkessel außerhalb der thermischen Hülle"},
     {"indirekt beheizter Speicher außerhalb der thermischen Hülle",
      "horizontale Verteilung außerhalb der thermischen Hülle, mit Zirkulation",
      "zentral, Niedertemperaturkessel"},
     {"-", "-", "-"}},
    {"Anlage 2 - Brennwertkessel mit gebäudezentraler Trinkwassererwärmung",
     {"Radiatoren mit Thermostatventil 1K", "-",
      "max. Vorlauf-/Rücklauftemp. 55°C/45°C, horiz. Verteilung außerhalb der thermischen "
      "Hülle, vertikale Stränge innenliegend, geregelte Pumpe",
      "Brennwertkessel außerhalb der thermischen Hülle"},
     {"indirekt beheizter Speicher außerhalb der thermischen Hülle",
      "horizontale Verteilung außerhalb der thermischen Hülle, mit Zirkulation",
      "zentral, Brennwertkessel"},
     {"-", "-", "-"}},
    {"Anlage 3 - Brennwertkessel und solar unterstützte Trinkwassererwärmung",
     {"Radiatoren mit Thermostatventil 1K", "-",
      "Aufstellung innerhalb der thermischen Hülle, Stränge innenliegend, 55°C/45°C, geregelte "
      "Pumpe",
      "Brennwertkessel, Gas, Aufstellung innerhalb der thermischen Hülle"},
     {"indirekt beheizter Speicher, Aufstellung innerhalb der thermischen Hülle",
      "gebäudezentral, ohne Zirkulation, horizontale Verteilung innerhalb der thermischen Hülle",
      "Brennwertkessel und Solaranlage"},
     {"-", "-", "-"}},
    {"Anlage 4 - Brennwertkessel und Lüftungsanlage mit Wärmerückgewinnung",
     {"Radiatoren mit Thermostatventil 1K", "-",
      "max. Vorlauf-/Rücklauftemp. 55°C/45°C, horiz. Verteilung innerhalb der thermischen "
      "Hülle, vertikale Stränge innenliegend, geregelte Pumpe",
      "Brennwertkessel innerhalb der thermischen Hülle"},
     {"indirekt beheizter Speicher innerhalb der thermischen Hülle",
      "horizontale Verteilung innerhalb der thermischen Hülle, mit Zirkulation",
      "zentral, Brennwertkessel"},
     {"Lüftungsanlage mit Lufttemperaturen kleiner 20°C",
      "zentrale Zu- und Abluftanlage, Luftwechsel 0,4/h, DC-Ventilatoren",
      "Wärmerückgewinnung 80%"}},
    {"Anlage 5 - Wärmepumpe mit gebäudezentraler Trinkwassererwärmung",
     {"Flächenheizung mit Einzelraumregelung 2K", "Pufferspeicher außerhalb der thermischen Hülle",
      "max. Vorlauf-/Rücklauftemp. 35°C/28°C, horiz. Verteilung außerhalb der thermischen "
      "Hülle, vertikale Stränge innenliegend, geregelte Pumpe",
      "Sole/Wasser-Wärmepumpe außerhalb der thermischen Hülle"},
     {"indirekt beheizter Speicher außerhalb der thermischen Hülle",
      "horizontale Verteilung innerhalb der thermischen Hülle, keine Zirkulation",
      "zentral, Sole/Wasser-Wärmepumpe"},
     {"-", "-", "-"}},
    {"Anlage 6 - Dezentrale elektrische Direktheizung mit Lüftungsanlage,\n"
     "dezentrale Trinkwassererwärmung",
     {"Direktheizung", "-", "-", "dezentrale elektrische Direktheizung"},
     {"-", "-", "wohnungszentral, elektrischer Durchlauferhitzer"},
     {"Luftauslässe im Außenwandbereich, ohne Einzelraumregelung, mit zentraler Vorregelung",
      "innerhalb der thermischen Hülle, zentrale Zu- und Abluftanlage, Luftwechsel 0,6/h, "
      "DC-Ventilatoren",
      "Abluft/Zuluft Wärmepumpe mit Wärmeüberträger innerhalb der thermischen Hülle, "
      "Wärmerückgewinnung 60%"}},
};

// The plain text of an example plant: title, ruled line, the three blocks between ruled lines.
std::string BeispielanlageText(const TBeispielanlage& a) {
    // The same 60-underscore ruler goes under the title and between the three blocks.
    const std::string linie(60, '_');
    std::string t = std::string(a.titel) + "\n" + linie + "\nHeizung:\n";
    // Hot water reuses stufenH from index 1, because its three stages are storage, distribution
    // and generation. Example: tww[0] is printed after "Speicherung: ".
    const char* const stufenH[] = {"Übergabe: ", "Speicherung: ", "Verteilung: ", "Erzeugung: "};
    for (int i = 0; i < 4; ++i) {
        t += std::string(stufenH[i]) + a.heizung[i] + "\n";
    }
    t += linie + "\nTWW:\n";
    for (int i = 0; i < 3; ++i) {
        t += std::string(stufenH[i + 1]) + a.tww[i] + "\n";
    }
    t += linie + "\nLüftung:\n";
    const char* const stufenL[] = {"Übergabe: ", "Verteilung: ", "Erzeugung: "};
    for (int i = 0; i < 3; ++i) {
        // The last ventilation line gets no line break, so the text ends without an empty line.
        t += std::string(stufenL[i]) + a.lueftung[i] + (i < 2 ? "\n" : "");
    }
    return t;
}

// The control is created with owner and placed on p. Only its bounds are set, so it does not move
// the running position of the page; callers give it a y of their own.
formulare::TRichEdit* Reichtext(formulare::TComponent* owner, formulare::TWinControl* p,
                                const char* name, int x, int y, int w, int h) {
    auto* r = new formulare::TRichEdit(owner);
    r->Name = name;
    r->SetParent(p);
    r->SetBounds(x, y, w, h);
    r->SetReadOnly(true);
    r->SetScrollBars(formulare::TScrollStyle::ssBoth);
    r->SetWordWrap(true);
    return r;
}

} // namespace

// Creates the pages of this section in the order listed and stores each page and control in its
// form member. Controls made by the helpers go one under another at a running position per page,
// read and set through Y(s) and shifted by Abstand. The three calls at the end must follow all of
// this, since they work on the members created here.
void TFormProjekteinstellungen::SeitenAnlagenbewertungAnlegen() {
    // The chained assignment stores the page in its member and in s at once. This pattern repeats
    // for each page below.
    TTabSheet* s = TabSheetErlaeuterungEP =
        SeiteAnlegen("TabSheetErlaeuterungEP", "Primärenergiebezogene Anlagenaufwandszahl eP");
    Beschriftung(s, "Die Anlagenaufwandszahl eP beschreibt das Verhältnis der von der Anlage "
                    "aufgenommenen Primärenergie zu der von ihr abgegebenen Nutzwärme. Auf den "
                    "folgenden Seiten wählen Sie, wie eP nach DIN V 4701-10 ermittelt wird.");

    s = TabSheetAufwandszahlen01 = SeiteAnlegen("TabSheetAufwandszahlen01", "Aufwandszahlen01",
                                                "Ermittlung der Anlagenaufwandszahl eP");
    // The item index is not the printed number: "1a" is item 0 and "1b" is item 1. From "2." on,
    // the index matches the printed number.
    RGVerfahrenEP =
        Auswahl(s, "RGVerfahrenEP", "Verfahren",
                {"1a. Diagrammverfahren - 71 vordefinierte Anlagen nach Bbl. 1 zu DIN V 4701-10",
                 "1b. Diagrammverfahren - 6 vordefinierte Anlagen nach  DIN V 4701-10 C.5",
                 "2. Tabellenverfahren - Ermittlung von Kennzahlen", "3. Direkte Eingabe",
                 "4. Anlagenaufwandszahl anpassen"});

    s = TabSheetTabV1 = SeiteAnlegen("TabSheetTabV1", "TabV1", "Heizwärmebedarf für eP");
    RGHeizwaermebedarf = Auswahl(s, "RGHeizwaermebedarf", "Heizwärmebedarf",
                                 {"nach den gewählten Einstellungen (Standardeinstellung)",
                                  "immer nach dem vereinfachten Verfahren, Heizperiode = 185 d/a",
                                  "direkte Eingabe von Nutzfläche und Jahres-Heizwärmebedarf"});
    TGroupBox* g = GroupBoxNachtabschaltung = Gruppe(s, "Nachtabschaltung", 52);
    // Gruppe is called without a name, so the name is set on the returned group.
    g->Name = "GroupBoxNachtabschaltung";
    CheckBoxNachtabschaltung =
        Kasten(g, "CheckBoxNachtabschaltung",
               "Nachtabschaltung zur Berechnung von eP nicht berücksichtigen");
    // The direct input takes the place of the night set-back when it is chosen.
    g = GroupBoxDirekteEingabe = Gruppe(s, "Direkte Eingabe", 80);
    g->Name = "GroupBoxDirekteEingabe";
    EditTabNutzflaeche = Zahl(g, "EditTabNutzflaeche", "Nutzfläche A_N", "m²");
    EditTabWaermebedarf =
        Zahl(g, "EditTabWaermebedarf", "Spezifischer Jahres-Heizwärmebedarf", "kWh/(m²a)");
    // The direct-input group is hidden when created.
    GroupBoxDirekteEingabe->Hide();

    s = TabSheetHABeiblatt =
        SeiteAnlegen("TabSheetHABeiblatt", "HABeiblatt", "Anlagen nach Beiblatt 1");
    {
        // Two columns of groups, one item a line, so that the long items are read whole: the
        // heating on the left, solar, ventilation and arrangement on the right.
        const int oben = Y(s);
        // Moves a group already created by Auswahl into a column at x = links and y, with its own
        // height. It then advances that column's y by the height plus 6.
        auto spalte = [&](TRadioGroup* g, int links, int breite, int& y) {
            g->SetBounds(links, y, breite, g->Height());
            y += g->Height() + 6;
        };
        RGBblHeizsystem =
            Auswahl(s, "RGBblHeizsystem", "Heizsystem",
                    {"alle", "Gas/Öl: Niedertemperatur-Kessel", "Gas/Öl: Brennwertkessel",
                     "Strom: Wärmepumpe", "Strom: Elektroheizung", "Fern- und Nahwärme"});
        RGBblWaermeuebergabe = Auswahl(s, "RGBblWaermeuebergabe", "Wärmeübergabe an den Raum",
                                       {"alle", "freie Heizflächen (z.B. Heizkörper)",
                                        "integrierte Heizflächen (z.B. Fußbodenhzg)",
                                        "Elektroheizung", "Lüftungsheizung"});
        RGBblTWW = Auswahl(s, "RGBblTWW", "Trinkwarmwasser", {"alle", "zentral", "dezentral"}, 3);
        RGBblSolaranlagen =
            Auswahl(s, "RGBblSolaranlagen", "Solaranlagen",
                    {"alle", "ohne solare Unterstützung",
                     "solare Unterstützung der Trinkwarmwasserbereitung",
                     "solare Unterstützung der Trinkwarmwasserbereitung und Heizung"});
        RGBblLueftungsanlagen =
            Auswahl(s, "RGBblLueftungsanlagen", "Lüftungsanlagen",
                    {"alle", "ohne Lüftungsanlage", "Abluftanlage mit/ohne Wärmepumpe",
                     "Zu-/Abluftanlage ausschließlich mit Wärmerückgewinnung",
                     "Zu-/Abluftanlage mit Wärmepumpe und ggf. mit Wärmerückgewinnung"});
        RGBblAnordnung = Auswahl(s, "RGBblAnordnung", "Anordnung der zentralen Komponenten",
                                 {"alle", "überwiegend außerhalb der thermisch gedämmten Hülle",
                                  "überwiegend innerhalb der thermisch gedämmten Hülle"});
        // The left column starts at 16 and is 248 wide. The right column starts at 16 + 248 + 8 =
        // 272 and is 640 − 248 − 8 = 384 wide, so both end at 656 = 16 + 640.
        const int breiteLinks = 248;
        int yLinks = oben;
        int yRechts = oben;
        spalte(RGBblHeizsystem, 16, breiteLinks, yLinks);
        spalte(RGBblWaermeuebergabe, 16, breiteLinks, yLinks);
        spalte(RGBblTWW, 16, breiteLinks, yLinks);
        spalte(RGBblSolaranlagen, 16 + breiteLinks + 8, kBreiteSeite - breiteLinks - 8, yRechts);
        spalte(RGBblLueftungsanlagen, 16 + breiteLinks + 8, kBreiteSeite - breiteLinks - 8,
               yRechts);
        spalte(RGBblAnordnung, 16 + breiteLinks + 8, kBreiteSeite - breiteLinks - 8, yRechts);
        // Resumes below the taller column, with 4 more, so the count line does not overlap either
        // column.
        Y(s) = std::max(yLinks, yRechts) + 4;
    }
    {
        TLabel* l = Beschriftung(s, "Anzahl der gefundenen Anlagen:");
        l->SetWidth(200);
        // Steps the running position back up by 19 so the count shows on the line of its caption.
        // The count is placed 205 to the right of the 200-wide caption.
        Abstand(s, -19);
        LabelAnzahlAnlagenBeiblatt1 = Beschriftung(s, "");
        LabelAnzahlAnlagenBeiblatt1->Name = "LabelAnzahlAnlagenBeiblatt1";
        LabelAnzahlAnlagenBeiblatt1->SetLeft(l->Left() + 205);
        LabelAnzahlAnlagenBeiblatt1->SetWidth(60);
    }

    s = TabSheetHABeiblatt2 =
        SeiteAnlegen("TabSheetHABeiblatt2", "HABeiblatt2", "Auswahl der Anlage nach Beiblatt 1");
    // Created with no items.
    ComboBoxAnlagenAuswahl = Liste(s, "ComboBoxAnlagenAuswahl", "Anlage", {});
    ComboBoxAnlagenAuswahl->SetWidth(kBreiteSeite);
    // Placed 4 below the list's running position. Reichtext does not advance Y(s).
    RichEditTWW = Reichtext(this, s, "RichEditTWW", 16, Y(s) + 4, kBreiteSeite, 380);

    s = TabSheetAufwandszahlen02 = SeiteAnlegen("TabSheetAufwandszahlen02", "Aufwandszahlen02",
                                                "Anlagen nach DIN V 4701-10 C.5");
    CBAnlagen =
        Liste(s, "CBAnlagen", "Anlage",
              {"Anlage 1 - Niedertemperaturkessel mit gebäudezentraler Trinkwassererwärmung",
               "Anlage 2 - Brennwertkessel mit gebäudezentraler Trinkwassererwärmung",
               "Anlage 3 - Brennwertkessel und solar unterstützte Trinkwassererwärmung",
               "Anlage 4 - Brennwertkessel und Lüftungsanlage mit Wärmerückgewinnung",
               "Anlage 5 - Wärmepumpe mit gebäudezentraler Trinkwassererwärmung",
               "Anlage 6 - Dezentrale elektrische Direktheizung mit Lüftungsanlage, dezentrale "
               "Trinkwassererwärmung"});
    {
        // Fixed bounds put the range text at the left of the page, beside the plant texts at x =
        // 260.
        TLabel* l = Beschriftung(s, BeispielanlagenBereichText().c_str());
        l->Name = "LabelBereichC5";
        l->SetBounds(16, 94, 230, 160);
        // Holding the addresses of the six members lets one loop both store each new control and
        // use it.
        TRichEdit** const felder[6] = {&RichEditAnlage1, &RichEditAnlage2, &RichEditAnlage3,
                                       &RichEditAnlage4, &RichEditAnlage5, &RichEditAnlage6};
        for (int k = 0; k < 6; ++k) {
            const std::string name = "RichEditAnlage" + std::to_string(k + 1);
            // All six share one rectangle and are hidden right after they are filled, so none
            // shows when the page is built.
            TRichEdit* r = *felder[k] = Reichtext(this, s, name.c_str(), 260, 94, 410, 324);
            r->SetText(A(BeispielanlageText(kBeispielanlagen[k]).c_str()));
            r->Hide();
        }
    }

    s = TabSheetAufwandszahlen03 =
        SeiteAnlegen("TabSheetAufwandszahlen03", "Aufwandszahlen03", "Direkte Eingabe von eP");
    EditeP = Zahl(s, "EditeP", "Anlagenaufwandszahl eP");
    Beschriftung(s, "Beschreibung der Anlage");
    MemoBeschreibungAnlage_eP = Memo(s, "MemoBeschreibungAnlage_eP", 999, 200);

    s = TabSheetAufwandszahlen04 = SeiteAnlegen("TabSheetAufwandszahlen04", "Aufwandszahlen04",
                                                "Direkte Eingabe der Primärenergie");
    EditqP = Zahl(s, "EditqP", "Heizung: Primärenergie", "kWh/(m²a)");
    EditqHEP = Zahl(s, "EditqHEP", "Heizung: Hilfsenergie (primär)", "kWh/(m²a)");
    EditqTWP = Zahl(s, "EditqTWP", "Trinkwarmwasser: Primärenergie", "kWh/(m²a)");
    EditqTWHEP = Zahl(s, "EditqTWHEP", "Trinkwarmwasser: Hilfsenergie (primär)", "kWh/(m²a)");
    EditqLP = Zahl(s, "EditqLP", "Lüftung: Primärenergie", "kWh/(m²a)");
    EditqLHEP = Zahl(s, "EditqLHEP", "Lüftung: Hilfsenergie (primär)", "kWh/(m²a)");
    MemoBeschreibungAnlage_qP = Memo(s, "MemoBeschreibungAnlage_qP", 999, 120);

    s = TabSheetAufwandszahlen05 = SeiteAnlegen("TabSheetAufwandszahlen05", "Aufwandszahlen05",
                                                "Anlagenaufwandszahl anpassen");
    RGePAnpassen = Auswahl(s, "RGePAnpassen", "Anpassen",
                           {"Höchstwert genau einhalten", "60 kWh/m²", "40 kWh/m²"});
    EditAbweichung_QP =
        Zahl(s, "EditAbweichung_QP", "Prozentuale Abweichung vom Anforderungswert", "%");

    s = TabSheetTabellenverfahren = SeiteAnlegen("TabSheetTabellenverfahren", "Tabellenverfahren");
    CheckBoxHeizungsanlage = Kasten(s, "CheckBoxHeizungsanlage", "Heizungsanlage");
    CheckBoxTrinkwasser = Kasten(s, "CheckBoxTrinkwasser", "Anlage zur Trinkwassererwärmung");
    CheckBoxLueftungsanlage = Kasten(s, "CheckBoxLueftungsanlage", "Wohnungslüftungsanlage");
    Abstand(s, 8);
    // An 8-pixel gap sets this box apart from the three plant boxes above.
    CheckBoxPEFaktorStrom =
        Kasten(s, "CheckBoxPEFaktorStrom",
               "Diese Regelung anwenden, wenn die Voraussetzungen dafür gegeben sind.");

    s = TabSheetHeizung1 = SeiteAnlegen("TabSheetHeizung1", "Heizung1", "Heizung: Übergabe");
    RGHASystem = Auswahl(s, "RGHASystem", "Heizungssystem",
                         {"Wasserheizung: Freie Heizflächen",
                          "Wasserheizung: Integrierte Heizflächen (z.B. Fußbodenheizung)",
                          "Elektroheizung: Direktheizung", "Elektroheizung: Speicherheizung"});
    RGHAAnordnung = Auswahl(s, "RGHAAnordnung", "Anordnung",
                            {"... im Außenwandbereich", "... im Innenwandbereich"}, 2);
    CheckBoxHALuftumwaelzung =
        Kasten(s, "CheckBoxHALuftumwaelzung", "System mit Ventilator zur Luftumwälzung");
    RGHARegelung1 = Auswahl(s, "RGHARegelung1", "Regelung",
                            {"P-Regler mit Auslegungsproportionalbereich: 2 Kelvin",
                             "P-Regler mit Auslegungsproportionalbereich: 1 Kelvin",
                             "elektronische Regeleinrichtung",
                             "elektronische Regeleinrichtung mit Optimierungsfunktion"});
    // The three control groups share one place; the heating system chooses the one shown.
    const int yRegelung = RGHARegelung1->Top();
    RGHARegelung2 = Auswahl(s, "RGHARegelung2", "Regelung",
                            {"Einzelraumregelung mit Zweipunktregler Schaltdifferenz 2 Kelvin",
                             "Einzelraumregelung mit Zweipunktregler Schaltdifferenz 1 Kelvin",
                             "elektronische Regeleinrichtung",
                             "elektronische Regeleinrichtung mit Optimierungsfunktion"});
    RGHARegelung2->SetTop(yRegelung);
    RGHARegelung2->Hide();
    RGHARegelung3 = Auswahl(s, "RGHARegelung3", "Regelung", {"Einzelraumregelung"});
    RGHARegelung3->SetTop(yRegelung);
    RGHARegelung3->Hide();

    s = TabSheetHeizung2 = SeiteAnlegen("TabSheetHeizung2", "Heizung2", "Heizung: Verteilung");
    CheckBoxHADezentraleSysteme =
        Kasten(s, "CheckBoxHADezentraleSysteme", "Dezentrales Heizleitungssystem");
    // One column: the items carry the mark of their table's values (TabellenwerteMarkieren).
    RGHAVerteilung =
        Auswahl(s, "RGHAVerteilung", "Horizontale Verteilung",
                {"... außerhalb der thermischen Hülle", "... innerhalb der thermischen Hülle"});
    RGHAStrang = Auswahl(s, "RGHAStrang", "Stränge", {"... außenliegend", "... innenliegend"}, 2);
    RGHAPumpe = Auswahl(s, "RGHAPumpe", "Pumpe", {"geregelt", "ungeregelt"}, 2);
    RGHASystemtemperatur = Auswahl(s, "RGHASystemtemperatur", "Systemtemperatur",
                                   {"Systemtemperatur 90/70°C     Spreizung 20 K",
                                    "Systemtemperatur 70/55°C     Spreizung 15 K",
                                    "Systemtemperatur 55/45°C     Spreizung 10 K",
                                    "Systemtemperatur 35/28°C     Spreizung 7 K"});

    s = TabSheetHeizung3 = SeiteAnlegen("TabSheetHeizung3", "Heizung3", "Heizung: Speicherung");
    CheckBoxHASpeicherungVorhanden =
        Kasten(s, "CheckBoxHASpeicherungVorhanden",
               "Speicherung vorhanden (z.B. Pufferspeicher bei Wärmepumpenanlagen)");
    RGHASpeicher1 = Auswahl(s, "RGHASpeicher1", "Temperatur", {"55/45° C", "35/28° C"}, 2);
    RGHASpeicher2 =
        Auswahl(s, "RGHASpeicher2", "Aufstellung",
                {"... innerhalb der thermischen Hülle", "... außerhalb der thermischen Hülle"}, 2);
    CheckBoxHAReihenschaltung = Kasten(s, "CheckBoxHAReihenschaltung",
                                       "Reihenschaltung des Pufferspeichers im Verteilnetz");

    s = TabSheetHeizung4 = SeiteAnlegen("TabSheetHeizung4", "Heizung4", "Heizung: Erzeugung");
    // Holds 11 items: the five boilers at 0 to 4, the four heat pumps at 5 to 8, district heat at
    // 9 and electric heating at 10.
    ComboBoxHAGrundlast = Liste(s, "ComboBoxHAGrundlast", "Grundlast-Wärmeerzeuger",
                                Mit(Mit(Mit(Mit(Mit(Mit(kKessel, "Elektrowärmepumpe Wasser/Wasser"),
                                                    "Elektrowärmepumpe Erdreich/Wasser"),
                                                "Elektrowärmepumpe Luft/Wasser"),
                                            "Elektrowärmepumpe Abluft/Wasser (ohne WRG)"),
                                        "Fern- oder Nahwärme"),
                                    "Elektroheizung"));
    CheckBoxGrundlastRaumluftunabh =
        Kasten(s, "CheckBoxGrundlastRaumluftunabh",
               "Raumluftunabhängiger Wärmeerzeuger innerhalb der wärmegedämmten Hülle");
    // The base load uses the long carrier list, but the peak load, the ventilation heat pump and
    // the heating coil use the short one, so the same index can name different carriers.
    ComboBoxHAEnergieGrundlast =
        Liste(s, "ComboBoxHAEnergieGrundlast", "Energieträger", kTraegerLang);
    Edit_HA_fP = Zahl(s, "Edit_HA_fP", "fP");
    LabelHAHeizkreis = Beschriftung(s, "Heizkreistemperaturen bei Elektrowärmepumpen");
    LabelHAHeizkreis->Name = "LabelHAHeizkreis";
    ComboBoxHAHeizkreis = Liste(s, "ComboBoxHAHeizkreis", "", {"55/45°C", "35/28°C"});
    CheckBoxHASpitzenlast =
        Kasten(s, "CheckBoxHASpitzenlast", "Spitzenlast-Wärmeerzeuger vorhanden");
    LabelHASpitzenlast = Beschriftung(s, "Spitzenlast-Wärmeerzeuger");
    LabelHASpitzenlast->Name = "LabelHASpitzenlast";
    ComboBoxHASpitzenlast =
        Liste(s, "ComboBoxHASpitzenlast", "", Mit(kKessel, "elektrische Heizer"));
    CheckBoxSpitzenlastRaumluftunabh =
        Kasten(s, "CheckBoxSpitzenlastRaumluftunabh",
               "Raumluftunabhängiger Wärmeerzeuger innerhalb der wärmegedämmten Hülle");
    LabelHAEnergieSpitzenlast = Beschriftung(s, "Energieträger des Spitzenlast-Wärmeerzeugers");
    LabelHAEnergieSpitzenlast->Name = "LabelHAEnergieSpitzenlast";
    ComboBoxHAEnergieSpitzenlast = Liste(s, "ComboBoxHAEnergieSpitzenlast", "", kTraegerKurz);
    // Label445 receives a label created by Zahl and is named here. Label447 and Label448 below
    // follow the same pattern.
    Edit_HASpitzenlast_fP = Zahl(s, "Edit_HASpitzenlast_fP", "fP", "", &Label445);
    Label445->Name = "Label445";
    CheckBoxHASolar = Kasten(s, "CheckBoxHASolar", "Solare Heizungsunterstützung vorhanden");

    s = TabSheetTrinkwasser1 =
        SeiteAnlegen("TabSheetTrinkwasser1", "Trinkwasser1", "Trinkwarmwasser: Verteilung");
    RGTWWVerteilung = Auswahl(
        s, "RGTWWVerteilung", "Versorgung",
        {"Gebäudezentrale Trinkwarmwasserversorgung", "Dezentrale oder wohnungszentrale Systeme"},
        2);
    // Central and decentral supply share one place; the distribution chooses the one shown.
    g = GroupBoxTWWZentral = Gruppe(s, "Gebäudezentrale Versorgung", 196);
    g->Name = "GroupBoxTWWZentral";
    RGTWWZirkulation =
        Auswahl(g, "RGTWWZirkulation", "Zirkulation", {"mit Zirkulation", "ohne Zirkulation"}, 2);
    RGTWWVerteilung2 = Auswahl(
        g, "RGTWWVerteilung2", "Verteilung",
        {"Verteilung außerhalb thermischer Hülle", "Verteilung innerhalb thermischer Hülle"}, 2);
    CheckBoxTWWBegleitheizung = Kasten(g, "CheckBoxTWWBegleitheizung",
                                       "Elektrisch betriebene Rohrbegleitheizungen vorhanden");
    CheckBoxTWWInstallationswand =
        Kasten(g, "CheckBoxTWWInstallationswand",
               "Stichleitungen werden von einer gemeinsamen Installationswand in benachbarte "
               "Räume geführt");
    g = GroupBoxTWWDezentral =
        Gruppe(s, "Dezentrale oder wohnungszentrale Systeme: Anteil an der Nutzfläche", 136);
    g->Name = "GroupBoxTWWDezentral";
    {
        struct Zeile {
            TCheckBox** kasten;
            const char* kastenName;
            const char* text;
            TEdit** feld;
            const char* feldName;
            TLabel** prozent;
            const char* prozentName;
        };
        // Each row keeps a member's address beside its Name, so the loop can create, store and
        // name all three controls of a row.
        const Zeile zeilen[4] = {
            {&CheckBoxTWWDezentral1, "CheckBoxTWWDezentral1",
             "1 Raum, 1 Zapfstelle (z.B. Untertischgerät)", &EditTWWDezentral1, "EditTWWDezentral1",
             &Label331, "Label331"},
            {&CheckBoxTWWDezentral2, "CheckBoxTWWDezentral2",
             "1 Raum, mehrere Zapfstellen (z.B. Badezimmer)", &EditTWWDezentral2,
             "EditTWWDezentral2", &Label332, "Label332"},
            {&CheckBoxTWWDezentral3, "CheckBoxTWWDezentral3",
             "2 Räume mit gemeinsamer Installationswand", &EditTWWDezentral3, "EditTWWDezentral3",
             &Label333, "Label333"},
            {&CheckBoxTWWDezentral4, "CheckBoxTWWDezentral4",
             "Wohnungszentrale Trinkwarmwasser-Versorgung", &EditTWWDezentral4, "EditTWWDezentral4",
             &Label334, "Label334"},
        };
        // Each row: the box, its share and the "%" beside it on one line.
        for (const Zeile& z : zeilen) {
            TCheckBox* c = *z.kasten = Kasten(g, z.kastenName, z.text);
            // The box is 380 wide, leaving room on its line for the share field.
            c->SetWidth(380);
            // Steps the running position back up by 22 so the share field and its "%" sit on the
            // box's line rather than below it.
            Abstand(g, -22);
            // Zahl's caption label is received only to be hidden, since the box text already names
            // the row. The "%" label goes into the form member through z.prozent.
            TLabel* leer = nullptr;
            *z.feld = Zahl(g, z.feldName, "", "%", &leer, z.prozent);
            leer->Hide();
            (*z.prozent)->Name = z.prozentName;
        }
    }

    s = TabSheetTrinkwasser2 =
        SeiteAnlegen("TabSheetTrinkwasser2", "Trinkwasser2", "Trinkwarmwasser: Speicherung");
    CheckBoxTWWSpeicherVorhanden = Kasten(s, "CheckBoxTWWSpeicherVorhanden", "Speicher vorhanden");
    RGTWWSpeicherung1 = Auswahl(s, "RGTWWSpeicherung1", "Aufstellung",
                                {"Aufstellung innerhalb der thermischen Hülle",
                                 "Aufstellung außerhalb der thermischen Hülle"});
    RGTWWSpeicherung2 = Auswahl(s, "RGTWWSpeicherung2", "Speicher",
                                {"Indirekt beheizter Speicher", "Elektro-Nachtspeicher",
                                 "Elektro-Tagesspeicher", "1 Elektro Kleinspeicher je 80 m²",
                                 "Bivalenter Solarspeicher", "Gasbeheizter Trinkwasserspeicher"},
                                2);
    CheckBoxTWWUmwaelzpumpe = Kasten(s, "CheckBoxTWWUmwaelzpumpe",
                                     "Umwälzpumpe ist ein fester Bestandteil des Wärmeerzeugers");

    s = TabSheetTrinkwasser3 =
        SeiteAnlegen("TabSheetTrinkwasser3", "Trinkwasser3", "Trinkwarmwasser: Erzeugung");
    CheckBoxTWWSolar = Kasten(s, "CheckBoxTWWSolar", "Solare Trinkwassererwärmung vorhanden");
    RGTWWSolaraufstellung =
        Auswahl(s, "RGTWWSolaraufstellung", "Aufstellung",
                {"innerhalb der thermischen Hülle (Speicher und Verteilleitungen)",
                 "außerhalb der thermischen Hülle (Speicher und Verteilleitungen)"});
    RGTWWSolarZirkulation = Auswahl(s, "RGTWWSolarZirkulation", "Zirkulation",
                                    {"mit Zirkulation", "ohne Zirkulation"}, 2);
    CheckBoxTWWSolarNachheizung =
        Kasten(s, "CheckBoxTWWSolarNachheizung",
               "Solarspeicher mit elektrischer Nachheizung des Bereitschaftsteils (Heizstab)");
    ComboBoxTWWGrundheizung =
        Liste(s, "ComboBoxTWWGrundheizung", "Grundheizung",
              {"Gas/Ölkessel", "Fern- und Nahwärme", "Dezentrale KWK",
               "El. Heizungs-Wärmepumpe (ohne elektrische Ergänzungsheizung)",
               "El. Heizungs-Wärmepumpe (mit elektrische Ergänzungsheizung)",
               "Elektro-Trinkwasser-Wärmepumpe", "Elektro-Tagesspeicher (Wohnungszentral)",
               "Durchlauferhitzer ohne dezentralen Kleinspeicher",
               "Durchlauferhitzer und dezentraler Kleinspeicher", "Gas-Speicherwassererwärmer"});
    LabelTWWHeizkessel = Beschriftung(s, "Verfeinerte Auswahl");
    LabelTWWHeizkessel->Name = "LabelTWWHeizkessel";
    ComboBoxTWWHeizkessel =
        Liste(s, "ComboBoxTWWHeizkessel", "",
              {"Konstanttemperaturkessel (Öl und Gas)", "Niedertemperaturkessel", "Brennwertkessel",
               "Kombikessel NT", "Kombikessel Brennwert"});
    // The three refinements share one place.
    const int yVerfeinert = ComboBoxTWWHeizkessel->Top();
    ComboBoxTWWElektro1 =
        Liste(s, "ComboBoxTWWElektro1", "",
              {"Heizungswärmepumpe: Wasser/Wasser", "Heizungswärmepumpe: Erdreich/Wasser",
               "Heizungswärmepumpe: Luft/Wasser", "Heizungswärmepumpe: Abluft/Wasser"});
    ComboBoxTWWElektro1->SetTop(yVerfeinert);
    ComboBoxTWWElektro1->Hide();
    ComboBoxTWWElektro2 =
        Liste(s, "ComboBoxTWWElektro2", "",
              {"Trinkwasserwärmepumpe: Abluft", "Trinkwasserwärmepumpe: Abluft/Zuluft ohne WÜT",
               "Trinkwasserwärmepumpe: Abluft/Zuluft mit WÜT, n'_WRG = 0,6",
               "Trinkwasserwärmepumpe: Abluft/Zuluft mit WÜT, n'_WRG = 0,8",
               "Trinkwasserwärmepumpe: Kellerluft"});
    ComboBoxTWWElektro2->SetTop(yVerfeinert);
    ComboBoxTWWElektro2->Hide();
    // Moves the running position up by 56 before the energy-carrier list, so it follows right
    // under the shared place of the refinement lists.
    Abstand(s, -56);
    ComboBoxTWWEnergietraeger =
        Liste(s, "ComboBoxTWWEnergietraeger", "Energieträger der Grundheizung", kTraegerLang);
    Edit_TWW_fP = Zahl(s, "Edit_TWW_fP", "fP");

    s = TabSheetLAnlagen1 =
        SeiteAnlegen("TabSheetLAnlagen1", "LAnlagen1", "Wohnungslüftung: Übergabe und Verteilung");
    RGLASystem = Auswahl(s, "RGLASystem", "System",
                         {"Wohnungslüftungsanlagen mit Lufttemperaturen > 20°C",
                          "Wohnungslüftungsanlagen mit Lufttemperaturen < 20°C"});
    RGLALuftauslass = Auswahl(s, "RGLALuftauslass", "Luftauslässe",
                              {"Anordnung der Luftauslässe überwiegend im Außenwandbereich",
                               "Anordnung der Luftauslässe überwiegend im Innenwandbereich"});
    RGLATemperaturregelung =
        Auswahl(s, "RGLATemperaturregelung", "Temperaturregelung",
                {"mit Einzelraumregelung", "ohne Einzelraumregelung, mit zentraler Vorregelung",
                 "ohne Einzelraumregelung, ohne zentraler Vorregelung"});
    CBLAVerteilungsverluste = Liste(
        s, "CBLAVerteilungsverluste", "Wärmeerzeuger für die Verteilungsverluste",
        {"ohne Wärmeerzeuger", "dezentrale Lüftungsgeräte",
         "Wärmerückgewinnung durch WÜT, Wärmebereitstellungsgrad 0,6",
         "Wärmerückgewinnung durch WÜT, Wärmebereitstellungsgrad 0,8",
         "Zuluft/Abluft-Wärmepumpe ohne WÜT, AC-Ventilatoren",
         "Zuluft/Abluft-Wärmepumpe, Wärmebereitstellungsgrad 0,6, AC-Ventilatoren",
         "Zuluft/Abluft-Wärmepumpe, Wärmebereitstellungsgrad 0,6, DC-Ventilatoren",
         "Heizregister, Auslegungstemperatur 35°C", "Heizregister, Auslegungstemperatur 45°C"});
    EditLAVerteilleitungen1 =
        Zahl(s, "EditLAVerteilleitungen1", "Leitungen außerhalb der Hülle im Dach", "%");
    EditLAVerteilleitungen2 =
        Zahl(s, "EditLAVerteilleitungen2", "Leitungen außerhalb der Hülle im Keller", "%");
    EditLAVerteilleitungen3 =
        Zahl(s, "EditLAVerteilleitungen3", "Leitungen innerhalb der Hülle", "%");

    s = TabSheetLAnlagen2 =
        SeiteAnlegen("TabSheetLAnlagen2", "LAnlagen2", "Wohnungslüftung: Erzeugung");
    RGLAWaermerueckgewinnung =
        Auswahl(s, "RGLAWaermerueckgewinnung", "Wärmerückgewinnung",
                {"ohne Wärmerückgewinnung durch Wärmeübertrager",
                 "mit Wärmerückgewinnung durch Wärmeübertrager, Wärmebereitstellungsgrad 0,6",
                 "mit Wärmerückgewinnung durch Wärmeübertrager, Wärmebereitstellungsgrad 0,8"});
    ComboBoxLAAbluftanlage = Liste(s, "ComboBoxLAAbluftanlage", "Abluftanlage",
                                   {"mit AC-Ventilator", "mit DC-Ventilator",
                                    "mit AC-Ventilator und mit Abluft/Wasser-WP",
                                    "mit DC-Ventilator und mit Abluft/Wasser-WP"});
    ComboBoxLAZuluftanlage =
        Liste(s, "ComboBoxLAZuluftanlage", "Zu-/Abluftanlage",
              {"Zentral, Wärmebereitstellungsgrad 0,6 und  AC-Ventilatoren",
               "Zentral, Wärmebereitstellungsgrad 0,6 und  DC-Ventilatoren",
               "Zentral, Wärmebereitstellungsgrad 0,8 und  DC-Ventilatoren",
               "Zentral, Wärmebereitstellungsgrad 0,6 und  AC-Ventilatoren, mit Abluft/Zuluft-WP",
               "Zentral, Wärmebereitstellungsgrad 0,6 und  DC-Ventilatoren, mit Abluft/Zuluft-WP",
               "Zentral, Wärmebereitstellungsgrad 0,8 und  AC-Ventilatoren, mit Abluft/Zuluft-WP",
               "Zentral, Wärmebereitstellungsgrad 0,8 und  DC-Ventilatoren, mit Abluft/Zuluft-WP",
               "Dezentral, Wärmebereitstellungsgrad 0,6"});
    // The air-change values are list texts with decimal commas. An item's index is its place in
    // this order, from 0 for 0,4 to 6 for 1,0.
    ComboBoxLALuftwechsel = Liste(s, "ComboBoxLALuftwechsel", "Luftwechsel [1/h]",
                                  {"0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "1,0"});

    s = TabSheetLAnlagen3 = SeiteAnlegen("TabSheetLAnlagen3", "LAnlagen3",
                                         "Wohnungslüftung: Wärmepumpe und Heizregister");
    CheckBoxLAWaermepumpe =
        Kasten(s, "CheckBoxLAWaermepumpe", "Zuluft-/Abluft Wärmepumpe vorhanden");
    RGLAWaermepumpe =
        Auswahl(s, "RGLAWaermepumpe", "Wärmepumpe",
                {"ohne Wärmeübertrager, AC-Ventilatoren", "0,6 - DC-Ventilatoren"}, 2);
    CheckBoxLAWaermepumpe2 =
        Kasten(s, "CheckBoxLAWaermepumpe2", "Nutzung der Wärmepumpe zur Trinkwassererwärmung");
    LabelLAEnergieWP = Beschriftung(s, "Energieträger der Wärmepumpe");
    LabelLAEnergieWP->Name = "LabelLAEnergieWP";
    ComboBoxLAEnergieWP = Liste(s, "ComboBoxLAEnergieWP", "", kTraegerKurz);
    Edit_LA1_fP = Zahl(s, "Edit_LA1_fP", "fP", "", &Label447);
    Label447->Name = "Label447";
    CheckBoxLAHeizregister = Kasten(s, "CheckBoxLAHeizregister", "Heizregister vorhanden");
    RGLAHeizregister2 =
        Auswahl(s, "RGLAHeizregister2", "Heizregister",
                {"... mit Wärmepumpe", "... ausschließlich mit einem Wärmeübertrager"}, 2);
    LabelLAHeizregister = Beschriftung(s, "Wärmeerzeuger des Heizregisters");
    LabelLAHeizregister->Name = "LabelLAHeizregister";
    ComboBoxLAHeizregister =
        Liste(s, "ComboBoxLAHeizregister", "", Mit(kKessel, "Elektro-Heizstab"));
    LabelLAEnergieHR = Beschriftung(s, "Energieträger des Heizregisters");
    LabelLAEnergieHR->Name = "LabelLAEnergieHR";
    ComboBoxLAEnergieHR = Liste(s, "ComboBoxLAEnergieHR", "", kTraegerKurz);
    Edit_LA2_fP = Zahl(s, "Edit_LA2_fP", "fP", "", &Label448);
    Label448->Name = "Label448";

    s = TabSheetTabVZus =
        SeiteAnlegen("TabSheetTabVZus", "TabVZus", "Tabellenverfahren: Zusammenfassung");
    Beschriftung(s, "Die Anlage wird mit den eingegebenen Kennwerten nach DIN V 4701-10 "
                    "bewertet.");
    RichEditTabV = Reichtext(this, s, "RichEditTabV", 16, Y(s) + 4, kBreiteSeite, 400);

    // Created with no controls of its own. Its help is a box of its own, as listed in kOhneThema.
    s = TabSheetStandardProjekt = SeiteAnlegen("TabSheetStandardProjekt", "StandardProjekt");

    // These three run last because each works on members created above.
    AnlagenRegelnVerbinden();
    TabellenwerteMarkieren();
    BeiblattAuswahlAktualisieren();
}
