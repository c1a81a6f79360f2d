#pragma once
// Reading the input form's texts the way the calculation compares and converts them.
#include <string>
#include <string_view>

#include "platform/runtime/number_text.h"

namespace simulation {

// The number a text shows ("," or "." as decimal separator; a blank text or one without a number gives 0).
inline double Number(std::string text) { return rt::Val_Komma(text); }

// The text without its leading blanks.
inline std::string_view WithoutLeadingBlanks(std::string_view text) {
    const auto a = text.find_first_not_of(' ');
    return a == std::string_view::npos ? std::string_view() : text.substr(a);
}

}  // namespace simulation
