// The part-load temperature differences and the winter lowering, by control type.
#include <cmath>
#include <optional>
#include <string>

#include "calculation_fixture.h"
#include "shell/language_texts.h"
#include "simulation/part_load.h"

using shell::Caption_Texte;
using shell::texte;

namespace {

using shell::Caption_Texte;
using shell::texte;

using simulation::Teillast_dt;
using simulation::Winter_Korr;

// The control types by their number 1 to 5; 0 stands for a text that is none of them.
std::string Control(int n) {
    const Caption_Texte& t = texte;
    const std::string* texts[] = {nullptr, &t.RGart1_Txt, &t.RGart2_Txt, &t.RGart3_Txt, &t.RGart4_Txt, &t.RGart5_Txt};
    return n == 0 ? "Handregelung" : *texts[n];
}

TEST_F(CalculationTest, EvaporatorDifferenceAtFixedEvaporatingTemperatureFollowsTheControlType) {
    const struct {
        int control;
        double r;
    } cases[] = {{1, 8.4}, {2, 8.72}, {3, 7.84}, {4, 8.16}, {5, 8.32}, {0, 8.64}};
    simulation::PlantInputs form;
    for (const auto& c : cases) {
        form.RGart = "  " + Control(c.control);  // leading blanks do not count
        for (double last : {10.0, 100.0}) EXPECT_NEAR(*Teillast_dt(form, last, 8, 1, -20), c.r, 1e-12) << c.control;
    }
}

TEST_F(CalculationTest, FloatingEvaporatingTemperatureFollowsTheLoadDownToItsFloors) {
    const struct {
        bool first_kind;
        double last;
        rt::Var t0;
        double r;
    } cases[] = {
        {true, 50, 0, 1.15 * 8 * std::pow(0.5, 0.75)},  // 5.47
        {false, 50, 0, 8 * std::pow(0.5, 0.75)},
        {true, 10, 0, 2.5},     // 1.64 raised to the floor
        {true, 10, -20, 4.5},   // below -15 °C the floor is 4.5 K
        {true, 0, 0, 2.5},
        {true, 0, -15, 2.5},
        {true, 0, rt::Empty, 2.5},  // the year simulation's set-up call
        {true, 100, -20, 9.2},
    };
    simulation::PlantInputs form;
    form.Gleitopt = true;
    form.RGart = Control(3);
    for (const auto& c : cases) {
        form.Combo1 = c.first_kind ? texte.Verdampf1_Txt : texte.Verdampf2_Txt;
        EXPECT_NEAR(*Teillast_dt(form, c.last, 8, 1, c.t0), c.r, 1e-12) << c.last << " " << double(c.t0);
    }
    EXPECT_NEAR(std::floor(*Teillast_dt(form, 50, 8, 1, 0) * 100 + 0.5) / 100, 5.47, 1e-12);
}

TEST_F(CalculationTest, CondenserDifferenceFollowsTheControlType) {
    const struct {
        int control;
        double last;
        std::optional<double> r;
    } cases[] = {
        {1, 25, 40}, {1, 0, std::nullopt},  // continuous operation: no difference without load
        {2, 25, 10.8}, {3, 25, 5.2}, {4, 25, 5.25}, {5, 25, 5.4}, {0, 25, 10},
        {4, 100, 10.5}, {3, -1, std::nullopt},
    };
    simulation::PlantInputs form;
    for (const auto& c : cases) {
        form.RGart = Control(c.control);
        const std::optional<double> r = Teillast_dt(form, c.last, 10, 0, rt::Empty);
        ASSERT_EQ(r.has_value(), c.r.has_value()) << c.control << " " << c.last;
        if (r) {
            EXPECT_NEAR(*r, *c.r, 1e-12) << c.control << " " << c.last;
        }
    }
}

TEST_F(CalculationTest, WinterLoweringFollowsProfileAndControlType) {
    const Caption_Texte& t = texte;
    const double w17 = std::pow(17.0, 0.833);  // 10.6
    const struct {
        std::string profile;
        int control;
        double tc;
        std::string winter;
        double w;
    } cases[] = {
        {t.Profil4_Txt, 2, 40, "25 °C", w17},
        {t.Profil4_Txt, 1, 40, "25 °C", 0.3 * w17},  // 3.18
        {t.Profil4_Txt, 3, 40, "25 °C", 1.15 * w17},
        {t.Profil4_Txt, 4, 40, "25 °C", 1.2 * w17},
        {t.Profil4_Txt, 5, 40, "25 °C", 1.2 * w17},
        {t.Profil4_Txt, 0, 40, "25 °C", w17},
        {t.Profil1_Txt, 2, 40, "24 °C", 4},
        {t.Profil2_Txt, 1, 40, "24 °C", 1.2},
        {t.Profil4_Txt, 2, 20, "25 °C", 0},
        {t.Profil4_Txt, 2, 25, "25 °C", 0},
        {t.Profil4_Txt, 2, 40, " " + t.WinterRG_ohne_Txt, std::pow(24.0, 0.833)},  // 8 K + 10 = 18 °C
    };
    simulation::PlantInputs form;
    form.dtVerfl_Wert = 8;
    for (const auto& c : cases) {
        form.AnwendBereich = c.profile;
        form.RGart = Control(c.control);
        form.WinterRGart = c.winter;
        const simulation::Winterabsenkung a = Winter_Korr(form, c.tc);
        EXPECT_NEAR(a.dtc_Winter, c.w, 1e-12) << c.winter << " " << c.control;
        const bool temperature = c.winter.find("°C") != std::string::npos;
        EXPECT_EQ(a.tcWinter_min, temperature ? std::optional<double>(std::stod(c.winter)) : std::nullopt)
            << c.winter;
    }
}

TEST_F(CalculationTest, WinterLoweringComparesTheControlTypeUntrimmed) {
    simulation::PlantInputs form;
    form.AnwendBereich = texte.Profil4_Txt;
    form.WinterRGart = "25 °C";
    form.RGart = " " + Control(1);
    EXPECT_NEAR(Winter_Korr(form, 40).dtc_Winter, std::pow(17.0, 0.833), 1e-12);
}

}  // namespace
