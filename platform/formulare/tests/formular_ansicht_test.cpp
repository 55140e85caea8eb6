// A sample form drawn offscreen (for a look at the kit), and the small services of forms:
// run-time menus, tool bar hints, timers, screen facts, text metrics, own message numbers.
#include "platform/formulare/tests/formular_hilfen.h"

#include "platform/kern/text.h"
#include "platform/qt/fenster.h"

#include <QImage>
#include <QListWidget>
#include <QMenuBar>
#include <QToolButton>

using namespace formulare;
using formulare_test::Formulartest;
using formulare_test::W;

namespace {

// Text with letters outside ASCII is converted from UTF-8 with Utf8NachAnsi before it reaches a
// setter; plain ASCII captions are passed directly.
std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

// The controls are built in declaration order once the TForm base exists. Each takes this, or the
// container it sits in, as its owner. The constructor then sets their captions, bounds, alignment
// and contents.
struct TMusterform : TForm {
    TMainMenu* menue = new TMainMenu(this);
    TMenuItem* projekt = new TMenuItem(this);
    TMenuItem* beenden = new TMenuItem(this);
    TToolBar* leiste = new TToolBar(this);
    TToolButton* neu = new TToolButton(leiste);
    TPanel* links = new TPanel(this);
    TGroupBox* zuletzt = new TGroupBox(links);
    TListBox* liste = new TListBox(zuletzt);
    TPageControl* seiten = new TPageControl(this);
    TTabSheet* beschreibung = new TTabSheet(seiten);
    TTabSheet* kommentar = new TTabSheet(seiten);
    TEdit* nummer = new TEdit(beschreibung);
    TDateTimePicker* datum = new TDateTimePicker(beschreibung);
    TEdit* bauvorhaben = new TEdit(beschreibung);
    TCheckBox* fertighaus = new TCheckBox(beschreibung);
    TRadioGroup* innen = new TRadioGroup(beschreibung);
    TComboBox* orientierung = new TComboBox(beschreibung);
    TMemo* memo = new TMemo(kommentar);
    TPanel* unten = new TPanel(this);
    TBitBtn* abbrechen = new TBitBtn(unten);
    TBitBtn* weiter = new TBitBtn(unten);

    // No owner: the tests hold the form as a local object, so it ends with its scope.
    TMusterform() : TForm(nullptr) {
        SetCaption(A("QKS Gebplanik Projektverwaltung"));
        SetClientWidth(814);
        SetClientHeight(521);
        projekt->SetCaption("&Projekt");
        beenden->SetCaption("Beenden");
        beenden->SetShortCut("Alt+F4");
        menue->Items()->Add(projekt);
        projekt->Add(beenden);
        // The menu is attached only once its items are in it.
        SetMenu(menue);
        neu->SetHint("Neues Projekt anlegen");
        // The three aligned panels share the client area: links takes 260 on the left, unten 41 at
        // the bottom, and seiten fills what is left. The test expects a width of 814 - 260 = 554
        // and a bottom top of 521 - 41 = 480.
        links->SetAlign(TAlign::alLeft);
        links->SetWidth(260);
        zuletzt->SetCaption(A("Zuletzt geöffnete Projekte"));
        zuletzt->SetBounds(8, 8, 244, 200);
        liste->SetBounds(8, 22, 228, 168);
        liste->Items().Assign({"C:\\projekte\\haus.pbe", "C:\\projekte\\schule.pbe"});
        unten->SetAlign(TAlign::alBottom);
        unten->SetHeight(41);
        unten->SetBevelOuter(TPanelBevel::bvNone);
        abbrechen->SetKind(TBitBtnKind::bkCancel);
        abbrechen->SetBounds(340, 8, 100, 25);
        weiter->SetCaption("Weiter");
        weiter->SetDefault(true);
        weiter->SetBounds(450, 8, 100, 25);
        seiten->SetAlign(TAlign::alClient);
        beschreibung->SetCaption("Projektbeschreibung");
        kommentar->SetCaption("Kommentar");
        // Each label sits at x 12 on the description page, 3 pixels below the top of the field at
        // the same y, so that it lines up with that field's text.
        auto label = [this](const char* text, int y) {
            auto* l = new TLabel(beschreibung);
            l->SetCaption(A(text));
            l->SetLeft(12);
            l->SetTop(y + 3);
        };
        label("Nummer", 12);
        nummer->SetBounds(130, 12, 120, 21);
        nummer->SetMaxLength(15);
        nummer->SetText("2002-17");
        label("Datum", 42);
        datum->SetBounds(130, 42, 120, 21);
        // The date set here is the one the tests read back, both as text and after an invalid date
        // is refused.
        datum->SetDate({2002, 3, 14});
        label("Bauvorhaben", 72);
        bauvorhaben->SetBounds(130, 72, 250, 21);
        bauvorhaben->SetText(A("Einfamilienhaus Müller"));
        fertighaus->SetCaption("Fertighaus");
        fertighaus->SetBounds(130, 102, 200, 20);
        fertighaus->SetChecked(true);
        innen->SetCaption("Innentemperatur");
        innen->SetBounds(12, 130, 360, 90);
        innen->Items().Assign({A("normal"), A("niedrig"), A("mit eingeschränkten Anforderungen")});
        // No handlers are attached during construction, so choosing the first entries here is not
        // counted by anything.
        innen->SetItemIndex(0);
        label("Orientierung", 232);
        orientierung->SetBounds(130, 232, 150, 21);
        orientierung->Items().Assign({A("Süd"), A("Süd-Ost"), A("Nord")});
        orientierung->SetItemIndex(0);
        memo->SetAlign(TAlign::alClient);
    }
};

} // namespace

