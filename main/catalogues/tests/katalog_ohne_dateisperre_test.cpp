// The material catalogue window on a file system that cannot lock: an insert made with the
// window's button and the record dialog's OK is saved, and the notice that programs on other
// machines are not kept apart comes once, after the change, when the window already shows
// it: never from inside the catalogue's write.
#include "katalog_umgebung.h"
#include "main/catalogues/baustoff_datensatz.h"
#include "platform/kern/dateisperre.h"
#include "platform/qt/fenster_rahmen.h"

#include <QTest>
#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// The window's material names, top to bottom, without the insert row.
std::vector<std::string> FensterNamen(TBaustoffDialog& dlg) {
    std::vector<std::string> n;
    for (int r = 0; r + 1 < dlg.Liste()->Zeilenzahl(); ++r) {
        n.push_back(dlg.Liste()->ZellText(r, 0));
    }
    return n;
}

bool Enthaelt(const std::vector<std::string>& namen, const char* name) {
    return std::find(namen.begin(), namen.end(), name) != namen.end();
}

} // namespace

TEST(KatalogOhneDateisperre, EinfuegenGespeichertUndDerHinweisKommtDanach) {
    TKatalogUmgebung u;
    Standardkatalog(u.verzeichnis.Pfad());
    u.KatalogLesen();
    TMDIFrame rahmen{"viruzo", new TMDIClient};
    rahmen.Attr.W = 1024;
    rahmen.Attr.H = 700;
    rahmen.Create();
    rahmen.ShowWindow(SW_SHOW);
    TDateiWindow* fenster = BaustoffKatalogOeffnen(*rahmen.GetMDIClient());
    auto* dlg = dynamic_cast<TBaustoffDialog*>(fenster->Dialog);
    ASSERT_NE(dlg, nullptr);
    Verarbeiten();
    for (int k : {IDC_BK_DIN, IDC_BK_QKS, IDC_BK_ANWENDER, IDC_BK_ALT}) {
        static_cast<TRadioButton*>(dlg->Steuer(k))->SetCheck(k == IDC_BK_ANWENDER);
    }
    dlg->DatenbankWechseln();
    static_cast<TListBox*>(dlg->Steuer(IDC_BK_GRUPPEN))->SetSelIndex(5);
    dlg->GruppeWechseln();
    dlg->Liste()->Auswaehlen(1);
    dlg->AuswahlAktualisieren();

    const TSperrAufruf vorher = SperrAufrufSetzen([](int, int) {
        errno = ENOLCK;
        return -1;
    });
    struct TBox {
        std::string text;
        bool imFenster;
        bool inDerDatei;
    };
    std::vector<TBox> boxen;
    const TMessageBoxHaken hakenVorher = SetMessageBoxHaken([&](const TMessageBoxAufruf& a) {
        boxen.push_back({AnsiNachUtf8(a.text), Enthaelt(FensterNamen(*dlg), "Holzfaser"),
                         Enthaelt(u.AnwenderDatei(), "Holzfaser")});
        return IDOK;
    });
    {
        TModalSkript s(HolzfaserEingeben);
        QTest::mouseClick(static_cast<QWidget*>(dlg->Steuer(IDC_BK_EINFUEGEN)->GetHandle()),
                          Qt::LeftButton);
        Verarbeiten();
    }
    SetMessageBoxHaken(hakenVorher);
    SperrAufrufSetzen(vorher);
    EXPECT_TRUE(Enthaelt(u.AnwenderDatei(), "Holzfaser"));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_NE(boxen[0].text.find("können Dateien nicht gesperrt werden"), std::string::npos)
        << boxen[0].text;
    EXPECT_TRUE(boxen[0].inDerDatei);
    EXPECT_TRUE(boxen[0].imFenster) << "the notice comes after the change, not from its write";
    static_cast<TMDIChild*>(BaustoffKatalogWindow)->Schliessen();
    Verarbeiten();
}
