#include "climate_files_support.h"

#include "temp_folder.h"
#include "platform/runtime/cp1252.h"

namespace climate {

namespace climate_test {

void ResetClimate() {
    klima = KlimaZustand{};
    klimaTexte = KlimaTexte{};
    klimaTexte.Monatsnamen = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                              "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    klimaTexte.Profil_Txt = {"Klima", "Gewerbekälte", "Prozess", "Lager", "Normalkühlung", "Tiefkühlung", "Industrie"};
    klimaTexte.Profil20_Txt = "Wärmepumpe";
    klimaTexte.Profil21_Txt = "Heizung";
    klimaTexte.Benutzer_Cap = "Benutzer";
}

std::string QuotedLines(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += "\"" + item + "\"\r\n";
    return rt::Utf8ToAnsi(out);
}

std::string CityFile(const std::vector<Klima_Satz>& records) {
    std::vector<std::string> items;
    for (const auto& record : records) items.insert(items.end(), record.begin(), record.end());
    items.resize(500);
    return QuotedLines(items);
}

std::vector<std::string> Lines(const std::string& path) {
    const std::string text = rt::AnsiToUtf8(testing_files::ReadBytes(path));
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    if (start < text.size()) lines.push_back(text.substr(start) + "<no CR LF>");
    return lines;
}

}  // namespace climate_test

}  // namespace climate
