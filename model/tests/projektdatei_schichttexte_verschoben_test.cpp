// One byte of damage that shifts the records: the description-line count of a layer raised by
// one makes the reader take the next bytes for one more line, and every record behind it would
// be read from the wrong place. Every such change of the sample is refused as damaged, or the
// repair notice names what was put right.
#include "model/bauteil.h"
#include "model/dateifehler.h"
#include "model/tests/bearbeiten_pruefung.h"
#include "platform/kern/binio.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

// The file positions of the description-line counts of every layer of the sample: the count
// stands right before the layer's 629-byte image.
std::set<std::size_t> SchichtAnzahlen(const TGesamtProjekt& g, const std::string& datei) {
    std::set<std::size_t> orte;
    for (const TProjekt* v : *g.Projekte)
        for (const TRBauteil* t : *v->Bauteile)
            for (const TEinfachBauteil* e : t->Flaechenanteile)
                for (const TSchicht* s : *e->Schichten) {
                    unsigned char bild[TSchicht::BildGroesse];
                    s->BildSchreiben(bild);
                    const std::string muster(reinterpret_cast<const char*>(bild), sizeof bild);
                    const int16_t anzahl = int16_t(s->Texte->GetItemsInContainer());
                    for (std::size_t p = datei.find(muster); p != std::string::npos;
                         p = datei.find(muster, p + 1)) {
                        int16_t a;
                        std::memcpy(&a, datei.data() + p - 2, 2);
                        if (p >= 2 && a == anzahl)
                            orte.insert(p - 2);
                    }
                }
    return orte;
}

} // namespace

TEST(ProjektdateiVerschoben, SchichttextAnzahlGeaendertWirdAbgelehnt) {
    TTestVerzeichnis dir;
    std::string gut;
    ASSERT_TRUE(DateiInhaltLesen(bearbeiten::Beispielpfad(), gut));
    auto g = bearbeiten::Beispielprojekt(dir.Pfad());
    ASSERT_TRUE(g);
    const std::set<std::size_t> orte = SchichtAnzahlen(*g, gut);
    ASSERT_GT(orte.size(), 10u);
    int faelle = 0;
    int ohneBaustoff = 0;
    for (const std::size_t ort : orte) {
        for (int delta : {1, 2, -1}) {
            std::string d = gut;
            int16_t a;
            std::memcpy(&a, d.data() + ort, 2);
            if (a + delta < 0)
                continue;
            a = int16_t(a + delta);
            std::memcpy(d.data() + ort, &a, 2);
            ++faelle;
            TGesamtProjekt h(dir.Pfad());
            TBinaerLeser l(d);
            const int r = h.Oeffnen(l, dir.Datei("p.pbt"));
            if (r == 0) {
                // Read through: then the notice must name what was put right.
                EXPECT_FALSE(h.Reparaturen.empty()) << "Anzahl bei " << ort << " " << delta;
                continue;
            }
            EXPECT_EQ(r, 1);
            EXPECT_TRUE(h.Projekte->IsEmpty());
            const std::string text = AnsiNachUtf8(DateiFehlerText(h.LetzterFehler));
            EXPECT_EQ(text.rfind("Die Datei ist beschädigt", 0), 0u) << text;
            ohneBaustoff += text.find("eine Schicht ohne Baustoff") != std::string::npos;
        }
    }
    EXPECT_GT(faelle, 30);
    // The shift that lines up again behind the next layer is among them.
    EXPECT_GT(ohneBaustoff, 0);
}
