#include <gtest/gtest.h>

#include "platform/files/file_io.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/yield.h"
#include "refrigerant/refrigerant_state.h"
#include "shell/language_texts.h"
#include "shell/settings.h"
#include "shell_test_folder.h"

namespace shell {

using refrigerant::KM;

namespace {

struct SettingsTest : ::testing::Test {
    ShellTestFolder folder;
};

// The settings file with items 1 to 14, item 13 and 14 as given.
void Erste_Zeile(const ShellTestFolder& f, const std::string& item13, const std::string& item14) {
    f.Datei("kparam.dat", {R"("","/alt","","GER","EUR","Arial","",0,"","","",0,")" + item13 + "\"," + item14});
}

TEST_F(SettingsTest, ReadingAndWritingAgainNormalisesTheCarriedItems) {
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
    const std::string erwartet =
        R"("",")" + folder.path() + R"(","","NDL","CHF","Courier","Muster GmbH",3,"t9","t10","t11",1,"D:",5)" "\r\n"
        R"(7,40.5," 3.5","t18","/projekte",1,"t21",2)" "\r\n"
        R"("/bilder/logo.jpg"," 2","1","14",")" + liste + R"(","A4","2","10.01.1")" "\r\n";
    EXPECT_EQ(rt::AnsiToUtf8(testing_files::ReadBytes(folder / "kparam.dat")), erwartet);
    EXPECT_EQ(files::Data_Folder(), folder.path());
}

TEST_F(SettingsTest, OnlyTheFullReadYieldsToPendingEvents) {
    int yields = 0;
    const rt::YieldHandler vorher = rt::SetYieldHandler([&] { ++yields; });
    Erste_Zeile(folder, "D:", "0");
    kparam_Kopf_lesen();
    EXPECT_EQ(yields, 0);
    kparam_lesen();
    EXPECT_EQ(yields, 1);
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
    for (const auto& fall : faelle) {
        kparam = {};
        Erste_Zeile(folder, fall.item13, fall.item14);
        kparam_lesen();
        EXPECT_EQ(kparam.KP_Laufwerk, fall.laufwerk) << fall.item13 << " / " << fall.item14;
    }
}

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
    const std::string cwd = folder.path();
    const Fall faelle[] = {
        {R"(0,35,"0","","C:\",0,"",0)" "\r\n" R"("   "," 1","","   ")", 2.5, "", "/alt\\qzsample.jpg", ""},
        {R"(0,35,"-1","","c:\",0,"",0)" "\r\n" R"("",""," 1 ","")", 2.5, "c:\\", "/alt\\qzsample.jpg", "12"},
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
        EXPECT_EQ(kparam.KP_Wert24, 1);
        EXPECT_EQ(kparam.Druck_Lage, 1);
    }
}

TEST_F(SettingsTest, InstallersOneLineFileLacksItems25To30) {
    folder.Datei("kparam.dat",
                 {R"("","/inst","","ENG","EUR","Arial","Firma",0,"","","",0,"C:\",0,0,35," 2.5","","C:\",0,"",1,""," 1")"});
    kparam_lesen();
    EXPECT_EQ(kparam.Sprache, "ENG");
    EXPECT_EQ(kparam.Nutzer_Name, "Firma");
    EXPECT_EQ(kparam.Design_Nr, 1);
    EXPECT_EQ(kparam.Logo_Pfad, "/inst\\qzsample.jpg");
    EXPECT_EQ(kparam.Datum_Format, "");
    EXPECT_EQ(kparam.Font_Size, "12");
    EXPECT_EQ(kparam.Papier_Format, "");
    EXPECT_EQ(kparam.Druck_Lage, 1);
    EXPECT_EQ(kparam.Prog_Version, "10.01.1");
    EXPECT_EQ(kparam.KP_Liste27, kparam_Liste_Standard());
}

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
    EXPECT_EQ(kparam.Logo_Pfad, "\\qzsample.jpg");
    EXPECT_EQ(kparam.Font_Size, "12");
    EXPECT_EQ(kparam.Druck_Lage, 1);
    EXPECT_EQ(kparam.Design_Nr, 0);
}

TEST_F(SettingsTest, ShortTextsAreCountedInCharacters) {
    folder.Datei("kparam.dat", {R"("","/alt","","ÄÖ","","Öl","Name")"});
    kparam_Kopf_lesen();
    EXPECT_EQ(kparam.Sprache, "GER");
    EXPECT_EQ(kparam.Druck_Font, "Arial");
    kparam_lesen();
    EXPECT_EQ(kparam.Sprache, "ENG");
}

TEST_F(SettingsTest, ShortLanguageCodeIsGermanEarlyAndEnglishAfterTheFullRead) {
    folder.Datei("kparam.dat", {R"("","/alt","","DE","","A","Name")"});
    kparam_Kopf_lesen();
    EXPECT_EQ(kparam.Sprache, "GER");
    EXPECT_EQ(KM.Texte.Sprache, "GER");
    EXPECT_EQ(kparam.Druck_Font, "Arial");
    kparam.Sprache = "DE";
    kparam_lesen();
    EXPECT_EQ(kparam.Sprache, "ENG");
    EXPECT_EQ(KM.Texte.Sprache, "ENG");  // the refrigerant refusal now reads ENG.dat
    EXPECT_EQ(kparam.Waehrung, "EUR");
}

TEST_F(SettingsTest, FileThatCannotBeWrittenStaysWholeAndIsReportedOnce) {
    folder.Datei("kparam.dat", {R"("","/alt","","GER")"});
    testing_files::MakeReadOnly(folder / "kparam.dat");
    kparam.Sprache = "ENG";
    kparam_schreib();
    kparam_schreib();
    EXPECT_EQ(testing_files::ReadBytes(folder / "kparam.dat"), "\"\",\"/alt\",\"\",\"GER\"\r\n");
    ASSERT_EQ(folder.boxen.size(), 1u);
    EXPECT_NE(folder.boxen[0].prompt.find("kparam.dat"), std::string::npos);
}

}  // namespace

}  // namespace shell
