#include "main/shell/ausweis_befehle.h"

#include "main/report/bilanz_melden.h"
#include "main/report/formelzeichen.h"

#include "main/shell/aenderung_melden.h"
#include "main/shell/anlagen_angaben.h"
#include "main/shell/berichtfenster_oeffnen.h"
#include "main/shell/shell_zustand.h"
#include "main/shell/viruzo_anwendung.h"
#include "model/gesamtprojekt.h"
#include "model/physics/unvollstaendig.h"
#include "model/projekt.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/kern/feld.h"
#include "wizards/anlagen_auswahl.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// n characters at most; a shorter text is padded with zero bytes up to n.
template <std::size_t N, std::size_t M>
void Kopieren(char (&ziel)[N], const char (&quelle)[M], std::size_t n) {
    static_assert(N > 0 && M > 0);
    FeldAuffuellen(ziel, std::min({n, N, M}), FeldText(quelle));
}

// A zero-terminated text, cut to the target.
template <std::size_t N, std::size_t M> void TextKopie(char (&ziel)[N], const char (&quelle)[M]) {
    std::memset(ziel, 0, N);
    std::memcpy(ziel, quelle, std::min(strnlen(quelle, M), N - 1));
}

void Warnung(HWND owner, UINT text, UINT titel) {
    MessageBox(owner, LadeText(text).c_str(), LadeText(titel).c_str(), MB_OK | MB_ICONWARNING);
}

} // namespace

void AusweisDatenFuellen(TEBAusweisDaten& d, const TProjekt& v) {
    d = TEBAusweisDaten();
    d.AnlageAnlagentechnik = v.AusweisAnlagen[0];
    d.AnlageWaermebruecken = v.AusweisAnlagen[1];
    d.AnlageDichtheit = v.AusweisAnlagen[2];
    d.AnlageSommer = v.AusweisAnlagen[3];
    d.Energietraeger = v.AusweisEnergietraegerWahl;
    Kopieren(d.EnergietraegerText, v.AusweisEnergietraeger, 59);
    d.Warmwasser = v.AusweisWarmwasserWahl;
    Kopieren(d.WarmwasserText, v.AusweisWarmwasser, 49);
    d.ErneuerbareNutzung = v.AusweisErneuerbar;
    Kopieren(d.ErneuerbareText, v.AusweisErneuerbarText, 49);
    d.ErneuerbareAnteil = v.AusweisErneuerbarAnteil;
    d.Mindestluftwechsel = v.AusweisMindestluftwechsel;
    Kopieren(d.AndereLueftungsart, v.AusweisLueftungsart, 49);
    d.Einzelnachweis = v.AusweisEinzelnachweis;
    d.EinzelnachweisBeigefuegt = v.AusweisEinzelnachweisBeigefuegt;
    d.Ausnahme = v.AusweisAusnahme;
    d.AusnahmeBeigefuegt = v.AusweisAusnahmeBeigefuegt;
    d.Befreiung = v.AusweisBefreiung;
    d.BefreiungBeigefuegt = v.AusweisBefreiungBeigefuegt;
    for (int i = 0; i < 3; ++i) {
        Kopieren(d.EinzelnachweisText[i], v.AusweisEinzelnachweisText[i], 49);
        Kopieren(d.AusnahmeText[i], v.AusweisAusnahmeText[i], 49);
        Kopieren(d.BefreiungText[i], v.AusweisBefreiungText[i], 49);
    }
    d.KfWBestaetigung = v.AusweisKfW;
    d.Geaendert = 0;
    d.NormaleInnentemperaturen = v.NormaleInnentemperatur;
    d.Nichtwohngebaeude = v.Nutzung != 0;
    // The wizard shows what the plant says where the plant determines a statement.
    AusweisDatenNachAnlage(d, v);
}

