#include "main/report/datenblatt_daten.h"

#include "platform/kern/binio.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int32_t kArtBauteil = 5;
constexpr int32_t kArtFenster = 6;
constexpr int32_t kArtSeiten = 7;

// The message of a side file, text and caption by number.
void Melden(UINT text) {
    char t[120];
    char titel[120];
    LoadString(nullptr, text, t, int(sizeof t));
    LoadString(nullptr, 7004, titel, int(sizeof titel));
    MessageBox(nullptr, t, titel, MB_OK);
}

bool Vorhanden(const std::string& pfad) {
    std::error_code f;
    return fs::exists(fs::symlink_status(SystemPfad(pfad), f));
}

// Reads a whole side file and its header; false (nothing read) on any failure.
bool DateiMitKopfLesen(const std::string& pfad, int32_t art, TBinaerLeser& l,
                       TDatenblattKopf& kopf) {
    if (!l.DateiLesen(pfad)) {
        return false;
    }
    return kopf.Lesen(l, art);
}

bool Speichern(const std::string& pfad, const TBinaerSchreiber& s) {
    if (pfad.empty()) {
        return false;
    }
    if (!s.Speichern(pfad)) {
        Melden(7652);
        return false;
    }
    return true;
}

void Fortlaufend(uint8_t* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        p[i] = uint8_t(i);
    }
}

} // namespace

// ---- header ----

void TDatenblattKopf::Schreiben(TBinaerSchreiber& s) const {
    char kopf[512] = {};
    TextKopieren(kopf, 50, "VED Azidurav UzuV Saernholt");
    TextKopieren(kopf + 50, 30, "Varevazezoza 95");
    TextKopieren(kopf + 80, 10, "5.00");
    const int32_t format = 3;
    std::memcpy(kopf + 90, &Dateiart, 4);
    std::memcpy(kopf + 94, &format, 4);
    std::memcpy(kopf + 98, &Anzahl, 4);
    s.Schreibe(kopf, sizeof kopf);
}

bool TDatenblattKopf::Lesen(TBinaerLeser& l, int32_t erwarteteArt) {
    char kopf[512];
    if (!l.Lies(kopf, sizeof kopf)) {
        return false;
    }
    int32_t art, format, anzahl;
    std::memcpy(&art, kopf + 90, 4);
    std::memcpy(&format, kopf + 94, 4);
    std::memcpy(&anzahl, kopf + 98, 4);
    if (art != erwarteteArt || format < 1 || format > 3 || anzahl < 0) {
        return false;
    }
    Dateiart = art;
    Format = format;
    Anzahl = anzahl;
    return true;
}

// ---- input fields, column sets, page records ----

void TDatenblattEditfeld::TextSetzen(std::string text) {
    if (text.size() > kEditfeldTextMax) {
        text.resize(kEditfeldTextMax);
    }
    Text = std::move(text);
}

void TDatenblattEditfeld::Schreiben(TBinaerSchreiber& s) const {
    s.Schreibe(Wert);
    s.Schreibe(Hoehe);
    const uint16_t n = uint16_t(std::min(Text.size(), kEditfeldTextMax));
    s.Schreibe(n);
    s.Schreibe(Text.data(), n);
}

bool TDatenblattEditfeld::Lesen(TBinaerLeser& l) {
    int32_t wert, hoehe;
    uint16_t n;
    if (!l.Lies(wert) || !l.Lies(hoehe) || !l.Lies(n) || n > l.Rest()) {
        return false;
    }
    std::string text(n, '\0');
    l.Lies(text.data(), n);
    Wert = wert;
    // A field is at most one page high.
    Hoehe = std::clamp<int32_t>(hoehe, 0, kEditfeldHoeheGroesst);
    Text = std::move(text);
    return true;
}

TSpaltenbreiten::TSpaltenbreiten() {
    std::fill(std::begin(Breite), std::end(Breite), 50.0);
}

void TSpaltenbreiten::Setzen(std::initializer_list<double> breiten, int ab) {
    for (double b : breiten) {
        if (ab >= 0 && ab < 30) {
            Breite[ab] = b;
        }
        ++ab;
    }
}

void TSpaltenbreiten::Schreiben(TBinaerSchreiber& s) const {
    s.Schreibe(Reserviert, sizeof Reserviert);
    s.Schreibe(Breite, sizeof Breite);
}

