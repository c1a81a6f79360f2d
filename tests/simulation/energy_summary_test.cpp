// The energy, cost and CO2 summary in its modes.
#include <string>

#include "calculation_fixture.h"
#include "checked_plant_for_tests.h"
#include "platform/runtime/str.h"
#include "shell/language_texts.h"
#include "simulation/energy_summary.h"

namespace {

using shell::texte;

using simulation::Energie_Kosten;
using simulation::PointResults;

simulation::Anlagenzahlen Zahlen(const plant::Anlage& a) { return simulation::Zahlen_der_Anlage(Geprueft(a)); }

struct Summary : CalculationTest {
    // The summary of P kW with H = 10 h/d, D = 20 d/a, F = 0.5, 0.3 per kWh and 0.58 kg CO2 per kWh.
    double Point(const std::string& refrigerant, double P, std::int16_t modus) {
        form.KaelteM = refrigerant;
        Energie_Kosten(P, kreis.Q0_kW, 10, 20, 0.3, 0.5, 0.58, modus, Zahlen(form), punkt);
        return P;
    }
    plant::Anlage form;
};

TEST_F(Summary, RefrigerantFactorByNameTrimmedInCapitals) {
    kreis.Q0_kW = 20;
    const struct {
        const char* name;
        double factor;
    } cases[] = {{"R717", 0.89}, {"AMMONIAK", 0.89}, {"R723", 0.89}, {"R290", 0.9}, {" propan ", 0.9},
                 {"R600a", 0.9}, {"R290_600", 0.9}, {"ETHYLEN", 0.9}, {"R1150", 0.9}, {"R744", 1}, {"CO2", 1},
                 {"R1270", 1}, {"R404A", 1}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Point(c.name, 10, 3), 10 * c.factor) << c.name;
        EXPECT_DOUBLE_EQ(werte.EER_Punkt, 20 / (10 * c.factor)) << c.name;
        EXPECT_DOUBLE_EQ(werte.EER_Std, werte.EER_Punkt) << c.name;
    }
}

TEST_F(Summary, ModeSevenKeepsThePowerAndModeSixOnlyAppliesTheFactor) {
    kreis.Q0_kW = 20;
    EXPECT_EQ(Point("R717", 10, 7), 10);
    EXPECT_EQ(werte.EER_Punkt, 2);
    EXPECT_EQ(results.LeistZ, "2");

    werte.EER_Punkt = 0;
    results = {};
    EXPECT_DOUBLE_EQ(Point("R717", 10, 6), 8.9);
    EXPECT_EQ(werte.EER_Punkt, 0);
    EXPECT_EQ(results.LeistZ, std::nullopt);
    EXPECT_EQ(results.kWstunden, std::nullopt);
}

TEST_F(Summary, PointModeFormsEnergyCostAndCO2FromTheOperatingTimes) {
    kreis.Q0_kW = 5;
    form.RGart = plant::Wahl::Eintrag(plant::Regelung::RGart2);
    Point("R744", 2, 3);
    EXPECT_EQ(werte.Betr_Kosten, 60);
    EXPECT_EQ(results.BetrKo, "60");
    EXPECT_EQ(results.kWstunden, " 200");
    EXPECT_EQ(results.LeistZ, rt::CStr(2.5));
    EXPECT_EQ(results.Kaelte_P, rt::CStr(0.12));  // 60 / (2.5 * 200)
    EXPECT_EQ(results.co2consum, rt::CStr(0.115));  // 200 * 0.58 lies just below 116

    form.RGart = plant::Wahl::Eintrag(plant::Regelung::RGart1);  // continuous operation runs 24 hours a day
    Point("R744", 2, 3);
    EXPECT_EQ(results.kWstunden, " 480");
}

TEST_F(Summary, TheCO2FigureIsCutNotRounded) {
    kreis.Q0_kW = 5;
    form.KaelteM = "R744";
    double P = 1;
    Energie_Kosten(P, kreis.Q0_kW, 10, 10, 0.3, 1, 0.58, 3, Zahlen(form), punkt);  // 100 kWh * 0.58 lies just below 58
    EXPECT_EQ(results.kWstunden, " 100");
    EXPECT_EQ(results.co2consum, rt::CStr(0.057));
}

TEST_F(Summary, AnnualModeTakesTheYearSimulationsEnergies) {
    jahr.kWh_Verd = 400;
    jahr.kWh_Abtau = 30;
    jahr.kWh_Verfl = 50;
    jahr.kWh_VerDa = 20;
    jahr.kWh_Pumpe = 10;
    energie.Verd_Faktor = 1;
    werte.EER_Punkt = 3;
    form.KaelteM = "R744";
    double P = 7;
    Energie_Kosten(P, kreis.Q0_kW, 0, 0, 0.2, 0, 0.5, 5, Zahlen(form), punkt,
                   simulation::Jahresenergie(jahr, energie.Verd_Faktor));
    EXPECT_EQ(results.kWstunden, " 510");
    EXPECT_DOUBLE_EQ(werte.Betr_Kosten, 102);
    EXPECT_EQ(results.BetrKo, "102");
    EXPECT_EQ(results.co2consum, rt::CStr(0.255));
    EXPECT_EQ(results.Kaelte_P, rt::CStr(0.066));  // 102 / (3 * 510), cut
    EXPECT_EQ(results.LeistZ, std::nullopt);
}

// Once the energy file has been written, hours, days and factor are 0: the point's efficiency is shown, and the
// energy, cost and CO2 fields are empty, neither an earlier plant's figures nor a 0 that is no figure.
TEST_F(Summary, FiguresThatCannotBeFormedAreCleared) {
    kreis.Q0_kW = 20;
    form.KaelteM = "R744";
    double P = 8;
    Energie_Kosten(P, kreis.Q0_kW, 10, 300, 0.3, 1, 0.58, 7, Zahlen(form), punkt);
    EXPECT_EQ(results.kWstunden, " 24000");
    EXPECT_NE(results.Kaelte_P, "");

    P = 5;
    Energie_Kosten(P, kreis.Q0_kW, 0, 0, 0.3, 0, 0.58, 7, Zahlen(form), punkt);
    EXPECT_EQ(results.LeistZ, "4");
    for (const auto* feld : {&results.Kaelte_P, &results.BetrKo, &results.kWstunden, &results.co2consum})
        EXPECT_EQ(*feld, "");

    P = 0;  // no power: no efficiency either, nor an annual energy
    Energie_Kosten(P, kreis.Q0_kW, 10, 300, 0.3, 1, 0.58, 7, Zahlen(form), punkt);
    EXPECT_EQ(results.LeistZ, "");
    EXPECT_EQ(results.kWstunden, "");
    EXPECT_EQ(werte.EER_Punkt, 4);
}

}  // namespace
