#include "year_fixture.h"

#include <sstream>

#include "platform/runtime/cp1252.h"
#include "simulation/calculation_start.h"
#include "year_run.h"

using year_run::Anlage_einstellen;
using year_run::Anlage_lesen;

simulation::PlantInputs YearTest::Anlage(const std::string& name) {
    std::vector<std::string> fehler;
    const year_run::PlantDescription anlage =
        Anlage_lesen(std::string(WENDRASOL_FIXTURES_DIR) + "/year_simulation/" + name + ".plant", fehler);
    EXPECT_TRUE(fehler.empty()) << fehler.front();
    Anlage_einstellen(anlage);
    return anlage.form;
}

bool YearTest::Rechnen(const simulation::PlantInputs& form) { return simulation::Rech_start(1, form, erg, sim_host); }

std::vector<std::string> YearTest::Ergebnisdatei() const {
    std::vector<std::string> zeilen;
    std::istringstream in(testing_files::ReadBytes(folder / "ERG_TEMP.DAT"));
    for (std::string z; std::getline(in, z);) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        zeilen.push_back(rt::AnsiToUtf8(z));
    }
    return zeilen;
}