bool TSpaltenbreiten::Lesen(TBinaerLeser& l) {
    TSpaltenbreiten neu;
    if (!l.Lies(neu.Reserviert, sizeof neu.Reserviert) || !l.Lies(neu.Breite, sizeof neu.Breite)) {
        return false;
    }
    // Widths are per cent of the table: a slot outside 0 .. 100 is cut to it, one that is not
    // a number takes the fresh slot's value.
    for (double& b : neu.Breite) {
        b = std::isfinite(b) ? std::clamp(b, 0.0, 100.0) : 50.0;
    }
    *this = neu;
    return true;
}

void TSeitenDaten::Schreiben(TBinaerSchreiber& s) const {
    for (const auto& f : Felder) {
        f.Schreiben(s);
    }
    for (const auto& z : Saetze) {
        z.Schreiben(s);
    }
    s.Schreibe(ErsteSeite);
}

bool TSeitenDaten::FelderLesen(TBinaerLeser& l) {
    for (auto& f : Felder) {
        if (!f.Lesen(l)) {
            return false;
        }
    }
    return true;
}

bool TSeitenDaten::Lesen(TBinaerLeser& l) {
    if (!FelderLesen(l)) {
        return false;
    }
    for (auto& z : Saetze) {
        if (!z.Lesen(l)) {
            return false;
        }
    }
    if (!l.Lies(ErsteSeite)) {
        return false;
    }
    ErsteSeite = ErsteSeitennummerBegrenzt(ErsteSeite);
    return true;
}

TBtDatenblattSpalten::TBtDatenblattSpalten() : TSeitenDaten(0, 2) {
    Saetze[0].Setzen({15, 35, 10, 12, 8, 12, 8});
    StandardBreitenSetzen(true);
    StandardBreitenSetzen(false);
}

void TBtDatenblattSpalten::StandardBreitenSetzen(bool feuchteDaten) {
    if (feuchteDaten) {
        Saetze[1].Setzen({3, 23, 8, 9, 8, 8, 10, 8, 7, 8, 8}, 0);
    } else {
        Saetze[1].Setzen({3, 37, 12, 12, 12, 12, 0, 0, 12, 0, 0}, 11);
    }
}

TFnstDatenblattSpalten::TFnstDatenblattSpalten() : TSeitenDaten(0, 2) {
    Saetze[0].Setzen({32, 13, 6, 10, 5, 13, 6, 10, 5});
    Saetze[1].Setzen({8, 8, 15, 15, 8, 8, 12, 6, 7, 6, 7});
}

TProjektDatenblattDaten::TProjektDatenblattDaten() : TSeitenDaten(4, 2) {
    Saetze[0].Setzen({2, 30, 68, 0, 0});
    Saetze[1].Setzen({8, 36, 16, 8, 12, 12, 8, 10, 40, 20, 10, 20, 0, 0});
}

namespace {
void Erster(TSeitenDaten& d) {
    d.Saetze[0].Setzen({40, 30, 30});
}
} // namespace

TFassadenDatenblattDaten::TFassadenDatenblattDaten() : TSeitenDaten(2, 2) {
    Erster(*this);
    Saetze[1].Setzen({15, 15, 9, 6, 4, 6, 3, 6, 4, 4, 7, 4, 3, 4, 6, 4});
}
TBauteilUeberblickDaten::TBauteilUeberblickDaten() : TSeitenDaten(2, 2) {
    Erster(*this);
    Saetze[1].Setzen({5, 12, 18, 12, 5, 5, 6, 6, 5, 8, 5, 8, 5});
}
TBauteilVerfahrenDaten::TBauteilVerfahrenDaten() : TSeitenDaten(2, 2) {
    Erster(*this);
    Saetze[1].Setzen({27, 28, 15, 15, 15});
}
TBauteilErneuernDaten::TBauteilErneuernDaten() : TSeitenDaten(2, 2) {
    Erster(*this);
    Saetze[1].Setzen({24, 24, 16, 12, 12, 12});
}
TVolumenberechnungDaten::TVolumenberechnungDaten() : TSeitenDaten(2, 2) {
    Erster(*this);
    Saetze[1].Setzen({5, 30, 55, 10});
}
TFlaechenberechnungDaten::TFlaechenberechnungDaten() : TSeitenDaten(2, 2) {
    Erster(*this);
    Saetze[1].Setzen({8, 30, 10, 32, 10, 10});
}
TEnergieDatenblattDaten::TEnergieDatenblattDaten() : TSeitenDaten(2, 4) {
    Erster(*this);
    Saetze[1].Setzen({20, 20, 20, 20, 20});
    Saetze[2].Setzen({10, 42, 17, 7, 14, 10});
    Saetze[3].Setzen({20, 20, 20, 20, 20});
}
TVergleichsDatenblattDaten::TVergleichsDatenblattDaten() : TSeitenDaten(2, 2) {
    Erster(*this);
    Saetze[1].Setzen({40, 20, 20, 20});
}

