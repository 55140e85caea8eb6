// The system description of the proof: how the primary-energy demand is formed, and the
// heating, hot-water and ventilation plant of the variant as its plant method describes it
// (a Beiblatt 1 plant, an example plant as a table, the table method's own description, the
// user's text, or the adapted e_P as a requirement on the plant).
#include "main/documents/proof/anforderungen.h"
#include "main/report/formelzeichen.h"
#include "main/documents/ergebnissatz.h"
#include "main/documents/proof/nachweis_abschnitte.h"
#include "main/documents/proof/nachweis_zustand.h"
#include "main/report/formeltext.h"

#include "main/shell/projekteinstellungen_austausch.h"
#include "utilities/odiruzi.h"
#include "model/projekt.h"
#include "model/physics/anlage_fehlwerte.h"
#include "model/physics/ep_randlage.h"
#include "wizards/anlagen_auswahl.h"
#include "wizards/anlagen_tabv_beschreibung.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// True only when all four hold: the normal inside temperature is set, a ventilation system is
// chosen, the heat-recovery figure is above zero and the simplified method is off. Only then do
// the description and the table print a second e_P line, through Aufwandszahl and the templates
// 7894 or 7897.
bool ModifizierterFaktor(const TProjekt& v) {
    return v.NormaleInnentemperatur != 0 && v.Lueftungsanlage != 0 && v.WRG_Kennwert > 0 &&
           v.VereinfachtesVerfahren == 0;
}

// Why e_P has no value, its sign set with its index.
std::string EPGrundGesetzt(const TProjekt& v) {
    return FormelzeichenSetzen(EPFehlgrundText(v.Anlagenfehlwerte));
}

// A stored line whose last conversion is e_P of the result set `satz`, printed with the digits
// the factor has everywhere on the proof (`eigene`: the plant's own e_P, else the factor beside
// Q_h); without a value of e_P the line says so instead of printing a number, and the reason
// follows on a line of its own.
std::string EPZeile(const TProjekt& v, unsigned id, double wert, int satz, bool eigene, long grenze,
                    std::vector<double> davor = {}) {
    std::string vorlage = NText(id);
    // Finds the last "%3.2lf" of the template, which is the slot for e_P. Any earlier conversions
    // are filled from `davor`, and e_P is appended after them.
    const std::size_t p = vorlage.rfind("%3.2lf");
    if (v.eP_Verfuegbar(satz)) {
        if (p != std::string::npos) {
            // Position p+3 is the precision digit of "%3.2lf". If AufwandszahlStellen returns 3,
            // for example, the slot becomes "%3.3lf".
            vorlage[p + 3] = char('0' + AufwandszahlStellen(v, eigene, grenze));
        }
        // Appended last, so e_P fills the last conversion, after values such as Q_P_Zuschlag that
        // were passed in `davor`.
        davor.push_back(wert);
        return TextEinsetzen(vorlage, {}, davor);
    }
    if (p != std::string::npos) {
        // Replaces all six characters of the conversion with the not-available text, so `davor`
        // alone fills the conversions that remain.
        vorlage.replace(p, 6, NichtVerfuegbarText());
    }
    // The reason goes on its own line after '\n'. BeispielanlageZeilen splits at that character
    // into separate table rows.
    std::string zeile = TextEinsetzen(vorlage, {}, davor);
    const std::string grund = EPGrundGesetzt(v);
    if (!grund.empty()) {
        zeile += "\n" + grund;
    }
    return zeile;
}

// Reads a fixed-size char field that may fill its whole size without a terminating zero. strnlen
// stops at `groesse`, so a full 10-byte field yields 10 characters.
std::string Feld(const char* text, std::size_t groesse) {
    return std::string(text, strnlen(text, groesse));
}

using TStufen = std::vector<std::vector<const char*>>;

