// Verdict blocks: the summer heat protection and the minimum thermal protection of the
// proof's additional requirements, and the roller-shutter box, radiator and joint
// permeability blocks of the component and window data sheets.
#include "main/documents/proof/nachweis_abschnitte.h"
#include "main/documents/proof/nachweis_zustand.h"
#include "main/report/formelzeichen.h"

#include "model/physics/nachweis_urteil.h"
#include "model/fenster.h"
#include "model/physics/nachweis_stand.h"
#include "model/pfenster.h"
#include "model/physics/einfachbauteil.h"
#include "model/projekt.h"
#include "utilities/odiruzi.h"

#include <cstring>

namespace {

// The format must take exactly one double. The result passes through a fixed 1024-character
// buffer.
std::string Formatiert(const std::string& format, double wert) {
    char t[1024];
    DOR_odiruzi(t, sizeof t, format.c_str(), wert);
    return t;
}

// Draws a verdict block, the whole text in the warning colour when asked.
void UrteilAusgeben(TDatenWindow& w, TDC& dc, const TUrteilstext& u, int zeichnen) {
    // TextBlockZeichnen is handed the shared Textpuffer of the proof state, not u.Text. That
    // buffer keeps the last block's text after the call.
    TNachweisZustand& z = Nachweiszustand(w);
    z.Textpuffer = u.Text;
    dc.SetTextColor(u.Warnung ? w.Layout.TextGroessen.Farbe[SchriftWarnung] : TColor::Black);
    w.TextBlockZeichnen(dc, z.Textpuffer.c_str(), zeichnen);
    // Black is restored so that later blocks drawn on this context do not inherit the warning
    // colour.
    dc.SetTextColor(TColor::Black);
}

} // namespace

// Chooses the verdict sentence by SommerschutzNachweis. Cases 0 and 1 pick one of two texts by the
// matching SommerschutzErfuellt entry. Cases 2 to 5 map onto consecutive texts from 8311 on, so
// case 4 gives 8311 + 2 = 8313. Any other value returns an empty sentence.
std::string SommerschutzUrteilSatz(const TProjekt& v) {
    // With the rooms of a set: met or not met by its computed rooms; without a computed room no
    // proof has been made, which the block says instead of a verdict.
    const bool offen = SommerschutzStand(v) == TSommerstand::Offen;
    switch (v.SommerschutzNachweis) {
    case 0:
        return offen ? SommerschutzOffenSatz(v) : NText(v.SommerschutzErfuellt[0] ? 8307 : 8308);
    case 1:
        return offen ? SommerschutzOffenSatz(v) : NText(v.SommerschutzErfuellt[1] ? 8309 : 8310);
    case 2:
    case 3:
    case 4:
    case 5:
        // Anhang 1 Nr. 2.9.2 on a residential building proves nothing: open, as without a room.
        return offen && v.SommerschutzNachweis == 2
                   ? SommerschutzOffenSatz(v)
                   : NText(8311 + unsigned(v.SommerschutzNachweis - 2));
    // An unknown kind of proof leaves only the heading and the free text in the block.
    default:
        return {};
    }
}

// The block is a leading newline, the heading, a blank line, the verdict with its formula marks
// set, a blank line, and then the free text. That text is read up to its first NUL but never past
// the end of the array.
std::string SommerlicherWaermeschutzText(const TProjekt& v) {
    const std::string t =
        "\n" + NText(7048) + "\n\n" + FormelzeichenSetzen(SommerschutzUrteilSatz(v));
    return t + "\n\n" +
           std::string(v.SommerschutzText, strnlen(v.SommerschutzText, sizeof v.SommerschutzText));
}

// The block is fixed and takes no project data, so it reads the same for every variant.
std::string MindestwaermeschutzText() {
    return "\n" + NText(8315) + "\n\n\n" + NText(8316) + "\n\n";
}

// Without a proof variant nothing is drawn or measured.
void SommerlicherWaermeschutzZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    if (TProjekt* v = NachweisVariante()) {
        AnforderungstextAusgeben(w, dc, SommerlicherWaermeschutzText(*v), zeichnen);
    }
}

void MindestwaermeschutzZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    AnforderungstextAusgeben(w, dc, MindestwaermeschutzText(), zeichnen);
}

// Only status 1 counts as met; any other status sets the warning and its verdict text. Text 8302
// is always formatted with 1.0, and text 8303 with the box's R value.
TUrteilstext RollladenkastenText(int status, double r) {
    TUrteilstext u;
    u.Warnung = status != 1;
    const std::string urteil = " " + NText(u.Warnung ? 8300 : 7591) + "!";
    // A newline plus 11 spaces indents the two value lines under the heading.
    const std::string einzug = "\n" + std::string(11, ' ');
    u.Text = " " + NText(8301) + ": " + urteil + einzug + Formatiert(NText(8302), 1.0) + einzug +
             Formatiert(NText(8303), r) + "\n (DIN 4108-2:2001-3, Kap. 5.2.2) ";
    return u;
}

