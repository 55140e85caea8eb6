// The nine layout records of the report windows, read once and kept until the layout settings
// change. A pass asks for the set of its file choice and gets the copy read last, so that laying
// out and drawing pages never touches the disk while nothing changed. Whoever writes the layout
// INI files (the settings sheet, dragging the page frame) announces it with
// LayoutEinstellungenMelden: a broadcast to the suite's programs, on which every program drops
// its copies; the next pass reads the files again.
#pragma once

#include "main/report/seiten_gestaltung.h"
#include "model/drawings/layout_einstellungen.h"

#include <memory>
#include <string>

// The nine records in the order a pass reads them.
struct TLayoutSatz {
    TBtGrafikGroessen GrafikGroessen;
    TBtTextGroessen TextGroessen;
    TBtSeitenGroessen SeitenGroessen;
    TBtKopfzeileGroessen KopfzeileGroessen;
    TLogoGroessen LogoGroessen;
    TAdressGroessen AdressGroessen;
    TUnterlegungsGroessen UnterlegungsGroessen;
    TRahmenGroessen RahmenGroessen;
    TZahlenDarstellungGroessen ZahlenGroessen;

    // Reads all nine: a project window with (false, true), a catalogue window with
    // (false, false).
    void Lesen(bool projekt);
    // The page engine's layout input from the records.
    void GestaltungFuellen(TSeitenGestaltung& g) const;
};

// The set for a project window (projekt true) or a catalogue window, read when there is no
// valid copy for this choice and the open project's path.
std::shared_ptr<const TLayoutSatz> LayoutSatzHolen(bool projekt);
// Drops every copy of this program (the settings-changed broadcast lands here).
void LayoutVorratVerwerfen();
// Tells every program of the suite, this one included, that the layout files changed.
void LayoutEinstellungenMelden();
// The registered message of that broadcast.
UINT LayoutNachricht();
// How often the records were read from the files since the start (tests).
int LayoutLesevorgaenge();
