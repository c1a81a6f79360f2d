/*
 * Computes properties of water vapour from coefficients held in modulHX(): the saturation pressure
 * at a reduced temperature, the saturation temperature at a pressure, and the specific volume and
 * enthalpy at a temperature and pressure. Temperatures are reduced by T_c. Pressures are scaled by
 * 100000 before division by p_c. reduce and HX_Satt_Temp store the reduced pressure in
 * modulHX().beta, where later callers can read it.
 */
#include "steam_properties.h"

#include "humid_air.h"

#include <cmath>

namespace simulation {

namespace {

const Koeffizienten& K() { return modulHX().HX_Koeff; }

// Reduced state of one point: theta = T/T_c, beta the reduced pressure, X = exp(b(1−theta)), and
// betaL with its theta-derivative betaL1.
struct Reduced {
    double theta, beta, X, betaL, betaL1;
};

// Also writes beta into modulHX(), so every volume or enthalpy call overwrites the value
// HX_Satt_Temp left there.
Reduced reduce(double T, double p, double T_c, double p_c) {
    const auto& c = K();
    Reduced r{};
    r.theta = T / T_c;
    r.beta = 100000.0 * p / p_c;
    r.X = std::exp(c.b * (1.0 - r.theta));
    r.betaL = c.L[0] + c.L[1] * r.theta + c.L[2] * r.theta * r.theta;
    r.betaL1 = c.L[1] + 2.0 * c.L[2] * r.theta;
    modulHX().beta = r.beta;
    return r;
}

double G(int mu, double X) {
    const auto& c = K();
    double sum = 0;
    for (int nu = 1; nu <= c.n[mu]; ++nu) sum += c.B[mu][nu] * std::pow(X, c.z[mu][nu]);
    return sum;
}

double D(int mu, double beta, double X) {
    const auto& c = K();
    double sum = std::pow(beta, 2 - mu);
    for (int l = 1; l <= c.m[mu]; ++l) sum += c.bb[mu][l] * std::pow(X, c.x[mu][l]);
    return sum;
}

double S(int mu, double X) {
    const auto& c = K();
    double sum = 0;
    for (int l = 1; l <= c.m[mu]; ++l) sum += c.x[mu][l] * c.bb[mu][l] * std::pow(X, c.x[mu][l]);
    return sum;
}

}  // namespace

// Reduced saturation pressure at reduced temperature theta; art 1 returns it reduced, any other
// art multiplies it by p_c and divides by 100000.
double HX_Dampfdruck(double theta, int art) {
    const auto& c = K();
    const double u = 1.0 - theta;
    double s = 0;
    for (int nu = 1; nu <= 5; ++nu) s += c.k[nu] * std::pow(u, nu);
    const double betaK = std::exp(s / (theta * (1.0 + c.k[6] * u + c.k[7] * u * u)) - u / (c.k[8] * u * u + c.k[9]));
    return art == 1 ? betaK : c.p_c * betaK / 100000.0;
}

// Starts from a polynomial in log(p_c·beta), evaluated by Horner's rule over k[10..14], then takes
// secant steps from two guesses 1.5 either side of T_c·theta0.
double HX_Satt_Temp(double p) {
    const auto& c = K();
    const double beta = 100000.0 * p / c.p_c;
    modulHX().beta = beta;
    const double lambda = std::log(c.p_c * beta);
    double poly = 0;
    for (int j = 4; j >= 0; --j) poly = poly * lambda + c.k[10 + j];
    const double theta0 = 1.0 / poly;
    double theta1 = (c.T_c * theta0 - 1.5) / c.T_c;
    double theta2 = (c.T_c * theta0 + 1.5) / c.T_c;
    auto f = [&](double theta) { return HX_Dampfdruck(theta, 1) / beta - 1.0; };
    double f1 = f(theta1);
    double theta3 = theta2;
    for (int pass = 1; pass <= 50; ++pass) {
        const double f2 = f(theta2);
        const double delta = f2 - f1;
        const double d = c.T_c * std::fabs(delta);
        // Stops when T_c·|f2−f1| drops below 1e-7 or after 50 passes; stopping on the threshold
        // keeps theta2 rather than dividing by a near-zero difference.
        theta3 = d > 1e-7 ? theta2 - f2 * (theta2 - theta1) / delta : theta2;
        if (d < 1e-7) break;
        theta1 = theta2;
        theta2 = theta3;
        f1 = f2;
    }
    return c.T_c * theta3;
}

double HX_Dampf_v(double T, double T_c, double p_c, double p) {
    const auto& c = K();
    const Reduced r = reduce(T, p, T_c, p_c);
    double chi = c.I1 * r.theta / r.beta;
    for (int mu = 1; mu <= 5; ++mu) chi -= mu * std::pow(r.beta, mu - 1) * G(mu, r.X);
    for (int mu = 6; mu <= 8; ++mu) {
        const double d = D(mu, r.beta, r.X);
        chi -= (mu - 2) * std::pow(r.beta, 1 - mu) * G(mu, r.X) / (d * d);
    }
    // The last term is added only where beta/betaL reaches 0.001.
    if (r.beta / r.betaL >= 0.001) {
        double sum = 0;
        for (int l = 0; l <= 6; ++l) sum += c.B9[l] * std::pow(r.X, l);
        chi += 11.0 * std::pow(r.beta / r.betaL, 10) * sum;
    }
    return c.v_c * chi;
}

// Also returns the reduced pressure through beta; the result is eps·p_c·v_c/1000.
double HX_Dampf_h(double T, double& beta, double p) {
    const auto& c = K();
    const Reduced r = reduce(T, p, c.T_c, c.p_c);
    beta = r.beta;
    const double bt = c.b * r.theta;
    double eps = c.B0[0] * r.theta;
    for (int i = 1; i <= 5; ++i) eps -= (i - 2) * c.B0[i] * std::pow(r.theta, i - 1);
    for (int mu = 1; mu <= 5; ++mu) {
        double sum = 0;
        for (int nu = 1; nu <= c.n[mu]; ++nu)
            sum += c.B[mu][nu] * (1.0 + c.z[mu][nu] * bt) * std::pow(r.X, c.z[mu][nu]);
        eps -= std::pow(r.beta, mu) * sum;
    }
    for (int mu = 6; mu <= 8; ++mu) {
        const double d = D(mu, r.beta, r.X);
        const double s = S(mu, r.X);
        double sum = 0;
        for (int nu = 1; nu <= c.n[mu]; ++nu)
            sum += c.B[mu][nu] * std::pow(r.X, c.z[mu][nu]) * (1.0 + c.z[mu][nu] * bt - bt * s / d);
        eps -= sum / d;
    }
    if (r.beta / r.betaL >= 0.001) {
        double sum = 0;
        for (int l = 0; l <= 6; ++l)
            sum += (1.0 + r.theta * (10.0 * r.betaL1 / r.betaL + l * c.b)) * c.B9[l] * std::pow(r.X, l);
        eps += r.beta * std::pow(r.beta / r.betaL, 10) * sum;
    }
    return eps * c.p_c * c.v_c / 1000.0;
}

}  // namespace simulation
