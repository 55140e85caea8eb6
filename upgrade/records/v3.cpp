/*
 * Holds the 3.00 records of components, sections, windows, facades, projects and collections,
 * reads and writes their binary images, and recomputes their heat-balance results. Each record's
 * Oeffnen reads a block of counts, the packed image and then the lists those counts announce;
 * Speichern writes them in the same order. Berechnen drives the calculation: each component's WSVO
 * runs first, then each facade's WSVO, which finds its components and windows by number and reruns
 * each window's WSVO. After that come the area totals and the project's WSVO, which sums
 * components and facades into the project results and pass flags. Reading a collection fills in
 * facade numbers on components and windows when the file carries none.
 */
#include "upgrade/records/v3.h"

#include "model/fenster_texte.h"
#include "model/listen_datei.h"
#include "model/physics/einfachbauteil.h"
#include "platform/kern/text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Checks that n records, each at least a count block plus an image, fit in what is left before
// allocating; on failure the records already read stay in liste, and the callers flush it.
bool MasseLesen(TBinaerLeser& leser, int n, TISListImp<TDimVolumen>& liste) {
    if (!AnzahlPasst(leser, n, 4 + sizeof(TDimVolumenAbbild))) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        auto d = std::make_unique<TDimVolumen>();
        if (d->Oeffnen(leser) != 0) {
            return false;
        }
        liste.Add(d.release());
    }
    return true;
}

// The call comes before && gut, so every record is written even after one fails; the result is
// false if any failed.
bool MasseSchreiben(TBinaerSchreiber& w, const TISListImp<TDimVolumen>& liste) {
    bool gut = true;
    for (const TDimVolumen* d : liste) {
        gut = d->Speichern(w) && gut;
    }
    return gut;
}

} // namespace

// As in every image constructor here, BildNullen zeroes the whole packed image first, so fields
// not set below stay 0.
TKlimaVersion3::TKlimaVersion3() {
    BildNullen(*this);
    Theta_i_T = 20.0;
    Theta_i_V = 12.0;
    Theta_e_T = -10.0;
    Theta_e_V = 12.0;
    Theta_x_V = 12.0;
    Phi_i_T = 0.5;
    Phi_i_V = 0.7;
    Phi_e_T = 0.8;
    Phi_e_V = 0.7;
    t_T = 1440.0;
    t_V = 2160.0;
    FeldSetzen(KlimaKommentar, "Randbedingungen nach DIN 4108 Teil 3");
}

TBaustoffVersion3Bild::TBaustoffVersion3Bild() {
    BildNullen(*this);
    Schluessel = TBaustoffSchluessel();
}

TSchichtWerteVersion3::TSchichtWerteVersion3() {
    BildNullen(*this);
    Flaechenmasse = -1.0;
    SchichtNr = -1;
}

TEinfachBauteilV3Bild::TEinfachBauteilV3Bild() {
    BildNullen(*this);
    LoadString(nullptr, 7610, Name, sizeof Name); // "Bereich 1"
    BereichNr = -1;
    Arbeitsschicht.Baustoff = TBaustoffVersion3Bild();
    Arbeitsschicht.Werte = TSchichtWerteVersion3();
    Flaechenanteil = 100.0;
    Diffusion.Neu();
    Wert628 = -1;
    Teilergebnis = 1;
}

TBauteilVersion3Bild::TBauteilVersion3Bild() {
    BildNullen(*this);
    Schluessel = TBauteilSchluessel();
    LoadString(nullptr, 7182, Name, sizeof Name); // "unbenannt"
    Nummer = -1;
    FassadenNummer = -1;
    Wert54 = 1;
    AbschnitteOk = 1;
    RegelOk = 1;
    MindestOk = 1;
    Wert64 = 1;
    R_si = 0.13;
    R_se = 0.04;
    Klima = TKlimaVersion3();
    GrenzeNeu = GrenzeAlt = GrenzeMin = GrenzeTeil = -1.0;
    MindestschutzGilt = 1;
}

TFensterVersion3Bild::TFensterVersion3Bild() {
    BildNullen(*this);
    Schluessel = TFensterSchluessel();
    Nummer = -1;
    GrenzeOk = FugenOk = BedingungOk = 1;
    g = 0.8;
    Fugenkoeffizient = 2.0;
    Anteil = 40.0;
    Wert134 = 1.0;
    Faktor1 = Faktor2 = 1.0;
    Orientierung = 2;
    Neigung = 90.0;
    FassadenNummer = -1.0;
    Wert441 = 1.0;
    Minderungsklasse = -1;
    U = 1.7;
    Minderung = 1.0;
}

TFassadeVersion3Bild::TFassadeVersion3Bild() {
    BildNullen(*this);
    Nummer = -1;
    LoadString(nullptr, 7182, Name, sizeof Name); // "unbenannt"
    g_Mittel = 1.0;
    F1F2g_Mittel = 1.0;
    Orientierung = 2;
    F1_Mittel = F2_Mittel = 1.0;
    Werte172[0] = Werte172[1] = 1.0;
    FensterGrenze = Fugen = Bedingung = 1;
}

TProjektVersion3Daten::TProjektVersion3Daten() {
    BildNullen(*this);
    LoadString(nullptr, 7618, Name, sizeof Name); // "Standardprojekt"
    Fugengrenze = 2.0;
    FensterBedingung = TeilnachweiseOk = U_eqOk = GrenzwerteOk = MindestOk = 1;
    NormaleTemperaturen = 1;
    NurVolumen = 1;
    Klima = TKlimaVersion3();
    Wert222 = 20.0;
    Wert762 = 1;
}

