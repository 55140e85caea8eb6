/*
 * Keeps the tree list's rows as a flat vector in display order, where a row's level alone decides
 * which row it belongs to and which rows belong to it. Any edit to rows, levels or expansion calls
 * Geaendert, which marks the cached list of shown rows as stale. Gezeigt, Position and Sichtbar
 * then rebuild that list through Berechnen on their next read. Inserts and deletes shift caret and
 * anker so that they stay on the same rows, and collapsing moves a caret that became hidden up to
 * its nearest shown ancestor.
 */
#include "platform/baumliste/baummodell.h"

#include <algorithm>
#include <climits>

int TBaumModell::Einfuegen(int position, const std::string& text) {
    TBaumZeilenDaten zeile;
    std::size_t anfang = 0;
    // The text is split at each tab: "a\tb" gives the cells "a" and "b", a text without tabs gives
    // one cell, and "a\t" gives a second, empty cell.
    while (true) {
        std::size_t tab = text.find('\t', anfang);
        TBaumZellDaten z;
        z.text = text.substr(anfang, tab == std::string::npos ? std::string::npos : tab - anfang);
        zeile.zellen.push_back(std::move(z));
        if (tab == std::string::npos) {
            break;
        }
        anfang = tab + 1;
    }
    if (position < 0 || position > Anzahl()) {
        position = Anzahl();
    }
    zeilen_.insert(zeilen_.begin() + position, std::move(zeile));
    // A caret or anchor at or after the insertion point moves down one so that it stays on the
    // same row, e.g. caret 3 with an insert at 3 becomes 4; a value of -1 is never moved.
    if (caret >= position) {
        ++caret;
    }
    if (anker >= position) {
        ++anker;
    }
    Geaendert();
    return position;
}

bool TBaumModell::Loeschen(int z) {
    if (!Gueltig(z)) {
        return false;
    }
    zeilen_.erase(zeilen_.begin() + z);
    // A deleted caret row hands the caret to the row that slid into its place, or to the new last
    // row when the last row went; with no rows left the caret becomes -1.
    if (caret == z) {
        caret = std::min(z, Anzahl() - 1);
    } else if (caret > z) {
        --caret;
    }
    if (anker == z) {
        anker = -1;
    } else if (anker > z) {
        --anker;
    }
    Geaendert();
    return true;
}

void TBaumModell::AllesLoeschen() {
    zeilen_.clear();
    caret = -1;
    anker = -1;
    Geaendert();
}

bool TBaumModell::EbeneSetzen(int z, int ebene) {
    if (!Gueltig(z) || ebene < 0 || ebene > 15) {
        return false;
    }
    zeilen_[z].ebene = ebene;
    Geaendert();
    return true;
}

// Columns above 255 are refused. Without anlegen, a column past the row's last cell gives nullptr;
// with it, the row grows with default cells up to that column.
TBaumZellDaten* TBaumModell::Zelle(int z, int spalte, bool anlegen) {
    if (!Gueltig(z) || spalte < 0 || spalte > 255) {
        return nullptr;
    }
    auto& zellen = zeilen_[z].zellen;
    if (spalte >= int(zellen.size())) {
        if (!anlegen) {
            return nullptr;
        }
        zellen.resize(spalte + 1);
    }
    return &zellen[spalte];
}

const TBaumZellDaten* TBaumModell::Zelle(int z, int spalte) const {
    if (!Gueltig(z) || spalte < 0 || spalte >= int(zeilen_[z].zellen.size())) {
        return nullptr;
    }
    return &zeilen_[z].zellen[spalte];
}

bool TBaumModell::HatUnterzeilen(int z) const {
    // Only the next row is checked, because the rows that belong to a row follow it directly.
    return Gueltig(z) && Gueltig(z + 1) && zeilen_[z + 1].ebene > zeilen_[z].ebene;
}

int TBaumModell::Oberzeile(int z) const {
    if (!Gueltig(z)) {
        return -1;
    }
    // The loop walks back to the nearest earlier row with a lower level, e.g. with levels 0,1,2,1,
    // row 3 belongs to row 0.
    for (int i = z - 1; i >= 0; --i) {
        if (zeilen_[i].ebene < zeilen_[z].ebene) {
            return i;
        }
    }
    return -1;
}

