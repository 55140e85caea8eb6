// Storing a component type or window type of the project as a new record of the user's
// catalogue, so that other projects can insert it.
#include "main/shell/katalog_dateifehler.h"
#include "main/shell/optionen.h"
#include "main/shell/projekt_fenster.h"
#include "main/shell/projekt_speichern.h"
#include "main/shell/shell_zustand.h"
#include "model/bauteil.h"
#include "model/dateifehler.h"
#include "model/fenster.h"
#include "model/katalog.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/ressourcen.h"
#include "platform/kern/text.h"
#include "platform/qt/dialog_eingabe.h"

#include <memory>

namespace {

// Converts the UTF-8 literals of this file with Utf8NachAnsi before they reach the narrow-string
// MessageBox and input dialog calls.
std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

// The user's catalogue.
constexpr int16_t kAnwenderKatalog = 2;

// A failed insertion stored nothing: the text of the editors for it, with the file and the
// reason.
template <class K>
void NichtGespeichertMelden(HWND owner, UINT text, const K* katalog, const char* captionUtf8) {
    // This is called both when the catalogue pointer is null and when its insertion failed. With
    // no catalogue, a default TDateiFehler stands for the reason; otherwise the catalogue's
    // LetzterFehler is passed.
    KatalogSpeicherfehlerMelden(owner, LadeText(text), A(captionUtf8), AnwenderDatei(katalog),
                                katalog ? katalog->LetzterFehler : TDateiFehler());
}

// The name of the copy through the input dialog: false when it was not confirmed.
bool NameErfragen(TWindow* eltern, const char* titelUtf8, const char* aufforderung, char* name,
                  std::size_t groesse) {
    // The dialog gets the buffer and its size as int. Only IDOK counts as confirmation, and any
    // other result of Execute makes the caller stop before anything is stored.
    TInputDialog frage(eltern, A(titelUtf8).c_str(), aufforderung, name, int(groesse));
    return frage.Execute() == IDOK;
}

} // namespace

void FuerAnwenderKatalog(TRBauteil& kopie) {
    kopie.Schluessel.Datenbank = kAnwenderKatalog;
    // Component groups are the kind shifted by one, which keeps group 0 for windows: kind 0 goes
    // to group 1, kind 3 to group 4.
    kopie.Schluessel.Gruppe = int16_t(kopie.Bauteilart + 1);
    kopie.Schluessel.Untergruppe = 0;
    kopie.Schluessel.Nummer = 0;
    kopie.TypNummer = -1;
    kopie.Verwendungen.Flush();
}

void FuerAnwenderKatalog(TRFenster& kopie) {
    kopie.Schluessel.Datenbank = kAnwenderKatalog;
    kopie.Schluessel.Gruppe = 0;
    kopie.Schluessel.Untergruppe = 0;
    kopie.Schluessel.Nummer = 0;
    kopie.TypNummer = -1;
    kopie.Verwendungen.Flush();
}

// A selected component type wins over a selected window type. With neither, Gruppe >= 0 means a
// heading is selected and gets its own warning; any other state gets the loaded text.
void TProjektDialog::InDatenbankSpeichern() {
    if (RBauteil) {
        BauteilInDatenbankSpeichern(RBauteil);
        return;
    }
    if (RFenster) {
        FensterInDatenbankSpeichern(RFenster);
        return;
    }
    const std::string caption = A("Bauteil/Fenster in Datenbank speichern");
    if (Gruppe >= 0) {
        MessageBox(GetHandle(),
                   A("Speichern nicht möglich.\nSie haben einen Oberbegriff ausgewählt. Wählen "
                     "Sie ein Bauteil oder ein Fenster aus!")
                       .c_str(),
                   caption.c_str(), MB_OK | MB_ICONWARNING);
        return;
    }
    MessageBox(GetHandle(), LadeText(7284).c_str(), caption.c_str(), MB_OK | MB_ICONWARNING);
}

bool TProjektDialog::BauteilInDatenbankSpeichern(const TRBauteil* typ) {
    if (!typ) {
        return false;
    }
    // The project's own type stays untouched, since name, key and usages change only on a heap
    // copy. The unique_ptr frees that copy on every early return.
    auto kopie = std::make_unique<TRBauteil>(*typ);
    // The buffer is prefilled with the type's current name. After confirmation its content
    // replaces the copy's name.
    char name[30] = {};
    TextKopieren(name, sizeof name, kopie->Name);
    if (!NameErfragen(this, "Bauteil in Bauteil-Datenbank speichern", "Bauteilname", name,
                      sizeof name)) {
        return false;
    }
    TextKopieren(kopie->Name, sizeof kopie->Name, name);
    // Asks for room for the copy's storage need plus 512 bytes, before the catalogue is called at
    // all.
    if (!SpeicherplatzPruefen(long(kopie->Speicherbedarf()) + 512, A("Bauteil einfügen").c_str())) {
        return false;
    }
    FuerAnwenderKatalog(*kopie);
    // The catalogue takes the copy over only when its file was written.
    if (!BauteilKatalog || !BauteilKatalog->Einfuegen(kopie.get())) {
        NichtGespeichertMelden(GetHandle(), 7452, BauteilKatalog, "Bauteil in Datenbank speichern");
        return false;
    }
    // From here the catalogue holds the object, so the pointer is given up rather than deleted. On
    // the failure branch above, the copy is still freed on return.
    kopie.release();
    MessageBox(GetHandle(), A("Bauteil wurde in die Anwender-Datenbank gespeichert!").c_str(),
               A("Bauteil in Datenbank speichern").c_str(), MB_OK | MB_ICONINFORMATION);
    return true;
}

// Runs the same steps as for components, but with the window catalogue, its own texts and group 0.
bool TProjektDialog::FensterInDatenbankSpeichern(const TRFenster* typ) {
    if (!typ) {
        return false;
    }
    auto kopie = std::make_unique<TRFenster>(*typ);
    char name[30] = {};
    TextKopieren(name, sizeof name, kopie->Name);
    if (!NameErfragen(this, "Fenster in Fenster-Datenbank speichern", "Fenstername", name,
                      sizeof name)) {
        return false;
    }
    TextKopieren(kopie->Name, sizeof kopie->Name, name);
    if (!SpeicherplatzPruefen(long(kopie->Speicherbedarf()) + 512, A("Fenster einfügen").c_str())) {
        return false;
    }
    FuerAnwenderKatalog(*kopie);
    if (!FensterKatalog || !FensterKatalog->Einfuegen(kopie.get())) {
        NichtGespeichertMelden(GetHandle(), 7561, FensterKatalog, "Fenster in Datenbank speichern");
        return false;
    }
    kopie.release();
    MessageBox(GetHandle(), LadeText(7282).c_str(), LadeText(7281).c_str(),
               MB_OK | MB_ICONINFORMATION);
    return true;
}