TEST_F(Formulartest, MusterformularAlsBild) {
    TMusterform f;
    formulare_test::Zeigen(f);
    // Pending layout and show events run before any geometry is read.
    QApplication::processEvents();
    // The aligned parts fill the client area as laid out.
    EXPECT_EQ(f.links->Left(), 0);
    // links is bounded above by the tool bar and below by the bottom panel, so its height is the
    // client height less both.
    EXPECT_EQ(f.links->Height(), f.ClientHeight() - f.leiste->Height() - f.unten->Height());
    EXPECT_EQ(f.seiten->Left(), 260);
    EXPECT_EQ(f.seiten->Width(), 814 - 260);
    EXPECT_EQ(f.unten->Top(), 521 - 41);
    EXPECT_EQ(f.ClientWidth(), 814);
    EXPECT_EQ(f.ClientHeight(), 521);
    EXPECT_EQ(f.datum->DateText(), "14.03.2002");
    // The grabbed image must have the client width and is written to the test output directory for
    // a look at the kit.
    QImage bild = W(&f)->grab().toImage();
    EXPECT_EQ(bild.width(), 814);
    EXPECT_TRUE(bild.save(QStringLiteral(KV_TEST_AUSGABE "/formular_muster.png")));
}

TEST_F(Formulartest, MenuepunkteZurLaufzeitUndWerkzeugleiste) {
    TMusterform f;
    int geklickt = 0;
    // Recent entries go in before "Beenden", each with its click.
    for (int i = 0; i < 2; ++i) {
        auto* m = new TMenuItem(&f);
        // For i = 0 and 1 this gives "&1 haus1.pbe" and "&2 haus2.pbe".
        m->SetCaption(std::string("&") + char('1' + i) + " haus" + char('1' + i) + ".pbe");
        // i is captured by value, so each entry keeps its own number: the first sets 10, the
        // second 11.
        m->OnClick = [&geklickt, i](TObject*) { geklickt = 10 + i; };
        // The insertion point is looked up again for each entry. The second entry therefore lands
        // after the first, giving the order [first, second, Beenden].
        f.projekt->Insert(f.projekt->IndexOf(f.beenden), m);
    }
    EXPECT_EQ(f.projekt->Count(), 3);
    EXPECT_EQ(f.projekt->Items(2), f.beenden);
    QMenuBar* leiste = W(&f)->findChild<QMenuBar*>();
    ASSERT_TRUE(leiste);
    // The bar holds one top-level action, the Projekt menu, whose submenu mirrors projekt's items.
    ASSERT_EQ(leiste->actions().size(), 1);
    QMenu* menue = leiste->actions()[0]->menu();
    ASSERT_TRUE(menue);
    ASSERT_EQ(menue->actions().size(), 3);
    EXPECT_EQ(menue->actions()[1]->text(), QStringLiteral("&2 haus2.pbe"));
    EXPECT_EQ(menue->actions()[2]->shortcut(), QKeySequence(QStringLiteral("Alt+F4")));
    // Triggering the Qt action runs the handler of the second entry and sets 11.
    menue->actions()[1]->trigger();
    EXPECT_EQ(geklickt, 11);
    // A disabled item does nothing.
    f.projekt->Items(0)->SetEnabled(false);
    // Were the click to run, it would set 10; the unchanged 11 shows that a disabled item ignores
    // it.
    f.projekt->Items(0)->Click();
    EXPECT_EQ(geklickt, 11);
    // Deleting an item takes it out of the bar.
    delete f.projekt->Items(1);
    EXPECT_EQ(f.projekt->Count(), 2);
    EXPECT_EQ(leiste->actions()[0]->menu()->actions().size(), 2);

    // The cast relies on the tool button's handle being a QToolButton.
    auto* knopf = static_cast<QToolButton*>(W(f.neu));
    EXPECT_EQ(knopf->toolTip(), QStringLiteral("Neues Projekt anlegen"));
    EXPECT_TRUE(knopf->autoRaise());
    int neu = 0;
    f.neu->OnClick = [&](TObject*) { ++neu; };
    knopf->click();
    EXPECT_EQ(neu, 1);
}

