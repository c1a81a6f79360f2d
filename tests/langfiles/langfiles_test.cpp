// The shipped per-language text files of German and English, read the way the program reads them:
// item by item through the Input # reader, entries identified by position alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/file_io.h"

namespace {

const std::string kDataDir = WENDRASOL_DATA_DIR;

std::vector<std::string> ReadItems(const std::string& fileName) {
  std::vector<std::string> items;
  const int nr = files::FreeFile();
  files::Open_Input(kDataDir + "/" + fileName, nr);
  std::string item;
  while (files::Input(nr, item)) items.push_back(item);
  files::Close(nr);
  return items;
}

std::string TrimUpper(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  std::string result = text.substr(first, text.find_last_not_of(' ') - first + 1);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

// The item files of one language by stem; entry n of a file is At(stem, n).
class Language {
 public:
  explicit Language(std::string code) : code_(std::move(code)) {
    for (const auto& [stem, count] : Counts()) files_[stem] = ReadItems(FileName(stem, code_));
  }

  // Stem and number of entries of every item file the loaders read by position.
  static const std::map<std::string, std::size_t>& Counts() {
    static const std::map<std::string, std::size_t> counts = {
        {"Caption.", 311}, {"DrawCap.", 22},  {"SoleCapt.", 28}, {"VerbCapt.", 24},
        {"HEATCAP.", 57},  {"HXCapt.", 20},   {"AirCoCap.", 119}, {"PEDcap.", 30},
        {"TalvCap.", 87},  {"infoTXT.", 66},  {"Solebez.", 1},   {".dat", 9}};
    return counts;
  }

  // The message file is named by the language code alone, every other file by stem and code.
  static std::string FileName(const std::string& stem, const std::string& code) {
    return stem == ".dat" ? code + stem : stem + code;
  }
  std::string FileName(const std::string& stem) const { return FileName(stem, code_); }
  const std::vector<std::string>& Items(const std::string& stem) const { return files_.at(stem); }
  const std::string& At(const std::string& stem, std::size_t entry) const {
    return files_.at(stem).at(entry - 1);
  }
  const std::string& Hinweis(std::size_t element) const { return At("Caption.", 96 + element); }

  // The ten condenser types of the input form, built as the form builds them; the first family once
  // with the condenser word and once with the gas-cooler word of a transcritical CO2 plant.
  std::vector<std::string> CondenserTypes() const {
    const std::string& luft = At("PEDcap.", 27);
    const std::string& fam2 = At("SoleCapt.", 24);
    std::vector<std::string> types;
    for (const std::string& base : {At("Caption.", 14), At("Caption.", 275), fam2})
      for (const char* ending : {" - Außenaufstellung", " - Innenaufstellung", "/adiabt"})
        types.push_back(base + " " + luft + ending);
    types.push_back("Kühlturm");
    types.push_back(At("PEDcap.", 26));
    types.push_back(At("TalvCap.", 80) + " - Booster " + At("TalvCap.", 78));
    types.push_back(At("TalvCap.", 80) + " - " + At("TalvCap.", 79));
    return types;
  }

 private:
  std::string code_;
  std::map<std::string, std::vector<std::string>> files_;
};

class LanguageFiles : public testing::TestWithParam<const char*> {
 protected:
  static const Language& Lang() {
    static std::map<std::string, Language> loaded;
    const std::string code = GetParam();
    return loaded.try_emplace(code, code).first->second;
  }
};

TEST_P(LanguageFiles, EveryFileHoldsItsNumberOfEntriesAndNoneIsEmpty) {
  for (const auto& [stem, count] : Language::Counts()) {
    const auto& items = Lang().Items(stem);
    EXPECT_EQ(items.size(), count) << Lang().FileName(stem);
    for (std::size_t i = 0; i < items.size(); ++i)
      EXPECT_FALSE(TrimUpper(items[i]).empty()) << Lang().FileName(stem) << " entry " << i + 1;
  }
}

TEST_P(LanguageFiles, PositionsThatFillOneVariableHoldTheSameText) {
  const Language& l = Lang();
  struct Same {
    const char* stemA;
    std::size_t a;
    const char* stemB;
    std::size_t b;
  };
  const Same pairs[] = {
      {"Caption.", 86, "TalvCap.", 38},   {"Caption.", 87, "TalvCap.", 39},
      {"Caption.", 88, "TalvCap.", 40},   {"Caption.", 224, "AirCoCap.", 36},
      {"Caption.", 224, "DrawCap.", 17},  {"Caption.", 199, "VerbCapt.", 2},
      {"VerbCapt.", 5, "HXCapt.", 19},    {"VerbCapt.", 5, "AirCoCap.", 7},
      {"TalvCap.", 1, "HEATCAP.", 1},     {"TalvCap.", 30, "HEATCAP.", 24},
      {"TalvCap.", 8, "HEATCAP.", 8},     {"TalvCap.", 10, "HEATCAP.", 10},
      {"TalvCap.", 17, "HEATCAP.", 17},   {"TalvCap.", 9, "HEATCAP.", 9},
      {"TalvCap.", 9, "AirCoCap.", 49},   {"TalvCap.", 9, "PEDcap.", 3},
      {"TalvCap.", 14, "HEATCAP.", 14},   {"TalvCap.", 14, "AirCoCap.", 48},
      {"TalvCap.", 14, "PEDcap.", 2},     {"TalvCap.", 15, "HEATCAP.", 15},
      {"TalvCap.", 15, "AirCoCap.", 82},  {"TalvCap.", 16, "HEATCAP.", 16},
      {"TalvCap.", 16, "AirCoCap.", 50},  {"TalvCap.", 16, "PEDcap.", 4},
      {"TalvCap.", 33, "HEATCAP.", 27},   {"TalvCap.", 33, "AirCoCap.", 100},
      {"TalvCap.", 33, "PEDcap.", 15},
  };
  for (const Same& s : pairs)
    EXPECT_EQ(l.At(s.stemA, s.a), l.At(s.stemB, s.b))
        << s.stemA << s.a << " and " << s.stemB << s.b;
}

TEST_P(LanguageFiles, TextsThatCodeTakesApartOrCombinesReadWell) {
  const Language& l = Lang();
  // The gas-cooler caption takes the text after the first "X" of hint 19.
  const std::string& hint19 = l.Hinweis(19);
  ASSERT_NE(hint19.find('X'), std::string::npos);
  EXPECT_FALSE(TrimUpper(hint19.substr(hint19.find('X') + 1)).empty());
  // The winter list compares this item as text and reads every other item as a number.
  const std::string& ohne = l.At("TalvCap.", 33);
  ASSERT_FALSE(ohne.empty());
  EXPECT_EQ(std::string("0123456789+-.,").find(ohne.front()), std::string::npos) << ohne;
  // The brine-side word and the flow word stay words of their own after Caption overwrites them.
  EXPECT_NE(l.At("SoleCapt.", 3), l.At("Caption.", 13));
  EXPECT_NE(l.At("SoleCapt.", 9), l.At("Caption.", 40));
  // Code compares the scroll item of the compressor list with this caption.
  EXPECT_EQ(l.At("Caption.", 288), "Scroll");
}

TEST_P(LanguageFiles, ChoiceTextsThatRulesCompareAreDistinct) {
  const Language& l = Lang();
  std::vector<std::string> choices = l.CondenserTypes();
  for (std::size_t entry : {18, 19, 20, 53, 70,                 // temperature ranges
                            8, 9, 10, 14, 15, 16, 17,           // three- and four-step scales
                            2, 3, 4, 5, 6, 7, 31, 86, 87,       // application ranges
                            41, 42, 43, 44, 45,                 // control types
                            48, 49, 81, 82, 83, 84, 85, 38, 39, 40})
    choices.push_back(l.At("TalvCap.", entry));
  for (const char* fixed :
       {"Teilüberflutete Verdampfung", "Gewerbe-Klima-Prozesskälteanlagen AC (DX)", "Rollkolben",
        "Turbo"})
    choices.push_back(fixed);
  for (std::size_t entry : {198, 89, 90, 288}) choices.push_back(l.At("Caption.", entry));
  choices.push_back(l.At("TalvCap.", 50) + " VDI 2067");
  for (std::size_t kind : {189, 190})
    choices.push_back(l.At("Caption.", 195) + " - " + l.At("Caption.", kind));
  choices.push_back(l.At("Caption.", 194) + " - " + l.At("Caption.", 277));
  std::set<std::string> seen;
  for (const std::string& text : choices) EXPECT_TRUE(seen.insert(text).second) << text;
}

TEST_P(LanguageFiles, SecondCondenserFamilyWordStandsInNoOtherCondenserType) {
  const Language& l = Lang();
  const std::string& fam2 = l.At("SoleCapt.", 24);
  const auto types = l.CondenserTypes();
  int containing = 0;
  for (const std::string& type : types) containing += type.find(fam2) != std::string::npos;
  EXPECT_EQ(containing, 3) << fam2;  // only the three items of its own family
}

TEST_P(LanguageFiles, HelpTextsShowSeveralLinesBeforeTheirEnd) {
  for (const char* name : {"Simhelp.", "Simhelp2."}) {
    const auto items = ReadItems(name + std::string(GetParam()));
    ASSERT_GT(items.size(), 10u) << name;
    // Reading stops at the first blank item, so none may come before the end.
    for (const std::string& item : items) EXPECT_FALSE(TrimUpper(item).empty()) << name;
    EXPECT_GT(std::count_if(items.begin(), items.end(),
                            [](const std::string& i) { return TrimUpper(i) == "Z"; }),
              5)
        << name;
    EXPECT_NE(TrimUpper(items.front()), "Z") << name;
  }
}

INSTANTIATE_TEST_SUITE_P(GermanAndEnglish, LanguageFiles, testing::Values("GER", "ENG"));

TEST(LanguageSwitch, TalvCapListsOfGermanAndEnglishTranslatePositionByPosition) {
  const auto german = ReadItems("TalvCap.GER");
  const auto english = ReadItems("TalvCap.ENG");
  ASSERT_EQ(german.size(), english.size());
  // The lookup takes the first position whose text matches, trimmed and in capitals.
  auto firstMatch = [](const std::vector<std::string>& list, const std::string& text) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (TrimUpper(list[i]) == TrimUpper(text)) return i;
    return list.size();
  };
  for (std::size_t i = 0; i < german.size(); ++i) {
    EXPECT_EQ(english[firstMatch(german, german[i])], english[i]) << german[i];
    EXPECT_EQ(german[firstMatch(english, english[i])], german[i]) << english[i];
  }
}

std::string FileBytes(const std::string& fileName) {
  std::ifstream in(kDataDir + "/" + fileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FileFormat, ItemFilesHoldOneQuotedItemPerCrLfLine) {
  std::vector<std::string> names;
  for (const char* code : {"GER", "ENG"}) {
    for (const auto& [stem, count] : Language::Counts()) names.push_back(Language::FileName(stem, code));
    names.push_back(std::string("Simhelp.") + code);
    names.push_back(std::string("Simhelp2.") + code);
  }
  for (const std::string& name : names) {
    const std::string bytes = FileBytes(name);
    ASSERT_FALSE(bytes.empty()) << name;
    std::size_t start = 0;
    while (start < bytes.size()) {
      const std::size_t end = bytes.find("\r\n", start);
      ASSERT_NE(end, std::string::npos) << name << ": last line without CR LF";
      const std::string line = bytes.substr(start, end - start);
      EXPECT_GE(line.size(), 3u) << name;
      EXPECT_EQ(line.front(), '"') << name << ": " << line;
      EXPECT_EQ(line.back(), '"') << name << ": " << line;
      EXPECT_EQ(std::count(line.begin(), line.end(), '"'), 2) << name << ": " << line;
      EXPECT_EQ(line.find('\n'), std::string::npos) << name;
      start = end + 2;
    }
  }
}

TEST(FileFormat, HelpLineFileHoldsMarkedRecordsOf128Bytes) {
  for (const char* code : {"GER", "ENG"}) {
    const std::string bytes = FileBytes(std::string("Helvarin.") + code);
    ASSERT_FALSE(bytes.empty()) << code;
    ASSERT_EQ(bytes.size() % 128, 0u) << code;
    for (std::size_t record = 0; record < bytes.size(); record += 128)
      EXPECT_EQ(bytes[record], '#') << code << " record " << record / 128 + 1;
  }
}

}  // namespace
