#include "upgrade/altformat.h"

#include "model/beschreibung.h"
#include "platform/kern/text.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>

void TextBegrenztKopieren(char* ziel, std::size_t zielBreite, const char* quelle,
                          std::size_t quellBreite) {
    if (zielBreite == 0) {
        return;
    }
    const std::size_t n = strnlen(quelle, std::min(quellBreite, zielBreite - 1));
    std::memcpy(ziel, quelle, n);
    ziel[n] = 0;
}

void TextAufgefuelltKopieren(char* ziel, const char* quelle, std::size_t n) {
    const std::size_t laenge = strnlen(quelle, n);
    std::memcpy(ziel, quelle, laenge);
    std::memset(ziel + laenge, 0, n - laenge);
}

std::vector<TBereichsZeile> BereicheMitTextreihen(std::span<const TBereichsZeile> zeilen,
                                                  std::span<const TTextreihe> reihen) {
    std::vector<TBereichsZeile> z(zeilen.begin(), zeilen.end());
    for (const TTextreihe& t : reihen) {
        for (std::size_t k = 0; k < t.anzahl; ++k) {
            z.push_back(
                {t.ziel + k * t.breite, t.quelle + k * t.breite, t.breite, TBereichsRegel::Text});
        }
    }
    std::sort(z.begin(), z.end(),
              [](const TBereichsZeile& a, const TBereichsZeile& b) { return a.ziel < b.ziel; });
    return z;
}

void BereicheUebertragen(char* ziel, const char* quelle, std::span<const TBereichsZeile> zeilen) {
    for (const TBereichsZeile& r : zeilen) {
        switch (r.regel) {
        case TBereichsRegel::Block:
            std::memcpy(ziel + r.ziel, quelle + r.quelle, r.laenge);
            break;
        case TBereichsRegel::Text:
            TextBegrenztKopieren(ziel + r.ziel, r.laenge, quelle + r.quelle, r.laenge);
            break;
        case TBereichsRegel::Aufgefuellt:
            TextAufgefuelltKopieren(ziel + r.ziel, quelle + r.quelle, r.laenge);
            break;
        case TBereichsRegel::Null:
            std::memset(ziel + r.ziel, 0, r.laenge);
            break;
        case TBereichsRegel::Konstruktor:
            break;
        }
    }
}

std::vector<TBereichsZeile> BereicheVerschoben(std::span<const TBereichsZeile> zeilen,
                                               std::size_t ziel, std::size_t quelle) {
    std::vector<TBereichsZeile> v;
    for (TBereichsZeile z : zeilen) {
        z.ziel += ziel;
        if (z.regel != TBereichsRegel::Konstruktor && z.regel != TBereichsRegel::Null) {
            z.quelle += quelle;
        }
        v.push_back(z);
    }
    return v;
}

std::vector<TBereichsZeile>
BereicheVereinigt(std::initializer_list<std::span<const TBereichsZeile>> teile) {
    std::vector<TBereichsZeile> v;
    for (auto t : teile) {
        v.insert(v.end(), t.begin(), t.end());
    }
    std::stable_sort(v.begin(), v.end(), [](const TBereichsZeile& a, const TBereichsZeile& b) {
        return a.ziel < b.ziel;
    });
    return v;
}

void BereicheZurueckholen(char* quelle, const char* ziel, std::span<const TBereichsZeile> zeilen) {
    for (const TBereichsZeile& r : zeilen) {
        if (r.regel == TBereichsRegel::Block || r.regel == TBereichsRegel::Text ||
            r.regel == TBereichsRegel::Aufgefuellt) {
            std::memcpy(quelle + r.quelle, ziel + r.ziel, r.laenge);
        }
    }
}

TSchrittPfade::TSchrittPfade(const char* ordner, const char* projektPfad)
    : ordner_(ordner ? ordner : ""), projektPfad_(projektPfad ? projektPfad : "") {
    TextKopieren(Ordner, sizeof Ordner, ordner_);
    TextKopieren(Projektpfad, sizeof Projektpfad, projektPfad_);
}

std::string PfadMitErweiterung(const std::string& pfad, const std::string& erweiterung) {
    std::filesystem::path p(pfad);
    p.replace_extension(erweiterung);
    return p.string();
}

namespace {

// "1.00" to "7.00" with the codes 2 to 8, then the two EN versions that some readers know,
// compared over "EN_1" and "EN_2".
constexpr TAlteVersion AlleVersionen[] = {
    {"1.00", 4, 2}, {"2.00", 4, 3}, {"3.00", 4, 4}, {"4.00", 4, 5},  {"5.00", 4, 6},
    {"6.00", 4, 7}, {"7.00", 4, 8}, {"EN_1", 4, 9}, {"EN_2", 4, 10},
};

struct TSammlungsleser {
    int selektor;
    std::size_t versionen; // the first so many of AlleVersionen
};

// Per collection class number 2 to 10.
constexpr TSammlungsleser Sammlungsleser[] = {
    {2, 3},  // 2.00
    {4, 3},  // 3.00
    {5, 3},  // 4.00
    {7, 5},  // 5.00
    {9, 6},  // 6.00
    {12, 6}, // 7.00
    {14, 7}, // EN_1.00
    {17, 8}, // EN_2.00
    {21, 9}, // EN_3.00
};

} // namespace

std::span<const TAlteVersion> ErkannteVersionen(int sammlungsnummer) {
    if (sammlungsnummer < 2 || sammlungsnummer > 10) {
        return {};
    }
    return std::span<const TAlteVersion>(AlleVersionen,
                                         Sammlungsleser[sammlungsnummer - 2].versionen);
}

int SammlungSelektor(int sammlungsnummer) {
    if (sammlungsnummer < 2 || sammlungsnummer > 10) {
        return 0;
    }
    return Sammlungsleser[sammlungsnummer - 2].selektor;
}

int AlteVersionErkennen(const char* version, std::span<const TAlteVersion> erkannt) {
    const std::size_t laenge = strnlen(version, sizeof(TDateiKopf::Version));
    for (const TAlteVersion& v : erkannt) {
        if (laenge >= v.laenge && std::strncmp(version, v.text, v.laenge) == 0) {
            return v.code;
        }
    }
    return 1;
}

namespace altsatz {

bool ZeilenLesen(TBinaerLeser& leser, int n, TAltListe<TTextString>& liste) {
    if (!AnzahlPasst(leser, n, sizeof(TTextString))) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        auto z = std::make_unique<TTextString>();
        if (!leser.Lies(z.get(), sizeof(TTextString))) {
            return false;
        }
        TextAbschliessen(z->Text);
        liste.Add(z.release());
    }
    return true;
}

void ZeilenKopieren(TAltListe<TTextString>& ziel, const TISListImp<TTextString>& quelle) {
    for (const TTextString* t : quelle) {
        ziel.Add(new TTextString(*t));
    }
}

} // namespace altsatz

bool AnzahlenLesen(TBinaerLeser& leser, std::int16_t* anzahlen, int n) {
    if (!leser.Lies(anzahlen, sizeof(std::int16_t) * std::size_t(n))) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        if (anzahlen[i] < 0) {
            return false;
        }
    }
    return true;
}
