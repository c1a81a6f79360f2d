/*
 * Reads the settings file's items one at a time from an open file number. Each method takes the
 * next item, so the order of the caller's calls decides which item lands in which field. Every
 * failed check sets one shared error flag, and the field either keeps what it held or, in
 * Ganzzahl_Text, gets 1.
 */
#include "settings_items.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/files/file_io.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text_functions.h"
#include "platform/runtime/val.h"

namespace shell {

std::optional<std::string> Einstellungs_Items::Naechstes() {
    std::string item;
    // A false Input means the file has ended, and the callers then leave their field untouched.
    if (!files::Input(nr_, item)) return std::nullopt;
    return item;
}

void Einstellungs_Items::Text(std::string& feld) {
    if (auto item = Naechstes()) feld = std::move(*item);
}

void Einstellungs_Items::Ganzzahl(std::int16_t& feld, std::initializer_list<int> erlaubt) {
    if (auto item = Naechstes()) Ganzzahl_aus(*item, feld, erlaubt);
}

void Einstellungs_Items::Zahl(double& feld) {
    const auto item = Naechstes();
    if (!item) return;
    // The raw item is parsed as it stands, with no trimming and no decimal-comma handling.
    if (const auto zahl = rt::AsNumber(*item)) feld = *zahl;
    else fehler_ = true;
}

void Einstellungs_Items::Ganzzahl_Text(std::int16_t& feld, std::initializer_list<int> erlaubt) {
    const std::string text = rt::Trim(Naechstes().value_or(""));
    // This is set before the check, so a blank text, or one that fails Ganzzahl_aus (which leaves
    // the field alone), ends as 1. For example, " 3 " with erlaubt {1, 2} gives 1 and marks the
    // error.
    feld = 1;
    if (!text.empty()) Ganzzahl_aus(text, feld, erlaubt);
}

std::optional<double> Einstellungs_Items::Zahl_Text(std::string* text) {
    const std::string gelesen = rt::Trim(Naechstes().value_or(""));
    if (text) *text = gelesen;
    if (gelesen.empty()) return std::nullopt;
    std::string mit_Punkt = gelesen;
    rt::Val_Komma(mit_Punkt);  // puts a point in place of a decimal comma
    if (const auto wert = rt::AsNumber(mit_Punkt)) return *wert;
    fehler_ = true;
    return std::nullopt;
}

std::string Einstellungs_Items::Auswahl(std::initializer_list<const char*> erlaubt) {
    const std::string text = rt::Trim(Naechstes().value_or(""));
    if (text.empty() || std::find(erlaubt.begin(), erlaubt.end(), text) != erlaubt.end()) return text;
    fehler_ = true;
    return {};
}

void Einstellungs_Items::Ganzzahl_aus(const std::string& text, std::int16_t& feld, std::initializer_list<int> erlaubt) {
    const std::optional<double> zahl = rt::AsNumber(text);
    const double wert = zahl.value_or(0.5);
    // A fraction such as 2.5, a number outside the 16-bit range such as 40000, or no number at all
    // fails this check.
    const bool ganz = zahl && wert == std::floor(wert) && wert >= INT16_MIN && wert <= INT16_MAX;
    if (ganz && (erlaubt.size() == 0 || std::find(erlaubt.begin(), erlaubt.end(), static_cast<int>(wert)) != erlaubt.end()))
        feld = static_cast<std::int16_t>(wert);
    else
        fehler_ = true;
}

}  // namespace shell
