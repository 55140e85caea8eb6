/*
 * Gives the 1.00 and 2.00 images their defaults, orders 1.00 components, and reads a 1.00 project
 * file: the header, two counts, the project image, then the components and the text lines.
 */
#include "upgrade/records/v1.h"

#include "model/dateikopf.h"
#include "platform/kern/text.h"

#include <cstring>

TKlimaVersion1_2::TKlimaVersion1_2() {
    Theta_i_T = 20.0;
    Theta_i_V = 12.0;
    Theta_e_T = -10.0;
    Theta_e_V = 12.0;
    Theta_x_V = 12.0;
    Phi_i_T = 0.5;
    Phi_e_T = 0.8;
    Phi_i_V = 0.7;
    Phi_e_V = 0.7;
    t_T = 1440.0;
    t_V = 2160.0;
}

TDiffusionVersion1_2::TDiffusionVersion1_2() {
    BildNullen(*this);
}

TBaustoffVersion1_2Bild::TBaustoffVersion1_2Bild() {
    BildNullen(*this);
    Schluessel = TBaustoffSchluessel();
}

TSchichtWerteVersion1_2::TSchichtWerteVersion1_2() {
    BildNullen(*this);
    SchichtNr = -1;
}

TFensterVersion1_2Bild::TFensterVersion1_2Bild() {
    BildNullen(*this);
    Schluessel = TFensterSchluessel();
    GrenzeOk = FugenOk = 1;
    g = 0.8;
    Fugenkoeffizient = 2.0;
    Merker62 = 2;
    Faktor1 = Faktor2 = 1.0;
    Orientierung = 2;
    U = 1.7;
    Minderung = 1.0;
}

TEinfachBauteilVersion1Bild::TEinfachBauteilVersion1Bild() {
    // BildNullen runs after the members' constructors, so the defaults of the embedded records are
    // assigned again below.
    BildNullen(*this);
    FeldSetzen(Name, "Bereich 1");
    BereichNr = -1;
    Arbeitsschicht.Baustoff = TBaustoffVersion1_2Bild();
    Arbeitsschicht.Werte = TSchichtWerteVersion1_2();
    Flaechenanteil = 100.0;
    Diffusion = TDiffusionVersion1_2();
}

TBauteilVersion1Bild::TBauteilVersion1Bild() {
    BildNullen(*this);
    LoadString(nullptr, 7182, Name, sizeof Name); // "unbenannt"
    Nummer = -1;
    // 36, 38, 40 and 44 to 48 are 1; 32, 34 and 42 are 0.
    for (int i : {2, 3, 4, 6, 7, 8}) {
        Werte32[i] = 1;
    }
    R_si = 0.13;
    R_se = 0.04;
    Klima = TKlimaVersion1_2();
    GrenzeNeu = GrenzeAlt = -1.0;
    Fenster = TFensterVersion1_2Bild();
}

TProjektVersion1Bild::TProjektVersion1Bild() {
    BildNullen(*this);
    Fugengrenze = 2.0;
    Werte100[0] = Werte100[1] = Werte100[2] = 1;
    Einstellungen[6] = 1;
    Klima = TKlimaVersion1_2();
}

bool TBauteilVersion1::operator<(const TBauteilVersion1& o) const {
    // Example: types 0, 9 and 3 give keys -1, 0 and 3, so type 9 sorts after 0 and before 1; equal
    // types fall back to Nummer.
    const int a = altsatz::V12Typschluessel(Bauteilart);
    const int b = altsatz::V12Typschluessel(o.Bauteilart);
    if (a != b) {
        return a < b;
    }
    return Nummer < o.Nummer;
}

int TProjektVersion1::Oeffnen(TBinaerLeser& leser, const std::string& pfad) {
    // Emptied first, so every failing return leaves both lists empty.
    Bauteile.Flush();
    Textzeilen.Flush();
    TDateiKopf kopf;
    if (kopf.Lesen(leser, DateitypProjekt, 0) != 1) {
        return 0;
    }
    std::int16_t n[2];
    TProjektVersion1Bild bild;
    if (!AnzahlenLesen(leser, n, 2) || !leser.Lies(&bild, sizeof bild)) {
        return 0;
    }
    // Stale slot values from the file are cleared before the image replaces this one's.
    bild.ListenZeiger[0] = bild.ListenZeiger[1] = 0;
    for (auto& t : bild.Texte) {
        TextAbschliessen(t);
    }
    // The field is never read again; a path that does not fit is cut.
    TextKopieren(bild.Datei, sizeof bild.Datei, pfad);
    // Reached only once the whole image is read, so an early failure leaves this project's image
    // unchanged.
    static_cast<TProjektVersion1Bild&>(*this) = bild;
    // The record size given is 6 bytes for a component's three int16 counts plus its 617-byte
    // image, 623 in all.
    const bool gut = AltDatensaetzeLesen(leser, n[0], 6 + sizeof(TBauteilVersion1Bild), Bauteile,
                                         [](auto&) {}) &&
                     altsatz::ZeilenLesen(leser, n[1], Textzeilen);
    // The image stays as read; only the lists are emptied.
    if (!gut) {
        Bauteile.Flush();
        Textzeilen.Flush();
        return 0;
    }
    return 1;
}

int TProjektVersion1::Oeffnen(const std::string& pfad) {
    TBinaerLeser leser;
    if (!leser.DateiLesen(pfad)) {
        return 0;
    }
    return Oeffnen(leser, pfad);
}