// The stage rows of the six example plants: stage, heating, hot water, ventilation.
const TStufen& Stufen(int anlage) {
    // Each row holds four cells: stage, heating, hot water and ventilation. An empty cell
    // continues the text of the row above. The six plants have 9, 9, 9, 10, 9 and 11 rows, and
    // `anlage` must lie in 0 to 5, which the callers check.
    static const TStufen anlagen[6] = {
        {{" Übergabe ", " Radiatoren mit Thermostatventil 1K ", " - ", " - "},
         {" Speicherung", " - ", " indirekt beheizter Speicher ", " - "},
         {"", "", " außerhalb der thermischen Hülle ", ""},
         {" Verteilung", " max. Vorlauf-/Rücklauftemp. 70°C/55°C, ",
          " horiz. Verteilung außerhalb der ", " - "},
         {"", " horiz. Verteilung außerhalb der ", " thermischen Hülle, mit Zirkulation ", ""},
         {"", " thermischen Hülle, vertikale Stränge ", "", ""},
         {"", " innenliegend, geregelte Pumpe ", "", ""},
         {" Erzeugung", " Niedertemperaturkessel außerhalb ", " zentral, Niedertemperaturkessel ",
          " - "},
         {"", " der thermischen Hülle ", "", ""}},
        {{" Übergabe ", " Radiatoren mit Thermostatventil 1K ", " - ", " - "},
         {" Speicherung", " - ", " indirekt beheizter Speicher ", " - "},
         {"", "", " außerhalb der thermischen Hülle ", ""},
         {" Verteilung", " max. Vorlauf-/Rücklauftemp. 55°C/45°C, ",
          " horiz. Verteilung außerhalb der ", " - "},
         {"", " horiz. Verteilung außerhalb der  ", " thermischen Hülle, mit Zirkulation ", ""},
         {"", " thermischen Hülle, vertikale Stränge ", "", ""},
         {"", " innenliegend, geregelte Pumpe ", "", ""},
         {" Erzeugung", " Brennwertkessel außerhalb ", " zentral, Brennwertkessel ", " - "},
         {"", " der thermischen Hülle ", "", ""}},
        {{" Übergabe ", " Radiatoren mit Thermostatventil 1K ", " - ", " - "},
         {" Speicherung", " - ", " indirekt beheizter Speicher ", " - "},
         {"", "", " innerhalb der thermischen Hülle ", ""},
         {" Verteilung", " innerhalb der thermischen Hülle, ", " gebäudezentral, ", " - "},
         {"", " Stränge innenliegend, 55/45°C, ", " ohne Zirkulation, ", ""},
         {"", " geregelte Pumpe ", " horizontale Verteilung", ""},
         {"", "", " innerhalb der thermischen Hülle", ""},
         {" Erzeugung", " Brennwertkessel, Gas, ", " Brennwertkessel und ", " - "},
         {"", " innerhalb der thermischen Hülle ", " Solaranlage ", ""}},
        {{" Übergabe ", " Radiatoren mit Thermostatventil 1K ", " - ",
          " Lüftungsanlage mit Lufttemperaturen "},
         {"", "", "", " kleiner 20°C "},
         {" Speicherung", " - ", " indirekt beheizter Speicher ", " - "},
         {"", "", " innerhalb der thermischen Hülle ", ""},
         {" Verteilung", " max. Vorlauf-/Rücklauftemp. 55°C/45°C, ",
          " horiz. Verteilung innerhalb der ", " zentrale Zu- und Abluftanlage, "},
         {"", " horiz. Verteilung innerhalb der ", " thermischen Hülle, mit Zirkulation ",
          " Luftwechsel 0,4/h"},
         {"", " thermischen Hülle, vertikale Stränge ", "", " DC-Ventilatoren"},
         {"", " innenliegend, geregelte Pumpe ", "", ""},
         {" Erzeugung", " Brennwertkessel innerhalb ", " zentral, Brennwertkessel ",
          " Wärmerückgewinnung 80% "},
         {"", " der thermischen Hülle ", "", ""}},
        {{" Übergabe ", " Flächenheizung mit Einzelraumregelung 2K ", " - ", " - "},
         {" Speicherung", " Pufferspeicher außerhalb der ", " indirekt beheizter Speicher ", " - "},
         {"", " thermischen Hülle ", " außerhalb der thermischen Hülle ", ""},
         {" Verteilung", " max. Vorlauf-/Rücklauftemp. 35°C/28°C, ",
          " horiz. Verteilung innerhalb der ", " - "},
         {"", " horiz. Verteilung außerhalb ", " thermischen Hülle, keine Zirkulation ", ""},
         {"", " der thermischen Hülle, vertikale Stränge ", "", ""},
         {"", " innenliegend, geregelte Pumpe ", "", ""},
         {" Erzeugung", " Sole/Wasser-Wärmepumpe außerhalb ", " zentral, Sole/Wasser-Wärmepumpe ",
          " - "},
         {"", " der thermischen Hülle ", "", ""}},
        {{" Übergabe ", " Direktheizung ", " - ", " Luftauslässe im Außenwandbereich, "},
         {"", "", "", " ohne Einzelraumregelung, "},
         {"", "", "", " mit zentraler Vorregelung "},
         {" Speicherung", " - ", " - ", " - "},
         {" Verteilung", " - ", " - ", " innerhalb der thermischen Hülle, "},
         {"", "", "", " zentrale Zu-und Abluftanlage, "},
         {"", "", "", " Luftwechsel 0,6/h, "},
         {"", "", "", " DC-Ventilatoren "},
         {" Erzeugung", " dezentrale elektrische ", " wohnungszentral, ",
          " Abluft/Zuluft Wärmepumpe mit Wärme-"},
         {"", " Direktheizung ", " elektrischer Durchlauferhitzer ",
          " überträger innerhalb der thermischen "},
         {"", "", "", " Hülle, Wärmerückgewinnung 60% "}},
    };
    return anlagen[anlage];
}

