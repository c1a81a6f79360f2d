// Cancel ends the program without keeping the inputs of the run for the next start, as the refusal of O.K. says it
// does: the energy data stay as the start found them, whatever the run wrote into them, so that the plant kept by the
// last O.K. computes at its own price; and the heating comparison's fuel values are not written through a list that
// is not as shipped. Starts of the program one after the other in one data folder, in German and English.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "climate/forms/annual_course_dialog.h"
#include "dialogs/heat_recovery_file.h"
#include "project/forms/project_dialog.h"
#include "project_fixture.h"
#include "real_click.h"
#include "user_input.h"

namespace project_test {
namespace {

using inputform::Projektdaten;
using testing_files::ReadBytes;

constexpr const char* kEnergiedatei = "energk.dat";

// The language of the settings.
class CancelKeepsNothingTest : public ::testing::TestWithParam<const char*> {
protected:
    CancelKeepsNothingTest() {
        std::string kparam = ReadBytes(daten / "kparam.dat");
        kparam.replace(kparam.find("\"GER\""), 5, "\"" + std::string(GetParam()) + "\"");
        testing_files::WriteBytes(daten / "kparam.dat", kparam);
    }

    // A start of the program as a user starts it, `im_formular` on the input form, which it leaves by a way out. The
    // project dialog opens `zu_oeffnen`; the annual course is confirmed.
    void Starten(const std::function<void(Projektdaten&)>& im_formular) {
        Neu_beginnen(GetParam());
        EXPECT_TRUE(Programm_starten(modal, im_formular, [this](ui::Form& fenster) {
            if (auto* dialog = dynamic_cast<project::ProjLaden*>(&fenster)) {
                testing_ui::TypeAndEnter(dialog->ProNam, zu_oeffnen);
            } else if (auto* jahresgang = dynamic_cast<climate::JahresGang*>(&fenster)) {
                if (jahresgang->Loaded()) testing_ui::ClickOn(jahresgang->OKbutt_l);
            }
        }));
    }

    void Oeffnen(Projektdaten& f, const std::string& datei) {
        zu_oeffnen = datei;
        f.ProjLad.Action()->trigger();
    }

    static void Berechnen(Projektdaten& f) { testing_ui::ClickOn(f.Rechbutt_l); }

    static bool Deutsch() { return std::string(GetParam()) == "GER"; }
    // The ammonia sample of the language (price of electricity 0.20), and its propane sample (0.25).
    static std::string Ammoniak() {
        return Deutsch() ? "Beispiel Ammoniak Sole Prozesskaelte.prj" : "Sample ammonia brine process cooling.prj";
    }
    static std::string Propan() {
        return Deutsch() ? "Beispiel Propan Gewerbekaelte.prj" : "Sample propane commercial refrigeration.prj";
    }

