// Connects the catalogue browsers to the rest of viruzo: the main-menu command that opens the
// material catalogue, and the component editor's requests for the material chooser, the
// material record dialogs and the group of a new layer material.
#pragma once

// Installs the makers and services; called once when the shell's client is built.
void KatalogDiensteEinrichten();
