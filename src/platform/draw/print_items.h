#pragma once
// The items of one Print: texts as they stand, numbers in the form the original prints them.
#include <string>

namespace draw {

// A number as Print writes it: a blank before a value that is not negative, a 0 before the decimal separator of a
// value below 1, the system's decimal separator, and one blank after it: " 12.5 ", "-0.25 ".
std::string PrintNumberText(double value);

class PrintItem {
public:
    PrintItem(std::string text) : text_(std::move(text)) {}
    PrintItem(const char* text) : text_(text) {}
    PrintItem(double number) : text_(PrintNumberText(number)) {}
    PrintItem(int number) : text_(PrintNumberText(number)) {}

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace draw
