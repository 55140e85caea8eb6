// The GUI library's standard dialogs speak German: the start of every program (and of the test
// programs) installs the library's German texts, so the print dialog's buttons say "Drucken"
// and "Abbrechen". The dialog is grabbed into an image to look at.
#include "platform/qt/start.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Knopftexte(QWidget& w) {
    std::vector<std::string> texte;
    for (QPushButton* b : w.findChildren<QPushButton*>()) {
        if (b->isVisible()) {
            texte.push_back(b->text().remove(QLatin1Char('&')).toStdString());
        }
    }
    return texte;
}

bool Enthaelt(const std::vector<std::string>& v, const std::string& t) {
    for (const std::string& s : v) {
        if (s == t) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(DeutscheDialoge, DruckdialogHatDeutscheKnoepfe) {
    ASSERT_TRUE(DeutscheDialogtexteGeladen())
        << "the German texts of the GUI library are missing (qt6-translations-l10n)";
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Drucken"));
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    QPrintDialog dlg(&drucker);
    dlg.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                   QAbstractPrintDialog::PrintShowPageSize);
    dlg.show();
    QApplication::processEvents();
    const std::vector<std::string> knoepfe = Knopftexte(dlg);
    EXPECT_TRUE(Enthaelt(knoepfe, "Drucken")) << testing::PrintToString(knoepfe);
    EXPECT_TRUE(Enthaelt(knoepfe, "Abbrechen")) << testing::PrintToString(knoepfe);
    EXPECT_FALSE(Enthaelt(knoepfe, "Cancel"));
    EXPECT_TRUE(dlg.grab().save(
        QString::fromStdString(std::string(KV_TEST_AUSGABE) + "/druckdialog_deutsch.png")));
    dlg.hide();
}
