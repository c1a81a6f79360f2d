// A project reopens to exactly the plant saved, whatever the form held before: no rule that fires while a record is
// read replaces an item the file holds.
#include <gtest/gtest.h>

#include <string>

#include "form_session.h"
#include "project/forms/project_dialog.h"
#include "project/plant_record.h"
#include "real_click.h"
#include "shell/language_texts.h"
#include "user_input.h"

namespace inputform_test {

namespace {

class ProjectReadingTest : public FormSession, public ::testing::WithParamInterface<const char*> {
protected:
    ProjectReadingTest() : FormSession(GetParam()) {}

    std::vector<std::string> Beispiele() const {
        if (std::string(GetParam()) == "GER")
            return {"Beispiel Propan Gewerbekaelte.prj", "Beispiel Ammoniak Sole Prozesskaelte.prj",
                    "Beispiel CO2 transkritisch Parallelverdichtung.prj"};
        return {"Sample propane commercial refrigeration.prj", "Sample ammonia brine process cooling.prj",
                "Sample CO2 transcritical parallel compression.prj"};
    }
};

TEST_P(ProjectReadingTest, EverySampleOpenedAfterEveryOtherGivesTheSameRecord) {
    for (const std::string& beispiel : Beispiele()) {
        Projekt_oeffnen(beispiel);
        const project::Anlagen_Daten satz = project::Satz_der_Anlage(form.Anlage_lesen());
        for (const std::string& davor : Beispiele()) {
            Projekt_oeffnen(davor);
            Projekt_oeffnen(beispiel);
            EXPECT_EQ(project::Satz_der_Anlage(form.Anlage_lesen()), satz) << beispiel << " after " << davor;
        }
    }
    EXPECT_TRUE(Meldungen().empty());
}

// A direct plant of 25 kW with one compressor switched on and off: the control was picked while the capacity read
// 4 kW, which asks for no control of its own. Opened after a brine chiller, it keeps its control.
TEST_P(ProjectReadingTest, AProjectReopensToThePlantSavedWhateverThePlantBefore) {
    const std::vector<std::string> beispiele = Beispiele();
    Projekt_oeffnen(beispiele[0]);
    const std::string ein_aus = shell::texte.RGart2_Txt;
    ASSERT_EQ(form.RGart.Text(), ein_aus);
    Zeigen(form.Q0);
    testing_ui::TypeAndEnter(form.Q0, "4");
    Zeigen(form.Leitungsdimension);
    testing_ui::Pick(form.Leitungsdimension, " 1");
    Zeigen(form.Q0);
    testing_ui::TypeAndEnter(form.Q0, "25");
    ASSERT_EQ(form.RGart.Text(), ein_aus);
    bei["ProjLaden"] = [](ui::Form& f) {
        testing_ui::TypeAndEnter(static_cast<project::ProjLaden&>(f).ProNam, "Halle 1.prj");
    };
    form.SpeichUnt.Action()->trigger();
    bei.erase("ProjLaden");
    const project::Anlagen_Daten satz = project::Satz_der_Anlage(form.Anlage_lesen());

    for (const std::string& davor : beispiele) {
        Projekt_oeffnen(davor);
        Projekt_oeffnen("Halle 1.prj");
        EXPECT_EQ(form.RGart.Text(), ein_aus) << "after " << davor;
        EXPECT_EQ(project::Satz_der_Anlage(form.Anlage_lesen()), satz) << "after " << davor;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ProjectReadingTest, ::testing::Values("GER", "ENG"));

}  // namespace
}  // namespace inputform_test