TGesamtProjektVersion3Daten::TGesamtProjektVersion3Daten() {
    BildNullen(*this);
}

int Speicherbedarf(const TBaustoffVersion3& b) {
    // Grows linearly with the number of text lines: 2 lines give 131 * 2 + 334 = 596.
    return 131 * b.Texte.GetItemsInContainer() + 334;
}

// ---- component ----

TBauteilVersion3::TBauteilVersion3(const TBauteilVersion3& o) : TBauteilVersion3Bild(o) {
    // The base copy takes the image; the lists are deep-copied, so the copy owns its own sections,
    // volumes and texts.
    ListenKopieren(o);
}

TBauteilVersion3& TBauteilVersion3::operator=(const TBauteilVersion3& o) {
    if (this != &o) {
        static_cast<TBauteilVersion3Bild&>(*this) = o;
        // The lists are flushed before copying; otherwise the records of o would be appended to
        // the old ones.
        Flaechenanteile.Flush();
        Masse.Flush();
        Texte.Flush();
        ListenKopieren(o);
    }
    return *this;
}

void TBauteilVersion3::ListenKopieren(const TBauteilVersion3& o) {
    for (const TEinfachBauteilV3* e : o.Flaechenanteile) {
        Flaechenanteile.Add(new TEinfachBauteilV3(*e));
    }
    altsatz::DimVolumenKopieren(Masse, o.Masse);
    TexteKopieren(Texte, o.Texte);
}

bool TBauteilVersion3::operator==(const TBauteilVersion3& o) const {
    return Nummer != -1 ? Nummer == o.Nummer : Schluessel == o.Schluessel;
}

// Numbered components sort by raw Bauteilart, then by number; catalogue ones sort by key.
bool TBauteilVersion3::operator<(const TBauteilVersion3& o) const {
    if (Nummer != -1) {
        return Bauteilart != o.Bauteilart ? Bauteilart < o.Bauteilart : Nummer < o.Nummer;
    }
    return Schluessel < o.Schluessel;
}

// Returns 1 when nothing is left to read, -1 when the counts or image are cut short or a list
// fails, and 0 on success; the lists are emptied before reading and again on failure.
int TBauteilVersion3::Oeffnen(TBinaerLeser& leser) {
    Flaechenanteile.Flush();
    Masse.Flush();
    Texte.Flush();
    if (leser.AmEnde()) {
        return 1;
    }
    std::int16_t n[3];
    TBauteilVersion3Bild bild;
    if (!AnzahlenLesen(leser, n, 3) || !leser.Lies(&bild, sizeof bild)) {
        return -1;
    }
    // Pointer fields are zeroed here as in Speichern, so no stored pointer value is kept in
    // memory.
    bild.TexteZeiger = bild.AbschnitteZeiger = bild.MasseZeiger = 0;
    TextAbschliessen(bild.Name);
    TextAbschliessen(bild.Klima.KlimaKommentar);
    static_cast<TBauteilVersion3Bild&>(*this) = bild;
    // Each section takes at least its two-byte count and its image, which bounds how many can fit
    // before any is allocated.
    bool gut = AnzahlPasst(leser, n[0], 2 + sizeof(TEinfachBauteilV3Bild));
    for (int i = 0; gut && i < n[0]; ++i) {
        auto e = std::make_unique<TEinfachBauteilV3>();
        gut = e->Oeffnen(leser);
        if (gut) {
            Flaechenanteile.Add(e.release());
        }
    }
    gut = gut && MasseLesen(leser, n[1], Masse) && altsatz::TexteLesen(leser, n[2], Texte);
    if (!gut) {
        Flaechenanteile.Flush();
        Masse.Flush();
        Texte.Flush();
        return -1;
    }
    return 0;
}

// Counts are written as int16_t, the width Oeffnen reads, followed by the image and then the
// sections, volumes and texts in the order Oeffnen expects.
bool TBauteilVersion3::Speichern(TBinaerSchreiber& w) const {
    TBauteilVersion3Bild bild = *this;
    bild.TexteZeiger = bild.AbschnitteZeiger = bild.MasseZeiger = 0;
    w.Schreibe(std::int16_t(Flaechenanteile.GetItemsInContainer()));
    w.Schreibe(std::int16_t(Masse.GetItemsInContainer()));
    w.Schreibe(std::int16_t(Texte.GetItemsInContainer()));
    w.Schreibe(&bild, sizeof bild);
    bool gut = true;
    for (const TEinfachBauteilV3* e : Flaechenanteile) {
        // Each section is written even if an earlier one failed.
        gut = e->Speichern(w) && gut;
    }
    gut = MasseSchreiben(w, Masse) && gut;
    TexteSchreiben(w, Texte);
    return gut;
}

void TBauteilVersion3::Mittelwerte() {
    U = 0;
    Max610 = 0;
    m = 0;
    Art1Status = 0;
    bool art1 = false;
    bool andere = false;
    for (const TEinfachBauteilV3* e : Flaechenanteile) {
        U += e->Flaechenanteil * e->U;
        if (e->Wert610 > Max610) {
            Max610 = e->Wert610;
        }
        m += e->Flaechenmasse * e->Flaechenanteil;
        (e->Art == 1 ? art1 : andere) = true;
    }
    U *= 0.01;
    m *= 0.01;
    // Art1Status ends as 2 when sections of Art 1 and of other kinds are mixed, 1 when every
    // section is Art 1 or there are none, and 0 when no section is Art 1.
    if (art1) {
        Art1Status = 2;
    }
    if (!andere) {
        Art1Status = 1;
    }
}

