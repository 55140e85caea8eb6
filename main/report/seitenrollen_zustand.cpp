/*
 * Moves the shown page and the vertical and horizontal offsets of a paged report view, one
 * scroll-bar code or key at a time. Each public step first calls Beginnen, so Neuzeichnen and
 * Verschiebung describe that step alone, and then changes Position, AktuelleSeite and Versatz
 * together. A view that would run past a page's end jumps to the next page's top instead. The end
 * of the document is held as Ende with Position at Gesamtzeilen(), which the next upward step must
 * undo first.
 */
#include "main/report/seitenrollen_zustand.h"

#include "platform/qt/fenster.h"

#include <algorithm>

void TSeitenRollen::Beginnen() {
    Neuzeichnen = false;
    Verschiebung = 0;
}

// Example: a 1260-unit page, a 600-pixel client and 14-pixel lines give (1260 - 600) / 14 = 47, so
// the bottom view starts 47 lines into the page.
int TSeitenRollen::UntersteZeile(int H) const {
    // A window taller than the page shows it from its top; one of a few pixels never reaches
    // into the next page's lines.
    return std::clamp((Seitenhoehe - H) / Einheit, 0, std::max(0, ZeilenProSeite - 1));
}

void TSeitenRollen::VersatzSetzen() {
    Versatz = -(Position - AktuelleSeite * ZeilenProSeite) * Einheit;
}

// Verschiebung and GespeichertePosition come from the real bottom line of the last page; only
// after that is Position replaced by the end marker, which NachObenScrollen steps back from.
void TSeitenRollen::AmEndeParken(int H) {
    const int alt = Position;
    const int z = UntersteZeile(H);
    AktuelleSeite = std::max(0, Seitenanzahl - 1);
    Position = z + AktuelleSeite * ZeilenProSeite;
    GespeichertePosition = Position;
    Versatz = -z * Einheit;
    Verschiebung += Einheit * (alt - Position);
    Ende = true;
    Position = Gesamtzeilen();
    Neuzeichnen = true;
}

void TSeitenRollen::NachObenScrollen(int H, int n) {
    Beginnen();
    if (Ende) {
        // Leaving the end marker: with 3600 lines and a 600-pixel client at 14 pixels, Position
        // drops by 43 to 3557 before the step itself.
        Position -= H / Einheit + 1;
        Ende = false;
    }
    if (Position == 0) {
        return;
    }
    // Crossing the document top moves the contents down by all the lines left above: Position 3 at
    // 14 pixels gives Verschiebung 42.
    if (Position - n < 0) {
        Verschiebung = Position * Einheit;
        Position = 0;
        AktuelleSeite = 0;
        Versatz = 0;
        GespeichertePosition = 0;
    } else if (Position - n < AktuelleSeite * ZeilenProSeite) {
        // The new top lies above the page: the last screenful of the page before.
        AktuelleSeite = std::max(0, AktuelleSeite - 1);
        const int z = UntersteZeile(H);
        Position = z + AktuelleSeite * ZeilenProSeite;
        GespeichertePosition = Position;
        Versatz = -z * Einheit;
        Neuzeichnen = true;
    } else {
        Position -= n;
        GespeichertePosition = Position;
        VersatzSetzen();
        Verschiebung = n * Einheit;
    }
}

void TSeitenRollen::NachUntenScrollen(int H, int n) {
    Beginnen();
    if (Ende) {
        return;
    }
    const int T = Gesamtzeilen();
    if (H / Einheit + Position + 1 == T) {
        Ende = true;
        Position = T;
        Neuzeichnen = true;
        return;
    }
    if (T >= H / Einheit + n + Position) {
        const int zeile = Position + n - AktuelleSeite * ZeilenProSeite;
        if (zeile * Einheit + H < Seitenhoehe) {
            Position += n;
            GespeichertePosition = Position;
            VersatzSetzen();
            Verschiebung = -n * Einheit;
            return;
        }
        // The view would cross the end of the page: the next page from its top. There is no
        // page after the last one: the view stops at its bottom instead.
        if (AktuelleSeite + 1 < Seitenanzahl) {
            Versatz = 0;
            ++AktuelleSeite;
            Position = AktuelleSeite * ZeilenProSeite;
            GespeichertePosition = Position;
            Neuzeichnen = true;
            return;
        }
    }
    AmEndeParken(H);
}

void TSeitenRollen::ZuZeileScrollen(int H, int t) {
    Beginnen();
    Ende = false;
    const int L = ZeilenProSeite;
    t = std::max(0, t);
    if (t == 0) {
        Position = GespeichertePosition = 0;
        AktuelleSeite = 0;
        Versatz = 0;
    } else if (Gesamtzeilen() < H / Einheit + t) {
        AmEndeParken(H);
    } else if (L < t % L + H / Einheit) {
        Versatz = 0;
        AktuelleSeite = std::min(t / L + 1, std::max(0, Seitenanzahl - 1));
        Position = GespeichertePosition = AktuelleSeite * L;
    } else {
        Position = GespeichertePosition = t;
        AktuelleSeite = t / L;
        Versatz = -(t % L) * Einheit;
    }
    Neuzeichnen = true;
}

