// "Um 90° drehen" in the popup menu of a component data sheet while a project is open, chosen
// by mouse clicks as a user does: a type of the user's catalogue turns in its file and leaves
// the project as it was; a type of the project turns in the project, which then counts as
// changed.
#include "main/documents/dokumente.h"
#include "main/report/ansichten.h"
#include "main/report/berichtsbefehle_dienste.h"
#include "main/shell/projekt_speichern.h"
#include "main/shell/tests/fenster_eingaben.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "model/bauteil.h"
#include "model/katalog.h"
#include "model/projekt.h"

#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Clicks through the popup menu that a right click on the page opens: the item of the submenu
// that holds the command, then the command; Escape when the command is greyed. Whether the
// command was there and chosen.
class TDdPopupKlicker {
public:
    explicit TDdPopupKlicker(UINT befehl) : befehl_(befehl) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Pruefen(); });
        timer_.start();
    }

    bool gefunden = false;
    bool gewaehlt = false;

private:
    QAction* Punkt(QMenu* m) const {
        for (QAction* a : m->actions()) {
            if (!a->menu() && !a->isSeparator() && a->data().toUInt() == befehl_) {
                return a;
            }
        }
        return nullptr;
    }
    void Pruefen() {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menue || !menue->isVisible()) {
            return;
        }
        if (menue->property("kv_geklickt").toBool()) {
            // A menu left open after its item was handled (the submenu closed by Escape).
            QTest::keyClick(menue, Qt::Key_Escape);
            return;
        }
        if (QAction* a = Punkt(menue)) {
            menue->setProperty("kv_geklickt", true);
            gefunden = true;
            if (!a->isEnabled()) {
                QTest::keyClick(menue, Qt::Key_Escape);
                return;
            }
            gewaehlt = true;
            QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(a).center());
            return;
        }
        for (QAction* a : menue->actions()) {
            if (a->menu() && Punkt(a->menu())) {
                // The submenu opened as the keyboard opens it: its item marked, then Right.
                menue->setProperty("kv_geklickt", true);
                menue->setActiveAction(a);
                QTest::keyClick(menue, Qt::Key_Right);
                return;
            }
        }
        menue->setProperty("kv_geklickt", true);
        QTest::keyClick(menue, Qt::Key_Escape);
    }

    UINT befehl_;
    QTimer timer_;
};

// A right click into the page, the command then chosen in the popup menu.
bool DdImPopupWaehlen(TDatenWindow& blatt, UINT befehl) {
    TDdPopupKlicker klicker(befehl);
    QWidget* seite = Widget(*blatt.GetClientWindow());
    QTest::mouseClick(seite, Qt::RightButton, {}, QPoint(60, 60));
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(klicker.gefunden);
    return klicker.gewaehlt;
}

// The type with layers the data sheet shows.
TRBauteil* DdSchichttyp(TProjekt& v) {
    for (TRBauteil* b : *v.Bauteile) {
        if (!b->Flaechenanteile.IsEmpty() && b->Flaechenanteile[0]->AnzahlSchichten() > 0 &&
            b->Flaechenanteile[0]->OhneSchichten == 0) {
            return b;
        }
    }
    return nullptr;
}

} // namespace

TEST(DatenblattDrehen, NurEinTypDesProjektsAendertDasProjekt) {
    TShellUmgebung u;
    // The page drivers, as the program has them.
    DokumenteRegistrieren();
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    ASSERT_NE(OffenerDialog(), nullptr);
    TProjekt* v = OffenesProjekt->AktuellesProjekt;
    TRBauteil* projekttyp = DdSchichttyp(*v);
    ASSERT_NE(projekttyp, nullptr);
    // The same build-up as a type of the user's catalogue.
    auto* kopie = new TRBauteil(*projekttyp);
    FuerAnwenderKatalog(*kopie);
    TextKopieren(kopie->Name, sizeof kopie->Name, "Eigene Wand");
    ASSERT_EQ(BauteilKatalog->Einfuegen(kopie), 1);
    TRBauteil* katalogtyp = kopie;
    ASSERT_EQ(katalogtyp->TypNummer, -1);
    ASSERT_EQ(ProjektGeaendert, 0);

    struct Fall {
        const char* name;
        TRBauteil* typ;
        int geaendert;
        const char* status;
    } const faelle[] = {
        {"Katalogtyp", katalogtyp, 0, "Nicht geändert"},
        {"Projekttyp", projekttyp, 1, "Geändert"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const int16_t vorher = f.typ->Waermestromrichtung;
        auto* blatt = new TBauteilDatenWindow(shell.Client(), f.name, f.typ, nullptr);
        blatt->Create();
        TApplication::PumpWaitingMessages();
        ASSERT_TRUE(blatt->GetClientWindow());

        ASSERT_TRUE(DdImPopupWaehlen(*blatt, CM_UM_90_DREHEN));
        EXPECT_EQ(f.typ->Waermestromrichtung, vorher ^ 2);
        EXPECT_EQ(ProjektGeaendert, f.geaendert);
        blatt->Schliessen();
        TApplication::PumpWaitingMessages();
        EXPECT_EQ(ProjektGeaendert, f.geaendert);
        EXPECT_EQ(Feldtext(&TStatusBarZeit::GeaendertFeld), f.status);
    }

    // The catalogue's file holds the turn.
    TBauteilDatei datei(ProgrammPfad, u.benutzer);
    ASSERT_EQ(datei.Oeffnen(2), 0);
    const TRBauteil* imFile = nullptr;
    for (const TRBauteil* t : datei.Liste) {
        if (std::string(t->Name) == "Eigene Wand") {
            imFile = t;
        }
    }
    ASSERT_NE(imFile, nullptr);
    EXPECT_EQ(imFile->Waermestromrichtung, katalogtyp->Waermestromrichtung);
    ProjektGeaendert = 0;
}
