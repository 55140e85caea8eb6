// Two windows of one name, both without their glazing edge length: the proof's provisional
// lines say which window each is about, so that the two lines differ on the page and in the
// PDF, and each names the window as every list of the program does.
#include "ergebnisse_umgebung.h"
#include "model/physics/tests/bilanz_testgebaeude.h"
#include "model/platziert_name.h"
#include "platform/kern/text.h"
#include "testing/seiten/seitenguete.h"

#include <gtest/gtest.h>

#include <set>

TEST(VorlaeufigFensterBenannt, ZweiFensterEinesNamensZweiVerschiedeneZeilen) {
    TNachweisUmgebung u;
    SetSPRINTFCharacters('.', ',');
    TProjekt& v = *u.v;
    BeispielErgebnisse(v);
    TFassade* f = TestFassade(v, 78, 0, 0, 90.0);
    TextKopieren(f->Name, sizeof f->Name, "Wand Ost");
    TRFenster* t = TestFensterTyp(v, 78, 1.3, 0.6, 30.0);
    TextKopieren(t->Name, sizeof t->Name, "Kunststofffenster 3-fach WSG");
    t->U_wVerfahren = 1;
    t->Psi = 0.06;
    std::vector<TPFenster*> fenster;
    for (int16_t i = 0; i < 2; ++i) {
        TPFenster* p = TestPFenster(v, int16_t(78 + i), t, 2.0, f);
        TextKopieren(p->Name, sizeof p->Name, "Kunststofffenster 3-fach WSG");
        p->l_g = 0.0;
        fenster.push_back(p);
    }
    const std::string zeilen[2] = {
        "Vorläufiges Ergebnis: Beim Fenster \"Kunststofffenster 3-fach WSG (Wand Ost, Nr. 1, "
        "2,00 m²)\" fehlt die Umfangslänge",
        "Vorläufiges Ergebnis: Beim Fenster \"Kunststofffenster 3-fach WSG (Wand Ost, Nr. 2, "
        "2,00 m²)\" fehlt die Umfangslänge",
    };
    // The lines name the window as the lists do.
    const std::string text = AnsiNachUtf8(UmfangFehltText(v));
    for (TPFenster* p : fenster) {
        EXPECT_NE(text.find("\"" + AnsiNachUtf8(PlatziertBezeichnung(v, *p)) + "\""),
                  std::string::npos)
            << text;
    }

    TDatenWindow* w = u.Fenster(1);
    const std::string pdf = u.verzeichnis.Datei("vorlaeufig_fenster.pdf");
    std::vector<TAnzeigeliste> seiten;
    ASSERT_TRUE(SeitenAlsPDF(*w, pdf, &seiten));
    ASSERT_TRUE(SeitenAlsPNG(*w, std::string(KV_TEST_AUSGABE) + "/vorlaeufig_zwei_fenster", 1));
    // On the page: each line once, and the two differ.
    const std::string seite = ZeilenFliesstext(seiten);
    for (const std::string& z : zeilen) {
        const std::size_t a = seite.find(z);
        EXPECT_NE(a, std::string::npos) << z << "\n" << seite;
        EXPECT_EQ(seite.find(z, a + 1), std::string::npos) << z;
    }
    const std::string flach = PdfFliesstext(pdf, w->Seitenanzahl);
    u.Schliessen(w);
    if (flach.empty()) {
        GTEST_SKIP() << "pdftotext fehlt";
    }
    for (const std::string& z : zeilen) {
        EXPECT_NE(flach.find(z), std::string::npos) << z << "\n" << flach;
    }
}