bool TBaumModell::Aufklappen(int z, bool auf, bool alleDarunter) {
    // -1 sets every row. With alleDarunter, the following rows deeper than z, which make up its
    // whole subtree, are set too.
    if (z == -1) {
        for (auto& r : zeilen_) {
            r.aufgeklappt = auf;
        }
    } else {
        if (!Gueltig(z)) {
            return false;
        }
        zeilen_[z].aufgeklappt = auf;
        if (alleDarunter) {
            for (int i = z + 1; i < Anzahl() && zeilen_[i].ebene > zeilen_[z].ebene; ++i) {
                zeilen_[i].aufgeklappt = auf;
            }
        }
    }
    Geaendert();
    // Only collapsing can hide the caret, so only then is it moved.
    if (!auf) {
        VerborgeneNachOben();
    }
    return true;
}

void TBaumModell::VerborgeneNachOben() {
    // The lambda climbs through the owning rows until it reaches a shown row, or reaches -1.
    auto nachOben = [this](int z) {
        while (z >= 0 && !Sichtbar(z)) {
            z = Oberzeile(z);
        }
        return z;
    };
    if (caret >= 0 && !Sichtbar(caret)) {
        int neu = nachOben(caret);
        // In one-row selection, the selection follows the caret only when the caret row itself was
        // selected.
        if (!mehrfach && Gueltig(caret) && zeilen_[caret].ausgewaehlt) {
            zeilen_[caret].ausgewaehlt = false;
            if (neu >= 0) {
                zeilen_[neu].ausgewaehlt = true;
            }
        }
        caret = neu;
    }
}

void TBaumModell::Berechnen() const {
    if (gezeigtGueltig_) {
        return;
    }
    gezeigt_.clear();
    position_.assign(zeilen_.size(), -1);
    // Rows deeper than `verborgenUnter` belong to a collapsed row above them.
    int verborgenUnter = INT_MAX;
    for (int i = 0; i < Anzahl(); ++i) {
        const auto& r = zeilen_[i];
        // A collapsed row is shown but hides the deeper rows after it, until a row at its level or
        // higher resets the limit; e.g. levels 0,1,2,1,0 with row 1 collapsed show rows 0,1,3,4.
        if (r.ebene > verborgenUnter) {
            continue;
        }
        verborgenUnter = r.aufgeklappt ? INT_MAX : r.ebene;
        position_[i] = int(gezeigt_.size());
        gezeigt_.push_back(i);
    }
    gezeigtGueltig_ = true;
}

bool TBaumModell::Sichtbar(int z) const {
    return Position(z) >= 0;
}

const std::vector<int>& TBaumModell::Gezeigt() const {
    Berechnen();
    return gezeigt_;
}

int TBaumModell::Position(int z) const {
    if (!Gueltig(z)) {
        return -1;
    }
    Berechnen();
    return position_[z];
}

bool TBaumModell::Auswaehlen(int z, bool an) {
    if (!Gueltig(z)) {
        return false;
    }
    // In one-row selection, selecting a row clears the others first; deselecting never does, and
    // the shown rows stay unchanged.
    if (an && !mehrfach) {
        AuswahlLeeren();
    }
    zeilen_[z].ausgewaehlt = an;
    return true;
}

void TBaumModell::AuswahlLeeren() {
    for (auto& r : zeilen_) {
        r.ausgewaehlt = false;
    }
}

int TBaumModell::AnzahlAusgewaehlt() const {
    return int(std::count_if(zeilen_.begin(), zeilen_.end(),
                             [](const TBaumZeilenDaten& r) { return r.ausgewaehlt; }));
}

std::vector<int> TBaumModell::Ausgewaehlt() const {
    std::vector<int> r;
    for (int i = 0; i < Anzahl(); ++i) {
        if (zeilen_[i].ausgewaehlt) {
            r.push_back(i);
        }
    }
    return r;
}
