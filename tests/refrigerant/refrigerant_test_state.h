#pragma once
// Every refrigerant test starts from a cleared program-wide state.
#include "refrigerant/refrigerant_state.h"

#include <gtest/gtest.h>

namespace refrigerant {

class KM_Test : public ::testing::Test {
protected:
    void SetUp() override { KM = Kaeltemittel_Zustand{}; }
    void TearDown() override { KM = Kaeltemittel_Zustand{}; }
};

}  // namespace refrigerant
