/*
 * Derives the file names and captions the project dialog offers, and reads a file's head line.
 * Both name functions test the end with Endet_auf_prj, a case-insensitive byte match against
 * kEndung. Kopf_der_Datei opens the file on a free file number, reads it with Kopf_lesen and
 * closes it again.
 */
#include "project_choice.h"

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

}  // namespace

std::string Speichername(const std::string& getippt) {
    if (Endet_auf_prj(getippt)) return getippt;
    // A trailing point is dropped first, so "neu." gives "neu.prj" rather than "neu..prj".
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
    // The name is cut at its first point, so "Halle 2.1" becomes "Halle 2.prj"; a name without a
    // point is kept whole, since find then gives npos.
    if (!Endet_auf_prj(datei)) datei = datei.substr(0, datei.find('.')) + std::string(kEndung);
    return datei;
}

std::string Projekt_Phrase(const std::string& Sprache, const std::string& verb, const std::string& Projekt_Cap) {
    const std::string code = rt::Upper(Sprache);
    if (code == "ENG" || code == "NDL") return verb + " " + Projekt_Cap;
    if (code == "FRA" || code == "ESP" || code == "ITA" || code == "POR") return verb + " un " + Projekt_Cap;
    // Every other code, the empty one included, puts the noun first.
    return Projekt_Cap + " " + verb;
}

bool Kopf_der_Datei(const std::string& pfad, Proj_Kopf& kopf) {
    const int nr = files::FreeFile();
    files::Open_Input(pfad, nr);
    // Kopf_lesen runs only on a file that opened; the number is closed either way.
    const bool gelesen = files::IsOpen(nr) && Kopf_lesen(nr, kopf);
    files::Close(nr);
    return gelesen;
}

}  // namespace project