namespace {

// One row of the limits by component type: factor, new-building limit, the alteration limits
// for normal and low inside temperatures (-1: none), minimum and part limit, whether the
// minimum-protection check applies.
struct TBauteilGrenzen {
    double faktor, neu, altNormal, altNiedrig, min, teil;
    std::int16_t mindestschutz;
};

constexpr TBauteilGrenzen Grenzen[10] = {
    {1.0, 0.5, 0.5, 0.75, 1.39, 1.39, 1},  {1.0, 0.5, 0.4, 0.75, 1.39, 1.39, 1},
    {0.8, 0.5, 0.5, 0.75, 1.39, 1.39, 1},  {0.8, 0.22, 0.3, 0.4, 0.79, 1.03, 1},
    {0.5, 0.35, 0.5, -1.0, -1.0, -1.0, 0}, {1.0, 0.22, 0.3, 0.4, 0.51, 0.66, 1},
    {0.5, 0.5, 0.5, 0.75, 1.96, 1.96, 0},  {0.7, 0.5, 0.5, 0.75, 1.39, 1.39, 1},
    {0.6, 0.5, 0.5, 0.75, 1.39, 1.39, 1},  {0.5, 0.5, 0.5, 0.75, 1.39, 1.39, 1},
};

} // namespace

// Recomputes the means and resets every limit to -1 and every flag to passed. It then applies the
// limits for the component type, the loss Q_T and the checks over its sections. Outside types 0 to
// 9, the limits stay -1 and Faktor keeps its stored value.
void TBauteilVersion3::WSVO(int baufall, int normal, int vereinfacht) {
    Mittelwerte();
    GrenzeNeu = GrenzeAlt = GrenzeMin = GrenzeTeil = -1.0;
    StatusB = StatusA = 0;
    AbschnitteOk = RegelOk = MindestOk = 1;
    MindestschutzGilt = 1;

    if (Bauteilart >= 0 && Bauteilart <= 9) {
        const TBauteilGrenzen& g = Grenzen[Bauteilart];
        Faktor = g.faktor;
        GrenzeNeu = g.neu;
        MindestschutzGilt = g.mindestschutz;
        GrenzeMin = g.min;
        GrenzeTeil = g.teil;
        // Types 0 to 2 with Unterart 1 take a lower minimum and part limit than their table row.
        if (Bauteilart <= 2 && Unterart == 1) {
            GrenzeMin = GrenzeTeil = 1.32;
        }
        if (Bauteilart == 4) {
            switch (Unterart) {
            case 4:
            case 6:
                GrenzeMin = GrenzeTeil = 0.93;
                break;
            case 5:
                GrenzeMin = GrenzeTeil = 0.81;
                break;
            case 7:
                GrenzeMin = 0.81;
                GrenzeTeil = 1.27;
                break;
            default:
                break;
            }
            // Under low inside temperatures, for Unterart 4 or 5 with no layer of material group
            // 5, the factor depends on the area: A = 1000 gives 2.33 / 10 = 0.233. Up to A = 100
            // the table factor stays; from 8000 on the factor is 0.12.
            if ((Unterart == 4 || Unterart == 5) && !normal) {
                bool gruppe5 = false;
                for (const TEinfachBauteilV3* e : Flaechenanteile) {
                    for (const TSchichtVersion3* s : e->Schichten) {
                        gruppe5 = gruppe5 || s->Baustoff.Schluessel.Gruppe == 5;
                    }
                }
                if (!gruppe5) {
                    if (A > 100 && A < 8000) {
                        Faktor = 2.33 / std::cbrt(A);
                    } else if (A >= 8000) {
                        Faktor = 0.12;
                    }
                }
            }
        }
        // Only alterations (Baufall 2) get a limit here; a table value of -1 leaves GrenzeAlt at
        // -1 and skips the check.
        if (baufall == 2) {
            const double alt = normal ? g.altNormal : g.altNiedrig;
            if (alt > -1.0) {
                GrenzeAlt = alt;
                if (U > GrenzeAlt) {
                    RegelOk = 0;
                }
            }
        }
    }

    // Example: Faktor 1, A 50 and U 0.5 under normal temperatures give 1 * 50 * 0.5 * 84 = 2100.
    Q_T = Faktor * A * U * (normal ? 84 : 30);

    for (TEinfachBauteilV3* e : Flaechenanteile) {
        // A section of Art 0 is reset to passed before its own check below; other kinds keep their
        // stored Teilergebnis.
        if (e->Art == 0) {
            e->Teilergebnis = 1;
        }
        // The component takes the worst section status: any 2 sets 2 and clears AbschnitteOk,
        // while 1 holds only when no 2 was seen.
        if (e->StatusA == 2) {
            StatusA = 2;
            AbschnitteOk = 0;
        } else if (e->StatusA == 1 && StatusA != 2) {
            StatusA = 1;
        }
        if (e->StatusB == 2) {
            StatusB = 2;
            AbschnitteOk = 0;
        } else if (e->StatusB == 1 && StatusB != 2) {
            StatusB = 1;
        }
        // Section results count against MindestOk only under normal temperatures.
        if (normal) {
            if (e->Art != 0 && e->Teilergebnis == 0) {
                MindestOk = 0;
            }
            if (e->Art == 0 && e->U > GrenzeTeil) {
                e->Teilergebnis = 0;
                MindestOk = 0;
            }
        }
    }

    // For new buildings using the simplified method, U above the new-building limit fails the rule
    // check; a limit of -1 skips it.
    if ((baufall == 0 || baufall == 1) && vereinfacht && GrenzeNeu > 0 && U > GrenzeNeu) {
        RegelOk = 0;
    }
    // Where minimum protection does not apply, Art1Status is cleared. Otherwise, under normal
    // temperatures, a component with m below 300 takes its minimum limit from
    // InterpolationDINTabelle2 instead of the table.
    if (MindestschutzGilt == 0) {
        Art1Status = 0;
    } else if (normal) {
        if (m < 300) {
            GrenzeMin = InterpolationDINTabelle2(m, R_si, R_se, false);
        }
        if (U > GrenzeMin) {
            MindestOk = 0;
        }
    }
}

