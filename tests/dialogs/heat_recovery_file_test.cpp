// The heat-recovery parameter file: its defaults, the fields' round trip, short files and what the year
// simulation reads.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "dialogs/heat_recovery_file.h"
#include "dialogs/heat_recovery_tables.h"
#include "heat_recovery_texts.h"
#include "platform/runtime/cp1252.h"
#include "temp_folder.h"

namespace dialogs {

using shell::Caption_Texte;

namespace {

using testing_files::ReadBytes;
using testing_files::WriteBytes;

// Quoted items, one a line; an entry with a comma stands for a line of several items as written.
std::string Zeilen(std::initializer_list<std::string> zeilen) {
    // Each entry goes through rt::Utf8ToAnsi before it is compared, so "Heizöl" has the same bytes
    // as in the file, and each line ends in CR LF as the file's lines do.
    std::string bytes;
    for (const std::string& z : zeilen) bytes += rt::Utf8ToAnsi(z) + "\r\n";
    return bytes;
}

const std::string kZehnLeere = R"("","","","","","","","","","")";

// The functions take no path, yet SPEZBK.DAT turns up in `folder`, so each test works on its own
// fresh file; `t` holds the German list texts the tables match against.
struct HeatRecoveryFileTest : ::testing::Test {
    testing_files::TempFolder folder;
    Caption_Texte t = WRG_Listentexte();

