#pragma once
// The input form with its lists in the user's language, in a copy of the shipped data folder, with every
// message box recorded and answered; the refrigerant, calculation and shell state start afresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modal_recorder.h"
#include "plantform/projektdaten.h"
#include "temp_folder.h"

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
    plantform::Projektdaten form;
};

// Picks an entry of a combo box the way a user does: opens the list and clicks the entry.
void Pick(ui::ComboBox& combo, const std::string& entry);
// A click on the circle of an option button or the box of a check box, at the control's left end.
void ClickBox(const ui::Control& control);
// Types a text into a field, replacing what it holds; then, with TypeAndEnter, presses Enter.
void TypeInto(ui::Control& field, const std::string& text);
void TypeAndEnter(ui::Control& field, const std::string& text);

}  // namespace rules_test
