#include "refrigerant_name.h"
#include "platform/runtime/text_functions.h"

namespace refrigerant {

std::string KM_gross(std::string_view name) {
    std::string key(name);
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

std::string KM_Schluessel(std::string_view name) { return KM_gross(rt::Trim(name)); }

bool KM_in_Liste(std::string_view liste, std::string_view key) {
    if (liste.empty()) return false;
    while (true) {
        const auto bar = liste.find('|');
        if (liste.substr(0, bar) == key) return true;
        if (bar == std::string_view::npos) return false;
        liste.remove_prefix(bar + 1);
    }
}

}  // namespace refrigerant
