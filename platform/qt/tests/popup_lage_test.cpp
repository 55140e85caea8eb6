// Context menus open at the mouse cursor: a right click on a tree list opens the real menu
// there; a key asks for it below the caret row when the mouse is elsewhere.
#include "platform/baumliste/sfttree.h"
#include "platform/qt/anwendung.h"
#include "platform/qt/dialog.h"
#include "platform/qt/fenster_rahmen.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <cstdlib>

namespace {

const TSteuerVorlage kSteuer[] = {
    {"SftTree/DLL", 130, "", 5, 5, 150, 80, WS_BORDER | WS_TABSTOP | WS_VISIBLE},
};
const TDialogVorlage kVorlage = {
    994, "Menue", 10, 10, 170, 95, "MS Sans Serif", 8, WS_CAPTION, kSteuer, std::size(kSteuer)};

class TMenueDialog : public TDialog {
public:
    TMenueDialog() : TDialog(nullptr, kVorlage) {}
    TSftTree* baum = new TSftTree(this, 130);
    QPoint geoeffnet{-1000, -1000};

protected:
    bool Find(TEreignis& e) override {
        UINT code = HIWORD(e.wParam);
        if (e.msg == WM_COMMAND && LOWORD(e.wParam) == 130 &&
            (code == BLN_KONTEXT_MAUS || code == BLN_KONTEXT_TASTE)) {
            if (e.nurPruefen) {
                return true;
            }
            TMenu menue;
            menue.AppendMenu(MF_STRING, 501, "&Eins");
            menue.AppendMenu(MF_STRING, 502, "&Zwei");
            // The menu on the screen reports where it stands and closes again.
            QTimer::singleShot(0, [this] {
                if (QWidget* p = QApplication::activePopupWidget()) {
                    geoeffnet = p->pos();
                    p->close();
                }
            });
            TrackPopupMenu(menue, TPM_LEFTALIGN | TPM_RIGHTBUTTON, KontextmenuePunkt(*baum), *this);
            return true;
        }
        return TDialog::Find(e);
    }
};

QWidget* WidgetVon(const TWindow& w) {
    return static_cast<QWidget*>(w.GetHandle());
}

bool Nahe(const QPoint& a, const QPoint& b) {
    return std::abs(a.x() - b.x()) <= 2 && std::abs(a.y() - b.y()) <= 2;
}

} // namespace

TEST(PopupLage, RechtsklickOeffnetDasMenueAmMauszeiger) {
    TMenueDialog dlg;
    ASSERT_TRUE(dlg.Create());
    for (const char* t : {"Eins", "Zwei", "Drei", "Vier"}) {
        dlg.baum->SendMessage(BLM_ZEILE_ANHAENGEN, 0, LPARAM(t));
    }
    dlg.ShowWindow(SW_SHOW);
    QApplication::processEvents();
    TRect r;
    ASSERT_TRUE(dlg.baum->ZellRechteck(2, 0, r));
    QPoint innen(r.left + 17, r.top + 3);
    QWidget* w = WidgetVon(*dlg.baum);
    QTest::mouseMove(w, innen);
    QPoint maus = QCursor::pos();
    ASSERT_TRUE(Nahe(maus, w->mapToGlobal(innen)));
    QTest::mouseClick(w, Qt::RightButton, {}, innen);
    EXPECT_EQ(dlg.baum->Auswahl(), 2);
    EXPECT_TRUE(Nahe(dlg.geoeffnet, maus)) << dlg.geoeffnet.x() << "," << dlg.geoeffnet.y();
    EXPECT_EQ(LetztePopupLage(), TPoint(maus.x(), maus.y()));

    // Shift+F10 with the mouse outside the list: below the middle of the caret row.
    QCursor::setPos(w->mapToGlobal(QPoint(-50, -50)));
    QTest::keyClick(w, Qt::Key_F10, Qt::ShiftModifier);
    QPoint unter = w->mapToGlobal(QPoint(r.left + r.Width() / 2, r.bottom));
    EXPECT_TRUE(Nahe(dlg.geoeffnet, unter)) << dlg.geoeffnet.x() << "," << dlg.geoeffnet.y();
}
