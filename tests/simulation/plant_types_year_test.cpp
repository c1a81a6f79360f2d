// Every plant type of the form with every refrigerant of its list, at the defaults the form's rules give them (from
// the propane reference plant: the refrigerant picked, then the plant type, whose design-point question is answered
// Yes, as the form's default button answers, or No): no year ends with hours left out. The calculation's start may
// refuse a plant; a refused winter control names the temperature that computes, and with it the year runs whole.
#include <map>
#include <string>

#include "plant/field_table.h"
#include "plant/plant_lists.h"
#include "rules/co2_rules.h"
#include "rules/design_point.h"
#include "rules/headless_rules.h"
#include "rules/plant_type_rules.h"
#include "shell/language_texts.h"
#include "simulation/input_check.h"
#include "rules_answered_yes.h"
#include "year_fixture.h"
#include "year_run.h"

namespace {

using plant::Anlagentyp;

using testing_rules::AnsweredYes;

// The temperature a refused winter control names as the one that computes, as the box takes it; none when the
// message refuses no winter control.
std::string Named_winter_control(const std::string& meldung) {
    const std::string vor = "Winterregelung auf ";
    const std::size_t a = meldung.find(vor);
    if (a == std::string::npos) return "";
    return meldung.substr(a + vor.size(), meldung.find(" oder", a) - a - vor.size());
}

TEST_F(YearTest, NoPlantTypeAtItsDefaultsEndsAYearWithHoursLeftOut) {
    std::map<Anlagentyp, int> whole_years;
    for (const bool yes : {true, false}) {
        for (const std::string& refrigerant : plant::Listentexte(plant::Liste::Kaeltemittel, shell::texte)) {
            for (const Anlagentyp typ : {Anlagentyp::Rechart1, Anlagentyp::Rechart2, Anlagentyp::Rechart3,
                                         Anlagentyp::Rechart4, Anlagentyp::Rechart5, Anlagentyp::Rechart6}) {
                SCOPED_TRACE(refrigerant + ", plant type " + std::to_string(static_cast<int>(typ) + 1) +
                             (yes ? ", Yes" : ", No"));
                plant::Anlage a = Anlage("propane_air_cooled");
                AnsweredYes ja;
                rules::RegelnOhneFenster nein;
                a.KaelteM = refrigerant;
                rules::KaelteM_Click(a);
                a.Rechart_combo = plant::Wahl::Eintrag(typ);
                // The pumps of the brine types, which the plant of direct cooling has none of.
                a.PumpCap.text = "2";
                rules::Rechart_combo_Click(a, yes ? static_cast<rules::RuleHost&>(ja) : nein);
                // A plant whose boxes the command's check refuses (a temperature beyond a small table) runs nothing.
                if (!simulation::Eingaben_pruefen(a).empty()) continue;

                messages.clear();
                simulation::SimulationResults e = year_run::Jahr_rechnen(a);
                EXPECT_EQ(e.Fehlstunden, 0);
                const std::string winter = messages.empty() ? "" : Named_winter_control(messages.front());
                // The question the form asks at the pick sets a winter control that computes.
                if (yes && typ != Anlagentyp::Rechart6) {
                    EXPECT_EQ(winter, "") << plant::Text(a, &plant::Anlage::WinterRGart);
                }
                if (!winter.empty()) {
                    a.WinterRGart = plant::Wahl::Getippt(winter);
                    messages.clear();
                    e = year_run::Jahr_rechnen(a);
                    EXPECT_EQ(e.Fehlstunden, 0);
                    EXPECT_TRUE(messages.empty() || Named_winter_control(messages.front()).empty())
                        << messages.front();
                }
                if (e.Saisonwert_gueltig) ++whole_years[typ];
            }
        }
    }
    // Every plant type computes whole years with refrigerants of its list.
    EXPECT_EQ(whole_years.size(), 6u);
}

}  // namespace
