// Main of the test programs of the Qt-free libraries (the model, the plant tables, the core of
// the platform and of kvtools): no GUI object, LC_NUMERIC "C", viruzo's string table and
// bitmaps. A notice that no test scripted answers at once with its default button and
// fails the running test with its text (UnerwarteteMeldung; KV_MELDUNGEN_STRENG=0 only names it);
// tests that script answers set a hook of their own.
#include "main/resources/viruzo_bilder.h"
#include "main/resources/viruzo_texte.h"
#include "platform/kern/messagebox.h"
#include "testing/unerwartete_meldung.h"

#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    std::setlocale(LC_NUMERIC, "C");
    ViruzoTexteRegistrieren();
    ViruzoBilderRegistrieren();
    SetMessageBoxHaken(UnerwarteteMeldung);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
