/*
 * Shows Qt's file, font, colour and printer dialogs and writes the user's choice back into the
 * caller's structure; each returns false on cancel or when the answer is refused. When a hook set
 * with SetStandardDialogHaken is present, it takes the place of each dialog, though a hooked file
 * answer still passes through Nacharbeiten. Each Qt dialog is kept in a TDialogHalter and checked
 * again after exec, because it can go with its owner window while it runs. FilterUmsetzen turns
 * the "text|pattern|" filter string into Qt's list of name filters, and chosen paths are converted
 * from the file system's names into the suite's text.
 */
#include "platform/system/standarddialoge.h"

#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/qt/dialog_halter.h"
#include "platform/qt/fenster.h"
#include "platform/qt/qt_text.h"
#include "platform/system/dateien.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <cctype>
#include <cstring>
#include <filesystem>

namespace {

// An empty hook means that the real dialogs are shown.
TStandardDialogHaken& Haken() {
    static TStandardDialogHaken h;
    return h;
}

// Without a window, or with one not yet created, the dialog has no owner.
QWidget* Eltern(TWindow* f) {
    return f && f->IsWindow() ? static_cast<QWidget*>(f->GetHandle()) : nullptr;
}

// Adds the default extension and checks the flags; false when the answer does not pass.
bool Nacharbeiten(TOpenSaveData& d, bool oeffnen) {
    std::string p = d.FileName;
    if (p.empty()) {
        return false;
    }
    std::filesystem::path pfad(SystemPfad(p));
    // The extension is tested on the file system's form of the path; DefExt is added only when the
    // name has no extension at all.
    if (!d.DefExt.empty() && !pfad.has_extension()) {
        p += "." + d.DefExt;
    }
    // FileName must keep a closing zero, so a name of MAX_PATH characters or more is refused.
    if (p.size() >= MAX_PATH) {
        return false;
    }
    if (oeffnen && (d.Flags & OFN_FILEMUSTEXIST) && !DateiVorhanden(p.c_str())) {
        return false;
    }
    // Zeroing first leaves the copy terminated, whatever FileName held before.
    std::memset(d.FileName, 0, sizeof d.FileName);
    std::memcpy(d.FileName, p.data(), p.size());
    return true;
}

bool DateiDialog(TWindow* eltern, TOpenSaveData& d, bool oeffnen) {
    if (Haken()) {
        return Haken()(oeffnen ? TStandardDialog::Oeffnen : TStandardDialog::Speichern, &d) &&
               Nacharbeiten(d, oeffnen);
    }
    // A dialog that went with its owner window counts as cancelled.
    TDialogHalter<QFileDialog> dlg(new QFileDialog(Eltern(eltern), ZuQString(d.Titel)));
    dlg->setAcceptMode(oeffnen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dlg->setFileMode(oeffnen && (d.Flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                              : QFileDialog::AnyFile);
    if (!(d.Flags & OFN_OVERWRITEPROMPT)) {
        dlg->setOption(QFileDialog::DontConfirmOverwrite);
    }
    QStringList filter = ZuQString(FilterUmsetzen(d.Filter)).split(";;", Qt::SkipEmptyParts);
    dlg->setNameFilters(filter);
    // FilterIndex counts from 1, so 0 or any value out of range selects no filter.
    if (d.FilterIndex >= 1 && d.FilterIndex <= filter.size()) {
        dlg->selectNameFilter(filter[d.FilterIndex - 1]);
    }
    if (!d.DefExt.empty()) {
        dlg->setDefaultSuffix(ZuQString(d.DefExt));
    }
    std::string name = d.FileName;
    if (!d.InitialDir.empty()) {
        dlg->setDirectory(ZuQString(d.InitialDir));
    }
    if (!name.empty()) {
        dlg->selectFile(ZuQString(name));
    }
    // !dlg is checked after exec, because a dialog that went with its owner must not be touched.
    if (dlg->exec() != QDialog::Accepted || !dlg || dlg->selectedFiles().isEmpty()) {
        return false;
    }
    // The chosen path comes in from the file system's UTF-8; a name the suite cannot hold is
    // refused with a message.
    const std::string system = QFile::encodeName(dlg->selectedFiles().first()).toStdString();
    std::string gewaehlt;
    if (!PfadAusSystem(system, gewaehlt)) {
        MessageBox(eltern ? eltern->GetHandle() : nullptr, PfadNichtDarstellbarText(system).c_str(),
                   AusQString(dlg->windowTitle()).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (gewaehlt.size() >= MAX_PATH) {
        return false;
    }
    std::memset(d.FileName, 0, sizeof d.FileName);
    std::memcpy(d.FileName, gewaehlt.data(), gewaehlt.size());
    // indexOf gives -1 when the chosen filter is not in the list, which makes FilterIndex 0.
    d.FilterIndex = int(filter.indexOf(dlg->selectedNameFilter())) + 1;
    // Nacharbeiten adds the default extension and checks existence on the name as converted.
    return Nacharbeiten(d, oeffnen);
}

} // namespace

// Returns the previous hook, so that a test can put it back afterwards.
TStandardDialogHaken SetStandardDialogHaken(TStandardDialogHaken haken) {
    TStandardDialogHaken alt = std::move(Haken());
    Haken() = std::move(haken);
    return alt;
}

namespace {

bool GleichOhneGross(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

// For example, "Projekt-Dateien (*.pbe)|*.pbe|Alle Dateien|*.*;*.txt|" becomes "Projekt-Dateien
// (*.pbe);;Alle Dateien (*.* *.txt)". A text with no '|' after it is dropped, and a closing '|'
// ends the loop.
std::string FilterUmsetzen(const std::string& filter) {
    std::string aus;
    std::size_t i = 0;
    while (i < filter.size()) {
        std::size_t a = filter.find('|', i);
        if (a == std::string::npos) {
            break;
        }
        std::size_t b = filter.find('|', a + 1);
        std::string text = filter.substr(i, a - i);
        std::string muster =
            filter.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        for (char& c : muster) {
            if (c == ';') {
                c = ' ';
            }
        }
        if (!aus.empty()) {
            aus += ";;";
        }
        // A text that already names its pattern in parentheses ("Projekt-Dateien (*.pbe)")
        // keeps one pair, with the pattern as the filter has it (the file system's case).
        const std::size_t klammer = text.rfind('(');
        // klammer is found only in a text that is not empty, so back() is valid here.
        if (klammer != std::string::npos && text.back() == ')' &&
            GleichOhneGross(text.substr(klammer + 1, text.size() - klammer - 2), muster)) {
            text.erase(klammer);
            while (!text.empty() && text.back() == ' ') {
                text.pop_back();
            }
        }
        aus += text + " (" + muster + ")";
        if (b == std::string::npos) {
            break;
        }
        i = b + 1;
    }
    return aus;
}

bool DateiOeffnenDialog(TWindow* eltern, TOpenSaveData& daten) {
    return DateiDialog(eltern, daten, true);
}

bool DateiSpeichernDialog(TWindow* eltern, TOpenSaveData& daten) {
    return DateiDialog(eltern, daten, false);
}

bool SchriftDialog(TWindow* eltern, TSchriftWahl& wahl) {
    if (Haken()) {
        return Haken()(TStandardDialog::Schrift, &wahl);
    }
    QFont f(ZuQString(wahl.familie));
    // The height is in pixels and at least 1. The weight is cut to tens and kept within 100 to
    // 900, so 405 becomes 400 and 50 becomes 100.
    f.setPixelSize(std::max(1, wahl.hoehe));
    f.setWeight(QFont::Weight(std::clamp(wahl.gewicht / 10 * 10, 100, 900)));
    f.setItalic(wahl.kursiv);
    // Not QFontDialog::getFont: its dialog lives on the stack and would be freed twice when the
    // owner window goes meanwhile.
    TDialogHalter<QFontDialog> dlg(new QFontDialog(Eltern(eltern)));
    dlg->setCurrentFont(f);
    if (dlg->exec() != QDialog::Accepted || !dlg) {
        return false;
    }
    const QFont neu = dlg->selectedFont();
    wahl.familie = AusQString(neu.family());
    if (neu.pixelSize() > 0) {
        wahl.hoehe = neu.pixelSize();
    } else {
        // A font given in points is converted at 96 pixels per inch, so 12 points give 16 pixels.
        wahl.hoehe = int(neu.pointSizeF() * 96.0 / 72.0 + 0.5);
    }
    wahl.gewicht = neu.weight();
    wahl.kursiv = neu.italic();
    return true;
}

bool FarbDialog(TWindow* eltern, TColor& farbe) {
    if (Haken()) {
        return Haken()(TStandardDialog::Farbe, &farbe);
    }
    TDialogHalter<QColorDialog> dlg(new QColorDialog(Eltern(eltern)));
    dlg->setCurrentColor(QColor(farbe.Red(), farbe.Green(), farbe.Blue()));
    if (dlg->exec() != QDialog::Accepted || !dlg) {
        return false;
    }
    const QColor c = dlg->selectedColor();
    // An invalid colour counts as a cancel, and farbe stays unchanged.
    if (!c.isValid()) {
        return false;
    }
    farbe = TColor(c.red(), c.green(), c.blue());
    return true;
}

bool DruckerDialog(TWindow* eltern, TDruckerWahl& wahl) {
    if (Haken()) {
        return Haken()(TStandardDialog::Drucker, &wahl);
    }
    QPrinter drucker;
    if (!wahl.drucker.empty()) {
        drucker.setPrinterName(ZuQString(wahl.drucker));
    }
    drucker.setPageOrientation(wahl.quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    drucker.setCopyCount(wahl.kopien);
    TDialogHalter<QPrintDialog> dlg(new QPrintDialog(&drucker, Eltern(eltern)));
    dlg->setMinMax(wahl.minSeite, wahl.maxSeite);
    // Setup only hides the page range; otherwise a vonSeite above 0 preselects that range.
    if (wahl.nurEinrichten) {
        dlg->setOption(QAbstractPrintDialog::PrintPageRange, false);
    } else if (wahl.vonSeite > 0) {
        dlg->setFromTo(wahl.vonSeite, wahl.bisSeite);
        dlg->setPrintRange(QAbstractPrintDialog::PageRange);
    }
    if (dlg->exec() != QDialog::Accepted || !dlg) {
        return false;
    }
    // The dialog works on drucker, so the choices are read back from it.
    wahl.drucker = AusQString(drucker.printerName());
    wahl.quer = drucker.pageLayout().orientation() == QPageLayout::Landscape;
    wahl.kopien = drucker.copyCount();
    if (dlg->printRange() == QAbstractPrintDialog::PageRange) {
        wahl.vonSeite = dlg->fromPage();
        wahl.bisSeite = dlg->toPage();
    } else {
        // 0 for both means that no page range was chosen.
        wahl.vonSeite = wahl.bisSeite = 0;
    }
    return true;
}
