// The selection notifications of list box, combo box and tree list go out after the control
// shows the user's choice: a handler that reads the selection reads the new one.
#include "platform/baumliste/sfttree.h"
#include "platform/qt/anwendung.h"
#include "platform/qt/dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const TSteuerVorlage kSteuer[] = {
    {"LISTBOX", 110, "", 5, 5, 60, 80, LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_VISIBLE},
    {"COMBOBOX", 120, "", 70, 5, 80, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {"SftTree/DLL", 130, "", 155, 5, 100, 80, WS_BORDER | WS_TABSTOP | WS_VISIBLE},
};
const TDialogVorlage kVorlage = {
    993, "Auswahl", 0, 0, 260, 90, "MS Sans Serif", 8, WS_CAPTION, kSteuer, std::size(kSteuer)};

// Each selection notification with the selection its control reports at that moment.
struct TGelesen {
    int id;
    UINT code;
    int auswahl;
    bool operator==(const TGelesen& o) const {
        return id == o.id && code == o.code && auswahl == o.auswahl;
    }
};

std::ostream& operator<<(std::ostream& os, const TGelesen& g) {
    return os << "(" << g.id << ", " << g.code << ", " << g.auswahl << ")";
}

class TLeseDialog : public TDialog {
public:
    TLeseDialog() : TDialog(nullptr, kVorlage) {}
    std::vector<TGelesen> gelesen;
    TListBox* liste = new TListBox(this, 110);
    TComboBox* kombi = new TComboBox(this, 120);
    TSftTree* baum = new TSftTree(this, 130);

protected:
    bool Find(TEreignis& e) override {
        if (e.msg == WM_COMMAND && e.lParam != 0 && HIWORD(e.wParam) != 0) {
            if (e.nurPruefen) {
                return true;
            }
            int id = LOWORD(e.wParam);
            int auswahl = id == 110   ? liste->GetSelIndex()
                          : id == 120 ? kombi->GetSelIndex()
                                      : baum->Auswahl();
            UINT code = HIWORD(e.wParam);
            if (id == 130 ? code == BLN_AUSWAHL : code == LBN_SELCHANGE) {
                gelesen.push_back({id, code, auswahl});
            }
            return true;
        }
        return TDialog::Find(e);
    }
};

QWidget* WidgetVon(const TWindow& w) {
    return static_cast<QWidget*>(w.GetHandle());
}

void Verarbeiten() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
    }
}

struct TAufbau {
    TLeseDialog dlg;
    TAufbau() {
        EXPECT_TRUE(dlg.Create());
        for (const char* t : {"Gruppe 1", "Gruppe 2", "Gruppe 3", "Gruppe 4", "Gruppe 5"}) {
            dlg.liste->AddString(t);
            dlg.kombi->AddString(t);
            dlg.baum->SendMessage(BLM_ZEILE_ANHAENGEN, 0, LPARAM(t));
        }
        dlg.liste->SetSelIndex(4);
        dlg.kombi->SetSelIndex(4);
        dlg.baum->AuswahlSetzen(4, true);
        dlg.ShowWindow(SW_SHOW);
        Verarbeiten();
        dlg.gelesen.clear();
    }
};

// The middle of the row of a list view: list box, tree list or a combo box's dropped list.
QPoint ZeileMitte(QAbstractItemView* v, int zeile) {
    return v->visualRect(v->model()->index(zeile, 0)).center();
}

void ListeKlicken(TLeseDialog& d, int zeile) {
    auto* l = static_cast<QListWidget*>(WidgetVon(*d.liste));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, ZeileMitte(l, zeile));
}

void KombiKlicken(TLeseDialog& d, int zeile) {
    auto* c = static_cast<QComboBox*>(WidgetVon(*d.kombi));
    // Opened by key: a release soon after a press that opened the list is taken as part of
    // that press, as on the screen.
    QTest::keyClick(c, Qt::Key_F4);
    Verarbeiten();
    ASSERT_TRUE(c->view()->isVisible());
    QWidget* vp = c->view()->viewport();
    QPoint p = ZeileMitte(c->view(), zeile);
    QTest::mousePress(vp, Qt::LeftButton, {}, p);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, p);
    Verarbeiten();
}

void BaumKlicken(TLeseDialog& d, int zeile) {
    TRect r;
    ASSERT_TRUE(d.baum->ZellRechteck(zeile, 0, r));
    QTest::mouseClick(WidgetVon(*d.baum), Qt::LeftButton, {},
                      QPoint(r.left + 10, (r.top + r.bottom) / 2));
}

} // namespace

// Clicks and arrow keys on every kind of list: one notification per change, and the
// selection read inside it is the row the user chose.
TEST(AuswahlMeldung, KlickUndPfeiltasteTabelle) {
    struct TFall {
        const char* name;
        int id;
        UINT code;
        void (*klick)(TLeseDialog&, int);
    };
    const TFall faelle[] = {
        {"Listenfeld", 110, LBN_SELCHANGE, ListeKlicken},
        {"Kombinationsfeld", 120, CBN_SELCHANGE, KombiKlicken},
        {"Baumliste", 130, BLN_AUSWAHL, BaumKlicken},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TAufbau a;
        TLeseDialog& d = a.dlg;
        TWindow* steuer = d.ChildWithId(f.id);
        ASSERT_NE(steuer, nullptr);

        // A click on row 1 while row 4 is selected.
        f.klick(d, 1);
        EXPECT_EQ(d.gelesen, (std::vector<TGelesen>{{f.id, f.code, 1}}));

        // Arrow keys down and up from there, with the focus in the control.
        d.gelesen.clear();
        QWidget* w = WidgetVon(*steuer);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Down);
        QTest::keyClick(w, Qt::Key_Down);
        QTest::keyClick(w, Qt::Key_Up);
        Verarbeiten();
        EXPECT_EQ(d.gelesen,
                  (std::vector<TGelesen>{{f.id, f.code, 2}, {f.id, f.code, 3}, {f.id, f.code, 2}}));

        // A click on the row already chosen changes nothing and reads the same row.
        d.gelesen.clear();
        f.klick(d, 2);
        for (const auto& g : d.gelesen) {
            EXPECT_EQ(g.auswahl, 2);
        }
    }
}
