/*
 * Connects the program's printing model to Qt. The dialog code converts between
 * TPrintDialog::TData and a QPrinter for the system's print and page-setup dialogs. TPrintDC puts
 * a TDC on either a QPrinter or a QPdfWriter that writes through a QSaveFile. TPrinter::Print runs
 * a TPrintout through the dialog, the device context and a page loop, showing a progress window
 * that can abort the job. Two file-local statics, the dialog hook and the progress threshold, are
 * shared by Execute and Print. A TPrintDC expects StartDoc, then StartPage/EndPage pairs, then
 * EndDoc or AbortDoc, and the mapping helpers save, set and restore a context's mapping mode,
 * origins and extents.
 */
#include "platform/druck/druck.h"
#include "platform/druck/drucker.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/qt/dc_qt.h"
#include "platform/qt/dialog_halter.h"
#include "platform/qt/fenster.h"
#include "platform/qt/qt_text.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// A function-local static, so the hook exists on first use whatever the order of static
// initialisation; it stays empty until SetDruckDialogHaken stores one.
TDruckDialogHaken& DialogHaken() {
    static TDruckDialogHaken haken;
    return haken;
}

// Shared by SetDruckFortschrittSchwelle and the progress lambda in Print; it starts at 1000 ms.
int& FortschrittSchwelle() {
    static int ms = 1000;
    return ms;
}

// True with no application object or on Qt's offscreen platform, where nobody could answer a
// dialog.
bool Offscreen() {
    return !qApp || QGuiApplication::platformName() == QLatin1String("offscreen");
}

// Whether the print dialog is shown to somebody (or answered by a test) rather than passed by.
bool DialogWirdGezeigt() {
    return DialogHaken() || !Offscreen();
}

// Any code other than the three named ones, including unknown values, falls back to A4, so
// PapierAusFormat(Seitenformat(x)) gives back x only for the four known codes.
QPageSize Seitenformat(int papier) {
    switch (papier) {
    case DMPAPER_LETTER:
        return QPageSize(QPageSize::Letter);
    case DMPAPER_A3:
        return QPageSize(QPageSize::A3);
    case DMPAPER_A5:
        return QPageSize(QPageSize::A5);
    default:
        return QPageSize(QPageSize::A4);
    }
}

// The inverse of Seitenformat; a size picked in the system dialog outside these four is stored as
// A4.
int PapierAusFormat(const QPageSize& s) {
    switch (s.id()) {
    case QPageSize::Letter:
        return DMPAPER_LETTER;
    case QPageSize::A3:
        return DMPAPER_A3;
    case QPageSize::A5:
        return DMPAPER_A5;
    default:
        return DMPAPER_A4;
    }
}

// Every value other than DMORIENT_LANDSCAPE, including 0, means portrait.
QPageLayout::Orientation Ausrichtung(int o) {
    return o == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The file a PDF job without a file of its own goes to: the title in the user's documents.
std::string StandardPdfDatei(const std::string& titel) {
    QString name = ZuQString(titel).trimmed();
    static const QString verboten = QStringLiteral("/\\:*?\"<>|");
    // Characters that common file systems reject, and control characters below 32, become '_',
    // e.g. "Bericht 3/4" gives "Bericht 3_4.pdf".
    for (QChar& c : name) {
        if (verboten.contains(c) || c.unicode() < 32) {
            c = QLatin1Char('_');
        }
    }
    // A title that was empty or only whitespace still yields a file name.
    if (name.isEmpty()) {
        name = QStringLiteral("Ausdruck");
    }
    // Falls back to the home directory when the platform reports no documents folder.
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty()) {
        ordner = QDir::homePath();
    }
    return QDir(ordner).filePath(name + QStringLiteral(".pdf")).toStdString();
}

// A Qt printer set from the data, for the system's dialogs.
void DruckerEinstellen(QPrinter& p, const TPrintDialog::TData& d) {
    // For a PDF job the output file name comes from Datei, which is empty when only the device
    // name is kPdfDrucker.
    if (d.IstPdf()) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(d.Datei));
    } else {
        p.setPrinterName(ZuQString(d.DeviceName));
    }
    p.setPageSize(Seitenformat(d.PaperSize));
    p.setPageOrientation(Ausrichtung(d.Orientation));
    // A Copies value of 0 or below is passed as one copy.
    p.setCopyCount(std::max(d.Copies, 1));
}

