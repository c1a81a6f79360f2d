// Tables and coefficient files that are missing, cannot be read or are not as shipped: the check of every command
// refuses a plant whose calculation reads one, and the message names the file, the data folder and what restores
// it, in the language of the settings.
#include <filesystem>
#include <string>
#include <vector>

#include "shell/settings.h"
#include "simulation/input_check.h"
#include "year_fixture.h"

namespace {

using testing_files::ShippedBytes;
using testing_files::WriteBytes;

// The shipped file with one bit of the byte after the first `vor` changed.
std::string Bit_gekippt(const std::string& name, const std::string& vor, unsigned char bit) {
    std::string inhalt = ShippedBytes(name);
    const std::size_t stelle = inhalt.find(vor);
    if (stelle == std::string::npos) return inhalt;
    inhalt[stelle + vor.size()] = static_cast<char>(inhalt[stelle + vor.size()] ^ bit);
    return inhalt;
}

struct ReferenceDataTest : YearTest {
    // Installing again restores a file of a folder that is no user's own.
    std::string Abhilfe() const { return "Eine neue Installation von Wendrasol stellt sie wieder her."; }
};

TEST_F(ReferenceDataTest, TheCommandCheckRefusesAPlantWhoseCalculationReadsAFileThatIsNotAsShipped) {
    const std::string co2_tabelle = ShippedBytes("CO2_sh01.dat");
    const struct {
        const char* plant;
        const char* datei;
        std::string inhalt;  // "" removes the file
        std::string meldung;  // "" when the plant is calculated
    } faelle[] = {
        {"propane_air_cooled", "PROPAN.DAT", testing_files::DamagedPropaneTable(),
         "Die Stofftabelle PROPAN.DAT für das Kältemittel R290 im Datenordner " + folder.path() +
             " ist beschädigt: ihr Inhalt ist nicht der mit Wendrasol gelieferte. Mit ihr wird nicht gerechnet. " +
             Abhilfe()},
        {"co2_transcritical", "CO2_sh01.dat", co2_tabelle.substr(0, co2_tabelle.size() / 2),
         "Die CO2-Tabelle CO2_sh01.dat im Datenordner " + folder.path() +
             " ist beschädigt: ihr Inhalt ist nicht der mit Wendrasol gelieferte. Mit ihr wird nicht gerechnet. " +
             Abhilfe()},
        {"ammonia_brine", "hxdata.dat", "",
         "Die Datei hxdata.dat mit den Werten feuchter Luft im Datenordner " + folder.path() +
             " fehlt. Ohne sie wird nicht gerechnet. " + Abhilfe()},
        // An air-cooled condenser does not read the humid-air coefficients.
        {"propane_air_cooled", "hxdata.dat", "", ""},
        // One bit of the reference location's summer temperature: "32" read as "22".
        {"propane_air_cooled", "AC_CITY.DAT", Bit_gekippt("AC_CITY.DAT", "\"Eschborn\"\r\n\"", 0x01),
         "Die Klimadatei AC_CITY.DAT im Datenordner " + folder.path() +
             " ist beschädigt: ihr Inhalt ist nicht der mit Wendrasol gelieferte. Mit ihr wird nicht gerechnet. " +
             Abhilfe()},
        // "Germany" read as "germany".
        {"ammonia_brine", "COUNTRY.DAT", Bit_gekippt("COUNTRY.DAT", "\"", 0x20),
         "Die Länderliste COUNTRY.DAT im Datenordner " + folder.path() +
             " ist beschädigt: ihr Inhalt ist nicht der mit Wendrasol gelieferte. Mit ihr wird nicht gerechnet. " +
             Abhilfe()},
        // The evaporator's superheat " 6" read as " 4".
        {"co2_transcritical", "SubAct.dat", Bit_gekippt("SubAct.dat", "\" ", 0x02),
         "Die Datei SubAct.dat mit den Auslegungswerten im Datenordner " + folder.path() +
             " ist beschädigt: ihr Inhalt ist nicht der mit Wendrasol gelieferte. Mit ihr wird nicht gerechnet. " +
             Abhilfe()},
        // Missing design values are rebuilt from the design standards: the shipped ones.
        {"co2_transcritical", "SubAct.dat", "", ""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.plant) + " " + fall.datei);
        const plant::Anlage anlage = Anlage(fall.plant);
        if (fall.inhalt.empty())
            std::filesystem::remove(folder / fall.datei);
        else
            WriteBytes(folder / fall.datei, fall.inhalt);
        messages.clear();

        EXPECT_EQ(simulation::Eingaben_annehmen(anlage).has_value(), fall.meldung.empty());
        EXPECT_EQ(messages, fall.meldung.empty() ? std::vector<std::string>{} : std::vector<std::string>{fall.meldung});
        WriteBytes(folder / fall.datei, ShippedBytes(fall.datei));
    }
}

TEST_F(ReferenceDataTest, ATableThatCannotBeReadStopsTheCalculationInTheLanguageOfTheSettings) {
    shell::kparam.Sprache = "ENG";
    std::filesystem::copy_file(std::filesystem::path(WENDRASOL_FIXTURES_DIR) / "refrigerant/faulty/R22_text_item.DAT",
                               folder / "R22.DAT", std::filesystem::copy_options::overwrite_existing);
    EXPECT_FALSE(Run(7, Plant("R22", -10, 35, 20)));
    EXPECT_EQ(messages,
              std::vector<std::string>{"The property table R22.DAT of the refrigerant R22 in the data folder " +
                                       folder.path() +
                                       " is faulty: it cannot be read. Wendrasol does not calculate with it. Installing "
                                       "Wendrasol again restores it."});
}

}  // namespace
