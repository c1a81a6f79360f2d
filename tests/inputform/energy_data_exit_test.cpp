// The price of electricity and the CO2 factor live in the energy data file, which holds numbers. O.K. refuses a blank
// one as the calculation does, naming the box, and writes nothing; a project opened with a blank price and left with
// cancel leaves the file the price it held: no start computes with a 0 nobody typed. In German and English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language_session.h"
#include "platform/ui/application.h"
#include "real_click.h"
#include "shell/language_texts.h"
#include "temp_folder.h"
#include "user_input.h"

namespace inputform_test {
namespace {

using testing_files::ReadBytes;

constexpr const char* kEnergiedaten = "0,0,.25,0,.38\r\n";

// The CO2 sample in the language.
class EnergyDataExitTest : public LanguageSession {
protected:
    EnergyDataExitTest()
        : LanguageSession([](const std::string& ordner) {
              testing_files::WriteBytes(ordner + "/energk.dat", kEnergiedaten);
          }) {}
};

TEST_P(EnergyDataExitTest, OKRefusesABlankPriceOrCO2FactorAndKeepsNothing) {
    const struct {
        ui::TextBox& box;
        std::string name;
    } felder[] = {{form.EnergKost, De_En("Energiepreis", "Energy price")}, {form.Spezco2emission, "Emission CO2"}};
    Meldungen();
    for (const auto& feld : felder) {
        SCOPED_TRACE(feld.name);
        const std::string vorher = testing_files::State(daten.path());
        Zeigen(feld.box);
        testing_ui::TypeInto(feld.box, "");
        Zeigen(form.Abbrechen_l);
        testing_ui::ClickOn(form.Abbrechen_l);
        EXPECT_EQ(Meldungen(),
                  std::vector<std::string>{
                      De_En("Das Programm wird nicht beendet: diese Eingaben fehlen, und der nächste Start nähme an "
                            "ihrer Stelle den zuletzt behaltenen Wert:\r\n" +
                                feld.name + ": \"\" fehlt.\r\nBitte berichtigen Sie sie. \"" +
                                shell::texte.Abbruch_Cap +
                                "\" beendet das Programm, ohne die Eingaben für den nächsten Start zu behalten.",
                            "The program does not end: these inputs are missing, and the next start would take the "
                            "value last kept in their place:\r\n" +
                                feld.name + ": \"\" is missing.\r\nPlease correct them. \"" +
                                shell::texte.Abbruch_Cap +
                                "\" ends the program without keeping the inputs for the next start.")});
        EXPECT_FALSE(ui::EndRequested());
        EXPECT_EQ(testing_files::State(daten.path()), vorher);
        // The value put back with Enter, which writes the energy data at once.
        Zeigen(feld.box);
        testing_ui::TypeAndEnter(feld.box, De_En("0,3", "0.3"));
    }
    Zeigen(form.Abbrechen_l);
    testing_ui::ClickOn(form.Abbrechen_l);
    EXPECT_TRUE(ui::EndRequested());
    EXPECT_EQ(ReadBytes(daten / "energk.dat"), "0,0,.3,0,.3\r\n");
}

// A project saved with a blank price, as Save keeps it, opened and left with cancel.
TEST_P(EnergyDataExitTest, AProjectWithABlankPriceLeftWithCancelLeavesTheFilesPrice) {
    std::string projekt = testing_files::ShippedBytes(GetParam().projekt);
    std::size_t zeile = 0;  // item 61 stands on line 62
    for (int z = 0; z < 61; ++z) zeile = projekt.find('\n', zeile) + 1;
    projekt.replace(zeile, projekt.find('\r', zeile) - zeile, "\"\"");
    testing_files::WriteBytes(daten / "Ohne Preis.prj", projekt);
    Projekt_oeffnen("Ohne Preis.prj");
    EXPECT_EQ(form.EnergKost.Text(), "");
    Zeigen(form.Command3D2_l);
    testing_ui::ClickOn(form.Command3D2_l);
    EXPECT_TRUE(ui::EndRequested());
    EXPECT_EQ(ReadBytes(daten / "energk.dat"), kEnergiedaten);
}

INSTANTIATE_TEST_SUITE_P(GermanAndEnglish, EnergyDataExitTest,
                         Beide_Sprachen("Beispiel CO2 transkritisch Parallelverdichtung.prj",
                                        "Sample CO2 transcritical parallel compression.prj"),
                         Sprachname);

}  // namespace
}  // namespace inputform_test