// ---- window ----

TFensterVersion3::TFensterVersion3(const TFensterVersion3& o) : TFensterVersion3Bild(o) {
    // The base copy takes the image; volumes and texts are deep-copied.
    altsatz::DimVolumenKopieren(Masse, o.Masse);
    TexteKopieren(Texte, o.Texte);
}

TFensterVersion3& TFensterVersion3::operator=(const TFensterVersion3& o) {
    if (this != &o) {
        static_cast<TFensterVersion3Bild&>(*this) = o;
        Masse.Flush();
        Texte.Flush();
        altsatz::DimVolumenKopieren(Masse, o.Masse);
        TexteKopieren(Texte, o.Texte);
    }
    return *this;
}

bool TFensterVersion3::operator==(const TFensterVersion3& o) const {
    return Nummer != -1 ? Nummer == o.Nummer : Schluessel == o.Schluessel;
}

bool TFensterVersion3::operator<(const TFensterVersion3& o) const {
    // Numbered windows sort by number only; catalogue ones sort by key.
    return Nummer != -1 ? Nummer < o.Nummer : Schluessel < o.Schluessel;
}

// Uses the same return codes as the component's Oeffnen; the two counts cover volumes and texts
// only.
int TFensterVersion3::Oeffnen(TBinaerLeser& leser) {
    Masse.Flush();
    Texte.Flush();
    if (leser.AmEnde()) {
        return 1;
    }
    std::int16_t n[2];
    TFensterVersion3Bild bild;
    if (!AnzahlenLesen(leser, n, 2) || !leser.Lies(&bild, sizeof bild)) {
        return -1;
    }
    bild.MasseZeiger = bild.TexteZeiger = 0;
    TextAbschliessen(bild.Name);
    TextAbschliessen(bild.Bezeichnung);
    for (auto& t : bild.Hersteller) {
        TextAbschliessen(t);
    }
    static_cast<TFensterVersion3Bild&>(*this) = bild;
    if (!MasseLesen(leser, n[0], Masse) || !altsatz::TexteLesen(leser, n[1], Texte)) {
        Masse.Flush();
        Texte.Flush();
        return -1;
    }
    return 0;
}

bool TFensterVersion3::Speichern(TBinaerSchreiber& w) const {
    TFensterVersion3Bild bild = *this;
    bild.MasseZeiger = bild.TexteZeiger = 0;
    w.Schreibe(std::int16_t(Masse.GetItemsInContainer()));
    w.Schreibe(std::int16_t(Texte.GetItemsInContainer()));
    w.Schreibe(&bild, sizeof bild);
    const bool gut = MasseSchreiben(w, Masse);
    TexteSchreiben(w, Texte);
    return gut;
}

TStrahlung StrahlungNachKlasse(int klasse) {
    switch (klasse) {
    case 0:
        return {160, 0.95};
    case 1:
        return {400, 2.4};
    default: // 2, 3, 4, and any class a damaged file holds
        return {275, 1.65};
    }
}

// Any class outside 0 to 2, including the -1 set by the constructor, gives 1.0, which leaves the
// values unchanged.
double MinderungNachKlasse(int klasse) {
    switch (klasse) {
    case 0:
        return 0.7;
    case 1:
        return 0.6;
    case 2:
        return 0.5;
    default:
        return 1.0;
    }
}

// The radiation values follow the orientation class, are overridden by a tilt below 15 and then by
// shading above 0.5, which wins over both. orientierung2 forces class 2 and stores it.
void TFensterVersion3::WSVO(int baufall, int normal, int orientierung2, int sonderfall,
                            double fugengrenze) {
    if (orientierung2) {
        Orientierung = 2;
    }
    TStrahlung s = StrahlungNachKlasse(Orientierung);
    if (Neigung < 15.0) {
        s = {275, 1.65};
    }
    if (Verschattung > 0.5) {
        s = {160, 0.95};
    }
    BedingungOk = 1;
    // Outside alterations the window conditions are checked; under low temperatures Bedingung1
    // also raises U to at least 5.2, and that stored value is used below.
    if (baufall != 2) {
        if (normal) {
            if (Bedingung1 && !Bedingung2) {
                BedingungOk = 0;
            }
        } else if (Bedingung1) {
            if (sonderfall) {
                BedingungOk = 0;
            }
            if (U < 5.2) {
                U = 5.2;
            }
        }
    }
    // With Anteil above 40, no solar gain is counted and U_eq equals U.
    if (Anteil > 40.0) {
        U_eq = U;
        Q_S = 0;
    } else {
        U_eq = U - g * s.S;
        Q_S = 0.46 * s.I * g * A;
    }
    Q_T = U * A * (normal ? 84 : 30);
    // The reduction scales the solar gain, the loss and the equivalent value alike.
    Minderung = MinderungNachKlasse(Minderungsklasse);
    Q_S *= Minderung;
    Q_T *= Minderung;
    U_eq *= Minderung;
    GrenzeOk = 1;
    // For new buildings, a window with Fensterart above 0 passes only when Fensterart is 2 and U
    // is at most 1.5.
    if (Fensterart > 0 && (baufall == 0 || baufall == 1)) {
        if (U > 1.5 || Fensterart != 2) {
            GrenzeOk = 0;
        }
    }
    FugenOk = Fugenkoeffizient > fugengrenze ? 0 : 1;
    // The unscaled area and gain are kept so that a facade can cap them by its window share
    // without compounding over repeated runs.
    A_Bilanz = A;
    Q_S_roh = Q_S;
}

