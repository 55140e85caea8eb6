// The project-settings form as StartPJWizard builds it, without its modal loop, for the tests
// of the page rules.
#pragma once

#include "platform/formulare/formular.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"
#include "wizards/projekteinstellungen.h"
#include "wizards/wizard_rahmen.h"
#include "wizards/zodudovu_texte.h"

#include <QApplication>
#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace pjtest {

// A record as viruzo would send it for a new building: zero, then the values the form needs.
inline TProjekteinstellungenDaten Satz() {
    TProjekteinstellungenDaten d;
    std::memset(&d, 0, sizeof d);
    d.Baumassnahme = 0;
    d.InnenTemp = 0;
    d.GebTyp = 0;
    d.Nutzflaeche = 150;
    d.Waermebruecken = 1;
    d.Kesselleistung = 1;
    d.Brennstoff = 0;
    d.Heizsystem = 0;
    d.Lueftungsanlage = 0;
    d.VerfahrenEP = 0;
    d.Speicherfaehigkeit = 0;
    d.CWirk = 15;
    d.CWirkNA = 12;
    d.TauTi = 20;
    d.TauTe = -10;
    d.TauPhiI = 0.5;
    d.TauPhiE = 0.8;
    d.VerdPhiI = 0.7;
    d.VerdPhiE = 0.7;
    d.TauDauer = 1440;
    d.VerdDauer = 2160;
    return d;
}

class PJFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        alt_ = formulare::SetFormModalHaken([](formulare::TForm&) {});
        zodudovu::Abschnitt = -1;
        zodudovu::TexteRegistrieren();
    }
    void TearDown() override {
        delete form;
        formulare::SetFormModalHaken(alt_);
        zodudovu::PJDaten = nullptr;
        zodudovu::HilfePfad = nullptr;
    }
    // Fills the form from the record as the entry does and shows it on "Start".
    TFormProjekteinstellungen& Oeffnen(const TProjekteinstellungenDaten& d) {
        satz = d;
        zodudovu::PJDaten = &satz;
        form = new TFormProjekteinstellungen(nullptr);
        zodudovu::DatenLaden = true;
        form->DatenZeigen(satz);
        zodudovu::DatenLaden = false;
        form->Show();
        return *form;
    }
    // Makes the form's window the active one, so that focus moves between its fields are real
    // and leaving a field runs its check.
    void Aktivieren() {
        auto* w = static_cast<QWidget*>(form->Handle());
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
    }
    // Makes the page active as "Weiter" or "Zurück" would: its show rules run.
    void Zeige(formulare::TTabSheet* seite) {
        form->PageControl1->SetActivePage(form->TabSheetUebersicht);
        form->PageControl1->SetActivePage(seite);
    }
    std::string Aktiv() const { return form->PageControl1->ActivePage()->Caption(); }

    TProjekteinstellungenDaten satz{};
    TFormProjekteinstellungen* form = nullptr;

private:
    formulare::TFormModalHaken alt_;
};

} // namespace pjtest
