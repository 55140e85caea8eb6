#include "main/resources/baustoffe/baustoffe_din.h"

#include "model/katalog.h"
#include "platform/kern/text.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

namespace {

// The fields of one CSV line; quoted fields may hold commas and doubled quotes.
bool Zerlegen(const std::string& zeile, std::vector<std::string>& felder) {
    felder.clear();
    std::string feld;
    bool inAnfuehrung = false;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const char z = zeile[i];
        if (inAnfuehrung) {
            if (z == '"' && i + 1 < zeile.size() && zeile[i + 1] == '"') {
                feld += '"';
                ++i;
            } else if (z == '"') {
                inAnfuehrung = false;
            } else {
                feld += z;
            }
        } else if (z == '"') {
            inAnfuehrung = true;
        } else if (z == ',') {
            felder.push_back(feld);
            feld.clear();
        } else if (z != '\r') {
            feld += z;
        }
    }
    felder.push_back(feld);
    return !inAnfuehrung;
}

// An empty cell is no value; anything else must be a whole number.
bool Zahl(const std::string& text, bool& vorhanden, double& wert) {
    vorhanden = !text.empty();
    if (!vorhanden) {
        return true;
    }
    char* ende = nullptr;
    errno = 0;
    wert = std::strtod(text.c_str(), &ende);
    return errno == 0 && ende && *ende == '\0';
}

void AnsiZeileAnfuegen(TBaustoff& b, std::string ansi) {
    // Lines of the description hold 128 characters.
    while (!ansi.empty()) {
        auto* t = new TTextString;
        t->Nummer = int16_t(b.Texte->GetItemsInContainer());
        TextKopieren(t->Text, sizeof t->Text, ansi.substr(0, sizeof t->Text - 1));
        b.Texte->Add(t);
        ansi.erase(0, std::min(ansi.size(), sizeof t->Text - 1));
    }
}

// A field of the sources file: quoted when it holds a separator or a quote.
std::string CsvFeld(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) {
        return text;
    }
    std::string f = "\"";
    for (char z : text) {
        f += z;
        if (z == '"') {
            f += '"';
        }
    }
    return f + "\"";
}

// Hatch of the layer drawing by material group.
int16_t Grafiknummer(int gruppe) {
    switch (gruppe) {
    case 1:
        return 1; // plaster
    case 2:
        return 4; // concrete
    case 4:
        return 10; // masonry
    case 5:
        return 5; // insulation
    case 6:
        return 6; // timber
    case 7:
        return 7; // sheeting
    case 9:
        return 9; // air layer
    default:
        return 2;
    }
}

} // namespace

const TDinLuftschicht DinLuftschichten[7] = {
    {3, "Luftschicht stark belüftet", "Stark belüftete Luftschicht"},
    {4, "Luftschicht ruhend, aufwärts", "Ruhende Luftschicht, Wärmestrom aufwärts"},
    {5, "Luftschicht ruhend, horizontal", "Ruhende Luftschicht, Wärmestrom horizontal"},
    {6, "Luftschicht ruhend, abwärts", "Ruhende Luftschicht, Wärmestrom abwärts"},
    {7, "Luftschicht schwach bel., aufwärts", "Schwach belüftete Luftschicht, Wärmestrom aufwärts"},
    {8, "Luftschicht schwach bel., horiz.", "Schwach belüftete Luftschicht, Wärmestrom horizontal"},
    {9, "Luftschicht schwach bel., abwärts", "Schwach belüftete Luftschicht, Wärmestrom abwärts"},
};

bool DinBeschreibung(const std::string& nameUtf8, std::string& ansi) {
    // Signs of the data that the catalogue's Windows-1252 texts cannot hold, in words.
    static const std::pair<const char*, const char*> kErsetzen[] = {
        {"d \u2265 ", "Dicke ab "}, {"\u2265", "mindestens"}, {"\u2264", "höchstens"},
        {"\u03bc", "\u00b5"},       {"\u03bb", "Lambda"},     {"\u03c1", "Rohdichte"},
    };
    std::string text = nameUtf8;
    for (const auto& [alt, neu] : kErsetzen) {
        for (std::size_t p = text.find(alt); p != std::string::npos;
             p = text.find(alt, p + std::strlen(neu))) {
            text.replace(p, std::strlen(alt), neu);
        }
    }
    ansi = Utf8NachAnsi(text);
    // A "?" the name did not have is a sign that got lost.
    return std::count(ansi.begin(), ansi.end(), '?') == std::count(text.begin(), text.end(), '?');
}