// ---- facade ----

void TFassadeVersion3::WSVO(TAltListe<TBauteilVersion3>& bauteile,
                            TAltListe<TFensterVersion3>& fenster, int baufall, int normal,
                            int orientierung2, int sonderfall, double fugengrenze) {
    // Resets every sum, mean and flag, then walks the element list. Windows are found by number,
    // recomputed and summed. For components only their stored A, Q_T and U are read, so the
    // component WSVO must have run first. Elements whose number is missing are skipped.
    SolarAnteil = FensterAnteil = Gesamtflaeche = Fensterflaeche = FensterBilanz = 0;
    Solarflaeche = 0;
    g_Mittel = F1F2g_Mittel = F1_Mittel = F2_Mittel = 0;
    Q_T = Q_T_Fenster = Q_S = U_Mittel = U_eqMittel = 0;
    FensterGrenze = Fugen = Bedingung = 1;
    FensterartDa = 0;
    if (orientierung2) {
        Orientierung = 2;
    }
    double uA = 0, ag = 0, af1 = 0, af2 = 0, af1f2g = 0;
    std::vector<TFensterVersion3*> eigene;
    for (const TTypNummer& e : Elemente) {
        const std::int16_t nr = e.Nummer;
        if (e.Typ == TTypNummer::Fenster) {
            TFensterVersion3* f =
                fenster.FirstThat([nr](const TFensterVersion3& x) { return x.Nummer == nr; });
            if (!f) {
                continue;
            }
            eigene.push_back(f);
            f->WSVO(baufall, normal, orientierung2, sonderfall, fugengrenze);
            Fensterflaeche += f->A;
            // Only oriented (Orientierung not 0) and unshaded windows enter the area-weighted
            // means of g and the two factors.
            if (f->Orientierung != 0 && f->Verschattung <= 0.5) {
                Solarflaeche += f->A;
                ag += f->A * f->g;
                af1 += f->A * f->Faktor1;
                af2 += f->A * f->Faktor2;
                af1f2g += f->A * f->Faktor1 * f->Faktor2 * f->g;
            }
            // Q_T sums components and windows; Q_T_Fenster keeps the window part, which is all the
            // project adds, since it sums component losses itself.
            Q_T += f->Q_T;
            Q_T_Fenster += f->Q_T;
            Q_S += f->Q_S;
            uA += f->U * f->A;
            U_eqMittel += f->A * f->U_eq;
            if (f->Fensterart != 0) {
                FensterartDa = 1;
            }
            if (f->GrenzeOk == 0) {
                FensterGrenze = 0;
            }
            if (f->FugenOk == 0) {
                Fugen = 0;
            }
            if (f->BedingungOk == 0) {
                Bedingung = 0;
            }
        } else {
            TBauteilVersion3* b =
                bauteile.FirstThat([nr](const TBauteilVersion3& x) { return x.Nummer == nr; });
            if (!b) {
                continue;
            }
            Gesamtflaeche += b->A;
            Q_T += b->Q_T;
            uA += b->U * b->A;
        }
    }
    // The total area includes the windows, so FensterAnteil lies between 0 and 1.
    Gesamtflaeche += Fensterflaeche;
    FensterBilanz = Fensterflaeche;
    if (Fensterflaeche > 0) {
        U_eqMittel /= Fensterflaeche;
    }
    if (Solarflaeche > 0) {
        g_Mittel = ag / Solarflaeche;
        F1_Mittel = af1 / Solarflaeche;
        F2_Mittel = af2 / Solarflaeche;
        F1F2g_Mittel = af1f2g / Solarflaeche;
    }
    if (Gesamtflaeche > 0) {
        U_Mittel = uA / Gesamtflaeche;
        FensterAnteil = Fensterflaeche / Gesamtflaeche;
        SolarAnteil = Solarflaeche / Gesamtflaeche;
        // A window share above two thirds caps the solar balance: share 0.8 gives k = (2/3) / 0.8
        // ≈ 0.833. Each window's balance area and gain are then scaled from their raw values, as
        // are the facade totals.
        if (FensterAnteil > 2.0 / 3.0) {
            const double k = 2.0 * (1.0 / 3.0) / FensterAnteil;
            for (TFensterVersion3* f : eigene) {
                f->A_Bilanz = f->A * k;
                f->Q_S = f->Q_S_roh * k;
            }
            Q_S *= k;
            FensterBilanz = Fensterflaeche * k;
        }
    }
    SommerPruefen(baufall, normal, sonderfall);
}

// Only facades with Art not 0 outside alterations are checked, and only with a solar area and
// either sonderfall set or a solar share above 0.5. Under low temperatures v is 0, so sonderfall
// alone triggers the check.
void TFassadeVersion3::SommerPruefen(int baufall, int normal, int sonderfall) {
    SommerMit = SommerVerglasung = 0;
    if (Art == 0 || baufall == 2) {
        return;
    }
    const double v = normal ? SolarAnteil : 0;
    if ((sonderfall == 0 && v <= 0.5) || !(Solarflaeche > 0)) {
        return;
    }
    SommerMit = SommerVerglasung = 1;
    if (F1F2g_Mittel * SolarAnteil > 0.25) {
        SommerMit = 2;
    }
    // r divides the mean factors out of the shading value. At 0.25 or below the glazing check
    // passes (0); above it, with F2 above 0.5, it fails (2). A factor product above 0.999 clears
    // it again.
    const double p = F1_Mittel * F2_Mittel;
    if (p > 0) {
        const double r = F1F2g_Mittel * SolarAnteil / p;
        if (r <= 0.25) {
            SommerVerglasung = 0;
        }
        if (F2_Mittel > 0.5 && r > 0.25) {
            SommerVerglasung = 2;
        }
        if (p > 0.999) {
            SommerVerglasung = 0;
        }
    }
}

