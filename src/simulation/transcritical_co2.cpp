#include "transcritical_co2.h"

#include "plant/field_table.h"
#include "refrigerant/compressor_power.h"
#include "refrigerant/guarded_math.h"
#include "table_lookups.h"

namespace simulation {

double GasCoolerPressure(double pGasK_bar) {
    return pGasK_bar != 0 ? pGasK_bar : plant::Vorgabe(&plant::Anlage::P_gasK);
}

using refrigerant::Fluid;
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

bool ParallelCompression(const Kreislauf& k, double tc) { return k.ParaL_flag == 1 && tc > kParallel_ab; }

// The vapour leaving the evaporator.
double EvaporatorOutlet(const Kreislauf& k) {
    return k.Satt_t0.hDa_t0 + k.Stoffwerte.cpDa_Ueberh * k.Kreis_Vorgabe.Ueberh_K;
}

}  // namespace

bool IntermediatePressure(const Fluid& fluid, Kreislauf& k, double t0, double tc) {
    Kreis_Vorgabe_Typ& vorgabe = k.Kreis_Vorgabe;
    const double hGK = k.Satt_tc.hFl_tc;
    k.p_MD = k.Satt_t0.p0 + kZwischendruck_Abstand;
    const double U0 = vorgabe.Unterk_K;
    vorgabe.Unterk_K = 0;
    double r = 0;
    if (!SaturationTemperature(fluid, k, k.p_MD, 1, r, k.t_MD) ||
        !StatePointsAt(fluid, k, t0, k.t_MD, k.t_MD + 2, vorgabe.Unterk_K))
        return false;
    const Stoffwerte_Typ& sw = k.Stoffwerte;
    const double hMD = k.Satt_tc.hFl_tc - sw.cpFl * vorgabe.Unterk_K;
    const double q = EvaporatorOutlet(k) - (hMD - sw.cpFl * vorgabe.Unterk_K);
    double je_kW = 0;
    if (Teile(k.Q0_kW * (hGK - hMD), q, je_kW))
        Teile(je_kW, k.Satt_t0.hDa_t0 - (hGK - sw.cpDa_t2 * U0), k.Mitteldruck.m_MD);
    if (!StatePointsAt(fluid, k, t0, tc, vorgabe.tSaugEnd, vorgabe.Unterk_K)) return false;
    k.Satt_tc.hFl_tc = hMD;
    return true;
}

void TranscriticalMassFlows(Kreislauf& k, double tc) {
    Mitteldruck_Typ& md = k.Mitteldruck;
    Teile(k.Q0_kW, EvaporatorOutlet(k) - (k.Satt_tc.hFl_tc - k.Stoffwerte.cpFl * k.Kreis_Vorgabe.Unterk_K), md.m_ND);
    k.Kreis_Zustand.m_KM = ParallelCompression(k, tc) ? md.m_ND : md.m_MD + md.m_ND;
}

void ParallelCompressor(const Fluid& fluid, Kreislauf& k, double P, double tc) {
    double& P_Verd_kW = k.Kreis_Zustand.P_Verd_kW;
    if (ParallelCompression(k, tc)) {
        // The parallel compressor's discharge gas joins that of the main compressors: heat recovery gets both.
        const double Q_Enthitz_Haupt = k.Kreis_Zustand.Q_Enthitz_kW;
        k.Kreis_Zustand.Q_Enthitz_kW = 0;
        const double P_par = Kreis_Leistung(fluid, k, k.p_MD, k.Satt_t0.pc, k.t_MD + kKelvin, k.Kreis_Zustand.tc_K,
                                            k.Mitteldruck.m_MD, k.t_MD + 2, k.Satt_tc.hDa_tc, k.Satt_t0.hDa_t0);
        P_Verd_kW = P + P_par;
        k.Kreis_Zustand.Q_Enthitz_kW += Q_Enthitz_Haupt;
    }
    if (k.ECO_flag == 1) P_Verd_kW = 0.98 * P_Verd_kW;
}

}  // namespace simulation