// Copies the user's choices from the QPrinter back into the data, the reverse of
// DruckerEinstellen.
void DruckerAuslesen(const QPrinter& p, TPrintDialog::TData& d) {
    if (p.outputFormat() == QPrinter::PdfFormat) {
        d.Datei = p.outputFileName().toStdString();
        // A PDF output chosen without a file name falls back to the PDF printer, so IstPdf stays
        // true for the data.
        if (d.Datei.empty()) {
            d.DeviceName = kPdfDrucker;
            d.DriverName = kPdfDrucker;
        }
    } else {
        d.Datei.clear();
        std::string name = AusQString(p.printerName());
        // Choosing a different printer detaches the data from the system default, so
        // StandardPruefen no longer replaces it; choosing the same one leaves Standard as it was.
        if (name != d.DeviceName) {
            d.DeviceName = name;
            d.Standard = false;
        }
    }
    d.PaperSize = PapierAusFormat(p.pageLayout().pageSize());
    d.Orientation = p.pageLayout().orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE
                                                                           : DMORIENT_PORTRAIT;
    d.Copies = std::max(p.copyCount(), 1);
}

} // namespace

// ---- Dialogs ----------------------------------------------------------------------------

int SetDruckFortschrittSchwelle(int ms) {
    // Returns the old value so that a test can restore it afterwards.
    int alt = FortschrittSchwelle();
    FortschrittSchwelle() = ms;
    return alt;
}

TDruckDialogHaken SetDruckDialogHaken(TDruckDialogHaken haken) {
    // The old hook is moved out before the new one is stored, and the caller can put the returned
    // one back.
    TDruckDialogHaken alt = std::move(DialogHaken());
    DialogHaken() = std::move(haken);
    return alt;
}

TPrintDialog::TPrintDialog(TWindow* parent, TData& data) : parent_(parent), data_(data) {}

int TPrintDialog::Execute() {
    // Reset on every run, so a cancelled or set-up run never reports a file chosen in an earlier
    // run.
    dateiBestaetigt_ = false;
    if (DialogHaken()) {
        // Like the system's dialogs, a cancelled one leaves the data as they were.
        TData kopie = data_;
        if (DialogHaken()(kopie) != IDOK) {
            return IDCANCEL;
        }
        data_ = kopie;
        return IDOK;
    }
    // Without a screen nobody can answer: the data stay as they are.
    if (Offscreen()) {
        // A headless Print therefore goes on with the data exactly as set.
        return IDOK;
    }
    // The dialog gets a parent only while the window still exists; otherwise it is top-level.
    QWidget* eltern =
        parent_ && parent_->IsWindow() ? static_cast<QWidget*>(parent_->GetHandle()) : nullptr;
    QPrinter drucker(QPrinter::HighResolution);
    DruckerEinstellen(drucker, data_);
    // The document name is what the system's dialog proposes when the user prints into a file.
    if (!dokumentName_.empty()) {
        drucker.setDocName(QString::fromStdString(dokumentName_));
    }
    // The set-up path returns before any page-range handling, so FromPage, ToPage and the range
    // flags stay untouched.
    if (data_.Flags & PD_PRINTSETUP) {
        TDialogHalter<QPageSetupDialog> dlg(new QPageSetupDialog(&drucker, eltern));
        // A result is taken only when the dialog was accepted and the holder still tests true
        // after exec.
        if (dlg->exec() != QDialog::Accepted || !dlg) {
            return IDCANCEL;
        }
        DruckerAuslesen(drucker, data_);
        return IDOK;
    }
    TDialogHalter<QPrintDialog> dlg(new QPrintDialog(&drucker, eltern));
    QAbstractPrintDialog::PrintDialogOptions opt =
        QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize;
    // A range is offered only when the printout has pages to choose; Print has already clamped
    // FromPage and ToPage into MinPage..MaxPage.
    if (!(data_.Flags & PD_NOPAGENUMS)) {
        opt |= QAbstractPrintDialog::PrintPageRange;
        dlg->setMinMax(data_.MinPage, data_.MaxPage);
        drucker.setFromTo(data_.FromPage, data_.ToPage);
    }
    if (!(data_.Flags & PD_NOSELECTION)) {
        opt |= QAbstractPrintDialog::PrintSelection;
    }
    dlg->setOptions(opt);
    if (dlg->exec() != QDialog::Accepted || !dlg) {
        return IDCANCEL;
    }
    DruckerAuslesen(drucker, data_);
    // Any file name read back counts as chosen in the dialog, and Print then skips its own
    // overwrite question.
    dateiBestaetigt_ = !data_.Datei.empty();
    // Both range flags are cleared, then at most one is set from the dialog's choice; "all pages"
    // leaves both clear.
    data_.Flags &= ~unsigned(PD_PAGENUMS | PD_SELECTION);
    if (dlg->printRange() == QAbstractPrintDialog::PageRange) {
        data_.Flags |= PD_PAGENUMS;
        data_.FromPage = drucker.fromPage();
        data_.ToPage = drucker.toPage();
    } else if (dlg->printRange() == QAbstractPrintDialog::Selection) {
        data_.Flags |= PD_SELECTION;
    }
    return IDOK;
}

