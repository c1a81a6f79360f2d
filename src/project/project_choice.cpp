#include "project_choice.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/files/file_numbers.h"
#include "platform/files/open_helpers.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text_functions.h"

namespace project {

namespace {

constexpr std::string_view kEndung = ".prj";

// The last four characters are ".prj" in any case (compared byte by byte: the extension is ASCII).
bool Endet_auf_prj(const std::string& name) {
    if (name.size() < kEndung.size()) return false;
    const std::string_view ende = std::string_view(name).substr(name.size() - kEndung.size());
    for (std::size_t i = 0; i < kEndung.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(ende[i])) != kEndung[i]) return false;
    return true;
}

// The name has an extension: after its last point, not its first character, up to four letters or digits, one of
// them a letter.
bool Hat_Endung(const std::string& name) {
    const std::size_t punkt = name.rfind('.');
    if (punkt == std::string::npos || punkt == 0) return false;
    const std::string_view endung = std::string_view(name).substr(punkt + 1);
    const auto buchstabe = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    const auto ziffer = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    return !endung.empty() && endung.size() <= 4 &&
           std::all_of(endung.begin(), endung.end(), [&](char c) { return buchstabe(c) || ziffer(c); }) &&
           std::any_of(endung.begin(), endung.end(), buchstabe);
}

}  // namespace

std::string Speichername(const std::string& getippt) {
    if (Endet_auf_prj(getippt) || Hat_Endung(getippt)) return getippt;
    const std::string grund = !getippt.empty() && getippt.back() == '.' ? getippt.substr(0, getippt.size() - 1)
                                                                         : getippt;
    return grund + std::string(kEndung);
}

std::string Vorschlag_Dateiname(const std::string& Proj_Datei, const std::string& Proj_Name) {
    std::string grund = Proj_Name;
    rt::Text_sauber(0, grund);
    std::string datei = Proj_Datei;
    const std::string kern = rt::Upper(rt::Trim(datei));
    if (kern.empty() || kern == ".PRJ") datei = grund + std::string(kEndung);
    if (!Endet_auf_prj(datei)) datei = datei.substr(0, datei.find('.')) + std::string(kEndung);
    return datei;
}

std::string Projekt_Phrase(const std::string& Sprache, const std::string& verb, const std::string& Projekt_Cap) {
    const std::string code = rt::Upper(Sprache);
    if (code == "ENG" || code == "NDL") return verb + " " + Projekt_Cap;
    if (code == "FRA" || code == "ESP" || code == "ITA" || code == "POR") return verb + " un " + Projekt_Cap;
    return Projekt_Cap + " " + verb;
}

bool Kopf_der_Datei(const std::string& pfad, Proj_Kopf& kopf) {
    const int nr = files::FreeFile();
    files::Open_Input(pfad, nr);
    const bool gelesen = files::IsOpen(nr) && Kopf_lesen(nr, kopf);
    files::Close(nr);
    return gelesen;
}

}  // namespace project
