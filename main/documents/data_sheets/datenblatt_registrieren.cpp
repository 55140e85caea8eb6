#include "main/documents/dokumente.h"

void DatenblattTreiberRegistrieren() {}
