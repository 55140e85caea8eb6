// Private to the platform layer: where Windows-1252 texts meet Qt.
#pragma once

#include "platform/kern/text.h"

#include <QString>

inline QString ZuQString(std::string_view ansi) {
    return QString::fromStdString(AnsiNachUtf8(ansi));
}

inline std::string AusQString(const QString& s) {
    return Utf8NachAnsi(s.toStdString());
}