// ---- Printer device context -----------------------------------------------------------

namespace {

// Stands in until the device is made.
class TLeerAusgabe : public TDCAusgabe {
public:
    // A 1 x 1 device gives the TDC base an output before the real device exists; anything drawn on
    // it is discarded.
    TSize Geraetegroesse() const override { return TSize(1, 1); }
    void Zeichnen(const TDCZustand&, const TDCPrimitiv&) override {}
};

} // namespace

// ausgabe and geraet are non-owning: the TQtAusgabe owns the device after SeitengeraetUebernehmen
// and the TDC owns the TQtAusgabe. drucker points to the same object as geraet whenever the device
// is a QPrinter.
struct TPrintDC::Impl {
    TQtAusgabe* ausgabe = nullptr;
    QPagedPaintDevice* geraet = nullptr;
    QPrinter* drucker = nullptr; // null for a PDF file
    // A PDF goes to a file beside the target that takes the target's place only when the job
    // ends well: an aborted or failed job leaves no part of a document behind.
    std::unique_ptr<QSaveFile> datei;
    std::string titel;
    // The whole sheet in device pixels, from the page layout's full rectangle.
    TSize papier;
    // Offset of the printable area from the sheet's top-left corner, in device pixels.
    TPoint versatz;
    // True from a successful StartDoc until EndDoc or AbortDoc; the destructor ends the document
    // while it is set.
    bool begonnen = false;
};

// The device is built first, then the TQtAusgabe that paints on it, and only at the end does that
// output replace the placeholder.
TPrintDC::TPrintDC(const TPrintDialog::TData& data, int aufloesung)
    : TDC(std::make_unique<TLeerAusgabe>()), impl_(std::make_unique<Impl>()) {
    std::unique_ptr<QPagedPaintDevice> geraet;
    QPageLayout layout(Seitenformat(data.PaperSize), Ausrichtung(data.Orientation), QMarginsF(),
                       QPageLayout::Millimeter);
    int dpi = aufloesung;
    if (data.IstPdf()) {
        // A PDF context without a file name writes "Ausdruck.pdf" into the documents folder; Print
        // always passes the file it resolved.
        std::string datei = data.Datei.empty() ? StandardPdfDatei("Ausdruck") : data.Datei;
        impl_->datei = std::make_unique<QSaveFile>(QString::fromStdString(datei));
        auto w = std::make_unique<QPdfWriter>(impl_->datei.get());
        w->setResolution(aufloesung);
        // A negative margin counts as 0, and the minimum margins are cleared first so that margins
        // down to zero are accepted.
        double r = std::max(data.RandMM, 0.0);
        layout.setMinimumMargins(QMarginsF());
        layout.setMargins(QMarginsF(r, r, r, r));
        w->setPageLayout(layout);
        w->setCreator(QStringLiteral("Druck"));
        geraet = std::move(w);
    } else {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setPrinterName(ZuQString(data.DeviceName));
        // With full-page mode off, device coordinates start at the printable area, as TPrintDC
        // promises.
        p->setFullPage(false);
        p->setPageSize(layout.pageSize());
        p->setPageOrientation(layout.orientation());
        dpi = p->resolution();
        impl_->drucker = p.get();
        geraet = std::move(p);
    }
    QPageLayout l = geraet->pageLayout();
    // E.g. A4 portrait at 600 dpi: 210 x 297 mm gives about 4961 x 7016 pixels; with 10 mm margins
    // the printable area starts about 236 pixels in on each axis.
    QRect ganz = l.fullRectPixels(dpi);
    QRect druck = l.paintRectPixels(dpi);
    impl_->papier = TSize(ganz.width(), ganz.height());
    impl_->versatz = TPoint(druck.left() - ganz.left(), druck.top() - ganz.top());
    impl_->geraet = geraet.get();
    auto a =
        std::make_unique<TQtAusgabe>(nullptr, TSize(geraet->width(), geraet->height()), dpi, false);
    // The unique_ptr is empty after this move, which is why impl_->geraet was taken before it.
    a->SeitengeraetUebernehmen(std::move(geraet));
    impl_->ausgabe = a.get();
    // From here on, drawing on this context reaches the real device.
    AusgabeErsetzen(std::move(a));
}