std::vector<std::unique_ptr<TBaustoff>> DinBaustoffeLesen(const std::string& csv,
                                                          std::string& fehler,
                                                          std::vector<std::string>* ausgelassen,
                                                          std::vector<TDinQuelle>* quellen) {
    std::vector<std::unique_ptr<TBaustoff>> ergebnis;
    std::ifstream ein(csv, std::ios::binary);
    if (!ein) {
        fehler = "Die Datei kann nicht gelesen werden: " + csv;
        return {};
    }
    std::string zeile;
    std::vector<std::string> kopf;
    if (!std::getline(ein, zeile) || !Zerlegen(zeile, kopf)) {
        fehler = "Die Datei hat keine Kopfzeile: " + csv;
        return {};
    }
    std::map<std::string, std::size_t> spalte;
    for (std::size_t i = 0; i < kopf.size(); ++i) {
        spalte[kopf[i]] = i;
    }
    for (const char* s : {"name", "rohdichte_kg_m3", "lambda_W_mK", "mu_min", "mu_max", "c_J_kgK",
                          "gruppe_nr", "kurzname", "norm_bezug", "quelle", "hinweis"}) {
        if (!spalte.count(s)) {
            fehler = std::string("Spalte fehlt: ") + s;
            return {};
        }
    }
    std::map<int, int16_t> nummern;
    int zeilennummer = 1;
    std::vector<std::string> f;
    while (std::getline(ein, zeile)) {
        ++zeilennummer;
        if (zeile.empty() || zeile == "\r") {
            continue;
        }
        if (!Zerlegen(zeile, f) || f.size() != kopf.size()) {
            fehler = "Zeile " + std::to_string(zeilennummer) + " ist nicht lesbar";
            return {};
        }
        auto wert = [&](const char* s) -> const std::string& { return f[spalte[s]]; };
        double rho = 0, lambda = 0, muMin = 0, muMax = 0, c = 0, gruppe = 0;
        bool hatRho, hatLambda, hatMuMin, hatMuMax, hatC, hatGruppe;
        if (!Zahl(wert("rohdichte_kg_m3"), hatRho, rho) ||
            !Zahl(wert("lambda_W_mK"), hatLambda, lambda) ||
            !Zahl(wert("mu_min"), hatMuMin, muMin) || !Zahl(wert("mu_max"), hatMuMax, muMax) ||
            !Zahl(wert("c_J_kgK"), hatC, c) || !Zahl(wert("gruppe_nr"), hatGruppe, gruppe) ||
            !hatGruppe || gruppe < 1 || gruppe > 8 || wert("kurzname").empty()) {
            fehler = "Zeile " + std::to_string(zeilennummer) + " hat ungültige Werte";
            return {};
        }
        // Without λ or µ the material is not shipped: the calculation would read 0, which
        // gives no U-value or s_d = 0 in the moisture proof.
        if (!hatLambda || lambda <= 0 || !hatMuMin || muMin <= 0) {
            if (ausgelassen) {
                ausgelassen->push_back(wert("kurzname"));
            }
            continue;
        }
        auto b = std::make_unique<TBaustoff>();
        b->Schluessel.Datenbank = 0;
        b->Schluessel.Gruppe = int16_t(gruppe);
        b->Schluessel.Untergruppe = 0;
        b->Schluessel.Nummer = ++nummern[int(gruppe)];
        TextKopieren(b->Name, sizeof b->Name, Utf8NachAnsi(wert("kurzname")));
        b->Rohdichte = hatRho ? rho : 0.0;
        b->Lambda = lambda;
        // Vapour-tight materials carry µ = 1 000 000 in the data itself.
        b->muMin = muMin;
        b->muMax = hatMuMax ? muMax : muMin;
        if (hatC) {
            b->c = c;
        } else {
            b->VoreinstellungSpezifischeWaermekapazitaet();
        }
        b->Grafiknummer = Grafiknummer(int(gruppe));
        // The description is what the material is; where its values come from goes into the
        // sources file.
        std::string beschreibung;
        if (!DinBeschreibung(wert("name"), beschreibung)) {
            fehler = "Zeile " + std::to_string(zeilennummer) +
                     ": der Name enthält ein Zeichen, das der Katalog nicht darstellen kann";
            return {};
        }
        AnsiZeileAnfuegen(*b, beschreibung);
        if (quellen) {
            quellen->push_back({b->Schluessel.Gruppe, b->Schluessel.Nummer, wert("kurzname"),
                                wert("norm_bezug"), wert("quelle"),
                                spalte.count("gegenquelle") ? wert("gegenquelle") : std::string(),
                                wert("hinweis")});
        }
        ergebnis.push_back(std::move(b));
    }
    for (const TDinLuftschicht& l : DinLuftschichten) {
        auto b = std::make_unique<TBaustoff>();
        b->Schluessel.Datenbank = 0;
        b->Schluessel.Gruppe = 9;
        b->Schluessel.Untergruppe = 0;
        b->Schluessel.Nummer = l.nummer;
        TextKopieren(b->Name, sizeof b->Name, Utf8NachAnsi(l.name));
        b->Rohdichte = 1.23;
        b->muMin = b->muMax = 1.0;
        b->VoreinstellungSpezifischeWaermekapazitaet();
        b->Grafiknummer = 9;
        // The equivalent conductivity of a 20 mm layer; the editor sets it for the thickness
        // the user enters.
        b->LuftschichtdickeAendern(20.0);
        b->Dicke = 0.0;
        AnsiZeileAnfuegen(*b, Utf8NachAnsi(l.beschreibung));
        ergebnis.push_back(std::move(b));
    }
    // The running numbers of the catalogue: the position in it.
    int32_t laufend = 0;
    for (auto& b : ergebnis) {
        b->Schluessel.LaufendeNummer = laufend++;
    }
    return ergebnis;
}

