#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/files/file_io.h"
#include "temp_folder.h"

namespace {

using testing_files::ReadBytes;
using testing_files::TempFolder;
using testing_files::WriteBytes;

// Writes the bytes as a file in the current folder and opens it for input on the number.
void OpenWith(const std::string& bytes, int nr) {
    WriteBytes("items.dat", bytes);
    files::Open_Input("items.dat", nr);
}

std::vector<std::string> ReadAllItems(const std::string& bytes) {
    const int nr = files::FreeFile();
    OpenWith(bytes, nr);
    std::vector<std::string> items;
    std::string item;
    while (!files::Eof(nr) && files::Input(nr, item)) items.push_back(item);
    files::Close(nr);
    return items;
}

struct ReaderCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> items;
};

TEST(ItemReader, TakesItemsWhateverTheLineStructure) {
    TempFolder dir;
    const std::vector<ReaderCase> cases = {
        {"one quoted item a line", "\"GER\"\r\n\"EUR\"\r\n", {"GER", "EUR"}},
        {"line feed only", "\"a\"\n\"b\"\n", {"a", "b"}},
        {"several items a line", "\"a\",\"b\",3\r\n\"c\"\r\n", {"a", "b", "3", "c"}},
        {"comma inside quotes", "\"1,5\",\"x, y\"\r\n", {"1,5", "x, y"}},
        {"unquoted comma splits", "1,5\r\n", {"1", "5"}},
        {"line end inside quotes", "\"first\r\nsecond\",\"z\"\r\n", {"first\r\nsecond", "z"}},
        {"leading blanks skipped", "  \"a\",   b  ,  7\r\n", {"a", "b  ", "7"}},
        {"empty quoted items", "\"\",\"\",\"x\"\r\n", {"", "", "x"}},
        {"empty line is an empty item", "\"a\"\r\n\r\n\"b\"\r\n", {"a", "", "b"}},
        {"text after closing quote passed over", "\"a\"junk,\"b\"\r\n", {"a", "b"}},
        {"text ending with a line break", "\"text\r\n\",\"\"\r\n\"next\"\r\n", {"text\r\n", "", "next"}},
        {"no line end at the end", "\"a\",\"b\"", {"a", "b"}},
        {"trailing blanks end the file", "\"a\"\r\n   ", {"a"}},
        {"empty file", "", {}},
    };
    for (const ReaderCase& c : cases) EXPECT_EQ(ReadAllItems(c.bytes), c.items) << c.name;
}

TEST(ItemReader, AQuotedItemLeftOpenEndsWithItsLine) {
    TempFolder dir;
    const std::vector<ReaderCase> cases = {
        {"at the end of the file", "\"a\",\"open,\r\nrest", {"a", "open,", "rest"}},
        {"before a line of numbers", "\"C:\\,0\r\n0,35,\" 2.5\"\r\n", {"C:\\,0", "0", "35", " 2.5"}},
        {"before a line of one quoted item", "\"France\r\n\"Germany\"\r\n\"Italy\"\r\n", {"France", "Germany", "Italy"}},
        {"before an empty quoted item", "\"a\n\"\"\n\"b\"\n", {"a", "", "b"}},
        {"lone carriage return", "\"a\r\"b\"", {"a", "b"}},
    };
    for (const ReaderCase& c : cases) EXPECT_EQ(ReadAllItems(c.bytes), c.items) << c.name;
}

TEST(ItemReader, ReadingPastTheEndLeavesTheTargetUnchanged) {
    TempFolder dir;
    OpenWith("\"only\"\r\n", 1);
    std::string item;
    EXPECT_TRUE(files::Input(1, item));
    EXPECT_TRUE(files::Eof(1));
    EXPECT_FALSE(files::Input(1, item));
    EXPECT_EQ(item, "only");  // a short language file keeps repeating its last item this way
    double value = 3;
    EXPECT_FALSE(files::Input(1, value));
    EXPECT_EQ(value, 3);
}

TEST(ItemReader, NumbersReadWithThePointOnly) {
    TempFolder dir;
    OpenWith("233.15,1.234E-1,-5\r\n\"2,5\",\"\",abc\r\n 1 000\r\n", 1);
    std::vector<double> values;
    double v = 99;
    while (files::Input(1, v)) values.push_back(v);
    EXPECT_EQ(values, (std::vector<double>{233.15, 0.1234, -5, 2, 0, 0, 1000}));
}

