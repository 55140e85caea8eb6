#include "platform/qt/anwendung.h"
#include "platform/qt/dialog.h"
#include "platform/kern/text.h"
#include "platform/qt/fenster_rahmen.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> gProtokoll;

// The client window of a child: its close permission is the child's.
class TInhalt : public TWindow {
public:
    explicit TInhalt(bool* darfSchliessen) : TWindow(nullptr), darf_(darfSchliessen) {}
    ~TInhalt() override { gProtokoll.push_back("inhalt weg"); }
    bool CanClose() override {
        gProtokoll.push_back("inhalt gefragt");
        return *darf_ && TWindow::CanClose();
    }
    void CmInhalt() { gProtokoll.emplace_back("befehl 500 im inhalt"); }

protected:
    bool Find(TEreignis& e) override {
        static const TAntworten<TInhalt> t = TAntworten<TInhalt>().Befehl(500, &TInhalt::CmInhalt);
        return t.Suchen(this, e) || TWindow::Find(e);
    }

private:
    bool* darf_;
};

class TKind : public TMDIChild {
public:
    TKind(TMDIClient& c, const char* titel, bool* darf) : TMDIChild(c, titel, new TInhalt(darf)) {}
    ~TKind() override { gProtokoll.push_back(GetCaption() + " weg"); }
    void EvMDIActivate(HWND aktiviert, HWND) override {
        gProtokoll.push_back(GetCaption() + (aktiviert == GetHandle() ? " aktiv" : " inaktiv"));
    }
};

class TRahmen : public TMDIFrame {
public:
    TRahmen() : TMDIFrame("Rahmen", new TMDIClient) {}
    void CmRahmen() { gProtokoll.emplace_back("befehl 501 im rahmen"); }
    void CeRahmen(TCommandEnabler& ce) { ce.Enable(false); }
    void CmEigen() { gProtokoll.emplace_back("befehl 503 im rahmen"); }

protected:
    bool Find(TEreignis& e) override {
        static const TAntworten<TRahmen> t = TAntworten<TRahmen>()
                                                 .Befehl(501, &TRahmen::CmRahmen)
                                                 .Freigabe(501, &TRahmen::CeRahmen)
                                                 .Befehl(503, &TRahmen::CmEigen);
        return t.Suchen(this, e) || TMDIFrame::Find(e);
    }
};

TMenu Hauptmenue() {
    TMenu menue;
    auto* datei = new TMenu;
    datei->AppendMenu(MF_STRING, 500, "&Inhalt");
    datei->AppendMenu(MF_STRING, 501, "&Rahmen");
    datei->AppendMenu(MF_SEPARATOR, 0, nullptr);
    datei->AppendMenu(MF_STRING, 502, "&Niemand\tF9");
    datei->AppendMenu(MF_STRING, 503, "&Eigen");
    menue.AppendPopup("&Datei", datei);
    return menue;
}

} // namespace

// A child is created into the client, activated, and closed only through its close
// permission; its object goes after the message that closed it.
TEST(MdiFenster, KindErzeugenAktivierenUndUeberCanCloseSchliessen) {
    gProtokoll.clear();
    TRahmen rahmen;
    ASSERT_TRUE(rahmen.Create());
    TMDIClient* client = rahmen.GetMDIClient();
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(client->IsWindow());

    bool darfA = false, darfB = true;
    auto* a = new TKind(*client, "A", &darfA);
    auto* b = new TKind(*client, "B", &darfB);
    ASSERT_TRUE(a->Create());
    ASSERT_TRUE(b->Create());
    a->Aktivieren();
    b->Aktivieren();
    EXPECT_EQ(client->GetActiveMDIChild(), b);
    EXPECT_EQ(client->GetMDIChildren().size(), 2u);

    // A refuses: it stays, and closing all children stops at it.
    EXPECT_FALSE(a->Schliessen());
    EXPECT_TRUE(a->IsWindow());
    // B closes through the close message of its title bar.
    b->SendMessage(WM_CLOSE);
    EXPECT_FALSE(b->IsWindow());
    TApplication::PumpWaitingMessages();
    EXPECT_EQ(client->GetMDIChildren().size(), 1u);
    // A new child becomes the active one; when the active child closes, the next one is.
    EXPECT_EQ(gProtokoll,
              (std::vector<std::string>{"A aktiv", "A inaktiv", "B aktiv", "B inaktiv", "A aktiv",
                                        "A inaktiv", "B aktiv", "inhalt gefragt", "inhalt gefragt",
                                        "B inaktiv", "A aktiv", "B weg", "inhalt weg"}));
    EXPECT_FALSE(client->CloseChildren());
    darfA = true;
    EXPECT_TRUE(client->CloseChildren());
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(client->GetMDIChildren().empty());
    EXPECT_EQ(client->GetActiveMDIChild(), nullptr);
}

