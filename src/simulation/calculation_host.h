#pragma once
// What the cycle calculation asks of the window that starts it. The input form implements it; tests and the
// year simulation supply their own.
#include <string>

namespace simulation {

class CalculationHost {
public:
    virtual ~CalculationHost() = default;
    // The window's mouse pointer: the hourglass while a calculation runs, the default afterwards.
    virtual void ShowHourglass(bool on) = 0;
    // Hides the assistant's hint box, which must not cover the question that follows.
    virtual void HideAssistant() = 0;
    // A Yes/No question in a message box with the given text and title; true for Yes.
    virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;
};

}  // namespace simulation
