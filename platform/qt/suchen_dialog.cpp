#include "platform/qt/suchen_dialog.h"

#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/qt/fenster.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/steuer.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

struct TSuchenDialog::Impl {
    QPointer<QDialog> dialog;
    QLineEdit* suchen = nullptr;
    QLineEdit* ersetzen = nullptr;
    QCheckBox* wort = nullptr;
    QCheckBox* gross = nullptr;
    QRadioButton* auf = nullptr;
    QRadioButton* ab = nullptr;
    std::vector<QPushButton*> knoepfe;
};

namespace {
QString T(const char* utf8) {
    return QString::fromUtf8(utf8);
}
} // namespace

TSuchenDialog::TSuchenDialog(TWindow* eltern, TEdit& edit, TSuchdaten& daten, bool ersetzen)
    : impl_(std::make_unique<Impl>()), edit_(edit), daten_(daten), ersetzen_(ersetzen) {
    QWidget* e =
        eltern && eltern->IsWindow() ? static_cast<QWidget*>(eltern->GetHandle()) : nullptr;
    auto* d = new QDialog(e, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    impl_->dialog = d;
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    d->setModal(false);
    d->setWindowTitle(T(ersetzen ? "Ersetzen" : "Suchen"));
    auto* felder = new QGridLayout;
    impl_->suchen = new QLineEdit(ZuQString(daten.Suchen.c_str()));
    impl_->suchen->setMaxLength(80);
    auto* l1 = new QLabel(T("Suchen &nach:"));
    l1->setBuddy(impl_->suchen);
    felder->addWidget(l1, 0, 0);
    felder->addWidget(impl_->suchen, 0, 1);
    if (ersetzen) {
        impl_->ersetzen = new QLineEdit(ZuQString(daten.Ersetzen.c_str()));
        impl_->ersetzen->setMaxLength(80);
        auto* l2 = new QLabel(T("Ersetzen &durch:"));
        l2->setBuddy(impl_->ersetzen);
        felder->addWidget(l2, 1, 0);
        felder->addWidget(impl_->ersetzen, 1, 1);
    }
    impl_->wort = new QCheckBox(T("Nur ganzes &Wort suchen"));
    impl_->wort->setChecked(daten.GanzesWort);
    impl_->gross = new QCheckBox(T("&Groß-/Kleinschreibung"));
    impl_->gross->setChecked(daten.GrossKlein);
    auto* links = new QVBoxLayout;
    links->addLayout(felder);
    auto* schalter = new QHBoxLayout;
    auto* optionen = new QVBoxLayout;
    optionen->addWidget(impl_->wort);
    optionen->addWidget(impl_->gross);
    schalter->addLayout(optionen);
    if (!ersetzen) {
        auto* richtung = new QGroupBox(T("Richtung"));
        auto* r = new QHBoxLayout(richtung);
        impl_->auf = new QRadioButton(T("&Aufwärts"));
        impl_->ab = new QRadioButton(T("A&bwärts"));
        (daten.Abwaerts ? impl_->ab : impl_->auf)->setChecked(true);
        r->addWidget(impl_->auf);
        r->addWidget(impl_->ab);
        schalter->addWidget(richtung);
    }
    links->addLayout(schalter);
    auto* rechts = new QVBoxLayout;
    auto knopf = [&](const char* text, auto wirkung) {
        auto* b = new QPushButton(T(text));
        QObject::connect(b, &QPushButton::clicked, d, wirkung);
        rechts->addWidget(b);
        impl_->knoepfe.push_back(b);
        return b;
    };
    knopf("&Weitersuchen", [this] { Weitersuchen(); })->setDefault(true);
    if (ersetzen) {
        knopf("&Ersetzen", [this] { Ersetzen(); });
        knopf("&Alle ersetzen", [this] { AlleErsetzen(); });
    }
    knopf("Abbrechen", [this] { Abbrechen(); });
    rechts->addStretch();
    auto* ganz = new QHBoxLayout(d);
    ganz->addLayout(links);
    ganz->addLayout(rechts);
    auto folgen = [this] {
        daten_.Suchen = AusQString(impl_->suchen->text());
        if (impl_->ersetzen) {
            daten_.Ersetzen = AusQString(impl_->ersetzen->text());
        }
        daten_.GanzesWort = impl_->wort->isChecked();
        daten_.GrossKlein = impl_->gross->isChecked();
        if (impl_->ab) {
            daten_.Abwaerts = impl_->ab->isChecked();
        }
        // Without a search text there is nothing to find.
        for (QPushButton* b : impl_->knoepfe) {
            if (b->text() != T("Abbrechen")) {
                b->setEnabled(!impl_->suchen->text().isEmpty());
            }
        }
    };
    QObject::connect(impl_->suchen, &QLineEdit::textChanged, d, folgen);
    if (impl_->ersetzen) {
        QObject::connect(impl_->ersetzen, &QLineEdit::textChanged, d, folgen);
    }
    QObject::connect(impl_->wort, &QCheckBox::toggled, d, folgen);
    QObject::connect(impl_->gross, &QCheckBox::toggled, d, folgen);
    if (impl_->ab) {
        QObject::connect(impl_->ab, &QRadioButton::toggled, d, folgen);
    }
    folgen();
}

TSuchenDialog::~TSuchenDialog() {
    delete impl_->dialog.data();
}

void TSuchenDialog::Zeigen() {
    if (impl_->dialog) {
        impl_->dialog->show();
        impl_->dialog->raise();
        impl_->suchen->selectAll();
        impl_->suchen->setFocus();
    }
}

bool TSuchenDialog::Sichtbar() const {
    return impl_->dialog && impl_->dialog->isVisible();
}

std::string TSuchenDialog::Titel() const {
    return impl_->dialog ? AusQString(impl_->dialog->windowTitle()) : std::string();
}

void TSuchenDialog::SuchtextSetzen(const std::string& text) {
    impl_->suchen->setText(ZuQString(text.c_str()));
}

void TSuchenDialog::ErsatztextSetzen(const std::string& text) {
    if (impl_->ersetzen) {
        impl_->ersetzen->setText(ZuQString(text.c_str()));
    }
}

void TSuchenDialog::RichtungSetzen(bool abwaerts) {
    if (impl_->ab) {
        (abwaerts ? impl_->ab : impl_->auf)->setChecked(true);
    }
}

namespace {
void NichtGefunden(QDialog* d, const std::string& text) {
    const std::string meldung = "\"" + text + "\" " + Utf8NachAnsi("wurde nicht gefunden.");
    MessageBox(static_cast<HWND>(static_cast<void*>(d)), meldung.c_str(),
               d ? AusQString(d->windowTitle()).c_str() : "Suchen", MB_OK | MB_ICONINFORMATION);
}
} // namespace

bool TSuchenDialog::Weitersuchen() {
    const bool gefunden =
        edit_.Suchen(daten_.Suchen, daten_.Abwaerts, daten_.GrossKlein, daten_.GanzesWort);
    if (!gefunden && !daten_.Suchen.empty()) {
        NichtGefunden(impl_->dialog, daten_.Suchen);
    }
    return gefunden;
}

bool TSuchenDialog::Ersetzen() {
    const bool weiter =
        edit_.Ersetzen(daten_.Suchen, daten_.Ersetzen, true, daten_.GrossKlein, daten_.GanzesWort);
    if (!weiter && !daten_.Suchen.empty()) {
        NichtGefunden(impl_->dialog, daten_.Suchen);
    }
    return weiter;
}

int TSuchenDialog::AlleErsetzen() {
    return edit_.AlleErsetzen(daten_.Suchen, daten_.Ersetzen, daten_.GrossKlein, daten_.GanzesWort);
}

void TSuchenDialog::Abbrechen() {
    if (impl_->dialog) {
        impl_->dialog->hide();
    }
}

std::string TSuchenDialog::Knoepfe() const {
    std::string t;
    for (QPushButton* b : impl_->knoepfe) {
        t += (t.empty() ? "" : "|") + AusQString(b->text().remove(QLatin1Char('&')));
    }
    return t;
}
