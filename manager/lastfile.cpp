/*
 * Keeps the list of recent projects: an array of six paths, the registry values that store them,
 * and menu items built from them. Lesen loads the values from key Schluessel under
 * HKEY_CURRENT_USER and builds the menu. Hinzufuegen, Entfernen and EntfernenUndSchreiben change
 * the array and rebuild the menu; Hinzufuegen and EntfernenUndSchreiben also write all six values
 * back. A click on an entry stores its caption in Gewaehlt and calls the virtual DoOnClick, which
 * TBeschreibungLastFilename overrides to open that project in the main form. The list owns the
 * items it inserts.
 */
#include "manager/lastfile.h"

#include "manager/pjverw.h"
#include "manager/texte.h"
#include "platform/kern/messagebox.h"
#include "platform/system/dateien.h"
#include "platform/system/registry.h"

#include <algorithm>
#include <vector>

using namespace formulare;

namespace {

// Lower-cases byte by byte. A-Z and 0xC0 to 0xDE, except 0xD7, move up by 0x20; 0x8A, 0x8C and
// 0x8E move up by 0x10; 0x9F becomes 0xFF. Every other byte stays unchanged.
std::string Klein(std::string s) {
    for (char& c : s) {
        auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) {
            c = char(u + 0x20);
        } else if (u == 0x8A || u == 0x8C || u == 0x8E) { // Š Œ Ž
            c = char(u + 0x10);
        } else if (u == 0x9F) { // Ÿ
            c = char(0xFF);
        }
    }
    return s;
}

// The value names run from File0 to File5.
std::string WertName(int n) {
    return "File" + std::to_string(n);
}

} // namespace

bool PfadGleich(const std::string& a, const std::string& b) {
    return Klein(a) == Klein(b);
}

bool RegistryTextLesen(HKEY key, const char* name, std::string& text) {
    DWORD groesse = 0;
    DWORD typ = 0;
    // The first query passes no buffer and asks only for the size of the data.
    if (RegQueryValueEx(key, name, nullptr, &typ, nullptr, &groesse) != ERROR_SUCCESS) {
        return false;
    }
    // The buffer has at least one byte, so data() points to storage even for an empty value.
    std::vector<BYTE> buf(std::max<DWORD>(groesse, 1), 0);
    DWORD n = DWORD(buf.size());
    // n comes back as the number of bytes actually stored. If the value grew between the two
    // queries, this call fails and false is returned.
    if (RegQueryValueEx(key, name, nullptr, &typ, buf.data(), &n) != ERROR_SUCCESS) {
        return false;
    }
    // The text ends at the first zero within those n bytes; when there is none, all n bytes are
    // taken.
    auto ende = std::find(buf.begin(), buf.begin() + n, BYTE(0));
    text.assign(buf.begin(), ende);
    return true;
}

bool RegistryTextSchreiben(HKEY key, const char* name, const std::string& text,
                           std::size_t mindestens) {
    // The buffer is filled with zeros. With mindestens 260, a 10-character text gives 260 bytes:
    // the text, then 250 zeros. A 300-character text gives 301 bytes.
    std::vector<BYTE> buf(std::max(mindestens, text.size() + 1), 0);
    std::copy(text.begin(), text.end(), buf.begin());
    return RegSetValueEx(key, name, 0, REG_SZ, buf.data(), DWORD(buf.size())) == ERROR_SUCCESS;
}

TLastFilename::TLastFilename(TComponent* besitzer, TMenuItem* menue, const std::string& schluessel)
    : Schluessel(schluessel), Besitzer(besitzer), Menue(menue),
      MenueIndex(menue ? menue->Count() - 1 : 0) {
    Lesen();
}

TLastFilename::~TLastFilename() {
    for (TMenuItem* m : eintraege_) {
        delete m;
    }
    // trenner_ is null when no entry was shown; deleting a null pointer does nothing.
    delete trenner_;
}

void TLastFilename::DoOnClick(TObject*) {
    MessageBox(nullptr, A("Fehler: Die Funktion DoOnClick muss überschrieben werden!").c_str(), "",
               MB_OK);
}

void TLastFilename::Lesen() {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, Schluessel.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return;
    }
    // Reading stops at the first value that cannot be read. The slots after it keep what they
    // held, which is empty right after construction.
    for (int n = 0; n < LetzteDateienAnzahl; ++n) {
        std::string wert;
        if (!RegistryTextLesen(key, WertName(n).c_str(), wert)) {
            break;
        }
        Dateien[n] = wert;
    }
    RegCloseKey(key);
    MenueAufbauen();
}

