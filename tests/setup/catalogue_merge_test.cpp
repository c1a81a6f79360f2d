// The catalogue list merge: installed records stay byte for byte, new keys of the setup list are
// appended, and the catalogues' data files are installed.
#include <gtest/gtest.h>

#include <filesystem>

#include "recording_display.h"
#include "setup/catalogue_merge.h"
#include "setup/file_groups.h"
#include "temp_folder.h"

namespace setup {

namespace {

using testing_files::Exists;
using testing_files::ReadBytes;
using testing_files::WriteBytes;

struct CatalogueMergeTest : ::testing::Test {
    CatalogueMergeTest() {
        std::filesystem::create_directory(setup);
        std::filesystem::create_directory(daten);
    }
    // The whole catalogue step around the list group, as the installation run does it.
    void Installieren() {
        Katalog_Mischen_vorbereiten(daten);
        Gruppe_Kopieren(4, daten, lauf, anzeige);
        Katalog_Mischen(lauf, anzeige, balken);
    }
    testing_files::TempFolder folder;
    std::string setup = folder / "setup";
    std::string daten = folder / "install";
    Installation lauf{setup, "", daten, daten};
    Aufzeichnung anzeige;
    Aktivitaetsbalken balken;
};

TEST(CatalogueKey, FirstSevenCharactersInCapitalsThenTrimmed) {
    EXPECT_EQ(Katalog_Schluessel("exkp001"), "EXKP001");
    EXPECT_EQ(Katalog_Schluessel("EXKP001 extended"), "EXKP001");
    EXPECT_EQ(Katalog_Schluessel(" EXKP001"), "EXKP00");
    EXPECT_EQ(Katalog_Schluessel("vdä  "), "VDÄ");
    EXPECT_EQ(Katalog_Schluessel(""), "");
}

TEST_F(CatalogueMergeTest, InstalledRecordsStayAndNewKeysAreAppended) {
    const std::string installiert = "\"KPALPHA\",\"old A\"\r\n\"kpbeta1\",\"old B\"\r\n";
    WriteBytes(daten + "/katalg.lst", installiert);
    WriteBytes(setup + "/Katalg.lst",
               "\"KPBETA1x\",\"new B\"\r\n\"KPGAMMA\",\"C\"\r\n\"KPDELTA\",\"D1\"\r\n\"kpdelta\",\"D2\"\r\n");
    for (const char* name : {"KPBETA1xN.RDM", "KPBETA1xI.RDM", "KPGAMMAN.RDM", "KPGAMMAI.RDM"})
        WriteBytes(setup + "/" + name, std::string("new ") + name);
    WriteBytes(daten + "/KPALPHAN.RDM", "A's data");
    WriteBytes(daten + "/KPBETA1xN.RDM", "user B data");

    Installieren();

    EXPECT_EQ(ReadBytes(daten + "/Katalg.lst"),
              installiert + "\"KPGAMMA\",\"C\"\r\n\"KPDELTA\",\"D1\"\r\n\"kpdelta\",\"D2\"\r\n");
    EXPECT_FALSE(Exists(daten + "/katalg.lst"));
    EXPECT_FALSE(Exists(daten + "/temp.lst"));
    EXPECT_EQ(ReadBytes(daten + "/KPALPHAN.RDM"), "A's data");
    EXPECT_EQ(ReadBytes(daten + "/KPBETA1xN.RDM"), "user B data");
    EXPECT_EQ(ReadBytes(daten + "/KPBETA1xI.RDM"), "new KPBETA1xI.RDM");
    EXPECT_EQ(ReadBytes(daten + "/KPGAMMAN.RDM"), "new KPGAMMAN.RDM");
    EXPECT_EQ(anzeige.seitenbilder, std::vector<std::string>{"backg06.bmp"});
    // Four records counted twice: the last copy step stands at 4 / 8 x 23 = 11.5, rounded to 12.
    EXPECT_EQ(anzeige.prozente.back(), " 39 %");
    EXPECT_DOUBLE_EQ(anzeige.gesamt.back(), 60 / 99.0);
    EXPECT_EQ(anzeige.schritte.back(), "Creating : kpdeltaN.RDM");

    // A second run appends nothing.
    const std::string nach_erstem = ReadBytes(daten + "/Katalg.lst");
    Installieren();
    EXPECT_EQ(ReadBytes(daten + "/Katalg.lst"), nach_erstem);
}

TEST_F(CatalogueMergeTest, AFirstInstallationRewritesTheSetupListRecordByRecord) {
    WriteBytes(setup + "/Katalg.lst", "\"KPALPHA\" , \"A\"\n\"KPBETA1\",\"B\"");
    Installieren();
    EXPECT_EQ(ReadBytes(daten + "/Katalg.lst"), "\"KPALPHA\",\"A\"\r\n\"KPBETA1\",\"B\"\r\n");
}

TEST_F(CatalogueMergeTest, AShortInstalledListHoldsNoKeysButStaysAtTheHead) {
    WriteBytes(daten + "/katalg.lst", "\"KPA\",\"\"\n");
    WriteBytes(setup + "/Katalg.lst", "\"KPA\",\"again\"\r\n");
    Installieren();
    EXPECT_EQ(ReadBytes(daten + "/Katalg.lst"), "\"KPA\",\"\"\n\"KPA\",\"again\"\r\n");
}

TEST_F(CatalogueMergeTest, AnEmptySetupListLeavesTheInstalledListAndTheWorkFile) {
    const std::string installiert = "\"KPALPHA\",\"old A\"\r\n";
    WriteBytes(daten + "/katalg.lst", installiert);
    WriteBytes(setup + "/Katalg.lst", "");
    Installieren();
    EXPECT_EQ(ReadBytes(daten + "/Katalg.lst"), installiert);
    EXPECT_EQ(ReadBytes(daten + "/temp.lst"), installiert);
}

TEST_F(CatalogueMergeTest, CatalogueNamesThatAreNoBareNamesCopyNothing) {
    std::filesystem::create_directory(setup + "/sub");
    std::filesystem::create_directory(daten + "/sub");
    WriteBytes(setup + "/sub/XN.RDM", "nested");
    WriteBytes(setup + "/Katalg.lst", "\"sub/X\",\"nested\"\r\n");
    Installieren();
    EXPECT_FALSE(Exists(daten + "/sub/XN.RDM"));
    EXPECT_EQ(ReadBytes(daten + "/Katalg.lst"), "\"sub/X\",\"nested\"\r\n");
}

}  // namespace

}  // namespace setup