// ---- data-sheet records ----

TEBDatenblattDaten::TEBDatenblattDaten() {
    Fortlaufend(Reserviert4, sizeof Reserviert4);
}

void TEBDatenblattDaten::Schreiben(TBinaerSchreiber& s) const {
    s.Schreibe(TypNummer);
    s.Schreibe(Abschnitt);
    for (const auto& f : Feld) {
        f.Schreiben(s);
    }
    s.Schreibe(Reserviert1, sizeof Reserviert1);
    s.Schreibe(Reserviert2, sizeof Reserviert2);
    s.Schreibe(Reserviert3, sizeof Reserviert3);
    s.Schreibe(Reserviert4, sizeof Reserviert4);
}

bool TEBDatenblattDaten::Lesen(TBinaerLeser& l) {
    TEBDatenblattDaten neu;
    if (!l.Lies(neu.TypNummer) || !l.Lies(neu.Abschnitt)) {
        return false;
    }
    for (auto& f : neu.Feld) {
        if (!f.Lesen(l)) {
            return false;
        }
    }
    if (!l.Lies(neu.Reserviert1, sizeof neu.Reserviert1) ||
        !l.Lies(neu.Reserviert2, sizeof neu.Reserviert2) ||
        !l.Lies(neu.Reserviert3, sizeof neu.Reserviert3) ||
        !l.Lies(neu.Reserviert4, sizeof neu.Reserviert4)) {
        return false;
    }
    // The last block always holds 0 to 63.
    Fortlaufend(neu.Reserviert4, sizeof neu.Reserviert4);
    *this = neu;
    return true;
}

TBtFensterDatenblattDaten::TBtFensterDatenblattDaten() {
    Fortlaufend(Reserviert, sizeof Reserviert);
}

void TBtFensterDatenblattDaten::Schreiben(TBinaerSchreiber& s) const {
    s.Schreibe(FensterNummer);
    Feld[0].Schreiben(s);
    Feld[1].Schreiben(s);
    s.Schreibe(Reserviert, sizeof Reserviert);
}

bool TBtFensterDatenblattDaten::Lesen(TBinaerLeser& l) {
    TBtFensterDatenblattDaten neu;
    if (!l.Lies(neu.FensterNummer) || !neu.Feld[0].Lesen(l) || !neu.Feld[1].Lesen(l) ||
        !l.Lies(neu.Reserviert, sizeof neu.Reserviert)) {
        return false;
    }
    Fortlaufend(neu.Reserviert, sizeof neu.Reserviert);
    *this = neu;
    return true;
}

// ---- component data sheets ----

TEBDatenblattDaten TEBDatenblattDatenArray::StandardDaten() {
    TEBDatenblattDaten d;
    d.Reserviert3[2] = 900;
    d.Reserviert3[3] = 60;
    return d;
}

TEBDatenblattDaten& TEBDatenblattDatenArray::DatenHolen(int typNummer, int abschnitt) {
    for (auto& d : daten_) {
        if (d.TypNummer == typNummer && d.Abschnitt == abschnitt) {
            return d;
        }
    }
    TEBDatenblattDaten neu = StandardDaten();
    neu.TypNummer = typNummer;
    neu.Abschnitt = abschnitt;
    daten_.push_back(neu);
    return daten_.back();
}

void TEBDatenblattDatenArray::DatenSetzen(int typNummer, int abschnitt,
                                          const TEBDatenblattDaten& d) {
    for (auto& r : daten_) {
        if (r.TypNummer == typNummer && r.Abschnitt == abschnitt) {
            r = d;
            r.TypNummer = typNummer;
            r.Abschnitt = abschnitt;
            return;
        }
    }
    daten_.push_back(d);
}

bool TEBDatenblattDatenArray::Oeffnen(const std::vector<std::pair<int, int>>& schluessel) {
    if (schluessel.empty()) {
        return true;
    }
    auto standard = [&] {
        daten_.clear();
        for (const auto& [typ, abschnitt] : schluessel) {
            DatenHolen(typ, abschnitt);
        }
    };
    if (!Vorhanden(datei_)) {
        standard();
        return true;
    }
    TBinaerLeser l;
    TDatenblattKopf kopf(kArtBauteil);
    std::vector<TEBDatenblattDaten> gelesen;
    bool gut = DateiMitKopfLesen(datei_, kArtBauteil, l, kopf) &&
               kopf.Anzahl <= int64_t(l.Rest()); // every record takes more than one byte
    for (int32_t i = 0; gut && i < kopf.Anzahl; ++i) {
        TEBDatenblattDaten d;
        gut = d.Lesen(l);
        if (gut) {
            gelesen.push_back(d);
        }
    }
    if (!gut) {
        standard();
        Melden(7651);
        return false;
    }
    daten_ = std::move(gelesen);
    return true;
}

