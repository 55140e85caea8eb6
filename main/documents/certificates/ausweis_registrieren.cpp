#include "main/documents/dokumente.h"

void AusweisTreiberRegistrieren() {}