// Indexed like Stufen by BeispielanlageNr 0 to 5. The number shown in each title is that index
// plus one.
const char* const kAnlagentitel[6] = {
    " Anlage 1 - Niedertemperaturkessel mit gebäudezentraler Trinkwassererwärmung ",
    " Anlage 2 - Brennwertkessel mit gebäudezentraler Trinkwassererwärmung ",
    " Anlage 3 - Brennwertkessel und solar unterstützte Trinkwassererwärmung ",
    " Anlage 4 - Brennwertkessel und Lüftungsanlage mit Wärmerückgewinnung ",
    " Anlage 5 - Wärmepumpe mit gebäudezentraler Trinkwassererwärmung ",
    " Anlage 6 - Dezentrale elektrische Direktheizung mit Lüftungsanlage, dezentrale "
    "Trinkwassererwärmung ",
};

// The ventilation of the six example plants as their descriptions fix it: air change (1/h, 0
// without a ventilation system) and heat recovery (0 without).
struct TBeispielLueftung {
    double n;
    double wrg;
};
// Indexed by BeispielanlageNr. Only indices 3 and 5 have ventilation: air change 0.4 with 80 %
// recovery, and 0.6 with 60 %, as their stage rows state.
const TBeispielLueftung kBeispielLueftung[6] = {{0, 0},     {0, 0}, {0, 0},
                                                {0.4, 0.8}, {0, 0}, {0.6, 0.6}};

// Two decimals through the same formatter as the rest of the proof's figures, into a 64-character
// buffer.
std::string Zahl2(double wert) {
    char t[64];
    DOR_odiruzi(t, sizeof t, "%3.2lf", wert);
    return t;
}

} // namespace

