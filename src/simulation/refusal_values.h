#pragma once
// The values a refusal of the plant's inputs names (input_check.h), searched as the user would type them, by one
// search on every road that names them: opening a project or the working state, saving them, the check of a command,
// the calculation's start and year_run. The values named for the refused boxes, typed in the order the message names
// them as the form takes them (each box's rule runs), compute together: they pass the calculation's start and every
// hour of the year stands, on the course the annual-course dialog gives the plant; so do both ends of a range.
//
// The boxes are tried in the order of their refusals, each from the value its refusal names towards the values that
// compute (a bound downwards or upwards, a range from its upper end down), each value with those of the boxes before
// it typed, as far as its values lie within the refrigerant's tables on that side; a box refused again after its value
// was typed leads nowhere. A box whose refusal a value typed before mended (the room's rule lowers a winter control
// above the table) is typed too, from the value that rule left, so that a field a project opened left blank gets a
// value that computes. Where no values of the refused boxes compute, the boxes the plant's hours follow are tried
// before them, one at a time, nearest to their own values (the evaporating temperature only downwards, which moves
// the refused ranges), and the one found is named beside the values; where none does, the plant's own condenser with
// two of them at once: the evaporating temperature and the box its condensing temperature follows (the room, the
// water or the upper stage), the winter control at the lowest the start accepts. Only where nothing computes with
// the plant's own condenser does the message say what the plant needs: first the condensers of the list with which
// it computes, and only where none does another refrigerant or what its hours ask for; where the condensing
// temperature follows the fixed 35 °C of the outdoor air beyond the refrigerant's table, no value is tried and the
// condensers are named at once. A refusal no value mends (a box's own row, a pressure beyond the CO2 table) leaves
// the values unnamed: they cannot be tried until it is mended; but a box no hour's cycle reads (a brine plant's
// pumps, the heat recovery, a power of the fans), refused on its own row, is set aside, the plant searched with a
// value its row takes there. A refusal left without values (werte) after the search names none.
#include <string>
#include <vector>

#include "energy_data.h"
#include "input_check.h"
#include "point_results.h"
#include "plant/plant_record.h"
#include "simulation_host.h"
#include "simulation_results.h"
#include "standing_value.h"

namespace simulation {

// Whether the search sets a refusal aside: its box's own row refuses a box only the year's energies read (a brine
// plant's pumps, the heat recovery), whatever value of which the hours stand or not.
bool Beiseite_gestellt(const Eingabefehler& f);

// The values the refusals `fehler` of the plant `a` name, replaced by those found so; `host` types the values as the
// form takes them.
void Genannte_Werte_suchen(const plant::Anlage& a, const Energiedaten& energie, SimulationHost& host,
                           std::vector<Eingabefehler>& fehler);

// The condensers of the list whose condensing temperature follows a box the user types (an indoor air-cooled, a
// water-cooled, a cascade condenser), other than the plant `a`'s own, with which it computes, each picked as the form
// picks it with the values its refusals name searched as above, as the list shows them.
std::vector<std::string> Verfluessiger_mit_denen_sie_rechnet(const plant::Anlage& a, const Energiedaten& energie,
                                                             SimulationHost& host);

// What a message says the plant `a` needs where no value of its boxes computes: one of those condensers, or, where
// none computes either, what the first hour that does not stand asks for (`mangel`, result_bounds.h).
std::string Was_die_Anlage_braucht(const plant::Anlage& a, Stundenmangel mangel, const Energiedaten& energie,
                                   SimulationHost& host);

// The values of the plant `a`'s own condenser with which every hour of its year stands where no value of one box the
// hours follow does: the evaporating temperature and the box its condensing temperature follows (the room, the water
// or the upper stage, the condenser difference), then the winter control where the start needs it raised, each in the
// order they are typed as the form takes them; tried by `versuch`, on its annual course. None where no pair computes.
std::vector<NamedValue> Werte_am_eigenen_Verfluessiger(const plant::Anlage& a, const ValueTrial& versuch);

// That search as a command's check runs it before its message (Eingaben_annehmen), on the plant `a` as the command
// takes it; not while values are only tried, whose messages nobody sees. The arguments must outlive the check.
Werte_suchen Suche_vor_der_Meldung(const plant::Anlage& a, const Energiedaten& energie, SimulationHost& host);

}  // namespace simulation
