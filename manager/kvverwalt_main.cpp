// kvverwalt: the project manager, the program the user starts.
#include "manager/kvverwalt_start.h"
#include "platform/qt/start.h"

int main(int argc, char** argv) {
    PlattformStarten(argc, argv);
    int code = KvverwaltStarten(argc, argv);
    PlattformBeenden();
    return code;
}
