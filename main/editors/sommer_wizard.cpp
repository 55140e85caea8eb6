/*
 * Copies rooms and windows of the summer check into the wizards' records and back, and runs a
 * wizard through the installed services. One field list per record type, RaumFelder and
 * FensterFelder, serves both directions; a compile-time direction picks which side is read. Feld
 * does text copies for char arrays and plain assignment for everything else. The record fillers
 * zero the record first, and the copies back write only the listed fields. Starten fills the
 * record, calls the service, and copies back only on a true answer.
 */
#include "main/editors/sommer_wizard.h"

#include "main/shell/shell_zustand.h"
#include "model/sommer.h"
#include "platform/kern/text.h"

#include <cstring>
#include <string_view>
#include <type_traits>

namespace {

// Reads at most M source bytes, stopping at the first zero found by strnlen, so a source array
// with no zero byte is not read past its end; the target size N goes to TextKopieren.
template <std::size_t N, std::size_t M> void Text(char (&ziel)[N], const char (&quelle)[M]) {
    TextKopieren(ziel, N, std::string_view(quelle, strnlen(quelle, M)));
}

// The record and its wizard data hold the same fields under different names; one field list
// per pair serves both directions.
enum class Richtung { InDaten, InSatz };

// The array test is made on the source of the copy: the record in the InDaten direction, the
// wizard data in the InSatz direction.
template <Richtung R, class S, class D> void Feld(S& satz, D& daten) {
    if constexpr (R == Richtung::InDaten) {
        if constexpr (std::is_array_v<S>) {
            Text(daten, satz);
        } else {
            daten = satz;
        }
    } else {
        if constexpr (std::is_array_v<D>) {
            Text(satz, daten);
        } else {
            satz = daten;
        }
    }
}

// In the InSatz direction Daten is deduced as a const record type, so remove_const_t is needed;
// without it the A1 branch would never match and the DIN fields would be tried on the A1 record.
template <Richtung R, class Raum, class Daten> void RaumFelder(Raum& r, Daten& d) {
    Feld<R>(r.Name, d.Bezeichnung);
    Feld<R>(r.Kommentar, d.Beschreibung);
    Feld<R>(r.NachweisA1, d.Anwendungsbereich);
    if constexpr (std::is_same_v<std::remove_const_t<Daten>, TRaumA1WizardDaten>) {
        Feld<R>(r.A_G_A1, d.A_G);
        Feld<R>(r.A_Wand_A1, d.A_AW);
        Feld<R>(r.A_Dach_A1, d.A_D);
    } else {
        Feld<R>(r.A_HF, d.A_HF);
        Feld<R>(r.Option1, d.NordOrientiert);
    }
    Feld<R>(r.Bauart, d.Bauart);
    Feld<R>(r.Nachtlueftung, d.Nachtlueftung);
    // The two elements of Option2 carry the sun-protection glazing and the sun-protection device.
    Feld<R>(r.Option2[0], d.Sonnenschutzverglasung);
    Feld<R>(r.Option2[1], d.Sonnenschutzvorrichtung);
    Feld<R>(r.NachweisArt, d.GenauesVerfahren);
    Feld<R>(r.KommentarGenau, d.Kommentar);
}

template <Richtung R, class Fenster, class Daten> void FensterFelder(Fenster& f, Daten& d) {
    Feld<R>(f.Name, d.Bezeichnung);
    Feld<R>(f.g, d.g);
    Feld<R>(f.Orientierung, d.Orientierung);
    Feld<R>(f.Neigung, d.Neigung);
    // The A1 record carries Dachfenster; the DIN record instead pairs the window's Glasanteil with
    // Rahmenanteil, under those names as they stand.
    if constexpr (std::is_same_v<std::remove_const_t<Daten>, TFensterA1WizardDaten>) {
        Feld<R>(f.Dachfenster, d.Dachfenster);
    } else {
        Feld<R>(f.Glasanteil, d.Rahmenanteil);
    }
    Feld<R>(f.A, d.A_W);
    Feld<R>(f.Sonnenschutz, d.SonnenschutzText);
    Feld<R>(f.F_C, d.F_C);
}

// Fills the wizard data from the record, runs the wizard and takes the data back only when
// it was confirmed.
template <class Daten, class Satz, class Start>
bool Starten(Satz& satz, const Start& start, HWND eltern) {
    // Satz is deduced without const from the reference passed in, so this test picks the room or
    // the window lists.
    constexpr bool raum = std::is_same_v<Satz, TSWRaum>;
    Daten d;
    if constexpr (raum) {
        RaumInDaten(satz, d);
    } else {
        FensterInDaten(satz, d);
    }
    // An empty std::function, meaning no wizard is installed, and a declined wizard both return
    // false; d is then dropped and satz is left untouched.
    if (!start || !start(&d, HilfeDatei, eltern)) {
        return false;
    }
    if constexpr (raum) {
        DatenInRaum(d, satz);
    } else {
        DatenInFenster(d, satz);
    }
    return true;
}

// The copy goes through a record, so only the fields in the wizard's list move to nach; all its
// other fields keep their values.
template <class Daten> void FelderKopieren(const TSWFenster& von, TSWFenster& nach) {
    Daten d;
    FensterInDaten(von, d);
    DatenInFenster(d, nach);
}

} // namespace

