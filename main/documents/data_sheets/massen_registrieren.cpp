#include "main/documents/dokumente.h"

void MassenTreiberRegistrieren() {}
