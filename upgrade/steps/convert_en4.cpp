#include "upgrade/steps/convert_en4.h"

#include "upgrade/altformat.h"
#include "upgrade/steps/en_listen.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

namespace {

using R = TBereichsRegel;

// clang-format off
constexpr TBereichsZeile Abbildung[] = {
    {0, 0, 30, R::Text},              // variant name
    {30, 30, 6, R::Block},            // variant number and two int16
    {36, 0, 4, R::Konstruktor},       // next numbers of the summer windows
    {40, 36, 80, R::Block},
    {120, 168, 16, R::Block},
    {136, 0, 4, R::Konstruktor},      // results of the summer rooms
    {140, 0, 6, R::Null},             // set by nobody
    {146, 0, 6, R::Null},
    {152, 196, 11, R::Block},
    {163, 207, 50, R::Text},          // project text of the settings
    {213, 257, 111, R::Block},
    {324, 368, 59, R::Aufgefuellt},   // energy carrier of the certificate
    {383, 0, 1, R::Konstruktor},
    {384, 428, 2, R::Block},
    {386, 430, 49, R::Aufgefuellt},   // hot-water preparation
    {435, 0, 1, R::Konstruktor},
    {436, 480, 1, R::Block},
    {437, 481, 49, R::Aufgefuellt},   // renewable energies
    {486, 0, 1, R::Konstruktor},
    {487, 531, 115, R::Block},
    {602, 646, 1000, R::Text},        // plant description
    {1602, 1646, 39, R::Block},
    {1641, 1685, 50, R::Text},        // kind of the minimum air change
    {1691, 1735, 227, R::Block},
    {1918, 0, 2, R::Konstruktor},     // not carried: ventilation plant int16
    {1920, 1964, 53, R::Block},
    {1973, 0, 8, R::Konstruktor},     // not carried: ventilation plant double
    {4021, 4065, 212, R::Block},      // Glaser climate
    {4233, 4277, 56, R::Block},       // design temperatures
    {4289, 4333, 8, R::Block},
    {4299, 118, 50, R::Text},         // remark on the summer heat protection
    {4349, 0, 2, R::Konstruktor},     // summer climate region
    {4411, 4385, 2788, R::Block},
    {7199, 0, 16, R::Null},           // set by nobody
    {7215, 7189, 1312, R::Block},
    {8677, 8651, 2, R::Block},
    {8829, 8803, 2, R::Block},
    {8981, 8955, 67, R::Block},
};
// clang-format on

// The seventeen plant texts and the nine certificate texts, each a text row of its own.
constexpr TTextreihe Textreihen[] = {
    {1981, 2025, 120, 17},
    {8527, 8501, 50, 3},
    {8679, 8653, 50, 3},
    {8831, 8805, 50, 3},
};

} // namespace

std::span<const TBereichsZeile> EN4Abbildung() {
    static const std::vector<TBereichsZeile> zeilen = BereicheMitTextreihen(Abbildung, Textreihen);
    return zeilen;
}

int SommerschutzNachweisUmrechnen(int en3) {
    switch (en3) {
    case 0:
        return 5;
    case 1:
        return 3;
    case 2:
        return 2;
    case 3:
        return 4;
    default:
        return -1;
    }
}

void PlatzierteNeuVerknuepfen(TProjekt& v) {
    enlisten::PlatzierteVerknuepfen(v);
}

bool TConvert_InENV4::ConvertGesamtProjekt(TGesamtProjekt* ziel, const char* pfad) {
    return GesamtProjektAusDatei(*this, ziel, pfad);
}

bool TConvert_InENV4::ConvertGesamtProjekt(TGesamtProjekt* ziel, TBinaerLeser& leser,
                                           const std::string& pfad) {
    TGesamtProjektVersion10 quelle(pfad);
    if (quelle.Oeffnen(leser, pfad) != 0) {
        return false;
    }
    return ConvertGesamtProjekt(ziel, &quelle);
}

bool TConvert_InENV4::ConvertGesamtProjekt(TGesamtProjekt* ziel, TGesamtProjektVersion10* quelle) {
    // A path cut to its field would make the later save write another file.
    if (!PfadPasst(ProjektPfad(), sizeof ziel->ProjektDatei) ||
        !PfadPasst(quelle->BeschreibungPfad(), sizeof ziel->BeschreibungDatei)) {
        return false;
    }
    ziel->ProjektPfadSetzen(ProjektPfad());
    ziel->BeschreibungPfadSetzen(quelle->BeschreibungPfad());
    ziel->Beschreibung = quelle->Beschreibung;
    for (const TProjektVersion10* p : *quelle->Projekte) {
        auto neu = std::make_unique<TProjekt>();
        ConvertProjekt(neu.get(), p);
        ziel->Projekte->Add(neu.release());
    }
    return true;
}

void TConvert_InENV4::ConvertProjekt(TProjekt* ziel, const TProjektVersion10* quelle) {
    auto* z = reinterpret_cast<char*>(static_cast<TProjektDaten*>(ziel));
    const auto* q =
        reinterpret_cast<const char*>(static_cast<const TProjektVersion10Daten*>(quelle));
    BereicheUebertragen(z, q, EN4Abbildung());
    const int nachweis = SommerschutzNachweisUmrechnen(quelle->SommerschutzNachweis);
    if (nachweis >= 0) {
        ziel->SommerschutzNachweis = std::int16_t(nachweis);
    }
    // The lists the constructor made take the copies; the reference climate is the
    // constructor's, built with 0 as the source's was.
    enlisten::AlleListenKopieren(*ziel, *quelle);
}
