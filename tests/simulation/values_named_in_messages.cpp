/*
 * Reads the values, condensers and file names that refusal messages name, in German or English,
 * back into form boxes and texts, and types them into a plant through the form's rules. Regex
 * matches pick out each caption and number. Box_der_Beschriftung maps a caption to its box,
 * Getippt gives the text as the box is typed, and Dazu collects the values named beside one.
 * Genannte_Werte and Werte_der_Zeilen build Genannter_Wert entries, which Eingegeben types in
 * order, the main value first.
 */
#include "values_named_in_messages.h"

#include <regex>
#include <sstream>

#include "rules/headless_rules.h"
#include "shell/language_texts.h"

namespace testing_named {

using plant::Anlage;

namespace {

// The box a caption names, German or English.
plant::Ort Box_der_Beschriftung(const std::string& name) {
    // A caption names a box if it holds either word, case-sensitively. The checks run in order and
    // the first hit wins, so a caption holding the winter-control word beside an evaporation word
    // maps to the winter control.
    const auto nennt = [&](const char* deutsch, const char* englisch) {
        return name.find(deutsch) != std::string::npos || name.find(englisch) != std::string::npos;
    };
    if (nennt("Winterregelung", "winter control")) return &Anlage::WinterRGart;
    if (nennt("Umgebungstemperatur", "Ambient temperature")) return &Anlage::tambient;
    if (nennt("Temperaturdifferenz", "Temperature difference")) return &Anlage::dtVerfl;
    if (nennt("Temperatur Verdampfung", "Temperature Evaporation")) return &Anlage::t0;
    // Any caption none of the words match, such as "Temperature Condensation (upper stage)", falls
    // to this box.
    return &Anlage::t_K_wasser;
}

// A value of a box as it is typed: the winter control with its unit.
std::string Getippt(const plant::Ort& box, const std::string& zahl) {
    // Only the winter control gets its unit appended, so "28" becomes "28 °C"; every other box
    // takes the bare number.
    return box == plant::Ort{&Anlage::WinterRGart} ? zahl + " °C" : zahl;
}

// The values named beside a value: "(mit Temperatur Verdampfung -6 °C)", "(with Temperature Condensation (upper stage)
// 0 °C)".
std::vector<std::pair<plant::Ort, std::string>> Dazu(const std::string& zeile) {
    // The caption may hold one level of parentheses and is matched lazily, so the number is the
    // last token before an optional unit and the closing parenthesis. "(mit Temperatur Verdampfung
    // -6 °C)" gives the caption "Temperatur Verdampfung" and "-6".
    static const std::regex mit(R"re(\((?:mit|with) ((?:[^()]|\([^()]*\))+?) (-?[0-9.,]+)(?: °C| K)?\))re");
    std::vector<std::pair<plant::Ort, std::string>> dazu;
    // Every match in the text is taken, in the order it stands.
    for (std::sregex_iterator i(zeile.begin(), zeile.end(), mit), ende; i != ende; ++i) {
        const plant::Ort box = Box_der_Beschriftung((*i)[1].str());
        dazu.emplace_back(box, Getippt(box, (*i)[2].str()));
    }
    return dazu;
}

}  // namespace

std::vector<Genannter_Wert> Genannte_Werte(const std::vector<std::string>& meldungen) {
    static const std::regex start(R"re((?:Winterregelung auf|winter control to) (-?[0-9.,]+ °C))re");
    // Group 1 holds the list of other boxes before the winter control. Group 2 holds the winter
    // value with its "°C", so it is taken without Getippt.
    static const std::regex beide(R"re((?:bitte|please set) (.+) (?:und danach die|and then the) [^\r\n]*)re"
                                  R"re((?:Winterregelung auf|winter control to) (-?[0-9.,]+ °C))re");
    // Each list entry is a caption, the old text in quotes, "auf" or "to" and a number with its
    // unit; entries are separated by ", ".
    static const std::regex box(R"re((?:^|, )([^",]+) "[^"]*" (?:auf|to) (-?[0-9.,]+) (?:K|°C))re");
    // Group 3 holds the parenthesised groups after the value, which Dazu then reads.
    static const std::regex jahr(R"re(([^.]+): "[^"]*"; (?:mit|with) (-?[0-9.,]+)(?: K| °C)?)re"
                                 R"re(((?: \((?:[^()]|\([^()]*\))*\))*) (?:wird jede Stunde|every hour))re");
    std::vector<Genannter_Wert> werte;
    for (const std::string& m : meldungen) {
        std::smatch s;
        // The combined start message is tried before the bare winter pattern, which also matches
        // inside it and would lose the other boxes.
        if (std::regex_search(m, s, beide)) {
            // The boxes the start names before the winter control, in the order they are typed.
            const std::string boxen = s[1].str();
            std::vector<std::pair<plant::Ort, std::string>> getippt;
            for (std::sregex_iterator i(boxen.begin(), boxen.end(), box), ende; i != ende; ++i) {
                const plant::Ort ort = Box_der_Beschriftung((*i)[1].str());
                getippt.emplace_back(ort, Getippt(ort, (*i)[2].str()));
            }
            // The winter control goes last, so getippt is never empty. When no box in the list
            // matched, it alone becomes the main value, with nothing beside it.
            getippt.emplace_back(&Anlage::WinterRGart, s[2].str());
            // The first box typed is the main value, and the rest follow as values beside it in
            // their typing order.
            werte.push_back({getippt.front().first, getippt.front().second, {getippt.begin() + 1, getippt.end()}});
        } else if (std::regex_search(m, s, start)) {
            werte.push_back({&Anlage::WinterRGart, s[1].str(), {}});
        }
        // This is checked on its own, so one message can yield both a start value and a year
        // value.
        if (std::regex_search(m, s, jahr)) {
            const plant::Ort ort = Box_der_Beschriftung(s[1].str());
            werte.push_back({ort, Getippt(ort, s[2].str()), Dazu(s[3].str())});
        }
    }
    return werte;
}

