// The figures the form calculates depend only on the plant shown: the same steps give the same figures on a fresh
// form and after earlier runs, and no rule or run reads the language's caption file again.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "form_session.h"
#include "platform/runtime/cp1252.h"
#include "sample_projects.h"
#include "shell/language_texts.h"
#include "simulation/cycle_calculation.h"
#include "user_input.h"

namespace inputform_test {

using testing_ui::TypeAndEnter;

namespace {

using testing_samples::kPropan;

struct CalculationStateTest : FormSession {
    struct Zahlen {
        std::string Auslegung;  // the design point the fan-power rule shows
        std::string Lueftcap;   // the condenser fan power it gives
        std::string Saison;     // the seasonal ratio of the year
        bool operator==(const Zahlen&) const = default;
        friend void PrintTo(const Zahlen& z, std::ostream* os) {
            *os << z.Auslegung << " / " << z.Lueftcap << " kW / " << z.Saison;
        }
    };

    // The propane sample opened, its condenser difference set to 15 K with Enter, then calculated.
    Zahlen Schritte() {
        Projekt_oeffnen(kPropan);
        Zeigen(form.dtVerfl);
        TypeAndEnter(form.dtVerfl, "15");
        Zahlen z{form.LeistZ.Caption(), form.Lueftcap.Text(), ""};
        Berechnen();
        z.Saison = form.LeistZ.Caption();
        return z;
    }
};

TEST_F(CalculationStateTest, TheSameStepsGiveTheSameFiguresWhateverWasCalculatedBefore) {
    const Zahlen frisch = Schritte();
    // The fan-power rule's design point evaporates at the t0 shown, as the design-point button's does.
    EXPECT_EQ(frisch, (Zahlen{"3.04", " .89", "3.8"}));
    EXPECT_EQ(Schritte(), frisch) << "after a run of the same plant";
    Projekt_oeffnen("Beispiel Ammoniak Sole Prozesskaelte.prj");
    Berechnen();
    EXPECT_EQ(Schritte(), frisch) << "after a run of another plant";
    EXPECT_TRUE(Meldungen().empty());
}

// The captions are loaded once, at the start: a condenser word changed in the caption file on disk reaches
// nothing, neither after the rules of an Enter nor after a year run, nor when a transcritical CO2 plant takes
// another refrigerant and with it the condenser word back from the gas-cooler word.
TEST_F(CalculationStateTest, NoRuleAndNoRunReadsTheCaptionFileAgain) {
    const std::string wort = shell::texte.Verfluessiger_Cap;
    const std::string datei = daten / "Caption.GER";
    std::string text = testing_files::ReadBytes(datei);
    const std::string eintrag = rt::Utf8ToAnsi("\"" + wort + "\"");
    ASSERT_NE(text.find(eintrag), std::string::npos);
    testing_files::WriteBytes(datei, text.replace(text.find(eintrag), eintrag.size(), "\"Kondensator\""));
    const struct {
        const char* projekt;
        const ui::Control& feld;
        const char* wert;
    } faelle[] = {
        {"Beispiel Propan Gewerbekaelte.prj", form.dtVerfl, "15"},
        {"Beispiel CO2 transkritisch Parallelverdichtung.prj", form.KaelteM, "R290"},
    };
    for (const auto& fall : faelle) {
        Projekt_oeffnen(fall.projekt);
        Zeigen(fall.feld);
        TypeAndEnter(fall.feld, fall.wert);
        EXPECT_EQ(shell::texte.Verfluessiger_Cap, wort) << fall.projekt;
        Berechnen();
        EXPECT_EQ(shell::texte.Verfluessiger_Cap, wort) << fall.projekt;
        EXPECT_NE(form.Label8.Caption().find(wort), std::string::npos) << fall.projekt;
    }
    // Propane calculates its year; the CO2 plant's refrigerant typed asks the design point's question, and its
    // winter control, kept with No, is too low for propane, which the start refuses.
    const std::vector<std::string> meldungen = Meldungen();
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0], simulation::Winterfrage::Text());
}

}  // namespace

}  // namespace inputform_test
