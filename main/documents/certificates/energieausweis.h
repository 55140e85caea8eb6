// The certificate after § 13 of the regulation (view mode 16): the energy demand certificate
// or, for buildings with low inside temperatures, the heat demand certificate.
#pragma once

#include <string>
#include <vector>

class TDatenWindow;
class TDC;
class TProjekt;

void EnergiebedarfsausweisSeiten(TDatenWindow& w, TDC& dc, int zeichnen);

// The conditions of the notes after page 1 and the texts that carry a number.
bool SpeicherheizungHinweis(const TProjekt& v);
bool KeineBegrenzungHinweis(const TProjekt& v);
std::string SpeicherheizungText(const TProjekt& v);
// The note after page 1 when the proof is not complete or not met: without a balance of the
// present inputs why (BilanzFehltSatz), else the proof's closing verdict, which begins with
// what is missing (NichtErfuelltSatz); what the user can do is shown on screen only.
bool UnvollstaendigHinweisGezeigt(const TProjekt& v);
std::string UnvollstaendigHinweis(const TProjekt& v);
// The note after page 1 while the figures are provisional (a perimeter P or a glazing edge
// length l_g missing): for each missing value the sentence the proof prints under its verdict.
std::string VorlaeufigHinweis(const TProjekt& v);
// The proof's sentences on the values that make the figures provisional, each on a line of its
// own (" …\n"); empty when none is missing.
std::string UmfangFehltZeilen(const TProjekt& v);
// Which box of the summer heat protection page 2 ticks: 1 "Nachweis nicht erforderlich", 2
// "Nachweis der Begrenzung des Sonneneintragskennwertes wurde geführt", 3 the equipment after
// Anhang 1 Nr. 2.9.2, 0 none (a required proof not made, or declared not met).
int SommerschutzKasten(const TProjekt& v);
// The KfW block: the confirmation only when KfWHindernis finds none, else the refusal with its
// reason.
std::string KfWBestaetigungText(const TProjekt& v);
// What the proof lacks as one sentence with its stop: the input that keeps the balance from
// running, else what is missing (UnvollstaendigText).
std::string BilanzFehltSatz(const TProjekt& v);
// The proof's closing verdict, with the summer sentence when a computed room fails.
std::string NichtErfuelltSatz(const TProjekt& v);

// The final energy of one energy carrier: its name (Windows-1252) and the final energy of
// heating, hot water and ventilation that the table method gives for it, per m² A_N and for
// the building.
struct TEndenergie {
    std::string Traeger;
    double q_E = 0;
    double Q_E = 0;
};
// The final energy per carrier of the variant's table-method plant, the largest first; empty
// where the plant calculation gives none (a plant described only by its e_P, or a table
// method that lacks values).
std::vector<TEndenergie> EndenergieNachTraegern(const TProjekt& v);
// The note the certificate prints instead of final-energy numbers; empty where it prints them.
std::string EndenergieHinweis(const TProjekt& v);
