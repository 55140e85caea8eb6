// The printers of the system, as far as the suite asks about them.
#pragma once

#include <functional>
#include <string>

struct TDruckerInfo {
    std::string name; // Windows-1252
    std::string treiber;
    std::string anschluss;
    int farben = 0; // NUMCOLORS: 2 for black and white, more for colour
};

// The default printer; false when there is none (always under the offscreen platform).
bool StandardDrucker(TDruckerInfo& info);

// A printer by name; false when there is no such printer.
bool DruckerAbfragen(const std::string& name, TDruckerInfo& info);

// Test seam: with a hook set, StandardDrucker asks it instead of the system. An empty
// function removes the hook; returns the previous one.
using TStandardDruckerHaken = std::function<bool(TDruckerInfo&)>;
TStandardDruckerHaken SetStandardDruckerHaken(TStandardDruckerHaken haken);
