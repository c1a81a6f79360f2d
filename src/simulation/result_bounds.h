#pragma once
// Figures no plant can have: an energy, a power or a heat that is negative or no finite number, a year with load that
// draws no energy.
// The year simulation checks every hour before it goes on and the year before it writes, shows or prints
// anything; where a figure lies outside, the run stops with the message these give, and no verdict is shown.
//
// The seasonal ratio needs no bound of its own: it is the load-weighted mean of the hours' efficiencies times the
// compressor energy the year would draw without free cooling over the energy all its consumers draw, every one of
// them checked here.
#include <optional>
#include <string>
#include <vector>

#include "hour_energies.h"
#include "plant/field_table.h"
#include "point_results.h"

namespace simulation {

// The hour's efficiency, its powers and its recovered heat (an hour with load stands only with an efficiency that
// shows above 0, cycle_calculation.h). `stunde` names the hour in the message ("Januar, 5h").
std::optional<std::string> HourOutOfBounds(const HourPoint& p, const HourValues& v, const std::string& stunde);

// The year's energies per consumer, its free-cooling saving, its water and recovered heat, and the seasonal ratio;
// a year with load draws energy.
std::optional<std::string> YearOutOfBounds(const YearSums& s, double Saison_Wert);

// A wetted condenser's water is calculated with the free-cooling difference, on or off; where that difference
// leaves the heat the water takes as it evaporates at 0 or below, the message names the box and what it holds.
std::string Wasser_nicht_berechenbar(const std::string& dt_freeC);

// A box a refusal names: its caption, what it holds now, and the value (with its unit) with which every hour stands;
// with the other boxes the boxes' rules set when the values are typed, each with its name and the value it then holds
// ("Temperatur Verflüssigung 27 °C"), so that a project file given them all computes as the form does; and the values
// of further boxes typed after it, each with its name ("Umgebungstemperatur 15 °C").
struct NamedBox {
    std::string caption, steht, wert;
    std::vector<std::string> dazu;
    std::vector<std::string> mit;
};

// A year with hours that do not stand.
struct HoursThatDoNotStand {
    int stunden = 0;
    std::string erste;                     // the first of them ("Juli, 15h")
    Stundenmangel mangel = Stundenmangel::Kein_Ergebnis;  // why the first does not stand
    std::vector<std::string> boxen;        // the captions of the boxes whose values were tried
    std::optional<NamedBox> wert;          // a value with which every hour stands, where one does
    // Where none does: the condensers of the list with which the plant computes, as the list shows them.
    std::vector<std::string> verfluessiger;
};

// What a plant needs whose hours do not all stand with any value of its boxes, by why the first does not stand.
std::string Braucht(Stundenmangel mangel);
// What a plant needs that computes with one of the condensers `texte` of the list: one of them, named as the list shows
// them; another refrigerant where there is none.
std::string Braucht_Verfluessiger(const std::vector<std::string>& texte);

// Such a year ends without a result: the message says how many hours, why the first does not stand, and the value
// of a box with which every hour stands, or, where no value does, what the plant needs.
std::string Stunden_nicht_berechenbar(const HoursThatDoNotStand& s);

// The annual cost of the summary.
std::optional<std::string> CostOutOfBounds(double Betr_Kosten);

}  // namespace simulation
