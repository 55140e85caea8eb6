// The preview frame over a test document: its panes, their layout, the bar's states along the
// page range, the modal run, and what the panes show.
#include "platform/druck/tests/druck_test_ausdruck.h"
#include "platform/druck/vorschau.h"
#include "platform/qt/anwendung.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace {

// A document whose page range is the printer's, as the report windows do it: painting a page
// sets the maximum page to the page count.
class TBerichtAusdruck : public TTestAusdruck {
public:
    TBerichtAusdruck(TPrinter& drucker, int seiten, bool bereichSetzen)
        : TTestAusdruck(seiten, TTestAbbildung::Seite, "Druckvorschau"), drucker_(drucker),
          seiten_(seiten), bereichSetzen_(bereichSetzen) {}
    void BeginPrinting() override {
        TTestAusdruck::BeginPrinting();
        if (bereichSetzen_) {
            drucker_.GetSetup().MinPage = 1;
            drucker_.GetSetup().MaxPage = seiten_;
        }
    }
    bool HasPage(int page) override {
        return page >= drucker_.GetSetup().MinPage && page <= drucker_.GetSetup().MaxPage &&
               TTestAusdruck::HasPage(page);
    }

private:
    TPrinter& drucker_;
    int seiten_;
    bool bereichSetzen_;
};

// The report windows' kind of preview and the diagram windows' kind.
TVorschauArt Bericht() {
    TVorschauArt a;
    a.druckenUndSchliessen = true;
    a.titelleiste = false;
    a.aufteilung = TVorschauArt::NachFenster;
    a.zustandBeimOeffnen = true;
    return a;
}

TVorschauArt Diagramm() {
    return TVorschauArt();
}

class Vorschau : public testing::Test {
protected:
    void SetUp() override {
        mdi.Attr.W = 800;
        mdi.Attr.H = 600;
        ASSERT_TRUE(mdi.Create());
    }
    TVorschauFenster* Oeffnen(int seiten, const TVorschauArt& art, bool bereichSetzen = true) {
        rahmen = std::make_unique<TVorschauFenster>(
            &mdi, drucker, new TBerichtAusdruck(drucker, seiten, bereichSetzen), "Druckvorschau",
            new TLayoutWindow, art);
        EXPECT_TRUE(rahmen->Create());
        return rahmen.get();
    }
    bool Frei(int id) { return rahmen->GetToolBar()->GadgetWithId(id)->GetEnabled(); }
    std::string Text() {
        return static_cast<TTextGadget*>(rahmen->GetToolBar()->GadgetWithId(IDG_SEITENTEXT))
            ->GetText();
    }
    const TPrintDialog::TData& D() { return drucker.GetSetup(); }
    void Speichern(const char* name) {
        QImage bild = static_cast<QWidget*>(rahmen->GetHandle())->grab().toImage();
        ASSERT_TRUE(bild.save(QString::fromStdString(std::string(KV_TEST_AUSGABE) + "/" + name)));
    }

    TWindow mdi{nullptr};
    TPrinter drucker;
    std::unique_ptr<TVorschauFenster> rahmen;
};

} // namespace

