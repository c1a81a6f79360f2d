// The start of every command that calculates, as a user meets it on the propane sample after a calculation: a box
// the calculation cannot calculate with (letters, a capacity of -500 kW or none, a condensing temperature beyond the
// table, an evaporating temperature not below the condensing one) is refused with one message that names the
// field and repeats what was typed. Nothing is calculated, no window opens, and the previous run's seasonal ratio,
// verdict and panel go from the form.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "form_session.h"
#include "real_click.h"
#include "user_input.h"

namespace plantform_test {

using testing_ui::ClickOn;

namespace {

const std::string kPropan = "Beispiel Propan Gewerbekaelte.prj";
const std::string kKopf = "Mit diesen Eingaben wird nicht gerechnet:\r\n";

struct CommandStartCheck : FormSession {};

TEST_F(CommandStartCheck, EveryCommandThatCalculatesRefusesWhatItCannotCalculate) {
    Projekt_oeffnen(kPropan);
    const std::string t0 = form.t0.Text(), Tc = form.Tc.Text(), Q0 = form.Q0.Text();
    const struct {
        const char* befehl;
        std::function<void()> klicken;
        std::vector<std::pair<ui::TextBox*, const char*>> getippt;
        std::string meldung;
    } faelle[] = {
        {"calculate", [&] { ClickOn(form.Rechbutt_l); }, {{&form.Tc, "xyz"}},
         kKopf + "Verflüssigungstemperatur tc: \"xyz\" ist keine Zahl."},
        {"print", [&] { ClickOn(form.Printbutt_l); }, {{&form.Q0, "-500"}},
         kKopf + "Kälteleistung Q0: \"-500\" muss über 0 kW liegen und darf 100000 kW nicht übersteigen."},
        {"annual course", [&] { ClickOn(form.Profilbutt_l); }, {{&form.Q0, ""}}, kKopf + "Kälteleistung Q0: \"\" fehlt."},
        {"design point",
         [&] {
             Zeigen(form.Leistbutt);
             ClickOn(form.Leistbutt);
         },
         {{&form.Tc, "500"}},
         kKopf + "Verflüssigungstemperatur tc: \"500\" liegt außerhalb der Tabelle PROPAN.DAT (-80 bis 95 °C)."},
        {"diagram", [&] { ClickOn(form.Command3D4_l); }, {{&form.t0, "-6"}, {&form.Tc, "-6"}},
         kKopf + "Verdampfungstemperatur t0: \"-6\" liegt nicht mindestens 1 K unter tc = \"-6\"."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.befehl);
        Berechnen();
        ASSERT_EQ(form.LeistZ.Caption(), "4.07");
        Fenster();
        Meldungen();
        for (const auto& [feld, text] : fall.getippt) testing_ui::TypeInto(*feld, text);
        fall.klicken();
        EXPECT_EQ(Meldungen(), std::vector<std::string>{fall.meldung});
        EXPECT_TRUE(Fenster().empty());
        EXPECT_EQ(form.LeistZ.Caption(), "");
        EXPECT_EQ(form.kWstunden.Text(), "");
        EXPECT_FALSE(form.RechPN2.Visible());
        EXPECT_FALSE(form.Rechnung.Meps.gezeigt);
        testing_ui::TypeInto(form.t0, t0);
        testing_ui::TypeInto(form.Tc, Tc);
        testing_ui::TypeInto(form.Q0, Q0);
    }
}

}  // namespace

}  // namespace plantform_test
