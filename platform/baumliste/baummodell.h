// Private to the tree-list control: its rows as data, without any window. A row belongs
// below the nearest row above it with a lower level; it is shown when every such row above it
// is expanded. The shown rows are worked out again only after the rows or their expansion
// changed.
#pragma once

#include "platform/kern/gdi.h"
#include "platform/kern/wintypes.h"

#include <string>
#include <vector>

inline constexpr COLORREF kStandardfarbe = 0x7FFFFF;
inline constexpr COLORREF kKeinHintergrund = 0xFFFFFFFF;

struct TBaumZellDaten {
    std::string text; // Windows-1252
    COLORREF hintergrund = kKeinHintergrund;
    COLORREF textfarbe = kStandardfarbe;
    TBitmap bild;
};

struct TBaumZeilenDaten {
    std::vector<TBaumZellDaten> zellen; // grows to the highest column written
    std::string kopf;
    int ebene = 0;
    bool aufgeklappt = true;
    bool ausgewaehlt = false;
};

class TBaumModell {
public:
    int Anzahl() const { return int(zeilen_.size()); }
    bool Gueltig(int z) const { return z >= 0 && z < Anzahl(); }

    // Inserts before `position` (-1 or past the end appends) a row on level 0 whose cells are
    // the tab-separated parts of text. Returns its index.
    int Einfuegen(int position, const std::string& text);
    bool Loeschen(int z);
    void AllesLoeschen();
    bool EbeneSetzen(int z, int ebene);
    int Ebene(int z) const { return Gueltig(z) ? zeilen_[z].ebene : -1; }

    TBaumZellDaten* Zelle(int z, int spalte, bool anlegen);
    const TBaumZellDaten* Zelle(int z, int spalte) const;
    TBaumZeilenDaten& Zeile(int z) { return zeilen_[z]; }
    const TBaumZeilenDaten& Zeile(int z) const { return zeilen_[z]; }

    bool HatUnterzeilen(int z) const;
    // The row this one belongs to, or -1.
    int Oberzeile(int z) const;
    bool Aufklappen(int z, bool auf, bool alleDarunter);
    bool Sichtbar(int z) const;
    // Rows shown, in order; and the position of a row among them (-1 when hidden).
    const std::vector<int>& Gezeigt() const;
    int Position(int z) const;

    // Selection and caret. Collapsing moves a caret (and in one-row selection the selected
    // row) that disappears to the row that was collapsed.
    int caret = -1;
    int anker = -1;
    bool mehrfach = false;
    bool Auswaehlen(int z, bool an);
    void AuswahlLeeren();
    int AnzahlAusgewaehlt() const;
    std::vector<int> Ausgewaehlt() const;

private:
    void Geaendert() { gezeigtGueltig_ = false; }
    void Berechnen() const;
    void VerborgeneNachOben();
    std::vector<TBaumZeilenDaten> zeilen_;
    mutable std::vector<int> gezeigt_;
    mutable std::vector<int> position_;
    mutable bool gezeigtGueltig_ = false;
};