void AusweisDatenUebernehmen(TProjekt& v, const TEBAusweisDaten& d) {
    v.AusweisAnlagen[0] = d.AnlageAnlagentechnik;
    v.AusweisAnlagen[1] = d.AnlageWaermebruecken;
    v.AusweisAnlagen[2] = d.AnlageDichtheit;
    v.AusweisAnlagen[3] = d.AnlageSommer;
    v.AusweisEnergietraegerWahl = d.Energietraeger;
    Kopieren(v.AusweisEnergietraeger, d.EnergietraegerText, 59);
    v.AusweisEnergietraeger[59] = 0;
    v.AusweisWarmwasserWahl = d.Warmwasser;
    Kopieren(v.AusweisWarmwasser, d.WarmwasserText, 49);
    v.AusweisWarmwasser[49] = 0;
    v.AusweisErneuerbar = d.ErneuerbareNutzung;
    Kopieren(v.AusweisErneuerbarText, d.ErneuerbareText, 49);
    v.AusweisErneuerbarText[49] = 0;
    v.AusweisErneuerbarAnteil = d.ErneuerbareAnteil;
    v.AusweisMindestluftwechsel = d.Mindestluftwechsel;
    Kopieren(v.AusweisLueftungsart, d.AndereLueftungsart, 49);
    v.AusweisEinzelnachweis = d.Einzelnachweis;
    v.AusweisEinzelnachweisBeigefuegt = d.EinzelnachweisBeigefuegt;
    v.AusweisAusnahme = d.Ausnahme;
    v.AusweisAusnahmeBeigefuegt = d.AusnahmeBeigefuegt;
    v.AusweisBefreiung = d.Befreiung;
    v.AusweisBefreiungBeigefuegt = d.BefreiungBeigefuegt;
    for (int i = 0; i < 3; ++i) {
        Kopieren(v.AusweisEinzelnachweisText[i], d.EinzelnachweisText[i], 49);
        Kopieren(v.AusweisAusnahmeText[i], d.AusnahmeText[i], 49);
        Kopieren(v.AusweisBefreiungText[i], d.BefreiungText[i], 49);
    }
    v.AusweisKfW = d.KfWBestaetigung;
}

namespace {

// Entries of the KfW carrier table the plants of the suite are told by.
namespace kfw {
constexpr int16_t Elektro = 0, WPLuft = 6, WPErdreich = 7, WPWasser = 8, OelStandard = 9,
                  OelNT = 11, GasStandard = 12, GasNT = 14, GasBrennwert = 15, Unbekannt = -1;
} // namespace kfw

// The boiler entry of a fuel: 0 constant temperature, 1 low temperature, 2 condensing.
int16_t KfWKessel(bool oel, int art) {
    if (oel) {
        // The table has no oil condensing boiler.
        return art == 0 ? kfw::OelStandard : art == 1 ? kfw::OelNT : kfw::Unbekannt;
    }
    return art == 0 ? kfw::GasStandard : art == 1 ? kfw::GasNT : kfw::GasBrennwert;
}

} // namespace

int16_t KfWTraegerDerAnlage(const TProjekt& v) {
    // Ready-made plants name no fuel: the certificate's heating text tells oil from gas.
    const bool oelText =
        std::string(FeldText(v.AusweisEnergietraeger)).find("Heiz\xf6l") != std::string::npos;
    switch (v.AnlagenVerfahren) {
    case 0: {
        // Beiblatt 1: the plant's heating system from the selection sets.
        const int nr = v.Beiblatt1AnlageNr;
        if (nr < 0 || nr >= TBoolMenge::AnzahlAnlagen) {
            return kfw::Unbekannt;
        }
        const auto auswahl = std::make_unique<TAuswahlHA>();
        const TBoolMenge* s = auswahl->HeizsystemMengen;
        if (s[0].Element[nr]) {
            return KfWKessel(oelText, 1);
        }
        if (s[1].Element[nr]) {
            return KfWKessel(oelText, 2);
        }
        if (s[3].Element[nr]) {
            return kfw::Elektro;
        }
        return kfw::Unbekannt; // heat pump of unknown source, district heating
    }
    case 1: {
        static const int16_t beispiele[6] = {kfw::GasNT,        kfw::GasBrennwert,
                                             kfw::GasBrennwert, kfw::GasBrennwert,
                                             kfw::WPErdreich,   kfw::Elektro};
        const int nr = v.BeispielanlageNr;
        if (nr < 0 || nr > 5) {
            return kfw::Unbekannt;
        }
        if (oelText && nr <= 3) {
            return KfWKessel(true, nr == 0 ? 1 : 2);
        }
        return beispiele[nr];
    }
    case 2: {
        if (!v.HeizungTabV) {
            return kfw::Unbekannt;
        }
        const int traeger = v.H_Erzeuger1Energietraeger;
        const int art = v.H_Erzeuger1Art;
        if (art >= 0 && art <= 4) {
            // Oil, gas and liquid gas; coal boilers the table lists by region only.
            if (traeger < 0 || traeger > 2) {
                return kfw::Unbekannt;
            }
            return KfWKessel(traeger == 0, art >= 2 ? 2 : art);
        }
        switch (art) {
        case 5:
            return kfw::WPWasser;
        case 6:
            return kfw::WPErdreich;
        case 7:
        case 8:
            return kfw::WPLuft;
        case 10:
            return kfw::Elektro;
        default:
            return kfw::Unbekannt;
        }
    }
    default:
        return kfw::Unbekannt;
    }
}