TEST(ItemReader, TextsAreDecodedFromWindows1252) {
    TempFolder dir;
    OpenWith("\"K\xE4lte \x80\"\r\n", 1);
    std::string item;
    ASSERT_TRUE(files::Input(1, item));
    EXPECT_EQ(item, "K\u00e4lte \u20ac");
}

TEST(ItemReader, LineInputTakesWholeLines) {
    TempFolder dir;
    OpenWith("\"a\",b\r\nsecond line\n\r\nlast", 1);
    std::vector<std::string> lines;
    std::string line;
    while (files::LineInput(1, line)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"\"a\",b", "second line", "", "last"}));
}

TEST(ItemWriter, WritesTheOriginalLineForm) {
    TempFolder dir;
    files::Open_Output("out.dat", 1);
    files::Write(1, {0.0, 0.0, 0.18, 0.0, 0.58});
    files::Write(1, {"R404AN.rdm", "Text", 1124});
    files::Write(1, {-2.5, 1e20, 1.5e-7, -0.25, 123456789012345678.0});
    files::Write(1, {});
    files::Write(1, {"", "K\u00e4lte"});
    files::Close(1);
    EXPECT_EQ(ReadBytes(dir / "out.dat"),
              "0,0,.18,0,.58\r\n"
              "\"R404AN.rdm\",\"Text\",1124\r\n"
              "-2.5,1E+20,1.5E-07,-.25,1.23456789012346E+17\r\n"
              "\r\n"
              "\"\",\"K\xE4lte\"\r\n");
}

TEST(ItemWriter, NoNumberThatIsNotFiniteReachesAFile) {
    TempFolder dir;
    files::Open_Output("out.dat", 1);
    files::Write(1, {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()});
    files::Close(1);
    EXPECT_EQ(ReadBytes(dir / "out.dat"), "0,0\r\n");
}

TEST(ItemWriter, ADoubleQuoteInATextCannotBreakTheItemsAfterIt) {
    TempFolder dir;
    files::Open_Output("proj.dat", 1);
    files::Write(1, {"Halle \"Nord\", Kühlung", "next"});
    files::Close(1);
    EXPECT_EQ(ReadBytes(dir / "proj.dat"), "\"Halle ''Nord'', K\xFChlung\",\"next\"\r\n");
    EXPECT_EQ(ReadAllItems(ReadBytes(dir / "proj.dat")),
              (std::vector<std::string>{"Halle ''Nord'', Kühlung", "next"}));
}

TEST(ItemWriter, RoundTripOfTextsAndNumbers) {
    TempFolder dir;
    files::Open_Output("round.dat", 1);
    files::Write(1, {"a, b", "line\r\nbreak", "", " 2.5", "3,75"});
    files::Write(1, {-0.001, 42.0});
    files::Close(1);
    files::Open_Input("round.dat", 1);
    std::string a, b, c, d, e;
    double x = 0, y = 0;
    ASSERT_TRUE(files::Input(1, a) && files::Input(1, b) && files::Input(1, c) && files::Input(1, d) &&
                files::Input(1, e) && files::Input(1, x) && files::Input(1, y));
    EXPECT_EQ(a, "a, b");
    EXPECT_EQ(b, "line\r\nbreak");
    EXPECT_EQ(c, "");
    EXPECT_EQ(d, " 2.5");
    EXPECT_EQ(e, "3,75");  // the reader keeps the comma; readers convert such items with Val_Komma
    EXPECT_EQ(x, -0.001);
    EXPECT_EQ(y, 42);
    EXPECT_TRUE(files::Eof(1));
}

TEST(ItemWriter, WritingThroughAFailedOpenIsLost) {
    TempFolder dir;
    files::Open_Output("no_such_folder/out.dat", 1);
    EXPECT_FALSE(files::IsOpen(1));
    EXPECT_FALSE(files::LastWriteSucceeded());
    EXPECT_FALSE(files::Write(1, {"lost"}));
    WriteBytes("in.dat", "\"x\"\r\n");
    files::Open_Input("in.dat", 2);
    EXPECT_FALSE(files::Write(2, {"lost"}));
}

}  // namespace
