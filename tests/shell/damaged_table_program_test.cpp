// The program started as a real process in a data folder that is no user's own (an installation's), a person at
// its screen pressing the calculate button: a table, a list or the design standards there that are not as shipped are
// named at start in German and English and refused by the calculation, in the language of the settings, naming the
// file, the folder and what restores it; a logo that cannot be shown is named at start.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "program_in_folder_fixture.h"

namespace {

using testing_files::ReadBytes;
using testing_files::ShippedBytes;
using testing_files::WriteBytes;

struct DamagedTableProgramTest : testing_program::ProgramInFolderTest {};

TEST_F(DamagedTableProgramTest, ATableCutShortIsRefusedInEnglishUnderEnglishSettings) {
    std::string einstellungen = ReadBytes(daten + "/kparam.dat");
    einstellungen.replace(einstellungen.find("\"GER\""), 5, "\"ENG\"");
    WriteBytes(daten + "/kparam.dat", einstellungen);
    // The English propane sample as the working state the form opens with.
    const std::string beispiel = ShippedBytes("Sample propane commercial refrigeration.prj");
    WriteBytes(daten + "/Temp_Sim.dat", beispiel.substr(beispiel.find('\n') + 1));
    const std::string tabelle = ShippedBytes("PROPAN.DAT");
    WriteBytes(daten + "/PROPAN.DAT", tabelle.substr(0, tabelle.size() / 2));

    testing_program::Start start = Start_in(daten, "damaged_table_english");
    start.umgebung["WENDRASOL_TEST_PRESS"] = "Projektdaten/Rechbutt_l";
    const testing_program::Lauf lauf = testing_program::Starten(start);

    EXPECT_EQ(lauf.status, 0);
    // The start names it in both languages, the press refuses in the language of the settings.
    ASSERT_EQ(lauf.Meldungen().size(), 2u) << testing::PrintToString(lauf.Meldungen());
    EXPECT_TRUE(testing_program::Enthaelt(lauf.Meldungen()[0], "In the data folder " + daten + " the file \"PROPAN.DAT\" "
                                                               "shipped with Wendrasol is damaged"))
        << lauf.Meldungen()[0];
    EXPECT_EQ(lauf.Meldungen()[1], "The property table PROPAN.DAT of the refrigerant R290 in the data folder " + daten +
                                       " is damaged: its content is not the one shipped with Wendrasol. Wendrasol "
                                       "does not calculate with it. Installing Wendrasol again restores it.");
    EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});
}

// A German list with two lines swapped (same size, same line count) ran the propane sample's fans at the other
// control, 4.07 becoming 4.43 without a word; design values rebuilt from damaged standards were refused as if the
// design values themselves were damaged. The working state is not read through the damaged list: it is not loaded,
// and the message says so.
TEST_F(DamagedTableProgramTest, AListOrStandardsFileNotAsShippedIsNamedAtStartAndNoCalculationRunsOnIt) {
    const std::string beispiel = ShippedBytes("Beispiel Propan Gewerbekaelte.prj");
    const struct {
        const char* datei;
        std::function<void(const std::string&)> beschaedigen;
        const char* als;  // how the refusal begins to name it
    } faelle[] = {
        {"TalvCap.GER", [](const std::string& d) { WriteBytes(d + "/TalvCap.GER", testing_files::SwappedGermanList()); },
         "Die Textliste TalvCap.GER"},
        {"Armstd.rdm",
         [](const std::string& d) {
             // The evaporator superheat of record 23 read as 8 K; the design values made anew from it.
             std::string standards = ShippedBytes("Armstd.rdm");
             standards[22 * 128 + standards.substr(22 * 128, 5).find('6')] = '8';
             WriteBytes(d + "/Armstd.rdm", standards);
             std::filesystem::remove(d + "/SubAct.dat");
         },
         "Die Datei Armstd.rdm mit den Auslegungsstandards (aus ihr ist SubAct.dat gemacht)"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        std::filesystem::remove_all(daten);
        std::filesystem::create_directory(daten);
        testing_files::CopyDataFolder(daten);
        WriteBytes(daten + "/Temp_Sim.dat", beispiel.substr(beispiel.find('\n') + 1));
        fall.beschaedigen(daten);

        testing_program::Start start = Start_in(daten, std::string("damaged_") + fall.datei);
        start.umgebung["WENDRASOL_TEST_PRESS"] = "Projektdaten/Rechbutt_l";
        const testing_program::Lauf lauf = testing_program::Starten(start);

        EXPECT_EQ(lauf.status, 0);
        const bool liste = std::string(fall.datei) == "TalvCap.GER";
        ASSERT_EQ(lauf.Meldungen().size(), liste ? 3u : 2u) << testing::PrintToString(lauf.Meldungen());
        for (const std::string& teil :
             {"Im Datenordner " + daten + " ist die mit Wendrasol gelieferte Datei „" + fall.datei + "“ beschädigt: ihr "
              "Inhalt ist nicht der gelieferte. Eine neue Installation von Wendrasol stellt sie wieder her.\nMit einer "
              "beschädigten Tabelle oder Textliste rechnet Wendrasol nicht.",
              "In the data folder " + daten + " the file \"" + fall.datei + "\" shipped with Wendrasol is damaged: its "
              "content is not the one shipped. Installing Wendrasol again restores it.\nWendrasol does not calculate "
              "with a damaged table or list."})
            EXPECT_TRUE(testing_program::Enthaelt(lauf.Meldungen()[0], teil)) << teil << "\n" << lauf.Meldungen()[0];
        const std::string beschaedigt = std::string(fall.als) + " im Datenordner " + daten +
                                        " ist beschädigt: ihr Inhalt ist nicht der mit Wendrasol gelieferte. Mit ihr "
                                        "wird nicht gerechnet. Eine neue Installation von Wendrasol stellt sie wieder "
                                        "her.";
        if (liste) {
            EXPECT_EQ(lauf.Meldungen()[1], "Der Arbeitsstand, den das Programm beim letzten Beenden behalten hat, wird "
                                           "nicht geladen, solange eine Textliste des Programms nicht wie geliefert "
                                           "ist: seine Einträge werden in ihr nachgeschlagen. Er bleibt für den "
                                           "nächsten Start erhalten.\r\n\r\n" +
                                               beschaedigt);
        }
        EXPECT_EQ(lauf.Meldungen().back(), beschaedigt);
        // No annual course: nothing is calculated.
        EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});
    }
}