// Returns an empty string when there is nothing to compare or the ventilation agrees. Otherwise it
// returns one sentence that sets the ventilation e_P is valid for against the project's
// ventilation, which Q_h used. Only the Beiblatt 1 method (0) and the example-plant method (1) can
// produce text; every other method returns empty.
std::string BeispielanlageAbweichung(const TProjekt& v) {
    // The ventilation the plant's description fixes: kind (0 none, 1 exhaust air, 2 supply and
    // exhaust air) and, for an example plant, air change and heat recovery.
    int art = 0;
    TBeispielLueftung fest{0, 0};
    const char* wer = nullptr;
    if (v.AnlagenVerfahren == 1) {
        const int nr = v.BeispielanlageNr;
        // An index outside the six example plants yields no text.
        if (nr < 0 || nr > 5) {
            return {};
        }
        fest = kBeispielLueftung[nr];
        // An example plant with an air change has supply and exhaust air (kind 2); the other
        // example plants have no ventilation. For a Beiblatt 1 plant, `fest` stays {0, 0}.
        art = fest.n > 0 ? 2 : 0;
        wer = "der Beispielanlage";
    } else if (v.AnlagenVerfahren == 0) {
        const int nr = v.Beiblatt1AnlageNr;
        if (nr < 0 || nr >= TBoolMenge::AnzahlAnlagen) {
            return {};
        }
        const auto auswahl = std::make_unique<TAuswahlHA>();
        // The kind comes from set membership, checked in order. Set 1 gives exhaust air (1), sets
        // 2 and 3 give supply and exhaust air (2), and no set gives 0. A plant in both set 1 and
        // set 2 therefore counts as 1.
        art = auswahl->LueftungMengen[1].Element[nr]   ? 1
              : auswahl->LueftungMengen[2].Element[nr] ? 2
              : auswahl->LueftungMengen[3].Element[nr] ? 2
                                                       : 0;
        wer = "der Anlage nach Beiblatt 1";
    } else {
        return {};
    }
    const int lue = v.Lueftungsanlage;
    // Heat recovery counts only for a supply-and-exhaust system (kind 2) with the flag set to 1.
    const bool wrg = lue == 2 && v.MitWaermerueckgewinnung == 1;
    if (lue == art) {
        // The same kind of system: only an example plant fixes figures to compare.
        if (art == 0 || fest.n == 0 ||
            (std::abs(v.n - fest.n) < 0.005 &&
             (wrg ? std::abs(v.eta_WRG - fest.wrg) < 0.005 : fest.wrg == 0))) {
            return {};
        }
    }
    // The project's ventilation as the heat demand used it.
    std::string projekt = lue == 0 ? "ohne Lüftungsanlage, " : "";
    projekt += "Luftwechsel n = " + Zahl2(v.n) + " 1/h";
    if (lue != 0) {
        projekt += wrg ? ", Wärmerückgewinnungsgrad " + Zahl2(v.eta_WRG)
                       : std::string(", ohne Wärmerückgewinnung");
    }
    std::string anlage = std::string("Die Anlagenaufwandszahl e_P ") + wer;
    if (art == 0) {
        anlage += " gilt für eine Anlage ohne Lüftungsanlage";
    } else if (fest.n > 0) {
        char t[64];
        // Recovery as a whole percent: 0.8 gives "80 %".
        std::snprintf(t, sizeof t, "%.0f %%", fest.wrg * 100);
        anlage += " gilt für die Lüftung ihrer Beschreibung (Luftwechsel " + Zahl2(fest.n) +
                  " 1/h, Wärmerückgewinnung " + t + ")";
    } else {
        anlage += std::string(" gilt für die Lüftung ihrer Beschreibung (") +
                  (art == 1 ? "Abluftanlage" : "Zu- und Abluftanlage") + ")";
    }
    // The finished sentence is converted with Ansi, and its formula signs (e_P, Q_h) are set.
    return FormelzeichenSetzen(Ansi((anlage +
                                     "; der Heizwärmebedarf Q_h wurde mit der Lüftung des "
                                     "Projekts berechnet (" +
                                     projekt + ").")
                                        .c_str()));
}

// Returns text only when a ready-made plant's table was used and A_N, q_h or both lay outside its
// range. It writes one sentence for each value outside the range, joined by a blank.
std::string EPRandlageText(const TProjekt& v) {
    const TEPRandlage r = EPRandlage(v, Ergebnissatz(v));
    if (!r.Anlage || (!r.A_NAussen && !r.q_hAussen)) {
        return {};
    }
    // The example plant is named by its index plus one. Every other method is named through its
    // Beiblatt 1 number.
    const std::string anlage =
        v.AnlagenVerfahren == 1
            ? "der Beispielanlage " + std::to_string(v.BeispielanlageNr + 1)
            : "der Anlage " + Beiblatt1Nummer(v.Beiblatt1AnlageNr) + " nach Beiblatt 1";
    auto zahl = [](const char* format, double x) {
        char t[64];
        DOR_odiruzi(t, sizeof t, format, x);
        return std::string(t);
    };
    std::string t;
    if (r.A_NAussen) {
        // The edge is the lower bound when the value lies below it, otherwise the upper bound. For
        // example, A_N = 80 m² with a range of 100 to 10000 gives 100.
        const double rand = r.A_N < r.A_NBereich.von ? r.A_NBereich.von : r.A_NBereich.bis;
        t += "Die Gebäudenutzfläche A_N = " + zahl("%3.2lf", r.A_N) +
             " m² liegt außerhalb der Tabelle " + anlage + " (" + zahl("%1.0lf", r.A_NBereich.von) +
             " bis " + zahl("%1.0lf", r.A_NBereich.bis) +
             " m²): e_P ist der Tabellenwert am Rand bei " + zahl("%1.0lf", rand) + " m².";
    }
    if (r.q_hAussen) {
        const double rand = r.q_h < r.q_hBereich.von ? r.q_hBereich.von : r.q_hBereich.bis;
        t += std::string(t.empty() ? "" : " ") +
             "Der spezifische Heizwärmebedarf q_h = " + zahl("%3.2lf", r.q_h) +
             " kWh/(m²a) liegt außerhalb der Tabelle " + anlage + " (" +
             zahl("%1.0lf", r.q_hBereich.von) + " bis " + zahl("%1.0lf", r.q_hBereich.bis) +
             " kWh/(m²a)): e_P ist der Tabellenwert am Rand bei " + zahl("%1.0lf", rand) +
             " kWh/(m²a).";
    }
    return FormelzeichenSetzen(Ansi(t.c_str()));
}