namespace {

// A client that writes down each change of the active child after the children heard of it.
class TMeldenderClient : public TMDIClient {
protected:
    void AktivesKindGewechselt(TMDIChild* neu) override {
        gProtokoll.push_back("gewechselt zu " + (neu ? neu->GetCaption() : std::string("-")));
    }
};

class TMeldenderRahmen : public TMDIFrame {
public:
    TMeldenderRahmen() : TMDIFrame("Rahmen", new TMeldenderClient) {}
};

} // namespace

// The client hears of every change of the active child, once per change and after the
// children: by activation, a new child, closing the active one, and the last one closing.
TEST(MdiFenster, WechselDesAktivenKindesErreichtDenClient) {
    gProtokoll.clear();
    TMeldenderRahmen rahmen;
    ASSERT_TRUE(rahmen.Create());
    TMDIClient* client = rahmen.GetMDIClient();
    bool darf = true;
    auto* a = new TKind(*client, "A", &darf);
    auto* b = new TKind(*client, "B", &darf);
    ASSERT_TRUE(a->Create());
    ASSERT_TRUE(b->Create());
    a->Aktivieren();
    b->Aktivieren();
    b->Aktivieren();
    EXPECT_EQ(gProtokoll, (std::vector<std::string>{"A aktiv", "gewechselt zu A", "A inaktiv",
                                                    "B aktiv", "gewechselt zu B", "B inaktiv",
                                                    "A aktiv", "gewechselt zu A", "A inaktiv",
                                                    "B aktiv", "gewechselt zu B"}));
    gProtokoll.clear();
    b->SendMessage(WM_CLOSE);
    TApplication::PumpWaitingMessages();
    ASSERT_FALSE(gProtokoll.empty());
    EXPECT_NE(std::find(gProtokoll.begin(), gProtokoll.end(), "gewechselt zu A"), gProtokoll.end());
    gProtokoll.clear();
    EXPECT_TRUE(client->CloseChildren());
    TApplication::PumpWaitingMessages();
    EXPECT_NE(std::find(gProtokoll.begin(), gProtokoll.end(), "gewechselt zu -"), gProtokoll.end());
}

// Commands go along the route (frame, active child's client, child, client); a command
// with a handler and no enabler is enabled, one without any handler greyed.
TEST(MdiFenster, BefehlsrouteUndFreigaben) {
    gProtokoll.clear();
    TRahmen rahmen;
    rahmen.AssignMenu(Hauptmenue());
    ASSERT_TRUE(rahmen.Create());
    bool darf = true;
    auto* kind = new TKind(*rahmen.GetMDIClient(), "K", &darf);
    ASSERT_TRUE(kind->Create());
    kind->Aktivieren();

    EXPECT_EQ(rahmen.MenueOeffnen(0), (std::vector<bool>{true, false, true, false, true}));
    EXPECT_TRUE(BefehlAusfuehren(rahmen, 500));
    EXPECT_TRUE(BefehlAusfuehren(rahmen, 503));
    EXPECT_FALSE(BefehlAusfuehren(rahmen, 502));
    EXPECT_EQ(gProtokoll, (std::vector<std::string>{"K aktiv", "befehl 500 im inhalt",
                                                    "befehl 503 im rahmen"}));

    // Without a child the command of its client is greyed.
    ASSERT_TRUE(kind->Schliessen());
    TApplication::PumpWaitingMessages();
    EXPECT_EQ(rahmen.MenueOeffnen(0), (std::vector<bool>{false, false, true, false, true}));
}

