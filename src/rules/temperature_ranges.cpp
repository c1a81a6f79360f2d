#include "temperature_ranges.h"

#include "platform/runtime/text_functions.h"
#include "shell/language_texts.h"

namespace rules {

using shell::Caption_Texte;
using shell::texte;

RangeDefaults DefaultsOfRange(const std::string& range) {
    const Caption_Texte& t = texte;
    const std::string r = rt::Trim(range);
    if (r == t.Tempb_p10_Txt) return {10, 12};
    if (r == t.Tempb_p4_Txt) return {4, 8};
    if (r == t.Tempb_m28_Txt) return {-28, 10};
    if (r == t.Tempb_m40_Txt) return {-40, 10};
    return {-6, 8};
}

OfferedRanges RangesOffered(const std::string& application) {
    const Caption_Texte& t = texte;
    const std::string a = rt::Trim(application);
    const std::vector<std::string> alle = {t.Tempb_p10_Txt, t.Tempb_p4_Txt, t.Tempb_m6_Txt, t.Tempb_m28_Txt,
                                           t.Tempb_m40_Txt};
    if (a == t.Profil1_Txt || a == t.Profil2_Txt) return {{t.Tempb_p10_Txt}, t.Tempb_p10_Txt, false};
    if (a == t.Profil3_Txt) return {{t.Tempb_p10_Txt, t.Tempb_p4_Txt}, t.Tempb_p10_Txt, false};
    if (a == t.Profil4_Txt) return {alle, t.Tempb_m6_Txt, true};
    if (a == t.Profil5_Txt) return {{t.Tempb_p4_Txt, t.Tempb_m6_Txt, t.Tempb_m28_Txt}, t.Tempb_m6_Txt, true};
    if (a == t.Profil6_Txt || a == t.Profil7_Txt) return {alle, t.Tempb_p10_Txt, true};
    return {alle, t.Tempb_m6_Txt, true};
}

double EvaporatorSizeDifference(const std::string& size) {
    const Caption_Texte& t = texte;
    const std::string s = rt::Trim(size);
    if (s == t.Stufe3_1) return 11;
    if (s == t.Stufe3_3) return 5;
    return 8;
}

}  // namespace rules
