// The proofs dialog: the state it always opens in, the method shown by the variant's proof
// case, select all / none / doubtful, the switch between the two lists (kept in the shell
// state), the selection read back, the information dialogs that stop at a cancel, and the
// transfer record on OK. The dialog runs modally over the small test variant inside a shell
// that opened the sample project.
#include "main/report/nachweise_dialog.h"
#include "main/shell/tests/baum_umgebung.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "model/pbauteil.h"
#include "model/fenster.h"
#include "model/pfenster.h"
#include "model/platziert_name.h"
#include "platform/qt/steuer.h"
#include "platform/qt/tastatur_haken.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

class TNachweisDialogTest : public testing::Test {
protected:
    void SetUp() override {
        shell = std::make_unique<TGestarteteShell>(ProjektKopie(u, "n.pbt"));
        ASSERT_NE(OffenesProjekt, nullptr);
        eigene = OffenesProjekt->AktuellesProjekt;
        OffenesProjekt->AktuellesProjekt = t.v.get();
        TProjekt& v = *t.v;
        v.V_e = 500;
        v.A_Fenster = 30;
        v.A_Bauteile = 270;
    }
    void TearDown() override {
        if (OffenesProjekt) {
            OffenesProjekt->AktuellesProjekt = eigene;
        }
        shell.reset();
    }
    // Runs the dialog; `schritte` works on it while it is open, `ende` ends it.
    int Ausfuehren(const std::function<void(TLayoutDialog&)>& schritte, int ende = IDOK) {
        return Ausfuehren(*t.v, schritte, ende);
    }
    int Ausfuehren(TProjekt& variante, const std::function<void(TLayoutDialog&)>& schritte,
                   int ende = IDOK) {
        TModalHaken vorher = SetModalHaken([&](TDialog& d) {
            if (auto* l = dynamic_cast<TLayoutDialog*>(&d)) {
                schritte(*l);
                l->SendMessage(WM_COMMAND, UINT(ende), 0);
            }
        });
        const int ergebnis = TLayoutDialog(OffenerDialog(), variante, &transfer).Execute();
        SetModalHaken(std::move(vorher));
        return ergebnis;
    }
    static void Klick(TLayoutDialog& d, int id) {
        if (auto* b = dynamic_cast<TCheckBox*>(d.GetDlgItem(id))) {
            b->Click();
        } else if (auto* k = dynamic_cast<TButton*>(d.GetDlgItem(id))) {
            k->Click();
        }
    }
    static std::vector<int> Gewaehlt(const TLayoutDialog& d) {
        return std::vector<int>(d.Auswahl.begin(), d.Auswahl.begin() + d.AuswahlAnzahl);
    }

    TShellUmgebung u;
    TBaumVariante t = BaumVariante();
    std::unique_ptr<TGestarteteShell> shell;
    TProjekt* eigene = nullptr;
    TNachweisTransfer transfer;
};

} // namespace

TEST_F(TNachweisDialogTest, OeffnetImmerGleichUndUebertraegtDieKnoepfe) {
    NachweisListenart = 0;
    // Whatever the record held before, the dialog opens in its own state.
    transfer.Feuchte = 1;
    transfer.Aufbauten = 1;
    const int ergebnis = Ausfuehren([&](TLayoutDialog& d) {
        EXPECT_TRUE(d.IstAn(IDC_NW_ENEV));
        EXPECT_FALSE(d.IstAn(IDC_NW_FEUCHTE));
        for (int id : {int(IDC_NW_AUSGEWAEHLTE), int(IDC_NW_BEDENKLICHE)}) {
            EXPECT_FALSE(d.IstAn(id));
            EXPECT_FALSE(d.IstFrei(id));
        }
        EXPECT_TRUE(d.IstAn(IDC_NW_PROJEKTBAUTEILE));
        EXPECT_EQ(NachweisListenart, 1);
        EXPECT_TRUE(d.ProjektListe()->IsWindowVisible());
        EXPECT_FALSE(d.AufbauListe()->IsWindowVisible());
        // Components first, then windows, every row selected.
        TSftTree& l = *d.ProjektListe();
        ASSERT_EQ(l.Zeilenzahl(), 4);
        EXPECT_EQ(d.Zeilenzahl, 4);
        EXPECT_EQ(Gewaehlt(d), (std::vector<int>{0, 1, 2, 3}));
        EXPECT_EQ(d.Auswahl[4], -1);
        EXPECT_TRUE(d.IstFrei(IDC_NW_INFO));
        EXPECT_EQ(l.ZellText(0, 0), "Wand Nord");
        EXPECT_EQ(l.ZellText(0, 1), "W1");
        EXPECT_EQ(l.ZellText(0, 2), BauteilArtNamen[0]);
        EXPECT_EQ(l.ZellText(0, 3), "Nord");
        EXPECT_EQ(l.ZellText(2, 0), "Fenster Nord");
        EXPECT_EQ(l.ZellText(2, 2), "Fenster");
        TSftTree& a = *d.AufbauListe();
        ASSERT_EQ(a.Zeilenzahl(), 5);
        EXPECT_EQ(a.ZellText(1, 0), "Flachdach");
        EXPECT_EQ(a.ZellText(1, 1), BauteilArtNamen[3]);
        EXPECT_EQ(a.ZellText(4, 1), "Fenster");

        const std::string ordner = std::string(KV_TEST_AUSGABE) + "/nachweise";
        std::filesystem::create_directories(ordner);
        EXPECT_TRUE(FensterAlsPNG(d, ordner + "/nachweise_dialog.png"));
    });
    EXPECT_EQ(ergebnis, IDOK);
    EXPECT_EQ(transfer.EnEV, 1);
    EXPECT_EQ(transfer.Feuchte, 0);
    EXPECT_EQ(transfer.AVeVerfahren, 1);
    EXPECT_EQ(transfer.Vereinfacht + transfer.Bauteilverfahren + transfer.Eingeschraenkt, 0);
    EXPECT_EQ(transfer.Ausgewaehlte + transfer.Bedenkliche, 0);
    EXPECT_EQ(transfer.Projektbauteile, 1);
    EXPECT_EQ(transfer.Aufbauten, 0);
}

