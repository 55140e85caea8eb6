#include "main/documents/dokumente.h"

void TabellenTreiberRegistrieren() {}
