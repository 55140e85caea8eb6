#include "manager/kvverwalt_start.h"

#include "manager/info.h"
#include "manager/intro.h"
#include "manager/pjverw.h"
#include "manager/programmpfade.h"
#include "manager/texte.h"
#include "platform/kern/messagebox.h"
#include "platform/qt/start.h"
#include "platform/system/prozess.h"

#include <exception>

using namespace formulare;

int KvverwaltStarten(int argc, char** argv) {
    TIntroForm* intro = nullptr;
    TFormPjVerw* form = nullptr;
    TAboutBox* about = nullptr;
    TOKBottomDlg* service = nullptr;
    try {
        // 1. The intro, shown while the rest starts.
        intro = new TIntroForm(nullptr);
        intro->Show();
        Application->ProcessMessages();
        // 2.-3. The start argument and the program paths.
        ProgrammPfadeSetzen(ExeOrdner(), StartArgumentAus(argc, argv));
        StartAngabe("viruzo", Pfade().Viruzo);
        // 4. The application, and listening for the messages of the programs it starts.
        Application->Title = "QKS Gebplanik";
        BusStarten("kvverwalt");
        // 5. The forms; the main form opens the most recent project.
        form = new TFormPjVerw(nullptr);
        Application->SetMainForm(form);
        about = new TAboutBox(nullptr);
        service = new TOKBottomDlg(nullptr);
        form->AboutBox = about;
        form->OKBottomDlg = service;
        // 6.-7. The intro's timer, the update check.
        intro->Timer1->SetEnabled(true);
        AktualisierungStarten();
        // 8. The loop, until the main form closes.
        Application->Run();
    } catch (const std::exception& e) {
        MessageBox(nullptr, A(e.what()).c_str(), "QKS Gebplanik", MB_OK | MB_ICONERROR);
    }
    delete service;
    delete about;
    delete form;
    delete intro;
    BusBeenden();
    return 0;
}
