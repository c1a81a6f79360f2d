// The design-defaults dialog driven through the modal hook: it shows the three defaults files, O.K. and
// store write them, cancel and closing do not, and the help window's return keeps the edits.
#include <gtest/gtest.h>

#include <QTest>

#include "dialogs/forms/design_defaults_form.h"
#include "dialog_test_folder.h"
#include "real_click.h"
#include "dialogs/line_abbreviations.h"
#include "shell/forms/help_box.h"
#include "shell/design_defaults.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace dialogs {

using shell::HilfeboxForm;
using shell::SubAct_Texte;
using shell::SubAct_lesen;
using shell::kparam;
using shell::prog;
using shell::texte;

namespace {

using testing_files::ReadBytes;
using testing_files::WriteBytes;

// Wraps each item in double quotes and ends it with CR LF, as the defaults files store one item
// per line; Zeilen({"6,5", "   "}) gives "\"6,5\"\r\n\"   \"\r\n", and an empty list gives an
// empty string.
std::string Zeilen(std::initializer_list<const char*> items) {
    std::string bytes;
    for (const char* item : items) bytes += std::string("\"") + item + "\"\r\n";
    return bytes;
}

struct DesignDefaultsFormTest : ::testing::Test {
    DialogTestFolder folder;

    DesignDefaultsFormTest() {
        // The first test expects enerAct.dat to hold the first four of these five values, quoted
        // and with a leading space, so its expected numbers come from this line.
        WriteBytes(folder / "energk.dat", "2000,0,.25,0,.48\r\n");
    }

    // Opens the dialog as the input form's button does and runs `schritte` on it while it is shown; the help
    // window is closed at once. Keeps the dialog's answer.
    void Oeffnen(const std::function<void(Vorgaben&)>& schritte) {
        // The hook runs for each form shown while the dialog is open; only the Vorgaben dialog
        // gets the steps. Capturing `schritte` by reference holds because Vorgaben_zeigen returns
        // before Oeffnen does.
        folder.fenster = [&](ui::Form& form) {
            if (auto* dialog = dynamic_cast<Vorgaben*>(&form)) schritte(*dialog);
        };
        // `kaeltemittel` stays empty unless a test sets it, as the refusal test does for the table
        // range check.
        antwort = Vorgaben_zeigen(folder.eingabe, kaeltemittel);
        // Whatever the steps clicked, the dialog must be unloaded once Vorgaben_zeigen has
        // returned.
        EXPECT_FALSE(VorgabenForm().Loaded());
    }

