// Reading, writing and copying the text-line lists that the window records, dimension lines
// and placed windows own.
#pragma once

#include "model/beschreibung.h"
#include "platform/kern/binio.h"
#include "platform/kern/container.h"

// Reads n lines into the list; false when one of them is not there whole.
inline bool TexteLesen(TBinaerLeser& leser, int n, TISListImp<TTextString>& liste) {
    return AddTextStringToList(leser, n, &liste);
}

inline void TexteSchreiben(TBinaerSchreiber& schreiber, const TISListImp<TTextString>& liste) {
    WriteTextStringListToFile(schreiber, liste.GetItemsInContainer(), &liste);
}

// Adds a copy of every line of the source to the target.
inline void TexteKopieren(TISListImp<TTextString>& ziel, const TISListImp<TTextString>& quelle) {
    InitTextListe(&ziel, &quelle);
}
