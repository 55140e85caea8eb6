// The certificate's notes about provisional figures: two windows of one name, both without
// their glazing edge length, give two lines that say which window each is about.
#include "main/documents/certificates/energieausweis.h"
#include "main/documents/dokumente.h"
#include "main/report/tests/bericht_umgebung.h"
#include "model/physics/tests/bilanz_testgebaeude.h"
#include "model/platziert_name.h"
#include "platform/kern/text.h"
#include "testing/seiten/seiten_werkzeug.h"
#include "testing/seiten/seitenguete.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

TEST(VorlaeufigZweiFenster, AusweisNenntJedesFensterEinzeln) {
    TBerichtUmgebung u;
    AusweisTreiberRegistrieren();
    TProjekt& v = *u.v;
    v.A_Fenster = 40;
    v.A_Bauteile = 360;
    v.V_e = 500;
    v.A_N = 160;
    v.Q_P[0] = 16000;
    v.Q_P_Flaeche[0] = 100;
    v.Q_P_Volumen[0] = 32;
    v.Q_P_Flaeche_max = 120.5;
    v.H_T_Strich[0] = 0.45;
    v.H_T_Strich_max = 0.62;
    v.e_P[0] = 1.23;
    std::strcpy(v.AusweisEnergietraeger, "Gas-Brennwertkessel");
    TFassade* f = TestFassade(v, 90, 0, 0, 90.0);
    TextKopieren(f->Name, sizeof f->Name, Utf8NachAnsi("Süd"));
    TestPBauteil(v, 90, TestTyp(v, 90, 0, 0.35), 360.0, f);
    TRFenster* t = TestFensterTyp(v, 90, 1.3, 0.6, 30.0);
    TextKopieren(t->Name, sizeof t->Name, "Kunststofffenster 3-fach WSG");
    t->U_wVerfahren = 1;
    t->Psi = 0.06;
    // Two placed windows of one type and one name, 2.25 and 1.5 m², both with l_g set to zero, so
    // each lacks its glazing edge length and each needs its own note.
    for (int16_t i = 0; i < 2; ++i) {
        TPFenster* p = TestPFenster(v, int16_t(90 + i), t, i == 0 ? 2.25 : 1.5, f);
        TextKopieren(p->Name, sizeof p->Name, "Kunststofffenster 3-fach WSG");
        p->l_g = 0.0;
    }
    v.StatusQ_P[0] = v.StatusH_T[0] = 1;
    v.NachweisErfuellt = v.AnforderungenErfuellt = 1;
    // Checked before any layout, so a project that yields another certificate variant stops the
    // test here instead of failing the text checks below.
    ASSERT_EQ(v.WelcherEnergiebedarfsausweis(), 3);

    // Each window is told apart by facade, running number and area, printed with a decimal comma:
    // 2.25 reads "2,25" and 1.5 reads "1,50".
    const std::string zeilen[2] = {
        "Beim Fenster \"Kunststofffenster 3-fach WSG (Süd, Nr. 1, 2,25 m²)\" fehlt die "
        "Umfangslänge",
        "Beim Fenster \"Kunststofffenster 3-fach WSG (Süd, Nr. 2, 1,50 m²)\" fehlt die "
        "Umfangslänge",
    };
    auto* w = u.Oeffnen(new TEnergiebedarfsausweisWindow(*u.client, "Ausweis", 16));
    const std::string pdf = u.verzeichnis.Datei("ausweis_vorlaeufig.pdf");
    std::vector<TAnzeigeliste> seiten;
    ASSERT_TRUE(SeitenAlsPDF(*w, pdf, &seiten));
    ASSERT_TRUE(SeitenAlsPNG(*w, std::string(KV_TEST_AUSGABE) + "/ausweis_zwei_fenster", 1));
    const std::string seite = ZeilenFliesstext(seiten);
    // Each line must appear exactly once on the pages: the second search starts one past the first
    // hit and must find nothing, so a doubled note fails.
    for (const std::string& z : zeilen) {
        const std::size_t a = seite.find(z);
        EXPECT_NE(a, std::string::npos) << z << "\n" << seite;
        EXPECT_EQ(seite.find(z, a + 1), std::string::npos) << z;
    }
    // Read while the window is still open, since the page count comes from it. An empty result is
    // taken to mean pdftotext is missing, so only the PDF check is skipped and the page checks
    // above still count.
    const std::string flach = PdfFliesstext(pdf, w->Seitenanzahl);
    u.Schliessen(w);
    if (flach.empty()) {
        GTEST_SKIP() << "pdftotext fehlt";
    }
    for (const std::string& z : zeilen) {
        EXPECT_NE(flach.find(z), std::string::npos) << z << "\n" << flach;
    }
}
