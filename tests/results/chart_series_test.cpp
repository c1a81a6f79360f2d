// The hourly result file as the viewer reads it and the chart series it condenses from it: the monthly
// load-weighted EER/COP and energy, the hourly values of one month, numbers with "," or ".", a short file
// a missing one and one far too large.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "message_recorder.h"
#include "platform/runtime/number_text.h"
#include "result_file_fixture.h"
#include "results/chart_series.h"
#include "temp_folder.h"

namespace results {

namespace {

struct ChartSeriesTest : ::testing::Test {
    testing_files::TempFolder folder;
};

void Erwarte_Jahr_voll(const Graf_Daten& g, int m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(g.Graf_Name[m], kFixtureMonate[m - 1]);
    EXPECT_DOUBLE_EQ(g.Graf_t[m], m + .5);
    EXPECT_DOUBLE_EQ(g.Graf_t5[m], m - 3);
    EXPECT_DOUBLE_EQ(g.Graf_Last[m], 50 + m);
    EXPECT_DOUBLE_EQ(g.Graf_Last5[m], 40 + m);
    EXPECT_DOUBLE_EQ(g.Graf_tc[m], 30 + m);  // mean of hours 5 and 15
    EXPECT_DOUBLE_EQ(g.Graf_Qh[m], 12.5);    // hours without load count in the daily means
    EXPECT_DOUBLE_EQ(g.Graf_Q[m], 2);
    if (m == 2) {  // no hour with load
        EXPECT_EQ(g.Graf_EER[m], 0);
        EXPECT_EQ(g.Graf_Pel[m], 0);
    } else {  // (12 x 60 x 3 + 6 x 30 x 4.2) / (12 x 60 + 6 x 30); hours without load left out
        EXPECT_NEAR(g.Graf_EER[m], 3.24, 1e-12);
        EXPECT_DOUBLE_EQ(g.Graf_Pel[m], 1800);
    }
}

TEST_F(ChartSeriesTest, YearCondensesEveryMonthAlikeWithPointOrComma) {
    for (const bool komma : {false, true}) {
        SCOPED_TRACE(komma);
        Fixture_schreiben(folder.path(), {.monat_komma = komma, .stunden_komma = komma});
        const Graf_Daten g = Graf_Daten_lesen(Graf_Jahr, "");
        ASSERT_EQ(g.Punkte(), 12);
        EXPECT_EQ(g.Graf_EER[0], 0);
        EXPECT_EQ(g.Graf_Name[0], "");
        for (int m = 1; m <= 12; ++m) Erwarte_Jahr_voll(g, m);
    }
}

TEST_F(ChartSeriesTest, MonthTakesTheHoursOfTheMonthNamedExactly) {
    Fixture_schreiben(folder.path(), {.monat_komma = true, .stunden_komma = true});
    const Graf_Daten g = Graf_Daten_lesen(Graf_Monat, "März");
    ASSERT_EQ(g.Punkte(), 24);
    for (int h = 1; h <= 24; ++h) {
        SCOPED_TRACE(h);
        EXPECT_EQ(g.Graf_Name[h], std::to_string(h) + "h");
        EXPECT_DOUBLE_EQ(g.Graf_EER[h], h <= 6 ? 9 : h <= 18 ? 3 : 4.2);
        EXPECT_DOUBLE_EQ(g.Graf_tc[h], 23 + h);
        EXPECT_DOUBLE_EQ(g.Graf_t[h], h / 2.0);
        EXPECT_DOUBLE_EQ(g.Graf_Pel[h], h / 4.0 + .6);  // compressors, both fans and defrosting
        EXPECT_DOUBLE_EQ(g.Graf_Last[h], h <= 6 ? 0 : h <= 18 ? 60 : 30);
        EXPECT_DOUBLE_EQ(g.Graf_Qh[h], h);
        EXPECT_DOUBLE_EQ(g.Graf_Q[h], 2);
        EXPECT_EQ(g.Graf_t5[h], 0);
        EXPECT_EQ(g.Graf_Last5[h], 0);
    }

    const Graf_Daten anders = Graf_Daten_lesen(Graf_Monat, "märz");
    ASSERT_EQ(anders.Punkte(), 24);
    for (int h = 1; h <= 24; ++h) {
        EXPECT_EQ(anders.Graf_Name[h], "");
        EXPECT_EQ(anders.Graf_EER[h], 0);
        EXPECT_EQ(anders.Graf_Pel[h], 0);
    }
}

// The file holds the defrost power before the defrost kind's factor (.3 kW each hour, also in a plant without
// defrosting); the viewer reads the defrost energy the year counts, rounded as the file's powers are, and its
// month chart adds that. The other items stay as the file holds them.
TEST_F(ChartSeriesTest, DefrostingReadsAsTheYearCountsIt) {
    Fixture_schreiben(folder.path(), {.stunden_komma = true});
    const struct {
        double faktor;
        const char* abtauung;
    } faelle[] = {{1, " ,3"}, {0.12, " .04"}, {0.075, " .02"}, {0, " 0"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.faktor);
        const Erg_Datei datei = Erg_Temp_lesen(fall.faktor);
        for (const Erg_Monat& monat : datei)
            for (const auto& stunde : monat.Stundenzeile) {
                EXPECT_EQ(stunde[9], fall.abtauung);
                EXPECT_EQ(stunde[8], " ,2");
            }
        const Graf_Daten g = Graf_Daten_lesen(Graf_Monat, "März", fall.faktor);
        for (int h = 1; h <= 24; ++h) EXPECT_NEAR(g.Graf_Pel[h], h / 4.0 + .3 + rt::NumberOf(fall.abtauung), 1e-12) << h;
    }
}

TEST_F(ChartSeriesTest, ShortFileLeavesEverythingAfterItsEndEmpty) {
    Fixture_schreiben(folder.path(), {.zeilen = 2 * 25 + 1 + 10});  // ends after hour 10 of March
    const Graf_Daten g = Graf_Daten_lesen(Graf_Jahr, "");
    Erwarte_Jahr_voll(g, 1);
    Erwarte_Jahr_voll(g, 2);
    EXPECT_EQ(g.Graf_Name[3], "März");
    EXPECT_DOUBLE_EQ(g.Graf_EER[3], 3);    // hours 7 to 10
    EXPECT_DOUBLE_EQ(g.Graf_Pel[3], 400);
    EXPECT_DOUBLE_EQ(g.Graf_Qh[3], 55.0 / 24);
    EXPECT_DOUBLE_EQ(g.Graf_tc[3], 28.0 / 2);  // hour 15 is missing
    for (int m = 4; m <= 12; ++m) {
        EXPECT_EQ(g.Graf_Name[m], "");
        EXPECT_EQ(g.Graf_t[m], 0);
        EXPECT_EQ(g.Graf_EER[m], 0);
        EXPECT_EQ(g.Graf_Qh[m], 0);
    }

    const Erg_Datei datei = Erg_Temp_lesen();
    EXPECT_EQ(datei[2].Stundenzeile[9][0], " 10h");
    EXPECT_EQ(datei[2].Stundenzeile[10][0], "");
}

TEST_F(ChartSeriesTest, AFileFarLargerThanAYearsResultIsNotRead) {
    Fixture_schreiben(folder.path());
    ASSERT_EQ(::truncate((folder / kErgebnisDatei).c_str(), kGroessteErgebnisDatei + 1), 0);
    MessageRecorder meldungen;
    const Erg_Datei datei = Erg_Temp_lesen();
    EXPECT_EQ(datei[0].Monatszeile[0], "");
    EXPECT_EQ(datei[11].Stundenzeile[23][15], "");
    EXPECT_EQ(Graf_Daten_lesen(Graf_Jahr, "").Graf_Name[1], "");
    EXPECT_EQ(meldungen.texts,
              std::vector<std::string>{"The file is too large to be read:\r\n" + folder / kErgebnisDatei});
}

TEST_F(ChartSeriesTest, MissingFileGivesZerosAndNoMonth) {
    const Graf_Daten jahr = Graf_Daten_lesen(Graf_Jahr, "");
    ASSERT_EQ(jahr.Punkte(), 12);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(jahr.Graf_Name[m], "");
        EXPECT_EQ(jahr.Graf_EER[m], 0);
        EXPECT_EQ(jahr.Graf_tc[m], 0);
    }
    const Graf_Daten monat = Graf_Daten_lesen(Graf_Monat, "Januar");
    ASSERT_EQ(monat.Punkte(), 24);
    for (int h = 1; h <= 24; ++h) EXPECT_EQ(monat.Graf_Name[h], "");
}

}  // namespace

}  // namespace results
