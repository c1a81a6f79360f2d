// The list of shipped files with their checksums, as the build makes it: the digest agrees with the standard's
// worked examples and with the build's for every file of data/, and a changed byte is told.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/sha256.h"
#include "platform/files/shipped_files.h"
#include "temp_folder.h"

namespace {

using files::Lieferstand;

TEST(Sha256, GivesTheWorkedExamplesOfTheStandard) {
    // One block, the padding that needs a second block, and several blocks.
    EXPECT_EQ(files::Sha256_hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(files::Sha256_hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(files::Sha256_hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(files::Sha256_hex(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(ShippedFiles, EveryFileOfTheDataFolderIsListedAsShippedAndAChangedByteIsTold) {
    std::size_t dateien = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(WENDRASOL_DATA_DIR)) {
        const std::string name = eintrag.path().filename().string();
        if (name == "README.md") continue;
        ++dateien;
        EXPECT_EQ(files::Lieferstand_in(WENDRASOL_DATA_DIR, name), Lieferstand::Wie_geliefert) << name;
    }
    EXPECT_EQ(files::Lieferliste().size(), dateien);

    testing_files::TempFolder ordner;
    testing_files::WriteBytes(ordner / "propan.dat", testing_files::DamagedPropaneTable());
    EXPECT_EQ(files::Lieferstand_in(ordner.path(), "PROPAN.DAT"), Lieferstand::Abweichend);
    EXPECT_EQ(files::Lieferstand_in(ordner.path(), "R22.DAT"), Lieferstand::Fehlt);
    EXPECT_FALSE(files::Wie_geliefert("Anlage.prj", ""));
}

// What is checked by its content: every shipped file that no window edits and no user replaces on purpose; not the
// user's files, nor the logo the user replaces with the firm's own, nor a file that was not shipped.
TEST(ShippedFiles, EveryShippedFileButTheUsersFilesAndTheLogoIsCheckedByItsContent) {
    for (const char* name : {"TalvCap.GER", "caption.eng", "HXCapt.GER", "GER.dat", "Helvarin.ENG", "brcap.bmp",
                             "QZ_Back01.jpg", "headline.bmp", "PROPAN.DAT", "Armstd.rdm", "SubAct.dat", "iceCube.bmp"})
        EXPECT_TRUE(files::Inhaltsgeprueft(name)) << name;
    for (const char* name : {"qzsample.jpg", "kparam.dat", "TalvOpt.dat", "Beispiel Propan Gewerbekaelte.prj",
                             "Mein Projekt.prj", "SPEZBK.DAT", "Extra.GER"})
        EXPECT_FALSE(files::Inhaltsgeprueft(name)) << name;
}

// The content is read once for each state of the file and the answer kept: a file changed in place, even to the same
// size and with its modification time set back, or replaced by another, is read again.
TEST(ShippedFiles, AFileThatChangesIsCheckedAgain) {
    testing_files::TempFolder ordner;
    const std::string datei = ordner / "PROPAN.DAT";
    const std::string gut = testing_files::ShippedBytes("PROPAN.DAT");
    testing_files::WriteBytes(datei, gut);
    EXPECT_EQ(files::Lieferstand_in(ordner.path(), "PROPAN.DAT"), Lieferstand::Wie_geliefert);
    EXPECT_EQ(files::Lieferstand_in(ordner.path(), "PROPAN.DAT"), Lieferstand::Wie_geliefert);

    // One bit flipped in place; the modification time put back as it was.
    const auto zeit = std::filesystem::last_write_time(datei);
    std::string kaputt = gut;
    kaputt[kaputt.size() / 2] ^= 0x01;
    {
        std::fstream f(datei, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(kaputt.size() / 2));
        f.put(kaputt[kaputt.size() / 2]);
    }
    std::filesystem::last_write_time(datei, zeit);
    EXPECT_EQ(std::filesystem::file_size(datei), gut.size());
    EXPECT_EQ(files::Lieferstand_in(ordner.path(), "PROPAN.DAT"), Lieferstand::Abweichend);

    // Replaced by a sound copy: another file in its place.
    testing_files::WriteBytes(ordner / "neu", gut);
    std::filesystem::rename(ordner / "neu", datei);
    EXPECT_EQ(files::Lieferstand_in(ordner.path(), "PROPAN.DAT"), Lieferstand::Wie_geliefert);
    std::filesystem::remove(datei);
    EXPECT_EQ(files::Lieferstand_in(ordner.path(), "PROPAN.DAT"), Lieferstand::Fehlt);
}

}  // namespace
