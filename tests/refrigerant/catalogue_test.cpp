// The catalogue type codes and the catalogue list of a refrigerant.
#include "refrigerant/catalogue_list.h"
#include "refrigerant/catalogue_type.h"
#include "platform/files/file_io.h"
#include "message_recorder.h"
#include "table_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace refrigerant {

namespace {

class Catalogue : public TableFolder {
protected:
    std::string name_;  // the refrigerant whose list is built
    static std::string Lies(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A data file of 51 records whose record 51 starts with `feld1` and carries a mark in field 2.
    void Datendatei(const std::string& key, const std::string& feld1) {
        std::string satz51 = feld1 + std::string(40 - feld1.size(), ' ') + "MARKE";
        satz51.resize(570, 'x');
        Schreibe(key + "N.rdm", std::string(50 * 570, 'd') + satz51);
    }
    // An index file of 18 records "T1" to "T18", each padded with blanks to 128 bytes; record 1 may be given.
    void Indexdatei(const std::string& key, const std::string& satz1 = "") {
        std::string inhalt = satz1.empty() ? Indexsatz("T1") : satz1;
        for (int n = 2; n <= 18; ++n) inhalt += Indexsatz("T" + std::to_string(n));
        Schreibe(key + "I.rdm", inhalt);
    }
    // The catalogue list of a plain catalogue scan: a catalogue typed by its key, one typed by its
    // record 51, then the untyped ZZVERDA, then one that the scan never reaches.
    void Katalogliste() {
        Schreibe("katalg.lst",
                 "\"EXPANEX Expansionsventile\",\"Ventile\"\r\n\"KAT0001\",\"Kataloge\"\r\n"
                 "\"ZZVERDA Verdampfer\",\"Verdampfer\"\r\n\"ZZZZZZZ\",\"nie gelesen\"\r\n");
        Datendatei("EXPANEX", "");
        Datendatei("KAT0001", "2");
        Datendatei("ZZVERDA", "");
        Datendatei("ZZZZZZZ", "");
    }
    static std::string Zeile(const std::string& text, int k) {
        return "\"ZZVERDAN.rdm\",\"" + text + "\"," + std::to_string(66 * (k - 1) + 2) + "\r\n";
    }
    static std::string Indexsatz(const std::string& text) { return text + std::string(128 - text.size(), ' '); }
    static std::string Satz51(const std::string& datei) { return Lies(datei).substr(50 * 570, 570); }
};

TEST_F(Catalogue, SlotsOfTheIndexRecords) {
    const int slot[19] = {1, 6, 5, 7, 8, 2, 11, 13, 15, 9, 4, 1, 10, 3, 12, 14, 16, 17, 18};
    for (int16_t n = 0; n <= 19; ++n)
        for (int16_t teilung : {2000, 0}) {
            SCOPED_TRACE(n);
            EXPECT_EQ(Katalog_Platz(n, teilung), n <= 18 ? slot[n] : 1);
        }
}

TEST_F(Catalogue, TypeDerivedFromTheKeyIsWrittenIntoRecord51) {
    const struct {
        const char* key;
        int16_t typ;
    } faelle[] = {{"ABCDEex", 1}, {"KAXXXEX", 1}, {"ABCDEKP", 2}, {"ABCDEvd", 3}, {"ABCDEKD", 4},
                  {"ABCDEMV", 7}, {"kaXXXXX", 5}, {"ABCDEFG", 0}, {"EX", 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.key);
        Datendatei(f.key, "");
        EXPECT_EQ(Katalog_Typ(f.key), f.typ);
        const std::string satz = Satz51(std::string(f.key) + "N.rdm");
        EXPECT_EQ(satz.substr(0, 40), std::to_string(f.typ) + std::string(39, ' '));
        EXPECT_EQ(satz.substr(40, 5), "MARKE");
        EXPECT_EQ(satz.substr(45), std::string(525, 'x'));
    }
}

TEST_F(Catalogue, StoredTypeDigitWinsAndLeavesTheFileAlone) {
    Datendatei("ABCDEEX", "3");
    const std::string vorher = Lies("ABCDEEXN.rdm");
    EXPECT_EQ(Katalog_Typ("ABCDEEX"), 3);
    EXPECT_EQ(Lies("ABCDEEXN.rdm"), vorher);
}

TEST_F(Catalogue, ShortDataFileGrowsToRecord51) {
    Schreibe("ABCDEKPN.rdm", "");
    EXPECT_EQ(Katalog_Typ("ABCDEKP"), 2);
    const std::string inhalt = Lies("ABCDEKPN.rdm");
    ASSERT_EQ(inhalt.size(), 51u * 570);
    EXPECT_EQ(inhalt.substr(50 * 570, 41), "2" + std::string(39, ' ') + '\0');
}

TEST_F(Catalogue, ANulInTheCatalogueListReachesNoOtherFile) {
    // Without the check the key "GER\0abc" opened "GERN.rdm" up to its NUL, that is "GER", and wrote
    // record 51 into it.
    Schreibe("GER", "unrelated");
    Schreibe("katalg.lst", std::string("\"GER\0abc\",\"Liste\"\r\n", 19));
    name_ = "R290";
    Katalog_Liste(name_);
    EXPECT_EQ(Lies("GER"), "unrelated");
}

TEST_F(Catalogue, MissingOrOutsideDataFileIsNeitherCreatedNorWritten) {
    EXPECT_EQ(Katalog_Typ("ABCDEKD"), 4);
    EXPECT_FALSE(std::filesystem::exists("ABCDEKDN.rdm"));

    // A key with a folder in it never reaches a file, even one that exists there.
    std::filesystem::create_directory("sub");
    Datendatei("sub/AKD", "");
    const std::string vorher = Lies("sub/AKDN.rdm");
    EXPECT_EQ(Katalog_Typ("sub/AKD"), 4);
    EXPECT_EQ(Lies("sub/AKDN.rdm"), vorher);
}

TEST_F(Catalogue, ListOfTheFirstUntypedCatalogueInSlotOrder) {
    Katalogliste();
    const std::string unerreicht = Lies("ZZZZZZZN.rdm");
    // Record 1 holds DOS letters, a double quote and a NUL byte.
    std::string satz1 = "T1\x84\"\xE1\xF8";
    satz1 += std::string(127 - satz1.size(), ' ') + '\0';
    Indexdatei("ZZVERDA", satz1);
    name_ = "R600a";

    Katalog_Liste(name_);

    std::string erwartet;
    const int reihenfolge[18] = {11, 5, 13, 10, 2, 1, 3, 4, 9, 12, 6, 14, 7, 15, 8, 16, 17, 18};
    for (int k = 1; k <= 18; ++k) {
        const int n = reihenfolge[k - 1];
        const std::string text = n == 1 ? "T1\xE4''\xDF\xB0" + std::string(121, ' ') : Indexsatz("T" + std::to_string(n));
        erwartet += Zeile(text, k);
    }
    EXPECT_EQ(Lies("R600A.LST"), erwartet);
    EXPECT_EQ(Satz51("EXPANEXN.rdm").substr(0, 2), "1 ");
    EXPECT_EQ(Satz51("ZZVERDAN.rdm").substr(0, 2), "0 ");
    EXPECT_EQ(Lies("ZZZZZZZN.rdm"), unerreicht);
}

TEST_F(Catalogue, ExistingListIsLeftAsItIs) {
    Katalogliste();
    Indexdatei("ZZVERDA");
    Schreibe("R290.LST", "x");
    const std::string vorher = Lies("ZZVERDAN.rdm");
    name_ = "R290";
    Katalog_Liste(name_);
    EXPECT_EQ(Lies("R290.LST"), "x");
    EXPECT_EQ(Lies("ZZVERDAN.rdm"), vorher);
}

TEST_F(Catalogue, ListFileNamedByTheRefrigerantInCapitals) {
    Katalogliste();
    Indexdatei("ZZVERDA");
    for (const auto& [name, datei] : {std::pair{"r600a", "R600A.LST"}, {"R290 ", "R290 .LST"}}) {
        SCOPED_TRACE(name);
        name_ = name;
        Katalog_Liste(name_);
        EXPECT_EQ(Lies(datei).substr(0, 64), Zeile(Indexsatz("T11"), 1).substr(0, 64));
    }
}

TEST_F(Catalogue, NoRefrigerantNameMakesNoList) {
    Katalogliste();
    Indexdatei("ZZVERDA");
    for (const char* name : {"", "   "}) {
        name_ = name;
        Katalog_Liste(name_);
    }
    EXPECT_FALSE(std::filesystem::exists(".LST"));
    EXPECT_FALSE(std::filesystem::exists("   .LST"));
}

TEST_F(Catalogue, AListThatCannotBeWrittenIsReported) {
    Katalogliste();
    Indexdatei("ZZVERDA");
    Schreibe("R290.LST", "");
    testing_files::MakeReadOnly("R290.LST");
    MessageRecorder meldungen;
    name_ = "R290";
    Katalog_Liste(name_);
    EXPECT_EQ(Lies("R290.LST"), "");
    ASSERT_EQ(meldungen.texts.size(), 1u);
    EXPECT_EQ(meldungen.texts[0], "The file could not be saved:\r\n" + files::Data_Folder() +
                                      "/R290.LST\r\n\r\nWendrasol may not write it (permission denied). Check the "
                                      "access rights of the file and its folder, or have your system administrator "
                                      "check them.");
}

TEST_F(Catalogue, NameWithAFolderWritesNoList) {
    Katalogliste();
    Indexdatei("ZZVERDA");
    std::filesystem::create_directory("sub");
    name_ = "sub/R290";
    Katalog_Liste(name_);
    EXPECT_TRUE(std::filesystem::is_empty("sub"));
}

TEST_F(Catalogue, ScanEndsAtTheEndOfTheCatalogueList) {
    name_ = "R290";
    Katalog_Liste(name_);  // no katalg.lst at all
    EXPECT_FALSE(std::filesystem::exists("R290.LST"));

    // Only typed catalogues and no closing record: nothing to list.
    Schreibe("katalg.lst", "\"EXPANEX\",\"Ventile\"\r\n\"KAT0001\",\"Kataloge\"\r\n\"VERDIKP\"");
    Datendatei("EXPANEX", "");
    Datendatei("KAT0001", "2");
    Katalog_Liste(name_);
    EXPECT_FALSE(std::filesystem::exists("R290.LST"));
}

TEST_F(Catalogue, MissingCatalogueFilesAreNotCreated) {
    Schreibe("katalg.lst", "\"ABCDEFG\",\"ohne Dateien\"\r\n");
    name_ = "R290";
    Katalog_Liste(name_);
    EXPECT_FALSE(std::filesystem::exists("ABCDEFGI.rdm"));
    EXPECT_FALSE(std::filesystem::exists("ABCDEFGN.rdm"));
    std::string erwartet;
    for (int k = 1; k <= 18; ++k) erwartet += "\"ABCDEFGN.rdm\",\"\"," + std::to_string(66 * (k - 1) + 2) + "\r\n";
    EXPECT_EQ(Lies("R290.LST"), erwartet);
}

}  // namespace

}  // namespace refrigerant
