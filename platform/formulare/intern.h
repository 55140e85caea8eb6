// Private to the forms kit: where its components meet Qt.
#pragma once

#include "platform/formulare/formular.h"
#include "platform/kern/text.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QFont;
class QMenuBar;

namespace formulare {

// The screen window of a control and the window its children go into.
struct TSteuerImpl {
    explicit TSteuerImpl(QWidget* w, QWidget* innen = nullptr) : widget(w), behaelter(innen) {}
    virtual ~TSteuerImpl() = default;
    QPointer<QWidget> widget;
    QPointer<QWidget> behaelter;
};

inline QString ZuQ(std::string_view ansi) {
    return QString::fromStdString(AnsiNachUtf8(ansi));
}
inline std::string AusQ(const QString& s) {
    return Utf8NachAnsi(s.toStdString());
}
// Whether every character of the text has a Windows-1252 code.
bool AnsiDarstellbar(const QString& s);
// Number of Windows-1252 bytes of a text whose line breaks count as CR LF.
int AnsiLaenge(const QString& s);

QFont SchriftAus(const TFont& f);

// The control of a screen window (or of the nearest window above it that has one).
TControl* SteuerZu(QWidget* w);
TWinControl* FokusSteuerZu(QWidget* w);
// The form a screen window lies on.
TForm* FormZu(QWidget* w);
// Registers the control with its screen window.
void SteuerAnmelden(QWidget* w, TControl* c);

// A press that began a focus move which a control's OnExit undid is dropped.
bool KlickVerworfen(QWidget* w, bool loslassen);

// Called by the focus watcher; the form's active control (its screen window).
QPointer<QWidget>& AktivesFenster(TForm* form);
bool FormLebt(const TForm* form);
QMenuBar* MenueLeiste(TForm* form);

// Above zero while a form takes its windows down: the kit then raises no events.
extern int gFormAbbau;

// A typed key the control refused: a beep and a tip beside the point `wo` of the window that
// says why, so that no character goes without a sign. The window counts its refusals in the
// property kAbgewiesen. Every focus move hides a tip: a refusal on leaving shows its tip once
// the focus has moved (`nachFokuswechsel`).
inline constexpr const char* kAbgewiesen = "formulare.abgewiesen";
// Set on a button while it has the focus; its frame is drawn while it is set.
inline constexpr const char* kFokusRahmen = "formulare.fokusrahmen";
void EingabeAbgewiesen(QWidget* w, const QString& warum, QPoint wo, bool nachFokuswechsel = false);

// Enter and Escape on a form: the default or the cancel button; true when one took it.
bool DialogTaste(TForm* form, int key);

} // namespace formulare
