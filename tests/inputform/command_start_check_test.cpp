// The start of every command that calculates, as a user meets it on the propane sample after a calculation: a box
// the calculation cannot calculate with (letters, a capacity of -500 kW, 1E+9 kW or none, an evaporating
// temperature beyond the table) is refused, after the values typed without Enter have taken effect as Enter takes
// them, with one message that names the field and repeats what was typed. Nothing is calculated, no window opens, and the previous run's seasonal ratio,
// verdict and panel go from the form.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "form_session.h"
#include "real_click.h"
#include "user_input.h"

namespace inputform_test {

using testing_ui::ClickOn;

namespace {

const std::string kPropan = "Beispiel Propan Gewerbekaelte.prj";
const std::string kKopf = "Mit diesen Eingaben wird nicht gerechnet:\r\n";

struct CommandStartCheck : FormSession {};

TEST_F(CommandStartCheck, EveryCommandThatCalculatesRefusesWhatItCannotCalculate) {
    const struct {
        const char* befehl;
        std::function<void()> klicken;
        ui::TextBox* feld;
        const char* getippt;
        std::string meldung;
    } faelle[] = {
        {"calculate", [&] { ClickOn(form.Rechbutt_l); }, &form.t0, "kalt",
         kKopf + "Verdampfungstemperatur t0: \"kalt\" ist keine Zahl."},
        // The condensing temperature's own rule would put a temperature of its own in the place of the letters.
        {"calculate", [&] { ClickOn(form.Rechbutt_l); }, &form.Tc, "xyz",
         kKopf + "Verflüssigungstemperatur tc: \"xyz\" ist keine Zahl."},
        {"print", [&] { ClickOn(form.Printbutt_l); }, &form.Q0, "-500",
         kKopf + "Kälteleistung Q0: \"-500\" muss über 0 kW liegen und darf 100000 kW nicht übersteigen."},
        {"annual course", [&] { ClickOn(form.Profilbutt_l); }, &form.Q0, "", kKopf + "Kälteleistung Q0: \"\" fehlt."},
        {"design point",
         [&] {
             Zeigen(form.Leistbutt);
             ClickOn(form.Leistbutt);
         },
         &form.t0, "-100",
         kKopf + "Verdampfungstemperatur t0: \"-100\" liegt außerhalb der Tabelle PROPAN.DAT (-80 bis 95 °C)."},
        {"diagram", [&] { ClickOn(form.Command3D4_l); }, &form.Q0, "1E+9",
         kKopf + "Kälteleistung Q0: \"1E+9\" muss über 0 kW liegen und darf 100000 kW nicht übersteigen."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.befehl);
        Projekt_oeffnen(kPropan);
        Berechnen();
        ASSERT_EQ(form.LeistZ.Caption(), "4.07");
        Fenster();
        Meldungen();
        testing_ui::TypeInto(*fall.feld, fall.getippt);
        fall.klicken();
        EXPECT_EQ(Meldungen(), std::vector<std::string>{fall.meldung});
        EXPECT_TRUE(Fenster().empty());
        EXPECT_EQ(form.LeistZ.Caption(), "");
        EXPECT_EQ(form.kWstunden.Text(), "");
        EXPECT_FALSE(form.RechPN2.Visible());
        EXPECT_FALSE(form.Rechnung.Meps.gezeigt);
    }
}

}  // namespace

}  // namespace inputform_test
