// The six description files most recently created, opened or saved: kept in the registry
// (values "File0" to "File5" of one key, 0 the most recent) and shown as entries of a menu in
// front of its last item.
#pragma once

#include "platform/formulare/formular.h"
#include "platform/system/registry.h"

#include <cstdint>
#include <string>
#include <vector>

class TFormPjVerw;

inline constexpr int LetzteDateienAnzahl = 6;

class TLastFilename {
public:
    // The entries are shown in menue in front of its last item; reads them at once.
    TLastFilename(formulare::TComponent* besitzer, formulare::TMenuItem* menue,
                  const std::string& schluessel);
    virtual ~TLastFilename();
    TLastFilename(const TLastFilename&) = delete;
    TLastFilename& operator=(const TLastFilename&) = delete;

    // What a click on an entry does; Gewaehlt holds its path.
    virtual void DoOnClick(formulare::TObject* Sender);

    std::string Dateien[LetzteDateienAnzahl];
    std::string Schluessel;
    formulare::TComponent* Besitzer;
    formulare::TMenuItem* Menue;
    int32_t MenueIndex;
    std::string Gewaehlt;

    // Loads the entries up to the first value that cannot be read, and shows them.
    void Lesen();
    // Stores the six entries (empty ones too).
    void Schreiben();
    // Puts the path at the top; a path already in the list (ignoring case) moves there, a
    // seventh drops the oldest. Stores the entries.
    void Hinzufuegen(const std::string& pfad);
    void Entfernen(const std::string& pfad);
    void EntfernenUndSchreiben(const std::string& pfad);
    void MenuClick(formulare::TObject* Sender);

    // The menu items of the entries, most recent first (tests).
    const std::vector<formulare::TMenuItem*>& Eintraege() const { return eintraege_; }

private:
    void MenueAufbauen();
    std::vector<formulare::TMenuItem*> eintraege_;
    formulare::TMenuItem* trenner_ = nullptr;
};

// The recent list of the main form: a click opens the project.
class TBeschreibungLastFilename : public TLastFilename {
public:
    TBeschreibungLastFilename(TFormPjVerw* form, formulare::TMenuItem* menue,
                              const std::string& schluessel);
    void DoOnClick(formulare::TObject* Sender) override;

private:
    TFormPjVerw* form_;
};

// Path comparison of the list: both in lower case (Windows-1252 letters).
bool PfadGleich(const std::string& a, const std::string& b);

// Reads a text value of a registry key in full (whatever its size); false when it cannot be
// read. The text ends at its first zero byte.
bool RegistryTextLesen(HKEY key, const char* name, std::string& text);
// Stores a text value as REG_SZ with at least `mindestens` bytes of data (the text, its zero and
// zeros behind it); a longer text is stored whole.
bool RegistryTextSchreiben(HKEY key, const char* name, const std::string& text,
                           std::size_t mindestens);