TUrteilstext HeizkoerperText(int status) {
    // The index is the sum from HeizkoerperStatus: 0 is met, 1 means the U-value is too high, 2
    // means no covering, and 3 means both.
    static const char* const urteile[4] = {
        "\nDer U-Wert und die Heizkörperabdeckung erfüllen obige Anforderungen, d.h. die "
        "Anforderung ist insgesamt erfüllt.",
        "\nDer U-Wert ist größer als 1.5 W/(m²K), die Heizkörperabdeckung erfüllt obige "
        "Anforderung, d.h. die Anforderung ist insgesamt nicht erfüllt.",
        "\nDer U-Wert ist kleiner als 1.5 W/(m²K), die Heizkörperabdeckung erfüllt obige "
        "Anforderung nicht, d.h. die Anforderung ist insgesamt nicht erfüllt.",
        "\nDer U-Wert ist größer als 1.5 W/(m²K), die Heizkörperabdeckung erfüllt obige "
        "Anforderung ebenfalls nicht, d.h. die Anforderung ist insgesamt nicht erfüllt."};
    TUrteilstext u;
    u.Text = Ansi(" An Heizkörpern, die weniger als 1,50 m vor außen liegenden Fensterflächen "
                  "angeordnet werden, sind zur Begrenzung der Abstrahlungsverluste geeignete "
                  "fensterseitige Abdeckungen, die nicht demontierbar oder in den Heizkörper "
                  "integriert sind, anzubringen. Der Wärmedurchgangskoeffizient U der "
                  "Fensterflächen in diesen Bereichen darf 1,5 W/(m²K) nicht überschreiten "
                  "(EnEV, § 6, Absatz (3)). \n");
    // A status outside 0 to 3 leaves only the requirement text, with no verdict sentence.
    if (status >= 0 && status <= 3) {
        u.Text += Ansi(urteile[status]);
    }
    return u;
}

// For example, U_w 1.3 plus DeltaU 0.3 gives 1.6, which is above 1.5 and adds 1. Heizkoerper == 1
// adds 2, so the result is 3, the last sentence. A sum of exactly 1.5 is not too high.
int HeizkoerperStatus(const TRFenster& typ, const TPFenster& fenster) {
    // 1: the window's U-value above 1.5 W/(m²K); 2: the radiator without its covering.
    const int uZuHoch = typ.U_w + fenster.DeltaU > 1.5 ? 1 : 0;
    const int ohneAbdeckung = fenster.Heizkoerper == 1 ? 2 : 0;
    return uZuHoch + ohneAbdeckung;
}

// The classes are integers printed with %3.1lf, so class 2 appears as "2.0". The warning colour
// follows only the met flag, not a comparison of the two classes.
TUrteilstext FugendurchlaessigkeitText(bool erfuellt, int mindestens, int vorhanden) {
    TUrteilstext u;
    u.Warnung = !erfuellt;
    char t[1024];
    DOR_odiruzi(t, sizeof t, "%s%s%s%3.1lf%s%3.1lf%s",
                Ansi(" Anforderung an Fugendurchlässigkeit: ").c_str(),
                Ansi(erfuellt ? " Erfüllt! " : " Nicht erfüllt! ").c_str(),
                Ansi("\n            Fugendurchlässigkeit: \n                         Minimal "
                     "zulässig : ")
                    .c_str(),
                double(mindestens),
                " Klasse \n                         Vorhanden             : ", double(vorhanden),
                " Klasse  \n (WSCHVO, Anlage 4, Tabelle 1) ");
    u.Text = t;
    return u;
}

void RollladenkastenAnforderungZeichnen(TDatenWindow& w, TDC& dc, TEinfachBauteil* bereich,
                                        int zeichnen) {
    // A missing component draws nothing, so no space is reserved for the block.
    if (!bereich) {
        return;
    }
    UrteilAusgeben(w, dc,
                   RollladenkastenText(bereich->RollladenkastenStatus, bereich->R_Rollladenkasten),
                   zeichnen);
}

void HeizkoerperAnforderungZeichnen(TDatenWindow& w, TDC& dc, TRFenster* typ, TPFenster* fenster,
                                    int zeichnen) {
    if (!typ || !fenster) {
        return;
    }
    TUrteilstext u = HeizkoerperText(HeizkoerperStatus(*typ, *fenster));
    u.Warnung = false; // the radiator block is drawn in black whatever its verdict
    UrteilAusgeben(w, dc, u, zeichnen);
}

void FugendurchlaessigkeitZeichnen(TDatenWindow& w, TDC& dc, TRFenster* typ, TPFenster* fenster,
                                   int zeichnen) {
    TProjekt* v = NachweisVariante();
    // All three are needed. The met flag is FugenklasseErfuellt == 1, the minimum class comes from
    // the project, and the existing class comes from the window type.
    if (!typ || !fenster || !v) {
        return;
    }
    UrteilAusgeben(w, dc,
                   FugendurchlaessigkeitText(fenster->FugenklasseErfuellt == 1, v->MinFugenklasse,
                                             typ->Fugenklasse),
                   zeichnen);
}