TPrintDC::~TPrintDC() {
    // A context destroyed in the middle of a job finishes the document instead of dropping it, so
    // a PDF is still committed.
    if (impl_->begonnen) {
        EndDoc();
    }
    // The writer goes before the file it writes into.
    AusgabeErsetzen(std::make_unique<TLeerAusgabe>());
}

bool TPrintDC::Ok() const {
    // A PDF context is usable once its device exists; a printer context also needs
    // QPrinter::isValid, which an unknown printer name can fail.
    return impl_->geraet && (!impl_->drucker || impl_->drucker->isValid());
}

int TPrintDC::StartDoc(const char* titel) {
    // A second StartDoc without EndDoc, or a context that is not Ok, fails.
    if (impl_->begonnen || !Ok()) {
        return SP_ERROR;
    }
    impl_->titel = titel ? titel : "";
    // The save file is opened on the first StartDoc; if that fails, SP_ERROR comes before anything
    // is drawn.
    if (impl_->datei && !impl_->datei->isOpen() && !impl_->datei->open(QIODevice::WriteOnly)) {
        return SP_ERROR;
    }
    // The title goes into the PDF's metadata or becomes the printer job's name.
    if (auto* w = dynamic_cast<QPdfWriter*>(impl_->geraet)) {
        w->setTitle(ZuQString(impl_->titel));
    } else if (impl_->drucker) {
        impl_->drucker->setDocName(ZuQString(impl_->titel));
    }
    // The output's painter must be active; a device that could not begin painting fails here,
    // before begonnen is set.
    QPainter* p = impl_->ausgabe->Painter();
    if (!p || !p->isActive()) {
        return SP_ERROR;
    }
    impl_->begonnen = true;
    return 1;
}

int TPrintDC::StartPage() {
    // StartPage fails without a started document or while a page is still open.
    if (!impl_->begonnen || seiteOffen_) {
        return SP_ERROR;
    }
    // The first page is there from the start; every further one is begun here.
    if (seiten_ > 0 && !impl_->geraet->newPage()) {
        return SP_ERROR;
    }
    seiteOffen_ = true;
    return 1;
}

int TPrintDC::EndPage() {
    if (!seiteOffen_) {
        return SP_ERROR;
    }
    // seiten_ counts only finished pages; StartPage uses it to tell the first page, which needs no
    // newPage, from later ones.
    seiteOffen_ = false;
    ++seiten_;
    return 1;
}

int TPrintDC::EndDoc() {
    if (!impl_->begonnen) {
        return SP_ERROR;
    }
    // Cleared first, so the destructor does not end the document again even when ending fails.
    impl_->begonnen = false;
    QPainter* p = impl_->ausgabe->Painter();
    // p->end() runs only on an active painter; its result decides whether the PDF replaces its
    // target.
    bool ok = p && p->isActive() && p->end();
    impl_->ausgabe->Beenden();
    if (impl_->datei) {
        // After cancelWriting, commit discards the temporary file and returns false, so a failed
        // job leaves an existing file as it was; ok needs both painting and commit to succeed.
        if (!ok) {
            impl_->datei->cancelWriting();
        }
        ok = impl_->datei->commit() && ok;
    }
    return ok ? 1 : SP_ERROR;
}

int TPrintDC::AbortDoc() {
    if (!impl_->begonnen) {
        return SP_ERROR;
    }
    // A printer drops the queued job; a PDF's temporary file is discarded by commit after
    // cancelWriting. The result is 1 either way.
    if (impl_->drucker) {
        impl_->drucker->abort();
    }
    impl_->begonnen = false;
    impl_->ausgabe->Beenden();
    if (impl_->datei) {
        impl_->datei->cancelWriting();
        impl_->datei->commit();
    }
    return 1;
}

TSize TPrintDC::Papiergroesse() const {
    return impl_->papier;
}

TPoint TPrintDC::Druckbereichversatz() const {
    return impl_->versatz;
}

// ---- Printout -------------------------------------------------------------------------

TPrintout::TPrintout(const char* title) : title_(title ? title : "") {}

TPrintout::~TPrintout() = default;

// Print calls this once with the context before the first page and once with nullptr after
// EndPrinting, because its context is local to Print.
void TPrintout::SetPrintParams(TDC* dc, TSize pageSize) {
    DC = dc;
    PageSize = pageSize;
}

