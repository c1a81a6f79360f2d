// The input form's load and activation in a copy of the shipped data folder: the design styles, the winter
// limit taken from the working state, and the tab captions an activation sets.
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/cp1252.h"
#include "platform/runtime/state_reset.h"
#include "inputform/projektdaten.h"
#include "shell/language_loaders.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"
#include "simulation/input_check.h"
#include "temp_folder.h"

namespace inputform {

using shell::kparam;
using shell::prog;
using shell::texte;

namespace {

// Each test starts from a reset program state with German texts, the " : " separator and EUR as
// the currency. The member folder is built before this body runs, so Texte_beim_Start_laden reads
// the language texts from the copied data folder.
struct ProjektdatenStartTest : ::testing::Test {
    ProjektdatenStartTest() {
        rt::ResetProgramState();
        prog.Trenn = " : ";
        kparam.Sprache = "GER";
        kparam.Waehrung = "EUR";
        shell::Texte_beim_Start_laden();
    }

    // A working state of the first 18 items, the winter control last.
    void Autosave(const std::string& winter) {
        // Items 1 to 17 are empty quoted strings, one per CRLF line, so the winter text lands as
        // the 18th item. The whole file is converted from UTF-8 before writing, so "°C" is stored
        // as the load reads it.
        std::string items;
        for (int n = 1; n < 18; ++n) items += "\"\"\r\n";
        testing_files::WriteBytes(folder / "Temp_Sim.dat", rt::Utf8ToAnsi(items + "\"" + winter + "\"\r\n"));
    }

