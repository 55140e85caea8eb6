// The open-project dialog: a new project, one of the recently used projects of the registry
// key "Software\QKS\Kolviren\MRU", or another project. No program of the suite calls it; the
// start function exists with this behaviour.
#pragma once

#include "platform/formulare/formular.h"

class TFormOpenDialog : public formulare::TForm {
public:
    explicit TFormOpenDialog(formulare::TComponent* AOwner);
    ~TFormOpenDialog() override;

    // The list: "Weitere Projekte . . ." and the values File1 to File6 that can be read into
    // 260 bytes and hold more than one byte, in this order; the first line selected.
    void ListeFuellen();
    // -1 for a new project, else the index of the selected line.
    int Auswahl() const;

    void RadioButtonClick(formulare::TObject* Sender);
    void ListBox1DblClick(formulare::TObject* Sender);

    formulare::TGroupBox* GroupBox1;
    formulare::TRadioButton* RadioButtonNeu;
    formulare::TRadioButton* RadioButtonOeffnen;
    formulare::TListBox* ListBox1;
    formulare::TBitBtn* BitBtnOK;
    formulare::TBitBtn* BitBtnAbbrechen;
};

// -2 when the dialog was not closed with OK, -1 for "Neues Projekt anlegen", otherwise the
// selected line: 0 "Weitere Projekte . . .", 1 and up the recent projects in list order.
int StartOpenDialog(void* parent);
