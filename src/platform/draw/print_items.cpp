#include "print_items.h"

#include "platform/runtime/str.h"

namespace draw {

std::string PrintNumberText(double value) {
    std::string text = rt::StrZero(value);
    if (const auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, rt::DecimalSeparator());
    return text + " ";
}

}  // namespace draw
