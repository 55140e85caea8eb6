// Owner-drawn combo boxes and buttons draw through the program's item callback; the
// multi-line edit's line table; tab order, dialog codes, control colours and fonts.
#include "platform/qt/dc.h"
#include "platform/qt/steuer_eigen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Indexed by item ID: entry i of the colour list is drawn in kFarben[i], so IDs 0 to 3 are the
// only ones with a colour.
const TColor kFarben[] = {TColor(255, 0, 0), TColor(0, 160, 0), TColor(0, 0, 255),
                          TColor(255, 255, 0)};

// A colour list as the settings pages have it: one empty entry per colour, drawn as a bar.
class TFarbListe : public TOwnerDrawComboBox {
public:
    using TOwnerDrawComboBox::TOwnerDrawComboBox;
    // Item IDs in the order the callback drew them, so the test can check both the sequence and
    // the last item drawn.
    std::vector<UINT> gezeichnet;
    // Counts ODAFocus calls; of the four items drawn, only item 2 carries ODS_FOCUS, so the test
    // expects 1.
    int fokus = 0;
    // Fills the whole item white, then a bar inset by 2 on every side: rcItem (0,16,120,32) gives
    // the bar (2,18,118,30), leaving a white 2-pixel frame.
    void ODADrawEntire(DRAWITEMSTRUCT& dis) override {
        gezeichnet.push_back(dis.itemID);
        dis.hDC->FillRect(dis.rcItem, TBrush(TColor::White));
        // Keeps itemID inside kFarben; any higher ID stays plain white.
        if (dis.itemID < 4) {
            TRect r = dis.rcItem;
            r.left += 2;
            r.top += 2;
            r.right -= 2;
            r.bottom -= 2;
            dis.hDC->FillRect(r, TBrush(kFarben[dis.itemID]));
        }
    }
    void ODAFocus(DRAWITEMSTRUCT&) override { ++fokus; }
};

// Owner window whose answers to WM_DRAWITEM and the colour messages are switched on by flags, so
// the tests can compare control drawing with parent drawing.
class TEltern : public TWindow {
public:
    TEltern() : TWindow(nullptr, "Eltern") {
        Attr.W = 400;
        Attr.H = 300;
    }
    bool elternZeichnet = false;
    int gezeichnetVonEltern = 0;
    bool farbeAntworten = false;

protected:
    // The table is static, built once and shared by every TEltern; it is searched before
    // TWindow::Find, so these handlers take precedence.
    bool Find(TEreignis& e) override {
        static const TAntworten<TEltern> t =
            TAntworten<TEltern>()
                .Nachricht(WM_DRAWITEM, &TEltern::EvDrawItem)
                .Nachricht(WM_CTLCOLORBTN, &TEltern::EvCtlColor)
                .Nachricht(WM_CTLCOLORSTATIC, &TEltern::EvCtlColor);
        return t.Suchen(this, e) || TWindow::Find(e);
    }
    // Answering 0 leaves the item to the control's own ODADrawEntire; answering 1 means the parent
    // drew it and the callback is skipped.
    LRESULT EvDrawItem(WPARAM, LPARAM l) {
        if (!elternZeichnet) {
            return 0;
        }
        auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(l);
        dis->hDC->FillRect(dis->rcItem, TBrush(TColor(0, 0, 0)));
        ++gezeichnetVonEltern;
        return 1;
    }
    // Serves both WM_CTLCOLORBTN and WM_CTLCOLORSTATIC; returning 1 with the colours filled is
    // what makes SteuerFarbenAnwenden report true.
    LRESULT EvCtlColor(WPARAM, LPARAM l) {
        if (!farbeAntworten) {
            return 0;
        }
        auto* f = reinterpret_cast<TSteuerFarben*>(l);
        f->text = TColor(0, 0, 0);
        f->hintergrund = TColor(192, 192, 192);
        return 1;
    }
};