// The default describes one page with no selection to choose; printouts with more pages override
// it.
void TPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
    minPage = 1;
    maxPage = 1;
    selFromPage = selToPage = 0;
}

void TPrintout::BeginPrinting() {}
void TPrintout::BeginDocument(int, int, unsigned) {}

// By default only page 1 exists, so an unoverridden printout prints exactly one page.
bool TPrintout::HasPage(int page) {
    return page == 1;
}

void TPrintout::PrintPage(int, TRect&, unsigned) {}
void TPrintout::EndDocument() {}
void TPrintout::EndPrinting() {}

// ---- Printer --------------------------------------------------------------------------

namespace {

// The window that shows a long job's progress and lets the user stop it between pages. It is
// modal while it shows, so that nothing else of the program runs while the job lets events
// through; closing it or Escape stops the job as "Abbrechen" does.
class TAbbruchDialog : public QDialog {
public:
    // A page count of 0 means the total is unknown: the bar is hidden and the label shows only the
    // page number.
    TAbbruchDialog(QWidget* eltern, const std::string& titel, TPrinter& drucker, int seiten)
        : QDialog(eltern), drucker_(drucker), seiten_(seiten) {
        setObjectName(QStringLiteral("Druckfortschritt"));
        setWindowTitle(QStringLiteral("Drucken"));
        setModal(true);
        auto* l = new QVBoxLayout(this);
        auto* dok = new QLabel(QStringLiteral("„%1“ wird gedruckt.").arg(ZuQString(titel)), this);
        seite_ = new QLabel(this);
        seite_->setObjectName(QStringLiteral("seite"));
        balken_ = new QProgressBar(this);
        balken_->setObjectName(QStringLiteral("fortschritt"));
        // The range has an upper bound of at least 1, even when the total is 0.
        balken_->setRange(0, std::max(seiten, 1));
        balken_->setVisible(seiten > 0);
        balken_->setTextVisible(false);
        setMinimumWidth(320);
        knopf_ = new QPushButton(QStringLiteral("Abbrechen"), this);
        knopf_->setObjectName(QStringLiteral("abbrechen"));
        l->addWidget(dok);
        l->addWidget(seite_);
        l->addWidget(balken_);
        l->addWidget(knopf_, 0, Qt::AlignHCenter);
        // Abbrechen only sets the printer's flag; Print's loop sees it after processEvents lets
        // the click through.
        QObject::connect(knopf_, &QPushButton::clicked, this, [this] { Abbrechen(); });
    }
    // Page `n` of the job is being printed, `fertig` pages are done.
    void Seite(int n, int fertig) {
        // E.g. seiten_ 5, n 3 shows "Seite 3 von 5"; with seiten_ 0 only "Seite 3".
        seite_->setText(seiten_ > 0 ? QStringLiteral("Seite %1 von %2").arg(n).arg(seiten_)
                                    : QStringLiteral("Seite %1").arg(n));
        // The value is clamped to the bar's range, e.g. fertig 7 with seiten_ 5 shows 5.
        balken_->setValue(std::min(fertig, std::max(seiten_, 1)));
    }

protected:
    // Escape requests the abort here and is not passed on to QDialog.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape) {
            Abbrechen();
            return;
        }
        QDialog::keyPressEvent(e);
    }
    // Ignoring the close event keeps the window open; Print removes it when the job ends.
    void closeEvent(QCloseEvent* e) override {
        Abbrechen();
        e->ignore();
    }
    // reject is overridden so the dialog never closes itself, e.g. on Escape through QDialog's own
    // handling.
    void reject() override { Abbrechen(); }

private:
    // The button is disabled after the first request, and the label says the job is stopping.
    void Abbrechen() {
        drucker_.Abbrechen();
        knopf_->setEnabled(false);
        seite_->setText(QStringLiteral("Der Druck wird abgebrochen …"));
    }

    // A reference to the printer running the job; Print destroys the dialog before it returns.
    TPrinter& drucker_;
    int seiten_;
    QLabel* seite_;
    QProgressBar* balken_;
    QPushButton* knopf_;
};

} // namespace

TPrinter::TPrinter() {
    GetDefaultPrinter();
}

TPrinter::~TPrinter() = default;

// Without a system printer the data name the PDF printer with no port. Both cases mark the data as
// following the default and clear the error.
void TPrinter::GetDefaultPrinter() {
    TDruckerInfo info;
    if (StandardDrucker(info)) {
        data_.DeviceName = info.name;
        data_.DriverName = info.treiber;
        data_.OutputName = info.anschluss;
    } else {
        data_.DeviceName = kPdfDrucker;
        data_.DriverName = kPdfDrucker;
        data_.OutputName.clear();
    }
    data_.Standard = true;
    data_.Error = 0;
}

