#include "design_point.h"

#include "refrigerant/compressor_power.h"
#include "refrigerant/cycle_state_points.h"
#include "refrigerant/economiser.h"
#include "refrigerant/fluid.h"
#include "refrigerant/name_range.h"

namespace diagram {

void Auslegungspunkt(refrigerant::Kreislauf& k, const std::string& name, double t0, double tc,
                     const CO2_Einstellung& co2) {
    const auto fluid = refrigerant::Fluid_von(refrigerant::KM_Bereich(name).Name);
    k.CO2_Transkrit = co2.transkritisch;
    k.ParaL_flag = co2.parallel;
    k.pGasK_bar = co2.pGasK_bar;
    k.VerdTyp_Nr = 1;
    k.VerdBauart_Nr = 1;
    k.Q0_kW = 10;
    k.Kreis_Vorgabe.Ueberh_K = 6;
    k.Kreis_Vorgabe.tSaugEnd = t0 + 11;
    k.Kreis_Vorgabe.Unterk_K = 2;
    refrigerant::Kreis_Punkte(*fluid, k, t0, tc, k.Kreis_Vorgabe.tSaugEnd, k.Kreis_Vorgabe.Unterk_K);
    k.Kreis_Zustand.m_KM = refrigerant::Eco_Bilanz(k, 0, 10);
    refrigerant::Kreis_Leistung(*fluid, k, k.Satt_t0.p0, k.Satt_t0.pc, k.Kreis_Zustand.t0_K, k.Kreis_Zustand.tc_K,
                                k.Kreis_Zustand.m_KM, k.Kreis_Vorgabe.tSaugEnd, k.Satt_tc.hDa_tc, k.Satt_t0.hDa_t0);
}

}  // namespace diagram
