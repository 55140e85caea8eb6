// The project window's layout: at the design size every control sits at its converted
// template rectangle; more room makes the trees grow and moves the buttons and the right-hand
// panel; the window cannot be made smaller than the design size. The window is rendered to a
// picture with the sample project open.
#include "main/shell/tests/projekt_umgebung.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

QRect Lage(TProjektDialog& d, int id) {
    TWindow* st = d.GetDlgItem(id);
    return st ? static_cast<QWidget*>(st->GetHandle())->geometry() : QRect();
}

QRect Umgerechnet(const TProjektDialog& d, const TRect& vorlage) {
    TRect r = vorlage;
    d.MapDialogRect(r);
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// The drop-down list of defects, once filled, is one line high while closed: its place and
// width follow the layout, its height is the closed box's.
QRect OhneListenhoehe(const QRect& r, int id) {
    return id == IDC_ZUSATZANFORDERUNG ? QRect(r.topLeft(), QSize(r.width(), 0)) : r;
}

class TSchrift {
public:
    explicit TSchrift(int hoehe) { BildschirmSetzen(1024, 768, hoehe); }
    ~TSchrift() { BildschirmSetzen(1024, 768, 16); }
};

} // namespace

TEST(ProjektfensterLayout, EntwurfsgroesseLaesstVorlagenrechtecke) {
    for (auto [hoehe, w, h, entwurf] :
         {std::tuple{20, 1042, 568, QSize(1050, 600)}, std::tuple{16, 772, 453, QSize(780, 480)}}) {
        TSchrift schrift(hoehe);
        TShellUmgebung u;
        TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
        TProjektDialog* d = OffenerDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Layout()[0], TRect(0, 0, entwurf.width(), entwurf.height()));
        d->LayoutAnpassen(TSize(w, h));
        for (const TLayoutEintrag& e : kProjektLayout) {
            QRect erwartet = Umgerechnet(*d, e.vorlage);
            // Without a list of defects the line above it reaches down to the button beside
            // the verdict.
            if (e.id == 205 && !d->Ergebnisse().listeSichtbar) {
                const QRect knopf = Umgerechnet(*d, {469, 232, 513, 248});
                erwartet.setHeight(knopf.top() - 1 - erwartet.top());
            }
            EXPECT_EQ(OhneListenhoehe(Lage(*d, e.id), e.id), OhneListenhoehe(erwartet, e.id))
                << e.id << " " << hoehe;
        }
        // The minimum tracking size of the window is the design size.
        EXPECT_EQ(static_cast<QWidget*>(OffenesFenster()->GetHandle())->minimumSize(), entwurf);
    }
}

// An odd extra height: the upper tree grows by the half rounded down, the envelope tree moves
// down by that half, its buttons by the whole; the right-hand panel moves right.
TEST(ProjektfensterLayout, MehrPlatzVerteilt) {
    TSchrift schrift(20);
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    TProjektDialog* d = OffenerDialog();
    ASSERT_NE(d, nullptr);
    const int W = 100;
    const int H = 41;
    // The size message of the dialog lays it out.
    static_cast<QWidget*>(d->GetHandle())->resize(1042 + W, 568 + H);
    TApplication::PumpWaitingMessages();
    d->LayoutAnpassen(TSize(1042 + W, 568 + H));
    QRect oben = Umgerechnet(*d, {4, 4, 313, 134});
    EXPECT_EQ(Lage(*d, IDC_AUFBAUBAUM), oben.adjusted(0, 0, W, 20));
    QRect unten = Umgerechnet(*d, {4, 156, 313, 254});
    EXPECT_EQ(Lage(*d, IDC_HUELLBAUM), unten.adjusted(0, 20, W, 40));
    EXPECT_EQ(Lage(*d, 107), Umgerechnet(*d, {58, 136, 92, 152}).translated(0, 20));
    EXPECT_EQ(Lage(*d, 114), Umgerechnet(*d, {194, 256, 282, 272}).translated(0, H));
    EXPECT_EQ(Lage(*d, 160), Umgerechnet(*d, {469, 6, 513, 22}).translated(W, 0));
    EXPECT_EQ(OhneListenhoehe(Lage(*d, IDC_ZUSATZANFORDERUNG), IDC_ZUSATZANFORDERUNG),
              OhneListenhoehe(Umgerechnet(*d, {318, 213, 515, 268}).translated(W, 0),
                              IDC_ZUSATZANFORDERUNG));
    EXPECT_EQ(LayoutRechteck(TRect(0, 0, 10, 10), TMitgang::UntereKnoepfe, 1042, 569, true),
              TRect(0, 1, 10, 11));
    EXPECT_EQ(LayoutRechteck(TRect(0, 0, 10, 10), TMitgang::ObererBaum, 1042, 569, true),
              TRect(0, 0, 10, 10));
}

TEST(ProjektfensterLayout, BildMitBeispielprojekt) {
    TShellUmgebung u;
    TGestarteteShell shell(BeispielProjekt());
    ASSERT_NE(OffenesFenster(), nullptr);
    auto* rahmen = static_cast<QWidget*>(shell.Rahmen().GetHandle());
    rahmen->resize(1024, 740);
    OffenesFenster()->MoveWindow(TRect(0, 0, 900, 560));
    TApplication::PumpWaitingMessages();
    QImage bild = rahmen->grab().toImage();
    EXPECT_TRUE(bild.save(QString::fromUtf8(KV_TEST_AUSGABE "/viruzo_projektfenster.png")));
    QImage dialog = static_cast<QWidget*>(OffenerDialog()->GetHandle())->grab().toImage();
    EXPECT_TRUE(dialog.save(QString::fromUtf8(KV_TEST_AUSGABE "/viruzo_projektdialog.png")));
}
