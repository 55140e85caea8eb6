// Every document part of the view-mode table has its page driver once viruzo's start-up
// registration has run, so no report window shows empty framed pages.
#include "main/documents/dokumente.h"
#include "main/report/datenwindow.h"

#include <gtest/gtest.h>

namespace {

TEST(Dokumente, JederDokumentteilHatNachDerRegistrierungSeinenTreiber) {
    DokumenteRegistrieren();
    for (int i = 0; i < int(TSeitentreiber::Anzahl); ++i) {
        const auto art = TSeitentreiber(i);
        SCOPED_TRACE(SeitentreiberName(art));
        // Taking the driver out hands it back; it is put in again at once.
        TTreiberFunktion f = SeitentreiberSetzen(art, {});
        EXPECT_TRUE(bool(f));
        SeitentreiberSetzen(art, f);
    }
    for (int i = 0; i < int(TSeitentreiber::Anzahl); ++i) {
        SeitentreiberSetzen(TSeitentreiber(i), {});
    }
}

} // namespace
