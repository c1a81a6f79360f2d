#include "platform/runtime/state_reset.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/msgbox.h"

namespace {

struct Werte {
    int zahl = 7;
    std::string text = "Anfang";
};

Werte werte;
[[maybe_unused]] const bool registriert = rt::ResetsToDefault(werte);

TEST(ProgramState, OneCallBringsEveryRegisteredValueBackToItsStart) {
    werte = {1, "geändert"};
    rt::Prog_Titel = "anderer Titel";
    rt::ResetProgramState();
    EXPECT_EQ(werte.zahl, 7);
    EXPECT_EQ(werte.text, "Anfang");
    EXPECT_EQ(rt::Prog_Titel, "Dovo Wendrasol");
}

}  // namespace
