/*
 * Derives the refrigerant mass flow from the refrigerating capacity and the enthalpy difference
 * across the evaporator. With an economiser the liquid is subcooled further, and the flow is
 * divided by ECO_Verh.
 */
#include "economiser.h"

#include "guarded_math.h"

#include <cmath>

namespace refrigerant {

double Eco_Bilanz(Kreislauf& k, double ersatz, double kapazitaet) {
    const Satt_t0_Typ& t0 = k.Satt_t0;
    const Satt_tc_Typ& tc = k.Satt_tc;
    const double cpFl = k.Stoffwerte.cpFl;
    const double h1 = t0.hDa_t0 + k.Kreis_Vorgabe.Ueberh_K * k.Stoffwerte.cpDa_Ueberh;
    double m = 0;

    if (k.ECO_flag >= 1 && k.ECO_flag <= 9) {
        Mitteldruck_Typ& md = k.Mitteldruck;
        k.Q0_kW = kapazitaet;
        const double dT_e = Eco_Unterkuehlung(k);
        const double dh = h1 - (tc.hFl_tc - cpFl * dT_e);
        double m1 = 0;
        Teile(k.Q0_kW, dh, m1);
        md.Q_ECO_kW = (m1 * dT_e) * cpFl;
        Teile(md.Q_ECO_kW, dh, md.m_MD);
        Potenz(tc.rhoDa_tc * t0.rhoSaug, 0.5, md.rhoDa_MD);
        double d = 0;
        Teile(t0.rhoSaug, md.rhoDa_MD, d);
        Teile(k.Q0_kW - d * md.Q_ECO_kW, k.Q0_kW, md.ECO_Verh);
        Teile(m1, md.ECO_Verh, m);
        // Rounded down to 0.1 K, so 12.37 becomes 12.3.
        md.Unterk_ECO_K = std::floor(dT_e * 10) / 10;
    } else {
        Teile(k.Q0_kW, h1 - (tc.hFl_tc - cpFl * k.Kreis_Vorgabe.Unterk_K), m);
    }
    // This also covers every skipped division, since a skipped division leaves m at 0.
    if (m == 0) m = ersatz;
    return m;
}

double Eco_Unterkuehlung(const Kreislauf& k) {
    double halber_Hub = 0;
    // For example, a liquid enthalpy difference of 60 kJ/kg with cpFl 1.5 gives 60 / 3 − 8 = 12 K.
    if (Teile(k.Satt_tc.hFl_tc - k.Satt_t0.hFl_t0, 2 * k.Stoffwerte.cpFl, halber_Hub)) return halber_Hub - 8;
    return 5;
}

}  // namespace refrigerant
