// The start's look at the shipped files of its folder: every damaged one the program reads is named once, those that
// the same restores together, the first few by name and the rest counted; not the installer's own pictures, nor a file
// the start named already, and a picture the form then cannot load is not named a second time.
#include <gtest/gtest.h>

#include <string>

#include "message_recorder.h"
#include "platform/runtime/state_reset.h"
#include "shell/data_folder_start.h"
#include "shell/shipped_file_check.h"
#include "temp_folder.h"

namespace shell {

namespace {

bool Enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

TEST(ShippedFileCheck, DamagedFilesAreNamedOnceGroupedByWhatRestoresThem) {
    rt::ResetProgramState();
    testing_files::TempDataFolder ordner;
    const std::string damaged[] = {"AirCoCap.GER", "Caption.GER", "DrawCap.GER", "GER.dat", "HEATCAP.GER", "HXCapt.GER",
                                   "PEDcap.GER",  "QZ_Bk00.jpg", "SoleCapt.GER", "TalvCap.GER"};
    for (const std::string& name : damaged) testing_files::WriteBytes(ordner / name, "damaged");
    // The installer's own picture, which the program never reads, and a file the start has named.
    testing_files::WriteBytes(ordner / "iceCube.bmp", "damaged");
    testing_files::WriteBytes(ordner / "VerbCapt.GER", "damaged");
    Beim_Start_gemeldet_vermerken("VerbCapt.GER");

    MessageRecorder boxen;
    Beschaedigte_Lieferdateien_melden(ordner.path());
    Datei_fehlt_melden("QZ_Bk00.jpg");

    ASSERT_EQ(boxen.texts.size(), 1u);
    const std::string& text = boxen.texts[0];
    for (const std::string& teil :
         {"Im Datenordner " + ordner.path() + " sind diese mit Wendrasol gelieferten Dateien beschädigt",
          std::string("\nAirCoCap.GER, Caption.GER, DrawCap.GER, GER.dat, HEATCAP.GER, HXCapt.GER, PEDcap.GER, "
                      "QZ_Bk00.jpg und 2 weitere: Eine neue Installation von Wendrasol stellt sie wieder her."),
          std::string("\nMit einer beschädigten Tabelle oder Textliste rechnet Wendrasol nicht."),
          std::string("QZ_Bk00.jpg and 2 more: Installing Wendrasol again restores them.")})
        EXPECT_TRUE(Enthaelt(text, teil)) << teil << "\n" << text;
    for (const char* nicht : {"iceCube", "VerbCapt"}) EXPECT_FALSE(Enthaelt(text, nicht)) << text;
}

}  // namespace

}  // namespace shell
