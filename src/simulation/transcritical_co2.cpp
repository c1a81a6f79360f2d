#include "transcritical_co2.h"

#include "refrigerant/compressor_power.h"
#include "refrigerant/guarded_math.h"
#include "refrigerant/refrigerant_state.h"
#include "table_lookups.h"

namespace simulation {

using refrigerant::KM;
using refrigerant::Kreis_Leistung;
using refrigerant::Kreis_Vorgabe_Typ;
using refrigerant::Mitteldruck_Typ;
using refrigerant::Stoffwerte_Typ;
using refrigerant::Teile;

namespace {

constexpr double kKelvin = 273.15;
constexpr double kZwischendruck_Abstand = 7;  // bar above the evaporating pressure
constexpr double kParallel_ab = 23;           // °C gas-cooler outlet: from above it the parallel compressor runs

bool ParallelCompression(double tc) { return KM.ParaL_flag == 1 && tc > kParallel_ab; }

// The vapour leaving the evaporator.
double EvaporatorOutlet() {
    return KM.Satt_t0.hDa_t0 + KM.Stoffwerte.cpDa_Ueberh * KM.Kreis_Vorgabe.Ueberh_K;
}

}  // namespace

bool IntermediatePressure(double t0, double tc) {
    Kreis_Vorgabe_Typ& vorgabe = KM.Kreis_Vorgabe;
    const double hGK = KM.Satt_tc.hFl_tc;
    KM.p_MD = KM.Satt_t0.p0 + kZwischendruck_Abstand;
    const double U0 = vorgabe.Unterk_K;
    vorgabe.Unterk_K = 0;
    double r = 0;
    if (!SaturationTemperature(KM.p_MD, 1, r, KM.t_MD) || !StatePointsAt(t0, KM.t_MD, KM.t_MD + 2, vorgabe.Unterk_K))
        return false;
    const Stoffwerte_Typ& sw = KM.Stoffwerte;
    const double hMD = KM.Satt_tc.hFl_tc - sw.cpFl * vorgabe.Unterk_K;
    const double q = EvaporatorOutlet() - (hMD - sw.cpFl * vorgabe.Unterk_K);
    double je_kW = 0;
    if (Teile(KM.Q0_kW * (hGK - hMD), q, je_kW))
        Teile(je_kW, KM.Satt_t0.hDa_t0 - (hGK - sw.cpDa_t2 * U0), KM.Mitteldruck.m_MD);
    if (!StatePointsAt(t0, tc, vorgabe.tSaugEnd, vorgabe.Unterk_K)) return false;
    KM.Satt_tc.hFl_tc = hMD;
    return true;
}

void TranscriticalMassFlows(double tc) {
    Mitteldruck_Typ& md = KM.Mitteldruck;
    Teile(KM.Q0_kW, EvaporatorOutlet() - (KM.Satt_tc.hFl_tc - KM.Stoffwerte.cpFl * KM.Kreis_Vorgabe.Unterk_K), md.m_ND);
    KM.Kreis_Zustand.m_KM = ParallelCompression(tc) ? md.m_ND : md.m_MD + md.m_ND;
}

void ParallelCompressor(double P, double tc) {
    double& P_Verd_kW = KM.Kreis_Zustand.P_Verd_kW;
    if (ParallelCompression(tc)) {
        // The parallel compressor's discharge gas joins that of the main compressors: heat recovery gets both.
        const double Q_Enthitz_Haupt = KM.Kreis_Zustand.Q_Enthitz_kW;
        KM.Kreis_Zustand.Q_Enthitz_kW = 0;
        const double P_par = Kreis_Leistung(KM.p_MD, KM.Satt_t0.pc, KM.t_MD + kKelvin, KM.Kreis_Zustand.tc_K,
                                            KM.Mitteldruck.m_MD, KM.t_MD + 2, KM.Satt_tc.hDa_tc, KM.Satt_t0.hDa_t0);
        P_Verd_kW = P + P_par;
        KM.Kreis_Zustand.Q_Enthitz_kW += Q_Enthitz_Haupt;
    }
    if (KM.ECO_flag == 1) P_Verd_kW = 0.98 * P_Verd_kW;
}

}  // namespace simulation

