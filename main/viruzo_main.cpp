// viruzo: started by the project manager on one project file.
#include "main/shell/viruzo_start.h"

int main(int argc, char** argv) {
    return ViruzoAusfuehren(argc, argv);
}
