#include "checked_plant.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace simulation {

namespace {

using A = plant::Anlage;
using C = CheckedPlant;

constexpr std::pair<plant::Zahlfeld A::*, std::optional<double> C::*> kZahlen[] = {
    {&A::Q0, &C::Q0},
    {&A::t0, &C::t0},
    {&A::Tc, &C::Tc},
    {&A::P_gasK, &C::P_gasK},
    {&A::dtVerfl, &C::dtVerfl},
    {&A::tambient, &C::tambient},
    {&A::t_K_wasser, &C::t_K_wasser},
    {&A::Lueftcap, &C::Lueftcap},
    {&A::LueftcapVerDa, &C::LueftcapVerDa},
    {&A::Lamm_AB_combo, &C::Lamm_AB_combo},
    {&A::t_nutz, &C::t_nutz},
    {&A::DT_v_combo, &C::DT_v_combo},
    {&A::PumpCap, &C::PumpCap},
    {&A::dt_freeC, &C::dt_freeC},
    {&A::Pel_freeCool, &C::Pel_freeCool},
    {&A::T_enth, &C::T_enth},
    {&A::M_enth, &C::M_enth},
    {&A::T_heat, &C::T_heat},
    {&A::Q_heat, &C::Q_heat},
    {&A::EnergKost, &C::EnergKost},
    {&A::Spezco2emission, &C::Spezco2emission},
    {&A::WartungI, &C::WartungI},
    {&A::Leitungsdimension, &C::Leitungsdimension},
    {&A::kWstunden, &C::kWstunden},
};

}  // namespace

CheckedPlant::CheckedPlant(const plant::Anlage& a)
    : Rechart_combo(a.Rechart_combo),
      Tempbereich(a.Tempbereich),
      AnwendBereich(a.AnwendBereich),
      Anlagenart_Combo(a.Anlagenart_Combo),
      Verdichterbauart(a.Verdichterbauart),
      verdichter_typ(a.verdichter_typ),
      RGart(a.RGart),
      RGartP(a.RGartP),
      RGartL(a.RGartL),
      Vfl_typ(a.Vfl_typ),
      Combo1(a.Combo1),
      KaelteM(a.KaelteM),
      Fluid(refrigerant::Fluid_von(a.KaelteM)),
      ECO_OPT(a.ECO_OPT),
      Check3D1(a.Check3D1),
      WaterCheck(a.WaterCheck),
      HeizCheck(a.HeizCheck),
      FreeC_Check(a.FreeC_Check),
      Indir_opt(a.Indir_opt),
      Gleitopt(a.Gleitopt),
      Abtauoption(a.Abtauoption),
      Indirekt_Anlage(a.Indirekt_Anlage),
      Country_Name(a.Country_Name),
      City_Name(a.City_Name),
      Einstellungen(Einstellungen_der_Anlage(a)),
      eingaben_(a) {}

std::optional<double> CheckedPlant::*CheckedPlant::Number(plant::Zahlfeld plant::Anlage::*box) {
    const auto it = std::find_if(std::begin(kZahlen), std::end(kZahlen), [&](const auto& z) { return z.first == box; });
    if (it == std::end(kZahlen)) throw std::logic_error("a number box the checked plant does not hold");
    return it->second;
}

}  // namespace simulation
