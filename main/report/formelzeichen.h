// The formula signs of the program, in one table, and the one function that sets them. A text of
// the program (a page text, a sentence of the model, a string-table text, a label of the results
// panel) writes a sign in its plain notation: the letter, an underscore and the index ("e_P",
// "q_TW,g,HE"), a Greek letter by its name ("alpha_g,i", "Sum", "DeltaU", "Psi_g", "g_senkr").
// FormelzeichenSetzen replaces each sign of the table by the form the target can show:
//   - on a page the marked form of main/report/formeltext.h: the Greek letter in the symbol face,
//     the index lowered ("e" + lowered "P");
//   - in the results panel, a plain text control without sub- and superscript, the letters run
//     together as its other labels write them ("eP", "lg", "AHF", "HT'").
// A sign the table does not hold is left as written, so that a page check finds its underscore.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class TZeichenziel { Seite, Anzeige };

// The text with every sign of the table set for the target. Names the text quotes („…“ or
// "…") are taken as they stand; " * " between two operands is set as the product dot " · ".
std::string FormelzeichenSetzen(std::string_view text, TZeichenziel ziel = TZeichenziel::Seite);

// One sign of the table in its three forms.
struct TFormelzeichen {
    std::string schreibweise; // plain notation, as the texts write it ("alpha_g,i")
    std::string seite;        // marked page form
    std::string anzeige;      // plain form of the results panel ("alphag,i")
    std::string gelesen;      // as a page reads: letters in UTF-8, the index after "_" ("α_g,i")
};

// The table, longest notation first.
const std::vector<TFormelzeichen>& Formelzeichen();

// True when a sign read from a page (its letters in UTF-8, "_" and its lowered index when it
// has one: "A_HF", "α_g,i", "Σ", "ΔU") is a sign of the table.
bool FormelzeichenBekannt(std::string_view gelesen);
