#include "climate/climate_file_name.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/cp1252.h"

namespace climate {

namespace {

constexpr int kKeyLength = 8;
const std::string kGermanCities = "AC_CITY.DAT";

// Letters of Windows-1252 beyond ASCII: Š Œ Ž š œ ž Ÿ ª º and À to ÿ without × and ÷.
bool IsAnsiLetter(unsigned char c) {
    switch (c) {
        case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F: case 0xAA: case 0xBA:
            return true;
        default:
            return c >= 0xC0 && c != 0xD7 && c != 0xF7;
    }
}

bool AllowedInName(unsigned char c) {
    return std::isalnum(c) || c == ' ' || c == '_' || c == '-' || IsAnsiLetter(c);
}

}  // namespace

std::string Klima_Datei(const std::string& countryName) {
    const std::string ansi = rt::Utf8ToAnsi(countryName);
    if (ansi.find_first_not_of(' ') == std::string::npos) return kGermanCities;
    // Only the first eight characters become the file name; they alone must be plain.
    std::string key = ansi.substr(0, kKeyLength);
    if (!std::all_of(key.begin(), key.end(), [](char c) { return AllowedInName(static_cast<unsigned char>(c)); }))
        return {};
    std::string upper = key;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (upper == "GERMANY_") return kGermanCities;
    return rt::AnsiToUtf8(key) + ".DAT";
}

std::string Klima_Dateiname(std::string& Country_Name) {
    const auto length = rt::Utf8ToAnsi(Country_Name).size();
    if (length > 0 && length < kKeyLength) Country_Name.append(kKeyLength - length, '_');
    return Klima_Datei(Country_Name);
}

}  // namespace climate
