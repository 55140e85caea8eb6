#include "model/physics/baustoff.h"

#include "platform/kern/text.h"
#include "utilities/runden.h"

#include <cstring>

TBaustoff::TBaustoff() : Texte(new TISListImp<TTextString>) {
    std::memset(static_cast<void*>(&Bild()), 0, sizeof(TBaustoffBild));
    Schluessel = TBaustoffSchluessel();
    g_TI = 1.0;
    Alpha = 0.9;
}

TBaustoff::TBaustoff(const TBaustoff& b) : TBaustoffBild(b), Texte(new TISListImp<TTextString>) {
    TexteSlot = 0;
    InitTextListe(Texte, b.Texte);
}

TBaustoff& TBaustoff::operator=(const TBaustoff& b) {
    if (this != &b) {
        Bild() = b.Bild();
        TexteSlot = 0;
        Texte->Flush();
        InitTextListe(Texte, b.Texte);
    }
    return *this;
}

TBaustoff::~TBaustoff() {
    delete Texte;
}

int TBaustoff::AnzahlLesen(TBinaerLeser& f, int16_t& anzahl) {
    if (f.Rest() == 0) {
        return 1;
    }
    if (!f.Lies(anzahl)) {
        return -1;
    }
    return anzahl < 0 ? -1 : 0;
}

void TBaustoff::BildBereinigen(TBaustoffBild& b) {
    TextAbschliessen(b.Name);
    for (auto& zeile : b.Hersteller) {
        TextAbschliessen(zeile);
    }
    b.TexteSlot = 0;
}

int TBaustoff::Oeffnen(TBinaerLeser& f) {
    Texte->Flush();
    int16_t anzahl = 0;
    const int r = AnzahlLesen(f, anzahl);
    if (r != 0) {
        return r;
    }
    TBaustoffBild bild;
    if (!f.Lies(&bild, sizeof bild)) {
        return -1;
    }
    BildBereinigen(bild);
    Bild() = bild;
    if (!AddTextStringToList(f, anzahl, Texte)) {
        return -1;
    }
    return 0;
}

bool TBaustoff::Speichern(TBinaerSchreiber& f) const {
    const int anzahl = Texte->GetItemsInContainer();
    if (anzahl > INT16_MAX) {
        return false;
    }
    TBaustoffBild bild = Bild();
    bild.TexteSlot = 0;
    f.Schreibe(int16_t(anzahl));
    f.Schreibe(&bild, sizeof bild);
    return WriteTextStringListToFile(f, anzahl, Texte);
}

int TBaustoff::Speicherbedarf() const {
    return 131 * Texte->GetItemsInContainer() + 381;
}

std::string TBaustoff::DatumText() const {
    if (Jahr == 0) {
        return "-";
    }
    return (Monat < 10 ? "0" : "") + std::to_string(Monat) + "/" + std::to_string(Jahr);
}

const char* TBaustoff::BaustoffklasseText() const {
    static const char* const texte[] = {"k.A.", "A1", "A2", "B1", "B2", "B3", "AB"};
    return Baustoffklasse >= 0 && Baustoffklasse < 7 ? texte[Baustoffklasse] : texte[0];
}

const char* TBaustoff::FeuerwiderstandsklasseText() const {
    static const char* const texte[] = {"k.A.", "F30", "F60", "F90",  "F120", "F180",
                                        "W30",  "W60", "W90", "W120", "W180"};
    return Feuerwiderstandsklasse >= 0 && Feuerwiderstandsklasse < 11
               ? texte[Feuerwiderstandsklasse]
               : texte[0];
}

void TBaustoff::VoreinstellungSpezifischeWaermekapazitaet() {
    switch (Schluessel.Gruppe) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 8:
    case 9:
        c = 1000;
        break;
    case 5:
    case 7:
        c = 1500;
        break;
    case 6:
        c = 2100;
        break;
    default:
        c = 0;
        break;
    }
}

namespace {

// Interval ends of the air-layer table (mm) and the resistances at them for the columns
// upwards, horizontal and downwards (m²·K/W).
constexpr double Stuetzstellen[] = {0, 5, 7, 10, 15, 25, 50, 100, 300};
constexpr double Werte[3][9] = {
    {0, 0.11, 0.13, 0.15, 0.16, 0.16, 0.16, 0.16, 0.16},
    {0, 0.11, 0.13, 0.15, 0.17, 0.18, 0.18, 0.18, 0.18},
    {0, 0.11, 0.13, 0.15, 0.17, 0.19, 0.21, 0.22, 0.23},
};

} // namespace

double LuftschichtWiderstand(double d, int spalte) {
    const double* w = Werte[spalte];
    if (d > 300) {
        return w[8];
    }
    for (int i = 0; i < 8; ++i) {
        if (d < Stuetzstellen[i + 1] || i == 7) {
            return LineareInterpolation(d, Stuetzstellen[i], Stuetzstellen[i + 1], w[i], w[i + 1]);
        }
    }
    return w[8];
}

double TBaustoff::LuftschichtdickeAendern(double d) {
    const int art = Schluessel.IsLuftschichtNachEN6946();
    if (art == 0 || !(d >= 0)) {
        return -1.0;
    }
    double r = 0;
    if (art >= 4) {
        const int spalte = (art - 4) % 3; // 4,7 up; 5,8 horizontal; 6,9 down
        r = LuftschichtWiderstand(d, spalte);
        if (art >= 7) {
            r *= 0.5;
        }
    }
    if (r < 0.0001) {
        r = 0.0001;
    }
    Dicke = d;
    Lambda = 0.001 * d / r;
    return r;
}
