// The project window with the sample project: both trees hold the rows of the current
// variant, expanding everything is stored in the records, and the window is rendered to a
// picture with everything expanded.
#include "main/shell/tests/projekt_umgebung.h"
#include "model/bauteil.h"
#include "model/pfenster.h"
#include "model/projekt.h"

#include <QWidget>
#include <algorithm>
#include <map>
#include <set>
#include <gtest/gtest.h>

TEST(ProjektfensterBaeume, BeispielprojektAufgeklapptAlsBild) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    TProjektDialog* d = OffenerDialog();
    ASSERT_NE(d, nullptr);
    TProjekt& v = *OffenesProjekt->AktuellesProjekt;
    d->SendMessage(WM_COMMAND, 511, 0);
    d->SendMessage(WM_COMMAND, 116, 0);
    for (int g = 0; g < 10; ++g) {
        EXPECT_EQ(v.BaumZustand[g], 1) << g;
    }
    // Expanding changes the records but does not mark the project modified.
    EXPECT_EQ(ProjektGeaendert, 0);
    const std::vector<TBaumZeilenText> huell = HuellZeilen(v);
    const std::vector<TBaumZeilenText> aufbau = AufbauZeilen(v);
    ASSERT_EQ(d->HuellBaum()->Zeilenzahl(), int(huell.size()));
    ASSERT_EQ(d->AufbauBaum()->Zeilenzahl(), int(aufbau.size()));
    for (int z = 0; z < int(huell.size()); ++z) {
        EXPECT_EQ(d->HuellBaum()->Ebene(z), huell[std::size_t(z)].ebene);
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(d->HuellBaum()->ZellText(z, s), huell[std::size_t(z)].zellen[std::size_t(s)]);
        }
    }
    for (int z = 0; z < int(aufbau.size()); ++z) {
        EXPECT_EQ(d->AufbauBaum()->ZellText(z, 0), aufbau[std::size_t(z)].zellen[0]);
    }
    // The sample's windows of one type, several on one facade: each line of a facade reads
    // differently, and every name stands whole in its column as the window shows it.
    std::map<std::pair<int, std::string>, int> gleiche;
    for (const TPFenster* f : *v.PFenster) {
        ++gleiche[{f->FassadenNummer, f->Name}];
    }
    int meiste = 0;
    for (const auto& [schluessel, n] : gleiche) {
        meiste = std::max(meiste, n);
    }
    ASSERT_GE(meiste, 3);
    std::set<std::string> zeilen;
    std::string fassade;
    for (int z = 0; z < int(huell.size()); ++z) {
        const TBaumZeilenText& t = huell[std::size_t(z)];
        if (t.ebene == 0) {
            fassade = t.zellen[0];
            continue;
        }
        EXPECT_TRUE(
            zeilen.insert(fassade + "|" + t.zellen[0] + "|" + t.zellen[1] + "|" + t.zellen[2])
                .second)
            << z << " " << t.zellen[0];
        EXPECT_TRUE(d->HuellBaum()->ZelltextGanz(z, 0)) << z << " " << t.zellen[0];
    }
    // Marking a component type highlights its placed components in the envelope tree.
    const int zeile = AufbauZeile(v, (*v.Bauteile)[0]->TypNummer, AUFBAU_BAUTEIL);
    d->AufbauZeileAktuell = zeile;
    d->AufbauAuswahlLesen();
    d->SendMessage(WM_COMMAND, 512, 0);
    EXPECT_EQ(d->MarkierteHuellZeilen.size(),
              std::size_t((*v.Bauteile)[0]->Verwendungen.GetItemsInContainer()));

    auto* rahmen = static_cast<QWidget*>(shell.Rahmen().GetHandle());
    rahmen->resize(1024, 740);
    OffenesFenster()->MoveWindow(TRect(0, 0, 1000, 640));
    TApplication::PumpWaitingMessages();
    QImage dialog = static_cast<QWidget*>(d->GetHandle())->grab().toImage();
    EXPECT_TRUE(
        dialog.save(QString::fromUtf8(KV_TEST_AUSGABE "/viruzo_projektdialog_aufgeklappt.png")));
}
