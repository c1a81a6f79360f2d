#include "values_named_in_messages.h"

#include <regex>
#include <sstream>

#include "rules/headless_rules.h"
#include "shell/language_texts.h"

namespace testing_named {

using plant::Anlage;

namespace {

// The box a caption names.
plant::Ort Box_der_Beschriftung(const std::string& name) {
    if (name.find("Winterregelung") != std::string::npos) return &Anlage::WinterRGart;
    if (name.find("Umgebungstemperatur") != std::string::npos) return &Anlage::tambient;
    if (name.find("Temperaturdifferenz") != std::string::npos) return &Anlage::dtVerfl;
    if (name.find("Temperatur Verdampfung") != std::string::npos) return &Anlage::t0;
    return &Anlage::t_K_wasser;
}

// A value of a box as it is typed: the winter control with its unit.
std::string Getippt(const plant::Ort& box, const std::string& zahl) {
    return box == plant::Ort{&Anlage::WinterRGart} ? zahl + " °C" : zahl;
}

// The values named beside a value: "(mit Temperatur Verdampfung -6 °C)", "(mit Temperatur Verflüssigung (obere Stufe)
// 0 °C)".
std::vector<std::pair<plant::Ort, std::string>> Dazu(const std::string& zeile) {
    static const std::regex mit(R"re(\(mit ((?:[^()]|\([^()]*\))+?) (-?[0-9.,]+)(?: °C| K)?\))re");
    std::vector<std::pair<plant::Ort, std::string>> dazu;
    for (std::sregex_iterator i(zeile.begin(), zeile.end(), mit), ende; i != ende; ++i) {
        const plant::Ort box = Box_der_Beschriftung((*i)[1].str());
        dazu.emplace_back(box, Getippt(box, (*i)[2].str()));
    }
    return dazu;
}

}  // namespace

std::vector<Genannter_Wert> Genannte_Werte(const std::vector<std::string>& meldungen) {
    static const std::regex start(R"re(Winterregelung auf (-?[0-9.,]+ °C))re");
    static const std::regex beide(R"re(bitte ([^"]+) "[^"]*" auf (-?[0-9.,]+) (?:K|°C)[^;:]* )re"
                                  R"re(und danach die [^\r\n]*Winterregelung auf (-?[0-9.,]+ °C))re");
    static const std::regex jahr(
        R"re(([^.]+): "[^"]*"; mit (-?[0-9.,]+)(?: K| °C)?(?: \(([^)]*)\))? wird jede Stunde)re");
    std::vector<Genannter_Wert> werte;
    for (const std::string& m : meldungen) {
        std::smatch s;
        if (std::regex_search(m, s, beide))
            werte.push_back({Box_der_Beschriftung(s[1].str()), s[2].str(), {{&Anlage::WinterRGart, s[3].str()}}});
        else if (std::regex_search(m, s, start))
            werte.push_back({&Anlage::WinterRGart, s[1].str(), {}});
        if (std::regex_search(m, s, jahr)) {
            const plant::Ort box = Box_der_Beschriftung(s[1].str());
            werte.push_back({box, Getippt(box, s[2].str()), {}});
        }
    }
    return werte;
}

std::vector<std::vector<Genannter_Wert>> Werte_der_Zeilen(const std::string& meldung) {
    static const std::regex bereich(R"re(: "[^"]*" gibt [^=:;]+ = [^:;]*: die Anlage rechnet hier mit )re"
                                    R"re((-?[0-9.,]+)(?: bis (-?[0-9.,]+))? °C)re");
    static const std::regex t0(R"re(rechnet mit Temperatur Verdampfung (?:ab|bis) (-?[0-9.,]+) °C)re");
    static const std::regex hoechstens(R"re(: höchstens (-?[0-9.,]+) °C)re");
    std::vector<std::vector<Genannter_Wert>> zeilen;
    std::istringstream in(meldung);
    for (std::string zeile; std::getline(in, zeile);) {
        const plant::Ort box = Box_der_Beschriftung(zeile.substr(0, zeile.find(": \"")));
        const auto dazu = Dazu(zeile);
        std::vector<Genannter_Wert> enden;
        std::smatch s;
        if (std::regex_search(zeile, s, bereich)) {
            enden.push_back({box, s[1].str(), dazu});
            if (s[2].matched) enden.push_back({box, s[2].str(), dazu});
        } else if (std::regex_search(zeile, s, t0)) {
            enden.push_back({&Anlage::t0, s[1].str(), dazu});
        } else if (std::regex_search(zeile, s, hoechstens)) {
            enden.push_back({box, Getippt(box, s[1].str()), dazu});
        }
        if (!enden.empty()) zeilen.push_back(enden);
    }
    return zeilen;
}

plant::Anlage Eingegeben(plant::Anlage a, const Genannter_Wert& wert) {
    a = rules::Eingetippt(a, wert.box, wert.text);
    for (const auto& [box, text] : wert.dazu) a = rules::Eingetippt(a, box, text);
    return a;
}

bool Nennt_eine_Datei(const std::string& meldung) {
    return meldung.find(".dat") != std::string::npos || meldung.find(".DAT") != std::string::npos;
}

}  // namespace testing_named
