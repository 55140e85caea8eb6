// viruzo's string table.
#pragma once

// Registers the table as the running program's (null module handle).
void ViruzoTexteRegistrieren();