bool TEBDatenblattDatenArray::Speichern() const {
    if (daten_.empty()) {
        return true;
    }
    TBinaerSchreiber s;
    TDatenblattKopf kopf(kArtBauteil);
    kopf.Anzahl = int32_t(daten_.size());
    kopf.Schreiben(s);
    for (const auto& d : daten_) {
        d.Schreiben(s);
    }
    return ::Speichern(datei_, s);
}

// ---- window data sheets ----

TBtFensterDatenblattDaten TFensterDatenblattDatenArray::StandardDaten() {
    return TBtFensterDatenblattDaten();
}

TBtFensterDatenblattDaten& TFensterDatenblattDatenArray::DatenHolen(int fensterNummer) {
    for (auto& d : daten_) {
        if (d.FensterNummer == fensterNummer) {
            return d;
        }
    }
    TBtFensterDatenblattDaten neu = StandardDaten();
    neu.FensterNummer = fensterNummer;
    daten_.push_back(neu);
    return daten_.back();
}

void TFensterDatenblattDatenArray::DatenSetzen(int fensterNummer,
                                               const TBtFensterDatenblattDaten& d) {
    for (auto& r : daten_) {
        if (r.FensterNummer == fensterNummer) {
            r = d;
            r.FensterNummer = fensterNummer;
            return;
        }
    }
    daten_.push_back(d);
}

bool TFensterDatenblattDatenArray::Oeffnen(const std::vector<int>& schluessel) {
    if (schluessel.empty()) {
        return true;
    }
    auto standard = [&] {
        daten_.clear();
        for (int nummer : schluessel) {
            DatenHolen(nummer);
        }
    };
    if (!Vorhanden(datei_)) {
        standard();
        return true;
    }
    TBinaerLeser l;
    TDatenblattKopf kopf(kArtFenster);
    std::vector<TBtFensterDatenblattDaten> gelesen;
    bool gut = DateiMitKopfLesen(datei_, kArtFenster, l, kopf) && kopf.Anzahl <= int64_t(l.Rest());
    for (int32_t i = 0; gut && i < kopf.Anzahl; ++i) {
        TBtFensterDatenblattDaten d;
        gut = d.Lesen(l);
        if (gut) {
            gelesen.push_back(d);
        }
    }
    if (!gut) {
        standard();
        Melden(7653);
        return false;
    }
    daten_ = std::move(gelesen);
    return true;
}

bool TFensterDatenblattDatenArray::Speichern() const {
    if (daten_.empty()) {
        return true;
    }
    TBinaerSchreiber s;
    TDatenblattKopf kopf(kArtFenster);
    kopf.Anzahl = int32_t(daten_.size());
    kopf.Schreiben(s);
    for (const auto& d : daten_) {
        d.Schreiben(s);
    }
    return ::Speichern(datei_, s);
}

// ---- page records ----

TSeitenDaten* TFixDaten::FelderFuer(int blockart) {
    switch (blockart) {
    case 1:
        return &Projekt;
    case 2:
        return &Energie;
    case 3:
        return &Massenermittlung;
    case 6:
        return &Fassaden;
    case 7:
        return &BauteilUeberblick;
    case 8:
        return &BauteilVerfahren;
    case 9:
        return &BauteilErneuern;
    case 10:
    case 11: // the area pages show the texts of the volume pages
        return &Volumenberechnung;
    case 12:
        return &Perioden;
    case 13:
        return &Temperatur;
    case 14:
        return &GlaserVergleich;
    default:
        return nullptr;
    }
}

TSeitenDaten* TFixDaten::SpaltenFuer(int blockart) {
    switch (blockart) {
    case 4:
        return &BtSpalten;
    case 5:
        return &FnstSpalten;
    case 11:
        return &Flaechenberechnung;
    default:
        return FelderFuer(blockart);
    }
}

