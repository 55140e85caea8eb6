// Helpers of the tests of the project's life: a project file in the test's folder, the
// project window of the running shell, scripted answers to the restore question.
#pragma once

#include "main/shell/projekt_dateien.h"
#include "main/shell/projekt_fenster.h"
#include "main/shell/projekt_oeffnen.h"
#include "main/shell/sicherungskopie_dialog.h"
#include "main/shell/tests/shell_umgebung.h"
#include "model/gesamtprojekt.h"
#include "model/pfenster.h"
#include "platform/kern/text.h"

#include <cstring>
#include <filesystem>
#include <string>

// The sample project copied into the test's folder under this name.
inline std::string ProjektKopie(const TShellUmgebung& u, const std::string& name) {
    std::string ziel = u.verzeichnis.Datei(name);
    std::filesystem::copy_file(BeispielProjekt(), ziel,
                               std::filesystem::copy_options::overwrite_existing);
    return ziel;
}

inline TProjektWindow* OffenesFenster() {
    return dynamic_cast<TProjektWindow*>(ProjektWindow);
}

inline TProjektDialog* OffenerDialog() {
    TProjektWindow* f = OffenesFenster();
    return f ? f->GetDialog() : nullptr;
}

inline std::string Feldtext(int TStatusBarZeit::*feld) {
    return StatusZeile ? AnsiNachUtf8(StatusZeile->GetFeldText(StatusZeile->*feld)) : "";
}

// The windows of the sample's north facade renamed to one name, as a user names windows of one
// type; how many were renamed.
inline int NordfensterGleichBenennen(TProjekt& v) {
    int umbenannt = 0;
    for (TPFenster* f : *v.PFenster) {
        if (f->FassadenNummer == 2) {
            std::strcpy(f->Name, "Holzfenster 3-fach WSG");
            ++umbenannt;
        }
    }
    return umbenannt;
}

// Answers the restore question with one of its three choices (101, 102, 103), or cancels it
// (0).
class TWiederherstellenAntwort {
public:
    explicit TWiederherstellenAntwort(int wahl)
        : vorher_(SetModalHaken([this, wahl](TDialog& d) {
              if (d.GetResId() != IDD_SICHERUNGSKOPIE) {
                  return;
              }
              ++gefragt;
              if (wahl == 0) {
                  d.SendMessage(WM_COMMAND, IDCANCEL, 0);
                  return;
              }
              if (auto* r = dynamic_cast<TRadioButton*>(d.GetDlgItem(wahl))) {
                  r->Click();
              }
              d.SendMessage(WM_COMMAND, IDOK, 0);
          })) {}
    ~TWiederherstellenAntwort() { SetModalHaken(std::move(vorher_)); }
    int gefragt = 0;

private:
    TModalHaken vorher_;
};
