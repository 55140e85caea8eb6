// The about box and the service dialog of the project manager. The service dialog's one
// setting switches the automatic update check (written at every close).
#pragma once

#include "platform/formulare/formular.h"

class TAboutBox : public formulare::TForm {
public:
    explicit TAboutBox(formulare::TComponent* AOwner);
    formulare::TPanel* Panel1;
    formulare::TImage* ProgramIcon;
    formulare::TButton* OKButton;
};

class TOKBottomDlg : public formulare::TForm {
public:
    explicit TOKBottomDlg(formulare::TComponent* AOwner);
    formulare::TCheckBox* CBKeineAktualisierung;
    formulare::TButton* OKButton;

    // The box is ticked exactly when the automatic update check is off.
    void FormShow();
    // Writes the switch: "Daten1" = "0" when ticked, "1" when not (5 bytes).
    void FormClose();
};
