/*
 * Holds one range entry per checked plant field: its German and English names, how an empty box
 * counts, its bounds, a flag and its unit. Bereich_von looks up the entry for a box and gives a
 * null pointer for a field that has no range.
 */
#include "field_ranges.h"

#include <algorithm>

namespace plant {

using A = Anlage;

const std::vector<Bereich>& Bereiche() {
    static const std::vector<Bereich> bereiche = {
        {&A::Q0, "Kälteleistung Q0", "refrigerating capacity Q0", Leer::Fehlt, 0, true, kLeistung_max, "kW"},
        {&A::t0, "Verdampfungstemperatur t0", "evaporating temperature t0", Leer::Fehlt, {}, false, {}, "°C"},
        {&A::Tc, "Verflüssigungstemperatur tc", "condensing temperature tc", Leer::Fehlt, {}, false, {}, "°C"},
        {&A::P_gasK, "Gaskühlerdruck", "gas-cooler pressure", Leer::Null, {}, false, {}, "bar"},
        {&A::t_nutz, "Nutztemperatur", "use temperature", Leer::Befehl, {}, false, {}, "°C"},
        {&A::DT_v_combo, "Temperaturdifferenz Verdampfer", "evaporator temperature difference", Leer::Befehl, 0,
         false, 30, "K"},
        {&A::Lamm_AB_combo, "Lamellenabstand Verdampfer", "fin spacing of the evaporator", Leer::Befehl, 0, true, 50,
         "mm"},
        {&A::dtVerfl, "Temperaturdifferenz Verflüssiger", "condenser temperature difference", Leer::Befehl, 0, false,
         30, "K"},
        {&A::Lueftcap, "Leistung Verflüssigerlüfter", "condenser fan power", Leer::Befehl, 0, false, kLeistung_max,
         "kW"},
        {&A::LueftcapVerDa, "Leistung Verdampferlüfter", "evaporator fan power", Leer::Befehl, 0, false,
         kLeistung_max, "kW"},
        {&A::PumpCap, "Pumpenleistung", "pump power", Leer::Null, 0, false, kLeistung_max, "kW"},
        {&A::EnergKost, "Strompreis", "price of electricity", Leer::Null, 0, false, 1000, ""},
        {&A::Spezco2emission, "CO2-Emission je kWh", "CO2 emission per kWh", Leer::Null, 0, false, 10, "kg/kWh"},
        {&A::tambient, "Raumtemperatur Verflüssiger", "room temperature of the condenser", Leer::Befehl, {}, false, {},
         "°C"},
        {&A::t_K_wasser, "Kühlwassertemperatur", "cooling-water temperature", Leer::Befehl, {}, false, {}, "°C"},
        {&A::T_enth, "Warmwassertemperatur", "hot-water temperature", Leer::Null, {}, false, {}, "°C"},
        {&A::M_enth, "Warmwassermenge", "amount of hot water", Leer::Null, 0, false, {}, "l/d"},
        {&A::Q_heat, "Heizlast", "heating load", Leer::Null, 0, false, {}, "kW"},
        {&A::T_heat, "Heizungsvorlauftemperatur", "heating flow temperature", Leer::Null, {}, false, {}, "°C"},
        {&A::dt_freeC, "Temperaturdifferenz freie Kühlung", "temperature difference of free cooling", Leer::Null, {},
         false, {}, "K"},
        {&A::Pel_freeCool, "Lüfterleistung freie Kühlung", "fan power of free cooling", Leer::Null, 0, false,
         kLeistung_max, "kW"},
    };
    // The function-local static is built once, on the first call, and lives until the program
    // ends, so the pointers that Bereich_von returns into it stay valid.
    return bereiche;
}

const Bereich* Bereich_von(Ort box) {
    const std::vector<Bereich>& bereiche = Bereiche();
    // This is a linear search that returns the first entry whose box matches.
    const auto it = std::find_if(bereiche.begin(), bereiche.end(), [&](const Bereich& b) { return b.box == box; });
    // A field that is not listed, such as WinterRGart, gives nullptr, so callers must check for
    // null before reading the entry.
    return it == bereiche.end() ? nullptr : &*it;
}

}  // namespace plant
