// The project commands of the main form that work on the file family and the proof programs
// that the manager starts and steers. Until these are in place, the commands do nothing: no
// program is started, so none has to be asked to close.
#include "manager/pjverw.h"

void TFormPjVerw::Neu1Click() {}

void TFormPjVerw::ffnen1Click() {}

void TFormPjVerw::Speichernunter1Click() {}

void TFormPjVerw::Lschen1Click() {}

bool TFormPjVerw::WSVOProjektKonvertieren(const std::string&) {
    return false;
}

void TFormPjVerw::KOLVIREN20001Click() {}

void TFormPjVerw::DORNVELT20001Click() {}

bool TFormPjVerw::ProgrammeSchliessen() {
    return true;
}

void TFormPjVerw::Dispatch(formulare::TMessage& message) {
    TForm::Dispatch(message);
}
