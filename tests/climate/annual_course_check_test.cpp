// The check of an annual course before a year is calculated with it: every month's temperatures within the
// plausible range of climate data, its loads within 0 to 100 %, no value missing; the message names the month and
// the column and repeats the value.
#include "climate/annual_course_check.h"

#include <gtest/gtest.h>

#include "climate_files_support.h"
#include "shell/language_texts.h"
#include "shell/settings.h"

namespace climate {

namespace {

TEST(AnnualCourseCheck, RefusesTheFirstValueMissingNoNumberOrOutOfItsRange) {
    climate_test::ResetClimate();
    shell::kparam.Sprache = "ENG";
    climate_test::SetMonthNames({"January", "February", "March", "April", "May", "June", "July", "August",
                                 "September", "October", "November", "December"});
    shell::texte.Temperatur_Cap = "t";
    shell::texte.Kaelteleistung_Cap = "load";
    shell::texte.AirCoCap_35 = "day";
    shell::texte.AirCoCap_85 = "night";
    Jahresgang_Werte gut;
    for (auto& monat : gut) monat = {"26,4", "-12.8", "100", "0"};
    EXPECT_EQ(Jahresgang_pruefen(gut), std::nullopt);

    const struct {
        int monat, spalte;
        const char* text;
        const char* message;  // none: the course is accepted
    } cases[] = {
        {3, 2, "-20", "Annual course, March, load day /[%]: \"-20\" lies outside 0 to 100 %."},
        {12, 3, "100,5", "Annual course, December, load night /[%]: \"100,5\" lies outside 0 to 100 %."},
        {1, 0, "60,1", "Annual course, January, t day (15:00) /[°C]: \"60,1\" lies outside -90 to 60 °C."},
        {1, 1, "-90", nullptr},
        {6, 0, "1.5E+299", "Annual course, June, t day (15:00) /[°C]: \"1.5E+299\" lies outside -90 to 60 °C."},
        {7, 1, "warm", "Annual course, July, t night (5:00) /[°C]: \"warm\" is not a number."},
        {7, 2, "1.000,5", "Annual course, July, load day /[%]: \"1.000,5\" is not a number."},
        {8, 3, "  ", "Annual course, August, load night /[%]: the value is missing."},
    };
    for (const auto& c : cases) {
        Jahresgang_Werte werte = gut;
        werte[c.monat - 1][c.spalte] = c.text;
        const auto fehler = Jahresgang_pruefen(werte);
        ASSERT_EQ(fehler.has_value(), c.message != nullptr) << c.text;
        if (!fehler) continue;
        EXPECT_EQ(fehler->monat, c.monat);
        EXPECT_EQ(fehler->spalte, c.spalte);
        EXPECT_EQ(Jahresgang_Meldung(*fehler), c.message);
    }

    shell::kparam.Sprache = "GER";
    Jahresgang_Werte werte = gut;
    werte[2][2] = "-20";
    EXPECT_EQ(Jahresgang_Meldung(*Jahresgang_pruefen(werte)),
              "Jahresgang, March, load day /[%]: \"-20\" liegt außerhalb von 0 bis 100 %.");
}

}  // namespace

}  // namespace climate