// Allows up to 7 per channel on pixels grabbed from real widgets; pixels of a TBildDC are compared
// exactly.
bool Nahe(QRgb p, TColor c) {
    return std::abs(qRed(p) - c.Red()) < 8 && std::abs(qGreen(p) - c.Green()) < 8 &&
           std::abs(qBlue(p) - c.Blue()) < 8;
}

} // namespace

TEST(EigeneSteuerelemente, OwnerDrawComboZeichnetSeineElementeInEinBild) {
    TEltern eltern;
    // Item height 16, as the delegate's size hint checked below confirms.
    auto* liste = new TFarbListe(&eltern, 103, 10, 10, 160, 24, 16);
    ASSERT_TRUE(eltern.Create());
    // The entries have no text; the callback draws them by index alone.
    for (int i = 0; i < 4; ++i) {
        liste->AddString("");
    }
    liste->SetSelIndex(2);

    // The open list's entries, one below the other.
    TBildDC bild(120, 16 * 4);
    for (int i = 0; i < 4; ++i) {
        liste->ElementZeichnen(bild, i, TRect(0, 16 * i, 120, 16 * i + 16),
                               i == 2 ? ODS_SELECTED | ODS_FOCUS : 0);
    }
    EXPECT_EQ(liste->gezeichnet, (std::vector<UINT>{0, 1, 2, 3}));
    EXPECT_EQ(liste->fokus, 1);
    for (int i = 0; i < 4; ++i) {
        // (60, 16i+8) is the centre of row i, inside its bar; (0, 16i) is the row's top-left
        // corner, inside the white frame.
        EXPECT_EQ(bild.GetPixel(60, 16 * i + 8), kFarben[i]) << i;
        EXPECT_EQ(bild.GetPixel(0, 16 * i), TColor::White) << "the frame of entry " << i;
    }
    bild.SpeichernPNG(std::string(KV_TEST_AUSGABE) + "/ownerdraw_combo_liste.png");

    // The item height comes from MeasureItem, the closed box shows the selection.
    auto* c = static_cast<QComboBox*>(liste->GetHandle());
    EXPECT_EQ(c->itemDelegate()->sizeHint(QStyleOptionViewItem(), c->model()->index(0, 0)).height(),
              16);
    c->resize(160, 24);
    QImage zu = c->grab().toImage();
    zu.save(QString::fromStdString(std::string(KV_TEST_AUSGABE) + "/ownerdraw_combo_zu.png"));
    // The closed box shows the selected entry, index 2, so its centre is blue.
    EXPECT_TRUE(Nahe(zu.pixel(40, 12), kFarben[2]));
    EXPECT_EQ(liste->gezeichnet.back(), 2u);

    // A parent that draws the item itself takes precedence.
    eltern.elternZeichnet = true;
    // Draw count before the parent takes over; it must not grow.
    std::size_t vorher = liste->gezeichnet.size();
    TBildDC schwarz(40, 16);
    // Item 1 would be green if the callback ran; the parent paints it black instead.
    liste->ElementZeichnen(schwarz, 1, TRect(0, 0, 40, 16), 0);
    EXPECT_EQ(liste->gezeichnet.size(), vorher);
    EXPECT_EQ(eltern.gezeichnetVonEltern, 1);
    EXPECT_EQ(schwarz.GetPixel(20, 8), TColor(0, 0, 0));
}

namespace {

class TVorschauKnopf : public TOwnerDrawButton {
public:
    using TOwnerDrawButton::TOwnerDrawButton;
    // All low bits set, so the ODS_SELECTED check fails if the callback never ran.
    UINT letzterZustand = 0xFFFF;
    void ODADrawEntire(DRAWITEMSTRUCT& dis) override {
        letzterZustand = dis.itemState;
        dis.hDC->FillRect(dis.rcItem, TBrush(TColor::White));
        // A 33x33 square starting 10 pixels from the left: in the 60x40 button, (20,10) falls
        // inside it and (5,35) outside.
        TRect q(dis.rcItem.left + 10, dis.rcItem.top, dis.rcItem.left + 43, dis.rcItem.top + 33);
        dis.hDC->FillRect(q, TBrush(TColor(0, 0, 255)));
    }
};

} // namespace

