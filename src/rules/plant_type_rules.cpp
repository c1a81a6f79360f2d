#include "plant_type_rules.h"

#include <array>

#include "co2_rules.h"
#include "condenser_rules.h"
#include "condenser_types.h"
#include "field_values.h"
#include "plant/plant_lists.h"
#include "platform/runtime/text_functions.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "temperature_rules.h"

namespace rules {

using shell::Caption_Texte;
using shell::texte;

namespace {

constexpr const char* kRechart5 = "Gewerbe-Klima-Prozesskälteanlagen AC (DX)";
constexpr double kErgebnishoehe = 4500;  // twips: the results panel's height after a pick

// What a plant type sets.
struct PlantType {
    std::string name;         // the type's text in Rechart_combo
    bool indirekt;            // the cold reaches the user through a brine circuit
    const char* kennzahl;     // the seasonal figure
    std::string profil;       // the application range
    std::string bereich;      // the temperature range
    const char* betriebspunkt;  // the funding operating point
    std::string ueberschrift;   // the name over the operating point
};

std::array<PlantType, 6> PlantTypes() {
    const Caption_Texte& t = texte;
    return {{
        {t.Rechart1_Txt, true, "SEER", t.Profil3_Txt, t.Tempb_p10_Txt, "t(Sole)Austritt= +7°C,t(Luft,außen)= 35°C",
         t.Rechart1_Txt},
        {t.Rechart2_Txt, true, "SEPR", t.Profil4_Txt, t.Tempb_m6_Txt, "t(Sole)Austritt= -8°C,t(Luft,außen)= 35°C",
         t.Rechart2_Txt},
        {t.Rechart3_Txt, false, "SEPR", t.Profil4_Txt, t.Tempb_m6_Txt, "to = -10°C, tc = 40°C", t.Rechart3_Txt},
        {t.Rechart4_Txt, false, "SEPR", t.Profil4_Txt, t.Tempb_m28_Txt, "to = -25°C, tc = 40°C", t.Rechart4_Txt},
        {kRechart5, false, "SEER", t.Profil3_Txt, t.Tempb_p10_Txt, "to = 8°C, tc = 40°C", kRechart5},
        // The booster or cascade plant is shown under the name of type 4.
        {t.Rechart6_Txt, false, "SEPR", t.Profil4_Txt, t.Tempb_m28_Txt, "to = -25°C, tc = -6°C", t.Rechart4_Txt},
    }};
}

void SetSystem(plantform::Projektdaten& f, bool indirekt) {
    if (indirekt) {
        f.Indir_opt.SetValue(true);
        f.Dir_opt.SetValue(false);
    } else {
        f.Indir_opt.SetValue(false);
        f.Dir_opt.SetValue(true);
    }
}

}  // namespace

void Rechart_combo_Click(plantform::Projektdaten& f) {
    const Caption_Texte& t = texte;
    const std::string gewaehlt = rt::Trim(f.Rechart_combo.Text());
    f.RechPN2.SetHeight(kErgebnishoehe);
    f.Anlage.Indirekt_Anlage = 0;
    f.Vfl_typ.Clear();
    const std::vector<std::string> kondensatoren =
        plant::Angebotstexte(plant::Liste::Kondensator, t, plant::Gaskuehlerwort(t));
    for (const std::string& typ : kondensatoren) f.Vfl_typ.AddItem(typ);

    const std::array<PlantType, 6> typen = PlantTypes();
    std::size_t nr = 0;
    while (nr < typen.size() && typen[nr].name != gewaehlt) ++nr;
    if (nr == typen.size()) {
        f.Kreis_Rech(1, 1, 100);
        return;
    }
    const PlantType& typ = typen[nr];
    const bool booster_kaskade = nr == 5;

    f.AnwendBereich.SetText(typ.profil);
    SetSystem(f, typ.indirekt);
    if (booster_kaskade) {
        f.Vfl_typ.SetText(kondensatoren[(IsCO2() ? kBooster : kWaterCooled) - 1]);
        f.Label44.SetCaption(t.Temperatur_Cap + " " + t.Verfluessigung_Cap + " :");
        Verfl_Default(f, 0);
    }
    f.Tempbereich.SetText(typ.bereich);
    Tempbereich_Anpass(f);
    f.Rechnung.Eff_Kennzahl = typ.kennzahl;
    f.WRGEinsp[6].SetCaption("DOVO-Betriebspunkte " + typ.ueberschrift + shell::prog.Trenn);
    f.Fullzustand.SetText(typ.betriebspunkt);
    if (nr == 2 && IsCO2()) {
        f.Fullzustand.SetText("to = -10°C, tc = 36°C");
        f.Combo1.SetText("Teilüberflutete Verdampfung");
        f.Gleitopt.SetValue(true);
    }
    if (booster_kaskade) {
        // The booster's condensing temperature is no gas-cooler temperature: the CO2 state follows it.
        CO2_Anpass(f, 1);
        return;
    }
    f.Vfl_typ.SetText(kondensatoren[kAirOutdoor - 1]);
    Verfl_Anpass(f);
    if (typ.indirekt) f.Anlage.Indirekt_Anlage = 1;
    f.Kreis_Rech(1, 1, 100);
}

}  // namespace rules
