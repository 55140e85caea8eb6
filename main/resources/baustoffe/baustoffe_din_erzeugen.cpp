// Writes the DIN material catalogue (bs_din.dat) from the design values in din4108-4.csv,
// through the model's own catalogue writer:
//   baustoffe_din_erzeugen <din4108-4.csv> <target folder>
// Adds the air layers of EN ISO 6946 (group 9, numbers 3 to 9) whose kind the U-value
// calculation reads from the key, and names the rows left out for want of λ or µ. The rules for
// values the data set does not give are in this folder's README.md.
#include "main/resources/baustoffe/baustoffe_din.h"

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::setlocale(LC_NUMERIC, "C");
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: baustoffe_din_erzeugen <csv-Datei> <Zielordner>\n");
        return 2;
    }
    std::string fehler;
    std::vector<std::string> ausgelassen;
    const int n = DinKatalogSchreiben(argv[1], argv[2], fehler, &ausgelassen);
    if (n < 0) {
        std::fprintf(stderr, "%s\n", fehler.c_str());
        return 1;
    }
    std::printf("DIN-Baustoffkatalog: %d Baustoffe geschrieben\n", n);
    // Rows without a sourced λ or µ are not shipped; the build output names them.
    for (const std::string& name : ausgelassen) {
        std::printf("Ausgelassen (ohne λ oder µ): %s\n", name.c_str());
    }
    return 0;
}
