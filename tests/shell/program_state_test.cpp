// The program-wide values of the shell and of the routines below it go back to their start values in one call.
#include <gtest/gtest.h>

#include "climate/climate_state.h"
#include "platform/runtime/state_reset.h"
#include "shell/language_texts.h"
#include "shell/print_services.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace shell {

namespace {

TEST(ProgramState, OneResetCoversTheShellAndTheClimateValues) {
    prog.Sub_Form_shown = 3;
    prog.Lade_Sperre = 1;
    prog.JG_Status = 1;
    kparam.Sprache = "ENG";
    texte.Hilfe_Cap = "Help";
    druckDienste.Druck_Einst_zeig = [] { return std::int16_t(1); };
    climate::klima.City_Name = "Eschborn";
    rt::ResetProgramState();
    EXPECT_EQ(prog.Sub_Form_shown, 0);
    EXPECT_EQ(prog.Lade_Sperre, 0);
    EXPECT_EQ(prog.JG_Status, 0);
    EXPECT_EQ(kparam.Sprache, "");
    EXPECT_EQ(texte.Hilfe_Cap, "");
    EXPECT_FALSE(druckDienste.Druck_Einst_zeig);
    EXPECT_EQ(climate::klima.City_Name, "");
}

}  // namespace

}  // namespace shell
