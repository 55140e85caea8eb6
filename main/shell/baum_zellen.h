// What the take-off dialog and the formula collection share around their tree lists: the
// line breaks of multi-line texts, asking for a formula's name, the edit placed over a cell
// and the popup menu below the current row.
#pragma once

#include "platform/baumliste/sfttree.h"
#include "platform/qt/dialog.h"
#include "platform/qt/fenster_rahmen.h"
#include "platform/qt/steuer.h"

#include <string>

// Multi-line edits hold their lines with the toolkit's line breaks; the files hold "\r\n".
std::string OhneWagenruecklauf(const std::string& s);
std::string MitWagenruecklauf(const std::string& s);

// Asks for a formula's name until one is given; false when the user cancels.
bool FormelnameFragen(TWindow* besitzer, char* name, int groesse);

// Removes the edit placed over a cell and gives the tree its keys back.
void ZellEditEntfernen(TEdit*& edit, TSftTree& baum);
// Drops the cell's edit without taking its text; the tree gets the focus the edit had.
void ZellEditAbbrechen(TEdit*& edit, TSftTree& baum);

// Shows the first popup of the menu below the middle of the current row's first cell.
void ZeilenMenueZeigen(TSftTree& baum, TMenu& menue, TWindow& besitzer);
