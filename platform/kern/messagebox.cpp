/*
 * Routes message boxes and queues notices. MessageBox answers through the first of these that is
 * set: the test hook, then the display function, and otherwise the default button. Hook, display
 * function and notice queue are each function-local statics. HinweisVormerken appends a notice
 * under the queue's mutex and then calls the melder. VorgemerkteHinweiseZeigen drains the queue
 * one notice at a time through MessageBox, so queued notices also reach a hook or display
 * function.
 */
#include "platform/kern/messagebox.h"

#include <deque>
#include <mutex>

namespace {

TMessageBoxHaken& Haken() {
    static TMessageBoxHaken haken;
    return haken;
}

TMessageBoxAnzeige& Anzeige() {
    static TMessageBoxAnzeige anzeige;
    return anzeige;
}

struct TWartendeHinweise {
    std::mutex m;
    std::deque<TMessageBoxAufruf> hinweise;
    THinweisMelder melder;
};

TWartendeHinweise& Wartende() {
    static TWartendeHinweise w;
    return w;
}

} // namespace

std::vector<TMessageBoxKnopf> MessageBoxKnoepfe(UINT type) {
    // Only the MB_TYPEMASK bits choose the buttons; any type not listed gets a single OK button.
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{IDOK, "OK"}, {IDCANCEL, "Abbrechen"}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, "Abbrechen"}, {IDRETRY, "Wiederholen"}, {IDIGNORE, "Ignorieren"}};
    case MB_YESNOCANCEL:
        return {{IDYES, "Ja"}, {IDNO, "Nein"}, {IDCANCEL, "Abbrechen"}};
    case MB_YESNO:
        return {{IDYES, "Ja"}, {IDNO, "Nein"}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, "Wiederholen"}, {IDCANCEL, "Abbrechen"}};
    default:
        return {{IDOK, "OK"}};
    }
}

TMessageBoxHaken SetMessageBoxHaken(TMessageBoxHaken haken) {
    TMessageBoxHaken alt = std::move(Haken());
    Haken() = std::move(haken);
    return alt;
}

TMessageBoxAnzeige SetMessageBoxAnzeige(TMessageBoxAnzeige anzeige) {
    TMessageBoxAnzeige alt = std::move(Anzeige());
    Anzeige() = std::move(anzeige);
    return alt;
}

int MessageBoxStandardAntwort(UINT type) {
    auto k = MessageBoxKnoepfe(type);
    // The default-button field, shifted down by 8, is an index into the buttons: a field of 1
    // picks the second button. An index past the end, such as 2 on MB_YESNO, falls back to the
    // first button.
    std::size_t def = (type & MB_DEFMASK) >> 8;
    return k[def < k.size() ? def : 0].id;
}

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    // Null texts become empty strings, so a hook or display function always receives valid
    // strings.
    TMessageBoxAufruf aufruf{owner, text ? text : "", caption ? caption : "", type};
    if (Haken()) {
        return Haken()(aufruf);
    }
    if (Anzeige()) {
        return Anzeige()(aufruf);
    }
    return MessageBoxStandardAntwort(type);
}

void HinweisVormerken(const char* text, const char* caption, UINT type) {
    // The melder is copied under the lock and called only after the lock is released. A melder
    // that queues a notice itself or calls SetHinweisMelder therefore does not block on the
    // non-recursive mutex.
    THinweisMelder melder;
    {
        TWartendeHinweise& w = Wartende();
        std::lock_guard<std::mutex> g(w.m);
        // Queued notices carry no owner window.
        w.hinweise.push_back({nullptr, text ? text : "", caption ? caption : "", type});
        melder = w.melder;
    }
    if (melder) {
        melder();
    }
}

void VorgemerkteHinweiseZeigen() {
    // Takes one notice at a time and unlocks before showing it. Notices queued while a box is
    // open, including from its event loop, are shown in the same call, which ends only when the
    // queue is found empty.
    for (;;) {
        TMessageBoxAufruf h;
        {
            TWartendeHinweise& w = Wartende();
            std::lock_guard<std::mutex> g(w.m);
            if (w.hinweise.empty()) {
                return;
            }
            h = std::move(w.hinweise.front());
            w.hinweise.pop_front();
        }
        MessageBox(h.owner, h.text.c_str(), h.caption.c_str(), h.type);
    }
}

THinweisMelder SetHinweisMelder(THinweisMelder melder) {
    TWartendeHinweise& w = Wartende();
    // The melder is guarded by the same mutex as the queue, so swapping it cannot race with
    // HinweisVormerken reading it.
    std::lock_guard<std::mutex> g(w.m);
    THinweisMelder alt = std::move(w.melder);
    w.melder = std::move(melder);
    return alt;
}
