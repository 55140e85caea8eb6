#include "upgrade/steps/convert_en3.h"

#include "upgrade/steps/en_listen.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

using R = TBereichsRegel;

// clang-format off
constexpr TBereichsZeile Abbildung[] = {
    {0, 0, 30, R::Text},              // variant name
    {30, 30, 88, R::Block},           // number, counters, areas, verdict of the summer check
    {118, 118, 50, R::Text},          // remark on the summer heat protection
    {168, 168, 16, R::Block},
    {184, 0, 6, R::Konstruktor},      // set by nobody
    {190, 0, 6, R::Null},
    {196, 196, 11, R::Block},
    {207, 207, 50, R::Text},          // text of the settings
    {257, 257, 111, R::Block},        // settings; the kind of heating of the certificate
    {368, 368, 59, R::Aufgefuellt},   // energy carrier of the certificate
    {427, 0, 1, R::Konstruktor},
    {428, 428, 2, R::Block},
    {430, 430, 49, R::Aufgefuellt},   // hot-water preparation
    {479, 0, 1, R::Konstruktor},
    {480, 480, 1, R::Block},
    {481, 481, 49, R::Aufgefuellt},   // renewable energies
    {530, 0, 1, R::Konstruktor},
    {531, 531, 8, R::Block},
    {539, 0, 1, R::Konstruktor},      // new byte
    {540, 539, 32, R::Block},
    {574, 573, 22, R::Block},
    {596, 0, 2, R::Konstruktor},      // new int16
    {598, 595, 48, R::Block},
    {646, 643, 1000, R::Text},        // plant description
    {1646, 0, 2, R::Null},            // read by the e_P determination
    {1649, 0, 34, R::Konstruktor},    // new
    {1683, 1643, 2, R::Block},        // minimum air change
    {1685, 1645, 50, R::Text},        // its other kind
    {1735, 1695, 123, R::Block},
    {1858, 0, 8, R::Konstruktor},     // new double
    {1866, 1818, 4, R::Block},
    {1870, 0, 8, R::Konstruktor},     // set by nobody
    {1878, 1822, 58, R::Block},
    {1936, 0, 8, R::Konstruktor},     // new double
    {1944, 1880, 18, R::Block},
    {1962, 0, 2, R::Konstruktor},     // new int16 of the ventilation plant
    {1964, 1898, 26, R::Block},
    {1990, 1925, 12, R::Block},       // the byte at 1924 is dropped
    {2002, 0, 8, R::Konstruktor},     // new double
    {2010, 1937, 1, R::Block},
    {2011, 1940, 6, R::Block},        // the int16 at 1938 is dropped
    {2017, 0, 8, R::Konstruktor},     // new double of the ventilation plant
    {4065, 3986, 212, R::Block},      // Glaser climate
    {4277, 4198, 56, R::Block},       // design temperatures
    {4333, 4254, 8, R::Block},
    {4341, 0, 44, R::Konstruktor},    // slots
    {4385, 4306, 1560, R::Block},     // settings and results of the balance
    {5945, 0, 112, R::Konstruktor},   // new array
    {6057, 5866, 112, R::Block},
    {6169, 0, 224, R::Konstruktor},   // two new arrays
    {6393, 5978, 224, R::Block},
    {6617, 0, 16, R::Konstruktor},    // new
    {6633, 6202, 540, R::Block},
    {7173, 0, 16, R::Konstruktor},    // set by nobody
    {7189, 6758, 1311, R::Block},
    {8500, 0, 458, R::Konstruktor},   // new certificate data
    {8958, 8069, 64, R::Block},       // closing block
};
// clang-format on

// The seventeen texts of the plant's system description.
constexpr TTextreihe Textreihen[] = {{2025, 1946, 120, 17}};

} // namespace

std::span<const TBereichsZeile> EN3Abbildung() {
    static const std::vector<TBereichsZeile> zeilen = BereicheMitTextreihen(Abbildung, Textreihen);
    return zeilen;
}

bool TConvert_InENV3::ConvertGesamtProjekt(TGesamtProjektVersion10* ziel, const char* pfad) {
    return GesamtProjektAusDatei(*this, ziel, pfad);
}

bool TConvert_InENV3::ConvertGesamtProjekt(TGesamtProjektVersion10* ziel, TBinaerLeser& leser,
                                           const std::string& pfad) {
    TGesamtProjektVersion9 quelle(pfad);
    if (quelle.Oeffnen(leser, pfad) != 0) {
        return false;
    }
    return ConvertGesamtProjekt(ziel, &quelle);
}

bool TConvert_InENV3::ConvertGesamtProjekt(TGesamtProjektVersion10* ziel,
                                           const TGesamtProjektVersion9* quelle) {
    ziel->PfadeSetzen(ProjektPfad(), quelle->BeschreibungPfad());
    ziel->Beschreibung = quelle->Beschreibung;
    for (const TProjektVersion9* p : *quelle->Projekte) {
        auto neu = std::make_unique<TProjektVersion10>();
        ConvertProjekt(neu.get(), p);
        ziel->Projekte->Add(neu.release());
    }
    return true;
}

void TConvert_InENV3::ConvertProjekt(TProjektVersion10* ziel, const TProjektVersion9* quelle) {
    auto* z = reinterpret_cast<char*>(static_cast<TProjektVersion10Daten*>(ziel));
    const auto* q =
        reinterpret_cast<const char*>(static_cast<const TProjektVersion9Daten*>(quelle));
    BereicheUebertragen(z, q, EN3Abbildung());
    // The new way 0 (the plants of the supplement) moves every stored way up by one.
    const std::int16_t ep = std::int16_t(quelle->EPVerfahren + 1);
    std::memcpy(z + 572, &ep, sizeof ep);
    z[1648] = 1;
    enlisten::AlleListenKopieren(*ziel, *quelle);
}