// A function-local static, built on the first call; every caller gets the same object, so services
// installed by the shell are the ones the starters read.
TSommerDienste& SommerDienste() {
    static TSommerDienste dienste;
    return dienste;
}

void RaumInDaten(const TSWRaum& r, TRaumWizardDaten& d) {
    // The whole record is zeroed first, so fields outside the list and the bytes after each copied
    // text are zero.
    std::memset(&d, 0, sizeof d);
    RaumFelder<Richtung::InDaten>(r, d);
}

void DatenInRaum(const TRaumWizardDaten& d, TSWRaum& r) {
    RaumFelder<Richtung::InSatz>(r, d);
}

void RaumInDaten(const TSWRaum& r, TRaumA1WizardDaten& d) {
    std::memset(&d, 0, sizeof d);
    RaumFelder<Richtung::InDaten>(r, d);
}

void DatenInRaum(const TRaumA1WizardDaten& d, TSWRaum& r) {
    RaumFelder<Richtung::InSatz>(r, d);
}

void FensterInDaten(const TSWFenster& f, TFensterWizardDaten& d) {
    std::memset(&d, 0, sizeof d);
    FensterFelder<Richtung::InDaten>(f, d);
}

void DatenInFenster(const TFensterWizardDaten& d, TSWFenster& f) {
    FensterFelder<Richtung::InSatz>(f, d);
}

void FensterInDaten(const TSWFenster& f, TFensterA1WizardDaten& d) {
    std::memset(&d, 0, sizeof d);
    FensterFelder<Richtung::InDaten>(f, d);
}

void DatenInFenster(const TFensterA1WizardDaten& d, TSWFenster& f) {
    FensterFelder<Richtung::InSatz>(f, d);
}

// a1 selects both the record type and the service, for example StartRaumA1 with
// TRaumA1WizardDaten.
bool RaumWizardStarten(TSWRaum& raum, bool a1, HWND eltern) {
    const TSommerDienste& s = SommerDienste();
    return a1 ? Starten<TRaumA1WizardDaten>(raum, s.StartRaumA1, eltern)
              : Starten<TRaumWizardDaten>(raum, s.StartRaum, eltern);
}

bool FensterWizardStarten(TSWFenster& fenster, bool a1, HWND eltern) {
    const TSommerDienste& s = SommerDienste();
    return a1 ? Starten<TFensterA1WizardDaten>(fenster, s.StartFensterA1, eltern)
              : Starten<TFensterWizardDaten>(fenster, s.StartFenster, eltern);
}

// a1 decides which field list is used, so Dachfenster moves only in the A1 case and Glasanteil
// only in the DIN case.
void WizardFelderKopieren(const TSWFenster& von, TSWFenster& nach, bool a1) {
    if (a1) {
        FelderKopieren<TFensterA1WizardDaten>(von, nach);
    } else {
        FelderKopieren<TFensterWizardDaten>(von, nach);
    }
}