std::string Beiblatt1Nummer(int index) {
    return zodudovu::AnlagenNummer(index);
}

// Builds the text above the plant table in this order: the heading 7892, the ventilation deviation
// (example plants only), the table-edge note, then the part for the plant method. Method 1 has no
// case of its own, because its plant goes into the table rows of BeispielanlageZeilen.
std::string AnlagenbeschreibungText(const TProjekt& v, long grenze) {
    const int i = Ergebnissatz(v);
    // Decides once whether every method below appends the second e_P line, the factor beside Q_h.
    const bool M = ModifizierterFaktor(v);
    std::string t = NText(7892) + "\n";
    // Where the plant's fixed description and the project's ventilation differ, the text says
    // which part of the calculation used which: above an example plant's table, after the
    // description of a Beiblatt 1 plant.
    const std::string abweichung = BeispielanlageAbweichung(v);
    if (v.AnlagenVerfahren == 1 && !abweichung.empty()) {
        t += "\n" + abweichung + "\n";
    }
    // A ready-made plant's e_P taken at the edge of its table says so above the table or the
    // plant's description.
    if (const std::string rand = EPRandlageText(v); !rand.empty()) {
        t += "\n" + rand + "\n";
    }
    switch (v.AnlagenVerfahren) {
    // The table method. A settings record is filled from the project, and TAnlageTabV writes its
    // description into its Text field.
    case 2: {
        auto anlage = std::make_unique<TAnlageTabV>();
        auto daten = std::make_unique<TProjekteinstellungenDaten>();
        // Zeroed before the copy, so any field that TabVDatenKopieren leaves untouched reads as
        // zero.
        std::memset(static_cast<void*>(daten.get()), 0, sizeof *daten);
        TabVDatenKopieren(daten.get(), &v);
        anlage->Beschreibung(*daten);
        // The plant's own e_P uses template 7893 and its own digit count (`eigene` true). The
        // optional second line uses 7894, unlike methods 3 and 4, which use 7897.
        t += "\n" + EPZeile(v, 7893, v.e_P[i], i, true, grenze) + " ";
        if (M) {
            t += "\n" + EPZeile(v, 7894, Aufwandszahl(v, i), i, false, grenze);
        }
        t += "\n\n" + NText(7901) + ":" + "\n\n" + Feld(anlage->Text, sizeof anlage->Text);
        break;
    }
    // The user's own description is printed, then e_P with template 7896, the same line the
    // example-plant table prints.
    case 3:
        t += "\n" + NText(7895) + ": " + "\n" +
             Feld(v.AnlagenBeschreibung, sizeof v.AnlagenBeschreibung) + "\n" +
             EPZeile(v, 7896, v.e_P[i], i, true, grenze);
        if (M) {
            t += "\n" + EPZeile(v, 7897, Aufwandszahl(v, i), i, false, grenze);
        }
        break;
    case 4:
        // The adapted e_P. Q_P_Zuschlag fills the template's earlier conversion, and e_P fills the
        // last one.
        t += "\n" + EPZeile(v, 7898, v.e_P[i], i, true, grenze, {v.Q_P_Zuschlag});
        if (M) {
            t += "\n" + EPZeile(v, 7897, Aufwandszahl(v, i), i, false, grenze);
        }
        break;
    // The Beiblatt 1 plant. This part breaks lines with "\r\n", while the earlier parts use "\n".
    case 0: {
        const int n = v.Beiblatt1AnlageNr;
        t += "\r\n";
        // Plants 60 and 62 get the extra paragraph 7900 before the plant-number line.
        if (n == 60 || n == 62) {
            t += "\r\n" + NText(7900);
        }
        t += TextEinsetzen(NText(7899), {Beiblatt1Nummer(n)}, {});
        auto auswahl = std::make_unique<TAuswahlHA>();
        // Both calls fill the selection's text fields (short text, hot water, ventilation,
        // heating), which are then read with Feld.
        auswahl->KurzBeschreibung(n);
        auswahl->Beschreibung(n);
        t += Feld(auswahl->KurzText, sizeof auswahl->KurzText);
        t += "\r\n\r\n" + NText(7901) + ":\r\n\r\n";
        t += NText(7902) + ":\r\n" + Feld(auswahl->TWWText, sizeof auswahl->TWWText);
        t += "\r\n\r\n" + NText(7903) + ":\r\n" +
             Feld(auswahl->LueftungText, sizeof auswahl->LueftungText);
        t += "\r\n\r\n" + NText(7904) + ":\r\n" +
             Feld(auswahl->HeizungText, sizeof auswahl->HeizungText);
        // For a Beiblatt 1 plant the deviation comes after the description. An example plant got
        // it above the table instead.
        if (!abweichung.empty()) {
            t += "\r\n\r\n" + abweichung;
        }
        break;
    }
    default:
        break;
    }
    return t;
}

