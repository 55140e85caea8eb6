// Writes the programs' icons for the desktop's icon theme (hicolor) from the pictures the
// suite draws itself: viruzo's is the house with the thermometer that the project manager
// shows on viruzo's button, kvverwalt's its program icon. Each is scaled by whole factors,
// pixel for pixel.
//   symbole_erzeugen <folder>   writes <folder>/<size>x<size>/apps/<program>.png
#include "manager/bilder.h"

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

bool Schreiben(const QString& ordner, TBild bild, const char* programm,
               std::initializer_list<int> faktoren) {
    std::string xpm = BildDaten(bild);
    QImage grund;
    if (!grund.loadFromData(QByteArray::fromStdString(xpm), "XPM")) {
        std::fprintf(stderr, "picture of %s cannot be read\n", programm);
        return false;
    }
    for (int f : faktoren) {
        QImage b = grund.scaled(grund.width() * f, grund.height() * f, Qt::IgnoreAspectRatio,
                                Qt::FastTransformation);
        QString groesse = QStringLiteral("%1x%2").arg(b.width()).arg(b.height());
        QString pfad = ordner + "/" + groesse + "/apps";
        if (!QDir().mkpath(pfad) ||
            !b.save(pfad + "/" + QString::fromLatin1(programm) + ".png", "PNG")) {
            std::fprintf(stderr, "%s: cannot write into %s\n", programm, qPrintable(pfad));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    QString ordner = QString::fromLocal8Bit(argv[1]);
    bool ok = Schreiben(ordner, TBild::Kolviren, "viruzo", {1, 2}) &&
              Schreiben(ordner, TBild::Programm, "kvverwalt", {1, 2, 4});
    return ok ? 0 : 1;
}
