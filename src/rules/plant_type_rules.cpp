#include "plant_type_rules.h"

#include <algorithm>
#include <array>

#include "co2_rules.h"
#include "condenser_rules.h"
#include "condenser_types.h"
#include "field_values.h"
#include "pick_rules.h"
#include "plant/plant_lists.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"
#include "temperature_rules.h"

namespace rules {

using plant::Anlage;
using plant::Anlagentyp;
using plant::Temperaturbereich;
using plant::Wahl;

namespace {

// What a plant type sets.
struct PlantType {
    Anlagentyp typ;
    bool indirekt;              // the cold reaches the user through a brine circuit
    const char* kennzahl;       // the seasonal figure
    plant::Anwendung profil;    // the application range
    Temperaturbereich bereich;  // the temperature range
    const char* betriebspunkt;  // the funding operating point
    const char* englisch;       // its words in English, where they are not the same
    Anlagentyp ueberschrift;    // the type named over the operating point
};

constexpr std::array<PlantType, 6> kPlantTypes{{
    {Anlagentyp::Rechart1, true, "SEER", plant::Anwendung::Profil3, Temperaturbereich::Tempb_p10,
     "t(Sole)Austritt= +7°C,t(Luft,außen)= 35°C", "t(brine,out)= +7°C,t(air,outdoor)= 35°C", Anlagentyp::Rechart1},
    {Anlagentyp::Rechart2, true, "SEPR", plant::Anwendung::Profil4, Temperaturbereich::Tempb_m6,
     "t(Sole)Austritt= -8°C,t(Luft,außen)= 35°C", "t(brine,out)= -8°C,t(air,outdoor)= 35°C", Anlagentyp::Rechart2},
    {Anlagentyp::Rechart3, false, "SEPR", plant::Anwendung::Profil4, Temperaturbereich::Tempb_m6,
     "to = -10°C, tc = 40°C", nullptr, Anlagentyp::Rechart3},
    {Anlagentyp::Rechart4, false, "SEPR", plant::Anwendung::Profil4, Temperaturbereich::Tempb_m28,
     "to = -25°C, tc = 40°C", nullptr, Anlagentyp::Rechart4},
    {Anlagentyp::Rechart5, false, "SEER", plant::Anwendung::Profil3, Temperaturbereich::Tempb_p10,
     "to = 8°C, tc = 40°C", nullptr, Anlagentyp::Rechart5},
    // The booster or cascade plant is shown under the name of type 4.
    {Anlagentyp::Rechart6, false, "SEPR", plant::Anwendung::Profil4, Temperaturbereich::Tempb_m28,
     "to = -25°C, tc = -6°C", nullptr, Anlagentyp::Rechart4},
}};

// The condenser type at the place k of the list as a pick builds it anew, with the condenser word of the moment.
Wahl Offered(int k) {
    return Wahl::Eintrag(plant::Angebot(plant::Liste::Kondensator, plant::Gaskuehlerwort(shell::texte))[k]);
}

}  // namespace

std::optional<std::string> Kennzahl_des_Typs(const Anlage& a) {
    const auto* typ = std::find_if(kPlantTypes.begin(), kPlantTypes.end(),
                                   [&](const PlantType& p) { return a.Rechart_combo == p.typ; });
    if (typ == kPlantTypes.end()) return std::nullopt;
    return typ->kennzahl;
}

void CascadeTypeCondenser(Anlage& a, RuleHost& host) {
    a.Vfl_typ = Offered(static_cast<int>(IsCO2(a) ? kBooster : kWaterCooled) - 1);
    a.Verfluessiger_vom_Kaskadentyp = true;
    a.t_K_wasser_Verfluessigung = true;
    Verfl_Default(a, 0, host);
}

void TypeOperatingPoint(Anlage& a) {
    const auto* typ = std::find_if(kPlantTypes.begin(), kPlantTypes.end(),
                                   [&](const PlantType& p) { return a.Rechart_combo == p.typ; });
    if (typ == kPlantTypes.end()) return;
    a.Betriebspunkte_von = static_cast<int>(typ->ueberschrift);
    a.Fullzustand = shell::Programm_deutsch() || !typ->englisch ? typ->betriebspunkt : typ->englisch;
    const Wahl teilueberflutet = Wahl::Eintrag(plant::Expansion::Teilueberflutet);
    if (typ->typ == Anlagentyp::Rechart3 && IsCO2(a)) {
        a.Fullzustand = "to = -10°C, tc = 36°C";
        if (!a.vor_CO2_Vorgabe) a.vor_CO2_Vorgabe = {a.Combo1, a.Gleitopt};
        a.Combo1 = teilueberflutet;
        a.Gleitopt = true;
    } else if (a.vor_CO2_Vorgabe) {
        if (a.Combo1 == teilueberflutet && a.Gleitopt) {
            a.Combo1 = a.vor_CO2_Vorgabe->Combo1;
            a.Gleitopt = a.vor_CO2_Vorgabe->Gleitopt;
        }
        a.vor_CO2_Vorgabe.reset();
    }
}

void Rechart_combo_Click(Anlage& a, RuleHost& host) {
    a.Indirekt_Anlage = 0;
    // The condenser list is built anew, with the condenser word of the moment, and shows no type until the plant
    // type sets one.
    a.Vfl_typ_Gaskuehler = plant::Gaskuehlerwort(shell::texte);
    a.Vfl_typ = Wahl{};
    a.Verfluessiger_vom_Kaskadentyp = false;

    // The pick compares the text without blanks around it with the six types of the list.
    const auto* typ = std::find_if(kPlantTypes.begin(), kPlantTypes.end(),
                                   [&](const PlantType& p) { return a.Rechart_combo == p.typ; });
    if (typ == kPlantTypes.end()) {
        host.Auslegung_pruefen(a);
        return;
    }
    const bool booster_kaskade = typ->typ == Anlagentyp::Rechart6;

    a.AnwendBereich = Wahl::Eintrag(typ->profil);
    SetSystem(a, typ->indirekt);
    if (booster_kaskade) CascadeTypeCondenser(a, host);
    a.Tempbereich = Wahl::Eintrag(typ->bereich);
    Tempbereich_Anpass(a, host);
    TypeOperatingPoint(a);
    if (booster_kaskade) {
        // The booster's condensing temperature is no gas-cooler temperature: the CO2 state follows it.
        CO2_Anpass(a, 1);
    } else {
        a.Vfl_typ = Offered(static_cast<int>(kAirOutdoor) - 1);
        Verfl_Anpass(a, host);
        if (typ->indirekt) a.Indirekt_Anlage = 1;
    }
    FinishPick(a, host);
}

}  // namespace rules
