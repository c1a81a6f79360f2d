#include "transcritical_co2.h"

#include <algorithm>

#include "plant/field_table.h"
#include "refrigerant/compressor_power.h"
#include "refrigerant/guarded_math.h"
#include "refrigerant/isentropic_compression.h"
#include "refrigerating_effect.h"
#include "table_lookups.h"

namespace simulation {

double GasCoolerPressure(double pGasK_bar) {
    return pGasK_bar != 0 ? pGasK_bar : plant::Vorgabe(&plant::Anlage::P_gasK);
}

using refrigerant::Fluid;
using refrigerant::Isentrope_Arbeit_ab_Taupunkt;
using refrigerant::Kreis_Leistung;
using refrigerant::Kreislauf;
using refrigerant::Kreis_Vorgabe_Typ;
using refrigerant::Mitteldruck_Typ;
using refrigerant::Stoffwerte_Typ;
using refrigerant::Teile;

namespace {

constexpr double kKelvin = 273.15;
constexpr double kZwischendruck_Abstand = 7;  // bar above the evaporating pressure
constexpr double kParallel_ab = 23;           // °C gas-cooler outlet: from above it the parallel compressor runs
constexpr double kParallel_Ueberhitzung = 2;  // K of the parallel compressor's suction gas over the intermediate
                                              // saturation temperature

bool ParallelCompression(const Kreislauf& k, double tc) { return k.ParaL_flag == 1 && tc > kParallel_ab; }

}  // namespace

bool IntermediatePressure(const Fluid& fluid, Kreislauf& k, double t0, double tc) {
    Kreis_Vorgabe_Typ& vorgabe = k.Kreis_Vorgabe;
    const double hGK = k.Satt_tc.hFl_tc;
    k.p_MD = k.Satt_t0.p0 + kZwischendruck_Abstand;
    const double U0 = vorgabe.Unterk_K;
    vorgabe.Unterk_K = 0;
    double r = 0;
    if (!SaturationTemperature(fluid, k, k.p_MD, 1, r, k.t_MD) ||
        !StatePointsAt(fluid, k, t0, k.t_MD, k.t_MD + kParallel_Ueberhitzung, vorgabe.Unterk_K))
        return false;
    const Stoffwerte_Typ& sw = k.Stoffwerte;
    const double hMD = k.Satt_tc.hFl_tc - sw.cpFl * vorgabe.Unterk_K;
    const double q = EvaporatorOutlet(k) - (hMD - sw.cpFl * vorgabe.Unterk_K);
    double je_kW = 0;
    if (Teile(k.Q0_kW * (hGK - hMD), q, je_kW))
        Teile(je_kW, k.Satt_t0.hDa_t0 - (hGK - sw.cpDa_t2 * U0), k.Mitteldruck.m_MD);
    if (!StatePointsAt(fluid, k, t0, tc, vorgabe.tSaugEnd, vorgabe.Unterk_K)) return false;
    // Where the balance gives the flash gas a flow below 0 (the gas cooler's outlet colder than the liquid of the
    // intermediate pressure, or hotter than its vapour), no flash gas forms: the outlet expands directly into the
    // evaporator, as the state points of the point leave it, and no compressor draws from the intermediate pressure.
    if (k.Mitteldruck.m_MD < 0) {
        k.Mitteldruck.m_MD = 0;
        return true;
    }
    k.Satt_tc.hFl_tc = hMD;
    return true;
}

void TranscriticalMassFlows(Kreislauf& k, double tc) {
    Mitteldruck_Typ& md = k.Mitteldruck;
    Teile(k.Q0_kW, EvaporatorOutlet(k) - (k.Satt_tc.hFl_tc - k.Stoffwerte.cpFl * k.Kreis_Vorgabe.Unterk_K), md.m_ND);
    k.Kreis_Zustand.m_KM = ParallelCompression(k, tc) ? md.m_ND : md.m_MD + md.m_ND;
}

ParallelWork ParallelCompressor(const Fluid& fluid, Kreislauf& k, double P, double tc) {
    double& P_Verd_kW = k.Kreis_Zustand.P_Verd_kW;
    ParallelWork arbeit;
    // Without flash gas the parallel compressor stands: no law's work is formed, and no least work.
    const double m_MD = k.Mitteldruck.m_MD;
    if (ParallelCompression(k, tc) && m_MD > 0) {
        // The parallel compressor's discharge gas joins that of the main compressors: heat recovery gets both.
        const double Q_Enthitz_Haupt = k.Kreis_Zustand.Q_Enthitz_kW;
        k.Kreis_Zustand.Q_Enthitz_kW = 0;
        arbeit.laeuft = true;
        arbeit.P_Gesetz = Kreis_Leistung(fluid, k, k.p_MD, k.Satt_t0.pc, k.t_MD + kKelvin, k.Kreis_Zustand.tc_K, m_MD,
                                         k.t_MD + kParallel_Ueberhitzung, k.Satt_tc.hDa_tc, k.Satt_t0.hDa_t0);
        // None where the tables give it no least work above 0.
        arbeit.P_Isentrop.reset();
        const auto w = Isentrope_Arbeit_ab_Taupunkt(fluid, k.p_MD, kParallel_Ueberhitzung, k.Stoffwerte.cpDa_Ueberh,
                                                    k.Satt_t0.pc);
        if (w && *w > 0) arbeit.P_Isentrop = m_MD * *w;
        double P_par = arbeit.P_Gesetz;
        if (P_par > 0 && arbeit.P_Isentrop) P_par = std::max(P_par, *arbeit.P_Isentrop);
        P_Verd_kW = P + P_par;
        k.Kreis_Zustand.Q_Enthitz_kW += Q_Enthitz_Haupt;
    }
    return arbeit;
}

void EconomiserFactor(Kreislauf& k) {
    if (k.ECO_flag == 1) k.Kreis_Zustand.P_Verd_kW = 0.98 * k.Kreis_Zustand.P_Verd_kW;
}

}  // namespace simulation

