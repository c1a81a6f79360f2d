#include "plant_description.h"
#include "platform/runtime/text_functions.h"

#include <charconv>
#include <fstream>
#include <functional>
#include <map>


namespace year_run {

using rt::Trim;

namespace {

using simulation::PlantInputs;
using Setter = std::function<bool(PlantDescription&, const std::string&)>;

bool Ganzzahl(const std::string& text, int& ziel) {
    const char* ende = text.data() + text.size();
    return std::from_chars(text.data(), ende, ziel).ptr == ende && !text.empty();
}

bool Zahl(const std::string& text, double& ziel) {
    const char* ende = text.data() + text.size();
    return std::from_chars(text.data(), ende, ziel).ptr == ende && !text.empty();
}

Setter Text(std::string PlantInputs::*feld) {
    return [feld](PlantDescription& a, const std::string& v) {
        a.form.*feld = v;
        return true;
    };
}

Setter Kaestchen(std::int16_t PlantInputs::*feld) {
    return [feld](PlantDescription& a, const std::string& v) {
        int wert = 0;
        if (!Ganzzahl(v, wert)) return false;
        a.form.*feld = static_cast<std::int16_t>(wert);
        return true;
    };
}

Setter Option(bool PlantInputs::*feld) {
    return [feld](PlantDescription& a, const std::string& v) {
        if (v != "0" && v != "1") return false;
        a.form.*feld = v == "1";
        return true;
    };
}

const std::map<std::string, Setter>& Felder() {
    static const std::map<std::string, Setter> felder = {
        {"Q0", Text(&PlantInputs::Q0)},
        {"t0", Text(&PlantInputs::t0)},
        {"Tc", Text(&PlantInputs::Tc)},
        {"P_gasK", Text(&PlantInputs::P_gasK)},
        {"KaelteM", Text(&PlantInputs::KaelteM)},
        {"Combo1", Text(&PlantInputs::Combo1)},
        {"Anlagenart_Combo", Text(&PlantInputs::Anlagenart_Combo)},
        {"Verdichterbauart", Text(&PlantInputs::Verdichterbauart)},
        {"verdichter_typ", Text(&PlantInputs::verdichter_typ)},
        {"Rechart_combo", Text(&PlantInputs::Rechart_combo)},
        {"RGart", Text(&PlantInputs::RGart)},
        {"WinterRGart", Text(&PlantInputs::WinterRGart)},
        {"AnwendBereich", Text(&PlantInputs::AnwendBereich)},
        {"Check3D1", Kaestchen(&PlantInputs::Check3D1)},
        {"ECO_OPT", Kaestchen(&PlantInputs::ECO_OPT)},
        {"Gleitopt", Option(&PlantInputs::Gleitopt)},
        {"dtVerfl_Wert",
         [](PlantDescription& a, const std::string& v) { return Zahl(v, a.form.dtVerfl_Wert); }},
        {"Indirekt_Anlage", Kaestchen(&PlantInputs::Indirekt_Anlage)},
        {"t_nutz", Text(&PlantInputs::t_nutz)},
        {"Lueftcap", Text(&PlantInputs::Lueftcap)},
        {"LueftcapVerDa", Text(&PlantInputs::LueftcapVerDa)},
        {"PumpCap", Text(&PlantInputs::PumpCap)},
        {"T_enth", Text(&PlantInputs::T_enth)},
        {"M_enth", Text(&PlantInputs::M_enth)},
        {"T_heat", Text(&PlantInputs::T_heat)},
        {"Q_heat", Text(&PlantInputs::Q_heat)},
        {"dt_freeC", Text(&PlantInputs::dt_freeC)},
        {"Pel_freeCool", Text(&PlantInputs::Pel_freeCool)},
        {"EnergKost", Text(&PlantInputs::EnergKost)},
        {"Spezco2emission", Text(&PlantInputs::Spezco2emission)},
        {"kWstunden", Text(&PlantInputs::kWstunden)},
        {"Tempbereich", Text(&PlantInputs::Tempbereich)},
        {"DT_v_combo", Text(&PlantInputs::DT_v_combo)},
        {"RGartL", Text(&PlantInputs::RGartL)},
        {"RGartP", Text(&PlantInputs::RGartP)},
        {"Vfl_typ", Text(&PlantInputs::Vfl_typ)},
        {"tambient", Text(&PlantInputs::tambient)},
        {"t_K_wasser", Text(&PlantInputs::t_K_wasser)},
        {"WaterCheck", Kaestchen(&PlantInputs::WaterCheck)},
        {"HeizCheck", Kaestchen(&PlantInputs::HeizCheck)},
        {"FreeC_Check", Kaestchen(&PlantInputs::FreeC_Check)},
        {"Indir_opt", Option(&PlantInputs::Indir_opt)},
        {"WSoleAbt", Option(&PlantInputs::WSoleAbt)},
        {"KaltGAbt", Option(&PlantInputs::KaltGAbt)},
        {"HeissGAbt", Option(&PlantInputs::HeissGAbt)},
        {"Umluft_Abt", Option(&PlantInputs::Umluft_Abt)},
        {"ohneAbt", Option(&PlantInputs::ohneAbt)},
        {"ParaL_flag", [](PlantDescription& a, const std::string& v) { return Ganzzahl(v, a.ParaL_flag); }},
        {"VerdBauart_Nr", [](PlantDescription& a, const std::string& v) { return Ganzzahl(v, a.VerdBauart_Nr); }},
        {"Country_Name",
         [](PlantDescription& a, const std::string& v) {
             a.Country_Name = v;
             return true;
         }},
    };
    return felder;
}

}  // namespace

PlantDescription Anlage_lesen(const std::string& pfad, std::vector<std::string>& fehler) {
    PlantDescription anlage;
    std::ifstream datei(pfad);
    if (!datei) fehler.push_back(pfad + ": nicht lesbar");
    int nummer = 0;
    for (std::string zeile; std::getline(datei, zeile);) {
        ++nummer;
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        const std::string inhalt = Trim(zeile);
        if (inhalt.empty() || inhalt.front() == '#') continue;
        const auto gleich = inhalt.find('=');
        const std::string name = gleich == std::string::npos ? inhalt : Trim(inhalt.substr(0, gleich));
        const std::string wert = gleich == std::string::npos ? "" : Trim(inhalt.substr(gleich + 1));
        const auto feld = Felder().find(name);
        if (gleich == std::string::npos || feld == Felder().end())
            fehler.push_back(pfad + ":" + std::to_string(nummer) + ": unbekanntes Feld " + name);
        else if (!feld->second(anlage, wert))
            fehler.push_back(pfad + ":" + std::to_string(nummer) + ": ungültiger Wert " + wert);
    }
    return anlage;
}

}  // namespace year_run