namespace {

// A field that must not be left empty.
class TNichtLeer : public TValidator {
public:
    bool IsValid(const char* text) override { return text[0] != 0; }
    void Error(TWindow*) override { ++fehler; }
    static inline int fehler = 0;
};

const TSteuerVorlage kFeld[] = {
    {"EDIT", 101, "", 5, 5, 80, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
};
const TDialogVorlage kKlientVorlage = {
    980, "", 0, 0, 120, 40, "MS Sans Serif", 8, 0, kFeld, std::size(kFeld)};

class TKlientDialog : public TDialog {
public:
    TKlientDialog() : TDialog(nullptr, kKlientVorlage) {
        feld = new TEdit(this, 101, 30);
        feld->SetValidator(new TNichtLeer);
    }
    TEdit* feld;
};

} // namespace

// A dialog as the client window of a child sits inside it; the child closes only when the
// dialog's controls allow it.
TEST(MdiFenster, DialogAlsKlientFensterEinesKindes) {
    TRahmen rahmen;
    ASSERT_TRUE(rahmen.Create());
    auto* dlg = new TKlientDialog;
    auto* kind = new TMDIChild(*rahmen.GetMDIClient(), "Projekt", dlg);
    ASSERT_TRUE(kind->Create());
    ASSERT_TRUE(dlg->IsWindow());
    // Inside the child, not a window of its own.
    TRect k = kind->GetWindowRect();
    TRect d = dlg->GetWindowRect();
    EXPECT_TRUE(k.Contains(d.TopLeft()));
    EXPECT_EQ(d.Size(), TSize(180, 65));

    TNichtLeer::fehler = 0;
    EXPECT_FALSE(kind->Schliessen());
    EXPECT_EQ(TNichtLeer::fehler, 1);
    EXPECT_TRUE(kind->IsWindow());
    dlg->feld->SetText("Haus");
    EXPECT_TRUE(kind->Schliessen());
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(rahmen.GetMDIClient()->GetMDIChildren().empty());
}

// Tool buttons follow the enablers of their commands and go the commands' route; the status
// bar keeps its fields and is shown and hidden by its id.
TEST(MdiFenster, WerkzeugleisteUndStatuszeile) {
    gProtokoll.clear();
    TRahmen rahmen;
    auto* leiste = new TControlBar(&rahmen);
    leiste->ButtonEinfuegen(500, "Inhalt");
    leiste->TrennerEinfuegen(6);
    leiste->ButtonEinfuegen(501, "Rahmen");
    leiste->ButtonEinfuegen(502, "Niemand");
    rahmen.SetWerkzeugleiste(leiste);
    auto* status = new TStatusBar(nullptr);
    int projekt = status->FeldEinfuegen(27);
    int geaendert = status->FeldEinfuegen(15, TStatusBar::Mitte);
    rahmen.SetStatusleiste(status);
    ASSERT_TRUE(rahmen.Create());
    bool darf = true;
    auto* kind = new TKind(*rahmen.GetMDIClient(), "K", &darf);
    ASSERT_TRUE(kind->Create());

    EXPECT_EQ(leiste->AnzahlButtons(), 3);
    leiste->Aktualisieren(rahmen);
    EXPECT_TRUE(leiste->IstFreigegeben(500));
    EXPECT_FALSE(leiste->IstFreigegeben(501));
    EXPECT_FALSE(leiste->IstFreigegeben(502));
    EXPECT_TRUE(leiste->Klicken(500));
    EXPECT_FALSE(leiste->Klicken(501));
    EXPECT_EQ(gProtokoll, (std::vector<std::string>{"K aktiv", "befehl 500 im inhalt"}));

    status->SetFeldText(projekt, "Haus Meier");
    status->SetFeldText(geaendert, "Neu");
    status->SetHintText("Projekt speichern");
    EXPECT_EQ(status->GetFeldText(projekt), "Haus Meier");
    EXPECT_EQ(status->GetHintText(), "Projekt speichern");
    // A field shows its whole text: a name longer than its width in average characters
    // widens it, a short one leaves the width it was made with.
    auto* feld = static_cast<QWidget*>(status->GetHandle())->findChild<QLabel*>("feld1");
    ASSERT_NE(feld, nullptr);
    const int breit = feld->width();
    for (const char* text : {"Standardprojekt", "Variante mit langem Namen 29", "Neu"}) {
        status->SetFeldText(geaendert, text);
        // A centred text has no indent beside the frame.
        const int einzug = (feld->alignment() & Qt::AlignHCenter)
                               ? 0
                               : feld->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        EXPECT_GE(feld->contentsRect().width() - einzug,
                  feld->fontMetrics().horizontalAdvance(QString::fromUtf8(text)))
            << text;
        EXPECT_GE(feld->width(), breit) << text;
    }
    EXPECT_EQ(feld->width(), breit);
    EXPECT_TRUE(status->IsWindowVisible());
    rahmen.LeisteZeigen(32040, false);
    EXPECT_FALSE(status->IsWindowVisible());
    rahmen.LeisteZeigen(32040, true);
    EXPECT_TRUE(status->IsWindowVisible());
}

namespace {

const TMenueVorlage kKontext[] = {
    {0, MF_POPUP, 0, "Kontext"},     {1, MF_STRING, 700, "&Bearbeiten"},
    {1, MF_STRING, 701, "&Löschen"}, {1, MF_SEPARATOR, 0, nullptr},
    {1, MF_POPUP, 0, "&Weitere"},    {2, MF_STRING, 702, "&Niemand"},
    {0, MF_POPUP, 0, "Zweites"},     {1, MF_STRING, 703, "&Drei"},
};

class TBesitzer : public TWindow {
public:
    TBesitzer() : TWindow(nullptr, "Besitzer") {}
    std::vector<UINT> befehle;
    void CmBearbeiten() { befehle.push_back(700); }
    void CmLoeschen() { befehle.push_back(701); }
    void CeLoeschen(TCommandEnabler& ce) { ce.Enable(false); }

protected:
    bool Find(TEreignis& e) override {
        static const TAntworten<TBesitzer> t = TAntworten<TBesitzer>()
                                                   .Befehl(700, &TBesitzer::CmBearbeiten)
                                                   .Befehl(701, &TBesitzer::CmLoeschen)
                                                   .Freigabe(701, &TBesitzer::CeLoeschen);
        return t.Suchen(this, e) || TWindow::Find(e);
    }
};

} // namespace

// A popup menu held as data: its items ask the owner's enablers, the chosen command goes to
// the owner, and a greyed item cannot be chosen.
TEST(Kontextmenue, VorlageFreigabenUndBefehl) {
    MenueVorlageRegistrieren(nullptr, 22, kKontext, std::size(kKontext));
    TMenu menue;
    ASSERT_TRUE(LoadMenu(nullptr, 22, menue));
    EXPECT_FALSE(LoadMenu(nullptr, 23, menue));
    ASSERT_TRUE(LoadMenu(nullptr, 22, menue));
    ASSERT_EQ(menue.GetMenuItemCount(), 2);
    TMenu* popup = menue.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->GetMenuItemCount(), 4);
    EXPECT_EQ(popup->GetMenuString(1), Utf8NachAnsi("&Löschen"));
    ASSERT_NE(popup->GetSubMenu(3), nullptr);
    EXPECT_EQ(popup->GetSubMenu(3)->GetMenuItemID(0), 702u);
    EXPECT_EQ(menue.GetSubMenu(1)->GetMenuItemID(0), 703u);

    TBesitzer besitzer;
    ASSERT_TRUE(besitzer.Create());
    std::vector<bool> gesehen;
    UINT wahl = 700;
    TPopupHaken vorher = SetPopupHaken([&](const TMenu&, const std::vector<bool>& frei) {
        gesehen = frei;
        return wahl;
    });
    EXPECT_EQ(TrackPopupMenu(*popup, TPM_RIGHTBUTTON, TPoint(10, 10), besitzer), 700u);
    EXPECT_EQ(gesehen, (std::vector<bool>{true, false, false, true}));
    wahl = 701;
    EXPECT_EQ(TrackPopupMenu(*popup, TPM_RIGHTBUTTON, TPoint(10, 10), besitzer), 0u);
    wahl = 700;
    EXPECT_EQ(TrackPopupMenu(*popup, TPM_RETURNCMD, TPoint(10, 10), besitzer), 700u);
    SetPopupHaken(std::move(vorher));
    EXPECT_EQ(besitzer.befehle, (std::vector<UINT>{700}));
}
