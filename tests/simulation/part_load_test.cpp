// The part-load temperature differences and the winter lowering, by control type.
#include <cmath>
#include <optional>
#include <string>

#include "calculation_fixture.h"
#include "checked_plant_for_tests.h"
#include "shell/language_texts.h"
#include "simulation/part_load.h"

namespace {

using plant::Wahl;
using shell::texte;

// The control types by their number 1 to 5, as a file gives them: continuous operation (1) is an entry the list
// does not offer; 0 stands for a typed text that is none of them.
Wahl Control(int n, const std::string& blanks = "") {
    using enum plant::Regelung;
    switch (n) {
    case 1: return plant::Wahl_des_Textes(plant::Liste::Regelung, blanks + texte.RGart1_Txt, texte);
    case 2: return Wahl::Eintrag(RGart2);
    case 3: return Wahl::Eintrag(RGart3);
    case 4: return Wahl::Eintrag(RGart4);
    case 5: return Wahl::Eintrag(RGart5);
    default: return Wahl::Getippt(blanks + "Handregelung");
    }
}

std::optional<double> Teillast_dt(const plant::Anlage& a, double last, double dt, std::int16_t art, rt::Var t0) {
    const simulation::CheckedPlant geprueft = Geprueft(a);
    return simulation::Teillast_dt(geprueft, simulation::Zahlen_der_Anlage(geprueft), last, dt, art, t0);
}

simulation::Winterabsenkung Winter_Korr(const plant::Anlage& a, double tc) {
    const simulation::CheckedPlant geprueft = Geprueft(a);
    return simulation::Winter_Korr(geprueft, a.AnwendBereich, simulation::Zahlen_der_Anlage(geprueft), tc);
}

TEST_F(CalculationTest, EvaporatorDifferenceAtFixedEvaporatingTemperatureFollowsTheControlType) {
    const struct {
        int control;
        double r;
    } cases[] = {{1, 8.4}, {2, 8.72}, {3, 7.84}, {4, 8.16}, {5, 8.32}, {0, 8.64}};
    plant::Anlage form;
    for (const auto& c : cases) {
        // Dividing each expected value by the design difference of 8 K gives the control's factor:
        // 1.05, 1.09, 0.98, 1.02, 1.04 and 1.08 for the typed text; checking at loads 10 and 100
        // shows that without Gleitopt the load does not change the result.
        form.RGart = Control(c.control, "  ");  // leading blanks do not count
        for (double last : {10.0, 100.0}) EXPECT_NEAR(*Teillast_dt(form, last, 8, 1, -20), c.r, 1e-12) << c.control;
    }
}

TEST_F(CalculationTest, FloatingEvaporatingTemperatureFollowsTheLoadDownToItsFloors) {
    // The expected value is the design difference times 1.15 for Verdampf1 (times 1 for Verdampf2)
    // times load/100 to the power 0.75, then raised to a floor of 2.5 K, or 4.5 K when t0 is below
    // -15 °C; for example 1.15 * 8 * 0.1^0.75 = 1.64 at load 10 becomes 2.5.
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
    plant::Anlage form;
    // Gleitopt turns on the floating evaporating temperature; without it the load would be
    // ignored, as the first test shows.
    form.Gleitopt = true;
    form.RGart = Control(3);
    for (const auto& c : cases) {
        form.Combo1 = Wahl::Eintrag(c.first_kind ? plant::Expansion::Verdampf1 : plant::Expansion::Verdampf2);
        EXPECT_NEAR(*Teillast_dt(form, c.last, 8, 1, c.t0), c.r, 1e-12) << c.last << " " << double(c.t0);
    }
    // Rounding to two decimals must give the 5.47 noted in the first case.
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
    plant::Anlage form;
    for (const auto& c : cases) {
        form.RGart = Control(c.control);
        const std::optional<double> r = Teillast_dt(form, c.last, 10, 0, rt::Empty);
        // ASSERT stops the case before the dereference below if one side has a value and the other
        // has none.
        ASSERT_EQ(r.has_value(), c.r.has_value()) << c.control << " " << c.last;
        if (r) {
            EXPECT_NEAR(*r, *c.r, 1e-12) << c.control << " " << c.last;
        }
    }
}

TEST_F(CalculationTest, WinterLoweringFollowsProfileAndControlType) {
    using enum plant::Anwendung;
    // For profile 4 with tc 40, every expected value is this base times the control's factor: 0.3
    // for control 1, 1.15 for control 3, 1.2 for controls 4 and 5, and 1 for control 2 or typed
    // text.
    const double w17 = std::pow(17.0, 0.833);  // 10.6
    const struct {
        plant::Anwendung profile;
        int control;
        double tc;
        std::string winter;
        double w;
    } cases[] = {
        {Profil4, 2, 40, "25 °C", w17},
        {Profil4, 1, 40, "25 °C", 0.3 * w17},  // 3.18
        {Profil4, 3, 40, "25 °C", 1.15 * w17},
        {Profil4, 4, 40, "25 °C", 1.2 * w17},
        {Profil4, 5, 40, "25 °C", 1.2 * w17},
        {Profil4, 0, 40, "25 °C", w17},
        {Profil1, 2, 40, "24 °C", 4},
        {Profil2, 1, 40, "24 °C", 1.2},
        {Profil4, 2, 20, "25 °C", 0},
        {Profil4, 2, 25, "25 °C", 0},
        {Profil4, 2, 40, " " + texte.WinterRG_ohne_Txt, std::pow(24.0, 0.833)},  // 8 K + 10 = 18 °C
    };
    plant::Anlage form;
    // The winter lowering reads this 8 K difference from its text field, so the text must parse as
    // a number.
    form.dtVerfl.text = "8";
    for (const auto& c : cases) {
        form.AnwendBereich = Wahl::Eintrag(c.profile);
        form.RGart = Control(c.control);
        // The winter box takes any text: an entry of its list, or a temperature typed.
        form.WinterRGart = plant::Wahl_des_Textes(plant::Liste::Winterregelung, c.winter, texte);
        const simulation::Winterabsenkung a = Winter_Korr(form, c.tc);
        EXPECT_NEAR(a.dtc_Winter, c.w, 1e-12) << c.winter << " " << c.control;
        // tcWinter_min is expected only when the winter text is a typed temperature, taken from
        // its leading number: "25 °C" gives 25. The list entry without lowering gives none.
        const bool temperature = c.winter.find("°C") != std::string::npos;
        EXPECT_EQ(a.tcWinter_min, temperature ? std::optional<double>(std::stod(c.winter)) : std::nullopt)
            << c.winter;
    }
}

// Control 1 is given with one leading blank here. The expected value is the plain base for control
// 2, not the 0.3 times base that control 1 gives. So the padded text is not taken as continuous
// operation when the winter lowering is computed.
TEST_F(CalculationTest, WinterLoweringComparesTheControlTypeUntrimmed) {
    plant::Anlage form;
    form.AnwendBereich = Wahl::Eintrag(plant::Anwendung::Profil4);
    form.WinterRGart = Wahl::Eintrag(plant::Winterregelung::Grad25);
    form.RGart = Control(1, " ");
    EXPECT_NEAR(Winter_Korr(form, 40).dtc_Winter, std::pow(17.0, 0.833), 1e-12);
}

}  // namespace
