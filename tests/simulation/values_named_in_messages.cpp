#include "values_named_in_messages.h"

#include <regex>

#include "rules/headless_rules.h"
#include "shell/language_texts.h"

namespace testing_named {

using plant::Anlage;

namespace {

// The box a caption names.
plant::Ort Box_der_Beschriftung(const std::string& name) {
    if (name.find("Umgebungstemperatur") != std::string::npos) return &Anlage::tambient;
    if (name.find("Temperaturdifferenz") != std::string::npos) return &Anlage::dtVerfl;
    if (name.find("Temperatur Verdampfung") != std::string::npos) return &Anlage::t0;
    return &Anlage::t_K_wasser;
}

std::string Gefunden(const std::string& text, const std::regex& muster) {
    std::smatch m;
    return std::regex_search(text, m, muster) ? m[1].str() : "";
}

}  // namespace

std::vector<Genannter_Wert> Genannte_Werte(const std::vector<std::string>& meldungen) {
    static const std::regex start(R"re(Winterregelung auf (-?[0-9.,]+ °C))re");
    static const std::regex beide(R"re(bitte ([^"]+) "[^"]*" auf (-?[0-9.,]+) (?:K|°C)[^;:]* )re"
                                  R"re(und danach die [^\r\n]*Winterregelung auf (-?[0-9.,]+ °C))re");
    static const std::regex bereich(R"re(([^\r\n:]+): "[^"]*" gibt [^=:;]+ = [^:;]*: )re"
                                    R"re(die Anlage rechnet hier mit (-?[0-9.,]+)(?: bis (-?[0-9.,]+))? °C)re");
    static const std::regex t0(R"re(rechnet (?:hier )?mit Temperatur Verdampfung (?:ab|bis) (-?[0-9.,]+) °C)re");
    static const std::regex hoechstens(R"re(Winterregelung: "[^"]*" [^\r\n]*: höchstens (-?[0-9.,]+ °C))re");
    static const std::regex mit_Winter(R"re(\(mit [^()]*Winterregelung (-?[0-9.,]+ °C)\))re");
    static const std::regex jahr(
        R"re(([^.]+): "[^"]*"; mit (-?[0-9.,]+)(?: K| °C)?(?: \(([^)]*)\))? wird jede Stunde)re");
    std::vector<Genannter_Wert> werte;
    for (const std::string& m : meldungen) {
        const std::string winter = Gefunden(m, mit_Winter);
        std::smatch s;
        if (std::regex_search(m, s, beide))
            werte.push_back({Box_der_Beschriftung(s[1].str()), s[2].str(), s[3].str()});
        else if (std::regex_search(m, s, start))
            werte.push_back({&Anlage::WinterRGart, s[1].str(), ""});
        if (std::regex_search(m, s, bereich)) {
            werte.push_back({Box_der_Beschriftung(s[1].str()), s[2].str(), winter});
            if (s[3].matched) werte.push_back({Box_der_Beschriftung(s[1].str()), s[3].str(), winter});
        }
        if (std::regex_search(m, s, t0)) werte.push_back({&Anlage::t0, s[1].str(), winter});
        if (std::regex_search(m, s, hoechstens)) werte.push_back({&Anlage::WinterRGart, s[1].str(), ""});
        if (std::regex_search(m, s, jahr)) {
            const bool winterbox = s[1].str().find("Winterregelung") != std::string::npos;
            werte.push_back({winterbox ? plant::Ort{&Anlage::WinterRGart} : Box_der_Beschriftung(s[1].str()),
                             s[2].str() + (winterbox ? " °C" : ""), ""});
        }
    }
    return werte;
}

plant::Anlage Eingegeben(plant::Anlage a, const Genannter_Wert& wert) {
    a = rules::Eingetippt(a, wert.box, wert.text);
    if (!wert.winter.empty()) a = rules::Eingetippt(a, &Anlage::WinterRGart, wert.winter);
    return a;
}

bool Nennt_eine_Datei(const std::string& meldung) {
    return meldung.find(".dat") != std::string::npos || meldung.find(".DAT") != std::string::npos;
}

}  // namespace testing_named
