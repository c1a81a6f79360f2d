// One pure fluid (or pseudo-pure blend) described by a Helmholtz-energy equation of state.
// All quantities in SI molar units: K, Pa, mol/m3, J/mol.
#pragma once

#include "ancillary.h"
#include "helmholtz.h"

#include <filesystem>
#include <string>
#include <vector>

namespace refprops {

struct SinglePhase {
    double p = 0;       // Pa
    double h = 0;       // J/mol
    double cp = 0;      // J/(mol K)
    double s = 0;       // J/(mol K), on the equation's own reference
    double dpdrho = 0;  // Pa m3/mol at constant T
};

class PureFluid {
public:
    static PureFluid fromJsonFile(const std::filesystem::path& file);
    // A fluid without a multiparameter equation: Peng-Robinson residual part and an ideal gas
    // built from its vibration temperatures.
    static PureFluid cubic(const std::string& name, double molarMass, double Tc, double pc,
                           double omega, double Ttriple, const std::vector<double>& thetaK);

    std::string name;
    std::string cas;
    std::vector<std::string> aliases;  // every name the fluid goes by, file stem included
    double molarMass = 0;              // kg/mol
    double R = 0;                      // J/(mol K)
    double Tr = 0, rhor = 0;           // reducing state
    double Tc = 0, pc = 0;             // critical point
    double Ttriple = 0;
    double acentric = 0;
    bool pseudoPure = false;
    Helmholtz ideal, residual;
    Ancillary pSat, pBubble, pDew, rhoLiquid, rhoVapour;

    bool isNamed(const std::string& anyName) const;

    double pressure(double T, double rho) const;
    SinglePhase state(double T, double rho) const;
    // Residual reduced Gibbs energy g/(RT) less the terms that only depend on T.
    double gibbsResidual(double T, double rho) const;
};

}  // namespace refprops
