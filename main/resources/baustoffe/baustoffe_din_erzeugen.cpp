// Writes the DIN material catalogue (bs_din.dat) from the design values in din4108-4.csv,
// through the model's own catalogue writer:
//   baustoffe_din_erzeugen <din4108-4.csv> <target folder>
// Adds the air layers of EN ISO 6946 (group 9, numbers 3 to 9) whose kind the U-value
// calculation reads from the key. The rules for values the data set does not give are in
// this folder's README.md.
#include "main/resources/baustoffe/baustoffe_din.h"

#include <clocale>
#include <cstdio>

int main(int argc, char** argv) {
    std::setlocale(LC_NUMERIC, "C");
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: baustoffe_din_erzeugen <csv-Datei> <Zielordner>\n");
        return 2;
    }
    std::string fehler;
    const int n = DinKatalogSchreiben(argv[1], argv[2], fehler);
    if (n < 0) {
        std::fprintf(stderr, "%s\n", fehler.c_str());
        return 1;
    }
    return 0;
}