// Gives 0 when not checked, 1 when the mean U is at most 1.0 and 2 when it is above; only facades
// with Art not 0 are checked, and only when the check is requested.
void TFassadeVersion3::KWertPruefen(int gefordert) {
    KWert = 0;
    if (Art != 0 && gefordert) {
        KWert = U_Mittel > 1.0 ? 2 : 1;
    }
}

// ---- variant ----

void TProjektVersion3::ListenLeeren() {
    Bauteile.Flush();
    Fenster.Flush();
    Zusatztexte.Flush();
    Kommentar.Flush();
    Fassaden.Flush();
    Volumen.Flush();
}

// Returns the first component with that number, or null; FensterSuchen does the same for windows.
TBauteilVersion3* TProjektVersion3::BauteilSuchen(std::int16_t nummer) const {
    return Bauteile.FirstThat([nummer](const TBauteilVersion3& b) { return b.Nummer == nummer; });
}

TFensterVersion3* TProjektVersion3::FensterSuchen(std::int16_t nummer) const {
    return Fenster.FirstThat([nummer](const TFensterVersion3& f) { return f.Nummer == nummer; });
}

// The six counts come in fixed order: components, windows, two line lists, facades, volumes. Each
// size passed is a record's own count block plus its image, the least one record takes. On failure
// every list is emptied and -1 returned.
int TProjektVersion3::Oeffnen(TBinaerLeser& leser) {
    ListenLeeren();
    if (leser.AmEnde()) {
        return 1;
    }
    std::int16_t n[6];
    TProjektVersion3Daten bild;
    if (!AnzahlenLesen(leser, n, 6) || !leser.Lies(&bild, sizeof bild)) {
        return -1;
    }
    std::memset(bild.ListenZeiger, 0, sizeof bild.ListenZeiger);
    TextAbschliessen(bild.Name);
    TextAbschliessen(bild.Klima.KlimaKommentar);
    for (auto& t : bild.Texte) {
        TextAbschliessen(t);
    }
    static_cast<TProjektVersion3Daten&>(*this) = bild;
    // Passed as a per-record step that does nothing.
    const auto nichts = [](auto&) {};
    bool gut = AltDatensaetzeLesen(leser, n[0], 6 + sizeof(TBauteilVersion3Bild), Bauteile, nichts);
    gut =
        gut && AltDatensaetzeLesen(leser, n[1], 4 + sizeof(TFensterVersion3Bild), Fenster, nichts);
    gut = gut && altsatz::ZeilenLesen(leser, n[2], Zusatztexte) &&
          altsatz::ZeilenLesen(leser, n[3], Kommentar);
    gut =
        gut && AltDatensaetzeLesen(leser, n[4], 4 + sizeof(TFassadeVersion3Bild), Fassaden, nichts);
    gut = gut && AltDatensaetzeLesen(leser, n[5], 4 + sizeof(TDimVolumenAbbild), Volumen, nichts);
    if (!gut) {
        ListenLeeren();
        return -1;
    }
    return 0;
}

// Sums the stored areas; the project's WSVO needs them for the envelope area and the mean U_eq.
void TProjektVersion3::Flaechen() {
    Bauteilflaeche = 0;
    Fensterflaeche = 0;
    for (const TBauteilVersion3* b : Bauteile) {
        Bauteilflaeche += b->A;
    }
    for (const TFensterVersion3* f : Fenster) {
        Fensterflaeche += f->A;
    }
}

