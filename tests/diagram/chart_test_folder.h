#pragma once
// A copy of the shipped data folder as the current folder, the shell started as the program starts it
// (settings, German texts), the diagram's and the refrigerant routines' state reset, and a modal hook
// that answers message boxes and hands every modal window to the test.
#include <gtest/gtest.h>

#include "modal_recorder.h"
#include "temp_folder.h"

namespace diagram {

struct DiagrammTest : ::testing::Test, ModalRecorder {
    DiagrammTest();

    testing_files::TempDataFolder folder;
};

}  // namespace diagram
