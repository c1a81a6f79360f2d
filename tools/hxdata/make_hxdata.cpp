// Writes the coefficient file of the humid-air state: the saturation line and sub-region 2 of
// the 1967 industrial formulation for water and steam, our own start of the saturation-
// temperature search, and heat-capacity polynomials of dry air and water vapour.
#include "polynomial_fit.h"
#include "simulation/humid_air.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Saturation line (k1..k9) and superheated steam, as published with the formulation.
const double k19[] = {-7.691234564, -26.08023696, -168.1706546, 64.23285504, -118.9646225,
                      4.167117320,  20.97506760,  1.0e9,        6.0};
const double L[] = {15.74373327, -34.17061978, 19.31380707};
const double B0[] = {16.83599274, 28.56067796, -54.38923329, 0.4330662834, -0.6547711697, 8.565182058e-2};
// B_mu,nu in file order: B11 B12 B21 B22 B23 B31 B32 B41 B42 B51 B52 B53 B61 B62 B71 B72 B81 B82
const double B[] = {6.670375918e-2,  1.388983801,     8.390104328e-2, 2.614670893e-2, -3.373439453e-2,
                    4.520918904e-1,  1.069036614e-1,  -5.975336707e-1, -8.847535804e-2, 5.958051609e-1,
                    -5.159303373e-1, 2.075021122e-1,  1.190610271e-1, -9.867174132e-2, 1.683998803e-1,
                    -5.809438001e-2, 6.552390126e-3,  5.710218649e-4};
const double B9[] = {1.936587558e2, -1.388522425e3, 4.126607219e3, -6.508211677e3,
                     5.745984054e3, -2.693088365e3, 5.235718623e2};
const double b_small[] = {4.006073948e-1, 8.636081627e-2, -8.532322921e-1, 3.460208861e-1};  // b61 b71 b81 b82
const double b = 0.7633333333, I1 = 4.260321148;
const double p_c = 22.12e6, v_c = 0.00317, T_c = 647.3;
const int n[] = {2, 3, 2, 2, 3, 2, 2, 2};
const double z[8][3] = {{13, 3, 0}, {18, 2, 1}, {18, 10, 0}, {25, 14, 0}, {32, 28, 24}, {12, 11, 0}, {24, 18, 0}, {24, 14, 0}};
const int m[] = {1, 1, 2};
const double xexp[3][2] = {{14, 0}, {19, 0}, {54, 27}};

// Ideal-gas heat capacity of dry air, kJ/(kg K), by temperature in K (NBS Circular 564).
const double air_T[] = {250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800, 900, 1000, 1100};
const double air_cp[] = {1.003, 1.005, 1.008, 1.013, 1.020, 1.029, 1.040, 1.051,
                         1.063, 1.075, 1.087, 1.099, 1.121, 1.142, 1.155};

// Ideal-gas heat capacity of water vapour, kJ/(kg K), from the ideal-gas part of the 1995
// scientific formulation for water.
double cp_vapour(double T) {
    const double R = 0.46151805, Tc = 647.096;
    const double nn[] = {0.012436, 0.97315, 1.27950, 0.96956, 0.24873};
    const double g[] = {1.28728967, 3.53734222, 7.74073708, 9.24437796, 27.5075105};
    const double tau = Tc / T;
    double cp = 1.0 + 3.00632;
    for (int i = 0; i < 5; ++i) {
        const double u = g[i] * tau, e = std::exp(u);
        cp += nn[i] * u * u * e / ((e - 1) * (e - 1));
    }
    return R * cp;
}

void load_formulation(simulation::Koeffizienten& c) {
    for (int j = 1; j <= 9; ++j) c.k[j] = k19[j - 1];
    for (int j = 0; j < 3; ++j) c.L[j] = L[j];
    for (int j = 0; j < 6; ++j) c.B0[j] = B0[j];
    int used = 0;
    for (int mu = 1; mu <= 8; ++mu) {
        c.n[mu] = n[mu - 1];
        for (int nu = 1; nu <= 3; ++nu) c.z[mu][nu] = z[mu - 1][nu - 1];
        for (int nu = 1; nu <= c.n[mu]; ++nu) c.B[mu][nu] = B[used++];
    }
    used = 0;
    for (int mu = 6; mu <= 8; ++mu) {
        c.m[mu] = m[mu - 6];
        for (int l = 1; l <= 2; ++l) c.x[mu][l] = xexp[mu - 6][l - 1];
        for (int l = 1; l <= c.m[mu]; ++l) c.bb[mu][l] = b_small[used++];
    }
    for (int j = 0; j < 7; ++j) c.B9[j] = B9[j];
    c.b = b;
    c.I1 = I1;
    c.p_c = p_c;
    c.v_c = v_c;
    c.T_c = T_c;
}

// 1/theta as a quartic in ln(p / Pa) along the saturation line from -50 degC to 370 degC.
std::vector<double> fit_start_of_search() {
    std::vector<double> lambda, inv_theta;
    for (double T = 223.15; T <= 643.15; T += 2.0) {
        lambda.push_back(std::log(simulation::HX_Dampfdruck(T / T_c, 2) * 1e5));
        inv_theta.push_back(T_c / T);
    }
    return polynomial_fit(lambda, inv_theta, 4);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_hxdata <output file>\n");
        return 2;
    }
    simulation::Koeffizienten& c = simulation::modulHX().HX_Koeff;
    load_formulation(c);
    const std::vector<double> k1014 = fit_start_of_search();

    std::vector<double> t_air, cp_air;
    for (std::size_t i = 0; i < std::size(air_T); ++i) {
        t_air.push_back(air_T[i] - 273.15);
        cp_air.push_back(air_cp[i]);
    }
    const std::vector<double> cpL = polynomial_fit(t_air, cp_air, 8);
    std::vector<double> t_vap, cp_vap;
    for (double t = -60; t <= 820; t += 10) {
        t_vap.push_back(t);
        cp_vap.push_back(cp_vapour(t + 273.15));
    }
    const std::vector<double> cpV = polynomial_fit(t_vap, cp_vap, 8);

    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    auto put = [&](double v) { std::fprintf(f, "%.10G\r\n", v); };
    for (double v : k19) put(v);
    for (double v : k1014) put(v);
    for (double v : L) put(v);
    for (double v : B0) put(v);
    for (double v : B) put(v);
    for (double v : B9) put(v);
    for (double v : b_small) put(v);
    put(b);
    put(I1);
    put(p_c);
    put(v_c);
    put(T_c);
    put(0);
    put(0);
    for (int mu = 0; mu < 8; ++mu) {
        put(n[mu]);
        for (double e : z[mu]) put(e);
    }
    for (int mu = 0; mu < 3; ++mu) {
        put(m[mu]);
        for (double e : xexp[mu]) put(e);
    }
    for (int i = 0; i <= 8; ++i) {
        put(cpV[i]);
        put(cpL[i]);
    }
    std::fclose(f);

    // Report the quality of the fits.
    double worstL = 0, worstV = 0;
    for (double t = -50; t <= 800; t += 1) {
        const double T = t + 273.15;
        worstV = std::fmax(worstV, std::fabs(polynomial_value(cpV, t) - cp_vapour(T)));
    }
    for (std::size_t i = 0; i < t_air.size(); ++i)
        worstL = std::fmax(worstL, std::fabs(polynomial_value(cpL, t_air[i]) - cp_air[i]));
    std::printf("cp air: largest deviation %.5f kJ/(kg K) at the table points\n", worstL);
    std::printf("cp vapour: largest deviation %.5f kJ/(kg K) over -50..800 degC\n", worstV);
    return 0;
}
