#pragma once
// Compression of CO2 to a gas-cooler pressure above its saturation table, on the single-phase table "CO2_sh01.dat".
// The table gives enthalpy, specific volume and heat capacity on a grid of temperature and pressure; the entropy of
// its lines follows from them (T ds = dh - v dp): along its lowest pressure from dh / T, up each of its temperatures
// from (dh - v dp) / T. It is formed once for each reading of the file.
#include <optional>

namespace refrigerant {

// The table's first line, at which its entropy is 0: temperature (°C), pressure (bar), enthalpy (kJ/kg) and heat
// capacity (kJ/(kg K)). None when the file is missing or holds no line.
struct CO2_Bezugspunkt {
    double t = 0;
    double p = 0;
    double h = 0;
    double cp = 0;
};
std::optional<CO2_Bezugspunkt> CO2_Tabelle_Bezugspunkt();

// A lower bound of the enthalpy (kJ/kg) of CO2 of the entropy s (kJ/(kg K), against the table's first line) at the
// pressure p (bar), on the table's temperatures from t_ab (°C) on: no higher than the enthalpy the table gives that
// state. None where p lies outside the pressures of a temperature, the entropy outside those of the temperatures at p,
// or the file is missing.
std::optional<double> CO2_Enthalpie_bei_Entropie(double s, double p, double t_ab);

}  // namespace refrigerant
