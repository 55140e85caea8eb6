#include "main/editors/sommer_wizard.h"

#include "main/shell/shell_zustand.h"
#include "model/sommer.h"
#include "platform/kern/text.h"

#include <cstring>
#include <string_view>

namespace {

template <std::size_t N, std::size_t M> void Text(char (&ziel)[N], const char (&quelle)[M]) {
    TextKopieren(ziel, N, std::string_view(quelle, strnlen(quelle, M)));
}

} // namespace

TSommerDienste& SommerDienste() {
    static TSommerDienste dienste;
    return dienste;
}

void RaumInDaten(const TSWRaum& r, TRaumWizardDaten& d) {
    std::memset(&d, 0, sizeof d);
    Text(d.Bezeichnung, r.Name);
    Text(d.Beschreibung, r.Kommentar);
    d.Anwendungsbereich = r.NachweisA1;
    d.A_HF = r.A_HF;
    d.NordOrientiert = r.Option1;
    d.Bauart = r.Bauart;
    d.Nachtlueftung = r.Nachtlueftung;
    d.Sonnenschutzverglasung = r.Option2[0];
    d.Sonnenschutzvorrichtung = r.Option2[1];
    d.GenauesVerfahren = r.NachweisArt;
    Text(d.Kommentar, r.KommentarGenau);
}

void DatenInRaum(const TRaumWizardDaten& d, TSWRaum& r) {
    Text(r.Name, d.Bezeichnung);
    Text(r.Kommentar, d.Beschreibung);
    r.NachweisA1 = d.Anwendungsbereich;
    r.A_HF = d.A_HF;
    r.Option1 = d.NordOrientiert;
    r.Bauart = d.Bauart;
    r.Nachtlueftung = d.Nachtlueftung;
    r.Option2[0] = d.Sonnenschutzverglasung;
    r.Option2[1] = d.Sonnenschutzvorrichtung;
    r.NachweisArt = d.GenauesVerfahren;
    Text(r.KommentarGenau, d.Kommentar);
}

void RaumInDaten(const TSWRaum& r, TRaumA1WizardDaten& d) {
    std::memset(&d, 0, sizeof d);
    Text(d.Bezeichnung, r.Name);
    Text(d.Beschreibung, r.Kommentar);
    d.Anwendungsbereich = r.NachweisA1;
    d.A_G = r.A_G_A1;
    d.A_AW = r.A_Wand_A1;
    d.A_D = r.A_Dach_A1;
    d.Bauart = r.Bauart;
    d.Nachtlueftung = r.Nachtlueftung;
    d.Sonnenschutzverglasung = r.Option2[0];
    d.Sonnenschutzvorrichtung = r.Option2[1];
    d.GenauesVerfahren = r.NachweisArt;
    Text(d.Kommentar, r.KommentarGenau);
}

void DatenInRaum(const TRaumA1WizardDaten& d, TSWRaum& r) {
    Text(r.Name, d.Bezeichnung);
    Text(r.Kommentar, d.Beschreibung);
    r.NachweisA1 = d.Anwendungsbereich;
    r.A_G_A1 = d.A_G;
    r.A_Wand_A1 = d.A_AW;
    r.A_Dach_A1 = d.A_D;
    r.Bauart = d.Bauart;
    r.Nachtlueftung = d.Nachtlueftung;
    r.Option2[0] = d.Sonnenschutzverglasung;
    r.Option2[1] = d.Sonnenschutzvorrichtung;
    r.NachweisArt = d.GenauesVerfahren;
    Text(r.KommentarGenau, d.Kommentar);
}

void FensterInDaten(const TSWFenster& f, TFensterWizardDaten& d) {
    std::memset(&d, 0, sizeof d);
    Text(d.Bezeichnung, f.Name);
    d.g = f.g;
    d.Orientierung = f.Orientierung;
    d.Neigung = f.Neigung;
    d.Rahmenanteil = f.Glasanteil;
    d.A_W = f.A;
    Text(d.SonnenschutzText, f.Sonnenschutz);
    d.F_C = f.F_C;
}

void DatenInFenster(const TFensterWizardDaten& d, TSWFenster& f) {
    Text(f.Name, d.Bezeichnung);
    f.g = d.g;
    f.Orientierung = d.Orientierung;
    f.Neigung = d.Neigung;
    f.Glasanteil = d.Rahmenanteil;
    f.A = d.A_W;
    Text(f.Sonnenschutz, d.SonnenschutzText);
    f.F_C = d.F_C;
}

void FensterInDaten(const TSWFenster& f, TFensterA1WizardDaten& d) {
    std::memset(&d, 0, sizeof d);
    Text(d.Bezeichnung, f.Name);
    d.g = f.g;
    d.Orientierung = f.Orientierung;
    d.Neigung = f.Neigung;
    d.Dachfenster = f.Dachfenster;
    d.A_W = f.A;
    Text(d.SonnenschutzText, f.Sonnenschutz);
    d.F_C = f.F_C;
}

void DatenInFenster(const TFensterA1WizardDaten& d, TSWFenster& f) {
    Text(f.Name, d.Bezeichnung);
    f.g = d.g;
    f.Orientierung = d.Orientierung;
    f.Neigung = d.Neigung;
    f.Dachfenster = d.Dachfenster;
    f.A = d.A_W;
    Text(f.Sonnenschutz, d.SonnenschutzText);
    f.F_C = d.F_C;
}

bool RaumWizardStarten(TSWRaum& raum, bool a1, HWND eltern) {
    const TSommerDienste& s = SommerDienste();
    if (a1) {
        TRaumA1WizardDaten d;
        RaumInDaten(raum, d);
        if (!s.StartRaumA1 || !s.StartRaumA1(&d, HilfeDatei, eltern)) {
            return false;
        }
        DatenInRaum(d, raum);
        return true;
    }
    TRaumWizardDaten d;
    RaumInDaten(raum, d);
    if (!s.StartRaum || !s.StartRaum(&d, HilfeDatei, eltern)) {
        return false;
    }
    DatenInRaum(d, raum);
    return true;
}

bool FensterWizardStarten(TSWFenster& fenster, bool a1, HWND eltern) {
    const TSommerDienste& s = SommerDienste();
    if (a1) {
        TFensterA1WizardDaten d;
        FensterInDaten(fenster, d);
        if (!s.StartFensterA1 || !s.StartFensterA1(&d, HilfeDatei, eltern)) {
            return false;
        }
        DatenInFenster(d, fenster);
        return true;
    }
    TFensterWizardDaten d;
    FensterInDaten(fenster, d);
    if (!s.StartFenster || !s.StartFenster(&d, HilfeDatei, eltern)) {
        return false;
    }
    DatenInFenster(d, fenster);
    return true;
}

void WizardFelderKopieren(const TSWFenster& von, TSWFenster& nach, bool a1) {
    if (a1) {
        TFensterA1WizardDaten d;
        FensterInDaten(von, d);
        DatenInFenster(d, nach);
    } else {
        TFensterWizardDaten d;
        FensterInDaten(von, d);
        DatenInFenster(d, nach);
    }
}