// In an installation for one user a damaged list the user had made write-protected was named with "installing again
// restores it", yet installing again keeps a write-protected file: the start and the calculation's refusal say to make
// it writable or delete it first, in German and English.
TEST_F(DamagedTableProgramTest, AWriteProtectedDamagedFileOfAnInstallationForOneUserIsNamedWithTheChmodClause) {
    // The program beside its data, as the installation for one user lays it out.
    std::filesystem::copy_file(WENDRASOL_PROGRAM, daten + "/Wendrasol");
    const std::string beispiel = ShippedBytes("Beispiel Propan Gewerbekaelte.prj");
    WriteBytes(daten + "/Temp_Sim.dat", beispiel.substr(beispiel.find('\n') + 1));
    WriteBytes(daten + "/TalvCap.GER", testing_files::SwappedGermanList());
    Als_Benutzer();
    ::chmod((daten + "/TalvCap.GER").c_str(), 0444);

    testing_program::Start start = Start_in(daten, "damaged_write_protected");
    start.programm = daten + "/Wendrasol";
    start.umgebung["WENDRASOL_TEST_PRESS"] = "Projektdaten/Rechbutt_l";
    const testing_program::Lauf lauf = testing_program::Starten(start);

    EXPECT_EQ(lauf.status, 0);
    // The start names the file, the working state is not loaded while the list is damaged, the calculation refuses.
    ASSERT_EQ(lauf.Meldungen().size(), 3u) << testing::PrintToString(lauf.Meldungen());
    const std::string deutsch = "Sie ist schreibgeschützt: machen Sie sie mit „chmod u+w“ beschreibbar oder löschen Sie "
                                "sie; danach stellt eine neue Installation von Wendrasol sie wieder her.",
                      englisch = "It is write-protected: make it writable with \"chmod u+w\" or delete it; then "
                                 "installing Wendrasol again restores it.";
    for (const std::string& teil : {"„TalvCap.GER“ beschädigt: ihr Inhalt ist nicht der gelieferte. " + deutsch,
                                    "\"TalvCap.GER\" shipped with Wendrasol is damaged: its content is not the one "
                                    "shipped. " + englisch})
        EXPECT_TRUE(testing_program::Enthaelt(lauf.Meldungen()[0], teil)) << teil << "\n" << lauf.Meldungen()[0];
    for (std::size_t i : {1, 2})
        EXPECT_TRUE(testing_program::Enthaelt(lauf.Meldungen()[i], "Mit ihr wird nicht gerechnet. " + deutsch))
            << lauf.Meldungen()[i];
    EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});
}

// A logo broken off on its way was drawn in part on every page head, and one emptied to 0 bytes or replaced by other
// bytes was drawn as nothing without a word: each is named at start with why, and no page shows it.
TEST_F(DamagedTableProgramTest, ALogoThatCannotBeShownIsNamedAtStartWithWhy) {
    const std::string logo = ShippedBytes("qzsample.jpg");
    const struct {
        const char* was;
        std::string inhalt;
        const char* deutsch;
        const char* englisch;
    } faelle[] = {
        {"cut short", logo.substr(0, logo.size() / 2), "ist unvollständig: die Datei ist abgeschnitten.",
         "is incomplete: the file is cut short."},
        {"emptied", "", "ist leer: die Datei hat 0 Bytes.", "is empty: the file has 0 bytes."},
        {"no picture", "Firmenlogo folgt", "lässt sich nicht lesen: die Datei ist kein Bild, das Wendrasol lesen kann.",
         "cannot be read: the file is no picture that Wendrasol can read."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        WriteBytes(daten + "/qzsample.jpg", fall.inhalt);

        const testing_program::Lauf lauf = Starten(daten, std::string("logo_") + fall.was);

        EXPECT_EQ(lauf.status, 0);
        ASSERT_EQ(lauf.Meldungen().size(), 1u) << testing::PrintToString(lauf.Meldungen());
        for (const std::string& teil :
             {"Das Logo „" + daten + "/qzsample.jpg“, das die Seitenköpfe drucken, " + fall.deutsch,
              std::string("ersetzen oder in den Druckeinstellungen ein anderes Logo wählen."),
              "The logo \"" + daten + "/qzsample.jpg\" that the page heads print " + fall.englisch})
            EXPECT_TRUE(testing_program::Enthaelt(lauf.Meldungen()[0], teil)) << teil << "\n" << lauf.Meldungen()[0];
        EXPECT_EQ(lauf.Fenster(), std::vector<std::string>{"Projektdaten"});
    }
}

}  // namespace
