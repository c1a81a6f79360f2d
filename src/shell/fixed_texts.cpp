#include "fixed_texts.h"

#include "platform/runtime/text_functions.h"
#include "settings.h"

namespace shell {

bool Programm_deutsch() { return rt::Upper(kparam.Sprache) == "GER"; }

std::string Deutsch_oder_Englisch(const std::string& deutsch, const std::string& englisch) {
    return Programm_deutsch() ? deutsch : englisch;
}

}  // namespace shell
