#pragma once
// Water and steam of the 1967 industrial formulation: the saturation line (K-function) and
// the fundamental equation of superheated steam (sub-region 2). The coefficients are read from
// "hxdata.dat" by the humid-air state (humid_air.h) into HX_Koeff.

namespace simulation {

struct Koeffizienten {
    double k[15] = {};       // k[1] .. k[14]; k[10..14]: start of the saturation-temperature search
    double L[3] = {};        // L0, L1, L2: boundary function beta_L
    double B0[6] = {};       // B_00 .. B_05: ideal-gas part
    double B[9][4] = {};     // B[mu][nu], mu = 1..8, nu = 1..n_mu
    double B9[7] = {};       // B_90 .. B_96
    double bb[9][3] = {};    // b[mu][lambda], mu = 6..8, lambda = 1..m_mu
    int n[9] = {};           // number of B terms of group mu
    double z[9][4] = {};     // exponents of X in group mu
    int m[9] = {};           // number of b terms of group mu (6..8)
    double x[9][3] = {};     // exponents of X in the b terms
    double b = 0;            // scale of the temperature variable X
    double I1 = 0;
    double p_c = 0;          // Pa
    double v_c = 0;          // m3/kg
    double T_c = 0;          // K
    double cpV[9] = {};      // heat capacity of water vapour, kJ/(kg K), polynomial in t (degC)
    double cpL[9] = {};      // heat capacity of dry air, kJ/(kg K), polynomial in t (degC)
};

// Saturation line: the reduced pressure for art = 1, otherwise the pressure in bar.
double HX_Dampfdruck(double theta, int art);

// Saturation temperature in K at p bar.
double HX_Satt_Temp(double p);

// Specific volume of steam, m3/kg, at T K and p bar.
double HX_Dampf_v(double T, double T_c, double p_c, double p);

// Specific enthalpy of steam, kJ/kg, at T K and p bar; leaves the reduced pressure it used in beta.
double HX_Dampf_h(double T, double& beta, double p);

}  // namespace simulation
