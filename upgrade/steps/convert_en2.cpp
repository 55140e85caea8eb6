#include "upgrade/steps/convert_en2.h"

#include "upgrade/steps/en_listen.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using R = TBereichsRegel;

// clang-format off
constexpr TBereichsZeile Variante[] = {
    {0, 0, 30, R::Text},              // variant name
    {30, 30, 88, R::Block},           // number, counters, areas, verdict of the summer check
    {118, 118, 50, R::Text},          // remark on the summer heat protection
    {168, 168, 16, R::Block},
    {184, 0, 6, R::Konstruktor},      // reserved
    {190, 190, 17, R::Block},
    {207, 207, 50, R::Text},          // text of the settings
    {257, 257, 109, R::Block},
    {366, 0, 173, R::Konstruktor},    // certificate data, new
    {539, 366, 32, R::Block},         // heating plant and plant assessment
    {573, 400, 4, R::Block},
    {577, 0, 2, R::Konstruktor},      // new
    {579, 404, 8, R::Block},          // entered e_P
    {587, 0, 8, R::Konstruktor},      // deviation of an adapted e_P, new
    {595, 412, 48, R::Block},         // six area-related primary energies
    {643, 460, 1000, R::Text},        // plant description
    {1643, 0, 52, R::Konstruktor},    // minimum air change, new
    {1695, 1460, 87, R::Block},       // ventilation and further options
    {1782, 0, 2204, R::Konstruktor},  // plant technique and its seventeen texts, new
    {3986, 1547, 212, R::Block},      // Glaser climate
    {4198, 1759, 56, R::Block},       // design temperatures
    {4254, 1815, 8, R::Block},
    {4262, 0, 44, R::Konstruktor},    // slots
    {4306, 1867, 1560, R::Block},     // calculation block
    {5866, 0, 336, R::Konstruktor},   // three new arrays
    {6202, 3427, 540, R::Block},
    {6742, 0, 16, R::Konstruktor},    // reserved
    {6758, 3983, 403, R::Block},
    {7161, 0, 908, R::Konstruktor},   // results of the table method, new
    {8069, 4386, 54, R::Block},       // closing block
    {8123, 0, 10, R::Konstruktor},
};

constexpr TBereichsZeile Fenster[] = {
    {0, 0, 12, R::Block},             // key
    {12, 12, 30, R::Text},            // name
    {42, 42, 30, R::Text},            // designation
    {72, 72, 2, R::Block},            // number
    {74, 0, 4, R::Konstruktor},       // slot
    {78, 78, 33, R::Block},           // g, joint class, table indexes, frame share, U_f
    {111, 111, 8, R::Block},          // U_g
    {119, 111, 8, R::Block},          // U_g of the table of DIN EN ISO 10077-1
    {127, 111, 8, R::Block},          // U_g of the table of DIN V 4108-4
    {135, 119, 2, R::Block},          // flag: U_W from the table
    {137, 121, 8, R::Block},          // glazing share
    {145, 129, 2, R::Block},          // flag: U_W from the shares
    {149, 0, 22, R::Konstruktor},     // table selections and psi of the glazing edge
    {171, 131, 11, R::Block},         // flags and U_g of a building alteration
    {407, 367, 22, R::Block},         // classes and carried values
    {429, 0, 4, R::Konstruktor},      // slot
    {433, 393, 28, R::Block},         // U_W, results and limits of the checks
};
constexpr TTextreihe FensterTexte[] = {{182, 142, 45, 5}}; // manufacturer lines

constexpr TBereichsZeile PFenster[] = {
    {4, 4, 2, R::Block},              // type number
    {6, 6, 6, R::Block},              // number and a carried int32
    {12, 12, 30, R::Text},            // name
    {42, 42, 11, R::Text},            // short name
    {53, 53, 8, R::Block},
    {61, 0, 8, R::Konstruktor},       // slots
    {69, 69, 37, R::Block},           // areas, orientation, inclination, facade, host
    {106, 106, 81, R::Text},          // first sun protection
    {187, 187, 8, R::Block},
    {195, 195, 81, R::Text},          // second sun protection
    {276, 276, 88, R::Block},         // factors and values up to 363
    {372, 0, 8, R::Konstruktor},      // U_W surcharge
    {380, 364, 8, R::Block},          // effective collecting area
    {388, 372, 16, R::Block},
    {404, 388, 64, R::Block},         // F_x, H_T, H_WB, solar gains, gain of the simple method
    {468, 452, 8, R::Block},          // radiation sum
};
// clang-format on

} // namespace

std::span<const TBereichsZeile> EN2Abbildung() {
    return Variante;
}

std::span<const TBereichsZeile> EN2FensterAbbildung() {
    static const std::vector<TBereichsZeile> zeilen = BereicheMitTextreihen(Fenster, FensterTexte);
    return zeilen;
}

std::span<const TBereichsZeile> EN2PFensterAbbildung() {
    return PFenster;
}

