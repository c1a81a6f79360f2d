// The lowest condensing pressure by valve and compressor, and the lowest winter condensing temperature.
#include <array>
#include <string>

#include "calculation_fixture.h"
#include "checked_plant_for_tests.h"
#include "refrigerant/fluid.h"
#include "shell/language_texts.h"
#include "simulation/lowest_condensing_pressure.h"

using shell::Caption_Texte;
using shell::texte;

namespace {

using shell::Caption_Texte;
using shell::texte;

using simulation::LowestCondensingPressure;

constexpr std::array<double, 4> kTalvOpt_Vorgabe{7, 3, 1, 1};

struct LowestPressure : CalculationTest {
    bool Block(std::int16_t modus, double p0, double t0, const std::array<double, 4>& talvOpt = kTalvOpt_Vorgabe) {
        kreis.Satt_t0.p0 = p0;
        return LowestCondensingPressure(*refrigerant::Fluid_von(einstellungen.KaelteM_Name), kreis, modus, t0, talvOpt,
                                        Geprueft(form), punkt);
    }
    plant::Anlage form = Plant("R290", -10, 35, 10);
};

TEST_F(LowestPressure, ValveRuleOrCompressorRuleWhicheverIsHigher) {
    const Caption_Texte& t = texte;
    const struct {
        const char* refrigerant;
        std::string valve, type;
        double p0, t0;
        bool transcritical;
        double pc_min;
    } cases[] = {
        {"R290", t.Verdampf1_Txt, t.VerdTyp1_Txt, 3, -10, false, 12},  // pB 6.24
        {"R290", t.Verdampf1_Txt, "Scroll", 3, -10, false, 12},        // pB 7.6
        {"R290", t.Verdampf2_Txt, "Scroll", 3, -10, false, 8},
        {"R290", t.Verdampf4_Txt, "Scroll", 3, -10, false, 8},
        {"R290", "Teilüberflutete Verdampfung", "Scroll", 3, -10, false, 8},
        {"R290", "Handventil", "Scroll", 3, -10, false, 12},
        {"R290", " " + t.Verdampf2_Txt, "Scroll", 3, -10, false, 8},  // an entry shown with blanks is the entry
        {"R290", t.Verdampf2_Txt, t.VerdTyp2_Txt, 3, -10, false, 8},   // pB 7
        {"R290", t.Verdampf2_Txt, "Rollkolben", 3, -10, false, 8},     // pB 7.4
        {"R290", t.Verdampf2_Txt, "Turbo", 5, -10, false, 10},         // pB 9
        {"R290", t.Verdampf2_Txt, t.VerdTyp1_Txt, 5, -10, false, 10.4},
        {"R290", t.Verdampf2_Txt, " Scroll ", 5, -10, false, 10},  // the type counts trimmed: pB 9.6
        {"R744", t.Verdampf1_Txt, t.VerdTyp1_Txt, 20, -10, false, 37.2},
        {"R744", t.Verdampf1_Txt, t.VerdTyp1_Txt, 20, -25, false, 36.2},
        {"R744", t.Verdampf1_Txt, t.VerdTyp1_Txt, 20, -25, true, 40},
        {"R744", t.Verdampf1_Txt, t.VerdTyp1_Txt, 25, -10, true, 46.5},
    };
    for (const auto& c : cases) {
        Refrigerant(c.refrigerant);
        kreis.CO2_Transkrit = c.transcritical ? 1 : 0;
        form.Combo1 = Choice(plant::Liste::Expansion, c.valve);
        form.verdichter_typ = Choice(plant::Liste::Verdichtertyp, c.type);
        EXPECT_TRUE(Block(0, c.p0, c.t0));
        EXPECT_NEAR(werte.pc_min.value_or(0), c.pc_min, 1e-12) << c.refrigerant << " " << c.valve << " " << c.type;
    }
}

// The rows of PROPAN.DAT give the saturation temperature; the pressure settings put pc_min on a row.
TEST_F(LowestPressure, WinterBoxShowsTheTemperatureRaisedToTheCompressorsLeast) {
    const Caption_Texte& t = texte;
    const struct {
        std::int16_t modus;
        double t0;
        std::string plant_type, type;
        double row_p;  // pressure of the row at the table temperature
        const char* box;
        double tcWinter_min;
    } cases[] = {
        {1, -10, t.Rechart3_Txt, "Scroll", 7.31512, " 20 °C", 20.5},  // 15 °C in the table
        {2, -10, t.Rechart3_Txt, "Scroll", 7.31512, " 20 °C", 20.5},
        {0, -10, t.Rechart3_Txt, "Scroll", 7.31512, nullptr, 15.5},
        {1, -10, t.Rechart3_Txt, t.VerdTyp1_Txt, 5.51117, " 10 °C", 10.5},  // 5 °C
        {1, -10, t.Rechart3_Txt, t.VerdTyp2_Txt, 8.36461, " 25 °C", 25.5},  // 20 °C
        {1, -10, t.Rechart3_Txt, "Turbo", 6.36602, " 15 °C", 15.5},         // 10 °C
        {1, -10, t.Rechart3_Txt, "Rollkolben", 10.79, " 30 °C", 30.5},      // 30 °C
        {1, -10, t.Rechart6_Txt, "Scroll", 5.51117, " 5 °C", 5.5},
        {1, -10, t.Rechart4_Txt, t.VerdTyp1_Txt, 4.06037, " 0 °C", 0.5},    // -5 °C, no least temperature
        {1, -30, t.Rechart3_Txt, t.VerdTyp1_Txt, 2.91624, "-12 °C", -11.5}, // -15 °C
        {1, -30, t.Rechart3_Txt, t.VerdTyp2_Txt, 5.51117, " 5 °C", 5.5},
    };
    for (const auto& c : cases) {
        form.Rechart_combo = Choice(plant::Liste::Anlagentyp, " " + c.plant_type + " ");  // blanks do not count
        form.verdichter_typ = Choice(plant::Liste::Verdichtertyp, c.type);
        results = {};
        constexpr double p0 = 0.5;
        EXPECT_TRUE(Block(c.modus, p0, c.t0, {c.row_p - p0 - 2, 3, 1, 1}));
        EXPECT_EQ(results.WinterRGart, c.box ? std::optional<std::string>(c.box) : std::nullopt) << c.row_p;
        EXPECT_NEAR(werte.tcWinter_min.value_or(0), c.tcWinter_min, 1e-9) << c.row_p;
    }
}

TEST_F(LowestPressure, BlendTakesTheMeanOfItsDewAndBubbleTemperature) {
    Refrigerant("R290_600");
    form.Rechart_combo = plant::Wahl::Eintrag(plant::Anlagentyp::Rechart4);
    EXPECT_TRUE(Block(0, 1, -10, {1.3, 3, 1, 1}));  // 4.3 bar
    // R290_600.DAT: the second column brackets 4.3 bar between the rows at 30 and 35 °C, the third between the
    // rows at 15 and 20 °C.
    const double T2 = 30 + 5 * (4.3 - 4.13249) / (4.77384 - 4.13249);
    const double T3 = 15 + 5 * (4.3 - 3.93326) / (4.52303 - 3.93326);
    EXPECT_NEAR(werte.tcWinter_min.value_or(0), (T2 + T3) / 2 + 0.5, 1e-9);
}

// CO2's table ends at its critical point (73.8 bar). A lowest pressure above it (p0 40 bar at t0 5 °C by the
// compressor's pressure ratio, or 66 bar plus the valve's settings) lies where the high-pressure valve holds the
// pressure whatever the gas cooler's outlet temperature: no message, no lowest winter condensing temperature, and
// the box shows the compressor's least temperature.
TEST_F(LowestPressure, CO2AboveItsCriticalPointHasNoLowestWinterTemperature) {
    Refrigerant("R744");
    kreis.CO2_Transkrit = 1;
    form.Rechart_combo = plant::Wahl::Eintrag(plant::Anlagentyp::Rechart3);
    for (const double p0 : {39.7, 66.0}) {
        for (std::int16_t modus : {0, 1}) {
            results = {};
            EXPECT_TRUE(Block(modus, p0, 5)) << p0;
            EXPECT_TRUE(messages.empty()) << messages[0];
            EXPECT_GT(werte.pc_min.value_or(0), 73.8);
            EXPECT_FALSE(werte.tcWinter_min) << p0;
            EXPECT_EQ(results.WinterRGart, modus ? std::optional<std::string>(" 10 °C") : std::nullopt);
        }
    }
}

// A refrigerant without a table stops the block with the refrigerant core's message; the winter limit of the
// refrigerant calculated before stays, and is not computed from its rows.
TEST_F(LowestPressure, RefrigerantWithoutTableStopsWithTheMessage) {
    EXPECT_TRUE(Block(1, 3, -10));
    const double vorher = werte.tcWinter_min.value_or(0);
    Refrigerant("R999");
    results = {};
    EXPECT_FALSE(Block(1, 3, -10));
    // No shipped file: nothing restores it.
    EXPECT_EQ(messages, std::vector<std::string>{"Die Stofftabelle R999.DAT für das Kältemittel R999 im Datenordner " +
                                                 folder.path() + " fehlt. Ohne sie wird nicht gerechnet."});
    EXPECT_EQ(werte.tcWinter_min.value_or(0), vorher);
    EXPECT_EQ(results.WinterRGart, std::nullopt);
}

}  // namespace
