/*
 * Formats a date by a format code, which comes either from the caller's argument or from the saved
 * setting.
 */
#include "date_text.h"

#include "shell/program_state.h"
#include "shell/settings.h"

namespace protocol {

using shell::kparam;
using shell::prog;

std::string Datum_im_Format(const std::string& format, const rt::Date& heute) {
    const char* muster = "dd.mm.yyyy";
    if (format == "1" || format == "2") muster = "mm-dd-yyyy";
    else if (format == "3") muster = "mm/dd/yyyy";
    else if (format == "4") muster = "dd/mm/yyyy";
    return rt::Format(heute, muster);
}

std::string Datum_Text(std::int16_t art, const rt::Date& heute) {
    // Example: art 3 passes "3", giving mm/dd/yyyy; art 0 or 5 falls back to kparam.Datum_Format.
    prog.Uebergabe_Text =
        Datum_im_Format((art >= 2 && art <= 4) ? std::to_string(art) : kparam.Datum_Format, heute);
    return prog.Uebergabe_Text;
}

}  // namespace protocol
