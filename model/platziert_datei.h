// The record form that placed components and placed windows share: int16 count of dimension
// lines, int16 count of Einbauten, the image, the dimension lines, the Einbauten entries. The
// pointer slots of the image are 0 in the file and after reading.
#pragma once

#include "model/listen_datei.h"
#include "platform/kern/binio.h"

#include <cstdint>

// Reads the record into satz, whose lists must be empty; `texteAbschliessen` is called as soon
// as the image is taken over. False when the data end early or hold a negative count; once the
// image was read it stays, and the lists are emptied again.
template <class Abbild, class Satz, class F>
bool PlatziertLesen(TBinaerLeser& leser, Satz& satz, F texteAbschliessen) {
    std::int16_t anzahlMasse = 0;
    std::int16_t anzahlEinbauten = 0;
    Abbild abbild;
    if (!leser.Lies(anzahlMasse) || !leser.Lies(anzahlEinbauten) ||
        !leser.Lies(&abbild, sizeof abbild) || anzahlMasse < 0 || anzahlEinbauten < 0) {
        return false;
    }
    static_cast<Abbild&>(satz) = abbild;
    satz.TypZeiger = 0;
    satz.MasseZeiger = 0;
    satz.EinbautenZeiger = 0;
    texteAbschliessen();
    if (!DatensaetzeLesen(leser, anzahlMasse, satz.Masse) ||
        !EintraegeLesen(leser, anzahlEinbauten, satz.Einbauten)) {
        satz.Masse.Flush();
        satz.Einbauten.Flush();
        return false;
    }
    return true;
}

// False when a list holds more entries than a count can say (nothing written then), or a
// dimension line fails.
template <class Abbild, class Satz>
bool PlatziertSchreiben(TBinaerSchreiber& schreiber, const Satz& satz) {
    if (!AnzahlenSchreiben(
            schreiber, {satz.Masse.GetItemsInContainer(), satz.Einbauten.GetItemsInContainer()})) {
        return false;
    }
    Abbild abbild = satz;
    abbild.TypZeiger = 0;
    abbild.MasseZeiger = 0;
    abbild.EinbautenZeiger = 0;
    schreiber.Schreibe(&abbild, sizeof abbild);
    const bool gut = DatensaetzeSchreiben(schreiber, satz.Masse);
    EintraegeSchreiben(schreiber, satz.Einbauten);
    return gut;
}