// Paging through three pages: the states of previous and next follow the range, two pages
// on the last page move back one, and the bar names the pages shown.
TEST_F(Vorschau, DreiSeitenBlaetternUndZweiSeiten) {
    Oeffnen(3, Bericht());
    EXPECT_EQ(D().MaxPage, 3) << "painting the first page set the range";
    EXPECT_EQ(rahmen->GetFirstPage()->GetPageNumber(), 1);
    EXPECT_EQ(rahmen->GetSecondPage(), nullptr);
    EXPECT_FALSE(Frei(CM_PREVPAGE));
    EXPECT_TRUE(Frei(CM_NEXTPAGE));
    EXPECT_TRUE(Frei(CM_TWOPAGES));
    EXPECT_EQ(Text(), "Seite 1");

    struct Schritt {
        int befehl;
        int von, bis;
        bool zurueck, vor;
        const char* text;
        int zweite; // page in the second pane, -1 for none
    };
    const Schritt schritte[] = {
        {CM_NEXTPAGE, 2, 2, true, true, "Seite 2", -1},
        {CM_NEXTPAGE, 3, 3, true, false, "Seite 3", -1},
        {CM_NEXTPAGE, 3, 3, true, false, "Seite 3", -1},
        {CM_TWOPAGES, 2, 3, true, false, "Seite 2 - 3", 3},
        {CM_PREVPAGE, 1, 2, false, true, "Seite 1 - 2", 2},
        {CM_PREVPAGE, 1, 2, false, true, "Seite 1 - 2", 2},
        {CM_NEXTPAGE, 2, 3, true, false, "Seite 2 - 3", 3},
        {CM_ONEPAGE, 2, 2, true, true, "Seite 2", -1},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(std::to_string(s.befehl) + " -> " + s.text);
        // Pressed as the user does; a disabled button does nothing.
        bool frei = Frei(s.befehl);
        EXPECT_EQ(rahmen->GetToolBar()->Klicken(s.befehl), frei);
        if (!frei) {
            rahmen->SendMessage(WM_COMMAND, s.befehl);
        }
        EXPECT_EQ(D().FromPage, s.von);
        EXPECT_EQ(D().ToPage, s.bis);
        EXPECT_EQ(Frei(CM_PREVPAGE), s.zurueck);
        EXPECT_EQ(Frei(CM_NEXTPAGE), s.vor);
        EXPECT_EQ(Text(), s.text);
        EXPECT_EQ(rahmen->GetFirstPage()->GetPageNumber(), s.von);
        if (s.zweite < 0) {
            EXPECT_EQ(rahmen->GetSecondPage(), nullptr);
        } else {
            ASSERT_NE(rahmen->GetSecondPage(), nullptr);
            EXPECT_EQ(rahmen->GetSecondPage()->GetPageNumber(), s.zweite);
        }
    }
    auto* eins = static_cast<TButtonGadget*>(rahmen->GetToolBar()->GadgetWithId(CM_ONEPAGE));
    auto* zwei = static_cast<TButtonGadget*>(rahmen->GetToolBar()->GadgetWithId(CM_TWOPAGES));
    EXPECT_EQ(eins->GetButtonState(), TButtonGadget::Down);
    EXPECT_EQ(zwei->GetButtonState(), TButtonGadget::Up);
}

// A one-page document: previous and next are off from the start; two pages show page 1 and
// the empty page 0 and the bar still reads "Seite 1". The diagrams' kind opens with next on,
// and pressing it moves nothing and turns it off.
TEST_F(Vorschau, EineSeite) {
    Oeffnen(1, Bericht());
    EXPECT_FALSE(Frei(CM_PREVPAGE));
    EXPECT_FALSE(Frei(CM_NEXTPAGE));
    rahmen->GetToolBar()->Klicken(CM_TWOPAGES);
    ASSERT_NE(rahmen->GetSecondPage(), nullptr);
    EXPECT_EQ(rahmen->GetSecondPage()->GetPageNumber(), 0);
    EXPECT_EQ(D().FromPage, 1);
    EXPECT_EQ(D().ToPage, 1);
    EXPECT_EQ(Text(), "Seite 1");
    Speichern("vorschau_eine_seite_zwei_felder.png");

    rahmen.reset();
    Oeffnen(1, Diagramm(), false);
    EXPECT_FALSE(Frei(CM_PREVPAGE));
    EXPECT_TRUE(Frei(CM_NEXTPAGE));
    EXPECT_TRUE(rahmen->GetToolBar()->Klicken(CM_NEXTPAGE));
    EXPECT_FALSE(Frei(CM_NEXTPAGE));
    EXPECT_EQ(D().FromPage, 1);
    EXPECT_EQ(Text(), "Seite 1");
}

