#include "mixture.h"

#include <algorithm>
#include <cmath>

namespace refprops {

Mixture::Mixture(std::vector<const PureFluid*> components,
                 std::vector<std::vector<BinaryParameters>> pairs)
    : components_(std::move(components)), pairs_(std::move(pairs)) {}

double Mixture::reducingT(const std::vector<double>& x) const {
    double Tr = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        Tr += x[i] * x[i] * components_[i]->Tr;
        for (std::size_t j = i + 1; j < size(); ++j) {
            const auto& bp = pairs_[i][j];
            const double den = bp.betaT * bp.betaT * x[i] + x[j];
            if (den == 0) continue;
            Tr += 2 * x[i] * x[j] * bp.betaT * bp.gammaT * (x[i] + x[j]) / den *
                  std::sqrt(components_[i]->Tr * components_[j]->Tr);
        }
    }
    return Tr;
}

double Mixture::reducingRho(const std::vector<double>& x) const {
    double v = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        v += x[i] * x[i] / components_[i]->rhor;
        for (std::size_t j = i + 1; j < size(); ++j) {
            const auto& bp = pairs_[i][j];
            const double den = bp.betaV * bp.betaV * x[i] + x[j];
            if (den == 0) continue;
            const double c = std::cbrt(1 / components_[i]->rhor) + std::cbrt(1 / components_[j]->rhor);
            v += 2 * x[i] * x[j] * bp.betaV * bp.gammaV * (x[i] + x[j]) / den * c * c * c / 8;
        }
    }
    return 1 / v;
}

double Mixture::gasConstant(const std::vector<double>& x) const {
    double R = 0;
    for (std::size_t i = 0; i < size(); ++i) R += x[i] * components_[i]->R;
    return R;
}

double Mixture::molarMass(const std::vector<double>& x) const {
    double M = 0;
    for (std::size_t i = 0; i < size(); ++i) M += x[i] * components_[i]->molarMass;
    return M;
}

double Mixture::alphar(double delta, double tau, const std::vector<double>& x) const {
    double a = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        a += x[i] * components_[i]->residual.value(delta, tau);
        for (std::size_t j = i + 1; j < size(); ++j) {
            const auto& bp = pairs_[i][j];
            if (bp.departure && bp.F != 0) a += x[i] * x[j] * bp.F * bp.departure->value(delta, tau);
        }
    }
    return a;
}

Dual2 Mixture::alpharDerivatives(double delta, double tau, const std::vector<double>& x) const {
    Dual2 a;
    for (std::size_t i = 0; i < size(); ++i) {
        a += x[i] * components_[i]->residual.derivatives(delta, tau);
        for (std::size_t j = i + 1; j < size(); ++j) {
            const auto& bp = pairs_[i][j];
            if (bp.departure && bp.F != 0)
                a += x[i] * x[j] * bp.F * bp.departure->derivatives(delta, tau);
        }
    }
    return a;
}

void Mixture::pressure(double T, double rho, const std::vector<double>& x, double& p,
                       double& dpdrho) const {
    const double delta = rho / reducingRho(x);
    const Dual2 ar = alpharDerivatives(delta, reducingT(x) / T, x);
    const double R = gasConstant(x);
    p = rho * R * T * (1 + delta * ar.d);
    dpdrho = R * T * (1 + 2 * delta * ar.d + delta * delta * ar.dd);
}

double Mixture::enthalpy(double T, double rho, const std::vector<double>& x) const {
    const double delta = rho / reducingRho(x);
    const double tau = reducingT(x) / T;
    const Dual2 ar = alpharDerivatives(delta, tau, x);
    double h = gasConstant(x) * T * (tau * ar.t + delta * ar.d);
    for (std::size_t i = 0; i < size(); ++i) {
        const PureFluid& f = *components_[i];
        const double taui = f.Tr / T;
        const Dual2 a0 = f.ideal.derivatives(rho / f.rhor, taui);
        h += x[i] * f.R * T * (1 + taui * a0.t);
    }
    return h;
}

double Mixture::entropy(double T, double rho, const std::vector<double>& x) const {
    const double delta = rho / reducingRho(x);
    const double tau = reducingT(x) / T;
    const Dual2 ar = alpharDerivatives(delta, tau, x);
    double s = gasConstant(x) * (tau * ar.t - ar.v);
    for (std::size_t i = 0; i < size(); ++i) {
        if (!(x[i] > 0)) continue;
        const PureFluid& f = *components_[i];
        const double taui = f.Tr / T;
        const Dual2 a0 = f.ideal.derivatives(rho / f.rhor, taui);
        s += x[i] * f.R * (taui * a0.t - a0.v - std::log(x[i]));
    }
    return s;
}

std::vector<double> Mixture::residualChemicalPotentials(double T, double rho,
                                                        const std::vector<double>& x) const {
    // n alphar(T, V, n) with V fixed at 1 / rho for one mole, differentiated in each mole
    // number by the five-point central difference.
    auto nAlphar = [&](const std::vector<double>& n) {
        double total = 0;
        for (double ni : n) total += ni;
        std::vector<double> xi(n.size());
        for (std::size_t k = 0; k < n.size(); ++k) xi[k] = n[k] / total;
        const double rhoN = rho * total;
        return total * alphar(rhoN / reducingRho(xi), reducingT(xi) / T, xi);
    };
    std::vector<double> mu(size());
    for (std::size_t i = 0; i < size(); ++i) {
        const double h = std::min(1e-3, x[i] / 4);
        auto at = [&](double dn) {
            std::vector<double> n = x;
            n[i] += dn;
            return nAlphar(n);
        };
        mu[i] = (at(-2 * h) - 8 * at(-h) + 8 * at(h) - at(2 * h)) / (12 * h);
    }
    return mu;
}

std::vector<double> moleFractions(const std::vector<const PureFluid*>& components,
                                  const std::vector<double>& massFractions) {
    std::vector<double> x(components.size());
    double sum = 0;
    for (std::size_t i = 0; i < components.size(); ++i) {
        x[i] = massFractions[i] / components[i]->molarMass;
        sum += x[i];
    }
    for (double& xi : x) xi /= sum;
    return x;
}

}  // namespace refprops
