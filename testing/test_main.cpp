// Main of every test program: the same start as the programs (GUI object on the offscreen
// platform, LC_NUMERIC "C", viruzo's string table and bitmaps), and no message box or modal
// dialog that waits for a user: a message box no test scripted answers at once, a modal dialog
// ends with Cancel, and either fails the running test with its text (UnerwarteteMeldung,
// UnerwarteterDialog; KV_MELDUNGEN_STRENG=0 only names them). A test that removes
// the hook gets the window system's box, as the programs show it on a screen, and answers it
// itself.
#include "main/resources/viruzo_bilder.h"
#include "main/resources/viruzo_texte.h"
#include "platform/formulare/formular.h"
#include "platform/qt/dialog.h"
#include "platform/qt/messagebox_qt.h"
#include "platform/kern/messagebox.h"
#include "platform/qt/start.h"
#include "testing/unerwartete_meldung.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    PlattformStarten(argc, argv);
    ViruzoTexteRegistrieren();
    ViruzoBilderRegistrieren();
    SetMessageBoxAnzeige(QtMessageBox);
    SetMessageBoxHaken(UnerwarteteMeldung);
    // A modal dialog or form that no test scripts ends with Cancel and names its caption.
    SetModalHaken([](TDialog& d) { UnerwarteterDialog(d.GetCaption()); });
    formulare::SetFormModalHaken([](formulare::TForm& f) { UnerwarteterDialog(f.Caption()); });
    testing::InitGoogleTest(&argc, argv);
    int r = RUN_ALL_TESTS();
    PlattformBeenden();
    return r;
}
