// Reading a variant block straight into a new variant, for the project reader, which throws
// the whole variant away when the block fails.
#pragma once

#include "model/dateifehler.h"
#include "model/projekt.h"
#include "platform/kern/binio.h"

#include <string>
#include <vector>

// Reads one block into a variant whose stored lists are all empty, repairs what can be
// repaired without guessing (VarianteReparieren; each repair adds a line to *reparaturen when
// given) and checks its structure (VarianteStrukturPruefen). Results as TProjekt::Oeffnen; on
// anything but 0 the variant holds part of the block and is to be deleted, and *fehler (when
// given) says why.
int VariantenblockLesen(TBinaerLeser& leser, TProjekt& leer, TDateiFehler* fehler = nullptr,
                        std::vector<std::string>* reparaturen = nullptr);
