#include "pure_fluid.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace refprops {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

PureFluid PureFluid::fromJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    const nlohmann::json j = nlohmann::json::parse(in);
    const auto& eos = j.at("EOS").at(0);
    PureFluid f;
    f.name = j.at("INFO").at("NAME").get<std::string>();
    f.cas = j.at("INFO").at("CAS").get<std::string>();
    f.aliases = j.at("INFO").value("ALIASES", std::vector<std::string>{});
    f.aliases.push_back(f.name);
    f.aliases.push_back(file.stem().string());
    if (j.at("INFO").contains("REFPROP_NAME"))
        f.aliases.push_back(j.at("INFO").at("REFPROP_NAME").get<std::string>());
    f.molarMass = eos.at("molar_mass").get<double>();
    f.R = eos.at("gas_constant").get<double>();
    f.Tr = eos.at("STATES").at("reducing").at("T").get<double>();
    f.rhor = eos.at("STATES").at("reducing").at("rhomolar").get<double>();
    f.Tc = j.at("STATES").at("critical").at("T").get<double>();
    f.pc = j.at("STATES").at("critical").at("p").get<double>();
    f.Ttriple = j.at("STATES").at("triple_liquid").at("T").get<double>();
    f.acentric = eos.value("acentric", 0.0);
    f.pseudoPure = eos.value("pseudo_pure", false);
    f.ideal = Helmholtz::fromJson(eos.at("alpha0"), f.Tr, f.rhor);
    f.residual = Helmholtz::fromJson(eos.at("alphar"), f.Tr, f.rhor);
    const auto& anc = j.at("ANCILLARIES");
    auto load = [&anc](const char* key, Ancillary& target) {
        if (anc.contains(key)) target = Ancillary::fromJson(anc.at(key));
    };
    load("pS", f.pSat);
    load("pL", f.pBubble);
    load("pV", f.pDew);
    load("rhoL", f.rhoLiquid);
    load("rhoV", f.rhoVapour);
    return f;
}

PureFluid PureFluid::cubic(const std::string& name, double molarMass, double Tc, double pc,
                           double omega, double Ttriple, const std::vector<double>& thetaK) {
    PureFluid f;
    f.name = name;
    f.aliases = {name};
    f.molarMass = molarMass;
    f.R = 8.314462618;
    f.Tc = f.Tr = Tc;
    f.pc = pc;
    f.rhor = pc / (0.3074 * f.R * Tc);  // critical density of the Peng-Robinson equation
    f.Ttriple = Ttriple;
    f.acentric = omega;
    f.ideal = Helmholtz::idealFromVibrations(thetaK, f.Tr, f.rhor);
    f.residual = Helmholtz::pengRobinson(Tc, pc, omega, f.R, f.Tr, f.rhor);
    return f;
}

bool PureFluid::isNamed(const std::string& anyName) const {
    const std::string key = lower(anyName);
    return std::any_of(aliases.begin(), aliases.end(),
                       [&key](const std::string& a) { return lower(a) == key; });
}

double PureFluid::pressure(double T, double rho) const {
    const double delta = rho / rhor;
    const Dual2 ar = residual.derivatives(delta, Tr / T);
    return rho * R * T * (1 + delta * ar.d);
}

SinglePhase PureFluid::state(double T, double rho) const {
    const double delta = rho / rhor;
    const double tau = Tr / T;
    const Dual2 a0 = ideal.derivatives(delta, tau);
    const Dual2 ar = residual.derivatives(delta, tau);
    SinglePhase s;
    const double stiffness = 1 + 2 * delta * ar.d + delta * delta * ar.dd;
    s.p = rho * R * T * (1 + delta * ar.d);
    s.dpdrho = R * T * stiffness;
    s.h = R * T * (1 + tau * (a0.t + ar.t) + delta * ar.d);
    s.s = R * (tau * (a0.t + ar.t) - a0.v - ar.v);
    const double cvR = -tau * tau * (a0.tt + ar.tt);
    const double x = 1 + delta * ar.d - delta * tau * ar.dt;
    s.cp = R * (cvR + x * x / stiffness);
    return s;
}

double PureFluid::gibbsResidual(double T, double rho) const {
    const double delta = rho / rhor;
    const Dual2 ar = residual.derivatives(delta, Tr / T);
    return std::log(delta) + ar.v + delta * ar.d;
}

}  // namespace refprops
