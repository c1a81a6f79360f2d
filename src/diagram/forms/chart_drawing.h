#pragma once
// The drawing of the log p-h chart of the selected refrigerant with the plant's cycle, on the diagram
// window or on the printer as the output mode dia.LogPh_Modus says (1 to 3 the window, 4 to 6 the
// printer; 1 and 4 without the cycle).
#include <optional>
#include <string>

#include "chart_labels.h"
#include "refrigerant/cycle_state.h"
#include "refrigerant/fluid.h"
#include "shell/print_services.h"

namespace draw {
class Canvas;
class Printer;
}  // namespace draw

namespace diagram {

// What a value of the chart or of its read-out shows where there is none.
inline constexpr const char* kKeinWert = "—";

// The what-if texts of the diagram window, the hand-over to the drawing (read with Val_Komma, so an
// empty or non-numeric text counts as 0).
struct Dia_Was_wenn {
    std::string to_act, tc_act, toh_EV_act, toh_SL_act, tu_act, tu_WT_act;
};

// Captions of the window's read-out labels: the design pass's values (the winter pass shows in the chart
// and on paper only). The drawing writes the ones it can compute and leaves the others as they are.
struct Dia_Anzeige {
    std::string VerdTemp, KondTemp, EnthDiff, VerdLeist_DIN, xDampf, EER_ACT, DruckV, UeberhVD, EndSaugG;
    bool Label19_sichtbar = true;
};

struct Dia_Ziel {
    const refrigerant::Fluid* fluid = nullptr;  // the refrigerant of the chart
    refrigerant::Kreislauf kreis;               // the design point the cycle passes start from
    // Condensing temperature of the winter pass, °C; none for a plant whose winter control does not hold its
    // condensing temperature (a water-cooled condenser, a cascade or booster stage): the chart has no winter pass.
    std::optional<double> tc_Winter = 0;
    // The winter pass stands at the lowest condensing pressure of the year calculated for the inputs shown, as the
    // protocol prints it; otherwise at the winter control's temperature, before a year has given its point.
    bool Winter_vom_Jahr = false;
    draw::Canvas* fenster = nullptr;    // the diagram window's drawing (also takes "to=" and "tc=" on paper)
    double Bildschirm_Hoehe = 9000;     // height of the screen in twips
    draw::Canvas* papier = nullptr;     // the page the paper modes draw on
    draw::Printer* drucker = nullptr;   // the printer whose page that is: turned upright before, sent after
    shell::Druck_Kopf_Dienst Druck_Kopf;  // the printed page head of the protocol's printing
    shell::Seitenkopf kopf;               // the plant that head names
    Dia_Was_wenn werte;
    Dia_Anzeige anzeige;
    // On paper: the values as the window placed them. The page puts each where the window has it, beside the same
    // side of its point or line, wherever it fits there.
    const Dia_Beschriftung* vorbild = nullptr;
    Dia_Beschriftung beschriftung;  // what the drawing wrote into the chart, where, and what each value names
};

// Draws the chart of ziel.fluid. Sets the superheats of ziel.kreis (Kreis_Vorgabe.tSaugEnd and Ueberh_K),
// logpH_Var.pDia_max and pDia_Dekaden, and leaves ziel.kreis at the values of the last pass (the winter point).
void LogPh_zeichnen(Dia_Ziel& ziel);

}  // namespace diagram
