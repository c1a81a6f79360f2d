/*
 * Tests the design default files. SubAct.dat is rebuilt from the standards file Armstd.rdm when it
 * is missing or empty, and is kept otherwise. The pressure settings TalvOpt.dat and the energy
 * defaults enerAct.dat are read item by item, with defaults filling the gaps. Each file also has a
 * writer, whose bytes are read back from the test folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/design_defaults.h"
#include "shell_test_folder.h"

namespace shell {

namespace {

using testing_files::Exists;
using testing_files::ReadBytes;
using testing_files::WriteBytes;

struct DefaultsTest : ::testing::Test {
    ShellTestFolder folder;
    void Kopie(const std::string& quelle, const std::string& name) {
        std::filesystem::copy_file(quelle, folder / name);
    }
};

// A file of quoted items, one a line.
std::string Zeilen(std::initializer_list<const char*> items) {
    std::string bytes;
    for (const char* item : items) bytes += std::string("\"") + item + "\"\r\n";
    return bytes;
}

const std::string kFixture = std::string(WENDRASOL_FIXTURES_DIR) + "/shell/Armstd.rdm";
const std::string kShippedSubAct = std::string(WENDRASOL_DATA_DIR) + "/SubAct.dat";

TEST_F(DefaultsTest, MissingOrEmptyDesignFileIsRebuiltFromTheStandardsFile) {
    Kopie(kFixture, "Armstd.rdm");
    // The items the fixture's standard records give. Positive values carry a leading space and the
    // negative one its minus sign, as number text prints them.
    const std::string erwartet = Zeilen({" .5", " 0", " 3", " 4.5", " 1", " 2", " 3", "-1", " 15", " .75", " 20"});
    SubAct_pruef();
    EXPECT_EQ(ReadBytes(folder / "SubAct.dat"), erwartet);

    WriteBytes(folder / "SubAct.dat", "");
    SubAct_pruef();
    EXPECT_EQ(ReadBytes(folder / "SubAct.dat"), erwartet);

    // Any non-empty content is left as it stands, even a single item.
    WriteBytes(folder / "SubAct.dat", "\"9\"\r\n");
    SubAct_pruef();
    EXPECT_EQ(ReadBytes(folder / "SubAct.dat"), "\"9\"\r\n");
}

TEST_F(DefaultsTest, RebuildWithoutStandardsFileGivesTheShippedDesignValues) {
    SubAct_pruef();
    EXPECT_FALSE(Exists(folder / "Armstd.rdm"));
    EXPECT_EQ(ReadBytes(folder / "SubAct.dat"), ReadBytes(kShippedSubAct));

    std::filesystem::remove(folder / "SubAct.dat");
    Kopie(std::string(WENDRASOL_DATA_DIR) + "/Armstd.rdm", "Armstd.rdm");
    SubAct_pruef();
    EXPECT_EQ(ReadBytes(folder / "SubAct.dat"), ReadBytes(kShippedSubAct));
}

TEST_F(DefaultsTest, ShortStandardsFileGivesDesignValuesForTheRecordsItLacks) {
    // The fixture is cut to its first 30 records of 128 bytes each. The first four items match the
    // full file's, and the rest come out with other values for what the cut records lack.
    WriteBytes(folder / "Armstd.rdm", ReadBytes(kFixture).substr(0, 30 * 128));
    const SubAct_Texte zeilen = SubAct_lesen();
    const SubAct_Texte erwartet = {" .5", " 0", " 3", " 4.5", " .5", " 1", " .5", " 10", " 12", " .8", " .5"};
    EXPECT_EQ(zeilen, erwartet);
}

TEST_F(DefaultsTest, DesignFileReadsItemsWhateverTheLineStructure) {
    // Commas and line ends both separate items, a quoted comma stays inside its item, and items
    // past the end read as empty.
    WriteBytes(folder / "SubAct.dat", "1,\"2,5\",3\r\n4");
    const SubAct_Texte zeilen = SubAct_lesen();
    EXPECT_EQ(zeilen[1], "2,5");
    EXPECT_EQ(zeilen[3], "4");
    EXPECT_EQ(zeilen[4], "");
}

TEST_F(DefaultsTest, PressureSettingsTakeTheirDefaultsItemByItem) {
    EXPECT_EQ(TalvOpt_lesen(), (TalvOpt_Texte{"7", "3", "1", "1"}));
    // A blank item and the missing fourth item take their defaults, 7 and 1. The given "0" is kept
    // and the spaces around "2,5" are trimmed.
    WriteBytes(folder / "TalvOpt.dat", Zeilen({"   ", "0", " 2,5 "}));
    EXPECT_EQ(TalvOpt_lesen(), (TalvOpt_Texte{"7", "0", "2,5", "1"}));
    // In the numeric view the comma in "2,5" is read as a decimal point.
    EXPECT_EQ(TalvOpt_Werte(), (std::array<double, 4>{7, 0, 2.5, 1}));
    TalvOpt_schreib({"6", "3", "1,5", "1"});
    EXPECT_EQ(ReadBytes(folder / "TalvOpt.dat"), Zeilen({"6", "3", "1,5", "1"}));
}

TEST_F(DefaultsTest, EnergyDefaultsAreCreatedFromTheEnergyDataFile) {
    // Only four items reach enerAct.dat, each with a leading space, so "0,5" becomes " .5" and "x"
    // is dropped.
    WriteBytes(folder / "energk.dat", "\"4000\",\"0,5\",\".25\",\"7\",\"x\"\r\n");
    EnerAct_pruef();
    EXPECT_EQ(ReadBytes(folder / "enerAct.dat"), "\" 4000\",\" .5\",\" .25\",\" 7\"\r\n");
    // The fifth item is not in enerAct.dat and reads as its default ".6".
    EXPECT_EQ(EnerAct_lesen(), (EnerAct_Texte{" 4000", " .5", " .25", " 7", ".6"}));

    // Once a file has been written, EnerAct_pruef does not replace it.
    EnerAct_schreib({"3000", "1", ".3", "2", ".4"});
    EnerAct_pruef();
    EXPECT_EQ(EnerAct_lesen(), (EnerAct_Texte{"3000", "1", ".3", "2", ".4"}));

    std::filesystem::remove(folder / "enerAct.dat");
    std::filesystem::remove(folder / "energk.dat");
    EnerAct_pruef();
    // With neither file present, four empty items are written.
    EXPECT_EQ(ReadBytes(folder / "enerAct.dat"), "\"\",\"\",\"\",\"\"\r\n");
}

}  // namespace

}  // namespace shell
