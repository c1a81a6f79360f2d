/*
 * Checks a city's climate record against fixed physical ranges before a calculation. kBereiche
 * lists, for each item the calculation uses, its German name, its bounds and its unit.
 * Klima_Bereich_pruefen looks the record up and returns the first item outside its bounds.
 * Klima_Bereich_Meldung takes that result and finds the item's name again through Bereich_von to
 * build the German stop message.
 */
#include "climate/climate_range.h"

#include "climate/city_climate_lookup.h"
#include "climate/climate_file_name.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/val.h"

namespace climate {

namespace {

struct Bereich {
    KlimaItem item;
    const char* name;
    double minimum;
    double maximum;
    const char* einheit;
};

// The values the calculation takes from a record (selectors 1, 2, 3, 5, 6 and 8 of the lookup).
constexpr Bereich kBereiche[] = {
    {t_Sommer_1, "Sommertemperatur 1", -90, 60, "°C"},
    {rF_Sommer_1, "relative Feuchte Sommer 1", 0, 100, "%"},
    {dt_Tag, "Tagesschwankung", 0, 40, "K"},
    {t_Sommer_2, "Sommertemperatur 2", -90, 60, "°C"},
    {t_Winter_1, "Wintertemperatur 1", -90, 60, "°C"},
    {t_Winter_2, "Wintertemperatur 2", -90, 60, "°C"},
};

// An item missing from the table falls back to the first entry; items that come from
// Klima_Bereich_pruefen are always in the table.
const Bereich& Bereich_von(KlimaItem item) {
    for (const Bereich& b : kBereiche)
        if (b.item == item) return b;
    return kBereiche[0];
}

bool Im_Bereich(const std::string& item, const Bereich& bereich) {
    std::string text = item;
    const double wert = rt::Val_Komma(text);
    // Both bounds count as inside: -90 and 60 pass for a temperature, while 60.5 and a number that
    // overflows a double fail.
    return !rt::ValOverflows(text) && wert >= bereich.minimum && wert <= bereich.maximum;
}

}  // namespace

std::optional<Klima_Bereichsfehler> Klima_Bereich_pruefen(const std::string& land, const std::string& cityName) {
    const std::optional<Klima_Satz> satz = Klima_Satz_suchen(land, cityName);
    if (!satz) return std::nullopt;
    // Items are tested in table order: t_Sommer_1, rF_Sommer_1, dt_Tag, t_Sommer_2, t_Winter_1,
    // t_Winter_2.
    for (const Bereich& b : kBereiche)
        if (!Im_Bereich((*satz)[b.item], b)) return Klima_Bereichsfehler{b.item, (*satz)[b.item], b.minimum, b.maximum, b.einheit};
    return std::nullopt;
}

std::string Klima_Bereich_Meldung(const std::string& land, const std::string& cityName,
                                  const Klima_Bereichsfehler& fehler) {
    const Bereich& b = Bereich_von(fehler.item);
    auto zahl = [](double v) { return rt::CStr(v, ","); };
    return "Die Klimadaten von " + cityName + " (" + Klima_Datei(land) + ") sind unplausibel: " + b.name +
           " = " + fehler.text + " liegt außerhalb von " + zahl(fehler.minimum) + " bis " + zahl(fehler.maximum) + " " +
           fehler.einheit + ". Die Berechnung wird nicht ausgeführt.";
}

}  // namespace climate