    // Every item is filled, so the defaults step has nothing to repair. The comma in "5,5" is kept
    // as written, and the fuel is the second one, Erdgas.
    SPEZBK_Felder Beispiel() const {
        SPEZBK_Felder f;
        f.tWasser = "12";
        f.dt_WTenth = "5,5";
        f.DT_verfl = "4";
        f.WirkGK = "96";
        f.Verlust = "12";
        f.Preis = {".6", ".8", ".3", ".2"};
        f.Brennstoff = t.Brennst2_Txt;
        f.Kesseltyp = t.Stufe4_3;
        f.Bereitschaft = t.Stufe3_3;
        return f;
    }
};

TEST_F(HeatRecoveryFileTest, DefaultsAreWrittenWhenTheFileIsMissingOrEmpty) {
    // Defaults: items 4 and 24 name the first fuel, and items 5 to 7 are its price, heating value
    // and CO2 factor. The prices are .55 to .14, the boiler is the second type and the standby
    // class is the second class.
    const std::string erwartet =
        Zeilen({R"("15")", R"("6")", R"("6")", R"("Heizöl")", R"(".55")", R"("10.5")", R"("2.66")", R"("90")",
                R"("8")", kZehnLeere, R"(".55")", R"(".71")", R"(".26")", R"(".14")", R"("Heizöl")",
                R"("Standard")", R"("mittel")"});
    SPEZBK_Default(t);
    EXPECT_EQ(ReadBytes(folder / "SPEZBK.DAT"), erwartet);

    // An empty file gets the same full default contents as a missing one.
    WriteBytes(folder / "SPEZBK.DAT", "");
    SPEZBK_Default(t);
    EXPECT_EQ(ReadBytes(folder / "SPEZBK.DAT"), erwartet);

    // A file with every item filled stays as it is.
    ASSERT_TRUE(SPEZBK_Felder_schreiben(Beispiel(), t, std::string("1,5")));
    const std::string gefuellt = ReadBytes(folder / "SPEZBK.DAT");
    SPEZBK_Default(t);
    EXPECT_EQ(ReadBytes(folder / "SPEZBK.DAT"), gefuellt);
}

TEST_F(HeatRecoveryFileTest, EmptyNumberItemsAreRepairedWithTheDefaultsAndTheChoicesStay) {
    // Seventeen lines of empty items, as an exit wrote them from an empty copy: every number item gets its default,
    // items 5 to 7 those of the default fuel, since the file names none.
    std::string leer;
    for (int i = 0; i < 17; ++i) leer += "\"\"\r\n";
    WriteBytes(folder / "SPEZBK.DAT", leer);
    SPEZBK_Default(t);
    EXPECT_EQ(ReadBytes(folder / "SPEZBK.DAT"),
              Zeilen({R"("15")", R"("6")", R"("6")", R"("")", R"(".55")", R"("10.5")", R"("2.66")", R"("90")",
                      R"("8")", kZehnLeere, R"(".55")", R"(".71")", R"(".26")", R"(".14")", R"("")", R"("")",
                      R"("")"}));
    // The year run still gets a heating value of 10.5 although item 4 names no fuel.
    EXPECT_EQ(SPEZBK_Brennstoffwerte_lesen().Heizwert, 10.5);

    // Empty numbers beside the choices of a file: the numbers take the defaults, the fuel gives items 5 to 7.
    SPEZBK_Felder f = Beispiel();
    // Empties item 1, item 21 (the second price, the one Erdgas uses) and item 9; with two
    // arguments no item 27 is written.
    f.tWasser = "";
    f.Preis[1] = "";
    f.Verlust = "";
    ASSERT_TRUE(SPEZBK_Felder_schreiben(f, t));
    SPEZBK_Default(t);
    const SPEZBK_Felder repariert = SPEZBK_Felder_lesen();
    EXPECT_EQ(repariert.tWasser, "15");
    EXPECT_EQ(repariert.Verlust, "8");
    EXPECT_EQ(repariert.Preis[1], ".71");
    // Repair fills only empty items: "5,5" is not rewritten as a number.
    EXPECT_EQ(repariert.dt_WTenth, "5,5");
    EXPECT_EQ(repariert.Brennstoff, t.Brennst2_Txt);
    EXPECT_EQ(repariert.Kesseltyp, t.Stufe4_3);
    // Item 5 follows the repaired second price: Erdgas takes price 2, which is now ".71" rather
    // than the ".8" written before.
    EXPECT_EQ(SPEZBK_Items(5)[4], ".71");
}

TEST_F(HeatRecoveryFileTest, AFuelOfAnotherLanguageIsFoundByItsPlaceInThatLanguagesList) {
    // The shipped English list: its second fuel is this language's second fuel.
    testing_files::CopyDataFiles(folder.path(), {"HEATCAP.GER", "HEATCAP.ENG"});
    SPEZBK_Felder f = Beispiel();
    f.Brennstoff = "Natural gas";
    ASSERT_TRUE(SPEZBK_Felder_schreiben(f, t));
    // "Natural gas" stands second in that list, so it takes the second price ".8" and Erdgas's
    // 9.85 and 2.02, while its own text is kept in item 4.
    const std::vector<std::string> items = SPEZBK_Items(26);
    EXPECT_EQ(items[3], "Natural gas");
    EXPECT_EQ(items[4], ".8");
    EXPECT_EQ(items[5], "9.85");
    EXPECT_EQ(items[6], "2.02");
    // The number is a 1-based place in a list; a text found in no list, such as "Fernwärme", gives
    // 0.
    EXPECT_EQ(Brennstoff_Nr("Heating oil", t), 1);
    EXPECT_EQ(Brennstoff_Nr("Fernwärme", t), 0);
}

TEST_F(HeatRecoveryFileTest, FieldsReadBackAsWrittenAndTheFuelGivesItems5To7) {
    const SPEZBK_Felder f = Beispiel();
    ASSERT_TRUE(SPEZBK_Felder_schreiben(f, t));
    // The written bytes show the fuel turned into items 5 to 7 (second price, 9.85, 2.02). The
    // boiler and standby choices are stored as their list texts.
    EXPECT_EQ(ReadBytes(folder / "SPEZBK.DAT"),
              Zeilen({R"("12")", R"("5,5")", R"("4")", R"("Erdgas")", R"(".8")", R"("9.85")", R"("2.02")",
                      R"("96")", R"("12")", kZehnLeere, R"(".6")", R"(".8")", R"(".3")", R"(".2")", R"("Erdgas")",
                      R"("Niedertemp.")", R"("hoch")"}));
    const SPEZBK_Felder gelesen = SPEZBK_Felder_lesen();
    EXPECT_EQ(gelesen.tWasser, f.tWasser);
    EXPECT_EQ(gelesen.dt_WTenth, f.dt_WTenth);
    EXPECT_EQ(gelesen.DT_verfl, f.DT_verfl);
    EXPECT_EQ(gelesen.WirkGK, f.WirkGK);
    EXPECT_EQ(gelesen.Verlust, f.Verlust);
    EXPECT_EQ(gelesen.Preis, f.Preis);
    EXPECT_EQ(gelesen.Brennstoff, f.Brennstoff);
    EXPECT_EQ(gelesen.Kesseltyp, f.Kesseltyp);
    EXPECT_EQ(gelesen.Bereitschaft, f.Bereitschaft);
}

TEST_F(HeatRecoveryFileTest, EachFuelWritesItsPriceHeatingValueAndCO2Factor) {
    // Electricity's CO2 factor "0.42" is the fifth comma item of this one-line file, written back
    // in the form "0.42".
    WriteBytes(folder / "energk.dat", "0,0,.31,0,.42\r\n");
    struct Fall {
        std::string brennstoff, preis, heizwert, co2;
    };
    // Each fuel takes its own price from items 20 to 23 (wood ".3", electricity ".2"). A fuel in
    // no list, or no fuel, writes items 5 to 7 empty but still puts its text in items 4 and 24.
    const Fall faelle[] = {{t.Brennst1_Txt, ".6", "10.5", "2.66"},
                           {t.Brennst2_Txt, ".8", "9.85", "2.02"},
                           {t.Brennst3_Txt, ".3", "5.6", "0.2"},
                           {t.Brennst4_Txt, ".2", "1", "0.42"},
                           {"Fernwärme", "", "", ""},
                           {"", "", "", ""}};
    for (const Fall& fall : faelle) {
        SPEZBK_Felder f = Beispiel();
        f.Brennstoff = fall.brennstoff;
        ASSERT_TRUE(SPEZBK_Felder_schreiben(f, t));
        const std::vector<std::string> items = SPEZBK_Items(26);
        EXPECT_EQ(items[3], fall.brennstoff);
        EXPECT_EQ(items[4], fall.preis) << fall.brennstoff;
        EXPECT_EQ(items[5], fall.heizwert) << fall.brennstoff;
        EXPECT_EQ(items[6], fall.co2) << fall.brennstoff;
        EXPECT_EQ(items[23], fall.brennstoff);
    }
}

TEST_F(HeatRecoveryFileTest, ElectricityWithoutTheEnergyDataFileWritesAnEmptyCO2Factor) {
    SPEZBK_Felder f = Beispiel();
    f.Brennstoff = t.Brennst4_Txt;
    // This line has only four items, so there is no fifth: item 7 is written empty, while the
    // heating value "1" and item 26 are still written.
    WriteBytes(folder / "energk.dat", "0,0,.31,0\r\n");
    ASSERT_TRUE(SPEZBK_Felder_schreiben(f, t));
    EXPECT_EQ(SPEZBK_Items(7)[5], "1");
    EXPECT_EQ(SPEZBK_Items(7)[6], "");
    EXPECT_EQ(SPEZBK_Items(26)[25], "hoch");
}

TEST_F(HeatRecoveryFileTest, TheInputFormsItem27IsWrittenOnLine18AndPassedOverByTheFieldReader) {
    ASSERT_TRUE(SPEZBK_Felder_schreiben(Beispiel(), t, std::string("1,5")));
    const std::string bytes = ReadBytes(folder / "SPEZBK.DAT");
    EXPECT_EQ(bytes.substr(bytes.size() - 7), "\"1,5\"\r\n");
    EXPECT_EQ(SPEZBK_Items(27)[26], "1,5");
    // The field reader stops at item 26, so the standby class is unaffected by item 27.
    EXPECT_EQ(SPEZBK_Felder_lesen().Bereitschaft, "hoch");
    // The next write from the fields alone leaves 26 items.
    ASSERT_TRUE(SPEZBK_Felder_schreiben(SPEZBK_Felder_lesen(), t));
    EXPECT_EQ(SPEZBK_Items(27)[26], "");
}

TEST_F(HeatRecoveryFileTest, AWriteProtectedFileIsLeftWholeAndTheWriteReportsIt) {
    SPEZBK_Default(t);
    const std::string vorher = ReadBytes(folder / "SPEZBK.DAT");
    testing_files::MakeReadOnly(folder / "SPEZBK.DAT");
    // The write reports failure with false, and the read-only file's bytes stay unchanged.
    EXPECT_FALSE(SPEZBK_Felder_schreiben(Beispiel(), t));
    EXPECT_EQ(ReadBytes(folder / "SPEZBK.DAT"), vorher);
}

TEST_F(HeatRecoveryFileTest, ItemsBeyondTheEndOfAShortFileAreEmptyAndTheDefaultsRepairThem) {
    // Four lines only: every item from 5 on reads as an empty string rather than failing.
    WriteBytes(folder / "SPEZBK.DAT", Zeilen({R"("15")", R"("6")", R"("7")", R"("Heizöl")"}));
    const SPEZBK_Felder f = SPEZBK_Felder_lesen();
    EXPECT_EQ(f.DT_verfl, "7");
    EXPECT_EQ(f.WirkGK, "");
    EXPECT_EQ(f.Preis[3], "");
    EXPECT_EQ(f.Bereitschaft, "");

    // Repair keeps the items present, "7" and the fuel, and fills the empty number items. Boiler
    // type and standby class are list choices and stay empty here, as in the test of seventeen
    // empty lines.
    SPEZBK_Default(t);
    const SPEZBK_Felder repariert = SPEZBK_Felder_lesen();
    EXPECT_EQ(repariert.DT_verfl, "7");
    EXPECT_EQ(repariert.Brennstoff, "Heizöl");
    EXPECT_EQ(repariert.WirkGK, "90");
    EXPECT_EQ(repariert.Verlust, "8");
    EXPECT_EQ(repariert.Preis, (std::array<std::string, 4>{".55", ".71", ".26", ".14"}));
    EXPECT_EQ(repariert.Kesseltyp, "");

    // With no file at all, every field reads empty.
    std::filesystem::remove(folder / "SPEZBK.DAT");
    const SPEZBK_Felder leer = SPEZBK_Felder_lesen();
    EXPECT_EQ(leer.tWasser, "");
    EXPECT_EQ(leer.Bereitschaft, "");
}

TEST_F(HeatRecoveryFileTest, YearSimulationReadsItems1To3AndValuesTheHeatWithItems5To7) {
    SPEZBK_Default(t);
    // Items 1 to 3 come back as numbers: 15, 6 and 6 from the defaults.
    const SPEZBK_Waermetauscher wt = SPEZBK_Waermetauscher_lesen();
    EXPECT_EQ(wt.tWasser, 15);
    EXPECT_EQ(wt.dt_WTenth, 6);
    EXPECT_EQ(wt.DT_verfl, 6);
    const SPEZBK_Brennstoffwerte b = SPEZBK_Brennstoffwerte_lesen();
    EXPECT_EQ(b.Preis, .55);
    EXPECT_EQ(b.Heizwert, 10.5);
    EXPECT_EQ(b.CO2_Faktor, 2.66);

    // A heating value written on a comma locale reads as the same number; items on one line read alike.
    WriteBytes(folder / "SPEZBK.DAT", R"("10","4,5","3","Heizöl",".55","10,5","2,66","90","8")");
    EXPECT_EQ(SPEZBK_Waermetauscher_lesen().dt_WTenth, 4.5);
    EXPECT_EQ(SPEZBK_Brennstoffwerte_lesen().Heizwert, 10.5);
    EXPECT_EQ(SPEZBK_Brennstoffwerte_lesen().CO2_Faktor, 2.66);

    // A file cut after its sixth line: the run's defaults step gives the fuel's own CO2 factor, never the last
    // item read.
    WriteBytes(folder / "SPEZBK.DAT", Zeilen({R"("15")", R"("6")", R"("6")", R"("Heizöl")", R"(".55")", R"("9")"}));
    SPEZBK_Default(t);
    EXPECT_EQ(SPEZBK_Brennstoffwerte_lesen().CO2_Faktor, static_cast<double>(Brennstoff_Wert("Heizöl", 2, t)));
    EXPECT_NE(SPEZBK_Brennstoffwerte_lesen().CO2_Faktor, 9);
}

TEST(HeatRecoveryTables, BoilerEfficiencyAndStandbyLoss) {
    const Caption_Texte t = WRG_Listentexte();
    struct Fall {
        std::string kessel;
        int sonst, holz;
    };
    // Columns: efficiency for non-wood and for wood fuels. An empty boiler text and the prefix
    // "Stand" both fall to the second type's 90/80, so texts are matched whole.
    for (const Fall& fall : {Fall{t.Stufe4_1, 80, 75}, Fall{t.Stufe4_2, 90, 80}, Fall{t.Stufe4_3, 96, 85},
                             Fall{t.Stufe4_4, 105, 88}, Fall{"", 90, 80}, Fall{"Stand", 90, 80}}) {
        EXPECT_EQ(Kessel_Wirkungsgrad(fall.kessel, t.Brennst1_Txt, t), fall.sonst) << fall.kessel;
        // "Kohle" is in no fuel list and is valued like any fuel other than wood.
        EXPECT_EQ(Kessel_Wirkungsgrad(fall.kessel, "Kohle", t), fall.sonst) << fall.kessel;
        EXPECT_EQ(Kessel_Wirkungsgrad(fall.kessel, t.Brennst3_Txt, t), fall.holz) << fall.kessel;
    }
    EXPECT_EQ(Bereitschaftsverlust(t.Stufe3_1, t), 6);
    EXPECT_EQ(Bereitschaftsverlust(t.Stufe3_2, t), 8);
    EXPECT_EQ(Bereitschaftsverlust(t.Stufe3_3, t), 12);
    // An unknown class or an empty one gives the middle class's 8.
    EXPECT_EQ(Bereitschaftsverlust("sehr hoch", t), 8);
    EXPECT_EQ(Bereitschaftsverlust("", t), 8);
    // Column 3 of the fuel values is empty; the CO2 factor in the year-simulation test is column
    // 2.
    EXPECT_TRUE(Brennstoff_Wert(t.Brennst1_Txt, 3, t).IsEmpty());
}

}  // namespace

}  // namespace dialogs
