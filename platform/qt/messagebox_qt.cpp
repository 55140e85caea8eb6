// The window system's modal message box behind the platform's MessageBox.
#include "platform/qt/messagebox_qt.h"

#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/qt/aktivierung.h"
#include "platform/qt/dialog_halter.h"
#include "platform/qt/qt_text.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <vector>

int QtMessageBox(const TMessageBoxAufruf& a) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return MessageBoxStandardAntwort(a.type);
    }
    // Goes with its owner when that is closed meanwhile; then it counts as closed unanswered.
    TDialogHalter<QMessageBox> box(new QMessageBox(static_cast<QWidget*>(a.owner)));
    box->setWindowTitle(ZuQString(a.caption));
    box->setText(ZuQString(a.text));
    switch (a.type & MB_ICONMASK) {
    case MB_ICONSTOP:
        box->setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box->setIcon(QMessageBox::Question);
        break;
    case MB_ICONEXCLAMATION:
        box->setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box->setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    auto knoepfe = MessageBoxKnoepfe(a.type);
    std::vector<std::pair<QPushButton*, int>> zuordnung;
    for (const auto& k : knoepfe) {
        auto rolle = k.id == IDCANCEL ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        zuordnung.emplace_back(box->addButton(QString::fromUtf8(k.text), rolle), k.id);
    }
    std::size_t def = (a.type & MB_DEFMASK) >> 8;
    box->setDefaultButton(zuordnung[def < zuordnung.size() ? def : 0].first);
    TAktivesFenster vorher(static_cast<QWidget*>(a.owner));
    box->exec();
    vorher.Wiederherstellen();
    if (!box) {
        // Gone with its owner window: Cancel where there is one, else No, else the default.
        for (int gesucht : {IDCANCEL, IDNO}) {
            for (const auto& k : knoepfe) {
                if (k.id == gesucht) {
                    return gesucht;
                }
            }
        }
        return MessageBoxStandardAntwort(a.type);
    }
    for (auto& [knopf, id] : zuordnung) {
        if (box->clickedButton() == knopf) {
            return id;
        }
    }
    // Closed with Escape or the title bar: Cancel where there is one, else the
    // default.
    for (auto& [knopf, id] : zuordnung) {
        if (id == IDCANCEL || id == IDNO) {
            return id;
        }
    }
    return zuordnung.front().second;
}

int MessageBoxOhneBildschirm(const TMessageBoxAufruf& a) {
    const int antwort = MessageBoxStandardAntwort(a.type);
    std::fprintf(stderr, "Meldung „%s“: %s\n", AnsiNachUtf8(a.caption).c_str(),
                 AnsiNachUtf8(a.text).c_str());
    std::fflush(stderr);
    return antwort;
}

void DialogOhneBildschirm(const std::string& caption) {
    std::fprintf(stderr, "Dialog „%s“: ohne Bildschirm abgebrochen\n",
                 AnsiNachUtf8(caption).c_str());
    std::fflush(stderr);
}