std::vector<std::vector<Genannter_Wert>> Werte_der_Zeilen(const std::string& meldung) {
    static const std::regex bereich(R"re(: "[^"]*" (?:gibt|gives) [^=:;]+ = [^:;]*: )re"
                                    R"re((?:die Anlage rechnet hier mit|the plant calculates here with) )re"
                                    R"re((-?[0-9.,]+)(?: (?:bis|to) (-?[0-9.,]+))? °C)re");
    static const std::regex box(R"re((?:die Anlage rechnet mit|the plant calculates with) ([^;:]+?) )re"
                                R"re((?:(?:ab|bis|from|up to) )?(-?[0-9.,]+)(?: (?:bis|to) (-?[0-9.,]+))? °C)re");
    static const std::regex hoechstens(R"re(: (?:höchstens|at most) (-?[0-9.,]+) °C)re");
    std::vector<std::vector<Genannter_Wert>> zeilen;
    std::istringstream in(meldung);
    for (std::string zeile; std::getline(in, zeile);) {
        const std::string name = zeile.substr(0, zeile.find(": \""));
        // Without ': "' the whole line is the name. Without '(' find gives npos, and npos + 1
        // wraps to 0, so the whole name is read as the caption.
        const plant::Ort eigene = Box_der_Beschriftung(name.substr(name.find('(') + 1));
        const auto dazu = Dazu(zeile);
        std::vector<Genannter_Wert> enden;
        std::smatch s;
        // A range line gives the line's own box both ends as written, without Getippt. A line
        // naming another box gives that box, and a bound gives the line's own box. Every end
        // carries the same values beside it.
        if (std::regex_search(zeile, s, bereich)) {
            enden.push_back({eigene, s[1].str(), dazu});
            if (s[2].matched) enden.push_back({eigene, s[2].str(), dazu});
        } else if (std::regex_search(zeile, s, box)) {
            const plant::Ort genannt = Box_der_Beschriftung(s[1].str());
            enden.push_back({genannt, Getippt(genannt, s[2].str()), dazu});
            if (s[3].matched) enden.push_back({genannt, Getippt(genannt, s[3].str()), dazu});
        } else if (std::regex_search(zeile, s, hoechstens)) {
            enden.push_back({eigene, Getippt(eigene, s[1].str()), dazu});
        }
        // Lines matching none of the patterns are dropped, so the outer index counts only the
        // lines that name values, not the message's lines.
        if (!enden.empty()) zeilen.push_back(enden);
    }
    return zeilen;
}

std::vector<std::string> Genannte_Verfluessiger(const std::string& meldung) {
    static const std::regex liste(R"re((?:einen dieser Verflüssiger|one of these condensers): ([^\r\n]*))re");
    static const std::regex name(R"re("([^"]+)")re");
    std::vector<std::string> namen;
    std::smatch s;
    // A message without the list gives an empty result.
    if (!std::regex_search(meldung, s, liste)) return namen;
    const std::string teil = s[1].str();
    // Every quoted name from the list's lead-in to the end of that line is taken, in the order
    // shown.
    for (std::sregex_iterator i(teil.begin(), teil.end(), name), ende; i != ende; ++i) namen.push_back((*i)[1].str());
    return namen;
}

bool Braucht_ein_anderes_Kaeltemittel(const std::string& meldung) {
    return meldung.find("anderes Kältemittel") != std::string::npos ||
           meldung.find("another refrigerant") != std::string::npos;
}

plant::Anlage Eingegeben(plant::Anlage a, const Genannter_Wert& wert) {
    a = rules::Eingetippt(a, wert.box, wert.text);
    // Each value beside it is typed after the main one, in order, on the plant the previous typing
    // returned. Each box's rule therefore sees the effect of the boxes typed before it.
    for (const auto& [box, text] : wert.dazu) a = rules::Eingetippt(a, box, text);
    return a;
}

bool Nennt_eine_Datei(const std::string& meldung) {
    // Only an all-lowercase or all-uppercase extension is found; a mixed case such as ".Dat" is
    // not.
    return meldung.find(".dat") != std::string::npos || meldung.find(".DAT") != std::string::npos;
}

}  // namespace testing_named
