#pragma once
// The rules' calls answered without a window (the year-run tool): the design point is calculated as the input
// form calculates it, its question answered with No and its results kept in the plant only.
#include <string>
#include <utility>

#include "plant/field_table.h"
#include "rule_host.h"
#include "design_point.h"
#include "simulation/headless_host.h"

namespace rules {

class RegelnOhneFenster : public RuleHost {
public:
    void Auslegung_pruefen(plant::Anlage& a) override;
    std::optional<double> Auslegungs_COP(plant::Anlage& a) override;

private:
    simulation::HeadlessHost host_;
    simulation::Punktwerte werte_;      // the figures of the last design point
};

// The plant as the form leaves it when the user types `text` into the field `box` and presses Enter: the field takes
// the text and its rule runs without a window, as RegelnOhneFenster answers. The boxes a refusal names: the condenser
// difference, the cooling water's or upper stage's temperature, the room temperature, the evaporating and the
// condensing temperature run their rules; the winter control takes the text as its list does; the condenser type is
// picked from its list.
plant::Anlage Eingetippt(plant::Anlage a, plant::Ort box, const std::string& text);

// A host of runs without a window whose values typed run the form's rules: the year-run tool, the fuzz targets.
class JahrOhneFenster : public simulation::HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    plant::Anlage Eingetippt(plant::Anlage a, plant::Ort box, const std::string& text) override {
        return rules::Eingetippt(std::move(a), box, text);
    }
};

}  // namespace rules
