#include "platform/runtime/number_text.h"

#include <gtest/gtest.h>

namespace {

TEST(Val_Komma, ReadsCommaOrPointAndRewritesTheCallersText) {
    const struct {
        const char* text;
        double value;
        const char* textAfter;
    } cases[] = {
        {"3,5", 3.5, "3.5"},
        {"3.5", 3.5, "3.5"},
        {"  12 , 5", 12.5, "12 .5"},
        {"-2,5", -2.5, "-2.5"},
        {",5", 0.5, ".5"},
        {"5,", 5, "5."},
        {"1.2,5", 1.2, "1.2,5"},
        {"1,2.5", 1, "1,2.5"},
        {"1,5,7", 1.5, "1.5,7"},
        {"", 0, ""},
        {"   ", 0, "   "},
        {"abc", 0, "abc"},
        {" , ", 0, "."},
        {"12 kW", 12, "12 kW"},
        {"25 °C", 25, "25 °C"},
        {"1E3", 1000, "1E3"},
        {" 2.5", 2.5, " 2.5"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_DOUBLE_EQ(rt::Val_Komma(text), c.value) << '"' << c.text << '"';
        EXPECT_EQ(text, c.textAfter) << '"' << c.text << '"';
    }
}

// A number written with the language's thousands separator before exactly three digits may mean the thousands the
// writer sees or the decimals the reading takes: "1,200" reads as 1.2.
TEST(Tausender_mehrdeutig, TheThousandsSeparatorBeforeThreeDigitsIsAmbiguous) {
    const struct {
        const char* text;
        char tausender;
        bool mehrdeutig;
    } cases[] = {
        {"1,200", ',', true},  {"12,500", ',', true},  {"-1,200", ',', true},  {"1.200", '.', true},
        {"1.200,5", '.', true}, {"1,200,000", ',', true},
        // The other separator, other counts of digits, a leading 0: a decimal, read as before.
        {"1.200", ',', false}, {"1,2", ',', false},     {"1,25", ',', false},    {"1,2500", ',', false},
        {"0,125", ',', false}, {",125", ',', false},    {"1200", ',', false},    {"1,200", '.', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::Tausender_mehrdeutig(c.text, c.tausender), c.mehrdeutig) << c.text << " " << c.tausender;
}

TEST(Komma_tausch, ShowsTheSeparatorOfTheDecimalMode) {
    const struct {
        const char* text;
        int mode;
        const char* shown;
    } cases[] = {
        {"3.25", 1, "3,25"},
        {"3,25", 1, "3,25"},
        {"3,25", 0, "3.25"},
        {"1.5.7", 1, "1,5.7"},
        {" 12.5", 1, "12,5"},
        {" .5", 1, ",5"},
        {" 12", 1, " 12"},
        {" 12.5", 0, " 12.5"},
        {"-3.2", 1, "-3,2"},
        {" 12.5", 2, " 12.5"},   // an unknown mode shows the text as it stands
        {" 12,5", -1, " 12,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::Komma_tausch(c.text, c.mode), c.shown) << '"' << c.text << "\" mode " << c.mode;
}

TEST(Null_vor_Trenner, PutsAZeroBeforeASeparatorNoDigitPrecedes) {
    const struct {
        const char* text;
        const char* printed;
    } cases[] = {
        {".5", "0.5"},   {" .91", " 0.91"}, {",5", "0,5"},   {"-.23", "-0.23"}, {" -,25", " -0,25"},
        {"12.5", "12.5"}, {" 0.5", " 0.5"}, {"", ""},        {"Stunde", "Stunde"}, {"-", "-"},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::Null_vor_Trenner(c.text), c.printed) << '"' << c.text << '"';
}

TEST(Text_sauber, RemovesTheFirstOfEachPunctuationOrQuotesInModeOne) {
    const struct {
        int mode;
        const char* text;
        const char* cleaned;
    } cases[] = {
        {0, "a.b.c", "ab.c"},
        {0, "Halle 3-Nord.v2", "Halle3Nordv2"},
        {0, "A,B:C-D&E=F!G H", "ABCDEFGH"},
        {0, "a  b", "a b"},
        {0, "Kühlhaus", "Kühlhaus"},
        {0, "", ""},
        {1, "12\" Rohr \"x\"", "12'' Rohr \"x\""},
        {1, "a.b c", "a.b c"},
        {7, "a.b c", "abc"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(rt::Text_sauber(c.mode, text), c.cleaned) << c.text;
        EXPECT_EQ(text, c.cleaned);
    }
}

TEST(QuoteSafe, ReplacesEveryDoubleQuote) {
    EXPECT_EQ(rt::QuoteSafe("12\" Rohr \"x\""), "12'' Rohr ''x''");
    EXPECT_EQ(rt::QuoteSafe("Kühlhaus, Süd"), "Kühlhaus, Süd");
    EXPECT_EQ(rt::QuoteSafe(""), "");
}

TEST(DOS_ANSI, ConvertsGermanLettersAndTheQuote) {
    const struct {
        std::string dos;
        const char* utf8;
    } cases[] = {
        {"\x84\x22\x41", "ä''A"},
        {"\x81\x84\x8E\x94\x99\x9A\xE1\xF8", "üäÄöÖÜß°"},
        {std::string("K\0M", 3), "KM"},
        {"\x82", "‚"},  // not converted: the same code in Windows-1252
        {"R404A", "R404A"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::DOS_ANSI(c.dos), c.utf8);
}

TEST(DOS_ANSI_Code, MapsOnlyItsTable) {
    const std::pair<std::int16_t, std::int16_t> cases[] = {
        {34, -1}, {129, 252}, {132, 228}, {142, 196}, {148, 246}, {153, 214}, {154, 220}, {225, 223}, {248, 176},
        {65, 65}, {0, 0}, {130, 130}, {252, 252}, {255, 255},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(rt::DOS_ANSI_Code(in), out) << in;
}

}  // namespace
