/*
 * These tests read items of a city record through Klima_Wert by number. Selector 8 derives a
 * monthly humidity from the record's summer value. Humidities lists that value for all twelve
 * months, writing "E" for an empty one.
 */
#include <gtest/gtest.h>

#include "climate/city_climate_lookup.h"

namespace climate {

namespace {

const std::array<std::string, 12> kMonths = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                             "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// Humidity is item 2 and latitude item 9; the other items are fixed Eschborn values.
Klima_Satz Record(const std::string& humidity, const std::string& latitude = "50.14") {
    return {"Eschborn", "32", humidity, "12", "35", "33", "-12", "-16", "140", latitude};
}

std::string Humidities(const std::optional<Klima_Satz>& record) {
    std::string out;
    for (const auto& month : kMonths) {
        const rt::Var v = Klima_Wert(record, 8, month, kMonths);
        out += (v.IsEmpty() ? std::string("E") : rt::CStr(v, ".")) + " ";
    }
    return out;
}

TEST(ClimateValue, MonthHumidityRunsFromSummerValueToEightyPercent) {
    // Months run from 80 in January to the record's value in July and back the same way. With no
    // record, July is empty and the other months fall as if toward zero. "40,5" is read with a
    // decimal comma; July keeps its fraction while the other months are whole numbers.
    EXPECT_EQ(Humidities(Record("40")), "80 74 66 60 53 46 40 46 53 60 66 74 ");
    EXPECT_EQ(Humidities(std::nullopt), "80 68 53 40 27 13 E 13 27 40 53 68 ");
    EXPECT_EQ(Humidities(Record("85")), "80 80 81 82 83 84 85 84 83 82 81 80 ");
    EXPECT_EQ(Humidities(Record("40,5")), "80 74 66 60 53 47 40.5 47 53 60 66 74 ");
}

TEST(ClimateValue, UnknownMonthOrSelectorGivesEmpty) {
    EXPECT_TRUE(Klima_Wert(Record("40"), 8, "Smarch", kMonths).IsEmpty());
    // Selectors outside 1 to 9 give empty, and so does a month name not in the list.
    for (std::int16_t selector : {0, 10, -1}) EXPECT_TRUE(Klima_Wert(Record("40"), selector, "Juli", kMonths).IsEmpty());
    for (std::int16_t selector = 1; selector <= 9; ++selector)
        if (selector != 8) {
            // Without a record, every selector except 8 gives empty.
            EXPECT_TRUE(Klima_Wert(std::nullopt, selector, "Juli", kMonths).IsEmpty()) << selector;
        }
}

TEST(ClimateValue, SelectorsNameTheirItems) {
    // The array is indexed by selector, and slots 0 and 8 are unused. For example, selector 2
    // yields -16, which is item 7, and selector 9 yields 33, which is item 5.
    const double expected[10] = {0, 32, -16, 12, 50.14, 35, -12, 140, 0, 33};
    for (std::int16_t selector = 1; selector <= 9; ++selector)
        if (selector != 8) {
            EXPECT_DOUBLE_EQ(Klima_Wert(Record("40"), selector, "", kMonths), expected[selector]);
        }
}

TEST(ClimateValue, SouthernLatitudeLosesItsMarker) {
    // A leading S in either case is dropped, as are a leading blank and a decimal comma. The value
    // stays positive.
    for (const char* latitude : {"S33.9", "s33.9", "33.9", " S33,9"})
        EXPECT_DOUBLE_EQ(Klima_Wert(Record("40", latitude), 4, "", kMonths), 33.9) << latitude;
}

}  // namespace

}  // namespace climate
