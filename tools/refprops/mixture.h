// The multi-fluid mixture model: reducing functions with betaT, gammaT, betaV, gammaV and
// departure functions weighted by F, over the pure fluids' own equations of state.
// SI molar units: K, Pa, mol/m3, J/mol.
#pragma once

#include "pure_fluid.h"

#include <vector>

namespace refprops {

struct BinaryParameters {
    double betaT = 1, gammaT = 1, betaV = 1, gammaV = 1, F = 0;
    const Helmholtz* departure = nullptr;
};

class Mixture {
public:
    // pairs[i][j] for i < j, oriented from component i to component j.
    Mixture(std::vector<const PureFluid*> components,
            std::vector<std::vector<BinaryParameters>> pairs);

    std::size_t size() const { return components_.size(); }
    const PureFluid& component(std::size_t i) const { return *components_[i]; }
    BinaryParameters& pair(std::size_t i, std::size_t j) { return pairs_[i][j]; }

    double reducingT(const std::vector<double>& x) const;
    double reducingRho(const std::vector<double>& x) const;
    double gasConstant(const std::vector<double>& x) const;
    double molarMass(const std::vector<double>& x) const;

    double alphar(double delta, double tau, const std::vector<double>& x) const;
    Dual2 alpharDerivatives(double delta, double tau, const std::vector<double>& x) const;

    void pressure(double T, double rho, const std::vector<double>& x, double& p,
                  double& dpdrho) const;
    double enthalpy(double T, double rho, const std::vector<double>& x) const;
    // J/(mol K), on the components' own references, with the entropy of mixing.
    double entropy(double T, double rho, const std::vector<double>& x) const;
    // d(n alphar)/dn_i at constant T and total volume, for every component.
    std::vector<double> residualChemicalPotentials(double T, double rho,
                                                   const std::vector<double>& x) const;

private:
    std::vector<const PureFluid*> components_;
    std::vector<std::vector<BinaryParameters>> pairs_;
};

// Mole fractions from mass fractions.
std::vector<double> moleFractions(const std::vector<const PureFluid*>& components,
                                  const std::vector<double>& massFractions);

}  // namespace refprops