// Resets results and flags, sums components and facades into losses, gains and statuses, checks
// the heating demand against its volume limit and decides Bestanden. It reads stored facade
// results, so their WSVO must have run.
void TProjektVersion3::WSVO() {
    Q_T = Q_T_Bauteile = Q_T_Fenster = Q_T_Dach = Q_T_Boden = 0;
    Q_S = U_eqMittel = U_Fassaden = Fassadenflaeche = 0;
    const bool normal = NormaleTemperaturen != 0;
    const bool neubau = Baufall == 0 || Baufall == 1;

    // The joint limit drops to 1.0 with a joint condition under normal temperatures, or with a
    // ventilation system.
    Fugengrenze = 2.0;
    if ((FugenBedingung && normal) || Lueftungsanlage) {
        Fugengrenze = 1.0;
    }
    LueftungAngerechnet = 0;
    StatusA = SommerStatus = FensterGrenzeStatus = 0;
    // The joint and facade-mean checks start as done (1) only outside alterations; a failure later
    // turns them to 2.
    FugenStatus = Baufall == 2 ? 0 : 1;
    FensterBedingung = 1;
    StatusB = 0;
    FassadenKStatus = FassadenKPruefen && Baufall != 2 ? 1 : 0;
    TeilnachweiseOk = U_eqOk = GrenzwerteOk = MindestOk = 1;
    HeizbedarfOk = 0;
    Bestanden = 0;

    for (const TBauteilVersion3* b : Bauteile) {
        if (b->StatusA == 2) {
            StatusA = 2;
            TeilnachweiseOk = 0;
        } else if (b->StatusA == 1 && StatusA != 2) {
            StatusA = 1;
        }
        if (normal) {
            if (b->StatusB == 2) {
                StatusB = 2;
                TeilnachweiseOk = 0;
            } else if (b->StatusB == 1 && StatusB != 2) {
                StatusB = 1;
            }
        }
        if (b->MindestOk == 0) {
            MindestOk = 0;
        }
        // A component's rule failure counts for the simplified method on new buildings under
        // normal temperatures, or for any alteration.
        if (b->RegelOk == 0 && ((Vereinfacht && normal && neubau) || Baufall == 2)) {
            GrenzwerteOk = 0;
        }
        Q_T += b->Q_T;
        // Type 1 and types outside 0 to 9 enter Q_T but none of the partial sums.
        switch (b->Bauteilart) {
        case 0:
        case 2:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            Q_T_Bauteile += b->Q_T;
            break;
        case 3:
            Q_T_Dach += b->Q_T;
            break;
        case 4:
            Q_T_Boden += b->Q_T;
            break;
        default:
            break;
        }
    }

    SommerStatus = 0;
    double ueqSumme = 0;
    // Each facade's mean U_eq is weighted back by its window area to form the project mean; only
    // window losses are added, since component losses were summed above.
    for (TFassadeVersion3* f : Fassaden) {
        ueqSumme += f->U_eqMittel * f->Fensterflaeche;
        Q_T += f->Q_T_Fenster;
        Q_T_Fenster += f->Q_T_Fenster;
        Q_S += f->Q_S;
        if (f->FensterartDa) {
            if (FensterGrenzeStatus < 1) {
                FensterGrenzeStatus = 1;
            }
            if (f->FensterGrenze == 0) {
                FensterGrenzeStatus = 2;
                TeilnachweiseOk = 0;
            }
        }
        if (FugenStatus != 0 && f->Fugen == 0) {
            FugenStatus = 2;
            TeilnachweiseOk = 0;
        }
        if (f->Bedingung == 0) {
            FensterBedingung = 0;
            TeilnachweiseOk = 0;
        }
        if (f->Art != 0) {
            f->KWertPruefen(FassadenKPruefen);
            U_Fassaden += f->U_Mittel * f->Gesamtflaeche;
            Fassadenflaeche += f->Gesamtflaeche;
        }
        if (f->SommerMit != 0) {
            if (SommerStatus < 1) {
                SommerStatus = 1;
            }
            if (f->SommerMit == 2 || f->SommerVerglasung == 2) {
                SommerStatus = 2;
                TeilnachweiseOk = 0;
            }
        }
    }

    if (Fensterflaeche > 0) {
        U_eqMittel = ueqSumme / Fensterflaeche;
        // With the simplified method on new buildings, a mean U_eq above 0.7 fails both checks.
        if (Vereinfacht && normal && neubau && U_eqMittel > 0.7) {
            U_eqOk = 0;
            GrenzwerteOk = 0;
        }
    }
    U_Fassaden = Fassadenflaeche > 0 ? U_Fassaden / Fassadenflaeche : 0;
    if (FassadenKStatus != 0 && U_Fassaden > 1.0) {
        FassadenKStatus = 2;
        TeilnachweiseOk = 0;
    }

    const double V = HeizVolumen;
    const double A = Bauteilflaeche + Fensterflaeche;
    // The heating demand is computed only with a positive volume and envelope area; otherwise
    // HeizbedarfOk stays 0.
    if (V > 0 && A > 0) {
        if (normal) {
            Q_L = 18.28 * V;
            double q_l2 = Q_L;
            if (Sonderfall != 2) {
                // No ventilation credit applies for Sonderfall 2. Type 3 also scales by 65 /
                // LueftungWert above 65: V 1000 and LueftungWert 80 give 18280 * 0.8 * 65 / 80 =
                // 11882.
                switch (Lueftungsanlage) {
                case 1:
                    q_l2 *= 0.95;
                    LueftungAngerechnet = 3;
                    break;
                case 2:
                    q_l2 *= 0.8;
                    LueftungAngerechnet = 1;
                    break;
                case 3:
                    q_l2 *= 0.8;
                    if (LueftungWert > 65) {
                        q_l2 = q_l2 * 65 / LueftungWert;
                        LueftungAngerechnet = 2;
                    } else {
                        LueftungAngerechnet = 1;
                    }
                    break;
                default:
                    break;
                }
            }
            // Gains are 10 V for Nutzung 1 and 8 V otherwise, lowered to the entered value when
            // that is smaller and NurVolumen is 0.
            Q_I = Nutzung == 1 ? 10 * V : 8 * V;
            if (NurVolumen == 0 && Q_I_Eingabe < Q_I) {
                Q_I = Q_I_Eingabe;
            }
            // For Nutzung 1 the ventilation credit and the higher gain exclude each other. With
            // volume only, the credit is taken, with gains back at 8 V, only when it gives the
            // smaller 0.9 Q_L - Q_I. With entered gains, it is taken only when those gains are at
            // most 8 V.
            if (Nutzung == 1) {
                if (NurVolumen) {
                    const double x = 0.9 * q_l2 - 0.8 * Q_I;
                    const double y = 0.9 * Q_L - Q_I;
                    if (x < y) {
                        Q_L = q_l2;
                        Q_I = 8 * V;
                    } else {
                        LueftungAngerechnet = 0;
                    }
                } else if (8 * V >= Q_I) {
                    Q_L = q_l2;
                } else {
                    LueftungAngerechnet = 0;
                }
            } else {
                Q_L = q_l2;
            }
            Q_H = (Q_T + Q_L) * 0.9 - (Q_I + Q_S);
            Q_H_V = Q_H / V;
            // The limit per volume is clamped between 17.3 and 32: A 500 and V 1000 give 17.32 *
            // 0.5 + 13.82 = 22.48.
            Grenze_V = std::min(std::max(17.32 * A / V + 13.82, 17.3), 32.0);
            Grenze2 = Grenze_V * 3.125;
            HeizbedarfOk = Q_H_V <= Grenze_V ? 1 : 0;
        } else {
            Q_T_V = Q_T / V;
            // Under low temperatures only the transmission loss per volume is checked, against 16
            // A / V + 3 clamped between 6.2 and 19.
            Grenze_T_V = std::min(std::max(16 * A / V + 3, 6.2), 19.0);
            HeizbedarfOk = Q_T_V <= Grenze_T_V ? 1 : 0;
            Q_H = Q_H_V = Grenze2 = 0;
        }
        if (neubau && TeilnachweiseOk && HeizbedarfOk) {
            Bestanden = 1;
        }
    }
    // Alterations pass on the limits alone, and any window with U above 1.8 fails them.
    if (Baufall == 2) {
        for (const TFensterVersion3* f : Fenster) {
            if (f->U > 1.8) {
                GrenzwerteOk = 0;
            }
        }
        if (GrenzwerteOk) {
            Bestanden = 1;
        }
    }
    // The simplified method lets new buildings pass on limits and part checks without a
    // heating-demand result.
    if (neubau && Vereinfacht && normal && GrenzwerteOk && TeilnachweiseOk) {
        Bestanden = 1;
    }
}

