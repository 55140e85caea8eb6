#include "platform/qt/aktivierung.h"

#include "platform/qt/fenster_rahmen.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace {

QMdiSubWindow* KindVon(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (auto* s = qobject_cast<QMdiSubWindow*>(w)) {
            return s;
        }
    }
    return nullptr;
}

} // namespace

TAktivesFenster::TAktivesFenster(QWidget* besitzer) {
    QWidget* fokus = QApplication::focusWidget();
    kind_ = KindVon(besitzer);
    if (!kind_) {
        kind_ = KindVon(fokus);
    }
    if (fokus && (!kind_ || kind_->isAncestorOf(fokus))) {
        fokus_ = fokus;
    }
    if (kind_ && kind_->mdiArea()) {
        kinderVorher_ = kind_->mdiArea()->subWindowList();
    }
}

void TAktivesFenster::Wiederherstellen() {
    if (!kind_ || !kind_->mdiArea()) {
        return;
    }
    for (QMdiSubWindow* k : kind_->mdiArea()->subWindowList()) {
        if (!kinderVorher_.contains(k)) {
            return;
        }
    }
    if (kind_->isVisible()) {
        if (auto* k = dynamic_cast<TMDIChild*>(TWindow::GetWindowPtr(kind_.data()))) {
            k->Aktivieren();
        } else {
            kind_->mdiArea()->setActiveSubWindow(kind_);
        }
    }
    if (fokus_ && fokus_->isVisible() && fokus_->isEnabled()) {
        fokus_->setFocus(Qt::OtherFocusReason);
    }
}
