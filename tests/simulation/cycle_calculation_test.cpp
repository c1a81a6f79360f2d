#include "recording_host.h"
#include "simulation/cycle_calculation.h"
#include "simulation/simulation_state.h"

#include <gtest/gtest.h>

namespace {

using namespace simulation;

TEST(CycleCalculation, ShowsTheHourglassWhileItRuns) {
    sim = Simulations_Zustand{};
    RecordingHost host;
    PointResults ergebnis;
    EXPECT_TRUE(Kreis_Rech(6, 1, 100, PlantInputs{}, ergebnis, host));
    EXPECT_EQ(host.pointer, (std::vector<bool>{true, false}));
    EXPECT_EQ(sim.Rech_done, 1);
}

}  // namespace
