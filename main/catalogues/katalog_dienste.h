// Connects the catalogue browsers to the rest of viruzo: the main-menu commands that open the
// material, window and component catalogues, the project's choices of catalogue windows and
// component types, the window editor's choice of one catalogue window, and the component
// editor's requests for the material chooser, the material record dialogs and the group of a
// new layer material.
#pragma once

// Installs the makers and services; called once when the shell's client is built.
void KatalogDiensteEinrichten();