// Returns no rows unless the method is the example plant (1). A row has either one cell, which is
// drawn across the whole width, or four cells. The order is: heading, title, blank, column head,
// blank, stage rows, blank, e_P lines, the second e_P line or a blank, and a closing blank. Plant
// 1 with a one-line e_P gives 5 + 9 + 1 + 1 + 1 + 1 = 18 rows.
std::vector<std::vector<std::string>> BeispielanlageZeilen(const TProjekt& v, long grenze) {
    std::vector<std::vector<std::string>> z;
    if (v.AnlagenVerfahren != 1) {
        return z;
    }
    const int i = Ergebnissatz(v);
    const int n = v.BeispielanlageNr;
    const std::vector<std::string> leer = {" ", " ", " ", " "};
    z.push_back({" " + NText(7895) + ": "});
    // A plant outside the six keeps the title of the row before.
    z.push_back({n >= 0 && n <= 5 ? Ansi(kAnlagentitel[n]) : z.back()[0]});
    z.push_back(leer);
    z.push_back({" ", " Heizung ", Ansi(" Trinkwassererwärmung "), Ansi(" Lüftung ")});
    z.push_back(leer);
    if (n >= 0 && n <= 5) {
        for (const auto& stufe : Stufen(n)) {
            std::vector<std::string> zeile;
            for (const char* zelle : stufe) {
                // An empty cell becomes a single blank, so every drawn cell has text.
                zeile.push_back(*zelle ? Ansi(zelle) : std::string(" "));
            }
            z.push_back(zeile);
        }
    }
    z.push_back(leer);
    // A line of its own for each line of the e_P text (the reason of a missing value).
    auto zeilen = [&](const std::string& text) {
        std::size_t a = 0;
        // Splits at each '\n'. For example, "a\nb" gives the rows " a" and " b", and a text
        // without '\n' gives one row. substr with npos takes the rest of the text.
        for (std::size_t e = text.find('\n');; e = text.find('\n', a)) {
            z.push_back({" " + text.substr(a, e == std::string::npos ? e : e - a)});
            if (e == std::string::npos) {
                break;
            }
            a = e + 1;
        }
    };
    zeilen(EPZeile(v, 7896, v.e_P[i], i, true, grenze));
    if (ModifizierterFaktor(v)) {
        zeilen(EPZeile(v, 7897, Aufwandszahl(v, i), i, false, grenze));
    } else {
        // A blank row takes the place of the second e_P line.
        z.push_back({" "});
    }
    z.push_back(leer);
    return z;
}

