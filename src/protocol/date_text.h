#pragma once
// The date text of the page heads in the chosen date format.
#include <cstdint>
#include <string>

#include "platform/runtime/format.h"

namespace protocol {

// The date in a format code: "1" and "2" MM-DD-YYYY, "3" MM/DD/YYYY, "4" DD/MM/YYYY, any other code
// DD.MM.YYYY.
std::string Datum_im_Format(const std::string& format, const rt::Date& heute = rt::Today());

// `art` 2, 3 or 4 chooses that format; any other value the saved format kparam.Datum_Format. The text is also
// left in prog.Uebergabe_Text.
std::string Datum_Text(std::int16_t art, const rt::Date& heute = rt::Today());

}  // namespace protocol
