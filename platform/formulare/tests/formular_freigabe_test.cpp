// A form released for deletion after the current event is deleted then only if it is still
// the same form: one deleted meanwhile, and a new form made at its address, are left alone.
#include "platform/formulare/formular.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <new>

using namespace formulare;

namespace {

void Ereignisse() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

TEST(FormFreigabe, NeueFormAnDerselbenAdresseBleibt) {
    alignas(TForm) unsigned char speicher[sizeof(TForm)];
    auto* alt = new (speicher) TForm;
    alt->Release();
    alt->~TForm();
    auto* neu = new (speicher) TForm;
    neu->SetCaption("Neu");
    Ereignisse();
    // Still there: deleting it would have freed memory that new never gave.
    EXPECT_EQ(neu->Caption(), "Neu");
    neu->~TForm();
}

TEST(FormFreigabe, FreigegebeneFormWirdGeloescht) {
    bool weg = false;
    struct TWaechter : TForm {
        bool* weg;
        explicit TWaechter(bool* w) : weg(w) {}
        ~TWaechter() override { *weg = true; }
    };
    auto* w = new TWaechter(&weg);
    w->Release();
    Ereignisse();
    EXPECT_TRUE(weg);
}

} // namespace
