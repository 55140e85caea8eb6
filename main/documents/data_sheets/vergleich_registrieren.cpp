#include "main/documents/dokumente.h"

void VergleichTreiberRegistrieren() {}
