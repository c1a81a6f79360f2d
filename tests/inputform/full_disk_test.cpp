// The form on a disk that takes no more data (the process's file-size limit lowered, as a full disk refuses a file):
// what could not be written is said, with why; no results of an earlier calculation stay beside the inputs they do
// not belong to, and O.K. that cannot keep the plant leaves the form open with it.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "climate/forms/annual_course_dialog.h"
#include "form_session.h"
#include "language_session.h"
#include "platform/ui/application.h"
#include "real_click.h"
#include "shell/language_texts.h"
#include "user_input.h"

namespace inputform_test {
namespace {

// While it lives, no file larger than a few bytes can be written.
class Voller_Datentraeger {
public:
    explicit Voller_Datentraeger(rlim_t bytes = 50) {
        ::getrlimit(RLIMIT_FSIZE, &vorher_);
        rlimit grenze = vorher_;
        grenze.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &grenze);
    }
    ~Voller_Datentraeger() { ::setrlimit(RLIMIT_FSIZE, &vorher_); }

private:
    rlimit vorher_{};
};

using FullDiskTest = FormSession;

TEST_F(FullDiskTest, TheProfileAndTheCourseThatCannotBeWrittenAreSaidAndThePreviousResultsGo) {
    Projekt_oeffnen("Beispiel Propan Gewerbekaelte.prj");
    Berechnen();
    ASSERT_EQ(form.LeistZ.Caption(), "4.07");
    Meldungen();
    // The load profiles are written afresh from their defaults when the dialog needs one.
    for (const auto& datei : std::filesystem::directory_iterator(daten.path()))
        if (std::regex_match(datei.path().filename().string(), std::regex("Profil[0-9]+\\.prf")))
            std::filesystem::remove(datei.path());
    Zeigen(form.Q0);
    testing_ui::TypeInto(form.Q0, "30");
    std::vector<std::string> lasten;
    bei["JahresGang"] = [&](ui::Form& f) {
        auto& dialog = static_cast<climate::JahresGang&>(f);
        for (int m = 1; m <= 12; ++m) lasten.push_back(dialog.Spread1.TextMatrix(m, 4));
    };
    {
        const Voller_Datentraeger voll;
        Zeigen(form.Rechbutt_l);
        Berechnen();
    }

    const std::vector<std::string> meldungen = Meldungen();
    ASSERT_EQ(meldungen.size(), 2u) << testing::PrintToString(meldungen);
    const std::string grund = "Der Datenträger nimmt keine Daten mehr an: er ist voll oder nimmt keine so große Datei.";
    EXPECT_TRUE(std::regex_search(meldungen[0], std::regex("^Die Datei konnte nicht gespeichert werden:\r\n" +
                                                           daten.path() + "/Profil[0-9]+\\.prf\r\n\r\n")))
        << meldungen[0];
    EXPECT_NE(meldungen[0].find(grund), std::string::npos) << meldungen[0];
    EXPECT_EQ(meldungen[1], "Die Datei konnte nicht gespeichert werden:\r\n" + daten.path() + "/JG_Temp.dat\r\n\r\n" +
                                grund);
    // The dialog showed the profile's loads all the same.
    ASSERT_EQ(lasten.size(), 12u);
    for (const std::string& last : lasten) EXPECT_NE(last, "");
    // The 25 kW plant's results are gone; the 30 kW typed stays.
    for (const ui::Label* feld : {&form.LeistZ, &form.Kaelte_P, &form.BetrKo, &form.co2consum})
        EXPECT_EQ(feld->Caption(), "") << feld->Name();
    EXPECT_EQ(form.kWstunden.Text(), "");
    EXPECT_EQ(form.Q0.Text(), "30");
}

// The annual course fits on the disk, the year's hourly results do not: the year stops as any other that cannot be
// finished, so that no figure stands beside the hours of an earlier year, which the results viewer would show.
TEST_F(FullDiskTest, AYearWhoseHourlyResultsCannotBeWrittenStopsAndTheViewerShowsNoEarlierHours) {
    Projekt_oeffnen("Beispiel Propan Gewerbekaelte.prj");
    Berechnen();
    ASSERT_EQ(form.LeistZ.Caption(), "4.07");
    Meldungen();
    Zeigen(form.Q0);
    testing_ui::TypeInto(form.Q0, "30");
    {
        const Voller_Datentraeger voll(4096);
        Zeigen(form.Rechbutt_l);
        Berechnen();
    }

    const std::vector<std::string> meldungen = Meldungen();
    ASSERT_EQ(meldungen.size(), 1u) << testing::PrintToString(meldungen);
    EXPECT_EQ(meldungen[0].rfind("Die Datei konnte nicht gespeichert werden:\r\n" + daten.path() + "/ERG_TEMP.DAT", 0),
              0u)
        << meldungen[0];
    for (const ui::Label* feld : {&form.LeistZ, &form.Kaelte_P, &form.BetrKo, &form.co2consum})
        EXPECT_EQ(feld->Caption(), "") << feld->Name();
    EXPECT_FALSE(form.Ergebnisse_anzeigen());
}

// O.K. on a full disk would end the program without the plant: the form stays open with it as typed, nothing is
// left changed, and the message names the files and why, and what the user can do. With room again, O.K. keeps it.
class FullDiskExitTest : public LanguageSession {};

TEST_P(FullDiskExitTest, OKThatCannotKeepThePlantLeavesTheFormOpenWithIt) {
    Projekt_oeffnen(GetParam().projekt);
    Meldungen();
    Zeigen(form.Q0);
    testing_ui::TypeInto(form.Q0, "31");
    const std::string vorher = testing_files::State(daten.path());
    {
        const Voller_Datentraeger voll(0);
        Zeigen(form.Abbrechen_l);
        testing_ui::ClickOn(form.Abbrechen_l);
    }
    const std::vector<std::string> meldungen = Meldungen();
    ASSERT_EQ(meldungen.size(), 1u) << testing::PrintToString(meldungen);
    const std::string& text = meldungen[0];
    for (const std::string& teil :
         {De_En("Diese Dateien konnten nicht gespeichert werden:\r\n", "These files could not be saved:\r\n") +
              daten.path() + "/Temp_Sim.dat\r\n" + daten.path() + "/energk.dat\r\n\r\n" +
              De_En("Der Datenträger nimmt keine Daten mehr an", "The disk took no more data"),
          De_En("Das Programm wird nicht beendet: die Anlage steht wie eingegeben im Formular.",
                "The program does not end: the plant stays in the form as typed."),
          De_En("\"Projekt\" > \"Speichern unter\" in einem anderen Ordner", "\"Projekt\" > \"Save as\""),
          "\"" + shell::texte.Abbruch_Cap + "\""})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    EXPECT_FALSE(ui::EndRequested());
    EXPECT_TRUE(form.Window()->isVisible());
    EXPECT_EQ(form.Q0.Text(), "31");
    EXPECT_EQ(testing_files::State(daten.path()), vorher);

    Zeigen(form.Abbrechen_l);
    testing_ui::ClickOn(form.Abbrechen_l);
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_TRUE(ui::EndRequested());
    EXPECT_NE(testing_files::ReadBytes(daten / "Temp_Sim.dat").find("\"31\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(GermanAndEnglish, FullDiskExitTest,
                         Beide_Sprachen("Beispiel Propan Gewerbekaelte.prj", "Sample propane commercial refrigeration.prj"),
                         Sprachname);

}  // namespace
}  // namespace inputform_test
