#pragma once
// The transcritical CO2 plant expands the gas-cooler outlet flow to an intermediate pressure (evaporating pressure
// + 7 bar) first; the liquid feeds the evaporator, the flash gas goes to the main compressor or, with parallel
// compression above a gas-cooler outlet temperature of 23 °C, to a parallel compressor. The three steps run at
// their places in the cycle calculation while the cycle's CO2_Transkrit is 1; the parallel compressor runs when
// the cycle's ParaL_flag is 1.
#include <optional>

#include "refrigerant/cycle_state.h"
#include "refrigerant/fluid.h"

namespace simulation {

// The gas-cooler pressure a cycle runs at, bar: the pressure given, or for 0 (none given) the default of the
// gas-cooler pressure's box.
double GasCoolerPressure(double pGasK_bar);

// Right after the state points of the point (t0, tc, °C; suction gas k.Kreis_Vorgabe.tSaugEnd): k.p_MD, k.t_MD,
// the flash-gas flow k.Mitteldruck.m_MD, and the liquid reaching the expansion valve in k.Satt_tc.hFl_tc. The
// state points of the point are evaluated again at the end. Where no flash gas forms (its balance gives a flow below
// 0), the flow is 0 and the gas cooler's outlet reaches the expansion valve. False when the refrigerant has no table.
bool IntermediatePressure(const refrigerant::Fluid& fluid, refrigerant::Kreislauf& k, double t0, double tc);

// In place of the economiser balance: the evaporator flow k.Mitteldruck.m_ND and the main compressor's flow
// k.Kreis_Zustand.m_KM, without the flash gas when a parallel compressor draws it.
void TranscriticalMassFlows(refrigerant::Kreislauf& k, double tc);

// The parallel compressor's compression, where it runs with a flow of flash gas, kW: the work the compressor model's
// law gives it, and the isentropic work of its flow from the intermediate pressure to the gas-cooler pressure (none
// where the tables cannot give it or give none above 0). Both 0 where it does not run.
struct ParallelWork {
    bool laeuft = false;
    double P_Gesetz = 0;
    std::optional<double> P_Isentrop = 0.0;
};

// After the main compressor's power P (kW): k.Kreis_Zustand.P_Verd_kW with the parallel compressor's power, at least
// the isentropic work of its flow where its law gives positive work, and k.Kreis_Zustand.Q_Enthitz_kW with the
// discharge-gas superheat of both compressors.
ParallelWork ParallelCompressor(const refrigerant::Fluid& fluid, refrigerant::Kreislauf& k, double P, double tc);

// The economiser's factor on the compressors' power k.Kreis_Zustand.P_Verd_kW, one of the method's factors: it comes
// after the compressors' work is held at the isentropic work.
void EconomiserFactor(refrigerant::Kreislauf& k);

}  // namespace simulation