    // Each Oeffnen overwrites this, so a test that expects abgebrochen shows that the dialog
    // itself answered so.
    Vorgaben_Antwort antwort = Vorgaben_Antwort::gespeichert;
    std::string kaeltemittel;  // the plant's refrigerant the form hands in
};

// With Design_Nr 1 and a TalvOpt.dat whose second item is blank, the dialog shows the first item
// as typed ("6,5") and the default 3 for the blank one.
TEST_F(DesignDefaultsFormTest, ShowsTheThreeFilesAndCreatesTheEnergyDefaults) {
    kparam.Design_Nr = 1;
    WriteBytes(folder / "TalvOpt.dat", Zeilen({"6,5", "   "}));
    Oeffnen([&](Vorgaben& v) {
        EXPECT_EQ(v.Text1.Text(), " 6");
        EXPECT_EQ(v.Text3.Text(), " 2");
        EXPECT_EQ(v.Text9.Text(), " .5");
        EXPECT_EQ(v.Text11.Text(), " .5");
        EXPECT_EQ(v.Text5.Text(), "6,5");
        EXPECT_EQ(v.Text6.Text(), "3");
        EXPECT_EQ(v.Text8.Text(), "1");
        EXPECT_EQ(v.Text12.Text(), " 2000");
        EXPECT_EQ(v.Text14.Text(), " .25");
        EXPECT_EQ(v.Text16.Text(), ".6");
        EXPECT_EQ(v.Caption(), texte.Ueberhitzung_Cap + "/" + texte.Unterkuehlung_Cap);
        EXPECT_EQ(v.Label20.Caption(), texte.Fluessigkeit_Cap + " - FL : ");
        EXPECT_EQ(v.Label22.Caption(), texte.Kondensat_Cap + " - KL : ");
        EXPECT_EQ(v.Label32.Caption(), "EUR/kWh");
        EXPECT_EQ(v.Label5.Caption(), texte.Hinweis_Cap[43]);
        EXPECT_EQ(v.Command3D3_l.Caption(), "      " + texte.Hilfe_Cap);
        EXPECT_EQ(v.Label1.ForeColor(), draw::QBColor(15));
        EXPECT_TRUE(v.Label1.Font().bold);
        EXPECT_FALSE(v.Command3D3_l.Font().bold);
        EXPECT_FALSE(v.Command3D1.Picture().isNull());
        DialogTestFolder::Bild_speichern(v, "dialogs_design_defaults.png");
    });
    // enerAct.dat is written from energk.dat although no button was clicked; a dialog left by the
    // hook without a button answers abgebrochen.
    EXPECT_EQ(ReadBytes(folder / "enerAct.dat"), "\" 2000\",\" 0\",\" .25\",\" 0\"\r\n");
    EXPECT_EQ(antwort, Vorgaben_Antwort::abgebrochen);
}

// Label35 closes the dialog and stores the fields: Text2 lands in entry 1 and Text10 in entry 5,
// letters included, while entries 7 to 10 keep what they held before.
TEST_F(DesignDefaultsFormTest, OKWritesTheFieldsAsTypedAndCarriesTheHiddenLineValues) {
    const SubAct_Texte vorher = SubAct_lesen();
    Oeffnen([&](Vorgaben& v) {
        v.Text2.SetText("7,5");
        v.Text10.SetText("abc");
        v.Text6.SetText("");
        v.Text12.SetText("4000");
        v.Text16.SetText("");
        v.Label35.Click();
        EXPECT_FALSE(v.Loaded());
    });
    EXPECT_EQ(antwort, Vorgaben_Antwort::gespeichert);
    const SubAct_Texte nachher = SubAct_lesen();
    EXPECT_EQ(nachher[1], "7,5");
    EXPECT_EQ(nachher[5], "abc");
    for (int i = 7; i < 11; ++i) EXPECT_EQ(nachher[i], vorher[i]) << i;
    // The emptied pressure item is stored as an empty line, and the emptied CO2 item as an empty
    // fifth value of enerAct.dat; "4000" is stored without the leading space the read values
    // carry.
    EXPECT_EQ(ReadBytes(folder / "TalvOpt.dat"), Zeilen({"7", "", "1", "1"}));
    EXPECT_EQ(ReadBytes(folder / "enerAct.dat"), "\"4000\",\" 0\",\" .25\",\" 0\",\"\"\r\n");
    // The next opening shows the defaults for the empty pressure and CO2 items.
    Oeffnen([&](Vorgaben& v) {
        EXPECT_EQ(v.Text6.Text(), "3");
        EXPECT_EQ(v.Text16.Text(), ".6");
        EXPECT_EQ(v.Text2.Text(), "7,5");
    });
}

// An opening without any button comes first, so the three files read below are the ones the dialog
// left behind.
TEST_F(DesignDefaultsFormTest, CancelAndClosingWriteNothingAndAnswer1AfterAStoreToo) {
    Oeffnen([](Vorgaben& v) { v.Text1.SetText("1"); });
    const std::string sub = ReadBytes(folder / "SubAct.dat"), talv = ReadBytes(folder / "TalvOpt.dat"),
                      ener = ReadBytes(folder / "enerAct.dat");
    Oeffnen([](Vorgaben& v) {
        v.Text1.SetText("9");
        v.Text5.SetText("9");
        v.Text12.SetText("9");
        // Command3D2_l cancels, so the typed nines must appear in none of the three files.
        v.Command3D2_l.Click();
    });
    EXPECT_EQ(antwort, Vorgaben_Antwort::abgebrochen);
    EXPECT_EQ(ReadBytes(folder / "SubAct.dat"), sub);
    EXPECT_EQ(ReadBytes(folder / "TalvOpt.dat"), talv);
    EXPECT_EQ(ReadBytes(folder / "enerAct.dat"), ener);

    // Store keeps the dialog open; a later cancel keeps what was stored.
    Oeffnen([](Vorgaben& v) {
        v.Text3.SetText("4");
        // StandardButt stores while the dialog stays open and sets the answer to gespeichert; the
        // later cancel with Command3D2 keeps entry 2 at "4" and drops the "5".
        v.StandardButt.Click();
        EXPECT_TRUE(v.Loaded());
        EXPECT_EQ(v.Antwort(), Vorgaben_Antwort::gespeichert);
        v.Text3.SetText("5");
        v.Command3D2.Click();
    });
    EXPECT_EQ(antwort, Vorgaben_Antwort::abgebrochen);
    EXPECT_EQ(SubAct_lesen()[2], "4");

    // Closing the window after a store keeps the store's answer.
    Oeffnen([](Vorgaben& v) { v.StandardButt_l.Click(); });
    EXPECT_EQ(antwort, Vorgaben_Antwort::gespeichert);
}

// What a careful user would never store is refused when O.K. is clicked, with one message naming each item and
// repeating what was typed: a superheat below 0, letters, a subcooling larger than the table of the refrigerant
// selected spans (R290: -80 to 95 °C), a valve difference beyond the table's pressures. The dialog stays
// open with the edits and writes nothing; corrected, O.K. stores them.
TEST_F(DesignDefaultsFormTest, OKRefusesItemsOfTheCycleWithoutPhysicalSense) {
    // The R290 table spans -80 to 95 °C, so a subcooling of 200 and a valve difference of 45 fall
    // outside it.
    kaeltemittel = "R290";
    const std::string sub = ReadBytes(folder / "SubAct.dat"), talv = ReadBytes(folder / "TalvOpt.dat");
    // Ctrl+A selects the field's text first, so the typed text replaces it instead of being
    // appended.
    const auto tippen = [](ui::TextBox& feld, const char* text) {
        testing_ui::ClickOn(feld);
        QTest::keyClick(feld.Widget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(feld.Widget(), text);
    };
    Oeffnen([&](Vorgaben& v) {
        tippen(v.Text1, "-1");
        tippen(v.Text3, "200");
        tippen(v.Text5, "sieben");
        tippen(v.Text6, "45");
        // The first O.K. is refused: the dialog stays loaded and keeps the edit.
        testing_ui::ClickOn(v.Command3D1);
        EXPECT_TRUE(v.Loaded());
        EXPECT_EQ(v.Text3.Text(), "200");
        tippen(v.Text1, "6");
        tippen(v.Text3, "60");
        tippen(v.Text5, "7");
        tippen(v.Text6, "3");
        testing_ui::ClickOn(v.Command3D1);
        EXPECT_FALSE(v.Loaded());
    });
    // Both O.K. clicks together raise exactly one message box, so the corrected second click
    // raises none.
    ASSERT_EQ(folder.boxen.size(), 1u);
    const std::string r290 = " geht über die Stofftabelle des Kältemittels R290 hinaus.";
    // The expected lines are in this order: Text1, Text5, Text3, Text6. Each line names the file,
    // the entry and the item, and quotes what was typed.
    EXPECT_EQ(folder.boxen[0].prompt,
              "Diese Auslegungsvorgaben sind physikalisch nicht sinnvoll:\r\n"
              "SubAct.dat, Eintrag 1 (Überhitzung Verdampfer): \"-1\" liegt unter 0.\r\n"
              "TalvOpt.dat, Eintrag 1 (Expansionsventil thermostatisch): \"sieben\" ist keine Zahl.\r\n"
              "SubAct.dat, Eintrag 3 (Unterkühlung): \"200\"" + r290 + "\r\n"
              "TalvOpt.dat, Eintrag 2 (Expansionsventil " + texte.Verdampf2_Txt + "): \"45\"" + r290);
    // After the correction the store holds: subcooling 60, and TalvOpt.dat "7", "3" followed by
    // the two carried ones.
    EXPECT_EQ(SubAct_lesen()[2], "60");
    EXPECT_EQ(ReadBytes(folder / "TalvOpt.dat"), Zeilen({"7", "3", "1", "1"}));
    EXPECT_EQ(antwort, Vorgaben_Antwort::gespeichert);
}

TEST_F(DesignDefaultsFormTest, ReturningFromHelpKeepsTheUnsavedEdits) {
    Oeffnen([](Vorgaben& v) {
        v.Text1.SetText("99");
        v.Text16.SetText("1");
        // The help button hands the settings caption to the help window through
        // prog.Uebergabe_Text; the hook closes that window at once, and the dialog's unsaved
        // fields survive the return.
        v.Command3D3_l.Click();
        EXPECT_EQ(prog.Uebergabe_Text, texte.Einstellungen_Cap);
        EXPECT_FALSE(HilfeboxForm().Loaded());
        EXPECT_EQ(v.Text1.Text(), "99");
        EXPECT_EQ(v.Text16.Text(), "1");
        v.Command3D1.Click();
    });
    EXPECT_EQ(SubAct_lesen()[0], "99");
}

TEST_F(DesignDefaultsFormTest, AFailedWriteIsReportedAndTheDialogStaysOpen) {
    WriteBytes(folder / "TalvOpt.dat", Zeilen({"7", "3", "1", "1"}));
    // With TalvOpt.dat read-only, O.K. cannot write it: one message naming the file appears, the
    // dialog stays open with "8", and since nothing was stored the answer is abgebrochen.
    testing_files::MakeReadOnly(folder / "TalvOpt.dat");
    Oeffnen([](Vorgaben& v) {
        v.Text5.SetText("8");
        v.Command3D1.Click();
        EXPECT_TRUE(v.Loaded());
        EXPECT_EQ(v.Text5.Text(), "8");
    });
    ASSERT_EQ(folder.boxen.size(), 1u);
    EXPECT_NE(folder.boxen[0].prompt.find("TalvOpt.dat"), std::string::npos);
    EXPECT_EQ(ReadBytes(folder / "TalvOpt.dat"), Zeilen({"7", "3", "1", "1"}));
    EXPECT_EQ(antwort, Vorgaben_Antwort::abgebrochen);
}

TEST_F(DesignDefaultsFormTest, TheInputFormShowsTheHourglassWhileTheDialogIsOpen) {
    std::vector<int> zeiger;
    // The cursor history of the input form is copied while the dialog is shown; at that point it
    // holds only the hourglass, and closing the dialog appends the default cursor.
    Oeffnen([&](Vorgaben&) { zeiger = folder.eingabe.zeiger; });
    EXPECT_EQ(zeiger, std::vector<int>{ui::vbHourglass});
    EXPECT_EQ(folder.eingabe.zeiger, (std::vector<int>{ui::vbHourglass, ui::vbDefault}));
}

// Leitung_Kurz_setz fills leitungKuerzel from kparam.Sprache; the test compares the five captions
// joined in order, so a mismatch reports the language.
TEST(LineAbbreviations, EachLanguageHasItsFiveShortLabels) {
    struct Fall {
        const char* sprache;
        Leitung_Kuerzel kuerzel;
    };
    const Fall faelle[] = {{"ndl", {"EL", "ZL", "PL", "CL", "VL"}}, {"FRA", {"TD", "TA", "TR", "LC", "LL"}},
                           {"ITA", {"LE", "LA", "LS", "LC", "LL"}}, {"ESP", {"EL", "SL", "DL", "CL", "LL"}},
                           {"POR", {"LE", "LS", "LD", "LC", "LL"}}, {"SWE", {"EL", "SL", "DL", "KL", "FL"}}};
    for (const Fall& fall : faelle) {
        kparam.Sprache = fall.sprache;
        Leitung_Kurz_setz();
        const Leitung_Kuerzel& k = leitungKuerzel;
        EXPECT_EQ(k.EL_Cap + k.SL_Cap + k.DL_Cap + k.KL_Cap + k.FL_Cap,
                  fall.kuerzel.EL_Cap + fall.kuerzel.SL_Cap + fall.kuerzel.DL_Cap + fall.kuerzel.KL_Cap +
                      fall.kuerzel.FL_Cap)
            << fall.sprache;
    }
}

}  // namespace

}  // namespace dialogs
