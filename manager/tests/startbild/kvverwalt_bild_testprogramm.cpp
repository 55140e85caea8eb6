// kvverwalt with the start picture of the test programs (KV_STARTBILD), for the installation
// test. Built with the tests only and never installed.
#include "manager/kvverwalt_start.h"
#include "platform/qt/start.h"
#include "testing/startbild.h"

int main(int argc, char** argv) {
    PlattformStarten(argc, argv);
    StartbildVormerken();
    int code = KvverwaltStarten(argc, argv);
    PlattformBeenden();
    return code;
}