TEST(EigeneSteuerelemente, OwnerDrawKnopfZeichnetUeberDenRueckruf) {
    TEltern eltern;
    auto* k = new TVorschauKnopf(&eltern, 160, 10, 10, 60, 40);
    ASSERT_TRUE(eltern.Create());
    auto* w = static_cast<QWidget*>(k->GetHandle());
    QImage img = w->grab().toImage();
    img.save(QString::fromStdString(std::string(KV_TEST_AUSGABE) + "/ownerdraw_knopf.png"));
    EXPECT_TRUE(Nahe(img.pixel(20, 10), TColor(0, 0, 255)));
    EXPECT_TRUE(Nahe(img.pixel(5, 35), TColor::White));
    EXPECT_EQ(k->letzterZustand & ODS_SELECTED, 0u);
}

namespace {
class TUmbruchEdit : public TEdit {
public:
    // ES_AUTOHSCROLL is cleared so lines wider than 150 pixels wrap instead of scrolling.
    explicit TUmbruchEdit(TWindow* eltern) : TEdit(eltern, 122, "", 0, 0, 150, 200, 0, true) {
        stil_ &= ~ES_AUTOHSCROLL;
    }
};
} // namespace

TEST(EigeneSteuerelemente, MehrzeiligesEditZeilentabelle) {
    TEltern eltern;
    auto* e = new TEdit(&eltern, 120, "", 0, 0, 390, 200, 0, true);
    ASSERT_TRUE(eltern.Create());
    eltern.ShowWindow(SW_SHOWNORMAL);
    // \xC4 is a single byte, so the last line has 11 + 1 + 4 = 16 characters.
    e->SetText("Erste Zeile\nZweite\n\nVierte mit \xC4rger");
    ASSERT_EQ(EditZeilenzahl(*e), 4);
    struct Zeile {
        int index;
        int laenge;
        const char* text;
    } erwartet[] = {
        {0, 11, "Erste Zeile"}, {13, 6, "Zweite"}, {21, 0, ""}, {23, 16, "Vierte mit \xC4rger"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(EditZeilenIndex(*e, i), erwartet[i].index);
        EXPECT_EQ(EditZeilenLaenge(*e, erwartet[i].index), erwartet[i].laenge);
        EXPECT_EQ(EditZeileVonPosition(*e, erwartet[i].index), i);
        char buf[64];
        EXPECT_EQ(EditZeileHolen(*e, i, buf, sizeof buf), erwartet[i].laenge);
        EXPECT_STREQ(buf, erwartet[i].text);
    }
    EXPECT_EQ(EditZeilenIndex(*e, 4), -1);
    EXPECT_EQ(EditZeileVonPosition(*e, 12), 0) << "inside the break";
    EXPECT_EQ(EditZeileVonPosition(*e, 1000), 3);
    char kurz[4];
    // A 4-byte buffer takes three characters and the terminator.
    EXPECT_EQ(EditZeileHolen(*e, 0, kurz, sizeof kurz), 3);
    EXPECT_STREQ(kurz, "Ers");

    EditZeilenWaehlen(*e, 1, 3);
    int a = -1, b = -1;
    EditAuswahl(*e, &a, &b);
    EXPECT_EQ(a, 13);
    EXPECT_EQ(b, 39);
    EXPECT_EQ(EditZeilenIndex(*e, -1), 23) << "the caret's line";

    // Without horizontal scrolling a paragraph wider than the edit wraps into lines that
    // follow each other without a break.
    auto* u = new TUmbruchEdit(&eltern);
    u->Create();
    u->ShowWindow(SW_SHOWNORMAL);
    std::string absatz;
    // 60 times five characters: 300 in all.
    for (int i = 0; i < 60; ++i) {
        absatz += "Wort ";
    }
    u->SetText(absatz.c_str());
    // Lets the edit lay out its text before the wrapped lines are read.
    QCoreApplication::processEvents();
    e = u;
    int n = EditZeilenzahl(*e);
    ASSERT_GT(n, 1);
    int summe = 0;
    // Wrapped lines carry no break characters, so each starts where the last ended and the lengths
    // add up to 300.
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(EditZeilenIndex(*e, i), summe);
        summe += EditZeilenLaenge(*e, EditZeilenIndex(*e, i));
    }
    EXPECT_EQ(summe, 300);

    // A single-line edit has one line.
    auto* einzeilig = new TEdit(&eltern, 121, "abc", 0, 210, 100, 20, 10);
    einzeilig->Create();
    EXPECT_EQ(EditZeilenzahl(*einzeilig), 1);
    EXPECT_EQ(EditZeilenLaenge(*einzeilig, 0), 3);
}

