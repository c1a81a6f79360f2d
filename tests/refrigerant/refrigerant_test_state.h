#pragma once
// A refrigerant test works on a cycle of its own, computed with the fluid it names.
#include "refrigerant/cycle_state.h"
#include "refrigerant/fluid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace refrigerant {

class KreisTest : public ::testing::Test {
protected:
    // The fluid of the name, as the calculations obtain it.
    void Kaeltemittel(const std::string& name) { fluid_ = Fluid_von(name); }

    std::shared_ptr<const Fluid> fluid_ = Fluid_von("");
    Kreislauf k;
};

}  // namespace refrigerant
