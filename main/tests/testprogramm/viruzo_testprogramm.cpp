// viruzo for the tests that start the program as a process: the same program with a script of
// clicks, answers to its message boxes and a start picture, all taken from the environment.
// Built with the tests only and never installed; the installed viruzo reads none of these
// variables.
#include "main/shell/viruzo_anwendung.h"
#include "main/shell/viruzo_start.h"
#include "main/tests/testprogramm/test_antworten.h"
#include "main/tests/testprogramm/test_skript.h"
#include "testing/startbild.h"

int main(int argc, char** argv) {
    return ViruzoAusfuehren(argc, argv, [] {
        TestAntwortenAusUmgebung();
        StartbildVormerken();
        LeerlaufHakenSetzen([](TWindow* haupt) { TestSkriptStarten(haupt); });
    });
}
