// One byte of damage that shifts the records: the description-line count of a layer raised by
// one makes the reader take the next bytes for one more line, and every record behind it would
// be read from the wrong place. Every such change of the sample is refused as damaged, or the
// repair notice names what was put right.
#include "model/bauteil.h"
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

TEST(ProjektdateiVerschoben, SchichttextAnzahlPlusEinsWirdAbgelehnt) {
    TTestVerzeichnis dir;
    std::string gut;
    ASSERT_TRUE(DateiInhaltLesen(bearbeiten::Beispielpfad(), gut));
    auto g = bearbeiten::Beispielprojekt(dir.Pfad());
    ASSERT_TRUE(g);
    const std::set<std::size_t> orte = SchichtAnzahlen(*g, gut);
    ASSERT_GT(orte.size(), 10u);
    int angenommen = 0;
    for (const std::size_t ort : orte) {
        for (int delta : {1, 2, -1}) {
            std::string d = gut;
            int16_t a;
            std::memcpy(&a, d.data() + ort, 2);
            if (a + delta < 0)
                continue;
            a = int16_t(a + delta);
            std::memcpy(d.data() + ort, &a, 2);
            TGesamtProjekt h(dir.Pfad());
            TBinaerLeser l(d);
            const int r = h.Oeffnen(l, dir.Datei("p.pbt"));
            if (r == 0) {
                ++angenommen;
                TBinaerSchreiber s;
                ASSERT_TRUE(h.Schreiben(s));
                std::size_t unterschied = 0;
                for (std::size_t i = 0; i < std::min(s.Daten().size(), gut.size()); ++i)
                    unterschied += s.Daten()[i] != gut[i];
                ADD_FAILURE() << "Anzahl bei " << ort << " " << delta << ": angenommen, "
                              << h.Reparaturen.size() << " Reparaturen, Groesse "
                              << s.Daten().size() << " statt " << gut.size() << ", " << unterschied
                              << " Bytes anders"
                              << (h.Reparaturen.empty() ? std::string()
                                                        : ": " + AnsiNachUtf8(h.Reparaturen[0]));
            }
        }
    }
    EXPECT_EQ(angenommen, 0);
}