    testing_files::TempDataFolder daten;
    ModalRecorder modal;
    std::string zu_oeffnen;
};

TEST_P(CancelKeepsNothingTest, ThePlantKeptComputesAtItsOwnPriceAfterAnotherProjectWasLeftWithCancel) {
    // A first start leaves no energy data behind when it is cancelled, even after a calculation wrote them.
    Starten([&](Projektdaten& f) {
        Oeffnen(f, Propan());
        Berechnen(f);
        EXPECT_EQ(f.LeistZ.Caption(), "4.07");
        testing_ui::ClickOn(f.Command3D2_l);
    });
    EXPECT_FALSE(testing_files::Exists(daten / kEnergiedatei));

    Starten([&](Projektdaten& f) {
        Oeffnen(f, Ammoniak());
        testing_ui::ClickOn(f.Abbrechen_l);
    });
    const std::string energiedaten = ReadBytes(daten / kEnergiedatei);
    EXPECT_EQ(energiedaten.substr(0, 7), "0,0,.2,");

    // Another plant opened and calculated at its own price, then cancelled; the window's close box alike.
    for (const bool schliessen : {false, true}) {
        SCOPED_TRACE(schliessen ? "close box" : "cancel");
        Starten([&](Projektdaten& f) {
            Oeffnen(f, Propan());
            EXPECT_DOUBLE_EQ(f.Anlage_lesen().EnergKost.Zahl(), 0.25);
            Berechnen(f);
            EXPECT_EQ(f.LeistZ.Caption(), "4.07");
            if (schliessen)
                f.Window()->close();
            else
                testing_ui::ClickOn(f.Command3D2_l);
        });
        EXPECT_EQ(ReadBytes(daten / kEnergiedatei), energiedaten);
    }

    Starten([&](Projektdaten& f) {
        EXPECT_DOUBLE_EQ(f.Anlage_lesen().EnergKost.Zahl(), 0.2);
        Berechnen(f);
        EXPECT_EQ(f.LeistZ.Caption(), "6.51");
        EXPECT_EQ(f.BetrKo.Caption(), "86069");
        testing_ui::ClickOn(f.Command3D2_l);
    });
    EXPECT_TRUE(modal.boxen.empty()) << modal.boxen.front().prompt;
}

// A program that ends neither by O.K. nor by cancel (killed, logged out, shut down) after another project was
// calculated or saved leaves that project's price in the energy data; the plant kept brings its own from the working
// state, and the file back to it.
TEST_P(CancelKeepsNothingTest, ThePlantKeptComputesAtItsOwnPriceAfterAnEndThatWasNeitherOKNorCancel) {
    Starten([&](Projektdaten& f) {
        Oeffnen(f, Ammoniak());
        testing_ui::ClickOn(f.Abbrechen_l);
    });
    const std::string eigene = ReadBytes(daten / kEnergiedatei);
    ASSERT_EQ(eigene, "0,0,.2,0,.38\r\n");
    for (const bool speichern : {false, true}) {
        SCOPED_TRACE(speichern ? "saved" : "calculated");
        // The energy data as that run left them when it was ended.
        std::string hinterlassen;
        Starten([&](Projektdaten& f) {
            Oeffnen(f, Propan());
            if (speichern)
                f.ProjSpeich.Action()->trigger();
            else
                Berechnen(f);
            hinterlassen = ReadBytes(daten / kEnergiedatei);
            testing_ui::ClickOn(f.Command3D2_l);
        });
        ASSERT_EQ(hinterlassen, "0,0,.25,0,.38\r\n");
        testing_files::WriteBytes(daten / kEnergiedatei, hinterlassen);

        Starten([&](Projektdaten& f) {
            EXPECT_EQ(f.EnergKost.Text(), Deutsch() ? ",2" : "0.2");
            EXPECT_EQ(ReadBytes(daten / kEnergiedatei), eigene);
            Berechnen(f);
            EXPECT_EQ(f.LeistZ.Caption(), "6.51");
            EXPECT_EQ(f.BetrKo.Caption(), "86069");
            testing_ui::ClickOn(f.Command3D2_l);
        });
        EXPECT_EQ(ReadBytes(daten / kEnergiedatei), eigene);
    }
    EXPECT_TRUE(modal.boxen.empty()) << modal.boxen.front().prompt;
}

// Cancel writes nothing: what the run wrote itself stays (its hourly results, a project it saved), and every file stays
// as before the cancel; the energy data, which the run's calculation, save and Enter in the price box wrote, as the
// start left them. The heating comparison's parameters keep the free-cooling fans of the plant kept (5 kW), not the
// propane sample's blank.
TEST_P(CancelKeepsNothingTest, CancelLeavesEveryFileAsItWas) {
    Starten([&](Projektdaten& f) {
        Oeffnen(f, Ammoniak());
        testing_ui::ClickOn(f.Abbrechen_l);
    });
    const std::map<std::string, std::string> beim_Start = Dateien(daten.path());
    std::map<std::string, std::string> vor_Abbruch;
    Starten([&](Projektdaten& f) {
        Oeffnen(f, Propan());
        EXPECT_EQ(f.Pel_freeCool.Text(), "");
        Berechnen(f);
        f.ProjSpeich.Action()->trigger();
        testing_ui::TypeAndEnter(f.EnergKost, Deutsch() ? "0,3" : "0.3");
        vor_Abbruch = Dateien(daten.path());
        testing_ui::ClickOn(f.Command3D2_l);
    });
    const std::map<std::string, std::string> danach = Dateien(daten.path());
    EXPECT_EQ(Geaendert(vor_Abbruch, danach), std::set<std::string>{kEnergiedatei});
    EXPECT_EQ(danach.at(kEnergiedatei), beim_Start.at(kEnergiedatei));
    EXPECT_EQ(danach.at(dialogs::SPEZBK_Datei), beim_Start.at(dialogs::SPEZBK_Datei));
    EXPECT_EQ(dialogs::SPEZBK_Items(27)[26], "5");
    EXPECT_EQ(danach.at("kparam.dat"), beim_Start.at("kparam.dat"));
    EXPECT_TRUE(modal.boxen.empty()) << modal.boxen.front().prompt;
}

// The fuel lines of the heating comparison's list swapped: cancel, which O.K. offers while a list is not as shipped,
// leaves the heat-recovery parameters as they were, instead of writing gas's values under the fuel the file names,
// which the year would value the recovered heat with once the list is repaired.
TEST_P(CancelKeepsNothingTest, CancelWritesNoHeatRecoveryParametersThroughADamagedList) {
    const std::string liste = daten / ("HEATCAP." + std::string(GetParam()));
    const std::string geliefert = ReadBytes(liste);
    const auto beschaedigen = [&] {
        const std::string oel = Deutsch() ? "\"Heiz\xF6l\"\r\n" : "\"Heating oil\"\r\n";  // as the list holds it
        const std::size_t stelle = geliefert.find(oel);
        ASSERT_NE(stelle, std::string::npos);
        const std::size_t gas_ende = geliefert.find("\r\n", stelle + oel.size()) + 2;
        testing_files::WriteBytes(liste, geliefert.substr(0, stelle) +
                                             geliefert.substr(stelle + oel.size(), gas_ende - stelle - oel.size()) +
                                             oel + geliefert.substr(gas_ende));
        testing_files::MakeReadOnly(liste);
    };
    // The remedy the start names: the list made writable and put back as shipped.
    const auto wiederherstellen = [&] {
        std::filesystem::permissions(liste, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        testing_files::WriteBytes(liste, geliefert);
    };
    const auto abbrechen = [&](Projektdaten& f) {
        modal.boxen.clear();
        testing_ui::ClickOn(f.Command3D2_l);
    };

    // A first start makes no parameters of defaults through the damaged list.
    beschaedigen();
    Starten(abbrechen);
    EXPECT_FALSE(testing_files::Exists(daten / dialogs::SPEZBK_Datei));

    wiederherstellen();
    Starten([&](Projektdaten& f) {
        Oeffnen(f, Ammoniak());
        testing_ui::ClickOn(f.Abbrechen_l);
    });
    const std::string parameter = ReadBytes(daten / dialogs::SPEZBK_Datei);
    const std::string energiedaten = ReadBytes(daten / kEnergiedatei);

    beschaedigen();
    Starten(abbrechen);
    EXPECT_TRUE(modal.boxen.empty()) << modal.boxen.front().prompt;
    EXPECT_EQ(ReadBytes(daten / dialogs::SPEZBK_Datei), parameter);
    EXPECT_EQ(ReadBytes(daten / kEnergiedatei), energiedaten);

    // The plant kept saves what heat recovery saves with its own fuel.
    wiederherstellen();
    Starten([&](Projektdaten& f) {
        Berechnen(f);
        EXPECT_EQ(f.WRGspar.Caption(), "5176.69");
        EXPECT_EQ(f.WRgCO2.Caption(), "25.036");
        testing_ui::ClickOn(f.Command3D2_l);
    });
}

INSTANTIATE_TEST_SUITE_P(GermanAndEnglish, CancelKeepsNothingTest, ::testing::Values("GER", "ENG"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace project_test