// The pane's place: an upright page spans the client's height less 15 above and below with
// the page's shape; the second pane sits 30 to the right with the same top, width and bottom.
// A wide page spans the width and turns the two-page button off.
TEST_F(Vorschau, LayoutHochUndQuer) {
    Oeffnen(3, Diagramm());
    TLayoutWindow* c = rahmen->GetLayoutClient();
    TRect client = c->GetClientRect();
    ASSERT_GT(client.Height(), 400);
    TSize e = rahmen->GetPageExtent();
    TRect p1 = c->Platz(*rahmen->GetFirstPage());
    EXPECT_EQ(p1.left, 15);
    EXPECT_EQ(p1.top, 15);
    EXPECT_EQ(p1.bottom, client.Height() - 15);
    EXPECT_EQ(p1.Width(), p1.Height() * (e.cx * 95 / e.cy) / 100);
    rahmen->GetToolBar()->Klicken(CM_TWOPAGES);
    TRect p2 = c->Platz(*rahmen->GetSecondPage());
    EXPECT_EQ(p2.left, p1.right + 30);
    EXPECT_EQ(p2.top, p1.top);
    EXPECT_EQ(p2.Width(), p1.Width());
    EXPECT_EQ(p2.bottom, p1.bottom);
    Speichern("vorschau_zwei_seiten.png");

    // The report kind compares the client's shape with the page's: an upright page in a
    // client a little flatter than square still fits.
    rahmen.reset();
    Oeffnen(3, Bericht());
    client = rahmen->GetLayoutClient()->GetClientRect();
    ASSERT_GT(client.Height() * 100, client.Width() * 70);
    p1 = rahmen->GetLayoutClient()->Platz(*rahmen->GetFirstPage());
    EXPECT_EQ(p1.bottom, client.Height() - 15);
    EXPECT_LT(p1.right, client.Width());
    EXPECT_EQ(p1.Width(), p1.Height() * (e.cx * 95 / e.cy) / 100);

    rahmen.reset();
    drucker.GetSetup().Orientation = DMORIENT_LANDSCAPE;
    for (const TVorschauArt& art : {Diagramm(), Bericht()}) {
        Oeffnen(3, art);
        TRect client = rahmen->GetLayoutClient()->GetClientRect();
        TSize q = rahmen->GetPageExtent();
        ASSERT_GT(q.cx, q.cy);
        EXPECT_FALSE(Frei(CM_TWOPAGES));
        EXPECT_FALSE(rahmen->GetToolBar()->Klicken(CM_TWOPAGES));
        EXPECT_EQ(rahmen->GetSecondPage(), nullptr);
        TRect p = rahmen->GetLayoutClient()->Platz(*rahmen->GetFirstPage());
        EXPECT_EQ(p.left, 15);
        // The client is flatter than the page across: both kinds fill its width.
        EXPECT_EQ(p.right, client.Width() - 15);
        int prozent =
            art.aufteilung == TVorschauArt::NachSeite ? q.cy * 100 / q.cx : q.cy * 95 / q.cx;
        EXPECT_EQ(p.Height(), p.Width() * prozent / 100);
        rahmen.reset();
    }
    Oeffnen(3, Bericht());
    Speichern("vorschau_quer.png");
}

// The frame lies over its parent's client area with a pixel to spare on every side.
TEST_F(Vorschau, RahmenUeberdecktDenClientbereich) {
    Oeffnen(2, Diagramm());
    QRect r = static_cast<QWidget*>(rahmen->GetHandle())->geometry();
    TPoint o(0, 0);
    mdi.ClientToScreen(o);
    EXPECT_EQ(r.left(), o.x - 1);
    EXPECT_EQ(r.top(), o.y - 1);
    EXPECT_EQ(r.width(), 802);
    EXPECT_EQ(r.height(), 602);
    EXPECT_EQ(rahmen->Attr.W, 802);
    EXPECT_EQ(rahmen->Attr.H, 602);
}

// The modal run ends by the caption's close with IDCANCEL and by the bar's close and print
// buttons with 2; print first lets the document's window print.
TEST_F(Vorschau, ModalerLaufUndSeinEnde) {
    TApplication app("Vorschau");
    class TDruckendeVorschau : public TVorschauFenster {
    public:
        using TVorschauFenster::TVorschauFenster;
        int gedruckt = 0;

    protected:
        void Drucken() override { ++gedruckt; }
    };
    struct Fall {
        UINT msg;
        WPARAM befehl;
        int code;
        int gedruckt;
    };
    const Fall faelle[] = {
        {WM_CLOSE, 0, IDCANCEL, 0},
        {WM_COMMAND, CM_VORSCHAUENDE, 2, 0},
        {WM_COMMAND, CM_VORSCHAUDRUCK, 2, 1},
    };
    for (const Fall& f : faelle) {
        TDruckendeVorschau v(&mdi, drucker, new TBerichtAusdruck(drucker, 2, true), "Druckvorschau",
                             new TLayoutWindow, Bericht());
        ASSERT_TRUE(v.Create());
        v.PostMessage(f.msg, f.befehl);
        EXPECT_EQ(app.BeginModal(&v), f.code);
        EXPECT_EQ(v.gedruckt, f.gedruckt);
        EXPECT_TRUE(v.IsWindow()) << "the caller destroys the frame";
        v.Destroy(0);
    }
}

// A pane shows its page as printed: text on the page, an empty white page for page 0 and for
// a page the document does not have.
TEST_F(Vorschau, SeitenbildZeigtDieSeite) {
    Oeffnen(3, Bericht());
    auto dunkle = [](const TBitmap& b) {
        int n = 0;
        for (COLORREF c : b.Pixel()) {
            n += GetRValue(c) < 128;
        }
        return n;
    };
    TPreviewPage* p = rahmen->GetFirstPage();
    TBitmap seite = p->Seitenbild(TSize(297, 420));
    EXPECT_GT(dunkle(seite), 100);
    p->SetPageNumber(0);
    EXPECT_EQ(dunkle(p->Seitenbild(TSize(297, 420))), 0);
    p->SetPageNumber(4);
    EXPECT_EQ(dunkle(p->Seitenbild(TSize(297, 420))), 0);
}
