// viruzo: started by the project manager on one project file.
#include "main/documents/dokumente.h"
#include "main/resources/viruzo_bilder.h"
#include "main/resources/viruzo_texte.h"
#include "main/shell/viruzo_start.h"
#include "platform/qt/start.h"

int main(int argc, char** argv) {
    PlattformStarten(argc, argv);
    ViruzoTexteRegistrieren();
    ViruzoBilderRegistrieren();
    DokumenteRegistrieren();
    int code = OwlMain(argc, argv);
    PlattformBeenden();
    return code;
}
