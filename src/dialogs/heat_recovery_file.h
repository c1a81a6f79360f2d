#pragma once
// The heat-recovery parameter file "SPEZBK.DAT" in the current folder: quoted texts, one item a line,
// read item by item whatever the line structure. It belongs to the installation, not to a project.
//    1  cold-water temperature from which hot water is heated (°C)
//    2  temperature difference of the hot-water (desuperheating) heat exchanger (K)
//    3  temperature difference of the heating heat exchanger (K)
//    4  the fuel that recovered heat replaces (a fuel text of the language)
//    5  its price per unit; 6 its heating value (kWh per unit); 7 its CO2 factor (kg per unit)
//    8  boiler efficiency (%); 9 standby loss of the boiler (%)
//   10 to 19  empty, on one line
//   20 to 23  prices of the four fuels (per litre, m³, kg, kWh)
//   24 to 26  the dialog's fuel, boiler-type and standby-class choices
//   27  the input form's free-cooling fan power, written only by the input form
// Items 5 to 7 follow from item 4; numbers are stored as texts and read with "," or "." alike.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "shell/language_texts.h"

namespace dialogs {

inline constexpr const char* SPEZBK_Datei = "SPEZBK.DAT";

// The fields that hold the file's items: those of the heat-recovery dialog and of the input form's copy.
struct SPEZBK_Felder {
    std::string tWasser, dt_WTenth, DT_verfl;          // items 1 to 3
    std::string WirkGK, Verlust;                       // items 8 and 9
    std::array<std::string, 4> Preis;                  // items 20 to 23: Text11 to Text14
    std::string Brennstoff, Kesseltyp, Bereitschaft;   // items 24 to 26: Combo3_1, Combo1_1, Combo2_1
};

// Writes the default content when the file is missing or empty: 15 °C, 6 K, 6 K, fuel 1 at .55 with its
// heating value and CO2 factor, 90 % and 8 %, the four prices .55, .71, .26, .14, fuel 1, boiler type
// Stufe4_2 and standby class Stufe3_2. A file with empty number items is written again with the defaults in
// their place (items 5 to 7 from its fuel, or the default fuel's when it names none of the four); its list
// choices stay as they are.
void SPEZBK_Default(const shell::Caption_Texte& t);

// Every empty item of `felder` takes the item of `aus` (unless that is empty as well); true when one did.
bool FillEmptyItems(SPEZBK_Felder& felder, const SPEZBK_Felder& aus);

// The first `anzahl` items. One text takes each item in turn and is not cleared, so every item beyond the
// file's end is the last item read ("" when the file is missing or empty).
std::vector<std::string> SPEZBK_Items(std::size_t anzahl);

// Items 1 to 3, 8, 9 and 20 to 26 into the fields; 4 to 7 and 10 to 19 are passed over.
SPEZBK_Felder SPEZBK_Felder_lesen();

// Replaces the file with items 1 to 26 from the fields, then item 27 when given. Item 5 is the price of the
// chosen fuel, items 6 and 7 its heating value and CO2 factor in the regional number form; all three are
// empty for a fuel text that is none of the four. False when the file could not be written; the old file
// is then left whole.
bool SPEZBK_Felder_schreiben(const SPEZBK_Felder& felder, const shell::Caption_Texte& t,
                             const std::optional<std::string>& item27 = std::nullopt);

// What the year simulation reads, each item converted with Val_Komma. Before its first hour: items 1 to 3.
struct SPEZBK_Waermetauscher {
    double tWasser = 0, dt_WTenth = 0, DT_verfl = 0;
};
SPEZBK_Waermetauscher SPEZBK_Waermetauscher_lesen();

// After its last hour, from a read of items 1 to 9: items 5 to 7, with which it values the recovered heat.
struct SPEZBK_Brennstoffwerte {
    double Preis = 0, Heizwert = 0, CO2_Faktor = 0;
};
SPEZBK_Brennstoffwerte SPEZBK_Brennstoffwerte_lesen();

}  // namespace dialogs
