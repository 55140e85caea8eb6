// The catalogue files at start-up: the ten files of the three catalogues in their order, and
// the answer to each file's read result (an unreadable file is reported; a file of an older
// format is converted and the user told where its backup lies).
#pragma once

#include "model/dateifehler.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class TWindow;
struct TDateiUebernahme;

// Kinds of catalogue.
enum : int { KATALOG_BAUSTOFF = 0, KATALOG_BAUTEIL = 1, KATALOG_FENSTER = 2, KATALOG_KLIMA = 3 };

// What a converter reports: the file was converted and loaded into its catalogue (its old form
// lies under the backup whose extension is in ext), the converter failed (the old file stays
// where it was), or there was nothing to convert (nothing was touched).
enum : int { KATALOG_FEHLGESCHLAGEN = 0, KATALOG_UMGEWANDELT = 1, KATALOG_NICHTS_ZU_TUN = 2 };

// Converts file `index` of the catalogue of kind `art`, whose reader answered `code` (2 to 9),
// to the current format, loads it into the catalogue and writes the extension given to the
// backup of the old file into ext (n bytes). Answers one of the three results above.
using TKatalogKonverter =
    std::function<int(int code, int art, int index, char* ext, std::size_t n)>;
// Installs the converter; returns the previous one. The one installed at start is the upgrade
// library's, working on the shell's catalogues in the program folder; without one no old file
// is converted.
TKatalogKonverter SetKatalogKonverter(TKatalogKonverter konverter);
// The upgrade library's converter.
int StandardKatalogKonverter(int code, int art, int index, char* ext, std::size_t n);
// Whether a converter step exists for the reader's code and the kind.
bool KatalogKonvertierbar(int code, int art);

// A message as it is shown: caption and text in Windows-1252.
struct TKatalogMeldung {
    std::string caption;
    std::string text;
};
// The file cannot be used ("Fehler bei ... öffnen"): with the file at pfad, the cause the
// catalogue found and what the user can do; without a cause the old guess of the reason.
TKatalogMeldung KatalogFehlerMeldung(int art, int index, const std::string& pfad = {},
                                     const TDateiFehler& fehler = {});
// The file was converted; ext is the backup's extension.
TKatalogMeldung KatalogKonvertierMeldung(int code, int art, int index, const char* ext);

// The answer to one file's read result, messages owned by `client`: 0 nothing; 1 the error
// message; 2 to 9 conversion and its message. A file that cannot be converted is reported like
// an unreadable one and stays closed; one the converter had nothing to do with gets no message.
// Returns true when a message was shown.
bool KatalogDateiKonvertieren(TWindow* client, int code, int art, int index);

// The folder of the user's catalogue files (with a '/' at its end): the user's data folder,
// unless the catalogues were made with one folder for all their files.
std::string BenutzerKatalogOrdner();
// The notice (UTF-8) that the user has no home folder (none is named, or the named one does
// not exist), so that the user's data lies only in the
// temporary stand-in or cannot be kept at all; empty when there is a home folder.
std::string OhneHeimordnerText();
// The files of the user that an earlier version kept in the program folder: the user's
// catalogues, the formula collection and the catalogue windows' page settings.
std::vector<std::string> UebernahmeDateien();
// The notice of a takeover (UTF-8); empty when there is nothing to tell.
std::string UebernahmeText(const TDateiUebernahme& u, const std::string& programmOrdner,
                           const std::string& benutzerOrdner);
// Takes the user's files that an earlier version left in the program folder over into the
// user's folder, once, and tells the user so. True when a notice was shown.
bool BenutzerdatenUebernehmen(TWindow* client);
// The notice of the records that the reading repaired or left out (Windows-1252).
std::string KatalogHinweisText(const std::vector<std::string>& hinweise);

// Takes over the user's files of an earlier version (BenutzerdatenUebernehmen), empties the
// three catalogues of the shell state and reads their files in order: materials 0 to 3,
// windows 0 to 3, component build-ups 1 and 2. The records that were repaired or left out are
// told in one notice; where the user's catalogues lie on a file system that cannot lock, the
// user is told so now, before any change.
void KatalogeLesen(TWindow* client);