// Only data that follow the default are refreshed. This happens when the default's name differs or
// the last job failed; paper, orientation, copies and file stay as they were.
bool TPrinter::StandardPruefen() {
    if (!data_.Standard) {
        return false;
    }
    TDruckerInfo info;
    std::string name = StandardDrucker(info) ? info.name : std::string(kPdfDrucker);
    if (name == data_.DeviceName && data_.Error == 0) {
        return false;
    }
    GetDefaultPrinter();
    return true;
}

TSize TPrinter::Papier() const {
    // E.g. A4 landscape: 210 x 297 mm turns into 297 x 210.
    QSizeF mm = Seitenformat(data_.PaperSize).size(QPageSize::Millimeter);
    TSize s(int(std::lround(mm.width())), int(std::lround(mm.height())));
    return data_.Orientation == DMORIENT_LANDSCAPE ? TSize(s.cy, s.cx) : s;
}

bool TPrinter::Setup(TWindow* parent) {
    // The flag is set only for this call, so Execute shows page set-up, and it is cleared so that
    // a later Print shows the print dialog.
    data_.Flags |= PD_PRINTSETUP;
    int r = TPrintDialog(parent, data_).Execute();
    data_.Flags &= ~unsigned(PD_PRINTSETUP);
    return r == IDOK;
}

