#pragma once
// The plant as the input check admitted it for a calculation: what every calculation reads of the plant, taken
// from its boxes once and by their rows. Only the check makes one (input_check.h), so a calculation that asks for
// one has passed it; nothing after the check changes what it admitted. What a run works with beside it (its
// settings, the ranges it derives, the annual course it runs on) is the run's record (run_record.h).
//
// A number box holds its number after its row's blank rule: a blank box stands for 0 or for the row's default, or
// was refused. A box whose row says the calculation does not read it for this plant (free cooling not ticked, an
// outdoor condenser's room temperature) holds nothing, and neither does a blank box its row leaves open: the
// calculation can read only what the check read for it. A list holds its entry (or the text typed, where the list
// takes one), the refrigerant its fluid. The texts as typed stay only for the messages that quote them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plant/plant_record.h"
#include "refrigerant/fluid.h"

namespace simulation {

// The numbers the check took from the number boxes the plant reads, by box.
class Boxzahlen {
public:
    void Setzen(plant::Zahlfeld plant::Anlage::*box, std::optional<double> wert);
    // Nothing for a box the plant does not read, a blank one left open or one refused.
    std::optional<double> Von(plant::Zahlfeld plant::Anlage::*box) const;

private:
    std::vector<std::pair<plant::Zahlfeld plant::Anlage::*, std::optional<double>>> werte_;
};

class CheckedPlant {
public:
    // The number boxes, named by their fields (units as on the form).
    const std::optional<double> Q0, t0, Tc, P_gasK, dtVerfl, tambient, t_K_wasser, Lueftcap, LueftcapVerDa,
        Lamm_AB_combo, t_nutz, DT_v_combo, PumpCap, dt_freeC, Pel_freeCool, T_enth, M_enth, T_heat, Q_heat, EnergKost,
        Spezco2emission, WartungI, Leitungsdimension, kWstunden;
    // The winter control's temperature, °C: the temperature of its entry or the one typed, 0 for a blank box; none
    // for the entry without winter control.
    const std::optional<double> WinterRGart;

    // The lists the calculation keys on.
    const plant::Wahl Rechart_combo, Tempbereich, AnwendBereich, Anlagenart_Combo, Verdichterbauart, verdichter_typ,
        RGart, RGartP, RGartL, Vfl_typ, Combo1;
    // The refrigerant: its name as the list shows it, and its fluid, which carries every fact of it.
    const std::string KaelteM;
    const std::shared_ptr<const refrigerant::Fluid> Fluid;
    // The check boxes and options, as the plant holds them.
    const std::int16_t ECO_OPT, Check3D1, WaterCheck, HeizCheck, FreeC_Check;
    const bool Indir_opt, Gleitopt;
    const plant::Abtauung Abtauoption;
    const std::int16_t Indirekt_Anlage;  // 1 for the plant types with a brine circuit
    // The reference location of the plant's annual course.
    const std::string Country_Name, City_Name;

    // The number the check took from a number box.
    std::optional<double> Zahl(plant::Zahlfeld plant::Anlage::*box) const { return zahlen_.Von(box); }
    // The text of a number box as typed, for a message that quotes it.
    const std::string& Typed(plant::Zahlfeld plant::Anlage::*box) const { return (eingaben_.*box).text; }
    // The plant as typed, which the check read: the search for a value that computes types its values into it.
    const plant::Anlage& Eingaben() const { return eingaben_; }

private:
    // The plant's lists, check boxes, options and texts, with the numbers and the winter temperature the check took.
    CheckedPlant(const plant::Anlage& a, const Boxzahlen& zahlen, std::optional<double> winter);

    const Boxzahlen zahlen_;
    const plant::Anlage eingaben_;

    friend class Pruefung;               // the input check
    friend struct CheckedPlantForTests;  // tests that try the calculation's own guards on inputs the check refuses
};

}  // namespace simulation
