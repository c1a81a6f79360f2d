// The caption file of the other shipped language emptied and write-protected, as the start names it: a project or a
// working state written in that language is not read with its entries at their defaults, but refused naming the
// caption file, its folder and what restores it; the file stays byte for byte, and nothing is saved over it. Once the
// caption file is back as shipped, the project opens and computes its own figures. A German user with "Caption.ENG"
// damaged and an English user with "Caption.GER" damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "form_session.h"
#include "list_messages.h"
#include "platform/ui/application.h"
#include "project/forms/project_dialog.h"
#include "project/project_state.h"
#include "real_click.h"
#include "temp_folder.h"
#include "user_input.h"

namespace inputform_test {
namespace {

using testing_files::ReadBytes;

// The user's language with the other language's sample: a plant that gives 6.51 with the shipped lists.
struct Fall {
    const char* code;    // the user's language
    const char* andere;  // the code of the other language, whose caption file is damaged
    const char* fremdes_Projekt;
};

std::string Caption_der_anderen(const std::string& ordner, const Fall& fall) {
    return ordner + "/Caption." + fall.andere;
}

class DamagedCaptionFileTest : public FormSession, public ::testing::WithParamInterface<Fall> {
protected:
    // `arbeitsstand`: the other language's sample is the working state the start reads.
    explicit DamagedCaptionFileTest(bool arbeitsstand = false)
        : FormSession(GetParam().code, [arbeitsstand](const std::string& ordner) {
              const std::string caption = Caption_der_anderen(ordner, GetParam());
              testing_files::WriteBytes(caption, "");
              testing_files::MakeReadOnly(caption);
              if (!arbeitsstand) return;
              const std::string beispiel = testing_files::ShippedBytes(GetParam().fremdes_Projekt);
              testing_files::WriteBytes(ordner + "/" + project::Autosave_Datei,
                                        beispiel.substr(beispiel.find('\n') + 1));
          }) {}

    static bool Deutsch() { return std::string(GetParam().code) == "GER"; }

    // The caption file, its folder and what restores it, as the calculation names a damaged list.
    std::string Liste() const {
        return Liste_beschaedigt(std::string("Caption.") + GetParam().andere, daten.path(), Deutsch());
    }

    // The remedy the message names: the file made writable and put back as shipped.
    void Wiederherstellen() {
        const std::string caption = Caption_der_anderen(daten.path(), GetParam());
        std::filesystem::permissions(caption, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        testing_files::WriteBytes(caption, testing_files::ShippedBytes("Caption." + std::string(GetParam().andere)));
    }

    // The project dialog's O.K. on a file of the data folder, whether or not it opens.
    void Oeffnen_versuchen(const std::string& datei) {
        bei["ProjLaden"] = [datei](ui::Form& f) {
            testing_ui::TypeAndEnter(static_cast<project::ProjLaden&>(f).ProNam, datei);
        };
        form.ProjLad.Action()->trigger();
        bei.erase("ProjLaden");
        Fenster();
    }
};

TEST_P(DamagedCaptionFileTest, AProjectOfThatLanguageIsRefusedNamingTheCaptionFileAndComputesOnceItIsRestored) {
    const std::string datei = GetParam().fremdes_Projekt;
    const std::string projekt = ReadBytes(daten / datei);
    Meldungen();
    const plant::Anlage vorher = form.Anlage_lesen();
    Oeffnen_versuchen(datei);
    EXPECT_EQ(Meldungen(),
              std::vector<std::string>{Projekt_nicht_geoeffnet(daten / datei, Deutsch()) + "\r\n\r\n" + Liste()});
    EXPECT_TRUE(form.Anlage_lesen() == vorher);
    EXPECT_EQ(project::projekt.Proj_Datei, "");

    // Neither Save nor O.K. writes over anything.
    const std::string ordner = testing_files::State(daten.path());
    form.ProjSpeich.Action()->trigger();
    Zeigen(form.Abbrechen_l);
    testing_ui::ClickOn(form.Abbrechen_l);
    const std::vector<std::string> meldungen = Meldungen();
    ASSERT_EQ(meldungen.size(), 2u) << testing::PrintToString(meldungen);
    for (const std::string& meldung : meldungen) EXPECT_TRUE(meldung.ends_with("\r\n\r\n" + Liste())) << meldung;
    EXPECT_FALSE(ui::EndRequested());
    EXPECT_EQ(testing_files::State(daten.path()), ordner);
    EXPECT_EQ(ReadBytes(daten / datei), projekt);

    Wiederherstellen();
    Projekt_oeffnen(datei);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{});
    Zeigen(form.Rechbutt_l);
    Berechnen();
    EXPECT_EQ(form.LeistZ.Caption(), "6.51");
    EXPECT_EQ(ReadBytes(daten / datei), projekt);
}

// The working state the start reads, written in the other language.
class DamagedCaptionFileAtStartTest : public DamagedCaptionFileTest {
protected:
    DamagedCaptionFileAtStartTest() : DamagedCaptionFileTest(true) {}
};

TEST_P(DamagedCaptionFileAtStartTest, TheWorkingStateOfThatLanguageIsNotLoadedAndStaysForTheNextStart) {
    const std::string autosave = ReadBytes(daten / project::Autosave_Datei);
    const std::vector<std::string> meldungen = Meldungen();
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back(), Arbeitsstand_nicht_geladen(Deutsch()) + "\r\n\r\n" + Liste());
    EXPECT_EQ(form.Q0.Text(), "");
    Zeigen(form.Command3D2_l);
    testing_ui::ClickOn(form.Command3D2_l);
    EXPECT_TRUE(ui::EndRequested());
    ui::ResetEnd();
    EXPECT_EQ(ReadBytes(daten / project::Autosave_Datei), autosave);
}

const auto kFaelle = ::testing::Values(
    Fall{"GER", "ENG", "Sample ammonia brine process cooling.prj"},
    Fall{"ENG", "GER", "Beispiel Ammoniak Sole Prozesskaelte.prj"});

std::string Name(const ::testing::TestParamInfo<Fall>& info) { return info.param.code; }

INSTANTIATE_TEST_SUITE_P(GermanAndEnglish, DamagedCaptionFileTest, kFaelle, Name);
INSTANTIATE_TEST_SUITE_P(GermanAndEnglish, DamagedCaptionFileAtStartTest, kFaelle, Name);

}  // namespace
}  // namespace inputform_test
