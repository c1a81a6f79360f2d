#pragma once
// The input form in one of the two shipped languages, with the sample project of a test in that language: a test
// runs once in German and once in English and names what it expects in both.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "form_session.h"

namespace inputform_test {

struct Sprache {
    const char* code;     // "GER" or "ENG"
    const char* projekt;  // a sample project of the data folder in that language
};

class LanguageSession : public FormSession, public ::testing::WithParamInterface<Sprache> {
protected:
    // `vor_dem_Start` as FormSession takes it.
    explicit LanguageSession(const std::function<void(const std::string&)>& vor_dem_Start = {})
        : FormSession(GetParam().code, vor_dem_Start) {}

    static bool Deutsch() { return std::string(GetParam().code) == "GER"; }
    static std::string De_En(const std::string& de, const std::string& en) { return Deutsch() ? de : en; }
};

// The two runs of a test: in German with the German sample, in English with the English one.
inline auto Beide_Sprachen(const char* deutsch, const char* englisch) {
    return ::testing::Values(Sprache{"GER", deutsch}, Sprache{"ENG", englisch});
}

// A run is named and printed by its language code.
inline void PrintTo(const Sprache& s, std::ostream* os) { *os << s.code; }
inline std::string Sprachname(const ::testing::TestParamInfo<Sprache>& info) { return info.param.code; }

}  // namespace inputform_test