namespace {

// The main carrier of a state that was never chosen (the project's default) is taken from the
// plant of the state's variant, or of the current one while no variant is assigned; a plant
// the table does not tell leaves no entry chosen rather than a wrong one.
void KfWTraegerVorbelegen(TKfWCO2Daten& d, const TGesamtProjekt& p) {
    for (int s = 0; s < 2; ++s) {
        if (std::strcmp(p.KfWEnergietraegerName[s][0], "--") != 0) {
            continue;
        }
        const int i = p.KfWVariante[s];
        const TProjekt* v = p.AktuellesProjekt;
        if (p.Projekte && i >= 0 && i < p.Projekte->GetItemsInContainer()) {
            v = (*p.Projekte)[i];
        }
        if (v) {
            d.System[s][0] = KfWTraegerDerAnlage(*v);
        }
    }
}

} // namespace

void KfWDatenFuellen(TKfWCO2Daten& d, const TGesamtProjekt& p) {
    d = TKfWCO2Daten();
    d.VarianteVor = p.KfWVariante[0];
    d.VarianteNach = p.KfWVariante[1];
    for (int s = 0; s < 2; ++s) {
        for (int k = 0; k < 3; ++k) {
            d.System[s][k] = p.KfWEnergietraeger[s][k];
            TextKopie(d.SystemText[s][k], p.KfWEnergietraegerName[s][k]);
            d.Faktor[s][k] = p.KfWFaktor_f[s][k];
            d.Anteil[s][k] = p.KfWDeckungsanteil[s][k];
        }
        d.Solarkollektor[s] = p.KfWSolarkollektor[s];
        d.Photovoltaik[s] = p.KfWPhotovoltaik[s];
        d.PhotovoltaikLeistung[s] = p.KfWPhotovoltaikLeistung[s];
        TextKopie(d.Kommentar[s], p.KfWBeschreibung[s]);
    }
    if (p.Projekte) {
        const int n = std::min(p.Projekte->GetItemsInContainer(), 10);
        for (int i = 0; i < n; ++i) {
            TextKopie(d.VariantenNamen[i], (*p.Projekte)[i]->Name);
        }
    }
    KfWTraegerVorbelegen(d, p);
}

void KfWDatenUebernehmen(TGesamtProjekt& p, const TKfWCO2Daten& d) {
    p.KfWVariante[0] = d.VarianteVor;
    p.KfWVariante[1] = d.VarianteNach;
    for (int s = 0; s < 2; ++s) {
        for (int k = 0; k < 3; ++k) {
            p.KfWEnergietraeger[s][k] = d.System[s][k];
            TextKopie(p.KfWEnergietraegerName[s][k], d.SystemText[s][k]);
            p.KfWFaktor_f[s][k] = d.Faktor[s][k];
            p.KfWDeckungsanteil[s][k] = d.Anteil[s][k];
        }
        p.KfWSolarkollektor[s] = d.Solarkollektor[s];
        p.KfWPhotovoltaik[s] = d.Photovoltaik[s];
        p.KfWPhotovoltaikLeistung[s] = d.PhotovoltaikLeistung[s];
        TextKopie(p.KfWBeschreibung[s], d.Kommentar[s]);
    }
}