bool TPrinter::Print(TWindow* parent, TPrintout& printout, bool prompt) {
    // Each job starts from the current default printer, with no error and no abort request left
    // over from an earlier job.
    StandardPruefen();
    data_.Error = 0;
    abbrechen_ = false;

    int minPage = 1, maxPage = 1, selFrom = 0, selTo = 0;
    printout.GetDialogInfo(minPage, maxPage, selFrom, selTo);
    data_.MinPage = minPage;
    data_.MaxPage = maxPage;
    // A printout with no selection (selFrom 0) turns the dialog's selection choice off.
    if (selFrom) {
        data_.Flags &= ~unsigned(PD_NOSELECTION);
    } else {
        data_.Flags |= PD_NOSELECTION;
    }
    if (minPage) {
        data_.Flags &= ~unsigned(PD_NOPAGENUMS);
        // E.g. min 1, max 5, From 7, To 9: FromPage becomes 5 and ToPage clamp(9, 5, 5) = 5. When
        // maxPage is below minPage, minPage is the upper bound.
        data_.FromPage = std::clamp(data_.FromPage, minPage, std::max(minPage, maxPage));
        data_.ToPage = std::clamp(data_.ToPage, data_.FromPage, std::max(minPage, maxPage));
    } else {
        data_.Flags |= PD_NOPAGENUMS;
    }
    HWND eltern = parent && parent->IsWindow() ? parent->GetHandle() : nullptr;
    std::string zielDatei;
    // Only a person who chose the file in the print dialog is asked whether an existing file
    // may be replaced; a file the program set (a batch job, a benchmark, a file name of its
    // own making) is replaced without a question, so that nothing waits for an answer.
    const bool interaktiv = prompt && DialogWirdGezeigt();
    const std::string& vorschlag = printout.PdfVorschlag();
    // Without a prompt the file already in the data is kept.
    if (prompt && !vorschlag.empty() && data_.IstPdf()) {
        // Each document starts at its own file, never at the one the last document went to.
        data_.Datei = vorschlag;
    }
    // Repeats only when the user answers "Nein" to replacing an existing file.
    for (;;) {
        bool imDialogBestaetigt = false;
        if (prompt) {
            // The dialog starts at "all pages".
            data_.Flags &= ~unsigned(PD_PAGENUMS | PD_SELECTION);
            TPrintDialog dialog(parent, data_);
            if (!vorschlag.empty()) {
                dialog.SetDokumentName(
                    QFileInfo(QString::fromStdString(vorschlag)).fileName().toStdString());
            }
            if (dialog.Execute() != IDOK) {
                return false;
            }
            // True when the system dialog itself chose the file and already asked about replacing
            // it.
            imDialogBestaetigt = dialog.DateiBestaetigt();
        }
        zielDatei.clear();
        if (data_.IstPdf()) {
            // The data's file comes first, then the printout's proposal, then the title in the
            // documents folder.
            zielDatei = !data_.Datei.empty() ? data_.Datei
                        : !vorschlag.empty() ? vorschlag
                                             : StandardPdfDatei(printout.GetTitle());
        }
        // The loop ends with no question when the job is not a PDF, nobody can answer, the system
        // dialog already asked, or no such file exists.
        if (zielDatei.empty() || !interaktiv || imDialogBestaetigt ||
            !QFileInfo::exists(QString::fromStdString(zielDatei))) {
            break;
        }
        std::string frage = Utf8NachAnsi("Die Datei „") + Utf8NachAnsi(zielDatei) +
                            Utf8NachAnsi("“ besteht bereits. Soll sie ersetzt werden?");
        if (MessageBox(eltern, frage.c_str(), "Drucken", MB_YESNO | MB_ICONQUESTION) == IDYES) {
            break;
        }
        // "Nein": back to the print dialog.
    }

    int von = 1, bis = INT_MAX;
    // A chosen range counts only while the dialog offered one.
    if ((data_.Flags & PD_PAGENUMS) && !(data_.Flags & PD_NOPAGENUMS)) {
        von = data_.FromPage;
        bis = data_.ToPage;
    } else if ((data_.Flags & PD_SELECTION) && selFrom) {
        von = selFrom;
        bis = selTo;
    } else {
        // "All pages": e.g. min 0, max 0 gives von 1 and bis INT_MAX, so HasPage alone ends the
        // job.
        von = std::max(minPage, 1);
        bis = maxPage >= von ? maxPage : INT_MAX;
    }
    // A document that never says it has no more pages still ends.
    constexpr int kHoechstensSeiten = 10000;
    // Computed in long long so that von + 9999 cannot overflow; e.g. von 1, bis INT_MAX gives bis
    // 10000.
    bis = std::min<long long>(bis, (long long)von + kHoechstensSeiten - 1);

    // The resolved file goes to the device through a copy; data_.Datei is not set, so the next job
    // resolves its file again.
    TPrintDialog::TData geraeteDaten = data_;
    if (geraeteDaten.IstPdf()) {
        geraeteDaten.Datei = zielDatei;
    }
    TPrintDC dc(geraeteDaten);
    // Records the code and tells the user, except for aborts; it always returns false, so callers
    // can return its result.
    auto fehler = [&](int code) {
        data_.Error = code;
        if (code != SP_USERABORT && code != SP_APPABORT) {
            std::string text = Utf8NachAnsi("Das Dokument „") + printout.GetTitle() +
                               Utf8NachAnsi("“ konnte nicht gedruckt werden.");
            MessageBox(eltern, text.c_str(), "Drucken", MB_OK | MB_ICONSTOP);
        }
        return false;
    };
    if (!dc.Ok() || dc.StartDoc(printout.GetTitle().c_str()) <= 0) {
        return fehler(SP_ERROR);
    }

    // The printable area in device pixels becomes the page size for the printout and the band of
    // every page.
    TSize seite(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    printout.SetPrintParams(&dc, seite);
    printout.BeginPrinting();

    // A job that will take longer than the threshold shows its progress: as soon as the time
    // so far, or the time the pages so far let expect for the whole job, reaches it.
    const bool mitFenster = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    const int kopien = std::max(data_.Copies, 1);
    // The total is known only for a finite range, e.g. von 1, bis 5 gives 5 per copy. When bis was
    // only capped at von + 9999, or maxPage is below von, it is 0.
    const int jeKopie = maxPage >= von && bis - von < kHoechstensSeiten - 1 ? bis - von + 1 : 0;
    const int seitenGesamt = jeKopie * kopien;
    std::unique_ptr<TAbbruchDialog> abbruch;
    QElapsedTimer uhr;
    uhr.start();
    int fertig = 0;
    auto fortschritt = [&](int s) {
        if (!mitFenster) {
            return;
        }
        if (!abbruch) {
            const qint64 ms = uhr.elapsed();
            // E.g. 300 ms after 2 of 10 pages the expected total is 1500 ms, at or over the
            // default 1000, so the window appears; before the first page only the elapsed time
            // counts.
            const qint64 erwartet =
                fertig > 0 && seitenGesamt > 0 ? ms * seitenGesamt / fertig : ms;
            if (std::max(ms, erwartet) < FortschrittSchwelle()) {
                return;
            }
            abbruch = std::make_unique<TAbbruchDialog>(static_cast<QWidget*>(eltern),
                                                       printout.GetTitle(), *this, seitenGesamt);
            abbruch->show();
        }
        // With a known total the label counts across copies (fertig + 1); otherwise it shows the
        // page number s.
        abbruch->Seite(seitenGesamt > 0 ? fertig + 1 : s, fertig);
        // Lets a click on "Abbrechen" reach abbrechen_ before the check below.
        QCoreApplication::processEvents();
    };

    int ergebnis = 0;
    // Every copy runs BeginDocument..EndDocument again, appending its pages to the same document;
    // the first error or abort stops the remaining copies.
    for (int kopie = 0; kopie < kopien && ergebnis == 0; ++kopie) {
        printout.BeginDocument(von, bis, 0);
        for (int s = von; s <= bis && printout.HasPage(s); ++s) {
            fortschritt(s);
            // Checked before StartPage, so no page is begun for an aborted job.
            if (abbrechen_) {
                ergebnis = SP_USERABORT;
                break;
            }
            if (dc.StartPage() <= 0) {
                ergebnis = SP_ERROR;
                break;
            }
            TRect band(0, 0, seite.cx, seite.cy);
            printout.PrintPage(s, band, 0);
            if (dc.EndPage() <= 0) {
                ergebnis = SP_ERROR;
                break;
            }
            ++fertig;
            if (seitenHaken_) {
                seitenHaken_(s);
            }
            // Events are processed only while the window shows, so a request made during this page
            // is seen at once.
            if (abbruch) {
                QCoreApplication::processEvents();
            }
            // A request during the last page does not abort: nothing is left to skip, so the job
            // finishes normally.
            if (abbrechen_ && !(s == bis || !printout.HasPage(s + 1))) {
                ergebnis = SP_USERABORT;
                break;
            }
        }
        printout.EndDocument();
    }
    // The window goes before EndDoc or AbortDoc, which can take a while.
    abbruch.reset();
    if (ergebnis == 0) {
        if (dc.EndDoc() <= 0) {
            ergebnis = SP_ERROR;
        }
    } else {
        // Aborted or failed jobs are dropped, so an unfinished PDF never replaces its target.
        dc.AbortDoc();
    }
    printout.EndPrinting();
    // dc is local to this call, so the printout must not keep a pointer to it.
    printout.SetPrintParams(nullptr, seite);
    // A request that came too late to stop anything does not carry over to the next job.
    abbrechen_ = false;
    return ergebnis == 0 ? true : fehler(ergebnis);
}

// ---- Mappings -------------------------------------------------------------------------

TAbbildungsStand AbbildungMerken(const TDC& dc) {
    // Captures the mapping mode together with both origins and both extents.
    return {dc.GetMapMode(), dc.GetWindowOrg(), dc.GetWindowExt(), dc.GetViewportOrg(),
            dc.GetViewportExt()};
}

TAbbildungsStand BildschirmAufSeite(TDC& dc, TSize seite, TSize bildschirm, TPoint fensterOrg) {
    TAbbildungsStand alt = AbbildungMerken(dc);
    // Isotropic mapping scales both axes alike, e.g. a 1000 x 800 screen on a 4000 x 6000 page
    // gets factor 4 and fills 4000 x 3200.
    dc.SetMapMode(MM_ISOTROPIC);
    // The window extent before the viewport's, so that the page limits the scale whichever
    // extents the context had before.
    dc.SetWindowExt(bildschirm);
    dc.SetViewportExt(seite);
    // The viewport origin is left as it was, so the caller can position the drawing on the page.
    dc.SetWindowOrg(fensterOrg);
    return alt;
}

TAbbildungsStand SeiteAufDruckbereich(TDC& dc, TSize seite, TSize logisch) {
    TAbbildungsStand alt = AbbildungMerken(dc);
    // Anisotropic mapping scales each axis on its own, e.g. 2100 x 2970 logical units over 4961 x
    // 7016 pixels.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetViewportExt(seite);
    dc.SetViewportOrg(TPoint(0, 0));
    dc.SetWindowExt(logisch);
    dc.SetWindowOrg(TPoint(0, 0));
    return alt;
}

void AbbildungZurueck(TDC& dc, const TAbbildungsStand& alt, bool mitUrspruengen) {
    // The extents are set while the current scaling mode is still in force, and the old mode is
    // restored after them.
    dc.SetWindowExt(alt.fensterExt);
    dc.SetViewportExt(alt.viewportExt);
    dc.SetMapMode(alt.mapMode);
    // Without mitUrspruengen the origins set since AbbildungMerken stay in place.
    if (mitUrspruengen) {
        dc.SetViewportOrg(alt.viewportOrg);
        dc.SetWindowOrg(alt.fensterOrg);
    }
}
