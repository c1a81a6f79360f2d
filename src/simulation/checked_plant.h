#pragma once
// The plant as the input check admitted it for a calculation: what every calculation reads of the plant, taken
// from its boxes once and by their rows. Only the check makes one (input_check.h), so a calculation that asks for
// one has passed it.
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

#include "plant/plant_record.h"
#include "plant_settings.h"
#include "refrigerant/fluid.h"

namespace simulation {

class CheckedPlant {
public:
    // The number boxes, named by their fields (units as on the form).
    std::optional<double> Q0, t0, Tc, P_gasK, dtVerfl, tambient, t_K_wasser, Lueftcap, LueftcapVerDa, Lamm_AB_combo,
        t_nutz, DT_v_combo, PumpCap, dt_freeC, Pel_freeCool, T_enth, M_enth, T_heat, Q_heat, EnergKost,
        Spezco2emission, WartungI, Leitungsdimension, kWstunden;
    // The winter control's temperature, °C: the temperature of its entry or the one typed, 0 for a blank box; none
    // for the entry without winter control.
    std::optional<double> WinterRGart;

    // The lists the calculation keys on.
    plant::Wahl Rechart_combo, Tempbereich, AnwendBereich, Anlagenart_Combo, Verdichterbauart, verdichter_typ, RGart,
        RGartP, RGartL, Vfl_typ, Combo1;
    // The refrigerant: its name as the list shows it, which the refrigerant's factors are still looked up by, and
    // its fluid.
    std::string KaelteM;
    std::shared_ptr<const refrigerant::Fluid> Fluid;
    // The check boxes and options, as the plant holds them.
    std::int16_t ECO_OPT = plant::kAus, Check3D1 = plant::kAus, WaterCheck = plant::kAus, HeizCheck = plant::kAus,
                 FreeC_Check = plant::kAus;
    bool Indir_opt = false, Gleitopt = false;
    plant::Abtauung Abtauoption = plant::Abtauung::ELABTau;
    std::int16_t Indirekt_Anlage = 0;  // 1 for the plant types with a brine circuit
    // The reference location of the annual course.
    std::string Country_Name, City_Name;
    // The plant's settings a calculation starts from; a run keeps its own in them as it goes on.
    Anlageneinstellungen Einstellungen;

    // The text of a number box as typed, for a message that quotes it.
    const std::string& Typed(plant::Zahlfeld plant::Anlage::*box) const { return (eingaben_.*box).text; }
    // The plant as typed, which the check read: the search for a value that computes types its values into it.
    const plant::Anlage& Eingaben() const { return eingaben_; }

    // The record's number of a number box.
    static std::optional<double> CheckedPlant::*Number(plant::Zahlfeld plant::Anlage::*box);

private:
    // The plant's lists, check boxes, options, settings and texts; no number yet.
    explicit CheckedPlant(const plant::Anlage& a);

    plant::Anlage eingaben_;

    friend class Pruefung;             // the input check, which reads the numbers into it
    friend struct CheckedPlantForTests;  // tests that try the calculation's own guards on inputs the check refuses
};

}  // namespace simulation
