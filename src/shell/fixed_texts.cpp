#include "fixed_texts.h"

#include "platform/runtime/text_functions.h"
#include "settings.h"

namespace shell {

std::string Deutsch_oder_Englisch(const std::string& deutsch, const std::string& englisch) {
    return rt::Upper(kparam.Sprache) == "GER" ? deutsch : englisch;
}

}  // namespace shell