TAusweisAssistenten& AusweisAssistenten() {
    static TAusweisAssistenten a{[](TEBAusweisDaten* d, const char* hilfe, HWND eltern) {
                                     return StartEBAusweis(d, hilfe, eltern);
                                 },
                                 [](TKfWCO2Daten* d, const char* hilfe, HWND eltern) {
                                     return StartKfWCO2(d, hilfe, eltern);
                                 }};
    return a;
}

bool EnergiebedarfsausweisBearbeiten(HWND client, TProjekt& v, int art) {
    if (art == 0 || art == 1 || art == 2) {
        Warnung(client, UINT(7043 + art), 7042);
        return false;
    }
    // The certificate prints the balance's figures: none of an earlier run.
    if (!BilanzVorhandenOderMelden(client, v, 7042)) {
        return false;
    }
    TEBAusweisDaten d;
    AusweisDatenFuellen(d, v);
    const auto& start = AusweisAssistenten().EBAusweis;
    if (!start || !start(&d, HilfeDatei, client)) {
        return false;
    }
    AusweisDatenUebernehmen(v, d);
    if (d.Geaendert) {
        // The status bar is left as it is here, unlike after the other changes.
        ProjektGeaendert = 1;
        ProjektAenderungMelden(2, 0);
    }
    return true;
}

bool EnergiebedarfsausweisBearbeiten(HWND client) {
    TProjekt* v = OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
    return v && EnergiebedarfsausweisBearbeiten(client, *v, v->WelcherEnergiebedarfsausweis());
}

bool KfWCO2Bearbeiten(HWND client, TGesamtProjekt& p) {
    TKfWCO2Daten d;
    KfWDatenFuellen(d, p);
    const auto& start = AusweisAssistenten().KfWCO2;
    if (start && start(&d, HilfeDatei, client)) {
        KfWDatenUebernehmen(p, d);
        // Accepted counts as changed, whether anything changed or not.
        ProjektGeaendert = 1;
        ProjektAenderungMelden(2, 0);
        if (StatusZeile) {
            StatusZeile->SetFeldText(StatusZeile->GeaendertFeld, LadeText(7061).c_str());
        }
    }
    // A variant with a volume whose balance did not run holds no heating demand of its
    // inputs (one without volume gets the computation's own message).
    for (int s = 0; s < 2; ++s) {
        const int nr = p.KfWVariante[s];
        const TProjekt* var = p.Projekte && nr >= 0 && nr < p.Projekte->GetItemsInContainer()
                                  ? (*p.Projekte)[nr]
                                  : nullptr;
        if (var && var->V_e >= 0.01 && !BilanzGelaufen(*var)) {
            const std::string text =
                Utf8NachAnsi(s == 0 ? "Der KfW-CO2-Nachweis kann nicht geführt werden!\nBei der "
                                      "Variante 'Vor Modernisierung': "
                                    : "Der KfW-CO2-Nachweis kann nicht geführt werden!\nBei der "
                                      "Variante 'Nach Modernisierung': ") +
                FormelzeichenSetzen(BilanzStand(*var).NichtMoeglichSatz(), TZeichenziel::Anzeige);
            MessageBox(client, text.c_str(), LadeText(8406).c_str(), MB_OK | MB_ICONWARNING);
            return false;
        }
    }
    const int ergebnis = p.KfWCO2Berechnen();
    if (ergebnis >= 1 && ergebnis <= 3) {
        Warnung(client, UINT(8406 + ergebnis), 8406);
        return false;
    }
    return true;
}

bool KfWCO2Bearbeiten(HWND client) {
    return OffenesProjekt && KfWCO2Bearbeiten(client, *OffenesProjekt);
}