TEST_F(TNachweisDialogTest, VerfahrenZeigtDenNachweisfall) {
    struct Fall {
        const char* name;
        std::function<void(TProjekt&)> einstellen;
        int an; // the one method button enabled and on
    };
    const Fall faelle[] = {
        {"Bilanz", [](TProjekt&) {}, IDC_NW_AVE},
        {"Vereinfacht", [](TProjekt& v) { v.VereinfachtesVerfahren = 1; }, IDC_NW_VEREINFACHT},
        {"Bauteilverfahren",
         [](TProjekt& v) {
             v.Baumassnahme = 1;
             v.ArtBestandsmassnahme = 0;
             v.BestandNachAV = 0;
         },
         IDC_NW_BAUTEILVERFAHREN},
        {"Eingeschraenkt", [](TProjekt& v) { v.Innentemperatur = 2; }, IDC_NW_EINGESCHRAENKT},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TBaumVariante neu = BaumVariante();
        t.v = std::move(neu.v);
        OffenesProjekt->AktuellesProjekt = t.v.get();
        f.einstellen(*t.v);
        Ausfuehren([&](TLayoutDialog& d) {
            for (int id : {int(IDC_NW_AVE), int(IDC_NW_VEREINFACHT), int(IDC_NW_BAUTEILVERFAHREN),
                           int(IDC_NW_EINGESCHRAENKT)}) {
                EXPECT_EQ(d.IstAn(id), id == f.an) << id;
                EXPECT_EQ(d.IstFrei(id), id == f.an) << id;
            }
            // The EnEV proof off: every method button off and disabled; on again: shown again.
            Klick(d, IDC_NW_ENEV);
            EXPECT_FALSE(d.IstAn(f.an));
            EXPECT_FALSE(d.IstFrei(f.an));
            Klick(d, IDC_NW_ENEV);
            EXPECT_TRUE(d.IstAn(f.an));
        });
    }
}

