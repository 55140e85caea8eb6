// Test world of the EnEV proof: the report tests' project and frame, the proof's drivers
// installed, a proof window of view mode 0 or 1 for the variant as the test sets it, and the
// pages as display lists.
#pragma once

#include "main/documents/dokumente.h"
#include "main/documents/proof/nachweis_abschnitte.h"
#include "main/documents/proof/nachweis_zustand.h"
#include "main/report/tests/bericht_umgebung.h"
#include "testing/seiten/seiten_werkzeug.h"

#include "model/gesamtprojekt.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Settings of the variant that give a proof case.
// The sample project copied into `ordner` and opened there as the open project, with its page
// settings: the tests change it freely and the sample stays as it is. Null when it did not open.
inline std::unique_ptr<TGesamtProjekt> BeispielkopieOeffnen(const std::string& ordner) {
    std::filesystem::create_directories(ordner);
    const std::filesystem::path quelle = (std::filesystem::path(KV_TEST_QUELLE) / ".." / ".." /
                                          ".." / ".." / "examples" / "einfamilienhaus.pbt")
                                             .lexically_normal();
    std::filesystem::copy_file(quelle, ordner + "/einfamilienhaus.pbt");
    std::filesystem::copy_file(std::filesystem::path(quelle).replace_extension(".pbe"),
                               ordner + "/einfamilienhaus.pbe");
    auto beispiel = std::make_unique<TGesamtProjekt>(ordner);
    if (beispiel->Oeffnen(ordner + "/einfamilienhaus.pbt") != 0) {
        return nullptr;
    }
    OffenesProjekt = beispiel.get();
    TIniEinstellungenGroessen::ProjektpfadSetzen(beispiel->ProjektPfad());
    LayoutVorratVerwerfen();
    return beispiel;
}

inline void NachweisfallSetzen(TProjekt& v, int fall) {
    v.Baumassnahme = 0;
    v.ArtBestandsmassnahme = 0;
    v.BestandNachAV = 0;
    v.Innentemperatur = 0;
    v.KleinesGebaeude = 0;
    v.ErweiterungMin30 = 0;
    v.Heizungsart = 0;
    switch (fall) {
    case 1:
        v.Innentemperatur = 1;
        break;
    case 2:
        v.Baumassnahme = 1;
        v.ArtBestandsmassnahme = 1;
        v.ErweiterungMin30 = 1;
        break;
    case 4:
        v.Heizungsart = 1;
        break;
    case 8:
        v.KleinesGebaeude = 1;
        v.V_e = 80;
        break;
    case 12:
        v.Baumassnahme = 1;
        break;
    case 14:
        v.Innentemperatur = 2;
        break;
    default:
        break;
    }
}

class TNachweisUmgebung : public TBerichtUmgebung {
public:
    TNachweisUmgebung() : TBerichtUmgebung("[Seitenlayout]\r\nEingabefelder=0\r\n") {
        NachweisTreiberRegistrieren();
    }
    // A proof window of the view mode (0 with cover, contents and basis; 1 without), laid out.
    TDatenWindow* Fenster(int ausgabeart = 0) {
        TDatenWindow* w = nullptr;
        if (ausgabeart == 0) {
            w = new TWaermeschutzWindow(*client, "Nachweis", 0, 0, 0, nullptr, nullptr);
        } else {
            w = new TProjektDatenWindow(*client, "Projektdaten", 1);
        }
        Oeffnen(w);
        SeitenLayout(*w);
        return w;
    }
};

// Page (from 1) and position of the first text run containing the piece; page 0 when none.
struct TFundstelle {
    int seite = 0;
    int y = 0;
};
inline TFundstelle Finden(const std::vector<TAnzeigeliste>& seiten, const std::string& stueck,
                          int abSeite = 1) {
    for (std::size_t i = std::size_t(std::max(abSeite, 1) - 1); i < seiten.size(); ++i) {
        if (const TDCPrimitiv* p = seiten[i].TextMit(stueck)) {
            return {int(i) + 1, p->rechteck.top};
        }
    }
    return {};
}

// The same for a text run that is exactly the text.
inline TFundstelle FindenGenau(const std::vector<TAnzeigeliste>& seiten, const std::string& text,
                               int abSeite = 1) {
    auto getrimmt = [](std::string t) {
        t.erase(0, t.find_first_not_of(' '));
        t.erase(t.find_last_not_of(' ') + 1);
        return t;
    };
    for (std::size_t i = std::size_t(std::max(abSeite, 1) - 1); i < seiten.size(); ++i) {
        for (const TDCPrimitiv* p : seiten[i].Texte()) {
            if (getrimmt(p->text) == text) {
                return {int(i) + 1, p->rechteck.top};
            }
        }
    }
    return {};
}

inline std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}
