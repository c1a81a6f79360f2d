/*
 * Derives the temperature difference of an exchanger at part load and the winter lowering of the
 * condensing temperature from the compressor control type and the plant's flags. Teillast_dt sends
 * art 1 to the evaporator path and any other art to the condenser path. Both paths scale the
 * design difference by a control-type factor, some also by a power of the load fraction, and give
 * no value when the guarded power or division fails. Winter_Korr scales how far tc lies above the
 * winter temperature.
 */
#include "part_load.h"

#include "plant/plant_lists.h"
#include "refrigerant/guarded_math.h"

namespace simulation {

using plant::Anwendung;
using plant::Regelung;
using refrigerant::Potenz;
using refrigerant::Teile;

namespace {

// The evaporator's factor on its design difference, by the control type.
double EvaporatorFactor(const CheckedPlant& a, const Anlagenzahlen& z) {
    // Continuous operation is checked first and wins over any control type.
    if (z.Dauerbetrieb_eingerueckt) return 1.05;
    if (a.RGart == Regelung::RGart2) return 1.09;
    if (a.RGart == Regelung::RGart3) return 0.98;
    if (a.RGart == Regelung::RGart4) return 1.02;
    if (a.RGart == Regelung::RGart5) return 1.04;
    return 1.08;
}

std::optional<double> Evaporator(const CheckedPlant& a, const Anlagenzahlen& z, double last, double dt, rt::Var t0) {
    // Without floating evaporation the difference ignores the load: RGart2 with dt 8 gives 8.72 K.
    if (!a.Gleitopt) return EvaporatorFactor(a, z) * dt;
    const double f = a.Combo1 == plant::Expansion::Verdampf1 ? 1.15 : 1;
    double anteil = 0;
    // At a load of 50 %, 0.5^0.75 ≈ 0.595, so dt 6 with f 1 gives 3.57 K, which lies above the 2.5
    // K floor.
    if (!Potenz(last / 100, 0.75, anteil)) return std::nullopt;
    double r = f * dt * anteil;
    if (r < 2.5) r = 2.5;
    // This second floor comes after the first, so at t0 -20 °C the same 3.57 K becomes 4.5 K.
    if (t0 < -15 && r < 4.5) r = 4.5;
    return r;
}

std::optional<double> Condenser(const CheckedPlant& a, const Anlagenzahlen& z, double last, double dt) {
    double r = dt;
    if (z.Dauerbetrieb_eingerueckt) {
        // r = dt·100/last, so a load of 50 % doubles the difference; a load of 0 gives no value.
        if (!Teile(dt * 100, last, r)) return std::nullopt;
        return r;
    }
    if (a.RGart == Regelung::RGart2) return 1.08 * dt;
    double k = 0;
    if (a.RGart == Regelung::RGart3) k = 1.04;
    if (a.RGart == Regelung::RGart4) k = 1.05;
    if (a.RGart == Regelung::RGart5) k = 1.08;
    // Other control types, including RGart1 without continuous operation, keep the design
    // difference.
    if (k == 0) return dt;
    double wurzel = 0;
    // RGart4 with dt 10 at a load of 25 % gives 1.05·10·0.5 = 5.25 K.
    if (!Potenz(last / 100, 0.5, wurzel)) return std::nullopt;
    return k * dt * wurzel;
}

}  // namespace

std::optional<double> Teillast_dt(const CheckedPlant& a, const Anlagenzahlen& z, double last, double dt,
                                  std::int16_t art, rt::Var t0) {
    if (art == 1) return Evaporator(a, z, last, dt, t0);
    return Condenser(a, z, last, dt);
}

Winterabsenkung Winter_Korr(const CheckedPlant& a, const plant::Wahl& AnwendBereich, const Anlagenzahlen& z,
                            double tc) {
    Winterabsenkung ergebnis;
    // The temperature is the winter box's value, else the condenser difference + 10.
    const double tw = a.WinterRGart.value_or(a.dtVerfl.value() + 10);
    ergebnis.tcWinter_min = a.WinterRGart;
    double w = 0;
    if (tc > tw) {
        // With Profil1, tc 30 and tw 20 give (30 - 20)/4 = 2.5 K.
        if (AnwendBereich == Anwendung::Profil1 || AnwendBereich == Anwendung::Profil2)
            w = (tc - tw) / 4;
        else
            Potenz(tc + 2 - tw, 0.833, w);
        // Continuous operation keeps only 30 % and overrides the control-type factors.
        if (z.Dauerbetrieb) w = 0.3 * w;
        else if (a.RGart == Regelung::RGart3) w = 1.15 * w;
        else if (a.RGart == Regelung::RGart4 || a.RGart == Regelung::RGart5) w = 1.2 * w;
    }
    ergebnis.dtc_Winter = w;
    return ergebnis;
}

}  // namespace simulation