TEST_F(Formulartest, ZeitgeberBildschirmUndTextmass) {
    TForm intro;
    intro.SetBorderStyle(TBorderStyle::bsNone);
    intro.SetFormStyle(TFormStyle::fsStayOnTop);
    intro.SetPosition(TPosition::poScreenCenter);
    intro.SetClientWidth(480);
    intro.SetClientHeight(360);
    intro.SetEnabled(false);
    // The fixture makes timers tick only on demand, so Ausloesen drives this timer and no real
    // time passes.
    auto* uhr = new TTimer(&intro);
    uhr->SetEnabled(false);
    uhr->SetInterval(1500);
    int ticks = 0;
    uhr->OnTimer = [&](TObject*) {
        ++ticks;
        uhr->SetEnabled(false);
    };
    // A disabled timer does not tick, and Ausloesen reports false.
    EXPECT_FALSE(uhr->Ausloesen());
    uhr->SetEnabled(true);
    EXPECT_TRUE(uhr->Ausloesen());
    EXPECT_FALSE(uhr->Ausloesen()); // it switched itself off
    EXPECT_EQ(ticks, 1);

    intro.Show();
    QWidget* w = W(&intro);
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    // Centring assumes the 1024×768 screen the test restores below: (1024-480)/2 = 272 and
    // (768-360)/2 = 204.
    EXPECT_EQ(w->pos(), QPoint((1024 - 480) / 2, (768 - 360) / 2));

    // Screen and system font come from the layer's screen facts, which tests may set.
    BildschirmSetzen(800, 599, 24);
    EXPECT_EQ(Screen->Width(), 800);
    EXPECT_EQ(Screen->Height(), 599);
    EXPECT_EQ(intro.Canvas()->TextHeight("W"), 24);
    // The values are put back for the tests that follow.
    BildschirmSetzen(1024, 768, 16);
    EXPECT_EQ(intro.Canvas()->TextHeight("W"), 16);
    EXPECT_GT(intro.Canvas()->TextWidth("WWW"), intro.Canvas()->TextWidth("W"));
}

namespace {

// Records only the two numbers it knows, each with its WParam, and answers them with 1. Any other
// message keeps the result it came with, which is how Perform gets 0 below.
struct TBotschaftsform : TForm {
    std::vector<std::pair<UINT, WPARAM>> erhalten;
    void Dispatch(TMessage& m) override {
        if (m.Msg == 0xD089 || m.Msg == 0xD090) {
            erhalten.emplace_back(m.Msg, m.WParam);
            m.Result = 1;
        }
    }
};

} // namespace

TEST_F(Formulartest, EigeneBotschaftenUndFormAusHandle) {
    TBotschaftsform f;
    // Perform dispatches at once and returns the Result set by Dispatch.
    EXPECT_EQ(f.Perform(0xD089, 0, 0), 1);
    EXPECT_EQ(f.Perform(0x0400, 0, 0), 0);
    // Posted messages wait in the queue: only the performed one is recorded until events are
    // processed, and then both arrive in the order they were posted.
    f.PostMessage(0xD090, 2, 0);
    f.PostMessage(0xD089, 3, 0);
    EXPECT_EQ(f.erhalten.size(), 1u);
    QApplication::processEvents();
    ASSERT_EQ(f.erhalten.size(), 3u);
    EXPECT_EQ(f.erhalten[1], (std::pair<UINT, WPARAM>(0xD090, 2)));
    EXPECT_EQ(f.erhalten[2], (std::pair<UINT, WPARAM>(0xD089, 3)));
    // A form can be found again from its handle; a null handle finds none.
    EXPECT_EQ(TForm::AusHandle(f.Handle()), &f);
    EXPECT_EQ(TForm::AusHandle(nullptr), nullptr);
}

TEST_F(Formulartest, ListeMitKlickUndDoppelklickSowieDatum) {
    TMusterform f;
    std::vector<std::string> ereignisse;
    f.liste->OnClick = [&](TObject*) {
        // The index is read inside the handler, so each click records the entry chosen at that
        // moment.
        ereignisse.push_back("klick " + std::to_string(f.liste->ItemIndex()));
    };
    f.liste->OnDblClick = [&](TObject*) { ereignisse.push_back("doppel"); };
    formulare_test::Zeigen(f);
    QListWidget* l = static_cast<QListWidget*>(W(f.liste));
    QRect zeile = l->visualItemRect(l->item(1));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, zeile.center());
    // A click on the entry already chosen still raises a click.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, zeile.center()); // same entry again
    // A double click may raise clicks of its own before the double-click event, so only the first
    // two and the last events are checked.
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, zeile.center());
    ASSERT_GE(ereignisse.size(), 3u);
    EXPECT_EQ(ereignisse[0], "klick 1");
    EXPECT_EQ(ereignisse[1], "klick 1");
    EXPECT_EQ(ereignisse.back(), "doppel");
    f.liste->SetItemIndex(-1);
    EXPECT_EQ(f.liste->ItemIndex(), -1);

    // An impossible day is refused with false and leaves the date as it was.
    EXPECT_FALSE(f.datum->SetDate({2002, 2, 30}));
    EXPECT_EQ(f.datum->Date(), (TDatum{2002, 3, 14}));
    // A valid day is accepted, and DateText writes it as two-digit day and month, then the year,
    // separated by dots.
    EXPECT_TRUE(f.datum->SetDate({2004, 2, 29}));
    EXPECT_EQ(f.datum->DateText(), "29.02.2004");
}