// Lays out the plant block, and in the draw pass draws it: first the description text, then a grid
// of 20 rows and 4 columns holding BeispielanlageZeilen. The block's height ends at the grid line
// below the last row drawn, or at the bottom of the text field when there are no rows.
void AnlagenbeschreibungZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    TProjekt* v = NachweisVariante();
    if (!v) {
        return;
    }
    TBlock& b = w.AktuellerBlock;
    // Drawn only in the draw pass and only on the current page. Every other pass still measures
    // and sets the block size.
    const bool sichtbar = zeichnen == 1 && w.AufAktuellerSeite();
    w.ZeilenAnzahl = 20;
    w.SpaltenAnzahl = 4;
    // Border 0 has width 0. Columns 1 to 4 take 10, 32, 29 and 29 percent of the text width.
    w.Spaltenbreiten[0] = 0;
    const double anteile[4] = {0.10, 0.32, 0.29, 0.29};
    for (int c = 1; c <= 4; ++c) {
        w.Spaltenbreiten[c] = w.TextBreite * kProzentZuRaster * anteile[c - 1];
    }

    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    TNachweisZustand& zustand = Nachweiszustand(w);
    const long grenze = w.Gestaltung.ExponentLimit;
    // The text is kept in the document state so the c_str pointer below stays valid for the
    // measuring and drawing.
    zustand.Textpuffer = AnlagenbeschreibungText(*v, grenze);
    const char* text = zustand.Textpuffer.c_str();
    TRect mass(b.Links, b.Oben, b.Rechts, b.Oben);
    // DT_CALCRECT measures instead of drawing. Starting from zero height at the block's width,
    // DrawText sets the bottom to the wrapped text's height.
    dc.DrawText(text, -1, mass, DT_CALCRECT);
    const int h = mass.bottom - mass.top;
    const TRect textfeld(b.Links, b.Oben, b.Rechts, b.Oben + 2 * h + 40);
    if (sichtbar) {
        // The text carries formula signs (e_P, Q_h): set piece by piece, broken at blanks.
        FormeltextUmbrochen(dc, zustand.Textpuffer, textfeld, true);
    }
    // If no table rows follow (every method but 1), the block ends at the bottom of the text
    // field.
    int unten = textfeld.bottom;

    // The grid starts below the text field. It is set back to the block top after the rows are
    // drawn.
    b.InnenOben = textfeld.bottom;
    w.TabellenRaster(dc, 20, 4, 0);
    // Clears the cell rectangles of all 20 rows and of borders 0 to 4 before the rows are drawn.
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c <= 4; ++c) {
            w.Zellen[r][c] = TRect();
        }
    }
    const auto zeilen = BeispielanlageZeilen(*v, grenze);
    const int links[4] = {kLinks, kLinks, kLinks, kLinks};
    // At most 20 rows are drawn; any further rows from BeispielanlageZeilen are left out.
    for (int r = 0; r < int(zeilen.size()) && r < 20; ++r) {
        const auto& z = zeilen[std::size_t(r)];
        // The first five rows (heading, title, blank, column head, blank) use the table-head font.
        dc.SelectObject(r <= 4 ? w.Gestaltung.TabellenKopf.Schrift : w.Gestaltung.Tabelle.Schrift);
        if (z.size() == 1) {
            std::snprintf(w.Zellentexte[0], sizeof w.Zellentexte[0], "%s", z[0].c_str());
            // A row with one cell is drawn left-aligned across columns 0 to 4.
            w.ZelleEinzeiligZeichnen(dc, 0, 4, r, 1, kLinks, 1);
        } else {
            for (int c = 0; c < 4; ++c) {
                std::snprintf(w.Zellentexte[c], sizeof w.Zellentexte[c], "%s",
                              z[std::size_t(c)].c_str());
            }
            w.ZeileZeichnen(dc, r, 4, 1, links, 1);
        }
        // The grid line below row r is the block's bottom so far.
        unten = w.Zeilen[r + 1];
    }
    dc.RestoreFont();
    b.InnenRechts = b.Rechts;
    b.InnenOben = b.Oben;
    b.InnenUnten = b.Unten = unten;
    // The height runs from the block top to the last drawn row, text field included.
    b.InnenHoehe = b.Hoehe = unten - b.Oben;
}
