#include "result_grid.h"

#include "plant/plant_lists.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "refrigerant/guarded_math.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"

namespace simulation {

using plant::GridCell;
using plant::ResultGrid;
using refrigerant::Teile;
using shell::Caption_Texte;
using shell::prog;
using shell::texte;

namespace {

// Rows 1 to 13 in the order of the running numbers; rows 8 and 12 are separators.
constexpr int kNummerierteZeilen[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 13};

// A cell of a figure: the number followed by its unit.
GridCell Zahl(double zahl, const std::string& einheit) { return {rt::StrZero(zahl) + einheit, zahl}; }
// A cell of words, which shows no figure.
GridCell Wort(const std::string& text) { return {text, 0}; }

GridCell kWh(double energie) { return Zahl(rt::Int(energie), " kWh/a"); }

// The share of an energy in a total, cut to 0.01 %; empty when there is no total.
GridCell Anteil(double energie, double gesamt) {
    double r = 0;
    if (!Teile(energie * 10000, gesamt, r)) return {};
    return Zahl(rt::Int(r) / 100, " %");
}

// Rows 1 to 7: the five consumers, the total and the water, with the shares of `gesamt`, the annual energy that the
// text kWstunden shows.
void Verbraucher_fuellen(ResultGrid& g, const Jahreswerte& j, double Verdichter, double gesamt,
                         const std::string& kWstunden, const std::string& summe, const std::string& vfl) {
    const Caption_Texte& t = texte;
    const std::string& trenn = prog.Trenn;
    const std::pair<std::string, double> zeilen[] = {{t.Verdichter_Cap, Verdichter},
                                                     {t.Verfluessiger_Cap, j.kWh_Verfl},
                                                     {t.Verdampfer_Cap, j.kWh_VerDa},
                                                     {t.AirCoCap_52, j.kWh_Abtau},
                                                     {t.SoleCapt_11, j.kWh_Pumpe}};
    for (int i = 0; i < 5; ++i) {
        const auto& [kopf, energie] = zeilen[i];
        g[i + 1] = {g[i + 1][0], Wort(kopf + trenn), kWh(energie), Anteil(energie, gesamt)};
    }
    // Without an annual energy the total, as every row, has no share.
    g[6] = {g[6][0], Wort(summe), {kWstunden + " kWh/a", gesamt}, gesamt > 0 ? GridCell{"100%", 100} : GridCell{}};
    g[7] = {g[7][0], Wort(vfl + trenn), Zahl(rt::Int(j.Wasser_kg / 100) / 10, " m³  "), Wort(t.HXCapt_17 + " /a")};
}

// Rows 9 to 13: the heat recovered and the energy free cooling saves, where the plant has them; the saving's share
// is taken of the saving and the annual energy `gesamt` together.
void Waerme_und_Freikuehlung_fuellen(ResultGrid& g, const CheckedPlant& a, const Jahreswerte& j, double gesamt) {
    const Caption_Texte& t = texte;
    const std::string& trenn = prog.Trenn;
    if (a.WaterCheck == 1 || a.HeizCheck == 1) {
        g[9][1] = Wort(t.WRG_Cap + trenn);
        g[10] = {g[10][0], Wort(t.TalvCap_52 + " " + t.Waermenutz_Cap + trenn), kWh(j.WRG_WW_kWh),
                 Zahl(j.WRG_WW_Anteil, " %")};
        g[11] = {g[11][0], Wort(t.TalvCap_52 + " " + t.AirCoCap_115 + trenn), kWh(j.WRG_Heiz_kWh),
                 Zahl(j.WRG_Heiz_Anteil, " %")};
    }
    if (a.FreeC_Check == 1)
        g[13] = {g[13][0], Wort(t.TalvCap_52 + " " + t.FreeCool_Cap + trenn), kWh(j.kWh_FreeC),
                 Anteil(j.kWh_FreeC, j.kWh_FreeC + gesamt)};
}

// The head of the total row.
std::string Summe_Wort() { return shell::Deutsch_oder_Englisch("Summe Energiebedarf", "Total energy demand"); }

}  // namespace

ResultGrid ERG_Spread_config() {
    ResultGrid g;  // default-initialised: clang 14, the fuzz build's compiler, crashes on "g{}" here
    g[0][1] = Wort(texte.VerbCapt_5);
    int nummer = 1;
    for (int r : kNummerierteZeilen) g[r][0] = Wort(rt::Str(nummer++).substr(1));
    return g;
}

void Leeres_Raster(SimulationResults& erg) {
    erg.Label45 = erg.Eff_Kennzahl;
    erg.ERG_Spread = ERG_Spread_config();
}

void Erg_fuell(const CheckedPlant& a, double Verd_Faktor, const std::string& kWstunden, double gesamt,
               SimulationResults& erg) {
    const Jahreswerte& j = erg.Jahr;
    erg.RechPN2_sichtbar = true;
    erg.Label45 = erg.Eff_Kennzahl;
    ResultGrid& g = erg.ERG_Spread;
    g = ERG_Spread_config();
    Verbraucher_fuellen(g, j, Verd_Faktor * j.kWh_Verd, gesamt, kWstunden, Summe_Wort() + ":",
                        plant::Text(a.Vfl_typ, plant::Liste::Kondensator, texte));
    Waerme_und_Freikuehlung_fuellen(g, a, j, gesamt);
}

void Rueckrechnung_fuellen(const CheckedPlant& a, double W, const std::string& kWstunden, SimulationResults& erg) {
    const Caption_Texte& t = texte;
    erg.RechPN2_sichtbar = true;
    erg.Rueckrechnung = true;
    ResultGrid& g = erg.ERG_Spread;
    g = ERG_Spread_config();
    // The condenser word goes before the condenser type unless the type's text begins with it.
    const std::string Vfl_typ = plant::Text(a.Vfl_typ, plant::Liste::Kondensator, texte);
    const bool mit_Wort = Vfl_typ.rfind(t.Verfluessiger_Cap, 0) != 0;
    Verbraucher_fuellen(g, erg.Jahr, erg.Jahr.kWh_Verd, W, kWstunden, Summe_Wort() + prog.Trenn,
                        mit_Wort ? t.Verfluessiger_Cap + " " + Vfl_typ : Vfl_typ);
    Waerme_und_Freikuehlung_fuellen(g, a, erg.Jahr, W);
}

}  // namespace simulation
