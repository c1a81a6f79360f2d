// An installation run from a small setup folder into a temporary install folder: shipped files are
// replaced, the user's files stay, links are not followed, and the file groups show their progress.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "recording_display.h"
#include "setup/file_groups.h"
#include "setup/install_copy.h"
#include "setup/install_run.h"
#include "temp_folder.h"

namespace setup {

namespace {

using testing_files::Exists;
using testing_files::ReadBytes;
using testing_files::WriteBytes;

struct InstallRunTest : ::testing::Test {
    InstallRunTest() {
        std::filesystem::create_directory(setup);
        std::filesystem::create_directory(outside);
        lauf = {setup, folder / "Wendrasol", folder / "install", ""};
    }
    testing_files::TempFolder folder;
    std::string setup = folder / "setup";
    std::string outside = folder / "outside";
    Installation lauf;
    Aufzeichnung anzeige;
};

TEST_F(InstallRunTest, ShippedFilesReplaceOldOnesAndUserFilesStay) {
    WriteBytes(setup + "/R22.DAT", "new table");
    WriteBytes(setup + "/logo.bmp", "picture");
    WriteBytes(setup + "/Caption.GER", "captions");
    WriteBytes(setup + "/SPEZBK.DAT", "shipped parameters");
    WriteBytes(setup + "/Sample.PRJ", "shipped sample");
    WriteBytes(setup + "/Armstd.rdm", "standards");
    WriteBytes(setup + "/kparam.dat", "\"\",\"\",\"\",\"GER\",\"EUR\",\"Arial\",\"\",0\r\n");
    WriteBytes(lauf.Programm, "program");
    ::chmod(lauf.Programm.c_str(), 0755);
    WriteBytes(outside + "/secret.dat", "outside");
    std::filesystem::create_symlink(outside + "/secret.dat", setup + "/link.dat");

    std::filesystem::create_directory(lauf.Ziel_Ordner);
    const std::string ziel = lauf.Ziel_Ordner;
    WriteBytes(ziel + "/r22.dat", "old table");
    WriteBytes(ziel + "/spezbk.dat", "user parameters");
    WriteBytes(ziel + "/Sample.prj", "user project");
    WriteBytes(ziel + "/kparam.dat", "user settings");
    WriteBytes(ziel + "/I300.dat", "stale");

    Dateien_Kopieren(lauf, anzeige);

    EXPECT_EQ(lauf.Daten_Ordner, ziel);
    EXPECT_EQ(ReadBytes(ziel + "/r22.dat"), "new table");
    EXPECT_FALSE(Exists(ziel + "/R22.DAT"));
    EXPECT_EQ(ReadBytes(ziel + "/logo.bmp"), "picture");
    EXPECT_EQ(ReadBytes(ziel + "/Caption.GER"), "captions");
    EXPECT_EQ(ReadBytes(ziel + "/Armstd.rdm"), "standards");
    EXPECT_EQ(ReadBytes(ziel + "/spezbk.dat"), "user parameters");
    EXPECT_EQ(ReadBytes(ziel + "/Sample.prj"), "user project");
    EXPECT_EQ(ReadBytes(ziel + "/kparam.dat"), "user settings");
    EXPECT_FALSE(Exists(ziel + "/I300.dat"));
    EXPECT_FALSE(Exists(ziel + "/link.dat"));
    EXPECT_EQ(ReadBytes(ziel + "/Wendrasol"), "program");
    struct stat st {};
    ASSERT_EQ(::stat((ziel + "/Wendrasol").c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IXUSR);

    ASSERT_FALSE(anzeige.prozente.empty());
    EXPECT_EQ(anzeige.prozente.front(), " 2 %");
    EXPECT_EQ(anzeige.prozente[46], " 94 %");
    EXPECT_EQ(anzeige.prozente.back(), " 100 %");
    EXPECT_DOUBLE_EQ(anzeige.gesamt.back(), 1.0);
    EXPECT_EQ(anzeige.seitenbilder.back(), "backg17.bmp");
    EXPECT_EQ(anzeige.schritte.back(), "");
}

TEST_F(InstallRunTest, AFirstInstallationCreatesTheFolderAndAMissingParentStopsNothing) {
    WriteBytes(setup + "/R22.DAT", "table");
    Dateien_Kopieren(lauf, anzeige);
    EXPECT_EQ(ReadBytes(lauf.Ziel_Ordner + "/R22.DAT"), "table");

    Installation tief = lauf;
    tief.Ziel_Ordner = folder / "missing/deeper";
    Aufzeichnung zweite;
    Dateien_Kopieren(tief, zweite);
    EXPECT_FALSE(Exists(folder / "missing"));
    EXPECT_EQ(zweite.prozente.back(), " 100 %");
}

TEST_F(InstallRunTest, AWriteProtectedTargetIsLoggedAndKept) {
    WriteBytes(setup + "/Caption.ENG", "new");
    std::filesystem::create_directory(lauf.Ziel_Ordner);
    lauf.Daten_Ordner = lauf.Ziel_Ordner;
    const std::string ziel = lauf.Ziel_Ordner + "/Caption.ENG";
    WriteBytes(ziel, "old");
    testing_files::MakeReadOnly(ziel);

    Gruppe_Kopieren(8, lauf.Ziel_Ordner, lauf, anzeige);

    EXPECT_EQ(ReadBytes(ziel), "old");
    ASSERT_EQ(anzeige.log.size(), 1u);
    EXPECT_EQ(anzeige.log[0], ziel + ":  File still write protected.");
}

TEST_F(InstallRunTest, AGroupShowsItsFilesTheActivityBarAndTheSlideshow) {
    lauf.Daten_Ordner = lauf.Ziel_Ordner;
    std::filesystem::create_directory(lauf.Ziel_Ordner);
    Gruppe_Kopieren(7, lauf.Ziel_Ordner, lauf, anzeige);
    EXPECT_EQ(anzeige.schritte, std::vector<std::string>{"In process : German"});
    EXPECT_TRUE(anzeige.aktivitaet.empty());
    EXPECT_EQ(anzeige.bildwechsel, 0);

    for (int i = 0; i < 51; ++i) WriteBytes(setup + "/t" + std::to_string(100 + i) + ".eng", "x");
    Aufzeichnung viele;
    Gruppe_Kopieren(8, lauf.Ziel_Ordner, lauf, viele);
    EXPECT_EQ(viele.bildwechsel, 3);
    ASSERT_EQ(viele.aktivitaet.size(), 51u);
    EXPECT_DOUBLE_EQ(viele.aktivitaet[0], 1 / 49.0);
    EXPECT_DOUBLE_EQ(viele.aktivitaet[49], 50 / 49.0);
    EXPECT_DOUBLE_EQ(viele.aktivitaet[50], 0.0);
    EXPECT_EQ(viele.schritte[1], "In process : English t100 -> " + lauf.Ziel_Ordner + "/t100");
    EXPECT_TRUE(Exists(lauf.Ziel_Ordner + "/t150.eng"));

    // Group 6 shows its side picture first; group 5 copies only the standards file.
    WriteBytes(setup + "/EXKP001N.RDM", "catalogue");
    Aufzeichnung sechs;
    Gruppe_Kopieren(6, lauf.Ziel_Ordner, lauf, sechs);
    Gruppe_Kopieren(5, lauf.Ziel_Ordner, lauf, sechs);
    EXPECT_EQ(sechs.seitenbilder, std::vector<std::string>{"backg02.bmp"});
    EXPECT_FALSE(Exists(lauf.Ziel_Ordner + "/EXKP001N.RDM"));
}

TEST(UserFiles, MatchTheFilesTheProgramChanges) {
    for (const char* name : {"kparam.dat", "KPARAM.DAT", "Temp_Sim.dat", "AC_CITY.DAT", "Profil12.prf", "katalg.lst",
                             "EXKP001N.RDM", "Armstd.rdm", "Anlage.PRJ", "SubAct.dat", "TalvOpt.dat"})
        EXPECT_TRUE(Nutzerdatei(name)) << name;
    for (const char* name : {"R22.DAT", "Caption.GER", "logo.bmp", "hxdata.dat", "Wendrasol"})
        EXPECT_FALSE(Nutzerdatei(name)) << name;
}

}  // namespace

}  // namespace setup
