#include "hxdata_folder.h"
#include "simulation/steam_properties.h"

#include <cmath>

namespace simulation {

namespace {

using SteamProperties = HxDataFolder;

TEST_F(SteamProperties, SaturationLineMatchesPublishedPressures) {
    load();
    const double Tc = modulHX().HX_Koeff.T_c;
    EXPECT_DOUBLE_EQ(HX_Dampfdruck(1.0, 1), 1.0);
    EXPECT_NEAR(HX_Dampfdruck(1.0, 2), 221.2, 1e-9);
    EXPECT_NEAR(HX_Dampfdruck(373.15 / Tc, 2), 1.01325, 1.01325e-3);
    EXPECT_NEAR(HX_Dampfdruck(293.15 / Tc, 2), 0.02339, 0.02339 * 5e-3);
}

TEST_F(SteamProperties, SaturationTemperatureInvertsTheSaturationLine) {
    load();
    const double Tc = modulHX().HX_Koeff.T_c;
    for (double t = 0.01; t <= 200.0; t += 4.99) {
        const double T = t + 273.15;
        EXPECT_NEAR(HX_Satt_Temp(HX_Dampfdruck(T / Tc, 2)), T, 1e-3) << t << " degC";
    }
}

TEST_F(SteamProperties, SuperheatedSteamAtOneBarAnd150C) {
    load();
    const auto& c = modulHX().HX_Koeff;
    EXPECT_NEAR(HX_Dampf_v(423.15, c.T_c, c.p_c, 1.0), 1.936, 1.936 * 5e-3);
    double beta = 0;
    EXPECT_NEAR(HX_Dampf_h(423.15, beta, 1.0), 2776.0, 2776.0 * 5e-3);
    EXPECT_NEAR(beta, 1e5 / c.p_c, 1e-12);
}

TEST_F(SteamProperties, BoundaryTermStartsAtItsLimit) {
    load();
    const auto& c = modulHX().HX_Koeff;
    // beta / beta_L = 0.001 at 500 K: just below the limit the term is absent, just above it adds
    // a tiny amount, so the volume stays continuous to far better than a part in a million.
    const double theta = 500.0 / c.T_c;
    const double betaL = c.L[0] + c.L[1] * theta + c.L[2] * theta * theta;
    const double pLimit = 0.001 * betaL * c.p_c / 1e5;
    const double below = HX_Dampf_v(500.0, c.T_c, c.p_c, pLimit * (1 - 1e-9));
    const double above = HX_Dampf_v(500.0, c.T_c, c.p_c, pLimit * (1 + 1e-9));
    EXPECT_NEAR(below / above, 1.0, 1e-6);
}

}  // namespace

}  // namespace simulation
