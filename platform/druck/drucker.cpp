#include "platform/druck/drucker.h"
#include "platform/qt/qt_text.h"

#include <QGuiApplication>
#include <QPrinterInfo>

namespace {

TStandardDruckerHaken& Haken() {
    static TStandardDruckerHaken haken;
    return haken;
}

bool OhneDrucker() {
    // The offscreen platform stands for a machine without printers, so that tests do not
    // depend on the printers of the machine they run on.
    return !qGuiApp || QGuiApplication::platformName() == QLatin1String("offscreen");
}

void Fuellen(const QPrinterInfo& p, TDruckerInfo& info) {
    info.name = AusQString(p.printerName());
    info.treiber = AusQString(p.makeAndModel());
    info.anschluss = AusQString(p.location());
    info.farben = p.supportedColorModes().contains(QPrinter::Color) ? 256 : 2;
}

} // namespace

TStandardDruckerHaken SetStandardDruckerHaken(TStandardDruckerHaken haken) {
    TStandardDruckerHaken alt = std::move(Haken());
    Haken() = std::move(haken);
    return alt;
}

bool StandardDrucker(TDruckerInfo& info) {
    info = TDruckerInfo{};
    if (Haken()) {
        return Haken()(info);
    }
    if (OhneDrucker()) {
        return false;
    }
    QPrinterInfo p = QPrinterInfo::defaultPrinter();
    if (p.isNull()) {
        return false;
    }
    Fuellen(p, info);
    return true;
}

bool DruckerAbfragen(const std::string& name, TDruckerInfo& info) {
    info = TDruckerInfo{};
    if (OhneDrucker()) {
        return false;
    }
    QPrinterInfo p = QPrinterInfo::printerInfo(ZuQString(name));
    if (p.isNull()) {
        return false;
    }
    Fuellen(p, info);
    return true;
}