TEST(EigeneSteuerelemente, TabfolgeDialogcodesFarbenUndSchrift) {
    TEltern eltern;
    auto* a = new TEdit(&eltern, 1, "", 0, 0, 100, 20, 10);
    auto* s = new TStatic(&eltern, 2, "Text", 0, 30, 100, 20);
    auto* b = new TButton(&eltern, 3, "OK", 0, 60, 80, 24, true);
    auto* c = new TCheckBox(&eltern, 4, "Haken", 0, 90, 80, 20, nullptr);
    auto* linie = new TEtchedLine(&eltern, 5, 0, 120, 200, 2, SS_ETCHEDHORZ);
    // Only a, b and c get WS_TABSTOP; the static and the line are never in the tab order.
    for (TWindow* k : std::vector<TWindow*>{a, b, c}) {
        k->Attr.Style |= WS_TABSTOP;
    }
    ASSERT_TRUE(eltern.Create());
    eltern.ShowWindow(SW_SHOWNORMAL);
    EXPECT_EQ(GetNextDlgTabItem(eltern, a, false), b);
    EXPECT_EQ(GetNextDlgTabItem(eltern, b, false), c);
    EXPECT_EQ(GetNextDlgTabItem(eltern, c, false), a) << "wraps";
    // Backwards from the first stop wraps round to the last.
    EXPECT_EQ(GetNextDlgTabItem(eltern, a, true), c);
    b->EnableWindow(false);
    EXPECT_EQ(GetNextDlgTabItem(eltern, a, false), c) << "a disabled control is skipped";

    EXPECT_EQ(DialogCode(*a) & DLGC_HASSETSEL, UINT(DLGC_HASSETSEL));
    // b was created with true, which makes it the default push button.
    EXPECT_EQ(DialogCode(*b), UINT(DLGC_BUTTON | DLGC_DEFPUSHBUTTON));
    EXPECT_EQ(DialogCode(*c), UINT(DLGC_BUTTON));
    EXPECT_EQ(DialogCode(*s), UINT(DLGC_STATIC));

    EXPECT_EQ(SteuerFarbenNachricht(*b), UINT(WM_CTLCOLORBTN));
    EXPECT_EQ(SteuerFarbenNachricht(*a), UINT(WM_CTLCOLOREDIT));
    // The parent answers 0 while farbeAntworten is false, so no colours are applied.
    EXPECT_FALSE(SteuerFarbenAnwenden(*s));
    eltern.farbeAntworten = true;
    EXPECT_TRUE(SteuerFarbenAnwenden(*s));
    // The background is the grey that EvCtlColor filled in.
    EXPECT_EQ(static_cast<QWidget*>(s->GetHandle())->palette().color(QPalette::Window),
              QColor(192, 192, 192));

    // Set on the parent, the font reaches its children: both c and a are checked.
    DialogSchriftSetzen(eltern, "Arial", 11);
    EXPECT_EQ(SchriftPixelHoehe(*c), 11);
    EXPECT_EQ(SchriftFamilie(*a), "Arial");
    EXPECT_TRUE(linie->IsWindow());

    QImage img = static_cast<QWidget*>(eltern.GetHandle())->grab().toImage();
    img.save(QString::fromStdString(std::string(KV_TEST_AUSGABE) + "/steuerelemente.png"));
}
