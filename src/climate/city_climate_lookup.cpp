/*
 * Finds a city's record by reading the country's city climate file record by record, and turns the
 * record into a value. Klima_Stadt passes the record found, or none, to Klima_Wert together with
 * the current month and the month names of the loaded language.
 */
#include "climate/city_climate_lookup.h"

#include "climate/climate_file_name.h"
#include "climate/climate_texts.h"
#include "climate/text_items.h"
#include "platform/files/file_io.h"
#include "platform/runtime/text_functions.h"

namespace climate {

namespace {

constexpr int kCityRecords = 50;

}  // namespace

std::optional<Klima_Satz> Klima_Satz_suchen(const std::string& land, const std::string& cityName) {
    const std::string wanted = rt::Trim(cityName);
    const int nr = files::FreeFile();
    files::Open_Input_Data(Klima_Datei(land), nr);
    std::optional<Klima_Satz> found;
    for (int r = 1; r <= kCityRecords && !found; ++r) {
        std::string name;
        // The name is read on its own so that a failed read at the end of the file ends the search
        // with no record.
        if (!files::Input(nr, name)) break;
        Klima_Satz record;
        record[Stadt] = name;
        // All nine other items are read even when the name does not match, so the next pass starts
        // at the next record's name.
        for (int i = 1; i < kKlimaItems; ++i) record[i] = NextItem(nr);
        // The loop condition stops at the first match, so a later record with the same name is
        // never seen.
        if (rt::Trim(name) == wanted) found = record;
    }
    files::Close(nr);
    return found;
}

rt::Var Klima_Stadt(const std::string& land, const std::string& cityName, std::int16_t selector) {
    return Klima_Wert(Klima_Satz_suchen(land, cityName), selector, klima.Monat_Name, Klimatexte().Monatsnamen);
}

}  // namespace climate
