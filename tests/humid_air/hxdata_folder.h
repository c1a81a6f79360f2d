#pragma once
// Runs a test in a temporary current folder that holds a copy of the shipped coefficient file,
// with the module state of a fresh start.
#include "simulation/humid_air.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace simulation {

class HxDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy_file(std::filesystem::path(WENDRASOL_DATA_DIR) / "hxdata.dat", folder_ / "hxdata.dat",
                                   std::filesystem::copy_options::overwrite_existing);
        modulHX() = ModulHX{};
    }
    void TearDown() override { modulHX() = ModulHX{}; }
    // Loads the coefficients through one ordinary call.
    void load() { ASSERT_EQ(HX_Zustand(0.5, 20, 1.013), HxErgebnis::Ok); }

    testing_files::TempFolder folder_;
};

}  // namespace simulation