    // Exists for the whole test, so every Projektdaten load in it reads this copy.
    testing_files::TempDataFolder folder;
};

TEST_F(ProjektdatenStartTest, TheDesignStylesSetPicturesPanelsAndTheCaptionsLook) {
    struct Fall {
        std::int16_t design;
        const char* sprache;
        const char* schriftgroesse;
        bool bilder, fett;
        double groesse;
    };
    // Design 4 is not among the cases. Designs 0 and 6 keep the form's own bold 8.25 font and no
    // pictures; 2 runs in another language with a smaller font setting and gives 9-point captions
    // that are not bold.
    const Fall faelle[] = {
        {0, "GER", "12", false, true, 8.25},  // the form's own look: its font is bold
        {1, "GER", "12", true, true, 10},
        {2, "TWA", "9", true, false, 9},
        {3, "GER", "12", true, false, 10},
        {5, "GER", "12", true, true, 10},
        {6, "GER", "12", false, true, 8.25},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.design);
        kparam.Design_Nr = fall.design;
        kparam.Sprache = fall.sprache;
        kparam.Font_Size = fall.schriftgroesse;
        Projektdaten form;
        form.Load();
        ASSERT_TRUE(form.Loaded());
        // With pictures the frame is flat; without them it keeps its 3D look.
        EXPECT_EQ(form.Frame3D1.Appearance(), fall.bilder ? ui::vbFlat : ui::vb3D);
        EXPECT_EQ(form.Pn45.Picture().isNull(), !fall.bilder);
        EXPECT_EQ(form.Pn44.Picture().isNull(), !fall.bilder);
        EXPECT_EQ(form.Frame3D4.Picture().isNull(), !fall.bilder);
        // Bold is checked on all five labels, but size only on the first, third and fifth, because
        // the O.K. caption and Label5 are larger.
        const ui::Control* beschriftungen[] = {&form.Label1, &form.Abbrechen_l, &form.WRGEinsp[3], &form.Label5,
                                               &form.Gleitopt};
        for (const ui::Control* c : beschriftungen) EXPECT_EQ(c->Font().bold, fall.fett) << c->Name();
        // Captions of the design's size; the O.K. caption and the evaporating temperature's are larger.
        for (const ui::Control* c : {beschriftungen[0], beschriftungen[2], beschriftungen[4]})
            EXPECT_DOUBLE_EQ(c->Font().size, fall.groesse) << c->Name();
        // The colours are checked only for the picture designs: white text on Label1 and
        // WRGEinsp[3], black on Label5, and a set back colour on Pn44.
        if (fall.bilder) {
            EXPECT_EQ(form.Label1.ForeColor(), 0xFFFFFFu);
            EXPECT_EQ(form.WRGEinsp[3].ForeColor(), 0xFFFFFFu);
            EXPECT_EQ(form.Label5.ForeColor(), 0x000000u);
            EXPECT_EQ(form.Pn44.BackColor(), 0xFF0000u);
        }
    }
}

TEST_F(ProjektdatenStartTest, TheWinterLimitComesFromTheWinterControlOfTheWorkingState) {
    // Leading blanks, a missing space and a comma decimal all parse, so "12,5 °C" gives 12.5. The
    // "without" text and an empty item parse to no value, which value_or turns into 0.
    const std::pair<const char*, double> faelle[] = {
        {"  20 °C", 20}, {"35°C", 35}, {"12,5 °C", 12.5}, {"ohne Winterregelung", 0}, {"", 0}};
    for (const auto& [winter, grenze] : faelle) {
        SCOPED_TRACE(winter);
        Autosave(winter);
        Projektdaten form;
        form.Load();
        EXPECT_DOUBLE_EQ(simulation::Winter_Temperatur(form.WinterRGart.Text()).value_or(0), grenze);
        // Whatever the winter item holds, a first load leaves the program in SIM_PRO mode, the
        // adjustment lock off and the pressure-drop factor at 1.
        EXPECT_EQ(prog.Prog_Mode, "SIM_PRO");
        EXPECT_EQ(form.Anpass_Sperre, 0);
        EXPECT_EQ(form.dp_Faktor, 1);
    }
}

TEST_F(ProjektdatenStartTest, ALoadAfterAWindowWasShownFromTheFormSkipsTheFirstStartSetUp) {
    Autosave("20 °C");
    // Marks a sub-window as already shown, which makes Load skip the first-start set-up.
    prog.Sub_Form_shown = 1;
    Projektdaten form;
    form.Load();
    EXPECT_TRUE(form.Loaded());
    EXPECT_EQ(prog.Prog_Mode, "SIM_PRO");
    // Without that set-up, no refrigerant list is filled, the winter item is not read and
    // dp_Faktor stays 0. The mode is still set and the form still counts as loaded.
    EXPECT_EQ(form.KaelteM.ListCount(), 0);
    EXPECT_EQ(form.WinterRGart.Text(), "");
    EXPECT_EQ(form.dp_Faktor, 0);
}

TEST_F(ProjektdatenStartTest, AnActivationSetsTheTabCaptionsOnlyWhenNothingHoldsThemBack) {
    Projektdaten form;
    form.Load();
    const std::string reiter = texte.Anlagen_Cap + texte.Daten_Cap;
    struct Fall {
        std::int16_t sperre, jg_status;
        bool gesetzt;
    };
    // Only the case with neither the lock nor JG_Status set writes the caption. In every case the
    // activation clears JG_Status.
    for (const Fall& fall : {Fall{1, 0, false}, Fall{0, 1, false}, Fall{0, 0, true}}) {
        SCOPED_TRACE(std::to_string(fall.sperre) + "/" + std::to_string(fall.jg_status));
        // Resets the caption before each case, so "alt" surviving shows that the activation left
        // it untouched.
        form.SSTab1.SetTabCaption(1, "alt");
        form.Anpass_Sperre = fall.sperre;
        prog.JG_Status = fall.jg_status;
        form.Form_Activate();
        EXPECT_EQ(form.SSTab1.TabCaption(1), fall.gesetzt ? reiter : "alt");
        EXPECT_EQ(prog.JG_Status, 0);
    }
}

}  // namespace

}  // namespace inputform
