/*
 * Drives the year tests on the reference plants. A plant is read from its fixture project file,
 * and then either the calculate button or the year alone runs with the shared energy data, results
 * and recording host. Afterwards the hourly result file is read back line by line and item by
 * item.
 */
#include "year_fixture.h"

#include <sstream>

#include "checked_plant_for_tests.h"
#include "platform/runtime/cp1252.h"
#include "project/project_reading.h"
#include "simulation/calculation_start.h"
#include "simulation/year_simulation.h"

std::string YearTest::Projektdatei(const std::string& name) {
    return std::string(WENDRASOL_FIXTURES_DIR) + "/year_simulation/" + name + ".prj";
}

plant::Anlage YearTest::Anlage(const std::string& name) {
    const std::optional<plant::Anlage> anlage = project::Projekt_lesen(Projektdatei(name));
    // A missing or unreadable project fails the test with its name, yet a default plant is
    // returned so the test goes on.
    EXPECT_TRUE(anlage) << name;
    return anlage.value_or(plant::Anlage{});
}

bool YearTest::Rechnen(const plant::Anlage& form) { return simulation::Rech_start(1, form, energie, erg, sim_host); }

bool YearTest::Jahr(plant::Anlage& form) {
    refrigerant::Kreislauf kreis;
    const simulation::CheckedPlant geprueft = Geprueft(form);
    simulation::RunRecord lauf = simulation::Lauf_der_Anlage(geprueft);
    const bool gerechnet = simulation::Jahres_Sim(geprueft, lauf, energie, erg, sim_host, kreis);
    // The run's settings go back into the form whether or not the year was calculated.
    simulation::TakeBackFromYear(form, lauf);
    return gerechnet;
}

std::vector<std::string> YearTest::Ergebnisdatei() const {
    std::vector<std::string> zeilen;
    std::istringstream in(testing_files::ReadBytes(folder / "ERG_TEMP.DAT"));
    for (std::string z; std::getline(in, z);) {
        // getline splits at LF only, so the CR of each CR LF line is removed before decoding.
        if (!z.empty() && z.back() == '\r') z.pop_back();
        zeilen.push_back(rt::AnsiToUtf8(z));
    }
    return zeilen;
}

std::vector<std::string> YearTest::Items(const std::string& zeile) {
    std::vector<std::string> items;
    const std::string trenner = "\",\"";
    // Position 1 skips the line's opening quote, and the last item ends one character before the
    // line's end, dropping the closing quote. A line "1h"," 0" gives the items 1h and " 0".
    std::size_t a = 1;
    for (std::size_t e; (e = zeile.find(trenner, a)) != std::string::npos; a = e + trenner.size())
        items.push_back(zeile.substr(a, e - a));
    items.push_back(zeile.substr(a, zeile.size() - 1 - a));
    return items;
}