int DinKatalogSchreiben(const std::string& csv, const std::string& ordner, std::string& fehler,
                        std::vector<std::string>* ausgelassen) {
    std::vector<TDinQuelle> quellen;
    auto baustoffe = DinBaustoffeLesen(csv, fehler, ausgelassen, &quellen);
    if (baustoffe.empty()) {
        return -1;
    }
    std::error_code f;
    std::filesystem::create_directories(ordner, f);
    TBaustoffDatei datei(ordner);
    int32_t laufend = 0;
    for (auto& b : baustoffe) {
        b->Schluessel.LaufendeNummer = laufend++;
        datei.Liste.Add(b.release());
    }
    // The counter holds the last running number given.
    datei.Zaehler[0] = laufend - 1;
    if (datei.Speichern(0) != 1) {
        fehler = "Der DIN-Baustoffkatalog kann nicht geschrieben werden: " + datei.Pfad[0];
        return -1;
    }
    // The sources beside the catalogue, written whole or not at all.
    const std::filesystem::path ziel = std::filesystem::path(ordner) / kDinQuellenDatei;
    const std::filesystem::path neu = ziel.string() + ".neu";
    {
        std::ofstream aus(neu, std::ios::binary | std::ios::trunc);
        aus << "gruppe_nr,nummer,kurzname,norm_bezug,quelle,gegenquelle,hinweis\n";
        for (const TDinQuelle& q : quellen) {
            aus << q.gruppe << ',' << q.nummer << ',' << CsvFeld(q.kurzname) << ','
                << CsvFeld(q.normBezug) << ',' << CsvFeld(q.quelle) << ',' << CsvFeld(q.gegenquelle)
                << ',' << CsvFeld(q.hinweis) << '\n';
        }
        aus.close();
        if (!aus) {
            std::filesystem::remove(neu, f);
            fehler = "Die Quellen des DIN-Baustoffkatalogs können nicht geschrieben werden: " +
                     ziel.string();
            return -1;
        }
    }
    std::filesystem::rename(neu, ziel, f);
    if (f) {
        std::filesystem::remove(neu, f);
        fehler = "Die Quellen des DIN-Baustoffkatalogs können nicht geschrieben werden: " +
                 ziel.string();
        return -1;
    }
    return laufend;
}
