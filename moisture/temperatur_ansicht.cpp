#include "moisture/temperatur_ansicht.h"

#include "moisture/feuchtefenster_druck.h"
#include "platform/druck/druck.h"
#include "platform/kern/text.h"

#include <string>

TBauteilTempWindow::TBauteilTempWindow(TMDIClient& parent, const char* title, TPrinter* printer,
                                       int* druckStatus, const char* projektname,
                                       TRBauteil* bauteil, int bereich, TKlima* klima,
                                       TTemperatur* temperatur,
                                       TDiagrammFensterListe* tempWindowListe,
                                       TBtGrafikGroessen* grafik, TBtTextGroessen* texte)
    : TFeuchteFenster(parent, title, printer, bauteil, bereich, klima, false),
      Temperatur(temperatur), DruckStatus(druckStatus), TempWindowListe(tempWindowListe),
      BtGrafikGroessen(grafik), BtTextGroessen(texte) {
    // The callers pass description lines longer than the field: the name is cut to fit.
    TextKopieren(Projektname, sizeof Projektname, projektname ? projektname : "");
}

TBauteilTempWindow::~TBauteilTempWindow() {
    Destroy(0);
}

void TBauteilTempWindow::SetupWindow() {
    TFeuchteFenster::SetupWindow();
    Druckausgabe = 0;
}

bool TBauteilTempWindow::Find(TEreignis& e) {
    static const TAntworten<TBauteilTempWindow> tabelle =
        TAntworten<TBauteilTempWindow>()
            .Befehl(24337, &TBauteilTempWindow::CmFilePrint)
            .Befehl(24338, &TBauteilTempWindow::CmFilePrintSetup)
            .Befehl(24340, &TBauteilTempWindow::CmFilePrintPreview);
    return tabelle.Suchen(this, e) || TFeuchteFenster::Find(e);
}

// ---- Print commands ---------------------------------------------------------------------

void TBauteilTempWindow::CmFilePrint() {
    TPrinter* drucker = DruckerBereitstellen();
    if (!drucker) {
        return;
    }
    TBauteilTempPrintOut printout(drucker, GetCaption().c_str(), this, 1);
    if (DruckStatus) {
        *DruckStatus = 1;
    }
    drucker->Print(this, printout, true);
    if (DruckStatus) {
        *DruckStatus = 0;
    }
}

void TBauteilTempWindow::CmFilePrintSetup() {
    if (TPrinter* drucker = DruckerBereitstellen()) {
        drucker->Setup(this);
    }
}

void TBauteilTempWindow::CmFilePrintPreview() {
    TPrinter* drucker = DruckerBereitstellen();
    if (!drucker) {
        return;
    }
    if (DruckStatus) {
        *DruckStatus = 1;
    }
    char titel[30];
    LoadString(nullptr, 7083, titel, sizeof titel);
    DiagrammVorschauAusfuehren(
        *this, new PreviewTempWindow(GetParent(), drucker, this, titel, new TLayoutWindow));
    if (DruckStatus) {
        *DruckStatus = 0;
    }
}
