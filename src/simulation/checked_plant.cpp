/*
 * Holds the numbers the input check took from a plant's number boxes, keyed by member pointer, and
 * builds the checked plant from them. Boxzahlen keeps at most one entry per box: Setzen overwrites
 * an existing entry rather than adding a second one, and Von answers nothing for a box never set.
 * The CheckedPlant constructor reads each number field through Von, copies the lists, check boxes,
 * options and location from the typed plant, and turns the refrigerant name into its fluid. It
 * keeps its own copies of the numbers and the typed plant for Zahl and Typed.
 */
#include "checked_plant.h"

#include <algorithm>

namespace simulation {

using A = plant::Anlage;

void Boxzahlen::Setzen(plant::Zahlfeld A::*box, std::optional<double> wert) {
    // Linear search by member pointer; because Setzen never adds a box twice, the first match is
    // the only one.
    const auto it = std::find_if(werte_.begin(), werte_.end(), [&](const auto& w) { return w.first == box; });
    if (it == werte_.end())
        werte_.emplace_back(box, wert);
    else
        it->second = wert;
}

std::optional<double> Boxzahlen::Von(plant::Zahlfeld A::*box) const {
    const auto it = std::find_if(werte_.begin(), werte_.end(), [&](const auto& w) { return w.first == box; });
    // A box set to nothing and a box never set both give nullopt, so callers cannot tell them
    // apart.
    return it == werte_.end() ? std::nullopt : it->second;
}

// Every number field comes from the check's numbers, never from the typed plant, so a box the
// check left unset stays empty here.
CheckedPlant::CheckedPlant(const A& a, const Boxzahlen& z, std::optional<double> winter)
    : Q0(z.Von(&A::Q0)),
      t0(z.Von(&A::t0)),
      Tc(z.Von(&A::Tc)),
      P_gasK(z.Von(&A::P_gasK)),
      dtVerfl(z.Von(&A::dtVerfl)),
      tambient(z.Von(&A::tambient)),
      t_K_wasser(z.Von(&A::t_K_wasser)),
      Lueftcap(z.Von(&A::Lueftcap)),
      LueftcapVerDa(z.Von(&A::LueftcapVerDa)),
      Lamm_AB_combo(z.Von(&A::Lamm_AB_combo)),
      t_nutz(z.Von(&A::t_nutz)),
      DT_v_combo(z.Von(&A::DT_v_combo)),
      PumpCap(z.Von(&A::PumpCap)),
      dt_freeC(z.Von(&A::dt_freeC)),
      Pel_freeCool(z.Von(&A::Pel_freeCool)),
      T_enth(z.Von(&A::T_enth)),
      M_enth(z.Von(&A::M_enth)),
      T_heat(z.Von(&A::T_heat)),
      Q_heat(z.Von(&A::Q_heat)),
      EnergKost(z.Von(&A::EnergKost)),
      Spezco2emission(z.Von(&A::Spezco2emission)),
      WartungI(z.Von(&A::WartungI)),
      Leitungsdimension(z.Von(&A::Leitungsdimension)),
      kWstunden(z.Von(&A::kWstunden)),
      WinterRGart(winter),
      Rechart_combo(a.Rechart_combo),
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
      zahlen_(z),
      eingaben_(a) {}

}  // namespace simulation