void TSeitenRollen::VScroll(UINT code, int daumen, int H) {
    // Page steps keep five lines of overlap: a 600-pixel client at 14 pixels moves 37 lines.
    const int seitenschritt = std::max(0, H / Einheit - 5);
    switch (code) {
    case SB_LINEUP:
        NachObenScrollen(H, 1);
        break;
    case SB_LINEDOWN:
        NachUntenScrollen(H, 1);
        break;
    case SB_PAGEUP:
        NachObenScrollen(H, seitenschritt);
        break;
    case SB_PAGEDOWN:
        NachUntenScrollen(H, seitenschritt);
        break;
    case SB_THUMBPOSITION:
        ZuZeileScrollen(H, daumen);
        break;
    // Other codes, such as thumb tracking, only clear the request and leave GespeichertePosition
    // as it was.
    default:
        Beginnen();
        return;
    }
    GespeichertePosition = Position;
}

void TSeitenRollen::Links(int s) {
    HVersatz = std::min(0, HVersatz + s * HEinheit);
    HPosition = std::clamp(HPosition - s, 0, HBereich);
    Neuzeichnen = true;
}

void TSeitenRollen::Rechts(int s) {
    // The offset stops at -(HBereich x HEinheit): 100 steps of 5 pixels end at -500.
    HVersatz = std::max(-(HBereich * HEinheit), HVersatz - s * HEinheit);
    HPosition = std::clamp(HPosition + s, 0, HBereich);
    Neuzeichnen = true;
}

void TSeitenRollen::HScroll(UINT code, int W) {
    Beginnen();
    // A page step is half the client width in steps, at least 1: 800 pixels at 5 per step move 80.
    const int seite = (W / HEinheit) / 2 >= 2 ? (W / HEinheit) / 2 : 1;
    switch (code) {
    case SB_LINEUP:
        Links(5);
        break;
    case SB_LINEDOWN:
        Rechts(5);
        break;
    case SB_PAGEUP:
        Links(seite);
        break;
    case SB_PAGEDOWN:
        Rechts(seite);
        break;
    default:
        break;
    }
}

void TSeitenRollen::Dokumentanfang() {
    Beginnen();
    Ende = false;
    Versatz = 0;
    AktuelleSeite = 0;
    Position = GespeichertePosition = 0;
    Neuzeichnen = true;
}

void TSeitenRollen::Dokumentende(int H) {
    Beginnen();
    AmEndeParken(H);
}

void TSeitenRollen::GeheZuSeite(int index) {
    Beginnen();
    AktuelleSeite = std::clamp(index, 0, std::max(0, Seitenanzahl - 1));
    Position = GespeichertePosition = AktuelleSeite * ZeilenProSeite;
    Versatz = 0;
    Ende = false;
    Neuzeichnen = true;
}

bool TSeitenRollen::Taste(UINT vk, bool strg, int H, int W) {
    const int seitenschritt = std::max(0, H / Einheit - 5);
    switch (vk) {
    case VK_PRIOR:
        NachObenScrollen(H, seitenschritt);
        break;
    case VK_NEXT:
        NachUntenScrollen(H, seitenschritt);
        break;
    case VK_HOME:
        if (strg) {
            Dokumentanfang();
        } else {
            Beginnen();
            HVersatz = 0;
            HPosition = 0;
            Neuzeichnen = true;
        }
        break;
    case VK_END:
        if (strg) {
            Dokumentende(H);
        } else {
            Beginnen();
            HVersatz = -(HBereich * HEinheit);
            HPosition = HBereich;
            Neuzeichnen = true;
        }
        break;
    case VK_LEFT:
        HScroll(SB_LINEUP, W);
        break;
    case VK_RIGHT:
        HScroll(SB_LINEDOWN, W);
        break;
    case VK_UP:
        NachObenScrollen(H, 1);
        break;
    case VK_DOWN:
        NachUntenScrollen(H, 1);
        break;
    case VK_F6:
        NachObenScrollen(H, ZeilenProSeite);
        break;
    case VK_F7:
        NachUntenScrollen(H, ZeilenProSeite);
        break;
    case VK_SCROLL:
        // Only the scroll bar moves a line; page and offsets stay.
        Beginnen();
        Position = std::min(Position + 1, Gesamtzeilen());
        Verschiebung = -Einheit;
        break;
    default:
        return false;
    }
    // Horizontal keys leave GespeichertePosition unchanged.
    if (vk != VK_LEFT && vk != VK_RIGHT && vk != VK_HOME && vk != VK_END) {
        GespeichertePosition = Position;
    }
    return true;
}