TEST_F(TNachweisDialogTest, AlleKeineUndBedenkliche) {
    // The floor slab's type is doubtful, the wall's is not; window types never count.
    t.wand->FeuchteErfuellt = 1;
    t.dach->FeuchteErfuellt = 0;
    t.boden->FeuchteErfuellt = 0;
    Ausfuehren([&](TLayoutDialog& d) {
        Klick(d, IDC_NW_KEINE);
        EXPECT_EQ(d.AuswahlAnzahl, 0);
        EXPECT_FALSE(d.IstFrei(IDC_NW_INFO));
        EXPECT_TRUE(d.ProjektListe()->AusgewaehlteZeilen().empty());

        // The moisture proof on: "for the selected components" is chosen.
        Klick(d, IDC_NW_FEUCHTE);
        EXPECT_TRUE(d.IstAn(IDC_NW_AUSGEWAEHLTE));
        EXPECT_TRUE(d.IstFrei(IDC_NW_BEDENKLICHE));
        Klick(d, IDC_NW_BEDENKLICHE);
        EXPECT_EQ(Gewaehlt(d), (std::vector<int>{1})); // the slab
        EXPECT_TRUE(d.IstFrei(IDC_NW_INFO));

        // Select all while "doubtful" is on goes back to "selected".
        Klick(d, IDC_NW_ALLE);
        EXPECT_TRUE(d.IstAn(IDC_NW_AUSGEWAEHLTE));
        EXPECT_FALSE(d.IstAn(IDC_NW_BEDENKLICHE));
        EXPECT_EQ(d.AuswahlAnzahl, 4);

        // The build-up list: all rows of it, and doubtful types there.
        Klick(d, IDC_NW_AUFBAUTEN);
        EXPECT_EQ(NachweisListenart, 0);
        EXPECT_TRUE(d.AufbauListe()->IsWindowVisible());
        EXPECT_FALSE(d.ProjektListe()->IsWindowVisible());
        EXPECT_EQ(d.Zeilenzahl, 5);
        EXPECT_EQ(d.AuswahlAnzahl, 5);
        Klick(d, IDC_NW_BEDENKLICHE);
        EXPECT_EQ(Gewaehlt(d), (std::vector<int>{1, 2}));
        // "Selected" clears the selection; the moisture box off disables both choices.
        Klick(d, IDC_NW_AUSGEWAEHLTE);
        EXPECT_EQ(d.AuswahlAnzahl, 0);
        Klick(d, IDC_NW_FEUCHTE);
        EXPECT_FALSE(d.IstFrei(IDC_NW_AUSGEWAEHLTE));
        EXPECT_FALSE(d.IstAn(IDC_NW_AUSGEWAEHLTE));
        // A selection made in the list is read back in row order.
        d.AufbauListe()->AuswahlSetzen(3, true);
        d.AufbauListe()->AuswahlSetzen(0, true);
        d.AuswahlGeaendert();
        EXPECT_EQ(Gewaehlt(d), (std::vector<int>{0, 3}));
    });
    // The list kind stays after the dialog.
    EXPECT_EQ(NachweisListenart, 0);
    EXPECT_EQ(transfer.Aufbauten, 1);
    EXPECT_EQ(transfer.Feuchte, 0);
}

TEST_F(TNachweisDialogTest, BedenklicheOhneBedenklicheWaehltNichts) {
    for (TRBauteil* b : *t.v->Bauteile) {
        b->FeuchteErfuellt = 1;
    }
    Ausfuehren([&](TLayoutDialog& d) {
        Klick(d, IDC_NW_FEUCHTE);
        Klick(d, IDC_NW_BEDENKLICHE);
        EXPECT_TRUE(d.IstAn(IDC_NW_BEDENKLICHE));
        EXPECT_EQ(d.AuswahlAnzahl, 0);
        EXPECT_FALSE(d.IstFrei(IDC_NW_INFO));
    });
    EXPECT_EQ(transfer.Feuchte, 1);
    EXPECT_EQ(transfer.Bedenkliche, 1);
}

TEST_F(TNachweisDialogTest, LeereVarianteUndAbbruch) {
    t.v->PBauteile->Flush();
    t.v->PFenster->Flush();
    transfer = {};
    const int ergebnis = Ausfuehren(
        [&](TLayoutDialog& d) {
            EXPECT_EQ(d.Zeilenzahl, 0);
            EXPECT_EQ(d.AuswahlAnzahl, 0);
            EXPECT_FALSE(d.IstFrei(IDC_NW_INFO));
            // The popup's "Info" is greyed while nothing is selected.
            std::vector<bool> frei;
            TPopupHaken vorher = SetPopupHaken([&](const TMenu&, const std::vector<bool>& f) {
                frei = f;
                return UINT(0);
            });
            d.Kontextmenue();
            SetPopupHaken(std::move(vorher));
            ASSERT_EQ(frei.size(), 4u);
            EXPECT_FALSE(frei[0]);
            EXPECT_TRUE(frei[2]);
        },
        IDCANCEL);
    EXPECT_EQ(ergebnis, IDCANCEL);
    EXPECT_EQ(transfer.EnEV, 0); // no transfer on cancel
}

TEST_F(TNachweisDialogTest, InfoDialogeBisZumAbbruch) {
    std::vector<std::string> gezeigt;
    TNachweisInfo vorher = NachweisInfoSetzen([&](TWindow*, TRBauteil* b, TRFenster* f) {
        gezeigt.push_back(b ? b->Name : f->Name);
        return gezeigt.size() == 2 ? IDCANCEL : IDOK;
    });
    Ausfuehren([&](TLayoutDialog& d) {
        Klick(d, IDC_NW_INFO);
        // The second of four closed with cancel: no third.
        EXPECT_EQ(gezeigt, (std::vector<std::string>{"AW 1", "Bodenplatte"}));
        gezeigt.clear();
        // From the menu, over the build-up list: windows show their type.
        Klick(d, IDC_NW_AUFBAUTEN);
        d.AufbauListe()->AuswahlSetzen(-1, false);
        d.AufbauListe()->AuswahlSetzen(3, true);
        d.AuswahlGeaendert();
        d.SendMessage(WM_COMMAND, CM_NW_INFO, 0);
        EXPECT_EQ(gezeigt, (std::vector<std::string>{"Fenster 1"}));
    });
    NachweisInfoSetzen(std::move(vorher));
}

