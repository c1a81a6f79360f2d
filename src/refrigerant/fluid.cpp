/*
 * Builds one Fluid per name from its registry entry and its saturation rows, and caches it by
 * name.
 */
#include "fluid.h"

#include "refrigerant_name.h"
#include "registry.h"
#include "saturation_table.h"

#include <map>

namespace refrigerant {

std::string Fluid::Tabelle_gesucht() const {
    return Satt_Zeilen > 0 ? Tabellen_Datei : KM_Schluessel(Name) + ".DAT";
}

std::shared_ptr<const Fluid> Fluid_von(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const Fluid>> gelesen;
    // Unregistered names all share one empty vector, so their cached fluid compares equal and is
    // reused.
    static const auto keine = std::make_shared<const std::vector<Tabellenzeile>>();
    const Registereintrag* e = KM_Register(name);
    const auto zeilen = e != nullptr ? Satt_Tabelle_lesen(e->datei, e->fakten.Tabelle) : keine;
    std::shared_ptr<const Fluid>& fluid = gelesen[name];
    // When the reader returns a new row vector, a new fluid is built; callers still holding the
    // old one keep it.
    if (fluid && fluid->Zeilen == zeilen) return fluid;
    auto neu = std::make_shared<Fluid>();
    neu->Name = e != nullptr && e->neuer_Name != nullptr ? e->neuer_Name : name;
    if (e != nullptr) {
        neu->Satt_Zeilen = e->zeilen;
        neu->GWP = e->gwp;
        neu->Tabellen_Datei = e->datei;
        neu->Fakten = e->fakten;
    }
    neu->Zeilen = zeilen;
    fluid = std::move(neu);
    return fluid;
}

}  // namespace refrigerant
