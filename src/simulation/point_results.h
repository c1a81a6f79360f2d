#pragma once
// What one cycle calculation gives: the texts it writes into the input form's controls, and the figures of its
// operating point.
#include <optional>
#include <string>

#include "plant_settings.h"

namespace simulation {

// A field that is set carries the control's new text; a field that is not set leaves the control's text as it is.
// An empty text clears the control.
struct PointResults {
    std::optional<std::string> LeistZ;       // efficiency of the point (label)
    std::optional<std::string> Kaelte_P;     // cost of one kWh of cold (label)
    std::optional<std::string> BetrKo;       // annual operating cost (label)
    std::optional<std::string> kWstunden;    // annual electric energy, kWh/a (text box)
    std::optional<std::string> co2consum;    // annual CO2, t/a (label)
    std::optional<std::string> tSLeit;       // suction-gas temperature, °C (label)
    std::optional<std::string> WinterRGart;  // lowest winter condensing temperature, "20 °C" (combo box text)
};

// What keeps an hour of the year from standing as a figure: its cycle is judged before the hour counts, and an hour
// that cannot stand is held at the lowest condensing pressure the plant can run at and judged again.
enum class Stundenmangel {
    Keiner,                // the hour stands
    Kein_Ergebnis,         // its cycle gives no result (beyond the refrigerant's tables, say)
    Keine_Arbeit,          // the compressor model's power law gives its compression no positive work
    Keine_Verfluessigung,  // its condensation lies at or below its evaporation
    Keine_Leistungszahl,   // its efficiency, as computed, is not above 0
    Leistungszahl_null,    // its efficiency shows as 0, rounded to 0.01 as the form shows it
    Idealer_Kreisprozess,  // its cycle's own efficiency reaches the ideal (Carnot) efficiency of its temperatures
    Ueberkritisch,         // CO2 whose compressor needs more than the critical pressure, not run transcritical
    Keine_Isentrope,       // a compression whose ideal (isentropic) work the tables cannot give above 0
    Kein_Kaeltemittel,     // its compressor moves no refrigerant, or the refrigerant carries no heat out of the
                           // evaporator: nothing of it evaporates there
};

// An hour's own cycle, as its air or water gave it, where it did not stand: why, and the figures that say so.
struct Eigener_Kreislauf {
    Stundenmangel Mangel = Stundenmangel::Keiner;
    double t0 = 0, tc = 0;           // its evaporating and condensing temperature, °C
    std::optional<double> P_Gesetz;  // the law's work, kW; none where its power steps formed none
    std::optional<double> P_Isentrop;
    double m_KM = 0, Kaelteeffekt = 0, Verdampft = 0;
    // Its efficiency, its cycle's own before the method's factors, and the ideal efficiency of its temperatures.
    double EER_Std = 0, EER_Kreislauf = 0, EER_Carnot = 0;
    bool transkritisch = false;
    bool Gaskuehler = false;  // its refrigerant runs transcritical with a gas cooler (CO2)
};

// The figures of the operating point. A call leaves those it cannot form as the caller handed them in, and the
// two the winter block finds unset when it does not find them.
struct Punktwerte {
    double EER_Punkt = 0;   // efficiency of the point (refrigerating capacity / compressor power)
    double EER_Std = 0;     // the same after the refrigerant factor, in the modes that form the point's energy
    double EER_Carnot = 0;  // the ideal efficiency of the point's temperatures; 0 when they give no lift
    // The compressor power of the cycle before the method's factors, kW: the compressor model's, at least the
    // isentropic work of its mass flow where the refrigerant's table gives that.
    double P_Kreislauf = 0;
    // The work the compressor model's power law gives the point's main compression, kW, before that floor; where a
    // parallel compressor runs and its law gives it no positive work, that work. The floor raises only a law that
    // gives positive work, and an hour whose law gives none cannot stand.
    double P_Gesetz = 0;
    // The isentropic work of the point's compressions (the main and, where it runs, the parallel compressor), kW:
    // the least work the compressors do. None where the refrigerant's tables cannot give it, or give one of the
    // compressors no work above 0: no floor is formed of that.
    std::optional<double> P_Isentrop;
    // The refrigerant the main compressor moves, kg/s, the refrigerating effect of each kilogram, kJ/kg: the
    // vapour leaving the evaporator above the liquid entering the expansion (for transcritical CO2 the gas cooler's
    // outlet, which the high-pressure valve expands), and what of each kilogram evaporates, kJ/kg: the saturated vapour
    // at the evaporating pressure above the enthalpy entering the evaporator's expansion valve (refrigerating_effect.h).
    // An hour stands only where all three lie above 0: the superheat alone refrigerates nothing.
    double m_KM = 0;
    double Kaelteeffekt = 0;
    double Verdampft = 0;
    double t0 = 0;          // the evaporating temperature of the point, °C
    double tEnd_Verd = 0;   // compressor discharge temperature, °C
    // An hour that could not run as its air or water gives it, held by the head-pressure control at the lowest
    // condensing pressure the plant can run at; and the condensing (gas-cooler outlet) temperature, °C, at which it
    // held it, none where it held only the gas-cooler pressure of transcritical CO2.
    bool gehalten = false;
    std::optional<double> tc_gehalten;
    // Why an hour (mode 3) does not stand, as its last judgement found; Keiner for an hour that stands.
    Stundenmangel Mangel = Stundenmangel::Keiner;
    double Betr_Kosten = 0;  // annual operating cost
    // The annual CO2 of the point's annual energy, t, cut to the kg (the label co2consum); none where that energy
    // cannot be formed.
    std::optional<double> CO2_Jahr;
    // The point's annual electric energy, kWh/a, cut to the kWh (the box kWstunden); none where it cannot be formed.
    std::optional<double> kWh_Jahr;
    double dtc_Winter = 0;   // winter lowering of the condensing temperature, K
    // The lowest winter condensing temperature, °C: the one the winter block found (its saturation temperature
    // + 0.5 K), else the temperature the winter box holds, when the call read it.
    std::optional<double> tcWinter_min;
    std::optional<double> pc_min;  // the lowest condensing pressure, bar, when the winter block found it
};

struct Punktergebnis {
    PointResults Felder;
    Punktwerte Werte;
    Anlageneinstellungen Einstellungen;  // the plant's settings as the call left them
    // An hour's own cycle where it did not stand and was held (or could not be held): none for an hour that stood.
    std::optional<Eigener_Kreislauf> Vor_dem_Halten;
};

}  // namespace simulation