TEST_F(TNachweisDialogTest, HilfeUndProjektbauteilWaehlen) {
    Ausfuehren([&](TLayoutDialog& d) {
        Klick(d, IDHELP);
        ASSERT_EQ(u.hilfe.size(), 1u);
        EXPECT_EQ(u.hilfe[0].daten, kNachweisHilfe);
        TMessageBoxProtokoll mb;
        d.ProjektbauteilWaehlen(-1);
        ASSERT_EQ(mb.Aufrufe().size(), 1u);
        EXPECT_EQ(mb.Aufrufe()[0].text, LadeText(7657));
        EXPECT_EQ(mb.Aufrufe()[0].caption, LadeText(7656));
        d.ProjektbauteilWaehlen(1);
        EXPECT_EQ(d.GewaehltesPBauteil, t.platte);
    });
}

// Two windows of one name on one facade: the list of placed elements tells them apart by
// their number, as every list of the program does.
TEST_F(TNachweisDialogTest, GleichnamigeFensterZweiVerschiedeneZeilen) {
    std::strcpy(t.w2->Name, "Fenster Nord");
    Ausfuehren([&](TLayoutDialog& d) {
        TSftTree& l = *d.ProjektListe();
        ASSERT_EQ(l.Zeilenzahl(), 4);
        EXPECT_EQ(l.ZellText(2, 0), "Fenster Nord (Nr. 1)");
        EXPECT_EQ(l.ZellText(3, 0), "Fenster Nord (Nr. 2)");
        EXPECT_EQ(l.ZellText(0, 0), "Wand Nord");
    });
}

// The sample, whose names carry a number after a colon ("Holzfenster Uw 1,1: 7"), with the
// three windows of its north facade renamed to one name, as a user names windows of one type:
// each line of the list of placed elements reads differently, and every name, kind and facade
// stands whole in its column as the dialog shows it, inside the list without scrolling.
TEST_F(TNachweisDialogTest, BeispielFensterGanzUndVerschieden) {
    TProjekt& v = *eigene;
    ASSERT_EQ(NordfensterGleichBenennen(v), 3);
    Ausfuehren(v, [&](TLayoutDialog& d) {
        TSftTree& l = *d.ProjektListe();
        const int bauteile = v.PBauteile->GetItemsInContainer();
        ASSERT_EQ(l.Zeilenzahl(), bauteile + v.PFenster->GetItemsInContainer());
        std::set<std::string> zeilen;
        const int breite = static_cast<QWidget*>(l.GetHandle())->width();
        for (int z = 0; z < l.Zeilenzahl(); ++z) {
            zeilen.insert(l.ZellText(z, 0) + "|" + l.ZellText(z, 1) + "|" + l.ZellText(z, 2) + "|" +
                          l.ZellText(z, 3));
            for (int s : {0, 2, 3}) {
                EXPECT_TRUE(l.ZelltextGanz(z, s)) << z << " " << l.ZellText(z, s);
            }
            l.ZeileZeigen(z);
            TRect r;
            ASSERT_TRUE(l.ZellRechteck(z, 3, r)) << z;
            EXPECT_LE(r.right, breite) << z;
        }
        EXPECT_EQ(int(zeilen.size()), l.Zeilenzahl());
        // The kinds ("Erdberührte Bauteile") read whole in both lists.
        bool erdberuehrt = false;
        TSftTree& aufbauten = *d.AufbauListe();
        for (int z = 0; z < aufbauten.Zeilenzahl(); ++z) {
            for (int s : {0, 1}) {
                EXPECT_TRUE(aufbauten.ZelltextGanz(z, s)) << z << " " << aufbauten.ZellText(z, s);
            }
            erdberuehrt = erdberuehrt || aufbauten.ZellText(z, 1) == BauteilArtNamen[5];
        }
        EXPECT_TRUE(erdberuehrt);
        for (int i = 0; i < v.PFenster->GetItemsInContainer(); ++i) {
            EXPECT_EQ(l.ZellText(bauteile + i, 0), PlatziertName(v, *(*v.PFenster)[i]));
        }
        EXPECT_TRUE(FensterAlsPNG(d, std::string(KV_TEST_AUSGABE) + "/nachweise_dialog.png"));
    });
}