// The order is needed: facades read component results and run their windows, and the project
// totals read the areas and facade results.
void TProjektVersion3::Berechnen() {
    for (TBauteilVersion3* b : Bauteile) {
        b->WSVO(Baufall, NormaleTemperaturen, Vereinfacht);
    }
    for (TFassadeVersion3* f : Fassaden) {
        f->WSVO(Bauteile, Fenster, Baufall, NormaleTemperaturen, Orientierung2, Sonderfall,
                Fugengrenze);
    }
    Flaechen();
    WSVO();
}

// ---- collection ----

TGesamtProjektVersion3::TGesamtProjektVersion3(const std::string&) {}

int TGesamtProjektVersion3::Oeffnen(TBinaerLeser& leser, const std::string& pfad) {
    // After a successful read, files whose components and windows carry no facade numbers get them
    // from the facades' element lists.
    const int r = SammlungLesen<TGesamtProjektVersion3, TProjektVersion3>(leser, *this, pfad);
    if (r == 0 && !Nummeriert()) {
        BauteilFassadenNummernAktualisieren();
    }
    return r;
}

int TGesamtProjektVersion3::Oeffnen(const std::string& pfad) {
    TBinaerLeser leser;
    if (!leser.DateiLesen(pfad)) {
        return 1;
    }
    return Oeffnen(leser, pfad);
}

// Clears the stored pointer fields and keeps the path both as a string and in the fixed-size image
// field.
void TGesamtProjektVersion3::NachDemLesen(const std::string& pfad) {
    ProjekteZeiger = 0;
    AktuellesProjektZeiger = 0;
    projektPfad_ = pfad;
    TextKopieren(ProjektDatei, sizeof ProjektDatei, pfad);
}

// The first project with components decides by its first component alone. Only when no project has
// components does a window whose FassadenNummer is not 1.0 mark the file as numbered.
bool TGesamtProjektVersion3::Nummeriert() const {
    for (const TProjektVersion3* p : *Projekte) {
        if (!p->Bauteile.IsEmpty()) {
            return p->Bauteile[0]->FassadenNummer != -1;
        }
    }
    for (const TProjektVersion3* p : *Projekte) {
        for (const TFensterVersion3* f : p->Fenster) {
            if (f->FassadenNummer != 1.0) {
                return true;
            }
        }
    }
    return false;
}

// In each project, every facade element writes the facade's number on the matching window or
// component; an element listed in several facades keeps the last facade's number.
void TGesamtProjektVersion3::BauteilFassadenNummernAktualisieren() {
    for (TProjektVersion3* p : *Projekte) {
        for (const TFassadeVersion3* fa : p->Fassaden) {
            for (const TTypNummer& e : fa->Elemente) {
                if (e.Typ == TTypNummer::Fenster) {
                    if (TFensterVersion3* f = p->FensterSuchen(e.Nummer)) {
                        f->FassadenNummer = fa->Nummer;
                    }
                } else if (TBauteilVersion3* b = p->BauteilSuchen(e.Nummer)) {
                    b->FassadenNummer = fa->Nummer;
                }
            }
        }
    }
}

// Null pointers equal only each other; otherwise the windows' own equality decides.
bool TFensterZeigerVersion3::operator==(const TFensterZeigerVersion3& o) const {
    if (!Zeiger || !o.Zeiger) {
        return Zeiger == o.Zeiger;
    }
    return *Zeiger == *o.Zeiger;
}

// A null pointer sorts before any set one; set ones sort by Bezeichnung through NamenVergleichen,
// then by key.
bool TFensterZeigerVersion3::operator<(const TFensterZeigerVersion3& o) const {
    if (!Zeiger || !o.Zeiger) {
        return !Zeiger && o.Zeiger;
    }
    const int v = NamenVergleichen(Zeiger->Bezeichnung, o.Zeiger->Bezeichnung);
    if (v != 0) {
        return v < 0;
    }
    return Zeiger->Schluessel < o.Zeiger->Schluessel;
}

// Passes NummerGleich through for a function taking the component and a void* argument;
// FV3ListCondFunc1 does the same for windows.
bool BTV3ListCondFunc1(const TBauteilVersion3& b, void* arg) {
    return NummerGleich(b, arg);
}

bool FV3ListCondFunc1(const TFensterVersion3& f, void* arg) {
    return NummerGleich(f, arg);
}