int EPVerfahrenNachEN2(int en1) {
    switch (en1) {
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        return en1;
    }
}

int U_wVerfahrenNachEN2(int ausAnteilen, int ausTabelle) {
    if (ausTabelle != 0) {
        return 3;
    }
    return ausAnteilen != 0 ? 1 : 0;
}

double Glasrandlaenge(double rahmenanteil, double nettoflaeche) {
    const double glas = (1.0 - 0.01 * rahmenanteil) * nettoflaeche;
    // A damaged frame share above 100 % or a negative area has no edge.
    if (!(glas > 0) || !std::isfinite(glas)) {
        return 0.0;
    }
    return 4.0 * std::sqrt(glas);
}

bool TConvert_InENV2::ConvertGesamtProjekt(TGesamtProjektVersion9* ziel, const char* pfad) {
    return GesamtProjektAusDatei(*this, ziel, pfad);
}

bool TConvert_InENV2::ConvertGesamtProjekt(TGesamtProjektVersion9* ziel, TBinaerLeser& leser,
                                           const std::string& pfad) {
    TGesamtProjektVersion8 quelle(pfad);
    if (quelle.Oeffnen(leser, pfad) != 0) {
        return false;
    }
    return ConvertGesamtProjekt(ziel, &quelle);
}

bool TConvert_InENV2::ConvertGesamtProjekt(TGesamtProjektVersion9* ziel,
                                           const TGesamtProjektVersion8* quelle) {
    ziel->PfadeSetzen(ProjektPfad(), quelle->BeschreibungPfad());
    ziel->Beschreibung = quelle->Beschreibung;
    for (const TProjektVersion8* p : *quelle->Projekte) {
        auto neu = std::make_unique<TProjektVersion9>();
        ConvertProjekt(neu.get(), p);
        ziel->Projekte->Add(neu.release());
    }
    return true;
}

void TConvert_InENV2::ConvertRFenster(TRFenster* ziel, const TRFensterVersion8* quelle) {
    auto* z = reinterpret_cast<char*>(static_cast<TRFensterAbbild*>(ziel));
    BereicheUebertragen(z, reinterpret_cast<const char*>(&quelle->Abbild()), EN2FensterAbbildung());
    ziel->U_wVerfahren =
        std::int16_t(U_wVerfahrenNachEN2(quelle->U_wAusAnteilen, quelle->U_wAusTabelle));
    ziel->Verwendungen = quelle->Verwendungen;
    ziel->Texte.Flush();
    enlisten::KopienEinfuegen(ziel->Texte, quelle->Texte);
}

void TConvert_InENV2::ConvertPFenster(TPFenster* ziel, const TPFensterVersion8* quelle,
                                      const TProjektVersion9* variante) {
    auto* z = reinterpret_cast<char*>(static_cast<TPFensterAbbild*>(ziel));
    BereicheUebertragen(z, reinterpret_cast<const char*>(&quelle->Abbild()),
                        EN2PFensterAbbildung());
    const std::int16_t nummer = ziel->TypNummer;
    ziel->Typ = variante ? variante->Fenster.FirstThat(
                               [nummer](const TRFenster& f) { return f.TypNummer == nummer; })
                         : nullptr;
    const double rahmen =
        quelle->Typ ? quelle->Typ->Rahmenanteil : TRFensterVersion8().Rahmenanteil;
    ziel->l_g = Glasrandlaenge(rahmen, quelle->A);
    ziel->Masse.Flush();
    enlisten::KopienEinfuegen(ziel->Masse, quelle->Masse);
    ziel->Einbauten = quelle->Einbauten;
}

void TConvert_InENV2::ConvertProjekt(TProjektVersion9* ziel, const TProjektVersion8* quelle) {
    auto* z = reinterpret_cast<char*>(static_cast<TProjektVersion9Daten*>(ziel));
    const auto* q =
        reinterpret_cast<const char*>(static_cast<const TProjektVersion8Daten*>(quelle));
    BereicheUebertragen(z, q, EN2Abbildung());
    ziel->EPVerfahren = std::int16_t(EPVerfahrenNachEN2(quelle->EPVerfahren));

    enlisten::ElementeLeeren(*ziel);
    enlisten::BauteileKopieren(*ziel, *quelle);
    for (const TRFensterVersion8* f : quelle->Fenster) {
        auto neu = std::make_unique<TRFenster>();
        ConvertRFenster(neu.get(), f);
        ziel->Fenster.Add(neu.release());
    }
    for (const TPFensterVersion8* p : quelle->PFenster) {
        auto neu = std::make_unique<TPFenster>();
        ConvertPFenster(neu.get(), p, ziel);
        ziel->PFenster.Add(neu.release());
    }
    // The usage lists decide; a placed element that none names keeps the type of its number.
    enlisten::PlatzierteVerknuepfen(*ziel);
    enlisten::UebrigeListenKopieren(*ziel, *quelle);
}
