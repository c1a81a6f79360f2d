/*
 * Tests reading the settings file kparam.dat into the program-wide kparam and writing it back.
 * kparam_Kopf_lesen reads only the head, kparam_lesen reads the whole file, and kparam_schreib
 * writes it. Each test runs in a fresh ShellTestFolder, which resets program-wide values and
 * records every message box in folder.boxen, so a test can count what the user was told. The cases
 * cover carried and normalised items, defaults for wrong, missing or out-of-range items, a
 * language that cannot be loaded, and files that must not be overwritten after a failed read or
 * save.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/files/file_io.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/yield.h"
#include "shell/language_texts.h"
#include "shell/settings.h"
#include "shell/text_handover.h"
#include "shell/startup.h"
#include "shell_test_folder.h"

namespace shell {


namespace {

// The folder is made before each test body runs, so every test starts with reset program values
// and an empty boxen.
struct SettingsTest : ::testing::Test {
    ShellTestFolder folder;
};

// The settings file with items 1 to 14, item 13 and 14 as given.
void Erste_Zeile(const ShellTestFolder& f, const std::string& item13, const std::string& item14) {
    // Items 1 to 12 are fixed, item 13 is quoted and item 14 is bare; for example "D:" and "0" end
    // the line with ,"D:",0.
    f.Datei("kparam.dat", {R"("","/alt","","GER","EUR","Arial","",0,"","","",0,")" + item13 + "\"," + item14});
}

TEST_F(SettingsTest, ReadingAndWritingAgainNormalisesTheCarriedItems) {
    // These captions make up the default list that replaces item 27 when the file is written, so
    // the expected text below can be spelled out.
    texte.Caption_298 = "Kühlstelle";
    texte.Caption_20 = "Licht";
    texte.Caption_297 = "Tür";
    texte.Caption_6 = "Abtauung";
    texte.Caption_292 = "Heizung";
    texte.Caption_294 = "Magnetventil";
    texte.ExpVentil_Cap = "Expansionsventil";
    texte.Caption_293 = "Alarm";
    folder.Datei("kparam.dat",
                 {R"("x","/alter/Ordner","y","NDL","CHF","Courier","Muster GmbH",3,"t9","t10","t11",1,"D:",5)",
                  R"(7,40.5,"3,5","t18","/projekte",1,"t21",2)",
                  R"("/bilder/logo.jpg","2","1","14","alte Liste","A4","2","9.9")"});
    kparam_lesen();
    kparam_schreib();

    const std::string liste = "Kühlstelle Licht Tür§$%§$%12§$%§$%"
                              "Abtauung Heizung§$%1§$%230 V§$%NYM-J 2 x 1§$%"
                              "Magnetventil Expansionsventil§$%1§$%230 V§$%NYM-J 2 x 1§$%"
                              "Alarm Heizung§$%2§$%0 V§$%NYM-J 2 x 1§$%";
    // Item 1 is written empty and item 2 names the test folder. Item 17's "3,5" comes back as "
    // 3.5", item 24's "2" as " 2", item 27 as the caption list, and item 30 as "10.01.1".
    const std::string erwartet =
        R"("",")" + folder.path() + R"(","","NDL","CHF","Courier","Muster GmbH",3,"t9","t10","t11",1,"D:",5)" "\r\n"
        R"(7,40.5," 3.5","t18","/projekte",1,"t21",2)" "\r\n"
        R"("/bilder/logo.jpg"," 2","1","14",")" + liste + R"(","A4","2","10.01.1")" "\r\n";
    // The file is read back through AnsiToUtf8 because the caption list holds umlauts.
    EXPECT_EQ(rt::AnsiToUtf8(testing_files::ReadBytes(folder / "kparam.dat")), erwartet);
    // The data folder is the folder the test runs in, not the "/alter/Ordner" read from item 2.
    EXPECT_EQ(files::Data_Folder(), folder.path());
}

TEST_F(SettingsTest, OnlyTheFullReadYieldsToPendingEvents) {
    int yields = 0;
    // The handler counts every yield; the previous handler is kept so it can be restored
    // afterwards.
    const rt::YieldHandler vorher = rt::SetYieldHandler([&] { ++yields; });
    Erste_Zeile(folder, "D:", "0");
    kparam_Kopf_lesen();
    EXPECT_EQ(yields, 0);
    kparam_lesen();
    EXPECT_EQ(yields, 1);
    // The restore is needed because otherwise later tests would call a handler that captures this
    // test's dead local.
    rt::SetYieldHandler(vorher);
}

TEST_F(SettingsTest, DriveItemFollowsItsRuleAfterReading) {
    const struct {
        const char* item13;
        const char* item14;
        const char* laufwerk;
    } faelle[] = {
        {"D:", "0", "D:"},     {"D:\\", "0", "D:\\"}, {"c:", "0", "C:\\"}, {"C:", "0", "C:\\"},
        {"0", "0", "C:\\"},    {"", "0", "C:\\"},     {"  E: ", "0", "E:"}, {"Laufwerk", "0", "C:\\"},
        {"D:", "77", ""},      {"Laufwerk", "77", ""},    {"Ü:\\", "0", "Ü:\\"},
    };
    // Item 14 "77" empties the drive whatever item 13 holds. Otherwise "c:", "0", "" and
    // "Laufwerk" become "C:\", "  E: " is trimmed to "E:", and "Ü:\" is kept.
    for (const auto& fall : faelle) {
        // kparam is cleared so that no case inherits the drive read by the one before.
        kparam = {};
        Erste_Zeile(folder, fall.item13, fall.item14);
        kparam_lesen();
        EXPECT_EQ(kparam.KP_Laufwerk, fall.laufwerk) << fall.item13 << " / " << fall.item14;
    }
}

// Item 17 "0" or "-1" falls back to 2.5, and " 2,25" reads as 2.25. A blank logo becomes
// qzsample.jpg beside item 2's folder, a blank font size becomes "12", and " 9 " becomes "9".
TEST_F(SettingsTest, ItemsWithDefaultsWhenReadOrEmpty) {
    // Items 15 to 30 after a first line of 14 items.
    const std::string zeile1 = R"("","/alt","","ENG","EUR","Arial","",0,"","","",0,"D:",0)";
    struct Fall {
        const char* zeilen23;
        double zahl17;
        const char* projekt;
        const char* logo;
        const char* font_size;
    };
    // An item 19 of exactly "C:\" is replaced by this path, while "c:\" is kept as written.
    const std::string cwd = folder.path();
    const Fall faelle[] = {
        {R"(0,35,"0","","C:\",0,"",0)" "\r\n" R"("   "," 1","","   ")", 2.5, "", "/alt/qzsample.jpg", "12"},
        {R"(0,35,"-1","","c:\",0,"",0)" "\r\n" R"("",""," 1 ","")", 2.5, "c:\\", "/alt/qzsample.jpg", "12"},
        {R"(0,35," 2,25","","/p",0,"",0)" "\r\n" R"("/l.jpg","",""," 9 ")", 2.25, "/p", "/l.jpg", "9"},
    };
    for (const Fall& fall : faelle) {
        kparam = {};
        folder.Datei("kparam.dat", {zeile1, fall.zeilen23});
        kparam_lesen();
        EXPECT_DOUBLE_EQ(kparam.KP_Zahl17, fall.zahl17);
        EXPECT_EQ(kparam.Proj_Folder, *fall.projekt ? std::string(fall.projekt) : cwd);
        EXPECT_EQ(kparam.Logo_Pfad, fall.logo);
        EXPECT_EQ(kparam.Font_Size, fall.font_size);
        // Item 24 is 1 whether it reads " 1", " 1 " or is empty.
        EXPECT_EQ(kparam.KP_Wert24, 1);
        EXPECT_EQ(kparam.Druck_Lage, 1);
    }
}

// The file has a single line of 24 items. Item 22 gives design 1, and the absent items 25 to 30
// take their defaults, item 27 included.
TEST_F(SettingsTest, InstallersOneLineFileLacksItems25To30) {
    folder.Datei("kparam.dat",
                 {R"("","/inst","","ENG","EUR","Arial","Firma",0,"","","",0,"C:\",0,0,35," 2.5","","C:\",0,"",1,""," 1")"});
    kparam_lesen();
    EXPECT_EQ(kparam.Sprache, "ENG");
    EXPECT_EQ(kparam.Nutzer_Name, "Firma");
    EXPECT_EQ(kparam.Design_Nr, 1);
    EXPECT_EQ(kparam.Logo_Pfad, "/inst/qzsample.jpg");
    EXPECT_EQ(kparam.Datum_Format, "");
    EXPECT_EQ(kparam.Font_Size, "12");
    EXPECT_EQ(kparam.Papier_Format, "");
    EXPECT_EQ(kparam.Druck_Lage, 1);
    EXPECT_EQ(kparam.Prog_Version, "10.01.1");
    EXPECT_EQ(kparam.KP_Liste27, kparam_Liste_Standard());
}

// Without any kparam.dat, both reads leave every item at its default.
TEST_F(SettingsTest, NoFileGivesTheDefaults) {
    kparam_Kopf_lesen();
    kparam_lesen();
    EXPECT_EQ(kparam.Sprache, "GER");
    EXPECT_EQ(kparam.Waehrung, "EUR");
    EXPECT_EQ(kparam.Druck_Font, "Arial");
    EXPECT_EQ(kparam.KP_Laufwerk, "C:\\");
    EXPECT_EQ(kparam.KP_Wert16, 35);
    EXPECT_EQ(kparam.KP_Zahl17, 2.5);
    EXPECT_EQ(kparam.Proj_Folder, folder.path());
    EXPECT_EQ(kparam.Logo_Pfad, folder / "qzsample.jpg");
    EXPECT_EQ(kparam.Font_Size, "12");
    EXPECT_EQ(kparam.Druck_Lage, 1);
    EXPECT_EQ(kparam.Design_Nr, 0);
}

// "ÄÖ" and "Öl" are two characters but four bytes once converted to UTF-8. Both count as too
// short, so the language becomes GER and the font Arial.
TEST_F(SettingsTest, ShortTextsAreCountedInCharacters) {
    folder.Datei("kparam.dat", {R"("","/alt","","ÄÖ","","Öl","Name")"});
    kparam_Kopf_lesen();
    EXPECT_EQ(kparam.Sprache, "GER");
    EXPECT_EQ(kparam.Druck_Font, "Arial");
    kparam_lesen();
    EXPECT_EQ(kparam.Sprache, "GER");
}

TEST_F(SettingsTest, ShortLanguageCodeIsGermanInBothReads) {
    for (const char* sprache : {"DE", ""}) {
        folder.Datei("kparam.dat", {R"("","/alt","",")" + std::string(sprache) + R"(","","A","Name")"});
        kparam = {};
        kparam_Kopf_lesen();
        EXPECT_EQ(kparam.Sprache, "GER");
        // The language texts in use follow the replaced code as well.
        EXPECT_EQ(shell::KM_Sprachtexte_jetzt().Sprache, "GER");
        EXPECT_EQ(kparam.Druck_Font, "Arial");
        // The short code is put back so that kparam_lesen is tested on its own, not merely keeping
        // the head read's GER.
        kparam.Sprache = sprache;
        kparam_lesen();
        EXPECT_EQ(kparam.Sprache, "GER");
        EXPECT_EQ(shell::KM_Sprachtexte_jetzt().Sprache, "GER");  // the refrigerant refusal reads GER.dat as well
        EXPECT_EQ(kparam.Waehrung, "EUR");
    }
}

TEST_F(SettingsTest, TheDefaultLogoLiesInTheDataFolderAndOutlivesAStartExitStart) {
    // These are the shipped kparam.dat and qzsample.jpg, plus the German language files.
    testing_files::CopyDataFiles(folder.path(), {"kparam.dat", "qzsample.jpg"});
    testing_files::CopyLanguageFiles(folder.path(), "GER");
    kparam_Kopf_lesen();
    kparam_lesen();
    EXPECT_EQ(kparam.Logo_Pfad, folder / "qzsample.jpg");
    EXPECT_TRUE(testing_files::Exists(files::ResolveExisting(kparam.Logo_Pfad)));
    // The first round writes the logo path as read; the second writes it emptied. After each
    // rereading, the logo is the data folder's qzsample.jpg.
    for (const bool logo_geleert : {false, true}) {  // the start screen's exit, the input form's exit
        if (logo_geleert) kparam.Logo_Pfad.clear();
        kparam_schreib();
        kparam = {};
        kparam_Kopf_lesen();
        kparam_lesen();
        EXPECT_EQ(kparam.Logo_Pfad, folder / "qzsample.jpg") << logo_geleert;
    }
    // No message box is shown along the way.
    EXPECT_TRUE(folder.boxen.empty());
}

TEST_F(SettingsTest, TheSaveFailureSpeaksTheUsersLanguage) {
    for (const char* sprache : {"ENG", "GER"}) testing_files::CopyLanguageFiles(folder.path(), sprache);
    // The heading, the reason and what the user can do, all in the user's language.
    const struct {
        const char* sprache;
        const char* text;
        const char* grund;
    } faelle[] = {
        {"ENG", "The file could not be saved",
         "Wendrasol may not write it (permission denied). Check the access rights of the file and its folder, or have "
         "your system administrator check them."},
        {"GER", "Die Datei konnte nicht gespeichert werden",
         "Wendrasol darf sie nicht schreiben (keine Berechtigung). Prüfen Sie die Zugriffsrechte der Datei und ihres "
         "Ordners, oder lassen Sie sie von Ihrem Systemverwalter prüfen."},
    };
    // One language per round; exactly one box per failed save, with the heading, the file's path
    // and the reason in that language.
    for (const auto& [sprache, text, grund] : faelle) {
        ::chmod((folder / "kparam.dat").c_str(), 0644);
        folder.Datei("kparam.dat", {R"("","","",")" + std::string(sprache) + R"(","EUR","Arial","")"});
        // einstellungsStand is cleared so that each round's start and read behave as a first one.
        einstellungsStand = {};
        folder.boxen.clear();
        Programm_Start();
        kparam_lesen();
        // Making the file read-only only after the read means just the save fails.
        testing_files::MakeReadOnly(folder / "kparam.dat");
        kparam_schreib();
        ASSERT_EQ(folder.boxen.size(), 1u) << sprache;
        EXPECT_EQ(folder.boxen[0].prompt, std::string(text) + ":\r\n" + folder / "kparam.dat" + "\r\n\r\n" + grund);
    }
}

TEST_F(SettingsTest, ALanguageThatCannotBeLoadedIsWrittenBackOnlyOnceItsFilesAreBack) {
    // Only GER gets every caption file; both languages get infoTXT with 66 entries, so ENG lacks
    // Caption.ENG and cannot be loaded.
    for (const char* sprache : {"GER", "ENG"}) {
        if (sprache == std::string("GER")) folder.Alle_Sprachdateien(sprache);
        folder.Sprachdatei("infoTXT", sprache, 66);
    }
    folder.Datei("kparam.dat", {R"("","","","ENG","EUR","Arial","")"});
    Programm_Start();
    kparam_lesen();
    EXPECT_EQ(kparam.Sprache, "GER");
    // Entry 21 of the German Caption file becomes the help caption.
    EXPECT_EQ(texte.Hilfe_Cap, Eintrag("Caption", "GER", 21));
    ASSERT_EQ(folder.boxen.size(), 1u);
    EXPECT_NE(folder.boxen[0].prompt.find("die Datei „Caption.ENG“ fehlt"), std::string::npos) << folder.boxen[0].prompt;
    const std::string kopf = "\"\",\"" + folder.path() + "\",\"\",\"";
    kparam_schreib();
    // rfind(..., 0) == 0 tests that the file starts with the head. While ENG cannot be loaded, GER
    // is written.
    EXPECT_EQ(testing_files::ReadBytes(folder / "kparam.dat").rfind(kopf + "GER\"", 0), 0u);
    folder.Alle_Sprachdateien("ENG");
    // Once ENG's files exist, the next write stores ENG again, so the language the user chose is
    // not lost. No further box is shown.
    kparam_schreib();
    EXPECT_EQ(testing_files::ReadBytes(folder / "kparam.dat").rfind(kopf + "ENG\"", 0), 0u);
    EXPECT_EQ(folder.boxen.size(), 1u);
}

TEST_F(SettingsTest, AnItemLeftOpenCostsNoSettingThatIsSaved) {
    // The fixture holds an item whose quote is never closed.
    const std::string fixture = testing_files::ReadBytes(std::string(WENDRASOL_FIXTURES_DIR) + "/shell/kparam_open_quote.dat");
    testing_files::WriteBytes(folder / "kparam.dat", fixture);
    texte.Caption_276 = "Die Datei enthält unlesbare Einträge";
    kparam_lesen();
    // Said at once, before any setting of the run is changed in vain.
    ASSERT_EQ(folder.boxen.size(), 1u);
    // The heading comes from Caption_276 and is followed by the file's path.
    EXPECT_EQ(folder.boxen[0].prompt, "Die Datei enthält unlesbare Einträge:\r\n" + folder / "kparam.dat");
    // The items up to the broken one are read as they stand, and nothing past its line is swallowed.
    EXPECT_EQ(kparam.Sprache, "ENG");
    EXPECT_EQ(kparam.Nutzer_Name, "Anna Berg Kältetechnik");
    EXPECT_EQ(kparam.KP_Wert15, 35);
    EXPECT_EQ(kparam.Dezimal_Modus, 0);  // its place now holds a text: it keeps its default
    EXPECT_EQ(kparam.Datum_Format, "");
    // The exit does not write the shifted items over the user's settings, and says nothing more.
    kparam_schreib();
    kparam_schreib();
    // Two writes leave the fixture byte for byte, and no second box is shown.
    EXPECT_EQ(testing_files::ReadBytes(folder / "kparam.dat"), fixture);
    EXPECT_EQ(folder.boxen.size(), 1u);
}

// Each case carries one item of the wrong kind or range, such as a word, 18O, 1e400 (beyond a
// double), 70000, or print head 5. The other items are still read: with decimal mode 2, design is
// still 1.
TEST_F(SettingsTest, AnItemOfTheWrongKindOrRangeKeepsItsDefault) {
    const std::string zeile1 = R"("","/alt","","ENG","EUR","Arial","",)";
    const struct Fall {
        const char* name;
        std::string datei;
        std::function<bool()> default_genommen;
    } faelle[] = {
        {"print head 5", zeile1 + R"(0,"","","",5,"D:",0)", [] { return kparam.PrintHead_Mode == 0; }},
        {"item 8 is a text", zeile1 + R"("x","","","",0,"D:",0)", [] { return kparam.KP_Wert8 == 0; }},
        {"item 15 is 18O", zeile1 + R"(0,"","","",0,"D:",0)" "\r\n" "18O,35", [] { return kparam.KP_Wert15 == 0; }},
        {"item 16 overflows", zeile1 + R"(0,"","","",0,"D:",0)" "\r\n" "0,1e400", [] { return kparam.KP_Wert16 == 35; }},
        {"item 17 is a word", zeile1 + R"(0,"","","",0,"D:",0)" "\r\n" R"(0,35,"abc")", [] { return kparam.KP_Zahl17 == 2.5; }},
        {"design 70000", zeile1 + R"(0,"","","",0,"D:",0)" "\r\n" R"(0,35," 2.5","","",0,"",70000)",
         [] { return kparam.Design_Nr == 0; }},
        {"decimal mode 2", zeile1 + R"(0,"","","",0,"D:",0)" "\r\n" R"(0,35," 2.5","","",2,"",1)",
         [] { return kparam.Dezimal_Modus == 0 && kparam.Design_Nr == 1; }},
        {"paper size 10.01.1",
         zeile1 + R"(0,"","","",0,"D:",0)" "\r\n" R"(0,35," 2.5","","",0,"",1)" "\r\n" R"("",""," 1","12","","10.01.1")",
         [] { return kparam.Papier_Format.empty() && kparam.Font_Size == "12"; }},
        {"date format 7 and font size abc",
         zeile1 + R"(0,"","","",0,"D:",0)" "\r\n" R"(0,35," 2.5","","",0,"",1)" "\r\n" R"(""," 1","7","abc")",
         [] { return kparam.Datum_Format.empty() && kparam.Font_Size == "12"; }},
        {"orientation 3",
         zeile1 + R"(0,"","","",0,"D:",0)" "\r\n" R"(0,35," 2.5","","",0,"",1)" "\r\n" R"(""," 1","","","","A4","3","")",
         [] { return kparam.Druck_Lage == 1 && kparam.Papier_Format == "A4"; }},
    };
    for (const Fall& fall : faelle) {
        kparam = {};
        folder.Datei("kparam.dat", {fall.datei});
        const std::string vorher = testing_files::ReadBytes(folder / "kparam.dat");
        kparam_lesen();
        EXPECT_TRUE(fall.default_genommen()) << fall.name;
        // Every case's file has fewer than three lines while a full write has three, so equal
        // bytes show the file was not rewritten.
        kparam_schreib();
        EXPECT_EQ(testing_files::ReadBytes(folder / "kparam.dat"), vorher) << fall.name;
    }
}

TEST_F(SettingsTest, ASettingsFileTooLargeToReadIsNotReplaced) {
    folder.Datei("kparam.dat", {R"("","/alt","","ENG")"});
    // The file is extended with zeros to one byte beyond the largest readable size.
    ASSERT_EQ(::truncate((folder / "kparam.dat").c_str(), files::kLargestFile + 1), 0);
    kparam_lesen();
    kparam_schreib();
    EXPECT_EQ(std::filesystem::file_size(folder / "kparam.dat"), static_cast<std::uintmax_t>(files::kLargestFile + 1));
    // The two boxes are one for the failed read and one for the refused save; the file keeps its
    // size.
    EXPECT_EQ(folder.boxen.size(), 2u);  // too large to read; not saved
}

TEST_F(SettingsTest, FileThatCannotBeWrittenStaysWholeAndIsReportedOnceInTheUsersLanguage) {
    folder.Datei("kparam.dat", {R"("","/alt","","GER")"});
    testing_files::MakeReadOnly(folder / "kparam.dat");
    // The language is set without any read, so the message uses saveFailed as given here.
    kparam.Sprache = "ENG";
    files::fileHelpers.messages.saveFailed = "The file could not be saved";
    kparam_schreib();
    // A second failing write leaves the file whole and adds no second box.
    kparam_schreib();
    EXPECT_EQ(testing_files::ReadBytes(folder / "kparam.dat"), "\"\",\"/alt\",\"\",\"GER\"\r\n");
    ASSERT_EQ(folder.boxen.size(), 1u);
    EXPECT_EQ(folder.boxen[0].prompt, "The file could not be saved:\r\n" + folder / "kparam.dat" + "\r\n\r\n"
                                      "Wendrasol may not write it (permission denied). Check the access rights of the "
                                      "file and its folder, or have your system administrator check them.");
}

}  // namespace

}  // namespace shell
