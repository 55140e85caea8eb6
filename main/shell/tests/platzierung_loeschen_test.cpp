// Deleting a placed window or component from the envelope tree: the question names the
// placement (as every list names it) and says that only it goes, with what is placed into
// it, while its type stays in the build-up tree. The facade choice of moving and copying
// names facades of one name apart. Driven by clicks on the project dialog's buttons and on
// the buttons of the boxes as the program shows them.
#include "main/shell/bauteil_dialoge.h"
#include "main/shell/projekt_baeume.h"
#include "main/shell/tests/fenster_eingaben.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/platziert_name.h"
#include "platform/qt/steuer.h"

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

std::string LoeschenUtf8(const std::string& ansi) {
    return AnsiNachUtf8(ansi);
}

std::string LoeschenFeld(const char* f, std::size_t n) {
    return LoeschenUtf8(std::string(f, strnlen(f, n)));
}

bool LoeschenAufbauZeigt(const TProjekt& v, const std::string& nameUtf8) {
    for (const TBaumZeilenText& z : AufbauZeilen(v)) {
        if (LoeschenUtf8(z.zellen[0]) == nameUtf8) {
            return true;
        }
    }
    return false;
}

// The first box shown while it lives is drawn into a PNG file, as the user sees it.
class TBoxBild {
public:
    explicit TBoxBild(std::string datei) : datei_(std::move(datei)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!gespeichert && box && box->isVisible()) {
                gespeichert = box->grab().toImage().save(QString::fromStdString(datei_));
            }
        });
        timer_.start();
    }
    bool gespeichert = false;

private:
    std::string datei_;
    QTimer timer_;
};

class PlatzierungLoeschen : public ::testing::Test {
protected:
    void SetUp() override {
        shell = std::make_unique<TGestarteteShell>(ProjektKopie(u, "loeschen.pbt"));
        d = OffenerDialog();
        ASSERT_NE(d, nullptr);
        v = OffenesProjekt->AktuellesProjekt;
    }
    // The element's row becomes the envelope tree's selection.
    void Waehlen(int nummer, int art) {
        d->HuellAktiv = true;
        d->HuellZeileAktuell = HuellZeile(*v, nummer, art);
        ASSERT_GE(d->HuellZeileAktuell, 0);
        d->HuellAuswahlLesen();
    }
    void Klick(int knopf) {
        QTest::mouseClick(Widget(*d->ChildWithId(knopf)), Qt::LeftButton);
        TApplication::PumpWaitingMessages();
    }

    TShellUmgebung u;
    std::unique_ptr<TGestarteteShell> shell;
    TProjektDialog* d = nullptr;
    TProjekt* v = nullptr;
};

} // namespace

// A placed window of a type that other windows share: Abbrechen keeps it; OK deletes this
// one window, the type and the other windows of the type stay.
TEST_F(PlatzierungLoeschen, FensterFrageNenntDiePlatzierungTypBleibt) {
    // The window whose type has the most placements.
    TPFenster* f = nullptr;
    for (TPFenster* p : *v->PFenster) {
        if (p->Typ && (!f || p->Typ->Verwendungen.GetItemsInContainer() >
                                 f->Typ->Verwendungen.GetItemsInContainer())) {
            f = p;
        }
    }
    ASSERT_NE(f, nullptr);
    TRFenster* typ = f->Typ;
    const int verwendungen = typ->Verwendungen.GetItemsInContainer();
    ASSERT_GE(verwendungen, 2);
    const int nummer = f->Nummer;
    const int fenster = v->PFenster->GetItemsInContainer();
    const std::string typname = LoeschenFeld(typ->Name, sizeof typ->Name);
    const std::string frage = "Projekt-Fenster \"" + LoeschenUtf8(PlatziertBezeichnung(*v, *f)) +
                              "\" wird aus " + LoeschenFeld(v->Name, sizeof v->Name) +
                              " gelöscht!\nSeine Flächenangaben gehen verloren; das "
                              "Referenz-Fenster \"" +
                              typname + "\" bleibt erhalten.";
    Waehlen(nummer, HUELL_PFENSTER);
    ASSERT_EQ(d->PFenster, f);
    {
        TBoxKlicker boxen({"Abbrechen"});
        Klick(106);
        ASSERT_EQ(boxen.texte.size(), 1u);
        EXPECT_EQ(boxen.texte[0], frage);
        EXPECT_EQ(boxen.texte[0].find("Daten gehen verloren"), std::string::npos);
    }
    ASSERT_EQ(v->PFensterSuchen(nummer), f);
    {
        TBoxBild bild(std::string(KV_TEST_AUSGABE) + "/projekt_fenster_loeschen.png");
        TBoxKlicker boxen({"OK"});
        Klick(106);
        ASSERT_EQ(boxen.texte.size(), 1u);
        EXPECT_EQ(boxen.texte[0], frage);
    }
    EXPECT_EQ(v->PFensterSuchen(nummer), nullptr);
    EXPECT_EQ(v->PFenster->GetItemsInContainer(), fenster - 1);
    // The type stays, with its other placements, in the variant and in the build-up tree.
    ASSERT_NE(std::find(v->Fenster->begin(), v->Fenster->end(), typ), v->Fenster->end());
    EXPECT_EQ(typ->Verwendungen.GetItemsInContainer(), verwendungen - 1);
    EXPECT_TRUE(LoeschenAufbauZeigt(*v, typname));
    EXPECT_EQ(ProjektGeaendert, 1);
}

