#pragma once
// The energy data of the plant's calculation: the five items of "energk.dat" as the configuration rules read and
// write them, and the factor on the compressor power. The input form keeps them while it is open and hands them
// to each calculation, which changes them as its steps say: the start of a year writes the file anew from the
// plant's price and CO2 factor; the factor becomes 1 with the first design point, hour or annual summary, and the
// energy factor is taken times it at every power calculation.

namespace simulation {

struct Energiedaten {
    double Betr_Std = 0;        // operating hours per day
    double Energie_Faktor = 0;  // energy factor
    double Strompreis = 0;      // price of electricity per kWh
    double Betr_Tage = 0;       // operating days per year
    double CO2_Faktor = 0;      // kg CO2 per kWh of electricity
    double Verd_Faktor = 0;     // factor on the compressor power; 0 until a calculation in mode 0, 3 or 5 makes it 1
};

}  // namespace simulation