void TLastFilename::Schreiben() {
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, Schluessel.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                       KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        // When the key cannot be opened, key is null, so the loop reports the failure once for
        // each of the six entries.
        key = nullptr;
    }
    for (int i = 0; i < LetzteDateienAnzahl; ++i) {
        // All six values are written, even empty ones, each with at least MAX_PATH bytes.
        if (!key || !RegistryTextSchreiben(key, WertName(i).c_str(), Dateien[i], MAX_PATH)) {
            MessageBox(nullptr, "Speichern gescheitert", "", MB_OK);
        }
    }
    if (key) {
        RegCloseKey(key);
    }
}

void TLastFilename::Entfernen(const std::string& pfad) {
    for (int i = 0; i < LetzteDateienAnzahl; ++i) {
        // Each match is cut out: the later entries move up one place and the last slot is cleared.
        // For example, [a, b, c] with b removed becomes [a, c, empty].
        if (!Dateien[i].empty() && PfadGleich(Dateien[i], pfad)) {
            for (int k = i; k + 1 < LetzteDateienAnzahl; ++k) {
                Dateien[k] = Dateien[k + 1];
            }
            Dateien[LetzteDateienAnzahl - 1].clear();
        }
    }
    MenueAufbauen();
}

void TLastFilename::EntfernenUndSchreiben(const std::string& pfad) {
    Entfernen(pfad);
    Schreiben();
}

void TLastFilename::Hinzufuegen(const std::string& pfad) {
    // Removing the path first keeps it from appearing twice. For example, [a, b, c, d, e, f] with
    // c added becomes [a, b, d, e, f, empty], then [c, a, b, d, e, f]. With g added to that full
    // list, the result is [g, c, a, b, d, e], and f drops out.
    Entfernen(pfad);
    for (int k = LetzteDateienAnzahl - 1; k > 0; --k) {
        Dateien[k] = Dateien[k - 1];
    }
    Dateien[0] = pfad;
    MenueAufbauen();
    Schreiben();
}

void TLastFilename::MenuClick(TObject* Sender) {
    if (auto* m = dynamic_cast<TMenuItem*>(Sender)) {
        // The caption is the path that MenueAufbauen gave the item.
        Gewaehlt = m->Caption();
    }
    DoOnClick(Sender);
}

// The entries stand in front of the menu's last item, followed by a separator when there is
// at least one.
void TLastFilename::MenueAufbauen() {
    for (TMenuItem* m : eintraege_) {
        delete m;
    }
    eintraege_.clear();
    delete trenner_;
    trenner_ = nullptr;
    if (!Menue) {
        return;
    }
    // pos starts at MenueIndex and rises by one per entry, so the entries keep the array's order,
    // with the most recent on top.
    int pos = MenueIndex;
    for (const std::string& d : Dateien) {
        // Empty slots are skipped, so gaps in the array leave no blank items.
        if (d.empty()) {
            continue;
        }
        auto* m = new TMenuItem(Besitzer);
        m->SetCaption(d);
        // The handler captures this; the destructor deletes these items, so none of them outlives
        // the list.
        m->OnClick = [this](TObject* s) { MenuClick(s); };
        Menue->Insert(pos++, m);
        eintraege_.push_back(m);
    }
    if (!eintraege_.empty()) {
        trenner_ = new TMenuItem(Besitzer);
        trenner_->SetCaption("-");
        Menue->Insert(pos, trenner_);
    }
}

TBeschreibungLastFilename::TBeschreibungLastFilename(TFormPjVerw* form, TMenuItem* menue,
                                                     const std::string& schluessel)
    : TLastFilename(form, menue, schluessel), form_(form) {}

void TBeschreibungLastFilename::DoOnClick(TObject*) {
    // An open project is closed first. If it is still open afterwards because closing was refused,
    // the click does nothing.
    if (form_->ProjektOffen) {
        form_->ProjektSchliessen();
        if (form_->ProjektOffen) {
            return;
        }
    }
    // A missing file only gets a message and the no-project state; its entry stays in the list.
    if (DateiVorhanden(Gewaehlt.c_str())) {
        if (!form_->ProjektLaden(Gewaehlt)) {
            form_->ZustandKeinProjekt();
        }
    } else {
        MessageBox(form_->Handle(),
                   A("Das ausgewählte Projekt existiert nicht. Bitte wählen Sie ein anderes "
                     "Projekt aus.")
                       .c_str(),
                   A("Projekt öffnen").c_str(), MB_OK);
        form_->ZustandKeinProjekt();
    }
}
