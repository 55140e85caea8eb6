// Main of every test program: the same start as the programs (GUI object on the offscreen
// platform, LC_NUMERIC "C", viruzo's string table and bitmaps), and no message box or modal
// dialog that waits for a user: a message box no test scripted answers at once and names its text
// (UnerwarteteMeldung; with KV_MELDUNGEN_STRENG=1 it fails the running test). A test that removes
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
    // A modal dialog that no test scripts ends with Cancel.
    SetModalHaken([](TDialog&) {});
    formulare::SetFormModalHaken([](formulare::TForm&) {});
    testing::InitGoogleTest(&argc, argv);
    int r = RUN_ALL_TESTS();
    PlattformBeenden();
    return r;
}