// A placed component with elements placed into it: the question says that they go with it;
// its type stays.
TEST_F(PlatzierungLoeschen, BauteilMitUnterBauteilenTypBleibt) {
    TPBauteil* b = nullptr;
    for (TPBauteil* p : *v->PBauteile) {
        if (!b && p->Typ && !p->Einbauten.IsEmpty()) {
            b = p;
        }
    }
    ASSERT_NE(b, nullptr);
    TRBauteil* typ = b->Typ;
    const std::string typname = LoeschenFeld(typ->Name, sizeof typ->Name);
    const std::vector<TTypNummer> unter(b->Einbauten.begin(), b->Einbauten.end());
    const int nummer = b->Nummer;
    const std::string frage = "Projekt-Bauteil \"" + LoeschenUtf8(PlatziertBezeichnung(*v, *b)) +
                              "\" wird aus " + LoeschenFeld(v->Name, sizeof v->Name) +
                              " gelöscht!\nSeine Flächenangaben gehen verloren; das "
                              "Referenz-Bauteil \"" +
                              typname +
                              "\" bleibt erhalten.\nDie ihm zugeordneten Unter-Bauteile werden "
                              "ebenfalls gelöscht!";
    Waehlen(nummer, HUELL_PBAUTEIL);
    ASSERT_EQ(d->PBauteil, b);
    {
        TBoxKlicker boxen({"OK"});
        Klick(106);
        ASSERT_EQ(boxen.texte.size(), 1u);
        EXPECT_EQ(boxen.texte[0], frage);
    }
    EXPECT_EQ(v->PBauteilSuchen(nummer), nullptr);
    for (const TTypNummer& t : unter) {
        if (t.Typ == TTypNummer::Fenster) {
            EXPECT_EQ(v->PFensterSuchen(t.Nummer), nullptr);
        } else {
            EXPECT_EQ(v->PBauteilSuchen(t.Nummer), nullptr);
        }
    }
    ASSERT_NE(std::find(v->Bauteile->begin(), v->Bauteile->end(), typ), v->Bauteile->end());
    EXPECT_TRUE(LoeschenAufbauZeigt(*v, typname));
}

// Two facades of one name: the facade choice of "Bewegen" shows two different entries.
TEST_F(PlatzierungLoeschen, FassadenwahlNenntGleichnamigeFassadenVerschieden) {
    ASSERT_GE(v->Fassaden->GetItemsInContainer(), 2);
    TFassade* a = (*v->Fassaden)[0];
    TFassade* b = (*v->Fassaden)[1];
    std::memcpy(b->Name, a->Name, sizeof b->Name);
    TPBauteil* p = nullptr;
    for (TPBauteil* x : *v->PBauteile) {
        if (!p && x->Traeger.Nummer == -1) {
            p = x;
        }
    }
    ASSERT_NE(p, nullptr);
    Waehlen(p->Nummer, HUELL_PBAUTEIL);
    std::vector<std::string> eintraege;
    TModalHaken vorher = SetModalHaken([&](TDialog& dlg) {
        TApplication::PumpWaitingMessages();
        if (dlg.GetResId() != IDD_BAUTEIL_FASSADE) {
            return;
        }
        auto* liste = static_cast<TComboBox*>(dlg.GetDlgItem(IDC_BF_FASSADEN));
        for (int i = 0; i < liste->GetCount(); ++i) {
            eintraege.push_back(LoeschenUtf8(liste->GetStringText(i)));
        }
        QTest::mouseClick(Widget(*dlg.GetDlgItem(IDCANCEL)), Qt::LeftButton);
    });
    const int fassade = p->FassadenNummer;
    Klick(114);
    SetModalHaken(std::move(vorher));
    ASSERT_EQ(int(eintraege.size()), v->Fassaden->GetItemsInContainer());
    EXPECT_EQ(eintraege[0], LoeschenUtf8(PlatziertBezeichnung(*v, *a)));
    EXPECT_EQ(eintraege[1], LoeschenUtf8(PlatziertBezeichnung(*v, *b)));
    EXPECT_NE(eintraege[0], eintraege[1]);
    EXPECT_NE(eintraege[0].find("Nr. 1"), std::string::npos);
    EXPECT_NE(eintraege[1].find("Nr. 2"), std::string::npos);
    EXPECT_EQ(std::set<std::string>(eintraege.begin(), eintraege.end()).size(), eintraege.size());
    EXPECT_EQ(p->FassadenNummer, fassade);
}
