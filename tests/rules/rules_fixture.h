#pragma once
// The input form with its lists in the user's language, in a copy of the shipped data folder, with every
// message box recorded and answered; the refrigerant, calculation and shell state start afresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inputform/projektdaten.h"
#include "modal_recorder.h"
#include "temp_folder.h"
#include "user_input.h"

namespace rules_test {

class RulesTest : public ::testing::Test {
protected:
    explicit RulesTest(const std::string& sprache = "GER");

    // A plant as the rules expect one: refrigerant, capacity, an air-cooled outdoor condenser of medium size,
    // medium evaporator and the range -6 °C of commercial refrigeration, direct.
    void Plant(const std::string& kaeltemittel = "R290");

    // The texts of every message box shown since the last call.
    std::vector<std::string> Boxes();
    // How many of them asked a Yes/No question.
    int Questions() const;

    testing_files::TempDataFolder folder;
    ModalRecorder recorder;
    inputform::Projektdaten form;
};

using testing_ui::ClickBox;
using testing_ui::Pick;
using testing_ui::TypeAndEnter;
using testing_ui::TypeInto;

}  // namespace rules_test
