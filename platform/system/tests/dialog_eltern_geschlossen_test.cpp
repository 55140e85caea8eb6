// Standard dialogs whose owner window is closed while they run (the project manager asks the
// program to end while a file dialog is open, say): the dialog goes with its owner and the call
// answers as cancelled.
#include "platform/kern/messagebox.h"
#include "platform/qt/fenster.h"
#include "platform/qt/messagebox_qt.h"
#include "platform/system/standarddialoge.h"
#include "platform/system/tests/system_umgebung.h"

#include <QApplication>
#include <QDialog>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTimer>
#include <functional>
#include <string>

namespace {

class DialogElternGeschlossen : public TSystemUmgebung {
protected:
    void SetUp() override {
        TSystemUmgebung::SetUp();
        // The real dialogs run: no hook answers them.
        alterHaken_ = SetStandardDialogHaken(nullptr);
    }
    void TearDown() override {
        SetStandardDialogHaken(std::move(alterHaken_));
        TSystemUmgebung::TearDown();
    }

    // Opens an owner window, runs `aufruf` with it and deletes the owner once the event loop
    // of the modal dialog runs; returns the class name of the modal window seen then.
    std::string MitGeschlossenemEltern(const std::function<void(TWindow*)>& aufruf) {
        auto* eltern = new TWindow(nullptr, "Eltern");
        EXPECT_TRUE(eltern->Create());
        std::string gesehen;
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                gesehen = modal->metaObject()->className();
            }
            delete eltern;
        });
        aufruf(eltern);
        return gesehen;
    }

private:
    TStandardDialogHaken alterHaken_;
};

TEST_F(DialogElternGeschlossen, DateidialogeGeltenAlsAbgebrochen) {
    for (bool oeffnen : {true, false}) {
        TOpenSaveData d;
        d.Flags = OFN_OVERWRITEPROMPT;
        d.Filter = "Projekt Dateien (*.pro)|*.pro";
        d.DefExt = "pro";
        d.InitialDir = Temp();
        std::snprintf(d.FileName, sizeof d.FileName, "%s", "haus.pro");
        bool ergebnis = true;
        const std::string gesehen = MitGeschlossenemEltern([&](TWindow* eltern) {
            ergebnis = oeffnen ? DateiOeffnenDialog(eltern, d) : DateiSpeichernDialog(eltern, d);
        });
        EXPECT_EQ(gesehen, "QFileDialog") << oeffnen;
        EXPECT_FALSE(ergebnis) << oeffnen;
        EXPECT_STREQ(d.FileName, "haus.pro") << "a cancelled dialog leaves the name";
    }
}

TEST_F(DialogElternGeschlossen, DruckerSchriftUndFarbeGeltenAlsAbgebrochen) {
    TDruckerWahl wahl;
    TSchriftWahl schrift;
    TColor farbe(1, 2, 3);
    const struct {
        const char* klasse;
        std::function<bool(TWindow*)> aufruf;
    } faelle[] = {
        {"QPrintDialog", [&](TWindow* e) { return DruckerDialog(e, wahl); }},
        {"QFontDialog", [&](TWindow* e) { return SchriftDialog(e, schrift); }},
        {"QColorDialog", [&](TWindow* e) { return FarbDialog(e, farbe); }},
    };
    for (const auto& f : faelle) {
        bool ergebnis = true;
        const std::string gesehen =
            MitGeschlossenemEltern([&](TWindow* eltern) { ergebnis = f.aufruf(eltern); });
        EXPECT_EQ(gesehen, f.klasse);
        EXPECT_FALSE(ergebnis) << f.klasse;
    }
    EXPECT_FALSE(wahl.quer);
    EXPECT_EQ(schrift.familie, "Arial");
    EXPECT_TRUE(farbe == TColor(1, 2, 3));
}

// The box answers Cancel where it has one, else No, else its default button.
TEST_F(DialogElternGeschlossen, MeldungAntwortetAbbrechenNeinOderStandard) {
    const struct {
        UINT art;
        int antwort;
    } faelle[] = {
        {MB_YESNOCANCEL | MB_DEFBUTTON1, IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON1, IDNO},
        {MB_OKCANCEL, IDCANCEL},
        {MB_OK, IDOK},
    };
    for (const auto& f : faelle) {
        int antwort = -1;
        const std::string gesehen = MitGeschlossenemEltern([&](TWindow* eltern) {
            antwort = QtMessageBox({eltern->GetHandle(), "Speichern?", "viruzo", f.art});
        });
        EXPECT_EQ(gesehen, "QMessageBox") << f.art;
        EXPECT_EQ(antwort, f.antwort) << f.art;
    }
}

} // namespace
