#pragma once
// The transcritical CO2 plant expands the gas-cooler outlet flow to an intermediate pressure (evaporating pressure
// + 7 bar) first; the liquid feeds the evaporator, the flash gas goes to the main compressor or, with parallel
// compression above a gas-cooler outlet temperature of 23 °C, to a parallel compressor. The three steps run at
// their places in the cycle calculation while KM.CO2_Transkrit is 1.

namespace simulation {

// Right after the state points of the point (t0, tc, °C; suction gas KM.Kreis_Vorgabe.tSaugEnd): KM.p_MD, KM.t_MD,
// the flash-gas flow KM.Mitteldruck.m_MD, and the liquid reaching the expansion valve in KM.Satt_tc.hFl_tc. The
// state points of the point are evaluated again at the end. False when the refrigerant has no table.
bool IntermediatePressure(double t0, double tc);

// In place of the economiser balance: the evaporator flow KM.Mitteldruck.m_ND and the main compressor's flow
// KM.Kreis_Zustand.m_KM, without the flash gas when a parallel compressor draws it.
void TranscriticalMassFlows(double tc);

// After the main compressor's power P (kW): KM.Kreis_Zustand.P_Verd_kW with the parallel compressor's power and the
// economiser's factor, and KM.Kreis_Zustand.Q_Enthitz_kW with the discharge-gas superheat of both compressors.
void ParallelCompressor(double P, double tc);

}  // namespace simulation
