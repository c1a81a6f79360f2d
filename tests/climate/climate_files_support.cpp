/*
 * These helpers build what the climate file tests need. ResetClimate returns the global climate
 * state, the language setting and the captions to their defaults, then gives the month and profile
 * captions German texts. QuotedLines and CityFile build data-file bytes in Windows-1252, and Lines
 * reads a file back as UTF-8 lines. Tests call ResetClimate first so that the captions the climate
 * routines compare against hold known values.
 */
#include "climate_files_support.h"

#include "shell/language_texts.h"
#include "shell/settings.h"
#include "temp_folder.h"
#include "platform/runtime/cp1252.h"

namespace climate {

namespace climate_test {

void ResetClimate() {
    klima = KlimaZustand{};
    shell::kparam.Sprache.clear();
    shell::Caption_Texte& t = shell::texte;
    // The whole caption set is reset first, so every caption set below must come after this line,
    // or it would be wiped.
    t = shell::Caption_Texte{};
    SetMonthNames({"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
                   "November", "Dezember"});
    t.Profil1_Txt = "Klima";
    t.Profil2_Txt = "Gewerbekälte";
    t.Profil3_Txt = "Prozess";
    t.Profil4_Txt = "Lager";
    t.Profil5_Txt = "Normalkühlung";
    t.Profil6_Txt = "Tiefkühlung";
    t.Profil7_Txt = "Industrie";
    t.Profil20_Txt = "Wärmepumpe";
    t.Profil21_Txt = "Heizung";
    t.Benutzer_Cap = "Benutzer";
}

void SetMonthNames(const std::array<std::string, 12>& namen) {
    shell::Caption_Texte& t = shell::texte;
    std::string* const monate[] = {&t.Monat1_Txt, &t.Monat2_Txt, &t.Monat3_Txt,  &t.Monat4_Txt,
                                   &t.Monat5_Txt, &t.Monat6_Txt, &t.Monat7_Txt,  &t.Monat8_Txt,
                                   &t.Monat9_Txt, &t.Monat10_Txt, &t.Monat11_Txt, &t.Monat12_Txt};
    // Index m from 0 to 11 fills the caption of month m+1.
    for (std::size_t m = 0; m < namen.size(); ++m) *monate[m] = namen[m];
}

std::string QuotedLines(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += "\"" + item + "\"\r\n";
    // Converting from UTF-8 makes characters such as "ä" single Windows-1252 bytes, as in the
    // shipped files.
    return rt::Utf8ToAnsi(out);
}

std::string CityFile(const std::vector<Klima_Satz>& records) {
    std::vector<std::string> items;
    for (const auto& record : records) items.insert(items.end(), record.begin(), record.end());
    // 500 items make 50 records of ten items. Missing items become empty strings, and records past
    // the 50th are dropped.
    items.resize(500);
    return QuotedLines(items);
}

std::vector<std::string> Lines(const std::string& path) {
    const std::string text = rt::AnsiToUtf8(testing_files::ReadBytes(path));
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    // Each CR LF ends a line, and start then moves past those two bytes.
    for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    // A trailing piece without CR LF gets the "<no CR LF>" marker, so a missing line end shows up
    // in comparisons. A file that ends in CR LF adds no such piece.
    if (start < text.size()) lines.push_back(text.substr(start) + "<no CR LF>");
    return lines;
}

}  // namespace climate_test

}  // namespace climate
