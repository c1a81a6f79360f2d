#pragma once
// The rules' calls answered without a window (the year-run tool): the design point is calculated as the input
// form calculates it, its question answered with No and its results kept in the plant only.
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

}  // namespace rules
