#include "design_point.h"

#include "refrigerant/compressor_power.h"
#include "refrigerant/cycle_state_points.h"
#include "refrigerant/economiser.h"
#include "refrigerant/name_range.h"
#include "refrigerant/refrigerant_state.h"

namespace diagram {

using refrigerant::Eco_Bilanz;
using refrigerant::KM;
using refrigerant::KM_Bereich;
using refrigerant::Kreis_Leistung;
using refrigerant::Kreis_Punkte;

void Auslegungspunkt(const std::string& name, double t0, double tc) {
    KM.KaelteM_Name = name;
    KM_Bereich();
    KM.VerdTyp_Nr = 1;
    KM.VerdBauart_Nr = 1;
    KM.Q0_kW = 10;
    KM.Kreis_Vorgabe.Ueberh_K = 6;
    KM.Kreis_Vorgabe.tSaugEnd = t0 + 11;
    KM.Kreis_Vorgabe.Unterk_K = 2;
    Kreis_Punkte(t0, tc, KM.Kreis_Vorgabe.tSaugEnd, KM.Kreis_Vorgabe.Unterk_K);
    KM.Kreis_Zustand.m_KM = Eco_Bilanz(0, 10);
    Kreis_Leistung(KM.Satt_t0.p0, KM.Satt_t0.pc, KM.Kreis_Zustand.t0_K, KM.Kreis_Zustand.tc_K, KM.Kreis_Zustand.m_KM,
                   KM.Kreis_Vorgabe.tSaugEnd, KM.Satt_tc.hDa_tc, KM.Satt_t0.hDa_t0);
}

}  // namespace diagram
