#pragma once
// A calculation host that records what the calculation asked of the window and answers the question as told.
#include "simulation/calculation_host.h"

#include <string>
#include <vector>

class RecordingHost : public simulation::CalculationHost {
public:
    void ShowHourglass(bool on) override { pointer.push_back(on); }
    void HideAssistant() override { ++assistant_hidden; }
    bool AskYesNo(const std::string& text, const std::string& title) override {
        questions.push_back(text);
        titles.push_back(title);
        return answer_yes;
    }

    bool answer_yes = false;
    std::vector<bool> pointer;  // every change of the mouse pointer, true for the hourglass
    int assistant_hidden = 0;
    std::vector<std::string> questions;
    std::vector<std::string> titles;
};