bool TFixDaten::Oeffnen() {
    if (!Vorhanden(datei_)) {
        return true;
    }
    TBinaerLeser l;
    TDatenblattKopf kopf(kArtSeiten);
    TFixDaten neu(datei_);
    bool gut = DateiMitKopfLesen(datei_, kArtSeiten, l, kopf);
    if (gut && kopf.Format == 1) {
        // Input fields only; of the four volume fields the last two are dropped.
        TSeitenDaten volumen(4, 0);
        gut = neu.Projekt.FelderLesen(l) && neu.Fassaden.FelderLesen(l) &&
              neu.BauteilUeberblick.FelderLesen(l) && neu.BauteilVerfahren.FelderLesen(l) &&
              neu.BauteilErneuern.FelderLesen(l) && volumen.FelderLesen(l);
        neu.Volumenberechnung.Felder[0] = volumen.Felder[0];
        neu.Volumenberechnung.Felder[1] = volumen.Felder[1];
    } else if (gut) {
        gut = neu.BtSpalten.Lesen(l) && neu.FnstSpalten.Lesen(l) && neu.Projekt.Lesen(l) &&
              neu.Fassaden.Lesen(l) && neu.BauteilUeberblick.Lesen(l) &&
              neu.BauteilVerfahren.Lesen(l) && neu.BauteilErneuern.Lesen(l) &&
              neu.Volumenberechnung.Lesen(l) && neu.Flaechenberechnung.Lesen(l);
        if (gut && kopf.Format == 3) {
            gut = neu.Energie.Lesen(l) && neu.Massenermittlung.Lesen(l) && neu.Perioden.Lesen(l) &&
                  neu.Temperatur.Lesen(l) && neu.GlaserVergleich.Lesen(l) &&
                  l.Lies(neu.DeckblattErsteSeite);
            neu.DeckblattErsteSeite = ErsteSeitennummerBegrenzt(neu.DeckblattErsteSeite);
        }
    }
    if (!gut) {
        Melden(7651);
        return false;
    }
    *this = neu;
    return true;
}

bool TFixDaten::Speichern() const {
    TBinaerSchreiber s;
    TDatenblattKopf(kArtSeiten).Schreiben(s);
    for (const TSeitenDaten* d :
         {static_cast<const TSeitenDaten*>(&BtSpalten),
          static_cast<const TSeitenDaten*>(&FnstSpalten),
          static_cast<const TSeitenDaten*>(&Projekt), static_cast<const TSeitenDaten*>(&Fassaden),
          static_cast<const TSeitenDaten*>(&BauteilUeberblick),
          static_cast<const TSeitenDaten*>(&BauteilVerfahren),
          static_cast<const TSeitenDaten*>(&BauteilErneuern),
          static_cast<const TSeitenDaten*>(&Volumenberechnung),
          static_cast<const TSeitenDaten*>(&Flaechenberechnung),
          static_cast<const TSeitenDaten*>(&Energie),
          static_cast<const TSeitenDaten*>(&Massenermittlung),
          static_cast<const TSeitenDaten*>(&Perioden),
          static_cast<const TSeitenDaten*>(&Temperatur),
          static_cast<const TSeitenDaten*>(&GlaserVergleich)}) {
        d->Schreiben(s);
    }
    s.Schreibe(DeckblattErsteSeite);
    uint8_t block[64];
    Fortlaufend(block, sizeof block);
    s.Schreibe(block, sizeof block);
    s.Schreibe(block, sizeof block);
    return ::Speichern(datei_, s);
}

bool TDateiFixDaten::Oeffnen() {
    if (!Vorhanden(datei_)) {
        return true;
    }
    TBinaerLeser l;
    TDatenblattKopf kopf(kArtSeiten);
    TBtDatenblattSpalten bt;
    TFnstDatenblattSpalten fnst;
    bool gut = DateiMitKopfLesen(datei_, kArtSeiten, l, kopf);
    if (gut && kopf.Format >= 2) {
        gut = bt.Lesen(l) && fnst.Lesen(l);
    }
    if (!gut) {
        Melden(7651);
        return false;
    }
    BtSpalten = bt;
    FnstSpalten = fnst;
    return true;
}

bool TDateiFixDaten::Speichern() const {
    TBinaerSchreiber s;
    TDatenblattKopf(kArtSeiten).Schreiben(s);
    BtSpalten.Schreiben(s);
    FnstSpalten.Schreiben(s);
    // The catalogue windows' columns lie in the user's data folder, made when first needed.
    std::error_code f;
    fs::create_directories(fs::path(SystemPfad(datei_)).parent_path(), f);
    return ::Speichern(datei_, s);
}

std::string DatenblattDateiname(const std::string& projektpfad, const char* endung, int variante) {
    if (variante < 0 || variante > 9 || projektpfad.empty()) {
        return "";
    }
    fs::path p(projektpfad);
    p.replace_extension();
    return p.string() + endung + char('0' + variante);
}
