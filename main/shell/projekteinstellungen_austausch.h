// The exchange between a project variant and the project-settings wizard's record: which
// variant field each record field carries, and the fields that change on the way.
#pragma once

#include "wizards/projekteinstellungen_daten.h"

#include <cstddef>

struct TProjektDaten;
class TProjekt;

// One field carried unchanged: record offset, width in bytes, variant offset.
struct TEinstellungsFeld {
    std::size_t satz;
    std::size_t breite;
    std::size_t variante;
};
// The fields carried unchanged in both directions, in record order (the plant block of the
// table method apart).
extern const TEinstellungsFeld kEinstellungsFelder[];
extern const std::size_t kEinstellungsFelderAnzahl;

// Fills the record from the variant. The record is zeroed first, so that the description
// texts and every byte the variant does not fill are defined.
void EinstellungenFuellen(TProjekteinstellungenDaten& satz, const TProjekt& variante);
// The plant block of the table method from the variant (record 2637 to 2839).
TProjekteinstellungenDaten* TabVDatenKopieren(TProjekteinstellungenDaten* satz,
                                              const TProjekt* variante);
// Takes the record back into the variant: the same fields, the plant block, and the fields
// that change on the way (the passive-house check and the stricter requirements are
// switched off, the display variant becomes +-1.0, the warning limit is widened to 16 bits,
// the summer comment is cut to 49 characters).
void EinstellungenUebernehmen(TProjekt& variante, const TProjekteinstellungenDaten& satz);
