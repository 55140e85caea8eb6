#include "main/shell/anlagen_angaben.h"

#include "model/projekt.h"
#include "platform/kern/feld.h"
#include "wizards/anlagen_auswahl.h"
#include "wizards/ausweis_daten.h"
#include "wizards/zodudovu_texte.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

namespace {

// Entries of the wizard's carrier list.
constexpr int16_t kErdgas = 1, kStromMix = 10, kEigenerTraeger = 11;
// Entries of the hot-water list.
constexpr int16_t kEigenesWarmwasser = 2;

TAnlagenAngaben Beiblatt1(int nr) {
    TAnlagenAngaben a;
    if (nr < 0 || nr >= TBoolMenge::AnzahlAnlagen) {
        return a;
    }
    const auto auswahl = std::make_unique<TAuswahlHA>();
    if (auswahl->TWWMengen[0].Element[nr]) {
        a.Warmwasser = 0;
    } else if (auswahl->TWWMengen[1].Element[nr]) {
        a.Warmwasser = 1;
    }
    // Heat pumps and electric heating run on electricity; boilers and district heat name no
    // carrier.
    if (auswahl->HeizsystemMengen[2].Element[nr] || auswahl->HeizsystemMengen[3].Element[nr]) {
        a.Energietraeger = kStromMix;
    }
    if (auswahl->SolarMengen[1].Element[nr] || auswahl->SolarMengen[2].Element[nr]) {
        a.Solar = 1;
    } else if (auswahl->SolarMengen[0].Element[nr]) {
        a.Solar = 0;
    }
    for (int k = 1; k < 4; ++k) {
        if (auswahl->LueftungMengen[k].Element[nr]) {
            a.Lueftung = 1;
        }
    }
    return a;
}

TAnlagenAngaben Beispielanlage(int nr) {
    TAnlagenAngaben a;
    if (nr < 0 || nr > 5) {
        return a;
    }
    // Plants 1 to 5 heat their hot water building-centrally, plant 6 in each flat by electric
    // instantaneous heaters.
    a.Warmwasser = nr == 5 ? 1 : 0;
    // Plant 3 names gas, plants 5 and 6 run on electricity; the boilers of plants 1, 2 and 4
    // name no fuel.
    if (nr == 2) {
        a.Energietraeger = kErdgas;
    } else if (nr == 4 || nr == 5) {
        a.Energietraeger = kStromMix;
    }
    a.Solar = nr == 2 ? 1 : 0;
    if (nr == 3 || nr == 5) {
        a.Lueftung = 1;
    }
    return a;
}

TAnlagenAngaben Tabellenverfahren(const TProjekt& v) {
    TAnlagenAngaben a;
    if (v.TrinkwasserTabV) {
        a.Warmwasser = v.TW_VerteilungStraenge == 0 ? 0 : 1;
    }
    if (v.HeizungTabV) {
        const int art = v.H_Erzeuger1Art;
        const int code = v.H_Erzeuger1Energietraeger;
        if ((art >= 5 && art <= 8) || art == 10) {
            a.Energietraeger = kStromMix;
        } else if (code >= 0 && code <= 8) {
            // The fuels and kinds of district heat share the order of the wizard's list.
            a.Energietraeger = int16_t(code);
        } else if (code == 9) {
            a.Energietraeger = kStromMix;
        }
    }
    const bool solar = (v.TrinkwasserTabV && v.TW_Solar) || (v.HeizungTabV && v.H_Solar);
    if (v.TrinkwasserTabV || v.HeizungTabV) {
        a.Solar = solar ? 1 : 0;
    }
    if (v.LueftungTabV) {
        a.Lueftung = 1;
    }
    return a;
}

bool BeginntMit(const std::string& text, const std::string& wort) {
    return !wort.empty() && text.size() >= wort.size() &&
           std::equal(wort.begin(), wort.end(), text.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The entry and its text as the plant has them; the stored pair when it agrees.
struct TWahl {
    int16_t wahl;
    std::string text;
};

TWahl Abgleichen(int16_t gespeichert, const std::string& text, int16_t anlage, UINT erstesWort,
                 int16_t eigene) {
    if (anlage < 0 || gespeichert == anlage) {
        return {gespeichert, text};
    }
    const std::string wort = zodudovu::Text(UINT(erstesWort + anlage));
    if (gespeichert == eigene && BeginntMit(text, wort)) {
        return {gespeichert, text};
    }
    return {anlage, wort};
}

TWahl Energietraeger(const TProjekt& v) {
    return Abgleichen(v.AusweisEnergietraegerWahl, std::string(FeldText(v.AusweisEnergietraeger)),
                      AnlagenAngaben(v).Energietraeger, 201, kEigenerTraeger);
}

TWahl Warmwasser(const TProjekt& v) {
    return Abgleichen(v.AusweisWarmwasserWahl, std::string(FeldText(v.AusweisWarmwasser)),
                      AnlagenAngaben(v).Warmwasser, 212, kEigenesWarmwasser);
}

// Solar energy of the plant that the statement leaves out: the statement then names it.
bool SolarFehlt(const TProjekt& v) {
    if (AnlagenAngaben(v).Solar != 1) {
        return false;
    }
    const std::string text(FeldText(v.AusweisErneuerbarText));
    return !v.AusweisErneuerbar || text.empty() || text == zodudovu::Text(214);
}

const char* const kSolar = "Solarenergie";

} // namespace

TAnlagenAngaben AnlagenAngaben(const TProjekt& v) {
    switch (v.AnlagenVerfahren) {
    case 0:
        return Beiblatt1(v.Beiblatt1AnlageNr);
    case 1:
        return Beispielanlage(v.BeispielanlageNr);
    case 2:
        return Tabellenverfahren(v);
    default:
        return {};
    }
}

void AusweisDatenNachAnlage(TEBAusweisDaten& d, const TProjekt& v) {
    const TWahl e = Energietraeger(v);
    d.Energietraeger = e.wahl;
    FeldAuffuellen(d.EnergietraegerText, 59, e.text);
    const TWahl w = Warmwasser(v);
    d.Warmwasser = w.wahl;
    FeldAuffuellen(d.WarmwasserText, 49, w.text);
    if (SolarFehlt(v)) {
        d.ErneuerbareNutzung = 1;
        FeldAuffuellen(d.ErneuerbareText, 49, kSolar);
    }
    if (AnlagenAngaben(v).Lueftung == 1) {
        d.Mindestluftwechsel = 1;
    }
}

std::string AusweisEnergietraegerText(const TProjekt& v) {
    return Energietraeger(v).text;
}

std::string AusweisWarmwasserText(const TProjekt& v) {
    return Warmwasser(v).text;
}

std::string AusweisErneuerbarText(const TProjekt& v) {
    return SolarFehlt(v) ? std::string(kSolar) : std::string(FeldText(v.AusweisErneuerbarText));
}

int16_t AusweisMindestluftwechsel(const TProjekt& v) {
    return AnlagenAngaben(v).Lueftung == 1 ? int16_t(1) : v.AusweisMindestluftwechsel;
}

bool Anhang5Angegeben(const TProjekt& v) {
    // The requirements' group state: 1 only when they apply (the pipes box is ticked) and
    // every one of them is declared met.
    return v.StatusRohrleitungen == 1;
}
