/*
 * Turns the language's list texts into the numbers of the heat-recovery dialog: a fuel into its
 * place 1 to 4 and then its heating value or CO2 factor, a boiler type with a fuel into an
 * efficiency, and a standby class into a loss. Every fuel lookup goes through Brennstoff_Nr.
 * Electricity's CO2 factor is read from the energy data file on each call.
 */
#include "heat_recovery_tables.h"

#include <array>

#include "platform/files/file_io.h"
#include "shell/language_loaders.h"

namespace dialogs {

using shell::Caption_Texte;

namespace {

constexpr const char* kEnergk_Datei = "energk.dat";

// The fifth item of "energk.dat": the CO2 emission of electricity, kg per kWh.
rt::Var Strom_CO2() {
    const int nr = files::FreeFile();
    files::Open_Input(kEnergk_Datei, nr);
    double wert = 0;
    bool gelesen = true;
    // Each of the five reads must succeed; the first failure stops the loop, and the function then
    // returns an empty value instead of a partial number.
    for (int i = 0; i < 5 && gelesen; ++i) gelesen = files::Input(nr, wert);
    files::Close(nr);
    return gelesen ? rt::Var(wert) : rt::Var();
}

}  // namespace

int Brennstoff_Nr(const std::string& brennstoff, const Caption_Texte& t) {
    const std::array<const std::string*, 4> namen = {&t.Brennst1_Txt, &t.Brennst2_Txt, &t.Brennst3_Txt,
                                                      &t.Brennst4_Txt};
    for (std::size_t i = 0; i < namen.size(); ++i)
        if (brennstoff == *namen[i]) return static_cast<int>(i) + 1;
    // A fuel stored in another language is the fuel at the same place of that language's list.
    if (brennstoff.empty()) return 0;
    for (const char* code : shell::kSprachcodes) {
        const std::array<std::string, 4> fremd = shell::Brennstoff_Texte(code);
        for (std::size_t i = 0; i < fremd.size(); ++i)
            if (brennstoff == fremd[i]) return static_cast<int>(i) + 1;
    }
    return 0;
}

rt::Var Brennstoff_Wert(const std::string& brennstoff, int art, const Caption_Texte& t) {
    static constexpr double kHeizwert[] = {10.5, 9.85, 5.6};
    static constexpr double kCO2[] = {2.66, 2.02, 0.2};
    const int nr = Brennstoff_Nr(brennstoff, t);
    // Fuels 1 to 3 index both tables at nr - 1: for example, fuel 2 with art 1 gives 9.85.
    if (nr == 0 || (art != 1 && art != 2)) return rt::Empty;
    if (nr == 4) return art == 1 ? rt::Var(1) : Strom_CO2();
    return art == 1 ? kHeizwert[nr - 1] : kCO2[nr - 1];
}

int Kessel_Wirkungsgrad(const std::string& kesseltyp, const std::string& brennstoff, const Caption_Texte& t) {
    // Only fuel 3 counts as solid: Stufe4_4 gives 88 with it and 105 with any other fuel.
    const bool fest = brennstoff == t.Brennst3_Txt;
    if (kesseltyp == t.Stufe4_1) return fest ? 75 : 80;
    if (kesseltyp == t.Stufe4_3) return fest ? 85 : 96;
    if (kesseltyp == t.Stufe4_4) return fest ? 88 : 105;
    return fest ? 80 : 90;
}

int Bereitschaftsverlust(const std::string& klasse, const Caption_Texte& t) {
    // Stufe3_2, and any text that matches neither case, falls through to 8.
    if (klasse == t.Stufe3_1) return 6;
    if (klasse == t.Stufe3_3) return 12;
    return 8;
}

}  // namespace dialogs
