// The check of the number boxes before a command calculates: the inputs of the reproducing cases are refused with
// a message that names the field and repeats what it holds; every reference plant passes.
#include <filesystem>
#include <string>
#include <vector>

#include "calculation_fixture.h"
#include "shell/language_texts.h"
#include "shell/settings.h"
#include "simulation/input_check.h"
#include "project/project_reading.h"
#include "year_fixture.h"

namespace {

using simulation::Eingaben_Meldung;
using simulation::Eingaben_pruefen;
using shell::texte;

struct InputCheck : YearTest {
    // The message for a plant: empty when it passes.
    std::string Meldung(const plant::Anlage& form) {
        const auto fehler = Eingaben_pruefen(form);
        return fehler.empty() ? "" : Eingaben_Meldung(fehler);
    }
};

TEST_F(InputCheck, RefusesWhatCannotBeCalculatedNamingTheFieldAndWhatItHolds) {
    const std::string kopf = "Mit diesen Eingaben wird nicht gerechnet:\r\n";
    const auto propan = [&](const char* t0, const char* tc, const char* Q0) {
        plant::Anlage form = Plant("R290", 0, 0, 0);
        form.t0.text = t0;
        form.Tc.text = tc;
        form.Q0.text = Q0;
        return form;
    };
    plant::Anlage co2_kalt = Plant("CO2", 10, 0, 50);
    plant::Anlage co2_gk = Plant("R744", -6, 35, 80);
    co2_gk.P_gasK.text = "200";
    plant::Anlage luefter = propan("-10", "40", "25");
    luefter.Lueftcap.text = "-1,5";
    plant::Anlage warmwasser = propan("-10", "40", "25");
    warmwasser.WaterCheck = 1;
    warmwasser.T_enth.text = "sechzig";
    const struct {
        plant::Anlage form;
        std::string message;
    } cases[] = {
        {propan("-10", "40", "25"), ""},
        {propan("-10", "xyz", "25"), kopf + "Verflüssigungstemperatur tc: \"xyz\" ist keine Zahl."},
        {propan("-10", "40", "-500"),
         kopf + "Kälteleistung Q0: \"-500\" muss über 0 kW liegen und darf 100000 kW nicht übersteigen."},
        {propan("-10", "40", "abc"), kopf + "Kälteleistung Q0: \"abc\" ist keine Zahl."},
        {propan("-10", "40", "1E+9"),
         kopf + "Kälteleistung Q0: \"1E+9\" muss über 0 kW liegen und darf 100000 kW nicht übersteigen."},
        {propan("-10", "40", ""), kopf + "Kälteleistung Q0: \"\" fehlt."},
        {Plant("", -10, 40, 25), kopf + "Kältemittel: \"\" fehlt."},
        {propan("-10", "500", "25"),
         kopf + "Verflüssigungstemperatur tc: \"500\" liegt außerhalb der Tabelle PROPAN.DAT (-80 bis 95 °C)."},
        {propan("-6", "-6", "25"), kopf + "Verdampfungstemperatur t0: \"-6\" liegt nicht mindestens 1 K unter tc = \"-6\"."},
        {co2_kalt, kopf + "Verdampfungstemperatur t0: \"10\" liegt nicht mindestens 1 K unter tc = \"0\"."},
        {co2_gk, kopf + "Gaskühlerdruck: \"200\" liegt außerhalb der Tabelle CO2_sh01.dat (30 bis 170 bar)."},
        {luefter, kopf + "Leistung Verflüssigerlüfter: \"-1,5\" liegt unter 0."},
        {warmwasser, kopf + "Warmwassertemperatur: \"sechzig\" ist keine Zahl."},
    };
    for (const auto& c : cases) EXPECT_EQ(Meldung(c.form), c.message) << c.message;

    // In English the same, in the program's English texts.
    shell::kparam.Sprache = "ENG";
    EXPECT_EQ(Meldung(propan("-10", "500", "-500")),
              "These inputs cannot be calculated with:\r\n"
              "refrigerating capacity Q0: \"-500\" must lie above 0 kW and not exceed 100000 kW.\r\n"
              "condensing temperature tc: \"500\" lies outside the table PROPAN.DAT (-80 to 95 °C).");
    shell::kparam.Sprache = "GER";

    // Several boxes in one message, in the order of the form.
    EXPECT_EQ(Meldung(propan("kalt", "500", "0")),
              kopf + "Kälteleistung Q0: \"0\" muss über 0 kW liegen und darf 100000 kW nicht übersteigen.\r\n"
                     "Verdampfungstemperatur t0: \"kalt\" ist keine Zahl.\r\n"
                     "Verflüssigungstemperatur tc: \"500\" liegt außerhalb der Tabelle PROPAN.DAT (-80 bis 95 °C).");
}

TEST_F(InputCheck, EveryReferencePlantAndShippedSamplePasses) {
    for (const char* name : {"propane_air_cooled", "ammonia_brine", "co2_transcritical"})
        EXPECT_EQ(Meldung(Anlage(name)), "") << name;
    int beispiele = 0;
    for (const auto& datei : std::filesystem::directory_iterator(WENDRASOL_DATA_DIR)) {
        if (datei.path().extension() != ".prj") continue;
        ++beispiele;
        const auto eingaben = project::Projekt_lesen(datei.path().string());
        ASSERT_TRUE(eingaben) << datei.path();
        EXPECT_EQ(Meldung(*eingaben), "") << datei.path();
    }
    EXPECT_EQ(beispiele, 6);
}

}  // namespace
